// The extract's export: the tab-separated lines (every field in its place,
// the separator removed from cells, the remarks part) and the XHTML page
// (its lines as written, cells and remarks escaped, rows in their colours,
// the style sheet by background and flag), and the colour text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"
#include "timetable/wrj.h"

namespace wrj_eksport_test {

// A time of day as a fraction of a day: Hm(6, 27) is 387 / 1440 = 0.26875. The double divisor
// matters, since an integer division would give 0 for every time before midnight.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// An odd train stopping on track 1 and an even one passing.
TWRJ Wyciag()
{
    // This row fills every field that has a column, so a cell written in the wrong place shows up
    // at once. Its number is odd, which puts it in the first column.
    TMRJWyciagElem a;
    a.RodzPrzyj = "R";
    a.NumerPrzyj = "31101";
    a.StacjaPocz = "Olszanka";
    a.StacjaKonc = "Brzezie <B&B>";
    a.Tor = "1";
    a.Prz = Hm(6, 27);
    a.Odj = Hm(6, 30);
    a.Postoj = 3.0f;
    a.PostPoprz = "Ol";
    a.CzasJazdyPoprz = 7.0f;
    a.PostNast = "Bz";
    a.CzasJazdyNast = 8.0f;
    a.Dni = "1)";
    // The quotes and the TAB are deliberate: the text export must drop a TAB that equals its
    // separator, while the page keeps the TAB and escapes the quotes.
    a.Uwagi = "krzyżowanie \"x\"\tz 31102";
    a.Kolor = 0x0000FF;
    // Arrival, stop, neighbouring posts and remarks stay at their defaults, so their cells must
    // come out empty. With no arrival the track appears only in the departure column.
    TMRJWyciagElem b;
    b.RodzPrzyj = "TC";
    b.NumerPrzyj = "441002";
    b.StacjaPocz = "Brzezie";
    b.StacjaKonc = "Olszanka";
    b.Tor = "2";
    b.Odj = Hm(9, 5);
    // Three different bytes, so a swap of red and blue in the page's row colour cannot pass
    // unnoticed.
    b.Kolor = 0x123456;
    TWRJ w;
    w.UstawDane({a, b}, {"1) w dni robocze", "2) <nie> & \"tak\""});
    return w;
}

TEST(WRJEksport, TextLinesKeepEveryFieldInItsPlace)
{
    const TWRJ w = Wyciag();
    TOUArrayOfString l;
    // A leftover line that must be gone afterwards: the export replaces the list's content. The
    // six lines are two rows, a blank one, the heading and two remarks.
    l.push_back("old");
    w.ZapiszCSV(l, 2, '\t');
    ASSERT_EQ(l.size(), 6u);
    // Fifteen fields. Track 1 stands in the third for the arrival and again in the twelfth for the
    // departure; each time is split into hour and minute, padded to two digits.
    EXPECT_EQ(l[0], "R 31101\t\t1\tOlszanka\tBrzezie <B&B>\tOl / 7\t06\t27\t3\t06\t30\t1\tBz / 8\t1)\tkrzyżowanie \"x\"z 31102")
        << "the TAB inside the remark is removed";
    EXPECT_EQ(l[1], "\tTC 441002\t\tBrzezie\tOlszanka\t\t\t\t\t09\t05\t2\t\t\t") << "an even number: empty first field";
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "uwagi:");
    EXPECT_EQ(l[4], "1) w dni robocze");
    EXPECT_EQ(l[5], "2) <nie> & \"tak\"");
    // Another separator: it is the one taken out of the cells.
    w.ZapiszCSV(l, 0, ';');
    // With 0 as the second argument the number stands alone; with 2 above it was preceded by its
    // kind, "TC 441002".
    EXPECT_EQ(l[1], ";441002;;Brzezie;Olszanka;;;;;09;05;2;;;");

    // No rows and no remarks: nothing; remarks alone: their part.
    TWRJ pusty;
    // The list still holds the previous export here, so this also shows that an empty extract
    // clears it.
    pusty.ZapiszCSV(l, 2, '\t');
    EXPECT_TRUE(l.empty());
    pusty.UstawDane({}, {"1) x"});
    pusty.ZapiszCSV(l, 2, '\t');
    // The blank line before the heading is written even when no rows precede it.
    EXPECT_EQ(l, (TOUArrayOfString{"", "uwagi:", "1) x"}));
}

TEST(WRJEksport, ThePageLineByLine)
{
    const TWRJ w = Wyciag();
    TOUArrayOfString l;
    // The four texts are, in order, the closing part, the heading above the table, the addition to
    // the head and the title. The first two go in as raw markup, unlike cells and remarks, which
    // are escaped. The empty head addition must not leave a blank line.
    w.ZapiszHTML(l, 2, false, TColor{0xFFFFFF}, "<p>koniec</p>", "<b>Wyciąg z rozkładu jazdy - Jarzębin</b><br><br>", "",
                 "Wyciąg z rozkładu jazdy - Jarzębin");
    // Adjacent literals join into one string, so an element ends only at a comma; a lost comma
    // merges two expected lines. The white background leaves no background-color in the body rule.
    // Row colours swap the byte order: 0x123456 becomes #563412.
    const TOUArrayOfString oczekiwane = {
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"pl\" xml:lang=\"pl\">",
        "<head>",
        "<title>Wyciąg z rozkładu jazdy - Jarzębin</title>",
        "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">",
        "<style type=\"text/css\">",
        "<!--",
        "body{font-family: Arial; font-size: 10pt}",
        "table{border: 2px solid black; border-collapse: collapse; width: 100%}",
        "td,th{border: 1px solid black; padding: 3px}",
        ".nrkol{font-size: 8pt}",
        "-->",
        "</style>",
        "</head><body>",
        "<b>Wyciąg z rozkładu jazdy - Jarzębin</b><br><br>",
        "<table>",
        "<tr><th colspan=\"2\">Numer pociągu</th><th rowspan=\"4\" width=\"4%\">Przyj&shy;muje się na tor</th>"
        "<th colspan=\"2\">Pociąg kursuje pomiędzy:</th><th rowspan=\"4\" width=\"6%\">Czas jazdy z ... min.</th>"
        "<th colspan=\"5\">Czas</th><th rowspan=\"4\" width=\"4%\">Wypra&shy;wia się z toru nr:</th>"
        "<th rowspan=\"4\" width=\"6%\">Czas jazdy do ... min.</th>"
        "<th rowspan=\"4\" width=\"10%\">Termin kursowania pociągu</th>"
        "<th rowspan=\"4\" width=\"10%\">Uwagi: (np. krzyżowanie z pociągiem nr, wyprzedzanie przez pociąg nr)</th>"
        "</tr>",
        "<tr><th rowspan=\"3\" width=\"8%\">nieparzysty</th><th rowspan=\"3\" width=\"8%\">parzysty</th>"
        "<th rowspan=\"3\" width=\"12%\">stacja początkowa</th><th rowspan=\"3\" width=\"12%\">stacja końcowa</th>"
        "<th colspan=\"2\">przyjazdu</th><th>postoju</th><th colspan=\"2\">odjazdu</th></tr>",
        "<tr><th colspan=\"5\">na własnym posterunku ruchu</th></tr>",
        "<tr><th width=\"4%\">godz.</th><th width=\"4%\">min.</th><th width=\"4%\">min.</th>"
        "<th width=\"4%\">godz.</th><th width=\"4%\">min.</th></tr>",
        "<tr><th class=\"nrkol\">1</th><th class=\"nrkol\">2</th><th class=\"nrkol\">3</th><th class=\"nrkol\">4</th>"
        "<th class=\"nrkol\">5</th><th class=\"nrkol\">6</th><th class=\"nrkol\">7</th><th class=\"nrkol\">8</th>"
        "<th class=\"nrkol\">9</th><th class=\"nrkol\">10</th><th class=\"nrkol\">11</th><th class=\"nrkol\">12</th>"
        "<th class=\"nrkol\">13</th><th class=\"nrkol\">14</th><th class=\"nrkol\">15</th></tr>",
        "<tr style=\"color: #FF0000\"><td>R 31101</td><td></td><td>1</td><td>Olszanka</td>"
        "<td>Brzezie &lt;B&amp;B&gt;</td><td>Ol / 7</td><td>06</td><td>27</td><td>3</td><td>06</td><td>30</td>"
        "<td>1</td><td>Bz / 8</td><td>1)</td><td>krzyżowanie &quot;x&quot;\tz 31102</td></tr>",
        "<tr style=\"color: #563412\"><td></td><td>TC 441002</td><td></td><td>Brzezie</td><td>Olszanka</td><td></td>"
        "<td></td><td></td><td></td><td>09</td><td>05</td><td>2</td><td></td><td></td><td></td></tr>",
        "</table>",
        "<br>Uwagi:<br>",
        "1) w dni robocze<br>",
        "2) &lt;nie&gt; &amp; &quot;tak&quot;<br>",
        "<p>koniec</p>",
        "</body></html>",
    };
    EXPECT_EQ(l, oczekiwane);
}

TEST(WRJEksport, StyleSheetTitleAndEmptyTable)
{
    TWRJ w;
    TOUArrayOfString l;
    // No rows, no remarks, no title, no heading, a coloured background and
    // a head extra.
    w.ZapiszHTML(l, 2, false, clBtnFace, "", "", "<link rel=\"x\">", "");
    // Thirteen lines up to the end of the style sheet, the head addition, the body tag, the table
    // tag, five header rows and two closing lines make 23.
    ASSERT_EQ(l.size(), 23u);
    // An empty title falls back to this general one.
    EXPECT_EQ(l[3], "<title>Wyciąg z rozkładu jazdy</title>");
    EXPECT_EQ(l[7], "body{font-family: Arial; font-size: 10pt; background-color: #F0F0F0}");
    EXPECT_EQ(l[13], "<link rel=\"x\">");
    EXPECT_EQ(l[14], "</head><body>");
    EXPECT_EQ(l[15], "<table>");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that ignores the rest of the long row.
    EXPECT_EQ(l[20].rfind("<tr><th class=\"nrkol\">1</th>", 0), 0u);
    // The table closes right after the header rows and the page right after the table: without
    // remarks their heading is left out too.
    EXPECT_EQ(l[21], "</table>");
    EXPECT_EQ(l[22], "</body></html>");

    // Without the style sheet: straight from the meta line to the body.
    w.ZapiszHTML(l, 2, true, TColor{0xFFFFFF}, "", "", "", "");
    // Nine fewer than before: the eight style sheet lines and the head addition.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[4], "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">");
    EXPECT_EQ(l[5], "</head><body>");
    // A system colour whose value is white counts as white.
    w.ZapiszHTML(l, 2, false, clWindow, "", "", "", "");
    EXPECT_EQ(l[7], "body{font-family: Arial; font-size: 10pt}");
}

TEST(WRJEksport, ColourTexts)
{
    struct TPrzypadek {
        TColor Kolor;
        const char* Tekst;
    };
    // The lowest byte of a colour is red, so it is written first: 0x0A0B0C gives #0C0B0A, which
    // also checks that each byte keeps its leading zero. The system colours must first be resolved
    // to real values.
    for (const TPrzypadek& p : {TPrzypadek{0x0000FF, "#FF0000"}, TPrzypadek{0x123456, "#563412"},
                                TPrzypadek{TColor{0xFFFFFF}, "#FFFFFF"}, TPrzypadek{TColor{0x000000}, "#000000"},
                                TPrzypadek{clBtnFace, "#F0F0F0"}, TPrzypadek{clHighlight, "#0078D7"},
                                TPrzypadek{0x0A0B0C, "#0C0B0A"}})
        EXPECT_EQ(TWRJ::KolorHTML(p.Kolor), p.Tekst);
}

}  // namespace wrj_eksport_test
