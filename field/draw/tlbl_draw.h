#pragma once
// The line-block manager's diagnostic picture on the debug console: one
// block's devices with their relays and contacts, or every block side by
// side. User-interface thread only.

#include <cstdint>

#include "core/draw/canvas.h"
#include "field/tlbl.h"

// Block nb drawn by its device into the canvas (captions "post. 1" and
// "post. 2" on whole blocks); any number out of range draws every block in
// number order, each in a box of 200 x 120 (400 for blocks with a post, 600
// for Eac lines) at 4 pixels' spacing, starting a new row where the next box
// would reach the canvas's right edge. The boxes take the canvas's font,
// brush and pen colours.
void RysujBlokade(const TLBL& LBL, int32_t nb, TOUCanvas& Canvas);
