// The EB300 lists' cells: the header's fill and funnel, the data cells'
// backgrounds and selection, the alarm icons; the command history's cells.

#include "desks/workstation/draw/eb300_listy_rysunek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/colors.h"
#include "core/draw/canvas.h"
#include "tests/support/qt_env.h"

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

// The columns that differ from Kolor inside R: {left, right, top, bottom}
// of the ink, {-1, ...} when there is none.
TRect Atrament(const TOUCanvas& c, const TRect& R, TColor Kolor)
{
    TRect a{-1, -1, -1, -1};
    for (int32_t y = R.Top; y < R.Bottom; ++y)
        for (int32_t x = R.Left; x < R.Right; ++x) {
            if (RGB(c, x, y) == Kolor) continue;
            if (a.Left < 0) a = {x, y, x, y};
            a = {std::min(a.Left, x), std::min(a.Top, y), std::max(a.Right, x), std::max(a.Bottom, y)};
        }
    return a;
}

// Channel c moved towards white (Jasny) or black by t, rounded.
TColor Odcien(TColor Kolor, double t, bool Jasny)
{
    TColor w = 0;
    for (int s = 0; s < 24; s += 8) {
        const double c = (Kolor >> s) & 0xFF;
        w |= static_cast<TColor>(std::nearbyint(Jasny ? c + (255 - c) * t : c * (1 - t))) << s;
    }
    return w;
}

TEST(EB300ListyRysunek, CommandHistoryHeaderCentredInAFadingFrame)
{
    EnsureQtApp();
    const TColor tlo = 0x123456;
    const TColor twarz = ColorToRGB(clBtnFace);
    const struct {
        TRect R;
        const char* Tytul;
    } komorki[] = {{{0, 0, 116, 20}, "Czas"}, {{116, 0, 262, 20}, "Polecenie"}, {{362, 0, 462, 20}, "Realizacja"}};
    for (const auto& k : komorki) {
        SCOPED_TRACE(k.Tytul);
        TOUCanvas c(480, 40);
        c.Font.SetSize(8);
        c.Brush.Color = tlo;
        c.FillRect({0, 0, 480, 40});
        const TRect& R = k.R;
        RysujKomorkePolecen(c, R, 0, k.Tytul);
        const int32_t x = (R.Left + R.Right) / 2;
        // Two rings, the outer one with the full strength, the inner one
        // faded to half: light on top and left, dark on right and bottom.
        for (int32_t r = 0; r < 2; ++r) {
            const double t = 0.667 * (1 - r / 2.0);
            EXPECT_EQ(RGB(c, x, R.Top + r), Odcien(twarz, t, true)) << r;
            EXPECT_EQ(RGB(c, R.Left + r, 10), Odcien(twarz, t, true)) << r;
            EXPECT_EQ(RGB(c, R.Right - 1 - r, 10), Odcien(twarz, t, false)) << r;
            EXPECT_EQ(RGB(c, x, R.Bottom - 1 - r), Odcien(twarz, t, false)) << r;
        }
        EXPECT_GT(RGB(c, x, R.Top) & 0xFF, RGB(c, x, R.Top + 1) & 0xFF);
        EXPECT_LT(RGB(c, x, R.Bottom - 1) & 0xFF, RGB(c, x, R.Bottom - 2) & 0xFF);
        // Inside the frame the button face and the title, centred, from 3
        // pixels below the top.
        const TRect wnetrze{R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2};
        EXPECT_EQ(RGB(c, R.Left + 3, 5), twarz);
        const TRect a = Atrament(c, wnetrze, twarz);
        ASSERT_GE(a.Left, 0);
        EXPECT_LE(std::abs((a.Left + a.Right + 1) / 2 - x), 2) << a.Left << " " << a.Right;
        EXPECT_GE(a.Top, R.Top + 3);
        EXPECT_LE(a.Top, R.Top + 8);
        // Nothing outside the cell.
        EXPECT_EQ(Atrament(c, {0, 20, 480, 40}, tlo).Left, -1);
        if (R.Left > 0) {
            EXPECT_EQ(RGB(c, R.Left - 1, 10), tlo);
        }
        EXPECT_EQ(RGB(c, R.Right, 10), tlo);
    }
}

TEST(EB300ListyRysunek, CommandHistoryRowsOnTheTableBackground)
{
    EnsureQtApp();
    TOUCanvas c(300, 40);
    c.Font.SetSize(8);
    c.Brush.Color = 0x123456;
    c.FillRect({0, 0, 300, 40});
    const TRect R{116, 20, 262, 32};
    RysujKomorkePolecen(c, R, 3, "POC A D1");
    EXPECT_EQ(RGB(c, R.Right - 2, R.Bottom - 1), 0xCDEBFFu);  // (255, 235, 205)
    const TRect a = Atrament(c, R, 0xCDEBFF);
    ASSERT_GE(a.Left, 0);
    // The text 4 pixels in from the left (the first glyph's bearing aside).
    EXPECT_GE(a.Left, R.Left + 4);
    EXPECT_LE(a.Left, R.Left + 6);
    // An empty cell is all background, whatever stood there before.
    RysujKomorkePolecen(c, R, 3, "");
    EXPECT_EQ(Atrament(c, R, 0xCDEBFF).Left, -1);
}

}  // namespace eb300_listy_rysunek_test
