#pragma once
// Helpers shared by the fuzz targets: the input as a file's lines, a quiet
// program log between inputs, and a check that stops the run when a reader
// breaks its own contract.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/stream.h"
#include "core/types.h"

// Stops the run with the reason; libFuzzer then saves the input.
#define FUZZ_CHECK(cond)                                                                 \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

// The input as the loaders give a text file: CR LF, LF or CR ends a line, a
// break at the very end adds no empty line.
inline TOUArrayOfString FuzzLines(const uint8_t* Data, std::size_t Size)
{
    TOUArrayOfString lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < Size; ++i) {
        const char c = static_cast<char>(Data[i]);
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < Size && Data[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

inline std::string FuzzText(const uint8_t* Data, std::size_t Size)
{
    return std::string(reinterpret_cast<const char*>(Data), Size);
}

inline TMemoryStream FuzzStream(const uint8_t* Data, std::size_t Size)
{
    return TMemoryStream(std::vector<uint8_t>(Data, Data + Size));
}

// The saved-state record a model writes now (its ZapisStanu).
template <typename TModel>
std::vector<uint8_t> FuzzStateRecord(TModel& Model)
{
    TMemoryStream out;
    Model.ZapisStanu(out);
    return out.Bytes();
}

// Saves the model's state, reads the record back and checks that the model
// then saves the same bytes again.
template <typename TModel>
void FuzzSaveReadSave(TModel& Model)
{
    TMemoryStream s(FuzzStateRecord(Model));
    FUZZ_CHECK(Model.OdczytStanu(s));
    FUZZ_CHECK(FuzzStateRecord(Model) == s.Bytes());
}

// As FuzzReadBack for a model whose record is known to be Przed before the
// input (which spares writing it again).
template <typename TModel, typename TCzytaj>
bool FuzzReadBackFrom(TModel& Model, const std::vector<uint8_t>& Przed, const std::vector<uint8_t>& Wejscie,
                      TCzytaj&& Czytaj)
{
    if (!Czytaj(Model, Wejscie)) {
        FUZZ_CHECK(FuzzStateRecord(Model) == Przed);
        return false;
    }
    const std::vector<uint8_t> zapis = FuzzStateRecord(Model);
    FUZZ_CHECK(Czytaj(Model, zapis));
    FUZZ_CHECK(FuzzStateRecord(Model) == zapis);
    return true;
}

// Reads Wejscie into Model through Czytaj(Model, record), which answers
// whether the record was taken. A refused record must leave the model's own
// record byte for byte as it was; a taken one must read back from what the
// model then writes and give that record again. Whether it was taken.
template <typename TModel, typename TCzytaj>
bool FuzzReadBack(TModel& Model, const std::vector<uint8_t>& Wejscie, TCzytaj&& Czytaj)
{
    return FuzzReadBackFrom(Model, FuzzStateRecord(Model), Wejscie, Czytaj);
}

// A state target's round for a model that holds its first record Pierwszy
// between inputs (every round ends checking that it does): the input
// through FuzzReadBack, Po run on the model after a record taken, then
// Pierwszy read back, which must give it byte for byte. A refused input
// must leave Pierwszy as it was.
template <typename TModel, typename TCzytaj, typename TPo>
void FuzzStateRound(TModel& Model, const uint8_t* Data, std::size_t Size, const std::vector<uint8_t>& Pierwszy,
                    TCzytaj&& Czytaj, TPo&& Po)
{
    if (FuzzReadBackFrom(Model, Pierwszy, std::vector<uint8_t>(Data, Data + Size), Czytaj)) {
        Po();
        FUZZ_CHECK(Czytaj(Model, Pierwszy));
        FUZZ_CHECK(FuzzStateRecord(Model) == Pierwszy);
    }
}

// Reads Rekord through Model.OdczytStanu: its answer, or false when it
// raises one of the reader's own messages (any other stops the run).
template <typename TModel>
bool FuzzReadState(TModel& Model, const std::vector<uint8_t>& Rekord, std::initializer_list<const char*> Bledy)
{
    TMemoryStream in(Rekord);
    try {
        return Model.OdczytStanu(in);
    } catch (const EORVAError& e) {
        bool znany = false;
        for (const char* b : Bledy) znany = znany || std::string(e.what()) == b;
        if (!znany) std::fprintf(stderr, "unexpected error: %s\n", e.what());
        FUZZ_CHECK(znany);
        return false;
    }
}

// As FuzzReadBack for a reader whose contract keeps what it read before the
// failure of a refused record (the session's load puts every record back
// then): only a taken record is checked. Whether it was taken.
template <typename TModel, typename TCzytaj>
bool FuzzReadBackKeeping(TModel& Model, const std::vector<uint8_t>& Wejscie, TCzytaj&& Czytaj)
{
    if (!Czytaj(Model, Wejscie)) return false;
    const std::vector<uint8_t> zapis = FuzzStateRecord(Model);
    FUZZ_CHECK(Czytaj(Model, zapis));
    FUZZ_CHECK(FuzzStateRecord(Model) == zapis);
    return true;
}

// A folder for the files a target writes per input: in memory where the
// system has one (a saved file is flushed to its disk, which would slow the
// run a hundredfold), else the temporary folder.
inline std::filesystem::path FuzzTempFolder()
{
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Empties the program's log, its error indices and its errors not yet shown
// included (the program's window takes those; no window takes them here),
// so that the entries the readers add do not pile up over millions of
// inputs, nor make libFuzzer look for a leak after each input that logs an
// error.
inline void FuzzResetLog()
{
    TMemoryStream empty;
    const int32_t zero = 0;
    empty.WriteBuffer(&zero, 4);
    empty.SetPosition(0);
    OUDebugLog().ToFile("");
    OUDebugLog().LoadState(empty);
    OUDebugLog().ClearNewErrors();
}

// Empties the console's command queue and its list of asked prefixes: a
// command for a prefix no module takes stays queued for good, and no module
// takes commands between inputs.
inline void FuzzResetConsole() { ConsoleCmdQueue() = TOUDebugCmdQueue{}; }

// Message boxes answered at once with Odpowiedz and never shown.
class TFuzzBezOkienek : public TOUMsgBoxProvider {
public:
    explicit TFuzzBezOkienek(int32_t Odpowiedz_ = IDOK) : Odpowiedz(Odpowiedz_) {}
    int32_t Show(const std::string&, const std::string&, int32_t) override { return Odpowiedz; }
    bool IsModalOpen() override { return false; }
    bool AreShiftAltHeld() override { return false; }
    int32_t Odpowiedz;
};
