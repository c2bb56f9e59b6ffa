// The speed update of pass 2: derailed drag, track resistance, unpowered
// consists, forced braking, traction and braking towards the target speed,
// the start-up trigger, the catenary and the physics log.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/traction_support.h"

namespace traction_test {

namespace {

using namespace traction_test;

constexpr int32_t Ds = 300;
constexpr double K = Ds * 3.6 / 1000.0;  // km/h per m/s2 over one substep

class Traction : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2026, 3, 10) + 0.3; });
        DodajOdc(m, 0.0, 2000.0, -1, true);
    }
    void TearDown() override { SetWallClock(nullptr); }

    // An electric locomotive of 4 axles with its head at x 500.
    int32_t Lok()
    {
        return DodajPoc(m, "1234", {Grupa("EU07[vm=125][m=80][p=2000]", 4, 2)}, 500.0);
    }

    TSRKSklad& P(int32_t n) { return m.FSklady[static_cast<std::size_t>(n)]; }

    TSRK m;
};

// One substep of the speed update with everything that decides the branch.
struct PrzypadekHamowania {
    const char* opis;
    uint8_t tryb;
    float v, vZad, aacc, aOpor;
    bool wykolejony, STOP, hamuj;
    uint16_t tWstrzym;
    // Expected speed and sum of accelerations (opozn 0.5, opoznHam 1.0).
    double vPo, aBiez;
};

class TractionBraking : public Traction, public ::testing::WithParamInterface<PrzypadekHamowania> {};

TEST_P(TractionBraking, OneSubstep)
{
    const auto& c = GetParam();
    const int32_t n = Lok();
    TSRKSklad& p = P(n);
    p.tryb = c.tryb;
    p.v = c.v;
    p.vZad = c.vZad;
    p.aacc = c.aacc;
    p.aOpor = c.aOpor;
    p.wykolejony = c.wykolejony;
    p.STOP = c.STOP;
    p.hamuj = c.hamuj;
    p.tWstrzym = c.tWstrzym;
    p.opoznienie = 0.5f;
    p.opoznienieHam = 1.0f;
    p.aBiez = 0.0f;

    const bool trakcja = m.FAktualizujPredkoscPoc(n, Ds);

    EXPECT_FALSE(trakcja);
    EXPECT_NEAR(P(n).v, c.vPo, 1e-4);
    EXPECT_NEAR(P(n).aBiez, c.aBiez, 1e-4);
    EXPECT_TRUE(P(n).log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, TractionBraking,
    ::testing::Values(
        // Derailed at 100 km/h: (100 / 20 + 3.6) * 1.4 = 12.04 m/s2; the
        // rate written to aBiez is taken at the new speed.
        PrzypadekHamowania{"derailed", 2, 100, 80, 0, 0, true, false, false, 0, 100 - 12.04 * K,
                           -((100 - 12.04 * K) / 20 + 3.6) * 1.4},
        PrzypadekHamowania{"derailedBack", 2, -1, 0, 0, 0, true, false, false, 0, 0, 3.6 * 1.4},
        // Wagons rolling free lose 0.02 m/s2; braked ones stop.
        PrzypadekHamowania{"rolling", 0, 10, 0, 0, 0, false, false, false, 0, 10 - 0.02 * K, -0.02},
        PrzypadekHamowania{"rollingBack", 0, -10, 0, 0, 0, false, false, false, 0, -10 + 0.02 * K, 0.02},
        PrzypadekHamowania{"braked", 1, 0.5f, 0, 0, 0, false, false, false, 0, 0, -1.0},
        // Braked wagons on a gradient: the gradient first, then the brakes.
        PrzypadekHamowania{"brakedGradientWeak", 1, 0, 0, 0.5f, 0, false, false, false, 0, 0, -0.5},
        PrzypadekHamowania{"brakedGradientStrong", 1, 0, 0, 1.5f, 0, false, false, false, 0, 0.5 * K, 0.5},
        // Track resistance pulls towards 0 before anything else.
        PrzypadekHamowania{"resistance", 0, 10, 0, 0, 0.5f, false, false, false, 0, 10 - 0.52 * K, -0.52},
        // STOP and a hold brake hard whatever the set speed.
        PrzypadekHamowania{"stop", 2, 50, 100, 0, 0, false, true, false, 0, 50 - K, -1.0},
        PrzypadekHamowania{"hold", 2, -50, -100, 0, 0, false, false, false, 1000, -50 + K, 1.0},
        PrzypadekHamowania{"holdStanding", 2, 0, 100, 0, 0, false, false, false, 1000, 0, 0},
        // Braking to the set speed does not pass it.
        PrzypadekHamowania{"brakeToSet", 2, 50, 40, 0, 0, false, false, true, 0, 50 - K, -1.0},
        PrzypadekHamowania{"brakeToSetStops", 2, 40.5f, 40, 0, 0, false, false, true, 0, 40, -1.0},
        // Service braking to a lower target (the locomotive's set speed).
        PrzypadekHamowania{"serviceBrake", 2, 60, 30, 0, 0, false, false, false, 0, 60 - 0.5 * K, -0.5},
        // A target of the other sign is approached through 0.
        PrzypadekHamowania{"throughZero", 2, 0.2f, -20, 0, 0, false, false, false, 0, 0.2 - 0.5 * K, -0.5}),
    [](const auto& przypadek) { return std::string(przypadek.param.opis); });

TEST_F(Traction, StartFromStandstillThenTractionAndStartUpOnce)
{
    const int32_t n = Lok();
    P(n).vZad = 40.0f;
    int32_t wywolania = 0;
    float sila = -1.0f;
    float masa = -1.0f;
    bool elektr = false;
    m.OnRozruch = [&](TSRK* s, int32_t nr, int32_t, bool e, float f, float mm, bool&, bool&) {
        EXPECT_EQ(s, &m);
        EXPECT_EQ(nr, n);
        ++wywolania;
        elektr = e;
        sila = f;
        masa = mm;
    };

    // First substep: braking branch towards the target, no log, no start-up.
    const float opozn = P(n).opoznienie;
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_NEAR(P(n).v, opozn * K, 1e-5);
    EXPECT_TRUE(P(n).log.empty());
    EXPECT_EQ(wywolania, 0);
    P(n).flagaRuchu = false;

    // Second: traction; the acceleration is capped at aMax.
    const float v1 = P(n).v;
    EXPECT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    const double u = v1 / 3.6;
    const double Fo = ((4.0 / 5 + 2.7) * 0.885 * u * u) / 1000.0 + 80 * 0.0294 + 0.006 * u * u;
    const double M = 81.0;
    const double aMax = P(n).aMax;
    EXPECT_NEAR(P(n).v, v1 + aMax * K, 1e-4);
    EXPECT_EQ(wywolania, 1);
    EXPECT_TRUE(elektr);
    EXPECT_FLOAT_EQ(masa, 80.0f);
    // The force that gives aMax to the mass against the resistance (kN).
    EXPECT_NEAR(sila, aMax * M + Fo, 1e-3);
    ASSERT_EQ(P(n).log.size(), 1u);
    const std::string oczek = "Rozruch: Ft=" + std::to_string(std::llround((aMax * M + Fo) * 10000.0)) +
                              " Fo=" + std::to_string(std::llround(Fo * 10000.0)) +
                              " a=" + std::to_string(std::llround(aMax * 10000.0));
    EXPECT_EQ(P(n).log[0], oczek);

    // Third, with the traction flag kept: no second start-up.
    P(n).flagaRuchu = true;
    EXPECT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(P(n).log.size(), 2u);
}

TEST_F(Traction, AcceleratesAndBrakesAtItsRates)
{
    // A light locomotive is held by aMax all the way to 40 km/h, then
    // brakes at its service deceleration when the target drops to 0.
    const int32_t n = Lok();
    P(n).vZad = 40.0f;
    const double aMax = P(n).aMax;
    const double opozn = P(n).opoznienie;
    int32_t kroki = 0;
    while (P(n).v < 40.0f && kroki < 1000) {
        P(n).flagaRuchu = m.FAktualizujPredkoscPoc(n, Ds);
        ++kroki;
    }
    // The first substep starts by braking towards the target, the rest pull at aMax.
    EXPECT_EQ(kroki, 1 + static_cast<int32_t>(std::ceil((40.0 - opozn * K) / (aMax * K) - 1e-6)));
    EXPECT_FLOAT_EQ(P(n).v, 40.0f);

    P(n).vZad = 0.0f;
    kroki = 0;
    while (P(n).v > 0.0f && kroki < 1000) {
        EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
        ++kroki;
    }
    EXPECT_EQ(kroki, static_cast<int32_t>(std::ceil(40.0 / (opozn * K) - 1e-6)));
    EXPECT_EQ(P(n).v, 0.0f);
}

TEST_F(Traction, AdhesionAndPowerLimitTheForce)
{
    // A diesel shunter at 36 km/h with a small aMax cap removed: the force
    // is the smaller of adhesion and power over speed.
    const int32_t n = DodajPoc(m, "5", {Grupa("SM42[m=72][p=590]", 4, 1)}, 500.0);
    TSRKSklad& p = P(n);
    p.v = 36.0f;
    p.vZad = 60.0f;
    p.aMax = 100.0f;
    p.flagaRuchu = true;
    ASSERT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    const double u = 10.0;
    const double adhezja = 72 * 9.81 * 0.15 * (u + 100) / (u + 50);
    const double Ft = std::min(adhezja, 590 / (u + 1));
    const double Fo = ((0.8 + 2.7) * 0.885 * u * u) / 1000.0 + 72 * 0.0294 + 0.006 * u * u;
    const double a = (Ft - Fo) / 73.0;
    EXPECT_NEAR(P(n).v, 36.0 + a * K, 1e-4);
    EXPECT_NEAR(P(n).aBiez, a, 1e-5);
}

TEST_F(Traction, WagonsLimitTheForceTo300kN)
{
    const int32_t n = DodajPoc(m, "6",
                               {Grupa("ET22[m=200][p=100000]", 6, 2), Grupa("W[m=400]", 4, 0), Grupa("W[m=400]", 4, 0)},
                               500.0);
    TSRKSklad& p = P(n);
    p.v = 18.0f;
    p.vZad = 60.0f;
    p.aMax = 100.0f;
    p.flagaRuchu = true;
    ASSERT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    const double u = 5.0;
    const double Fo = ((14.0 / 5 + 2.7) * 0.885 * u * u + (0.09 * u + 1.5) * (800 * 9.81)) / 1000.0 + 200 * 0.0294 +
                      0.006 * u * u;
    const double a = (300.0 - Fo) / 1001.0;
    EXPECT_NEAR(P(n).v, 18.0 + a * K, 1e-4);
    ASSERT_EQ(P(n).log.size(), 1u);
    EXPECT_EQ(P(n).log[0].rfind("Rozruch: Ft=3000000 ", 0), 0u) << P(n).log[0];
}

TEST_F(Traction, ElectricTrainOffTheWireCoastsAndReportsOnce)
{
    m.FOdc[0]->Elektr = false;
    const int32_t n = Lok();
    ASSERT_EQ(P(n).tryb, 3);
    int32_t zgloszenia = 0;
    m.OnKoniecSieci = [&](TSRK*, int32_t nr) {
        EXPECT_EQ(nr, n);
        ++zgloszenia;
    };
    P(n).v = 30.0f;
    P(n).vZad = 60.0f;
    const float ham = P(n).opoznienieHam;
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_EQ(zgloszenia, 1);
    EXPECT_EQ(P(n).tKoniecSieci, 1000);
    EXPECT_NEAR(P(n).v, 30.0 - ham * K, 1e-4);
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_EQ(zgloszenia, 1);

    // Standing, the guard does not fire; once it has run out the next run
    // off the wire is reported again.
    P(n).v = 0.0f;
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_EQ(zgloszenia, 1);
    P(n).tKoniecSieci = 0;
    P(n).v = 5.0f;
    m.FAktualizujPredkoscPoc(n, Ds);
    EXPECT_EQ(zgloszenia, 2);
}

TEST_F(Traction, DieselTrainWithElectricUnitOffTheWireDrivesOnDiesel)
{
    m.FOdc[0]->Elektr = false;
    const int32_t n = DodajPoc(m, "7", {Grupa("SM42[m=72][p=590]", 4, 1), Grupa("EU07[m=80][p=2000]", 4, 2)}, 500.0);
    ASSERT_EQ(P(n).tryb, 2);
    P(n).v = 36.0f;
    P(n).vZad = 60.0f;
    P(n).aMax = 100.0f;
    P(n).flagaRuchu = true;
    ASSERT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    const double u = 10.0;
    const double Ft = std::min(72 * 9.81 * 0.15 * (u + 100) / (u + 50), 590 / (u + 1));
    const double Fo = ((8.0 / 5 + 2.7) * 0.885 * u * u) / 1000.0 + 152 * 0.0294 + 0.006 * u * u;
    EXPECT_NEAR(P(n).v, 36.0 + (Ft - Fo) / 153.0 * K, 1e-4);

    // Under the wire both pull.
    m.FOdc[0]->Elektr = true;
    P(n).v = 36.0f;
    ASSERT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    const double F2 = std::min(80 * 9.81 * 0.15 * (u + 100) / (u + 50), 2000 / (u + 1));
    EXPECT_NEAR(P(n).v, 36.0 + (Ft + F2 - Fo) / 153.0 * K, 1e-4);
}

TEST_F(Traction, CruisingAtTargetAndGradient)
{
    const int32_t n = Lok();
    TSRKSklad& p = P(n);
    p.v = 40.0f;
    p.vZad = 40.0f;
    p.flagaRuchu = true;
    // At the target nothing changes, no log, no traction.
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_FLOAT_EQ(P(n).v, 40.0f);
    EXPECT_TRUE(P(n).log.empty());

    // Downhill below the target: the gradient adds, then the approach
    // caps at the target.
    P(n).v = 39.9f;
    P(n).aacc = 0.2f;
    P(n).aBiez = 0.0f;
    EXPECT_TRUE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_FLOAT_EQ(P(n).v, 40.0f);

    // Downhill at the target: the gradient adds, then the approach with the
    // traction's rate takes the speed back to the target; no traction is
    // reported as the target was reached.
    P(n).v = 40.0f;
    P(n).aacc = 0.2f;
    P(n).aBiez = 0.0f;
    EXPECT_FALSE(m.FAktualizujPredkoscPoc(n, Ds));
    EXPECT_FLOAT_EQ(P(n).v, 40.0f);
    EXPECT_LT(P(n).aBiez, 0.2f);
}

TEST_F(Traction, PassTwoSkipsAnIdleTrain)
{
    const int32_t n = Lok();
    P(n).flagaRuchu = true;
    P(n).aBiez = 3.0f;
    P(n).licznikUspok = 5;
    m.FPrzebieg2(n, Ds);
    EXPECT_FALSE(P(n).flagaRuchu);
    EXPECT_EQ(P(n).aBiez, 0.0f);
    // The crew's timers ran (one substep less of busy crew); nothing else.
    EXPECT_EQ(P(n).licznikUspok, 4);
    EXPECT_EQ(P(n).v, 0.0f);

    // Bad indexes do nothing.
    m.FPrzebieg2(-1, Ds);
    m.FPrzebieg2(5, Ds);
}

TEST_F(Traction, PassTwoAppliesAPendingCorrectionToAStandingTrain)
{
    const int32_t n = Lok();
    P(n).korektaDrogi = 2.0f;
    const double x0 = P(n).osie[0].x;
    m.FPrzebieg2(n, Ds);
    EXPECT_NEAR(P(n).osie[0].x - x0, 2.0, 0.01);
    EXPECT_EQ(P(n).korektaDrogi, 0.0f);
    EXPECT_EQ(P(n).v, 0.0f);
}

TEST_F(Traction, PassTwoRunsTheTrainAndKeepsTheTractionFlag)
{
    const int32_t n = Lok();
    P(n).v = 36.0f;
    P(n).vZad = 60.0f;
    P(n).flagaRuchu = true;
    const double x0 = P(n).osie[0].x;
    m.FPrzebieg2(n, Ds);
    EXPECT_TRUE(P(n).flagaRuchu);
    EXPECT_EQ(P(n).licznikUspok, 20);
    EXPECT_GT(P(n).v, 36.0f);
    // About 3 m in 300 ms at 36 km/h.
    EXPECT_NEAR(P(n).osie[0].x - x0, P(n).v * Ds / 3600.0, 0.05);
}

}  // namespace

}  // namespace traction_test
