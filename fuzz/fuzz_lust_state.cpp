// The fault list's state record, read into a list of points, signals and
// general events with faults set. A record of another object count is
// refused, a broken one raises the list's own error; either leaves the
// list's record byte for byte as it was. One read whole is written again
// the same, answers the list's queries and runs its random process and
// "remove all". After every input the list holds its first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/demo_faults.h"
#include "fuzz/fuzz_common.h"

namespace {

TFuzzUsterki* gUsterki = nullptr;
std::vector<uint8_t> gRekord;

bool Czytaj(TLUst& m, const std::vector<uint8_t>& Rekord)
{
    return FuzzReadState(m, Rekord, {"TLUst.OdczytStanu: błąd odczytu stanu"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RandSeed(4321);
    gUsterki = new TFuzzUsterki;
    gUsterki->UstawIZglos();
    gRekord = FuzzStateRecord(gUsterki->L);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    RandSeed(4321);
    TLUst& L = gUsterki->L;
    FuzzStateRound(L, Data, Size, gRekord, Czytaj, [&] {
        L.LiczbaAktywnych();
        for (int32_t t = 0; t < L.LiczbaTypow(); ++t) {
            for (int32_t o = 0; o < L.LiczbaObiektow(t); ++o) {
                bool czerwone = false;
                L.SlowoStanu(t, o, czerwone);
                L.Rozpruta(t, o);
            }
        }
        for (int32_t i = 0; i < 4; ++i) L.Krok(500);
        L.UsunWszystkie();
    });
    gUsterki->U.Kolejka.clear();
    FuzzResetLog();
    return 0;
}
