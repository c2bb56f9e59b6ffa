// The start panel's catalogue over a program folder made from the input:
// the bytes up to the first NUL are the ".info" member of the only post
// archive, the rest is its one timetable file (whose "info" lines the
// catalogue reads), with a start state named for the post's short name when
// that is a plain name. The first byte chooses whether Shift is held (every
// timetable of the post listed). The catalogue scans, every timetable and
// start entry is chosen in turn and the choice is taken; the lists hold no
// more than was there and a chosen start state is one the scan found.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "fuzz/fuzz_common.h"
#include "shell/start_catalogue.h"

namespace {

namespace fs = std::filesystem;

fs::path gKatalog;
bool gShift = false;

void Zapisz(const fs::path& Plik, const std::vector<uint8_t>& Bajty)
{
    std::ofstream f(Plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(Bajty.data()), static_cast<std::streamsize>(Bajty.size()));
}

// The value of a "skrot" line of the description, as the catalogue's
// reader would find it in the simplest form.
std::string Skrot(const std::string& Opis)
{
    for (const std::string& l : SplitStr(Opis, "\n", false)) {
        if (l.rfind("skrot ", 0) == 0) return TrimSpaces(l.substr(6));
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gKatalog = FuzzTempFolder() / ("orva_fuzz_start_catalogue_" + std::to_string(::getpid()));
    fs::create_directories(gKatalog / "post");
    fs::create_directories(gKatalog / "roz");
    SetWallClock([] { return EncodeDate(2026, 12, 16) + 0.5; });
    SetKeyStateProvider([](int32_t Klawisz) -> int16_t { return gShift && Klawisz == VK_SHIFT ? -128 : 0; });
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gKatalog, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    gShift = (Data[0] & 1) != 0;
    const std::string tekst(reinterpret_cast<const char*>(Data + 1), Size - 1);
    const std::size_t nul = tekst.find('\0');
    const std::string opis = tekst.substr(0, nul);
    const std::string rozklad = nul == std::string::npos ? std::string() : tekst.substr(nul + 1);

    std::error_code ec;
    for (const char* f : {"roz", "post"}) {
        fs::remove_all(gKatalog / f, ec);
        fs::create_directories(gKatalog / f);
    }
    Zapisz(gKatalog / "post/P.ors", OUORSBuild({{"P.info", std::vector<uint8_t>(opis.begin(), opis.end())}}, "POST/P"));
    Zapisz(gKatalog / "roz/r.srj", std::vector<uint8_t>(rozklad.begin(), rozklad.end()));
    const std::string skrot = Skrot(opis);
    if (!skrot.empty() && OUIsPlainName(skrot)) {
        Zapisz(gKatalog / ("roz/r_start_" + skrot + "_sr0730.sav"), {0});
    }

    TPKonfig k(gKatalog.string() + "/");
    if (!k.Inicjuj()) {
        FUZZ_CHECK(k.Posterunki().empty());
        FuzzResetLog();
        return 0;
    }
    FUZZ_CHECK(k.Posterunki().size() == 1);
    TKontrolkiPKonfig& c = k.Kontrolki();
    FUZZ_CHECK(c.Posterunki.Pozycje.size() == 1);
    FUZZ_CHECK(k.Rozklady().size() <= 1);
    FUZZ_CHECK(c.Rozklady.Pozycje.size() == k.Rozklady().size() + 1);
    for (int32_t j = static_cast<int32_t>(c.Rozklady.Pozycje.size()) - 1; j >= 0; --j) {
        c.Rozklady.Indeks = j;
        k.RJZmiana();
        FUZZ_CHECK(c.StartOd.Pozycje.size() <= 2);
        for (int32_t s = 0; s < static_cast<int32_t>(c.StartOd.Pozycje.size()); ++s) {
            c.StartOd.Indeks = s;
            k.StartOdZmiana();
            TWyborPKonfig w;
            if (!k.PobierzWybor(w)) continue;
            FUZZ_CHECK(w.Plik == "P");
            FUZZ_CHECK(w.PrzesuniecieDni >= 0.0 && w.PrzesuniecieDni <= 6.0);
            FUZZ_CHECK(TPKonfig::DzienTygodnia(w.Poniedzialek) == 1);
            FUZZ_CHECK(w.StanPocz.empty() || w.StanPocz.size() == 5 ||
                       w.StanPocz == "roz/r_start_" + skrot + "_sr0730.sav");
        }
    }
    FuzzResetLog();
    return 0;
}
