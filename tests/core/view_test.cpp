/*
 * Pins the plane geometry behind the view: points, bounding boxes, a 2D matrix and the mapping
 * between world and screen. Where the numbers stay simple the expected values are worked out by
 * hand. Elsewhere two routes to the same point are compared, such as world to screen and back, or
 * the matrix against the direct mapping. A tolerance is used where a float angle or stretch, or a
 * different order of operations, brings rounding. The tests share no changing state, so their
 * order does not matter.
 */
#include "core/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace view_test {

namespace {

constexpr double pi = std::numbers::pi;

// Builds the point by aggregate initialisation, so expected values do not depend on MakePoint,
// which is itself under test.
TNXMPoint2D P(double x, double y)
{
    return TNXMPoint2D{x, y};
}

// Uses EXPECT rather than ASSERT, so one call reports every wrong edge. A failure is located in
// this helper and not at its caller, which is why the label has to identify the case.
void ExpectRect(const TOURectF& r, double left, double top, double right, double bottom, const char* what)
{
    EXPECT_DOUBLE_EQ(r.Left, left) << what;
    EXPECT_DOUBLE_EQ(r.Top, top) << what;
    EXPECT_DOUBLE_EQ(r.Right, right) << what;
    EXPECT_DOUBLE_EQ(r.Bottom, bottom) << what;
}

} // namespace

TEST(ViewPoints, MakeCopyAddAndScale)
{
    const TNXMPoint2D a = MakePoint(1.5, -2);
    EXPECT_EQ(a.x, 1.5);
    EXPECT_EQ(a.y, -2);

    // The source comes first and the target second. Starting the target at (9, 9) makes an
    // assignment that does nothing visible.
    TNXMPoint2D t = P(9, 9);
    AssignPoint(a, t);
    EXPECT_EQ(t.x, 1.5);
    EXPECT_EQ(t.y, -2);

    const TNXMPoint3D q = MakePoint3D(1, 2, 3);
    EXPECT_EQ(q.x, 1);
    EXPECT_EQ(q.y, 2);
    EXPECT_EQ(q.z, 3);

    const TNXMPoint2D s = AddPoints(a, P(0.5, 7));
    EXPECT_EQ(s.x, 2);
    EXPECT_EQ(s.y, 5);

    // Start plus factor times vector: 1 + 0.5 * 3 = 2.5 and 2 - 0.5 * 4 = 0. These values are
    // exact in binary, so plain equality holds.
    const TNXMPoint2D v = AddScaledVector(P(1, 2), P(3, -4), 0.5);
    EXPECT_EQ(v.x, 2.5);
    EXPECT_EQ(v.y, 0);
}

TEST(ViewPoints, SamePointComparesEachCoordinateInclusively)
{
    struct Case {
        TNXMPoint2D a, b;
        double tolerance;
        bool same;
    };
    // Differences and tolerances such as 0.5 and 0.25 are exact in binary, so a difference equal
    // to the tolerance tests the inclusive limit without rounding. One failing case is too far off
    // in x alone, another in y alone.
    const Case cases[] = {
        {P(1, 2), P(1, 2), 0, true},
        {P(1, 2), P(1.5, 2), 0.5, true},
        {P(1, 2), P(1.5, 2), 0.25, false},
        {P(1, 2), P(1, 2.75), 0.5, false},
        {P(1, 2), P(0.5, 1.5), 0.5, true},
        // Each coordinate on its own: near in distance terms is not enough.
        {P(0, 0), P(0.05, 0.06), 0.05, false},
        {P(10, 20), P(10.04, 19.96), 0.05, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SamePoint(c.a, c.b, c.tolerance), c.same)
            << c.a.x << "," << c.a.y << " vs " << c.b.x << "," << c.b.y << " within " << c.tolerance;
}

TEST(ViewBounds, BoundsOfPoints)
{
    ExpectRect(MakeRectF(1, 2, 3, 4), 1, 2, 3, 4, "MakeRectF");
    // No single point is a corner of the whole box: (5, -1) gives right and top, (-2, 7) gives
    // left and bottom. Top is the smaller y.
    ExpectRect(BoundsOf3Points(P(5, -1), P(-2, 7), P(3, 3)), -2, -1, 5, 7, "3 points");
    // Equal points give a box of zero size at that point, not an error or an empty marker.
    ExpectRect(BoundsOf3Points(P(1, 1), P(1, 1), P(1, 1)), 1, 1, 1, 1, "3 equal points");
    ExpectRect(BoundsOf4Points(P(0, 0), P(4, -3), P(-1, 2), P(2, 9)), -1, -3, 4, 9, "4 points");
    ExpectRect(BoundsOf4Points(P(2, 9), P(-1, 2), P(4, -3), P(0, 0)), -1, -3, 4, 9, "4 points reversed");
}

TEST(ViewBounds, CurveControlBoundsHoldTheWholeCurve)
{
    // The control points are moved to twice their distance from the end points.
    ExpectRect(CurveCtrlBounds(P(0, 0), P(2, 3), P(8, -1), P(10, 0)), 0, -2, 10, 6, "doubled controls");

    struct Curve {
        TNXMPoint2D p0, p1, p2, p3;
    };
    // In the last curve each control point lies on its end point, so doubling a distance of zero
    // adds nothing and the box is spanned by (-3, 4) and (7, 7) alone.
    const Curve curves[] = {
        {P(0, 0), P(2, 3), P(8, -1), P(10, 0)},
        {P(0, 0), P(0, 10), P(10, 10), P(10, 0)},
        {P(5, 5), P(-20, 0), P(30, 12), P(0, 3)},
        {P(-3, 4), P(-3, 4), P(7, 7), P(7, 7)},
    };
    for (const Curve& c : curves) {
        const TOURectF box = CurveCtrlBounds(c.p0, c.p1, c.p2, c.p3);
        for (int i = 0; i <= 100; ++i) {
            const TNXMPoint2D q = NXMCubicBezierPoint(c.p0, c.p1, c.p2, c.p3, i / 100.0);
            // The curve can touch the box, for instance at its end points, so the slack keeps
            // rounding in a sample from failing the test.
            EXPECT_GE(q.x, box.Left - 1e-9);
            EXPECT_LE(q.x, box.Right + 1e-9);
            EXPECT_GE(q.y, box.Top - 1e-9);
            EXPECT_LE(q.y, box.Bottom + 1e-9);
        }
    }
}

TEST(ViewBounds, ExtendAndInflate)
{
    // The old box is far larger than the new point. If the start flag did not discard it, the
    // result would still reach from -100 to 100.
    TOURectF box = MakeRectF(-100, -100, 100, 100);
    ExtendBounds(box, P(3, 4), true);
    ExpectRect(box, 3, 4, 3, 4, "start");

    ExtendBounds(box, P(-1, 6), false);
    ExpectRect(box, -1, 4, 3, 6, "grow left and down");
    ExtendBounds(box, P(8, -2), false);
    ExpectRect(box, -1, -2, 8, 6, "grow right and up");
    ExtendBounds(box, P(0, 0), false);
    ExpectRect(box, -1, -2, 8, 6, "point inside");
    ExtendBounds(box, P(50, 60), true);
    ExpectRect(box, 50, 60, 50, 60, "restart");

    // Each side moves outwards by the amount, so the width grows by twice that, here from 10 to
    // 14.
    ExpectRect(InflateRectF(MakeRectF(0, 0, 10, 10), 2), -2, -2, 12, 12, "inflate by 2");
    ExpectRect(InflateRectF(MakeRectF(1, 2, 3, 4), 0.5), 0.5, 1.5, 3.5, 4.5, "inflate by 0.5");
}

TEST(ViewMatrix, TransformMapsOriginAndUnitVectors)
{
    // Six different values make a swapped field visible. The first two are the image of the
    // origin, the next pair is multiplied by x and the last pair by y: (7, 8) gives 1 + 21 + 40 =
    // 62 and 2 + 28 + 48 = 78.
    const TOUMatrix2D m{1, 2, 3, 4, 5, 6};
    const TNXMPoint2D a = TransformXY(m, 7, 8);
    EXPECT_EQ(a.x, 1 + 3 * 7 + 5 * 8);
    EXPECT_EQ(a.y, 2 + 4 * 7 + 6 * 8);
    const TNXMPoint2D b = TransformPoint(P(7, 8), m);
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
    const TNXMPoint2D o = TransformXY(m, 0, 0);
    EXPECT_EQ(o.x, 1);
    EXPECT_EQ(o.y, 2);
}

TEST(ViewRecord, DefaultsAndMakeViewRecord)
{
    // MatrixMapsLikeTheView depends on these defaults too: half of 800 by 600 is the offset of 400
    // and 300 it expects.
    const TOUView d;
    EXPECT_EQ(d.CX, 0);
    EXPECT_EQ(d.CY, 0);
    EXPECT_EQ(d.Zoom, 5.0f);
    EXPECT_EQ(d.Angle, 0.0f);
    EXPECT_EQ(d.Stretch, 1.0f);
    EXPECT_EQ(d.Width, 800);
    EXPECT_EQ(d.Height, 600);

    const TOUView v = MakeViewRecord(1.5, -2.5, 3.0f, 0.25f, 2.0f, 640, 480);
    EXPECT_EQ(v.CX, 1.5);
    EXPECT_EQ(v.CY, -2.5);
    EXPECT_EQ(v.Zoom, 3.0f);
    EXPECT_EQ(v.Angle, 0.25f);
    EXPECT_EQ(v.Stretch, 2.0f);
    EXPECT_EQ(v.Width, 640);
    EXPECT_EQ(v.Height, 480);
}

TEST(ViewTransform, WorldToScreenWithoutRotation)
{
    struct Case {
        float stretch;
        TNXMPoint2D world, screen;
    };
    // The view centre (100, 50) lands in the middle of the window, (400, 300), at 5 pixels per
    // unit. Screen y grows downwards, so world y is subtracted, and the stretch acts on x only.
    // For (110, 60) with stretch 0.5, x is 400 + 10 * 5 * 0.5 = 425 and y is 300 - 10 * 5 = 250. A
    // stretch of 0 puts every x at 400.
    const Case cases[] = {
        {1, P(100, 50), P(400, 300)},
        {1, P(110, 50), P(450, 300)},
        {1, P(100, 60), P(400, 250)},
        {1, P(90, 40), P(350, 350)},
        {2, P(110, 50), P(500, 300)},
        {0.5f, P(110, 60), P(425, 250)},
        // Within 0.0001 of 1 the stretch is ignored.
        {1.00005f, P(110, 50), P(450, 300)},
        {0, P(110, 60), P(400, 250)},
    };
    for (const Case& c : cases) {
        const TOUView v = MakeViewRecord(100, 50, 5, 0, c.stretch, 800, 600);
        const TNXMPoint2D s = ViewWorldToScreen(c.world, v);
        EXPECT_DOUBLE_EQ(s.x, c.screen.x) << c.world.x << "," << c.world.y << " stretch " << c.stretch;
        EXPECT_DOUBLE_EQ(s.y, c.screen.y) << c.world.x << "," << c.world.y << " stretch " << c.stretch;
    }
    // A stretch just beyond the dead band is applied.
    const TOUView w = MakeViewRecord(100, 50, 5, 0, 1.001f, 800, 600);
    // The tolerance covers the gap between the float 1.001f and the double 1.001, yet is far below
    // the 0.05 pixels by which an ignored stretch would miss.
    EXPECT_NEAR(ViewWorldToScreen(P(110, 50), w).x, 400 + 50 * 1.001, 1e-4);
}

TEST(ViewTransform, RotationTurnsTheWorldAgainstTheViewAngle)
{
    const TOUView v = MakeViewRecord(100, 50, 5, static_cast<float>(pi / 2), 1, 800, 600);
    // One unit up in the world appears 5 pixels to the right, and one unit to the right appears 5
    // pixels down, a clockwise quarter turn. The float angle is not exactly pi / 2, hence the
    // tolerance.
    const TNXMPoint2D up = ViewWorldToScreen(P(100, 51), v);
    EXPECT_NEAR(up.x, 405, 1e-5);
    EXPECT_NEAR(up.y, 300, 1e-5);
    const TNXMPoint2D right = ViewWorldToScreen(P(101, 50), v);
    EXPECT_NEAR(right.x, 400, 1e-5);
    EXPECT_NEAR(right.y, 305, 1e-5);

    // Half a turn mirrors both screen axes about the centre.
    const TOUView h = MakeViewRecord(0, 0, 2, static_cast<float>(pi), 1, 100, 100);
    // Without the turn the point would land at (56, 42); mirrored about (50, 50) that is (44, 58).
    const TNXMPoint2D s = ViewWorldToScreen(P(3, 4), h);
    EXPECT_NEAR(s.x, 50 - 6, 1e-5);
    EXPECT_NEAR(s.y, 50 + 8, 1e-5);
}

TEST(ViewTransform, ScreenToWorldInvertsWorldToScreen)
{
    // Both directions get the same float angle, so its distance from the true pi cancels out and
    // the tight tolerance holds even for points thousands of units away.
    const float angles[] = {0.0f, 0.3f, static_cast<float>(pi / 2), -2.5f, static_cast<float>(pi)};
    const float stretches[] = {1.0f, 2.0f, 0.5f};
    const TNXMPoint2D points[] = {P(0, 0), P(123.25, -7.5), P(-3000, 4200.125), P(100, 50)};
    for (float angle : angles)
        for (float stretch : stretches) {
            const TOUView v = MakeViewRecord(100, 50, 3.5f, angle, stretch, 1024, 768);
            for (const TNXMPoint2D& p : points) {
                const TNXMPoint2D back = ViewScreenToWorld(ViewWorldToScreen(p, v), v);
                EXPECT_NEAR(back.x, p.x, 1e-9) << "angle " << angle << " stretch " << stretch;
                EXPECT_NEAR(back.y, p.y, 1e-9) << "angle " << angle << " stretch " << stretch;
            }
        }
}

TEST(ViewTransform, ScreenToWorldWithZeroStretchDoesNotDivide)
{
    // Both values lie below the 0.0001 limit, and the result is the one for stretch 1: pixel 0
    // gives 100 - 400 / 5 = 20. This is no inverse for stretch 0, where the forward mapping sends
    // every x to the middle.
    for (float stretch : {0.0f, 0.00005f}) {
        const TOUView v = MakeViewRecord(100, 50, 5, 0, stretch, 800, 600);
        for (int sx : {0, 137, 400, 799}) {
            const TNXMPoint2D w = ViewScreenXYToWorld(sx, 100, v);
            EXPECT_DOUBLE_EQ(w.x, 100 + (sx - 400) / 5.0) << sx << " stretch " << stretch;
            EXPECT_DOUBLE_EQ(w.y, 50 + 200 / 5.0) << sx << " stretch " << stretch;
        }
    }
}

TEST(ViewTransform, ScreenXYMatchesScreenPoint)
{
    const TOUView v = MakeViewRecord(-20, 30, 7, 0.7f, 1.5f, 640, 480);
    // Pixels outside the 640 by 480 window are included, as both functions have to agree there as
    // well. Small integers convert to double without loss, so the comparison is exact.
    for (int x : {-5, 0, 320, 639})
        for (int y : {0, 240, 1000}) {
            const TNXMPoint2D a = ViewScreenXYToWorld(x, y, v);
            const TNXMPoint2D b = ViewScreenToWorld(P(x, y), v);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
        }
}

TEST(ViewTransform, MatrixMapsLikeTheView)
{
    const TOUMatrix2D plain = ViewToMatrix(TOUView{});
    EXPECT_DOUBLE_EQ(plain.TX, 400);
    EXPECT_DOUBLE_EQ(plain.TY, 300);
    EXPECT_DOUBLE_EQ(plain.AX, 5);
    EXPECT_DOUBLE_EQ(plain.AY, 0);
    EXPECT_DOUBLE_EQ(plain.BX, 0);
    // Negative because world y points up and screen y down.
    EXPECT_DOUBLE_EQ(plain.BY, -5);

    // Views with both an angle and a stretch other than 1 matter most: the matrix then has to
    // combine the two in the same order as the direct mapping.
    const TOUView views[] = {
        MakeViewRecord(100, 50, 5, 0, 1, 800, 600),
        MakeViewRecord(-250.5, 1200, 0.75f, 0.4f, 1, 1280, 1024),
        MakeViewRecord(10, -10, 12, -1.2f, 2, 300, 200),
        MakeViewRecord(0, 0, 3, static_cast<float>(pi), 0.5f, 100, 100),
    };
    const TNXMPoint2D points[] = {P(0, 0), P(100, 50), P(-37.5, 812.25), P(3, -4)};
    for (const TOUView& v : views) {
        const TOUMatrix2D m = ViewToMatrix(v);
        for (const TNXMPoint2D& p : points) {
            const TNXMPoint2D a = TransformPoint(p, m);
            const TNXMPoint2D b = ViewWorldToScreen(p, v);
            EXPECT_NEAR(a.x, b.x, 1e-9) << "zoom " << v.Zoom << " angle " << v.Angle;
            EXPECT_NEAR(a.y, b.y, 1e-9) << "zoom " << v.Zoom << " angle " << v.Angle;
        }
    }
}

}  // namespace view_test
