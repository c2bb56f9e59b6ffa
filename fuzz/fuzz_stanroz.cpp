// The network mode's shared timetable state "stanroz.tmp" (the timetable's
// state record as text lines), read as the session reads it into the demo
// timetable. A text the timetable refuses leaves its record byte for byte
// as it was; one taken is written again as text, which reads back and
// writes the same. After every input the timetable holds its first record
// again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/demo_post.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"

namespace {

TMRJ* gRozklad = nullptr;
std::vector<uint8_t> gRekord;

std::vector<uint8_t> Rekord(const TMRJ& m)
{
    TMemoryStream s;
    m.ZapisStanu(s, true);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gRozklad = new TMRJ;
    gRozklad->UstawDateWyprz(45572, 120);
    gRozklad->WczytajPlik(FuzzDemoLinie("roz/Jarzebin.srj"));
    gRekord = Rekord(*gRozklad);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMRJ& m = *gRozklad;
    if (!m.OdczytStanu(FuzzLines(Data, Size), true)) {
        FUZZ_CHECK(Rekord(m) == gRekord);
        FuzzResetLog();
        return 0;
    }
    TOUArrayOfString tekst;
    m.ZapiszStanTekst(tekst, true);
    FUZZ_CHECK(m.OdczytStanu(tekst, true));
    TOUArrayOfString again;
    m.ZapiszStanTekst(again, true);
    FUZZ_CHECK(again == tekst);
    TMemoryStream s(gRekord);
    FUZZ_CHECK(m.OdczytStanu(s, true));
    FUZZ_CHECK(Rekord(m) == gRekord);
    FuzzResetLog();
    return 0;
}
