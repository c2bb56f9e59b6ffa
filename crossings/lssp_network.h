#pragma once
// The crossing detector events that arrive over the network, read with the
// message-buffer helpers (little-endian, a text as a 32-bit byte count and
// the bytes); the payload begins with its kind byte:
//
// - kind 30, a track sensor passed: the post name (not used), the sensor's
//   name, the value (4-byte float, its sign the direction);
// - kind 31, an EON changed: the post name (not used), the EON's name, the
//   A and B halves free (one byte each).
//
// The name goes to the crossing list's number for it; a name it does not
// know reaches no crossing. A payload cut short or of another kind delivers
// nothing.

#include <cstdint>

#include "core/types.h"

class TLSSP;

constexpr uint8_t kKomunikatCzujnikSSP = 30;
constexpr uint8_t kKomunikatEONSSP = 31;

// Delivers a kind-30 or kind-31 payload to the list; false when it was
// refused.
bool OdbierzKomunikatSSP(TLSSP& LSSP, const TOUArrayOfByte& Dane);
