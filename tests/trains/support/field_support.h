#pragma once
// Helpers of the field-element tests: elements put straight into the
// model's arrays, small layouts loaded through the layout reader, trains
// placed axle by axle, injected random draws and the field stages of one
// substep run in the step's order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace field_test {

// Appends a default element to an array; returns it and its index.
template <class T>
T& Dodaj(TSRKTablica<T>& Tablica, int32_t* Nr = nullptr)
{
    Tablica.push_back(std::make_unique<T>());
    if (Nr != nullptr) *Nr = static_cast<int32_t>(Tablica.size()) - 1;
    return *Tablica.back();
}

// A straight track piece from (x0, y0) to (x1, y1), control points at thirds.
inline TSRKOdc& DodajOdc(TSRK& m, double x0, double y0, double x1, double y1)
{
    TSRKOdc& o = Dodaj(m.FOdc);
    o.P0 = {x0, y0};
    o.P1 = {x0 + (x1 - x0) / 3.0, y0 + (y1 - y0) / 3.0};
    o.P2 = {x0 + 2.0 * (x1 - x0) / 3.0, y0 + 2.0 * (y1 - y0) / 3.0};
    o.P3 = {x1, y1};
    o.Dlugosc = static_cast<float>(std::hypot(x1 - x0, y1 - y0));
    return o;
}

// A switch with a power drive: throw time 2000 ms, NN group Nn (-1 none).
inline TSRKZwr& DodajZwr(TSRK& m, int16_t Nn = -1, int16_t CzasPrzest = 2000)
{
    TSRKZwr& z = Dodaj(m.FZwr);
    z.NrNN = Nn;
    z.CzasPrzest = CzasPrzest;
    z.Dlugosc = 30.0f;
    return z;
}

inline TSRKNN& DodajNN(TSRK& m, bool Wlaczone)
{
    TSRKNN& g = Dodaj(m.FNN);
    g.Wlaczone = Wlaczone;
    return g;
}

// A train record with axles at the given places (no section counting).
inline int32_t DodajPoc(TSRK& m, const std::vector<TSRKPolOdc>& Miejsca, bool Wykolejony = false)
{
    TSRKSklad s;
    s.nazwa = "P" + std::to_string(m.FSklady.size() + 1);
    s.wykolejony = Wykolejony;
    for (const TSRKPolOdc& p : Miejsca) {
        TSRKOs o;
        static_cast<TSRKPolOdc&>(o) = p;
        s.osie.push_back(o);
    }
    m.FSklady.push_back(s);
    return static_cast<int32_t>(m.FSklady.size()) - 1;
}

inline TSRKPolOdc Miejsce(int16_t Nr, float T, uint8_t Rodzaj = 1)
{
    TSRKPolOdc p;
    p.Nr = Nr;
    p.T = T;
    p.Rodzaj = Rodzaj;
    return p;
}

using trains_test::Pudelka;
using trains_test::Wczytaj;

// Random draws come from a list (then its last value, limited to the
// bound); every bound asked for is recorded.
class Losowanie : public trains_test::TLosowanie {
public:
    explicit Losowanie(std::vector<int32_t> Wartosci) : TLosowanie(trains_test::ZListy(std::move(Wartosci))) {}
};

// The point and derailer stages of one substep, in the step's order.
inline void PodkrokNapedow(TSRK& m, int32_t ds)
{
    m.FResetOgrZwr();
    m.FOgrZwrOsiami();
    m.FKrokKnZwr(ds);
    m.FKrokKnWk(ds);
    m.FKrokCzasyNapedow(ds);
    m.FKrokNapedyZwr(ds);
    m.FKrokNapedyWk(ds);
    m.FKrokNN(ds);
}

}  // namespace field_test
