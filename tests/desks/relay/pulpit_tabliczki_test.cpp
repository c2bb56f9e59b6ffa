// Plates and text labels on the desk: adding, anchoring, moving, removing,
// their places over a change of scale, and the hit tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_tabliczki_test {

namespace {

class PulpitTabliczki : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.UstawGrafike(&g);
        p.UstawRozmiar(600, 400);
        p.WczytajUklad(Linie("button -101 -101 0 0 0 0 A\n"   // centre (100, 100)
                             "button -201 -101 0 8 6 0 R\n"   // rectangular, centre (200, 100)
                             "dzwg 300 50 31 20 D\n"
                             "anim 400 50 20 21 0 0 2 0 0 X\n"),
                       "", false, false, 0, 0);
    }
    void TearDown() override { p.UstawGrafike(nullptr); }

    TPulpit p;
    TGrafikaZapis g;
};

TEST_F(PulpitTabliczki, PlatesAndTheirAnchors)
{
    struct TPrzypadek {
        const char* Opis;
        int32_t x, y, Typ;
        int32_t X, Y;  // top-left corner
    };
    const TPrzypadek przypadki[] = {
        // a free point is the plate's centre: 95 x 52 gives -48 + 1, -26 + 1
        {"free point", 300, 300, 0, 253, 275},
        {"cap on button A", KotwPrzycisk, 0, 11, 95, 95},
        {"plate on the lever", KotwWihajster, 0, 3, 300 + 16 - 48, 50 + 10 - 26},
        {"plate on the animation", KotwAnimacja, 0, 1, 400 + 10 - 48, 50 + 11 - 26},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        const size_t n = p.Tabliczki().size();
        p.DodajTabl(c.x, c.y, c.Typ);
        ASSERT_EQ(p.Tabliczki().size(), n + 1);
        EXPECT_EQ(p.Tabliczki().back().X, c.X);
        EXPECT_EQ(p.Tabliczki().back().Y, c.Y);
        EXPECT_EQ(p.TypTabl(static_cast<int32_t>(n)), c.Typ);
        // One plate per anchor.
        p.DodajTabl(c.x, c.y, 5);
        EXPECT_EQ(p.Tabliczki().size(), n + 1);
    }
    // A plate on the other button is added.
    p.DodajTabl(KotwPrzycisk, 1, 11);
    EXPECT_EQ(p.Tabliczki().size(), 5u);
    // An anchor to a missing element leaves the corner as it was.
    p.DodajTabl(KotwPrzycisk, 9, 11);
    EXPECT_EQ(p.Tabliczki().back().X, 0);
    EXPECT_EQ(p.TypTabl(9), -1);
}

TEST_F(PulpitTabliczki, PlatesKeepTheirPlaceOverAChangeOfScale)
{
    p.Skala = 2.0f;
    p.DodajTabl(200, 100, 0);
    EXPECT_EQ(p.Tabliczki()[0].Kotw, 100);
    EXPECT_EQ(p.Tabliczki()[0].KotwY, 50);
    EXPECT_EQ(p.Tabliczki()[0].X, 200 - 48 + 1);
    p.Skala = 1.0f;
    p.PolozTabl(0);
    EXPECT_EQ(p.Tabliczki()[0].X, 100 - 48 + 1);
    EXPECT_EQ(p.Tabliczki()[0].Y, 50 - 26 + 1);
    // The same point again (divided by the scale) adds nothing.
    p.Skala = 2.0f;
    p.DodajTabl(201, 99, 4);
    EXPECT_EQ(p.Tabliczki().size(), 1u);
}

TEST_F(PulpitTabliczki, MovingAndRemovingPlates)
{
    p.DodajTabl(100, 300, 0);
    p.DodajTabl(300, 300, 1);
    p.DodajTabl(500, 300, 2);
    // Relative moves add to the anchor (scale 1).
    p.PrzesunTabl(1, 10, -20, true);
    EXPECT_EQ(p.Tabliczki()[1].Kotw, 310);
    EXPECT_EQ(p.Tabliczki()[1].KotwY, 280);
    // Dragged past the right edge it is removed; later plates move down.
    p.PrzesunTabl(0, 600 - 100 + 48, 0, true);
    ASSERT_EQ(p.Tabliczki().size(), 2u);
    EXPECT_EQ(p.TypTabl(0), 1);
    EXPECT_EQ(p.TypTabl(1), 2);
    // Absolute: the new point; just inside the left edge it stays.
    p.PrzesunTabl(0, -46, 100, false);  // x < 0: an anchor kind, not a point
    EXPECT_EQ(p.Tabliczki()[0].Kotw, -46);
    p.PrzesunTabl(0, 47, 100, false);
    EXPECT_EQ(p.Tabliczki()[0].X, 0);
    // Dragged so that its centre lies left of the desk, the free plate is
    // gone; its anchor does not become the anchor of button 100 (-1).
    p.PrzesunTabl(0, -48, 0, true);
    EXPECT_EQ(p.Tabliczki().size(), 1u);
    EXPECT_EQ(p.TypTabl(0), 2);
    // A plate hanging left of the desk refuses relative moves.
    p.DodajTabl(10, 200, 3);
    ASSERT_EQ(p.Tabliczki().size(), 2u);
    EXPECT_LT(p.Tabliczki()[1].X, 0);
    p.PrzesunTabl(1, 100, 0, true);
    EXPECT_EQ(p.Tabliczki()[1].Kotw, 10);
    p.UsunTabl(0);
    EXPECT_EQ(p.TypTabl(0), 3);
    p.UsunTabl(5);
    EXPECT_EQ(p.Tabliczki().size(), 1u);
}

TEST_F(PulpitTabliczki, PlateHitTests)
{
    p.DodajTabl(300, 300, 0);  // corner (253, 275), 95 x 52
    p.DodajTabl(320, 310, 2);  // corner (273, 285)
    struct TPrzypadek {
        int32_t x, y, Tabl, Typ;
    };
    const TPrzypadek przypadki[] = {
        {253, 275, 0, 0}, {348, 280, 0, 0}, {253, 327, 0, 0},  // edges included
        {252, 275, -1, -1}, {349, 280, -1, -1},
        {300, 300, 1, 2},  // the last one containing the point
        {360, 330, 1, 2},
    };
    for (const TPrzypadek& c : przypadki) {
        EXPECT_EQ(p.TablWPunkcie(c.x, c.y), c.Tabl) << c.x << "," << c.y;
        EXPECT_EQ(p.TypTablWPunkcie(c.x, c.y), c.Typ) << c.x << "," << c.y;
    }
    // An undefined type is never hit.
    p.UstawTypTabl(1, 95, 52, 95, 0, 12, 8);
    EXPECT_EQ(p.TypyTabl().size(), 2u);
    EXPECT_EQ(p.TablWPunkcie(300, 300), 0);
}

TEST_F(PulpitTabliczki, LabelsSplitIntoShortLines)
{
    struct TPrzypadek {
        const char* Tekst;
        std::vector<std::string> Wiersze;
    };
    const TPrzypadek przypadki[] = {
        {"ab\\ncd", {"ab", "cd"}},
        {"ab\\n\\ncd", {"ab", "", "cd"}},
        {"ab\\n", {"ab", " "}},
        {"a\nb", {"a\nb"}},  // a newline byte is no separator
        {"a\\b", {"a\\b"}},
        {"0123456789012345678901234567890123456789", {"01234567890123456789012345678901"}},
    };
    for (const TPrzypadek& c : przypadki) {
        p.DodajOpis(100, 100, c.Tekst, 0xFFFFFF, 0, "Arial", 9, 3, false, false);
        EXPECT_EQ(p.Opisy().back().Wiersze, c.Wiersze) << c.Tekst;
    }
    EXPECT_EQ(p.TekstOpisu(0), "");  // two lines
    EXPECT_EQ(p.TekstOpisu(3), "a\nb");
    EXPECT_EQ(p.TekstOpisu(9), "");
    const size_t n = p.Opisy().size();
    p.DodajOpis(100, 100, "", 0, 0, "Arial", 9, 3, false, false);
    EXPECT_EQ(p.Opisy().size(), n);
}

TEST_F(PulpitTabliczki, LabelLayoutFollowsTheScale)
{
    // Measured at 6 x 10 pixels per character for 9 points.
    p.DodajOpis(200, 150, "abcd\\nxy", 0xFFFFFF, 0, "Arial", 9, 3, true, true);
    const TPtOpis& o = p.Opisy()[0];
    EXPECT_EQ(o.Margines, 5);          // a frame adds 2
    EXPECT_EQ(o.Szer, 24 + 10);        // widest line + 2 margins
    EXPECT_EQ(o.Wys, 2 * 10 + 10);     // lines times the height of "Yy" + 2 margins
    EXPECT_EQ(o.X, 200 - 17);
    EXPECT_EQ(o.Y, 150 - 15);
    EXPECT_EQ(p.OpisWPunkcie(183, 135), 0);
    EXPECT_EQ(p.OpisWPunkcie(217, 165), 0);
    EXPECT_EQ(p.OpisWPunkcie(218, 165), -1);
    // At scale 2 the font is 18 points and the anchor stays on its spot.
    p.Skala = 2.0f;
    p.PolozOpis(0);
    EXPECT_EQ(o.Szer, 48 + 20);
    EXPECT_EQ(o.Wys, 40 + 20);
    EXPECT_EQ(o.X, 400 - 34);
    // Moves are divided by the scale; off the desk the label goes.
    p.PrzesunOpis(0, 20, 10, true);
    EXPECT_EQ(o.Kotw, 210);
    EXPECT_EQ(o.KotwY, 155);
    p.DodajOpis(100, 100, "z", 0, 0, "Arial", 9, 0, false, false);
    EXPECT_EQ(p.Opisy()[1].Kotw, 50);
    p.PrzesunOpis(0, 1200, 0, false);
    ASSERT_EQ(p.Opisy().size(), 1u);
    EXPECT_EQ(p.TekstOpisu(0), "z");
    p.UsunOpis(0);
    EXPECT_TRUE(p.Opisy().empty());
}

TEST_F(PulpitTabliczki, ElementsUnderAPoint)
{
    struct TPrzypadek {
        const char* Opis;
        int32_t x, y, Rodzaj, Indeks;
    };
    const TPrzypadek przypadki[] = {
        {"round button, radius 5 + 5", 109, 100, 1, 0},
        {"just outside it", 110, 100, 0, 0},
        {"rectangular button, box grown by 5", 209, 108, 1, 1},
        {"outside the grown box", 210, 100, 0, 0},
        {"lever, edges included", 331, 70, 2, 0},
        {"animation", 405, 55, 3, 0},
        {"nothing", 500, 300, 0, 0},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        int32_t rodzaj = -1, indeks = -1;
        p.ElementWPunkcie(c.x, c.y, rodzaj, indeks);
        EXPECT_EQ(rodzaj, c.Rodzaj);
        EXPECT_EQ(indeks, c.Indeks);
        EXPECT_EQ(p.RodzajWPunkcie(c.x, c.y), c.Rodzaj);
    }
    // The plain hit test has no margin: strictly inside the radius.
    EXPECT_TRUE(p.NadPrzyciskiem(0, 104, 100));
    EXPECT_FALSE(p.NadPrzyciskiem(0, 105, 100));
    EXPECT_TRUE(p.NadPrzyciskiem(1, 204, 103));  // 8 div 2, 6 div 2
    EXPECT_FALSE(p.NadPrzyciskiem(1, 205, 103));
    // A button under a plate or a label is neither pressed nor found.
    p.DodajTabl(KotwPrzycisk, 0, 11);
    EXPECT_FALSE(p.NadPrzyciskiem(0, 100, 100));
    EXPECT_EQ(p.RodzajWPunkcie(100, 100), 0);
    p.DodajOpis(200, 100, "x", 0, 0, "Arial", 9, 0, false, false);
    EXPECT_FALSE(p.BliskoPrzycisku(1, 200, 100));
}

}  // namespace

}  // namespace pulpit_tabliczki_test
