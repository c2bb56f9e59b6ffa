// Indicator boards: W4, W5 and D1 with their colours, the anchor beside and
// along the track, the layers, the debug-only kinds and the debug label, the
// distance test on the track point, and a D1 put on a track at run time.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/picture/draw/picture_support.h"

namespace boards_test {

namespace {

using namespace picture_test;

// A straight piece along y = 0 from x = -100 to 100 on level Poziom; a board
// at its middle (0, 0), the track running east, so the right of it is south.
// Zoom 20 about (0, 0) on 400 x 400: (x, y) lands on (200 + 20x, 200 - 20y).
struct TWskazniki : TScena {
    explicit TWskazniki(float Zoom = 20.0f, int32_t Poziom = 0, double CY = 0.0) : TScena(400, 400, 0.0, CY, Zoom)
    {
        Uklad({"odc a -100 0 0 -50 0 0 50 0 0 100 0 0 z=" + std::to_string(Poziom)});
    }

    TSRKWsk& Wsk(uint8_t Typ, float D = 2.5f, float Dy = 0.0f, int16_t Odc = 0)
    {
        m.FWsk.push_back(std::make_unique<TSRKWsk>());
        TSRKWsk& w = *m.FWsk.back();
        w.PolOdc = TSRKPolOdc{Odc, 0.5f, false, 1};
        w.Typ = Typ;
        w.D = D;
        w.Dy = Dy;
        return w;
    }

    // A pixel of the board at (side, along) from an anchor at (AX, AY).
    TColor Na(double AX, double AY, double Bok, double Wzdluz) const { return Piksel(AX + Wzdluz, AY - Bok); }

    bool Kropkowane() const
    {
        for (const TOUCanvasCall& c : Zapis)
            if (c.Pen.Style == psDot) return true;
        return false;
    }
};

struct W4Case {
    const char* Nazwa;
    float D;
    float Dy;
};

class BoardW4 : public ::testing::TestWithParam<W4Case> {};

TEST_P(BoardW4, BlackBoardWithAWhiteCrossBesideTheTrack)
{
    const W4Case& c = GetParam();
    TWskazniki s;
    s.Wsk(0, c.D, c.Dy);
    s.Rysuj();
    const double ax = c.Dy, ay = -c.D;  // the anchor: D to the right, Dy forward
    EXPECT_EQ(s.Na(ax, ay, 0.0, 5.0), kBialy) << c.Nazwa;    // the cross's centre
    EXPECT_EQ(s.Na(ax, ay, 0.5, 5.0), kBialy) << c.Nazwa;    // its right arm
    EXPECT_EQ(s.Na(ax, ay, 0.0, 5.35), kBialy) << c.Nazwa;   // its upper arm
    EXPECT_EQ(s.Na(ax, ay, 0.5, 5.5), kCzarny) << c.Nazwa;   // the board between the arms
    EXPECT_EQ(s.Na(ax, ay, -0.6, 4.5), kCzarny) << c.Nazwa;
    EXPECT_EQ(s.Na(ax, ay, 0.0, 2.0), kBialy) << c.Nazwa;    // the mast in the foreground
    EXPECT_EQ(s.Na(ax, ay, 1.2, 5.0), kTloCiemne) << c.Nazwa;  // beside the board
    EXPECT_EQ(s.Na(ax, ay, 0.0, 6.0), kTloCiemne) << c.Nazwa;  // beyond its top
    EXPECT_EQ(s.C.Pen.Color, kBialy);
    EXPECT_EQ(s.C.Brush.Color, kTloCiemne);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoardW4,
                         ::testing::Values(W4Case{"Beside", 2.5f, 0.0f}, W4Case{"FurtherAlong", 2.5f, 3.0f},
                                           W4Case{"LeftSide", -2.0f, 0.0f}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(BoardW5, WhiteHalfDiscWithAThickBlackHalfRing)
{
    TWskazniki s;
    s.Wsk(1);
    s.Rysuj();
    const double ax = 0.0, ay = -2.5;
    EXPECT_EQ(s.Na(ax, ay, 0.0, 5.3), kBialy);     // inside the ring
    EXPECT_EQ(s.Na(ax, ay, 0.0, 5.9), kBialy);     // between the ring and the disc's edge
    EXPECT_EQ(s.Na(ax, ay, 0.0, 5.8), kCzarny);    // the ring's arc
    EXPECT_EQ(s.Na(ax, ay, 0.4, 5.0), kCzarny);    // the ring's chord
    EXPECT_EQ(s.Na(ax, ay, 0.9, 4.85), kBialy);    // the disc below the ring
    EXPECT_EQ(s.Na(ax, ay, 0.0, 3.0), kBialy);     // the mast
    EXPECT_EQ(s.Na(ax, ay, 0.0, 6.2), kTloCiemne);
}

struct GruboscCase {
    float Zoom;
    int32_t Szerokosc;
};

class BoardW5Ring : public ::testing::TestWithParam<GruboscCase> {};

// The ring's pen is round(zoom x 0.1) pixels wide, then back to 1.
TEST_P(BoardW5Ring, PenWidthFollowsTheZoom)
{
    const GruboscCase& c = GetParam();
    TWskazniki s(c.Zoom);
    s.Wsk(1);
    s.Rysuj(true, true, false);
    std::vector<TOUCanvasCall> pierscien;
    for (const TOUCanvasCall& w : s.Wywolania(TOUCanvasCall::ckPolygon))
        if (w.Points.size() == 17) pierscien.push_back(w);
    ASSERT_EQ(pierscien.size(), 1u) << c.Zoom;
    EXPECT_EQ(pierscien[0].Pen.Width, c.Szerokosc) << c.Zoom;
    EXPECT_EQ(pierscien[0].Pen.Color, kCzarny);
    EXPECT_EQ(pierscien[0].Brush.Color, kBialy);
    EXPECT_EQ(s.C.Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoardW5Ring,
                         ::testing::Values(GruboscCase{10.0f, 1}, GruboscCase{20.0f, 2}, GruboscCase{50.0f, 5},
                                           GruboscCase{25.0f, 2}, GruboscCase{35.0f, 4}));

TEST(BoardD1, RedCentreAndWhiteRimOnTheTrack)
{
    TWskazniki s(40.0f);
    s.Wsk(2, 0.0f);
    s.Rysuj();
    // Across the track: 2.5 units wide, 1.4 along it.
    EXPECT_EQ(s.Piksel(0.0, 0.0), kCzerwony);      // over the track
    EXPECT_EQ(s.Piksel(0.4, 1.0), kCzerwony);
    EXPECT_EQ(s.Piksel(-0.4, -1.0), kCzerwony);
    EXPECT_EQ(s.Piksel(0.62, 0.3), kBialy);        // the rim
    EXPECT_EQ(s.Piksel(0.3, -1.18), kBialy);
    EXPECT_EQ(s.Piksel(0.8, 0.3), kTloCiemne);     // beside it
    EXPECT_EQ(s.Piksel(0.3, 1.4), kTloCiemne);
}

TEST(BoardD1, PutOnATrackItShowsAtOnceInTheChangingLayer)
{
    TWskazniki s(40.0f);
    s.Rysuj(true, false, true);
    EXPECT_NE(s.Piksel(0.5, 0.0), kCzerwony);  // the bare track
    s.m.PostawTarczeD1(0, 0.5f);
    s.Rysuj(false, false, true);
    EXPECT_EQ(s.Piksel(0.5, 0.0), kCzerwony);
}

struct WarstwaCase {
    const char* Nazwa;
    uint8_t Typ;
    int32_t Poziom;  // of the track piece
    bool Stale;      // the layer drawn
    bool Rysowany;
};

class BoardLayers : public ::testing::TestWithParam<WarstwaCase> {};

TEST_P(BoardLayers, D1AndRaisedBoardsChangingTheRestFixed)
{
    const WarstwaCase& c = GetParam();
    TWskazniki s(20.0f, c.Poziom);
    s.Wsk(c.Typ, c.Typ == 2 ? 0.0f : 2.5f);
    s.Rysuj(true, c.Stale, !c.Stale);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).empty(), !c.Rysowany) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoardLayers,
                         ::testing::Values(WarstwaCase{"W4FixedOnLevel0", 0, 0, true, true},
                                           WarstwaCase{"W4NotChangingOnLevel0", 0, 0, false, false},
                                           WarstwaCase{"W4ChangingOnLevel1", 0, 1, false, true},
                                           WarstwaCase{"W4NotFixedOnLevel1", 0, 1, true, false},
                                           WarstwaCase{"W5FixedOnLevel0", 1, 0, true, true},
                                           WarstwaCase{"D1ChangingOnLevel0", 2, 0, false, true},
                                           WarstwaCase{"D1NotFixedOnLevel0", 2, 0, true, false}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(BoardHiddenKinds, DottedInDebugModeOnlyAndPenRestored)
{
    for (uint8_t typ = 3; typ <= 9; ++typ) {
        for (const bool debug : {false, true}) {
            TWskazniki s(2.0f);  // below the debug label's zoom
            s.m.Debugmode = debug;
            s.Wsk(typ);
            s.Rysuj();
            EXPECT_EQ(s.Kropkowane(), debug) << int(typ);
            EXPECT_EQ(s.C.Pen.Style, psSolid) << int(typ);
            EXPECT_EQ(s.C.Pen.Color, kBialy) << int(typ);
            EXPECT_EQ(s.C.Brush.Color, kTloCiemne) << int(typ);
            // Drawn in the foreground, their polygons filled with the background.
            for (const TOUCanvasCall& w : s.Zapis) {
                if (w.Pen.Style != psDot) continue;
                EXPECT_EQ(w.Pen.Color, kBialy) << int(typ);
                if (w.Kind == TOUCanvasCall::ckPolygon) {
                    EXPECT_EQ(w.Brush.Color, kTloCiemne) << int(typ);
                }
            }
        }
    }
}

TEST(BoardHiddenKinds, TheCrossingMarkerLiesOnTheTrackPoint)
{
    TWskazniki s;
    s.m.Debugmode = true;
    s.Wsk(8, 2.5f, 3.0f);  // its offsets do not count
    s.Rysuj();
    std::vector<TOUCanvasCall> linie;
    for (const TOUCanvasCall& w : s.Zapis)
        if (w.Pen.Style == psDot && w.Kind == TOUCanvasCall::ckLine) linie.push_back(w);
    ASSERT_EQ(linie.size(), 5u);
    // Across the track through the track point, 1.5 units either side.
    EXPECT_EQ(linie[0].Points, (std::vector<TPoint>{s.Ekran(0.0, 1.5), s.Ekran(0.0, -1.5)}));
}

TEST(BoardDebugLabel, IndexAndParametersAboveZoomThree)
{
    for (const float zoom : {3.0f, 3.01f}) {
        TWskazniki s(zoom);
        s.m.Debugmode = true;
        for (int32_t i = 0; i < 4; ++i) s.Wsk(0, 2.5f, 0.0f, 5);  // on no track: not drawn
        TSRKWsk& w = s.Wsk(0);
        w.Wart1 = 1.5f;
        w.Wart2 = 40.0f;
        s.Rysuj();
        if (zoom == 3.0f) {
            EXPECT_TRUE(s.Teksty().empty());
            continue;
        }
        ASSERT_EQ(s.Teksty(), std::vector<std::string>{"[4] p1=1.5 p2=40"});
        // By the label rule at the anchor: heading 0 puts the text's centre
        // tw/2 + 5 pixels behind it, its top 6 pixels above.
        const std::string t = "[4] p1=1.5 p2=40";
        const int32_t tw = s.C.TextWidth(t);
        const TPoint a = s.Ekran(0.0, -2.5);
        EXPECT_EQ(s.Tekst(t).Points[0],
                  (TPoint{a.X - tw / 2 - static_cast<int32_t>(std::nearbyint(tw / 2.0 + 5.0)), a.Y - 6}));
        EXPECT_EQ(s.Tekst(t).Brush.Color, kTloCiemne);
    }
}

TEST(BoardDebugLabel, AKindOutsideTheTableDrawsOnlyItsLabel)
{
    TWskazniki s(10.0f);
    s.m.Debugmode = true;
    s.Wsk(12);
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty());
    EXPECT_FALSE(s.Kropkowane());
    // After the track piece's own debug label.
    ASSERT_FALSE(s.Teksty().empty());
    EXPECT_EQ(s.Teksty().back(), "[0] p1=0 p2=0");
}

struct OdlegloscCase {
    double CY;  // the view centre's y; the track point is (0, 0)
    bool Rysowany;
};

class BoardDistance : public ::testing::TestWithParam<OdlegloscCase> {};

// 400 / 20 = 20 units plus 20: a board whose track point lies 40 units from
// the view centre is not drawn, though its anchor 2.5 units south is nearer.
TEST_P(BoardDistance, OnTheTrackPointNotTheAnchor)
{
    const OdlegloscCase& c = GetParam();
    TWskazniki s(20.0f, 0, c.CY);
    s.Wsk(0);
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), c.Rysowany ? 2u : 0u) << c.CY;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoardDistance,
                         ::testing::Values(OdlegloscCase{-39.9, true}, OdlegloscCase{-40.0, false},
                                           OdlegloscCase{40.0, false}, OdlegloscCase{0.0, true}));

}  // namespace

// The demo post's boards: W4 at the stopping places of tracks 1 and 2 in
// both directions, W5 at the shunting limits outside the entry signals, each
// 2.5 units to the right of its track.
TEST(BoardsDemo, StoppingAndShuntingBoardsBesideTheirTracks)
{
    TScena s(400, 400, 0.0, 0.0, 20.0f);
    ASSERT_TRUE(s.Jarzebin());
    struct Tablica {
        const char* Nazwa;
        uint8_t Typ;
    };
    const Tablica tablice[] = {{"W4_1p", 0}, {"W4_1n", 0}, {"W4_2p", 0}, {"W4_2n", 0}, {"W5_Ol", 1}, {"W5_Bz", 1}};
    ASSERT_EQ(s.m.FWsk.size(), std::size(tablice));
    for (std::size_t i = 0; i < std::size(tablice); ++i) {
        const TSRKWsk& w = *s.m.FWsk[i];
        SCOPED_TRACE(tablice[i].Nazwa);
        EXPECT_EQ(w.Nazwa, tablice[i].Nazwa);
        EXPECT_EQ(w.Typ, tablice[i].Typ);
        double x = 0.0, y = 0.0, h = 0.0;
        s.m.FPolozenieNaTorze(w.PolOdc, x, y, h);
        // A point (side, along) of the board.
        const auto na = [&](double Bok, double Wzdluz) {
            const double b = Bok + 2.5;
            return TNXMPoint2D{x + b * std::sin(h) + Wzdluz * std::cos(h), y - b * std::cos(h) + Wzdluz * std::sin(h)};
        };
        const TNXMPoint2D srodek = na(0.0, 5.0);
        s.Widok(srodek.x, srodek.y, 20.0f);
        s.Rysuj();
        if (w.Typ == 0) {
            EXPECT_EQ(s.Piksel(srodek.x, srodek.y), kBialy);  // the cross
            EXPECT_EQ(s.Piksel(na(0.5, 5.5).x, na(0.5, 5.5).y), kCzarny);
        } else {
            EXPECT_EQ(s.Piksel(na(0.0, 5.3).x, na(0.0, 5.3).y), kBialy);
            EXPECT_EQ(s.Piksel(na(0.0, 5.8).x, na(0.0, 5.8).y), kCzarny);  // the ring
        }
    }
}

}  // namespace boards_test
