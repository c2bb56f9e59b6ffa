#pragma once
// What the station picture reads of the model to decide whether an element
// is seen: levels (bridges and flyovers lie on higher levels than the tracks
// they cross; hidden elements on negative ones), the level of the track
// element under a track position, the level of the element that adjoins a
// track position near one of its ends, and the distance test against the
// view. Reads the model only.

#include <cstdint>

#include "station/srk.h"

// A level byte of the model read as the signed level it holds.
inline int32_t PoziomZnak(uint8_t Poziom) { return static_cast<int8_t>(Poziom); }

// The level of the track element that a track position names: the switch for
// a position on a switch branch (kinds 2 and 3), else the track piece whose
// index it holds. False when that index lies outside its array: an element
// standing there is not drawn.
bool PoziomNaTorze(const TSRK& Model, const TSRKPolOdc& Pol, int32_t& Poziom);

// The level byte of the element that adjoins the track position near one of
// its ends (within 5 units of the end of its track piece or switch branch),
// 255 when there is none (read as the signed level -1) or the position's
// index lies outside its array. Track pieces are searched first, then
// switches, each in array order; the position's own element is skipped.
uint8_t FPoziomSasiada(const TSRK& Model, const TSRKPolOdc& Pol);

// The view's larger side in model units: max(W, H) / Zoom.
double ZasiegWidoku(int32_t W, int32_t H, float Zoom);

// The point (X, Y) lies closer than Granica to the view centre (CX, CY).
bool BlizejNiz(double CX, double CY, double X, double Y, double Granica);
