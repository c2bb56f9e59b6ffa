// The symbol-template painter: one instance of a template, part by part for
// one pass, placed, turned and scaled; its part painters also draw the
// diagram's free polylines and texts. And the filters of drawing option 8.

#include "desks/diagram/draw/pkw_rysuj.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Zaokr;

namespace {

// A part point placed for the instance; the polyline painter turns by exact
// quarter turns (Cwierc), the others skip the origin when turning.
TPoint Umiesc(int32_t x, int32_t y, float sx, float sy, float s, float a, int32_t x0, int32_t y0, bool Cwierc)
{
    // With angle 0 and unit scales the integers go straight to the shift at the end, and so does
    // an origin that is not turned.
    double px = x;
    double py = y;
    if (a == 0) {
        // Each axis is rounded before the shift, so a scaled part keeps the same shape wherever
        // the instance stands.
        if (!(s == 1 && sx == 1 && sy == 1)) {
            px = Zaokr(x * static_cast<double>(s) * sx);
            py = Zaokr(y * static_cast<double>(s) * sy);
        }
    } else if (Cwierc || x != 0 || y != 0) {
        double b = a;
        // RysSzablon passes the angle on with its sign changed, so a quarter turn arrives as
        // -1.5708. One full turn added makes it 4.7124, which matches a case below: at unit scales
        // the point (10, 0) becomes (0, -10), with no sine or cosine involved.
        if (Cwierc && b < 0)
            b += 2 * std::numbers::pi;
        const double xs = x * static_cast<double>(sx) * s;
        const double ys = y * static_cast<double>(sy) * s;
        // Within 0.01 radian of a quarter turn the angle is taken as exact, so horizontal and
        // vertical sides stay so.
        if (Cwierc && std::fabs(b - 1.5708) < 0.01) {
            px = Zaokr(-ys);
            py = Zaokr(xs);
        } else if (Cwierc && std::fabs(b - 3.1416) < 0.01) {
            px = Zaokr(-xs);
            py = Zaokr(-ys);
        } else if (Cwierc && std::fabs(b - 4.7124) < 0.01) {
            px = Zaokr(ys);
            py = -Zaokr(xs);
        } else {
            const double c = std::cos(b);
            const double n = std::sin(b);
            px = Zaokr(s * (sx * x * c - sy * y * n));
            py = Zaokr(s * (sx * x * n + sy * y * c));
        }
    }
    return {Zaokr(px + x0), Zaokr(py + y0)};
}

}  // namespace

// Draws the parts whose Przebieg equals the given pass. Within a pass polylines come first, then
// circles, then texts, so later kinds lie on top.
void RysSzablon(TPKWKontekstRys& k, const TPKWSzablonSymb& Szablon, const TPKWStanSymb& Stan, float sx, float sy,
                float s, float a, int32_t x0, int32_t y0, int32_t Przebieg)
{
    // The sign changes once, here. The part painters use the angle as they get it, so a direct
    // caller has to pass it already changed.
    if (a != 0)
        a = -a;
    // Template and state are matched by index; a kind whose counts differ is skipped whole, since
    // Stan could otherwise be read past its end.
    if (Szablon.PLinie.size() == Stan.PLinie.size()) {
        for (size_t i = 0; i < Szablon.PLinie.size(); ++i) {
            if (Szablon.PLinie[i].Przebieg == Przebieg)
                RysSzablonPLinia(k, Szablon.PLinie[i], Stan.PLinie[i], sx, sy, s, a, x0, y0, s);
        }
    }
    if (Szablon.Kola.size() == Stan.Kola.size()) {
        for (size_t i = 0; i < Szablon.Kola.size(); ++i) {
            if (Szablon.Kola[i].Przebieg == Przebieg)
                RysSzablonKolo(k, Szablon.Kola[i], Stan.Kola[i], sx, sy, s, a, x0, y0);
        }
    }
    if (Szablon.Opisy.size() == Stan.Opisy.size()) {
        for (size_t i = 0; i < Szablon.Opisy.size(); ++i) {
            if (Szablon.Opisy[i].Przebieg == Przebieg)
                RysSzablonOpis(k, Szablon.Opisy[i], Stan.Opisy[i], sx, sy, s, a, x0, y0);
        }
    }
}

// The placed points go into k.Bufor, from which the shape is drawn. s scales the geometry and w
// the line width and dashes, so a caller can scale them apart.
void RysSzablonPLinia(TPKWKontekstRys& k, const TPKWElemPLinia& Czesc, const TPKWStanPLinia& Stan, float sx,
                      float sy, float s, float a, int32_t x0, int32_t y0, float w)
{
    const bool Linia = RysWidoczny(k, Stan.Linia);
    const bool Wyp = RysWidoczny(k, Stan.Wypelnienie);
    if (Czesc.Punkty.empty() || (!Linia && !Wyp))
        return;
    if (s == 1 && sx == 1 && sy == 1 && a == 0) {
        RysDoBufora(k, Czesc.Punkty, x0, y0);
    } else {
        k.Bufor.resize(Czesc.Punkty.size());
        for (size_t i = 0; i < Czesc.Punkty.size(); ++i)
            k.Bufor[i] = Umiesc(Czesc.Punkty[i].X, Czesc.Punkty[i].Y, sx, sy, s, a, x0, y0, true);
    }
    TOUCanvas& c = *k.Plotno;
    const int32_t W = Stan.Grubosc;
    // A line shrunk below a pixel keeps width 1: W 1 at w 0.3 rounds to 0 and gives 1. A stored
    // width of 0 means no line and is tested apart.
    const int32_t Szer = std::max(1, Zaokr(static_cast<double>(W) * w));
    bool LiniaNarysowana = false;
    if (Wyp) {
        const TColor Kolor = RysKolor(k, Stan.Wypelnienie);
        c.Brush.Style = bsSolid;
        c.Brush.Color = Kolor;
        // A polygon's own outline is the line when it is plain and thin (or
        // not orthogonal); else a 1-pixel outline in the fill colour.
        if (Linia && Stan.Kreska == 0 && W != 0 && (!Czesc.Ortogonalna || Zaokr(static_cast<double>(W) * w) <= 1)) {
            c.Pen.Width = Szer;
            c.Pen.Color = RysKolor(k, Stan.Linia);
            LiniaNarysowana = true;
        } else {
            // For example, an orthogonal polygon with W 2 at w 1.5 has width 3: the fill gets this
            // thin outline and the line is drawn over it below.
            c.Pen.Width = 1;
            c.Pen.Color = Kolor;
        }
        RysWielokat(k, k.Bufor);
    }
    if (!LiniaNarysowana && W != 0 && Linia) {
        c.Pen.Width = Szer;
        c.Pen.Color = RysKolor(k, Stan.Linia);
        RysLamanaStyl(k, Zaokr(static_cast<double>(Stan.Kreska) * w), Czesc.Ortogonalna, false);
    }
}

void RysSzablonKolo(TPKWKontekstRys& k, const TPKWElemKolo& Czesc, const TPKWStanKolo& Stan, float sx, float sy,
                    float s, float a, int32_t x0, int32_t y0)
{
    const bool Linia = RysWidoczny(k, Stan.Linia);
    const bool Wyp = RysWidoczny(k, Stan.Wypelnienie);
    // A visible line of width 0 and no fill draws nothing, as for polylines.
    if ((!Linia && !Wyp) || (!Wyp && Stan.Grubosc == 0))
        return;
    const TPoint C = Umiesc(Czesc.x, Czesc.y, sx, sy, s, a, x0, y0, false);
    TOUCanvas& c = *k.Plotno;
    if (Wyp) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = RysKolor(k, Stan.Wypelnienie);
    } else {
        c.Brush.Style = bsClear;
    }
    if (Linia && Stan.Grubosc != 0) {
        c.Pen.Width = std::max(1, Zaokr(static_cast<double>(Stan.Grubosc) * s));
        c.Pen.Color = RysKolor(k, Stan.Linia);
    } else {
        // Only a filled circle gets here, since the test at the top returned for one with neither
        // a fill nor a drawable line.
        c.Pen.Width = 1;
        c.Pen.Color = RysKolor(k, Stan.Wypelnienie);
    }
    // The smaller axis scale keeps the shape a circle, and the absolute values allow mirrored
    // instances. With Promien 5, s 1.5 and scales 1 and -1, R is 7.5: 7 to the left and 8 to the
    // right make 15, exactly 2R.
    const double R = static_cast<double>(Czesc.Promien) * s * std::min(std::fabs(sx), std::fabs(sy));
    RysElipsa(k, Zaokr(C.X - std::floor(R)), Zaokr(C.Y - std::floor(R)), Zaokr(C.X + std::ceil(R)),
              Zaokr(C.Y + std::ceil(R)));
    c.Brush.Style = bsSolid;
}

void RysSzablonOpis(TPKWKontekstRys& k, const TPKWElemOpis& Czesc, const TPKWStanOpis& Stan, float sx, float sy,
                    float s, float a, int32_t x0, int32_t y0)
{
    const bool Ramka = RysWidoczny(k, Stan.Kolor3);
    if (!RysWidoczny(k, Stan.Kolor1) && !RysWidoczny(k, Stan.Kolor2) && !Ramka)
        return;
    TPoint P = Umiesc(Czesc.x, Czesc.y, sx, sy, s, a, x0, y0, false);
    TOUCanvas& c = *k.Plotno;
    c.Font.Name = Czesc.Czcionka;
    const bool Tekst =
        RysCzcionkaOpisu(k, RysKolor(k, Stan.Kolor1), RysKolor(k, Stan.Kolor2), Czesc.Rozmiar, Stan.Pogrubiony);
    if (Stan.Kursywa)
        c.Font.Style |= fsItalic;
    if (Stan.Podkreslony)
        c.Font.Style |= fsUnderline;
    // 0 centres the text on the point, 1 ends it there, any other value starts it there: with
    // width 40 at X 100 the text begins at 80, 60 or 100. The font must be complete by now, as it
    // decides the width.
    const uint8_t Wyr = static_cast<uint8_t>(Czesc.Wyrownanie);
    if (Wyr == 0)
        P.X -= c.TextWidth(Stan.Tekst) / 2;
    else if (Wyr == 1)
        P.X -= c.TextWidth(Stan.Tekst);
    // Texts of one font share a centre line whatever their letters.
    P.Y -= c.TextHeight("ABC123") / 2;
    if (Tekst || Ramka)
        RysOpisRamka(k, P.X, P.Y, Stan.Tekst, RysKolor(k, Stan.Kolor3), !Tekst);
    c.Brush.Style = bsSolid;
}

// ---- Option 8 ----

namespace {

// A track that exists and is of type 2 or 5.
bool Ukryty(const TPKW& d, int32_t Tor)
{
    // The range test comes first and guards the index; a missing track thus counts as not hidden.
    return Tor >= 0 && Tor < d.TorLiczba() && (d.Tory()[Tor].Typ == 2 || d.Tory()[Tor].Typ == 5);
}

bool Jest(const TPKW& d, int32_t Tor)
{
    return Tor >= 0 && Tor < d.TorLiczba();
}

}  // namespace

// Needs one track that exists and is not hidden, so an element with three missing tracks is left
// out, unlike in the filters below.
bool RysZwrNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i)
{
    if (!k.Opcje.Flaga[8])
        return true;
    const TPKWZwr& z = d.Zwrotnice()[static_cast<size_t>(i)];
    for (int32_t t : {z.TorK, z.Tor1, z.Tor2}) {
        if (Jest(d, t) && !Ukryty(d, t))
            return true;
    }
    return false;
}

// One hidden track is enough to leave the element out; a missing one does not count against it.
bool RysWkNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i)
{
    if (!k.Opcje.Flaga[8])
        return true;
    const TPKWWk& w = d.Wykolejnice()[static_cast<size_t>(i)];
    return !Ukryty(d, w.Tor1) && !Ukryty(d, w.Tor2);
}

bool RysSygnNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i)
{
    if (!k.Opcje.Flaga[8])
        return true;
    const TPKWSygn& s = d.Sygnaly()[static_cast<size_t>(i)];
    return !Ukryty(d, s.TorPrzed) && !Ukryty(d, s.TorZa);
}

// Left out when Tor is hidden and TorKier is missing or hidden too. A missing Tor keeps the block
// drawn whatever TorKier is.
bool RysBlokNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i)
{
    if (!k.Opcje.Flaga[8])
        return true;
    const TPKWBlok& b = d.Bloki()[static_cast<size_t>(i)];
    return !(Ukryty(d, b.Tor) && (!Jest(d, b.TorKier) || Ukryty(d, b.TorKier)));
}

bool RysPrzejNaTorach(const TPKW& d, const TPKWKontekstRys& k, int32_t i)
{
    if (!k.Opcje.Flaga[8])
        return true;
    const TPKWPrzej& p = d.Przejazdy()[static_cast<size_t>(i)];
    // With no tracks the loop below would fall through to false, so the empty list is answered
    // apart.
    if (p.Tory.empty())
        return true;
    for (int32_t t : p.Tory) {
        if (!Ukryty(d, t))
            return true;
    }
    return false;
}
