#include "picture/visibility.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/view.h"
#include "trains/motion.h"

namespace {

// Ends of elements that meet are one point within this tolerance.
constexpr double kTolerancjaKonca = 1e-6;
// A position nearer to an end of its element than this (units) adjoins the
// element beyond that end.
constexpr double kBliskoKonca = 5.0;

// The end of the element near the position; false when the position lies
// 5 units or more from both ends, or its element does not exist.
bool BliskiKoniec(const TSRK& Model, const TSRKPolOdc& Pol, TNXMPoint2D& Koniec)
{
    const double t = Pol.T;
    if (Pol.Rodzaj == 1) {
        const TSRKOdc* o = Element(Model.FOdc, Pol.Nr);
        if (o == nullptr) return false;
        if (t * o->Dlugosc < kBliskoKonca) {
            Koniec = o->P0;
            return true;
        }
        if ((1.0 - t) * o->Dlugosc < kBliskoKonca) {
            Koniec = o->P3;
            return true;
        }
        return false;
    }
    if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        const TSRKZwr* z = Element(Model.FZwr, Pol.Nr);
        if (z == nullptr) return false;
        // Both branches are measured by the main branch's length.
        if (t * z->Dlugosc < kBliskoKonca) {
            Koniec = z->P0;
            return true;
        }
        if ((1.0 - t) * z->Dlugosc < kBliskoKonca) {
            Koniec = Pol.Rodzaj == 2 ? z->P3 : z->P5;
            return true;
        }
    }
    return false;
}

}  // namespace

bool PoziomNaTorze(const TSRK& Model, const TSRKPolOdc& Pol, int32_t& Poziom)
{
    if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        const TSRKZwr* z = Element(Model.FZwr, Pol.Nr);
        if (z == nullptr) return false;
        Poziom = PoziomZnak(z->Poziom);
        return true;
    }
    const TSRKOdc* o = Element(Model.FOdc, Pol.Nr);
    if (o == nullptr) return false;
    Poziom = PoziomZnak(o->Poziom);
    return true;
}

uint8_t FPoziomSasiada(const TSRK& Model, const TSRKPolOdc& Pol)
{
    TNXMPoint2D koniec;
    if (!BliskiKoniec(Model, Pol, koniec)) return 255;
    for (std::size_t i = 0; i < Model.FOdc.size(); ++i) {
        if (Pol.Rodzaj == 1 && static_cast<int32_t>(i) == Pol.Nr) continue;
        const TSRKOdc& o = *Model.FOdc[i];
        if (SamePoint(o.P0, koniec, kTolerancjaKonca) || SamePoint(o.P3, koniec, kTolerancjaKonca)) return o.Poziom;
    }
    for (std::size_t i = 0; i < Model.FZwr.size(); ++i) {
        if ((Pol.Rodzaj == 2 || Pol.Rodzaj == 3) && static_cast<int32_t>(i) == Pol.Nr) continue;
        const TSRKZwr& z = *Model.FZwr[i];
        if (SamePoint(z.P0, koniec, kTolerancjaKonca) || SamePoint(z.P3, koniec, kTolerancjaKonca) ||
            SamePoint(z.P5, koniec, kTolerancjaKonca))
            return z.Poziom;
    }
    return 255;
}

double ZasiegWidoku(int32_t W, int32_t H, float Zoom)
{
    return std::max(W, H) / static_cast<double>(Zoom);
}

bool BlizejNiz(double CX, double CY, double X, double Y, double Granica)
{
    return std::hypot(X - CX, Y - CY) < Granica;
}
