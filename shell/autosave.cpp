// Two clock-driven actions of the step handler around saved states: the
// stop of the time at the next full or half hour for a start file, and the
// automatic save every so many minutes of simulated time into
// "zapis/autozapis".

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {

constexpr int64_t kMsNaMinute = 60000;
constexpr int64_t kMsNaDobe = 86400000;

// Minute of the hour of a simulated time, as the clock shows it.
int32_t MinutaGodziny(double Czas) {
    int32_t godzina = 0;
    int32_t minuta = 0;
    int32_t sekunda = 0;
    int32_t ms = 0;
    DecodeTime(Czas, godzina, minuta, sekunda, ms);
    return minuta;
}

// The time cut to its minute, seconds and milliseconds dropped; counted
// from the rounded millisecond, as the clock reads it, so a time just
// before midnight that the clock shows as 00:00 stays on its new day.
double DoMinuty(double Czas) {
    const auto ms = static_cast<int64_t>(std::nearbyint(Czas * static_cast<double>(kMsNaDobe)));
    const int64_t minuty = (ms >= 0 ? ms : ms - (kMsNaMinute - 1)) / kMsNaMinute;
    return static_cast<double>(minuty) / 1440.0;
}

// Lower case of the letters A to Z only.
std::string MaleLitery(std::string Tekst) {
    std::transform(Tekst.begin(), Tekst.end(), Tekst.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return Tekst;
}

// A name from the command line or a file as a part of a file name: only
// when it names nothing outside the folder.
std::string CzescNazwy(const std::string& Nazwa) { return OUIsPlainName(Nazwa) ? Nazwa : std::string(); }

void UsunWszystkie(std::string& Tekst, const std::string& Co) {
    for (std::size_t p = Tekst.find(Co); p != std::string::npos; p = Tekst.find(Co, p)) Tekst.erase(p, Co.size());
}

}  // namespace

void TOknoGlowne::ZatrzymanieNaPlikStartowy(double& czas) {
    if (!ZatrzymanieCzasu) return;
    const int32_t poprzednia = MinutaGodziny(GSimTime);
    const int32_t teraz = MinutaGodziny(czas);
    if (!((poprzednia == 29 && teraz == 30) || (poprzednia == 59 && teraz == 0))) {
        // Slow enough near the stop that no step passes over its minute.
        if ((teraz == 29 || teraz == 59) && FKontrolki.tbrSymTempo > 5) UstawPozycjeTempa(5);
        return;
    }
    ZatrzymanieCzasu = false;
    czas = DoMinuty(czas);
    if (FSRK) FSRK->UstawCzas(czas);
    UstawPozycjeTempa(0);
    TrybPlikuStartowego = false;
    if (FPUstaw) FPUstaw->UstawDomyslne("");
    if (FRejStat) {
        FRejStat->Krok(0, 0, czas);
        FRejStat->Wyczysc();
    }
    // What happened before the start file's time goes: the remote crossing
    // panel's and the workstation's events, the conversation window's texts.
    if (FUZKRASP) FUZKRASP->Resetuj();
    if (FStanowisko) FStanowisko->KasujZdarzenia();
    if (FMLTR) FMLTR->Okno().WyczyscPola();
    LogClear();
    QueueMsgBox("Zatrzymanie czasu",
                "Czas został zatrzymany. Przywrócono domyślne ustawienia, zresetowano rejestrator i statystyki. Po "
                "opcjonalnym wyczyszczeniu okien rozmów można zapisać plik startowy.",
                MB_ICONINFORMATION);
    std::string rozklad = FRozklad;
    UsunWszystkie(rozklad, ".srj");
    std::string godzina = TimeToHM(czas);
    UsunWszystkie(godzina, ":");
    const auto dzien = static_cast<int32_t>(std::floor(czas));
    NazwaPlikuStanu = rozklad + "_start_" + FPost + "_" + DayName(dzien, true, true, false) + godzina + ".sav";
}

std::string TOknoGlowne::NazwaAutozapisu(double czas) const {
    std::string nazwa;
    const std::string numer = CzescNazwy(FNumer);
    if (!numer.empty()) nazwa = numer + "_";
    nazwa += MaleLitery(CzescNazwy(FPost));
    if (!FRozklad.empty()) {
        const std::size_t ukosnik = FRozklad.find_last_of('/');
        const std::string plik = ukosnik == std::string::npos ? FRozklad : FRozklad.substr(ukosnik + 1);
        nazwa += "_" + MaleLitery(CzescNazwy(plik)) + "_stan";
        const std::size_t srj = MaleLitery(nazwa).find(".srj");
        if (srj != std::string::npos) nazwa.erase(srj, 4);
    } else {
        nazwa += "_stan";
    }
    std::string godzina = TimeToHM(czas);
    UsunWszystkie(godzina, ":");
    return FKatalog + "zapis/autozapis/" + nazwa + godzina + ".sav";
}

void TOknoGlowne::AutomatycznyZapis() {
    // A failed write of an earlier save is told here, on this thread, as a
    // save failing in the step is.
    for (const std::string& blad : FAutozapis.Bledy()) QueueMsgBox("", blad, MB_ICONERROR);
    if (!FPUstaw || FPUstaw->ZapisCo <= 0) return;
    const int32_t minuta = MinutaGodziny(GSimTime);
    if (minuta == OstatniaMinutaZapisu || minuta % FPUstaw->ZapisCo != 0) return;
    OstatniaMinutaZapisu = minuta;
    // Only the last folder is made; "zapis" must be there.
    const std::string folder = FKatalog + "zapis/autozapis";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directory(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        Log("ERR", "Nie można utworzyć katalogu autozapis.");
        FPUstaw->ZapisCo = 0;
        return;
    }
    // Only the serialising stays in the step; the write waits for the disk.
    FAutozapis.Zapisz(StanDoZapisu(), NazwaAutozapisu(GSimTime));
}
