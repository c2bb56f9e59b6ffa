#pragma once
// The demo post for the fuzz targets of its modules and the seed writer:
// its readable sources by name, and its station model from the post's
// layout on a hand-driven clock (Monday 7 October 2024, 06:00).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"

// The bytes of a file below the demo data's sources (e.g. "roz/Jarzebin.srj");
// the run stops when it is missing.
inline std::vector<uint8_t> FuzzDemoBajty(const std::string& Sciezka)
{
    std::ifstream f(std::string(ORVA_DEMO_DATA) + "/" + Sciezka, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "no demo file %s\n", Sciezka.c_str());
        std::abort();
    }
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Its lines, as the loaders give them.
inline TOUArrayOfString FuzzDemoLinie(const std::string& Sciezka)
{
    const std::vector<uint8_t> b = FuzzDemoBajty(Sciezka);
    return FuzzLines(b.data(), b.size());
}

// The lines of the demo post's configuration that start with one of the
// keywords (followed by a blank).
inline TOUArrayOfString FuzzDemoWpisy(std::initializer_list<const char*> Slowa)
{
    TOUArrayOfString wynik;
    for (const std::string& l : FuzzDemoLinie("post/Jarzebin_E/Jarzebin_E.kfp")) {
        for (const char* s : Slowa) {
            if (l.rfind(std::string(s) + " ", 0) == 0) wynik.push_back(l);
        }
    }
    return wynik;
}

// Writes an archive under a name of this process and renames it into
// place, so that runs side by side share the folder.
inline void FuzzArchiwum(const std::filesystem::path& Plik, const std::vector<TOUORSMember>& Czlonki,
                         const std::string& Podpis)
{
    const std::filesystem::path tymczasowy = Plik.string() + "." + std::to_string(::getpid());
    TMemoryStream(OUORSBuild(Czlonki, Podpis)).SaveToFile(tymczasowy.string());
    std::filesystem::rename(tymczasowy, Plik);
}

// The program folder of the run with the common archive app/tsrk.ors (the
// layout's symbols), made once per process; with a "/" at its end.
inline std::string FuzzFolderProgramu()
{
    static std::string korzen;
    if (!korzen.empty()) return korzen;
    const std::filesystem::path katalog = FuzzTempFolder() / "orva_fuzz_modules";
    std::filesystem::create_directories(katalog / "app");
    std::filesystem::create_directories(katalog / "post");
    FuzzArchiwum(katalog / "app/tsrk.ors", OUORSMembersFromFolder(ORVA_DEMO_DATA "/tsrk"), "TSRK/ORVA-KT");
    korzen = katalog.string() + "/";
    return korzen;
}

// The demo post's station model, all points' supplies on, stepped by hand.
class TFuzzStacja {
public:
    TFuzzStacja()
    {
        GAppDir = FuzzFolderProgramu();
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return Tick; });
        SRK.WczytajUklad(FuzzDemoLinie("post/Jarzebin_E/Jarzebin_E.utr"));
        SRK.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        SRK.Tempo = 1.0f;
        SRK.FOstatniTick = Tick;
        for (int32_t g = 0; g < SRK.LiczbaNN(); ++g) SRK.WlaczNN(g);
    }
    ~TFuzzStacja() { SetSRKTickSource(nullptr); }
    TFuzzStacja(const TFuzzStacja&) = delete;
    TFuzzStacja& operator=(const TFuzzStacja&) = delete;

    void Krok(int32_t Ms)
    {
        Tick += static_cast<uint64_t>(Ms);
        SRK.Krok();
    }

    TSRK SRK;
    uint64_t Tick = 1000000;
};
