// Texts measured on a small scratch canvas with the painter's font rules.

#include "desks/diagram/draw/pkw_miara.h"

TPKWMiaraCanvas::TPKWMiaraCanvas()
    : FCanvas(1, 1)
{
}

void TPKWMiaraCanvas::Mierz(const std::string& Czcionka, int32_t Wysokosc, bool Pogrubiony, const std::string& Tekst,
                            int32_t& Szer, int32_t& Wys)
{
    FCanvas.Font.Name = Czcionka;
    FCanvas.Font.Height = Wysokosc;
    FCanvas.Font.Style = Pogrubiony ? fsBold : 0;
    Szer = FCanvas.TextWidth(Tekst);
    Wys = FCanvas.TextHeight(Tekst);
}
