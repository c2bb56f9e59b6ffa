// The workstations' screen layout ".mon" reader for each of the three kinds,
// with the pictures and windows kept by the layout's rules on a desktop of
// two monitors. A line short of a field raises the line reader's error,
// nothing else; a window line changes nothing or names a window of the
// table, and every window's caption and options can be given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "desks/workstation/uklad_mon.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    const TEkranMon ekran{TRect{0, 0, 3200, 1080}, 20};
    for (const TRodzajStanowiska rodzaj :
         {TRodzajStanowiska::EB3, TRodzajStanowiska::EB300, TRodzajStanowiska::C900}) {
        std::vector<TObrazMon> obrazy;
        std::vector<TOknoMon> okna;
        TObslugaMon o;
        o.UstawObraz = [&obrazy](int32_t n, const std::string& Nazwa, float x, float y, float z) {
            UstawObrazMon(obrazy, n, TObrazMon{Nazwa, x, y, z});
        };
        o.UstawOkno = [&](const TLiniaOknaMon& l) {
            const TZmianaOknaMon z = UstawOknoMon(okna, l, rodzaj, ekran);
            FUZZ_CHECK(z == TZmianaOknaMon::Brak || (l.Nr >= 0 && static_cast<std::size_t>(l.Nr) < okna.size()));
        };
        try {
            CzytajMon(linie, rodzaj, o);
        } catch (const EORVAError& e) {
            FUZZ_CHECK(std::string(e.what()).rfind("TORVATextFileLineReader._Read: ", 0) == 0);
        }
        for (std::size_t i = 0; i < okna.size(); ++i) {
            PodpisOknaMon(rodzaj, okna[i].Obraz);
            OpcjeOknaEB300(static_cast<int32_t>(i), okna[i].Opcje);
        }
    }
    FuzzResetLog();
    return 0;
}
