// The indicator panel's speed bar with Start and Stop, the master volume and
// the other user settings, the close query, and the off-line start panel.

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/sound.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {

// Speed factor of each position of the speed bar.
constexpr float kTempa[9] = {0.0f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f};

bool Istnieje(const std::string& Plik) { return !OUFindFile(Plik).empty(); }

}  // namespace

void TOknoGlowne::tbrSymTempoChange() {
    const int32_t p = FKontrolki.tbrSymTempo;
    if (p >= 0 && p <= 8) UstawTempo(kTempa[p]);
    FKontrolki.lblSymTempo = FloatToStrPt(-1, GSimTempo) + "x";
    // The crossing panels learn whether the time runs faster than real.
    if (FUZKERP) FUZKERP->UstawPrzyspieszenie(GSimTempo > 1.0f);
    if (FUZKRASP) FUZKRASP->UstawPrzyspieszenie(GSimTempo > 1.0f);
    sPUstawZmianaGlosn();
    Odswiez();
}

void TOknoGlowne::UstawPozycjeTempa(int32_t Pozycja) {
    // Like a track bar, the bar stays within its range and reports changes only.
    Pozycja = std::clamp(Pozycja, 0, FKontrolki.tbrSymTempoMax);
    if (Pozycja == FKontrolki.tbrSymTempo) return;
    FKontrolki.tbrSymTempo = Pozycja;
    tbrSymTempoChange();
}

void TOknoGlowne::btnSym1xClick() { UstawPozycjeTempa(2); }

void TOknoGlowne::btnSymStopClick() { UstawPozycjeTempa(0); }

void TOknoGlowne::sPUstawZmianaGlosn() {
    // Until the user settings exist the settings file's volume holds.
    const float glosnosc = FPUstaw ? FPUstaw->Glosnosc : FGlosnosc;
    WLSetVolume(FKontrolki.tbrSymTempo > 0 && !Wyciszenie ? glosnosc : 0.0f);
}

void TOknoGlowne::sPUstawZmiana() {
    if (!FPUstaw) return;
    const TPUstaw& u = *FPUstaw;
    FNazwaUz = u.Nazwisko;
    // The rate of the random faults the main window draws itself (train
    // start-ups, axle counters); none while a start file is made.
    WspUsterek = TrybPlikuStartowego ? 0.0f : u.Usterki;
    if (FLUst) FLUst->UstawCzestosc(WspUsterek);
    // The recorder switch.
    if (FRejStat) FRejStat->UstawWRejZdarz(u.RejSrk);
    // Each module that keeps a copy takes it here as it comes, in this
    // order; while a start file is made the factors of faults, delays and
    // extra trains go as 0: the fault list's rate (Usterki); the neighbour
    // lines' dispatcher name, delay and extra-traffic factors (Opozn,
    // RuchDod); the written orders' dispatcher name; the repair crews'
    // immediate repair (BezZwUU); the recorder on or off (RejSrk); the
    // conversations' name and their six options;
    if (FLPost) {
        FLPost->UstawNazwiskoDR(FNazwaUz);
        FLPost->UWspOpozn = TrybPlikuStartowego ? 0.0 : u.Opozn;
        FLPost->UWspRuchDod = TrybPlikuStartowego ? 0.0 : u.RuchDod;
    }
    if (FMRoz) FMRoz->UstawNazwiskoDR(FNazwaUz);
    if (FUsuwUst) FUsuwUst->UsuwBezzwl = u.BezZwUU;
    if (FMLTR) {
        FMLTR->UstawNazweUz(FNazwaUz);
        FMLTR->UPotwTresc = u.PotwTresc;
        FMLTR->UGodzDPoz = u.GodzDPoz;
        FMLTR->UUzupGodz = u.UzupGodz;
        FMLTR->UWylKoniec = u.WylKoniec;
        FMLTR->UNiePowtTel = u.NiePowtTel;
        FMLTR->UDzwRadio = u.SygnRadio;
    }
    // the relay desks' sealed buttons want Ctrl unless PrzCtrl;
    if (FMNET) FMNET->SetUprPrzCtrl(!u.PrzCtrl);
    if (FMNEG) FMNEG->SetUprPrzCtrl(!u.PrzCtrl);
    // the workstations' operator (the C900 shows none);
    if (FStanowisko) FStanowisko->UstawOperatora(FNazwaUz);
    if (FPSTeren) FPSTeren->UstawCiemneTlo(u.CiemneTlo);
}

void TOknoGlowne::btnPodgladClick() {
    if (!FPSTeren) return;
    const TPSTOkno* o = FPSTeren->Okno(0);
    if (o != nullptr && o->Ekran != nullptr) o->Ekran->Pokaz();
}

void TOknoGlowne::btnPulpitClick() {
    if (TMNBazP* pulpit = ModulPulpitu(); pulpit != nullptr && pulpit->Okno() != nullptr) pulpit->Okno()->Pokaz();
    if (FStanowisko) FStanowisko->PokazOkna();
}

void TOknoGlowne::btnUsterkiClick() {
    if (FLUst) FLUst->Pokaz(-1, -1, -1, -1);
}

void TOknoGlowne::btnTorySzlClick() {
    if (FKnTorSzl) FKnTorSzl->Pokaz(-1, -1);
}

bool TOknoGlowne::FormCloseQuery() {
    if (!FSRK) return true;
    return ConfirmBox("Zamknięcie", "Czy na pewno zamknąć aplikację?", MB_OKCANCEL | MB_ICONQUESTION);
}

void TOknoGlowne::FormClose() {
    if (FSRK && FSRK->FTimer) FSRK->FTimer->SetEnabled(false);
    FWidok.ZakonczProgram();
}

void TOknoGlowne::btnUKonfigStartClick() {
    if (!FKontrolki.pnlSymUKonfig) return;
    FPostId = FKontrolki.cbUKonfigPost;
    const std::size_t p = FPostId.rfind('_');
    FPost = p == std::string::npos ? std::string() : FPostId.substr(0, p);
    FUsrk = p == std::string::npos ? FPostId : FPostId.substr(p + 1);

    if (!PlikiPosterunkuIstnieja()) {
        MsgBox("", "Nie znaleziono plików posterunku.", MB_OK);
        return;
    }
    // The archive's version, as the start panel takes it, so that a state
    // saved after either start is read after the other.
    TPKonfigPost opis;
    if (TPKonfig::OpisPosterunku(FKatalog, FPostId, opis)) FPostWersja = opis.Wersja;
    FKontrolki.pnlSymUKonfig = false;
    FKontrolki.pnlSymInd = true;
    Odswiez();
    if (UruchomSesje()) {
        FKontrolki.Caption += " - \"" + FPost + "\"";
        // The post's clock starts from the start time the start panel would
        // offer for it, on the day its date (the post's own, else today)
        // gives: the same whether it came from the command line or was
        // chosen here after a refused one.
        const double godzina = GodzinaStartuPanelu();
        if (godzina >= 0.0) {
            FCzasPocz = std::trunc(GSimTime) + godzina;
            UstawCzasStartu(FCzasPocz);
        }
    } else {
        FKontrolki.pnlSymUKonfig = true;
        FKontrolki.pnlSymInd = false;
    }
    Odswiez();
}

bool TOknoGlowne::PlikiPosterunkuIstnieja() const {
    // The post archive, or (only where loose files are allowed) the post's
    // layout, interlocking and desk files. The name must stay in "post/".
    if (!OUIsPlainName(FPostId + ".ors")) return false;
    const std::string baza = FKatalog + "post/" + FPostId;
    return Istnieje(baza + ".ors") ||
           (!OUORSArchiveOnly && Istnieje(baza + ".utr") && (Istnieje(baza + ".mzg") || Istnieje(baza + ".mzt")) &&
            (Istnieje(baza + ".spw") || Istnieje(baza + ".spp")));
}

void TOknoGlowne::cbUKonfigPostKeyDown(int32_t Klawisz) {
    if (Klawisz == 13) btnUKonfigStartClick();
}
