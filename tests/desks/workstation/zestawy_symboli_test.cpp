// The three symbol-set loaders on the built device archives: the drawing
// parameters, outline-offset rules, templates with their factors and
// shifts, assignments and base scale each writes; the archive check with
// its messages; and the post's own templates named by its signals and
// symbols.

#include "desks/workstation/zestawy_symboli.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "tests/support/temp_dir.h"

namespace zestawy_symboli_test {

namespace {

// Runs the symbol-set loaders against fresh diagrams and compares the state they leave with values
// written out by hand. Table rows from Zestawy pair a loader with its expected scale, parameters,
// first rule, template names and assignments, and one loop walks the rows. The archive and post
// tests build small archives in a temporary folder, so that a signature, a check value or the
// number of lines in a template can be chosen per case. OUORSArchiveOnly is global and decides
// whether a loader checks its archive, so the tests that change it save it first and put it back
// at the end.
std::string Urzadzenia() { return std::string(ORVA_BUILD_DATA) + "/app"; }

TPKWStylOpisu Styl(int32_t Rozmiar, TColor Kolor, TColor Tlo, bool Pogrubiony)
{
    return TPKWStylOpisu{Rozmiar, Kolor, Tlo, Pogrubiony};
}

// Fields not named here keep the defaults of TPKWParametry. The test compares whole structures, so
// a loader that changes one of those unnamed fields also fails. Colours hold blue in the high byte
// and red in the low one: 0x0000FF is red and 0x00FFFF yellow.
TPKWParametry ParametryEB3()
{
    TPKWParametry p;
    p.Czcionka = "MS Sans Serif";
    p.KolorDomyslny = 0xC0C0C0;
    p.SzerToruObw = 4;
    p.SzerZlacza1 = 0;
    p.KolorToruBezObw = 0x808080;
    p.KreskaToruBezObw = 0;
    p.DlOdcProsty = 15;
    p.DlOdcUkosny = 10;
    p.CieciePodw = false;
    p.SzerOdcPodw = 2;
    p.PozZnacznikaZwr = 0.5f;
    p.PozZnacznikaZwrSprz = 0.5f;
    p.DlZnacznikaZwr = 14;
    p.SzerZnacznikaZwr = 14;
    p.SzerObrysuPrzej = 4;
    const TColor k = 0xC0C0C0;
    p.OpisNazwyToru = Styl(10, k, 0, false);
    p.OpisObwodu = Styl(10, k, -1, false);
    p.OpisStanu = Styl(10, 0x0000FF, 0, true);
    p.OpisZwr = Styl(10, k, -1, false);
    p.OpisSygn = Styl(10, 0x00FFFF, -1, false);
    p.OpisSygnWyr = Styl(10, 0xFFFF00, -1, false);
    // The chain assigns from the right, so all four descriptions receive the same style.
    p.OpisSygn23 = p.OpisSygn10 = p.OpisPrzej = p.OpisZapas = Styl(10, k, -1, false);
    p.OpisBloku = Styl(10, k, -1, true);
    return p;
}

// Differs from the EB3 set also in fields which that set leaves at their defaults, such as
// SzerToruBezObw, OdstepPodw and PromienKolaToru, so neither function can be derived from the
// other by changing values alone.
TPKWParametry ParametryEB300()
{
    TPKWParametry p;
    p.Czcionka = "MS Sans Serif";
    p.KolorDomyslny = 0x808080;
    p.SzerToruObw = 6;
    p.SzerZlacza1 = 0;
    p.KolorToruBezObw = 0x808080;
    p.SzerToruBezObw = 6;
    p.KreskaToruBezObw = 9;
    p.OdstepPodw = 7;
    p.SzerLiniiPodw = 3;
    p.SzerZnacznikaToru = 20;
    p.PromienKolaToru = 10;
    p.DlOdcProsty = 18;
    p.DlOdcUkosny = 14;
    p.CieciePodw = false;
    p.SzerOdcPodw = 4;
    p.PozZnacznikaZwr = 0.5f;
    p.PozZnacznikaZwrSprz = 0.5f;
    p.DlZnacznikaZwr = 20;
    p.SzerZnacznikaZwr = 20;
    p.PromienKolaZwr = 10;
    p.SzerObrysuPrzej = 5;
    const TColor k = 0x808080;
    p.OpisNazwyToru = Styl(10, k, 0, false);
    p.OpisObwodu = Styl(10, k, -1, false);
    p.OpisStanu = Styl(10, 0xFFFFFF, 0x0000FF, true);
    p.OpisZwr = p.OpisSygn10 = p.OpisPrzej = p.OpisZapas = Styl(10, k, -1, false);
    p.OpisSygn = p.OpisSygn23 = Styl(10, 0x00FFFF, -1, false);
    p.OpisSygnWyr = Styl(10, 0xFFFF00, -1, false);
    p.OpisBloku = Styl(10, k, -1, true);
    return p;
}

// KolorDomyslny and KolorToruBezObw are not set here, unlike in the other two sets, so the
// comparison expects the structure's defaults for them.
TPKWParametry ParametryC900()
{
    TPKWParametry p;
    p.KolorTla = 0x202020;
    p.Czcionka = "Calibri";
    p.SzerToruObw = 5;
    p.SzerZlacza2 = 1;
    p.SzerToruBezObw = 3;
    p.KreskaToruBezObw = 0;
    p.SzerLiniiPodw = 1;
    p.DlZnacznikaToru = 72;
    p.SzerZnacznikaToru = 19;
    p.OdstepZnakow = 19;
    p.DlOdcProsty = 14;
    p.DlOdcUkosny = 13;
    p.CiecieObrysow = false;
    p.CieciePodw = false;
    p.RozmiarWskaznikaZwr = 7;
    p.SzerOdcPodw = 0;
    p.PozZnacznikaZwrSprz = 0.5f;
    p.PromienKolaZwr = 16;
    p.SzerObrysuPrzej = 5;
    // One style serves ten descriptions; OpisStanu alone gets its own below.
    const TPKWStylOpisu s = Styl(11, 0xA0A0A0, -1, true);
    p.OpisNazwyToru = p.OpisObwodu = p.OpisZwr = p.OpisSygn = p.OpisSygnWyr = s;
    p.OpisSygn23 = p.OpisSygn10 = p.OpisBloku = p.OpisPrzej = p.OpisZapas = s;
    p.OpisStanu = Styl(11, 0x00FF00, -4, false);
    return p;
}

// An assignment as "kind/state/direction/attribute=value/template".
std::string Przypisanie(const TPKWPrzypSzSymb& a)
{
    // Goes through an integer because to_string on a float would write -1 as "-1.000000". The cast
    // drops any fraction, so a direction of 0.5 would read as 0.
    auto liczba = [](float f) { return std::to_string(static_cast<int32_t>(f)); };
    std::string t = std::to_string(a.Rodzaj) + "/" + std::to_string(a.Typ) + "/" + liczba(a.KierX) + "," +
                    liczba(a.KierY) + "/" + a.AtrNazwa + "=" + a.AtrWartosc + "/" + a.Szablon;
    // The loaders set the second template name only, for every element.
    if (a.Szablon1 || !a.Szablon2 || !a.NazwaElem.empty()) t += "!";
    // No expected text contains "!", so an assignment that breaks the rule above cannot match,
    // whatever its other fields hold.
    return t;
}

// One row of the table that drives the first test. A new set needs a row here and a function
// giving its parameters.
struct TZestaw {
    const char* Nazwa;
    void (*Wczytaj)(TPKW&, const std::string&);
    float Skala;
    TPKWParametry (*Parametry)();
    // Nineteen numbers in the order in which the test lists the rule's fields, flags written as 0
    // or 1. For EB3 that gives Kier1 = (1, -1), Kier2 = (0, 0), Przes = -2, LustroX, Warstwa1 and
    // TylkoWierzch set, dx = 1 and dy = -3.
    std::vector<int32_t> Regula1;
    std::vector<const char*> Szablony;
    // Assignments at these positions.
    std::vector<std::pair<std::size_t, const char*>> Przypisania;
    // The total, since the list above holds chosen positions only. It catches an assignment added
    // or lost where no position is checked.
    std::size_t LiczbaPrzypisan;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<TZestaw>& Zestawy()
{
    static const std::vector<TZestaw> z = {
        {"EB3",
         &WczytajZestawEB3,
         12.0f,
         &ParametryEB3,
         {1, -1, 0, 0, -2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, -3, 0, 0, 0},
         {"sem", "semm", "tm", "koniec", "powt", "wkp", "wkpl", "wkl", "wkll", "ko", "kob", "blin", "blinv", "przej",
          "przejv", "sam", "pip2", "pip5"},
         {{0, "2/1/-1,0/=/wkpl"},
          {3, "2/3/-1,0/=/wkpl"},
          {8, "2/0/0,0/=/wkl"},
          {12, "3/0/0,0/syg=pm/semm"},
          {13, "3/0/0,0/=/sem"},
          {19, "3/10/0,0/=/powt"},
          {21, "4/-1/-1,0/=/blinv"},
          {22, "5/-1/0,-1/=/przejv"},
          {24, "5/-1/0,0/=/przej"}},
         25},
        {"EB300",
         &WczytajZestawEB300,
         10.0f,
         &ParametryEB300,
         {1, -1, 0, 0, -3, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, -4, 0, 0, 0},
         {"sem", "semm", "semc", "semz", "tm", "to", "koniec", "koniecm", "koniecmv", "powt", "wkp", "wkpl", "wkl",
          "wkll", "ko", "blin", "blinv", "przej", "przejv", "nast", "kontr", "zasil", "sam", "pip4"},
         {{12, "3/0/0,0/syg=c/semc"},
          {13, "3/0/0,0/syg=m/semz"},
          {14, "3/0/0,0/syg=pm/semm"},
          {15, "3/0/0,0/=/sem"},
          {16, "3/4/0,0/=/tm"},
          {17, "3/2/0,0/=/to"},
          {20, "3/12/-1,0/=/koniecmv"},
          {21, "3/12/0,0/=/koniecm"}},
         28},
        {"C900",
         &WczytajZestawC900,
         9.0f,
         &ParametryC900,
         {1, 0, 1, -3, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 2, 1, 2, 1},
         {"sem", "semv", "semm", "semmv", "tm", "koniec", "powt", "wkp", "wkl", "wkpdl", "wkpdp", "ko", "blin",
          "blinv", "przej", "klucz", "btn", "koniecml", "koniecmp", "koniecpl", "koniecpp", "losi", "nast", "nzel",
          "sam", "strzmon"},
         {{0, "3/0/-1,0/syg=pm/semmv"},
          {3, "3/0/0,0/=/sem"},
          {7, "3/11/0,0/symb=krl/koniecpl"},
          {11, "3/11/0,0/=/koniec"},
          {13, "2/2/0,0/wkpds=l/wkpdl"},
          {15, "2/3/0,0/wkpds=l/wkpdl"},
          {18, "2/0/0,0/=/wkl"},
          {20, "4/-1/-1,0/=/blinv"},
          {22, "5/-1/0,0/=/przej"}},
         23},
    };
    return z;
}

// Starts each set from a new diagram, so nothing one loader wrote can satisfy the checks of the
// next.
TEST(SymbolSets, EachLoaderWritesItsStyleTemplatesAndAssignments)
{
    const bool tylko = OUORSArchiveOnly;
    // With this set, the loaders must also accept the signatures of the built archives before they
    // write anything.
    OUORSArchiveOnly = true;
    for (const TZestaw& z : Zestawy()) {
        SCOPED_TRACE(z.Nazwa);
        TPKW d;
        // What the diagram held before is replaced.
        d.RegPrzesDodaj(9, 9, 9, 9, 9, 9, false, false, false, false, false, false, false, false, 0, 0, false, 0, 0);
        // Had the loader kept these leftovers, there would be five rules instead of four, the
        // first made of nines, and one assignment too many.
        d.SzSymbPrzypisz(3, 0, "", 0, 0, "", "", false, true, "stary");
        z.Wczytaj(d, Urzadzenia());
        EXPECT_EQ(d.SkalaBazowa(), z.Skala);
        // Compares all parameters at once, so a failure does not tell which field differs.
        EXPECT_TRUE(d.Parametry() == z.Parametry());
        // Stops the test on a wrong count, because the first rule is read next. The other three
        // rules are counted but their fields are not compared.
        ASSERT_EQ(d.RegulyPrzes().size(), 4u);
        const TPKWPunktSzToru& r = d.RegulyPrzes()[0];
        EXPECT_EQ((std::vector<int32_t>{r.Kier1X, r.Kier1Y, r.Kier2X, r.Kier2Y, r.Przes, r.SzerZlacza, r.LustroX,
                                        r.LustroY, r.Obrot, r.Warstwa1, r.Warstwa2, r.Warstwa3, r.TylkoWierzch,
                                        r.TylkoKorzen, r.dx, r.dy, r.Drugi, r.dx2, r.dy2}),
                  z.Regula1);
        // The listed names are distinct, so an equal count together with finding each name below
        // leaves no room for an unexpected template.
        EXPECT_EQ(d.SzSymbLiczba(), static_cast<int32_t>(z.Szablony.size()));
        for (const char* s : z.Szablony) {
            const int32_t i = d.SzSymbZnajdz(s);
            // A missing name gives -1, which must not go on as an index into the templates.
            ASSERT_GE(i, 0) << s;
            EXPECT_GT(d.SzSymbLiczbaPLinii(i), 0) << s;
        }
        // Must hold before the positions below are used as indices.
        ASSERT_EQ(d.Przypisania().size(), z.LiczbaPrzypisan);
        for (const auto& [i, a] : z.Przypisania) EXPECT_EQ(Przypisanie(d.Przypisania()[i]), a) << i;
    }
    OUORSArchiveOnly = tylko;
}

// Checks all 25 assignments, where the table above samples nine of them.
TEST(SymbolSets, TheEB3AssignmentsInTheirOrder)
{
    TPKW d;
    WczytajZestawEB3(d, Urzadzenia());
    std::vector<std::string> a;
    for (const TPKWPrzypSzSymb& p : d.Przypisania()) a.push_back(Przypisanie(p));
    // The first twelve entries take the states 1, 3, 0, 2 in turn, each with directions (-1,0),
    // (0,-1) and (0,0). States 1 and 3 use "wkp", states 0 and 2 "wkl", and the two directed
    // entries of each state take the shifted copy ending in "l".
    const std::vector<std::string> oczekiwane = {
        "2/1/-1,0/=/wkpl",  "2/1/0,-1/=/wkpl",  "2/1/0,0/=/wkp",     "2/3/-1,0/=/wkpl",   "2/3/0,-1/=/wkpl",
        "2/3/0,0/=/wkp",    "2/0/-1,0/=/wkll",  "2/0/0,-1/=/wkll",   "2/0/0,0/=/wkl",     "2/2/-1,0/=/wkll",
        "2/2/0,-1/=/wkll",  "2/2/0,0/=/wkl",    "3/0/0,0/syg=pm/semm", "3/0/0,0/=/sem",   "3/2/0,0/=/tm",
        "3/3/0,0/=/tm",     "3/4/0,0/=/tm",     "3/11/0,0/=/koniec", "3/12/0,0/=/koniec", "3/10/0,0/=/powt",
        "4/-1/0,0/=/blin",  "4/-1/-1,0/=/blinv", "5/-1/0,-1/=/przejv", "5/-1/-1,0/=/przejv", "5/-1/0,0/=/przej"};
    // Comparing whole vectors checks length and order together; two swapped entries fail.
    EXPECT_EQ(a, oczekiwane);
}

TEST(SymbolSets, SecondNamesAreShiftedOrMirroredCopies)
{
    TPKW d;
    WczytajZestawEB3(d, Urzadzenia());
    // Returns a copy of the template's lines. The name must exist: -1 cast to size_t would become
    // a huge index.
    auto punkty = [&d](const char* Nazwa) {
        return d.Szablony()[static_cast<std::size_t>(d.SzSymbZnajdz(Nazwa))].PLinie;
    };
    // "wkpl" is "wkp" one pixel lower, "blinv" is "blin" mirrored in y.
    const auto wkp = punkty("wkp"), wkpl = punkty("wkpl");
    ASSERT_EQ(wkp.size(), wkpl.size());
    ASSERT_FALSE(wkp.empty());
    // Walks the points of the first line only, so the copy must have at least as many points there
    // as the original.
    for (std::size_t k = 0; k < wkp[0].Punkty.size(); ++k) {
        EXPECT_EQ(wkpl[0].Punkty[k].X, wkp[0].Punkty[k].X);
        EXPECT_EQ(wkpl[0].Punkty[k].Y, wkp[0].Punkty[k].Y + 1);
    }
    const auto blin = punkty("blin"), blinv = punkty("blinv");
    ASSERT_FALSE(blin.empty());
    for (std::size_t k = 0; k < blin[0].Punkty.size(); ++k) EXPECT_EQ(blinv[0].Punkty[k].Y, -blin[0].Punkty[k].Y);
    // The C900 end signals: one member, two templates 36 pixels apart.
    TPKW c;
    WczytajZestawC900(c, Urzadzenia());
    const auto l = c.Szablony()[static_cast<std::size_t>(c.SzSymbZnajdz("koniecml"))].PLinie;
    const auto p = c.Szablony()[static_cast<std::size_t>(c.SzSymbZnajdz("koniecmp"))].PLinie;
    ASSERT_FALSE(l.empty());
    // Checks the distance only, so both templates may move together without failing here.
    EXPECT_EQ(p[0].Punkty[0].Y - l[0].Punkty[0].Y, 36);
}

// A folder holding one archive of that name with that signature (a broken
// check value when Zepsuj).
void Archiwum(const TempDir& k, const std::string& Nazwa, const std::string& Podpis, bool Zepsuj = false)
{
    // Only a version line and no drawing: the check under test looks at the signature and the
    // check value, not at what the members draw.
    const std::string sym = "wersja sym 1 utf8";
    TOUArrayOfByte b = OUORSBuild({{"ebi_sem.sym", TOUArrayOfByte(sym.begin(), sym.end())}}, Podpis);
    // Flipping the lowest bit of the last byte is enough to make the stored check value disagree
    // with the content.
    if (Zepsuj) b.back() ^= 1;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anyone reads it. Opening it also empties an earlier archive of the same name, which lets the
    // cases below reuse one path.
    std::ofstream(k / Nazwa, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                      static_cast<std::streamsize>(b.size()));
}

// An empty result means that nothing was thrown, so a refusal must carry a message to be told
// apart from success.
std::string Blad(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::string();
}

TEST(SymbolSets, TheArchiveCheckWantsItsSignatureWhileOnlyArchivesCount)
{
    TempDir k;
    // The folder is still empty here. A missing file has its own message, distinct from that of a
    // file with the wrong content.
    EXPECT_EQ(Blad([&k] { SprawdzArchiwum(k / "eb3.ors", "EB3/"); }), "Brak pliku " + (k / "eb3.ors"));
    struct Przypadek {
        const char* Podpis;
        bool Zepsuj;
        bool Dobrze;
    };
    // The slash belongs to the wanted prefix: without it "EB300/ORVA-KT" would pass as an EB3
    // archive, since it also begins with "EB3".
    const Przypadek przypadki[] = {
        {"EB3/cokolwiek", false, true},  // whatever follows "EB3/"
        {"EB3/", false, true},
        {"EB300/ORVA-KT", false, false},  // another kind
        {"X EB3/", false, false},         // "EB3/" not at the start
        {"eb3/ORVA-KT", false, false},
        {"EB3/ORVA-KT", true, false},  // a broken check value
    };
    for (const Przypadek& p : przypadki) {
        Archiwum(k, "eb3.ors", p.Podpis, p.Zepsuj);
        EXPECT_EQ(Blad([&k] { SprawdzArchiwum(k / "eb3.ors", "EB3/"); }),
                  p.Dobrze ? std::string() : "Niepoprawny plik " + (k / "eb3.ors"))
            << p.Podpis;
    }
    // A loader stops before it configures anything; with loose files
    // allowed it checks nothing and a missing member leaves its template
    // empty.
    const bool tylko = OUORSArchiveOnly;
    // A well-formed archive of another kind under the expected file name, so the refusal comes
    // from the signature alone.
    Archiwum(k, "eb3.ors", "EB300/ORVA-KT");
    TPKW d;
    OUORSArchiveOnly = true;
    EXPECT_EQ(Blad([&] { WczytajZestawEB3(d, k.Path()); }), "Niepoprawny plik " + (k / "eb3.ors"));
    // 16 is the scale of a diagram no loader has touched; EB3 would have set 12.
    EXPECT_EQ(d.SkalaBazowa(), 16.0f);
    EXPECT_EQ(d.SzSymbLiczba(), 0);
    OUORSArchiveOnly = false;
    // Same archive and same diagram, only the flag differs, so the success comes from the flag.
    EXPECT_EQ(Blad([&] { WczytajZestawEB3(d, k.Path()); }), "");
    EXPECT_EQ(d.SkalaBazowa(), 12.0f);
    ASSERT_GE(d.SzSymbZnajdz("tm"), 0);
    // The name is registered although it has no lines, so looking it up still gives a valid index.
    EXPECT_EQ(d.SzSymbLiczbaPLinii(d.SzSymbZnajdz("tm")), 0);
    OUORSArchiveOnly = tylko;
}

// The members differ in their number of lines, three in "sem.sym", two in "jr_s.sym" and one in
// "jr_x.sym", so a line count tells which member a template came from.
TEST(SymbolSets, ThePostsTemplatesAreReadOnlyWhenMissing)
{
    TempDir k;
    auto tekst = [](const std::string& t) { return TOUArrayOfByte(t.begin(), t.end()); };
    const std::string jedna = "wersja sym 1 utf8\nplinia a 2 0 0 5 5 1 0 -1 -1 8\n";
    const std::string dwie = jedna + "plinia b 2 0 0 7 7 1 0 -1 -1 8\n";
    const TOUArrayOfByte b = OUORSBuild({{"sem.sym", tekst(dwie + "plinia c 2 0 0 9 9 1 0 -1 -1 8\n")},
                                         {"jr_s.sym", tekst(dwie)},
                                         {"jr_x.sym", tekst(jedna)}},
                                        "POST/Test");
    std::ofstream(k / "Test.ors", std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                           static_cast<std::streamsize>(b.size()));
    TPKW d;
    WczytajZestawEB3(d, Urzadzenia());
    // Taken before the post is read, so that the later comparison shows whether the set's own
    // template was left alone.
    const int32_t sem = d.SzSymbLiczbaPLinii(d.SzSymbZnajdz("sem"));
    auto sygnal = [&d](const char* Nazwa, const char* Symbol) {
        TPKWSygn& s = d.SygnDodaj();
        s.Nazwa = Nazwa;
        s.P2.x = 1.0f;
        // Without a symbol the attribute is not written at all, rather than written empty.
        if (Symbol != nullptr) AttrSet(s.Atrybuty, "symbol", Symbol, false);
    };
    sygnal("A", "jr_s");   // from the post
    sygnal("B", "sem");    // the set's: the post's "sem.sym" is not read
    sygnal("C", nullptr);  // the set's assignment
    sygnal("D", "brak");   // the post lacks it: no template
    // A name with a path in it gets no template, although "jr_s" itself is in the archive.
    sygnal("E", "../jr_s");
    d.SymbolDodaj().SzSymb = "jr_x";
    // Comes after the set is loaded and the signals and symbols are added, since it goes by the
    // names they ask for and by the templates already present.
    WczytajSymbolePosterunku(d, k.Path(), "Test.ors");
    EXPECT_EQ(d.SygnDane(0).SzSymb2, "jr_s");
    EXPECT_EQ(d.SygnNrSzSymb(0), d.SzSymbZnajdz("jr_s"));
    EXPECT_EQ(d.SzSymbLiczbaPLinii(d.SzSymbZnajdz("jr_s")), 2);
    EXPECT_EQ(d.SzSymbLiczbaPLinii(d.SzSymbZnajdz("sem")), sem);
    EXPECT_EQ(d.SygnNrSzSymb(1), d.SzSymbZnajdz("sem"));
    // Signal C names no symbol and reaches "sem" through the set's assignment "3/0/0,0/=/sem",
    // while signal B reaches the same template by name.
    EXPECT_EQ(d.SygnNrSzSymb(2), d.SzSymbZnajdz("sem"));
    EXPECT_EQ(d.SzSymbZnajdz("brak"), -1);
    // A symbol that cannot be found leaves the signal without a template; it does not fall back to
    // the set's assignment as signal C does.
    EXPECT_EQ(d.SygnNrSzSymb(3), -1);
    EXPECT_EQ(d.SzSymbZnajdz("../jr_s"), -1);
    EXPECT_EQ(d.SymbolNrSzSymb(0), d.SzSymbZnajdz("jr_x"));
    EXPECT_EQ(d.SzSymbLiczbaPLinii(d.SzSymbZnajdz("jr_x")), 1);
}

}  // namespace

}  // namespace zestawy_symboli_test
