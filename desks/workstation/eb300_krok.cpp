// The EB300 workstation's step (clock, day, console and delayed commands,
// blink and "kontr", list panels, silence, menu time-out, drawing, online
// count-downs, F12, the acknowledgement of a route command) and its saved
// state.

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/log.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/baza_eb_zapis.h"
#include "desks/workstation/eb300.h"

namespace {

// Colour values keep blue in the high byte and red in the low one, so 0x740000 is blue 116 and
// 0x000080 is red 128.
constexpr TColor KolorPotwierdzeniaEB300 = 0x00C000;  // (0, 192, 0)
constexpr TColor KolorNowychZdEB300 = 0x740000;       // (0, 0, 116)
constexpr TColor KolorNowychAlEB300 = 0x000080;       // (128, 0, 0)
constexpr TColor KolorSzaryEB300 = 0x808080;
// As a clock time this is about 23:58:34. The default end of a list, 1439/1440 = 0.99931 (23:59),
// lies above it and so counts as the end of the day.
constexpr double PolnocEB300 = 0.999;  // a "to" time later than this follows midnight

// The time of day from a day number with a fraction: 45000.75 gives 0.75. Because floor rounds
// down, a negative time also lands in 0 to 1.
double CzescDniaEB300(double t) { return t - std::floor(t); }

// The second word of a command text.
std::string DrugieSlowoEB300(const std::string& Tekst)
{
    const TOUArrayOfString s = SplitStr(Tekst, " ", true);
    return s.size() >= 2 ? s[1] : std::string();
}

// True for the exact name "kontr" or for a name ending in "_kontr" with at least one character
// before it; "_kontr" alone does not match.
bool KontrEB300(const std::string& Nazwa)
{
    static const std::string kon = "_kontr";
    return Nazwa == "kontr" ||
           (Nazwa.size() > kon.size() && Nazwa.compare(Nazwa.size() - kon.size(), kon.size(), kon) == 0);
}

}  // namespace

// The order of the parts matters: the blink timer runs first, because drawing and the
// acknowledgement test TMigania == 0, and the list changes are handled before drawing. The menu
// time-out counts in dtr, the other timers here in dt.
void TMNEB300::Krok(int32_t dt, int32_t dtr, double CzasSym)
{
    TMNBazEB::Krok(dt, dtr, CzasSym);

    const std::string t = TimeToHMS(Czas);
    // The clock symbol is touched only when its text changes, so steps within the same second ask
    // for no redraw on its account.
    if (t != CzasTekst) {
        CzasTekst = t;
        const int32_t z = PKW.OpisZnajdz("zegar");
        if (z >= 0) {
            TPKWStanOpis s = PKW.OpisStan(z);
            s.Tekst = t;
            PKW.OpisUstawStan(z, s);
            Odswiez = true;
        }
    }

    // Dzien is -1 when no date is set. Whole days in Czas move the date on: Dzien 45000 with Czas
    // 1.25 gives day 45001.
    if (Dzien != -1) {
        const int32_t d = Dzien + static_cast<int32_t>(std::trunc(Czas));
        if (d != DzienBiezacy) {
            DzienBiezacy = d;
            FPokazDateDnia(d);
        }
    }

    std::string polecenie;
    // The whole queue is emptied in one step. Commands reach FWykonaj in upper case, so the case
    // typed at the console does not matter.
    while (ConsolePopCommand("MNEB300", polecenie)) {
        polecenie = LowerCasePL(polecenie);
        if (polecenie == "?")
            Log("MNEB300", "\"MNEB300 <polecenie>\" - polecenie nastawcze");
        else
            FWykonaj(UpperCasePL(polecenie));
    }

    bool kontr = false;
    TMigania += dt;
    // TMigania is zero on the step where the blink flips, and the code below uses that as its slow
    // tick. The excess is dropped: with dt = 40 the thirteenth step reaches 520 and resets to 0.
    if (TMigania > 500) {
        Miganie = !Miganie;
        TMigania = 0;
        kontr = AnimujKontr();
    }

    PanelZd.Strony = StronyZd;
    PanelAl.Strony = StronyAl;

    // The flash colour is set only for a list that is not counting down and has no colour yet.
    // This must come before the refresh below, which clears the change flag.
    if (ZmianaZd && PanelZd.Odliczanie == 0 && PanelZd.KolorOnline == 0) PanelZd.KolorOnline = KolorNowychZdEB300;
    // The flash tells of new alarms; a load or an alarm gone inactive only
    // refreshes the list below.
    if (ZmianaAl && PanelAl.Odliczanie == 0 && PanelAl.KolorOnline == 0) PanelAl.KolorOnline = KolorNowychAlEB300;
    if (ZmianaZd) {
        OdswiezZdarzenia();
        ZmianaZd = false;
    }
    if (ZmianaAl || ZmianaStanuAl) {
        OdswiezAlarmy();
        ZmianaAl = false;
        ZmianaStanuAl = false;
    }

    if (AlarmAktywny && PanelAl.Wycisz) PanelAl.Wycisz = false;

    if (CzasMenu > 0) {
        // Clamping makes a step longer than the time left end at exactly 0, so the reset runs
        // once; from then on 0 means that no time-out is running.
        CzasMenu = std::max(0, CzasMenu - dtr);
        if (CzasMenu == 0) ResetujInterakcje();
    }

    // Ordinary redraw requests wait for the blink tick, which limits how often the windows are
    // drawn; OdswiezTeraz draws in the same step. Both flags are cleared before drawing, so a
    // request raised meanwhile stays for a later step.
    if (((Odswiez || PKW.JestMiganie() || kontr) && TMigania == 0) || OdswiezTeraz) {
        Odswiez = false;
        OdswiezTeraz = false;
        if (!RamkiUstalone) {
            UstalRamkiZaznaczen();
            RamkiUstalone = true;
        }
        // Windows and layouts are paired by index, so the shorter list sets the limit. A layout
        // whose picture number is negative or past the end of Obrazy is skipped.
        const std::size_t n = std::min(Okna.size(), Uklady.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int32_t o = Uklady[i].Obraz;
            if (o >= 0 && static_cast<std::size_t>(o) < Obrazy.size() && FWidok)
                FWidok->Rysuj(static_cast<int32_t>(i));
        }
        if (TPelny == 0) PKW.TxPowtWyslij();
    }

    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
        if (p->Odliczanie <= 0) continue;
        // Milliseconds are rounded up to seconds: 4001 shows 5, 4000 shows 4, and the last one
        // shows 1 rather than 0.
        p->PodpisOdliczania = "Online in: " + std::to_string((p->Odliczanie + 999) / 1000);
        // The count stops at 1, not 0, because 0 means that no count-down is running and the loop
        // would skip it. Reaching 1 triggers the switch below, which then sets 0.
        p->Odliczanie = std::max(1, p->Odliczanie - dt);
        if (p->Odliczanie == 1) {
            // A running count-down means off line (also after a state was
            // read, which keeps no off-line flag): back on line.
            bool& poza = p == &PanelZd ? TrzymajZd : TrzymajAl;
            poza = true;
            PrzelaczOnline(p == &PanelZd ? 1 : 3);
            // A list without entries cannot toggle: it simply ends off line.
            poza = false;
            p->Odliczanie = 0;
            p->OdliczanieWidoczne = false;
            p->PodpisOnline = "Online";
        }
    }

    // This runs on each step while the key is held, so each part first checks whether its work is
    // done. Without the PoleWidoczne check, holding F12 would keep clearing the text being typed.
    if (IsKeyDown(VK_F12) && !Pauza) {
        if (!MenuWidoczne) {
            // History gives way only when it occupies the same window as the menu.
            if (HistoriaWidoczna && OknoHistorii == OknoMenu) HistoriaWidoczna = false;
            MenuWidoczne = true;
        }
        if (!PoleWidoczne) {
            ResetujInterakcje();
            PoleTekst.clear();
            PoleKolor = 0xCDEBFF;
            PoleWidoczne = true;
        }
        if (FWidok && !FWidok->FokusPola()) FWidok->UstawFokusPola();
    }

    bool zostaly = false;
    for (std::size_t i = 0; i < Opoznione.size(); ++i) {
        // A finished entry stays in the list with time 0 and is skipped here until all are
        // finished; then the list is cleared at once. With entries of 300 and 1000 and dt = 500,
        // the first runs now and the second, left with 500, runs in the next step.
        if (Opoznione[i].Czas <= 0) continue;
        Opoznione[i].Czas = std::max(0, Opoznione[i].Czas - dt);
        if (Opoznione[i].Czas == 0)
            FWykonaj(Opoznione[i].Polecenie);
        else
            zostaly = true;
    }
    if (!zostaly) Opoznione.clear();

    if (TMigania == 0 && !Oczekujace.empty() && OknoMenu >= 0 && static_cast<std::size_t>(OknoMenu) < Okna.size()) {
        TMNEB300FormElem& w = Okna[static_cast<std::size_t>(OknoMenu)];
        // The title must still be the one for the awaited command. If the window shows something
        // else, the command goes on waiting and is tested again at a later tick.
        if (w.TytulWidoczny && w.Tytul == Oczekujace + " - Odebrane") {
            // The whole second word names the route's start signal.
            const std::string start = DrugieSlowoEB300(Oczekujace);
            // Searching backwards from position 0 is a test for a prefix. A command with neither
            // prefix matches no signal below.
            const bool poc = Oczekujace.rfind("POC ", 0) == 0;
            const bool man = Oczekujace.rfind("MAN ", 0) == 0;
            const TMZG& m = GetMZG();
            for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) {
                const TMZGStanSygn s = m.FStanSygn(i);
                // The kind of route must agree with the command: a signal with only Man set does
                // not confirm a POC command. The signal's name is raised to upper case, so the
                // command must already be in upper case.
                if (!((s.Poc && poc) || (s.Man && man)) || UpperCasePL(m.FNazwaSygn(i)) != start) continue;
                w.KolorTytulu = KolorPotwierdzeniaEB300;
                w.Tytul = Oczekujace + " - Odebrane - przyjęte";
                // The text is cleared after the new title has been built from it. Being empty, it
                // also keeps later steps from searching again.
                Oczekujace.clear();
                break;
            }
        }
    }
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::FPokazDateDnia(int32_t d)
{
    // The first known day switches both lists to date and time, keeping their times of day: with d
    // = 45000 an end of 0.5 becomes 45000.5. PanelZd's flag decides for both lists.
    if (!PanelZd.DataICzas) {
        for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
            p->DataICzas = true;
            p->Od = d + CzescDniaEB300(p->Od);
            p->Do = d + CzescDniaEB300(p->Do);
        }
    }
    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
        // An end at the close of the previous day follows the clock past midnight: for d = 45001,
        // 45000.9993 becomes 45001.9993, while 45000.5 stays. The start is not moved, so the range
        // grows by a day.
        if (std::floor(p->Do) == d - 1 && CzescDniaEB300(p->Do) > PolnocEB300) p->Do = d + CzescDniaEB300(p->Do);
    }
}

// The common path for console and delayed commands: the command is interpreted and the outcome is
// handed on to be confirmed.
void TMNEB300::FWykonaj(const std::string& Polecenie)
{
    int32_t wynik = 0;
    std::string kategoria, obiekt, grupa;
    FInterpretuj(Polecenie, wynik, kategoria, obiekt, grupa, false);
    Potwierdzenie(Polecenie, wynik, kategoria, obiekt, grupa);
}

bool TMNEB300::AnimujKontr()
{
    Kontr = (Kontr + 1) % 16;
    const int32_t c = Kontr;
    bool zmiana = false;
    for (int32_t i = 0; i < PKW.SymbolLiczba(); ++i) {
        if (!KontrEB300(PKW.SymbolNazwa(i))) continue;
        TPKWStanSymb s = PKW.SymbolStanSymb(i);
        if (s.PLinie.size() < 18 || s.Kola.size() < 4) continue;
        for (int32_t j = 0; j < 8; ++j)
            s.PLinie[static_cast<std::size_t>(6 + j)].Wypelnienie.Kolor = c / 2 == j ? 0 : -1;
        s.Kola[3].Wypelnienie.Kolor = c % 2 == 0 ? KolorSzaryEB300 : 0;
        s.PLinie[16].Wypelnienie.Kolor = (c / 2) % 2 == 0 ? KolorSzaryEB300 : -1;
        s.PLinie[17].Wypelnienie.Kolor = (c / 2) % 2 == 1 ? KolorSzaryEB300 : -1;
        PKW.SymbolUstawStanSymb(i, s);
        zmiana = true;
    }
    // True when at least one symbol was changed, which makes the step draw on this tick.
    return zmiana;
}

void TMNEB300::KasujZdarzenia()
{
    Zdarzenia.clear();
    Alarmy.clear();
    // The list positions go back to -1 before the refresh, as the entries they referred to are
    // gone.
    PozZd = -1;
    PozAl = -1;
    OdswiezListe(false);
    OdswiezListe(true);
    // The counters with the lists: the step sets them only on new entries.
    PokazLiczniki(false);
    PokazLiczniki(true);
    UstalAlarmAktywny();
}

// ---- Saved state ----

void TMNEB300::ZapisStanu(TStream& Strumien)
{
    // The fields have no names in the stream, so FOdczytStanu must read them in this same order
    // and with the same types. The path comes first so that a state of another post is refused
    // before anything else is read.
    StreamWriteStr(Strumien, SciezkaPost);
    TMNBazG::ZapisStanu(Strumien);
    PKW.ZapisStanu(Strumien);
    PIP.ZapisStanu(Strumien);
    StreamWriteInt(Strumien, Dzien);
    StreamWriteDouble(Strumien, Czas);
    StreamWriteStr(Strumien, CzasTekst);
    StreamWriteInt(Strumien, static_cast<int32_t>(Opoznione.size()));
    for (const TMNEB300Opoznione& o : Opoznione) {
        StreamWriteStr(Strumien, o.Polecenie);
        StreamWriteInt(Strumien, o.Czas);
    }
    StreamWriteInt(Strumien, Kontr);
    // No count is written for these groups. The reader fills the groups it already has, so their
    // number must be the same when saving and loading.
    for (const std::vector<TMNBazEBStopGrupy>* g : {&GrupaStopSygn, &GrupaStopZW})
        for (const TMNBazEBStopGrupy& s : *g) {
            StreamWriteBool(Strumien, s.ZGrupy);
            StreamWriteBool(Strumien, s.StopPrzed);
        }
    StreamWriteInt(Strumien, static_cast<int32_t>(Tabliczki.size()));
    for (const TMNEB300PmTabl& t : Tabliczki) {
        StreamWriteInt(Strumien, t.Okno);
        StreamWriteInt(Strumien, t.Klasa);
        StreamWriteInt(Strumien, t.Element);
        StreamWriteStr(Strumien, t.Tekst);
        StreamWriteInt(Strumien, t.X);
        StreamWriteInt(Strumien, t.Y);
        StreamWriteBool(Strumien, t.Zwinieta);
        StreamWriteBool(Strumien, t.Ciemna);
    }
    for (int32_t k = 0; k < KolumnyHistorii; ++k)
        for (int32_t w = 0; w < WierszeHistorii; ++w) StreamWriteStr(Strumien, Historia.Komorka(k, w));
    ZapiszListeZdEB(Strumien, Zdarzenia);
    ZapiszListeZdEB(Strumien, Alarmy);
    StreamWriteBool(Strumien, Wyciszony);
    for (const TOUArrayOfInteger* a : {&AlarmZW, &AlarmIt, &AlarmSygn, &AlarmBLin, &AlarmPrzej})
        StreamWriteIntArray(*a, Strumien, false);
    ZapiszFiltryEB(Strumien, FiltrZd.Dostepne);
    ZapiszFiltryEB(Strumien, FiltrZd.Wybrane);
    ZapiszFiltryEB(Strumien, FiltrAl.Dostepne);
    ZapiszFiltryEB(Strumien, FiltrAl.Wybrane);
    for (const TMNBazEBStrony* s : {&StronyZd, &StronyAl})
        for (bool b : *s) StreamWriteBool(Strumien, b);
    // The closing mark: the reader reports success only if it finds false here.
    StreamWriteBool(Strumien, false);
}

// A record refused or broken part way leaves the workstation as it was.
bool TMNEB300::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TMNEB300::FOdczytStanu(TStream& Strumien)
{
    std::string sciezka;
    // The path is read in a try of its own, and the comparison stands outside both try blocks, so
    // a mismatch keeps its own message instead of becoming a general read error.
    try {
        StreamReadStrNew(Strumien, sciezka);
    } catch (const EStreamError&) {
        throw EORVAError("TMNEB300.OdczytStanu: błąd odczytu stanu");
    }
    if (sciezka != SciezkaPost) throw EORVAError("TMNEB300.OdczytStanu: niezgodny plik posterunku");
    bool wynik = false;
    try {
        // The parts are read in the order they were written, and the first refusal ends the load
        // with false, unlike a broken stream, which throws.
        if (!TMNBazG::OdczytStanu(Strumien) || !PKW.OdczytStanu(Strumien) || !PIP.OdczytStanu(Strumien))
            return false;
        StreamReadInt(Strumien, Dzien);
        StreamReadDouble(Strumien, Czas);
        StreamReadStrNew(Strumien, CzasTekst);
        const int32_t n = StreamReadIntValue(Strumien);
        // An entry is a text and an integer: 8 bytes at least.
        if (n < 0 || static_cast<int64_t>(n) * 8 > Strumien.Remaining()) throw EReadError();
        std::vector<TMNEB300Opoznione> opoznione(static_cast<std::size_t>(n));
        for (TMNEB300Opoznione& o : opoznione) {
            StreamReadStrNew(Strumien, o.Polecenie);
            StreamReadInt(Strumien, o.Czas);
        }
        Opoznione = std::move(opoznione);
        StreamReadInt(Strumien, Kontr);
        for (std::vector<TMNBazEBStopGrupy>* g : {&GrupaStopSygn, &GrupaStopZW})
            for (TMNBazEBStopGrupy& s : *g) {
                StreamReadBool(Strumien, s.ZGrupy);
                StreamReadBool(Strumien, s.StopPrzed);
            }
        Tabliczki.clear();
        TablAktywne.clear();
        const int32_t nt = StreamReadIntValue(Strumien);
        // A plate: five integers, a text length and two bytes.
        if (nt < 0 || static_cast<int64_t>(nt) * 26 > Strumien.Remaining()) throw EReadError();
        for (int32_t i = 0; i < nt; ++i) {
            TMNEB300PmTabl t;
            StreamReadInt(Strumien, t.Okno);
            StreamReadInt(Strumien, t.Klasa);
            StreamReadInt(Strumien, t.Element);
            StreamReadStrNew(Strumien, t.Tekst);
            StreamReadInt(Strumien, t.X);
            StreamReadInt(Strumien, t.Y);
            StreamReadBool(Strumien, t.Zwinieta);
            StreamReadBool(Strumien, t.Ciemna);
            Tabliczki.push_back(std::move(t));
            // The active flags are not part of the saved state; they keep one entry per plate, all
            // false after a load.
            TablAktywne.assign(Tabliczki.size(), false);
        }
        for (int32_t k = 0; k < KolumnyHistorii; ++k)
            for (int32_t w = 0; w < WierszeHistorii; ++w) {
                std::string c;
                StreamReadStrNew(Strumien, c);
                Historia.UstawKomorke(k, w, c);
            }
        CzytajListeZdEB(Strumien, Zdarzenia);
        CzytajListeZdEB(Strumien, Alarmy);
        StreamReadBool(Strumien, Wyciszony);
        for (TOUArrayOfInteger* a : {&AlarmZW, &AlarmIt, &AlarmSygn, &AlarmBLin, &AlarmPrzej})
            StreamReadIntArray(*a, Strumien, false);
        CzytajFiltryEB(Strumien, FiltrZd.Dostepne);
        CzytajFiltryEB(Strumien, FiltrZd.Wybrane);
        CzytajFiltryEB(Strumien, FiltrAl.Dostepne);
        CzytajFiltryEB(Strumien, FiltrAl.Wybrane);
        for (TMNBazEBStrony* s : {&StronyZd, &StronyAl})
            for (bool& b : *s) StreamReadBool(Strumien, b);
        // Starts as true, so that only a false actually read from the stream counts as success.
        bool koniec = true;
        StreamReadBool(Strumien, koniec);
        wynik = !koniec;
    } catch (const std::exception&) {
        throw EORVAError("TMNEB300.OdczytStanu: błąd odczytu stanu");
    }

    // From here on, what the stream does not hold is rebuilt from what was loaded: interaction,
    // list positions, time ranges, filters, counters and the active alarm.
    ResetujInterakcje();
    OdswiezTeraz = true;
    PozZd = -1;
    PozAl = -1;
    ZmianaStanuAl = true;
    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
        // A list that was off line comes back at the next step.
        if (p->Odliczanie > 0) p->Odliczanie = 2;
        const double d = p->DataICzas ? DzienBiezacy : 0.0;
        // Both lists return to a whole day, 0:00 to 23:59, on the current day if dates are shown
        // and on day 0 otherwise. That end lies above PolnocEB300, so it moves on at midnight.
        p->Od = d;
        p->Do = d + 1439.0 / 1440.0;
    }
    Filtruj(false);
    Filtruj(true);
    OdswiezListe(false);
    OdswiezListe(true);
    // The counters of the loaded lists, not of those before the load.
    PokazLiczniki(false);
    PokazLiczniki(true);
    UstalAlarmAktywny();
    if (FWidok) FWidok->Odswiez();
    return wynik;
}
