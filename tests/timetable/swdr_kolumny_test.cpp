// The dispatcher-support grids by version year: the columns of the list
// and the route (count, kinds, widths, headers, colours, the indicator
// column before 2011), and what each cell shows in which colours, with the
// selection and the selection bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "timetable/swdr_forma.h"
#include "timetable/swdr_kolumny.h"

namespace swdr_kolumny_test {

using KW = TSWDRKolWykazu;
using KT = TSWDRKolTrasy;

// A time of day as a fraction of a day, to the minute: Hm(10, 12) is 612 / 1440 = 0.425.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Reduces a year's columns to their kinds, left to right, so that one comparison checks both which
// columns exist and their order.
std::vector<KW> RodzajeWykazu(int32_t Rok)
{
    std::vector<KW> r;
    for (const TSWDRKolumna& k : KolumnyWykazu(Rok)) r.push_back(static_cast<KW>(k.Rodzaj));
    return r;
}

TEST(SWDRKolumny, TheListsColumnsByYear)
{
    // These seven and the six below are in the list in every year tested. What varies is the
    // indicator column in front and the group between the two blocks.
    const std::vector<KW> zawsze1 = {KW::K, KW::NK, KW::PrzPlan, KW::OpPrz, KW::PrzRzecz, KW::Rodz, KW::NumerNieparzysty};
    const std::vector<KW> zawsze2 = {KW::OdjPlan, KW::OpOdj, KW::OdjRzecz, KW::StacjaPocz, KW::StacjaKonc, KW::Przewoznik};
    // Puts a year's list together as front, first block, middle, second block. The fixed part is
    // 13 columns, so 2010 with one in front and two in the middle gives 16, and 2016 with nine in
    // the middle gives 22.
    const auto wykaz = [&](std::vector<KW> przed, std::vector<KW> srodek) {
        std::vector<KW> w = std::move(przed);
        w.insert(w.end(), zawsze1.begin(), zawsze1.end());
        w.insert(w.end(), srodek.begin(), srodek.end());
        w.insert(w.end(), zawsze2.begin(), zawsze2.end());
        return w;
    };
    // The years are those at which the set of columns changes, with 2019 and 2020 added to show
    // that it then stays the same. The count is written out separately so that it also checks the
    // grid built from the columns.
    const struct {
        int32_t Rok;
        std::vector<KW> Rodzaje;
        int32_t Kolumny;
    } lata[] = {
        {2009, wykaz({KW::Wskaznik}, {}), 14},
        {2010, wykaz({KW::Wskaznik}, {KW::NumerParzysty, KW::PostojZam}), 16},
        {2011, wykaz({}, {KW::NumerParzysty, KW::PostojZam}), 15},
        {2013, wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Linia, KW::PostojZam}), 18},
        {2014,
         wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Linia, KW::PostojZam, KW::PostojObl,
                    KW::TypPostoju}),
         20},
        {2015,
         wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Linia, KW::PostojZam, KW::PostojObl,
                    KW::TypPostoju, KW::PeronTor}),
         21},
        {2016,
         wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Tor, KW::Linia, KW::PostojZam,
                    KW::PostojObl, KW::TypPostoju, KW::PeronTor}),
         22},
        {2019,
         wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Tor, KW::Linia, KW::PostojZam,
                    KW::PostojObl, KW::TypPostoju, KW::PeronTor}),
         22},
        {2020,
         wykaz({}, {KW::ZPosterunku, KW::NumerParzysty, KW::DoPosterunku, KW::Tor, KW::Linia, KW::PostojZam,
                    KW::PostojObl, KW::TypPostoju, KW::PeronTor}),
         22},
    };
    for (const auto& l : lata) {
        EXPECT_EQ(RodzajeWykazu(l.Rok), l.Rodzaje) << l.Rok;
        const TSWDRSiatka s = ZbudujSiatke(KolumnyWykazu(l.Rok), l.Rok, kSWDRKolWykazu, 14);
        EXPECT_EQ(s.Kolumny, l.Kolumny) << l.Rok;
        EXPECT_EQ(s.StaleKolumny, l.Rok < 2011 ? 1 : 0) << l.Rok;
        EXPECT_EQ(s.WysNaglowka, l.Rok < 2011 ? 16 : 21) << l.Rok;
        // KolumnaRodzaju maps a kind to its column index, with -1 for a kind the year does not
        // have. The indicator is therefore column 0 before 2011 and -1 from then on, and it is
        // also the one fixed column.
        EXPECT_EQ(s.KolumnaRodzaju[static_cast<std::size_t>(KW::Przewoznik)], l.Kolumny - 1) << "the carrier comes last";
        EXPECT_EQ(s.KolumnaRodzaju[static_cast<std::size_t>(KW::Wskaznik)], l.Rok < 2011 ? 0 : -1) << l.Rok;
    }
    // Widths, headers and colours that change with the year.
    const auto kol = [](int32_t Rok, KW Rodzaj) {
        // A linear search by kind, because a column's position shifts from year to year. A record
        // of kind -1 is returned when the year has no such column.
        for (const TSWDRKolumna& k : KolumnyWykazu(Rok)) {
            if (k.Rodzaj == static_cast<int32_t>(Rodzaj)) return k;
        }
        return TSWDRKolumna{-1, 0, "", 0, 0, 0};
    };
    EXPECT_EQ(kol(2009, KW::Wskaznik).Szerokosc, 12);
    // This column's width follows its header: 39 for "Postój", 68 for the longer "Postój zam.",
    // and 50 once it is cut to "P. zam." in 2013.
    EXPECT_EQ(kol(2010, KW::PostojZam).Szerokosc, 39);
    EXPECT_EQ(kol(2010, KW::PostojZam).Naglowek, "Postój");
    EXPECT_EQ(kol(2012, KW::PostojZam).Szerokosc, 68);
    EXPECT_EQ(kol(2012, KW::PostojZam).Naglowek, "Postój zam.");
    EXPECT_EQ(kol(2013, KW::PostojZam).Szerokosc, 50);
    EXPECT_EQ(kol(2013, KW::PostojZam).Naglowek, "P. zam.");
    EXPECT_EQ(kol(2013, KW::PostojZam).KolorNaglowka, 0x984E00);
    EXPECT_EQ(kol(2016, KW::PostojZam).KolorNaglowka, 0);
    // The columns of 2019 and 2020 are the same in the table above; the width of the number column
    // is what sets the two years apart here.
    EXPECT_EQ(kol(2019, KW::NumerNieparzysty).Szerokosc, 60);
    EXPECT_EQ(kol(2020, KW::NumerNieparzysty).Szerokosc, 70);
    EXPECT_EQ(kol(2012, KW::NumerNieparzysty).Naglowek, "Numer");
    EXPECT_EQ(kol(2013, KW::NumerNieparzysty).Naglowek, "Nr poc.");
    // The header text and the gradient change together between 2012 and 2013, so both sides of
    // that boundary are checked.
    EXPECT_EQ(kol(2012, KW::NumerNieparzysty).Gradient, 0x0D0D54);
    EXPECT_EQ(kol(2013, KW::NumerNieparzysty).Gradient, 0xCCCD0D);
    EXPECT_EQ(kol(2013, KW::NumerNieparzysty).KolorNaglowka, 0);
    EXPECT_EQ(kol(2013, KW::NumerParzysty).Gradient, 0x0D540D);
    EXPECT_EQ(kol(2012, KW::StacjaPocz).Naglowek, "Relacja początkowa");
    EXPECT_EQ(kol(2013, KW::StacjaKonc).Naglowek, "Stacja końcowa");
    EXPECT_EQ(kol(2010, KW::StacjaPocz).KolorNaglowka, 0);
    EXPECT_EQ(kol(2011, KW::Przewoznik).KolorNaglowka, 0xFFFFFF);
    EXPECT_EQ(kol(2009, KW::K).Wypelnienie, 0x800080);
    EXPECT_EQ(kol(2016, KW::Tor).Gradient, 0xD8D8D8);
    EXPECT_EQ(kol(2013, KW::ZPosterunku).Naglowek, "Z kierunku post.");
}

TEST(SWDRKolumny, TheRoutesColumnsByYearAndLength)
{
    // The shortened route drops columns from the full one: 28 to 17 in 2009, 34 to 20 in 2016.
    // From 2009 to 2011 both forms lose exactly one.
    const struct {
        int32_t Rok;
        bool Skrocona;
        int32_t Kolumny;
    } lata[] = {{2009, false, 28}, {2009, true, 17}, {2011, false, 27}, {2011, true, 16},
                {2013, false, 31}, {2013, true, 17}, {2014, false, 33}, {2016, false, 34}, {2016, true, 20}};
    for (const auto& l : lata) {
        const TSWDRSiatka s = ZbudujSiatke(KolumnyTrasy(l.Rok, l.Skrocona), l.Rok, kSWDRKolTrasy, 16);
        EXPECT_EQ(static_cast<int32_t>(KolumnyTrasy(l.Rok, l.Skrocona).size()), l.Kolumny) << l.Rok << l.Skrocona;
        // The last argument of ZbudujSiatke is the least number of columns of the grid. The
        // narrowest case, the shortened route of 2011, has exactly 16 and so just meets it.
        EXPECT_EQ(s.Kolumny, std::max(16, l.Kolumny)) << l.Rok << l.Skrocona;
    }
    const std::vector<TSWDRKolumna> k = KolumnyTrasy(2010, false);
    // Positions count from 0 and include the indicator, so in 2010 the station at index 8 is the
    // ninth column. Without the indicator, from 2011, the same index means a column one place
    // further on.
    EXPECT_EQ(k[0].Rodzaj, static_cast<int32_t>(KT::Wskaznik));
    EXPECT_EQ(k[8].Naglowek, "Stacja");
    EXPECT_EQ(k[9].Naglowek, "Postój");
    EXPECT_EQ(k[9].Szerokosc, 46);
    EXPECT_EQ(k[9].Wypelnienie, 0xC0C0C0);
    EXPECT_EQ(k[9].Gradient, 0xB0BAC0);
    EXPECT_EQ(KolumnyTrasy(2011, true)[8].Szerokosc, 75);
    EXPECT_EQ(KolumnyTrasy(2011, true)[1].KolorNaglowka, 0);
    EXPECT_EQ(KolumnyTrasy(2011, true)[1].Gradient, 0x81B3E9);
}

// A screen of a year with records, its list built.
class SWDRKomorki : public ::testing::Test {
protected:
    // The year must be set before UstawWersje, which builds the grids that W and T look columns up
    // in. It can be called again within a test to change the version: the records stay, and the
    // grids are built anew. DataBazowa gives the times a date, which the cells show as 07-10 or
    // 07-10-24.
    void Rok(int32_t R)
    {
        f.RokWersji = R;
        f.DataBazowa = 45572;
        f.UstawWersje();
    }
    // Sets just what a row needs; remarks, flags and stations keep their defaults, so any special
    // colour in a cell comes from a flag the test itself set.
    TFSWDRDaneWykaz Rek(const std::string& Numer, double Prz, double Odj)
    {
        TFSWDRDaneWykaz r;
        r.Numer = Numer;
        r.PrzPlan = Prz;
        r.OdjPlan = Odj;
        r.Kursuje = true;
        return r;
    }
    // Finds the cell by kind in the grid of the current year, so a test does not depend on column
    // positions. Row 0 is the header and records start at 1. The cell is worked out at each call
    // from the form's present state, so a change to f shows in the next call. The kind should
    // exist in the year chosen, since an absent one maps to column -1.
    TSWDRKomorka W(KW Rodzaj, int32_t Wiersz)
    {
        return KomorkaWykazu(f, f.SiatkaWykazu.KolumnaRodzaju[static_cast<std::size_t>(Rodzaj)], Wiersz);
    }
    // The same lookup for the route grid: row 1 is the first point of f.Trasa.
    TSWDRKomorka T(KT Rodzaj, int32_t Wiersz)
    {
        return KomorkaTrasy(f, f.SiatkaTrasy.KolumnaRodzaju[static_cast<std::size_t>(Rodzaj)], Wiersz);
    }
    TFormSWDR f;
};

TEST_F(SWDRKomorki, AWholeNumberTooLongForAnIntegerKeepsItsParity)
{
    Rok(2024);
    // With the last character added the number has 30 digits, more than a 64-bit integer can hold.
    // The expected columns can therefore be reached only if parity is taken from the last digit
    // and not from a converted value.
    const std::string dlugiParzysty(29, '1');
    // The rising times keep the sorted order equal to the order written here, so row n is record n
    // - 1.
    f.Wykaz = {Rek(dlugiParzysty + "4", Hm(10, 10), -1), Rek(dlugiParzysty + "3", Hm(10, 20), -1),
               Rek(dlugiParzysty + "x", Hm(10, 30), -1)};
    f.Odswiez();
    EXPECT_EQ(W(KW::NumerParzysty, 1).Tekst, dlugiParzysty + "4");
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Tekst, "");
    EXPECT_EQ(W(KW::NumerNieparzysty, 2).Tekst, dlugiParzysty + "3");
    EXPECT_EQ(W(KW::NumerParzysty, 2).Tekst, "");
    // Not a whole number: in neither column.
    EXPECT_EQ(W(KW::NumerParzysty, 3).Tekst, "");
    EXPECT_EQ(W(KW::NumerNieparzysty, 3).Tekst, "");
}

TEST_F(SWDRKomorki, ListCellsTheirTextsAndColours)
{
    Rok(2024);
    // Sorted by 10:10, 11:00 (a departure, as that train has no arrival) and 12:00, so the records
    // keep their order and fill rows 1 to 3.
    f.Wykaz = {Rek("4512", Hm(10, 10), Hm(10, 12)), Rek("4513", -1, Hm(11, 0)), Rek("IC x", Hm(12, 0), -1)};
    // The first record carries many flags at once. They can be checked together because they show
    // in different cells: TorL in the track column, TN in the column before the even number, IMVP
    // in the number's frame, UwagiWlasne in the carrier's background.
    f.Wykaz[0].OpPrz = 5.0f;
    f.Wykaz[0].UwagiEksp = "uwaga";
    f.Wykaz[0].PotwZewn = true;
    f.Wykaz[0].TorL = true;
    f.Wykaz[0].PostojZam = "3";
    f.Wykaz[0].PostojObl = "2,0";
    f.Wykaz[0].TypPostoju = "ph";
    f.Wykaz[0].Stoj = true;
    f.Wykaz[0].StojProg = true;
    f.Wykaz[0].TN = true;
    f.Wykaz[0].IMVP = true;
    f.Wykaz[0].UwagiWlasne = "w";
    f.Wykaz[1].BezPrzyjazdu = true;
    f.Wykaz[1].RezygnacjaPrzew = true;
    f.Wykaz[1].NieKursuje = true;
    f.Wykaz[1].Kursuje = false;
    f.Wykaz[1].Przesylki = true;
    f.Wykaz[2].BezOdjazdu = true;
    f.Wykaz[2].PotwDysp = true;
    f.Odswiez();
    // Row 1: train 4512.
    EXPECT_EQ(W(KW::PrzPlan, 1).Tekst, "07-10 10:10");
    EXPECT_EQ(W(KW::OpPrz, 1).Tekst, "5");
    // The actual time is worked out from the plan and the delay: 10:10 plus 5 minutes.
    EXPECT_EQ(W(KW::PrzRzecz, 1).Tekst, "07-10 10:15");
    EXPECT_EQ(W(KW::PrzPlan, 1).Wyrownanie, 0);
    EXPECT_EQ(W(KW::K, 1).Znacznik, 1);
    EXPECT_EQ(W(KW::K, 1).Tlo, 0x5C5CFF) << "the train has remarks";
    // Green comes from PotwZewn. Row 3, with PotwDysp instead, gets another background in the same
    // column.
    EXPECT_EQ(W(KW::Rodz, 1).Tlo, 0x008000);
    EXPECT_EQ(W(KW::Rodz, 1).KolorTekstu, 0xFFFFFF);
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Tekst, "");
    EXPECT_EQ(W(KW::NumerParzysty, 1).Tekst, "4512");
    EXPECT_EQ(W(KW::NumerParzysty, 1).Tlo, 0xC0DCC0);
    EXPECT_TRUE(W(KW::NumerParzysty, 1).Pogrubiona);
    EXPECT_EQ(W(KW::NumerParzysty, 1).Ramka, 0x0000FF) << "IMVP from 2019";
    EXPECT_EQ(W(KW::ZPosterunku, 1).Tlo, 0x4080FF) << "dangerous goods from 2015";
    EXPECT_EQ(W(KW::ZPosterunku, 1).Rozmiar, 8);
    EXPECT_EQ(W(KW::DoPosterunku, 1).Tlo, 0xE8F3FF);
    EXPECT_EQ(W(KW::Tor, 1).Tekst, "L");
    EXPECT_EQ(W(KW::Tor, 1).KolorTekstu, 0x0000FF);
    EXPECT_EQ(W(KW::Tor, 1).Tlo, 0xC0C0C0);
    EXPECT_EQ(W(KW::PostojZam, 1).Tekst, "3");
    EXPECT_EQ(W(KW::PostojZam, 1).Tlo, 0xA8D2FF);
    EXPECT_EQ(W(KW::PostojObl, 1).Tlo, 0xA8D2FF);
    EXPECT_EQ(W(KW::TypPostoju, 1).Tlo, 0xFFFBF0);
    EXPECT_EQ(W(KW::OdjRzecz, 1).Tlo, 0x3278E4) << "a stop order with a forecast";
    EXPECT_EQ(W(KW::Przewoznik, 1).Tlo, 0x00FFFF) << "own remarks from 2019";
    EXPECT_EQ(W(KW::Przewoznik, 1).Wyrownanie, 255);
    // Row 2: 4513 starts here, its carrier resigned, extraordinary goods.
    EXPECT_EQ(W(KW::PrzPlan, 2).Tekst, "");
    EXPECT_EQ(W(KW::OpPrz, 2).Tekst, "");
    EXPECT_EQ(W(KW::OdjPlan, 2).Tekst, "07-10 11:00");
    EXPECT_EQ(W(KW::NK, 2).Znacznik, 1);
    EXPECT_EQ(W(KW::NK, 2).Tlo, 0xFF0000);
    // Kursuje is false for this record, so the mark that row 1 has in this column is missing and
    // the neighbouring one is set instead.
    EXPECT_EQ(W(KW::K, 2).Znacznik, 0);
    EXPECT_EQ(W(KW::NumerNieparzysty, 2).Tekst, "4513");
    EXPECT_EQ(W(KW::NumerNieparzysty, 2).Tlo, 0x00FFFF);
    // An empty stop time is shown as zero and not left blank, here with a comma; version 2010
    // writes it with a colon.
    EXPECT_EQ(W(KW::PostojZam, 2).Tekst, "0,0");
    EXPECT_EQ(W(KW::PostojZam, 2).Tlo, 0xE2EFF1);
    // Row 3: a number that is no number shows in neither column.
    EXPECT_EQ(W(KW::NumerNieparzysty, 3).Tekst, "");
    EXPECT_EQ(W(KW::NumerParzysty, 3).Tekst, "");
    EXPECT_EQ(W(KW::OdjRzecz, 3).Tekst, "");
    EXPECT_EQ(W(KW::Rodz, 3).Tlo, 0xC0D8D8) << "confirmed by the dispatcher";
    // The header and rows without a record.
    const TSWDRKomorka n = W(KW::NumerNieparzysty, 0);
    EXPECT_EQ(n.Tekst, "Nr poc.");
    EXPECT_TRUE(n.Pogrubiona);
    EXPECT_EQ(n.Rozmiar, 8);
    EXPECT_EQ(n.Gradient, 0xCCCD0D);
    EXPECT_EQ(n.KolorTekstu, 0);
    EXPECT_EQ(n.KolorLinii, 0x808080);
    // There are three records, so row 4 has none behind it. Its cell is marked empty, and no
    // record is read.
    EXPECT_TRUE(W(KW::PrzPlan, 4).Pusta);
    // Without "Prezentuj daty", and without a date: weekday names.
    f.chkDaty = false;
    EXPECT_EQ(W(KW::PrzPlan, 1).Tekst, "10:10");
    f.chkDaty = true;
    // Without a base date there is no calendar day to print, so the weekday stands in its place.
    // The planned times lie within day 0, which is shown as Monday. The option is switched on
    // again first, as it governs the whole day part.
    f.DataBazowa = 0;
    EXPECT_EQ(W(KW::PrzPlan, 1).Tekst, "Pn 10:10");
}

TEST_F(SWDRKomorki, TheSelectedRowAndTheBar)
{
    Rok(2024);
    f.Wykaz = {Rek("1", Hm(10, 0), Hm(10, 1)), Rek("2", Hm(11, 0), Hm(11, 1))};
    f.Wykaz[1].Przesylki = true;
    f.Odswiez();
    // Selects the row before any bar exists, to fix the plain selection colours as the base for
    // the bar's colours below.
    f.sgWykazSelectCell(1);
    EXPECT_EQ(W(KW::PrzPlan, 1).Tlo, 0xC08000) << "no bar";
    EXPECT_EQ(W(KW::PrzPlan, 1).KolorTekstu, 0xFFFFFF);
    EXPECT_EQ(W(KW::PrzPlan, 2).Tlo, kSWDRKremowy);
    // The bar of a departure on the selected row: lime with black text.
    f.WstegaRodzaj = 2;
    f.WstegaRek = f.IndeksWiersza(1);
    EXPECT_EQ(W(KW::PrzPlan, 1).Tlo, 0x00FF00);
    EXPECT_EQ(W(KW::PrzPlan, 1).KolorTekstu, 0);
    // Just the kind changes from here on; the record stays, so the same row is recoloured:
    // 0xFF00FF for an arrival and 0xFFFF00 for a passage.
    f.WstegaRodzaj = 1;
    EXPECT_EQ(W(KW::OdjPlan, 1).Tlo, 0xFF00FF);
    f.WstegaRodzaj = 3;
    EXPECT_EQ(W(KW::OdjPlan, 1).Tlo, 0xFFFF00);
    EXPECT_EQ(W(KW::PostojObl, 1).Tlo, 0xFFFF00) << "mode 1 on the selected row's grid-coloured cell";
    EXPECT_EQ(W(KW::Tor, 1).Tlo, 0xE8F3FF) << "mode 0 keeps the cell's colours";
    // Another row selected: the bar is dropped.
    f.sgWykazSelectCell(2);
    EXPECT_EQ(W(KW::PrzPlan, 2).Tlo, 0xC08000);
    EXPECT_EQ(f.WstegaRodzaj, 0);
    EXPECT_EQ(f.WstegaRek, -1);
    // Yellow numbers stay yellow when selected (mode 2).
    EXPECT_EQ(W(KW::NumerParzysty, 2).Tlo, 0x00FFFF);
    EXPECT_EQ(W(KW::NumerNieparzysty, 2).Tlo, 0x00FFFF);
}

TEST_F(SWDRKomorki, EarlyVersions)
{
    Rok(2010);
    // The second number is not numeric so that the same record can show the difference between
    // 2010, where numbers are split by parity, and 2009, where they are not.
    f.Wykaz = {Rek("1", Hm(10, 0), Hm(10, 1)), Rek("x", Hm(11, 0), Hm(11, 1))};
    f.Wykaz[0].UwagiEksp = "u";
    f.Wykaz[0].IRJ = true;
    f.Wykaz[0].Stoj = true;
    f.Wykaz[0].Rozliczenie = true;
    f.Odswiez();
    f.sgWykazSelectCell(1);
    // Column 0 is addressed directly, as the indicator sits there in this version. Each row has
    // the indicator cell, but the arrow marks just the selected one.
    const TSWDRKomorka w = KomorkaWykazu(f, 0, 1);
    EXPECT_TRUE(w.Wskaznik);
    EXPECT_TRUE(w.Strzalka);
    EXPECT_FALSE(KomorkaWykazu(f, 0, 2).Strzalka);
    EXPECT_EQ(W(KW::PrzPlan, 1).Tlo, 0xC0C0C0) << "silver selection before 2011";
    EXPECT_EQ(W(KW::PrzPlan, 1).Wyrownanie, 1) << "right-aligned before 2013";
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Tekst, "1");
    EXPECT_FALSE(W(KW::NumerNieparzysty, 1).Pogrubiona) << "not bold on the selected row before 2011";
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Wyrownanie, 1);
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Ramka, -1) << "frames from 2014";
    EXPECT_EQ(W(KW::OpPrz, 2).Tlo, kSWDRKremowy);
    EXPECT_EQ(W(KW::OdjRzecz, 1).Tlo, 0xF0CAA6) << "a stop order before 2016";
    EXPECT_EQ(W(KW::Rodz, 1).Wyrownanie, 255);
    EXPECT_EQ(W(KW::K, 1).Tlo, 0x5C5CFF);
    EXPECT_EQ(W(KW::PostojZam, 1).Tekst, "0:0");
    EXPECT_EQ(W(KW::PrzPlan, 0).Tlo, 0x008080) << "header fill before 2011";
    // A gradient of -1 means none: the header of this version is one solid fill, while 2024 gives
    // a real gradient colour.
    EXPECT_EQ(W(KW::PrzPlan, 0).Gradient, -1);
    EXPECT_EQ(W(KW::PrzPlan, 0).KolorLinii, 0xE0E0E0);
    // The version changes with the records kept. The list is refreshed after it so that the rows
    // belong to the rebuilt grid.
    Rok(2009);
    f.Odswiez();
    EXPECT_EQ(W(KW::NumerNieparzysty, 2).Tekst, "x") << "before 2010 every number is in the one column";
    Rok(2014);
    f.Odswiez();
    // The IRJ flag has been set since the start of the test, but the same record had no frame (-1)
    // under 2010. The frame depends on the version as well as on the flag.
    EXPECT_EQ(W(KW::NumerNieparzysty, 1).Ramka, 0x00FF00) << "IRJ before 2019";
}

TEST_F(SWDRKomorki, RouteCells)
{
    Rok(2016);
    // The points are written straight into f.Trasa, and the route cells read them without a
    // refresh.
    f.Trasa.resize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        // One hour between points: arrivals at 10:00, 11:00 and 12:00, each departure two minutes
        // later. The first point has an arrival and the last a departure on purpose, to show that
        // those cells are left blank because of their position and not for lack of a time.
        f.Trasa[i].PrzPlan = Hm(10, 0) + i / 24.0;
        f.Trasa[i].OdjPlan = Hm(10, 2) + i / 24.0;
        f.Trasa[i].Stacja = "S" + std::to_string(i);
    }
    f.Trasa[1].OpPrz = 3.0f;
    f.Trasa[1].PotwZewn = true;
    f.Trasa[1].Stoj = true;
    f.Trasa[1].TypPostoju = "ph";
    f.Trasa[2].PostojZam = "5";
    EXPECT_EQ(T(KT::PrzPlanData, 1).Tekst, "") << "no arrival at the first point";
    EXPECT_EQ(T(KT::OpPrz, 1).Tekst, "");
    EXPECT_EQ(T(KT::OdjPlanData, 1).Tekst, "07-10-24");
    EXPECT_EQ(T(KT::OdjPlanGodz, 1).Tekst, "10:02");
    EXPECT_EQ(T(KT::OdjRzGodz, 3).Tekst, "") << "no departure at the last point";
    // Planned 11:00 plus the 3 minutes of OpPrz. The middle point is the one with both an arrival
    // and a departure to show.
    EXPECT_EQ(T(KT::PrzRzGodz, 2).Tekst, "11:03");
    EXPECT_EQ(T(KT::PrzRzGodz, 2).Tlo, 0xFFFBF0);
    EXPECT_EQ(T(KT::OpPrz, 2).Tekst, "3");
    EXPECT_EQ(T(KT::OpPrz, 2).Tlo, 0x008000);
    // The confirmation column always carries a mark here: 3 for the point with PotwZewn, 2 for one
    // without it.
    EXPECT_EQ(T(KT::Potw, 2).Znacznik, 3);
    EXPECT_EQ(T(KT::Potw, 1).Znacznik, 2);
    EXPECT_EQ(T(KT::Lp, 3).Tekst, "3");
    EXPECT_EQ(T(KT::Stacja, 2).Tlo, 0xF0CAA6);
    EXPECT_EQ(T(KT::Stacja, 2).Wyrownanie, 255);
    EXPECT_EQ(T(KT::TypPostoju, 2).Tlo, 0xFFFBF0);
    // The first point has no stop time and shows zero; the third shows the text it was given.
    EXPECT_EQ(T(KT::PostojZam, 1).Tekst, "0,0");
    EXPECT_EQ(T(KT::PostojZam, 3).Tekst, "5");
    EXPECT_EQ(T(KT::Gotow, 1).Rozmiar, 8);
    EXPECT_EQ(T(KT::Lp, 0).Tekst, "Lp");
    EXPECT_EQ(T(KT::Lp, 0).Gradient, 0x540D0D);
    // Three points fill rows 1 to 3, so row 4 has no point behind it.
    EXPECT_TRUE(T(KT::Lp, 4).Pusta);
    // The selected row: every cell in the selection colours but the
    // station's and the arrival delay's own colours.
    f.sgTrasaRow = 2;
    EXPECT_EQ(T(KT::Lp, 2).Tlo, 0xC08000);
    EXPECT_EQ(T(KT::Lp, 2).KolorTekstu, 0xFFFFFF);
    EXPECT_EQ(T(KT::PrzRzGodz, 2).Tlo, 0xC08000);
    EXPECT_EQ(T(KT::Stacja, 2).Tlo, 0xF0CAA6);
    EXPECT_EQ(T(KT::OpPrz, 2).Tlo, 0x008000);
    // Clearing the stop order lets the station cell take the selection colour, which shows that
    // its own colour came from the order and not from the column.
    f.Trasa[1].Stoj = false;
    EXPECT_EQ(T(KT::Stacja, 2).Tlo, 0xC08000);
}

}  // namespace swdr_kolumny_test
