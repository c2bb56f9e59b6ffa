// The post file's neighbour lines ("postr", "postrtor", "postd",
// "postdtor", "postdprzej" with their attributes), read into the neighbour
// lines as the session reads them, here without a station model. The
// stations and block posts made then answer their queries, step for
// twenty simulated seconds and write a state record that reads back the
// same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/fuzz_common.h"
#include "neighbours/lines/lpost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    RandSeed(12345);
    TLPost lp;
    lp.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski", "Bąk"}, 45572, 120, 15,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (const std::string& l : FuzzLines(Data, Size)) lp.WczytajWpis(l);
    for (int32_t n = 0; n < lp.LiczbaPostR(); ++n) {
        FUZZ_CHECK(lp.PostR(n) != nullptr);
        lp.IndeksPostR(lp.NazwaPostR(n));
        lp.NrLiniiPostR(n);
        for (int32_t k = 0; k < lp.LiczbaTorowPostR(n) && k < 8; ++k) {
            lp.TorPostR(n, k);
            lp.Tor2PostR(n, k);
            lp.VWyjToru(n, k);
        }
        lp.ListaTorowPostR(n, true, false);
    }
    for (int32_t n = 0; n < lp.LiczbaPostD(); ++n) {
        FUZZ_CHECK(lp.PostD(n) != nullptr);
        lp.IndeksPostD(lp.NazwaPostD(n));
    }
    double czas = 45572.25;
    for (int32_t i = 0; i < 20; ++i) {
        czas += 1000 / 86400000.0;
        lp.Krok(1000, czas);
    }
    FuzzSaveReadSave(lp);
    FuzzResetLog();
    return 0;
}
