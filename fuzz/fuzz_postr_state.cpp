// The neighbouring station's state record, read into the demo post's first
// station (Olszanka) as its neighbour lines made it. A record of another
// configuration or a broken one is refused and leaves the post's record
// byte for byte as it was; one read whole is written again the same. After
// every input the post holds its first record again (fuzz/demo_neighbours.h).

#include <cstddef>
#include <cstdint>

#include "fuzz/demo_neighbours.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TFuzzCelPosterunku<TPostR>::Przygotuj(&TLPost::PostR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TFuzzCelPosterunku<TPostR>::Jeden(Data, Size);
    return 0;
}
