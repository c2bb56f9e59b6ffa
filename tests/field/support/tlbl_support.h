#pragma once
// Helpers of the line-block manager's tests.

#include <cstdint>
#include <type_traits>

#include "field/tlbl.h"

// Block nb's device as class T; nullptr when it is of another class.
template <class T>
const T* Urzadzenie(const TLBL& L, int32_t nb)
{
    const T* w = nullptr;
    L.OdwiedzUrzadzenie(nb, [&](const auto& u) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(u)>, T>) w = &u;
    });
    return w;
}

// One step of dt simulated and real ms, n times.
inline void Kroki(TLBL& L, int n, int32_t dt = 1000)
{
    for (int i = 0; i < n; ++i) L.Krok(dt, dt);
}

// The exit signal at end ns of block nb clears for a train for one step and
// returns to stop: a BLC end holding the permission may send Po.
inline void Odjazd(TLBL& L, int32_t nb, int32_t ns = 1)
{
    L.UstawStanToru2(nb, ns, TBLStanToru{true, true, false, 100});
    Kroki(L, 1);
    L.UstawStanToru2(nb, ns, TBLStanToru{false, false, false, 0});
}
