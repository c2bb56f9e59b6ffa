#pragma once
// The route-interlocking desk's schema for the debug console's view "MZG":
// its interlocking's state view, drawn with grid point (X0, Y0) at the
// centre of the canvas, Komorka pixels per cell, flashing states lit while
// Miganie holds. The console passes its view position divided by 24 and a
// cell of 24. User-interface thread only, between steps.

#include <cstdint>

#include "core/draw/canvas.h"
#include "desks/relay/baza_pulpitu_g.h"

void RysujMZG(TMNBazPG& Pulpit, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie);
