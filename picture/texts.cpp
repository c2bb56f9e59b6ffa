/*
 * Turns element state into label strings and places a label from its text width and the element's
 * heading; nothing is kept between calls.
 */
#include "picture/texts.h"

#include <cmath>

#include "core/concat.h"

TPolozenieTekstu PolozenieEtykiety(int32_t SzerTekstu, double Kurs, int32_t X, int32_t Y)
{
    // The cosine bracket equals cos^2 Kurs: a 60-pixel text gets d = 35 at heading 0 and 11 at a
    // right angle.
    const double d = 11.0 + (SzerTekstu / 2.0 - 6.0) * (0.5 * std::cos(2.0 * Kurs) + 0.5);
    return TPolozenieTekstu{X - SzerTekstu / 2 - static_cast<int32_t>(std::nearbyint(d * std::cos(Kurs))),
                            Y - 6 + static_cast<int32_t>(std::nearbyint(d * std::sin(Kurs)))};
}

std::string ZnakWykolejnicy(float Pol, bool OtwPl)
{
    if (Pol == 0.0f) return OtwPl ? " (-)" : " (+)";
    if (Pol == 1.0f) return OtwPl ? " (+)" : " (-)";
    return " (...)";
}

std::string OpisWskaznikaDebug(int64_t Nr, float Wart1, float Wart2)
{
    return Concat("[", TekstLiczby(Nr), "] p1=", TekstKwoty(Wart1), " p2=", TekstKwoty(Wart2));
}
