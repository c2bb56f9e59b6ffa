// Trains in the picture: the outline along the axles with its fill and
// dividers, coupling notices, end lamps, vehicle labels and the number (or
// the debug label with the log and speed limits), the three passes, the
// level a train follows, the distance test, records the picture cannot
// follow, and a train on the demo post.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "picture/trains.h"
#include "tests/picture/draw/picture_support.h"

namespace trains_test {

namespace {

using namespace picture_test;
using trains_test::Grupa;

constexpr TColor kWypCiemne = 0x808080;
constexpr TColor kWypJasne = 0xE0E0E0;
constexpr TColor kLampaBiala = 0xC0FFFF;

// A train heading east (+x) with its axles at the given x on y = Y, seen at
// zoom 10 about (0, 0) on a 200 x 200 canvas: world (x, y) is pixel
// (100 + 10 x, 100 - 10 y).
struct TPociagi : TScena {
    explicit TPociagi(float Zoom = 10.0f) : TScena(200, 200, 0.0, 0.0, Zoom) {}

    TSRKSklad& Pociag(const std::vector<double>& Xs, const std::vector<TSRKPocGrupa>& Grupy, double Y = 0.0)
    {
        TSRKSklad p;
        p.nazwa = "P" + std::to_string(m.FSklady.size() + 1);
        for (const double x : Xs) {
            TSRKOs os;
            os.x = x;
            os.y = Y;
            p.osie.push_back(os);
        }
        p.grupy = Grupy;
        m.FSklady.push_back(p);
        return m.FSklady.back();
    }

    // Three axles at x = 5, 0, -5: a locomotive of two axles and a wagon of
    // one. The outline spans x from -7.5 to 7.5 and y from -1.5 to 1.5
    // (pixels 25 to 175 and 85 to 115); the divider stands at x = -2.5.
    // Empty descriptions and number, so that no label covers a probe.
    TSRKSklad& Trojosiowy()
    {
        TSRKSklad& p = Pociag({5.0, 0.0, -5.0}, {Grupa("", 2, 2), Grupa("", 1, 0)});
        p.nazwa.clear();
        return p;
    }

    // The recorded texts that are not empty (an empty description or number
    // is written as an empty text).
    std::vector<std::string> Napisy() const
    {
        std::vector<std::string> t;
        for (const std::string& n : Teksty())
            if (!n.empty()) t.push_back(n);
        return t;
    }

    // Index of the first or last recorded call of a kind; the number of
    // calls when there is none.
    std::size_t Indeks(TOUCanvasCall::TKind Rodzaj, bool Pierwszy) const
    {
        std::size_t w = Zapis.size();
        for (std::size_t i = 0; i < Zapis.size(); ++i) {
            if (Zapis[i].Kind != Rodzaj) continue;
            w = i;
            if (Pierwszy) break;
        }
        return w;
    }
};

struct ObrysCase {
    const char* Nazwa;
    bool Ciemne;
    bool Wykolejony;
    TColor Wypelnienie;
    TColor Krawedz;
    TColor Przegroda;
};

class TrainOutline : public ::testing::TestWithParam<ObrysCase> {};

TEST_P(TrainOutline, FillEdgeAndDividerByBackgroundAndDerailing)
{
    const ObrysCase& c = GetParam();
    TPociagi s;
    if (!c.Ciemne) {
        s.C.Brush.Color = kBialy;
        s.C.Pen.Color = kCzarny;
    }
    s.Trojosiowy().wykolejony = c.Wykolejony;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(2.5, 0.8), c.Wypelnienie);   // inside the locomotive
    EXPECT_EQ(s.Piksel(-6.0, -0.8), c.Wypelnienie);  // inside the wagon
    EXPECT_EQ(s.C.Pixels(125, 85), c.Krawedz);       // the left edge, 1.5 units off
    EXPECT_EQ(s.C.Pixels(125, 115), c.Krawedz);      // the right edge
    EXPECT_EQ(s.C.Pixels(176, 100), c.Ciemne ? kTloCiemne : kBialy);  // beyond the front end
    EXPECT_EQ(s.C.Pixels(75, 95), c.Przegroda);
    EXPECT_EQ(s.C.Pixels(75, 105), c.Przegroda);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TrainOutline,
                         ::testing::Values(ObrysCase{"Dark", true, false, kWypCiemne, kBialy, 0xC0C0C0},
                                           ObrysCase{"DarkDerailed", true, true, kWypCiemne, kCzerwony, 0xC0C0FF},
                                           ObrysCase{"Light", false, false, kWypJasne, kCzarny, 0xA0A0A0},
                                           ObrysCase{"LightDerailed", false, true, kWypJasne, kCzerwony, 0x8080FF}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(TrainOutline, FollowsTheAxlesAndReachesBeyondTheEndAxles)
{
    // One axle: a 5 x 3 unit rectangle about it. Turned north: the
    // rectangle stands upright, 2.5 units ahead and behind.
    TPociagi s;
    TSRKSklad& p = s.Pociag({0.0}, {Grupa("", 2, 2)});
    p.nazwa.clear();
    p.osie[0].kursRys = std::numbers::pi / 2;
    s.Rysuj();
    const std::vector<TOUCanvasCall> w = s.Wywolania(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(w.size(), 1u);
    // Front right, the axle's right and left side, rear... in the outline's order.
    EXPECT_EQ(w[0].Points, (std::vector<TPoint>{{115, 75}, {115, 100}, {115, 125}, {85, 125}, {85, 100}, {85, 75}}));
    EXPECT_EQ(s.Piksel(0.0, 2.0), kWypCiemne);
    EXPECT_EQ(s.Piksel(1.3, 0.0), kWypCiemne);
    EXPECT_EQ(s.Piksel(1.7, 0.0), kTloCiemne);
}

TEST(TrainOutline, BoundariesBeyondTheAxlesAreNotDrawn)
{
    // The groups count 4 + 2 axles, the train has 3: the boundary after
    // the first group would lie at axle 4. No vehicle label either.
    TPociagi s;
    s.Pociag({5.0, 0.0, -5.0}, {Grupa("EU07", 4, 2), Grupa("wagon", 2, 0)}).sprzegi = {5};
    s.m.UkryjNrPoc = true;
    s.Rysuj(false);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), 1u);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckLine).empty());
    EXPECT_TRUE(s.Teksty().empty());
}

TEST(TrainOutline, TrainsWithoutAxlesOrGroupsAreSkippedWhole)
{
    TPociagi s;
    s.Pociag({}, {Grupa("EU07", 4, 2)});
    s.Pociag({5.0, 0.0}, {});
    s.m.Debugmode = true;
    s.Rysuj(false);
    EXPECT_TRUE(s.Zapis.empty());
}

struct SprzegCase {
    float Zoom;
    std::vector<int16_t> Sprzegi;
    const char* Tekst;  // "" none
};

class TrainCoupling : public ::testing::TestWithParam<SprzegCase> {};

TEST_P(TrainCoupling, NoticeAboveZoomFourCentredBetweenTheVehicles)
{
    const SprzegCase& c = GetParam();
    TPociagi s(c.Zoom);
    s.Trojosiowy().sprzegi = c.Sprzegi;
    s.Rysuj(false);
    std::vector<TOUCanvasCall> t;
    for (const TOUCanvasCall& w : s.Wywolania(TOUCanvasCall::ckText))
        if (!w.Text.empty()) t.push_back(w);
    // The divider stays whatever the coupling does.
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckLine).size(), 1u);
    if (std::string(c.Tekst).empty()) {
        EXPECT_TRUE(t.empty());
        return;
    }
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text, c.Tekst);
    EXPECT_EQ(t[0].Font.Size(), 7);
    // Centred on the midpoint of axles 1 and 2 (x = -2.5).
    TOUCanvas pomiar(10, 10);
    pomiar.Font = t[0].Font;
    const TPoint p = s.Ekran(-2.5, 0.0);
    EXPECT_EQ(t[0].Points[0], (TPoint{p.X - pomiar.TextWidth(c.Tekst) / 2, p.Y - pomiar.TextHeight(c.Tekst) / 2}));
    EXPECT_EQ(s.C.Font.Size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TrainCoupling,
                         ::testing::Values(SprzegCase{10.0f, {5}, "rozłączanie..."},
                                           SprzegCase{10.0f, {-5}, "łączenie..."},
                                           SprzegCase{4.01f, {-1}, "łączenie..."},
                                           SprzegCase{4.0f, {5}, ""},
                                           SprzegCase{10.0f, {0}, ""},
                                           // A state missing from the list counts as 0.
                                           SprzegCase{10.0f, {}, ""}));

TEST(TrainEndLamps, EachSetLampInsideItsDisc)
{
    // A train ahead: white at the front (first axle), red at the rear. The
    // lamps stand 2.5 units beyond the end axles, 0.75 either side.
    TPociagi s;
    TSRKSklad& p = s.Trojosiowy();
    p.tryb = 3;
    p.aktywnosc = 10000;
    p.wskm = -3000;
    p.wskk = 3000;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(7.5, -0.75), kLampaBiala);  // front right
    EXPECT_EQ(s.Piksel(7.5, 0.75), kLampaBiala);   // front left
    EXPECT_EQ(s.Piksel(-7.5, -0.75), kCzerwony);   // rear right
    EXPECT_EQ(s.Piksel(-7.5, 0.75), kCzerwony);    // rear left
    // Radius zoom / 3: from round(X - r) to ceil(X + r), the right and
    // bottom edges left out.
    const std::vector<TOUCanvasCall> e = s.Wywolania(TOUCanvasCall::ckEllipse);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].Points, (std::vector<TPoint>{{172, 105}, {179, 112}}));
    EXPECT_EQ(e[0].Pen.Color, 0x80E0FF);
    EXPECT_EQ(e[3].Pen.Color, kCzerwony);
    EXPECT_EQ(s.C.Pen.Color, kBialy);

    // One red lamp of the lit end.
    p.JednoCzerwone = true;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(7.5, -0.75), kLampaBiala);
    EXPECT_EQ(s.Piksel(7.5, 0.75), kCzerwony);
}

TEST(TrainPasses, OutlinesThenLampsThenLabels)
{
    // The second train's outline covers the first one's lamp position; the
    // lamp is drawn over it, and every label over both.
    TPociagi s;
    for (const double x : {0.0, 8.0}) {
        TSRKSklad& p = s.Pociag({x + 5.0, x}, {Grupa("SM42", 2, 1)});
        p.tryb = 3;
        p.aktywnosc = 10000;
        p.wskm = -3000;
        p.wskk = 3000;
    }
    s.Rysuj(false);
    EXPECT_LT(s.Indeks(TOUCanvasCall::ckPolygon, false), s.Indeks(TOUCanvasCall::ckEllipse, true));
    EXPECT_LT(s.Indeks(TOUCanvasCall::ckEllipse, false), s.Indeks(TOUCanvasCall::ckText, true));
    EXPECT_EQ(s.Piksel(7.5, -0.75), kLampaBiala);
}

// ---- Labels ----

struct EtykietyCase {
    const char* Nazwa;
    float Zoom;
    bool Ukryj;
    bool Debug;
    bool Numer;       // the number is written
    bool OpisyGrup;   // vehicle labels are written
};

class TrainLabels : public ::testing::TestWithParam<EtykietyCase> {};

TEST_P(TrainLabels, NumberAndVehicleLabelsByZoomAndSettings)
{
    const EtykietyCase& c = GetParam();
    TPociagi s(c.Zoom);
    TSRKSklad& p = s.Pociag({5.0, 0.0, -5.0}, {Grupa("EU07", 2, 2), Grupa("wagony [do=Olszanka]", 1, 0)});
    p.nazwa = "IR 1234";
    s.m.UkryjNrPoc = c.Ukryj;
    s.m.Debugmode = c.Debug;
    s.Rysuj(false);

    const std::string numer = c.Debug ? OpisDebugPoc(p, 0) : p.nazwa;
    const std::string opis0 = c.Debug ? OpisGrupyDebug(p.grupy[0], 0) : s.m.FOpisRelacji(p.grupy[0].opis, true);
    const std::string opis1 = c.Debug ? OpisGrupyDebug(p.grupy[1], 1) : s.m.FOpisRelacji(p.grupy[1].opis, true);
    ASSERT_NE(opis1, p.grupy[1].opis);  // the destination is written out
    std::vector<std::string> oczekiwane;
    if (c.OpisyGrup) oczekiwane = {opis0, opis1};
    if (c.Numer) oczekiwane.push_back(numer);
    ASSERT_EQ(s.Teksty(), oczekiwane);
    if (!oczekiwane.empty()) {
        EXPECT_EQ(s.Zapis.back().Brush.Color, kTloCiemne);
    }

    if (c.OpisyGrup) {
        // Centred over the middle of the group's axles, 6 pixels up: axles 0
        // and 1 for the locomotive, axle 2 alone for the wagon.
        const TPoint a = s.Ekran(2.5, 0.0);
        const TPoint b = s.Ekran(-5.0, 0.0);
        EXPECT_EQ(s.Tekst(opis0).Points[0], (TPoint{a.X - s.C.TextWidth(opis0) / 2, a.Y - 6}));
        EXPECT_EQ(s.Tekst(opis1).Points[0], (TPoint{b.X - s.C.TextWidth(opis1) / 2, b.Y - 6}));
    }
    if (c.Numer) {
        // 1.5 units and 14 pixels above the middle axle.
        const TPoint m = s.Ekran(0.0, 0.0);
        const int32_t y = m.Y - static_cast<int32_t>(std::nearbyint(1.5 * c.Zoom)) - 14;
        EXPECT_EQ(s.Tekst(numer).Points[0], (TPoint{m.X - s.C.TextWidth(numer) / 2, y}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TrainLabels,
    ::testing::Values(EtykietyCase{"ZoomOne", 1.0f, false, false, false, false},
                      EtykietyCase{"AboveZoomOne", 1.01f, false, false, true, false},
                      EtykietyCase{"ZoomThree", 3.0f, false, false, true, false},
                      EtykietyCase{"AboveZoomThree", 3.01f, false, false, true, true},
                      EtykietyCase{"NumbersHidden", 10.0f, true, false, false, true},
                      EtykietyCase{"DebugShowsHiddenNumbers", 10.0f, true, true, true, true},
                      EtykietyCase{"DebugAtZoomOne", 1.0f, false, true, true, false}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(TrainLabels, DebugLogAndSpeedLimitsBelowTheMiddleAxle)
{
    TPociagi s;
    TSRKSklad& p = s.Pociag({5.0, 0.0, -5.0, -10.0}, {Grupa("EU07", 4, 2)});
    p.log = {"l0", "l1", "l2"};
    p.vogr = {ogrPrzed{40.0f, 100.0f}, ogrPrzed{60.0f, 250.0f}};
    s.m.Debugmode = true;
    s.Rysuj(false);
    // The middle axle of four is axle 1, at x = 0.
    const TPoint m = s.Ekran(0.0, 0.0);
    EXPECT_EQ(s.Tekst("l0").Points[0], (TPoint{m.X - 20, m.Y + 10}));
    EXPECT_EQ(s.Tekst("l2").Points[0], (TPoint{m.X - 20, m.Y + 40}));
    EXPECT_EQ(s.Tekst("vogr=40 d=100").Points[0], (TPoint{m.X - 20, m.Y + 65}));
    EXPECT_EQ(s.Tekst("vogr=60 d=250").Points[0], (TPoint{m.X - 20, m.Y + 80}));

    // Outside debug mode neither.
    s.m.Debugmode = false;
    s.Rysuj(false);
    EXPECT_EQ(s.Teksty(), (std::vector<std::string>{"EU07", "P1"}));
}

// ---- Level and distance ----

// Piece a (level 0) runs from x = 0 to 30 into the bridge piece b (level 1)
// from 30 to 60; piece c, on level 1, crosses over a at x = 22. A train on
// a whose front axle is within 5 units of the bridge is drawn on level 1,
// over c; further back it stays on level 0, under c.
TEST(TrainLevel, ATrainAboutToEnterABridgeIsDrawnOverTheBridgesCrossing)
{
    for (const double przod : {27.0, 24.0}) {
        TScena s(400, 300, 22.0, 0.0, 10.0f);
        s.Uklad({"odc a 0 0 0 10 0 0 20 0 0 30 0 0", "odc b 30 0 0 40 0 0 50 0 0 60 0 0 z=1",
                 "odc c 22 -10 0 22 -3 0 22 3 0 22 10 0 z=1"});
        TSRKSklad p;
        p.grupy = {Grupa("", 3, 2)};
        for (int i = 0; i < 3; ++i) {
            TSRKOs os;
            os.Nr = 0;
            os.Rodzaj = 1;
            os.x = przod - 5.0 * i;
            os.T = static_cast<float>(os.x / 30.0);
            os.poziom = 0;
            p.osie.push_back(os);
        }
        s.m.FSklady.push_back(p);
        s.Rysuj();
        EXPECT_EQ(s.Piksel(22.0, 0.8), przod == 27.0 ? kWypCiemne : kBialy) << przod;
    }
}

TEST(TrainLevel, NumbersOnTheHighestLevelForTrainsNotOnHiddenLevels)
{
    // The model's highest level is 1, the train stands on level 0: its
    // number comes after the level-1 piece. A train on a hidden level gets
    // no number, even in debug mode, where its outline is drawn.
    TPociagi s;
    s.Uklad({"odc b -10 5 0 -3 5 0 3 5 0 10 5 0 z=1"});
    s.Pociag({5.0, 0.0}, {Grupa("EU07", 2, 2)});
    s.Rysuj(false);
    const std::vector<std::string> t = s.Teksty();
    ASSERT_EQ(t, (std::vector<std::string>{"EU07", "P1"}));
    EXPECT_LT(s.Indeks(TOUCanvasCall::ckLine, false), s.Indeks(TOUCanvasCall::ckText, false));
    EXPECT_LT(s.Indeks(TOUCanvasCall::ckText, true), s.Indeks(TOUCanvasCall::ckLine, true));

    TPociagi ukryty;
    TSRKSklad& p = ukryty.Pociag({5.0, 0.0}, {Grupa("EU07", 2, 2)});
    p.osie[0].poziom = p.osie[1].poziom = -2;
    ukryty.m.Debugmode = true;
    ukryty.Rysuj(false);
    EXPECT_EQ(ukryty.Wywolania(TOUCanvasCall::ckPolygon).size(), 1u);
    for (const std::string& tekst : ukryty.Teksty()) EXPECT_EQ(tekst.find("P1"), std::string::npos) << tekst;
}

TEST(TrainLevel, DistanceTestOnTheEndAxlesWithItsNumberDrawnAnyway)
{
    struct Przypadek {
        float Zoom;
        double X;  // of the rear axle; the front axle is 10 units further
        bool Obrys;
    };
    // At least 1500 units, or the view's larger side when that is longer
    // (200 pixels at zoom 0.1 are 2000 units).
    for (const Przypadek& c : {Przypadek{10.0f, 1495.0, true}, Przypadek{10.0f, 1500.0, false},
                               Przypadek{10.0f, -1505.0, true}, Przypadek{0.1f, 1990.0, true},
                               Przypadek{0.1f, 2000.0, false}}) {
        TPociagi s(c.Zoom);
        // Axles from the front: the front axle lies nearer the centre when X is negative.
        s.Pociag({c.X + 10.0, c.X}, {Grupa("EU07", 2, 2)});
        s.Rysuj(false);
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckPolygon).size(), c.Obrys ? 1u : 0u) << c.X;
        if (c.Zoom > 1.0f) {
            EXPECT_EQ(s.Teksty().back(), "P1") << c.X;
        }
    }
}

TEST(TrainLayer, OnlyInTheChangingLayer)
{
    TPociagi s;
    s.Trojosiowy();
    s.Rysuj(true, true, false);
    EXPECT_EQ(CountColour(s.C, kWypCiemne), 0);
    s.Rysuj(false, false, true);
    EXPECT_GT(CountColour(s.C, kWypCiemne), 0);
}

// ---- The demo post ----

TEST(TrainDemo, ATrainMadeOnTrackOneIsDrawnAtItsPlace)
{
    TScena s(800, 600, 470.0, 0.0, 5.0f);
    ASSERT_TRUE(s.Jarzebin());
    // A locomotive and a coach: 12 axles 5 units apart, the first at
    // x = 495 on track 1 (y = 0), the last at 440.
    const int32_t n = s.m.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", trains_test::Odc(s.m, "t1"),
                                     60.0f, false, true, false, 0.0f, 0.0f, -1.0f);
    ASSERT_EQ(n, 0);
    const TSRKSklad& p = s.m.FSklady[0];
    ASSERT_NEAR(p.osie.front().x, 495.0, 0.01);
    ASSERT_NEAR(p.osie.back().x, 440.0, 0.01);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(470.0, 1.0), kWypCiemne);
    EXPECT_EQ(s.Piksel(438.0, 1.0), kWypCiemne);  // 2.5 units beyond the last axle
    EXPECT_EQ(s.Piksel(436.0, 1.0), kTloCiemne);
    EXPECT_EQ(s.Piksel(450.0, 2.0), kTloCiemne);
    // The number over the middle axle (axle 5, x = 470).
    const TPoint m = s.Ekran(470.0, 0.0);
    EXPECT_EQ(s.Tekst("IR 1234").Points[0], (TPoint{m.X - s.C.TextWidth("IR 1234") / 2, m.Y - 8 - 14}));
}

}  // namespace

}  // namespace trains_test
