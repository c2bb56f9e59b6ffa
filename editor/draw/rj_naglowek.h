#pragma once
// The header line over the editor's diagrams: the window's dates and times
// at the left, the title in the middle, the warning and the current time at
// the right, in 10 pt at y = 8.

#include <cstdint>
#include <string>

class TOUCanvas;

void RJRysujNaglowekWykresu(TOUCanvas& Canvas, const std::string& Tytul, bool Ostrzezenie, double Biezacy,
                            double Koniec, double Poczatek, int32_t DzienOdn, bool CzasBiezacy);
