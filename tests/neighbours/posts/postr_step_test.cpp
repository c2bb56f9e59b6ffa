// The neighbouring station's step: scheduled actions (timing, gates, every
// kind), the end of a call and the hold-list edits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_step_test {

using Teksty = std::vector<std::string>;

class PostRKrokTest : public postr_test::TStacja {
protected:
    // Slot 0 "1": 1 section, towards the player, semi-automatic block;
    // slot 1 "2": automatic block of 2 sections from the player, code 3.
    void SetUp() override { P.SetTory("1,0,1,1,1;2,1,-2,2,3"); }
};

TEST_F(PostRKrokTest, SchedulingRetimesInsteadOfDuplicating)
{
    P.Zaplanuj(7, 5000, "101", "a", "");
    P.Zaplanuj(7, 9000, "101", "a", "");   // same keys: re-timed later
    P.Zaplanuj(7, 2000, "101", "A", "");   // Klucz2 compared exactly
    P.Zaplanuj(4, 3000, "101", "", "");
    P.Zaplanuj(4, 6000, "202", "", "");    // kind 4 ignores Klucz1
    P.Zaplanuj(12, -5, "x", "", "");       // a delay of 0 or less is 1 ms
    ASSERT_EQ(Akcje(7).size(), 2u);
    EXPECT_EQ(Akcje(7)[0].T, 9000);
    ASSERT_EQ(Akcje(4).size(), 1u);
    EXPECT_EQ(Akcje(4)[0].Klucz1, "202");
    EXPECT_EQ(Akcje(4)[0].T, 6000);
    EXPECT_EQ(Akcje(12)[0].T, 1);
    P.Zaplanuj(9, 1000, std::string(200, 'k'), "", "");
    EXPECT_EQ(Akcje(9)[0].Klucz1.size(), 128u);
}

TEST_F(PostRKrokTest, ActionRunsInTheStepItReachesZero)
{
    P.Zaplanuj(1, 1000, "", "", "");
    P.Zaplanuj(4, 1001, "", "", "");
    Sekundy(1);
    EXPECT_EQ(W.Teksty(), Teksty{"OnTelZglos"});
    ASSERT_EQ(Akcje(4).size(), 1u);
    EXPECT_EQ(Akcje(4)[0].T, 1);
    Sekundy(1);
    EXPECT_EQ(W.Teksty(), (Teksty{"OnTelZglos", "OnTelJakiNr"}));
    EXPECT_TRUE(P.Stan().Zdarzenia.empty());
}

TEST_F(PostRKrokTest, UnboundEventDropsItsAction)
{
    P.OnTelZglos = nullptr;
    P.Zaplanuj(1, 500, "", "", "");
    Sekundy(1);
    EXPECT_TRUE(W.Wpisy.empty());
    EXPECT_TRUE(P.Stan().Zdarzenia.empty());
}

TEST_F(PostRKrokTest, OnlyTheSoonestEntryDeferralCountsDown)
{
    P.Zaplanuj(11, 3000, "n0", "101", "");
    P.Zaplanuj(11, 5000, "s0", "102", "");
    Sekundy(3);
    // The first ran in the third step; the second has not moved yet.
    ASSERT_EQ(Akcje(11).size(), 1u);
    EXPECT_EQ(Akcje(11)[0].T, 5000);
    EXPECT_EQ(Tor(0).Tryb, 8);  // the entry procedure started
    Sekundy(1);
    EXPECT_EQ(Akcje(11)[0].T, 4000);
}

TEST_F(PostRKrokTest, ConfirmationWaitsForTheAnswer)
{
    P.Zaplanuj(2, 1000, "", "", "");
    P.Zaplanuj(1, 3000, "", "", "");
    Sekundy(2);
    EXPECT_EQ(Akcje(2)[0].T, 1000);  // held while kind 1 is pending
    Sekundy(1);
    // The answer goes first; the confirmation counts down in the same walk.
    EXPECT_EQ(W.Teksty(), (Teksty{"OnTelZglos", "OnTelZrozum"}));
    // Confirming restarts the end-of-call countdown.
    EXPECT_GE(P.Stan().TKoniec, 4000);
    EXPECT_LT(P.Stan().TKoniec, 5000);
}

TEST_F(PostRKrokTest, SecondLineEndWaitsTenSecondsAfterItsReports)
{
    P.Zaplanuj(25, 3000, "101", "1", "");
    P.Zaplanuj(36, 1000, "", "", "");
    Sekundy(3);
    EXPECT_EQ(W.Teksty(), Teksty{"OnTelOdjazdSn 101 [] 0 [10:00] [1]"});
    EXPECT_EQ(Akcje(36)[0].T, 10000);
    ASSERT_TRUE(Czekaj("OnTelKoniecSn", 20));
    EXPECT_EQ(W.Z("OnTelKoniecSn")[0].Sekunda, 13);
}

TEST_F(PostRKrokTest, CallEndsWhenNothingSpokenIsDue)
{
    P.UstawKoniec(false);  // 4000 ms with draws of 0
    P.Zaplanuj(2, 10000, "", "", "");
    P.Zaplanuj(3, 40000, "0", "", "");
    P.Zaplanuj(3, 70000, "1", "", "");
    Sekundy(9);
    EXPECT_EQ(P.Stan().TKoniec, 4000);  // held open while the confirmation is due
    ASSERT_TRUE(Czekaj("OnTelKoniec", 20));
    const int64_t koniec = W.Z("OnTelKoniec")[0].Sekunda;
    EXPECT_EQ(koniec, W.Z("OnTelZrozum")[0].Sekunda + 4);
    EXPECT_EQ(P.Stan().TKoniec, -1);
    EXPECT_TRUE(P.Stan().Rozlaczyl);
    // The block act due in 27 s follows soon after the hang-up; the one due
    // in 57 s keeps its time.
    ASSERT_TRUE(Czekaj("OnBLPo", 10));
    EXPECT_EQ(W.Z("OnBLPo")[0].Sekunda, koniec + 4);  // 5 s from the hang-up step's start
    EXPECT_EQ(W.Z("OnBLPo")[0].Tekst, "OnBLPo 0");
    // "Has hung up" lasts 20 s.
    Sekundy(koniec + 19 - W.Sekunda);
    EXPECT_TRUE(P.Stan().Rozlaczyl);
    Sekundy(1);
    EXPECT_FALSE(P.Stan().Rozlaczyl);
    EXPECT_EQ(P.Stan().TRozlaczyl, 0);
    ASSERT_TRUE(Czekaj("OnBLPo 1", 60));
    EXPECT_EQ(W.Z("OnBLPo 1")[0].Sekunda, 70);
    P.KasujKoniec();
    EXPECT_EQ(P.Stan().TKoniec, -2);
}

TEST_F(PostRKrokTest, TalkingStopsTheCountdown)
{
    P.UstawKoniec(false);
    P.Zaplanuj(1, 1000, "", "", "");
    Sekundy(1);
    EXPECT_EQ(P.Stan().TKoniec, -2);
    P.KasujKoniec();  // only -1 changes
    EXPECT_EQ(P.Stan().TKoniec, -2);
}

TEST_F(PostRKrokTest, ReminderGivesTheBlockActTwentySecondsBefore)
{
    P.Zaplanuj(16, 21000, "0", "101", "");
    P.Zaplanuj(16, 21000, "0", "102", "");
    Sekundy(1);
    EXPECT_TRUE(Akcje(13).empty());
    Sekundy(1);
    ASSERT_EQ(Akcje(13).size(), 1u);  // the second merged into the first
    EXPECT_EQ(Akcje(13)[0].Klucz1, "0");
    EXPECT_EQ(Akcje(13)[0].T, 1);
}

// Every kind of action with its keys and what the owner then hears.
struct TRodzaj {
    int32_t Rodzaj;
    const char* K1;
    const char* K2;
    const char* K3;
    Teksty Oczekiwane;
    const char* Uwaga;
};

TEST_F(PostRKrokTest, EveryKindOfAction)
{
    const TRodzaj rodzaje[] = {
        {1, "", "", "", {"OnTelZglos"}, "answer"},
        {2, "", "", "", {"OnTelZrozum"}, "confirmation"},
        {3, "0", "", "", {"OnBLPo 0"}, "Po"},
        {3, "x", "", "", {}, "Po needs an integer"},
        {4, "", "", "", {"OnTelJakiNr"}, "which number"},
        {5, "", "", "", {"OnTelJakiTor"}, "which track"},
        {6, "101", "", "", {"OnTelZatrzymany 101"}, "stopped"},
        {7, "101", "55", "", {"OnTelStoj 101 [55]"}, "stop"},
        {7, "101", "", "1", {"OnTelZatrzymac 101 []"}, "hold"},
        {8, "1", "", "", {"OnBLZwbl 1"}, "Zwbl"},
        {9, "1", "", "", {"OnBLoWbl 1"}, "withdraw Wbl"},
        {9, "7", "", "", {}, "withdraw Wbl needs a slot"},
        {10, "0", "", "", {"OnTelCoWyjechalo"}, "what has left"},
        {12, "1", "0", "", {"OnTelZBlok 1"}, "asks for the block"},
        {12, "2", "1", "", {}, "no block request on a non-Pr block"},
        {13, "0", "", "", {"OnBLWbl 0"}, "Wbl"},
        {14, "0", "", "", {"OnBLAZK 0"}, "AZK"},
        {15, "0", "", "", {}, "no SZ: nothing"},
        {16, "0", "101", "", {"OnTelNMPWyj 101"}, "cannot send yet"},
        {22, "0", "wpr2", "", {"OnUstawR2K 1 1 1 [] []"}, "two-way running, double track"},
        {22, "0", "odw", "", {"OnUstawR2K 1 0 0 [] []"}, "two-way running off"},
        {23, "101", "1x", "", {"OnTelZPoz 101 [] [x] 1"}, "asks permission"},
        {25, "101", "1", "", {"OnTelOdjazdSn 101 [] 0 [10:00] [1]"}, "second line, time of the step"},
        {26, "101", "1", "09:59", {"OnTelOdjazdSn 101 [] 1 [09:59] [1]"}, "second line, to a km point"},
        {28, "101", "1", "10:30", {"OnTelOdjedzie 101 [] 0 [10:30] [1]"}, "announces"},
        {29, "101", "1", "", {"OnTelOdjedzie 101 [] 1 [10:00] [1]"}, "announces, to a km point"},
        {31, "101", "1", "", {"OnTelOdjazd 101 [] 0 [] [1]"}, "reports, no default time"},
        {32, "101", "1", "10:01", {"OnTelOdjazd 101 [] 1 [10:01] [1]"}, "reports, to a km point"},
        {33, "101", "55", "", {"OnTelNMWypBD 101 [55]"}, "cannot send because of"},
        {36, "", "", "", {"OnTelKoniecSn"}, "second line ends"},
        {37, "101", "", "", {"OnTelZatrzymany 101"}, "held"},
        {38, "101", "", "", {"OnTelZatrzymanySn 101"}, "second line stopped"},
        {39, "1", "101", "", {"OnBLKo 1 [101]"}, "Ko"},
        {24, "", "", "", {}, "marker"},
        {99, "", "", "", {}, "unknown kind"},
    };
    for (const TRodzaj& r : rodzaje) {
        SCOPED_TRACE(r.Uwaga);
        TPostR S;
        postr_test::TWlasciciel O(S);
        S.SetTory("1,0,1,1,1;2,1,-2,2,3");
        S.UstawCzas(postr_test::kStart);
        S.Zaplanuj(r.Rodzaj, 1000, r.K1, r.K2, r.K3);
        S.UstawCzas(postr_test::kStart + postr_test::kSekunda);
        EXPECT_EQ(O.Teksty(), r.Oczekiwane);
    }
}

TEST_F(PostRKrokTest, KindsThatChangeTheTrack)
{
    P.Zaplanuj(13, 1000, "0", "", "");
    P.Zaplanuj(17, 1000, "1", "odw", "");
    Sekundy(1);
    EXPECT_TRUE(Tor(0).Wbl2);
    EXPECT_EQ(Tor(0).TTryb, 19000);  // 20 s for the block act, less this step
    EXPECT_FALSE(Tor(1).TZP);
    EXPECT_EQ(Tor(1).TTryb, 7000);  // the track looks again within 8 to 12 s

    // Two-way running while Wbl is given withdraws it.
    P.Zaplanuj(18, 1000, "0", "wpr", "");
    Sekundy(1);
    EXPECT_TRUE(Tor(0).R2K);
    ASSERT_EQ(Akcje(9).size(), 1u);
    EXPECT_EQ(Akcje(9)[0].T, 9000);

    P.Zaplanuj(17, 1000, "1", "wpr", "");
    P.Zaplanuj(19, 1000, "1", "wpr", "");
    P.Zaplanuj(16, 1000, "0", "101", "");
    Sekundy(1);
    EXPECT_TRUE(Tor(1).TZP);
    EXPECT_TRUE(Tor(1).ZMK);
    // The reminder follows with a block act in 60 to 70 s.
    ASSERT_EQ(Akcje(13).size(), 1u);
    EXPECT_EQ(Akcje(13)[0].T, 60000);
}

TEST_F(PostRKrokTest, BlockEndActionsAdjustTheirNeighbours)
{
    P.Zaplanuj(13, 5000, "1", "", "");
    P.Zaplanuj(12, 100000, "2", "1", "");
    P.Zaplanuj(39, 1000, "1", "101", "");
    Sekundy(1);
    EXPECT_EQ(W.Teksty(), Teksty{"OnBLKo 1 [101]"});
    EXPECT_EQ(Tor(1).TTryb, 24000);  // 25 s, less this step
    EXPECT_EQ(Akcje(13)[0].T, 11000); // 12 s, less this step
    // The block request, set due at once, ended later in the walk without effect.
    EXPECT_TRUE(Akcje(12).empty());
    EXPECT_EQ(W.Teksty(), Teksty{"OnBLKo 1 [101]"});

    // Ko waits while the player's end of a Pr block is not ready.
    P.Zaplanuj(39, 1000, "0", "102", "");
    Sekundy(1);
    ASSERT_EQ(Akcje(39).size(), 1u);
    EXPECT_EQ(Akcje(39)[0].T, 5000);
}

TEST_F(PostRKrokTest, AskingWhatHasLeftOnceInThirtySeconds)
{
    P.Zaplanuj(10, 1000, "0", "", "");
    Sekundy(1);
    EXPECT_EQ(P.Stan().TCoWyj, 30000);
    EXPECT_TRUE(Tor(0).PytCoWyj);
    ASSERT_EQ(Akcje(24).size(), 1u);
    P.Zaplanuj(10, 1000, "1", "", "");
    Sekundy(1);
    EXPECT_EQ(W.Teksty(), Teksty{"OnTelCoWyjechalo"});
    EXPECT_FALSE(Tor(1).PytCoWyj);
}

TEST_F(PostRKrokTest, BlockRequestRepeatsWhileTheBlockWaits)
{
    P.Zaplanuj(12, 1000, "1", "0", "");
    Sekundy(1);
    ASSERT_EQ(Akcje(12).size(), 1u);
    EXPECT_EQ(Akcje(12)[0].T, 480000);
}

// One edit of the hold list of slot 0 per step.
class PostRWstrzymanieTest : public PostRKrokTest {
protected:
    std::string Edytuj(const std::string& h, const std::string& tryb)
    {
        P.Zaplanuj(20, 1, "0", h, tryb);
        Sekundy(1);
        return Tor(0).Wstrzymanie;
    }
};

TEST_F(PostRWstrzymanieTest, HoldAndReleaseItems)
{
    const struct {
        const char* Klucz;
        const char* Tryb;
        const char* Lista;
        const char* Uwaga;
    } kroki[] = {
        {"101", "1", "101", "first item"},
        {"202", "1", "101,202", "appended"},
        {"303", "1", "101,202,303", ""},
        {"404", "1", "101,202,303,404", ""},
        {"202", "1", "101,202,303,404", "held already: unchanged"},
        {"202", "0", "101,303,404", "released from the middle"},
        {"101", "0", "303,404", "released from the start"},
        {"404", "0", "303", "released from the end"},
        {"505", "0", "303", "not held: unchanged"},
        {"303", "2", "303", "another mode: unchanged"},
        {"303", "0", "", "the last item"},
        {"", "1", "1", "every train"},
        {"Ol", "1", "1", "1 already holds everything"},
        {"", "0", "", "an empty key empties the list"},
        {"ab", "1", "ab", ""},
        {"AB", "0", "", "case ignored"},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(std::string(k.Klucz) + "/" + k.Tryb + ": " + k.Uwaga);
        EXPECT_EQ(Edytuj(k.Klucz, k.Tryb), k.Lista);
    }
    EXPECT_EQ(Edytuj(std::string(40, 'x'), "1").size(), 32u);
}

TEST(PostRWstrzymany, HoldListRules)
{
    const struct {
        bool Nisko;
        const char* Klucz;
        const char* Lista;
        bool Wynik;
    } przypadki[] = {
        {false, "none", "1", true},     {false, "none", "1,^", true},  {true, "A", "^", true},
        {false, "A", "^", false},       {true, "", "2,^,3", true},     {true, "A", "^A", true},
        {false, "A", "^A", false},      {false, "a", "x,A", true},     {false, "A", "AB", false},
        {false, "", "", false},         {false, "1", "11", false},     {true, "B", "^A", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Lista) + " / " + p.Klucz);
        EXPECT_EQ(TPostR::CzyWstrzymany(p.Nisko, p.Klucz, p.Lista), p.Wynik);
    }
}

}  // namespace postr_step_test
