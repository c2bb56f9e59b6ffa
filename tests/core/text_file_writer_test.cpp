// The line builder: fields joined by the separator, texts encoded so that
// the line reader gives them back.

#include <gtest/gtest.h>

#include <string>

#include "core/text_file.h"
#include "core/utils.h"

namespace text_file_writer_test {

TEST(TextFileLineWriter, EncodesTextsAsTheReaderExpects)
{
    struct Przypadek {
        std::string Tekst;
        char Separator;
        std::string Pole;
    };
    // A text gets quotes when it is empty or holds the separator: with a blank as separator "a b"
    // is quoted, with a tab it stays bare. Tabs, line ends and inner quotes become entities
    // whatever the separator, so "x\ty z" gets both treatments.
    const Przypadek przypadki[] = {
        {"", ' ', "\"\""},
        {"a b", ' ', "\"a b\""},
        {"a b", '\t', "a b"},
        {"a\"b", '\t', "a&quot;b"},
        {"a\tb", '\t', "a&tab;b"},
        {"a\r\nb\rc\nd", '\t', "a&br;b&cr;c&lf;d"},
        {"x\ty z", ' ', "\"x&tab;y z\""},
        {"Jarzębin", ' ', "Jarzębin"},
    };
    for (const Przypadek& p : przypadki) {
        TORVATextFileLineWriter w;
        w.Configure(std::string(1, p.Separator), "", false);
        EXPECT_EQ(w.EncodeField(p.Tekst), p.Pole) << p.Tekst;
    }
}

TEST(TextFileLineWriter, BuildsALineTheReaderSplitsBack)
{
    TORVATextFileLineWriter w;
    w.AddBool(true);
    w.AddFloat(-1, 2.5);
    // The first argument of AddFloat is the number of decimals: -1 leaves 2.5 as it is, while 2
    // further down turns 1.0 into "1.00".
    EXPECT_EQ(w.Line(), "1 2.5");
    w.AddStr("");
    w.AddStr("dwa słowa");
    w.AddStr("cudzy\"słów\nnowy wiersz");
    w.AddFloat(2, 1.0);
    w.AddBool(false);

    TORVATextFileLineReader r;
    r.Configure(" ", "\"", false);
    r.SplitLine(w.Line());
    // The empty text still counts as field 2 because it is written as a pair of quotes.
    ASSERT_EQ(r.Count(), 7);
    EXPECT_EQ(r.Str(2), "");
    EXPECT_EQ(r.Str(3), "dwa słowa");
    EXPECT_EQ(r.Str(4), "cudzy\"słów\nnowy wiersz");
    EXPECT_EQ(r.Str(5), "1.00");
    EXPECT_EQ(r.Str(6), "0");

    w.Clear();
    EXPECT_EQ(w.Line(), "");
    w.Configure("\t", "", false);
    w.AddStr("a b");
    w.AppendField("c");
    EXPECT_EQ(w.Line(), "a b\tc");
}

TEST(TextFileLineWriter, ColourTextsAndForcedExtensions)
{
    EXPECT_EQ(ColorToRGBStr(0), "0,0,0");
    EXPECT_EQ(ColorToRGBStr(255), "255,0,0");
    // Red sits in the lowest byte, so 96 * 256 is green 96 and 255 * 65536 is blue 255.
    EXPECT_EQ(ColorToRGBStr(96 * 256 + 255 * 65536), "0,96,255");
    EXPECT_EQ(ColorToRGBStr(-5), "-5");
    for (int32_t c : {0, 1, 0x123456, 0xFFFFFF}) EXPECT_EQ(StrToColorDef(ColorToRGBStr(c), -1), c);

    EXPECT_EQ(ForceFileExt("wyciag", "html"), "wyciag.html");
    EXPECT_EQ(ForceFileExt("wyciag.HTML", "html"), "wyciag.HTML");
    // An extension that merely resembles the wanted one is kept and the new one added after it.
    EXPECT_EQ(ForceFileExt("wyciag.htm", "html"), "wyciag.htm.html");
    EXPECT_EQ(ForceFileExt("a.csv.txt", "csv"), "a.csv.txt.csv");
}

}  // namespace text_file_writer_test
