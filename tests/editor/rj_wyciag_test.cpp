// The extract export's rules: the timing posts from the sections'
// announcing points, the page for a name ending ".html" in any case, and
// the demo post's extract in both forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/text_pl.h"
#include "editor/rj_odcinki.h"
#include "editor/rj_wyciag.h"
#include "timetable/mrj.h"

namespace rj_wyciag_test {

TOdcinekPkt Pkt(const char* Nazwa, const char* Oznaczenie, bool Zapowiadajacy)
{
    TOdcinekPkt p;
    p.Nazwa = Nazwa;
    p.Oznaczenie = Oznaczenie;
    p.Zapowiadajacy = Zapowiadajacy;
    return p;
}

TEST(RJWyciagPosty, AnnouncingPointsNameThenLabelEachOnce)
{
    TOdcinki o(2);
    // Dąbrowa is not an announcing point, so neither its name nor its label reaches the list. The
    // other two give name then label, in the order of the section.
    o[0].Punkty = {Pkt("Olszanka", "Ol", true), Pkt("Dąbrowa", "Db", false), Pkt("Jarzębin", "Jr", true)};
    // Items already listed are dropped one by one, whether they came as a name or as a label: the
    // point named Jr and labelled Ol adds nothing. "Ola" stays although "Ol" begins it.
    // "Olszanka," differs from "Olszanka" by its comma, so it is added too, and reads as a second
    // Olszanka once joined.
    o[1].Punkty = {Pkt("Jarzębin", "Jr", true), Pkt("Brzezie", "Bz", true), Pkt("Jr", "Ol", true),
                   Pkt("Ola", "Olszanka,", true)};
    EXPECT_EQ(RJPostyWyciagu(o), "Olszanka,Ol,Jarzębin,Jr,Brzezie,Bz,Ola,Olszanka")
        << "an item is compared whole; a comma inside a name does not survive the joining";
    EXPECT_EQ(RJPostyWyciagu({}), "");
    o[0].Punkty[0].Zapowiadajacy = false;
    // The second section has to go as well: its point labelled "Ol" would otherwise bring that
    // item back after Olszanka has stopped announcing.
    o[1].Punkty.clear();
    EXPECT_EQ(RJPostyWyciagu(o), "Jarzębin,Jr");
}

TEST(RJWyciagPost, TheFilesOwnPostIsOfferedWhenTheTimetableKnowsIt)
{
    TMRJ m;
    const int32_t n = m.DodajTrase("1");
    // Times are fractions of a day, arrival before departure, and -1 leaves one unset: the train
    // leaves Jarzębin at 6:00 and reaches Brzezie at 7:12.
    m.DodajPunkt(n, "Jarzębin", -1, 0.25);
    m.DodajPunkt(n, "Brzezie", 0.3, -1);
    // The attribute may hold several names, parted by commas or semicolons, with spaces around
    // them; in these rows the first is the one offered. A name on no route, an empty text and bare
    // separators all give an empty offer.
    const std::pair<const char*, const char*> przypadki[] = {
        {"Jarzębin", "Jarzębin"}, {" Jarzębin , Brzezie", "Jarzębin"}, {"Brzezie; Jarzębin", "Brzezie"},
        {"Nowa Wieś", ""},        {"", ""},                           {",;", ""},
    };
    for (const auto& [post, oferta] : przypadki) {
        m.UstawAtrPliku("post", post);
        EXPECT_EQ(RJPostPliku(m), oferta) << post;
    }
}

TEST(RJWyciagPlik, PageOnlyForANameEndingHtmlInAnyCase)
{
    struct TPrzypadek {
        const char* Plik;
        bool Strona;
    };
    // The edge cases are a bare ".html", which counts, "html" without its dot, which does not, and
    // ".html" followed by another ending. The shortest names, down to the empty one, have fewer
    // characters than the ending itself.
    for (const TPrzypadek& p : {TPrzypadek{"/tmp/a.html", true}, TPrzypadek{"A.HTML", true},
                                TPrzypadek{"x/Wyciąg.HtMl", true}, TPrzypadek{".html", true},
                                TPrzypadek{"a.htm", false}, TPrzypadek{"a.txt", false}, TPrzypadek{"html", false},
                                TPrzypadek{"a.html.txt", false}, TPrzypadek{"a", false}, TPrzypadek{"", false}})
        EXPECT_EQ(RJPlikHTML(p.Plik), p.Strona) << p.Plik;
}

class RJWyciagDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string roz = std::string(ORVA_BUILD_DATA) + "/roz";
        TOUArrayOfString linie;
        // A failed ASSERT here also keeps the test body from running, so the body can rely on both
        // files having been read.
        ASSERT_TRUE(LoadResourceText(roz, "", "Jarzebin.srj", false, 0, linie));
        m.WczytajPlik(linie);
        ASSERT_TRUE(LoadResourceText(roz, "", "Jarzebin.owr", false, 0, linie));
        TOUArrayOfString aliasy;
        RJWczytajOdcinki(linie, odcinki, aliasy);
        // The aliases come out of the section file and are applied to the timetable, so both must
        // be loaded by now.
        RJZastosujAliasy(m, aliasy);
    }
    TMRJ m;
    TOdcinki odcinki;
};

TEST_F(RJWyciagDemo, AnAliasGivesTheSamePostInBothForms)
{
    const std::string posty = RJPostyWyciagu(odcinki);
    EXPECT_EQ(posty, "Olszanka,Ol,Jarzębin,Jr,Brzezie,Bz");
    // The label here and the unaccented lower-case name below must lead to the same post. What
    // selects the form is the file name alone.
    const TOUArrayOfString tekst = RJLinieWyciagu(m, "Jr", posty, "wyciag.txt");
    const TOUArrayOfString strona = RJLinieWyciagu(m, "jarzebin", posty, "Wyciag.HTML");
    // One row per train passing the post, in the order of their times there.
    const std::size_t wiersze = static_cast<std::size_t>(
        std::count_if(strona.begin(), strona.end(), [](const std::string& l) { return l.rfind("<tr style=", 0) == 0; }));
    // This stops the test on a wrong count because the number of rows is the base of the indexes
    // below.
    ASSERT_EQ(wiersze, 24u);
    ASSERT_EQ(tekst.size(), wiersze + 2 + 18) << "the rows, an empty line, \"uwagi:\", 18 remark lines";
    // Of the first two fields one holds the train and the other is empty: R 31102 stands in the
    // second, TMS 441001 in the first. Rows of both kinds therefore keep 15 fields, which makes 14
    // tabs.
    EXPECT_EQ(tekst[0], "\tR 31102\t2\tBrzezie\tOlszanka\tBz / 8\t06\t26\t5\t06\t31\t2\tOl / 7\t1-5\t1)");
    EXPECT_EQ(tekst[2], "TMS 441001\t\t1\tOlszanka\tBrzezie\tOl / 9\t07\t54\t0\t07\t54\t1\tBz / 10\t3)\t");
    for (std::size_t i = 0; i < wiersze; ++i) EXPECT_EQ(std::count(tekst[i].begin(), tekst[i].end(), '\t'), 14);
    EXPECT_EQ(tekst[wiersze], "");
    EXPECT_EQ(tekst[wiersze + 1], "uwagi:");
    // Remark n stands at wiersze + 1 + n, here 24 + 1 + 3 = 28. It is the one the "3)" in the
    // third row refers to.
    EXPECT_EQ(tekst[wiersze + 4], "3) 1-5;-25.12.2024");

    // The page: the post's second name in the title and the heading; the
    // same rows; the remarks.
    EXPECT_EQ(strona[3], "<title>Wyciąg z rozkładu jazdy - Jarzębin</title>");
    EXPECT_EQ(strona[14], "<b>Wyciąg z rozkładu jazdy - Jarzębin</b><br><br>");
    EXPECT_EQ(strona[21],
              "<tr style=\"color: #000000\"><td></td><td>R 31102</td><td>2</td><td>Brzezie</td><td>Olszanka</td>"
              "<td>Bz / 8</td><td>06</td><td>26</td><td>5</td><td>06</td><td>31</td><td>2</td><td>Ol / 7</td>"
              "<td>1-5</td><td>1)</td></tr>");
    EXPECT_EQ(strona[23].rfind("<tr style=\"color: #0060FF\"><td>TMS 441001</td>", 0), 0u) << "a freight colour";
    EXPECT_EQ(strona[21 + wiersze], "</table>");
    EXPECT_EQ(strona[22 + wiersze], "<br>Uwagi:<br>");
    EXPECT_EQ(strona[23 + wiersze], "1) krzyżowanie z poc. 31101<br>");
    EXPECT_EQ(strona.back(), "</body></html>");
    EXPECT_EQ(strona.size(), 21 + wiersze + 2 + 18 + 1);
}

}  // namespace rj_wyciag_test
