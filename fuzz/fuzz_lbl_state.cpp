// The line-block manager's saved-state record, read into a manager with
// blocks of every type (a linked pair, BLC, Eap and Eac with their lines).
// A refused record gives false or raises one of the manager's errors; a
// record read whole steps and is written back in a form that a twin manager
// reads to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "field/tlbl.h"
#include "fuzz/fuzz_common.h"

namespace {

void Zbuduj(TLBL& L)
{
    L.DodajBlok("A", "B", 0, false, false, "");
    for (int32_t typ = 0; typ < 8; ++typ) L.DodajBlok("T" + std::to_string(typ), "", typ, typ % 2 == 0, false, "");
    L.DodajBlok("B", "A", 0, false, false, "");
    L.DodajBlokS("T8", "", 8, 3, 1, 1, 1, true, false, "");
    L.DodajBlokS("T9", "", 9, 2, 0, 1, 1, true, true, "");
}

bool Czytaj(TLBL& L, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return L.OdczytStanu(in);
    } catch (const EORVAError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TLBL L;
    Zbuduj(L);
    if (Czytaj(L, std::vector<uint8_t>(Data, Data + Size))) {
        // The blocks carry on from what was read.
        for (int32_t i = 0; i < 3; ++i) L.Krok(700, 700);
        const std::vector<uint8_t> zapis = FuzzStateRecord(L);
        TLBL twin;
        Zbuduj(twin);
        FUZZ_CHECK(Czytaj(twin, zapis));
        FUZZ_CHECK(FuzzStateRecord(twin) == zapis);
    }
    FuzzResetLog();
    return 0;
}
