// The neighbouring station's line tracks: entries of the player's trains
// with the entry signal and route, the permission given on the block, the
// line block's SZ indication, the approach of a train not admitted, the
// release behind the station's train; and scripted dialogues against a
// recording owner, the demo stations' telephone-announced track among them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils.h"
#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_lines_test {

using Teksty = std::vector<std::string>;

class PostRSzlakTest : public postr_test::TStacja {
protected:
    // The records whose text begins with one of the prefixes, in order.
    Teksty Z(std::initializer_list<const char*> Poczatki) const
    {
        Teksty r;
        for (const postr_test::TWpis& w : W.Wpisy)
            for (const char* p : Poczatki)
                if (w.Tekst.rfind(p, 0) == 0) r.push_back(w.Tekst);
        return r;
    }
    std::string Godz(int64_t Sekunda) const
    {
        return TimeToHM(postr_test::kStart + static_cast<double>(Sekunda) * postr_test::kSekunda);
    }
};

// The demo stations' track: one telephone-announced track without a block.
TEST_F(PostRSzlakTest, EntryOfThePlayersTrainOnATelephoneTrack)
{
    P.SetTory("1,0,1,0,0");
    ASSERT_TRUE(P.TelOdjazd("301", "1", true));
    ASSERT_TRUE(Czekaj("OnTelZrozum", 10));
    // The train approaches: the entry signal clears 5 s later.
    P.Zblizenie("301", 0);
    EXPECT_EQ(Tor(0).Tryb, 8);
    ASSERT_TRUE(Czekaj("OnSemWj", 10));
    EXPECT_TRUE(W.JestLog("SygWj 0 numer=301"));
    EXPECT_TRUE(P.SemWjToru(0) && P.UtwWjToru(0));
    // The player's section beyond the line is occupied: the signal drops.
    P.UstawItToru(0, false);
    Sekundy(2);
    EXPECT_EQ(Tor(0).Tryb, 10);
    EXPECT_FALSE(P.SemWjToru(0));
    EXPECT_TRUE(P.UtwWjToru(0));
    // The train reaches the line track and arrives.
    P.WjazdNaSzlak("301", 0);
    EXPECT_EQ(Tor(0).Tryb, 11);
    ASSERT_TRUE(Czekaj("OnTelPrzyjazd", 20));
    const int64_t s = W.Z("OnTelPrzyjazd")[0].Sekunda;
    EXPECT_EQ(Z({"OnSemWj", "OnUtwWj", "OnTelPrzyjazd"}),
              (Teksty{"OnSemWj 0 [301] 1", "OnUtwWj 0 1", "OnSemWj 0 [] 0", "OnUtwWj 0 0",
                      "OnTelPrzyjazd 301 [] [" + Godz(s - 10) + "] [1]"}));
    EXPECT_TRUE(W.JestLog("Wj 301"));
    EXPECT_TRUE(Tor(0).Numery.empty());
    EXPECT_EQ(Tor(0).Tryb, 0);
}

TEST_F(PostRSzlakTest, LateEntrySignalStaysWhileTheRouteIsSet)
{
    P.SetTory("1,0,1,0,0");
    P.UstawPoznWygSWj(0);
    P.TelOdjazd("301", "1", false);
    P.Zblizenie("301", 0);
    ASSERT_TRUE(Czekaj("OnSemWj", 10));
    P.UstawItToru(0, false);
    Sekundy(3);
    EXPECT_EQ(Tor(0).Tryb, 10);
    EXPECT_TRUE(P.SemWjToru(0));
    EXPECT_EQ(W.Z("OnSemWj").size(), 1u);
}

// The block's MP indication decides the entry: 1 holds the signal whatever
// the sections say, -1 leaves it to the sections, 0 on a plain block track
// keeps the signal at stop.
TEST_F(PostRSzlakTest, EntryOnABlockFollowsMP)
{
    const struct {
        int32_t MP;
        bool ZajeteNaStarcie;
        int32_t Tryb;
        const char* Uwaga;
    } przypadki[] = {
        {1, false, 9, "MP 1 and the sections free: the signal clears and stays"},
        {1, true, 8, "MP 1 with the sections occupied: no clearing"},
        {-1, false, 10, "MP -1: the sections decide, and they become occupied"},
        {0, false, 8, "MP 0 on a plain block track: waits"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        postr_test::TLosowanie r;
        TPostR S;
        postr_test::TWlasciciel O(S);
        O.MP = p.MP;
        S.SetTory("2,0,2,2,1");
        S.UstawCzas(postr_test::kStart);
        S.UstawItToru(0, !p.ZajeteNaStarcie);
        S.Zblizenie("201", 0);
        for (int i = 1; i <= 6; ++i) S.UstawCzas(postr_test::kStart + i * postr_test::kSekunda);
        S.UstawItToru(0, false);
        for (int i = 7; i <= 8; ++i) S.UstawCzas(postr_test::kStart + i * postr_test::kSekunda);
        EXPECT_EQ(S.Stan().TorySzl[0].Tryb, p.Tryb);
    }
}

TEST_F(PostRSzlakTest, PermissionAskedIsGivenOnTheBlock)
{
    P.SetTory("1,0,1,1,1;2,1,2,2,1");
    P.WjazdOdRazu = true;
    P.TelZadaniePoz("201", "2", false);
    ASSERT_TRUE(Czekaj("OnBLPoz", 30));
    EXPECT_EQ(Z({"OnTelDPoz", "OnBLPoz"}), (Teksty{"OnTelDPoz 201 [] [2]", "OnBLPoz 1"}));
    EXPECT_EQ(W.Z("OnTelDPoz")[0].Sekunda, 4);
    EXPECT_EQ(W.Z("OnBLPoz")[0].Sekunda, 4 + 10);
    EXPECT_EQ(Tor(1).TrybP, 0);
    EXPECT_EQ(Tor(1).NumerPoz, "");
    // With WjazdOdRazu the entry is prepared at once.
    EXPECT_EQ(Tor(1).Tryb, 8);
}

TEST_F(PostRSzlakTest, BlockPermissionFollowsWbl)
{
    P.SetTory("2,0,-5,2,4");
    P.TelZadaniePoz("201", "2", false);
    P.ReakcjaBlokady1(0);  // Wbl came while the station was answering
    EXPECT_TRUE(Tor(0).Wbl);
    ASSERT_TRUE(Czekaj("OnTelDPoz", 10));
    EXPECT_FALSE(Tor(0).Wbl);
    EXPECT_EQ(Tor(0).TrybP, 2);
    EXPECT_EQ(Tor(0).TTrybP, 9000);  // max(9, 5 + 2) s
    // The player's departure report after Wbl hurries the permission.
    TPostR Q;
    Q.SetTory("2,0,-8,2,4");
    Q.ReakcjaBlokady1(0);
    Q.TelZadaniePoz("201", "2", false);
    EXPECT_EQ(Q.Stan().TorySzl[0].TrybP, 1);
}

TEST_F(PostRSzlakTest, OccupiedLineWithoutAKnownTrain)
{
    P.SetTory("1,0,1,1,1");
    W.SZ = true;
    Sekundy(9);
    EXPECT_FALSE(Tor(0).StanSZ);
    Sekundy(1);
    EXPECT_TRUE(Tor(0).StanSZ);  // ten seconds without a break
    ASSERT_EQ(Akcje(15).size(), 1u);
    // Ten seconds later the operator plans his question: what has left?
    Sekundy(10);
    ASSERT_EQ(Akcje(10).size(), 1u);
    EXPECT_EQ(Akcje(10)[0].T, 110000);
    ASSERT_TRUE(Czekaj("OnTelCoWyjechalo", 120));
    EXPECT_EQ(W.Z("OnTelCoWyjechalo")[0].Sekunda, 130);
    EXPECT_TRUE(Tor(0).PytCoWyj);
}

TEST_F(PostRSzlakTest, TrainNotAdmittedIsTakenToApproach)
{
    P.SetTory("1,0,1,0,0");
    P.CzasPrzej = 1;
    P.TelOdjazd("201", "1", false);
    Sekundy(360);
    EXPECT_FALSE(W.JestLog("AWJ"));
    Sekundy(1);
    EXPECT_TRUE(W.JestLog("AWJ"));
    EXPECT_TRUE(W.JestLog("Zbl 201 tor=0"));
    EXPECT_EQ(Tor(0).TAwj, -180000);
    EXPECT_EQ(Tor(0).Tryb, 8);
}

TEST_F(PostRSzlakTest, ReleaseBehindTheStationsTrainsKeepsTheLastEight)
{
    P.SetTory("1,0,1,1,1;2,1,1,2,1");
    W.MW = W.MO = W.OP = W.MK = true;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const std::string nr = std::to_string(100 + i);
        Pociag("1", nr, 1);
        ASSERT_TRUE(Czekaj("OnWyjazd " + std::string("0 40 ") + nr, 300));
        EXPECT_TRUE(P.TorZajety(0));
        // The train passes the player's sections; the track rests.
        P.UstawItToru(0, false);
        P.UstawItToru(0, true);
        EXPECT_EQ(Tor(0).Tryb, 0);
        // The line is occupied and then released on the block.
        W.SZ = true;
        Sekundy(11);
        W.SZ = false;
        Sekundy(1);
        EXPECT_TRUE(W.JestLog("ZwSzl " + nr + " (BL)"));
        EXPECT_EQ(Tor(0).NumerWj, "");
        EXPECT_EQ(Tor(0).NumerPrzej, nr);  // kept for a passing report
        EXPECT_EQ(Tor(0).TCoZ, 0);
    }
    EXPECT_EQ(Tor(0).Numery2, (Teksty{"102", "103", "104", "105", "106", "107", "108", "109"}));
    // A report of an arrival of a released train is known.
    EXPECT_TRUE(P.SprawdzNumer("103", false));
}

TEST_F(PostRSzlakTest, ExitSignalDroppedDoesNotComeBack)
{
    P.SetTory("1,0,1,1,1;2,1,1,2,1");
    W.MW = W.MO = W.OP = W.MK = true;
    Pociag("1", "101", 1);
    ASSERT_TRUE(Czekaj("OnSemWyj", 100));
    EXPECT_EQ(Z({"OnSemWyj", "OnUtwWyj"}), (Teksty{"OnSemWyj 0 1", "OnUtwWyj 0 1"}));
    EXPECT_TRUE(P.SemWyjToru(0));
    W.MO = false;
    Sekundy(2);
    EXPECT_FALSE(P.SemWyjToru(0));
    EXPECT_TRUE(P.UtwWyjToru(0));
    W.MO = true;
    Sekundy(5);
    EXPECT_FALSE(P.SemWyjToru(0));
    EXPECT_EQ(Z({"OnSemWyj"}), (Teksty{"OnSemWyj 0 1", "OnSemWyj 0 0"}));
}

TEST_F(PostRSzlakTest, QuestionAboutATrainNotReported)
{
    P.SetTory("1,0,1,1,1;2,1,1,2,1");
    P.CzasPrzej = 0;
    W.MW = W.MO = W.OP = W.MK = true;
    Pociag("1", "101", 1);
    ASSERT_TRUE(Czekaj("OnWyjazd", 200));
    const int64_t s = W.Z("OnWyjazd")[0].Sekunda;
    ASSERT_TRUE(Czekaj("OnTelCoZ", 400));
    EXPECT_EQ(W.Z("OnTelCoZ")[0].Tekst, "OnTelCoZ 101");
    EXPECT_EQ(W.Z("OnTelCoZ")[0].Sekunda, s + 300);  // (2 x 0 + 5) minutes
}

// ---- Scripted dialogues ----

// The player gives permission for the station's train on a track from his
// side; it leaves with the crossing restrictions of that track, and pc2 by
// the year of the simulated date.
TEST_F(PostRSzlakTest, PlayersPermissionLetsTheTrainLeave)
{
    for (const int32_t rok : {2019, 2020}) {
        SCOPED_TRACE(rok);
        postr_test::TLosowanie r;
        TPostR S;
        postr_test::TWlasciciel O(S);
        O.MW = O.MO = O.OP = O.MK = true;
        S.SetTory("1,0,1,1,1;2,1,1,2,1");
        S.DataT0 = static_cast<int32_t>(EncodeDate(rok, 6, 1));
        S.UstawCzas(postr_test::kStart);
        S.TelUsterkaPrzej("12 12 -20", "2");
        S.TelUsterkaPrzej("5 5 -20", ",");
        S.TelUsterkaPrzej("7 7 -20", "1");
        S.DodajPociag("2", false, false, "102", 3, 3, 60, "ET22", "", "", "", "none", "[z]pełny");
        int64_t s = 0;
        const auto krok = [&](int64_t n) {
            for (int64_t i = 0; i < n; ++i) {
                ++s;
                O.Sekunda = s;
                S.UstawCzas(postr_test::kStart + static_cast<double>(s) * postr_test::kSekunda);
            }
        };
        while (O.Z("OnTelZPoz").empty() && s < 60) krok(1);
        ASSERT_EQ(O.Z("OnTelZPoz").size(), 1u);
        // The other track may take the player's trains: the track is named.
        EXPECT_EQ(O.Z("OnTelZPoz")[0].Tekst, "OnTelZPoz 102 [pełny] [2] 0");
        EXPECT_TRUE(S.TelDaniePoz("102", true));
        while (O.Z("OnWyjazd").empty() && s < 400) krok(1);
        ASSERT_EQ(O.Z("OnWyjazd").size(), 1u);
        EXPECT_EQ(O.Z("OnWyjazd")[0].Tekst, std::string("OnWyjazd 1 60 102 [ET22] [] [] [12 12 -20;5 5 -20] 0 ") +
                                                (rok >= 2020 ? "1" : "0") + " -1");
        // Asked by telephone: the departure is reported with its time; the
        // description was told with the request.
        const int64_t odj = O.Z("OnWyjazd")[0].Sekunda;
        while (O.Z("OnTelOdjazd ").empty() && s < odj + 20) krok(1);
        ASSERT_EQ(O.Z("OnTelOdjazd ").size(), 1u);
        const std::string godz = TimeToHM(postr_test::kStart + static_cast<double>(odj + 10) * postr_test::kSekunda);
        EXPECT_EQ(O.Z("OnTelOdjazd ")[0].Tekst, "OnTelOdjazd 102 [] 0 [" + godz + "] [2]");
    }
}

// The demo station: one telephone-announced track. Its own train is
// announced by telephone, given permission and reported left; the player
// reports its arrival.
TEST_F(PostRSzlakTest, DemoStationAnnouncedDepartureAndArrival)
{
    P.SetTory("1,0,1,0,0");
    P.CzasPrzej = 30;
    P.DodajPociag("1", false, false, "101", 4, 3, 40, "EN57,13,2", "", "", "", "none", "");
    ASSERT_TRUE(Czekaj("OnTelZPoz", 30));
    EXPECT_EQ(W.Z("OnTelZPoz")[0].Tekst, "OnTelZPoz 101 [] [] 0");
    ASSERT_TRUE(P.TelDaniePoz("101", true));
    ASSERT_TRUE(Czekaj("OnWyjazd", 400));
    ASSERT_TRUE(Czekaj("OnTelOdjazd ", 20));
    EXPECT_EQ(Tor(0).NumerWj, "101");
    EXPECT_GT(Tor(0).TCoZ, 0);
    // The player reports the train arrived.
    EXPECT_TRUE(P.SprawdzNumer("101", true));
    EXPECT_EQ(Tor(0).NumerWj, "");
    EXPECT_EQ(Tor(0).TCoZ, 0);
    ASSERT_TRUE(Czekaj("OnTelZrozum", 10));
    EXPECT_TRUE(W.Z("OnTelCoZ").empty());
}

}  // namespace postr_lines_test
