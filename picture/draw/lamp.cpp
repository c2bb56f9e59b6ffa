/*
 * Draws one lamp as either a filled disc or, for the three marker codes, a grey polygon with a
 * white bar across it. The disc path touches only the brush colour, while the bar path also
 * switches pen and brush styles and ends with both solid, whatever they were before.
 */
#include "picture/draw/lamp.h"
#include "core/colors.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr TColor kSzaryLampy = 0xC0C0C0;
constexpr int32_t kWierzcholki = 24;

}  // namespace

void RysujKrazekLampy(TOUCanvas& Canvas, int32_t X, int32_t Y, float R)
{
    // Rounding and flooring differ for some radii: 2.6 gives r = 3 and f = 2, so the box runs from
    // X - 3 to X + 3.
    const auto r = static_cast<int32_t>(std::nearbyint(R));
    const auto f = static_cast<int32_t>(std::floor(R));
    Canvas.Ellipse(X - r, Y - r, X + f + 1, Y + f + 1);
}

void FRysujLampe(TOUCanvas& Canvas, int32_t X, int32_t Y, float R, float Kat, int32_t Kolor)
{
    if (Kolor < 11 || Kolor > 13) {
        Canvas.Brush.Color = Kolor;
        RysujKrazekLampy(Canvas, X, Y, R);
        return;
    }
    // The 24-gon is turned by a fraction of a vertex step so that vertices
    // 0 to 3 and 12 to 15 bound a bar at the wanted angle.
    const double s = Kolor == 11 ? -1.5 : Kolor == 12 ? 1.5 : -4.5;
    std::array<TPoint, kWierzcholki> w{};
    // Steps are 15 degrees, so for code 12 vertices 0 to 3 lie at 22.5 to 67.5 degrees from Kat,
    // centred on 45.
    for (int32_t k = 0; k < kWierzcholki; ++k) {
        const double a = 2.0 * std::numbers::pi * (k + s) / kWierzcholki + Kat;
        // Subtracting the sine makes angles run counterclockwise, as screen Y grows downwards.
        w[static_cast<std::size_t>(k)] = TPoint{static_cast<int32_t>(std::ceil(X - 0.5 + R * std::cos(a))),
                                                static_cast<int32_t>(std::ceil(Y - 0.5 - R * std::sin(a)))};
    }
    Canvas.Pen.Style = psClear;
    Canvas.Brush.Color = kSzaryLampy;
    Canvas.Polygon(w);
    Canvas.Brush.Color = clWhite;
    const std::array<TPoint, 8> pasek = {w[0], w[1], w[2], w[3], w[12], w[13], w[14], w[15]};
    Canvas.Polygon(pasek);
    // The outline comes last, unfilled, so neither fill covers it.
    Canvas.Pen.Style = psSolid;
    Canvas.Brush.Style = bsClear;
    Canvas.Polygon(w);
    Canvas.Brush.Style = bsSolid;
}
