#pragma once
// The catalogues of the known attributes of trains, route points and the
// timetable file, as the editor's attribute grids offer them.

#include <cstdint>

#include "core/attr_dict.h"

// The groups of the train and point catalogues, in the order of the
// editor's group box.
enum TRJGrupaOpisow : int32_t {
    RJGrupaPodstawowa = 0,
    RJGrupaSWDR = 1,
    RJGrupaORVA = 2,
    RJGrupaWszystko = 3,
};

// Empties the catalogue and adds the basic entries, with those of SWDR and
// ORVA as the group asks, in table order.
void RJKatalogPociagu(TOUAttrCatalog& Katalog, int32_t Grupa);
void RJKatalogPunktu(TOUAttrCatalog& Katalog, int32_t Grupa);
// Empties the catalogue and adds the file attributes.
void RJKatalogPliku(TOUAttrCatalog& Katalog);
