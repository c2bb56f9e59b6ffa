// Indicator boards: W4 (black board with a white cross) and W5 (white
// half-disc with a thick black half-ring) on posts beside the track, the
// disc D1 lying on it; in debug mode also the hidden W4 and W5, the
// speed-change, end, crossing and kilometre markers, dotted. Each is a small
// drawing in model units about its anchor, turned with its track, with fixed
// colours and no state.
//
// The disc D1 can be put on a track while the picture runs, so it belongs to
// the changing layer; so does every board above level 0.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "picture/draw/families.h"
#include "core/colors.h"
#include "picture/draw/signal_shapes.h"
#include "picture/texts.h"
#include "picture/visibility.h"

namespace {


enum : uint8_t {
    kW4 = 0,
    kW5 = 1,
    kD1 = 2,
    kW4Ukryty = 3,
    kW5Ukryty = 4,
    kZmianaV = 5,
    kKoniecP = 6,
    kKoniecM = 7,
    kPrzejazd = 8,
    kKm = 9,
};

// A point of the board: (side, along) from its anchor.
struct TPkt {
    double Bok;
    double Wzdluz;
};

// A polygon of board points, filled with the brush and outlined with the pen.
template <std::size_t N>
void Wielokat(const TSymbolSygnalu& T, const std::array<TPkt, N>& Punkty)
{
    std::array<TPoint, N> p{};
    for (std::size_t k = 0; k < N; ++k) p[k] = T.P(Punkty[k].Bok, Punkty[k].Wzdluz);
    T.R.Canvas.Polygon(p);
}

void SlupW4(const TSymbolSygnalu& T)
{
    T.Linia(-0.5, 0, 0.5, 0);
    T.Linia(0, 0, 0, 4.3);
}

void TarczaW4(const TSymbolSygnalu& T)
{
    Wielokat(T, std::array<TPkt, 4>{{{-0.9, 4.3}, {-0.9, 5.7}, {0.9, 5.7}, {0.9, 4.3}}});
}

void KrzyzW4(const TSymbolSygnalu& T)
{
    Wielokat(T, std::array<TPkt, 12>{{{-0.7, 4.88},
                                     {-0.7, 5.12},
                                     {-0.12, 5.12},
                                     {-0.12, 5.5},
                                     {0.12, 5.5},
                                     {0.12, 5.12},
                                     {0.7, 5.12},
                                     {0.7, 4.88},
                                     {0.12, 4.88},
                                     {0.12, 4.5},
                                     {-0.12, 4.5},
                                     {-0.12, 4.88}}});
}

void SlupW5(const TSymbolSygnalu& T)
{
    T.Linia(-0.5, 0, 0.5, 0);
    T.Linia(0, 0, 0, 4.8);
}

// The half-disc of radius 1 about (0, 5) standing on the line along 4.8.
void TarczaW5(const TSymbolSygnalu& T)
{
    std::array<TPkt, 19> p{};
    p[0] = {1.0, 4.8};
    for (std::size_t k = 0; k <= 16; ++k) {
        const double a = static_cast<double>(k) * std::numbers::pi / 16;
        p[k + 1] = {std::cos(a), 5.0 + std::sin(a)};
    }
    p[18] = {-1.0, 4.8};
    Wielokat(T, p);
}

// The half-ring: a half-disc of radius 0.8 about (0, 5) whose thick outline
// is the ring.
void PolpierscienW5(const TSymbolSygnalu& T)
{
    std::array<TPkt, 17> p{};
    for (std::size_t k = 0; k <= 16; ++k) {
        const double a = static_cast<double>(k) * std::numbers::pi / 16;
        p[k] = {0.8 * std::cos(a), 5.0 + 0.8 * std::sin(a)};
    }
    Wielokat(T, p);
}

void W4(const TSymbolSygnalu& T)
{
    TOUCanvas& c = T.R.Canvas;
    SlupW4(T);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    TarczaW4(T);
    c.Brush.Color = clWhite;
    KrzyzW4(T);
}

void W5(const TSymbolSygnalu& T)
{
    TOUCanvas& c = T.R.Canvas;
    SlupW5(T);
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    TarczaW5(T);
    c.Pen.Width = GruboscRamienia(T.R);
    PolpierscienW5(T);
    c.Pen.Width = 1;
}

void D1(const TSymbolSygnalu& T)
{
    TOUCanvas& c = T.R.Canvas;
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    Wielokat(T, std::array<TPkt, 4>{{{-1.25, -0.7}, {-1.25, 0.7}, {1.25, 0.7}, {1.25, -0.7}}});
    c.Brush.Color = clRed;
    Wielokat(T, std::array<TPkt, 4>{{{-1.1, -0.55}, {-1.1, 0.55}, {1.1, 0.55}, {1.1, -0.55}}});
}

// The post and square shared by the speed-change and end markers.
void SlupZKwadratem(const TSymbolSygnalu& T)
{
    T.Linia(-0.5, 0, 0.5, 0);
    T.Linia(0, 0, 0, 2);
    T.Linia(-1, 2, 1, 2);
    T.Linia(-1, 2, -1, 4);
    T.Linia(1, 2, 1, 4);
    T.Linia(-1, 4, 1, 4);
}

// The debug-only kinds, dotted in the current pen and brush.
void Ukryty(const TSymbolSygnalu& T, uint8_t Typ)
{
    switch (Typ) {
    case kW4Ukryty:
        SlupW4(T);
        TarczaW4(T);
        KrzyzW4(T);
        break;
    case kW5Ukryty:
        SlupW5(T);
        TarczaW5(T);
        PolpierscienW5(T);
        break;
    case kZmianaV:
        SlupZKwadratem(T);
        T.Linia(-0.5, 3.5, 0, 2.5);
        T.Linia(0.5, 3.5, 0, 2.5);
        break;
    case kKoniecP:
        SlupZKwadratem(T);
        T.Linia(-0.4, 2.5, -0.4, 3.5);
        T.Linia(-0.4, 3.0, 0.4, 3.0);
        T.Linia(-0.4, 3.5, 0.4, 3.5);
        T.Linia(0.4, 3.5, 0.4, 3.0);
        break;
    case kKoniecM:
        SlupZKwadratem(T);
        T.Linia(-0.5, 2.5, -0.5, 3.5);
        T.Linia(0.5, 2.5, 0.5, 3.5);
        T.Linia(0, 2.5, -0.5, 3.5);
        T.Linia(0, 2.5, 0.5, 3.5);
        break;
    case kPrzejazd:
        T.Linia(-1.5, 0, 1.5, 0);
        T.Linia(1.5, 0, 2.207, 0.707);
        T.Linia(1.5, 0, 2.207, -0.707);
        T.Linia(-1.5, 0, -2.207, 0.707);
        T.Linia(-1.5, 0, -2.207, -0.707);
        break;
    case kKm:
        T.Linia(-1, 0, 1, 0);
        T.Linia(-0.5, 0, -0.5, 2);
        T.Linia(0.5, 0, 0.5, 2);
        T.Linia(-0.5, 2, 0.5, 2);
        T.Linia(-0.25, 1.75, -0.25, 1.25);
        T.Linia(-0.25, 1.5, 0.25, 1.75);
        T.Linia(-0.25, 1.5, 0.25, 1.25);
        T.Linia(-0.25, 0.25, -0.25, 0.75);
        T.Linia(-0.25, 0.75, 0, 0.5);
        T.Linia(0.25, 0.75, 0, 0.5);
        T.Linia(0.25, 0.25, 0.25, 0.75);
        break;
    default:
        break;
    }
}

}  // namespace

void RysujWskazniki(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    const double granica = R.Zasieg() + 20.0;
    for (std::size_t i = 0; i < m.FWsk.size(); ++i) {
        const TSRKWsk& w = *m.FWsk[i];
        if (!R.NaPoziomieToru(w.PolOdc) || !R.WWarstwie(w.Typ == kD1 || R.Poziom > 0)) continue;
        const TKotwicaSygnalu punkt = KotwicaNaTorze(m, w.PolOdc, 0.0f, 0.0f);
        if (!R.WZasiegu(punkt.X, punkt.Y, granica)) continue;
        // The crossing marker lies on the track point itself.
        const TSymbolSygnalu t{R, w.Typ == kPrzejazd ? punkt : KotwicaNaTorze(m, w.PolOdc, w.D, w.Dy)};
        switch (w.Typ) {
        case kW4:
            W4(t);
            break;
        case kW5:
            W5(t);
            break;
        case kD1:
            D1(t);
            break;
        default:
            if (R.Debug && w.Typ <= kKm) {
                R.Canvas.Pen.Style = psDot;
                Ukryty(t, w.Typ);
                R.Canvas.Pen.Style = psSolid;
            }
            break;
        }

        if (R.Debug && R.Zoom > 3.0f) {
            R.Canvas.Brush.Color = R.KolorTla;
            R.Etykieta(OpisWskaznikaDebug(static_cast<int64_t>(i), w.Wart1, w.Wart2), R.Ekran(t.K.X, t.K.Y), t.K.Kurs);
        }
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;
    }
}
