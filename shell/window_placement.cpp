// The geometry of a window placed by the post configuration.

#include "shell/window_placement.h"

#include "core/text_pl.h"

TORVAFormBounds DomyslnyRozmiarOkna(int32_t WysokoscEkranu) {
    if (WysokoscEkranu >= 900) return {0, 0, 1024, 768};
    return {0, 0, 900, 668};
}

TPolozenieOkna PolozenieOkna(const TORVAFormBounds& Ekran, const TORVAFormBounds& ObszarRoboczy, int32_t X,
                             int32_t Y, int32_t Szer, int32_t Wys, const std::string& Tryb) {
    TPolozenieOkna p;
    p.Tryb = UpperCasePL(Tryb);
    // A window of the default size is never borderless.
    if (Szer == -1 || Wys == -1) {
        const TORVAFormBounds d = DomyslnyRozmiarOkna(Ekran.Height);
        Szer = d.Width;
        Wys = d.Height;
        if (p.Tryb == "F") p.Tryb = "O";
    }
    p.Granice = {X, Y, Szer, Wys};
    // Both must be -1; a single -1 is taken as a real coordinate. Centring returns before the work
    // area corrections, so mode "F" survives it.
    if (X == -1 && Y == -1) {
        p.Granice = CenterOnMonitor(p.Granice, Ekran);
        return p;
    }
    const auto popraw = [&p](int32_t& Wartosc, int32_t Nowa) {
        Wartosc = Nowa;
        if (p.Tryb == "F") p.Tryb = "O";
    };
    TORVAFormBounds& g = p.Granice;
    const TORVAFormBounds& o = ObszarRoboczy;
    // The right edge goes before the left, and the bottom before the top, so an oversized window
    // ends with its left and top edges visible. Example: width 1200 in a work area from 0 to 1000
    // with Left 50 is first moved to -200, then to 0.
    if (g.Left + g.Width > o.Left + o.Width) popraw(g.Left, o.Left + o.Width - g.Width);
    if (g.Left < o.Left) popraw(g.Left, o.Left);
    if (g.Top + g.Height > o.Top + o.Height) popraw(g.Top, o.Top + o.Height - g.Height);
    if (g.Top < o.Top) popraw(g.Top, o.Top);
    return p;
}
