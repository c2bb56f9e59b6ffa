#pragma once
// Fonts: substitutes for font names the machine lacks, font heights from
// point sizes at a fixed 96 dots per inch, shrinking a font until a text
// fits, and text and pictures drawn aligned at a point.

#include <cstdint>
#include <string>

#include <QFont>
#include <QImage>
#include <QString>

#include "core/draw/canvas.h"
#include "core/types.h"
#include "core/utils.h"

// ---- Font names ----

// The name itself when a font of that name is installed (names compared
// ignoring case); otherwise the first installed alternative of the name's row
// of the substitution table (rows matched with SameTextPL); the name itself
// when it has no row or none of the row is installed.
std::string SubstituteFont(const std::string& Name);
// The same against a given list of installed font families.
std::string SubstituteFontFrom(const std::string& Name, const TOUArrayOfString& Installed);
// The installed font families of the platform (a QGuiApplication must exist),
// with the platform's fonts that fontconfig does not list (Wine's Tahoma from
// Debian's fonts-wine), which the first call registers with the application.
TOUArrayOfString InstalledFontFamilies();

// The Qt family the canvas uses for a font name: the application font's
// family for "default" (any case) or an empty name, else SubstituteFont of
// the name (remembered per name for the run).
QString FontFamilyFor(const std::string& Name);

// The windows' font: Tahoma, or its substitute, at 8 points (11 pixels), the
// font the windows' pixel layouts were made for; set as the application font
// (a QGuiApplication must exist).
void SetApplicationFont();

// ---- Font heights ----

// PtToFontHeight (core/utils.h) gives the height of a size in points.
void SetFontSizePt(TOUFont& Font, float Points);
void SetFontSizePt(QFont& Font, float Points);

// Gives a Qt font the pixel size of a font height: a negative height is the
// character height, a positive one the cell height, 0 the application
// font's size.
void SetQFontHeight(QFont& Font, int32_t Height);
// The Qt font for a name, height and style set; without Antialias the glyphs
// are drawn without smoothing.
QFont MakeQFont(const std::string& Name, int32_t Height, TFontStyles Style, bool Antialias);

// ---- Fitting and aligned drawing ----

// Shrinks the canvas font by one pixel of height at a time while the
// magnitude of its height is above 1 and the text does not fit: it fits when
// MaxWidth <= 0 or its width <= MaxWidth, and MaxHeight <= 0 or
// Lines * its height * LineFactor <= MaxHeight.
void FitFontToText(TOUCanvas& Canvas, const std::string& Text, int32_t MaxWidth, int32_t MaxHeight,
                   int32_t Lines, float LineFactor);

// Alignment codes: horizontal 0 = the point is the left edge, 1 = centred,
// 2 = the point is the right edge; vertical 0 = top, 1 = centred, 2 = bottom.
// Text heights are measured on "ABC" so that texts of one font line up.
void TextOutAligned(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text, int32_t Horizontal,
                    int32_t Vertical);
// TextOutAligned clipped to R.
void TextRectAligned(TOUCanvas& Canvas, const TRect& R, int32_t X, int32_t Y, const std::string& Text,
                     int32_t Horizontal, int32_t Vertical);
void DrawAligned(TOUCanvas& Canvas, int32_t X, int32_t Y, const QImage& Picture, int32_t Horizontal,
                 int32_t Vertical);
