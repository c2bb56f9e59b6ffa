// The crossing list's state record (every crossing's block and its reset
// countdown), read into the demo post's list (its crossing Lipowa on the
// station model) with a crossing of every other variant. A refused record
// keeps the crossings read before the one that failed, as the list's
// contract says; one read whole is written again the same and the
// crossings step from it. After every input the list's first record reads
// back into it whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "fuzz/demo_crossings.h"
#include "fuzz/fuzz_common.h"

namespace {

TFuzzPrzejazdy* gPrzejazdy = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TLSSP& l, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    return l.OdczytStanu(in);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gPrzejazdy = new TFuzzPrzejazdy;
    // Lipowa warns for a train announced on its first track.
    gPrzejazdy->L.WlaczCzujniki(0, 1, true, false);
    for (int32_t i = 0; i < 10; ++i) gPrzejazdy->Krok(300);
    gRekord = FuzzStateRecord(gPrzejazdy->L);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TLSSP& l = gPrzejazdy->L;
    if (FuzzReadBackKeeping(l, std::vector<uint8_t>(Data, Data + Size), Czytaj))
        for (int32_t i = 0; i < 4; ++i) l.Krok(300);
    FUZZ_CHECK(Czytaj(l, gRekord));
    FUZZ_CHECK(FuzzStateRecord(l) == gRekord);
    FuzzResetLog();
    return 0;
}
