// The desk telephone switchboard's state record (its three panels, the
// handset and flash counters, every line's flags), read into the
// switchboard of the demo post's variant with a line connected and one
// ringing. A broken record
// raises the switchboard's own error and leaves its record byte for byte
// as it was; one read whole is written again the same and steps. After
// every input the switchboard holds its first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/demo_telephony.h"
#include "fuzz/fuzz_common.h"
#include "telephony/centralka_kte.h"

namespace {

TCentralkaKTE* gKTE = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TCentralkaKTE& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TKTE.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gKTE = new TCentralkaKTE;
    TCentralkaKTE& c = *gKTE;
    FuzzKTEDemo(c);
    gRekord = FuzzStateRecord(c);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TCentralkaKTE& c = *gKTE;
    FuzzStateRound(c, Data, Size, gRekord, Czytaj, [&] {
        c.Krok(100, 100, 0.6);
        c.OdswiezLampe(-1);
    });
    FuzzResetLog();
    return 0;
}
