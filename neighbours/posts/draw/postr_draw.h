#pragma once
// The neighbouring station's debug picture on the developers' console: the
// operator, one column per line track (its automata, the player's and the
// station's trains on it, the block's indications and the track queue),
// then the scheduled actions, the departure queue and the train
// descriptions. User-interface thread only.

#include <string>

#include "core/draw/canvas.h"
#include "neighbours/posts/postr.h"

// Draws the station's state with nazwa as its title; the canvas's width
// decides where the 128-pixel columns wrap into a new band 230 pixels
// lower. The station is not changed.
void RysujStan(const TPostR& Stacja, TOUCanvas& Canvas, const std::string& nazwa);
