// The situation view's saved-state part (the placing dialog's number, the
// open consist windows and both consist lists), read into a view of the
// demo post attached to its station model. A refused part raises the view's
// error and leaves the view writing exactly what it wrote before; a part
// read whole is written again the same, and the view then steps (taking the
// consist list from the model). After every input the view holds its first
// part again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/types.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"
#include "view/situation_view.h"

namespace {

TDemoET* gDemo = nullptr;
TPSTeren* gWidok = nullptr;
std::vector<uint8_t> gRecord;

bool Czytaj(const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        gWidok->OdczytStanu(in);
        return true;
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TPSTeren.OdczytStanu: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gWidok = new TPSTeren;
    gWidok->PodlaczSRK(&gDemo->SRK);
    gWidok->Konfiguruj(false, false, "", 100, nullptr);
    gRecord = FuzzStateRecord(*gWidok);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        const std::vector<uint8_t> zapis = FuzzStateRecord(*gWidok);
        FUZZ_CHECK(Czytaj(zapis));
        FUZZ_CHECK(FuzzStateRecord(*gWidok) == zapis);
        gWidok->Krok(500, 500, gDemo->SRK.Czas());
        FUZZ_CHECK(Czytaj(gRecord));
    }
    FUZZ_CHECK(FuzzStateRecord(*gWidok) == gRecord);
    FuzzResetLog();
    return 0;
}
