// Track sensors and track-side objects: each a vector symbol of the model's
// symbol list placed at its point and heading. Hidden sensors show only in
// debug mode, where every sensor also shows its name.

#include <cstddef>

#include "picture/draw/families.h"
#include "station/draw/symbol_draw.h"
#include "station/draw/track_draw.h"

namespace {

// The placement's symbol, when it spans the current level at the
// placement's level and its outline reaches into the view.
template <class E>
void RysujSymbolNaTorze(TRysunekStacji& R, const E& Element)
{
    const TSRKRysSymb* s = R.Symbole.ObjByID(Element.NrSymb);
    if (s == nullptr || !MaPoziom(*s, R.Poziom, Element.Poziom)) return;
    const TNXMPoint2D pozycja{Element.X, Element.Y};
    if (!Przecina(ObrysDomyslny(*s, pozycja, Element.Kat), R.Obszar)) return;
    Rysuj(*s, R.Canvas, R.Widok, R.Macierz, pozycja, Element.Kat, R.Poziom, Element.Poziom, s->StanDomyslny(),
          R.CzasSymboli);
}

}  // namespace

// Neither family has a layer test: they are drawn in every pass.
void RysujCzujniki(TRysunekStacji& R)
{
    for (const auto& ct : R.Model.FCT) {
        if (!ct->Widoczny && !R.Debug) continue;
        RysujSymbolNaTorze(R, *ct);
        if (R.Debug) {
            const TPoint p = R.Ekran(ct->X, ct->Y);
            RysujTekst(R.Canvas, TNXMPoint2D{static_cast<double>(p.X), static_cast<double>(p.Y)}, ct->Nazwa, 0, 0,
                       KolorBrak);
        }
    }
    for (const auto& tp : R.Model.FTorPoj) RysujSymbolNaTorze(R, *tp);
}
