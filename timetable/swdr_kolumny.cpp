// The dispatcher-support grids: columns by version year and the contents
// and colours of their cells.

#include "timetable/swdr_kolumny.h"
#include "core/colors.h"

#include <algorithm>
#include <string>

#include "core/utils.h"
#include "timetable/swdr_forma.h"

namespace {

// Colours here are $BBGGRR, so 0xC08000 is blue 0xC0, green 0x80 and no red. Both grids use it as
// the plain selection background from 2011.
constexpr TColor kZaznaczenie = 0xC08000;
// The alignment codes are unsigned bytes, so left is 255, the byte value of -1; a test for a
// negative alignment would never find it.
constexpr uint8_t kLewo = 255;
constexpr uint8_t kSrodek = 0;
constexpr uint8_t kPrawo = 1;

// Turns either column enumeration into the plain integer kept in TSWDRKolumna, so the list and the
// route can share one grid type, one builder and one kind lookup.
template <typename E>
int32_t R(E e)
{
    return static_cast<int32_t>(e);
}

// The whole number of a train number; what is no number counts as -1, so
// that it is neither odd nor even. A number of digits too long for an
// integer counts as its last digit, which has its parity.
int32_t LiczbaNumeru(const std::string& Numer)
{
    int32_t v = 0;
    if (TryStrToInt(Numer, v)) return v;
    const bool cyfry = !Numer.empty() && Numer.find_first_not_of("0123456789") == std::string::npos;
    // The -1 works because -1 % 2 is -1 in C++, which matches neither the test for 1 nor the test
    // for 0, so such a number shows in neither parity column. "12345678901" does not fit an
    // int32_t and counts as 1, which is odd.
    return cyfry ? Numer.back() - '0' : -1;
}

}  // namespace

// Gives -1 both for an index outside the grid and for a filler column. A result of 0 or more
// therefore proves that the index is valid in Opisy, and the cell functions rely on that when they
// read the header.
int32_t TSWDRSiatka::RodzajKolumny(int32_t c) const
{
    if (c < 0 || c >= static_cast<int32_t>(Opisy.size())) return -1;
    return Opisy[static_cast<std::size_t>(c)].Rodzaj;
}

// The order of the calls is the order of the columns on the screen, and each call's first argument
// decides whether that year has the column. A new kind also needs its case in KomorkaWykazu,
// otherwise its cells stay without text.
std::vector<TSWDRKolumna> KolumnyWykazu(int32_t Rok)
{
    using K = TSWDRKolWykazu;
    std::vector<TSWDRKolumna> k;
    // The two colours after the caption are the fill and the gradient. Naglowek uses the fill
    // before 2011 and the gradient from 2011, so columns that first appear in 2013 or later can
    // pass 0 as their fill.
    const auto dodaj = [&k](bool Jest, K Rodzaj, int32_t Szer, std::string Nagl, TColor Wyp, TColor Grad, TColor Tekst) {
        if (Jest) k.push_back({R(Rodzaj), Szer, std::move(Nagl), Wyp, Grad, Tekst});
    };
    const int32_t numer = Rok >= 2020 ? 70 : 60;
    const std::string nrPoc = Rok >= 2013 ? "Nr poc." : "Numer";
    const TColor postoj = Rok >= 2013 && Rok <= 2015 ? 0x984E00 : clBlack;
    const TColor stacja = Rok < 2011 ? clBlack : clWhite;
    // The marker column exists only before 2011, the same limit at which ZbudujSiatke sets one
    // fixed column. The two conditions must change together, or an ordinary column would become
    // the fixed one.
    dodaj(Rok < 2011, K::Wskaznik, 12, "", 0, 0, 0);
    dodaj(true, K::K, 20, "K", 0x800080, 0x550D54, clWhite);
    dodaj(true, K::NK, 20, "NK", 0x800080, 0x550D54, clWhite);
    dodaj(true, K::PrzPlan, 78, "Prz. plan.", 0x008080, 0x0D5455, clWhite);
    dodaj(true, K::OpPrz, 33, "+/-", 0x000080, 0x0D0D54, clWhite);
    dodaj(true, K::PrzRzecz, 78, "Prz. rzecz.", 0x008080, 0x0D5455, clWhite);
    dodaj(true, K::Rodz, 51, "Rodz.", 0x000080, 0x0D0D54, clWhite);
    // Before 2010 this is the only number column, and KomorkaWykazu then shows odd and even
    // numbers alike in it. From 2010 the even ones move to the column added below.
    dodaj(true, K::NumerNieparzysty, numer, nrPoc, 0x000080, Rok >= 2013 ? 0xCCCD0D : 0x0D0D54,
          Rok >= 2013 ? clBlack : clWhite);
    dodaj(Rok >= 2013, K::ZPosterunku, 100, "Z kierunku post.", 0, 0xCCCD0D, clBlack);
    dodaj(Rok >= 2010, K::NumerParzysty, numer, nrPoc, 0x000080, Rok >= 2013 ? 0x0D540D : 0x0D0D54, clWhite);
    dodaj(Rok >= 2013, K::DoPosterunku, 100, "W kierunku post.", 0, 0x0D540D, clWhite);
    dodaj(Rok >= 2016, K::Tor, 40, "Tor", 0, 0xD8D8D8, clBlack);
    dodaj(Rok >= 2013, K::Linia, 40, "Nr L.", 0, 0x0DCCCD, clBlack);
    // The nested choices give 39 and "Postój" for 2010, 68 and "Postój zam." for 2011 and 2012,
    // and 50 and "P. zam." from 2013.
    dodaj(Rok >= 2010, K::PostojZam, Rok == 2010 ? 39 : Rok <= 2012 ? 68 : 50,
          Rok == 2010 ? "Postój" : Rok <= 2012 ? "Postój zam." : "P. zam.", clSilver, 0xB0BAC0, postoj);
    dodaj(Rok >= 2014, K::PostojObl, 50, "P. obl.", clSilver, 0xB0BAC0, postoj);
    dodaj(Rok >= 2014, K::TypPostoju, 50, "Typ p.", clSilver, 0xB0BAC0, postoj);
    dodaj(Rok >= 2015, K::PeronTor, 60, "P T", clSilver, 0x540D0D, postoj);
    dodaj(true, K::OdjPlan, 78, "Odj. plan.", 0x008080, 0x0D5455, clWhite);
    dodaj(true, K::OpOdj, 33, "+/-", 0x000080, 0x0D0D54, clWhite);
    dodaj(true, K::OdjRzecz, 78, "Odj. rzecz.", 0x008080, 0x0D5455, clWhite);
    dodaj(true, K::StacjaPocz, 166, Rok < 2013 ? "Relacja początkowa" : "Stacja początkowa", clSilver, 0x540D0D, stacja);
    dodaj(true, K::StacjaKonc, 166, Rok < 2013 ? "Relacja końcowa" : "Stacja końcowa", clSilver, 0x540D0D, stacja);
    dodaj(true, K::Przewoznik, 166, "Przewoźnik", clSilver, 0x540D0D, stacja);
    return k;
}

// Builds the route's columns in screen order. The shortened route ends at the line number: it
// drops the eleven columns from the planned series to the order number and, from 2013, the three
// green ones before them as well.
std::vector<TSWDRKolumna> KolumnyTrasy(int32_t Rok, bool Skrocona)
{
    using K = TSWDRKolTrasy;
    std::vector<TSWDRKolumna> k;
    // The header's fill and gradient are one colour, but for the ordered stop.
    const auto dodaj = [&k](bool Jest, K Rodzaj, int32_t Szer, std::string Nagl, TColor Kolor, TColor Tekst) {
        if (Jest) k.push_back({R(Rodzaj), Szer, std::move(Nagl), Kolor, Kolor, Tekst});
    };
    const bool pelna = !Skrocona;
    constexpr TColor bordo = 0x540D0D;
    constexpr TColor godz = 0x81B3E9;
    dodaj(Rok < 2011, K::Wskaznik, 12, "", 0, 0);
    dodaj(true, K::PrzPlanData, 83, "Przyjazd pl.", bordo, clWhite);
    dodaj(true, K::PrzPlanGodz, 46, "Godz.", godz, clBlack);
    dodaj(true, K::PrzRzData, 83, "Przyjazd rz.", bordo, clWhite);
    dodaj(true, K::PrzRzGodz, 46, "Godz.", godz, clBlack);
    dodaj(true, K::OpPrz, 41, "+/-", bordo, clWhite);
    dodaj(true, K::Potw, 26, "Z", bordo, clWhite);
    dodaj(true, K::Lp, 26, "Lp", bordo, clWhite);
    dodaj(true, K::Stacja, 144, "Stacja", bordo, clWhite);
    // Pushed directly because dodaj would store one colour twice. Here the header is silver before
    // 2011 and 0xB0BAC0 from 2011.
    k.push_back({R(K::PostojZam), Rok < 2011 ? 46 : 75, Rok < 2011 ? "Postój" : "Postój zam.", clSilver, 0xB0BAC0, clBlack});
    dodaj(Rok >= 2014, K::PostojObl, 75, "P. obl.", 0xB0BAC0, clBlack);
    dodaj(Rok >= 2014, K::TypPostoju, 72, "Typ postoju", 0xB0BAC0, clBlack);
    dodaj(true, K::Gwiazdka, 16, "*", bordo, clWhite);
    dodaj(Rok >= 2016, K::PeronTor, 41, "P T", bordo, clWhite);
    dodaj(true, K::OdjPlanData, 69, "Odjazd pl.", bordo, clWhite);
    dodaj(true, K::OdjPlanGodz, 46, "Godz.", godz, clBlack);
    dodaj(true, K::OdjRzData, 69, "Odjazd rz.", bordo, clWhite);
    dodaj(true, K::OdjRzGodz, 46, "Godz.", godz, clBlack);
    dodaj(true, K::OpOdj, 41, "+/-", bordo, clWhite);
    dodaj(true, K::Rodzaj, 61, "Rodzaj", 0x54550D, clWhite);
    dodaj(Rok >= 2013, K::Linia, 75, "Nr linii", bordo, clWhite);
    dodaj(Rok >= 2013 && pelna, K::Gotow, 73, "Got. do odj.", 0x0DCC0D, clBlack);
    dodaj(Rok >= 2013 && pelna, K::CzasWpis, 67, "Czas wp.", 0x0DCC0D, clBlack);
    dodaj(Rok >= 2013 && pelna, K::Maszynista, 81, "Maszynista", 0x0DCC0D, clBlack);
    dodaj(pelna, K::SeriaPl, 111, "Seria pl.", 0x0D5455, clWhite);
    dodaj(pelna, K::DlPl, 61, "Dł. pl.", 0x0D5455, clWhite);
    dodaj(pelna, K::BruttoPl, 61, "Brutto pl.", 0x0D5455, clWhite);
    dodaj(pelna, K::SeriaRz, 90, "Seria rz.", 0x54550D, clWhite);
    dodaj(pelna, K::DlRz, 61, "Dł. rz.", 0x54550D, clWhite);
    dodaj(pelna, K::BruttoRz, 61, "Brutto rz.", 0x54550D, clWhite);
    dodaj(pelna, K::RCzas, 51, "R.czas.", 0x6D6D6D, clWhite);
    dodaj(pelna, K::VMax, 51, "V max", 0x6D6D6D, clWhite);
    dodaj(pelna, K::Km, 71, "Km", 0x6D6D6D, clWhite);
    dodaj(pelna, K::RodzajRJ, 79, "RJ", 0x6D6D6D, clWhite);
    dodaj(pelna, K::NrZam, 51, "Nr zam.", 0x6D6D6D, clWhite);
    return k;
}

// Every kind without a column at first; the columns one after another in
// table order, the count raised to cover them and never lowered.
TSWDRSiatka ZbudujSiatke(const std::vector<TSWDRKolumna>& Kolumny, int32_t Rok, int32_t LiczbaRodzajow,
                         int32_t PoczatkoweKolumny)
{
    TSWDRSiatka s;
    // The reverse of Opisy: indexed by kind, it gives the column, and -1 means that the chosen
    // year has no such column.
    s.KolumnaRodzaju.assign(static_cast<std::size_t>(LiczbaRodzajow), -1);
    // The starting count is a minimum. With 5 here and 3 columns in the table, the grid keeps 5
    // columns and the last two are fillers.
    s.Kolumny = PoczatkoweKolumny;
    s.StaleKolumny = Rok < 2011 ? 1 : 0;
    s.WysNaglowka = Rok < 2011 ? 16 : 21;
    int32_t c = 0;
    for (const TSWDRKolumna& k : Kolumny) {
        s.Kolumny = std::max(s.Kolumny, c + 1);
        if (static_cast<int32_t>(s.Opisy.size()) < s.Kolumny) {
            // Fillers have kind -1 and width 66; RodzajKolumny passes the -1 on and the cell
            // functions then return an empty cell.
            s.Opisy.resize(static_cast<std::size_t>(s.Kolumny), TSWDRKolumna{-1, 66, "", 0, 0, 0});
        }
        s.Opisy[static_cast<std::size_t>(c)] = k;
        // A kind outside the table is still placed as a column but cannot be looked up by kind. If
        // a kind came twice, the later column would win.
        if (k.Rodzaj >= 0 && k.Rodzaj < LiczbaRodzajow) s.KolumnaRodzaju[static_cast<std::size_t>(k.Rodzaj)] = c;
        ++c;
    }
    // After at least one pass of the loop the size already matches, so this matters for an empty
    // table, where it makes all the starting columns fillers.
    s.Opisy.resize(static_cast<std::size_t>(s.Kolumny), TSWDRKolumna{-1, 66, "", 0, 0, 0});
    // Runs after the last resize so that the widths include the fillers and match the columns one
    // for one.
    for (const TSWDRKolumna& k : s.Opisy) s.Szerokosci.push_back(k.Szerokosc);
    return s;
}

namespace {

// The header cell of a column: font size 8, bold and centred, the fill
// before 2011 and the gradient from 2011.
TSWDRKomorka Naglowek(const TSWDRKolumna& k, int32_t Rok)
{
    TSWDRKomorka c;
    c.Tekst = k.Naglowek;
    c.Rozmiar = 8;
    c.Pogrubiona = true;
    c.Wyrownanie = kSrodek;
    c.Tlo = Rok < 2011 ? k.Wypelnienie : k.Gradient;
    // Before 2011 the gradient is -1 and the header has the flat fill in Tlo; from 2011 Tlo and
    // Gradient hold the same colour.
    c.Gradient = Rok >= 2011 ? k.Gradient : -1;
    c.KolorTekstu = k.KolorNaglowka;
    c.Pioro = c.Tlo;
    return c;
}

// The selection colours of the list's selected row: silver before 2011,
// else the bar's colour when the row carries the bar, else 0xC08000 with
// white text; a bar that belongs to another record is dropped.
void KoloryZaznaczeniaWykazu(TFormSWDR& F, int32_t Wiersz, TColor& Tlo, TColor& Tekst)
{
    if (F.RokWersji < 2011) {
        Tlo = clSilver;
        Tekst = clBlack;
        return;
    }
    // The bar is tied to an index in Wykaz, not to a screen row, because filters and sorting move
    // records between rows.
    const int32_t rek = F.IndeksWiersza(Wiersz);
    Tlo = kZaznaczenie;
    Tekst = clWhite;
    // Without a bar, or on a row without a record, the plain selection colours set just above
    // stand.
    if (F.WstegaRodzaj == 0 || rek < 0) return;
    if (F.WstegaRek != rek) {
        // Asking for a cell can thus change the form's state, which is why KomorkaWykazu takes the
        // form by non-const reference while KomorkaTrasy takes it const. Cells asked for
        // afterwards find no bar and get the plain selection.
        F.WstegaRodzaj = 0;
        F.WstegaRek = -1;
        return;
    }
    // Indexed by WstegaRodzaj: magenta for an arrival, green for a departure and, as the bytes run
    // blue, green, red, cyan for a passage. The range test below keeps any other value from
    // reading past the four entries.
    static constexpr TColor kWstega[4] = {kZaznaczenie, 0xFF00FF, 0x00FF00, 0xFFFF00};
    if (F.WstegaRodzaj >= 1 && F.WstegaRodzaj <= 3) {
        Tlo = kWstega[F.WstegaRodzaj];
        Tekst = clBlack;
    }
}

}  // namespace

// Settles a cell by elimination: the marker column, a filler column, the header, a row without a
// record, and last the data. The order matters, since the header branch needs a real column and
// the data branch dereferences the record.
TSWDRKomorka KomorkaWykazu(TFormSWDR& F, int32_t Kolumna, int32_t Wiersz)
{
    using K = TSWDRKolWykazu;
    const int32_t rok = F.RokWersji;
    const TSWDRSiatka& s = F.SiatkaWykazu;
    const int32_t rodzaj = s.RodzajKolumny(Kolumna);
    const TFSWDRDaneWykaz* r = F.RekordWiersza(Wiersz);
    const bool zaznaczony = Wiersz >= 1 && Wiersz == F.sgWykazRow;
    TColor zTlo = 0, zTekst = 0;
    // Done before the early returns, so asking for any cell of the selected row, even the marker,
    // can drop an outdated bar.
    if (zaznaczony) KoloryZaznaczeniaWykazu(F, Wiersz, zTlo, zTekst);

    TSWDRKomorka c;
    if (rodzaj == R(K::Wskaznik)) {
        c.Wskaznik = true;
        c.Strzalka = zaznaczony && r != nullptr;
        return c;
    }
    c.KolorLinii = rok < 2014 ? 0xE0E0E0 : 0x808080;
    if (rodzaj < 0) {
        c.Pusta = true;
        return c;
    }
    if (Wiersz == 0) {
        TSWDRKomorka n = Naglowek(s.Opisy[static_cast<std::size_t>(Kolumna)], rok);
        n.KolorLinii = c.KolorLinii;
        return n;
    }
    if (r == nullptr) {
        c.Pusta = true;
        return c;
    }

    // The grid's background doubles as the mark for "no colour of its own" in the selection test
    // at the end. It must be read from the form, because the colour scheme can change it.
    const TColor siatka = F.KolorSiatek;
    c.Tlo = siatka;
    c.Wyrownanie = rok >= 2013 ? kSrodek : kPrawo;
    // Each case may replace this mode, which tells the end of the function how the selection
    // treats the cell.
    int32_t tryb = 1;
    bool czarnyZaznaczony = false;  // the selection text stays black
    const auto czas = [&F](double x) { return F.TekstCzasuWykazu(x); };
    // Pokaz governs only the text: the column of the other parity still gets its background and
    // the yellow of Przesylki, so both number columns are coloured across the whole row.
    const auto numer = [&](bool Pokaz, TColor Tlo, uint8_t Wyr) {
        if (Pokaz) c.Tekst = NumerPelny(r->Numer, r->Numer2);
        c.Tlo = r->Przesylki ? kSWDRZolty : Tlo;
        czarnyZaznaczony = rok < 2013;
        tryb = 2;
        c.Pogrubiona = !(zaznaczony && rok < 2011);
        c.Wyrownanie = Wyr;
        // Testing the text limits the frame to the column that shows the number. IRJ gives a green
        // frame from 2014 to 2018, IMVP a red one from 2019.
        if (rok >= 2014 && !c.Tekst.empty()) {
            if (r->IRJ && rok < 2019) c.Ramka = 0x00FF00;
            if (r->IMVP && rok >= 2019) c.Ramka = 0x0000FF;
        }
    };
    // Shared by the onward post and the line number. Up to 2014 the selection covers the cell;
    // later the cell keeps its pale background and a selected row shows as bold red text instead.
    const auto doPosterunku = [&](const std::string& Tekst, int32_t Rozmiar) {
        c.Tekst = Tekst;
        c.Rozmiar = Rozmiar;
        c.Wyrownanie = kSrodek;
        if (rok <= 2014) {
            c.Tlo = 0xC0DCC0;
            tryb = 2;
        } else {
            c.Tlo = 0xE8F3FF;
            tryb = 0;
            if (zaznaczony) {
                c.KolorTekstu = clRed;
                c.Pogrubiona = true;
            }
        }
    };
    const std::string bezPostoju = rok >= 2011 ? "0,0" : "0:0";
    // A train without an arrival or without a departure here has no stop to show, so both stop
    // columns fall back to the zero text even if the record holds one.
    const bool postoj = !r->BezPrzyjazdu && !r->BezOdjazdu;

    switch (static_cast<K>(rodzaj)) {
        case K::K:
            c.Znacznik = r->Kursuje ? 1 : 0;
            // The dispatcher's notes outrank the selection, so the reddish warning stays visible
            // on the selected row. The cell applies the selection background itself, hence mode 0.
            c.Tlo = !r->UwagiEksp.empty() && rok >= 2010 ? 0x5C5CFF : zaznaczony ? zTlo : siatka;
            tryb = 0;
            break;
        case K::NK:
            c.Znacznik = r->NieKursuje ? 1 : 0;
            // The first match wins: a carrier's resignation hides a closure cancellation, and both
            // hide the selection.
            c.Tlo = r->RezygnacjaPrzew ? 0xFF0000 : r->OdwolanieZamkn ? 0x808000 : zaznaczony ? zTlo : siatka;
            tryb = 0;
            break;
        case K::PrzPlan:
            if (!r->BezPrzyjazdu) c.Tekst = czas(r->PrzPlan);
            break;
        case K::OpPrz:
            // The planned time is needed as well as the delay because whole clock minutes are
            // compared. Planned at 10:00:40 with a delay of 0.5, the train comes at 10:01:10,
            // which makes a difference of 1 minute.
            if (!r->BezPrzyjazdu) c.Tekst = TekstOdchylki(r->PrzPlan, r->OpPrz);
            // Being different from the grid's colour, this background also survives the selection
            // under mode 1.
            if (r->Rozliczenie && rok >= 2010) c.Tlo = 0xC0DCC0;
            break;
        case K::PrzRzecz:
            // Times are in days and delays in minutes, hence the division by the 1440 minutes of a
            // day: a delay of 36 adds 0.025.
            if (!r->BezPrzyjazdu) c.Tekst = czas(r->PrzPlan + r->OpPrz / 1440.0);
            break;
        case K::Rodz:
            c.Tekst = r->Rodz;
            // From 2016 the source of the confirmation shows: green for an external one, dark red
            // for a device, and the external one wins when both are set. Before 2016 any
            // confirmation gives the same pale colour, as does the dispatcher's alone later. A
            // selected row keeps these colours.
            if (rok >= 2016 && r->PotwZewn) {
                c.Tlo = 0x008000;
                c.KolorTekstu = clWhite;
            } else if (rok >= 2016 && r->PotwUrzadz) {
                c.Tlo = 0x000080;
                c.KolorTekstu = clWhite;
            } else if (r->PotwZewn || r->PotwUrzadz || r->PotwDysp) {
                c.Tlo = 0xC0D8D8;
            }
            c.Wyrownanie = rok >= 2013 ? kSrodek : kLewo;
            break;
        case K::NumerNieparzysty:
            // The first number alone decides the parity. The pair 140 and 141, shown as "140/1",
            // belongs to the even column.
            numer(rok < 2010 || LiczbaNumeru(r->Numer) % 2 == 1,
                  rok >= 2017 ? 0xF2E4D7 : rok >= 2013 ? 0xEBB99D : siatka,
                  rok < 2010 || rok >= 2013 ? kSrodek : kPrawo);
            break;
        case K::NumerParzysty:
            numer(LiczbaNumeru(r->Numer) % 2 == 0, rok >= 2013 ? 0xC0DCC0 : siatka, rok >= 2013 ? kSrodek : kLewo);
            break;
        case K::ZPosterunku:
            c.Tekst = r->ZPosterunku;
            c.Rozmiar = 8;
            c.Wyrownanie = kSrodek;
            // Mode 0 keeps the orange of a TN train visible even on the selected row.
            if (rok >= 2015 && r->TN) {
                c.Tlo = 0x4080FF;
                tryb = 0;
            } else {
                c.Tlo = rok >= 2017 ? 0xF2E4D7 : 0xEBB99D;
                tryb = 2;
            }
            break;
        case K::DoPosterunku: doPosterunku(r->DoPosterunku, 8); break;
        case K::Linia: doPosterunku(r->NrLinii, 10); break;
        case K::Tor:
            c.Tekst = r->TorL ? "L" : "";
            c.KolorTekstu = clRed;
            c.Pogrubiona = true;
            c.Tlo = zaznaczony ? 0xE8F3FF : clSilver;
            tryb = 0;
            c.Wyrownanie = kSrodek;
            break;
        case K::PostojZam:
            c.Wyrownanie = kSrodek;
            // Here any text in the record gets the highlight, even one that says zero; the next
            // column tells the two apart.
            if (postoj && !r->PostojZam.empty()) {
                c.Tekst = r->PostojZam;
                c.Tlo = 0xA8D2FF;
            } else {
                c.Tekst = bezPostoju;
                // Left out for the selected row on purpose: mode 1 replaces only the grid's own
                // colour, so setting this tint would keep the selection off the cell. The same
                // condition guards the tints of the next three columns.
                if (rok >= 2014 && !zaznaczony) c.Tlo = 0xE2EFF1;
            }
            break;
        case K::PostojObl:
            c.Wyrownanie = kSrodek;
            if (!zaznaczony) c.Tlo = 0xE2EFF1;
            if (postoj && !r->PostojObl.empty()) {
                c.Tekst = r->PostojObl;
                // Both spellings of zero are compared because the text comes from the record, not
                // from the year. A real stop keeps its highlight on the selected row too.
                if (c.Tekst != "0,0" && c.Tekst != "0:0") c.Tlo = 0xA8D2FF;
            } else {
                c.Tekst = bezPostoju;
            }
            break;
        case K::TypPostoju:
            c.Tekst = r->TypPostoju;
            c.Wyrownanie = kSrodek;
            if (!zaznaczony) c.Tlo = c.Tekst == "ph" ? 0xFFFBF0 : 0xE2EFF1;
            break;
        case K::PeronTor:
            c.Tekst = r->PeronTor;
            c.Wyrownanie = kSrodek;
            if (!zaznaczony) c.Tlo = 0xF0CAA6;
            break;
        case K::OdjPlan:
            if (!r->BezOdjazdu) c.Tekst = czas(r->OdjPlan);
            break;
        case K::OpOdj:
            if (!r->BezOdjazdu) c.Tekst = TekstOdchylki(r->OdjPlan, r->OpOdj);
            break;
        case K::OdjRzecz:
            if (!r->BezOdjazdu) c.Tekst = czas(r->OdjPlan + r->OpOdj / 1440.0);
            // From 2016 StojProg picks the stronger orange over the pale red; earlier years have
            // one blue for both. As it differs from the grid's colour, the mark normally stays on
            // the selected row.
            if (r->Stoj || r->StojInna) c.Tlo = rok >= 2016 ? (r->StojProg ? 0x3278E4 : 0xCCCCFF) : 0xF0CAA6;
            break;
        case K::StacjaPocz:
            c.Tekst = r->StacjaPocz;
            c.Wyrownanie = kLewo;
            break;
        case K::StacjaKonc:
            c.Tekst = r->StacjaKonc;
            c.Wyrownanie = kLewo;
            break;
        case K::Przewoznik:
            c.Tekst = r->Przewoznik;
            c.Wyrownanie = kLewo;
            // Yellow marks the user's own notes and, under mode 1, is not covered by the
            // selection.
            if (!r->UwagiWlasne.empty() && rok >= 2019) c.Tlo = kSWDRZolty;
            break;
        case K::Wskaznik: break;
    }
    // The selection: mode 1 where the cell has the grid's colour, mode 2
    // where it is not yellow; mode 0 keeps the cell's colours.
    if (zaznaczony && ((tryb == 1 && c.Tlo == siatka) || (tryb == 2 && c.Tlo != kSWDRZolty))) {
        c.Tlo = zTlo;
        c.KolorTekstu = czarnyZaznaczony ? clBlack : zTekst;
    }
    // Set last so that the pen follows the final background, with the selection already applied.
    c.Pioro = c.Tlo;
    return c;
}

TSWDRKomorka KomorkaTrasy(const TFormSWDR& F, int32_t Kolumna, int32_t Wiersz)
{
    using K = TSWDRKolTrasy;
    const int32_t rok = F.RokWersji;
    const TSWDRSiatka& s = F.SiatkaTrasy;
    const int32_t rodzaj = s.RodzajKolumny(Kolumna);
    // The selected row may lie beyond the current route, since the owner can refill Trasa at any
    // time. Everything after the guards relies on this test before it reads the record.
    const bool jest = Wiersz >= 1 && Wiersz <= static_cast<int32_t>(F.Trasa.size());
    const bool zaznaczony = Wiersz >= 1 && Wiersz == F.sgTrasaRow;
    TSWDRKomorka c;
    if (rodzaj == R(K::Wskaznik)) {
        c.Wskaznik = true;
        c.Strzalka = zaznaczony && jest;
        return c;
    }
    c.KolorLinii = rok < 2014 ? 0xE0E0E0 : 0x808080;
    if (rodzaj < 0) {
        c.Pusta = true;
        return c;
    }
    if (Wiersz == 0) {
        TSWDRKomorka n = Naglowek(s.Opisy[static_cast<std::size_t>(Kolumna)], rok);
        n.KolorLinii = c.KolorLinii;
        return n;
    }
    if (!jest) {
        c.Pusta = true;
        return c;
    }
    // Row 0 is the header, so row 1 shows Trasa[0].
    const TFSWDRDaneTrasa& t = F.Trasa[static_cast<std::size_t>(Wiersz - 1)];
    const TColor siatka = F.KolorSiatek;
    const TColor zTlo = rok < 2011 ? clSilver : kZaznaczenie;
    const TColor zTekst = rok < 2011 ? clBlack : clWhite;
    // The first point has no arrival and the last no departure, so those cells stay without text.
    // A route of one point shows neither.
    const bool przyjazd = Wiersz > 1;
    const bool odjazd = Wiersz < static_cast<int32_t>(F.Trasa.size());
    // The actual date and hour are both taken from this sum, so a delay can carry the date over
    // midnight: planned 23:50 with a delay of 20 shows 00:10 and the next day's date.
    const double prz = t.PrzPlan + t.OpPrz / 1440.0;
    const double odj = t.OdjPlan + t.OpOdj / 1440.0;
    const std::string bezPostoju = rok >= 2011 ? "0,0" : "0:0";
    c.Tlo = siatka;
    c.Wyrownanie = kSrodek;
    // Set by the two columns whose colour carries information; the selection then spares them if
    // they have been coloured.
    bool wlasneKolory = false;  // the station and the arrival delay
    switch (static_cast<K>(rodzaj)) {
        case K::PrzPlanData:
            if (przyjazd) c.Tekst = F.TekstDatyTrasy(t.PrzPlan);
            break;
        case K::PrzPlanGodz:
            if (przyjazd) c.Tekst = TimeToHM(t.PrzPlan);
            break;
        case K::PrzRzData:
            c.Tlo = 0xFFFBF0;
            if (przyjazd) c.Tekst = F.TekstDatyTrasy(prz);
            break;
        case K::PrzRzGodz:
            c.Tlo = 0xFFFBF0;
            if (przyjazd) c.Tekst = TimeToHM(prz);
            break;
        case K::OpPrz:
            wlasneKolory = true;
            if (przyjazd) c.Tekst = TekstOdchylki(t.PrzPlan, t.OpPrz);
            // Unlike the list, the route colours confirmations only from 2016; for earlier years
            // the mark in the next column shows them.
            if (rok >= 2016 && t.PotwZewn) {
                c.Tlo = 0x008000;
                c.KolorTekstu = clWhite;
            } else if (rok >= 2016 && t.PotwUrzadz) {
                c.Tlo = 0x000080;
                c.KolorTekstu = clWhite;
            } else if (rok >= 2016 && t.PotwDysp) {
                c.Tlo = 0xC0D8D8;
            }
            break;
        case K::Potw:
            // Any one of the three confirmations gives mark 3, none gives 2. These differ from the
            // 0 and 1 of the list's marks.
            c.Znacznik = t.PotwZewn || t.PotwUrzadz || t.PotwDysp ? 3 : 2;
            break;
        case K::Lp: c.Tekst = std::to_string(Wiersz); break;
        case K::Stacja:
            wlasneKolory = true;
            c.Tekst = t.Stacja;
            c.Wyrownanie = kLewo;
            if (t.Stoj) c.Tlo = 0xF0CAA6;
            break;
        // Only an empty text becomes zero here; unlike in the list, the end points of the route
        // are not treated apart.
        case K::PostojZam: c.Tekst = t.PostojZam.empty() ? bezPostoju : t.PostojZam; break;
        case K::PostojObl: c.Tekst = t.PostojObl.empty() ? bezPostoju : t.PostojObl; break;
        case K::TypPostoju:
            c.Tekst = t.TypPostoju;
            c.Wyrownanie = kLewo;
            if (c.Tekst == "ph") c.Tlo = 0xFFFBF0;
            break;
        case K::Gwiazdka: c.Tekst = t.Gwiazdka ? "*" : ""; break;
        case K::PeronTor: c.Tekst = t.PeronTor; break;
        case K::OdjPlanData:
            if (odjazd) c.Tekst = F.TekstDatyTrasy(t.OdjPlan);
            break;
        case K::OdjPlanGodz:
            if (odjazd) c.Tekst = TimeToHM(t.OdjPlan);
            break;
        case K::OdjRzData:
            c.Tlo = 0xFFFBF0;
            if (odjazd) c.Tekst = F.TekstDatyTrasy(odj);
            break;
        case K::OdjRzGodz:
            c.Tlo = 0xFFFBF0;
            if (odjazd) c.Tekst = TimeToHM(odj);
            break;
        case K::OpOdj:
            if (odjazd) c.Tekst = TekstOdchylki(t.OdjPlan, t.OpOdj);
            break;
        case K::Rodzaj:
            c.Tekst = t.Rodz;
            c.Wyrownanie = kLewo;
            break;
        case K::Linia: c.Tekst = t.NrLinii; break;
        case K::Gotow:
            c.Tekst = t.Gotow;
            c.Rozmiar = 8;
            break;
        case K::CzasWpis:
            c.Tekst = t.CzasWpis;
            c.Rozmiar = 8;
            break;
        case K::Maszynista:
            c.Tekst = t.Maszynista;
            c.Rozmiar = 8;
            break;
        case K::SeriaPl:
            c.Tekst = t.SeriaPl;
            c.Wyrownanie = kLewo;
            break;
        case K::DlPl: c.Tekst = t.DlPl; break;
        case K::BruttoPl: c.Tekst = t.BruttoPl; break;
        case K::SeriaRz:
            c.Tekst = t.SeriaRz;
            c.Wyrownanie = kLewo;
            break;
        case K::DlRz: c.Tekst = t.DlRz; break;
        case K::BruttoRz: c.Tekst = t.BruttoRz; break;
        case K::RCzas: c.Tekst = t.RCzas; break;
        case K::VMax: c.Tekst = t.VMax; break;
        case K::Km: c.Tekst = t.Km; break;
        case K::RodzajRJ:
            c.Tekst = t.RodzajRJ;
            c.Wyrownanie = kLewo;
            break;
        case K::NrZam: c.Tekst = t.NrZam; break;
        case K::Wskaznik: break;
    }
    // The selection covers the pale tints of the actual times and of the "ph" stops, unlike the
    // mode rules of the list. Only a coloured station or arrival delay keeps its own colours, so a
    // held train's station stays blue when selected.
    if (zaznaczony && (!wlasneKolory || c.Tlo == siatka)) {
        c.Tlo = zTlo;
        c.KolorTekstu = zTekst;
    }
    c.Pioro = c.Tlo;
    return c;
}
