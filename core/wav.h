#pragma once
// Reader of RIFF/WAVE sound files: 8- or 16-bit PCM, mono or stereo.
//
// The "fmt " and "data" chunks are found wherever they stand among the
// chunks; an odd-sized chunk is followed by one pad byte; every chunk size is
// bounded by the bytes that remain, so a file that overstates a size never
// makes the reader allocate or read past its end. Anything that cannot be
// played as it is (a file that is not RIFF/WAVE, a missing or short "fmt "
// chunk, no "data" chunk, another encoding, channel count or sample width) is
// refused with an EORVAError whose message begins "NXWaveList._LoadWAVStream: ".

#include <cstdint>

#include "core/stream.h"
#include "core/types.h"

struct TWAVData {
    int32_t Channels = 0;       // 1 or 2
    int32_t BitsPerSample = 0;  // 8 or 16
    int32_t SampleRate = 0;     // frames per second, above 0
    TOUArrayOfByte Samples;     // the "data" chunk, cut to whole frames
};

// Reads the file from the stream's position to the stream's end. When the
// file holds several "data" chunks the last one counts; of several "fmt "
// chunks the first.
TWAVData LoadWAVStream(TStream& Stream);
