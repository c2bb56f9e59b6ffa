// Screen coordinates of a view both ways and the hit test with its kind
// order, track filters, distances and ties.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_ekran_test {

using pkw_wspolne::S;
using pkw_wspolne::T;

TEST(PKWEkran, EkranXY)
{
    // Integer halves: 1001 gives 500.
    EXPECT_EQ(TPKW::EkranX(1001, 0, 0, 16), 500);
    EXPECT_EQ(TPKW::EkranX(1000, 2, 1, 16), 516);
    EXPECT_EQ(TPKW::EkranY(601, 2, 1, 16), 300 - 16);
    EXPECT_EQ(TPKW::EkranY(600, -1, 0, 16), 316);
    // Halves to even.
    EXPECT_EQ(TPKW::EkranX(100, 0.5f, 0, 5), 52);
    EXPECT_EQ(TPKW::EkranX(100, 0.5f, 0, 3), 52);
    EXPECT_EQ(TPKW::EkranY(100, -0.5f, 0, 5), 52);
    // Far points are limited, not wrapped.
    EXPECT_EQ(TPKW::EkranX(100, 1e30f, 0, 16), 1000000000);
}

TEST(PKWEkran, PrzeliczPunkt)
{
    // Real halves: 1001 gives 500.5.
    TPKWPnt2 p = TPKW::PrzeliczPunkt(500, 300, 1001, 600, 0, 0, 10, 0);
    EXPECT_FLOAT_EQ(p.x, -0.05f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    p = TPKW::PrzeliczPunkt(532, 284, 1000, 600, 1, 2, 16, 0);
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 3.0f);
    // Back and forth.
    EXPECT_EQ(TPKW::EkranX(1000, p.x, 1, 16), 532);
    EXPECT_EQ(TPKW::EkranY(600, p.y, 2, 16), 284);
    // Grid steps, halves to even: 2.5 steps of 2 give 4, 3.5 steps give 8.
    p = TPKW::PrzeliczPunkt(505, 300, 1000, 600, 0, 0, 1, 2);
    EXPECT_FLOAT_EQ(p.x, 4.0f);
    p = TPKW::PrzeliczPunkt(507, 293, 1000, 600, 0, 0, 1, 2);
    EXPECT_FLOAT_EQ(p.x, 8.0f);
    EXPECT_FLOAT_EQ(p.y, 8.0f);
    p = TPKW::PrzeliczPunkt(506, 300, 1000, 600, 0, 0, 1, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 6.0f);
    // A zoom of 0 or less gives the origin.
    for (float z : {0.0f, -2.0f}) {
        p = TPKW::PrzeliczPunkt(10, 10, 100, 100, 5, 5, z, 0);
        EXPECT_EQ(p, (TPKWPnt2{0, 0}));
    }
}

// A track along y = 0 from x 0 to 10 and a signal standing on it.
void TorISygnal(TPKW& d, float SygnX)
{
    TOUArrayOfString l = {"plinia b 2 -8 -8 8 8 1 0 -3 -1 8"};
    d.SzSymbWczytaj("s", l, 1, 1, 0, 0);
    T(d, {0, 0, 10, 0});
    S(d, 0, {SygnX, 0}, {SygnX + 1, 0}).SzSymb2 = "s";
    d.PrzeliczGeometrie(true, 16);
}

TEST(PKWEkran, TorISygnalNaNim)
{
    const struct {
        const char* Opis;
        float SygnX;  // the signal's centre is SygnX × 16 pixels from x 0
        float x;      // the point on the track
        int32_t Rodzaj;
    } Przypadki[] = {
        {"the signal's centre 3 pixels away: the signal", 5, 5 + 3.0f / 16, 3},
        {"5 pixels away: the track, which comes first", 5, 5 + 5.0f / 16, 0},
        {"on the centre", 5, 5, 3},
        {"outside the signal's rectangle", 5, 8, 0},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        TorISygnal(d, p.SygnX);
        int32_t Rodzaj = 9;
        int32_t Indeks = 9;
        EXPECT_TRUE(d.ElementWPunkcie(false, false, p.x, 0, false, false, Rodzaj, Indeks));
        EXPECT_EQ(Rodzaj, p.Rodzaj);
        EXPECT_EQ(Indeks, 0);
    }
    // Nothing there.
    TPKW d;
    TorISygnal(d, 5);
    int32_t Rodzaj = 9;
    int32_t Indeks = 9;
    EXPECT_FALSE(d.ElementWPunkcie(false, false, 30, 30, false, false, Rodzaj, Indeks));
    EXPECT_EQ(Rodzaj, -1);
    EXPECT_EQ(Indeks, -1);
    // An element whose geometry was never built is never hit.
    TPKW e;
    T(e, {0, 0, 10, 0});
    EXPECT_FALSE(e.ElementWPunkcie(false, false, 5, 0, false, false, Rodzaj, Indeks));
}

TEST(PKWEkran, FiltryTorow)
{
    struct TPrzypadek {
        const char* Opis;
        int32_t Typ;
        const char* Nazwa2;
        const char* Obwod2;
        bool f1, f2, f3, f4;
        bool Trafiony;
    };
    const TPrzypadek Przypadki[] = {
        {"type 7 never", 7, "a", "b", false, false, false, false, false},
        {"no filter", 0, "", "", false, false, false, false, true},
        {"filter 1 without a second name", 0, "", "b", true, false, false, false, false},
        {"filter 1 with a second name", 0, "a", "", true, false, false, false, true},
        {"filter 2 without a second circuit name", 0, "a", "", false, true, false, false, false},
        {"filter 3, type 3", 3, "a", "b", false, false, true, false, false},
        {"filter 3, type 5", 5, "a", "b", false, false, true, false, false},
        {"filter 3, type 6", 6, "a", "b", false, false, true, false, true},
        {"filter 4, type 6", 6, "a", "b", false, false, false, true, false},
        {"filter 4, type 5", 5, "a", "b", false, false, false, true, true},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        TPKWTor& t = T(d, {0, 0, 10, 0}, p.Typ);
        t.Nazwa2 = p.Nazwa2;
        t.Obwod2 = p.Obwod2;
        d.PrzeliczGeometrie(true, 16);
        int32_t Rodzaj = 0;
        int32_t Indeks = 0;
        EXPECT_EQ(d.ElementWPunkcie(p.f1, p.f2, 5, 0, p.f3, p.f4, Rodzaj, Indeks), p.Trafiony);
    }
}

TEST(PKWEkran, KolejnoscRodzajowIRemisy)
{
    // Texts, polylines and symbols centred on one point: equal distances.
    TOUArrayOfString l = {"plinia b 2 -8 -8 8 8 1 0 -3 -1 8"};
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    d.SzSymbWczytaj("s", l, 1, 1, 0, 0);
    TPKWPLinia& a = d.PLiniaDodaj();
    a.Punkty = {{-1, -1}, {1, 1}};
    TPKWOpis& o = d.OpisDodaj();
    o.Stan.Tekst = "ab";
    TPKWOpis& o2 = d.OpisDodaj();
    o2.Stan.Tekst = "abcd";
    TPKWSymbol& y = d.SymbolDodaj();
    y.SzSymb = "s";
    d.PrzeliczGeometrie(true, 16);
    int32_t Rodzaj = 0;
    int32_t Indeks = 0;
    // Two texts at equal distance: the lower index; a text before a
    // polyline and a symbol.
    ASSERT_TRUE(d.ElementWPunkcie(false, false, 0, 0, false, false, Rodzaj, Indeks));
    EXPECT_EQ(Rodzaj, 7);
    EXPECT_EQ(Indeks, 0);
    // The point off the texts' boxes (their height is 11 pixels, at 8
    // points): the polyline, which comes before the symbol.
    ASSERT_TRUE(d.ElementWPunkcie(false, false, 0, 0.5f, false, false, Rodzaj, Indeks));
    EXPECT_EQ(Rodzaj, 6);
    EXPECT_EQ(Indeks, 0);
}

}  // namespace pkw_ekran_test
