/*
 * Stamps GWatermarkText onto a canvas; the whole font is saved first because its name, height,
 * style and colour are all overwritten, and is put back after the text.
 */
#include "core/draw/watermark.h"

#include "core/draw/fonts.h"
#include "core/globals.h"

void DrawWatermark(TOUCanvas& Canvas) {
    if (GWatermarkText.empty()) return;
    const TOUFont saved = Canvas.Font;
    Canvas.Font.Name = "Arial";
    Canvas.Font.Height = PtToFontHeight(10);
    Canvas.Font.Style = fsBold;
    Canvas.Font.Color = 255;
    const bool wasSolid = Canvas.Brush.Style == bsSolid;
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(6, 6, GWatermarkText);
    Canvas.Font = saved;
    if (wasSolid) Canvas.Brush.Style = bsSolid;
}
