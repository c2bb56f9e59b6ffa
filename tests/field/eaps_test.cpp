// One Eap block end against another: the state bits of a departure and the
// release after the arrival, the heartbeat and the link supervision, the
// desk operations, the desk record with its corrections and hold, faults,
// reset and the 101-byte record.

#include "field/eaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "tests/field/support/block_support.h"

namespace eaps_test {

namespace {

using Kody = std::vector<std::string>;

class EapSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogClear();
        Krok();
        p.Kody.clear();
    }
    void Krok(int32_t dt = 1000, int32_t dtr = 1000)
    {
        p.A.Krok(dt, dtr);
        p.B.Krok(dt, dtr);
    }
    void Kroki(int n, int32_t dt = 1000)
    {
        for (int i = 0; i < n; ++i) Krok(dt, dt);
    }
    // A asks, B gives its permission and A takes the departure direction.
    void Kierunek()
    {
        ASSERT_TRUE(p.A.Wbl(false));
        Krok();
        ASSERT_TRUE(p.B.Poz(false));
        Kroki(3);
        ASSERT_TRUE(p.A.Stan().Op);
    }
    static int LiczbaBledowEap()
    {
        int n = 0;
        for (const auto& w : OUDebugLog().Items())
            n += w.Category == "Eap" && w.Text == "ERR! Zanik transmisji";
        return n;
    }

    TPara<TEapS> p;
};

TEST_F(EapSTest, DepartureAndReleaseAfterTheArrival)
{
    p.A.SetOpPwl(3.0f);
    ASSERT_TRUE(p.A.Wbl(false));
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A2"}));
    EXPECT_TRUE(p.B.Stan().Ic);
    EXPECT_FALSE(p.A.Poz(true));  // A does not see the far end ask

    ASSERT_TRUE(p.B.Poz(false));
    Krok();
    EXPECT_FALSE(p.B.Stan().Dp);
    Krok();  // 1500 ms after Poz
    EXPECT_EQ(p.Sterujace(), (Kody{"B4"}));
    EXPECT_TRUE(p.B.Stan().Dp);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A6", "A1"}));
    EXPECT_TRUE(p.A.Stan().Op);
    EXPECT_EQ(p.A.Stan().Pwl, 1.0f);
    EXPECT_FALSE(p.A.Stan().Wbl);
    EXPECT_TRUE(p.B.Stan().Lzs);
    EXPECT_EQ(p.A.SprMO(), 2);

    // The exit signal: Pwl falls over OpPwl while the train leaves.
    p.A.UstawStanToru2(Tor(true, true, false, 100));
    EXPECT_EQ(p.A.Stan().Pwl, 0.999f);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A8"}));
    EXPECT_TRUE(p.B.Stan().Od);
    p.A.UstawStanToru2(Tor(false, false, false, 0));
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A7"}));
    EXPECT_GT(p.A.Stan().Pwl, 0.0f);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A5", "B3"}));
    EXPECT_TRUE(p.A.Stan().Op);
    EXPECT_EQ(p.A.Stan().Pwl, 0.0f);
    EXPECT_EQ(p.A.SprMO(), 0);

    // The train at B, and B's Ko starts the release.
    p.B.UstawStanToru1(Tor(true, true, false, 40));
    p.B.UstawIt(false);
    p.B.UstawStanToru1(Tor(false, false, false, 0));
    p.B.ZwolnienieIt1();
    p.B.UstawIt(true);
    ASSERT_TRUE(p.B.SKP(false));
    ASSERT_TRUE(p.B.Ko(false));
    EXPECT_EQ(p.B.Stan().Zwbl, 8000);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"B2", "B10"}));
    EXPECT_EQ(p.B.Stan().CzasZwbl2, 4000);
    Krok();
    EXPECT_TRUE(p.A.Stan().Zp);
    EXPECT_FALSE(p.A.Stan().Op);  // the far end took the line back
    Kroki(3);
    EXPECT_EQ(p.Sterujace(), (Kody{"B1"}));
    EXPECT_EQ(p.B.Stan().CzasZwbl2, -1);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A2", "B9"}));
    EXPECT_FALSE(p.B.Stan().Dp);
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A1"}));
    Kroki(2);
    for (const TEapS* k : {&p.A, &p.B}) {
        const TEapSStan& s = k->Stan();
        EXPECT_FALSE(s.Dp || s.Op || s.Nc || s.Ic || s.Zp || s.Wbl);
        EXPECT_EQ(s.Zwbl, 0);
        EXPECT_EQ(k->Kierunek(), 0);
    }
}

TEST_F(EapSTest, DirectionAndOccupationLogs)
{
    std::vector<int> kierA, kierB;
    std::vector<bool> zajB;
    p.A.OnLogKier = [&](TBLUrzadzenie*, int8_t k) { kierA.push_back(k); };
    p.B.OnLogKier = [&](TBLUrzadzenie*, int8_t k) { kierB.push_back(k); };
    p.B.OnLogZaj = [&](TBLUrzadzenie*, bool z) { zajB.push_back(z); };
    ASSERT_TRUE(p.A.Wbl(false));
    Krok();
    // Both show the change being asked (field 14): neutral.
    EXPECT_TRUE(p.A.StanPulp()[14]);
    EXPECT_TRUE(p.B.StanPulp()[14]);
    EXPECT_EQ(kierA, std::vector<int>{});
    ASSERT_TRUE(p.B.Poz(false));
    Kroki(3);
    EXPECT_EQ(kierA, (std::vector<int>{1}));
    EXPECT_EQ(kierB, (std::vector<int>{-1}));
    // B holds Dp without a registered departure: the line counts occupied.
    EXPECT_EQ(zajB, std::vector<bool>{});
    EXPECT_FALSE(p.B.StanPulp()[17]);
    p.A.UstawStanToru2(Tor(true, true, false, 100));
    Krok();
    p.A.UstawStanToru2(Tor(false, false, false, 0));
    Krok();
    EXPECT_EQ(zajB, (std::vector<bool>{true}));
    EXPECT_TRUE(p.B.StanPulp()[17]);
}

TEST_F(EapSTest, PermissionNeedsTheFarEndToKeepAsking)
{
    EXPECT_FALSE(p.B.Poz(false));
    ASSERT_TRUE(p.A.Wbl(false));
    Krok();
    ASSERT_TRUE(p.B.Poz(false));
    EXPECT_FALSE(p.B.Poz(false));  // already counting
    EXPECT_TRUE(p.B.StanPulp()[7] == false);  // reported at the next step
    ASSERT_TRUE(p.A.OWbl(false));  // A stops asking
    Krok();
    Krok();
    EXPECT_EQ(p.B.Stan().Poz, 0);
    EXPECT_FALSE(p.B.Stan().Dp);
}

TEST_F(EapSTest, ReleaseHeldByTheQueries)
{
    Kierunek();
    p.B.UstawStanToru1(Tor(true, true, false, 40));
    p.B.UstawIt(false);
    p.B.UstawStanToru1(Tor(false, false, false, 0));
    p.B.ZwolnienieIt1();
    bool trzymaj = true;
    p.B.OnSprKo1 = [&](TBLUrzadzenie*) { return trzymaj; };
    p.B.OnSprdSKP1 = [](TBLUrzadzenie*) { return true; };  // train end satisfied
    ASSERT_TRUE(p.B.Ko(false));
    Kroki(10);
    EXPECT_EQ(p.B.Stan().Zwbl, 8000);
    EXPECT_TRUE(p.B.Stan().Dp);  // not dropped while the query holds it
    // Meanwhile A's request came: only the queries keep Dp.
    EXPECT_TRUE(p.B.Stan().Ic);
    trzymaj = false;
    p.B.OnSprodSKP1 = [](TBLUrzadzenie*) { return true; };
    Kroki(3);
    EXPECT_EQ(p.B.Stan().Zwbl, 5000);
    EXPECT_TRUE(p.B.Stan().Dp);  // the second query keeps Dp
    p.B.OnSprodSKP1 = nullptr;
    Krok();
    EXPECT_FALSE(p.B.Stan().Dp);
}

TEST(EapSPulpitTest, DeskFieldsThirteenAndTwentyTwoHeld500ms)
{
    TEapS k;
    k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    ASSERT_TRUE(k.Wbl(false));
    k.OdbierzKod(4);  // the far end gives its permission
    k.Krok(100, 100);
    ASSERT_TRUE(k.Stan().Op);
    // The direction given back: Pwl stays 1 without Op and the end asks.
    ASSERT_TRUE(k.OWbl(false));
    k.Krok(100, 100);
    EXPECT_TRUE(k.StanPulp()[13]);
    EXPECT_TRUE(k.StanPulp()[22]);
    EXPECT_FALSE(k.StanPulp()[15]);  // corrected: 13, 22 and 15 were set
    k.OdbierzKod(3);  // the permission goes: Pwl falls at once
    int ile = 0;
    for (;;) {
        k.Krok(100, 100);
        if (!k.StanPulp()[13]) break;
        EXPECT_TRUE(k.StanPulp()[22]);
        ASSERT_LT(++ile, 10);
    }
    EXPECT_EQ(k.Stan().Pwl, 0.0f);
    EXPECT_EQ(ile, 4);  // lit 500 ms after they last were
    EXPECT_FALSE(k.StanPulp()[22]);
}

TEST_F(EapSTest, HeartbeatEverySecondOfRealTime)
{
    TEapS k;
    std::vector<uint16_t> kody;
    k.OnTxLinia = [&](TBLUrzadzenie*, uint16_t s) { kody.push_back(s); };
    for (int i = 0; i < 3; ++i) k.Krok(1000, 300);
    EXPECT_TRUE(kody.empty());
    k.Krok(1000, 300);
    EXPECT_EQ(kody, (std::vector<uint16_t>{20}));
    // A long real step counts as 1666 ms.
    k.Krok(0, 5000);
    EXPECT_EQ(kody.size(), 2u);
    EXPECT_EQ(k.Stan().CzasPolaczenia, 5000 - 4 * 300 - 1666);
}

TEST_F(EapSTest, LinkLossAndRecovery)
{
    ASSERT_TRUE(p.A.Wbl(false));
    Krok();
    ASSERT_TRUE(p.B.Stan().Ic);
    int polaczenia = 0;
    std::vector<bool> stany;
    p.B.OnPolaczenie = [&](TBLUrzadzenie* s, bool w) {
        EXPECT_EQ(s, &p.B);
        stany.push_back(w);
        ++polaczenia;
    };
    // A falls silent: no heartbeat, no bits.
    // B counts the step in which the last heartbeat came: four more steps.
    TBLOnKod linia = p.A.OnTxLinia;
    p.A.OnTxLinia = nullptr;
    Kroki(3);
    EXPECT_EQ(polaczenia, 0);
    Krok();
    EXPECT_EQ(stany, (std::vector<bool>{false}));
    EXPECT_EQ(LiczbaBledowEap(), 1);
    EXPECT_FALSE(p.B.Stan().Odeb[0]);  // the far bits count as off
    Krok();
    EXPECT_FALSE(p.B.Stan().Ic);
    EXPECT_EQ(polaczenia, 1);

    // The next heartbeat is answered with 21, and A sends again the bit that
    // is on (1), not the ones that are off.
    p.Kody.clear();
    p.A.OnTxLinia = linia;
    Krok();
    EXPECT_EQ(stany, (std::vector<bool>{false, true}));
    EXPECT_EQ(p.Sterujace(true), (Kody{"A20", "B21", "B20"}));
    Krok();
    EXPECT_EQ(p.Sterujace(true), (Kody{"A2", "A20", "B20"}));
    EXPECT_TRUE(p.B.Stan().Ic);
    // A heartbeat while the link is up only restarts the supervision.
    Krok();
    EXPECT_EQ(p.Sterujace(true), (Kody{"A20", "B20"}));
    EXPECT_EQ(polaczenia, 2);
}

TEST_F(EapSTest, OutOfOrderEndIsCutOffBothWays)
{
    Kierunek();
    p.A.UstawUsterke();
    EXPECT_TRUE(p.A.FUsterka());
    Krok(200, 200);
    EXPECT_EQ(LiczbaBledowEap(), 1);  // A: 200 ms after the fault
    p.A.UstawIt(false);  // indications still pass
    EXPECT_TRUE(p.B.Stan().DalItZajety);
    p.A.OdbierzKod(2);  // ignored
    EXPECT_FALSE(p.A.Stan().Odeb[0]);
    p.Kody.clear();
    Kroki(5);
    for (const std::string& k : p.Sterujace(true)) EXPECT_EQ(k[0], 'B') << k;  // no bits, no heartbeats
    EXPECT_EQ(LiczbaBledowEap(), 2);  // B after 5000 ms
    int przywrocone = 0;
    p.B.OnPolaczenie = [&](TBLUrzadzenie*, bool w) { przywrocone += w; };
    p.A.UsunUsterke();
    Krok();
    EXPECT_EQ(przywrocone, 1);
    EXPECT_EQ(p.A.Stan().CzasPolaczenia, 5000);
    EXPECT_EQ(p.B.Stan().CzasPolaczenia, 5000 - 1000);  // B stepped after
    EXPECT_EQ(LiczbaBledowEap(), 2);
}

TEST_F(EapSTest, ResetAnswersEvenOutOfOrder)
{
    Kierunek();
    p.B.UstawUsterke();
    p.Kody.clear();
    p.A.ResetBlokady();
    EXPECT_EQ(p.Kody, (Kody{"A900", "B901"}));
    EXPECT_FALSE(p.A.Stan().Op);
    EXPECT_FALSE(p.B.Stan().Dp);
    // The bits that were on go out as off at the next step (B's cannot).
    p.B.UsunUsterke();
    Krok();
    EXPECT_EQ(p.Sterujace(), (Kody{"A5", "B3"}));
}

TEST_F(EapSTest, RecordIs101BytesAndReadsBack)
{
    Kierunek();
    p.A.UstawStanToru1(Tor(true, false, false, 60));
    p.A.NadajFlage(false);
    const auto bajty = Rekord(p.A);
    ASSERT_EQ(bajty.size(), 101u);
    EXPECT_EQ(bajty[35], 0);  // reserved byte
    TEapS c;
    ASSERT_TRUE(Wczytaj(c, bajty));
    EXPECT_EQ(Rekord(c), bajty);
    int ile = 0;
    c.OnZmianaPulp1 = [&](TBLUrzadzenie*, const TEapSStanPulp&) { ++ile; };
    c.Krok(0, 0);
    EXPECT_EQ(ile, 1);  // reported after a load

    TEapS d;
    EXPECT_FALSE(Wczytaj(d, std::vector<uint8_t>(bajty.begin(), bajty.begin() + 60)));
    EXPECT_TRUE(d.Stan().Op);  // what was read stays
}

TEST(EapSPodsTest, PostSidePassesResetAndPostCodes)
{
    TEapS k;
    k.SetPods(true);
    std::vector<uint16_t> linia, dalej;
    k.OnTxLinia = [&](TBLUrzadzenie*, uint16_t s) { linia.push_back(s); };
    k.OnTxPods = [&](TBLUrzadzenie*, uint16_t s) { dalej.push_back(s); };
    k.OdbierzKod(2);
    k.Krok(1000, 1000);
    EXPECT_EQ(dalej, (std::vector<uint16_t>{32}));  // the far end asks
    ASSERT_TRUE(k.Stan().Ic);
    k.UstawUsterke();
    k.OdbierzKod(900);  // passed on, and this side returns at once
    EXPECT_EQ(dalej.back(), 900);
    EXPECT_FALSE(k.Stan().Ic);
    EXPECT_TRUE(std::find(linia.begin(), linia.end(), 901) == linia.end());
    k.PrzekazKod(900);
    EXPECT_EQ(linia.back(), 900);
    k.PrzekazKod(34);
    EXPECT_TRUE(k.Stan().OdebPodsB);
    k.PrzekazKod(77);  // not a post code
}

}  // namespace

}  // namespace eaps_test
