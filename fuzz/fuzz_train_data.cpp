// The train-data text of a train handed over by a neighbouring post: read on
// its own, then through the whole arrival on a line with a boundary joint at
// each end, where an accepted train is removed again so that every input
// meets the same model.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_common.h"
#include "station/srk.h"

namespace {

TSRK* gModel = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gModel = new TSRK;
    gModel->WczytajUklad({
        "wersja utr 4 utf8",
        "odc A_gr 0 0 0 10 0 0 20 0 0 30 0 0 styk=A_X",
        "odc L1 30 0 0 130 0 0 230 0 0 330 0 0 it=i1",
        "odc L2 330 0 0 340 0 20 350 0 40 360 0 60 it=i2",
        "odc B_gr 360 0 60 370 0 60 380 0 60 390 0 60 styk=X_B",
    });
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::string dane(reinterpret_cast<const char*>(Data), Size);

    TSRK::TSRKDanePocSieci wynik;
    std::string blad;
    const bool ok = TSRK::FCzytajDanePoc(dane, wynik, blad);
    FUZZ_CHECK(ok == blad.empty());

    const int32_t n = gModel->DodajPocZSieci(-1, "", "", -1.0f, dane);
    FUZZ_CHECK(n < 0 || ok);
    if (n >= 0) gModel->UsunPoc(n);
    FUZZ_CHECK(gModel->FSklady.empty());
    FuzzResetLog();
    return 0;
}
