#pragma once
// Test support for the crew timers, coupling, uncoupling and contact: a
// small layout of two straight parallel tracks, trains placed on them by
// hand (axles 5 m apart, section counts kept) and a random source that
// answers a chosen value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"

namespace crew_test {

// Random(k) answers min(Wartosc, k - 1); a negative Wartosc answers k - 1.
class LosowanieStale {
public:
    explicit LosowanieStale(int32_t Wartosc)
    {
        SetRandomSource([Wartosc](int32_t N) {
            if (N <= 1) return 0;
            return Wartosc < 0 ? N - 1 : std::min(Wartosc, N - 1);
        });
    }
    ~LosowanieStale() { SetRandomSource(nullptr); }
    LosowanieStale(const LosowanieStale&) = delete;
    LosowanieStale& operator=(const LosowanieStale&) = delete;
};

inline TSRKPocGrupa Grupa(const std::string& Opis, uint8_t Osie, uint8_t Rodzaj)
{
    TSRKPocGrupa g;
    g.opis = Opis;
    g.liczbaOsi = Osie;
    g.rodzaj = Rodzaj;
    return g;
}

// Track piece A runs from (0, 0) to (300, 0) in section "IA", piece B from
// (0, 50) to (300, 50) in section "IB"; both are straight, so a position
// T is 300 T metres from the start.
class CrewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.WczytajUklad({"wersja utr 4 utf8", "odc A 0 0 0 100 0 0 200 0 0 300 0 0 it=IA",
                        "odc B 0 50 0 100 50 0 200 50 0 300 50 0 it=IB"});
        ASSERT_EQ(m.FOdc.size(), 2u);
        ASSERT_EQ(m.FIt.size(), 2u);
    }

    // One axle at Metry from the start of piece Odc, facing +x (Odwr
    // false) or -x (Odwr true), with its world position and heading.
    TSRKOs Os(int16_t Odc, double Metry, bool Odwr) const
    {
        TSRKOs os;
        os.Nr = Odc;
        os.Rodzaj = 1;
        os.Odwr = Odwr;
        os.T = static_cast<float>(Metry / m.FOdc[static_cast<std::size_t>(Odc)]->Dlugosc);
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
        TSRKSklad p;
        p.nazwa = Nazwa;
        p.grupy = Grupy;
        p.tryb = Tryb;
        p.idw4 = "none";
        p.semwyj = "none";
        int32_t osie = 0;
        for (const auto& g : Grupy) osie += g.liczbaOsi;
        if (Grupy.size() > 1) p.sprzegi.assign(Grupy.size() - 1, 0);
        for (int32_t i = 0; i < osie; ++i) {
            const double x = Naprzod ? Metry - 5.0 * i : Metry + 5.0 * i;
            p.osie.push_back(Os(Odc, x, !Naprzod));
        }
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
        TSRKSklad p;
        p.nazwa = Nazwa;
        p.tryb = Tryb;
        p.grupy = Grupy;
        p.idw4 = "none";
        p.semwyj = "none";
        int32_t osie = 0;
        for (const auto& g : Grupy) osie += g.liczbaOsi;
        if (Grupy.size() > 1) p.sprzegi.assign(Grupy.size() - 1, 0);
        for (int32_t i = 0; i < osie; ++i) p.osie.push_back(Os(1, 250.0 - 5.0 * i, false));
        m.FSklady.push_back(p);
        return static_cast<int32_t>(m.FSklady.size()) - 1;
    }

    TSRKSklad& P(int32_t n) { return m.FSklady[static_cast<std::size_t>(n)]; }

    TSRK m;
};

}  // namespace crew_test
