// The EB workstations' event register and alarm list: areas, adding
// entries, an element's change of state with the end of its older alarms,
// the filters, the rows of the two grids, their paging and the active-alarm
// test.

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/baza_eb_polecenie.h"

namespace {

// Times are counted in days, so a minute is 1/1440 of the unit.
constexpr double JednaMinuta = 1.0 / 1440.0;

// The time of day out of a day count: 2.25 gives 0.25, which is 06:00.
double Ulamek(double x) { return x - std::floor(x); }

// The nine text fields of an entry in field order.
std::array<const std::string*, 9> Teksty(const TMNBazEBZdarzenie& w)
{
    // The position here is also the index into the filters' Dostepne and Wybrane, so a changed
    // order would put texts under the wrong filter. The pointers lead into w and must not outlive
    // it.
    return {&w.Kategoria, &w.Obszar, &w.Stacja, &w.TypObiektu, &w.Obiekt,
            &w.Zdarzenie, &w.Operator, &w.Notatka, &w.Zrodlo};
}

// The text stands exactly once in the list.
bool Jedyny(const TOUArrayOfString& Lista, const std::string& Tekst)
{
    return std::count(Lista.begin(), Lista.end(), Tekst) == 1;
}

}  // namespace

// ---- Areas ----

std::string TMNBazEB::FObszar(const std::string& Nazwa) const
{
    // Obszary holds pairs of prefix and area name. With the pair "Ab", "Abc" the name "Ab_12"
    // starts with "Ab_" and gives "Abc". When several prefixes fit, the last pair wins; when none
    // does, the result is empty.
    std::string wynik;
    bool jest = false;
    for (std::size_t i = 0; i + 1 < Obszary.size(); i += 2) {
        if (PosTextPL(Obszary[i] + "_", Nazwa) == 1) {
            wynik = Obszary[i + 1];
            jest = true;
        }
    }
    // A single area with an empty prefix takes in every name; the loop alone would have looked for
    // names beginning with an underscore.
    if (!jest && Obszary.size() == 2 && Obszary[0].empty()) wynik = Obszary[1];
    return wynik;
}

// The way back from an area name to its prefix. An unknown or empty area falls back to the post's
// own short name, and the last of several equal names wins.
std::string TMNBazEB::FSkrotObszaru(const std::string& Obszar) const
{
    std::string wynik = SkrotPosterunku;
    for (std::size_t i = 0; i + 1 < Obszary.size(); i += 2)
        if (Obszary[i + 1] == Obszar) wynik = Obszary[i];
    return wynik;
}

// ---- Adding entries ----

// A new entry of the nine texts at the base's time, its area's short name
// taken from its station when it has none.
TMNBazEBZdarzenie TMNBazEB::NowyWpis(const std::string& Kategoria, const std::string& Obszar,
                                     const std::string& Stacja, const std::string& TypObiektu,
                                     const std::string& Obiekt, const std::string& Zdarzenie,
                                     const std::string& Oper, const std::string& Notatka,
                                     const std::string& Zrodlo) const
{
    // The kind, index, alarm code and visibility are not set here; they keep the type's defaults
    // until the caller fills them in.
    TMNBazEBZdarzenie w;
    w.Czas = Czas;
    w.Kategoria = Kategoria;
    w.Obszar = Obszar.empty() ? FSkrotObszaru(Stacja) : Obszar;
    w.Stacja = Stacja;
    w.TypObiektu = TypObiektu;
    w.Obiekt = Obiekt;
    w.Zdarzenie = Zdarzenie;
    w.Operator = Oper;
    w.Notatka = Notatka;
    w.Zrodlo = Zrodlo;
    return w;
}

// The entry must be complete before it is handed over: the operator is part of what the filter
// tests, and DodajDoListy draws the entry depending on Widoczny.
void TMNBazEB::DodajZdarzenie(const std::string& Kategoria, const std::string& Obszar, const std::string& Stacja,
                              const std::string& TypObiektu, const std::string& Obiekt, const std::string& Zdarzenie,
                              const std::string& Oper, const std::string& Notatka, const std::string& Zrodlo)
{
    TMNBazEBZdarzenie w = NowyWpis(Kategoria, Obszar, Stacja, TypObiektu, Obiekt, Zdarzenie, Oper, Notatka, Zrodlo);
    // Commands come from the operator on duty unless they say otherwise.
    if (Oper.empty() && PosTextPL("Polecenia", Kategoria) == 1) w.Operator = Operator;
    w.Widoczny = FFiltr(w, false);
    DodajDoListy(w, false);
    ZmianaZd = true;
}

void TMNBazEB::DodajAlarm(const std::string& Kategoria, const std::string& Obszar, const std::string& Stacja,
                          const std::string& TypObiektu, const std::string& Obiekt, const std::string& Zdarzenie,
                          const std::string& Oper, const std::string& Notatka, const std::string& Zrodlo,
                          int32_t Rodzaj, int32_t Indeks, int32_t KodAlarmu, bool BezPowtorzen)
{
    // A repeat is suppressed just while the same alarm of the same element is active. Once that
    // one has ended, a new entry is made.
    if (BezPowtorzen) {
        for (const TMNBazEBZdarzenie& a : Alarmy)
            if (a.Aktywny && a.Rodzaj == Rodzaj && a.Indeks == Indeks && a.KodAlarmu == KodAlarmu) return;
    }
    TMNBazEBZdarzenie w = NowyWpis(Kategoria, Obszar, Stacja, TypObiektu, Obiekt, Zdarzenie, Oper, Notatka, Zrodlo);
    w.Rodzaj = Rodzaj;
    w.Indeks = Indeks;
    w.KodAlarmu = KodAlarmu;
    w.Widoczny = FFiltr(w, true);
    DodajDoListy(w, true);
    ZmianaAl = true;
    // A new alarm lifts an earlier silencing and sounds at once, without waiting for
    // UstalAlarmAktywny.
    Wyciszony = false;
    AlarmAktywny = true;
}

void TMNBazEB::DodajDoListy(const TMNBazEBZdarzenie& Wpis, bool Alarm)
{
    TMNBazEBListaZd& lista = Alarm ? Alarmy : Zdarzenia;
    TMNBazEBFiltry& filtr = Alarm ? FiltrAl : FiltrZd;
    TMNBazEBStrony& strony = Alarm ? StronyAl : StronyZd;
    TSiatkaTekstow& siatka = Alarm ? ListaAlarmow : ListaZdarzen;
    // The list runs from oldest to newest, while the grid shows the newest in row 1. Indexes
    // already kept in WierszeAl and the view positions stay valid because entries are added at the
    // end.
    lista.push_back(Wpis);
    const auto teksty = Teksty(Wpis);
    // Each new text becomes a filter choice, even when the entry itself is hidden by the present
    // filter. Empty texts are not offered.
    for (std::size_t f = 0; f < teksty.size(); ++f) {
        TOUArrayOfString& d = filtr.Dostepne[f];
        if (!teksty[f]->empty() && std::find(d.begin(), d.end(), *teksty[f]) == d.end()) d.push_back(*teksty[f]);
    }
    // A position of -1 means the view follows the newest entries. A view paged back stays still,
    // and a hidden entry moves nothing.
    if ((Alarm ? PozAl : PozZd) != -1 || !Wpis.Widoczny) return;
    const int32_t ostatni = siatka.LiczbaWierszy() - 1;
    if (ostatni < 1) return;
    // Must be read before the rows move, for the move overwrites the last row.
    const bool pelna = siatka.WierszNiepusty(ostatni);
    // From the bottom up, so that no row is overwritten before it has been copied: with five rows
    // 3 goes to 4, 2 to 3 and 1 to 2. Row 0 is left alone, and WierszeAl moves along with the
    // rows.
    for (int32_t r = ostatni - 1; r >= 1; --r) {
        siatka.KopiujWiersz(r, r + 1);
        if (Alarm && static_cast<std::size_t>(r + 1) < WierszeAl.size()) WierszeAl[r + 1] = WierszeAl[r];
    }
    // A row fell off the bottom: the view has an older page now.
    if (pelna && !strony[2]) strony[2] = strony[3] = true;
    WypelnijWiersz(Wpis, 1, Alarm, siatka);
    // WierszeAl links a grid row to its index in the alarm list; the new entry is the last one.
    if (Alarm && WierszeAl.size() > 1) WierszeAl[1] = static_cast<int32_t>(lista.size()) - 1;
}

// ---- An element's change of state ----

void TMNBazEB::ZdarzenieElementu(int32_t& Slot, int32_t Kod, const std::string& Kategoria, const std::string& Stacja,
                                 const std::string& TypObiektu, const std::string& Nazwa, const std::string& Tekst,
                                 bool Alarm, int32_t Rodzaj, int32_t Indeks, int32_t KodAlarmu)
{
    // Until the first full state push nothing is registered.
    if (TPelny != 0 || Slot == Kod) return;
    const std::string obiekt = WielkieAscii(Nazwa);
    // A slot of -2 takes its first code without an event, though an alarm is still raised. The -1
    // that new slots start with does register one.
    if (Slot != -2) {
        const std::string tekst = EB300 && Alarm ? "ALARM AKTYWNY - " + Tekst : Tekst;
        DodajZdarzenie(Kategoria, "", Stacja, TypObiektu, obiekt, tekst, "", "", "PC AB");
    }
    Slot = Kod;
    if (Alarm)
        DodajAlarm(Kategoria, "", Stacja, TypObiektu, obiekt, Tekst, "", "", "PC AB", Rodzaj, Indeks, KodAlarmu,
                   true);
    bool zmiana = false;
    // Ends the element's other alarms. With code 1 in force an active alarm of code 0 ends; a
    // normal state comes with -1 and ends both. The reference to the alarm holds through the loop
    // because the added entries go to the event list.
    for (std::size_t i = 0; i < Alarmy.size(); ++i) {
        TMNBazEBZdarzenie& a = Alarmy[i];
        if (!a.Aktywny || a.Rodzaj != Rodzaj || a.Indeks != Indeks || a.KodAlarmu == KodAlarmu) continue;
        a.Aktywny = false;
        zmiana = true;
        if (EB300)
            DodajZdarzenie(KategoriaZdarzenZwyklych, "", Stacja, TypObiektu, obiekt,
                           "ALARM NIEAKTYWNY - " + Alarmy[i].Zdarzenie, "", "", "PC AB");
    }
    if (zmiana) {
        ZmianaStanuAl = true;
        // Visibility depends on Aktywny, so it is worked out anew: an ended alarm that was already
        // acknowledged disappears.
        Filtruj(true);
    }
}

// ---- Filters and rows ----

bool TMNBazEB::FFiltr(const TMNBazEBZdarzenie& Wpis, bool Alarm) const
{
    const double od = Alarm ? OdAl : OdZd;
    const double doo = Alarm ? DoAl : DoZd;
    // With no base day an entry at 2.5 falls within a range from 0.25 to 0.75, since just its
    // fraction 0.5 is compared.
    if (od != -1.0 || doo != -1.0) {
        // Without a base day only the times of day are compared; the end of
        // the range takes in its whole minute.
        const bool w = Dzien == -1
                           ? Ulamek(Wpis.Czas) >= Ulamek(od) && Ulamek(Wpis.Czas) <= Ulamek(doo) + JednaMinuta
                           : Wpis.Czas >= od && Wpis.Czas <= doo + JednaMinuta;
        if (!w) return false;
    }
    // An alarm goes out of view once it is both ended and acknowledged, or as soon as it is
    // deleted. An active one stays after being acknowledged.
    if (!(Wpis.Aktywny || !Wpis.Potwierdzony) || Wpis.Skasowany) return false;
    const TMNBazEBFiltry& f = Alarm ? FiltrAl : FiltrZd;
    const auto teksty = Teksty(Wpis);
    // All nine fields must pass, each by "*" or by its own text among the chosen ones. A field
    // with nothing chosen hides the whole list.
    for (std::size_t i = 0; i < teksty.size(); ++i)
        if (!Jedyny(f.Wybrane[i], "*") && !Jedyny(f.Wybrane[i], *teksty[i])) return false;
    return true;
}

void TMNBazEB::Filtruj(bool Alarm)
{
    // Sets the flags alone; the grid changes when OdswiezListe next runs.
    for (TMNBazEBZdarzenie& w : Alarm ? Alarmy : Zdarzenia) w.Widoczny = FFiltr(w, Alarm);
}

void TMNBazEB::WypelnijWiersz(const TMNBazEBZdarzenie& Wpis, int32_t Wiersz, bool Alarm,
                              TSiatkaTekstow& Siatka) const
{
    if (Wiersz < 1 || Wiersz >= Siatka.LiczbaWierszy()) return;
    std::string czas = TimeToHMS(Wpis.Czas);
    // Whole days in the time move the date on: 1.25 is shown as 06:00 on the day after the base
    // day.
    if (Dzien != -1)
        czas = FormatDatePL(EB300 ? "rrrr-mm-dd" : "rr.mm.dd", Dzien + std::floor(Wpis.Czas)) + " " + czas;
    auto kresk = [](const std::string& t) { return t.empty() ? std::string("-") : t; };
    const int32_t k = Siatka.LiczbaKolumn();
    if (EB300 && Alarm) {
        // The last column written is 10, so a grid with fewer than eleven columns is left
        // untouched rather than half filled.
        if (k <= 10) return;
        Siatka.UstawKomorke(0, Wiersz, "");
        Siatka.UstawKomorke(1, Wiersz, "");
        Siatka.UstawKomorke(2, Wiersz, czas);
        const std::string* t[] = {&Wpis.Obszar,    &Wpis.Stacja,   &Wpis.TypObiektu, &Wpis.Obiekt,
                                  &Wpis.Kategoria, &Wpis.Zdarzenie, &Wpis.Operator,  &Wpis.Zrodlo};
        for (int32_t i = 0; i < 8; ++i) Siatka.UstawKomorke(3 + i, Wiersz, kresk(*t[i]));
    } else if (EB300) {
        if (k <= 9) return;
        Siatka.UstawKomorke(0, Wiersz, czas);
        const std::string* t[] = {&Wpis.Obszar,    &Wpis.Stacja,    &Wpis.TypObiektu, &Wpis.Obiekt, &Wpis.Kategoria,
                                  &Wpis.Zdarzenie, &Wpis.Operator, &Wpis.Notatka,   &Wpis.Zrodlo};
        for (int32_t i = 0; i < 9; ++i) Siatka.UstawKomorke(1 + i, Wiersz, kresk(*t[i]));
    } else {
        if (k <= 6) return;
        Siatka.UstawKomorke(0, Wiersz, Alarm ? "     " + czas : czas);
        const std::string* t[] = {&Wpis.Kategoria, &Wpis.Stacja, &Wpis.Obiekt, &Wpis.Zdarzenie, &Wpis.Operator,
                                  &Wpis.Notatka};
        // The EB3 leaves empty texts blank, where the EB300 shows a dash.
        for (int32_t i = 0; i < 6; ++i) Siatka.UstawKomorke(1 + i, Wiersz, *t[i]);
    }
}

// ---- Views and paging ----

void TMNBazEB::OdswiezListe(bool Alarm)
{
    const TMNBazEBListaZd& lista = Alarm ? Alarmy : Zdarzenia;
    TSiatkaTekstow& siatka = Alarm ? ListaAlarmow : ListaZdarzen;
    int32_t& poz = Alarm ? PozAl : PozZd;
    TMNBazEBStrony& strony = Alarm ? StronyAl : StronyZd;
    const bool trzymaj = Alarm ? TrzymajAl : TrzymajZd;
    const auto n = static_cast<int32_t>(lista.size());
    const int32_t wiersze = siatka.LiczbaWierszy();
    auto wiersz = [&](int32_t r, int32_t i) {
        if (Alarm && r >= 0 && static_cast<std::size_t>(r) < WierszeAl.size()) WierszeAl[r] = i;
    };
    auto widoczny = [&lista](int32_t i) { return lista[static_cast<std::size_t>(i)].Widoczny; };

    // The view starts at its position, or at the newest entry when it follows the list, and fills
    // the rows towards older ones.
    int32_t i = poz == -1 ? n - 1 : std::min(poz, n - 1);
    int32_t r = 1;
    int32_t ostatni = -1;  // the oldest entry shown
    for (; r < wiersze; ++r) {
        while (i >= 0 && !widoczny(i)) --i;
        if (i < 0) break;
        WypelnijWiersz(lista[static_cast<std::size_t>(i)], r, Alarm, siatka);
        wiersz(r, i);
        ostatni = i--;
    }
    // Has to be noted before the next loop runs r up to the end; a row left over means that there
    // are no older entries.
    const bool wyczerpana = r < wiersze;
    int32_t puste = 0;
    for (; r < wiersze; ++r) {
        siatka.WyczyscWiersz(r);
        wiersz(r, -1);
        ++puste;
    }
    // A view short of entries takes newer ones in at the top.
    while (puste > 0 && poz != -1 && poz < n - 1) {
        ++poz;
        if (!widoczny(poz)) continue;
        // Each newer entry pushes the rows down by one and uses up one blank row at the bottom.
        for (int32_t k = wiersze - 2; k >= 1; --k) {
            siatka.KopiujWiersz(k, k + 1);
            if (Alarm && static_cast<std::size_t>(k + 1) < WierszeAl.size()) WierszeAl[k + 1] = WierszeAl[k];
        }
        WypelnijWiersz(lista[static_cast<std::size_t>(poz)], 1, Alarm, siatka);
        wiersz(1, poz);
        --puste;
    }
    // A page that has reached the newest entry goes back to following the list, unless the view is
    // held.
    if (poz != -1 && poz >= n - 1 && !trzymaj) poz = -1;

    bool nowsze = false;
    for (int32_t k = poz + 1; poz != -1 && k < n && !nowsze; ++k) nowsze = widoczny(k);
    bool starsze = false;
    for (int32_t k = ostatni - 1; !wyczerpana && k >= 0 && !starsze; --k) starsze = widoczny(k);
    // The order matches the commands of Przewin: newest, newer page, older page, oldest.
    strony = {nowsze, nowsze, starsze, starsze};
}

void TMNBazEB::Przewin(int32_t Polecenie, bool Alarm)
{
    const TMNBazEBListaZd& lista = Alarm ? Alarmy : Zdarzenia;
    if (lista.empty() || Polecenie < 0 || Polecenie > 3) return;
    int32_t& poz = Alarm ? PozAl : PozZd;
    const bool trzymaj = Alarm ? TrzymajAl : TrzymajZd;
    const auto ostatni = static_cast<int32_t>(lista.size()) - 1;
    const int32_t strona = (Alarm ? ListaAlarmow : ListaZdarzen).LiczbaWierszy() - 1;
    auto widoczny = [&lista](int32_t i) { return lista[static_cast<std::size_t>(i)].Widoczny; };
    // Towards newer entries until a page of visible ones has been passed.
    auto nowsze = [&](int32_t Licz) {
        // Hidden entries are passed without being counted, so a page step always concerns rows the
        // operator can see.
        while (Licz < strona && poz < ostatni)
            if (widoczny(++poz)) ++Licz;
        if (poz >= ostatni && !trzymaj) poz = -1;
    };
    switch (Polecenie) {
    case 0: poz = trzymaj ? ostatni : -1; break;
    case 1:
        if (poz != -1) nowsze(0);
        break;
    case 2: {
        int32_t licz = 0;
        // When the newest entry is hidden, the first visible one is already the top row and must
        // not count. With 100 entries and pages of 10, the step leads from 99 to 89; with 99
        // hidden, to 88.
        if (poz == -1) {
            poz = ostatni;
            if (!widoczny(ostatni)) licz = -1;
        }
        while (licz < strona && poz > 0)
            if (widoczny(--poz)) ++licz;
        break;
    }
    default:
        // The oldest entry is taken as the first of the page. With pages of 10 and all entries
        // visible the position stops at 9, and the page shows 9 down to 0.
        poz = 0;
        nowsze(1);
        break;
    }
    OdswiezListe(Alarm);
}

void TMNBazEB::UstalAlarmAktywny()
{
    // Acknowledgement decides here, not activity: an alarm that has ended by itself keeps sounding
    // until it is acknowledged or silenced.
    AlarmAktywny = !Wyciszony && std::any_of(Alarmy.begin(), Alarmy.end(),
                                             [](const TMNBazEBZdarzenie& a) { return !a.Potwierdzony; });
}

void TMNBazEB::AlarmyWyborKomorki(int32_t /*Kolumna*/, int32_t Wiersz, bool& Mozna) const
{
    // The time stands in column 0 on the EB3 and in column 2 on the EB300, so a row with both
    // empty holds no alarm. Mozna is never set to true here.
    if (ListaAlarmow.Komorka(0, Wiersz).empty() && ListaAlarmow.Komorka(2, Wiersz).empty()) Mozna = false;
}
