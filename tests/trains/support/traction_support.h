#pragma once
// Small models for the traction tests: straight track pieces along the x
// axis and trains put on them axle by axle, 5 m apart, ready to run (crewed,
// indicators at their ends, brake test done).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"

namespace traction_test {

// A straight piece from (x0, 0) to (x0 + dl, 0).
inline int32_t DodajOdc(TSRK& m, double x0, double dl, int16_t nrIt = -1, bool elektr = true)
{
    auto o = std::make_unique<TSRKOdc>();
    o->Nazwa = "o" + std::to_string(m.FOdc.size());
    o->P0 = {x0, 0.0};
    o->P1 = {x0 + dl / 3.0, 0.0};
    o->P2 = {x0 + 2.0 * dl / 3.0, 0.0};
    o->P3 = {x0 + dl, 0.0};
    o->Dlugosc = static_cast<float>(dl);
    o->NrIt = nrIt;
    o->Elektr = elektr;
    m.FOdc.push_back(std::move(o));
    return static_cast<int32_t>(m.FOdc.size()) - 1;
}

inline int32_t DodajIt(TSRK& m, const std::string& nazwa)
{
    auto it = std::make_unique<TSRKIt>();
    it->Nazwa = nazwa;
    m.FIt.push_back(std::move(it));
    return static_cast<int32_t>(m.FIt.size()) - 1;
}

inline TSRKPocGrupa Grupa(const std::string& opis, uint8_t osie, uint8_t rodzaj)
{
    TSRKPocGrupa g;
    g.opis = opis;
    g.liczbaOsi = osie;
    g.rodzaj = rodzaj;
    return g;
}

// An axle on piece odc at x metres from the world origin (the piece lies
// along x), facing the piece's direction.
inline TSRKOs Os(const TSRK& m, int32_t odc, double x)
{
    const TSRKOdc& o = *m.FOdc[static_cast<std::size_t>(odc)];
    TSRKOs a;
    a.Nr = static_cast<int16_t>(odc);
    a.Rodzaj = 1;
    a.T = static_cast<float>((x - o.P0.x) / o.Dlugosc);
    a.x = x;
    a.y = 0.0;
    return a;
}

// An active train (tryb 2, or 3 when only electric groups pull) with its
// first axle at xCzolo and the others behind it towards lower x, on the
// pieces that hold them, its parameters computed.
inline int32_t DodajPoc(TSRK& m, const std::string& nazwa, const std::vector<TSRKPocGrupa>& grupy, double xCzolo)
{
    TSRKSklad p;
    p.nazwa = nazwa;
    p.grupy = grupy;
    bool spalinowa = false;
    bool trakcja = false;
    int32_t osie = 0;
    for (const TSRKPocGrupa& g : grupy) {
        osie += g.liczbaOsi;
        if (g.rodzaj == 1) spalinowa = true;
        if (g.rodzaj != 0) trakcja = true;
    }
    for (int32_t i = 0; i < osie; ++i) {
        const double x = xCzolo - 5.0 * i;
        int32_t odc = 0;
        for (std::size_t j = 0; j < m.FOdc.size(); ++j) {
            const TSRKOdc& o = *m.FOdc[j];
            if (x >= o.P0.x && x <= o.P3.x) {
                odc = static_cast<int32_t>(j);
                break;
            }
        }
        p.osie.push_back(Os(m, odc, x));
    }
    p.tryb = !trakcja ? 1 : (spalinowa ? 2 : 3);
    p.kier = 1;
    p.aktywnosc = 1815000;
    p.wskk = 3000;
    p.wskm = -3000;
    p.probaHam = 30000;
    m.FSklady.push_back(p);
    const auto n = static_cast<int32_t>(m.FSklady.size()) - 1;
    m.FParametryPoc(n);
    return n;
}

// A random source that returns scripted draws (each limited to N - 1), then
// N - 1 for every further draw; records the ranges asked for.
struct LosyZeSkryptu {
    std::deque<int32_t> Losy;
    std::vector<int32_t> Zakresy;

    void Zainstaluj()
    {
        SetRandomSource([this](int32_t N) {
            Zakresy.push_back(N);
            int32_t w = N - 1;
            if (!Losy.empty()) {
                w = Losy.front();
                Losy.pop_front();
            }
            return w < N ? w : N - 1;
        });
    }
    ~LosyZeSkryptu() { SetRandomSource(nullptr); }
};

}  // namespace traction_test
