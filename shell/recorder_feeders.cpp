// The main window's listeners that feed the event recorder and its
// statistics, and the random faults drawn on the station model's events.

#include <algorithm>

#include "core/utils.h"
#include "shell/main_window.h"

void TOknoGlowne::sSRKZmianaIt(int32_t n, bool wolny, bool poWyzer) {
    if (FRejStat && n >= 0 && static_cast<std::size_t>(n) < ItStan.size()) {
        const int32_t zajety = wolny ? 0 : 1;
        // Shunting sections ("pm...") and the sections that a neighbour
        // station's track uses are not recorded.
        if (ItStan[n] != zajety && FSRK->NazwaIt(n).rfind("pm", 0) != 0 && !(FLPost && FLPost->ElementUzytyTor(n))) {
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

void TOknoGlowne::sMZGZmianaZW(TMZG* Sender, int32_t n, const TMZGStanZW& stan) {
    // Points that go into alarm are marked run through in the fault list,
    // once per alarm.
    if (FIntfUZ != nullptr) {
        const int32_t e = FIntfUZ->ObjElemModelu(1, n);
        const auto a = std::find(ZwrAlarm.begin(), ZwrAlarm.end(), n);
        if (e >= 0 && stan.Alarm && a == ZwrAlarm.end()) {
            OznaczRozprucie(e);
            ZwrAlarm.push_back(n);
        } else if (e >= 0 && !stan.Alarm && a != ZwrAlarm.end()) {
            ZwrAlarm.erase(a);
        }
    }
    if (!FRejStat || Sender == nullptr || stan.KnP == stan.KnM) return;
    if (n < 0 || static_cast<std::size_t>(n) >= ZwrPolozenie.size()) return;
    const int32_t polozenie = stan.KnP ? 1 : 0;
    if (polozenie == ZwrPolozenie[n]) return;
    ZwrPolozenie[n] = polozenie;
    FRejStat->Dodaj("Zwr./Wk " + Sender->FNazwaZW(n) + " " + (stan.KnP ? "+" : "-"));
    FRejStat->Zlicz(TRejStat::KluczZwrotnice);
}

void TOknoGlowne::sMZGZmianaPrzeb(TMZG* Sender, int32_t nsygnp, int32_t nsygnk, bool poc, bool man, bool utw,
                                  bool /*zw*/) {
    if (!FRejStat || Sender == nullptr) return;
    std::string przebieg = Sender->FNazwaSygn(nsygnp);
    // A shunting route from a shunting signal ("Tm...") is plain by its name.
    if (man && przebieg.rfind("Tm", 0) != 0 && przebieg.find("_Tm") == std::string::npos) przebieg += "(m)";
    przebieg += " - " + Sender->FNazwaSygn(nsygnk);
    FRejStat->Dodaj("Przeb. " + przebieg + " " + (utw ? "Nastawiony" : "Zwolniony"));
    if (utw) FRejStat->Zlicz(poc ? TRejStat::KluczPrzebPoc : TRejStat::KluczPrzebMan);
}

void TOknoGlowne::sMZGZmianaSygn(TMZG* Sender, int32_t n, const TMZGStanSygn& stan) {
    if (!FRejStat || Sender == nullptr || n < 0 || static_cast<std::size_t>(n) >= SygnStan.size()) return;
    if (static_cast<std::size_t>(n) < Sender->TabSygn.size() && Sender->TabSygn[static_cast<std::size_t>(n)].TToSp)
        return;
    int32_t kod = 0;
    const char* tekst = "Ciemny";
    if (stan.Sz) {
        kod = 4;
        tekst = "Sz";
    } else if (stan.Poc) {
        kod = 2;
        tekst = "Poc";
    } else if (stan.Man) {
        kod = 3;
        tekst = "Man";
    } else if (stan.Stoj) {
        kod = 1;
        tekst = "Stój";
    }
    if (kod == SygnStan[n]) return;
    SygnStan[n] = kod;
    // Signals that light up and go dark at the start are not news.
    if (kod > 1 || CiszaRejestratora <= 0) FRejStat->Dodaj("Sygn. " + Sender->FNazwaSygn(n) + " " + tekst);
    if (stan.Sz) FRejStat->Zlicz(TRejStat::KluczSz);
}

void TOknoGlowne::PodlaczRejestratorMZG(TMZG& Mzg) {
    ZwrPolozenie.assign(static_cast<std::size_t>(Mzg.FLiczbaZW()), 0);
    SygnStan.assign(static_cast<std::size_t>(Mzg.FLiczbaSygn()), 1);
    Mzg.DodajOnZmianaZW([this](TMZG* Sender, int32_t n, TMZGStanZW stan) { sMZGZmianaZW(Sender, n, stan); });
    Mzg.DodajOnZmianaPrzeb([this](TMZG* Sender, int32_t p, int32_t k, bool poc, bool man, bool utw, bool zw) {
        sMZGZmianaPrzeb(Sender, p, k, poc, man, utw, zw);
    });
    Mzg.DodajOnZmianaSygn([this](TMZG* Sender, int32_t n, TMZGStanSygn stan) { sMZGZmianaSygn(Sender, n, stan); });
}

void TOknoGlowne::PokazRejestrator() {
    if (FRejStat) FWidok.PokazRejStat(*FRejStat);
}
