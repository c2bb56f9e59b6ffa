// The line-block manager's diagnostic picture: one block drawn by its device
// with the manager's captions, and every block in boxes that wrap at the
// target's width.

#include "field/draw/tlbl_draw.h"

#include <gtest/gtest.h>

#include "field/draw/block_draw.h"
#include "field/draw/eac_draw.h"
#include "tests/field/support/tlbl_support.h"
#include "tests/support/qt_env.h"

namespace tlbl_draw_test {

namespace {

constexpr TColor kRamka = 0xFF0000;
constexpr TColor kTlo = 0x00FF00;

TEST(TLBLDrawTest, OneBlockIsItsDevicesPicture)
{
    EnsureQtApp();
    TLBL L;
    L.DodajBlok("S", "", 0, false, false, "");
    L.DodajBlok("P", "", 5, false, false, "");
    L.DodajBlok("C", "", 6, false, false, "");
    L.DodajBlok("O", "", 3, false, false, "");
    L.DodajBlokS("E", "", 8, 3, 0, 1, 1, true, false, "");
    L.DodajBlokS("F", "", 9, 3, 0, 1, 1, true, false, "");
    Kroki(L, 1);
    const auto porownaj = [&](int32_t nb, const std::function<void(TOUCanvas&)>& Wzor) {
        TOUCanvas c(400, 120), w(400, 120);
        RysujBlokade(L, nb, c);
        Wzor(w);
        EXPECT_EQ(c.Image(), w.Image()) << nb;
    };
    porownaj(0, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TBLCS>(L, 0), 50, "S"); });
    porownaj(1, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TEapO>(L, 1), 100, "P", false); });
    porownaj(2, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TEap>(L, 2), "post. 1", "post. 2", "C", false); });
    porownaj(3, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TBLCOds>(L, 3), "post. 1", "post. 2", "", "O", false); });
    porownaj(4, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TEacP>(L, 4), "post. 1", false, "E", "post. 2"); });
    porownaj(5, [&](TOUCanvas& w) { Rysuj(w, *Urzadzenie<TEac>(L, 5), "post. 1", false, "F", "post. 2"); });
}

// On a target 500 wide the boxes of 200, 600 and 200 pixels wrap before the
// second and before the third (608 + 200 is not below 500).
TEST(TLBLDrawTest, AllBlocksWrapAtTheTargetsWidth)
{
    EnsureQtApp();
    TLBL L;
    L.DodajBlok("A", "", 0, false, false, "");
    L.DodajBlokS("B", "", 8, 3, 0, 1, 1, true, false, "");
    L.DodajBlok("C", "", 0, false, false, "");
    TOUCanvas c(500, 400);
    c.Brush.Color = kTlo;
    c.Pen.Color = kRamka;
    for (int32_t nb : {-1, 3}) {
        SCOPED_TRACE(nb);
        c.FillRect(TRect{0, 0, 500, 400});
        c.Brush.Color = kTlo;
        RysujBlokade(L, nb, c);
        // Top left corners of the frames, and the background inside them.
        for (const auto& [x, y] : {std::pair{4, 4}, {4, 128}, {4, 252}}) {
            EXPECT_EQ(c.Pixels(x, y), kRamka) << x << "," << y;
            EXPECT_EQ(c.Pixels(x + 1, y + 1), kTlo) << x << "," << y;
        }
        EXPECT_EQ(c.Pixels(4 + 495, 128), kRamka);  // the second box is wider than the target
        EXPECT_EQ(c.Pixels(4 + 199, 252), kRamka);
        EXPECT_EQ(c.Pixels(4 + 200, 252), kTlo);    // the fill of the target around it
        EXPECT_EQ(c.Pixels(208, 4), kTlo);          // nothing beside the first
        EXPECT_EQ(c.Pixels(4, 376), kTlo);
    }
}

}  // namespace

}  // namespace tlbl_draw_test
