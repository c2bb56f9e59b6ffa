#pragma once
// The demo post's desks for the fuzz targets and the seed writer: the
// station model from the post's layout, the line-block manager and a desk -
// the route-interlocking desk base TMNBazPG with the post's schema and desk
// layout, prepared, or the route desk TMNEG or the relay push-button desk
// TMNET (with its dependency table, field interface and desk control)
// loaded from a station archive of the post - attached to both and stepped
// on a hand-driven clock.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu_g.h"
#include "desks/relay/mneg.h"
#include "desks/relay/mnet.h"
#include "field/tlbl.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"

template <typename TBiurko>
class TDemo {
public:
    TDemo()
    {
        // The program folder of the run: the device archives (the station
        // model's symbols) and the post's station archive, in a folder of a
        // fixed name, each written under a name of this process and renamed
        // into place, so that runs side by side share it.
        namespace fs = std::filesystem;
        const fs::path katalog = FuzzTempFolder() / "orva_fuzz_demo_desk";
        fs::create_directories(katalog / "app");
        fs::create_directories(katalog / "post");
        const auto archiwum = [](const fs::path& Plik, const std::vector<TOUORSMember>& Czlonki, const char* Podpis) {
            const fs::path tymczasowy = Plik.string() + "." + std::to_string(::getpid());
            TMemoryStream(OUORSBuild(Czlonki, Podpis)).SaveToFile(tymczasowy.string());
            fs::rename(tymczasowy, Plik);
        };
        archiwum(katalog / "app/ac20.ors", {}, "AC20/ORVA-KT");
        archiwum(katalog / "app/tsrk.ors", OUORSMembersFromFolder(ORVA_DEMO_DATA "/tsrk"), "TSRK/ORVA-KT");
        std::vector<TOUORSMember> post = {{"Jarzebin_E.bmp", {'x'}}};
        for (const char* r : {"spp", "mzg", "mzt"}) post.push_back({std::string("Jarzebin_E.") + r, Bajty(r)});
        archiwum(katalog / "post/Jarzebin_E.ors", post, "POST/Jarzebin_E");
        Korzen = katalog.string() + "/";
        GAppDir = Korzen;

        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return Tick; });
        SRK.WczytajUklad(Linie("utr"));
        SRK.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        SRK.Tempo = 1.0f;
        SRK.FOstatniTick = Tick;
        for (int32_t g = 0; g < SRK.LiczbaNN(); ++g) SRK.WlaczNN(g);
        Zaladuj(Desk);
    }
    ~TDemo() { SetSRKTickSource(nullptr); }
    TDemo(const TDemo&) = delete;
    TDemo& operator=(const TDemo&) = delete;

    // One step of Ms simulated milliseconds: the model, the blocks, the desk.
    void Krok(int32_t Ms)
    {
        Tick += static_cast<uint64_t>(Ms);
        SRK.Krok();
        LBL.Krok(Ms, Ms);
        Desk.Krok(Ms, Ms, SRK.Czas());
    }

    std::string Korzen;
    TSRK SRK;
    TLBL LBL;
    TBiurko Desk;
    uint64_t Tick = 1000000;

private:
    void Zaladuj(TMNBazPG& d)
    {
        TOUArrayOfString schemat = Linie("mzg");
        d.GetMZG().WczytajPlik(schemat);
        d.PulpitNast().WczytajUklad(Linie("spp"), "", false, false, 0, 0);
        d.PrzygotujPulpit();
        d.Podlacz(&SRK, &LBL);
    }
    // The route desk and the relay push-button desk load the post from its
    // station archive.
    template <typename TPostowy>
    void Zaladuj(TPostowy& d)
    {
        d.SetUprPrzShift(true);
        d.SetUprPrzCtrl(true);
        d.WczytajPost(Korzen + "post/Jarzebin_E");
        d.Podlacz(&SRK, &LBL);
        d.OdswiezOdcinki();
    }

    // A file of the demo post; the run stops when it is missing.
    static TOUArrayOfString Linie(const std::string& Rozszerzenie)
    {
        TOUArrayOfString linie;
        if (!LoadResourceText(ORVA_DEMO_DATA "/post/Jarzebin_E", "", "Jarzebin_E." + Rozszerzenie, false, 1, linie)) {
            std::fprintf(stderr, "the demo post's .%s did not load\n", Rozszerzenie.c_str());
            std::abort();
        }
        return linie;
    }
    static std::vector<uint8_t> Bajty(const std::string& Rozszerzenie)
    {
        TMemoryStream s;
        if (!LoadResourceStream(ORVA_DEMO_DATA "/post/Jarzebin_E", "", "Jarzebin_E." + Rozszerzenie, false, 1, s)) {
            std::fprintf(stderr, "the demo post's .%s did not load\n", Rozszerzenie.c_str());
            std::abort();
        }
        return s.Bytes();
    }
};

using TDemoPG = TDemo<TMNBazPG>;
using TDemoEG = TDemo<TMNEG>;
using TDemoET = TDemo<TMNET>;
