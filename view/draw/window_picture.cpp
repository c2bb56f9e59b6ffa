/*
 * Composes a view window's picture in two layers. The fixed layer is kept in bmpTlo and redrawn
 * only when okno.Przerysuj asks for it; each normal call copies it to bmpObraz and draws the
 * changing layer and the overlays on top. In debug mode both layers go straight into bmpObraz.
 */
#include "view/draw/window_picture.h"

#include "core/colors.h"
#include "core/draw/watermark.h"
#include "picture/draw/picture.h"
#include "station/srk.h"

namespace {

constexpr TColor KCiemneTlo = 0x383838;  // red, green and blue 56 each
constexpr TColor KBialy = 0xFFFFFF;
constexpr TColor KCzarny = 0x000000;
constexpr TColor KCzerwony = 0x0000FF;

void UstawKolory(TOUCanvas& c, bool ciemne)
{
    c.Brush.Color = ciemne ? KCiemneTlo : KBialy;
    c.Brush.Style = bsSolid;
    c.Pen.Color = ciemne ? KBialy : KCzarny;
    c.Font.Color = c.Pen.Color;
}

}  // namespace

void TPSTObrazOkna::Komponuj(const TSRK& model, TPSTOkno& okno, bool parzystaSekunda)
{
    const int32_t szer = okno.ObrazSzer;
    const int32_t wys = okno.ObrazWys;
    if (bmpObraz.Width() != szer || bmpObraz.Height() != wys) {
        bmpTlo.SetSize(szer, wys);
        bmpObraz.SetSize(szer, wys);
        // After a resize the stored background no longer fits, so it is requested anew.
        okno.Przerysuj = true;
    }
    TOUView widok = okno.WidokAkt;
    widok.Width = szer;
    widok.Height = wys;

    // The colours are set with every redraw of the background and stay;
    // the foreground colour serves the texts drawn over the picture.
    TOUCanvas& c = bmpObraz;
    if (model.Debugmode) {
        // Debug drawing bypasses bmpTlo, so the flag stays set and the first normal call
        // afterwards rebuilds the background.
        okno.Przerysuj = true;
        UstawKolory(c, okno.Ciemne);
    } else if (okno.Przerysuj) {
        UstawKolory(bmpTlo, okno.Ciemne);
        UstawKolory(c, okno.Ciemne);
    }
    // Drawing the station may leave another pen colour; this one is put back for the frame and the
    // cross-hair.
    const TColor kolor = c.Pen.Color;
    if (model.Debugmode) {
        Rysuj(model, c, widok, true, true, true);
    } else {
        if (okno.Przerysuj) {
            okno.Przerysuj = false;
            Rysuj(model, bmpTlo, widok, true, true, false);
        }
        c.Draw(0, 0, bmpTlo.Image());
        Rysuj(model, c, widok, false, false, true);
    }
    DrawWatermark(c);
    c.Pen.Color = kolor;

    if (okno.Ramka) {
        const TPoint ramka[] = {{0, 0}, {0, wys - 1}, {szer - 1, wys - 1}, {szer - 1, 0}, {0, 0}};
        c.MoveTo(0, 0);
        for (std::size_t i = 1; i < std::size(ramka); ++i) c.LineTo(ramka[i].X, ramka[i].Y);
    }
    if (okno.Krzyz) {
        c.MoveTo(szer / 2 - 10, wys / 2);
        c.LineTo(szer / 2 + 11, wys / 2);
        c.MoveTo(szer / 2, wys / 2 - 10);
        c.LineTo(szer / 2, wys / 2 + 11);
    }
    int32_t yNapisu = 10;
    // Brush and font are saved because colours are set only with a background redraw; a red font
    // or clear brush left behind would last until then.
    const TOUBrush pedzel = c.Brush;
    const TOUFont czcionka = c.Font;
    c.Brush.Style = bsClear;
    if (okno.InfoMs > 0 && !okno.InfoTekst.empty()) {
        c.Font.Height = -32;
        c.Font.Color = kolor;
        c.TextOut(10, 10, okno.InfoTekst);
        // Moves the stop notice from y 10 to y 50, below the information text.
        yNapisu = 50;
    }
    if (okno.Zatrzymana && okno.PauzaMs == 0 && model.Tempo == 0.0f && parzystaSekunda) {
        c.Font.Height = -32;
        c.Font.Color = KCzerwony;
        c.TextOut(10, yNapisu, "Symulacja zatrzymana");
    }
    c.Brush = pedzel;
    c.Font = czcionka;
}
