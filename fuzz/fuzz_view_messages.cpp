// The situation view's network messages of kind 21 (without the kind byte),
// delivered to a networked view that serves remote views (placing, watch,
// command and order requests) and to a remote view (answers and list
// updates). The three dialog records are read on their own as well: one
// that is taken is written and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"
#include "view/dialog_records.h"
#include "view/situation_view.h"

namespace {

template <class P>
void ZapisOdczyt(const TOUArrayOfByte& Dane, bool (*Odczytaj)(const TOUArrayOfByte&, int32_t&, P&),
                 void (*Zapisz)(TOUArrayOfByte&, const P&, int32_t&))
{
    int32_t pos = 0;
    P p;
    if (!Odczytaj(Dane, pos, p)) return;
    // A record taken lay whole within the buffer (one cut short is refused).
    FUZZ_CHECK(pos >= 0 && static_cast<std::size_t>(pos) <= Dane.size());
    TOUArrayOfByte pierwszy;
    int32_t w = 0;
    Zapisz(pierwszy, p, w);
    P q;
    int32_t r = 0;
    FUZZ_CHECK(Odczytaj(pierwszy, r, q));
    TOUArrayOfByte drugi;
    w = 0;
    Zapisz(drugi, q, w);
    FUZZ_CHECK(drugi == pierwszy);
}

TSRK* gModel = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gModel = new TSRK;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TOUArrayOfByte dane(Data, Data + Size);
    // Answers go nowhere.
    const auto licz = [](TPSTeren*, const TOUArrayOfByte&, const std::string&) {};
    {
        TPSTeren siec;
        siec.PodlaczSRK(gModel);
        siec.Konfiguruj(false, true, "", 9900, nullptr);
        siec.OnTxZdalny = licz;
        siec.OdbierzKomunikat(dane, "");
        siec.Krok(500, 500, 0.0);
    }
    {
        TPSTeren zdalny;
        zdalny.Konfiguruj(true, false, "", 9900, nullptr);
        zdalny.OnTxZdalny = licz;
        zdalny.OdbierzKomunikat(dane, "Jarzebin");
        zdalny.Krok(500, 500, 0.0);
    }
    ZapisOdczyt<TPSTUParamUstaw>(dane, OdczytajParam, ZapiszParam);
    ZapisOdczyt<TPSTPParamPol>(dane, OdczytajParamPol, ZapiszParamPol);
    ZapisOdczyt<TPSTPParamRoz>(dane, OdczytajParamRoz, ZapiszParamRoz);
    FuzzResetLog();
    return 0;
}
