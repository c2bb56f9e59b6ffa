// The timetable extract's table: the cells of both styles, the minutes'
// texts, the automatic scale with its hysteresis, the layout of the header,
// frame, grid and columns, the header's fields and the wrapping of remarks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "timetable/wrj.h"

namespace wrj_test {

// Drives one table object, TWRJ, through its public methods and compares the cells, sizes and
// lines it produces with literal values. Rows come from a small builder with fixed defaults, so a
// test changes only the fields it is about, and times are fractions of a day. The scale and layout
// tests first attach a stub view whose width they set by hand; a refresh or a header redraw then
// reads that width and updates the table's public fields. The cell, header and remark tests work
// without a view.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// A view that only answers the widths.
class TWidokTestowy : public TWRJWidok {
public:
    // Tests change this between calls to simulate resizing; the client width is 17 less, so 1217
    // here means 1200 there.
    int32_t Szerokosc = 800;
    int32_t Rozmieszczenia = 0;
    int32_t Siatki = 0;
    bool Przewijanie = false;
    int32_t SzerokoscPrzewijania() const override { return Szerokosc; }
    int32_t SzerokoscKlientaPrzewijania() const override { return Szerokosc - 17; }
    void PokazPrzewijanie() override { Przewijanie = true; }
    void OdswiezSiatke() override { ++Siatki; }
    void Rozmiesc() override { ++Rozmieszczenia; }
    void PokazOkno(int32_t, int32_t) override {}
};

// Prz and Odj take a day fraction from Hm or -1 for no time. RodzOdj and TorOdj stay unset, so
// tests that leave them alone exercise the fallback to the arrival category and to Tor.
TMRJWyciagElem Wiersz(const std::string& Numer, const std::string& NumerOdj, double Prz, double Odj)
{
    TMRJWyciagElem w;
    w.NumerPrzyj = Numer;
    w.NumerOdj = NumerOdj;
    w.RodzPrzyj = "R";
    w.Prz = Prz;
    w.Odj = Odj;
    w.Tor = "1";
    w.StacjaPocz = "Olszanka";
    w.StacjaKonc = "Brzezie";
    w.CzasJazdyPoprz = 5.0f;
    w.CzasJazdyNast = 2.05f;
    w.PostPoprz = "P";
    w.PostNast = "N";
    w.Postoj = 1.5f;
    w.Dni = "1)";
    w.Uwagi = "krzyżowanie";
    return w;
}

TEST(WRJKomorki, NumbersTimesAndMinutesInTheirColumns)
{
    TWRJ w;
    // The three rows cover an odd and an even number, two even numbers with no arrival time, and
    // an arrival without a departure. The last one still shows its running time to the next post.
    w.Wiersze = {Wiersz("4512", "4513", Hm(10, 10), Hm(10, 12)), Wiersz("4512", "4514", -1, Hm(9, 5)),
                 Wiersz("4511", "", Hm(23, 59), -1)};
    w.Wiersze[0].TorOdj = "3";
    // With two even numbers only the arrival number is shown, so its category must be shown too:
    // the style 2 cell below stays "R 4512" although the departure has RP.
    w.Wiersze[1].RodzOdj = "RP";
    const std::vector<TWRJWiersz> c = w.WypelnijSiatke(0);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], (TWRJWiersz{"4513", "4512", "1", "Olszanka", "Brzezie", "5", "10", "10", "1.5", "10", "12", "3", "2",
                                "1)", "krzyżowanie"}));
    // A passing train: no arrival track, time or stop; only one even number.
    EXPECT_EQ(c[1], (TWRJWiersz{"", "4512", "", "Olszanka", "Brzezie", "5", "", "", "", "09", "05", "1", "2", "1)",
                                "krzyżowanie"}));
    // Ending here: nothing of the departure.
    EXPECT_EQ(c[2], (TWRJWiersz{"4511", "", "1", "Olszanka", "Brzezie", "5", "23", "59", "", "", "", "", "2", "1)",
                                "krzyżowanie"}));
    // Style 2: categories before the numbers, posts before running times.
    const std::vector<TWRJWiersz> d = w.WypelnijSiatke(2);
    EXPECT_EQ(d[0][0], "R 4513");
    EXPECT_EQ(d[0][1], "R 4512");
    EXPECT_EQ(d[0][5], "P / 5");
    EXPECT_EQ(d[0][12], "N / 2");
    EXPECT_EQ(d[1][1], "R 4512");
    // A negative running time empties the whole cell, even though the post "P" is still set,
    // whereas a missing post only drops the "N / " prefix and leaves "2".
    w.Wiersze[0].CzasJazdyPoprz = -1.0f;
    w.Wiersze[0].PostNast.clear();
    const std::vector<TWRJWiersz> e = w.WypelnijSiatke(2);
    EXPECT_EQ(e[0][5], "");
    EXPECT_EQ(e[0][12], "2");
}

TEST(WRJKomorki, MinutesAndEvenNumbers)
{
    // Values are shown to a tenth, with a zero tenth dropped. 2.05f is stored slightly below 2.05,
    // so it gives 2.0 and then "2"; 7.25f is an exact tie and must go up to "7.3", which rounding
    // halves to even would turn into "7.2".
    const struct {
        float Minuty;
        const char* Tekst;
    } minuty[] = {{-1.0f, ""}, {0.0f, "0"}, {2.05f, "2"}, {1.5f, "1.5"}, {12.0f, "12"}, {7.25f, "7.3"}, {0.5f, "0.5"}};
    for (const auto& m : minuty) EXPECT_EQ(TekstMinut(m.Minuty), m.Tekst) << m.Minuty;
    // Parity comes from the digits, not from the last character: "12a" is even, and a text without
    // digits is not.
    const struct {
        const char* Numer;
        bool Parzysty;
    } numery[] = {{"4512", true}, {"4513", false}, {"12a", true}, {"R 10", true}, {"IC", false}, {"", false}};
    for (const auto& n : numery) EXPECT_EQ(NumerParzysty(n.Numer), n.Parzysty) << n.Numer;
}

TEST(WRJSkala, TheAutomaticScaleKeepsItsStepALittleBelowItsWidth)
{
    TWRJ w;
    TWidokTestowy v;
    w.PodlaczWidok(&v);
    w.Wiersze = {Wiersz("1", "", Hm(10, 0), Hm(10, 1))};
    v.Szerokosc = 1749;
    // A scale of -1 selects the automatic choice; a positive one, as in the last call of this
    // test, is taken as given.
    w.Odswiez(0, 0xFFFFFF, -1.0f, 1000);
    EXPECT_TRUE(w.SkalaAuto);
    EXPECT_FLOAT_EQ(w.Skala, 1.25f);
    // Widening from 1749 to 1760 keeps 1.25; 1800 gives 1.5; back to 1760
    // keeps 1.5.
    const struct {
        // The order of these steps matters, because each result depends on the scale left by the
        // step before: 1760 gives 1.25 when coming from 1749 but 1.5 when coming from 1800.
        int32_t Szerokosc;
        float Skala;
    } kroki[] = {{1760, 1.25f}, {1800, 1.5f}, {1760, 1.5f}, {1749, 1.25f}, {1449, 1.0f},
                 {1149, 0.9f},  {1150, 0.9f},  {1200, 1.0f}, {1500, 1.25f}};
    for (const auto& k : kroki) {
        v.Szerokosc = k.Szerokosc;
        w.RysujNaglowek();
        EXPECT_FLOAT_EQ(w.Skala, k.Skala) << k.Szerokosc;
        // Row height is 24 times the scale, rounded: 30 at 1.25, 36 at 1.5, and 21.6 becomes 22 at
        // 0.9.
        EXPECT_EQ(w.WysWiersza, static_cast<int32_t>(std::nearbyint(k.Skala * 24))) << k.Szerokosc;
    }
    // A scale given is used and not stored.
    w.Odswiez(0, 0xFFFFFF, 2.0f, 1000);
    EXPECT_FALSE(w.SkalaAuto);
    EXPECT_FLOAT_EQ(w.Skala, 1.25f);
    EXPECT_EQ(w.WysWiersza, 48);
    EXPECT_EQ(w.RozmiarCzcionki, 20);
}

TEST(WRJUklad, HeaderFrameGridAndColumns)
{
    TWRJ w;
    TWidokTestowy v;
    w.PodlaczWidok(&v);
    w.Odswiez(2, 0xFFFFFF, -1.0f, 1000);
    EXPECT_FALSE(v.Przewijanie) << "nothing without rows";
    EXPECT_EQ(v.Rozmieszczenia, 0);
    w.UstawDane({Wiersz("1", "", Hm(10, 0), Hm(10, 1)), Wiersz("2", "", Hm(11, 0), Hm(11, 1))}, {"1) a"});
    v.Szerokosc = 1217;  // client width 1200
    w.Odswiez(2, 0xE1FFFF, -1.0f, 1000);
    EXPECT_TRUE(v.Przewijanie);
    EXPECT_EQ(v.Rozmieszczenia, 1);
    EXPECT_EQ(w.Komorki.size(), 2u);
    EXPECT_EQ(w.KolorSiatki, 0xE1FFFF);
    EXPECT_EQ(w.Styl, 2);
    EXPECT_FLOAT_EQ(w.Skala, 1.0f);
    // Held by reference, so the checks after the later redraw see the new layout without fetching
    // it again.
    const TWRJUklad& u = w.Uklad;
    EXPECT_EQ(u.Szerokosc, 1160);
    EXPECT_EQ(u.WierszeNaglowka, (std::array<int32_t, 5>{42, 54, 24, 24, 18}));
    // The five header rows add up to 162, and 2 more make 164. The frame starts 20 below that, at
    // 184, and its height of 49 puts the remarks at 233.
    EXPECT_EQ(u.WysokoscNaglowka, 164);
    EXPECT_EQ(u.GoraRamki, 184);
    EXPECT_EQ(u.WysokoscRamki, 49);
    EXPECT_EQ(u.SzerokoscSiatki, 1157);
    EXPECT_EQ(u.WysokoscSiatki, 48);
    EXPECT_EQ(u.Kolumny[0], 93);
    EXPECT_EQ(u.Kolumny[3], 139);
    EXPECT_EQ(u.Kolumny[5], 69);
    EXPECT_EQ(u.Kolumny[13], 116);
    // Column widths are whole pixels, so their rounding must not leave a gap or overflow: the sum
    // has to match the grid exactly.
    int32_t suma = 0;
    for (const int32_t k : u.Kolumny) suma += k;
    EXPECT_EQ(suma, u.SzerokoscSiatki);
    EXPECT_EQ(u.GoraUwag, 233);
    // Narrower than the minimum: the table keeps its minimum width.
    v.Szerokosc = 700;
    w.RysujNaglowek();
    EXPECT_EQ(u.Szerokosc, 1000);
    // The expected heights follow from the already rounded row of 22, not from scaling each height
    // by 0.9: 1.75 rows are 38.5 and give 38, 2.25 rows are 49.5 and give 50, 0.75 rows are 16.5
    // and give 16.
    EXPECT_EQ(u.WysokoscNaglowka, 2 + 38 + 50 + 22 + 22 + 16) << "scale 0.9: rows of 22, halves to even";
}

TEST(WRJNaglowek, FieldsOfTheTwoStyles)
{
    // Returns a copy of the first field with exactly this text, bars included. When nothing
    // matches, the positions are -1, which no expected column or row equals.
    const auto pole = [](const std::vector<TWRJPoleNaglowka>& p, const std::string& Tekst) {
        for (const TWRJPoleNaglowka& f : p) {
            if (f.Tekst == Tekst) return f;
        }
        return TWRJPoleNaglowka{-1, -1, -1, -1, "", false};
    };
    const std::vector<TWRJPoleNaglowka> s2 = TWRJ::PolaNaglowka(2);
    const std::vector<TWRJPoleNaglowka> s0 = TWRJ::PolaNaglowka(0);
    EXPECT_EQ(s2.size(), 37u);
    EXPECT_EQ(s0.size(), 38u);
    const TWRJPoleNaglowka czas2 = pole(s2, "Czas");
    EXPECT_EQ(czas2.KolOd, 6);
    EXPECT_EQ(pole(s0, "Czas").KolOd, 5);
    const TWRJPoleNaglowka jazda = pole(s2, "Czas jazdy z|... min");
    EXPECT_TRUE(jazda.Obrocony);
    EXPECT_EQ(jazda.WierszDo, 3);
    EXPECT_EQ(pole(s0, "jazdy|z|...").WierszOd, 1);
    EXPECT_EQ(pole(s0, "min.").KolOd, 5);
    EXPECT_TRUE(pole(s2, "nieparzysty").Obrocony);
    EXPECT_FALSE(pole(s2, "stacja|końcowa").Obrocony);
    // Columns and rows count from 0, so the number 15 stands in column 14, and row 4 is the last
    // of the five header rows.
    EXPECT_EQ(pole(s2, "15").KolOd, 14);
    EXPECT_EQ(pole(s2, "15").WierszOd, 4);
}

TEST(WRJUwagi, LongRemarksWrapBetweenWordsWithAnIndent)
{
    TWRJ w;
    w.LinieUwag = {"1) krotka", "", "2) jedno dwa trzy cztery", "niepodzielnewyrazenie"};
    // Every character is 10 pixels wide.
    const auto szer = [](const std::string& t) { return static_cast<int32_t>(t.size()) * 10; };
    // "2) jedno dwa trzy" is 170 wide and would reach 240 with the next word, so it breaks there.
    // The last remark is 210 wide but has no space to break at and stays whole; the empty remark
    // yields no line.
    EXPECT_EQ(w.ZawinUwagi(200, szer), (TOUArrayOfString{"1) krotka", "2) jedno dwa trzy", "    cztery",
                                                          "niepodzielnewyrazenie"}));
    // 91 is just enough for "1) krotka" at 90. The indent counts towards the width, so "    dwa
    // trzy" at 120 is split again, while "    cztery" at 100 is a single word and is kept.
    EXPECT_EQ(w.ZawinUwagi(91, szer), (TOUArrayOfString{"1) krotka", "2) jedno", "    dwa", "    trzy", "    cztery",
                                                         "niepodzielnewyrazenie"}));
    // Exactly as wide as the limit: cut.
    w.LinieUwag = {"ab cd"};
    EXPECT_EQ(w.ZawinUwagi(50, szer), (TOUArrayOfString{"ab", "    cd"}));
    EXPECT_EQ(w.ZawinUwagi(51, szer), (TOUArrayOfString{"ab cd"}));
}

}  // namespace wrj_test
