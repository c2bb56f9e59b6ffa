// The diagram's ".sym" symbol-template reader, scaled, mirrored and shifted,
// into a diagram whose elements use the templates. A
// failing line raises the diagram's own error; the templates read then
// answer their part lookups, give the symbols' geometry and bounding boxes
// and a state record that reads back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rect.h"
#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_diagram.h"

namespace {

void Wczytaj(TPKW& d, const std::string& Nazwa, const TOUArrayOfString& Linie, float sx, float sy, int32_t dx,
             int32_t dy)
{
    TOUArrayOfString l = Linie;
    try {
        d.SzSymbWczytaj(Nazwa, l, sx, sy, dx, dy);
    } catch (const EORVAError& e) {
        FuzzBladPKW(e, "TPKW: błąd przy wczytywaniu symbolu " + Nazwa + " na linii ");
    }
}

}  // namespace

namespace {

TPKW* gDiagram = nullptr;

}  // namespace

// A signal that takes template "t" and two placed symbols naming the
// templates, made once; each input's templates replace the last ones.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gDiagram = new TPKW;
    FuzzUzyjMiaryPKW(*gDiagram);
    TOUArrayOfString schemat = {"sygn S 1 0 0 4 0 0 1 1 0 1 0", "symbol s1 t 0 0 1 1 0 0 0",
                                "symbol s2 m 5 5 1 1 0 0 0"};
    gDiagram->WczytajPlik(schemat, false, 0.0f, 0.0f);
    gDiagram->SzSymbPrzypisz(3, -1, "", 0.0f, 0.0f, "", "", true, false, "t");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TPKW& d = *gDiagram;
    d.SzSymbWyczysc();
    Wczytaj(d, "t", linie, 1.0f, 1.0f, 0, 0);
    Wczytaj(d, "m", linie, -2.5f, 0.5f, 3, -7);
    for (int32_t i = 0; i < d.SzSymbLiczba(); ++i) {
        for (int32_t j = 0; j < d.SzSymbLiczbaPLinii(i) && j < 16; ++j)
            d.SzSymbZnajdzPLinie(i, d.SzSymbNazwaPLinii(i, j));
        for (int32_t j = 0; j < d.SzSymbLiczbaOpisow(i) && j < 16; ++j) d.SzSymbNazwaOpisu(i, j);
        d.SzSymbZnajdzKolo(i, "k");
        TRect r{0, 0, 0, 0};
        d.ObrysSzablonu(i, 1.0f, -1.0f, 2.0f, 0.5f, 10, 10, r);
    }
    d.PrzeliczGeometrie(true, 16.0f);
    TMemoryStream s;
    d.ZapisStanu(s);
    s.SetPosition(0);
    FUZZ_CHECK(d.OdczytStanu(s));
    FuzzResetLog();
    return 0;
}
