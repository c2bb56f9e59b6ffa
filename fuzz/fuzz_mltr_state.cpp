// The conversations' state record (the lines' conversations and queued
// sentences, the communications window's fields and logs), read into the
// conversation model of the demo post's switchboard in mid-conversation. A
// broken record raises the model's own error and leaves its record byte
// for byte as it was; one read whole is written again the same and the
// model steps from it. After every input the model holds its first record
// again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/demo_telephony.h"
#include "fuzz/fuzz_common.h"

namespace {

TFuzzTelefony* gTelefony = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TMLTR& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TMLTR.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gTelefony = new TFuzzTelefony;
    gTelefony->Rozmowa();
    gRekord = FuzzStateRecord(gTelefony->MLTR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMLTR& m = gTelefony->MLTR;
    FuzzStateRound(m, Data, Size, gRekord, Czytaj, [&] {
        m.Krok(500, 500, gTelefony->Czas);
        m.ObetnijLogTel(3);
    });
    FuzzResetLog();
    return 0;
}
