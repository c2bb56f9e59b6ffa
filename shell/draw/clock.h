#pragma once
// The analog clock of the network mode: its face, and the hands drawn over a
// bitmap that already holds the face.

#include <cstdint>

#include "core/draw/canvas.h"

// Draws the hour hand, then the minute hand, in black, centred on the bitmap
// and sized by its width. With Skok the minute hand stands 0.3 minute past
// its mark. An hour of 12 or more takes the hour hand round again.
void RysujZegar(TOUCanvas& Bitmapa, int32_t Godzina, int32_t Minuta, bool Skok);

// The face without hands: white, a black ring inside the bitmap's square
// and a mark at every hour, the marks of 12, 3, 6 and 9 longer.
void RysujTarczeZegara(TOUCanvas& Bitmapa);
