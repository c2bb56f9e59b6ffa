// BLC blocks made of several ends: a whole block, an intermediate block
// post alone and a whole block with a post: the wiring, the link faults, the
// post's rules and the records in their order.

#include "field/blc_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/support/block_support.h"

namespace blc_blocks_test {

namespace {

using Pola = std::vector<int>;

// End 1's exit signal cleared for a train and back at stop behind it.
template <class TBlok>
void Odjazd(TBlok& b, int32_t Koniec)
{
    b.UstawStanToru2(Koniec, Tor(true, true, false, 100));
    b.Krok(1000);
    b.UstawStanToru2(Koniec, Tor(false, false, false, 0));
}

// The train enters at the end past a proceed aspect and clears the line
// track circuit; its end is confirmed.
template <class TBlok>
void Przyjazd(TBlok& b, int32_t Koniec)
{
    b.UstawStanToru1(Koniec, Tor(true, true, false, 40));
    b.UstawIt(Koniec, false);
    b.UstawStanToru1(Koniec, Tor(false, false, false, 0));
    b.ZwolnienieIt1(Koniec);
    b.UstawIt(Koniec, true);
    ASSERT_TRUE(b.SKP(Koniec, false));
}

TEST(BLCTest, NormalRunWithItsEvents)
{
    TBLC b;
    std::vector<std::string> zdarzenia;
    std::vector<int> kier;
    std::vector<bool> zaj;
    int pulp1 = 0, pulp2 = 0;
    b.OnLogKier = [&](TBLUrzadzenie* s, int8_t k) {
        EXPECT_EQ(s, &b);
        kier.push_back(k);
    };
    b.OnLogZaj = [&](TBLUrzadzenie* s, bool z) {
        EXPECT_EQ(s, &b);
        zaj.push_back(z);
    };
    b.OnZmianaPulp1 = [&](TBLUrzadzenie* s, const TBLCSStanPulp&) {
        EXPECT_EQ(s, &b);
        ++pulp1;
    };
    b.OnZmianaPulp2 = [&](TBLUrzadzenie*, const TBLCSStanPulp&) { ++pulp2; };

    b.Krok(1000);
    EXPECT_EQ(kier, (std::vector<int>{1}));
    EXPECT_EQ(pulp1, 1);
    EXPECT_EQ(pulp2, 1);
    EXPECT_EQ(Zapalone(b.StanPulp(1)), (Pola{12, 21, 22, 23}));

    Odjazd(b, 1);
    EXPECT_TRUE(b.StanPulp(1)[3]);  // departure registered
    ASSERT_TRUE(b.Po(1, false));
    b.Krok(1000);
    EXPECT_EQ(zaj, (std::vector<bool>{true}));
    EXPECT_EQ(Zapalone(b.StanPulp(2)), (Pola{1, 10, 11, 21, 22, 23}));  // Ko rising
    b.Krok(1000);
    b.Krok(1000);  // the far Ko picks up in three steps
    EXPECT_TRUE(b.SprMK(2));
    EXPECT_EQ(Zapalone(b.StanPulp(2)), (Pola{1, 2, 10, 11, 14, 21, 22, 23}));

    Przyjazd(b, 2);
    EXPECT_TRUE(b.Ko(2, false));
    for (int i = 0; i < 3; ++i) b.Krok(1000);
    EXPECT_EQ(zaj, (std::vector<bool>{true, false}));
    EXPECT_TRUE(b.SprMW(1));
    EXPECT_TRUE(b.SprMW(2));

    // The permission goes to end 2.
    ASSERT_TRUE(b.Poz(1, false));
    for (int i = 0; i < 4; ++i) b.Krok(1000);
    EXPECT_EQ(kier, (std::vector<int>{1, -1}));
    EXPECT_EQ(b.Kierunek(), -1);
    for (int i = 0; i < 2; ++i) b.Krok(1000);
    EXPECT_TRUE(b.SprOP(2));
    EXPECT_FALSE(b.SprOP(1));
    EXPECT_GT(pulp1, 5);
    EXPECT_GT(pulp2, 5);
}

TEST(BLCTest, OdwrGivesEndTwoThePermission)
{
    TBLC b;
    b.SetOdwr(true);
    b.Krok(1000);
    EXPECT_TRUE(b.SprOP(2));
    EXPECT_FALSE(b.SprOP(1));
    EXPECT_EQ(b.Koniec(2)->Stan().Poz, 1.0f);
}

TEST(BLCTest, LinkFaultLosesTrainCodesButNotTheReset)
{
    TBLC b;
    b.Krok(1000);
    Odjazd(b, 1);
    b.UstawUsterke();
    EXPECT_TRUE(b.FUsterka());
    ASSERT_TRUE(b.Po(1, false));
    b.Krok(1000);
    EXPECT_FALSE(b.SprMK(2));
    EXPECT_EQ(b.Koniec(1)->Stan().Po, 1.0f);
    // Indications still pass.
    b.UstawIt(1, false);
    EXPECT_TRUE(b.Koniec(2)->Stan().DalItZajety);
    b.UsunUsterke();
    b.Krok(1000);
    EXPECT_FALSE(b.SprMK(2));  // nothing is resent

    ASSERT_TRUE(b.Po(1, false));
    b.Krok(1000);
    ASSERT_GT(b.Koniec(2)->Stan().Ko, 0.0f);
    b.UstawUsterke();
    b.ResetBlokady();
    EXPECT_TRUE(b.Koniec(1)->WStanieZasadniczym());
    EXPECT_TRUE(b.Koniec(2)->WStanieZasadniczym());
}

TEST(BLCTest, OtherEndNumbersDoNothing)
{
    TBLC b;
    b.Krok(1000);
    for (int32_t n : {0, 3, -1}) {
        EXPECT_FALSE(b.Po(n, false));
        EXPECT_FALSE(b.SprOP(n));
        EXPECT_EQ(b.SprMO(n), 0);
        EXPECT_EQ(Zapalone(b.StanPulp(n)), Pola{});
        EXPECT_EQ(b.Koniec(n), nullptr);
    }
}

// ---- The intermediate post ----

TEST(BLCOTest, ArrivalOnOneSideCountsAsDepartureOnTheOther)
{
    TBLCO post;
    std::vector<uint16_t> do3;
    post.OnTxLinia3 = [&](TBLUrzadzenie* s, uint16_t k) {
        EXPECT_EQ(s, &post);
        do3.push_back(k);
    };
    post.OnTxLinia4 = [](TBLUrzadzenie*, uint16_t) {};
    post.Krok(1000);

    // No train expected from side 3: nothing happens on either side.
    const auto przed = Rekord(post);
    EXPECT_FALSE(post.DKoOds(3, false));
    EXPECT_EQ(Rekord(post), przed);

    post.OdbierzKod(3, 5);
    EXPECT_EQ(do3, (std::vector<uint16_t>{6}));
    for (int i = 0; i < 3; ++i) post.Krok(1000);
    ASSERT_TRUE(post.SprMK(3));
    EXPECT_TRUE(post.DKoOds(3, true));
    EXPECT_TRUE(post.DKoOds(3, false));
    EXPECT_TRUE(post.Strona(3)->Stan().dKo);
    EXPECT_EQ(post.Strona(4)->Stan().Pwl, 1.0f);
    // The dPo of side 4 is a pulse: nothing holds its Pwl once Po has dropped.
    EXPECT_FALSE(post.Strona(4)->Stan().DPoTrzymany);
    ASSERT_TRUE(post.Po(4, false));
    post.OdbierzKod(4, 6);
    for (int i = 0; i < 3; ++i) post.Krok(1000);
    EXPECT_EQ(post.Strona(4)->Stan().Pwl, 0.0f);
    post.OdbierzKod(4, 7);
    for (int i = 0; i < 3; ++i) post.Krok(1000);
    EXPECT_TRUE(post.Strona(4)->WStanieZasadniczym());
}

TEST(BLCOTest, ReportsItsSignalConditionOncePerStep)
{
    TBLCO post;
    post.OnTxLinia3 = [](TBLUrzadzenie*, uint16_t) {};
    post.OnTxLinia4 = [](TBLUrzadzenie*, uint16_t) {};
    int ile = 0;
    post.OnZmObwS = [&](TBLUrzadzenie*) { ++ile; };
    post.Krok(1000);
    EXPECT_EQ(ile, 1);  // both sides report their first step
    post.Krok(1000);
    EXPECT_EQ(ile, 1);
    // Trains expected on both sides: both Ko rise and reach 1 in one step.
    post.OdbierzKod(3, 5);
    post.OdbierzKod(4, 5);
    post.Krok(1000);
    post.Krok(1000);
    EXPECT_EQ(ile, 1);
    post.Krok(1000);
    EXPECT_EQ(ile, 2);
}

TEST(BLCOTest, SignalRecordsAndTheEntryCondition)
{
    TBLCO post;
    std::vector<uint16_t> do3, do4;
    post.OnTxLinia3 = [&](TBLUrzadzenie*, uint16_t k) { do3.push_back(k); };
    post.OnTxLinia4 = [&](TBLUrzadzenie*, uint16_t k) { do4.push_back(k); };
    post.Krok(1000);
    // The signal for trains from side 3 is side 3's entry and side 4's exit.
    post.UstawStanToru(3, Tor(true, true, false, 100));
    EXPECT_EQ(do3, (std::vector<uint16_t>{924}));
    EXPECT_EQ(do4, (std::vector<uint16_t>{927}));
    // Side 4 registered a departure under it: no departure possible there
    // once the signal is back at stop.
    post.Krok(1000);
    post.UstawStanToru(3, Tor(false, false, false, 0));
    post.OdbierzKod(3, 5);
    for (int i = 0; i < 3; ++i) post.Krok(1000);
    EXPECT_FALSE(post.SprMP(3));
}

TEST(BLCOTest, EntryConditionOfASide)
{
    TBLCO post;
    post.OnTxLinia3 = [](TBLUrzadzenie*, uint16_t) {};
    post.OnTxLinia4 = [](TBLUrzadzenie*, uint16_t) {};
    post.Krok(1000);
    EXPECT_FALSE(post.SprMP(3));  // no train expected from side 3
    post.OdbierzKod(3, 5);
    for (int i = 0; i < 3; ++i) post.Krok(1000);
    EXPECT_TRUE(post.SprMP(3));
    EXPECT_FALSE(post.SprMP(4));
    EXPECT_FALSE(post.SprMP(5));
    // The train registered on the line track circuit.
    post.UstawStanToru(3, Tor(true, true, false, 100));
    post.UstawIt(3, false);
    EXPECT_FALSE(post.SprMP(3));
}

// ---- A whole block with a post ----

class BLCOdsTest : public ::testing::Test {
protected:
    void SetUp() override { b.Krok(1000); }
    void Kroki(int n)
    {
        for (int i = 0; i < n; ++i) b.Krok(1000);
    }
    TBLCOds b;
};

TEST_F(BLCOdsTest, PermissionTravelsThroughThePost)
{
    EXPECT_TRUE(b.SprOP(1));
    EXPECT_FALSE(b.SprOP(2));
    ASSERT_TRUE(b.Poz(1, false));
    Kroki(1);
    EXPECT_EQ(b.Koniec(2)->Stan().CzasOdpPoz, 3000 - 1000);  // end 2 answered 2
    EXPECT_LT(b.Koniec(1)->Stan().Poz, 0.0f);
    Kroki(3);
    EXPECT_GT(b.Koniec(2)->Stan().Poz, 0.0f);
    Kroki(2);
    EXPECT_TRUE(b.SprOP(2));
    EXPECT_FALSE(b.SprOP(1));
    EXPECT_TRUE(b.Post().Strona(3)->WStanieZasadniczym());
    EXPECT_TRUE(b.Post().Strona(4)->WStanieZasadniczym());
}

TEST_F(BLCOdsTest, TrainCodesStopAtThePost)
{
    Odjazd(b, 1);
    ASSERT_TRUE(b.Po(1, false));
    Kroki(3);
    EXPECT_TRUE(b.SprMK(3));  // side 3 expects the train
    EXPECT_FALSE(b.SprMK(2));
    // The post passes the train on towards end 2.
    b.UstawStanToru(3, Tor(true, true, false, 100));
    Kroki(1);
    b.UstawStanToru(3, Tor(false, false, false, 0));
    ASSERT_TRUE(b.Po(4, false));
    Kroki(3);
    EXPECT_TRUE(b.SprMK(2));
    EXPECT_EQ(Zapalone(b.StanPulp(3)), Zapalone(b.Post().StanPulp(3)));
}

TEST_F(BLCOdsTest, ResetTravelsFromStationToStation)
{
    Odjazd(b, 1);
    ASSERT_TRUE(b.Po(1, false));
    Kroki(3);
    b.UstawStanToru(3, Tor(true, true, false, 100));
    Kroki(1);
    b.UstawStanToru(3, Tor(false, false, false, 0));
    ASSERT_TRUE(b.Po(4, false));
    Kroki(1);
    ASSERT_FALSE(b.Koniec(2)->WStanieZasadniczym());
    b.ResetBlokady();
    EXPECT_TRUE(b.Koniec(1)->WStanieZasadniczym());
    EXPECT_TRUE(b.Koniec(2)->WStanieZasadniczym());
    EXPECT_TRUE(b.Post().Strona(3)->WStanieZasadniczym());
    EXPECT_TRUE(b.Post().Strona(4)->WStanieZasadniczym());
}

TEST_F(BLCOdsTest, EachLinkFails)
{
    EXPECT_FALSE(b.FUsterka());
    b.UstawUsterke2();
    EXPECT_TRUE(b.FUsterka());
    // Link 1 still works: end 1's train reaches side 3.
    Odjazd(b, 1);
    ASSERT_TRUE(b.Po(1, false));
    Kroki(3);
    EXPECT_TRUE(b.SprMK(3));
    b.UsunUsterke();
    b.UstawUsterke1();
    EXPECT_TRUE(b.FUsterka());
    b.UsunUsterke();
    EXPECT_FALSE(b.FUsterka());
}

TEST_F(BLCOdsTest, PostEventsComeOutWithTheCompositeAsSender)
{
    std::vector<int> strony;
    b.OnZmianaPulp3 = [&](TBLUrzadzenie* s, const TBLCSStanPulp&) {
        EXPECT_EQ(s, &b);
        strony.push_back(3);
    };
    b.OnZmianaPulp4 = [&](TBLUrzadzenie*, const TBLCSStanPulp&) { strony.push_back(4); };
    int obw = 0;
    b.OnZmObwS = [&](TBLUrzadzenie* s) {
        EXPECT_EQ(s, &b);
        ++obw;
    };
    Odjazd(b, 1);
    b.Po(1, false);
    Kroki(3);
    EXPECT_EQ(strony.front(), 3);
    EXPECT_GT(obw, 0);
}

TEST(BLCOdsWlasnosciTest, PropertiesReachEveryPart)
{
    TBLCOds b;
    b.SetWersja("ps");
    b.SetTBlok(2.0f);
    b.SetOpPwl(1.5f);
    b.SetOdwr(true);
    for (const TBLCS* k : {b.Koniec(1), b.Koniec(2), b.Post().Strona(3), b.Post().Strona(4)}) {
        EXPECT_TRUE(k->OpcjaPs());
        EXPECT_EQ(k->TBlok(), 2.0f);
        EXPECT_EQ(k->OpPwl(), 1.5f);
    }
    EXPECT_FALSE(b.Koniec(1)->DefPoz());
    EXPECT_TRUE(b.Koniec(2)->DefPoz());
    EXPECT_TRUE(b.Post().Odwr());
    EXPECT_TRUE(b.Post().Strona(3)->DefPoz());
    EXPECT_TRUE(b.Post().Strona(3)->Pods());
}

}  // namespace

}  // namespace blc_blocks_test
