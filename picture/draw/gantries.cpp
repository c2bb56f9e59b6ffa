// Signal gantries, drawn as a plan whose upright parts are folded down
// forward along the gantry's heading: the leg stands at the gantry's point,
// its height runs along the heading and the beam spans sideways at that
// height, to the left for a positive width. A portal has a second leg at the
// beam's far end.

#include <cstddef>

#include "core/concat.h"
#include "picture/draw/families.h"
#include "picture/texts.h"
#include "picture/visibility.h"

void RysujBramki(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FBramka.size(); ++i) {
        const TSRKBramka& b = *m.FBramka[i];
        if (PoziomZnak(b.Poziom) != R.Poziom || !R.WWarstwie(true)) continue;
        // A wide margin, so that a beam reaching into the view from a foot
        // outside it is still drawn.
        if (!R.WZasiegu(b.X, b.Y, R.Zasieg() + 50.0)) continue;
        const auto p = [&](double Bok, double Wzdluz) { return R.EkranPrzes(b.X, b.Y, b.Kat, Bok, Wzdluz); };
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Pen.Width = 1;
        R.Linia(p(-0.5, 0), p(0.5, 0));
        R.Linia(p(0, 0), p(0, b.Wys));
        R.Linia(p(0, b.Wys), p(-b.Szer, b.Wys));
        if (b.TypC) {
            R.Linia(p(-b.Szer, b.Wys), p(-b.Szer, 0));
            R.Linia(p(-b.Szer - 0.5, 0), p(-b.Szer + 0.5, 0));
        }
        if (R.Debug && R.Zoom >= 5.0f)
            R.NapisNad(Concat("[", TekstLiczby(static_cast<int64_t>(i)), "]"), R.Ekran(b.X, b.Y));
    }
}
