// Road signals: base, mast and lamps by kind, the lamps flashing on the
// simulation clock by their phases, dark and burnt-out lamps grey, a flash
// rate without a period, the label from zoom 5, the level, layer and
// distance tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "tests/picture/draw/picture_support.h"

namespace road_signals_test {

namespace {

using namespace picture_test;

constexpr TColor kSzaryElementu = 0x808080;  // on a dark background

// A road signal at (0, 0) with its mast pointing north, seen at zoom 20
// about (0, 3) on 400 x 400: (x, y) lands on (200 + 20x, 260 - 20y); a lamp
// is a disc of 12 pixels radius.
struct TSygnDr : TScena {
    explicit TSygnDr(float Zoom = 20.0f, double CX = 0.0) : TScena(400, 400, CX, 3.0, Zoom) {}

    TSRKSygnDr& Sygnal(uint8_t Uklad, uint8_t Poziom = 0)
    {
        m.FSygnDr.push_back(std::make_unique<TSRKSygnDr>());
        TSRKSygnDr& s = *m.FSygnDr.back();
        s.Nazwa = "sd" + std::to_string(m.FSygnDr.size());
        s.Nazwa2 = "SD" + std::to_string(m.FSygnDr.size());
        s.Kat = std::numbers::pi / 2;
        s.Uklad = Uklad;
        s.Poziom = Poziom;
        return s;
    }

    // Both groups on, both lamps lit.
    static void Wlaczony(TSRKSygnDr& S)
    {
        S.Wlacz1 = S.Wlacz2 = true;
        S.Ok1 = S.Ok2 = 2;
    }

    // The clock at 10:00:00 plus Ms milliseconds.
    void Zegar(int32_t Ms) { m.UstawCzas((36000.0 + Ms / 1000.0) / 86400.0); }

    // A pixel at (side, along) from the signal's position: side east, along north.
    TColor Na(double Bok, double Wzdluz) const { return Piksel(Bok, Wzdluz); }
};

struct Probka {
    double Bok;
    double Wzdluz;
    TColor Kolor;
};

struct UkladCase {
    const char* Nazwa;
    uint8_t Uklad;
    std::vector<Probka> Probki;
};

class RoadSignalKinds : public ::testing::TestWithParam<UkladCase> {};

// At 200 ms into the minute every lit lamp of phase 0 flashing 60 times a
// minute is red.
TEST_P(RoadSignalKinds, MastArmAndLampsByKind)
{
    const UkladCase& c = GetParam();
    TSygnDr s;
    TSygnDr::Wlaczony(s.Sygnal(c.Uklad));
    s.Zegar(200);
    s.Rysuj();
    for (const Probka& p : c.Probki)
        EXPECT_EQ(s.Na(p.Bok, p.Wzdluz), p.Kolor) << c.Nazwa << " at " << p.Bok << ", " << p.Wzdluz;
    // Four, two or one lamps, each a disc of the lamp radius.
    std::size_t lampy = 0;
    for (const TOUCanvasCall& e : s.Wywolania(TOUCanvasCall::ckEllipse)) {
        ++lampy;
        EXPECT_EQ(e.Points[1].X - e.Points[0].X, 25) << c.Nazwa;
        EXPECT_EQ(e.Pen.Color, kBialy) << c.Nazwa;
    }
    EXPECT_EQ(lampy, c.Uklad == 0 ? 1u : c.Uklad == 4 ? 4u : 2u) << c.Nazwa;
    EXPECT_EQ(s.C.Brush.Color, kTloCiemne);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RoadSignalKinds,
    ::testing::Values(
        UkladCase{"OneLamp", 0,
                  {{0, 3.5, kBialy}, {-0.45, 0, kBialy}, {0, 4.6, kCzerwony}, {0, 5.4, kTloCiemne},
                   {-0.9, 4.6, kTloCiemne}}},
        UkladCase{"TwoLamps", 1,
                  {{0, 4.3, kBialy}, {-0.6, 4.6, kCzerwony}, {0.6, 4.6, kCzerwony}, {0, 5.3, kTloCiemne}}},
        UkladCase{"ArmLeft", 2,
                  {{-0.7, 3.3, kBialy}, {-1.4, 3.7, kBialy}, {0, 4.6, kCzerwony}, {-1.4, 4.6, kCzerwony},
                   {0.7, 3.3, kTloCiemne}}},
        UkladCase{"ArmRight", 3,
                  {{0.7, 3.3, kBialy}, {1.4, 3.7, kBialy}, {0, 4.6, kCzerwony}, {1.4, 4.6, kCzerwony},
                   {-0.7, 3.3, kTloCiemne}}},
        UkladCase{"TwoRows", 4,
                  {{0, 5.3, kBialy}, {-0.6, 4.6, kCzerwony}, {0.6, 4.6, kCzerwony}, {-0.6, 6.0, kCzerwony},
                   {0.6, 6.0, kCzerwony}, {0, 6.7, kTloCiemne}}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct MiganieCase {
    int16_t Faza;
    int32_t Migniec;
    int32_t Ms;  // the clock's millisecond within the minute
    bool Czerwona;
};

class RoadSignalFlashing : public ::testing::TestWithParam<MiganieCase> {};

TEST_P(RoadSignalFlashing, RedInOneHalfOfThePeriodGreyInTheOther)
{
    const MiganieCase& c = GetParam();
    TSygnDr s;
    TSRKSygnDr& sd = s.Sygnal(0);
    TSygnDr::Wlaczony(sd);
    sd.Faza1 = c.Faza;
    sd.Migniec = c.Migniec;
    s.Zegar(c.Ms);
    s.Rysuj();
    EXPECT_EQ(s.Na(0, 4.6), c.Czerwona ? kCzerwony : kSzaryElementu)
        << c.Faza << " " << c.Migniec << " " << c.Ms;
}

// 60 a minute: a period of 1000 ms, red while (phase + ms) mod 1000 < 500.
// A rate of 0 or below gives no period: the lamp shows steady red.
INSTANTIATE_TEST_SUITE_P(Pictures, RoadSignalFlashing,
                         ::testing::Values(MiganieCase{0, 60, 200, true}, MiganieCase{0, 60, 700, false},
                                           MiganieCase{0, 60, 499, true}, MiganieCase{0, 60, 500, false},
                                           MiganieCase{300, 60, 700, true}, MiganieCase{300, 60, 200, false},
                                           MiganieCase{300, 60, 100, true}, MiganieCase{0, 30, 1700, false},
                                           MiganieCase{0, 30, 900, true}, MiganieCase{0, 0, 700, true},
                                           MiganieCase{0, 0, 200, true}, MiganieCase{0, -5, 700, true},
                                           MiganieCase{0, -5, 200, true}));

TEST(RoadSignalLamps, DarkAndBurntOutLampsGreyExtraLampsFollowTheirGroup)
{
    TSygnDr s;
    TSRKSygnDr& a = s.Sygnal(2);
    a.Wlacz1 = true;
    a.Ok1 = 0;  // burnt out, its group still on
    s.Zegar(200);
    s.Rysuj();
    EXPECT_EQ(s.Na(0, 4.6), kSzaryElementu);
    EXPECT_EQ(s.Na(-1.4, 4.6), kCzerwony);

    // Switched off: lamp and extra lamp grey; a lit lamp 2 with group 2 off
    // still flashes, the upper lamp of group 2 does not.
    TSygnDr d;
    TSRKSygnDr& b = d.Sygnal(4);
    b.Ok2 = 2;
    d.Zegar(200);
    d.Rysuj();
    EXPECT_EQ(d.Na(-0.6, 4.6), kSzaryElementu);
    EXPECT_EQ(d.Na(-0.6, 6.0), kSzaryElementu);
    EXPECT_EQ(d.Na(0.6, 4.6), kCzerwony);
    EXPECT_EQ(d.Na(0.6, 6.0), kSzaryElementu);
}

TEST(RoadSignalLamps, FlashOnTheSimulationClockAfterTheModelSwitchesThemOn)
{
    TSygnDr s;
    s.Sygnal(1);
    s.Zegar(0);
    s.m.NastawSygnDr(0, true, true, true);
    // The model keeps the lamp states in its step; here by hand.
    TSRKSygnDr& sd = *s.m.FSygnDr[0];
    sd.Ok1 = sd.Ok2 = 2;
    // Alternating: the two lamps are half a period apart.
    for (const int32_t ms : {100, 600}) {
        s.Zegar(ms);
        s.Rysuj(false, false, true);
        EXPECT_NE(s.Na(-0.6, 4.6), s.Na(0.6, 4.6)) << ms;
        EXPECT_TRUE(s.Na(-0.6, 4.6) == kCzerwony || s.Na(0.6, 4.6) == kCzerwony) << ms;
    }
}

TEST(RoadSignalLabel, SecondNameFromZoomFiveIndexAndNameInDebugMode)
{
    for (const float zoom : {4.99f, 5.0f}) {
        TSygnDr s(zoom);
        s.Sygnal(0);
        s.Rysuj();
        EXPECT_EQ(s.Teksty().size(), zoom >= 5.0f ? 1u : 0u) << zoom;
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), 1u) << zoom;
    }
    TSygnDr s(10.0f);
    s.m.Debugmode = true;
    s.Sygnal(0);
    s.Sygnal(1);
    s.Sygnal(9).Nazwa = "SD1";  // a kind outside the table: only its label
    s.Rysuj();
    ASSERT_EQ(s.Teksty(), (std::vector<std::string>{"[0] sd1", "[1] sd2", "[2] SD1"}));
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), 3u);
    // The label rule with the mast pointing north: centred under the
    // position, its top 5 pixels below it.
    const TPoint p = s.Ekran(0.0, 0.0);
    EXPECT_EQ(s.Tekst("[2] SD1").Points[0], (TPoint{p.X - s.C.TextWidth("[2] SD1") / 2, p.Y + 5}));
    EXPECT_EQ(s.Tekst("[2] SD1").Brush.Color, kTloCiemne);
}

struct WidocznyCase {
    const char* Nazwa;
    double CX;
    uint8_t Poziom;
    bool Stale;
    bool Rysowany;
};

class RoadSignalShown : public ::testing::TestWithParam<WidocznyCase> {};

// 400 / 20 = 20 units, at least 20: drawn closer than 20 units to the view
// centre, on its level, in the changing layer.
TEST_P(RoadSignalShown, LevelLayerAndDistance)
{
    const WidocznyCase& c = GetParam();
    TSygnDr s(20.0f, c.CX);
    s.Sygnal(0, c.Poziom);
    s.Rysuj(true, c.Stale, !c.Stale);
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), c.Rysowany ? 1u : 0u) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(Pictures, RoadSignalShown,
                         ::testing::Values(WidocznyCase{"Near", 0.0, 0, false, true},
                                           WidocznyCase{"FixedLayer", 0.0, 0, true, false},
                                           WidocznyCase{"OtherLevel", 0.0, 1, false, false},
                                           // (0, 0) seen from (x, 3): distance sqrt(x^2 + 9).
                                           WidocznyCase{"JustInside", 19.7, 0, false, true},
                                           WidocznyCase{"JustOutside", 19.8, 0, false, false}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

}  // namespace

}  // namespace road_signals_test
