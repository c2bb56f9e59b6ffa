/*
 * Exercises reading and writing of ini files through real files in a temporary folder made anew
 * for each test. A test usually writes raw bytes, works through a TIniFile and then compares the
 * bytes on disk or reads them with a second object. The raw comparison matters, because it shows
 * line ends, order and comments that the reading methods hide.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "core/stream.h"
#include "core/types.h"

namespace ini_file_test {

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the path must be a writable string
        // and not a constant.
        std::string pattern = (fs::temp_directory_path() / "orva-ini-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = (dir_ / "settings.ini").string();
    }
    void TearDown() override
    {
        // The overload with an error code does not throw on a failed removal, so cleaning up
        // cannot turn a passing test into a failing one.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Write(const std::string& text) const
    {
        // Binary mode keeps the line ends as given, which the byte comparisons rely on.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read() const
    {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    std::string file_;
};

TEST_F(IniFileTest, ReadsSectionsAndKeysIgnoringCaseAndBlanks)
{
    // The text mixes CR LF, LF and a lone CR as line ends, and each must end a line. The mark at
    // the start must not become part of the first line.
    Write("\xEF\xBB\xBF"
          "Top=before any section\r\n"
          "[App]\r\n"
          "; Lang=commented\r\n"
          "# IP=commented too\r\n"
          "  Lang =  pl  \r\n"
          "IP=10.0.0.1\r\n"
          "IP=10.0.0.2\r\n"
          "Empty=\r\n"
          "no equals sign here\n"
          "[ Łódź ]\n"
          "Key=a=b\r"
          "[Other]\r\n"
          "Lang=en");
    const TIniFile ini(file_);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"App", "Lang", "pl"},
        {"APP", "lang", "pl"},
        {"App", "IP", "10.0.0.1"},   // the first of repeated keys
        {"App", "Empty", ""},        // present with an empty value
        {"App", "Missing", "def"},
        {"App", "; Lang", "def"},    // comments hold no keys
        {"App", "# IP", "def"},
        {"łÓdź", "KEY", "a=b"},     // Polish letters fold too; "=" in a value stays
        {"Other", "Lang", "en"},     // last line without a line end
        {"", "Top", "def"},          // lines before any section belong to none
        {"Nowhere", "Lang", "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.expected) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.SectionExists("other"));
    EXPECT_FALSE(ini.SectionExists("Top"));
    EXPECT_TRUE(ini.ValueExists("app", "empty"));
    EXPECT_FALSE(ini.ValueExists("App", "Missing"));
}

TEST_F(IniFileTest, TypedReadersFallBackToTheDefault)
{
    Write("[N]\nDec=-42\nHex=0x1F\nDollar=$10\nText=abc\nEmpty=\nBig=99999999999\nHalf=1,5\nQuarter=2.25\n"
          "One=1\nZero=0\nTwo=2\nYes=yes\n");
    const TIniFile ini(file_);
    struct IntCase {
        const char* key;
        int32_t expected;
    };
    // The default of 7 occurs nowhere in the file, so a 7 means fallback. "99999999999" exceeds 32
    // bits and falls back instead of wrapping, and "1,5" is not cut to 1.
    for (const IntCase& c : {IntCase{"Dec", -42}, IntCase{"Hex", 31}, IntCase{"Dollar", 16}, IntCase{"Text", 7},
                             IntCase{"Empty", 7}, IntCase{"Big", 7}, IntCase{"Missing", 7}, IntCase{"Half", 7}})
        EXPECT_EQ(ini.ReadInteger("N", c.key, 7), c.expected) << c.key;

    struct BoolCase {
        const char* key;
        bool def;
        bool expected;
    };
    // Numbers other than zero are true, as "Two" shows. "yes" is not a number, so it returns
    // whichever default was passed, which is why it is tried with both.
    for (const BoolCase& c : {BoolCase{"One", false, true}, BoolCase{"Zero", true, false},
                              BoolCase{"Two", false, true}, BoolCase{"Yes", false, false},
                              BoolCase{"Yes", true, true}, BoolCase{"Missing", true, true}})
        EXPECT_EQ(ini.ReadBool("N", c.key, c.def), c.expected) << c.key;

    struct FloatCase {
        const char* key;
        double expected;
    };
    // Both the comma in "1,5" and the point in "2.25" are accepted as the decimal mark.
    for (const FloatCase& c : {FloatCase{"Half", 1.5}, FloatCase{"Quarter", 2.25}, FloatCase{"Dec", -42.0},
                               FloatCase{"Text", 0.125}, FloatCase{"Missing", 0.125}})
        EXPECT_DOUBLE_EQ(ini.ReadFloat("N", c.key, 0.125), c.expected) << c.key;
}

TEST_F(IniFileTest, WritesKeepTheRestOfTheFileAndGoToDiskAtOnce)
{
    Write("\xEF\xBB\xBF; settings\r\n[App]\r\nLang=pl\r\n; note\r\nIP=1.2.3.4\r\n\r\n[Sound]\nVolume=0.5\n");
    TIniFile ini(file_);
    ini.WriteString("app", "LANG", "en");        // replaced in place, name kept
    ini.WriteInteger("App", "Port", -6014);      // new key after the last value
    ini.WriteBool("Sound", "Mute", true);
    ini.WriteFloat("Sound", "Volume", 0.75);
    ini.WriteFloat("New", "Ratio", 1e20);        // new section at the end
    ini.WriteBool("New", "Off", false);
    EXPECT_FALSE(ini.Dirty());
    // Saving rewrites all line ends as CR LF, also those of the [Sound] part that had bare LF.
    // Port lands before the blank line, which keeps separating the sections, and the comments and
    // the leading mark survive.
    EXPECT_EQ(Read(),
              "\xEF\xBB\xBF; settings\r\n[App]\r\nLang=en\r\n; note\r\nIP=1.2.3.4\r\nPort=-6014\r\n\r\n"
              "[Sound]\r\nVolume=0.75\r\nMute=1\r\n[New]\r\nRatio=1E20\r\nOff=0\r\n");

    // A second object reads from disk, so these results cannot come from what the first one holds
    // in memory.
    const TIniFile again(file_);
    EXPECT_EQ(again.ReadInteger("App", "Port", 0), -6014);
    EXPECT_TRUE(again.ReadBool("Sound", "Mute", false));
    EXPECT_DOUBLE_EQ(again.ReadFloat("New", "Ratio", 0), 1e20);
    EXPECT_EQ(again.ReadString("App", "Lang", ""), "en");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection)
{
    Write("[A]\nx=1\ny=2\n[B]\nz=3\n");
    TIniFile ini(file_);
    // Names match in any case for deleting too, and a missing key or section is passed over
    // without an exception.
    ini.DeleteKey("a", "X");
    ini.DeleteKey("A", "missing");
    ini.DeleteKey("Missing", "x");
    ini.EraseSection("b");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_EQ(ini.ReadString("A", "y", ""), "2");
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(Read(), "[A]\r\ny=2\r\n");
}

TEST_F(IniFileTest, CachedUpdatesWaitForUpdateFileOrTheDestructor)
{
    Write("[A]\nx=1\n");
    {
        TIniFile ini(file_);
        ini.CacheUpdates = true;
        ini.WriteString("A", "x", "2");
        EXPECT_TRUE(ini.Dirty());
        // The file still has its bare LF, so not even the line ends have been touched before
        // UpdateFile.
        EXPECT_EQ(Read(), "[A]\nx=1\n");
        ini.UpdateFile();
        EXPECT_FALSE(ini.Dirty());
        EXPECT_EQ(Read(), "[A]\r\nx=2\r\n");
        ini.WriteString("A", "x", "3");
        EXPECT_EQ(Read(), "[A]\r\nx=2\r\n");
    }
    // The change to 3 was pending when the inner block ended, so the destructor must have saved
    // it.
    EXPECT_EQ(Read(), "[A]\r\nx=3\r\n");
}

TEST_F(IniFileTest, MissingFileIsEmptyAndCreatedByTheFirstWrite)
{
    TIniFile ini(file_);
    EXPECT_EQ(ini.ReadString("App", "Lang", "def"), "def");
    EXPECT_FALSE(fs::exists(file_));
    ini.WriteString("App", "Lang", "pl");
    EXPECT_EQ(Read(), "[App]\r\nLang=pl\r\n");
}

TEST_F(IniFileTest, WriteToAnUnwritablePlaceRaises)
{
    TIniFile ini((dir_ / "no-such-folder" / "x.ini").string());
    // Constructing the object for a missing folder does not throw; the error appears at the first
    // write, since the folder is not created.
    EXPECT_THROW(ini.WriteString("A", "x", "1"), EFOpenError);
}

TEST_F(IniFileTest, ValuesCannotStartLinesOfTheirOwnAndBadNamesAreRefused)
{
    TIniFile ini(file_);
    // Each CR and each LF becomes one blank, so CR LF leaves two. Without this the value would add
    // a section of its own when read back.
    ini.WriteString("App", "Name", "Jan\r\n[Evil]\nIP=6.6.6.6");
    const TIniFile again(file_);
    EXPECT_EQ(again.ReadString("App", "Name", ""), "Jan  [Evil] IP=6.6.6.6");
    EXPECT_FALSE(again.SectionExists("Evil"));

    // A key or section like these could not be read back under the same name: "a=b" would split at
    // the first "=", " x" would lose its blank and ";x" would turn into a comment.
    const std::pair<const char*, const char*> bad[] = {
        {"App", ""}, {"App", "a=b"}, {"App", " x"}, {"App", ";x"}, {"App", "#x"}, {"App", "[x"},
        {"App", "a\nb"}, {"A]", "x"}, {"[A", "x"}, {" A", "x"}, {"A\n", "x"},
    };
    for (const auto& [section, key] : bad)
        EXPECT_THROW(ini.WriteString(section, key, "v"), EORVAError) << section << "/" << key;
    EXPECT_EQ(Read(), "[App]\r\nName=Jan  [Evil] IP=6.6.6.6\r\n");
}

// A key at the top of a file that begins with the bytes of a byte-order mark
// (after a blank that a value line does not keep) is read back whole after
// a save, and the saved file reads back the same.
TEST_F(IniFileTest, AKeyBeginningWithTheMarksBytesSurvivesASave)
{
    const std::string key = "\xEF\xBB\xBF\tk";
    // The leading tab keeps the three bytes away from the start of the file, so they are read as
    // part of the key. Saving drops that tab, and the saved file needs a mark of its own in front,
    // or the key's bytes would be taken for the mark.
    Write("\t" + key + "=v\n[App]\nName=Jan\n");
    {
        TIniFile ini(file_);
        ini.WriteString("App", "Name", "Ewa");
    }
    const std::string saved = Read();
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + key + "=v\r\n[App]\r\nName=Ewa\r\n");
    {
        // Two further writes end on the same value, so equal bytes prove that repeated saves do
        // not pile up marks.
        TIniFile ini(file_);
        ini.WriteString("App", "Name", "Jan");
        ini.WriteString("App", "Name", "Ewa");
    }
    EXPECT_EQ(Read(), saved);
}

}  // namespace

}  // namespace ini_file_test
