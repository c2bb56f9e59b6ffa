// The ".spw" schematic reader: every line kind with its fields, names,
// anchors and attributes, encodings, appending with shifts, what follows a
// load (links, geometry, points states) and failing lines.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/types.h"

namespace pkw_plik_test {

// Each test feeds a few schematic lines, one string per line, to a TPKW diagram and compares what
// its getters return afterwards. Linie builds the list and Wczytaj loads a private copy of it.
// Tests that inspect the rewritten lines or expect an exception call WczytajPlik on a named array
// instead. The later tests go past single fields to what a whole load does: shifting appended
// elements, linking tracks, building geometry, and stopping at a bad line with the earlier
// elements kept.
TOUArrayOfString Linie(std::initializer_list<const char*> l)
{
    return TOUArrayOfString(l.begin(), l.end());
}

// The list comes by value because WczytajPlik needs a modifiable array: it can write converted
// lines back. The copy lets callers pass a temporary.
void Wczytaj(TPKW& d, TOUArrayOfString l, bool Dopisz = false, float dx = 0, float dy = 0)
{
    d.WczytajPlik(l, Dopisz, dx, dy);
}

TEST(PKWPlik, TorZPrzykladu)
{
    TPKW d;
    // Fields in order: name/second name, point count 2, the pairs (0,0) and (10,0), type 0, then
    // flag and anchor of the name (1, 5 1), circuit IOa with its flag and anchor (1, 5 -1), flag
    // and anchor of the state (0, 0 0), and attributes to the end of the line.
    Wczytaj(d, Linie({"tor 12/P12 2 0 0 10 0 0 1 5 1 IOa 1 5 -1 0 0 0 kolor=1"}));
    ASSERT_EQ(d.TorLiczba(), 1);
    const TPKWTor t = d.TorDane(0);
    EXPECT_EQ(t.Nazwa, "12");
    EXPECT_EQ(t.Nazwa2, "P12");
    EXPECT_EQ(t.Punkty, (TPKWLinia{{0, 0}, {10, 0}}));
    EXPECT_EQ(t.Typ, 0);
    EXPECT_TRUE(t.OpisNazwy);
    EXPECT_EQ(t.PktNazwy, (TPKWPnt2{5, 1}));
    EXPECT_EQ(t.Obwod, "IOa");
    // The circuit field has no slash, so the one name fills both fields; the track's own name
    // above splits at the slash.
    EXPECT_EQ(t.Obwod2, "IOa");
    EXPECT_TRUE(t.OpisObwodu);
    EXPECT_EQ(t.PktObwodu, (TPKWPnt2{5, -1}));
    EXPECT_FALSE(t.OpisStanu);
    EXPECT_EQ(t.PktStanu, (TPKWPnt2{0, 0}));
    EXPECT_EQ(t.Atrybuty, (TOUAttrArray{{"kolor", "1"}}));
}

// One line of every element kind, with the fields each one fills.
TEST(PKWPlik, JednaLiniaKazdegoRodzaju)
{
    // A row pairs one line with a check that gets the loaded diagram as const, so it can look but
    // not change.
    struct TPrzypadek {
        const char* Opis;
        const char* Linia;
        std::function<void(const TPKW&)> Sprawdz;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"points", "zwr 1/Z1 1 2 3 4 5 6 3 7 8 niesc=1 a",
         [](const TPKW& d) {
             const TPKWZwr z = d.ZwrDane(0);
             EXPECT_EQ(z.Nazwa, "1");
             EXPECT_EQ(z.Nazwa2, "Z1");
             EXPECT_EQ(z.P1, (TPKWPnt2{1, 2}));
             EXPECT_EQ(z.P2, (TPKWPnt2{3, 4}));
             EXPECT_EQ(z.P3, (TPKWPnt2{5, 6}));
             EXPECT_EQ(z.Typ, 3);
             // The line holds a single anchor pair, 7 8, and both label anchors take it.
             EXPECT_EQ(z.PktOpisu1, (TPKWPnt2{7, 8}));
             EXPECT_EQ(z.PktOpisu2, (TPKWPnt2{7, 8}));
             // An attribute without an equals sign is kept, with an empty value.
             EXPECT_EQ(z.Atrybuty, (TOUAttrArray{{"niesc", "1"}, {"a", ""}}));
         }},
        {"derailer, anchors that are no numbers", "wk wk4 1 2 3 2 5 x y wkpdz=1",
         [](const TPKW& d) {
             const TPKWWk w = d.WkDane(0);
             EXPECT_EQ(w.Nazwa, "wk4");
             EXPECT_EQ(w.Nazwa2, "wk4");
             EXPECT_EQ(w.P2, (TPKWPnt2{3, 2}));
             EXPECT_EQ(w.Typ, 5);
             // The fields x and y do not parse as numbers, yet the load goes on: the anchors get
             // the fallback points (1,1) and (2,2), and the attribute behind them is still read.
             EXPECT_EQ(w.PktOpisu1, (TPKWPnt2{1, 1}));
             EXPECT_EQ(w.PktOpisu2, (TPKWPnt2{2, 2}));
             EXPECT_EQ(w.Atrybuty, (TOUAttrArray{{"wkpdz", "1"}}));
         }},
        {"signal", "sygn A/SA 1,5 2 3 2 7 1 3 0.5 2 -1.25 syg=pm symbol=sem",
         [](const TPKW& d) {
             const TPKWSygn s = d.SygnDane(0);
             EXPECT_EQ(s.Nazwa2, "SA");
             // A comma works as the decimal separator as well as a point: 1,5 here and 0.5 further
             // along the same line.
             EXPECT_EQ(s.P1, (TPKWPnt2{1.5f, 2}));
             EXPECT_EQ(s.Typ, 7);
             EXPECT_EQ(s.Liczba1, 0.5f);
             EXPECT_EQ(s.Liczba2, 2.0f);
             EXPECT_EQ(s.Przesuniecie, -1.25f);
             EXPECT_EQ(s.Atrybuty, (TOUAttrArray{{"syg", "pm"}, {"symbol", "sem"}}));
             // Type 7: the label colours of types 4, 7 and 12.
             EXPECT_EQ(s.StanNazwy, d.StanNazwyDomyslny(31));
         }},
        {"block", "blok Ol 0 0 1 0 2 0 1 -100 kier=w",
         [](const TPKW& d) {
             const TPKWBlok b = d.BlokDane(0);
             EXPECT_EQ(b.Typ, 2);
             EXPECT_EQ(b.Przesuniecie, -100.0f);
             EXPECT_EQ(b.Atrybuty, (TOUAttrArray{{"kier", "w"}}));
         }},
        {"crossing of type 3", "przej X/P 3 0 0 1 1 2 0 3 4 5 szer=2",
         [](const TPKW& d) {
             const TPKWPrzej p = d.PrzejDane(0);
             EXPECT_EQ(p.Nazwa2, "P");
             EXPECT_EQ(p.Obszar, (TPKWLinia{{0, 0}, {1, 1}, {2, 0}}));
             EXPECT_EQ(p.Typ, 3);
             EXPECT_EQ(p.PktOpisu2, (TPKWPnt2{4, 5}));
             EXPECT_EQ(p.Atrybuty, (TOUAttrArray{{"szer", "2"}}));
             // The outline's colour depends on the crossing's type: type 3 gives 0xA0A0A0, while
             // type 1 in the next row gives 0xFF00FF.
             EXPECT_EQ(p.StanObszaru.Obszar, (TPKWParaKolorow{0xA0A0A0, -2}));
         }},
        {"crossing of another type, no outline", "przej Y 0 1 0 0",
         [](const TPKW& d) {
             // A point count of 0 is valid for a crossing; the fields after it are then type 1 and
             // the anchor 0 0.
             EXPECT_TRUE(d.PrzejDane(0).Obszar.empty());
             EXPECT_EQ(d.PrzejDane(0).StanObszaru.Obszar, (TPKWParaKolorow{0xFF00FF, -2}));
         }},
        {"free text", "opis zegar \"12:00 &quot;x&quot;\" 4 5 1 Tahoma 9 1 0 1 255 -4 -1 3 ignored",
         [](const TPKW& d) {
             const TPKWOpis o = d.OpisDane(0);
             EXPECT_EQ(o.Nazwa, "zegar");
             // Quotes keep a text with spaces together as one field, and the entity inside becomes
             // a plain quote character.
             EXPECT_EQ(o.Tekst, "12:00 \"x\"");
             EXPECT_EQ(o.Pkt, (TPKWPnt2{4, 5}));
             EXPECT_EQ(o.Elem.Wyrownanie, 1);
             EXPECT_EQ(o.Elem.Czcionka, "Tahoma");
             EXPECT_EQ(o.Elem.Rozmiar, 9);
             EXPECT_TRUE(o.Pogrubiony);
             EXPECT_FALSE(o.Kursywa);
             EXPECT_TRUE(o.Podkreslony);
             EXPECT_EQ(o.Kolor1, 255);
             EXPECT_EQ(o.Kolor2, -4);
             EXPECT_EQ(o.Kolor3, -1);
             // The layer is the last field read; the extra word after it causes no error.
             EXPECT_EQ(o.Warstwa, 3);
             // The display state must be filled from the same line. Each colour becomes the first
             // of a pair whose second is -2, and whatever is not assigned here must have kept its
             // default.
             TPKWStanOpis s;
             s.Tekst = "12:00 \"x\"";
             s.Pogrubiony = true;
             s.Podkreslony = true;
             s.Kolor1 = {255, -2};
             s.Kolor2 = {-4, -2};
             s.Kolor3 = {-1, -2};
             EXPECT_EQ(o.Stan, s);
         }},
        {"free polyline", "plinia drogaW 2 0 0 0 5 2 3 -3 255 1 4",
         [](const TPKW& d) {
             const TPKWPLinia l = d.PLiniaDane(0);
             EXPECT_EQ(l.Punkty, (TPKWLinia{{0, 0}, {0, 5}}));
             EXPECT_EQ(l.Grubosc, 2);
             EXPECT_EQ(l.Kreska, 3);
             EXPECT_EQ(l.Kolor, -3);
             EXPECT_EQ(l.KolorWyp, 255);
             EXPECT_EQ(l.Elem.Przebieg, 1);
             EXPECT_EQ(l.Warstwa, 4);
             // The state lists 3 before 2, the reverse of the line, where thickness 2 precedes
             // dash 3.
             EXPECT_EQ(l.Stan, (TPKWStanPLinia{{-3, -2}, {255, -2}, 3, 2}));
         }},
        {"placed symbol", "symbol nastawnia jr_nastawnia 1 2 -1 0.5 1 1.5 2 a=1 a=2",
         [](const TPKW& d) {
             const TPKWSymbol y = d.SymbolDane(0);
             EXPECT_EQ(y.SzSymb, "jr_nastawnia");
             EXPECT_EQ(y.Pkt, (TPKWPnt2{1, 2}));
             EXPECT_EQ(y.SkalaX, -1.0f);
             EXPECT_EQ(y.SkalaY, 0.5f);
             EXPECT_TRUE(y.Flaga);
             EXPECT_EQ(y.Kat, 1.5f);
             EXPECT_EQ(y.Warstwa, 2);
             // With a repeated attribute the last value wins.
             EXPECT_EQ(d.SymbolAtrybut(0, "a"), "2");
         }},
        {"post", "post Jarzebin Jr w=1024 =x h pref=a&equal;b w=800",
         [](const TPKW& d) {
             EXPECT_EQ(d.NazwaPosterunku(), "Jarzebin");
             EXPECT_EQ(d.NazwaPosterunku2(), "Jr");
             // The list keeps duplicates in file order. The entry with an empty name, =x, is
             // dropped, and the entity for the equals sign is decoded after the split, so it does
             // not cut the value of pref short.
             EXPECT_EQ(d.AtrybutyPosterunku(),
                       (TOUAttrArray{{"w", "1024"}, {"h", ""}, {"pref", "a=b"}, {"w", "800"}}));
             EXPECT_EQ(d.AtrybutPosterunku("w"), "800");
             // Attribute names are case-sensitive, and an unknown one gives an empty string.
             EXPECT_EQ(d.AtrybutPosterunku("W"), "");
             EXPECT_EQ(d.AtrybutPosterunku("pref"), "a=b");
         }},
        {"short and unknown lines are skipped", "// a comment",
         [](const TPKW& d) { EXPECT_EQ(d.TorLiczba() + d.SygnLiczba() + d.OpisLiczba(), 0); }},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        // An empty line, a bare keyword and an unknown kind come first in each load. They must add
        // nothing, or the checks at index 0 would see the wrong element.
        Wczytaj(d, Linie({"", "tor", "nieznane 1 2 3", p.Linia}));
        p.Sprawdz(d);
    }
}

TEST(PKWPlik, KoloryOpisowSygnalowWgTypu)
{
    TPKW d;
    // The parameters are set before the load because the signals take their label colours from
    // them while being read.
    TPKWParametry par = d.Parametry();
    // The second number, 1 to 4, tells which set was used; the third is the same number plus 10.
    par.OpisSygn = {10, 1, 11, false};
    par.OpisSygnWyr = {10, 2, 12, false};
    par.OpisSygn23 = {10, 3, 13, false};
    par.OpisSygn10 = {10, 4, 14, false};
    d.UstawParametry(par);
    Wczytaj(d, Linie({"sygn a 0 0 1 0 0 0 0 0 1 0", "sygn b 0 0 1 0 4 0 0 0 1 0", "sygn c 0 0 1 0 2 0 0 0 1 0",
                      "sygn d 0 0 1 0 3 0 0 0 1 0", "sygn e 0 0 1 0 10 0 0 0 1 0", "sygn f 0 0 1 0 12 0 0 0 1 0",
                      "sygn g 0 0 1 0 11 0 0 0 1 0"}));
    // By line the types are 0, 4, 2, 3, 10, 12 and 11. Types 4 and 12 share one set, 2 and 3
    // another, 10 has its own, and 0 and 11 use the general one. The fifth signal, of type 10,
    // thus expects 4 and 14.
    const TColor Kolory[] = {1, 2, 3, 3, 4, 2, 1};
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.SygnStanNazwy(i), (TPKWStanNazwy{Kolory[i], Kolory[i] + 10, -1}));
    }
}

TEST(PKWPlik, Kodowania)
{
    // Without a header the file is UTF-8: a Windows-1250 byte stays as it is.
    TPKW d;
    TOUArrayOfString Bez = {"opis n \xB3 0 0 0 Arial 8 0 0 0 -3 -3 -1 0"};
    d.WczytajPlik(Bez, false, 0, 0);
    EXPECT_EQ(d.OpisDane(0).Tekst, "\xB3");
    EXPECT_EQ(Bez[0], "opis n \xB3 0 0 0 Arial 8 0 0 0 -3 -3 -1 0");

    // "ansi" in capitals: the lines after the header are converted and
    // written back, the header itself not.
    TOUArrayOfString Ansi = {"wersja SPW 1 ANSI", "opis n \xB3\xBF 0 0 0 Arial 8 0 0 0 -3 -3 -1 0"};
    d.WczytajPlik(Ansi, false, 0, 0);
    // In Windows-1250 the bytes B3 and BF are ł and ż, so two bytes become four in UTF-8.
    EXPECT_EQ(d.OpisDane(0).Tekst, "łż");
    EXPECT_EQ(Ansi[0], "wersja SPW 1 ANSI");
    EXPECT_EQ(Ansi[1], "opis n łż 0 0 0 Arial 8 0 0 0 -3 -3 -1 0");

    // A later header switches back.
    TOUArrayOfString Dwa = {"wersja spw 1 ansi", "wersja spw 1 utf8", "opis n łż 0 0 0 Arial 8 0 0 0 -3 -3 -1 0"};
    d.WczytajPlik(Dwa, false, 0, 0);
    // Were the first header still in force, these UTF-8 bytes would be converted a second time and
    // garbled.
    EXPECT_EQ(d.OpisDane(0).Tekst, "łż");
}

TEST(PKWPlik, DopisanieZPrzesunieciem)
{
    TPKW d;
    Wczytaj(d, Linie({"post P1 p1 a=1", "tor t1 2 0 0 10 0 0 0 0 0 a 0 0 0 0 0 0", "zwr z 0 0 1 0 1 1 0 2 2",
                      "opis o x 1 1 0 Arial 8 0 0 0 -3 -3 -1 0"}));
    Wczytaj(d,
            Linie({"post P2 p2 a=2", "tor t2 2 0 0 10 0 0 0 1 1 b 0 2 2 0 3 3", "zwr z2 0 0 1 0 1 1 0 2 2",
                   "sygn s 1 1 2 1 0 3 3 0 1 0.5", "przej x 2 0 0 1 1 0 4 4", "plinia l 2 0 0 1 1 1 0 -3 -1 8 0",
                   "symbol y sem 5 5 2 2 0 3 0", "opis o2 x 1 1 0 Arial 8 0 0 0 -3 -3 -1 0"}),
            true, 100, 50);
    ASSERT_EQ(d.TorLiczba(), 2);
    EXPECT_EQ(d.TorNazwa(0), "t1");
    // The shift applies to the lines being loaded; elements already in the diagram stay put.
    EXPECT_EQ(d.TorDane(0).Punkty, (TPKWLinia{{0, 0}, {10, 0}}));
    const TPKWTor t = d.TorDane(1);
    EXPECT_EQ(t.Punkty, (TPKWLinia{{100, 50}, {110, 50}}));
    // Anchors are shifted even when their label flag is 0, as all three are here: 1 1 becomes
    // (101,51).
    EXPECT_EQ(t.PktNazwy, (TPKWPnt2{101, 51}));
    EXPECT_EQ(t.PktObwodu, (TPKWPnt2{102, 52}));
    EXPECT_EQ(t.PktStanu, (TPKWPnt2{103, 53}));
    EXPECT_EQ(d.ZwrDane(1).P3, (TPKWPnt2{101, 51}));
    EXPECT_EQ(d.ZwrDane(1).PktOpisu1, (TPKWPnt2{102, 52}));
    EXPECT_EQ(d.SygnDane(0).P2, (TPKWPnt2{102, 51}));
    EXPECT_EQ(d.SygnDane(0).PktOpisu2, (TPKWPnt2{103, 53}));
    // Numbers that are no coordinates are not moved.
    EXPECT_EQ(d.SygnDane(0).Liczba2, 1.0f);
    EXPECT_EQ(d.SygnDane(0).Przesuniecie, 0.5f);
    EXPECT_EQ(d.PrzejDane(0).Obszar, (TPKWLinia{{100, 50}, {101, 51}}));
    EXPECT_EQ(d.PLiniaDane(0).Punkty, (TPKWLinia{{100, 50}, {101, 51}}));
    EXPECT_EQ(d.SymbolDane(0).Pkt, (TPKWPnt2{105, 55}));
    EXPECT_EQ(d.SymbolDane(0).SkalaX, 2.0f);
    EXPECT_EQ(d.SymbolDane(0).Kat, 3.0f);
    EXPECT_EQ(d.OpisDane(1).Pkt, (TPKWPnt2{101, 51}));
    EXPECT_EQ(d.OpisZnajdz("o"), 0);
    // A later post line replaces the names and appends its attributes.
    EXPECT_EQ(d.NazwaPosterunku2(), "p2");
    // Both a=1 and a=2 are in the list, and the lookup below returns the later one.
    EXPECT_EQ(d.AtrybutyPosterunku().size(), 2u);
    EXPECT_EQ(d.AtrybutPosterunku("a"), "2");

    // Without append the diagram starts empty.
    Wczytaj(d, Linie({"tor t3 2 0 0 1 0 0 0 0 0 a 0 0 0 0 0 0"}));
    EXPECT_EQ(d.TorLiczba(), 1);
    EXPECT_EQ(d.ZwrLiczba(), 0);
    EXPECT_EQ(d.NazwaPosterunku2(), "");
    EXPECT_TRUE(d.AtrybutyPosterunku().empty());
}

TEST(PKWPlik, PoWczytaniuTopologiaGeometriaIStanyZwrotnic)
{
    TPKW d;
    // All three tracks meet at (0,0). Track k arrives from the left, p runs through the points'
    // second point (5,0) and m through the third, (5,5), so TorK is index 0 and Tor1 index 1.
    Wczytaj(d, Linie({"zwr 1 0 0 5 0 5 5 0 0 0", "tor k 2 -10 0 0 0 0 0 0 0 a 0 0 0 0 0 0",
                      "tor p 2 0 0 10 0 0 0 0 0 b 0 0 0 0 0 0", "tor m 2 0 0 10 10 0 0 0 0 c 0 0 0 0 0 0"}));
    EXPECT_EQ(d.ZwrDane(0).TorK, 0);
    EXPECT_EQ(d.ZwrDane(0).Tor1, 1);
    // Geometry, forced at the geometry zoom (0 after creation).
    EXPECT_EQ(d.TorDane(1).LiniaCiala, (TPKWLiniaP{{0, 0}, {0, 0}}));
    // The points' default state reached the tracks: A on the first branch's
    // end piece, B not drawn on the second's.
    EXPECT_EQ(d.TorDane(1).KoloryOdcPocz, (TPKWParaKolorow{0xA0A0A0, -2}));
    EXPECT_EQ(d.TorDane(2).KoloryOdcPocz, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(d.TorDane(0).Stan.Wartosc1, -1);

    // Inside a batch the links and geometry wait for its end.
    TPKW b;
    b.RozpocznijZmiany();
    Wczytaj(b, Linie({"zwr 1 0 0 5 0 5 5 0 0 0", "tor k 2 -10 0 0 0 0 0 0 0 a 0 0 0 0 0 0"}));
    // The elements exist at once, but -1 means no track is linked yet; ZakonczZmiany does the
    // linking.
    EXPECT_EQ(b.ZwrDane(0).TorK, -1);
    EXPECT_TRUE(b.TorDane(0).LiniaCiala.empty());
    b.ZakonczZmiany();
    EXPECT_EQ(b.ZwrDane(0).TorK, 0);
}

TEST(PKWPlik, BlednaLiniaKonczyWczytywanie)
{
    struct TPrzypadek {
        const char* Opis;
        TOUArrayOfString Linie;
        // Counted from 1 over every line, headers included, as the error message reports it.
        int32_t Linia;
        int32_t Tory;  // tracks kept
        int32_t Sygnaly;
    };
    // What stays of a failing line depends on where it fails. A bad point count is refused before
    // the element is added; a field missing near the end is noticed once the element is in the
    // diagram, so it stays.
    const std::vector<TPrzypadek> Przypadki = {
        {"a track of one point", {"tor a 2 0 0 1 0 0 0 0 0 a 0 0 0 0 0 0", "tor b 1 0 0 0 0 0 0 a 0 0 0 0 0 0"}, 2, 1,
         0},
        {"a polyline of one point", {"plinia l 1 0 0 1 0 -3 -1 8 0"}, 1, 0, 0},
        {"a signal of eleven fields: the element stays", {"sygn s 0 0 1 0 0 0 0 0 1"}, 1, 0, 1},
        {"a track lacking its attributes' fields: stays", {"tor a 2 0 0 1 0 0 0 0 0 a 0 0 0 0 0"}, 1, 1, 0},
        {"a negative outline count", {"przej x -1 0 0 0"}, 1, 0, 0},
        {"a count the line cannot hold allocates nothing", {"tor a 2000000000 0 0 1 0 0 0 0 0 a 0 0 0 0 0 0"}, 1, 0,
         0},
        {"a header of another kind", {"sygn s 0 0 1 0 0 0 0 0 1 0", "wersja sym 1 utf8"}, 2, 0, 1},
        {"a header without its encoding", {"wersja spw 1"}, 1, 0, 0},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        // The row is const and WczytajPlik needs an array it may change, hence the copy.
        TOUArrayOfString l = p.Linie;
        try {
            d.WczytajPlik(l, false, 0, 0);
            // This records the failure without leaving the loop, so the counts below are still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "TPKW: błąd przy wczytywaniu pliku schematu na linii " + std::to_string(p.Linia));
        }
        EXPECT_EQ(d.TorLiczba(), p.Tory);
        EXPECT_EQ(d.SygnLiczba(), p.Sygnaly);
        // The rows with a bad polyline or outline count must leave no such element behind.
        EXPECT_EQ(d.PLiniaLiczba() + d.PrzejLiczba(), 0);
    }

    // Links and geometry stay as they were before the failing load.
    TPKW d;
    Wczytaj(d, Linie({"sygn s 0 0 1 0 0 0 0 0 1 0", "tor a 2 0 0 1 0 0 0 0 0 a 0 0 0 0 0 0"}));
    ASSERT_EQ(d.SygnDane(0).TorPrzed, 0);
    // Track b ends at (0,0), where the signal starts, so a completed load could link it. The
    // second line fails first: b is in the diagram, but the signal's TorZa stays -1 and b has no
    // geometry.
    TOUArrayOfString Zle = {"tor b 2 -1 0 0 0 0 0 0 0 a 0 0 0 0 0 0", "tor c 1"};
    EXPECT_THROW(d.WczytajPlik(Zle, true, 0, 0), EORVAError);
    EXPECT_EQ(d.TorLiczba(), 2);
    EXPECT_EQ(d.SygnDane(0).TorZa, -1);
    EXPECT_TRUE(d.TorDane(1).LiniaCiala.empty());
}

}  // namespace pkw_plik_test
