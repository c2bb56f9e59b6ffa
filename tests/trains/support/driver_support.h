#pragma once
// Test support for the driver's first pass: a model with one active train,
// hand-made look-ahead items, fixed braking distances and a random source
// that returns a chosen fraction of its range.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace driver_test {

// One look-ahead item; its value text is its tag.
inline TSRKRekordSyg Syg(const std::string& Rodzaj, int16_t Kod, float Odl, float Par1 = 0.0f, float Par2 = 0.0f)
{
    TSRKRekordSyg r;
    r.Rodzaj = Rodzaj;
    r.Wartosc = Rodzaj;
    r.Kod = Kod;
    r.Odl = Odl;
    r.Par1 = Par1;
    r.Par2 = Par2;
    return r;
}

// Random(k) answers Ulamek * (k - 1), rounded down: 0 the shortest delay,
// 1 the longest.
class LosowanieStale : public trains_test::TLosowanie {
public:
    explicit LosowanieStale(double Ulamek)
        : TLosowanie([Ulamek](int32_t N) {
              return N <= 1 ? 0 : static_cast<int32_t>(std::floor(Ulamek * static_cast<double>(N - 1)));
          })
    {
    }
};

// A model with one active train of Osie axles (5 m apart on track piece 0,
// which the model need not have), facing forward, crewed; braking distances
// come from Ham (default: none at all).
class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TSRKSklad p;
        p.nazwa = "12345";
        p.tryb = 2;
        p.wskk = 3000;
        p.kier = 1;
        p.idw4 = "none";
        p.semwyj = "none";
        p.grupy.resize(2);
        UstawOsie(p, 8);
        m.FSklady.push_back(p);
        S.ds = 300;
        S.d = 1;
        S.DrogaHam = [this](float Od, float Do) { return Ham ? Ham(Od, Do) : 0.0f; };
    }

    static void UstawOsie(TSRKSklad& p, int32_t Osie)
    {
        p.osie.assign(static_cast<std::size_t>(Osie), TSRKOs{});
        for (int32_t i = 0; i < Osie; ++i) {
            TSRKOs& os = p.osie[static_cast<std::size_t>(i)];
            os.Nr = 0;
            os.Rodzaj = 1;
            os.T = 0.5f;
            os.x = -5.0 * i;
        }
    }

    TSRKSklad& P() { return m.FSklady.front(); }

    TSRK m;
    TSRK::TPrzebieg1Stan S;
    std::function<float(float, float)> Ham;
};

}  // namespace driver_test
