// The shared timetable state of the network mode: "stanroz.tmp", written by
// a program outside this one into the working folder, read into the
// timetable every 60 s of running time while the dispatcher support exists
// (once after each arming otherwise); the dispatcher support or the extract
// follow it and hide while the file is missing.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "core/log.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {

constexpr const char* kPlikStanuRJ = "stanroz.tmp";
constexpr int32_t kProbyOdczytu = 5;
constexpr int32_t kPrzerwaOdczytu = 100;
constexpr int32_t kOkresOdczytu = 60000;

// The file's lines, whole; false when it cannot be read.
bool CzytajLinie(const std::string& Plik, TOUArrayOfString& Linie) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Plik, ec)) return false;
    std::ifstream we(Plik, std::ios::binary);
    if (!we) return false;
    const TOUArrayOfByte bajty((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
    if (we.bad()) return false;
    Linie = SplitLines(bajty);
    return true;
}

}  // namespace

bool TOknoGlowne::StanRozkladuIstnieje() const {
    std::error_code ec;
    return std::filesystem::exists(kPlikStanuRJ, ec);
}

void TOknoGlowne::PokazOknoRozkladu(bool Pokaz) {
    TORVAForm* forma = nullptr;
    bool modulSWDR = false;
    if (FSWDR) {
        forma = FWidok.FormaSWDR(*FSWDR);
        modulSWDR = true;
    } else if (FWRJ) {
        forma = FWidok.FormaWRJ(*FWRJ);
    } else {
        return;
    }
    const bool widoczne = forma != nullptr && forma->IsShowing();
    if (!Pokaz) {
        if (widoczne) forma->Hide();
        return;
    }
    if (widoczne) return;
    if (forma != nullptr) {
        forma->Show();
    } else if (modulSWDR) {
        FSWDR->Pokaz(-1, -1);
    } else {
        FWRJ->Pokaz(-1, -1);
    }
}

void TOknoGlowne::OdczytStanuRozkladu(int32_t dt, int32_t dtr) {
    if (!TrybSieciowy || !FMRJ || (!FSWDR && !FWRJ) || OdliczanieStanuRJ <= 0) return;
    // Real time, but only while the simulated time runs.
    if (dt > 0) OdliczanieStanuRJ = std::max(0, OdliczanieStanuRJ - dtr);
    if (OdliczanieStanuRJ > 0) return;
    if (StanRozkladuIstnieje()) {
        TOUArrayOfString linie;
        bool odczytano = false;
        for (int32_t proba = 1; proba <= kProbyOdczytu && !odczytano; ++proba) {
            odczytano = CzytajLinie(kPlikStanuRJ, linie);
            if (odczytano) {
                Log("ORVA-KT", "Odczyt stanroz.tmp");
                break;
            }
            Log("ORVA-KT", "WRN! Ponowienie odczytu stanroz.tmp...");
            // The writer may be in the middle of it: the whole program waits.
            if (proba < kProbyOdczytu) {
                if (FCzekanie)
                    FCzekanie(kPrzerwaOdczytu);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(kPrzerwaOdczytu));
            }
        }
        if (!odczytano) {
            Log("ORVA-KT", "ERR! Niepowodzenie odczytu stanroz.tmp");
        } else {
            FMRJ->OdczytStanu(linie, true);
            FIndeksRJ.Uniewaznij();
            if (FSWDR) {
                FSWDR->UstawDate(FMRJ->Data());
                if (AutoOknoSWDR) PokazOknoRozkladu(true);
            } else if (FWRJ && AutoOknoWRJ) {
                OdswiezWyciag();
                PokazOknoRozkladu(true);
            }
            if (!ObszaryWczytane && FSRK) {
                for (int32_t n = 0; n < FSRK->LiczbaPoc(); ++n) UstawPostojPoc(n, ObszarStacjiPoc(n));
                ObszaryWczytane = true;
            }
        }
    } else {
        PokazOknoRozkladu(false);
    }
    if (!FSWDR) return;
    OdliczanieStanuRJ = kOkresOdczytu;
    if (PierwszeLosowanie) {
        PierwszeLosowanie = false;
        OdliczanieStanuRJ += Random(10) * 1000;
    }
}

void TOknoGlowne::PokazRozkladSieci() {
    if (!StanRozkladuIstnieje()) return;
    if (!FStartZPanelu) PokazOknoRozkladu(true);
    OdliczanieStanuRJ = 1000;
}
