#pragma once
// The hook-switch detector's state view of the debug console: its recent
// decision lines coloured by decision and state, and the spectrum of the
// last block with its peak.

#include "core/draw/canvas.h"
#include "telephony/kstel.h"

// Draws the view on the canvas and switches the detector's debug
// collection on (the first drawing starts it).
void RysujStanKST(TKSTel& KST, TOUCanvas& Canvas);
