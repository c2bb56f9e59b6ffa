// The stop reason, limit text and look-ahead log of a train.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/trains/support/driver_support.h"

namespace driver_stop_reason_test {

namespace {

using driver_test::DriverFixture;
using driver_test::Syg;

TSRKRekordSyg ZWartoscia(TSRKRekordSyg r, const std::string& Wartosc)
{
    r.Wartosc = Wartosc;
    return r;
}

struct PrzypadekPowodu {
    const char* Opis;
    std::vector<TSRKRekordSyg> L;
    bool Manewr;
    uint8_t Tryb;
    const char* Powod;
    const char* Tekst;
    float Odl;
};

class DriverStopReasonTest : public DriverFixture {};

TEST_F(DriverStopReasonTest, TableOfItems)
{
    const std::vector<PrzypadekPowodu> przypadki = {
        {"light signal at stop", {Syg("S1", 0, 300.0f)}, false, 2, "S1", "Stój", 300.0f},
        {"substitute signal", {Syg("S1", 40, 300.0f, 1.0f)}, false, 2, "S1", "Sz", 300.0f},
        {"substitute signal with W24", {Syg("S1", 40, 300.0f, 2.0f)}, false, 2, "S1", "Sz+W24", 300.0f},
        {"code 20 with Sz", {Syg("S1", 20, 300.0f, 1.0f)}, false, 2, "S1", "Sz", 300.0f},
        {"proceed at 100", {Syg("S1", 100, 300.0f)}, false, 2, "S1", "V=100", 300.0f},
        {"automatic block at stop", {ZWartoscia(Syg("SBL", 400, 120.0f), "L12")}, false, 2, "L12", "Stój", 120.0f},
        {"wagons before a stop signal", {Syg("TRN", 0, 80.0f), Syg("S1", 0, 200.0f)}, false, 2, "tabor", "", 80.0f},
        {"active train", {Syg("TRNA", 0, 60.0f)}, false, 2, "tabor", "", 60.0f},
        {"end of track", {Syg("ENDTR", 0, 90.0f)}, false, 2, "ko", "", 90.0f},
        {"derailer", {Syg("WK", 0, 40.0f)}, false, 2, "Wk", "", 40.0f},
        {"D1 board", {Syg("wD1", 0, 40.0f)}, false, 2, "tarcza D1", "", 40.0f},
        {"catenary end, diesel", {Syg("WE4", 0, 50.0f)}, false, 2, "", "", 0.0f},
        {"catenary end, electric", {Syg("WE4", 0, 50.0f)}, false, 3, "koniec sieci", "", 50.0f},
        {"crossing warning at Osp1", {Syg("To1", 380, 70.0f)}, false, 2, "TOP", "Osp1", 70.0f},
        {"crossing warning, shunting", {Syg("To1", 380, 70.0f)}, true, 2, "", "", 0.0f},
        {"disc at stop syg=M1", {ZWartoscia(Syg("Tm3", 800, 25.0f), "syg=M1")}, true, 2, "Tm3", "M1", 25.0f},
        {"disc at stop without syg", {Syg("Tm3", 800, 25.0f)}, true, 2, "Tm3", "Ms1", 25.0f},
        {"disc at proceed", {Syg("Tm3", 825, 25.0f)}, true, 2, "Tm3", "Ms2", 25.0f},
        {"disc at stop, not shunting", {Syg("Tm3", 800, 25.0f)}, false, 2, "", "", 0.0f},
        {"W5 while shunting", {Syg("wW5", 800, 35.0f)}, true, 2, "wsk. W5", "", 35.0f},
        // An empty reason does not end the walk; its limit text stays until
        // a later item writes another one.
        {"proceed without a name, then wagons",
         {ZWartoscia(Syg("S7", 60, 10.0f), ""), Syg("TRN", 0, 90.0f)},
         false,
         2,
         "tabor",
         "V=60",
         90.0f},
        {"items without a reason", {Syg("ZWR", -1, 5.0f), Syg("km", 770, 8.0f)}, false, 2, "", "", 0.0f},
    };
    for (const PrzypadekPowodu& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        P().manewr = c.Manewr;
        P().tryb = c.Tryb;
        P().powodStop.clear();
        P().tekstOgr.clear();
        P().odlPowodu = 0.0f;
        m.FP1PowodStop(0, S, c.L);
        EXPECT_EQ(P().powodStop, c.Powod);
        EXPECT_EQ(P().tekstOgr, c.Tekst);
        EXPECT_FLOAT_EQ(P().odlPowodu, c.Odl);
    }
}

TEST_F(DriverStopReasonTest, OnlyTheDirectionTheDriverFacesAndOnlyOnce)
{
    const TSRKTablRekordSyg L = {Syg("S1", 0, 300.0f)};
    struct {
        int16_t wskk;
        int8_t d;
        bool jest;
    } const przypadki[] = {{3000, 1, true}, {3000, -1, false}, {0, 1, false}, {0, -1, true}, {-3000, -1, true}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "wskk " << c.wskk << " d " << int{c.d});
        P().powodStop.clear();
        P().wskk = c.wskk;
        S.d = c.d;
        m.FP1PowodStop(0, S, L);
        EXPECT_EQ(P().powodStop, c.jest ? "S1" : "");
    }
    // A reason found in this substep is not replaced by the other direction.
    P().wskk = 0;
    P().powodStop = "tabor";
    m.FP1PowodStop(0, S, L);
    EXPECT_EQ(P().powodStop, "tabor");
}

TEST_F(DriverStopReasonTest, LogLines)
{
    TSRKTablRekordSyg L = {Syg("S1", 0, 123.6f, 1.0f, 60.0f), Syg("", -1, 5.0f),
                           Syg("km", 770, 300.25f, 12.4f, -1.0f), Syg("S2", 100, 20.0f, 0.125f, 0.0f),
                           Syg("wW4", 400, 50.0f, 3.0f, 10.4f)};
    S.d = -1;
    m.FP1Log(0, S, L);
    ASSERT_EQ(P().log.size(), 4u);
    EXPECT_EQ(P().log[0], "[o=-1] S1 s=0 d=-124 p1=1 p2=60");
    EXPECT_EQ(P().log[1], "[o=-1] km s=770 d=-300 p1=12.4 p2=-1");
    // Halves go to the even neighbour.
    EXPECT_EQ(P().log[2], "[o=-1] S2 s=100 d=-20 p1=0.12 p2=0");
    EXPECT_EQ(P().log[3], "[o=-1] wW4 s=400 d=-50 p1=3 p2=10");

    P().log.clear();
    S.d = 1;
    L = {Syg("Nazwa sygnalu bardzo dluga aby przekroczyc szescdziesiat cztery znaki", 100, 10.5f, 0.5f, 2.5f)};
    m.FP1Log(0, S, L);
    ASSERT_EQ(P().log.size(), 1u);
    EXPECT_EQ(P().log[0].size(), 64u);
    EXPECT_EQ(P().log[0].rfind("[o=1] Nazwa", 0), 0u);
}

// A line keeps the text only of a tag that is not one of the fixed tags (or
// none); a fixed tag's text comes from its code. Every fixed tag is written
// as its text, and an entry used again shows the tag it was last given, not
// the text an earlier line left in it.
TEST_F(DriverStopReasonTest, LogLinesOfFixedTags)
{
    const std::vector<std::string> znaczniki = {"",      "TRN", "TRNA", "WK",  "WKO", "ZWR", "WE4",
                                                "ENDTR", "SBL", "wW4",  "wW5", "wD1", "owW5"};
    // The list holds every fixed tag once.
    std::vector<TSRKTekstSyg::TKod> kody;
    for (const std::string& t : znaczniki) {
        const TSRKTekstSyg::TKod k = TSRKTekstSyg::KodTekstu(t);
        EXPECT_NE(k, TSRKTekstSyg::Inny) << t;
        EXPECT_EQ(std::count(kody.begin(), kody.end(), k), 0) << t;
        kody.push_back(k);
    }
    EXPECT_EQ(kody.size(), std::size_t{TSRKTekstSyg::owW5});  // the codes Pusty to owW5 but Inny

    S.d = 1;
    // Each fixed tag in turn after a line of another text in the same
    // entry, and another text after each fixed tag.
    for (const std::string& t : znaczniki) {
        SCOPED_TRACE(t);
        P().log.clear();
        m.FP1Log(0, S, {Syg("S12", 100, 10.0f), Syg("Tm5", 40, 20.0f)});
        ASSERT_EQ(P().log.size(), 2u);
        EXPECT_EQ(P().log[1], "[o=1] Tm5 s=40 d=20 p1=0 p2=0");
        P().log.clear();
        m.FP1Log(0, S, {Syg(t, 100, 10.0f), Syg("Tm5", 40, 20.0f, 1.0f)});
        ASSERT_EQ(P().log.size(), 2u);
        EXPECT_EQ(P().log[0], "[o=1] " + t + " s=100 d=10 p1=0 p2=0");
        EXPECT_EQ(P().log[1], "[o=1] Tm5 s=40 d=20 p1=1 p2=0");
    }
}

}  // namespace

}  // namespace driver_stop_reason_test
