/*
 * Runs the Polish text helpers over tables of inputs and expected results: case mapping,
 * comparison, sorting, cutting, splitting, bracket values and the conversion between Windows-1250
 * and UTF-8. Texts are plain byte strings without an encoding mark, so several tables repeat a
 * word in UTF-8 and in single-byte code pages, and lengths and positions are mostly counted in
 * bytes. Where a table would not be enough, a slower reference gives the expected result, as in
 * the sorting test and the pairwise comparison test. The tests share no changing state and can run
 * in any order.
 */
#include "core/text_pl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace text_pl_test {

namespace {

// The Polish letters in their encodings, small letter then capital.
struct TLetterPair {
    // The unaccented letters that RemovePolishDiacritics must return, whichever encoding the
    // accented letter came in.
    char SmallAscii, CapAscii;
    const char* SmallUtf8;
    const char* CapUtf8;
    const char* SmallWin;
    const char* CapWin;
    const char* SmallIso;
    const char* CapIso;
};

// The two code pages differ in the rows for ą, ś and ź, and agree in the others. Both ż and ź
// reduce to z, so the ASCII column does not identify a row.
const TLetterPair kPairs[] = {
    {'a', 'A', "ą", "Ą", "\xB9", "\xA5", "\xB1", "\xA1"},
    {'c', 'C', "ć", "Ć", "\xE6", "\xC6", "\xE6", "\xC6"},
    {'e', 'E', "ę", "Ę", "\xEA", "\xCA", "\xEA", "\xCA"},
    {'l', 'L', "ł", "Ł", "\xB3", "\xA3", "\xB3", "\xA3"},
    {'n', 'N', "ń", "Ń", "\xF1", "\xD1", "\xF1", "\xD1"},
    {'o', 'O', "ó", "Ó", "\xF3", "\xD3", "\xF3", "\xD3"},
    {'s', 'S', "ś", "Ś", "\x9C", "\x8C", "\xB6", "\xA6"},
    {'z', 'Z', "ż", "Ż", "\xBF", "\xAF", "\xBF", "\xAF"},
    {'z', 'Z', "ź", "Ź", "\x9F", "\x8F", "\xBC", "\xAC"},
};

TEST(TextPL, EveryLetterMapsInEachEncoding)
{
    for (const auto& p : kPairs) {
        SCOPED_TRACE(p.SmallUtf8);
        const std::string smallA(1, p.SmallAscii);
        const std::string capA(1, p.CapAscii);
        // UTF-8, embedded in ASCII so that the ASCII step shows too.
        EXPECT_EQ(LowerCasePL(std::string("X") + p.CapUtf8 + "Y"), std::string("x") + p.SmallUtf8 + "y");
        EXPECT_EQ(UpperCasePL(std::string("x") + p.SmallUtf8 + "y"), std::string("X") + p.CapUtf8 + "Y");
        EXPECT_EQ(RemovePolishDiacritics(p.SmallUtf8), smallA);
        EXPECT_EQ(RemovePolishDiacritics(p.CapUtf8), capA);
        EXPECT_TRUE(ContainsPolishChars(std::string("ab") + p.CapUtf8));
        EXPECT_TRUE(ContainsPolishChars(p.SmallUtf8));
        // Single-byte code pages.
        for (const auto& [small, cap] : {std::pair{p.SmallWin, p.CapWin}, std::pair{p.SmallIso, p.CapIso}}) {
            // The text holds no UTF-8 Polish letter, so the bytes are mapped as a single-byte code
            // page. The Q shows that ASCII letters change in the same pass.
            EXPECT_EQ(LowerCasePL(std::string("Q") + cap), std::string("q") + small);
            EXPECT_EQ(UpperCasePL(std::string("q") + small), std::string("Q") + cap);
            EXPECT_EQ(RemovePolishDiacritics(small), smallA);
            EXPECT_EQ(RemovePolishDiacritics(cap), capA);
            // Detection is narrower than mapping: it reports Polish letters in UTF-8, but not the
            // single bytes that the case functions and RemovePolishDiacritics accept just above.
            EXPECT_FALSE(ContainsPolishChars(std::string("x") + small + cap));
        }
    }
}

TEST(TextPL, CaseMappingKeepsLengthAndOtherBytes)
{
    // UTF-8 text: only ASCII letters and the UTF-8 Polish letters change;
    // a stray Windows-1250 byte and "É" (C3 89) stay.
    EXPECT_EQ(LowerCasePL("Ą\xA5" "ÉZ"), "ą\xA5" "Éz");
    // The UTF-8 ą settles the encoding for the whole text, so the B9 after it is not taken for a
    // Windows-1250 letter, although a text in that code page would have it changed.
    EXPECT_EQ(UpperCasePL("ą\xB9" "éz"), "Ą\xB9" "éZ");
    // Single-byte text: A5 becomes B9, under the Windows-1250 pairs.
    EXPECT_EQ(LowerCasePL("\xA5"), "\xB9");
    EXPECT_EQ(LowerCasePL("ABC\xA3\x8C"), "abc\xB3\x9C");
    // Every single byte keeps the length; digits and punctuation stay.
    for (int c = 0; c < 256; ++c) {
        // Where char is signed, bytes from 128 up arrive as negative values, for instance B3 as
        // -77. Code that uses such a byte as an index has to convert it to unsigned char first.
        const std::string s(1, static_cast<char>(c));
        EXPECT_EQ(LowerCasePL(s).size(), 1u);
        EXPECT_EQ(UpperCasePL(s).size(), 1u);
    }
    EXPECT_EQ(LowerCasePL("12,-_ []"), "12,-_ []");
    EXPECT_EQ(LowerCasePL(""), "");
}

TEST(TextPL, RemovePolishDiacritics)
{
    const std::pair<std::string, std::string> cases[] = {
        {"źdźbło", "zdzblo"},
        {"ŻÓŁĆ gęślą", "ZOLC gesla"},
        {"\xB3\xF3" "d\x9F", "lodz"},  // Windows-1250 "łódź"
        {"\xB6\xBC", "sz"},            // ISO 8859-2 "śź"
        {"plain ASCII", "plain ASCII"},
        {"", ""},
        // In a UTF-8 text the other UTF-8 characters stay whole.
        {"Łódź…", "Lodz…"},
        {"Łü€", "Lü€"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(RemovePolishDiacritics(in), out) << in;
}

TEST(TextPL, SameTextPL)
{
    struct TCase {
        const char* A;
        const char* B;
        bool Same;
    };
    // Case is folded but diacritics count, unlike in NaturalLess. In the last row both texts are
    // two bytes long (C5 81 and B3 78), so the length cannot tell them apart and the bytes
    // themselves must: a letter in one encoding does not equal the same letter in the other.
    const TCase cases[] = {
        {"ŁÓDŹ", "łódź", true},
        {"Łódź", "Lodz", false},
        {"abc", "abcd", false},
        {"ABC", "abc", true},
        {"", "", true},
        {"a", "b", false},
        {"\xA3\xD3" "D\x8F", "\xB3\xF3" "d\x9F", true},  // Windows-1250 "ŁÓDŹ" / "łódź"
        {"ÓA", "óa", true},
        {"ł", "l", false},
        {"Ł", "\xB3x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameTextPL(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST(TextPL, SameTextPLAgreesWithLowerCaseComparison)
{
    // The comparison folds byte by byte; it must give what comparing the two
    // LowerCasePL results gives, for every pair of these texts.
    const std::vector<std::string> texts = {
        "ŁÓDŹ", "łódź", "ŁódŹ", "\xA3\xD3" "D\x8F", "\xB3\xF3" "d\x9F", "LODZ!", "lodz!",
        "Ść",   "śĆ",   "\x8C\xC6", "\x9C\xE6", "\xA6\xC6", "\xB6\xE6", "ab", "AB", "Ab",
        "Ą\xA5", "ą\xB9", "ą\xA5", "x\xC4\x84", "X\xC4\x85", "\xC4\xC4\x84", "\xC4\xC4\x85",
    };
    // Pairing the list with itself tests both orders of each pair. The texts starting with C4 C4
    // have a stray byte before a real Ą or ą; a scan that took bytes two at a time would join the
    // two C4 bytes and miss the letter.
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            // Case mapping keeps the length, so texts of different sizes cannot match, and
            // identical texts match without any folding.
            const bool expected = a.size() == b.size() && (a == b || LowerCasePL(a) == LowerCasePL(b));
            EXPECT_EQ(SameTextPL(a, b), expected) << a << " / " << b;
        }
    }
}

TEST(TextPL, PosTextPL)
{
    struct TCase {
        const char* Sub;
        const char* Text;
        int32_t Pos;
    };
    // Positions count bytes from 1, and 0 means not found, which is also the answer for an empty
    // search text. In "łódź" the letters ł and ó fill bytes 1 to 4, so "DŹ" is found at 5 and not
    // at 3.
    const TCase cases[] = {
        {"DŹ", "łódź", 5},
        {"ABC", "xxabc", 3},
        {"x", "abc", 0},
        {"", "abc", 0},
        {"abcd", "abc", 0},
        {",B,", ",a,b,c,", 3},
        {"[TYP=", "x[typ=5]", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(PosTextPL(c.Sub, c.Text), c.Pos) << c.Sub << " in " << c.Text;
}

TEST(TextPL, NaturalLess)
{
    struct TCase {
        const char* A;
        const char* B;
        bool IgnoreCase;
        bool Less;
    };
    // Diacritics are dropped for the order, so "Łódź" and "Lodz" are equal keys and neither is
    // less. "Łódź" precedes "Lodzia" because its key "Lodz" is a shorter prefix. A leading number
    // is padded to three digits, so "2" against "10" becomes "002" against "010". As a signed char
    // FF would be -1 and would sort before "a".
    const TCase cases[] = {
        {"2", "10", false, true},
        {"10", "2", false, false},
        {"ab", "abc", false, true},
        {"abc", "ab", false, false},
        {"a", "a", false, false},
        {"Tor 10", "Tor 2", false, true},  // only a leading number is padded
        {"7a", "10", false, true},          // "007a" against "010"
        {"99", "100", false, true},
        {"100", "99", false, false},
        {"B", "a", false, true},
        {"B", "a", true, false},
        {"b", "A", true, false},
        {"Łódź", "Lodz", false, false},
        {"Lodz", "Łódź", false, false},
        {"Łódź", "Lodzia", false, true},
        {"Źródło", "zrodlo", true, false},
        {"\xFF", "a", false, false},  // bytes compare unsigned
    };
    for (const auto& c : cases)
        EXPECT_EQ(NaturalLess(c.A, c.B, c.IgnoreCase), c.Less) << c.A << " < " << c.B << " " << c.IgnoreCase;
}

// Repeated passes exchanging a neighbour pair when the successor sorts first.
void BubbleNatural(TOUArrayOfString& arr, bool ignoreCase)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Writing the bound as i + 1 keeps an empty array out of the loop; size() - 1 would wrap
        // round to a huge number there.
        for (std::size_t i = 0; i + 1 < arr.size(); ++i) {
            // The comparison is strict, so equal keys are never exchanged. This keeps them in
            // input order and lets the outer loop end; exchanging equal neighbours would go on for
            // ever.
            if (NaturalLess(arr[i + 1], arr[i], ignoreCase)) {
                std::swap(arr[i], arr[i + 1]);
                exchanged = true;
            }
        }
    }
}

TEST(TextPL, SortStrNaturalOrdersAsNeighbourExchanges)
{
    // The first list holds equal keys on purpose: "Łódź" and "Lodz" in both modes, and "lodz" as
    // well when case is ignored. Their order in the result shows whether the sort is stable.
    const std::vector<TOUArrayOfString> inputs = {
        {"10", "2", "1a", "Tor 10", "Tor 2", "ab", "Ab", "Łódź", "Lodz", "lodz", "", "007"},
        {"b", "B", "a", "A", "ą", "Ą"},
        {},
        {"x"},
    };
    for (const auto& input : inputs) {
        for (const bool ignoreCase : {false, true}) {
            TOUArrayOfString sorted = input;
            TOUArrayOfString expected = input;
            SortStrNatural(sorted, ignoreCase);
            BubbleNatural(expected, ignoreCase);
            EXPECT_EQ(sorted, expected);
        }
    }
    TOUArrayOfString names = {"10", "2", "Łódź", "Lodz", "1"};
    SortStrNatural(names, false);
    EXPECT_EQ(names, (TOUArrayOfString{"1", "2", "10", "Łódź", "Lodz"}));  // equal keys keep their order
}

TEST(TextPL, ReverseAndByteOrderMark)
{
    TOUArrayOfString a = {"1", "2", "3"};
    ReverseStrArray(a);
    EXPECT_EQ(a, (TOUArrayOfString{"3", "2", "1"}));

    // The literal is in two pieces because a hex escape takes in every hex digit that follows, and
    // a, b and c are hex digits.
    EXPECT_EQ(StripUTF8BOM("\xEF\xBB\xBF" "abc"), "abc");
    // An incomplete mark is ordinary text and stays, as does a complete one that is not at the
    // very start.
    EXPECT_EQ(StripUTF8BOM("\xEF\xBB" "abc"), "\xEF\xBB" "abc");
    EXPECT_EQ(StripUTF8BOM("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
    EXPECT_EQ(StripUTF8BOM(""), "");

    TOUArrayOfString lines = {"\xEF\xBB\xBF" "x", "\xEF\xBB\xBF" "y"};
    StripUTF8BOMLines(lines);
    // Just the first line of a file can carry the mark, so the same bytes at the start of the
    // second line are kept.
    EXPECT_EQ(lines, (TOUArrayOfString{"x", "\xEF\xBB\xBF" "y"}));
    TOUArrayOfString empty;
    // An empty list has no first line to look at, and must come back empty.
    StripUTF8BOMLines(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(TextPL, UTF8ValidityAndPrintableText)
{
    struct TCase {
        // A std::string and not a const char*, so that the NUL row can give its length of 3; a C
        // string would end after the "a".
        std::string Text;
        bool Valid;
        bool Printable;
        const char* Note;
    };
    // Printable implies valid, so no row has false followed by true. The invalid forms decode to
    // forbidden values: C0 AF would be a two-byte "/" (2F), ED A0 80 would be U+D800 and F4 90 80
    // 80 would be U+110000. C2 A0 is U+00A0, the first value past the C1 controls, and so counts
    // as printable.
    const TCase cases[] = {
        {"", true, true, "empty"},
        {"Łódź 1", true, true, "Polish letters and a blank"},
        {"\xF0\x9F\x9A\x82", true, true, "four bytes"},
        {"a\tb", true, false, "a tab is a control character"},
        {std::string("a\0b", 3), true, false, "NUL"},
        {"\x7F", true, false, "DEL"},
        {"\xC2\x85", true, false, "a C1 control"},
        {"\xC2\xA0", true, true, "no-break space"},
        {"\x80", false, false, "a stray continuation byte"},
        {"\xC5", false, false, "cut short"},
        {"\xE2\x82", false, false, "three-byte form cut short"},
        {"\xC0\xAF", false, false, "overlong"},
        {"\xED\xA0\x80", false, false, "a surrogate"},
        {"\xF4\x90\x80\x80", false, false, "above U+10FFFF"},
        {"\xA3\xF3\x64\x9F", false, false, "Windows-1250 bytes"},
        {"\xFF", false, false, "no lead byte"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsValidUTF8(c.Text), c.Valid) << c.Note;
        EXPECT_EQ(IsPrintableUTF8(c.Text), c.Printable) << c.Note;
    }
}

TEST(TextPL, CutUTF8KeepsWholeCharacters)
{
    const std::string t = "aŁb";  // 1 + 2 + 1 bytes
    // Indexed by the byte limit. A limit of 2 would fall inside Ł, so the result goes back to "a";
    // a limit of 5 exceeds the 4 bytes and gives the whole text.
    const char* wynik[] = {"", "a", "a", "aŁ", "aŁb", "aŁb"};
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(CutUTF8(t, n), wynik[n]) << n;
    EXPECT_EQ(CutUTF8("\xFF\xFFx", 2), "\xFF\xFF") << "a broken byte counts one";
    EXPECT_EQ(CutUTF8(std::string(70000, 'x'), 100).size(), 100u);
}

TEST(TextPL, OutsideTextExcerptIsPrintableAndBounded)
{
    EXPECT_EQ(OutsideTextExcerpt("Łódź", 10), "Łódź");
    // The length 6 carries the text past its NUL. Control characters and broken bytes each become
    // one question mark, and no dots follow because the limit of 10 was not reached.
    EXPECT_EQ(OutsideTextExcerpt(std::string("a\0b\x01\xFF\xC5", 6), 10), "a?b???");
    EXPECT_EQ(OutsideTextExcerpt("abcdef", 4), "abcd...");
    // The text has 5 bytes and the limit 4 falls inside Ł, so the excerpt ends after 3.
    EXPECT_EQ(OutsideTextExcerpt("aaaŁ", 4), "aaa...") << "a letter is not cut in two";
    // The three dots come on top of the limit: 200 + 3 = 203.
    EXPECT_EQ(OutsideTextExcerpt(std::string(65530, 'x'), 200).size(), 203u);
}

TEST(TextPL, CuttingHelpers)
{
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    // TrimSpaces takes off blanks alone and leaves tabs, whereas IsBlankText below also accepts
    // tabs and line ends. Neither the digit nor the no-break space C2 A0 is blank to it.
    EXPECT_EQ(TrimSpaces("\ta "), "\ta");
    EXPECT_EQ(TrimSpaces("   "), "");
    for (const char* t : {"", " ", "\t \r\n"}) EXPECT_TRUE(IsBlankText(t)) << t;
    for (const char* t : {"1", " x ", "\xC2\xA0"}) EXPECT_FALSE(IsBlankText(t)) << t;

    struct TCase {
        int32_t N;
        const char* DelLeft;
        const char* DelRight;
        const char* Keep;
    };
    // A count outside the text is clamped: -1 acts as 0, and 9 as the full length 4. For each N,
    // KeepLeft followed by DeleteLeft gives back "abcd".
    const TCase cases[] = {
        {-1, "abcd", "abcd", ""},
        {0, "abcd", "abcd", ""},
        {1, "bcd", "abc", "a"},
        {3, "d", "a", "abc"},
        {4, "", "", "abcd"},
        {9, "", "", "abcd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeleteLeft("abcd", c.N), c.DelLeft) << c.N;
        EXPECT_EQ(DeleteRight("abcd", c.N), c.DelRight) << c.N;
        EXPECT_EQ(KeepLeft("abcd", c.N), c.Keep) << c.N;
    }
}

TEST(TextPL, UnderscoreParts)
{
    // The flag chooses the last underscore instead of the first. The underscore belongs to the
    // left part, so the two parts joined give the original text.
    EXPECT_EQ(StrUpToUnderscore("post_rob_x", false), "post_");
    EXPECT_EQ(StrUpToUnderscore("post_rob_x", true), "post_rob_");
    EXPECT_EQ(StrAfterUnderscore("post_rob_x", false), "rob_x");
    EXPECT_EQ(StrAfterUnderscore("post_rob_x", true), "x");
    for (const bool last : {false, true}) {
        // Without an underscore the whole text counts as the part after it.
        EXPECT_EQ(StrUpToUnderscore("post", last), "");
        EXPECT_EQ(StrAfterUnderscore("post", last), "post");
        EXPECT_EQ(StrAfterUnderscore("post_", last), "");
    }
}

TEST(TextPL, PaddingAndPaths)
{
    EXPECT_EQ(PadZeros("7", 3), "007");
    EXPECT_EQ(PadZeros("1234", 3), "1234");
    EXPECT_EQ(PadZeros("", 2), "00");
    // The flag chooses characters over bytes. "łą" has 2 characters, so one blank is added to
    // reach 3, but it has 4 bytes and needs none when bytes are counted.
    EXPECT_EQ(PadRightSpaces("łą", 3, true), "łą ");
    EXPECT_EQ(PadRightSpaces("łą", 3, false), "łą");
    EXPECT_EQ(PadRightSpaces("ab", 4, false), "ab  ");
    EXPECT_EQ(PadRightSpaces("abcde", 4, true), "abcde");

    EXPECT_EQ(IncludePathDelim(""), "/");
    EXPECT_EQ(IncludePathDelim("data"), "data/");
    EXPECT_EQ(IncludePathDelim("data/"), "data/");
    // A backslash at the end already counts as a delimiter, so no slash is added.
    EXPECT_EQ(IncludePathDelim("data\\"), "data\\");
    EXPECT_EQ(SlashesToBackslashes("a/b/c"), "a\\b\\c");

    std::string list;
    AppendWithSep(list, ", ", "a");
    EXPECT_EQ(list, "a");
    AppendWithSep(list, ", ", "");
    AppendWithSep(list, ", ", "b");
    // The separator depends on the list being non-empty, not on the item: the empty item still
    // brought its own, hence two in a row.
    EXPECT_EQ(list, "a, , b");
}

TEST(TextPL, SplitAtPosAndSplitInTwo)
{
    std::string l, r;
    // The position counts from 0 and the next number is the width to skip: 3 and 1 drop the "=" of
    // "abc=def".
    SplitAtPos("abc=def", 3, 1, l, r);
    EXPECT_EQ(l, "abc");
    EXPECT_EQ(r, "def");
    SplitAtPos("abc::def", 3, 2, l, r);
    EXPECT_EQ(r, "def");
    SplitAtPos("abc", 0, 0, l, r);
    EXPECT_EQ(l, "");
    EXPECT_EQ(r, "abc");
    // A position past the end leaves everything on the left and clears the right output, which
    // still held "abc" from the call before.
    SplitAtPos("abc", 10, 1, l, r);
    EXPECT_EQ(l, "abc");
    EXPECT_EQ(r, "");

    SplitInTwo("a=b=c", "=", l, r);
    EXPECT_EQ(l, "a");
    EXPECT_EQ(r, "b=c");
    SplitInTwo("a::b", "::", l, r);
    EXPECT_EQ(l, "a");
    EXPECT_EQ(r, "b");
    SplitInTwo("abc", "=", l, r);
    EXPECT_EQ(l, "abc");
    EXPECT_EQ(r, "");
    SplitInTwo("abc", "", l, r);
    EXPECT_EQ(l, "abc");
    EXPECT_EQ(r, "");
    // The text may be one of the outputs.
    std::string s = "k=v";
    // If the text is taken by reference, storing "k" in s first would destroy the "v" still needed
    // for r, so both parts must be taken before either output is written.
    SplitInTwo(s, "=", s, r);
    EXPECT_EQ(s, "k");
    EXPECT_EQ(r, "v");
}

struct TSplitCase {
    const char* Text;
    const char* Sep;
    bool Collapse;
    TOUArrayOfString Parts;
};

// Makes each row a test of its own, so one failing row does not hide the others.
class SplitStrTest : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(SplitStrTest, Parts)
{
    const auto& c = GetParam();
    EXPECT_EQ(SplitStr(c.Text, c.Sep, c.Collapse), c.Parts);
    // Both forms of the split must agree on every row.
    EXPECT_EQ(SplitStrResult(c.Text, c.Sep, c.Collapse), c.Parts);
}

// An empty text gives no parts at all, but ",," gives one empty part when collapsing and three
// when not. Collapsing also drops the empty parts at the ends, so ",a," leaves just "a". An empty
// separator cannot divide anything and returns the text as one part.
INSTANTIATE_TEST_SUITE_P(TextPL, SplitStrTest,
                         ::testing::Values(TSplitCase{"a,,b,", ",", false, {"a", "", "b", ""}},
                                           TSplitCase{"a,,b,", ",", true, {"a", "b"}},
                                           TSplitCase{"", ",", false, {}},
                                           TSplitCase{"", ",", true, {}},
                                           TSplitCase{",,", ",", true, {""}},
                                           TSplitCase{",,", ",", false, {"", "", ""}},
                                           TSplitCase{"a", ",", false, {"a"}},
                                           TSplitCase{",a,", ",", true, {"a"}},
                                           TSplitCase{"a,,,,,b", ",", true, {"a", "b"}},
                                           TSplitCase{"a::b::::c::", "::", true, {"a", "b", "c"}},
                                           TSplitCase{"a:b", "::", false, {"a:b"}},
                                           TSplitCase{"a\t\tb", "\t", true, {"a", "b"}},
                                           TSplitCase{"a,b", "", true, {"a,b"}}));

TEST(TextPL, ReplaceAllLeftToRight)
{
    EXPECT_EQ(ReplaceAll("a&comma;b&comma;", "&comma;", ","), "a,b,");
    // The search goes on behind the inserted text: the first two letters become "a", the third is
    // copied, and the resulting "aa" is not matched again.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");  // no overlapping matches
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "b", ""), "ac");
}

TEST(TextPL, SplitIntsAndJoinStr)
{
    // The default stands in for whatever is not a number, here the "x" and the empty part after
    // the last comma. With collapsing, as in the next call, the empty part is gone and no default
    // appears.
    EXPECT_EQ(SplitInts("1,x,-3,", ",", false, -1), (TOUArrayOfInteger{1, -1, -3, -1}));
    EXPECT_EQ(SplitInts("1,,2", ",", true, 0), (TOUArrayOfInteger{1, 2}));
    EXPECT_TRUE(SplitInts("", ",", false, 0).empty());

    // A leading empty item leaves no separator, while one between items does unless the flag skips
    // empty items.
    EXPECT_EQ(JoinStr({"", "a", "", "b"}, ",", false), "a,,b");
    EXPECT_EQ(JoinStr({"", "a", "", "b"}, ",", true), "a,b");
    // Separators inside an item are removed, so splitting the result gives as many parts as there
    // were items.
    EXPECT_EQ(JoinStr({"a,b", "c"}, ",", false), "ab,c");
    EXPECT_EQ(JoinStr({}, ",", false), "");
    EXPECT_EQ(JoinStr({"a", "b"}, "", false), "ab");
}

TEST(TextPL, BracketValues)
{
    EXPECT_EQ(BracketValue("x[Typ=5]y", "typ"), "5");
    EXPECT_EQ(BracketValue("x[Łuk=3]", "łUK"), "3");
    // A value ends at "]", at the next "[" or at the end of the text, so an unclosed bracket still
    // yields its value.
    EXPECT_EQ(BracketValue("x[A=1[B=2]", "A"), "1");
    EXPECT_EQ(BracketValue("x[A=1", "A"), "1");
    EXPECT_EQ(BracketValue("x[A=1]", "B"), "");

    struct TCase {
        const char* Text;
        const char* Name;
        const char* Value;
        const char* Result;
    };
    // An empty value removes the bracket, and an unknown name is added at the end unless the value
    // is empty. The name is found regardless of case and keeps the spelling it has in the text, so
    // "TYP" changes "[Typ=5]" to "[Typ=17]". Brackets inside a value are dropped, as they would
    // break the syntax.
    const TCase cases[] = {
        {"x[Typ=5]y", "Typ", "", "xy"},
        {"x[Typ=5]y", "Typ", "7", "x[Typ=7]y"},
        {"x[Typ=5]y", "TYP", "17", "x[Typ=17]y"},
        {"x", "N", "1", "x[N=1]"},
        {"x", "N", "", "x"},
        {"x", "N", "[1]", "x[N=1]"},
        {"[A=1][B=2]", "A", "", "[B=2]"},
        {"[A=1][B=2]", "B", "3", "[A=1][B=3]"},
    };
    for (const auto& c : cases) {
        std::string t = c.Text;
        SetBracketValue(t, c.Name, c.Value);
        EXPECT_EQ(t, c.Result) << c.Text << " " << c.Name << "=" << c.Value;
    }
}

TEST(TextPL, SlashPart)
{
    // The text is divided at the real slash before the entity is decoded. Decoding first would
    // give "a/b/c" and a first part of just "a".
    EXPECT_EQ(SlashPart("a&slash;b/c", 1), "a/b");
    EXPECT_EQ(SlashPart("a&slash;b/c&slash;d", 2), "c/d");
    // Without a slash either part number returns the whole text.
    EXPECT_EQ(SlashPart("abc", 2), "abc");
    EXPECT_EQ(SlashPart("abc", 1), "abc");
    EXPECT_EQ(SlashPart("a/b/c", 2), "b/c");
    EXPECT_EQ(SlashPart("a/", 2), "");
}

}  // namespace

TEST(Cp1250ToUTF8, PolishLettersAndSpecialBytes)
{
    // The bytes 81, 83, 88, 90 and 98 have no character in Windows-1250 and become the control of
    // the same number, for example 81 to U+0081, stored as C2 81. They are not replaced by a
    // question mark, so the way back can restore them.
    const struct {
        const char* cp1250;
        const char* utf8;
    } cases[] = {
        {"abc XYZ 019 =/\"", "abc XYZ 019 =/\""},
        {"\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf", "ĄĆĘŁŃÓŚŹŻ"},
        {"\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf", "ąćęłńóśźż"},
        {"Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1", "Zażółć gęślą jaźń"},
        {"\x80 \x84\x94 \x96\x97 \xa7\xb0", "€ „” –— §°"},
        {"\xa0\xff\xdf", "\xc2\xa0˙ß"},
        {"\x81\x83\x88\x90\x98", "\xc2\x81\xc2\x83\xc2\x88\xc2\x90\xc2\x98"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp1250ToUTF8(c.cp1250), c.utf8);
    }
}

TEST(Cp1250ToUTF8, EveryUpperByteBecomesOneDistinctCharacter)
{
    std::set<std::string> seen;
    // The counter is an int because an unsigned char could never exceed FF and the loop would not
    // end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const std::string u = Cp1250ToUTF8(std::string(1, static_cast<char>(b)));
        // ASSERT stops the test here on an empty or odd result, before u[0] and the following
        // bytes are read.
        ASSERT_TRUE(u.size() == 2 || u.size() == 3);
        const auto lead = static_cast<unsigned char>(u[0]);
        // The mask isolates the length bits of the lead byte: Ł is C5 81 and C5 & E0 gives C0,
        // while € is E2 82 AC and E2 & F0 gives E0.
        EXPECT_EQ(lead & (u.size() == 2 ? 0xE0 : 0xF0), u.size() == 2 ? 0xC0 : 0xE0);
        for (size_t i = 1; i < u.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(u[i]) & 0xC0, 0x80);
        seen.insert(u);
    }
    // 80 to FF are 128 values, so two bytes sharing a character would make the set smaller.
    EXPECT_EQ(seen.size(), 128u);
}


TEST(UTF8ToCp1250, CodePageCharactersAndReplacements)
{
    // A valid character the code page lacks gives one question mark however long it is, so the
    // four-byte sign becomes one. Broken input gives one for each byte: the cut E2 82 becomes two,
    // and after the lone C5 the "x" is kept.
    const struct {
        const char* utf8;
        const char* cp1250;
    } cases[] = {
        {"abc XYZ 019 =/\"", "abc XYZ 019 =/\""},
        {"Zażółć gęślą jaźń", "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1"},
        {"ĄĆĘŁŃÓŚŹŻ", "\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf"},
        {"€ „” –— §°", "\x80 \x84\x94 \x96\x97 \xa7\xb0"},
        // Characters the code page lacks: a Cyrillic letter, a CJK sign and
        // a character outside the basic plane.
        {"ж 中 \xf0\x9f\x98\x80!", "? ? ?!"},
        // Bytes that are not UTF-8: a lone continuation byte, a lead byte
        // without its continuation, a sequence cut at the end.
        {"a\x80" "b\xc5" "x\xe2\x82", "a?b?x??"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(UTF8ToCp1250(c.utf8), c.cp1250);
    }
}

TEST(UTF8ToCp1250, ReversesCp1250ToUTF8ForEveryByte)
{
    for (int b = 0; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const std::string s(1, static_cast<char>(b));
        // Equality holds in this direction for all 256 bytes, NUL included. The opposite order can
        // lose text, since characters outside the code page come back as question marks.
        EXPECT_EQ(UTF8ToCp1250(Cp1250ToUTF8(s)), s);
    }
}

}  // namespace text_pl_test
