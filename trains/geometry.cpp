// Track geometry: the world point and heading of a place on the track, and
// the transforms from world metres to the pixels of a view.

#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/geometry.h"
#include "station/srk.h"
#include "trains/motion.h"

namespace {

int32_t Zaokraglij(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

void TSRK::FPolozenieNaTorze(const TSRKPolOdc& pol, double& x, double& y, double& kurs) const
{
    x = 0.0;
    y = 0.0;
    kurs = 0.0;
    const TNXMPoint2D* p[4] = {};
    if (pol.Rodzaj == 1 && pol.Nr >= 0 && static_cast<std::size_t>(pol.Nr) < FOdc.size()) {
        const TSRKOdc& o = *FOdc[static_cast<std::size_t>(pol.Nr)];
        p[0] = &o.P0;
        p[1] = &o.P1;
        p[2] = &o.P2;
        p[3] = &o.P3;
    } else if ((pol.Rodzaj == 2 || pol.Rodzaj == 3) && pol.Nr >= 0 &&
               static_cast<std::size_t>(pol.Nr) < FZwr.size()) {
        ruch::KrzywaZwrotnicy(*FZwr[static_cast<std::size_t>(pol.Nr)], pol.Rodzaj == 3, p);
    }
    // p[0] stays null for an unknown kind or an index out of range; the result is then the origin
    // with heading 0, or pi when Odwr is set.
    if (p[0] != nullptr) {
        const TNXMPoint2D k[4] = {*p[0], *p[1], *p[2], *p[3]};
        ruch::PolozenieNaKrzywej(k, pol.T, pol.Odwr, x, y, kurs);
    } else if (pol.Odwr) {
        kurs += std::numbers::pi;
    }
}

float TSRK::FObrotX(float x, float y, float kat) { return x * std::cos(kat) - y * std::sin(kat); }

float TSRK::FObrotY(float x, float y, float kat) { return x * std::sin(kat) + y * std::cos(kat); }

int32_t TSRK::FEkranX(uint16_t szer, float x, float cx, float /*cy*/, float skala)
{
    // The view centre cx lands on half the width: szer 800, skala 2, cx 100 and x 110 give 400 -
    // 200 + 220 = 420.
    return Zaokraglij(szer * 0.5 - static_cast<double>(skala) * cx + static_cast<double>(skala) * x);
}

int32_t TSRK::FEkranY(uint16_t wys, float y, float /*cx*/, float cy, float skala)
{
    // The signs are the reverse of FEkranX because pixel rows grow downwards: wys 600, skala 2, cy
    // 50 and y 60 give 300 + 100 - 120 = 280, above the middle.
    return Zaokraglij(wys * 0.5 + static_cast<double>(skala) * cy - static_cast<double>(skala) * y);
}

int32_t TSRK::FEkranXPrzes(uint16_t szer, float dx, float dy, float x, float y, float kurs, float cx, float /*cy*/,
                           float skala)
{
    (void)y;
    // Turning by kurs - pi/2 lays the dy axis along the heading: with kurs 0 the offset (0, 1)
    // becomes one metre along +x.
    const double h = static_cast<double>(kurs) - std::numbers::pi / 2.0;
    const double s = skala;
    return Zaokraglij(s * (dx * std::cos(h) - dy * std::sin(h) + x) + (szer * 0.5 - s * cx));
}

int32_t TSRK::FEkranYPrzes(uint16_t wys, float dx, float dy, float x, float y, float kurs, float /*cx*/, float cy,
                           float skala)
{
    (void)x;
    // The angle must be the same as in FEkranXPrzes, or the two coordinates describe different
    // points.
    const double h = static_cast<double>(kurs) - std::numbers::pi / 2.0;
    const double s = skala;
    return Zaokraglij(wys * 0.5 + s * cy - s * (dx * std::sin(h) + dy * std::cos(h) + y));
}
