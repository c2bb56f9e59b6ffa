#pragma once
// The families of the station picture, each drawn by one function of its own
// file for the current level and layer of a TRysunekStacji. Each skips what
// is not on the current level, not in the layer being drawn or not in view,
// and draws its elements in array order.

#include "picture/draw/frame.h"

// Track pieces with their track objects (track brakes, turntables,
// transfer tables; joints, track circuits, radars and EON objects in the
// debug label).
void RysujOdcinki(TRysunekStacji& R);
// Switches with their blades, clamp locks and state labels.
void RysujZwrotnice(TRysunekStacji& R);
// Track sensors, then track-side objects, as placed symbols.
void RysujCzujniki(TRysunekStacji& R);
// Brake shoes laid on the rails.
void RysujPlozy(TRysunekStacji& R);
// Derailers with the sign of their position.
void RysujWykolejnice(TRysunekStacji& R);
// Indicator boards W4, W5 and D1; in debug mode the hidden kinds and the
// markers.
void RysujWskazniki(TRysunekStacji& R);
// Signal gantries.
void RysujBramki(TRysunekStacji& R);
// Semaphores and disc signals with their arms, discs, lamps, plates and
// labels.
void RysujSygnKs(TRysunekStacji& R);
// Light signals with their heads, light strips, W24 and warning plates and
// labels.
void RysujSygnSw(TRysunekStacji& R);
// Road signals of level crossings with their flashing lamps.
void RysujSygnDr(TRysunekStacji& R);
// Level-crossing barriers.
void RysujRogatki(TRysunekStacji& R);
// Placed symbols, then the drawing primitives: Bezier curves, polylines,
// circles and texts.
void RysujSymbole(TRysunekStacji& R);
// Trains with their end lamps, vehicle labels and numbers.
void RysujPociagi(TRysunekStacji& R);
