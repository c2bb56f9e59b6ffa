#pragma once
// The screen desk's interlocking for the debug console's view "MZG": its
// state view drawn with grid point (X0, Y0) at the centre of the canvas,
// Komorka pixels per cell (the console passes 24), flashing states lit while
// Miganie holds. User-interface thread only, between steps.

#include <cstdint>

#include "core/draw/canvas.h"
#include "desks/workstation/baza_g.h"

void RysujMZG(const TMNBazG& Pulpit, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie);
