// Corner and end points of offset lines, the outline-offset rules with
// their sixteen lookups, and the small shared geometry: projection
// parameter, oriented rectangle, text box, growing rectangles.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_naroza_test {

// Points are compared as text, so a failed check shows coordinates such as "(12, -2)" on both
// sides.
std::string Tekst(TPoint p)
{
    return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
}

// Prepares the context that the corner, end and rule lookups read from d. Layer w is 1 for
// outlines, 2 for double lines and 3 for mark lines; any other value leaves all three flags off. W
// is the joint width at the end looked up.
void Warstwa(TPKW& d, int32_t w, bool Wierzch = false, int32_t W = 0, bool Korzen = false)
{
    TPKWKontekstPrzes& k = d.KontekstPrzes();
    // The whole context is reset first, because the lookups also write to it: Przerwa, Odwrocona
    // and ZadanieDrugiego would otherwise carry over from the previous call.
    k = TPKWKontekstPrzes{};
    k.Warstwa1 = w == 1;
    k.Warstwa2 = w == 2;
    k.Warstwa3 = w == 3;
    k.Wierzch = Wierzch;
    k.SzerZlacza = W;
    k.Korzen = Korzen;
}

// No offset rule is added here, so the points come from geometry alone. A positive offset lies to
// the right of the direction of travel on a screen whose y grows downwards. Right then down with
// -2: the first line moves to y -2, the second to x 12, and they cross at (12, -2). In the 45
// degree case the normal (-1.41, -1.41) is rounded to (-1, -1) before the crossing is taken, which
// gives x 10; unrounded it would come to about 9.17.
TEST(PKWNaroza, PunktNaroza)
{
    const struct {
        const char* Opis;
        TPoint A, B, C;
        float d;
        TPoint Wynik;
    } Przypadki[] = {
        {"right then down, offset -2: outside by 2", {0, 0}, {10, 0}, {10, 10}, -2, {12, -2}},
        {"right then down, offset +1: inside by 1", {0, 0}, {10, 0}, {10, 10}, 1, {9, 1}},
        {"collinear: the plain normal offset", {0, 0}, {10, 0}, {20, 0}, -2, {10, -2}},
        {"reversal: the normal of the first segment", {0, 0}, {10, 0}, {0, 0}, -2, {10, -2}},
        {"zero-length second segment", {0, 0}, {10, 0}, {10, 0}, 3, {10, 3}},
        {"zero-length first segment: the point itself", {10, 0}, {10, 0}, {20, 0}, -2, {10, 0}},
        {"45 degrees up then right: the crossing of the rounded normals", {0, 10}, {10, 0}, {20, 0}, -2, {10, -2}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        Warstwa(d, 1);
        EXPECT_EQ(Tekst(d.PunktNaroza(p.A, p.B, p.C, p.d)), Tekst(p.Wynik));
    }
}

// P is the end being computed and Q the next point inwards, so a gap moves the result from P
// towards Q. The distance is (W + 1) / 2, rounded down when running right or down and up when
// running left or up. The two sides of a joint therefore add up to W + 1: for W 2 one side draws
// back 1 and the other 2.
TEST(PKWNaroza, PunktKonca)
{
    // The diagonal cases build up in steps. For (0, 0) to (10, 10) with offset -2 the rounded
    // normal gives (1, -1); the horizontal cut slides that along the line to y 0, giving (2, 0); a
    // joint of width 1 then moves it one diagonal step to (3, 1).
    const struct {
        const char* Opis;
        int32_t Warstwa;
        bool Wierzch;
        int32_t W;
        TPoint P, Q;
        float d;
        TPoint Wynik;
        bool Przerwa;
    } Przypadki[] = {
        {"plain end running right", 1, false, 0, {0, 0}, {10, 0}, -2, {0, -2}, false},
        {"W 1 running right: back by Floor(1)", 1, false, 1, {0, 0}, {10, 0}, -2, {1, -2}, true},
        {"W 1 running left: back by Ceil(1)", 1, false, 1, {10, 0}, {0, 0}, -2, {9, 2}, true},
        {"W 2 running right: Floor(1.5)", 1, false, 2, {0, 0}, {10, 0}, -2, {1, -2}, true},
        {"W 2 running left: Ceil(1.5)", 1, false, 2, {10, 0}, {0, 0}, -2, {8, 2}, true},
        {"W 2 running down", 1, false, 2, {0, 0}, {0, 10}, 1, {-1, 1}, true},
        {"W 2 running up", 1, false, 2, {0, 10}, {0, 0}, 1, {1, 8}, true},
        {"45 degrees, cut on the horizontal", 1, false, 0, {0, 0}, {10, 10}, -2, {2, 0}, false},
        {"45 degrees at a vertex: square to the line", 1, true, 0, {0, 0}, {10, 10}, -2, {1, -1}, false},
        {"45 degrees, double line cut too", 2, false, 0, {0, 0}, {10, 10}, -2, {2, 0}, false},
        {"45 degrees, mark line not cut", 3, false, 0, {0, 0}, {10, 10}, -2, {1, -1}, false},
        {"45 degrees down-right with W 1", 1, false, 1, {0, 0}, {10, 10}, -2, {3, 1}, true},
        {"45 degrees up-left with W 1", 3, false, 1, {10, 10}, {0, 0}, -2, {8, 10}, true},
        {"45 degrees up-right with W 1", 3, false, 1, {0, 10}, {10, 0}, 2, {2, 10}, true},
        {"45 degrees down-left with W 1", 3, false, 1, {10, 0}, {0, 10}, 2, {8, 0}, true},
        {"other slopes get no gap", 3, false, 2, {0, 0}, {20, 10}, 0, {0, 0}, false},
        {"a zero-length segment: no offset", 1, false, 1, {5, 5}, {5, 5}, -2, {5, 5}, false},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        Warstwa(d, p.Warstwa, p.Wierzch, p.W);
        EXPECT_EQ(Tekst(d.PunktKonca(p.P, p.Q, p.d)), Tekst(p.Wynik));
        // Przerwa tells whether a gap was really cut, not whether one was asked for: another slope
        // or a zero-length segment leaves it false although W is above 0.
        EXPECT_EQ(d.KontekstPrzes().Przerwa, p.Przerwa);
    }

    // Without the horizontal cuts the diagonal ends square.
    TPKW d;
    TPKWParametry par;
    // The parameters start from the defaults, so the two cut flags are the sole difference from
    // the cases above.
    TPKW::ParametryDomyslne(par);
    par.CiecieObrysow = false;
    par.CieciePodw = false;
    d.UstawParametry(par);
    for (int32_t w : {1, 2}) {
        Warstwa(d, w);
        EXPECT_EQ(Tekst(d.PunktKonca({0, 0}, {10, 10}, -2)), "(1, -1)");
    }
}

// The rule of the Part's example: first direction (1, -1), an end point,
// offset -2, outlines, vertex ends only, mirror x allowed.
void RegulaWierzcholka(TPKW& d)
{
    // The arguments run: first direction, second direction (0, 0 for an end), offset, joint width,
    // three symmetry permissions beginning with mirror x, three layer flags, vertex only, root
    // only, the answer (3, -1), then whether there is a second point and its shift.
    d.RegPrzesDodaj(1, -1, 0, 0, -2, 0, true, false, false, true, false, false, true, false, 3, -1, false, 0, 0);
}

TEST(PKWNaroza, RegulaNaKoncu)
{
    const float r = std::sqrt(0.5f);
    struct TPrzypadek {
        const char* Opis;
        int32_t Warstwa;
        bool Wierzch;
        float ux, uy, d;
        bool Jest;
        int32_t dx, dy;
    };
    // Mirroring swaps the sides of a line, so the offset changes sign with it. Direction (-r, -r)
    // with offset 2 mirrors in x to (r, -r) with -2, which is the rule's key; the answer (3, -1)
    // is mirrored back to (-3, -1).
    const TPrzypadek Przypadki[] = {
        {"used unchanged", 1, true, r, -r, -2, true, 3, -1},
        {"mirrored in x through attempt 5", 1, true, -r, -r, 2, true, -3, -1},
        {"not at a cap off the vertex", 1, false, r, -r, -2, false, 0, 0},
        {"not for double lines", 2, true, r, -r, -2, false, 0, 0},
        {"not mirrored in y (not allowed)", 1, true, r, r, 2, false, 0, 0},
        {"not turned (not allowed)", 1, true, -r, r, -2, false, 0, 0},
        {"another offset", 1, true, r, -r, -1, false, 0, 0},
        {"an offset that is no whole number", 1, true, r, -r, -2.2f, false, 0, 0},
        {"an offset within 0.05 of -2", 1, true, r, -r, -2.04f, true, 3, -1},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        RegulaWierzcholka(d);
        Warstwa(d, p.Warstwa, p.Wierzch);
        // Both start at 7, so the zeros expected on a miss prove that the lookup clears its
        // outputs and does not just leave them alone.
        int32_t dx = 7;
        int32_t dy = 7;
        EXPECT_EQ(d.RegulaPrzes(p.ux, p.uy, 0, 0, p.d, dx, dy), p.Jest);
        EXPECT_EQ(dx, p.dx);
        EXPECT_EQ(dy, p.dy);
        EXPECT_FALSE(d.KontekstPrzes().Odwrocona);
    }

    // Through PunktKonca the rule replaces the geometric point.
    TPKW d;
    RegulaWierzcholka(d);
    Warstwa(d, 1, true);
    // The shift is added to the end point: (10, 10) plus (3, -1) is (13, 9), where the geometry
    // alone would give (9, 9). The next line takes the mirrored answer, (10, 10) plus (-3, -1).
    EXPECT_EQ(Tekst(d.PunktKonca({10, 10}, {20, 0}, -2)), "(13, 9)");
    EXPECT_EQ(Tekst(d.PunktKonca({10, 10}, {0, 0}, 2)), "(7, 9)");
}

TEST(PKWNaroza, RegulaZeSzerokosciaZlacza)
{
    TPKW d;
    // The two rules share one key and differ in joint width, 0 and 1, and in their answers, so dy
    // shows which one was used.
    d.RegPrzesDodaj(1, 0, 0, 0, -1, 0, false, false, false, true, false, false, false, false, 0, -3, false, 0, 0);
    d.RegPrzesDodaj(1, 0, 0, 0, -1, 1, false, false, false, true, false, false, false, false, 0, -4, false, 0, 0);
    int32_t dx = 0, dy = 0;
    Warstwa(d, 1, false, 0);
    EXPECT_TRUE(d.RegulaPrzes(1, 0, 0, 0, -1, dx, dy));
    EXPECT_EQ(dy, -3);
    EXPECT_FALSE(d.KontekstPrzes().Przerwa);
    // A rule of joint width 0 is not used where W is 1; the rule of W 1 is,
    // and marks the gap as cut.
    Warstwa(d, 1, false, 1);
    EXPECT_TRUE(d.RegulaPrzes(1, 0, 0, 0, -1, dx, dy));
    EXPECT_EQ(dy, -4);
    EXPECT_TRUE(d.KontekstPrzes().Przerwa);
    // The joint width must match exactly: with W 2 neither rule serves as a fallback.
    Warstwa(d, 1, false, 2);
    EXPECT_FALSE(d.RegulaPrzes(1, 0, 0, 0, -1, dx, dy));
}

TEST(PKWNaroza, RegulaZerowaNieZatrzymujeSzukania)
{
    TPKW d;
    // Three rules with the same key, tried in the order they were added. The first answers (0, 0),
    // which counts as no answer, so the search goes on; the second answers (2, 5) and ends it
    // before the third is reached.
    d.RegPrzesDodaj(1, 0, 0, 0, 1, 0, false, false, false, false, false, true, false, false, 0, 0, false, 0, 0);
    d.RegPrzesDodaj(1, 0, 0, 0, 1, 0, false, false, false, false, false, true, false, false, 2, 5, false, 0, 0);
    d.RegPrzesDodaj(1, 0, 0, 0, 1, 0, false, false, false, false, false, true, false, false, 9, 9, false, 0, 0);
    Warstwa(d, 3);
    int32_t dx = 0, dy = 0;
    EXPECT_TRUE(d.RegulaPrzes(1, 0, 0, 0, 1, dx, dy));
    EXPECT_EQ(dx, 2);
    EXPECT_EQ(dy, 5);
    // A root-only rule needs the root flag.
    TPKW k;
    k.RegPrzesDodaj(1, 0, 0, 0, 1, 0, false, false, false, false, false, true, false, true, 4, 4, false, 0, 0);
    Warstwa(k, 3);
    EXPECT_FALSE(k.RegulaPrzes(1, 0, 0, 0, 1, dx, dy));
    Warstwa(k, 3, false, 0, true);
    EXPECT_TRUE(k.RegulaPrzes(1, 0, 0, 0, 1, dx, dy));
}

// Directions are matched by a code for their slope and sign, not by length, so (0, -7) finds a
// rule for (0, -1). A slope without a code finds nothing, even when the rule was added with the
// very same numbers, as (5, 2) shows.
TEST(PKWNaroza, KodyKierunkow)
{
    const struct {
        const char* Opis;
        int32_t kx, ky;  // the rule's first direction
        float ux, uy;    // the direction looked up
        bool Jest;
    } Przypadki[] = {
        {"(3, 1)", 3, 1, 3, 1, true},
        {"(1, -3)", 1, -3, 1, -3, true},
        {"(2, 1)", 2, 1, 2, 1, true},
        {"(2, 1) is not (1, 1)", 1, 1, 2, 1, false},
        {"a slope of 0.4 has no code", 5, 2, 5, 2, false},
        {"nearly diagonal counts as diagonal", 1, 1, 1, 1.05f, true},
        {"too far from diagonal and from (1, 1)", 1, 1, 1, 1.09f, false},
        {"vertical", 0, -1, 0, -7, true},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        d.RegPrzesDodaj(p.kx, p.ky, 0, 0, 1, 0, false, false, false, true, false, false, false, false, 1, 1, false,
                        0, 0);
        Warstwa(d, 1);
        // The rule takes whole-number directions, but the lookup takes unit vectors, so the
        // direction is normalised first.
        const float l = std::hypot(p.ux, p.uy);
        int32_t dx = 0, dy = 0;
        EXPECT_EQ(d.RegulaPrzes(p.ux / l, p.uy / l, 0, 0, 1, dx, dy), p.Jest);
    }
}

// The sixteen lookups: a rule keyed for one corner answers the turned,
// mirrored and reversed corners, the answer turned back.
TEST(PKWNaroza, SzesnascieProb)
{
    // The rule: arriving (1, 0), leaving (1, 1), offset 2, answer (5, 1);
    // every symmetry allowed.
    auto Dodaj = [](TPKW& d) {
        // The answer (5, 1) has two different sizes and no zero, so each turn or mirroring of it
        // gives a distinct result and a wrong way back shows up.
        d.RegPrzesDodaj(1, 0, 1, 1, 2, 0, true, true, true, true, false, false, false, false, 5, 1, false, 0, 0);
    };
    const float r = std::sqrt(0.5f);
    // Proba labels the attempt expected to match; the lookup itself does not report it. Attempt 5:
    // mirrored in x, (-1, 0) then (-r, r) with -2 becomes the rule's corner with 2, and (5, 1)
    // goes back as (-5, 1). Attempt 9: walking the corner backwards swaps and negates the
    // directions and negates the offset, but the point stays where it is, so (5, 1) is returned
    // unchanged.
    const struct {
        int32_t Proba;
        float u1x, u1y, u2x, u2y, d;
        int32_t dx, dy;
    } Przypadki[] = {
        {1, 1, 0, r, r, 2, 5, 1},
        {2, 0, -1, r, -r, 2, 1, -5},   // key (-g, f, -l, h): the corner turned a quarter
        {3, -1, 0, -r, -r, 2, -5, -1},
        {4, 0, 1, -r, r, 2, -1, 5},
        {5, -1, 0, -r, r, -2, -5, 1},
        {7, 1, 0, r, -r, -2, 5, -1},
        {9, -r, -r, -1, 0, -2, 5, 1},  // the same corner traversed backwards
        {11, r, r, 1, 0, -2, -5, -1},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Proba);
        TPKW d;
        Dodaj(d);
        Warstwa(d, 1);
        int32_t dx = 0, dy = 0;
        // A miss ends the test here, since the shifts compared below would mean nothing.
        ASSERT_TRUE(d.RegulaPrzes(p.u1x, p.u1y, p.u2x, p.u2y, p.d, dx, dy));
        EXPECT_EQ(dx, p.dx);
        EXPECT_EQ(dy, p.dy);
        // The flag tells the caller that the rule matched against the direction of travel, which
        // happens from attempt 9 on.
        EXPECT_EQ(d.KontekstPrzes().Odwrocona, p.Proba >= 9);
    }

    // Attempts 9 to 16 are for corners only.
    TPKW d;
    // This key is exactly what the end (1, 0) with offset 2 becomes when reversed: no first
    // direction, second (-1, 0), offset -2. The rule would match if ends were reversed too, so the
    // miss proves that they are not.
    d.RegPrzesDodaj(0, 0, -1, 0, -2, 0, false, false, false, true, false, false, false, false, 5, 1, false, 0, 0);
    Warstwa(d, 1);
    int32_t dx = 0, dy = 0;
    EXPECT_FALSE(d.RegulaPrzes(1, 0, 0, 0, 2, dx, dy));
}

TEST(PKWNaroza, RegulaZDrugimPunktem)
{
    TPKW d;
    // A rule with two points is read in two passes. The first returns the corner plus (2, -1) and
    // raises ZadanieDrugiego; the caller then sets DrugiPrzebieg and asks again with the same
    // arguments to get the corner plus (1, -2), and the request is cleared.
    d.RegPrzesDodaj(1, 0, 0, 1, -1, 0, false, false, false, true, false, false, false, false, 2, -1, true, 1, -2);
    Warstwa(d, 1);
    EXPECT_EQ(Tekst(d.PunktNaroza({0, 0}, {10, 0}, {10, 10}, -1)), "(12, -1)");
    EXPECT_TRUE(d.KontekstPrzes().ZadanieDrugiego);
    d.KontekstPrzes().DrugiPrzebieg = true;
    EXPECT_EQ(Tekst(d.PunktNaroza({0, 0}, {10, 0}, {10, 10}, -1)), "(11, -2)");
    EXPECT_FALSE(d.KontekstPrzes().ZadanieDrugiego);
}

// The parameter is the dot product of P - A and B - A divided by the squared length of AB: 0 at A,
// 1 at B. It is not limited to that range, so callers can tell a foot beyond either end, as with
// 150 / 100 = 1.5. A segment of no length gives 0 instead of a division by zero.
TEST(PKWNaroza, ParametrRzutu)
{
    EXPECT_FLOAT_EQ(TPKW::ParametrRzutu({5, 5}, {0, 0}, {10, 0}), 0.5f);
    EXPECT_FLOAT_EQ(TPKW::ParametrRzutu({15, -3}, {0, 0}, {10, 0}), 1.5f);
    EXPECT_FLOAT_EQ(TPKW::ParametrRzutu({-5, 0}, {0, 0}, {10, 0}), -0.5f);
    EXPECT_FLOAT_EQ(TPKW::ParametrRzutu({3, 7}, {2, 2}, {2, 2}), 0.0f);
    // Large coordinates do not overflow the dot products.
    EXPECT_FLOAT_EQ(TPKW::ParametrRzutu({500000000, 0}, {0, 0}, {1000000000, 0}), 0.5f);
}

TEST(PKWNaroza, ProstokatOdcinka)
{
    // Size a runs along the direction and b across it. On the axes the corners are the first and
    // last pixels covered, so length 20 around x 80 spans 70 to 89, and size 0 ends one pixel
    // before it starts: 6 to 5.
    const float r = std::sqrt(0.5f);
    const struct {
        const char* Opis;
        TPoint c;
        int32_t a, b;
        float ux, uy;
        TPKWLiniaP Wynik;
    } Przypadki[] = {
        {"horizontal 20 by 16", {80, 0}, 20, 16, 1, 0, {{70, -8}, {89, -8}, {89, 7}, {70, 7}}},
        {"horizontal, odd sizes cover the centre pixel", {0, 0}, 3, 5, -1, 0, {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}}},
        {"vertical: length along y", {0, 0}, 20, 16, 0, 1, {{-8, -10}, {7, -10}, {7, 9}, {-8, 9}}},
        {"size 0: within one pixel", {6, 0}, 0, 0, 1, 0, {{6, 0}, {5, 0}, {5, -1}, {6, -1}}},
        {"diagonal", {0, 0}, 3, 3, r, r, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(TPKW::ProstokatOdcinka(p.c, p.a, p.b, p.ux, p.uy), p.Wynik);
    }
}

TEST(PKWNaroza, RamkaTekstu)
{
    TPKW d;
    pkw_wspolne::UzyjMiaryStalej(d);
    // The scale must be set before any box is measured, because positive font sizes are multiplied
    // by it; negative ones are taken as they are.
    d.PrzeliczGeometrie(true, 32);  // kZ 2
    // The box is centred on y, and the alignment moves it only in x. Half sizes are rounded up:
    // six bytes at 15 pixels measure 45 by 15, which gives halves of 23 and 8 and a box of 46 by
    // 16.
    const struct {
        const char* Opis;
        int32_t Rozmiar;
        std::string Tekst;
        uint8_t Wyr;
        TRect Wynik;
    } Przypadki[] = {
        // 11 points (size 11 at kZ 1 would be 15 pixels; here -11 is unscaled)
        {"unscaled size, centred", -11, "abcdef", 0, {100 - 23, 50 - 8, 100 + 23, 50 + 8}},
        {"ending at x", -11, "abcdef", 1, {100 - 46, 42, 100, 58}},
        {"starting at x", -11, "abcdef", 255, {100, 42, 100 + 46, 58}},
        {"other alignments centre", -11, "abcdef", 2, {77, 42, 123, 58}},
        // size 6 at kZ 2 is 12 points: 16 pixels high, 8 per byte.
        {"scaled size", 6, "ab", 0, {92, 42, 108, 58}},
        {"an empty text is measured as [tekst]", 6, "", 0, {100 - 28, 42, 100 + 28, 58}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TRect r;
        d.RamkaTekstu(100, 50, p.Rozmiar, false, "Tahoma", p.Tekst, p.Wyr, r);
        EXPECT_EQ(r, p.Wynik);
    }
    // Without a measure a text has no size.
    TPKW b;
    TRect r;
    // The box shrinks to the anchor point and does not become the zero rectangle, so the position
    // is kept.
    b.RamkaTekstu(10, 20, 8, false, "Tahoma", "abc", 0, r);
    EXPECT_EQ(r, (TRect{10, 20, 10, 20}));
}

TEST(PKWNaroza, PoszerzProstokat)
{
    TRect r;
    // An empty rectangle is replaced, not joined: otherwise the origin would be drawn in and the
    // left and top edges would stay at 0.
    TPKW::PoszerzProstokat(10, 20, 2, 3, r);
    EXPECT_EQ(r, (TRect{8, 17, 12, 23}));
    TPKW::PoszerzProstokat(0, 0, 1, 1, r);
    EXPECT_EQ(r, (TRect{-1, -1, 12, 23}));
    TPKW::PoszerzProstokat(5, 5, 0, 0, r);
    EXPECT_EQ(r, (TRect{-1, -1, 12, 23}));
    TRect z;
    // Edges are limited to a thousand million either way: right would be 2000000000 and top
    // -2000000000, and both are cut back.
    TPKW::PoszerzProstokat(1000000000, -1000000000, 1000000000, 1000000000, z);
    EXPECT_EQ(z, (TRect{0, -1000000000, 1000000000, 0}));
}

// The point is scaled by s and by its axis factor, turned about the template's origin, rounded,
// and only then moved to (10, 20). Halves go to the even number: 1.5 and 2.5 both become 2, giving
// (12, 22). An angle of -Pi / 2 takes (10, 0) to (0, -10), which is upwards on the screen.
TEST(PKWNaroza, PrzeksztalcPunkt)
{
    const float Pi = 3.14159265f;
    const struct {
        const char* Opis;
        int32_t x, y;
        float sx, sy, s, Kat;
        TPoint Wynik;
    } Przypadki[] = {
        {"unchanged, moved", 3, 4, 1, 1, 1, 0, {13, 24}},
        {"scaled", 3, 4, 1, 1, 2, 0, {16, 28}},
        {"mirrored in x", 3, 4, -1, 1, 1, 0, {7, 24}},
        {"halves to even", 3, 5, 0.5f, 0.5f, 1, 0, {12, 22}},
        {"a quarter turn of the screen frame", 10, 0, 1, 1, 1, -Pi / 2, {10, 10}},
        {"the origin is not turned", 0, 0, 1, 1, 3, 1, {10, 20}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(Tekst(TPKW::PrzeksztalcPunkt(p.x, p.y, p.sx, p.sy, p.s, p.Kat, 10, 20)), Tekst(p.Wynik));
    }
}

}  // namespace pkw_naroza_test
