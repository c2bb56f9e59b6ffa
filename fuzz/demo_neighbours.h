#pragma once
// The demo post's neighbour lines for the fuzz targets and the seed writer:
// TLPost on the demo station model and line blocks, given the post file's
// neighbour lines (two stations, a block post with its crossing), stepped
// on the model's clock.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "fuzz/demo_post.h"
#include "neighbours/lines/lpost.h"

// The post-file keywords of the neighbour lines.
#define FUZZ_SLOWA_SASIADOW {"postr", "postrtor", "postd", "postdtor", "postdprzej"}

class TFuzzSasiedzi {
public:
    TFuzzSasiedzi()
    {
        LP.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski", "Bąk", "Cichy"},
                  static_cast<int32_t>(EncodeDate(2024, 10, 7)), 120, 15, &Stacja.SRK, &LBL, nullptr, nullptr,
                  nullptr, nullptr);
        for (const std::string& w : FuzzDemoWpisy(FUZZ_SLOWA_SASIADOW)) LP.WczytajWpis(w);
    }
    TFuzzSasiedzi(const TFuzzSasiedzi&) = delete;
    TFuzzSasiedzi& operator=(const TFuzzSasiedzi&) = delete;

    void Krok(int32_t Ms)
    {
        Stacja.Krok(Ms);
        LBL.Krok(Ms, Ms);
        LP.Krok(Ms, Stacja.SRK.Czas());
    }

    TFuzzStacja Stacja;
    TLBL LBL;
    TLPost LP;
};

// The state target of a neighbouring post: the demo post's first station
// or block post (Post picks it) after 200 simulated seconds reads each
// input, and its first record is read back after every input.
template <typename TPost>
struct TFuzzCelPosterunku {
    inline static TFuzzSasiedzi* Sasiedzi = nullptr;
    inline static TPost* Model = nullptr;
    inline static std::vector<uint8_t> Rekord;

    static void Przygotuj(TPost* (TLPost::*Post)(int32_t) const)
    {
        RandSeed(12345);
        Sasiedzi = new TFuzzSasiedzi;
        for (int32_t i = 0; i < 200; ++i) Sasiedzi->Krok(1000);
        Model = (Sasiedzi->LP.*Post)(0);
        if (Model == nullptr) std::abort();
        Rekord = FuzzStateRecord(*Model);
    }

    static void Jeden(const uint8_t* Data, std::size_t Size)
    {
        const auto czytaj = [](TPost& p, const std::vector<uint8_t>& r) {
            TMemoryStream in(r);
            return p.OdczytStanu(in);
        };
        FuzzStateRound(*Model, Data, Size, Rekord, czytaj, [] {});
        FuzzResetLog();
    }
};
