// Switches: always in the changing layer, the track colours, the state label
// from zoom 5, the debug squares and text, and the clamp-lock mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/picture/draw/picture_support.h"

namespace switches_test {

namespace {

using namespace picture_test;

// A switch from (0, 0): the main branch straight to (30, 0), the diverging
// one to (30, 3). Seen at zoom 10 about (15, 0) on a 400 x 300 canvas, its
// first control point (10, 0) is at (150, 150).
std::string Zwrotnica(const std::string& Atrybuty = "")
{
    return "zwr 7/Zw7 0 0 0 10 0 0 20 0 0 30 0 0 20 1 0 30 3 0 " + Atrybuty;
}

struct StanCase {
    float Pol;
    float Zoom;
    const char* Tekst;  // empty: no label
};

class SwitchLabel : public ::testing::TestWithParam<StanCase> {};

TEST_P(SwitchLabel, SecondNameAndStateFromZoomFiveCentredAboveTheFirstControlPoint)
{
    const StanCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, c.Zoom);
    s.Uklad({Zwrotnica()});
    s.m.FZwr[0]->Pol = c.Pol;
    s.Rysuj();
    const std::vector<TOUCanvasCall> t = s.Wywolania(TOUCanvasCall::ckText);
    if (std::string(c.Tekst).empty()) {
        EXPECT_TRUE(t.empty());
        return;
    }
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text, c.Tekst);
    const TPoint p = s.Ekran(10.0, 0.0);
    EXPECT_EQ(t[0].Points[0], (TPoint{p.X - s.C.TextWidth(c.Tekst) / 2, p.Y - 6}));
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchLabel,
                         ::testing::Values(StanCase{0.0f, 5.0f, "Zw7 (+)"}, StanCase{1.0f, 5.0f, "Zw7 (-)"},
                                           StanCase{0.5f, 5.0f, "Zw7 (...)"}, StanCase{0.0f, 4.99f, ""},
                                           StanCase{0.999f, 10.0f, "Zw7 (...)"}));

TEST(Switches, DebugTextSquaresAndSectionColour)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({Zwrotnica("it=itz")});
    s.m.Debugmode = true;
    s.m.UstawSymZajIt(s.m.NrIt("itz"), true);
    s.Rysuj();
    EXPECT_EQ(s.Teksty(), (std::vector<std::string>{"[0] [OT 0] 7 (+)"}));
    EXPECT_EQ(s.Piksel(25.0, 0.0), kCzerwony);  // the occupied section
    // Squares 3 px wide at the common point, the main end and the diverging end.
    std::vector<TPoint> rogi;
    for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckRectangle)) {
        EXPECT_EQ(c.Points[1], (TPoint{c.Points[0].X + 3, c.Points[0].Y + 3}));
        rogi.push_back(TPoint{c.Points[0].X + 1, c.Points[0].Y + 1});
    }
    EXPECT_EQ(rogi, (std::vector<TPoint>{s.Ekran(0, 0), s.Ekran(30, 0), s.Ekran(30, 3)}));
}

TEST(Switches, AlwaysInTheChangingLayerAndColouredAsTracks)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({Zwrotnica("el=0")});
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(25.0, 0.0), kTloCiemne);
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Piksel(25.0, 0.0), kSzarySredni);
    EXPECT_EQ(s.C.Pen.Color, kBialy);
}

TEST(Switches, ClampLockOfTheStandingPositionShowsRed)
{
    TScena s(400, 300, 0.0, 0.0, 30.0f);
    s.Uklad({Zwrotnica()});
    s.Rysuj();
    EXPECT_EQ(CountColour(s.C, kCzerwony), 0);
    s.m.FZwr[0]->ZamekPlus = true;
    s.Rysuj();
    EXPECT_GT(CountColour(s.C, kCzerwony), 0);
}

}  // namespace

}  // namespace switches_test
