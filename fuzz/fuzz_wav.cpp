// The WAV reader. A file it cannot play is refused with its own error; a file
// it accepts gives a playable format and whole frames taken from the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/wav.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMemoryStream in = FuzzStream(Data, Size);
    try {
        const TWAVData wav = LoadWAVStream(in);
        FUZZ_CHECK(wav.Channels == 1 || wav.Channels == 2);
        FUZZ_CHECK(wav.BitsPerSample == 8 || wav.BitsPerSample == 16);
        FUZZ_CHECK(wav.SampleRate > 0);
        FUZZ_CHECK(wav.Samples.size() <= Size);
        FUZZ_CHECK(wav.Samples.size() % static_cast<std::size_t>(wav.Channels * wav.BitsPerSample / 8) == 0);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("NXWaveList._LoadWAVStream: ", 0) == 0);
    }
    return 0;
}
