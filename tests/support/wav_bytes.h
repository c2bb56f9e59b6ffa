#pragma once
// The bytes of a plain PCM WAV file, for tests that load sounds.

#include <cstdint>

#include "core/types.h"

inline void PutWavU16(TOUArrayOfByte& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutWavU32(TOUArrayOfByte& b, uint32_t v)
{
    PutWavU16(b, v & 0xFFFF);
    PutWavU16(b, v >> 16);
}

// A plain PCM WAV of the given shape holding dataBytes zero bytes.
inline TOUArrayOfByte MakeWav(uint16_t channels, uint16_t bits, uint32_t rate, uint32_t dataBytes)
{
    TOUArrayOfByte b = {'R', 'I', 'F', 'F'};
    PutWavU32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutWavU32(b, 16);
    PutWavU16(b, 1);
    PutWavU16(b, channels);
    PutWavU32(b, rate);
    PutWavU32(b, rate * channels * bits / 8);
    PutWavU16(b, static_cast<uint32_t>(channels * bits / 8));
    PutWavU16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutWavU32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}
