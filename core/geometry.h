#pragma once
// Plane geometry toolkit: points and point arrays, lines through two points
// and their intersection, signed angles, the point-in-polygon test, cubic
// Bezier curves (point, length, radius of the fitting arc) and a radix-2 FFT.
// Plain functions without state; all arithmetic in double precision.

#include <cstdint>
#include <vector>

struct TNXMPoint2D {
    double x = 0.0;
    double y = 0.0;
};

struct TNXMPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The point seen from above: z dropped.
inline TNXMPoint2D Punkt2D(const TNXMPoint3D& p) { return TNXMPoint2D{p.x, p.y}; }

// A polygon is such an array; the last vertex joins the first, which is not repeated.
using TNXMArrayOfPoint2D = std::vector<TNXMPoint2D>;
using TNXMArrayOfDouble = std::vector<double>;

// Tolerance of every equality test here: a and b are equal when |a - b| <= NXMEps.
inline constexpr double NXMEps = 1e-6;

TNXMPoint2D NXMPoint2D(double x, double y);

// Slope a and intercept b of y = a*x + b through (x1, y1) and (x2, y2);
// a vertical line (x1 equal to x2) gives a = 0 and b = 0.
void NXMLineCoef(double& a, double& b, double x1, double y1, double x2, double y2);

// Intersection of line 1 through (x1, y1), (x2, y2) with line 2 through
// (x3, y3), (x4, y4). False for two vertical lines and for equal slopes;
// x and y are 0 then.
bool NXMLineIntersection(double& x, double& y,
                         double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4);

// Signed angle in radians at vertex C from the direction C->A to C->B, in [-pi, pi].
double NXMAngle(double ax, double ay, double cx, double cy, double bx, double by);

// Winding-number test with the non-zero rule.
bool NXMPointInPolygon(const TNXMPoint2D& p, const TNXMArrayOfPoint2D& polygon);

// One coordinate of the cubic curve with end points p0, p3 and control points
// p1, p2 at parameter t (t is not clamped). Inline: the simulation step places
// axles with it.
inline double NXMCubicBezier(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1.0 - t;
    return u * u * u * p0 + 3.0 * t * u * u * p1 + 3.0 * t * t * u * p2 + t * t * t * p3;
}
inline TNXMPoint2D NXMCubicBezierPoint(const TNXMPoint2D& p0, const TNXMPoint2D& p1, const TNXMPoint2D& p2,
                                       const TNXMPoint2D& p3, double t)
{
    return TNXMPoint2D{NXMCubicBezier(p0.x, p1.x, p2.x, p3.x, t), NXMCubicBezier(p0.y, p1.y, p2.y, p3.y, t)};
}
TNXMPoint3D NXMCubicBezierPoint3D(const TNXMPoint3D& p0, const TNXMPoint3D& p1,
                                  const TNXMPoint3D& p2, const TNXMPoint3D& p3, double t);

// The widest vector instructions the curve lengths take: the processor's
// widest by default. The lengths are the same at every width; tests set the
// width to check each. Setting a width the processor does not run is ignored.
enum class TNXMVectorWidth { Sse2, Avx };
TNXMVectorWidth NXMVectorWidth();
void NXMSetVectorWidth(TNXMVectorWidth Width);

// Length of the curve as the sum of n chords; 0 for n <= 0.
double NXMCubicBezierLengthXY(int32_t n, double x0, double y0, double x1, double y1,
                              double x2, double y2, double x3, double y3);
double NXMCubicBezierLength(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                            const TNXMPoint2D& p2, const TNXMPoint2D& p3, int32_t n);

// Radius of the arc that fits the curve (from the crossing of the end normals);
// 0 means straight, and so does any radius above limit.
double NXMCubicBezierRadiusXY(double x0, double y0, double x1, double y1,
                              double x2, double y2, double x3, double y3, double limit);
double NXMCubicBezierRadius(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                            const TNXMPoint2D& p2, const TNXMPoint2D& p3, double limit);

// Magnitudes of the first n div 2 bins of the (unnormalised) discrete Fourier
// transform of the first n samples (missing samples count as 0). n must be a
// power of two: std::invalid_argument otherwise; n <= 0 gives an empty result.
TNXMArrayOfDouble NXMFFT(int32_t n, const TNXMArrayOfDouble& samples);
