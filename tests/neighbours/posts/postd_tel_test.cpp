// The player's telephone items at the block post: calls and the bell code,
// train reports, arrivals, runs to a kilometre point, track settings,
// closing and opening the crossings, and the repetition records.

#include <gtest/gtest.h>

#include "neighbours/posts/postd.h"
#include "tests/neighbours/posts/support/postd_support.h"

namespace postd_tel_test {

using S = std::vector<std::string>;

class PostDTelTest : public PostDTest {
protected:
    void SetUp() override
    {
        PostDTest::SetUp();
        w.Podlacz(p);
    }
    std::vector<int32_t> Rodzaje() const
    {
        std::vector<int32_t> r;
        for (const TPDOdp& o : p.Zdarzenia) r.push_back(o.Rodzaj);
        return r;
    }
    TPostD p;
    TPDWlasciciel w;
};

TEST_F(PostDTelTest, CallsAreAnsweredAfterTheOperatorsDelay)
{
    Losy = {999};
    p.Polaczenie();
    EXPECT_EQ(Akcja(p, 1)->T, 4999);
    p.Zdarzenia.clear();
    p.Polaczenie2();
    EXPECT_EQ(Akcja(p, 1)->T, 5000);

    // The player ends the call; after the operator hung up it is only marked.
    p.Rozlaczyl = true;
    p.KoniecRozmowy();
    EXPECT_EQ(p.TKoniec, -2);
    p.Rozlaczyl = false;
    p.KoniecRozmowy();
    EXPECT_EQ(p.TKoniec, 3000);
    p.TKoniec = -1;
    p.TelPrzyjalem();
    EXPECT_EQ(p.TKoniec, -2);
}

TEST_F(PostDTelTest, BellCodeCountsTheRings)
{
    p.SygnDzw = true;
    p.OpoznienieP = 1.0f;
    p.SetTory("1");
    p.PolaczenieWyw();
    EXPECT_EQ(p.AutoZmk, 10000);
    EXPECT_TRUE(p.Zdarzenia.empty());  // a bell signal is not answered
    Kroki(p, 1, 5000);
    p.PolaczenieWyw();  // a second ring within 9 s: direction P
    EXPECT_EQ(p.AutoZmk, -10000);
    Kroki(p, 1, 9999);
    EXPECT_TRUE(p.ZblP.empty());
    Kroki(p, 1, 1);
    ASSERT_EQ(p.ZblP.size(), 1u);
    EXPECT_EQ(p.ZblP[0].Numer, "nieznany");
    EXPECT_TRUE(w.Zalogowano("Nieznany P"));

    // A third ring cancels the guess: it expires without a train.
    p.PolaczenieWyw();
    p.PolaczenieWyw();
    p.PolaczenieWyw();
    EXPECT_EQ(p.AutoZmk, 70000);
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{1});
    EXPECT_EQ(Akcja(p, 1)->T, 7000);
    EXPECT_FALSE(p.ZblP[0].ZDzw);  // the rings took the mark off the earlier train
}

TEST_F(PostDTelTest, WithoutBellSignalsTheOperatorAnswersTheRing)
{
    p.PolaczenieWyw();
    EXPECT_EQ(p.AutoZmk, 30000);
    EXPECT_EQ(Akcja(p, 1)->T, 8500);
    Kroki(p, 1, 2000);
    Losy = {0, 700};
    p.PolaczenieWyw();  // the second ring delays the answer
    EXPECT_EQ(p.AutoZmk, -30000);
    EXPECT_EQ(Akcja(p, 1)->T, 10700);

    // At a post with signal-worked tracks a ring is a call.
    TPostD q;
    q.SetTory("1*");
    q.PolaczenieWyw();
    EXPECT_EQ(q.AutoZmk, 0);
    EXPECT_EQ(Akcja(q, 1)->T, 4000);
}

TEST_F(PostDTelTest, ReportReplacesTheTrainGuessedFromABell)
{
    p.SetTory("1");
    p.SetSygnD("5");
    p.AutoZmk = 1;
    Kroki(p, 1, 1);  // an unknown train for N, at once at the crossing
    p.ZblN[0].T = 0;
    p.LPoc[0] = 1;
    ASSERT_TRUE(p.NieznaneZDzw);
    EXPECT_TRUE(p.ZglosPociagN("3 4", "", 2.0f, false, true));
    ASSERT_EQ(p.ZblN.size(), 1u);
    EXPECT_EQ(p.ZblN[0].Numer, "34");
    EXPECT_EQ(p.ZblN[0].Tor, 0);  // the only track
    EXPECT_EQ(p.LPoc[0], 0);
    EXPECT_FALSE(p.NieznaneZDzw);
    EXPECT_TRUE(w.Zalogowano("Dod 34 N"));
    EXPECT_EQ(Akcja(p, 2)->T, 3000);
}

TEST_F(PostDTelTest, ReportTimesTheTrainAndCorrectsAWrongDirection)
{
    p.SetTory("1,2");
    p.OpoznienieP = 3.0f;
    Losy = {50, 1000, 700, 0, 1234};  // b, w, the report's delay, T's floor, TCoZ
    ASSERT_TRUE(p.ZglosPociagP("77", "2", 1.5f, false, true));
    const TPDZbliz& z = p.ZblP[0];
    EXPECT_EQ(z.Tor, 1);
    EXPECT_EQ(z.T, 270000 + 3000);  // (0.050 + 1.5 + 3) minutes
    EXPECT_EQ(z.TCoZ, z.T + 1234 + 1080000);
    EXPECT_TRUE(z.DoZgl);
    EXPECT_EQ(p.TZgl, 1000 + 700 + 5000);
    EXPECT_EQ(Akcja(p, 2)->T, 4000);
    EXPECT_EQ(p.OstatnieNumery[0], "77");

    // The same train reported the other way: the first guess goes.
    ASSERT_TRUE(p.ZglosPociagN("77", "2", 0.0f, false, false));
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_TRUE(w.Zalogowano("KorK 77"));
    EXPECT_EQ(p.ZblN[0].T, 8000);  // never under 8 s

    // Reported again: the entry is timed anew, not doubled.
    ASSERT_TRUE(p.ZglosPociagN("77", "1", 10.0f, false, false));
    ASSERT_EQ(p.ZblN.size(), 1u);
    EXPECT_EQ(p.ZblN[0].T, 600000);
    EXPECT_EQ(p.ZblN[0].Tor, 0);
}

TEST_F(PostDTelTest, ReportNeedsAKnownTrackWhereRequired)
{
    p.SetTory("1,2");
    p.WymogPodaniaToru = true;
    EXPECT_FALSE(p.ZglosPociagP("5", "9", 0.0f, false, true));
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{4});
    // The default track of the direction serves an empty name.
    p.DomyslnyTorP = "2";
    EXPECT_TRUE(p.ZglosPociagP("5", "", 0.0f, false, false));
    EXPECT_EQ(p.ZblP[0].Tor, 1);
}

TEST_F(PostDTelTest, ReportOnAnOccupiedSignalWorkedTrack)
{
    p.SetTory("1*,2*");
    ASSERT_TRUE(p.ZglosPociagP("10", "1", 0.0f, false, true));
    p.Zdarzenia.clear();
    // The operator says the track is held by train 10.
    EXPECT_FALSE(p.ZglosPociagP("11", "1", 0.0f, false, true));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{25});
    EXPECT_EQ(p.Zdarzenia[0].Klucz1, "10");
    EXPECT_EQ(p.Zdarzenia[0].Klucz2, "11");
    EXPECT_EQ(p.ZblP.size(), 2u);  // entered all the same
    // A train of the other direction wins the answer; a closed track accepts.
    p.Zdarzenia.clear();
    p.ZblN.push_back({"20", 0, -1, -1, 0, 0, false, false, false});
    EXPECT_FALSE(p.ZglosPociagP("12", "1", 0.0f, false, true));
    EXPECT_EQ(p.Zdarzenia[0].Klucz1, "20");
    p.Zdarzenia.clear();
    p.ZMK[0] = true;
    EXPECT_TRUE(p.ZglosPociagP("13", "1", 0.0f, false, true));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{2});
    // A run to a kilometre point waits neither for the crossings.
    EXPECT_TRUE(p.ZglosPociagP("14", "2", 0.0f, true, false));
    EXPECT_EQ(p.ZblP.back().T, -3);
    EXPECT_TRUE(w.Zalogowano("Dod 14 P dokm"));
}

TEST_F(PostDTelTest, ArrivalAndSearchForgetTheTrain)
{
    p.SetTory("1,2");
    p.SetSygnD("5");
    p.ZglosPociagP("1", "1", 0.0f, false, false);
    p.ZglosPociagN("2", "2", 0.0f, false, false);
    p.ZblN[0].T = 0;
    p.LPoc[0] = 1;
    p.Zdarzenia.clear();

    EXPECT_TRUE(p.TelPrzyjazd("1", true));
    EXPECT_TRUE(p.ZblP.empty());
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{2});
    p.Zdarzenia.clear();
    EXPECT_TRUE(p.TelPrzyjazd("9", true));  // unknown: which train?
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{3});
    p.Zdarzenia.clear();
    p.Zwolniony[1] = "9";
    EXPECT_TRUE(p.TelPrzyjazd("9", true));  // released at the post: known
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{2});

    p.Zdarzenia.clear();
    EXPECT_TRUE(p.SzukajPociagu("2", true));
    EXPECT_TRUE(p.ZblN.empty());
    EXPECT_EQ(p.LPoc[0], 0);  // released with it
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{2});
    p.Zdarzenia.clear();
    EXPECT_FALSE(p.SzukajPociagu("2", true));  // heard lately: no answer
    EXPECT_TRUE(p.Zdarzenia.empty());
    EXPECT_FALSE(p.SzukajPociagu("3", true));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{3});
    // A shunting movement under any number.
    p.ZglosPociagP("manewr", "1", 0.0f, false, false);
    EXPECT_TRUE(p.TelPrzyjazd("Manewr 5", false));
    EXPECT_TRUE(p.ZblP.empty());
}

TEST_F(PostDTelTest, RunToAKilometrePoint)
{
    p.SetTory("1*,2*");
    Losy = {0, 0, 0, 0, 0, 2000};  // the report's five draws, then the answer
    p.TelZadaniePozKmN("2");
    ASSERT_EQ(p.ZblN.size(), 1u);
    EXPECT_EQ(p.ZblN[0].Numer, "manewr");
    EXPECT_EQ(p.ZblN[0].Tor, 1);
    EXPECT_EQ(Akcja(p, 22, "2")->T, 5000);
    // The track is held now: stop.
    p.TelZadaniePozKmP("2");
    EXPECT_EQ(Akcja(p, 23, "2")->T, 3000);
    EXPECT_TRUE(p.ZblP.empty());
    p.TelZadaniePozKmP("7");
    EXPECT_NE(Akcja(p, 4), nullptr);
}

TEST_F(PostDTelTest, TrackSettingsAreScheduled)
{
    p.SetTory("1,2**,3");
    Losy = {};
    EXPECT_TRUE(p.UstawTZP("1", true, 2.0f, true));
    EXPECT_EQ(Akcja(p, 12, "1")->T, 120000);
    EXPECT_NE(Akcja(p, 2), nullptr);
    // Fixed announcing cannot be switched.
    p.Zdarzenia.clear();
    EXPECT_FALSE(p.UstawTZP("2", false, 0.0f, true));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{4});
    // No name: the only track that would change; two are ambiguous.
    p.Zdarzenia.clear();
    EXPECT_FALSE(p.UstawTZP("", true, 0.0f, false));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{4});
    p.Zdarzenia.clear();
    p.TZP[0] = true;
    EXPECT_TRUE(p.UstawTZP("", true, 0.0f, false));
    EXPECT_EQ(Akcja(p, 12, "3")->T, 1);
    EXPECT_TRUE(p.UstawR2K("2", false, 1.0f, false));
    EXPECT_NE(Akcja(p, 13, "-2"), nullptr);
    EXPECT_TRUE(p.UstawZMK("3", true, 1.0f, false));
    EXPECT_NE(Akcja(p, 14, "3"), nullptr);
    Kroki(p, 1, 60000);
    EXPECT_TRUE(p.ZMK[2]);
    EXPECT_TRUE(p.ZMKToru("3"));
    EXPECT_FALSE(p.ZMKToru(""));  // three tracks: no name means none
    EXPECT_TRUE(p.TZPToru("2"));
    EXPECT_FALSE(p.TZPToru("x"));

    // A very large delay stays within the 32-bit countdown.
    EXPECT_TRUE(p.UstawZMK("1", true, 1e9f, false));
    EXPECT_EQ(Akcja(p, 14, "1")->T, 2147483647);
}

TEST_F(PostDTelTest, ClosingReportSettingsPerTrackOrForAll)
{
    p.SetTory("1,2");
    Losy = {0, 500};
    EXPECT_TRUE(p.UstawZZP("2", true, 0.0f, true));
    EXPECT_EQ(Rodzaje(), (std::vector<int32_t>{15, 2}));
    EXPECT_EQ(p.TZgl, 7500);
    Kroki(p, 1, 1);
    EXPECT_TRUE(p.ZZP[1]);
    p.Zdarzenia.clear();
    EXPECT_FALSE(p.UstawZZP("9", true, 0.0f, true));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{4});
    p.Zdarzenia.clear();
    EXPECT_TRUE(p.UstawZZP("", true, 0.0f, false));
    EXPECT_EQ(Akcja(p, 16, "1")->T, 1);
    Kroki(p, 1, 1);
    EXPECT_TRUE(p.ZZPWsz);
    EXPECT_TRUE(p.ZZPToru("1"));
    EXPECT_TRUE(p.ZZPToru("nic"));  // an unknown track: the setting for all
    EXPECT_TRUE(p.SKPToru("1"));
    p.ZZPWsz = false;
    EXPECT_FALSE(p.SKPToru("1"));
    EXPECT_TRUE(p.SKPToru("2"));
    EXPECT_FALSE(p.SKPToru(""));
    // On a one-track post no name means that track.
    TPostD q;
    q.SetTory("A");
    q.ZZP[0] = true;
    EXPECT_TRUE(q.SKPToru(""));
    EXPECT_TRUE(q.ZZPToru(" a "));
}

TEST_F(PostDTelTest, ClosingAndOpeningTheCrossings)
{
    p.SetTory("1*,2");
    p.SetSygnD("1;2;3");
    p.TelZamknij("101", -2);
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{2, 0, 2}));
    EXPECT_EQ(p.Reczne, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Rodzaje(), std::vector<int32_t>{2});
    p.TelZamknij("11", 1);  // a mask shorter than the crossings: acknowledged only
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{2, 0, 2}));
    // The count of trains never reaches the mark of "closed until opened".
    p.TelZamknij("100", 2147483647);
    EXPECT_EQ(p.LPoc[0], 9999);

    p.ZamknijWszystkie();
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{19999, 10000, 10002}));
    p.TelZamknij("010", 5);
    EXPECT_EQ(p.LPoc[1], 10005);

    // Opening: unknown and timing trains are forgotten, the others named.
    p.Zdarzenia.clear();
    p.ZblP = {{"nieznany", -1, -1, 5000, 100, 0, true, false, false},
              {"A", 1, -1, 50000, 0, 0, false, false, false},
              {"B", 0, -1, -1, 0, 0, false, false, false},
              {"C", 1, -1, 70000, 0, 0, false, false, false}};
    p.ZblN = {{"D", 1, -1, 9000, 600000, 0, false, false, false}};
    Losy = {1500};
    p.TelOtworz();
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(p.Reczne, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(p.ZblP.size(), 3u);
    EXPECT_TRUE(p.ZblN.empty());
    ASSERT_NE(Akcja(p, 18, "A"), nullptr);
    EXPECT_EQ(Akcja(p, 18, "A")->T, 4500);

    // With a train at the crossings the counts stay.
    p.Zdarzenia.clear();
    p.ZblP = {{"E", 1, -1, 0, 0, 0, false, false, false}};
    p.LPoc = {1, 10001, 1};
    p.TelOtworz();
    EXPECT_EQ(p.LPoc, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(Akcja(p, 18, "E")->T, 3000);
}

TEST_F(PostDTelTest, ConfirmedClosingBringsTheTrainsNearer)
{
    p.ZblP = {{"A", -1, -1, 25000, 0, 0, false, false, false}, {"B", -1, -1, 4000, 0, 0, false, false, false}};
    p.ZblN = {{"C", -1, -1, -2, 0, 0, false, false, false}};
    p.PotwierdzZamkniecie();
    EXPECT_EQ(p.ZblP[0].T, 15000);
    EXPECT_EQ(p.ZblP[1].T, 1);
    EXPECT_EQ(p.ZblN[0].T, -2);
    EXPECT_EQ(Akcja(p, 2)->T, 3000);
}

TEST_F(PostDTelTest, RepetitionRecords)
{
    p.DodajPowtTel("12345", "odj12345");
    p.DodajPowtTel("odj", "k");
    p.DodajPowtTel("ODJ", "K");  // the same pair ignoring case
    p.DodajPowtTel("12345", "prz12345678901234567");
    p.DodajPowtTel("-1", "");
    p.DodajPowtTel("2,5", "");
    p.DodajPowtTel("a|b", "");
    EXPECT_EQ(p.PowtTel.size(), 6u);
    EXPECT_EQ(p.PowtTel[2].Klucz, "prz1234567890123");
    std::string t;
    p.PowtorzTel(t);
    EXPECT_EQ(t, "12345, 2,5|odj -1 a&$b");

    p.UsunPowtTel("PRZ12345678901234");  // compared as stored, 16 characters
    p.UsunPowtTel("");
    EXPECT_EQ(p.PowtTel.size(), 5u);
    p.KasujPowtTel();
    p.PowtorzTel(t);
    EXPECT_EQ(t, "|");
}

}  // namespace postd_tel_test
