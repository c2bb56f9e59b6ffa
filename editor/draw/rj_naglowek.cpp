#include "editor/draw/rj_naglowek.h"

#include "core/draw/canvas.h"
#include "editor/rj_wykres.h"

void RJRysujNaglowekWykresu(TOUCanvas& Canvas, const std::string& Tytul, bool Ostrzezenie, double Biezacy,
                            double Koniec, double Poczatek, int32_t DzienOdn, bool CzasBiezacy)
{
    TOUCanvas& c = Canvas;
    c.Font.SetSize(10);
    const int32_t y = 8;
    c.TextOut(10, y, RJNaglowekZakresu(DzienOdn, Poczatek, Koniec));
    c.TextOut(c.Width() / 2 - c.TextWidth(Tytul) / 2, y, Tytul);
    const std::string prawy = RJNaglowekBiezacy(DzienOdn, Ostrzezenie, CzasBiezacy, Biezacy);
    if (!prawy.empty()) c.TextOut(c.Width() - c.TextWidth(prawy) - 10, y, prawy);
}
