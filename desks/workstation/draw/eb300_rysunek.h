#pragma once
// The EB300 workstation's markers over one window's diagram: frames of the
// picked, previously picked and hovered elements, circles round the
// possible route ends, and the red frame and dotted line of a hovered
// warning plate.

#include "core/draw/canvas.h"
#include "desks/workstation/eb300.h"

// Window Nr's markers on its back buffer (the diagram already drawn).
void RysujZaznaczenieEB300(const TMNEB300& S, int32_t Nr, TOUCanvas& Plotno);
