// The DXF writer: groups, the fixed head of an AC1015 document, the
// entities and saving.

#include "desks/diagram/dxf_writer.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "core/stream.h"

namespace {

struct TDXFGrupa {
    int32_t Kod;
    const char* Wartosc;
};

// A header variable and its value groups. Grupy only refers to its backing array, which lives as
// long as the static table holding the entry; an entry built in a function and returned would be
// left with a dangling list.
struct TDXFZmienna {
    const char* Nazwa;
    std::initializer_list<TDXFGrupa> Grupy;
};

// The header variables in the order of the document, with their values as
// stored texts.
const TDXFZmienna kZmienneNaglowka[] = {
    {"$ACADVER", {{1, "AC1015"}}},
    {"$ACADMAINTVER", {{70, "6"}}},
    {"$DWGCODEPAGE", {{3, "ANSI_1250"}}},
    {"$INSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$EXTMIN", {{10, "-10.0"}, {20, "-3.0"}, {30, "0.0"}}},
    {"$EXTMAX", {{10, "3.0"}, {20, "5.0"}, {30, "0.0"}}},
    {"$LIMMIN", {{10, "-30.0"}, {20, "-20.0"}}},
    {"$LIMMAX", {{10, "30.0"}, {20, "20.0"}}},
    {"$ORTHOMODE", {{70, "0"}}},
    {"$REGENMODE", {{70, "1"}}},
    {"$FILLMODE", {{70, "1"}}},
    {"$QTEXTMODE", {{70, "0"}}},
    {"$MIRRTEXT", {{70, "0"}}},
    {"$LTSCALE", {{40, "1.0"}}},
    {"$ATTMODE", {{70, "1"}}},
    {"$TEXTSIZE", {{40, "0.2"}}},
    {"$TRACEWID", {{40, "0.05"}}},
    {"$TEXTSTYLE", {{7, "STANDARD"}}},
    {"$CLAYER", {{8, "0"}}},
    {"$CELTYPE", {{6, "ByLayer"}}},
    {"$CECOLOR", {{62, "256"}}},
    {"$CELTSCALE", {{40, "1.0"}}},
    {"$DISPSILH", {{70, "0"}}},
    {"$DIMSCALE", {{40, "1.0"}}},
    {"$DIMASZ", {{40, "0.18"}}},
    {"$DIMEXO", {{40, "0.0625"}}},
    {"$DIMDLI", {{40, "0.38"}}},
    {"$DIMRND", {{40, "0.0"}}},
    {"$DIMDLE", {{40, "0.0"}}},
    {"$DIMEXE", {{40, "0.18"}}},
    {"$DIMTP", {{40, "0.0"}}},
    {"$DIMTM", {{40, "0.0"}}},
    {"$DIMTXT", {{40, "0.18"}}},
    {"$DIMCEN", {{40, "0.09"}}},
    {"$DIMTSZ", {{40, "0.0"}}},
    {"$DIMTOL", {{70, "0"}}},
    {"$DIMLIM", {{70, "0"}}},
    {"$DIMTIH", {{70, "1"}}},
    {"$DIMTOH", {{70, "1"}}},
    {"$DIMSE1", {{70, "0"}}},
    {"$DIMSE2", {{70, "0"}}},
    {"$DIMTAD", {{70, "0"}}},
    {"$DIMZIN", {{70, "0"}}},
    {"$DIMBLK", {{1, "VDDIM_DEFAULT"}}},
    {"$DIMASO", {{70, "1"}}},
    {"$DIMSHO", {{70, "1"}}},
    {"$DIMPOST", {{1, ""}}},
    {"$DIMAPOST", {{1, ""}}},
    {"$DIMALT", {{70, "0"}}},
    {"$DIMALTD", {{70, "2"}}},
    {"$DIMALTF", {{40, "25.4"}}},
    {"$DIMLFAC", {{40, "1.0"}}},
    {"$DIMTOFL", {{70, "0"}}},
    {"$DIMTVP", {{40, "0.0"}}},
    {"$DIMTIX", {{70, "0"}}},
    {"$DIMSOXD", {{70, "0"}}},
    {"$DIMSAH", {{70, "0"}}},
    {"$DIMBLK1", {{1, ""}}},
    {"$DIMBLK2", {{1, ""}}},
    {"$DIMSTYLE", {{2, "STANDARD"}}},
    {"$DIMCLRD", {{70, "0"}}},
    {"$DIMCLRE", {{70, "0"}}},
    {"$DIMCLRT", {{70, "0"}}},
    {"$DIMTFAC", {{40, "1.0"}}},
    {"$DIMGAP", {{40, "0.09"}}},
    {"$DIMJUST", {{70, "0"}}},
    {"$DIMSD1", {{70, "0"}}},
    {"$DIMSD2", {{70, "0"}}},
    {"$DIMTOLJ", {{70, "1"}}},
    {"$DIMTZIN", {{70, "0"}}},
    {"$DIMALTZ", {{70, "0"}}},
    {"$DIMALTTZ", {{70, "0"}}},
    {"$DIMUPT", {{70, "0"}}},
    {"$DIMDEC", {{70, "4"}}},
    {"$DIMTDEC", {{70, "4"}}},
    {"$DIMALTU", {{70, "2"}}},
    {"$DIMALTTD", {{70, "2"}}},
    {"$DIMTXSTY", {{7, "STANDARD"}}},
    {"$DIMAUNIT", {{70, "0"}}},
    {"$DIMADEC", {{70, "0"}}},
    {"$DIMALTRND", {{40, "0.0"}}},
    {"$DIMAZIN", {{70, "0"}}},
    {"$DIMDSEP", {{70, "46"}}},
    {"$DIMATFIT", {{70, "3"}}},
    {"$DIMFRAC", {{70, "0"}}},
    {"$DIMLDRBLK", {{1, ""}}},
    {"$DIMLUNIT", {{70, "2"}}},
    {"$DIMLWD", {{70, "-2"}}},
    {"$DIMLWE", {{70, "-2"}}},
    {"$DIMTMOVE", {{70, "0"}}},
    {"$LUNITS", {{70, "2"}}},
    {"$LUPREC", {{70, "4"}}},
    {"$SKETCHINC", {{40, "0.1"}}},
    {"$FILLETRAD", {{40, "0.0"}}},
    {"$AUNITS", {{70, "0"}}},
    {"$AUPREC", {{70, "0"}}},
    {"$MENU", {{1, "."}}},
    {"$ELEVATION", {{40, "0.0"}}},
    {"$PELEVATION", {{40, "0.0"}}},
    {"$THICKNESS", {{40, "0.0"}}},
    {"$LIMCHECK", {{70, "0"}}},
    {"$CHAMFERA", {{40, "0.0"}}},
    {"$CHAMFERB", {{40, "0.0"}}},
    {"$CHAMFERC", {{40, "0.0"}}},
    {"$CHAMFERD", {{40, "0.0"}}},
    {"$SKPOLY", {{70, "0"}}},
    {"$TDCREATE", {{40, "2452196.621493056"}}},
    {"$TDUCREATE", {{40, "2452196.538159722"}}},
    {"$TDUPDATE", {{40, "2452196.621493056"}}},
    {"$TDUUPDATE", {{40, "2452196.538159722"}}},
    {"$TDINDWG", {{40, "0.0"}}},
    {"$TDUSRTIMER", {{40, "0.0"}}},
    {"$USRTIMER", {{70, "1"}}},
    {"$ANGBASE", {{50, "0.0"}}},
    {"$ANGDIR", {{70, "0"}}},
    {"$PDMODE", {{70, "0"}}},
    {"$PDSIZE", {{40, "0.0"}}},
    {"$PLINEWID", {{40, "0.0"}}},
    {"$SPLFRAME", {{70, "0"}}},
    {"$SPLINETYPE", {{70, "6"}}},
    {"$SPLINESEGS", {{70, "8"}}},
    {"$HANDSEED", {{5, "BD"}}},
    {"$SURFTAB1", {{70, "6"}}},
    {"$SURFTAB2", {{70, "6"}}},
    {"$SURFTYPE", {{70, "6"}}},
    {"$SURFU", {{70, "6"}}},
    {"$SURFV", {{70, "6"}}},
    {"$UCSBASE", {{2, ""}}},
    {"$UCSNAME", {{2, ""}}},
    {"$UCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}}},
    {"$UCSORTHOREF", {{2, ""}}},
    {"$UCSORTHOVIEW", {{70, "0"}}},
    {"$UCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$UCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSBASE", {{2, ""}}},
    {"$PUCSNAME", {{2, ""}}},
    {"$PUCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}}},
    {"$PUCSORTHOREF", {{2, ""}}},
    {"$PUCSORTHOVIEW", {{70, "0"}}},
    {"$PUCSORGTOP", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSORGBOTTOM", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSORGLEFT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSORGRIGHT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSORGFRONT", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PUCSORGBACK", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$USERI1", {{70, "0"}}},
    {"$USERI2", {{70, "0"}}},
    {"$USERI3", {{70, "0"}}},
    {"$USERI4", {{70, "0"}}},
    {"$USERI5", {{70, "0"}}},
    {"$USERR1", {{40, "0.0"}}},
    {"$USERR2", {{40, "0.0"}}},
    {"$USERR3", {{40, "0.0"}}},
    {"$USERR4", {{40, "0.0"}}},
    {"$USERR5", {{40, "0.0"}}},
    {"$WORLDVIEW", {{70, "1"}}},
    {"$SHADEDGE", {{70, "3"}}},
    {"$SHADEDIF", {{70, "70"}}},
    {"$TILEMODE", {{70, "1"}}},
    {"$MAXACTVP", {{70, "64"}}},
    {"$PINSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
    {"$PLIMCHECK", {{70, "0"}}},
    {"$PEXTMIN", {{10, "1.000000000000000E+20"}, {20, "1.000000000000000E+20"}, {30, "1.000000000000000E+20"}}},
    {"$PEXTMAX", {{10, "-1.000000000000000E+20"}, {20, "-1.000000000000000E+20"}, {30, "-1.000000000000000E+20"}}},
    {"$PLIMMIN", {{10, "0.0"}, {20, "0.0"}}},
    {"$PLIMMAX", {{10, "12.0"}, {20, "9.0"}}},
    {"$UNITMODE", {{70, "0"}}},
    {"$VISRETAIN", {{70, "1"}}},
    {"$PLINEGEN", {{70, "0"}}},
    {"$PSLTSCALE", {{70, "1"}}},
    {"$TREEDEPTH", {{70, "3020"}}},
    {"$CMLSTYLE", {{2, "Standard"}}},
    {"$CMLJUST", {{70, "0"}}},
    {"$CMLSCALE", {{40, "1.0"}}},
    {"$PROXYGRAPHICS", {{70, "1"}}},
    {"$MEASUREMENT", {{70, "0"}}},
    {"$CELWEIGHT", {{370, "-1"}}},
    {"$ENDCAPS", {{280, "0"}}},
    {"$JOINSTYLE", {{280, "0"}}},
    {"$LWDISPLAY", {{290, "1"}}},
    {"$INSUNITS", {{70, "1"}}},
    {"$HYPERLINKBASE", {{1, ""}}},
    {"$STYLESHEET", {{1, ""}}},
    {"$XEDIT", {{290, "1"}}},
    {"$CEPSNTYPE", {{380, "0"}}},
    {"$PSTYLEMODE", {{290, "1"}}},
    {"$FINGERPRINTGUID", {{2, "{FAEB1C30-E019-11D5-929B-00C0DF256EC4}"}}},
    {"$VERSIONGUID", {{2, "{FAEB1C32-E019-11D5-929B-00C0DF256EC4}"}}},
    {"$EXTNAMES", {{290, "1"}}},
    {"$PSVPSCALE", {{40, "0.0"}}},
    {"$OLESTARTUP", {{290, "0"}}},
};

// A line type record. Uchwyt is its handle, a hexadecimal text that has to differ from the other
// handles of the document. Elementy holds the dash pattern: above 0 a stroke, below 0 a gap, 0 a
// dot. Dlugosc is the sum of the absolute values, kept by hand: for CENTER 1.25 + 0.25 + 0.25 +
// 0.25 = 2.0.
struct TDXFTypLinii {
    const char* Uchwyt;
    const char* Nazwa;
    const char* Opis;
    const char* Dlugosc;
    std::initializer_list<const char*> Elementy;
};

const TDXFTypLinii kTypyLinii[] = {
    {"1E", "ByBlock", "0", "0.0", {}},
    {"1F", "ByLayer", "0", "0.0", {}},
    {"20", "Continuous", "Solid line", "0.0", {}},
    {"3B", "CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", "2.0", {"1.25", "-0.25", "0.25", "-0.25"}},
    {"3C", "DASHDOT", "Dashdot __ . __ . __ . __ . __ . __ . __ . __", "1.0", {"0.5", "-0.25", "0.0", "-0.25"}},
    {"3D", "DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", "0.75", {"0.5", "-0.25"}},
    {"3E", "HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", "0.375", {"0.25", "-0.125"}},
    {"3F", "HIDDEN2", "Hidden2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", "0.1875", {"0.125", "-0.0625"}},
    {"40", "BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", "1.75",
     {"0.5", "-0.25", "0.5", "-0.25", "0.0", "-0.25"}},
    {"41", "BORDER2", "Border2 __.__.__.__.__.__.__.__.__.__.__.", "0.875",
     {"0.25", "-0.125", "0.25", "-0.125", "0.0", "-0.125"}},
    {"42", "BORDERX2", "Borderx2________.________.___", "3.5", {"1.0", "-0.5", "1.0", "-0.5", "0.0", "-0.5"}},
    {"43", "CENTER2", "Center2___ _ ___ _ ___ _ ___ _ ___ _ ___", "1.125", {"0.75", "-0.125", "0.125", "-0.125"}},
    {"44", "CENTERX2", "Centerx2_________________________", "4.0", {"2.5", "-0.5", "0.5", "-0.5"}},
    {"45", "DASHDOT2", "Dashdot2_._._._._._._._._._._._._._._.", "0.5", {"0.25", "-0.125", "0.0", "-0.125"}},
    {"46", "DASHDOTX2", "Dashdotx2 ____.____.____.___", "2.0", {"1.0", "-0.5", "0.0", "-0.5"}},
    {"47", "DASHED2", "Dashed2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", "0.375", {"0.25", "-0.125"}},
    {"48", "DASHEDX2", "Dashedx2 _______________________", "1.5", {"1.0", "-0.5"}},
    {"49", "DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", "1.25",
     {"0.5", "-0.25", "0.0", "-0.25", "0.0", "-0.25"}},
    {"4A", "DIVIDE2", "Divide2 __..__..__..__..__..__..__..__.._", "0.625",
     {"0.25", "-0.125", "0.0", "-0.125", "0.0", "-0.125"}},
    {"4B", "DIVIDEX2", "Dividex2 ________..________.._", "2.5", {"1.0", "-0.5", "0.0", "-0.5", "0.0", "-0.5"}},
    {"4C", "DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", "0.25", {"0.0", "-0.25"}},
    {"4D", "DOT2", "Dot2 ........................................", "0.125", {"0.0", "-0.125"}},
    {"4E", "DOTX2", "Dotx2 ..............", "0.5", {"0.0", "-0.5"}},
    {"4F", "HIDDENX2", "Hiddenx2 ____ ____ ____ ____ ____ ____ ____ ", "0.75", {"0.5", "-0.25"}},
    {"50", "PHANTOM", "Phantom __________________________ ", "2.5",
     {"1.25", "-0.25", "0.25", "-0.25", "0.25", "-0.25"}},
    {"51", "PHANTOM2", "Phantom2 ___ _ _ ___ _ _ ___ _ _ ___ _ _", "1.25",
     {"0.625", "-0.125", "0.125", "-0.125", "0.125", "-0.125"}},
    {"52", "PHANTOMX2", "Phantomx2 ____________________ _", "5.0", {"2.5", "-0.5", "0.5", "-0.5", "0.5", "-0.5"}},
};

}  // namespace

// Gives up to 15 significant digits, without trailing zeros and with a decimal point whatever the
// locale: 2.0 becomes 2, 0.1 + 0.2 becomes 0.3 and 1e15 becomes 1e+15.
std::string TDXFWriter::FormatFloat(double Wartosc)
{
    std::array<char, 64> b{};
    // A negative zero (a coordinate 0 with y turned up) is written as 0.
    const double v = Wartosc == 0 ? 0.0 : Wartosc;
    // The longest result, 15 digits with a sign, a point and leading zeros or an exponent, is far
    // below 64 characters, so the error code in r needs no test.
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::general, 15);
    return std::string(b.data(), r.ptr);
}

// The other writing methods all end up here: the code on one line, the value on the next. The
// value is taken as it is, so it must hold no line break; one would shift the pairing of codes and
// values for the rest of the document.
void TDXFWriter::WriteGroup(int32_t Kod, const std::string& Wartosc)
{
    FTekst += std::to_string(Kod);
    FTekst += "\r\n";
    FTekst += Wartosc;
    FTekst += "\r\n";
}

void TDXFWriter::WriteGroupInt(int32_t Kod, int32_t Wartosc)
{
    WriteGroup(Kod, std::to_string(Wartosc));
}

void TDXFWriter::WriteGroupFloat(int32_t Kod, double Wartosc)
{
    WriteGroup(Kod, FormatFloat(Wartosc));
}

// Starts over with an empty text and writes all that precedes the entities. It leaves the ENTITIES
// section open, so that the entity methods can append to it, and EndDocument must follow the last
// of them.
void TDXFWriter::BeginDocument()
{
    Clear();
    auto G = [this](int32_t Kod, const char* Wartosc) { WriteGroup(Kod, Wartosc); };

    G(0, "SECTION");
    G(2, "HEADER");
    // Group 9 names a variable, and the groups up to the next 9 or the section end are its value,
    // so a name and its values must stay together.
    for (const TDXFZmienna& z : kZmienneNaglowka) {
        G(9, z.Nazwa);
        for (const TDXFGrupa& g : z.Grupy)
            G(g.Kod, g.Wartosc);
    }
    G(0, "ENDSEC");

    G(0, "SECTION");
    G(2, "CLASSES");
    // std::pair is spelled out so that each literal decays to const char* and the list has one
    // element type, although the texts differ in length.
    for (const auto& [Rekord, Klasa] : {std::pair{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
                                        std::pair{"ACDBPLACEHOLDER", "AcDbPlaceHolder"},
                                        std::pair{"LAYOUT", "AcDbLayout"}}) {
        G(0, "CLASS");
        G(1, Rekord);
        G(2, Klasa);
        G(3, "ObjectDBX Classes");
        G(90, "0");
        G(280, "0");
        G(281, "0");
    }
    G(0, "ENDSEC");

    G(0, "SECTION");
    G(2, "TABLES");
    // Opens a table and writes its head; the caller closes it with ENDTAB. The owner 0 in group
    // 330 stands for the document itself.
    auto Tabela = [&](const char* Nazwa, const char* Uchwyt, const char* Liczba) {
        G(0, "TABLE");
        G(2, Nazwa);
        G(5, Uchwyt);
        G(330, "0");
        G(100, "AcDbSymbolTable");
        G(70, Liczba);
    };
    // The head shared by the table records, up to the subclass marker after which the record's own
    // fields go. UchwytTabeli has to repeat the handle given to Tabela, as it names the owner. The
    // code of the handle is a parameter because DIMSTYLE records carry theirs in 105, where the
    // others use 5.
    auto Rekord = [&](const char* Typ, int32_t KodUchwytu, const char* Uchwyt, const char* UchwytTabeli,
                      const char* Podklasa) {
        G(0, Typ);
        G(KodUchwytu, Uchwyt);
        G(330, UchwytTabeli);
        G(100, "AcDbSymbolTableRecord");
        G(100, Podklasa);
    };
    auto Grupy = [&](std::initializer_list<TDXFGrupa> l) {
        for (const TDXFGrupa& g : l)
            G(g.Kod, g.Wartosc);
    };

    Tabela("VPORT", "12", "2");
    Rekord("VPORT", 5, "33", "12", "AcDbViewportTableRecord");
    Grupy({{2, "*Active"}, {70, "0"},     {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "0.0"},
           {22, "0.0"},    {13, "0.0"},   {23, "0.0"}, {14, "1.0"}, {24, "1.0"}, {15, "1.0"}, {25, "1.0"},
           {16, "0.0"},    {26, "0.0"},   {36, "1.0"}, {17, "0.0"}, {27, "0.0"}, {37, "0.0"},
           {40, "40.44943820224719"},     {41, "0.4389864864591982"},            {42, "50.0"},
           {43, "0.0"},    {44, "0.0"},   {50, "0.0"}, {51, "0.0000000000007958"},             {71, "0"},
           {72, "100"},    {73, "1"},     {74, "3"},   {75, "0"},   {76, "0"},   {77, "0"},   {78, "0"},
           {281, "0"},     {65, "1"},     {110, "0.0"}, {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"},
           {131, "0.0"},   {112, "0.0"},  {122, "1.0"}, {132, "0.0"}, {79, "0"},   {146, "0.0"}});
    G(0, "ENDTAB");

    // The counts are written as the format has them, not as the records go.
    Tabela("LTYPE", "F", "25");
    for (const TDXFTypLinii& t : kTypyLinii) {
        Rekord("LTYPE", 5, t.Uchwyt, "F", "AcDbLinetypeTableRecord");
        G(2, t.Nazwa);
        G(70, "0");
        G(3, t.Opis);
        G(72, "65");
        // Counted from the table, so the number agrees with the 49 groups that follow: 2 for
        // DASHED, 6 for BORDER, 0 for Continuous.
        WriteGroupInt(73, static_cast<int32_t>(t.Elementy.size()));
        G(40, t.Dlugosc);
        for (const char* e : t.Elementy) {
            G(49, e);
            G(74, "0");
        }
    }
    G(0, "ENDTAB");

    // Layer 0 is the one Encja puts each entity on, and an entity without a colour of its own
    // takes colour 7 from here. The line type is referred to by name, so Continuous has to stay
    // among the records above.
    Tabela("LAYER", "C", "1");
    Rekord("LAYER", 5, "1A", "C", "AcDbLayerTableRecord");
    Grupy({{2, "0"}, {70, "0"}, {62, "7"}, {6, "Continuous"}, {370, "0"}, {390, "19"}});
    G(0, "ENDTAB");

    Tabela("STYLE", "D", "1");
    Rekord("STYLE", 5, "1B", "D", "AcDbTextStyleTableRecord");
    // The groups from 1001 on are extended data of the application ACAD and so stand after the
    // record's own fields; the APPID table below registers that name.
    Grupy({{2, "STANDARD"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "0.2"},
           {3, "Arial"}, {4, "0"}, {1001, "ACAD"}, {1000, "Arial"}, {1071, "0"}});
    G(0, "ENDTAB");

    Tabela("VIEW", "10", "0");
    G(0, "ENDTAB");
    Tabela("UCS", "11", "0");
    G(0, "ENDTAB");

    Tabela("APPID", "13", "6");
    for (const auto& [Uchwyt, Nazwa] :
         {std::pair{"1C", "ACAD"}, std::pair{"34", "VD_INVISIBLE_NOT_FOR_READ"}, std::pair{"35", "VD_TEMPHATCH"},
          std::pair{"36", "VDEXTRAPARAM"}, std::pair{"37", "PE_URL"}, std::pair{"38", "VD_UNKNOWN"}}) {
        Rekord("APPID", 5, Uchwyt, "13", "AcDbRegAppTableRecord");
        G(2, Nazwa);
        G(70, "0");
    }
    G(0, "ENDTAB");

    Tabela("DIMSTYLE", "14", "1");
    G(100, "AcDbDimStyleTable");
    Rekord("DIMSTYLE", 105, "31", "14", "AcDbDimStyleTableRecord");
    // 340 refers to the text style by its handle 1B, and 342 to the block record VDDIM_DEFAULT by
    // its handle 6, written below. If either handle changes there, it has to change here as well.
    Grupy({{2, "STANDARD"}, {70, "0"}, {41, "0.2"}, {42, "0.05"}, {44, "0.2"}, {73, "0"}, {74, "0"},
           {140, "0.2"}, {172, "1"}, {174, "1"}, {177, "256"}, {178, "256"}, {288, "1"}, {340, "1B"},
           {342, "6"}});
    G(0, "ENDTAB");

    Tabela("BLOCK_RECORD", "B", "3");
    // The third value is the handle of the block's layout; 0 means that the block has none.
    for (const auto& [Uchwyt, Nazwa, Uklad] :
         {std::tuple{"29", "*Model_Space", "2C"}, std::tuple{"25", "*Paper_Space", "28"},
          std::tuple{"2D", "*Paper_Space0", "30"}, std::tuple{"6", "VDDIM_DEFAULT", "0"},
          std::tuple{"8", "VDDIM_NONE", "0"}}) {
        Rekord("BLOCK_RECORD", 5, Uchwyt, "B", "AcDbBlockTableRecord");
        G(2, Nazwa);
        G(340, Uklad);
    }
    G(0, "ENDTAB");
    G(0, "ENDSEC");

    G(0, "SECTION");
    G(2, "ENTITIES");
}

// Closes the section that BeginDocument left open and ends the document. Call it once, after the
// last entity and before SaveToFile, which adds nothing to the text.
void TDXFWriter::EndDocument()
{
    WriteGroup(0, "ENDSEC");
    WriteGroup(0, "EOF");
}

// The head shared by the entities. The caller adds its own fields right after it, since codes such
// as 10 or 40 get their meaning from the entity and the subclass marker before them.
void TDXFWriter::Encja(const char* Nazwa, int32_t Grubosc, int32_t Kolor, const char* Podklasa)
{
    WriteGroup(0, Nazwa);
    WriteGroup(100, "AcDbEntity");
    WriteGroup(8, "0");
    // Line weight in hundredths of a millimetre, so 25 is 0.25 mm. 0 is a valid weight and is
    // written; a negative value leaves the group out and the reader falls back on its default.
    if (Grubosc >= 0)
        WriteGroupInt(370, Grubosc);
    // A colour of 0 or below is left out, and the entity then takes the colour of its layer.
    if (Kolor > 0)
        WriteGroupInt(62, Kolor);
    WriteGroup(100, Podklasa);
}

// The points are written as they come, with any turning of y left to the caller. The z groups are
// omitted, which readers take as 0.
void TDXFWriter::Line(int32_t Grubosc, int32_t Kolor, double x1, double y1, double x2, double y2)
{
    Encja("LINE", Grubosc, Kolor, "AcDbLine");
    WriteGroupFloat(10, x1);
    WriteGroupFloat(20, y1);
    WriteGroupFloat(11, x2);
    WriteGroupFloat(21, y2);
}

void TDXFWriter::Polyline(const std::vector<TDXFPoint2D>& Punkty, bool Zamknieta, int32_t Grubosc, int32_t Kolor)
{
    Encja("LWPOLYLINE", Grubosc, Kolor, "AcDbPolyline");
    // The count comes before the vertices and has to agree with them; an empty list gives a count
    // of 0 and no points.
    WriteGroupInt(90, static_cast<int32_t>(Punkty.size()));
    // The closed flag makes the reader draw the last side, so the first point need not be repeated
    // at the end.
    WriteGroupInt(70, Zamknieta ? 1 : 0);
    for (const TDXFPoint2D& p : Punkty) {
        WriteGroupFloat(10, p.x);
        WriteGroupFloat(20, p.y);
    }
}

// The pattern groups after the boundary: a solid fill, or lines at 45 or
// -45 degrees, or nothing more for any other pattern.
void TDXFWriter::Wzor(int32_t Wzor)
{
    // For a solid fill, 76 as 1 stands for a predefined pattern and no line definition follows. It
    // belongs with the name SOLID and the 70 flag that Hatch and Circle write for the same value.
    if (Wzor == 0) {
        WriteGroupInt(76, 1);
        return;
    }
    if (Wzor != 1 && Wzor != 2)
        return;
    const int32_t Kat = Wzor == 1 ? 45 : -45;
    WriteGroupInt(76, 0);
    WriteGroupInt(52, Kat);
    WriteGroupFloat(41, 0.2);
    WriteGroupInt(77, 0);
    WriteGroupInt(78, 1);
    WriteGroupInt(53, Kat);
    WriteGroupFloat(43, 0);
    WriteGroupFloat(44, 0);
    WriteGroupFloat(45, -0.298);
    WriteGroupFloat(46, 0.298);
    // No dash lengths, so the pattern lines are unbroken.
    WriteGroupInt(79, 0);
}

// Writes two entities for one shape: the outline as a closed polyline with its weight and colour,
// then the fill in KolorWyp. The points go into both, because the fill holds a boundary of its own
// and is not linked to the outline.
void TDXFWriter::Hatch(const std::vector<TDXFPoint2D>& Punkty, int32_t Grubosc, int32_t KolorObrysu,
                       int32_t KolorWyp, int32_t Wzor)
{
    Polyline(Punkty, true, Grubosc, KolorObrysu);
    Encja("HATCH", -1, KolorWyp, "AcDbHatch");
    // The name and the flag follow the same test as the groups in the method Wzor, so the three
    // have to change together.
    WriteGroup(2, Wzor == 0 ? "SOLID" : "_USER");
    WriteGroupInt(70, Wzor == 0 ? 1 : 0);
    WriteGroupInt(71, 0);
    // One boundary loop, given as a polyline (92 is 2) without bulges (72 is 0) and closed (73 is
    // 1). Without bulges a vertex is just x and y, and 93 counts the vertices.
    WriteGroupInt(91, 1);
    WriteGroupInt(92, 2);
    WriteGroupInt(72, 0);
    WriteGroupInt(73, 1);
    WriteGroupInt(93, static_cast<int32_t>(Punkty.size()));
    for (const TDXFPoint2D& p : Punkty) {
        WriteGroupFloat(10, p.x);
        WriteGroupFloat(20, p.y);
    }
    WriteGroupInt(75, 0);
    // The parameter hides the method of the same name, hence the this pointer.
    this->Wzor(Wzor);
}

// The outline comes first, then for a filled circle a hatch with the same centre and radius.
// KolorWyp and Wzor matter only when Wypelniony is set.
void TDXFWriter::Circle(bool Wypelniony, int32_t Grubosc, double x, double y, double Promien, int32_t Kolor,
                        int32_t KolorWyp, int32_t Wzor)
{
    Encja("CIRCLE", Grubosc, Kolor, "AcDbCircle");
    WriteGroupFloat(10, x);
    WriteGroupFloat(20, y);
    WriteGroupFloat(40, Promien);
    if (!Wypelniony)
        return;
    Encja("HATCH", -1, KolorWyp, "AcDbHatch");
    WriteGroup(2, Wzor == 0 ? "SOLID" : "_USER");
    WriteGroupInt(70, Wzor == 0 ? 1 : 0);
    WriteGroupInt(71, 0);
    WriteGroupInt(91, 1);
    // Unlike in Hatch, 92 is 0 here: the boundary is made of edges, so 93 counts edges and not
    // vertices, one for each half circle.
    WriteGroupInt(92, 0);
    WriteGroupInt(93, 2);
    // The boundary: the upper half circle, then the lower one.
    for (const auto& [Od, Do] : {std::pair{0, 180}, std::pair{180, 360}}) {
        // Edge type 2 is a circular arc with its angles in degrees. 73 as 1 runs it
        // counterclockwise, so 0 to 180 and 180 to 360 join into one closed loop.
        WriteGroupInt(72, 2);
        WriteGroupFloat(10, x);
        WriteGroupFloat(20, y);
        WriteGroupFloat(40, Promien);
        WriteGroupInt(50, Od);
        WriteGroupInt(51, Do);
        WriteGroupInt(73, 1);
    }
    WriteGroupInt(75, 0);
    this->Wzor(Wzor);
    // One seed point at the origin.
    WriteGroupInt(98, 1);
    WriteGroupFloat(10, 0);
    WriteGroupFloat(20, 0);
}

// Tekst goes in byte for byte, so it has to be in the code page that the header names, ANSI_1250.
// A text takes no line weight, hence the -1.
void TDXFWriter::Text(const std::string& Tekst, int32_t WyrPoziom, double x, double y, double Wysokosc,
                      double Obrot, int32_t WyrPion, int32_t Kolor)
{
    Encja("TEXT", -1, Kolor, "AcDbText");
    WriteGroup(1, Tekst);
    WriteGroupFloat(10, x);
    WriteGroupFloat(20, y);
    // The point is written twice because the format places a text by 11 and 21 once an alignment
    // is set, and by 10 and 20 otherwise. With both equal the caller need not care which one
    // applies.
    WriteGroupFloat(11, x);
    WriteGroupFloat(21, y);
    WriteGroupFloat(40, Wysokosc);
    WriteGroupFloat(50, Obrot);
    WriteGroupInt(72, WyrPoziom);
    // The vertical alignment belongs to a second AcDbText part of the entity, so the marker is
    // repeated before 73.
    WriteGroup(100, "AcDbText");
    WriteGroupInt(73, WyrPion);
}

// Writes the text gathered so far, byte for byte, and leaves it in place, so it can be saved
// again. It does not end the document itself; EndDocument has to come first.
void TDXFWriter::SaveToFile(const std::string& NazwaPliku) const
{
    TFileStream f(NazwaPliku, TFileMode::Create);
    f.WriteBuffer(FTekst.data(), static_cast<int64_t>(FTekst.size()));
}
