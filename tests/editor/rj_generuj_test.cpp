// The train generation's rules: the rows filled from a train, running times
// completed from the other trains by kind level, direction and length, the
// times computed from the departure or back from the arrival with the day
// shift and the rounding to whole minutes, the refusals, and the points
// written into the train; the completion dialog's table text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "editor/rj_generuj.h"
#include "timetable/mrj.h"

namespace rj_generuj_test {

double Hms(int32_t h, int32_t m, int32_t s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

// A train of that number and kind through the points (name, arrival,
// departure; -1 none).
struct TPkt {
    const char* Nazwa;
    double Prz;
    double Odj;
};
int32_t Pociag(TMRJ& m, const std::string& Numer, const std::string& Rodz, const std::vector<TPkt>& Punkty)
{
    const int32_t n = m.DodajTrase(Numer);
    if (!Rodz.empty()) m.UstawAtrTrasy(n, "rodz", Rodz);
    for (const TPkt& p : Punkty) m.DodajPunkt(n, p.Nazwa, p.Prz, p.Odj);
    return n;
}

// The point's name, arrival and departure texts and "tmin".
std::vector<std::string> Punkt(const TMRJ& m, int32_t n, int32_t k)
{
    return {m.NazwaPunktu(n, k), m.AtrPunktu(n, k, "prz", false), m.AtrPunktu(n, k, "odj", false),
            m.AtrPunktu(n, k, "tmin", false)};
}

TEST(RJGenerujSiatka, RowsFromTheTrainsPointsAndTimes)
{
    TMRJ m;
    const int32_t n = Pociag(m, "101", "R",
                             {{"A", -1, Hms(23, 50)},
                              {"B", Hms(23, 57, 40), Hms(23, 59)},  // 7 min 40 s rounds to 8
                              {"C", Hms(0, 9, 30), Hms(0, 12)},     // across midnight, 10.5 min to the even 10
                              {"D", Hms(0, 12), Hms(0, 12)},        // no time difference: at least 1
                              {"E", Hms(0, 30), -1}});
    m.UstawAtrPunktu(n, 1, "tmin", "1.5");
    m.UstawAtrPunktu(n, 2, "tmin", "0");
    std::string odj;
    const TRJSiatkaGen w = RJSiatkaZTrasy(m, n, odj);
    EXPECT_EQ(odj, "23:50:00");
    EXPECT_EQ(w, (TRJSiatkaGen{{"A", "", "8"}, {"B", "1.5", "10"}, {"C", "", "1"}, {"D", "", "18"}, {"E", "", ""}}));

    // A point without times: the running times on both sides stay empty.
    const int32_t t = Pociag(m, "102", "", {{"A", -1, Hms(8, 0)}, {"X", -1, -1}, {"B", Hms(8, 20), -1}});
    EXPECT_EQ(RJSiatkaZTrasy(m, t, odj), (TRJSiatkaGen{{"A", "", ""}, {"X", "", ""}, {"B", "", ""}}));
    // A train without points: no rows, no departure.
    const int32_t p = m.DodajTrase("103");
    EXPECT_TRUE(RJSiatkaZTrasy(m, p, odj).empty());
    EXPECT_EQ(odj, "");
}

TEST(RJGenerujUzupelnij, KindLevelThenDirectionThenTheShortest)
{
    struct TPrzypadek {
        const char* Opis;
        std::vector<std::vector<TPkt>> Pociagi;  // kinds from Rodzaje
        std::vector<std::string> Rodzaje;
        std::string Wynik;
    };
    const std::vector<TPkt> ab5 = {{"A", -1, Hms(8, 0)}, {"B", Hms(8, 5), -1}};
    const std::vector<TPkt> ab6 = {{"A", -1, Hms(9, 0)}, {"B", Hms(9, 6), -1}};
    const std::vector<TPkt> ba7 = {{"B", -1, Hms(8, 0)}, {"A", Hms(8, 7), -1}};
    const std::vector<TPkt> ba4 = {{"B", -1, Hms(8, 0)}, {"A", Hms(8, 4), -1}};
    const std::vector<TPkt> xab9 = {{"X", -1, Hms(7, 0)}, {"A", Hms(7, 50), Hms(7, 51)}, {"B", Hms(8, 0), -1}};
    const std::vector<TPkt> abBezCzasu = {{"A", -1, -1}, {"B", Hms(8, 3), -1}};
    const std::vector<TPrzypadek> przypadki = {
        {"same kind opposite beats other kind same direction", {ab5, ba7}, {"T", "R"}, "7"},
        {"the same, the other order", {ba7, ab5}, {"R", "T"}, "7"},
        {"same first letter beats another kind", {ab5, ab6}, {"X", "RP"}, "6"},
        {"same direction beats opposite at one level", {ba4, ab6}, {"R", "R"}, "6"},
        {"the same, the other order", {ab6, ba4}, {"R", "R"}, "6"},
        {"shortest among equals", {ab6, ab5, xab9}, {"R", "R", "R"}, "5"},
        {"a pair within a longer route counts", {xab9}, {"T"}, "9"},
        {"opposite only", {ba7, ba4}, {"", ""}, "4"},
        {"a pair without a time is skipped", {abBezCzasu}, {"R"}, ""},
        {"no train between the points", {}, {}, ""},
    };
    for (const TPrzypadek& p : przypadki) {
        TMRJ m;
        for (std::size_t i = 0; i < p.Pociagi.size(); ++i) Pociag(m, std::to_string(i), p.Rodzaje[i], p.Pociagi[i]);
        TRJSiatkaGen w = {{"A", "", ""}, {"B", "", ""}};
        RJUzupelnijCzasyJazdy(m, "R", w);
        EXPECT_EQ(w[0][2], p.Wynik) << p.Opis;
        EXPECT_EQ(w[1][2], "") << p.Opis;
    }
}

TEST(RJGenerujUzupelnij, OnlyEmptyTimesBetweenTwoNamedRows)
{
    TMRJ m;
    Pociag(m, "1", "R", {{"A", -1, Hms(8, 0)}, {"B", Hms(8, 5), Hms(8, 6)}, {"C", Hms(8, 10), -1}});
    TRJSiatkaGen w = {{"A", "", "12"}, {"B", "", ""}, {"C", "", ""}, {"", "", ""}, {"A", "", ""}};
    RJUzupelnijCzasyJazdy(m, "", w);
    EXPECT_EQ(w, (TRJSiatkaGen{{"A", "", "12"}, {"B", "", "4"}, {"C", "", ""}, {"", "", ""}, {"A", "", ""}}));
}

TEST(RJGenerujPunkty, TimesFromTheDepartureOrBackFromTheArrival)
{
    const TRJSiatkaGen w = {{"A", "", "10"}, {"B", "2", "15"}, {"C", "", ""}};
    std::vector<TRJGenPunkt> p;
    ASSERT_TRUE(RJGenerujPunkty(w, true, "08:00:00", true, p));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Prz, -1.0);
    EXPECT_EQ(TimeToHMS(p[0].Odj), "08:00:00");
    EXPECT_EQ(TimeToHMS(p[1].Prz), "08:10:00");
    EXPECT_EQ(TimeToHMS(p[1].Odj), "08:12:00");
    EXPECT_EQ(TimeToHMS(p[2].Prz), "08:27:00");
    EXPECT_EQ(p[2].Odj, -1.0);
    EXPECT_EQ(p[1].Nazwa, "B");
    EXPECT_EQ(p[1].Postoj, 2.0);
    EXPECT_EQ(p[0].CzasJazdy, 10.0);

    // Back from the arrival: the first departure lands on the day before, so
    // every time present moves one day forward.
    ASSERT_TRUE(RJGenerujPunkty(w, false, "00:10:00", true, p));
    EXPECT_EQ(p[0].Prz, -1.0);
    EXPECT_NEAR(p[0].Odj, Hms(23, 43), 1e-9);
    EXPECT_NEAR(p[1].Prz, Hms(23, 53), 1e-9);
    EXPECT_NEAR(p[1].Odj, Hms(23, 55), 1e-9);
    EXPECT_NEAR(p[2].Prz, 1.0 + Hms(0, 10), 1e-9);
    EXPECT_EQ(p[2].Odj, -1.0);

    // Counting back by exactly one day lands on -1 before the shift: it is
    // still a time, not a missing one.
    ASSERT_TRUE(RJGenerujPunkty({{"A", "", "1440"}, {"B", "", ""}}, false, "00:00:00", false, p));
    EXPECT_NEAR(p[0].Odj, 0.0, 1e-9);
    EXPECT_NEAR(p[1].Prz, 1.0, 1e-9);
}

TEST(RJGenerujPunkty, RoundingToWholeMinutesCarriesIntoHourAndDay)
{
    struct TPrzypadek {
        double Czas;
        double Wynik;
    };
    const std::vector<TPrzypadek> przypadki = {
        {Hms(10, 0, 30), Hms(10, 0)},  {Hms(10, 0, 31), Hms(10, 1)}, {Hms(10, 0, 45), Hms(10, 1)},
        {Hms(10, 59, 45), Hms(11, 0)}, {Hms(23, 59, 40), 1.0},       {Hms(10, 1, 29), Hms(10, 1)},
        {Hms(10, 5), Hms(10, 5)},
    };
    for (const TPrzypadek& p : przypadki) EXPECT_NEAR(RJZaokraglijDoMinuty(p.Czas), p.Wynik, 1e-9) << TimeToHMS(p.Czas);

    // In the generation: 0.75 min runs give 10:00:45, rounded only when asked.
    const TRJSiatkaGen w = {{"A", "", "0.75"}, {"B", "", "0,5"}, {"C", "", ""}};
    std::vector<TRJGenPunkt> p;
    ASSERT_TRUE(RJGenerujPunkty(w, true, "10:00", true, p));
    EXPECT_EQ(TimeToHMS(p[1].Prz), "10:01:00");
    EXPECT_EQ(TimeToHMS(p[2].Prz), "10:01:00") << "counted on from 10:00:45, then rounded from 10:01:15";
    ASSERT_TRUE(RJGenerujPunkty(w, true, "10:00", false, p));
    EXPECT_EQ(TimeToHMS(p[1].Prz), "10:00:45");
    EXPECT_EQ(TimeToHMS(p[2].Prz), "10:01:15");
}

TEST(RJGenerujPunkty, IncompleteOrWrongInputIsRefused)
{
    struct TPrzypadek {
        const char* Opis;
        TRJSiatkaGen Wiersze;
        std::string Czas;
        bool Dobrze;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"complete", {{"A", "", "10"}, {"B", "0", ""}}, "08:00", true},
        {"empty start time", {{"A", "", "10"}, {"B", "", ""}}, "", false},
        {"start time without digits", {{"A", "", "10"}, {"B", "", ""}}, "ab:cd", false},
        {"zero running time", {{"A", "", "0"}, {"B", "", ""}}, "08:00", false},
        {"negative running time", {{"A", "", "-3"}, {"B", "", ""}}, "08:00", false},
        {"missing running time", {{"A", "", ""}, {"B", "", ""}}, "08:00", false},
        {"unreadable running time", {{"A", "", "x"}, {"B", "", ""}}, "08:00", false},
        {"negative stop", {{"A", "", "10"}, {"B", "-1", ""}}, "08:00", false},
        {"unreadable stop", {{"A", "z", "10"}, {"B", "", ""}}, "08:00", false},
        {"one point", {{"A", "", "10"}, {"", "", ""}, {"B", "", ""}}, "08:00", false},
        {"rows after a gap are ignored", {{"A", "", "10"}, {"B", "", ""}, {"", "-5", "x"}, {"C", "-1", ""}},
         "08:00", true},
    };
    for (const TPrzypadek& p : przypadki) {
        std::vector<TRJGenPunkt> punkty(1);
        punkty[0].Nazwa = "old";
        EXPECT_EQ(RJGenerujPunkty(p.Wiersze, true, p.Czas, true, punkty), p.Dobrze) << p.Opis;
        if (p.Dobrze) {
            EXPECT_EQ(punkty.size(), 2u) << p.Opis;
        } else {
            ASSERT_EQ(punkty.size(), 1u) << p.Opis;
            EXPECT_EQ(punkty[0].Nazwa, "old") << p.Opis;
        }
    }
}

TEST(RJGenerujZapis, SurplusPointsDeletedNewOnesAppendedTminWritten)
{
    TMRJ m;
    const int32_t n = Pociag(m, "5", "R",
                             {{"P", -1, Hms(6, 0)}, {"Q", Hms(6, 5), Hms(6, 6)}, {"R", Hms(6, 9), Hms(6, 9)},
                              {"S", Hms(6, 20), Hms(6, 21)}, {"T", Hms(6, 30), -1}});
    m.UstawAtrPunktu(n, 1, "tmin", "3");
    std::vector<TRJGenPunkt> p;
    ASSERT_TRUE(RJGenerujPunkty({{"A", "", "10"}, {"Q", "2,5", "15"}, {"C", "", ""}}, true, "23:55", true, p));
    RJZapiszPunkty(m, n, p);
    ASSERT_EQ(m.LiczbaPunktow(n), 3);
    // No stop is "tmin" 0 in the model; 00:07:30 rounds down.
    EXPECT_EQ(Punkt(m, n, 0), (std::vector<std::string>{"A", "", "23:55:00", "0"}));
    EXPECT_EQ(Punkt(m, n, 1), (std::vector<std::string>{"Q", "00:05:00", "00:07:00", "2.5"}));
    EXPECT_EQ(Punkt(m, n, 2), (std::vector<std::string>{"C", "00:22:00", "", "0"}));
    // The times run on across midnight in the model.
    EXPECT_NEAR(m.Punkt(n, 2).Prz - m.Punkt(n, 0).Odj, 27.0 / 1440.0, 1e-9);
    // Renamed points belong to their posts.
    EXPECT_EQ(m.PostPunktu(n, 0), m.IndeksPostu("A"));

    // Two points grown to four.
    const int32_t t = Pociag(m, "6", "R", {{"A", -1, Hms(6, 0)}, {"B", Hms(6, 5), -1}});
    ASSERT_TRUE(RJGenerujPunkty({{"A", "", "5"}, {"B", "1", "5"}, {"C", "", "5"}, {"D", "", ""}}, true, "07:00",
                                true, p));
    RJZapiszPunkty(m, t, p);
    ASSERT_EQ(m.LiczbaPunktow(t), 4);
    EXPECT_EQ(Punkt(m, t, 1), (std::vector<std::string>{"B", "07:05:00", "07:06:00", "1"}));
    EXPECT_EQ(Punkt(m, t, 2), (std::vector<std::string>{"C", "07:11:00", "07:11:00", "0"}));
    EXPECT_EQ(Punkt(m, t, 3), (std::vector<std::string>{"D", "07:16:00", "", "0"}));
}

TEST(RJGenerujTabela, MemoLinesBecomeTheTableText)
{
    EXPECT_EQ(RJTekstTabeli(RJDomyslniPrzewoznicy()),
              "E,I,MM,MH;PKP INTERCITY S.A.;R,M,A,P;Przewozy Regionalne;T,LM,LT;PKP CARGO - towarowe;Z,L;UN - PKP "
              "PLK");
    EXPECT_EQ(RJTekstTabeli({"", "Jw: 3, I, 1, I", "", "Ab: 2, II"}), "Jw;3,I,1,I;Ab;2,II");
    EXPECT_EQ(RJTekstTabeli({}), "");
}

}  // namespace rj_generuj_test
