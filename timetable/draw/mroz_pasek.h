#pragma once
// The strip at the foot of an order form, painted as the printed foot of the
// blank: its fill (with the two red bars of the N form), the form code and
// the form's serial.

#include "core/draw/canvas.h"
#include "timetable/mroz_formy.h"

// Paints the strip on a canvas of the strip's size (273 x 17): the fill,
// the bars from x 91 to 127 and from 146 to 182, the form code at (5, 2)
// in "Times New Roman" 7 points, the serial (when written) at (220, 1) in
// bold "Courier New" 10 points, both black.
void RysujPasekRoz(TOUCanvas& Canvas, const TFormRozPasek& Pasek);
