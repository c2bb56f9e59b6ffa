// The station model object: construction, clearing, timer and clock,
// driven by a hand-stepped tick source.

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

namespace srk_test {

namespace {

// Popping continues until ConsolePopCommand returns false, and the popped texts are dropped. SetUp
// and TearDown both call this, so commands queued by one test do not reach the next.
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
        // The lambdas capture this and read tick and zegar at call time. A test therefore steers
        // the model just by assigning to these members, before or after the model is built.
        SetSRKTickSource([this] { return tick; });
        SetWallClock([this] { return zegar; });
        OproznijKonsole();
    }
    void TearDown() override
    {
        // The installed lambdas point into this fixture object, which gtest destroys after the
        // test. Leaving them in place would let a later call read a dead object.
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
        OproznijKonsole();
    }

    // One unit is a millisecond: adding 10 with Tempo at 1 moves the model clock by 10.0 /
    // 86400000.0 of a day.
    uint64_t tick = 100000;
    double zegar = EncodeDate(2024, 10, 1) + 0.75;  // a Tuesday, 18:00
};

// A manual timer that reports its destruction.
class TimerTestowy : public TSRKTimerReczny {
public:
    // The flag is borrowed, so it must outlive the timer, whose destructor writes through the
    // pointer.
    explicit TimerTestowy(bool* Zniszczony) : zniszczony_(Zniszczony) {}
    ~TimerTestowy() override { *zniszczony_ = true; }

private:
    bool* zniszczony_;
};

// Fills every element array with Ile elements, and the other arrays with one entry each.
void Wypelnij(TSRK& m, int Ile)
{
    // Elements are appended, so a second call adds Ile more, and an Ile of zero or less adds
    // nothing. A new element array has to be listed both here and in DlugosciTablic, or the
    // clearing test will not notice it.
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
    // Must precede the construction, because the constructor samples the tick source: FOstatniTick
    // is expected to be 4242 below.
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

    // ASSERT rather than EXPECT, because the next line indexes element 0 and must not run on an
    // empty list.
    ASSERT_EQ(m.FNazwiska.size(), 1u);
    EXPECT_FALSE(m.FNazwiska[0].empty());

    // The default constructor makes its own timer and leaves it disabled, so no step runs until
    // Uruchom enables it.
    ASSERT_NE(m.FTimer, nullptr);
    EXPECT_EQ(m.FTimer->Interval(), 10);
    EXPECT_FALSE(m.FTimer->Enabled());
    EXPECT_NE(m.FSymbole, nullptr);
    // The timeout list starts out null, which is why the clearing test below creates one itself
    // before using it.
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
    // DataP must be a whole day number: the time of day is dropped, then the date moves forward by
    // 0 to 6 days to reach a Tuesday. Wednesday 2 October at noon gives 8 October, the longest
    // move of 6 days.
    struct Przypadek {
        double Dzis;
        double Oczekiwana;
    };
    // In the last row the day number is negative. A C++ integer remainder keeps the sign of the
    // dividend, so a plain day % 7 could not serve as a weekday there.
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
        // Set before the model is built, since the start date is taken during construction.
        zegar = p.Dzis;
        TSRK m;
        EXPECT_EQ(m.DataP, p.Oczekiwana) << "today " << p.Dzis;
    }
}

TEST_F(SRKTest, DestructionFreesTheTimerItOwns)
{
    bool zniszczony = false;
    {
        // Ownership passes to the model by move, and the inner block ends the model's life before
        // the flag is checked again.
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
    // From here on, lists that are not element arrays get one entry apiece, so a Czysc that
    // reached too far would show up as a changed count below.
    m.FObszary.push_back({"obsz1", 1.0f, 2.0f, 3.0f, 4.0f});
    AttrSet(m.FAtrybuty, "obsz1", "1,2,3,4", false);
    TSRKSklad poc;
    poc.nazwa = "12345";
    poc.tryb = 2;
    m.FSklady.push_back(poc);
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
    // The started timeout still being active shows that the list kept its contents, not merely
    // that some list object exists.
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
    // The raw pointer is taken before the move and stays valid as long as m lives, because m owns
    // the timer from the next line on.
    TSRKTimerReczny* t = timer.get();
    TSRK m(std::move(timer));
    // Tempo starts at 0, so it is set to 1 here to make the expected clock advance equal to the
    // tick advance.
    m.Tempo = 1.0f;
    int kroki = 0;
    m.OnTimer = [&](TSRK*, int32_t, int32_t, double) { ++kroki; };

    t->Fire();
    EXPECT_EQ(kroki, 0) << "a disabled timer runs no step";

    m.Uruchom();
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 10);
    // The tick moves before Fire, so the step sees a difference of 10 since the model was built.
    tick += 10;
    t->Fire();
    EXPECT_EQ(kroki, 1);
    EXPECT_DOUBLE_EQ(m.Czas(), 10.0 / 86400000.0);

    m.Zatrzymaj();
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(t->Interval(), 10);
    t->Fire();
    EXPECT_EQ(kroki, 1);

    // The tick has not moved since the first step, yet restarting and firing still counts a second
    // one: a step needs an enabled timer, not elapsed time.
    m.Uruchom();
    t->Fire();
    EXPECT_EQ(kroki, 2);
}

TEST_F(SRKTest, UstawCzasIsReturnedBitForBit)
{
    // The values are picked to expose rounding or narrowing: 45000 + 1/3 would lose digits in a
    // float, and 1e-300 would become zero.
    const double wartosci[] = {0.0, -0.0, 45567.123456789012, -2.75, 1e-300,
                               std::numeric_limits<double>::max(), 45000.0 + 1.0 / 3.0};
    TSRK m;
    for (double w : wartosci) {
        m.UstawCzas(w);
        const double r = m.Czas();
        // Bytes are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&r, &w, sizeof r), 0) << w;
    }
}

// ---- The step ----

}  // namespace

}  // namespace srk_test
