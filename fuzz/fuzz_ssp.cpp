// The post configuration's "ssp" lines (the automatic level crossings),
// read as the session reads them into a crossing list without a station
// model. Each crossing made then takes detector events, a track switched
// on, faults and resets, steps, and writes a state record that reads back
// the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TLSSP l;
    int32_t zmiany = 0;
    l.DodajOdbiorce([&zmiany](TLSSP*, int32_t, const TSSPStanUZK&) { ++zmiany; });
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : linie) {
        r.SplitLine(linia);
        if (r.Count() < 1 || LowerCasePL(r.Str(0)) != "ssp") continue;
        TLSSPKonfiguracja k;
        if (CzytajWpisSSP(r, k)) l.DodajSSP(k);
    }
    const int32_t n = l.SSPLiczba() < 8 ? l.SSPLiczba() : 8;
    for (int32_t i = 0; i < n; ++i) {
        FUZZ_CHECK(l.SSPZnajdz(l.SSPNazwa(i)) >= 0);
        l.WlaczCzujniki(i, 1 + i % 2, true, false);
        for (int32_t g = 0; g < 4; ++g) {
            const int32_t ct = l.NrCzujnika(i, g);
            if (ct >= 0) l.ZdarzenieCT(ct, g % 2 == 0 ? 1.0f : -1.0f);
            const int32_t top = l.NrTOP(i, g);
            if (top >= 0) l.NazwaTOP(top);
        }
        for (const TLSSPObiekt& o : l.NazwyEON()) l.ZdarzenieEON(o.Nr, false, true);
        for (const TLSSPObiekt& o : l.NazwyIT()) l.ZdarzenieIT(o.Nr, false);
    }
    for (int32_t k = 0; k < 12; ++k) l.Krok(500);
    for (int32_t i = 0; i < n; ++i) {
        l.UstawUsterke(i, true);
        l.ZamknijTor(i, 2, false);
        l.Wyzeruj(i);
    }
    l.Krok(500);
    FuzzSaveReadSave(l);
    FuzzResetLog();
    return 0;
}
