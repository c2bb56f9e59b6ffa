// Model points and screen pixels of a view both ways, and the element under
// a point of the model.

#include "desks/diagram/pkw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "desks/diagram/pkw_pomocnicze.h"

// Converts between model coordinates and view pixels, and finds the element nearest to a model
// point. EkranX and EkranY map forwards, PrzeliczPunkt maps back and can snap to a grid; y grows
// upwards in the model and downwards on the screen, hence the opposite signs. ElementWPunkcie
// scales its point by FZoom into the pixels of the stored geometry and offers the elements whose
// ProstCaly holds it to one TNajblizszy. It only reads that geometry, so PrzeliczGeometrie must
// have run before.
int32_t TPKW::EkranX(uint16_t Szer, float x, float SrodekX, float Zoom)
{
    return pkw::Zaokr(static_cast<double>(Szer / 2) - static_cast<double>(Zoom) * SrodekX +
                      static_cast<double>(Zoom) * x);
}

int32_t TPKW::EkranY(uint16_t Wys, float y, float SrodekY, float Zoom)
{
    return pkw::Zaokr(static_cast<double>(Wys / 2) + static_cast<double>(Zoom) * SrodekY -
                      static_cast<double>(Zoom) * y);
}

TPKWPnt2 TPKW::PrzeliczPunkt(int32_t X, int32_t Y, int32_t Szer, int32_t Wys, float SrodekX, float SrodekY,
                             float Zoom, float Siatka)
{
    // Written as a negation so that a NaN zoom is turned away together with zero and negative
    // ones, before the divisions below.
    if (!(Zoom > 0))
        return {};
    // With Szer 800, Zoom 2 and SrodekX 100, pixel 500 gives (500 - 400 + 200) / 2 = 150, and
    // EkranX takes 150 back to 500.
    double x = (X - Szer / 2.0 + static_cast<double>(Zoom) * SrodekX) / Zoom;
    double y = (Wys / 2.0 + static_cast<double>(Zoom) * SrodekY - Y) / Zoom;
    if (Siatka > 0) {
        // Whole steps of the grid, halves to even (within the 32-bit range).
        x = RoundClamp(x / Siatka, INT32_MIN, INT32_MAX) * static_cast<double>(Siatka);
        y = RoundClamp(y / Siatka, INT32_MIN, INT32_MAX) * static_cast<double>(Siatka);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

namespace {

bool Zawiera(const TRect& r, double x, double y)
{
    return pkw::Niepusty(r) && r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

// Takes the least distance to the vertices and to the perpendicular feet that fall inside a
// segment. An empty line gives infinity.
double OdlegloscOdLinii(const TPKWLiniaP& L, double px, double py)
{
    double Min = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < L.size(); ++k) {
        Min = std::min(Min, std::hypot(px - L[k].X, py - L[k].Y));
        if (k + 1 == L.size())
            break;
        const double ax = L[k].X;
        const double ay = L[k].Y;
        const double bx = L[k + 1].X - ax;
        const double by = L[k + 1].Y - ay;
        const double l2 = bx * bx + by * by;
        // A repeated point has no direction, and dividing by l2 would fail; its vertex distance is
        // already counted.
        if (l2 == 0)
            continue;
        // t is the foot's place along the segment: from (0,0) to (10,0), point (4,3) has t = 0.4
        // and distance 3, while (13,4) has t = 1.3 and keeps the vertex distance 5.
        const double t = ((px - ax) * bx + (py - ay) * by) / l2;
        if (t >= 0 && t <= 1)
            Min = std::min(Min, std::hypot(px - (ax + t * bx), py - (ay + t * by)));
    }
    return Min;
}

double OdlegloscOdSrodka(const TRect& r, double px, double py)
{
    return std::hypot(px - (static_cast<double>(r.Left) + r.Right) / 2.0,
                      py - (static_cast<double>(r.Top) + r.Bottom) / 2.0);
}

// The nearest candidate so far; a later one replaces it only when strictly
// nearer.
struct TNajblizszy {
    int32_t Rodzaj = -1;
    int32_t Indeks = -1;
    double Odl = 0;

    void Kandydat(int32_t r, int32_t i, double d)
    {
        // The test for -1 lets the first candidate in at any distance, even the infinite one of a
        // track whose body line is empty.
        if (Rodzaj == -1 || d < Odl) {
            Rodzaj = r;
            Indeks = i;
            Odl = d;
        }
    }
};

template <class T>
void Prostokaty(const std::vector<T>& Tab, int32_t Rodzaj, double px, double py, TNajblizszy& n)
{
    for (size_t i = 0; i < Tab.size(); ++i) {
        if (Zawiera(Tab[i].ProstCaly, px, py))
            n.Kandydat(Rodzaj, static_cast<int32_t>(i), OdlegloscOdSrodka(Tab[i].ProstCaly, px, py));
    }
}

}  // namespace

bool TPKW::ElementWPunkcie(bool Filtr1, bool Filtr2, float x, float y, bool Filtr3, bool Filtr4, int32_t& Rodzaj,
                           int32_t& Indeks) const
{
    const double px = static_cast<double>(x) * FZoom;
    const double py = -static_cast<double>(y) * FZoom;
    TNajblizszy n;
    for (size_t i = 0; i < FTor.size(); ++i) {
        const TPKWTor& t = FTor[i];
        if (t.Typ == 7 || (Filtr1 && t.Nazwa2.empty()) || (Filtr2 && t.Obwod2.empty()) ||
            (Filtr3 && t.Typ >= 3 && t.Typ <= 5) || (Filtr4 && t.Typ == 6))
            continue;
        // A track counts 5 pixels more, so that an element standing on it
        // wins when its centre is near.
        if (Zawiera(t.ProstCaly, px, py))
            n.Kandydat(0, static_cast<int32_t>(i), OdlegloscOdLinii(t.LiniaCiala, px, py) + 5);
    }
    // On equal distances the earlier call wins, so this order is a priority: a track 3 pixels away
    // scores 8 and loses only to a centre nearer than 8.
    Prostokaty(FZwr, 1, px, py, n);
    Prostokaty(FWk, 2, px, py, n);
    Prostokaty(FSygn, 3, px, py, n);
    Prostokaty(FBlok, 4, px, py, n);
    Prostokaty(FPrzej, 5, px, py, n);
    Prostokaty(FOpis, 7, px, py, n);
    Prostokaty(FPLinia, 6, px, py, n);
    Prostokaty(FSymbol, 8, px, py, n);
    Rodzaj = n.Rodzaj;
    Indeks = n.Indeks;
    return n.Rodzaj != -1;
}
