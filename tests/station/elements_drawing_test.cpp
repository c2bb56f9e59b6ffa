// Placed symbols and drawing primitives: defaults and reading from layout
// records built in code.

#include "station/elements_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "station/utr_records.h"

namespace elements_drawing_test {

namespace {

using TAtrybuty = std::vector<std::pair<std::string, std::string>>;

// Works through the TORVABaseObj base class, so one helper serves point, curve and polyline
// records alike.
void UstawAtr(TORVABaseObj& Rekord, const TAtrybuty& Atr)
{
    for (const auto& [nazwa, wartosc] : Atr) Rekord.SetAttr(nazwa, wartosc);
}

// Shared free-standing record. The names "x1" and "X 1" and the angle 1.25 are the constants the
// symbol test compares against, so changing them here breaks that test.
std::unique_ptr<TUTRObjSwob> ObiektSwob(const TAtrybuty& Atr, double X = 3.0, double Y = -2.0)
{
    auto r = std::make_unique<TUTRObjSwob>();
    r->UName = "x1";
    r->RName = "X 1";
    // The point's z of 7.0 must not leak into the drawing level: the symbol test expects Poziom 0
    // when no "z" attribute is given and 12 when it is "12".
    r->Pkt = TNXMPoint3D{X, Y, 7.0};
    r->Kat = 1.25;
    UstawAtr(*r, Atr);
    return r;
}

// Builds a polyline record in the order of Punkty, which the reading test relies on when it
// indexes the points. An empty vector gives a record with an empty point list.
std::unique_ptr<TUTRPLinia> Linia(const std::vector<TNXMPoint3D>& Punkty, const TAtrybuty& Atr)
{
    auto r = std::make_unique<TUTRPLinia>();
    r->UName = "L_W19_strz";
    for (const TNXMPoint3D& p : Punkty) {
        auto pkt = std::make_unique<TUTRPLiniaPunkt>();
        pkt->Pkt = p;
        // The list takes over the point record, and pkt is null after the move, so the coordinates
        // have to be set before this.
        r->Punkty->Add(std::move(pkt));
    }
    UstawAtr(*r, Atr);
    return r;
}

// Takes the sides as left, top, right, bottom. Top is the smaller y: points with y of 5, 3 and -1
// give Top -1 and Bottom 5.
void OczekujObrys(const TOURectF& o, double l, double t, double r, double b)
{
    EXPECT_DOUBLE_EQ(o.Left, l);
    EXPECT_DOUBLE_EQ(o.Top, t);
    EXPECT_DOUBLE_EQ(o.Right, r);
    EXPECT_DOUBLE_EQ(o.Bottom, b);
}

// Colour texts shared by every primitive: default, plain numbers, "r,g,b"
// and a text that does not convert.
struct TPrzypadekKoloru {
    TAtrybuty Atr;
    int32_t Kolor;
    // Expected fill colour from "bc". The polyline and circle tests check it; the curve test
    // compares Kolor alone.
    int32_t KolorWyp;
};

// Red goes into the lowest byte: "0,0,255" gives 255 * 65536 = 0xFF0000, and "16,32,64" gives
// 0x402010. A missing attribute yields -3 for the pen and -1 for the fill, whereas an unreadable
// text yields 0. The last row has upper-case names, so the lookup must ignore case.
const TPrzypadekKoloru PrzypadkiKolorow[] = {
    {{}, -3, -1},
    {{{"c", "255"}, {"bc", "0"}}, 255, 0},
    {{{"c", "0,0,255"}, {"bc", "16,32,64"}}, 0xFF0000, 0x402010},
    {{{"c", "czerwony"}, {"bc", "?"}}, 0, 0},
    {{{"C", "-5"}, {"BC", "-4"}}, -5, -4},
};

// ---- TSRKSymb ----

TEST(ElementySymb, DefaultsBeforeReading)
{
    const TSRKSymb s;
    EXPECT_EQ(s.NrPowiaz, -1);
    EXPECT_EQ(s.NrSymb, -1);
    EXPECT_TRUE(s.RodzajPowiaz.empty());
    EXPECT_EQ(s.Stan.SkalaX, 1.0f);
    EXPECT_EQ(s.Stan.SkalaY, 1.0f);
    EXPECT_EQ(s.Stan.RozciagX, 1.0f);
    EXPECT_EQ(s.Stan.RozciagY, 1.0f);
    EXPECT_TRUE(s.Stan.Beziery.empty());
    EXPECT_TRUE(s.Stan.Teksty.empty());
}

TEST(ElementySymb, ReadsPointAngleLevelAndScales)
{
    // The second row mixes the case of the names and uses a decimal comma: "-0,5" must be read as
    // -0.5, with the sign kept.
    const struct {
        TAtrybuty Atr;
        float SkalaX, SkalaY;
        uint8_t Poziom;
    } przypadki[] = {
        {{}, 1.0f, 1.0f, 0},
        {{{"skalax", "2"}, {"SkalaY", "-0,5"}, {"z", "12"}}, 2.0f, -0.5f, 12},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektSwob(c.Atr);
        // A fresh symbol for each row, so that scales read from one record cannot hide a missing
        // default in the next.
        TSRKSymb s;
        s.Czytaj(*r);
        EXPECT_EQ(s.Nazwa, "x1");
        EXPECT_EQ(s.Nazwa2, "X 1");
        EXPECT_DOUBLE_EQ(s.X, 3.0);
        EXPECT_DOUBLE_EQ(s.Y, -2.0);
        EXPECT_DOUBLE_EQ(s.Kat, 1.25);
        EXPECT_EQ(s.Poziom, c.Poziom);
        EXPECT_FLOAT_EQ(s.Stan.SkalaX, c.SkalaX);
        EXPECT_FLOAT_EQ(s.Stan.SkalaY, c.SkalaY);
        EXPECT_EQ(s.NrSymb, -1) << "bound by the builder";
        EXPECT_TRUE(s.RodzajPowiaz.empty());
    }
}

// ---- TSRKBezier ----

TEST(ElementyBezier, ReadsCurveAsItIsWithLengthAndBox)
{
    TUTRBezier r;
    r.UName = "b1";
    r.P0 = TNXMPoint3D{0, 0, 1};
    r.P1 = TNXMPoint3D{0, 0, 1};
    // With P3 at (10, 0), this point gives (10, 0) + 2 * (0, 10) = (10, 20). That is why the
    // expected box reaches Bottom 20 although the curve itself stays far lower.
    r.P2 = TNXMPoint3D{10, 10, 1};
    r.P3 = TNXMPoint3D{10, 0, 1};
    UstawAtr(r, {{"g", "0.3"}, {"pp", "1"}, {"pd", "2.5"}, {"z", "3"}});
    TSRKBezier b;
    b.Czytaj(r);
    EXPECT_EQ(b.Nazwa, "b1");
    // Drawing curves keep their control points, even one on its end.
    EXPECT_DOUBLE_EQ(b.P1.x, 0);
    EXPECT_DOUBLE_EQ(b.P1.y, 0);
    EXPECT_DOUBLE_EQ(b.P2.x, 10);
    EXPECT_DOUBLE_EQ(b.P2.y, 10);
    EXPECT_EQ(b.Kolor, -3);
    EXPECT_FLOAT_EQ(b.Grubosc, 0.3f);
    EXPECT_FLOAT_EQ(b.Pp, 1.0f);
    EXPECT_FLOAT_EQ(b.Pd, 2.5f);
    EXPECT_EQ(b.Poziom, 3);
    // The curve rises to y = 40/9 at t = 2/3, so it is longer than its chord.
    EXPECT_GT(b.Dlugosc, 10.0f);
    EXPECT_LT(b.Dlugosc, 20.0f);
    // Box of P0, P0 + 2 (P1 - P0), P3 + 2 (P2 - P3) and P3.
    OczekujObrys(b.Obrys, 0, 0, 10, 20);
}

TEST(ElementyBezier, LengthAndDefaultPen)
{
    TUTRBezier r;
    r.P0 = TNXMPoint3D{1, 1, 0};
    r.P1 = TNXMPoint3D{2, 2, 0};
    r.P2 = TNXMPoint3D{3, 3, 0};
    r.P3 = TNXMPoint3D{4, 5, 0};
    TSRKBezier b;
    b.Czytaj(r);
    // The chord is 5; the curve bends a little and is longer.
    EXPECT_GT(b.Dlugosc, 5.0f);
    // A Bezier curve is never longer than its control polygon, here 1.414 + 1.414 + 2.236 = 5.064,
    // so 5.1 is a tight upper limit.
    EXPECT_LT(b.Dlugosc, 5.1f);
    // The same object reads the changed record again, so the length must be computed afresh and
    // not added to the earlier one. The four points now lie evenly on a diagonal, which makes the
    // length exactly 3 * sqrt(2).
    r.P3 = TNXMPoint3D{4, 4, 0};
    b.Czytaj(r);
    EXPECT_NEAR(b.Dlugosc, 3 * std::sqrt(2.0), 1e-5);
    EXPECT_FLOAT_EQ(b.Grubosc, -1.0f);
    EXPECT_FLOAT_EQ(b.Pd, 0.0f);
}

TEST(ElementyBezier, ColourTexts)
{
    for (const TPrzypadekKoloru& c : PrzypadkiKolorow) {
        TUTRBezier r;
        UstawAtr(r, c.Atr);
        TSRKBezier b;
        b.Czytaj(r);
        EXPECT_EQ(b.Kolor, c.Kolor);
    }
}

// ---- TSRKPLinia ----

TEST(ElementyPLinia, PointsInOrderAndTheirBox)
{
    // The z of 9 on the second point plays no part in the flat box. Level 200 is above 127, so it
    // would turn negative in a signed byte.
    auto r = Linia({{1, 5, 0}, {-2, 3, 9}, {4, -1, 0}}, {{"g", "2"}, {"z", "200"}});
    TSRKPLinia p;
    p.Czytaj(*r);
    EXPECT_EQ(p.Nazwa, "L_W19_strz");
    // Fatal on purpose, because the checks below index into the vector.
    ASSERT_EQ(p.Punkty.size(), 3u);
    EXPECT_DOUBLE_EQ(p.Punkty[0].x, 1);
    EXPECT_DOUBLE_EQ(p.Punkty[1].x, -2);
    EXPECT_DOUBLE_EQ(p.Punkty[1].y, 3);
    EXPECT_DOUBLE_EQ(p.Punkty[2].y, -1);
    OczekujObrys(p.Obrys, -2, -1, 4, 5);
    EXPECT_FLOAT_EQ(p.Grubosc, 2.0f);
    EXPECT_EQ(p.Poziom, 200);
    EXPECT_FLOAT_EQ(p.Pp, 0.0f);
}

TEST(ElementyPLinia, BoxOfOnePointAndOfNone)
{
    auto jeden = Linia({{7, 8, 0}}, {});
    TSRKPLinia p;
    p.Czytaj(*jeden);
    OczekujObrys(p.Obrys, 7, 8, 7, 8);

    // With no points there are no extremes to take, and the box must come out as zeros and not as
    // leftover starting values of a minimum and maximum search.
    auto zadnego = Linia({}, {});
    TSRKPLinia q;
    q.Czytaj(*zadnego);
    EXPECT_TRUE(q.Punkty.empty());
    OczekujObrys(q.Obrys, 0, 0, 0, 0);
}

TEST(ElementyPLinia, ColourTextsAndProfile)
{
    for (const TPrzypadekKoloru& c : PrzypadkiKolorow) {
        auto r = Linia({{0, 0, 0}}, c.Atr);
        TSRKPLinia p;
        p.Czytaj(*r);
        EXPECT_EQ(p.Kolor, c.Kolor);
        EXPECT_EQ(p.KolorWyp, c.KolorWyp);

        // A profile line draws no outline whatever "c" says.
        r->SetAttr("profil", "1");
        // A second object reads the same record, so the difference between p and q comes from
        // "profil" alone. For the second colour row Kolor changes from 255 to -1 while the fill
        // stays 0.
        TSRKPLinia q;
        q.Czytaj(*r);
        EXPECT_EQ(q.Kolor, -1);
        EXPECT_EQ(q.KolorWyp, c.KolorWyp);
    }
}

// ---- TSRKKolo ----

TEST(ElementyKolo, CentreRadiusAndBox)
{
    // The box is the centre (3, -2) plus and minus the radius: 1.5 gives 1.5 to 4.5 across and
    // -3.5 to -0.5 down. A missing "r" means radius 0 and a box shrunk to the centre.
    const struct {
        TAtrybuty Atr;
        double R;
        TOURectF Obrys;
    } przypadki[] = {
        {{}, 0, {3, -2, 3, -2}},
        {{{"r", "1.5"}}, 1.5, {1.5, -3.5, 4.5, -0.5}},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektSwob(c.Atr);
        TSRKKolo k;
        k.Czytaj(*r);
        EXPECT_DOUBLE_EQ(k.X, 3);
        EXPECT_DOUBLE_EQ(k.Y, -2);
        EXPECT_DOUBLE_EQ(k.R, c.R);
        OczekujObrys(k.Obrys, c.Obrys.Left, c.Obrys.Top, c.Obrys.Right, c.Obrys.Bottom);
        EXPECT_FLOAT_EQ(k.Grubosc, -1.0f);
    }
    for (const TPrzypadekKoloru& c : PrzypadkiKolorow) {
        auto r = ObiektSwob(c.Atr);
        TSRKKolo k;
        k.Czytaj(*r);
        EXPECT_EQ(k.Kolor, c.Kolor);
        EXPECT_EQ(k.KolorWyp, c.KolorWyp);
    }
}

// ---- TSRKTekst ----

TEST(ElementyTekst, DefaultsBeforeReading)
{
    const TSRKTekst t;
    EXPECT_EQ(t.Czcionka, "Arial");
    EXPECT_FLOAT_EQ(t.Rozmiar, 13.0f);
    EXPECT_EQ(t.Styl, 0);
    // An unread text is 0 here, but reading a record without "c" sets -3, as the last test in this
    // group checks.
    EXPECT_EQ(t.Kolor, 0);
}

TEST(ElementyTekst, StyleBitsFromTheLettersInAnyCase)
{
    // Each letter sets one bit: b is 1, i is 2, u is 4 and s is 8, so "BU" is 1 + 4 = 5. "bb"
    // stays 1 because bits are set and not summed, and an unknown letter adds nothing.
    const std::pair<const char*, int32_t> przypadki[] = {
        {"", 0}, {"BU", 5}, {"b", 1}, {"i", 2}, {"u", 4}, {"s", 8}, {"sIuB", 15}, {"x", 0}, {"bb", 1},
    };
    for (const auto& [styl, wynik] : przypadki) {
        auto r = ObiektSwob({{"styl", styl}});
        TSRKTekst t;
        t.Czytaj(*r);
        EXPECT_EQ(t.Styl, wynik) << styl;
    }
}

TEST(ElementyTekst, ReadsTextFontAndPlacement)
{
    auto r = ObiektSwob({{"tekst", "Łódź Kaliska"},
                         {"font", "Courier New"},
                         {"fs", "9.5"},
                         {"c", "0,128,0"},
                         {"dy", "-4"},
                         {"z", "2"},
                         {"ah", "-1"}});
    TSRKTekst t;
    t.Czytaj(*r);
    EXPECT_EQ(t.Tekst, "Łódź Kaliska");
    EXPECT_DOUBLE_EQ(t.X, 3);
    EXPECT_DOUBLE_EQ(t.Y, -2);
    EXPECT_EQ(t.Czcionka, "Courier New");
    EXPECT_FLOAT_EQ(t.Rozmiar, 9.5f);
    // Green 128 lands in the second byte: 128 * 256 = 0x8000.
    EXPECT_EQ(t.Kolor, 0x8000);
    EXPECT_EQ(t.Dy, -4);
    EXPECT_EQ(t.Poziom, 2);
    EXPECT_EQ(t.WyrH, 255) << "the alignment is kept as a byte";

    // Without attributes the font and size keep their defaults.
    auto pusty = ObiektSwob({});
    TSRKTekst u;
    u.Czytaj(*pusty);
    EXPECT_TRUE(u.Tekst.empty());
    EXPECT_EQ(u.Czcionka, "Arial");
    EXPECT_FLOAT_EQ(u.Rozmiar, 13.0f);
    EXPECT_EQ(u.Kolor, -3);
    EXPECT_EQ(u.Dy, 0);
    EXPECT_EQ(u.WyrH, 0);
}

}  // namespace

}  // namespace elements_drawing_test
