// Switches: both branches with the blades at the switch's position and its
// clamp locks, a state label when zoomed in, and in debug mode the end
// points and the switch's index and section.

#include <cstddef>
#include <string>

#include "core/concat.h"
#include "picture/draw/families.h"
#include "picture/texts.h"
#include "picture/visibility.h"
#include "station/draw/track_draw.h"

namespace {

// " (+)" exactly in the plus position, " (-)" exactly in the minus one,
// " (...)" while the blades move.
std::string TekstStanu(float Pol)
{
    if (Pol == 0.0f) return " (+)";
    if (Pol == 1.0f) return " (-)";
    return " (...)";
}

}  // namespace

void RysujZwrotnice(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FZwr.size(); ++i) {
        const TSRKZwr& z = *m.FZwr[i];
        // Switches move, so they always belong to the changing layer.
        if (PoziomZnak(z.Poziom) != R.Poziom || !Przecina(z.Obrys, R.Obszar) || !R.WWarstwie(true)) continue;
        TColor kolor = 0;
        if (!R.KolorToru(z.NrIt, z.Elektr, kolor)) continue;

        R.Canvas.Pen.Color = kolor;
        RysujZwr(R.Symbole, R.Canvas, R.Widok, R.Macierz, z.P0, z.P1, z.P2, z.P3, z.P4, z.P5, z.Pol, z.ZamekPlus,
                 z.ZamekMinus);
        R.Canvas.Pen.Color = R.KolorPierwszy;

        if (R.Debug) {
            R.Canvas.Brush.Color = R.KolorTla;
            for (const TNXMPoint2D* p : {&z.P0, &z.P3, &z.P5}) {
                const TPoint s = R.Ekran(*p);
                R.Canvas.Rectangle(s.X - 1, s.Y - 1, s.X + 2, s.Y + 2);
            }
        }
        if (R.Zoom < 5.0f) continue;
        const std::string tekst = R.Debug ? Concat("[", TekstLiczby(static_cast<int64_t>(i)), "] [OT ",
                                                       TekstLiczby(static_cast<uint16_t>(z.NrIt)), "] ", z.Nazwa,
                                                       TekstStanu(z.Pol))
                                          : z.Nazwa2 + TekstStanu(z.Pol);
        R.NapisNad(tekst, R.Ekran(z.P1));
    }
}
