// The relay push-button desk's saved-state record (the post's name, the
// desk, the dependency table, the field interface and the desk's own bells,
// alarms and countdowns), read into the desk of the demo post attached to its
// station model and line blocks. Only the desk's own errors may leave the
// reader. A record read whole is written again and must read back to the
// same bytes; the desk then steps. A refused record must leave the desk
// byte for byte as it was. After any input the desk's first record must
// read back and be written byte for byte.
//
// The post is packed from its sources (layout, desk layout, dependency
// table; no pictures) into a folder of its own.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/utils.h"
#include "desks/relay/mnet.h"
#include "field/tlbl.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"

namespace {

TSRK* gSRK = nullptr;
TLBL* gLBL = nullptr;
TMNET* gDesk = nullptr;
std::vector<uint8_t> gRecord;
uint64_t gTick = 0;

// Reads a record; the desk's two errors count as a refusal.
bool Czytaj(const std::vector<uint8_t>& Rekord)
{
    TMemoryStream in(Rekord);
    try {
        return gDesk->OdczytStanu(in);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::strcmp(e.what(), "TMNET.OdczytStanu: niezgodny plik posterunku") == 0 ||
                   std::strcmp(e.what(), "TMNET.OdczytStanu: błąd odczytu stanu") == 0);
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    namespace fs = std::filesystem;
    // The record holds the post's path: a folder of a fixed name, its
    // archives written under a name of this process and renamed into place,
    // so that runs side by side share it.
    const fs::path katalog = FuzzTempFolder() / "orva_fuzz_mnet_state";
    const fs::path dane = ORVA_DEMO_DATA;
    fs::create_directories(katalog / "app");
    fs::create_directories(katalog / "post");
    const auto czlonek = [](const fs::path& Plik) {
        TMemoryStream s;
        s.LoadFromFile(Plik.string());
        return TOUORSMember{Plik.filename().string(), s.Bytes()};
    };
    const auto archiwum = [](const fs::path& Plik, const std::vector<TOUORSMember>& Czlonki, const char* Podpis) {
        const fs::path tymczasowy = Plik.string() + "." + std::to_string(::getpid());
        TMemoryStream(OUORSBuild(Czlonki, Podpis)).SaveToFile(tymczasowy.string());
        fs::rename(tymczasowy, Plik);
    };
    // The relay desks' device archive must be there; its pictures and
    // sounds are not needed.
    archiwum(katalog / "app/ac20.ors", {}, "AC20/ORVA-KT");
    archiwum(katalog / "app/tsrk.ors", OUORSMembersFromFolder((dane / "tsrk").string()), "TSRK/ORVA-KT");
    std::vector<TOUORSMember> post;
    for (const char* r : {".utr", ".spp", ".mzt"})
        post.push_back(czlonek(dane / "post/Jarzebin_E" / (std::string("Jarzebin_E") + r)));
    archiwum(katalog / "post/Jarzebin_E.ors", post, "POST/Jarzebin_E");

    const std::string korzen = katalog.string() + "/";
    GAppDir = korzen;
    OUORSArchiveOnly = true;
    SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
    RandSeed(12345);
    SetSRKTickSource([] { return gTick; });

    gSRK = new TSRK;
    TOUArrayOfString linie;
    if (!LoadResourceText(korzen + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, linie)) {
        std::fprintf(stderr, "fuzz_mnet_state: the demo post's layout did not load\n");
        std::abort();
    }
    gSRK->WczytajUklad(linie);
    gSRK->UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
    gSRK->Tempo = 1.0f;
    gSRK->FOstatniTick = gTick;
    gLBL = new TLBL;
    gDesk = new TMNET;
    gDesk->SetUprPrzShift(true);
    gDesk->SetUprPrzCtrl(true);
    gDesk->WczytajPost(korzen + "post/Jarzebin_E");
    gDesk->Podlacz(gSRK, gLBL);
    gDesk->OdswiezOdcinki();
    gRecord = FuzzStateRecord(*gDesk);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    // Every input finds the desk holding its first record (checked at the
    // end of the one before), which is what a refusal must leave.
    if (Czytaj(std::vector<uint8_t>(Data, Data + Size))) {
        // What was taken is written again the same and works for a step.
        const std::vector<uint8_t> zapis = FuzzStateRecord(*gDesk);
        FUZZ_CHECK(Czytaj(zapis));
        FUZZ_CHECK(FuzzStateRecord(*gDesk) == zapis);
        gDesk->Krok(300, 300, gSRK->Czas());
    } else {
        FUZZ_CHECK(FuzzStateRecord(*gDesk) == gRecord);
    }
    FUZZ_CHECK(Czytaj(gRecord));
    FUZZ_CHECK(FuzzStateRecord(*gDesk) == gRecord);
    FuzzResetLog();
    return 0;
}
