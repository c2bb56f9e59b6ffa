#pragma once
// Drawing of the work-version watermark (GWatermarkText, core/globals.h) in
// the top left corner of a view.

#include "core/draw/canvas.h"

// Draws GWatermarkText at (6, 6) in bold red 10-point Arial without a
// background; the canvas keeps its font and brush. Nothing when the text is
// empty.
void DrawWatermark(TOUCanvas& Canvas);
