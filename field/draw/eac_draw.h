#pragma once
// The diagnostic pictures of the Eac devices: the relays of a line end and
// of a signal point as arrows (up and red while the relay is up, down in
// the window-text colour) with their labels, and whole lines with the end
// columns and the points spread between them. The bitmap, its size, brush
// and font are the caller's. User-interface thread only.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "field/eac_lines.h"
#include "field/eaco.h"
#include "field/eacs.h"

// The end's relays in the left column, or the right one (near the width).
void Rysuj(TOUCanvas& Canvas, const TEacS& Koniec, const std::string& Podpis, bool Prawa);
// The point's relays around X.
void Rysuj(TOUCanvas& Canvas, const TEacO& Punkt, int32_t X);
// The line seen from this station: the title centred, the neighbour's name
// in the far corner, this station's end in the left column (the right one
// with Prawa) and point i of n at width × (i + 1.5) / (n + 1) from that side.
void Rysuj(TOUCanvas& Canvas, const TEacP& Linia, const std::string& Podpis, bool Prawa, const std::string& Tytul,
           const std::string& Sasiad);
// A whole line: end 1 in the left column (the right one with Prawa), end 2
// in the other, point i of n at width × (i + 1.5) / (n + 2) from end 1's side.
void Rysuj(TOUCanvas& Canvas, const TEac& Linia, const std::string& Podpis1, bool Prawa, const std::string& Tytul,
           const std::string& Podpis2);
