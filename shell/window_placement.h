#pragma once
// Where a window of the session goes when the post configuration places it
// ("okno" lines): its size, the centring, the corrections that keep it in the
// screen's work area and whether it loses its border. Plain geometry: the
// screen and its work area come in as rectangles, so nothing here asks the
// machine's display.

#include <cstdint>
#include <string>

#include "core/form_manager.h"

// A placement worked out for one window.
struct TPolozenieOkna {
    TORVAFormBounds Granice;
    // The mode upper-cased; "F" (borderless) only when no default size and
    // no correction turned it into "O".
    std::string Tryb;
    bool BezRamki() const { return Tryb == "F"; }
};

// The size a window gets when its line gives none: 1024 x 768 on a screen at
// least 900 pixels high, else 900 x 668 (only Width and Height are set).
TORVAFormBounds DomyslnyRozmiarOkna(int32_t WysokoscEkranu);

// The placement of a window at X, Y with the size Szer x Wys in the mode
// Tryb; -1 means a value not given: -1 in width or height gives the default
// size (and "F" becomes "O"), -1 in both X and Y centres the window on the
// screen. A window placed where given is kept in the work area: its right
// edge, then its left, bottom and top edge in that order, and each
// correction turns "F" into "O".
TPolozenieOkna PolozenieOkna(const TORVAFormBounds& Ekran, const TORVAFormBounds& ObszarRoboczy, int32_t X,
                             int32_t Y, int32_t Szer, int32_t Wys, const std::string& Tryb);
