#pragma once
// Small helpers that the axle movement, the head passes and the motion of
// trains share: a checked look-up of a model element and the test whether a
// move passes an object.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "core/geometry.h"
#include "station/srk.h"

namespace ruch {

// Within a step a move may compute an axle's point only: its heading (kurs,
// kursRys) waits. kurs then holds the NaN KursCzekaBity and kursRys the place
// (piece or switch branch, parameter, direction) the point was computed
// from, so the heading comes out later as it would have come out with the
// point, whatever the axle does meanwhile. Its element never moves within a
// step (a turntable's or transfer table's bridge keeps its headings
// computed). Whatever reads a heading within a step computes it first:
// UstalKurs, KursOsi for one axle, TSRK::FUstalKursy for all (before every
// event handler and when the step ends), so nothing outside a step ever sees
// one waiting.
inline constexpr uint64_t KursCzekaBity = 0x7ff8'6b75'7273'0000u;

[[gnu::always_inline]] inline bool KursCzeka(const TSRKOs& Os)
{
    return std::bit_cast<uint64_t>(Os.kurs) == KursCzekaBity;
}

// The place Pol on a track piece or a switch's branch (Rodzaj 1 to 3), kept
// in a double's bits (never a NaN: the exponent's bits stay 0).
[[gnu::always_inline]] inline double MiejsceKursu(const TSRKPolOdc& Pol)
{
    const uint64_t b = static_cast<uint64_t>(static_cast<uint16_t>(Pol.Nr)) |
                       (static_cast<uint64_t>(std::bit_cast<uint32_t>(Pol.T)) << 16) |
                       (static_cast<uint64_t>(Pol.Odwr ? 1u : 0u) << 48) |
                       (static_cast<uint64_t>((Pol.Rodzaj - 1u) & 3u) << 49);
    return std::bit_cast<double>(b);
}

// The curve of switch Z's main branch (P0 P1 P2 P3) or of its diverging one
// (Odg), which shares the toe and the first inner point (P0 P1 P4 P5).
[[gnu::always_inline]] inline void KrzywaZwrotnicy(const TSRKZwr& Z, bool Odg, const TNXMPoint2D* (&P)[4])
{
    P[0] = &Z.P0;
    P[1] = &Z.P1;
    P[2] = Odg ? &Z.P4 : &Z.P2;
    P[3] = Odg ? &Z.P5 : &Z.P3;
}

// The heading and the drawing heading of a waiting axle from its kept place.
void PoliczKurs(const TSRK& M, const TSRKOs& Os, double& Kurs, double& KursRys);

// Axle Os takes its waiting heading.
[[gnu::always_inline]] inline void UstalKurs(const TSRK& M, TSRKOs& Os)
{
    if (KursCzeka(Os)) PoliczKurs(M, Os, Os.kurs, Os.kursRys);
}

// Axle Os's heading, computed when it waits (the axle is left as it is).
[[gnu::always_inline]] inline double KursOsi(const TSRK& M, const TSRKOs& Os)
{
    if (!KursCzeka(Os)) return Os.kurs;
    double kurs = 0.0;
    double kursRys = 0.0;
    PoliczKurs(M, Os, kurs, kursRys);
    return kurs;
}

// atan2(dy, dx). A chord along the x axis (dy zero) gets atan2's own value
// for it without the call: dy itself towards +x, pi signed as dy towards -x.
[[gnu::always_inline]] inline double KatCieciwy(double dy, double dx)
{
    if (dy == 0.0) {
        if (dx > 0.0) return dy;
        if (dx < 0.0) return std::copysign(std::numbers::pi, dy);
    }
    return std::atan2(dy, dx);
}

// The point of parameter T on the cubic curve p0..p3 and the heading of the
// chord from T to T + 0.01, plus pi when Odwr. True when the chord lies along
// the x axis: the heading is then exactly 0, pi or 2 pi (or -0).
// Both points take the products and sums in the order of NXMCubicBezier, so
// they are the same to the bit; they are computed side by side, a lane each
// of one pair of doubles (the operations are IEEE ones lane by lane).
[[gnu::always_inline]] inline bool PolozenieNaKrzywej(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                                                      const TNXMPoint2D& p2, const TNXMPoint2D& p3, float T,
                                                      bool Odwr, double& x, double& y, double& Kurs)
{
    using TPara = double __attribute__((vector_size(16)));
    const double t = T;
    const TPara s = {t, t + 0.01};
    const TPara u = 1.0 - s;
    const TPara w0 = u * u * u;
    const TPara w1 = 3.0 * s * u * u;
    const TPara w2 = 3.0 * s * s * u;
    const TPara w3 = s * s * s;
    const TPara px = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    const TPara py = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
    const double dy = py[1] - py[0];
    const double dx = px[1] - px[0];
    const bool wzdluzX = dy == 0.0 && dx != 0.0;
    double kurs = KatCieciwy(dy, dx);
    if (Odwr) kurs += std::numbers::pi;
    x = px[0];
    y = py[0];
    Kurs = kurs;
    return wzdluzX;
}

// The same on the curve k.
[[gnu::always_inline]] inline void PolozenieNaKrzywej(const TNXMPoint2D (&k)[4], float T, bool Odwr, double& x,
                                                      double& y, double& Kurs)
{
    PolozenieNaKrzywej(k[0], k[1], k[2], k[3], T, Odwr, x, y, Kurs);
}

// An object at parameter p lies on the way from t over dt (dt in parameter
// units, positive raises t): start included, end excluded.
inline bool Miniety(float p, float t, float dt)
{
    if (dt > 0.0f) return t <= p && p < t + dt;
    if (dt < 0.0f) return t + dt <= p && p < t;
    return false;
}

}  // namespace ruch
