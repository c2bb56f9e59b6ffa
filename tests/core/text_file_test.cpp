/*
 * Checks how text lines become fields, typed values and keyword files. A line is split into raw
 * fields by separator and quotes, and entities are decoded later, when a call such as Str reads a
 * field. Tables with literal results pin down the line reader; the line view is then compared with
 * that reader call by call, refusals included. The file reader keeps the lines that have a keyword
 * and makes a line reader for one when it is first asked for. Settings have to be in place before
 * the split they are meant for.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"

namespace text_file_test {

namespace {

using Strs = std::vector<std::string>;

// Gives the message as text so that the exact wording can be compared. The text for the case
// without a throw matches no expected message, so a missing refusal fails the check. Exceptions of
// other types pass through and fail the test.
std::string ThrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EORVAError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// ---- Splitting ----

struct SplitCase {
    // Becomes part of the test's name, so gtest needs it unique in the suite and made of letters,
    // digits or underscores.
    const char* name;
    const char* sep;  // "" keeps the default blank
    bool collapse;
    std::string line;
    Strs fields;
};

class LineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplit, GivesTheFields)
{
    const SplitCase& c = GetParam();
    TORVATextFileLineReader r;
    r.ConfigureSep(c.sep, c.collapse);
    // A leftover field, so the rows that expect none also show that splitting clears the list.
    r.Fields = {"stale"};
    r.SplitLine(c.line);
    EXPECT_EQ(r.Fields, c.fields);
    EXPECT_EQ(r.Count(), static_cast<int32_t>(c.fields.size()));
}

// The UTF-8 byte order mark. It is dropped at the start of a line when all three bytes are there;
// the first two alone stay text.
const std::string kBom = "\xEF\xBB\xBF";

// With collapse, runs of separators and those at the edges make no empty fields, but a pair of
// quotes with nothing inside does. Without collapse each separator ends a field, so three tabs
// give four empty fields, while an empty line still gives none. A quote switches quoting on or off
// inside a field and does not end it: a"b c"d e gives "ab cd" and "e".
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplit,
    ::testing::Values(
        SplitCase{"QuotedKeepsBlanks", "", true, "odc  \"a b\"  c", {"odc", "a b", "c"}},
        SplitCase{"EmptyQuotesMakeAField", "", true, "x \"\" y", {"x", "", "y"}},
        SplitCase{"EmptyQuotesAtTheEnd", "", true, "x \"\"", {"x", ""}},
        SplitCase{"RunsAndEdgesCollapse", "", true, "  a   b  ", {"a", "b"}},
        SplitCase{"EmptyLine", "", true, "", {}},
        SplitCase{"OnlyBlanks", "", true, "   ", {}},
        SplitCase{"TouchingQuotedPiecesJoin", "", true, "\"a b\"\"c d\" e", {"a bc d", "e"}},
        SplitCase{"QuotesInsideAField", "", true, "a\"b c\"d e", {"ab cd", "e"}},
        SplitCase{"OpenQuoteRunsToTheEnd", "", true, "a \"b  c", {"a", "b  c"}},
        SplitCase{"EntitiesStayRaw", "", true, "&quot;x&quot; &tab;", {"&quot;x&quot;", "&tab;"}},
        SplitCase{"ByteOrderMarkDropped", "", true, kBom + "pkt 1", {"pkt", "1"}},
        SplitCase{"ByteOrderMarkAlone", "", true, kBom, {}},
        SplitCase{"ShortMarkIsText", "", true, "\xEF\xBB", {"\xEF\xBB"}},
        SplitCase{"ThreeTabsFourFields", "\t", false, "\t\t\t", {"", "", "", ""}},
        SplitCase{"LeadingTab", "\t", false, "\ta", {"", "a"}},
        SplitCase{"InnerRunKept", "\t", false, "a\t\tb", {"a", "", "b"}},
        SplitCase{"TrailingTab", "\t", false, "a\t", {"a", ""}},
        SplitCase{"SingleFieldNoCollapse", "\t", false, "a b", {"a b"}},
        SplitCase{"EmptyLineNoCollapse", "\t", false, "", {}},
        SplitCase{"QuotedTabWithCollapse", "\t", true, "\"a\tb\"\t\tc\t", {"a\tb", "c"}},
        SplitCase{"BlankWithoutCollapse", " ", false, " a  b", {"", "a", "", "b"}},
        SplitCase{"QuotedBlankIsTheLastCharacter", "", true, "x \"a \"", {"x", "a "}},
        SplitCase{"QuotedBlanksThenMore", "", true, "x \"a  b\"c  d", {"x", "a  bc", "d"}},
        SplitCase{"LongFieldsWhole", "", true, "odc_0123456789abcdefghij 1234.5678901234 k=wartosc_dluga_bardzo",
                  {"odc_0123456789abcdefghij", "1234.5678901234", "k=wartosc_dluga_bardzo"}},
        SplitCase{"OneCharacterFields", "", true, "a b c", {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<SplitCase>& i) { return std::string(i.param.name); });

// CR and LF are refused wherever they stand, also between quotes. A field that needs them has to
// carry them as entities.
TEST(LineReader, LinesHoldingCrOrLfAreRefused)
{
    for (const std::string line : {"a\rb", "a\nb", "\n", "ab\r", "\"a\r\"b", "\"a\";\n"}) {
        TORVATextFileLineReader r;
        EXPECT_EQ(ThrownMessage([&] { r.SplitLine(line); }),
                  "TORVATextFileLineReader.SplitLine: Niezakodowane znaki CR, LF niedozwolone");
    }
}

TEST(LineReader, OneReaderSplittingLineAfterLineKeepsOnlyTheLastLinesFields)
{
    // Longer fields and more of them first, then shorter and fewer: nothing of
    // an earlier line may stay behind, also after a quoted or a refused line.
    TORVATextFileLineReader r;
    r.SplitLine("odc_0123456789abcdefghij 1234.5678901234 k=wartosc_dluga_bardzo x y");
    r.SplitLine("ab 1 k=w");
    EXPECT_EQ(r.Fields, (Strs{"ab", "1", "k=w"}));
    r.SplitLine("\"a b\" c");
    EXPECT_EQ(r.Fields, (Strs{"a b", "c"}));
    r.SplitLine("wartosc_dluga_bardzo_bardzo_dluga q");
    EXPECT_EQ(r.Fields, (Strs{"wartosc_dluga_bardzo_bardzo_dluga", "q"}));
    // A refused line leaves no fields, neither its own nor those of the line before, and the
    // reader can go on with the next line.
    EXPECT_EQ(ThrownMessage([&] { r.SplitLine("a b\nc"); }),
              "TORVATextFileLineReader.SplitLine: Niezakodowane znaki CR, LF niedozwolone");
    EXPECT_EQ(r.Count(), 0);
    r.SplitLine("z");
    EXPECT_EQ(r.Fields, (Strs{"z"}));
    r.ConfigureSep("\t", false);
    r.SplitLine("\tlong_field_over_sixteen_chars\t");
    EXPECT_EQ(r.Fields, (Strs{"", "long_field_over_sixteen_chars", ""}));
    r.SplitLine("");
    EXPECT_EQ(r.Count(), 0);
}

// ---- Decoding and typed fields ----

TEST(LineReader, StrDecodesEntitiesCaseSensitively)
{
    TORVATextFileLineReader r;
    // Entity names must match in case, so &TAB; stays as text while &tab; becomes a tab. &br;
    // stands for CR and LF together, and &lf;&cr; keeps the order in which it was written.
    r.SplitLine("&quot;x&quot;&br;y a&tab;b&lf;&cr; &TAB;&Quot; plain");
    EXPECT_EQ(r.Str(0), "\"x\"\r\ny");
    EXPECT_EQ(r.Str(1), "a\tb\n\r");
    EXPECT_EQ(r.Str(2), "&TAB;&Quot;");
    EXPECT_EQ(r.Str(3), "plain");
    EXPECT_EQ(r._Read(0), "&quot;x&quot;&br;y");

    // Entities and the quote character follow the settings.
    TORVATextFileLineReader c;
    // The arguments are separator, quote character and collapse, then the entities for LF, CR,
    // line break, tab and quote.
    c.Configure(";", "'", true, "{lf}", "{cr}", "{br}", "{tab}", "{q}");
    // Splitting works on the raw text, so {q} opens no quoted part and turns into the quote
    // character only when Str decodes the field. The semicolon between real quotes belongs to the
    // second field.
    c.SplitLine("{q}a{q}{tab}{br};'x;y'{lf}{cr}");
    EXPECT_EQ(c.Str(0), "'a'\t\r\n");
    EXPECT_EQ(c.Str(1), "x;y\n\r");
}

TEST(LineReader, TypedFields)
{
    TORVATextFileLineReader r;
    r.SplitLine("k 12 x 2,5 1 0,0,255 -7 0.5 a/b a&slash;b/c");
    EXPECT_EQ(r.Int(1), 12);
    EXPECT_EQ(r.Int(2, -1), -1);
    EXPECT_EQ(r.Int(6), -7);
    // "2,5" is no whole number, so the default comes back rather than a cut-off 2. Float takes the
    // same field, with a comma or a point.
    EXPECT_EQ(r.Int(3, 9), 9);
    EXPECT_DOUBLE_EQ(r.Float(3), 2.5);
    EXPECT_DOUBLE_EQ(r.Float(7), 0.5);
    EXPECT_DOUBLE_EQ(r.Float(2, 7.5), 7.5);
    EXPECT_TRUE(r.Bool(4));
    EXPECT_FALSE(r.Bool(1));
    // Red is the lowest byte and blue the third: 0,0,255 is 255 * 65536 = 16711680. A single
    // integer is taken as it is.
    EXPECT_EQ(r.Color(5), 16711680);
    EXPECT_EQ(r.Color(1), 12);
    EXPECT_EQ(r.Color(2), 0);
    EXPECT_DOUBLE_EQ(r.FloatDecoded(3, 4), 2.5);
    EXPECT_DOUBLE_EQ(r.FloatDecoded(2, 4), 4.0);
    EXPECT_EQ(r.SlashPart(8, 1), "a");
    EXPECT_EQ(r.SlashPart(8, 2), "b");
    // The cut is made at the raw slash, before decoding, so &slash; stays inside the first part. A
    // field without a slash gives itself as part 2, as field 1 shows below.
    EXPECT_EQ(r.SlashPart(9, 1), "a/b");
    EXPECT_EQ(r.SlashPart(9, 2), "c");
    EXPECT_EQ(r.SlashPart(1, 2), "12");

    // The point is read from three fields in a row, here 6, 7 and 8.
    const TNXMPoint3D p = r.Point3D(6);
    EXPECT_DOUBLE_EQ(p.x, -7.0);
    EXPECT_DOUBLE_EQ(p.y, 0.5);
    EXPECT_DOUBLE_EQ(p.z, 0.0) << "a/b does not convert";
}

TEST(LineReader, FloatDecodedReadsTheDecodedField)
{
    // With the comma as quote character its entity decodes to a decimal
    // comma: the raw field "2{c}5" converts only once decoded.
    TORVATextFileLineReader r;
    r.Configure("", ",", true, "", "", "", "", "{c}");
    r.SplitLine("2{c}5");
    EXPECT_DOUBLE_EQ(r.Float(0, -1), -1.0);
    EXPECT_DOUBLE_EQ(r.FloatDecoded(0, -1), 2.5);
}

struct PairCase {
    std::string field;
    std::string name;
    std::string value;
};

TEST(LineReader, NameAndValueSplitAtTheFirstEquals)
{
    // The cut is made at the first raw equals sign and both halves are decoded afterwards:
    // a&equal;b=c gives the name "a=b" and the value "c". Without an equals sign the whole field
    // is the name and the value is empty.
    const PairCase cases[] = {
        {"a=b=c", "a", "b=c"},
        {"a&equal;b=c", "a=b", "c"},
        {"abc", "abc", ""},
        {"=v", "", "v"},
        {"n=&equal;&tab;", "n", "=\t"},
        {"&quot;p q&quot;=1", "\"p q\"", "1"},
    };
    for (const PairCase& c : cases) {
        TORVATextFileLineReader r;
        // Set directly, because SplitLine would cut the last row's field at its blank.
        r.Fields = {c.field};
        EXPECT_EQ(r.Name(0), c.name) << c.field;
        EXPECT_EQ(r.Value(0), c.value) << c.field;
        const TOUAttribute a = r.NameValue(0);
        EXPECT_EQ(a.Name, c.name);
        EXPECT_EQ(a.Value, c.value);
    }
    TORVATextFileLineReader r;
    r.SplitLine("f=1 g=0 n=42 m=x");
    EXPECT_TRUE(r.ValueBool(0));
    EXPECT_FALSE(r.ValueBool(1));
    EXPECT_EQ(r.ValueInt(2), 42);
    EXPECT_EQ(r.ValueInt(3), 0);
}

TEST(LineReader, AttributesFromAFieldOn)
{
    TORVATextFileLineReader r;
    // Names are compared without regard to case, and a later field changes an earlier one. A=3
    // puts 3 into the entry made by a=1, which keeps its name and place; b= with an empty value
    // removes the entry made by B=2. That leaves a, c and d.
    r.SplitLine("k a=1 B=2 A=3 b= c=\"x y\" d=&quot;");
    const TOUAttrArray attrs = r.Attributes(1);
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(attrs[0].Name, "a");
    EXPECT_EQ(attrs[0].Value, "3");
    EXPECT_EQ(attrs[1].Name, "c");
    EXPECT_EQ(attrs[1].Value, "x y");
    EXPECT_EQ(attrs[2].Name, "d");
    EXPECT_EQ(attrs[2].Value, "\"");
    EXPECT_EQ(r.Attributes(0).size(), 3u) << "the keyword has no value and sets nothing";
    EXPECT_EQ(r.Attributes(6).size(), 1u);
    // A start at or past the end gives an empty list, even while missing fields raise. A negative
    // start is refused, as the table of readers in the next test shows.
    EXPECT_TRUE(r.Attributes(7).empty());
    EXPECT_TRUE(r.Attributes(50).empty());
}

TEST(LineReader, MissingFieldsRefuseInEveryReaderUnlessSwitchedOff)
{
    TORVATextFileLineReader r;
    r.SplitLine("a \"b c\"");
    EXPECT_EQ(ThrownMessage([&] { r._Read(5); }),
              "TORVATextFileLineReader._Read: Brak parametru 5 w wierszu \"a bc\"");
    EXPECT_EQ(ThrownMessage([&] { r._Read(-1); }),
              "TORVATextFileLineReader._Read: Brak parametru -1 w wierszu \"a bc\"");

    // The calls are kept in a table so that the same ones run with raising on and off; they hold r
    // by reference and so see the switch below. The line has fields 0 and 1. Point3D(0) therefore
    // fails at its third field, and Attributes needs -1, since a start past the end is no error
    // for it.
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"Str", [&] { r.Str(2); }},
        {"Bool", [&] { r.Bool(2); }},
        {"Int", [&] { r.Int(2, 5); }},
        {"Color", [&] { r.Color(2); }},
        {"Float", [&] { r.Float(2, 1.5); }},
        {"FloatDecoded", [&] { r.FloatDecoded(2, 3); }},
        {"Point3D", [&] { r.Point3D(0); }},
        {"SlashPart", [&] { r.SlashPart(2, 1); }},
        {"Name", [&] { r.Name(2); }},
        {"Value", [&] { r.Value(2); }},
        {"NameValue", [&] { r.NameValue(2); }},
        {"ValueBool", [&] { r.ValueBool(2); }},
        {"ValueInt", [&] { r.ValueInt(2); }},
        {"Attributes", [&] { r.Attributes(-1); }},
    };
    for (const auto& [name, read] : readers) EXPECT_THROW(read(), EORVAError) << name;

    // From here a missing field reads as empty text. Calls with a default then return it, as
    // Int(2, 5) gives 5, and the others give 0, false or empty text.
    r.RaiseOutOfRangeException = false;
    for (const auto& [name, read] : readers) EXPECT_NO_THROW(read()) << name;
    EXPECT_EQ(r._Read(2), "");
    EXPECT_EQ(r.Str(2), "");
    EXPECT_FALSE(r.Bool(2));
    EXPECT_EQ(r.Int(2, 5), 5);
    EXPECT_EQ(r.Color(2), 0);
    EXPECT_DOUBLE_EQ(r.Float(2, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(r.FloatDecoded(2, 3), 3.0);
    const TNXMPoint3D p = r.Point3D(0);
    EXPECT_DOUBLE_EQ(p.x + p.y + p.z, 0.0);
    EXPECT_EQ(r.Name(2), "");
    EXPECT_EQ(r.Value(2), "");
    EXPECT_EQ(r.ValueInt(2), 0);
}

// ---- The line view reads as the line reader ----

struct ViewCase {
    const char* name;
    const char* sep;    // "" keeps the default blank
    const char* quote;  // "" keeps the default quote character
    bool collapse;
    // A std::string rather than a C string, because one row holds NUL bytes and passes its length.
    std::string line;
};

// What one reader gives for field i: the value, or the message it refused
// with.
template <class F>
std::string Outcome(F&& f)
{
    // The leading = or ! keeps a value apart from a refusal whose message happens to have the same
    // text.
    try {
        return "=" + f();
    } catch (const EORVAError& e) {
        return std::string("!") + e.what();
    }
}

// Comparing the bits tells -0 from 0 and shows a difference in the last place, both of which
// EXPECT_DOUBLE_EQ would let pass.
std::string Bits(double v)
{
    return std::to_string(std::bit_cast<uint64_t>(v));
}

class LineView : public ::testing::TestWithParam<ViewCase> {};

// Reader and view get the same settings and the same line, and each call is compared by its
// outcome. Since a refusal counts as an outcome, the view must give the reader's messages word for
// word. A change in the parsing or messages of one of them has to be made in the other too.
TEST_P(LineView, ReadsEveryFieldAsTheLineReader)
{
    const ViewCase& c = GetParam();
    TORVATextFileLineReader r;
    TORVATextFileLineView v;
    r.Configure(c.sep, c.quote, c.collapse);
    v.Configure(c.sep, c.quote, c.collapse);
    // Empty text means "keep the setting" to Configure, and a C string holding NUL is empty, so
    // this separator is put into the fields directly.
    if (std::string(c.name) == "NulSeparator") r.Separator = v.Separator = '\0';
    // The view is used line after line: an earlier line leaves nothing.
    v.SplitLine("stale_0123456789 fields of_an_earlier_line a=b");
    const std::string splitR = Outcome([&] {
        r.SplitLine(c.line);
        return std::string();
    });
    const std::string splitV = Outcome([&] {
        v.SplitLine(c.line);
        return std::string();
    });
    EXPECT_EQ(splitV, splitR);
    ASSERT_EQ(v.Count(), r.Count());
    for (int32_t k = 0; k < r.Count(); ++k) EXPECT_EQ(std::string(v.Field(k)), r.Fields[static_cast<size_t>(k)]) << k;
    for (const bool raise : {true, false}) {
        r.RaiseOutOfRangeException = raise;
        v.RaiseOutOfRangeException = raise;
        // Runs from one below the first field to two past the last, so missing fields are compared
        // on both sides.
        for (int32_t i = -1; i <= r.Count() + 1; ++i) {
            const auto both = [&](const char* what, auto fr, auto fv) {
                EXPECT_EQ(Outcome(fv), Outcome(fr)) << what << " " << i << (raise ? " raising" : "");
            };
            both("field", [&] { return r._Read(i); }, [&] { return std::string(v.Field(i)); });
            both("str", [&] { return r.Str(i); }, [&] { return v.Str(i); });
            both("str buffer", [&] { return r.Str(i); }, [&] {
                // Str may use b as storage for the decoded text, so the result is copied into a
                // string of its own before b goes out of scope.
                std::string b;
                return std::string(v.Str(i, b));
            });
            both("bool", [&] { return std::to_string(r.Bool(i)); }, [&] { return std::to_string(v.Bool(i)); });
            both("int", [&] { return std::to_string(r.Int(i, -3)); }, [&] { return std::to_string(v.Int(i, -3)); });
            both("float", [&] { return Bits(r.Float(i, -2.5)); }, [&] { return Bits(v.Float(i, -2.5)); });
            both("point", [&] {
                const TNXMPoint3D p = r.Point3D(i);
                return Bits(p.x) + " " + Bits(p.y) + " " + Bits(p.z);
            }, [&] {
                const TNXMPoint3D p = v.Point3D(i);
                return Bits(p.x) + " " + Bits(p.y) + " " + Bits(p.z);
            });
            both("pair", [&] {
                const TOUAttribute a = r.NameValue(i);
                return a.Name + "|" + a.Value;
            }, [&] {
                std::string_view n, w;
                v.NameValue(i, n, w);
                return std::string(n) + "|" + std::string(w);
            });
        }
    }
}

// Lines of every kind the readers meet, and lines whose separators, quotes
// and line breaks lie on either side of 16-byte boundaries.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineView,
    ::testing::Values(
        ViewCase{"Plain", "", "", true, "odc L0_D1 100.000 0.000 0 133.333 0,5 -0 it=L0_I0 otk=L0_DK"},
        ViewCase{"RunsAndEdges", "", "", true, "   a    b  c   "},
        ViewCase{"Empty", "", "", true, ""},
        ViewCase{"OnlyBlanks", "", "", true, "                    "},
        ViewCase{"ByteOrderMark", "", "", true, "\xEF\xBB\xBF" "wersja utr 4 utf8"},
        ViewCase{"ByteOrderMarkAlone", "", "", true, "\xEF\xBB\xBF"},
        ViewCase{"Quoted", "", "", true, "objs tekst T1 1 2 0 0 t=\"a  b\" c=1"},
        ViewCase{"QuoteAfterSixteen", "", "", true, "0123456789abcdef \"g h\" i"},
        ViewCase{"QuoteAtFifteen", "", "", true, "0123456789abcde\" x\""},
        ViewCase{"CrRefused", "", "", true, "a b\rc"},
        ViewCase{"LfAfterSixteen", "", "", true, "0123456789abcdefghij\n"},
        ViewCase{"Entities", "", "", true, "&quot;x&quot;&br;y a&tab;b n&equal;m=v&equal;w &TAB; p=&quot; q&slash;r/s"},
        ViewCase{"Pairs", "", "", true, "k a=b=c =v n= abc a&equal;b=c n=&equal;&tab;"},
        ViewCase{"Numbers", "", "", true, "1,5 2.5 -0 +7 1e3 .5 5. abc 0x10 1.2.3 99999999999999999999 - , 12345678901234567"},
        ViewCase{"SeparatorsAtBoundaries", "", "", true,
                 "0123456789abcde f0123456789abcd ef 0123456789ab cdef0123456789abcdef0123456789abcdef0 x"},
        ViewCase{"SixteenBytes", "", "", true, "0123456 89abcdef"},
        ViewCase{"SeventeenBytes", "", "", true, "0123456 89abcdef "},
        ViewCase{"SeparatorAsSixteenth", "", "", true, "0123456789abcde "},
        ViewCase{"LongLine", "", "", true,
                 "zwr L0_S0ZA 400.000 0.000 0 410.000 0.000 0 420.000 0.000 0 430.000 0.000 0 420.000 0.550 0 "
                 "430.000 1.650 0 it=L0_S0A typn=e nn=L0_G"},
        ViewCase{"TabsKeptEmpty", "\t", "", false, "\ta\t\tb\t"},
        ViewCase{"TabsOnly", "\t", "", false, "\t\t\t"},
        ViewCase{"BlankWithoutCollapse", " ", "", false, " a  b 0123456789abcdef  "},
        ViewCase{"OwnQuoteAndSeparator", ";", "'", true, ";a;;'b;c';d\"e;"},
        ViewCase{"OwnSeparatorNoQuote", ";", "'", false, "x;y\"z;;0123456789abcdef;"},
        ViewCase{"NulSeparator", "", "", false, std::string("a\0b\0\0c 0123456789abcdef\0", 24)}),
    [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// Numbers of every length of whole and decimal part (none to nine digits,
// leading zeros, signs, both separators, a stray sign or letter after), as
// the last field of a line and followed by a field of one to nine digits
// (so that the line ends two to ten bytes after it): the view reads each,
// and the field after it, to the bits the line reader reads.
TEST(LineViewNumbers, EveryLengthReadsAsTheLineReader)
{
    // Whole parts are cut from the front and decimals from the back, so the two parts differ. With
    // c = 2 and u = 3 the number is "90,568": two leading digits, a comma for odd u, and the last
    // three digits. With u = 0 the separator ends the number.
    const std::string cyfry = "9071234568";
    std::vector<std::string> liczby;
    for (int c = 0; c <= 9; ++c) {
        for (int u = -1; u <= 9; ++u) {
            // u = -1: no separator.
            for (const char* znak : {"", "-", "+"}) {
                std::string t = znak + cyfry.substr(0, static_cast<size_t>(c));
                if (u >= 0) t += (u % 2 == 0 ? "." : ",") + cyfry.substr(10 - static_cast<size_t>(u));
                // No sign, no digits and no separator would leave no field at all and move the
                // digits behind it into field 1.
                if (!t.empty()) liczby.push_back(t);
            }
        }
    }
    // Leading zeros, many digits and malformed numbers. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold exactly, so both must round it alike.
    for (const char* inna : {"0000000.5", "00000000.5", "1234567.1234567", "12345678", "0.12345678",
                             "9007199254740993", "1.2.3", "12x", "1-", "-+1", "1,5,", ".", "-.", "1e3"})
        liczby.push_back(inna);
    TORVATextFileLineReader r;
    TORVATextFileLineView v;
    for (const std::string& n : liczby) {
        for (int ogon = -1; ogon <= 9; ++ogon) {
            // ogon = -1: the number ends the line; else a blank and that many digits follow.
            if (ogon == 0) continue;
            // For "90,568" and ogon = 3 the line is "a 90,568 777".
            const std::string line = "a " + n + (ogon < 0 ? "" : " " + std::string(static_cast<size_t>(ogon), '7'));
            r.SplitLine(line);
            v.SplitLine(line);
            ASSERT_EQ(v.Count(), r.Count()) << line;
            EXPECT_EQ(Bits(v.Float(1, -2.5)), Bits(r.Float(1, -2.5))) << line;
            if (ogon >= 0) {
                EXPECT_EQ(Bits(v.Float(2, -2.5)), Bits(r.Float(2, -2.5))) << line;
            }
        }
    }
}

// ---- Settings ----

TEST(TextFileBase, DefaultsAndConfigure)
{
    TORVATextFileLineReader r;
    EXPECT_EQ(r.Separator, ' ');
    EXPECT_EQ(r.QuoteChar, '"');
    EXPECT_TRUE(r.Collapse);
    EXPECT_TRUE(r.RaiseOutOfRangeException);
    EXPECT_EQ(r.QuotEntity, "&quot;");
    EXPECT_EQ(r.TabEntity, "&tab;");
    EXPECT_EQ(r.BrEntity, "&br;");
    EXPECT_EQ(r.CrEntity, "&cr;");
    EXPECT_EQ(r.LfEntity, "&lf;");

    r.ConfigureSep("\t", false);
    EXPECT_EQ(r.Separator, '\t');
    EXPECT_EQ(r.QuoteChar, '"');
    EXPECT_FALSE(r.Collapse);
    // Empty text keeps the current setting, not the default: the separator stays the tab set
    // above. Collapse has no such value and is set by each accepted call.
    r.Configure("", "'", true, "", "<cr>");
    EXPECT_EQ(r.Separator, '\t');
    EXPECT_EQ(r.QuoteChar, '\'');
    EXPECT_TRUE(r.Collapse);
    EXPECT_EQ(r.CrEntity, "<cr>");
    EXPECT_EQ(r.LfEntity, "&lf;");

    EXPECT_EQ(ThrownMessage([&] { r.Configure("ab", "", true); }),
              "TORVATextFileBase.Configure: Niedozwolona wartość ab dla sep");
    // The comma would be a valid separator, but the quote text is too long. The separator must
    // still be the tab afterwards, so the arguments have to be checked before one of them is
    // stored.
    EXPECT_EQ(ThrownMessage([&] { r.Configure(",", "''", false); }),
              "TORVATextFileBase.Configure: Niedozwolona wartość '' dla quot");
    EXPECT_EQ(r.Separator, '\t') << "a refused call changes nothing";
    EXPECT_TRUE(r.Collapse);

    EXPECT_EQ(GetText("App.FileNotFound", {"fname", "a.txt"}, true), "Nie znaleziono pliku a.txt");
}

// ---- Keyword files ----

struct LoadCase {
    const char* name;
    const char* sep;
    bool collapse;
    Strs lines;
    Strs keywords;
    // Counted from 1 in the loaded text, with the dropped lines included, so that messages can
    // point at the source line.
    std::vector<int32_t> lineNos;
};

class FileLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FileLoad, KeepsKeywordLines)
{
    const LoadCase& c = GetParam();
    TORVATextFileReader f;
    f.ConfigureSep(c.sep, c.collapse);
    // The second Load has to replace this line, not add to it.
    f.Load({"old line"});
    f.Load(c.lines);
    ASSERT_EQ(f.Count(), static_cast<int32_t>(c.keywords.size()));
    for (int32_t i = 0; i < f.Count(); ++i) {
        EXPECT_EQ(f.Keyword(i), c.keywords[static_cast<size_t>(i)]);
        EXPECT_EQ(f.Lines()[static_cast<size_t>(i)].LineNo, c.lineNos[static_cast<size_t>(i)]);
        EXPECT_EQ(f.Lines()[static_cast<size_t>(i)].Text, c.lines[static_cast<size_t>(c.lineNos[i] - 1)]);
    }
    // Outside the range Keyword gives empty text, whereas Line throws.
    EXPECT_EQ(f.Keyword(-1), "");
    EXPECT_EQ(f.Keyword(f.Count()), "");
}

// The keyword runs up to the first separator, and a line is dropped when its keyword is empty or
// starts with two slashes. So "a // b" and "x//y" stay, "//x" goes, and the kept lines have the
// numbers 1, 2 and 4. Quotes do not count here: "a b" in quotes gives the keyword "a with its
// opening quote. Without collapse a leading tab makes the keyword empty, and the line is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileLoad,
    ::testing::Values(
        LoadCase{"CommentsAndEmptyLines", "", true,
                 {"", "   ", "// komentarz", "  // dalej słowa", "pkt 1 2"}, {"pkt"}, {5}},
        LoadCase{"SlashesLaterAreText", "", true, {"a // b", "x//y", "//x", "  b"}, {"a", "x//y", "b"}, {1, 2, 4}},
        LoadCase{"QuotesAreNotKnownToTheKeyword", "", true, {"\"a b\" c"}, {"\"a"}, {1}},
        LoadCase{"LeadingTabWithoutCollapseHasNoKeyword", "\t", false, {"\tabc", "abc\t", "\t"}, {"abc"}, {2}},
        LoadCase{"LeadingTabWithCollapse", "\t", true, {"\tabc", "\t\t"}, {"abc"}, {1}},
        LoadCase{"MarkStaysInTheKeyword", "", true, {"\xEF\xBB\xBFpkt 1"}, {"\xEF\xBB\xBFpkt"}, {1}}),
    [](const ::testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.name); });

TEST(FileReader, LineReadersAreMadeOnceWithTheSettingsOfThatMoment)
{
    TORVATextFileReader f;
    f.Configure("\t", "'", true, "", "", "", "", "{q}");
    f.Load({"\xEF\xBB\xBFkw\t'a\tb'\t{q}x", "second\ta b"});
    TORVATextFileLineReader& first = f.Line(0);
    // The byte order mark is gone from the split line, although Keyword would still show it.
    EXPECT_EQ(first.Fields, (Strs{"kw", "a\tb", "{q}x"}));
    EXPECT_EQ(first.Str(2), "'x");
    EXPECT_EQ(first.QuotEntity, "{q}");

    // A mark on the reader: if Line(0) split the line again, this field would be lost and the
    // count would be 3.
    first.Fields.push_back("extra");
    f.ConfigureSep(" ", true);
    EXPECT_EQ(&f.Line(0), &first);
    EXPECT_EQ(f.Line(0).Count(), 4) << "not split again";
    EXPECT_EQ(first.Separator, '\t') << "later settings do not reach it";
    // This reader is made after the change of settings, so the blank separates and the tab is part
    // of the field.
    EXPECT_EQ(f.Line(1).Fields, (Strs{"second\ta", "b"}));
    // Callers hold references, so making a reader for another line must not move or destroy the
    // earlier ones.
    EXPECT_EQ(first.Count(), 4) << "still valid while other lines are read";

    EXPECT_EQ(ThrownMessage([&] { f.Line(2); }), "TORVATextFileReader.Line: Indeks 2 poza zakresem");
    EXPECT_EQ(ThrownMessage([&] { f.Line(-1); }), "TORVATextFileReader.Line: Indeks -1 poza zakresem");
}

TEST(FileReader, ALineWithCrIsRefusedEachTime)
{
    TORVATextFileReader f;
    f.Load({"a b\rc"});
    ASSERT_EQ(f.Count(), 1);
    // Loading accepts the line; the refusal comes when it is split. The second attempt shows that
    // the failed first one left no half-made reader to be handed out.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ThrownMessage([&] { f.Line(0); }),
                  "TORVATextFileLineReader.SplitLine: Niezakodowane znaki CR, LF niedozwolone");
}

TEST(FileReader, UsualLoopOverAKeywordFile)
{
    TORVATextFileReader f;
    // The comment and the empty line are dropped, so the loop meets three lines. The sums are 1 +
    // 2.5 - 3 = 0.5 and 4 + 5 + 6 = 15, both exact in binary.
    f.Load({"// punkty", "pkt p1 1 2,5 -3", "", "opis \"Stacja A\" 0,128,255 typ=2 Rodzaj=&quot;", "pkt p2 4 5 6"});
    Strs names;
    std::vector<double> sums;
    for (int32_t i = 0; i < f.Count(); ++i) {
        TORVATextFileLineReader& l = f.Line(i);
        if (f.Keyword(i) == "pkt") {
            const TNXMPoint3D p = l.Point3D(2);
            names.push_back(l.Str(1));
            sums.push_back(p.x + p.y + p.z);
        } else if (f.Keyword(i) == "opis") {
            EXPECT_EQ(l.Str(1), "Stacja A");
            // Blue 255, green 128 and red 0, from the highest byte down, make 0xFF8000.
            EXPECT_EQ(l.Color(2), 0xFF8000);
            const TOUAttrArray a = l.Attributes(3);
            // The name is found although the file writes it in small letters.
            EXPECT_EQ(AttrGetInt(a, "TYP", -1, true), 2);
            EXPECT_EQ(AttrGetStr(a, "rodzaj", "", true), "\"");
        }
    }
    EXPECT_EQ(names, (Strs{"p1", "p2"}));
    EXPECT_EQ(sums, (std::vector<double>{0.5, 15.0}));
}

}  // namespace

}  // namespace text_file_test
