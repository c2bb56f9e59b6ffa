// Placed symbols and the drawing primitives of the layout (Bezier curves,
// polylines, circles, texts). Unlike tracks and signals they go through the
// view matrix, so they follow the view's rotation and stretch, and take
// their colours from the symbol list's roles, so that they suit a dark or a
// light background.

#include <cstdint>
#include <string>

#include "core/view.h"
#include "picture/draw/families.h"
#include "picture/visibility.h"
#include "station/draw/symbol_draw.h"
#include "station/draw/track_draw.h"

namespace {

// A primitive that bears the name of a model element shows its state, so it
// is redrawn every tick; so is everything above level 0.
bool Zmienny(const TSRKObjBaz& E, int32_t Poziom)
{
    return (!E.Nazwa.empty() && E.Nazwa != "none") || Poziom > 0;
}

// A curve, polyline or circle on the current level, in the view and in the
// layer being drawn.
template <class E>
bool DoRysowania(const TRysunekStacji& R, const E& Element, bool ZmiennyElement)
{
    return PoziomZnak(Element.Poziom) == R.Poziom && Przecina(Element.Obrys, R.Obszar) && R.WWarstwie(ZmiennyElement);
}

void RysujUmieszczone(TRysunekStacji& R)
{
    // No layer test: a symbol may show state and still be drawn in both
    // passes, on every level it spans.
    for (const auto& sy : R.Model.FSymb) {
        const TSRKRysSymb* s = R.Symbole.ObjByID(sy->NrSymb);
        const int32_t poziom = PoziomZnak(sy->Poziom);
        if (s == nullptr || !MaPoziom(*s, R.Poziom, poziom)) continue;
        const TNXMPoint2D pozycja{sy->X, sy->Y};
        if (!Przecina(Obrys(*s, pozycja, sy->Stan, sy->Kat), R.Obszar)) continue;
        Rysuj(*s, R.Canvas, R.Widok, R.Macierz, pozycja, sy->Kat, R.Poziom, poziom, sy->Stan, R.CzasSymboli);
    }
}

void RysujBeziery(TRysunekStacji& R)
{
    for (const auto& b : R.Model.FBezier) {
        if (!DoRysowania(R, *b, PoziomZnak(b->Poziom) > 0)) continue;
        UstawPioro(R.Symbole, R.Canvas, R.Widok, b->Grubosc, b->Kolor, KolorBrak, false);
        RysujBezier(R.Canvas, TransformPoint(b->P0, R.Macierz), TransformPoint(b->P1, R.Macierz),
                    TransformPoint(b->P2, R.Macierz), TransformPoint(b->P3, R.Macierz), FGrubosc(R.Widok, b->Pd),
                    b->Pp);
        PrzywrocPioro(R.Symbole);
    }
}

void RysujLinie(TRysunekStacji& R)
{
    TNXMArrayOfPoint2D punkty;
    for (const auto& l : R.Model.FPLinia) {
        if (!DoRysowania(R, *l, Zmienny(*l, PoziomZnak(l->Poziom)))) continue;
        UstawPioro(R.Symbole, R.Canvas, R.Widok, l->Grubosc, l->Kolor, l->KolorWyp, false);
        punkty.clear();
        for (const TNXMPoint2D& p : l->Punkty) punkty.push_back(TransformPoint(p, R.Macierz));
        RysujLamana(R.Canvas, punkty, FGrubosc(R.Widok, l->Pd), l->Pp);
        PrzywrocPioro(R.Symbole);
    }
}

void RysujKola(TRysunekStacji& R)
{
    for (const auto& k : R.Model.FKolo) {
        if (!DoRysowania(R, *k, Zmienny(*k, PoziomZnak(k->Poziom)))) continue;
        UstawPioro(R.Symbole, R.Canvas, R.Widok, k->Grubosc, k->Kolor, k->KolorWyp, false);
        // Conjugate half-axes: a circle of R x zoom pixels in a view that is
        // neither turned nor stretched, an ellipse otherwise.
        const TNXMPoint2D c = TransformXY(R.Macierz, k->X, k->Y);
        const TNXMPoint2D rx = TransformXY(R.Macierz, k->X + k->R, k->Y);
        const TNXMPoint2D ry = TransformXY(R.Macierz, k->X, k->Y + k->R);
        RysujElipse(R.Canvas, c, TNXMPoint2D{rx.x - c.x, rx.y - c.y}, TNXMPoint2D{ry.x - c.x, ry.y - c.y},
                    FGrubosc(R.Widok, k->Pd), k->Pp);
        PrzywrocPioro(R.Symbole);
    }
}

// Below this zoom a text of size s (at least 5 points) is too small to read:
// 90 / s - 4, so large texts stay when zoomed out.
bool TekstCzytelny(float Rozmiar, float Zoom)
{
    const float s = Rozmiar > 5.0f ? Rozmiar : 5.0f;
    return !(Zoom < 90.0f / s - 4.0f);
}

void RysujTeksty(TRysunekStacji& R)
{
    // Texts have no rectangle test: the drawing skips one that would not
    // reach into the canvas.
    for (const auto& t : R.Model.FTekst) {
        const int32_t poziom = PoziomZnak(t->Poziom);
        if (poziom != R.Poziom || !TekstCzytelny(t->Rozmiar, R.Zoom) || !R.WWarstwie(Zmienny(*t, poziom))) continue;
        UstawPioro(R.Symbole, R.Canvas, R.Widok, -1.0f, KolorOzn, KolorBrak, false);
        UstawCzcionke(R.Symbole, R.Canvas, t->Kolor, t->Czcionka, t->Rozmiar, static_cast<TFontStyles>(t->Styl),
                      false);
        TNXMPoint2D kotwica = TransformXY(R.Macierz, t->X, t->Y);
        kotwica.y += t->Dy;
        RysujTekst(R.Canvas, kotwica, t->Tekst, static_cast<int8_t>(t->WyrH), 0, KolorBrak);
        PrzywrocPioro(R.Symbole);
    }
}

}  // namespace

void RysujSymbole(TRysunekStacji& R)
{
    RysujUmieszczone(R);
    RysujBeziery(R);
    RysujLinie(R);
    RysujKola(R);
    RysujTeksty(R);
    R.Canvas.Brush.Color = R.KolorTla;
    R.Canvas.Pen.Color = R.KolorPierwszy;
}
