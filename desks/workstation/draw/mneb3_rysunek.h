#pragma once
// The EB3 workstation's picture of one window: the diagram for the
// window's picture, the frames of the selected elements and of the route
// candidates on top, and the watermark.

#include "core/draw/canvas.h"
#include "desks/workstation/mneb3.h"

// The frames of the selected elements (green) and, in the off phase, of the
// candidate signals (cyan) on a window's canvas for a picture seen from
// (SrodekX, SrodekY) at Zoom pixels per unit.
void RysujZaznaczenieEB3(TMNEB3& S, TOUCanvas& Plotno, bool Faza, float SrodekX, float SrodekY, float Zoom);

// Window Nr's picture onto its canvas (sized as the window's bitmap):
// nothing for a register window or a picture that does not exist.
void RysujOknoEB3(TMNEB3& S, int32_t Nr, TOUCanvas& Plotno);
