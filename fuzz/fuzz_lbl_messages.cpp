// The line-block payloads that arrive from the network: kind 40 (a line code
// for the block of that name) and kind 43 (a command for a block's simulated
// neighbouring post), delivered to a manager with blocks of every type whose
// neighbouring posts are simulated. A payload the reader takes is exactly
// its own writer's form followed by whatever else was sent; the manager
// steps after each delivery.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "field/tlbl.h"
#include "field/tlbl_network.h"
#include "fuzz/fuzz_common.h"

namespace {

TLBL* gLBL = nullptr;

bool Poczatek(const TOUArrayOfByte& Calosc, const TOUArrayOfByte& Czesc)
{
    return Czesc.size() <= Calosc.size() && std::equal(Czesc.begin(), Czesc.end(), Calosc.begin());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gLBL = new TLBL;
    gLBL->DodajBlok("A", "B", 0, false, false, "");
    for (int32_t typ = 0; typ < 8; ++typ) gLBL->DodajBlok("T" + std::to_string(typ), "", typ, false, false, "");
    gLBL->DodajBlok("B", "A", 0, false, false, "");
    gLBL->DodajBlokS("T8", "", 8, 3, 1, 1, 1, true, false, "");
    gLBL->DodajBlokS("T9", "", 9, 2, 0, 1, 1, true, true, "");
    for (int32_t nb = 0; nb < gLBL->BlokLiczba(); ++nb) gLBL->UstawAutomat(nb, 1, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfByte dane(Data, Data + Size);
    std::string nazwa;
    uint16_t kod = 0;
    if (CzytajKomunikatKodu(dane, nazwa, kod)) FUZZ_CHECK(Poczatek(dane, KomunikatKodu(nazwa, kod)));
    int32_t nb = 0;
    std::string klucz;
    if (CzytajKomunikatPolecenia(dane, nb, klucz)) FUZZ_CHECK(Poczatek(dane, KomunikatPolecenia(nb, klucz)));
    // As the shell delivers them, whatever their first byte says.
    gLBL->OdbierzKomunikatKodu(dane);
    gLBL->Krok(300, 300);
    gLBL->OdbierzKomunikatPolecenia(dane);
    gLBL->Krok(300, 300);
    FuzzResetLog();
    return 0;
}
