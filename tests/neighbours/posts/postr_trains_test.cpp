// The neighbouring station's train items: the player asks and gives
// permission, withdraws it, has trains held, and reports departures and
// arrivals; plus the owner's track queries and line reactions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_trains_test {

using Teksty = std::vector<std::string>;

class PostRPociagiTest : public postr_test::TStacja {
protected:
    // Slot 0 "1": towards the player, Pr block; slot 1 "2": from the player,
    // two sections on a semi-automatic block; slot 2 "3": no block, no
    // basic direction.
    void SetUp() override
    {
        P.SetTory("1,0,1,1,1;2,1,2,2,1;3,2,1,0,0");
        P.CzasPrzej = 10;
    }
    TPROdp Ostatnia(int32_t Rodzaj) const
    {
        const auto a = Akcje(Rodzaj);
        return a.empty() ? TPROdp{} : a.back();
    }
};

// ---- The player asks permission ----

TEST_F(PostRPociagiTest, PermissionIsGrantedThroughTheLineBlockProcedure)
{
    P.TelZadaniePoz(" 20 1", "2", false);
    EXPECT_EQ(Tor(1).Numery, Teksty{"201"});
    EXPECT_EQ(Tor(1).NumerPoz, "201");
    EXPECT_EQ(Tor(1).TrybP, 1);
    EXPECT_EQ(Tor(1).TTrybP, 4000);
    EXPECT_TRUE(Akcje(7).empty());
    // A second train fits the two sections; a third does not.
    P.TelZadaniePoz("203", "2", false);
    EXPECT_EQ(Tor(1).Numery, (Teksty{"201", "203"}));
    P.TelZadaniePoz("205", "2", false);
    EXPECT_EQ(Tor(1).Numery.size(), 2u);
    const TPROdp z = Ostatnia(7);
    EXPECT_EQ(z.Klucz1, "205");
    EXPECT_EQ(z.Klucz2, "201");  // the train in the way
    EXPECT_EQ(z.Klucz3, "");
    // Asking again for a train already allowed grants it again.
    P.TelZadaniePoz("203", "2", false);
    EXPECT_EQ(Tor(1).NumerPoz, "203");
}

TEST_F(PostRPociagiTest, RequestNamesTheTrackOrFindsTheOnlyOne)
{
    // Without a name: the only track not towards the player, unless closed.
    P.TelZadaniePoz("201", "", false);
    EXPECT_EQ(Akcje(5).size(), 1u);  // slots 1 and 2 both fit
    P.Zaplanuj(19, 1, "2", "wpr", "");
    Sekundy(1);
    P.TelZadaniePoz("201", "", false);
    EXPECT_EQ(Tor(1).Numery, Teksty{"201"});
    // A closed track takes any train at once.
    P.TelZadaniePoz("301", "3", false);
    EXPECT_EQ(Tor(2).Numery, Teksty{"301"});
    P.TelZadaniePoz("302", "3", false);
    EXPECT_EQ(Tor(2).Numery, (Teksty{"301", "302"}));
    P.TelZadaniePoz("401", "7", false);
    EXPECT_EQ(Akcje(5).size(), 1u);  // re-timed: the same question
}

TEST_F(PostRPociagiTest, RequestForTheStationsOwnTrainAsksWhichNumber)
{
    Pociag("1", "101", 30);
    P.TelZadaniePoz("101", "2", false);
    P.TelZadaniePoz("", "2", false);
    EXPECT_EQ(Akcje(4).size(), 1u);
    EXPECT_TRUE(Tor(1).Numery.empty());
}

TEST_F(PostRPociagiTest, RunsToAKmPoint)
{
    P.TelZadaniePoz("rob1", "2", true);
    EXPECT_EQ(Tor(1).NumerSzl, "rob1");
    EXPECT_TRUE(Tor(1).Numery.empty());
    P.TelZadaniePoz("x2", "2", true);
    EXPECT_EQ(Ostatnia(7).Klucz2, "rob1");  // refused: one run at a time
    P.TelZadaniePoz("rob2", "2", true);
    EXPECT_EQ(Tor(1).NumerPoz, "rob2");  // both are works trains
    EXPECT_EQ(Tor(1).NumerSzl, "rob1");
    P.TelZadaniePoz("manewr", "2", true);
    EXPECT_EQ(Ostatnia(7).Klucz1, "manewr2");  // shunting takes the track's name
}

TEST_F(PostRPociagiTest, AutomaticBlockSendsAZKAhead)
{
    P.SetTory("1,0,1,1,1;2,1,-2,2,4");
    W.SZ = W.OP = true;
    for (int i = 0; i < 10; ++i) P.SprSZ(1, 1000);
    P.TelZadaniePoz("201", "2", false);
    ASSERT_EQ(Akcje(14).size(), 1u);
    EXPECT_EQ(Akcje(14)[0].T, 2000);
    // More trains than sections on an automatic block: still allowed.
    P.TelZadaniePoz("203", "2", false);
    P.TelZadaniePoz("205", "2", false);
    EXPECT_EQ(Tor(1).Numery.size(), 3u);
}

// ---- The player gives permission ----

TEST_F(PostRPociagiTest, GivingPermissionAndWithdrawingIt)
{
    P.ZZPoz = true;
    W.MW = true;  // the block lets the train be asked for, but is not free
    Pociag("1", "101", 3);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    EXPECT_FALSE(P.TelDaniePoz("999", true));
    EXPECT_EQ(Ostatnia(4).T, 3000);
    EXPECT_TRUE(P.TelDaniePoz("101", true));
    ASSERT_EQ(Tor(0).Pociagi.size(), 1u);
    EXPECT_TRUE(Tor(0).Pociagi[0].Pozw);
    EXPECT_EQ(Tor(0).TPozw, 25000);
    EXPECT_EQ(Tor(0).NumerPoz2, "");
    EXPECT_TRUE(Akcje(40).empty());  // the request no longer lapses
    EXPECT_EQ(Ostatnia(2).T, 3000);
    // The block is not free: Wbl comes 20 s later.
    EXPECT_EQ(Ostatnia(13).T, 20000);

    P.TelStoj("101");
    EXPECT_FALSE(Tor(0).Pociagi[0].Pozw);
    EXPECT_EQ(Ostatnia(6).Klucz1, "101");
    EXPECT_EQ(Ostatnia(9).T, 10000);
    P.TelStoj("101");  // asked, no permission now: just confirmed
    EXPECT_EQ(Akcje(6).size(), 1u);
    P.TelStoj("555");
    EXPECT_EQ(Akcje(4).size(), 1u);
}

TEST_F(PostRPociagiTest, PermissionRefusedWhileThePlayersTrainIsOnTheLine)
{
    P.SetTory("1,0,1,0,1");
    P.ZZPoz = true;
    P.TelOdjazd("201", "1", true);  // the player's train runs towards the station
    Pociag("1", "101", 3);
    // The station does not ask while the line is busy; its train waits.
    Sekundy(30);
    EXPECT_TRUE(W.Z("OnTelZPoz").empty());
    EXPECT_FALSE(P.TelDaniePoz("101", true));
    const TPROdp z = Ostatnia(33);
    EXPECT_EQ(z.Klucz1, "101");
    EXPECT_EQ(z.Klucz2, "201");
}

TEST_F(PostRPociagiTest, ShortTrackAnnouncesTheTimeWithThePermission)
{
    P.SetTory("1,0,0,0,0");
    Pociag("1", "101", 4);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    EXPECT_TRUE(P.TelDaniePoz("101", false));
    const TPROdp z = Ostatnia(28);
    EXPECT_EQ(z.Klucz1, "101");
    EXPECT_EQ(z.Klucz2, "1");
    EXPECT_EQ(z.T, 3000 + 2000);
    EXPECT_TRUE(Tor(0).Pociagi[0].OdjZapow);
    EXPECT_TRUE(Akcje(2).empty());  // no answer asked for
}

// ---- Holding and arrivals ----

TEST_F(PostRPociagiTest, HoldingATrainThatHasLeft)
{
    Pociag("1", "101", 1);
    W.MW = W.MO = W.OP = W.MK = true;
    ASSERT_TRUE(Czekaj("OnWyjazd", 200));
    P.TelZatrzymac("101");
    const TPROdp z = Ostatnia(31);
    EXPECT_EQ(z.Klucz1, "101");
    EXPECT_EQ(z.Klucz2, "1");
    P.TelZatrzymac("000");
    EXPECT_EQ(Akcje(4).size(), 1u);
}

TEST_F(PostRPociagiTest, HoldingThePlayersAllowedTrain)
{
    P.TelZadaniePoz("201", "2", false);
    P.TelZatrzymac("201");
    EXPECT_EQ(Tor(1).TrybP, 0);
    EXPECT_EQ(Tor(1).NumerPoz, "");
    EXPECT_EQ(Akcje(2).size(), 1u);
    // Reported held: the permission goes.
    EXPECT_TRUE(P.TelZatrzymany("201"));
    EXPECT_TRUE(Tor(1).Numery.empty());
    EXPECT_FALSE(P.TelZatrzymany("201"));
    EXPECT_EQ(Akcje(4).size(), 1u);
}

TEST_F(PostRPociagiTest, ArrivalReports)
{
    P.TelZadaniePoz("rob1", "2", true);
    // An unknown number frees the run to a km point.
    EXPECT_TRUE(P.SprawdzNumer("999", true));
    EXPECT_EQ(Tor(1).NumerSzl, "");
    EXPECT_EQ(Tor(1).TrybP, 0);
    EXPECT_FALSE(P.SprawdzNumer("999", true));
    EXPECT_EQ(Akcje(4).size(), 1u);
    EXPECT_EQ(Akcje(2).size(), 1u);
}

// ---- The player's departure report ----

TEST_F(PostRPociagiTest, DepartureReportRecordsTheTrain)
{
    EXPECT_TRUE(P.TelOdjazd("201", "2", true));
    EXPECT_EQ(Tor(1).Numery, Teksty{"201"});
    EXPECT_EQ(Akcje(2).size(), 1u);
    EXPECT_EQ(P.TorNumeru("201"), "2");
    // Without a name: the only track not towards the player and open.
    P.Zaplanuj(19, 1, "2", "wpr", "");
    Sekundy(1);
    EXPECT_TRUE(P.TelOdjazd("203", "", true));
    EXPECT_EQ(Tor(1).Numery, (Teksty{"201", "203"}));
    // The station's own train: which number?
    Pociag("1", "101", 30);
    EXPECT_FALSE(P.TelOdjazd("101", "1", true));
    EXPECT_EQ(Akcje(4).size(), 1u);
    EXPECT_FALSE(P.TelOdjazd("301", "9", true));
    EXPECT_EQ(Akcje(5).size(), 1u);
}

TEST_F(PostRPociagiTest, DepartureOnAnotherTrackCorrectsIt)
{
    P.TelZadaniePoz("201", "2", false);
    P.TelZadaniePoz("rob5", "2", true);
    EXPECT_TRUE(P.TelOdjazd("201", "3", true));
    EXPECT_TRUE(P.TelOdjazd("rob5", "3", true));
    EXPECT_TRUE(W.JestLog("KorT 201"));
    EXPECT_TRUE(W.JestLog("KorT rob5"));
    EXPECT_TRUE(Tor(1).Numery.empty());
    EXPECT_EQ(Tor(1).NumerSzl, "");
    EXPECT_EQ(Tor(2).Numery, Teksty{"201"});
    EXPECT_EQ(Tor(2).NumerSzl, "rob5");  // a run to a km point stays one
}

TEST_F(PostRPociagiTest, DepartureAgainstTheStationsTrainIsHeld)
{
    P.SetTory("1,0,1,0,0");
    P.ZZPoz = true;
    Pociag("1", "101", 3);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    ASSERT_TRUE(P.TelDaniePoz("101", false));
    EXPECT_FALSE(P.TelOdjazd("201", "1", true));
    // The station's train is held and the player is asked to hold his.
    EXPECT_FALSE(Tor(0).Pociagi[0].Pozw);
    EXPECT_TRUE(Tor(0).Pociagi[0].Zatrz);
    EXPECT_EQ(Ostatnia(6).Klucz1, "101");
    const TPROdp z = Ostatnia(7);
    EXPECT_EQ(z.Klucz1, "201");
    EXPECT_EQ(z.Klucz3, "1");
}

// ---- Queries and reactions ----

TEST_F(PostRPociagiTest, TrackQueries)
{
    P.Zaplanuj(19, 1, "0", "wpr", "");
    P.Zaplanuj(19, 1, "2", "wpr", "");
    Sekundy(1);
    EXPECT_TRUE(P.ZMKToru("1"));
    EXPECT_FALSE(P.ZMKToru("2"));
    EXPECT_FALSE(P.ZMKToru(""));  // several tracks: none
    EXPECT_TRUE(P.TZPToru(" 3"));
    EXPECT_FALSE(P.R2KToru("9"));
    TPostR Q;
    Q.SetTory("x,3,1,1,0");
    EXPECT_TRUE(Q.TZPToru(""));  // the only used track

    for (int32_t n : {-1, 1, 7}) {
        EXPECT_FALSE(P.SemWjToru(n));
        EXPECT_FALSE(P.UtwWyjToru(n));
        EXPECT_FALSE(P.DoKmToru(n));
        EXPECT_FALSE(P.TorZajety(n));
    }
    P.TelZadaniePoz("rob1", "2", true);
    EXPECT_TRUE(P.DoKmToru(1));
    EXPECT_TRUE(P.JestNumer("ROB1"));
    EXPECT_FALSE(P.JestNumer("rob2"));
    EXPECT_EQ(P.TorNumeru("rob1"), "2");
    EXPECT_EQ(P.TorNumeru("x"), "");
}

TEST_F(PostRPociagiTest, TrackHoldingATrainOfTheStation)
{
    P.ZZPoz = true;
    P.Pojemnosc = 2;
    W.MW = true;
    Pociag("1", "101", 3);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    EXPECT_FALSE(P.TorZajety(0));  // asked only
    // Permitted, the train still waits at the station: the line is not
    // held by it yet.
    P.TelDaniePoz("101", false);
    EXPECT_FALSE(P.TorZajety(0));
    // A run permitted out to a km point of the line holds it.
    W.Wpisy.clear();
    Pociag("2", "102", 3, 3, true);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    EXPECT_FALSE(P.TorZajety(1));
    P.TelDaniePoz("102", false);
    EXPECT_TRUE(P.TorZajety(1));
    EXPECT_FALSE(P.TorZajety(0));
}

TEST_F(PostRPociagiTest, BlockIndicationsOfThePlayer)
{
    // Permission asked on the block for no known train: which number?
    P.ReakcjaBlokady1(0);
    EXPECT_TRUE(Tor(0).Wbl);
    ASSERT_EQ(Akcje(4).size(), 1u);
    EXPECT_EQ(Akcje(4)[0].Klucz1, "1");
    EXPECT_EQ(Akcje(4)[0].T, 8000);
    P.ReakcjaBlokady1(0);
    EXPECT_EQ(Akcje(4).size(), 1u);
    // The second indication drops that question and withdraws Wbl.
    P.ReakcjaBlokady2(0);
    EXPECT_TRUE(Akcje(4).empty());
    EXPECT_EQ(Akcje(9)[0].T, 9000);
    W.MW = true;
    P.ReakcjaBlokady2(1);
    EXPECT_EQ(Akcje(9).size(), 1u);
    P.ReakcjaBlokady1(7);
    P.ReakcjaBlokady2(-1);
}

// The block's request lamp also lights when the station turns the block for
// its own train that has the way: that is not the player asking, and the
// operator does not ask him which train he means.
TEST_F(PostRPociagiTest, TheStationsOwnTurningOfTheBlockIsNotThePlayersRequest)
{
    P.ZZPoz = true;  // the train is asked for by telephone
    W.MW = true;
    Pociag("1", "101", 3);
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    ASSERT_TRUE(P.TelDaniePoz("101", true));
    const size_t pytania = Akcje(4).size();
    P.ReakcjaBlokady1(0);
    EXPECT_EQ(Akcje(4).size(), pytania);
    EXPECT_FALSE(Tor(0).Wbl);
    EXPECT_EQ(Tor(0).TrybP, 0);
    // Once the way is withdrawn, a request is the player's again.
    P.TelStoj("101");
    P.ReakcjaBlokady1(0);
    EXPECT_TRUE(Tor(0).Wbl);
    EXPECT_EQ(Akcje(4).size(), pytania + 1);
}

TEST_F(PostRPociagiTest, LateTrainsInMultiplesOfFive)
{
    std::vector<std::string> zgloszenia;
    P.OnTelOpoznienie = [&](TPostR*, const std::string& nr, int32_t t) {
        zgloszenia.push_back(nr + " " + std::to_string(t));
    };
    P.UstawKoniec(false);
    P.ZglosOpoznienie("101", 10);
    P.ZglosOpoznienie("102", 12);
    P.ZglosOpoznienie("103", 13);
    P.ZglosOpoznienie("104", 2000000000);
    EXPECT_EQ(zgloszenia, (Teksty{"102 10", "103 15", "104 2000000000"}));
    EXPECT_EQ(P.Stan().TKoniec, -2);  // a talk
}

TEST_F(PostRPociagiTest, ApproachOutsideTheStationOnlyLogs)
{
    P.Zblizenie("201", 9);
    EXPECT_TRUE(W.JestLog("Zbl 201 tor=9"));
    EXPECT_TRUE(P.Stan().Zdarzenia.empty());
    P.OznaczTor("2");
    EXPECT_TRUE(Tor(1).PytCoWyj);
    P.Zblizenie("201", 1);
    EXPECT_FALSE(Tor(1).PytCoWyj);
    EXPECT_EQ(Tor(1).Tryb, 8);  // the entry starts
    P.OznaczTor("");
    EXPECT_TRUE(Tor(0).PytCoWyj && Tor(1).PytCoWyj && Tor(2).PytCoWyj);
}

TEST_F(PostRPociagiTest, TrainEnteringTheStationMovesARunningEntry)
{
    P.TelOdjazd("301", "3", false);
    P.Zblizenie("301", 2);
    Sekundy(6);
    ASSERT_EQ(Tor(2).Tryb, 9);
    P.PociagWjechal("301", 7);  // no such track
    P.PociagWjechal("301", 0);  // a track without an entry running
    P.PociagWjechal("", 2);
    EXPECT_EQ(Tor(0).Tryb, 0);
    EXPECT_EQ(Tor(2).Tryb, 9);
    P.PociagWjechal(" 30 1", 2);
    EXPECT_EQ(Tor(2).Tryb, 11);
}

// Two trains announced on one track come in the other way round: each is
// taken in by its own number, and the one still to come stays expected.
// Taken in the order announced, the first would be logged for the second,
// and the station would later open its entry for a train that has come.
TEST_F(PostRPociagiTest, TrainsComeInByTheirOwnNumbers)
{
    ASSERT_TRUE(P.TelOdjazd("301", "3", true));
    ASSERT_TRUE(P.TelOdjazd("303", "3", true));
    ASSERT_EQ(Tor(2).Numery, (Teksty{"301", "303"}));
    P.Zblizenie("303", 2);
    EXPECT_EQ(Tor(2).Numery, (Teksty{"303", "301"}));
    ASSERT_TRUE(Czekaj("OnSemWj", 30) || Tor(2).Tryb == 9);
    Sekundy(6);
    EXPECT_TRUE(W.JestLog("SygWj 2 numer=303"));
    P.PociagWjechal("303", 2);
    Sekundy(30);
    EXPECT_TRUE(W.JestLog("Wj 303"));
    EXPECT_FALSE(W.JestLog("Wj 301"));
    EXPECT_EQ(Tor(2).Numery, Teksty{"301"});
    // An approach seen under another number: the entry learns the train's
    // number as it comes in.
    ASSERT_TRUE(P.TelOdjazd("307", "3", true));
    Sekundy(10);
    P.Zblizenie("999", 2);  // a number the track does not hold
    EXPECT_EQ(Tor(2).Numery, (Teksty{"301", "307"}));
    Sekundy(10);
    ASSERT_EQ(Tor(2).Tryb, 9);
    P.PociagWjechal("307", 2);
    EXPECT_EQ(Tor(2).Numery, (Teksty{"307", "301"}));
    Sekundy(30);
    EXPECT_TRUE(W.JestLog("Wj 307"));
    EXPECT_EQ(Tor(2).Numery, Teksty{"301"});
}

// A train nobody announced: the operator asks what has left and, once it
// has come in, waits at the line track for its number; the departure report
// names it and the station takes it in. An entry waiting for a number it
// holds would wait for good: the train has already come.
TEST_F(PostRPociagiTest, UnannouncedTrainWaitsForItsNumberAfterComingIn)
{
    P.Zblizenie("777", 2);
    ASSERT_EQ(Tor(2).Tryb, 8);
    Sekundy(6);
    ASSERT_EQ(Tor(2).Tryb, 9);
    EXPECT_TRUE(W.JestLog("SygWj 2 numer=nieznany"));
    EXPECT_EQ(W.Z("OnTelCoWyjechalo").size(), 1u);
    P.PociagWjechal("777", 2);
    EXPECT_EQ(Tor(2).Tryb, 11);
    Sekundy(120);
    EXPECT_EQ(Tor(2).Tryb, 11);  // waits for the number
    EXPECT_FALSE(W.JestLog("Wj 777"));
    EXPECT_TRUE(P.TelOdjazd("777", "3", true));
    Sekundy(20);
    EXPECT_TRUE(W.JestLog("Wj 777"));
    EXPECT_EQ(Tor(2).Tryb, 0);
    EXPECT_TRUE(Tor(2).Numery.empty());
}

}  // namespace postr_trains_test
