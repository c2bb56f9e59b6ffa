// The state record of the category-A crossing panels: read into the device that the demo
// post's configuration makes on its crossing list while Lipowa warns. A
// refused record leaves the device's record byte for byte as it was; one
// read whole is written again the same and steps. After every input the
// device holds its first record again (fuzz/demo_panels.h).

#include <cstddef>
#include <cstdint>

#include "fuzz/demo_panels.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TFuzzCelPanelu<TPKatA>::Przygotuj(&TFuzzPanele::PKatA, "TPKatA");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TFuzzCelPanelu<TPKatA>::Jeden(Data, Size);
    return 0;
}
