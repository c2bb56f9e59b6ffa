// The diagram's ".spw" schematic reader, alone and appended with a shift to
// a small diagram of a track, points and a signal. A failing line raises
// the diagram's own error and keeps what was read; what was read then takes
// its geometry, answers the hit test over its area, sends its state
// telegram and writes a state record that a diagram of the same shape reads
// back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_diagram.h"

namespace {

TOUArrayOfString gMaly;

void Wczytaj(TPKW& d, const TOUArrayOfString& Linie, bool Dopisz)
{
    TOUArrayOfString l = Linie;
    try {
        d.WczytajPlik(l, Dopisz, 12.5f, -3.0f);
    } catch (const EORVAError& e) {
        FuzzBladPKW(e, "TPKW: błąd przy wczytywaniu pliku schematu na linii ");
    }
}

void Sprawdz(TPKW& d)
{
    d.PrzeliczGeometrie(true, 16.0f);
    for (int32_t i = 0; i < 5; ++i) {
        int32_t rodzaj = 0;
        int32_t indeks = 0;
        d.ElementWPunkcie(i % 2 == 0, i % 3 == 0, static_cast<float>(i * 7 - 10), static_cast<float>(i * 3 - 5),
                          i == 1, i == 2, rodzaj, indeks);
    }
    d.OnTxPowt = [](TPKW*, const TOUArrayOfByte&) {};
    d.TxPowtInicjuj();
    d.TxPowtWyslij();
    FuzzSaveReadSave(d);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The first lines of the demo diagram: its header, a track, points and
    // a signal.
    const TOUArrayOfString demo = FuzzPlikDiagramu("Jarzebin.spw");
    for (const std::string& l : demo) {
        for (const char* slowo : {"wersja ", "post ", "tor ", "zwr ", "sygn "}) {
            if (l.rfind(slowo, 0) == 0 && gMaly.size() < 8) gMaly.push_back(l);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TPKW d;
    FuzzUzyjMiaryPKW(d);
    Wczytaj(d, linie, false);
    Sprawdz(d);

    TPKW maly;
    FuzzUzyjMiaryPKW(maly);
    Wczytaj(maly, gMaly, false);
    Wczytaj(maly, linie, true);
    Sprawdz(maly);
    FuzzResetLog();
    return 0;
}
