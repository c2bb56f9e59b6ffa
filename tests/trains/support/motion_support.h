#pragma once
// Small layouts for the motion tests, loaded through the layout reader, and
// trains put on them axle by axle, 5 m apart, without the train records'
// own creation.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace motion_test {

using trains_test::Pudelka;
using trains_test::Wczytaj;

// Random draws come from a list (then from its last value); every draw's
// bound is recorded.
class LosowanieZListy : public trains_test::TLosowanie {
public:
    explicit LosowanieZListy(std::vector<int32_t> Wartosci) : TLosowanie(trains_test::ZListy(std::move(Wartosci))) {}
};

using trains_test::It;
using trains_test::Odc;
using trains_test::Zwr;

inline int16_t Osie(const TSRK& m, const std::string& NazwaIt)
{
    return m.FIt[static_cast<std::size_t>(It(m, NazwaIt))]->LiczbaOsi;
}

// The section of an axle's element, -1 none.
inline int32_t ItOsi(const TSRK& m, const TSRKOs& o)
{
    if (o.Rodzaj == 1) return m.FOdc[static_cast<std::size_t>(o.Nr)]->NrIt;
    if (o.Rodzaj == 2 || o.Rodzaj == 3) return m.FZwr[static_cast<std::size_t>(o.Nr)]->NrIt;
    return -1;
}

// A train of Liczba axles: the first at Metry from the start of piece Odc,
// the others 5 m behind each other (towards the piece's start when the
// axles face along it, towards its end when Odwr). Positions beyond the
// piece are carried to the elements that follow by a placing move of 0 m;
// every axle is counted into its section.
inline int32_t Pociag(TSRK& m, int32_t Odc, double Metry, int32_t Liczba, bool Odwr = false, uint8_t Tryb = 2,
                      float V = 0.0f, const std::string& Nazwa = "P1")
{
    TSRKSklad p;
    p.nazwa = Nazwa;
    p.tryb = Tryb;
    p.v = V;
    p.vZad = V;
    p.kier = 1;
    TSRKPocGrupa g;
    g.opis = "wagon";
    g.liczbaOsi = static_cast<uint8_t>(Liczba);
    g.rodzaj = Tryb >= 2 ? 1 : 0;
    p.grupy.push_back(g);
    const float dl = m.FOdc[static_cast<std::size_t>(Odc)]->Dlugosc;
    for (int32_t i = 0; i < Liczba; ++i) p.osie.push_back(trains_test::OsPociagu(static_cast<int16_t>(Odc), dl, Metry, Odwr, i));
    m.FSklady.push_back(p);
    const auto n = static_cast<int32_t>(m.FSklady.size()) - 1;
    for (int32_t i = 0; i < Liczba; ++i) {
        TSRKOs& o = m.FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
        // Counted into the piece's section; a placing move beyond the piece
        // moves the count along with the axle.
        const int32_t it = ItOsi(m, o);
        if (it >= 0) ++m.FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
        m.FRuchOsi(o, n, i, 0, 0.0f, false, false, false);
    }
    return n;
}

inline TSRKOs& Os(TSRK& m, int32_t n, int32_t i)
{
    return m.FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
}

// The axles of train n whose world position differs, bit for bit, from the
// one their place on the track gives.
inline int32_t NieNaMiejscu(const TSRK& m, int32_t n)
{
    int32_t liczba = 0;
    for (const TSRKOs& o : m.FSklady[static_cast<std::size_t>(n)].osie) {
        double x = 0.0, y = 0.0, kurs = 0.0;
        m.FPolozenieNaTorze(o, x, y, kurs);
        if (x != o.x || y != o.y || kurs != o.kurs) ++liczba;
    }
    return liczba;
}

// Metres of an axle from the start of its element.
inline double Metry(const TSRK& m, const TSRKOs& o)
{
    if (o.Rodzaj == 1) return o.T * m.FOdc[static_cast<std::size_t>(o.Nr)]->Dlugosc;
    if (o.Rodzaj == 2 || o.Rodzaj == 3) return o.T * m.FZwr[static_cast<std::size_t>(o.Nr)]->Dlugosc;
    return -1.0;
}

}  // namespace motion_test
