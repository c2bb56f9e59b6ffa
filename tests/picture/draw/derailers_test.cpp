// Derailers: the bar across the track or beside it in end position 1, the
// arrows, a double pair drawn once, the label with the sign of the position
// from zoom 5, the level, layer and distance tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "picture/texts.h"
#include "tests/picture/draw/picture_support.h"

namespace derailers_test {

namespace {

using namespace picture_test;

// A straight piece along y = 0 from x = -100 to 100 (or, Pionowy, along
// x = 0 from y = -100 to 100), its middle at (0, 0); zoom 10 about (0, 0)
// on 200 x 200: (x, y) lands on (100 + 10x, 100 - 10y).
struct TWykolejnice : TScena {
    explicit TWykolejnice(float Zoom = 10.0f, double CX = 0.0, bool Pionowy = false) : TScena(200, 200, CX, 0.0, Zoom)
    {
        Uklad({Pionowy ? "odc a 0 -100 0 0 -50 0 0 50 0 0 100 0" : "odc a -100 0 0 -50 0 0 50 0 0 100 0 0",
               "odc b -100 50 0 -50 50 0 50 50 0 100 50 0 z=1"});
    }

    // A derailer on piece Odc at parameter T (0.5 is the middle).
    TSRKWk& Wk(uint8_t Strona, float Pol, float T = 0.5f, int16_t NrPow = -1, int16_t Odc = 0)
    {
        m.FWk.push_back(std::make_unique<TSRKWk>());
        TSRKWk& w = *m.FWk.back();
        w.Nazwa = "wk" + std::to_string(m.FWk.size());
        w.Nazwa2 = "Wk" + std::to_string(m.FWk.size());
        w.PolOdc = TSRKPolOdc{Odc, T, false, 1};
        w.Strona = Strona;
        w.Pol = Pol;
        w.NrPow = NrPow;
        return w;
    }

    TNXMPoint2D Punkt(float T) const
    {
        TNXMPoint2D p;
        double kurs = 0.0;
        m.FPolozenieNaTorze(TSRKPolOdc{0, T, false, 1}, p.x, p.y, kurs);
        return p;
    }

    // The polygons and texts drawn, and the lines that are not the track
    // (every line of the derailer leaves the row of the track).
    std::vector<TOUCanvasCall> Linie() const
    {
        std::vector<TOUCanvasCall> l;
        for (const TOUCanvasCall& c : Wywolania(TOUCanvasCall::ckLine))
            if (c.Points[0].Y != c.Points[1].Y) l.push_back(c);
        return l;
    }
};

bool Blisko(const TPoint& A, const TPoint& B) { return std::abs(A.X - B.X) <= 1 && std::abs(A.Y - B.Y) <= 1; }

// The centre of a recorded bar: the mean of its four corners.
TNXMPoint2D SrodekPreta(const TOUCanvasCall& C)
{
    TNXMPoint2D s;
    for (const TPoint& p : C.Points) s = TNXMPoint2D{s.x + p.X / 4.0, s.y + p.Y / 4.0};
    return s;
}

struct PretCase {
    const char* Nazwa;
    uint8_t Strona;
    float Pol;
    TPoint Srodek;  // the middle of the bar
    TPoint Na;      // another pixel on the bar, off the track
    TPoint Poza;    // a pixel on the bar in the other end position
};

class DerailerBar : public ::testing::TestWithParam<PretCase> {};

TEST_P(DerailerBar, AcrossTheTrackOrBesideItInPositionOne)
{
    const PretCase& c = GetParam();
    // The track runs north, so that the label under the track point leaves
    // the probes above it alone.
    TWykolejnice s(10.0f, 0.0, true);
    s.Wk(c.Strona, c.Pol);
    s.Rysuj();
    const auto w = s.Wywolania(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(w.size(), 1u) << c.Nazwa;
    EXPECT_EQ(w[0].Brush.Color, kBialy) << c.Nazwa;  // filled in the foreground
    const TNXMPoint2D sr = SrodekPreta(w[0]);
    EXPECT_NEAR(sr.x, c.Srodek.X, 1.0) << c.Nazwa;
    EXPECT_NEAR(sr.y, c.Srodek.Y, 1.0) << c.Nazwa;
    EXPECT_EQ(s.C.Pixels(c.Srodek.X, c.Srodek.Y), kBialy) << c.Nazwa;
    EXPECT_EQ(s.C.Pixels(c.Na.X, c.Na.Y), kBialy) << c.Nazwa;
    EXPECT_EQ(s.C.Pixels(c.Poza.X, c.Poza.Y), kTloCiemne) << c.Nazwa;
    EXPECT_EQ(s.C.Brush.Color, kTloCiemne) << c.Nazwa;
}

// Across the track the bar runs 1.96 units either side of it and is 0.77
// wide; in position 1 it lies 0.8 units to the derailer's side (right is
// east for a track running north), along the track.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DerailerBar,
    ::testing::Values(PretCase{"RightAtZero", 0, 0.0f, {100, 100}, {85, 100}, {108, 85}},
                      PretCase{"RightMoving", 0, 0.37f, {100, 100}, {85, 100}, {108, 85}},
                      PretCase{"RightAtOne", 0, 1.0f, {108, 100}, {108, 85}, {85, 100}},
                      PretCase{"LeftAtZero", 1, 0.0f, {100, 100}, {115, 100}, {92, 85}},
                      PretCase{"LeftAtOne", 1, 1.0f, {92, 100}, {92, 85}, {115, 100}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// An arrow centred on A at angle Fi: its shaft from A + 3 u(Fi) to
// A - 3 u(Fi), then the two barbs from its tip.
void SprawdzStrzalke(const TWykolejnice& S, const std::vector<TOUCanvasCall>& L, std::size_t Od, TNXMPoint2D A,
                     double Fi)
{
    ASSERT_GE(L.size(), Od + 3);
    const TPoint grot = S.Ekran(A.x + 3 * std::cos(Fi), A.y + 3 * std::sin(Fi));
    EXPECT_TRUE(Blisko(L[Od].Points[0], grot));
    EXPECT_TRUE(Blisko(L[Od].Points[1], S.Ekran(A.x - 3 * std::cos(Fi), A.y - 3 * std::sin(Fi))));
    EXPECT_TRUE(Blisko(L[Od + 1].Points[1], S.Ekran(A.x + 2 * std::cos(Fi + 0.15), A.y + 2 * std::sin(Fi + 0.15))));
    EXPECT_TRUE(Blisko(L[Od + 2].Points[1], S.Ekran(A.x + 2 * std::cos(Fi - 0.15), A.y + 2 * std::sin(Fi - 0.15))));
    EXPECT_TRUE(Blisko(L[Od + 1].Points[0], grot));
    EXPECT_TRUE(Blisko(L[Od + 2].Points[0], grot));
}

TEST(DerailerArrows, OneArrowMovesWithTheBar)
{
    constexpr double kPi4 = 0.785398163397448;
    // A single left derailer in position 1: its arrow at 45 degrees centred
    // on the bar, 0.8 to the left of the track point.
    TWykolejnice s;
    s.Wk(1, 1.0f);
    s.Rysuj();
    const auto l = s.Linie();
    ASSERT_EQ(l.size(), 3u);
    SprawdzStrzalke(s, l, 0, TNXMPoint2D{0.0, 0.8}, kPi4);
    // A right one at position 0: at -45 degrees on the track point.
    TWykolejnice p;
    p.Wk(0, 0.0f);
    p.Rysuj();
    const auto lp = p.Linie();
    ASSERT_EQ(lp.size(), 3u);
    SprawdzStrzalke(p, lp, 0, TNXMPoint2D{0.0, 0.0}, -kPi4);
}

struct ParaCase {
    const char* Nazwa;
    uint8_t Strona;
    float Pol;
    int16_t Partner;   // the partner index of the first member
    size_t Preciki;    // bars drawn
    double SrodekX;    // the bar's centre, world x (y is the side offset)
    double SrodekY;
};

class DerailerPair : public ::testing::TestWithParam<ParaCase> {};

// Members at x = -2 (index 0) and x = 2 (index 1) of a track running east.
TEST_P(DerailerPair, DrawnOnceByTheMemberWithTheHigherPartner)
{
    const ParaCase& c = GetParam();
    TWykolejnice s;
    const float t0 = 0.49f, t1 = 0.51f;
    s.Wk(c.Strona, c.Pol, t0, c.Partner);
    s.Wk(c.Strona, c.Pol, t1, 0);
    const double x0 = s.Punkt(t0).x, x1 = s.Punkt(t1).x;
    s.Rysuj();
    const auto w = s.Wywolania(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(w.size(), c.Preciki) << c.Nazwa;
    ASSERT_EQ(s.Teksty().size(), c.Preciki) << c.Nazwa;
    if (c.Preciki == 0) return;
    EXPECT_EQ(s.Teksty()[0], c.Pol == 1.0f ? "Wk1 (-)" : c.Pol == 0.0f ? "Wk1 (+)" : "Wk1 (...)") << c.Nazwa;
    const double x = c.SrodekX == 0 ? x0 : c.SrodekX == 1 ? x1 : (x0 + x1) / 2;
    const TPoint e = s.Ekran(x, c.SrodekY);
    const TNXMPoint2D sr = SrodekPreta(w[0]);
    EXPECT_NEAR(sr.x, e.X, 1.0) << c.Nazwa;
    EXPECT_NEAR(sr.y, e.Y, 1.0) << c.Nazwa;
    // Two arrows a quarter unit either side of the bar's centre along
    // u(h) - s (s the side), also for a member left alone.
    const auto l = s.Linie();
    ASSERT_EQ(l.size(), 6u) << c.Nazwa;
    const double sy = c.Strona == 2 ? -1.0 : 1.0;  // the side: south for right, north for left
    const double fi = c.Strona == 2 ? -0.785398163397448 : 0.785398163397448;
    SprawdzStrzalke(s, l, 0, TNXMPoint2D{x + 0.25, c.SrodekY - 0.25 * sy}, fi);
    SprawdzStrzalke(s, l, 3, TNXMPoint2D{x - 0.25, c.SrodekY + 0.25 * sy}, fi);
}

// SrodekX: 0 the first member's point, 1 the partner's, 2 their midpoint.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DerailerPair,
    ::testing::Values(ParaCase{"RightPairAtZero", 2, 0.0f, 1, 1, 2, 0.0},
                      ParaCase{"LeftPairMoving", 3, 0.5f, 1, 1, 2, 0.0},
                      // At exactly 1 a right pair takes the partner's point,
                      // a left pair keeps its own.
                      ParaCase{"RightPairAtOne", 2, 1.0f, 1, 1, 1, -0.8},
                      ParaCase{"LeftPairAtOne", 3, 1.0f, 1, 1, 0, 0.8},
                      // No partner: nothing at all, not even the label.
                      ParaCase{"NoPartner", 2, 0.0f, -1, 0, 0, 0.0},
                      // A partner outside the array: the member alone.
                      ParaCase{"PartnerOutside", 2, 0.0f, 7, 1, 0, 0.0}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct ZnakCase {
    float Pol;
    bool OtwPl;
    const char* Znak;
};

TEST(DerailerLabel, SignOfThePosition)
{
    const ZnakCase przypadki[] = {
        {0.0f, false, " (+)"}, {1.0f, false, " (-)"}, {0.37f, false, " (...)"}, {0.0f, true, " (-)"},
        {1.0f, true, " (+)"},  {0.37f, true, " (...)"}, {0.9999f, false, " (...)"}, {1e-6f, true, " (...)"},
    };
    for (const ZnakCase& c : przypadki) EXPECT_EQ(ZnakWykolejnicy(c.Pol, c.OtwPl), c.Znak) << c.Pol << c.OtwPl;
}

TEST(DerailerLabel, UnderTheTrackPointFromZoomFive)
{
    TWykolejnice s(5.0f);
    s.Wk(0, 1.0f).OtwPl = true;
    s.Rysuj();
    ASSERT_EQ(s.Teksty(), std::vector<std::string>{"Wk1 (+)"});
    // Under the anchor, the track point, not under the bar beside it.
    const TPoint c = s.Ekran(0.0, 0.0);
    EXPECT_EQ(s.Tekst("Wk1 (+)").Points[0], (TPoint{c.X - s.C.TextWidth("Wk1 (+)") / 2, c.Y + 4}));

    TWykolejnice d(5.0f);
    d.m.Debugmode = true;
    d.Wk(0, 0.37f);
    d.Rysuj();
    // After the track piece's own debug label.
    ASSERT_FALSE(d.Teksty().empty());
    EXPECT_EQ(d.Teksty().back(), "[0] wk1 (...)");

    TWykolejnice m(4.9f);
    m.Wk(0, 0.0f);
    m.Rysuj();
    EXPECT_TRUE(m.Teksty().empty());
    EXPECT_EQ(m.Wywolania(TOUCanvasCall::ckPolygon).size(), 1u);
}

struct OdlegloscCase {
    double CX;  // the view centre's x; the derailer stands at (0, 0)
    bool Rysowana;
};

class DerailerDistance : public ::testing::TestWithParam<OdlegloscCase> {};

// The view's larger side is 200 / 10 = 20 units: a derailer closer than 40
// units to the view centre is drawn, one at 40 is not.
TEST_P(DerailerDistance, CloserThanTheViewsLargerSidePlusTwenty)
{
    const OdlegloscCase& c = GetParam();
    TWykolejnice s(10.0f, c.CX);
    s.Wk(0, 0.0f);
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), c.Rysowana ? 1u : 0u) << c.CX;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DerailerDistance,
                         ::testing::Values(OdlegloscCase{0.0, true}, OdlegloscCase{39.9, true},
                                           OdlegloscCase{-39.9, true}, OdlegloscCase{40.0, false},
                                           OdlegloscCase{-40.0, false}, OdlegloscCase{60.0, false}));

TEST(DerailerLayers, ChangingLayerOnTheLevelOfItsTrackPiece)
{
    TWykolejnice s;
    s.Wk(0, 0.0f);
    s.Wk(0, 0.0f, 0.5f, -1, 1);  // on the piece of level 1, at (0, 50)
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty());
    s.Widok(0.0, 25.0, 10.0f);  // both in reach
    s.Rysuj(true, false, true);
    const auto w = s.Wywolania(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(w.size(), 2u);
    // Level 0 first, then level 1 over it.
    EXPECT_NEAR(SrodekPreta(w[0]).y, s.Ekran(0.0, 0.0).Y, 1.0);
    EXPECT_NEAR(SrodekPreta(w[1]).y, s.Ekran(0.0, 50.0).Y, 1.0);
    // A derailer on a piece that does not exist is not drawn.
    s.m.FWk.clear();
    s.Wk(0, 0.0f, 0.5f, -1, 9);
    s.Rysuj();
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty());
}

}  // namespace

}  // namespace derailers_test
