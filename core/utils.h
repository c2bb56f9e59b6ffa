#pragma once
// Common helpers: choices and exchanges, numbers and colours in texts, limits,
// random events, Roman numerals, key states, dynamic arrays, the check value
// of a stream or file, clock and date texts, day and month names, and the two
// timer values that modules count down with the simulated milliseconds of a
// step (the countdown and the delayed two-state value).
//
// Number conversions never depend on the locale: "," or "." is read as the
// decimal separator and "." is written.
// Dates are day counts in a double from 1899-12-30 (day 0); the fraction is
// the time of day.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/stream.h"
#include "core/types.h"

// ---- Texts ----

// True when Text begins with Prefix.
inline bool StartsWith(const std::string& Text, const std::string& Prefix) { return Text.starts_with(Prefix); }

// The lines of a text's bytes: CR LF, LF or CR ends a line; a break at the
// end adds no empty line.
TOUArrayOfString SplitLines(const TOUArrayOfByte& Bytes);

// ---- Numbers ----

// -1, 0 or 1 as x is below, at or above zero (0 for NaN).
inline int32_t Znak(double x) { return (x > 0.0) - (x < 0.0); }

// ---- Choices and exchanges ----

std::string IfThenStr(bool Flag, const std::string& A, const std::string& B);
int32_t IfThenInt(bool Flag, int32_t A, int32_t B);
double IfThenFloat(bool Flag, double A, double B);

void SwapInt(int32_t& A, int32_t& B);
void SwapDouble(double& A, double& B);
void SwapByte(uint8_t& A, uint8_t& B);
void SwapByte(bool& A, bool& B);
void SwapStr(std::string& A, std::string& B);

// ---- Numbers in texts ----

// The standard integer conversion: optional leading blanks (space, tab), an
// optional sign, then decimal digits within the 32-bit signed range, or a
// hexadecimal number after "$" or "0x" of at most 32 bits (taken as the
// signed value of those bits). Nothing may follow.
bool TryStrToInt(const std::string& Text, int32_t& Value);
int32_t StrToIntDef(const std::string& Text, int32_t Def);
// The same conversion; a text that does not convert raises EConvertError
// with the message "\"<text>\" is an invalid integer".
int32_t StrToInt(const std::string& Text);
// True when TryStrToInt accepts the text.
bool IsInteger(const std::string& Text);

// Reals: blanks around the number are allowed; "," or "." serves as the one
// decimal separator (a text with two separators does not convert); an
// exponent "E" or "e" may follow. Infinities and NaN do not convert.
bool IsFloat(const std::string& Text);
double StrToFloatAny(std::string_view Text, double Def);
// The plain decimals among those texts, without blanks ("-12.5", "0,25",
// "300"; at most 19 digits making an integer not above 2^53): the integer
// divided by an exact power of ten is the correctly rounded value, as the
// general conversion gives it. False for any other form, which the general
// conversion takes. Inline for readers of many numbers.
inline bool ParsePlainDecimal(const char* p, const char* end, double& Value)
{
    static constexpr double Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Digits, then a separator and more digits.
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; };
    std::uint64_t m = 0;
    const char* q = p;
    for (; q < end && digit(*q) <= 9; ++q) m = m * 10 + digit(*q);
    int digits = static_cast<int>(q - p);
    int fraction = 0;  // digits after the separator
    if (q < end && (*q == '.' || *q == ',')) {
        const char* f = ++q;
        for (; q < end && digit(*q) <= 9; ++q) m = m * 10 + digit(*q);
        fraction = static_cast<int>(q - f);
        digits += fraction;
    }
    // Past 19 digits the integer may have wrapped round.
    if (q != end || digits == 0 || digits > 19 || m > (std::uint64_t{1} << 53)) return false;
    const double v = fraction > 0 ? static_cast<double>(m) / Pow10[fraction] : static_cast<double>(m);
    Value = negative ? -v : v;
    return true;
}

// The value with "." as the decimal separator.
// Digits = -1: general format, 15 significant digits, no trailing zeros;
//   scientific ("1E20", "1.5E-7") when the decimal exponent is below -4 or at
//   least 15.
// Digits >= 0: fixed notation with that many decimals (at most 18), rounded
//   to at most 10 significant digits and padded with zeros; a value with more
//   than 10 digits before the point falls back to the general format with 10
//   significant digits. Other negative Digits count as 0.
// Rounding takes halves away from zero on the shortest decimal form of the
// value. Non-finite values give "NAN", "INF" or "-INF".
std::string FloatToStrPt(int32_t Digits, double Value);
// The value rounded to a whole number of ten-thousandths (halves to even),
// in its shortest plain decimal form: 2.5, 3, -0.0001. A value that is no
// finite number, or rounds to zero, gives "0".
std::string FloatToStrDec4(double Value);

// Colour from a text: an integer, or "r,g,b" (red in the low byte); the
// default when the text has no "," and is no integer, or has fewer than three
// comma groups. A group that is no number counts as 0.
int32_t StrToColorDef(const std::string& Text, int32_t Def);

// The inverse of StrToColorDef: "r,g,b" in decimal (red from the low byte);
// a negative colour as its decimal number.
std::string ColorToRGBStr(int32_t Color);

// ---- File names ----

// The file name unchanged when it ends, ignoring case, with "." and the
// extension; otherwise the name with "." and the extension appended.
std::string ForceFileExt(const std::string& FileName, const std::string& Ext);

// ---- Limits ----

// Limited to Hi first, then raised to Lo: Lo when Lo > Hi.
double ClampFloat(double Value, double Lo, double Hi);
int32_t ClampInt(int32_t Value, int32_t Lo, int32_t Hi);
// The 32-bit value nearest to V: millisecond sums and products from settings
// or saved timers saturate instead of wrapping.
int32_t ClampToInt32(int64_t V);
uint8_t MaxByte3(uint8_t A, uint8_t B, uint8_t C);
int32_t MaxInt4(int32_t A, int32_t B, int32_t C, int32_t D);
// |A - B| <= Tolerance.
bool SameFloat(double A, double B, double Tolerance);
// The nearest integer (halves to even) limited to [Lo, Hi]; NaN gives 0.
int32_t RoundClamp(double Value, int32_t Lo, int32_t Hi);

// ---- Font heights ----

// -round(Points * 96 / 72): the character height in pixels at 96 dpi,
// whatever the screen's resolution (limited to the 32-bit range).
int32_t PtToFontHeight(float Points);

// ---- Random numbers ----
// The program-wide generator: every random draw of the program (random
// events, the delays of simulated people) goes through Random.

// A uniform integer from 0 to N - 1; 0 for N <= 0.
int32_t Random(int32_t N);
// Seeds the built-in generator from the system's entropy source.
void Randomize();
// Seeds the built-in generator for a reproducible sequence.
void RandSeed(uint32_t Seed);
// Replaces the generator: the function gets N (> 0) and returns the draw.
// An empty function restores the built-in generator.
using TRandomSource = std::function<int32_t(int32_t N)>;
void SetRandomSource(TRandomSource Source);

// False for P <= 1e-9, true for P >= 0.999999999; otherwise true when
// P * 1e9 is greater than Random(1000000000).
bool RandomChance(double P);

// ---- Roman numerals ----

// Roman numeral of N; empty for N <= 0.
std::string IntToRoman(int32_t N);

// ---- Key states ----

// The platform's key-state word of a virtual key: 0 up, 1 toggled but not
// held, a negative value (high bit set) held. The windows layer installs the
// real one; an empty function (the default) reports every key up.
using TKeyStateProvider = std::function<int16_t(int32_t VirtualKey)>;
// Virtual key codes of the modifier keys and F12; letters and digits are their
// upper-case ASCII codes.
constexpr int32_t VK_SHIFT = 0x10;
constexpr int32_t VK_CONTROL = 0x11;
constexpr int32_t VK_MENU = 0x12;  // Alt
constexpr int32_t VK_F12 = 0x7B;
void SetKeyStateProvider(TKeyStateProvider Provider);
// True when the key's state is neither 0 nor 1.
bool IsKeyDown(int32_t VirtualKey);
// False for an empty array; otherwise true when every key is held.
bool AreKeysDown(const TOUArrayOfInteger& VirtualKeys);

// ---- Dynamic arrays ----

// N elements all equal to Value; N <= 0 gives an empty array.
void InitIntArray(TOUArrayOfInteger& Arr, int32_t N, int32_t Value);
void InitByteArray(TOUArrayOfByte& Arr, int32_t N, uint8_t Value);
void InitStrArray(TOUArrayOfString& Arr, int32_t N, const std::string& Value);
void ClearIntArray(TOUArrayOfInteger& Arr);
void ClearStrArray(TOUArrayOfString& Arr);

// Source[From..To]: From < 0 counts as 0; To < 0 or beyond the last index
// counts as the last index. A range that starts beyond its end gives an
// empty array.
TOUArrayOfInteger CopyIntRange(const TOUArrayOfInteger& Source, int32_t From, int32_t To);
TOUArrayOfByte CopyByteRange(const TOUArrayOfByte& Source, int32_t From, int32_t To);
TOUArrayOfString CopyStrRange(const TOUArrayOfString& Source, int32_t From, int32_t To);

// Copies Source into Target from Position on, growing Target (with 0 or
// empty elements) where it is shorter; a negative Position appends.
void WriteIntsAt(TOUArrayOfInteger& Target, const TOUArrayOfInteger& Source, int32_t Position);
void WriteBytesAt(TOUArrayOfByte& Target, const TOUArrayOfByte& Source, int32_t Position);
void WriteStrsAt(TOUArrayOfString& Target, const TOUArrayOfString& Source, int32_t Position);

// Inserts before the element at Index; a negative Index or one beyond the
// last index appends.
void InsertInt(TOUArrayOfInteger& Arr, int32_t Value, int32_t Index);
void InsertStr(TOUArrayOfString& Arr, const std::string& Value, int32_t Index);
// Removes the element at Index; an index outside the array changes nothing.
void DeleteInt(TOUArrayOfInteger& Arr, int32_t Index);
void DeleteStr(TOUArrayOfString& Arr, int32_t Index);

// Index of the first element equal to Value, -1 when none; with Unique, -2
// when the value occurs more than once.
int32_t IndexOfInt(const TOUArrayOfInteger& Arr, int32_t Value, bool Unique);
// As IndexOfInt; an element matches when byte-equal to Text or, with Folded,
// equal under SameTextPL.
int32_t IndexOfStr(const TOUArrayOfString& Arr, const std::string& Text, bool Unique, bool Folded);
bool ContainsInt(const TOUArrayOfInteger& Arr, int32_t Value);
bool ContainsStr(const TOUArrayOfString& Arr, const std::string& Text, bool Folded);
// Removes every element that matches as in IndexOfStr.
void RemoveStr(TOUArrayOfString& Arr, const std::string& Text, bool Folded);

// ---- Check value of a stream or file ----
//
// The check value of our resource containers and of the document files the
// program opens: a 32-bit value, never negative, over every byte of the
// stream except the last four (a container stores its expected check value
// there). It starts at 0 and for the byte b at position i (from 0) becomes
//     (check * 263 + (b + 1) * 17 + (i mod 251) * 3) mod 2147483647
// Whatever produces such files computes it with these same functions.

// Reads the stream from its start to its end (leaving it there). Size is the
// number of bytes read, Check the check value.
void StreamChecksum(TStream& Stream, int32_t& Size, int32_t& Check);
// Both 0 when the file does not exist (or is no regular file); otherwise the
// file is loaded into memory and checked. An unreadable file raises
// EFOpenError.
void FileChecksum(const std::string& FileName, int32_t& Size, int32_t& Check);

// ---- Dates and the wall clock ----

// Day number (from 1899-12-30) of a calendar date; raises EConvertError for
// an impossible date (years 1 to 9999).
double EncodeDate(int32_t Year, int32_t Month, int32_t Day);
// Calendar date of a date-time: the day that holds the value rounded to the
// millisecond (a negative fraction belongs to the day below, as in the clock
// texts). Values outside the years 1 to 9999 give the nearest of those days.
void DecodeDate(double Date, int32_t& Year, int32_t& Month, int32_t& Day);

// The local wall-clock date-time as a day count. Replaceable for tests; an
// empty function restores the system clock.
using TWallClock = std::function<double()>;
void SetWallClock(TWallClock Clock);
double Now();

// ---- Clock and date texts ----

// "hh:mm" and "hh:mm:ss" of the time of day of T; a negative T counts as
// 1 minus the fraction of -T (-0.25 reads as 18:00).
std::string TimeToHM(double T);
std::string TimeToHMS(double T);
// Hours, minutes, seconds and milliseconds of the time of day of T, read as
// TimeToHMS reads it (rounded to the millisecond).
void DecodeTime(double T, int32_t& Hour, int32_t& Minute, int32_t& Second, int32_t& MSec);
// TimeToHMS of the wall clock.
std::string NowToHMS();
// "m:ss" of a duration in days (negative counts as 0): whole minutes without
// padding, two-digit seconds.
std::string DurationToMS(double D);
// DurationToMS with "0" in front of a 4-character result ("01:15").
std::string DurationToMMSS(double D);
// Day fraction of a clock text "h:m:s.ms" ("." or ":" between groups, "/"
// ends the reading); Def only for an empty text.
double ParseDayTime(const std::string& Text, double Def);
// The pattern with "dd", "mm", and "yyyy"/"rrrr" (else "yy"/"rr") replaced
// by the day, month and year of the date.
std::string FormatDatePL(const std::string& Pattern, double Date);
// Day number of a date text of three groups separated by "." or "-"
// ("2024.09.30", "30.09.2024", "2024-9-30"); Def when a group is no integer;
// EConvertError when the groups form no calendar date.
int32_t ParseDate(const std::string& Text, int32_t Def, bool DayFirst);
// Integer part of the day count, modulo 7 (0 to 6).
int32_t WeekDayIndex(double X);
// The millisecond (0..999) of the time of day of X rounded to the
// millisecond; 0 for a value that is not finite.
int32_t MilliSecondOf(double X);
// Weekday name (index 0 = Monday, wrapped into 0 to 6) from the message
// texts "App.DayN" (LongForm) or "App.DayNSh"; Lower applies LowerCasePL,
// Plain then RemovePolishDiacritics.
std::string DayName(int32_t Index, bool Lower, bool Plain, bool LongForm);
// Month name (index 0 = January, wrapped into 0 to 11) from "App.MonthN",
// "App.MonthNGenitive" (LongForm and Genitive) or "App.MonthNSh".
std::string MonthName(int32_t Index, bool Lower, bool Plain, bool Genitive, bool LongForm);

// ---- Countdown: milliseconds left, 0 idle or expired ----

void CountdownClear(int32_t& Countdown);
// Ms, or 0 for a negative Ms.
void CountdownSet(int32_t& Countdown, int32_t Ms);
// Advances a running countdown; true when it expired in this call. On expiry
// it stops (Period <= 0) or reloads with Period plus the overshoot, at least 1.
bool CountdownTick(int32_t& Countdown, int32_t ElapsedMs, int32_t PeriodMs);
// A running countdown decreases by the elapsed time and stops at 0.
void CountdownDec(int32_t& Countdown, int32_t ElapsedMs);
// The countdown after ElapsedMs, never below 0 (a negative one gives 0);
// no overflow for any value read from a saved state.
int32_t CountdownLeft(int32_t Countdown, int32_t ElapsedMs);
bool CountdownIsZero(int32_t Countdown);
bool CountdownActive(int32_t Countdown);

// ---- Delayed two-state value ----
// S = 0 steady off, 1 steady on, >= 3 on and off after S - 2 ms, <= -2 off
// and on after -S - 1 ms. Each operation returns whether the reading (S > 0)
// changed.

// Starts a drop-out (on now, off after Ms). AtLeastOne raises Ms <= 0 to 1;
// Reverse turns a running pick-up into a drop-out.
bool DelayOff(int32_t& S, int32_t Ms, bool AtLeastOne, bool Reverse);
// Starts a pick-up (off now, on after Ms). Reverse turns a running drop-out
// into a pick-up.
bool DelayOn(int32_t& S, int32_t Ms, bool AtLeastOne, bool Reverse);
// The same with the delay in seconds, rounded to the nearest millisecond.
bool DelayOffSec(int32_t& S, bool AtLeastOne, bool Reverse, float Seconds);
bool DelayOnSec(int32_t& S, bool AtLeastOne, bool Reverse, float Seconds);
// Advances a running delay by the elapsed milliseconds.
bool DelayTick(int32_t& S, int32_t ElapsedMs);
bool DelayStateOff(int32_t S);
bool DelayStateOn(int32_t S);
