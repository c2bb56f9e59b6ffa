// The desk telephone switchboard's ".kte" reader, narrow and wide. A short
// line raises the line reader's error and keeps what was read; the panels
// are then built, the lines answer their lookups, ring, take their keys and
// step, and write a state record that reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "telephony/centralka_kte.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TCentralkaKTE c;
    try {
        c.WczytajKonfig(linie);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0) == 0);
        c.Zbuduj();
    }
    c.UstawWaski(Size % 2 == 0);
    const int32_t n = c.LiczbaLaczy() < 16 ? c.LiczbaLaczy() : 16;
    for (int32_t i = 0; i < n; ++i) {
        FUZZ_CHECK(c.NrLacza(c.NazwaLacza(i)) >= 0);
        c.OpisLacza(i);
        c.Wywolaj(i, i % 2 == 0);
    }
    double czas = 0.5;
    for (int32_t panel = 0; panel < 3; ++panel) {
        for (int32_t k = 0; k < 4; ++k) {
            c.Wcisniety(panel, k);
            czas += 100 / 86400000.0;
            c.Krok(100, 100, czas);
            c.Zwolniony(panel, k);
        }
    }
    c.OdswiezLampe(-1);
    FuzzSaveReadSave(c);
    FuzzResetLog();
    return 0;
}
