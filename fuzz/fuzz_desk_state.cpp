// The desk control's saved-state record, read into the demo post's desk
// control (as its relay push-button desk loaded it, its buttons, lamps and
// slots bound to the desk) and into a small desk of every element kind,
// without and with the telegram. A bad record gives false; nothing may leave
// the reader, no count may make it allocate beyond the bytes that are there,
// a record it takes is written again the same and the desk steps, and a
// record it refuses leaves the desk byte for byte as it was. After every
// input the demo desk holds its first record again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desks/relay/pulpit.h"
#include "fuzz/demo_desk.h"
#include "fuzz/fuzz_common.h"

namespace {

TDemoET* gDemo = nullptr;
std::vector<uint8_t> gRecord;

const TOUArrayOfString& Uklad()
{
    static const TOUArrayOfString linie = {
        "button -101 -101 3 0 0 0 Pl", "button -201 -101 0 0 0 0 P 100 -300 50 0", "button 6 6 6 0 0 1 W",
        "kn 1 1 2 3 0 K",              "lk 4 1 0 8 0 Z",                           "ln 8 1 2 12345 L",
        "sz 1 3 0 1 0 S",              "grsz 2 3 5 0 0 0 4 5 14 0 0 G",            "mier 300 100 20 20 10 10 8 1 0 0 180 4 -1 0 M",
        "anim 350 100 10 10 0 0 3 0 1 A", "dzwg 400 100 10 10 D"};
    return linie;
}

bool Czytaj(TPulpit& p, const std::vector<uint8_t>& Rekord, int64_t* Przeczytane = nullptr)
{
    TMemoryStream in(Rekord);
    const bool wczytano = p.OdczytStanu(in);
    if (Przeczytane) *Przeczytane = in.Position();
    return wczytano;
}

// Reads the input into p: a record taken is written again the same and
// steps, a refused one leaves p as it was.
void Sprawdz(TPulpit& p, const std::vector<uint8_t>& Wejscie)
{
    // What the first read (of the input) took of its stream.
    int64_t przeczytane = -1;
    const auto czytaj = [&przeczytane](TPulpit& m, const std::vector<uint8_t>& Rekord) {
        return Czytaj(m, Rekord, przeczytane < 0 ? &przeczytane : nullptr);
    };
    if (!FuzzReadBack(p, Wejscie, czytaj)) return;
    FUZZ_CHECK(przeczytane <= static_cast<int64_t>(Wejscie.size()));
    FUZZ_CHECK(p.Tabliczki().size() * 20 + p.Opisy().size() * 79 <= Wejscie.size());
    p.Krok(100, 100, 0.25);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDemo = new TDemoET;
    gRecord = FuzzStateRecord(gDemo->Desk.PulpitNast());
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::vector<uint8_t> wejscie(Data, Data + Size);
    TPulpit& demo = gDemo->Desk.PulpitNast();
    Sprawdz(demo, wejscie);
    FUZZ_CHECK(Czytaj(demo, gRecord));
    FUZZ_CHECK(FuzzStateRecord(demo) == gRecord);

    for (const bool powt : {false, true}) {
        TPulpit p;
        p.UstawRozmiar(600, 400);
        p.WczytajUklad(Uklad(), "", false, false, 0, 0);
        if (powt) p.UstawPowt(true);
        Sprawdz(p, wejscie);
    }
    FuzzResetLog();
    return 0;
}
