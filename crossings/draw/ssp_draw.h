#pragma once
// The crossings' diagnostic pictures on the debug console: one crossing with
// its state, faults, countdowns and a schematic of its tracks, or every
// crossing of the list side by side. User-interface thread only.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "crossings/lssp.h"
#include "crossings/ssp.h"

// Crossing S drawn into a canvas of 200 x 120 with Podpis as caption; Faza
// is the blink phase; Tor1UGory puts track 1 in the upper row.
void RysujSSP(const TSSP& S, TOUCanvas& Canvas, const std::string& Podpis, bool Faza, bool Tor1UGory);

// Crossing i of the list (track 2 in the upper row); with i = -1 every
// crossing in a box of 200 x 120 at 4 pixels' spacing from (4, 4), a new row
// where the next box would reach the canvas's right edge, the boxes in the
// canvas's font, brush and pen colours. Any other index draws nothing.
void RysujLSSP(const TLSSP& L, int32_t i, TOUCanvas& Canvas, bool Faza);
