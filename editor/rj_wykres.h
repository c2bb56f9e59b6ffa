#pragma once
// The traffic diagram page's rules that need no window: the time window on
// the screen and from the export dialog, the header's texts, the times typed
// into "Ustaw...", the image file's name and size, and the retiming of the
// selected train with the mouse wheel. Times are days from 0:00 of the
// reference Monday (day number DzienOdn).

#include <cstdint>
#include <string>

#include "timetable/mrj.h"

// The window around the centre for a time axis of L pixels at Skala pixels
// per hour.
void RJOknoCzasu(double Srodek, int32_t L, double Skala, double& Od, double& Do);
// "rrrr.mm.dd hh:mm" of a time.
std::string RJTekstCzasu(int32_t DzienOdn, double Czas);
// The export dialog's own range ("rrrr.mm.dd hh:mm" each); false when a text
// does not read or the range is negative or longer than 7 days.
bool RJZakresWlasny(const std::string& Od, const std::string& Do, int32_t DzienOdn, double& Start, double& Koniec);
// An answer of "Ustaw...": "rrrr.mm.dd hh:mm", a date alone (with the
// centre's time of day), "hh:mm" alone (on the centre's day); 0 for anything
// else or what does not read.
double RJCzasUstawiony(const std::string& Odpowiedz, int32_t DzienOdn, double Srodek);

// The header's left text: both ends of the window with dates and weekdays
// (Krotko: the weekdays' short names).
std::string RJNaglowekZakresu(int32_t DzienOdn, double Od, double Do, bool Krotko = false);
// The header's right text: the warning and, with CzasBiezacy, the current
// time, three blanks between them.
std::string RJNaglowekBiezacy(int32_t DzienOdn, bool Ostrzezenie, bool CzasBiezacy, double Biezacy);

// The image file's name for the chosen filter: 1 ".png" and 2 ".bmp"
// appended unless the name ends with it (letter case counts), 3 as it is.
std::string RJPlikObrazu(const std::string& Plik, int32_t Filtr);
// The export size from its texts: whole numbers from 200 to 16384.
bool RJRozmiarObrazu(const std::string& Szer, const std::string& Wys, int32_t& W, int32_t& H);
// "Dopasuj": the width (vertical time axis) or height (horizontal) that
// gives the section's length PxNaKm pixels per km, plus 100; false when the
// px/km text is no whole number or neither length is known.
bool RJDopasujRozmiar(const std::string& PxNaKm, double DlugoscPozioma, double DlugoscPionowa, int32_t& W,
                      int32_t& H);

// Shifts the selected train's times by Krok minutes with the wheel: mode 0
// the whole train from the picked end on, 1 the run at the picked end, 2
// that run extended over the points where the train does not stop, 3 the
// picked time alone. The extended ends of mode 2 are worked out once per
// selection and kept in RozszOdj, RozszPrz (-1 = not yet). Nothing is
// written when a running time would become shorter than 30 s or any time
// difference longer than 0.95 day. The number of times written.
int32_t RJPrzesunCzasy(TMRJ& M, const TMRJWykresZazn& Zazn, int32_t Tryb, int32_t Krok, int32_t& RozszOdj,
                       int32_t& RozszPrz);
