// The timeout list's saved-state record, then a few ticks over what was read.
// A bad record raises the list's own error and leaves the items as they were.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "core/timeouts.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TOUTimeoutItemList list;
    list.Start(1, "first", 100);
    list.StartStr("second", 0);
    const TOUArrayOfString before = list.GetItemStrs();
    int32_t fired = 0;
    list.OnTimeout = [&fired](TOUTimeoutItemList*, int32_t, const std::string&) { ++fired; };

    TMemoryStream in = FuzzStream(Data, Size);
    try {
        list.LoadState(in);
        FUZZ_CHECK(list.GetItemStrs().size() * 8 + 4 <= Size);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("TOUTimeoutItemList.LoadState: ", 0) == 0);
        FUZZ_CHECK(list.GetItemStrs() == before);
    }
    const std::size_t count = list.GetItemStrs().size();
    list.Tick(1);
    list.Tick(1000);
    list.Tick(std::numeric_limits<int32_t>::max());
    FUZZ_CHECK(static_cast<std::size_t>(fired) <= count);
    FuzzResetLog();
    return 0;
}
