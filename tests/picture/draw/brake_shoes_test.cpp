// Brake shoes: a shoe lying along the rail over the track, on the level of
// its track piece, with the distance test against the view.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/picture/draw/picture_support.h"

namespace brake_shoes_test {

namespace {

using namespace picture_test;

// A piece along y = 0 from x = 0 to 30 and, on level 1, one along x = 15;
// zoom 20 about (15, 0), 400 x 300: (15, 0) is (200, 150).
struct TPlozy : TScena {
    TPlozy() : TScena(400, 300, 15.0, 0.0, 20.0f)
    {
        Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0", "odc b 15 -10 0 15 -3 0 15 3 0 15 10 0 z=1"});
    }
};

TEST(BrakeShoes, ShoeCoversTheTrackAlongTheRail)
{
    TPlozy s;
    s.m.PodlozPloz(0, 0.25f);  // at (7.5, 0): (50, 150)
    s.Rysuj();
    // Filled with the background over the track, outlined in the foreground:
    // 1.5 units (30 px) along the track, 0.3 units (6 px) across.
    EXPECT_EQ(s.C.Pixels(50, 150), kTloCiemne);
    EXPECT_EQ(s.C.Pixels(60, 150), kTloCiemne);
    EXPECT_EQ(s.C.Pixels(50, 147), kBialy);  // its long sides, 0.15 units either side
    EXPECT_EQ(s.C.Pixels(50, 153), kBialy);
    EXPECT_EQ(s.C.Pixels(70, 150), kBialy);  // the track beyond its end
    // Shoes are in the changing layer only.
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.C.Pixels(50, 150), kBialy);
}

TEST(BrakeShoes, DrawnOnTheLevelOfItsTrackPiece)
{
    TPlozy s;
    s.m.PodlozPloz(0, 0.25f);  // on the level-0 piece
    s.m.PodlozPloz(1, 0.5f);   // on the bridge of level 1, at (15, 0)
    s.Rysuj();
    // The level-1 piece covers the shoe on level 0 where they cross, and the
    // shoe on level 1 covers both.
    std::vector<std::string> kolejnosc;
    for (const TOUCanvasCall& c : s.Zapis) {
        if (c.Kind == TOUCanvasCall::ckPolygon) kolejnosc.push_back("shoe@" + std::to_string(c.Points[0].X));
        if (c.Kind == TOUCanvasCall::ckLine && c.Points[0].X == 200 && c.Points[1].X == 200 &&
            (kolejnosc.empty() || kolejnosc.back() != "b"))
            kolejnosc.push_back("b");
    }
    ASSERT_EQ(kolejnosc.size(), 3u);
    EXPECT_EQ(kolejnosc[1], "b");
    EXPECT_EQ(s.C.Pixels(200, 150), kTloCiemne);
}

struct OdlegloscCase {
    double X;  // the shoe's place along y = 0 on a long piece
    bool Rysowana;
};

class BrakeShoeDistance : public ::testing::TestWithParam<OdlegloscCase> {};

// The view's larger side is 400 / 20 = 20 units: shoes closer than 40 units
// to the centre are drawn, even off the canvas.
TEST_P(BrakeShoeDistance, WithinTheViewsLargerSidePlusTwenty)
{
    const OdlegloscCase& c = GetParam();
    TScena s(400, 300, 0.0, 0.0, 20.0f);
    s.Uklad({"odc a -100 0 0 -50 0 0 50 0 0 100 0 0"});
    s.m.PodlozPloz(0, static_cast<float>((c.X + 100.0) / 200.0));
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), c.Rysowana ? 1u : 0u) << c.X;
}

INSTANTIATE_TEST_SUITE_P(BrakeShoes, BrakeShoeDistance,
                         ::testing::Values(OdlegloscCase{0.0, true}, OdlegloscCase{39.0, true},
                                           OdlegloscCase{-39.0, true}, OdlegloscCase{41.0, false}));

TEST(BrakeShoes, ShoeOnAPieceOutsideTheArrayIsSkipped)
{
    TPlozy s;
    s.m.FPlozy.push_back(TSRKPolOdc{99, 0.5f, false, 1});
    s.m.FPlozy.push_back(TSRKPolOdc{-1, 0.5f, false, 1});
    s.Rysuj();
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty());
}

}  // namespace

}  // namespace brake_shoes_test
