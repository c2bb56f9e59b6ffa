#pragma once
// Test support for the crew timers, coupling, uncoupling and contact: a
// small layout of two straight parallel tracks, trains placed on them by
// hand (axles 5 m apart, section counts kept) and a random source that
// answers a chosen value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace crew_test {

// Random(k) answers min(Wartosc, k - 1); a negative Wartosc answers k - 1.
class LosowanieStale : public trains_test::TLosowanie {
public:
    explicit LosowanieStale(int32_t Wartosc)
        : TLosowanie([Wartosc](int32_t N) {
              if (N <= 1) return 0;
              return Wartosc < 0 ? N - 1 : std::min(Wartosc, N - 1);
          })
    {
    }
};

using trains_test::Grupa;
using trains_test::LiczbaOsi;

// Track piece A runs from (0, 0) to (300, 0) in section "IA", piece B from
// (0, 50) to (300, 50) in section "IB"; both are straight, so a position
// T is 300 T metres from the start.
class CrewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uklad(m);
        ASSERT_EQ(m.FOdc.size(), 2u);
        ASSERT_EQ(m.FIt.size(), 2u);
    }

    // The two tracks into a model.
    static void Uklad(TSRK& M)
    {
        trains_test::Wczytaj(M, {"odc A 0 0 0 100 0 0 200 0 0 300 0 0 it=IA",
                                 "odc B 0 50 0 100 50 0 200 50 0 300 50 0 it=IB"});
    }

    // Axle i of a train whose first axle stands at Metry on piece Odc
    // (Odwr: the axles face -x), with its world position and heading.
    TSRKOs Os(int16_t Odc, double Metry, bool Odwr, int32_t i) const
    {
        TSRKOs os = trains_test::OsPociagu(Odc, m.FOdc[static_cast<std::size_t>(Odc)]->Dlugosc, Metry, Odwr, i);
        double dl = 0.0;
        m.FPolozenieNaTorze(os, os.x, os.y, os.kurs, dl);
        os.kursRys = os.kurs;
        return os;
    }

    // Appends a train of the groups whose first axle stands at Metry on
    // piece Odc and faces +x (Naprzod) or -x; the other axles follow 5 m
    // apart behind it. Counts its axles into the piece's section. Returns
    // its index.
    int32_t Dodaj(const std::string& Nazwa, const std::vector<TSRKPocGrupa>& Grupy, int16_t Odc, double Metry,
                  bool Naprzod, uint8_t Tryb = 2)
    {
        TSRKSklad p = Rekord(Nazwa, Tryb, Grupy);
        const int32_t osie = LiczbaOsi(Grupy);
        for (int32_t i = 0; i < osie; ++i) p.osie.push_back(Os(Odc, Metry, !Naprzod, i));
        const int16_t it = m.FOdc[static_cast<std::size_t>(Odc)]->NrIt;
        if (it >= 0) {
            TSRKIt& sekcja = *m.FIt[static_cast<std::size_t>(it)];
            sekcja.LiczbaOsi = static_cast<int16_t>(sekcja.LiczbaOsi + osie);
        }
        m.FSklady.push_back(p);
        return static_cast<int32_t>(m.FSklady.size()) - 1;
    }

    // A train record without axles on the track, of Osie axles in one
    // group (for the operations that look only at the record).
    int32_t DodajRekord(const std::string& Nazwa, uint8_t Tryb, const std::vector<TSRKPocGrupa>& Grupy)
    {
        TSRKSklad p = Rekord(Nazwa, Tryb, Grupy);
        const int32_t osie = LiczbaOsi(Grupy);
        for (int32_t i = 0; i < osie; ++i) p.osie.push_back(Os(1, 250.0, false, i));
        m.FSklady.push_back(p);
        return static_cast<int32_t>(m.FSklady.size()) - 1;
    }

    TSRKSklad& P(int32_t n) { return m.FSklady[static_cast<std::size_t>(n)]; }

    // Runs whole steps of one 300 ms substep each, on an injected tick
    // source, while Warunek holds, at most 20; the number of steps run.
    int32_t KrokiDopoki(const std::function<bool()>& Warunek)
    {
        uint64_t tick = 1000;
        SetSRKTickSource([&tick] { return tick; });
        m.FOstatniTick = tick;
        m.Tempo = 1.0f;
        int32_t kroki = 0;
        while (Warunek() && kroki < 20) {
            tick += 300;
            m.Krok();
            ++kroki;
        }
        SetSRKTickSource(nullptr);
        return kroki;
    }

    TSRK m;

private:
    // The record of a train without axles: couplings between its groups,
    // no look-out for entry points or exit signals.
    static TSRKSklad Rekord(const std::string& Nazwa, uint8_t Tryb, const std::vector<TSRKPocGrupa>& Grupy)
    {
        TSRKSklad p;
        p.nazwa = Nazwa;
        p.tryb = Tryb;
        p.grupy = Grupy;
        p.idw4 = "none";
        p.semwyj = "none";
        if (Grupy.size() > 1) p.sprzegi.assign(Grupy.size() - 1, 0);
        return p;
    }
};

}  // namespace crew_test
