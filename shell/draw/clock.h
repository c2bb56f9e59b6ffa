#pragma once
// The hands of the analog clock face of the network mode, drawn over a
// bitmap that already holds the face.

#include <cstdint>

#include "core/draw/canvas.h"

// Draws the hour hand, then the minute hand, in black, centred on the bitmap
// and sized by its width. With Skok the minute hand stands 0.3 minute past
// its mark. An hour of 12 or more takes the hour hand round again.
void RysujZegar(TOUCanvas& Bitmapa, int32_t Godzina, int32_t Minuta, bool Skok);
