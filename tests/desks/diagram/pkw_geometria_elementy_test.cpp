// The screen geometry of points, crossings, free elements and template-drawn
// elements: markers, barrier lines, template placement and rectangles,
// label boxes.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <string>

#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_geometria_elementy_test {

using pkw_wspolne::P;
using pkw_wspolne::S;
using pkw_wspolne::T;
using pkw_wspolne::W;
using pkw_wspolne::Z;

// Points at the origin: the first branch runs right (horizontal), the
// second up and right; a second set coupled with it on request.
void Rozjazd(TPKW& d, int32_t Typ, bool Sprzezona, float Ciag = 0)
{
    TPKWParametry p = d.Parametry();
    p.CiagZnacznikaZwr = Ciag;
    d.UstawParametry(p);
    TPKWZwr& z = Z(d, {0, 0}, {5, 0}, {5, 5});
    z.Typ = Typ;
    z.Nazwa2 = "Z1";
    z.PktOpisu2 = {0, -1};
    if (Sprzezona)
        Z(d, {0, 0}, {-5, 0}, {-5, 5});
    T(d, {-10, 0, 0, 0});
    T(d, {0, 0, 10, 0});
    T(d, {0, 0, 10, 10});
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
}

TEST(PKWGeometriaElementow, ZnacznikZwrotnicy)
{
    const struct {
        const char* Opis;
        int32_t Typ;
        bool Sprzezona;
        float Ciag;
        TPoint Srodek;
    } Przypadki[] = {
        {"single: 0.273 of the way to the cut point", 0, false, 0, {4, 0}},
        {"coupled: 0.727", 0, true, 0, {8, 0}},
        {"coupled but of type 3: 0.273", 3, true, 0, {4, 0}},
        {"pulled half way towards the other leg", 0, false, 0.5f, {5, -3}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        pkw_wspolne::UzyjMiaryStalej(d);
        Rozjazd(d, p.Typ, p.Sprzezona, p.Ciag);
        const TPKWZwr z = d.ZwrDane(0);
        EXPECT_EQ(z.Srodek, p.Srodek);
        // 16 by 16 along the horizontal leg.
        const TPoint c = p.Srodek;
        EXPECT_EQ(z.Korpus, (TPKWLiniaP{{c.X - 8, c.Y - 8}, {c.X + 7, c.Y - 8}, {c.X + 7, c.Y + 7}, {c.X - 8, c.Y + 7}}));
    }

    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    Rozjazd(d, 0, false);
    const TPKWZwr z = d.ZwrDane(0);
    // The indicator of size 0 half way along the leg: four points within a
    // pixel of (6, 0).
    EXPECT_EQ(z.Wskaznik, (TPKWLiniaP{{6, 0}, {5, 0}, {5, -1}, {6, -1}}));
    EXPECT_EQ(z.ProstGeom, (TRect{-16, -20, 24, 20}));
    // " Z1 " at 8 points: 11 pixels high, 22 wide.
    EXPECT_EQ(z.ProstOpisu, (TRect{-11, 10, 11, 22}));
    EXPECT_EQ(z.ProstCaly, (TRect{-16, -20, 24, 22}));
}

TEST(PKWGeometriaElementow, ZnacznikMiedzyNogami)
{
    TPKW d;
    Z(d, {0, 0}, {5, 5}, {5, -5});
    T(d, {0, 0, 10, 10});
    T(d, {0, 0, 10, -10});
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    // Both legs diverge: between their cut points (6, -6) and (6, 6), along
    // the bisector.
    const TPKWZwr z = d.ZwrDane(0);
    EXPECT_EQ(z.Srodek, (TPoint{2, 0}));
    EXPECT_EQ(z.Korpus, (TPKWLiniaP{{-6, -8}, {9, -8}, {9, 7}, {-6, 7}}));

    // Two equal points: no marker, no rectangles.
    TPKW e;
    Z(e, {0, 0}, {5, 5}, {5, 5}).Nazwa2 = "X";
    e.PrzeliczGeometrie(true, 16);
    EXPECT_TRUE(e.ZwrDane(0).Korpus.empty());
    EXPECT_EQ(e.ZwrDane(0).ProstCaly, TRect{});
}

TEST(PKWGeometriaElementow, Szlabany)
{
    const struct {
        int32_t Odstep;
        int32_t Gora;  // barrier line 2, above the area line
        int32_t Dol;   // barrier line 1
    } Przypadki[] = {{10, -4, 5}, {11, -5, 5}, {2, -1, 1}};
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Odstep);
        TPKW d;
        TPKWParametry par = d.Parametry();
        par.OdstepSzlabanow = p.Odstep;
        d.UstawParametry(par);
        P(d, {0, 0, 10, 0});
        d.PrzeliczGeometrie(true, 16);
        const TPKWPrzej r = d.PrzejDane(0);
        EXPECT_EQ(r.LiniaObszaru, (TPKWLiniaP{{0, 0}, {160, 0}}));
        EXPECT_EQ(r.Szlaban1, (TPKWLiniaP{{0, p.Dol}, {160, p.Dol}}));
        EXPECT_EQ(r.Szlaban2, (TPKWLiniaP{{0, p.Gora}, {160, p.Gora}}));
    }
    // Rectangle: the area line and the barrier lines with their margins.
    TPKW d;
    P(d, {0, 0, 10, 0});
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.PrzejDane(0).ProstGeom, (TRect{-1, -6, 161, 6}));
    EXPECT_EQ(d.PrzejDane(0).ProstCaly, (TRect{-1, -6, 161, 6}));
}

// A template: a vertical bar from (0, -2) to (0, 2) of width 1.
void Belka(TPKW& d)
{
    TOUArrayOfString Linie = {"wersja sym 1 utf8", "plinia b 2 0 -2 0 2 1 0 -3 -1 8"};
    d.SzSymbWczytaj("b", Linie, 1, 1, 0, 0);
}

TEST(PKWGeometriaElementow, SzablonyNaElementach)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    Belka(d);
    W(d, {1, 1}, {2, 1}).SzSymb2 = "b";
    TPKWSygn& s = S(d, 0, {0, 0}, {1, 0});
    s.SzSymb2 = "b";
    s.Przesuniecie = 2;
    TPKWSygn& l = S(d, 0, {0, 0}, {-1, 0});
    l.SzSymb2 = "b";
    l.Przesuniecie = 2;
    TPKWSygn& g = S(d, 0, {0, 0}, {0, 1});
    g.SzSymb2 = "b";
    TPKWSygn& z = S(d, 0, {3, 3}, {3, 3});  // no direction: no figure
    z.SzSymb2 = "b";
    d.BlokDodaj().SzSymb1 = "b";  // only the second template is placed
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.WkDane(0).ProstGeom, (TRect{15, -19, 17, -13}));
    // Moved 2 units along the signal.
    EXPECT_EQ(d.SygnDane(0).ProstGeom, (TRect{31, -3, 33, 3}));
    EXPECT_EQ(d.SygnDane(1).ProstGeom, (TRect{-33, -3, -31, 3}));
    // Pointing up: the bar turns to lie across.
    EXPECT_EQ(d.SygnDane(2).ProstGeom, (TRect{-3, -1, 3, 1}));
    EXPECT_EQ(d.SygnDane(3).ProstGeom, TRect{});
    EXPECT_EQ(d.SygnDane(0).ProstCaly, d.SygnDane(0).ProstGeom);
    EXPECT_EQ(d.BlokDane(0).ProstGeom, TRect{});
    // The element holds the template's state.
    EXPECT_EQ(d.SygnStanSymb(0).PLinie.size(), 1u);
}

TEST(PKWGeometriaElementow, OpisySygnalow)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    TPKWParametry par = d.Parametry();
    par.OpisSygnWyr.Rozmiar = 20;
    d.UstawParametry(par);
    const struct {
        const char* Opis;
        const char* Nazwa2;
        int32_t Typ;
        TRect Prost;
    } Przypadki[] = {
        {"Tm at the start is left out", "Tm12", 0, {-13, -7, 13, 7}},
        {"Tm further on stays", "xTm1", 0, {-20, -7, 20, 7}},
        {"tm in another case stays", "tm12", 0, {-20, -7, 20, 7}},
        {"types 4, 7 and 12 with their own size", "Tm12", 7, {-27, -14, 27, 14}},
        {"no second name: no label", "", 0, {}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW e;
        pkw_wspolne::UzyjMiaryStalej(e);
        e.UstawParametry(par);
        TPKWSygn& s = S(e, p.Typ, {0, 0}, {1, 0});
        s.Nazwa2 = p.Nazwa2;
        e.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(e.SygnDane(0).ProstOpisu, p.Prost);
        EXPECT_EQ(e.SygnDane(0).ProstCaly, p.Prost);
    }
}

TEST(PKWGeometriaElementow, ObrysSzablonu)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    TOUArrayOfString Linie = {"wersja sym 1 utf8", "plinia l 2 0 0 10 0 1 0 -3 -1 8", "kolo k 5 0 3 2 -3 -1 8",
                              "opis t AB 0 20 0 Arial 8 0 0 0 -3 -3 -1 8"};
    d.SzSymbWczytaj("s", Linie, 1, 1, 0, 0);
    d.PrzeliczGeometrie(true, 16);
    TRect r;
    d.ObrysSzablonu(0, 1, 1, 1, 0, 100, 100, r);
    // The line with margin 1, the circle with Ceil(1 + 3) = 4, "AB" at 8
    // points (11 pixels: a box of 12 by 12) at (100, 120).
    EXPECT_EQ(r, (TRect{94, 96, 111, 126}));
    // Mirrored in x.
    TRect m;
    d.ObrysSzablonu(0, -1, 1, 1, 0, 100, 100, m);
    EXPECT_EQ(m, (TRect{89, 96, 106, 126}));
    // An invalid template grows nothing.
    TRect n;
    d.ObrysSzablonu(1, 1, 1, 1, 0, 100, 100, n);
    EXPECT_EQ(n, TRect{});

    // A placed symbol, plain and mirrored.
    TPKWSymbol& y = d.SymbolDodaj();
    y.SzSymb = "s";
    y.Pkt = {1, -1};
    TPKWSymbol& x = d.SymbolDodaj();
    x.SzSymb = "s";
    x.Pkt = {1, -1};
    x.SkalaX = -1;
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.SymbolDane(0).ProstSzablonu, (TRect{10, 12, 27, 42}));
    EXPECT_EQ(d.SymbolDane(1).ProstSzablonu, (TRect{5, 12, 22, 42}));
    EXPECT_EQ(d.SymbolDane(1).ProstCaly, d.SymbolDane(1).ProstSzablonu);
}

TEST(PKWGeometriaElementow, OpisyILinieSwobodne)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    const struct {
        std::string Tekst;
        int32_t Wyr;
        TRect Prost;
    } Opisy[] = {
        {"ab", 0, {10, -22, 22, -10}},
        {"ab", 1, {4, -22, 16, -10}},
        {"", 0, {-3, -22, 35, -10}},  // "[tekst]": 38 pixels
    };
    for (const auto& o : Opisy) {
        TPKWOpis& e = d.OpisDodaj();
        e.Pkt = {1, 1};
        e.Elem.Wyrownanie = o.Wyr;
        e.Stan.Tekst = o.Tekst;
    }
    TPKWPLinia& l = d.PLiniaDodaj();
    l.Punkty = {{0, 0}, {1, 0}, {1, 1}};
    l.Stan.Grubosc = 3;
    TPKWPLinia& u = d.PLiniaDodaj();
    u.Punkty = {{0, 0}, {1, 1}};
    d.PrzeliczGeometrie(true, 16);
    for (size_t i = 0; i < std::size(Opisy); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.OpisDane(static_cast<int32_t>(i)).ProstOpisu, Opisy[i].Prost);
        EXPECT_EQ(d.OpisDane(static_cast<int32_t>(i)).ProstCaly, Opisy[i].Prost);
    }
    EXPECT_EQ(d.PLiniaDane(0).Elem.Punkty, (TPKWLiniaP{{0, 0}, {16, 0}, {16, -16}}));
    EXPECT_TRUE(d.PLiniaDane(0).Elem.Ortogonalna);
    EXPECT_FALSE(d.PLiniaDane(1).Elem.Ortogonalna);
    EXPECT_EQ(d.PLiniaDane(0).ProstLinii, (TRect{-1, -17, 17, 1}));
    EXPECT_EQ(d.PLiniaDane(0).ProstCaly, (TRect{-1, -17, 17, 1}));
}

TEST(PKWGeometriaElementow, PrzejazdZSzablonamiStron)
{
    TPKW d;
    Belka(d);
    TPKWPrzej& p = P(d, {0, 0, 10, 0});
    p.SzSymb[1] = "b";
    p.SzSymb[3] = "b";
    p.KatStrony1 = 0;
    p.KatStrony2 = 0;
    d.PrzeliczGeometrie(true, 16);
    // The bars at both ends of the area line.
    EXPECT_EQ(d.PrzejDane(0).ProstGeom, (TRect{-1, -6, 161, 6}));
    EXPECT_EQ(d.PrzejStanSymb(0, 1).PLinie.size(), 1u);
    EXPECT_EQ(d.PrzejStanSymb(0, 2).PLinie.size(), 1u);
}

}  // namespace pkw_geometria_elementy_test
