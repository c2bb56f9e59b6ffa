#pragma once
// The track lists of the posts in an ".owt" file: one block per post - a
// line "post", short name, name; one line of nine TAB fields per track row;
// an empty line - and the rows scaled for the diagram.

#include <string>

#include "core/types.h"
#include "editor/tod_types.h"

// The track lines of the rows, each ended by CR LF: name, row (rounded,
// halves to even), entry and exit minutes (empty when negative), neighbour
// point, "1" or empty for arrivals and departures, next-block minutes (empty
// when not positive), line.
std::string ToryDoTekstu(const TTODArrOfTrack& Tory);
// The rows of track lines (split at CR LF): lines of fewer than nine fields
// skipped, fields beyond the ninth ignored; a number field that is no whole
// decimal number takes its default (row 0, minutes -1, next block 0).
TTODArrOfTrack ToryZTekstu(const std::string& Tekst);
// The posts of an ".owt" file's lines. Track lines before the first post
// line belong to the first post, ahead of its own; a post line without
// exactly three fields adds no post, and the track lines after it are
// dropped.
TTODArrOfPost RJWczytajTory(const TOUArrayOfString& Linie);
// The file's text.
std::string RJZapiszTory(const TTODArrOfPost& Posty);
// The rows of a post placed for the diagram: each row divided by the sum of
// the smallest and the largest rounded row (1 when that sum is below 2).
TTODArrOfTrack RJSkalujTory(const TTODArrOfTrack& Tory);
