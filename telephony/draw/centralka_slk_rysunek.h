#pragma once
// The switchboard window painted on a canvas from its model
// (telephony/centralka_slk.h): the keys with their bevels, tag shapes and
// labels, the full window's selectors, separators, icon, logo, date and
// clock. The toolbar buttons are the window's own controls.
//
// The labels are placed here because their places hang on the fonts: a
// key's description starts at round(key width / 13) points (at least 8)
// and shrinks one pixel at a time while it is taller than 8 pixels and the
// widest of its texts is wider than the key less 10; the second line and
// the tag take the same font, all centred; the timer (8 pt) sits at the
// top right.

#include <QImage>

#include "core/draw/canvas.h"
#include "telephony/centralka_slk.h"

// A picture of the model (the icon or the logo) decoded; a null image when
// there is none. Lime pixels of the icon are left transparent.
QImage ObrazSLK(const TSLKObraz& Obraz, bool Przezroczysty);

// Paints the whole client area (the canvas's size is the model's client
// size) over the background colour Tlo. Ikona and Logo may be null images.
void RysujCentralkeSLK(TOUCanvas& C, const TCentralkaSLK& S, TColor Tlo, const QImage& Ikona, const QImage& Logo);

// Where the labels of key i go, in the key's coordinates, for tests and the
// painter alike.
struct TEtykietySLK {
    int32_t Wysokosc = 0;  // the font height (canvas units, negative)
    TPoint Opis1;
    TPoint Opis2;
    TPoint Tabliczka;
    TPoint Czas;
};
TEtykietySLK UlozEtykietySLK(TOUCanvas& C, const TSLKLacze& L);
