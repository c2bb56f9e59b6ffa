// Level-crossing barriers: a post box with an arm that turns with the
// barrier's closing, pointing forward along the heading when open and lying
// across the road when closed (to the right, or to the left for a negative
// arm length).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "core/concat.h"
#include "picture/draw/families.h"
#include "picture/texts.h"
#include "picture/visibility.h"

namespace {

// The arm's angle from the side axis when open (the constant the drawing
// has always used, a hair above pi/2).
constexpr double kKatOtwarte = 1.5708;
// Where the arm turns: along the heading from the barrier's point.
constexpr double kOs = 1.5;

}  // namespace

void RysujRogatki(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FRg.size(); ++i) {
        const TSRKRg& g = *m.FRg[i];
        if (PoziomZnak(g.Poziom) != R.Poziom || !R.WWarstwie(true)) continue;
        if (!R.WZasiegu(g.X, g.Y, std::max(R.Zasieg(), 20.0))) continue;
        const auto p = [&](double Bok, double Wzdluz) { return R.EkranPrzes(g.X, g.Y, g.Kat, Bok, Wzdluz); };

        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Pen.Width = 1;
        R.Linia(p(-0.6, 0), p(0.6, 0));
        R.Linia(p(-0.6, 0), p(-0.6, 2));
        R.Linia(p(0.6, 0), p(0.6, 2));
        R.Linia(p(0.6, 2), p(-0.6, 2));

        const double dl = std::fabs(g.Dlugosc);
        const double obrot = g.Pol * std::numbers::pi / 2;
        const double kat = g.Dlugosc < 0.0f ? obrot + kKatOtwarte : kKatOtwarte - obrot;
        R.Canvas.Pen.Width = static_cast<int32_t>(std::nearbyint(0.15 * R.Zoom));
        R.Linia(p(0, kOs), p(dl * std::cos(kat), kOs + dl * std::sin(kat)));
        R.Canvas.Pen.Width = 1;
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;

        if (R.Zoom < 5.0f) continue;
        const std::string tekst = R.Debug ? Concat("[", TekstLiczby(static_cast<int64_t>(i)), "] ", g.Nazwa) : g.Nazwa2;
        R.Etykieta(tekst, R.Ekran(g.X, g.Y), g.Kat);
    }
}
