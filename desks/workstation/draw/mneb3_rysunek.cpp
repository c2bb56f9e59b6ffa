// The EB3 workstation's window pictures and selection frames.

#include "desks/workstation/draw/mneb3_rysunek.h"

#include <algorithm>

#include "core/draw/watermark.h"
#include "desks/diagram/draw/pkw_rysuj.h"

namespace {

// The union of two rectangles; an empty one adds nothing.
TRect Suma(const TRect& a, const TRect& b)
{
    // A rectangle counts as empty only when it has neither width nor height. Without this test the
    // zero rectangle of an absent track would stretch the frame to the origin.
    if (b.Right <= b.Left && b.Bottom <= b.Top) return a;
    if (a.Right <= a.Left && a.Bottom <= a.Top) return b;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Shifts the rectangle by (dx, dy) and grows it by Wiecej on each side. Left 10 and Right 20 with
// dx 0 and Wiecej 1 are passed on as 9 and 22.
void Ramka(TOUCanvas& c, const TRect& r, int32_t dx, int32_t dy, int32_t Wiecej)
{
    c.Rectangle(r.Left + dx - Wiecej, r.Top + dy - Wiecej, r.Right + dx + 1 + Wiecej, r.Bottom + dy + 1 + Wiecej);
}

}  // namespace

void RysujZaznaczenieEB3(TMNEB3& S, TOUCanvas& c, bool Faza, float SrodekX, float SrodekY, float Zoom)
{
    const TPKW& d = S.PKW;
    // The canvas position of the diagram's zero point serves as one offset for all frames. It is
    // added without scaling, so the ProstCaly rectangles must already be in pixels at this zoom.
    const int32_t dx = TPKW::EkranX(static_cast<uint16_t>(c.Width()), 0.0f, SrodekX, Zoom);
    const int32_t dy = TPKW::EkranY(static_cast<uint16_t>(c.Height()), 0.0f, SrodekY, Zoom);
    c.Brush.Style = bsClear;
    c.Pen.Width = 1;
    c.Pen.Color = 0x00FF00;
    // Only the frames of switches and derailers use this: they pulse, one pixel larger on each
    // side while Faza holds. The other frames keep their size.
    const int32_t wiecej = Faza ? 1 : 0;
    // A track number outside the diagram gives an empty rectangle, which Suma then ignores.
    auto tor = [&d](int32_t t) { return t >= 0 && t < d.TorLiczba() ? d.Tory()[static_cast<std::size_t>(t)].ProstCaly : TRect{}; };
    for (int32_t i = 0; i < d.TorLiczba(); ++i)
        if (d.TorZaznaczony(i) && !d.TorPolaczony(i)) Ramka(c, d.Tory()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.ZwrLiczba(); ++i) {
        if (!d.ZwrZaznaczony(i)) continue;
        const TPKWZwr& z = d.Zwrotnice()[static_cast<std::size_t>(i)];
        // The frame encloses the switch together with its three adjoining tracks, as far as these
        // exist.
        Ramka(c, Suma(Suma(Suma(z.ProstCaly, tor(z.TorK)), tor(z.Tor1)), tor(z.Tor2)), dx, dy, wiecej);
    }
    for (int32_t i = 0; i < d.WkLiczba(); ++i) {
        if (!d.WkZaznaczony(i)) continue;
        const TPKWWk& w = d.Wykolejnice()[static_cast<std::size_t>(i)];
        Ramka(c, Suma(Suma(w.ProstCaly, tor(w.Tor1)), tor(w.Tor2)), dx, dy, wiecej);
    }
    for (int32_t i = 0; i < d.SygnLiczba(); ++i)
        if (d.SygnZaznaczony(i)) Ramka(c, d.Sygnaly()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.BlokLiczba(); ++i)
        if (d.BlokZaznaczony(i)) Ramka(c, d.Bloki()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.PrzejLiczba(); ++i)
        if (d.PrzejZaznaczony(i)) Ramka(c, d.Przejazdy()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.OpisLiczba(); ++i)
        if (d.OpisZaznaczony(i)) Ramka(c, d.Opisy()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.PLiniaLiczba(); ++i)
        if (d.PLiniaZaznaczona(i)) Ramka(c, d.PLinie()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    for (int32_t i = 0; i < d.SymbolLiczba(); ++i)
        if (d.SymbolZaznaczony(i)) Ramka(c, d.Symbole()[static_cast<std::size_t>(i)].ProstCaly, dx, dy, 0);
    // Candidates are framed only while Faza is false, so they blink; the green frames above are
    // drawn in both phases.
    if (S.Kandydaci.empty() || Faza) return;
    c.Pen.Color = 0xFFFF00;
    for (int32_t k : S.Kandydaci)
        if (k >= 0 && k < d.SygnLiczba()) Ramka(c, d.Sygnaly()[static_cast<std::size_t>(k)].ProstCaly, dx, dy, 0);
}

void RysujOknoEB3(TMNEB3& S, int32_t Nr, TOUCanvas& Plotno)
{
    // The window number and then its picture number are checked before use; a negative picture
    // number leaves the canvas untouched.
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= S.Okna.size()) return;
    const int32_t o = S.Okna[static_cast<std::size_t>(Nr)].Obraz;
    if (o < 0 || static_cast<std::size_t>(o) >= S.Obrazy.size()) return;
    const TObrazMon& p = S.Obrazy[static_cast<std::size_t>(o)];
    const float zoom = S.PKW.SkalaBazowa() * p.Zoom;
    // The diagram gets the lit phase only if something in it flashes. The frames below take S.Faza
    // directly and so pulse over a diagram at rest too.
    const bool faza = S.PKW.JestMiganie() && S.Faza;
    Rysuj(S.PKW, Plotno, faza, p.X, p.Y, zoom, true, S.Opcje);
    // The frames need the same centre and zoom as the diagram just drawn, or they would lie beside
    // their elements.
    if (S.Zaznaczenie || !S.Kandydaci.empty()) RysujZaznaczenieEB3(S, Plotno, S.Faza, p.X, p.Y, zoom);
    DrawWatermark(Plotno);
}
