// The crew's timers in pass 2: activity, the cab and shunting indicators,
// standing time and brake test, joint countdowns, the driver's reports,
// the order countdowns and the derailed flag.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/trains/support/crew_support.h"

namespace crew_test {

namespace {

using crew_test::CrewFixture;
using crew_test::Grupa;
using crew_test::LosowanieStale;

// The tests share this fixture. Each builds one or two trains, writes countdowns and flags
// straight into the train, and runs substeps of FCzasyPoc to compare the fields and handler calls.
// Handlers capture locals of the test by reference, so no substep may run once those locals are
// gone.
class Crew : public CrewFixture {
protected:
    // An active train of a 4-axle locomotive standing on piece A, ready
    // (brake test done), with no stop data.
    int32_t Lok(uint8_t Tryb = 2)
    {
        // Tryb 2 makes the train active. Tests pass 1 here, or set tryb to 0 later, to get a train
        // without a working crew.
        const int32_t n = Dodaj("12345", {Grupa("SM42", 4, 1)}, 0, 100.0, true, Tryb);
        // Both indicators start at an end of their range, -3000 to 3000, so neither is in its
        // middle zone unless a test puts it there.
        P(n).wskk = 3000;
        P(n).wskm = -3000;
        return n;
    }
    // Runs razy substeps of ds ms for train n alone. Other trains in the list get no time, so a
    // test with two trains must call it for each.
    void Krok(int32_t n, int32_t ds, int32_t razy = 1)
    {
        for (int32_t i = 0; i < razy; ++i) m.FCzasyPoc(n, ds);
    }
};

// ---- Activity ----

TEST_F(Crew, ABusyCrewWakesAndIsThenHeld)
{
    // With the random answer fixed at 7, a busy substep of 300 ms adds exactly 307.
    LosowanieStale los(7);
    const int32_t n = Lok();
    P(n).licznikUspok = 5;
    P(n).sprSzl = 1;
    Krok(n, 300);
    EXPECT_EQ(P(n).licznikUspok, 4);
    EXPECT_EQ(P(n).aktywnosc, 307);
    EXPECT_EQ(P(n).sprSzl, -1);
    // The limit is checked on the value held before the substep: 14999 still grows by 307 to
    // 15306, and only the next substep lifts it to the held value of 1815000.
    P(n).aktywnosc = 14999;
    Krok(n, 300);
    EXPECT_EQ(P(n).aktywnosc, 15306);
    Krok(n, 300);
    EXPECT_EQ(P(n).aktywnosc, 1815000);
}

TEST_F(Crew, EachKindOfPendingWorkKeepsTheCrewBusy)
{
    // Each entry sets a single kind of work on a fresh train, so a failure points at that kind.
    // The last two put the departure 0.006 day (8.6 min) after and 0.0069 day (9.9 min) before the
    // current time.
    const std::vector<std::function<void(TSRKSklad&)>> prace = {
        [](TSRKSklad& p) { p.licznikUspok = 2; }, [](TSRKSklad& p) { p.vPolec = 10.0f; },
        [](TSRKSklad& p) { p.rcount = -5; },      [](TSRKSklad& p) { p.nakazj = 900; },
        [](TSRKSklad& p) { p.tSz = 1; },          [](TSRKSklad& p) { p.odj = 0.5f + 0.006f; },
        [](TSRKSklad& p) { p.odj = 0.5f - 0.0069f; },
    };
    LosowanieStale los(0);
    // The fraction .5 is noon, which makes odj = 0.5 the present moment.
    m.FCzas = 45000.5;
    // The owner's "no" lets an idle crew decay, so work that was not recognised would give 700
    // instead of 1300.
    m.OnSprSzl = [](TSRK*, const std::string&, float, float) { return false; };
    for (std::size_t i = 0; i < prace.size(); ++i) {
        m.FSklady.clear();
        const int32_t n = Lok();
        prace[i](P(n));
        P(n).aktywnosc = 1000;
        Krok(n, 300);
        EXPECT_EQ(P(n).aktywnosc, 1300) << "work " << i;
    }
    // A departure time further away leaves the crew idle.
    m.FSklady.clear();
    const int32_t n = Lok();
    // 0.0075 day is 10.8 min, just outside the window that the two departure entries above fall
    // into.
    P(n).odj = 0.5f + 0.0075f;
    P(n).aktywnosc = 1000;
    Krok(n, 300);
    EXPECT_EQ(P(n).aktywnosc, 700);
}

TEST_F(Crew, AnIdleCrewDecaysOnlyWhenTheOwnerSaysNo)
{
    LosowanieStale los(0);
    const int32_t n = Lok();
    P(n).aktywnosc = 5000;
    // No handler: nobody is asked and nothing decays.
    Krok(n, 300);
    EXPECT_EQ(P(n).aktywnosc, 5000);
    // -1 means the question has not been answered yet; 1 and 0 below hold the owner's yes and no.
    EXPECT_EQ(P(n).sprSzl, -1);

    std::vector<std::string> pytania;
    float px = 0.0f;
    bool odp = true;
    m.OnSprSzl = [&](TSRK*, const std::string& nazwa, float x, float) {
        pytania.push_back(nazwa);
        px = x;
        return odp;
    };
    // Three idle substeps give one question, because the answer is kept in sprSzl and used until
    // the crew is busy again.
    Krok(n, 300, 3);
    EXPECT_EQ(pytania, std::vector<std::string>{"12345"}) << "asked once";
    EXPECT_FLOAT_EQ(px, 92.5f) << "the middle of the train";
    EXPECT_EQ(P(n).sprSzl, 1);
    EXPECT_EQ(P(n).aktywnosc, 5000);

    // Busy again: the question is asked anew when idle.
    odp = false;
    // A count of 2 keeps the crew busy for one substep; in the next one the crew is already idle.
    P(n).licznikUspok = 2;
    Krok(n, 300);
    // Busy work throws the old answer away, so a changed answer from the owner takes effect at the
    // next idle substep.
    EXPECT_EQ(P(n).sprSzl, -1);
    EXPECT_EQ(P(n).aktywnosc, 5300);
    Krok(n, 300);
    EXPECT_EQ(P(n).sprSzl, 0);
    EXPECT_EQ(pytania.size(), 2u);
    // The "no" takes effect in the substep that asked: 5300 falls by 300 at once.
    EXPECT_EQ(P(n).aktywnosc, 5000);
}

TEST_F(Crew, ACrewReachingZeroRestartsLow)
{
    LosowanieStale los(1500);
    const int32_t n = Lok();
    m.OnSprSzl = [](TSRK*, const std::string&, float, float) { return false; };
    // 200 is less than one substep's decay, so the value would go below zero without the stop at
    // 0.
    P(n).aktywnosc = 200;
    Krok(n, 300);
    // Decreased by 300 + Random(60) to 0, then Random(2000).
    EXPECT_EQ(P(n).aktywnosc, 1500);
}

TEST_F(Crew, AHeldCrewFallsBelowNineThousandAfterAbout27Minutes)
{
    // Random(k) answers k / 2: the average decay of 1.1 ms per ms.
    trains_test::TLosowanie los([](int32_t N) { return N / 2; });
    const int32_t n = Lok();
    m.OnSprSzl = [](TSRK*, const std::string&, float, float) { return false; };
    // Each substep takes 300 + 60 / 2 = 330. From 1815000 down to below 9000 needs 5473 substeps,
    // which is 1641900 ms or 27.4 min.
    P(n).aktywnosc = 1815000;
    int32_t czas = 0;
    // The limit of one hour ends the loop if the value stops falling, so the test fails instead of
    // hanging.
    while (P(n).aktywnosc >= 9000 && czas < 3600000) {
        Krok(n, 300);
        czas += 300;
    }
    EXPECT_NEAR(czas / 60000.0, 27.4, 0.2);
}

TEST_F(Crew, OnlyActiveTrainsOnTheTrackHaveACrew)
{
    LosowanieStale los(0);
    // The first pass is a train that is not active (tryb 1) and still on the track, the second an
    // active one that is derailed. Each condition is enough by itself to stop the crew's work.
    for (const bool wykolejony : {false, true}) {
        m.FSklady.clear();
        const int32_t n = Lok(wykolejony ? 2 : 1);
        P(n).wykolejony = wykolejony;
        P(n).licznikUspok = 3;
        // The cab indicator stands at the end opposite to the set speed, so a working crew would
        // start to move it.
        P(n).wskk = -3000;
        P(n).vZad = 20.0f;
        Krok(n, 300);
        EXPECT_EQ(P(n).aktywnosc, 0);
        EXPECT_EQ(P(n).wskk, -3000);
        EXPECT_EQ(P(n).licznikUspok, 2) << "counted down for every train";
    }
}

// ---- Indicators ----

// The time from -3000 to +3000 is 4000 + 2000 (r div 2 + 5) ms; substeps
// of 100 ms move the middle zone by 100 div (r div 2 + 5) units, so the
// time comes out up to a few hundred ms shorter.
struct PrzypadekKabiny {
    const char* opis;
    std::vector<TSRKPocGrupa> grupy;
    bool bezOpozn;
    // A group with r = 4 gives 4 div 2 + 5 = 7 and so 4000 + 14000 = 18000 ms. Without the slow
    // middle the indicator runs one unit per ms, hence 6000.
    int32_t czas;  // ms from -3000 to +3000
    int32_t tolerancja;
};

class CrewCab : public Crew, public ::testing::WithParamInterface<PrzypadekKabiny> {};

TEST_P(CrewCab, ChangesEndsThroughItsSlowMiddle)
{
    const auto& c = GetParam();
    m.BezOpozn = c.bezOpozn;
    const int32_t n = Dodaj("12345", c.grupy, 0, 100.0, true);
    P(n).wskk = -3000;
    P(n).wskm = -3000;
    P(n).vZad = 30.0f;
    int32_t czas = 0;
    // The limit stops the loop if the indicator sticks; the time check below then fails.
    while (P(n).wskk < 3000 && czas < 100000) {
        Krok(n, 100);
        czas += 100;
    }
    EXPECT_NEAR(czas, c.czas, c.tolerancja) << c.opis;
    // And back once the set speed points the other way.
    P(n).vZad = -30.0f;
    czas = 0;
    while (P(n).wskk > -3000 && czas < 100000) {
        Krok(n, 100);
        czas += 100;
    }
    EXPECT_NEAR(czas, c.czas, c.tolerancja) << c.opis;
}

// The mixed trains show which group sets the time: with r of 4 and 6 the larger gives 4000 + 2000
// * 8, a wagon with r = 8 adds nothing, and the groups with [1k] or [-1k] in their text take the
// fast 6000.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrewCab,
    ::testing::Values(PrzypadekKabiny{"4-axle locomotive", {Grupa("SM42", 4, 1)}, false, 4000 + 2000 * 7, 400},
                      PrzypadekKabiny{"no delays", {Grupa("SM42", 4, 1)}, true, 6000, 0},
                      PrzypadekKabiny{"largest of the groups", {Grupa("A", 4, 1), Grupa("B", 6, 2)}, false,
                                      4000 + 2000 * 8, 0},
                      PrzypadekKabiny{"cab-marked unit", {Grupa("EN57 [1k]", 6, 2), Grupa("W", 8, 0)}, false, 6000,
                                      0},
                      PrzypadekKabiny{"wagons do not count", {Grupa("W", 8, 0), Grupa("SM42 [-1k]", 4, 1)}, false,
                                      6000, 0}));

TEST_F(Crew, CabIndicatorWaitsForAPendingShuntingSwitch)
{
    const int32_t n = Lok();
    P(n).wskk = -3000;
    P(n).vZad = 10.0f;
    P(n).tManewr = 2000;
    Krok(n, 300, 3);
    // 900 ms would move a free indicator by 900 units in this zone; the pending switch lets
    // through only 100.
    EXPECT_EQ(P(n).wskk, -2900);
    // A moving train against the wanted direction does not turn.
    P(n).tManewr = 0;
    P(n).v = -5.0f;
    Krok(n, 300);
    EXPECT_EQ(P(n).wskk, -2900);
}

TEST_F(Crew, IndicatorsNearTheMiddleClearTheTornMarker)
{
    const int32_t n = Lok();
    // Without delays the indicator moves one unit per ms in the middle zone too, so each substep
    // below shifts it by exactly 100.
    m.BezOpozn = true;
    P(n).wskk = -700;
    P(n).vZad = 10.0f;
    P(n).rozerwany = 2;
    Krok(n, 100);
    EXPECT_EQ(P(n).wskk, -600);
    EXPECT_EQ(P(n).rozerwany, 2);
    Krok(n, 100);
    // The limit itself does not count: at -500 the marker stays, and it goes in the next substep,
    // when the indicator is nearer to the middle than 500.
    EXPECT_EQ(P(n).wskk, -500);
    EXPECT_EQ(P(n).rozerwany, 2);
    Krok(n, 100);
    EXPECT_EQ(P(n).rozerwany, 0);

    P(n).rozerwany = 1;
    P(n).manewr = true;
    // Now the shunting indicator crosses the limit, from -600 to -400, while the cab indicator
    // rests at 3000. Either one can clear the marker.
    P(n).wskm = -600;
    P(n).wskk = 3000;
    Krok(n, 200);
    EXPECT_EQ(P(n).wskm, -400);
    EXPECT_EQ(P(n).rozerwany, 0);
}

TEST_F(Crew, ShuntingIndicatorFollowsTheShuntingFlag)
{
    const int32_t n = Lok();
    P(n).manewr = true;
    // 20 substeps of 300 ms are the 6000 ms needed for the whole way from -3000 to 3000 at one
    // unit per ms.
    Krok(n, 300, 20);
    EXPECT_EQ(P(n).wskm, 3000);
    P(n).manewr = false;
    Krok(n, 300);
    EXPECT_EQ(P(n).wskm, 2700);
    // Running against the wanted direction freezes it.
    P(n).v = 10.0f;
    P(n).vZad = -10.0f;
    Krok(n, 300);
    EXPECT_EQ(P(n).wskm, 2700);
    // Pending order work at the departure time counts as train work.
    P(n).v = 0.0f;
    P(n).vZad = 0.0f;
    P(n).manewr = true;
    P(n).odj = 0.9f;
    P(n).rcount = -100;
    Krok(n, 300);
    // The shunting flag is set, yet the indicator goes down by 300, towards the train end.
    EXPECT_EQ(P(n).wskm, 2400);
}

// ---- Standing, brake test, joints ----

TEST_F(Crew, StandingTimeAndBrakeTest)
{
    const int32_t n = Lok();
    P(n).probaHam = 0;
    Krok(n, 300);
    // 4 axles: ceil(300 / (0.18 + 0.82)).
    EXPECT_EQ(P(n).probaHam, 300);
    EXPECT_EQ(P(n).tPostoj, 300);
    // 12000 is an unfinished test, which movement resets to 0. The finished value of 30000 is
    // treated differently at the end of this test.
    P(n).probaHam = 12000;
    P(n).v = 3.0f;
    Krok(n, 300);
    EXPECT_EQ(P(n).probaHam, 0) << "a pushed train loses its brake test";
    EXPECT_EQ(P(n).tPostoj, 0);
    P(n).v = 0.0f;
    P(n).probaHam = 29900;
    // 100 ms short of 24 hours (86400000 ms). The substep would overshoot both counters, and each
    // stops at its own limit.
    P(n).tPostoj = 86399900;
    Krok(n, 300);
    EXPECT_EQ(P(n).probaHam, 30000);
    EXPECT_EQ(P(n).tPostoj, 86400000);
    P(n).v = 3.0f;
    Krok(n, 300);
    EXPECT_EQ(P(n).probaHam, 30000) << "a finished test stays";
}

TEST_F(Crew, CouplingCountdownsEndInTheCouplingReport)
{
    LosowanieStale los(1000);
    const int32_t n = Dodaj("12345", {Grupa("L", 4, 1), Grupa("W", 4, 0), Grupa("W", 4, 0)}, 0, 100.0, true);
    // Three groups have two joints. A negative count is a coupling in progress and runs up to 0; a
    // positive one is an uncoupling and runs down.
    P(n).sprzegi = {-500, -300};
    std::vector<int32_t> polaczono;
    m.OnPocPolaczono = [&](TSRK*, int32_t k) { polaczono.push_back(k); };
    Krok(n, 300);
    EXPECT_EQ(P(n).sprzegi, (std::vector<int16_t>{-200, 0}));
    // Only the joint that reaches 0 is reported, with the index of the train. The other has 200 ms
    // left and brings the second report.
    EXPECT_EQ(polaczono, std::vector<int32_t>{n});
    EXPECT_EQ(P(n).tPoPolaczeniu, 8700) << "Random(7000) + 8000 less this substep";
    Krok(n, 300);
    EXPECT_EQ(P(n).sprzegi, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(polaczono.size(), 2u);
}

TEST_F(Crew, AnExpiringUncouplingSplitsAndTheNextJointWaits)
{
    const int32_t n = Dodaj("12345", {Grupa("L", 4, 1), Grupa("W", 4, 0), Grupa("W", 4, 0)}, 0, 100.0, true);
    // The first joint runs out within 300 ms and the second would reach 0 in the same substep, but
    // the split comes first and moves it to the new train.
    P(n).sprzegi = {200, 300};
    P(n).rozlNazwa1 = "P1";
    P(n).rozlNazwa2 = "P2";
    Krok(n, 300);
    // The split must have made the second train before P(1) may be read, so a failure here ends
    // the test.
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(0).nazwa, "P1");
    EXPECT_EQ(P(1).nazwa, "P2");
    EXPECT_EQ(P(0).osie.size(), 4u);
    EXPECT_EQ(P(1).sprzegi, std::vector<int16_t>{300}) << "not counted in this substep";
    EXPECT_EQ(P(1).tryb, 1) << "the wagons left standing are braked";
    // The names for the two parts are used up by the split.
    EXPECT_TRUE(P(0).rozlNazwa1.empty());
}

// ---- The driver's reports ----

struct PrzypadekRaportu {
    const char* opis;
    std::function<void(TSRKSklad&)> ustaw;      // arms the countdown at 300
    std::function<void(TSRK&, int32_t&)> podlacz;  // counts the event
    bool tylkoPostoj;  // counts only while standing
};

class CrewReport : public Crew, public ::testing::WithParamInterface<PrzypadekRaportu> {};

TEST_P(CrewReport, FiresWhenItsCountdownRunsOut)
{
    const auto& c = GetParam();
    int32_t ile = 0;
    c.podlacz(m, ile);
    const int32_t n = Lok();
    c.ustaw(P(n));
    // The countdown goes from 300 to 100, then runs out in the second substep. The third shows
    // that an expired countdown does not fire again.
    Krok(n, 200);
    EXPECT_EQ(ile, 0) << c.opis;
    Krok(n, 200);
    EXPECT_EQ(ile, 1) << c.opis;
    Krok(n, 200);
    EXPECT_EQ(ile, 1) << c.opis;

    // While moving it waits when it counts only standing.
    c.ustaw(P(n));
    P(n).v = 10.0f;
    Krok(n, 300, 2);
    EXPECT_EQ(ile, c.tylkoPostoj ? 1 : 2) << c.opis;

    // A wagon set reports nothing.
    P(n).v = 0.0f;
    P(n).tryb = 0;
    // The count so far differs between the cases, so the wagon set is checked against it and not
    // against a fixed number.
    const int32_t przed = ile;
    c.ustaw(P(n));
    Krok(n, 300, 2);
    EXPECT_EQ(ile, przed) << c.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrewReport,
    ::testing::Values(
        PrzypadekRaportu{"defect", [](TSRKSklad& p) { p.tDefekt = 300; },
                         [](TSRK& m, int32_t& i) { m.OnDefekt = [&i](TSRK*, int32_t, bool) { ++i; }; }, false},
        PrzypadekRaportu{"signal went to stop", [](TSRKSklad& p) { p.tWygasl = 300; },
                         [](TSRK& m, int32_t& i) {
                             m.OnWygasl = [&i](TSRK*, int32_t, const std::string&) { ++i; };
                         },
                         false},
        PrzypadekRaportu{"radio stop", [](TSRKSklad& p) { p.tRadioStop = 300; },
                         [](TSRK& m, int32_t& i) { m.OnZglosRadioStop = [&i](TSRK*, int32_t) { ++i; }; }, true},
        PrzypadekRaportu{"brake shoe", [](TSRKSklad& p) { p.tPloz = 300; },
                         [](TSRK& m, int32_t& i) { m.OnZglosPloz = [&i](TSRK*, int32_t) { ++i; }; }, true},
        PrzypadekRaportu{"radio call", [](TSRKSklad& p) { p.tZglosRadio = 300; },
                         [](TSRK& m, int32_t& i) { m.OnZglosRadio = [&i](TSRK*, int32_t) { ++i; }; }, false},
        PrzypadekRaportu{"radio confirmation", [](TSRKSklad& p) { p.tPotwRadio = 300; },
                         [](TSRK& m, int32_t& i) { m.OnPotwRadio = [&i](TSRK*, int32_t) { ++i; }; }, false},
        PrzypadekRaportu{"read-back", [](TSRKSklad& p) { p.confr = 300; },
                         [](TSRK& m, int32_t& i) {
                             m.OnPowtorzRadio = [&i](TSRK*, int32_t, const std::string&) { ++i; };
                         },
                         false},
        PrzypadekRaportu{"derailment", [](TSRKSklad& p) { p.tZglosWykol = 300; },
                         [](TSRK& m, int32_t& i) {
                             m.OnZglosWykol = [&i, &m](TSRK*, int32_t) {
                                 ++i;
                                 // Zeroes the gap between derailment reports, so that a report
                                 // made by mistake in the later parts of the test would not be
                                 // swallowed by it.
                                 m.FOdstepZglWykol = 0;
                             };
                         },
                         true}));

TEST_F(Crew, HoldCountdownsRunByTheirConditions)
{
    // The expected values are 700 where the countdown ran and 1000 where it was held. tWstrzym is
    // held only when the train moves and stopr is not 0, tKoniecSieci whenever it moves, and
    // tPoPolaczeniu in none of the four cases.
    struct Przypadek {
        float v;
        int32_t stopr;
        uint16_t tWstrzym, tKoniecSieci, tPoPolaczeniu;
    };
    // From 1000 each, one substep of 300 ms.
    const Przypadek przypadki[] = {
        {0.0f, 0, 700, 700, 700},
        {0.0f, 500, 700, 700, 700},
        {10.0f, 0, 700, 1000, 700},
        {10.0f, 500, 1000, 1000, 700},
    };
    for (const auto& c : przypadki) {
        m.FSklady.clear();
        const int32_t n = Lok();
        P(n).v = c.v;
        P(n).stopr = c.stopr;
        P(n).tWstrzym = 1000;
        P(n).tKoniecSieci = 1000;
        P(n).tPoPolaczeniu = 1000;
        Krok(n, 300);
        EXPECT_EQ(P(n).tWstrzym, c.tWstrzym) << c.v << " " << c.stopr;
        EXPECT_EQ(P(n).tKoniecSieci, c.tKoniecSieci) << c.v << " " << c.stopr;
        EXPECT_EQ(P(n).tPoPolaczeniu, c.tPoPolaczeniu) << c.v << " " << c.stopr;
    }
}

TEST_F(Crew, ReportsCarryTheirTextsAndClearThem)
{
    const int32_t n = Lok();
    std::string wygasl;
    std::string tresc;
    m.OnWygasl = [&](TSRK*, int32_t, const std::string& s) { wygasl = s; };
    m.OnPowtorzRadio = [&](TSRK*, int32_t, const std::string& s) { tresc = s; };
    bool sprawny = false;
    m.OnDefekt = [&](TSRK*, int32_t, bool s) { sprawny = s; };
    P(n).semObs = "K2";
    P(n).tWygasl = 100;
    P(n).tekstPowt = "Rozkaz S nr 1";
    P(n).confr = 100;
    // The radio call has far more than one substep left, so finding 0 afterwards shows that it was
    // cancelled and did not run out.
    P(n).tZglosRadio = 5000;
    P(n).tDefekt = 100;
    P(n).grupy[0].opis = "SM42 (zdefekt.)";
    Krok(n, 300);
    EXPECT_EQ(wygasl, "K2");
    EXPECT_TRUE(P(n).semObs.empty());
    EXPECT_EQ(tresc, "Rozkaz S nr 1");
    EXPECT_TRUE(P(n).tekstPowt.empty());
    EXPECT_EQ(P(n).tZglosRadio, 0) << "the read-back ends the radio call";
    EXPECT_FALSE(sprawny) << "the only traction unit is defective";

    // Without a handler the read-back keeps its text and the radio call runs.
    m.OnPowtorzRadio = nullptr;
    P(n).tekstPowt = "T";
    P(n).confr = 100;
    P(n).tZglosRadio = 5000;
    Krok(n, 300);
    EXPECT_EQ(P(n).tekstPowt, "T");
    EXPECT_EQ(P(n).tZglosRadio, 4700);
}

TEST_F(Crew, OnlyOneDerailmentReportPerTenSeconds)
{
    std::vector<int32_t> zgloszenia;
    m.OnZglosWykol = [&](TSRK*, int32_t n) { zgloszenia.push_back(n); };
    const int32_t a = Lok();
    const int32_t b = Dodaj("B", {Grupa("L", 4, 1)}, 1, 100.0, true);
    P(a).tZglosWykol = 300;
    P(b).tZglosWykol = 300;
    // Train a goes first and takes the report; b's countdown ends inside the gap that a opened.
    // The gap belongs to the simulation and not to a train.
    Krok(a, 300);
    Krok(b, 300);
    EXPECT_EQ(zgloszenia, std::vector<int32_t>{a});
    // Still the full value after b's substep: FCzasyPoc does not count this gap down.
    EXPECT_EQ(m.FOdstepZglWykol, 10000);
    EXPECT_EQ(P(b).tZglosWykol, 0) << "the lost report is not made later";
}

TEST_F(Crew, NumberRequestOnlyForShuntingNumbers)
{
    int32_t ile = 0;
    m.OnZWprNumer = [&](TSRK*, int32_t) { ++ile; };
    const int32_t n = Lok();
    P(n).nazwa = "M-12";
    P(n).tWprNumer = 500;
    Krok(n, 300);
    EXPECT_EQ(P(n).tWprNumer, 200);
    Krok(n, 300);
    // 200 - 300 would pass zero; instead the count rests at 1, which marks the request as made and
    // keeps it from being repeated.
    EXPECT_EQ(P(n).tWprNumer, 1);
    EXPECT_EQ(ile, 1);
    Krok(n, 300);
    EXPECT_EQ(P(n).tWprNumer, 1) << "stays while the number is a shunting one";
    EXPECT_EQ(ile, 1);
    P(n).nazwa = "12345";
    Krok(n, 300);
    EXPECT_EQ(P(n).tWprNumer, 0);
    // With an ordinary train number the countdown runs to 0 and no request is made.
    P(n).tWprNumer = 300;
    Krok(n, 300);
    EXPECT_EQ(P(n).tWprNumer, 0);
    EXPECT_EQ(ile, 1);
}

// ---- Orders ----

TEST_F(Crew, PendingSignalsOfAnOrderJoinTheList)
{
    const int32_t n = Lok();
    P(n).RozS = "A";
    // The text mixes spaces, commas and an empty item: S1, S2 and S3 are taken and the empty item
    // is dropped.
    P(n).RozSOczek = "S1 S2,,S3";
    P(n).rcount = 300;
    P(n).manewr = true;
    P(n).tZglosRadio = 9000;
    Krok(n, 300);
    EXPECT_EQ(P(n).RozS, ",AS1,S2,S3,");
    EXPECT_TRUE(P(n).RozSOczek.empty());
    EXPECT_FALSE(P(n).manewr);
    EXPECT_TRUE(P(n).jnr);
    // An order with signals also ends shunting, sets jnr and ends the radio call.
    EXPECT_EQ(P(n).stopr, -15000);
    EXPECT_EQ(P(n).tZglosRadio, 0);

    // Neither text holds a signal name. The countdown still ends, but the list, jnr and stopr stay
    // as they were, and the radio call just runs on from 900 to 600.
    for (const std::string oczek : {"", ","}) {
        P(n).RozS = "X";
        P(n).RozSOczek = oczek;
        P(n).rcount = 100;
        P(n).jnr = false;
        P(n).stopr = 0;
        P(n).tZglosRadio = 900;
        Krok(n, 300);
        EXPECT_EQ(P(n).rcount, 0);
        EXPECT_EQ(P(n).RozS, "X");
        EXPECT_FALSE(P(n).jnr);
        EXPECT_EQ(P(n).stopr, 0);
        EXPECT_EQ(P(n).tZglosRadio, 600);
    }
    // A negative count runs upwards: -700, -400, -100, and then it stops at -1 instead of passing
    // zero.
    P(n).rcount = -1000;
    Krok(n, 300, 4);
    EXPECT_EQ(P(n).rcount, -1);
}

TEST_F(Crew, AnOrderToStartStartsTheTrainWhenItsCountdownRunsOut)
{
    const int32_t n = Lok();
    P(n).nakazj = 500;
    Krok(n, 300);
    EXPECT_EQ(P(n).nakazj, 200);
    EXPECT_FALSE(P(n).ruszono);
    Krok(n, 300);
    EXPECT_EQ(P(n).nakazj, 0);
    EXPECT_TRUE(P(n).ruszono);
    // The same value of stopr as after an order with signals.
    EXPECT_EQ(P(n).stopr, -15000);

    // A countdown not running (none or below zero) starts nothing.
    for (const int32_t nakazj : {0, -5}) {
        // Each pass adds another train, so k is a new index and the trains before it stay in the
        // list.
        const int32_t k = Lok();
        P(k).nakazj = nakazj;
        Krok(k, 300, 2);
        EXPECT_EQ(P(k).nakazj, nakazj);
        EXPECT_FALSE(P(k).ruszono) << nakazj;
    }
}

TEST_F(Crew, DictationWaitsForAStandingOrFastTrain)
{
    // The first two cases differ only in Vm: at a speed of 80 the report comes with Vm 160 and not
    // with 120. The third has the Vm of 120 but stands.
    struct Przypadek {
        float v;
        float Vm;
        int32_t dykt;
        bool zgloszono;
    };
    // The handler outlives the loop and fires again in the steps after it.
    int32_t ile = 0;
    m.OnMoznaDyktowac = [&](TSRK*, int32_t) { ++ile; };
    for (const auto& c : {Przypadek{80.0f, 160.0f, -1, true}, Przypadek{80.0f, 120.0f, -2, false},
                          Przypadek{0.0f, 120.0f, -1, true}}) {
        m.FSklady.clear();
        ile = 0;
        const int32_t n = Lok();
        P(n).v = c.v;
        P(n).Vm = c.Vm;
        // At -2 the crew is ready and waits for the right moment; the report moves it on to -1 and
        // cancels the radio call.
        P(n).dykt = -2;
        P(n).tZglosRadio = 5000;
        Krok(n, 300);
        EXPECT_EQ(P(n).dykt, c.dykt);
        EXPECT_EQ(ile, c.zgloszono ? 1 : 0);
        EXPECT_EQ(P(n).tZglosRadio, c.zgloszono ? 0 : 4700);
    }
    // Counting up towards -2 first.
    const int32_t n = Lok();
    P(n).dykt = -700;
    Krok(n, 300);
    EXPECT_EQ(P(n).dykt, -400);
    Krok(n, 300);
    EXPECT_EQ(P(n).dykt, -100);
    Krok(n, 300);
    // From -100 the count reaches -2's place and, as the train stands, the report follows in the
    // same substep, which leaves -1.
    EXPECT_EQ(P(n).dykt, -1);
}

TEST_F(Crew, SubstituteSignalRequestCountsOnlyForAReadyTrain)
{
    const std::vector<std::function<void(TSRKSklad&)>> przeszkody = {
        [](TSRKSklad& p) { p.sprzegi = {-1000}; },  [](TSRKSklad& p) { p.aktywnosc = 14000; },
        [](TSRKSklad& p) { p.probaHam = 20000; },  [](TSRKSklad& p) { p.tPoPolaczeniu = 5000; },
        [](TSRKSklad& p) { p.nazwa = "LOK 3"; },   [](TSRKSklad& p) { p.dykt = -1; },
    };
    // One pass more than there are obstacles: the last has none and proves that the countdown does
    // run for a ready train.
    for (std::size_t i = 0; i <= przeszkody.size(); ++i) {
        m.FSklady.clear();
        const int32_t n = Dodaj("12345", {Grupa("L", 4, 1), Grupa("W", 4, 0)}, 0, 100.0, true);
        // The held value of a wakened crew. Without it every pass would be blocked by the crew and
        // the other obstacles would prove nothing.
        P(n).aktywnosc = 1815000;
        P(n).tSz = 500;
        if (i < przeszkody.size()) przeszkody[i](P(n));
        Krok(n, 300);
        EXPECT_EQ(P(n).tSz, i < przeszkody.size() ? 500 : 200) << i;
        if (i == przeszkody.size()) {
            Krok(n, 300);
            EXPECT_EQ(P(n).tSz, 1) << "it stops at 1";
        }
    }
}

TEST_F(Crew, AnAxleOffTheTrackDerailsTheTrain)
{
    LosowanieStale los(4321);
    std::vector<int32_t> wykolejenia;
    m.OnWykolejenie = [&](TSRK*, int32_t k) { wykolejenia.push_back(k); };
    const int32_t n = Lok();
    Krok(n, 300);
    EXPECT_FALSE(P(n).wykolejony);
    // Rodzaj 0 on a single axle is enough to derail the whole train.
    P(n).osie[2].Rodzaj = 0;
    Krok(n, 300);
    EXPECT_TRUE(P(n).wykolejony);
    // 10000 plus the fixed random answer of 4321. The new countdown does not lose the 300 ms of
    // the substep that set it.
    EXPECT_EQ(P(n).tZglosWykol, 14321);
    EXPECT_EQ(wykolejenia, std::vector<int32_t>{n});
    // A train already marked as derailed is not announced again.
    Krok(n, 300);
    EXPECT_EQ(wykolejenia.size(), 1u);
}

// Within a step a train found with every axle on the track is not looked at
// again until the trains change: an axle put off the track within the step
// (a torn pair of the spacing check) or between two steps (written directly)
// is seen by the next look all the same.
TEST_F(Crew, WithinAStepAnAxleOffTheTrackIsSeenAfterTheTrainWasFoundOnIt)
{
    LosowanieStale los(4321);
    std::vector<int32_t> wykolejenia;
    m.OnWykolejenie = [&](TSRK*, int32_t k) { wykolejenia.push_back(k); };
    const int32_t a = Lok();
    const int32_t b = Dodaj("67890", {Grupa("SM42", 4, 1)}, 1, 100.0, true);
    trains_test::WKroku(m, [&] {
        // The first look finds both trains on the track. The checks that follow must not rest on
        // that result once an axle has changed.
        m.FCzasyPoc(a, 300);
        m.FCzasyPoc(b, 300);
        EXPECT_FALSE(P(a).wykolejony);
        // One metre breaks the spacing to the neighbouring axle, and the spacing check then puts
        // axle 1 off the track.
        P(a).osie[2].x += 1.0;
        m.FSprawdzRozstawOsi(a);
        // A failure here leaves only the lambda; the rest of the test still runs.
        ASSERT_EQ(P(a).osie[1].Rodzaj, 0);
        m.FCzasyPoc(a, 300);
        EXPECT_TRUE(P(a).wykolejony);
        // Only the train with the torn pair is derailed; a second look at b still finds it on the
        // track.
        m.FCzasyPoc(b, 300);
        EXPECT_FALSE(P(b).wykolejony);
    });
    // Written between two steps and past every method of the simulation, so the next step has to
    // look at the axles afresh.
    P(b).osie[2].Rodzaj = 0;
    trains_test::WKroku(m, [&] {
        m.FCzasyPoc(b, 300);
        EXPECT_TRUE(P(b).wykolejony);
    });
    EXPECT_EQ(wykolejenia, (std::vector<int32_t>{a, b}));
}

// ---- Departure direction ----

// Piece A with exit signal W1 at 250 m facing +x and W2 at 20 m facing -x;
// the train stands with its first axle at 100 m facing +x at its departure
// time.
struct PrzypadekOdjazdu {
    const char* opis;
    std::string semwyj;
    // The time of departure as a fraction of a day; the tests set the clock to 0.5, noon.
    float odj;
    int16_t wskk;
    int16_t wskkPo;
    int16_t wskmPo;  // the train is shunting, wskm 0
};

class CrewDeparture : public Crew, public ::testing::WithParamInterface<PrzypadekOdjazdu> {
protected:
    void SetUp() override
    {
        trains_test::Wczytaj(m, {"odc A 0 0 0 100 0 0 200 0 0 300 0 0 it=IA",
                                 "odc B 0 50 0 100 50 0 200 50 0 300 50 0 it=IB",
                                 "objt sygnsw W1 A 250 0 typ=sem uk=zpcpb", "objt sygnsw W2 A 20 1 typ=sem uk=zpcpb"});
        ASSERT_EQ(m.FSygnSw.size(), 2u);
        // Gives both name fields the same text, since the exit signals are looked up by name.
        for (auto& s : m.FSygnSw) s->Nazwa2 = s->Nazwa;
    }
};

TEST_P(CrewDeparture, TurnsTowardsTheExitSignals)
{
    const auto& c = GetParam();
    // Without delays a substep of 100 ms moves an indicator by exactly 100, so one substep shows
    // the direction.
    m.BezOpozn = true;
    m.FCzas = 45000.5;
    const int32_t n = Lok();
    P(n).semwyj = c.semwyj;
    P(n).odj = c.odj;
    P(n).wskk = c.wskk;
    P(n).manewr = true;
    P(n).wskm = 0;
    Krok(n, 100);
    EXPECT_EQ(P(n).wskk, c.wskkPo) << c.opis;
    EXPECT_EQ(P(n).wskm, c.wskmPo) << c.opis;
}

// W1 lies ahead at 250 m and W2 behind at 20 m. "x,w2" shows that unknown names are skipped and
// case is ignored. Signals both ways leave the cab where it is and send the shunting indicator
// down to train work. A departure at 0.504 is 5.8 min away and does not turn the cab yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrewDeparture,
    ::testing::Values(PrzypadekOdjazdu{"exit signal ahead", "W1", 0.5f, -3000, -2900, 100},
                      PrzypadekOdjazdu{"exit signal behind", "x,w2", 0.5f, 3000, 2900, 100},
                      PrzypadekOdjazdu{"exit signals both ways", "W2,W1", 0.5f, 3000, 3000, -100},
                      PrzypadekOdjazdu{"no exit signal named", "none", 0.5f, -3000, -3000, 100},
                      PrzypadekOdjazdu{"departure at another time", "W1", 0.9999f, -3000, -3000, 100},
                      PrzypadekOdjazdu{"departure not yet due", "W1", 0.504f, -3000, -3000, 100}));

TEST_F(CrewDeparture, ApproachingDepartureAcrossMidnightCounts)
{
    m.BezOpozn = true;
    // Just after midnight, with the departure at 0.9995 of a day. The plain difference is nearly a
    // whole day, but across midnight it is 0.0015 day, about 2 min.
    m.FCzas = 45000.0 + 0.001;
    const int32_t n = Lok();
    P(n).semwyj = "W1";
    P(n).odj = 0.9995f;
    P(n).wskk = -3000;
    Krok(n, 100);
    EXPECT_EQ(P(n).wskk, -2900);
}

TEST_F(Crew, ABadIndexDoesNothing)
{
    Lok();
    m.FCzasyPoc(-1, 300);
    // The list holds one train, so 1 is the first index past its end.
    m.FCzasyPoc(1, 300);
    // A substep given to the standing train by mistake would leave 300 here.
    EXPECT_EQ(P(0).tPostoj, 0);
}

}  // namespace

}  // namespace crew_test
