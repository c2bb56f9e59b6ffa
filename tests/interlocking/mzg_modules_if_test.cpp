// Element interface of modules: special functions, chains of crossing and
// dependency modules, crossing inputs and dependency words.

#include <gtest/gtest.h>

#include <climits>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_modules_if_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// The fixture covers the chain shapes the tests need: a straight chain of three, a crossing on its
// own, a closed ring, a pair of dependency elements and a track that cannot form a chain. In the
// join lists the third pair of numbers is end 3 and the fourth pair end 4, so {-1, -1, -1, -1, 1,
// 4} joins end 3 of P1 to end 4 of module 1. Crossings come first, so their element numbers equal
// their module numbers, while U1 and U2 are elements 0 and 1 but modules 6 and 7.
class MZGModulesIf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Crossings P1-P2-P3 joined end 3 to end 4; P9 alone; R1 and R2 a
        // ring; dependency elements U1-U2.
        Wczytaj(mzg, {
                         M("mprzej P1", {-1, -1, -1, -1, 1, 4}),          // 0
                         M("mprzej P2", {-1, -1, -1, -1, 2, 4, 0, 3}),    // 1
                         M("mprzej P3", {-1, -1, -1, -1, -1, -1, 1, 3}),  // 2
                         M("mprzej P9"),                                  // 3
                         M("mprzej R1", {-1, -1, -1, -1, 5, 4, 5, 3}),    // 4
                         M("mprzej R2", {-1, -1, -1, -1, 4, 4, 4, 3}),    // 5
                         M("muzal U1", {-1, -1, -1, -1, 7, 4}),           // 6
                         M("muzal U2", {-1, -1, -1, -1, -1, -1, 6, 3}),   // 7
                         M("mtor T"),                                     // 8
                     });
    }
    TMZG mzg;
};

TEST_F(MZGModulesIf, SpecialFunction)
{
    // Signs are dropped and seconds become milliseconds: -5 gives 5, 10 gives 10000 and -2 gives
    // 2000.
    mzg.UstawModulSpec(8, -5, 10, -2);
    const TMZGModulZal& m = mzg.Moduly[8];
    EXPECT_EQ(m.SpecWart, 5);
    EXPECT_EQ(m.SpecCzas, 10000);
    EXPECT_EQ(m.SpecOpozn, 2000);
    EXPECT_EQ(m.SpecStan, 0);  // the step runs it
    // 3000000 s would be 3000000000 ms, above the limit of 2147483647, so the result stops at that
    // limit. INT_MIN is the harder case, as its magnitude does not fit in 32 bits even before
    // multiplying.
    mzg.UstawModulSpec(8, 7, INT_MIN, 3000000);  // seconds made milliseconds never wrap
    EXPECT_EQ(m.SpecWart, 7);
    EXPECT_EQ(m.SpecCzas, INT32_MAX);
    EXPECT_EQ(m.SpecOpozn, INT32_MAX);
    // A value of 0 cancels the function, and the times 10 and 2 passed with it are discarded too.
    mzg.UstawModulSpec(8, 0, 10, 2);
    EXPECT_EQ(m.SpecWart + m.SpecCzas + m.SpecOpozn, 0);
    mzg.UstawModulSpec(99, 1, 1, 1);
    mzg.Moduly[8].SpecStan = -4;
    EXPECT_EQ(mzg.FStanModulSpec(8), -4);
    EXPECT_EQ(mzg.FStanModulSpec(-1), 0);
}

TEST_F(MZGModulesIf, Chains)
{
    // The head is found by following end 3 until nothing is joined there: 0 leads to 1, 1 to 2,
    // and 2 is the head. Any member of the chain gives the same answer.
    EXPECT_EQ(mzg.FPoczLancucha(0), 2);
    EXPECT_EQ(mzg.FPoczLancucha(1), 2);
    EXPECT_EQ(mzg.FPoczLancucha(2), 2);
    // The list leaves out the head and runs away from it, so for head 2 it is 1, then 0. A
    // crossing on its own therefore has itself as head and an empty list.
    EXPECT_EQ(mzg.FLancuch(0), (TOUArrayOfInteger{1, 0}));
    EXPECT_EQ(mzg.FPoczLancucha(3), 3);
    EXPECT_TRUE(mzg.FLancuch(3).empty());
    // R1 and R2 lead to each other through end 3, so no module has that end free. The search has
    // to notice this and answer -1 instead of going round for ever.
    EXPECT_EQ(mzg.FPoczLancucha(4), -1);  // a ring
    EXPECT_TRUE(mzg.FLancuch(5).empty());
    EXPECT_EQ(mzg.FPoczLancucha(8), -1);  // a track is no chain
    EXPECT_EQ(mzg.FPoczLancucha(-1), -1);
    // U1's end 3 leads to U2, which has nothing at its end 3: U2 is first.
    EXPECT_EQ(mzg.FPoczLancucha(6), 7);
    EXPECT_EQ(mzg.FLancuch(6), (TOUArrayOfInteger{6}));

    EXPECT_EQ(mzg.FPrzejGlowny(0), 2);
    EXPECT_EQ(mzg.FLancuchPrzej(1), (TOUArrayOfInteger{1, 0}));
    EXPECT_LT(mzg.FPrzejGlowny(4), 0);
    EXPECT_TRUE(mzg.FLancuchPrzej(4).empty());
    // These calls use element numbers, not module numbers: head module 7 is dependency element 1,
    // and the rest of its chain, module 6, is element 0.
    EXPECT_EQ(mzg.FUzalGlowny(0), 1);
    EXPECT_EQ(mzg.FLancuchUzal(1), (TOUArrayOfInteger{0}));
}

TEST_F(MZGModulesIf, CrossingInputsGoToTheWholeChain)
{
    // Loading leaves the change marks raised, so they are lowered first; otherwise the checks
    // below would pass without the call doing anything.
    for (TMZGPrzej& p : mzg.TabPrzej) p.Zmiana = false;
    mzg.ZmianaStanow = false;
    // Crossing 0 is the far end of the chain, not its head, yet all three members must take the
    // input.
    mzg.UstawPrzej(0, true, false);
    for (const int32_t p : {0, 1, 2}) {
        EXPECT_TRUE(mzg.TabPrzej[static_cast<size_t>(p)].Stan.Zamk);
        EXPECT_FALSE(mzg.TabPrzej[static_cast<size_t>(p)].Stan.Otw);
        EXPECT_TRUE(mzg.TabPrzej[static_cast<size_t>(p)].Zmiana);
    }
    EXPECT_TRUE(mzg.TabPrzej[3].Stan.Otw);
    EXPECT_TRUE(mzg.ZmianaStanow);
    mzg.ZmianaStanow = false;
    // The same input given through another member changes nothing, so the model is not marked as
    // changed again.
    mzg.UstawPrzej(2, true, false);  // unchanged
    EXPECT_FALSE(mzg.ZmianaStanow);
    // The chain's state is its head's.
    mzg.TabPrzej[2].StanLanc.NastDo = true;
    EXPECT_TRUE(mzg.FStanPrzej(0).NastDo);
    for (const bool startBezKn : {false, true}) {
        mzg.StartBezKn = startBezKn;
        // A ring has no head to take a state from, so the default state is returned, and that
        // depends on StartBezKn at the time of the call.
        EXPECT_EQ(mzg.FStanPrzej(4), DomyslnyStanPrzej(startBezKn));
    }
    // Suppressing the engagement by locked routes.
    mzg.TabPrzej[1].Stan.UtwPoc = mzg.TabPrzej[1].Stan.Utw = true;
    mzg.TabPrzej[2].Stan.NastPoc = true;
    mzg.KasujPrzej(0);
    EXPECT_TRUE(mzg.TabPrzej[1].Wygas);
    EXPECT_FALSE(mzg.TabPrzej[1].Stan.UtwPoc || mzg.TabPrzej[1].Stan.Utw);
    EXPECT_FALSE(mzg.TabPrzej[2].Wygas);  // only being set: left alone
    EXPECT_TRUE(mzg.TabPrzej[2].Stan.NastPoc);
}

TEST_F(MZGModulesIf, DependencyWords)
{
    // The first argument goes into the lowest byte and the fourth into the highest. With 0xff in
    // the fourth the sign bit is set, so the word is the negative number -16777216.
    EXPECT_EQ(TMZG::FKodUzal(1, 2, 3, 4), 0x04030201);
    EXPECT_EQ(TMZG::FKodUzal(0, 0, 0, 0xff), static_cast<int32_t>(0xff000000u));
    // With false the words go to this element alone; with true, as below, they go to its whole
    // chain.
    mzg.UstawUzal(0, false, 1, 2, 3);
    EXPECT_EQ(mzg.TabUzal[0].Slowo1, 1);
    EXPECT_EQ(mzg.TabUzal[1].Slowo1, 0);
    mzg.ZmianaStanow = false;
    mzg.UstawUzal(0, true, 4, 5, 6);
    for (const TMZGUzal& u : mzg.TabUzal) EXPECT_EQ(u.Slowo3, 6);
    EXPECT_TRUE(mzg.ZmianaStanow);
    mzg.ZmianaStanow = false;
    // The chain already holds 4, 5, 6, so repeating them through its other member raises no change
    // mark.
    mzg.UstawUzal(1, true, 4, 5, 6);
    EXPECT_FALSE(mzg.ZmianaStanow);
    // An index of -1 is ignored in both modes, so the earlier 4 is still there and not 9.
    mzg.UstawUzal(-1, false, 9, 9, 9);
    mzg.UstawUzal(-1, true, 9, 9, 9);
    EXPECT_EQ(mzg.TabUzal[0].Slowo1, 4);
}

}  // namespace

}  // namespace mzg_modules_if_test
