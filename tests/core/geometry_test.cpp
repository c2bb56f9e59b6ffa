/*
 * Checks line, angle, polygon, Bezier and Fourier functions against tables of worked results or
 * against a slower direct calculation written here. Small helpers build points, sum reference
 * chords and compute a plain transform, and the tests compare the library's answers with them.
 * Most comparisons allow a small tolerance, but two Bezier length tests demand identical results,
 * because a faster path must not alter a single bit. Those two switch the vector width, a setting
 * that outlasts the call, so each puts the starting width back at the end.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace geometry_test {

namespace {

constexpr double pi = std::numbers::pi;

TNXMPoint2D P(double x, double y)
{
    return TNXMPoint2D{x, y};
}

// Direction of the given number of degrees, scaled, from an origin.
TNXMPoint2D Polar(TNXMPoint2D origin, double degrees, double r = 1.0)
{
    const double a = degrees * pi / 180.0;
    return P(origin.x + r * std::cos(a), origin.y + r * std::sin(a));
}

// The length of the Bezier k as a layout must have it: the chords between
// NXMCubicBezierPoint at t = i / n by std::hypot, summed in order.
double SumaCieciw(const TNXMPoint2D (&k)[4], int32_t n)
{
    // With n of zero or less the loop does not run and the result is 0.0, which is also what the
    // length test expects of the library.
    double suma = 0.0;
    TNXMPoint2D poprz = k[0];
    for (int32_t i = 1; i <= n; ++i) {
        // The parameter is divided afresh for each i instead of adding up a step, so no rounding
        // error builds up and the last point is taken at exactly t = 1. Another way of forming t
        // could change the last bits, which the exact comparisons would report.
        const TNXMPoint2D q = NXMCubicBezierPoint(k[0], k[1], k[2], k[3], static_cast<double>(i) / n);
        suma += std::hypot(q.x - poprz.x, q.y - poprz.y);
        poprz = q;
    }
    return suma;
}

} // namespace

TEST(GeometryLine, CoefficientsOfLinesThroughTwoPoints)
{
    struct Case {
        // Here a is the slope and b the height at x = 0 of the line y = a * x + b. A vertical line
        // has neither, and the table expects 0 and 0 for it.
        double x1, y1, x2, y2, a, b;
    };
    // In the second row the slope is (0 - 1) / (3 - 1) = -0.5, and the line through (1, 1) then
    // crosses x = 0 at 1 + 0.5 = 1.5.
    const Case cases[] = {
        {0, 1, 2, 5, 2, 1},
        {1, 1, 3, 0, -0.5, 1.5},
        {-4, 3, 4, 3, 0, 3},
        // Vertical, also when the x differ by at most the tolerance (inclusive).
        {2, 0, 2, 9, 0, 0},
        {0, 5, 1e-6, -7, 0, 0},
        {0, 0, 2e-6, 1, 1.0 / 2e-6, 0},
    };
    for (const Case& c : cases) {
        // The odd starting values prove that both results are written: if a vertical line left its
        // arguments alone, 123 and 456 would remain instead of the zeros.
        double a = 123.0, b = 456.0;
        NXMLineCoef(a, b, c.x1, c.y1, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(a, c.a) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(b, c.b) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(GeometryLine, IntersectionOfTwoLines)
{
    // Points 1 and 2 give the first line, points 3 and 4 the second. Where meet is false the
    // expected x and y are 0, so the function has to overwrite the outputs then too.
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool meet;
        double x, y;
    };
    // The lines run on beyond their points. In the last row they are y = 0.5x and y = 0.501x + 1,
    // so -0.001x = 1 gives x = -1000 and y = -500, far from the points given. In the row above it
    // the slopes differ by less than 1e-6, and the lines count as parallel.
    const Case cases[] = {
        {"crossing diagonals", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
        {"sloping lines", 0, 1, 1, 3, 0, 4, 1, 3, true, 1, 3},
        {"first vertical", 3, -5, 3, 5, 0, 1, 1, 3, true, 3, 7},
        {"second vertical", 0, 2, 2, 3, -1, 0, -1, 8, true, -1, 1.5},
        {"both vertical", 1, 0, 1, 1, 4, 0, 4, 1, false, 0, 0},
        {"same vertical line", 1, 0, 1, 1, 1, 5, 1, 9, false, 0, 0},
        {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, false, 0, 0},
        {"one line", 0, 0, 1, 1, 2, 2, 3, 3, false, 0, 0},
        {"slopes within tolerance", 0, 0, 1, 0.5, 0, 1, 1, 1.5 + 0.9e-6, false, 0, 0},
        {"slopes just apart", 0, 0, 1, 0.5, 0, 1, 1, 1.5 + 1e-3, true, -1000, -500},
    };
    for (const Case& c : cases) {
        // Neither value is expected in the table, so an output left unwritten fails the row.
        double x = 77.0, y = 88.0;
        const bool meet = NXMLineIntersection(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
        EXPECT_EQ(meet, c.meet) << c.name;
        EXPECT_NEAR(x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(y, c.y, 1e-6) << c.name;
    }
}

TEST(GeometryAngle, SignedAngleAtVertexWithinPlusMinusPi)
{
    struct Case {
        // The expected angle is degB - degA brought into the half turn on either side of zero.
        // From -135 to 135 the difference is 270, and 270 - 360 gives -90. An exact half turn from
        // 0 to 180 is expected as +180, not -180.
        double degA, degB, expected;
    };
    const Case cases[] = {
        {0, 90, 90},     {90, 0, -90},    {30, 30, 0},     {170, -170, 20},
        {-170, 170, -20}, {0, 180, 180},   {-135, 135, -90}, {45, -45, -90},
        {-90, 135, -135},
    };
    const TNXMPoint2D c = P(3, -2);
    for (const Case& k : cases) {
        // The two arms have different lengths, 2 and 5, and the vertex lies away from the origin,
        // so a result that depended on distance or position would show up.
        const TNXMPoint2D a = Polar(c, k.degA, 2.0);
        const TNXMPoint2D b = Polar(c, k.degB, 5.0);
        const double r = NXMAngle(a.x, a.y, c.x, c.y, b.x, b.y);
        EXPECT_NEAR(r, k.expected * pi / 180.0, 1e-12) << k.degA << " -> " << k.degB;
        // The bound has no tolerance: even the half turn may not exceed pi by a rounding error.
        EXPECT_LE(std::fabs(r), pi);
    }
}

TEST(GeometryPolygon, PolygonsOfFewerThanThreeVerticesContainNothing)
{
    const TNXMArrayOfPoint2D polygons[] = {
        {},
        {P(1, 1)},
        {P(0, 0), P(10, 10)},
        {P(0, 0), P(10, 0)},
    };
    // Some probes lie right on the degenerate shapes: (1, 1) is the single vertex, (5, 5) is on
    // the diagonal and (5, 0) on the flat segment. They must still count as outside.
    const TNXMPoint2D probes[] = {P(1, 1), P(5, 5), P(0, 0), P(5, 0), P(2, 3)};
    for (const auto& polygon : polygons)
        for (const auto& p : probes)
            EXPECT_FALSE(NXMPointInPolygon(p, polygon)) << polygon.size() << " vertices, " << p.x << "," << p.y;
}

TEST(GeometryPolygon, SquareInEitherDirectionWithHalfOpenBoundary)
{
    // Both lists hold the same corners in opposite order. The expected answers are shared, so the
    // direction of drawing must not matter, not even on the boundary.
    const TNXMArrayOfPoint2D ccw = {P(0, 0), P(10, 0), P(10, 10), P(0, 10)};
    const TNXMArrayOfPoint2D cw = {P(0, 0), P(0, 10), P(10, 10), P(10, 0)};
    struct Case {
        TNXMPoint2D p;
        bool inside;
    };
    // With half-open edges, two such squares placed side by side never both claim a point on their
    // common edge, and neither leaves it out: x = 10 is outside this square but would be the left
    // edge of the next.
    const Case cases[] = {
        {P(5, 5), true},
        {P(0.001, 9.999), true},
        {P(15, 5), false},
        {P(5, -1), false},
        {P(-0.001, 5), false},
        {P(5, 10.5), false},
        // Boundary: the lower and left edges count, the upper and right ones do not.
        {P(5, 0), true},
        {P(0, 5), true},
        {P(5, 10), false},
        {P(10, 5), false},
        {P(0, 0), true},
        {P(10, 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NXMPointInPolygon(c.p, ccw), c.inside) << "ccw " << c.p.x << "," << c.p.y;
        EXPECT_EQ(NXMPointInPolygon(c.p, cw), c.inside) << "cw " << c.p.x << "," << c.p.y;
    }
}

TEST(GeometryPolygon, ConcaveAndDoublyWoundOutlines)
{
    // An L shape: the notch is outside.
    const TNXMArrayOfPoint2D ell = {P(0, 0), P(10, 0), P(10, 4), P(4, 4), P(4, 10), P(0, 10)};
    // The first two probes lie in the upright and in the flat arm of the L. The third is inside
    // the bounding square but in the notch, where both x and y exceed 4.
    EXPECT_TRUE(NXMPointInPolygon(P(2, 8), ell));
    EXPECT_TRUE(NXMPointInPolygon(P(8, 2), ell));
    EXPECT_FALSE(NXMPointInPolygon(P(7, 7), ell));

    // A square outline walked twice winds twice about its inside.
    const TNXMArrayOfPoint2D twice = {P(0, 0), P(10, 0), P(10, 10), P(0, 10),
                                      P(0, 0), P(10, 0), P(10, 10), P(0, 10)};
    // A ray from (5, 5) crosses the doubled outline an even number of times, so an even-odd count
    // would call the point outside. The winding number is 2, which is not zero, so it is inside.
    EXPECT_TRUE(NXMPointInPolygon(P(5, 5), twice));
    EXPECT_FALSE(NXMPointInPolygon(P(12, 5), twice));

    // A five-pointed star: the centre pentagon is wound twice (outside under
    // the even-odd rule, inside under the non-zero rule), the tips once.
    TNXMArrayOfPoint2D star;
    // Steps of 144 degrees join each tip to the next but one: 90, 234, 18, 162 and 306 degrees.
    // Five steps make 720 degrees, two full turns, which is why the centre is wound twice.
    for (int k = 0; k < 5; ++k)
        star.push_back(Polar(P(0, 0), 90.0 + 144.0 * k, 10.0));
    EXPECT_TRUE(NXMPointInPolygon(P(0, 0), star));
    // The point (0, 8) is in the upper tip, which ends at (0, 10). Of the two outside probes, (5,
    // 8) lies between two tips, and (0, -9) is below the lowest vertices, which are at about y =
    // -8.09.
    EXPECT_TRUE(NXMPointInPolygon(P(0, 8), star));
    EXPECT_FALSE(NXMPointInPolygon(P(5, 8), star));
    EXPECT_FALSE(NXMPointInPolygon(P(0, -9), star));
}

TEST(GeometryBezier, CoordinateAtParameterIncludingOutsideTheRange)
{
    struct Case {
        double p0, p1, p2, p3, t, expected;
    };
    // The four values are weighted by (1-t)^3, 3t(1-t)^2, 3t^2(1-t) and t^3. At t = 0.25 the first
    // weight is 27/64 and the last 1/64, so a lone 64 yields 27 or 1. At t = 0.5 the weights are
    // 1/8, 3/8, 3/8 and 1/8. The parameter must not be clamped to 0..1.
    const Case cases[] = {
        {3, 7, -2, 9, 0, 3},
        {3, 7, -2, 9, 1, 9},
        {0, 0, 0, 8, 0.5, 1},
        {0, 1, 0, 0, 0.5, 0.375},
        {0, 0, 1, 0, 0.5, 0.375},
        {64, 0, 0, 0, 0.25, 27},
        {0, 0, 0, 64, 0.25, 1},
        // Evenly spaced control values give 3t, also beyond 0..1.
        {0, 1, 2, 3, 0.4, 1.2},
        {0, 1, 2, 3, 2, 6},
        {0, 1, 2, 3, -1, -3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NXMCubicBezier(c.p0, c.p1, c.p2, c.p3, c.t), c.expected, 1e-12)
            << c.p0 << " " << c.p1 << " " << c.p2 << " " << c.p3 << " at " << c.t;
}

TEST(GeometryBezier, PointsApplyTheCurveToEachCoordinate)
{
    // The 64 stands last in x and first in y, so the results 1 and 27 differ, and mixing up the
    // coordinates or reversing the points would be noticed.
    const TNXMPoint2D a = P(0, 64), b = P(0, 0), c = P(0, 0), d = P(64, 0);
    const TNXMPoint2D q = NXMCubicBezierPoint(a, b, c, d, 0.25);
    EXPECT_DOUBLE_EQ(q.x, 1);
    EXPECT_DOUBLE_EQ(q.y, 27);

    // The z values are evenly spaced, so z grows linearly from 1 by 3t, which gives 1.75 at t =
    // 0.25.
    const TNXMPoint3D p0{0, 64, 1}, p1{0, 0, 2}, p2{0, 0, 3}, p3{64, 0, 4};
    const TNXMPoint3D r = NXMCubicBezierPoint3D(p0, p1, p2, p3, 0.25);
    EXPECT_DOUBLE_EQ(r.x, 1);
    EXPECT_DOUBLE_EQ(r.y, 27);
    EXPECT_DOUBLE_EQ(r.z, 1.75);
}

TEST(GeometryBezier, LengthAsSumOfChords)
{
    // An arch: B(0.5) = (5, 7.5).
    const TNXMPoint2D a = P(0, 0), b = P(0, 10), c = P(10, 10), d = P(10, 0);
    // A count of zero or below is accepted and gives a length of exactly 0 instead of an error.
    EXPECT_EQ(NXMCubicBezierLength(a, b, c, d, 0), 0.0);
    EXPECT_EQ(NXMCubicBezierLength(a, b, c, d, -5), 0.0);
    // One chord joins the ends, 10 apart. Two chords go through (5, 7.5) and each measure about
    // 9.01, so the sum rises to about 18.03.
    EXPECT_DOUBLE_EQ(NXMCubicBezierLength(a, b, c, d, 1), 10.0);
    EXPECT_DOUBLE_EQ(NXMCubicBezierLength(a, b, c, d, 2), 2.0 * std::hypot(5.0, 7.5));

    // Finer nested subdivisions never shorten the sum.
    const double l10 = NXMCubicBezierLength(a, b, c, d, 10);
    // The counts must divide one another for this to hold: 2 divides 10, 10 divides 50 and 50
    // divides 200, so a finer set of points contains the coarser one. By the triangle inequality
    // an added point can then only keep or lengthen the sum.
    const double l50 = NXMCubicBezierLength(a, b, c, d, 50);
    const double l200 = NXMCubicBezierLength(a, b, c, d, 200);
    EXPECT_LT(NXMCubicBezierLength(a, b, c, d, 2), l10);
    EXPECT_LE(l10, l50);
    EXPECT_LE(l50, l200);

    // A straight piece with evenly spaced control points: every n gives the chord.
    for (int32_t n : {1, 3, 10, 50, 200})
        EXPECT_NEAR(NXMCubicBezierLengthXY(n, 1, 1, 2, 2, 3, 3, 4, 4), 3.0 * std::sqrt(2.0), 1e-12) << n;

    // The argument order of both forms: asymmetric points give the same result.
    EXPECT_DOUBLE_EQ(NXMCubicBezierLength(P(1, 2), P(4, 9), P(-3, 5), P(7, -1), 50),
                     NXMCubicBezierLengthXY(50, 1, 2, 4, 9, -3, 5, 7, -1));

    // A quarter circle of radius 100 drawn as a Bezier.
    const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1.0);
    // A quarter of this circle is 50 * pi, about 157.08 long. The tolerance of one thousandth,
    // about 0.157, covers both the small departure of the Bezier from the circle and the chords
    // cutting inside the curve.
    const double len = NXMCubicBezierLengthXY(200, 100, 0, 100, 100 * k, 100 * k, 100, 0, 100);
    EXPECT_NEAR(len, pi * 50.0, pi * 50.0 * 1e-3);
}

TEST(GeometryBezier, LengthIsTheExactSumOfChordsBetweenCurvePoints)
{
    // Lengths are part of a layout's results: whatever way the points are
    // formed, the sum must have the bits of chords between NXMCubicBezierPoint
    // at t = i / n, summed in order.
    const TNXMPoint2D c[][4] = {
        {P(1.3, 2.7), P(41.9, 9.1), P(-3.3, 57.5), P(77.7, -1.9)},
        {P(10000.125, -250.5), P(10033.3, -250.5), P(10066.7, -240.1), P(10100.9, -230.3)},
        {P(0.1, 0.2), P(0.1, 0.2), P(0.1, 0.2), P(0.1, 0.2)},
    };
    // At every vector width (the processor's widest and SSE2).
    const TNXMVectorWidth najszersza = NXMVectorWidth();
    // The widest setting is read before the loop changes it, so the same value serves both as the
    // first width to test and as the one to restore.
    for (const TNXMVectorWidth szer : {najszersza, TNXMVectorWidth::Sse2}) {
        NXMSetVectorWidth(szer);
        for (const auto& k : c) {
            // The counts stand on and right beside 50 and 200, where a special path would begin or
            // end. The odd ones also leave a remainder when points are taken in groups of two or
            // four.
            for (int32_t n : {1, 7, 49, 50, 51, 199, 200, 201}) {
                // Plain equality is intended here. A tolerance would hide a different order of
                // summing or another way of forming the points.
                EXPECT_EQ(NXMCubicBezierLength(k[0], k[1], k[2], k[3], n), SumaCieciw(k, n))
                    << n << " " << k[1].x << " width " << static_cast<int>(szer);
            }
        }
    }
    // The width stays set for whatever runs next in the program. The checks above are EXPECT and
    // not ASSERT, so a mismatch does not leave the function before this line.
    NXMSetVectorWidth(najszersza);
}

TEST(GeometryBezier, ChordsKeepTheLibraryHypotBitsOnEveryKindOfCurve)
{
    // The chords of 50 and 200 are measured without calling the library; the
    // sums must still be those of std::hypot, chord by chord, for chords of
    // every size and direction (along an axis, zero, tiny, huge, not finite).
    const auto Bity = [](double v) {
        // Comparing the bit patterns tells more than comparing doubles: a NaN never equals itself,
        // and 0.0 equals -0.0, so the curves with NaN could not pass and a lost sign of zero would
        // go unseen.
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // Squaring the sides directly would fail at the extremes: 1e-300 squared underflows to 0 and
    // 1e200 squared overflows to infinity, while std::hypot still returns a finite, nonzero
    // length. The curves make a shortcut prove that it notices such chords.
    std::vector<std::array<TNXMPoint2D, 4>> krzywe = {
        {P(0, 0), P(10, 0), P(20, 0), P(30, 0)},                   // along x
        {P(5, -3), P(5, 40), P(5, 80), P(5, 120)},                 // along y
        {P(0, 0), P(0, 0), P(30, 0), P(30, 0)},                    // along x, points close at the ends
        {P(7, 7), P(7, 7), P(7, 7), P(7, 7)},                      // a point: every chord 0
        {P(0, 0), P(1e-300, 0), P(2e-300, 1e-300), P(3e-300, 0)},  // tiny chords
        {P(0, 0), P(3, 1e-170), P(6, -1e-170), P(9, 0)},           // one side far below the other
        {P(0, 0), P(1e200, 1e200), P(3e200, 0), P(4e200, 1e200)},  // huge chords
        {P(0, 0), P(1e300, -1e300), P(-1e300, 1e300), P(1e300, 1e300)},  // chords that overflow
        {P(0, 0), P(1, 2), P(NAN, 3), P(4, 5)},                    // not a number
        {P(0, 0), P(1, 2), P(INFINITY, 3), P(4, 5)},               // infinite
        {P(1, 1), P(2, 2), P(3, 3), P(4, 4)},                      // equal sides
    };
    // Random curves of the sizes layouts have, and of any size.
    uint64_t z = 88172645463325252ull;
    // The state z is captured by reference, so each call moves it on. It starts from a fixed
    // nonzero value, and these shift and xor steps never turn a nonzero state into zero, where the
    // sequence would stick.
    const auto Los = [&z](double zakres) {
        z ^= z << 13;
        z ^= z >> 7;
        z ^= z << 17;
        // Dropping 11 bits leaves 53, as many as a double holds exactly. Scaling gives 0 up to but
        // not including 1, and the shift centres it: with zakres 5000 the result runs from -2500
        // to just under 2500.
        return (static_cast<double>(z >> 11) * 0x1p-53 - 0.5) * zakres;
    };
    for (int32_t i = 0; i < 400; ++i) {
        // The first 300 curves use a span of 5000. The last 100 use a power of two whose exponent
        // is itself drawn between -1000 and 999, so their sizes range from minute to enormous
        // while the span stays finite.
        const double zakres = i < 300 ? 5000.0 : std::ldexp(1.0, static_cast<int32_t>(Los(2000.0)));
        const double x0 = Los(zakres), y0 = Los(zakres);
        // Control points are offsets from the first point, so a curve stays near its start. Each
        // third curve also ends at the height at which it began.
        krzywe.push_back({P(x0, y0), P(x0 + Los(zakres), y0 + Los(zakres)), P(x0 + Los(zakres), y0 + Los(zakres)),
                          P(x0 + Los(zakres), i % 3 == 0 ? y0 : y0 + Los(zakres))});
    }
    // At every vector width (the processor's widest and SSE2).
    const TNXMVectorWidth najszersza = NXMVectorWidth();
    for (const TNXMVectorWidth szer : {najszersza, TNXMVectorWidth::Sse2}) {
        NXMSetVectorWidth(szer);
        for (const auto& a : krzywe) {
            // The reference sum takes a built-in array of exactly four points by reference, which
            // a std::array does not convert to, hence the copy.
            const TNXMPoint2D k[4] = {a[0], a[1], a[2], a[3]};
            for (int32_t n : {50, 200}) {
                EXPECT_EQ(Bity(NXMCubicBezierLength(k[0], k[1], k[2], k[3], n)), Bity(SumaCieciw(k, n)))
                    << n << " " << k[0].x << "," << k[0].y << " " << k[1].x << "," << k[1].y << " " << k[2].x
                    << "," << k[2].y << " " << k[3].x << "," << k[3].y << " width " << static_cast<int>(szer);
            }
        }
    }
    // As in the test before, the width must be put back, or later tests would run at the SSE2
    // width.
    NXMSetVectorWidth(najszersza);
}

TEST(GeometryBezier, RadiusOfArcsDrawnAsBeziers)
{
    struct Arc {
        double cx, cy, r, startDeg, sweepDeg;
    };
    const Arc arcs[] = {
        {0, 0, 100, 0, 90},
        {0, 0, 50, 0, -90},
        {-20, 35, 300, 10, 60},
        {1000, -400, 1200, 200, -30},
        {5, 5, 9000, 33, 12},
    };
    for (const Arc& a : arcs) {
        const double t0 = a.startDeg * pi / 180.0;
        const double t1 = (a.startDeg + a.sweepDeg) * pi / 180.0;
        // This is the handle length that makes a Bezier follow an arc: for 90 degrees, tan(22.5
        // degrees) * 4/3 is about 0.5523 of the radius. A negative sweep makes k negative, which
        // turns both handles round without a separate case.
        const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4.0) * a.r;
        const TNXMPoint2D p0 = P(a.cx + a.r * std::cos(t0), a.cy + a.r * std::sin(t0));
        const TNXMPoint2D p3 = P(a.cx + a.r * std::cos(t1), a.cy + a.r * std::sin(t1));
        // The direction of travel at angle t is (-sin t, cos t). The first handle goes forward
        // from p0 along it, the second goes back from p3, which is why the signs are opposite.
        const TNXMPoint2D p1 = P(p0.x - k * std::sin(t0), p0.y + k * std::cos(t0));
        const TNXMPoint2D p2 = P(p3.x + k * std::sin(t1), p3.y - k * std::cos(t1));
        // The limit of 10000 is above the largest radius in the table, 9000, so each arc must be
        // recognised. The tolerance grows with the radius.
        EXPECT_NEAR(NXMCubicBezierRadius(p0, p1, p2, p3, 10000), a.r, a.r * 1e-9)
            << a.cx << "," << a.cy << " r=" << a.r << " from " << a.startDeg;
        // With the limit at half the radius the answer is exactly 0, the value that stands for no
        // usable radius.
        EXPECT_EQ(NXMCubicBezierRadius(p0, p1, p2, p3, a.r / 2), 0.0);
    }
}

TEST(GeometryBezier, RadiusOfStraightHalfCircleAndLimitCases)
{
    struct Case {
        const char* name;
        double x0, y0, x1, y1, x2, y2, x3, y3, limit, expected;
    };
    // A half circle needs tan(45 degrees) = 1, so its handles are 4/3 of the radius of 20, about
    // 26.67. Its end tangents are parallel, and the radius is expected as half of the chord of 40.
    const double h = 4.0 / 3.0 * 20.0;
    // The limit is inclusive: 10000 passes at a limit of 10000, while 10000.5 gives 0 until the
    // limit is raised. In these rows the handles are 5000, shorter than those of a true quarter
    // circle, and the radius expected is still 10000. Parallel tangents with an oblique chord fit
    // no arc and give 0.
    const Case cases[] = {
        {"straight along x", 0, 0, 1, 0, 2, 0, 3, 0, 10000, 0},
        {"straight diagonal", 0, 0, 1, 1, 2, 2, 3, 3, 10000, 0},
        {"parallel tangents, oblique chord", 0, 0, 10, 0, 20, 5, 30, 5, 10000, 0},
        {"half circle over x", 0, 0, 0, h, 40, h, 40, 0, 10000, 20},
        {"half circle over y", 0, 0, -h, 0, -h, 40, 0, 40, 10000, 20},
        {"radius exactly at the limit", 0, 0, 5000, 0, 10000, 5000, 10000, 10000, 10000, 10000},
        {"radius above the limit", 0, 0, 5000, 0, 10000.5, 5000.5, 10000.5, 10000.5, 10000, 0},
        {"same radius, higher limit", 0, 0, 5000, 0, 10000.5, 5000.5, 10000.5, 10000.5, 20000, 10000.5},
        {"half circle above the limit", 0, 0, 0, h, 40, h, 40, 0, 19.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NXMCubicBezierRadiusXY(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.limit),
                         c.expected)
            << c.name;
}

namespace {

// Magnitudes of the first n / 2 bins of the directly summed transform.
std::vector<double> DirectSpectrum(size_t n, const std::vector<double>& samples)
{
    std::vector<double> out(n / 2);
    for (size_t k = 0; k < out.size(); ++k) {
        std::complex<double> sum = 0.0;
        // Stopping at the shorter of n and the sample count ignores surplus samples and treats
        // absent ones as zeros. In the term, k * j is reduced modulo n, which leaves the angle
        // unchanged but small and so keeps the sine and cosine accurate: 511 * 999 with n = 1024
        // becomes 537.
        for (size_t j = 0; j < n && j < samples.size(); ++j)
            sum += samples[j] * std::polar(1.0, -2.0 * pi * static_cast<double>(k * j % n) / static_cast<double>(n));
        // The magnitude is not divided by n, so the function under test has to return unscaled
        // values as well.
        out[k] = std::abs(sum);
    }
    return out;
}

std::vector<double> PseudoRandomSamples(size_t count, uint32_t seed)
{
    std::vector<double> s(count);
    for (double& v : s) {
        // Unsigned arithmetic wraps at 32 bits by definition, so a given seed yields the same
        // samples on any platform.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 to just below 1, which is then
        // stretched to run from -1 to just below 1.
        v = static_cast<double>(seed >> 8) / 16777216.0 * 2.0 - 1.0;
    }
    return s;
}

} // namespace

TEST(GeometryFFT, MatchesDirectTransform)
{
    struct Case {
        int32_t n;
        std::vector<double> samples;
    };
    const Case cases[] = {
        {2, {3.0, -1.0}},
        {8, PseudoRandomSamples(8, 1)},
        {64, PseudoRandomSamples(64, 2)},
        // Longer input: the samples beyond n do not count.
        {16, PseudoRandomSamples(40, 3)},
        // Shorter input: padded with zeros.
        {1024, {1.0, 0.5, -0.25}},
        {1024, PseudoRandomSamples(1000, 4)},
    };
    for (const Case& c : cases) {
        const auto got = NXMFFT(c.n, c.samples);
        const auto want = DirectSpectrum(static_cast<size_t>(c.n), c.samples);
        // The size has to match before the loop, which uses one index for both lists. ASSERT ends
        // the test here if it does not.
        ASSERT_EQ(got.size(), static_cast<size_t>(c.n / 2)) << c.n;
        for (size_t k = 0; k < got.size(); ++k)
            ASSERT_NEAR(got[k], want[k], 1e-9 * c.n) << "n=" << c.n << " bin " << k;
    }
}

TEST(GeometryFFT, ToneLandsInItsBin)
{
    const int32_t n = 256;
    for (int bin : {0, 1, 17, 100}) {
        std::vector<double> s(n);
        // The tone makes a whole number of cycles in n samples, so its energy does not spread into
        // neighbouring bins.
        for (int j = 0; j < n; ++j)
            s[j] = std::cos(2.0 * pi * bin * j / n);
        const auto m = NXMFFT(n, s);
        ASSERT_EQ(m.size(), 128u);
        for (int k = 0; k < 128; ++k) {
            // A cosine splits evenly between bin and n - bin, 128 each for n = 256, and the second
            // one lies in the upper half, which is not returned. At bin 0 the two coincide, so the
            // full 256 appears there.
            const double expected = k != bin ? 0.0 : (bin == 0 ? n : n / 2.0);
            EXPECT_NEAR(m[k], expected, 1e-9) << "tone " << bin << " bin " << k;
        }
    }
}

TEST(GeometryFFT, SizesWithoutAPowerOfTwo)
{
    const std::vector<double> s = {1, 2, 3, 4, 5, 6, 7, 8};
    // Sizes of 1 and below have no bins to return, since n / 2 is at most 0, and are answered with
    // an empty list rather than an exception.
    EXPECT_TRUE(NXMFFT(0, s).empty());
    EXPECT_TRUE(NXMFFT(-4, s).empty());
    EXPECT_TRUE(NXMFFT(1, s).empty());
    // Sizes above 1 that are not powers of two are refused; they are neither rounded up nor
    // padded, even for an even size such as 12.
    for (int32_t n : {3, 6, 12, 1000})
        EXPECT_THROW(NXMFFT(n, s), std::invalid_argument) << n;
}

}  // namespace geometry_test
