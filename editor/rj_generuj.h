#pragma once
// The window-free rules of the editor's train generation ("Generuj rozkład
// jazdy pociągu") and automatic completion ("Autouzupełnienie pól rozkładu
// jazdy"): the generation grid's rows filled from a train, running times
// completed from the other trains, the times computed from the stops and
// running times and written into the train; the completion's default carrier
// lines and the table text made of a memo's lines.
//
// A grid row is one point: its name, its minimum stop in minutes and the
// running time in minutes to the point of the next row. Times are days.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "timetable/mrj.h"

using TRJWierszGen = std::array<std::string, 3>;
using TRJSiatkaGen = std::vector<TRJWierszGen>;

// One point being generated; -1 for a time that is not there.
struct TRJGenPunkt {
    std::string Nazwa;
    double Postoj = 0.0;    // minutes
    double CzasJazdy = 0.0; // minutes to the next point
    double Prz = -1.0;
    double Odj = -1.0;
};

// The rows of train n's points (name, "tmin" unless "0", running time to
// the next point in whole minutes, at least 1, empty when a time is missing)
// and the first point's departure as "hh:mm:ss" (empty without points).
TRJSiatkaGen RJSiatkaZTrasy(const TMRJ& M, int32_t n, std::string& CzasOdj);

// Every empty running time between two named rows filled from the pairs of
// consecutive points of the timetable's trains between those names: trains
// of kind Rodzaj before those whose kind has its first letter, before the
// others; the same direction before the opposite one; the shortest wins.
void RJUzupelnijCzasyJazdy(const TMRJ& M, const std::string& Rodzaj, TRJSiatkaGen& Wiersze);

// The points of the rows from the first down to the first unnamed row, their
// times counted from the departure at the first point (OdOdjazdu) or back
// from the arrival at the last, rounded to whole minutes when Zaokraglaj.
// False (Punkty untouched) for a missing start time, fewer than two points,
// a negative or unreadable stop or a running time that is missing or not
// above 0.
bool RJGenerujPunkty(const TRJSiatkaGen& Wiersze, bool OdOdjazdu, const std::string& Czas, bool Zaokraglaj,
                     std::vector<TRJGenPunkt>& Punkty);

// A time rounded to the whole minute unless its seconds are 0: 30 seconds
// and less down, more up.
double RJZaokraglijDoMinuty(double T);

// Train n made of the points: surplus points deleted from its end, the
// others renamed and retimed, new ones appended, "tmin" of each set.
void RJZapiszPunkty(TMRJ& M, int32_t n, const std::vector<TRJGenPunkt>& Punkty);

// The completion dialog's default carrier lines.
const TOUArrayOfString& RJDomyslniPrzewoznicy();
// A table text of a memo's lines: the non-empty lines joined by ";", then
// ", " to ",", "; " to ";" and ": " to ";".
std::string RJTekstTabeli(const TOUArrayOfString& Linie);
