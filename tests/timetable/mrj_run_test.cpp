// The run-time trains: starting them, their lookups and attributes, the
// delays with carrying and reconciliation, the point times by selector, and
// the planned-start check of every step.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace mrj_run_test {

// Clock time as a fraction of a day, the unit of the model's times: Hm(10, 12) is 0.425. Adding a
// whole number moves it to a later day.
double Hm(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// Day offsets count from this Monday, so with dni=1-5 the offsets 0 to 4 are running days and 5 is
// a Saturday. Another weekday here would upset the tests of running days.
const int32_t kPoniedzialek = static_cast<int32_t>(EncodeDate(2024, 10, 7));

// Five points: a stop of 2 min at B, a pass at C, 30 s from C to D.
const TOUArrayOfString kPiecPunktow = {
    "pociag\t100\trodz=R",
    "A\t-\t10:00\ttor=1\tuwagi=a",
    "B\t10:10\t10:12",
    "C\t10:20\t10:20\ttor=3",
    "D\t10:20:30\t10:20:30",
    "E\t10:30\t-",
    "pociag\t200\tdni=1-5",
    "A\t-\t12:00",
    "E\t12:30\t-",
};

class MRJPociagi : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.WczytajPlik(kPiecPunktow);
        m.OnPocUruchom = [this](TMRJ* s, int32_t n) {
            EXPECT_EQ(s, &m);
            Uruchomione.push_back(n);
        };
    }

    // The four delays of point j of run-time train k.
    std::vector<float> Op(int32_t k, int32_t j) const
    {
        // In minutes and in this order: predicted arrival, predicted departure, real arrival, real
        // departure. {7, 7, 9, 9} is thus 7 predicted and 9 real on both sides.
        return {m.CzasPktPociagu(k, j, 0), m.CzasPktPociagu(k, j, 1), m.CzasPktPociagu(k, j, 2),
                m.CzasPktPociagu(k, j, 3)};
    }

    TMRJ m;
    std::vector<int32_t> Uruchomione;
};

TEST_F(MRJPociagi, StartingATrain)
{
    m.DodajOdwolany(1, 5);
    m.DodajOdwolany(1, kMRJBrakDnia);
    m.Zmiana = false;
    EXPECT_EQ(m.UruchomPociag(1, 5, false), -1) << "not on Saturdays";
    EXPECT_EQ(m.UruchomPociag(2, 0, true), -1) << "no such train";
    EXPECT_FALSE(m.Zmiana);
    // With the last argument true the days of running are not asked, so the weekday train starts
    // on a Saturday. A second start for the same day is refused even then.
    EXPECT_EQ(m.UruchomPociag(1, 5, true), 0);
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.UruchomPociag(1, 5, true), -1) << "runs already";
    EXPECT_EQ(m.UruchomPociag(0, 0, false), 1);
    EXPECT_EQ(Uruchomione, (std::vector<int32_t>{0, 1}));
    // The cancellation of that day goes, the one of every day stays.
    EXPECT_EQ(m.Odwolane().size(), 1u);
    EXPECT_TRUE(m.Odwolany(1, 5));
    ASSERT_EQ(m.LiczbaPociagow(), 2);
    EXPECT_EQ(m.Pociagi()[1].Punkty.size(), 5u);
    EXPECT_EQ(m.TrasaPociagu(0), 1);
    EXPECT_EQ(m.DzienPociagu(0), 5);
    EXPECT_EQ(m.NumerPociagu(1), "100");
    EXPECT_EQ(m.TrasaPociagu(2), -1);
    EXPECT_EQ(m.DzienPociagu(-1), kMRJBrakDnia);
    EXPECT_EQ(m.NumerPociagu(2), "");
    EXPECT_EQ(m.UruchomPociag(0, 1, false), 2);
    EXPECT_EQ(m.IndeksPociagu(0, 1), 2);
    EXPECT_EQ(m.IndeksPociagu(0, 3), -1);
    // kMRJBrakDnia leaves the day open. Train 0 runs on days 0 and 1 by now, so the answer is
    // ambiguous and is -2; train 1 runs once, which gives its index. -1 means none found.
    EXPECT_EQ(m.IndeksPociagu(0, kMRJBrakDnia), -2);
    EXPECT_EQ(m.IndeksPociagu(1, kMRJBrakDnia), 0);
    EXPECT_EQ(m.IndeksPociaguNr("100", 0), 1);
    EXPECT_EQ(m.IndeksPociaguNr("100", kMRJBrakDnia), -2);
    EXPECT_EQ(m.IndeksPociaguNr("10", kMRJBrakDnia), -1);
}

TEST_F(MRJPociagi, AttributesFallBackToTheTimetable)
{
    const int32_t k = m.UruchomPociag(0, 0, false);
    m.UstawAtrPociagu(k, "Rodz", "RE");
    EXPECT_EQ(m.AtrPociagu(k, "rodz", false), "RE");
    // An empty text removes the run-time value and does not mask the timetable's, so the R shows
    // again once the fallback is asked for.
    m.UstawAtrPociagu(k, "rodz", "");
    EXPECT_EQ(m.AtrPociagu(k, "rodz", false), "");
    EXPECT_EQ(m.AtrPociagu(k, "rodz", true), "R");
    m.UstawAtrPociagu(k, "blank", "1");
    EXPECT_TRUE(m.Pociagi()[0].Wlasc.empty());
    // Point texts override the timetable's; the value in force.
    m.UstawAtrPktPociagu(k, 1, "Tor", "2");
    m.UstawAtrPktPociagu(k, 1, "Stój", "1");
    EXPECT_EQ(m.AtrPktPociagu(k, 1, "tor", false, false), "2");
    EXPECT_EQ(m.AtrPktPociagu(k, 1, "stoj", false, false), "1");
    EXPECT_EQ(m.AtrPktPociagu(k, 2, "tor", false, true), "3");
    // The fourth argument looks back along earlier points, the fifth admits the timetable's texts.
    // D has no tor, so the search goes back to the 2 set at B; C's 3 is skipped because it belongs
    // to the timetable. With the flags swapped, D alone is asked and has nothing.
    EXPECT_EQ(m.AtrPktPociagu(k, 3, "tor", true, false), "2");
    EXPECT_EQ(m.AtrPktPociagu(k, 3, "tor", false, true), "");
    EXPECT_EQ(m.AtrPktPociagu(k, 0, "tor", true, true), "1");
    EXPECT_EQ(m.AtrPktPociagu(k, 4, "uwagi", true, true), "a") << "the timetable's value in force";
    EXPECT_EQ(m.AtrPktPociagu(k, 4, "uwagi", false, true), "");
    // Delays and sources are numbers.
    m.UstawAtrPktPociagu(k, 4, "opprzr", "2,5");
    EXPECT_EQ(m.AtrPktPociagu(k, 4, "OpPrzR", false, false), "2.5");
    EXPECT_EQ(m.AtrPktPociagu(k, 4, "opodjp", false, false), "0");
    // Only the low byte is kept: 300 - 256 = 44.
    m.UstawAtrPktPociagu(k, 4, "pprz", "300");
    EXPECT_EQ(m.AtrPktPociagu(k, 4, "pprz", false, false), "44") << "stored in 8 bits";
    EXPECT_EQ(m.ZapisanoCzas(k, 4, false), 44);
    EXPECT_THROW(m.UstawAtrPktPociagu(k, 4, "podj", "x"), EConvertError);
    EXPECT_EQ(m.ZapisanoCzas(k, 4, true), 0);
    EXPECT_EQ(m.AtrPktPociagu(k, 5, "tor", true, true), "");
    m.UstawAtrPktPociagu(k, 5, "tor", "9");
    m.UstawAtrPktPociagu(3, 0, "tor", "9");
}

TEST_F(MRJPociagi, ACarriedArrivalDelayRunsOnAndIsRaisedWhereTheTimetableIsTight)
{
    const int32_t k = m.UruchomPociag(0, 0, false);
    // B's 5 min are carried on as they are. C is left at 10:25, so D is reached at 10:26 at the
    // earliest, which against 10:20:30 makes 5.5. E still gets 5, as D's raise is not passed on,
    // and its departure stays 0 because it has none.
    m.UstawOpoznienie(k, 1, 0, 5.0f, true, 0);
    EXPECT_EQ(Op(k, 0), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(Op(k, 1), (std::vector<float>{5, 5, 0, 0}));
    EXPECT_EQ(Op(k, 2), (std::vector<float>{5, 5, 0, 0}));
    // 30 s from C to D: at least a minute, and no earlier departure.
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 0), 5.5f);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 1), 5.5f);
    EXPECT_EQ(Op(k, 4), (std::vector<float>{5, 0, 0, 0}));
    EXPECT_EQ(m.ZapisanoCzas(k, 1, false), 0);
}

TEST_F(MRJPociagi, WithoutCarryingTheReservesAbsorbTheDelay)
{
    const int32_t k = m.UruchomPociag(0, 0, false);
    // B is reached at 10:20 and left at once, 8 min after 10:12. With a minute for each run, C
    // follows at 10:21 (1 min late) and D at 10:22 (1.5 min late); E could be reached at 10:23,
    // before its 10:30, so no delay is left.
    m.UstawOpoznienie(k, 1, 0, 10.0f, false, 0);
    // The stop at B takes 2 min, the run to C 8 min less the minute kept.
    EXPECT_EQ(Op(k, 1), (std::vector<float>{10, 8, 0, 0}));
    EXPECT_EQ(Op(k, 2), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 0), 1.5f);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 1), 1.5f);
    EXPECT_EQ(Op(k, 4), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(MRJPociagi, CarryingStopsAtAnEnteredTime)
{
    const int32_t k = m.UruchomPociag(0, 0, false);
    // Type 2 enters a real arrival. It has to be there before the carrying from B starts, which
    // then leaves E's prediction at 0.
    m.UstawOpoznienie(k, 4, 2, 1.0f, false, 2);
    EXPECT_EQ(m.ZapisanoCzas(k, 4, false), 2);
    m.UstawOpoznienie(k, 1, 0, 7.0f, true, 0);
    EXPECT_EQ(Op(k, 2), (std::vector<float>{7, 7, 0, 0}));
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 0), 7.5f);
    EXPECT_EQ(Op(k, 4), (std::vector<float>{0, 0, 1, 0}));
    EXPECT_EQ(m.CzasPktPociagu(k, 4, 8), 1.0f) << "the real delay is in force";
    // An entered departure of the point itself stops the carrying at once.
    m.UstawOpoznienie(k, 2, 3, 4.0f, false, 0);
    EXPECT_EQ(m.ZapisanoCzas(k, 2, true), 1) << "source 0 records 1";
    // Arriving at 10:29 rules out the entered departure at 10:24, so that delay goes from 4 to 9
    // while the predictions keep their 7. D is then reached at 10:30 at the earliest, 9.5 min
    // after 10:20:30.
    m.UstawOpoznienie(k, 2, 2, 9.0f, true, 3);
    EXPECT_EQ(Op(k, 2), (std::vector<float>{7, 7, 9, 9})) << "the real departure raised to the arrival";
    EXPECT_EQ(m.ZapisanoCzas(k, 2, false), 3);
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 3, 0), 9.5f);
    // Another type sets nothing at the point but carries all the same.
    m.UstawOpoznienie(k, 0, 7, 12.0f, true, 0);
    EXPECT_EQ(Op(k, 0), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(Op(k, 1), (std::vector<float>{12, 12, 0, 0}));
    EXPECT_EQ(Op(k, 2), (std::vector<float>{7, 7, 9, 9})) << "stopped by the entered arrival";
}

TEST_F(MRJPociagi, PointTimesBySelector)
{
    const int32_t k = m.UruchomPociag(0, 2, false);
    // Four different delays, so that a mixed-up selector shows. The predicted arrival goes in
    // first because it also derives a departure delay of 3, which the later call replaces by 6.
    m.UstawOpoznienie(k, 1, 0, 5.0f, false, 0);
    m.UstawOpoznienie(k, 1, 2, 3.0f, false, 2);
    m.UstawOpoznienie(k, 1, 1, 6.0f, false, 0);
    m.UstawOpoznienie(k, 1, 3, 4.0f, false, 2);
    const double d = 2.0;
    const double prz = Hm(10, 10), odj = Hm(10, 12);
    struct Przypadek {
        int32_t Selektor;
        double Wynik;
    };
    // 0 to 3 are delays in minutes, 4 to 7 the same four as times in days, 8 and 9 the delays in
    // force, 10 and 11 their times. Selector 4 gives day 2 at 10:15, selector 10 gives 10:13, as
    // the real 3 outranks the predicted 5.
    const Przypadek przypadki[] = {
        {0, 5},
        {1, 6},
        {2, 3},
        {3, 4},
        {4, d + prz + 5 / 1440.0},
        {5, d + odj + 6 / 1440.0},
        {6, d + prz + 3 / 1440.0},
        {7, d + odj + 4 / 1440.0},
        {8, 3},
        {9, 4},
        {10, d + prz + 3 / 1440.0},
        {11, d + odj + 4 / 1440.0},
        {12, -100000},
        {-1, -100000},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 1, p.Selektor), static_cast<float>(p.Wynik)) << p.Selektor;
    }
    EXPECT_EQ(m.CzasPktPociagu(k, 5, 0), -100000.0f);
    EXPECT_EQ(m.CzasPktPociagu(k + 1, 0, 0), -100000.0f);
    // Without entered times the predicted delays are in force.
    EXPECT_FLOAT_EQ(m.CzasPktPociagu(k, 0, 11), static_cast<float>(d + Hm(10, 0)));
    EXPECT_EQ(m.ZapisanoCzas(k, 9, true), 0);
}

// ---- Planned starts ----

struct TOgloszenie {
    int32_t Trasa;
    int32_t Dzien;
    float Wyp;
    double Czas;
};

class MRJPlanowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.OnUruchomPlan = [this](TMRJ* s, int32_t nt, int32_t du, float wyp) {
            EXPECT_EQ(s, &m);
            Ogloszone.push_back({nt, du, wyp, teraz_});
        };
    }

    // Steps of Ms milliseconds from Od to Do (days from day 0).
    void Krokuj(double Od, double Do, int32_t Ms = 1000)
    {
        // The clock moves before Krok is called, so the model and the logged Czas both see the end
        // of the step.
        for (teraz_ = Od; teraz_ < Do;) {
            teraz_ += Ms / 86400000.0;
            m.Krok(Ms, Ms, teraz_);
        }
    }

    TMRJ m;
    std::vector<TOgloszenie> Ogloszone;

private:
    double teraz_ = 0.0;
};

TEST_F(MRJPlanowe, EachDepartureIsAnnouncedOnceAtItsLead)
{
    struct Przypadek {
        const char* WypZDur;
        double Ogloszenie;
        float Wyp;
    };
    // An empty wypzdur takes the 120 min from SetUp, whereas 0 is a value of its own and announces
    // at the departure itself.
    const Przypadek przypadki[] = {{"", Hm(8, 0), 120}, {"30", Hm(9, 30), 30}, {"0", Hm(10, 0), 0}};
    for (const Przypadek& p : przypadki) {
        m.WczytajPlik({"pociag\t1\twypzdur=" + std::string(p.WypZDur), "A\t-\t10:00", "B\t10:30"});
        Ogloszone.clear();
        Krokuj(Hm(7, 50), Hm(10, 10));
        ASSERT_EQ(Ogloszone.size(), 1u) << p.WypZDur;
        EXPECT_EQ(Ogloszone[0].Trasa, 0);
        EXPECT_EQ(Ogloszone[0].Dzien, 0);
        EXPECT_FLOAT_EQ(Ogloszone[0].Wyp, p.Wyp);
        // Never before the lead, apart from 1e-9 day (about 0.09 ms) for rounding in the summed
        // clock, and at most one step of 1 s after it.
        EXPECT_GT(Ogloszone[0].Czas, p.Ogloszenie - 1e-9) << p.WypZDur;
        EXPECT_LE(Ogloszone[0].Czas, p.Ogloszenie + 1.001 / 86400) << p.WypZDur;
    }
}

TEST_F(MRJPlanowe, PassedLeadsTomorrowCancellationsAndDaysOfRunning)
{
    // Trasa counts from 0, so index 5 is pociag 6. Pociag 5 has arrivals but no departure, which
    // is why index 4 is never announced.
    m.WczytajPlik({"pociag\t1", "A\t-\t10:00", "B\t10:30", "pociag\t2", "A\t-\t00:30", "B\t01:00", "pociag\t3",
                   "A\t-\t11:00", "B\t11:30", "pociag\t4\tdni=2", "A\t-\t12:00", "B\t12:30", "pociag\t5", "A\t10:00",
                   "B\t10:30", "pociag\t6", "A\t-\t13:00"});
    m.DodajOdwolany(2, 0);
    // Started at 09:00: the 10:00 departure's lead has passed.
    Krokuj(Hm(9, 0), Hm(22, 0), 5000);
    ASSERT_EQ(Ogloszone.size(), 1u);
    EXPECT_EQ(Ogloszone[0].Trasa, 5) << "one point with a departure is enough";
    // 00:30 tomorrow is announced at 22:30 today.
    Krokuj(Hm(22, 0), 1.0, 5000);
    ASSERT_EQ(Ogloszone.size(), 2u);
    EXPECT_EQ(Ogloszone[1].Trasa, 1);
    EXPECT_EQ(Ogloszone[1].Dzien, 1);
    // Tuesday: train 4 runs, cancelled 3 runs again, train 1 at 08:00.
    Krokuj(1.0, 1.0 + Hm(12, 0), 60000);
    std::vector<int32_t> trasy;
    for (const TOgloszenie& o : Ogloszone) trasy.push_back(o.Trasa);
    EXPECT_EQ(trasy, (std::vector<int32_t>{5, 1, 0, 2, 3, 5}));
}

TEST_F(MRJPlanowe, ALongStepLosesNothingAndAnUnboundEventNothingHappens)
{
    m.WczytajPlik({"pociag\t1", "A\t-\t10:00", "B\t10:30"});
    // The step from 07:59:58 to 08:00:03 jumps over 08:00:00, so the model has to test the whole
    // stretch of a step and not its end alone.
    Krokuj(Hm(7, 59, 58), Hm(8, 0, 3), 5000);
    EXPECT_EQ(Ogloszone.size(), 1u);
    m.OnUruchomPlan = nullptr;
    // This step runs from 07:59:57 to 08:00:02 of the next day and contains the lead again, so the
    // unbound event is really reached.
    m.Krok(5000, 5000, 1.0 + Hm(8, 0, 2));
    EXPECT_EQ(Ogloszone.size(), 1u);
}

}  // namespace mrj_run_test
