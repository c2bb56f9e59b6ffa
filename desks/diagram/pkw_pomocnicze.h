#pragma once
// Small helpers shared by the diagram's sources: the index check, the exact
// find by name and the attribute lookup that takes the last match.

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"

namespace pkw {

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

}  // namespace pkw
