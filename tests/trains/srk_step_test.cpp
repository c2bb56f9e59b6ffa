// The simulation step: clock, time factor, substeps and the order of the
// first stages, driven by a hand-stepped tick source.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/timeouts.h"
#include "core/utils.h"
#include "station/srk.h"

namespace srk_step_test {

namespace {

// The command queue is reached through free functions, so it outlives a single test. Popping until
// ConsolePopCommand returns false, and dropping the text, keeps a command left by one test from
// being carried out by the first step of the next.
void OproznijKonsole()
{
    std::string a;
    while (ConsolePopCommand("TSRK", a)) {
    }
}

class SRKStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads the member at each call, so a test moves real time just by changing
        // tick. It holds this, which is why TearDown has to take it out before the fixture is
        // destroyed.
        SetSRKTickSource([this] { return tick; });
        SetWallClock([] { return EncodeDate(2024, 10, 1) + 0.75; });
        OproznijKonsole();
    }
    void TearDown() override
    {
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
        OproznijKonsole();
    }

    // Starts well above zero because the type is unsigned: a test can subtract from it without
    // wrapping round.
    uint64_t tick = 100000;
};

// Watches the substeps: countdown "i" runs out at i * Ds ms, so it fires in
// substep i, and the model-wide derailment hold, which every substep lowers
// by its length after the countdowns, tells which substep that was.
struct ObserwatorPodkrokow {
    // Large enough that the hold cannot reach its floor of zero in the cases below, the largest
    // total being 17 * 294 = 4998 ms. At the floor, later substeps could no longer be told apart.
    static constexpr int32_t Start = 1000000;
    std::vector<std::pair<std::string, int32_t>> Zdarzenia;

    // Starts one countdown more than the substeps expected. The extra one is due at (Ile + 1) *
    // Ds, after the end of the step, so it shows up in Zdarzenia only if a substep too many is
    // run. With Ds equal to 0 the list stays empty. The handler keeps references to this object
    // and to the model, so both must be alive while steps run.
    void Podlacz(TSRK& m, int32_t Ds, int32_t Ile)
    {
        m.FOdstepZglWykol = Start;
        m.FTimeouty = std::make_unique<TOUTimeoutItemList>();
        for (int32_t i = 1; i <= Ile + 1 && Ds > 0; ++i) m.FTimeouty->StartStr(std::to_string(i), i * Ds);
        m.FTimeouty->OnTimeout = [this, &m](TOUTimeoutItemList*, int32_t, const std::string& s) {
            // The hold is read before the current substep lowers it, so substep i sees Start - (i
            // - 1) * Ds. For 900 ms cut into three substeps of 300 the entries are ("1", 1000000),
            // ("2", 999700) and ("3", 999400).
            Zdarzenia.emplace_back(s, m.FOdstepZglWykol);
        };
    }
};

// Podkroki * Ds need not equal Dt, as Ds is rounded to whole milliseconds: 17 * 294 = 4998 for a
// step of 5000, and 7 * 286 = 2002 for a step of 2000. The clock follows Dt, while countdowns and
// the derailment hold follow the substeps.
struct PrzypadekKroku {
    uint64_t Dtr;      // real ms since the previous step
    float Tempo;
    int32_t Dt;        // simulated ms of the step
    int32_t Podkroki;  // substeps run
    int32_t Ds;        // ms of each substep
};

class SRKStepKrokTest : public SRKStepTest, public ::testing::WithParamInterface<PrzypadekKroku> {};

TEST_P(SRKStepKrokTest, AdvancesTheClockAndCutsSubsteps)
{
    const auto& p = GetParam();
    TSRK m;
    m.UstawCzas(45000.5);
    m.Tempo = p.Tempo;
    ObserwatorPodkrokow obs;
    obs.Podlacz(m, p.Ds, p.Podkroki);
    // A value the event cannot report in these cases, so an OnTimer that was not called differs
    // from one called with 0.
    int32_t dt = -1;
    int32_t dtr = -1;
    double czas = -1.0;
    m.OnTimer = [&](TSRK* s, int32_t a, int32_t b, double c) {
        EXPECT_EQ(s, &m);
        EXPECT_TRUE(s->FKrokWToku) << "OnTimer runs inside the step";
        dt = a;
        dtr = b;
        czas = c;
    };

    tick += p.Dtr;
    m.Krok();

    EXPECT_EQ(dt, p.Dt);
    EXPECT_EQ(dtr, static_cast<int32_t>(p.Dtr));
    // Compared without tolerance: the clock has to move by the whole step in one addition. Summing
    // substeps would give 4998 ms instead of 5000 in the first case.
    EXPECT_EQ(czas, 45000.5 + p.Dt / 86400000.0);
    EXPECT_EQ(m.Czas(), czas);
    std::vector<std::pair<std::string, int32_t>> oczekiwane;
    for (int32_t i = 1; i <= p.Podkroki; ++i)
        oczekiwane.emplace_back(std::to_string(i), ObserwatorPodkrokow::Start - (i - 1) * p.Ds);
    EXPECT_EQ(obs.Zdarzenia, oczekiwane);
    // The hold falls by the substeps actually run, here checked even when their sum misses Dt by a
    // few milliseconds.
    EXPECT_EQ(m.FOdstepZglWykol, ObserwatorPodkrokow::Start - p.Podkroki * p.Ds);
    EXPECT_EQ(m.FOstatniTick, tick);
    EXPECT_FALSE(m.FKrokWToku);
}

INSTANTIATE_TEST_SUITE_P(Kroki, SRKStepKrokTest,
                         ::testing::Values(PrzypadekKroku{60, 100.0f, 5000, 17, 294},  // cut to 5000
                                           PrzypadekKroku{3, 100.0f, 300, 1, 300},
                                           PrzypadekKroku{301, 1.0f, 301, 2, 150},  // 150.5 to even
                                           PrzypadekKroku{900, 1.0f, 900, 3, 300},
                                           PrzypadekKroku{901, 1.0f, 901, 4, 225},
                                           PrzypadekKroku{1, 1.0f, 1, 1, 1},
                                           PrzypadekKroku{500, 0.0f, 0, 0, 0},  // fires with dt 0
                                           PrzypadekKroku{0, 1.0f, 0, 0, 0},
                                           PrzypadekKroku{5, 0.5f, 2, 1, 2},    // 2.5 to even
                                           PrzypadekKroku{7, 0.5f, 4, 1, 4},    // 3.5 to even
                                           PrzypadekKroku{10, 0.25f, 2, 1, 2},  // 2.5 to even
                                           PrzypadekKroku{20, 250.0f, 2000, 7, 286},  // Tempo held at 100
                                           PrzypadekKroku{20, -3.0f, 0, 0, 0}));      // Tempo held at 0

TEST_F(SRKStepTest, TheDerailmentHoldStopsAtZero)
{
    TSRK m;
    m.Tempo = 1.0f;
    // Less than one substep: the first would take it to 250 - 300 = -50, and the second would
    // lower it again. Both have to leave it at 0.
    m.FOdstepZglWykol = 250;
    tick += 600;  // two substeps of 300
    m.Krok();
    EXPECT_EQ(m.FOdstepZglWykol, 0);
}

TEST_F(SRKStepTest, TempoIsStoredBackWithinItsLimits)
{
    const float tempa[][2] = {{150.0f, 100.0f}, {-1.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}, {2.5f, 2.5f}};
    TSRK m;
    for (const auto& t : tempa) {
        m.Tempo = t[0];
        // The tick has not moved, so these steps last 0 ms; the limits are applied and written to
        // the field all the same.
        m.Krok();
        EXPECT_EQ(m.Tempo, t[1]) << t[0];
    }
}

TEST_F(SRKStepTest, ATickCountThatWentBackGivesAStepOfZero)
{
    TSRK m;
    m.Tempo = 1.0f;
    int32_t dtr = -1;
    int32_t dt = -1;
    m.OnTimer = [&](TSRK*, int32_t a, int32_t b, double) {
        dt = a;
        dtr = b;
    };
    // An unsigned difference would wrap to an enormous number here, and the step would then jump
    // ahead by its full 5000 ms.
    tick -= 50;
    m.Krok();
    EXPECT_EQ(dtr, 0);
    EXPECT_EQ(dt, 0);
    EXPECT_EQ(m.FOstatniTick, tick);
    EXPECT_EQ(m.Czas(), 0.0);

    // Real time is measured again from the new tick.
    tick += 40;
    m.Krok();
    // The base has to follow the tick down to 99950, giving 99990 - 99950 = 40. Measured from the
    // old base of 100000, this step would come out as zero too.
    EXPECT_EQ(dtr, 40);
    EXPECT_EQ(dt, 40);
}

TEST_F(SRKStepTest, AHugeGapIsHeldToTheLongestStep)
{
    TSRK m;
    m.Tempo = 100.0f;
    int32_t dtr = -1;
    int32_t dt = -1;
    m.OnTimer = [&](TSRK*, int32_t a, int32_t b, double) {
        dt = a;
        dtr = b;
    };
    // The low 32 bits of this number are 1410065408, a believable positive value, so a plain cast
    // would not be obvious. The expected 2147483647 shows that the gap is limited before it is
    // narrowed.
    tick += 10'000'000'000ull;  // more real ms than 32 bits hold
    m.Krok();
    EXPECT_EQ(dtr, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(dt, 5000);
}

TEST_F(SRKStepTest, AStepInProgressRefusesAnotherUntilTheFlagIsCleared)
{
    TSRK m;
    m.Tempo = 1.0f;
    int kroki = 0;
    int zagniezdzone = 0;
    m.OnTimer = [&](TSRK* s, int32_t, int32_t, double) {
        ++kroki;
        // Only the first event tries to nest. If the inner step did run, it would raise the event
        // again, and this condition makes the test fail on the count rather than recurse without
        // end.
        if (kroki == 1) {
            // A step entered from inside a step returns at once.
            s->WykonajKrok();
            ++zagniezdzone;
        }
    };
    tick += 20;
    m.Krok();
    EXPECT_EQ(kroki, 1);
    EXPECT_EQ(zagniezdzone, 1);

    // Flag set from outside: nothing runs, not even the console.
    m.FKrokWToku = true;
    ConsoleSendCommand("TSRK", "debugmode 1");
    // The refused step must leave the base tick alone as well as the clock. That is why the 30 ms
    // are not lost: the step after the flag is cleared still measures them.
    const uint64_t ostatni = m.FOstatniTick;
    const double czas = m.Czas();
    tick += 30;
    m.WykonajKrok();
    EXPECT_EQ(kroki, 1);
    EXPECT_EQ(m.Czas(), czas);
    EXPECT_EQ(m.FOstatniTick, ostatni);
    EXPECT_FALSE(m.Debugmode);

    m.KasujZajetoscKroku();
    m.WykonajKrok();
    EXPECT_EQ(kroki, 2);
    EXPECT_TRUE(m.Debugmode);
    EXPECT_DOUBLE_EQ(m.Czas(), czas + 30.0 / 86400000.0);
    EXPECT_FALSE(m.FKrokWToku);
}

TEST_F(SRKStepTest, AStepThatThrowsLeavesTheModelFreeForTheNextStep)
{
    // Whether a substep stage or the step event raises, the exception
    // reaches the caller and the very next step runs: a failed step must not
    // freeze the simulation.
    for (const bool wZdarzeniu : {false, true}) {
        TSRK m;
        m.Tempo = 1.0f;
        bool rzuc = true;
        int kroki = 0;
        m.FTimeouty = std::make_unique<TOUTimeoutItemList>();
        // Due inside the 10 ms step, so the handler runs during its single substep, before the
        // step event.
        m.FTimeouty->StartStr("a", 5);
        m.FTimeouty->OnTimeout = [&](TOUTimeoutItemList*, int32_t, const std::string&) {
            if (rzuc && !wZdarzeniu) throw std::runtime_error("podkrok");
        };
        m.OnTimer = [&](TSRK*, int32_t, int32_t, double) {
            ++kroki;
            if (rzuc && wZdarzeniu) throw std::runtime_error("zdarzenie");
        };
        tick += 10;
        EXPECT_THROW(m.Krok(), std::runtime_error) << wZdarzeniu;
        EXPECT_FALSE(m.FKrokWToku) << wZdarzeniu;
        // Read after the failed step, so nothing is demanded of how far that step moved the clock;
        // only the next one must add exactly its own 10 ms.
        const double czas = m.Czas();

        rzuc = false;
        tick += 10;
        m.Krok();
        // The substeps come before OnTimer. A throw in the countdown skips the event of the failed
        // step, leaving one call in total, while a throw in the event comes after the counter was
        // raised, giving two.
        EXPECT_EQ(kroki, wZdarzeniu ? 2 : 1) << wZdarzeniu;
        EXPECT_DOUBLE_EQ(m.Czas(), czas + 10.0 / 86400000.0) << wZdarzeniu;
        EXPECT_FALSE(m.FKrokWToku) << wZdarzeniu;
    }
}

TEST_F(SRKStepTest, FirstSubstepTicksCountdownsThenRecalculatesSignalsOnce)
{
    TSRK m;
    m.Tempo = 1.0f;
    m.FIt.push_back(std::make_unique<TSRKIt>());
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<TSRKSygnSw>();
        s->Uklad = "zcp";
        s->Typ = 1;
        m.FSygnSw.push_back(std::move(s));
    }
    m.FSygnKs.push_back(std::make_unique<TSRKSygnKs>());
    m.FTimeouty = std::make_unique<TOUTimeoutItemList>();
    // With substeps of 300 ms, "a" runs out in the first and "b" in the second, so the two mark
    // where the signal events fall between them.
    m.FTimeouty->StartStr("a", 250);
    m.FTimeouty->StartStr("b", 500);

    std::vector<std::string> kolejnosc;
    m.FTimeouty->OnTimeout = [&](TOUTimeoutItemList*, int32_t, const std::string& s) {
        kolejnosc.push_back("timeout " + s);
    };
    m.OnKnSygnSw = [&](TSRK* s, int32_t n, const TSRKStanSygSw&) {
        EXPECT_FALSE(s->FPrzelicz) << "the flag is cleared before the recalculation";
        kolejnosc.push_back("sw " + std::to_string(n));
    };
    m.OnKnSygnKsS = [&](TSRK*, int32_t n, const TSRKStanSygKsS&) { kolejnosc.push_back("ks " + std::to_string(n)); };

    // A step of 0 ms runs no substep: the recalculation waits.
    m.Krok();
    // A new model starts with the recalculation pending.
    EXPECT_TRUE(m.FPrzelicz);
    EXPECT_TRUE(kolejnosc.empty());

    tick += 600;  // two substeps of 300
    m.Krok();
    EXPECT_FALSE(m.FPrzelicz);
    // The second substep adds only its countdown: the flag was cleared in the first, so the
    // signals are not reported again.
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"timeout a", "sw 0", "sw 1", "ks 0", "timeout b"}));

    // A delayed command turns into lamps in the signals' stage of a substep.
    kolejnosc.clear();
    m.NastawSygnSw(1, true, true, false, false, false, true, false, false, false, false, false, false, 150, -1);
    // 100 ms is short of the 150 ms delay, so no event comes and the lamp stays at 0. The next 100
    // ms bring the total to 200 and the command takes effect.
    tick += 100;
    m.Krok();
    EXPECT_TRUE(kolejnosc.empty());
    EXPECT_EQ(m.FSygnSw[1]->Lampy[0], 0);
    tick += 100;
    m.Krok();
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"sw 1"}));
    EXPECT_EQ(m.FSygnSw[1]->Lampy[0], 3) << "green";
}

TEST_F(SRKStepTest, StepWithoutCountdownListStillRuns)
{
    TSRK m;
    m.Tempo = 1.0f;
    m.FIt.push_back(std::make_unique<TSRKIt>());
    m.FIt.push_back(std::make_unique<TSRKIt>());
    int kroki = 0;
    m.OnTimer = [&](TSRK*, int32_t dt, int32_t, double) {
        EXPECT_EQ(dt, 100);
        ++kroki;
    };
    tick += 100;
    m.Krok();
    EXPECT_EQ(kroki, 1);
    // The flag falls although the model has no signals to recalculate.
    EXPECT_FALSE(m.FPrzelicz);
}

// ---- Console commands ----

TEST_F(SRKStepTest, ConsoleCommandsSwitchDebugAndNumbers)
{
    struct Przypadek {
        const char* Komenda;
        bool DebugPrzed, NumeryPrzed;
        bool DebugPo, NumeryPo;
    };
    // Names match in either case, but the rest must be exact: one space, then 0 or 1, with nothing
    // in front. The case "debugmode 2" starts with the flag on, to show that an unknown value is
    // not taken as off. Each command must leave the other flag as it was.
    const Przypadek przypadki[] = {
        {"debugmode 1", false, false, true, false},
        {"DebugMode 1", false, true, true, true},
        {"debugmode 0", true, true, false, true},
        {"ukryjnrpoc 1", true, false, true, true},
        {"UKRYJNRPOC 0", false, true, false, false},
        {"debugmode", false, false, false, false},
        {"debugmode 2", true, false, true, false},
        {" debugmode 1", false, false, false, false},
        {"ukryjnrpoc  1", false, false, false, false},
    };
    for (const auto& p : przypadki) {
        TSRK m;
        m.Debugmode = p.DebugPrzed;
        m.UkryjNrPoc = p.NumeryPrzed;
        ConsoleSendCommand("TSRK", p.Komenda);
        // A step of 0 ms is enough, since the console is read even when no substep runs.
        m.Krok();
        EXPECT_EQ(m.Debugmode, p.DebugPo) << p.Komenda;
        EXPECT_EQ(m.UkryjNrPoc, p.NumeryPo) << p.Komenda;
        std::string reszta;
        EXPECT_FALSE(ConsolePopCommand("TSRK", reszta)) << "taken from the queue: " << p.Komenda;
    }
}

TEST_F(SRKStepTest, OneStepTakesEveryQueuedCommandInOrder)
{
    TSRK m;
    ConsoleSendCommand("TSRK", "debugmode 1");
    ConsoleSendCommand("TSRK", "ukryjnrpoc 1");
    // An unknown command is dropped and must not stop the reading: the "debugmode 0" behind it
    // still has to win over the first command.
    ConsoleSendCommand("TSRK", "cokolwiek");
    ConsoleSendCommand("TSRK", "debugmode 0");
    m.Krok();
    EXPECT_FALSE(m.Debugmode);
    EXPECT_TRUE(m.UkryjNrPoc);
    std::string reszta;
    EXPECT_FALSE(ConsolePopCommand("TSRK", reszta));
}

TEST_F(SRKStepTest, QuestionMarkLogsTheHelp)
{
    TSRK m;
    // The log is shared and may already hold entries, so the new ones are found by their position
    // after this count.
    const std::size_t przed = OUDebugLog().Items().size();
    ConsoleSendCommand("TSRK", "?");
    m.Krok();
    const auto& wpisy = OUDebugLog().Items();
    // Has to be an ASSERT: the lines below index these two entries.
    ASSERT_EQ(wpisy.size(), przed + 2);
    EXPECT_EQ(wpisy[przed].Category, "TSRK");
    EXPECT_EQ(wpisy[przed].Text, "\"TSRK debugmode <0/1>\" - ustawienie trybu debugowania");
    EXPECT_EQ(wpisy[przed + 1].Category, "TSRK");
    EXPECT_EQ(wpisy[przed + 1].Text, "\"TSRK ukryjnrpoc <0/1>\" - ukrycie/odkrycie nazw pociągów");
}

}  // namespace

}  // namespace srk_step_test
