#pragma once
// The symbol sets of the three workstation kinds: each loader gives a
// diagram its kind's drawing style (drawing parameters, four outline-offset
// rules and the base scale) and its symbol templates for signals,
// derailers, line blocks and crossings, read from the kind's device archive
// ("eb3.ors", "eb300.ors", "c900.ors") in the device folder, with the rules
// that assign them to elements. A loader runs before the post's schematic
// is read; WczytajSymbolePosterunku then adds the post's own templates that
// its signals and placed symbols name.
//
// Folders are paths as the resource loaders take them; a missing archive
// member leaves its template empty. User-interface thread only.

#include <string>

#include "desks/diagram/pkw.h"

// The loaders of the EB3, EB300 and C900 sets. While only archives count
// (OUORSArchiveOnly) the kind's archive must exist and carry a valid
// signature beginning "EB3/", "EB300/" or "C900/" (SprawdzArchiwum, whose
// exception passes to the caller; nothing is configured then). Templates,
// assignments and outline-offset rules the diagram held are replaced.
void WczytajZestawEB3(TPKW& Diagram, const std::string& Folder);
void WczytajZestawEB300(TPKW& Diagram, const std::string& Folder);
void WczytajZestawC900(TPKW& Diagram, const std::string& Folder);

// EORVAError "Brak pliku " + Sciezka when the file does not exist,
// "Niepoprawny plik " + Sciezka when its check value fails or its signature
// does not begin with Poczatek.
void SprawdzArchiwum(const std::string& Sciezka, const std::string& Poczatek);

// Every signal takes the template named by its attribute "symbol" (the
// assignments' choice when it has none); then every template that a signal
// or a placed symbol names and the diagram lacks is read from the member
// name + ".sym" of the post's archive Archiwum in Folder, when the archive
// holds it. A name that is not a plain file name is never read.
void WczytajSymbolePosterunku(TPKW& Diagram, const std::string& Folder, const std::string& Archiwum);
