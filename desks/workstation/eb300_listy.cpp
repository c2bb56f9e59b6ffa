// The EB300 workstation's event and alarm lists: refilling and counters,
// on line and off line with the 30-second count-down, paging, the alarm
// selection and menu (acknowledge, delete), acknowledging all, silence,
// the column value filters and the period.

#include <algorithm>
#include <cmath>

#include "core/utils.h"
#include "desks/workstation/eb300.h"

namespace {

// Milliseconds; both places that load it also set the label to "Online in: 30", so the number and
// that text have to change together.
constexpr int32_t OdliczanieEB300 = 30000;
// Stands in the filter box for an empty value. ZamknijFiltr turns the same text back into an empty
// string, so an entry whose real value were this text would be taken for empty.
const char* const BrakWartosciEB300 = "- brak -";

// The filter record's field of a list column (0 Kategoria ... 4 Obiekt);
// -1 for a column without a value filter.
int32_t PoleKolumnyEB300(bool Alarmy, int32_t Kolumna)
{
    // The alarm list has two more columns in front, so its numbers are shifted to those of the
    // event list: alarm column 3 becomes 1 and gives field 1, alarm column 7 becomes 5 and gives
    // field 0.
    const int32_t k = Alarmy ? Kolumna - 2 : Kolumna;
    switch (k) {
    case 1: return 1;  // Obszar
    case 2: return 2;  // Stacja
    case 3: return 3;  // Typ obiektu
    case 4: return 4;  // Obiekt
    case 5: return 0;  // Kategoria
    default: return -1;
    }
}

// Division rounded up, for counting pages: 41 entries on pages of 20 give 60 / 20 = 3, and 40 give
// 59 / 20 = 2. A page size of zero or less yields 0 instead of a division by zero.
int32_t PoCeluEB300(int32_t a, int32_t b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void TMNEB300::OdswiezZdarzenia()
{
    OdswiezListe(false);
    PokazLiczniki(false);
}

void TMNEB300::OdswiezAlarmy()
{
    OdswiezListe(true);
    PokazLiczniki(true);
    // Looks through the whole alarm list, not just the rows that pass the filter, so an
    // unacknowledged alarm hidden by a filter still sets the flag.
    AlarmyNiepotwierdzone =
        std::any_of(Alarmy.begin(), Alarmy.end(), [](const TMNBazEBZdarzenie& a) { return !a.Potwierdzony; });
}

// Counts the entries passing the filter and works out the page from those that lie after the held
// position. With 45 entries, 20 rows and 20 entries after the position, it shows page 2 of 3.
void TMNEB300::PokazLiczniki(bool Al)
{
    const TMNBazEBListaZd& lista = Al ? Alarmy : Zdarzenia;
    const int32_t p = Al ? PozAl : PozZd;
    // One row is taken off for the heading, row 0.
    const int32_t R = (Al ? ListaAlarmow : ListaZdarzen).LiczbaWierszy() - 1;
    int32_t n = 0, m = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!FFiltr(lista[i], Al)) continue;
        ++n;
        // A position of -1 means the list follows its newest entries, so nothing counts as lying
        // after it and the page is 1.
        if (p != -1 && static_cast<int32_t>(i) > p) ++m;
    }
    const int32_t strony = PoCeluEB300(n, R);
    // The cap keeps the page within the total: an empty list reads "0 / 0", not "1 / 0".
    const int32_t strona = std::min(strony, PoCeluEB300(m, R) + 1);
    TMNEB300PanelListy& P = Al ? PanelAl : PanelZd;
    P.Liczba = std::string(Al ? "Liczba alarmów: " : "Liczba zdarzeń: ") + std::to_string(n);
    P.Strona = "Strona: " + std::to_string(strona) + " / " + std::to_string(strony);
}

// Tryb holds two choices: 0 and 1 concern the events, 2 and 3 the alarms. An even value restarts
// the count-down, and only when the list is off line; an odd one switches between on line and off
// line.
void TMNEB300::PrzelaczOnline(int32_t Tryb)
{
    if (Tryb < 0 || Tryb > 3) return;
    const bool al = Tryb >= 2;
    TMNEB300PanelListy& P = al ? PanelAl : PanelZd;
    bool& poza = al ? TrzymajAl : TrzymajZd;
    if (Tryb % 2 == 0) {
        if (poza) {
            P.Odliczanie = OdliczanieEB300;
            P.PodpisOdliczania = "Online in: 30";
        }
        return;
    }
    const TMNBazEBListaZd& lista = al ? Alarmy : Zdarzenia;
    // With no entries the last index would be -1, which is the mark of a list on line, so an empty
    // list does not change its mode.
    if (lista.empty()) return;
    int32_t& poz = al ? PozAl : PozZd;
    if (poza) {
        P.Odliczanie = 0;
        // Drops the held position, so the refill below shows the newest entries again.
        poz = -1;
        P.KolorOnline = 0;
        poza = false;
    } else {
        P.Odliczanie = OdliczanieEB300;
        P.PodpisOdliczania = "Online in: 30";
        // The view stays where it is while entries arrive.
        if (poz == -1) poz = static_cast<int32_t>(lista.size()) - 1;
        poza = true;
    }
    P.OdliczanieWidoczne = poza;
    P.PodpisOnline = poza ? "Offline" : "Online";
    for (std::size_t i = 0; i < Okna.size(); ++i)
        if (al ? Okna[i].Alarmy : Okna[i].Zdarzenia) UlozOkno(static_cast<int32_t>(i));
    if (al)
        OdswiezAlarmy();
    else
        OdswiezZdarzenia();
    // The view may be absent; the model keeps its state without it.
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::StronaListy(bool Al, int32_t Tag)
{
    // Tag picks one of four paging buttons, and a button whose flag is off does nothing.
    if (Tag < 0 || Tag > 3 || !(Al ? StronyAl : StronyZd)[static_cast<std::size_t>(Tag)]) return;
    // The selection is kept as row numbers, and after paging the same rows may hold other alarms,
    // so it is hidden first.
    if (Al) WyborUkryty = true;
    Przewin(Tag, Al);
    PokazLiczniki(Al);
    // Read before the switch below, which changes it. Paging the alarms towards older entries
    // while on line gives 2 + 1 = 3, which takes them off line; when already off line it gives 2,
    // which restarts the count-down.
    const bool poza = Al ? TrzymajAl : TrzymajZd;
    // Paging towards older entries takes the list off line; any paging
    // while off line restarts the count-down.
    if (Tag >= 2 || poza) PrzelaczOnline((Al ? 2 : 0) + (poza ? 0 : 1));
    if (FWidok) FWidok->Odswiez();
}

// Takes the first and last selected grid rows. Repeated clicks on one alarm row toggle its
// highlight: shown, hidden, then shown again.
void TMNEB300::AlarmyWybor(int32_t Gora, int32_t Dol)
{
    if (Gora <= 0) return;
    // WierszeAl maps a grid row to an index in Alarmy; a negative entry is a row without an alarm.
    auto alarm = [this](int32_t w) {
        return w >= 0 && static_cast<std::size_t>(w) < WierszeAl.size() && WierszeAl[static_cast<std::size_t>(w)] >= 0;
    };
    if (WyborUkryty && Gora >= 0 && Dol >= 0) {
        // A hidden selection comes back only when one of its ends lies on an alarm, so clicking
        // blank rows leaves it hidden.
        if (alarm(Gora) || alarm(Dol)) WyborUkryty = false;
    } else if (Gora == Dol && Gora == PoprzGora && Dol == PoprzDol) {
        // A second click on the selected row hides the highlight.
        WyborUkryty = true;
    }
    WyborGora = Gora;
    WyborDol = Dol;
    // Remembered so that the next call can tell a second click on the same row from a new
    // selection.
    PoprzGora = Gora;
    PoprzDol = Dol;
    if (FWidok) FWidok->Odswiez();
}

// Returns false for the heading, and otherwise opens the menu and returns true, even over a blank
// row.
bool TMNEB300::AlarmyPrawyKlik(int32_t Wiersz)
{
    if (Wiersz <= 0) return false;
    auto alarm = [this](int32_t w) {
        return w >= 0 && static_cast<std::size_t>(w) < WierszeAl.size() && WierszeAl[static_cast<std::size_t>(w)] >= 0;
    };
    bool trzyma = false;
    // A visible selection that holds at least one alarm is kept, wherever the click falls, so the
    // menu can act on several rows. Otherwise the clicked row becomes the selection if it has an
    // alarm.
    if (!WyborUkryty)
        for (int32_t w = WyborGora; w <= WyborDol && w >= 0; ++w) trzyma = trzyma || alarm(w);
    if (!trzyma && alarm(Wiersz)) {
        WyborGora = WyborDol = PoprzGora = PoprzDol = Wiersz;
        WyborUkryty = false;
    }
    MenuAlarmow = true;
    if (FWidok) FWidok->Odswiez();
    return true;
}

// Common ending of acknowledging and deleting. The flags of the alarms have changed, so the filter
// runs again before the refill, and the selection is hidden because its rows may now stand for
// other alarms.
void TMNEB300::FPoAlarmach()
{
    Filtruj(true);
    WyborUkryty = true;
    OdswiezAlarmy();
    UstalAlarmAktywny();
    if (FWidok) FWidok->Odswiez();
}

// Tag 0 acknowledges and Tag 1 deletes the selected alarms. Each alarm really changed adds one
// event; those already in the wanted state are passed over.
void TMNEB300::AlarmMenuKlik(int32_t Tag)
{
    if (WyborUkryty || WyborGora < 0) return;
    for (int32_t w = WyborGora; w <= WyborDol; ++w) {
        if (static_cast<std::size_t>(w) >= WierszeAl.size()) break;
        const int32_t a = WierszeAl[static_cast<std::size_t>(w)];
        // Blank rows inside the selection are skipped, while rows beyond the map end the loop.
        if (a < 0 || static_cast<std::size_t>(a) >= Alarmy.size()) continue;
        TMNBazEBZdarzenie& z = Alarmy[static_cast<std::size_t>(a)];
        const std::string tekst = z.Zdarzenie;
        if (Tag == 0 && !z.Potwierdzony) {
            z.Potwierdzony = true;
            DodajZdarzenie(z.Kategoria, z.Obszar, z.Stacja, z.TypObiektu, z.Obiekt, "ALARM POTWIERDZONY - " + tekst, "",
                           "", "PC AB");
        } else if (Tag == 1 && Alarmy[static_cast<std::size_t>(a)].Potwierdzony && !z.Skasowany) {
            // Reached only for an acknowledged alarm. Deleting sets a mark; the entry stays in
            // Alarmy, so the indexes in WierszeAl hold during the loop.
            z.Skasowany = true;
            DodajZdarzenie(z.Kategoria, z.Obszar, z.Stacja, z.TypObiektu, z.Obiekt, "ALARM SKASOWANY - " + tekst, "", "",
                           "PC AB");
        }
    }
    FPoAlarmach();
}

void TMNEB300::AlarmMenuZamkniete()
{
    if (!MenuAlarmow) return;
    MenuAlarmow = false;
    if (FWidok) FWidok->Odswiez();
}

// Button 2 with Ctrl held acknowledges every alarm not yet acknowledged, regardless of selection
// and filter, with one event for each.
void TMNEB300::AlarmyTytulMouseDown(int32_t Przycisk)
{
    if (Przycisk != 2 || !IsKeyDown(VK_CONTROL)) return;
    for (std::size_t i = 0; i < Alarmy.size(); ++i) {
        if (Alarmy[i].Potwierdzony) continue;
        Alarmy[i].Potwierdzony = true;
        // The event may grow the register, never the alarm list.
        const TMNBazEBZdarzenie z = Alarmy[i];
        DodajZdarzenie(z.Kategoria, z.Obszar, z.Stacja, z.TypObiektu, z.Obiekt, "ALARM POTWIERDZONY - " + z.Zdarzenie,
                       "", "", "PC AB");
    }
    FPoAlarmach();
}

void TMNEB300::WyciszZmiana(bool Zaznaczony)
{
    PanelAl.Wycisz = Zaznaczony;
    if (Zaznaczony) {
        Wyciszony = true;
        AlarmDzwiek = false;
    } else {
        Wyciszony = false;
        // The sound is not simply switched on; the active alarm is worked out anew.
        UstalAlarmAktywny();
    }
}

// A click on the heading whose box is open closes it; a click on another heading closes the first
// box, which applies its choice, and then opens the new one.
void TMNEB300::PokazFiltr(bool Al, int32_t Kolumna)
{
    if (Filtr.Otwarty) {
        const bool ten = Filtr.Alarmy == Al && Filtr.Kolumna == Kolumna;
        ZamknijFiltr();
        if (ten) return;
    }
    const int32_t pole = PoleKolumnyEB300(Al, Kolumna);
    if (pole < 0) return;
    const TMNBazEBFiltry& f = Al ? FiltrAl : FiltrZd;
    const TOUArrayOfString& wybrane = f.Wybrane[static_cast<std::size_t>(pole)];
    // "*" among the chosen values stands for no restriction.
    const bool wszystko = std::find(wybrane.begin(), wybrane.end(), "*") != wybrane.end();
    Filtr.Wartosci.clear();
    bool kazdy = true;
    for (const std::string& w : f.Dostepne[static_cast<std::size_t>(pole)]) {
        const bool z = wszystko || std::find(wybrane.begin(), wybrane.end(), w) != wybrane.end();
        Filtr.Wartosci.emplace_back(w.empty() ? std::string(BrakWartosciEB300) : w, z);
        kazdy = kazdy && z;
    }
    // No restriction shows every box unchecked.
    if (kazdy)
        for (auto& w : Filtr.Wartosci) w.second = false;
    Filtr.Otwarty = true;
    Filtr.Alarmy = Al;
    Filtr.Kolumna = Kolumna;
    if (FWidok) FWidok->Odswiez();
}

// Closing is what applies the boxes: they become the field's chosen values, then the list is
// filtered and refilled.
void TMNEB300::ZamknijFiltr()
{
    if (!Filtr.Otwarty) return;
    Filtr.Otwarty = false;
    const bool al = Filtr.Alarmy;
    const int32_t pole = PoleKolumnyEB300(al, Filtr.Kolumna);
    if (pole < 0) return;
    TOUArrayOfString wybor;
    for (const auto& [w, z] : Filtr.Wartosci)
        if (z) wybor.push_back(w == BrakWartosciEB300 ? std::string() : w);
    // None checked and all checked both mean no restriction. Of three values, one checked gives a
    // list of that one; zero or three give "*".
    if (wybor.empty() || wybor.size() == Filtr.Wartosci.size()) wybor = {"*"};
    (al ? FiltrAl : FiltrZd).Wybrane[static_cast<std::size_t>(pole)] = wybor;
    TMNEB300PanelListy& P = al ? PanelAl : PanelZd;
    if (Filtr.Kolumna >= 0 && static_cast<std::size_t>(Filtr.Kolumna) < P.Kolumny.size())
        P.Kolumny[static_cast<std::size_t>(Filtr.Kolumna)].FiltrAktywny = wybor != TOUArrayOfString{"*"};
    Filtruj(al);
    if (al)
        OdswiezAlarmy();
    else
        OdswiezZdarzenia();
    if (FWidok) FWidok->Odswiez();
}

// Changes just the boxes; the list follows when the filter is closed.
void TMNEB300::FiltrWszystkie(bool Zaznaczony)
{
    for (auto& w : Filtr.Wartosci) w.second = Zaznaczony;
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::Zakres(bool Al, double Od, double Do)
{
    TMNEB300PanelListy& P = Al ? PanelAl : PanelZd;
    if (Do < Od) Do = Od;
    P.Od = Od;
    P.Do = Do;
    // With DataICzas the bounds are days counted from Dzien, otherwise just the time of day:
    // 45000.25 gives 0.25.
    const double od = P.DataICzas ? Od - Dzien : Od - std::floor(Od);
    const double doo = P.DataICzas ? Do - Dzien : Do - std::floor(Do);
    double& o = Al ? OdAl : OdZd;
    double& d = Al ? DoAl : DoZd;
    // The panel already has the new dates; filtering is spared when the bounds come out the same.
    if (od == o && doo == d) return;
    o = od;
    d = doo;
    Filtruj(Al);
    if (Al)
        OdswiezAlarmy();
    else
        OdswiezZdarzenia();
    if (FWidok) FWidok->Odswiez();
}

// Returns whether a repaint is needed. Moving between two data rows needs none, as only headings
// light up, but the new position is stored all the same.
bool TMNEB300::UstawHover(bool Al, int32_t Kolumna, int32_t Wiersz)
{
    TPoint& h = Al ? HoverAl : HoverZd;
    const TPoint n{Kolumna, Wiersz};
    if (n == h) return false;
    const bool dane = h.Y > 0 && n.Y > 0;
    h = n;
    return !dane;
}

bool TMNEB300::KoniecHover(bool Al)
{
    TPoint& h = Al ? HoverAl : HoverZd;
    // Only a pointer on the heading row had something lit that must now go out.
    if (h.Y != 0) return false;
    h = {-1, -1};
    return true;
}

bool TMNEB300::NaglowekPodswietlony(bool Al, int32_t Kolumna) const
{
    const TPoint& h = Al ? HoverAl : HoverZd;
    const TMNEB300PanelListy& P = Al ? PanelAl : PanelZd;
    const bool aktywny = Kolumna >= 0 && static_cast<std::size_t>(Kolumna) < P.Kolumny.size() &&
                         P.Kolumny[static_cast<std::size_t>(Kolumna)].FiltrAktywny;
    return (h.Y == 0 && h.X == Kolumna) || aktywny;
}
