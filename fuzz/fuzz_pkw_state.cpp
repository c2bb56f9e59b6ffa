// The workstation diagram's state record, read into the demo diagram (its
// schematic with its two templates and the state telegram ready). A
// refused record leaves the diagram's record byte for byte as it was; a
// record read whole is written again the same, and the diagram then takes
// its geometry, its blink check and sends its telegram. After every input
// the diagram holds its first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_diagram.h"

namespace {

TPKW* gDiagram = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TPKW& d, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    return d.OdczytStanu(in);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDiagram = new TPKW;
    TPKW& d = *gDiagram;
    FuzzDiagramDemo(d);
    gRekord = FuzzStateRecord(d);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TPKW& d = *gDiagram;
    FuzzStateRound(d, Data, Size, gRekord, Czytaj, [&d] {
        d.SprawdzMiganie();
        d.PrzeliczGeometrie(true, 8.0f);
        d.TxPowtWyslij();
    });
    d.PrzeliczGeometrie(true, 16.0f);
    FuzzResetLog();
    return 0;
}
