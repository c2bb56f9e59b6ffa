// The user settings file "orva.ini" (section "Ustawienia": the surname, the
// save interval, the sliders' positions and the check boxes) read by the
// session shell's user settings. Whatever the file holds, the settings saved
// from it read back as they were saved: saving once more writes the same
// bytes.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/stream.h"
#include "fuzz/fuzz_common.h"
#include "shell/user_settings.h"

namespace {

std::string gPlik;

std::vector<uint8_t> Bajty() {
    TMemoryStream s;
    s.LoadFromFile(gPlik);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gPlik = (FuzzTempFolder() / ("fuzz_orva_" + std::to_string(::getpid()) + ".ini")).string();
    // The file goes when the run ends.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(gPlik, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    FuzzStream(Data, Size).SaveToFile(gPlik);
    TPUstaw u(gPlik);
    u.Wczytaj();
    for (const float v : {u.Usterki, u.Opozn, u.RuchDod, u.Glosnosc}) FUZZ_CHECK(std::isfinite(v));

    u.Zapisz();
    const std::vector<uint8_t> zapis = Bajty();
    TPUstaw v(gPlik);
    v.Wczytaj();
    FUZZ_CHECK(v.Nazwisko == u.Nazwisko && v.ZapisCo == u.ZapisCo);
    v.Zapisz();
    FUZZ_CHECK(Bajty() == zapis);
    FuzzResetLog();
    return 0;
}
