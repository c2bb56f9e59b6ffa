// The screen geometry of tracks at the numbers the drawing parameters give:
// when it is rebuilt, outline mode, half widths, end pieces at points,
// joint widths and the gaps they cut, caps and corners with outline-offset
// rules, double and mark lines, the label point and area mark, rectangles.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_geometria_test {

using pkw_wspolne::S;
using pkw_wspolne::T;
using pkw_wspolne::Z;

TPKWParametry Parametry(const TPKW& d)
{
    return d.Parametry();
}

TEST(PKWGeometria, KiedyPrzeliczac)
{
    TPKW d;
    T(d, {0, 0, 10, 0}, 0, "a");
    d.UstawKolorTla(0x202020);
    EXPECT_TRUE(d.TorDane(0).LiniaCiala.empty());
    d.UstawParametry(Parametry(d));
    EXPECT_EQ(d.TorDane(0).LiniaCiala, (TPKWLiniaP{{0, 0}, {0, 0}}));
    d.PrzeliczGeometrie(false, 16);
    EXPECT_EQ(d.TorDane(0).LiniaCiala, (TPKWLiniaP{{0, 0}, {160, 0}}));
    EXPECT_FLOAT_EQ(d.KZ(), 1.0f);
    // Inside a batch nothing is rebuilt; a new base scale alone rebuilds
    // nothing either.
    d.RozpocznijZmiany();
    d.PrzeliczGeometrie(true, 32);
    EXPECT_EQ(d.ZoomGeometrii(), 16.0f);
    d.ZakonczZmiany();
    d.UstawSkaleBazowa(8);
    d.PrzeliczGeometrie(false, 16);
    EXPECT_FLOAT_EQ(d.KZ(), 1.0f);
    d.PrzeliczGeometrie(true, 16);
    EXPECT_FLOAT_EQ(d.KZ(), 2.0f);
}

TEST(PKWGeometria, TrybObrysu)
{
    const struct {
        const char* Opis;
        const char* Obwod;
        int32_t Kreska;
        float Zoom;
        bool Tryb;
    } Przypadki[] = {
        {"with a circuit at kZ 1: 3 pixels", "a", 4, 16, true},
        {"with a circuit at kZ 0.5: 2 pixels", "a", 4, 8, false},
        {"without a circuit, dashed", "", 4, 16, false},
        {"without a circuit, solid", "", 0, 16, true},
        {"without a circuit, solid, too thin", "", 0, 8, false},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        TPKWParametry par = Parametry(d);
        par.KreskaToruBezObw = p.Kreska;
        d.UstawParametry(par);
        T(d, {0, 0, 10, 0}, 0, p.Obwod);
        d.PrzeliczGeometrie(true, p.Zoom);
        EXPECT_EQ(d.TorDane(0).TrybObrysu, p.Tryb);
    }
}

TEST(PKWGeometria, ObrysIPolowySzerokosci)
{
    struct TPrzypadek {
        const char* Opis;
        int32_t Szer;
        std::vector<float> Punkty;
        TPKWLiniaP Obrys;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"width 3: 1 each side", 3, {0, 0, 10, 0}, {{0, -1}, {160, -1}, {160, 1}, {0, 1}}},
        {"width 4 left to right: 2 above, 1 below", 4, {0, 0, 10, 0}, {{0, -2}, {160, -2}, {160, 1}, {0, 1}}},
        {"width 4 right to left: still 2 above, 1 below", 4, {10, 0, 0, 0},
         {{160, 1}, {0, 1}, {0, -2}, {160, -2}}},
        {"width 1: raised to 1 each side", 1, {0, 0, 10, 0}, {{0, -1}, {160, -1}, {160, 1}, {0, 1}}},
        {"right, then down on the screen", 3, {0, 0, 10, 0, 10, -10},
         {{0, -1}, {161, -1}, {161, 160}, {159, 160}, {159, 1}, {0, 1}}},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        TPKWParametry par = Parametry(d);
        par.SzerToruObw = p.Szer;
        d.UstawParametry(par);
        TPKWTor& t = d.TorDodaj();
        t.Obwod = "a";
        for (size_t k = 0; k < p.Punkty.size(); k += 2)
            t.Punkty.push_back({p.Punkty[k], p.Punkty[k + 1]});
        d.PrzeliczGeometrie(true, 16);
        const TPKWTor r = d.TorDane(0);
        EXPECT_EQ(r.ObrysCiala, p.Obrys);
        const int32_t n = static_cast<int32_t>(p.Obrys.size());
        EXPECT_EQ(r.ZlaczeCialaPocz, (TPKWZlacze{0, n - 1}));
        EXPECT_EQ(r.ZlaczeCialaKon, (TPKWZlacze{n / 2 - 1, n / 2}));
    }
}

TEST(PKWGeometria, RegulyDwupunktowe)
{
    // An outer corner rule with a second point: both go in, second after.
    TPKW d;
    d.RegPrzesDodaj(1, 0, 0, 1, -1, 0, false, false, false, true, false, false, false, false, 2, -1, true, 1, -2);
    T(d, {0, 0, 10, 0, 10, -10}, 0, "a");
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).ObrysCiala,
              (TPKWLiniaP{{0, -1}, {162, -1}, {161, -2}, {161, 160}, {159, 160}, {159, 1}, {0, 1}}));
    EXPECT_EQ(d.TorDane(0).ZlaczeCialaKon, (TPKWZlacze{3, 4}));
    EXPECT_EQ(d.TorDane(0).ZlaczeCialaPocz, (TPKWZlacze{0, 6}));
    // The double and mark lines keep one point per body point.
    EXPECT_EQ(d.TorDane(0).PodwCiala[0].size(), 3u);

    // At the end cap of the left side the second point lies before the first.
    TPKW e;
    e.RegPrzesDodaj(-1, 0, 0, 0, 1, 0, false, false, false, true, false, false, false, false, 1, -2, true, 2, -1);
    T(e, {0, 0, 10, 0}, 0, "a");
    e.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(e.TorDane(0).ObrysCiala, (TPKWLiniaP{{0, -1}, {162, -1}, {161, -2}, {160, 1}, {0, 1}}));
    EXPECT_EQ(e.TorDane(0).ZlaczeCialaKon, (TPKWZlacze{2, 3}));
    EXPECT_EQ(e.TorDane(0).ZlaczeCialaPocz, (TPKWZlacze{0, 4}));
}

// Points at (0, 0): root from the left, the first branch to the right, the
// second up and to the right.
void Rozjazd(TPKW& d, const std::string& Niesc = "")
{
    Z(d, {0, 0}, {5, 0}, {5, 5}).Atrybuty = {{"niesc", Niesc}};
    T(d, {-10, 0, 0, 0}, 0, "k");
    T(d, {0, 0, 10, 0}, 0, "a");
    T(d, {0, 0, 10, 10}, 0, "b");
}

TEST(PKWGeometria, OdcinkiKoncoweNaRozjezdzie)
{
    for (const char* Niesc : {"", "0"}) {
        SCOPED_TRACE(Niesc);
        TPKW d;
        Rozjazd(d, Niesc);
        d.BudujTopologie();
        d.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(d.TorDane(0).LiniaCiala, (TPKWLiniaP{{-160, 0}, {0, 0}}));
        EXPECT_TRUE(d.TorDane(0).LiniaKon.empty());
        EXPECT_EQ(d.TorDane(1).LiniaPocz, (TPKWLiniaP{{0, 0}, {11, 0}}));
        EXPECT_EQ(d.TorDane(1).LiniaCiala, (TPKWLiniaP{{11, 0}, {160, 0}}));
        // 9 pixels along the diagonal.
        EXPECT_EQ(d.TorDane(2).LiniaPocz, (TPKWLiniaP{{0, 0}, {6, -6}}));
        EXPECT_EQ(d.TorDane(2).LiniaCiala, (TPKWLiniaP{{6, -6}, {160, -160}}));
        // The end piece's outline and its joints.
        EXPECT_EQ(d.TorDane(1).ObrysPocz, (TPKWLiniaP{{0, -1}, {11, -1}, {11, 1}, {0, 1}}));
        EXPECT_EQ(d.TorDane(1).ZlaczePoczWierzch, (TPKWZlacze{0, 3}));
        EXPECT_EQ(d.TorDane(1).ZlaczePoczCiecie, (TPKWZlacze{1, 2}));
        EXPECT_EQ(d.TorDane(1).PodwPocz[0], (TPKWLiniaP{{0, -2}, {11, -2}}));
        EXPECT_EQ(d.TorDane(1).PodwPocz[1], (TPKWLiniaP{{0, 2}, {11, 2}}));
        EXPECT_EQ(d.TorDane(1).ZnakPocz[0], (TPKWLiniaP{{0, -6}, {11, -6}}));
    }
    for (const char* Niesc : {"1", "tak"}) {
        SCOPED_TRACE(Niesc);
        TPKW d;
        Rozjazd(d, Niesc);
        d.BudujTopologie();
        d.PrzeliczGeometrie(true, 16);
        EXPECT_TRUE(d.TorDane(1).LiniaPocz.empty());
        EXPECT_EQ(d.TorDane(1).LiniaCiala, (TPKWLiniaP{{0, 0}, {160, 0}}));
    }
}

TEST(PKWGeometria, OdcinekKoncowyNaKoncuToru)
{
    TPKW d;
    Z(d, {0, 0}, {5, 0}, {5, 5});
    T(d, {10, 0, 0, 0}, 0, "a");
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    const TPKWTor t = d.TorDane(0);
    EXPECT_EQ(t.LiniaKon, (TPKWLiniaP{{0, 0}, {11, 0}}));
    EXPECT_EQ(t.LiniaCiala, (TPKWLiniaP{{160, 0}, {11, 0}}));
    // [vertex right, cut right, cut left, vertex left] for a track drawn
    // right to left: its right is above.
    EXPECT_EQ(t.ObrysKon, (TPKWLiniaP{{0, -1}, {11, -1}, {11, 1}, {0, 1}}));
    EXPECT_EQ(t.ZlaczeKonWierzch, (TPKWZlacze{0, 3}));
    EXPECT_EQ(t.ZlaczeKonCiecie, (TPKWZlacze{1, 2}));
}

TEST(PKWGeometria, OdcinekDluzszyOdOdcinkaToru)
{
    TPKW d;
    TPKWParametry par = Parametry(d);
    par.DlOdcProsty = 200;
    d.UstawParametry(par);
    Z(d, {0, 0}, {5, 0}, {5, 5});
    T(d, {0, 0, 10, 0}, 0, "a");
    T(d, {0, 0, 5, 5, 5, 10}, 0, "b");
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).LiniaPocz, (TPKWLiniaP{{0, 0}, {160, 0}}));
    EXPECT_TRUE(d.TorDane(0).LiniaCiala.empty());
    EXPECT_TRUE(d.TorDane(0).ObrysCiala.empty());
    EXPECT_EQ(d.TorDane(0).ObrysPocz.size(), 4u);
    // The diagonal end piece is 9 pixels: a body of three points loses none.
    EXPECT_EQ(d.TorDane(1).LiniaPocz, (TPKWLiniaP{{0, 0}, {6, -6}}));
    EXPECT_EQ(d.TorDane(1).LiniaCiala.size(), 3u);

    par.DlOdcUkosny = 1000;
    d.UstawParametry(par);
    EXPECT_EQ(d.TorDane(1).LiniaPocz, (TPKWLiniaP{{0, 0}, {80, -80}}));
    EXPECT_EQ(d.TorDane(1).LiniaCiala, (TPKWLiniaP{{80, -80}, {80, -160}}));
}

TEST(PKWGeometria, SzerokosciZlaczy)
{
    struct TPrzypadek {
        const char* Opis;
        const char* Obw0;
        int32_t Typ0;
        const char* Obw1;
        int32_t Typ1;
        bool Sygnal;
        int32_t Szer;
    };
    const TPrzypadek Przypadki[] = {
        {"two circuits: the first joint width", "a", 0, "b", 0, false, 1},
        {"one of type 6: the second", "a", 6, "b", 0, false, 2},
        {"the other of type 6", "a", 0, "b", 6, false, 2},
        {"one circuit", "a", 0, "a", 0, false, 0},
        {"one without circuit", "a", 0, "", 0, false, 0},
        {"at a signal the tracks are not neighbours", "a", 0, "b", 0, true, 0},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        T(d, {0, 0, 10, 0}, p.Typ0, p.Obw0);
        T(d, {10, 0, 20, 0}, p.Typ1, p.Obw1);
        if (p.Sygnal)
            S(d, 0, {10, 0}, {11, 0});
        d.BudujTopologie();
        d.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(d.TorDane(0).SzerZlaczaKon, p.Szer);
        EXPECT_EQ(d.TorDane(1).SzerZlaczaPocz, p.Szer);
        EXPECT_EQ(d.TorDane(0).SzerZlaczaPocz, 0);
        EXPECT_EQ(d.TorDane(1).SzerZlaczaKon, 0);
    }

    // A type 7 track has no joints and makes none.
    TPKW d;
    T(d, {0, 0, 10, 0}, 7, "a");
    T(d, {10, 0, 20, 0}, 0, "b");
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).SzerZlaczaKon, 0);
    EXPECT_EQ(d.TorDane(1).SzerZlaczaPocz, 0);
}

TEST(PKWGeometria, ZlaczeKorzeniaRozjazdu)
{
    // The root gets the first joint width at the vertex whatever the
    // circuits (here none); a branch none.
    for (int32_t Szer2 : {2, 0}) {
        SCOPED_TRACE(Szer2);
        TPKW d;
        TPKWParametry par = Parametry(d);
        par.SzerZlacza2 = Szer2;
        d.UstawParametry(par);
        Z(d, {0, 0}, {5, 0}, {5, 5});
        T(d, {-10, 0, 0, 0});
        T(d, {0, 0, 10, 0});
        d.BudujTopologie();
        d.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(d.TorDane(0).SzerZlaczaKon, 1);
        EXPECT_EQ(d.TorDane(1).SzerZlaczaPocz, 0);
    }
    // Neither joint width positive: no joints at all.
    TPKW d;
    TPKWParametry par = Parametry(d);
    par.SzerZlacza1 = 0;
    par.SzerZlacza2 = 0;
    d.UstawParametry(par);
    Rozjazd(d);
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).SzerZlaczaKon, 0);
}

TEST(PKWGeometria, PrzerwaZlacza)
{
    TPKW d;
    T(d, {0, 0, 10, 0}, 0, "a");
    T(d, {10, 0, 20, 0}, 0, "b");
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    // Both outlines draw back from the joint at x 160.
    EXPECT_EQ(d.TorDane(0).ObrysCiala, (TPKWLiniaP{{0, -1}, {159, -1}, {159, 1}, {0, 1}}));
    EXPECT_EQ(d.TorDane(1).ObrysCiala, (TPKWLiniaP{{161, -1}, {320, -1}, {320, 1}, {161, 1}}));
    EXPECT_TRUE(d.TorDane(0).BezZlacza[zlCialoKon]);
    EXPECT_FALSE(d.TorDane(0).BezZlacza[zlCialoPocz]);
    EXPECT_TRUE(d.TorDane(1).BezZlacza[zlCialoPocz]);
    // The double lines of an outlined track end at the gap too.
    EXPECT_EQ(d.TorDane(0).PodwCiala[0].back(), (TPoint{159, -2}));
    // Mark lines never.
    EXPECT_EQ(d.TorDane(0).ZnakCiala[0].back(), (TPoint{160, -6}));

    // Not in outline mode: no gap.
    d.PrzeliczGeometrie(true, 8);
    EXPECT_EQ(d.TorDane(0).ObrysCiala.back(), (TPoint{0, 1}));
    EXPECT_EQ(d.TorDane(0).ObrysCiala[1], (TPoint{80, -1}));
    EXPECT_FALSE(d.TorDane(0).BezZlacza[zlCialoKon]);
}

TEST(PKWGeometria, LiniePodwojneIZnakowe)
{
    TPKW d;
    T(d, {0, 0, 10, 0});
    T(d, {10, 5, 0, 5});
    T(d, {0, 20, 10, 30});
    d.PrzeliczGeometrie(true, 16);
    const TPKWTor a = d.TorDane(0);
    EXPECT_EQ(a.PodwCiala[0], (TPKWLiniaP{{0, -2}, {160, -2}}));
    EXPECT_EQ(a.PodwCiala[1], (TPKWLiniaP{{0, 2}, {160, 2}}));
    // Spacing 12: half widths 6 and 5.
    EXPECT_EQ(a.ZnakCiala[0], (TPKWLiniaP{{0, -6}, {160, -6}}));
    EXPECT_EQ(a.ZnakCiala[1], (TPKWLiniaP{{0, 5}, {160, 5}}));
    EXPECT_EQ(a.ZnakWzor[0], a.ZnakCiala[0]);
    EXPECT_EQ(a.ZnakWzor[1], a.ZnakCiala[1]);
    // Drawn right to left: the first mark line stays above.
    const TPKWTor b = d.TorDane(1);
    EXPECT_EQ(b.ZnakCiala[0], (TPKWLiniaP{{160, -86}, {0, -86}}));
    EXPECT_EQ(b.ZnakCiala[1], (TPKWLiniaP{{160, -75}, {0, -75}}));
    EXPECT_EQ(b.PodwCiala[0], (TPKWLiniaP{{160, -78}, {0, -78}}));
    // A diagonal double line ends on the horizontal through the end point;
    // a mark line square to the line.
    const TPKWTor c = d.TorDane(2);
    EXPECT_EQ(c.PodwCiala[0].front(), (TPoint{-2, -320}));
    EXPECT_EQ(c.ZnakCiala[0].front(), (TPoint{-4, -324}));
}

TEST(PKWGeometria, SrodekIObszar)
{
    struct TPrzypadek {
        const char* Opis;
        std::vector<float> Punkty;
        int32_t DlZnacznika;
        bool Nazwa;
        TPKWPnt2 Kotwica;
        TPoint Srodek;
        TPKWLiniaP Obszar;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"two points: the middle; a band along the body", {0, 0, 10, 0}, 0, false, {}, {80, 0},
         {{0, -8}, {160, -8}, {160, 7}, {0, 7}}},
        {"four segments: the middle of the second", {0, 0, 10, 0, 20, 10, 30, 10, 40, 0}, -1, false, {}, {240, -80},
         {}},
        {"a label beside the third segment: the foot on it", {0, 0, 10, 0, 20, 10, 30, 10, 40, 0}, -1, true,
         {25, 11}, {400, -160}, {}},
        {"a marker at the middle", {0, 0, 10, 0}, 20, false, {}, {80, 0}, {{70, -8}, {89, -8}, {89, 7}, {70, 7}}},
        {"a marker that does not fit beside the label point moves to the middle", {0, 0, 10, 0}, 20, true,
         {0.5f, 1}, {8, 0}, {{70, -8}, {89, -8}, {89, 7}, {70, 7}}},
        {"a marker that fits beside the label point", {0, 0, 10, 0}, 20, true, {5.5f, 1}, {88, 0},
         {{78, -8}, {97, -8}, {97, 7}, {78, 7}}},
        {"a marker longer than the segment: the segment's length", {0, 0, 10, 0}, 200, false, {}, {80, 0},
         {{0, -8}, {159, -8}, {159, 7}, {0, 7}}},
        {"a label farther than 1000 pixels: no centre", {0, 0, 10, 0}, -1, true, {5, 100}, {}, {}},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        TPKWParametry par = Parametry(d);
        par.DlZnacznikaToru = p.DlZnacznika;
        d.UstawParametry(par);
        TPKWTor& t = d.TorDodaj();
        for (size_t k = 0; k < p.Punkty.size(); k += 2)
            t.Punkty.push_back({p.Punkty[k], p.Punkty[k + 1]});
        t.OpisNazwy = p.Nazwa;
        t.PktNazwy = p.Kotwica;
        d.PrzeliczGeometrie(true, 16);
        EXPECT_EQ(d.TorDane(0).Srodek, p.Srodek);
        if (p.DlZnacznika >= 0) {
            EXPECT_EQ(d.TorDane(0).Obszar, p.Obszar);
        }
    }
    // A band of 2n points.
    TPKW d;
    T(d, {0, 0, 10, 0, 20, 10});
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).Obszar.size(), 6u);
}

TEST(PKWGeometria, Prostokaty)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    TPKWTor& t = T(d, {0, 0, 10, 0}, 0, "a");
    t.OpisStanu = true;
    t.PktStanu = {5, 2};
    t.OpisNazwy = true;  // without a second name: no box
    t.PktNazwy = {5, 0};
    d.PrzeliczGeometrie(true, 16);
    TPKWTor r = d.TorDane(0);
    EXPECT_EQ(r.ProstGeom, (TRect{-1, -20, 161, 20}));
    // " 000000 " at 10 points: 13 pixels high, 52 wide.
    EXPECT_EQ(r.ProstOpisu, (TRect{54, -39, 106, -25}));
    EXPECT_EQ(r.ProstCaly, (TRect{-1, -39, 161, 20}));

    // The name and circuit labels with their second names; the state label
    // keeps its box whatever text it shows.
    TPKWStanToru s = d.TorStan(0);
    s.Opis = "123456789";
    d.TorUstawStan(0, s);
    TPKW e;
    pkw_wspolne::UzyjMiaryStalej(e);
    TPKWTor& u = T(e, {0, 0, 10, 0}, 0, "a");
    u.Nazwa2 = "T1";
    u.OpisNazwy = true;
    u.PktNazwy = {0, 5};
    u.Obwod2 = "a2";
    u.OpisObwodu = true;
    u.PktObwodu = {10, -5};
    e.PrzeliczGeometrie(true, 16);
    // " T1 " and " a2 ": 26 pixels wide, 13 high.
    EXPECT_EQ(e.TorDane(0).ProstOpisu, (TRect{-13, -87, 173, 87}));
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).ProstOpisu, (TRect{54, -39, 106, -25}));
}

TEST(PKWGeometria, OgromneWspolrzedneIZoom)
{
    // Coordinates and zooms far beyond any screen are limited before they
    // become integers; not-a-number reads as 0.
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    T(d, {0, 0, 1e30f, -1e30f}, 0, "a").OpisStanu = true;
    T(d, {std::nanf(""), 0, 10, 0});
    d.OpisDodaj().Pkt = {3e38f, 3e38f};
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(0).LiniaCiala[1], (TPoint{1000000000, 1000000000}));
    EXPECT_EQ(d.TorDane(1).LiniaCiala[0], (TPoint{0, 0}));
    d.PrzeliczGeometrie(true, 1e30f);
    EXPECT_EQ(d.TorDane(1).LiniaCiala[1], (TPoint{1000000000, 0}));
    d.PrzeliczGeometrie(true, -1e30f);
    EXPECT_EQ(d.TorDane(1).LiniaCiala[1], (TPoint{-1000000000, 0}));
}

}  // namespace pkw_geometria_test
