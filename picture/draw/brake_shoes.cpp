// Brake shoes the user lays on the rails: a shoe 0.3 units wide and 1.5
// units long lying along the track at its place.

#include <array>

#include "picture/draw/families.h"

void RysujPlozy(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    for (const TSRKPolOdc& p : m.FPlozy) {
        // Shoes are laid and taken off while the picture runs: changing layer.
        if (!R.NaPoziomieToru(p) || !R.WWarstwie(true)) continue;
        double x = 0.0, y = 0.0, kurs = 0.0;
        m.FPolozenieNaTorze(p, x, y, kurs);
        if (!R.WZasiegu(x, y, R.Zasieg() + 20.0)) continue;
        const std::array<TPoint, 4> obrys = {
            R.EkranPrzes(x, y, kurs, -0.15, -0.75), R.EkranPrzes(x, y, kurs, -0.15, 0.75),
            R.EkranPrzes(x, y, kurs, 0.15, 0.75), R.EkranPrzes(x, y, kurs, 0.15, -0.75)};
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;
        R.Canvas.Polygon(obrys);
    }
}
