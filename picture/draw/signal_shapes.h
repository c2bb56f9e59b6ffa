#pragma once
// What the signal families of the station picture share (light signals,
// semaphores and disc signals): the symbol laid flat beside the track with
// its anchors on the track and on a gantry, its points and arm frames, and
// the shapes that several kinds draw with their own numbers - lamp and disc
// circles, boxes, the invalidation cross, the W24 plate, the black-and-white
// warning plate - and the label with its debug text.
//
// A point (s, a) of a symbol lies s model units to the right of the symbol's
// heading and a units along it, from its anchor; sizes scale with the zoom,
// pen widths are pixels.

#include <cstdint>
#include <string>

#include "picture/draw/frame.h"

// The radius of a signal lamp, in metres of the symbol.
constexpr double kPromienLampy = 0.6;

// The anchor of a symbol: world point and heading (radians).
struct TKotwicaSygnalu {
    double X = 0.0;
    double Y = 0.0;
    double Kurs = 0.0;
};

// The anchor of an element placed beside the track: its track point moved
// Bok units to the right of the track's heading and Wzdluz along it.
TKotwicaSygnalu KotwicaNaTorze(const TSRK& Model, const TSRKPolOdc& Pol, float Bok, float Wzdluz);

// The anchor of a symbol hung on gantry G at the place B on its beam, chosen
// so that the symbol's point (0, Wysokosc) lies on the beam, |B| from the
// gantry's post on the side towards which the beam runs (at the post when
// the gantry has no span). With B >= 0 the symbol faces the gantry's
// heading; with B < 0 it is turned by half a turn onto the far side.
TKotwicaSygnalu KotwicaNaBramce(const TSRKBramka& G, double B, double Wysokosc);

// A signal's symbol being drawn: the picture and the anchor.
struct TSymbolSygnalu {
    TRysunekStacji& R;
    TKotwicaSygnalu K;

    // Screen point of the symbol's point (Bok, Wzdluz).
    TPoint P(double Bok, double Wzdluz) const { return R.EkranPrzes(K.X, K.Y, K.Kurs, Bok, Wzdluz); }
    // Screen point of the point (p, q) of an arm frame: turned by Kat (from
    // the side direction towards the along direction) about the pivot
    // (0, Os) of the symbol.
    TPoint PRamienia(double Os, double Kat, double p, double q) const;
    // A line between two points of the symbol, in the current pen.
    void Linia(double Bok1, double Wzdluz1, double Bok2, double Wzdluz2) const;
    // A box in the arm frame turned by Kat about (0, Os): the polygon (P1,
    // Q1), (P2, Q1), (P2, Q2), (P1, Q2), filled with the brush and outlined
    // with the pen. Arms, bars and plates are such boxes.
    void Prostokat(double Os, double Kat, double P1, double P2, double Q1, double Q2) const;
    // The box of half-width Pol about the side place Bok from along A1 to
    // A2, not turned: (Bok - Pol, A1), (Bok + Pol, A1), (Bok + Pol, A2),
    // (Bok - Pol, A2).
    void Skrzynka(double Bok, double Pol, double A1, double A2) const
    {
        Prostokat(0.0, 0.0, Bok - Pol, Bok + Pol, A1, A2);
    }
    // A lamp of radius Promien units about the symbol's point in the current
    // pen and brush: the box from (X - round(r), Y - round(r)) to
    // (X + floor(r) + 1, Y + floor(r) + 1), r the radius in pixels.
    void Lampa(double Bok, double Wzdluz, double Promien) const;
    // A round plate or window of radius Promien units about a screen point:
    // the box from (X - floor(r), Y - floor(r)) to (X + ceil(r) + 1,
    // Y + ceil(r) + 1), r the radius in pixels.
    void Kolo(const TPoint& Srodek, double Promien) const;
};

// The pen width of arms, discs and crosses: round(0.1 zoom) pixels.
int32_t GruboscRamienia(const TRysunekStacji& R);

// The invalidation cross, two lines in the current pen: in the arm frame
// turned by Kat about (0, Os), from (P0 - 1, h) to (P0 + 1, -h) and from
// (P0 - 1, -h) to (P0 + 1, h), h = 0.5 Splaszczenie (a cross flattened with
// a turning disc has Splaszczenie below 1).
void RysujKrzyz(const TSymbolSygnalu& S, double Os, double Kat, double P0, double Splaszczenie = 1.0);

// The W24 plate: a black square 0.8 units across standing on the along
// place Dol, with a slanted bar of round(0.15 zoom) pixels, white when lit
// and 0x808080 when dark on either background. Leaves the pen width 1 and
// the pen in the bar's colour.
void RysujTabliceW24(const TSymbolSygnalu& S, double Dol, bool Swieci);

// The warning plate of distant and warning signals at the offset (Bok,
// Wzdluz): a black oblong 1.2 units wide from along 0.2 to 1.9 whose white
// triangles point inwards from its edges. Leaves the pen black and the
// brush white.
void RysujTabliceOstrzegawcza(const TSymbolSygnalu& S, double Bok, double Wzdluz);

// The distance test of light signals and semaphores: the anchor beside the
// track lies closer than the view's larger side plus 30 units to the view
// centre.
bool SygnalWZasiegu(const TRysunekStacji& R, const TKotwicaSygnalu& K);

// The label of a signal, when the zoom is above 3, placed about the screen
// point P by the label rule for the heading Kurs: in debug mode
// "name [index] p1=P1 p2=P2 sign=Kod" (P1 and P2 as amounts), otherwise the
// second name.
void RysujEtykieteSygnalu(TRysunekStacji& R, const TSRKObjBaz& Element, std::size_t Indeks, float P1, float P2,
                          int16_t Kod, const TPoint& P, double Kurs);
