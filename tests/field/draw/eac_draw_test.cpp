// The diagnostic pictures of the Eac devices: the relay arrows at their
// places (up and red while the relay is up), the columns of the ends and
// the points spread between them.

#include "field/draw/eac_draw.h"

#include <gtest/gtest.h>

#include "core/colors.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace eac_draw_test {

namespace {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 255;

class EacDrawTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
    static TColor Tekst() { return ColorToRGB(clWindowText); }
    // A pixel of the short stroke of an arrow up (relay up) or down.
    static TColor Gora(const TOUCanvas& c, int X, int Y) { return c.Pixels(X + 2, Y + 4); }
    static TColor Dol(const TOUCanvas& c, int X, int Y) { return c.Pixels(X + 2, Y + 8); }
};

TEST_F(EacDrawTest, LineEndRelaysInEitherColumn)
{
    TEacS k;
    k.UstawOdcinek(true);
    k.Krok(500, 0);  // takes the departure: "Op" up; "Dp" up while no arrival; "Uml" up
    for (bool prawa : {false, true}) {
        SCOPED_TRACE(prawa);
        TOUCanvas c(300, 120);
        Rysuj(c, k, "A", prawa);
        auto x = [&](int lewa, int odPrawej) { return prawa ? 300 - odPrawej : lewa; };
        EXPECT_EQ(Gora(c, x(40, 40), 40), kCzerwony);  // Op
        EXPECT_EQ(Gora(c, x(10, 70), 40), kCzerwony);  // Dp
        EXPECT_EQ(Gora(c, x(45, 35), 85), kCzerwony);  // Uml
        struct {
            int L, P, Y;
        } const dol[] = {{10, 70, 25}, {40, 40, 25}, {10, 70, 55}, {40, 40, 55}, {10, 70, 70},
                         {30, 50, 70}, {50, 30, 70}, {10, 70, 85}, {10, 70, 100}, {40, 40, 100}};
        for (const auto& d : dol) {
            EXPECT_EQ(Dol(c, x(d.L, d.P), d.Y), Tekst()) << d.L << "," << d.Y;
            EXPECT_EQ(Gora(c, x(d.L, d.P), d.Y), kBialy) << d.L << "," << d.Y;
        }
    }
}

TEST_F(EacDrawTest, SignalPointRelays)
{
    TEacO p;
    p.Krok(0, 0);  // takes P
    TOUCanvas c(200, 120);
    Rysuj(c, p, 100);
    EXPECT_EQ(Gora(c, 80, 55), kCzerwony);  // ZP
    for (auto [x, y] : {std::pair{80, 25}, {105, 25}, {80, 40}, {98, 40}, {116, 40}, {105, 55}, {75, 70}, {105, 70}})
        EXPECT_EQ(Dol(c, x, y), Tekst()) << x << "," << y;
}

TEST_F(EacDrawTest, LinesSpreadTheirPoints)
{
    // Three points of a line seen from here: at 600 × (i + 1.5) / 4.
    TEacP p;
    p.Krok(0, 0);
    for (bool prawa : {false, true}) {
        TOUCanvas c(600, 120);
        Rysuj(c, p, "A", prawa, "Eac", "B");
        for (int i = 0; i < 3; ++i) {
            const double f = (i + 1.5) / 4;
            const int x = static_cast<int>(std::nearbyint(600 * (prawa ? 1 - f : f)));
            EXPECT_EQ(Gora(c, x - 20, 55), kCzerwony) << prawa << " point " << i;  // ZP
        }
        EXPECT_EQ(Gora(c, prawa ? 560 : 40, 40), kCzerwony) << prawa;  // the end's Op
    }
    // A whole line: two points at 600 × (i + 1.5) / 4, end 2 in the other column.
    TEac l;
    l.Krok(0, 0);
    TOUCanvas c(600, 120);
    Rysuj(c, l, "1", false, "Eac", "2");
    EXPECT_EQ(Gora(c, 225 - 20, 55), kCzerwony);
    EXPECT_EQ(Gora(c, 375 - 20, 55), kCzerwony);
    EXPECT_EQ(Gora(c, 40, 40), kCzerwony);   // end 1: Op
    EXPECT_EQ(Dol(c, 560, 40), Tekst());     // end 2 holds arrival: no Op
    EXPECT_EQ(Dol(c, 530, 40), Tekst());     // and "Dp" down
    // The title in the middle and the neighbour's name in the far corner.
    TOUCanvas t(600, 120);
    Rysuj(t, p, "", false, "", "B");
    TOUCanvas gora(600, 20);
    gora.CopyRect(TRect{0, 0, 600, 20}, t, TRect{0, 0, 600, 20});
    EXPECT_GT(InkBox(gora, kBialy).Left, 550);
}

}  // namespace

}  // namespace eac_draw_test
