// The routines the neighbouring station's step and telephone share: the
// query wrappers, the block readiness, the end-of-call marks, the reports
// on the second line and the start of an entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_routines_test {

class PostRProceduryTest : public postr_test::TStacja {
protected:
    // Slot 0: 1 section towards the player, Pr block; slot 2: automatic
    // block of 2 sections from the player; slot 1 unused.
    void SetUp() override { P.SetTory("1,0,1,1,1;2,2,-2,2,4"); }
};

TEST_F(PostRProceduryTest, QueriesWithoutHandlersHaveDefaults)
{
    TPostR Q;
    Q.SetTory("1,0,1,1,1");
    EXPECT_FALSE(Q.SprMW(0));
    EXPECT_FALSE(Q.SprMO(0));
    EXPECT_FALSE(Q.SprOP(0));
    EXPECT_TRUE(Q.SprMK(0));
    EXPECT_FALSE(Q.SprSZ(0, 1000));
    W.MW = W.OP = true;
    W.MK = false;
    EXPECT_TRUE(P.SprMW(0));
    EXPECT_TRUE(P.SprOP(0));
    EXPECT_FALSE(P.SprMK(0));
}

TEST_F(PostRProceduryTest, SZMustHoldTenSeconds)
{
    W.SZ = true;
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(P.SprSZ(0, 1000)) << i;
    W.SZ = false;
    EXPECT_FALSE(P.SprSZ(0, 1000));  // one break starts over
    EXPECT_EQ(Tor(0).TSprSZ, 0);
    W.SZ = true;
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(P.SprSZ(0, 1000)) << i;
    EXPECT_TRUE(P.SprSZ(0, 1000));
    EXPECT_TRUE(P.SprSZ(0, 1000));
    EXPECT_EQ(Tor(0).TSprSZ, 10000);
    EXPECT_FALSE(P.SprSZ(1, 1000));  // a slot without a track
    EXPECT_FALSE(P.SprSZ(5, 1000));
}

TEST_F(PostRProceduryTest, PrBlockIsReadyOnlyWhenFree)
{
    EXPECT_TRUE(P.BlokPrGotowy(0));
    EXPECT_FALSE(P.BlokPrGotowy(1));
    EXPECT_FALSE(P.BlokPrGotowy(2));  // not a Pr block
    EXPECT_FALSE(P.BlokPrGotowy(-1));
    P.Zaplanuj(17, 1, "0", "wpr", "");  // announced by telephone: not ready
    Sekundy(1);
    EXPECT_FALSE(P.BlokPrGotowy(0));
}

TEST_F(PostRProceduryTest, EndOfCallMarks)
{
    P.UstawKoniec(false);
    EXPECT_EQ(P.Stan().TKoniec, 4000);
    P.KasujKoniec();  // only -1 changes
    EXPECT_EQ(P.Stan().TKoniec, 4000);
    P.UstawKoniec(true);
    EXPECT_EQ(P.Stan().TKoniec, -2);
    P.UstawKoniec(true);
    EXPECT_EQ(P.Stan().TKoniec, -2);
}

TEST_F(PostRProceduryTest, SecondLineReportsFollowEachOther)
{
    P.Zaplanuj(38, 3000, "101", "", "");
    P.ZaplanujOdjazdSn("101", "1", "", false);
    ASSERT_EQ(Akcje(25).size(), 1u);
    EXPECT_EQ(Akcje(25)[0].T, 4000);  // one to two seconds after the stopped report
    EXPECT_EQ(Akcje(25)[0].Klucz2, "1");
    P.ZaplanujOdjazdSn("102", "1", "09:00", true);
    ASSERT_EQ(Akcje(26).size(), 1u);
    EXPECT_EQ(Akcje(26)[0].T, 2000);
    EXPECT_EQ(Akcje(26)[0].Klucz3, "09:00");

    P.ZaplanujZatrzymanySn("102");  // after the pending departure report
    P.ZaplanujZatrzymanySn("103");
    const auto z38 = Akcje(38);
    ASSERT_EQ(z38.size(), 3u);
    EXPECT_EQ(z38[1].Klucz1, "102");
    EXPECT_EQ(z38[1].T, 3000);
    EXPECT_EQ(z38[2].T, 4000);
}

TEST_F(PostRProceduryTest, EntryStartsOnAFreeTrack)
{
    P.PrzygotujWjazd(" 20 1", 0, false);
    EXPECT_EQ(Tor(0).Tryb, 8);
    EXPECT_EQ(Tor(0).TTryb, 5000);
    // Nobody announced the train: the operator will ask what has left.
    ASSERT_EQ(Akcje(10).size(), 1u);
    EXPECT_EQ(Akcje(10)[0].Klucz1, "0");
    EXPECT_EQ(Akcje(10)[0].T, 2000);
    EXPECT_TRUE(Akcje(11).empty());

    P.PrzygotujWjazd("201", 1, false);   // no track in the slot
    P.PrzygotujWjazd("201", 9, false);
    P.PrzygotujWjazd("201", -1, false);
    EXPECT_EQ(P.Stan().Zdarzenia.size(), 1u);
}

TEST_F(PostRProceduryTest, EntryIsDeferredWhileAnotherRuns)
{
    P.PrzygotujWjazd("101", 2, false);
    ASSERT_EQ(Tor(2).Tryb, 8);
    // An automatic block with another number: deferred by 10 to 20 s, and a
    // second deferral while one is counting by (20 + 5 x 1) s.
    P.PrzygotujWjazd("205", 2, true);
    P.PrzygotujWjazd("305", 2, false);
    auto z11 = Akcje(11);
    ASSERT_EQ(z11.size(), 2u);
    EXPECT_EQ(z11[0].Klucz1, "s2");
    EXPECT_EQ(z11[0].Klucz2, "205");
    EXPECT_EQ(z11[0].T, 10000);
    EXPECT_EQ(z11[1].Klucz1, "n2");
    EXPECT_EQ(z11[1].T, 25000);
    // The same keys re-time the pending deferral.
    P.PrzygotujWjazd("205", 2, true);
    z11 = Akcje(11);
    ASSERT_EQ(z11.size(), 2u);
    EXPECT_EQ(z11[0].T, 30000);
    // A number within one of the expected train's (none here, read as 0)
    // joins the running entry.
    P.PrzygotujWjazd("1", 2, false);
    EXPECT_EQ(Akcje(11).size(), 2u);
    EXPECT_EQ(Tor(2).Tryb, 8);
}

TEST_F(PostRProceduryTest, DeferredEntryRunsWhenDue)
{
    P.PrzygotujWjazd("101", 2, false);
    P.PrzygotujWjazd("205", 2, true);
    P.Zaplanuj(30, 1, "2", "", "");  // the entry is called off
    Sekundy(1);
    EXPECT_EQ(Tor(2).Tryb, 0);
    EXPECT_EQ(Tor(2).TTryb, 6000);  // 7 s, less this step
    Sekundy(9);
    // The deferral ran on the resting track and started the entry.
    EXPECT_TRUE(Akcje(11).empty());
    EXPECT_EQ(Tor(2).Tryb, 8);
}

TEST_F(PostRProceduryTest, NumberForPermissionAndItsLapse)
{
    P.UstawNumerPoz2(0, "101");
    P.Zaplanuj(40, 600000, "101", "", "");
    P.UstawNumerPoz2(0, "102");  // the old request's lapse goes with it
    EXPECT_TRUE(Akcje(40).empty());
    EXPECT_EQ(Tor(0).NumerPoz2, "102");
    P.Zaplanuj(40, 1, "102", "", "");
    Sekundy(1);
    EXPECT_EQ(Tor(0).NumerPoz2, "");
    P.UstawNumerPoz2(7, "x");  // no such slot: nothing
}

}  // namespace postr_routines_test
