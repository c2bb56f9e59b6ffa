// The session shell's dispatcher of the server's messages (a frame's
// payload: the kind byte and its fields), given to a main window that runs
// no session and to the running session of the demo post with every device:
// tempo and time, closing, remote console commands, trains at boundary
// joints, the situation view's messages, crossing sensors, line-block codes
// and commands, the switchboard's line states and the voice link's
// address, axle-counter commands, the train radio's channel signals and
// sound, faults set or repaired, and the train-number fields' kinds.
// Nothing may crash; a message the session refuses (its error line names
// the kind) leaves the session's records as they were; after each input the
// records are put back, so that every input meets the same session.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/cmdline.h"
#include "core/log.h"
#include "core/stream.h"
#include "core/types.h"
#include "fuzz/demo_session.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_window_side.h"
#include "shell/main_window.h"
#include "station/srk.h"

namespace {

TWidokBezOkien* gWidok = nullptr;
TOknoGlowne* gSesja = nullptr;
std::vector<uint8_t> gStan;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gSesja = FuzzSesjaDemo();
    gStan = FuzzRekordySesji(*gSesja);
    gWidok = new TWidokBezOkien;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfByte komunikat(Data, Data + Size);
    {
        TOknoGlowne okno(*gWidok);
        okno.OdbierzKomunikat(komunikat);
    }
    gSesja->OdbierzKomunikat(komunikat);
    bool odrzucony = false;
    for (const TOUDebugLogItem& w : OUDebugLog().Items())
        odrzucony = odrzucony || w.Text.rfind("ERR! Odrzucono komunikat rodzaju ", 0) == 0;
    if (odrzucony) FUZZ_CHECK(FuzzRekordySesji(*gSesja) == gStan);
    ShowQueuedMsgBoxes();
    TMemoryStream s(gStan);
    gSesja->CzytajRekordyStanu(s, -1);
    FuzzResetConsole();
    FuzzResetLog();
    return 0;
}
