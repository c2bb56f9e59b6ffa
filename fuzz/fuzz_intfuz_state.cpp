// The field interface's saved-state record, read into an interface with
// objects of every kind and three crossings (both barrier groups and road
// signals, right barriers only, nothing). A refused record raises one of
// the reader's two errors and nothing else; a record read whole steps and
// is written back in a form that a twin interface reads to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/types.h"
#include "field/intfuz.h"
#include "fuzz/fuzz_common.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TIntfUZ u;
    Zbuduj(u);
    if (!Czytaj(u, std::vector<uint8_t>(Data, Data + Size))) return 0;
    // The crossings carry on from what was read.
    for (int32_t i = 0; i < 4; ++i) u.Krok(i == 0 ? 0 : 15000);
    const std::vector<uint8_t> zapis = FuzzStateRecord(u);
    TIntfUZ twin;
    Zbuduj(twin);
    FUZZ_CHECK(Czytaj(twin, zapis));
    FUZZ_CHECK(FuzzStateRecord(twin) == zapis);
    return 0;
}
