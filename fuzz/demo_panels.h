#pragma once
// The crossing devices for the fuzz targets and the seed writer: the ERP-5
// panels, the ERP-6 terminals, the RASP-UZK window and the category-A
// panels made from post-configuration lines as the session makes them, on
// a crossing list, with the device archives drawn for the fuzz build.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/resources.h"
#include "core/stream.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/uzkerp.h"
#include "crossings/panels/uzkerp6.h"
#include "crossings/panels/uzkrasp.h"
#include "fuzz/demo_crossings.h"
#include "fuzz/demo_post.h"
#include "fuzz/fuzz_common.h"

class TFuzzPanele {
public:
    // The lines' devices on List (which must outlive them).
    TFuzzPanele(TLSSP& Lista, const TOUArrayOfString& Linie)
    {
        TORVATextFileLineReader r;
        r.RaiseOutOfRangeException = false;
        for (const std::string& linia : Linie) {
            try {
                r.SplitLine(linia);
            } catch (const EORVAError&) {
                continue;
            }
            if (r.Count() < 1) continue;
            const std::string slowo = LowerCasePL(r.Str(0));
            if (slowo == "uzkerp") {
                if (!ERP) {
                    ERP = std::make_unique<TUZKERP>();
                    ERP->UstawFolder(ORVA_FUZZ_URZADZENIA, 1.0f);
                    ERP->PodlaczLSSP(&Lista);
                }
                ERP->DodajLinie(r);
            } else if (slowo == "uzkerp6") {
                if (!ERP6) {
                    ERP6 = std::make_unique<TUZKERP6>();
                    ERP6->UstawFolder(ORVA_FUZZ_URZADZENIA, 1.0f);
                    ERP6->PodlaczLSSP(&Lista);
                }
                ERP6->DodajLinie(r);
            } else if (slowo == "uzkrasp") {
                if (!RASP) {
                    RASP = std::make_unique<TUZKRASP>();
                    RASP->UstawFolder(ORVA_FUZZ_URZADZENIA);
                    RASP->PodlaczLSSP(&Lista, true);
                }
                RASP->DodajLinie(r);
            } else if (slowo == "pkata") {
                if (!PKatA) {
                    PKatA = std::make_unique<TPKatA>();
                    PKatA->UstawFolder(ORVA_FUZZ_URZADZENIA, 1.0f);
                    PKatA->UstawUklad(16, 16, 16, 16, 0, -1);
                    PKatA->ZegarRzeczywisty = [this] { return static_cast<int64_t>(Czas * 86400000.0); };
                }
                PKatA->DodajLinie(r);
            }
        }
        if (ERP6) ERP6->UstawDate(45572);
        if (RASP) RASP->UstawDate(45572);
    }
    TFuzzPanele(const TFuzzPanele&) = delete;
    TFuzzPanele& operator=(const TFuzzPanele&) = delete;

    void Krok(int32_t Ms)
    {
        Czas += Ms / 86400000.0;
        if (ERP) ERP->Krok(Ms, Ms, Czas);
        if (ERP6) ERP6->Krok(Ms, Ms, Czas);
        if (RASP) RASP->Krok(Ms, Czas);
        if (PKatA) PKatA->Krok(Ms, Ms, Czas);
    }

    double Czas = 0.25;
    std::unique_ptr<TUZKERP> ERP;
    std::unique_ptr<TUZKERP6> ERP6;
    std::unique_ptr<TUZKRASP> RASP;
    std::unique_ptr<TPKatA> PKatA;
};

// The demo post's lines of the devices: Jarzebin_E's and its EB3 variant's
// category-A panel.
inline TOUArrayOfString FuzzDemoPanele()
{
    TOUArrayOfString l = FuzzDemoWpisy({"uzkerp", "uzkerp6", "uzkrasp"});
    for (const std::string& w : FuzzDemoLinie("post/JarzebinK_EB3/JarzebinK_EB3.kfp.wariant")) l.push_back(w);
    return l;
}

// The state target of a crossing device: the device that the demo post's
// lines make on its crossing list while Lipowa warns reads each input (its
// own error allowed), a record taken steps, and its first record is read
// back after every input. Urzadzenie picks the device of TFuzzPanele.
template <typename TUrzadzenie>
struct TFuzzCelPanelu {
    inline static TFuzzPrzejazdy* Przejazdy = nullptr;
    inline static TFuzzPanele* Panele = nullptr;
    inline static TUrzadzenie* Model = nullptr;
    inline static std::vector<uint8_t> Rekord;
    inline static std::string Bledny;

    static void Przygotuj(std::unique_ptr<TUrzadzenie> TFuzzPanele::*Urzadzenie, const std::string& Klasa)
    {
        SoundPlayHook = [](const std::string&, int32_t, const void*, bool) {};
        Bledny = Klasa + ".OdczytStanu: błąd odczytu stanu";
        Przejazdy = new TFuzzPrzejazdy;
        Panele = new TFuzzPanele(Przejazdy->L, FuzzDemoPanele());
        Model = (Panele->*Urzadzenie).get();
        if (Model == nullptr) std::abort();
        Przejazdy->L.WlaczCzujniki(0, 1, true, false);
        for (int32_t i = 0; i < 12; ++i) {
            Przejazdy->Krok(250);
            Panele->Krok(250);
        }
        Rekord = FuzzStateRecord(*Model);
    }

    static void Jeden(const uint8_t* Data, std::size_t Size)
    {
        const auto czytaj = [](TUrzadzenie& m, const std::vector<uint8_t>& r) {
            return FuzzReadState(m, r, {Bledny.c_str()});
        };
        FuzzStateRound(*Model, Data, Size, Rekord, czytaj, [] { Panele->Krok(250); });
        FuzzResetLog();
    }
};
