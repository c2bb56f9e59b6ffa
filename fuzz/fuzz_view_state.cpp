// The situation view's saved-state part: the placing dialog's number, the
// open consist windows and both consist lists. A refused part raises the
// view's error and leaves the view writing exactly what it wrote before; a
// part read whole is written back in a form that a twin view reads to the
// same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "view/situation_view.h"

namespace {

bool Czytaj(TPSTeren& v, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        v.OdczytStanu(in);
        return true;
    } catch (const EORVAError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TPSTeren v;
    v.Konfiguruj(false, false, "", 100, nullptr);
    const std::vector<uint8_t> przed = FuzzStateRecord(v);
    if (!Czytaj(v, std::vector<uint8_t>(Data, Data + Size))) {
        FUZZ_CHECK(FuzzStateRecord(v) == przed);
        return 0;
    }
    v.Krok(500, 500, 0.0);
    const std::vector<uint8_t> zapis = FuzzStateRecord(v);
    TPSTeren twin;
    twin.Konfiguruj(false, false, "", 100, nullptr);
    FUZZ_CHECK(Czytaj(twin, zapis));
    FUZZ_CHECK(FuzzStateRecord(twin) == zapis);
    return 0;
}
