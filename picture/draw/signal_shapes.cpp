/*
 * Turns a signal's place on a track or gantry into an anchor, then draws shapes measured from that
 * anchor. Every symbol point passes through P, which applies the anchor's position and heading;
 * arm points are first turned about their pivot in PRamienia. Lines, boxes, lamps, discs and the
 * cross use the pen and brush already set on the shared canvas, so set those first. The two plates
 * set their own colours and leave them changed.
 */
#include "picture/draw/signal_shapes.h"
#include "core/colors.h"

#include <array>
#include <cmath>
#include <numbers>

#include "picture/draw/lamp.h"
#include "picture/texts.h"

namespace {

constexpr TColor kSzaryCiemny = 0x808080;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t Zaokraglij(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

TKotwicaSygnalu KotwicaNaTorze(const TSRK& Model, const TSRKPolOdc& Pol, float Bok, float Wzdluz)
{
    TKotwicaSygnalu k;
    Model.FPolozenieNaTorze(Pol, k.X, k.Y, k.Kurs);
    // The heading must be filled in by the call above before its sine and cosine are taken. Right
    // of the heading is (sin, -cos): at heading 0, Bok = 2 lowers Y by 2.
    const double s = std::sin(k.Kurs);
    const double c = std::cos(k.Kurs);
    k.X += Bok * s + Wzdluz * c;
    k.Y += -Bok * c + Wzdluz * s;
    return k;
}

TKotwicaSygnalu KotwicaNaBramce(const TSRKBramka& G, double B, double Wysokosc)
{
    const double znak = G.Szer > 0.0 ? 1.0 : G.Szer < 0.0 ? -1.0 : 0.0;
    // The point (0, Wysokosc) lies on the beam: the anchor stands that far
    // before the beam, or beyond it when the symbol is turned round.
    const double wzdluz = B >= 0.0 ? G.Wys - Wysokosc : G.Wys + Wysokosc;
    // For negative B both the factor and this direction change sign, so the symbol stays on the
    // beam's side of the post. With Kat = 0, Wys = 6, Wysokosc = 2, Szer > 0 and B = -3, the
    // anchor is (8, 3) from the post, facing back, and its point 2 units along lies at 6, on the
    // beam.
    const double wbok = B >= 0.0 ? G.Kat + std::numbers::pi / 2 : G.Kat - std::numbers::pi / 2;
    TKotwicaSygnalu k;
    k.X = G.X + wzdluz * std::cos(G.Kat) + B * znak * std::cos(wbok);
    k.Y = G.Y + wzdluz * std::sin(G.Kat) + B * znak * std::sin(wbok);
    k.Kurs = B >= 0.0 ? G.Kat : G.Kat + std::numbers::pi;
    return k;
}

TPoint TSymbolSygnalu::PRamienia(double Os, double Kat, double p, double q) const
{
    const auto kat = static_cast<float>(Kat);
    const auto pf = static_cast<float>(p);
    const auto qf = static_cast<float>(q);
    // Os is added after the turn, so the pivot itself stays put at any angle.
    return P(TSRK::FObrotX(pf, qf, kat), TSRK::FObrotY(pf, qf, kat) + Os);
}

void TSymbolSygnalu::Linia(double Bok1, double Wzdluz1, double Bok2, double Wzdluz2) const
{
    R.Linia(P(Bok1, Wzdluz1), P(Bok2, Wzdluz2));
}

void TSymbolSygnalu::Prostokat(double Os, double Kat, double P1, double P2, double Q1, double Q2) const
{
    // The corners run round the outline; another order would make the polygon cross itself.
    const std::array<TPoint, 4> w = {PRamienia(Os, Kat, P1, Q1), PRamienia(Os, Kat, P2, Q1),
                                     PRamienia(Os, Kat, P2, Q2), PRamienia(Os, Kat, P1, Q2)};
    R.Canvas.Polygon(w);
}

void TSymbolSygnalu::Lampa(double Bok, double Wzdluz, double Promien) const
{
    const TPoint p = P(Bok, Wzdluz);
    RysujKrazekLampy(R.Canvas, p.X, p.Y, static_cast<float>(Promien * R.Zoom));
}

void TSymbolSygnalu::Kolo(const TPoint& Srodek, double Promien) const
{
    // A radius of 4.5 pixels gives a box from -4 to +6 about the centre.
    const double r = Promien * R.Zoom;
    const auto f = static_cast<int32_t>(std::floor(r));
    const auto c = static_cast<int32_t>(std::ceil(r));
    R.Canvas.Ellipse(Srodek.X - f, Srodek.Y - f, Srodek.X + c + 1, Srodek.Y + c + 1);
}

int32_t GruboscRamienia(const TRysunekStacji& R)
{
    return Zaokraglij(0.1 * R.Zoom);
}

void RysujKrzyz(const TSymbolSygnalu& S, double Os, double Kat, double P0, double Splaszczenie)
{
    // Only the cross-arm offset is flattened; at 0 both lines fall together on the arm's axis.
    const double h = 0.5 * Splaszczenie;
    S.R.Linia(S.PRamienia(Os, Kat, P0 - 1.0, h), S.PRamienia(Os, Kat, P0 + 1.0, -h));
    S.R.Linia(S.PRamienia(Os, Kat, P0 - 1.0, -h), S.PRamienia(Os, Kat, P0 + 1.0, h));
}

void RysujTabliceW24(const TSymbolSygnalu& S, double Dol, bool Swieci)
{
    TOUCanvas& c = S.R.Canvas;
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    S.Skrzynka(0.0, 0.4, Dol, Dol + 0.8);
    // Widened only after the box, whose outline keeps the caller's pen width.
    c.Pen.Width = Zaokraglij(0.15 * S.R.Zoom);
    c.Pen.Color = Swieci ? clWhite : kSzaryCiemny;
    S.Linia(-0.23, Dol + 0.63, 0.23, Dol + 0.17);
    c.Pen.Width = 1;
}

void RysujTabliceOstrzegawcza(const TSymbolSygnalu& S, double Bok, double Wzdluz)
{
    TOUCanvas& c = S.R.Canvas;
    const auto p = [&](double s, double a) { return S.P(Bok + s, Wzdluz + a); };
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    S.Skrzynka(Bok, 0.6, Wzdluz + 0.2, Wzdluz + 1.9);
    c.Brush.Color = clWhite;
    // The side triangles meet at the centre, 1.05 along, while the end ones stop 0.3 short of it,
    // leaving black diagonal bands between them.
    const std::array<std::array<TPoint, 3>, 4> trojkaty = {{
        {p(-0.5, 1.8), p(0, 1.05), p(-0.5, 0.3)},
        {p(0.5, 1.8), p(0, 1.05), p(0.5, 0.3)},
        {p(-0.3, 1.8), p(0, 1.35), p(0.3, 1.8)},
        {p(-0.3, 0.3), p(0, 0.75), p(0.3, 0.3)},
    }};
    for (const auto& t : trojkaty) c.Polygon(t);
}

bool SygnalWZasiegu(const TRysunekStacji& R, const TKotwicaSygnalu& K)
{
    return R.WZasiegu(K.X, K.Y, R.Zasieg() + 30.0);
}

void RysujEtykieteSygnalu(TRysunekStacji& R, const TSRKObjBaz& Element, std::size_t Indeks, float P1, float P2,
                          int16_t Kod, const TPoint& P, double Kurs)
{
    if (R.Zoom <= 3.0f) return;
    const std::string tekst = R.Debug ? Element.Nazwa + " [" + TekstLiczby(static_cast<int64_t>(Indeks)) +
                                            "] p1=" + TekstKwoty(P1) + " p2=" + TekstKwoty(P2) +
                                            " sign=" + TekstLiczby(Kod)
                                      : Element.Nazwa2;
    R.Etykieta(tekst, P, Kurs);
}
