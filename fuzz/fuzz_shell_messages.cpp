// The session shell's dispatcher of the server's messages (a frame's
// payload: the kind byte and its fields), given to a main window that runs
// no session: tempo and time, closing, remote console commands, trains at
// boundary joints, the situation view's messages and axle-counter commands.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/cmdline.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_window_side.h"
#include "shell/main_window.h"
#include "station/srk.h"

namespace {

TWidokBezOkien* gWidok = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AppCmdLine().SetArgs("/nonexistent/ORVA-KT", {});
    gWidok = new TWidokBezOkien;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TOknoGlowne okno(*gWidok);
    okno.OdbierzKomunikat(TOUArrayOfByte(Data, Data + Size));
    FuzzResetConsole();
    FuzzResetLog();
    return 0;
}
