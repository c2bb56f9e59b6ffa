#pragma once
// The painter of the workstation diagram: Rysuj paints a whole diagram onto
// a canvas for one view (centre, zoom, blink phase, drawing options) in nine
// passes; the drawing primitives, the symbol-template painter and the
// option-8 track filters it is built from share one drawing context per
// call.
//
// Canvas points are the stored screen geometry of the diagram (whole pixels,
// y down, relative to the model origin) plus the canvas position of the
// model origin (OX, OY). Colours are 0x00BBGGRR; the codes -3 and -4 stand
// for the default element colour and the background colour of the drawing
// parameters, -1 draws nothing, and a pair blinks to its second colour in
// the blink phase unless that is -2. A QGuiApplication must exist.
//
// Export: while a call exports (the diagram's DXF file name was set), every
// element passes the visibility test and each figure drawn through the
// primitives below is also written to the DXF writer in drawing units
// (pixels divided by the zoom, y up, the canvas's top-left corner at the
// origin), single-coloured; figures the painter draws on the canvas itself
// (fills, joints, frames, placeholders) stay on the canvas.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "desks/diagram/dxf_writer.h"
#include "desks/diagram/pkw.h"

// What one painter call shares with its primitives.
struct TPKWKontekstRys {
    TOUCanvas* Plotno = nullptr;
    int32_t Szer = 0;  // bitmap size
    int32_t Wys = 0;
    float Zoom = 0.0f;
    float kZ = 0.0f;  // zoom divided by the base scale
    float SrodekX = 0.0f;  // model point at the canvas centre
    float SrodekY = 0.0f;
    int32_t OX = 0;   // canvas point of the model origin
    int32_t OY = 0;
    TRect Widoczny;   // the stored geometry that can reach the bitmap
    bool Faza = false;  // blink phase: blinking pairs show their second colour
    TColor KolorDomyslny = 0;
    TColor KolorTla = 0;
    TPKWOpcjeRys Opcje;
    TPKWLiniaP Bufor;  // the point buffer every polyline of the call uses
    TDXFWriter* Dxf = nullptr;  // present only while the call exports
};

// ---- The painter ----

// Paints the diagram for a view: centre (SrodekX, SrodekY) in model units
// at the canvas centre, Zoom pixels per unit (the base scale times the view
// zoom); with WypelnijTlo the canvas is filled with the background colour
// first. Rebuilds the geometry when Zoom differs from the geometry zoom,
// gives the diagram the canvas text measure when it has none, and stores
// the tracks' joint colours. When the diagram's NazwaPlikuDXF is set the
// picture is also written to that DXF file and the name emptied; a file that
// cannot be written empties the name too and raises the stream's error
// (EFOpenError or EWriteError) once, so later calls paint without exporting.
void Rysuj(TPKW& d, TOUCanvas& Plotno, bool Faza, float SrodekX, float SrodekY, float Zoom, bool WypelnijTlo,
           const TPKWOpcjeRys& Opcje);

// ---- Primitives ----

// The colour a pair draws now: codes -3 and -4 resolved, the second colour
// in the blink phase unless it is -2.
TColor RysKolor(const TPKWKontekstRys& k, TColor Kolor, TColor Drugi);
inline TColor RysKolor(const TPKWKontekstRys& k, const TPKWParaKolorow& p)
{
    return RysKolor(k, p.Kolor, p.Drugi);
}
bool RysWidoczny(const TPKWKontekstRys& k, TColor Kolor, TColor Drugi);
inline bool RysWidoczny(const TPKWKontekstRys& k, const TPKWParaKolorow& p)
{
    return RysWidoczny(k, p.Kolor, p.Drugi);
}
// A non-empty stored rectangle that meets the visible one, edges included.
bool RysWObszarze(const TPKWKontekstRys& k, const TRect& r);
// A segment, drawn from its end with the smaller y.
void RysLinia(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RysProstokat(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RysElipsa(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RysWielokat(TPKWKontekstRys& k, const TPKWLiniaP& Punkty);
void RysLamana(TPKWKontekstRys& k, const TPKWLiniaP& Punkty);
void RysTekst(TPKWKontekstRys& k, int32_t x, int32_t y, const std::string& Tekst);
// Export conversions: a canvas coordinate in drawing units, snapped to a
// multiple of 0.5 when within 0.0025 of one, and the lineweight of the pen.
float DxfX(const TPKWKontekstRys& k, float x);
float DxfY(const TPKWKontekstRys& k, float y);
int32_t DxfGrubosc(const TPKWKontekstRys& k);

// The point buffer := the points moved by (dx, dy).
void RysDoBufora(TPKWKontekstRys& k, const TPKWLiniaP& Punkty, int32_t dx, int32_t dy);
// The point buffer as a line: dashed (dash and gap D, horizontal dashes on
// multiples of 2D of the canvas x), as square-ended rectangles (orthogonal,
// pen width 2 or more), or plain; with CoDrugi every odd segment is left out.
void RysLamanaStyl(TPKWKontekstRys& k, int32_t D, bool Ortogonalna, bool CoDrugi);
// The segment between buffer points i and j, and the pixel at j.
void RysOdcinekBufora(TPKWKontekstRys& k, int32_t i, int32_t j);
// The canvas colour at a stored point; the background colour outside.
TColor RysPikselTla(const TPKWKontekstRys& k, TPoint p);
// Font and brush of a label (size above 0: points at view zoom 1); false,
// nothing changed, when neither colour is visible.
bool RysCzcionkaOpisu(TPKWKontekstRys& k, TColor Tekst, TColor Tlo, int32_t Rozmiar, bool Pogrubiony);
// The text (unless skipped) with its top-left corner at (x, y), then its
// frame when the frame colour is visible.
void RysOpisRamka(TPKWKontekstRys& k, int32_t x, int32_t y, const std::string& Tekst, TColor Ramka,
                  bool BezTekstu);

// ---- Templates ----

// The parts of a template instance whose pass key is Przebieg: origin
// (x0, y0) on the canvas, angle a (radians, counter-clockwise in the model),
// overall scale s and axis scales sx, sy. A kind whose part count differs
// from the state's draws nothing.
void RysSzablon(TPKWKontekstRys& k, const TPKWSzablonSymb& Szablon, const TPKWStanSymb& Stan, float sx, float sy,
                float s, float a, int32_t x0, int32_t y0, int32_t Przebieg);
// One part; a is already in the canvas frame. w scales line widths and dashes.
void RysSzablonPLinia(TPKWKontekstRys& k, const TPKWElemPLinia& Czesc, const TPKWStanPLinia& Stan, float sx,
                      float sy, float s, float a, int32_t x0, int32_t y0, float w);
void RysSzablonKolo(TPKWKontekstRys& k, const TPKWElemKolo& Czesc, const TPKWStanKolo& Stan, float sx, float sy,
                    float s, float a, int32_t x0, int32_t y0);
void RysSzablonOpis(TPKWKontekstRys& k, const TPKWElemOpis& Czesc, const TPKWStanOpis& Stan, float sx, float sy,
                    float s, float a, int32_t x0, int32_t y0);

// ---- Option 8: elements that lie only on tracks of types 2 and 5 ----

bool RysZwrNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i);
bool RysWkNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i);
bool RysSygnNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i);
bool RysBlokNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i);
bool RysPrzejNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i);
