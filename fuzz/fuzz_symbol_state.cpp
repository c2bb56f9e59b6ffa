// A placement's drawing-state record read against a symbol with elements of
// every kind. A bad record gives false; nothing may leave the reader, and no
// count may make it allocate beyond the bytes that are there.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_common.h"
#include "station/symbols.h"

namespace {

const TSRKRysSymb& Symbol()
{
    static const TSRKRysSymb* symb = [] {
        auto* s = new TSRKRysSymb;
        s->Wczytaj({"wersja obj 2", "plinia maszt 2 0 0 0 2 g=0.1 c=o z=0",
                    "kolo kom1 0 3 0.4 c=0 bc=wyg z=2", "bezier luk 0 0 1 1 2 1 3 0 c=255,0,0 z=1",
                    "tekst nazwa \"S 1\" 0 -1 c=ozn bc=tło z=3"});
        return s;
    }();
    return *symb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TSRKRysSymb& symb = Symbol();
    TMemoryStream in = FuzzStream(Data, Size);
    TSRKRysSymbStan stan;
    if (symb.OdczytajStan(in, stan)) {
        FUZZ_CHECK((stan.Beziery.size() + stan.PLinie.size() + stan.Kola.size()) * 56 + stan.Teksty.size() <=
                   Size);
    }
    FUZZ_CHECK(in.Position() >= 0 && in.Position() <= in.Size());
    return 0;
}
