// The route-interlocking desk draws its interlocking's schema for the
// console as the interlocking's own state view does at that position.

#include "desks/relay/draw/baza_pulpitu_g_rysunek.h"

#include <gtest/gtest.h>

#include "interlocking/draw/mzg_draw.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace baza_pulpitu_g_rysunek_test {

namespace {

TEST(MNBazPGRysunek, TheConsoleViewIsTheInterlockingsStateViewAtThatPosition)
{
    EnsureQtApp();
    TMNBazPG d;
    mzgtest::Wczytaj(d.GetMZG(), {"msygn S -1 -1 -1 -1 -1 -1 -1 -1 2 1 0 0 0", "mtor T -1 -1 -1 -1 -1 -1 -1 -1 3 1 0 0 0"});
    // Each view gets a fresh canvas with the same brush and pen, so no drawing can be affected by
    // what an earlier one left set.
    auto narysuj = [](const std::function<void(TOUCanvas&)>& Rysunek) {
        TOUCanvas c(240, 240);
        c.Brush.Color = 0xFFFFFF;
        c.Pen.Color = 0;
        Rysunek(c);
        return c;
    };
    const TOUCanvas pulpit = narysuj([&d](TOUCanvas& c) { RysujMZG(d, c, 2, 1, 24, true); });
    const TOUCanvas wzor = narysuj([&d](TOUCanvas& c) { Rysuj(d.GetMZG(), c, 2, 1, 24, true); });
    // The same schema at another position is the counterexample: without it the test would also
    // pass if the position were ignored.
    const TOUCanvas gdzieIndziej = narysuj([&d](TOUCanvas& c) { Rysuj(d.GetMZG(), c, 0, 0, 24, true); });
    const TRect ramka = InkBox(pulpit, 0xFFFFFF);
    // Left < Right proves that something was drawn; two blank canvases would otherwise agree
    // everywhere.
    EXPECT_LT(ramka.Left, ramka.Right);
    EXPECT_EQ(ramka.Left, InkBox(wzor, 0xFFFFFF).Left);
    EXPECT_EQ(ramka.Top, InkBox(wzor, 0xFFFFFF).Top);
    EXPECT_NE(ramka.Left, InkBox(gdzieIndziej, 0xFFFFFF).Left);
    // Steps of 7 from 0 to 238 compare 35 x 35 sample points, and the first difference ends the
    // test with its coordinates.
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 240; x += 7) ASSERT_EQ(pulpit.Pixels(x, y), wzor.Pixels(x, y)) << x << "," << y;
}

}  // namespace

}  // namespace baza_pulpitu_g_rysunek_test
