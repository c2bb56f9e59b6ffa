// Pass 1 of one train on a small layout: the sweeps on both sides, the
// look-back over the train, the reach of the main sweep, and the driver's
// start at a proceed aspect after his reaction time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/driver_support.h"

namespace driver_pass_layout_test {

namespace {

using driver_test::LosowanieStale;

// Six straight pieces of 500 m along x; a light signal S1 at 400 m facing
// trains that run towards growing x, a kilometre post at 2600 m, a hump
// signal Tr1 at 100 m (behind the trains of most tests).
const std::vector<std::string> Uklad = {
    "odc a 0 0 0 166.667 0 0 333.333 0 0 500 0 0",
    "odc b 500 0 0 666.667 0 0 833.333 0 0 1000 0 0",
    "odc c 1000 0 0 1166.667 0 0 1333.333 0 0 1500 0 0",
    "odc d 1500 0 0 1666.667 0 0 1833.333 0 0 2000 0 0",
    "odc e 2000 0 0 2166.667 0 0 2333.333 0 0 2500 0 0",
    "odc f 2500 0 0 2666.667 0 0 2833.333 0 0 3000 0 0",
    "objt sygnsw S1 a 400 0 typ=sem uk=zpcpb",
    "objt wsk km1 f 100 0 typ=km km=12.4",
    "objt sygnsw Tr1 a 100 0 typ=tr uk=bbbbbbb",
};

class DriverPassLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        trains_test::Wczytaj(m, Uklad);
        m.UstawCzas(EncodeDate(2024, 10, 7) + 0.5);
        nS1 = m.NrSygnSw("S1");
        ASSERT_GE(nS1, 0);
    }
    void TearDown() override { SetRandomSource(nullptr); }

    // A diesel engine with wagons, 8 axles, its head at Glowa metres on piece a.
    int32_t Pociag(float Glowa)
    {
        const int32_t n = m.FUtworzPoc("12345", "SM42,4,1,wagony,4,0", "", "", 0, Glowa, false, true, false, 0.0f,
                                       0.0f, -1.0f);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(m.FSklady.at(0).tryb, 2);
        return n;
    }
    TSRKSklad& P() { return m.FSklady.at(0); }

    // S1 shows proceed (or stop) once its lamps have followed the command.
    void UstawS1(bool Jazda)
    {
        m.NastawSygnSw(nS1, true, Jazda, false, false, false, true, false, false, false, false, false, false, 1,
                       0);
        for (int k = 0; k < 20; ++k) m.FKrokSygnalow(300);
    }

    int32_t LiniiKierunku(const char* Poczatek) const
    {
        const auto& log = m.FSklady.at(0).log;
        return static_cast<int32_t>(std::count_if(log.begin(), log.end(), [Poczatek](const std::string& w) {
            return w.rfind(Poczatek, 0) == 0;
        }));
    }
    bool WLogu(const std::string& Fragment) const
    {
        const auto& log = m.FSklady.at(0).log;
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& w) { return w.find(Fragment) != std::string::npos; });
    }

    TSRK m;
    int32_t nS1 = -1;
};

TEST_F(DriverPassLayoutTest, StandingTrainIsSweptBothWaysForwardFirst)
{
    Pociag(150.0f);
    m.FPrzebieg1(0, 300);
    ASSERT_GE(LiniiKierunku("[o=1]"), 1);
    // The end of the track 115 m behind the train's last axle.
    EXPECT_TRUE(WLogu("[o=-1] ENDTR s=0 d=-115 "));
    const auto& log = P().log;
    const auto pierwszyTyl = std::find_if(log.begin(), log.end(), [](const std::string& w) {
        return w.rfind("[o=-1]", 0) == 0;
    });
    EXPECT_TRUE(std::all_of(log.begin(), pierwszyTyl, [](const std::string& w) { return w.rfind("[o=1]", 0) == 0; }));
    EXPECT_TRUE(WLogu("[o=1] S1 s=0 d=250 "));
    EXPECT_EQ(P().powodStop, "S1");
    EXPECT_EQ(P().tekstOgr, "Stój");
    EXPECT_NEAR(P().odlPowodu, 250.0f, 0.01f);
}

TEST_F(DriverPassLayoutTest, RunningTrainIsSweptOnlyAhead)
{
    Pociag(300.0f);
    P().v = 20.0f;
    P().vZad = 20.0f;
    m.FPrzebieg1(0, 300);
    EXPECT_GE(LiniiKierunku("[o=1]"), 1);
    EXPECT_EQ(LiniiKierunku("[o=-1]"), 0);
}

TEST_F(DriverPassLayoutTest, LookBackOverTheTrainAfterStandingLongerThan15s)
{
    // The head 20 m past S1; the train of 8 axles is 40 m long.
    Pociag(420.0f);
    P().tPostoj = 15000;
    m.FPrzebieg1(0, 300);
    EXPECT_NE(P().powodStop, "S1");

    P().tPostoj = 15001;
    m.FPrzebieg1(0, 300);
    EXPECT_EQ(P().powodStop, "S1");
    EXPECT_FLOAT_EQ(P().odlPowodu, 1.0f);
    EXPECT_TRUE(WLogu("[o=1] S1 s=0 d=1 "));
}

TEST_F(DriverPassLayoutTest, LookBackFindsTheSignalThatMayBePassedWhileShunting)
{
    Pociag(420.0f);
    P().tPostoj = 20000;
    P().manewr = true;
    P().minS1 = "s1";
    m.FPrzebieg1(0, 300);
    EXPECT_TRUE(P().minS1Przod);
    EXPECT_FALSE(P().minS1Tyl);
    // Beside the train it reads as a shunting proceed.
    EXPECT_TRUE(WLogu("[o=1] S1 s=825 d=1 "));
}

TEST_F(DriverPassLayoutTest, ShuntingMoveObeysTheHumpSignalBesideIt)
{
    // Tr1 stands at 100 m, beside a train whose head is at 120 m.
    Pociag(120.0f);
    UstawS1(false);
    m.FPrzebieg1(0, 300);
    EXPECT_FALSE(WLogu("Tr1"));

    P().manewr = true;
    m.FPrzebieg1(0, 300);
    EXPECT_TRUE(WLogu("[o=1] Tr1 s=780 d=1 "));
    EXPECT_TRUE(P().manewr);
}

TEST_F(DriverPassLayoutTest, ReachOfTheMainSweep)
{
    // The kilometre post lies 2300 m ahead of the head, on the sixth piece,
    // which begins 2200 m ahead: a sweep of 2000 m ends before it. S1
    // shows proceed, so that nothing behind it is wiped.
    Pociag(300.0f);
    UstawS1(true);
    P().v = 40.0f;
    P().vZad = 40.0f;
    m.FPrzebieg1(0, 300);
    EXPECT_TRUE(WLogu("[o=1] S1 s=40 d=100"));
    EXPECT_FALSE(WLogu("s=770"));

    // At 300 km/h the braking distance takes the sweep farther.
    P().v = 300.0f;
    P().vZad = 300.0f;
    P().opoznienie = 0.5f;
    m.FPrzebieg1(0, 300);
    EXPECT_TRUE(WLogu("s=770 d=2300 p1=12.4"));
}

TEST_F(DriverPassLayoutTest, StartAtAProceedAspectAfterTheReactionTime)
{
    LosowanieStale los(0.0);
    Pociag(300.0f);
    UstawS1(true);
    m.FPrzebieg1(0, 300);
    EXPECT_GT(P().vPolec, 0.0f);
    EXPECT_EQ(P().tPolec, 8000);
    EXPECT_TRUE(P().minp);
    const float v = P().vPolec;
    for (int k = 0; k < 26; ++k) m.FPrzebieg1(0, 300);
    EXPECT_EQ(P().vZad, 0.0f);
    m.FPrzebieg1(0, 300);  // 27 substeps of 300 ms: 8100 ms
    EXPECT_EQ(P().vZad, v);
}

TEST_F(DriverPassLayoutTest, BrakesForTheSignalAtStop)
{
    Pociag(300.0f);
    P().v = 60.0f;
    P().vZad = 60.0f;
    P().opoznienie = 0.5f;  // 60 km/h: about 278 m to stop
    m.FPrzebieg1(0, 300);
    EXPECT_EQ(P().vZad, 0.0f);
    EXPECT_TRUE(P().hamuj);
}

}  // namespace

}  // namespace driver_pass_layout_test
