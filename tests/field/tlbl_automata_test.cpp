// The simulated neighbouring post against this post's real block ends: the
// BLC automaton's answers and commands with their pauses, the Eap
// automaton's state bits and heartbeat, switching the automata and what
// refuses a command.

#include <gtest/gtest.h>

#include <vector>

#include "field/tlbl.h"
#include "tests/field/support/tlbl_support.h"

namespace tlbl_automata_test {

namespace {

// A BLC end (type 0) with its neighbour switched on; whatever this end sends
// to the network is kept.
class BLCAutomatTest : public ::testing::Test {
protected:
    void Utworz(bool Wj)
    {
        nb = L.DodajBlok("A", "", 0, Wj, false, "");
        L.OnTxLinia1 = [this](TLBL*, int32_t, int32_t, uint16_t s) { Siec.push_back(s); };
        L.UstawAutomat(nb, 1, true);
        Kroki(L, 1);
    }
    const TLBLAutomat& A() const { return L.Blokada(nb)->Automat1; }
    const TBLCSStan& S() const { return Urzadzenie<TBLCS>(L, nb)->Stan(); }

    TLBL L;
    int32_t nb = -1;
    std::vector<uint16_t> Siec;
};

// This post blocks the line: the neighbour answers 6 and may end-block the
// train with "ko" once its 4 s have passed.
TEST_F(BLCAutomatTest, AnswersPoAndEndBlocksAfterItsPause)
{
    Utworz(false);
    ASSERT_EQ(A().Stan, 1);
    Odjazd(L, nb);
    ASSERT_TRUE(L.Po(nb, 1, false));
    EXPECT_LT(S().Po, 0.0f);  // 6 came back at once
    EXPECT_EQ(A().Stan, 1);
    EXPECT_EQ(A().Czas, 4000);
    Kroki(L, 3);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "ko"));
    EXPECT_EQ(S().Po, 0.0f);
    Kroki(L, 1);
    EXPECT_EQ(A().Czas, 0);
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 1, "ko"));
    EXPECT_EQ(S().Po, 0.001f);  // 7 arrived: Po picks up again
    EXPECT_EQ(A().Stan, 1);     // this post keeps the permission
    EXPECT_EQ(A().Czas, 4000);
    Kroki(L, 3);
    EXPECT_TRUE(Urzadzenie<TBLCS>(L, nb)->WStanieZasadniczym());
    EXPECT_TRUE(Siec.empty());  // nothing went to the network
}

// The neighbour holds the permission and hands it over: 1 at once, 3 after
// 3000 ms, then it rests for 4000 ms.
TEST_F(BLCAutomatTest, HandsThePermissionOver)
{
    Utworz(true);
    ASSERT_EQ(A().Stan, -1);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "poz"));
    EXPECT_EQ(S().OstatniKod, 2);  // this end answered the 1
    EXPECT_EQ(A().Stan, 30);
    Kroki(L, 2);
    EXPECT_EQ(S().Poz, 0.0f);
    Kroki(L, 1);
    EXPECT_EQ(S().OstatniKod, 4);  // and now the 3
    EXPECT_EQ(A().Stan, 1);
    EXPECT_EQ(A().Czas, 4000);
    Kroki(L, 3);
    EXPECT_EQ(S().Poz, 1.0f);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "ko"));
    Kroki(L, 1);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "poz"));  // no longer in -1
}

TEST_F(BLCAutomatTest, CommandsInCapitalsAndAtEndTwo)
{
    Utworz(true);
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 2, "PO"));  // end 2 of a station end: Automat1
    EXPECT_EQ(S().Ko, 0.001f);                     // the train is expected here
    EXPECT_EQ(A().Stan, -1);
    EXPECT_EQ(A().Czas, 4000);
    EXPECT_FALSE(L.PolecenieAutomatu(-1, 1, "po"));
    EXPECT_FALSE(L.PolecenieAutomatu(1, 1, "po"));
}

TEST_F(BLCAutomatTest, RefusedWhileOutOfOrderOrSwitchedOff)
{
    Utworz(true);
    L.UstawUsterke(nb, 1, 0);
    const TLBLAutomat przed = A();
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "po"));
    EXPECT_EQ(A(), przed);
    EXPECT_EQ(S().Ko, 0.0f);
    L.UsunUsterke(nb);
    L.UstawAutomat(nb, 1, false);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "po"));
    L.UstawAutomat(nb, 1, true);
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 1, "po"));
}

// Reset: the end sends 900, the neighbour answers 901 and both return to
// their basic state.
TEST_F(BLCAutomatTest, ResetReturnsBothToTheirBasicState)
{
    Utworz(true);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "poz"));
    Kroki(L, 5);
    ASSERT_EQ(A().Stan, 1);
    ASSERT_GT(S().Poz, 0.0f);
    L.ResetBlokady(nb);
    EXPECT_EQ(A().Stan, -1);
    EXPECT_EQ(A().Czas, 4000);  // the pause after answering 900
    EXPECT_TRUE(Urzadzenie<TBLCS>(L, nb)->WStanieZasadniczym());
    EXPECT_EQ(S().Poz, 0.0f);
    EXPECT_TRUE(Siec.empty());
}

// An intermediate post alone has a neighbour on each side: side 3's codes
// go to Automat1, side 4's to Automat2.
TEST(BLCAutomatPostTest, EachSideHasItsNeighbour)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("P", "", 1, false, false, "");
    std::vector<int32_t> siec;
    L.OnTxLinia1 = [&](TLBL*, int32_t, int32_t ns, uint16_t) { siec.push_back(ns); };
    L.UstawAutomat(nb, 1, true);
    L.UstawAutomat(nb, 3, true);  // no such automaton
    EXPECT_FALSE(L.Blokada(nb)->Automat2.Aktywny);
    Kroki(L, 1);
    const TBLCO& post = *Urzadzenie<TBLCO>(L, nb);
    ASSERT_EQ(L.Blokada(nb)->Automat1.Stan, -1);
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 2, "po"));  // Automat2 is off: Automat1 takes it
    EXPECT_EQ(post.Strona(3)->Stan().Ko, 0.001f);
    EXPECT_EQ(post.Strona(4)->Stan().Ko, 0.0f);

    L.UstawAutomat(nb, 2, true);
    ASSERT_EQ(L.Blokada(nb)->Automat2.Stan, 1);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 2, "po"));
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 2, "ko"));
    EXPECT_EQ(L.Blokada(nb)->Automat2.Czas, 4000);
    // Side 4 sends its reset: Automat2 answers, nothing reaches the network.
    siec.clear();
    L.OdbierzKod(nb, 4, 900);
    EXPECT_TRUE(siec.empty());
    EXPECT_EQ(L.Blokada(nb)->Automat2.Stan, 1);

    // The post alone has no reset of its own: only its automata return to
    // their basic state, even while their countdown runs.
    Kroki(L, 4);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "poz"));
    ASSERT_EQ(L.Blokada(nb)->Automat1.Stan, 30);
    L.ResetBlokady(nb);
    EXPECT_EQ(L.Blokada(nb)->Automat1.Stan, -1);
    EXPECT_EQ(L.Blokada(nb)->Automat1.Czas, 3000);
}

// Whole blocks have no neighbour automaton.
TEST(BLCAutomatPostTest, WholeBlocksHaveNone)
{
    TLBL L;
    for (int32_t typ : {2, 3, 6, 7}) {
        const int32_t nb = L.DodajBlok(std::to_string(typ), "", typ, false, false, "");
        L.UstawAutomat(nb, 1, true);
        EXPECT_FALSE(L.Blokada(nb)->Automat1.Aktywny);
        EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "po"));
    }
}

// The neighbour of an Eap end asks for the direction ("wbl"); this post
// grants it and the neighbour takes it, keeping the link alive by answering
// the heartbeats.
TEST(EapAutomatTest, AsksGetsTheDirectionAndDepartsATrain)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("E", "", 4, false, false, "");
    std::vector<uint16_t> siec;
    L.OnTxLinia1 = [&](TLBL*, int32_t, int32_t, uint16_t s) { siec.push_back(s); };
    L.UstawAutomat(nb, 1, true);
    Kroki(L, 1);
    const TLBLAutomat& a = L.Blokada(nb)->Automat1;
    const TEapSStan& s = Urzadzenie<TEapS>(L, nb)->Stan();
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "poz"));  // nobody asked it
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "po"));

    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "WBL"));
    EXPECT_EQ(a.Stan, 20);
    Kroki(L, 1);
    EXPECT_TRUE(a.NadA);
    EXPECT_TRUE(s.Odeb[0]);  // the far end asks
    Kroki(L, 1);
    ASSERT_TRUE(L.PozEap(nb, 1, false));
    Kroki(L, 2);
    ASSERT_TRUE(s.Dp);
    EXPECT_TRUE(a.OdbC);
    EXPECT_EQ(a.Stan, -1);
    EXPECT_EQ(a.Czas, 2000);

    Kroki(L, 2);
    EXPECT_FALSE(a.NadA);  // it no longer asks
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 1, "wyj"));
    EXPECT_EQ(a.Stan, 21);
    Kroki(L, 1);
    EXPECT_TRUE(a.NadD && a.NadE);
    EXPECT_TRUE(s.Odeb[2] && s.Odeb[3]);
    Kroki(L, 10);
    EXPECT_EQ(a.Stan, 22);
    EXPECT_GT(s.CzasPolaczenia, 0);
    EXPECT_TRUE(siec.empty());
}

// Out of order the Eap block refuses the neighbour's commands.
TEST(EapAutomatTest, RefusedWhileOutOfOrder)
{
    TLBL L;
    const int32_t nb = L.DodajBlok("E", "", 4, false, false, "");
    L.UstawAutomat(nb, 1, true);
    L.UstawUsterke(nb, 1, 0);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "wbl"));
    EXPECT_EQ(L.Blokada(nb)->Automat1.Stan, 0);
    L.UsunUsterke(nb);
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 1, "wbl"));
}

}  // namespace

// The neighbour of an Eac line seen from this post (one section, its end
// facing the neighbour directly).
class EacAutomatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb = L.DodajBlokS("E", "", 8, 1, 0, 1, 1, true, false, "");
        L.OnPowtSygnal = [this](TLBL*, int32_t n, int32_t s) { Powt.push_back(n * 100 + s); };
        L.UstawAutomat(nb, 1, true);
        L.NadajFlage(nb, 0, true);  // the section is free
        L.UstawStanToru1(nb, 1, TBLStanToru{false, false, false, 0});
    }
    const TLBLAutomat& A() const { return L.Blokada(nb)->Automat1; }
    const TEacSStan& S() const { return Urzadzenie<TEacP>(L, nb)->Koniec(1)->Stan(); }

    TLBL L;
    int32_t nb = -1;
    std::vector<int32_t> Powt;
};

// Switched on, the neighbour is present at once: the line code 16 and the
// repeater code 38, which the line reports on its next step.
TEST_F(EacAutomatTest, SwitchingOnShowsAPresentNeighbour)
{
    EXPECT_TRUE(S().OdebLinia);
    EXPECT_EQ(A().Stan, 1);
    Kroki(L, 1);
    EXPECT_EQ(Powt, std::vector<int32_t>{5});
    EXPECT_TRUE(A().NadB);  // direction towards the neighbour: 3
    EXPECT_EQ(S().OdebKier, 3);
}

// "azk": 14 at once, 13 after 10000 ms, then state 1 with a 3000 ms pause.
TEST_F(EacAutomatTest, AutomaticDirectionChangeOfTheNeighbour)
{
    Kroki(L, 1);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "AZK"));
    EXPECT_TRUE(S().OdebAOp);
    EXPECT_EQ(A().Stan, 14);
    EXPECT_FALSE(L.PolecenieAutomatu(nb, 1, "a"));
    Kroki(L, 9);
    EXPECT_TRUE(S().OdebAOp);
    Kroki(L, 1);
    EXPECT_FALSE(S().OdebAOp);
    EXPECT_EQ(A().Stan, 1);
    EXPECT_EQ(A().Czas, 3000);
}

// After the reset the neighbour rests in 0; "wbl" asks this post (12 on the
// next step), and when this post gives the direction (a code of 2 to 4) it
// holds it with a 3000 ms pause.
TEST_F(EacAutomatTest, AsksForTheDirectionAndGetsIt)
{
    Kroki(L, 1);
    L.ResetBlokady(nb);
    EXPECT_EQ(A().Stan, 0);
    Kroki(L, 3);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "wbl"));
    EXPECT_EQ(A().Stan, 10);
    EXPECT_EQ(A().Czas, 0);
    EXPECT_FALSE(S().OdebIc);
    Kroki(L, 1);
    EXPECT_TRUE(A().NadA);
    EXPECT_TRUE(S().OdebIc);
    Kroki(L, 1);
    ASSERT_TRUE(L.Pzk(nb, 1, false));
    Kroki(L, 1);
    EXPECT_TRUE(A().OdbB);
    EXPECT_EQ(A().Stan, -1);
    EXPECT_EQ(A().Czas, 2000);  // 3000 set, 1000 of it gone in the same step
    EXPECT_EQ(L.Kierunek(nb), -1);
}

// A fault of the line does not refuse the neighbour's commands.
TEST_F(EacAutomatTest, NotRefusedForAFault)
{
    L.UstawUsterke(nb, 1, 0);
    EXPECT_FALSE(L.FUsterka(nb));
    EXPECT_TRUE(L.PolecenieAutomatu(nb, 1, "azk"));
}

}  // namespace tlbl_automata_test
