// Eap blocks made of several ends: a whole block, an intermediate post
// alone and a whole block with a post: the permission through the post,
// link faults cutting the supervision, the post's operations and the
// records in their order.

#include "field/eap_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "tests/field/support/block_support.h"

namespace eap_blocks_test {

namespace {

int LiczbaBledowEap()
{
    int n = 0;
    for (const auto& w : OUDebugLog().Items()) n += w.Category == "Eap" && w.Text == "ERR! Zanik transmisji";
    return n;
}

template <class TBlok>
void Kroki(TBlok& b, int n)
{
    for (int i = 0; i < n; ++i) b.Krok(1000, 1000);
}

// Steps of 1000 ms until the condition holds; the number of steps, or -1
// after ten.
template <class TBlok, class F>
int KrokiDo(TBlok& b, F Warunek)
{
    for (int i = 1; i <= 10; ++i) {
        b.Krok(1000, 1000);
        if (Warunek()) return i;
    }
    return -1;
}

TEST(EapTest, WholeBlockTakesTheDirection)
{
    TEap b;
    std::vector<int> kier;
    b.OnLogKier = [&](TBLUrzadzenie* s, int8_t k) {
        EXPECT_EQ(s, &b);
        kier.push_back(k);
    };
    int pulp2 = 0;
    b.OnZmianaPulp2 = [&](TBLUrzadzenie* s, const TEapSStanPulp&) {
        EXPECT_EQ(s, &b);
        ++pulp2;
    };
    Kroki(b, 1);
    EXPECT_EQ(pulp2, 1);
    ASSERT_TRUE(b.Wbl(1, false));
    Kroki(b, 1);
    ASSERT_TRUE(b.Poz(2, false));
    Kroki(b, 3);
    EXPECT_TRUE(b.SprOP(1));
    EXPECT_TRUE(b.SprMK(2));
    EXPECT_EQ(b.SprMO(1), 2);
    EXPECT_EQ(kier, (std::vector<int>{1}));
    EXPECT_EQ(b.Kierunek(), 1);
    EXPECT_FALSE(b.Wbl(3, false));
    EXPECT_EQ(b.Koniec(3), nullptr);
}

TEST(EapTest, ShortLinkFaultStillLosesTheLink)
{
    LogClear();
    TEap b;
    Kroki(b, 1);
    b.UstawUsterke();
    EXPECT_TRUE(b.FUsterka());
    b.UsunUsterke();
    EXPECT_FALSE(b.FUsterka());
    Kroki(b, 1);
    EXPECT_GE(LiczbaBledowEap(), 1);
    Kroki(b, 2);
    EXPECT_EQ(b.Koniec(1)->Stan().CzasPolaczenia, 5000);
}

TEST(EapTest, LinkFaultDropsHeartbeatsUntilRepaired)
{
    LogClear();
    TEap b;
    Kroki(b, 1);
    ASSERT_TRUE(b.Wbl(1, false));
    Kroki(b, 1);
    ASSERT_TRUE(b.Koniec(2)->Stan().Ic);
    b.UstawUsterke();
    Kroki(b, 6);
    EXPECT_EQ(LiczbaBledowEap(), 2);  // both ends, once each
    EXPECT_FALSE(b.Koniec(2)->Stan().Ic);
    b.UsunUsterke();
    Kroki(b, 2);
    EXPECT_TRUE(b.Koniec(2)->Stan().Ic);  // the bit went out again
}

// ---- The intermediate post ----

class EapOTest : public ::testing::Test {
public:
    void SetUp() override
    {
        post.OnTxLinia3 = [this](TBLUrzadzenie* s, uint16_t k) {
            EXPECT_EQ(s, &post);
            do3.push_back(k);
        };
        post.OnTxLinia4 = [this](TBLUrzadzenie*, uint16_t k) { do4.push_back(k); };
        Krok(1000, 1000);
    }
    // The stations on both lines keep the links up with their heartbeats.
    void Krok(int32_t dt, int32_t dtr)
    {
        post.OdbierzKod(3, 20);
        post.OdbierzKod(4, 20);
        post.Krok(dt, dtr);
    }
    // The station behind side 3 asks; side 4 asks onwards and gets the
    // permission, and side 3 gives its own 1500 ms after side 4 took Op.
    void ZezwolenieStrony3()
    {
        post.OdbierzKod(3, 2);
        ASSERT_EQ(KrokiDo(*this, [this] { return post.Strona(4)->Stan().Nc; }), 2);
        post.OdbierzKod(4, 4);
        ASSERT_EQ(KrokiDo(*this, [this] { return post.Strona(4)->Stan().Op; }), 1);
        ASSERT_EQ(KrokiDo(*this, [this] { return post.Strona(3)->Stan().Dp; }), 3);
    }
    TEapO post;
    std::vector<uint16_t> do3, do4;
};

TEST_F(EapOTest, SidesPassThePermissionThroughPostCodes)
{
    ZezwolenieStrony3();
    auto ma = [](const std::vector<uint16_t>& v, uint16_t k) { return std::find(v.begin(), v.end(), k) != v.end(); };
    EXPECT_TRUE(ma(do4, 2));  // side 4 asked its line
    EXPECT_FALSE(ma(do3, 2));
    EXPECT_TRUE(ma(do3, 4));  // side 3 gave the permission to its line
    EXPECT_EQ(post.StanPulp(3), post.Strona(3)->StanPulp());
}

TEST_F(EapOTest, ArrivalAndDepartureWithoutPrecondition)
{
    EXPECT_FALSE(post.DKoOdsEap(3, false));  // neither Dp here nor Op there
    ZezwolenieStrony3();
    EXPECT_TRUE(post.DKoOdsEap(3, true));
    const auto przed = Rekord(post);
    EXPECT_TRUE(post.DKoOdsEap(3, true));
    EXPECT_EQ(Rekord(post), przed);
    EXPECT_TRUE(post.DKoOdsEap(3, false));
    EXPECT_TRUE(post.Strona(3)->Stan().dKo);
    EXPECT_EQ(post.Strona(4)->Stan().Pwl, 0.0f);
}

TEST_F(EapOTest, KoOnASideNeedsNoTrainEndQuery)
{
    ZezwolenieStrony3();
    post.UstawStanToru(3, Tor(true, true, false, 40));
    post.UstawIt(3, false);
    post.UstawStanToru(3, Tor(false, false, false, 0));
    post.ZwolnienieIt1(3);
    EXPECT_TRUE(post.Ko(3, false));
    EXPECT_EQ(post.Strona(3)->Stan().Zwbl, 8000);
    EXPECT_FALSE(post.Ko(5, false));
}

TEST_F(EapOTest, EventsOfTheSides)
{
    std::vector<bool> pol3;
    post.OnPolaczenie3 = [&](TBLUrzadzenie* s, bool w) {
        EXPECT_EQ(s, &post);
        pol3.push_back(w);
    };
    int pytania = 0;
    post.OnSprKo3 = [&](TBLUrzadzenie*) {
        ++pytania;
        return true;
    };
    ZezwolenieStrony3();
    post.UstawStanToru(3, Tor(true, true, false, 40));
    post.UstawIt(3, false);
    post.UstawStanToru(3, Tor(false, false, false, 0));
    post.ZwolnienieIt1(3);
    ASSERT_TRUE(post.Ko(3, false));
    Krok(1000, 1000);
    EXPECT_GT(pytania, 0);
    EXPECT_EQ(post.Strona(3)->Stan().Zwbl, 8000);  // held by the query
    post.PrzerwijPolaczenie(3);
    post.Krok(1000, 1000);
    EXPECT_EQ(pol3, (std::vector<bool>{false}));
    post.OdbierzKod(3, 20);
    EXPECT_EQ(pol3, (std::vector<bool>{false, true}));
    EXPECT_EQ(do3.back(), 21);
}

TEST_F(EapOTest, EntryConditionNeedsADeparturePossibleOnTheOtherSide)
{
    EXPECT_FALSE(post.SprMP(3));
    ZezwolenieStrony3();
    EXPECT_TRUE(post.SprMP(3));  // side 4 holds Op with Pwl 1
    EXPECT_FALSE(post.SprMP(4));
    EXPECT_FALSE(post.SprMP(2));
}

// ---- A whole block with a post ----

TEST(EapOdsTest, PermissionThroughThePost)
{
    TEapOds b;
    Kroki(b, 1);
    ASSERT_TRUE(b.Wbl(1, false));
    // End 1 asks side 3; side 4 takes Wbl and asks end 2.
    EXPECT_EQ(KrokiDo(b, [&b] { return b.Koniec(2)->Stan().Ic; }), 3);
    ASSERT_TRUE(b.Poz(2, false));
    EXPECT_GT(KrokiDo(b, [&b] { return b.SprOP(1); }), 0);
    EXPECT_TRUE(b.SprMK(3));  // side 3 gave the permission to end 1
    EXPECT_TRUE(b.Post().Strona(4)->SprOP());
    EXPECT_TRUE(b.SprMK(2));
}

TEST(EapOdsTest, EachLinkFaultCutsItsOwnEnds)
{
    LogClear();
    TEapOds b;
    Kroki(b, 1);
    b.UstawUsterke1();
    EXPECT_TRUE(b.FUsterka());
    EXPECT_EQ(b.Koniec(1)->Stan().CzasPolaczenia, 200);
    EXPECT_EQ(b.Post().Strona(3)->Stan().CzasPolaczenia, 200);
    EXPECT_GT(b.Koniec(2)->Stan().CzasPolaczenia, 200);
    Kroki(b, 1);
    EXPECT_EQ(LiczbaBledowEap(), 2);
    b.UsunUsterke();
    EXPECT_FALSE(b.FUsterka());
    b.UstawUsterke2();
    EXPECT_TRUE(b.FUsterka());
    EXPECT_EQ(b.Post().Strona(4)->Stan().CzasPolaczenia, 200);
}

TEST(EapOdsTest, PropertiesReachEveryPart)
{
    TEapOds b;
    b.SetWersja("PS");
    b.SetOpPwl(2.0f);
    for (const TEapS* k : {b.Koniec(1), b.Koniec(2), b.Post().Strona(3), b.Post().Strona(4)}) {
        EXPECT_TRUE(k->OpcjaPs());
        EXPECT_EQ(k->OpPwl(), 2.0f);
    }
    EXPECT_TRUE(b.Post().Strona(4)->Pods());
    EXPECT_FALSE(b.Koniec(1)->Pods());
}

}  // namespace

}  // namespace eap_blocks_test
