// The EB300 lists' cells: the header's fill and funnel, the data cells'
// backgrounds and selection, the alarm icons.

#include "desks/workstation/draw/eb300_listy_rysunek.h"

#include <gtest/gtest.h>

#include "core/colors.h"
#include "core/draw/canvas.h"

namespace eb300_listy_rysunek_test {

TColor RGB(const TOUCanvas& c, int32_t x, int32_t y) { return ColorToRGB(c.Pixels(x, y)); }

TEST(EB300ListyRysunek, HeaderFillEdgesAndFunnel)
{
    struct TPrzypadek {
        bool Filtr;
        bool Podswietlony;
        TColor Tlo;
    };
    const TPrzypadek przypadki[] = {{true, true, 0x0070FF}, {true, false, 0}, {false, true, 0}};
    for (const TPrzypadek& p : przypadki) {
        TOUCanvas c(80, 28);
        RysujNaglowekEB300(c, {0, 0, 80, 28}, "Stacja", p.Filtr, p.Podswietlony, true);
        EXPECT_EQ(RGB(c, 40, 24), p.Tlo) << p.Filtr << p.Podswietlony;
        EXPECT_EQ(RGB(c, 0, 14), 0x646464u);   // left edge
        EXPECT_EQ(RGB(c, 79, 14), 0x646464u);  // right edge of the last column
        EXPECT_EQ(RGB(c, 40, 27), 0x646464u);  // one pixel inside the bottom
        // The funnel's stem at x = right - 18 + 5.
        EXPECT_EQ(RGB(c, 80 - 18 + 5, 17), p.Filtr ? 0x555555u : p.Tlo);
    }
}

TEST(EB300ListyRysunek, DataCellsAndAlarmIcons)
{
    TOUCanvas c(30, 18);
    RysujKomorkeListyEB300(c, {0, 0, 30, 18}, 1, "", false, false);
    EXPECT_EQ(RGB(c, 20, 16), 0xAAAAAAu);
    RysujKomorkeListyEB300(c, {0, 0, 30, 18}, 2, "", false, false);
    EXPECT_EQ(RGB(c, 20, 16), 0xA0A0A0u);
    RysujKomorkeListyEB300(c, {0, 0, 30, 18}, 2, "", true, false);
    EXPECT_EQ(RGB(c, 20, 16), 0x800000u);  // navy
    RysujKomorkeListyEB300(c, {0, 0, 30, 18}, 2, "", true, true);
    EXPECT_EQ(RGB(c, 20, 16), 0xFFFFFFu);

    RysujKomorkeListyEB300(c, {0, 0, 30, 18}, 1, "", false, false);
    RysujIkoneAlarmuEB300(c, {0, 0, 30, 18}, 0, true, false);
    EXPECT_EQ(RGB(c, 13, 12), 0x00C0FFu);  // amber triangle
    EXPECT_EQ(RGB(c, 9, 8), 0u);          // the black mark
    const TColor vor = RGB(c, 11, 12);
    RysujIkoneAlarmuEB300(c, {0, 0, 30, 18}, 1, true, false);  // not acknowledged: no tick
    EXPECT_EQ(RGB(c, 11, 12), vor);
    TOUCanvas t(30, 18);
    RysujKomorkeListyEB300(t, {0, 0, 30, 18}, 1, "", false, false);
    RysujIkoneAlarmuEB300(t, {0, 0, 30, 18}, 1, false, true);
    EXPECT_EQ(RGB(t, 8, 12), 0x008000u);  // the green tick
    EXPECT_EQ(RGB(t, 13, 12), 0xAAAAAAu);  // no triangle in column 1
}

}  // namespace eb300_listy_rysunek_test
