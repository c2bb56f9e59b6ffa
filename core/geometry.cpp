#include "core/geometry.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= NXMEps;
}

} // namespace

TNXMPoint2D NXMPoint2D(double x, double y)
{
    return TNXMPoint2D{x, y};
}

void NXMLineCoef(double& a, double& b, double x1, double y1, double x2, double y2)
{
    if (NearlyEqual(x1, x2)) {
        a = 0.0;
        b = 0.0;
        return;
    }
    a = (y2 - y1) / (x2 - x1);
    b = y1 - x1 * a;
}

bool NXMLineIntersection(double& x, double& y,
                         double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4)
{
    x = 0.0;
    y = 0.0;
    double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;
    NXMLineCoef(a1, b1, x1, y1, x2, y2);
    NXMLineCoef(a2, b2, x3, y3, x4, y4);
    const bool vertical1 = NearlyEqual(x1, x2);
    const bool vertical2 = NearlyEqual(x3, x4);
    if (vertical1 && vertical2)
        return false;
    if (vertical1) {
        x = x1;
        y = a2 * x + b2;
        return true;
    }
    if (vertical2) {
        x = x3;
        y = a1 * x + b1;
        return true;
    }
    if (NearlyEqual(a1, a2))
        return false;
    x = (b2 - b1) / (a1 - a2);
    y = a1 * x + b1;
    return true;
}

double NXMAngle(double ax, double ay, double cx, double cy, double bx, double by)
{
    constexpr double pi = std::numbers::pi;
    double r = std::atan2(by - cy, bx - cx) - std::atan2(ay - cy, ax - cx);
    while (r < -pi)
        r += 2.0 * pi;
    while (r > pi)
        r -= 2.0 * pi;
    return r;
}

bool NXMPointInPolygon(const TNXMPoint2D& p, const TNXMArrayOfPoint2D& polygon)
{
    int w = 0;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const TNXMPoint2D& c = polygon[i];
        const TNXMPoint2D& n = polygon[(i + 1) % count];
        // Positive when p lies left of the edge c->n.
        const double s = (n.x - c.x) * (p.y - c.y) - (p.x - c.x) * (n.y - c.y);
        if (c.y <= p.y) {
            if (n.y > p.y && s > 0.0)
                ++w;
        } else if (n.y <= p.y && s < 0.0) {
            --w;
        }
    }
    return w != 0;
}

TNXMPoint3D NXMCubicBezierPoint3D(const TNXMPoint3D& p0, const TNXMPoint3D& p1,
                                  const TNXMPoint3D& p2, const TNXMPoint3D& p3, double t)
{
    return TNXMPoint3D{NXMCubicBezier(p0.x, p1.x, p2.x, p3.x, t),
                       NXMCubicBezier(p0.y, p1.y, p2.y, p3.y, t),
                       NXMCubicBezier(p0.z, p1.z, p2.z, p3.z, t)};
}

namespace {

// The four weights of a curve point at t, each formed as NXMCubicBezier forms
// its terms, so w[0]*p0 + w[1]*p1 + w[2]*p2 + w[3]*p3 has the same bits.
struct TWagiBeziera {
    double w[4];
};

TWagiBeziera WagiBeziera(double t)
{
    const double u = 1.0 - t;
    return TWagiBeziera{{u * u * u, 3.0 * t * u * u, 3.0 * t * t * u, t * t * t}};
}

// The weights at t = i / N for i = 1..N (index i - 1), one array per weight,
// made once for each chord count the layouts use.
template <int32_t N>
struct TTablicaWag {
    alignas(16) double w[4][N];
    TTablicaWag()
    {
        for (int32_t i = 1; i <= N; ++i) {
            const TWagiBeziera t = WagiBeziera(static_cast<double>(i) / N);
            for (int32_t k = 0; k < 4; ++k) w[k][i - 1] = t.w[k];
        }
    }
};

// The chord sum over N chords with tabled weights: all points first (a loop
// without calls, each point's sum formed term by term as above), then the
// chords in order.
template <int32_t N>
double DlugoscZTablicy(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    static const TTablicaWag<N> tablica;
    const double* const w0 = tablica.w[0];
    const double* const w1 = tablica.w[1];
    const double* const w2 = tablica.w[2];
    const double* const w3 = tablica.w[3];
    alignas(16) double qx[N];
    alignas(16) double qy[N];
    for (int32_t i = 0; i < N; ++i) {
        qx[i] = w0[i] * x0 + w1[i] * x1 + w2[i] * x2 + w3[i] * x3;
        qy[i] = w0[i] * y0 + w1[i] * y1 + w2[i] * y2 + w3[i] * y3;
    }
    double length = std::hypot(qx[0] - x0, qy[0] - y0);
    for (int32_t i = 1; i < N; ++i) length += std::hypot(qx[i] - qx[i - 1], qy[i] - qy[i - 1]);
    return length;
}

}  // namespace

double NXMCubicBezierLengthXY(int32_t n, double x0, double y0, double x1, double y1,
                              double x2, double y2, double x3, double y3)
{
    if (n <= 0)
        return 0.0;
    if (n == 50) return DlugoscZTablicy<50>(x0, y0, x1, y1, x2, y2, x3, y3);
    if (n == 200) return DlugoscZTablicy<200>(x0, y0, x1, y1, x2, y2, x3, y3);
    double length = 0.0;
    double px = x0;
    double py = y0;
    for (int32_t i = 1; i <= n; ++i) {
        const TWagiBeziera w = WagiBeziera(static_cast<double>(i) / n);
        const double qx = w.w[0] * x0 + w.w[1] * x1 + w.w[2] * x2 + w.w[3] * x3;
        const double qy = w.w[0] * y0 + w.w[1] * y1 + w.w[2] * y2 + w.w[3] * y3;
        length += std::hypot(qx - px, qy - py);
        px = qx;
        py = qy;
    }
    return length;
}

double NXMCubicBezierLength(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                            const TNXMPoint2D& p2, const TNXMPoint2D& p3, int32_t n)
{
    return NXMCubicBezierLengthXY(n, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

double NXMCubicBezierRadiusXY(double x0, double y0, double x1, double y1,
                              double x2, double y2, double x3, double y3, double limit)
{
    double r = 0.0;
    double cx = 0.0, cy = 0.0;
    // Normals at the ends: each end point turned against its tangent by a right angle.
    if (NXMLineIntersection(cx, cy, x0, y0, x0 + (y1 - y0), y0 - (x1 - x0),
                            x3, y3, x3 + (y2 - y3), y3 - (x2 - x3))) {
        r = (std::hypot(x0 - cx, y0 - cy) + std::hypot(x3 - cx, y3 - cy)) / 2.0;
    } else if (NearlyEqual(std::fabs(NXMAngle(x1, y1, x0, y0, x3, y3)), std::numbers::pi / 2.0)) {
        // Parallel end tangents perpendicular to the chord: a half circle.
        r = std::hypot(x3 - x0, y3 - y0) / 2.0;
    }
    if (r > limit)
        r = 0.0;
    return r;
}

double NXMCubicBezierRadius(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                            const TNXMPoint2D& p2, const TNXMPoint2D& p3, double limit)
{
    return NXMCubicBezierRadiusXY(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, limit);
}

TNXMArrayOfDouble NXMFFT(int32_t n, const TNXMArrayOfDouble& samples)
{
    if (n <= 0)
        return {};
    if ((n & (n - 1)) != 0)
        throw std::invalid_argument("NXMFFT: the number of samples must be a power of two");

    const size_t count = static_cast<size_t>(n);
    // Real and imaginary parts interleaved.
    std::vector<double> data(2 * count, 0.0);
    for (size_t k = 0; k < count && k < samples.size(); ++k)
        data[2 * k] = samples[k];

    // Bit-reversal reordering.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(data[2 * i], data[2 * j]);
            std::swap(data[2 * i + 1], data[2 * j + 1]);
        }
    }

    // Butterflies; the twiddle factor advances by the trigonometric recurrence.
    for (size_t block = 2; block <= count; block <<= 1) {
        const size_t half = block / 2;
        const double theta = 2.0 * std::numbers::pi / static_cast<double>(block);
        const double s = std::sin(0.5 * theta);
        const double wpr = -2.0 * s * s;
        const double wpi = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (size_t m = 0; m < half; ++m) {
            for (size_t i = m; i < count; i += block) {
                const size_t j = i + half;
                const double tr = wr * data[2 * j] - wi * data[2 * j + 1];
                const double ti = wr * data[2 * j + 1] + wi * data[2 * j];
                data[2 * j] = data[2 * i] - tr;
                data[2 * j + 1] = data[2 * i + 1] - ti;
                data[2 * i] += tr;
                data[2 * i + 1] += ti;
            }
            const double wt = wr;
            wr = wt * wpr - wi * wpi + wt;
            wi = wi * wpr + wt * wpi + wi;
        }
    }

    TNXMArrayOfDouble magnitudes(count / 2);
    for (size_t k = 0; k < magnitudes.size(); ++k)
        magnitudes[k] = std::sqrt(data[2 * k] * data[2 * k] + data[2 * k + 1] * data[2 * k + 1]);
    return magnitudes;
}
