// The session's saved-state file, loaded through the shell's load into a
// session of the demo post (its station model, user settings, recorder,
// situation view, the main window's own part, flags and log). A refused or
// broken file must leave every record of the session exactly as it was; a
// file that loads is then replaced by the session's first state, which must
// come back byte for byte.
//
// The session runs on the demo post packed from its sources (layout, desk
// layout, configuration; without the relay desks' table and schema, so no
// desk) with the vehicle list, in a folder of the target's own.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "core/messages.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_window_side.h"
#include "shell/main_window.h"

namespace {

// Boxes are answered at once and not shown.
class TBezOkienek : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string&, const std::string&, int32_t) override { return IDOK; }
    bool IsModalOpen() override { return false; }
    bool AreShiftAltHeld() override { return false; }
};

TOknoGlowne* gOkno = nullptr;
std::string gKatalog;
std::string gPlik;
std::vector<uint8_t> gStan;

// Every record of the session, with an empty log.
std::vector<uint8_t> Rekordy()
{
    FuzzResetLog();
    TMemoryStream s;
    gOkno->ZapiszRekordyStanu(s);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    namespace fs = std::filesystem;
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    const fs::path katalog = FuzzTempFolder() / ("fuzz_saved_state_" + std::to_string(::getpid()));
    const fs::path dane = ORVA_DEMO_DATA;
    gKatalog = katalog.string();
    // The folder goes when the run ends.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gKatalog, ec);
    });
    fs::create_directories(katalog / "app");
    fs::create_directories(katalog / "post");
    const auto czlonek = [](const fs::path& Plik) {
        TMemoryStream s;
        s.LoadFromFile(Plik.string());
        return TOUORSMember{Plik.filename().string(), s.Bytes()};
    };
    const auto archiwum = [](const fs::path& Plik, const std::vector<TOUORSMember>& Czlonki, const char* Podpis) {
        TMemoryStream(OUORSBuild(Czlonki, Podpis)).SaveToFile(Plik.string());
    };
    archiwum(katalog / "app/tsrk.ors", OUORSMembersFromFolder((dane / "tsrk").string()), "TSRK/ORVA-KT");
    std::vector<TOUORSMember> post;
    for (const char* r : {".utr", ".spp", ".kfp", ".cfg"})
        post.push_back(czlonek(dane / "post/Jarzebin_E" / (std::string("Jarzebin_E") + r)));
    // Without the train radio's and the crossing panels' lines: their
    // pictures are drawn at build time and the target's folder has no
    // device archives.
    for (TOUORSMember& m : post) {
        if (m.Name != "Jarzebin_E.kfp") continue;
        std::string tekst(m.Data.begin(), m.Data.end());
        std::string wynik;
        std::size_t p = 0;
        while (p < tekst.size()) {
            std::size_t k = tekst.find('\n', p);
            k = k == std::string::npos ? tekst.size() : k + 1;
            const std::string linia = tekst.substr(p, k - p);
            bool urzadzenie = false;
            for (const char* slowo : {"rtel ", "uzkerp ", "uzkerp6 ", "uzkrasp ", "pkata "})
                urzadzenie = urzadzenie || linia.rfind(slowo, 0) == 0;
            if (!urzadzenie) wynik += linia;
            p = k;
        }
        m.Data.assign(wynik.begin(), wynik.end());
    }
    archiwum(katalog / "post/Jarzebin_E.ors", post, "POST/Jarzebin_E");
    gPlik = (katalog / "stan.sav").string();

    SetMsgBoxProvider(new TBezOkienek);
    AppCmdLine().SetArgs((katalog / "ORVA-KT").string(), {"-p", "Jarzebin_E"});
    gOkno = new TOknoGlowne(*new TWidokBezOkien);
    // The start moves into the program's folder; the fuzzer's folders are
    // named from where it was started.
    const fs::path tutaj = fs::current_path();
    gOkno->FormCreate();
    fs::current_path(tutaj);
    if (!gOkno->FSRK) {
        std::fprintf(stderr, "fuzz_saved_state: the demo post's session did not start\n");
        std::abort();
    }
    gStan = Rekordy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    FuzzStream(Data, Size).SaveToFile(gPlik);
    const bool wczytano = gOkno->WczytajPlikStanu(gPlik, false, true);
    ShowQueuedMsgBoxes();
    if (!wczytano) {
        FUZZ_CHECK(Rekordy() == gStan);
    } else {
        TMemoryStream s(gStan);
        gOkno->CzytajRekordyStanu(s, -1);
        FUZZ_CHECK(Rekordy() == gStan);
    }
    FuzzResetLog();
    return 0;
}
