// The timetable writer: the lines it writes for the layouts it is given, the
// texts it encodes, the layouts it refuses, and the reader reading its files
// back into the same model (the demo timetable byte for byte).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "tests/timetable/support/mrj_generated.h"
#include "timetable/mrj.h"

namespace mrj_zapis_test {

// Writes small models with EdZapiszPlik and compares the resulting lines, then mostly reads them
// into a second TMRJ and checks that nothing was lost. Two checks do this: TakiSam compares the
// models field by field, and a second save must give the same lines as the first. The tests of
// refused input start from a list that already holds one line, so that a partial write would show.
// An empty layout list selects the built-in layouts.
TOUArrayOfString Zapisz(const TMRJ& m, const TOUArrayOfString& Formaty, char Sep = '\t', bool BezNaglowka = false,
                        bool BezFormatow = false, bool BezSlowa = false, bool BezInfo = false, bool Sortuj = false)
{
    TOUArrayOfString l;
    m.EdZapiszPlik(l, Sep, Formaty, BezNaglowka, BezFormatow, BezSlowa, BezInfo, Sortuj);
    return l;
}

// Equal content: file attributes, layouts, posts, trains with their fields,
// lists and points.
// Attribute lists compare by their items, whatever their order (columns of
// other layouts are read in another order than the list's).
TOUAttrArray Posortowane(TOUAttrArray a)
{
    // The list is taken by value, so sorting leaves the model's own order alone. Only Name is
    // compared, which presumes that a name occurs once in a list.
    std::sort(a.begin(), a.end(), [](const TOUAttribute& x, const TOUAttribute& y) { return x.Name < y.Name; });
    return a;
}

void TakiSam(const TMRJ& a, const TMRJ& b, bool Formaty = true)
{
    // Pass false for Formaty when the file was written with layouts other than the model's own,
    // since the model read back holds those of the file. An ASSERT in here ends only this helper;
    // the calling test goes on.
    EXPECT_EQ(a.EdAtrybutyPliku(), b.EdAtrybutyPliku());
    if (Formaty) {
        EXPECT_EQ(a.Formaty(), b.Formaty());
    }
    ASSERT_EQ(a.LiczbaPostow(), b.LiczbaPostow());
    for (int32_t p = 0; p < a.LiczbaPostow(); ++p) EXPECT_EQ(a.Posty()[p].Nazwy, b.Posty()[p].Nazwy);
    ASSERT_EQ(a.LiczbaTras(), b.LiczbaTras());
    for (int32_t n = 0; n < a.LiczbaTras(); ++n) {
        const TMRJTrasa& x = a.Trasy()[n];
        const TMRJTrasa& y = b.Trasy()[n];
        EXPECT_EQ(x.Numer, y.Numer);
        EXPECT_EQ(x.Dni, y.Dni);
        EXPECT_EQ(Posortowane(x.Wlasc), Posortowane(y.Wlasc)) << x.Numer;
        EXPECT_EQ(x.WypZDur, y.WypZDur);
        ASSERT_EQ(x.Punkty.size(), y.Punkty.size()) << x.Numer;
        for (std::size_t k = 0; k < x.Punkty.size(); ++k) {
            const TMRJTrPunkt& p = x.Punkty[k];
            const TMRJTrPunkt& q = y.Punkty[k];
            EXPECT_EQ(p.Nazwa, q.Nazwa);
            // Times go through text in whole seconds. The tolerance of 1e-9 day is about 0.09 ms,
            // so it absorbs rounding of the fraction but not a lost second.
            EXPECT_NEAR(p.Prz, q.Prz, 1e-9) << x.Numer << " " << k;
            EXPECT_NEAR(p.Odj, q.Odj, 1e-9) << x.Numer << " " << k;
            EXPECT_EQ(p.Tor, q.Tor);
            EXPECT_EQ(p.Linia, q.Linia);
            EXPECT_EQ(p.TorSzl, q.TorSzl);
            EXPECT_EQ(p.TMin, q.TMin);
            EXPECT_EQ(Posortowane(p.Wlasc), Posortowane(q.Wlasc)) << x.Numer << " " << k;
            EXPECT_EQ(p.Post, q.Post);
        }
    }
}

// A train 12 with days, a category, a point with all its fields and one
// with times only.
void Prosty(TMRJ& m)
{
    // The order of the setters matters little to the output: free attributes such as rodz and km
    // are written first, and the fields kept apart from the list, such as dni, tmin and tor,
    // follow them. A time of -1 means none.
    const int32_t t = m.DodajTrase("12");
    m.UstawAtrTrasy(t, "dni", "1-5");
    m.UstawAtrTrasy(t, "rodz", "R");
    const int32_t a = m.DodajPunkt(t, "A", -1, 10 / 24.0);
    m.UstawAtrPunktu(t, a, "tmin", "2");
    m.UstawAtrPunktu(t, a, "tor", "4");
    m.UstawAtrPunktu(t, a, "linia", "7");
    m.UstawAtrPunktu(t, a, "torszl", "1");
    m.UstawAtrPunktu(t, a, "km", "3.5");
    m.DodajPunkt(t, "B", 10.5 / 24.0, -1);
}

TEST(MRJZapis, TheBuiltInLayoutsCarryTheFieldsAsItems)
{
    TMRJ m;
    Prosty(m);
    // The index numbers in the other tests rest on this frame: header, empty line, layouts, empty
    // line, trains with their points, and an empty last line. Empty trailing fields are kept, so B
    // ends in two tabs, one for the missing departure and one for the empty attribute field.
    const TOUArrayOfString oczekiwane = {
        "wersja mrj 1 utf8 tab 0",
        "",
        "format\tpociag\tnumer\twlasc",
        "format\tpunkt\tnazwa\tprz\todj\twlasc",
        "",
        "pociag\t12\trodz=R\tdni=1-5",
        "A\t\t10:00:00\tkm=3.5\ttmin=2\ttor=4\tlinia=7\ttorszl=1",
        "B\t10:30:00\t\t",
        "",
    };
    EXPECT_EQ(Zapisz(m, {}), oczekiwane);
    // A new model's own layouts are the built-in ones.
    EXPECT_EQ(Zapisz(m, m.Formaty()), oczekiwane);
}

TEST(MRJZapis, ATimeTheTimetableFilledInIsNotWritten)
{
    const TOUArrayOfString plik = {"wersja mrj 1 utf8 tab 0", "", "format\tpunkt\tnazwa\tprz\todj\twlasc",
                                   "format\tpociag\tnumer\twlasc", "", "pociag\t12\t", "A\t\t10:00:00\t",
                                   "B\t10:10:00\t\t", "C\t\t10:15:00\t", "D\t10:20:00\t\t", ""};
    // B has only an arrival and C only a departure, and reading fills in the other time of each.
    // The writer must tell such a time from one the file gave, or B would come out with 10:10:00
    // twice and the saved file would differ from the one read.
    TMRJ m;
    m.WczytajPlik(plik);
    EXPECT_EQ(m.AtrPunktu(0, 1, "odj", false), "10:10:00") << "the model still completes the times";
    EXPECT_EQ(m.AtrPunktu(0, 2, "prz", false), "10:15:00");
    TOUArrayOfString l;
    m.EdZapiszPlik(l, '\t', m.Formaty(), false, false, false, false, false);
    EXPECT_EQ(l, plik);
}

TEST(MRJZapis, ColumnsTakeTheirValuesOutOfTheAttributeField)
{
    TMRJ m;
    Prosty(m);
    m.UstawAtrTrasy(0, "tekst", "abc");
    m.UstawAtrPliku("post", "A B");
    const TOUArrayOfString l = Zapisz(m, {"format pociag numer dni rodz wlasc", "format uwagi tekst",
                                          "format punkt nazwa prz odj tor tmin wlasc"});
    // File attributes add an info line and an empty line in front of the layouts, so here the
    // layouts start at index 4 and the train, after three layouts, at 8.
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[2], "info\tpost=A B");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "format\tpociag\tnumer\tdni\trodz\twlasc");
    EXPECT_EQ(l[8], "pociag\t12\t1-5\tR\t");
    EXPECT_EQ(l[9], "uwagi\tabc");
    EXPECT_EQ(l[10], "A\t\t10:00:00\t4\t2\tkm=3.5\tlinia=7\ttorszl=1");
    // A column has to hold something for its field: the unset tmin comes out as 0 and the unset
    // tor as empty. As an item in the attribute field an unset tmin is left out altogether.
    EXPECT_EQ(l[11], "B\t10:30:00\t\t\t0\t");

    // Without a number column the number is an item of the attribute field.
    EXPECT_EQ(Zapisz(m, {"format pociag dni wlasc", "format punkt nazwa wlasc"})[7],
              "pociag\t1-5\trodz=R\ttekst=abc\tnumer=12");
}

TEST(MRJZapis, TheAttributeListGoesIntoTheFirstAttributeColumnOnly)
{
    TMRJ m;
    Prosty(m);
    const TOUArrayOfString l = Zapisz(m, {"format pociag numer", "format uwagi rodz wlasc", "format dod wlasc",
                                          "format punkt nazwa"});
    // The train's own line has no attribute column, so the list waits for the uwagi line. There
    // rodz already has a column and only dni is left as an item, and the dod line gets an empty
    // field because the list has gone out.
    EXPECT_EQ(l[7], "pociag\t12");
    EXPECT_EQ(l[8], "uwagi\tR\tdni=1-5");
    EXPECT_EQ(l[9], "dod\t");
    EXPECT_EQ(l[10], "A\t");
}

// A line of one field is skipped by the reader, so the point line of a
// layout with a single column carries a second, empty field; the points
// come back and the file saves again to the same lines.
TEST(MRJZapis, APointLayoutOfOneColumnWritesPointsThatReadBack)
{
    struct Przypadek {
        TOUArrayOfString Formaty;
        char Sep;
        TOUArrayOfString Punkty;  // the three point lines
        bool CalyModel;           // every field of the points is written
    };
    // The third point has no name and no times, yet its line must still hold two fields to be read
    // as a point. In the last case the name and the times travel as items after an empty first
    // field, so that layout alone loses nothing and can be compared in full; the first two drop
    // the 10:00 departure.
    const Przypadek przypadki[] = {
        {{"format pociag numer wlasc", "format punkt nazwa"}, '\t', {"A\t", "B\t", "\t"}, false},
        {{"format pociag numer wlasc", "format punkt nazwa"}, ' ', {"A ", "B ", " "}, false},
        {{"format pociag numer", "format punkt wlasc"}, '\t', {"\tnazwa=A\todj=10:00:00", "\tnazwa=B", "\t"}, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Formaty.back() + (p.Sep == ' ' ? " (blanks)" : ""));
        TMRJ m;
        const int32_t t = m.DodajTrase("12");
        m.DodajPunkt(t, "A", -1, 10 / 24.0);
        m.DodajPunkt(t, "B", -1, -1);
        m.DodajPunkt(t, "", -1, -1);
        const TOUArrayOfString l = Zapisz(m, p.Formaty, p.Sep);
        ASSERT_EQ(l.size(), 10u);
        // Header, empty line, two layouts, empty line and the train take indexes 0 to 5, so the
        // three points are 6 to 8.
        EXPECT_EQ(TOUArrayOfString(l.begin() + 6, l.begin() + 9), p.Punkty);
        TMRJ r;
        r.WczytajPlik(l);
        ASSERT_EQ(r.LiczbaTras(), 1);
        ASSERT_EQ(r.LiczbaPunktow(0), 3);
        for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(r.AtrPunktu(0, k, "nazwa", false), m.AtrPunktu(0, k, "nazwa", false));
        if (p.CalyModel) TakiSam(m, r, false);
        // Saving the model that was read back must reproduce the file even where the layout leaves
        // fields out, because what was dropped the first time is not there the second time.
        EXPECT_EQ(Zapisz(r, p.Formaty, p.Sep), l);
    }
}

TEST(MRJZapis, TextsAreWrittenAsTheReaderDecodesThem)
{
    TMRJ m;
    // Each value holds characters with a meaning in the file: the quote, the equals sign between
    // name and value, the tab between fields, and line breaks. The pair CR LF becomes the single
    // &br;, while a lone LF or CR has its own code, so all three come back as they were.
    const int32_t t = m.DodajTrase("1\"2");
    m.UstawAtrTrasy(t, "x", "a=b");
    m.UstawAtrTrasy(t, "y", "tab\there \"cudzysłów\"");
    m.UstawAtrTrasy(t, "z", "wiersz\r\ndrugi\nlf\rcr");
    const int32_t k = m.DodajPunkt(t, "Stacja \"A\"", -1, -1);
    m.UstawAtrPunktu(t, k, "tor", "1\t2");
    const TOUArrayOfString l = Zapisz(m, {});
    EXPECT_EQ(l[5], "pociag\t1&quot;2\tx=a&equal;b\ty=tab&tab;here &quot;cudzysłów&quot;\t"
                    "z=wiersz&br;drugi&lf;lf&cr;cr");
    EXPECT_EQ(l[6], "Stacja &quot;A&quot;\t\t\ttor=1&tab;2");

    // With blanks between fields, an item holding a blank is quoted.
    const TOUArrayOfString s = Zapisz(m, {}, ' ');
    // The header names the separator. An item is quoted as a whole, name included, and only if it
    // holds a blank: y is quoted, x and z are not. The tab inside y stays encoded even though it
    // separates nothing here.
    EXPECT_EQ(s[0], "wersja mrj 1 utf8 space 0");
    EXPECT_EQ(s[2], "format pociag numer wlasc");
    EXPECT_EQ(s[5], "pociag 1&quot;2 x=a&equal;b \"y=tab&tab;here &quot;cudzysłów&quot;\" "
                    "z=wiersz&br;drugi&lf;lf&cr;cr");
    EXPECT_EQ(s[6], "\"Stacja &quot;A&quot;\"   tor=1&tab;2");

    // The reader gets nothing but the lines, so it has to find the separator in them, and both
    // files must give the same values.
    for (const TOUArrayOfString* plik : {&l, &s}) {
        TMRJ r;
        r.WczytajPlik(*plik);
        ASSERT_EQ(r.LiczbaTras(), 1);
        EXPECT_EQ(r.NumerTrasy(0), "1\"2");
        EXPECT_EQ(r.AtrTrasy(0, "x"), "a=b");
        EXPECT_EQ(r.AtrTrasy(0, "y"), "tab\there \"cudzysłów\"");
        EXPECT_EQ(r.AtrTrasy(0, "z"), "wiersz\r\ndrugi\nlf\rcr");
        EXPECT_EQ(r.AtrPunktu(0, 0, "nazwa", false), "Stacja \"A\"");
        EXPECT_EQ(r.AtrPunktu(0, 0, "tor", false), "1\t2");
    }
}

TEST(MRJZapis, TheOptionsLeaveOutLinesAndSortItems)
{
    TMRJ m;
    Prosty(m);
    m.UstawAtrTrasy(0, "a10", "x");
    m.UstawAtrTrasy(0, "a2", "y");
    m.UstawAtrPliku("tytul", "T");
    // Without header, layouts, keywords and info lines the separating empty lines vanish too; only
    // the train, its points and the empty last line remain. The train line then starts with its
    // number.
    EXPECT_EQ(Zapisz(m, {}, '\t', true, true, true, true, false),
              (TOUArrayOfString{"12\trodz=R\ta10=x\ta2=y\tdni=1-5",
                                "A\t\t10:00:00\tkm=3.5\ttmin=2\ttor=4\tlinia=7\ttorszl=1", "B\t10:30:00\t\t", ""}));
    const TOUArrayOfString l = Zapisz(m, {}, '\t', false, false, false, false, true);
    EXPECT_EQ(l[2], "info\ttytul=T");
    // Sorting goes by characters, not by number, so a10 comes before a2. It also mixes fields such
    // as dni and tor with the free attributes, while the columns keep their places.
    EXPECT_EQ(l[7], "pociag\t12\ta10=x\ta2=y\tdni=1-5\trodz=R");
    EXPECT_EQ(l[8], "A\t\t10:00:00\tkm=3.5\tlinia=7\ttmin=2\ttor=4\ttorszl=1");
}

TEST(MRJZapis, LayoutsThatCannotBeWrittenAreRefusedBeforeAnyLine)
{
    struct Przypadek {
        TOUArrayOfString Formaty;
        std::string Blad;
    };
    // An empty Blad means the layouts must be accepted. "pociag", "pociąg" and "trasa" all count
    // as the train's layout, which is why the second case complains only about the missing point
    // layout. A layout also needs at least one column, must start with the exact word "format" and
    // may have wlasc only as its last column.
    const Przypadek przypadki[] = {
        {{"format punkt nazwa prz odj wlasc"}, "TMRJ.EdZapiszPlik: nie zdefiniowano formatu wpisu trasy!"},
        {{"format pociąg numer wlasc"}, "TMRJ.EdZapiszPlik: nie zdefiniowano formatu wpisu punktu trasy!"},
        {{"format trasa numer wlasc", "format punkt nazwa"}, ""},
        {{"format pociag numer", "format punkt"},
         "TMRJ.EdZapiszPlik: niepoprawny wiersz formatu: \"format punkt\""},
        {{"formaty pociag numer", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: niepoprawny wiersz formatu: \"formaty pociag numer\""},
        {{"format pociag wlasc numer", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: kolumna wlasc nie jest ostatnią kolumną wiersza formatu: \"format pociag wlasc numer\""},
        // Kinds whose lines the reader takes for file attributes, a layout
        // or a comment; "wersja" opens a header only with a blank separator.
        {{"format pociag numer", "format info a", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: wiersze rodzaju info zostałyby odczytane jako wiersze innego rodzaju: \"format info a\""},
        {{"format pociag numer", "format format ptnk nazwa", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: wiersze rodzaju format zostałyby odczytane jako wiersze innego rodzaju: "
         "\"format format ptnk nazwa\""},
        {{"format pociag numer", "format //x a", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: wiersze rodzaju //x zostałyby odczytane jako wiersze innego rodzaju: \"format //x a\""},
        // The reader strips a byte-order mark from a line's start: the
        // lines would start trains.
        {{"format pociag numer", "format \xEF\xBB\xBFpociag a", "format punkt nazwa"},
         "TMRJ.EdZapiszPlik: wiersze rodzaju \xEF\xBB\xBFpociag zostałyby odczytane jako wiersze innego rodzaju: "
         "\"format \xEF\xBB\xBFpociag a\""},
        {{"format pociag numer wlasc", "format wersja a", "format punkt nazwa"}, ""},
    };
    TMRJ m;
    Prosty(m);
    for (const Przypadek& p : przypadki) {
        // The line already in the list shows whether a refusal came before anything was written:
        // it must still be the only one afterwards.
        TOUArrayOfString l = {"przed"};
        if (p.Blad.empty()) {
            EXPECT_NO_THROW(m.EdZapiszPlik(l, '\t', p.Formaty, false, false, false, false, false));
            EXPECT_GT(l.size(), 1u);
            continue;
        }
        try {
            m.EdZapiszPlik(l, '\t', p.Formaty, false, false, false, false, false);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << p.Blad;
        } catch (const EORVAError& e) {
            EXPECT_EQ(e.what(), p.Blad);
        }
        EXPECT_EQ(l, TOUArrayOfString{"przed"});
    }
}

TEST(MRJZapis, APointTheReaderWouldTakeForAnotherLineIsRefusedBeforeAnyLine)
{
    // The name is the first field of a point's line, where the reader looks for the kind of line,
    // so a name can be mistaken for a keyword. The uwagi layout makes "uwagi" such a keyword as
    // well.
    const TOUArrayOfString formaty = {"format pociag numer wlasc", "format uwagi tekst",
                                      "format punkt nazwa prz odj wlasc"};
    struct Przypadek {
        std::string Nazwa;
        bool Odmowa;
    };
    // The whole first field has to match, with its case: "Info" and "pociagi" are ordinary names,
    // and "//" matters only at the start. The literal with the byte-order mark is split before "A"
    // because A is a hexadecimal digit and would otherwise be read as part of the escape.
    const Przypadek przypadki[] = {
        {"pociag", true},   {"pociąg", true},  {"trasa", true},        {"info", true},
        {"format", true},   {"punkt", true},   {"uwagi", true},        {"//A", true},
        {"wersja 2", true}, {"\xEF\xBB\xBF" "A", true},
        {"wersja", false},  {"A//", false},    {"Info", false},        {"pociagi", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TMRJ m;
        const int32_t t = m.DodajTrase("12");
        // A harmless point comes first, so a writer that checked each point only on reaching it
        // would already have put out lines before the refusal.
        m.DodajPunkt(t, "A", -1, 10 / 24.0);
        m.DodajPunkt(t, p.Nazwa, 10.5 / 24.0, -1);
        TOUArrayOfString l = {"przed"};
        if (p.Odmowa) {
            try {
                m.EdZapiszPlik(l, '\t', formaty, false, false, false, false, false);
                ADD_FAILURE() << "zapisano";
            } catch (const EORVAError& e) {
                EXPECT_EQ(e.what(), "TMRJ.EdZapiszPlik: punkt trasy 12 z wartością \"" + p.Nazwa +
                                        "\" w kolumnie nazwa zostałby odczytany jako wiersz innego rodzaju");
            }
            EXPECT_EQ(l, TOUArrayOfString{"przed"});
            continue;
        }
        // An accepted name has to prove itself: the file must read back to the same model and save
        // to the same lines. The layouts are not compared, as the model itself still has its own.
        l = Zapisz(m, formaty);
        TMRJ r;
        r.WczytajPlik(l);
        TakiSam(m, r, false);
        EXPECT_EQ(Zapisz(r, formaty), l);
    }
}

TEST(MRJZapis, LayoutNamesAreReadAsTheKeptLayoutTextGivesThemBack)
{
    // A column name with blanks, a column without a name and a layout
    // without a kind: the layouts kept for the writer are texts of words
    // separated by blanks.
    TOUArrayOfString plik = {"wersja mrj 1 utf8 tab 0",
                             "",
                             "format\tpociag\tnumer\tmoja nazwa\twlasc",
                             "format\tpunkt\tnazwa\t\tprz\twlasc",
                             "format\t\tx\ty",
                             "",
                             "pociag\t12\tabc\trodz=R",
                             "A\tcos\t10:00\tkm=1",
                             "\tx\ty"};
    TMRJ m;
    m.WczytajPlik(plik);
    // The blank inside "moja nazwa" is removed, the column without a name is called "blank", and
    // the layout without a kind is dropped. Otherwise the words of the kept text would no longer
    // match the columns one to one. The comparison also fixes the order, with the point layout
    // first.
    EXPECT_EQ(m.Formaty(), (TOUArrayOfString{"format punkt nazwa blank prz wlasc",
                                             "format pociag numer mojanazwa wlasc"}));
    ASSERT_EQ(m.LiczbaTras(), 1);
    EXPECT_EQ(m.AtrTrasy(0, "mojanazwa"), "abc");
    EXPECT_EQ(m.AtrTrasy(0, "rodz"), "R");
    // The line with an empty first field belongs to no special kind and counts as a second point.
    ASSERT_EQ(m.LiczbaPunktow(0), 2);
    EXPECT_EQ(m.AtrPunktu(0, 0, "nazwa", false), "A");
    EXPECT_EQ(m.AtrPunktu(0, 0, "prz", false), "10:00:00");
    EXPECT_EQ(m.AtrPunktu(0, 0, "km", false), "1");
    // Only km is left among the point's attributes: the value "cos" under the column without a
    // name is not stored.
    EXPECT_TRUE(m.Trasy()[0].Punkty[0].Wlasc.size() == 1u);
    const TOUArrayOfString l = Zapisz(m, m.Formaty());
    TMRJ r;
    r.WczytajPlik(l);
    TakiSam(m, r);
    EXPECT_EQ(Zapisz(r, r.Formaty()), l);
}

TEST(MRJZapis, AColumnNameOfMixedBytesMeetsItsAttributeAgainWhenReadBack)
{
    // Names whose fold leaves letters the next fold changes: a UTF-8 letter
    // before bytes that read as a Windows-1250 one.
    for (const std::string nazwa : {"\xC5\x82\xDD\xB1", "\xC4\x99\xC5\xB1", "Tor", "\xC5\x81\xC3\x93" "D\xC5\xB9"}) {
        SCOPED_TRACE(nazwa);
        // Folding a folded name must change nothing. The writer puts the folded name into the
        // layout and the reader folds it again, so a name that changed on the second pass would
        // separate the attribute from its column.
        const std::string zlozona = MRJNazwaAtr(nazwa);
        EXPECT_EQ(MRJNazwaAtr(zlozona), zlozona);
        EXPECT_TRUE(IsValidUTF8(zlozona)) << "a name of UTF-8 folds to text";
        TMRJ m;
        m.WczytajPlik({"wersja mrj 1 utf8 tab 0", "", "format\tpociag\tnumer\t" + nazwa + "\twlasc", "",
                       "pociag\t12\tv\trodz=R", "A\t\t10:00"});
        const TOUArrayOfString l = Zapisz(m, m.Formaty());
        TMRJ r;
        r.WczytajPlik(l);
        EXPECT_EQ(r.AtrTrasy(0, nazwa), "v");
        // A count that grew would mean that the value came back twice, once from the column and
        // once as an item under another name.
        EXPECT_EQ(r.Trasy()[0].Wlasc.size(), m.Trasy()[0].Wlasc.size());
        EXPECT_EQ(Zapisz(r, r.Formaty()), l);
    }
}

TEST(MRJZapis, AnAttributeNameOfOtherCharactersIsSavedAsTextAndReadBack)
{
    // A byte-order mark and a letter of no Polish before an attribute's
    // name: folded, the name keeps them whole.
    TMRJ m;
    // There is no layout line, so the built-in columns apply: name, arrival, departure, then
    // items. The byte-order mark stands inside the line, not at its start, and therefore belongs
    // to the attribute's name.
    m.WczytajPlik({"wersja mrj 1 utf8 tab 0", "pociag\t1", "A\t10:00\t\t\xEF\xBB\xBFkm=1\tCaf\xC3\xA9=2"});
    EXPECT_EQ(m.AtrPunktu(0, 0, "\xEF\xBB\xBFkm", false), "1");
    // The file spells the name with a capital C and the question with a small one, so folding
    // covers the plain letters and leaves the bytes of the accented letter together.
    EXPECT_EQ(m.AtrPunktu(0, 0, "caf\xC3\xA9", false), "2");
    const TOUArrayOfString l = Zapisz(m, m.Formaty());
    // A name cut in the middle of a character would show up here as invalid UTF-8.
    for (const std::string& linia : l) EXPECT_TRUE(IsValidUTF8(linia)) << linia;
    TMRJ r;
    r.WczytajPlik(l);
    EXPECT_EQ(r.AtrPunktu(0, 0, "\xEF\xBB\xBFkm", false), "1");
    EXPECT_EQ(Zapisz(r, r.Formaty()), l);
}

TEST(MRJZapis, LayoutNamesHoldingATabOrLineBreakGoOutAsFields)
{
    TMRJ m;
    m.WczytajPlik({"wersja mrj 1 utf8 tab 0", "", "format\tpociag\tnumer\ta&tab;b\twlasc",
                   "format\tu&tab;w\tc&lf;d", "", "pociag\t12\tv\trodz=R", "u&tab;w\tx", "A\t\t10:00"});
    // Proves that the names were decoded on reading, with a real tab and a real line feed in them.
    // Only then do the checks of the written lines below say anything about encoding them again.
    ASSERT_EQ(m.LiczbaTras(), 1);
    ASSERT_EQ(m.AtrTrasy(0, "a\tb"), "v");
    ASSERT_EQ(m.AtrTrasy(0, "c\nd"), "x");
    const TOUArrayOfString l = Zapisz(m, m.Formaty());
    // A raw tab in the layout line would split the column "a&tab;b" in two and shift every column
    // after it. The position of the line does not matter here, only that it exists.
    EXPECT_NE(std::find(l.begin(), l.end(), "format\tpociag\tnumer\ta&tab;b\twlasc"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "format\tu&tab;w\tc&lf;d"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "u&tab;w\tx"), l.end());
    TMRJ r;
    r.WczytajPlik(l);
    TakiSam(m, r);
    EXPECT_EQ(Zapisz(r, r.Formaty()), l);
}

TEST(MRJZapis, AnAttributeHeldByAColumnOfAnotherCaseIsNotWrittenAgainAsAnItem)
{
    const TOUArrayOfString formaty = {"format pociag numer Rodz wlasc", "format punkt nazwa Tor prz odj wlasc"};
    TMRJ m;
    Prosty(m);
    const TOUArrayOfString l = Zapisz(m, formaty);
    ASSERT_EQ(l.size(), 9u);
    // The column "Rodz" takes the value of the attribute rodz, so the items hold only dni. If case
    // counted, R would be written both in its column and as rodz=R.
    EXPECT_EQ(l[5], "pociag\t12\tR\tdni=1-5");
    EXPECT_EQ(l[6], "A\t4\t\t10:00:00\tkm=3.5\ttmin=2\tlinia=7\ttorszl=1");
    TMRJ r;
    r.WczytajPlik(l);
    TakiSam(m, r, false);
    EXPECT_EQ(Zapisz(r, formaty), l);
}

TEST(MRJZapis, GeneratedTimetablesReadBackAsTheSameModel)
{
    // The first round uses the built-in layouts, with nearly everything as items. The second
    // spreads the fields over columns and adds an obieg line of its own for each train, whose
    // values must find their way back to that train.
    for (const TOUArrayOfString& formaty :
         {TOUArrayOfString{}, TOUArrayOfString{"format pociag numer dni rodz wlasc", "format obieg obieg obieglp",
                                               "format punkt nazwa prz odj tor km wlasc"}}) {
        TMRJ m;
        MRJGenerujRozklad(m, 40, 12);
        const TOUArrayOfString l = Zapisz(m, formaty);
        TMRJ r;
        r.WczytajPlik(l);
        TakiSam(m, r, false);
        // Models can agree within the time tolerance and still print differently, so the lines are
        // compared as well.
        EXPECT_EQ(Zapisz(r, formaty), l);
    }
}

TEST(MRJZapis, TheDemoTimetableComesBackByteForByte)
{
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/roz", "", "Jarzebin.srj", false, 0, linie));
    // The raw bytes are loaded separately because the list of lines no longer shows how the lines
    // ended. They are the expected result, not the lines that were read.
    TMemoryStream plik;
    plik.LoadFromFile(std::string(ORVA_BUILD_DATA) + "/roz/Jarzebin.srj");
    TMRJ m;
    m.WczytajPlik(linie);
    // Only the model's own layouts can bring back the same columns; the built-in ones would move
    // values into items.
    const TOUArrayOfString zapis = Zapisz(m, m.Formaty());
    std::string tekst;
    // Every line gets CR LF, the last one too, so a missing or extra line at the end also breaks
    // the comparison.
    for (const std::string& l : zapis) tekst += l + "\r\n";
    EXPECT_EQ(tekst, std::string(plik.Bytes().begin(), plik.Bytes().end()));
    TMRJ r;
    r.WczytajPlik(zapis);
    TakiSam(m, r);
}

}  // namespace mrj_zapis_test
