#pragma once
// Reading a track-layout file (".utr") into the parsed layout TSRKUTRBaz: the
// reader is TSRKUTRBaz::Odczyt (declared with the records in
// station/utr_records.h, defined in station/utr_file.cpp).
//
// Every problem found in a layout is appended to the program's log (the log
// file is switched to "UTRLog.txt" under the data root first) and shown in an
// error box; reading goes on. Only a record whose fields run out before the
// reader has taken them ends the read, with the line tokenizer's error.
//
// Empty lines, and lines holding only blanks, are skipped.

#include <string>

#include "station/utr_records.h"

// The layout's log file, relative to the data root.
inline constexpr const char* kUTRLogFileName = "UTRLog.txt";

