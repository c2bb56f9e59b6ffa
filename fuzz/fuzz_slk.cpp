// The desk switchboard's ".slk" reader, in the simplified or (inputs of
// odd length) the full window. A short line raises the line reader's error and keeps what was
// read; the lines read then answer their lookups, ring, are answered and
// released, step, and write a state record that reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "telephony/centralka_slk.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    {
        const bool uproszczone = Size % 2 == 0;
        TCentralkaSLK c;
        c.UtworzOkno("", 45572, uproszczone, true, true, true, false);
        try {
            c.WczytajKonfig(linie);
        } catch (const EORVAError& e) {
            FUZZ_CHECK(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0) == 0);
        }
        const int32_t n = c.LiczbaLaczy() < 16 ? c.LiczbaLaczy() : 16;
        for (int32_t i = 0; i < n; ++i) {
            FUZZ_CHECK(c.NrLacza(c.NazwaLacza(i)) >= 0);
            c.OpisLacza(i);
            c.Wywolaj(i, true);
        }
        c.Widelki(true);
        c.Krok(500, 500, 0.5);
        for (int32_t i = 0; i < n; ++i) c.PrzyciskLacza(i);
        c.ZmienRozmiar(640, 480);
        c.Rozmiesc();
        FuzzSaveReadSave(c);
    }
    FuzzResetLog();
    return 0;
}
