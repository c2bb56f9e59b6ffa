/*
 * Free helper functions shared by the rest of the program: text and number conversion, limits,
 * random numbers, array editing, a check value for streams, and millisecond timers. Real numbers
 * are written from a decimal digit string that is rounded first and laid out afterwards, so the
 * output does not depend on the locale. The array functions are thin typed wrappers over templates
 * that agree on how out-of-range indexes are treated. What is kept between calls is the random
 * generator, the random source and the key state provider, each in a function-local static.
 * Countdowns and delays keep their whole state in an integer owned by the caller, who passes in
 * the elapsed time.
 */
#include "core/utils.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <typeinfo>
#include <utility>

#include "core/text_pl.h"

TOUArrayOfString SplitLines(const TOUArrayOfByte& Bytes)
{
    TOUArrayOfString lines;
    const size_t n = Bytes.size();
    size_t i = 0;
    while (i < n) {
        const size_t start = i;
        while (i < n && Bytes[i] != '\r' && Bytes[i] != '\n')
            ++i;
        lines.emplace_back(reinterpret_cast<const char*>(Bytes.data()) + start, i - start);
        // CR, LF and CR LF each end one line, so the LF is looked for right after an optional CR.
        // "a\r\nb\n" gives "a" and "b": a terminator at the very end adds no empty line, while
        // "\n\n" gives two empty ones.
        if (i < n && Bytes[i] == '\r')
            ++i;
        if (i < n && Bytes[i] == '\n')
            ++i;
    }
    return lines;
}

// ---- Choices and exchanges ----

std::string IfThenStr(bool Flag, const std::string& A, const std::string& B) { return Flag ? A : B; }
// Being a function, it has both A and B evaluated before the call, so neither expression may rely
// on Flag being true or false.
int32_t IfThenInt(bool Flag, int32_t A, int32_t B) { return Flag ? A : B; }
double IfThenFloat(bool Flag, double A, double B) { return Flag ? A : B; }

void SwapInt(int32_t& A, int32_t& B) { std::swap(A, B); }
void SwapDouble(double& A, double& B) { std::swap(A, B); }
void SwapByte(uint8_t& A, uint8_t& B) { std::swap(A, B); }
void SwapByte(bool& A, bool& B) { std::swap(A, B); }
void SwapStr(std::string& A, std::string& B) { std::swap(A, B); }

// ---- Numbers in texts ----

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text as a finite real, blanks around it allowed.
bool ParseReal(std::string_view Text, double& Value) {
    std::size_t b = 0;
    std::size_t e = Text.size();
    while (b < e && IsBlank(Text[b])) ++b;
    while (e > b && IsBlank(Text[e - 1])) --e;
    // A text that ParsePlainDecimal accepts ends here. The others go the longer way on a copy,
    // because the separator has to be rewritten.
    if (ParsePlainDecimal(Text.data() + b, Text.data() + e, Value)) return true;
    std::string s(Text.substr(b, e - b));
    std::size_t separators = 0;
    for (auto& c : s) {
        // std::from_chars knows only the point, so a comma is turned into one: "1,5" reads as 1.5.
        // Both signs count as separators, which makes "1,234.5" fail below instead of being read
        // with a thousands separator.
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        }
    }
    if (separators > 1) return false;
    bool negative = false;
    std::size_t i = 0;
    // std::from_chars takes no leading plus, so the sign is removed here and put back at the end.
    // A second sign, as in "+-1", then fails the check of the first character.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Only a digit or the separator may start the number (no "inf", "nan").
    if (i >= s.size() || !((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) return false;
    double v = 0;
    const char* first = s.data() + i;
    const char* last = s.data() + s.size();
    const auto res = std::from_chars(first, last, v, std::chars_format::general);
    // The number must use up the whole text: "12abc" stops at the "a" and is refused. A magnitude
    // outside the range of double comes back as an error code and is refused too.
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
    Value = negative ? -v : v;
    return true;
}

// Decimal digits of a finite non-zero magnitude: Value = 0.D x 10^Point.
// Digits has no leading zeros; an empty Digits is zero.
struct TDecimal {
    std::string Digits;
    int Point = 0;
};

// The 17 significant digits that identify a double.
TDecimal ToDecimal(double Value) {
    TDecimal d;
    if (Value == 0) return d;
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(Value),
                                   std::chars_format::scientific, 16);
    const std::string s(buf.data(), res.ptr);  // "d.ddddddddddddddddde+XX"
    const std::size_t ePos = s.find('e');
    // Drops the point after the first digit. 123.45 is printed as 1.2345000000000000e+02, which
    // becomes the digits 12345 followed by zeros.
    d.Digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    int exponent = 0;
    // The plus of the exponent is stepped over because std::from_chars would reject it; a minus is
    // left for it to read.
    std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    // The digits stand behind "0.", one place further right than in scientific form, hence the 1
    // added: 123.45 has exponent 2 and Point 3.
    d.Point = exponent + 1;
    return d;
}

// Keeps the first N significant digits, the rest rounded half away from zero.
void RoundDecimal(TDecimal& d, int N) {
    // A negative N means that even the first digit lies beyond the place next to the last kept
    // one, so nothing can round up. 0.001 at one decimal has Point -2 and N = -1, and becomes
    // zero.
    if (N < 0) {
        d.Digits.clear();
        return;
    }
    if (static_cast<std::size_t>(N) < d.Digits.size()) {
        // N = 0 still looks at the first digit: 0.05 at one decimal has Point -1 and N = 0, its 5
        // rounds up, and the inserted "1" with Point 0 stands for 0.1.
        const bool up = d.Digits[static_cast<std::size_t>(N)] >= '5';
        d.Digits.resize(static_cast<std::size_t>(N));
        if (up) {
            int i = N - 1;
            while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9') {
                d.Digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            // The carry runs left over the nines. If it passes the first digit, a new leading 1
            // moves the point: 9.99 to two digits goes from "99" to "00" to "100" with Point 2,
            // which is 10 once the trailing zeros are removed.
            if (i >= 0) {
                ++d.Digits[static_cast<std::size_t>(i)];
            } else {
                d.Digits.insert(0, "1");
                ++d.Point;
            }
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
}

// General format with the given number of significant digits.
std::string FormatGeneral(double Value, int Precision) {
    TDecimal d = ToDecimal(Value);
    RoundDecimal(d, Precision);
    // Zero, negative zero included, leaves without a sign.
    if (d.Digits.empty()) return "0";
    std::string r = Value < 0 ? "-" : "";
    const int exponent = d.Point - 1;
    const auto len = static_cast<int>(d.Digits.size());
    // The exponent is taken after rounding, so a value that rounds up to the next power of ten is
    // judged by its new size. With Precision 15, 0.0001 is written in full, while 0.00001 becomes
    // "1E-5" and 1e15 becomes "1E15".
    if (exponent < -4 || exponent >= Precision) {
        r += d.Digits[0];
        if (len > 1) r += "." + d.Digits.substr(1);
        r += "E" + std::to_string(exponent);
    } else if (d.Point <= 0) {
        // Point counts the zeros behind the decimal point when it is negative: digits 12 with
        // Point -2 give "0.0012".
        r += "0." + std::string(static_cast<std::size_t>(-d.Point), '0') + d.Digits;
    } else if (d.Point >= len) {
        // The trailing zeros that RoundDecimal stripped from the integer part are put back: digits
        // 12 with Point 4 give "1200".
        r += d.Digits + std::string(static_cast<std::size_t>(d.Point - len), '0');
    } else {
        r += d.Digits.substr(0, static_cast<std::size_t>(d.Point)) + "." +
             d.Digits.substr(static_cast<std::size_t>(d.Point));
    }
    return r;
}

constexpr int kFixedPrecision = 10;
constexpr int kMaxDecimals = 18;

std::string FormatFixed(double Value, int Decimals) {
    TDecimal d = ToDecimal(Value);
    // Point + Decimals is the number of digits down to the last decimal, capped at ten significant
    // ones. 123.456 at 2 decimals keeps five, 12346, and gives "123.46". Beyond the cap zeros are
    // written: 1234567.891234 at 5 decimals gives "1234567.89100".
    RoundDecimal(d, std::min(kFixedPrecision, d.Point + Decimals));
    // Checked after rounding, as a carry can add an integer digit: 9999999999.9 at one decimal
    // becomes a 1 with Point 11 and is written "1E10".
    if (d.Point > kFixedPrecision && !d.Digits.empty()) return FormatGeneral(Value, kFixedPrecision);
    // The sign needs a digit that survived rounding, so -0.001 at 2 decimals gives "0.00" and not
    // "-0.00".
    std::string r = (Value < 0 && !d.Digits.empty()) ? "-" : "";
    if (d.Digits.empty()) d.Point = 0;
    // Digit k of the value counted from the first digit of the integer part
    // at position 0 (positions below 0 are leading zeros).
    auto digitAt = [&d](int pos) -> char {
        // Positions outside the digits read as zero, which supplies both the zeros after the point
        // (0.05 has Point -1, so its first decimal is position -1) and those past the last stored
        // digit.
        if (pos < 0 || pos >= static_cast<int>(d.Digits.size())) return '0';
        return d.Digits[static_cast<std::size_t>(pos)];
    };
    if (d.Point <= 0) r += '0';
    for (int k = 0; k < d.Point; ++k) r += digitAt(k);
    if (Decimals > 0) {
        r += '.';
        for (int k = 0; k < Decimals; ++k) r += digitAt(d.Point + k);
    }
    return r;
}

}  // namespace

// Reads leading blanks, an optional sign, then decimal digits or a hexadecimal number after "$" or
// "0x". Blanks after the number make the text invalid. Value is written on success only, so a
// caller's earlier value survives a failure.
bool TryStrToInt(const std::string& Text, int32_t& Value) {
    std::size_t i = 0;
    while (i < Text.size() && IsBlank(Text[i])) ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        negative = Text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < Text.size() && Text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Refuses an empty text and a bare sign or prefix, such as "-" or "$", which would otherwise
    // read as 0.
    if (i >= Text.size()) return false;
    uint64_t v = 0;
    if (hex) {
        for (; i < Text.size(); ++i) {
            const int h = HexDigit(Text[i]);
            if (h < 0) return false;
            v = v * 16 + static_cast<uint64_t>(h);
            // Tested after each digit, so v stays far from the 64-bit limit however long the text
            // is.
            if (v > 0xFFFFFFFFull) return false;
        }
        const auto bits = static_cast<uint32_t>(v);
        // Hexadecimal covers all 32 bits and is taken as a bit pattern: "$FFFFFFFF" is -1. The
        // negation runs in unsigned arithmetic, where it wraps instead of overflowing.
        Value = static_cast<int32_t>(negative ? 0u - bits : bits);
        return true;
    }
    // The negative range is one longer, so "-2147483648" is valid and "2147483648" is not.
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9') return false;
        v = v * 10 + static_cast<uint64_t>(Text[i] - '0');
        if (v > limit) return false;
    }
    // Negated in 64 bits, because the magnitude 2147483648 has no positive int32_t.
    Value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntDef(const std::string& Text, int32_t Def) {
    int32_t v = 0;
    return TryStrToInt(Text, v) ? v : Def;
}

// The variant for callers that treat a bad number as an error: it throws EConvertError with the
// text quoted, where StrToIntDef puts in a default.
int32_t StrToInt(const std::string& Text) {
    int32_t v = 0;
    if (!TryStrToInt(Text, v)) throw EConvertError("\"" + Text + "\" is an invalid integer");
    return v;
}

bool IsInteger(const std::string& Text) {
    int32_t v = 0;
    return TryStrToInt(Text, v);
}

bool IsFloat(const std::string& Text) {
    double v = 0;
    return ParseReal(Text, v);
}

double StrToFloatAny(std::string_view Text, double Def) {
    double v = 0;
    return ParseReal(Text, v) ? v : Def;
}

// Digits -1 asks for the general format with up to 15 significant digits; other values are the
// number of decimals, brought into 0 to 18. NaN and the infinities are handled first, since
// ToDecimal expects the digits and exponent of a finite number.
std::string FloatToStrPt(int32_t Digits, double Value) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    if (Digits == -1) return FormatGeneral(Value, 15);
    return FormatFixed(Value, std::clamp(Digits, 0, kMaxDecimals));
}

std::string FloatToStrDec4(double Value) {
    double d = std::nearbyint(Value * 10000.0) / 10000.0;
    // Infinity and NaN become 0, and the assignment also turns negative zero into plain zero:
    // -0.00001 rounds to -0 and is written "0", not "-0".
    if (!std::isfinite(d) || d == 0.0) d = 0.0;
    // Fixed notation of the largest double needs 309 digits, which fits. The shortest form that
    // reads back to the same value is written, so 1.5 gives "1.5" without padding zeros.
    std::array<char, 400> bufor{};
    const auto wynik = std::to_chars(bufor.data(), bufor.data() + bufor.size(), d, std::chars_format::fixed);
    if (wynik.ec != std::errc()) return "0";
    return std::string(bufor.data(), wynik.ptr);
}

int32_t StrToColorDef(const std::string& Text, int32_t Def) {
    // A text without a comma is one integer, decimal or hexadecimal, and is returned as it is,
    // without masking.
    if (Text.find(',') == std::string::npos) return StrToIntDef(Text, Def);
    std::array<int32_t, 3> groups{};
    std::size_t ended = 0;
    std::string group;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const bool comma = Text[i] == ',';
        if (!comma) group += Text[i];
        // The end of the text closes the last group as a comma would. A group that is empty or not
        // a number counts as 0, so "1,,3" has a middle 0, while "1,2" closes just two groups and
        // gives Def.
        if (comma || i + 1 == Text.size()) {
            if (ended < groups.size()) groups[ended] = StrToIntDef(group, 0);
            ++ended;
            group.clear();
            if (ended == groups.size()) break;  // later groups are ignored
        }
    }
    if (ended < groups.size()) return Def;
    // The first group goes to the lowest byte: "255,128,0" gives 255 + 128 * 256 = 33023. Each
    // group is cut to its low 8 bits, so 256 counts as 0.
    return (groups[0] & 255) + (groups[1] & 255) * 256 + (groups[2] & 255) * 65536;
}

std::string ColorToRGBStr(int32_t Color) {
    // Negative values are written as plain numbers, which StrToColorDef reads back unchanged. For
    // the others the bits above the 24th are dropped: 33023 gives "255,128,0".
    if (Color < 0) return std::to_string(Color);
    return std::to_string(Color & 255) + "," + std::to_string((Color >> 8) & 255) + "," +
           std::to_string((Color >> 16) & 255);
}

// ---- File names ----

std::string ForceFileExt(const std::string& FileName, const std::string& Ext) {
    // Ext comes without its dot. An ending that differs is kept and the new one added after it:
    // "a.doc" with "txt" gives "a.doc.txt".
    const std::string end = "." + Ext;
    if (FileName.size() >= end.size() && SameTextPL(FileName.substr(FileName.size() - end.size()), end))
        return FileName;
    return FileName + end;
}

// ---- Limits ----

double ClampFloat(double Value, double Lo, double Hi) {
    // The lower limit is applied last, so it wins if Lo is above Hi. NaN fails both comparisons
    // and passes through unchanged.
    if (Value > Hi) Value = Hi;
    if (Value < Lo) Value = Lo;
    return Value;
}

int32_t ClampInt(int32_t Value, int32_t Lo, int32_t Hi) {
    if (Value > Hi) Value = Hi;
    if (Value < Lo) Value = Lo;
    return Value;
}

uint8_t MaxByte3(uint8_t A, uint8_t B, uint8_t C) { return std::max({A, B, C}); }
int32_t MaxInt4(int32_t A, int32_t B, int32_t C, int32_t D) { return std::max({A, B, C, D}); }
bool SameFloat(double A, double B, double Tolerance) { return std::fabs(A - B) <= Tolerance; }

int32_t RoundClamp(double Value, int32_t Lo, int32_t Hi) {
    // ClampFloat would let NaN through, and converting NaN to an integer is undefined, so it is
    // treated as 0 within the limits.
    if (std::isnan(Value))
        return ClampInt(0, Lo, Hi);
    // Clamping comes before the conversion, so the result fits int32_t. In the default rounding
    // mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(ClampFloat(Value, static_cast<double>(Lo), static_cast<double>(Hi)));
    return static_cast<int32_t>(r);
}

int32_t PtToFontHeight(float Points) {
    // Points are 1/72 inch and the result is counted at 96 to the inch, negated: 12 points give
    // -16. The lower limit is -INT32_MAX because the negation of INT32_MIN would overflow.
    return -RoundClamp(static_cast<double>(Points) * 96.0 / 72.0, -INT32_MAX, INT32_MAX);
}

// ---- Random numbers ----

namespace {

// Created on first use with a fixed seed, so the sequence is the same in each run until Randomize
// or RandSeed is called.
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}

TRandomSource& RandomSource() {
    static TRandomSource source;
    return source;
}

}  // namespace

int32_t Random(int32_t N) {
    if (N <= 0) return 0;
    // A source that has been set replaces the generator, and seeding then has no effect on the
    // results. Its answer is clamped, so callers can use the result as an index below N whatever
    // the source returns.
    if (RandomSource()) return std::clamp(RandomSource()(N), 0, N - 1);
    // The 32 random bits scaled to 0 .. N - 1.
    return static_cast<int32_t>((static_cast<uint64_t>(Generator()()) * static_cast<uint64_t>(N)) >> 32);
}

void Randomize() {
    std::random_device rd;
    Generator().seed(rd());
}

void RandSeed(uint32_t Seed) { Generator().seed(Seed); }

void SetRandomSource(TRandomSource Source) { RandomSource() = std::move(Source); }

bool RandomChance(double P) {
    // The two extremes are decided without drawing a number, so such calls do not advance the
    // random sequence.
    if (P <= 1e-9) return false;
    if (P >= 0.999999999) return true;
    // With P = 0.25 the draws 0 to 249999999 succeed, a quarter of the thousand million possible
    // ones.
    return P * 1e9 > static_cast<double>(Random(1000000000));
}

// ---- Roman numerals ----

std::string IntToRoman(int32_t N) {
    static const std::pair<int32_t, const char*> kTable[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string r;
    // The values descend and include the subtractive pairs, so taking the largest that fits is
    // enough: 1994 gives M, CM, XC, IV. Zero and negative numbers give an empty text, and 4000
    // gives "MMMM".
    for (const auto& [value, letters] : kTable) {
        while (N >= value) {
            r += letters;
            N -= value;
        }
    }
    return r;
}

// ---- Key states ----

namespace {

TKeyStateProvider& KeyStateProvider() {
    static TKeyStateProvider provider;
    return provider;
}

}  // namespace

void SetKeyStateProvider(TKeyStateProvider Provider) { KeyStateProvider() = std::move(Provider); }

bool IsKeyDown(int32_t VirtualKey) {
    // With no provider set, keys read as up. The states 0 and 1 both count as up, and other values
    // as down.
    const int16_t state = KeyStateProvider() ? KeyStateProvider()(VirtualKey) : int16_t{0};
    return state != 0 && state != 1;
}

bool AreKeysDown(const TOUArrayOfInteger& VirtualKeys) {
    // std::all_of is true for an empty range, so an empty list needs its own answer.
    if (VirtualKeys.empty()) return false;
    return std::all_of(VirtualKeys.begin(), VirtualKeys.end(), [](int32_t vk) { return IsKeyDown(vk); });
}

// ---- Dynamic arrays ----

namespace {

template <typename T>
void InitArray(std::vector<T>& Arr, int32_t N, const T& Value) {
    Arr.assign(N > 0 ? static_cast<std::size_t>(N) : 0, Value);
}

// To is inclusive, and a negative or too large To means the last element: {10, 20, 30} from 1 to
// -1 gives {20, 30}. A negative From starts at 0. For an empty Source last is -1, so from exceeds
// to and the result is empty.
template <typename T>
std::vector<T> CopyRange(const std::vector<T>& Source, int32_t From, int32_t To) {
    const auto last = static_cast<int64_t>(Source.size()) - 1;
    const int64_t from = std::max<int64_t>(From, 0);
    const int64_t to = (To < 0 || To > last) ? last : To;
    if (from > to) return {};
    return std::vector<T>(Source.begin() + from, Source.begin() + to + 1);
}

// Overwrites from Position on and grows Target where needed; a negative Position appends. A gap is
// filled with default elements: {9} written at 4 into {1, 2} gives {1, 2, 0, 0, 9}. An empty
// Source still extends Target up to Position.
template <typename T>
void WriteAt(std::vector<T>& Target, const std::vector<T>& Source, int32_t Position) {
    const std::size_t pos = Position < 0 ? Target.size() : static_cast<std::size_t>(Position);
    const std::vector<T> source = Source;  // Source may be Target itself
    if (Target.size() < pos + source.size()) Target.resize(pos + source.size());
    std::copy(source.begin(), source.end(), Target.begin() + static_cast<std::ptrdiff_t>(pos));
}

// An Index outside the array, negative or past the end, appends instead of failing; DeleteAt
// ignores such an index.
template <typename T>
void InsertAt(std::vector<T>& Arr, const T& Value, int32_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= Arr.size()) Arr.push_back(Value);
    else Arr.insert(Arr.begin() + Index, Value);
}

template <typename T>
void DeleteAt(std::vector<T>& Arr, int32_t Index) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < Arr.size()) Arr.erase(Arr.begin() + Index);
}

// Returns -1 for no match and, with Unique set, -2 for more than one: looking for 5 in {5, 7, 5}
// gives 0 without Unique and -2 with it. Callers that ask for Unique must therefore test for a
// negative result, not just for -1.
template <typename T, typename Match>
int32_t IndexOf(const std::vector<T>& Arr, bool Unique, Match match) {
    int32_t found = -1;
    for (std::size_t i = 0; i < Arr.size(); ++i) {
        if (!match(Arr[i])) continue;
        if (found >= 0) return -2;
        found = static_cast<int32_t>(i);
        if (!Unique) break;
    }
    return found;
}

bool StrMatches(const std::string& Element, const std::string& Text, bool Folded) {
    // The sizes in bytes must agree even for a folded comparison, so texts of different length are
    // rejected before SameTextPL is called.
    return Element.size() == Text.size() && (Element == Text || (Folded && SameTextPL(Element, Text)));
}

}  // namespace

void InitIntArray(TOUArrayOfInteger& Arr, int32_t N, int32_t Value) { InitArray(Arr, N, Value); }
void InitByteArray(TOUArrayOfByte& Arr, int32_t N, uint8_t Value) { InitArray(Arr, N, Value); }
void InitStrArray(TOUArrayOfString& Arr, int32_t N, const std::string& Value) { InitArray(Arr, N, Value); }
void ClearIntArray(TOUArrayOfInteger& Arr) { Arr.clear(); }
void ClearStrArray(TOUArrayOfString& Arr) { Arr.clear(); }

TOUArrayOfInteger CopyIntRange(const TOUArrayOfInteger& Source, int32_t From, int32_t To) {
    return CopyRange(Source, From, To);
}
TOUArrayOfByte CopyByteRange(const TOUArrayOfByte& Source, int32_t From, int32_t To) {
    return CopyRange(Source, From, To);
}
TOUArrayOfString CopyStrRange(const TOUArrayOfString& Source, int32_t From, int32_t To) {
    return CopyRange(Source, From, To);
}

void WriteIntsAt(TOUArrayOfInteger& Target, const TOUArrayOfInteger& Source, int32_t Position) {
    WriteAt(Target, Source, Position);
}
void WriteBytesAt(TOUArrayOfByte& Target, const TOUArrayOfByte& Source, int32_t Position) {
    WriteAt(Target, Source, Position);
}
void WriteStrsAt(TOUArrayOfString& Target, const TOUArrayOfString& Source, int32_t Position) {
    WriteAt(Target, Source, Position);
}

void InsertInt(TOUArrayOfInteger& Arr, int32_t Value, int32_t Index) { InsertAt(Arr, Value, Index); }
void InsertStr(TOUArrayOfString& Arr, const std::string& Value, int32_t Index) {
    const std::string value = Value;  // Value may be an element of Arr
    InsertAt(Arr, value, Index);
}
void DeleteInt(TOUArrayOfInteger& Arr, int32_t Index) { DeleteAt(Arr, Index); }
void DeleteStr(TOUArrayOfString& Arr, int32_t Index) { DeleteAt(Arr, Index); }

int32_t IndexOfInt(const TOUArrayOfInteger& Arr, int32_t Value, bool Unique) {
    return IndexOf(Arr, Unique, [Value](int32_t v) { return v == Value; });
}

int32_t IndexOfStr(const TOUArrayOfString& Arr, const std::string& Text, bool Unique, bool Folded) {
    return IndexOf(Arr, Unique, [&Text, Folded](const std::string& s) { return StrMatches(s, Text, Folded); });
}

bool ContainsInt(const TOUArrayOfInteger& Arr, int32_t Value) { return IndexOfInt(Arr, Value, false) != -1; }

bool ContainsStr(const TOUArrayOfString& Arr, const std::string& Text, bool Folded) {
    return IndexOfStr(Arr, Text, false, Folded) != -1;
}

void RemoveStr(TOUArrayOfString& Arr, const std::string& Text, bool Folded) {
    const std::string text = Text;  // Text may be an element of Arr
    // Runs from the end, so an erase moves just the elements already examined and no index is
    // skipped.
    for (std::size_t i = Arr.size(); i-- > 0;)
        if (StrMatches(Arr[i], text, Folded)) Arr.erase(Arr.begin() + static_cast<std::ptrdiff_t>(i));
}

// ---- Check value of a stream or file ----

namespace {

// The check value is built byte by byte as check = (check * 263 + (byte + 1) * 17 + (position mod
// 251) * 3) mod (2^31 - 1), starting from 0. The bytes 65 and 66 give 66 * 17 = 1122, then 1122 *
// 263 + 67 * 17 + 3 = 296228. The tables and block steps below are this formula multiplied out, so
// a change to a constant changes the result for the same bytes.
constexpr uint64_t kCheckMultiplier = 263;
constexpr uint64_t kCheckByteFactor = 17;
constexpr uint64_t kCheckPosModulus = 251;
constexpr uint64_t kCheckPosFactor = 3;
constexpr uint64_t kCheckModulus = 2147483647;

// X modulo kCheckModulus (2^31 - 1) for X below 2^63: the bits above the
// 31st fold onto the low ones, as 2^31 leaves 1 modulo the modulus.
inline uint64_t CheckMod(uint64_t X) {
    // The first fold leaves less than 3 * 2^31, the second at most 2 above the modulus, so one
    // conditional subtraction completes the reduction.
    X = (X & kCheckModulus) + (X >> 31);
    X = (X & kCheckModulus) + (X >> 31);
    return X >= kCheckModulus ? X - kCheckModulus : X;
}

// The multiplier's powers modulo the modulus: four bytes b0..b3 at the
// positions p0..p3 (modulo kCheckPosModulus) are taken in one step,
// check * m^4 + t0 * m^3 + t1 * m^2 + t2 * m + t3 with t = (b + 1) * 17 +
// p * 3, which stays below 2^61 before its reduction.
constexpr uint64_t kCheckM2 = kCheckMultiplier * kCheckMultiplier % kCheckModulus;
constexpr uint64_t kCheckM3 = kCheckM2 * kCheckMultiplier % kCheckModulus;
constexpr uint64_t kCheckM4 = kCheckM3 * kCheckMultiplier % kCheckModulus;
// The bytes' "+ 1" of the four terms.
constexpr uint64_t kCheckJedynki4 = kCheckByteFactor * (kCheckM3 + kCheckM2 + kCheckMultiplier + 1);
// The positions' part of four terms whose first position is the index.
constexpr std::array<uint64_t, kCheckPosModulus> kCheckPozycje4 = [] {
    std::array<uint64_t, kCheckPosModulus> t{};
    for (uint64_t p = 0; p < kCheckPosModulus; ++p) {
        // Each position wraps on its own: a block starting at 249 has the positions 249, 250, 0
        // and 1.
        const auto q = [p](uint64_t i) { return (p + i) % kCheckPosModulus; };
        t[p] = kCheckPosFactor * (q(0) * kCheckM3 + q(1) * kCheckM2 + q(2) * kCheckMultiplier + q(3));
    }
    return t;
}();

// Powers of the multiplier modulo the modulus, m^0 .. m^32.
constexpr std::array<uint64_t, 33> kCheckPotegi = [] {
    std::array<uint64_t, 33> t{};
    t[0] = 1;
    for (std::size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] * kCheckMultiplier % kCheckModulus;
    return t;
}();

// Thirty-two bytes b0..b31 in one step: check * m^32 + sum (b_j + 1) * 17 *
// m^(31-j) + sum p_j * 3 * m^(31-j). The bytes' sum is formed from pairs
// b_2k * m + b_2k+1 (below 2^17) weighted by m^(30-2k) (below 2^31), so
// it stays below 2^52, and the whole below 2^63 before its reduction.
constexpr uint64_t kCheckJedynki32 = [] {
    uint64_t s = 0;
    for (std::size_t k = 0; k < 32; ++k) s = (s + kCheckPotegi[k]) % kCheckModulus;
    return kCheckByteFactor * s % kCheckModulus;
}();
// One lookup by the first position replaces 32 separate position terms. Entry 240, for example,
// sums the positions 240 to 250 and then 0 to 20, each with the power that belongs to its byte.
constexpr std::array<uint64_t, kCheckPosModulus> kCheckPozycje32 = [] {
    std::array<uint64_t, kCheckPosModulus> t{};
    for (uint64_t p = 0; p < kCheckPosModulus; ++p) {
        uint64_t s = 0;
        for (uint64_t j = 0; j < 32; ++j) s = (s + (p + j) % kCheckPosModulus * kCheckPotegi[31 - j]) % kCheckModulus;
        t[p] = kCheckPosFactor * s % kCheckModulus;
    }
    return t;
}();

// The check value over Bytes[0, N), the first of them at a position that
// is PosMod modulo kCheckPosModulus; PosMod moves on past them.
uint64_t CheckBytes(uint64_t Check, const uint8_t* Bytes, std::size_t N, uint64_t& PosMod) {
    // The blocks of 32, of 4 and the single bytes all follow the same formula, so the result does
    // not depend on where the data is cut or on whether SSE2 is compiled in. PosMod must be below
    // kCheckPosModulus on entry, as it indexes the tables, and is kept so.
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Each 32-bit lane holds the multiplier in its low half and 1 in its high half, so
    // _mm_madd_epi16 turns two neighbouring bytes into b0 * 263 + b1: the bytes 2 and 3 give 529.
    const __m128i para = _mm_set1_epi32(static_cast<int32_t>(1u << 16 | kCheckMultiplier));
    // The pairs' weights: pair k (of 16) at lane k % 4 of vector k / 4; the
    // even lanes and the odd ones apart, for the 32-bit multiplications.
    const auto Wagi = [](std::size_t k0) {
        // _mm_set_epi32 lists the highest lane first, so pair k0 gets lane 0 and pair k0 + 2 lane
        // 2. The lanes between are zero because _mm_mul_epu32 reads the even ones only.
        return _mm_set_epi32(0, static_cast<int32_t>(kCheckPotegi[30 - 2 * (k0 + 2)]), 0,
                             static_cast<int32_t>(kCheckPotegi[30 - 2 * k0]));
    };
    const __m128i wp0 = Wagi(0), wn0 = Wagi(1), wp1 = Wagi(4), wn1 = Wagi(5);
    const __m128i wp2 = Wagi(8), wn2 = Wagi(9), wp3 = Wagi(12), wn3 = Wagi(13);
    const uint64_t m32 = kCheckPotegi[32];
    for (; i + 32 <= N; i += 32) {
        const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + i));
        const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + i + 16));
        // b_2k * m + b_2k+1 in 32-bit lanes (the first byte is the low one).
        const __m128i p0 = _mm_madd_epi16(_mm_unpacklo_epi8(x0, zero), para);
        const __m128i p1 = _mm_madd_epi16(_mm_unpackhi_epi8(x0, zero), para);
        const __m128i p2 = _mm_madd_epi16(_mm_unpacklo_epi8(x1, zero), para);
        const __m128i p3 = _mm_madd_epi16(_mm_unpackhi_epi8(x1, zero), para);
        // The shift by 32 bits brings the odd pairs into the even lanes, where they meet their own
        // weights.
        __m128i s = _mm_add_epi64(_mm_mul_epu32(p0, wp0), _mm_mul_epu32(_mm_srli_epi64(p0, 32), wn0));
        s = _mm_add_epi64(s, _mm_add_epi64(_mm_mul_epu32(p1, wp1), _mm_mul_epu32(_mm_srli_epi64(p1, 32), wn1)));
        s = _mm_add_epi64(s, _mm_add_epi64(_mm_mul_epu32(p2, wp2), _mm_mul_epu32(_mm_srli_epi64(p2, 32), wn2)));
        s = _mm_add_epi64(s, _mm_add_epi64(_mm_mul_epu32(p3, wp3), _mm_mul_epu32(_mm_srli_epi64(p3, 32), wn3)));
        const uint64_t bajty = static_cast<uint64_t>(_mm_cvtsi128_si64(s)) +
                               static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s)));
        Check = CheckMod(Check * m32 + bajty * kCheckByteFactor + kCheckJedynki32 + kCheckPozycje32[PosMod]);
        PosMod += 32;
        // A step of 32 is shorter than the modulus, so one subtraction is enough to wrap.
        if (PosMod >= kCheckPosModulus) PosMod -= kCheckPosModulus;
    }
#endif
    for (; i + 4 <= N; i += 4) {
        const uint64_t bajty = Bytes[i] * kCheckM3 + Bytes[i + 1] * kCheckM2 + Bytes[i + 2] * kCheckMultiplier +
                               Bytes[i + 3];
        Check = CheckMod(Check * kCheckM4 + bajty * kCheckByteFactor + kCheckJedynki4 + kCheckPozycje4[PosMod]);
        PosMod += 4;
        if (PosMod >= kCheckPosModulus) PosMod -= kCheckPosModulus;
    }
    for (; i < N; ++i) {
        Check = CheckMod(Check * kCheckMultiplier + (Bytes[i] + uint64_t{1}) * kCheckByteFactor +
                         PosMod * kCheckPosFactor);
        if (++PosMod == kCheckPosModulus) PosMod = 0;
    }
    return Check;
}

}  // namespace

// Size counts the whole stream, capped at the int32_t maximum, while Check leaves out the last
// four bytes; with four bytes or fewer Check is 0. Counting starts at the beginning whatever the
// current position is.
void StreamChecksum(TStream& Stream, int32_t& Size, int32_t& Check) {
    // A memory stream (of that class itself, whose Read is known) is checked
    // where its bytes lie, without reading them into the buffer.
    if (typeid(Stream) == typeid(TMemoryStream)) {
        const std::vector<uint8_t>& bytes = static_cast<TMemoryStream&>(Stream).Bytes();
        uint64_t posMod = 0;
        const std::size_t n = bytes.size();
        Check = static_cast<int32_t>(CheckBytes(0, bytes.data(), n > 4 ? n - 4 : 0, posMod));
        Size = static_cast<int32_t>(std::min<uint64_t>(n, std::numeric_limits<int32_t>::max()));
        // The check did not move the stream, so it is put at its end, where the reading loop would
        // have left it.
        Stream.Seek(0, TSeekOrigin::End);
        return;
    }
    Stream.Seek(0, TSeekOrigin::Beginning);
    // The last four bytes read stay at the front of the buffer until more
    // bytes follow them, so they never enter the check.
    constexpr std::size_t kTail = 4;
    constexpr std::size_t kChunk = 65536;
    // Room for the kept tail in front of a full chunk, as each read is placed right after the
    // tail.
    std::vector<uint8_t> buf(kTail + kChunk);
    std::size_t tail = 0;
    uint64_t check = 0;
    uint64_t posMod = 0;
    uint64_t count = 0;
    for (;;) {
        const int64_t got = Stream.Read(buf.data() + tail, static_cast<int64_t>(kChunk));
        if (got <= 0) break;
        count += static_cast<uint64_t>(got);
        const std::size_t have = tail + static_cast<std::size_t>(got);
        // Read may return any amount. After reads of 3 and then 10 bytes, the first enters nothing
        // and keeps 3, the second has 13, enters 9 and keeps 4.
        const std::size_t enter = have > kTail ? have - kTail : 0;
        check = CheckBytes(check, buf.data(), enter, posMod);
        // The tail can overlap its new place when few bytes entered, hence memmove and not memcpy.
        std::memmove(buf.data(), buf.data() + enter, have - enter);
        tail = have - enter;
    }
    Size = static_cast<int32_t>(std::min<uint64_t>(count, std::numeric_limits<int32_t>::max()));
    Check = static_cast<int32_t>(check);
}

void FileChecksum(const std::string& FileName, int32_t& Size, int32_t& Check) {
    Size = 0;
    Check = 0;
    std::error_code ec;
    // Anything but a regular file leaves both results at 0, as an empty file does. The error_code
    // form reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(FileName, ec)) return;
    TMemoryStream ms;
    ms.LoadFromFile(FileName);
    StreamChecksum(ms, Size, Check);
}

// ---- Countdown ----

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void CountdownClear(int32_t& Countdown) { Countdown = 0; }

void CountdownSet(int32_t& Countdown, int32_t Ms) { Countdown = Ms < 0 ? 0 : Ms; }

// Returns true on the call in which the countdown runs out, and false while it is stopped. With 10
// ms left, 25 elapsed and a period of 100, left is -15 and the next period starts at 85. If the
// overshoot exceeds the period, the value becomes 1, so the countdown stays active and several
// missed periods are reported as one.
bool CountdownTick(int32_t& Countdown, int32_t ElapsedMs, int32_t PeriodMs) {
    if (Countdown <= 0) return false;
    const int64_t left = static_cast<int64_t>(Countdown) - ElapsedMs;
    if (left > 0) {
        Countdown = ClampToInt32(left);
        return false;
    }
    // Expired: stop, or reload with the overshoot carried into the next period.
    Countdown = PeriodMs <= 0 ? 0 : ClampToInt32(std::max<int64_t>(PeriodMs + left, 1));
    return true;
}

void CountdownDec(int32_t& Countdown, int32_t ElapsedMs) {
    if (Countdown <= 0) return;
    Countdown = ClampToInt32(std::max<int64_t>(static_cast<int64_t>(Countdown) - ElapsedMs, 0));
}

// Works out what would remain without changing the stored countdown.
int32_t CountdownLeft(int32_t Countdown, int32_t ElapsedMs) {
    return ClampToInt32(std::max<int64_t>(static_cast<int64_t>(Countdown) - ElapsedMs, 0));
}

bool CountdownIsZero(int32_t Countdown) { return Countdown == 0; }
bool CountdownActive(int32_t Countdown) { return Countdown > 0; }

// ---- Delayed two-state value ----

bool DelayOff(int32_t& S, int32_t Ms, bool AtLeastOne, bool Reverse) {
    // S holds the state and the waiting time in one number: 0 is off, 1 is on, 3 or more is on
    // with S - 2 ms until off, and -2 or less is off with -S - 1 ms until on. DelayOff from 1 with
    // 500 ms gives 502. Calling it again while it waits restarts the delay.
    const bool before = S > 0;
    // Turns an immediate change into a delay of 1 ms, so that it takes place in a later DelayTick.
    if (AtLeastOne && Ms <= 0) Ms = 1;
    // No delay switches off at once and drops a pending switch-on. With a delay, a pending
    // switch-on is left alone unless Reverse is set; then S becomes positive, so the value reads
    // as on until the delay ends.
    if (Ms <= 0) S = 0;
    else if (S > 0 || (S < 0 && Reverse)) S = ClampToInt32(static_cast<int64_t>(Ms) + 2);
    // Reports a change of the on/off reading during this call; a delay that has merely been
    // started gives false.
    return (S > 0) != before;
}

bool DelayOn(int32_t& S, int32_t Ms, bool AtLeastOne, bool Reverse) {
    // The mirror of DelayOff: from 0 with 500 ms S becomes -501. With Reverse a pending switch-off
    // is replaced, and the value reads as off at once until the delay ends.
    const bool before = S > 0;
    if (AtLeastOne && Ms <= 0) Ms = 1;
    if (Ms <= 0) S = 1;
    else if (S <= 0 || (S >= 3 && Reverse)) S = ClampToInt32(-static_cast<int64_t>(Ms) - 1);
    return (S > 0) != before;
}

namespace {

int32_t SecondsToMs(float Seconds) {
    const double ms = std::nearbyint(static_cast<double>(Seconds) * 1000.0);
    // Must come before the clamp, which passes NaN on to an undefined conversion. Infinities are
    // brought to the int32_t limits.
    if (std::isnan(ms)) return 0;
    return static_cast<int32_t>(std::clamp(ms, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

bool DelayOffSec(int32_t& S, bool AtLeastOne, bool Reverse, float Seconds) {
    return DelayOff(S, SecondsToMs(Seconds), AtLeastOne, Reverse);
}

bool DelayOnSec(int32_t& S, bool AtLeastOne, bool Reverse, float Seconds) {
    return DelayOn(S, SecondsToMs(Seconds), AtLeastOne, Reverse);
}

// Advances a pending change and returns true when it takes effect. 502 after 300 ms is 202, and
// after another 200 ms reaches 2 and becomes 0; -501 goes over -201 to -1 and becomes 1. The
// settled values 0 and 1 are left alone.
bool DelayTick(int32_t& S, int32_t ElapsedMs) {
    const bool before = S > 0;
    if (S < 0) {
        const int64_t v = static_cast<int64_t>(S) + ElapsedMs;
        S = v >= -1 ? 1 : ClampToInt32(v);
    } else if (S > 1) {
        const int64_t v = static_cast<int64_t>(S) - ElapsedMs;
        S = v <= 2 ? 0 : ClampToInt32(v);
    } else {
        return false;
    }
    return (S > 0) != before;
}

// A pending change does not count yet: 502 still reads as on and -501 as off.
bool DelayStateOff(int32_t S) { return S <= 0; }
bool DelayStateOn(int32_t S) { return S > 0; }
