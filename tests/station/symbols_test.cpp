// Vector symbols: reading symbol files of both formats, levels and bounds,
// the default state, recolouring by name, the symbol list and the state record.

#include "station/symbols.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/types.h"

namespace symbols_test {

namespace {

// ORVA_TEST_DATA must expand to a string, supplied by the build. Wrapping it in std::string makes
// the + a string concatenation.
const std::string kKatalog = std::string(ORVA_TEST_DATA) + "/station/symbols";

// Loads one file from the symbol directory as lines. The check inside is an EXPECT because gtest's
// ASSERT macros need a void function. After a failed load the test goes on with whatever linie
// holds, and its own checks report the rest.
TOUArrayOfString Plik(const std::string& Nazwa)
{
    TOUArrayOfString linie;
    EXPECT_TRUE(LoadResourceText(kKatalog, "", Nazwa, false, 1, linie)) << Nazwa;
    return linie;
}

void PunktRowny(const TNXMPoint2D& P, double X, double Y)
{
    EXPECT_DOUBLE_EQ(P.x, X);
    EXPECT_DOUBLE_EQ(P.y, Y);
}

// ---- Files ----

TEST(SymbolFile, NewerFormatReadsEveryKindWithItsAttributes)
{
    TSRKRysSymb s;
    s.Wczytaj(Plik("semafor.obj"));

    EXPECT_FALSE(s.Skazenie);
    EXPECT_TRUE(s.OsGlownaX);
    // Wczytaj is given lines and no file name, so NazwaPliku stays empty.
    EXPECT_TRUE(s.NazwaPliku.empty());

    ASSERT_EQ(s.PLinie.size(), 2u);
    const TSRKRysSymbElemPLinia& maszt = s.PLinie[0];
    EXPECT_EQ(maszt.Nazwa, "maszt");
    ASSERT_EQ(maszt.Punkty.size(), 2u);
    PunktRowny(maszt.Punkty[1], 0, 2);
    EXPECT_FLOAT_EQ(maszt.Stan.Grubosc, 0.1f);
    EXPECT_EQ(maszt.Stan.KolorPiora.Kolor, KolorOzn);
    EXPECT_EQ(maszt.Stan.KolorPedzla.Kolor, KolorBrak);
    EXPECT_EQ(maszt.Z, 0);

    const TSRKRysSymbElemPLinia& tarcza = s.PLinie[1];
    ASSERT_EQ(tarcza.Punkty.size(), 4u);  // closed by zmk
    PunktRowny(tarcza.Punkty[2], 0, 4);
    // The added closing point is a copy of the first one, so the stored count is one more than the
    // count written in the file.
    PunktRowny(tarcza.Punkty[3], -0.5, 2);
    EXPECT_EQ(tarcza.Stan.KolorPedzla.Kolor, KolorTlo);
    EXPECT_EQ(tarcza.Stan.KolorPiora.Kolor, KolorOzn);
    // A negative width is kept as written in the newer format. The swapping of 0 and -1 belongs to
    // the legacy format.
    EXPECT_FLOAT_EQ(tarcza.Stan.Grubosc, -2.0f);
    EXPECT_EQ(tarcza.Z, 1);

    ASSERT_EQ(s.Kola.size(), 2u);
    PunktRowny(s.Kola[0].Srodek, 0, 3);
    EXPECT_DOUBLE_EQ(s.Kola[0].R, 0.4);  // decimal comma
    EXPECT_EQ(s.Kola[0].Stan.KolorPiora.Kolor, 0);
    EXPECT_EQ(s.Kola[0].Stan.KolorPedzla.Kolor, KolorWyg);
    EXPECT_TRUE(s.Kola[0].Skaluj);
    EXPECT_EQ(s.Kola[1].Stan.KolorPedzla.Kolor, KolorPosr);
    EXPECT_FALSE(s.Kola[1].Skaluj);

    ASSERT_EQ(s.Beziery.size(), 1u);
    const TSRKRysSymbElemBezier& luk = s.Beziery[0];
    EXPECT_EQ(luk.Nazwa, "luk");
    PunktRowny(luk.P0, 0, 0);
    PunktRowny(luk.P1, 1, 1);
    PunktRowny(luk.P2, 2, 1);
    PunktRowny(luk.P3, 3, 0);
    EXPECT_EQ(luk.Stan.KolorPiora.Kolor, 255);
    EXPECT_EQ(luk.Stan.KolorPedzla.Kolor, KolorBrak);
    // A width of -1 is also what an element gets when its line has no g attribute, as
    // CircleOfBothFormats shows.
    EXPECT_FLOAT_EQ(luk.Stan.Grubosc, -1.0f);
    EXPECT_FLOAT_EQ(luk.Stan.DlKreski, 0.5f);
    EXPECT_FLOAT_EQ(luk.Stan.FazaKreski, 0.25f);
    EXPECT_DOUBLE_EQ(luk.OX, 1.0);
    EXPECT_DOUBLE_EQ(luk.OY, 2.0);

    ASSERT_EQ(s.Teksty.size(), 1u);
    const TSRKRysSymbElemTekst& t = s.Teksty[0];
    EXPECT_EQ(t.Nazwa, "nazwa");
    // The text holds a space and quotation marks and still arrives as one field, so quoting is
    // resolved while the line is split into fields.
    EXPECT_EQ(t.Stan.Tekst, "S \"1\"");
    PunktRowny(t.Pozycja, 0, -1);
    EXPECT_EQ(t.Stan.KolorTekstu.Kolor, KolorOzn);
    EXPECT_EQ(t.Stan.KolorTla.Kolor, KolorTlo);
    EXPECT_EQ(t.Stan.KolorRamki.Kolor, KolorBrak);
    EXPECT_EQ(t.Stan.Czcionka, "Liberation Sans");
    EXPECT_EQ(t.Stan.Rozmiar, 8);
    EXPECT_EQ(t.Stan.WyrPoziom, -1);
    EXPECT_EQ(t.Stan.WyrPion, 1);
    EXPECT_TRUE(t.Stan.Pogrubiona);
    EXPECT_TRUE(t.Stan.Kursywa);
    EXPECT_FALSE(t.Stan.Podkreslona);
    EXPECT_FALSE(t.Stan.Przekreslona);
    EXPECT_EQ(t.Z, 3);

    // The levels span the element kinds: 0 comes from the mast polyline and 3 from the text.
    EXPECT_EQ(s.ZMin, 0);
    EXPECT_EQ(s.ZMax, 3);
    // The text's fixed box (0 +- 10, -1 +- 3) and the shield's top at y = 4.
    EXPECT_DOUBLE_EQ(s.MinX, -10.0);
    EXPECT_DOUBLE_EQ(s.MaxX, 10.0);
    // The lower bound is the text's -1 - 3. Its upper edge, -1 + 3 = 2, stays below the shield's
    // top, so MaxY comes from the shield.
    EXPECT_DOUBLE_EQ(s.MinY, -4.0);
    EXPECT_DOUBLE_EQ(s.MaxY, 4.0);
}

TEST(SymbolFile, LegacyFormatReadsPolylinesPolygonsLinesAndCircles)
{
    TSRKRysSymb s;
    s.Wczytaj(Plik("stary.sym"));

    // Polylines, polygons and straight lines of the legacy format all land in PLinie, in file
    // order, so the index tells which line of the file an entry came from.
    ASSERT_EQ(s.PLinie.size(), 4u);
    const TSRKRysSymbElemPLinia& lamana = s.PLinie[0];
    ASSERT_EQ(lamana.Punkty.size(), 3u);
    PunktRowny(lamana.Punkty[2], 1, 1);
    EXPECT_FLOAT_EQ(lamana.Stan.Grubosc, 0.0f);  // -1 in the file
    EXPECT_EQ(lamana.Stan.KolorPiora.Kolor, 0);  // black
    EXPECT_EQ(lamana.Stan.KolorPedzla.Kolor, KolorBrak);
    EXPECT_EQ(lamana.Z, 2);

    const TSRKRysSymbElemPLinia& wielokat = s.PLinie[1];
    ASSERT_EQ(wielokat.Punkty.size(), 4u);
    PunktRowny(wielokat.Punkty[3], 0, 1);
    EXPECT_FLOAT_EQ(wielokat.Stan.Grubosc, -1.0f);  // 0 in the file
    EXPECT_EQ(wielokat.Stan.KolorPiora.Kolor, 255);
    // 57344 is the number that the word green is replaced with. A polygon has a brush colour,
    // while the polyline above gets KolorBrak.
    EXPECT_EQ(wielokat.Stan.KolorPedzla.Kolor, 57344);
    EXPECT_EQ(wielokat.Z, 1);
    EXPECT_EQ(wielokat.Nazwa, "255line");  // colour words are replaced anywhere

    const TSRKRysSymbElemPLinia& linia = s.PLinie[2];
    ASSERT_EQ(linia.Punkty.size(), 2u);
    PunktRowny(linia.Punkty[1], -3, 0);
    EXPECT_FLOAT_EQ(linia.Stan.Grubosc, 2.5f);
    EXPECT_EQ(linia.Stan.KolorPiora.Kolor, 16744448);

    const TSRKRysSymbElemPLinia& polygon = s.PLinie[3];
    EXPECT_EQ(polygon.Punkty.size(), 2u);
    EXPECT_EQ(polygon.Stan.KolorPiora.Kolor, 12632256);
    EXPECT_EQ(polygon.Stan.KolorPedzla.Kolor, 16777215);
    EXPECT_EQ(polygon.Z, 4);
    EXPECT_TRUE(polygon.Nazwa.empty());

    ASSERT_EQ(s.Kola.size(), 1u);
    const TSRKRysSymbElemKolo& kolo = s.Kola[0];
    EXPECT_DOUBLE_EQ(kolo.R, 1.0);
    EXPECT_FLOAT_EQ(kolo.Stan.Grubosc, 0.0f);
    EXPECT_EQ(kolo.Stan.KolorPiora.Kolor, 255);
    EXPECT_EQ(kolo.Stan.KolorPedzla.Kolor, 0);
    EXPECT_EQ(kolo.Z, 3);
    EXPECT_EQ(kolo.Nazwa, "lampa");

    EXPECT_EQ(s.ZMin, 0);  // the line
    EXPECT_EQ(s.ZMax, 4);
    // This bound comes from the far end of the straight line at (-3, 0).
    EXPECT_DOUBLE_EQ(s.MinX, -3.0);
    EXPECT_DOUBLE_EQ(s.MaxX, 2.0);
    EXPECT_DOUBLE_EQ(s.MinY, -1.0);
    EXPECT_DOUBLE_EQ(s.MaxY, 1.0);
}

TEST(SymbolFile, AnsiFileIsConvertedBeforeRoleWordsAreMatched)
{
    TSRKRysSymb s;
    // The expected literals are UTF-8, so they match only if the bytes of the file were converted
    // on the way through Plik and Wczytaj. A role word with a Polish letter could not be
    // recognised before that.
    s.Wczytaj(Plik("ansi.obj"));
    ASSERT_EQ(s.PLinie.size(), 1u);
    EXPECT_EQ(s.PLinie[0].Nazwa, "łuk");
    EXPECT_EQ(s.PLinie[0].Stan.KolorPiora.Kolor, KolorPosr);
    EXPECT_EQ(s.PLinie[0].Stan.KolorPedzla.Kolor, KolorTlo);
    ASSERT_EQ(s.Teksty.size(), 1u);
    EXPECT_EQ(s.Teksty[0].Stan.Tekst, "Zwrotnica ĄĘ");
}

// ---- Single elements from lines built in code ----

TEST(SymbolFile, CircleOfBothFormats)
{
    TSRKRysSymb stary;
    // The legacy fields go by position: centre 0 0, radius 1, width -1, pen red, brush 0, level 3.
    // Width -1 becomes 0 and red becomes 255.
    stary.Wczytaj({"kolo 0 0 1 -1 red 0 3"});
    ASSERT_EQ(stary.Kola.size(), 1u);
    EXPECT_DOUBLE_EQ(stary.Kola[0].R, 1.0);
    EXPECT_FLOAT_EQ(stary.Kola[0].Stan.Grubosc, 0.0f);
    EXPECT_EQ(stary.Kola[0].Stan.KolorPiora.Kolor, 255);
    EXPECT_EQ(stary.Kola[0].Stan.KolorPedzla.Kolor, 0);
    EXPECT_EQ(stary.ZMin, 3);
    EXPECT_EQ(stary.ZMax, 3);

    TSRKRysSymb nowy;
    // In the newer format a name follows the keyword, and the attributes are key=value pairs. No g
    // is given, so the width falls back to -1, and bc=u gives KolorBrak.
    nowy.Wczytaj({"wersja obj 2", "kolo k 0 0 1 c=255 bc=u z=3"});
    ASSERT_EQ(nowy.Kola.size(), 1u);
    EXPECT_FLOAT_EQ(nowy.Kola[0].Stan.Grubosc, -1.0f);
    EXPECT_EQ(nowy.Kola[0].Stan.KolorPiora.Kolor, 255);
    EXPECT_EQ(nowy.Kola[0].Stan.KolorPedzla.Kolor, KolorBrak);
    EXPECT_EQ(nowy.ZMin, 3);
    EXPECT_EQ(nowy.ZMax, 3);
}

TEST(SymbolFile, ColourTextsOfTheNewerFormat)
{
    // Role words match in lower case only, and a text that is neither a role word nor a number
    // gives 0. A triple is packed with the first value in the lowest byte: 1,2,3 gives 1 + 2 * 256
    // + 3 * 65536 = 0x030201. An incomplete triple such as 1,2 also gives 0.
    const struct {
        const char* tekst;
        int32_t kolor;
    } przypadki[] = {
        {"ukr", -1},  {"u", -1},    {"ozn", -3},   {"o", -3},         {"tło", -4},     {"tlo", -4},
        {"t", -4},    {"pośr", -5}, {"posr", -5},  {"p", -5},         {"wyg", -6},     {"w", -6},
        {"255", 255}, {"-4", -4},   {"$FF00", 0xFF00}, {"1,2,3", 0x030201}, {"OZN", 0}, {"Tło", 0},
        {"zielony", 0}, {"1,2", 0},
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj({"wersja obj 2", std::string("plinia a 1 0 0 c=") + p.tekst});
        ASSERT_EQ(s.PLinie.size(), 1u) << p.tekst;
        EXPECT_EQ(s.PLinie[0].Stan.KolorPiora.Kolor, p.kolor) << p.tekst;
    }
}

TEST(SymbolFile, LegacyWidthAndColourWords)
{
    // The legacy format swaps two widths: -1 is stored as 0 and 0 as -1, while others pass
    // unchanged. The text x does not convert, so it reads as 0 and then becomes -1.
    const struct {
        const char* grubosc;
        float oczekiwana;
    } szerokosci[] = {{"-1", 0.0f}, {"0", -1.0f}, {"2", 2.0f}, {"-2", -2.0f}, {"0.5", 0.5f}, {"x", -1.0f}};
    for (const auto& p : szerokosci) {
        TSRKRysSymb s;
        s.Wczytaj({std::string("linia 0 0 1 1 ") + p.grubosc + " 0 0"});
        ASSERT_EQ(s.PLinie.size(), 1u) << p.grubosc;
        EXPECT_FLOAT_EQ(s.PLinie[0].Stan.Grubosc, p.oczekiwana) << p.grubosc;
    }

    // Colour words are replaced as plain text and case matters. Red stays a word and reads as 0.
    // In darkred the tail is replaced, giving dark255, which is not a number and so reads as 0
    // too.
    const struct {
        const char* slowo;
        int32_t kolor;
    } slowa[] = {{"black", 0},       {"white", 16777215},   {"orange", 33023}, {"red", 255},
                 {"green", 57344},   {"blue", 16744448},    {"gray", 12632256}, {"Red", 0},
                 {"darkred", 0}};
    for (const auto& p : slowa) {
        TSRKRysSymb s;
        s.Wczytaj({std::string("linia 0 0 1 1 1 ") + p.slowo + " 0"});
        ASSERT_EQ(s.PLinie.size(), 1u) << p.slowo;
        EXPECT_EQ(s.PLinie[0].Stan.KolorPiora.Kolor, p.kolor) << p.slowo;
    }

    // "orange" goes before "red"; the newer format replaces nothing.
    TSRKRysSymb s;
    // The first line is read as legacy: one point 0 0, then width 1, pen, brush and level 0, then
    // the name. The version line switches the format for the lines after it and keeps the polygon
    // already read, so redline on the last line stays intact.
    s.Wczytaj({"wielokat 1 0 0 1 0 0 0 orangered", "wersja obj 2", "plinia redline 1 0 0"});
    ASSERT_EQ(s.PLinie.size(), 2u);
    EXPECT_EQ(s.PLinie[0].Nazwa, "33023255");
    EXPECT_EQ(s.PLinie[1].Nazwa, "redline");
}

TEST(SymbolFile, VersionLines)
{
    // The expected counts tell where reading stopped or what was skipped. In the second row Obj
    // differs from obj in case, so the first circle stays and the second one is not read.
    const struct {
        std::vector<std::string> linie;
        size_t kola;
        size_t plinie;
    } przypadki[] = {
        // A second word other than "obj" stops the reading; what was read stays.
        {{"wersja xyz 2", "kolo k 0 0 1"}, 0, 0},
        {{"kolo 0 0 1 1 0 0 0", "wersja Obj 2", "kolo 0 0 2 1 0 0 0"}, 1, 0},
        // Version 1 stays legacy; a one-word version line is skipped.
        {{"wersja obj 1", "kolo 0 0 1 1 0 0 0"}, 1, 0},
        {{"wersja", "kolo 0 0 1 1 0 0 0"}, 1, 0},
        // Legacy keywords mean nothing in the newer format, and the reverse.
        {{"wersja obj 2", "lamana 1 0 0 1 0 0", "kolo k 0 0 1"}, 1, 0},
        {{"plinia a 1 0 0", "bezier b 0 0 1 1 2 2 3 3", "tekst t x 0 0", "kolo 0 0 1 1 0 0 0"}, 1, 0},
        // Lines of fewer than two fields and unknown keywords are skipped.
        {{"", "   ", "kolo", "wersja obj 2", "nieznane a b", "plinia a 1 0 0"}, 0, 1},
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj(p.linie);
        EXPECT_EQ(s.Kola.size(), p.kola) << p.linie[0];
        EXPECT_EQ(s.PLinie.size(), p.plinie) << p.linie[0];
        // No row may produce a Bezier or a text, including the one that gives both keywords in the
        // legacy format, where they are unknown.
        EXPECT_TRUE(s.Beziery.empty());
        EXPECT_TRUE(s.Teksty.empty());
    }

    TSRKRysSymb pusty;
    // Reading stops at the first line, so these are the values of a symbol without elements:
    // levels -1 and bounds 0. The circle at (5, 5) on level 4 would have changed the levels and
    // the upper bounds had it been read.
    pusty.Wczytaj({"wersja xyz 2", "kolo k 5 5 1 z=4"});
    EXPECT_EQ(pusty.ZMin, -1);
    EXPECT_EQ(pusty.ZMax, -1);
    EXPECT_EQ(pusty.MinX, 0.0);
    EXPECT_EQ(pusty.MaxX, 0.0);
    EXPECT_EQ(pusty.MinY, 0.0);
    EXPECT_EQ(pusty.MaxY, 0.0);
}

TEST(SymbolFile, InfoAttributes)
{
    // Attribute names ignore case but values do not: x sets OsGlownaX and X does not, and of the
    // values tried for skazenie just 1 sets the flag. Several info lines add up, and a later value
    // for the same attribute replaces the earlier one.
    const struct {
        std::vector<std::string> linie;
        bool skazenie;
        bool osGlownaX;
    } przypadki[] = {
        {{"wersja obj 2", "info Skazenie=1 OSGLOWNA=x"}, true, true},
        {{"wersja obj 2", "info skazenie=1", "info osglowna=x"}, true, true},
        {{"wersja obj 2", "info skazenie=1", "info skazenie=0"}, false, false},
        {{"wersja obj 2", "info skazenie=tak osglowna=X"}, false, false},
        {{"wersja obj 2", "info osglowna=y"}, false, false},
        {{"info skazenie=1 osglowna=x"}, false, false},  // a legacy file has no info lines
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj(p.linie);
        EXPECT_EQ(s.Skazenie, p.skazenie) << p.linie.back();
        EXPECT_EQ(s.OsGlownaX, p.osGlownaX) << p.linie.back();
    }
}

TEST(SymbolFile, TextStyleAndNumbersThatDoNotConvert)
{
    // Style letters work in either case and in any order, and unknown letters are ignored. Su
    // therefore gives strikeout and underline.
    const struct {
        const char* styl;
        bool b, i, u, s;
    } style[] = {
        {"BI", true, true, false, false},
        {"x", false, false, false, false},
        {"bius", true, true, true, true},
        {"Su", false, false, true, true},
    };
    for (const auto& p : style) {
        TSRKRysSymb s;
        s.Wczytaj({"wersja obj 2", std::string("tekst t napis 0 0 styl=") + p.styl});
        ASSERT_EQ(s.Teksty.size(), 1u);
        const TSRKRysSymbStanTekst& t = s.Teksty[0].Stan;
        EXPECT_EQ(t.Pogrubiona, p.b) << p.styl;
        EXPECT_EQ(t.Kursywa, p.i) << p.styl;
        EXPECT_EQ(t.Podkreslona, p.u) << p.styl;
        EXPECT_EQ(t.Przekreslona, p.s) << p.styl;
    }

    TSRKRysSymb s;
    // A bad number does not reject the line; the element is still added with a fallback value.
    // Font size falls back to 10, and coordinates, radius, dash length and level to 0.
    s.Wczytaj({"wersja obj 2", "tekst t napis x y fs=duzo z=abc ah=1 av=-1 font=Courier",
               "plinia p 1 a b g=abc pd=x z=7,5", "kolo k x y r"});
    ASSERT_EQ(s.Teksty.size(), 1u);
    EXPECT_EQ(s.Teksty[0].Stan.Rozmiar, 10);
    EXPECT_EQ(s.Teksty[0].Z, 0);
    EXPECT_EQ(s.Teksty[0].Stan.WyrPoziom, 1);
    EXPECT_EQ(s.Teksty[0].Stan.WyrPion, -1);
    EXPECT_EQ(s.Teksty[0].Stan.Czcionka, "Courier");
    PunktRowny(s.Teksty[0].Pozycja, 0, 0);
    ASSERT_EQ(s.PLinie.size(), 1u);
    PunktRowny(s.PLinie[0].Punkty.at(0), 0, 0);
    // An attribute that is present but unreadable differs from a missing one: g=abc gives 0,
    // whereas a line without g gives -1.
    EXPECT_FLOAT_EQ(s.PLinie[0].Stan.Grubosc, 0.0f);  // present but not a number
    EXPECT_FLOAT_EQ(s.PLinie[0].Stan.DlKreski, 0.0f);
    // A level has to be an integer, so 7,5 falls back to 0 even though a decimal comma is accepted
    // for a radius.
    EXPECT_EQ(s.PLinie[0].Z, 0);
    ASSERT_EQ(s.Kola.size(), 1u);
    EXPECT_DOUBLE_EQ(s.Kola[0].R, 0.0);
}

TEST(SymbolFile, ClosingMark)
{
    // The mark takes effect with the value 1; 0 and an empty value leave the polyline open. With a
    // count of 0 there is no first point to copy, so the list stays empty.
    const struct {
        const char* linia;
        size_t punkty;
    } przypadki[] = {
        {"plinia p 3 0 0 1 0 1 1 zmk=1", 4},
        {"plinia p 3 0 0 1 0 1 1 zmk=0", 3},
        {"plinia p 3 0 0 1 0 1 1 zmk=", 3},
        {"plinia p 3 0 0 1 0 1 1", 3},
        {"plinia p 0 zmk=1", 0},  // nothing to close
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj({"wersja obj 2", p.linia});
        ASSERT_EQ(s.PLinie.size(), 1u) << p.linia;
        const TNXMArrayOfPoint2D& pk = s.PLinie[0].Punkty;
        ASSERT_EQ(pk.size(), p.punkty) << p.linia;
        // The closed row is the one expected to have 4 points, so the coordinates of the closing
        // point are compared there.
        if (p.punkty == 4) PunktRowny(pk[3], pk[0].x, pk[0].y);
    }
}

TEST(SymbolFile, BoundsTakeInControlPointsCirclesTextsAndOrigin)
{
    // The bounds start from the origin and grow from there. The circle covers x 4 to 6 and y -3 to
    // -1, yet MinX and MaxY stay 0. For the Bezier the control points count, not the drawn curve:
    // y runs from -4 to 5. The text gives 1 - 10 = -9 and 1 + 10 = 11.
    const struct {
        const char* linia;
        double minX, maxX, minY, maxY;
    } przypadki[] = {
        {"kolo k 5 -2 1", 0, 6, -3, 0},
        {"bezier b 1 1 2 5 3 -4 4 1", 0, 4, -4, 5},
        {"tekst t x 1 1", -9, 11, -2, 4},
        {"plinia p 2 2 3 4 5", 0, 4, 0, 5},
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj({"wersja obj 2", p.linia});
        EXPECT_DOUBLE_EQ(s.MinX, p.minX) << p.linia;
        EXPECT_DOUBLE_EQ(s.MaxX, p.maxX) << p.linia;
        EXPECT_DOUBLE_EQ(s.MinY, p.minY) << p.linia;
        EXPECT_DOUBLE_EQ(s.MaxY, p.maxY) << p.linia;
    }
}

TEST(SymbolFile, LevelsOverAllKinds)
{
    TSRKRysSymb s;
    // The lowest level sits on the Bezier and the highest on the text, so leaving either kind out
    // of the scan would change a result.
    s.Wczytaj({"wersja obj 2", "tekst t x 0 0 z=9", "plinia p 1 0 0 z=4", "bezier b 0 0 0 0 0 0 0 0 z=2",
               "kolo k 0 0 1 z=6"});
    EXPECT_EQ(s.ZMin, 2);
    EXPECT_EQ(s.ZMax, 9);

    // ZMax starts at -1, so levels below it leave ZMax there.
    TSRKRysSymb ujemne;
    ujemne.Wczytaj({"wersja obj 2", "kolo k 0 0 1 z=-5"});
    // ZMin is not held at -1 in the same way: it follows the elements down to -5 here, and up to 3
    // for the lone circle in CircleOfBothFormats.
    EXPECT_EQ(ujemne.ZMin, -5);
    EXPECT_EQ(ujemne.ZMax, -1);
}

TEST(SymbolFile, DamagedCountsAndMissingFieldsStayBounded)
{
    // For large counts the limit is the number of fields on the line: plinia p 2000000000 1 2 has
    // 5. The counts 1073741824 and above no longer fit in int32 once doubled for x and y, so a
    // limit computed that way would overflow. Negative counts must give no points.
    const struct {
        std::vector<std::string> linie;
        size_t maksPunktow;
    } przypadki[] = {
        {{"wersja obj 2", "plinia p 2000000000 1 2"}, 5},
        {{"wersja obj 2", "plinia p 2147483647 1 2 c=1"}, 6},
        {{"wersja obj 2", "plinia p -7 1 2"}, 0},
        {{"lamana 1073741824 1 2"}, 4},
        {{"wielokat 2147483647 1 2 3"}, 5},
        {{"lamana -5 1 2 3"}, 0},
    };
    for (const auto& p : przypadki) {
        TSRKRysSymb s;
        s.Wczytaj(p.linie);
        ASSERT_EQ(s.PLinie.size(), 1u) << p.linie.back();
        EXPECT_LE(s.PLinie[0].Punkty.size(), p.maksPunktow) << p.linie.back();
    }

    // A negative count gives no points; the fields after the count are read
    // as width, colour and level.
    TSRKRysSymb s;
    s.Wczytaj({"lamana -5 1 2 3"});
    ASSERT_EQ(s.PLinie.size(), 1u);
    EXPECT_FLOAT_EQ(s.PLinie[0].Stan.Grubosc, 1.0f);
    EXPECT_EQ(s.PLinie[0].Stan.KolorPiora.Kolor, 2);
    EXPECT_EQ(s.PLinie[0].Z, 3);

    // Missing fields read as empty texts and zeros.
    TSRKRysSymb braki;
    // A modest count is honoured even when coordinates are missing: the polyline declares 2
    // points, supplies one and gets (0, 0) as the second.
    braki.Wczytaj({"wersja obj 2", "kolo k", "tekst t", "bezier b 1", "plinia p 2 1 1"});
    ASSERT_EQ(braki.Kola.size(), 1u);
    EXPECT_DOUBLE_EQ(braki.Kola[0].R, 0.0);
    ASSERT_EQ(braki.Teksty.size(), 1u);
    EXPECT_TRUE(braki.Teksty[0].Stan.Tekst.empty());
    ASSERT_EQ(braki.Beziery.size(), 1u);
    PunktRowny(braki.Beziery[0].P3, 0, 0);
    ASSERT_EQ(braki.PLinie.size(), 1u);
    ASSERT_EQ(braki.PLinie[0].Punkty.size(), 2u);
    PunktRowny(braki.PLinie[0].Punkty[1], 0, 0);
}

TEST(SymbolFile, LineWithCarriageReturnIsRefusedAndChangesNothing)
{
    TSRKRysSymb s;
    s.Wczytaj({"wersja obj 2", "kolo k 0 0 1"});
    // The bad line comes last, after a valid polyline. The call must still leave the old circle
    // and add no polyline, so nothing may be stored in the symbol before the whole input has been
    // accepted.
    EXPECT_THROW(s.Wczytaj({"wersja obj 2", "plinia p 1 0 0", "kolo k 0 0 1\r"}), EORVAError);
    EXPECT_EQ(s.Kola.size(), 1u);
    EXPECT_TRUE(s.PLinie.empty());
    // The default state has to stay in step with the element lists, so a refused reading must
    // leave it alone as well.
    EXPECT_EQ(s.StanDomyslny().Kola.size(), 1u);
    EXPECT_TRUE(s.StanDomyslny().PLinie.empty());
}

TEST(SymbolFile, ReadingAgainReplacesTheElements)
{
    TSRKRysSymb s;
    s.Wczytaj(Plik("semafor.obj"));
    // The second reading has no info line, so OsGlownaX must fall back to false instead of keeping
    // the value from the first file.
    s.Wczytaj({"wersja obj 2", "kolo k 1 1 1 z=5"});
    EXPECT_TRUE(s.Beziery.empty());
    EXPECT_TRUE(s.PLinie.empty());
    EXPECT_EQ(s.Kola.size(), 1u);
    EXPECT_TRUE(s.Teksty.empty());
    EXPECT_FALSE(s.OsGlownaX);
    EXPECT_EQ(s.ZMin, 5);
    // The bounds are computed afresh from the circle at (1, 1) with radius 1, giving y from 0 to
    // 2. The earlier range of -4 to 4 must not linger.
    EXPECT_DOUBLE_EQ(s.MinY, 0.0);
    EXPECT_DOUBLE_EQ(s.MaxY, 2.0);
    EXPECT_EQ(s.StanDomyslny().Teksty.size(), 0u);
}

// ---- Default state and recolouring ----

TEST(SymbolState, DefaultStateCopiesEveryElementState)
{
    TSRKRysSymb s;
    s.Wczytaj(Plik("semafor.obj"));
    TSRKRysSymbStan st;
    // The target is filled with wrong scales and seven Bezier entries first, so the test shows
    // that StanDomyslny overwrites and resizes whatever the caller passes in.
    st.SkalaX = 3.0f;
    st.RozciagY = 2.0f;
    st.Beziery.resize(7);
    s.StanDomyslny(st);
    // The neutral values differ by kind: a scale rests at 1 and a stretch at 0.
    EXPECT_EQ(st.SkalaX, 1.0f);
    EXPECT_EQ(st.SkalaY, 1.0f);
    EXPECT_EQ(st.RozciagX, 0.0f);
    EXPECT_EQ(st.RozciagY, 0.0f);
    ASSERT_EQ(st.Beziery.size(), s.Beziery.size());
    ASSERT_EQ(st.PLinie.size(), s.PLinie.size());
    ASSERT_EQ(st.Kola.size(), s.Kola.size());
    ASSERT_EQ(st.Teksty.size(), s.Teksty.size());
    EXPECT_EQ(st.Beziery[0], s.Beziery[0].Stan);
    for (size_t i = 0; i < s.PLinie.size(); ++i) EXPECT_EQ(st.PLinie[i], s.PLinie[i].Stan);
    for (size_t i = 0; i < s.Kola.size(); ++i) EXPECT_EQ(st.Kola[i], s.Kola[i].Stan);
    EXPECT_EQ(st.Teksty[0], s.Teksty[0].Stan);
}

// Pen colour of every entry, kind by kind, for comparison.
struct TKoloryPiora {
    // For texts the background colour is recorded instead, as texts have no pen. It lets the test
    // see that recolouring a pen leaves them alone.
    std::vector<int32_t> beziery, plinie, kola, tekstyTla;
};

TKoloryPiora KoloryPiora(const TSRKRysSymbStan& St)
{
    TKoloryPiora k;
    for (const auto& e : St.Beziery) k.beziery.push_back(e.KolorPiora.Kolor);
    for (const auto& e : St.PLinie) k.plinie.push_back(e.KolorPiora.Kolor);
    for (const auto& e : St.Kola) k.kola.push_back(e.KolorPiora.Kolor);
    for (const auto& e : St.Teksty) k.tekstyTla.push_back(e.KolorTla.Kolor);
    return k;
}

TEST(SymbolState, PenColourByName)
{
    TSRKRysSymb s;
    // The colours 1 to 7 are all different, so an unexpected change points to one element. The
    // name lampa is shared by a polyline, a circle and a text, which shows that one call reaches
    // several kinds.
    s.Wczytaj({"wersja obj 2", "bezier b 0 0 1 1 2 2 3 3 c=1", "plinia lampa 1 0 0 c=2", "plinia p 1 0 0 c=3",
               "kolo lampa 0 0 1 c=4", "kolo k 0 0 1 c=5", "tekst lampa x 0 0 c=6 bc=7"});
    // The star selects the polylines, circles and Beziers together. Other names must match
    // exactly, including case, and an empty name matches nothing. Texts keep their background 7 in
    // all rows, even when the name fits.
    const struct {
        const char* nazwa;
        TKoloryPiora oczekiwane;
    } przypadki[] = {
        {"*", {{99}, {99, 99}, {99, 99}, {7}}},
        {"lampa", {{1}, {99, 3}, {99, 5}, {7}}},
        {"Lampa", {{1}, {2, 3}, {4, 5}, {7}}},
        {"brak", {{1}, {2, 3}, {4, 5}, {7}}},
        {"", {{1}, {2, 3}, {4, 5}, {7}}},
    };
    for (const auto& p : przypadki) {
        TSRKRysSymbStan st;
        // The state is rebuilt for each row, so a colour set by the previous row cannot leak into
        // this one.
        s.StanDomyslny(st);
        // The symbol supplies the names and the state supplies the colours; the two are matched by
        // position, because the expected results follow the names given in the symbol lines.
        s.UstawKolorPiora(st, p.nazwa, 99, 88, 2.0f, 0.5f);
        const TKoloryPiora k = KoloryPiora(st);
        EXPECT_EQ(k.beziery, p.oczekiwane.beziery) << p.nazwa;
        EXPECT_EQ(k.plinie, p.oczekiwane.plinie) << p.nazwa;
        EXPECT_EQ(k.kola, p.oczekiwane.kola) << p.nazwa;
        EXPECT_EQ(k.tekstyTla, p.oczekiwane.tekstyTla) << p.nazwa;
        EXPECT_EQ(st.Teksty[0].KolorTekstu.Kolor, 6) << p.nazwa;
    }

    // The whole colour record is set.
    TSRKRysSymbStan st;
    s.StanDomyslny(st);
    s.UstawKolorPiora(st, "k", 99, 88, 2.0f, 0.5f);
    EXPECT_EQ(st.Kola[1].KolorPiora, (TSRKRysSymbKolor{99, 88, 2.0f, 0.5f}));
    EXPECT_EQ(st.Kola[1].KolorPedzla, s.Kola[1].Stan.KolorPedzla);
}

TEST(SymbolState, BrushColourByName)
{
    TSRKRysSymb s;
    s.Wczytaj({"wersja obj 2", "bezier a 0 0 1 1 2 2 3 3", "plinia a 1 0 0 bc=2", "kolo a 0 0 1 bc=3",
               "kolo b 0 0 1 bc=4", "tekst a x 0 0 bc=5 c=6"});
    TSRKRysSymbStan st;
    s.StanDomyslny(st);
    s.UstawKolorPedzla(st, "a", 77, -2, 1.0f, 0.0f);
    // The Bezier is named a as well, but setting the brush leaves its whole state unchanged.
    EXPECT_EQ(st.Beziery[0], s.Beziery[0].Stan);
    EXPECT_EQ(st.PLinie[0].KolorPedzla.Kolor, 77);
    EXPECT_EQ(st.PLinie[0].KolorPiora, s.PLinie[0].Stan.KolorPiora);
    EXPECT_EQ(st.Kola[0].KolorPedzla.Kolor, 77);
    EXPECT_EQ(st.Kola[1].KolorPedzla.Kolor, 4);
    // For a text the brush colour goes to the background. The text colour and the frame colour
    // keep their values, as checked below.
    EXPECT_EQ(st.Teksty[0].KolorTla.Kolor, 77);
    EXPECT_EQ(st.Teksty[0].KolorTekstu.Kolor, 6);
    EXPECT_EQ(st.Teksty[0].KolorRamki.Kolor, KolorBrak);
}

TEST(SymbolState, OnlyEntriesPresentInBothAreTouched)
{
    TSRKRysSymb s;
    s.Wczytaj({"wersja obj 2", "plinia a 1 0 0", "plinia a 1 0 0", "plinia a 1 0 0"});

    TSRKRysSymbStan krotki;
    // The state has two entries against the symbol's three. Recolouring must stop at the shorter
    // list, neither writing past the end nor growing the state.
    krotki.PLinie.resize(2);
    s.UstawKolorPiora(krotki, "*", 11, -2, 1.0f, 0.0f);
    s.UstawKolorPedzla(krotki, "a", 12, -2, 1.0f, 0.0f);
    ASSERT_EQ(krotki.PLinie.size(), 2u);
    for (const auto& e : krotki.PLinie) {
        EXPECT_EQ(e.KolorPiora.Kolor, 11);
        EXPECT_EQ(e.KolorPedzla.Kolor, 12);
    }

    TSRKRysSymbStan dlugi;
    // The reverse case has five entries against three elements. Entries 3 and 4 have no element to
    // match and keep the default pen, KolorOzn.
    dlugi.PLinie.resize(5);
    s.UstawKolorPiora(dlugi, "*", 11, -2, 1.0f, 0.0f);
    for (size_t i = 0; i < dlugi.PLinie.size(); ++i)
        EXPECT_EQ(dlugi.PLinie[i].KolorPiora.Kolor, i < 3 ? 11 : KolorOzn) << i;
}

// ---- State record ----

TSRKRysSymbStan PelnyStan()
{
    // The state is filled mostly with distinct non-default values, so a field that is skipped or
    // swapped in the record shows up as a difference.
    TSRKRysSymbStan st;
    st.SkalaX = 1.5f;
    st.SkalaY = -2.0f;
    st.RozciagX = 0.25f;
    st.RozciagY = 3.0f;
    // Steps of 0.5 are exact in binary floating point, so the comparisons can use plain equality.
    float f = 0.0f;
    int32_t n = 100;
    const auto kszt = [&]() {
        TSRKRysSymbStanKszt k;
        // Braced lists are evaluated from left to right, so the repeated n++ and f += are well
        // defined. The first entry gets 100, 101, 0.5 and 1.0 for the pen, then 102, -2, 1.5 and
        // 2.0 for the brush.
        k.KolorPiora = {n++, n++, f += 0.5f, f += 0.5f};
        k.KolorPedzla = {n++, -2, f += 0.5f, f += 0.5f};
        k.Grubosc = f += 0.5f;
        // The negative sign checks that a single keeps its sign in the record.
        k.DlKreski = -(f += 0.5f);
        k.FazaKreski = f += 0.5f;
        k.SkalaX = f += 0.5f;
        k.SkalaY = f += 0.5f;
        k.Kat = f += 0.5f;
        return k;
    };
    st.Beziery = {kszt()};
    st.PLinie = {kszt(), kszt()};
    st.Kola = {kszt(), kszt(), kszt()};
    TSRKRysSymbStanTekst t;
    t.KolorTekstu = {1, 2, 3.0f, 4.0f};
    t.KolorTla = {5, 6, 7.0f, 8.0f};
    t.KolorRamki = {-6, -2, 9.0f, 10.0f};
    t.Tekst = "Tarcza ostrzegawcza \"To\"";
    t.Czcionka = "Liberation Mono";
    t.Rozmiar = 14;
    t.WyrPoziom = -1;
    t.WyrPion = 1;
    t.Pogrubiona = true;
    t.Podkreslona = true;
    t.SkalaX = 0.5f;
    t.SkalaY = 0.75f;
    t.Kat = -1.25f;
    TSRKRysSymbStanTekst t2;
    // An empty text covers a length of 0, and the font name below has more bytes than letters, so
    // a length counted in letters would not fit.
    t2.Tekst.clear();
    t2.Czcionka = "Łódź";
    t2.WyrPion = -1;
    // Italic and strikeout are set here, bold and underline in the first text, so between them the
    // two texts set all four flags.
    t2.Kursywa = true;
    t2.Przekreslona = true;
    st.Teksty = {t, t2};
    return st;
}

// The bytes are copied out, so the result can still be compared after the stream is rewound and
// read.
TOUArrayOfByte Bajty(TMemoryStream& M)
{
    return TOUArrayOfByte(M.Bytes().begin(), M.Bytes().end());
}

TEST(SymbolStateRecord, RoundTripReproducesEveryFieldAndByte)
{
    TSRKRysSymb s;
    const TSRKRysSymbStan st = PelnyStan();
    TMemoryStream m;
    s.ZapiszStan(m, st);
    const TOUArrayOfByte zapis = Bajty(m);

    // Writing leaves the position at the end, so the stream has to be rewound before reading.
    m.SetPosition(0);
    TSRKRysSymbStan odczyt;
    ASSERT_TRUE(s.OdczytajStan(m, odczyt));
    // Reading must consume the record exactly; otherwise data stored after it in the same stream
    // would be read from the wrong place.
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(odczyt, st);
    EXPECT_EQ(odczyt.Teksty[0].WyrPoziom, -1);

    // Writing the state that was read back and comparing bytes would also catch a difference that
    // the == of the state type does not look at.
    TMemoryStream m2;
    s.ZapiszStan(m2, odczyt);
    EXPECT_EQ(Bajty(m2), zapis);
}

int32_t IntPod(const TOUArrayOfByte& B, size_t Pozycja)
{
    uint32_t v = 0;
    // The value is put together from the lowest byte up, which makes the test independent of the
    // host's byte order. The cast to unsigned comes before the shift, so a high byte such as 0xFF
    // does not overflow a signed int.
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(B.at(Pozycja + i)) << (8 * i);
    return static_cast<int32_t>(v);
}

float SinglePod(const TOUArrayOfByte& B, size_t Pozycja)
{
    const uint32_t v = static_cast<uint32_t>(IntPod(B, Pozycja));
    float f = 0.0f;
    // Copying the bits reinterprets the integer as a single without breaking the aliasing rules.
    std::memcpy(&f, &v, sizeof f);
    return f;
}

TEST(SymbolStateRecord, LayoutOfTheRecord)
{
    TSRKRysSymb s;
    const TSRKRysSymbStan st = PelnyStan();
    TMemoryStream m;
    s.ZapiszStan(m, st);
    const TOUArrayOfByte b = Bajty(m);

    // The record opens with four counts, in the order Beziers, polylines, circles, texts, followed
    // by four singles. That makes a header of 32 bytes.
    EXPECT_EQ(IntPod(b, 0), 1);
    EXPECT_EQ(IntPod(b, 4), 2);
    EXPECT_EQ(IntPod(b, 8), 3);
    EXPECT_EQ(IntPod(b, 12), 2);
    EXPECT_EQ(SinglePod(b, 16), st.SkalaX);
    EXPECT_EQ(SinglePod(b, 20), st.SkalaY);
    EXPECT_EQ(SinglePod(b, 24), st.RozciagX);
    EXPECT_EQ(SinglePod(b, 28), st.RozciagY);

    // The 56-byte entries follow: Beziers, polylines, circles.
    const TSRKRysSymbStanKszt* wpisy[] = {&st.Beziery[0], &st.PLinie[0], &st.PLinie[1],
                                          &st.Kola[0],    &st.Kola[1],   &st.Kola[2]};
    for (size_t i = 0; i < 6; ++i) {
        // An entry is two colours of 16 bytes and six singles, 2 * 16 + 6 * 4 = 56 bytes. The
        // first circle has index 3 and starts at 32 + 56 * 3 = 200.
        const size_t o = 32 + 56 * i;
        const TSRKRysSymbStanKszt& k = *wpisy[i];
        EXPECT_EQ(IntPod(b, o + 0), k.KolorPiora.Kolor) << i;
        EXPECT_EQ(IntPod(b, o + 4), k.KolorPiora.Kolor2) << i;
        EXPECT_EQ(SinglePod(b, o + 8), k.KolorPiora.Czest) << i;
        EXPECT_EQ(SinglePod(b, o + 12), k.KolorPiora.Faza) << i;
        EXPECT_EQ(IntPod(b, o + 16), k.KolorPedzla.Kolor) << i;
        EXPECT_EQ(SinglePod(b, o + 28), k.KolorPedzla.Faza) << i;
        EXPECT_EQ(SinglePod(b, o + 32), k.Grubosc) << i;
        EXPECT_EQ(SinglePod(b, o + 36), k.DlKreski) << i;
        EXPECT_EQ(SinglePod(b, o + 40), k.FazaKreski) << i;
        EXPECT_EQ(SinglePod(b, o + 44), k.SkalaX) << i;
        EXPECT_EQ(SinglePod(b, o + 48), k.SkalaY) << i;
        EXPECT_EQ(SinglePod(b, o + 52), k.Kat) << i;
    }

    // The first text: three colours, the two texts, size, alignments as
    // int32, four flags, three singles.
    const TSRKRysSymbStanTekst& t = st.Teksty[0];
    // The texts start after the six shape entries, at 32 + 336 = 368.
    size_t o = 32 + 56 * 6;
    EXPECT_EQ(IntPod(b, o), t.KolorTekstu.Kolor);
    EXPECT_EQ(IntPod(b, o + 16), t.KolorTla.Kolor);
    EXPECT_EQ(IntPod(b, o + 32), t.KolorRamki.Kolor);
    EXPECT_EQ(SinglePod(b, o + 44), t.KolorRamki.Faza);
    // Skips the three colours of 16 bytes. From here the offsets depend on the text lengths, so o
    // is moved along step by step.
    o += 48;
    // A wrong length would put the offsets after it in the wrong place, hence ASSERT. The length
    // is in bytes and comes before the characters, with no terminator after them.
    ASSERT_EQ(IntPod(b, o), static_cast<int32_t>(t.Tekst.size()));
    EXPECT_EQ(std::string(b.begin() + static_cast<std::ptrdiff_t>(o + 4),
                          b.begin() + static_cast<std::ptrdiff_t>(o + 4 + t.Tekst.size())),
              t.Tekst);
    o += 4 + t.Tekst.size();
    ASSERT_EQ(IntPod(b, o), static_cast<int32_t>(t.Czcionka.size()));
    o += 4 + t.Czcionka.size();
    EXPECT_EQ(IntPod(b, o), 14);
    EXPECT_EQ(IntPod(b, o + 4), -1);  // sign-extended
    EXPECT_EQ(IntPod(b, o + 8), 1);
    // The flags take one byte each in the order bold, italic, underline, strikeout. Bold and
    // underline are set in this text, giving 1, 0, 1, 0.
    EXPECT_EQ(b.at(o + 12), 1);
    EXPECT_EQ(b.at(o + 13), 0);
    EXPECT_EQ(b.at(o + 14), 1);
    EXPECT_EQ(b.at(o + 15), 0);
    // The offset 16 covers three int32 values and the four flag bytes.
    EXPECT_EQ(SinglePod(b, o + 16), 0.5f);
    EXPECT_EQ(SinglePod(b, o + 20), 0.75f);
    EXPECT_EQ(SinglePod(b, o + 24), -1.25f);
}

TEST(SymbolStateRecord, EveryShortenedRecordFails)
{
    TSRKRysSymb s;
    TMemoryStream m;
    s.ZapiszStan(m, PelnyStan());
    const TOUArrayOfByte zapis = Bajty(m);
    // The record is cut at each possible length from 0 to one byte short, so the cut falls inside
    // the header, the shapes, the text lengths and the last single in turn. The full length is
    // covered by the round trip.
    for (size_t n = 0; n < zapis.size(); ++n) {
        TMemoryStream krotki(TOUArrayOfByte(zapis.begin(), zapis.begin() + static_cast<std::ptrdiff_t>(n)));
        TSRKRysSymbStan st;
        EXPECT_FALSE(s.OdczytajStan(krotki, st)) << n;
    }
}

TEST(SymbolStateRecord, BadCountsAreRefusedBeforeAllocating)
{
    TSRKRysSymb s;
    TMemoryStream wzor;
    s.ZapiszStan(wzor, PelnyStan());
    const TOUArrayOfByte zapis = Bajty(wzor);

    const struct {
        size_t pozycja;  // which of the four counts
        // The large values probe size arithmetic: (1 << 26) entries of 56 bytes make 3758096384,
        // more than an int32 can hold, so a 32-bit product could turn negative and slip through a
        // size check. The lowest int32 is written as a subtraction because 2147483648 does not fit
        // in an int.
        int32_t liczba;
    } przypadki[] = {
        {0, -1}, {1, -1}, {2, -2147483647 - 1}, {3, -1},
        {0, 2147483647}, {1, 2147483647}, {2, 2147483647}, {3, 2147483647},
        {0, 1 << 26}, {3, 1 << 25},
        // One entry more than the bytes hold: the texts' share runs short.
        {2, 4},
    };
    for (const auto& p : przypadki) {
        TOUArrayOfByte b = zapis;
        const auto v = static_cast<uint32_t>(p.liczba);
        // Overwrites one of the four header counts, lowest byte first, and leaves the rest of the
        // record as it was.
        for (size_t i = 0; i < 4; ++i) b[4 * p.pozycja + i] = static_cast<uint8_t>(v >> (8 * i));
        TMemoryStream m(b);
        TSRKRysSymbStan st;
        EXPECT_FALSE(s.OdczytajStan(m, st)) << p.pozycja << " " << p.liczba;
        // The real record has 1 + 2 + 3 + 2 = 8 entries, and one more circle makes 9. A limit of
        // 10 therefore allows a partly filled state but not lists sized from a damaged count.
        EXPECT_LE(st.Beziery.size() + st.PLinie.size() + st.Kola.size() + st.Teksty.size(), 10u);
    }

    // A text length beyond the record fails too.
    TOUArrayOfByte b = zapis;
    // Position of the first text's length: the header, six shape entries and three colours, 32 +
    // 336 + 48 = 416.
    const size_t dlugosc = 32 + 56 * 6 + 48;
    // Sets the highest byte of the length. The result is huge but still positive, so a check for
    // negative lengths alone would not refuse it.
    b[dlugosc + 3] = 0x7F;
    TMemoryStream m(b);
    TSRKRysSymbStan st;
    EXPECT_FALSE(s.OdczytajStan(m, st));
}

TEST(SymbolStateRecord, EmptyStateIsThirtyTwoBytes)
{
    TSRKRysSymb s;
    TMemoryStream m;
    const TSRKRysSymbStan pusty;
    s.ZapiszStan(m, pusty);
    // Four counts and four singles of 4 bytes each are written even when there are no entries.
    EXPECT_EQ(m.Size(), 32);
    m.SetPosition(0);
    // Reading goes into a full state on purpose: the lists must be emptied and the scales
    // replaced, not merged with what was there.
    TSRKRysSymbStan st = PelnyStan();
    ASSERT_TRUE(s.OdczytajStan(m, st));
    EXPECT_EQ(st, pusty);
}

// ---- The list ----

TEST(SymbolList, SameNameIgnoringCaseIsReadOnce)
{
    TSRKRysListaSymb lista;
    const int32_t id = lista.DodajSymbol(Plik("semafor.obj"), "Semafor");
    ASSERT_GE(id, 0);
    // A repeated name returns the existing id and its lines are ignored. The symbol still has two
    // circles below, although this call offers a single one.
    EXPECT_EQ(lista.DodajSymbol({"wersja obj 2", "kolo k 0 0 1"}, "semafor"), id);
    EXPECT_EQ(lista.DodajSymbol({}, "SEMAFOR"), id);
    EXPECT_EQ(lista.CountAssigned(), 1);

    TSRKRysSymb* s = lista.ObjByID(id);
    ASSERT_NE(s, nullptr);
    // The spelling of the first call is kept; the later ones in other case do not rename the
    // symbol.
    EXPECT_EQ(s->UName, "Semafor");
    EXPECT_EQ(s->Owner, &lista);
    EXPECT_EQ(s->Beziery.size(), 1u);  // the first file's, not replaced
    EXPECT_EQ(s->Kola.size(), 2u);

    const int32_t id2 = lista.DodajSymbol(Plik("stary.sym"), "stary");
    EXPECT_NE(id2, id);
    ASSERT_NE(lista.ObjByID(id2), nullptr);
    EXPECT_EQ(lista.ObjByID(id2)->PLinie.size(), 4u);
    // An id that has not been given out yields null, so callers can test the pointer instead of
    // checking the range first.
    EXPECT_EQ(lista.ObjByID(id2 + 1), nullptr);
    EXPECT_FALSE(lista.RysujSzyny);
}

TEST(SymbolList, RefusedFileAddsNothing)
{
    TSRKRysListaSymb lista;
    // A line feed inside a line is refused like the carriage return in the symbol test, and the
    // exception passes through the list to the caller.
    EXPECT_THROW(lista.DodajSymbol({"wersja obj 2", "kolo k 0 0 1\n"}, "zly"), EORVAError);
    EXPECT_EQ(lista.CountAssigned(), 0);
    // The name must not stay reserved after the failure. Otherwise the next call would find it and
    // return an id for a symbol that was not read, instead of reading the good line.
    EXPECT_EQ(lista.IDOfName("zly"), -1);
    const int32_t id = lista.DodajSymbol({"kolo 0 0 1 1 0 0 0"}, "zly");
    ASSERT_NE(lista.ObjByID(id), nullptr);
    EXPECT_EQ(lista.ObjByID(id)->Kola.size(), 1u);
}

}  // namespace

}  // namespace symbols_test
