#pragma once
// Line sections: named lists of points with their kilometres, the distance
// axis of the traffic diagram, and the alias lines that tell which point
// names mean one post; the ".owr" file that holds them (TAB fields through
// the line writer, "odcinek", "punkt" and "aliasy" lines), the section
// editor's grid rows, and the diagram points of a chosen section.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "timetable/mrj.h"

struct TOdcinekPkt {
    std::string Nazwa;
    std::string Oznaczenie;  // label on the diagram
    std::string Linia;       // line number after the point (optional)
    double Km = 0.0;
    bool Zapowiadajacy = false;  // an announcing post
};

struct TOdcinek {
    std::string Nazwa;
    std::vector<TOdcinekPkt> Punkty;
};
using TOdcinki = std::vector<TOdcinek>;

// One row of the section editor's grid: name, label, line number, km, flag.
using TRJWierszOdcinka = std::array<std::string, 5>;

// The sections and alias lines of an ".owr" file's lines (both replaced).
// Lines of at most one field, unknown keywords (compared exactly), "punkt"
// lines of fewer than six fields or before the first section are skipped.
void RJWczytajOdcinki(const TOUArrayOfString& Linie, TOdcinki& Odcinki, TOUArrayOfString& Aliasy);
// The file's lines: every section with its points, then every alias line.
TOUArrayOfString RJZapiszOdcinki(const TOdcinki& Odcinki, const TOUArrayOfString& Aliasy);
// The posts of the timetable made anew from the alias lines (", " counts as
// ","; empty names dropped) and every route point linked to its post again.
void RJZastosujAliasy(TMRJ& M, const TOUArrayOfString& Aliasy);
// The index of the last section of exactly that name; -1 when none.
int32_t RJIndeksOdcinka(const TOdcinki& Odcinki, const std::string& Nazwa);

// The grid rows of a section (km with three decimals, flag "1"/"0").
std::vector<TRJWierszOdcinka> RJWierszeOdcinka(const TOdcinek& Odcinek);
// The points of the rows whose name is not empty (km "," or ".", default 0;
// flag exactly "1"); with no flag set every point is announcing.
std::vector<TOdcinekPkt> RJPunktyZWierszy(const std::vector<TRJWierszOdcinka>& Wiersze);

// The diagram points of a section, from the point named or labelled Od to
// the one named or labelled Do when Czesc is set (the whole section when
// they are one point or none matches; swapped when reversed), with their
// positions relative to the smallest and largest km. False (no diagram)
// when the kilometres do not differ; DlugoscKm is then 0.
bool RJPunktyWykresu(const TOdcinek& Odcinek, bool Czesc, const std::string& Od, const std::string& Do,
                     std::vector<TMRJWykresPkt>& Punkty, double& DlugoscKm);
