// The station model object: construction, clearing, timer, clock and the
// frame of the simulation step, driven by a hand-stepped tick source.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/console.h"
#include "core/log.h"
#include "core/utils.h"

namespace {

void OproznijKonsole()
{
    std::string a;
    while (ConsolePopCommand("TSRK", a)) {
    }
}

class SRKTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSRKTickSource([this] { return tick; });
        SetWallClock([this] { return zegar; });
        OproznijKonsole();
    }
    void TearDown() override
    {
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
        OproznijKonsole();
    }

    uint64_t tick = 100000;
    double zegar = EncodeDate(2024, 10, 1) + 0.75;  // a Tuesday, 18:00
};

// A manual timer that reports its destruction.
class TimerTestowy : public TSRKTimerReczny {
public:
    explicit TimerTestowy(bool* Zniszczony) : zniszczony_(Zniszczony) {}
    ~TimerTestowy() override { *zniszczony_ = true; }

private:
    bool* zniszczony_;
};

// Fills every element array with Ile elements, and the other arrays with one entry each.
void Wypelnij(TSRK& m, int Ile)
{
    for (int i = 0; i < Ile; ++i) {
        m.FOdc.push_back(std::make_unique<TSRKOdc>());
        m.FZwr.push_back(std::make_unique<TSRKZwr>());
        m.FSekc.push_back(std::make_unique<TSRKSekc>());
        m.FWk.push_back(std::make_unique<TSRKWk>());
        m.FWsk.push_back(std::make_unique<TSRKWsk>());
        m.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
        m.FSygnKs.push_back(std::make_unique<TSRKSygnKs>());
        m.FBramka.push_back(std::make_unique<TSRKBramka>());
        m.FCT.push_back(std::make_unique<TSRKCT>());
        m.FTorPoj.push_back(std::make_unique<TSRKTorPoj>());
        m.FRg.push_back(std::make_unique<TSRKRg>());
        m.FSygnDr.push_back(std::make_unique<TSRKSygnDr>());
        m.FSymb.push_back(std::make_unique<TSRKSymb>());
        m.FBezier.push_back(std::make_unique<TSRKBezier>());
        m.FPLinia.push_back(std::make_unique<TSRKPLinia>());
        m.FKolo.push_back(std::make_unique<TSRKKolo>());
        m.FTekst.push_back(std::make_unique<TSRKTekst>());
        m.FStyk.push_back(std::make_unique<TSRKStyk>());
        m.FHamTor.push_back(std::make_unique<TSRKHamTor>());
        m.FRadar.push_back(std::make_unique<TSRKRadar>());
        m.FObwTorK.push_back(std::make_unique<TSRKObwTorK>());
        m.FObrotn.push_back(std::make_unique<TSRKObrotn>());
        m.FPrzes.push_back(std::make_unique<TSRKPrzes>());
        m.FEON.push_back(std::make_unique<TSRKEON>());
        m.FIt.push_back(std::make_unique<TSRKIt>());
        m.FOSK.push_back(std::make_unique<TSRKOSK>());
        m.FNN.push_back(std::make_unique<TSRKNN>());
    }
}

// Lengths of the 27 element arrays.
std::vector<std::size_t> DlugosciTablic(const TSRK& m)
{
    return {m.FOdc.size(),    m.FZwr.size(),   m.FSekc.size(),  m.FWk.size(),     m.FWsk.size(),    m.FSygnSw.size(),
            m.FSygnKs.size(), m.FBramka.size(), m.FCT.size(),   m.FTorPoj.size(), m.FRg.size(),     m.FSygnDr.size(),
            m.FSymb.size(),   m.FBezier.size(), m.FPLinia.size(), m.FKolo.size(), m.FTekst.size(),  m.FStyk.size(),
            m.FHamTor.size(), m.FRadar.size(),  m.FObwTorK.size(), m.FObrotn.size(), m.FPrzes.size(), m.FEON.size(),
            m.FIt.size(),     m.FOSK.size(),    m.FNN.size()};
}

// ---- Construction ----

TEST_F(SRKTest, CreateSetsTheDocumentedInitialState)
{
    tick = 4242;
    TSRK m;

    EXPECT_EQ(m.Tempo, 0.0f);
    EXPECT_FALSE(m.Debugmode);
    EXPECT_FALSE(m.BezOpozn);
    EXPECT_FALSE(m.UkryjNrPoc);
    EXPECT_EQ(m.Katalog, "app");
    EXPECT_FALSE(m.ItLOdZerKasujeUstIt);

    EXPECT_TRUE(m.FPrzelicz);
    EXPECT_EQ(m.Czas(), 0.0);
    EXPECT_FALSE(m.FKrokWToku);
    EXPECT_EQ(m.FOdstepZglWykol, 0);
    EXPECT_EQ(m.FPocDoPolaczenia, -1);
    EXPECT_EQ(m.FOstatniTick, 4242u);
    EXPECT_EQ(m.FMaxZ, 0);

    ASSERT_EQ(m.FNazwiska.size(), 1u);
    EXPECT_FALSE(m.FNazwiska[0].empty());

    ASSERT_NE(m.FTimer, nullptr);
    EXPECT_EQ(m.FTimer->Interval(), 10);
    EXPECT_FALSE(m.FTimer->Enabled());
    EXPECT_NE(m.FSymbole, nullptr);
    EXPECT_EQ(m.FTimeouty, nullptr);

    EXPECT_FALSE(m.FZnacznikJest);
    EXPECT_EQ(m.FZnacznikOdc, 0);
    EXPECT_EQ(m.FZnacznikPol, 0.0f);
    EXPECT_FALSE(m.FZnacznikKier);

    for (std::size_t d : DlugosciTablic(m)) EXPECT_EQ(d, 0u);
    EXPECT_TRUE(m.FObszary.empty());
    EXPECT_TRUE(m.FAtrybuty.empty());
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_TRUE(m.FPlozy.empty());
    EXPECT_TRUE(m.FPunktyZbl.empty());
    EXPECT_TRUE(m.FStojWOdl.empty());
    EXPECT_TRUE(m.FLstZmianaIt.empty());
    EXPECT_TRUE(m.FLstZmianaNrSk.empty());
    EXPECT_FALSE(static_cast<bool>(m.OnTimer));
    EXPECT_FALSE(static_cast<bool>(m.OnPocPolaczono));
    EXPECT_FALSE(static_cast<bool>(m.OnPocRozlaczono));
}

TEST_F(SRKTest, StartDateIsTheNextTuesdayOrToday)
{
    struct Przypadek {
        double Dzis;
        double Oczekiwana;
    };
    const Przypadek przypadki[] = {
        {EncodeDate(2024, 10, 1) + 0.0, EncodeDate(2024, 10, 1)},      // Tuesday midnight
        {EncodeDate(2024, 10, 1) + 0.999, EncodeDate(2024, 10, 1)},    // Tuesday evening
        {EncodeDate(2024, 10, 2) + 0.5, EncodeDate(2024, 10, 8)},      // Wednesday
        {EncodeDate(2024, 9, 30) + 0.25, EncodeDate(2024, 10, 1)},     // Monday
        {EncodeDate(2024, 10, 6) + 0.9, EncodeDate(2024, 10, 8)},      // Sunday
        {EncodeDate(2024, 10, 5), EncodeDate(2024, 10, 8)},            // Saturday
        {EncodeDate(2024, 12, 30) + 0.1, EncodeDate(2024, 12, 31)},    // Monday before New Year's Eve
        {EncodeDate(1899, 12, 27) + 0.5, EncodeDate(1900, 1, 2)},      // before day 0, a Wednesday
    };
    for (const auto& p : przypadki) {
        zegar = p.Dzis;
        TSRK m;
        EXPECT_EQ(m.DataP, p.Oczekiwana) << "today " << p.Dzis;
    }
}

TEST_F(SRKTest, DestructionFreesTheTimerItOwns)
{
    bool zniszczony = false;
    {
        TSRK m(std::make_unique<TimerTestowy>(&zniszczony));
        Wypelnij(m, 2);
        EXPECT_FALSE(zniszczony);
    }
    EXPECT_TRUE(zniszczony);
}

// ---- Clearing ----

TEST_F(SRKTest, CzyscEmptiesEveryElementArrayAndNothingElse)
{
    TSRK m;
    Wypelnij(m, 3);
    m.FObszary.push_back({"obsz1", 1.0f, 2.0f, 3.0f, 4.0f});
    AttrSet(m.FAtrybuty, "obsz1", "1,2,3,4", false);
    m.FSklady.push_back(TSRKSklad{"12345", 2, {}, {}});
    m.FPlozy.push_back(TSRKPolOdc{3, 0.5f, false, 1});
    m.FPunktyZbl.push_back(TSRKPunktZbl{});
    m.FStojWOdl.push_back(TSRKStojWOdl{"12345", "A", 10.0f, false});
    m.FTimeouty = std::make_unique<TOUTimeoutItemList>();
    m.FTimeouty->StartStr("x", 100);

    m.Czysc();

    for (std::size_t d : DlugosciTablic(m)) EXPECT_EQ(d, 0u);
    EXPECT_EQ(m.FObszary.size(), 1u);
    EXPECT_EQ(m.FAtrybuty.size(), 1u);
    ASSERT_EQ(m.FSklady.size(), 1u);
    EXPECT_EQ(m.FSklady[0].nazwa, "12345");
    EXPECT_EQ(m.FPlozy.size(), 1u);
    EXPECT_EQ(m.FPunktyZbl.size(), 1u);
    EXPECT_EQ(m.FStojWOdl.size(), 1u);
    ASSERT_NE(m.FTimeouty, nullptr);
    EXPECT_TRUE(m.FTimeouty->ActiveStr("x"));
    EXPECT_NE(m.FSymbole, nullptr);

    // Twice in a row, and on an empty model, it does nothing more.
    m.Czysc();
    for (std::size_t d : DlugosciTablic(m)) EXPECT_EQ(d, 0u);
    TSRK pusty;
    pusty.Czysc();
    pusty.Czysc();
    for (std::size_t d : DlugosciTablic(pusty)) EXPECT_EQ(d, 0u);
}

// ---- Timer and clock ----

TEST_F(SRKTest, UruchomAndZatrzymajSwitchOnlyTheTimer)
{
    auto timer = std::make_unique<TSRKTimerReczny>();
    TSRKTimerReczny* t = timer.get();
    TSRK m(std::move(timer));
    m.Tempo = 1.0f;
    int kroki = 0;
    m.OnTimer = [&](TSRK*, int32_t, int32_t, double) { ++kroki; };

    t->Fire();
    EXPECT_EQ(kroki, 0) << "a disabled timer runs no step";

    m.Uruchom();
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 10);
    tick += 10;
    t->Fire();
    EXPECT_EQ(kroki, 1);
    EXPECT_DOUBLE_EQ(m.Czas(), 10.0 / 86400000.0);

    m.Zatrzymaj();
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(t->Interval(), 10);
    t->Fire();
    EXPECT_EQ(kroki, 1);

    m.Uruchom();
    t->Fire();
    EXPECT_EQ(kroki, 2);
}

TEST_F(SRKTest, UstawCzasIsReturnedBitForBit)
{
    const double wartosci[] = {0.0, -0.0, 45567.123456789012, -2.75, 1e-300,
                               std::numeric_limits<double>::max(), 45000.0 + 1.0 / 3.0};
    TSRK m;
    for (double w : wartosci) {
        m.UstawCzas(w);
        const double r = m.Czas();
        EXPECT_EQ(std::memcmp(&r, &w, sizeof r), 0) << w;
    }
}

// ---- The step ----

struct PrzypadekKroku {
    uint64_t Dtr;     // real ms since the previous step
    float Tempo;
    int32_t Dt;       // simulated ms of the step
    int32_t Podkroki; // substeps run
    int32_t Ds;       // ms of each substep
};

class SRKKrokTest : public SRKTest, public ::testing::WithParamInterface<PrzypadekKroku> {};

TEST_P(SRKKrokTest, AdvancesTheClockAndCutsSubsteps)
{
    const auto& p = GetParam();
    TSRK m;
    m.UstawCzas(45000.5);
    m.Tempo = p.Tempo;
    std::vector<int32_t> podkroki;
    std::vector<int32_t> kroki;
    int32_t dt = -1;
    int32_t dtr = -1;
    double czas = -1.0;
    m.FPodkrokRozsz = [&](int32_t ds) { podkroki.push_back(ds); };
    m.FKrokRozsz = [&](int32_t d) { kroki.push_back(d); };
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
    EXPECT_EQ(czas, 45000.5 + p.Dt / 86400000.0);
    EXPECT_EQ(m.Czas(), czas);
    EXPECT_EQ(kroki, std::vector<int32_t>{p.Dt});
    EXPECT_EQ(podkroki, std::vector<int32_t>(static_cast<std::size_t>(p.Podkroki), p.Ds));
    EXPECT_EQ(m.FOstatniTick, tick);
    EXPECT_FALSE(m.FKrokWToku);
}

INSTANTIATE_TEST_SUITE_P(Kroki, SRKKrokTest,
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

TEST_F(SRKTest, TempoIsStoredBackWithinItsLimits)
{
    const float tempa[][2] = {{150.0f, 100.0f}, {-1.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}, {2.5f, 2.5f}};
    TSRK m;
    for (const auto& t : tempa) {
        m.Tempo = t[0];
        m.Krok();
        EXPECT_EQ(m.Tempo, t[1]) << t[0];
    }
}

TEST_F(SRKTest, ATickCountThatWentBackGivesAStepOfZero)
{
    TSRK m;
    m.Tempo = 1.0f;
    int32_t dtr = -1;
    int32_t dt = -1;
    m.OnTimer = [&](TSRK*, int32_t a, int32_t b, double) {
        dt = a;
        dtr = b;
    };
    tick -= 50;
    m.Krok();
    EXPECT_EQ(dtr, 0);
    EXPECT_EQ(dt, 0);
    EXPECT_EQ(m.FOstatniTick, tick);
    EXPECT_EQ(m.Czas(), 0.0);

    // Real time is measured again from the new tick.
    tick += 40;
    m.Krok();
    EXPECT_EQ(dtr, 40);
    EXPECT_EQ(dt, 40);
}

TEST_F(SRKTest, AHugeGapIsHeldToTheLongestStep)
{
    TSRK m;
    m.Tempo = 100.0f;
    int32_t dtr = -1;
    int32_t dt = -1;
    m.OnTimer = [&](TSRK*, int32_t a, int32_t b, double) {
        dt = a;
        dtr = b;
    };
    tick += 10'000'000'000ull;  // more real ms than 32 bits hold
    m.Krok();
    EXPECT_EQ(dtr, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(dt, 5000);
}

TEST_F(SRKTest, AStepInProgressRefusesAnotherUntilTheFlagIsCleared)
{
    TSRK m;
    m.Tempo = 1.0f;
    int kroki = 0;
    int zagniezdzone = 0;
    m.OnTimer = [&](TSRK* s, int32_t, int32_t, double) {
        ++kroki;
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

TEST_F(SRKTest, AStepThatThrowsStaysBusyUntilCleared)
{
    TSRK m;
    m.Tempo = 1.0f;
    bool rzuc = true;
    int kroki = 0;
    m.FPodkrokRozsz = [&](int32_t) {
        if (rzuc) throw std::runtime_error("podkrok");
    };
    m.OnTimer = [&](TSRK*, int32_t, int32_t, double) { ++kroki; };
    tick += 10;
    EXPECT_THROW(m.Krok(), std::runtime_error);
    EXPECT_TRUE(m.FKrokWToku);

    rzuc = false;
    tick += 10;
    m.Krok();
    EXPECT_EQ(kroki, 0);

    m.KasujZajetoscKroku();
    m.WykonajKrok();
    EXPECT_EQ(kroki, 1);
}

TEST_F(SRKTest, SubstepTicksCountdownsThenRecalculatesOnceThenMovesOn)
{
    TSRK m;
    m.Tempo = 1.0f;
    for (int i = 0; i < 3; ++i) m.FIt.push_back(std::make_unique<TSRKIt>());
    m.FTimeouty = std::make_unique<TOUTimeoutItemList>();
    m.FTimeouty->StartStr("a", 250);
    m.FTimeouty->StartStr("b", 500);

    std::vector<std::string> kolejnosc;
    m.FTimeouty->OnTimeout = [&](TOUTimeoutItemList*, int32_t, const std::string& s) {
        kolejnosc.push_back("timeout " + s);
    };
    m.FAktualizujItRozsz = [&](int32_t n, bool zPoc) {
        EXPECT_FALSE(m.FPrzelicz) << "the flag is cleared before the recalculation";
        kolejnosc.push_back("it " + std::to_string(n) + (zPoc ? " poc" : ""));
    };
    m.FPodkrokRozsz = [&](int32_t ds) { kolejnosc.push_back("podkrok " + std::to_string(ds)); };

    // A step of 0 ms runs no substep: the recalculation waits.
    m.Krok();
    EXPECT_TRUE(m.FPrzelicz);
    EXPECT_TRUE(kolejnosc.empty());

    tick += 600;  // two substeps of 300
    m.Krok();
    EXPECT_FALSE(m.FPrzelicz);
    const std::vector<std::string> oczekiwana = {"timeout a", "it 0 poc", "it 1 poc", "it 2 poc",
                                                 "podkrok 300", "timeout b", "podkrok 300"};
    EXPECT_EQ(kolejnosc, oczekiwana);

    // Setting the flag again makes the next substep recalculate again.
    kolejnosc.clear();
    m.FPrzelicz = true;
    tick += 10;
    m.Krok();
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"it 0 poc", "it 1 poc", "it 2 poc", "podkrok 10"}));
}

TEST_F(SRKTest, SubstepRecalculatesSignalsAndRunsThemBetweenTheHooks)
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

    std::vector<std::string> kolejnosc;
    m.FAktualizujItRozsz = [&](int32_t n, bool) { kolejnosc.push_back("it " + std::to_string(n)); };
    m.FPodkrokRozsz = [&](int32_t) { kolejnosc.push_back("podkrok"); };
    m.FPodkrokKoniecRozsz = [&](int32_t) { kolejnosc.push_back("koniec"); };
    m.OnKnSygnSw = [&](TSRK*, int32_t n, const TSRKStanSygSw&) { kolejnosc.push_back("sw " + std::to_string(n)); };
    m.OnKnSygnKsS = [&](TSRK*, int32_t n, const TSRKStanSygKsS&) { kolejnosc.push_back("ks " + std::to_string(n)); };

    // Before the first substep the light signals report nothing.
    m.FAktualizujSygnSw(0, true);
    EXPECT_TRUE(kolejnosc.empty());

    tick += 10;
    m.Krok();
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"it 0", "sw 0", "sw 1", "ks 0", "podkrok", "koniec"}));

    // A delayed command turns into lamps in the signals' part of a substep.
    kolejnosc.clear();
    m.NastawSygnSw(1, true, true, false, false, false, true, false, false, false, false, false, false, 150, -1);
    tick += 100;
    m.Krok();
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"podkrok", "koniec"}));
    EXPECT_EQ(m.FSygnSw[1]->Lampy[0], 0);
    tick += 100;
    m.Krok();
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"podkrok", "koniec", "podkrok", "sw 1", "koniec"}));
    EXPECT_EQ(m.FSygnSw[1]->Lampy[0], 3) << "green";
}

TEST_F(SRKTest, StepWithoutCountdownListOrHooksStillRuns)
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
    EXPECT_FALSE(m.FPrzelicz);
}

// ---- Console commands ----

TEST_F(SRKTest, ConsoleCommandsSwitchDebugAndNumbers)
{
    struct Przypadek {
        const char* Komenda;
        bool DebugPrzed, NumeryPrzed;
        bool DebugPo, NumeryPo;
    };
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
        m.Krok();
        EXPECT_EQ(m.Debugmode, p.DebugPo) << p.Komenda;
        EXPECT_EQ(m.UkryjNrPoc, p.NumeryPo) << p.Komenda;
        std::string reszta;
        EXPECT_FALSE(ConsolePopCommand("TSRK", reszta)) << "taken from the queue: " << p.Komenda;
    }
}

TEST_F(SRKTest, OneStepTakesEveryQueuedCommandInOrder)
{
    TSRK m;
    ConsoleSendCommand("TSRK", "debugmode 1");
    ConsoleSendCommand("TSRK", "ukryjnrpoc 1");
    ConsoleSendCommand("TSRK", "cokolwiek");
    ConsoleSendCommand("TSRK", "debugmode 0");
    m.Krok();
    EXPECT_FALSE(m.Debugmode);
    EXPECT_TRUE(m.UkryjNrPoc);
    std::string reszta;
    EXPECT_FALSE(ConsolePopCommand("TSRK", reszta));
}

TEST_F(SRKTest, QuestionMarkLogsTheHelp)
{
    TSRK m;
    const std::size_t przed = OUDebugLog().Items().size();
    ConsoleSendCommand("TSRK", "?");
    m.Krok();
    const auto& wpisy = OUDebugLog().Items();
    ASSERT_EQ(wpisy.size(), przed + 2);
    EXPECT_EQ(wpisy[przed].Category, "TSRK");
    EXPECT_EQ(wpisy[przed].Text, "\"TSRK debugmode <0/1>\" - ustawienie trybu debugowania");
    EXPECT_EQ(wpisy[przed + 1].Category, "TSRK");
    EXPECT_EQ(wpisy[przed + 1].Text, "\"TSRK ukryjnrpoc <0/1>\" - ukrycie/odkrycie nazw pociągów");
}

}  // namespace
