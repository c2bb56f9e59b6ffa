#pragma once
// The pictures of the desk switchboard's panels (telephony/centralka_kte.h):
// each panel's desk picture filled with the housing colour and drawn from
// its list (strips of keys and lamps and other pictures through their "_a"
// masks, captions, written plates, the logo) and its add-on picture with
// the lamps' frames and, on the left panel, the handset's two frames. The
// pictures come from the archive "kte.ors" of the switchboard's folder; a
// missing one leaves its part undrawn.

#include <memory>

#include "desks/relay/draw/pulpit_obraz.h"
#include "telephony/centralka_kte.h"

// The graphics of panel i with its pictures drawn (the platform's factory).
std::unique_ptr<TPulpitGrafika> GrafikaPaneluKTE(TCentralkaKTE& Centralka, int32_t i, TPulpit& Panel);

// The size (7 down to 4 points) at which both lines of a plate text are at
// most 42 pixels wide; the canvas takes that font ("Arial").
int32_t PunktyTablicyKTE(TOUCanvas& C, const std::string& Linia1, const std::string& Linia2);

// Draws one item of a panel's list on its pictures.
void RysujElementKTE(TPulpitObraz& Obraz, TOUCanvas& Tlo, const TKTERysunek& R, const std::string& Folder);
