#pragma once
// The demo post's route-interlocking desk base for the fuzz targets and the
// seed writer: the station model from the post's layout, the line-block
// manager, and a TMNBazPG with the post's schema and desk layout, prepared
// and attached to both, stepped on a hand-driven clock.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu_g.h"
#include "field/tlbl.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"

class TDemoPG {
public:
    TDemoPG()
    {
        namespace fs = std::filesystem;
        // The station model finds its symbols in the device archive of the
        // program folder: a folder of a fixed name, the archive written under
        // a name of this process and renamed into place, so that runs side
        // by side share it.
        const fs::path katalog = FuzzTempFolder() / "orva_fuzz_demo_desk";
        fs::create_directories(katalog / "app");
        const fs::path tymczasowy = (katalog / "app/tsrk.ors").string() + "." + std::to_string(::getpid());
        TMemoryStream(OUORSBuild(OUORSMembersFromFolder(ORVA_DEMO_DATA "/tsrk"), "TSRK/ORVA-KT"))
            .SaveToFile(tymczasowy.string());
        fs::rename(tymczasowy, katalog / "app/tsrk.ors");
        GAppDir = katalog.string() + "/";
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return Tick; });
        SRK.WczytajUklad(Plik("utr"));
        SRK.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        SRK.Tempo = 1.0f;
        SRK.FOstatniTick = Tick;
        for (int32_t g = 0; g < SRK.LiczbaNN(); ++g) SRK.WlaczNN(g);
        TOUArrayOfString schemat = Plik("mzg");
        Desk.GetMZG().WczytajPlik(schemat);
        Desk.PulpitNast().WczytajUklad(Plik("spp"), "", false, false, 0, 0);
        Desk.PrzygotujPulpit();
        Desk.Podlacz(&SRK, &LBL);
    }
    ~TDemoPG() { SetSRKTickSource(nullptr); }
    TDemoPG(const TDemoPG&) = delete;
    TDemoPG& operator=(const TDemoPG&) = delete;

    // One step of Ms simulated milliseconds: the model, the blocks, the desk.
    void Krok(int32_t Ms)
    {
        Tick += static_cast<uint64_t>(Ms);
        SRK.Krok();
        LBL.Krok(Ms, Ms);
        Desk.Krok(Ms, Ms, SRK.Czas());
    }

    TSRK SRK;
    TLBL LBL;
    TMNBazPG Desk;
    uint64_t Tick = 1000000;

private:
    // A file of the demo post as lines; the run stops when it is missing.
    static TOUArrayOfString Plik(const std::string& Rozszerzenie)
    {
        TOUArrayOfString linie;
        if (!LoadResourceText(ORVA_DEMO_DATA "/post/Jarzebin_E", "", "Jarzebin_E." + Rozszerzenie, false, 1, linie)) {
            std::fprintf(stderr, "the demo post's .%s did not load\n", Rozszerzenie.c_str());
            std::abort();
        }
        return linie;
    }
};
