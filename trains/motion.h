#pragma once
// Small helpers that the axle movement, the head passes and the motion of
// trains share: a checked look-up of a model element and the test whether a
// move passes an object.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "core/geometry.h"
#include "station/srk.h"

struct TSRKOdlozonePolozenia;

namespace ruch {

// Computes the position of every axle waiting in O from the place it kept,
// and lets no further move leave its position waiting until one is allowed
// again: done before anything runs that might read positions.
void UzgodnijPolozenia(TSRK& M, TSRKOdlozonePolozenia& O);

// The point of the cubic curve through p at t, both coordinates from one
// set of weights; the products and sums in the order of NXMCubicBezier, so
// the result is the same to the bit. Inlined: a place on the track takes two
// points of the same curve, whose control points are read once.
[[gnu::always_inline]] inline TNXMPoint2D PunktKrzywej(const TNXMPoint2D (&p)[4], double t)
{
    const double u = 1.0 - t;
    const double w0 = u * u * u;
    const double w1 = 3.0 * t * u * u;
    const double w2 = 3.0 * t * t * u;
    const double w3 = t * t * t;
    return TNXMPoint2D{w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x,
                       w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y};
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

// The point of parameter T on the curve k and the heading of the chord from
// T to T + 0.01, plus pi when Odwr.
[[gnu::always_inline]] inline void PolozenieNaKrzywej(const TNXMPoint2D (&k)[4], float T, bool Odwr, double& x,
                                                      double& y, double& Kurs)
{
    const double t = T;
    const TNXMPoint2D a = PunktKrzywej(k, t);
    const TNXMPoint2D b = PunktKrzywej(k, t + 0.01);
    x = a.x;
    y = a.y;
    Kurs = KatCieciwy(b.y - a.y, b.x - a.x);
    if (Odwr) Kurs += std::numbers::pi;
}

// Element n of an array of the model, nullptr when the index lies outside.
template <class T>
T* Element(const TSRKTablica<T>& Tablica, int32_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= Tablica.size()) return nullptr;
    return Tablica[static_cast<std::size_t>(n)].get();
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
