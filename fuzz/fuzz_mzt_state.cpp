// The table interlocking's saved-state record, read into two tables: the
// demo post's, as its relay push-button desk loaded it (attached to the
// field interface, the station model and the line blocks), and a small
// table with every element kind. A record read whole is written again the
// same and steps, then the table's own record is read back; after a refused
// one the table must write exactly the record it wrote before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzt.h"

namespace {

struct TTabela {
    TMZT* Model = nullptr;
    std::vector<uint8_t> Rekord;
};

TDemoET* gDemo = nullptr;
TTabela gDemoMZT;
TTabela gMala;

const char* const kTabela[] = {
    "x\ty\tzw\tsygn\tsygn\tsygn\tblin\tno\tnp\tprzej\tit\tit\twprzeb\tsygnp\tsygnk\tv\tlitzw",
    "\t\t1/2\tA\tC\tTm1\tOl\tN1\tP1\tX\ta\tb\tR\t\t\t\t",
    "iz\t\ti1/i2\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "grsz\t\t\tg\tg\t\t\t\t\t\t\t\t\t\t\t\t",
    "semwj\t\t\t\t\t\tA\t\t\t\t\t\t\t\t\t\t",
    "przeb\tR\t+\t\t\t\tx\tw\tw\tx\tw\t\t\tA\tC\t40\ta b",
    "przeb\tM\t-\t\t\t\t\t\t\t\t\tw\tx\tTm1\t\tm\tb",
};

bool Czytaj(TMZT& m, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    return m.OdczytStanu(in);
}

void Sprawdz(TTabela& t, const std::vector<uint8_t>& Wejscie)
{
    TMZT& m = *t.Model;
    if (Czytaj(m, Wejscie)) {
        // What was read is written again the same and works for a step.
        const std::vector<uint8_t> zapis = FuzzStateRecord(m);
        FUZZ_CHECK(Czytaj(m, zapis));
        FUZZ_CHECK(FuzzStateRecord(m) == zapis);
        m.Krok(100);
        FUZZ_CHECK(Czytaj(m, t.Rekord));
    }
    FUZZ_CHECK(FuzzStateRecord(m) == t.Rekord);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gDemoMZT.Model = &gDemo->Desk.GetMZT();
    gDemoMZT.Rekord = FuzzStateRecord(*gDemoMZT.Model);
    TOUArrayOfString linie(std::begin(kTabela), std::end(kTabela));
    gMala.Model = new TMZT;
    gMala.Model->WczytajPlik(linie);
    gMala.Rekord = FuzzStateRecord(*gMala.Model);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    Sprawdz(gDemoMZT, wejscie);
    Sprawdz(gMala, wejscie);
    FuzzResetLog();
    return 0;
}
