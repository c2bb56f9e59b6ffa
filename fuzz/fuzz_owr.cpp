// The timetable editor's ".owr" line sections: the sections and alias
// lines read, written and read again to the same; every section's grid
// rows give its points back, its diagram points are found whole and in
// part, and the aliases make the demo timetable's posts anew.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "editor/rj_odcinki.h"
#include "fuzz/demo_post.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"

namespace {

// The demo timetable, read once: the aliases make its posts anew.
TMRJ* gRozklad = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gRozklad = new TMRJ;
    gRozklad->UstawDateWyprz(45572, 0);
    gRozklad->WczytajPlik(FuzzDemoLinie("roz/Jarzebin.srj"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TOdcinki odcinki;
    TOUArrayOfString aliasy;
    RJWczytajOdcinki(FuzzLines(Data, Size), odcinki, aliasy);
    const TOUArrayOfString zapis = RJZapiszOdcinki(odcinki, aliasy);
    TOdcinki odcinki2;
    TOUArrayOfString aliasy2;
    RJWczytajOdcinki(zapis, odcinki2, aliasy2);
    FUZZ_CHECK(RJZapiszOdcinki(odcinki2, aliasy2) == zapis);

    for (std::size_t i = 0; i < odcinki.size() && i < 8; ++i) {
        const TOdcinek& o = odcinki[i];
        FUZZ_CHECK(RJIndeksOdcinka(odcinki, o.Nazwa) >= static_cast<int32_t>(i));
        RJPunktyZWierszy(RJWierszeOdcinka(o));
        std::vector<TMRJWykresPkt> punkty;
        double km = 0.0;
        RJPunktyWykresu(o, false, "", "", punkty, km);
        if (o.Punkty.size() >= 2)
            RJPunktyWykresu(o, true, o.Punkty.back().Nazwa, o.Punkty.front().Oznaczenie, punkty, km);
    }
    RJZastosujAliasy(*gRozklad, aliasy);
    FuzzResetLog();
    return 0;
}
