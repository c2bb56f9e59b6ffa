#pragma once
// Axle-counter sections derived from the counting points of a parsed layout.
//
// A layout names, on each track sensor, the sections on either side of it
// ("lo1" behind the sensor, "lo2" in its own direction: comma lists whose
// items are a name or a name "/" a second name). The generator walks the
// parsed track from each counting point, through track pieces and switches,
// until a counting point that names the same section closes it, and records
// the track walked as the segments of a section of type "losi" in LsSekc.
// A section the file already defines under that name gets the segments in
// addition to its own.
//
// The walk always ends: an element starts at most one segment of each kind in
// a section. It runs on an explicit stack, so a long unclosed walk over a big
// layout cannot exhaust the call stack.

#include <string>

#include "core/base_obj.h"
#include "station/utr_records.h"

class TSRKUTRLOsiSekcGen : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TSRKUTRLOsiSekcGen"; }

    // For every track sensor of LsCT in list order: each non-empty item of its
    // "lo1", then of its "lo2", walked with FDodajPunkt. A missing LsCT or
    // LsSekc leaves the layout unchanged.
    void Generuj(TSRKUTRBaz& Baz);

    // Walks one section from one counting point: the section named by the
    // item is found in LsSekc (exact name) or made with type "losi"; the walk
    // starts at the sensor's position, turned round for a "lo1" item. An item
    // whose name part is empty makes no section.
    void FDodajPunkt(TSRKUTRBaz& Baz, const TUTRObjTor& Czujnik, bool Lo1, const std::string& Pozycja);

    // Adds to the section the segment that starts at Pol and runs to the
    // element's end in Pol's direction, or to the first counting point (in
    // LsCT order) that names the section, and walks on from there. With Odwr
    // set, segments that no counting point closes are stored reversed.
    void FIdz(TSRKUTRBaz& Baz, TUTRSekc& Sekc, bool Odwr, const TUTRPolOdc& Pol);

    // The position at which the element next to Pol's element end is entered:
    // track pieces first, then switches, first match (x, y and z each within
    // 0.05) in list order; kind 0 when there is none.
    static TUTRPolOdc FSasiad(TSRKUTRBaz& Baz, const TUTRPolOdc& Pol);
};
