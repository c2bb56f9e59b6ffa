// The post configuration (the post archive's ".kfp" keyword file), read by
// the session shell's main window before any session runs. Entries are
// only collected here; every count of what was collected stays within the
// number of lines.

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
    void PokazSymUZ(TSymUZ&) override {}
    void PokazRejStat(TRejStat&) override {}
    std::unique_ptr<TPUstawWidok> NoweOknoUstawien(TPUstaw&) override { return nullptr; }
    bool Klepsydra() const override { return false; }
    void UstawKlepsydre(bool) override {}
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
    const TOUArrayOfString linie = FuzzLines(Data, Size);
    TOknoGlowne okno(*gWidok);
    okno.CzytajKonfiguracjePosterunku(linie);
    FUZZ_CHECK(okno.FOkna.size() + okno.FOsadzenia.size() + okno.FObszaryWidoku.size() + okno.FObszaryLad.size() +
                   okno.FPrzyciskiPM.size() + okno.FFormy.size() <= linie.size());
    FuzzResetLog();
    return 0;
}
