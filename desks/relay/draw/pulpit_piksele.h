#pragma once
// Pixel routines of the desk picture: sprite cells with orientation and
// brightness, copies with a transparent colour, the antialiased line and
// polygon of gauge pointers and plate strings.
//
// Pictures are QImage in 32-bit RGB (QImage::Format_RGB32); every routine
// works on their pixel rows and reads and writes the red, green and blue
// bytes only. Colours are 0x00BBGGRR values (core/colors.h). Pixels outside
// a picture are never read or written.

#include <cstdint>
#include <span>

#include <QImage>

#include "core/colors.h"
#include "core/draw/canvas.h"

// The picture in the pixel format of the desk (32-bit RGB).
QImage ObrazPulpitu(const QImage& Obraz);
QImage ObrazPulpitu(int32_t Szer, int32_t Wys);

// Colour of a pixel value of the desk format and back.
TColor KolorPiksela(uint32_t Piksel);
uint32_t PikselKoloru(TColor Kolor);

// Copies the Szer x Wys rectangle at (sx, sy) of Zrodlo to (x, y) of Cel,
// skipping pixels of the colour Przezroczysty (-1: none) and pixels outside
// either picture.
void KopiujPrzezroczyscie(const QImage& Zrodlo, int32_t sx, int32_t sy, int32_t Szer, int32_t Wys, QImage& Cel,
                          int32_t x, int32_t y, TColor Przezroczysty);

// One square sprite cell of side Rozm at (sx, sy) of the sheet, drawn at
// (x, y) of Cel with white transparent. A brightness shift other than 0 is
// added to each channel of every pixel that is not pure white, clamped to
// 0..254 so that none becomes transparent. Orientation: 0 as drawn, 1 a
// quarter turn clockwise, 2 a half turn, 3 a quarter turn anticlockwise,
// 4 mirrored left to right, 5 mirrored and turned clockwise, 6 mirrored top
// to bottom, 7 mirrored and turned anticlockwise; other values as 0.
void RysujSprite(const QImage& Arkusz, int32_t sx, int32_t sy, int32_t Rozm, QImage& Cel, int32_t x, int32_t y,
                 int32_t Orient, int32_t Jasnosc);

// Antialiased line of width Grubosc from (x1, y1) to (x2, y2) with round
// ends and one pixel of linear fall-off at the edge: each channel becomes
// round(old * d + colour * (1 - d)), d being the pixel's distance beyond
// the line's half width, limited to 0..1.
void LiniaAA(QImage& Cel, TColor Kolor, double Grubosc, double x1, double y1, double x2, double y2);

// A polygon with corners rounded to pixels: each edge (the closing one
// included) as an antialiased line of the canvas pen's width, then filled
// by the canvas with its brush and no outline.
void WielokatAA(TOUCanvas& Canvas, std::span<const double> Xs, std::span<const double> Ys, TColor Kolor);
