// The main window's side without widgets, for fuzz targets that drive the
// session shell's logic with no display.
#pragma once

#include <memory>
#include <string>

#include "shell/main_window.h"
#include "station/srk.h"

// Answers the main window's calls with fixed values and empty bodies, so nothing here waits for
// input, draws or keeps state between calls.
class TWidokBezOkien : public TOknoGlowneWidok {
public:
    TColor KolorPowierzchniPrzyciskow() const override { return 0xF0F0F0; }
    // The one factory here that gives an object: each call makes a new timer, owned by the caller.
    // The other two return null.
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
    // Stays false even after UstawKlepsydre(true), since that setter stores nothing.
    bool Klepsydra() const override { return false; }
    void UstawKlepsydre(bool) override {}
    // Seven units per byte, not per letter: in UTF-8 "Jarzębin" has 8 letters but 9 bytes, which
    // gives 63. An empty text gives 0.
    int32_t SzerokoscOpisu(const std::string& Tekst) const override { return 7 * static_cast<int32_t>(Tekst.size()); }
    // Returns at once and leaves the string passed by reference as it was.
    bool ZapytajTekst(const std::string&, const std::string&, std::string&) override { return false; }
    std::string PlikDoOdczytu(const std::string&, const std::string&) override { return {}; }
    std::string PlikDoZapisu(const std::string&, const std::string&, const std::string&) override { return {}; }
    void Zamknij() override {}
    void PokazOProgramie(const std::string&, bool) override {}
    // No network: every request fails.
    bool PobierzTekst(const std::string&, std::string&) override { return false; }
    // Neither argument is used, so no file is written.
    bool PobierzPlik(const std::string&, const std::string&) override { return false; }
};
