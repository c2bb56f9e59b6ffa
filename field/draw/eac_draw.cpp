/*
 * Paints the relay states of Eac line ends and signal points as rows of lit or unlit arrows,
 * reading the devices without changing them. The whole-line overloads draw the title, then the end
 * columns, then the points through RysujPunkty, whose divisor sets how much room stays free on the
 * far side.
 */
#include "field/draw/eac_draw.h"

#include <cmath>

#include "core/colors.h"
#include "field/draw/block_draw.h"

namespace {

// Point i at the fraction (i + 1.5) / Dzielnik of the width, from the right
// with Prawa; halves round to even.
int32_t XPunktu(int32_t Szerokosc, int32_t i, int32_t Dzielnik, bool Prawa)
{
    const double f = (i + 1.5) / Dzielnik;
    // With width 600 and divisor 4, point 0 has f = 0.375 and lands at 225, or at 375 when counted
    // from the right.
    return static_cast<int32_t>(std::nearbyint(Szerokosc * (Prawa ? 1.0 - f : f)));
}

void RysujPunkty(TOUCanvas& C, const TEacLinia& Linia, int32_t Dzielnik, bool Prawa)
{
    for (int32_t i = 0; i < Linia.LiczbaPunktow(); ++i)
        Rysuj(C, Linia.Punkt(i), XPunktu(C.Width(), i, Dzielnik, Prawa));
}

}  // namespace

void Rysuj(TOUCanvas& C, const TEacS& K, const std::string& Podpis, bool Prawa)
{
    const TEacSStan& s = K.Stan();
    const int32_t w = C.Width();
    // Columns at 10 and 40 (the right column mirrored from the width).
    auto x = [&](int32_t Lewa, int32_t Prawa_) { return Prawa ? w - Prawa_ : Lewa; };
    // x takes an offset from the left edge and one from the right edge: x(10, 70) gives 10, or 530
    // at width 600, so a row keeps its reading order on both sides.
    RysujPodpis(C, x(35, 35), Podpis);
    RysujStyk(C, x(10, 70), "Wbl", s.Wbl, 25);
    RysujStyk(C, x(40, 40), "Pzk", s.Pzk, 25);
    // Inverted, unlike the other contacts: lit while Przyjazd is false.
    RysujStyk(C, x(10, 70), "Dp", !s.Przyjazd, 40);
    RysujStyk(C, x(40, 40), "Op", s.Odjazd, 40);
    RysujStyk(C, x(10, 70), "Nc", s.Nc, 55);
    RysujStyk(C, x(40, 40), "Ic", s.Ic, 55);
    RysujStyk(C, x(10, 70), "Ia", s.Ia, 70);
    RysujStyk(C, x(30, 50), "Ib", s.Ib, 70);
    RysujStyk(C, x(50, 30), "Id", s.Id, 70);
    RysujStyk(C, x(10, 70), "Zwbl", s.CzasZwbl > 0, 85);
    RysujStyk(C, x(45, 35), "Uml", s.Uml, 85);
    RysujStyk(C, x(10, 70), "ADp", s.CzasADp > 0, 100);
    RysujStyk(C, x(40, 40), "AOp", s.AOp, 100);
}

void Rysuj(TOUCanvas& C, const TEacO& P, int32_t X)
{
    const TEacOStan& s = P.Stan();
    C.Pen.Color = clWindowText;
    C.Font.Color = clWindowText;
    RysujStyk(C, X - 20, "IcP", s.IcP > 0.5f, 25);
    RysujStyk(C, X + 5, "IcN", s.IcN > 0.5f, 25);
    RysujStyk(C, X - 20, "Ia", s.Ia > 0.5f, 40);
    RysujStyk(C, X - 2, "Ib", s.Ib > 0.5f, 40);
    RysujStyk(C, X + 16, "Id", s.Id > 0.5f, 40);
    RysujStyk(C, X - 20, "ZP", s.ZP, 55);
    RysujStyk(C, X + 5, "ZN", s.ZN, 55);
    RysujStyk(C, X - 25, "AZP", s.AZP > 0.5f, 70);
    RysujStyk(C, X + 5, "AZN", s.AZN > 0.5f, 70);
}

void Rysuj(TOUCanvas& C, const TEacP& Linia, const std::string& Podpis, bool Prawa, const std::string& Tytul,
           const std::string& Sasiad)
{
    const int32_t w = C.Width();
    RysujPodpis(C, w / 2, Tytul);
    if (!Sasiad.empty()) {
        const TFontStyles styl = C.Font.Style;
        C.Font.Style = styl | fsBold;
        // Measured after bold is set, because the wider bold text would otherwise overrun the
        // margin.
        C.TextOut(Prawa ? 5 : w - C.TextWidth(Sasiad) - 5, 5, Sasiad);
        C.Font.Style = styl;
    }
    Rysuj(C, *Linia.Koniec(1), Podpis, Prawa);
    RysujPunkty(C, Linia, Linia.LiczbaPunktow() + 1, Prawa);
}

void Rysuj(TOUCanvas& C, const TEac& Linia, const std::string& Podpis1, bool Prawa, const std::string& Tytul,
           const std::string& Podpis2)
{
    RysujPodpis(C, C.Width() / 2, Tytul);
    Rysuj(C, *Linia.Koniec(1), Podpis1, Prawa);
    Rysuj(C, *Linia.Koniec(2), Podpis2, !Prawa);
    // Three points at width 600 stand at 180, 300 and 420, clear of both end columns; the divisor
    // n + 1 would give 225, 375 and 525.
    RysujPunkty(C, Linia, Linia.LiczbaPunktow() + 2, Prawa);
}
