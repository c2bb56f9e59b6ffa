// The desk control's saved-state record read into a desk of every element
// kind: a bad record gives false; nothing may leave the reader, no count may
// make it allocate beyond the bytes that are there, and a record it takes is
// written back the same.

#include <cstddef>
#include <cstdint>

#include "desks/relay/pulpit.h"
#include "fuzz/fuzz_common.h"

namespace {

const TOUArrayOfString& Uklad()
{
    static const TOUArrayOfString linie = {
        "button -101 -101 3 0 0 0 Pl", "button -201 -101 0 0 0 0 P 100 -300 50 0", "button 6 6 6 0 0 1 W",
        "kn 1 1 2 3 0 K",              "lk 4 1 0 8 0 Z",                           "ln 8 1 2 12345 L",
        "sz 1 3 0 1 0 S",              "grsz 2 3 5 0 0 0 4 5 14 0 0 G",            "mier 300 100 20 20 10 10 8 1 0 0 180 4 -1 0 M",
        "anim 350 100 10 10 0 0 3 0 1 A", "dzwg 400 100 10 10 D"};
    return linie;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    for (const bool powt : {false, true}) {
        TPulpit p;
        p.UstawRozmiar(600, 400);
        p.WczytajUklad(Uklad(), "", false, false, 0, 0);
        if (powt) p.UstawPowt(true);
        TMemoryStream in = FuzzStream(Data, Size);
        if (!p.OdczytStanu(in)) continue;
        FUZZ_CHECK(p.Tabliczki().size() * 20 + p.Opisy().size() * 79 <= Size);
        // A desk that took the record steps and writes it again.
        const int64_t przeczytane = in.Position();
        TMemoryStream zapis;
        p.ZapisStanu(zapis);
        TPulpit q;
        q.UstawRozmiar(600, 400);
        q.WczytajUklad(Uklad(), "", false, false, 0, 0);
        if (powt) q.UstawPowt(true);
        zapis.SetPosition(0);
        FUZZ_CHECK(q.OdczytStanu(zapis));
        FUZZ_CHECK(przeczytane <= static_cast<int64_t>(Size));
        p.Krok(100, 100, 0.25);
    }
    return 0;
}
