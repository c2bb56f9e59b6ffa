// The frame of the station picture: set-up and finish of the canvas, the
// dark and light backgrounds, the loop over levels with the fixed and the
// changing layer, the view rectangle, the placement marker, and the demo
// post at a fixed view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/draw/frame.h"
#include "tests/picture/draw/picture_support.h"

namespace frame_test {

namespace {

using namespace picture_test;

// Three straight pieces, 30 units long, one per level: level 0 along y = 0,
// level 1 along y = 5, the hidden level -1 along y = -5. The view (centre
// (15, 0), zoom 10, 400 x 300) shows them on rows 150, 100 and 200.
std::vector<std::string> TrzyPoziomy()
{
    return {
        "odc a 0 0 0 10 0 0 20 0 0 30 0 0",
        "odc b 0 5 0 10 5 0 20 5 0 30 5 0 z=1",
        "odc c 0 -5 0 10 -5 0 20 -5 0 30 -5 0 z=-1",
    };
}

struct PoziomyCase {
    const char* Nazwa;
    bool Debug;
    bool Stale;
    bool Zmienne;
    bool Poziom0;  // the level-0 piece is drawn
    bool Poziom1;
    bool PoziomMinus1;
};

class FrameLevels : public ::testing::TestWithParam<PoziomyCase> {};

TEST_P(FrameLevels, LevelsAndLayersDecideWhatIsDrawn)
{
    const PoziomyCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad(TrzyPoziomy());
    s.m.Debugmode = c.Debug;
    s.Rysuj(true, c.Stale, c.Zmienne);
    // Probed at x = 5, away from the debug squares and labels.
    const auto rysowany = [&](double Y) { return s.Piksel(5.0, Y) != kTloCiemne; };
    EXPECT_EQ(rysowany(0.0), c.Poziom0);
    EXPECT_EQ(rysowany(5.0), c.Poziom1);
    EXPECT_EQ(rysowany(-5.0), c.PoziomMinus1);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, FrameLevels,
    ::testing::Values(
        // The fixed pass draws level 0 only; plain pieces there are fixed.
        PoziomyCase{"Fixed", false, true, false, true, false, false},
        // The changing pass draws every element of the other levels.
        PoziomyCase{"Changing", false, false, true, false, true, false},
        PoziomyCase{"Both", false, true, true, true, true, false},
        // Both flags false draw what both true draw.
        PoziomyCase{"Neither", false, false, false, true, true, false},
        // Hidden levels show in debug mode only.
        PoziomyCase{"Debug", true, true, true, true, true, true}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(Frame, BothLayerFlagsFalseDrawWhatBothTrueDraw)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({
        "odc a 0 0 0 10 0 0 20 0 0 30 0 0 el=0",
        "odc t 0 -2 0 5 -2 0 10 -2 0 15 -2 0 obrotn=T",
        "zwr 1 15 0 0 17 0 0 19 0 0 21 0 0 19 0.5 0 21 1.5 0",
        "odc b 0 5 0 10 5 0 20 5 0 30 5 0 z=1",
    });
    s.m.FRg.push_back(std::make_unique<TSRKRg>());
    s.m.FRg.back()->X = 10.0;
    s.m.FRg.back()->Y = 8.0;
    s.m.FRg.back()->Dlugosc = 3.0f;
    s.Rysuj(true, true, true);
    const QImage oba = s.C.Image().copy();
    const std::vector<TOUCanvasCall> obaWywolania = s.Zapis;
    s.Rysuj(true, false, false);
    EXPECT_EQ(s.C.Image(), oba);
    EXPECT_EQ(s.Zapis.size(), obaWywolania.size());
}

TEST(Frame, UpperLevelsCoverLowerOnes)
{
    // A plain grey piece and a white one cross at (15, 0); the one on the
    // higher level shows at the crossing, whichever comes first in its array.
    for (const bool bialyWyzej : {false, true}) {
        TScena s(400, 300, 15.0, 0.0, 10.0f);
        s.Uklad({
            std::string("odc szary 0 0 0 10 0 0 20 0 0 30 0 0 el=0") + (bialyWyzej ? "" : " z=1"),
            std::string("odc bialy 15 -10 0 15 -3 0 15 3 0 15 10 0") + (bialyWyzej ? " z=1" : ""),
        });
        s.Rysuj();
        EXPECT_EQ(s.Piksel(15.0, 0.0), bialyWyzej ? kBialy : kSzarySredni) << bialyWyzej;
    }
}

TEST(Frame, DebugModeDrawsHiddenLevelsBeforeLevelZero)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad(TrzyPoziomy());
    s.m.Debugmode = true;
    s.Rysuj();
    // Debug mode colours pieces without a section in 0xC0C0C0: the first
    // such curve drawn is the hidden piece's (row 200), then level 0's (row
    // 150), then level 1's (row 100).
    std::vector<int32_t> wiersze;
    for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckLine))
        if (c.Pen.Color == kSzaryBezSekcji && (wiersze.empty() || wiersze.back() != c.Points[0].Y))
            wiersze.push_back(c.Points[0].Y);
    EXPECT_EQ(wiersze, (std::vector<int32_t>{200, 150, 100}));
}

TEST(Frame, AnElementWhoseRectangleOnlyTouchesTheViewIsNotDrawn)
{
    // The view (centre (15, 0), zoom 10, 400 wide) spans x from -5 to 35; a
    // vertical piece at x = -5 only touches it, one at x = -4.9 lies in it.
    // Both would reach the canvas's first column.
    for (const double x : {-5.0, -4.9}) {
        TScena s(400, 300, 15.0, 0.0, 10.0f);
        const std::string X = std::to_string(x);
        s.Uklad({"odc v " + X + " -3 0 " + X + " -1 0 " + X + " 1 0 " + X + " 3 0"});
        s.Rysuj();
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckLine).empty(), x == -5.0) << x;
    }
}

TEST(Frame, SetUpFillsWithTheBrushAndFinishLeavesTheCallersColours)
{
    TScena s(120, 80, 0.0, 0.0, 10.0f);
    s.C.Font.Color = kCzerwony;  // the font colour becomes the foreground
    s.C.Font.Name = "Courier New";
    s.Rysuj(true, true, true);
    EXPECT_EQ(CountColour(s.C, kTloCiemne), 120 * 80);
    EXPECT_EQ(s.C.Brush.Color, kTloCiemne);
    EXPECT_EQ(s.C.Pen.Color, kBialy);
    EXPECT_EQ(s.C.Font.Color, kBialy);
    EXPECT_EQ(s.C.Font.Name, "Arial");
    EXPECT_EQ(s.C.Font.Size(), 8);

    // Without filling, what the canvas held stays.
    TScena bez(120, 80, 0.0, 0.0, 10.0f);
    bez.Rysuj(false, true, true);
    EXPECT_EQ(CountColour(bez.C, kBialy), 120 * 80);
}

struct TloCase {
    TColor Tlo;
    bool Ciemne;
    TColor SzaryElementu;
};

class FrameBackground : public ::testing::TestWithParam<TloCase> {};

// Only the background's red byte decides.
TEST_P(FrameBackground, RedByteBelow128IsDark)
{
    const TloCase& c = GetParam();
    TScena s;
    s.C.Brush.Color = c.Tlo;
    const TRysunekStacji r(s.m, s.C, s.V);
    EXPECT_EQ(r.Ciemne, c.Ciemne);
    EXPECT_EQ(r.SzaryElementu, c.SzaryElementu);
    EXPECT_EQ(r.SzarySredni, 0xA0A0A0);
    // The symbol colour roles follow.
    s.Rysuj();
    EXPECT_EQ(s.m.FSymbole->RolaWyg, c.SzaryElementu);
    EXPECT_EQ(s.m.FSymbole->RolaTlo, c.Ciemne ? 0x383838 : 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameBackground,
                         ::testing::Values(TloCase{0x00FF7F, true, 0x808080},   // red 127
                                           TloCase{0x000080, false, 0xC0C0C0},  // red 128
                                           TloCase{0x383838, true, 0x808080},
                                           TloCase{0xFFFFFF, false, 0xC0C0C0}));

// ---- The placement marker ----

// A piece along y = 0 from x = 0 to 30 with the marker at its middle,
// heading east, seen at zoom 10: the marker's tip is at (200, 150).
struct TZnacznik : TScena {
    TZnacznik() : TScena(400, 300, 15.0, 0.0, 10.0f) {}
};

TEST(FrameMarker, RedBarStemAndArrowAtThePosition)
{
    TZnacznik s;
    s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0"});
    s.m.UstawZnacznik(0, false, 0.5f);
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, 200, 156, kCzerwony));  // the bar, 8 px to the right (south)
    EXPECT_TRUE(JestW(s.C, 200, 144, kCzerwony));  // and to the left
    EXPECT_TRUE(JestW(s.C, 160, 150, kCzerwony));  // the stem, behind the tip
    EXPECT_TRUE(JestW(s.C, 190, 154, kCzerwony));  // the arrow head
    EXPECT_FALSE(JestW(s.C, 230, 150, kCzerwony, 3));  // nothing ahead of the tip
    for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckLine)) {
        if (c.Pen.Color == kCzerwony) {
            EXPECT_EQ(c.Pen.Width, 2);
        }
    }
    EXPECT_EQ(s.C.Pen.Width, 1);
    EXPECT_EQ(s.C.Pen.Color, kBialy);

    s.m.UstawZnacznik(-1, false, 0.0f);
    s.Rysuj();
    EXPECT_EQ(CountColour(s.C, kCzerwony), 0);
}

TEST(FrameMarker, DrawnLastOnTheHighestLevel)
{
    // A level-1 piece runs over the marker's stem; the marker covers it.
    TZnacznik s;
    s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0", "odc b 11 -10 0 11 -3 0 11 3 0 11 10 0 z=1"});
    s.m.UstawZnacznik(0, false, 0.5f);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(11.0, 0.0), kCzerwony);
    EXPECT_EQ(s.Piksel(11.0, 3.0), kBialy);
}

// The marker moves with the pointer: it belongs to the changing layer, so a
// background drawn while it shows keeps no copy of it.
TEST(FrameMarker, NotInTheFixedLayer)
{
    TZnacznik s;
    s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0"});
    s.m.UstawZnacznik(0, false, 0.5f);
    s.Rysuj(true, true, false);
    EXPECT_EQ(CountColour(s.C, kCzerwony), 0);
    s.Rysuj(false, false, true);
    EXPECT_GT(CountColour(s.C, kCzerwony), 0);
}

// ---- The demo post ----

TEST(FrameDemo, TrackOneInTheForegroundWithBackgroundBeside)
{
    TScena s(800, 600, 600.0, 0.0, 5.0f);
    ASSERT_TRUE(s.Jarzebin());
    s.Rysuj();
    // Track 1 runs along y = 0, track 2 along y = 5, both electrified.
    EXPECT_EQ(s.Piksel(600.0, 0.0), kBialy);
    EXPECT_EQ(s.Piksel(520.0, 0.0), kBialy);
    EXPECT_EQ(s.Piksel(600.0, 2.0), kTloCiemne);
    EXPECT_EQ(s.Piksel(600.0, -2.0), kTloCiemne);
    EXPECT_EQ(s.Piksel(600.0, 5.0), kBialy);

    // The two layers drawn apart make up the whole picture.
    const QImage calosc = s.C.Image().copy();
    s.Rysuj(true, true, false);
    s.Rysuj(false, false, true);
    EXPECT_EQ(s.C.Image(), calosc);
}

}  // namespace

}  // namespace frame_test
