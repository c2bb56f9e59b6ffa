// Dates, the wall clock, clock and date texts, day and month names.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Day 0 of the day counts, 1899-12-30, from 1970-01-01.
constexpr int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);
// The range of calendar dates: 0001-01-01 to 9999-12-31.
constexpr int64_t kFirstDay = DaysFromCivil(1, 1, 1) - kEpochOffset;
constexpr int64_t kLastDay = DaysFromCivil(9999, 12, 31) - kEpochOffset;

bool IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysInMonth(int32_t y, int32_t m) {
    static const int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

std::string TwoDigits(int64_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Milliseconds of the time of day of T, a negative T read as 1 minus the
// fraction of -T.
int64_t TimeOfDayMs(double T) {
    if (!std::isfinite(T)) return 0;
    if (T < 0) T = 1 - (-T - std::floor(-T));
    const double frac = T - std::floor(T);
    int64_t ms = static_cast<int64_t>(std::floor(frac * static_cast<double>(kMsPerDay) + 0.5));
    if (ms >= kMsPerDay) ms -= kMsPerDay;
    return ms;
}

TWallClock& WallClock() {
    static TWallClock clock;
    return clock;
}

double SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const int64_t dayMs = lt.tm_hour * 3600000LL + lt.tm_min * 60000LL + std::min(lt.tm_sec, 59) * 1000LL + ms;
    return EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
           static_cast<double>(dayMs) / static_cast<double>(kMsPerDay);
}

}  // namespace

// ---- Dates and the wall clock ----

double EncodeDate(int32_t Year, int32_t Month, int32_t Day) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month))
        throw EConvertError("Invalid date: year " + std::to_string(Year) + ", month " + std::to_string(Month) +
                            ", day " + std::to_string(Day));
    return static_cast<double>(DaysFromCivil(Year, Month, Day) - kEpochOffset);
}

void DecodeDate(double Date, int32_t& Year, int32_t& Month, int32_t& Day) {
    int64_t day = 0;
    if (std::isfinite(Date)) {
        const double clamped = std::clamp(Date, static_cast<double>(kFirstDay), static_cast<double>(kLastDay) + 0.5);
        // Rounded to the millisecond; a negative value lies in the day below
        // it, as the clock texts read it (-0.25 is 18:00 of day -1).
        const auto ms = static_cast<int64_t>(std::llround(clamped * static_cast<double>(kMsPerDay)));
        const int64_t q = ms / kMsPerDay - (ms % kMsPerDay < 0 ? 1 : 0);
        day = std::clamp(q, kFirstDay, kLastDay);
    }
    CivilFromDays(day + kEpochOffset, Year, Month, Day);
}

void SetWallClock(TWallClock Clock) { WallClock() = std::move(Clock); }

double Now() { return WallClock() ? WallClock()() : SystemNow(); }

// ---- Clock and date texts ----

std::string TimeToHM(double T) {
    const int64_t ms = TimeOfDayMs(T);
    return TwoDigits(ms / 3600000) + ":" + TwoDigits(ms / 60000 % 60);
}

std::string TimeToHMS(double T) {
    const int64_t ms = TimeOfDayMs(T);
    return TwoDigits(ms / 3600000) + ":" + TwoDigits(ms / 60000 % 60) + ":" + TwoDigits(ms / 1000 % 60);
}

void DecodeTime(double T, int32_t& Hour, int32_t& Minute, int32_t& Second, int32_t& MSec) {
    const int64_t ms = TimeOfDayMs(T);
    Hour = static_cast<int32_t>(ms / 3600000);
    Minute = static_cast<int32_t>(ms / 60000 % 60);
    Second = static_cast<int32_t>(ms / 1000 % 60);
    MSec = static_cast<int32_t>(ms % 1000);
}

std::string NowToHMS() { return TimeToHMS(Now()); }

std::string DurationToMS(double D) {
    // Whole seconds, rounded down, of the duration taken to the millisecond.
    int64_t seconds = 0;
    if (D > 0) {
        const double ms = std::min(std::floor(D * static_cast<double>(kMsPerDay) + 0.5), 9.0e15);
        seconds = static_cast<int64_t>(ms) / 1000;
    }
    return std::to_string(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string DurationToMMSS(double D) {
    const std::string s = DurationToMS(D);
    return s.size() == 4 ? "0" + s : s;
}

double ParseDayTime(const std::string& Text, double Def) {
    if (Text.empty()) return Def;
    static const double kUnits[4] = {1.0 / 24, 1.0 / 1440, 1.0 / 86400, 1.0 / 86400000};
    double sum = 0;
    int counter = 0;
    std::string group;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c >= '0' && c <= '9') group += c;
        else if (c == '/') counter = 4;
        const bool ends = c == '.' || c == ':' || i + 1 == Text.size();
        if (!ends) continue;
        if (counter < 4) sum += StrToIntDef(group.empty() ? "0" : group, 0) * kUnits[counter];
        group.clear();
        if (counter < 4) ++counter;
    }
    return sum;
}

std::string FormatDatePL(const std::string& Pattern, double Date) {
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    DecodeDate(Date, y, m, d);
    const char yearLetter = Pattern.find('y') != std::string::npos ? 'y' : 'r';
    const std::string year4(4, yearLetter);
    const std::string year2(2, yearLetter);
    std::string r = Pattern;
    if (Pattern.find("dd") != std::string::npos) r = ReplaceAll(r, "dd", TwoDigits(d));
    if (Pattern.find("mm") != std::string::npos) r = ReplaceAll(r, "mm", TwoDigits(m));
    if (Pattern.find(year4) != std::string::npos) {
        std::string ys = std::to_string(y);
        r = ReplaceAll(r, year4, std::string(4 - std::min<std::size_t>(ys.size(), 4), '0') + ys);
    } else if (Pattern.find(year2) != std::string::npos) {
        r = ReplaceAll(r, year2, TwoDigits(y % 100));
    }
    return r;
}

int32_t ParseDate(const std::string& Text, int32_t Def, bool DayFirst) {
    std::string groups[3];
    int separators = 0;
    for (const char c : Text) {
        if (c == '.' || c == '-') ++separators;
        else if (c >= '0' && c <= '9' && separators <= 2) groups[separators] += c;
    }
    if (groups[2].size() == 4) {
        if (groups[0].size() < 3 || DayFirst) std::swap(groups[0], groups[2]);
    } else if (DayFirst) {
        std::swap(groups[0], groups[2]);
    }
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    if (!TryStrToInt(groups[0], y) || !TryStrToInt(groups[1], m) || !TryStrToInt(groups[2], d)) return Def;
    return static_cast<int32_t>(EncodeDate(y, m, d));
}

int32_t MilliSecondOf(double X) {
    if (!std::isfinite(X)) return 0;
    const double ms = std::nearbyint((X - std::floor(X)) * static_cast<double>(kMsPerDay));
    return static_cast<int32_t>(static_cast<int64_t>(ms) % 1000);
}

int32_t WeekDayIndex(double X) {
    if (!std::isfinite(X)) return 0;
    if (X < 0) X += 7 * std::ceil(-X / 7);
    if (X < 0) X += 7;  // against rounding in the line above
    const double r = std::fmod(std::floor(X), 7.0);
    return static_cast<int32_t>(r);
}

namespace {

// Index brought into 0 .. N - 1 by adding or subtracting N.
int32_t Wrap(int32_t Index, int32_t N) { return ((Index % N) + N) % N; }

std::string NameText(const std::string& Key, bool Lower, bool Plain) {
    RegisterDefaultTexts();
    std::string s = GetTextNoParams(Key, true);
    if (Lower) s = LowerCasePL(s);
    if (Plain) s = RemovePolishDiacritics(s);
    return s;
}

}  // namespace

std::string DayName(int32_t Index, bool Lower, bool Plain, bool LongForm) {
    const std::string key = "App.Day" + std::to_string(Wrap(Index, 7) + 1);
    return NameText(LongForm ? key : key + "Sh", Lower, Plain);
}

std::string MonthName(int32_t Index, bool Lower, bool Plain, bool Genitive, bool LongForm) {
    std::string key = "App.Month" + std::to_string(Wrap(Index, 12) + 1);
    if (LongForm && Genitive) key += "Genitive";
    else if (!LongForm) key += "Sh";
    return NameText(key, Lower, Plain);
}
