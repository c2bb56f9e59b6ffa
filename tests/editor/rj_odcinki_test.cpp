// Line sections: the .owr file read and written, the alias lines relinking
// the timetable's points, the section editor's rows and the diagram points
// of a chosen (part of a) section.

#include "editor/rj_odcinki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timetable/mrj.h"

namespace rj_odcinki_test {

TEST(RJOdcinki, TheFileIsReadLineByLine)
{
    TOdcinki o;
    // Starts with an old entry to show that reading replaces the alias list instead of adding to
    // it.
    TOUArrayOfString a = {"stare"};
    // Good lines are mixed with ones to be skipped: a point before any section, a point with five
    // fields, a capitalised keyword, "odcinek" without a name and an unknown keyword. None of them
    // stops the reading, and the lines after them still count.
    RJWczytajOdcinki({"punkt\tX\tx\t1\t1\t1", "odcinek\tA - B", "punkt\tA\ta\t\"\"\t0,5\t1", "punkt\tB\tb\t7\t2.25",
                      "Punkt\tC\tc\t\t3\t1", "punkt\tD&tab;E\td\t\t4\tx", "aliasy\tA, Aa", "odcinek", "x\ty",
                      "odcinek\tA - B", "punkt\tB\tb\t\t12\t0", "aliasy\tB,Bb"},
                     o, a);
    ASSERT_EQ(o.size(), 2u) << "two sections of one name";
    EXPECT_EQ(o[0].Nazwa, "A - B");
    ASSERT_EQ(o[0].Punkty.size(), 2u) << "no point before the first section, of five fields, or capitalised";
    EXPECT_EQ(o[0].Punkty[0].Nazwa, "A");
    EXPECT_EQ(o[0].Punkty[0].Oznaczenie, "a");
    // The quoted pair "" in the file stands for an empty field, and the kilometre is read with a
    // comma as well as with a point.
    EXPECT_EQ(o[0].Punkty[0].Linia, "");
    EXPECT_DOUBLE_EQ(o[0].Punkty[0].Km, 0.5);
    EXPECT_TRUE(o[0].Punkty[0].Zapowiadajacy);
    // A tab separates the fields, so one inside a name is stored as "&tab;" and becomes a real tab
    // only after the line is split.
    EXPECT_EQ(o[0].Punkty[1].Nazwa, "D\tE");
    EXPECT_FALSE(o[0].Punkty[1].Zapowiadajacy);
    EXPECT_EQ(a, (TOUArrayOfString{"A, Aa", "B,Bb"}));
    EXPECT_EQ(RJIndeksOdcinka(o, "A - B"), 1) << "the last of the name";
    EXPECT_EQ(RJIndeksOdcinka(o, "a - b"), -1);

    // Written back: sections first, empty fields quoted, km in the general
    // format.
    EXPECT_EQ(RJZapiszOdcinki(o, {"Kr, Kraków"}),
              (TOUArrayOfString{"odcinek\tA - B", "punkt\tA\ta\t\"\"\t0.5\t1", "punkt\tD&tab;E\td\t\"\"\t4\t0",
                                "odcinek\tA - B", "punkt\tB\tb\t\"\"\t12\t0", "aliasy\tKr, Kraków"}));
    // Reading back what was written must give the same sections and aliases, including the name
    // with a tab in it.
    TOdcinki r;
    TOUArrayOfString ra;
    RJWczytajOdcinki(RJZapiszOdcinki(o, a), r, ra);
    EXPECT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Punkty[1].Nazwa, "D\tE");
    EXPECT_EQ(ra, a);
}

TEST(RJOdcinki, AliasLinesRelinkThePoints)
{
    TMRJ m;
    const int32_t t = m.DodajTrase("1");
    // The spellings differ on purpose: one ends with a blank and one is "KrG" in small letters.
    for (const char* p : {"KrG", "Kraków Główny", "Kraków Gł. ", "krg"}) m.DodajPunkt(t, p, -1, -1);
    // The blank after a comma is dropped but the one before a comma stays, so "Kraków Gł. " keeps
    // its trailing blank and still matches the point written that way.
    RJZastosujAliasy(m, {"KrG, Kraków Gł. ,Kraków Główny"});
    ASSERT_EQ(m.LiczbaPostow(), 1);
    EXPECT_EQ(m.Posty()[0].Nazwy, (TOUArrayOfString{"KrG", "Kraków Gł. ", "Kraków Główny"}));
    // "krg" is not among the post's names, yet it is linked too: the match does not depend on
    // letter case.
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(m.PostPunktu(t, k), 0) << k;
}

TEST(RJOdcinki, TheEditorsRowsRoundKilometresAndMarkAnnouncingPosts)
{
    // Three decimals are kept: 1.23456 becomes "1.235" and 2 becomes "2.000".
    const TOdcinek o{"x", {{"A", "a", "1", 1.23456, true}, {"B", "", "", 2, false}}};
    const auto w = RJWierszeOdcinka(o);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], (TRJWierszOdcinka{"A", "a", "1", "1.235", "1"}));
    EXPECT_EQ(w[1][3], "2.000");
    EXPECT_EQ(w[1][4], "0");

    // The row without a name is dropped, and its mark "1" does not count either: the two named
    // rows are both "0", so both become announcing. An unreadable kilometre turns into 0.
    const auto p = RJPunktyZWierszy({{"A", "a", "", "1,5", "0"}, {"", "x", "", "9", "1"}, {"B", "", "", "x", "0"}});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].Km, 1.5);
    EXPECT_DOUBLE_EQ(p[1].Km, 0.0);
    EXPECT_TRUE(p[0].Zapowiadajacy && p[1].Zapowiadajacy) << "none marked: all announcing";
    // One marked row is enough for the marks to be taken as they stand.
    const auto q = RJPunktyZWierszy({{"A", "", "", "1", "1"}, {"B", "", "", "2", "0"}});
    EXPECT_TRUE(q[0].Zapowiadajacy);
    EXPECT_FALSE(q[1].Zapowiadajacy);
}

TEST(RJOdcinki, DiagramPointsOfAWholeOrPartialSection)
{
    const TOdcinek o{"x",
                     {{"Olszanka", "Ol", "", 8, true},
                      {"Dąbrowa", "Db", "", 12, false},
                      {"Jarzębin", "Jr", "", 14, true},
                      {"Brzezie", "Bz", "", 28, true}}};
    std::vector<TMRJWykresPkt> p;
    // Receives the length of the chosen part, here 28 - 8 = 20. Positions are shares of it, so
    // Dąbrowa at 12 lies at (12 - 8) / 20 = 0.2.
    double km = 0;
    ASSERT_TRUE(RJPunktyWykresu(o, false, "", "", p, km));
    ASSERT_EQ(p.size(), 4u);
    EXPECT_DOUBLE_EQ(km, 20.0);
    EXPECT_FLOAT_EQ(p[1].Pozycja, 0.2f);
    EXPECT_EQ(p[2].Oznaczenie, "Jr");
    struct Przypadek {
        const char* Od;
        const char* Do;
        std::vector<std::string> Nazwy;
    };
    // Either end may be given by name or by short mark, in any letter case, Polish letters
    // included. An end that is not found falls back to the section's own end.
    const Przypadek przypadki[] = {
        {"db", "JARZĘBIN", {"Dąbrowa", "Jarzębin"}},
        {"Bz", "ol", {"Olszanka", "Dąbrowa", "Jarzębin", "Brzezie"}},  // reversed: swapped
        {"Jr", "Db", {"Dąbrowa", "Jarzębin"}},
        // One text for both: the point is the first, the "to" test is not
        // made for it, the last stays the section's last.
        {"Jr", "Jr", {"Jarzębin", "Brzezie"}},
        {"Bz", "Bz", {"Olszanka", "Dąbrowa", "Jarzębin", "Brzezie"}},  // first = last: the whole
        {"nic", "też nic", {"Olszanka", "Dąbrowa", "Jarzębin", "Brzezie"}},
        {"Db", "nic", {"Dąbrowa", "Jarzębin", "Brzezie"}},
    };
    for (const Przypadek& c : przypadki) {
        // The same p and km serve all the cases, so each call has to replace the previous result.
        ASSERT_TRUE(RJPunktyWykresu(o, true, c.Od, c.Do, p, km)) << c.Od;
        std::vector<std::string> n;
        for (const TMRJWykresPkt& x : p) n.push_back(x.Nazwa);
        EXPECT_EQ(n, c.Nazwy) << c.Od << " " << c.Do;
    }
    // Positions are counted anew within the part: Dąbrowa at 12 becomes 0, Jarzębin at 14 becomes
    // 1, and the length is 2.
    ASSERT_TRUE(RJPunktyWykresu(o, true, "Db", "Jr", p, km));
    EXPECT_FLOAT_EQ(p[0].Pozycja, 0.0f);
    EXPECT_FLOAT_EQ(p[1].Pozycja, 1.0f);
    EXPECT_DOUBLE_EQ(km, 2.0);
    // No diagram without two different kilometres.
    EXPECT_FALSE(RJPunktyWykresu(TOdcinek{"y", {{"A", "", "", 5, true}, {"B", "", "", 5, true}}}, false, "", "", p, km));
    // A refusal also empties the outputs, which still held the Dąbrowa - Jarzębin result.
    EXPECT_TRUE(p.empty());
    EXPECT_DOUBLE_EQ(km, 0.0);
    EXPECT_FALSE(RJPunktyWykresu(TOdcinek{"z", {}}, false, "", "", p, km));
}

}  // namespace rj_odcinki_test
