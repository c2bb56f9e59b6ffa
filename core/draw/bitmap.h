#pragma once
// Pixel routines on bitmaps (QImage) and pen helpers of the canvas: flips
// and quarter turns, rotation by any angle, resampling, colour adjustment,
// copying through a mask, rotated text, antialiased lines and polygons, a
// 24-bit conversion, a save stack for pens, and two frame and gradient
// painters for windows.
//
// The routines read and write the 8-bit red, green and blue channels of
// 24- and 32-bit pictures; an alpha channel is neither read nor written.
// A picture of any other format that a routine writes is first converted to
// 24 bits (blue, green, red), as NXGBitmapTo24Bit does; one that it only
// reads (a source or a mask) is read through a converted copy. Pixel data
// stays valid only while the picture's size and format do not change.
// User-interface thread only: the pen stack and the progress hook are shared
// without locking.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QImage>

#include "core/colors.h"
#include "core/draw/canvas.h"

// Raw access to the pixels of one picture: channel c of pixel (x, y) is the
// byte Rows[y] + x * BytesPerPixel + the channel's position.
struct TNXGBmpPData {
    uint8_t BytesPerPixel = 0;
    uint8_t RedPos = 0;
    uint8_t GreenPos = 0;
    uint8_t BluePos = 0;
    std::vector<uint8_t*> Rows;
};

// Fills Data for the picture. A picture without whole-byte red, green and
// blue channels gives BytesPerPixel 0 and no rows.
void NXGBitmapPData(QImage& Bitmap, TNXGBmpPData& Data);

// Progress reporting of the transforms: Handler (empty unless a caller sets
// it) is called whenever Percent changes.
struct TNXGProgressHook {
    std::function<void()> Handler;
    int32_t Percent = 0;
    uint8_t Stage = 0;
};
TNXGProgressHook& NXGProgressHook();

// With Report and a handler: Stage is stored, the percentage becomes
// round(Fraction * 100) limited to 0..100, and the handler is called when it
// changed.
void NXGProgress(bool Report, uint8_t Stage, float Fraction);

// Converts a picture that is not already 24 bits per pixel to 24 bits (blue,
// green, red byte order), keeping its pixels.
void NXGBitmapTo24Bit(QImage& Bitmap);

// Mirrors left to right / top to bottom in place.
void NXGFlipHorz(QImage& Bitmap, bool Report);
void NXGFlipVert(QImage& Bitmap, bool Report);
// Quarter turn clockwise: new (x, y) = old (y, H - 1 - x); size becomes (H, W).
void NXGRotateBitmap270(QImage& Bitmap, bool Report);
// Quarter turn counter-clockwise: new (x, y) = old (W - 1 - y, x).
void NXGRotateBitmap90(QImage& Bitmap, bool Report);

// Turns the picture by Angle radians (positive: counter-clockwise on the
// screen) about its centre. With Enlarge the picture grows or shrinks to hold
// the turned picture; points without a source pixel take Background. Nearest
// takes the nearest source pixel, otherwise a bilinear sample. An empty
// picture stays unchanged.
void NXGRotateBitmap(QImage& Bitmap, bool Enlarge, TColor Background, float Angle, bool Nearest, bool Report);

// Resamples to Width x Height: bilinear when enlarging; when shrinking, each
// target pixel averages ceil(scale / Detail) bilinear samples per direction
// (Detail below 1 counts as 1). An empty picture or a size below 1 leaves the
// picture unchanged.
void NXGResizeBitmap(QImage& Bitmap, int32_t Width, int32_t Height, int32_t Detail, bool Report);

// Colour adjustment in this order, each step skipped at its neutral value:
// reference colour (grey or black neutral), levels (Black, White: 0),
// Brightness (0), Saturation (1), Contrast (1), Gamma (1); then the result is
// blended with the original by a strength from LumaFade (0), RowFade (0) and
// the Mask picture (nullptr: none).
void NXGAdjustBitmap(QImage& Bitmap, TColor RefColor, int32_t Black, int32_t White, int32_t Brightness,
                     float Saturation, float Contrast, float Gamma, float LumaFade, float RowFade,
                     const QImage* Mask, bool Report);

// Copies Source onto Dest at (X, Y) through Mask, channel by channel:
// round(s + (d - s) * m / 255), so mask 255 keeps the destination and mask 0
// takes the source. Clipped to the smaller source and mask and to Dest.
void NXGDrawBitmapMasked(QImage& Dest, int32_t X, int32_t Y, const QImage& Source, const QImage& Mask,
                         bool Report);

// Draws the text with the canvas font and brush turned by Angle radians
// (counter-clockwise) about (X, Y). Alignment along the text: HAlign 1 puts
// the end of the text at the point, 0 its middle, any other value its start;
// across it VAlign 1 puts the bottom at the point, 0 the middle, any other
// value the top. A clear brush gives transparent text, any other brush a box
// in the brush colour. With Antialias the text is drawn at twice the size and
// scaled down.
void NXGTextOutRotated(TOUCanvas& Dest, const std::string& Text, int32_t X, int32_t Y, int32_t HAlign,
                       int32_t VAlign, float Angle, bool Antialias);

// Antialiased line into the pixel data of a Width x Height picture.
// Thickness below 1 draws thickness 1 with that opacity; nothing for a
// thickness of 0 or less or for a line of one point.
void NXGLineAA(TNXGBmpPData& Data, int32_t Width, int32_t Height, int32_t X1, int32_t Y1, int32_t X2,
               int32_t Y2, float Thickness, TColor Color);

// The polygon of Points[0 .. Last] filled by the canvas when its brush is
// solid, with an antialiased outline of the given thickness in the pen colour.
void NXGPolygonAlpha(TOUCanvas& Canvas, std::span<const TPoint> Points, int32_t Last, float Thickness);

// Pen save stack: NXGSavePen pushes the pen's colour, width and style;
// NXGRevertPen pops the last entry into the pen and raises EORVAError
// "NXGRevertPen: missing NXGSavePen call" when nothing was saved.
void NXGSavePen(TOUCanvas& Canvas);
void NXGRevertPen(TOUCanvas& Canvas);
// Number of open saves.
int32_t NXGSavedPenCount();

// Brush and font save stacks built the same way (core/draw/bitmap_stacks.cpp):
// process-wide, shared by all canvases. NXGSaveBrush pushes the brush's
// colour and style, NXGSaveFont the font's colour, name, height and style;
// a revert pops the last entry into the canvas, and without a saved entry
// raises EORVAError "NXGRevertBrush: missing NXGSaveBrush call" (or the
// font's) before changing anything. The combined routines save brush, pen
// (and font) in that order and revert them in the same order.
void NXGSaveBrush(TOUCanvas& Canvas);
void NXGRevertBrush(TOUCanvas& Canvas);
void NXGSaveFont(TOUCanvas& Canvas);
void NXGRevertFont(TOUCanvas& Canvas);
void NXGSaveBrushPen(TOUCanvas& Canvas);
void NXGRevertBrushPen(TOUCanvas& Canvas);
void NXGSaveBrushPenFont(TOUCanvas& Canvas);
void NXGRevertBrushPenFont(TOUCanvas& Canvas);

// A bevelled frame of |Rings| one-pixel rings inside R, ring 0 outermost.
// Ring k is shaded with t = Strength * (1 - Fade * k / n): light (towards
// white) on top and left and dark (towards black) on right and bottom for
// Rings > 0 (raised), the other way round for Rings < 0 (sunken).
void DrawFadingFrame(TOUCanvas& Canvas, const TRect& R, TColor Color, int32_t Rings, float Strength,
                     float Fade);

// Linear gradient from ColorFrom to ColorTo (plain RGB values) over R: one
// line per column (Horizontal) or per row.
void GradientFill(TOUCanvas& Canvas, const TRect& R, TColor ColorFrom, TColor ColorTo, bool Horizontal);
