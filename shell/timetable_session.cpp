// The timetable in the session: the timetable model read from "roz/", the
// posts and aliases it knows, the timetable extract and the dispatcher
// support with their windows, and the extra trains with the neighbour lines
// as they ask them.

#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"
#include "shell/main_window.h"

namespace {

// How many lines of a timetable's notes the log lists.
constexpr std::size_t kUwagiWLogu = 10;

// A neighbouring station as the extra trains ask it: every call goes to the
// station's operation of the same name.
class TUPStacjaSesji : public TUPStacja {
public:
    explicit TUPStacjaSesji(TPostR& Post) : FPost(Post) {}
    int32_t IndeksToru(const std::string& Nazwa) const override { return FPost.IndeksToru(Nazwa); }
    void DodajPociag(const std::string& Tory, bool DoKm, bool DlaZMK, const std::string& Numer, int32_t Minuty,
                     int32_t Prior, int32_t VWyj, const std::string& Zestaw, const std::string& NumerW4,
                     const std::string& Tekst10, const std::string& Tekst11, const std::string& Cel,
                     const std::string& Opis) override {
        FPost.DodajPociag(Tory, DoKm, DlaZMK, Numer, Minuty, Prior, VWyj, Zestaw, NumerW4, Tekst10, Tekst11, Cel,
                          Opis);
    }
    TPostR& Post() const { return FPost; }

private:
    TPostR& FPost;
};

// The neighbour lines as the extra trains ask them. The station objects are
// made once per station, when first asked for.
class TUPLinieSesji : public TUPLinie {
public:
    explicit TUPLinieSesji(TLPost& LP) : FLP(LP) {}
    int32_t IndeksPostR(const std::string& Nazwa) const override { return FLP.IndeksPostR(Nazwa); }
    std::string NazwaPostR(int32_t n) const override { return FLP.NazwaPostR(n); }
    TUPStacja* PostR(int32_t n) const override {
        TPostR* p = FLP.PostR(n);
        if (p == nullptr) return nullptr;
        for (const std::unique_ptr<TUPStacjaSesji>& s : FStacje) {
            if (&s->Post() == p) return s.get();
        }
        FStacje.push_back(std::make_unique<TUPStacjaSesji>(*p));
        return FStacje.back().get();
    }
    std::string ListaTorowPostR(int32_t n, bool PreferUS, bool ManOnly) const override {
        return FLP.ListaTorowPostR(n, PreferUS, ManOnly);
    }

private:
    TLPost& FLP;
    mutable std::vector<std::unique_ptr<TUPStacjaSesji>> FStacje;
};

// The year of a day number; 0 for an unknown date.
int32_t RokDnia(int32_t Dzien) {
    if (Dzien < 0) return 0;
    int32_t rok = 0;
    int32_t miesiac = 0;
    int32_t dzien = 0;
    DecodeDate(Dzien, rok, miesiac, dzien);
    return rok;
}

}  // namespace

void TOknoGlowne::UtworzRozklad() {
    FMRJ = std::make_unique<TMRJ>();
    FMRJ->UstawDateWyprz(GSimDay, 120);
    // The conversations and the automatic route setting ask it through its
    // adapter.
    FMRJDlaANP = std::make_unique<TMRJDlaANP>(*FMRJ);
    if (FRozklad.empty()) return;
    std::error_code ec;
    const bool jest = std::filesystem::is_regular_file(FKatalog + "roz/" + FRozklad, ec);
    // A timetable is a loose file, also where posts come only in archives.
    try {
        if (!TrybSieciowy && jest && FMRJ->WczytajPlikRJ(FKatalog + "roz", FRozklad)) {
            LogujUwagiRozkladu();
            return;
        }
        Log("ORVA-KT", "Uwaga: nie znaleziono pliku RJ \"" + FRozklad + "\"");
    } catch (const EORVAError& e) {
        // What a refused file gave is no timetable: the session runs
        // without one, as without the file.
        FMRJ->EdNowyPlik();
        Log("ORVA-KT", "Uwaga: odrzucono plik RJ \"" + FRozklad + "\": " + MRJOpisBledu(e));
    }
    FRozklad.clear();
}

void TOknoGlowne::LogujUwagiRozkladu() {
    const std::vector<TMRJUwagaPliku>& uwagi = FMRJ->UwagiPliku();
    if (uwagi.empty()) return;
    Log("ORVA-KT", "Uwaga: plik RJ \"" + FRozklad + "\" wczytany nie w całości, wierszy pominiętych lub odczytanych "
                   "niepełnie: " + std::to_string(MRJLiczbaWierszy(uwagi)));
    // The first of them, as many as the editor's warning lists.
    for (std::size_t i = 0; i < uwagi.size() && i < kUwagiWLogu; ++i)
        Log("ORVA-KT", "Uwaga: plik RJ \"" + FRozklad + "\", wiersz " + std::to_string(uwagi[i].Wiersz) + ": " +
                           uwagi[i].Opis);
}

void TOknoGlowne::RejestrujPostyRozkladu() {
    if (!FMRJ) return;
    // The posts that the file's points made when it was read are made anew
    // after the registrations, and every point is linked again: a point
    // named by an abbreviation then meets the post it names, whichever of
    // its names the file used first.
    FMRJ->EdWyczyscPosty(false);
    FMRJ->DodajPost({FPost, FPostOpis});
    if (FLPost) {
        for (int32_t n = 0; n < FLPost->LiczbaPostR(); ++n)
            FMRJ->DodajPost({FLPost->Nazwa2PostR(n), FLPost->NazwaPostR(n)});
    }
    // The timetable's own alias lists join those of the post configuration.
    for (const std::string& grupa : SplitStr(FMRJ->AtrPliku("aliasy"), ";", true)) FAliasy.push_back(grupa);
    for (const std::string& grupa : FAliasy) {
        TOUArrayOfString nazwy;
        for (const std::string& n : SplitStr(grupa, ",", true)) nazwy.push_back(TrimSpaces(n));
        FMRJ->DodajPost(nazwy);
    }
    FMRJ->EdPrzypiszPosty();
}

void TOknoGlowne::UtworzWyciag() {
    FWRJ = std::make_unique<TWRJ>();
    FWidok.PodlaczWRJ(*FWRJ);
    // The network mode shows it with the shared timetable state.
    if (TrybSieciowy) {
        PokazRozkladSieci();
        return;
    }
    if (!AutoOknoWRJ) return;
    OdswiezWyciag();
    if (!FStartZPanelu) FWRJ->Pokaz(-1, -1);
}

void TOknoGlowne::OdswiezWyciag() {
    if (!FWRJ || !FMRJ) return;
    TMRJWyciag wiersze;
    TOUArrayOfString przypisy;
    FMRJ->Wyciag(FPost, wiersze, przypisy, "", 10, 10);
    FWRJ->UstawDane(wiersze, przypisy);
    FWRJ->Odswiez(2, 0xFFFFFF, -1.0f, 1000);
}

void TOknoGlowne::UtworzSWDR() {
    FSWDR = std::make_unique<TSWDR>();
    // The window first: it gives the screen the platform's colours.
    FWidok.PodlaczSWDR(*FSWDR);
    if (FPostySWDR.empty()) FPostySWDR = {FPostOpis, FPost};
    FSWDR->Konfiguruj(RokDnia(GSimDay), GSimDay, FPostySWDR, true, true, true, FMRJ.get(), !TrybSieciowy, true, false,
                      false);
    // OnWprCzas reports the entered time to the server in the network mode,
    // with the network messages of the timetable state.
    FSWDR->Okno().Caption = "VIVA - SWDR";
    if (FPUstaw) FSWDR->UstawKolory(FPUstaw->CiemneTlo);
    if (TrybSieciowy) {
        PokazRozkladSieci();
        return;
    }
    if (!AutoOknoSWDR) return;
    if (!FStartZPanelu) FSWDR->Pokaz(-1, -1);
}

void TOknoGlowne::UtworzUruchPoc() {
    FUruchPoc = std::make_unique<TUruchPoc>();
    if (FLPost) FUPLinie = std::make_unique<TUPLinieSesji>(*FLPost);
    FUruchPoc->Polacz(FPost, FPostOpis, FUPLinie.get(), FMRJ.get());
    FWidok.PodlaczUruchPoc(*FUruchPoc);
    for (const std::string& w : FWpisyUruchom) FUruchPoc->WczytajWpis(w);
}
