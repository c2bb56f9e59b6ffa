#pragma once
// What the passes over a train's way write into a signal's record, shared by
// the look-ahead and the passes of the train's head.

#include "station/srk_trains.h"

// The lamp flags of a signal as the records carry them: 0 without the first
// lamp, 1 with it, 2 with both.
inline float FlagiLamp(bool Pierwsza, bool Druga) { return !Pierwsza ? 0.0f : (Druga ? 2.0f : 1.0f); }

// The kind text of an automatic block signal's record.
inline const TSRKTekstSyg TekstSBL = TSRKTekstSyg::Trwaly("SBL");
