// The written orders' state record "MRoz" (configuration, numbers, serials
// and the archive of delivered orders), read into a module configured for
// the demo post. A record of another kind is refused and a broken one
// raises the module's own error, either leaving the module's record byte
// for byte as it was; a record whose closing integer is not 0 is taken
// and answers false, as the module's contract says. One read whole is
// written again the same, and every archived line can be selected and
// shown read-only and gives its order's text. After every input the
// module holds its first record again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mroz.h"

namespace {

TMRoz* gModul = nullptr;
std::vector<uint8_t> gRekord;
int32_t gPokazane = 0;

bool Czytaj(TMRoz& m, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    return m.OdczytStanu(in);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gModul = new TMRoz;
    TMRoz& m = *gModul;
    m.ArchiwumSzczegolnych("Jarzębin", "JR", "Kowalski", true, true);
    m.PokazFormeO = [](TFormRozO&) { ++gPokazane; };
    m.PokazFormeS = [](TFormRozS&) { ++gPokazane; };
    m.PokazFormeN = [](TFormRozN&) { ++gPokazane; };
    gRekord = FuzzStateRecord(m);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMRoz& m = *gModul;
    bool przeczytany = false;
    try {
        przeczytany = Czytaj(m, std::vector<uint8_t>(Data, Data + Size)) || FuzzStateRecord(m) != gRekord;
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TMRoz.OdczytStanu: błąd odczytu stanu") == 0);
        FUZZ_CHECK(FuzzStateRecord(m) == gRekord);
    }
    if (przeczytany) {
        const std::vector<uint8_t> zapis = FuzzStateRecord(m);
        FUZZ_CHECK(Czytaj(m, zapis));
        FUZZ_CHECK(FuzzStateRecord(m) == zapis);
        const int32_t n = static_cast<int32_t>(m.lbArch().size());
        for (int32_t i = 0; i < n && i < 16; ++i) {
            m.UstawZaznaczenie(i);
            m.ArchiwumClick(kArchPokaz);
        }
        for (const TMRRozO& r : m.ArchRozO()) m.TekstRozO(r);
        for (const TMRRozS& r : m.ArchRozS()) m.TekstRozS(r);
        for (const TMRRozN& r : m.ArchRozN()) m.TekstRozN(r);
        FUZZ_CHECK(Czytaj(m, gRekord));
    }
    FUZZ_CHECK(FuzzStateRecord(m) == gRekord);
    FuzzResetLog();
    return 0;
}
