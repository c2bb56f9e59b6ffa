#pragma once
// The pictures of a C900 workstation's windows: the logo of the device
// archive and one picture window painted onto its bitmap (the main
// diagram's picture on the background, the window's function-key bar over
// it, the logo in the bar's corner, the watermark). A QGuiApplication must
// exist. User-interface thread only.

#include <cstdint>
#include <string>

#include <QImage>

#include "core/draw/canvas.h"
#include "desks/workstation/c900.h"

// "logo.bmp" of "c900.ors" in Folder; else one pixel of the background
// colour.
QImage LogoC900(const std::string& Folder, TColor Tlo);

// Paints window n of the workstation onto Plotno (of the window's bitmap
// size); nothing for the register window or a picture that does not exist.
void RysujOknoC900(TMNC900& Stanowisko, int32_t n, TOUCanvas& Plotno, const QImage& Logo);
