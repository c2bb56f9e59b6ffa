#pragma once
// One signal lamp of the station picture.

#include <cstdint>

#include "core/draw/canvas.h"

// Draws a lamp at screen point (X, Y) with radius R pixels, turned by Kat
// radians. Kolor is the lamp's colour, or one of the marker codes 11, 12 and
// 13, which draw a grey lamp with a white bar through its centre (at Kat for
// 11, Kat + 45 degrees for 12, Kat - 45 degrees for 13) outlined in the
// current pen. A coloured lamp is a disc from (X - round(R), Y - round(R))
// to (X + floor(R) + 1, Y + floor(R) + 1) in the current pen. The brush is
// left solid in the lamp's colour (grey lamps: white).
void FRysujLampe(TOUCanvas& Canvas, int32_t X, int32_t Y, float R, float Kat, int32_t Kolor);

// The disc of a coloured lamp in the current pen and brush: the box from
// (X - round(R), Y - round(R)) to (X + floor(R) + 1, Y + floor(R) + 1).
void RysujKrazekLampy(TOUCanvas& Canvas, int32_t X, int32_t Y, float R);
