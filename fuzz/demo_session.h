#pragma once
// The session of the demo post Jarzebin_E for the fuzz targets of the
// session shell: the program folder of the run (its own, removed when the
// run ends) with the common archive, the device archives drawn for the fuzz
// build (the crossing devices, the train radio) and the post's archive
// packed from its sources (layout, desk layout, configuration with every
// device line; without the relay desks' table and schema, so no desk),
// started by the main window on a window side without widgets, message
// boxes answered at once.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/cmdline.h"
#include "core/messages.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_window_side.h"
#include "shell/main_window.h"

// The started session's main window, made once per process; the run stops
// when the session does not start.
inline TOknoGlowne* FuzzSesjaDemo()
{
    namespace fs = std::filesystem;
    static TOknoGlowne* okno = nullptr;
    static std::string katalogSesji;
    if (okno != nullptr) return okno;
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    const fs::path katalog = FuzzTempFolder() / ("fuzz_session_" + std::to_string(::getpid()));
    const fs::path dane = ORVA_DEMO_DATA;
    katalogSesji = katalog.string();
    // The folder goes when the run ends.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(katalogSesji, ec);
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
    for (const char* a : {"erp.ors", "erp6.ors", "rasp.ors", "pkata.ors", "rtel.ors"})
        fs::copy_file(fs::path(ORVA_FUZZ_URZADZENIA) / a, katalog / "app" / a, fs::copy_options::overwrite_existing);
    std::vector<TOUORSMember> post;
    for (const char* r : {".utr", ".spp", ".kfp", ".cfg"})
        post.push_back(czlonek(dane / "post/Jarzebin_E" / (std::string("Jarzebin_E") + r)));
    archiwum(katalog / "post/Jarzebin_E.ors", post, "POST/Jarzebin_E");

    SetMsgBoxProvider(new TFuzzBezOkienek);
    AppCmdLine().SetArgs((katalog / "ORVA-KT").string(), {"-p", "Jarzebin_E"});
    okno = new TOknoGlowne(*new TWidokBezOkien);
    // The start moves into the program's folder; the fuzzer's folders are
    // named from where it was started.
    const fs::path tutaj = fs::current_path();
    okno->FormCreate();
    fs::current_path(tutaj);
    if (!okno->FSRK) {
        std::fprintf(stderr, "the demo post's session did not start\n");
        std::abort();
    }
    return okno;
}

// The folder of the demo session's program.
inline std::string FuzzFolderSesji()
{
    return (FuzzTempFolder() / ("fuzz_session_" + std::to_string(::getpid()))).string();
}

// Every record of the session, with an empty log.
inline std::vector<uint8_t> FuzzRekordySesji(TOknoGlowne& Okno)
{
    FuzzResetLog();
    TMemoryStream s;
    Okno.ZapiszRekordyStanu(s);
    return s.Bytes();
}
