// The block post's step: scheduling, the operator's shift, the end of a
// call, the bell countdown and what each kind of action does when due.

#include <gtest/gtest.h>

#include "neighbours/posts/postd.h"
#include "tests/neighbours/posts/support/postd_support.h"

namespace postd_step_test {

using S = std::vector<std::string>;
using PostDStepTest = PostDTest;

TEST_F(PostDStepTest, ZaplanujNeverFilesAnActionTwice)
{
    TPostD p;
    p.Zaplanuj(3, 0, "a", "b", true);
    EXPECT_EQ(p.Zdarzenia.back().T, 1);  // at least 1 ms ahead
    p.Zaplanuj(3, 500, "a", "b", false);
    EXPECT_EQ(p.Zdarzenia.size(), 1u);
    EXPECT_EQ(p.Zdarzenia[0].T, 1);      // without zastap the first timing stays
    p.Zaplanuj(3, 500, "a", "b", true);
    EXPECT_EQ(p.Zdarzenia[0].T, 500);
    p.Zaplanuj(3, 500, "A", "b", true);  // keys compare exactly
    p.Zaplanuj(4, 500, "a", "b", true);
    p.Zaplanuj(3, -7, "a", "c", true);
    EXPECT_EQ(p.Zdarzenia.size(), 4u);
    EXPECT_EQ(p.Zdarzenia[3].T, 1);
    p.Zaplanuj(5, 10, std::string(70, 'x'), "", true);
    EXPECT_EQ(p.Zdarzenia.back().Klucz1, std::string(64, 'x'));
    p.Zaplanuj(5, 10, std::string(80, 'x'), "", true);  // the same key once cut
    EXPECT_EQ(p.Zdarzenia.size(), 5u);
}

TEST_F(PostDStepTest, NewOperatorAtSixAndEighteen)
{
    TPostD p;
    p.UstawNazwiska({"A", "B", "C"});
    p.Krok(100, 10.30);  // the first step only takes the time
    Losy = {2, 0};
    p.Krok(100, 10.74);
    EXPECT_EQ(p.NrDyzurnego, 0);
    p.Krok(100, 10.76);  // past 18:00
    EXPECT_EQ(p.NrDyzurnego, 2);
    EXPECT_TRUE(p.Kobieta);
    Losy = {1, 99};
    p.Krok(100, 11.10);  // midnight is no shift change
    EXPECT_EQ(p.NrDyzurnego, 2);
    p.Krok(100, 11.25);  // 06:00
    EXPECT_EQ(p.NrDyzurnego, 1);
    EXPECT_FALSE(p.Kobieta);
    EXPECT_EQ(p.Czas, 11.25);
}

TEST_F(PostDStepTest, OperatorHangsUpWhenTheCallFallsSilent)
{
    TPostD p;
    TPDWlasciciel w;
    w.Podlacz(p);
    p.Zaplanuj(5, 20000, "1p", "12", true);  // a block request soon after the call
    p.Zaplanuj(5, 60000, "2p", "13", true);  // one still far off
    p.KoniecRozmowy();
    EXPECT_EQ(p.TKoniec, 3000);
    Kroki(p, 1, 2000);
    EXPECT_EQ(p.TKoniec, 1000);
    Kroki(p, 1, 1500);
    EXPECT_EQ(p.TKoniec, -1);
    EXPECT_EQ(w.Wez(), S{"OnTelKoniec"});
    EXPECT_TRUE(p.Rozlaczyl);
    // Drawn anew before the actions count down in the same step.
    EXPECT_EQ(Akcja(p, 5, "1p")->T, 5000 - 1500);
    EXPECT_EQ(Akcja(p, 5, "2p")->T, 60000 - 3500);

    // The hang-up window closes 20 s later.
    Kroki(p, 1, 18000);
    EXPECT_TRUE(p.Rozlaczyl);
    EXPECT_EQ(p.TRozlaczyl, 19500);
    Kroki(p, 1, 501);
    EXPECT_FALSE(p.Rozlaczyl);
    EXPECT_EQ(p.TRozlaczyl, 0);
    // Until the player reacts the call stays ended; then the post is idle.
    p.KoniecRozmowy();
    EXPECT_EQ(p.TKoniec, -2);
}

TEST_F(PostDStepTest, CallIsHeldOpenWhileAnAnswerIsNear)
{
    TPostD p;
    p.TKoniec = 300;
    p.Zaplanuj(1, 14000, "", "", true);
    Losy = {500};
    Kroki(p, 1, 0);  // a step of 0 ms still restarts the countdown
    EXPECT_EQ(p.TKoniec, 4500);
    EXPECT_EQ(p.Zdarzenia[0].T, 14000);

    TPostD q;
    q.TKoniec = 300;
    q.TZgl = -100;  // a closing report waits
    Kroki(q, 1, 100);
    EXPECT_EQ(q.TKoniec, 4000);

    // Without a handler the operator hangs up without the window.
    TPostD r;
    r.TKoniec = 100;
    Kroki(r, 1, 100);
    EXPECT_EQ(r.TKoniec, -1);
    EXPECT_FALSE(r.Rozlaczyl);
}

TEST_F(PostDStepTest, BellCountdownMakesUnknownTrains)
{
    struct Przypadek {
        int32_t AutoZmk;
        bool P;  // direction of the unknown train
        const char* Log;
    };
    for (const Przypadek& c : {Przypadek{10000, false, "Nieznany N"}, Przypadek{-10000, true, "Nieznany P"}}) {
        SCOPED_TRACE(c.Log);
        TPostD p;
        TPDWlasciciel w;
        w.Podlacz(p);
        p.OpoznienieP = 1.5f;
        p.OpoznienieN = 0.5f;
        p.AutoZmk = c.AutoZmk;
        Kroki(p, 1, 9999);
        EXPECT_TRUE(p.ZblP.empty() && p.ZblN.empty());
        Losy = {1500};
        Kroki(p, 1, 1);
        EXPECT_EQ(p.AutoZmk, 0);
        EXPECT_TRUE(p.NieznaneZDzw);
        EXPECT_TRUE(p.DoZgloszenia);
        EXPECT_EQ(p.TZgl, 5500 - 1);  // the step's later phases count the new train and the delay
        EXPECT_TRUE(w.Zalogowano(c.Log));
        const auto& lista = c.P ? p.ZblP : p.ZblN;
        ASSERT_EQ(lista.size(), 1u);
        const TPDZbliz& z = lista[0];
        EXPECT_EQ(z.Numer, "nieznany");
        EXPECT_EQ(z.Tor, -1);
        EXPECT_EQ(z.Tor2, -1);
        EXPECT_EQ(z.T, (c.P ? 90000 : 30000) - 1);
        EXPECT_EQ(z.TMax, (c.P ? 1290000 : 1230000) - 1);
        EXPECT_TRUE(z.ZDzw);
        EXPECT_FALSE(z.DoZgl);
    }

    // Above 60000 the countdown expires without a train.
    TPostD p;
    p.AutoZmk = 70000;
    Kroki(p, 1, 6000);
    EXPECT_EQ(p.AutoZmk, 64000);
    Kroki(p, 1, 6000);
    EXPECT_EQ(p.AutoZmk, 0);
    Kroki(p, 1, 60000);
    EXPECT_TRUE(p.ZblP.empty() && p.ZblN.empty());
}

TEST_F(PostDStepTest, AcknowledgementWaitsForThePendingAnswer)
{
    TPostD p;
    TPDWlasciciel w;
    w.Podlacz(p);
    p.Zaplanuj(1, 5000, "", "", true);
    p.Zaplanuj(2, 1000, "", "", true);
    Kroki(p, 1, 3000);
    EXPECT_EQ(Akcja(p, 2)->T, 1000);
    Kroki(p, 1, 2000);
    EXPECT_EQ(w.Wez(), S{"OnTelZglos"});
    EXPECT_EQ(Akcja(p, 2)->T, 1000);
    Kroki(p, 1, 1000);
    EXPECT_EQ(w.Wez(), S{"OnTelZrozum"});
    EXPECT_TRUE(p.Zdarzenia.empty());
}

// Each kind raises its event; UK stops a running end-of-call countdown before
// it, KR clears the hang-up mark after it.
TEST_F(PostDStepTest, ActionsRaiseTheirEvents)
{
    struct Przypadek {
        int32_t Rodzaj;
        std::string K1, K2;
        S Zdarzenia;
        int32_t TKoniec;  // after the action (-2 for UK, 4000 for kind 2, else running)
        bool KR;
    };
    const int32_t biegnie = 5000 - 1;
    const Przypadek przypadki[] = {
        {1, "", "", {"OnTelZglos"}, -2, true},
        {2, "", "", {"OnTelZrozum"}, 4000, true},
        {3, "", "", {"OnTelJakiNr"}, -2, true},
        {4, "", "", {"OnTelJakiTor"}, -2, true},
        {5, "1p", "123", {"OnBLPoKoP 1 123"}, biegnie, false},
        {5, "2N", "9", {"OnBLPoKoN 2 9"}, biegnie, false},
        {5, "p1", "9", {}, biegnie, false},   // the first character must be a digit
        {5, "12p", "9", {}, biegnie, false},  // exactly two characters
        {6, "0p", "", {"OnoWblP 0"}, biegnie, false},
        {6, "3x", "", {"OnoWblN 3"}, biegnie, false},
        {7, "2", "", {"OnTelZBlok 2"}, -2, true},
        {18, "1, 2", "", {"OnTelNiePrzejechal 1, 2"}, -2, true},
        {19, "123", "1", {"OnBLSKPP 123|1"}, biegnie, false},
        {20, "124", "", {"OnBLSKPN 124|"}, biegnie, false},
        {21, "1", "", {"OnTelDPozMP 1"}, biegnie, true},
        {22, "1", "", {"OnTelDPozMN 1"}, biegnie, true},
        {23, "2", "", {"OnTelStojMP 2"}, biegnie, true},
        {24, "2", "", {"OnTelStojMN 2"}, biegnie, true},
        {25, "11", "12", {"OnTelStoj 11 12"}, biegnie, true},
        {26, "77", "", {"OnTelNMPSem 77"}, biegnie, true},
        {17, "x", "", {}, biegnie, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.Rodzaj) + " " + c.K1);
        TPostD p;
        TPDWlasciciel w;
        w.Podlacz(p);
        p.TKoniec = 5000;
        p.Rozlaczyl = true;
        p.Zaplanuj(c.Rodzaj, 1, c.K1, c.K2, true);
        p.Zdarzenia.back().T = 1;
        // The answers of kinds 1 to 4 and 7 and 18 hold the call open; the
        // countdown is then 4000 before the action.
        Kroki(p, 1, 1);
        EXPECT_EQ(w.Wez(), c.Zdarzenia);
        EXPECT_TRUE(p.Zdarzenia.empty());
        const bool trzyma = c.Rodzaj <= 4 || c.Rodzaj == 7 || c.Rodzaj == 18;
        EXPECT_EQ(p.TKoniec, c.TKoniec == biegnie && trzyma ? 4000 : c.TKoniec);
        EXPECT_EQ(p.Rozlaczyl, !c.KR);
    }
}

TEST_F(PostDStepTest, ActionWithoutHandlerIsDropped)
{
    TPostD p;
    for (int32_t r = 1; r <= 26; ++r) p.Zaplanuj(r, 1, "01p,5", "x", true);
    p.TKoniec = 5000;
    p.Rozlaczyl = true;
    // The second step for the acknowledgement, which waits for kind 1. The
    // post has no track and no crossing, so the keys name nothing either.
    Kroki(p, 2, 1);
    EXPECT_TRUE(p.Zdarzenia.empty());
    EXPECT_TRUE(p.Rozlaczyl);
}

TEST_F(PostDStepTest, TrackFlagActions)
{
    TPostD p;
    p.SetTory("1,2,3");
    p.ZZP = {true, true, false};
    struct Przypadek {
        int32_t Rodzaj;
        std::string Klucz;
        std::vector<bool> TPostD::*Flaga;
        std::vector<bool> Po;
    };
    const Przypadek przypadki[] = {
        {12, "2", &TPostD::TZP, {false, true, false}},
        {12, "-2", &TPostD::TZP, {false, false, false}},
        {13, "3", &TPostD::R2K, {false, false, true}},
        {14, "1", &TPostD::ZMK, {true, false, false}},
        {15, "-1", &TPostD::ZZP, {false, true, false}},
        // Texts that name no track change nothing.
        {14, "0", &TPostD::ZMK, {true, false, false}},
        {14, "4", &TPostD::ZMK, {true, false, false}},
        {14, "-2147483648", &TPostD::ZMK, {true, false, false}},
        {14, "x", &TPostD::ZMK, {true, false, false}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.Rodzaj) + " " + c.Klucz);
        p.Zaplanuj(c.Rodzaj, 1, c.Klucz, "", true);
        Kroki(p, 1, 1);
        EXPECT_EQ(p.*c.Flaga, c.Po);
        EXPECT_TRUE(p.Zdarzenia.empty());
    }
    p.Zaplanuj(16, 1, "1", "", true);
    Kroki(p, 1, 1);
    EXPECT_TRUE(p.ZZPWsz);
    EXPECT_TRUE(p.ZZP[1]);
    p.Zaplanuj(16, 1, "0", "", true);
    Kroki(p, 1, 1);
    EXPECT_FALSE(p.ZZPWsz);
    EXPECT_EQ(p.ZZP, (std::vector<bool>{false, false, false}));
}

TEST_F(PostDStepTest, SignalRequestClearsTheSignalOrReportsAFault)
{
    TPostD p;
    TPDWlasciciel w;
    w.Podlacz(p);
    p.SetTory("1*,2*");
    w.MPP = {1};
    p.Zaplanuj(8, 1, "01p,123", "", true);
    Losy = {700};
    Kroki(p, 1, 1);
    EXPECT_EQ(w.Wez(), S{"OnSemOdsP 1 1"});
    EXPECT_TRUE(w.Zalogowano("wSem 01 P"));
    EXPECT_EQ(p.Sem[1], 1);
    ASSERT_NE(Akcja(p, 11, "01p,123"), nullptr);
    EXPECT_EQ(Akcja(p, 11, "01p,123")->T, 3700);

    // The signal check: a failed signal is reported and the train goes on a
    // written order.
    w.AwrSemP = {1};
    Kroki(p, 1, 3700);
    EXPECT_EQ(w.Wez(), S{"OnTelAwrSemP 1"});
    EXPECT_EQ(Akcja(p, 9, "01p,123")->T, 30000);

    // Direction N is not allowed, or the detector holds the track: a fault.
    p.Zdarzenia.clear();
    w.MPN = {0};
    p.ZajEonN[0] = true;
    p.Zaplanuj(8, 1, "00n,55", "", true);
    Kroki(p, 1, 1);
    EXPECT_EQ(w.Wez(), S{"OnTelAwrSemN 0"});
    EXPECT_TRUE(w.Zalogowano("Błąd Sem 00 N"));
    EXPECT_EQ(p.Sem[0], 0);
    // With telephone announcing the fault is not told, the order still made.
    p.Zdarzenia.clear();
    p.TZP[0] = true;
    p.Zaplanuj(8, 1, "00n,56", "", true);
    Kroki(p, 1, 1);
    EXPECT_TRUE(w.Wez().empty());
    EXPECT_NE(Akcja(p, 9, "00n,56"), nullptr);

    // Keys too short, or of a track no longer there, do nothing.
    p.Zdarzenia.clear();
    p.Zaplanuj(8, 1, "01p,", "", true);
    p.Zaplanuj(8, 1, "07p,5", "", true);
    p.Zaplanuj(11, 1, "07p", "", true);
    Kroki(p, 1, 1);
    EXPECT_TRUE(w.Wez().empty());
    EXPECT_TRUE(p.Zdarzenia.empty());
}

TEST_F(PostDStepTest, WrittenOrderWaitsForTelephoneAnnouncing)
{
    TPostD p;
    TPDWlasciciel w;
    w.Podlacz(p);
    p.SetTory("1*,2*");
    const int32_t nr = p.NrRozkazu;
    p.Zaplanuj(9, 3000, "01n,77", "", true);
    Losy = {4999};
    Kroki(p, 1, 1000);  // below 5000 without announcing: pushed back 5 to 10 s
    EXPECT_EQ(Akcja(p, 9, "01n,77")->T, 9999);
    Kroki(p, 2, 4000);
    EXPECT_TRUE(w.Wez().empty());
    EXPECT_GE(Akcja(p, 9, "01n,77")->T, 5000);
    p.TZP[1] = true;
    Kroki(p, 1, 10000);
    EXPECT_EQ(w.Wez(), (S{"OnRozkazSN 77 " + std::to_string(nr + 1) + " 1", "OnBLdPoKoN 1"}));
    EXPECT_TRUE(w.Zalogowano("RozS 77"));
    EXPECT_EQ(p.NrRozkazu, nr + 1);
}

TEST_F(PostDStepTest, CrossingFaultIsReportedOnce)
{
    TPostD p;
    TPDWlasciciel w;
    w.Podlacz(p);
    p.SetSygnD("1;2");
    w.AwrRgSD = {1};
    for (const char* k : {"0", "1", "1", "2"}) {
        p.Zaplanuj(10, 1, k, "", true);
        Kroki(p, 1, 1);
    }
    EXPECT_EQ(w.Wez(), S{"OnTelAwrRgSD 1"});
    EXPECT_TRUE(p.ZglAwrRgSD);
}

}  // namespace postd_step_test
