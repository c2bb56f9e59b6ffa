// The editor's window-free rules: format lines cleaned, companion file
// names, type-ahead, "+N" times, list and route cells, sorting, trains
// placed and duplicated, the column answer and the reference Monday.

#include "editor/rj_reguly.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/utils.h"
#include "editor/rj_katalogi.h"
#include "timetable/mrj.h"

namespace rj_reguly_test {

// Hours and minutes as a fraction of a day, the unit of the model's times: Hm(6, 0) is 0.25.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// The train numbers in the model's present order, which the sorting and moving tests compare as a
// whole.
std::vector<std::string> Numery(const TMRJ& m)
{
    std::vector<std::string> w;
    for (int32_t i = 0; i < m.LiczbaTras(); ++i) w.push_back(m.NumerTrasy(i));
    return w;
}

TEST(RJReguly, FormatLinesAreCleaned)
{
    // A comma and a tab each count as a blank. The comma with the blank after it makes two, and
    // the pair shrinks to one.
    EXPECT_EQ(RJWierszFormatu("format, pociag,numer\twlasc"), "format pociag numer wlasc");
    EXPECT_EQ(RJWierszFormatu("format,  punkt"), "format  punkt") << "three blanks shrink to two";
    EXPECT_EQ(RJWierszFormatu("  format pociag  "), "format pociag");
    // The line " , " holds nothing once cleaned, so it is dropped just like the empty one.
    EXPECT_EQ(RJFormatZWierszy({"format pociag numer", " , ", "", "format punkt nazwa"}),
              (TOUArrayOfString{"format pociag numer", "format punkt nazwa"}));
}

TEST(RJReguly, CompanionFilesAreSoughtUnderThreeNames)
{
    std::set<std::string> pliki;
    std::vector<std::string> pytania;
    // Takes the place of the disk: it answers from pliki and records each path asked for, so the
    // order of the questions can be checked too.
    const auto istnieje = [&](const std::string& p) {
        pytania.push_back(p);
        return pliki.count(p) > 0;
    };
    // With no file present the third name, without blanks and Polish letters, is returned unasked:
    // only the first two appear in pytania.
    EXPECT_EQ(RJPlikOdcinkow("/r/", "Jarzębin Wschód", istnieje), "/r/Jarzebin_Wschod.owr");
    EXPECT_EQ(pytania, (std::vector<std::string>{"/r/Jarzębin Wschód.owr", "/r/Jarzębin_Wschód.owr"}));
    EXPECT_EQ(RJPlikTorow("/r/Jarzebin_Wschod.owr"), "/r/Jarzebin_Wschod.owt");

    pliki = {"/r/Jarzębin_Wschód.owr"};
    EXPECT_EQ(RJPlikOdcinkow("/r/", "Jarzębin Wschód", istnieje), "/r/Jarzębin_Wschód.owr");
    // The name with its blank is asked for first, so it is returned before the underscored form is
    // tried.
    pliki = {"/r/Jarzębin Wschód.owr"};
    EXPECT_EQ(RJPlikOdcinkow("/r/", "Jarzębin Wschód", istnieje), "/r/Jarzębin Wschód.owr");
    // Without a blank only the Polish letters go.
    pliki.clear();
    // The record is emptied so that the next comparison sees the questions of one call only.
    pytania.clear();
    EXPECT_EQ(RJPlikOdcinkow("/r/", "Jarzębin", istnieje), "/r/Jarzebin.owr");
    // With no blank to replace, the second name equals the first and the same path is asked for
    // twice.
    EXPECT_EQ(pytania, (std::vector<std::string>{"/r/Jarzębin.owr", "/r/Jarzębin.owr"}));
    // A folder with a blank keeps it.
    EXPECT_EQ(RJPlikOdcinkow("/moje rozkłady/", "A B", istnieje), "/moje rozkłady/A_B.owr");
    // The ending is replaced at each place in the file name, while a folder that contains ".owr"
    // keeps it.
    EXPECT_EQ(RJPlikTorow("/x.owr/a.owr.owr"), "/x.owr/a.owt.owt");

    // Only a plain file name is taken: the value never leaves the folder.
    for (const char* zly : {"", "../x", "a/b", "..", "c:\\x"}) EXPECT_EQ(RJPlikOdcinkow("/r/", zly, istnieje), "") << zly;
}

TEST(RJReguly, TypeAheadKeepsItsBufferForTwoSeconds)
{
    TRJSzukanie s;
    // The second argument is a time in milliseconds. The result tells whether the key was taken
    // into the buffer.
    EXPECT_TRUE(s.Klawisz('3', 10000));
    EXPECT_TRUE(s.Klawisz('1', 11000));
    EXPECT_EQ(s.Bufor(), "31");
    EXPECT_FALSE(s.Klawisz(0x01000012, 11500)) << "an arrow key";
    // Letters are taken as capitals only; a refused key leaves the buffer as it was.
    EXPECT_FALSE(s.Klawisz('a', 11500));
    EXPECT_EQ(s.Bufor(), "31");
    // Exactly 2000 ms after the last key taken, at 11000, still continues the text. The next key
    // comes 2001 ms later and starts a new one.
    EXPECT_TRUE(s.Klawisz('R', 13000));
    EXPECT_EQ(s.Bufor(), "31R");
    EXPECT_TRUE(s.Klawisz('4', 15001));
    EXPECT_EQ(s.Bufor(), "4");

    TMRJ m;
    for (const char* n : {"31101", "r102", "R1", "441"}) m.DodajTrase(n);
    EXPECT_EQ(RJZnajdzPociag(m, "31"), 0);
    // The first train whose number begins with the text wins, in any letter case: "r102" at index
    // 1 comes before the exact "R1" at index 2.
    EXPECT_EQ(RJZnajdzPociag(m, "R1"), 1);
    EXPECT_EQ(RJZnajdzPociag(m, "R10"), 1);
    EXPECT_EQ(RJZnajdzPociag(m, "4"), 3);
    EXPECT_EQ(RJZnajdzPociag(m, "5"), -1);
}

TEST(RJReguly, PlusTimesCountFromTheBase)
{
    // Pierwszy marks a first field, which has no earlier time to count from, so its text stays as
    // typed. MinN is the smallest N that is counted: "+0" stays as text with 1 and gives the base
    // itself with 0.
    struct Przypadek {
        const char* Pole;
        bool Pierwszy;
        const char* Baza;
        int32_t MinN;
        const char* Wynik;
    };
    // The sum wraps at midnight: 23:00 plus 90 minutes is 00:30. An empty base counts as 00:00,
    // and a text that is not a plus with plain digits comes back unchanged.
    const Przypadek przypadki[] = {
        {"+7", false, "10:03:00", 1, "10:10:00"},
        {"+7", true, "10:03:00", 1, "+7"},
        {"+0", false, "10:03:00", 1, "+0"},
        {"+0", false, "10:03:00", 0, "10:03:00"},
        {"+x", false, "10:03:00", 0, "+x"},
        {"+-3", false, "10:03:00", 0, "+-3"},
        {"+5", false, "", 1, "00:05:00"},
        {"+90", false, "23:00:00", 1, "00:30:00"},
        {"10:00", false, "09:00:00", 1, "10:00"},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(RJCzasPlus(p.Pole, p.Pierwszy, p.Baza, p.MinN), p.Wynik) << p.Pole;
    // Empty text and "-" both mean no time, which is -1. Unreadable text gives 0.0, the same value
    // as midnight, so it is RJPoleCzasuPoprawne that tells such text apart.
    EXPECT_EQ(RJCzasPola(""), -1.0);
    EXPECT_EQ(RJCzasPola("-"), -1.0);
    EXPECT_DOUBLE_EQ(RJCzasPola("10:30"), Hm(10, 30));
    EXPECT_EQ(RJCzasPola("x"), 0.0);
}

TEST(RJReguly, TimeAndNumberFieldsTakeOnlyTimesOfDayAndNumbers)
{
    struct Przypadek {
        const char* Pole;
        bool Czas;    // RJPoleCzasuPoprawne
        bool Liczba;  // RJPoleLiczbyPoprawne
    };
    // The two tests differ in both directions: "-" and "6:05" are times but not numbers, "12,5"
    // and "-3.5" are numbers but not times. "06.05" passes as both. "1e999" is refused because it
    // does not fit a double.
    const Przypadek przypadki[] = {
        {"", true, true},          {"-", true, false},       {"  ", true, true},
        {"6:05", true, false},     {"06.05", true, true},    {" 23:59:59.999 ", true, false},
        {"7", true, true},         {"0:0", true, false},     {"+3", true, true},
        {"+0", true, true},        {"24:00", false, false},  {"25:99", false, false},
        {"10:60", false, false},   {"10:00:60", false, false}, {"10:00:00.1000", false, false},
        {"10:00:00:00:00", false, false}, {"abc", false, false}, {"+abc", false, false},
        {"+", false, false},       {"+-5", false, false},    {"10:", false, false},
        {":10", false, false},     {"0010:00", false, false}, {"1x:00", false, false},
        {"12,5", false, true},     {"-3.5", false, true},    {"1e3", false, true},
        {"1e999", false, false},   {"1,2,3", false, false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(RJPoleCzasuPoprawne(p.Pole), p.Czas) << '"' << p.Pole << '"';
        EXPECT_EQ(RJPoleLiczbyPoprawne(p.Pole), p.Liczba) << '"' << p.Pole << '"';
    }
    // A time of day alone: no empty text, no "-", no "+N".
    for (const char* t : {"", "-", "+3"}) EXPECT_FALSE(RJCzasDoby(t)) << t;
    EXPECT_TRUE(RJCzasDoby("06:30"));
}

TEST(RJReguly, ListAndRouteCells)
{
    TMRJ m;
    // One post with two names. The list shows the second, shorter one for a train that ends there.
    m.DodajPost({"Jarzębin", "Jr"});
    const int32_t t = m.DodajTrase("31101");
    m.UstawAtrTrasy(t, "rodz", "R");
    m.DodajPunkt(t, "Olszanka", -1, Hm(6, 20));
    const int32_t j = m.DodajPunkt(t, "Jarzebin", Hm(6, 27), Hm(6, 30));
    m.DodajPunkt(t, "Jarzębin", Hm(6, 38), -1);
    m.UstawAtrPunktu(t, j, "tor", "1");
    // "odjp" is read from the first point's departure and "przk" from the last point's arrival.
    EXPECT_EQ(RJKomorkaWykazu(m, t, "odjp"), "06:20:00");
    EXPECT_EQ(RJKomorkaWykazu(m, t, "przk"), "06:38:00");
    EXPECT_EQ(RJKomorkaWykazu(m, t, "stacjap"), "Olszanka");
    EXPECT_EQ(RJKomorkaWykazu(m, t, "stacjak"), "Jr") << "a known post by its second name";
    EXPECT_EQ(RJKomorkaWykazu(m, t, "rodz"), "R");
    EXPECT_EQ(RJKomorkaWykazu(m, t, "obiegp"), "");
    // A value stored on the train takes precedence over the one worked out from its first point,
    // "Olszanka".
    m.UstawAtrTrasy(t, "stacjap", "Lipowa");
    EXPECT_EQ(RJKomorkaWykazu(m, t, "stacjap"), "Lipowa");

    // The stop is departure minus arrival in minutes, with one decimal and a comma: 06:30 - 06:27
    // gives "3,0". The first point has no arrival, so its cell stays empty.
    EXPECT_EQ(RJKomorkaTrasy(m, t, j, "postobl"), "3,0");
    EXPECT_EQ(RJKomorkaTrasy(m, t, 0, "postobl"), "");
    EXPECT_EQ(RJKomorkaTrasy(m, t, j, "tor"), "1");
    // Half a minute is kept: 06:29:30 - 06:27 gives "2,5".
    m.UstawAtrPunktu(t, j, "odj", "06:29:30");
    EXPECT_EQ(RJKomorkaTrasy(m, t, j, "postobl"), "2,5");
    // A stored value replaces the computed one and is shown exactly as written, "4" and not "4,0".
    m.UstawAtrPunktu(t, j, "postobl", "4");
    EXPECT_EQ(RJKomorkaTrasy(m, t, j, "postobl"), "4");

    // The brackets hold the train's place, counted from 1, and the number of trains.
    EXPECT_EQ(RJNaglowekTrasy(m, t), "R 31101 (1/1)");
    const int32_t u = m.DodajTrase("7");
    m.UstawAtrTrasy(u, "rodzaj", "TMS");
    EXPECT_EQ(RJNaglowekTrasy(m, u), "TMS 7 (2/2)");
    m.UstawAtrTrasy(u, "rodzaj", "");
    // Without a kind the blank before the number goes as well.
    EXPECT_EQ(RJNaglowekTrasy(m, u), "7 (2/2)");
    // Index 2 lies just past the two trains, and such an index gives "-" instead of a heading.
    EXPECT_EQ(RJNaglowekTrasy(m, 2), "-");
    EXPECT_EQ(RJLiczbaPociagow(1), "1 pociągów");
}

TEST(RJReguly, CirculationColumnsNameTheNeighbours)
{
    TMRJ m;
    // Train 1 runs X to Y from 08:00 to 09:00 and train 2 runs back from 10:00 to 11:00, both in
    // circulation "A". Each is thus the other's neighbour.
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t t = m.DodajTrase(i == 0 ? "1" : "2");
        m.UstawAtrTrasy(t, "obieg", "A");
        m.DodajPunkt(t, i == 0 ? "X" : "Y", -1, Hm(8 + 2 * i, 0));
        m.DodajPunkt(t, i == 0 ? "Y" : "X", Hm(9 + 2 * i, 0), -1);
    }
    EXPECT_EQ(RJKomorkaWykazu(m, 0, "obiegn"), "2");
    EXPECT_EQ(RJKomorkaWykazu(m, 1, "obiegp"), "1");
}

TEST(RJReguly, SortsKeepEqualKeysInOrder)
{
    TMRJ m;
    // Kind, number and departure. An empty departure leaves the train without points.
    const char* pociagi[][3] = {{"RP", "21", "10:00"}, {"", "12", "08:00"}, {"RP", "101", "09:00"},
                                {"", "5", "08:00"},    {"TMS", "1", ""},     {"", "5", "07:00"}};
    for (const auto& p : pociagi) {
        const int32_t t = m.DodajTrase(p[1]);
        m.UstawAtrTrasy(t, "rodz", p[0]);
        if (p[2][0] != '\0') m.DodajPunkt(t, "A", -1, ParseDayTime(p[2], 0));
    }
    // Marks the later of the two trains numbered "5", the only way to see whether equal keys kept
    // their order.
    m.UstawAtrTrasy(5, "uwaga", "drugie 5");
    // Trains without a kind come first, then "RP", then "TMS". Within "RP" 101 goes before 21, so
    // the number's value alone does not decide.
    RJSortujRodzaj(m);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"5", "5", "12", "101", "21", "1"}));
    EXPECT_EQ(m.AtrTrasy(1, "uwaga"), "drugie 5");
    // Sorting a sorted list must change nothing.
    RJSortujRodzaj(m);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"5", "5", "12", "101", "21", "1"}));

    // Starts from the order left by the kind sort, so of the two trains at 08:00 "5" stays before
    // "12". The train without points goes to the front.
    RJSortujCzas(m);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"1", "5", "5", "12", "101", "21"}));
    EXPECT_EQ(m.AtrTrasy(1, "uwaga"), "drugie 5") << "07:00 before 08:00";
}

TEST(RJReguly, TrainsArePlacedAndDuplicated)
{
    TMRJ m;
    for (const char* n : {"1", "2", "3"}) m.DodajTrase(n);
    const int32_t t = m.DodajTrase("4");
    m.UstawAtrTrasy(t, "dni", "1-5");
    m.UstawAtrTrasy(t, "wypzdur", "10");
    m.UstawAtrTrasy(t, "rodz", "R");
    const int32_t a = m.DodajPunkt(t, "A", -1, Hm(23, 50));
    m.UstawAtrPunktu(t, a, "tor", "2");
    m.UstawAtrPunktu(t, a, "tmin", "1.5");
    m.UstawAtrPunktu(t, a, "linia", "999");
    m.UstawAtrPunktu(t, a, "km", "8.2");
    // B is reached at 00:09, after a departure at 23:50, so the model has to place it on the next
    // day.
    m.DodajPunkt(t, "B", Hm(0, 9), -1);
    // Takes the train out of index 3 and puts it at 1; "2" and "3" each move one place down. From
    // here on t no longer points at train "4".
    RJPrzesunTrase(m, t, 1);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"1", "4", "2", "3"}));

    // The copy goes directly behind its source and its index is returned. An index past the end
    // gives -1 and leaves the list alone, as the order below shows.
    EXPECT_EQ(RJPowielTrase(m, 1), 2);
    EXPECT_EQ(RJPowielTrase(m, 7), -1);
    EXPECT_EQ(Numery(m), (std::vector<std::string>{"1", "4", "4", "2", "3"}));
    const TMRJTrasa& zr = m.Trasy()[1];
    const TMRJTrasa& k = m.Trasy()[2];
    EXPECT_EQ(k.Dni, zr.Dni);
    EXPECT_EQ(k.DniUruch.size(), 1u);
    EXPECT_EQ(k.Wlasc, zr.Wlasc);
    EXPECT_DOUBLE_EQ(k.WypZDur, zr.WypZDur);
    ASSERT_EQ(k.Punkty.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(k.Punkty[i].Nazwa, zr.Punkty[i].Nazwa);
        EXPECT_DOUBLE_EQ(k.Punkty[i].Prz, zr.Punkty[i].Prz);
        EXPECT_DOUBLE_EQ(k.Punkty[i].Odj, zr.Punkty[i].Odj);
        EXPECT_EQ(k.Punkty[i].Tor, zr.Punkty[i].Tor);
        EXPECT_EQ(k.Punkty[i].Linia, zr.Punkty[i].Linia);
        EXPECT_EQ(k.Punkty[i].TMin, zr.Punkty[i].TMin);
        EXPECT_EQ(k.Punkty[i].Wlasc, zr.Punkty[i].Wlasc);
        EXPECT_EQ(k.Punkty[i].Post, zr.Punkty[i].Post);
    }
    // The copy keeps the time on the next day, 1.0 + 00:09, rather than folding it back to a time
    // of day.
    EXPECT_DOUBLE_EQ(k.Punkty[1].Prz, 1.0 + Hm(0, 9));

    // A point moved down and back up.
    RJPrzesunPunkt(m, 2, 0, 1);
    EXPECT_EQ(m.NazwaPunktu(2, 0), "B");
    // Moving from 1 to 0 undoes the move from 0 to 1, so the two calls together restore the order.
    RJPrzesunPunkt(m, 2, 1, 0);
    EXPECT_EQ(m.NazwaPunktu(2, 0), "A");
}

TEST(RJReguly, ColumnsReferenceDayAndSavedText)
{
    // The blank after a comma goes, but an empty entry between two commas stays as a column, so
    // "x" keeps its place at index 3. An empty text gives no columns at all.
    EXPECT_EQ(RJKolumny("rodz, numer,,x"), (TOUArrayOfString{"rodz", "numer", "", "x"}));
    EXPECT_TRUE(RJKolumny("").empty());

    const double poniedzialek = EncodeDate(2024, 12, 23);
    // The added 0.75 is 18:00 on the day: the hour must not push the result to the next weekday.
    for (int32_t d = 0; d < 7; ++d) EXPECT_EQ(RJDniOdPoniedzialku(poniedzialek + d + 0.75), d);
    EXPECT_EQ(RJDniOdPoniedzialku(EncodeDate(2024, 12, 29) + 0.5), 6) << "a Sunday";

    // Each line ends with CR LF, the last one too. Empty lines and tabs inside a line are kept.
    EXPECT_EQ(RJTekstPliku({"a", "", "b\tc"}), "a\r\n\r\nb\tc\r\n");
    EXPECT_EQ(RJOpisDniUruchomienia().size(), 22u);
    EXPECT_EQ(RJOpisDniUruchomienia()[20], "\"6,7; 2017.07.01-2017.08.31: 1-7; 2017.05.01-2017.05.03; -2017.06.15\"");
}

TEST(RJReguly, CataloguesFollowTheGroup)
{
    // One catalogue is filled again and again, and each filling replaces the last: 25 is followed
    // by 26, not by a sum. The full 40 fits 11 basic attributes plus 14 and 15 from the two other
    // groups, the basic ones counted once.
    TOUAttrCatalog k;
    RJKatalogPociagu(k, RJGrupaPodstawowa);
    EXPECT_EQ(k.Dict.size(), 11u);
    EXPECT_EQ(k.Dict.front().Name, "rodz");
    // Find gives a null pointer for a name outside the chosen group. The later lines that use its
    // result directly rely on the full group being loaded.
    EXPECT_EQ(k.Find("wswdr"), nullptr);
    RJKatalogPociagu(k, RJGrupaSWDR);
    EXPECT_EQ(k.Dict.size(), 25u);
    EXPECT_EQ(k.Find("opistel"), nullptr);
    RJKatalogPociagu(k, RJGrupaORVA);
    EXPECT_EQ(k.Dict.size(), 26u);
    RJKatalogPociagu(k, RJGrupaWszystko);
    EXPECT_EQ(k.Dict.size(), 40u);
    EXPECT_EQ(k.Find("obieglp")->IsInt, true);
    // DescrText turns a stored value into the text shown for it, here "1" into "tak".
    EXPECT_EQ(k.DescrText("obiegz", "1"), "tak");
    EXPECT_EQ(k.Find("kolor")->Values.back(), "wybierz...");
    EXPECT_TRUE(k.Find("uwagieksp")->IsText);
    EXPECT_EQ(k.DescrText("prior", "6"), "kwalifikowany");

    // The same object now takes the attributes of a point and then of the file; nothing of the
    // train's set may stay behind, or these counts would be higher.
    RJKatalogPunktu(k, RJGrupaWszystko);
    EXPECT_EQ(k.Dict.size(), 27u);
    EXPECT_EQ(k.DescrText("typpost", "zd"), "zmiana drużyny");
    RJKatalogPunktu(k, RJGrupaPodstawowa);
    EXPECT_EQ(k.Dict.size(), 6u);
    RJKatalogPliku(k);
    EXPECT_EQ(k.Dict.size(), 12u);
    EXPECT_EQ(k.DescrText("ddatap"), "dom. data pocz. tyg. (rrrr.mm.dd)");
}

}  // namespace rj_reguly_test
