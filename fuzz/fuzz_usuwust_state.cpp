// The repair crew's state record (its setting, the reports in its queue,
// the countdowns), read into a crew with reports queued. A broken record
// raises the crew's own error and leaves its record byte for byte as it
// was; one read whole is written again the same and the crew works its
// queue from it on the fault list. After every input the crew holds its
// first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/messages.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/demo_faults.h"
#include "fuzz/fuzz_common.h"

namespace {

TFuzzUsterki* gUsterki = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TUsuwUst& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TUsuwUst.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMsgBoxProvider(new TFuzzBezOkienek);
    RandSeed(4321);
    gUsterki = new TFuzzUsterki;
    gUsterki->UstawIZglos();
    gUsterki->U.ZglosRozprucie(gUsterki->Zw, 1);
    gUsterki->U.Krok(1000, 1000, 0.0);
    gRekord = FuzzStateRecord(gUsterki->U);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    RandSeed(4321);
    TUsuwUst& U = gUsterki->U;
    FuzzStateRound(U, Data, Size, gRekord, Czytaj, [&] {
        // The crew arrives and repairs whatever the record queued.
        for (int32_t i = 0; i < 4; ++i) U.Krok(3000000, 3000000, 0.0);
    });
    ShowQueuedMsgBoxes();
    FuzzResetLog();
    return 0;
}
