// Symbol templates: the ".sym" reader (encodings, factors and shifts,
// colours, part states, replacing a template, failing lines), the lookups
// of templates and parts, clearing, and the assignments with their
// priorities, applied and resolved by the geometry.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_szablony_test {

using pkw_wspolne::B;
using pkw_wspolne::P;
using pkw_wspolne::S;
using pkw_wspolne::T;
using pkw_wspolne::W;

// A signal head: a frame, two lights, a circle and a text slot.
const TOUArrayOfString kSem = {
    "wersja sym 1 utf8",
    "// a comment line is no part",
    "plinia tlo 5 -2 -2 2 -2 2 2 -2 2 -2 -2 1 0 -3 0,0,0 1",
    "plinia syg 2 0 0 4 0 3 2 255 -1 8",
    "plinia sygm 3 0 0 1 1 2 0 1 0 -4 -1 8",
    "kolo lampa 1.5 -2.5 4 1 -3 -1 8",
    "opis nr \"S 1\" 3 -7 1 Arial 9 1 0 1 0,255,0 -4 -1 8",
    "",
    "obcy 1 2 3",
};

// Text with fewer than two commas is read as one number, so negative values such as -3 and -1 pass
// through as they are and "0x10" is read as hexadecimal. Two commas make a colour with the first
// component in the lowest byte: "1,2,3" gives 0x030201.
TEST(PKWSzablony, KolorZTekstu)
{
    // "255,128" has only one comma and is no number either, so it gives 0. A fourth component is
    // dropped. Each component keeps its low eight bits rather than being refused: in "257,1," 257
    // becomes 1, the 1 goes to the second byte and the empty third counts as 0, which gives
    // 0x000101.
    const struct {
        const char* Tekst;
        TColor Kolor;
    } Przypadki[] = {
        {"255", 255},      {"0,0,255", 0xFF0000}, {"255,0,0", 255},   {"255,128", 0},
        {"1,2,3,4", 0x030201}, {"1,2,3", 0x030201}, {"256,0,0", 0},   {"a,b,c", 0},
        {"-3", -3},        {"-1", -1},            {"abc", 0},         {"", 0},
        {"257,1,", 0x000101},  {"0x10", 16},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Tekst);
        EXPECT_EQ(TPKW::KolorZTekstu(p.Tekst), p.Kolor);
    }
}

// Each part goes into two parallel lists, its shape into the template and its look into
// StanDomyslny under the same index. The comment line, the empty line and the line with the
// unknown first word add no part and raise no error, so the counts below are three, one and one.
TEST(PKWSzablony, WczytajCzesciIStanDomyslny)
{
    TPKW d;
    // The reader takes the lines by non-const reference and may rewrite them, so it gets a copy
    // and the shared kSem stays untouched for the other tests.
    TOUArrayOfString Linie = kSem;
    d.SzSymbWczytaj("sem", Linie, 1.0f, 1.0f, 0, 0);
    ASSERT_EQ(d.SzSymbLiczba(), 1);
    const TPKWSzablonSymb& s = d.Szablony()[0];
    EXPECT_EQ(s.Nazwa, "sem");
    ASSERT_EQ(s.PLinie.size(), 3u);
    ASSERT_EQ(s.Kola.size(), 1u);
    ASSERT_EQ(s.Opisy.size(), 1u);
    EXPECT_EQ(s.PLinie[0].Nazwa, "tlo");
    EXPECT_EQ(s.PLinie[0].Punkty, (TPKWLiniaP{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}}));
    // No flag in the text says this; it agrees with the points. The frame has only horizontal and
    // vertical segments, while sygm runs 0,0 to 1,1 to 2,0 and is diagonal.
    EXPECT_TRUE(s.PLinie[0].Ortogonalna);
    EXPECT_EQ(s.PLinie[0].Przebieg, 1);
    EXPECT_FALSE(s.PLinie[2].Ortogonalna);
    EXPECT_EQ(s.PLinie[1].Przebieg, 8);
    EXPECT_EQ(s.StanDomyslny.PLinie[0], (TPKWStanPLinia{{-3, -2}, {0, -2}, 0, 1}));
    // The two numbers after the points land in the state in reverse order: "3 2" in the line
    // becomes 2, 3 here. A single colour in the text fills the first half of a pair, and the
    // second half is -2, the value of a pair that does not blink.
    EXPECT_EQ(s.StanDomyslny.PLinie[1], (TPKWStanPLinia{{255, -2}, {-1, -2}, 2, 3}));
    EXPECT_EQ(s.StanDomyslny.PLinie[2], (TPKWStanPLinia{{-4, -2}, {-1, -2}, 0, 1}));
    EXPECT_EQ(s.Kola[0].Nazwa, "lampa");
    // 1.5 and -2.5 round to the even neighbours 2 and -2.
    EXPECT_EQ(s.Kola[0].x, 2);
    EXPECT_EQ(s.Kola[0].y, -2);
    EXPECT_EQ(s.Kola[0].Promien, 4.0f);
    EXPECT_EQ(s.StanDomyslny.Kola[0], (TPKWStanKolo{{-3, -2}, {-1, -2}, 1}));
    const TPKWElemOpis& o = s.Opisy[0];
    EXPECT_EQ(o.Nazwa, "nr");
    EXPECT_EQ(o.x, 3);
    EXPECT_EQ(o.y, -7);
    EXPECT_EQ(o.Wyrownanie, 1);
    EXPECT_EQ(o.Czcionka, "Arial");
    EXPECT_EQ(o.Rozmiar, 9);
    EXPECT_EQ(o.Przebieg, 8);
    // The quotes in the line keep "S 1" together as one field despite its space. Of the three
    // flags "1 0 1" the first and the last are set; the middle one leaves its field at the default
    // that so already has.
    TPKWStanOpis so;
    so.Tekst = "S 1";
    so.Pogrubiony = true;
    so.Podkreslony = true;
    so.Kolor1 = {0x00FF00, -2};
    so.Kolor2 = {-4, -2};
    so.Kolor3 = {-1, -2};
    EXPECT_EQ(s.StanDomyslny.Opisy[0], so);

    EXPECT_EQ(d.SzSymbLiczbaPLinii(0), 3);
    EXPECT_EQ(d.SzSymbLiczbaOpisow(0), 1);
    EXPECT_EQ(d.SzSymbNazwaPLinii(0, 1), "syg");
    EXPECT_EQ(d.SzSymbNazwaOpisu(0, 0), "nr");
    // Parts are found by their whole name: "syg" is also the beginning of "sygm", yet each has its
    // own index.
    EXPECT_EQ(d.SzSymbZnajdzPLinie(0, "sygm"), 2);
    EXPECT_EQ(d.SzSymbZnajdzKolo(0, "lampa"), 0);
}

// Points are multiplied first and shifted afterwards: with factors 1, -1 and shifts 0, 1 the point
// (2, 3) becomes (2, -3 + 1) = (2, -2). A radius takes the smaller factor by absolute value, so a
// circle stays a circle: factors 2 and 0.5 turn 4 into 2, and 1.25 and 1.5 turn it into 5.
TEST(PKWSzablony, SkaleIPrzesuniecia)
{
    const struct {
        float sx, sy;
        int32_t dx, dy;
        TPoint Punkt;  // of the polyline point (2, 3)
        float Promien;  // of a circle of radius 4
    } Przypadki[] = {
        {1, -1, 0, 0, {2, -3}, 4},
        {1, -1, 0, 1, {2, -2}, 4},
        {2, 0.5f, 0, 0, {4, 2}, 2},    // 1.5 rounds to 2
        {-1, 1, 5, -5, {3, -2}, 4},
        {1.25f, 1.5f, 0, 0, {2, 4}, 5},  // 2.5 to 2, 4.5 to 4
        {1e30f, 1, 0, 2000000000, {1000000000, 1000000000}, 4},  // limited, not wrapped
    };
    // In the last row x would be 2e30, far outside a 32-bit integer, and is cut to 1000000000. The
    // limit also holds after the shift: y would be 2000000003, which still fits the type, and is
    // cut to the same value.
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(testing::Message() << p.sx << " " << p.sy << " " << p.dx << " " << p.dy);
        TPKW d;
        TOUArrayOfString Linie = {"wersja sym 1 utf8", "plinia a 2 2 3 2 3 1 0 -3 -1 8", "kolo k 0 0 4 1 -3 -1 8"};
        d.SzSymbWczytaj("t", Linie, p.sx, p.sy, p.dx, p.dy);
        EXPECT_EQ(d.Szablony()[0].PLinie[0].Punkty[0], p.Punkt);
        EXPECT_EQ(d.Szablony()[0].Kola[0].Promien, p.Promien);
    }
}

// Without a header the lines count as ANSI. The reader converts such lines to UTF-8 in the
// caller's own list, so the caller can go on using the converted text; this is why the test checks
// the list as well as the template.
TEST(PKWSzablony, KodowanieAnsiIZapisZwrotny)
{
    // "ł" and "ż" in Windows-1250 are 0xB3 and 0xBF.
    TPKW d;
    TOUArrayOfString Bez = {"opis n \"\xB3\xBF\" 0 0 0 Arial 8 0 0 0 -3 -3 -1 8"};
    d.SzSymbWczytaj("a", Bez, 1, 1, 0, 0);
    EXPECT_EQ(d.Szablony()[0].StanDomyslny.Opisy[0].Tekst, "łż");
    EXPECT_EQ(Bez[0], "opis n \"łż\" 0 0 0 Arial 8 0 0 0 -3 -3 -1 8");

    // A header in capitals names the encoding; the lines after it are left
    // as they are.
    TOUArrayOfString Utf = {"wersja SYM 1 UTF8", "opis n \"łż\" 0 0 0 Arial 8 0 0 0 -3 -3 -1 8"};
    const TOUArrayOfString Kopia = Utf;
    d.SzSymbWczytaj("b", Utf, 1, 1, 0, 0);
    EXPECT_EQ(d.Szablony()[1].StanDomyslny.Opisy[0].Tekst, "łż");
    EXPECT_EQ(Utf, Kopia);

    // Back to ANSI after a second header.
    TOUArrayOfString Dwa = {"wersja sym 1 utf8", "wersja sym 1 ANSI", "opis n \xB3 0 0 0 Arial 8 0 0 0 -3 -3 -1 8"};
    // A header applies to the lines after it, so the second one overrides the first. The text here
    // has no quotes, which is allowed for a single word.
    d.SzSymbWczytaj("c", Dwa, 1, 1, 0, 0);
    EXPECT_EQ(d.Szablony()[2].StanDomyslny.Opisy[0].Tekst, "ł");
    EXPECT_EQ(Dwa[2], "opis n ł 0 0 0 Arial 8 0 0 0 -3 -3 -1 8");
}

// Elements hold template numbers, not only names. A reload under a known name must therefore keep
// its place in the list, or the numbers of "tm" and of "x" loaded after it would point to the
// wrong template.
TEST(PKWSzablony, TaSamaNazwaZastepujeWMiejscu)
{
    TPKW d;
    TOUArrayOfString a = {"wersja sym 1 utf8", "plinia a 2 0 0 1 0 1 0 -3 -1 8"};
    TOUArrayOfString b = {"wersja sym 1 utf8", "plinia b 2 0 0 1 1 1 0 -3 -1 8", "plinia c 2 0 0 1 1 1 0 -3 -1 8"};
    d.SzSymbWczytaj("tm", a, 1, 1, 0, 0);
    d.SzSymbWczytaj("x", a, 1, 1, 0, 0);
    d.SygnDodaj().SzSymb2 = "tm";
    // The rebuild turns the name set on the signal into a template number; the assertion below
    // relies on it.
    d.PrzeliczGeometrie(true, 0);
    ASSERT_EQ(d.SygnNrSzSymb(0), 0);
    d.SzSymbWczytaj("tm", b, 1, 1, 0, 0);
    EXPECT_EQ(d.SzSymbLiczba(), 2);
    EXPECT_EQ(d.SzSymbZnajdz("tm"), 0);
    // The new parts replace the old one instead of joining it: two polylines, not three. The
    // default state has to shrink or grow with them.
    EXPECT_EQ(d.SzSymbLiczbaPLinii(0), 2);
    EXPECT_EQ(d.Szablony()[0].StanDomyslny.PLinie.size(), 2u);
    EXPECT_EQ(d.SzSymbNazwaPLinii(0, 0), "b");
    EXPECT_EQ(d.SygnNrSzSymb(0), 0);
}

TEST(PKWSzablony, BladLiniiKonczyWczytywanie)
{
    const struct {
        const char* Opis;
        TOUArrayOfString Linie;
        int32_t Linia;
        size_t PLinie;  // parts kept
    } Przypadki[] = {
        {"a polyline of one point", {"wersja sym 1 utf8", "plinia a 2 0 0 1 0 1 0 -3 -1 8", "plinia b 1 0 0 1 0 -3 -1 8"},
         3, 1},
        {"a header of another kind", {"wersja spw 1 utf8", "plinia a 2 0 0 1 0 1 0 -3 -1 8"}, 1, 0},
        {"a missing field", {"plinia a 2 0 0 1 0 1 0 -3 -1 8", "kolo k 0 0 4 1 -3 -1"}, 2, 1},
        {"a header without its encoding", {"wersja sym 1"}, 1, 0},
        {"a count the line cannot hold", {"plinia a 2000000000 0 0 1 0 1 0 -3 -1 8"}, 1, 0},
        {"a negative count", {"plinia a -5 0 0 1 0 1 0 -3 -1 8"}, 1, 0},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        d.TorDodaj().Punkty = {{0, 0}, {10, 0}};
        TOUArrayOfString Linie = p.Linie;
        try {
            d.SzSymbWczytaj("sem", Linie, 1, 1, 0, 0);
            // Reached only if the load did not throw. It records a failure without leaving the
            // test, so the checks after the catch still run.
            ADD_FAILURE() << "no error";
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "TPKW: błąd przy wczytywaniu symbolu sem na linii " + std::to_string(p.Linia));
        }
        ASSERT_EQ(d.SzSymbLiczba(), 1);
        EXPECT_EQ(d.Szablony()[0].PLinie.size(), p.PLinie);
        // Shapes and states must stay equally long even after a failed line, because they are
        // matched by index.
        EXPECT_EQ(d.Szablony()[0].StanDomyslny.PLinie.size(), p.PLinie);
        // No rebuild after a failure.
        EXPECT_TRUE(d.TorDane(0).LiniaCiala.empty());
    }
    // A load that succeeds rebuilds the geometry.
    TPKW d;
    d.TorDodaj().Punkty = {{0, 0}, {10, 0}};
    TOUArrayOfString Linie = kSem;
    d.SzSymbWczytaj("sem", Linie, 1, 1, 0, 0);
    EXPECT_EQ(d.TorDane(0).LiniaCiala.size(), 2u);
}

// "none" is a reserved name: a template may be loaded under it and keeps its number 1, but a
// search for it gives -1, the same as for an empty name. Searches are case-sensitive.
TEST(PKWSzablony, WyszukiwanieIZlyIndeks)
{
    TPKW d;
    for (const char* n : {"a", "none", "b"}) {
        TOUArrayOfString Linie = {"plinia syg 2 0 0 1 0 1 0 -3 -1 8", "plinia syg 2 0 0 1 0 1 0 -3 -1 8",
                                  "kolo k 0 0 1 1 -3 -1 8"};
        d.SzSymbWczytaj(n, Linie, 1, 1, 0, 0);
    }
    EXPECT_EQ(d.SzSymbZnajdz("b"), 2);
    EXPECT_EQ(d.SzSymbZnajdz("none"), -1);
    EXPECT_EQ(d.SzSymbZnajdz(""), -1);
    EXPECT_EQ(d.SzSymbZnajdz("A"), -1);
    EXPECT_EQ(d.SzSymbNazwa(1), "none");
    // Two parts of the same name give -2, which differs from the -1 for no such part, so a caller
    // must treat every negative result as not usable as an index.
    EXPECT_EQ(d.SzSymbZnajdzPLinie(0, "syg"), -2);
    EXPECT_EQ(d.SzSymbZnajdzPLinie(0, "none"), -1);
    EXPECT_EQ(d.SzSymbZnajdzKolo(0, "k"), 0);
    // One below the first index and one past the last of the three templates. Queries with a bad
    // index return an empty or negative answer and do not throw.
    for (int32_t i : {-1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.SzSymbNazwa(i), "");
        EXPECT_EQ(d.SzSymbLiczbaPLinii(i), 0);
        EXPECT_EQ(d.SzSymbLiczbaOpisow(i), 0);
        EXPECT_EQ(d.SzSymbNazwaPLinii(i, 0), "");
        EXPECT_EQ(d.SzSymbZnajdzPLinie(i, "syg"), -1);
        EXPECT_EQ(d.SzSymbZnajdzKolo(i, "k"), -1);
    }
    EXPECT_EQ(d.SzSymbNazwaPLinii(0, 2), "");
    EXPECT_EQ(d.SzSymbNazwaOpisu(0, 0), "");
}

// These defaults equal what the reader yields for a line with width 1, style 0 and the colours -3
// and -1.
TEST(PKWSzablony, StanSymbDomyslny)
{
    const TPKWStanSymb s = TPKW::StanSymbDomyslny(2, 1, 3);
    ASSERT_EQ(s.PLinie.size(), 2u);
    ASSERT_EQ(s.Kola.size(), 1u);
    ASSERT_EQ(s.Opisy.size(), 3u);
    EXPECT_EQ(s.PLinie[1], (TPKWStanPLinia{{-3, -2}, {-1, -2}, 0, 1}));
    EXPECT_EQ(s.Kola[0], (TPKWStanKolo{{-3, -2}, {-1, -2}, 1}));
    EXPECT_EQ(s.Opisy[2].Kolor2, (TPKWParaKolorow{-3, -2}));
    EXPECT_EQ(s.Opisy[2].Kolor3, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(TPKW::StanSymbDomyslny(0, 0, 0), TPKWStanSymb{});
}

// A diagram with one element of each template-drawn kind and the template
// "sem" loaded.
void ZSzablonem(TPKW& d)
{
    TOUArrayOfString Linie = kSem;
    d.SzSymbWczytaj("sem", Linie, 1, 1, 0, 0);
    W(d, {0, 0}, {1, 0}).Nazwa = "w";
    S(d, 0, {0, 0}, {1, 0}).Nazwa = "s";
    B(d, {0, 0}, {1, 0}).Nazwa = "b";
    P(d, {0, 0, 0, 10}).Nazwa = "p";
    // The placed symbol names its template itself, while the four elements above get theirs only
    // through assignments. The clearing test depends on that difference.
    d.SymbolDodaj().SzSymb = "sem";
}

TEST(PKWSzablony, PrzypisanieRozwiazanieICzyszczenie)
{
    TPKW d;
    ZSzablonem(d);
    // The kinds are 2 for derailers, 3 for signals, 4 for blocks and 5 for crossings. Type -1,
    // empty texts and a zero direction set no condition, and the flags false, true fill only the
    // second template name.
    for (int32_t Rodzaj : {2, 3, 4, 5})
        d.SzSymbPrzypisz(Rodzaj, -1, "", 0, 0, "", "", false, true, "sem");
    EXPECT_EQ(d.Przypisania().size(), 4u);
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.WkDane(0).SzSymb2, "sem");
    EXPECT_EQ(d.WkDane(0).SzSymb1, "");
    EXPECT_EQ(d.WkNrSzSymb(0), 0);
    EXPECT_EQ(d.SygnNrSzSymb(0), 0);
    EXPECT_EQ(d.BlokNrSzSymb(0), 0);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 1), 0);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 2), 0);
    EXPECT_EQ(d.SymbolNrSzSymb(0), 0);
    // The template's default state, part for part.
    const TPKWStanSymb& Wzor = d.Szablony()[0].StanDomyslny;
    EXPECT_EQ(d.WkStanSymb(0), Wzor);
    EXPECT_EQ(d.SygnStanSymb(0), Wzor);
    EXPECT_EQ(d.BlokStanSymb(0), Wzor);
    EXPECT_EQ(d.PrzejStanSymb(0, 1), Wzor);
    EXPECT_EQ(d.PrzejStanSymb(0, 2), Wzor);
    EXPECT_EQ(d.SymbolStanSymb(0), Wzor);

    // Clearing the templates keeps the names; the next rebuild finds them
    // again.
    d.SzSymbWyczysc();
    EXPECT_EQ(d.SzSymbLiczba(), 0);
    EXPECT_EQ(d.WkNrSzSymb(0), -1);
    EXPECT_EQ(d.SymbolNrSzSymb(0), -1);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 2), -1);
    EXPECT_EQ(d.WkDane(0).SzSymb2, "sem");
    TOUArrayOfString Linie = kSem;
    d.SzSymbWczytaj("sem", Linie, 1, 1, 0, 0);
    // No explicit rebuild is needed here: a successful load rebuilds the geometry itself, and that
    // looks up the kept names again.
    EXPECT_EQ(d.WkNrSzSymb(0), 0);
    EXPECT_EQ(d.SymbolNrSzSymb(0), 0);

    // Clearing the assignments clears the names of all but placed symbols.
    d.SzSymbWyczyscPrzyp();
    EXPECT_TRUE(d.Przypisania().empty());
    EXPECT_EQ(d.WkDane(0).SzSymb2, "");
    EXPECT_EQ(d.WkNrSzSymb(0), -1);
    EXPECT_EQ(d.SygnDane(0).SzSymb2, "");
    EXPECT_EQ(d.BlokNrSzSymb(0), -1);
    EXPECT_EQ(d.PrzejDane(0).SzSymb[3], "");
    EXPECT_EQ(d.PrzejNrSzSymb(0, 1), -1);
    EXPECT_EQ(d.SymbolDane(0).SzSymb, "sem");
    EXPECT_EQ(d.SymbolNrSzSymb(0), 0);
    // The rebuild finds no assignments any more, so the signal stays without a template.
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.SygnNrSzSymb(0), -1);
}

// An assignment is only stored here: the direction is not normalised and the template name need
// not be loaded. The fractions -1.5 and 0.25 are exact in binary, so plain equality is enough.
TEST(PKWSzablony, PrzypisanieZapisaneBezZmian)
{
    TPKW d;
    const TPKWPrzypSzSymb r{3, 7, "A", -1.5f, 0.25f, "syg", "pm", true, false, "sem"};
    d.SzSymbPrzypisz(r);
    d.SzSymbPrzypisz(4, -1, "", 0, 0, "", "", false, true, "blin");
    ASSERT_EQ(d.Przypisania().size(), 2u);
    const TPKWPrzypSzSymb& a = d.Przypisania()[0];
    EXPECT_EQ(a.Rodzaj, 3);
    EXPECT_EQ(a.Typ, 7);
    EXPECT_EQ(a.NazwaElem, "A");
    EXPECT_EQ(a.KierX, -1.5f);
    EXPECT_EQ(a.KierY, 0.25f);
    EXPECT_EQ(a.AtrNazwa, "syg");
    EXPECT_EQ(a.AtrWartosc, "pm");
    EXPECT_TRUE(a.Szablon1);
    EXPECT_FALSE(a.Szablon2);
    EXPECT_EQ(a.Szablon, "sem");
    EXPECT_EQ(d.Przypisania()[1].Szablon, "blin");
}

// Signals that test the matching: the second template name each gets from
// a list of assignments, in list order.
TEST(PKWSzablony, DopasowanieIPriorytety)
{
    // One assignment for a signal; -1, an empty text and the vector 0, 0 mean that the field sets
    // no condition.
    struct TPrzyp {
        int32_t Typ;
        const char* Nazwa;
        float kx, ky;
        const char* Atr;
        const char* Wart;
        const char* Szablon;
    };
    // All conditions set in an assignment must hold, and its strongest one gives the rank: name,
    // direction, attribute, type, none. Ranks do not add up: type, direction and attribute
    // together still lose to a name alone. An attribute the signal lacks does not match even an
    // empty value.
    struct TPrzypadek {
        const char* Opis;
        std::vector<TPrzyp> Lista;
        std::string Wynik;
    };
    // The signal: name "A", type 1, pointing left, attributes syg=pm, then
    // syg=sp (the later one counts).
    const std::vector<TPrzypadek> Przypadki = {
        {"any signal", {{-1, "", 0, 0, "", "", "p1"}}, "p1"},
        {"the earliest of equal priority wins", {{-1, "", 0, 0, "", "", "p1"}, {-1, "", 0, 0, "", "", "p1b"}}, "p1"},
        {"type over any", {{-1, "", 0, 0, "", "", "p1"}, {1, "", 0, 0, "", "", "p2"}}, "p2"},
        {"another type does not match", {{2, "", 0, 0, "", "", "p2"}}, ""},
        {"attribute over type", {{1, "", 0, 0, "", "", "p2"}, {-1, "", 0, 0, "syg", "sp", "p3"}}, "p3"},
        {"the attribute's last value decides", {{-1, "", 0, 0, "syg", "pm", "p3"}}, ""},
        {"no such attribute", {{-1, "", 0, 0, "kolor", "", "p3"}}, ""},
        {"direction over attribute", {{-1, "", 0, 0, "syg", "sp", "p3"}, {-1, "", -1, 0, "", "", "p4"}}, "p4"},
        {"a direction up does not match", {{-1, "", 0, 1, "", "", "p4"}}, ""},
        {"a longer direction vector matches alike", {{-1, "", -3, 0.01f, "", "", "p4"}}, "p4"},
        {"name over direction", {{-1, "", -1, 0, "", "", "p4"}, {-1, "A", 0, 0, "", "", "p5"}}, "p5"},
        {"name after all others keeps the highest", {{-1, "A", 0, 0, "", "", "p5"}, {1, "", -1, 0, "syg", "sp", "p4"}},
         "p5"},
        {"another name does not match", {{-1, "B", 0, 0, "", "", "p5"}}, ""},
        {"a name with another type does not match", {{7, "A", 0, 0, "", "", "p5"}}, ""},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        // From (0, 0) to (-2, 0), so the direction is left. The vector (-3, 0.01) is only about
        // 0.2 degrees off and still matches.
        TPKWSygn& s = S(d, 1, {0, 0}, {-2, 0});
        s.Nazwa = "A";
        s.Atrybuty = {{"syg", "pm"}, {"syg", "sp"}};
        for (const TPrzyp& a : p.Lista)
            d.SzSymbPrzypisz(3, a.Typ, a.Nazwa, a.kx, a.ky, a.Atr, a.Wart, false, true, a.Szablon);
        d.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(d.SygnDane(0).SzSymb2, p.Wynik);
        EXPECT_EQ(d.SygnDane(0).SzSymb1, "");
    }
}

// The two names are chosen separately, each among the assignments that have its flag. The derailer
// without a direction cannot match "kier", so it gets "pierwszy" for the first and "drugi" for the
// second. The one that already has a first name gets nothing, not even for its empty second name.
TEST(PKWSzablony, PrzypisanieDlaPierwszegoIDrugiegoSzablonu)
{
    TPKW d;
    W(d, {0, 0}, {1, 0}).Typ = 2;
    W(d, {0, 0}, {0, 0}).Typ = 2;  // no direction: only assignments without one
    W(d, {0, 0}, {1, 0}).SzSymb1 = "ma";  // has a name: not considered
    d.SzSymbPrzypisz(2, -1, "", 0, 0, "", "", true, false, "pierwszy");
    d.SzSymbPrzypisz(2, 2, "", 0, 0, "", "", false, true, "drugi");
    d.SzSymbPrzypisz(2, -1, "", 1, 0, "", "", true, true, "kier");
    // Fits every condition of a derailer except the kind, so it must not show up in the names
    // below.
    d.SzSymbPrzypisz(3, -1, "", 0, 0, "", "", true, true, "sygnal");
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.WkDane(0).SzSymb1, "kier");
    EXPECT_EQ(d.WkDane(0).SzSymb2, "kier");
    EXPECT_EQ(d.WkDane(1).SzSymb1, "pierwszy");
    EXPECT_EQ(d.WkDane(1).SzSymb2, "drugi");
    EXPECT_EQ(d.WkDane(2).SzSymb1, "ma");
    EXPECT_EQ(d.WkDane(2).SzSymb2, "");
    // Names once set stay until the assignments are cleared.
    d.SzSymbWyczyscPrzyp();
    d.SzSymbPrzypisz(2, -1, "", 0, 0, "", "", true, true, "nowy");
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.WkDane(0).SzSymb2, "nowy");
}

// SzSymb holds the first and second name of side 1, then those of side 2. A side's direction runs
// outwards along the end segment of the area: (0,0) - (0,10) points to -pi/2 and (10,10) - (0,10)
// to 0.
TEST(PKWSzablony, PrzejazdPrzypisaniePoStronach)
{
    TPKW d;
    // Side 1 looks down (area[0] - area[1]), side 2 to the right.
    TPKWPrzej& p = P(d, {0, 0, 0, 10, 10, 10});
    p.Atrybuty = {{"k", "1"}};
    P(d, {5, 5});  // one point: not considered
    d.SzSymbPrzypisz(5, -1, "", 0, -1, "", "", false, true, "dol");
    d.SzSymbPrzypisz(5, -1, "", 1, 0, "", "", true, true, "prawo");
    d.SzSymbPrzypisz(5, -1, "", 0, 0, "k", "1", true, false, "atr");
    d.PrzeliczGeometrie(true, 16);
    const TPKWPrzej r = d.PrzejDane(0);
    // "dol" fills only second names, so "atr" is the only match for the first name of side 1. On
    // side 2 "prawo" also fits, and there direction beats attribute for both names.
    EXPECT_EQ(r.SzSymb[0], "atr");
    EXPECT_EQ(r.SzSymb[1], "dol");
    EXPECT_EQ(r.SzSymb[2], "prawo");
    EXPECT_EQ(r.SzSymb[3], "prawo");
    EXPECT_FLOAT_EQ(r.KatStrony1, -1.5707964f);
    EXPECT_FLOAT_EQ(r.KatStrony2, 0.0f);
    EXPECT_EQ(d.PrzejDane(1).SzSymb[1], "");
}

}  // namespace pkw_szablony_test
