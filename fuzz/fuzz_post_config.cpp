// The post configuration (the post archive's ".kfp" keyword file), read by
// the session shell's main window before any session runs. Entries are
// only collected here; every count of what was collected stays within the
// number of lines.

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
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TOknoGlowne okno(*gWidok);
    okno.CzytajKonfiguracjePosterunku(linie);
    FUZZ_CHECK(okno.FOkna.size() + okno.FOsadzenia.size() + okno.FObszaryWidoku.size() + okno.FObszaryLad.size() +
                   okno.FPrzyciskiPM.size() + okno.FFormy.size() <= linie.size());
    FuzzResetLog();
    return 0;
}
