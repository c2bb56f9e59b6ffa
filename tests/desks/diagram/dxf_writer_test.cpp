// The DXF writer: the group form, floating values whatever the locale, the
// fixed head (header variables, classes, tables with their handles and
// counts), each entity with its optional groups, the end, and saving.
// Documents are split back into (code, value) pairs.

#include "desks/diagram/dxf_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"

namespace dxf_writer_test {

using Grupa = std::pair<int32_t, std::string>;
using Grupy = std::vector<Grupa>;

// The text as (code, value) pairs; every line must end with CR LF and each
// code must be a plain decimal number.
Grupy Podziel(const std::string& t)
{
    std::vector<std::string> Linie;
    size_t p = 0;
    // For "8\r\n0\r\n" the first cut ends at 1 and p moves to 3, the second ends at 4 and p moves
    // to 6, which is the size and ends the loop. Two terminators in a row give an empty line, so
    // an empty value still holds its place in the pairing.
    while (p < t.size()) {
        const size_t k = t.find("\r\n", p);
        // An unterminated tail is reported and dropped; the lines cut so far are still paired and
        // returned.
        if (k == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at " << p;
            break;
        }
        Linie.push_back(t.substr(p, k - p));
        p = k + 2;
    }
    EXPECT_EQ(Linie.size() % 2, 0u);
    Grupy g;
    // The bound is written as i + 1 < size() because size() - 1 would wrap on an empty list. With
    // an odd number of lines the last one stays unpaired.
    for (size_t i = 0; i + 1 < Linie.size(); i += 2) {
        // EXPECT is used because the ASSERT macros need a function returning void. After a failure
        // here std::stoi still runs, and throws on a line without digits.
        EXPECT_FALSE(Linie[i].empty());
        // std::stoi alone would let leading spaces and trailing characters through, so the
        // characters are checked first.
        EXPECT_EQ(Linie[i].find_first_not_of("-0123456789"), std::string::npos) << Linie[i];
        g.emplace_back(std::stoi(Linie[i]), Linie[i + 1]);
    }
    return g;
}

// The pairs after the opening of the entities section.
Grupy Encje(const TDXFWriter& w)
{
    const Grupy g = Podziel(w.GetText());
    for (size_t i = 0; i + 1 < g.size(); ++i) {
        // Both pairs must match, since each section opens with the same 0/SECTION pair. The + 2
        // skips them, and the result runs to the end of the text, so it also holds ENDSEC, EOF and
        // whatever was written after them once the document is ended.
        if (g[i] == Grupa{0, "SECTION"} && g[i + 1] == Grupa{2, "ENTITIES"})
            return Grupy(g.begin() + static_cast<std::ptrdiff_t>(i) + 2, g.end());
    }
    ADD_FAILURE() << "no entities section";
    return {};
}

TEST(DXFWriter, GrupyILiczbyZmiennoprzecinkowe)
{
    // No BeginDocument here: a new writer holds no text and the group methods simply append, so
    // the whole text can be compared. Clear() brings back that empty state, which the float group
    // at the end of the test relies on.
    TDXFWriter w;
    w.WriteGroupInt(8, 0);
    w.WriteGroup(0, "SECTION");
    EXPECT_EQ(w.GetText(), "8\r\n0\r\n0\r\nSECTION\r\n");
    w.Clear();
    EXPECT_EQ(w.GetText(), "");

    // The cases fix the short form: at most 15 significant digits (1.0 / 3), no trailing zeros or
    // lone point (3.0 gives "3"), no sign on negative zero, and an exponent for very small values.
    const struct {
        double v;
        const char* Tekst;
    } Przypadki[] = {
        {12.5, "12.5"}, {3.0, "3"},         {-0.0001, "-0.0001"}, {45.0, "45"},   {0.2, "0.2"},
        {1.0, "1"},     {-0.298, "-0.298"}, {0.0, "0"},  {-0.0, "0"},           {1.0 / 3, "0.333333333333333"},
        {123456789.125, "123456789.125"},   {-2.5e-7, "-2.5e-07"},
    };
    // A locale with a decimal comma, where one is installed, changes nothing.
    const char* Stary = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string at once, because a later setlocale call may overwrite the buffer that
    // the returned pointer refers to.
    const std::string Poprzedni = Stary != nullptr ? Stary : "C";
    // setlocale returns null and changes nothing for a name the system doesn't have, so the loop
    // stops at the first one installed. "C" is last and always exists; if it is the one chosen,
    // the cases run with a decimal point.
    for (const char* l : {"pl_PL.UTF-8", "de_DE.UTF-8", "pl_PL", "C"}) {
        if (std::setlocale(LC_NUMERIC, l) != nullptr)
            break;
    }
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Tekst);
        EXPECT_EQ(TDXFWriter::FormatFloat(p.v), p.Tekst);
    }
    w.WriteGroupFloat(10, 12.5);
    EXPECT_EQ(w.GetText(), "10\r\n12.5\r\n");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which let a failed case still reach this line.
    std::setlocale(LC_NUMERIC, Poprzedni.c_str());
}

TEST(DXFWriter, PustyDokument)
{
    TDXFWriter w;
    w.Line(1, 1, 0, 0, 1, 1);  // lost: the document starts anew
    w.BeginDocument();
    w.EndDocument();
    const Grupy g = Podziel(w.GetText());
    // Stops the test before the fixed indexes below could read past a short list.
    ASSERT_GT(g.size(), 10u);
    EXPECT_EQ(g[0], (Grupa{0, "SECTION"}));
    EXPECT_EQ(g[1], (Grupa{2, "HEADER"}));
    EXPECT_EQ(Encje(w), (Grupy{{0, "ENDSEC"}, {0, "EOF"}}));
    EXPECT_TRUE(w.GetText().ends_with("0\r\nEOF\r\n"));

    // Sections in order; no BLOCKS and no OBJECTS.
    std::vector<std::string> Sekcje;
    for (size_t i = 0; i + 1 < g.size(); ++i)
        if (g[i] == Grupa{0, "SECTION"})
            Sekcje.push_back(g[i + 1].second);
    EXPECT_EQ(Sekcje, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "ENTITIES"}));

    // 199 header variables, with the values that tell.
    std::vector<std::string> Zmienne;
    for (const Grupa& p : g)
        if (p.first == 9)
            Zmienne.push_back(p.second);
    // An ASSERT, as element 100 is read next.
    ASSERT_EQ(Zmienne.size(), 199u);
    EXPECT_EQ(Zmienne.front(), "$ACADVER");
    EXPECT_EQ(Zmienne[100], "$LIMCHECK");
    EXPECT_EQ(Zmienne.back(), "$OLESTARTUP");
    // Returns the groups between a variable's name (code 9) and the next code 9 or 0, so a point
    // such as $EXTMIN gives three pairs and a plain value one. Stopping at code 0 keeps ENDSEC out
    // of the last variable's groups. An unknown name gives an empty list, which fails the
    // comparison.
    auto Po = [&g](const std::string& Zmienna) {
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i] == Grupa{9, Zmienna}) {
                Grupy r;
                for (size_t j = i + 1; j < g.size() && g[j].first != 9 && g[j].first != 0; ++j)
                    r.push_back(g[j]);
                return r;
            }
        return Grupy{};
    };
    EXPECT_EQ(Po("$ACADVER"), (Grupy{{1, "AC1015"}}));
    EXPECT_EQ(Po("$DWGCODEPAGE"), (Grupy{{3, "ANSI_1250"}}));
    // Header numbers are expected with their trailing ".0", unlike the short form that the
    // entities' coordinates take.
    EXPECT_EQ(Po("$EXTMIN"), (Grupy{{10, "-10.0"}, {20, "-3.0"}, {30, "0.0"}}));
    EXPECT_EQ(Po("$LIMMAX"), (Grupy{{10, "30.0"}, {20, "20.0"}}));
    EXPECT_EQ(Po("$HANDSEED"), (Grupy{{5, "BD"}}));
    EXPECT_EQ(Po("$PEXTMAX"),
              (Grupy{{10, "-1.000000000000000E+20"}, {20, "-1.000000000000000E+20"}, {30, "-1.000000000000000E+20"}}));
    EXPECT_EQ(Po("$CELWEIGHT"), (Grupy{{370, "-1"}}));
    EXPECT_EQ(Po("$LWDISPLAY"), (Grupy{{290, "1"}}));
    EXPECT_EQ(Po("$VERSIONGUID"), (Grupy{{2, "{FAEB1C32-E019-11D5-929B-00C0DF256EC4}"}}));

    // Three classes.
    std::vector<std::string> Klasy;
    for (size_t i = 0; i + 2 < g.size(); ++i)
        if (g[i] == Grupa{0, "CLASS"}) {
            Klasy.push_back(g[i + 1].second + "/" + g[i + 2].second);
            EXPECT_EQ(g[i + 3], (Grupa{3, "ObjectDBX Classes"}));
        }
    EXPECT_EQ(Klasy, (std::vector<std::string>{"ACDBDICTIONARYWDFLT/AcDbDictionaryWithDefault",
                                               "ACDBPLACEHOLDER/AcDbPlaceHolder", "LAYOUT/AcDbLayout"}));

    // Nine tables: name, handle, the count as written, the records there are.
    struct TTabela {
        std::string Nazwa, Uchwyt, Liczba;
        int Rekordy = 0;
        // Lets EXPECT_EQ compare whole vectors of tables, all four members at once.
        bool operator==(const TTabela&) const = default;
    };
    std::vector<TTabela> Tabele;
    // A table opens with six pairs in fixed order: 0/TABLE, name, handle, owner "0", subclass
    // marker, count. Hence the bound of i + 5.
    for (size_t i = 0; i + 5 < g.size(); ++i) {
        if (g[i] == Grupa{0, "TABLE"}) {
            EXPECT_EQ(g[i + 3], (Grupa{330, "0"}));
            EXPECT_EQ(g[i + 4], (Grupa{100, "AcDbSymbolTable"}));
            // The written count and the records found are kept apart because they need not agree:
            // LTYPE is expected to say 25 and hold 27 records, VPORT to say 2 and hold 1.
            Tabele.push_back({g[i + 1].second, g[i + 2].second, g[i + 5].second, 0});
        } else if (!Tabele.empty() && g[i].first == 0 && g[i].second == Tabele.back().Nazwa) {
            // A record starts with code 0 and the name of its own table, so ENDTAB and the
            // openings of other sections are not counted.
            ++Tabele.back().Rekordy;
            // The owner follows the record's own handle, so it is at i + 2 whichever code that
            // handle has, also for DIMSTYLE with its 105.
            EXPECT_EQ(g[i + 2], (Grupa{330, Tabele.back().Uchwyt}));
        }
    }
    EXPECT_EQ(Tabele, (std::vector<TTabela>{{"VPORT", "12", "2", 1},
                                            {"LTYPE", "F", "25", 27},
                                            {"LAYER", "C", "1", 1},
                                            {"STYLE", "D", "1", 1},
                                            {"VIEW", "10", "0", 0},
                                            {"UCS", "11", "0", 0},
                                            {"APPID", "13", "6", 6},
                                            {"DIMSTYLE", "14", "1", 1},
                                            {"BLOCK_RECORD", "B", "3", 5}}));
    // The dimension style's record names its handle with code 105.
    const std::string t = w.GetText();
    EXPECT_NE(t.find("0\r\nDIMSTYLE\r\n105\r\n31\r\n330\r\n14\r\n"), std::string::npos);
    // This table has one more subclass marker between its count and its first record.
    EXPECT_NE(t.find("70\r\n1\r\n100\r\nAcDbDimStyleTable\r\n0\r\nDIMSTYLE"), std::string::npos);
    EXPECT_NE(t.find("2\r\nDASHDOT\r\n70\r\n0\r\n3\r\nDashdot __ . __ . __ . __ . __ . __ . __ . __\r\n72\r\n65\r\n"
                     "73\r\n4\r\n40\r\n1.0\r\n49\r\n0.5\r\n74\r\n0\r\n49\r\n-0.25\r\n"),
              std::string::npos);

    // A second document starts anew.
    const std::string Pierwszy = w.GetText();
    // The writer is neither cleared nor replaced. Equal texts show that BeginDocument drops the
    // finished document and that no state carries over into the next one.
    w.BeginDocument();
    w.EndDocument();
    EXPECT_EQ(w.GetText(), Pierwszy);
}

TEST(DXFWriter, Encje)
{
    const std::vector<TDXFPoint2D> Trojkat = {{0, 0}, {1.5, 0}, {0, -2}};
    // The groups expected after 75 for a line pattern. The angle is in two of them, 52 and 53, at
    // indexes 1 and 5; the -45 variant below changes them by position, so a pair inserted earlier
    // would shift them.
    const Grupy Wzor45 = {{76, "0"}, {52, "45"}, {41, "0.2"}, {77, "0"},      {78, "1"},  {53, "45"},
                          {43, "0"}, {44, "0"},  {45, "-0.298"}, {46, "0.298"}, {79, "0"}};
    // Hatch writes the closed outline as a polyline first, then the hatch. Of the arguments 2, 0,
    // 5, the 2 becomes the outline's group 370, the 0 leaves its colour out and the 5 is the
    // hatch's group 62. The first vertex isn't repeated at the end; group 70 = 1 closes the
    // outline.
    Grupy KonturHatch = {{0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"},    {370, "2"},  {100, "AcDbPolyline"},
                         {90, "3"},         {70, "1"},           {10, "0"},   {20, "0"},   {10, "1.5"},
                         {20, "0"},         {10, "0"},           {20, "-2"},  {0, "HATCH"}, {100, "AcDbEntity"},
                         {8, "0"},          {62, "5"},           {100, "AcDbHatch"}};
    // Works on a copy of the outline groups, so each case gets its own list. Koniec is the tail
    // that differs by pattern, and it may be empty.
    auto Hatch = [&](const char* Nazwa, const char* Pelny, Grupy Koniec) {
        Grupy g = KonturHatch;
        g.insert(g.end(), {{2, Nazwa}, {70, Pelny}, {71, "0"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"},
                           {93, "3"}, {10, "0"}, {20, "0"}, {10, "1.5"}, {20, "0"}, {10, "0"}, {20, "-2"},
                           {75, "0"}});
        g.insert(g.end(), Koniec.begin(), Koniec.end());
        return g;
    };
    Grupy Wzor_45 = Wzor45;
    Wzor_45[1].second = "-45";
    Wzor_45[5].second = "-45";

    struct TPrzypadek {
        const char* Opis;
        std::function<void(TDXFWriter&)> Pisz;
        Grupy Oczekiwane;
    };
    // A lineweight of -1 or a colour of 0 leaves the group out, while a lineweight of 0 is
    // written. The unfilled circle ignores its fill colour 4. The text's literal is split after
    // \xea because the b would otherwise be read as a further hex digit; the byte is ę in code
    // page 1250, which the header names, and is expected unchanged.
    const std::vector<TPrzypadek> Przypadki = {
        {"a line without lineweight and colour",
         [](TDXFWriter& w) { w.Line(-1, 0, 1, 2.5, -3, 4); },
         {{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "1"}, {20, "2.5"}, {11, "-3"},
          {21, "4"}}},
        {"a line of lineweight 0 and colour 3",
         [](TDXFWriter& w) { w.Line(0, 3, 0, 0, 1, 1); },
         {{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {370, "0"}, {62, "3"}, {100, "AcDbLine"}, {10, "0"},
          {20, "0"}, {11, "1"}, {21, "1"}}},
        {"an empty open polyline",
         [](TDXFWriter& w) { w.Polyline({}, false, -1, -2); },
         {{0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyline"}, {90, "0"}, {70, "0"}}},
        {"a solid hatch", [&](TDXFWriter& w) { w.Hatch(Trojkat, 2, 0, 5, 0); }, Hatch("SOLID", "1", {{76, "1"}})},
        {"a hatch of lines at 45 degrees", [&](TDXFWriter& w) { w.Hatch(Trojkat, 2, 0, 5, 1); },
         Hatch("_USER", "0", Wzor45)},
        {"a hatch of lines at -45 degrees", [&](TDXFWriter& w) { w.Hatch(Trojkat, 2, 0, 5, 2); },
         Hatch("_USER", "0", Wzor_45)},
        {"a hatch of pattern 3 ends after group 75", [&](TDXFWriter& w) { w.Hatch(Trojkat, 2, 0, 5, 3); },
         Hatch("_USER", "0", {})},
        {"an unfilled circle",
         [](TDXFWriter& w) { w.Circle(false, 1, 2, -3, 0.75, 0, 4, 0); },
         {{0, "CIRCLE"}, {100, "AcDbEntity"}, {8, "0"}, {370, "1"}, {100, "AcDbCircle"}, {10, "2"}, {20, "-3"},
          {40, "0.75"}}},
        {"a filled circle: two half circles and the seed point",
         [](TDXFWriter& w) { w.Circle(true, 1, 2, -3, 0.75, 7, 4, 0); },
         {{0, "CIRCLE"},  {100, "AcDbEntity"}, {8, "0"},      {370, "1"},   {62, "7"},    {100, "AcDbCircle"},
          {10, "2"},      {20, "-3"},          {40, "0.75"},  {0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"},
          {62, "4"},      {100, "AcDbHatch"},  {2, "SOLID"},  {70, "1"},    {71, "0"},    {91, "1"},
          {92, "0"},      {93, "2"},           {72, "2"},     {10, "2"},    {20, "-3"},   {40, "0.75"},
          {50, "0"},      {51, "180"},         {73, "1"},     {72, "2"},    {10, "2"},    {20, "-3"},
          {40, "0.75"},   {50, "180"},         {51, "360"},   {73, "1"},    {75, "0"},    {76, "1"},
          {98, "1"},      {10, "0"},           {20, "0"}}},
        {"a text",
         [](TDXFWriter& w) { w.Text("Jarz\xea" "bin", 1, 2.5, -1, 0.6, 0, 2, 0); },
         {{0, "TEXT"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"}, {1, "Jarz\xea" "bin"}, {10, "2.5"},
          {20, "-1"}, {11, "2.5"}, {21, "-1"}, {40, "0.6"}, {50, "0"}, {72, "1"}, {100, "AcDbText"}, {73, "2"}}},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TDXFWriter w;
        w.BeginDocument();
        p.Pisz(w);
        // Read before EndDocument, so the list holds the case's entities alone, without ENDSEC and
        // EOF.
        Grupy e = Encje(w);
        EXPECT_EQ(e, p.Oczekiwane);
        // After the end, entities land after "EOF".
        w.EndDocument();
        w.Line(-1, 0, 0, 0, 0, 0);
        e = Encje(w);
        ASSERT_GE(e.size(), p.Oczekiwane.size() + 2);
        // For the first case, of 8 groups, ENDSEC is at index 8, EOF at 9 and the late LINE at 10.
        EXPECT_EQ(e[p.Oczekiwane.size() + 1], (Grupa{0, "EOF"}));
        EXPECT_EQ(e[p.Oczekiwane.size() + 2], (Grupa{0, "LINE"}));
    }
}

TEST(DXFWriter, ZapisDoPliku)
{
    TDXFWriter w;
    w.BeginDocument();
    w.Line(-1, 0, 0, 0, 1, 1);
    w.EndDocument();
    const std::string Nazwa = std::string(ORVA_BUILD_DATA) + "/../dxf_writer_test.dxf";
    {
        std::ofstream f(Nazwa, std::ios::binary);
        // The old file is 100 bytes longer than the document, so saving without truncating would
        // leave a tail of x. The enclosing block closes the stream, and so flushes it, before
        // SaveToFile opens the same name.
        f << std::string(w.GetText().size() + 100, 'x');  // a longer old file
    }
    w.SaveToFile(Nazwa);
    // Binary mode keeps CR LF from being translated on Windows, so the bytes compare exactly.
    std::ifstream f(Nazwa, std::ios::binary);
    const std::string Zawartosc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Zawartosc, w.GetText());

    const std::string Tekst = w.GetText();
    // The folder doesn't exist, so the file can't be created. The text must survive the failure,
    // which lets a caller save again under another name.
    EXPECT_THROW(w.SaveToFile(std::string(ORVA_BUILD_DATA) + "/no/such/folder/x.dxf"), EStreamError);
    EXPECT_EQ(w.GetText(), Tekst);
}

}  // namespace dxf_writer_test
