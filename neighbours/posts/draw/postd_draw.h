#pragma once
// The block post's debug picture on the developers' console: the operator,
// one column per crossing (counters, barrier cycle, the tracks and, at the
// main crossing, the post's signals), one column of the trains in both
// directions and one of the scheduled actions. User-interface thread only.

#include <string>

#include "core/draw/canvas.h"
#include "neighbours/posts/postd.h"

// Draws the post's state with nazwa as its title; the canvas's width decides
// where the 128-pixel columns wrap into a new band 240 pixels lower.
// mirrored swaps the arrows of the two directions. The model is not changed.
void RysujStan(const TPostD& Post, TOUCanvas& Canvas, const std::string& nazwa, bool mirrored);
