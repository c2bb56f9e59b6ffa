// The timetable editor's open of a ".srj" timetable: a fresh timetable
// reads the file and replaces the document only when it was read whole, so
// a refused file (the timetable's own errors) leaves the open document (the
// demo timetable at first, then the last file read whole) as it was. A file
// read whole is saved in its own layouts, and what it saved reads again and
// saves to the same text; the companion section and track files named by
// its "post" or "linia" attribute stay in its folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "editor/rj_reguly.h"
#include "fuzz/demo_post.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"

namespace {

std::unique_ptr<TMRJ> gDokument;
std::string gZapisDokumentu;

// The text the editor saves for the timetable, or the writer's error.
std::string Zapis(const TMRJ& m)
{
    TOUArrayOfString linie;
    try {
        m.EdZapiszPlik(linie, '\t', m.Formaty(), false, false, false, false, false);
    } catch (const EORVAError& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("TMRJ.EdZapiszPlik: ", 0) == 0);
        return std::string("!") + e.what();
    }
    return RJTekstPliku(linie);
}

// The editor's open: the document replaced by a timetable read whole.
bool Otworz(const TOUArrayOfString& Linie, std::unique_ptr<TMRJ>& Dokument)
{
    auto nowy = std::make_unique<TMRJ>();
    nowy->UstawDateWyprz(45572, 0);
    try {
        nowy->WczytajPlik(Linie);
    } catch (const EORVAError&) {
        return false;
    }
    Dokument = std::move(nowy);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!Otworz(FuzzDemoLinie("roz/Jarzebin.srj"), gDokument)) std::abort();
    gZapisDokumentu = Zapis(*gDokument);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (!Otworz(FuzzLines(Data, Size), gDokument)) {
        FUZZ_CHECK(Zapis(*gDokument) == gZapisDokumentu);
        FuzzResetLog();
        return 0;
    }
    gZapisDokumentu = Zapis(*gDokument);
    if (gZapisDokumentu.empty() || gZapisDokumentu[0] != '!') {
        std::unique_ptr<TMRJ> d;
        const std::vector<uint8_t> bajty(gZapisDokumentu.begin(), gZapisDokumentu.end());
        FUZZ_CHECK(Otworz(FuzzLines(bajty.data(), bajty.size()), d));
        FUZZ_CHECK(Zapis(*d) == gZapisDokumentu);
    }
    for (const char* atrybut : {"post", "linia"}) {
        const std::string odcinki =
            RJPlikOdcinkow("roz/", gDokument->AtrPliku(atrybut), [](const std::string&) { return false; });
        if (odcinki.empty()) continue;
        FUZZ_CHECK(odcinki.rfind("roz/", 0) == 0 && odcinki.find('/', 4) == std::string::npos);
        const std::string tory = RJPlikTorow(odcinki);
        FUZZ_CHECK(tory.rfind("roz/", 0) == 0 && tory.find('/', 4) == std::string::npos);
    }
    FuzzResetLog();
    return 0;
}
