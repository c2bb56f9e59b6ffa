// Drawing primitives of the diagram painter: colour pairs with blinking, the
// visibility test, segments, polygons and texts on the canvas, the styled
// polyline of the point buffer, and labels with a background and a frame.

#include "desks/diagram/draw/pkw_rysuj.h"

#include <algorithm>
#include <cmath>

#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Zaokr;

// Resolves the colour for the current blink phase: -3 becomes the default colour, -4 the
// background, and other values pass unchanged. A second colour of -2 means no blinking. With Kolor
// -3 and Drugi -4 the element alternates between the default colour and the background.
TColor RysKolor(const TPKWKontekstRys& k, TColor Kolor, TColor Drugi)
{
    auto Kod = [&k](TColor c) { return c == -3 ? k.KolorDomyslny : (c == -4 ? k.KolorTla : c); };
    return (k.Faza && Drugi != -2) ? Kod(Drugi) : Kod(Kolor);
}

// A negative resolved colour means nothing is drawn in this phase. Kolor 255 with Drugi -1 is
// therefore visible in one phase and hidden in the other.
bool RysWidoczny(const TPKWKontekstRys& k, TColor Kolor, TColor Drugi)
{
    return RysKolor(k, Kolor, Drugi) >= 0;
}

// With a DXF drawing attached everything passes, even an empty rectangle, because the export is
// not limited to the visible window. Otherwise empty rectangles fail, and one that merely touches
// the window's edge passes.
bool RysWObszarze(const TPKWKontekstRys& k, const TRect& r)
{
    if (k.Dxf != nullptr)
        return true;
    if (r.Left == r.Right || r.Top == r.Bottom)
        return false;
    const TRect& v = k.Widoczny;
    return v.Right >= r.Left && v.Left <= r.Right && v.Bottom >= r.Top && v.Top <= r.Bottom;
}

namespace {

// Snaps to a multiple of 0.5 when closer than 0.0025, which hides the error left by whole pixels
// and the zoom division: 3.001 doubles to 6.002 and becomes 3.0, while 3.01 stays.
float DxfPrzyciagnij(float c)
{
    const float p = 2 * c;
    const float r = std::nearbyint(p);
    return std::fabs(p - r) < 0.005f ? r * 0.5f : c;
}

std::vector<TDXFPoint2D> DxfPunkty(const TPKWKontekstRys& k, const TPKWLiniaP& Punkty)
{
    std::vector<TDXFPoint2D> w(Punkty.size());
    for (size_t i = 0; i < Punkty.size(); ++i)
        w[i] = {DxfX(k, static_cast<float>(Punkty[i].X)), DxfY(k, static_cast<float>(Punkty[i].Y))};
    return w;
}

}  // namespace

float DxfX(const TPKWKontekstRys& k, float x)
{
    return DxfPrzyciagnij(x / k.Zoom);
}

// The sign flips because canvas y grows downwards and DXF y upwards. At Zoom 2, y = 31 gives
// -15.5.
float DxfY(const TPKWKontekstRys& k, float y)
{
    return DxfPrzyciagnij(-y / k.Zoom);
}

// Follows the pen width set at the time of the call, with 0 counted as 1. At Zoom 100 a pen of 3
// gives 6.
int32_t DxfGrubosc(const TPKWKontekstRys& k)
{
    return Zaokr(k.Zoom / 50.0f * static_cast<float>(std::max(1, k.Plotno->Pen.Width)));
}

void RysLinia(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The canvas line runs from the upper end to the lower, so a sloping or vertical segment is
    // traced the same way whichever end comes first. A horizontal one keeps the caller's order.
    if (y2 >= y1) {
        k.Plotno->MoveTo(x1, y1);
        k.Plotno->LineTo(x2, y2);
    } else {
        k.Plotno->MoveTo(x2, y2);
        k.Plotno->LineTo(x1, y1);
    }
    if (k.Dxf != nullptr) {
        k.Dxf->Line(DxfGrubosc(k), 0, DxfX(k, static_cast<float>(x1)), DxfY(k, static_cast<float>(y1)),
                    DxfX(k, static_cast<float>(x2)), DxfY(k, static_cast<float>(y2)));
    }
}

void RysProstokat(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    k.Plotno->Rectangle(x1, y1, x2, y2);
    if (k.Dxf != nullptr) {
        const int32_t g = DxfGrubosc(k);
        const float X1 = DxfX(k, static_cast<float>(x1));
        const float Y1 = DxfY(k, static_cast<float>(y1));
        const float X2 = DxfX(k, static_cast<float>(x2));
        const float Y2 = DxfY(k, static_cast<float>(y2));
        k.Dxf->Line(g, 0, X1, Y1, X2, Y1);
        k.Dxf->Line(g, 0, X2, Y1, X2, Y2);
        k.Dxf->Line(g, 0, X2, Y2, X1, Y2);
        k.Dxf->Line(g, 0, X1, Y2, X1, Y1);
    }
}

void RysElipsa(TPKWKontekstRys& k, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TOUCanvas& c = *k.Plotno;
    c.Ellipse(x1, y1, x2, y2);
    if (k.Dxf != nullptr) {
        const double x = static_cast<double>(DxfX(k, static_cast<float>(x1 + x2))) * 0.5;
        const double y = static_cast<double>(DxfY(k, static_cast<float>(y1 + y2))) * 0.5;
        // The export has only circles here, so the radius is the mean of the two half-axes: a 40
        // by 20 box at Zoom 2 gives 60 * 0.25 / 2 = 7.5.
        const double r = (std::abs(static_cast<double>(x2) - x1) + std::abs(static_cast<double>(y2) - y1)) * 0.25 /
                         static_cast<double>(k.Zoom);
        // A white or clear brush exports as an outline only.
        const bool Wyp = c.Brush.Color != 0xFFFFFF && c.Brush.Style != bsClear;
        k.Dxf->Circle(Wyp, DxfGrubosc(k), x, y, r, 0, 0, 0);
    }
}

void RysWielokat(TPKWKontekstRys& k, const TPKWLiniaP& Punkty)
{
    k.Plotno->Polygon(Punkty);
    if (k.Dxf != nullptr)
        k.Dxf->Hatch(DxfPunkty(k, Punkty), DxfGrubosc(k), 0, 0, 0);
}

void RysLamana(TPKWKontekstRys& k, const TPKWLiniaP& Punkty)
{
    k.Plotno->Polyline(Punkty);
    if (k.Dxf != nullptr)
        k.Dxf->Polyline(DxfPunkty(k, Punkty), false, DxfGrubosc(k), 0);
}

void RysTekst(TPKWKontekstRys& k, int32_t x, int32_t y, const std::string& Tekst)
{
    TOUCanvas& c = *k.Plotno;
    c.TextOut(x, y, Tekst);
    if (k.Dxf != nullptr) {
        // Small fonts are written centred at a fixed height, larger ones
        // hanging from their top-left corner at their own height.
        const int32_t h = std::abs(c.Font.Height);
        const bool Maly = h <= 15;
        const double Wys = Maly ? 0.6 : h * 0.8 / static_cast<double>(k.Zoom);
        k.Dxf->Text(UTF8ToCp1250(Tekst), Maly ? 1 : 0, DxfX(k, static_cast<float>(x)), DxfY(k, static_cast<float>(y)),
                    Wys, 0, Maly ? 2 : 3, 0);
    }
}

// Replaces the shared point buffer with a shifted copy. RysLamanaStyl and RysOdcinekBufora draw
// from that buffer, so this must run before them.
void RysDoBufora(TPKWKontekstRys& k, const TPKWLiniaP& Punkty, int32_t dx, int32_t dy)
{
    k.Bufor.resize(Punkty.size());
    for (size_t i = 0; i < Punkty.size(); ++i)
        k.Bufor[i] = {Punkty[i].X + dx, Punkty[i].Y + dy};
}

namespace {

// Dashes of length D with gaps of D along one segment; horizontal segments
// start their pattern on multiples of 2D of the canvas x axis, so dashes
// line up from segment to segment.
void Kreski(TPKWKontekstRys& k, TPoint P, TPoint Q, int32_t D)
{
    const bool Zamien = Q.X < P.X;
    const TPoint A = Zamien ? Q : P;
    const TPoint B = Zamien ? P : Q;
    const double L = std::hypot(static_cast<double>(B.X) - A.X, static_cast<double>(B.Y) - A.Y);
    // A zero-length segment must leave here, since the loop divides by L.
    if (!(L > 0))
        return;
    const int64_t D2 = 2 * static_cast<int64_t>(D);
    double Faza = 0;
    int64_t n = 0;
    // With D = 4 and a segment from x = 10 to 30, Faza is -2 and the dashes are 10 to 12, 16 to 20
    // and 24 to 28. Starting at n = -1 matters for a negative A.X, where the remainder is negative
    // and Faza positive: at A.X = -6 the dash that covers the start belongs to n = -1.
    if (A.Y == B.Y) {
        Faza = -static_cast<double>(A.X % D2);
        n = -1;
    }
    for (; (D2 * n + Faza) / L < 1; ++n) {
        double t0 = (D2 * n + Faza) / L;
        double t1 = (D2 * n + Faza + D) / L;
        if (!(t1 > 0))
            continue;
        // A dash that crosses an end of the segment is cut there.
        t0 = std::clamp(t0, 0.0, 1.0);
        t1 = std::clamp(t1, 0.0, 1.0);
        const double dx = static_cast<double>(B.X) - A.X;
        const double dy = static_cast<double>(B.Y) - A.Y;
        RysLinia(k, A.X + Zaokr(dx * t0), A.Y + Zaokr(dy * t0), A.X + Zaokr(dx * t1), A.Y + Zaokr(dy * t1));
    }
}

// The rectangle of a thick horizontal or vertical segment with square ends;
// an open end of the whole line gets no extension.
void Prostokat(TPKWKontekstRys& k, TPoint P, TPoint Q, int32_t W, bool OtwartyP, bool OtwartyQ)
{
    // Przed + Po + 1 equals W, so the rectangle's edges lie exactly W apart. For W = 4 they are 2
    // before and 2 after the axis.
    const int32_t Przed = (W - 1 + 1) / 2;  // ceil((W - 1) / 2)
    const int32_t Po = (W - 1) / 2;         // floor((W - 1) / 2)
    if (P.Y == Q.Y) {
        const bool PLewy = P.X <= Q.X;
        const int32_t x1 = std::min(P.X, Q.X);
        const int32_t x2 = std::max(P.X, Q.X);
        // The open flags belong to P and Q, so they are reassigned once the ends have been sorted
        // by position.
        const bool OtwLewy = PLewy ? OtwartyP : OtwartyQ;
        const bool OtwPrawy = PLewy ? OtwartyQ : OtwartyP;
        RysProstokat(k, OtwLewy ? x1 : x1 - Przed, P.Y - Przed, OtwPrawy ? x2 : x2 + Po + 1, P.Y + Po + 1);
    } else {
        const bool PGorny = P.Y <= Q.Y;
        const int32_t y1 = std::min(P.Y, Q.Y);
        const int32_t y2 = std::max(P.Y, Q.Y);
        const bool OtwGorny = PGorny ? OtwartyP : OtwartyQ;
        const bool OtwDolny = PGorny ? OtwartyQ : OtwartyP;
        RysProstokat(k, P.X - Przed, OtwGorny ? y1 : y1 - Przed, P.X + Po + 1, OtwDolny ? y2 : y2 + Po + 1);
    }
}

}  // namespace

// Draws the buffer in the first style that applies: dashes for D >= 1, filled rectangles for a
// wide orthogonal line, separate segments for CoDrugi, else one polyline. CoDrugi keeps only the
// segments with an even index, so points 0-1 and 2-3 are joined but not 1-2.
void RysLamanaStyl(TPKWKontekstRys& k, int32_t D, bool Ortogonalna, bool CoDrugi)
{
    TOUCanvas& c = *k.Plotno;
    const TPKWLiniaP& B = k.Bufor;
    const size_t n = B.size();
    if (D >= 1) {
        for (size_t i = 0; i + 1 < n; ++i) {
            if (!(CoDrugi && i % 2 == 1))
                Kreski(k, B[i], B[i + 1], D);
        }
        return;
    }
    const int32_t W = c.Pen.Width;
    if (Ortogonalna && W >= 2) {
        const TColor Pedzel = c.Brush.Color;
        // The rectangles already have the full thickness, so they need a one-pixel outline and a
        // fill in the pen's colour. Both settings are put back after the loop.
        c.Pen.Width = 1;
        c.Brush.Color = c.Pen.Color;
        const bool Zamknieta = n > 0 && B.front() == B.back();
        for (size_t i = 0; i + 1 < n; ++i) {
            if (CoDrugi && i % 2 == 1)
                continue;
            const TPoint P = B[i];
            const TPoint Q = B[i + 1];
            if (P.Y == Q.Y || P.X == Q.X) {
                // Only the first and last points of an unclosed line are open. With four points,
                // segment 0 is open at P and segment 2 at Q; elsewhere the extensions fill the
                // corners.
                Prostokat(k, P, Q, W, !Zamknieta && i == 0, !Zamknieta && i + 2 == n);
            } else {
                // A slanted segment cannot be a rectangle, so it is drawn with the real pen width
                // for this one call.
                c.Pen.Width = W;
                RysLinia(k, P.X, P.Y, Q.X, Q.Y);
                c.Pen.Width = 1;
            }
        }
        c.Pen.Width = W;
        c.Brush.Color = Pedzel;
        return;
    }
    if (CoDrugi) {
        for (size_t i = 0; i + 1 < n; i += 2)
            RysLinia(k, B[i].X, B[i].Y, B[i + 1].X, B[i + 1].Y);
        return;
    }
    RysLamana(k, B);
    // The end point is set explicitly, so a one-pixel line includes its last pixel.
    if (c.Pen.Width == 1 && n > 0)
        c.SetPixels(B.back().X, B.back().Y, c.Pen.Color);
}

// An index outside the buffer draws nothing.
void RysOdcinekBufora(TPKWKontekstRys& k, int32_t i, int32_t j)
{
    const int32_t n = static_cast<int32_t>(k.Bufor.size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    const TPoint a = k.Bufor[static_cast<size_t>(i)];
    const TPoint b = k.Bufor[static_cast<size_t>(j)];
    RysLinia(k, a.X, a.Y, b.X, b.Y);
    k.Plotno->SetPixels(b.X, b.Y, k.Plotno->Pen.Color);
}

// The point is shifted by OX and OY to a canvas pixel, in 64 bits so that the sum cannot overflow.
// Outside the canvas the background colour is returned.
TColor RysPikselTla(const TPKWKontekstRys& k, TPoint p)
{
    const int64_t x = static_cast<int64_t>(p.X) + k.OX;
    const int64_t y = static_cast<int64_t>(p.Y) + k.OY;
    if (x < 0 || y < 0 || x >= k.Szer || y >= k.Wys)
        return k.KolorTla;
    return k.Plotno->Pixels(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// Sets font and brush for a label; false means both colours are negative, and nothing has been
// changed. A positive size scales with kZ, a negative one is fixed: at kZ 1.5, 10 gives 15 points
// and -10 gives 10.
bool RysCzcionkaOpisu(TPKWKontekstRys& k, TColor Tekst, TColor Tlo, int32_t Rozmiar, bool Pogrubiony)
{
    if (Tekst < 0 && Tlo < 0)
        return false;
    TOUCanvas& c = *k.Plotno;
    const int32_t Pt = Rozmiar > 0 ? Zaokr(static_cast<float>(Rozmiar) * k.kZ) : -Rozmiar;
    // A hidden text with a visible background takes the background's colour, so only its box
    // shows.
    c.Font.Color = Tekst >= 0 ? Tekst : Tlo;
    if (Tlo >= 0) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = Tlo;
    } else {
        c.Brush.Style = bsClear;
    }
    c.Font.Style = Pogrubiony ? fsBold : 0;
    c.Font.Height = PtToFontHeight(static_cast<float>(Pt));
    return true;
}

// The frame is measured with the font currently set, so RysCzcionkaOpisu has to come first.
// BezTekstu skips the text but still frames its extent. The pen keeps the frame's width and colour
// afterwards.
void RysOpisRamka(TPKWKontekstRys& k, int32_t x, int32_t y, const std::string& Tekst, TColor Ramka, bool BezTekstu)
{
    if (!BezTekstu)
        RysTekst(k, x, y, Tekst);
    if (Ramka < 0)
        return;
    TOUCanvas& c = *k.Plotno;
    const int32_t W = c.TextWidth(Tekst);
    const int32_t H = c.TextHeight(Tekst);
    c.Pen.Width = Zaokr(k.kZ);
    c.Pen.Color = Ramka;
    // The fifth point repeats the first to close the frame.
    const TPoint Ramka5[5] = {{x, y}, {x + W, y}, {x + W, y + H}, {x, y + H}, {x, y}};
    c.Polyline(Ramka5);
}
