// The automatic route setting's definitions file "anp.txt", read for the
// post "Jarzebin" with a station model and a line-block manager that know
// none of the names. Every definition comes from one line of the file; a
// line the reader refuses raises the program's error. Cycles run on what
// was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/types.h"
#include "field/tlbl.h"
#include "field/tlbl_anp.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/anp.h"
#include "station/srk.h"

namespace {

std::string gRoot;
TSRK* gModel = nullptr;
TLBL* gLBL = nullptr;
TLBLDlaANP* gBlokady = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string templ = (std::filesystem::temp_directory_path() / "orva-fuzz-anp-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    gRoot = templ + "/";
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gRoot, ec);
    });
    gModel = new TSRK;
    gLBL = new TLBL;
    gLBL->DodajBlok("Ol", "", 0, false, false, "");
    gLBL->DodajBlok("Br", "", 4, false, false, "");
    gBlokady = new TLBLDlaANP(*gLBL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    {
        std::ofstream f(gRoot + TANP::kPlik, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    }
    const std::size_t linie = FuzzLines(Data, Size).size();
    TANP anp;
    try {
        anp.WczytajPlik("Jarzebin", gModel, nullptr, gBlokady, gRoot);
    } catch (const EORVAError&) {
        FuzzResetLog();
        return 0;
    }
    FUZZ_CHECK(anp.PrzebRJ.size() + anp.PrzebDod.size() <= linie);
    anp.Wlaczony = true;
    for (int32_t i = 0; i < 2; ++i) anp.Krok(TANP::kCykl, TANP::kCykl, 0.5 + i * 0.01);
    FuzzResetLog();
    return 0;
}
