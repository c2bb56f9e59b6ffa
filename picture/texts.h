#pragma once
// Texts of the station picture that need no canvas: the number formats of
// labels and debug texts, and the label rule that places an element's name
// beside it.
//
// Screen coordinates are pixels, y down; headings are radians
// counter-clockwise from the world x axis.

#include <cstdint>
#include <string>

#include "core/utils.h"

// Integers: decimal, with a minus sign when negative.
inline std::string TekstLiczby(int64_t Wartosc) { return std::to_string(Wartosc); }
// Amounts: rounded to ten-thousandths (halves to even), up to four decimals
// without trailing zeros (2.5, 3).
inline std::string TekstKwoty(float Wartosc) { return FloatToStrDec4(Wartosc); }
// Times: the time of day of a day count as "hh:mm".
inline std::string TekstCzasu(double Czas) { return TimeToHM(Czas); }

// Top-left corner of a text.
struct TPolozenieTekstu {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPolozenieTekstu&) const = default;
};

// The label rule: a text SzerTekstu pixels wide is centred about a point
// d = 11 + (SzerTekstu / 2 - 6) cos^2 Kurs pixels behind the anchor (X, Y),
// opposite to the element's heading, so that it stands further off when the
// element points sideways. Returns its top-left corner:
// x = X - SzerTekstu div 2 - round(d cos Kurs), y = Y - 6 + round(d sin Kurs).
TPolozenieTekstu PolozenieEtykiety(int32_t SzerTekstu, double Kurs, int32_t X, int32_t Y);

// The end position a derailer's label names after its name: " (+)" at
// position 0 and " (-)" at exactly 1, swapped for a derailer whose plus
// position is 1 (OtwPl); " (...)" while it moves between them.
std::string ZnakWykolejnicy(float Pol, bool OtwPl);

// An indicator board's debug label: "[" index "] p1=" first parameter
// " p2=" second parameter, the parameters as amounts.
std::string OpisWskaznikaDebug(int64_t Nr, float Wart1, float Wart2);
