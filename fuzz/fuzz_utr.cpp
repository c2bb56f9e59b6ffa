// The track-layout reader. Problems are logged to the layout's log file under
// a temporary data root (emptied after every input) and shown through the
// default message-box provider, which shows nothing. Only the tokenizer's
// refusal of a record whose fields run out may leave the reader. Every object
// position read is then located on its element.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globals.h"
#include "fuzz/fuzz_common.h"
#include "station/utr_file.h"

namespace {

std::string gRoot;

void Locate(const TSRKUTRBaz& baz, TORVABaseListOfObj* list)
{
    if (list == nullptr) return;
    for (const TORVABaseObj* obj : list->Items()) {
        if (const auto* t = dynamic_cast<const TUTRObjTor*>(obj)) {
            double x = 0, y = 0, kat = 0;
            baz.Polozenie(t->Pol, 1.0, x, y, kat);
        } else if (const auto* s = dynamic_cast<const TUTRSekc*>(obj)) {
            for (const TORVABaseObj* item : s->Segm->Items()) {
                const auto* seg = dynamic_cast<const TUTRSekcSegm*>(item);
                if (seg == nullptr) continue;
                double x = 0, y = 0, kat = 0;
                baz.Polozenie(seg->Od, 0.0, x, y, kat);
                baz.Polozenie(seg->Do, 0.0, x, y, kat);
            }
        } else if (obj != nullptr) {
            TSRKUTRBaz::UTRNazwaSymbolu(obj->AttrArray);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string templ = (std::filesystem::temp_directory_path() / "orva-fuzz-utr-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    gRoot = templ + "/";
    GDataDir = gRoot;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gRoot, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TSRKUTRBaz baz;
    try {
        baz.Odczyt(FuzzLines(Data, Size));
    } catch (const EORVAError&) {
    }
    TORVABaseListOfObj* lists[] = {baz.LsOdc,    baz.LsZwr,    baz.LsSekc,   baz.LsWk,     baz.LsBramka,
                                   baz.LsSygnSw, baz.LsSygnKs, baz.LsWsk,    baz.LsCT,     baz.LsTorPoj,
                                   baz.LsRg,     baz.LsSygnDr, baz.LsSymb,   baz.LsKolo,   baz.LsTekst,
                                   baz.LsTlo,    baz.LsBezier, baz.LsPLinia};
    for (TORVABaseListOfObj* list : lists) Locate(baz, list);
    // The reader creates the lists; the caller frees them.
    for (TORVABaseListOfObj* list : lists) delete list;

    FuzzResetLog();
    std::error_code ec;
    std::filesystem::remove(gRoot + kUTRLogFileName, ec);
    return 0;
}
