// The neighbour lines' state record (their own part and every station's
// and block post's), read into the demo post's neighbour lines on its
// station model after a few simulated minutes. A broken record raises the
// lines' own error and leaves the record byte for byte as it was; one read
// whole is written again the same. After every input the lines hold their
// first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/demo_neighbours.h"
#include "fuzz/fuzz_common.h"

namespace {

TFuzzSasiedzi* gSasiedzi = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TLPost& lp, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(lp, Rekord, {"TLPost.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RandSeed(12345);
    gSasiedzi = new TFuzzSasiedzi;
    for (int32_t i = 0; i < 200; ++i) gSasiedzi->Krok(1000);
    gRekord = FuzzStateRecord(gSasiedzi->LP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    RandSeed(12345);
    TLPost& lp = gSasiedzi->LP;
    // No step after a record read: its stations would step from their own
    // time to the session's, a week of seconds at most.
    FuzzStateRound(lp, Data, Size, gRekord, Czytaj, [] {});
    FuzzResetLog();
    return 0;
}
