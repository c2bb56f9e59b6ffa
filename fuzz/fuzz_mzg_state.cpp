// The route interlocking's saved-state block, read into the demo post's
// model. A block read whole must work: the model steps on through the
// restored routes, timers and run schedules, and then takes its own block
// back. After a refused block the model must write exactly the block it
// wrote before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzg.h"

namespace {

TMZG* gModel = nullptr;
std::vector<uint8_t> gBlok;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::ifstream f(ORVA_DEMO_DATA "/post/Jarzebin_E/Jarzebin_E.mzg", std::ios::binary);
    const std::string tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (tekst.empty()) std::abort();
    TOUArrayOfString linie = FuzzLines(reinterpret_cast<const uint8_t*>(tekst.data()), tekst.size());
    gModel = new TMZG;
    gModel->WczytajPlik(linie);
    // Every event bound, so the restored state reaches the handlers too.
    gModel->OnSterPrzebZW = [](TMZG* m, int32_t z, bool p, bool mi) { m->UstawKontrZW(z, p, mi); };
    gModel->OnSterSygn = [](TMZG* m, int32_t n, int32_t v1, int32_t, bool, bool, bool) { m->UstawSygnWysw(n, v1); };
    gBlok = FuzzStateRecord(*gModel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMemoryStream in = FuzzStream(Data, Size);
    if (gModel->OdczytStanu(in)) {
        for (int i = 0; i < 5; ++i) gModel->Krok(i == 0 ? 0 : 700);
        TMemoryStream back(gBlok);
        FUZZ_CHECK(gModel->OdczytStanu(back));
    }
    FUZZ_CHECK(FuzzStateRecord(*gModel) == gBlok);
    FuzzResetLog();
    return 0;
}
