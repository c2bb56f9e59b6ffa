#pragma once
// Drawing of the vector symbols (station/symbols.h) on a canvas, the role
// colours of the symbol list, and the drawing primitives that the symbols
// and the track drawing (station/draw/track_draw.h) share: dashed lines,
// polylines and polygons, ellipses, Bezier curves and framed texts.
//
// The symbol and its list are model objects without Qt, so what needs the
// canvas is given here as free functions that take the symbol or the list as
// their first argument. A symbol takes its role colours from the list that
// owns it (its Owner); a symbol outside a list draws with the light set.
//
// Coordinates of the primitives are screen pixels; every end point is
// rounded to the nearest integer (halves to even) when drawn. A dash length
// below 0.8 pixel draws solid lines; the dash phase counts periods of two
// dash lengths.
//
// User-interface thread only.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "core/geometry.h"
#include "core/view.h"
#include "station/symbols.h"

// ---- Role colours of the list ----

// Sets the role colours for a dark or a light background.
void UstawTlo(TSRKRysListaSymb& Lista, bool Ciemne);
// -3 .. -6: the role colour; any other negative value: -1; 0 or more: itself.
int32_t KolorRoli(const TSRKRysListaSymb& Lista, int32_t Kolor);
// The colour in force at time t (Kolor2 while the blinking rule says so),
// resolved by KolorRoli.
int32_t KolorWChwili(const TSRKRysListaSymb& Lista, const TSRKRysSymbKolor& Kolor, double t);

// ---- Canvas settings kept while something draws ----

// Pen colour, style and width with brush colour and style.
struct TSRKRysPioroPedzel {
    TOUPen Pioro;
    TOUBrush Pedzel;

    void Zachowaj(const TOUCanvas& Canvas);
    void Przywroc(TOUCanvas& Canvas) const;
};

// Font colour, name, height and style.
struct TSRKRysCzcionka {
    TColor Kolor = 0;
    std::string Nazwa = "Arial";
    int32_t Wysokosc = -13;
    TFontStyles Styl = 0;

    void Zachowaj(const TOUCanvas& Canvas);
    void Przywroc(TOUCanvas& Canvas) const;
};

// ---- One placement of a symbol ----

// Draws the elements of level (Poziom - PoziomBazowy) of the placement at
// Pozycja (world) turned by Kierunek (radians), with the colours of Stan at
// time t. Macierz takes world coordinates to screen pixels; the view gives
// the scale (Zoom) and the horizontal stretch. The canvas's pen, brush and
// font are the same afterwards.
void Rysuj(const TSRKRysSymb& Symb, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
           const TNXMPoint2D& Pozycja, double Kierunek, int32_t Poziom, int32_t PoziomBazowy,
           const TSRKRysSymbStan& Stan, double t);
// Rysuj with the symbol's default state at time 0.
void RysujDomyslnie(const TSRKRysSymb& Symb, TOUCanvas& Canvas, const TOUView& Widok,
                    const TOUMatrix2D& Macierz, const TNXMPoint2D& Pozycja, double Kierunek, int32_t Poziom,
                    int32_t PoziomBazowy);
// True when PoziomBazowy + ZMin <= Poziom <= PoziomBazowy + ZMax.
bool MaPoziom(const TSRKRysSymb& Symb, int32_t Poziom, int32_t PoziomBazowy);
// The world rectangle that the placement may cover.
TOURectF Obrys(const TSRKRysSymb& Symb, const TNXMPoint2D& Pozycja, const TSRKRysSymbStan& Stan,
               double Kierunek);
// Obrys with the symbol's default state.
TOURectF ObrysDomyslny(const TSRKRysSymb& Symb, const TNXMPoint2D& Pozycja, double Kierunek);

// ---- Primitives (screen pixels, the canvas's current pen and brush) ----

// A straight line from P to Q, solid or dashed.
void RysujOdcinek(TOUCanvas& Canvas, const TNXMPoint2D& P, const TNXMPoint2D& Q, float DlKreski,
                  float FazaKreski);
// A polyline; with a brush that is not clear the polygon of the points is
// filled first and the outline closed. The dash pattern runs on across
// corners.
void RysujLamana(TOUCanvas& Canvas, const TNXMArrayOfPoint2D& Punkty, float DlKreski, float FazaKreski);
// The ellipse centre + cos(phi) * E1 + sin(phi) * E2; a circle of the canvas
// when the axes are (nearly) equal and the line is solid; a line when one
// axis is zero; nothing when both are.
void RysujElipse(TOUCanvas& Canvas, const TNXMPoint2D& Srodek, const TNXMPoint2D& E1, const TNXMPoint2D& E2,
                 float DlKreski, float FazaKreski);
// A cubic Bezier curve (start P0, control points P1, P2, end P3), never
// filled.
void RysujBezier(TOUCanvas& Canvas, const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2,
                 const TNXMPoint2D& P3, float DlKreski, float FazaKreski);
// The text aligned at Punkt (WyrPoziom -1 left edge, 0 middle, 1 right edge;
// WyrPion -1 top, 0 middle, 1 bottom) with the canvas font, its background
// painted by the brush, and a frame in KolorRamki (a plain colour; -1 none).
void RysujTekst(TOUCanvas& Canvas, const TNXMPoint2D& Punkt, const std::string& Tekst, int32_t WyrPoziom,
                int32_t WyrPion, int32_t KolorRamki);
