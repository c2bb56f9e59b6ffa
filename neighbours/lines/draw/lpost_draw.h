#pragma once
// The debug console's page of one neighbour: the station or block post that
// the name names (a station first), drawn by its own debug picture; a name
// of no neighbour draws nothing.

#include <string>

#include "core/draw/canvas.h"
#include "neighbours/lines/lpost.h"

void RysujStan(const TLPost& LP, const std::string& nazwa, TOUCanvas& Canvas);
