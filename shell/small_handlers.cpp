// The program-wide sound hooks and the setters of the simulated time and of
// the speed factor.

#include <cmath>

#include "core/globals.h"
#include "core/resources.h"
#include "core/sound.h"
#include "core/stream.h"
#include "shell/main_window.h"

int32_t TOknoGlowne::WczytajDzwiek(const std::string& Folder, const std::string& Archiwum, const std::string& Plik,
                                   const std::string& Nazwa, bool Petla, int32_t TrybPlikow, bool SprawdzPodpis) {
    // A sound is loaded once; later requests get it by its name alone.
    const int32_t istniejacy = WLIndexOfSound(Nazwa);
    if (istniejacy >= 0) return istniejacy;
    TMemoryStream strumien;
    if (!LoadResourceStream(Folder, Archiwum, Plik, SprawdzPodpis, TrybPlikow, strumien)) return -1;
    return WLLoadSound(strumien, Nazwa, Petla, true, 1.0f, 1.0f);
}

void TOknoGlowne::OdtworzDzwiek(const std::string& Nazwa, int32_t Indeks, bool Wlacz, const void* Zadajacy) {
    if (!Nazwa.empty()) {
        WLSetOn(Nazwa, Wlacz, Zadajacy);
    } else if (Indeks != -1) {
        WLSetOnIdx(Indeks, Wlacz, Zadajacy);
    }
}

void TOknoGlowne::UstawCzas(double t) {
    GSimTime = t;
    GSimTimePrev = t;
    if (FSRK) FSRK->UstawCzas(t);
}

void TOknoGlowne::UstawTempo(float Tempo) {
    // A NaN would pass the step's clamp and stop the clock for good.
    if (std::isnan(Tempo) || Tempo < 0.0f) Tempo = 0.0f;
    GSimTempo = Tempo;
    if (FSRK) FSRK->Tempo = Tempo;
}
