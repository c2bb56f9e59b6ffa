/*
 * Checks TSRKPojazdy from reading vehicle lines to normalising whole train compositions. Wczytaj
 * turns tab-separated lines into types with series names and attributes, and NrSerii finds a type
 * by name. FElement completes the text of one vehicle with attributes, a length in 5 m units and a
 * traction code, and Zestawienie brings a comma-separated list into that form. The fixture reads
 * the sample file before each of its tests, so the expected ids and values depend on that file and
 * its order.
 */
#include "station/vehicles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/resources.h"
#include "core/types.h"

namespace vehicles_test {

namespace {

const std::string kKatalog = std::string(ORVA_TEST_DATA) + "/station/vehicles";

// The sample base of tests/data/station/vehicles/pojazdy.txt (CR LF lines).
class Pojazdy : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString lines;
        // A file that cannot be loaded stops the test here, so no case runs against an empty base.
        ASSERT_TRUE(LoadResourceText(kKatalog, "", "pojazdy.txt", false, 1, lines));
        baza_.Wczytaj(lines);
    }

    TSRKPojazdy baza_;
};

// ---- Reading ----

TEST_F(Pojazdy, SampleFileGivesTypesInFileOrder)
{
    // The position in this list is the id that other tests expect, such as 7 for "wagony pas.".
    // EU07 and EP07 come from one line and share a single type.
    const std::vector<std::vector<std::string>> serie = {
        {"EU07", "EP07"}, {"SM42"}, {"EN57"}, {"SM03"}, {"Ol49"}, {"ST44"},
        {"WM-15"}, {"wagony pas."}, {"wagony tow."}, {"wagony węgl."}, {"Ślązak"},
    };
    ASSERT_EQ(baza_.Items().size(), serie.size());
    for (size_t i = 0; i < serie.size(); ++i) {
        SCOPED_TRACE(i);
        const TSRKTypPojazdu* typ = baza_.ObjByID(static_cast<int32_t>(i));
        ASSERT_NE(typ, nullptr);
        EXPECT_EQ(typ->Serie, serie[i]);
        EXPECT_EQ(typ->UName, "");
    }
    const TSRKTypPojazdu* eu07 = baza_.ObjByID(0);
    EXPECT_EQ(AttrGetStr(eu07->AttrArray, "RODZ", "", true), "LE");
    EXPECT_EQ(AttrGetStr(eu07->AttrArray, "opis", "", true), "lokomotywa\telektryczna");
    EXPECT_DOUBLE_EQ(AttrGetFloat(baza_.ObjByID(1)->AttrArray, "dl", 0, true), 14.24);
}

TEST_F(Pojazdy, SeriesNamesAreFoundIgnoringCase)
{
    // Case folding covers Polish letters, so ŚLĄZAK finds id 10, but accents count and Slazak
    // finds nothing. The whole name must match, so the prefix EU0 gives -1.
    const struct {
        const char* nazwa;
        int32_t nr;
    } przypadki[] = {
        {"EU07", 0}, {"ep07", 0},         {"Ep07", 0},  {"ŚLĄZAK", 10}, {"ślązak", 10}, {"WAGONY POS.", -1},
        {"wagony pas.", 7}, {"EU07 ", -1}, {"EU0", -1}, {"", -1},       {"Slazak", -1},
    };
    for (const auto& p : przypadki) EXPECT_EQ(baza_.NrSerii(p.nazwa), p.nr) << p.nazwa;
}

TEST_F(Pojazdy, ReadingAgainReplacesTheBase)
{
    baza_.Wczytaj({"ET22\trodz=LE\tdl=19\tp=3000\tm=120\tvm=125"});
    ASSERT_EQ(baza_.Items().size(), 1u);
    // Numbering restarts, so an id kept from an earlier reading may now mean another type: 0 was
    // EU07 and is ET22 here.
    EXPECT_EQ(baza_.Items()[0]->NrID, 0);
    EXPECT_EQ(baza_.NrSerii("ET22"), 0);
    EXPECT_EQ(baza_.NrSerii("EU07"), -1);
}

TEST(PojazdyWczytaj, RepeatedAttributeNameReplacesTheEarlierValue)
{
    TSRKPojazdy baza;
    // dl=3 alone would refuse the line; DL=16 replaces it.
    baza.Wczytaj({"X1\trodz=LE\tdl=3\tDL=16\tp=1\tm=1\tvm=1\tjk=-1"});
    ASSERT_EQ(baza.Items().size(), 1u);
    const TOUAttrArray& at = baza.ObjByID(0)->AttrArray;
    EXPECT_EQ(AttrGetStr(at, "dl", "", true), "16");
    EXPECT_EQ(AttrGetStr(at, "jk", "", true), "-1");
    // The line writes seven attributes, but dl and DL share one place.
    EXPECT_EQ(at.size(), 6u);
}

// Lines, the message expected (empty: read without error) and the number of
// types in the base afterwards.
struct TWczytajPrzypadek {
    const char* opis;
    TOUArrayOfString lines;
    std::string komunikat;
    size_t typow;
};

const std::string kEU07 = "EU07\trodz=LE\tdl=16\tp=2000\tm=80\tvm=125";
const std::string kBrakDanych = "TSRKPojazdy.Wczytaj: brak danych w pliku, przerwano";
std::string Wpis(const std::string& Linia)
{
    // The refused line is quoted with each tab turned into a space, so two tabs in a row show as
    // two spaces.
    return "TSRKPojazdy.Wczytaj: nieprawidłowy wpis \"" + Linia + "\", przerwano";
}

TEST(PojazdyWczytaj, ChecksEveryLine)
{
    // A traction vehicle needs dl of at least 5 and p, m and vm of at least 1; a wagon, marked by
    // exactly rodz=W, needs mj of at least 0.1 and vm of at least 1. Hence rodz=w falls under the
    // traction rules and fails for want of dl. Reading stops at the first bad line but keeps the
    // types already added, so an error in the second line leaves a count of 1.
    const TWczytajPrzypadek przypadki[] = {
        {"traction limits met exactly", {"A\trodz=LE\tdl=5\tp=1\tm=1\tvm=1"}, "", 1},
        {"wagon needs only mj and vm", {"W1\trodz=W\tmj=0,1\tvm=1"}, "", 1},
        {"comma decimal separator", {"A\trodz=LE\tdl=5,0\tp=1,5\tm=1\tvm=1"}, "", 1},
        {"repeated series", {kEU07, "eu07\trodz=LE\tdl=16\tp=2000\tm=80\tvm=125"},
         "TSRKPojazdy.Wczytaj: powtórzona seria \"eu07\", przerwano", 1},
        {"repeated second series", {kEU07, "ET22,EU07\trodz=LE\tdl=19\tp=3000\tm=120\tvm=125"},
         "TSRKPojazdy.Wczytaj: powtórzona seria \"EU07\", przerwano", 1},
        {"traction too short", {kEU07, "ET22\t\trodz=LE\tdl=4\tp=3000\tm=120\tvm=125"},
         Wpis("ET22  rodz=LE dl=4 p=3000 m=120 vm=125"), 1},
        {"no kind", {"A\tdl=16\tp=2000\tm=80\tvm=125"}, Wpis("A dl=16 p=2000 m=80 vm=125"), 0},
        {"empty kind", {"A\trodz=\tdl=16\tp=2000\tm=80\tvm=125"}, Wpis("A rodz= dl=16 p=2000 m=80 vm=125"), 0},
        {"power below 1", {"A\trodz=LE\tdl=16\tp=0,5\tm=80\tvm=125"}, Wpis("A rodz=LE dl=16 p=0,5 m=80 vm=125"), 0},
        {"no mass", {"A\trodz=LE\tdl=16\tp=2000\tvm=125"}, Wpis("A rodz=LE dl=16 p=2000 vm=125"), 0},
        {"speed below 1", {"A\trodz=LE\tdl=16\tp=2000\tm=80\tvm=0.99"}, Wpis("A rodz=LE dl=16 p=2000 m=80 vm=0.99"),
         0},
        {"unreadable length", {"A\trodz=LE\tdl=abc\tp=2000\tm=80\tvm=125"},
         Wpis("A rodz=LE dl=abc p=2000 m=80 vm=125"), 0},
        {"wagon mass per metre too low", {"W1\trodz=W\tmj=0.09\tvm=100"}, Wpis("W1 rodz=W mj=0.09 vm=100"), 0},
        {"wagon without speed", {"W1\trodz=W\tmj=2"}, Wpis("W1 rodz=W mj=2"), 0},
        {"lower-case w is a traction vehicle", {"W1\trodz=w\tmj=2\tvm=100"}, Wpis("W1 rodz=w mj=2 vm=100"), 0},
        {"no series name", {",,\trodz=LE\tdl=16\tp=2000\tm=80\tvm=125"}, Wpis(",, rodz=LE dl=16 p=2000 m=80 vm=125"),
         0},
        {"comments only", {"// a", "//\tb\tc"}, kBrakDanych, 0},
        {"empty list", {}, kBrakDanych, 0},
        {"lines of fewer than two fields", {"", "\t\t", "EU07", "\"EU07\trodz=LE\tdl=16"}, kBrakDanych, 0},
        {"byte-order mark before a comment", {"\xEF\xBB\xBF//\tx\ty", kEU07}, "", 1},
    };
    // The comment "//\tb\tc" has three fields, so only its slashes get it skipped, and a
    // byte-order mark must not hide them. An unclosed quote takes in the tabs after it, which
    // leaves that line a single field.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TSRKPojazdy baza;
        if (p.komunikat.empty()) {
            EXPECT_NO_THROW(baza.Wczytaj(p.lines));
        } else {
            try {
                baza.Wczytaj(p.lines);
                // Reached only when Wczytaj returns normally, so a missing error cannot pass
                // unnoticed.
                ADD_FAILURE() << "no error";
            } catch (const EORVAError& e) {
                EXPECT_EQ(std::string(e.what()), p.komunikat);
            }
        }
        EXPECT_EQ(baza.Items().size(), p.typow);
    }
}

// ---- Elements ----

struct TElementPrzypadek {
    const char* element;
    const char* tekst;
    bool d;
    bool l;
    // The expected lengths are multiples of 5, exact as floats, so plain equality is enough.
    float dlugosc;
};

// Every case normalises to its text, flags and length.
template <size_t N>
void SprawdzElementy(TSRKPojazdy& Baza, const TElementPrzypadek (&Przypadki)[N])
{
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.element);
        const TSRKPojazdInfo info = Baza.FElement(p.element);
        EXPECT_EQ(info.Tekst, p.tekst);
        EXPECT_EQ(info.D, p.d);
        EXPECT_EQ(info.L, p.l);
        EXPECT_EQ(info.Dlugosc, p.dlugosc);
    }
}

TEST_F(Pojazdy, ElementsOfKnownTractionSeries)
{
    // Attributes given in the element come first and keep their order; missing ones follow as p,
    // m, vm. EU07[m=90] thus gains only p and vm. jk is rewritten where it stands, as [1k] or
    // [-1k]. SM42 is 14.24 m long, or 2.85 units, which rounds to 3 units and 15 m.
    const TElementPrzypadek przypadki[] = {
        {"EU07", "EU07[p=2000][m=80][vm=125],3,2", false, true, 15},
        {"ep07", "ep07[p=2000][m=80][vm=125],3,2", false, true, 15},
        {"EU07[m=90]", "EU07[m=90][p=2000][vm=125],3,2", false, true, 15},
        {"SM42", "SM42[p=588][m=72][vm=90],3,1", false, true, 15},
        {"EN57", "EN57[p=580][m=126][vm=110][1k],13,2", false, false, 65},
        {"EN57[jk=-1]", "EN57[-1k][p=580][m=126][vm=110],13,2", false, false, 65},
        {"EN57[jk=1][vm=90]", "EN57[1k][vm=90][p=580][m=126],13,2", false, false, 65},
        // Length, power, mass and speed brought into their ranges.
        {"SM03", "SM03[p=50][m=2][vm=300],2,1", false, true, 10},
        // 22.5 m and 17.5 m: 4.5 and 3.5 units, halves to even.
        {"Ol49", "Ol49[p=1000][m=120][vm=100][1k],4,1", false, true, 20},
        {"ST44", "ST44[p=1470][m=116][vm=100],4,1", false, true, 20},
        {"WM-15", "WM-15[p=60][m=9][vm=60][1k],2,1", true, false, 10},
        {"ŚLĄZAK", "ŚLĄZAK[p=1200][m=150][vm=160][1k],15,2", false, false, 75},
    };
    SprawdzElementy(baza_, przypadki);
}

TEST_F(Pojazdy, ElementsOfUnknownSeries)
{
    // An unknown name gets 15 m, p=2000, vm=120 and a mass of 6.67 per metre, rounded. The mass
    // uses the length after it is limited to 10 to 1000 m: dl=3 gives 66.7, written 67, and
    // dl=5000 gives 6670.
    const TElementPrzypadek przypadki[] = {
        {"Xyz", "Xyz[p=2000][m=100][vm=120],3,1", false, false, 15},
        {"Xyz[m=55]", "Xyz[m=55][p=2000][vm=120],3,1", false, false, 15},
        {"Xyz[rodz=LjE][dl=30]", "Xyz[rodz=LjE][dl=30][p=2000][m=200][vm=120][1k],6,2", false, true, 30},
        {"Xyz[rodz=W][dl=3]", "Xyz[rodz=W][dl=3][m=67][vm=120],2,0", false, false, 10},
        {"Xyz[rodz=Dm][dl=5000]", "Xyz[rodz=Dm][dl=5000][p=2000][m=6670][vm=120][1k],200,0", true, false, 1000},
        {"Xyz[dl=abc]", "Xyz[dl=abc][p=2000][m=100][vm=120],3,1", false, false, 15},
        {"", "[p=2000][m=100][vm=120],3,1", false, false, 15},
        // A length form whose name part is no series keeps its whole text.
        {"pociąg 120 m", "pociąg 120 m[p=2000][m=100][vm=120],3,1", false, false, 15},
        {"ład. 200 m", "ład. 200 m[p=2000][m=100][vm=120],3,1", false, false, 15},
    };
    SprawdzElementy(baza_, przypadki);
}

TEST_F(Pojazdy, WagonGroupsWithLengthAndLoad)
{
    // Shortened words are expanded to a series name only when a length ends the text. The words
    // pr. and ład. become lad=0 and lad=1, but a value in brackets wins over a derived one.
    const TElementPrzypadek przypadki[] = {
        {"wagony tow.", "wagony tow.[m=350][vm=100],20,0", false, false, 100},
        {"wag. p. 120 m", "wagony pas.[m=144][vm=160],24,0", false, false, 120},
        {"wag.p.120m", "wagony pas.[m=144][vm=160],24,0", false, false, 120},
        {"wag. p. 120 m[m=300]", "wagony pas.[m=300][vm=160],24,0", false, false, 120},
        {"wag. tow. pr. 200m", "wagony tow.[m=700][vm=100][lad=0],40,0", false, false, 200},
        {"wagony tow. ład. 300 m", "wagony tow.[m=1050][vm=100][lad=1],60,0", false, false, 300},
        {"wagony tow. ład. 300 m[lad=0]", "wagony tow.[lad=0][m=1050][vm=100],60,0", false, false, 300},
        // The decimal point of the length survives the splitting at ".".
        {"wag. p. 127.5 m", "wagony pas.[m=153][vm=160],26,0", false, false, 130},
        {"wagony tow. 12.5m", "wagony tow.[m=44][vm=100],2,0", false, false, 10},
        {"wag. p. 12,5 m", "wagony pas.[m=15][vm=160],2,0", false, false, 10},
        // Length and mass per metre brought into their ranges.
        {"wag. węgl. 5000 m", "wagony węgl.[m=10000][vm=80],200,0", false, false, 1000},
        {"wag. tow. 4 m", "wagony tow.[m=35][vm=100],2,0", false, false, 10},
        // No length: the text must name the series as it stands.
        {"wag. tow.", "wag. tow.[p=2000][m=100][vm=120],3,1", false, false, 15},
        {"wagony tow. x m", "wagony tow. x m[p=2000][m=100][vm=120],3,1", false, false, 15},
    };
    // The mass comes from the length before rounding to units: 127.5 m at 1.2 per metre gives 153,
    // while 25.5 units round to the even 26, or 130 m.
    SprawdzElementy(baza_, przypadki);
}

TEST_F(Pojazdy, OddElementsStillGiveATriple)
{
    // These are length and bracket forms cut at awkward places; the last one is the first byte of
    // a two-byte UTF-8 letter. Only the shape of the result and its minimum length are required.
    const char* przypadki[] = {"m", "mm", " m", "  m", "1m", ".m", ".5m", "..5 m", "5. m", "wag. m", "m m m",
                               "[", "]", "[dl=", "[jk=1", "EU07[", "ład. pr. 5 m", "wag. 1.2.3 m", "\xC5"};
    for (const char* e : przypadki) {
        SCOPED_TRACE(e);
        TSRKPojazdInfo info;
        ASSERT_NO_THROW(info = baza_.FElement(e));
        // Element text, then a whole number of units of at least 2, then the traction code.
        const size_t p2 = info.Tekst.rfind(',');
        ASSERT_NE(p2, std::string::npos);
        // The search runs from the end because the element text may hold commas of its own.
        const size_t p1 = info.Tekst.rfind(',', p2 - 1);
        ASSERT_NE(p1, std::string::npos);
        const std::string jednostki = info.Tekst.substr(p1 + 1, p2 - p1 - 1);
        EXPECT_EQ(std::to_string(static_cast<int>(info.Dlugosc / 5)), jednostki);
        EXPECT_GE(info.Dlugosc, 10.0f);
    }
}

// ---- Compositions ----

TEST_F(Pojazdy, CompositionsAreNormalised)
{
    const std::string eu07 = "EU07[p=2000][m=80][vm=125],3,2";
    // This is what a name outside the base receives. With an empty name it is a complete element,
    // as between two adjacent commas.
    const std::string obcy = "[p=2000][m=100][vm=120],3,1";
    // Text already made of groups of name, units and code comes back unchanged. Otherwise each
    // piece is an element, so in "EU07,3,2,SM42", with four pieces, even 3 and 2 become unknown
    // series. Commas inside brackets do not separate, and a trailing comma adds nothing.
    const struct {
        const char* sklad;
        std::string wynik;
    } przypadki[] = {
        {"EU07", eu07},
        {"EU07,wag. p. 120 m", eu07 + ",wagony pas.[m=144][vm=160],24,0"},
        {"EU07[p=2000],3,2,Xyz,4,0", "EU07[p=2000],3,2,Xyz,4,0"},
        {"EU07,3,2", "EU07,3,2"},
        {"EU07,3", eu07 + ",3" + obcy},
        {"EU07,3,x", eu07 + ",3" + obcy + ",x" + obcy},
        {"EU07,3,2,SM42", eu07 + ",3" + obcy + ",2" + obcy + ",SM42[p=588][m=72][vm=90],3,1"},
        {"Xyz[opis=a,b],EU07", "Xyz[opis=a,b]" + obcy + "," + eu07},
        {"EU07,", eu07},
        {"EU07,,SM42", eu07 + "," + obcy + ",SM42[p=588][m=72][vm=90],3,1"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(baza_.Zestawienie(p.sklad), p.wynik) << p.sklad;
}

TEST_F(Pojazdy, EmptyCompositionIsRefused)
{
    // Empty text is an error here, although FElement completes an empty element with default
    // values.
    try {
        baza_.Zestawienie("");
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "TSRKPojazdy.Zestawienie: błędne zestawienie składu \"\", przerwano");
    }
}

}  // namespace

}  // namespace vehicles_test
