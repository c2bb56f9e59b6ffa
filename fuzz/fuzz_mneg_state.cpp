// The route desk's saved-state record (the post's name, the desk base's
// record, the release lamps, points alarms, areas' withdrawals, local
// control flags, the route-setting panel and two end marks), read into the
// route desk of the demo post attached to its station model and line
// blocks. Only the desk's own errors may leave the reader. A record it
// takes is written again and must read back to the same bytes; the desk
// then steps. A record it refuses must leave the desk byte for byte as it
// was. After any input the desk's first record must read back and be
// written byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/stream.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoEG* gDemo = nullptr;
std::vector<uint8_t> gRecord;

// Reads a record; the desk's two errors count as a refusal.
bool Czytaj(const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return gDemo->Desk.OdczytStanu(in);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TMNEG.OdczytStanu: niezgodny plik posterunku") == 0 ||
                   std::strcmp(e.what(), "TMNEG.OdczytStanu: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoEG;
    gRecord = FuzzStateRecord(gDemo->Desk);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    // Every input finds the desk holding its first record (checked at the
    // end of the one before), which is what a refusal must leave.
    if (Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        // What was taken is written again the same and works for a step.
        const std::vector<uint8_t> zapis = FuzzStateRecord(gDemo->Desk);
        FUZZ_CHECK(Czytaj(zapis));
        FUZZ_CHECK(FuzzStateRecord(gDemo->Desk) == zapis);
        gDemo->Desk.Krok(300, 300, gDemo->SRK.Czas());
        FUZZ_CHECK(Czytaj(gRecord));
    } else {
        FUZZ_CHECK(FuzzStateRecord(gDemo->Desk) == gRecord);
    }
    FUZZ_CHECK(FuzzStateRecord(gDemo->Desk) == gRecord);
    FuzzResetLog();
    FuzzResetConsole();
    return 0;
}
