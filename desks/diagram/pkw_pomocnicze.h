#pragma once
// Small helpers shared by the diagram's sources: the index check, the exact
// find by name and the attribute lookup that takes the last match.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/utils.h"
#include "desks/diagram/pkw.h"

namespace pkw {

// Screen coordinates and sizes are limited to a billion pixels: far beyond
// any screen, and sums of a few of them still fit 32 bits.
constexpr int32_t kMaksPiksel = 1000000000;

// The nearest integer, halves to even, within the pixel limit.
inline int32_t Zaokr(double v)
{
    return RoundClamp(v, -kMaksPiksel, kMaksPiksel);
}

inline int32_t Sufit(double v)
{
    return std::isnan(v) ? 0 : Zaokr(std::ceil(v));
}

inline int32_t Podloga(double v)
{
    return std::isnan(v) ? 0 : Zaokr(std::floor(v));
}

template <class T>
inline bool Poprawny(const std::vector<T>& Tab, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < Tab.size();
}

// The value of the last attribute named exactly Nazwa; empty when none.
std::string AtrybutOstatni(const TOUAttrArray& Atrybuty, const std::string& Nazwa);

// The index of the only element whose Pole equals Nazwa exactly: -1 for the
// empty name, "none" or no match, -2 when several match (the whole array is
// scanned). With Pole2, a scan of the second names follows when the first
// found nothing.
template <class T, class P>
int32_t Znajdz(const std::vector<T>& Tab, const std::string& Nazwa, P Pole)
{
    if (Nazwa.empty() || Nazwa == "none")
        return -1;
    int32_t Wynik = -1;
    for (size_t i = 0; i < Tab.size(); ++i) {
        if (Tab[i].*Pole == Nazwa)
            Wynik = Wynik == -1 ? static_cast<int32_t>(i) : -2;
    }
    return Wynik;
}

template <class T, class P>
int32_t Znajdz(const std::vector<T>& Tab, const std::string& Nazwa, P Pole, P Pole2)
{
    const int32_t Wynik = Znajdz(Tab, Nazwa, Pole);
    return Wynik != -1 ? Wynik : Znajdz(Tab, Nazwa, Pole2);
}

// Margin of a line of width p (pixels at view zoom 1) in the rectangles of
// the geometry.
inline int32_t Margines(int32_t p, float kZ)
{
    return Sufit(Sufit(p * static_cast<double>(kZ) / 2.0) / 2.0);
}

inline void PoszerzLinia(const TPKWLiniaP& L, int32_t m, TRect& r)
{
    for (const TPoint& p : L)
        TPKW::PoszerzProstokat(p.X, p.Y, m, m, r);
}

// Left differs from right and top from bottom.
inline bool Niepusty(const TRect& r)
{
    return r.Left != r.Right && r.Top != r.Bottom;
}

// Grows r by the corners of z when z is not empty.
inline void PoszerzRogami(const TRect& z, TRect& r)
{
    if (Niepusty(z)) {
        TPKW::PoszerzProstokat(z.Left, z.Top, 0, 0, r);
        TPKW::PoszerzProstokat(z.Right, z.Bottom, 0, 0, r);
    }
}

}  // namespace pkw
