// The driver's reports: the substitute-signal request, the watched signal
// that drops to stop, the dark signal and the readiness to depart.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/trains/support/driver_support.h"

namespace driver_reports_test {

namespace {

using driver_test::DriverFixture;
using driver_test::LosowanieStale;
using driver_test::Syg;

// FCzas counts in days with the time of day as the fraction, so a whole number stands for midnight
// and minutes / 1440 can be added to set the clock.
constexpr double Dzien = 45000.0;

// Puts recorders in place of the three report handlers. A test sets the state of the train, calls
// one block of the driver directly and reads from the vectors what was reported. The vectors only
// grow, so a test that makes several calls clears them itself or counts the total.
class DriverReportsTest : public DriverFixture {
protected:
    void SetUp() override
    {
        DriverFixture::SetUp();
        m.OnMoznaPodawacSz = [this](TSRK*, int32_t n) { sz.push_back(n); };
        m.OnGotow = [this](TSRK*, int32_t n) { gotowe.push_back(n); };
        // Number and signal name are joined without a separator: 0 and S3 are recorded as "0S3".
        m.OnCiemny = [this](TSRK*, int32_t n, const std::string& sem) { ciemne.push_back(std::to_string(n) + sem); };
    }

    // Block R over L, then the end block of the pass; true when the driver asked.
    bool ZapytalOSz(const TSRKTablRekordSyg& L)
    {
        // S outlives the call, and FP1KoniecSz is not given L. What the first block found in the
        // list must reach it through stored state, so flags left from an earlier case would
        // falsify the answer.
        S.StopPrzed = false;
        S.WyjazdPrzed = false;
        sz.clear();
        m.FP1ZadanieSz(0, S, L);
        m.FP1KoniecSz(0, S);
        return !sz.empty();
    }

    std::vector<int32_t> sz;
    std::vector<int32_t> gotowe;
    std::vector<std::string> ciemne;
};

TEST_F(DriverReportsTest, SubstituteSignalRequest)
{
    // With a constant 200 m of braking distance the limit for a running train is 200 + 100 = 300
    // m. It is exclusive: 299 m asks, 300 m does not.
    Ham = [](float, float) { return 200.0f; };
    struct {
        const char* opis;
        TSRKRekordSyg syg;
        float v;
        uint16_t tSz;
        bool pyta;
    } const przypadki[] = {
        {"standing 300 m before a stop", Syg("S1", 0, 300.0f), 0.0f, 1, true},
        {"standing 800 m before it", Syg("S1", 0, 800.0f), 0.0f, 1, false},
        {"not yet waited long enough", Syg("S1", 0, 300.0f), 0.0f, 5000, false},
        {"running, within braking distance + 100", Syg("S1", 0, 299.0f), 50.0f, 1, true},
        {"running, beyond it", Syg("S1", 0, 300.0f), 50.0f, 1, false},
        {"running at 120", Syg("S1", 0, 100.0f), 120.0f, 1, false},
        {"at a proceed aspect", Syg("S1", 60, 100.0f), 0.0f, 1, false},
        {"at wagons", Syg("TRN", 0, 100.0f), 0.0f, 1, false},
        {"at a D1 board", Syg("wD1", 0, 100.0f), 0.0f, 1, false},
        {"at a blind item", Syg("", 0, 100.0f), 0.0f, 1, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().v = c.v;
        // Set anew for each case, because a request resets tSz to 0. Without a request the value
        // stays as it was, which the last check of the loop confirms.
        P().tSz = c.tSz;
        EXPECT_EQ(ZapytalOSz({c.syg}), c.pyta);
        EXPECT_EQ(P().tSz, c.pyta ? 0 : c.tSz);
    }
}

TEST_F(DriverReportsTest, NoSubstituteSignalRequestAtTheExitSignalBeforeDeparture)
{
    // S1 stands second, so the exit signal has to be found inside a comma-separated list.
    P().semwyj = "S2,S1";
    // The departure is a fraction of a day: 10 / 24 is 10:00.
    P().odj = 10.0f / 24.0f;
    struct {
        // 47 s leaves 13 s to the departure at 10:00:00, so the exit signal still suppresses the
        // request. 50 s leaves 10 s and the request is made.
        double sekundy;  // of the clock after 09:59:00
        bool pyta;
    } const przypadki[] = {
        // At minute 59 the exit signal counts until 12 s before departure.
        {30.0, false},
        {47.0, false},
        {50.0, true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.sekundy);
        m.FCzas = Dzien + (9.0 * 60 + 59.0 + c.sekundy / 60.0) / 1440.0;
        P().tSz = 1;
        EXPECT_EQ(ZapytalOSz({Syg("S1", 0, 300.0f)}), c.pyta);
    }
    // A stop signal that is not the exit signal is asked for, unless the
    // exit signal is also in reach.
    P().tSz = 1;
    // 09:59:30 is the time of the first case above, at which S1 was not asked for. Only the
    // signals in the list make the difference now.
    m.FCzas = Dzien + (9.0 * 60 + 59.5) / 1440.0;
    EXPECT_TRUE(ZapytalOSz({Syg("S7", 0, 300.0f)}));
    P().tSz = 1;
    EXPECT_FALSE(ZapytalOSz({Syg("S7", 0, 300.0f), Syg("S1", 0, 400.0f)}));
}

TEST_F(DriverReportsTest, WatchedSignalThatDropsToStop)
{
    // A named object lives to the end of the test and so covers all the calls below. A temporary
    // would be gone after this line.
    LosowanieStale los(0.0);
    P().v = 80.0f;
    m.FP1Wygasl(0, {Syg("S5", 60, 700.0f)});
    EXPECT_EQ(P().semObs, "S5");
    EXPECT_EQ(P().tWygasl, 0);

    // S5 drops to stop: the report is armed.
    m.FP1Wygasl(0, {Syg("S5", 0, 650.0f)});
    EXPECT_EQ(P().tWygasl, 5000);
    EXPECT_EQ(P().semObs, "S5");

    // It shows proceed again before pass 2 ends the countdown: no report.
    m.FP1Wygasl(0, {Syg("S5", 60, 600.0f)});
    EXPECT_EQ(P().tWygasl, 0);
    EXPECT_EQ(P().semObs, "S5");

    // Nothing watched any longer once the signal has gone from the list.
    m.FP1Wygasl(0, {Syg("S6", 0, 600.0f)});
    // S6 is at stop, so it cannot take the place of S5 and the name ends up empty.
    EXPECT_TRUE(P().semObs.empty());
}

TEST_F(DriverReportsTest, WatchedSignalAmongOthers)
{
    LosowanieStale los(0.0);
    struct {
        const char* opis;
        // semObs and tWygasl are the state before the call, semObsPo and tWygaslPo the state after
        // it. With tWygasl at 0 the watched name may pass to another signal, but a drop to stop of
        // the watched one goes first: S5 stays and 5000 is set, although S7 shows proceed nearer
        // by. With a countdown running, a name already held stays. This block does not count down
        // itself, so 4000 remains 4000 unless the watched signal returns.
        std::string semObs;
        uint16_t tWygasl;
        std::string rozs;
        TSRKTablRekordSyg L;
        std::string semObsPo;
        uint16_t tWygaslPo;
    } const przypadki[] = {
        {"the first proceed aspect is watched", "S5", 0, "", {Syg("S7", 60, 300.0f), Syg("S5", 60, 500.0f)}, "S7", 0},
        {"one named in an order is passed over", "S5", 0, ",S7,",
         {Syg("S7", 60, 300.0f), Syg("S5", 60, 500.0f)}, "S5", 0},
        {"a blind item is passed over", "S5", 0, "", {Syg("", 60, 200.0f), Syg("S7", 60, 300.0f)}, "S7", 0},
        {"none near", "S5", 0, "", {Syg("S7", 60, 1200.0f), Syg("S8", 0, 300.0f)}, "", 0},
        {"the watched one drops to stop behind another", "S5", 0, "",
         {Syg("S7", 60, 300.0f), Syg("S5", 0, 500.0f)}, "S5", 5000},
        {"pending: the watched one returns behind another", "S5", 4000, "",
         {Syg("S7", 60, 300.0f), Syg("S5", 60, 500.0f)}, "S5", 0},
        {"pending: it does not return", "S5", 4000, "", {Syg("S7", 60, 300.0f), Syg("S8", 60, 500.0f)}, "S5", 4000},
        {"pending, none watched: the first is", "", 4000, "",
         {Syg("S7", 60, 300.0f), Syg("S8", 60, 500.0f)}, "S7", 4000},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P().semObs = c.semObs;
        P().tWygasl = c.tWygasl;
        P().RozS = c.rozs;
        m.FP1Wygasl(0, c.L);
        EXPECT_EQ(P().semObs, c.semObsPo);
        EXPECT_EQ(P().tWygasl, c.tWygaslPo);
    }
}

TEST_F(DriverReportsTest, SignalsNotWatched)
{
    // Each case differs in one point from S5 at proceed 700 m ahead with no orders, which the
    // block does watch.
    struct {
        const char* opis;
        TSRKRekordSyg syg;
        std::string rozs;
        std::string oczek;
    } const przypadki[] = {
        {"1200 m ahead", Syg("S5", 60, 1200.0f), "", ""},
        {"named in the order S", Syg("S5", 60, 700.0f), ",S5,", ""},
        {"named in the pending order", Syg("S5", 60, 700.0f), "", ",S5,"},
        {"at stop", Syg("S5", 0, 700.0f), "", ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The block stores its result in the train, so a name left by one case would be the
        // starting state of the next.
        P().semObs.clear();
        P().RozS = c.rozs;
        P().RozSOczek = c.oczek;
        m.FP1Wygasl(0, {c.syg});
        EXPECT_TRUE(P().semObs.empty());
    }
}

// Adds a track with one dark signal and places the train before it, so that a report is due unless
// a test changes something.
class DriverDarkSignalTest : public DriverReportsTest {
protected:
    void SetUp() override
    {
        DriverReportsTest::SetUp();
        auto odc = std::make_unique<TSRKOdc>();
        odc->P0 = {0.0, 0.0};
        // The four points are evenly spaced on a straight line of 100 m, so the position 0.5 used
        // for the signal is x = 50.
        odc->P1 = {100.0 / 3.0, 0.0};
        odc->P2 = {200.0 / 3.0, 0.0};
        odc->P3 = {100.0, 0.0};
        odc->Dlugosc = 100.0f;
        m.FOdc.push_back(std::move(odc));
        auto s = std::make_unique<TSRKSygnSw>();
        s->Nazwa = "S3";
        s->Nazwa2 = "S3";
        s->PolOdc = {0, 0.5f, false, 1};  // at x = 50
        // Dark means that LampyZad has entries other than 0 while all of Lampy is 0. With LampyZad
        // all 0 there is no lamp that could be dark, and nothing is reported.
        s->LampyZad = {1, 3, 0, 0, 0, 0, 0, 0, 0};
        s->Lampy = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        m.FSygnSw.push_back(std::move(s));
        // The first axle stands at x = 40, 10 m before the signal, and each further one 5 m behind
        // the last.
        for (std::size_t i = 0; i < P().osie.size(); ++i) P().osie[i].x = 40.0 - 5.0 * static_cast<double>(i);
    }
    TSRKSygnSw& Syg3() { return *m.FSygnSw.front(); }
};

TEST_F(DriverDarkSignalTest, ReportedOnceWhileStanding)
{
    const TSRKTablRekordSyg L = {Syg("S3", 0, 10.0f)};
    m.FP1Ciemny(0, L);
    EXPECT_EQ(ciemne, (std::vector<std::string>{"0S3"}));
    // The stored name is what keeps the second call silent. The vector is not cleared in between,
    // so its size of 1 covers both calls.
    EXPECT_EQ(P().semCiemny, "S3");
    m.FP1Ciemny(0, L);
    EXPECT_EQ(ciemne.size(), 1u);
}

// The direction's whole pass asks about the dark signal only for a
// standing train.
TEST_F(DriverDarkSignalTest, TheDirectionsPassReportsItToAStandingTrain)
{
    for (const float v : {0.0f, 5.0f}) {
        SCOPED_TRACE(v);
        P().v = v;
        // The standing round stores S3 here. If it stayed, the moving round would be silent for
        // that reason and would prove nothing about speed.
        P().semCiemny.clear();
        ciemne.clear();
        S.d = 1;
        TSRKTablRekordSyg L = {Syg("S3", 0, 10.0f)};
        m.FP1Kierunek(0, S, L);
        EXPECT_EQ(ciemne, v == 0.0f ? std::vector<std::string>{"0S3"} : std::vector<std::string>{});
    }
}

TEST_F(DriverDarkSignalTest, NotReported)
{
    struct {
        const char* opis;
        std::function<void(TSRKSklad&, TSRKSygnSw&)> ustaw;
        // The distance from the list and the straight distance from the leading axle to the signal
        // are checked separately. An odl of 30 m fails the first; the axle at x = 20, 30 m from x
        // = 50, fails the second although the list says 10 m.
        float odl;
    } const przypadki[] = {
        {"a moving train", [](TSRKSklad& p, TSRKSygnSw&) { p.v = 5.0f; }, 10.0f},
        {"named in the order S", [](TSRKSklad& p, TSRKSygnSw&) { p.RozS = ",S3,"; }, 10.0f},
        {"a lamp lit", [](TSRKSklad&, TSRKSygnSw& s) { s.Lampy[0] = 1; }, 10.0f},
        {"a signal without lamps", [](TSRKSklad&, TSRKSygnSw& s) { s.LampyZad.fill(0); }, 10.0f},
        {"30 m ahead along the track", [](TSRKSklad&, TSRKSygnSw&) {}, 30.0f},
        {"the train's front 30 m or more away", [](TSRKSklad& p, TSRKSygnSw&) { p.osie[0].x = 20.0; }, 10.0f},
        {"the train faces its last axle, far away", [](TSRKSklad& p, TSRKSygnSw&) { p.wskk = -3000; }, 10.0f},
    };
    // Every case expects silence, so a change left over from an earlier case would let a later one
    // pass for the wrong reason. Train and signal are therefore restored from these copies before
    // each case.
    const TSRKSklad wzor = P();
    const TSRKSygnSw wzorSyg = Syg3();
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        P() = wzor;
        Syg3() = wzorSyg;
        c.ustaw(P(), Syg3());
        m.FP1Ciemny(0, {Syg("S3", 0, c.odl)});
        EXPECT_TRUE(ciemne.empty());
        EXPECT_TRUE(P().semCiemny.empty());
    }
}

TEST_F(DriverReportsTest, ReadyToDepart)
{
    struct {
        const char* opis;
        std::string nazwa;
        int32_t tPolec;
        float vPolec;
        int16_t sprzeg;
        bool manewr;
        bool zglasza;
        // Three outcomes are told apart. A report sets gotow to -1. A light engine, a shunting
        // unit or a shunting train also gets -1, but without a report. If the start is not yet due
        // or uncoupling is still running, gotow keeps its 2 and a later call can still report.
        int8_t gotowPo;
    } const przypadki[] = {
        {"about to start", "12345", 1500, 40.0f, 0, false, true, -1},
        {"the start is still 2.5 s away", "12345", 2500, 40.0f, 0, false, false, 2},
        {"no start pending", "12345", -1, 0.0f, 0, false, false, 2},
        {"a start without a running countdown", "12345", -1, 40.0f, 0, false, true, -1},
        {"a light engine", "lok 5", 1500, 40.0f, 0, false, false, -1},
        {"a shunting unit", "MAN 7", 1500, 40.0f, 0, false, false, -1},
        {"shunting", "12345", 1500, 40.0f, 0, true, false, -1},
        {"uncoupling in progress", "12345", 1500, 40.0f, 3000, false, false, 2},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        gotowe.clear();
        P().nazwa = c.nazwa;
        P().idw4 = "1,2";
        P().gotow = 2;
        P().tPolec = c.tPolec;
        P().vPolec = c.vPolec;
        P().manewr = c.manewr;
        // The running time is in the second entry, so looking at the first coupling alone would
        // not be enough.
        P().sprzegi = {0, c.sprzeg};
        m.FP1KoniecGotow(0);
        EXPECT_EQ(gotowe.size(), c.zglasza ? 1u : 0u);
        EXPECT_EQ(P().gotow, c.gotowPo);
    }
    // A W4 number that is not the stop's.
    gotowe.clear();
    P().nazwa = "12345";
    P().manewr = false;
    // The last case left 3000 in here, which would hold the report back and leave gotow at 3
    // instead of -1.
    P().sprzegi.clear();
    // idw4 is still "1,2" from the loop, so 3 is not in it. The start itself is due, which leaves
    // the number as the only reason for silence.
    P().gotow = 3;
    P().tPolec = 1000;
    P().vPolec = 40.0f;
    m.FP1KoniecGotow(0);
    EXPECT_TRUE(gotowe.empty());
    EXPECT_EQ(P().gotow, -1);
}

}  // namespace

}  // namespace driver_reports_test
