#pragma once
// What the families of the station picture share: the working values of one
// drawing call (view, colours, the current level and layer), the visibility
// tests, the screen transforms and the ways texts are placed.
//
// Screen points of world points go through the station model's FEkranX and
// FEkranY (they ignore the view's rotation and stretch); only symbols,
// primitives and the track drawing kit use the view matrix. Offsets "side"
// and "along" are model units to the right of and forward along a heading;
// sizes fixed in pixels are written as k / Zoom units.
//
// The canvas pen has width 1 unless a family sets another and resets it.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "core/view.h"
#include "station/srk.h"
#include "station/symbols.h"

struct TRysunekStacji {
    TRysunekStacji(const TSRK& Model, TOUCanvas& Canvas, const TOUView& Widok);

    const TSRK& Model;
    TOUCanvas& Canvas;
    TSRKRysListaSymb& Symbole;  // the model's symbol list, with its drawing kit
    TOUView Widok;
    TOURectF Obszar;     // the view's world rectangle
    TOUMatrix2D Macierz;  // world to screen, with rotation and stretch
    int32_t W = 0;       // canvas size, pixels
    int32_t H = 0;
    float Zoom = 1.0f;   // pixels per model unit
    double CX = 0.0;     // view centre, world
    double CY = 0.0;

    TColor KolorTla = 0;        // background (the brush the caller left)
    TColor KolorPierwszy = 0;   // foreground (the pen the caller left)
    bool Ciemne = false;        // the background's red byte is below 128
    TColor SzaryElementu = 0;   // 0x808080 on a dark background, 0xC0C0C0 on a light one
    TColor SzarySredni = 0xA0A0A0;

    bool Debug = false;     // the model's debug mode
    bool Stale = true;      // draw the fixed layer
    bool Zmienne = true;    // draw the changing layer
    int32_t Poziom = 0;     // the level being drawn
    double CzasSymboli = 0.0;  // the simulation clock in seconds, for blinking symbol colours
    std::string TekstDebug;  // label text a family collects per element

    // The layer test: an element of the changing layer is drawn only in the
    // changing pass, one of the fixed layer only in the fixed pass.
    bool WWarstwie(bool Zmienny) const { return Zmienny ? Zmienne : Stale; }
    // The view's larger side in model units: max(W, H) / Zoom.
    double Zasieg() const;
    // The distance test: (X, Y) lies closer than Granica to the view centre.
    bool WZasiegu(double X, double Y, double Granica) const;
    // The level test of an element on the track: the track element its
    // position names exists and lies on the current level.
    bool NaPoziomieToru(const TSRKPolOdc& Pol) const;

    // Screen point of a world point.
    TPoint Ekran(double X, double Y) const;
    TPoint Ekran(const TNXMPoint2D& P) const { return Ekran(P.x, P.y); }
    // Screen point of (X, Y) moved Bok units to the right of heading Kurs and
    // Wzdluz units along it.
    TPoint EkranPrzes(double X, double Y, double Kurs, double Bok, double Wzdluz) const;

    // A line in the current pen.
    void Linia(const TPoint& A, const TPoint& B);
    // The text with its top-left corner at (P.X - width div 2, P.Y - 6):
    // centred above the point, as element numbers and switch states are.
    void NapisNad(const std::string& Tekst, const TPoint& P);
    // The text placed beside the anchor P by the label rule for an element
    // of heading Kurs (picture/texts.h).
    void Etykieta(const std::string& Tekst, const TPoint& P, double Kurs);

    // The pen colour of a track piece or switch: in debug mode 0xC0C0C0
    // without a section, red while the section is occupied, else the
    // foreground; otherwise the foreground for an electrified element, the
    // middle grey for one that is not. False when the element's section
    // index (read in debug mode) lies outside the section array.
    bool KolorToru(int16_t NrIt, bool Elektr, TColor& Kolor) const;
};

// One family of elements, drawn for the current level and layer.
using TRodzinaRysunku = void (*)(TRysunekStacji& R);
