/*
 * Draws the analog clock in two separate passes, the face with stroked shapes and the hands as
 * filled polygons. Both hands go through one helper, which turns a fraction of a turn into a
 * direction and places the corners of the outline along and across it. The face has to come first,
 * because it fills the whole bitmap with white and would wipe out the hands. Both passes leave
 * their pen and brush settings on the canvas.
 */
#include "shell/draw/clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/draw/bitmap.h"

namespace {

// One hand: turn fraction f (0 at 12 o'clock, growing clockwise) and its
// lengths as fractions of the bitmap's width: half-width w, tail t behind
// the centre, body L ahead of it and the point e beyond the body.
void RysujWskazowke(TOUCanvas& B, float f, float w, float t, float L, float e) {
    const int32_t W = B.Width();
    const float szer = static_cast<float>(W);
    w *= szer;
    t *= szer;
    L *= szer;
    e *= szer;
    const double cx = W / 2;
    const double cy = B.Height() / 2;
    // f = 0 gives pi/2, straight up; f = 0.25 gives 0, which points right to 3 o'clock.
    const double theta = std::numbers::pi / 2 - 2 * std::numbers::pi * f;
    // Screen y grows downwards.
    const double dx = std::cos(theta);
    const double dy = -std::sin(theta);
    // (sx, sy) is the hand's direction turned by a quarter, so wbok moves a point squarely off the
    // axis.
    const double sx = -std::sin(theta);
    const double sy = -std::cos(theta);
    auto punkt = [&](double wzdluz, double wbok) {
        return TPoint{static_cast<int32_t>(std::nearbyint(cx + wzdluz * dx + wbok * sx)),
                      static_cast<int32_t>(std::nearbyint(cy + wzdluz * dy + wbok * sy))};
    };
    // The corners run round the outline: tail, shoulder, tip, shoulder. Another order would make
    // the edges cross.
    const std::array<TPoint, 5> p = {punkt(-t, w), punkt(-t, -w), punkt(L, -w), punkt(L + e, 0), punkt(L, w)};
    NXGPolygonAlpha(B, p, 4, 0.0f);
}

}  // namespace

void RysujZegar(TOUCanvas& Bitmapa, int32_t Godzina, int32_t Minuta, bool Skok) {
    Bitmapa.Pen.Color = 0;
    Bitmapa.Brush.Color = 0;
    Bitmapa.Brush.Style = bsSolid;
    // At 3:30 this is (0.5 + 3) / 12 = 0.2917, halfway between the marks of 3 and 4.
    const float godzina = (static_cast<float>(Minuta) / 60.0f + static_cast<float>(Godzina)) / 12.0f;
    const float minuta = (static_cast<float>(Minuta) + (Skok ? 0.3f : 0.0f)) / 60.0f;
    RysujWskazowke(Bitmapa, godzina, 0.0212f, 0.095f, 0.25f, 0.0115f);
    RysujWskazowke(Bitmapa, minuta, 0.015f, 0.095f, 0.3075f, 0.008f);
}

void RysujTarczeZegara(TOUCanvas& Bitmapa) {
    const int32_t W = Bitmapa.Width();
    const int32_t H = Bitmapa.Height();
    Bitmapa.Brush.Color = 0xFFFFFF;
    Bitmapa.Brush.Style = bsSolid;
    Bitmapa.FillRect(TRect{0, 0, W, H});
    const int32_t bok = std::min(W, H);
    const int32_t cx = W / 2;
    const int32_t cy = H / 2;
    const int32_t r = bok / 2 - 3;
    Bitmapa.Antialiasing = true;
    Bitmapa.Pen.Color = 0;
    Bitmapa.Pen.Width = 3;
    Bitmapa.Brush.Style = bsClear;
    Bitmapa.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    for (int32_t g = 0; g < 12; ++g) {
        const double kat = 2 * std::numbers::pi * g / 12;
        const double od = g % 3 == 0 ? 0.78 : 0.86;
        Bitmapa.Pen.Width = g % 3 == 0 ? 4 : 2;
        Bitmapa.MoveTo(static_cast<int32_t>(std::nearbyint(cx + od * r * std::sin(kat))),
                       static_cast<int32_t>(std::nearbyint(cy - od * r * std::cos(kat))));
        Bitmapa.LineTo(static_cast<int32_t>(std::nearbyint(cx + 0.94 * r * std::sin(kat))),
                       static_cast<int32_t>(std::nearbyint(cy - 0.94 * r * std::cos(kat))));
    }
    Bitmapa.Antialiasing = false;
    Bitmapa.Pen.Width = 1;
    Bitmapa.Brush.Style = bsSolid;
}
