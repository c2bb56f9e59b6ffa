/*
 * Checks general-purpose helpers: number and colour texts, rounding and limits, random draws, key
 * states, array editing, stream checksums, and countdown and delay counters. Many tests walk a
 * table of inputs and expected results. Where a table would cover too little, results are compared
 * with a separate calculation, such as ReferenceCheck for checksums or std::from_chars for
 * decimals. The random source, the key-state provider and the C locale outlive a single test, so
 * the tests that replace them put the defaults or the saved value back.
 */
#include "core/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace utils_test {

namespace {

TEST(Utils, ChoicesAndSwaps)
{
    EXPECT_EQ(IfThenStr(true, "a", "b"), "a");
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
    EXPECT_EQ(IfThenInt(false, 1, 2), 2);
    EXPECT_EQ(IfThenFloat(true, 1.5, 2.5), 1.5);

    int32_t i1 = 1, i2 = 2;
    SwapInt(i1, i2);
    EXPECT_EQ(i1, 2);
    EXPECT_EQ(i2, 1);
    double d1 = 1.5, d2 = -2;
    SwapDouble(d1, d2);
    EXPECT_EQ(d1, -2);
    EXPECT_EQ(d2, 1.5);
    uint8_t b1 = 7, b2 = 200;
    SwapByte(b1, b2);
    EXPECT_EQ(b1, 200);
    EXPECT_EQ(b2, 7);
    bool f1 = true, f2 = false;
    SwapByte(f1, f2);
    EXPECT_FALSE(f1);
    EXPECT_TRUE(f2);
    std::string s1 = "x", s2 = "yz";
    SwapStr(s1, s2);
    EXPECT_EQ(s1, "yz");
    EXPECT_EQ(s2, "x");
}

TEST(Utils, IntegerConversion)
{
    struct TCase {
        const char* Text;
        bool Ok;
        int32_t Value;
    };
    // Leading blanks are skipped but trailing ones are refused. Both $ and 0x mark hexadecimal,
    // after an optional sign. Hexadecimal covers the whole 32-bit pattern, so $FFFFFFFF reads as
    // -1, whereas decimal 2147483648 is out of range and fails.
    const TCase cases[] = {
        {"0", true, 0},
        {"123", true, 123},
        {"-123", true, -123},
        {"+5", true, 5},
        {" \t42", true, 42},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$FF", true, 255},
        {"0x10", true, 16},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"12a", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"1,5", false, 0},
        {"$G1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The 77 occurs in no row, so a conversion that reports success without storing its result
        // is noticed. Nothing is required of v after a failure.
        int32_t v = 77;
        EXPECT_EQ(TryStrToInt(c.Text, v), c.Ok);
        EXPECT_EQ(IsInteger(c.Text), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(v, c.Value);
            EXPECT_EQ(StrToIntDef(c.Text, -9), c.Value);
            EXPECT_EQ(StrToInt(c.Text), c.Value);
        } else {
            // The same bad text is handled in three ways: TryStrToInt returns false, StrToIntDef
            // returns the default, and StrToInt throws with the text quoted in its message.
            EXPECT_EQ(StrToIntDef(c.Text, -9), -9);
            try {
                StrToInt(c.Text);
                ADD_FAILURE() << "no conversion error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(std::string(e.what()), std::string("\"") + c.Text + "\" is an invalid integer");
            }
        }
    }
}

TEST(Utils, RealConversionAcceptsEitherSeparator)
{
    struct TCase {
        const char* Text;
        bool Ok;
        double Value;
    };
    // A comma or a dot may mark the decimals, but only one mark is allowed: 1,000.5 is refused,
    // not read as a thousand. Unlike integers, a trailing blank is accepted. An exponent needs
    // digits, and values too large for a double, as well as inf and nan, are refused.
    const TCase cases[] = {
        {"2,5", true, 2.5},
        {"2.5", true, 2.5},
        {"-1,5", true, -1.5},
        {"+4", true, 4},
        {" 3.25 ", true, 3.25},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"1,5E-1", true, 0.15},
        {"0", true, 0},
        {"abc", false, 0},
        {"1,000.5", false, 0},
        {"1.2.3", false, 0},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e999", false, 0},
        {"1.5x", false, 0},
        {"1.5e", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsFloat(c.Text), c.Ok);
        // The default -99.5 is no row's value, so it cannot be mistaken for a parsed number.
        EXPECT_DOUBLE_EQ(StrToFloatAny(c.Text, -99.5), c.Ok ? c.Value : -99.5);
    }
}

// Layout coordinates are read as texts: the value must be the correctly
// rounded one, bit for bit, for every form of decimal the files hold.
TEST(Utils, FloatTextsGiveTheCorrectlyRoundedValue)
{
    // The seed is fixed and the standard defines this generator's output, so the same texts are
    // tested on each run.
    std::mt19937_64 los(53);
    // These texts lie where simple digit-by-digit arithmetic goes wrong. 9007199254740993 is 2^53
    // + 1, which no double holds; it lies halfway between two neighbours and must round to the
    // even one, 9007199254740992. Others carry long runs of zeros or more digits than a double can
    // keep.
    std::vector<std::string> teksty = {"0.1", "0.3", "-0.0", "9007199254740992", "9007199254740993",
                                       "0.0000000000000000000001", "0.00000000000000000000001",
                                       "123456789012345.6", "1234567890123456.7", "000000000000000000000000000000001.5",
                                       "4503599627370497.5", "2.2250738585072014", "17976931348623157"};
    for (int32_t n = 0; n < 20000; ++n) {
        std::string t = (los() & 1) != 0 ? "-" : "";
        const int32_t cale = static_cast<int32_t>(los() % 9);
        const int32_t ulamek = static_cast<int32_t>(los() % 12);
        for (int32_t i = 0; i < cale; ++i) t += static_cast<char>('0' + los() % 10);
        // With no whole digits the separator is always written, and the loop below then adds at
        // least one decimal, so a text may be ".7" but never a lone separator or sign. About one
        // separator in four is a comma.
        if (cale == 0 || ulamek > 0) t += ((los() & 3) == 0) ? "," : ".";
        for (int32_t i = 0; i < ulamek || (cale == 0 && i == 0); ++i) t += static_cast<char>('0' + los() % 10);
        teksty.push_back(t);
    }
    for (const std::string& t : teksty) {
        std::string kropka = t;
        for (char& c : kropka)
            if (c == ',') c = '.';
        // std::from_chars knows only the dot, hence the replaced commas. The sign is taken off
        // first and put back by negation, which turns 0.0 into -0.0 for the text "-0.0".
        const bool minus = kropka[0] == '-';
        double v = 0;
        const char* p = kropka.data() + (minus ? 1 : 0);
        ASSERT_EQ(std::from_chars(p, kropka.data() + kropka.size(), v).ec, std::errc()) << t;
        const double oczekiwana = minus ? -v : v;
        const double wynik = StrToFloatAny(t, 99.0);
        // Comparing the bytes also tells -0.0 from 0.0, which the == operator would treat as
        // equal.
        EXPECT_EQ(std::memcmp(&wynik, &oczekiwana, sizeof wynik), 0) << t << " " << wynik << " " << oczekiwana;
    }
}

struct TFloatCase {
    // -1 asks for the general format; 0 or more is the number of decimals wanted.
    int32_t Digits;
    double Value;
    const char* Text;
};

// In the fixed format halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Digits past the
// tenth significant one become zeros: pi with 12 decimals is rounded to 3.141592654 and then
// filled up to 3.141592654000. A value that rounds to zero loses its minus sign, so -0.001 with 2
// decimals is 0.00.
const TFloatCase kFloatCases[] = {
    // General format: 15 significant digits, no trailing zeros.
    {-1, 0.1, "0.1"},
    {-1, 100, "100"},
    {-1, 1e20, "1E20"},
    {-1, 0, "0"},
    {-1, -0.0, "0"},
    {-1, -1.5, "-1.5"},
    {-1, 1.0 / 3, "0.333333333333333"},
    {-1, 2.0 / 3, "0.666666666666667"},
    {-1, 0.1 + 0.2, "0.3"},
    {-1, 1234.5678, "1234.5678"},
    {-1, 123456789012345.0, "123456789012345"},
    {-1, 1e15, "1E15"},
    {-1, 999999999999999.9, "1E15"},
    {-1, 0.0001, "0.0001"},
    {-1, 0.00001, "1E-5"},
    {-1, 1.5e-7, "1.5E-7"},
    {-1, -2.5e30, "-2.5E30"},
    // Fixed: that many decimals, at most 10 significant digits.
    {2, 3.14159, "3.14"},
    {3, 1.0, "1.000"},
    {0, 2.5, "3"},
    {0, -2.5, "-3"},
    {2, 0.125, "0.13"},
    {2, 2.675, "2.67"},  // the double lies below 2.675
    {2, -0.001, "0.00"},
    {1, 0.05, "0.1"},
    {2, 1e-10, "0.00"},
    {0, 0, "0"},
    {4, 1234567.891, "1234567.8910"},
    {12, 3.14159265358979, "3.141592654000"},
    {15, 0.000123456789012, "0.000123456789000"},
    {2, -12.5, "-12.50"},
    {3, 0.001, "0.001"},
    {1, 9.96, "10.0"},
    // More than 10 digits before the point: general format, 10 digits.
    {0, 12345678901.0, "1.23456789E10"},
    {2, 9999999999.996, "1E10"},
    {2, 1234567890.0, "1234567890.00"},
    // Other negative digits count as 0.
    {-2, 7.6, "8"},
};

// Each row of the table runs as a test of its own, so one failing row does not hide the others.
class FloatToStrPtTest : public ::testing::TestWithParam<TFloatCase> {};

TEST_P(FloatToStrPtTest, Formats)
{
    const auto& c = GetParam();
    EXPECT_EQ(FloatToStrPt(c.Digits, c.Value), c.Text) << c.Digits << " " << c.Value;
}

INSTANTIATE_TEST_SUITE_P(Utils, FloatToStrPtTest, ::testing::ValuesIn(kFloatCases));

TEST(Utils, FloatToStrDec4RoundsToTenThousandthsWithoutTrailingZeros)
{
    // Halves go to the even neighbour here, unlike in FloatToStrPt: 0.12345 is 1234.5
    // ten-thousandths and becomes 0.1234. Large values are written out in full without an
    // exponent, and NaN and infinity become 0 instead of a name.
    struct {
        double Value;
        const char* Text;
    } const cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {-0.0001, "-0.0001"},
        {0.00025, "0.0002"},     // halves of the last place go to the even neighbour
        {0.00035, "0.0004"},
        {0.12345, "0.1234"},
        {-0.00004, "0"},         // no "-0"
        {12.34564, "12.3456"},
        {static_cast<float>(0.1), "0.1"},  // a single's binary neighbour is written as meant
        {1e20, "100000000000000000000"},
        {NAN, "0"},
        {INFINITY, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrDec4(c.Value), c.Text) << c.Value;
}

TEST(Utils, FloatToStrPtNonFiniteAndRoundTrip)
{
    EXPECT_EQ(FloatToStrPt(-1, NAN), "NAN");
    EXPECT_EQ(FloatToStrPt(2, INFINITY), "INF");
    EXPECT_EQ(FloatToStrPt(-1, -INFINITY), "-INF");
    // What is written reads back to the value within 15 significant digits.
    for (const double v : {0.1, -123.456, 1e-7, 6.02214076e23, 44139.520833333336, 1.0 / 7}) {
        // Fifteen significant digits can be off by up to 5 parts in 10^15, so the tolerance is
        // relative to the value and somewhat wider than that.
        const double back = StrToFloatAny(FloatToStrPt(-1, v), 0);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

// Runs the conversions under a locale whose decimal separator is a comma.
TEST(Utils, NumberTextsIgnoreTheLocale)
{
    // With a null name setlocale only reports the current locale. The text is copied because a
    // later setlocale call may overwrite the returned buffer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* const locales[] = {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "pl_PL", "de_DE"};
    const char* active = nullptr;
    for (const char* name : locales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            active = name;
            break;
        }
    }
    // A failed setlocale call leaves the locale as it was, so there is nothing to restore before
    // skipping.
    if (active == nullptr) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    // Shows that the C library really writes a comma now; otherwise the checks below would pass
    // without proving anything.
    EXPECT_STREQ(probe, "0,5") << "the locale " << active << " should use a decimal comma";
    EXPECT_EQ(FloatToStrPt(-1, 0.1), "0.1");
    EXPECT_EQ(FloatToStrPt(2, 3.14159), "3.14");
    EXPECT_DOUBLE_EQ(StrToFloatAny("2,5", 0), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatAny("2.5", 0), 2.5);
    EXPECT_FALSE(IsFloat("1,000.5"));
    // The locale belongs to the whole process. The checks above use EXPECT, not ASSERT, so a
    // failed one still lets this line run.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Utils, StrToColorDef)
{
    struct TCase {
        const char* Text;
        int32_t Color;
    };
    // Three parts are red, green and blue with red in the lowest byte: 255 + 128 * 256 + 0 =
    // 33023. Each part keeps only its low byte, so 256 becomes 0 and -1 becomes 255. An unreadable
    // part such as x counts as 0, but an empty third part gives the default, and a fourth part is
    // ignored. Text without commas is read as one integer.
    const TCase cases[] = {
        {"255,128,0", 33023},
        {"255,0", -7},
        {"0,0,255", 16711680},
        {"12345", 12345},
        {"$FF00", 0xFF00},
        {"abc", -7},
        {"", -7},
        {"1,2,3,4", 1 + 2 * 256 + 3 * 65536},
        {"x,1,2", 256 + 2 * 65536},
        {"1,2,", -7},
        {"1,2,3,", 1 + 2 * 256 + 3 * 65536},
        {"256,257,-1", 0 + 1 * 256 + 255 * 65536},
        {",,", -7},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToColorDef(c.Text, -7), c.Color) << c.Text;
}

TEST(Utils, Limits)
{
    struct TCase {
        int32_t V, Lo, Hi, R;
    };
    // In the first row the limits are the wrong way round, and the lower limit wins: the result is
    // 10.
    const TCase cases[] = {{5, 10, 0, 10}, {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {3, 3, 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClampInt(c.V, c.Lo, c.Hi), c.R);
        EXPECT_DOUBLE_EQ(ClampFloat(c.V, c.Lo, c.Hi), c.R);
    }
    EXPECT_DOUBLE_EQ(ClampFloat(0.5, 0.25, 0.75), 0.5);
    struct TRound {
        double V;
        int32_t R;
    };
    // Halves to even; values out of range and NaN do not reach the cast.
    const TRound rounds[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e20, 1000}, {-1e20, -1000},
                             {std::numeric_limits<double>::infinity(), 1000}, {std::nan(""), 0}};
    for (const auto& c : rounds) EXPECT_EQ(RoundClamp(c.V, -1000, 1000), c.R) << c.V;
    // NaN counts as 0 and is then held to the limits, so the range 5 .. 10 gives 5.
    EXPECT_EQ(RoundClamp(std::nan(""), 5, 10), 5);
    // A huge size stops at -INT32_MAX, not INT32_MIN, so its negation still fits in an int32_t.
    EXPECT_EQ(PtToFontHeight(1e30f), -INT32_MAX);
    EXPECT_EQ(PtToFontHeight(-9), 12);
    EXPECT_EQ(MaxByte3(3, 200, 7), 200);
    EXPECT_EQ(MaxByte3(9, 2, 7), 9);
    EXPECT_EQ(MaxInt4(-5, -2, -9, -3), -2);
    EXPECT_EQ(MaxInt4(1, 2, 3, 4), 4);
    // A difference equal to the tolerance still counts as the same. These values are exact in
    // binary, so no rounding blurs that edge.
    EXPECT_TRUE(SameFloat(1.0, 1.25, 0.25));
    EXPECT_TRUE(SameFloat(1.25, 1.0, 0.25));
    EXPECT_FALSE(SameFloat(1.0, 1.3, 0.25));
}

// Restores the built-in generator and key states after a test.
struct TPlatformGuard {
    // Being a destructor, this also runs when an ASSERT leaves the test early.
    ~TPlatformGuard()
    {
        SetRandomSource({});
        SetKeyStateProvider({});
    }
};

TEST(Utils, RandomIsSeedableAndInRange)
{
    TPlatformGuard guard;
    RandSeed(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 200; ++i) first.push_back(Random(10));
    RandSeed(42);
    std::vector<int32_t> second;
    for (int i = 0; i < 200; ++i) second.push_back(Random(10));
    EXPECT_EQ(first, second);
    std::vector<int> seen(10, 0);
    for (const int32_t v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++seen[static_cast<std::size_t>(v)];
    }
    // In 200 draws each of the ten values is expected about 20 times. The seed is fixed, so this
    // check cannot fail by chance on one run and pass on the next.
    for (const int n : seen) EXPECT_GT(n, 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Utils, RandomChanceComparesWithTheDraw)
{
    TPlatformGuard guard;
    int32_t draw = 0;
    int calls = 0;
    // The source stands in for the generator and returns whatever draw holds. It refers to local
    // variables, so it must not stay installed after the test. RandomChance has to ask for a
    // number below 1000000000 and compare it with the chance: for 0.5 the draw 499999999 succeeds
    // and 500000000 fails.
    SetRandomSource([&](int32_t n) {
        ++calls;
        EXPECT_EQ(n, 1000000000);
        return draw;
    });
    draw = 499999999;
    EXPECT_TRUE(RandomChance(0.5));
    draw = 500000000;
    EXPECT_FALSE(RandomChance(0.5));
    EXPECT_EQ(calls, 2);
    draw = 0;
    // A chance of 1e-9 or less is treated as never, even though the draw of 0 would be below the
    // limit. At the other end, 0.999999999 or more is treated as certain.
    EXPECT_FALSE(RandomChance(1e-9));
    EXPECT_FALSE(RandomChance(-1));
    draw = 999999999;
    EXPECT_TRUE(RandomChance(0.999999999));
    EXPECT_TRUE(RandomChance(2));
    EXPECT_EQ(calls, 2);  // the limits draw nothing
    // A source out of range is held to 0 .. n - 1.
    SetRandomSource([&draw](int32_t) { return draw; });
    draw = 5;
    EXPECT_EQ(Random(3), 2);
    draw = -4;
    EXPECT_EQ(Random(3), 0);
}

TEST(Utils, IntToRoman)
{
    // Zero and negative numbers have no Roman form and give an empty text. Above 3999 the M is
    // simply repeated, so 4000 is MMMM.
    const std::pair<int32_t, const char*> cases[] = {
        {1994, "MCMXCIV"}, {0, ""}, {-5, ""}, {1, "I"}, {4, "IV"}, {9, "IX"},
        {14, "XIV"}, {40, "XL"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"},
    };
    for (const auto& [n, roman] : cases) EXPECT_EQ(IntToRoman(n), roman) << n;
}

TEST(Utils, KeyStates)
{
    TPlatformGuard guard;
    EXPECT_FALSE(IsKeyDown(17));  // default: every key up
    // A key is held when the top bit of its state is set, that is, when the value is negative:
    // -128 and -127 are both down. The lowest bit alone, as for key 18, does not count.
    const std::map<int32_t, int16_t> states = {{16, -128}, {17, -127}, {18, 1}, {65, 0}, {1, int16_t(0x8000)}};
    SetKeyStateProvider([&states](int32_t vk) {
        const auto it = states.find(vk);
        return it == states.end() ? int16_t{0} : it->second;
    });
    EXPECT_TRUE(IsKeyDown(16));
    EXPECT_TRUE(IsKeyDown(17));
    EXPECT_TRUE(IsKeyDown(1));
    EXPECT_FALSE(IsKeyDown(18));  // toggled, not held
    EXPECT_FALSE(IsKeyDown(65));
    // An empty list is not taken as "all keys are down".
    EXPECT_FALSE(AreKeysDown({}));
    EXPECT_TRUE(AreKeysDown({16, 17}));
    EXPECT_FALSE(AreKeysDown({16, 17, 18}));
    EXPECT_FALSE(AreKeysDown({65}));
}

TEST(Utils, InitClearCopyRange)
{
    TOUArrayOfInteger a = {9};
    InitIntArray(a, 3, 7);
    EXPECT_EQ(a, (TOUArrayOfInteger{7, 7, 7}));
    InitIntArray(a, -1, 7);
    EXPECT_TRUE(a.empty());
    TOUArrayOfByte b;
    InitByteArray(b, 2, 5);
    EXPECT_EQ(b, (TOUArrayOfByte{5, 5}));
    TOUArrayOfString s;
    InitStrArray(s, 2, "x");
    EXPECT_EQ(s, (TOUArrayOfString{"x", "x"}));
    ClearStrArray(s);
    EXPECT_TRUE(s.empty());
    a = {1};
    ClearIntArray(a);
    EXPECT_TRUE(a.empty());

    struct TCase {
        int32_t From, To;
        TOUArrayOfInteger Result;
    };
    const TOUArrayOfInteger src = {10, 20, 30, 40};
    // Both ends are included, so 1 .. 2 copies two elements. A start below 0 means the first
    // element; an end of -1 or past the array means the last one. A start past the last element,
    // or after the end, gives an empty array.
    const TCase cases[] = {
        {1, 2, {20, 30}}, {-5, 1, {10, 20}}, {2, -1, {30, 40}}, {2, 99, {30, 40}},
        {0, 0, {10}},     {4, -1, {}},       {3, 2, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CopyIntRange(src, c.From, c.To), c.Result) << c.From << ".." << c.To;
        TOUArrayOfByte bytes(src.begin(), src.end());
        EXPECT_EQ(CopyByteRange(bytes, c.From, c.To), TOUArrayOfByte(c.Result.begin(), c.Result.end()));
    }
    EXPECT_TRUE(CopyIntRange({}, 0, -1).empty());
    EXPECT_EQ(CopyStrRange({"a", "b", "c"}, 1, -1), (TOUArrayOfString{"b", "c"}));
}

TEST(Utils, WriteAt)
{
    struct TCase {
        int32_t Pos;
        TOUArrayOfInteger Result;
    };
    // Writing overwrites what is there and lengthens the array when needed; -1 appends. A position
    // past the end leaves a gap filled with zeros: position 5 in three elements puts two zeros
    // before the 7.
    const TCase cases[] = {
        {2, {1, 2, 7, 8}}, {5, {1, 2, 3, 0, 0, 7, 8}}, {-1, {1, 2, 3, 7, 8}}, {0, {7, 8, 3}}, {3, {1, 2, 3, 7, 8}},
    };
    for (const auto& c : cases) {
        TOUArrayOfInteger t = {1, 2, 3};
        WriteIntsAt(t, {7, 8}, c.Pos);
        EXPECT_EQ(t, c.Result) << c.Pos;
    }
    TOUArrayOfString ts = {"a"};
    WriteStrsAt(ts, {"x", "y"}, 2);
    EXPECT_EQ(ts, (TOUArrayOfString{"a", "", "x", "y"}));
    TOUArrayOfByte tb = {1, 2};
    WriteBytesAt(tb, {9}, -1);
    EXPECT_EQ(tb, (TOUArrayOfByte{1, 2, 9}));
    TOUArrayOfInteger self = {1, 2};
    // Source and target are the same array. Copying element by element in place would read a value
    // already overwritten and give 1, 1, 1.
    WriteIntsAt(self, self, 1);
    EXPECT_EQ(self, (TOUArrayOfInteger{1, 1, 2}));
}

TEST(Utils, InsertDelete)
{
    struct TCase {
        int32_t Index;
        TOUArrayOfInteger Result;
    };
    // An index outside the array appends the element; in the deletions below such an index changes
    // nothing.
    const TCase inserts[] = {{7, {1, 2, 9}}, {0, {9, 1, 2}}, {-1, {1, 2, 9}}, {2, {1, 2, 9}}, {1, {1, 9, 2}}};
    for (const auto& c : inserts) {
        TOUArrayOfInteger a = {1, 2};
        InsertInt(a, 9, c.Index);
        EXPECT_EQ(a, c.Result) << c.Index;
    }
    TOUArrayOfString s = {"a", "b"};
    // The inserted text refers to an element of the same array, so its value has to be kept while
    // the elements move.
    InsertStr(s, s[0], 1);
    EXPECT_EQ(s, (TOUArrayOfString{"a", "a", "b"}));
    InsertStr(s, "z", -3);
    EXPECT_EQ(s.back(), "z");

    const TCase deletes[] = {{-1, {1, 2, 3}}, {3, {1, 2, 3}}, {0, {2, 3}}, {2, {1, 2}}};
    for (const auto& c : deletes) {
        TOUArrayOfInteger a = {1, 2, 3};
        DeleteInt(a, c.Index);
        EXPECT_EQ(a, c.Result) << c.Index;
    }
    TOUArrayOfString d = {"a", "b"};
    DeleteStr(d, 0);
    EXPECT_EQ(d, (TOUArrayOfString{"b"}));
    DeleteStr(d, 5);
    EXPECT_EQ(d, (TOUArrayOfString{"b"}));
}

TEST(Utils, IndexOfContainsRemove)
{
    const TOUArrayOfInteger ints = {3, 5, 3};
    // With the last argument true the value has to be unique: -2 reports that it occurs more than
    // once, while -1 means that it is absent. With false the first position is returned.
    EXPECT_EQ(IndexOfInt(ints, 3, true), -2);
    EXPECT_EQ(IndexOfInt(ints, 3, false), 0);
    EXPECT_EQ(IndexOfInt(ints, 5, true), 1);
    EXPECT_EQ(IndexOfInt(ints, 7, true), -1);
    EXPECT_TRUE(ContainsInt(ints, 5));
    EXPECT_FALSE(ContainsInt(ints, 4));

    const TOUArrayOfString names = {"Łódź", "abc", "ŁÓDŹ"};
    // Ignoring case must also cover Polish letters, which take two bytes each in UTF-8. Both
    // spellings then match, so the search for a unique match gives -2.
    EXPECT_EQ(IndexOfStr(names, "łódź", true, true), -2);
    EXPECT_EQ(IndexOfStr(names, "łódź", false, true), 0);
    EXPECT_EQ(IndexOfStr(names, "łódź", false, false), -1);
    EXPECT_EQ(IndexOfStr(names, "ŁÓDŹ", true, false), 2);
    EXPECT_EQ(IndexOfStr(names, "ABC", false, true), 1);
    EXPECT_EQ(IndexOfStr(names, "ab", false, true), -1);
    EXPECT_TRUE(ContainsStr(names, "Abc", true));
    EXPECT_FALSE(ContainsStr(names, "Abc", false));

    TOUArrayOfString a = {"a", "A", "b", "a"};
    RemoveStr(a, "a", false);
    EXPECT_EQ(a, (TOUArrayOfString{"A", "b"}));
    a = {"a", "A", "b", "a"};
    RemoveStr(a, "a", true);
    EXPECT_EQ(a, (TOUArrayOfString{"b"}));
    a = {"x", "y", "x"};
    // The text to remove is itself an element of the array. Its value must outlast the first
    // removal, or the second x would not be found.
    RemoveStr(a, a[0], false);
    EXPECT_EQ(a, (TOUArrayOfString{"y"}));
}

// The check value as documented with the functions, computed here on its own.
int32_t ReferenceCheck(const std::vector<uint8_t>& bytes)
{
    // Writing i + 4 < size() avoids the unsigned wrap that size() - 4 would give for short input,
    // so up to four bytes yield 0. With five bytes, the first being 0, the result is (0 + 1) * 17
    // + 0 = 17. The running value stays below 2147483647, so the products fit in 64 bits and the
    // final cast cannot turn negative.
    uint64_t c = 0;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) c = (c * 263 + (bytes[i] + 1u) * 17 + (i % 251) * 3) % 2147483647;
    return static_cast<int32_t>(c);
}

std::vector<uint8_t> SampleBytes(std::size_t n)
{
    std::vector<uint8_t> v(n);
    uint32_t x = 12345;
    for (auto& b : v) {
        // The unsigned product wraps at 32 bits by design of this kind of generator. Bits 16 to 23
        // are used because its lowest bits repeat after short periods. The start value is fixed,
        // so a shorter sample is the beginning of a longer one.
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    return v;
}

TEST(Utils, StreamChecksumCountsEveryByteAndChecksAllButTheLastFour)
{
    // Sample bytes, and every byte 255 (the largest sums a step forms).
    for (const bool pelne : {false, true}) {
        // Sizes 4 and 5 lie on either side of the point where the first byte begins to count.
        for (const std::size_t n : {0u, 1u, 4u, 5u, 35u, 36u, 37u, 68u, 100u, 65536u + 3u, 200000u}) {
            auto bytes = SampleBytes(n);
            if (pelne) std::fill(bytes.begin(), bytes.end(), uint8_t{255});
            TMemoryStream ms(bytes);
            ms.SetPosition(static_cast<int64_t>(n / 2));  // read from the start whatever the position
            int32_t size = -1, check = -1;
            StreamChecksum(ms, size, check);
            EXPECT_EQ(size, static_cast<int32_t>(n));
            EXPECT_EQ(check, ReferenceCheck(bytes)) << n << " " << pelne;
            EXPECT_GE(check, 0);
            EXPECT_EQ(ms.Position(), static_cast<int64_t>(n));
            if (n <= 4) {
                EXPECT_EQ(check, 0);
            }
        }
    }
}

// A memory stream that hands out its bytes in pieces of the given sizes,
// one after another and then round again, as a file or a socket may.
class TStrumienKawalkami : public TMemoryStream {
public:
    TStrumienKawalkami(std::vector<uint8_t> Bytes, std::vector<int64_t> Kawalki)
        : TMemoryStream(std::move(Bytes)), kawalki_(std::move(Kawalki)) {}
    int64_t Read(void* buffer, int64_t count) override
    {
        // Returns at most the next size in the list and never more than was asked for. The list
        // must hold at least one size, since the remainder divides by its length, and sizes must
        // be above 0 for the reading to move on.
        const int64_t k = kawalki_[nastepny_++ % kawalki_.size()];
        return TMemoryStream::Read(buffer, std::min(count, k));
    }

private:
    std::vector<int64_t> kawalki_;
    std::size_t nastepny_ = 0;
};

TEST(Utils, StreamChecksumIsTheSameWhateverPiecesTheStreamIsReadIn)
{
    // With pieces of one byte the four bytes that do not count arrive in four separate reads. They
    // can be known as the last ones only when the stream ends, so the checksum has to hold bytes
    // back from one read to the next.
    const std::vector<std::vector<int64_t>> kawalki = {{1}, {3}, {2, 7, 1}, {5, 4, 4093}, {65535}};
    for (const std::size_t n : {0u, 3u, 4u, 5u, 6u, 8u, 9u, 13u, 1000u, 70001u}) {
        const auto bytes = SampleBytes(n);
        for (const auto& k : kawalki) {
            TStrumienKawalkami s(bytes, k);
            int32_t size = -1, check = -1;
            StreamChecksum(s, size, check);
            EXPECT_EQ(size, static_cast<int32_t>(n)) << n << " in pieces of " << k[0];
            EXPECT_EQ(check, ReferenceCheck(bytes)) << n << " in pieces of " << k[0];
        }
    }
}

TEST(Utils, StreamChecksumDetectsChanges)
{
    const auto bytes = SampleBytes(300);
    int32_t size = 0, base = 0;
    TMemoryStream ms(bytes);
    StreamChecksum(ms, size, base);
    auto checkOf = [](const std::vector<uint8_t>& v) {
        TMemoryStream s(v);
        int32_t sz = 0, c = 0;
        StreamChecksum(s, sz, c);
        return c;
    };
    // Any single changed byte before the last four changes the check.
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) {
        auto changed = bytes;
        // Flipping the lowest bit changes the byte by 1 and the sum of its step by 17. Later steps
        // multiply that difference by 263, and since 2147483647 is prime it can never become 0
        // again, so the check must differ at each position.
        changed[i] ^= 0x01;
        EXPECT_NE(checkOf(changed), base) << i;
    }
    // Exchanged neighbours change it too.
    for (std::size_t i = 0; i + 5 < bytes.size(); ++i) {
        // Exchanging equal bytes would leave the data as it was. The bound i + 5 keeps both
        // neighbours ahead of the last four bytes: with 300 bytes the last pair is 294 and 295.
        if (bytes[i] == bytes[i + 1]) continue;
        auto swapped = bytes;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_NE(checkOf(swapped), base) << i;
    }
    // The last four bytes hold the stored value and do not count.
    auto tail = bytes;
    // Changes the two outer bytes of the last four, at both ends of the part that is left out.
    tail[tail.size() - 1] ^= 0xFF;
    tail[tail.size() - 4] ^= 0xFF;
    EXPECT_EQ(checkOf(tail), base);
}

TEST(Utils, FileChecksum)
{
    const auto dir = std::filesystem::temp_directory_path() / "orva_utils_checksum";
    std::filesystem::create_directories(dir);
    const auto bytes = SampleBytes(1000);
    const auto path = (dir / "doc.bin").string();
    TMemoryStream(bytes).SaveToFile(path);

    int32_t size = -1, check = -1;
    FileChecksum(path, size, check);
    EXPECT_EQ(size, 1000);
    EXPECT_EQ(check, ReferenceCheck(bytes));

    // Starting from -1 shows that both results are set to 0 for a missing file, and no exception
    // is expected.
    size = check = -1;
    FileChecksum((dir / "missing.bin").string(), size, check);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(check, 0);
    size = check = -1;
    FileChecksum(dir.string(), size, check);  // a folder is no file
    EXPECT_EQ(size, 0);
    EXPECT_EQ(check, 0);
    std::filesystem::remove_all(dir);
}

TEST(Utils, CountdownTickReloadsWithOvershoot)
{
    int32_t c = 0;
    CountdownSet(c, 1000);
    // The fourth step takes 100 down to -200. The overshoot is charged to the next period, 1000 -
    // 200 = 800, so a repeating countdown does not drift.
    const std::pair<bool, int32_t> steps[] = {{false, 700}, {false, 400}, {false, 100}, {true, 800}};
    for (const auto& [expired, left] : steps) {
        EXPECT_EQ(CountdownTick(c, 300, 1000), expired);
        EXPECT_EQ(c, left);
    }
    // An overshoot beyond the period still leaves it running.
    c = 100;
    // Here 100 - 5000 + 1000 is still negative. The value is held at 1, since 0 would mean that
    // the countdown has stopped.
    EXPECT_TRUE(CountdownTick(c, 5000, 1000));
    EXPECT_EQ(c, 1);
    // Period 0: expires once, then stays at 0.
    c = 500;
    EXPECT_TRUE(CountdownTick(c, 600, 0));
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(CountdownTick(c, 600, 0));
    EXPECT_EQ(c, 0);
    // An idle countdown never expires.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(CountdownTick(c, 1000, 1000));
    EXPECT_TRUE(CountdownIsZero(c));
    EXPECT_FALSE(CountdownActive(c));
    // Exactly reaching 0 expires.
    c = 300;
    // A period below 0 acts like 0: the countdown expires once and is not loaded again.
    EXPECT_TRUE(CountdownTick(c, 300, -1));
    EXPECT_EQ(c, 0);
}

TEST(Utils, CountdownSetClearDec)
{
    int32_t c = 9;
    CountdownSet(c, -5);
    EXPECT_EQ(c, 0);
    CountdownSet(c, 500);
    EXPECT_TRUE(CountdownActive(c));
    CountdownDec(c, 200);
    EXPECT_EQ(c, 300);
    CountdownDec(c, 400);
    EXPECT_EQ(c, 0);
    CountdownDec(c, 400);
    EXPECT_EQ(c, 0);
    CountdownSet(c, 10);
    CountdownClear(c);
    EXPECT_TRUE(CountdownIsZero(c));
}

TEST(Utils, CountdownLeftNeverBelowZeroNorOverflowing)
{
    // Countdowns come from saved states: any value, any step.
    const struct {
        // A plain 32-bit subtraction would overflow for INT32_MIN + 64 less 700 and for INT32_MAX
        // less -10; the results are held at 0 and INT32_MAX. A negative step lengthens the
        // countdown, so 100 less -50 gives 150.
        int32_t C, Ms, Left;
    } cases[] = {{500, 200, 300}, {500, 500, 0}, {500, 700, 0}, {0, 100, 0}, {-5, 100, 0},
                 {INT32_MIN + 64, 700, 0}, {INT32_MAX, 0, INT32_MAX}, {INT32_MAX, 1, INT32_MAX - 1},
                 {100, -50, 150}, {INT32_MAX, -10, INT32_MAX}};
    for (const auto& c : cases) EXPECT_EQ(CountdownLeft(c.C, c.Ms), c.Left) << c.C << " " << c.Ms;
}

// One integer holds both the state and the time left: 0 is off and 1 is on, both steady. An on
// state waiting to go off is the delay plus 2, so 500 ms gives 502; an off state waiting to go on
// is minus the delay less 1, so 500 ms gives -501. A new request in the same direction starts the
// delay again, as 300 becoming 502 shows.
struct TDelayCase {
    bool On;  // DelayOn, else DelayOff
    int32_t S, Ms;
    // AtLeastOne turns a delay of 0 or less into 1 ms, giving 3 or -2 instead of an immediate
    // switch. Reverse lets a request overturn an opposite change still waiting: DelayOff on -100
    // gives 502. Without it the waiting change is left alone.
    bool AtLeastOne, Reverse;
    int32_t NewS;
    // True when the value reads differently as on or off after the call, not merely when the
    // number changed: going from 1 to 502 is still on.
    bool Changed;
};

class DelayOpTest : public ::testing::TestWithParam<TDelayCase> {};

TEST_P(DelayOpTest, Table)
{
    const auto& c = GetParam();
    int32_t s = c.S;
    const bool changed = c.On ? DelayOn(s, c.Ms, c.AtLeastOne, c.Reverse) : DelayOff(s, c.Ms, c.AtLeastOne, c.Reverse);
    EXPECT_EQ(s, c.NewS);
    EXPECT_EQ(changed, c.Changed);
}

INSTANTIATE_TEST_SUITE_P(Utils, DelayOpTest,
                         ::testing::Values(
                             // DelayOff
                             TDelayCase{false, 1, 500, false, false, 502, false},
                             TDelayCase{false, 0, 500, false, false, 0, false},
                             TDelayCase{false, 1, 0, false, false, 0, true},
                             TDelayCase{false, 300, 0, false, false, 0, true},
                             TDelayCase{false, 1, 0, true, false, 3, false},
                             TDelayCase{false, 1, -5, true, false, 3, false},
                             TDelayCase{false, 300, 500, false, false, 502, false},
                             TDelayCase{false, -100, 500, false, true, 502, true},
                             TDelayCase{false, -100, 500, false, false, -100, false},
                             // DelayOn
                             TDelayCase{true, 0, 500, false, false, -501, false},
                             TDelayCase{true, 0, 0, false, false, 1, true},
                             TDelayCase{true, -100, 0, false, false, 1, true},
                             TDelayCase{true, 0, 0, true, false, -2, false},
                             TDelayCase{true, 1, 500, false, false, 1, false},
                             TDelayCase{true, 1, 500, false, true, 1, false},
                             TDelayCase{true, -100, 500, false, false, -501, false},
                             TDelayCase{true, 300, 500, false, true, -501, true},
                             TDelayCase{true, 300, 500, false, false, 300, false}));

TEST(Utils, DelayTickTurnsAfterTheDelay)
{
    int32_t s = 0;
    EXPECT_FALSE(DelayOn(s, 500, false, false));
    // The first tick leaves -501 + 300 = -201, still off; the second passes the end of the delay
    // and settles at 1.
    EXPECT_FALSE(DelayTick(s, 300));
    EXPECT_TRUE(DelayStateOff(s));
    EXPECT_TRUE(DelayTick(s, 300));
    EXPECT_TRUE(DelayStateOn(s));
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(DelayOff(s, 0, false, false));
    EXPECT_EQ(s, 0);

    // Exactly on time: off for 499 ms, on at 500 ms; the same for a drop-out.
    s = 0;
    DelayOn(s, 500, false, false);
    EXPECT_FALSE(DelayTick(s, 499));
    EXPECT_FALSE(DelayStateOn(s));
    EXPECT_TRUE(DelayTick(s, 1));
    EXPECT_EQ(s, 1);
    DelayOff(s, 500, false, false);
    // After 499 ms the value is 502 - 499 = 3, which still reads as on; one more millisecond ends
    // the delay.
    EXPECT_FALSE(DelayTick(s, 499));
    EXPECT_TRUE(DelayStateOn(s));
    EXPECT_TRUE(DelayTick(s, 1));
    EXPECT_EQ(s, 0);

    // Steady values do not move.
    for (const int32_t steady : {0, 1}) {
        s = steady;
        EXPECT_FALSE(DelayTick(s, 1000));
        EXPECT_EQ(s, steady);
    }
}

TEST(Utils, DelayInSecondsAndStates)
{
    int32_t s = 1;
    DelayOffSec(s, false, false, 0.25f);
    // 0.25 s is 250 ms, stored as 250 + 2. Below, 1.2345 s is taken as 1235 ms and stored as
    // -(1235 + 1).
    EXPECT_EQ(s, 252);
    s = 0;
    DelayOnSec(s, false, false, 1.2345f);
    EXPECT_EQ(s, -1236);
    s = 1;
    EXPECT_TRUE(DelayOffSec(s, false, false, 0.0f));
    EXPECT_EQ(s, 0);

    // The sign alone decides the state: above 0 is on, 0 and below is off, whatever time is left.
    const std::pair<int32_t, bool> states[] = {{0, false}, {1, true}, {3, true}, {-2, false}, {500, true}};
    for (const auto& [value, on] : states) {
        EXPECT_EQ(DelayStateOn(value), on) << value;
        EXPECT_EQ(DelayStateOff(value), !on) << value;
    }
}

}  // namespace

}  // namespace utils_test
