// Speed targets from what lies ahead: starts, braking decisions and the
// upkeep of the start and hold flags, on hand-made weighed lists with fixed
// braking distances.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/trains/support/driver_support.h"

namespace driver_targets_test {

namespace {

using driver_test::DriverFixture;
using driver_test::LosowanieStale;
using driver_test::Syg;

class DriverTargetsTest : public DriverFixture {
protected:
    // The list as the pass hands it over: sorted by code class.
    void Cele(TSRKTablRekordSyg L)
    {
        TSRK::FP1SortujKod(L);
        m.FP1Cele(0, S, L);
    }
};

TEST_F(DriverTargetsTest, SortByCodeClass)
{
    TSRKTablRekordSyg L = {Syg("S1", 100, 1.0f), Syg("wzmV", 440, 2.0f), Syg("x", -1, 3.0f), Syg("S2", 0, 4.0f),
                           Syg("Tm", 825, 5.0f), Syg("y", -1, 6.0f), Syg("W4", 400, 7.0f)};
    TSRK::FP1SortujKod(L);
    std::vector<float> odl;
    for (const TSRKRekordSyg& r : L) odl.push_back(r.Odl);
    // Classes: 100, 40, -1, 0, 825, -1, 0; equal classes keep their order.
    EXPECT_EQ(odl, (std::vector<float>{3.0f, 6.0f, 4.0f, 7.0f, 2.0f, 1.0f, 5.0f}));
}

TEST_F(DriverTargetsTest, BrakingForAStopSignal)
{
    struct {
        float v;
        float droga;  // braking distance to 0
        float odl;
        bool hamuje;  // vZad becomes 0
        bool hamujTeraz;
    } const przypadki[] = {
        {100.0f, 395.0f, 400.0f, true, false},  // 395 + 7 + 3 > 400, 395 + 7 - 2 = 400
        {100.0f, 395.0f, 399.0f, true, true},   {100.0f, 395.0f, 405.0f, false, false},
        {5.0f, 0.2f, 3.2f, false, false},       // 0.2 + 0 + 3 does not exceed 3.2
        {5.0f, 0.2f, 3.1f, true, false},        {7.5f, 1.0f, 7.4f, true, false},  // e = 1 at 7.5 km/h
        {7.5f, 1.0f, 7.6f, false, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << "v " << c.v << " odl " << c.odl);
        P().v = c.v;
        P().vZad = c.v;
        P().vPolec = 30.0f;
        P().tPolec = 5000;
        P().hamuj = false;
        Ham = [&c](float Od, float Do) { return Od == c.v && Do == 0.0f ? c.droga : 0.0f; };
        Cele({Syg("S1", 0, c.odl)});
        EXPECT_EQ(P().vZad, c.hamuje ? 0.0f : c.v);
        EXPECT_EQ(P().hamuj, c.hamujTeraz);
        if (c.hamuje) {
            EXPECT_EQ(P().tPolec, -1);  // the pending command is dropped
            EXPECT_EQ(P().vPolec, 0.0f);
        }
    }
}

TEST_F(DriverTargetsTest, BrakingForRestrictionsAndVehicles)
{
    struct {
        const char* opis;
        TSRKRekordSyg syg;
        int8_t d;
        float v;
        float droga;  // braking distance to the item's speed
        float vZad;   // expected
        bool hamuj;
    } const przypadki[] = {
        {"speed board 100 far", Syg("wzmV", 500, 156.0f), 1, 120.0f, 150.0f, 120.0f, false},
        {"speed board 100 in reach", Syg("wzmV", 500, 154.0f), 1, 120.0f, 150.0f, 100.0f, false},
        {"speed board 100 now", Syg("wzmV", 500, 152.0f), 1, 120.0f, 150.0f, 100.0f, true},
        {"speed board at our speed", Syg("wzmV", 500, 10.0f), 1, 100.0f, 0.0f, 100.0f, false},
        {"proceed at 40 backwards", Syg("S2", 40, 100.0f), -1, -80.0f, 95.0f, -40.0f, false},
        {"vehicles ahead", Syg("TRN", 0, 49.0f), 1, 30.0f, 45.0f, 0.0f, true},
        {"vehicles just beyond braking", Syg("TRN", 0, 50.0f), 1, 30.0f, 45.0f, 0.0f, false},
        {"end board koniecp", Syg("kp", 390, 49.0f), 1, 30.0f, 45.0f, 0.0f, true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        S.d = c.d;
        P().v = c.v;
        P().vZad = c.v;
        P().hamuj = false;
        const float droga = c.droga;
        Ham = [droga](float, float) { return droga; };
        Cele({c.syg});
        EXPECT_EQ(P().vZad, c.vZad);
        EXPECT_EQ(P().hamuj, c.hamuj);
    }
}

TEST_F(DriverTargetsTest, CrossingIndicatorAfterItsWarningDiscAtOsp1)
{
    Ham = [](float, float Do) { return Do == 20.0f ? 100.0f : 300.0f; };
    for (const bool minal : {false, true}) {
        SCOPED_TRACE(minal);
        P().v = 60.0f;
        P().vZad = 60.0f;
        P().maskaPrzejazdow = 0;
        if (minal) TSRK::FUstawBit(P().maskaPrzejazdow, 3);
        Cele({Syg("przej", 370, 119.0f, 3.0f)});
        EXPECT_EQ(P().vZad, minal ? 20.0f : 60.0f);
    }
    // Passing the warning disc showing Osp1 (code 380 within 20 m) marks it.
    P().maskaPrzejazdow = 0;
    Cele({Syg("To3", 380, 15.0f, 3.0f), Syg("To4", 380, 25.0f, 4.0f)});
    EXPECT_EQ(P().maskaPrzejazdow, 4);
}

TEST_F(DriverTargetsTest, StartsAtProceedAspects)
{
    struct {
        const char* opis;
        int16_t kod;
        uint8_t rodzajOsi;  // of the last axle
        bool zwrPrzed;      // a switch boundary nearer than the signal
        int8_t d;
        float vPolec;
    } const przypadki[] = {
        {"proceed 60", 60, 1, false, 1, 60.0f},
        {"proceed 60 backwards", 60, 1, false, -1, -60.0f},
        {"proceed 60 from a switch branch", 60, 3, false, 1, 40.0f},
        {"proceed 100 over a switch ahead", 100, 1, true, 1, 40.0f},
        {"proceed 30 over a switch ahead", 30, 1, true, 1, 30.0f},
    };
    LosowanieStale los(0.0);
    const TSRKSklad wzor = P();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P() = wzor;
        P().osie.back().Rodzaj = c.rodzajOsi;
        S.d = c.d;
        TSRKTablRekordSyg L = {Syg("S1", c.kod, 300.0f)};
        if (c.zwrPrzed) L.push_back(Syg("ZWR", -1, 100.0f));
        Cele(L);
        EXPECT_EQ(P().vPolec, c.vPolec);
        EXPECT_EQ(P().tPolec, 8000);
        EXPECT_TRUE(P().minp);
        EXPECT_EQ(P().vZad, 0.0f);
    }
}

TEST_F(DriverTargetsTest, NoStartWhileACommandRunsOrBehindALiftedDerailer)
{
    LosowanieStale los(1.0);
    P().tPolec = 4000;
    P().vPolec = 10.0f;
    Cele({Syg("S1", 60, 300.0f)});
    EXPECT_EQ(P().vPolec, 10.0f);
    EXPECT_EQ(P().tPolec, 4000);

    P().tPolec = -1;
    P().vPolec = 0.0f;
    Cele({Syg("WKO", -1, 100.0f), Syg("S1", 60, 300.0f)});
    EXPECT_EQ(P().tPolec, -1);

    // The highest speed is handled first and decides.
    Cele({Syg("S1", 60, 300.0f), Syg("S2", 100, 100.0f)});
    EXPECT_EQ(P().vPolec, 100.0f);
    EXPECT_EQ(P().tPolec, 9999);

    // A train on the move with a set speed keeps it.
    P().tPolec = -1;
    P().vPolec = 0.0f;
    P().v = 30.0f;
    P().vZad = 30.0f;
    Cele({Syg("S1", 60, 300.0f)});
    EXPECT_EQ(P().tPolec, -1);
}

// The end of the route (code 390) and the stop board (790) come last in the
// code order, after the signals: what they tell the starts must be read
// whatever lies before them. Near the end a moving train still starts at a
// proceed aspect until it has once; a stop board close ahead lets a shunting
// move at its disc's speed start again.
TEST_F(DriverTargetsTest, StartsNearTheEndOfTheRoute)
{
    struct {
        const char* opis;
        bool manewr;
        float v;
        bool minp;
        int16_t kodKonca;
        float odlKonca;
        int32_t tPolec;  // -1: no start
        float vPolec;
    } const przypadki[] = {
        {"moving, the end within 500 m", false, 30.0f, false, 390, 300.0f, 8000, 60.0f},
        {"moving, the end farther", false, 30.0f, false, 390, 600.0f, -1, 0.0f},
        {"moving, started once already", false, 30.0f, true, 390, 300.0f, -1, 0.0f},
        {"shunting, the end within 40 m", true, 0.0f, false, 390, 30.0f, 3000, 25.0f},
        // The disc does not start it: the proceed aspect does.
        {"shunting, the end farther", true, 0.0f, false, 390, 50.0f, 8000, 60.0f},
        {"shunting, a stop board within 40 m", true, 0.0f, false, 790, 30.0f, 3000, 25.0f},
    };
    LosowanieStale los(0.0);
    const TSRKSklad wzor = P();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P() = wzor;
        P().manewr = c.manewr;
        P().v = c.v;
        P().vZad = c.manewr ? 25.0f : c.v;
        P().minp = c.minp;
        Cele({Syg("S1", 60, 200.0f), Syg("Tm1", 825, 60.0f), Syg("koniec", c.kodKonca, c.odlKonca)});
        EXPECT_EQ(P().tPolec, c.tPolec);
        EXPECT_EQ(P().vPolec, c.vPolec);
    }
}

TEST_F(DriverTargetsTest, SubstituteSignalTowardsALineWithAutomaticBlock)
{
    LosowanieStale los(0.0);
    struct {
        const char* opis;
        std::string rozs;
        float par2W5;
        bool sz20;
    } const przypadki[] = {
        {"W5 towards automatic block", "", -300.0f, true},
        {"the order covers the automatic block", ",SBL,", -300.0f, false},
        {"W5 towards a line without it", "", 300.0f, false},
    };
    const TSRKSklad wzor = P();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P() = wzor;
        P().RozS = c.rozs;
        Cele({Syg("S1", 40, 200.0f, 1.0f), Syg("wW5", 800, 400.0f, 0.0f, c.par2W5)});
        EXPECT_EQ(P().sz20, c.sz20);
        EXPECT_EQ(P().vmsz, c.sz20 ? 20.0f : 0.0f);
        EXPECT_EQ(P().vPolec, 40.0f);
    }

    // Running at 60 past the substitute signal: the driver brakes to 20.
    P() = wzor;
    P().v = 60.0f;
    P().vZad = 60.0f;
    Ham = [](float, float Do) { return Do == 20.0f ? 195.0f : 400.0f; };
    Cele({Syg("S1", 40, 200.0f, 1.0f), Syg("wW5", 800, 400.0f, 0.0f, -300.0f)});
    EXPECT_EQ(P().vZad, 20.0f);
    EXPECT_TRUE(P().sz20);
    EXPECT_EQ(P().vmsz, 20.0f);
}

TEST_F(DriverTargetsTest, ShuntingAndHumpSignals)
{
    LosowanieStale los(0.0);
    P().manewr = true;
    Cele({Syg("Tm1", 825, 60.0f)});
    EXPECT_EQ(P().vPolec, 25.0f);
    EXPECT_EQ(P().tPolec, 3000);
    EXPECT_TRUE(P().minm);

    // Once moving with no end board within 40 m, the start flag goes.
    P().v = 10.0f;
    P().tPolec = -1;
    Cele({Syg("Tm1", 825, 60.0f)});
    EXPECT_FALSE(P().minm);

    // A hump signal at 783: the train backs off.
    P().v = 0.0f;
    P().vZad = 0.0f;
    P().tPolec = -1;
    P().vPolec = 0.0f;
    Cele({Syg("Tr", 783, 100.0f)});
    EXPECT_EQ(P().vPolec, -25.0f);
    EXPECT_EQ(P().tPolec, 1000);

    // Code 780 stops a shunting move at once; a disc at stop in reach too.
    P().v = 20.0f;
    P().vZad = 20.0f;
    Cele({Syg("Tr", 780, 500.0f)});
    EXPECT_EQ(P().vZad, 0.0f);
    P().vZad = 20.0f;
    Ham = [](float, float) { return 36.0f; };
    Cele({Syg("Tm1", 800, 40.0f)});  // 36 + 7 + 3 and 36 + 7 - 2 exceed 40
    EXPECT_EQ(P().vZad, 0.0f);
    EXPECT_TRUE(P().hamuj);
}

TEST_F(DriverTargetsTest, AutomaticBlockSignalAtStop)
{
    LosowanieStale los(0.0);
    for (const bool wagony : {false, true}) {
        SCOPED_TRACE(wagony);
        P().minsbl = true;
        P().vPolec = 0.0f;
        P().tPolec = -1;
        P().vmsz = 0.0f;
        TSRKTablRekordSyg L = {Syg("SBL", 400, 100.0f)};
        if (wagony) L.push_back(Syg("TRN", 0, 700.0f));
        Cele(L);
        EXPECT_EQ(P().vPolec, wagony ? 0.0f : 20.0f);
        EXPECT_EQ(P().tPolec, wagony ? -1 : 10000);
        EXPECT_EQ(P().vmsz, wagony ? 0.0f : 20.0f);
    }
    // A standing train before such a signal may pass it later.
    P().minsbl = false;
    Cele({Syg("SBL", 400, 100.0f)});
    EXPECT_TRUE(P().minsbl);
}

TEST_F(DriverTargetsTest, DepartureFromTheStopsW4Board)
{
    LosowanieStale los(0.0);
    P().idw4 = "1,2";
    // Standing 50 m before its board number 2 whose departure speed is 10.
    Cele({Syg("wW4", 400, 50.0f, 2.0f, 10.0f)});
    EXPECT_EQ(P().gotow, 2);
    EXPECT_TRUE(P().minW4);
    EXPECT_EQ(P().tPolec, -1);

    // The next substep the weighing has dropped the board's code; the
    // driver departs at the board's speed after 15 to 30 s.
    TSRKRekordSyg w4 = Syg("wW4", -1, 50.0f, 2.0f, 10.0f);
    Cele({w4});
    EXPECT_EQ(P().vPolec, 10.0f);
    EXPECT_EQ(P().tPolec, 15000);

    // Not while the user's STOP holds the train.
    P().vPolec = 0.0f;
    P().tPolec = -1;
    P().STOP = true;
    Cele({w4});
    EXPECT_EQ(P().tPolec, -1);
}

TEST_F(DriverTargetsTest, WrittenOrderPermissionsEndAtVehicles)
{
    P().v = 10.0f;
    P().vZad = 10.0f;
    P().zaj20 = true;
    P().zaj30 = true;
    Cele({Syg("TRN", 0, 500.0f)});
    EXPECT_FALSE(P().zaj20);
    EXPECT_TRUE(P().zaj30Zatrz);
}

TEST_F(DriverTargetsTest, LeftTrackCountdown)
{
    auto w5 = Syg("wW5", 800, 100.0f, 0.0f, 301.0f);  // odd: on the left track
    w5.Nr = 0;
    auto wsk = std::make_unique<TSRKWsk>();
    wsk->SzlBl2k = true;
    m.FWsk.push_back(std::move(wsk));
    struct {
        int32_t rok;
        bool szlbl2k;
        bool radio;
    } const przypadki[] = {{2021, true, true}, {2019, true, false}, {2019, false, true}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rok);
        m.DataP = EncodeDate(c.rok, 5, 4);
        m.FWsk[0]->SzlBl2k = c.szlbl2k;
        P().radioW5 = false;
        P().radioW5Flaga = false;
        P().tW5 = 500;
        Cele({w5});
        EXPECT_EQ(P().tW5, 200);
        EXPECT_FALSE(P().radioW5);
        Cele({w5});
        EXPECT_EQ(P().tW5, 0);
        EXPECT_EQ(P().radioW5, c.radio);
        EXPECT_EQ(P().radioW5Flaga, c.radio);
    }
    // A negative countdown ends the left-track run.
    P().radioW5 = true;
    P().tW5 = -250;
    Cele({w5});
    EXPECT_EQ(P().tW5, 0);
    EXPECT_FALSE(P().radioW5);
}

TEST_F(DriverTargetsTest, StopReasonHoldAndPassedSignals)
{
    struct {
        const char* opis;
        int32_t stopr;
        float v;
        float vZad;
        uint8_t mstopP;
        bool stoprMoze;
        int32_t wynik;
    } const przypadki[] = {
        {"standing hold counts down", 5000, 0.0f, 0.0f, 0, true, 4700},
        {"not while a hysteresis counter runs", 5000, 0.0f, 0.0f, 3, true, 5000},
        {"not when the weighing held a signal", 5000, 0.0f, 0.0f, 0, false, 5000},
        {"a hold that ends", 200, 0.0f, 0.0f, 0, true, 0},
        {"a coupling hold on a moving train is cut", -15000, 5.0f, 5.0f, 0, true, -700},
        {"a coupling hold while about to start waits", -1000, 0.0f, 5.0f, 0, true, -1000},
        {"a long coupling hold while standing counts", -15000, 0.0f, 5.0f, 0, true, -14700},
        {"a coupling hold while standing still counts", -1000, 0.0f, 0.0f, 0, true, -700},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().stopr = c.stopr;
        P().v = c.v;
        P().vZad = c.vZad;
        P().mstopP = c.mstopP;
        S.StoprMoze = c.stoprMoze;
        m.FP1KoniecStopr(0, S);
        EXPECT_EQ(P().stopr, c.wynik);
    }

    P().v = 10.0f;
    P().minS1 = "S2";
    P().minS1Przod = true;
    P().sz20 = true;
    m.FP1KoniecStopr(0, S);
    EXPECT_TRUE(P().minS1.empty());
    EXPECT_FALSE(P().minS1Przod);
    EXPECT_FALSE(P().sz20);

    P().v = -10.0f;
    P().minS1 = "S2";
    P().minS1Przod = true;
    P().szMiniety = true;
    P().sz20 = true;
    m.FP1KoniecStopr(0, S);
    EXPECT_EQ(P().minS1, "S2");  // passed forward, the train runs backward
    EXPECT_FALSE(P().szMiniety);
    EXPECT_FALSE(P().sz20);
}

}  // namespace

}  // namespace driver_targets_test
