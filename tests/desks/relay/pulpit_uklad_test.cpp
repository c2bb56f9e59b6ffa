// The desk layout reader: elements and their positions, optional fields,
// sections and scales, re-positioning, errors, and the deterministic draws
// of slot brightness and seal pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_uklad_test {

namespace {

TEST(PulpitUklad, TestDeskBuildsEveryKind)
{
    TPulpit p;
    p.WczytajUklad(UkladProbny(), "", false, false, 0, 0);
    ASSERT_EQ(p.LiczbaPrz(), 6);
    ASSERT_EQ(p.Kontrolki().size(), 3u);
    ASSERT_EQ(p.Liczniki().size(), 2u);
    ASSERT_EQ(p.Szczeliny().size(), 2u);
    ASSERT_EQ(p.GrupySzczelin().size(), 1u);
    ASSERT_EQ(p.Mierniki().size(), 1u);
    ASSERT_EQ(p.Animacje().size(), 1u);
    ASSERT_EQ(p.Wihajstry().size(), 1u);

    // Buttons: centre in pixels, size, type flags, delays.
    struct TPrz {
        const char* Nazwa;
        int32_t cx, cy, Rozm, Wys;
        bool Plomba, MiejscePl, TrzWcisn, TrzWyc;
        int16_t CzWcisn, CzWyc, CzZwolnWcisn, CzZwolnWyc;
    };
    const TPrz prz[] = {
        // grid (4, 7): 1 * 38 + 9 + 1 * 10, 2 * 38 + 9 + 1 * 10; size 0 takes RPrz
        {"P1", 57, 95, 5, 0, false, true, false, false, 0, 0, 0, 0},
        {"P2", 47, 57, 5, 0, false, true, false, false, 200, -2000, 300, 400},
        // a negative value is the absolute pixel -v - 1; type 3 is sealed
        {"PL", 100, 50, 5, 0, true, true, false, false, 0, 0, 0, 0},
        // a switch loaded in position "1" is on
        {"PS", 161, 57, 5, 0, false, true, true, false, 0, 0, 0, 0},
        // a rectangular sealed switch, off, with only its press delay
        {"PP", 199, 57, 8, 6, true, false, false, true, 100, 0, 0, 0},
        // quotes stay in a quoted field, spaces within it too
        {"\"P 8\"", 237, 57, 4, 0, false, false, false, false, 0, 0, 0, 0},
    };
    for (int32_t i = 0; i < 6; ++i) {
        const TPtPrzycisk& b = p.Przyciski()[i];
        const TPrz& e = prz[i];
        SCOPED_TRACE(e.Nazwa);
        int32_t cx = 0, cy = 0;
        p.SrodekPrz(i, cx, cy);
        EXPECT_EQ(b.Nazwa, e.Nazwa);
        EXPECT_EQ(cx, e.cx);
        EXPECT_EQ(cy, e.cy);
        EXPECT_EQ(b.Rozm, e.Rozm);
        EXPECT_EQ(b.Wys, e.Wys);
        EXPECT_EQ(b.Plomba, e.Plomba);
        EXPECT_EQ(b.MiejscePl, e.MiejscePl);
        EXPECT_EQ(b.TrzWcisn, e.TrzWcisn);
        EXPECT_EQ(b.TrzWyc, e.TrzWyc);
        EXPECT_EQ(b.CzWcisn, e.CzWcisn);
        EXPECT_EQ(b.CzWyc, e.CzWyc);
        EXPECT_EQ(b.CzZwolnWcisn, e.CzZwolnWcisn);
        EXPECT_EQ(b.CzZwolnWyc, e.CzZwolnWyc);
    }

    // Lamps: colour 0..6 fixed (dark code 2k), 7 settable, 8 settable with 11.
    const TPtKontrolka& k1 = p.Kontrolki()[0];
    EXPECT_EQ(k1.Kod, 6);
    EXPECT_FALSE(k1.KolorZm);
    EXPECT_EQ(k1.Kolor, 2);
    const TPtKontrolka& k2 = p.Kontrolki()[1];
    EXPECT_TRUE(k2.KolorZm);
    EXPECT_FALSE(k2.Jeden11);
    EXPECT_EQ(k2.Kod, 0);
    EXPECT_EQ(k2.Orient, 1);
    EXPECT_TRUE(p.Kontrolki()[2].Jeden11);

    EXPECT_EQ(p.Liczniki()[0].Wartosc, 12399);
    EXPECT_EQ(p.Liczniki()[0].WartoscPocz, 12399);
    EXPECT_EQ(p.Liczniki()[1].Rodzaj, 2);
    EXPECT_EQ(p.KomDoPozycji(p.Liczniki()[1].X), 3 * 38 + 1);

    // Slots take the brightness counter from 1 on, groups continue it.
    EXPECT_TRUE(p.Szczeliny()[0].Zam3);
    EXPECT_EQ(p.Szczeliny()[0].Jasnosc, TPulpit::LosowaJasnosc(1));
    EXPECT_EQ(p.Szczeliny()[1].Jasnosc, TPulpit::LosowaJasnosc(2));
    const TPtGrSzczelin& g = p.GrupySzczelin()[0];
    EXPECT_EQ(g.Nazwa, "G1");
    ASSERT_EQ(g.Szczeliny.size(), 3u);
    EXPECT_EQ(g.Szczeliny[2].X, 7);
    EXPECT_EQ(g.Szczeliny[2].Orient, 2);
    EXPECT_EQ(g.Szczeliny[2].Jasnosc, TPulpit::LosowaJasnosc(5));

    const TPtMiernik& m = p.Mierniki()[0];
    EXPECT_EQ(m.Dl, 15);
    EXPECT_FLOAT_EQ(m.Grubosc, 1.5f);  // "," as the decimal separator
    EXPECT_FLOAT_EQ(m.KatMin, static_cast<float>(std::numbers::pi));
    EXPECT_FLOAT_EQ(m.KatMax, 0.0f);
    EXPECT_EQ(m.ObrX, -1);
    EXPECT_EQ(m.ObrY, -1);
    EXPECT_FLOAT_EQ(m.Pokazana, -1.0f);

    // The initial frame 7 of three frames is clipped to the last.
    EXPECT_EQ(p.Animacje()[0].Klatka, 2);
    EXPECT_EQ(p.Animacje()[0].KlatkaPocz, 2);
    EXPECT_EQ(p.Wihajstry()[0].Nazwa, "D1");

    // The one sealed round button gets its picture from the counter that
    // restarts at (buttons mod 5) + 1 = 2.
    EXPECT_EQ(p.Przyciski()[2].WzorPl, TPulpit::LosowyWzorPlomby(2));
    EXPECT_EQ(p.Przyciski()[4].WzorPl, 0);  // sealed but not round: no seal drawn
}

TEST(PulpitUklad, LinesWithoutElementsGiveAnEmptyDesk)
{
    TPulpit p;
    p.WczytajUklad(Linie("// nothing here\nfoo 1 2 3\n\n   \nlabel x\nskala 1"), "", false, false, 0, 0);
    EXPECT_EQ(p.LiczbaPrz(), 0);
    EXPECT_TRUE(p.Kontrolki().empty());
    EXPECT_TRUE(p.GrupySzczelin().empty());
    EXPECT_EQ(p.StanZdalny(0), 0);
    EXPECT_EQ(p.NrPrz("x"), -1);
}

TEST(PulpitUklad, SectionsAndScales)
{
    const std::string uklad =
        "button 1 1 0 0 0 0 Ogolny\n"
        "label A\n"
        "button 2 2 0 0 0 0 WA\n"
        "skala 1.5\n"
        "button 3 3 0 0 0 0 W15\n"
        "skala 0,75\n"
        "button 4 4 0 0 0 0 W075\n"
        "label B\n"
        "skala 1\n"
        "button 5 5 0 0 0 0 WB1\n";
    struct TPrzypadek {
        const char* Opis;
        float Skala;
        const char* Sekcja;
        std::vector<std::string> Nazwy;
    };
    const TPrzypadek przypadki[] = {
        {"all sections, scale 1: lines after \"skala 1.5\" up to the next skala are skipped", 1.0f, "",
         {"Ogolny", "WA", "WB1"}},
        {"0.7633 matches \"skala 0,75\" within 0.02", 0.7633f, "", {"Ogolny", "WA", "W075"}},
        {"1.5 takes its own lines", 1.5f, "", {"Ogolny", "WA", "W15"}},
        {"section A: lines before the first label do not apply", 1.0f, "A", {"WA"}},
        {"section B at 1.5: its skala 1 line excludes the rest", 1.5f, "B", {}},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TPulpit p;
        p.Skala = c.Skala;
        p.WczytajUklad(Linie(uklad), c.Sekcja, false, false, 0, 0);
        std::vector<std::string> nazwy;
        for (const TPtPrzycisk& b : p.Przyciski()) nazwy.push_back(b.Nazwa);
        EXPECT_EQ(nazwy, c.Nazwy);
    }
}

TEST(PulpitUklad, ScaledPixelValues)
{
    const std::string uklad =
        "button -101 -51 0 4 0 0 A\n"
        "button 4 7 0 3 2 0 B\n"
        "kn -21 5 0 0 0 K\n"
        "sz -11 2 0 0 0 S\n"
        "mier 10 11 21 21 5 6 7 -1,5 0 0 90 0 3 5 M\n"
        "anim 3 3 5 5 1 1 2 0 0 A\n"
        "dzwg 5 7 9 11 D\n"
        "skala 2\n"
        "button -101 -51 0 4 0 0 C\n";
    TPulpit p;
    p.Skala = 2.0f;
    p.WczytajUklad(Linie(uklad), "", true, false, 0, 100);
    int32_t cx = 0, cy = 0;
    // Negative positions follow the scale: -202 is the pixel 201.
    p.SrodekPrz(0, cx, cy);
    EXPECT_EQ(cx, 201);
    EXPECT_EQ(cy, 101);
    EXPECT_EQ(p.Przyciski()[0].Rozm, 8);
    // Grid positions do not (the metrics carry the scale); sizes do.
    p.SrodekPrz(1, cx, cy);
    EXPECT_EQ(cx, 57);
    EXPECT_EQ(p.Przyciski()[1].Rozm, 6);
    EXPECT_EQ(p.Przyciski()[1].Wys, 4);
    EXPECT_EQ(p.KnaPozycje(p.Kontrolki()[0].X), 41);
    EXPECT_EQ(p.KomDoPozycji(p.Szczeliny()[0].X), 22);
    EXPECT_EQ(p.KomDoPozycji(p.Szczeliny()[0].Y), 2 * 38 + 1);
    // Gauges: positions rounded, sizes rounded down, overlay rounded up
    // and moved by the add-on offset; thickness multiplied.
    const TPtMiernik& m = p.Mierniki()[0];
    EXPECT_EQ(m.X, 20);
    EXPECT_EQ(m.Szer, 42);
    EXPECT_EQ(m.Dl, 14);
    EXPECT_FLOAT_EQ(m.Grubosc, -3.0f);
    EXPECT_EQ(m.ObrX, 6);
    EXPECT_EQ(m.ObrY, 110);
    EXPECT_FLOAT_EQ(m.KatMax, static_cast<float>(std::numbers::pi / 2));
    const TPtAnimacja& a = p.Animacje()[0];
    EXPECT_EQ(a.X, 6);
    EXPECT_EQ(a.Szer, 10);
    EXPECT_EQ(a.ZrY, 102);
    EXPECT_EQ(p.Wihajstry()[0].Wys, 22);
    // After the first "skala" line nothing is multiplied any more.
    p.SrodekPrz(2, cx, cy);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 50);

    // Halves of the scaled values round to even.
    TPulpit q;
    q.Skala = 1.5f;
    q.WczytajUklad(Linie("button -3 -5 0 5 3 0 A\nbutton 1 1 0 7 1 0 B"), "", true, false, 0, 0);
    q.SrodekPrz(0, cx, cy);
    EXPECT_EQ(cx, 3);   // -4.5 -> -4
    EXPECT_EQ(cy, 7);   // -7.5 -> -8
    EXPECT_EQ(q.Przyciski()[0].Rozm, 8);   // 7.5 -> 8
    EXPECT_EQ(q.Przyciski()[0].Wys, 4);    // 4.5 -> 4
    EXPECT_EQ(q.Przyciski()[1].Rozm, 10);  // 10.5 -> 10
    EXPECT_EQ(q.Przyciski()[1].Wys, 2);    // 1.5 -> 2
}

TEST(PulpitUklad, RereadingPositionsKeepsStates)
{
    TPulpit p;
    TGrafikaZapis g;
    p.UstawGrafike(&g);
    p.WczytajUklad(UkladProbny(), "", false, false, 0, 0);
    p.KnWlacz(0);
    p.LnWlacz(0);
    p.LnWylacz(0);
    p.AnimUstaw(0, 1);
    p.GrSzUstaw(0, 2);
    p.WymusPrz(0, PozWcisniety);
    g.Zabierz();

    // The same desk at scale 1.5 from the base layout: elements move, their
    // states stay, and everything is drawn again in its state.
    p.Skala = 1.5f;
    p.WczytajUklad(UkladProbny(), "", true, true, 0, 0);
    EXPECT_EQ(p.Kontrolki()[0].Kod, 7);
    EXPECT_EQ(p.Liczniki()[0].Wartosc, 12400);
    EXPECT_EQ(p.Animacje()[0].Klatka, 1);
    EXPECT_EQ(p.GrupySzczelin()[0].Stan, 2);
    EXPECT_TRUE(p.Przyciski()[0].ZdalWcisn);
    EXPECT_EQ(p.StanZdalny(0), PozWcisniety);
    int32_t cx = 0, cy = 0;
    p.SrodekPrz(2, cx, cy);
    EXPECT_EQ(cx, 151);  // -101 * 1.5 = -151.5 -> -152
    EXPECT_EQ(p.Przyciski()[2].WzorPl, TPulpit::LosowyWzorPlomby(2));  // the picture stays
    const auto w = g.Zabierz();
    for (const char* e : {"Kn 0", "Ln 0", "Klatka 0 1", "Sz 5,8 s2", "TloMier 0", "Mieszaj 2"})
        EXPECT_NE(std::find(w.begin(), w.end(), e), w.end()) << e;
    p.UstawGrafike(nullptr);
}

TEST(PulpitUklad, MalformedLinesStopTheReading)
{
    struct TPrzypadek {
        const char* Wiersz;
        const char* Tekst;  // part of the error message
    };
    const TPrzypadek przypadki[] = {
        {"button 1 x 0 0 0 0 B", "niepoprawna liczba w polu 2 w wierszu 2"},
        {"kn 1 2 3 4 5", "brak pola 6 w wierszu 2"},
        {"button 1 2 0 0 0 0 B 1 2 z", "niepoprawna liczba w polu 10 w wierszu 2"},
        {"grsz 2 1 1 0 0 0 G", "brak pola 12 w wierszu 2"},
        // a huge slot count is refused before anything is allocated
        {"grsz 400000000 1 1 0 0 0 G", "brak pola 2000000002 w wierszu 2"},
        {"ln 1 1 0 12a L", "niepoprawna liczba w polu 4 w wierszu 2"},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Wiersz);
        TPulpit p;
        try {
            p.WczytajUklad(Linie(std::string("button 1 1 0 0 0 0 A\n") + c.Wiersz + "\nbutton 2 2 0 0 0 0 C"),
                           "", false, false, 0, 0);
            FAIL() << "no error";
        } catch (const EORVAError& e) {
            const std::string tekst = e.what();
            EXPECT_EQ(tekst.rfind("TPulpit.WczytajUklad: ", 0), 0u) << tekst;
            EXPECT_NE(tekst.find(c.Tekst), std::string::npos) << tekst;
            EXPECT_NE(tekst.find(c.Wiersz), std::string::npos) << tekst;
        }
        // What was read before the line stays; the line itself adds nothing.
        ASSERT_EQ(p.LiczbaPrz(), 1);
        EXPECT_EQ(p.NazwaPrz(0), "A");
        EXPECT_TRUE(p.GrupySzczelin().empty());
        // Operations stay safe although the reading did not finish.
        p.WymusPrz(0, PozWcisniety);
        EXPECT_EQ(p.StanZdalny(0), 0);
    }
}

TEST(PulpitUklad, NameLookups)
{
    TPulpit p;
    p.WczytajUklad(Linie("button 1 1 0 0 0 0 A\nbutton 2 2 0 0 0 0 none\nbutton 3 3 0 0 0 0 A\n"
                         "button 4 4 0 0 0 0 b\nkn 1 1 0 0 0 A\nsz 1 1 0 0 0 S\nln 1 1 0 0 L\n"
                         "grsz 1 1 1 0 0 0 G\nmier 1 1 1 1 0 0 1 1 0 0 0 0 -1 0 M\nanim 1 1 1 1 0 0 1 0 0 X"),
                   "", false, false, 0, 0);
    struct TPrzypadek {
        const char* Nazwa;
        int32_t Wynik;
    };
    const TPrzypadek przyciski[] = {
        {"A", -2},     // twice: ambiguous
        {"none", -1},  // "none" never names an element, even when a button has that name
        {"", -1},
        {"b", 3},
        {"B", -1},  // case matters
        {"c", -1},
    };
    for (const TPrzypadek& c : przyciski) EXPECT_EQ(p.NrPrz(c.Nazwa), c.Wynik) << c.Nazwa;
    EXPECT_EQ(p.NrKn("A"), 0);
    EXPECT_EQ(p.NrSz("S"), 0);
    EXPECT_EQ(p.NrLn("L"), 0);
    EXPECT_EQ(p.NrGrSz("G"), 0);
    EXPECT_EQ(p.NrMier("M"), 0);
    EXPECT_EQ(p.NrAnim("X"), 0);
    EXPECT_EQ(p.NrAnim("A"), -1);
}

TEST(PulpitUklad, DeterministicDraws)
{
    // Values worked out by hand from the wave mixture (Python, doubles).
    const std::pair<int32_t, int32_t> jasnosc[] = {
        {1, -16}, {2, -8}, {3, -5}, {4, 6}, {5, 12},  // 28 folds back to 40 - 28
        {8, -17}, {11, 9},                            // 31 folds to 9
    };
    for (const auto& [n, r] : jasnosc) EXPECT_EQ(TPulpit::LosowaJasnosc(n), r) << n;
    for (int32_t n = -500; n <= 2000; ++n) {
        const int32_t r = TPulpit::LosowaJasnosc(n);
        ASSERT_TRUE(r >= -20 && r <= 20) << n;
    }
    const std::pair<int32_t, int32_t> wzory[] = {
        {1, 0}, {2, 1}, {3, 3}, {4, 1}, {5, 3}, {8, 0}, {10, 1},
        {60000, 0},  // 60000 * 38515 wraps past 2^31
        {-7, 1},
    };
    for (const auto& [n, w] : wzory) EXPECT_EQ(TPulpit::LosowyWzorPlomby(n), w) << n;
    for (int32_t n = -1000; n <= 70000; n += 7) {
        const int32_t w = TPulpit::LosowyWzorPlomby(n);
        ASSERT_TRUE(w == 0 || w == 1 || w == 3) << n;
    }
}

TEST(PulpitUklad, SealsBesideLampsHangAside)
{
    // A lamp 21 pixels below a sealed button's centre: the seal takes
    // picture 2 or 4; far from it, the drawn picture.
    const std::string uklad =
        "button -101 -51 3 0 0 0 A\n"
        "kn -101 -72 0 0 0 K\n"
        "button -201 -51 4 0 0 0 B\n"
        "button -251 -51 5 0 0 0 C\n"
        "button -255 -72 0 0 0 0 D\n";
    TPulpit p;
    p.WczytajUklad(Linie(uklad), "", false, false, 0, 0);
    EXPECT_TRUE(p.PlombaKoliduje(0));
    EXPECT_FALSE(p.PlombaKoliduje(1));
    EXPECT_TRUE(p.PlombaKoliduje(2));  // button D 4 pixels from C's seal point
    // The counter starts at (4 buttons mod 5) + 1 = 5.
    const int32_t a = TPulpit::LosowyWzorPlomby(5);
    EXPECT_EQ(p.Przyciski()[0].WzorPl, a == 3 ? 4 : 2);
    EXPECT_EQ(p.Przyciski()[1].WzorPl, TPulpit::LosowyWzorPlomby(6));
    const int32_t c = TPulpit::LosowyWzorPlomby(7);
    EXPECT_EQ(p.Przyciski()[2].WzorPl, c == 3 ? 4 : 2);
    EXPECT_EQ(p.Przyciski()[3].WzorPl, 0);
}

TEST(PulpitUklad, GridAndCellRules)
{
    TPulpit p;
    const std::pair<int32_t, int32_t> siatka[] = {{0, 9}, {1, 19}, {2, 29}, {3, 47}, {7, 95}, {-1, 0}, {-101, 100}};
    for (const auto& [v, px] : siatka) EXPECT_EQ(p.KnaPozycje(v), px) << v;
    const std::pair<int32_t, int32_t> komorki[] = {{0, 1}, {1, 39}, {-1, 1}, {-50, 50}};
    for (const auto& [v, px] : komorki) EXPECT_EQ(p.KomDoPozycji(v), px) << v;
    // Other metrics move the positions.
    auto m = TPtMetryki{}.Tablica();
    m[0] = 57;
    m[1] = 15;
    m[2] = 13;
    p.UstawMetryki(TPtMetryki::Z(m));
    EXPECT_EQ(p.KnaPozycje(7), 2 * 57 + 13 + 15);
    EXPECT_EQ(p.KomDoPozycji(2), 115);
}

}  // namespace

}  // namespace pulpit_uklad_test
