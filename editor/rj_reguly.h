#pragma once
// The timetable editor's rules that need no window: the row-format lines
// cleaned, the companion files of a timetable, the type-ahead search of the
// train list, the "+N" times of the route fields, the two sorts, the cells
// of the train list and of the route grid, trains placed, duplicated and
// moved, the column lists, the reference Monday and the saved file's text.

#include <cstdint>
#include <functional>
#include <string>

#include "core/types.h"
#include "timetable/mrj.h"

// ---- Row format ----

// One line of the row-format dialog cleaned: every TAB and "," becomes a
// blank, every pair of blanks one blank (one pass over the text), leading
// and trailing blanks go.
std::string RJWierszFormatu(const std::string& Wiersz);
// The dialog's lines cleaned; empty lines are dropped.
TOUArrayOfString RJFormatZWierszy(const TOUArrayOfString& Wiersze);

// ---- Companion files ----

// The section file (".owr") beside a timetable for the value of its "post"
// (or "linia") attribute: Folder (ending with "/", or empty) + value +
// ".owr"; while no such file exists, with every blank as "_", then
// without Polish letters. The last candidate, whether it exists or not;
// empty when the value is empty or is no plain file name (it would name a
// file outside the folder).
std::string RJPlikOdcinkow(const std::string& Folder, const std::string& Wartosc,
                           const std::function<bool(const std::string&)>& Istnieje);
// The track-list file (".owt") of that candidate: every ".owr" as ".owt".
std::string RJPlikTorow(const std::string& PlikOdcinkow);

// ---- Type-ahead search of the train list ----

class TRJSzukanie {
public:
    // The key codes 0-9 and A-Z (upper case) take part; false for any other
    // key, which changes nothing. More than 2000 ms after the previous such
    // key the buffer starts again.
    bool Klawisz(int32_t Kod, int64_t Ms);
    const std::string& Bufor() const { return FBufor; }
    void Wyczysc();

private:
    std::string FBufor;
    int64_t FCzas = 0;
};

// The first train whose number, in ASCII upper case, begins with the text;
// -1 when none.
int32_t RJZnajdzPociag(const TMRJ& M, const std::string& Poczatek);

// ---- Times of the route fields ----

// A field "+N" (N a whole number of minutes, at least MinN) on a point that
// is not the first: the base time (a time-of-day text, empty = 00:00) plus N
// minutes as "hh:mm:ss"; any other field as it is.
std::string RJCzasPlus(const std::string& Pole, bool PierwszyPunkt, const std::string& Baza, int32_t MinN);
// A time field of a new point: empty or "-" no time (-1), else the time of
// day (00:00 when it has no digits).
double RJCzasPola(const std::string& Pole);
// Whether the text is a time of day: one to four groups of digits (hours
// 0 to 23, minutes and seconds 0 to 59, milliseconds 0 to 999) separated by
// ":" or ".", blanks around allowed.
bool RJCzasDoby(const std::string& Tekst);
// Whether a time field of a point may be stored: empty or "-" (no time), a
// "+" followed by a whole number of minutes (taken as the field rules say),
// or a time of day (RJCzasDoby).
bool RJPoleCzasuPoprawne(const std::string& Pole);
// Whether a number field (a minimum stop, a kilometre) may be stored: empty,
// or a number with "," or "." as the separator.
bool RJPoleLiczbyPoprawne(const std::string& Pole);

// ---- Train list ----

// The list's "N pociągów".
std::string RJLiczbaPociagow(int32_t N);
// The list's cell of train n for a column key: "odjp" the first point's
// departure, "przk" the last point's arrival, "obiegp"/"obiegn" the numbers
// of the trains before and after it in its circulation, any other key the
// train's attribute; an empty "stacjap"/"stacjak" names the first/last
// point (a known post by its second name).
std::string RJKomorkaWykazu(TMRJ& M, int32_t n, const std::string& Klucz);
// The route grid's cell of point k: the point's value (no inheritance); an
// empty "postobl" of a point with both times shows the stop in minutes with
// one decimal and a decimal comma.
std::string RJKomorkaTrasy(const TMRJ& M, int32_t n, int32_t k, const std::string& Klucz);
// The route heading: category (or "rodzaj") and a blank, the number, then
// " (position/count)"; "-" for no train.
std::string RJNaglowekTrasy(const TMRJ& M, int32_t n);
// The column keys of an answer of the columns dialog: ", " as ",", split at
// "," (empty keys kept); none for an empty answer.
TOUArrayOfString RJKolumny(const std::string& Odpowiedz);

// ---- Attribute lists stored from a grid ----

// The list read from an attribute grid in the order of the list it
// replaces: the names the old list had (case and Polish letters ignored) in
// their old places, the new ones after them in the grid's order.
TOUAttrArray RJKolejnoscAtrybutow(const TOUAttrArray& Dawne, const TOUAttrArray& Nowe);

// ---- Trains and points placed ----

// Train n moved by exchanges with its neighbours until it stands at Cel.
void RJPrzesunTrase(TMRJ& M, int32_t n, int32_t Cel);
// Point k of train n moved the same way within its route.
void RJPrzesunPunkt(TMRJ& M, int32_t n, int32_t k, int32_t Cel);
// A copy of train Zrodlo (number, days, attributes, every point with its
// times, tracks, line, minimum stop and attributes) placed right after it;
// its index, -1 for a bad Zrodlo.
int32_t RJPowielTrase(TMRJ& M, int32_t Zrodlo);
// Sorted by category ("rodz", else "rodzaj") followed by the number, in
// natural order; equal keys keep their order.
void RJSortujRodzaj(TMRJ& M);
// Sorted by the first point's departure (0 without points); ties keep
// their order.
void RJSortujCzas(TMRJ& M);

// ---- Reference day and the saved text ----

// Days from the Monday of the week of Dzien (a date of the system's day
// scale) to Dzien: 0 on a Monday, 6 on a Sunday.
int32_t RJDniOdPoniedzialku(double Dzien);
// The file's text: every line followed by CR LF.
std::string RJTekstPliku(const TOUArrayOfString& Linie);

// ---- Help text ----

// The lines of the days-of-running help.
const TOUArrayOfString& RJOpisDniUruchomienia();
