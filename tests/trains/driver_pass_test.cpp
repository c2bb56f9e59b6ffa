// Pass 1 of one train: the countdowns and timed stops at its start, the
// kilometre position and the expiry of orders O, the sort by distance.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/stream.h"
#include "tests/trains/support/driver_support.h"
#include "trains/driver_pass.h"

namespace driver_pass_test {

namespace {

using driver_test::DriverFixture;
using driver_test::Syg;

class DriverPassTest : public DriverFixture {};

TEST_F(DriverPassTest, CommandCountdownGivesThePendingSpeed)
{
    P().vPolec = 40.0f;
    P().tPolec = 500;
    m.FP1Odliczania(0, S);
    EXPECT_EQ(P().tPolec, 200);
    EXPECT_EQ(P().vZad, 0.0f);
    m.FP1Odliczania(0, S);
    EXPECT_EQ(P().tPolec, -1);
    EXPECT_EQ(P().vZad, 40.0f);
    EXPECT_EQ(P().vPolec, 0.0f);
    EXPECT_EQ(P().vOstatnia, 40.0f);

    // An idle countdown stays idle; vOstatnia keeps the last non-zero speed.
    P().vZad = 0.0f;
    m.FP1Odliczania(0, S);
    EXPECT_EQ(P().tPolec, -1);
    EXPECT_EQ(P().vOstatnia, 40.0f);
}

TEST_F(DriverPassTest, ShuntingStartCountdown)
{
    struct {
        const char* opis;
        int32_t tManewr;
        float vPolec;
        int32_t krokow;
        int32_t tPo;
        bool manewr;
    } const przypadki[] = {
        {"forward, not yet", 4000, 25.0f, 13, 100, false},
        {"forward, after 4000 ms", 4000, 25.0f, 14, 0, true},
        {"backward after 4000 ms", -4000, -25.0f, 14, 0, true},
        {"replaced by another speed", 4000, 40.0f, 1, 0, false},
        {"replaced by the opposite direction", 4000, -25.0f, 1, 0, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().manewr = false;
        P().tManewr = c.tManewr;
        P().vPolec = c.vPolec;
        P().tPolec = 100000;  // keeps vPolec pending
        for (int32_t k = 0; k < c.krokow; ++k) m.FP1Odliczania(0, S);
        EXPECT_EQ(P().tManewr, c.tPo);
        EXPECT_EQ(P().manewr, c.manewr);
    }
}

TEST_F(DriverPassTest, DelayedChange)
{
    struct {
        const char* opis;
        float vZad;
        float vOdlWar;
        float vZadPo;
    } const przypadki[] = {
        {"the set speed is still the one it replaces", 60.0f, 60.0f, 30.0f},
        {"the set speed changed meanwhile", 50.0f, 60.0f, 50.0f},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().vZad = c.vZad;
        P().vOdlWar = c.vOdlWar;
        P().vOdl = 30.0f;
        P().tOdl = 250;
        P().tPolec = -1;
        m.FP1Odliczania(0, S);
        EXPECT_EQ(P().tOdl, -1);
        EXPECT_EQ(P().vZad, c.vZadPo);
    }
}

TEST_F(DriverPassTest, TimedStopOfTwoMinutes)
{
    P().postoj = {{12.0f, 2.0f, 60.0f}, {15.0f, 3.0f, 0.0f}};
    P().tPolec = -1;
    int32_t czas = 0;
    while (P().postoj.size() == 2 && czas < 200000) {
        m.FP1Odliczania(0, S);
        czas += S.ds;
    }
    EXPECT_EQ(czas, 120000);
    EXPECT_EQ(P().vZad, 60.0f);
    EXPECT_EQ(P().kier, 1);
    ASSERT_EQ(P().postoj.size(), 1u);
    EXPECT_EQ(P().postoj[0].kmPostoju, 15.0f);  // the unarmed stop stays
    EXPECT_EQ(P().postoj[0].czasPostoju, 3.0f);
}

TEST_F(DriverPassTest, TimedStopCountsOnlyWhileStanding)
{
    P().postoj = {{12.0f, 1.0f, -30.0f}};
    P().v = 3.0f;
    for (int k = 0; k < 300; ++k) m.FP1Odliczania(0, S);
    EXPECT_EQ(P().postoj[0].czasPostoju, 1.0f);
    P().v = 0.0f;
    for (int k = 0; k < 200; ++k) m.FP1Odliczania(0, S);
    EXPECT_TRUE(P().postoj.empty());
    EXPECT_EQ(P().vZad, -30.0f);
    EXPECT_EQ(P().kier, -1);
}

TEST_F(DriverPassTest, ResetOfWhatThePassRebuilds)
{
    P().log = {"x"};
    P().vogr = {{40.0f, 100.0f}};
    P().ddw4 = true;
    P().powodStop = "S1";
    P().tekstOgr = "Stój";
    P().odlPowodu = 12.0f;
    S.StoprMoze = false;
    S.StopPrzed = true;
    S.WyjazdPrzed = true;
    S.PostojAktywny = true;
    m.FP1Odliczania(0, S);
    EXPECT_TRUE(P().log.empty());
    EXPECT_TRUE(P().vogr.empty());
    EXPECT_FALSE(P().ddw4);
    EXPECT_TRUE(P().powodStop.empty());
    EXPECT_TRUE(P().tekstOgr.empty());
    EXPECT_EQ(P().odlPowodu, 0.0f);
    EXPECT_TRUE(S.StoprMoze);
    EXPECT_FALSE(S.StopPrzed);
    EXPECT_FALSE(S.WyjazdPrzed);
    EXPECT_FALSE(S.PostojAktywny);
}

TEST_F(DriverPassTest, KilometrePosition)
{
    struct {
        const char* opis;
        int8_t d;
        float odl;
        float par1;
        float par2;
        float km;
        bool kmKier;
    } const przypadki[] = {
        {"forward, kilometres fall ahead", 1, 300.0f, 12.4f, -1.0f, 12.7f, true},
        {"forward, kilometres grow ahead", 1, 300.0f, 12.4f, 1.0f, 12.1f, false},
        {"backward, kilometres fall ahead", -1, 300.0f, 12.4f, -1.0f, 12.74f, false},
        {"backward, kilometres grow ahead", -1, 300.0f, 12.4f, 1.0f, 12.06f, true},
        {"a post without kilometre", 1, 300.0f, -100.0f, 1.0f, -100.0f, false},
        {"a post out of reach keeps the position", 1, 500.0f, 12.4f, 1.0f, 7.0f, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().km = 7.0f;
        P().kmKier = false;
        S.d = c.d;
        // The nearest post counts; a farther one is ignored.
        m.FP1Km(0, S, {Syg("km", 770, c.odl + 100.0f, 99.0f, 1.0f), Syg("km", 770, c.odl, c.par1, c.par2)});
        EXPECT_NEAR(P().km, c.km, 1e-4);
        EXPECT_EQ(P().kmKier, c.kmKier);
    }
    // The reach grows with the braking distance.
    Ham = [](float, float) { return 400.0f; };
    S.d = 1;
    m.FP1Km(0, S, {Syg("km", 770, 550.0f, 12.0f, -1.0f)});
    EXPECT_NEAR(P().km, 12.55f, 1e-4);
    // No post: nothing changes.
    P().km = 3.0f;
    m.FP1Km(0, S, {Syg("S1", 0, 50.0f)});
    EXPECT_EQ(P().km, 3.0f);
}

// The pass reads the kilometre position after sorting the list and taking
// the posts out; it must find the post the trace's order gives: the first of
// equal distances, the nearest past items whose distance is not a number, a
// post whose distance is not a number when it comes first, and with a post
// of a fixed tag (the list stays whole) the same.
TEST_F(DriverPassTest, KilometrePositionAfterTheSortEqualsTheTracesOrder)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct {
        const char* opis;
        std::vector<TSRKRekordSyg> L;
    } const przypadki[] = {
        {"the nearest post comes last", {Syg("km", 770, 300.0f, 12.4f, -1.0f), Syg("S1", 0, 50.0f), Syg("km", 770, 100.0f, 11.0f, 1.0f)}},
        {"equal distances", {Syg("S2", 40, 20.0f), Syg("km", 770, 100.0f, 12.0f, 1.0f), Syg("km", 770, 100.0f, 13.0f, -1.0f)}},
        {"an item without distance between", {Syg("km", 770, 200.0f, 12.0f, 1.0f), Syg("S1", 0, nan), Syg("km", 770, 100.0f, 13.0f, -1.0f)}},
        {"a post without distance first", {Syg("km", 770, nan, 12.0f, 1.0f), Syg("km", 770, 100.0f, 13.0f, -1.0f)}},
        {"a post without distance between", {Syg("km", 770, 100.0f, 12.0f, 1.0f), Syg("", 770, nan, 13.0f, 1.0f), Syg("km", 770, 50.0f, 14.0f, -1.0f)}},
        {"behind an item without distance", {Syg("S1", 0, 300.0f), Syg("S3", 100, nan), Syg("km", 770, 40.0f, 15.0f, 1.0f), Syg("km", 770, 30.0f, 16.0f, 1.0f)}},
        {"a post with a fixed tag keeps the list whole", {Syg("km", 770, 300.0f, 12.0f, 1.0f), Syg("WK", 770, 200.0f, 9.0f, 1.0f), Syg("km", 770, 150.0f, 13.0f, -1.0f)}},
        {"a post with a fixed tag is the nearest", {Syg("km", 770, 300.0f, 12.0f, 1.0f), Syg("WK", 770, 100.0f, 9.0f, -1.0f), Syg("km", 770, 100.0f, 13.0f, -1.0f)}},
    };
    for (const int8_t d : {int8_t{1}, int8_t{-1}}) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(c.opis);
            S.d = d;
            P().km = 7.0f;
            P().kmKier = false;
            m.FP1Km(0, S, c.L);
            const float km = P().km;
            const bool kmKier = P().kmKier;
            P().km = 7.0f;
            P().kmKier = false;
            TSRKTablRekordSyg l(c.L.begin(), c.L.end());
            m.FP1Kierunek(0, S, l);
            EXPECT_EQ(std::bit_cast<uint32_t>(P().km), std::bit_cast<uint32_t>(km));
            EXPECT_EQ(P().kmKier, kmKier);
        }
    }
}

TEST_F(DriverPassTest, OrdersOExpire)
{
    auto rozO = [](float od, float doKm, float v, bool byl, bool jest) {
        TSRKRozO o;
        o.kmOd = od;
        o.kmDo = doKm;
        o.vOgr = v;
        o.bylWZasiegu = byl;
        o.wZasiegu = jest;
        return o;
    };
    P().RozO = {
        rozO(10.0f, 11.0f, 40.0f, true, false),  // left: km 12.7 is more than 1 km from both ends
        rozO(12.0f, 13.0f, 40.0f, true, false),  // within 1 km of an end: stays
        rozO(10.0f, 11.0f, 40.0f, false, false),  // not reached yet: stays
        rozO(20.0f, 20.0f, 0.0f, false, false),  // a permission without speed: used up when moving on
    };
    P().vZad = 20.0f;
    m.FP1Km(0, S, {Syg("km", 770, 300.0f, 12.4f, -1.0f)});
    ASSERT_EQ(P().RozO.size(), 2u);
    EXPECT_EQ(P().RozO[0].kmOd, 10.0f);
    EXPECT_FALSE(P().RozO[0].bylWZasiegu);
    EXPECT_EQ(P().RozO[1].kmOd, 12.0f);

    // While shunting, or standing, the permission stays.
    P().RozO = {rozO(20.0f, 20.0f, 0.0f, false, false)};
    P().manewr = true;
    m.FP1Km(0, S, {Syg("km", 770, 300.0f, 12.4f, -1.0f)});
    EXPECT_EQ(P().RozO.size(), 1u);
    P().manewr = false;
    P().vZad = 0.0f;
    m.FP1Km(0, S, {Syg("km", 770, 300.0f, 12.4f, -1.0f)});
    EXPECT_EQ(P().RozO.size(), 1u);
}

// The whole look at one direction's list: the stop reason comes from the
// list as swept, the speeds from the list as weighed.
TEST_F(DriverPassTest, OneDirectionFromSweptListToDecision)
{
    driver_test::LosowanieStale los(0.0);
    struct {
        const char* opis;
        TSRKTablRekordSyg L;
        float v;
        double zegar;  // minutes of the day
        float vZad;
        float vPolec;
        const char* powod;
        const char* tekst;
        bool stopPrzed;
    } const przypadki[] = {
        {"standing before a proceed aspect, wagons behind it far away",
         {Syg("TRN", 0, 900.0f), Syg("S1", 60, 300.0f)},
         0.0f, 600.0, 0.0f, 60.0f, "S1", "V=60", false},
        {"running onto the exit signal before departure: it reads as stop",
         {Syg("S3", 40, 320.0f)},
         80.0f, 599.5, 0.0f, 0.0f, "S3", "V=40", false},
        {"running onto the exit signal after departure",
         {Syg("S3", 40, 320.0f)},
         80.0f, 600.5, 80.0f, 0.0f, "S3", "V=40", false},
        {"standing before a stop signal, ready to ask for Sz",
         {Syg("S1", 0, 300.0f), Syg("S2", 100, 200.0f)},
         0.0f, 600.0, 0.0f, 100.0f, "S2", "V=100", true},
    };
    const TSRKSklad wzor = P();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P() = wzor;
        P().v = c.v;
        P().vZad = c.v;
        P().semwyj = "S3";
        P().odj = 10.0f / 24.0f;
        P().tSz = 1;
        m.FCzas = 45000.0 + c.zegar / 1440.0;
        // 80 km/h to 0: 320 m, to 40: 240 m.
        Ham = [](float Od, float Do) { return (Od * Od - Do * Do) / 20.0f; };
        TSRK::TPrzebieg1Stan s = S;
        m.FP1Odliczania(0, s);
        TSRKTablRekordSyg L = c.L;
        m.FP1Kierunek(0, s, L);
        EXPECT_EQ(P().vZad, c.vZad);
        EXPECT_EQ(P().vPolec, c.vPolec);
        EXPECT_EQ(P().powodStop, c.powod);
        EXPECT_EQ(P().tekstOgr, c.tekst);
        EXPECT_EQ(s.StopPrzed, c.stopPrzed);
        EXPECT_FALSE(P().log.empty());
    }
}

TEST_F(DriverPassTest, SortByDistanceKeepsTheOrderOfEqualDistances)
{
    TSRKTablRekordSyg L = {Syg("a", 0, 30.0f), Syg("b", 0, 10.0f), Syg("c", 0, 30.0f), Syg("d", 0, 1.0f),
                           Syg("e", 0, 10.0f)};
    TSRK::FP1SortujOdl(L);
    std::string kolejnosc;
    for (const TSRKRekordSyg& r : L) kolejnosc += r.Rodzaj;
    EXPECT_EQ(kolejnosc, "dbeac");
}

// The pass takes the kilometre posts out of the sorted list once the
// kilometre position is read and keeps their places aside, and gives the
// log and the targets an order without the items coded -1. On random lists
// of every kind of item (posts next to stops, discs and trains, posts with a
// tag of their own, equal distances) and random states of the train, the
// whole direction must end as the stages end on the whole list in the whole
// order: the same saved state, debug lines, stop reason, decisions and
// random draws.
TEST_F(DriverPassTest, PostsTakenOutEndAsTheWholeList)
{
    struct TRodzaj {
        const char* tag;
        int16_t kod;
        float par1[3];
        float par2[2];
    } const rodzaje[] = {
        {"", 770, {12.4f, 3.0f, -100.0f}, {1.0f, -1.0f}},
        {"km 5", 770, {5.0f, 5.2f, 5.4f}, {1.0f, -1.0f}},
        {"", 770, {7.0f, 7.1f, 7.2f}, {-1.0f, 1.0f}},
        {"S1", 0, {0.0f, 1.0f, 2.0f}, {0.0f, 60.0f}},
        {"S2", 40, {0.0f, 1.0f, 2.0f}, {0.0f, 40.0f}},
        {"S3", 100, {0.0f, 0.0f, 1.0f}, {0.0f, 100.0f}},
        {"SBL", 400, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f}},
        {"SBL", 100, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"TRN", 0, {0.0f, -5.0f, 30.0f}, {0.0f, 0.0f}},
        {"TRNA", 0, {0.0f, -5.0f, 30.0f}, {0.0f, 0.0f}},
        {"Tm1", 800, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"Tm2", 825, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"Tz", 782, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"Tz", 783, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"wW4", 400, {0.0f, 2.0f, 25001.0f}, {0.0f, 40.0f}},
        {"wW5", 800, {0.0f, 0.0f, 0.0f}, {151.0f, -151.0f}},
        {"", 440, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"ogr", 480, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"", 390, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"", 380, {3.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"", 370, {3.0f, 3.0f, 0.0f}, {0.0f, 0.0f}},
        {"", 790, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"ZWR", -1, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"WK", 0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"WKO", -1, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"ENDTR", 0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"WE4", 0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"", -1, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    // A post with a fixed tag (a rule would read it): the list stays whole.
    const TRodzaj slupekZTagiem = {"WK", 770, {9.0f, 9.0f, 9.0f}, {1.0f, 1.0f}};
    constexpr std::size_t liczbaRodzajow = sizeof(rodzaje) / sizeof(rodzaje[0]);

    uint32_t ziarno = 2024;
    const auto Los = [&ziarno](uint32_t Zakres) {
        ziarno = ziarno * 1103515245u + 12345u;
        return (ziarno >> 8) % Zakres;
    };
    Ham = [](float Od, float Do) { return (Od * Od - Do * Do) / 20.0f; };
    const TSRKSklad wzor = P();
    const TSRK::TPrzebieg1Stan wzorS = S;
    int32_t zSlupkami = 0;
    for (int32_t proba = 0; proba < 3000; ++proba) {
        SCOPED_TRACE(proba);
        TSRKTablRekordSyg L;
        // Some lists are longer than the pass keeps the posts' counts of on
        // the stack.
        const std::size_t n = proba % 100 == 99 ? 60 + Los(20) : Los(24);
        const bool zTagiem = Los(8) == 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Half of the items are posts, as on a line with a post on
            // every piece.
            const TRodzaj& k = zTagiem && i == n / 2 ? slupekZTagiem : Los(2) == 0 ? rodzaje[Los(3)]
                                                                                    : rodzaje[Los(liczbaRodzajow)];
            const float odl = Los(3) == 0 ? static_cast<float>(Los(40)) * 7.5f : static_cast<float>(Los(6000)) / 10.0f;
            L.push_back(Syg(k.tag, k.kod, odl, k.par1[Los(3)], k.par2[Los(2)]));
        }
        if (std::any_of(L.begin(), L.end(), [](const TSRKRekordSyg& r) { return r.Kod == 770; })) ++zSlupkami;

        TSRKSklad p = wzor;
        p.manewr = Los(3) == 0;
        p.v = std::array<float, 4>{0.0f, 8.0f, 40.0f, 90.0f}[Los(4)];
        p.vZad = Los(2) == 0 ? p.v : 60.0f;
        p.kier = Los(4) == 0 ? -1 : 1;
        p.ignorujStoj = Los(10) == 0;
        p.odrzut = Los(12) == 0;
        p.minW5 = Los(4) == 0;
        p.minW4 = Los(4) == 0;
        p.minsbl = Los(4) == 0;
        p.jnr = Los(3) == 0;
        p.RozS = std::array<const char*, 3>{"", ",S1,", ",SBL,"}[Los(3)];
        p.idw4 = Los(2) == 0 ? "none" : "1,2";
        p.minS1 = Los(3) == 0 ? "S1" : "";
        p.semObs = Los(3) == 0 ? "S3" : "";
        p.stopr = Los(5) == 0 ? 5000 : 0;
        p.mstopP = static_cast<uint8_t>(Los(3) == 0 ? 4 : 0);
        p.pstopP = static_cast<uint8_t>(Los(3) == 0 ? 4 : 0);
        p.tSz = static_cast<uint16_t>(Los(2));
        p.tPolec = Los(2) == 0 ? -1 : 3000;
        p.tW5 = Los(3) == 0 ? 100 : 0;  // the left-track countdown ends in this substep
        m.DataP = Los(2) == 0 ? EncodeDate(2024, 6, 1) : 0.0;
        TSRK::TPrzebieg1Stan s0 = wzorS;
        s0.d = Los(3) == 0 ? -1 : 1;

        struct TWynik {
            std::vector<uint8_t> stan;
            std::vector<std::string> log;
            std::vector<int32_t> losowania;
            bool stoprMoze, stopPrzed, wyjazdPrzed, postojAktywny;
        };
        const auto Przebieg = [&](bool Calosc) {
            driver_test::LosowanieStale los(0.5);
            P() = p;
            TSRK::TPrzebieg1Stan s = s0;
            TSRKTablRekordSyg l = L;
            if (Calosc && !l.empty()) {
                // The stages on the whole list, in the pass's order (an
                // empty list has none).
                m.FP1Km(0, s, l);
                TSRK::FP1SortujOdl(l);
                m.FP1PowodStop(0, s, l);
                m.FP1Wazenie(0, s, l);
                m.FP1ZadanieSz(0, s, l);
                m.FP1HoryzontStop(0, s, l);
                m.FP1Wygasl(0, l);
                m.FP1Ciemny(0, l);
                std::vector<int32_t> kolejnosc;
                TSRK::FP1KolejnoscKod(l, kolejnosc);
                m.FP1Log(0, s, l, kolejnosc);
                m.FP1Cele(0, s, l, kolejnosc);
            } else if (!Calosc) {
                m.FP1Kierunek(0, s, l);
            }
            EXPECT_EQ(s.Slupki, nullptr);
            TWynik w;
            TMemoryStream z;
            m.ZapisStanu(z);
            w.stan = z.Bytes();
            w.log.assign(P().log.begin(), P().log.end());
            w.losowania = los.Granice;
            w.stoprMoze = s.StoprMoze;
            w.stopPrzed = s.StopPrzed;
            w.wyjazdPrzed = s.WyjazdPrzed;
            w.postojAktywny = s.PostojAktywny;
            return w;
        };
        const TWynik a = Przebieg(true);
        const TWynik b = Przebieg(false);
        ASSERT_EQ(a.log, b.log);
        ASSERT_EQ(a.stan, b.stan);
        ASSERT_EQ(a.losowania, b.losowania);
        ASSERT_EQ(a.stoprMoze, b.stoprMoze);
        ASSERT_EQ(a.stopPrzed, b.stopPrzed);
        ASSERT_EQ(a.wyjazdPrzed, b.wyjazdPrzed);
        ASSERT_EQ(a.postojAktywny, b.postojAktywny);
    }
    EXPECT_GT(zSlupkami, 2000);
}

// The pass's stable sort moves the items along the cycles of their order;
// on lists of every length up to 40 with few or many equal keys, in order,
// reversed or mixed, it must give what std::stable_sort gives, whole items
// included (long tags that live outside the text object too); the order by
// code without moving the items names the same items, and without the items
// coded -1 the same with those left out.
TEST(DriverPassSort, StableSortEqualsTheLibrarySort)
{
    uint32_t los = 12345;
    const auto Nastepna = [&los](uint32_t Zakres) {
        los = los * 1103515245u + 12345u;
        return (los >> 8) % Zakres;
    };
    for (int32_t proba = 0; proba < 600; ++proba) {
        const auto n = static_cast<std::size_t>(proba % 41);
        const uint32_t zakres = proba % 3 == 0 ? 3u : 50u;
        TSRKTablRekordSyg L;
        for (std::size_t i = 0; i < n; ++i) {
            TSRKRekordSyg r;
            r.Rodzaj = (i % 4 == 0 ? "dluga nazwa wskaznika numer " : "s") + std::to_string(i);
            r.Wartosc = std::to_string(proba);
            // Every other list holds codes of a few classes only (-1 among
            // them), as the look-ahead gives them.
            static constexpr int16_t Nieliczne[] = {-1, -1, 0, 40, 440, 800};
            r.Kod = proba % 2 == 0 ? Nieliczne[Nastepna(6)] : static_cast<int16_t>(Nastepna(1000)) - 1;
            r.Odl = static_cast<float>(Nastepna(zakres));
            if (proba % 5 == 1) r.Odl = static_cast<float>(n - i);
            L.push_back(r);
        }
        for (const bool poKodzie : {false, true}) {
            TSRKTablRekordSyg wynik = L;
            TSRKTablRekordSyg wzor = L;
            if (poKodzie) {
                TSRK::FP1SortujKod(wynik);
                std::stable_sort(wzor.begin(), wzor.end(), [](const TSRKRekordSyg& a, const TSRKRekordSyg& b) {
                    const auto klasa = [](int32_t k) { return k >= 400 && k <= 760 ? k - 400 : k; };
                    return klasa(a.Kod) < klasa(b.Kod);
                });
            } else {
                TSRK::FP1SortujOdl(wynik);
                std::stable_sort(wzor.begin(), wzor.end(),
                                 [](const TSRKRekordSyg& a, const TSRKRekordSyg& b) { return a.Odl < b.Odl; });
            }
            ASSERT_EQ(wynik.size(), wzor.size());
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(wynik[i].Rodzaj, wzor[i].Rodzaj) << "proba " << proba << " item " << i;
                ASSERT_EQ(wynik[i].Wartosc, wzor[i].Wartosc);
                ASSERT_EQ(wynik[i].Kod, wzor[i].Kod);
                ASSERT_EQ(wynik[i].Odl, wzor[i].Odl);
            }
            if (!poKodzie) continue;
            // The order without moving the items: the places of the same
            // items (their tags tell them apart); without the items coded
            // -1, the same order with those left out.
            std::vector<int32_t> kolejnosc{7};
            TSRK::FP1KolejnoscKod(L, kolejnosc);
            ASSERT_EQ(kolejnosc.size(), n);
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(L[static_cast<std::size_t>(kolejnosc[i])].Rodzaj, wzor[i].Rodzaj)
                    << "proba " << proba << " item " << i;
            }
            std::vector<int32_t> bezPustych{7};
            przebieg1::KolejnoscKodu(L, bezPustych, true);
            std::vector<std::string> oczekiwane;
            for (const TSRKRekordSyg& r : wzor) {
                if (r.Kod != -1) oczekiwane.push_back(r.Rodzaj);
            }
            ASSERT_EQ(bezPustych.size(), oczekiwane.size()) << "proba " << proba;
            for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
                ASSERT_EQ(L[static_cast<std::size_t>(bezPustych[i])].Rodzaj.str(), oczekiwane[i])
                    << "proba " << proba << " item " << i;
            }
        }
    }
}

// The sort tells whether every distance was a number: the pass then takes
// the first post of the sorted list as the nearest. A NaN anywhere in a list
// of two or more items must be told (the items then stay in runs it parts,
// and a later run may hold a nearer post).
TEST(DriverPassSort, SortTellsWhetherEveryDistanceIsANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct {
        const char* opis;
        std::vector<float> odl;
        bool porownywalne;
    } const przypadki[] = {
        {"empty", {}, true},
        {"one item", {5.0f}, true},
        {"one item without distance", {nan}, true},
        {"in order, equal distances", {1.0f, 2.0f, 2.0f, 3.0f}, true},
        {"reversed", {3.0f, 2.0f, 1.0f, -0.0f, 0.0f}, true},
        {"without distance first", {nan, 2.0f, 1.0f}, false},
        {"without distance between", {2.0f, nan, 1.0f}, false},
        {"without distance last, in order before", {1.0f, 2.0f, nan}, false},
        {"without distance last, reversed before", {2.0f, 1.0f, nan}, false},
        {"two without distance", {nan, nan}, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TSRKTablRekordSyg L;
        for (std::size_t i = 0; i < c.odl.size(); ++i) L.push_back(Syg(std::to_string(i), 0, c.odl[i]));
        EXPECT_EQ(przebieg1::SortujStabilnie(L, [](const TSRKRekordSyg& r) { return r.Odl; }), c.porownywalne);
        if (c.porownywalne) {
            EXPECT_TRUE(std::is_sorted(L.begin(), L.end(), [](const TSRKRekordSyg& a, const TSRKRekordSyg& b) {
                return a.Odl < b.Odl;
            }));
        }
    }
}

}  // namespace

}  // namespace driver_pass_test
