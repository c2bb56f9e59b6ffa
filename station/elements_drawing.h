#pragma once
// Element classes that only show something in the station picture: placed
// symbols and the drawing primitives of the layout (curves, polylines,
// circles, texts). Plain data on the common base of station/elements.h.
//
// Colours are 32-bit values, red in the lowest byte; negative values are
// colour roles of the symbol library (-1 none, -3 the marking colour).
// Widths and dash values above 0 are world units, 0 or below pixels.

#include <cstdint>
#include <string>

#include "core/geometry.h"
#include "core/view.h"
#include "station/elements.h"
#include "station/symbols.h"

class TUTRObjSwob;
class TUTRBezier;
class TUTRPLinia;

// Placed symbol: a vector symbol of the symbol library at a point.
class TSRKSymb : public TSRKObjBaz {
public:
    // The drawing state starts with scales and stretches 1; the builder
    // replaces it with the symbol's default state, keeping the scales.
    TSRKSymb();

    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    uint8_t Poziom = 0;
    std::string RodzajPowiaz;  // kind of its binding ("W19", "LnZwr", ...), set by the builder
    int32_t NrPowiaz = -1;     // the element it is bound to (builder)
    int32_t NrSymb = -1;       // its symbol in the model's symbol list (builder)
    TSRKRysSymbStan Stan;      // drawing state; the reader sets only the scales

    void Czytaj(const TUTRObjSwob& Rekord);
};

// Drawing curve.
class TSRKBezier : public TSRKObjBaz {
public:
    TNXMPoint2D P0, P1, P2, P3;
    int32_t Kolor = 0;
    float Grubosc = 0.0f;
    float Pp = 0.0f;  // dash phase
    float Pd = 0.0f;  // dash length
    float Dlugosc = 0.0f;
    uint8_t Poziom = 0;
    TOURectF Obrys;

    void Czytaj(const TUTRBezier& Rekord);
};

// Drawing polyline (also a filled polygon).
class TSRKPLinia : public TSRKObjBaz {
public:
    TNXMArrayOfPoint2D Punkty;
    int32_t Kolor = 0;
    int32_t KolorWyp = 0;  // fill colour
    float Grubosc = 0.0f;
    float Pp = 0.0f;
    float Pd = 0.0f;
    uint8_t Poziom = 0;
    TOURectF Obrys;

    void Czytaj(const TUTRPLinia& Rekord);
};

// Drawing circle.
class TSRKKolo : public TSRKObjBaz {
public:
    double X = 0.0;
    double Y = 0.0;
    double R = 0.0;
    int32_t Kolor = 0;
    int32_t KolorWyp = 0;
    float Grubosc = 0.0f;
    float Pp = 0.0f;
    float Pd = 0.0f;
    uint8_t Poziom = 0;
    TOURectF Obrys;

    void Czytaj(const TUTRObjSwob& Rekord);
};

// Drawing text.
class TSRKTekst : public TSRKObjBaz {
public:
    std::string Tekst;
    double X = 0.0;
    double Y = 0.0;
    std::string Czcionka = "Arial";
    float Rozmiar = 13.0f;
    int32_t Styl = 0;  // 1 bold, 2 italic, 4 underline, 8 strike-out
    int32_t Kolor = 0;
    int32_t Dy = 0;
    uint8_t Poziom = 0;
    uint8_t WyrH = 0;  // horizontal alignment

    void Czytaj(const TUTRObjSwob& Rekord);
};
