// The step handler: after every step of the station model it publishes the
// simulated time, keeps the clock displays current, gives every module its
// per-step call in a fixed order, writes the exception log of a failed
// module, runs the session-level work, the countdowns with the message pump
// and last the module manager's update.
//
// The watchdog's checkpoint WDExecAddr tells the stage the handler is in.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/stream.h"
#include "core/utils.h"
#include "core/watchdog.h"
#include "desks/workstation/baza_eb.h"
#include "shell/main_window.h"

namespace {

// Writes the lines to the file, each ended by CR LF.
void ZapiszLinie(const std::string& Plik, const TOUArrayOfString& Linie) {
    std::string tekst;
    for (const std::string& l : Linie) tekst += l + "\r\n";
    TFileStream f(Plik, TFileMode::Create);
    f.WriteBuffer(tekst.data(), static_cast<int64_t>(tekst.size()));
}

std::string BezDwukropkow(std::string Tekst) {
    std::replace(Tekst.begin(), Tekst.end(), ':', '-');
    return Tekst;
}

}  // namespace

void TOknoGlowne::sSRKTimer(TSRK* /*Sender*/, int32_t dt, int32_t dtr, double czas) {
    // The start-file stop comes first: it may cut czas to the minute.
    ZatrzymanieNaPlikStartowy(czas);
    OpublikujCzas(dt, czas);
    PokazCzas(czas);
    PokazZegar(czas);
    KrokiModulow(dt, dtr, czas);
    PrzekazBledy();
    // Then, in this order: the workstations' train-queue lists; the
    // crossing supervision; the shared timetable state; the train
    // supervision.
    if (FMRJ && !PIPWypelnione && FMRJ->LiczbaTras() > 0) {
        if (TMNBazEB* eb = PulpitEBzPIP()) eb->KasujPociagiPIP();
        DodajNumerySpecjalne();
        DodajNumeryRozkladu();
    }
    WejsciaPKatA();
    CzasyZamknieciaPrzejazdow(dt);
    OdczytStanuRozkladu(dt, dtr);
    NadzorujPociagi(dt, czas);
    PoleceniaAutomatyczne(dt);
    // The close buttons pressed by "APP zprzej" are released when this runs
    // out.
    if (CountdownTick(OdliczanieZrg, dt, 0)) PrzyciskiZamknieciaPrzejazdow(0);
    AutomatycznyZapis();
    if (TrybSieciowy) LaczeSerwera(dtr, czas);
    WDExecAddr = 13;
    Odliczania(dt, dtr);
    PompaKomunikatow();
    WDExecAddr = 14;
    // A post without the manager's post file leaves the manager without a
    // simulation, and its update would refuse every step.
    if (FMenedzerSym && GSimInitialised) FMenedzerSym->Update(dt, dtr);
}

void TOknoGlowne::OpublikujCzas(int32_t dt, double czas) {
    GSimTimePrev = GSimTime;
    GSimTime = czas;
    WDExecAddr = 1;
    if (FKonsola) FKonsola->UpdateStepStats();
    CountdownDec(CiszaRejestratora, dt);
}

void TOknoGlowne::PokazCzas(double czas) {
    bool zmiana = false;
    if (FKontrolki.lblSymCzasVisible) {
        const std::string tekst = TimeToHMS(czas);
        if (tekst != FKontrolki.lblSymCzas) {
            FKontrolki.lblSymCzas = tekst;
            FKontrolki.lblCzas = tekst;
            zmiana = true;
        }
    }
    const auto dzien = static_cast<int32_t>(std::trunc(czas));
    if (dzien != DzienSym) {
        DzienSym = dzien;
        FKontrolki.lblSymDzien = DayName(DzienSym, false, false, false);
        FKontrolki.lblSymDzienHint = FormatDatePL("dd.mm.rrrr", static_cast<double>(GSimDay) + DzienSym);
        zmiana = true;
    }
    if (zmiana) Odswiez();
}

void TOknoGlowne::PokazZegar(double czas) {
    if (!FKontrolki.imgZegar) return;
    int32_t godzina = 0;
    int32_t minuta = 0;
    int32_t sekunda = 0;
    int32_t ms = 0;
    DecodeTime(czas, godzina, minuta, sekunda, ms);
    const int32_t minutaDnia = godzina * 60 + minuta;
    if (minutaDnia == MinutaZegara && !ZegarSkok) return;
    // The minute hand overshoots on the step of a new minute and settles on
    // the next one.
    ZegarSkok = false;
    if (minutaDnia != MinutaZegara) {
        MinutaZegara = minutaDnia;
        ZegarSkok = true;
    }
    FWidok.RysujZegar(godzina, minuta, ZegarSkok);
}

void TOknoGlowne::KrokiModulow(int32_t dt, int32_t dtr, double czas) {
    try {
        WDExecAddr = 2;
        if (FMKom) FMKom->TCPCltReconnect(dtr);
        WDExecAddr = 3;
        // The line blocks and the crossing list (both only when dt > 0); the
        // crossing panels (ERP, ERP-6, remote, category A) and the radio sets.
        if (FLBL && dt > 0) FLBL->Krok(dt, dtr);
        if (FLSSP && dt > 0) FLSSP->Krok(dt);
        if (FUZKERP) FUZKERP->Krok(dt, dtr, czas);
        if (FUZKERP6) FUZKERP6->Krok(dt, dtr, czas);
        if (FUZKRASP) FUZKRASP->Krok(dt, czas);
        if (FPKatA) FPKatA->Krok(dt, dtr, czas);
        if (FRTEL) FRTEL->Krok(dt, dtr, czas);
        WDExecAddr = 4;
        if (FPSTeren) FPSTeren->Krok(dt, dtr, czas);
        WDExecAddr = 5;
        if (TMNBazP* pulpit = ModulPulpitu()) pulpit->Krok(dt, dtr, czas);
        if (FStanowisko) FStanowisko->Krok(dt, dtr, czas);
        if (FANP) FANP->Krok(dt, dtr, czas);
        WDExecAddr = 6;
        if (FLUst) FLUst->Krok(dt);
        if (FUsuwUst) FUsuwUst->Krok(dt, dtr, czas);
        WDExecAddr = 7;
        if (FCentralkaSLK) FCentralkaSLK->Krok(dt, dtr, czas);
        if (FCentralkaKTE) FCentralkaKTE->Krok(dt, dtr, czas);
        if (FCentralkaSLKSieci) FCentralkaSLKSieci->Krok(dt, dtr, czas);
        if (FKSTel) FKSTel->Krok();
        WDExecAddr = 8;
        if (FMRJ) FMRJ->Krok(dt, dtr, czas);
        if (FMLTR) FMLTR->Krok(dt, dtr, czas);
        if (FLPost) FLPost->Krok(dt, czas);
        if (FSWDR) FSWDR->Krok(dt, dtr, czas);
        if (FUruchPoc) FUruchPoc->UstawCzas(dt, dtr, czas);
        if (FRejStat) FRejStat->Krok(dt, dtr, czas);
        ListaObsluzonych.Tick(dt);
        ListaPodSemaforem.Tick(dt);
        ListaRuchuWStacji.Tick(dt);
        ListaPolaczen.Tick(dt);
        KrokSKP(dt);
    } catch (const std::exception& e) {
        ZapiszWyjatek(e.what());
    } catch (...) {
        ZapiszWyjatek("nieznany wyjątek");
    }
}

void TOknoGlowne::ZapiszWyjatek(const std::string& Komunikat) {
    const std::string punkt = std::to_string(WDExecAddr.load());
    const TOUArrayOfString linie = {"Exception message: " + Komunikat, "HelpContext=0 WDExecAddr=" + punkt,
                                    "Stack trace:", "", ExceptionTraceText()};
    const double teraz = Now();
    // The post's name only as a plain name, so the file stays in its folder.
    const std::string nazwa = "exception_" + (OUIsPlainName(FPost) ? FPost : std::string()) + "_" +
                              FormatDatePL("rrrr-mm-dd", teraz) + "_" + BezDwukropkow(TimeToHMS(teraz)) + ".txt";
    std::error_code ec;
    const std::string folder = std::filesystem::is_directory(FKatalog + "log", ec) ? FKatalog + "log/" : FKatalog;
    try {
        ZapiszLinie(folder + nazwa, linie);
    } catch (const std::exception& e) {
        LogApp(std::string("ERR! ") + e.what());
    }
    // In the network mode with the link up the text goes to the server
    // (kind 9) and the step goes on; otherwise the user sees it.
    const std::string tekst = Komunikat + " HelpContext=0 WDExecAddr=" + punkt;
    if (TrybSieciowy && Polaczono) {
        WyslijTekst(9, tekst);
        return;
    }
    throw EORVAError(tekst);
}

void TOknoGlowne::Odliczania(int32_t dt, int32_t dtr) {
    Odliczanie200 = std::max(0, Odliczanie200 - dtr);
    if (Odliczanie200 == 0) Odliczanie200 = 200;
    Odliczanie1000 = std::max(0, Odliczanie1000 - dtr);
    if (Odliczanie1000 == 0) Odliczanie1000 = 1000;
    // One period per simulated second: the loading operations of standing
    // trains.
    OdliczanieSekundy -= dt;
    while (OdliczanieSekundy < 1) {
        OdliczanieSekundy += 1000;
        KrokOperacjiLad();
    }
}

void TOknoGlowne::PompaKomunikatow() {
    // About once a second, five times a second while a modal window holds
    // the message loop. A nested step (run by the main timer meanwhile)
    // does not pump again.
    if (LicznikModalny != -1) return;
    const bool modalne = GetMsgBoxProvider().IsModalOpen();
    if (!((modalne && Odliczanie200 == 200) || Odliczanie1000 == 1000)) return;
    if (FSRK) FSRK->Zatrzymaj();
    LicznikModalny = 0;
    struct TPoPompie {
        TOknoGlowne& O;
        ~TPoPompie() {
            O.LicznikModalny = -1;
            if (O.FSRK) O.FSRK->Uruchom();
        }
    } po{*this};
    FWidok.PrzetworzKomunikaty();
    if (LicznikModalny >= 500) LogApp("WRN: timModalInterrupt=" + std::to_string(LicznikModalny));
}

void TOknoGlowne::KomunikatInfo(const std::string& Tekst) {
    std::string t = Tekst;
    if (t.empty() || (t.back() != '.' && t.back() != '!' && t.back() != '?')) t += ".";
    if (FKontrolki.tbrSymTempo > 2) UstawPozycjeTempa(2);
    QueueMsgBox("", t, MB_ICONINFORMATION);
}
