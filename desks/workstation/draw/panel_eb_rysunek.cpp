/*
 * Paints a panel in layers, each over the one before: the face, then a flat border or a shaded
 * edge, then the caption. Border and edge exclude each other, as a border is drawn only when the
 * edge depth is zero. A negative depth swaps the light and dark sides and moves the caption by one
 * pixel, so the panel looks pushed in. Rounded corners are not painted on the face but come as a
 * separate mask image. Pen, brush and font stay on the canvas as last set.
 */
#include "desks/workstation/draw/panel_eb_rysunek.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// A channel towards white (Jasniej) or towards black by the ring's factor.
TColor Odcien(TColor Kolor, double D, bool Jasniej)
{
    TColor wynik = 0;
    // Each channel is shaded on its own and, with D between 0 and 1, stays within 0 to 255. For D
    // 2/3 a channel of 240 becomes 250 when lighter and 80 when darker.
    for (int32_t s = 0; s < 24; s += 8) {
        const int32_t c = (Kolor >> s) & 0xFF;
        const double v = Jasniej ? D * (255 - c) + c : (1.0 - D) * c;
        wynik |= static_cast<TColor>(std::nearbyint(v)) << s;
    }
    return wynik;
}

void Linia(TOUCanvas& C, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor Kolor)
{
    C.Pen.Color = Kolor;
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
    // Setting the end pixel explicitly completes the line even where LineTo stops short of it.
    C.SetPixels(X2, Y2, Kolor);
}

// A filled arrow head at (X, Y) pointing right (D 1) or left (D -1).
void Trojkat(TOUCanvas& C, int32_t X, int32_t Y, int32_t D)
{
    // D mirrors the shape: for 1 the base stands at X - 1 and the tip at X + 2, for -1 at X + 1
    // and X - 2.
    const std::array<TPoint, 3> p = {TPoint{X - D, Y + 3 * D}, TPoint{X - D, Y - 3 * D}, TPoint{X + 2 * D, Y}};
    C.Polygon(p);
}

// The refresh symbol: two arrows in a circle about (Cx, M).
void Odswiezenie(TOUCanvas& C, int32_t Cx, int32_t M)
{
    C.Brush.Color = 0xFFC080;
    C.Brush.Style = bsSolid;
    C.Pen.Color = 0xFF8060;
    C.Pen.Width = 1;
    // k negates both offsets of each point, so the second arrow is the first one turned by 180
    // degrees about the centre.
    for (int32_t k : {-1, 1}) {
        const std::array<TPoint, 10> p = {
            TPoint{Cx + k, M},         TPoint{Cx + 6 * k, M - 3 * k}, TPoint{Cx + 2 * k, M - 7 * k},
            TPoint{Cx + 2 * k, M - 5 * k}, TPoint{Cx, M - 5 * k},     TPoint{Cx - 3 * k, M - 4 * k},
            TPoint{Cx - 6 * k, M - k}, TPoint{Cx - 5 * k, M - 2 * k}, TPoint{Cx - 2 * k, M - 3 * k},
            TPoint{Cx + 2 * k, M - 3 * k}};
        C.Polygon(p);
    }
}

}  // namespace

void RysujPanelEB(TOUCanvas& C, const TWygladPaneluEB& W)
{
    const int32_t w = W.Szer, h = W.Wys;
    const TColor twarz = ColorToRGB(W.Najechany ? W.KolorAkt : W.Kolor);
    C.Brush.Color = twarz;
    C.Brush.Style = bsSolid;
    C.FillRect(TRect{0, 0, w, h});
    const int32_t ramka = W.Najechany ? W.RamkaAkt : W.Ramka;
    if (W.Wypukly == 0 && ramka > 0) {
        C.Pen.Color = ColorToRGB(W.Najechany ? W.KolorRamkiAkt : W.KolorRamki);
        C.Pen.Width = 1;
        C.Brush.Style = bsClear;
        for (int32_t k = 0; k < ramka; ++k) C.Rectangle(k, k, w - k, h - k);
    }
    if (W.Wypukly != 0) {
        // System colours must be resolved before shading, because Odcien takes the value apart
        // into channels. The test for -1 comes first, as that value means "use the face".
        const TColor baza = W.KolorWyp == -1 ? twarz : ColorToRGB(W.KolorWyp);
        const bool wypukly = W.Wypukly > 0;
        for (int32_t e = 0; e < std::abs(W.Wypukly); ++e) {
            // The rings weaken inwards: D is 2/3 for the outermost, then 0.4, then about 0.29.
            const double D = 1.0 / (e + 1.5);
            const TColor jasny = Odcien(baza, D, true), ciemny = Odcien(baza, D, false);
            const int32_t l = e, t = e, r = w - 1 - e, b = h - 1 - e;
            // On a small panel the rings meet in the middle; a deeper one would turn inside out.
            if (r < l || b < t) break;
            Linia(C, l, t, r, t, wypukly ? jasny : ciemny);
            Linia(C, l, t, l, b, wypukly ? jasny : ciemny);
            Linia(C, l, b, r, b, wypukly ? ciemny : jasny);
            Linia(C, r, t, r, b, wypukly ? ciemny : jasny);
            // At these two corners a light and a dark side meet. They take the base colour, after
            // the lines that would overwrite them.
            C.SetPixels(l, b, baza);
            C.SetPixels(r, t, baza);
        }
    }

    const int32_t o = W.Wypukly < 0 ? 1 : 0;
    const int32_t sx = w / 2 + o, sy = h / 2 + o;
    // The font has to be set before the caption is measured below.
    C.Font = W.Czcionka;
    const TColor kolorTekstu = ColorToRGB(W.Czcionka.Color);
    C.Brush.Color = kolorTekstu;
    C.Brush.Style = bsSolid;
    C.Pen.Color = kolorTekstu;
    C.Pen.Width = 1;
    const std::string& p = W.Podpis;
    if (p == "<") {
        Trojkat(C, sx, sy, -1);
    } else if (p == ">") {
        Trojkat(C, sx, sy, 1);
    } else if (p == "<<") {
        Trojkat(C, sx - 2, sy, -1);
        Trojkat(C, sx + 3, sy, -1);
    } else if (p == ">>") {
        Trojkat(C, sx - 3, sy, 1);
        Trojkat(C, sx + 2, sy, 1);
    } else {
        C.Brush.Style = bsClear;
        const int32_t th = C.TextHeight(p);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (p.rfind("Online in:", 0) == 0) {
            C.TextOut(7 + o, (h - th) / 2 + o, p);
            Odswiezenie(C, w - 12 + o, h / 2 + o);
        } else {
            C.TextOut((w - C.TextWidth(p)) / 2 + o, (h - th) / 2 + o, p);
        }
    }
}

QImage MaskaPaneluEB(int32_t Szer, int32_t Wys, int32_t Promien)
{
    TOUCanvas m(Szer, Wys);
    m.Brush.Color = 0xFFFFFF;
    m.Brush.Style = bsSolid;
    m.FillRect(TRect{0, 0, Szer, Wys});
    if (Promien <= 0) return m.Image();
    // One 2r x 2r corner image, black with a white circle, in each corner.
    const int32_t d = 2 * Promien;
    TOUCanvas rog(d, d);
    rog.Brush.Color = 0x000000;
    rog.FillRect(TRect{0, 0, d, d});
    rog.Brush.Color = 0xFFFFFF;
    rog.Pen.Color = 0xFFFFFF;
    rog.Ellipse(0, 0, d, d);
    const int32_t r = Promien;
    // Each corner takes the matching quadrant of the circle image: the panel's top right corner,
    // at (Szer - r, 0), is copied from (r, 0). The corners stay apart as long as the radius is at
    // most half of either side.
    const std::array<TPoint, 4> rogi = {TPoint{0, 0}, TPoint{Szer - r, 0}, TPoint{0, Wys - r},
                                        TPoint{Szer - r, Wys - r}};
    const std::array<TPoint, 4> zrodla = {TPoint{0, 0}, TPoint{r, 0}, TPoint{0, r}, TPoint{r, r}};
    for (std::size_t i = 0; i < rogi.size(); ++i)
        m.CopyRect(TRect{rogi[i].X, rogi[i].Y, rogi[i].X + r, rogi[i].Y + r}, rog,
                   TRect{zrodla[i].X, zrodla[i].Y, zrodla[i].X + r, zrodla[i].Y + r});
    return m.Image();
}
