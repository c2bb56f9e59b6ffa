// The station model's saved-state record, read into a model that holds the
// test layout (every element kind; placed symbols read from a temporary
// archive). The first byte picks the record's format (current or the one
// before 2024-06-24); the rest is the record. A record read whole is replaced
// by the layout's own record again; after a refused one the model must write
// exactly the record it wrote before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources_writer.h"
#include "fuzz/fuzz_common.h"
#include "station/srk.h"
#include "station/utr_file.h"

namespace {

std::string gRoot;
TSRK* gModel = nullptr;
std::vector<uint8_t> gRecord;

TOUArrayOfString ReadLines(const std::string& FileName)
{
    std::ifstream f(FileName, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (text.empty()) std::abort();
    return FuzzLines(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// One small symbol under every name the layout's symbol objects ask for.
void WriteSymbolArchive(const TOUArrayOfString& Layout)
{
    TSRKUTRBaz baz;
    baz.Odczyt(Layout);
    std::set<std::string> names;
    for (TORVABaseListOfObj* list : {baz.LsCT, baz.LsTorPoj, baz.LsSymb})
        for (const TORVABaseObj* obj : list->Items())
            if (obj != nullptr) names.insert(TSRKUTRBaz::UTRNazwaSymbolu(obj->AttrArray));
    TORVABaseListOfObj* lists[] = {baz.LsOdc,    baz.LsZwr,    baz.LsSekc,   baz.LsWk,     baz.LsBramka,
                                   baz.LsSygnSw, baz.LsSygnKs, baz.LsWsk,    baz.LsCT,     baz.LsTorPoj,
                                   baz.LsRg,     baz.LsSygnDr, baz.LsSymb,   baz.LsKolo,   baz.LsTekst,
                                   baz.LsTlo,    baz.LsBezier, baz.LsPLinia};
    for (TORVABaseListOfObj* list : lists) delete list;

    std::vector<TOUORSMember> members;
    const std::string symbol = "wersja obj 2\nkolo k 0 0 1 z=1\ntekst t \"A\" 0 0 z=2\n";
    for (const std::string& name : names)
        if (!name.empty()) members.push_back({name, TOUArrayOfByte(symbol.begin(), symbol.end())});
    TMemoryStream archive(OUORSBuild(members, "TSRK/fuzz"));
    std::filesystem::create_directory(gRoot + "app");
    archive.SaveToFile(gRoot + "app/tsrk.ors");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string templ = (std::filesystem::temp_directory_path() / "orva-fuzz-srk-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    gRoot = templ + "/";
    GAppDir = gRoot;
    GDataDir = gRoot;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gRoot, ec);
    });

    const TOUArrayOfString layout = ReadLines(ORVA_TEST_DATA "/station/utr/uklad.utr");
    WriteSymbolArchive(layout);
    gModel = new TSRK;
    gModel->WczytajUklad(layout);
    gRecord = FuzzStateRecord(*gModel);
    FuzzResetLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    // 45000: a day in 2023, a state of the older format.
    const int32_t format = (Data[0] & 1) != 0 ? 45000 : -1;
    TMemoryStream in = FuzzStream(Data + 1, Size - 1);
    if (gModel->OdczytStanu(in, format)) {
        TMemoryStream back(gRecord);
        FUZZ_CHECK(gModel->OdczytStanu(back, -1));
    }
    FUZZ_CHECK(FuzzStateRecord(*gModel) == gRecord);
    FuzzResetLog();
    return 0;
}
