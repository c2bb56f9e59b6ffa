// The extra trains' state record (the train numbers given out), read into
// a module that gave out two numbers, in the current format and in one
// older than the numbers. A refused record raises the module's own error
// and leaves its record byte for byte as it was; one read whole is written
// again the same.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/fuzz_common.h"
#include "timetable/uruchpoc.h"

namespace {

bool Czytaj(TUruchPoc& u, const std::vector<uint8_t>& Rekord, int32_t DataFormatu)
{
    TMemoryStream in(Rekord);
    try {
        u.OdczytStanu(in, DataFormatu);
        return true;
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TUruchPoc.OdczytStanu: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    for (const int32_t format : {-1, static_cast<int32_t>(EncodeDate(2024, 8, 9))}) {
        TUruchPoc u;
        u.Numery = {"335001", "LTS 70001"};
        FuzzReadBack(u, wejscie,
                     [format](TUruchPoc& m, const std::vector<uint8_t>& r) { return Czytaj(m, r, format); });
    }
    FuzzResetLog();
    return 0;
}
