// The table interlocking's saved-state record, read into a model of a
// table with every element kind. A record read whole is replaced by the
// model's own record again; after a refused one the model must write
// exactly the record it wrote before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzt.h"

namespace {

TMZT* gModel = nullptr;
std::vector<uint8_t> gRecord;

const char* const kTabela[] = {
    "x\ty\tzw\tsygn\tsygn\tsygn\tblin\tno\tnp\tprzej\tit\tit\twprzeb\tsygnp\tsygnk\tv\tlitzw",
    "\t\t1/2\tA\tC\tTm1\tOl\tN1\tP1\tX\ta\tb\tR\t\t\t\t",
    "iz\t\ti1/i2\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
    "grsz\t\t\tg\tg\t\t\t\t\t\t\t\t\t\t\t\t",
    "semwj\t\t\t\t\t\tA\t\t\t\t\t\t\t\t\t\t",
    "przeb\tR\t+\t\t\t\tx\tw\tw\tx\tw\t\t\tA\tC\t40\ta b",
    "przeb\tM\t-\t\t\t\t\t\t\t\t\tw\tx\tTm1\t\tm\tb",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TOUArrayOfString linie(std::begin(kTabela), std::end(kTabela));
    gModel = new TMZT;
    gModel->WczytajPlik(linie);
    gRecord = FuzzStateRecord(*gModel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMemoryStream in = FuzzStream(Data, Size);
    if (gModel->OdczytStanu(in)) {
        // What was read must work: one step, then the table's own record.
        gModel->Krok(100);
        TMemoryStream back(gRecord);
        FUZZ_CHECK(gModel->OdczytStanu(back));
    }
    FUZZ_CHECK(FuzzStateRecord(*gModel) == gRecord);
    FuzzResetLog();
    return 0;
}
