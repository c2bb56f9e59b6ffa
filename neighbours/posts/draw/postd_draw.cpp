/*
 * Paints a snapshot of a TPostD as text rows and small coloured marks. RysujStan writes the title
 * line, then walks one column cursor through the crossings, the trains and the scheduled actions.
 * For each column it calls Zawin, draws, and then advances the index, so the wrap test applies to
 * the column about to be drawn. Helpers that fill shapes put the brush colour back, while the pen
 * and font colours set at the start stay on the canvas.
 */
#include "neighbours/posts/draw/postd_draw.h"
#include "core/colors.h"
#include "core/concat.h"

#include <array>

namespace {


constexpr int32_t kSzerokoscKolumnyPosterunku = 128;
constexpr int32_t kWysokoscPasaPosterunku = 240;

// The current column: its index and the top of its band.
struct TKolumnaPosterunku {
    int32_t c = 0;
    int32_t y0 = 20;
    // Left reference of the column. Texts add 15 to it, so column 0 has x0 -10 and text at 5, and
    // column 2 has 246 and 261.
    int32_t x0() const { return c * kSzerokoscKolumnyPosterunku - 10; }
};

// Before a column is used: one that would reach past the canvas's right edge
// starts a new band at the left.
void Zawin(TKolumnaPosterunku& k, const TOUCanvas& C)
{
    // With a width of 400, columns 0 to 2 fit (3 * 128 = 384) and column 3 wraps, as 512 exceeds
    // 400. On a canvas narrower than 128 even column 0 wraps, so every column opens a new band.
    if ((k.c + 1) * kSzerokoscKolumnyPosterunku > C.Width()) {
        k.c = 0;
        k.y0 += kWysokoscPasaPosterunku;
    }
}

// A filled mark in its colour; the brush colour before it is kept.
void Wypelnij(TOUCanvas& C, const TRect& R, TColor Kolor)
{
    const TColor przed = C.Brush.Color;
    C.Brush.Color = Kolor;
    C.FillRect(R);
    C.Brush.Color = przed;
}

// Moves a copy of the pattern by dx and dy and fills it; the shared constant shapes stay as they
// are.
void Strzalka(TOUCanvas& C, const std::array<TPoint, 6>& Wzor, int32_t dx, int32_t dy, TColor Kolor)
{
    std::array<TPoint, 6> p = Wzor;
    for (TPoint& q : p) q = {q.X + dx, q.Y + dy};
    const TColor przed = C.Brush.Color;
    C.Brush.Color = Kolor;
    C.Polygon(p);
    C.Brush.Color = przed;
}

// Points are relative to the column's x0 plus the label width, and to the track's row. The tip is
// at x 55 here and at x 60 in the left arrow, so the two stand side by side.
constexpr std::array<TPoint, 6> kWPrawo = {{{50, 109}, {51, 109}, {55, 113}, {55, 114}, {51, 118}, {50, 118}}};
constexpr std::array<TPoint, 6> kWLewo = {{{65, 109}, {64, 109}, {60, 113}, {60, 114}, {64, 118}, {65, 118}}};

// Index i must be valid in the element lists, LPoc, TimSt and Reczne alike; TPostD::UstawPrzejazdy
// gives them one common length. The per-track arrays share their length in the same way through
// SetTory.
void KolumnaPrzejazdu(const TPostD& P, TOUCanvas& C, const TKolumnaPosterunku& k, size_t i, bool mirrored)
{
    const int32_t x = k.x0() + 15;
    const int32_t y0 = k.y0;
    C.TextOut(x, y0 + 2, "przejazd " + std::to_string(i + 1));
    C.TextOut(x, y0 + 32,
              std::to_string(P.ElRgP[i].size()) + " RgP, " + std::to_string(P.ElRgL[i].size()) + " RgL, " +
                  std::to_string(P.ElSD[i].size()) + " SD");
    const int32_t lpoc = P.LPoc[i];
    // Takes the closure offset out of the count and shows it as a letter: 10002 gives "LPoc: 2 z",
    // 3 gives "LPoc: 3".
    std::string t = lpoc >= 10000 ? "LPoc: " + std::to_string(lpoc - 10000) + " z" : "LPoc: " + std::to_string(lpoc);
    if (P.Reczne[i]) t += " m";
    C.TextOut(x, y0 + 62, t);
    // The mark tests the raw milliseconds, so at 500 it is already red although the text below
    // still says 0.
    Wypelnij(C, TRect{k.x0() + 63, y0 + 65, k.x0() + 70, y0 + 72}, P.TimSt[i] != 0 ? clRed : clSilver);
    C.TextOut(x, y0 + 77, "timSt: " + std::to_string(P.TimSt[i] / 1000));

    const bool glowny = static_cast<int32_t>(i) == P.NumGl;
    // A fixed sample text sets the arrows' place, so they line up in all rows whatever the track
    // is called.
    const int32_t w = C.TextWidth("tor 0");
    for (size_t j = 0; j < P.NazwyTorow.size(); ++j) {
        const int32_t dy = 15 * static_cast<int32_t>(j);
        std::string tor = "tor " + P.NazwyTorow[j];
        if (P.TZP[j]) tor += " TZP";
        if (P.R2K[j]) tor += " R2K";
        if (P.ZMK[j]) tor += " ZMK";
        if (P.ZZP[j]) tor += " ZZP";
        C.TextOut(x, y0 + 107 + dy, tor);
        if (!glowny || !P.TorSem[j]) continue;
        // Sem is 1 for P and -1 for N. Unmirrored, 1 lights the right arrow; mirrored, wPrawo is
        // -1 and the same 1 lights the left one. At 0 neither lights.
        const int8_t wPrawo = mirrored ? -1 : 1;
        Strzalka(C, kWPrawo, k.x0() + w, y0 + dy, P.Sem[j] == wPrawo ? clLime : clSilver);
        Strzalka(C, kWLewo, k.x0() + w, y0 + dy, P.Sem[j] == -wPrawo ? clLime : clSilver);
        Wypelnij(C, TRect{k.x0() + 98, y0 + 110 + dy, k.x0() + 105, y0 + 117 + dy}, P.TZP[j] ? clYellow : clSilver);
    }
}

std::string OpisWpisu(const TPostD& P, const TPDZbliz& z)
{
    // A number outside the tracks is shown raw in brackets, so an unknown track reads "[-1]".
    std::string tor =
        z.Tor >= 0 && z.Tor < P.LiczbaTorow() ? P.NazwaToru(z.Tor) : Concat("[", std::to_string(z.Tor), "]");
    if (z.Tor2 >= 0 && z.Tor2 < P.LiczbaTorow() && z.Tor2 != z.Tor) tor.append("/").append(P.NazwaToru(z.Tor2));
    // Negative values are state codes, not times; dividing them would turn -1, -2 and -3 all into
    // 0. A positive 65000 becomes 65.
    const int32_t t = z.T > 0 ? z.T / 1000 : z.T;
    return z.Numer + " tor " + tor + " t=" + std::to_string(t) + " coz=" + std::to_string(z.TCoZ / 1000);
}

}  // namespace

void RysujStan(const TPostD& Post, TOUCanvas& Canvas, const std::string& nazwa, bool mirrored)
{
    TOUCanvas& C = Canvas;
    C.Pen.Color = clWindowText;
    C.Font.Color = clWindowText;
    const TFontStyles styl = C.Font.Style;
    C.Font.Style = static_cast<TFontStyles>(styl | fsBold);
    C.TextOut(5, 5, nazwa);
    C.Font.Style = static_cast<TFontStyles>(styl & ~fsBold);
    std::string opis = " (" + Post.NazwiskoDyzurnego() + ")";
    if (Post.ZZPWsz) opis += " ZZP";
    if (Post.TKoniec != -2) opis += " koniec=" + std::to_string(Post.TKoniec);
    if (Post.AutoZmk != 0) opis += " autoZmk=" + std::to_string(Post.AutoZmk);
    // Continues the line where the title left the pen, so nothing may be drawn between the two
    // TextOut calls.
    C.TextOut(C.PenPos.X, 5, opis);

    TKolumnaPosterunku k;
    for (size_t i = 0; i < Post.LPoc.size(); ++i) {
        Zawin(k, C);
        KolumnaPrzejazdu(Post, C, k, i, mirrored);
        ++k.c;
    }

    Zawin(k, C);
    const int32_t x = k.x0() + 15;
    C.TextOut(x, k.y0 + 2, mirrored ? "<- kierunek P" : "-> kierunek P");
    const int32_t nP = static_cast<int32_t>(Post.ZblP.size());
    for (int32_t e = 0; e < nP; ++e) C.TextOut(x, k.y0 + 32 + 15 * e, OpisWpisu(Post, Post.ZblP[static_cast<size_t>(e)]));
    // The N part slides down with the length of the P list: with two P trains its heading is at y0
    // + 77 and its first entry at y0 + 107.
    C.TextOut(x, k.y0 + 47 + 15 * nP, mirrored ? "-> kierunek N" : "<- kierunek N");
    for (size_t e = 0; e < Post.ZblN.size(); ++e)
        C.TextOut(x, k.y0 + 77 + 15 * nP + 15 * static_cast<int32_t>(e), OpisWpisu(Post, Post.ZblN[e]));
    ++k.c;

    Zawin(k, C);
    C.TextOut(k.x0() + 15, k.y0 + 2, "zdarzenia");
    for (size_t e = 0; e < Post.Zdarzenia.size(); ++e) {
        const TPDOdp& o = Post.Zdarzenia[e];
        // Only the first key is shown. Times are cut to whole seconds, so an action due within a
        // second reads t=0.
        std::string t = "r=" + std::to_string(o.Rodzaj) + " t=" + std::to_string(o.T / 1000);
        if (!o.Klucz1.empty()) t += " n=" + o.Klucz1;
        C.TextOut(k.x0() + 15, k.y0 + 32 + 15 * static_cast<int32_t>(e), t);
    }
}
