// The table-interlocking relay desk's step, its indications of the table,
// the field and the line blocks, the points alarm, the bells and the saved
// state.

#include <algorithm>
#include <array>

#include "core/log.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "desks/relay/mnet.h"

namespace {

// Gives Brak for a negative index or one past the end, so the state getters and the line-block
// handlers need no range check of their own.
template <typename T>
T Wpis(const std::vector<T>& Lista, int32_t i, T Brak)
{
    return i >= 0 && static_cast<std::size_t>(i) < Lista.size() ? Lista[static_cast<std::size_t>(i)] : Brak;
}

}  // namespace

int32_t TMNET::CzasPrzej(int32_t c) const { return Wpis(FCzasPrzej, c, 0); }
int32_t TMNET::CzasZW(int32_t n) const { return Wpis(FCzasZW, n, 0); }
bool TMNET::AlarmZW(int32_t n) const { return n >= 0 && static_cast<std::size_t>(n) < FAlarmZW.size() && FAlarmZW[static_cast<std::size_t>(n)]; }

// ---- The step ----

void TMNET::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    // The table and the field step first: their events update the wanted states, which the
    // comparisons below then turn into sounds and lamps within the same step.
    TMNBazP::Krok(dtSim, dtReal, Czas);
    FMZT->Krok(dtSim);
    FIntf->Krok(dtSim);

    KomendaKonsoli("MNET", dtSim);
    TPulpit& p = PulpitNast();

    // Each summary state exists twice, as wanted and as last shown. Sound or lamp is touched only
    // on a difference, so a bell is started once and not again every step.
    const bool dzw = FDzwBL || FDzwAlarm;
    if (dzw != FDzwJest) {
        FDzwJest = dzw;
        PlaySoundByName("dzw", dzw, this);
    }
    if (FDzwBPWym != FDzwBPJest) {
        FDzwBPJest = FDzwBPWym;
        PlaySoundByName("dzwbp", FDzwBPWym, this);
    }
    if (FLnKrWe != FLnKrJest) {
        FLnKrJest = FLnKrWe;
        // The shown state was already updated above, so a desk without this lamp does not come
        // back here each step.
        if (FLnKr >= 0) {
            if (FLnKrWe)
                p.LnWlacz(FLnKr);
            else
                p.LnWylacz(FLnKr);
        }
    }
    if (FPrzetwWym != FPrzetwJest) {
        FPrzetwJest = FPrzetwWym;
        if (FKnPrzetw >= 0) {
            if (FPrzetwWym)
                p.KnWlacz(FKnPrzetw);
            else
                p.KnWylacz(FKnPrzetw);
        }
    }

    if (OdliczOstrzezenia(FCzasPrzej, dtSim)) ZwolnijPrzyciski = true;
    // The fault is tested again when the time runs out: a switch that has meanwhile reached its
    // end position, or whose section was cleared, raises no alarm.
    OdliczKontrole(FCzasZW, dtSim, [this](int32_t n) {
        if (!ZwrBezKontroli(n)) return;
        FMZT->UstawAlarmZW(n, true);
        FMZT->UstawAlarmZW(FMZT->FZWPara(n), true);
    });
    // Counts real time, unlike the countdowns above, so simulation speed does not alter the
    // hold-back.
    CountdownDec(FOdlDzwPrzej, dtReal);
}

// ---- Recomputations ----

void TMNET::ObliczSygnaly()
{
    // One block is enough to keep a summary on, so each is computed from the whole list and not
    // switched by single events.
    FDzwBL = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.Dzw; });
    FDzwBPWym = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.DzwBP; });
    FPrzetwWym = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.Przetw; });
}

void TMNET::ObliczDzwonek()
{
    FDzwAlarm = std::find(FAlarmZW.begin(), FAlarmZW.end(), true) != FAlarmZW.end();
    // The lamp takes the alarm before the button's inversion, so it shows the fault even while the
    // bell is silenced.
    FLnKrWe = FDzwAlarm;
    // A pulled button inverts the bell: with an alarm present it is silent, and once the alarm is
    // gone it rings until the button is pushed back.
    if (FPrzDzkr >= 0 && PulpitNast().PrzWyciagniety(FPrzDzkr)) FDzwAlarm = !FDzwAlarm;
    TIntfUZ& u = *FIntf;
    for (int32_t i = 0; i < u.PrzejLiczba(); ++i) {
        bool zmk = false, otw = false;
        u.PrzejStan(i, zmk, otw);
        // Comes after the inversion, so the button cannot silence it: a crossing neither closed
        // nor open rings if its "dzw" property is "1" and the hold-back has run out.
        if (!zmk && !otw && CountdownIsZero(FOdlDzwPrzej) &&
            FMZT->FWlascPrzej(FMZT->FNrPrzej(u.PrzejNazwa(i)), "dzw") == "1")
            FDzwAlarm = true;
    }
}

// Tells whether an occupied switch lies in neither end position. For a pair one occupied section
// and one switch without position suffice, even if they belong to different halves.
bool TMNET::ZwrBezKontroli(int32_t n) const
{
    const TMZT& m = *FMZT;
    if (n < 0 || n >= m.FLiczbaZW()) return false;
    const TMZTStanZW s = m.FStanZW(n);
    const int32_t c = m.FZWPara(n);
    if (c < 0) return s.ZajIt && !s.PolP && !s.PolM;
    const TMZTStanZW sc = m.FStanZW(c);
    if (!s.ZajIt && !sc.ZajIt) return false;
    return (!s.PolP && !s.PolM) || (!sc.PolP && !sc.PolM);
}

void TMNET::UzbrojAlarmZW(int32_t n)
{
    // Gives the switch 500 ms of simulation time to regain its position. Each new call starts
    // again from 500, so after 300 ms a fresh event means another full 500. The test also rejects
    // numbers outside the table, which guards the index.
    if (ZwrBezKontroli(n)) FCzasZW[static_cast<std::size_t>(n)] = 500;
}

// ---- The table's events ----

void TMNET::MZTZmianaZW(int32_t n, const TMZTStanZW& stan)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const int32_t c = m.FZWPara(n);
    // Narrows kp and km by one switch: demanded and actual position must agree and no alarm may
    // stand. Run over both halves, it gives a pair control only when both lie alike; one in plus
    // and one in minus leave both flags false.
    auto wykryte = [](const TMZTStanZW& s, bool& kp, bool& km) {
        kp = kp && s.NastP && s.PolP && !s.Alarm;
        km = km && s.NastM && s.PolM && !s.Alarm;
    };
    bool kp = true, km = true;
    wykryte(stan, kp, km);
    if (c >= 0) wykryte(m.FStanZW(c), kp, km);
    // Both halves receive the common result, so the table never holds different control for the
    // two switches from this handler.
    m.UstawKontrZW(n, kp, km);
    if (c >= 0) m.UstawKontrZW(c, kp, km);

    const int32_t typ = m.FTypZW(n);
    if (typ != 0 && typ != 1) return;
    const int32_t rodzaj = typ == 0 ? uzZwr : uzWk;
    bool itWPrzeb = stan.UtwIt;
    bool zaj = stan.ZajIt;
    // A derailer whose detected position is not its open one is not shown as part of a set route.
    // If its pair lies in the same section, occupation is not shown on it either.
    if (typ == 1 && kp != OtwPlus(n)) {
        itWPrzeb = false;
        if (c >= 0 && m.FZWPowiaz(c) == m.FZWPowiaz(n)) zaj = false;
    }
    const TIntfUZ& u = *FIntf;
    auto a = [&u, rodzaj, n](int32_t k) { return u.ObjListaA(rodzaj, n, k); };
    p.WskazZwr(a(0), a(1), a(2), a(3), a(4), kp, km, true, !zaj, itWPrzeb && (stan.Utw || stan.UtwPara), stan.Alarm,
               false, false, false, false);
    const std::string S = m.FNazwaZW(n);
    // The separate position lamps are driven only on desks that have no "knp" item of the other
    // kind under this name.
    if (p.NrSz(S + "knp") == -1) {
        UstawLampe(S + "knp", kp, false);
        UstawLampe(S + "knm", km, false);
    }
    if (stan.Alarm)
        p.KnWlacz(a(5));
    else
        p.KnWylacz(a(5));
    // The bell is recomputed only when the stored alarm really changes, as this handler runs for
    // every change of the switch.
    if (static_cast<std::size_t>(n) < FAlarmZW.size() && stan.Alarm != FAlarmZW[static_cast<std::size_t>(n)]) {
        FAlarmZW[static_cast<std::size_t>(n)] = stan.Alarm;
        ObliczDzwonek();
    }
}

void TMNET::MZTZmianaIt(int32_t n, bool zaj, bool utw, bool, bool iz)
{
    if (iz) return;
    const int32_t g = FIntf->ObjListaA(uzIt, n, 0);
    if (g >= 0) PulpitNast().WskazTorGrSz(g, !zaj, utw);
}

void TMNET::MZTSterSygn(int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24)
{
    SterujSygnalem(*FIntf, n, v1, v2, w19, w20, w24);
    // With FPods set, any signal command also withdraws requests of routes whose signal is off,
    // whichever signal the command was for.
    if (!FPods) return;
    TMZT& m = *FMZT;
    for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r)
        if (m.FPrzebZad(r) && !m.FSygnPrzeb(r)) m.UstawPrzeb(r, false);
}

void TMNET::MZTZmianaPrzeb(int32_t n, bool, bool utw)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const std::string z = m.FPrzzPrzeb(n);
    const int32_t k = p.NrKn(z);
    if (k < 0) return;
    // Several routes may share one cancelling button, so its lamp goes out only when this route is
    // not locked and no route of the button is still requested.
    bool wl = utw;
    for (int32_t r = 0; r < m.FLiczbaPrzeb() && !wl; ++r) wl = m.FPrzzPrzeb(r) == z && m.FPrzebZad(r);
    if (wl)
        p.KnWlacz(k);
    else
        p.KnWylacz(k);
}

void TMNET::MZTZmianaNO(int32_t n, bool w)
{
    TPulpit& p = PulpitNast();
    const std::string nazwa = FMZT->FNazwaNO(n);
    if (w)
        p.KnWlacz(p.NrKn(nazwa));
    else
        p.KnWylacz(p.NrKn(nazwa));
    LicznikUstaw(PulpitNast(), nazwa, w);
}

void TMNET::MZTZmianaPrzej(int32_t n, const TMZTStanPrzej& stan)
{
    UstawLampe(FMZT->FNazwaPrzej(n) + "_urg", stan.Utw, false);
}

// ---- The field's events ----

void TMNET::UZKnZw(int32_t nz, bool pl, bool mi, bool Wykolejnica)
{
    // The table must know the new position first, since the alarm check and PrzestawPare below
    // read positions back from it.
    FMZT->UstawPolozZW(nz, pl, mi);
    const bool wRuchu = Wykolejnica ? FIntf->WkWRuchu(nz) : FIntf->ZwrWRuchu(nz);
    const int32_t c = FMZT->FZWPara(nz);
    if (!wRuchu)
        UzbrojAlarmZW(nz);
    else if (c >= 0 && pl != mi)
        PrzestawPare(nz, c, pl);
}

void TMNET::UZKnSygnSw(int32_t nz, const TSRKStanSygSw& s)
{
    TIntfUZ& u = *FIntf;
    // Three items tie the signal to a block section: block, section and the choice of call, where
    // 1 takes the first one. This runs before the range check because field signals may lie
    // outside the table.
    if (u.ObjListaBLiczba(uzSygnSw, nz) >= 3) {
        const int32_t blok = u.ObjListaB(uzSygnSw, nz, 0), odst = u.ObjListaB(uzSygnSw, nz, 1);
        if (u.ObjListaB(uzSygnSw, nz, 2) == 1)
            u.BLUstawOdstep(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
        else
            u.BLUstawOdstep2(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
    }
    TMZT& m = *FMZT;
    if (nz < 0 || nz >= m.FLiczbaSygn()) return;
    m.UstawSygnWysw(nz, WskazSygnalPola(u, PulpitNast(), nz, s, m.FJestToSp(nz)));
    ZwolnijPrzyciski = true;
}

void TMNET::UZZmianaIt(int32_t nz, bool wolny)
{
    TIntfUZ& u = *FIntf;
    TMZT& m = *FMZT;
    // Exactly two items name a block and its flag; the block gets "free", while the table below
    // gets the opposite, "occupied".
    if (u.ObjListaBLiczba(uzIt, nz) == 2)
        u.BLNadajFlage(u.ObjListaB(uzIt, nz, 0), u.ObjListaB(uzIt, nz, 1), wolny);
    if (nz >= 0 && nz < m.FLiczbaIt()) m.UstawZajIt(nz, !wolny);
    if (wolny) return;
    // Occupation can turn a missing end position into a fault, so all switches of this section are
    // checked. A freed section needs no check.
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n)
        if (m.FZWPowiaz(n) == nz) UzbrojAlarmZW(n);
}

void TMNET::UZZmianaPN(int32_t nz, int32_t i) { WskazNapiecieNN(*FIntf, PulpitNast(), nz, i); }

void TMNET::UZZmianaNN(int32_t nz, bool nn) { WskazWlaczenieNN(*FIntf, PulpitNast(), *FTablNast, nz, nn); }

void TMNET::UZPrzejKnRg(int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp)
{
    // Keeps "no such crossing" (-1) apart from "no warning running" (0), which CzasPrzej alone
    // would both report as 0.
    const int32_t czas = n >= 0 && static_cast<std::size_t>(n) < FCzasPrzej.size() ? CzasPrzej(n) : -1;
    WskazRogatki(*this, *FIntf, n, czas, zmkl, zmkp, otwl, otwp);
    ObliczDzwonek();
}

void TMNET::UZPrzejKnSD(int32_t n, bool ok, bool os) { WskazSygnalyDrogowe(*this, FIntf->PrzejNazwa(n), ok, os); }

// ---- Line blocks ----

void TMNET::UstawStanBL(int32_t nz, const TStanBL& Nowy)
{
    if (nz < 0 || static_cast<std::size_t>(nz) >= FStanBL.size()) return;
    TStanBL& s = FStanBL[static_cast<std::size_t>(nz)];
    // Compared before the assignment; an unchanged state skips the summaries.
    const bool zmiana = !(s == Nowy);
    s = Nowy;
    if (zmiana) ObliczSygnaly();
}

void TMNET::UZBLCZmianaPulp(int32_t nz, const TBLCSStanPulp& r)
{
    // The window works on a copy of the stored state. When it returns false, the copy is dropped
    // and neither the summaries nor the buttons are affected.
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    if (!WskazOknoBLC(*this, FIntf->ObjNazwa2(uzBlokada, nz), r, s)) return;
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZEapZmianaPulp(int32_t nz, const TEapSStanPulp& r)
{
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    if (!WskazOknoEap(*this, FIntf->ObjNazwa2(uzBlokada, nz), r, false, s)) return;
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZEacZmianaPulp(int32_t nz, const TEacSStanPulp& r)
{
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    if (!WskazOknoEac(*this, *FIntf, nz, FIntf->ObjNazwa2(uzBlokada, nz), r, Wpis(FLPit1, nz, 0), false, 0, s))
        return;
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZZmObwS(int32_t nz, int32_t ns)
{
    if (ZmianaObwoduBloku(*FIntf, *FMZT, nz, ns, KoniecBL(nz))) ZwolnijPrzyciski = true;
}

void TMNET::UZTxPods(int32_t nz, uint16_t s)
{
    // Item 1 of the second list is the partner block that receives the code; without an existing
    // partner the code is dropped.
    const int32_t partner = FIntf->ObjListaB(uzBlokada, nz, 1);
    if (FIntf->ObjIstnieje(uzBlokada, partner)) FIntf->BLPrzekazKod(partner, s);
}

void TMNET::MZTZmianaBLin(int32_t n)
{
    TMZT& m = *FMZT;
    // Both directions go to the same end: t1 carries the entry side, t2 the exit side. Each is
    // initialised first so that fields not set here hold defined values.
    const int32_t koniec = KoniecBL(n);
    TBLStanToru t1;
    BLStanToruInit(t1);
    t1.SygnalOtw = m.FSWjBLin(n);
    t1.Przebieg = m.FUtwWjBLin(n);
    t1.SygnalZast = m.FSzWjBLin(n);
    t1.Wskazanie = m.FSygnWjBLin(n);
    FIntf->BLUstawStanToru1(n, koniec, t1);
    TBLStanToru t2;
    BLStanToruInit(t2);
    t2.SygnalOtw = m.FSWyjBLin(n);
    t2.Przebieg = m.FUtwWyjBLin(n);
    t2.SygnalZast = m.FSzWyjBLin(n);
    t2.Wskazanie = t2.SygnalOtw ? -2 : 0;
    FIntf->BLUstawStanToru2(n, koniec, t2);
}

// ---- Saved state ----

void TMNET::ZapisStanu(TStream& Strumien)
{
    // The name comes first because OdczytStanu checks it before anything else. The order and types
    // of all values after it must match FCzytajStan. No list lengths are written, so a record fits
    // only a post with equal counts.
    StreamWriteStr(Strumien, PlikPostu);
    StreamWriteInt(Strumien, FBezModelu);
    StreamWriteBool(Strumien, ZwolnijPrzyciski);
    PulpitNast().ZapisStanu(Strumien);
    FMZT->ZapisStanu(Strumien);
    FIntf->ZapisStanu(Strumien);
    for (const TStanBL& s : FStanBL) {
        StreamWriteBool(Strumien, s.DzwBP);
        StreamWriteBool(Strumien, s.Dzw);
        StreamWriteBool(Strumien, s.Przetw);
    }
    for (bool a : FAlarmZW) StreamWriteBool(Strumien, a);
    for (int32_t c : FCzasPrzej) StreamWriteInt(Strumien, c);
    for (int32_t c : FCzasZW) StreamWriteInt(Strumien, c);
    // The closing zero lets the reader notice that it has lost step with the record.
    StreamWriteByte(Strumien, 0);
}

bool TMNET::OdczytStanu(TStream& Strumien)
{
    // Consumes the name and refuses another post before any state is touched, so no restoring is
    // needed for that error.
    CzytajPlikPostu(Strumien, "TMNET");
    // The desk's own record is kept and read back when the new one is
    // refused, so that a refusal leaves the desk as it was.
    TMemoryStream przed;
    ZapisStanu(przed);
    const auto przywroc = [&] {
        // The own record also begins with the name, which FCzytajStan does not expect, so it is
        // read off first.
        przed.SetPosition(0);
        std::string wlasny;
        StreamReadStr(przed, wlasny);
        FCzytajStan(przed);
    };
    bool wczytany = false;
    try {
        wczytany = FCzytajStan(Strumien);
        // A refusal restores the desk and returns false; an exception restores it as well but ends
        // in an error for the caller.
        if (!wczytany) przywroc();
    } catch (const std::exception&) {
        try {
            przywroc();
        } catch (const std::exception& e) {
            // A failed restoration is only logged, so that the caller still gets the read error
            // below.
            Log("ORVA-KT", std::string("ERR! Nie można przywrócić stanu sprzed odczytu: ") + e.what());
        }
        throw EORVAError("TMNET.OdczytStanu: błąd odczytu stanu");
    }
    return wczytany;
}

bool TMNET::FCzytajStan(TStream& Strumien)
{
    // These two values and the three parts after them are overwritten at once, so a later refusal
    // leaves them changed; OdczytStanu has to undo that.
    StreamReadInt(Strumien, FBezModelu);
    StreamReadBool(Strumien, ZwolnijPrzyciski);
    if (!PulpitNast().OdczytStanu(Strumien)) return false;
    if (!FMZT->OdczytStanu(Strumien)) return false;
    if (!FIntf->OdczytStanu(Strumien)) return false;
    // The lists are read into locals sized from the loaded post and replace the members only after
    // the closing byte has proved right.
    std::vector<TStanBL> stanBL(FStanBL.size());
    for (TStanBL& s : stanBL) {
        StreamReadBool(Strumien, s.DzwBP);
        StreamReadBool(Strumien, s.Dzw);
        StreamReadBool(Strumien, s.Przetw);
    }
    std::vector<bool> alarm(FAlarmZW.size());
    for (std::size_t i = 0; i < alarm.size(); ++i) {
        bool a = false;
        StreamReadBool(Strumien, a);
        alarm[i] = a;
    }
    TOUArrayOfInteger czasPrzej(FCzasPrzej.size()), czasZW(FCzasZW.size());
    for (int32_t& c : czasPrzej) StreamReadInt(Strumien, c);
    for (int32_t& c : czasZW) StreamReadInt(Strumien, c);
    uint8_t znak = 1;
    StreamReadByte(Strumien, znak);
    if (znak != 0) return false;
    FStanBL = std::move(stanBL);
    FAlarmZW = std::move(alarm);
    FCzasPrzej = std::move(czasPrzej);
    FCzasZW = std::move(czasZW);

    TMZT& m = *FMZT;
    TIntfUZ& u = *FIntf;
    // The board's keys and supply switches are not in the record; they are set again from the
    // field state just read.
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        if (m.FTypZW(i) == 0) FTablNast->UstawKlucz(i, u.ZwrOdmknieta(i));
        if (m.FTypZW(i) == 1) FTablNast->UstawKlucz(i, u.WkOdmkniete(i));
    }
    for (int32_t k = 0; k < u.ObjLiczba(uzNN); ++k) {
        const int32_t nz = u.ObjNr(uzNN, k);
        FTablNast->UstawStan(nz, u.NNWlaczone(nz));
    }
    // The summaries are derived, not saved. The last shown states stay as they were, so the next
    // Krok sees the differences and switches sounds and lamps accordingly.
    ObliczSygnaly();
    ObliczDzwonek();
    DzienNocWgPolozen();
    return true;
}

void TMNET::UsterkaZwr(const std::string& Nazwa, bool on)
{
    // Points are searched before derailers, so a name present in both finds the points. The number
    // found is then used as the table's number for the same element.
    int32_t n = FIntf->ObjZnajdz(uzZwr, Nazwa);
    if (n < 0) n = FIntf->ObjZnajdz(uzWk, Nazwa);
    if (n < 0) return;
    // Clearing here would be pointless while the fault lasts, so the same test that raises the
    // alarm refuses it; setting is always allowed.
    if (!on && ZwrBezKontroli(n)) return;
    FMZT->UstawAlarmZW(n, on);
    FMZT->UstawAlarmZW(FMZT->FZWPara(n), on);
}
