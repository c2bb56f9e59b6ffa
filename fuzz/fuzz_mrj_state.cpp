// The timetable's state record (a saved state's part, and the network
// mode's "stanroz.tmp"), read with and without the timetable into the demo
// timetable. A record read whole is written again the same, and its
// run-time trains answer their queries and take delays whatever indexes
// they carry; after a refused one the model writes exactly the record it
// wrote before.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"

namespace {

TOUArrayOfString gRozklad;

std::vector<uint8_t> Rekord(const TMRJ& m, bool ZRozkladem)
{
    TMemoryStream s;
    m.ZapisStanu(s, ZRozkladem);
    return s.Bytes();
}

void Sprawdz(const std::vector<uint8_t>& Wejscie, bool ZRozkladem)
{
    TMRJ m;
    m.UstawDateWyprz(45572, 120);
    m.WczytajPlik(gRozklad);
    const std::vector<uint8_t> przed = Rekord(m, true);
    TMemoryStream in(Wejscie);
    if (!m.OdczytStanu(in, ZRozkladem)) {
        FUZZ_CHECK(Rekord(m, true) == przed);
        return;
    }
    const std::vector<uint8_t> zapis = Rekord(m, ZRozkladem);
    TMemoryStream again(zapis);
    FUZZ_CHECK(m.OdczytStanu(again, ZRozkladem));
    FUZZ_CHECK(Rekord(m, ZRozkladem) == zapis);
    for (int32_t k = 0; k < m.LiczbaPociagow() && k < 16; ++k) {
        m.NumerPociagu(k);
        m.AtrPktPociagu(k, 1, "tor", true, true);
        for (int32_t s = 0; s < 12; ++s) m.CzasPktPociagu(k, 1, s);
        m.UstawOpoznienie(k, 0, 0, 2.0f, true, 0);
        m.UstawAtrPktPociagu(k, 1, "opodjr", "1");
    }
    for (int32_t n = 0; n < m.LiczbaTras() && n < 16; ++n) {
        m.NazwaPunktu(n, 0);
        m.Kursuje(n, 0);
        m.NastepnyWObiegu(n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gRozklad = {"pociag\t100\tdni=1-5\tobieg=o",   "A\t-\t10:00\ttor=1", "B\t10:10\t10:12", "C\t10:30\t-",
                "pociag\t101\tdni=1-5;-25.12.2024\tobieg=o", "C\t-\t11:00", "A\t11:30"};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    Sprawdz(wejscie, true);
    Sprawdz(wejscie, false);
    FuzzResetLog();
    return 0;
}
