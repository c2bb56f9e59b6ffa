// Signal gantries: foot, leg and beam folded down along the heading, the
// portal's second leg, the wide distance test and the debug number.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

#include "tests/picture/draw/picture_support.h"

namespace gantries_test {

namespace {

using namespace picture_test;

// A gantry at (0, 0) heading north, seen at zoom 5 about (0, 6) on a
// 200 x 200 canvas: its foot is at (100, 130), the beam's height of 12
// units 60 px above it, at row 70.
struct TBramki : TScena {
    TBramki() : TScena(200, 200, 0.0, 6.0, 5.0f) {}

    TSRKBramka& Bramka(double Szer, bool Portal, double X = 0.0)
    {
        m.FBramka.push_back(std::make_unique<TSRKBramka>());
        TSRKBramka& b = *m.FBramka.back();
        b.X = X;
        b.Kat = std::numbers::pi / 2;
        b.Szer = Szer;
        b.Wys = 12.0;
        b.TypC = Portal;
        return b;
    }
};

struct BramkaCase {
    const char* Nazwa;
    double Szer;
    bool Portal;
    bool LewaBelka;  // the beam runs to the left (west)
    bool DrugaNoga;
};

class Gantries : public ::testing::TestWithParam<BramkaCase> {};

TEST_P(Gantries, FootLegBeamAndPortal)
{
    const BramkaCase& c = GetParam();
    TBramki s;
    s.Bramka(c.Szer, c.Portal);
    s.Rysuj();
    EXPECT_EQ(s.C.Pixels(100, 100), kBialy);  // the leg, 6 units up
    EXPECT_EQ(s.C.Pixels(98, 130), kBialy);   // the foot, half a unit either side
    EXPECT_EQ(s.C.Pixels(101, 130), kBialy);
    EXPECT_EQ(s.C.Pixels(96, 130), kTloCiemne);
    EXPECT_EQ(s.C.Pixels(75, 70) == kBialy, c.LewaBelka);  // 5 units to the left
    EXPECT_EQ(s.C.Pixels(125, 70) == kBialy, !c.LewaBelka);
    const int32_t koniec = c.LewaBelka ? 50 : 150;  // the beam's far end
    EXPECT_EQ(s.C.Pixels(koniec, 100) == kBialy, c.DrugaNoga);
    EXPECT_EQ(s.C.Pixels(koniec + 1, 130) == kBialy, c.DrugaNoga);
}

INSTANTIATE_TEST_SUITE_P(Gantries, Gantries,
                         ::testing::Values(BramkaCase{"Default", 10.0, false, true, false},
                                           // "typ" "pp": the reader negates the width.
                                           BramkaCase{"ToTheRight", -10.0, false, false, false},
                                           BramkaCase{"Portal", 10.0, true, true, true}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(GantriesView, FootFarOutsideTheViewStillDrawnWithinFiftyUnits)
{
    // The view's larger side is 200 / 5 = 40 units.
    for (const double x : {89.0, 91.0}) {
        TBramki s;
        s.Bramka(10.0, false, x);
        s.Rysuj(true, false, true);
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckLine).empty(), x > 90.0) << x;
    }
}

TEST(GantriesView, ChangingLayerAndDebugNumberFromZoomFive)
{
    for (const float zoom : {4.99f, 5.0f}) {
        TBramki s;
        s.Widok(0.0, 6.0, zoom);
        s.Bramka(10.0, false);
        s.Bramka(10.0, false, 3.0);
        s.m.Debugmode = true;
        s.Rysuj();
        if (zoom < 5.0f) {
            EXPECT_TRUE(s.Teksty().empty());
            continue;
        }
        const TOUCanvasCall t = s.Tekst("[1]");
        const TPoint p = s.Ekran(3.0, 0.0);
        EXPECT_EQ(t.Points[0], (TPoint{p.X - s.C.TextWidth("[1]") / 2, p.Y - 6}));
    }
    TBramki s;
    s.Bramka(10.0, false);
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckLine).empty());
}

}  // namespace

}  // namespace gantries_test
