// The line-block manager's saved-state record, read into two managers: the
// demo post's, whose blocks its relay push-button desk registered (attached
// to its station model), and a small one with blocks of every type (a
// linked pair, BLC, Eap and Eac with their lines). A refused record gives
// false or raises one of the manager's two errors and leaves the manager
// byte for byte as it was; a record read whole is written again the same
// and the blocks carry on from it for a few steps. After every input the
// demo manager holds its first record again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/types.h"
#include "field/tlbl.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoET* gDemo = nullptr;
std::vector<uint8_t> gRecord;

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
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TLBL.OdczytStanu: Niezgodna liczba blokad w pliku stanu przy odczycie") == 0 ||
                   std::strcmp(e.what(), "TLBL.OdczytStanu: Błąd przy odczycie") == 0);
        return false;
    }
}

// Reads the input into L: a record taken is written again the same and
// steps, a refused one leaves L as it was.
void Sprawdz(TLBL& L, const std::vector<uint8_t>& Wejscie)
{
    if (!FuzzReadBack(L, Wejscie, Czytaj)) return;
    for (int32_t i = 0; i < 3; ++i) L.Krok(700, 700);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gRecord = FuzzStateRecord(gDemo->LBL);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    Sprawdz(gDemo->LBL, wejscie);
    FUZZ_CHECK(Czytaj(gDemo->LBL, gRecord));
    FUZZ_CHECK(FuzzStateRecord(gDemo->LBL) == gRecord);

    TLBL L;
    Zbuduj(L);
    Sprawdz(L, wejscie);
    FuzzResetLog();
    return 0;
}
