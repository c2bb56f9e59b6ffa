#pragma once
// Loading shared by the relay desks of both interlocking kinds. The desk
// base's other members that both share (click-latching, position buttons,
// counter groups, the console command; declared in baza_pulpitu.h) are
// defined in post_pulpitu.cpp.

#include <string>

#include "core/types.h"

class TMNBazP;

// Checks that the post Sciezka has its station archive, or a loose desk
// picture, layout and dependency file (extension Zaleznosci), else raises
// "<Klasa>.WczytajPost: Brak wymaganych plików posterunku"; then takes the
// post, loads the desk picture (watermarked, the add-ons below it) and the
// layout, and gives the dependency file's lines.
TOUArrayOfString WczytajPulpitPostu(TMNBazP& Pulpit, const std::string& Sciezka, const std::string& Klasa,
                                    const std::string& Zaleznosci);
