/*
 * Checks the free functions that set, find, read, clear and copy entries of a TOUAttrArray, mostly
 * through tables of cases run in a loop. Names match either exactly or folded, that is without
 * regard to case, Polish letters included. The asymmetry to keep in mind is that setting acts on
 * the last matching entry while reading takes the first, which matters once a list holds repeated
 * names. The reading tests share the constant kList, filled directly so that it can hold repeats
 * and an empty value that AttrSet would not store.
 */
#include "core/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_pl.h"

namespace attributes_test {

namespace {

// UTF-8 spellings of a Polish name in two cases, and the same letters in
// Windows-1250.
const std::string kSygnal = "Sygna\xC5\x82";      // Sygnał
const std::string kSYGNAL = "SYGNA\xC5\x81";      // SYGNAŁ
const std::string kSygnal1250 = "Sygna\xB3";      // Sygnał
const std::string kSYGNAL1250 = "SYGNA\xA3";      // SYGNAŁ

// Renders a list as "[name=value]" items, so one string comparison covers length, order and
// spelling, and a failed case prints both lists.
std::string Show(const TOUAttrArray& list)
{
    std::string s;
    for (const TOUAttribute& a : list)
        s += "[" + a.Name + "=" + a.Value + "]";
    return s;
}

// One call of AttrSet: the list before, the arguments and the list expected after. The text in
// what names the case when it fails.
struct SetCase {
    const char* what;
    TOUAttrArray before;
    std::string name;
    std::string value;
    bool folded;
    TOUAttrArray after;
};

TEST(AttrSet, AddsReplacesAndDeletes)
{
    // An empty value removes the entry instead of storing "", and an empty name changes nothing.
    // With {a=1, A=2} a folded set of "a" to 3 changes the second entry and keeps its spelling,
    // giving {a=1, A=3}; an exact set changes the first.
    const SetCase cases[] = {
        {"add to empty list", {}, "Typ", "5", true, {{"Typ", "5"}}},
        {"folded match replaces, name keeps spelling", {{"Typ", "5"}}, "typ", "6", true, {{"Typ", "6"}}},
        {"exact match only: appends", {{"Typ", "5"}}, "typ", "6", false, {{"Typ", "5"}, {"typ", "6"}}},
        {"exact match replaces", {{"Typ", "5"}, {"x", "1"}}, "Typ", "7", false, {{"Typ", "7"}, {"x", "1"}}},
        {"empty value deletes, later ones move up", {{"Typ", "5"}, {"x", "1"}, {"y", "2"}}, "Typ", "", false,
         {{"x", "1"}, {"y", "2"}}},
        {"empty value on absent name: nothing", {{"a", "1"}}, "b", "", true, {{"a", "1"}}},
        {"empty name: nothing", {{"a", "1"}}, "", "v", true, {{"a", "1"}}},
        {"empty name and value: nothing", {{"", "x"}}, "", "", true, {{"", "x"}}},
        {"folded acts on the last match", {{"a", "1"}, {"A", "2"}}, "A", "3", true, {{"a", "1"}, {"A", "3"}}},
        {"folded acts on the last match (other spelling)", {{"a", "1"}, {"A", "2"}}, "a", "3", true,
         {{"a", "1"}, {"A", "3"}}},
        {"exact picks its own spelling", {{"a", "1"}, {"A", "2"}}, "a", "3", false, {{"a", "3"}, {"A", "2"}}},
        {"deletes the last of repeated names", {{"a", "1"}, {"b", "2"}, {"a", "3"}}, "a", "", false,
         {{"a", "1"}, {"b", "2"}}},
        {"empty value filled in", {{"a", ""}}, "a", "5", false, {{"a", "5"}}},
        {"Polish UTF-8 folded", {{kSygnal, "1"}}, kSYGNAL, "2", true, {{kSygnal, "2"}}},
        {"Polish UTF-8 not folded", {{kSygnal, "1"}}, kSYGNAL, "2", false, {{kSygnal, "1"}, {kSYGNAL, "2"}}},
        {"Polish 1250 folded", {{kSygnal1250, "1"}}, kSYGNAL1250, "", true, {}},
        {"Polish letter is not its plain letter", {{kSygnal, "1"}}, "Sygnal", "2", true,
         {{kSygnal, "1"}, {"Sygnal", "2"}}},
        {"longer name does not match", {{"ab", "1"}}, "abc", "2", true, {{"ab", "1"}, {"abc", "2"}}},
    };
    for (const SetCase& c : cases) {
        TOUAttrArray list = c.before;
        AttrSet(list, c.name, c.value, c.folded);
        EXPECT_EQ(Show(list), Show(c.after)) << c.what;

        // The same case runs through AttrSetItem on a fresh copy, so both entry points must stay
        // in step.
        TOUAttrArray viaItem = c.before;
        AttrSetItem(viaItem, TOUAttribute{c.name, c.value}, c.folded);
        EXPECT_EQ(Show(viaItem), Show(c.after)) << c.what << " (AttrSetItem)";
    }
}

TEST(AttrSet, ElementOfTheListAsArgument)
{
    // The arguments below are strings that live inside the list being changed. An implementation
    // that shortens the list while still reading its argument would compare against moved text.
    TOUAttrArray list{{"a", "1"}, {"b", "a"}};
    AttrSetItem(list, list[0], false); // same name and value: unchanged
    EXPECT_EQ(Show(list), "[a=1][b=a]");
    AttrSet(list, list[1].Value, "", false); // deletes "a" through b's value
    EXPECT_EQ(Show(list), "[b=a]");
    // The list is now {b=a}, so the temporary has the name "a" and the value "b". It holds its own
    // copies of both.
    AttrSetItem(list, TOUAttribute{list[0].Value, list[0].Name}, false); // appends a=b
    EXPECT_EQ(Show(list), "[b=a][a=b]");
}

// A name is found folded exactly when SameTextPL calls the two the same,
// and unfolded exactly when they are equal, for every pair of these names
// (ASCII letters and the signs next to them, Polish letters in UTF-8 and
// Windows-1250, a differing pair before and after a Polish letter).
TEST(AttrHas, FoldedAgreesWithSameTextPL)
{
    // The signs are chosen in pairs that differ by 0x20, as "A" and "a" do: "@" and "`", "[" and
    // "{", "^" and "~", "_" and 0x7F. Folding by flipping that bit alone would wrongly match them.
    // The split literals such as "\xC5\x81" "a" keep the letter from being read as a further hex
    // digit.
    const std::vector<std::string> names = {
        "typ", "TYP", "Typ", "tyq", "@a", "`a", "[x", "{x", "^z", "~z", "a_", "A_", "a\x7F", "A\x7F",
        kSygnal, kSYGNAL, kSygnal1250, kSYGNAL1250, "Sygnal", "sygna\xC5\x82", "sYgna\xB3", "xygna\xC5\x82",
        "Sygna\xC5\x81x", "SYGNA\xC5\x82X", "\xC5\x81" "a", "\xC5\x82" "A", "\xC5\x82" "B", "", "a",
    };
    for (const std::string& a : names) {
        // The value is not empty on purpose: AttrHas reports false for an empty one, which would
        // hide the result of the name comparison. The pair of two empty names counts as a match
        // here, although AttrSet ignores an empty name.
        const TOUAttrArray list{{a, "1"}};
        for (const std::string& b : names) {
            EXPECT_EQ(AttrHas(list, b, true), SameTextPL(a, b)) << a << " / " << b;
            EXPECT_EQ(AttrHas(list, b, false), a == b) << a << " / " << b;
        }
    }
}

TEST(AttrClear, EmptiesTheList)
{
    TOUAttrArray list{{"a", "1"}, {"b", "2"}};
    AttrClear(list);
    EXPECT_TRUE(list.empty());
}

// One list filled by other means than AttrSet: repeated names in two
// spellings and an empty value.
const TOUAttrArray kList{
    {"a", "1"},        {"A", "2"},         {"num", "12x"},  {"n", "-42"},    {"comma", "0,25"},
    {"dot", "1.5"},    {"bad", "1,000.5"}, {"b1", "1"},     {"bt", "true"},  {"b0", "0"},
    {"empty", ""},     {kSygnal, "9"},     {"big", "2147483648"}, {"max", "2147483647"},
    {"b2", "01"},      {"hu", "abc"},
};

TEST(AttrGet, StrTakesTheFirstMatch)
{
    struct Case {
        std::string name;
        bool folded;
        std::string expected;
    };
    // The default stands for a missing name, not for an empty value. Names are not trimmed, so "a
    // " does not find "a".
    const Case cases[] = {
        {"A", true, "1"},      // first match under folding is "a"
        {"A", false, "2"},     // exact only
        {"a", false, "1"},
        {"missing", true, "def"},
        {"empty", true, ""},   // present with an empty value: not the default
        {kSYGNAL, true, "9"},
        {kSYGNAL, false, "def"},
        {"", true, "def"},
        {"a ", true, "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrGetStr(kList, c.name, "def", c.folded), c.expected) << c.name << " " << c.folded;
}

TEST(AttrGet, IntConvertsOrGivesDefault)
{
    struct Case {
        std::string name;
        int32_t expected;
    };
    // A text that is not wholly a number gives the default, and so does one out of range:
    // 2147483647 is read, while 2147483648 gives 77 instead of wrapping to a negative number.
    const Case cases[] = {
        {"a", 1}, {"n", -42}, {"max", 2147483647},
        {"num", 77},   // "12x"
        {"big", 77},   // beyond 32 bits
        {"comma", 77}, {"empty", 77}, {"missing", 77}, {"hu", 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrGetInt(kList, c.name, 77, true), c.expected) << c.name;
    EXPECT_EQ(AttrGetInt(kList, "A", 0, false), 2);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal. It must come back unchanged as the default.
    EXPECT_EQ(AttrGetInt({}, "x", -2147483647 - 1, true), -2147483647 - 1);
}

TEST(AttrGet, FloatAcceptsCommaOrDot)
{
    struct Case {
        std::string name;
        double expected;
    };
    // Either separator works, but "1,000.5" has both and gives the default; there is no thousands
    // separator. The expected values are exact in binary, so plain equality is enough.
    const Case cases[] = {
        {"comma", 0.25}, {"dot", 1.5}, {"n", -42.0}, {"a", 1.0},
        {"bad", 9.5},    // two separators
        {"num", 9.5},    {"empty", 9.5}, {"missing", 9.5}, {"hu", 9.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrGetFloat(kList, c.name, 9.5, true), c.expected) << c.name;
}

TEST(AttrGet, FloatDefaultKeepsFullPrecision)
{
    // The default must be returned as the same double. A trip through a text of 15 digits would
    // turn it into 0.3 and fail the equality.
    const double def = 0.1 + 0.2; // 0.30000000000000004: more than 15 digits
    EXPECT_EQ(AttrGetFloat(kList, "missing", def, true), def);
    EXPECT_EQ(AttrGetFloat(kList, "hu", def, true), def);
    EXPECT_EQ(AttrGetFloat(kList, "missing", 1e300, true), 1e300);
}

TEST(AttrGet, BoolIsTrueOnlyForOne)
{
    struct Case {
        std::string name;
        bool def;
        bool expected;
    };
    // The default counts only when the name is missing. A present "true", "01" or empty value
    // reads as false even with a default of true.
    const Case cases[] = {
        {"b1", false, true},  {"bt", true, false}, {"b0", true, false}, {"b2", true, false},
        {"empty", true, false}, {"missing", true, true}, {"missing", false, false},
        {"a", false, true},   // first match "1"
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttrGetBool(kList, c.name, c.def, true), c.expected) << c.name << " " << c.def;
    EXPECT_FALSE(AttrGetBool(kList, "A", true, false)); // exact: "2"
}

TEST(AttrGet, TryGetAndHas)
{
    struct Case {
        std::string name;
        bool folded;
        bool has;          // AttrHas and AttrTryGetStr
        std::string str;   // AttrTryGetStr's value
        bool isInt;        // AttrTryGetInt
        int32_t intValue;  // meaningful when isInt
    };
    // An empty value counts as absent here, for AttrHas and AttrTryGetStr alike, whereas
    // AttrGetStr returns it as found. "12x" and "2147483648" are present as texts but not as
    // integers.
    const Case cases[] = {
        {"a", true, true, "1", true, 1},
        {"A", false, true, "2", true, 2},
        {"n", true, true, "-42", true, -42},
        {"num", true, true, "12x", false, 0},
        {"big", true, true, "2147483648", false, 0},
        {"empty", true, false, "", false, 0},
        {"missing", true, false, "", false, 0},
        {kSYGNAL, true, true, "9", true, 9},
        {kSYGNAL, false, false, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttrHas(kList, c.name, c.folded), c.has);
        // Starts with a leftover text to show that a failed lookup overwrites the output with an
        // empty string.
        std::string s = "old";
        EXPECT_EQ(AttrTryGetStr(kList, c.name, s, c.folded), c.has);
        EXPECT_EQ(s, c.str);
        int32_t v = 12345;
        EXPECT_EQ(AttrTryGetInt(kList, c.name, v, c.folded), c.isInt);
        // The integer is checked on success alone; its content after a failure is left open.
        if (c.isInt) {
            EXPECT_EQ(v, c.intValue);
        }
    }
}

TEST(AttrGet, HasFollowsTheFirstMatchOnly)
{
    // An empty first element hides a later non-empty one of the same name.
    const TOUAttrArray list{{"k", ""}, {"K", "v"}};
    // Folded, "K" meets the empty "k" first and stops there; the exact search skips it and finds
    // "v".
    EXPECT_FALSE(AttrHas(list, "K", true));
    EXPECT_TRUE(AttrHas(list, "K", false));
    EXPECT_EQ(AttrGetStr(list, "K", "d", true), "");
}

TEST(AttrCopy, GivesAnIndependentCopyOfTheSameLength)
{
    TOUAttrArray source{{"a", "1"}, {"a", "2"}, {"e", ""}};
    // The target starts longer than the source, so its fourth entry must vanish, not linger after
    // the copied three.
    TOUAttrArray target{{"x", "9"}, {"y", "8"}, {"z", "7"}, {"w", "6"}};
    AttrCopy(source, target);
    EXPECT_EQ(Show(target), "[a=1][a=2][e=]");
    // Changes both a value and a name in the source, since sharing of either string would show in
    // the target.
    AttrSet(source, "a", "changed", false);
    source[0].Name = "b";
    EXPECT_EQ(Show(target), "[a=1][a=2][e=]");

    AttrCopy({}, target);
    EXPECT_TRUE(target.empty());
}

} // namespace

}  // namespace attributes_test
