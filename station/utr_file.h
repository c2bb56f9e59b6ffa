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

// Text in the Windows-1250 code page converted to UTF-8. Bytes below 0x80 stay
// as they are; the five bytes that the code page leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98) become the control characters of the same number.
std::string Cp1250ToUTF8(const std::string& Text);
