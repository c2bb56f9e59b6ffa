#pragma once
// Small helpers that the train commands share: the bounds check of a train
// index, the test every command makes of the train, the clamping of
// countdowns into the record's 16-bit fields and what starting clears.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "station/srk_trains.h"

namespace komendy {

// A countdown value stored in one of the record's 16-bit fields.
inline uint16_t Do16(int64_t ms)
{
    return static_cast<uint16_t>(std::clamp<int64_t>(ms, 0, UINT16_MAX));
}

// Train n, nullptr when the index lies outside the array.
inline TSRKSklad* Poc(std::vector<TSRKSklad>& sklady, int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(sklady.size())) return nullptr;
    return &sklady[static_cast<std::size_t>(n)];
}

// Active and on the rails: what most commands ask of a train.
inline bool Sprawny(const TSRKSklad& p)
{
    return p.tryb >= 2 && !p.wykolejony;
}

// What a start command (Rd1 or the start) ends: the stop countdowns, a
// pending automatic start and the dictation.
inline void KasujPrzedRuszeniem(TSRKSklad& p)
{
    p.pstopT = 0;
    p.pstopP = 0;
    p.nakazj = 0;
    p.dykt = 0;
}

}  // namespace komendy
