// The log's saved-state record. A bad record raises the stream's error and
// leaves the log as it was; a good one replaces the entries.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/log.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TOUDebugLog log;
    log.Add("App", "ERR! earlier entry");
    log.Add("CMD", "second");
    TMemoryStream in = FuzzStream(Data, Size);
    try {
        log.LoadState(in);
        FUZZ_CHECK(log.Reloaded());
        // Each entry came from at least twelve bytes of the record.
        FUZZ_CHECK(log.Items().size() * 12 + 4 <= Size);
        for (const int32_t i : log.ErrorIndices())
            FUZZ_CHECK(i >= 0 && static_cast<std::size_t>(i) < log.Items().size());
    } catch (const EStreamError&) {
        FUZZ_CHECK(log.Items().size() == 2 && log.Items()[1].Text == "second");
        FUZZ_CHECK(log.ErrorIndices().size() == 1);
    }

    // The program's own log through the free function.
    TMemoryStream again = FuzzStream(Data, Size);
    try {
        LogLoadState(again);
    } catch (const EStreamError&) {
    }
    FuzzResetLog();
    return 0;
}
