// Level-crossing barriers: the post box, the arm turning with the closing to
// the side its length gives, the arm's pen width, the label by the label
// rule from zoom 5, and the distance test of a strongly zoomed-in view.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "picture/texts.h"
#include "tests/picture/draw/picture_support.h"

namespace barriers_test {

namespace {

using namespace picture_test;

// A barrier at (0, 0) heading north, seen at zoom 10 about (0, 0) on a
// 200 x 200 canvas: its arm turns about (0, 1.5), at (100, 85); 3 units
// long, it reaches (100, 55) when open and (130, 85) when closed.
struct TRogatki : TScena {
    explicit TRogatki(float Zoom = 10.0f) : TScena(200, 200, 0.0, 0.0, Zoom) {}

    TSRKRg& Rogatka(float Dlugosc, float Pol, double X = 0.0)
    {
        m.FRg.push_back(std::make_unique<TSRKRg>());
        TSRKRg& g = *m.FRg.back();
        g.Nazwa = "rg" + std::to_string(m.FRg.size());
        g.Nazwa2 = "Rg" + std::to_string(m.FRg.size());
        g.X = X;
        g.Kat = std::numbers::pi / 2;
        g.Dlugosc = Dlugosc;
        g.Pol = Pol;
        return g;
    }
};

struct RamieCase {
    const char* Nazwa;
    float Dlugosc;
    float Pol;
    TPoint Na;      // a pixel on the arm
    TPoint Poza;    // a pixel where the arm lies in another position
};

class BarrierArm : public ::testing::TestWithParam<RamieCase> {};

TEST_P(BarrierArm, TurnsWithTheClosing)
{
    const RamieCase& c = GetParam();
    TRogatki s;
    s.Rogatka(c.Dlugosc, c.Pol);
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, c.Na.X, c.Na.Y, kBialy)) << c.Nazwa;
    EXPECT_FALSE(JestW(s.C, c.Poza.X, c.Poza.Y, kBialy)) << c.Nazwa;
    // The box: 1.2 units wide, 2 deep, from the barrier's point forward.
    EXPECT_EQ(s.C.Pixels(97, 100), kBialy);
    EXPECT_EQ(s.C.Pixels(94, 90), kBialy);
    EXPECT_EQ(s.C.Pixels(106, 90), kBialy);
    EXPECT_EQ(s.C.Pixels(97, 80), kBialy);
}

INSTANTIATE_TEST_SUITE_P(Barriers, BarrierArm,
                         ::testing::Values(RamieCase{"Open", 3.0f, 0.0f, {100, 65}, {120, 85}},
                                           RamieCase{"Closed", 3.0f, 1.0f, {120, 85}, {100, 65}},
                                           // At 0.5 the arm stands at 45 degrees, towards (121, 64).
                                           RamieCase{"Half", 3.0f, 0.5f, {114, 71}, {100, 65}},
                                           // "typ" "p": the reader negates the length; it closes to the left.
                                           RamieCase{"ClosedLeft", -3.0f, 1.0f, {80, 85}, {120, 85}},
                                           RamieCase{"OpenLeft", -3.0f, 0.0f, {100, 65}, {80, 85}}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct SzerokoscCase {
    float Zoom;
    int32_t Szerokosc;
};

class BarrierArmWidth : public ::testing::TestWithParam<SzerokoscCase> {};

// round(0.15 x zoom), halves to even; the box and what follows use width 1.
TEST_P(BarrierArmWidth, FifteenHundredthsOfTheZoom)
{
    const SzerokoscCase& c = GetParam();
    TRogatki s(c.Zoom);
    s.Rogatka(3.0f, 0.0f);
    s.Rysuj();
    const std::vector<TOUCanvasCall> linie = s.Wywolania(TOUCanvasCall::ckLine);
    ASSERT_EQ(linie.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(linie[static_cast<size_t>(i)].Pen.Width, 1);
    EXPECT_EQ(linie[4].Pen.Width, c.Szerokosc);
    EXPECT_EQ(s.C.Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(Barriers, BarrierArmWidth,
                         ::testing::Values(SzerokoscCase{10.0f, 2}, SzerokoscCase{3.0f, 0}, SzerokoscCase{30.0f, 4},
                                           SzerokoscCase{20.0f, 3}));

TEST(Barriers, LabelByTheLabelRuleFromZoomFive)
{
    for (const bool debug : {false, true}) {
        for (const float zoom : {4.99f, 5.0f}) {
            TRogatki s(zoom);
            s.Rogatka(3.0f, 0.0f);
            s.Rogatka(3.0f, 0.0f, 4.0);
            s.m.Debugmode = debug;
            s.Rysuj();
            if (zoom < 5.0f) {
                EXPECT_TRUE(s.Teksty().empty());
                continue;
            }
            const std::string tekst = debug ? "[1] rg2" : "Rg2";
            const TOUCanvasCall t = s.Tekst(tekst);
            const TPoint p = s.Ekran(4.0, 0.0);
            const TPolozenieTekstu oczekiwane =
                PolozenieEtykiety(s.C.TextWidth(tekst), std::numbers::pi / 2, p.X, p.Y);
            EXPECT_EQ(t.Points[0], (TPoint{oczekiwane.X, oczekiwane.Y}));
        }
    }
}

TEST(Barriers, ZoomedInViewStillDrawsBarriersWithinTwentyUnits)
{
    // At zoom 100 the view's larger side is 2 units; barriers within 20
    // units of the centre are drawn all the same.
    for (const double x : {15.0, 25.0}) {
        TRogatki s(100.0f);
        s.Rogatka(3.0f, 0.0f, x);
        s.Rysuj(true, false, true);
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckLine).empty(), x > 20.0) << x;
    }
    TRogatki s;
    s.Rogatka(3.0f, 0.0f);
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckLine).empty());
}

}  // namespace

}  // namespace barriers_test
