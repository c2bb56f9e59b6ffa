#pragma once
// The painting of the RASP-UZK panel (crossings/panels/uzkrasp.h): the
// title strip with its status lamps and acknowledge key, the overview table
// of the crossings or the panel of the selected one (indicator and command
// keys, the tracks, the road, the road signals, the barriers and the TOPs),
// the tab bar and the clock. Everything comes from the device's fields; the
// element boxes are the click areas of the commands (PolePrzycisku).
// A QGuiApplication must exist for texts. User-interface thread only.

#include "core/draw/canvas.h"
#include "crossings/panels/uzkrasp.h"

// The colours of the panel (0x00BBGGRR).
constexpr TColor kRASPCzerwony = 0x0000FF;
constexpr TColor kRASPZielony = 0x008000;
constexpr TColor kRASPNiebieski = 0xFF0000;
constexpr TColor kRASPPomaranczowy = 0x0080FF;
constexpr TColor kRASPFioletowy = 0x800080;
constexpr TColor kRASPSzary = 0xD4D4D4;
constexpr TColor kRASPTlo = 0x878080;

// Paints the whole panel into the canvas, whose size is the picture's.
void RysujRASP(const TUZKRASP& R, TOUCanvas& C);
