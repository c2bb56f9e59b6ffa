// Track pieces and their track objects: colours in and out of debug mode,
// the layer each piece belongs to, track brakes, turntables and transfer
// tables, and the debug squares and labels.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QColor>

#include "picture/texts.h"
#include "tests/picture/draw/picture_support.h"

namespace tracks_test {

namespace {

using namespace picture_test;

// ---- Colours ----

struct KolorCase {
    const char* Nazwa;
    const char* Atrybuty;  // of a piece along y = 0 from x = 0 to 30
    bool Debug;
    bool Zajety;  // its section is occupied
    TColor Kolor;
};

class TrackColour : public ::testing::TestWithParam<KolorCase> {};

TEST_P(TrackColour, ByElectrificationOrInDebugModeByOccupancy)
{
    const KolorCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({std::string("odc a 0 0 0 10 0 0 20 0 0 30 0 0 ") + c.Atrybuty});
    s.m.Debugmode = c.Debug;
    if (c.Zajety) s.m.UstawSymZajIt(s.m.NrIt("it1"), true);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(5.0, 0.0), c.Kolor);
    // The pen is back in the foreground colour afterwards.
    EXPECT_EQ(s.C.Pen.Color, kBialy);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackColour,
    ::testing::Values(KolorCase{"Electrified", "it=it1", false, false, kBialy},
                      KolorCase{"NotElectrified", "it=it1 el=0", false, false, kSzarySredni},
                      // Outside debug mode a piece never shows occupancy.
                      KolorCase{"OccupiedNotShown", "it=it1", false, true, kBialy},
                      KolorCase{"DebugNoSection", "", true, false, kSzaryBezSekcji},
                      KolorCase{"DebugFree", "it=it1 el=0", true, false, kBialy},
                      KolorCase{"DebugOccupied", "it=it1", true, true, kCzerwony}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- Layers ----

struct WarstwaCase {
    const char* Atrybuty;
    bool WStalej;
    bool WZmiennej;
};

class TrackLayer : public ::testing::TestWithParam<WarstwaCase> {};

// Pieces with a moving or working object (kind above 2) are redrawn every
// tick, even on level 0; joints and plain pieces belong to the fixed layer.
TEST_P(TrackLayer, ObjectKindDecidesTheLayer)
{
    const WarstwaCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({std::string("odc a 0 0 0 10 0 0 20 0 0 30 0 0 ") + c.Atrybuty});
    s.Rysuj(true, true, false);
    EXPECT_EQ(s.Piksel(5.0, 0.0) == kBialy, c.WStalej) << c.Atrybuty;
    s.Rysuj(true, false, true);
    EXPECT_EQ(s.Piksel(5.0, 0.0) == kBialy, c.WZmiennej) << c.Atrybuty;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackLayer,
                         ::testing::Values(WarstwaCase{"", true, false}, WarstwaCase{"styk=S1", true, false},
                                           WarstwaCase{"ht=H1", false, true}, WarstwaCase{"otk=K1", false, true},
                                           WarstwaCase{"obrotn=T1", false, true},
                                           WarstwaCase{"przes=P1", false, true},
                                           WarstwaCase{"radarv=R1", false, true}, WarstwaCase{"eon=E1", false, true},
                                           WarstwaCase{"z=1", false, true}));

// ---- Track brakes ----

// A brake on a piece along y = 0 from (0, 0), seen at zoom 40 around the
// piece's first end: world (x, y) is at (100 + 40 x, 100 - 40 y). The right
// beam starts at (0, -0.5), i.e. (100, 120); its rear jaw is 20 px long.
struct HamulecCase {
    float F;
    TPoint Szczeka;  // a pixel on the right beam's rear jaw
    TPoint Obok;     // a pixel where that jaw would lie at another closing
};

class TrackBrake : public ::testing::TestWithParam<HamulecCase> {};

TEST_P(TrackBrake, JawsTurnWithTheClosingOfTheLaterBrake)
{
    const HamulecCase& c = GetParam();
    TScena s(200, 200, 0.0, 0.0, 40.0f);
    s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0 ht=H1"});
    // A second brake on the same piece: its closing counts.
    s.m.FHamTor[0]->StanA = 1.0f - c.F;
    s.m.FHamTor.push_back(std::make_unique<TSRKHamTor>());
    s.m.FHamTor[1]->NrOdc = 0;
    s.m.FHamTor[1]->StanA = c.F;
    s.m.Debugmode = true;
    s.Rysuj();
    EXPECT_TRUE(JestW(s.C, c.Szczeka.X, c.Szczeka.Y, kBialy)) << c.F;
    EXPECT_FALSE(JestW(s.C, c.Obok.X, c.Obok.Y, kBialy, 0)) << c.F;
    // The beams: half a unit either side of the chord.
    EXPECT_EQ(s.Piksel(1.0, -0.5), kBialy);
    EXPECT_EQ(s.Piksel(1.0, 0.5), kBialy);
    // The debug text names the later brake.
    const std::vector<std::string> t = s.Teksty();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "[0] [OT 65535]  [hamulec 1] f=" + TekstKwoty(c.F));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackBrake,
                         ::testing::Values(
                             // Open: the jaw splays outwards at 45 degrees, towards (86, 134).
                             HamulecCase{0.0f, {93, 127}, {90, 120}},
                             // Half closed: straight back along the beam, towards (80, 120).
                             HamulecCase{0.5f, {90, 120}, {93, 127}},
                             // Closed: turned inwards, towards (86, 106).
                             HamulecCase{1.0f, {93, 113}, {90, 120}}));

// ---- Turntables and transfer tables ----

TEST(Tracks, TurntableIsTwoRingsFilledWithTheBackground)
{
    // A 20-unit piece centred on the view at zoom 5: rings of radius 50 and
    // 42.6 px about (100, 100). The canvas is blue and not filled first, so
    // the rings' fill and outline show against it.
    constexpr TColor kNiebieski = 0xFF0000;
    TScena s(200, 200, 10.0, 0.0, 5.0f);
    s.Uklad({"odc t 0 0 0 5 0 0 15 0 0 20 0 0 obrotn=T1"});
    s.C.Image().fill(QColor(0, 0, 255));
    s.Rysuj(false, true, true);
    EXPECT_EQ(s.C.Pixels(100, 50), kBialy);       // the outer ring's top
    EXPECT_EQ(s.C.Pixels(100, 53), kTloCiemne);   // between the rings
    EXPECT_EQ(s.C.Pixels(100, 57), kBialy);       // the inner ring's top
    EXPECT_EQ(s.C.Pixels(100, 75), kTloCiemne);   // inside
    EXPECT_EQ(s.C.Pixels(100, 45), kNiebieski);   // outside: the canvas
    EXPECT_EQ(s.C.Pixels(100, 100), kBialy);      // the track across it
}

TEST(Tracks, TransferTablePitReachesFromTheOffsetTable)
{
    // Left reach -10, right reach 10, offset 4: the pit lines run from 16.5
    // units left to 8.5 units right of the piece's ends; the table's edges
    // lie 2.5 units either side. Zoom 5, centre (10, 0): x = 0 is column 50,
    // y = 16.5 row 18 (17.5 rounded to even), y = -8.5 row 142.
    TScena s(200, 200, 10.0, 0.0, 5.0f);
    s.Uklad({"odc p 0 0 0 5 0 0 15 0 0 20 0 0 przes=P1 przes.dl=10 przes.dp=10"});
    s.m.FPrzes[0]->Pol = 4.0f;
    s.Rysuj();
    for (const int32_t x : {50, 150}) {
        EXPECT_EQ(s.C.Pixels(x, 18), kBialy) << x;
        EXPECT_EQ(s.C.Pixels(x, 141), kBialy) << x;
        EXPECT_EQ(s.C.Pixels(x, 16), kTloCiemne) << x;
        EXPECT_EQ(s.C.Pixels(x, 144), kTloCiemne) << x;
    }
    EXPECT_EQ(s.C.Pixels(100, 88), kBialy);   // edge 2.5 left (y = 2.5, row 87.5 rounded to 88)
    EXPECT_EQ(s.C.Pixels(100, 112), kBialy);  // edge 2.5 right
    EXPECT_EQ(s.C.Pixels(100, 80), kTloCiemne);
}

// ---- Debug texts, squares and labels ----

struct DebugCase {
    const char* Atrybuty;
    std::string Tekst;
};

class TrackDebugText : public ::testing::TestWithParam<DebugCase> {};

TEST_P(TrackDebugText, IndexSectionAndObject)
{
    const DebugCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({"odc x 0 -5 0 10 -5 0 20 -5 0 30 -5 0 it=itx",
             std::string("odc a 0 0 0 10 0 0 20 0 0 30 0 0 ") + c.Atrybuty});
    s.m.Debugmode = true;
    s.Rysuj();
    const std::vector<std::string> t = s.Teksty();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], c.Tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackDebugText,
    ::testing::Values(DebugCase{"", "[1] [OT 65535] "}, DebugCase{"it=it1", "[1] [OT 1] "},
                      DebugCase{"it=itx", "[1] [OT 0] "},
                      DebugCase{"styk=S1", "[1] [OT 65535]  [odcgr 0]"},
                      DebugCase{"ht=H1", "[1] [OT 65535]  [hamulec 0] f=0"},
                      DebugCase{"otk=K1", "[1] [OT 65535]  [tk 0];"},
                      DebugCase{"obrotn=T1", "[1] [OT 65535]  [obr 0] pos=0"},
                      DebugCase{"przes=P1", "[1] [OT 65535]  [przes 0] pos=0"},
                      DebugCase{"radarv=R1", "[1] [OT 65535]  [radar 0];"},
                      DebugCase{"eon=E1", "[1] [OT 65535]  [EON 0];"}));

TEST(Tracks, DebugAmountsAndTheLastObjectOfTheKind)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({"odc t 0 0 0 10 0 0 20 0 0 30 0 0 obrotn=T1", "odc p 0 5 0 10 5 0 20 5 0 30 5 0 przes=P1"});
    s.m.FObrotn[0]->Pol = 37.5f;
    s.m.FPrzes[0]->Pol = -1.23456f;
    s.m.FObrotn.push_back(std::make_unique<TSRKObrotn>());  // a second turntable on piece t
    s.m.FObrotn[1]->NrOdc = 0;
    s.m.FObrotn[1]->Pol = 90.0f;
    s.m.Debugmode = true;
    s.Rysuj();
    EXPECT_EQ(s.Teksty(),
              (std::vector<std::string>{"[0] [OT 65535]  [obr 1] pos=90", "[1] [OT 65535]  [przes 0] pos=-1.2346"}));
}

struct EtykietaCase {
    const char* Atrybuty;
    float Zoom;
    bool Etykieta;
};

class TrackDebugLabel : public ::testing::TestWithParam<EtykietaCase> {};

// A plain piece is labelled from zoom 5 up; one with a track object at every
// zoom. The label is centred 6 px above the curve's middle.
TEST_P(TrackDebugLabel, WrittenAboveTheMiddleOfTheCurve)
{
    const EtykietaCase& c = GetParam();
    TScena s(400, 300, 15.0, 0.0, c.Zoom);
    s.Uklad({std::string("odc a 0 0 0 10 0 0 20 0 0 30 0 0 ") + c.Atrybuty});
    s.m.Debugmode = true;
    s.Rysuj();
    const std::vector<TOUCanvasCall> teksty = s.Wywolania(TOUCanvasCall::ckText);
    ASSERT_EQ(teksty.size(), c.Etykieta ? 1u : 0u);
    if (!c.Etykieta) return;
    const TPoint srodek = s.Ekran(15.0, 0.0);
    EXPECT_EQ(teksty[0].Points[0], (TPoint{srodek.X - s.C.TextWidth(teksty[0].Text) / 2, srodek.Y - 6}));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackDebugLabel,
                         ::testing::Values(EtykietaCase{"", 4.99f, false}, EtykietaCase{"", 5.0f, true},
                                           EtykietaCase{"styk=S1", 1.0f, true}, EtykietaCase{"ht=H1", 4.99f, true}));

TEST(Tracks, DebugSquaresMarkTheEndsAndControlPoints)
{
    TScena s(400, 300, 15.0, 0.0, 10.0f);
    s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0"});
    s.m.Debugmode = true;
    s.Rysuj();
    std::set<std::pair<int32_t, int32_t>> lewe;  // top-left corners
    for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckRectangle)) {
        EXPECT_EQ(c.Pen.Color, kBialy);
        EXPECT_EQ(c.Brush.Color, kTloCiemne);
        const int32_t szer = c.Points[1].X - c.Points[0].X;
        lewe.insert({c.Points[0].X, szer});
    }
    // Ends 5 px squares from (X - 2, Y - 2); control points 3 px from (X - 1, Y - 1).
    EXPECT_EQ(lewe, (std::set<std::pair<int32_t, int32_t>>{{48, 5}, {149, 3}, {249, 3}, {348, 5}}));
}

}  // namespace

}  // namespace tracks_test
