// The EB workstations' element handlers: the interlocking's states of
// points, derailers, signals, track circuits, tracks and crossings, and the
// line blocks' desk records, shown on the diagram and registered as events
// (one per change of code) with their alarms.

#include <algorithm>
#include <array>
#include <cstring>

#include "core/colors.h"
#include "desks/workstation/baza_eb.h"

namespace {

// The bytes run blue, green, red: 0x0000FF is red and 0xFFC000 a light blue.
constexpr TColor KBialy = 0xFFFFFF;
constexpr TColor KCzerwony = 0x0000FF;
constexpr TColor KZielony = 0x00FF00;
constexpr TColor KMagenta = 0xFF00FF;
constexpr TColor KJasnoniebieski = 0xFFC000;
constexpr TColor KPomaranczowy = 0x00C0FF;
constexpr TColor KSzary = 0x808080;
constexpr TColor KJasnoszary = 0xC0C0C0;
constexpr TColor KCzarny = 0;

bool AwariaDowolna(const TMZGStanyAw& a) { return a.Aw0 || a.Aw1 || a.Aw2; }
// Fault flags 1 and 3 (not 2): the EB300 blinks the element red.
bool Awaria13(const TMZGStanyAw& a) { return (a.Aw0 || a.Aw2) && !a.Aw1; }

// The short track state of a track-circuit part.
TPKWStanSkrToru StanSkrToru(const TMZGStanIt& it)
{
    // Under a fault the occupancy and route flags are left out, as they can't be relied on. The
    // lock is still shown, unless fault flag 2 (Aw1) is set.
    TPKWStanSkrToru t = TPKW::TorStanSkrDomyslny();
    if (AwariaDowolna(it.Aw)) {
        t.b[0] = true;
        if (!it.Aw.Aw1) t.b[6] = it.Zamk;
    } else {
        t.b[1] = it.Zaj;
        t.b[6] = it.Zamk;
        t.b[3] = it.UtwPoc;
        t.b[4] = it.UtwMan;
        t.b[2] = it.ZwCzas;
    }
    return t;
}

// Polyline part p of a symbol state; nullptr when there is none.
TPKWStanPLinia* Czesc(TPKWStanSymb& s, int32_t p)
{
    // A failed part search can be passed straight in, so callers test one pointer instead of an
    // index. The pointer leads into s and must not outlive it.
    return p >= 0 && static_cast<std::size_t>(p) < s.PLinie.size() ? &s.PLinie[static_cast<std::size_t>(p)] : nullptr;
}

// Paints a steady colour: -2 as the second colour means no blinking. A symbol without the part is
// left as it is.
void UstawB(TPKWStanPLinia* c, TColor Kolor)
{
    if (c != nullptr) c->Wypelnienie = {Kolor, -2};
}

bool KolorB(const TPKWStanPLinia* c, TColor Kolor) { return c != nullptr && c->Wypelnienie.Kolor == Kolor; }

// The slot of element n in a last-code array, grown when it is short.
int32_t& Slot(TOUArrayOfInteger& Tab, int32_t n)
{
    // New slots start at -1, which no handler uses as a code, so the first state reported counts
    // as a change. The reference is good until the array grows again.
    if (static_cast<std::size_t>(n) >= Tab.size()) Tab.resize(static_cast<std::size_t>(n) + 1, -1);
    return Tab[static_cast<std::size_t>(n)];
}

// An Eac end's desk flags by position.
std::array<bool, 28> FlagiEac(const TEacSStanPulp& r)
{
    // Guards the copy below, which relies on the flags lying one byte each in declaration order.
    // It catches a changed size but not two fields exchanged, which would silently swap their
    // positions.
    static_assert(sizeof(TEacSStanPulp) == 28, "28 one-byte flags");
    std::array<bool, 28> f{};
    std::memcpy(f.data(), &r, sizeof r);
    return f;
}

// The tables are read by position, and Kod merely repeats the row number. A row inserted or moved
// must keep in step with the list of conditions beside it.
struct TZdarzenieEB {
    int32_t Kod;
    const char* EB300;
    const char* EB3;
};

}  // namespace

// The sign is dropped, so a command armed as 2 and one standing at -2 look the same on the
// diagram. The command interpreter tells them apart.
int32_t TMNBazEB::FSpec(int32_t Modul) const { return std::abs(GetMZG().FStanModulSpec(Modul)); }

// ---- Points and derailers ----

void TMNBazEB::MZGZmianaZW(int32_t n, TMZGStanZW s)
{
    // The state is a copy that is corrected step by step below. Both the drawing and the event
    // code are taken from the corrected copy, so the order of the corrections matters.
    TMZG& m = GetMZG();
    const TIntfUZ& u = GetIntfUZ();
    UstalKontrZW(n, s);
    // An occupied circuit shared with points locked in a route shows there.
    if (s.It.Zaj && !s.TrzymDroga) {
        // With points 3 and 5 on one circuit and 5 locked in a route, 3 is drawn free and 5
        // occupied. Points without a circuit skip the search.
        const int32_t it = m.FItZW(n);
        for (int32_t k = 0; it >= 0 && k < m.FLiczbaZW(); ++k)
            if (k != n && m.FItZW(k) == it && m.FStanZW(k).TrzymDroga) {
                s.It.Zaj = false;
                break;
            }
    }
    const int32_t typ = m.FTypZW(n);
    if (typ != 1 && typ != 2) return;
    // No position, no reported loss and no movement under way is taken as a loss of control. This
    // leaves the last event branch below to points that are really moving.
    if (!s.KnP && !s.KnM && !s.BrakKn && !(typ == 1 ? u.ZwrWRuchu(n) : u.WkWRuchu(n))) s.BrakKn = true;
    const int32_t d = u.ObjListaA(typ, n, 0);
    // Points that are not on the diagram get no event either.
    if (d < 0) return;

    TPKWStanSkrZW k = TPKW::ZwrStanSkrDomyslny();
    // Held, but not by a route: the event texts call this locked in protection.
    bool boczna = s.Trzym && !s.TrzymDroga;
    // A fault hides the position and is handled as a loss of control, so the event chain below
    // ends in code 1. With fault flag 2 the stop is dropped as well.
    if (AwariaDowolna(s.Aw)) {
        k.z[3] = true;
        s.BrakKn = true;
        s.KnP = s.KnM = s.Alarm = boczna = false;
        if (s.Aw.Aw1) s.Stop = false;
    } else {
        k.z[1] = s.KnP;
        k.z[2] = s.KnM;
        k.z[3] = s.BrakKn;
        k.z[4] = s.Alarm;
        k.z[5] = s.Stop;
        if (EB300) k.z[6] = s.TrzymOb || s.TrzymDo;
    }
    k.t = StanSkrToru(s.It);
    // Side protection and a trailing alarm take precedence over the magenta marking of stopped
    // points.
    const bool stopEB300 = EB300 && s.Stop && !boczna && !s.Alarm;
    const bool awIt = EB300 && Awaria13(s.It.Aw);
    const int32_t stanFunkcji = FSpec(m.FModulZW(n));

    if (typ == 1) {
        // The short state goes in first and the full state is read back, so the changes below are
        // made on top of what it gave. Written the other way round, they would be lost.
        PKW.ZwrUstawStanSkr(d, k);
        TPKWStanZwr z = PKW.ZwrStan(d);
        if (stopEB300) {
            // Stopped and occupied points turn magenta on the side they lie: the first colour for
            // plus, the second for minus. With no control both blink.
            if (s.KnP && s.It.Zaj)
                z.Kolor1.Kolor = KMagenta;
            else if (s.KnM && s.It.Zaj)
                z.Kolor2.Kolor = KMagenta;
            else if (s.BrakKn)
                z.Kolor1.Drugi = z.Kolor2.Drugi = KMagenta;
        }
        if (s.Aw.Aw1) z.Kolor1 = z.Kolor2 = {KBialy, -2};
        // A circuit fault adds red as the blinking colour. The two position colours take it just
        // where they are white, so a magenta stop marking remains.
        if (awIt) {
            z.Kolor3.Drugi = z.Kolor4.Drugi = z.Kolor5.Drugi = KCzerwony;
            for (TPKWParaKolorow* p : {&z.Kolor1, &z.Kolor2})
                if (p->Kolor == KBialy) p->Drugi = KCzerwony;
        }
        // An armed command colours the name, green for 1 and white for 2; -1 stands for no special
        // colour.
        z.Nazwa.Kolor = stanFunkcji == 1 ? KZielony : stanFunkcji == 2 ? KBialy : -1;
        // An offered element is marked just when no command colours its name. The array may be
        // shorter than the number of points.
        if (EB300 && z.Nazwa.Kolor == -1 && static_cast<std::size_t>(n) < OfertaZW.size() &&
            OfertaZW[static_cast<std::size_t>(n)])
            z.Nazwa.Kolor = KJasnoniebieski;
        PKW.ZwrUstawStan(d, z);
    } else {
        PKW.WkUstawStanSkr(d, k);
        const int32_t sz = PKW.WkNrSzSymb(d);
        TPKWStanSymb st = PKW.WkStanSymb(d);
        TPKWStanPLinia* zmk = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "zmk"));
        TPKWStanPLinia* otw = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "otw"));
        TPKWStanPLinia* tor = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "tor"));
        // The same rules as for points, applied to the symbol's parts. A symbol lacking any of the
        // three keeps the look that the short state gave it.
        if (zmk != nullptr && otw != nullptr && tor != nullptr) {
            if (s.Aw.Aw1) {
                for (TPKWStanPLinia* c : {zmk, otw, tor}) UstawB(c, KBialy);
            } else if (awIt) {
                for (TPKWStanPLinia* c : {zmk, otw, tor})
                    if (c->Wypelnienie.Kolor == KBialy) c->Wypelnienie.Drugi = KCzerwony;
            } else if (stopEB300) {
                if (s.KnP && s.It.Zaj) {
                    zmk->Wypelnienie.Kolor = KMagenta;
                } else if (s.KnM && s.It.Zaj) {
                    otw->Wypelnienie.Kolor = tor->Wypelnienie.Kolor = KMagenta;
                } else if (s.BrakKn) {
                    for (TPKWStanPLinia* c : {zmk, otw, tor}) c->Wypelnienie.Drugi = KMagenta;
                }
            }
        }
        // Here the background shows the armed command, and black restores it when nothing is
        // armed.
        UstawB(Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "tlo")), stanFunkcji == 1 ? KZielony : stanFunkcji == 2 ? KBialy : KCzarny);
        PKW.WkUstawStanSymb(d, st);
        // The blinking goes on to the tracks joined to the derailer; negative entries are places
        // without a track.
        if (awIt)
            for (const int32_t t : PKW.WkTory(d)) {
                if (t < 0) continue;
                TPKWStanToru ts = PKW.TorStan(t);
                ts.Kolor1.Drugi = KCzerwony;
                PKW.TorUstawStan(t, ts);
            }
    }
    Odswiez = true;

    const bool plus = s.KnP, minus = s.KnM;
    // The chain below runs from the most to the least important state, and the first that fits
    // gives the code. A change hidden behind a more important state thus makes no event. Code 10
    // remains for points in movement.
    int32_t kod = 10, kodAlarmu = -1;
    std::string tekst;
    if (s.Alarm) {
        kod = 0;
        kodAlarmu = 0;
        tekst = EB300 ? "rozprucie (utrata kontroli i zajęty obwód torowy)"
                      : "ZW WK - rozprucie (utrata kontroli i zajęty obwód torowy)";
    } else if (s.BrakKn) {
        kod = 1;
        kodAlarmu = 1;
        tekst = EB300 ? "utrata kontroli położenia" : "ZW WK - utrata kontroli";
    } else if ((plus || minus) && s.TrzymDroga) {
        // Plus locked in a route is 2 on the EB300 and 4 on the EB3. The protection branch also
        // uses 4 and 5, but it runs on the EB300 alone, so the codes never meet on one
        // workstation.
        kod = (plus ? 2 : 3) + (EB300 ? 0 : 2);
        tekst = EB300 ? (plus ? "zwrotnica utwierdzona w przebiegu w pozycji PLUS"
                              : "zwrotnica utwierdzona w przebiegu w pozycji MINUS")
                      : (plus ? "ZW WK - pozycja PLUS - utwierdzenie" : "ZW WK - pozycja MINUS - utwierdzenie");
    } else if (EB300 && (plus || minus) && boczna) {
        kod = plus ? 4 : 5;
        tekst = plus ? "położenie PLUS - zamknięta w ochronie" : "położenie MINUS - zamknięta w ochronie";
    } else if ((plus || minus) && s.Stop) {
        kod = plus ? 6 : 7;
        tekst = EB300 ? (plus ? "położenie PLUS - zastopowana" : "położenie MINUS - zastopowana")
                      : (plus ? "ZW WK - pozycja PLUS - zamknięcie indyw." : "ZW WK - pozycja MINUS - zamknięcie indyw.");
    } else if (plus || minus) {
        kod = plus ? 8 : 9;
        tekst = EB300 ? (plus ? "położenie PLUS" : "położenie MINUS")
                      : (plus ? "ZW WK - pozycja PLUS" : "ZW WK - pozycja MINUS");
    } else {
        tekst = EB300 ? "w czasie przestawiania (chwilowy brak kontroli)"
                      : "ZW WK - w czasie przestawiania (chwilowy brak kontroli)";
    }
    const std::string nazwa = m.FNazwaZW(n);
    // Kind 0 and the index identify the element in the alarm list. Code -1 marks a normal state
    // and ends both alarms, while a change from 1 to 0 ends just the loss of control.
    ZdarzenieElementu(Slot(AlarmZW, n), kod, kodAlarmu >= 0 ? KategoriaZdarzenAwaryjnych : KategoriaZdarzenZwyklych,
                      FObszar(nazwa), "Zwrotnica/Wk", nazwa, tekst, kodAlarmu >= 0, 0, n, kodAlarmu);
}

// ---- Signals ----

void TMNBazEB::MZGZmianaSygn(int32_t n, TMZGStanSygn s)
{
    TMZG& m = GetMZG();
    const int32_t d = GetIntfUZ().ObjListaA(3, n, 0);
    // As with points, a signal missing from the diagram is neither drawn nor registered.
    if (d < 0) return;
    const bool toSp = m.FSygnToSp(n);
    const TMZGSygn cechy = m.FSygn(n);
    TPKWStanSkrSygn k = TPKW::SygnStanSkrDomyslny();
    // The aspects are cleared so that neither the drawing nor the event can show a signal as
    // cleared while it is faulty.
    if (AwariaDowolna(s.Aw)) {
        k.s[0] = true;
        s.Poc = s.Man = s.Sz = false;
    } else {
        const int32_t typ = PKW.SygnTyp(d);
        // A signal reporting no aspect at all counts as a loss of control, except for the types 11
        // and 12.
        k.s[0] = !(s.Stoj || s.Poc || s.Man || s.Sz) && typ != 11 && typ != 12;
        // For this kind Poc counts as the clear aspect just while Poc2 is off.
        k.s[2] = toSp ? s.Poc && !s.Poc2 : s.Poc;
        k.s[3] = s.Man;
        k.s[1] = s.Sz;
        k.s[4] = s.UtwPoc || s.UtwMan;
        k.s[7] = s.Stop;
        if (EB300) k.s[5] = s.WPrzeb;
    }
    PKW.SygnUstawStanSkr(d, k);

    const int32_t sz = PKW.SygnNrSzSymb(d);
    // Read back after the short state has been set, so the changes that follow build on its
    // colours.
    TPKWStanSymb st = PKW.SygnStanSymb(d);
    TPKWStanPLinia* tlosem = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "tlosem"));
    TPKWStanPLinia* tlo = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "tlo"));
    TPKWStanPLinia* sygsr = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "sygsr"));
    TPKWStanPLinia* syg = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "syg"));
    TPKWStanPLinia* sygm = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "sygm"));
    TPKWStanPLinia* sygzmk = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "sygzmk"));
    // The background used for marking is "tlosem" where the symbol has it, otherwise "tlo". Both
    // are first reset to black, so a marking does not outlast its cause.
    TPKWStanPLinia* tloS = tlosem != nullptr ? tlosem : tlo;
    const int32_t stanFunkcji = FSpec(m.FModulSygn(n));
    UstawB(tlo, KCzarny);
    UstawB(tlosem, KCzarny);
    if (cechy.P || cechy.Sz) UstawB(sygsr, -1);
    // On the EB300 a loss of control blinks white and red. Fault flag 2 keeps the colours of the
    // short state.
    if (EB300 && k.s[0] && !s.Aw.Aw1)
        for (TPKWStanPLinia* c : {syg, sygm})
            if (c != nullptr) c->Wypelnienie = {KBialy, KCzerwony};
    if (tloS != nullptr) {
        // Function state 1 is marked on signals with the Sz feature alone: white head on red. It
        // is tested before the orange of state 2.
        if (stanFunkcji == 1 && cechy.Sz && syg != nullptr) {
            UstawB(syg, KBialy);
            UstawB(tloS, KCzerwony);
            UstawB(sygm, EB300 ? KSzary : KJasnoszary);
            if (EB300 && sygsr != nullptr) sygsr->Wypelnienie = tloS->Wypelnienie;
        } else if (EB300 && stanFunkcji == 2) {
            UstawB(tloS, KPomaranczowy);
        }
    }
    // The timed release is shown just while the head is red or magenta, so a permissive aspect is
    // not painted over.
    if (cechy.P && tloS != nullptr && syg != nullptr && sygsr != nullptr && s.ZwCzasP &&
        (KolorB(syg, KCzerwony) || KolorB(syg, KMagenta))) {
        UstawB(syg, KMagenta);
        UstawB(sygm, KMagenta);
        sygsr->Wypelnienie = tloS->Wypelnienie.Kolor == -1 ? TPKWParaKolorow{KCzarny, -2} : tloS->Wypelnienie;
    }
    // Comes after the command colours on purpose of order: a background that is still black turns
    // light blue, while a red or orange one keeps its meaning.
    if (EB300 && static_cast<std::size_t>(n) < OfertaSygn.size()) {
        if (OfertaSygn[static_cast<std::size_t>(n)])
            for (TPKWStanPLinia* c : {tlo, tlosem})
                if (KolorB(c, KCzarny)) UstawB(c, KJasnoniebieski);
        // A middle part that has been painted must follow the background, which may just have
        // changed its colour.
        if (sygsr != nullptr && sygsr->Wypelnienie.Kolor != -1 && tloS != nullptr)
            sygsr->Wypelnienie = tloS->Wypelnienie;
    }
    // With the separate part present, the magenta of a stopped signal moves from "sygm" to
    // "sygzmk". In any other case that part is cleared, or an old mark would remain.
    if (sygm != nullptr && sygzmk != nullptr) {
        if (s.Stop && KolorB(sygm, KMagenta)) {
            UstawB(sygm, -1);
            UstawB(sygzmk, KMagenta);
        } else {
            UstawB(sygzmk, -1);
        }
    }
    PKW.SygnUstawStanSymb(d, st);

    // Automatic working on the signal's "_sam" symbol.
    const int32_t sam = PKW.SymbolZnajdz(PKW.SygnNazwa(d) + "_sam");
    // The name alone is not enough: the symbol must have the "sam" shape and a single polyline,
    // otherwise it is left untouched.
    if (sam >= 0 && PKW.SzSymbNazwa(PKW.SymbolNrSzSymb(sam)) == "sam") {
        TPKWStanSymb ss = PKW.SymbolStanSymb(sam);
        if (ss.PLinie.size() == 1) {
            UstawB(&ss.PLinie[0], s.Grupa ? KZielony : KSzary);
            PKW.SymbolUstawStanSymb(sam, ss);
        }
    }
    Odswiez = true;

    // Covers both a reported fault and a signal without any aspect, as worked out for the drawing
    // above.
    const bool utrata = k.s[0];
    int32_t kod = 9;
    std::string tekst;
    if (toSp) {
        if (s.Poc && !s.Poc2) {
            // The codes 1, 3 and 9 keep the meaning they have in the table for the other signals,
            // so the alarm test for 3 below serves both branches.
            kod = 1;
            tekst = EB300 ? "semafor wyświetla sygnał zezwalający" : "SP TO - wskazuje sygn. zezwalający (zielony)";
        } else if (utrata) {
            kod = 3;
            tekst = EB300 ? "utrata kontroli" : "SP TO - utrata kontroli";
        } else {
            tekst = EB300 ? "semafor wyświetla sygnał zabraniający" : "SP TO - wskazuje sygn. ostrzegawczy";
        }
    } else {
        // The row number is the event code. Row 8 needs no EB3 text because its condition holds on
        // the EB300 alone.
        static const TZdarzenieEB Teksty[] = {
            {0, "wyświetla sygnał zastępczy", "SE - wyświetla sygnał zastępczy"},
            {1, "wyświetla wolna droga dla pociągu", "SE - wyświetla droga wolna dla pociągu (zielony)"},
            {2, "wyświetla wolna droga dla manewru", "SE - wyświetla droga wolna dla manewru (żółty)"},
            {3, "utrata kontroli", "SE - utrata kontroli"},
            {4, "utwierdzony jako koniec przebiegu", "SE - utwierdz. jako koniec przebiegu (czerwony)"},
            {5, "wyświetla stan aktywny czerwony", "SE - wyświetla stan aktywny (czerwony)"},
            {6, "czasowe zwolnienie przebiegu pociągowego", "SE - czasowe zwolnienie przebiegu pociągowego"},
            {7, "zastopowany", "SE - zastopowany indywidualnie"},
            {8, "sygnalizator zastopowany w ochronie bocznej", ""},
            {9, "wyświetla stan podstawowy", "SE - wyświetla stan podstawowy (szary)"},
        };
        // The first true condition gives the row: a signal showing a shunting aspect while stopped
        // gives 2, not 7. The closing true makes sure that the search always ends within the
        // table.
        const bool warunki[] = {s.Sz, s.Poc, s.Man, utrata, s.UtwK, s.UtwP, s.ZwCzasP, s.Stop, EB300 && s.WPrzeb, true};
        kod = static_cast<int32_t>(std::find(std::begin(warunki), std::end(warunki), true) - std::begin(warunki));
        tekst = EB300 ? Teksty[kod].EB300 : Teksty[kod].EB3;
    }
    const std::string nazwa = m.FNazwaSygn(n);
    const bool alarm = kod == 3;
    // Alarm code 0 goes with the loss of control. In every other state -1 ends that alarm.
    ZdarzenieElementu(Slot(AlarmSygn, n), kod, alarm ? KategoriaZdarzenAwaryjnych : KategoriaZdarzenZwyklych,
                      FObszar(nazwa), toSp ? "Sp/To" : "Sygnalizator", nazwa, tekst, alarm, 1, n, alarm ? 0 : -1);
}

// ---- Track circuits and tracks ----

void TMNBazEB::MZGZmianaIt(int32_t n, bool Zaj, bool /*Zer*/, const TMZGStanyAw& Aw)
{
    // A fault outranks occupancy, so an occupied circuit with a fault is registered as a loss of
    // control. Nothing is drawn here; MZGZmianaTor paints the tracks.
    const int32_t kod = AwariaDowolna(Aw) ? 0 : Zaj ? 1 : 2;
    const std::string tekst = std::string(EB300 ? "" : "OT - stan ") + (kod == 0 ? "utrata kontroli" : kod == 1 ? "zajęty" : "wolny");
    const std::string zwykle = EB300 ? KategoriaZdarzenZwyklych : "Stany obwodów torowych";
    const std::string nazwa = GetMZG().FNazwaIt(n);
    ZdarzenieElementu(Slot(AlarmIt, n), kod, kod == 0 ? KategoriaZdarzenAwaryjnych : zwykle, FObszar(nazwa),
                      EB300 ? "Kontrola niezajętości" : "Obwód torowy", nazwa, tekst, kod == 0, 2, n,
                      kod == 0 ? 0 : -1);
}

void TMNBazEB::MZGZmianaTor(int32_t n, const TMZGStanTor& Stan)
{
    const TMZG& m = GetMZG();
    const int32_t it = m.FItTor(n);
    if (it >= 0) {
        // The circuit's state is worked out once and given to each diagram track that carries the
        // circuit's name, since one circuit may span several tracks.
        const TPKWStanSkrToru t = StanSkrToru(Stan.It);
        const std::string obwod = m.FNazwaIt(it);
        for (int32_t i = 0; i < PKW.TorLiczba(); ++i) {
            if (PKW.TorObwod(i) != obwod) continue;
            PKW.TorUstawStanSkr(i, t);
            // Set after the short state and on the full state, so the red blinking is added to the
            // colours already chosen.
            if (EB300 && Awaria13(Stan.It.Aw)) {
                TPKWStanToru ts = PKW.TorStan(i);
                ts.Kolor1.Drugi = KCzerwony;
                PKW.TorUstawStan(i, ts);
            }
        }
        Odswiez = true;
    }

    // The train-number field.
    if (!m.FTorPIP(n)) return;
    const int32_t sym = PKW.SymbolZnajdz(m.FNazwaTor(n) + "_pip");
    if (sym < 0) return;
    TPKWStanSymb st = PKW.SymbolStanSymb(sym);
    // The field needs one polyline as its frame and at least one text; a symbol built otherwise is
    // not touched.
    if (st.PLinie.size() != 1 || st.Opisy.empty()) return;
    // The EB300 colours the frame's filling, the EB3 its line. The reference leads into st, which
    // is written back at the end.
    TPKWParaKolorow& ramka = EB300 ? st.PLinie[0].Wypelnienie : st.PLinie[0].Linia;
    if (!Stan.Numery) {
        ramka.Kolor = EB300 && st.Opisy.size() == 1 ? -1 : KSzary;
        for (TPKWStanOpis& o : st.Opisy) o.Tekst.clear();
    } else {
        ramka.Kolor = KCzerwony;
        const TOUArrayOfString numery = m.FNumeryPIP(n);
        const bool odwr = PKW.SymbolAtrybut(sym, "pipodwr") == "1";
        for (std::size_t i = 0; i < st.Opisy.size(); ++i) {
            std::string& t = st.Opisy[i].Tekst;
            // When there are more numbers than fields, all fields show asterisks rather than a
            // part of the list.
            if (numery.size() > st.Opisy.size())
                t = "****";
            else if (i < numery.size())
                t = numery[odwr ? numery.size() - 1 - i : i];
            else
                t.clear();
        }
    }
    PKW.SymbolUstawStanSymb(sym, st);
    Odswiez = true;
}

// ---- Crossings ----

void TMNBazEB::MZGZmianaPrzej(int32_t n, const TMZGStanPrzej& s)
{
    const TMZG& m = GetMZG();
    const std::string nazwa = m.FNazwaPrzej(n);
    const int32_t d = PKW.PrzejZnajdz(nazwa);
    // Unlike points and signals, a crossing missing from the diagram is still registered further
    // down.
    if (d >= 0) {
        TPKWStanSkrPrzej k = TPKW::PrzejStanSkrDomyslny();
        // Under a fault the other flags are left out, so a crossing is not shown as closed on an
        // unreliable report.
        if (AwariaDowolna(s.Aw)) {
            k.p[0] = true;
        } else {
            k.p[1] = s.Otw;
            k.p[2] = s.Zamk;
            k.p[3] = s.Utw;
        }
        PKW.PrzejUstawStanSkr(d, k);
        const int32_t sz = PKW.PrzejNrSzSymb(d, 1);
        if (EB300 && sz >= 0) {
            TPKWStanSymb st = PKW.PrzejStanSymb(d, 1);
            // Any armed command turns the background orange, and -1 takes the colour away again.
            UstawB(Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "tlo")), FSpec(m.FModulPrzej(n)) != 0 ? KPomaranczowy : -1);
            if (Awaria13(s.Aw))
                if (TPKWStanPLinia* c = Czesc(st, PKW.SzSymbZnajdzPLinie(sz, "koniec"))) c->Wypelnienie.Drugi = KCzerwony;
            PKW.PrzejUstawStanSymb(d, 1, st);
        }
        if (EB300 && Awaria13(s.Aw)) {
            TPKWStanObszaru o = PKW.PrzejStanObszaru(d);
            o.Obszar.Drugi = KCzerwony;
            PKW.PrzejUstawStanObszaru(d, o);
        }
        Odswiez = true;
    }
    // Crossings that refer to another one as the main crossing are drawn but not registered, so a
    // group makes one event for each change.
    if (m.FPrzejGlowny(n) != n) return;
    static const TZdarzenieEB Teksty[] = {
        {0, "utrata kontroli", "PD - utrata kontroli"},
        {1, "przejazd otwarty", "PD - stan otwarty"},
        {2, "przejazd zamknięty i utwierdzony w przebiegu", "PD - utwierdzony w przebiegu"},
        {3, "przejazd zamknięty", "PD - stan zamknięty"},
        {4, "przejazd w trakcie zmiany położenia", "PD - stan w trakcie zmiany położenia"},
    };
    // The first true entry gives the code: closed and locked is 2, closed alone 3. The last entry
    // catches a crossing that is neither open nor closed.
    const bool warunki[] = {AwariaDowolna(s.Aw), s.Otw, s.Zamk && s.Utw, s.Zamk, true};
    const int32_t kod =
        static_cast<int32_t>(std::find(std::begin(warunki), std::end(warunki), true) - std::begin(warunki));
    ZdarzenieElementu(Slot(AlarmPrzej, n), kod, kod == 0 ? KategoriaZdarzenAwaryjnych : KategoriaZdarzenZwyklych,
                      FObszar(nazwa), "Przejazd kat. A", nazwa, EB300 ? Teksty[kod].EB300 : Teksty[kod].EB3,
                      kod == 0, 3, n, kod == 0 ? 0 : -1);
}

// ---- Reactions without display ----

void TMNBazEB::MZGPrzebPrzekrCzas(int32_t Start) { GetMZG().PrzerwijNastawianie(Start, false); }

void TMNBazEB::UZZmianaNN(int32_t nz, bool nn) { TablNast().UstawStan(nz, nn); }

void TMNBazEB::UZZmianaPN(int32_t /*nz*/, int32_t /*i*/) {}

// ---- Line blocks ----

void TMNBazEB::UstawToryBlokady(const std::string& Nazwa, bool a, bool b)
{
    // The flags say that a part is free, hence the negations. The common track "_pit" shows
    // occupied as soon as either part is. With a free and b occupied, "_pit" and "_pit2" are
    // occupied and "_pit1" is free.
    const std::pair<const char*, bool> tory[] = {{"_pit", !(a && b)}, {"_pit1", !a}, {"_pit2", !b}};
    for (const auto& [koncowka, zajety] : tory) {
        const int32_t t = PKW.TorZnajdz(Nazwa + koncowka);
        // A diagram may have any of these tracks or none; a missing one is passed over.
        if (t < 0) continue;
        TPKWStanSkrToru s = TPKW::TorStanSkrDomyslny();
        s.b[1] = zajety;
        PKW.TorUstawStanSkrObwodu(t, s, s);
    }
}

void TMNBazEB::UstawSygnBlokady(const std::string& Nazwa, bool Wj, bool Wyj, bool Wolny)
{
    // A flag that is off leaves the signal in the default state, so a signal cleared earlier goes
    // back by itself.
    const std::pair<const char*, bool> sygnaly[] = {{"_pwj", Wj}, {"_pwyj", Wyj}};
    for (const auto& [koncowka, zielony] : sygnaly) {
        const int32_t i = PKW.SygnZnajdz(Nazwa + koncowka);
        if (i < 0) continue;
        TPKWStanSkrSygn s = TPKW::SygnStanSkrDomyslny();
        s.s[2] = zielony;
        PKW.SygnUstawStanSkr(i, s);
    }
    const int32_t t = PKW.TorZnajdz(Nazwa + "_pitsemwj");
    if (t >= 0) {
        TPKWStanSkrToru s = TPKW::TorStanSkrDomyslny();
        // The input says free, the track state wants occupied.
        s.b[1] = !Wolny;
        PKW.TorUstawStanSkrObwodu(t, s, s);
    }
}

void TMNBazEB::FBlokada(int32_t nz, const TMNBazEBWejsciaBL& We, bool Wj, bool Wyj, bool Wolny, int32_t Kod,
                        const std::string& Tekst)
{
    // The common end of the three block handlers: it shows the inputs and signals and registers
    // the direction as the event.
    const std::string nazwa = GetMZG().FNazwaBLin(nz);
    UstawStanBlokady(GetIntfUZ().ObjListaA(10, nz, 0), nz, We);
    UstawSygnBlokady(nazwa, Wj, Wyj, Wolny);
    Odswiez = true;
    // The handlers all put the fault flags in the last two inputs. A fault replaces their code
    // with 20, which lies above the 15 that is the highest they use.
    const bool awaria = We[14] || We[15];
    const std::string tekst = std::string(EB300 ? "" : "BL - ") + (awaria ? "utrata kontroli" : Tekst);
    ZdarzenieElementu(Slot(AlarmBLin, nz), awaria ? 20 : Kod, awaria ? KategoriaZdarzenAwaryjnych : KategoriaZdarzenZwyklych,
                      FObszar(nazwa), "Blokada liniowa", nazwa, tekst, awaria, 4, nz, awaria ? 0 : -1);
}

void TMNBazEB::UZBLCZmianaPulp(int32_t nz, int32_t ns, const TBLCSStanPulp& r)
{
    // A block has a record for each end. Just the end this post works is shown; the other would
    // overwrite it with the opposite direction.
    if (GetIntfUZ().ObjListaB(10, nz, 0) != ns) return;
    const TMZGStanyAw aw = GetMZG().FStanBLin(nz).Aw;
    // The sixteen inputs have one order for all three block types, and false fills the place of an
    // input this type does not supply. The last two carry the faults.
    const TMNBazEBWejsciaBL we = {r[12], r[11], false, false, false, false, r[13], r[14],
                                  r[15], r[16], r[17], r[18], false, false, aw.Aw1, aw.Aw0 || aw.Aw2};
    UstawToryBlokady(GetMZG().FNazwaBLin(nz), r[22], r[23]);
    // Exit without a train is what remains when no flag below is set. The entry with a train must
    // be tested before the plain entry, which it includes.
    int32_t kod = 3;
    const char* tekst = "kierunek ustawiony na wyjazd";
    if (r[1] && r[2]) {
        kod = 0;
        tekst = "kierunek ustawiony na wjazd, pociąg na szlaku";
    } else if (r[1]) {
        kod = 1;
        tekst = "kierunek ustawiony na wjazd";
    } else if (r[0]) {
        kod = 2;
        tekst = "kierunek ustawiony na wyjazd, pociąg na szlaku";
    }
    FBlokada(nz, we, r[19], r[20], r[21], kod, tekst);
}

void TMNBazEB::UZEapZmianaPulp(int32_t nz, int32_t ns, const TEapSStanPulp& r)
{
    if (GetIntfUZ().ObjListaB(10, nz, 0) != ns) return;
    const TMZGStanyAw aw = GetMZG().FStanBLin(nz).Aw;
    const TMNBazEBWejsciaBL we = {r[13], r[12], r[14], false, r[22], r[15], r[16], r[17],
                                  r[18], r[19], r[20], r[21], false, false, aw.Aw1, aw.Aw0 || aw.Aw2};
    // This type gives one flag for the whole line, so all three tracks show the same.
    UstawToryBlokady(GetMZG().FNazwaBLin(nz), r[26], r[26]);
    int32_t kod = 0;
    const char* tekst = "stan neutralny";
    // Entry codes start from 0 and exit codes from 10: a train on the line gives 3 for entry and
    // 13 for exit. The first direction found ends the loop, and with none the code stays 0,
    // neutral.
    for (const auto& [kier, baza] : {std::pair{r[12], 0}, std::pair{r[13], 10}}) {
        if (!kier) continue;
        const bool wjazd = baza == 0;
        // A change in progress is tested before the train and the settled direction, since the
        // direction flag may already be set with it.
        if (r[14]) {
            kod = baza + 1;
            tekst = wjazd ? "w trakcie ustawiania na wjazd" : "w trakcie ustawiania na wyjazd";
        } else if (r[22] || r[15]) {
            kod = baza + 2;
            tekst = "w trakcie zwalniania";
        } else if (r[17]) {
            kod = baza + 3;
            tekst = wjazd ? "kierunek ustawiony na wjazd, pociąg na szlaku" : "kierunek ustawiony na wyjazd, pociąg na szlaku";
        } else {
            kod = baza + 4;
            tekst = wjazd ? "kierunek ustawiony na wjazd" : "kierunek ustawiony na wyjazd";
        }
        break;
    }
    FBlokada(nz, we, r[23], r[24], r[25], kod, tekst);
}

void TMNBazEB::UZEacZmianaPulp(int32_t nz, int32_t ns, const TEacSStanPulp& Rekord)
{
    TIntfUZ& u = GetIntfUZ();
    if (u.ObjListaB(10, nz, 0) != ns) return;
    // The record is turned into positions so that it can be read like those of the other two block
    // types.
    const std::array<bool, 28> r = FlagiEac(Rekord);
    const TMZGStanyAw aw = GetMZG().FStanBLin(nz).Aw;
    const bool f2 = aw.Aw1, f13 = aw.Aw0 || aw.Aw2;
    // Most of the middle places stay false for this type; the stop and the emergency change take
    // the two before the faults.
    const TMNBazEBWejsciaBL we = {r[19], r[18], r[20], r[21], false, r[23], false, false,
                                  false, false, false, false, r[22], r[24], f2, f13};
    // The line's sections, then its direction track "_ktor".
    if (nz >= 0 && static_cast<std::size_t>(nz) < ToryBLin.size()) {
        const TOUArrayOfInteger& tory = ToryBLin[static_cast<std::size_t>(nz)];
        const TColor szary = EB300 ? KSzary : KJasnoszary;
        // Faults come first and hide the section's real state. Flag 2 gives steady white; the
        // others blink between white and red on the EB300. Otherwise -1 as the second colour
        // blinks and -2 does not.
        auto kolor = [&](bool Szary, bool Miga) -> TPKWParaKolorow {
            if (f2) return {KBialy, -2};
            if (f13) return {KBialy, EB300 ? KCzerwony : -1};
            return {Szary ? szary : KCzerwony, Miga ? -1 : -2};
        };
        for (std::size_t k = 0; k < tory.size(); ++k) {
            const int32_t t = tory[k];
            // A missing track is skipped without shifting the rest, because k is also the section
            // number asked for below.
            if (t < 0) continue;
            TPKWStanToru ts = PKW.TorStan(t);
            // The last entry is the direction track: it takes its colour from flag 12 instead of a
            // section's state.
            if (k + 1 == tory.size()) {
                ts.Kolor1 = kolor(r[12], false);
            } else {
                // The section's two flags: free, and free without a
                // direction. A free section is grey (blinking while no
                // direction is set), an occupied one red, as the relay desks
                // read the same flags.
                bool s1 = false, s2 = false;
                u.BLStanOdstepu(nz, static_cast<int32_t>(k), s1, s2);
                ts.Kolor1 = kolor(s1, s1 && s2);
            }
            PKW.TorUstawStan(t, ts);
        }
    }
    int32_t kod = 0;
    const char* tekst = "stan neutralny";
    // The same scheme as for Eap, but with its own codes: a plain exit is 15, because 14 is taken
    // by the stopped one.
    for (const auto& [kier, baza] : {std::pair{r[18], 0}, std::pair{r[19], 10}}) {
        if (!kier) continue;
        const bool wjazd = baza == 0;
        if (r[20]) {
            kod = baza + 1;
            tekst = wjazd ? "w trakcie ustawiania na wjazd" : "w trakcie ustawiania na wyjazd";
        } else if (r[23]) {
            kod = baza + 2;
            tekst = "w trakcie zwalniania";
        } else if (r[24]) {
            kod = baza + 3;
            tekst = "w trakcie awaryjnej zmiany kierunku";
        } else if (!wjazd && r[22]) {
            // The stop is reported for the exit direction alone. With the entry set, flag 22 does
            // not change the code, which stays 4.
            kod = 14;
            tekst = "kierunek ustawiony na wyjazd, zastopowany";
        } else {
            kod = wjazd ? 4 : 15;
            tekst = wjazd ? "kierunek ustawiony na wjazd" : "kierunek ustawiony na wyjazd";
        }
        break;
    }
    FBlokada(nz, we, r[25], r[26], r[27], kod, tekst);
}

// The state passed in is not used: a changed fault makes the matching desk handler run again on
// the present record, and that handler reads the faults itself. Display and events therefore
// follow one path.
void TMNBazEB::MZGZmianaBLin(int32_t n, const TMZGStanBLin& /*Stan*/)
{
    // The record of the post's own end: a post working end 2 shows its
    // block's faults too.
    TIntfUZ& u = GetIntfUZ();
    const int32_t ns = u.ObjListaB(10, n, 0);
    // A block with no end worked from this post has nothing to show.
    if (ns < 0) return;
    // The record's layout depends on the block type, so each group of types must go to the handler
    // that reads it by the right positions.
    switch (u.BLTyp(n)) {
    case 0:
    case 2:
    case 3: UZBLCZmianaPulp(n, ns, u.BLStanPulpBLC(n, ns)); break;
    case 4:
    case 6:
    case 7: UZEapZmianaPulp(n, ns, u.BLStanPulpEap(n, ns)); break;
    case 8:
    case 9: UZEacZmianaPulp(n, ns, u.BLStanPulpEac(n, ns)); break;
    default: break;
    }
}

// Puts the diagram into the no-control state, so that nothing looks free or in position before its
// first report. It draws alone and registers no events.
void TMNBazEB::UstawStanyPoczatkowePKW()
{
    for (int32_t i = 0; i < PKW.TorLiczba(); ++i) {
        // Tracks without a circuit, and those of type 7, keep their look.
        if (PKW.TorDane(i).Typ == 7 || PKW.TorObwod(i).empty()) continue;
        TPKWStanSkrToru s = TPKW::TorStanSkrDomyslny();
        s.b[0] = true;
        PKW.TorUstawStanSkr(i, s);
    }
    TPKWStanSkrZW zw = TPKW::ZwrStanSkrDomyslny();
    // Both the points' own state and the track part within them start without control.
    zw.z[3] = true;
    zw.t.b[0] = true;
    // Points marked "niesc" are passed over and keep their present state.
    for (int32_t i = 0; i < PKW.ZwrLiczba(); ++i)
        if (PKW.ZwrAtrybut(i, "niesc") != "1") PKW.ZwrUstawStanSkr(i, zw);
    // Derailers share the points' state type, so the same value serves them, with no exception by
    // attribute.
    for (int32_t i = 0; i < PKW.WkLiczba(); ++i) PKW.WkUstawStanSkr(i, zw);
    TPKWStanSkrSygn sy = TPKW::SygnStanSkrDomyslny();
    sy.s[0] = true;
    for (int32_t i = 0; i < PKW.SygnLiczba(); ++i) PKW.SygnUstawStanSkr(i, sy);
    // Blocks, and the crossings after them, start from their default state with just the first
    // flag set, which the handlers above use for a fault.
    TPKWStanSkrBlok bl = TPKW::BlokStanSkrDomyslny();
    bl.k[0] = true;
    for (int32_t i = 0; i < PKW.BlokLiczba(); ++i) PKW.BlokUstawStanSkr(i, bl);
    TPKWStanSkrPrzej pr = TPKW::PrzejStanSkrDomyslny();
    pr.p[0] = true;
    for (int32_t i = 0; i < PKW.PrzejLiczba(); ++i) PKW.PrzejUstawStanSkr(i, pr);
}
