#include "core/geometry.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The length of a chord (dx, dy) with the bits of the C library's hypot
// (glibc's since 2.35: the operands ordered by size, a sum of squares
// corrected by one step of Borges' method), so that curve lengths keep the
// values the layouts were made with. The common case is done here; operands
// that are not finite, very large or very small go to the library.
double DlugoscCieciwy(double dx, double dy)
{
    double ax = std::fabs(dx);
    double ay = std::fabs(dy);
    if (ax < ay) std::swap(ax, ay);
    if (!(ax <= 0x1p511) || !(ay >= 0x1p-459)) {
        // Along an axis: the library gives the other operand plus zero.
        if (ay == 0.0 && ax <= 0x1p511) return ax + ay;
        return std::hypot(dx, dy);
    }
    if (ay <= ax * 0x1p-54) return ax + ay;
    double h = std::sqrt(ax * ax + ay * ay);
    double t1;
    double t2;
    if (h <= 2.0 * ay) {
        const double d = h - ay;
        t1 = ax * (2.0 * d - ax);
        t2 = (d - 2.0 * (ax - ay)) * d;
    } else {
        const double d = h - ax;
        t1 = 2.0 * d * (ax - 2.0 * ay);
        t2 = (4.0 * d - ay) * ay + d * d;
    }
    h -= (t1 + t2) / (2.0 * h);
    return h;
}

#if defined(__SSE2__)
// The correction's terms where h > 2 ay, two lanes.
[[gnu::always_inline]] inline __m128d CieciwaGalazB2(__m128d h, __m128d ax, __m128d ay, __m128d ay2)
{
    const __m128d dB = _mm_sub_pd(h, ax);
    const __m128d t1B = _mm_mul_pd(_mm_add_pd(dB, dB), _mm_sub_pd(ax, ay2));
    const __m128d t2B =
        _mm_add_pd(_mm_mul_pd(_mm_sub_pd(_mm_mul_pd(_mm_set1_pd(4.0), dB), ay), ay), _mm_mul_pd(dB, dB));
    return _mm_add_pd(t1B, t2B);
}

// Two chords at once, a lane each, with the operations of DlugoscCieciwy
// (SSE2 rounds every lane as the scalar operation does); when a lane needs
// the library's own handling, both are measured by DlugoscCieciwy.
[[gnu::always_inline]] inline __m128d DwieCieciwy(__m128d dx, __m128d dy)
{
    const __m128d znak = _mm_set1_pd(-0.0);
    const __m128d duza = _mm_set1_pd(0x1p511);
    const __m128d ax0 = _mm_andnot_pd(znak, dx);
    const __m128d ay0 = _mm_andnot_pd(znak, dy);
    // Not a number fails both tests.
    const __m128d skonczone = _mm_and_pd(_mm_cmple_pd(ax0, duza), _mm_cmple_pd(ay0, duza));
    const __m128d ax = _mm_max_pd(ax0, ay0);
    const __m128d ay = _mm_min_pd(ax0, ay0);
    const __m128d zero = _mm_cmpeq_pd(ay, _mm_setzero_pd());
    const int32_t wlasciwe = _mm_movemask_pd(skonczone);
    // Both along an axis: the library gives the other operand plus zero.
    if ((wlasciwe & _mm_movemask_pd(zero)) == 3) return _mm_add_pd(ax, ay);
    const __m128d wprost = _mm_or_pd(_mm_cmpge_pd(ay, _mm_set1_pd(0x1p-459)), zero);
    if ((wlasciwe & _mm_movemask_pd(wprost)) != 3) {
        alignas(16) double ex[2], ey[2];
        _mm_store_pd(ex, dx);
        _mm_store_pd(ey, dy);
        return _mm_set_pd(DlugoscCieciwy(ex[1], ey[1]), DlugoscCieciwy(ex[0], ey[0]));
    }
    const __m128d h = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(ax, ax), _mm_mul_pd(ay, ay)));
    const __m128d ay2 = _mm_add_pd(ay, ay);
    const __m128d A = _mm_cmple_pd(h, ay2);
    const int32_t gdzieA = _mm_movemask_pd(A);
    __m128d t;
    if (gdzieA == 0) {
        // h > 2 ay in both lanes
        t = CieciwaGalazB2(h, ax, ay, ay2);
    } else {
        // h <= 2 ay
        const __m128d dA = _mm_sub_pd(h, ay);
        const __m128d t1A = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(dA, dA), ax), ax);
        const __m128d r = _mm_sub_pd(ax, ay);
        const __m128d t2A = _mm_mul_pd(_mm_sub_pd(dA, _mm_add_pd(r, r)), dA);
        t = _mm_add_pd(t1A, t2A);
        if (gdzieA != 3) t = _mm_or_pd(_mm_and_pd(A, t), _mm_andnot_pd(A, CieciwaGalazB2(h, ax, ay, ay2)));
    }
    const __m128d k = _mm_sub_pd(h, _mm_div_pd(t, _mm_add_pd(h, h)));
    // One operand far below the other: their sum.
    const __m128d krotka = _mm_cmple_pd(ay, _mm_mul_pd(ax, _mm_set1_pd(0x1p-54)));
    return _mm_movemask_pd(krotka) == 0 ? k : _mm_or_pd(_mm_and_pd(krotka, _mm_add_pd(ax, ay)), _mm_andnot_pd(krotka, k));
}

// The control points' coordinates, each in both lanes.
struct TPunktyKontrolne2 {
    __m128d X[4];
    __m128d Y[4];
};

// Curve points i and i + 1 (a lane each) from the tabled weights, and the
// lengths of the chords that end at them, the first from the point in lane
// 1 of Px, Py, added to Length in order; Px, Py become the new points.
template <int32_t N>
[[gnu::always_inline]] inline void DwaPunkty(const TTablicaWag<N>& Tablica, int32_t i, const TPunktyKontrolne2& P,
                                             __m128d& Px, __m128d& Py, double& Length)
{
    const __m128d a = _mm_load_pd(Tablica.w[0] + i), b = _mm_load_pd(Tablica.w[1] + i),
                  c = _mm_load_pd(Tablica.w[2] + i), d = _mm_load_pd(Tablica.w[3] + i);
    const __m128d qx = _mm_add_pd(
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(a, P.X[0]), _mm_mul_pd(b, P.X[1])), _mm_mul_pd(c, P.X[2])),
        _mm_mul_pd(d, P.X[3]));
    const __m128d qy = _mm_add_pd(
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(a, P.Y[0]), _mm_mul_pd(b, P.Y[1])), _mm_mul_pd(c, P.Y[2])),
        _mm_mul_pd(d, P.Y[3]));
    // The points before them: the last of the pair before, the first of this one.
    const __m128d cz = DwieCieciwy(_mm_sub_pd(qx, _mm_shuffle_pd(Px, qx, 1)), _mm_sub_pd(qy, _mm_shuffle_pd(Py, qy, 1)));
    // From 0: a chord is never -0, so the first sum is the chord itself.
    Length += _mm_cvtsd_f64(cz);
    Length += _mm_cvtsd_f64(_mm_unpackhi_pd(cz, cz));
    Px = qx;
    Py = qy;
}
#endif

// The chord sum over N chords with tabled weights: each point's sum formed
// term by term as above, the chords' lengths summed in order.
template <int32_t N>
double DlugoscZTablicy(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    static_assert(N % 2 == 0);
    static const TTablicaWag<N> tablica;
#if defined(__SSE2__)
    // Two points at a time, a lane each; the chords end at them.
    const TPunktyKontrolne2 p{{_mm_set1_pd(x0), _mm_set1_pd(x1), _mm_set1_pd(x2), _mm_set1_pd(x3)},
                              {_mm_set1_pd(y0), _mm_set1_pd(y1), _mm_set1_pd(y2), _mm_set1_pd(y3)}};
    __m128d px = p.X[0];
    __m128d py = p.Y[0];
    double length = 0.0;
    for (int32_t i = 0; i < N; i += 2) DwaPunkty(tablica, i, p, px, py, length);
    return length;
#else
    const double* const w0 = tablica.w[0];
    const double* const w1 = tablica.w[1];
    const double* const w2 = tablica.w[2];
    const double* const w3 = tablica.w[3];
    double px = x0;
    double py = y0;
    double length = 0.0;
    for (int32_t i = 0; i < N; ++i) {
        const double qx = w0[i] * x0 + w1[i] * x1 + w2[i] * x2 + w3[i] * x3;
        const double qy = w0[i] * y0 + w1[i] * y1 + w2[i] * y2 + w3[i] * y3;
        length += DlugoscCieciwy(qx - px, qy - py);
        px = qx;
        py = qy;
    }
    return length;
#endif
}

#if defined(__x86_64__)
// The correction's terms where h > 2 ay, four lanes.
[[gnu::always_inline, gnu::target("avx")]] inline __m256d CieciwaGalazB(__m256d h, __m256d ax, __m256d ay, __m256d ay2)
{
    const __m256d dB = _mm256_sub_pd(h, ax);
    const __m256d t1B = _mm256_mul_pd(_mm256_add_pd(dB, dB), _mm256_sub_pd(ax, ay2));
    const __m256d t2B = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(4.0), dB), ay), ay),
                                      _mm256_mul_pd(dB, dB));
    return _mm256_add_pd(t1B, t2B);
}

// Four chords at once with AVX, as DwieCieciwy does two (every lane rounded
// as the scalar operation, all four by DlugoscCieciwy when a lane needs the
// library).
[[gnu::always_inline, gnu::target("avx")]] inline __m256d CzteryCieciwy(__m256d dx, __m256d dy)
{
    const __m256d znak = _mm256_set1_pd(-0.0);
    const __m256d duza = _mm256_set1_pd(0x1p511);
    const __m256d ax0 = _mm256_andnot_pd(znak, dx);
    const __m256d ay0 = _mm256_andnot_pd(znak, dy);
    const __m256d skonczone =
        _mm256_and_pd(_mm256_cmp_pd(ax0, duza, _CMP_LE_OQ), _mm256_cmp_pd(ay0, duza, _CMP_LE_OQ));
    const __m256d ax = _mm256_max_pd(ax0, ay0);
    const __m256d ay = _mm256_min_pd(ax0, ay0);
    const __m256d zero = _mm256_cmp_pd(ay, _mm256_setzero_pd(), _CMP_EQ_OQ);
    const int32_t wlasciwe = _mm256_movemask_pd(skonczone);
    if ((wlasciwe & _mm256_movemask_pd(zero)) == 15) return _mm256_add_pd(ax, ay);
    const __m256d wprost = _mm256_or_pd(_mm256_cmp_pd(ay, _mm256_set1_pd(0x1p-459), _CMP_GE_OQ), zero);
    if ((wlasciwe & _mm256_movemask_pd(wprost)) != 15) {
        alignas(32) double ex[4], ey[4];
        _mm256_store_pd(ex, dx);
        _mm256_store_pd(ey, dy);
        return _mm256_set_pd(DlugoscCieciwy(ex[3], ey[3]), DlugoscCieciwy(ex[2], ey[2]), DlugoscCieciwy(ex[1], ey[1]),
                             DlugoscCieciwy(ex[0], ey[0]));
    }
    const __m256d h = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(ax, ax), _mm256_mul_pd(ay, ay)));
    const __m256d ay2 = _mm256_add_pd(ay, ay);
    const __m256d A = _mm256_cmp_pd(h, ay2, _CMP_LE_OQ);
    const int32_t gdzieA = _mm256_movemask_pd(A);
    __m256d t;
    if (gdzieA == 0) {
        t = CieciwaGalazB(h, ax, ay, ay2);
    } else {
        const __m256d dA = _mm256_sub_pd(h, ay);
        const __m256d t1A = _mm256_mul_pd(_mm256_sub_pd(_mm256_add_pd(dA, dA), ax), ax);
        const __m256d r = _mm256_sub_pd(ax, ay);
        const __m256d t2A = _mm256_mul_pd(_mm256_sub_pd(dA, _mm256_add_pd(r, r)), dA);
        t = _mm256_add_pd(t1A, t2A);
        if (gdzieA != 15) t = _mm256_blendv_pd(CieciwaGalazB(h, ax, ay, ay2), t, A);
    }
    const __m256d k = _mm256_sub_pd(h, _mm256_div_pd(t, _mm256_add_pd(h, h)));
    const __m256d krotka = _mm256_cmp_pd(ay, _mm256_mul_pd(ax, _mm256_set1_pd(0x1p-54)), _CMP_LE_OQ);
    return _mm256_movemask_pd(krotka) == 0 ? k : _mm256_blendv_pd(k, _mm256_add_pd(ax, ay), krotka);
}

// DlugoscZTablicy with four points at a time (the last pair of N = 50 two
// at a time): the same points, chords and sum.
template <int32_t N>
[[gnu::target("avx")]] double DlugoscZTablicyAVX(double x0, double y0, double x1, double y1, double x2, double y2,
                                                 double x3, double y3)
{
    static const TTablicaWag<N> tablica;
    const double* const w0 = tablica.w[0];
    const double* const w1 = tablica.w[1];
    const double* const w2 = tablica.w[2];
    const double* const w3 = tablica.w[3];
    const __m256d X0 = _mm256_set1_pd(x0), X1 = _mm256_set1_pd(x1), X2 = _mm256_set1_pd(x2), X3 = _mm256_set1_pd(x3);
    const __m256d Y0 = _mm256_set1_pd(y0), Y1 = _mm256_set1_pd(y1), Y2 = _mm256_set1_pd(y2), Y3 = _mm256_set1_pd(y3);
    __m256d px = X0;
    __m256d py = Y0;
    double length = 0.0;
    int32_t i = 0;
    for (; i + 4 <= N; i += 4) {
        const __m256d a = _mm256_loadu_pd(w0 + i), b = _mm256_loadu_pd(w1 + i), c = _mm256_loadu_pd(w2 + i),
                      d = _mm256_loadu_pd(w3 + i);
        const __m256d qx = _mm256_add_pd(
            _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(a, X0), _mm256_mul_pd(b, X1)), _mm256_mul_pd(c, X2)),
            _mm256_mul_pd(d, X3));
        const __m256d qy = _mm256_add_pd(
            _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(a, Y0), _mm256_mul_pd(b, Y1)), _mm256_mul_pd(c, Y2)),
            _mm256_mul_pd(d, Y3));
        // The points before them: the last of the four before, then the first three of these.
        const __m256d sx = _mm256_shuffle_pd(_mm256_permute2f128_pd(px, qx, 0x21), qx, 5);
        const __m256d sy = _mm256_shuffle_pd(_mm256_permute2f128_pd(py, qy, 0x21), qy, 5);
        const __m256d dx = _mm256_sub_pd(qx, sx);
        const __m256d dy = _mm256_sub_pd(qy, sy);
        const __m256d cz = CzteryCieciwy(dx, dy);
        const __m128d lo = _mm256_castpd256_pd128(cz);
        const __m128d hi = _mm256_extractf128_pd(cz, 1);
        length += _mm_cvtsd_f64(lo);
        length += _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo));
        length += _mm_cvtsd_f64(hi);
        length += _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi));
        px = qx;
        py = qy;
    }
    if constexpr (N % 4 != 0) {
        // The last pair.
        const TPunktyKontrolne2 p{{_mm256_castpd256_pd128(X0), _mm256_castpd256_pd128(X1),
                                   _mm256_castpd256_pd128(X2), _mm256_castpd256_pd128(X3)},
                                  {_mm256_castpd256_pd128(Y0), _mm256_castpd256_pd128(Y1),
                                   _mm256_castpd256_pd128(Y2), _mm256_castpd256_pd128(Y3)}};
        __m128d ppx = _mm256_extractf128_pd(px, 1);
        __m128d ppy = _mm256_extractf128_pd(py, 1);
        DwaPunkty(tablica, i, p, ppx, ppy, length);
    }
    return length;
}

#endif

// The widest vector instructions the chord sums take: AVX where the
// processor (and the system) run it, else SSE2.
TNXMVectorWidth& SzerokoscWektorow()
{
    static TNXMVectorWidth w = [] {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx")) return TNXMVectorWidth::Avx;
#endif
        return TNXMVectorWidth::Sse2;
    }();
    return w;
}

}  // namespace

double NXMCubicBezierLengthXY(int32_t n, double x0, double y0, double x1, double y1,
                              double x2, double y2, double x3, double y3)
{
    if (n <= 0)
        return 0.0;
#if defined(__x86_64__)
    if (SzerokoscWektorow() == TNXMVectorWidth::Avx) {
        if (n == 50) return DlugoscZTablicyAVX<50>(x0, y0, x1, y1, x2, y2, x3, y3);
        if (n == 200) return DlugoscZTablicyAVX<200>(x0, y0, x1, y1, x2, y2, x3, y3);
    }
#endif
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

TNXMVectorWidth NXMVectorWidth()
{
    return SzerokoscWektorow();
}

void NXMSetVectorWidth(TNXMVectorWidth Width)
{
    // Wider than the processor runs is never taken.
    if (Width == TNXMVectorWidth::Avx) {
#if defined(__x86_64__)
        if (!__builtin_cpu_supports("avx")) return;
#else
        return;
#endif
    }
    SzerokoscWektorow() = Width;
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
