#pragma once
// The station picture: the whole station model drawn onto a canvas for one
// window of the situation view.
//
// User-interface thread only, between simulation steps.

#include "core/draw/canvas.h"
#include "core/view.h"
#include "station/srk.h"

// Draws the model for the view record onto the canvas, level by level from
// the lowest (0, or -10 in debug mode) to the model's highest level FMaxZ,
// so upper levels cover lower ones.
//
// The picture is split into a fixed layer, drawn when the view changes, and
// a changing layer, drawn every tick over a copy of it: Stale draws the
// fixed layer, Zmienne the changing one, and with both false both are drawn.
// Levels other than 0 belong to the changing layer as a whole.
//
// The caller leaves the background colour in the canvas brush and the
// foreground colour in its pen; Wypelnij first fills the whole canvas with
// the brush. Afterwards the brush holds the background colour and the pen
// and font the foreground colour. The model is only read, except that its
// symbol list's colour roles are set to suit the background.
void Rysuj(const TSRK& Model, TOUCanvas& Canvas, const TOUView& Widok, bool Wypelnij, bool Stale, bool Zmienne);
