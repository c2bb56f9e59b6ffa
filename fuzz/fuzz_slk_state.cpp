// The desk switchboard's state record, read into the demo post's
// switchboard with a line connected and one ringing. A record of another
// configuration or a broken one raises one of the switchboard's two errors
// and leaves its record byte for byte as it was; one read whole is written
// again the same and the switchboard steps from it. After every input the
// switchboard holds its first record again.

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

bool Czytaj(TCentralkaSLK& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TCentralkaSLK.OdczytStanu: niezgodny plik lub konfiguracja",
                                     "TCentralkaSLK.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gTelefony = new TFuzzTelefony;
    gTelefony->Rozmowa();
    gTelefony->SLK.Wywolaj(1, true);
    gTelefony->Krok(500);
    gRekord = FuzzStateRecord(gTelefony->SLK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TCentralkaSLK& c = gTelefony->SLK;
    FuzzStateRound(c, Data, Size, gRekord, Czytaj, [&] {
        c.Krok(500, 500, gTelefony->Czas);
        c.Rozmiesc();
    });
    FuzzResetLog();
    return 0;
}
