// The block post's trains, crossings and signals: the approach lists, the
// barrier cycle, the closing report, the post's own signals and line block,
// and the station model's events the owner passes on.

#include <gtest/gtest.h>

#include "neighbours/posts/postd.h"
#include "tests/neighbours/posts/support/postd_support.h"

namespace postd_trains_test {

using S = std::vector<std::string>;

// A crossing keeper: one plain track "1", one crossing (road signal 5, right
// barrier 6, left barrier 7) at the post itself.
class PostDTrainsTest : public PostDTest {
protected:
    void SetUp() override
    {
        PostDTest::SetUp();
        w.Podlacz(p);
        p.SetTory("1");
        p.SetSygnD("5");
        p.SetRogatkiP("6");
        p.SetRogatkiL("7");
    }
    // Only the crossing's device events.
    S Urzadzenia()
    {
        S r;
        for (const std::string& z : w.Wez())
            if (z.rfind("OnSter", 0) == 0) r.push_back(z);
        return r;
    }
    TPostD p;
    TPDWlasciciel w;
};

TEST_F(PostDTrainsTest, BarrierCycleOfTheMainCrossing)
{
    ASSERT_TRUE(p.ZglosPociagP("101", "", 0.0f, false, false));
    EXPECT_EQ(p.ZblP[0].T, 8000);
    Kroki(p, 1, 7999);
    EXPECT_EQ(p.LPoc[0], 0);
    Kroki(p, 1, 1);
    EXPECT_TRUE(w.Zalogowano("Dojazd 101"));
    EXPECT_EQ(p.LPoc[0], 1);
    // Road signals at once; the main crossing jumps to 100 ms before W1.
    EXPECT_EQ(p.TimSt[0], 7900);
    EXPECT_EQ(Urzadzenia(), S{"OnSterSD 5 1"});
    EXPECT_TRUE(w.Zalogowano("Zmk 0"));
    Kroki(p, 1, 99);
    EXPECT_TRUE(Urzadzenia().empty());
    Kroki(p, 1, 1);
    EXPECT_EQ(Urzadzenia(), S{"OnSterRg 6 1"});
    Kroki(p, 1, 7999);
    EXPECT_TRUE(Urzadzenia().empty());
    Kroki(p, 1, 1);
    EXPECT_EQ(p.TimSt[0], 16000);
    EXPECT_EQ(Urzadzenia(), S{"OnSterRg 7 1"});
    ASSERT_NE(Akcja(p, 10, "0"), nullptr);  // the equipment check
    EXPECT_EQ(Akcja(p, 10, "0")->T, 5000 + 8000);

    // The train passes the crossing's detector: reported, forgotten.
    p.ZdarzeniePrzejazdu(0, 0, 0, true, false, true, true, "101");
    EXPECT_EQ(p.LPoc[0], 0);
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_EQ(w.Wez(), S{"OnTelPrzejechalP 101||12:00|1"});
    EXPECT_TRUE(w.Zalogowano("Przej 101"));
    EXPECT_EQ(Akcja(p, 19, "101")->Klucz2, "1");

    // Opening: all barriers rise at once, the road signals go off W1 later.
    Kroki(p, 1, 100);
    EXPECT_EQ(p.TimSt[0], 7900);
    EXPECT_EQ(Urzadzenia(), (S{"OnSterRg 6 0", "OnSterRg 7 0"}));
    EXPECT_TRUE(w.Zalogowano("Otw 0"));
    Kroki(p, 1, 7899);
    EXPECT_TRUE(Urzadzenia().empty());
    Kroki(p, 1, 1);
    EXPECT_EQ(Urzadzenia(), S{"OnSterSD 5 0"});
    EXPECT_EQ(p.TimSt[0], 0);
}

TEST_F(PostDTrainsTest, OtherCrossingsCloseAtTheStepsPaceAndStayClosedWhileNeeded)
{
    p.SetSygnD("5;8");
    p.NumGl = 1;
    p.LPoc = {1, 1};
    Kroki(p, 1, 3000);
    EXPECT_EQ(p.TimSt, (std::vector<int32_t>{3000, 7900}));
    Kroki(p, 4, 5000);
    EXPECT_EQ(p.TimSt, (std::vector<int32_t>{16000, 16000}));

    // The owner keeps crossing 0 closed: 6000 ms longer, then asked again.
    w.Utw = {0};
    p.LPoc = {0, 0};
    Kroki(p, 1, 1000);
    EXPECT_EQ(p.TimSt[0], 22000);
    EXPECT_EQ(p.TimSt[1], 7000);
    Kroki(p, 1, 6000);
    EXPECT_EQ(p.TimSt[0], 22000);  // down to W2 and kept again
    w.Utw.clear();
    // A train due within a minute on a plain track keeps it closed.
    p.ZglosPociagN("7", "1", 0.0f, false, false);
    Kroki(p, 1, 6000);
    EXPECT_EQ(p.TimSt[0], 16000);
    Kroki(p, 1, 1);
    EXPECT_EQ(p.TimSt[0], 16000);
}

TEST_F(PostDTrainsTest, CrossingClosedUntilOpenedIgnoresPassingsAndTimeOuts)
{
    p.DzwonekP();
    p.ZamknijWszystkie();
    EXPECT_EQ(p.LPoc[0], 10000);
    p.ZblP[0].T = 0;
    p.ZblP[0].TMax = 5;
    Kroki(p, 1, 10);
    EXPECT_TRUE(w.Zalogowano("nieznany TimeOut"));
    p.ZdarzeniePrzejazdu(0, 0, 0, true, false, true, true, "nieznany");
    EXPECT_EQ(p.LPoc[0], 10000);
}

TEST_F(PostDTrainsTest, TimeOutsReleaseTheCrossingAndQuestionsAskAboutLateTrains)
{
    p.OpoznienieP = 1.0f;
    p.DzwonekP();
    ASSERT_EQ(p.ZblP.size(), 1u);
    EXPECT_TRUE(w.Zalogowano("Nieznany P (Dzw)"));
    EXPECT_EQ(p.ZblP[0].T, 60000);
    EXPECT_EQ(p.ZblP[0].TMax, 21 * 60000);
    Kroki(p, 1, 60000);
    EXPECT_EQ(p.LPoc[0], 1);
    Kroki(p, 1, 20 * 60000);
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_EQ(p.LPoc[0], 0);
    EXPECT_TRUE(w.Zalogowano("nieznany TimeOut"));

    // The question when a reported train does not come; none for a closed
    // track or a shunting movement.
    p.SetTory("1,2");
    p.ZglosPociagN("55", "1", 30.0f, false, false);
    p.ZglosPociagN("56", "2", 30.0f, false, false);
    p.ZglosPociagN("manewr", "1", 30.0f, false, false);
    p.ZMK[1] = true;
    w.Wez();
    for (TPDZbliz& z : p.ZblN) z.TCoZ = 100;
    Kroki(p, 1, 100);
    EXPECT_EQ(w.Wez(), S{"OnTelCoZ 55"});
}

TEST_F(PostDTrainsTest, ClosingReportOfTheMainCrossing)
{
    p.WymogZZP = true;
    Losy = {0, 0, 500};  // the report's delay 5500 ms
    p.ZglosPociagP("101", "1", 0.0f, false, false);
    EXPECT_EQ(p.TZgl, 5500);
    Kroki(p, 1, 8000);
    Kroki(p, 1, 8100);  // closed; the equipment check is pending
    EXPECT_EQ(p.TimSt[0], 16000);
    EXPECT_EQ(p.TZgl, 0);
    w.Wez();
    Kroki(p, 1, 12999);
    EXPECT_TRUE(w.Wez().empty());
    Kroki(p, 1, 1);  // the check is done (no fault): the report
    EXPECT_EQ(w.Wez(), S{"OnTelZamkniety 101"});
    EXPECT_FALSE(p.ZblP[0].DoZgl);
    Kroki(p, 1, 1000);
    EXPECT_TRUE(w.Wez().empty());
}

TEST_F(PostDTrainsTest, ClosingReportWaitsForItsDelayAndNamesOnlyTracksThatAskForIt)
{
    p.SetTory("1,2");
    p.LPoc[0] = 1;
    Kroki(p, 3, 8000);
    p.Zdarzenia.clear();
    p.ZglosPociagP("1", "1", 0.0f, false, false);
    p.ZglosPociagP("2", "2", 0.0f, false, false);
    p.ZZP[1] = true;
    for (TPDZbliz& z : p.ZblP) z.T = 0;
    p.TZgl = 3000;
    w.Wez();
    Kroki(p, 1, 1000);  // due: the delay turns negative and runs out
    EXPECT_EQ(p.TZgl, -2000);
    EXPECT_EQ(p.TKoniec, -2);
    Kroki(p, 1, 2000);
    EXPECT_TRUE(w.Wez().empty());
    Kroki(p, 1, 1);
    EXPECT_EQ(w.Wez(), S{"OnTelZamkniety 2"});
}

TEST_F(PostDTrainsTest, MainCrossingBeyondTheLastMakesNoReport)
{
    p.NumGl = 3;
    p.WymogZZP = true;
    p.LPoc[0] = 1;
    p.ZglosPociagP("1", "1", 0.0f, false, false);
    p.ZblP[0].T = 0;
    Kroki(p, 4, 8000);
    for (const std::string& z : w.Wez()) EXPECT_NE(z.rfind("OnTelZamkniety", 0), 0u) << z;
}

TEST_F(PostDTrainsTest, ApproachPointUpdatesOrMakesTheEntry)
{
    p.SetTory("1,2");
    p.ZglosPociagP("A 1", "2", 10.0f, false, false);
    Losy = {3};
    p.ZblizenieP("a1", 1);  // the reported train, its number as heard
    ASSERT_EQ(p.ZblP.size(), 1u);
    EXPECT_EQ(p.ZblP[0].Numer, "a1");
    EXPECT_EQ(p.ZblP[0].T, 1000);
    EXPECT_EQ(p.ZblP[0].Tor, 1);
    EXPECT_EQ(p.ZblP[0].TCoZ, 400003);
    EXPECT_EQ(p.OstatnieNumery[0], "a1");
    EXPECT_TRUE(w.Zalogowano("Zbl a1 P"));

    p.DzwonekP();  // an unknown train takes the next number
    p.ZblizenieP("B2", 0);
    EXPECT_EQ(p.ZblP[1].Numer, "B2");
    EXPECT_EQ(p.ZblP[1].Tor, -1);
    EXPECT_EQ(p.ZblP[1].TMax, 0);

    // The only entry on a track takes a number heard there.
    p.ZblizenieP("C3", 1);
    EXPECT_EQ(p.ZblP.size(), 2u);
    EXPECT_EQ(p.ZblP[0].Numer, "C3");

    // A new entry otherwise.
    p.ZblizenieP("D4", 0);
    ASSERT_EQ(p.ZblP.size(), 3u);
    EXPECT_EQ(p.ZblP[2].T, 1000);
    EXPECT_EQ(p.ZblP[2].TMax, 600000);

    // Ignored: a crossing closed at the player's request, or the train runs
    // only to a kilometre point the other way.
    p.TelZamknij("1", 1);
    p.ZblizenieP("E5", 0);
    p.Reczne[0] = false;
    p.ZblN.push_back({"F6", 0, -1, -3, 0, 0, false, false, false});
    p.ZblizenieP("f6", 0);
    EXPECT_EQ(p.ZblP.size(), 3u);
}

TEST_F(PostDTrainsTest, TrainMovingAwayTimesOut)
{
    p.SetTory("1,2");
    p.ZblizenieN("10", 0);
    p.ZblizenieN("11", 1);
    p.OddN("10", 0);
    EXPECT_EQ(p.ZblN[0].TMax, 1);
    EXPECT_EQ(p.ZblN[1].TMax, 600000);
    // An unknown number: the only timing entry on that track.
    p.OddN("x", 1);
    EXPECT_EQ(p.ZblN[1].TMax, 1);
    Kroki(p, 1, 1);
    EXPECT_TRUE(p.ZblN.empty());
    EXPECT_TRUE(w.Zalogowano("Odd x N"));
}

TEST_F(PostDTrainsTest, TrackCorrectionAndLineBlockIndication)
{
    p.SetTory("1,2");
    p.ZglosPociagP("9", "1", 5.0f, false, false);
    p.KorTP("9", 1);
    EXPECT_EQ(p.ZblP[0].Tor, 1);
    EXPECT_EQ(p.ZblP[0].Tor2, 1);
    EXPECT_TRUE(w.Zalogowano("KorT 9 t=2"));
    p.KorTP("9", 5);  // no such track: nothing corrected
    EXPECT_EQ(p.ZblP[0].Tor2, 1);

    p.oWblN(12);
    EXPECT_EQ(Akcja(p, 6, "1n")->T, 8000);
    EXPECT_TRUE(w.Zalogowano("oWbl 12 N"));
}

TEST_F(PostDTrainsTest, BellAddsAnUnknownTrainOnlyWithoutSignalWorkedTracks)
{
    p.DzwonekN();
    ASSERT_EQ(p.ZblN.size(), 1u);
    EXPECT_EQ(p.ZblN[0].T, 1);  // at least 1 ms with no delay set
    EXPECT_TRUE(p.ZblN[0].ZDzw);
    EXPECT_TRUE(p.DoZgloszenia);
    p.SetTory("1*");
    p.DzwonekP();
    EXPECT_TRUE(p.ZblP.empty());
}

TEST_F(PostDTrainsTest, PassingPicksTheEntryWithoutANumber)
{
    p.SetTory("1,2");
    struct Przypadek {
        const char* Opis;
        std::vector<TPDZbliz> Lista;
        int32_t j;
        std::string Zostaje;  // the entry left in the list ('' none)
    };
    const Przypadek przypadki[] = {
        {"the only entry", {{"A", 0, -1, 5000, 0, 0, false, false, false}}, 1, ""},
        {"at the crossing on track j",
         {{"A", 1, -1, 0, 0, 0, false, false, false}, {"B", 0, -1, 0, 0, 0, false, false, false}},
         0,
         "A"},
        {"on track j or unknown, not to a kilometre point",
         {{"A", -1, -1, 5000, 0, 0, false, false, false}, {"B", 0, -1, -3, 0, 0, false, false, false}},
         0,
         "B"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        p.ZblP = c.Lista;
        p.ZdarzeniePrzejazdu(0, c.j, 0, true, false, true, true, "");
        EXPECT_EQ(p.ZblP.size(), c.Lista.size() - 1);
        if (!p.ZblP.empty()) {
            EXPECT_EQ(p.ZblP[0].Numer, c.Zostaje);
        }
    }
    // Without crossing devices a train nobody reported neither opens the
    // crossing nor is taken for another.
    p.OnSterRg = nullptr;
    p.OnSterSD = nullptr;
    p.ZblP = {{"A", 0, -1, 5000, 0, 0, false, false, false}};
    p.LPoc[0] = 2;
    p.ZdarzeniePrzejazdu(0, 0, 0, true, false, true, true, "Z");
    EXPECT_EQ(p.LPoc[0], 2);
    EXPECT_EQ(p.ZblP.size(), 1u);
    // Passing in direction N needs the opposite edges; a bad crossing or track
    // from the owner changes nothing.
    p.ZdarzeniePrzejazdu(0, 0, 1, false, true, true, true, "A");
    p.ZdarzeniePrzejazdu(5, 9, 0, true, false, true, true, "A");
    p.ZdarzeniePrzejazdu(-1, -7, -1, false, true, true, true, "A");
    EXPECT_EQ(p.LPoc[0], 2);
    EXPECT_EQ(p.ZblP.size(), 1u);
    EXPECT_EQ(p.ZblP[0].TMax, 0);  // the detector saw it: no time-out any more
}

// A block post with two signal-worked tracks and three crossings, the main
// one in the middle: trains wait at its signals.
class PostDSygnalyTest : public PostDTest {
protected:
    void SetUp() override
    {
        PostDTest::SetUp();
        w.Podlacz(p);
        p.SetTory("1*,2*");
        p.SetSygnD("1;2;3");
        p.NumGl = 1;
        p.OpoznienieN = 2.0f;
    }
    // The recorded events but the crossing's devices.
    S Bez()
    {
        S r;
        for (const std::string& z : w.Wez())
            if (z.rfind("OnSter", 0) != 0) r.push_back(z);
        return r;
    }
    // Reports train n on track 1 (index 0) for direction P and brings it to
    // the post's signal.
    void DoSygnalu(const std::string& n)
    {
        ASSERT_TRUE(p.ZglosPociagP(n, "1", 0.0f, false, false));
        Kroki(p, 1, 60000);
        ASSERT_EQ(p.ZblP.back().T, 8000);  // held until its approach point reports it
        p.ZblizenieP(n, 0);
        Kroki(p, 1, 1000);
    }
    TPostD p;
    TPDWlasciciel w;
};

TEST_F(PostDSygnalyTest, TrainWaitsAtTheSignalUntilTheLineBlockAllows)
{
    w.MPP = {0};
    DoSygnalu("101");
    // Counted on the crossing before the main one; the operator asks for the
    // line block once.
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(p.ZblP[0].T, -1);
    EXPECT_EQ(Akcja(p, 7, "1")->T, 3000);
    EXPECT_TRUE(p.PytanoZBlok[0]);
    Kroki(p, 1, 3000);
    EXPECT_EQ(Bez(), S{"OnTelZBlok 1"});
    Kroki(p, 1, 3000);
    EXPECT_EQ(Akcja(p, 7, "1"), nullptr);

    // The line block given: the signal is requested and counted ahead.
    w.MKP = {0};
    Kroki(p, 1, 1);
    EXPECT_EQ(p.ZblP[0].T, 0);
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_FALSE(p.PytanoZBlok[0]);
    ASSERT_NE(Akcja(p, 8, "00p,101"), nullptr);
    Kroki(p, 1, 30000);
    EXPECT_EQ(p.Sem[0], 1);
    EXPECT_EQ(Bez(), S{"OnSemOdsP 0 1"});

    // The train takes the main crossing: its detector returns the signal.
    p.ZdarzeniePrzejazdu(1, 0, 0, false, false, true, false, "101");
    EXPECT_TRUE(p.ZajEonP[0]);
    EXPECT_EQ(p.Sem[0], 0);
    EXPECT_EQ(Bez(), S{"OnSemOdsP 0 0"});
    EXPECT_TRUE(w.Zalogowano("oSem 1 P (EON)"));
    // It passes: reported, onto the line beyond, the block to be worked.
    p.ZdarzeniePrzejazdu(1, 0, 0, true, false, true, true, "101");
    EXPECT_FALSE(p.ZajEonP[0]);
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 0, 1}));
    ASSERT_EQ(p.ZblP.size(), 1u);
    EXPECT_EQ(p.ZblP[0].T, -2);
    EXPECT_EQ(p.ZblP[0].TCoZ, 2 * 120000 + 300000);
    EXPECT_EQ(Bez(), S{"OnTelPrzejechalP 101||12:00|1"});
    EXPECT_EQ(Akcja(p, 5, "0p")->Klucz2, "101");
    EXPECT_EQ(Akcja(p, 19, "101")->Klucz2, "1");

    // The line section beyond is released: the train is forgotten.
    w.SZP = {0};
    Kroki(p, 1, 1);
    EXPECT_EQ(p.ZblP.size(), 1u);
    w.SZP.clear();
    Kroki(p, 1, 1);
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_EQ(p.Zwolniony[0], "101");
    EXPECT_TRUE(w.Zalogowano("ZwSzl 101 (BL)"));
}

TEST_F(PostDSygnalyTest, WithoutTheSignalTheTrainGoesOnAWrittenOrderOrTheOperatorAsks)
{
    // Telephone announcing: a written order S.
    p.TZP[0] = true;
    DoSygnalu("201");
    EXPECT_EQ(p.ZblP[0].T, 0);
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 1, 1}));
    ASSERT_NE(Akcja(p, 9, "00p,201"), nullptr);

    // Without it the operator asks about the missing signal, once.
    p.Zdarzenia.clear();
    p.TZP[0] = false;
    p.ZblP[0].T = -1;
    Kroki(p, 1, 1);
    ASSERT_NE(Akcja(p, 26, "201"), nullptr);
    EXPECT_EQ(Akcja(p, 26, "201")->T, 40000);
    p.Zdarzenia.clear();
    Kroki(p, 1, 1);
    EXPECT_EQ(Akcja(p, 26, "201"), nullptr);

    // A train of the other direction on the track holds the waiting one.
    p.ZblN.push_back({"300", 0, -1, 50000, 0, 0, false, false, false});
    p.TZP[0] = true;
    Kroki(p, 1, 1);
    EXPECT_EQ(p.ZblP[0].T, -1);
}

// Direction N passes with the opposite detector edges and takes the N keys,
// its question timed from the P delay.
TEST_F(PostDSygnalyTest, TrainOfDirectionNPassesOntoTheLineBeyond)
{
    p.OpoznienieP = 1.4f;
    p.ZblN = {{"400", 1, -1, 0, 0, 0, false, false, false}};
    p.LPoc = {1, 1, 0};
    Losy = {0, 3, 0};  // the draws of kind 20, of the question and of kind 5
    p.ZdarzeniePrzejazdu(1, 1, 0, false, true, true, true, "400");
    ASSERT_EQ(p.ZblN.size(), 1u);
    EXPECT_EQ(p.ZblN[0].T, -2);
    EXPECT_EQ(p.ZblN[0].TCoZ, 3000 + 1 * 120000 + 300000);
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(Bez(), S{"OnTelPrzejechalN 400||00:00|2"});
    EXPECT_EQ(Akcja(p, 20, "400")->Klucz2, "2");
    EXPECT_EQ(Akcja(p, 5, "1n")->T, 45000);
    EXPECT_TRUE(w.Zalogowano("Przej 400"));
    // The P-side detector alone does not take a train of direction N.
    p.ZblN[0].T = 0;
    p.ZdarzeniePrzejazdu(1, 1, 1, false, true, true, true, "400");
    EXPECT_EQ(p.ZblN[0].T, 0);
}

TEST_F(PostDSygnalyTest, ClearedSignalReturnsToStopWhenTheLineBlockWithdraws)
{
    p.Sem = {1, -1};
    w.MPP = {0};
    w.MPN = {1};
    Kroki(p, 1, 1);
    EXPECT_TRUE(Bez().empty());
    w.MPN.clear();
    Kroki(p, 1, 1);
    EXPECT_EQ(Bez(), S{"OnSemOdsN 1 0"});
    EXPECT_EQ(p.Sem, (std::vector<int8_t>{1, 0}));
    EXPECT_TRUE(w.Zalogowano("oSem 2 N (BL)"));
}

TEST_F(PostDSygnalyTest, ApproachIsIgnoredOnAClosedTrack)
{
    p.ZMK[0] = true;
    p.ZblizenieP("1", 0);
    EXPECT_TRUE(p.ZblP.empty());
    // With signal-worked tracks an unknown track makes no entry.
    p.ZblizenieP("2", -1);
    EXPECT_TRUE(p.ZblP.empty());
    p.ZblizenieP("3", 1);
    ASSERT_EQ(p.ZblP.size(), 1u);
    EXPECT_EQ(p.ZblP[0].TMax, 0);
}

}  // namespace postd_trains_test
