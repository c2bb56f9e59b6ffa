// The post configuration's lines of the crossing devices ("uzkerp",
// "uzkerp6", "uzkrasp", "pkata"), read as the session reads them into the
// devices of a crossing list that holds the demo post's crossing Lipowa.
// The devices made then step for a few simulated seconds while Lipowa
// warns, and each writes a state record that reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "core/text_file.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "fuzz/demo_panels.h"
#include "fuzz/fuzz_common.h"

namespace {

template <typename TModel>
void Odczyt(TModel* m)
{
    if (m == nullptr) return;
    FuzzSaveReadSave(*m);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
    // As the program does from its start: the archive last opened stays in
    // memory, so a device's archive is read from disk once, not per input.
    OUORSKeepLast = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TLSSP lista;
    TORVATextFileLineReader r;
    r.SplitLine(R"(ssp Lipowa 3ct sd3,sd4 rg3 rg4 czL1,czL2,czL3 "" TOPL1,TOPL2 "" 0 8 3 1 1 0 0 0 1 1)");
    TLSSPKonfiguracja k;
    CzytajWpisSSP(r, k);
    lista.DodajSSP(k);
    // The archives are there: nothing may raise.
    TFuzzPanele p(lista, FuzzLines(Data, Size));
    lista.WlaczCzujniki(0, 1, true, false);
    for (int32_t i = 0; i < 20; ++i) {
        lista.Krok(250);
        p.Krok(250);
    }
    Odczyt(p.ERP.get());
    Odczyt(p.ERP6.get());
    Odczyt(p.RASP.get());
    Odczyt(p.PKatA.get());
    FuzzResetLog();
    return 0;
}
