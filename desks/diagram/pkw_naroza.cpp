// Corner and end points of offset lines, pixel-exact on integer screen
// coordinates, and the outline-offset rules that a workstation's symbol set
// gives for standard directions; the small shared geometry of the rebuild
// (projection parameter, oriented rectangle, text box, growing rectangles,
// template placement).

#include "desks/diagram/pkw.h"

#include <algorithm>
#include <cmath>

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Podloga;
using pkw::Sufit;
using pkw::Zaokr;

namespace {

// A direction as a small integer ratio, fit for exact comparison with the rules. (0, 0) stands for
// a direction without a code.
struct TKod {
    int32_t x = 0;
    int32_t y = 0;
    bool Zero() const { return x == 0 && y == 0; }
};

// Returns 0 for zero and also for NaN, as both comparisons fail.
int32_t Znak(float v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The ratio v lies within 0.05 of an integer; that integer.
bool BliskoCalkowitej(double v, int32_t& n)
{
    // 2.04 gives 2 and 2.06 fails. The negated test below also rejects NaN, and n is left
    // untouched on failure.
    const double r = std::nearbyint(v);
    if (!(std::fabs(v - r) < 0.05))
        return false;
    n = pkw::Zaokr(r);
    return true;
}

// The direction code of a unit vector: (1, 0), (1, 1), (2, 1), (1, -3) ...
// or (0, 0) when the direction is no such ratio.
TKod KodKierunku(float ux, float uy)
{
    // The axis directions are settled first, so neither division below can have a zero divisor.
    if (ux == 0 && uy == 0)
        return {};
    if (ux == 0)
        return {0, Znak(uy)};
    if (uy == 0)
        return {Znak(ux), 0};
    const int32_t sx = Znak(ux);
    const int32_t sy = Znak(uy);
    const float ax = std::fabs(ux);
    const float ay = std::fabs(uy);
    // Nearly equal components count as a diagonal: (20, 19) has the unit components 0.725 and
    // 0.689 and gets (1, 1). (10, 9) differs by 0.074 and, its ratio 1.11 being no integer either,
    // gets no code.
    if (std::fabs(ax - ay) < 0.05f)
        return {sx, sy};
    int32_t v = 0;
    // The longer component is divided by the shorter, and the signs are put back from sx and sy.
    // For (1, -3) the ratio is -3, so the code is 1 and -1 × 3. A slope of 3:2 gives 1.5 and no
    // code.
    if (ax < ay && BliskoCalkowitej(static_cast<double>(uy) / ux, v))
        return {sx, sy * std::abs(v)};
    if (ax > ay && BliskoCalkowitej(static_cast<double>(ux) / uy, v))
        return {sx * std::abs(v), sy};
    return {};
}

// An offset that is not close to an integer, such as 3.5, gives 0, which RegulaPrzes treats as
// having no rule.
int32_t KodPrzesuniecia(float d)
{
    int32_t n = 0;
    return BliskoCalkowitej(d, n) ? n : 0;
}

// Coincident points give (0, 0) instead of a division by zero, and KodKierunku passes that on as
// no code. Differences are taken in double because int32_t could overflow.
void Jednostkowy(TPoint a, TPoint b, float& ux, float& uy)
{
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    const double l = std::hypot(dx, dy);
    if (l > 0) {
        ux = static_cast<float>(dx / l);
        uy = static_cast<float>(dy / l);
    } else {
        ux = uy = 0.0f;
    }
}

// Adds in double, since the int32_t sum of large coordinates could overflow.
TPoint Plus(TPoint p, int32_t dx, int32_t dy)
{
    return {pkw::Zaokr(static_cast<double>(p.X) + dx), pkw::Zaokr(static_cast<double>(p.Y) + dy)};
}

// One of the sixteen lookups of a rule: the key built from the codes (f, g)
// of the arriving and (h, l) of the leaving direction and the offset code S,
// the symmetries the rule must allow, and how its point is turned back.
struct TProba {
    // The first eight entries keep the two directions in their places; the last eight swap them,
    // as for the same line walked from its other end. The second entry is a quarter turn: the
    // direction (f, g) becomes (-g, f), so (0, 1) is looked up as (-1, 0).
    int32_t k[5][5];  // key = k × (f, g, h, l, S)
    bool LustroX;
    bool LustroY;
    bool Obrot;
    // Undoes the turn or mirroring of the key. In the second entry a rule's offset (0, 3) comes
    // back as (3, 0).
    int32_t w[2][2];  // result = w × (rx, ry)
};

// clang-format off
const TProba kProby[16] = {
    {{{1,0,0,0,0},{0,1,0,0,0},{0,0,1,0,0},{0,0,0,1,0},{0,0,0,0,1}}, false, false, false, {{1,0},{0,1}}},
    {{{0,-1,0,0,0},{1,0,0,0,0},{0,0,0,-1,0},{0,0,1,0,0},{0,0,0,0,1}}, false, false, true, {{0,1},{-1,0}}},
    {{{-1,0,0,0,0},{0,-1,0,0,0},{0,0,-1,0,0},{0,0,0,-1,0},{0,0,0,0,1}}, false, false, true, {{-1,0},{0,-1}}},
    {{{0,1,0,0,0},{-1,0,0,0,0},{0,0,0,1,0},{0,0,-1,0,0},{0,0,0,0,1}}, false, false, true, {{0,-1},{1,0}}},
    {{{-1,0,0,0,0},{0,1,0,0,0},{0,0,-1,0,0},{0,0,0,1,0},{0,0,0,0,-1}}, true, false, false, {{-1,0},{0,1}}},
    {{{0,-1,0,0,0},{-1,0,0,0,0},{0,0,0,-1,0},{0,0,-1,0,0},{0,0,0,0,-1}}, true, false, true, {{0,-1},{-1,0}}},
    {{{1,0,0,0,0},{0,-1,0,0,0},{0,0,1,0,0},{0,0,0,-1,0},{0,0,0,0,-1}}, false, true, false, {{1,0},{0,-1}}},
    {{{0,1,0,0,0},{1,0,0,0,0},{0,0,0,1,0},{0,0,1,0,0},{0,0,0,0,-1}}, true, false, true, {{0,1},{1,0}}},
    {{{0,0,-1,0,0},{0,0,0,-1,0},{-1,0,0,0,0},{0,-1,0,0,0},{0,0,0,0,-1}}, false, false, false, {{1,0},{0,1}}},
    {{{0,0,0,1,0},{0,0,-1,0,0},{0,1,0,0,0},{-1,0,0,0,0},{0,0,0,0,-1}}, false, false, true, {{0,1},{-1,0}}},
    {{{0,0,1,0,0},{0,0,0,1,0},{1,0,0,0,0},{0,1,0,0,0},{0,0,0,0,-1}}, false, false, true, {{-1,0},{0,-1}}},
    {{{0,0,0,-1,0},{0,0,1,0,0},{0,-1,0,0,0},{1,0,0,0,0},{0,0,0,0,-1}}, false, false, true, {{0,-1},{1,0}}},
    {{{0,0,1,0,0},{0,0,0,-1,0},{1,0,0,0,0},{0,-1,0,0,0},{0,0,0,0,1}}, true, false, false, {{-1,0},{0,1}}},
    {{{0,0,0,1,0},{0,0,1,0,0},{0,1,0,0,0},{1,0,0,0,0},{0,0,0,0,1}}, true, false, true, {{0,-1},{-1,0}}},
    {{{0,0,-1,0,0},{0,0,0,1,0},{-1,0,0,0,0},{0,1,0,0,0},{0,0,0,0,1}}, false, true, false, {{1,0},{0,-1}}},
    {{{0,0,0,-1,0},{0,0,-1,0,0},{0,-1,0,0,0},{-1,0,0,0,0},{0,0,0,0,1}}, true, false, true, {{0,1},{1,0}}},
};
// clang-format on

}  // namespace

// Looks for a rule that fixes the offset point and returns it relative to the vertex. On false, dx
// and dy are 0 and the caller computes the point itself. The search reads its conditions from
// FKont and also reports through its flags.
bool TPKW::RegulaPrzes(float u1x, float u1y, float u2x, float u2y, float d, int32_t& dx, int32_t& dy)
{
    dx = dy = 0;
    const TKod a = KodKierunku(u1x, u1y);
    const TKod b = KodKierunku(u2x, u2y);
    const int32_t S = KodPrzesuniecia(d);
    if (S == 0 || a.Zero())
        return false;
    const int32_t Zrodlo[5] = {a.x, a.y, b.x, b.y, S};
    // At a line's end there is no leaving direction. The last eight lookups would move that empty
    // code into the arriving place, so they are left out.
    const int32_t Prob = b.Zero() ? 8 : 16;
    for (int32_t n = 0; n < Prob; ++n) {
        const TProba& p = kProby[n];
        int32_t Klucz[5];
        for (int32_t i = 0; i < 5; ++i) {
            Klucz[i] = 0;
            for (int32_t j = 0; j < 5; ++j)
                Klucz[i] += p.k[i][j] * Zrodlo[j];
        }
        int32_t rx = 0;
        int32_t ry = 0;
        for (const TPKWPunktSzToru& g : FRegPrzes) {
            // The first rule with a non-zero offset ends the search, so the order of FRegPrzes
            // matters. A matching rule with offset (0, 0) does not end it.
            if (rx != 0 || ry != 0)
                break;
            // The joint width must agree exactly; below, one layer shared by rule and context is
            // enough.
            if ((g.TylkoWierzch && !FKont.Wierzch) || (g.TylkoKorzen && !FKont.Korzen) ||
                g.SzerZlacza != FKont.SzerZlacza)
                continue;
            if (!((FKont.Warstwa1 && g.Warstwa1) || (FKont.Warstwa2 && g.Warstwa2) ||
                  (FKont.Warstwa3 && g.Warstwa3)))
                continue;
            // A rule is used in a mirrored or turned position only if it allows that symmetry.
            if ((p.LustroX && !g.LustroX) || (p.LustroY && !g.LustroY) || (p.Obrot && !g.Obrot))
                continue;
            if (g.Kier1X != Klucz[0] || g.Kier1Y != Klucz[1] || g.Kier2X != Klucz[2] || g.Kier2Y != Klucz[3] ||
                g.Przes != Klucz[4])
                continue;
            // A rule with Drugi holds two offsets. The first run takes the first one and sets
            // ZadanieDrugiego as a request for another run; with DrugiPrzebieg set, the second
            // offset is taken.
            if (g.Drugi && FKont.DrugiPrzebieg) {
                rx = g.dx2;
                ry = g.dy2;
            } else {
                rx = g.dx;
                ry = g.dy;
                if (g.Drugi)
                    FKont.ZadanieDrugiego = true;
            }
            if (FKont.SzerZlacza > 0)
                FKont.Przerwa = true;
        }
        if (rx != 0 || ry != 0) {
            dx = p.w[0][0] * rx + p.w[0][1] * ry;
            dy = p.w[1][0] * rx + p.w[1][1] * ry;
            // Tells the caller that the rule was met with the two directions swapped.
            if (n >= 8)
                FKont.Odwrocona = true;
            return true;
        }
    }
    return false;
}

TPoint TPKW::PunktNaroza(TPoint A, TPoint B, TPoint C, float d)
{
    float u1x = 0, u1y = 0, u2x = 0, u2y = 0;
    Jednostkowy(A, B, u1x, u1y);
    Jednostkowy(B, C, u2x, u2y);
    // These two flags describe a single point and are cleared before its lookup. Przerwa is not
    // cleared here, so it adds up over the points computed with one context.
    FKont.ZadanieDrugiego = false;
    FKont.Odwrocona = false;
    int32_t dx = 0;
    int32_t dy = 0;
    if (RegulaPrzes(u1x, u1y, u2x, u2y, d, dx, dy))
        return Plus(B, dx, dy);
    // The normal (-uy, ux) times d, rounded to whole pixels for both segments before they are
    // intersected.
    const int32_t N1x = Zaokr(-u1y * d);
    const int32_t N1y = Zaokr(u1x * d);
    const int32_t N2x = Zaokr(-u2y * d);
    const int32_t N2y = Zaokr(u2x * d);
    const float c = u1x * u2y - u1y * u2x;
    // Intersects the two shifted lines. For A (0, 0), B (10, 0), C (10, 10) and d = 2 the normals
    // are (0, 2) and (-2, 0), c = 1 and t = -2, so the offset from B is (-2, 2) and the corner (8,
    // 2).
    if (c != 0) {
        const float t = (static_cast<float>(N2x - N1x) * u2y - static_cast<float>(N2y - N1y) * u2x) / c;
        dx = Zaokr(static_cast<float>(N1x) + t * u1x);
        dy = Zaokr(static_cast<float>(N1y) + t * u1y);
    } else {
        // Parallel segments have no single intersection, so the first normal is used. The same
        // happens when B and C coincide.
        dx = N1x;
        dy = N1y;
    }
    return Plus(B, dx, dy);
}

// Q gives the direction only; the result lies near P. A positive d moves it along (-uy, ux), so
// going from the other end needs the opposite sign for the same side.
TPoint TPKW::PunktKonca(TPoint P, TPoint Q, float d)
{
    float ux = 0, uy = 0;
    Jednostkowy(P, Q, ux, uy);
    FKont.ZadanieDrugiego = false;
    FKont.Odwrocona = false;
    int32_t dx = 0;
    int32_t dy = 0;
    if (RegulaPrzes(ux, uy, 0.0f, 0.0f, d, dx, dy))
        return Plus(P, dx, dy);
    int32_t ox = Zaokr(-uy * d);
    int32_t oy = Zaokr(ux * d);
    // A diagonal outline or double line ends on the horizontal through P,
    // except at the vertex of points.
    if (((FParam.CiecieObrysow && FKont.Warstwa1) || (FParam.CieciePodw && FKont.Warstwa2)) && !FKont.Wierzch &&
        ux != 0 && uy != 0) {
        // Slides the point along the shifted line until its y equals that of P. For a 45° line and
        // d = 4 the offset (-3, 3) becomes (-6, 0). The condition above rules out a zero uy.
        ox = Zaokr(static_cast<float>(ox) - static_cast<float>(oy) / uy * ux);
        oy = 0;
    }
    // A joint: the line draws back along its own track, so that two lines
    // meeting there leave a gap of about W + 1 pixels.
    if (FKont.SzerZlacza > 0) {
        // The two halves add up to W + 1: a width of 3 gives 2 and 2, a width of 4 gives 2 and 3.
        // Opposite directions take different halves below, so two lines meeting at P share out the
        // whole gap.
        const float h = static_cast<float>(FKont.SzerZlacza + 1) / 2.0f;
        const int32_t Dol = Podloga(h);
        const int32_t Gora = Sufit(h);
        bool Ruch = true;
        if (ux == 0 || uy == 0) {
            if (ux > 0)
                ox += Dol;
            else if (ux < 0)
                ox -= Gora;
            else if (uy > 0)
                oy += Dol;
            else if (uy < 0)
                oy -= Gora;
            else
                Ruch = false;
        } else if (std::fabs(ux) == std::fabs(uy)) {
            // On a diagonal both coordinates move by the same half, which keeps the end on its
            // line. Down-right and down-left take Dol, up-left and up-right take Gora.
            if (ux > 0 && uy > 0) {
                ox += Dol;
                oy += Dol;
            } else if (ux < 0 && uy < 0) {
                ox -= Gora;
                oy -= Gora;
            } else if (ux > 0) {
                ox += Gora;
                oy -= Gora;
            } else {
                ox -= Dol;
                oy += Dol;
            }
        } else {
            // Other slopes get no shift, as equal whole-pixel steps would leave the line.
            Ruch = false;
        }
        if (Ruch)
            FKont.Przerwa = true;
    }
    return Plus(P, ox, oy);
}

// The result is 0 at a and 1 at b and is not limited to that range: with a (0, 0) and b (10, 0),
// the point (5, 7) gives 0.5 and (15, 0) gives 1.5. Coincident a and b give 0. The products are
// formed in int64_t because int32_t would overflow early.
float TPKW::ParametrRzutu(TPoint p, TPoint a, TPoint b)
{
    const int64_t bx = static_cast<int64_t>(b.X) - a.X;
    const int64_t by = static_cast<int64_t>(b.Y) - a.Y;
    const int64_t Mian = bx * bx + by * by;
    if (Mian <= 0)
        return 0.0f;
    const int64_t Licz = (static_cast<int64_t>(p.X) - a.X) * bx + (static_cast<int64_t>(p.Y) - a.Y) * by;
    return static_cast<float>(static_cast<double>(Licz) / static_cast<double>(Mian));
}

TPKWLiniaP TPKW::ProstokatOdcinka(TPoint c, int32_t a, int32_t b, float ux, float uy)
{
    // One is subtracted because both border pixels belong to the shape: size 5 reaches from -2 to
    // 2. For size 4 the half is 1.5, and the extra pixel goes to the left or top, from -2 to 1.
    const float ha = (static_cast<float>(a) - 1.0f) / 2.0f;
    const float hb = (static_cast<float>(b) - 1.0f) / 2.0f;
    auto P = [&c](double dx, double dy) {
        return TPoint{Zaokr(static_cast<double>(c.X) + dx), Zaokr(static_cast<double>(c.Y) + dy)};
    };
    if (uy == 0) {
        return {P(-Sufit(ha), -Sufit(hb)), P(Podloga(ha), -Sufit(hb)), P(Podloga(ha), Podloga(hb)),
                P(-Sufit(ha), Podloga(hb))};
    }
    // For a vertical direction the sides change places: a, the length along the direction, now
    // runs in y.
    if (ux == 0) {
        return {P(-Sufit(hb), -Sufit(ha)), P(Podloga(hb), -Sufit(ha)), P(Podloga(hb), Podloga(ha)),
                P(-Sufit(hb), Podloga(ha))};
    }
    // For slanted directions the corners are the half length along (ux, uy) plus or minus the half
    // width across it, rounded to pixels. The direction must be a unit vector, or the size would
    // change with it.
    return {P(Zaokr(ha * ux - hb * uy), Zaokr(ha * uy + hb * ux)),
            P(Zaokr(ha * ux + hb * uy), Zaokr(ha * uy - hb * ux)),
            P(Zaokr(-ha * ux + hb * uy), Zaokr(-ha * uy - hb * ux)),
            P(Zaokr(-ha * ux - hb * uy), Zaokr(-ha * uy + hb * ux))};
}

void TPKW::RamkaTekstu(int32_t x, int32_t y, int32_t Rozmiar, bool Pogrubiony, const std::string& Czcionka,
                       const std::string& Tekst, uint8_t Wyrownanie, TRect& r) const
{
    // A positive size grows with the zoom; a negative one is a fixed size, so -12 means 12 at
    // every zoom.
    const int32_t Pt = Rozmiar > 0 ? Zaokr(static_cast<float>(Rozmiar) * FkZ) : -Rozmiar;
    // Without a measuring object both stay 0 and the rectangle shrinks to the anchor point.
    int32_t w = 0;
    int32_t h = 0;
    if (FMiara)
        FMiara->Mierz(Czcionka, PtToFontHeight(static_cast<float>(Pt)), Pogrubiony, Tekst.empty() ? "[tekst]" : Tekst,
                      w, h);
    const int32_t pw = Sufit(w / 2.0);
    const int32_t ph = Sufit(h / 2.0);
    // The box is built around its centre, so alignment moves the centre by half the width: 1 puts
    // the text left of the anchor, 255 right of it, other values centre it. 255 is what -1 becomes
    // as uint8_t.
    if (Wyrownanie == 1)
        x -= pw;
    else if (Wyrownanie == 255)
        x += pw;
    PoszerzProstokat(x, y, pw, ph, r);
}

void TPKW::PoszerzProstokat(int32_t x, int32_t y, int32_t hx, int32_t hy, TRect& r)
{
    const TRect b{Zaokr(static_cast<double>(x) - hx), Zaokr(static_cast<double>(y) - hy),
                  Zaokr(static_cast<double>(x) + hx), Zaokr(static_cast<double>(y) + hy)};
    // An all-zero rectangle means nothing collected yet. Taking it as a real one would stretch the
    // result to the screen's origin.
    if (r == TRect{}) {
        r = b;
        return;
    }
    r.Left = std::min(r.Left, b.Left);
    r.Top = std::min(r.Top, b.Top);
    r.Right = std::max(r.Right, b.Right);
    r.Bottom = std::max(r.Bottom, b.Bottom);
}

bool TPKW::LiniaOrtogonalna(const TPKWLiniaP& Punkty)
{
    // Repeated points pass, and so do lines with fewer than two points.
    for (size_t i = 1; i < Punkty.size(); ++i) {
        if (Punkty[i].X != Punkty[i - 1].X && Punkty[i].Y != Punkty[i - 1].Y)
            return false;
    }
    return true;
}

TPoint TPKW::PrzeksztalcPunkt(int32_t x, int32_t y, float sx, float sy, float s, float Kat, int32_t dx, int32_t dy)
{
    double px = x;
    double py = y;
    if (Kat == 0) {
        // Unrotated points stay clear of sine and cosine, and at scale 1 the integers pass through
        // unchanged.
        if (!(s == 1 && sx == 1 && sy == 1)) {
            px = Zaokr(x * static_cast<double>(s) * sx);
            py = Zaokr(y * static_cast<double>(s) * sy);
        }
    } else if (x != 0 || y != 0) {
        const double c = std::cos(static_cast<double>(Kat));
        const double n = std::sin(static_cast<double>(Kat));
        // Axis scales come first, then the rotation, then the common scale s. Rounding before the
        // anchor is added keeps the shape's pixels the same wherever it is placed.
        px = Zaokr((x * static_cast<double>(sx) * c - y * static_cast<double>(sy) * n) * s);
        py = Zaokr((x * static_cast<double>(sx) * n + y * static_cast<double>(sy) * c) * s);
    }
    return {Zaokr(px + dx), Zaokr(py + dy)};
}

void TPKW::ObrysSzablonu(int32_t Szablon, float sx, float sy, float s, float Kat, int32_t ax, int32_t ay,
                         TRect& r) const
{
    // An unresolved index such as -1 leaves r as it was.
    if (!pkw::Poprawny(FSzablony, Szablon))
        return;
    const TPKWSzablonSymb& t = FSzablony[static_cast<size_t>(Szablon)];
    // The model's counter-clockwise angle turned into the screen's y-down frame.
    const float Fi = Kat != 0 ? -Kat : 0.0f;
    for (size_t i = 0; i < t.PLinie.size(); ++i) {
        // Half the line's thickness as a margin around each vertex: thickness 3 at FkZ 2 gives 3
        // pixels. It comes from the template's default state, not from the element's current one,
        // and sx and sy do not affect it.
        const int32_t m = Sufit(static_cast<double>(t.StanDomyslny.PLinie[i].Grubosc) * FkZ * 0.5);
        for (const TPoint& p : t.PLinie[i].Punkty) {
            const TPoint q = PrzeksztalcPunkt(p.X, p.Y, sx, sy, s, Fi, ax, ay);
            PoszerzProstokat(q.X, q.Y, m, m, r);
        }
    }
    for (size_t i = 0; i < t.Kola.size(); ++i) {
        const TPKWElemKolo& k = t.Kola[i];
        // The radius grows with FkZ alone; sx and sy move the centre but do not stretch the
        // circle.
        const int32_t m =
            Sufit((static_cast<double>(t.StanDomyslny.Kola[i].Grubosc) * 0.5 + k.Promien) * FkZ);
        const TPoint q = PrzeksztalcPunkt(k.x, k.y, sx, sy, s, Fi, ax, ay);
        PoszerzProstokat(q.X, q.Y, m, m, r);
    }
    for (size_t i = 0; i < t.Opisy.size(); ++i) {
        const TPKWElemOpis& o = t.Opisy[i];
        const TPKWStanOpis& st = t.StanDomyslny.Opisy[i];
        const TPoint q = PrzeksztalcPunkt(o.x, o.y, sx, sy, s, Fi, ax, ay);
        // The rotation moves the text's anchor but not its box, which stays upright.
        RamkaTekstu(q.X, q.Y, o.Rozmiar, st.Pogrubiony, o.Czcionka, st.Tekst, static_cast<uint8_t>(o.Wyrownanie),
                    r);
    }
}
