// The neighbouring station's departures: the departure queue, the track
// queues, the choice between asking the player and leaving on the line
// block, the exit signal, OnWyjazd and the stopped exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils.h"
#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_departures_test {

using Teksty = std::vector<std::string>;

// Slot 0 "1": towards the player, semi-automatic block of one section;
// slot 1 "2": from the player, the same block. Every block query answers true.
class PostROdjazdTest : public postr_test::TStacja {
protected:
    void SetUp() override
    {
        P.SetTory("1,0,1,1,1;2,1,1,2,1");
        P.CzasPrzej = 10;
        P.Pojemnosc = 5;
        W.MW = W.MO = W.OP = W.SZ = W.MK = true;
    }
    std::vector<std::string> Numery(const std::vector<TPRPoc>& Lista) const
    {
        std::vector<std::string> r;
        for (const TPRPoc& p : Lista) r.push_back(p.Numer);
        return r;
    }
    // The departure queue without the trains that left it in this step.
    std::vector<std::string> Czekajace() const
    {
        std::vector<std::string> r;
        for (const TPRPoc& p : P.Stan().KolejkaOdj)
            if (!p.Usun) r.push_back(p.Numer);
        return r;
    }
    // The log lines that begin with one of the prefixes, in order.
    Teksty LogZ(std::initializer_list<const char*> Poczatki) const
    {
        Teksty r;
        for (const std::string& l : W.Log)
            for (const char* p : Poczatki)
                if (l.rfind(p, 0) == 0) r.push_back(l);
        return r;
    }
};

TEST_F(PostROdjazdTest, LeavesOnTheBlockWithoutAsking)
{
    Pociag("1", "101", 2);
    ASSERT_TRUE(Czekaj("OnWyjazd", 300));
    EXPECT_EQ(W.Z("OnWyjazd")[0].Tekst, "OnWyjazd 0 40 101 [EN57,13,2] [W4] [] [] 0 0 -1");
    EXPECT_TRUE(W.Z("OnTelZPoz").empty());
    EXPECT_EQ(LogZ({"Kolejka", "Zgl", "SygWyj", "Wyj"}),
              (Teksty{"Kolejka odj: dod nowy 101", "Kolejka toru: dod 101 tor=0", "Zgl tfsn 101",
                      "SygWyj 0 numer=101", "Wyj 101"}));
    // With draws of 0: moved to the track in the first step (and aged
    // twice there), told the far side 54 s before its time (second 65),
    // cleared the exit signal 2 s later and left 80 s after that.
    EXPECT_EQ(W.Z("OnWyjazd")[0].Sekunda, 146);
    // The far side heard of it on the second line.
    ASSERT_EQ(W.Z("OnTelOdjazdSn").size(), 1u);
    EXPECT_EQ(W.Z("OnTelOdjazdSn")[0].Tekst, "OnTelOdjazdSn 101 [] 0 [10:01] [1]");
    EXPECT_EQ(W.Z("OnTelOdjazdSn")[0].Sekunda, 67);

    EXPECT_EQ(Tor(0).Tryb, 4);
    EXPECT_EQ(Tor(0).NumerWj, "101");
    EXPECT_EQ(Tor(0).NumerR2K, "101");
    EXPECT_EQ(Tor(0).GodzR2K, "10:02");
    EXPECT_EQ(Tor(0).NumerOdj, "");
    EXPECT_EQ(Tor(0).TCoZ, (2 * 10 + 5) * 60000);
    EXPECT_TRUE(Tor(0).Pociagi.empty());  // removed at the end of the pass

    // The report without a time (the line block carried the permission),
    // then the block act Po.
    ASSERT_TRUE(Czekaj("OnBLPo", 120));
    EXPECT_EQ(W.Z("OnTelOdjazd ")[0].Tekst, "OnTelOdjazd 101 [] 0 [] [1]");
    EXPECT_EQ(W.Z("OnTelOdjazd ")[0].Sekunda, 146 + 10);
    EXPECT_EQ(W.Z("OnBLPo")[0].Tekst, "OnBLPo 0");
    EXPECT_EQ(W.Z("OnBLPo")[0].Sekunda, 146 + 10 + 55);
}

TEST_F(PostROdjazdTest, AsksThePlayerWhenEveryTrainNeedsPermission)
{
    P.ZZPoz = true;
    Pociag("1", "101", 2, 3, false, false, "[z]z wagonem");
    // The request is made when the track has looked at its queue.
    int64_t wybor = -1;
    for (int i = 0; i < 30 && wybor < 0; ++i) {
        Sekundy(1);
        if (!Akcje(40).empty()) wybor = W.Sekunda;
    }
    ASSERT_GE(wybor, 0);
    EXPECT_EQ(Tor(0).NumerPoz2, "101");
    EXPECT_TRUE(Tor(0).Pociagi[0].ZadPozw);
    EXPECT_EQ(Akcje(40)[0].T, 600000);  // the request lapses after 10 to 15 minutes
    ASSERT_TRUE(Czekaj("OnTelZPoz", 10));
    EXPECT_EQ(W.Z("OnTelZPoz")[0].Tekst, "OnTelZPoz 101 [z wagonem] [] 0");
    EXPECT_EQ(W.Z("OnTelZPoz")[0].Sekunda, wybor + 5);
    // Nothing leaves without the answer.
    Sekundy(400);
    EXPECT_TRUE(W.Z("OnWyjazd").empty());
}

TEST_F(PostROdjazdTest, RequestComesFiveToSevenSecondsAfterTheChoice)
{
    R.Ustaw([](int32_t N) { return N - 1; });
    P.ZZPoz = true;
    Pociag("1", "101", 2);
    int64_t wybor = -1;
    for (int i = 0; i < 30 && wybor < 0; ++i) {
        Sekundy(1);
        if (!Akcje(40).empty()) wybor = W.Sekunda;
    }
    ASSERT_GE(wybor, 0);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 10));
    EXPECT_EQ(W.Z("OnTelZPoz")[0].Sekunda, wybor + 7);
}

TEST_F(PostROdjazdTest, PermissionRequestLapses)
{
    P.ZZPoz = true;
    Pociag("1", "101", 2);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 40));
    Sekundy(610);
    // After ten minutes the request lapsed and the station asked again.
    EXPECT_EQ(W.Z("OnTelZPoz").size(), 2u);
}

TEST_F(PostROdjazdTest, QueueUpkeepAndTimeOut)
{
    // 719 minutes late and only for a closed track: it waits in the
    // departure queue until 12 hours after its planned time.
    Pociag("1", "101", -719, 3, false, true);
    Sekundy(60);
    EXPECT_EQ(P.Stan().KolejkaOdj.size(), 1u);
    EXPECT_FALSE(W.JestLog("Kolejka odj: usun 101 TimeOut"));
    Sekundy(1);
    EXPECT_TRUE(W.JestLog("Kolejka odj: usun 101 TimeOut"));
    EXPECT_TRUE(P.Stan().KolejkaOdj[0].Usun);
    Sekundy(1);
    EXPECT_TRUE(P.Stan().KolejkaOdj.empty());
}

TEST_F(PostROdjazdTest, TransferWaitsForTheLeadTime)
{
    Pociag("1", "101", 10);
    Sekundy(299);
    EXPECT_EQ(P.Stan().KolejkaOdj.size(), 1u);
    Sekundy(1);  // five minutes before its departure
    EXPECT_TRUE(W.JestLog("Kolejka toru: dod 101 tor=0"));
    ASSERT_EQ(Tor(0).Pociagi.size(), 1u);
    EXPECT_EQ(Tor(0).TTryb, 7000);  // 8 s for the track to look, less this step
}

TEST_F(PostROdjazdTest, CapacityBelowOneCountsAsOne)
{
    P.Pojemnosc = 0;
    Pociag("1", "101", 3);
    Pociag("1,2", "102", 3);
    Sekundy(2);
    EXPECT_EQ(Numery(Tor(0).Pociagi), Teksty{"101"});
    EXPECT_TRUE(Tor(1).Pociagi.empty());
    EXPECT_EQ(Czekajace(), Teksty{"102"});
}

TEST_F(PostROdjazdTest, TrackQueueIsSortedStablyByPriority)
{
    Pociag("1", "A", 3, 3);
    Pociag("1", "B", 3, 3);
    Pociag("1", "C", 3, 1);
    Sekundy(1);
    EXPECT_EQ(Numery(Tor(0).Pociagi), (Teksty{"C", "A", "B"}));
}

TEST_F(PostROdjazdTest, ClosedTrackTakesOnlyTrainsForIt)
{
    Pociag("1", "101", 3);
    Sekundy(1);
    ASSERT_EQ(Tor(0).Pociagi.size(), 1u);
    P.Zaplanuj(19, 1, "0", "wpr", "");  // closing pulls the train back
    Sekundy(1);
    EXPECT_TRUE(Tor(0).ZMK);
    EXPECT_TRUE(W.JestLog("Kolejka toru -> kolejka odj 101 tor=0"));
    Pociag("1", "102", 3, 3, false, true);
    Sekundy(1);
    EXPECT_EQ(Numery(Tor(0).Pociagi), Teksty{"102"});
    EXPECT_EQ(Czekajace(), Teksty{"101"});
}

TEST_F(PostROdjazdTest, OpeningATrackTakesBackTheTrainsThatPreferIt)
{
    P.Zaplanuj(19, 1, "0", "wpr", "");
    Sekundy(1);
    Pociag("1,2", "101", 3);
    Sekundy(1);
    EXPECT_EQ(Numery(Tor(1).Pociagi), Teksty{"101"});  // its second choice
    P.Zaplanuj(19, 1, "0", "odw", "");
    Sekundy(1);
    EXPECT_TRUE(Tor(1).Pociagi.empty());
    Sekundy(1);
    EXPECT_EQ(Numery(Tor(0).Pociagi), Teksty{"101"});
}

TEST_F(PostROdjazdTest, HoldListPullsBackAndReleases)
{
    P.DodajPociag("1,2", false, false, "101", 3, 1, 40, "", "", "", "", "Ol", "");
    P.DodajPociag("1", false, false, "102", 3, 3, 40, "", "", "", "", "Br", "");
    Sekundy(1);
    ASSERT_EQ(Tor(0).Pociagi.size(), 2u);
    P.Zaplanuj(20, 1, "0", "Ol", "1");
    Sekundy(1);
    EXPECT_EQ(Tor(0).Wstrzymanie, "Ol");
    EXPECT_EQ(Numery(Tor(0).Pociagi), Teksty{"102"});
    Sekundy(1);
    EXPECT_EQ(Numery(Tor(1).Pociagi), Teksty{"101"});  // it went to its other track
    P.Zaplanuj(20, 1, "0", "Ol", "0");
    Sekundy(1);
    EXPECT_EQ(Tor(0).Wstrzymanie, "");
    EXPECT_TRUE(Tor(1).Pociagi.empty());  // released: back to the departure queue
    EXPECT_EQ(Czekajace(), Teksty{"101"});
}

// A "^" hold keeps back the trains of the low priorities 1 and 2 and lets
// those of 3 and 4 go: queued trains are pulled back by it, a new train
// takes its other track, and when another item of the list is released only
// the trains the "^" does not hold come back from their other track.
TEST_F(PostROdjazdTest, ACaretHoldHoldsTheTrainsOfPriorityOneAndTwo)
{
    const struct {
        int32_t Prior;
        bool Wstrzymany;
    } kPriorytety[] = {{1, true}, {2, true}, {3, false}, {4, false}};  // 2: a freight train, the highest held
    const auto Posortowane = [](std::vector<std::string> Lista) {
        std::sort(Lista.begin(), Lista.end());
        return Lista;
    };
    P.Pojemnosc = 10;
    Teksty naTorze, wstrzymane, naDrugim;
    for (const auto& k : kPriorytety) {
        const std::string p = std::to_string(k.Prior);
        Pociag("1", "A" + p, 3, k.Prior);
        (k.Wstrzymany ? wstrzymane : naTorze).push_back("A" + p);
    }
    Sekundy(1);
    ASSERT_EQ(Tor(0).Pociagi.size(), 4u);
    P.Zaplanuj(20, 1, "0", "^", "1");
    Sekundy(1);
    ASSERT_EQ(Tor(0).Wstrzymanie, "^");
    EXPECT_EQ(Posortowane(Numery(Tor(0).Pociagi)), naTorze);
    EXPECT_EQ(Posortowane(Czekajace()), wstrzymane);
    Sekundy(1);
    EXPECT_EQ(Posortowane(Czekajace()), wstrzymane);  // the hold keeps them off the track

    for (const auto& k : kPriorytety) {
        const std::string p = std::to_string(k.Prior);
        Pociag("1,2", "B" + p, 3, k.Prior);
        (k.Wstrzymany ? naDrugim : naTorze).push_back("B" + p);
    }
    Sekundy(1);
    EXPECT_EQ(Posortowane(Numery(Tor(0).Pociagi)), Posortowane(naTorze));
    EXPECT_EQ(Posortowane(Numery(Tor(1).Pociagi)), naDrugim);
    EXPECT_EQ(Posortowane(Czekajace()), wstrzymane);

    // Holding every train of the key "none" as well sends the B trains of 3
    // and 4 to the other track too; releasing the key brings them back.
    P.Zaplanuj(20, 1, "0", "none", "1");
    Sekundy(2);
    ASSERT_EQ(Tor(0).Wstrzymanie, "^,none");
    ASSERT_EQ(Tor(1).Pociagi.size(), 4u);
    P.Zaplanuj(20, 1, "0", "none", "0");
    Sekundy(1);
    ASSERT_EQ(Tor(0).Wstrzymanie, "^");
    EXPECT_EQ(Posortowane(Numery(Tor(1).Pociagi)), naDrugim);
}

TEST_F(PostROdjazdTest, SettingChangeWaitsForTheExit)
{
    Pociag("1", "101", 1);
    for (int i = 0; i < 100 && !W.JestLog("SygWyj 0 numer=101"); ++i) Sekundy(1);
    ASSERT_EQ(Tor(0).Tryb, 1);
    const int32_t ttryb = Tor(0).TTryb;
    P.Zaplanuj(20, 2000, "0", "", "1");
    Sekundy(1);
    ASSERT_EQ(Akcje(20).size(), 1u);
    EXPECT_EQ(Akcje(20)[0].T, ttryb + 15000 - 1000);
    EXPECT_EQ(Tor(0).Wstrzymanie, "");
    ASSERT_TRUE(Czekaj("OnWyjazd", 120));
    EXPECT_EQ(Tor(0).Wstrzymanie, "");  // the train left before the hold
}

TEST(PostRMoznaOdprawic, UrgentTrainsGoFirst)
{
    postr_test::TLosowanie R;
    TPostR P;
    P.SetTory("1,0,1,1,1;2,1,1,1,1");
    P.CzasPrzej = 10;  // 10 minutes per section
    P.Pojemnosc = 5;
    P.WyprzZPoz = 5;
    P.UstawCzas(postr_test::kStart);
    // An urgent train 20 minutes ahead waits in the departure queue for slot 0.
    P.DodajPociag("1", false, false, "E", 20, 3, 40, "", "", "", "", "none", "");
    EXPECT_TRUE(P.MoznaOdprawic(0, 1, -5 * 60000));    // 20 - 5 > 10
    EXPECT_FALSE(P.MoznaOdprawic(0, 1, -12 * 60000));  // 20 - 12 is not
    EXPECT_TRUE(P.MoznaOdprawic(1, 1, -12 * 60000));   // another track
    EXPECT_TRUE(P.MoznaOdprawic(0, 3, -12 * 60000));   // not more urgent
    EXPECT_TRUE(P.MoznaOdprawic(0, 4, -12 * 60000));
    EXPECT_FALSE(P.MoznaOdprawic(7, 1, 0));            // no such slot

    // A more urgent train on the track's own queue counts the same way;
    // another one waits for slot 1.
    P.DodajPociag("1", false, false, "F", 3, 4, 40, "", "", "", "", "none", "");
    P.DodajPociag("2", false, false, "E2", 20, 4, 40, "", "", "", "", "none", "");
    P.UstawCzas(postr_test::kStart + postr_test::kSekunda);
    ASSERT_EQ(P.Stan().TorySzl[0].Pociagi.size(), 1u);
    EXPECT_FALSE(P.MoznaOdprawic(0, 3, 0));  // F is only 3 minutes ahead
    EXPECT_FALSE(P.MoznaOdprawic(1, 1, -12 * 60000));
    // With the track queues full the departure queue is not looked at.
    P.Pojemnosc = 1;
    EXPECT_TRUE(P.MoznaOdprawic(1, 1, -12 * 60000));
    EXPECT_FALSE(P.MoznaOdprawic(0, 3, 0));  // F still counts
}

TEST(PostRMoznaOdprawic, AmongLateUrgentTrainsTheLatestFirst)
{
    postr_test::TLosowanie R;
    TPostR P;
    P.SetTory("1,0,1,1,1");
    P.Pojemnosc = 5;
    P.UstawCzas(postr_test::kStart);
    P.DodajPociag("1", false, false, "G", -4, 4, 40, "", "", "", "", "none", "");
    P.UstawCzas(postr_test::kStart + postr_test::kSekunda);
    ASSERT_EQ(P.Stan().TorySzl[0].Pociagi.size(), 1u);
    const int32_t g = P.Stan().TorySzl[0].Pociagi[0].TOdj;  // 4 minutes late
    EXPECT_TRUE(P.MoznaOdprawic(0, 4, g));
    EXPECT_TRUE(P.MoznaOdprawic(0, 4, g + 1));
    EXPECT_FALSE(P.MoznaOdprawic(0, 4, g - 1));
    EXPECT_TRUE(P.MoznaOdprawic(0, 4, -1));  // not yet late: no rule
}

// A track announced by telephone on an automatic block: the train leaves
// with the unblocked-line flag and its time value, and its departure is
// reported with the time.
TEST_F(PostROdjazdTest, TelephoneTrackOnAutomaticBlock)
{
    P.SetTory("1,0,-3,1,4;2,1,1,2,1");
    P.Zaplanuj(17, 1, "0", "wpr", "");
    Sekundy(1);
    ASSERT_TRUE(Tor(0).TZP);
    P.DodajPociag("1", false, false, "101", 2, 3, 60, "ET22", "", "", "12,5", "none", "");
    ASSERT_TRUE(Czekaj("OnWyjazd", 300));
    EXPECT_EQ(W.Z("OnWyjazd")[0].Tekst, "OnWyjazd 0 60 101 [ET22] [] [] [] 1 0 12.5");
    // Reported with the time of the departure plus 10 s.
    const int64_t s = W.Z("OnWyjazd")[0].Sekunda;
    ASSERT_TRUE(Czekaj("OnTelOdjazd ", 20));
    EXPECT_EQ(W.Z("OnTelOdjazd ")[0].Tekst,
              "OnTelOdjazd 101 [] 0 [" + TimeToHM(postr_test::kStart + static_cast<double>(s + 10) * postr_test::kSekunda) +
                  "] [1]");
}

TEST_F(PostROdjazdTest, ShortTrackAnnouncesTheDepartureTime)
{
    P.SetTory("1,0,0,1,1;2,1,1,2,1");
    Pociag("1", "101", 2);
    ASSERT_TRUE(Czekaj("OnTelOdjedzie", 60));
    // Two minutes ahead, plus 30 s, from the step that chose it.
    const postr_test::TWpis z = W.Z("OnTelOdjedzie")[0];
    EXPECT_EQ(z.Tekst, "OnTelOdjedzie 101 [] 0 [10:02] [1]");
    ASSERT_TRUE(Czekaj("OnWyjazd", 300));
    // Announced already: the departure is not reported again, and Po
    // follows 55 s after it.
    ASSERT_TRUE(Czekaj("OnBLPo", 70));
    EXPECT_EQ(W.Z("OnBLPo")[0].Sekunda, W.Z("OnWyjazd")[0].Sekunda + 55);
    EXPECT_TRUE(W.Z("OnTelOdjazd ").empty());
}

TEST_F(PostROdjazdTest, TrainFromThePlayerStopsTheExit)
{
    Pociag("1", "101", 1);
    for (int i = 0; i < 100 && Tor(0).Tryb != 1; ++i) Sekundy(1);
    ASSERT_EQ(Tor(0).Tryb, 1);
    // A train of the player's comes the other way: the exit route is released.
    P.PrzygotujWjazd("201", 0, false);
    EXPECT_EQ(Tor(0).Tryb, 2);
    EXPECT_EQ(Tor(0).TTryb, 5000);
    ASSERT_EQ(Akcje(11).size(), 1u);
    EXPECT_EQ(Akcje(11)[0].Klucz1, "n0");
    ASSERT_TRUE(Czekaj("OnTelZatrzymany", 60));
    EXPECT_TRUE(W.JestLog("zwp Wyj"));
    EXPECT_TRUE(W.JestLog("Odw tfsn 101"));
    EXPECT_EQ(Tor(0).Tryb, 0);
    EXPECT_EQ(Tor(0).NumerOdj, "");
    ASSERT_EQ(Tor(0).Pociagi.size(), 1u);
    const TPRPoc& p = Tor(0).Pociagi[0];
    EXPECT_TRUE(p.Zatrz && p.ZadPozw);
    EXPECT_FALSE(p.Pozw || p.OdjZapow || p.ZglSn);
    EXPECT_EQ(W.Z("OnTelZatrzymany")[0].Tekst, "OnTelZatrzymany 101");
    // The second line hears that the train was stopped, after its report.
    ASSERT_TRUE(Czekaj("OnTelZatrzymanySn", 10));
    EXPECT_LT(W.Z("OnTelOdjazdSn")[0].Sekunda, W.Z("OnTelZatrzymanySn")[0].Sekunda);
    EXPECT_TRUE(W.Z("OnWyjazd").empty());
}

}  // namespace postr_departures_test
