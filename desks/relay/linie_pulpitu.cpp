// The line-block and level-crossing work both relay desks share.

#include "desks/relay/linie_pulpitu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text_pl.h"
#include "interlocking/mzg.h"
#include "station/srk.h"

namespace {

// The Eac desk record's flags in their order.
std::array<bool, 28> FlagiEac(const TEacSStanPulp& s)
{
    // WskazOknoEac picks these by index: 0 to 15 go to the window, 16 is the alarm, 17 the "_a"
    // counter, 25 and 26 the distant routes. Moving an entry changes what the desk shows without
    // any compile error.
    return {s.PrzyjazdKier, s.AdpTrwa,      s.PrzyjazdInd,  s.OdjazdKier,   s.OdjazdZatrz,    s.OdjazdInd,
            s.Odst1Wolny,   s.Odst2Wolny,   s.Odst3Wolny,   s.Odst1BezKier, s.Odst2BezKier,   s.Odst3BezKier,
            s.LiniaWolna,   s.Wbl,          s.Pzk,          s.ZwblTrwa,     s.AOp,            s.ADp,
            s.StronaPrzyjazd, s.StronaOdjazd, s.Wniosek,    s.Pzk2,         s.Stop,           s.ZmianaKier,
            s.Azk,          s.DalTor1,      s.DalTor2,      s.DalItWolny};
}

void SzczelinaUstaw(TPulpit& p, int32_t i, bool Wl)
{
    if (Wl)
        p.SzWlacz(i);
    else
        p.SzWylacz(i);
}

bool Wcisniety(TPulpit& p, const std::string& Nazwa) { return p.PrzWcisniety(p.NrPrz(Nazwa)); }
bool Wyciagniety(TPulpit& p, const std::string& Nazwa) { return p.PrzWyciagniety(p.NrPrz(Nazwa)); }

}  // namespace

// Cuts the element's name off the front of Klucz and returns its index. For an element "B1" the
// key "B1_dpo" becomes "dpo"; with no match the key stays whole and -1 is returned.
int32_t KluczElementu(int32_t Liczba, const std::function<std::string(int32_t)>& Nazwa, std::string& Klucz)
{
    int32_t wynik = -1;
    for (int32_t i = 0; i < Liczba; ++i) {
        // The underscore belongs to the comparison, so "B1" does not claim "B10_ko".
        const std::string p = Nazwa(i) + "_";
        if (Klucz.compare(0, p.size(), p) == 0) {
            Klucz.erase(0, p.size());
            wynik = i;
        }
    }
    return wynik;
}

void LicznikUstaw(TPulpit& p, const std::string& Nazwa, bool Wl)
{
    const int32_t ln = p.NrLn(Nazwa);
    if (Wl)
        p.LnWlacz(ln);
    else
        p.LnWylacz(ln);
}

void LampkaUstaw(TPulpit& p, const std::string& Nazwa, bool Wl)
{
    const int32_t i = p.NrKn(Nazwa);
    if (Wl)
        p.KnWlacz(i);
    else
        p.KnWylacz(i);
}

// ---- Line-block keys ----

void KlawiszBlokady(TIntfUZ& u, TPulpit& p, int32_t nz, int32_t ns, const std::string& B, const std::string& K,
                    TRuchPrzycisku Ruch)
{
    const int32_t typ = u.BLTyp(nz);
    // The ranges follow the numbers given by TypBloku. A negative type fits none of them, and
    // since each branch asks for one of the three, every key is then ignored.
    const bool blc = typ >= 0 && typ <= 3, eap = typ >= 4 && typ <= 7, eac = typ == 8 || typ == 9;
    if (Ruch == RuchWcisniecie) {
        if (K == "ko" && (blc || eap)) {
            // A desk without a separate "_dskp" button gets that step together with "ko", and it
            // has to come before the preparation.
            if (p.NrPrz(B + "_dskp") == -1) u.BLSKP(nz, ns, false);
            u.BLPrzygotujKo(nz, ns, false);
        } else if (K == "dskp" && (blc || eap)) {
            // Pressing announces the key and lights its counter, pulling does the work through
            // BLDSKP, and releasing puts the counter out.
            u.BLDSKPWcisnij(nz, ns, false);
            LicznikUstaw(p, B + "_dskp", true);
        } else if (K == "wbl" && (eap || eac)) {
            u.BLWbl(nz, ns, false);
        } else if (K == "poz" && eap) {
            u.BLPozEap(nz, ns, false);
        } else if (K == "pzk" && eac) {
            u.BLPzk(nz, ns, false);
        } else if (K == "stop" && eac) {
            u.BLStop(nz, ns, false);
        }
    } else if (Ruch == RuchWyciagniecie) {
        if (K == "dskp" && (blc || eap)) {
            u.BLDSKP(nz, ns, false);
        } else if ((K == "wbl" || K == "owbl") && (eap || eac)) {
            u.BLOWbl(nz, ns, false);
            if (eap) LampkaUstaw(p, B + "_owbl", true);
        } else if (K == "dpo" && (blc || eap)) {
            u.BLDPo(nz, ns, false);
            LicznikUstaw(p, B + "_dpo", true);
        } else if (K == "dko" && (blc || eap)) {
            // Positions 3 and 4 take a separate call: types 1 and 3 use BLDKoOds, the remaining
            // types BLDKoOdsEap.
            if (ns != 3 && ns != 4)
                u.BLDKo(nz, ns, false);
            else if (typ == 1 || typ == 3)
                u.BLDKoOds(nz, ns, false);
            else
                u.BLDKoOdsEap(nz, ns, false);
        } else if (K == "dpoz" && (blc || eap)) {
            u.BLDPoz(nz, ns, false);
        } else if (K == "pzk" && eac) {
            u.BLPzkOdwolaj(nz, ns, false);
        } else if (K == "zwbl" && eac) {
            u.BLZwbl(nz, ns, false);
        } else if (K == "a" && eac) {
            u.BLAZK(nz, ns, false);
        } else if (K == "zwop" && eac) {
            u.BLZwop(nz, ns, false);
        }
    } else {
        // For BLC blocks "ko", "poz" and "po" take effect on release; for "ko" the press has
        // already run BLPrzygotujKo. Eap blocks do "poz" on the press instead.
        if (K == "ko" && blc) {
            u.BLKo(nz, ns, false);
        } else if (K == "dskp" && (blc || eap)) {
            LicznikUstaw(p, B + "_dskp", false);
        } else if (K == "wbl" && eap) {
            LampkaUstaw(p, B + "_owbl", false);
        } else if (K == "poz" && blc) {
            u.BLPoz(nz, ns, false);
        } else if (K == "po" && blc) {
            u.BLPo(nz, ns, false);
        } else if (K == "dpo" && (blc || eap)) {
            // Closes what BLDPo began on the pull, so the release has to reach the block as well
            // as the counter.
            u.BLDPoZwolnij(nz, ns);
            LicznikUstaw(p, B + "_dpo", false);
        }
    }
}

// ---- Block windows ----

void WskazOdcinkiBloku(TPulpit& p, const std::string& B, bool a, bool b)
{
    // The common "_pit" group shows 1 only when both flags are set. With a true and b false the
    // groups get 2 for "_pit", 1 for "_pit1" and 2 for "_pit2".
    p.GrSzUstaw(p.NrGrSz(B + "_pit"), a && b ? 1 : 2);
    p.GrSzUstaw(p.NrGrSz(B + "_pit1"), a ? 1 : 2);
    p.GrSzUstaw(p.NrGrSz(B + "_pit2"), b ? 1 : 2);
}

void WskazPrzebiegiDalekie(TPulpit& p, const std::string& B, bool a, bool b)
{
    // Each flag drives a pair of lamps in opposite states, so exactly one of the two is switched
    // on whichever way the flag stands.
    LampkaUstaw(p, B + "_pwjz", a);
    LampkaUstaw(p, B + "_pwjc", !a);
    LampkaUstaw(p, B + "_pwyjz", b);
    LampkaUstaw(p, B + "_pwyjc", !b);
    SzczelinaUstaw(p, p.NrSz(B + "_pwyjsb"), b);
    p.SzUstaw(p.NrSz(B + "_pwyjsc"), b ? 2 : 0);
}

bool WskazOknoBLC(TMNBazP& d, const std::string& B, const TBLCSStanPulp& r, TAlarmyBloku& s)
{
    TPulpit& p = d.PulpitNast();
    const int32_t po = p.NrSz(B + "_po"), poz = p.NrSz(B + "_poz"), ko = p.NrSz(B + "_ko");
    // One of the three slots is enough for a window. With none, false is returned before any lamp
    // or field of s is touched, which lets the caller try another kind of display.
    if (po == -1 && poz == -1 && ko == -1) return false;
    const int32_t pwl = p.NrSz(B + "_pwl"), knKo = p.NrKn(B + "_ko");
    p.WskazBLC(po, poz, ko, pwl, knKo, p.NrKn(B + "_dko"), p.NrKn(B + "_skp"), r[0], r[1], r[2], r[3], r[4], r[5],
               r[6]);
    LicznikUstaw(p, B + "_dko", r[5]);
    // A desk that lacks the slot or the button lamp shows the same flag on a lamp found by name;
    // the "_ko" lamp is then replaced by "_pko".
    if (pwl == -1) d.UstawLampe(B + "_pwl", r[3], false);
    if (knKo == -1) d.UstawLampe(B + "_pko", r[4], false);
    WskazOdcinkiBloku(p, B, r[22], r[23]);
    WskazPrzebiegiDalekie(p, B, r[19], r[20]);
    // Only Przetw and DzwBP are written here. Dzw keeps what the caller put there, so s must be
    // initialised beforehand.
    s.Przetw = r[7];
    s.DzwBP = r[8] || r[9] || r[10];
    return true;
}

bool WskazOknoEap(TMNBazP& d, const std::string& B, const TEapSStanPulp& r, bool ZwyklaLampa, TAlarmyBloku& s)
{
    TPulpit& p = d.PulpitNast();
    // Slots come first. Only when both are absent are button lamps looked up, with the plain
    // "_prz" and "_odj" accepted if ZwyklaLampa allows it. The variables e1 and e2 then hold lamp
    // numbers instead of slot numbers, and kolor tells WskazEap so.
    int32_t e1 = p.NrSz(B + "_prz"), e2 = p.NrSz(B + "_odj"), k0 = -1, k1 = -1;
    bool kolor = false;
    if (e1 == -1 && e2 == -1) {
        e1 = p.NrKn(B + "_przb");
        if (e1 == -1 && ZwyklaLampa) e1 = p.NrKn(B + "_prz");
        k0 = p.NrKn(B + "_przc");
        e2 = p.NrKn(B + "_odjb");
        if (e2 == -1 && ZwyklaLampa) e2 = p.NrKn(B + "_odj");
        k1 = p.NrKn(B + "_odjc");
        kolor = e1 != -1 || e2 != -1;
    }
    if (e1 == -1 && e2 == -1) return false;
    const int32_t pwl = p.NrSz(B + "_pwl"), knKo = p.NrKn(B + "_ko");
    // The fixed false fills position 9 of the list, so r[9] and r[10] land in positions 10 and 11.
    p.WskazEap(k0, e1, pwl, k1, e2, p.NrKn(B + "_poz"), knKo, p.NrKn(B + "_dko"), p.NrKn(B + "_skp"),
               {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], false, r[9], r[10], kolor});
    LicznikUstaw(p, B + "_dko", r[9]);
    if (pwl == -1) d.UstawLampe(B + "_pwl", r[3], false);
    if (knKo == -1) d.UstawLampe(B + "_ko", r[8], false);
    // One flag describes the whole line here, so all three section groups show the same state.
    WskazOdcinkiBloku(p, B, r[26], r[26]);
    WskazPrzebiegiDalekie(p, B, r[23], r[24]);
    s.Dzw = r[11];
    return true;
}

bool WskazOknoEac(TMNBazP& d, TIntfUZ& u, int32_t nz, const std::string& B, const TEacSStanPulp& stan, int32_t LPit1,
                  bool Szczeliny, int32_t Przesun, TAlarmyBloku& s)
{
    TPulpit& p = d.PulpitNast();
    int32_t prz = p.NrKn(B + "_prz"), odj = p.NrKn(B + "_odj");
    bool szczeliny = false;
    // The "_prz" lamp alone decides. When it is missing, both numbers are looked up again as
    // slots, so prz and odj come from the same numbering and the flag szczeliny holds for both.
    if (prz == -1) {
        if (!Szczeliny) return false;
        prz = p.NrSz(B + "_prz");
        odj = p.NrSz(B + "_odj");
        szczeliny = true;
        if (prz == -1 && odj == -1) return false;
    }
    const std::array<bool, 28> r = FlagiEac(stan);
    // Section element k: its slot group, else its slot lamp.
    auto odcinek = [&p, &B](int32_t k, bool& Grupa) {
        const std::string n = B + "_pit" + std::to_string(k);
        const int32_t g = p.NrGrSz(n);
        Grupa = g != -1;
        return Grupa ? g : p.NrSz(n);
    };
    // Entry 0 stays unused so that the index equals the number in the "_pit" name.
    std::array<bool, 4> grupa{};
    const int32_t e3 = odcinek(1, grupa[1]), e4 = odcinek(2, grupa[2]), e5 = odcinek(3, grupa[3]);
    p.WskazEac(prz, odj, e3, e4, e5, p.NrSz(B + "_ktor"), p.NrKn(B + "_wbl"), p.NrKn(B + "_pzk"), p.NrKn(B + "_zwbl"),
               {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15],
                szczeliny, grupa[1], grupa[2], grupa[3]});
    LicznikUstaw(p, B + "_zwbl", r[15]);
    SzczelinaUstaw(p, p.NrSz(B + "_pzk"), r[14]);
    // The first three sections went through WskazEac, so the loop covers index 3 upwards. LPit1 =
    // 5 with Przesun = 1 shows sections 3 and 4 on "_pit4" and "_pit5".
    for (int32_t k = 3; LPit1 > 3 && k < LPit1; ++k) {
        bool wolny = false, bezKier = false;
        u.BLStanOdstepu(nz, k, wolny, bezKier);
        bool g = false;
        const int32_t e = odcinek(k + Przesun, g);
        const int32_t st = wolny ? 1 : 2;
        // A free section whose bezKier flag is set flashes between states 1 and 0. An occupied one
        // gets state 2 whatever that flag says.
        if (wolny && bezKier) {
            if (g)
                p.GrSzMigaj(e, 1, 0);
            else
                p.SzMigaj(e, 1, 0);
        } else if (g) {
            p.GrSzUstaw(e, st);
        } else {
            p.SzUstaw(e, st);
        }
    }
    LicznikUstaw(p, B + "_a", r[17]);
    WskazPrzebiegiDalekie(p, B, r[25], r[26]);
    s.Dzw = r[16];
    return true;
}

void SygnalLinii(TIntfUZ& u, int32_t nz, int32_t Wpis, int32_t s, bool Powtarzacz)
{
    const int32_t ile = u.ObjListaBLiczba(uzBlokada, nz);
    if (Powtarzacz) {
        // The repeater is the last entry of the block's list and Wpis is ignored. A list of one
        // has no repeater, while a list of three uses entry 2.
        if (ile < 2) return;
        Wpis = ile - 1;
    }
    if (Wpis < 0 || Wpis >= ile) return;
    const int32_t sygnal = u.ObjListaB(uzBlokada, nz, Wpis);
    // Values above 1 set the common flag, and 2, 3 and 4 each add one of their own. A repeater
    // does not tell 3 from 4: both leave just the common flag.
    u.UstawSygnal(sygnal, s == 1, s > 1, false, false, false, s == 2, !Powtarzacz && s == 3, !Powtarzacz && s == 4,
                  false, false, false, false, 0, 0);
}

// ---- Level crossings ----

void KlawiszPrzejazdu(TIntfUZ& u, TPulpit& p, int32_t c, const std::string& C, const std::string& K,
                      TRuchPrzycisku Ruch, int32_t& Czas, int32_t CzasOstrz, bool Trzymany)
{
    // K.back() below is undefined for an empty string.
    if (K.empty()) return;
    const bool zrg = K == "zrg" || K == "zrgl" || K == "zrgp";
    const bool org = K == "org" || K == "orgl" || K == "orgp";
    const bool awzTrzymany = Wcisniety(p, C + "_awz") || Wyciagniety(p, C + "_awz");
    // A key ending in "l" works the left barriers only, one in "p" the right ones.
    const bool lewe = K.back() != 'p', prawe = K.back() != 'l';
    auto otwarty = [&u, c]() {
        bool zmk = false, otw = false;
        u.PrzejStan(c, zmk, otw);
        return otw;
    };
    // The warning ends only once the crossing reports itself open. Clearing Czas lets the next
    // closing press start a full warning again.
    auto koniecOstrzezenia = [&]() {
        if (otwarty() && Czas > 0) {
            Czas = 0;
            u.SterujSD(c, false);
        }
    };

    if (K == "awz" && Ruch != RuchZwolnienie) {
        // A running or finished warning is not restarted. Unlike the "zrg" keys, this one sends
        // the barrier command at once, without waiting for Czas to reach 1.
        if (Czas == 0) Czas = CzasOstrz;
        u.SterujRogatkami(c, true, false, true, true);
        p.KnWylacz(p.NrKn(C + "_awz"));
    } else if (K == "awz") {
        // A closing key still held after the warning has run out keeps its side's command. With
        // "_zrgl" held and Czas 1 only the right side is released; with "_zrg" held nothing is
        // sent.
        if (!(Wcisniety(p, C + "_zrg") && Czas <= 1)) {
            u.SterujRogatkami(c, false, false, !Wcisniety(p, C + "_zrgl") || Czas > 1,
                              !Wcisniety(p, C + "_zrgp") || Czas > 1);
        }
        p.KnWlacz(p.NrKn(C + "_awz"));
    } else if (Ruch == RuchWcisniecie && zrg) {
        // Czas is 0 at rest, above 1 while the warning runs and 1 once it has run out. The first
        // press starts the warning.
        if (Czas == 0) {
            Czas = CzasOstrz;
            u.SterujSD(c, true);
        }
        // With CzasOstrz = 8 the first press leaves Czas at 8 and the barriers stay; a press after
        // the countdown has reached 1 lowers them.
        if (Czas == 1) u.SterujRogatkami(c, true, false, lewe, prawe);
    } else if (Ruch != RuchZwolnienie && (org || (zrg && Ruch == RuchWyciagniecie))) {
        // Opening is refused while Trzymany is set or "awz" is held, and the warning then goes on
        // too.
        if (!Trzymany && !awzTrzymany) {
            u.SterujRogatkami(c, false, true, lewe, prawe);
            koniecOstrzezenia();
        }
    } else if (Ruch == RuchZwolnienie && (zrg || org)) {
        if (!awzTrzymany) u.SterujRogatkami(c, false, false, lewe, prawe);
        // The warning may end only when the last closing key is let go; letting go of "zrgl" while
        // "zrgp" is still held keeps it.
        if (zrg && Czas > 0 && !Wcisniety(p, C + "_zrg") && !Wcisniety(p, C + "_zrgl") && !Wcisniety(p, C + "_zrgp") &&
            !awzTrzymany)
            koniecOstrzezenia();
    }
}

void WskazRogatki(TMNBazP& d, TIntfUZ& u, int32_t n, int32_t Czas, bool zmkl, bool zmkp, bool otwl, bool otwp)
{
    const std::string C = u.PrzejNazwa(n);
    bool zmk = false, otw = false;
    u.PrzejStan(n, zmk, otw);
    // A negative Czas marks a crossing whose warning the desk does not drive. Otherwise the
    // warning is off only when the crossing is open and no time is running: open with Czas 5 keeps
    // it on.
    if (Czas >= 0) u.SterujSD(n, !otw || Czas > 0);
    d.UstawLampe(C + "_zrg", zmk, false);
    d.UstawLampe(C + "_org", otw, false);
    d.UstawLampe(C + "_zrgl", zmkl, false);
    d.UstawLampe(C + "_zrgp", zmkp, false);
    d.UstawLampe(C + "_orgl", otwl, false);
    d.UstawLampe(C + "_orgp", otwp, false);
}

void WskazSygnalyDrogowe(TMNBazP& d, const std::string& C, bool ok, bool os)
{
    // When both flags are set, os wins and the first lamp flag is cleared; the counter lights when
    // neither is set.
    d.UstawLampe(C + "_knsd", ok && !os, os);
    LicznikUstaw(d.PulpitNast(), C + "_lusd", !(ok || os));
}

// ---- Registering the line blocks ----

int32_t TypBloku(const std::string& Typ, const std::string& Caly, const std::string& CalyOds)
{
    // Base types are 0, 4 and 8. CalyOds raises BLC to 3 and Eap to 7 and takes precedence over
    // Caly, which gives 2, 6 and 9. With CalyOds "1" an Eac block stays 8 whatever Caly says, and
    // an unknown name stays -1.
    int32_t typ = Typ == "BLC" ? 0 : Typ == "Eac" ? 8 : Typ == "Eap" ? 4 : -1;
    if (CalyOds == "1") {
        if (typ == 0) typ = 3;
        if (typ == 4) typ = 7;
    } else if (Caly == "1") {
        if (typ == 0) typ = 2;
        if (typ == 4) typ = 6;
        if (typ == 8) typ = 9;
    }
    return typ;
}

// Returns the existing object, found by name and then by model element, or adds a new one.
// Nastepny moves on only for a new object, so calling again with the same name uses up no number.
int32_t RejestrujObiektBloku(TIntfUZ& u, int32_t Typ, const std::string& Nazwa, int32_t Elem, int32_t& Nastepny,
                             const TOUArrayOfInteger& B)
{
    int32_t jest = u.ObjZnajdz(Typ, Nazwa);
    // A model element already taken by an object of the desk stays with it:
    // the field interface reports an element of two objects to neither.
    if (jest < 0 && Elem >= 0) {
        const int32_t wgElem = u.ObjZnajdzWgElem(Typ, Elem);
        if (wgElem >= 0) jest = wgElem;
    }
    if (jest >= 0) {
        // An object that already has a list keeps it, so the first block to claim a shared object
        // stays its owner.
        if (u.ObjListaBLiczba(Typ, jest) == 0) u.ObjListaBDodaj(Typ, jest, B, true);
        return jest;
    }
    const int32_t nr = Nastepny++;
    u.ObjDodaj(Typ, Nazwa, "", Elem, nr, {}, B);
    // The index is rebuilt after each addition, ahead of the next call's search by name or
    // element.
    u.ObjIndeksuj(Typ);
    return nr;
}

TOdcinkiEac RejestrujOdcinkiEac(TIntfUZ& u, const TSRK* SRK, int32_t i, const std::string& T, int32_t LKOds,
                                int32_t NrOdsP, int32_t& NrIt, int32_t& NrSygn, TOUArrayOfInteger& ListaB,
                                bool WgPrzedrostka)
{
    TOdcinkiEac w;
    for (int32_t j = 1;; ++j) {
        // A nonzero NrOdsP counts downwards: for 4, the first pass takes "it4" with signals
        // numbered 3, the second "it3" with 2, and c < 1 ends the loop after the fourth. With 0
        // both numbers equal j.
        const int32_t c = NrOdsP != 0 ? NrOdsP - j + 1 : j;
        const int32_t s = NrOdsP != 0 ? NrOdsP - j : j;
        if (c < 1) break;
        const std::string it = T + "it" + std::to_string(c);
        std::string sO = T + "O" + std::to_string(s);
        std::string sP = T + "P" + std::to_string(s);
        // Counting from the far end also exchanges the roles of the O and P signals, so what
        // follows can treat sO alike in both directions.
        if (NrOdsP > 0) std::swap(sO, sP);
        int32_t eIt = -1, eO = -1, eP = -1;
        if (SRK != nullptr) {
            eIt = SRK->NrIt(it);
            // A signal not found by its name is the first whose name begins
            // with it and "_", and takes that full name.
            auto sygnal = [SRK, WgPrzedrostka](std::string& Nazwa) {
                const int32_t e = SRK->NrSygnSw(Nazwa);
                if (e >= 0 || !WgPrzedrostka) return e;
                for (int32_t k = 0; k < SRK->LiczbaSygnSw(); ++k) {
                    const std::string n = SRK->NazwaSygnSw(k);
                    // The length includes the underscore, so "AO1" matches "AO1_x" but not
                    // "AO10_x".
                    if (n.compare(0, Nazwa.size() + 1, Nazwa + "_") == 0) {
                        Nazwa = n;
                        return k;
                    }
                }
                return -1;
            };
            eO = sygnal(sO);
            eP = sygnal(sP);
        }
        // Sections up to LKOds are registered even if the model lacks them; beyond that number the
        // model must have the section.
        if (eIt < 0 && j > LKOds) break;
        RejestrujObiektBloku(u, uzIt, it, eIt, NrIt, {i, j - 1});
        ++w.Sekcje;
        int32_t oO = -1, oP = -1;
        // Without a model each section gets its O signal, and each but the last its P signal.
        if (eO >= 0 || SRK == nullptr) oO = RejestrujObiektBloku(u, uzSygnSw, sO, eO, NrSygn, {i, j - 1, 1});
        if (eP >= 0 || (SRK == nullptr && j < LKOds))
            oP = RejestrujObiektBloku(u, uzSygnSw, sP, eP, NrSygn, {i, j - 1, 2});
        // Signals are added in pairs behind a leading entry, hence the odd size. A missing P
        // leaves the list even and sets Niepelna, which stops later pairs from sliding into the
        // wrong positions: sizes go 1, 3, then 4 and no further.
        if (!w.Niepelna && oO >= 0 && ListaB.size() % 2 == 1) {
            ListaB.push_back(oO);
            if (oP >= 0)
                ListaB.push_back(oP);
            else
                w.Niepelna = true;
        }
        const bool wszystkie = eIt >= 0 && eO >= 0 && eP >= 0;
        // Past LKOds the search continues only after a section with both signals. The section that
        // breaks the chain has already been registered and counted.
        if (!(wszystkie || j < LKOds)) break;
    }
    return w;
}

int32_t LiczbaLampOdcinkow(TPulpit& p, const std::string& B)
{
    int32_t k = 0;
    // Counts without gaps from "_pit1": a desk with 1, 2 and 4 gives 2. The limit of 50 bounds the
    // search.
    while (k < 50) {
        const std::string n = B + "_pit" + std::to_string(k + 1);
        if (p.NrSz(n) == -1 && p.NrGrSz(n) == -1) break;
        ++k;
    }
    return k;
}

void RejestrujOdcinkiBLC(TIntfUZ& u, const TSRK* SRK, int32_t i, const std::string& T, int32_t& NrIt)
{
    if (SRK == nullptr) return;
    std::string n1 = T + "it1";
    int32_t e1 = SRK->NrIt(n1);
    // The first section may be named "it1" or plain "it". Whichever is found gets index 0, and
    // "it2" gets index 1 even when the first is missing.
    if (e1 < 0) {
        n1 = T + "it";
        e1 = SRK->NrIt(n1);
    }
    if (e1 >= 0) RejestrujObiektBloku(u, uzIt, n1, e1, NrIt, {i, 0});
    const int32_t e2 = SRK->NrIt(T + "it2");
    if (e2 >= 0) RejestrujObiektBloku(u, uzIt, T + "it2", e2, NrIt, {i, 1});
}

void StanyToruBloku(const TMZGStanBLin& s, TBLStanToru& Wj, TBLStanToru& Wyj)
{
    // Initialising must come first, since only four fields are filled afterwards and the others
    // keep their initial values.
    BLStanToruInit(Wj);
    Wj.SygnalOtw = s.SWj;
    Wj.Przebieg = s.UtwWj;
    Wj.SygnalZast = s.SzWj;
    Wj.Wskazanie = s.SygnWj;
    BLStanToruInit(Wyj);
    Wyj.SygnalOtw = s.SWyj;
    Wyj.Przebieg = s.UtwWyj;
    Wyj.SygnalZast = s.SzWyj;
    // The exit side reports just open or not, shown as -2 or 0, whereas the entry side takes its
    // code from SygnWj.
    Wyj.Wskazanie = s.SWyj ? -2 : 0;
}

void SterujSygnalem(TIntfUZ& u, int32_t nz, int32_t v1, int32_t v2, bool w19, bool w20, bool w24)
{
    auto zaokraglij = [](int32_t v) { return v > 100 ? 100 : v > 60 ? 60 : 40; };
    if (v1 > 40 && v1 != 60 && v1 != 100) {
        // The exact speed is passed on before v1 is rounded down to a known step: 130 sends 13 and
        // becomes 100, 80 sends 8 and becomes 60, and 50 sends 5 and becomes 40. The second speed
        // is rounded without such a report.
        u.UstawW21(nz, v1 / 10, true);
        v1 = zaokraglij(v1);
    }
    if (v2 > 40 && v2 != 60 && v2 != 100) v2 = zaokraglij(v2);
    // For v2 the steps 40 and 60 share one flag. Codes such as 0 and -1 set no speed flag.
    u.UstawSygnal(nz, true, v1 == -2, v1 == 100, v1 == 60, v1 == 40, v2 == -2, v2 == 100, v2 == 40 || v2 == 60,
                  v1 == -4, w19, w20, w24, 0, 0);
}

// ---- The field's reports shown alike ----

int32_t WskazSygnalPola(TIntfUZ& u, TPulpit& p, int32_t nz, const TSRKStanSygSw& s, bool Powtarzacz)
{
    // The lamps are entries 0 to 2 of the object's A list. SamoOstrz lights the same lamp as Stoj.
    p.WskazSygn(u.ObjListaA(uzSygnSw, nz, 0), u.ObjListaA(uzSygnSw, nz, 1), u.ObjListaA(uzSygnSw, nz, 2), 0,
                s.Stoj || s.SamoOstrz, s.Zezwala, s.Biale, s.BialeMig);
    return KodSygnaluPola(s, Powtarzacz);
}

int32_t KodSygnaluPola(const TSRKStanSygSw& s, bool Powtarzacz)
{
    // The first match wins, so the order is the priority: a record with both GrV60 and GrV40 gives
    // 60, and Stoj hides Biale. A repeater showing only white falls through to -1.
    if ((Powtarzacz && s.SamoOstrz) || (!Powtarzacz && s.SamoP && s.GrVMax)) return -3;
    if (s.GrVMax) return -2;
    if (s.GrV100) return 100;
    if (s.GrV60) return 60;
    if (s.GrV40) return 40;
    if (s.Stoj) return 0;
    if (s.Biale && !Powtarzacz) return -4;
    return -1;
}

void WskazNapiecieNN(TIntfUZ& u, TPulpit& p, int32_t nz, int32_t i)
{
    // Entries of the A list follow the order built in RejestrujGrupyNN: 1 is the "_pn" lamp, 2 its
    // slot and 3 its gauge.
    const int32_t kn = u.ObjListaA(uzNN, nz, 1), sz = u.ObjListaA(uzNN, nz, 2);
    if (i > 0) {
        p.KnWlacz(kn);
        p.SzWlacz(sz);
    } else {
        p.KnWylacz(kn);
        p.SzWylacz(sz);
    }
    // The pointer reaches full scale at 40: 20 gives 0.5, and 55 still gives 1. The clamp also
    // holds negative readings at 0.
    p.MierUstaw(u.ObjListaA(uzNN, nz, 3), std::clamp(static_cast<float>(i) / 40.0f, 0.0f, 1.0f));
}

void WskazWlaczenieNN(TIntfUZ& u, TPulpit& p, TTablNast& t, int32_t nz, bool nn)
{
    // Entries 0 and 4 are the "_on" and "_wn" lamps. They are switched in opposite directions, so
    // the pair agrees with the state given to the table.
    if (nn) {
        p.KnWylacz(u.ObjListaA(uzNN, nz, 0));
        p.KnWlacz(u.ObjListaA(uzNN, nz, 4));
    } else {
        p.KnWlacz(u.ObjListaA(uzNN, nz, 0));
        p.KnWylacz(u.ObjListaA(uzNN, nz, 4));
    }
    t.UstawStan(nz, nn);
}

void OdswiezOdcinkiPola(TIntfUZ& u)
{
    const TSRK* srk = u.Model();
    // Sends every section's present state through the ordinary change callback, so the desk
    // catches up by its usual path. Sections without a model element are passed over, having no
    // state to read.
    if (srk == nullptr || !u.OnZmianaIt) return;
    for (int32_t i = 0; i < u.ObjLiczba(uzIt); ++i) {
        const int32_t nz = u.ObjNr(uzIt, i);
        const int32_t e = u.ObjElemModelu(uzIt, nz);
        if (e >= 0) u.OnZmianaIt(&u, nz, srk->ItWolny(e), false);
    }
}

// ---- Naming conventions of the desk's other elements ----

std::string PierwszaLampaSygnalu(const std::string& N)
{
    if (N.compare(0, 2, "Tm") == 0) return N + "n";
    if (N.compare(0, 2, "To") == 0) return N + "p";
    const std::size_t sp = N.find("Sp");
    // "Sp" counts only when it starts within the first four characters: "ASp1" gives "ASp1p",
    // while "ABCDSp" gets the "c" ending.
    if (sp != std::string::npos && sp < 4) return N + "p";
    return N + "c";
}

void RejestrujGrupyNN(TIntfUZ& u, TPulpit* p, const std::function<std::string(int32_t)>& AtrNN)
{
    for (int32_t typ : {uzZwr, uzWk}) {
        for (int32_t k = 0; k < u.ObjLiczba(typ); ++k) {
            const int32_t nz = u.ObjNr(typ, k);
            const int32_t nnElem = typ == uzZwr ? u.ZwrNN(nz) : u.WkNN(nz);
            std::string G = nnElem >= 0 ? u.NNNazwa(nnElem) : AtrNN(nz);
            // Points and derailers without a usable group name share the group "NN1".
            if (G.empty() || G == "0") G = "NN1";
            int32_t nn = u.ObjZnajdz(uzNN, G);
            // The first element naming a group creates it and later ones find it by name. Its
            // number is the count of groups before the addition.
            if (nn < 0) {
                nn = u.ObjLiczba(uzNN);
                TOUArrayOfInteger lampy;
                if (p != nullptr)
                    lampy = {p->NrKn(G + "_on"), p->NrKn(G + "_pn"), p->NrSz(G + "_pn"), p->NrMier(G + "_pn"),
                             p->NrKn(G + "_wn")};
                u.ObjDodaj(uzNN, G, "", nnElem, nn, lampy, {});
                u.ObjIndeksuj(uzNN);
            }
            if (typ == uzZwr)
                u.UstawNNZwr(nz, nn);
            else
                u.UstawNNWk(nz, nn);
        }
    }
}

void WypelnijTabliceNastawcza(TTablNast& t, TIntfUZ& u, int32_t LiczbaZW, const std::function<bool(int32_t)>& Jest,
                              const std::function<int32_t(int32_t)>& Para,
                              const std::function<std::string(int32_t)>& Nazwa)
{
    for (int32_t i = 0; i < LiczbaZW; ++i) {
        if (!Jest(i)) continue;
        const int32_t para = Para(i);
        // A pair gets one row, entered at its lower index; the higher one is skipped here.
        if (para >= 0 && para < i) continue;
        std::string nazwa = Nazwa(i);
        if (para >= 0) {
            const std::string a = Nazwa(i), b = Nazwa(para);
            // Natural order puts the smaller number first, so "10" and "9" become "9/10" whichever
            // of them has the lower index.
            nazwa = NaturalLess(b, a, true) ? b + "/" + a : a + "/" + b;
        }
        t.DodajBN(nazwa, i);
    }
    for (int32_t k = 0; k < u.ObjLiczba(uzNN); ++k) {
        const int32_t nz = u.ObjNr(uzNN, k);
        t.DodajNN(u.ObjNazwa(uzNN, nz), nz);
    }
    // Both tables are built after all their rows have been added.
    t.UtworzBN();
    t.UtworzNN();
}

int32_t PrzygotujPrzejazd(TPulpit& p, const std::string& C)
{
    p.KnWlacz(p.NrKn(C + "_ks"));
    p.KnWlacz(p.NrKn(C + "_awz"));
    // The result suits Czas as a starting value: 0 is a warning at rest, and -1, for a crossing
    // with no closing button, keeps WskazRogatki and OdliczOstrzezenia from acting on it.
    return p.NrPrz(C + "_zrg") == -1 && p.NrPrz(C + "_zrgp") == -1 && p.NrPrz(C + "_zrgl") == -1 ? -1 : 0;
}

// ---- Points and countdowns ----

void UstalKontroleZW(TMZG& m, int32_t n, const TMZGStanZW& Stan, bool& Plus, bool& Minus)
{
    Plus = Stan.NastP && Stan.PolP && !Stan.Alarm;
    Minus = Stan.NastM && Stan.PolM && !Stan.Alarm;
    // Coupled points count as one: each position needs both halves, and both receive the same
    // result. If one lies in plus while its mate is still moving, neither shows plus.
    const int32_t para = m.FZWSprz(n);
    if (para >= 0) {
        const TMZGStanZW sp = m.FStanZW(para);
        Plus = Plus && sp.NastP && sp.PolP && !sp.Alarm;
        Minus = Minus && sp.NastM && sp.PolM && !sp.Alarm;
        m.UstawKontrZW(para, Plus, Minus);
    }
    m.UstawKontrZW(n, Plus, Minus);
}

void RzucZwrotnice(TIntfUZ& u, int32_t x, bool Wykolejnica, bool Plus)
{
    if (Wykolejnica) {
        if (Plus)
            u.WkPlus(x);
        else
            u.WkMinus(x);
    } else {
        if (Plus)
            u.ZwrPlus(x);
        else
            u.ZwrMinus(x);
    }
}

void KluczZwrotnicy(TIntfUZ& u, int32_t x, bool Wykolejnica, bool Odmknij)
{
    if (Wykolejnica) {
        if (Odmknij)
            u.WkOdmknij(x);
        else
            u.WkZamknij(x);
    } else {
        if (Odmknij)
            u.ZwrOdmknij(x);
        else
            u.ZwrZamknij(x);
    }
}

// Tells whether n moves before m. When exactly one is a derailer, it goes first if the requested
// position equals its OtwPlus flag and second otherwise. In the remaining cases the lower number
// goes first, so asking with the two exchanged gives the opposite answer.
bool PierwszaWParze(int32_t n, bool WkN, bool OtwPlusN, int32_t m, bool WkM, bool OtwPlusM, bool Plus)
{
    if (WkN && !WkM) return Plus == OtwPlusN;
    if (WkM && !WkN) return Plus != OtwPlusM;
    return n < m;
}

bool OdliczOstrzezenia(TOUArrayOfInteger& CzasPrzej, int32_t dt)
{
    bool koniec = false;
    for (int32_t& c : CzasPrzej) {
        // Entries at 1 have run out, 0 is at rest and negative ones are not used, so each warning
        // reports its end just once.
        if (c <= 1) continue;
        // Stops at 1, not 0, because KlawiszPrzejazdu lowers the barriers at exactly 1: 3 less 5
        // becomes 1.
        c = std::max(1, c - dt);
        if (c == 1) koniec = true;
    }
    return koniec;
}

void OdliczKontrole(TOUArrayOfInteger& Czas, int32_t dt, const std::function<void(int32_t)>& Uplynal)
{
    for (std::size_t n = 0; n < Czas.size(); ++n) {
        int32_t& c = Czas[n];
        if (c <= 0) continue;
        c = std::max(0, c - dt);
        // The zero is stored before the call, so Uplynal may set a new time in this entry without
        // its being overwritten.
        if (c == 0) Uplynal(static_cast<int32_t>(n));
    }
}
