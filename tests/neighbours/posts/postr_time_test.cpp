// The neighbouring station's advance through simulated time: sub-steps of
// at most one second, the first jump, steps back, the week's wrap and the
// staff changes at 06:00 and 18:00.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_time_test {

using postr_test::TLosowanie;

constexpr double kS = 1.0 / 86400.0;

// A station whose every step draws exactly one random number: the operator
// is on the line with a speaking action due within 15 s, so each step holds
// the end-of-call countdown anew. Steps are counted by the draws and their
// lengths summed by TOdDzw.
struct TLicznik {
    TLosowanie R;
    TPostR P;

    explicit TLicznik(double Start)
    {
        if (Start != 0.0) P.UstawCzas(Start);
        P.UstawKoniec(false);
        P.Zaplanuj(2, 14900, "", "", "");
        R.Liczba = 0;
    }
    int32_t Kroki() const { return R.Liczba; }
    int64_t Ms() const { return static_cast<int64_t>(P.Stan().TOdDzw) - 3600000; }
};

TEST(PostRCzas, ForwardJumpsAreCutIntoSubStepsOfASecond)
{
    const struct {
        double Krok;
        int32_t Kroki;
        const char* Uwaga;
    } przypadki[] = {
        {0.5 * kS, 1, "half a second: one step"},
        {2.5 * kS, 3, "2.5 s: three steps of 0.833 s"},
        {8.5 * kS, 9, "nine steps"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        TLicznik L(2.0);
        L.P.UstawCzas(2.0 + p.Krok);
        EXPECT_EQ(L.Kroki(), p.Kroki);
        // Each sub-step rounds its own length to the millisecond.
        EXPECT_NEAR(static_cast<double>(L.Ms()), p.Krok * 86400000.0, 0.5 * p.Kroki);
        EXPECT_EQ(L.P.Stan().Czas, 2.0 + p.Krok);
    }
}

TEST(PostRCzas, FirstCallStoresALongJump)
{
    TLicznik L(0.0);
    L.P.UstawCzas(8.25);  // a fresh station: brought into the week and stored
    EXPECT_EQ(L.P.Stan().Czas, 1.25);
    EXPECT_EQ(L.Kroki(), 0);

    TLicznik K(0.0);
    K.P.UstawCzas(5 * kS);  // within ten seconds it steps from 0
    EXPECT_EQ(K.Kroki(), 5);
}

TEST(PostRCzas, StepBackUpToADayIsIgnored)
{
    TLicznik L(3.0);
    L.P.UstawCzas(2.5);
    L.P.UstawCzas(2.0);
    EXPECT_EQ(L.P.Stan().Czas, 3.0);
    EXPECT_EQ(L.Kroki(), 0);
    L.P.UstawCzas(3.0);  // no change: nothing
    EXPECT_EQ(L.Kroki(), 0);
}

TEST(PostRCzas, WeekWrapStepsToTheEndAndFromZero)
{
    TLicznik L(6.9999);
    L.P.UstawCzas(0.00005);
    // 8.64 s up to 7 in nine steps, then 4.32 s from 0 in five.
    EXPECT_EQ(L.Kroki(), 14);
    EXPECT_NEAR(static_cast<double>(L.Ms()), 12960.0, 2.0);
    EXPECT_EQ(L.P.Stan().Czas, 0.00005);
}

TEST(PostRCzas, TimesOutsideTheWeekAreBroughtIn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TLicznik L(3.0);
    L.P.UstawCzas(nan);
    L.P.UstawCzas(inf);
    L.P.UstawCzas(-inf);
    EXPECT_EQ(L.P.Stan().Czas, 3.0);  // not finite: ignored
    EXPECT_EQ(L.Kroki(), 0);

    TPostR P;
    P.UstawCzas(-0.5);  // a week back: Sunday noon
    EXPECT_EQ(P.Stan().Czas, 6.5);
    TPostR Q;
    Q.UstawCzas(7.0 * 1e6 + 2.0);
    EXPECT_EQ(Q.Stan().Czas, 2.0);
    TPostR D;
    D.UstawCzas(1e300);  // taken in one move, not week by week
    EXPECT_GE(D.Stan().Czas, 0.0);
    EXPECT_LT(D.Stan().Czas, 7.0);
}

TEST(PostRCzas, StaffChangesAtSixAndEighteen)
{
    const struct {
        double Od;
        bool Zmiana;
        const char* Uwaga;
    } przypadki[] = {
        {1.25 - 3 * kS, true, "06:00"},
        {1.75 - 3 * kS, true, "18:00"},
        {1.5 - 3 * kS, false, "12:00"},
        {1.0 - 3 * kS, false, "midnight"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        TLosowanie R;
        TPostR P;
        P.UstawCzas(p.Od);
        R.Zakresy.clear();
        P.UstawCzas(p.Od + 6 * kS);
        // The draw of the operator asks for the woman's chance once.
        EXPECT_EQ(std::count(R.Zakresy.begin(), R.Zakresy.end(), 100), p.Zmiana ? 1 : 0);
    }
}

}  // namespace postr_time_test
