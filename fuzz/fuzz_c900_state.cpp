// The C900 workstation's state record, read into the workstation of the
// demo post's variant JarzebinK_C900 after a few simulated seconds. A record of
// another post or a broken one raises one of the workstation's two errors
// and leaves its record byte for byte as it was; one read whole is written
// again the same and the workstation steps from it. After every input the
// workstation holds its first record again (fuzz/demo_workstation.h).

#include <cstddef>
#include <cstdint>

#include "fuzz/demo_workstation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TFuzzCelStanowiska<TMNC900>::Przygotuj("JarzebinK_C900", "TMNC900");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TFuzzCelStanowiska<TMNC900>::Jeden(Data, Size);
    return 0;
}
