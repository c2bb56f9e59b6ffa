// The route-interlocking desk base's saved-state record (the desk control,
// the interlocking, the field interface, then the blocks', crossings',
// points' and sensor dependencies' values), read into the demo post's desk
// base attached to its station model and line blocks. Only the reader's own
// error may leave it. A record it takes is written again and must read back
// to the same bytes; the desk then steps. A record it refuses must leave
// the desk byte for byte as it was. After any input the desk's first record
// must read back and be written byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/stream.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoPG* gDemo = nullptr;
std::vector<uint8_t> gRecord;

std::vector<uint8_t> Zapis()
{
    TMemoryStream out;
    gDemo->Desk.FBazPGZapis(out);
    return out.Bytes();
}

// Reads a record; the reader's error counts as a refusal.
bool Czytaj(const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return gDemo->Desk.FBazPGOdczyt(in);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TMNBazPG.FBazPGOdczyt: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoPG;
    gRecord = Zapis();
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    // Every input finds the desk holding its first record (checked at the
    // end of the one before), which is what a refusal must leave.
    if (Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        // What was taken is written again the same and works for a step.
        const std::vector<uint8_t> zapis = Zapis();
        FUZZ_CHECK(Czytaj(zapis));
        FUZZ_CHECK(Zapis() == zapis);
        gDemo->Desk.Krok(300, 300, gDemo->SRK.Czas());
        FUZZ_CHECK(Czytaj(gRecord));
    } else {
        FUZZ_CHECK(Zapis() == gRecord);
    }
    FUZZ_CHECK(Zapis() == gRecord);
    FuzzResetLog();
    return 0;
}
