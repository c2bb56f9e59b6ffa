// The session shell's dispatcher of the server's messages (a frame's
// payload: the kind byte and its fields), given to a main window that runs
// no session: tempo and time, closing, remote console commands, trains at
// boundary joints, the situation view's messages and axle-counter commands.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/cmdline.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "shell/main_window.h"
#include "station/srk.h"

namespace {

// The window side, without widgets.
class TWidok : public TOknoGlowneWidok {
public:
    TColor KolorPowierzchniPrzyciskow() const override { return 0xF0F0F0; }
    std::unique_ptr<TSRKTimer> NowyTimerModelu() override { return std::make_unique<TSRKTimerReczny>(); }
    std::unique_ptr<TORVAFormManager> NowyMenedzerOkien() override { return nullptr; }
    void KontrolkiZmienione() override {}
    void RysujZegar(int32_t, int32_t, bool) override {}
    void PrzetworzKomunikaty() override {}
    void ZakonczProgram() override {}
    void UruchomTimerZamkniecia(int32_t) override {}
    void ZatrzymajTimerZamkniecia() override {}
    void ZamknijAktywneOkno() override {}
    void PrzesunOkno(int32_t, int32_t) override {}
};

TWidok* gWidok = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    AppCmdLine().SetArgs("/nonexistent/ORVA-KT", {});
    gWidok = new TWidok;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TOknoGlowne okno(*gWidok);
    okno.OdbierzKomunikat(TOUArrayOfByte(Data, Data + Size));
    FuzzResetLog();
    return 0;
}
