// Track pieces with their track objects: the brake beams and jaws of a track
// brake, the two rings of a turntable, the pit and table of a transfer table;
// joints, track circuits, radars and EON objects show only in the debug
// label. In debug mode the control points and a label with the piece's
// index, section and object.

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "core/concat.h"
#include "core/geometry.h"
#include "picture/draw/families.h"
#include "picture/texts.h"
#include "picture/visibility.h"
#include "station/draw/track_draw.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Track-object kinds of a piece.
enum : uint8_t {
    kBrak = 0,
    kStyk = 1,
    kHamulec = 3,
    kObwodTorowy = 4,
    kObrotnica = 5,
    kPrzesuwnica = 6,
    kRadar = 7,
    kEON = 8,
};

TNXMPoint2D Plus(const TNXMPoint2D& A, double Kat, double Dl)
{
    return TNXMPoint2D{A.x + Dl * std::cos(Kat), A.y + Dl * std::sin(Kat)};
}

// Index of the last (or first) object of the array that lies on piece Odc;
// -1 when none does.
template <class T>
int32_t OstatniNaOdc(const TSRKTablica<T>& Tablica, std::size_t Odc)
{
    int32_t n = -1;
    for (std::size_t i = 0; i < Tablica.size(); ++i)
        if (Tablica[i]->NrOdc >= 0 && static_cast<std::size_t>(Tablica[i]->NrOdc) == Odc) n = static_cast<int32_t>(i);
    return n;
}

template <class T>
int32_t PierwszyNaOdc(const TSRKTablica<T>& Tablica, std::size_t Odc)
{
    for (std::size_t i = 0; i < Tablica.size(); ++i)
        if (Tablica[i]->NrOdc >= 0 && static_cast<std::size_t>(Tablica[i]->NrOdc) == Odc) return static_cast<int32_t>(i);
    return -1;
}

// Beams half a unit either side of the chord, with a jaw at each of their
// four ends: open (f = 0) the jaws splay outwards at 45 degrees, closed
// (f = 1) they turn 90 degrees inwards.
void RysujHamulec(TRysunekStacji& R, const TSRKOdc& O, double a, double c, float f)
{
    const TNXMPoint2D r0 = Plus(O.P0, a - kPi / 2, 0.5);
    const TNXMPoint2D l0 = Plus(O.P0, a + kPi / 2, 0.5);
    const TNXMPoint2D r1 = Plus(r0, a, c);
    const TNXMPoint2D l1 = Plus(l0, a, c);
    R.Linia(R.Ekran(r0), R.Ekran(r1));
    R.Linia(R.Ekran(l0), R.Ekran(l1));
    const double z = f * kPi / 2;
    R.Linia(R.Ekran(r0), R.Ekran(Plus(r0, a - kPi + kPi / 4 - z, 0.5)));
    R.Linia(R.Ekran(l0), R.Ekran(Plus(l0, a - kPi - kPi / 4 + z, 0.5)));
    R.Linia(R.Ekran(r1), R.Ekran(Plus(r1, a - kPi / 4 + z, 0.5)));
    R.Linia(R.Ekran(l1), R.Ekran(Plus(l1, a + kPi / 4 - z, 0.5)));
}

void RysujObrotnice(TRysunekStacji& R, const TSRKOdc& O, double c)
{
    const TNXMPoint2D m{(O.P0.x + O.P3.x) / 2, (O.P0.y + O.P3.y) / 2};
    R.Canvas.Brush.Color = R.KolorTla;
    for (const double r : {c / 2, c / 2.35}) {
        const TPoint a = R.Ekran(m.x - r, m.y - r);
        const TPoint b = R.Ekran(m.x + r, m.y + r);
        R.Canvas.Ellipse(a.X, a.Y, b.X, b.Y);
    }
}

// The pit's end lines across the track at both ends of the chord, reaching
// from the table's left to its right reach (measured from its offset), and
// the table's two edges 2.5 units either side of the track.
void RysujPrzesuwnice(TRysunekStacji& R, const TSRKOdc& O, const TSRKPrzes& P, double a, double c)
{
    const double prawo = a - kPi / 2;
    const TNXMPoint2D od = Plus(O.P0, prawo, P.Dl - P.Pol - 2.5);
    const TNXMPoint2D dok = Plus(O.P0, prawo, P.Dp - P.Pol + 2.5);
    R.Linia(R.Ekran(od), R.Ekran(dok));
    R.Linia(R.Ekran(Plus(od, a, c)), R.Ekran(Plus(dok, a, c)));
    const TNXMPoint2D e1 = Plus(O.P0, prawo, 2.5);
    const TNXMPoint2D e2 = Plus(O.P0, prawo, -2.5);
    R.Linia(R.Ekran(e1), R.Ekran(Plus(e1, a, c)));
    R.Linia(R.Ekran(e2), R.Ekran(Plus(e2, a, c)));
}

// " [" + Nazwa + " " + index + "]" + Reszta(object) for the last object of
// the array on piece Odc; empty when there is none.
template <class T, class R>
std::string OpisObiektu(const TSRKTablica<T>& Tablica, std::size_t Odc, const std::string& Nazwa, R Reszta)
{
    const int32_t n = OstatniNaOdc(Tablica, Odc);
    if (n < 0) return std::string();
    return " [" + Nazwa + " " + TekstLiczby(n) + "]" + Reszta(*Tablica[static_cast<std::size_t>(n)]);
}

// The debug text of the piece's object.
std::string TekstObiektu(const TSRK& M, uint8_t Rodzaj, std::size_t Odc)
{
    const auto nic = [](const auto&) { return std::string(); };
    const auto srednik = [](const auto&) { return std::string(";"); };
    switch (Rodzaj) {
    case kStyk: return OpisObiektu(M.FStyk, Odc, "odcgr", nic);
    case kHamulec:
        return OpisObiektu(M.FHamTor, Odc, "hamulec", [](const TSRKHamTor& h) { return " f=" + TekstKwoty(h.StanA); });
    case kObwodTorowy: return OpisObiektu(M.FObwTorK, Odc, "tk", srednik);
    case kObrotnica:
        return OpisObiektu(M.FObrotn, Odc, "obr", [](const TSRKObrotn& o) { return " pos=" + TekstKwoty(o.Pol); });
    case kPrzesuwnica:
        return OpisObiektu(M.FPrzes, Odc, "przes", [](const TSRKPrzes& p) { return " pos=" + TekstKwoty(p.Pol); });
    case kRadar: return OpisObiektu(M.FRadar, Odc, "radar", srednik);
    case kEON: return OpisObiektu(M.FEON, Odc, "EON", srednik);
    default: return std::string();
    }
}

void Kwadrat(TRysunekStacji& R, const TNXMPoint2D& P, int32_t Przed, int32_t Za)
{
    const TPoint s = R.Ekran(P);
    R.Canvas.Rectangle(s.X - Przed, s.Y - Przed, s.X + Za, s.Y + Za);
}

}  // namespace

void RysujOdcinki(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
        const TSRKOdc& o = *m.FOdc[i];
        const int32_t poziom = PoziomZnak(o.Poziom);
        if (poziom != R.Poziom || !Przecina(o.Obrys, R.Obszar)) continue;
        // Moving track objects are redrawn every tick.
        if (!R.WWarstwie(o.RodzajObj > 2 || poziom > 0)) continue;
        TColor kolor = 0;
        if (!R.KolorToru(o.NrIt, o.Elektr, kolor)) continue;
        R.TekstDebug.clear();

        if (o.RodzajObj != kBrak) {
            const double c = std::hypot(o.P3.x - o.P0.x, o.P3.y - o.P0.y);
            const double a = std::atan2(o.P1.y - o.P0.y, o.P1.x - o.P0.x);
            R.Canvas.Pen.Color = R.KolorPierwszy;
            if (o.RodzajObj == kHamulec) {
                const int32_t h = OstatniNaOdc(m.FHamTor, i);
                RysujHamulec(R, o, a, c, h < 0 ? 0.0f : m.FHamTor[static_cast<std::size_t>(h)]->StanA);
            } else if (o.RodzajObj == kObrotnica) {
                RysujObrotnice(R, o, c);
            } else if (o.RodzajObj == kPrzesuwnica) {
                const int32_t p = PierwszyNaOdc(m.FPrzes, i);
                if (p >= 0) RysujPrzesuwnice(R, o, *m.FPrzes[static_cast<std::size_t>(p)], a, c);
            }
            if (R.Debug) R.TekstDebug = TekstObiektu(m, o.RodzajObj, i);
        }

        R.Canvas.Pen.Color = kolor;
        RysujTor(R.Symbole, R.Canvas, R.Widok, R.Macierz, o.P0, o.P1, o.P2, o.P3);
        R.Canvas.Pen.Color = R.KolorPierwszy;

        if (!R.Debug) continue;
        R.TekstDebug = Concat("[", TekstLiczby(static_cast<int64_t>(i)), "] [OT ",
                              TekstLiczby(static_cast<uint16_t>(o.NrIt)), "] ", R.TekstDebug);
        R.Canvas.Brush.Color = R.KolorTla;
        Kwadrat(R, o.P0, 2, 3);
        Kwadrat(R, o.P3, 2, 3);
        Kwadrat(R, o.P1, 1, 2);
        Kwadrat(R, o.P2, 1, 2);
        // A plain piece is labelled only when zoomed in; one with an object
        // at every zoom.
        if (R.Zoom >= 5.0f || o.RodzajObj != kBrak)
            R.NapisNad(R.TekstDebug, R.Ekran(NXMCubicBezierPoint(o.P0, o.P1, o.P2, o.P3, 0.5)));
    }
}
