// The neighbouring station's telephone dialogue: the call, the items that
// change a line track's settings, the crossing fault reports, the texts the
// operator repeats and the train descriptions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_phone_test {

class PostRTelefonTest : public postr_test::TStacja {
protected:
    // Slot 0 "1": Pr block towards the player; slot 1 "2": no block, from
    // the player; slot 2 "3": automatic block from the player.
    void SetUp() override
    {
        P.SetTory("1,0,1,1,1;2,1,1,2,0;3,2,-3,2,4");
        P.CzasPrzej = 15;
    }
    // The only pending action of a kind.
    TPROdp Jedna(int32_t Rodzaj) const
    {
        const auto a = Akcje(Rodzaj);
        EXPECT_EQ(a.size(), 1u) << "kind " << Rodzaj;
        return a.empty() ? TPROdp{} : a[0];
    }
};

TEST_F(PostRTelefonTest, CallAndItsEnd)
{
    R.Ustaw([](int32_t N) { return N - 1; });
    P.Polaczenie();
    EXPECT_EQ(Jedna(1).T, 4999);
    P.Potwierdz();
    EXPECT_EQ(Jedna(2).T, 3999);
    P.ZaplanujOdp36();
    P.ZaplanujOdp36();  // not twice
    EXPECT_EQ(Jedna(36).T, 3999);

    P.KoniecRozmowy();
    EXPECT_EQ(P.Stan().TKoniec, 3999);
}

TEST_F(PostRTelefonTest, EndAfterTheOperatorHungUp)
{
    P.UstawKoniec(false);
    ASSERT_TRUE(Czekaj("OnTelKoniec", 10));
    EXPECT_EQ(P.Stan().TKoniec, -1);
    // Rozlaczyl: the player's end of the call starts no countdown.
    P.KoniecRozmowy();
    EXPECT_EQ(P.Stan().TKoniec, -2);
    P.KoniecRozmowy();
    EXPECT_EQ(P.Stan().TKoniec, -2);
    Sekundy(25);
    P.KoniecRozmowy();
    EXPECT_EQ(P.Stan().TKoniec, 3000);
    // An item reopens the conversation after the next hang-up.
    Sekundy(3);
    ASSERT_EQ(W.Z("OnTelKoniec").size(), 2u);
    EXPECT_EQ(P.Stan().TKoniec, -1);
    P.UstawTZP("1", true, 1);
    EXPECT_EQ(P.Stan().TKoniec, -2);
}

TEST_F(PostRTelefonTest, AcknowledgingHurriesTheBlockPermission)
{
    P.ReakcjaBlokady1(1);  // the block permission is being given on slot 1
    ASSERT_EQ(Tor(1).TrybP, 2);
    EXPECT_EQ(Tor(1).TTrybP, 9000);
    R.Ustaw([](int32_t N) { return N - 1; });
    P.TelPrzyjalem();
    EXPECT_EQ(Tor(1).TTrybP, 10000);
    EXPECT_EQ(Tor(0).TTrybP, 0);
}

TEST_F(PostRTelefonTest, TelephoneAnnouncingNeedsABlock)
{
    EXPECT_FALSE(P.UstawTZP("2", true, 5));  // slot 1 has no block
    EXPECT_EQ(Jedna(5).T, 3000);
    EXPECT_TRUE(Akcje(17).empty());

    EXPECT_TRUE(P.UstawTZP("1", true, 0.5f));
    const TPROdp z = Jedna(17);
    EXPECT_EQ(z.Klucz1, "0");
    EXPECT_EQ(z.Klucz2, "wpr");
    EXPECT_EQ(z.T, 30000);
    EXPECT_EQ(Jedna(2).T, 3000);
}

TEST_F(PostRTelefonTest, WithoutANameOnlyOneTrackMayFit)
{
    // Both block tracks are without telephone announcing: which one?
    EXPECT_FALSE(P.UstawTZP("", true, 0));
    EXPECT_EQ(Akcje(5).size(), 1u);
    // Closing: three tracks open, none told.
    EXPECT_FALSE(P.UstawZMK("", true, 0));
    // Two-way running off: none has it, so none fits.
    EXPECT_FALSE(P.UstawR2K("", false, 0, false, false));
    P.Zaplanuj(18, 1, "2", "wpr", "");
    Sekundy(1);
    EXPECT_TRUE(P.UstawR2K("", false, 0, false, false));  // only slot 2 has it
    EXPECT_EQ(Jedna(18).Klucz1, "2");
}

TEST_F(PostRTelefonTest, ClosingWaitsForTheLastTrainSent)
{
    EXPECT_TRUE(P.UstawZMK("3", true, 10));  // 10 - 15 minutes: at once
    EXPECT_EQ(Jedna(19).T, 1);
    EXPECT_EQ(Jedna(19).Klucz2, "wpr");
    P.Zaplanuj(19, 1, "2", "wpr", "");
    Sekundy(1);
    EXPECT_TRUE(P.UstawZMK(" 3 ", false, 10));  // opening takes the minutes as given
    EXPECT_EQ(Jedna(19).T, 600000);
    EXPECT_EQ(Jedna(19).Klucz2, "odw");
}

TEST_F(PostRTelefonTest, TwoWayRunningAnnouncedOrRequested)
{
    EXPECT_TRUE(P.UstawR2K("3", true, 2, false, false));
    EXPECT_EQ(Jedna(18).T, 120000);
    EXPECT_EQ(Akcje(2).size(), 1u);
    P.KasujPowtTel();

    // A request at once: answered by the change, not confirmed.
    P.Zaplanuj(2, 1, "", "", "");
    Sekundy(1);
    ASSERT_TRUE(Akcje(2).empty());
    EXPECT_TRUE(P.UstawR2K("1", true, 0, true, true));
    EXPECT_EQ(Jedna(22).Klucz2, "wpr2");
    EXPECT_EQ(Jedna(22).T, 1 + 3000);
    EXPECT_TRUE(Akcje(2).empty());
    EXPECT_TRUE(P.UstawR2K("1", false, 1, true, false));
    ASSERT_EQ(Akcje(22).size(), 2u);
    EXPECT_EQ(Akcje(22)[1].Klucz2, "odw1");
    EXPECT_EQ(Akcje(2).size(), 1u);  // later than 0.3 minutes: confirmed

    EXPECT_FALSE(P.UstawR2K("9", true, 0, false, false));
}

TEST_F(PostRTelefonTest, StoppingDispatch)
{
    // No track named: every used track, one confirmation.
    EXPECT_TRUE(P.UstawWstrzymanie("", "Brzezie", false, false, true, 20));
    const auto z20 = Akcje(20);
    ASSERT_EQ(z20.size(), 3u);
    for (const TPROdp& z : z20) {
        EXPECT_EQ(z.Klucz2, "brzezie");
        EXPECT_EQ(z.Klucz3, "1");
        EXPECT_EQ(z.T, 5 * 60000);  // 20 - 15 minutes
    }
    EXPECT_EQ(Akcje(2).size(), 1u);
    EXPECT_FALSE(P.UstawWstrzymanie("7", "", false, false, true, 0));
    EXPECT_EQ(Akcje(5).size(), 1u);

    const struct {
        const char* Do;
        bool Konczace;
        bool Towarowe;
        const char* Lista;
    } listy[] = {
        {"NONE", false, false, ""},
        {"Olszanka", true, true, "^none"},
        {"", false, true, "^"},
        {"Ąb", false, false, "ąb"},
    };
    for (const auto& l : listy) {
        SCOPED_TRACE(l.Do);
        TPostR Q;
        Q.SetTory("1,0,1,1,1");
        EXPECT_TRUE(Q.UstawWstrzymanie("1", l.Do, l.Konczace, l.Towarowe, false, 0));
        ASSERT_FALSE(Q.Stan().Zdarzenia.empty());
        EXPECT_EQ(Q.Stan().Zdarzenia[0].Klucz2, l.Lista);
        EXPECT_EQ(Q.Stan().Zdarzenia[0].Klucz3, "0");
    }
}

TEST_F(PostRTelefonTest, CrossingFaultReports)
{
    P.TelUsterkaPrzej("12.3 12.3 -20", "1 2");
    P.TelUsterkaPrzej("12.3 12.3 -20", "1,2");  // the same record
    P.TelUsterkaPrzej("40 40 -20", "");
    ASSERT_EQ(P.Stan().UsterkiPrzej.size(), 2u);
    EXPECT_EQ(P.Stan().UsterkiPrzej[0].Tory, "1,2");
    EXPECT_EQ(Akcje(2).size(), 1u);  // confirmed each time (merged while pending)
    P.TelUsterkaPrzej("5", "1   2");
    EXPECT_EQ(P.Stan().UsterkiPrzej.back().Tory, "1,,2");  // three blanks: two commas

    P.TelOdwUsterkiPrzej("40 40 -20", "3");
    EXPECT_EQ(Akcje(5).size(), 1u);
    P.TelOdwUsterkiPrzej("12.3 12.3 -20", "");  // any tracks
    EXPECT_EQ(P.Stan().UsterkiPrzej.size(), 2u);
    P.TelOdwUsterkiPrzej("40 40 -20", "");
    EXPECT_EQ(P.Stan().UsterkiPrzej.size(), 1u);
}

TEST(PostRPowtorzenie, RepetitionText)
{
    TPostR P;
    EXPECT_EQ(P.PowtorzTel(), "|");
    P.DodajPowtTel("12345", "");
    P.DodajPowtTel("pociąg stoi", "odj12345");
    P.DodajPowtTel("2,5", "");
    P.DodajPowtTel("-1", "");
    P.DodajPowtTel("POCIĄG STOI", "ODJ12345");  // the same pair
    P.DodajPowtTel("pociąg stoi", "x");          // the same text under another key: said once
    P.DodajPowtTel("a|b", "");
    EXPECT_EQ(P.Stan().PowtTel.size(), 6u);
    EXPECT_EQ(P.PowtorzTel(), "12345, 2,5|pociąg stoi -1 a&$b");
    P.UsunPowtTel("ODJ12345");
    P.UsunPowtTel("");
    EXPECT_EQ(P.Stan().PowtTel.size(), 5u);
    P.KasujPowtTel();
    EXPECT_EQ(P.PowtorzTel(), "|");
}

TEST(PostRPowtorzenie, LongKeysAreKeptAndComparedCut)
{
    TPostR P;
    const std::string klucz = "dpoz" + std::string(20, '7');
    P.DodajPowtTel("t", klucz);
    P.DodajPowtTel("t", klucz);
    ASSERT_EQ(P.Stan().PowtTel.size(), 1u);
    EXPECT_EQ(P.Stan().PowtTel[0].Klucz.size(), 16u);
    P.UsunPowtTel(klucz);
    EXPECT_TRUE(P.Stan().PowtTel.empty());
}

TEST_F(PostRTelefonTest, DescriptionsFromTheConversation)
{
    P.DodajOpisPoc("", "x", true, false, false, false, 4);
    P.DodajOpisPoc("101", "", true, false, false, false, 4);
    P.DodajOpisPoc("101", "x", false, false, false, false, 4);
    EXPECT_TRUE(P.Stan().OpisyPoc.empty());

    P.DodajOpisPoc("101", "z nadzwyczajną", false, true, false, true, 4);
    P.DodajOpisPoc("101", "Z NADZWYCZAJNĄ", false, true, false, false, 4);  // contained already
    P.DodajOpisPoc("101", "dłuższy", false, true, false, false, 1);
    ASSERT_EQ(P.Stan().OpisyPoc.size(), 1u);
    const TPROpisPoc& o = P.Stan().OpisyPoc[0];
    EXPECT_EQ(o.VD, "z nadzwyczajną, dłuższy");
    EXPECT_EQ(o.VP, "z nadzwyczajną");
    EXPECT_EQ(o.VZ, "");
    EXPECT_EQ(o.TWyg, 3600000);
    EXPECT_EQ(P.OpisDlaTel("101", 1), "z nadzwyczajną, dłuższy");
    // The conversation's parts expire.
    Sekundy(3600);
    EXPECT_EQ(P.Stan().OpisyPoc[0].VD, "");
    EXPECT_EQ(P.Stan().OpisyPoc[0].VP, "");
}

}  // namespace postr_phone_test
