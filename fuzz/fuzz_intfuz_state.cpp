// The field interface's saved-state record, read into two interfaces: the
// demo post's, as its relay push-button desk registered it (attached to the
// station model and the line blocks), and a small one with objects of every
// kind and three crossings (both barrier groups and road signals, right
// barriers only, nothing). A refused record raises one of the reader's two
// errors and nothing else, and leaves the interface byte for byte as it
// was; a record read whole is written again the same and the crossings
// carry on from it. After every input the demo interface holds its first
// record again.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/types.h"
#include "field/intfuz.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoET* gDemo = nullptr;
std::vector<uint8_t> gRecord;

void Zbuduj(TIntfUZ& u)
{
    for (const int32_t typ : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) {
        u.ObjDodaj(typ, "a", "", 0, 0, {1}, {1});
        u.ObjDodaj(typ, "b", "", 1, 3, {}, {});
    }
    u.ObjIndeksuj(-1);
    u.PrzejDodaj("P", "", "l1,l2", "p1", "s1, s2", 8.0f, 30, true);
    u.PrzejDodaj("Q", "", "", "p2", "", 8.0f, 0, false);
    u.PrzejDodaj("R", "", "", "", "", 8.0f, 5, false);
}

bool Czytaj(TIntfUZ& u, const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return u.OdczytStanu(in);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TIntfUZ.OdczytStanu: Niezgodna liczba obiektów przy odczycie") == 0 ||
                   std::strcmp(e.what(), "TIntfUZ.OdczytStanu: Błąd przy odczycie") == 0);
        return false;
    }
}

// Reads the input into u: a record taken is written again the same and
// steps, a refused one leaves u as it was.
void Sprawdz(TIntfUZ& u, const std::vector<uint8_t>& Wejscie)
{
    if (!FuzzReadBack(u, Wejscie, Czytaj)) return;
    for (int32_t i = 0; i < 4; ++i) u.Krok(i == 0 ? 0 : 15000);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gRecord = FuzzStateRecord(gDemo->Desk.GetIntfUZ());
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    TIntfUZ& demo = gDemo->Desk.GetIntfUZ();
    Sprawdz(demo, wejscie);
    FUZZ_CHECK(Czytaj(demo, gRecord));
    FUZZ_CHECK(FuzzStateRecord(demo) == gRecord);

    TIntfUZ u;
    Zbuduj(u);
    Sprawdz(u, wejscie);
    FuzzResetLog();
    return 0;
}
