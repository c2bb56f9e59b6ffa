// The desk layout reader on any text: it reads or refuses with its own
// error, never allocates beyond what the lines hold, and leaves a desk whose
// every operation, step and saved state work.

#include <cstddef>
#include <cstdint>

#include "desks/relay/pulpit.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TPulpit p;
    p.UstawRozmiar(800, 600);
    p.Skala = 1.5f;
    try {
        p.WczytajUklad(linie, "", true, false, 0, 0);
    } catch (const EORVAError&) {
    }
    // Re-reading for positions keeps every element.
    const int32_t przyciski = p.LiczbaPrz();
    const size_t grupy = p.GrupySzczelin().size();
    try {
        p.WczytajUklad(linie, "", true, true, 0, 0);
    } catch (const EORVAError&) {
    }
    FUZZ_CHECK(p.LiczbaPrz() == przyciski && p.GrupySzczelin().size() == grupy);
    // Every element ordered about once, stepped, saved and read back.
    for (int32_t i = 0; i < static_cast<int32_t>(p.Kontrolki().size()); ++i) p.KnMigaj(i, -1);
    for (int32_t i = 0; i < static_cast<int32_t>(p.Szczeliny().size()); ++i) p.SzUstaw(i, i);
    for (int32_t g = 0; g < static_cast<int32_t>(grupy); ++g) p.GrSzMigaj(g, 2, 0);
    for (int32_t a = 0; a < static_cast<int32_t>(p.Animacje().size()); ++a) p.AnimUstaw(a, a);
    for (int32_t b = 0; b < przyciski; ++b) p.WymusPrz(b, static_cast<int8_t>(b % 3 - 1));
    p.MyszDol(TPtMysz::Lewy, false, true, 100, 100);
    p.Krok(100, 100, 0.25);
    p.MyszGora(TPtMysz::Lewy, true, false, 100, 100);
    p.PrzepalLosowo();
    p.Krok(100, 100, 0.5);
    TMemoryStream zapis;
    p.ZapisStanu(zapis);
    zapis.SetPosition(0);
    FUZZ_CHECK(p.OdczytStanu(zapis));
    return 0;
}
