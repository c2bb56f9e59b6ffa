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

// Message boxes of the layout reader are recorded, never shown.
class Pudelka : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t) override
    {
        Pokazane.push_back(Caption + ": " + Text);
        return IDOK;
    }
    std::vector<std::string> Pokazane;
};

// Loads layout lines after the version line; nothing may be reported.
inline void Wczytaj(TSRK& m, const std::vector<std::string>& Linie)
{
    Pudelka p;
    SetMsgBoxProvider(&p);
    TOUArrayOfString l{"wersja utr 4 utf8"};
    l.insert(l.end(), Linie.begin(), Linie.end());
    m.WczytajUklad(l);
    SetMsgBoxProvider(nullptr);
    EXPECT_TRUE(p.Pokazane.empty()) << p.Pokazane.front();
}

// Random draws come from a list (then its last value, limited to the
// bound); every bound asked for is recorded.
class Losowanie {
public:
    explicit Losowanie(std::vector<int32_t> Wartosci) : wartosci_(std::move(Wartosci))
    {
        SetRandomSource([this](int32_t N) {
            Granice.push_back(N);
            const int32_t w = wartosci_.empty() ? 0 : wartosci_[std::min(nast_, wartosci_.size() - 1)];
            ++nast_;
            return w < N ? w : N - 1;
        });
    }
    ~Losowanie() { SetRandomSource(nullptr); }
    Losowanie(const Losowanie&) = delete;
    Losowanie& operator=(const Losowanie&) = delete;
    std::vector<int32_t> Granice;

private:
    std::vector<int32_t> wartosci_;
    std::size_t nast_ = 0;
};

// The point and derailer stages of one substep, in the step's order.
inline void PodkrokNapedow(TSRK& m, int32_t ds)
{
    m.FResetOgrZwr();
    m.FOgrZwrOsiami();
    m.FKrokKnZwr();
    m.FKrokKnWk();
    m.FKrokCzasyNapedow(ds);
    m.FKrokNapedyZwr(ds);
    m.FKrokNapedyWk(ds);
    m.FKrokNN(ds);
}

}  // namespace field_test
