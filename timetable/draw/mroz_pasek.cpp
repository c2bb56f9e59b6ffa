/*
 * Paints the strip in layers on a canvas the caller has already sized: the fill, the optional red
 * bars, then the two texts, so the order of the calls decides what covers what.
 */
#include "timetable/draw/mroz_pasek.h"

namespace {

constexpr TColor KCzarny = 0x000000;
constexpr TColor KCzerwony = 0x0000FF;

}  // namespace

void RysujPasekRoz(TOUCanvas& Canvas, const TFormRozPasek& Pasek)
{
    const int32_t w = Canvas.Width();
    const int32_t h = Canvas.Height();
    Canvas.Brush = TOUBrush{Pasek.Tlo, bsSolid};
    Canvas.FillRect(TRect{0, 0, w, h});
    if (Pasek.CzerwonePasy) {
        Canvas.Brush.Color = KCzerwony;
        Canvas.FillRect(TRect{91, 0, 127, h});
        Canvas.FillRect(TRect{146, 0, 182, h});
        Canvas.Brush.Color = Pasek.Tlo;
    }
    // The texts stand on the strip's own colours.
    Canvas.Brush.Style = bsClear;
    // Starting from a default font keeps a style left on the canvas out of the form code; bold is
    // switched on only for the serial.
    Canvas.Font = TOUFont{};
    Canvas.Font.Name = "Times New Roman";
    Canvas.Font.SetSize(7);
    Canvas.Font.Color = KCzarny;
    Canvas.TextOut(5, 2, Pasek.Napis);
    Canvas.Font.Name = "Courier New";
    Canvas.Font.SetSize(10);
    Canvas.Font.Style = fsBold;
    if (!Pasek.NrDruku.empty()) Canvas.TextOut(220, 1, Pasek.NrDruku);
}
