// The ".srj" reader: comments, headers (format name, encoding, separator,
// collapsing), file attributes, line layouts and their replacement,
// attribute lines of other layouts, train and point lines, and the layouts
// kept for the editor.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "tests/support/temp_dir.h"
#include "timetable/mrj.h"

namespace mrj_file_test {

// Minutes since midnight over the 1440 of a day: 10:02 gives 602 / 1440.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Reads the lines into a fresh timetable and returns it. An exception from the reading passes
// through, so cases that expect one call WczytajPlik themselves and can still look at the object
// afterwards.
TMRJ Wczytaj(const TOUArrayOfString& Linie)
{
    TMRJ m;
    m.WczytajPlik(Linie);
    return m;
}

TEST(MRJPlik, WithoutAHeaderTabsAndTheBuiltInLayouts)
{
    // No header means tab as separator. "trasa" starts a train as "pociag" does, and fields beyond
    // the fixed columns are read as name=value.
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
    // "tor" went into its own field, so the list holds the other attribute alone, with its name in
    // lower case.
    EXPECT_EQ(k.Wlasc, (TOUAttrArray{{"rodz", "IC"}}));
    // A middle point with a departure only arrives then too.
    EXPECT_DOUBLE_EQ(m.Punkt(0, 1).Prz, Hm(10, 40));
    // The last point may lack a departure. The filling-in of a missing time applies to points in
    // the middle.
    EXPECT_EQ(m.Punkt(0, 2).Odj, -1.0);
    EXPECT_EQ(m.LiczbaPostow(), 3);
    // The built-in layouts are listed although the file has no "format" line.
    EXPECT_EQ(m.Formaty(), (TOUArrayOfString{"format punkt nazwa prz odj wlasc", "format pociag numer wlasc"}));
}

TEST(MRJPlik, HeadersSetTheSeparatorAndCollapsing)
{
    // After each header: a train line, the line of the case, then "B" TAB
    // "10:10", a point with tab separators and one field with blanks.
    struct Przypadek {
        const char* Naglowek;
        const char* Linia;
        // The number of points shows which lines were split. With a blank as separator "B" TAB
        // "10:10" is one field and is ignored, leaving 1. With tabs it is a second point.
        int32_t Punkty;
        const char* Nazwa;
        int32_t Prz;  // minutes, -1 none
        const char* Tor;
        const char* Uwaga;
    };
    // In the third case the blanks are not collapsed, so the fields are "A", "", "10:00", "10:02",
    // "tor=3". The arrival is empty and 10:00 lands in the departure column. Collapsed, as in the
    // first case, 10:00 is the arrival.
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
        // The train line is given with a blank and with a tab. Under either separator one of the
        // two is a single field and is skipped, so there is exactly one train whatever the header
        // says.
        const TMRJ m = Wczytaj({p.Naglowek, "pociag 1", "pociag\t1", p.Linia, "B\t10:10"});
        ASSERT_EQ(m.LiczbaTras(), 1) << p.Uwaga;
        EXPECT_EQ(m.LiczbaPunktow(0), p.Punkty) << p.Uwaga;
        const TMRJTrPunkt k = m.Punkt(0, 0);
        EXPECT_EQ(k.Nazwa, p.Nazwa) << p.Uwaga;
        // Minutes become a fraction of a day (600 gives 600 / 1440), while -1 has to stay the
        // plain marker and must not be divided.
        EXPECT_DOUBLE_EQ(k.Prz, p.Prz < 0 ? -1.0 : p.Prz / 1440.0) << p.Uwaga;
        EXPECT_EQ(k.Tor, p.Tor) << p.Uwaga;
    }
}

TEST(MRJPlik, AnsiLinesAreConvertedAndLaterHeadersApply)
{
    // A header applies from the next line on. The first name is converted from ANSI, the second is
    // already UTF-8 and would be garbled by the same conversion. The blank in it is no separator
    // here, since both headers choose tabs.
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
        // The third line raises the error after the train and its point "A" were stored. "B"
        // behind it is not reached, which gives the one point checked below.
        m.WczytajPlik({"pociag\t1", "A\t10:00", "wersja xyz 1 utf8 tab 0", "B\t10:10"});
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMRJ.WczytajPlik: niepoprawny format: xyz");
        // The exception's own text lacks the line. The description made for the user adds it,
        // together with the format name that was expected.
        EXPECT_EQ(MRJOpisBledu(e), "wiersz 3: nieznany format pliku \"xyz\" (oczekiwano \"mrj\")");
    }
    EXPECT_EQ(m.LiczbaPunktow(0), 1) << "what was read before stays";
    EXPECT_EQ(m.Data(), 45000);
    try {
        m.WczytajPlik({"wersja mrj 1"});
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        // rfind with position 0 finds the text at the very start or not at all, so this compares
        // the prefix and leaves the rest of the message open.
        EXPECT_EQ(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0), 0u) << e.what();
    }
    // The second reading failed on its first line, yet the train from the first reading is gone.
    // The old contents are dropped before the lines are read.
    EXPECT_EQ(m.LiczbaTras(), 0);
}

TEST(MRJPlik, WhatIsSkippedOrDoesNotReadIsNotedWithItsLine)
{
    // Each case: the lines after a train line "pociag 1" and a first point
    // "A", and the notes expected (their lines count the two first).
    struct Przypadek {
        TOUArrayOfString Linie;
        std::vector<std::pair<int32_t, std::string>> Uwagi;
        const char* Uwaga;
    };
    const Przypadek przypadki[] = {
        {{"B\t10:10\t10:12\ttor=2", "", "// x", "  ", "C\t10:20"}, {}, "a whole file: no note"},
        {{"Jarz"}, {{3, "pominięty: tylko jedno pole \"Jarz\""}}, "a line cut to one field"},
        {{"format\tuwagi"}, {{3, "pominięty: układ \"uwagi\" bez kolumn"}}, "a layout without columns"},
        {{"format\t \tx"}, {{3, "pominięty: układ bez rodzaju"}}, "a layout without a kind"},
        {{"B\t99999999999999999999:00"},
         {{3, "nieczytelny czas \"99999999999999999999:00\" w kolumnie prz, przyjęto brak czasu"}},
         "an hour too large to hold"},
        {{"B\t10:00\tabc"}, {{3, "nieczytelny czas \"abc\" w kolumnie odj, przyjęto brak czasu"}}, "no digit"},
        {{"B\t10:00\t\ttmin=1e99", "C\t10:20\t\ttmin=x"},
         {{3, "nieczytelna liczba \"1e99\" w kolumnie tmin, przyjęto 0"},
          {4, "nieczytelna liczba \"x\" w kolumnie tmin, przyjęto 0"}},
         "minimum stops too large or no number"},
        {{"pociag\t2\twypzdur=1e300"},
         {{3, "nieczytelna liczba \"1e300\" w kolumnie wypzdur, przyjęto wartość domyślną"}},
         "a start lead too large"},
        {{"format\tpunkt\tnazwa\tprz", "B\t10:00\t\t", "C\t10:10\tx"},
         {{5, "pominięto pola poza układem kolumn \"C\""}},
         "fields beyond a layout without \"wlasc\": empty ones are lost nothing"},
    };
    for (const Przypadek& p : przypadki) {
        TOUArrayOfString linie = {"pociag\t1", "A\t10:00"};
        linie.insert(linie.end(), p.Linie.begin(), p.Linie.end());
        const TMRJ m = Wczytaj(linie);
        std::vector<std::pair<int32_t, std::string>> uwagi;
        // Turned into pairs so that whole lists can be compared at once, including their order.
        for (const TMRJUwagaPliku& u : m.UwagiPliku()) uwagi.emplace_back(u.Wiersz, u.Opis);
        EXPECT_EQ(uwagi, p.Uwagi) << p.Uwaga;
    }
    // Two faults of one line are two notes about one line.
    const TMRJ dwa = Wczytaj({"pociag\t1", "A\tabc\txyz", "B\t10:00", "C", "D\t99999999999:00"});
    ASSERT_EQ(dwa.UwagiPliku().size(), 4u);
    EXPECT_EQ(MRJLiczbaWierszy(dwa.UwagiPliku()), 3u);
    EXPECT_EQ(MRJLiczbaWierszy({}), 0u);
    // Lines before the first train, each noted.
    const TMRJ m = Wczytaj({"wersja mrj 1 utf8 tab 0", "A\t10:00", "uwagi\tx", "pociag\t1"});
    ASSERT_EQ(m.UwagiPliku().size(), 2u);
    EXPECT_EQ(m.UwagiPliku()[1].Wiersz, 3);
    EXPECT_EQ(m.UwagiPliku()[1].Opis, "pominięty: \"uwagi\" przed pierwszym pociągiem");
    // The limit of 1 writes out the first note and counts what is left, here 2 - 1 = 1.
    EXPECT_EQ(MRJOpisUwag(m.UwagiPliku(), 1), "wiersz 2: pominięty: \"A\" przed pierwszym pociągiem\n(i 1 dalszych)");
}

TEST(MRJPlik, ValuesTooLargeTakeTheirDefaults)
{
    const TMRJ m = Wczytaj({"pociag\t1\twypzdur=x", "A\t99999999999999999999\t10:00\ttmin=1e99",
                            "B\t10:10:99999999999\t\ttmin=2,5", "C\t-\t"});
    // No time, not 00:00: the first point departs only; a middle point's
    // missing arrival is its departure.
    EXPECT_EQ(m.Punkt(0, 0).Prz, -1.0);
    EXPECT_DOUBLE_EQ(m.Punkt(0, 0).Odj, Hm(10, 0));
    EXPECT_EQ(m.Punkt(0, 1).Odj, m.Punkt(0, 1).Prz);
    // B's arrival does not read and its departure is empty. As a middle point it has no time to
    // copy from one to the other, so both stay at -1.
    EXPECT_EQ(m.Punkt(0, 1).Prz, -1.0);
    EXPECT_EQ(m.Punkt(0, 0).TMin, 0.0f);
    EXPECT_EQ(m.Punkt(0, 1).TMin, 2.5f);
    EXPECT_EQ(m.Punkt(0, 2).Prz, -1.0);
    // The start lead "x", the arrival of A, "1e99" and the arrival of B are noted. The "-" of C
    // means no time and "2,5" is a number, so neither counts.
    EXPECT_EQ(m.UwagiPliku().size(), 4u);
}

TEST(MRJPlik, AStartLeadTooLargeIsTheTimetablesOwn)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 120);
    m.WczytajPlik({"pociag\t1\twypzdur=1e300", "A\t\t10:00", "B\t10:10"});
    float wyp = -1.0f;
    // The handler writes through a reference to wyp. Its starting value of -1 would remain if the
    // plan were not called at all.
    m.OnUruchomPlan = [&wyp](TMRJ*, int32_t, int32_t, float w) { wyp = w; };
    // The departure at 10:00 less the timetable's lead of 120 minutes is 08:00. A step at 08:01 is
    // therefore just past the start, and the plan is due.
    m.Krok(60000, 60000, Hm(8, 0) + 1.0 / 1440);
    EXPECT_FLOAT_EQ(wyp, 120.0f);
}

TEST(MRJPlik, AFileThatIsNoTimetableIsRefused)
{
    struct Przypadek {
        TOUArrayOfString Linie;
        int32_t Wiersz;
        const char* Opis;
        const char* Uwaga;
    };
    // Strings holding a zero byte are built with an explicit length, as a plain literal would end
    // at that byte. The ANSI literal is split after \xF3 because "d" is a hexadecimal digit and
    // would be taken into the escape.
    const Przypadek przypadki[] = {
        {{}, 0, "plik jest pusty", "an empty file"},
        {{"", "  "}, 0, "plik nie zawiera nagłówka ani żadnego pociągu", "blank lines"},
        {{"info\tpost=A", "A\t10:00"}, 0, "plik nie zawiera nagłówka ani żadnego pociągu", "no header, no train"},
        {{"\x89PNG", std::string("\x1A\0\0\0\rIHDR", 10)}, 1,
         "plik nie jest plikiem tekstowym (tekst niezgodny z kodowaniem UTF-8)", "a picture"},
        {{"pociag\t1", std::string("A\t10:00\0", 9)}, 2, "plik nie jest plikiem tekstowym (bajt zerowy)", "NUL"},
        {{"pociag\t1", "// \xB3\xF3" "d\x9F", "A\t10:00"}, 2,
         "plik nie jest plikiem tekstowym (tekst niezgodny z kodowaniem UTF-8)", "ANSI bytes without the header"},
        {{"wersja mrj 1 ansi tab 0", "pociag\t1", "A\x98\t10:00"}, 3,
         "plik nie jest plikiem tekstowym (znak spoza kodowania ANSI)", "a byte ANSI does not define"},
        {{"wersja mrj 1"}, 1,
         "niepełny nagłówek (wymaga sześciu pól: wersja mrj <wersja> <kodowanie> <separator> <zwijanie>)",
         "a short header"},
    };
    for (const Przypadek& p : przypadki) {
        TMRJ m;
        try {
            m.WczytajPlik(p.Linie);
            ADD_FAILURE() << p.Uwaga << ": no error";
        } catch (const EMRJPlik& e) {
            EXPECT_EQ(e.Wiersz, p.Wiersz) << p.Uwaga;
            EXPECT_EQ(e.Opis, p.Opis) << p.Uwaga;
            EXPECT_EQ(MRJOpisBledu(e), p.Wiersz > 0 ? "wiersz " + std::to_string(p.Wiersz) + ": " + p.Opis : p.Opis)
                << p.Uwaga;
        }
    }
    // A header alone, or a train alone, is a timetable (an empty one, one
    // without a header); ANSI bytes after an "ansi" header are text.
    EXPECT_EQ(Wczytaj({"wersja mrj 1 utf8 tab 0"}).LiczbaTras(), 0);
    // A train without points is enough to be accepted, even with no header.
    EXPECT_EQ(Wczytaj({"pociag\t1"}).LiczbaTras(), 1);
    EXPECT_EQ(Wczytaj({"wersja mrj 1 ansi tab 0", "pociag\t1", "\xA3\xF3\x64\x9F\t10:00"}).NazwaPunktu(0, 0), "Łódź");
}

TEST(MRJPlik, AFileEndingInsideALineIsNotedAsCut)
{
    TempDir k;
    // Writes the bytes exactly as given, line ends included. The stream lives inside the lambda
    // and so has ended before the file is read.
    const auto zapisz = [&](const std::string& Nazwa, const std::string& Tekst) {
        TFileStream f(k / Nazwa, TFileMode::Create);
        f.WriteBuffer(Tekst.data(), static_cast<int64_t>(Tekst.size()));
    };
    zapisz("caly.srj", "pociag\t1\r\nA\t10:00\r\n");
    zapisz("lf.srj", "pociag\t1\nA\t10:00\n");
    zapisz("uciety.srj", "pociag\t1\r\nA\t10:00\r\nB\t10:1");
    TMRJ m;
    EXPECT_TRUE(m.WczytajPlikRJ(k.Path(), "caly.srj"));
    EXPECT_TRUE(m.UwagiPliku().empty());
    EXPECT_TRUE(m.WczytajPlikRJ(k.Path(), "lf.srj"));
    EXPECT_TRUE(m.UwagiPliku().empty());
    EXPECT_TRUE(m.WczytajPlikRJ(k.Path(), "uciety.srj"));
    // The missing line end is the sole sign of a cut: "10:1" still reads as a time and would
    // otherwise pass without a word.
    ASSERT_EQ(m.UwagiPliku().size(), 1u);
    EXPECT_EQ(m.UwagiPliku()[0].Wiersz, 3);
    EXPECT_EQ(m.UwagiPliku()[0].Opis, "plik kończy się bez znaku końca wiersza, ostatni wiersz mógł zostać ucięty");
    EXPECT_EQ(m.LiczbaPunktow(0), 2) << "what the cut line holds is still read";
    // A missing file is reported by the result and not by an exception.
    EXPECT_FALSE(m.WczytajPlikRJ(k.Path(), "brak.srj"));
}

TEST(MRJPlik, LayoutsAreDefinedReplacedAndKept)
{
    // Layouts take effect for the lines after them. Train 1 is read with the columns number and
    // days, trains 2 and 3 after "format trasa" with the number alone, and the points of train 3
    // with the new point columns.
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
    // A line of another layout adds its columns to the current train. "Some text" falls into the
    // column "tekst", the field after it has no column, and the same kind of line before the first
    // train was not taken over.
    EXPECT_EQ(m.AtrTrasy(0, "tekst"), "Some text");
    EXPECT_EQ(m.LiczbaPunktow(0), 1);
    // "pociąg" starts a train; the replaced layout takes no more fields.
    EXPECT_EQ(m.NumerTrasy(1), "2");
    // The replaced train layout has no "wlasc" column, so "dni=6" and "rodz=R" are not looked at
    // as attributes.
    EXPECT_EQ(m.AtrTrasy(1, "dni"), "");
    EXPECT_EQ(m.AtrTrasy(1, "rodz"), "");
    EXPECT_EQ(m.LiczbaPunktow(1), 1) << "\"Pociag\" is a point";
    // The new point layout: a skipped column, no attributes beyond the last.
    ASSERT_EQ(m.LiczbaPunktow(2), 2);
    const TMRJTrPunkt b = m.Punkt(2, 0);
    // The columns are now name, skipped, departure and track. The 10:00 is passed over and 10:05
    // becomes the departure.
    EXPECT_EQ(b.Prz, -1.0);
    EXPECT_DOUBLE_EQ(b.Odj, Hm(10, 5));
    EXPECT_EQ(b.Tor, "2");
    EXPECT_TRUE(b.Wlasc.empty());
    // The field stands in the column "tor" and is taken as it is. Fields are split into name and
    // value in the "wlasc" part.
    EXPECT_EQ(m.Punkt(2, 1).Tor, "tor=4");
    // "trasa" has taken the place of "pociag", as both define the train layout. "krotki" has no
    // columns and is not kept.
    EXPECT_EQ(m.Formaty(), (TOUArrayOfString{"format punkt nazwa blank odj tor", "format trasa numer",
                                             "format uwagi tekst"}));
}

TEST(MRJPlik, FieldsQuotesAndEntities)
{
    // A quoted field may contain the separator. Entities are replaced after the field is split at
    // its "=", which lets a name or a value hold an "=" of its own.
    const TMRJ m = Wczytaj({"pociag\t1\t\"uwagi=a\tb\"\tx&equal;y=c&equal;d&tab;e\tnazwa=\"IC\"\tpusty",
                            "A\t10:00\t10:02\tuwagi=&quot;x&quot;&br;y", "B\t10:10\t-\tlinia=\tkm=1,5"});
    EXPECT_EQ(m.AtrTrasy(0, "uwagi"), "a\tb");
    EXPECT_EQ(m.AtrTrasy(0, "x=y"), "c=d\te");
    EXPECT_EQ(m.AtrTrasy(0, "nazwa"), "IC");
    // "&br;" stands for a line break and becomes carriage return and line feed.
    EXPECT_EQ(m.AtrPunktu(0, 0, "uwagi", false), "\"x\"\r\ny");
    // An attribute without a field of its own stays text, so the comma is not turned into a point.
    EXPECT_EQ(m.AtrPunktu(0, 1, "km", false), "1,5");
    EXPECT_EQ(m.Punkt(0, 1).Odj, -1.0);
}

TEST(MRJPlik, ReadingReplacesTheTimetableButKeepsTheDate)
{
    TMRJ m;
    m.UstawDateWyprz(45000, 60);
    m.WczytajPlik({"pociag\t1", "A\t\t10:00", "B\t10:10"});
    // A run-time train must really exist here, or the count of 0 after the second reading would
    // show nothing.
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
    // The posts of the first file go too. C and D make the two counted above, and "A" is no longer
    // known.
    EXPECT_EQ(m.IndeksPostu("A"), -1);
    EXPECT_EQ(m.Data(), 45000);
}

}  // namespace mrj_file_test
