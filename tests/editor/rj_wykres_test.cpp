// The traffic diagram page's window-free rules: the time window, the times
// typed into "Ustaw...", the header's texts, the export's file name and size,
// and the wheel's retiming of the selected train by mode with its checks.

#include "editor/rj_wykres.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace rj_wykres_test {

// Monday 23 December 2024.
const int32_t kPon = static_cast<int32_t>(EncodeDate(2024, 12, 23));

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

TEST(RJWykres, TimeWindowsAndTheirTexts)
{
    double od = 0;
    double doo = 0;
    RJOknoCzasu(1.5, 600, 300.0, od, doo);
    EXPECT_DOUBLE_EQ(od, 1.5 - 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(doo, 1.5 + 1.0 / 24.0);
    EXPECT_EQ(RJTekstCzasu(kPon, 1.5), "2024.12.24 12:00");
    EXPECT_EQ(RJTekstCzasu(kPon, -0.25), "2024.12.22 18:00");

    ASSERT_TRUE(RJZakresWlasny("2024.12.23 10:00", "2024.12.24 6:30", kPon, od, doo));
    EXPECT_DOUBLE_EQ(od, Hm(10, 0));
    EXPECT_DOUBLE_EQ(doo, 1.0 + Hm(6, 30));
    EXPECT_FALSE(RJZakresWlasny("2024.12.23 10:00", "2024.12.31 10:01", kPon, od, doo)) << "over 7 days";
    EXPECT_FALSE(RJZakresWlasny("2024.12.23 10:00", "2024.12.23 09:59", kPon, od, doo)) << "backwards";
    EXPECT_FALSE(RJZakresWlasny("jutro", "2024.12.23 09:59", kPon, od, doo));

    RegisterDefaultTexts();
    EXPECT_EQ(RJNaglowekZakresu(kPon, Hm(22, 0), 1.0 + Hm(2, 30)),
              "2024.12.23 22:00 (Poniedziałek) - 2024.12.24 02:30 (Wtorek)");
    EXPECT_EQ(RJNaglowekZakresu(kPon, Hm(22, 0), 1.0 + Hm(2, 30), true), "2024.12.23 22:00 (Pn) - 2024.12.24 02:30 (Wt)")
        << "the weekdays short";
    EXPECT_EQ(RJNaglowekBiezacy(kPon, false, false, 0.5), "");
    EXPECT_EQ(RJNaglowekBiezacy(kPon, false, true, 6.5), "czas bieżący: 2024.12.29 12:00");
    EXPECT_EQ(RJNaglowekBiezacy(kPon, true, true, 0.5),
              "uwaga: istnieją pociągi z nieokreślonymi torami   czas bieżący: 2024.12.23 12:00");
}

TEST(RJWykres, TypedTimesTakeWhatTheyLackFromTheCentre)
{
    const double srodek = 2.0 + Hm(14, 15);  // Wednesday 14:15
    struct Przypadek {
        const char* Tekst;
        double Wynik;
    };
    const Przypadek przypadki[] = {
        {"2024.12.24 08:30", 1.0 + Hm(8, 30)},
        {"2024.12.20", -3.0 + Hm(14, 15)},  // the centre's time of day
        {"6:05", 2.0 + Hm(6, 5)},           // the centre's day
        {"2024.12.23 00:00", 0.0},          // 0:00 of the reference day reads as nothing
        {"2024.13.40 10:00", 0.0},
        {"x.y", 0.0},
        {"12", 0.0},
    };
    for (const Przypadek& p : przypadki) EXPECT_DOUBLE_EQ(RJCzasUstawiony(p.Tekst, kPon, srodek), p.Wynik) << p.Tekst;
    // The default text confirmed unchanged drops the seconds.
    const double z = 1.0 + Hm(8, 30) + 20.0 / 86400.0;
    EXPECT_DOUBLE_EQ(RJCzasUstawiony(RJTekstCzasu(kPon, z), kPon, srodek), 1.0 + Hm(8, 30));
}

TEST(RJWykres, ImageFilesAndSizes)
{
    EXPECT_EQ(RJPlikObrazu("a", 1), "a.png");
    EXPECT_EQ(RJPlikObrazu("a.png", 1), "a.png");
    EXPECT_EQ(RJPlikObrazu("a.PNG", 1), "a.PNG.png");
    EXPECT_EQ(RJPlikObrazu("a.png", 2), "a.png.bmp");
    EXPECT_EQ(RJPlikObrazu("a.x", 3), "a.x");
    int32_t w = 0;
    int32_t h = 0;
    EXPECT_TRUE(RJRozmiarObrazu("1024", "768", w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    for (const auto& [sz, wy] : {std::pair{"199", "768"}, std::pair{"1024", "abc"}, std::pair{"16385", "500"},
                                 std::pair{"500", "200000"}})
        EXPECT_FALSE(RJRozmiarObrazu(sz, wy, w, h)) << sz << " x " << wy;

    w = 1;
    h = 2;
    EXPECT_TRUE(RJDopasujRozmiar("15", 20.0, 0.0, w, h));
    EXPECT_EQ(h, 400);
    EXPECT_EQ(w, 1);
    EXPECT_TRUE(RJDopasujRozmiar("15", 0.0, 13.9, w, h));
    EXPECT_EQ(w, 308) << "208.5 rounds to even";
    EXPECT_FALSE(RJDopasujRozmiar("1.5", 0.0, 13.9, w, h));
    EXPECT_FALSE(RJDopasujRozmiar("15", 0.0, 0.0, w, h));
}

class RJPrzesuniecie : public ::testing::Test {
protected:
    // Train 1: A 10:00, B 10:10/10:10 (passing), C 10:20/10:25, D 10:40.
    void SetUp() override
    {
        const int32_t t = m.DodajTrase("1");
        m.DodajPunkt(t, "A", -1, Hm(10, 0));
        m.DodajPunkt(t, "B", Hm(10, 10), Hm(10, 10));
        m.DodajPunkt(t, "C", Hm(10, 20), Hm(10, 25));
        m.DodajPunkt(t, "D", Hm(10, 40), -1);
    }
    std::vector<std::string> Czasy() const
    {
        std::vector<std::string> w;
        for (int32_t k = 0; k < 4; ++k)
            w.push_back(m.AtrPunktu(0, k, "prz", false) + "/" + m.AtrPunktu(0, k, "odj", false));
        return w;
    }
    TMRJ m;
    int32_t ro = -1;
    int32_t rp = -1;
};

TEST_F(RJPrzesuniecie, EachModeShiftsItsTimes)
{
    struct Przypadek {
        int32_t Tryb;
        TMRJWykresZazn Zazn;
        int32_t Krok;
        std::vector<std::string> Wynik;
    };
    const Przypadek przypadki[] = {
        // Everything from the departure at C on.
        {0, {0, -1, -1, 2}, 1, {"/10:00:00", "10:10:00/10:10:00", "10:20:00/10:26:00", "10:41:00/"}},
        // Everything up to the arrival at C.
        {0, {0, -1, 2, -1}, -10, {"/09:50:00", "10:00:00/10:00:00", "10:10:00/10:25:00", "10:40:00/"}},
        // The run from C: its departure and D's arrival.
        {1, {0, -1, -1, 2}, 1, {"/10:00:00", "10:10:00/10:10:00", "10:20:00/10:26:00", "10:41:00/"}},
        // The run into C picked at its arrival end: B's departure and C's arrival.
        {1, {0, -1, 2, -1}, 1, {"/10:00:00", "10:10:00/10:11:00", "10:21:00/10:25:00", "10:40:00/"}},
        // The same extended over B, where the train does not stop.
        {2, {0, -1, 2, -1}, 1, {"/10:01:00", "10:11:00/10:11:00", "10:21:00/10:25:00", "10:40:00/"}},
        // One time alone.
        {3, {0, -1, -1, 2}, 1, {"/10:00:00", "10:10:00/10:10:00", "10:20:00/10:26:00", "10:40:00/"}},
        {3, {0, -1, 3, -1}, -1, {"/10:00:00", "10:10:00/10:10:00", "10:20:00/10:25:00", "10:39:00/"}},
    };
    for (const Przypadek& p : przypadki) {
        m = TMRJ();
        SetUp();
        ro = rp = -1;
        EXPECT_GT(RJPrzesunCzasy(m, p.Zazn, p.Tryb, p.Krok, ro, rp), 0) << p.Tryb;
        EXPECT_EQ(Czasy(), p.Wynik) << "mode " << p.Tryb << " step " << p.Krok;
    }
}

TEST_F(RJPrzesuniecie, TheExtendedEndsAreKeptUntilTheNextSelection)
{
    const TMRJWykresZazn z{0, -1, 2, -1};
    EXPECT_EQ(RJPrzesunCzasy(m, z, 2, 1, ro, rp), 4) << "A's departure, B's times, C's arrival";
    EXPECT_EQ(ro, 0);
    EXPECT_EQ(rp, 2);
    EXPECT_EQ(RJPrzesunCzasy(m, z, 2, 1, ro, rp), 4);
    EXPECT_EQ(Czasy()[0], "/10:02:00");
}

TEST_F(RJPrzesuniecie, AShiftThatBreaksTheTimesChangesNothing)
{
    // C's departure moved back onto B: a run shorter than 30 s.
    EXPECT_EQ(RJPrzesunCzasy(m, {0, -1, 2, -1}, 3, -10, ro, rp), 0);
    const std::vector<std::string> przed = Czasy();
    EXPECT_EQ(przed[2], "10:20:00/10:25:00");
    // A stop longer than 0.95 day.
    EXPECT_EQ(RJPrzesunCzasy(m, {0, -1, -1, 2}, 3, -6, ro, rp), 0) << "10:19 before the arrival 10:20";
    EXPECT_EQ(Czasy(), przed);
    EXPECT_EQ(RJPrzesunCzasy(m, {-1, -1, -1, 2}, 3, 1, ro, rp), 0) << "no train";
}

}  // namespace rj_wykres_test
