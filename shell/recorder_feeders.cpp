// The main window's listeners that feed the event recorder and its
// statistics, and the random faults drawn on the station model's events.

#include "core/utils.h"
#include "shell/main_window.h"

void TOknoGlowne::sSRKZmianaIt(int32_t n, bool wolny, bool poWyzer) {
    if (FRejStat && n >= 0 && static_cast<std::size_t>(n) < ItStan.size()) {
        const int32_t zajety = wolny ? 0 : 1;
        // Shunting sections ("pm...") are not recorded; the sections that a
        // neighbour station's track uses are left out with the neighbour lines.
        if (ItStan[n] != zajety && FSRK->NazwaIt(n).rfind("pm", 0) != 0) {
            ItStan[n] = zajety;
            FRejStat->Dodaj("Odc. " + FSRK->Nazwa2It(n) + " " + (wolny ? "w" : "z"));
        }
    }
    // An axle counter that counts one axle too many into a newly occupied
    // section, now and then, while random faults are on.
    if (!wolny && !poWyzer && FSRK->ItLicznikOsi(n) && !FSRK->SymZajIt(n) && WspUsterek > 0.001f &&
        RandomChance(WspUsterek * 0.0002))
        FSRK->DodajOsieIt(n, 1);
}

void TOknoGlowne::sSRKZmianaNN(int32_t n, bool nn) {
    if (!FRejStat || CiszaRejestratora > 0) return;
    std::string nazwa = FSRK->NazwaNN(n);
    nazwa = nazwa == "0" ? std::string() : " " + nazwa;
    FRejStat->Dodaj("NN" + nazwa + " " + (nn ? "Włączone" : "Odłączone"));
}

void TOknoGlowne::sSRKRozruch(int32_t /*n*/, int32_t /*itn*/, bool /*e*/, float f, float m, bool& wygas,
                              bool& defekt) {
    // The chance grows with the square of the start's effort and with the
    // train's mass.
    const double q = (f / 300.0) * (f / 300.0) * WspUsterek * m;
    wygas = !TrybPlikuStartowego && RandomChance(q / 40000);
    defekt = WymuszonyDefekt || (!TrybPlikuStartowego && RandomChance(q / 600000));
    WymuszonyDefekt = false;
}

void TOknoGlowne::sPulpitStatLn() {
    if (FRejStat) FRejStat->Zlicz(TRejStat::KluczLiczniki);
}

void TOknoGlowne::sPulpitStatPl() {
    if (FRejStat) FRejStat->Zlicz(TRejStat::KluczPlomby);
}

void TOknoGlowne::PokazRejestrator() {
    if (FRejStat) FWidok.PokazRejStat(*FRejStat);
}
