#pragma once
// Small helpers that the axle movement, the head passes and the motion of
// trains share: a checked look-up of a model element and the test whether a
// move passes an object.

#include <cstddef>
#include <cstdint>

#include "station/srk.h"

struct TSRKOdlozonePolozenia;

namespace ruch {

// Computes the position of every axle waiting in O from the place it kept,
// and lets no further move leave its position waiting until one is allowed
// again: done before anything runs that might read positions.
void UzgodnijPolozenia(TSRK& M, TSRKOdlozonePolozenia& O);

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
