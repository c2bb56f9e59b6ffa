/*
 * Checks the date and time helpers, which keep a moment in one double: whole days counted from 30
 * December 1899, with the time of day as the fraction. Most tests run a table of values and
 * expected results, and dates and clock texts are also decoded and compared again. The wall clock
 * is a replaceable function that outlives a single test, so the test that sets it puts the system
 * clock back. Day and month names are compared with registered texts, which must be registered
 * first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace utils_date_test {

namespace {

TEST(UtilsDate, EncodeDateCountsFromDayZero)
{
    struct TCase {
        int32_t Y, M, D;
        double Day;
    };
    const TCase cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1899, 12, 29, -1},
        {2000, 1, 1, 36526}, {2020, 11, 4, 44139}, {2024, 2, 29, 45351}, {2000, 2, 29, 36585},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.Y, c.M, c.D), c.Day) << c.Y << "-" << c.M << "-" << c.D;
        int32_t y = 0, m = 0, d = 0;
        // A time of day must not change the date. For day -1 the sum is -0.25, which still belongs
        // to 29 December 1899, so the day is found by rounding down, not toward zero.
        DecodeDate(c.Day + 0.75, y, m, d);
        EXPECT_EQ(y, c.Y);
        EXPECT_EQ(m, c.M);
        EXPECT_EQ(d, c.D);
    }
    // Consecutive days decode to consecutive dates and encode back.
    for (int32_t day = -693593; day <= 2958465; day += 997) {
        int32_t y = 0, m = 0, d = 0;
        DecodeDate(day, y, m, d);
        ASSERT_EQ(EncodeDate(y, m, d), day) << day;
    }
}

TEST(UtilsDate, EncodeDateRejectsImpossibleDates)
{
    const int32_t cases[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 4, 31}, {0, 1, 1},
                                {2024, 0, 1},  {2024, 1, 0},  {10000, 1, 1}, {2024, 12, 32}};
    for (const auto& c : cases) {
        try {
            EncodeDate(c[0], c[1], c[2]);
            ADD_FAILURE() << c[0] << "-" << c[1] << "-" << c[2] << " accepted";
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("Invalid date"), std::string::npos);
        }
    }
}

TEST(UtilsDate, WallClockIsInjectable)
{
    SetWallClock([] { return 44139.5 + 1.0 / 86400; });
    EXPECT_DOUBLE_EQ(Now(), 44139.5 + 1.0 / 86400);
    EXPECT_EQ(NowToHMS(), "12:00:01");
    // An empty function brings the system clock back; without this, later readings would go on
    // giving the fixed moment.
    SetWallClock({});
    // The system clock reads a date of this century.
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
    EXPECT_LT(Now(), EncodeDate(2100, 1, 1));
}

TEST(UtilsDate, ClockTexts)
{
    struct TCase {
        double T;
        const char* HM;
        const char* HMS;
    };
    // The time counts forward from the start of the day even before day zero: -0.25 is three
    // quarters into day -1, so 18:00. Seconds are cut, not rounded: 59.9 s shows as 59.
    const TCase cases[] = {
        {-0.25, "18:00", "18:00:00"},
        {1.5, "12:00", "12:00:00"},
        {0, "00:00", "00:00:00"},
        {-1.5, "12:00", "12:00:00"},
        {-1, "00:00", "00:00:00"},
        {1.0 / 24 + 1.0 / 1440 + 1.0 / 86400, "01:01", "01:01:01"},
        {44139 + 23.0 / 24 + 59.0 / 1440 + 59.0 / 86400, "23:59", "23:59:59"},
        {0.999999999, "00:00", "00:00:00"},  // rounds to the millisecond of midnight
        {0.75 + 59.9 / 86400, "18:00", "18:00:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeToHM(c.T), c.HM) << c.T;
        EXPECT_EQ(TimeToHMS(c.T), c.HMS) << c.T;
        // The parts read the same instant as the text.
        int32_t h = -1;
        int32_t m = -1;
        int32_t s = -1;
        int32_t ms = -1;
        DecodeTime(c.T, h, m, s, ms);
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
        EXPECT_EQ(std::string(text), c.HMS) << c.T;
    }
    int32_t h = 0;
    int32_t m = 0;
    int32_t s = 0;
    int32_t ms = 0;
    DecodeTime(0.5 + 1234.0 / 86400000, h, m, s, ms);
    // Packs the four parts into one number so that one check covers them: 1234 ms after noon is 12
    // h, 0 min, 1 s and 234 ms, or 120001234.
    EXPECT_EQ(h * 10000000 + m * 100000 + s * 1000 + ms, 12 * 10000000 + 1234);
}

TEST(UtilsDate, Durations)
{
    EXPECT_EQ(DurationToMS(0.5), "720:00");
    EXPECT_EQ(DurationToMS(75.0 / 86400), "1:15");
    EXPECT_EQ(DurationToMMSS(75.0 / 86400), "01:15");
    EXPECT_EQ(DurationToMS(-1), "0:00");
    EXPECT_EQ(DurationToMMSS(0), "00:00");
    EXPECT_EQ(DurationToMMSS(600.0 / 86400), "10:00");
    EXPECT_EQ(DurationToMMSS(0.5), "720:00");
    EXPECT_EQ(DurationToMS(59.4 / 86400), "0:59");
    // Every whole number of seconds shows as itself, however the duration
    // was computed.
    for (int64_t s = 0; s <= 200000; s += 7) {
        const std::string expected = std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
        ASSERT_EQ(DurationToMS(static_cast<double>(s) / 86400), expected) << s;
        ASSERT_EQ(DurationToMS(static_cast<double>(s * 1000) / 86400000), expected) << s;
        // Subtracting two large day values loses low bits, so the result may lie just below a
        // whole second; simply cutting it there would show one second too few.
        ASSERT_EQ(DurationToMS((44139.25 + static_cast<double>(s) / 86400) - 44139.25), expected) << s;
    }
}

TEST(UtilsDate, ParseDayTime)
{
    struct TCase {
        const char* Text;
        double Value;
    };
    // Colon and dot both separate the parts, so 7.05 is five past seven. Missing parts count as 0,
    // and what follows the milliseconds is ignored. Letters within a part are skipped, so 1x5
    // gives 15 minutes. The empty text gives the default.
    const TCase cases[] = {
        {"", -1},
        {"abc", 0},
        {"10:20/5", 10.0 / 24},
        {"12:30", 12.0 / 24 + 30.0 / 1440},
        {"7.05", 7.0 / 24 + 5.0 / 1440},
        {"8:15:30.250", 8.0 / 24 + 15.0 / 1440 + 30.0 / 86400 + 250.0 / 86400000},
        {"12:", 12.0 / 24},
        {":30", 30.0 / 1440},
        {"1:2:3.4.5", 1.0 / 24 + 2.0 / 1440 + 3.0 / 86400 + 4.0 / 86400000},
        {"/12:30", 0},
        {"g 9h:1x5", 9.0 / 24 + 15.0 / 1440},
    };
    for (const auto& c : cases) EXPECT_NEAR(ParseDayTime(c.Text, -1), c.Value, 1e-12) << c.Text;
}

TEST(UtilsDate, FormatDatePL)
{
    const double date = EncodeDate(2024, 9, 30) + 0.9;
    // When yyyy has been filled in, a further rr stays as text. A single r is plain text too,
    // while a repeated dd is replaced both times. The 0.9 of a day in the date must not round it
    // up to 1 October.
    const std::pair<const char*, const char*> cases[] = {
        {"rrrr.mm.dd", "2024.09.30"}, {"dd.mm.yy", "30.09.24"},  {"dd.mm.rrrr", "30.09.2024"},
        {"yyyy-mm-dd", "2024-09-30"}, {"dd.mm.rr", "30.09.24"},  {"xyz", "xyz"},
        {"r. rrrr", "r. 2024"},       {"dd dd", "30 30"},        {"yyyy rr", "2024 rr"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatDatePL(pattern, date), text) << pattern;
    EXPECT_EQ(FormatDatePL("dd/mm/rrrr", EncodeDate(999, 1, 5)), "05/01/0999");
    EXPECT_EQ(FormatDatePL("rr", EncodeDate(2005, 1, 5)), "05");
}

TEST(UtilsDate, ParseDate)
{
    const int32_t day20201104 = static_cast<int32_t>(EncodeDate(2020, 11, 4));
    const int32_t day20240930 = static_cast<int32_t>(EncodeDate(2024, 9, 30));
    struct TCase {
        const char* Text;
        bool DayFirst;
        int32_t Day;
    };
    // A four-digit year at either end shows the order by itself; DayFirst settles texts like
    // 5.10.12, which is 5 October of year 12 or 12 October of year 5. Fewer than three numbers, or
    // one too large for 32 bits, give the default -3; a fourth number is ignored.
    const TCase cases[] = {
        {"2020.11.04", false, day20201104},
        {"04.11.2020", false, day20201104},
        {"4-11-2020", true, day20201104},
        {"2024-9-30", false, day20240930},
        {"30.09.2024", false, day20240930},
        {"2024.09.30", false, day20240930},
        {"Data: 2024-09-30 r.", false, day20240930},
        {"2024.09.30.15", false, day20240930},
        {"5.10.12", true, static_cast<int32_t>(EncodeDate(12, 10, 5))},
        {"5.10.12", false, static_cast<int32_t>(EncodeDate(5, 10, 12))},
        {"x", false, -3},
        {"", false, -3},
        {"2024.09", false, -3},
        {"2024..30", false, -3},
        {"99999999999.1.1", false, -3},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDate(c.Text, -3, c.DayFirst), c.Day) << c.Text;

    // Three readable numbers that form no real date throw instead of giving the default.
    for (const char* impossible : {"2024.13.01", "31.04.2024", "2023-02-29", "0.1.1"})
        EXPECT_THROW(ParseDate(impossible, -3, false), EConvertError) << impossible;
}

TEST(UtilsDate, WeekDayIndex)
{
    // The day is rounded down before it is taken modulo 7, and the remainder is kept in 0 .. 6:
    // -13.25 becomes -14 and gives 0, while -8 gives 6.
    const std::pair<double, int32_t> cases[] = {
        {0, 0}, {6.9, 6}, {7, 0}, {-1, 6}, {-0.5, 6}, {-7, 0}, {-8, 6}, {-13.25, 0}, {44139.9, 44139 % 7},
    };
    for (const auto& [x, index] : cases) EXPECT_EQ(WeekDayIndex(x), index) << x;
}

TEST(UtilsDate, MilliSecondOf)
{
    // The time of day rounded to the millisecond: 0.9996 ms rounds up, a
    // value just below midnight rounds into the next second.
    const double ms = 1.0 / 86400000.0;
    const std::pair<double, int32_t> cases[] = {
        {0, 0}, {250 * ms, 250}, {(1000 + 999.6) * ms, 0}, {1.0 + 37 * ms, 37}, {1.0 - 0.4 * ms, 0},
        {12.5 + 999 * ms, 999}, {-1.0 + 700 * ms, 700},
    };
    for (const auto& [x, m] : cases) EXPECT_EQ(MilliSecondOf(x), m) << x;
}

TEST(UtilsDate, DayAndMonthNames)
{
    RegisterDefaultTexts();
    auto text = [](const std::string& key) { return GetTextNoParams(key, true); };
    struct TDay {
        int32_t Index;
        bool LongForm;
        const char* Key;
    };
    // The index wraps modulo 7 in both directions while the keys count from 1: -8 becomes 6 and so
    // App.Day7.
    const TDay days[] = {
        {-1, true, "App.Day7"}, {0, true, "App.Day1"}, {7, false, "App.Day1Sh"}, {2, false, "App.Day3Sh"},
        {-8, true, "App.Day7"}, {13, true, "App.Day7"},
    };
    for (const auto& d : days) {
        const std::string name = text(d.Key);
        // Empty names on both sides would let the comparisons below pass without testing anything.
        ASSERT_FALSE(name.empty()) << d.Key;
        EXPECT_EQ(DayName(d.Index, false, false, d.LongForm), name) << d.Index;
        EXPECT_EQ(DayName(d.Index, true, false, d.LongForm), LowerCasePL(name)) << d.Index;
        EXPECT_EQ(DayName(d.Index, true, true, d.LongForm), RemovePolishDiacritics(LowerCasePL(name))) << d.Index;
    }
    EXPECT_EQ(DayName(2, true, true, false), "sr");  // "Śr"

    struct TMonth {
        int32_t Index;
        bool Genitive, LongForm;
        const char* Key;
    };
    // The index wraps modulo 12, so 12 gives App.Month1 again. The genitive matters only in the
    // long form; with the short form the flag changes nothing.
    const TMonth months[] = {
        {12, false, false, "App.Month1Sh"}, {12, false, true, "App.Month1"},
        {0, true, true, "App.Month1Genitive"}, {0, true, false, "App.Month1Sh"},
        {-1, true, true, "App.Month12Genitive"}, {9, false, true, "App.Month10"},
    };
    for (const auto& m : months) {
        const std::string name = text(m.Key);
        ASSERT_FALSE(name.empty()) << m.Key;
        EXPECT_EQ(MonthName(m.Index, false, false, m.Genitive, m.LongForm), name) << m.Key;
        EXPECT_EQ(MonthName(m.Index, true, true, m.Genitive, m.LongForm), RemovePolishDiacritics(LowerCasePL(name)));
    }
    EXPECT_EQ(MonthName(9, false, true, false, true), RemovePolishDiacritics(text("App.Month10")));
}

}  // namespace

}  // namespace utils_date_test
