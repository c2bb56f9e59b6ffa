#pragma once
// The route interlocking's state view for the debug console: every module
// of the schema in its grid cell, filled by its element's state, with a
// symbol of its kind, its name, the signals' control texts, the train
// numbers, the joins between modules and the list of locked routes. It only
// reads the model. User-interface thread only, between steps.

#include <cstdint>

#include "core/draw/canvas.h"
#include "interlocking/mzg.h"

// Draws the model onto the canvas with grid point (X0, Y0) at the centre,
// Komorka pixels per grid cell and grid rows growing upwards. The canvas's
// brush colour on entry is the background and its pen colour the
// foreground; flashing states show their colour while Miganie is true.
void Rysuj(const TMZG& Model, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie);
