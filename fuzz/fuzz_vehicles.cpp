// The vehicle base. A bad line stops the reading with the base's own error;
// the types read stay usable. The last line is then read as a composition
// against whatever base was read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_common.h"
#include "station/vehicles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString lines = FuzzLines(Data, Size);
    TSRKPojazdy base;
    try {
        base.Wczytaj(lines);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("TSRKPojazdy.Wczytaj: ", 0) == 0);
    }
    for (TSRKTypPojazdu* typ : base) {
        FUZZ_CHECK(typ != nullptr);
        for (const std::string& seria : typ->Serie) FUZZ_CHECK(base.NrSerii(seria) >= 0);
    }
    if (!lines.empty()) {
        const std::string& last = lines.back();
        base.FElement(last);
        try {
            base.Zestawienie(last);
        } catch (const EORVAError&) {
        }
    }
    FuzzResetLog();
    return 0;
}
