// The session's saved-state file, loaded through the shell's load into a
// session of the demo post (the records of every module it runs: its
// station model, user settings, recorder, situation view, timetable,
// orders, crossings and their devices, faults, telephones, neighbour lines,
// the main window's own part, flags and log). A refused or
// broken file must leave every record of the session exactly as it was; a
// file that loads is then replaced by the session's first state, which must
// come back byte for byte.
//
// The session is the demo post's with every device (fuzz/demo_session.h),
// the file in the session's folder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "fuzz/demo_session.h"
#include "fuzz/fuzz_common.h"
#include "shell/main_window.h"

namespace {

TOknoGlowne* gOkno = nullptr;
std::string gPlik;
std::vector<uint8_t> gStan;

std::vector<uint8_t> Rekordy() { return FuzzRekordySesji(*gOkno); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gOkno = FuzzSesjaDemo();
    gPlik = FuzzFolderSesji() + "/stan.sav";
    gStan = Rekordy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    FuzzStream(Data, Size).SaveToFile(gPlik);
    const bool wczytano = gOkno->WczytajPlikStanu(gPlik, false, true);
    ShowQueuedMsgBoxes();
    if (!wczytano) {
        FUZZ_CHECK(Rekordy() == gStan);
    } else {
        TMemoryStream s(gStan);
        gOkno->CzytajRekordyStanu(s, -1);
        FUZZ_CHECK(Rekordy() == gStan);
    }
    FuzzResetLog();
    return 0;
}
