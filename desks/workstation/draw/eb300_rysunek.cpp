// The EB300 workstation's markers.

#include "desks/workstation/draw/eb300_rysunek.h"

#include <cmath>

void RysujZaznaczenieEB300(const TMNEB300& S, int32_t Nr, TOUCanvas& c)
{
    if (!S.ZnacznikiWidoczne) return;
    const TPoint o = S.PoczatekObrazu(Nr);
    // The circle's radius follows the picture's scale, in whole pixels: a scale of 0.9 gives 22.5,
    // which rounds to the even 22 in the default rounding mode.
    const int32_t R = static_cast<int32_t>(std::nearbyint(25.0 * S.SkalaObrazu0()));
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsClear;
    for (int32_t k = 0; k < LiczbaKlasZn; ++k) {
        const auto& l = S.Znaczniki[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < l.size(); ++i) {
            const TMNEB300PmZaznElem& e = l[i];
            // The position in the list doubles as the track number, so this list must run parallel
            // to the diagram's tracks.
            if (k == ZnTor && S.PKW.TorPolaczony(static_cast<int32_t>(i))) continue;
            const bool tabl = e.Tabliczka && e.OknoTabliczki == Nr;
            TColor kolor = -1;
            // The order sets the priority: the plate's red hides the hover colour, which hides the
            // selection, which hides the previous selection. -1 means no frame.
            if (tabl)
                kolor = 0x0000FF;
            else if (e.Wskazany)
                kolor = 0x00FFFF;
            else if (e.Zaznaczony)
                kolor = 0xFFC000;  // (0, 192, 255)
            else if (e.Poprzednio)
                kolor = 0x00FF00;
            if ((kolor == -1 && !e.KoniecTrasy && !e.Kandydat) || !e.Ramka()) continue;
            if (kolor != -1) {
                c.Pen.Color = kolor;
                // One rectangle is a pixel wider, the other a pixel taller; together they form a
                // thick frame with its corner pixels left open.
                c.Rectangle(o.X + e.Left - 1, o.Y + e.Top, o.X + e.Right + 2, o.Y + e.Bottom + 1);
                c.Rectangle(o.X + e.Left, o.Y + e.Top - 1, o.X + e.Right + 1, o.Y + e.Bottom + 2);
            }
            const TPoint s{o.X + (e.Left + e.Right) / 2, o.Y + (e.Top + e.Bottom) / 2};
            if (e.KoniecTrasy) {
                c.Pen.Color = 0x806000;  // (0, 96, 128)
                c.Ellipse(s.X - R, s.Y - R, s.X + R + 1, s.Y + R + 1);
            }
            if (tabl) {
                for (const TMNEB300PmTabl& t : S.Tabliczki) {
                    if (t.Okno != Nr || t.Klasa != k || t.Element != static_cast<int32_t>(i)) continue;
                    c.Pen.Color = 0x0000FF;
                    c.Pen.Style = psDot;
                    c.MoveTo(s.X, s.Y);
                    c.LineTo(t.X, t.Y - 35);
                    // The next element's frame uses the same pen and must not come out dotted.
                    c.Pen.Style = psSolid;
                    break;
                }
            }
        }
    }
}
