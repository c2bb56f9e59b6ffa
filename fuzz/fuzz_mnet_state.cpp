// The relay push-button desk's saved-state record (the post's name, the
// desk, the dependency table, the field interface and the desk's own bells,
// alarms and countdowns), read into the desk of the demo post attached to its
// station model and line blocks. Only the desk's own errors may leave the
// reader. A record read whole is written again and must read back to the
// same bytes; the desk then steps. A refused record must leave the desk
// byte for byte as it was. After any input the desk's first record must
// read back and be written byte for byte.
//
// The desk is the demo post's (fuzz/demo_desk.h): the post packed into a
// station archive in a folder of its own, which the record names.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/stream.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoET* gDemo = nullptr;
TMNET* gDesk = nullptr;
std::vector<uint8_t> gRecord;

// Reads a record; the desk's two errors count as a refusal.
bool Czytaj(const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return gDesk->OdczytStanu(in);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TMNET.OdczytStanu: niezgodny plik posterunku") == 0 ||
                   std::strcmp(e.what(), "TMNET.OdczytStanu: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gDesk = &gDemo->Desk;
    gRecord = FuzzStateRecord(*gDesk);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    // Every input finds the desk holding its first record (checked at the
    // end of the one before), which is what a refusal must leave.
    if (Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        // What was taken is written again the same and works for a step.
        const std::vector<uint8_t> zapis = FuzzStateRecord(*gDesk);
        FUZZ_CHECK(Czytaj(zapis));
        FUZZ_CHECK(FuzzStateRecord(*gDesk) == zapis);
        gDesk->Krok(300, 300, gDemo->SRK.Czas());
    } else {
        FUZZ_CHECK(FuzzStateRecord(*gDesk) == gRecord);
    }
    FUZZ_CHECK(Czytaj(gRecord));
    FUZZ_CHECK(FuzzStateRecord(*gDesk) == gRecord);
    FuzzResetLog();
    return 0;
}
