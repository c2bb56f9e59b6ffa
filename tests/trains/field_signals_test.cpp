// Signals in the step: delayed lamp commands of light signals and
// semaphores, the order of the three signal stages and the semaphore arms
// moving at their speed with their contact and aspect updates.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "station/srk.h"
#include "tests/trains/support/field_support.h"

namespace field_signals_test {

namespace {

using namespace field_test;

// Drives the signals of a TSRK through direct calls of FKrokSygnalow and checks the lamps, arm
// positions and callbacks that result. A test adds signals with Sw or Ks, issues a command and
// then advances simulated time by the milliseconds given to each substep. The callbacks installed
// in SetUp collect arm positions in ruch and contact numbers in styki, so a test that replaces one
// of them leaves its list empty. Every test gets a new fixture, hence the first signal of a kind
// has index 0.
class FieldSignals : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.FPrzelicz = false;
        m.OnRuchSygnKs = [this](TSRK*, int32_t, float p) { ruch.push_back(p); };
        m.OnStykRam = [this](TSRK*, int32_t, int32_t s) { styki.push_back(s); };
    }

    int32_t Sw(uint8_t Typ, const std::string& Uklad)
    {
        int32_t n = -1;
        TSRKSygnSw& s = Dodaj(m.FSygnSw, &n);
        s.Nazwa = "S" + std::to_string(n);
        s.Typ = Typ;
        s.Uklad = Uklad;
        s.VMax = 100.0f;
        return n;
    }

    // Ramie is the starting position of the arm. No target is set here, so the arm rests there
    // until NastawSygnKs is called.
    int32_t Ks(uint8_t Typ, float Ramie = 0.0f, float KonfLamp = 0.0f)
    {
        int32_t n = -1;
        TSRKSygnKs& k = Dodaj(m.FSygnKs, &n);
        k.Typ = Typ;
        k.Ramie = Ramie;
        k.KonfLamp = KonfLamp;
        k.VMax = 60.0f;
        return n;
    }

    void Jazda(int32_t n, int32_t Opozn)
    {
        m.NastawSygnSw(n, true, true, false, false, false, false, false, false, false, false, false, false, Opozn, 0);
    }

    TSRK m;
    std::vector<float> ruch;
    std::vector<int32_t> styki;
};

TEST_F(FieldSignals, LightSignalLampsChangeWhenTheCommandDelayRunsOut)
{
    const int32_t s = Sw(1, "zpc");
    Jazda(s, 600);
    m.FKrokSygnalow(300);
    EXPECT_EQ(m.FSygnSw[0]->Lampy[1], 255);  // nothing shown yet
    // 600 - 300 - 300 = 0: the lamps change within the substep that uses up the delay, not in the
    // one after it.
    m.FKrokSygnalow(300);
    EXPECT_EQ(m.FSygnSw[0]->Lampy[1], 5);
    EXPECT_EQ(m.FSygnSw[0]->OpoznNastawy, 0);

    // Duration 0 is stored as 1 and applies in the next substep.
    const int32_t t = Sw(1, "zpc");
    Jazda(t, 0);
    EXPECT_EQ(m.FSygnSw[1]->OpoznNastawy, 1);
    m.FKrokSygnalow(1);
    EXPECT_EQ(m.FSygnSw[1]->Lampy[1], 5);
}

TEST_F(FieldSignals, SemaphoreLampsThenLightSignalsThenArms)
{
    std::vector<std::string> log;
    m.OnKnSygnKsS = [&](TSRK*, int32_t, const TSRKStanSygKsS&) { log.push_back("lamps of semaphore"); };
    m.OnKnSygnSw = [&](TSRK*, int32_t, const TSRKStanSygSw&) { log.push_back("lamps of light signal"); };
    m.OnRuchSygnKs = [&](TSRK*, int32_t, float) { log.push_back("arm"); };
    // The light signal is commanded before the semaphore, so the expected log can only come from
    // the order of the stages, not from the order of the commands.
    const int32_t s = Sw(1, "zpc");
    const int32_t k = Ks(0, 0.0f, 2.0f);
    Jazda(s, 1);
    m.NastawSygnKsStan(k, true, false, false, false, false, false, 1, -1, -1);
    m.NastawSygnKs(k, 1, 1000);
    m.FKrokSygnalow(100);
    EXPECT_EQ(log, (std::vector<std::string>{"lamps of semaphore", "lamps of light signal", "arm"}));
    // The changed semaphore lamp is dark while its timer runs.
    EXPECT_EQ(m.FSygnKs[0]->CzasZmiany[0], 500);
    // The first substep started the timer at 500 without deducting its own 100 ms; the second is
    // the first to count, leaving 400.
    m.FKrokSygnalow(100);
    EXPECT_EQ(m.FSygnKs[0]->CzasZmiany[0], 400);
}

TEST_F(FieldSignals, ArmRisesInOneAndAHalfSecondsAndTouchesItsContactAtPointTwo)
{
    const int32_t k = Ks(0);
    m.NastawSygnKs(k, 1, 0);
    // At 1500 ms per unit a substep of 300 ms moves the arm by 0.2, so five reach 1.0. The sixth
    // must report no further movement.
    for (int32_t i = 0; i < 6; ++i) m.FKrokSygnalow(300);
    ASSERT_EQ(ruch.size(), 5u);
    EXPECT_FLOAT_EQ(ruch[0], 0.2f);
    // Compared exactly, unlike the first step: on arrival the arm takes the target value itself,
    // without the rounding left by adding up steps of 0.2.
    EXPECT_EQ(ruch[4], 1.0f);
    EXPECT_EQ(styki, (std::vector<int32_t>{1}));
    EXPECT_EQ(m.FSygnKs[0]->RamieZad, -2);
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 60);
}

TEST_F(FieldSignals, FallingArmSpeedsUpAndArrivesInAboutFourHundredMilliseconds)
{
    const int32_t k = Ks(0, 1.0f);
    m.NastawSygnKs(k, 0, 0);
    m.FKrokSygnalow(60);
    EXPECT_FLOAT_EQ(ruch[0], 0.9f);  // 60 ms of 600 per unit
    int32_t czas = 60;
    // RamieZad reads -2 once the arm has arrived. The limit of 5000 ms ends the loop if it never
    // does. At the constant starting speed the fall would take 600 ms, so arriving near 400 shows
    // the acceleration.
    while (m.FSygnKs[0]->RamieZad != -2 && czas < 5000) {
        m.FKrokSygnalow(10);
        czas += 10;
    }
    EXPECT_GE(czas, 380);
    EXPECT_LE(czas, 420);
    EXPECT_EQ(m.FSygnKs[0]->Ramie, 0.0f);
    EXPECT_EQ(styki, (std::vector<int32_t>{0}));
}

TEST_F(FieldSignals, ArmTimeGivenWithTheCommandHoldsBothWays)
{
    const int32_t k = Ks(0);
    m.NastawSygnKs(k, 1, 3000);
    int32_t podkroki = 0;
    while (m.FSygnKs[0]->RamieZad != -2 && podkroki < 100) {
        // 375 / 3000 = 0.125 of a unit, which a float holds exactly, so eight substeps add up to 1
        // with no rounding that could cost a ninth.
        m.FKrokSygnalow(375);
        ++podkroki;
    }
    EXPECT_EQ(podkroki, 8);
    m.NastawSygnKs(k, 0, 3000);
    podkroki = 0;
    while (m.FSygnKs[0]->RamieZad != -2 && podkroki < 100) {
        m.FKrokSygnalow(375);
        ++podkroki;
    }
    EXPECT_EQ(podkroki, 8);
    EXPECT_EQ(m.FSygnKs[0]->Ramie, 0.0f);
}

TEST_F(FieldSignals, TwoArmSignalGoingToTwoTouchesBothContacts)
{
    const int32_t k = Ks(12);
    m.NastawSygnKs(k, 2, 0);
    // Two units at 1500 ms each take ten substeps of 300 ms; the last two calls must add nothing
    // to ruch.
    for (int32_t i = 0; i < 12; ++i) m.FKrokSygnalow(300);
    EXPECT_EQ(ruch.size(), 10u);
    EXPECT_EQ(styki, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 782);
}

TEST_F(FieldSignals, ArmAtRestDoesNothing)
{
    const int32_t k = Ks(0, 1.0f);
    // An arbitrary marker: it would be overwritten if a substep worked out the aspect of a resting
    // arm again.
    m.FSygnKs[static_cast<std::size_t>(k)]->KodSyg = 123;
    m.FKrokSygnalow(300);
    EXPECT_TRUE(ruch.empty());
    EXPECT_TRUE(styki.empty());
    EXPECT_EQ(m.FSygnKs[0]->KodSyg, 123);
}

TEST_F(FieldSignals, EachArmTargetIsReachedFromItsSide)
{
    // Where a target is approached from one side only, an arm starting beyond it counts as arrived
    // and is put on the target at once: type 12 at -0.5 sent to 0 lands on 0.0. Where either side
    // is allowed, it moves one step towards it: type 0 at -0.5 sent to 0 gets to -0.4.
    struct {
        uint8_t Typ;
        float Start;
        int32_t Cel;
        float Po;  // after one substep of 0.1 of a unit
    } const przypadki[] = {
        {12, -0.5f, 0, 0.0f},  // two-arm stop: from above
        {12, 2.5f, 2, 2.0f},   // two-arm second position: from below
        {12, 1.5f, 1, 1.4f},   // either side
        {12, 0.5f, 1, 0.6f},
        {0, 1.5f, 1, 1.0f},    // proceed: from below
        {0, -1.5f, -1, -1.0f},  // opposite: from above
        {0, 0.5f, 0, 0.4f},    // stop: either side
        {0, -0.5f, 0, -0.4f},
    };
    for (const auto& c : przypadki) {
        TSRK t;
        TSRKSygnKs& k = Dodaj(t.FSygnKs);
        k.Typ = c.Typ;
        k.Ramie = c.Start;
        // 1000 ms per unit makes the substep of 100 ms worth 0.1.
        t.NastawSygnKs(0, c.Cel, 1000);
        t.FKrokSygnalow(100);
        // The cast to int prints the type as a number; a uint8_t would be streamed as a character.
        EXPECT_FLOAT_EQ(k.Ramie, c.Po) << int(c.Typ) << " " << c.Start << " " << c.Cel;
    }
}

}  // namespace

}  // namespace field_signals_test
