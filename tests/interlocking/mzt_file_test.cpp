// Reading the dependency table: properties, cells and compact mode, column
// kinds, element rows, keyword and attribute rows, route columns, default
// button names, Sz lines, NO lists and the reader's refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "interlocking/mzt.h"
#include "tests/interlocking/support/mzt_support.h"

namespace mzt_file_test {

namespace {

// Takes the lines by value because WczytajPlik rewrites the list it is given. The "(read)" answer
// cannot be mistaken for a message, so a table that is accepted by mistake fails the comparison.
// An exception that is not an EORVAError passes through to the test.
std::string Blad(TOUArrayOfString l)
{
    TMZT m;
    try {
        m.WczytajPlik(l);
    } catch (const EORVAError& e) {
        return e.what();
    }
    return "(read)";
}

// ---- Cells ----

struct PrzypadekKomorek {
    const char* Opis;
    TOUArrayOfString Linie;
    TOUArrayOfString Komorki;  // the route's cells from index 2 on
};

class MZTKomorki : public ::testing::TestWithParam<PrzypadekKomorek> {};

TEST_P(MZTKomorki, SplitsRowsIntoCells)
{
    TMZT m;
    // GetParam() hands out a const reference and the reader alters its argument, so each case
    // reads a copy.
    TOUArrayOfString l = GetParam().Linie;
    m.WczytajPlik(l);
    ASSERT_EQ(m.Przeb.size(), 1u);
    EXPECT_EQ(m.Przeb[0].Komorki, GetParam().Komorki);
}

// In Linie a bar stands for a TAB. In "compact" the run of three TABs counts as one, so the row
// reads przeb, R, a, b and is padded to the six header columns: a, b and two empty cells. The same
// row in "plain" keeps both gaps and puts b last. The mode is taken from the first header cell: a
// full stop or a blank makes the table compact, an x does not.
INSTANTIATE_TEST_SUITE_P(
    Tabele, MZTKomorki,
    ::testing::Values(
        // A run of TABs separates like one in a compact table only.
        PrzypadekKomorek{"compact", Linie({".|n|k1|k2|k3|k4", "|.", "przeb|R|a|||b"}), {"a", "b", "", ""}},
        PrzypadekKomorek{"plain", Linie({"x|n|k1|k2|k3|k4", "|.", "", "przeb|R|a|||b"}), {"a", "", "", "b"}},
        PrzypadekKomorek{"compact from a blank", Linie({" |n|k1|k2", "|.", "przeb|R|a||"}), {"a", ""}},
        // The empty cell at the end of a compact line is dropped, a plain
        // line keeps it; one full stop or one blank is an empty cell.
        PrzypadekKomorek{"plain keeps the last", Linie({"x|n|k1|k2|k3", "|.", "przeb|R|a| |."}), {"a", "", ""}},
        PrzypadekKomorek{"two blanks are a cell", Linie({"x|n|k1|k2", "|.", "przeb|R|  |.."}), {"  ", ".."}},
        // A line that was only a comment goes; a comment behind a cell
        // leaves the text before it.
        PrzypadekKomorek{"comments", Linie({"x|n|k1|k2 // kinds", "|.|| // names", "// a route", "przeb|R|+ // x|-"}),
                         {"+ ", ""}},
        PrzypadekKomorek{"short row", Linie({"x|n|k1|k2|k3", "|.", "przeb|R|a"}), {"a", "", ""}}),
    [](const auto& i) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so blanks
        // are replaced. The descriptions must also stay distinct, since duplicate names are
        // refused.
        std::string n = i.param.Opis;
        for (char& c : n) {
            if (c == ' ') c = '_';
        }
        return n;
    });

TEST(MZTPlik, RemovesCommentLinesAndThePropertiesLine)
{
    TOUArrayOfString l = Linie({"wlasc post=Jr \"opis=Tablica testowa\" pods=1", "// whole line", "x|n|zwr",
                                "|.|1 // switch one", "przeb|R|+"});
    TMZT m;
    m.WczytajPlik(l);
    // The reader works in place: five lines go in and three come out. Stripping "// switch one"
    // leaves the blank before it, so the cell is "1 " and not "1".
    EXPECT_EQ(l, Linie({"x|n|zwr", "|.|1 ", "przeb|R|+"}));
    EXPECT_EQ(m.FWlasc("post"), "Jr");
    // The property was written as opis, so this lookup also shows that case does not matter. The
    // quotes around the whole pair let the value contain a blank.
    EXPECT_EQ(m.FWlasc("OPIS"), "Tablica testowa");
    EXPECT_EQ(m.FWlasc("pods"), "1");
    ASSERT_EQ(m.ZW.size(), 1u);
    // The blank left by the comment becomes part of the switch's name. Looking this switch up as
    // "1" would be a different name.
    EXPECT_EQ(m.ZW[0].Nazwa, "1 ");
}

TEST(MZTPlik, OnlyAFirstLineOpeningWithWlascAndABlankHoldsProperties)
{
    // The first property is quoted as a whole pair. The second needs the &equal; escape to carry
    // an equals sign in its value.
    TOUArrayOfString l = Linie({"wlasc \"x=1\" y=&equal;", "x|n|zwr", "|.|1"});
    TMZT m;
    m.WczytajPlik(l);
    EXPECT_EQ(m.FWlasc("x"), "1");
    EXPECT_EQ(m.FWlasc("y"), "=");
    EXPECT_EQ(l.size(), 2u);
    // Without the blank the word is the table's header.
    EXPECT_EQ(Blad(Linie({"wlasc", "x|n|zwr"})), "TMZT.WczytajPlik: Zbyt mała liczba kolumn nagłówka");
}

// ---- Columns and elements ----

TEST(MZTPlik, EmptyHeaderCellsTakeTheKindOnTheirLeft)
{
    // Kol counts from the third cell of a row, so 3, 4 and A are columns 0, 1 and 2. Both zw cells
    // of the route feed the one attribute "zw"; the cell further right, "-", is the one that
    // answers.
    TOUArrayOfString l = Linie({"x|y|zw||sygn|v", "|.|3|4|A|.", "przeb|R|+|-|A|40"});
    TMZT m;
    m.WczytajPlik(l);
    ASSERT_EQ(m.ZW.size(), 2u);
    EXPECT_EQ(m.ZW[0].Nazwa, "3");
    EXPECT_EQ(m.ZW[0].Kol, 0);
    EXPECT_EQ(m.ZW[1].Nazwa, "4");
    EXPECT_EQ(m.ZW[1].Kol, 1);
    ASSERT_EQ(m.Sygn.size(), 1u);
    EXPECT_EQ(m.Sygn[0].Kol, 2);
    EXPECT_EQ(m.Przeb[0].V, 40);
    // Kinds of element columns also name attributes of the routes.
    EXPECT_EQ(m.FWlascPrzeb(0, "zw"), "-");
    EXPECT_EQ(m.FWlascPrzeb(0, "sygn"), "A");
}

TEST(MZTPlik, ASlashedZwColumnHoldsTwoCoupledSwitches)
{
    // Three columns become five switches. The column keeps the first name of its pair, and the
    // second name is appended behind the existing switches. 20/21 is split first, so 21 gets index
    // 3, and 16 from 15/16 gets index 4.
    TOUArrayOfString l = Linie({"x|y|zw|zw|zwr", "|.|15/16|20/21|7/8"});
    TMZT m;
    m.WczytajPlik(l);
    // Split from the last column to the first; a "zwr" column is not split.
    ASSERT_EQ(m.ZW.size(), 5u);
    const std::vector<std::string> nazwy{"15", "20", "7/8", "21", "16"};
    for (std::size_t i = 0; i < nazwy.size(); ++i) EXPECT_EQ(m.ZW[i].Nazwa, nazwy[i]) << i;
    // Para holds the partner's index in ZW and must agree in both directions: 15 at index 0 points
    // to 4, and 16 at index 4 points back to 0.
    EXPECT_EQ(m.ZW[0].Para, 4);
    EXPECT_EQ(m.ZW[4].Para, 0);
    // A switch split off has no column of its own, so code that uses Kol as a cell index has to
    // expect -1.
    EXPECT_EQ(m.ZW[4].Kol, -1);
    // The button base of a coupled switch is its own name, an underscore and the partner's name,
    // so the two halves get different bases. The unsplit 7/8 keeps its name as it stands.
    EXPECT_EQ(m.ZW[0].Prz, "15_16");
    EXPECT_EQ(m.ZW[4].Prz, "16_15");
    EXPECT_EQ(m.ZW[2].Prz, "7/8");
    EXPECT_EQ(m.FZWPara(2), -1);
}

TEST(MZTPlik, ZwColumnsNameTheirDerailers)
{
    TOUArrayOfString l = Linie({"x|y|zw|zw|zw|zw|wk|tz", "|.|Wk3|Wk3_4|12_Wk3|wk5|9|T1"});
    TMZT m;
    m.WczytajPlik(l);
    // In a "zw" column the name decides: Wk3 and 12_Wk3 give type 1, while Wk3_4 and the
    // lower-case wk5 give 0. In a "wk" column the plain name 9 is type 1 as well, and the "tz"
    // column gives 5.
    const std::vector<int32_t> typy{1, 0, 1, 0, 1, 5};
    ASSERT_EQ(m.ZW.size(), typy.size());
    for (std::size_t i = 0; i < typy.size(); ++i) EXPECT_EQ(m.FTypZW(static_cast<int32_t>(i)), typy[i]) << i;
}

TEST(MZTPlik, ReadsEveryKeywordRowAndRouteColumn)
{
    // The order of the columns fixes the numbers checked below. Counted from 0, R2 is column 11,
    // lit is 19 and lwprzeb is 24, so a column inserted in the middle shifts them.
    TTabelaMZT t({{"zwr", "1"},    {"zw", "5/6"},  {"wk", "Wk7"},  {"sygn", "A"},   {"sygn", "B"},  {"blin", "Ol"},
                  {"no", "no1"},   {"np", "np1"},  {"przej", "X"}, {"it", "it1"},  {"it", "it2"},  {"wprzeb", "R2"},
                  {"sygnp", ""},   {"sygnk", ""},  {"v", ""},      {"przs", ""},   {"przz", ""},   {"kol", ""},
                  {"sdh", ""},     {"lit", ""},    {"litdo", ""},  {"litu", ""},   {"litp", ""},   {"litzw", ""},
                  {"lwprzeb", ""}, {"opis", ""}});
    // Several rows name elements that have no column: switch 9, the signals OA, OA2, C1 and C2,
    // the NO element noX and several track circuits. Each is appended when it is first named, so
    // the order of these rows also decides the indices expected below.
    t.Wiersz("nsprz", "", {{"1", "9"}})
        .Wiersz("prz", "", {{"Wk7", "wk7b"}})
        .Wiersz("IZ", "", {{"1", "iz1"}, {"5/6", "iz5/iz6"}})
        .Wiersz("tosp", "", {{"A", "OA, OA2"}})
        .Wiersz("grsz", "", {{"A", "g1"}, {"B", "g1"}})
        .Wiersz("lnsz", "", {{"B", "lnB"}})
        .Wiersz("lno", "", {{"B", "no1 noX"}})
        .Wiersz("semwj", "", {{"Ol", "A"}})
        .Wiersz("lsemwyj", "", {{"Ol", "C1,C2"}})
        .Wiersz("it1", "", {{"Ol", "sOl"}})
        .Wiersz("it2", "", {{"Ol", "it1"}})
        .Wiersz("W19", "",
                {{"A", "0"}, {"1", "x"}, {"X", "y"}, {"it1", "z"}, {"Ol", "q"}, {"no1", "r"}, {"np1", "s"},
                 {"R2", "-"}, {"opis", "-"}})
        .Wiersz("przeb", "R1",
                {{"1", "+"}, {"no1", "w"}, {"sygnp", "A"}, {"sygnk", "B"}, {"v", "100"}, {"sdh", "40,60,1,100,80,0"},
                 {"lit", "it1, itL"}, {"litdo", "itD"}, {"litu", "itU"}, {"litp", "itP"}, {"litzw", "it1 it2"},
                 {"lwprzeb", "R2"}, {"opis", "Wjazd"}})
        .Wiersz("", "R2", {{"R2", "x"}, {"sygnp", "B"}, {"sygnk", "vmax"}, {"v", "m"}, {"kol", "0"}})
        .Wiersz("", "R3", {{"sygnp", "C9"}, {"sygnk", "blin"}, {"v", "VMAX"}, {"przs", "s3"}, {"przz", "z3"}});
    TMZT m;
    t.Wczytaj(m);

    // Switches: the column's, the coupled one split off, the one named by "nsprz".
    ASSERT_EQ(m.ZW.size(), 5u);
    // Switch 6 comes from splitting 5/6 and switch 9 from the "nsprz" row, which couples it to 1.
    // That coupling gives the bases 1_9 and 9_1, while the "prz" row replaces the base of Wk7
    // outright.
    const std::vector<std::string> zw{"1", "5", "Wk7", "6", "9"};
    const std::vector<std::string> prz{"1_9", "5_6", "wk7b", "6_5", "9_1"};
    for (std::size_t i = 0; i < zw.size(); ++i) {
        EXPECT_EQ(m.ZW[i].Nazwa, zw[i]);
        EXPECT_EQ(m.ZW[i].Prz, prz[i]);
    }
    EXPECT_EQ(m.FZWPara(0), 4);
    EXPECT_EQ(m.FZWPara(4), 0);
    EXPECT_EQ(m.FNazwaIt(m.FZWPowiaz(0)), "iz1");
    // The cell "iz5/iz6" is split like the switch name above it: the first circuit goes to 5 and
    // the second to 6, the half without a column.
    EXPECT_EQ(m.FNazwaIt(m.FZWPowiaz(1)), "iz5");
    EXPECT_EQ(m.FNazwaIt(m.FZWPowiaz(3)), "iz6");
    EXPECT_EQ(m.FZWPowiaz(2), -1);
    EXPECT_TRUE(m.It[static_cast<std::size_t>(m.FZWPowiaz(3))].Iz);
    EXPECT_FALSE(m.It[0].Iz);

    // Signals: the columns', the repeating ones, the exits of the block, a
    // start signal named only by a route.
    const std::vector<std::string> sygn{"A", "B", "OA", "OA2", "C1", "C2", "C9"};
    ASSERT_EQ(m.Sygn.size(), sygn.size());
    for (std::size_t i = 0; i < sygn.size(); ++i) EXPECT_EQ(m.FNazwaSygn(static_cast<int32_t>(i)), sygn[i]);
    EXPECT_EQ(m.Sygn[0].ToSp, (TOUArrayOfInteger{2, 3}));
    EXPECT_TRUE(m.FJestToSp(2));
    EXPECT_FALSE(m.FJestToSp(0));
    EXPECT_EQ(m.Sygn[6].Kol, -1);
    // The row is headed W19 but is asked for as w19: attribute names ignore case. Signal names do
    // not, as the two lookups that follow show with C9 and c9.
    EXPECT_EQ(m.FWlascSygn(0, "w19"), "0");
    EXPECT_EQ(m.FNrSygn("C9"), 6);
    EXPECT_EQ(m.FNrSygn("c9"), -1);

    // Sz lines: the named one first; every signal of a group and every
    // plain signal gets its own.
    const std::vector<std::string> ln{"lnB", "szA", "szB", "szC1", "szC2", "szC9"};
    ASSERT_EQ(m.LnSz.size(), ln.size());
    for (std::size_t i = 0; i < ln.size(); ++i) EXPECT_EQ(m.FNazwaLnSz(static_cast<int32_t>(i)), ln[i]);
    EXPECT_EQ(m.Sygn[0].LnSz, 1);
    // B is named in the "lnsz" row with lnB, yet the line stored for it is number 2, szB, because
    // it also belongs to the group g1.
    EXPECT_EQ(m.Sygn[1].LnSz, 2);
    // OA only repeats A, so it has no Sz line and no szOA appears in the list.
    EXPECT_EQ(m.Sygn[2].LnSz, -1);

    // NO lists: B's from its row, A's from its routes.
    ASSERT_EQ(m.NO.size(), 2u);
    EXPECT_EQ(m.FNazwaNO(1), "noX");
    EXPECT_EQ(m.NO[1].Kol, -1);
    EXPECT_EQ(m.Sygn[1].NOSygn, (TOUArrayOfInteger{0, 1}));
    // A has no cell in the "lno" row. Its list comes from R1, which starts at A and has "w" in the
    // no1 column.
    EXPECT_EQ(m.Sygn[0].NOSygn, (TOUArrayOfInteger{0}));
    EXPECT_EQ(m.Sygn[4].NOSygn, TOUArrayOfInteger{});

    // The line block.
    ASSERT_EQ(m.BLin.size(), 1u);
    EXPECT_EQ(m.BLin[0].SemWj, 0);
    EXPECT_EQ(m.BLin[0].SemWyj, (TOUArrayOfInteger{4, 5}));
    EXPECT_EQ(m.FNazwaIt(m.BLin[0].It1), "sOl");
    // The "it2" row names it1, which already exists as a column, so the block refers to circuit 0
    // and no second circuit is added.
    EXPECT_EQ(m.BLin[0].It2, 0);

    // The attribute row reaches every element kind of its columns.
    EXPECT_EQ(m.FWlascZW(0, "w19"), "x");
    EXPECT_EQ(m.FWlascPrzej(0, "W19"), "y");
    EXPECT_EQ(m.FWlascIt(0, "w19"), "z");
    EXPECT_EQ(m.FWlascBLin(0, "w19"), "q");
    EXPECT_EQ(AttrGetStr(m.NO[0].Wlasc, "w19", "", true), "r");
    EXPECT_EQ(AttrGetStr(m.NP[0].Wlasc, "w19", "", true), "s");

    // Track circuits: the columns', then in the order rows and routes name them.
    const std::vector<std::string> it{"it1", "it2", "iz1", "iz5", "iz6", "sOl", "itL", "itD", "itU", "itP"};
    ASSERT_EQ(m.It.size(), it.size());
    for (std::size_t i = 0; i < it.size(); ++i) EXPECT_EQ(m.FNazwaIt(static_cast<int32_t>(i)), it[i]);

    // Routes.
    ASSERT_EQ(m.Przeb.size(), 3u);
    const TMZTPrzeb& r1 = m.Przeb[0];
    EXPECT_EQ(r1.SygnP, 0);
    EXPECT_EQ(r1.SygnK, 1);
    EXPECT_EQ(r1.V, 100);
    // R1 leaves its "kol" cell empty, which counts as true; R2 writes "0" to switch it off.
    EXPECT_TRUE(r1.KolSygn);
    // The "sdh" cell is read in threes: 40,60,1 gives the first step and 100,80,0 the second, with
    // the third number becoming W20.
    ASSERT_EQ(r1.Sdh.size(), 2u);
    EXPECT_EQ(r1.Sdh[0].Prog, 40);
    EXPECT_EQ(r1.Sdh[0].VMax, 60);
    EXPECT_TRUE(r1.Sdh[0].W20);
    EXPECT_EQ(r1.Sdh[1].Prog, 100);
    EXPECT_EQ(r1.Sdh[1].VMax, 80);
    EXPECT_FALSE(r1.Sdh[1].W20);
    // A name in a list is looked up before it is created: it1 is the existing circuit 0, itL the
    // new circuit 6. A comma with a blank and a blank alone both separate names.
    EXPECT_EQ(r1.Lit, (TOUArrayOfInteger{0, 6}));
    EXPECT_EQ(r1.LitDo, (TOUArrayOfInteger{7}));
    EXPECT_EQ(r1.LitU, (TOUArrayOfInteger{8}));
    EXPECT_EQ(r1.LitP, (TOUArrayOfInteger{9}));
    EXPECT_EQ(r1.LitZw, (TOUArrayOfInteger{0, 1}));
    EXPECT_EQ(r1.LWPrzeb, (TOUArrayOfInteger{1}));
    // R1 has no cells for its buttons, so they are built from the start signal: "s" with the name
    // as written, and "z" with the name in lower case.
    EXPECT_EQ(r1.Przs, "sA");
    EXPECT_EQ(r1.Przz, "za");
    // List columns are emptied; other cells stay.
    EXPECT_EQ(r1.Komorki[19], "");
    EXPECT_EQ(r1.Komorki[24], "");
    EXPECT_EQ(r1.Komorki[0], "+");
    EXPECT_EQ(m.FWlascPrzeb(0, "opis"), "Wjazd");
    EXPECT_EQ(m.FWlascPrzeb(0, "zwr"), "+");
    EXPECT_EQ(m.FWlascPrzeb(0, "no"), "w");
    // The text of the steps has been moved to Sdh and its cell emptied, so the attribute reads as
    // empty too.
    EXPECT_EQ(m.FWlascPrzeb(0, "sdh"), "");

    const TMZTPrzeb& r2 = m.Przeb[1];
    EXPECT_EQ(r2.SygnK, kMZTKoniecVMax);
    EXPECT_EQ(r2.V, kMZTManewr);
    EXPECT_FALSE(r2.KolSygn);
    // For a route with speed "m" the letter m is added to both default names, which keeps them
    // apart from the buttons of a train route from B.
    EXPECT_EQ(r2.Przs, "sBm");
    EXPECT_EQ(r2.Przz, "zbm");
    EXPECT_EQ(m.FWlascPrzeb(1, "wprzeb"), "x");

    const TMZTPrzeb& r3 = m.Przeb[2];
    EXPECT_EQ(r3.SygnP, 6);
    EXPECT_EQ(r3.SygnK, kMZTKoniecBLin);
    EXPECT_EQ(r3.V, kMZTVMax);
    EXPECT_EQ(m.FPrzsPrzeb(2), "s3");
    EXPECT_EQ(m.FPrzzPrzeb(2), "z3");

    ASSERT_EQ(m.WPrzeb.size(), 1u);
    // The column headed R2 refers to the route by index although R2's row comes after the header,
    // so the name is resolved once the routes are known.
    EXPECT_EQ(m.WPrzeb[0].Przeb, 1);
    EXPECT_EQ(m.WPrzeb[0].Kol, 11);
}

TEST(MZTPlik, SpeedCodesAndEndsOfRoutes)
{
    struct Przypadek {
        const char* V;
        int32_t Kod;
        const char* SygnK;
        int32_t Koniec;
    };
    // The mixed spellings are deliberate: speed words and the words for a route's end are
    // recognised in any case. An empty "sygnk" gives -1, and B becomes signal 1 behind A.
    const Przypadek przypadki[] = {
        {"40", 40, "VMAX", kMZTKoniecVMax}, {"Vmax", kMZTVMax, "blin", kMZTKoniecBLin},
        {"M", kMZTManewr, "B", 1},          {"s", -5, "", -1},
        {"dN", -6, "BLIN", 1},              {"dz", -7, "vMaX", kMZTKoniecVMax},
    };
    for (const Przypadek& p : przypadki) {
        TMZT m;
        TTabelaMZT({{"sygn", "A"}, {"sygnp", ""}, {"sygnk", ""}, {"v", ""}})
            .Wiersz("przeb", "R", {{"sygnp", "A"}, {"sygnk", p.SygnK}, {"v", p.V}})
            .Wczytaj(m);
        EXPECT_EQ(m.Przeb[0].V, p.Kod) << p.V;
        EXPECT_EQ(m.Przeb[0].SygnK, p.Koniec) << p.SygnK;
        // Only a signal's name creates a signal.
        EXPECT_EQ(m.Sygn.size(), p.Koniec == 1 ? 2u : 1u) << p.SygnK;
    }
}

TEST(MZTPlik, DefaultButtonNamesOfShuntingRoutes)
{
    TMZT m;
    TTabelaMZT({{"sygnp", ""}, {"v", ""}})
        .Wiersz("przeb", "R1", {{"sygnp", "Tm12"}, {"v", "m"}})
        .Wiersz("przeb", "R2", {{"sygnp", "M3"}, {"v", "m"}})
        .Wiersz("przeb", "R3", {{"sygnp", "M3"}, {"v", "40"}})
        .Wiersz("przeb", "R4", {{"v", "40"}})
        .Wczytaj(m);
    // Tm12 gets no added m although its route is a shunting one, whereas M3 does. The train route
    // R3 from the same M3 gets the plain names, so the two routes do not share buttons.
    EXPECT_EQ(m.FPrzsPrzeb(0), "sTm12");
    EXPECT_EQ(m.FPrzzPrzeb(0), "ztm12");
    EXPECT_EQ(m.FPrzsPrzeb(1), "sM3m");
    EXPECT_EQ(m.FPrzzPrzeb(1), "zm3m");
    EXPECT_EQ(m.FPrzsPrzeb(2), "sM3");
    EXPECT_EQ(m.FPrzzPrzeb(2), "zm3");
    // Without a start signal there is nothing to build a name from, so the button stays empty.
    EXPECT_EQ(m.FPrzsPrzeb(3), "");
    // A shunting signal gets no Sz line of its own, a signal named only by a
    // route does.
    ASSERT_EQ(m.Sygn.size(), 2u);
    EXPECT_EQ(m.Sygn[0].LnSz, -1);
    EXPECT_EQ(m.FNazwaLnSz(m.Sygn[1].LnSz), "szM3");
}

TEST(MZTPlik, InitialStatesFollowTheStartWithoutDetection)
{
    for (const bool bezKn : {false, true}) {
        TMZT m;
        // Must be set before the table is read, because reading creates the elements with their
        // initial states.
        m.StartBezKn = bezKn;
        TTabelaMZT({{"zw", "1/2"}, {"zwr", "3"}, {"sygn", "A"}, {"it", "i1"}, {"przej", "X"}}).Wczytaj(m);
        // Switch 2 is split off behind the columns, so the order is 1, 3, 2 and index 1 is the one
        // switch without a partner.
        for (int32_t i = 0; i < 3; ++i) {
            const TMZTStanZW s = m.FStanZW(i);
            EXPECT_EQ(s.KnP, !bezKn);
            EXPECT_EQ(s.PolP, !bezKn);
            EXPECT_TRUE(s.NastP);
            EXPECT_FALSE(s.KnM || s.NastM || s.PolM || s.Alarm || s.Zmk || s.Utw);
            // No row links a circuit to these switches; the occupied state still follows the start
            // mode.
            EXPECT_EQ(s.ZajIt, bezKn);
            // Only a coupled switch can see its partner's circuit occupied.
            EXPECT_EQ(s.ZajItPara, bezKn && i != 1);
            EXPECT_TRUE(m.ZW[static_cast<std::size_t>(i)].Zm);
        }
        // Any index outside the table answers with the same neutral state, which itself depends on
        // the start mode.
        EXPECT_EQ(m.FStanZW(7), m.FStanZW(-1));
        EXPECT_TRUE(m.FStanZW(-1).ZajItPara == bezKn);
        // Started without detection, the aspect is -1, unknown, and not 0, stop.
        EXPECT_EQ(m.Sygn[0].Wysw, bezKn ? -1 : 0);
        EXPECT_EQ(m.It[0].Zaj, bezKn);
        EXPECT_EQ(m.Przej[0].Stan, (TMZTStanPrzej{false, !bezKn, false}));
    }
}

TEST(MZTPlik, DodajToSpAddsARepeatingSignalOnce)
{
    TMZT m;
    TTabelaMZT({{"sygn", "A"}}).Wiersz("tosp", "", {{"A", "OA"}}).Wczytaj(m);
    m.DodajToSp(0, "OA");
    m.DodajToSp(0, "PA");
    m.DodajToSp(1, "QA");  // OA repeats A: it gets none
    m.DodajToSp(9, "QA");
    // A, OA and PA: the repeated OA was not added twice, and the two refused calls did not leave a
    // signal QA behind.
    ASSERT_EQ(m.Sygn.size(), 3u);
    EXPECT_EQ(m.Sygn[0].ToSp, (TOUArrayOfInteger{1, 2}));
    EXPECT_TRUE(m.FJestToSp(2));
}

// ---- Refusals ----

struct PrzypadekBledu {
    const char* Opis;
    TOUArrayOfString Linie;
    // Compared as a whole, so the wording, the quotes and the name put into the message are part
    // of what is tested.
    const char* Komunikat;
};

class MZTBledy : public ::testing::TestWithParam<PrzypadekBledu> {};

TEST_P(MZTBledy, RefusesWithItsMessage)
{
    EXPECT_EQ(Blad(GetParam().Linie), GetParam().Komunikat);
}

// A header needs three cells; ".||zwr" has only two because its compact line merges the TABs. In
// "long row" the closing TAB adds a fourth, empty cell to a table of three columns. In "lwprzeb"
// R2 stands below R1 and is still found, so only R3 is reported.
INSTANTIATE_TEST_SUITE_P(
    Tabele, MZTBledy,
    ::testing::Values(
        PrzypadekBledu{"no lines", {}, "TMZT.WczytajPlik: Zbyt mała liczba kolumn nagłówka"},
        PrzypadekBledu{"two header cells", Linie({"x|zwr", "|1"}), "TMZT.WczytajPlik: Zbyt mała liczba kolumn nagłówka"},
        PrzypadekBledu{"compact header", Linie({".||zwr", "|1"}), "TMZT.WczytajPlik: Zbyt mała liczba kolumn nagłówka"},
        PrzypadekBledu{"long row", Linie({"x|y|zwr", "|.|1", "przeb|R|+|"}),
                       "TMZT.WczytajPlik: Niezgodna liczba komórek w wierszach tablicy"},
        PrzypadekBledu{"wprzeb", Linie({"x|y|wprzeb", "|.|R9", "przeb|R|x"}),
                       "TMZT.WczytajPlik: Nie można znaleźć wykluczanego przebiegu: \"R9\""},
        PrzypadekBledu{"lwprzeb", Linie({"x|y|lwprzeb", "|.|", "przeb|R1|R2,R3", "przeb|R2|"}),
                       "TMZT.WczytajPlik: Nie można znaleźć wykluczanego przebiegu: \"R3\""},
        // A route does not exclude itself: its own name finds nothing.
        PrzypadekBledu{"lwprzeb itself", Linie({"x|y|lwprzeb", "|.|", "przeb|R1|R1"}),
                       "TMZT.WczytajPlik: Nie można znaleźć wykluczanego przebiegu: \"R1\""},
        PrzypadekBledu{"v empty", Linie({"x|y|v", "|.|", "przeb|R1|40", "przeb|R2|"}),
                       "TMZT.WczytajPlik: Nieprawidłowa wartość v dla przebiegu R2: \"\""},
        PrzypadekBledu{"v zero", Linie({"x|y|v", "|.|", "przeb|R1|0"}),
                       "TMZT.WczytajPlik: Nieprawidłowa wartość v dla przebiegu R1: \"0\""},
        PrzypadekBledu{"v word", Linie({"x|y|v", "|.|", "przeb|R1|Szybko"}),
                       "TMZT.WczytajPlik: Nieprawidłowa wartość v dla przebiegu R1: \"Szybko\""}),
    [](const auto& i) {
        std::string n = i.param.Opis;
        for (char& c : n) {
            if (c == ' ') c = '_';
        }
        return n;
    });

TEST(MZTPlik, ASpeedStepThatIsNoIntegerFailsTheConversion)
{
    for (const char* sdh : {"40,x,1", "40,,1", "4a"}) {
        TOUArrayOfString l = Linie({"x|y|sdh", "|.|"});
        // The speed text is joined on at run time, so the bars are turned into TABs here instead
        // of by Linie.
        l.push_back(ZTabulatorami(std::string("przeb|R|") + sdh));
        TMZT m;
        EXPECT_THROW(m.WczytajPlik(l), EConvertError) << sdh;
    }
    // Only the first two numbers of a step have to be integers. The x in third place reads as
    // true, and the trailing 70 forms a second step whose missing speed is 0.
    TOUArrayOfString l = Linie({"x|y|sdh", "|.|", "przeb|R|40,60,x,70"});
    TMZT m;
    m.WczytajPlik(l);
    ASSERT_EQ(m.Przeb[0].Sdh.size(), 2u);
    EXPECT_TRUE(m.Przeb[0].Sdh[0].W20);
    EXPECT_EQ(m.Przeb[0].Sdh[1].Prog, 70);
    EXPECT_EQ(m.Przeb[0].Sdh[1].VMax, 0);
}

}  // namespace

}  // namespace mzt_file_test
