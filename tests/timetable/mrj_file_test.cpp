// The ".srj" reader: comments, headers (format name, encoding, separator,
// collapsing), file attributes, line layouts and their replacement,
// attribute lines of other layouts, train and point lines, and the layouts
// kept for the editor.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/types.h"
#include "timetable/mrj.h"

namespace mrj_file_test {

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

TMRJ Wczytaj(const TOUArrayOfString& Linie)
{
    TMRJ m;
    m.WczytajPlik(Linie);
    return m;
}

TEST(MRJPlik, WithoutAHeaderTabsAndTheBuiltInLayouts)
{
    const TMRJ m = Wczytaj({"// a comment", "", "info\tnazwa=Linia 1\tautor=Ja", "trasa\t1234\tdni=1-5",
                            "Kraków\t10:00\t10:02\ttor=3\tRodz=IC", "Wrocław\t\t10:40", "Opole\t11:00\t"});
    EXPECT_EQ(m.AtrPliku("nazwa"), "Linia 1");
    EXPECT_EQ(m.AtrPliku("autor"), "Ja");
    ASSERT_EQ(m.LiczbaTras(), 1);
    EXPECT_EQ(m.NumerTrasy(0), "1234");
    EXPECT_EQ(m.AtrTrasy(0, "dni"), "1-5");
    ASSERT_EQ(m.LiczbaPunktow(0), 3);
    const TMRJTrPunkt k = m.Punkt(0, 0);
    EXPECT_EQ(k.Nazwa, "Kraków");
    EXPECT_DOUBLE_EQ(k.Prz, Hm(10, 0));
    EXPECT_DOUBLE_EQ(k.Odj, Hm(10, 2));
    EXPECT_EQ(k.Tor, "3");
    EXPECT_EQ(k.Wlasc, (TOUAttrArray{{"rodz", "IC"}}));
    // A middle point with a departure only arrives then too.
    EXPECT_DOUBLE_EQ(m.Punkt(0, 1).Prz, Hm(10, 40));
    EXPECT_EQ(m.Punkt(0, 2).Odj, -1.0);
    EXPECT_EQ(m.LiczbaPostow(), 3);
    EXPECT_EQ(m.Formaty(), (TOUArrayOfString{"format punkt nazwa prz odj wlasc", "format pociag numer wlasc"}));
}

TEST(MRJPlik, HeadersSetTheSeparatorAndCollapsing)
{
    // After each header: a train line, the line of the case, then "B" TAB
    // "10:10", a point with tab separators and one field with blanks.
    struct Przypadek {
        const char* Naglowek;
        const char* Linia;
        int32_t Punkty;
        const char* Nazwa;
        int32_t Prz;  // minutes, -1 none
        const char* Tor;
        const char* Uwaga;
    };
    const Przypadek przypadki[] = {
        {"wersja mrj 1 utf8 space 1", "A  10:00   10:02 tor=3", 1, "A", 600, "3", "runs of blanks are one"},
        {"wersja mrj 1 utf8 spacja 0", "A 10:00 10:02 tor=3", 1, "A", 600, "3", "blanks, one each"},
        {"wersja mrj 1 utf8 space 0", "A  10:00 10:02 tor=3", 1, "A", -1, "3", "an empty field between blanks"},
        {"wersja mrj 1 utf8 tab 1", "A\t\t10:00\t10:02\ttor=3", 2, "A", 600, "3", "collapsed tabs"},
        {"wersja mrj 1 utf8 ; 1", "A\t\t10:00\t10:02\ttor=3", 2, "A", -1, "3", "another separator: tabs, kept"},
        {"wersja MRJ 1 UTF8 TAB 0", "A\t10:00\t10:02\ttor=3", 2, "A", 600, "3", "names in any case"},
        {"wersja mrj 1 utf8 tab 0", "  // a note", 1, "B", 610, "", "one field: ignored"},
        {"wersja mrj 1 utf8 space 1", "  // a b", 1, "//", -1, "", "blanks before // make no comment"},
        {"\xEF\xBB\xBFwersja mrj 1 utf8 space 0", "A 10:00 10:02 tor=3", 1, "A", 600, "3", "a byte-order mark"},
    };
    for (const Przypadek& p : przypadki) {
        const TMRJ m = Wczytaj({p.Naglowek, "pociag 1", "pociag\t1", p.Linia, "B\t10:10"});
        ASSERT_EQ(m.LiczbaTras(), 1) << p.Uwaga;
        EXPECT_EQ(m.LiczbaPunktow(0), p.Punkty) << p.Uwaga;
        const TMRJTrPunkt k = m.Punkt(0, 0);
        EXPECT_EQ(k.Nazwa, p.Nazwa) << p.Uwaga;
        EXPECT_DOUBLE_EQ(k.Prz, p.Prz < 0 ? -1.0 : p.Prz / 1440.0) << p.Uwaga;
        EXPECT_EQ(k.Tor, p.Tor) << p.Uwaga;
    }
}

TEST(MRJPlik, AnsiLinesAreConvertedAndLaterHeadersApply)
{
    const TMRJ m = Wczytaj({"wersja mrj 1 ansi tab 0", "pociag\t1", "\xA3\xF3\x64\x9F\t10:00\t10:02",
                            "wersja mrj 1 utf8 tab 0", "Łódź Kaliska\t10:10"});
    ASSERT_EQ(m.LiczbaPunktow(0), 2);
    EXPECT_EQ(m.Punkt(0, 0).Nazwa, "Łódź");
    EXPECT_EQ(m.Punkt(0, 1).Nazwa, "Łódź Kaliska");
}

TEST(MRJPlik, BadHeadersStopTheReading)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 120);
    try {
        m.WczytajPlik({"pociag\t1", "A\t10:00", "wersja xyz 1 utf8 tab 0", "B\t10:10"});
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMRJ.WczytajPlik: niepoprawny format: xyz");
    }
    EXPECT_EQ(m.LiczbaPunktow(0), 1) << "what was read before stays";
    EXPECT_EQ(m.Data(), 45000);
    try {
        m.WczytajPlik({"wersja mrj 1"});
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(m.LiczbaTras(), 0);
}

TEST(MRJPlik, LayoutsAreDefinedReplacedAndKept)
{
    const TMRJ m = Wczytaj({
        "info\taliasy=A,Ab\tnic",
        "format\tpociag\tnumer\tdni\twlasc",
        "format\tuwagi\ttekst",
        "format\tkrotki",
        "uwagi\tprzed pociągiem",
        "pociag\t1\t1-5\trodz=R\tprzewoznik=X",
        "uwagi\tSome text\tignored",
        "A\t10:00\t10:02",
        "format\ttrasa\tnumer",
        "pociąg\t2\tdni=6\trodz=R",
        "Pociag\t10:00",
        "format\tpunkt\tnazwa\tblank\todj\ttor",
        "pociag\t3",
        "B\t10:00\t10:05\t2\tx=1",
        "C\t10:20\t10:25\ttor=4",
    });
    EXPECT_EQ(m.AtrPliku("aliasy"), "A,Ab");
    ASSERT_EQ(m.LiczbaTras(), 3);
    EXPECT_EQ(m.AtrTrasy(0, "dni"), "1-5");
    EXPECT_EQ(m.AtrTrasy(0, "przewoznik"), "X");
    EXPECT_EQ(m.AtrTrasy(0, "tekst"), "Some text");
    EXPECT_EQ(m.LiczbaPunktow(0), 1);
    // "pociąg" starts a train; the replaced layout takes no more fields.
    EXPECT_EQ(m.NumerTrasy(1), "2");
    EXPECT_EQ(m.AtrTrasy(1, "dni"), "");
    EXPECT_EQ(m.AtrTrasy(1, "rodz"), "");
    EXPECT_EQ(m.LiczbaPunktow(1), 1) << "\"Pociag\" is a point";
    // The new point layout: a skipped column, no attributes beyond the last.
    ASSERT_EQ(m.LiczbaPunktow(2), 2);
    const TMRJTrPunkt b = m.Punkt(2, 0);
    EXPECT_EQ(b.Prz, -1.0);
    EXPECT_DOUBLE_EQ(b.Odj, Hm(10, 5));
    EXPECT_EQ(b.Tor, "2");
    EXPECT_TRUE(b.Wlasc.empty());
    EXPECT_EQ(m.Punkt(2, 1).Tor, "tor=4");
    EXPECT_EQ(m.Formaty(), (TOUArrayOfString{"format punkt nazwa blank odj tor", "format trasa numer",
                                             "format uwagi tekst"}));
}

TEST(MRJPlik, FieldsQuotesAndEntities)
{
    const TMRJ m = Wczytaj({"pociag\t1\t\"uwagi=a\tb\"\tx&equal;y=c&equal;d&tab;e\tnazwa=\"IC\"\tpusty",
                            "A\t10:00\t10:02\tuwagi=&quot;x&quot;&br;y", "B\t10:10\t-\tlinia=\tkm=1,5"});
    EXPECT_EQ(m.AtrTrasy(0, "uwagi"), "a\tb");
    EXPECT_EQ(m.AtrTrasy(0, "x=y"), "c=d\te");
    EXPECT_EQ(m.AtrTrasy(0, "nazwa"), "IC");
    EXPECT_EQ(m.AtrPunktu(0, 0, "uwagi", false), "\"x\"\r\ny");
    EXPECT_EQ(m.AtrPunktu(0, 1, "km", false), "1,5");
    EXPECT_EQ(m.Punkt(0, 1).Odj, -1.0);
}

TEST(MRJPlik, ReadingReplacesTheTimetableButKeepsTheDate)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 60);
    m.WczytajPlik({"pociag\t1", "A\t\t10:00", "B\t10:10"});
    ASSERT_GE(m.UruchomPociag(0, 0, true), 0);
    m.DodajOdwolany(0, 3);
    m.Zmiana = false;
    m.WczytajPlik({"pociag\t2", "C\t\t11:00", "D\t11:10"});
    EXPECT_TRUE(m.Zmiana);
    EXPECT_EQ(m.LiczbaTras(), 1);
    EXPECT_EQ(m.NumerTrasy(0), "2");
    EXPECT_EQ(m.LiczbaPociagow(), 0);
    EXPECT_TRUE(m.Odwolane().empty());
    EXPECT_EQ(m.LiczbaPostow(), 2);
    EXPECT_EQ(m.IndeksPostu("A"), -1);
    EXPECT_EQ(m.Data(), 45000);
}

}  // namespace mrj_file_test
