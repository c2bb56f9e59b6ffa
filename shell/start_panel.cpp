// The start panel: the catalogue of posts and timetables, the licence link,
// and the start of a session from the choice with its start state.

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "core/globals.h"
#include "core/colors.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "core/watchdog.h"
#include "shell/documents.h"
#include "shell/main_window.h"
#include "timetable/mrj.h"

namespace {

// TColor keeps red in its lowest byte, so 0x000080 is a dark red and 0xC0C0FF a pale one.
constexpr TColor kBordowy = 0x000080;
// How many lines of a timetable's notes the start's box lists.
constexpr std::size_t kUwagiNaPanelu = 10;
constexpr TColor kJasnoczerwony = 0xC0C0FF;

// Shown when the choice carries only a time ("hh:mm") and so names no state file to load.
constexpr const char* kBrakStanu =
    "Nie znaleziono pliku stanu początkowego dla rozkładu jazdy - niektóre składy lub pociągi na początku symulacji "
    "mogą zostać pominięte.";
// Shown when a state file was named but loading it returned false or threw; the session is already
// running by then.
constexpr const char* kBladStanu =
    "Wczytanie stanu początkowego zakończone niepowodzeniem (prawdopodobnie z powodu niezgodności wersji). "
    "Symulacja rozpoczęta bez pliku stanu początkowego - niektóre składy lub pociągi na początku symulacji mogą "
    "zostać pominięte.";

}  // namespace

// A repeated call only refreshes the link's colour in the dark theme, because an existing
// catalogue ends it early and keeps the user's choice.
void TOknoGlowne::PokazPanelStartowy() {
    if (FCiemnyMotyw) FKontrolki.lblPKonfigLicencjaLinkKolor = clRed;
    if (FPKonfig) return;
    FPKonfig = std::make_unique<TPKonfig>(FKatalog);
    // Both callbacks are set before Inicjuj, which already selects a post and a timetable and so
    // fills description lines that need measuring.
    FPKonfig->OnZmiana = [this] { Odswiez(); };
    FPKonfig->MiaraTekstu = [this](const std::string& Tekst) { return FWidok.SzerokoscOpisu(Tekst); };
    FKontrolki.pnlSymPKonfig = true;
    FKontrolki.Szerokosc = 580;
    FKontrolki.Wysokosc = 372;
    if (!FPKonfig->Inicjuj()) {
        // No post to simulate: the program ends.
        FKontrolki.pnlSymPKonfig = false;
        FWidok.Zamknij();
    }
    Odswiez();
}

void TOknoGlowne::lblPKonfigLicencjaLinkClick() { OtworzLicencje(FKatalog); }

void TOknoGlowne::lblPKonfigLicencjaLinkMouseEnter() {
    FKontrolki.lblPKonfigLicencjaLinkKolor = FCiemnyMotyw ? kJasnoczerwony : clRed;
    Odswiez();
}

// These colours must match the resting ones: in the dark theme PokazPanelStartowy also sets clRed,
// while kJasnoczerwony belongs to hovering only.
void TOknoGlowne::lblPKonfigLicencjaLinkMouseLeave() {
    FKontrolki.lblPKonfigLicencjaLinkKolor = FCiemnyMotyw ? clRed : kBordowy;
    Odswiez();
}

void TOknoGlowne::btnPKonfigAnulujClick() { FWidok.Zamknij(); }

void TOknoGlowne::btnPKonfigStartClick() {
    TWyborPKonfig w;
    if (FPKonfig && FPKonfig->PobierzWybor(w)) {
        // The check runs before anything is copied, since it may empty Rozklad and StanPocz in w.
        // A refusal leaves the panel open with its choice.
        if (!w.Rozklad.empty() && !RozkladDoStartu(w)) return;
        FPostOpis = w.Nazwa;
        FPost = w.Skrot;
        FUsrk = w.Usrk;
        FPostId = w.Plik;
        FPostWersja = w.Wersja;
        GSimDay = w.Poniedzialek;
        FRozklad = w.Rozklad;
        FStanPocz = w.StanPocz;
        // The chosen start time of the start list ("hh:mm (Dd)").
        const std::string start = FPKonfig->Kontrolki().StartOd.Tekst();
        // The start time counts in days from the Monday in GSimDay: Wednesday with "06:30 (Dd)"
        // gives 2 + 0.2708 = 2.2708. Without a chosen start entry the time part is 0, midnight.
        FCzasPocz = w.PrzesuniecieDni + (start.size() >= 5 ? ParseDayTime(start.substr(0, 5), 0.0) : 0.0);

        // Kept so that a failed start can put the mode back as it was.
        const bool trybPliku = TrybPlikuStartowego;
        bool zapowiedzTrybu = false;
        if (AreKeysDown({VK_CONTROL, VK_SHIFT, VK_MENU})) {
            std::string odp = "1 00:00";
            // Only an answer of exactly seven characters switches the mode on; after a cancelled
            // box or another length the normal start goes on.
            if (FWidok.ZapytajTekst("Uruchomienie w trybie tworzenia pliku startowego",
                                    "Czas pocz. w formacie \"d hh:mm\", gdzie d - dzień tyg. 1..7:", odp) &&
                odp.size() == 7) {
                int32_t dzien = 0;
                if (!TryStrToInt(odp.substr(0, 1), dzien)) {
                    MsgBox("", "'" + odp.substr(0, 1) + "' nie jest poprawną liczbą całkowitą.", MB_ICONERROR);
                    return;
                }
                // No start state may be loaded over the time typed here. For "3 06:30" that time
                // is 0.2708 + 2 = 2.2708; day 0 counts like day 1.
                FStanPocz.clear();
                FCzasPocz = ParseDayTime(odp.substr(2, 5), -1.0) + std::max(0, dzien - 1);
                TrybPlikuStartowego = true;
                zapowiedzTrybu = true;
            }
        }
        const TKlepsydra klepsydra(FWidok);
        // The catalogue goes once the session runs; a start that fails
        // leaves the panel with the choice for another try.
        std::unique_ptr<TPKonfig> katalog = std::move(FPKonfig);
        int32_t rok = 0;
        int32_t miesiac = 0;
        int32_t dzien = 0;
        // The year is that of the week's Monday, also when the chosen day already falls in the
        // next year.
        DecodeDate(GSimDay, rok, miesiac, dzien);
        NadzorPociagow = !FRozklad.empty();
        AutoOknoSWDR = !FRozklad.empty() && rok >= 2009;
        AutoOknoWRJ = !FRozklad.empty();
        // An empty edit keeps the dispatcher's name that was set before.
        if (!FKontrolki.edtPKonfigDyzurny.empty()) FNazwaUz = FKontrolki.edtPKonfigDyzurny;
        if (FPUstaw) FPUstaw->Nazwisko = FNazwaUz;
        FStartZPanelu = true;
        if (UruchomSesje()) {
            katalog.reset();
            // The mode is announced once the session runs in it.
            if (zapowiedzTrybu) {
                QueueMsgBox("Tworzenie pliku startowego",
                            "Uruchomiono w trybie tworzenia pliku startowego. Wyłączono usterki, opóźnienia i ruch "
                            "pociągów dodatkowych. Należy użyć kombinacji Ctrl + Shift + Alt + T aby symulacja "
                            "została automatycznie zatrzymana o najbliższej pełnej godzinie lub w połowie godziny.",
                            MB_ICONINFORMATION);
            }
            FKontrolki.pnlSymPKonfig = false;
            FKontrolki.pnlSymInd = true;
            ZbudujMenu();
            // The state goes into a session that already runs, because loading it may set the
            // model's clock and change the neighbour posts.
            if (!FStanPocz.empty()) WczytajStanPoczatkowy();
            sPUstawZmiana();
            UstawPozycjeTempa(2);
            sPUstawZmianaGlosn();
            FKontrolki.Caption += " - " + FPostOpis;
            WczytajUklad();
        } else {
            // Undoes what was set for this attempt and gives the catalogue back, so that the next
            // click finds FPKonfig again.
            FStartZPanelu = false;
            TrybPlikuStartowego = trybPliku;
            FPKonfig = std::move(katalog);
        }
        Odswiez();
    }
    WatchDogStart(true, false, 20, FPost);
    FKontrolki.tmTimerWD = true;
    Odswiez();
}

// Reads the timetable into a temporary TMRJ just to learn its faults before the session starts.
// True means go on: there were no notes, the reader returned false, or the user agreed. False
// means the user cancelled.
bool TOknoGlowne::RozkladDoStartu(TWyborPKonfig& Wybor) {
    const std::string Rozklad = Wybor.Rozklad;
    TMRJ m;
    std::string tekst;
    bool odrzucony = false;
    try {
        if (!m.WczytajPlikRJ(FKatalog + "roz", Rozklad) || m.UwagiPliku().empty()) return true;
        tekst = "Plik rozkładu jazdy \"" + Rozklad + "\" wczytano, ale nie w całości. Liczba wierszy pominiętych "
                "lub odczytanych niepełnie: " + std::to_string(MRJLiczbaWierszy(m.UwagiPliku())) + "\n\n" +
                MRJOpisUwag(m.UwagiPliku(), kUwagiNaPanelu);
    } catch (const EORVAError& e) {
        tekst = "Nie można wczytać rozkładu jazdy z pliku \"" + Rozklad + "\":\n" + MRJOpisBledu(e) +
                "\n\nSymulacja zostanie uruchomiona bez rozkładu jazdy.";
        odrzucony = true;
    }
    if (!ConfirmBox("Rozkład jazdy", tekst + "\n\nUruchomić symulację?", MB_OKCANCEL | MB_ICONWARNING)) return false;
    // Only after the user agrees is the unreadable timetable dropped; its start state goes with
    // it, since it belongs to that timetable. A partly read timetable stays chosen.
    if (odrzucony) {
        Wybor.Rozklad.clear();
        Wybor.StanPocz.clear();
    }
    return true;
}

// The statistics are initialised again with the same time as the model's clock, so that both count
// from one moment.
void TOknoGlowne::UstawCzasStartu(double Czas) {
    if (FSRK) FSRK->UstawCzas(Czas);
    if (FRejStat) FRejStat->Inicjuj(FSRK.get(), FMRJ.get(), FPost, GSimDay, Czas);
}

// Builds a separate catalogue and selects the current post in it as a user would, leaving the
// panel's own alone. The result is a part of a day without the weekday, 0 without a start entry,
// or -1 when the post is not found.
double TOknoGlowne::GodzinaStartuPanelu() const {
    TPKonfig katalog(FKatalog);
    if (!katalog.Inicjuj()) return -1.0;
    TKontrolkiPKonfig& c = katalog.Kontrolki();
    for (const TPKonfigPost& p : katalog.Posterunki()) {
        if (p.Plik != FPostId) continue;
        // The list is searched by title, as its order need not be that of Posterunki().
        const auto i = std::find(c.Posterunki.Pozycje.begin(), c.Posterunki.Pozycje.end(), p.Tytul);
        if (i == c.Posterunki.Pozycje.end()) return -1.0;
        c.Posterunki.Indeks = static_cast<int32_t>(i - c.Posterunki.Pozycje.begin());
        katalog.PostZmiana();
        const std::string start = c.StartOd.Tekst();
        return start.size() >= 5 ? std::max(0.0, ParseDayTime(start.substr(0, 5), 0.0)) : 0.0;
    }
    return -1.0;
}

void TOknoGlowne::WczytajStanPoczatkowy() {
    // Five characters can only be "hh:mm", as "roz/" and ".sav" alone already take eight.
    if (FStanPocz.size() == 5) {
        FCzasPocz = ParseDayTime(FStanPocz, -1.0);
        UstawCzasStartu(FCzasPocz);
        QueueMsgBox("Stan początkowy", kBrakStanu, MB_ICONWARNING);
        return;
    }
    // Saved before loading, because the file may overwrite FNazwaUz.
    const std::string nazwisko = FNazwaUz;
    bool wczytany = false;
    try {
        wczytany = WczytajPlikStanu(FKatalog + FStanPocz, false, true);
    } catch (const std::exception& e) {
        // An exception is only logged and then counts as a failed load, so the session goes on
        // without the state.
        Log("ORVA-KT", std::string("ERR! ") + e.what());
    }
    if (wczytany) {
        // The state may carry another dispatcher; the neighbour posts draw
        // new operators.
        FNazwaUz = nazwisko;
        if (FPUstaw) FPUstaw->Nazwisko = nazwisko;
        if (FLPost) FLPost->ZmianaDyzurnych();
        return;
    }
    if (FStanPocz.size() <= 10 || FStanPocz.compare(FStanPocz.size() - 4, 4, ".sav") != 0) return;
    // The file name still tells the start time when its contents cannot be used.
    // "roz/abc_pn0630.sav" ends in "pn0630": day 1 and 06:30 give 1 - 1 + 0.2708 = 0.2708. Lower
    // case lets the day code match however the file is written.
    std::string nazwa = LowerCasePL(FStanPocz.substr(FStanPocz.find_last_of('/') + 1));
    nazwa.erase(nazwa.size() - 4);
    if (nazwa.size() >= 6) {
        const std::string koniec = nazwa.substr(nazwa.size() - 6);
        const int32_t dzien = TPKonfig::KodDnia(koniec.substr(0, 2));
        if (dzien > 0) FCzasPocz = dzien;
        if (FCzasPocz >= 1) {
            FCzasPocz = FCzasPocz - 1 + ParseDayTime(koniec.substr(2, 2) + ":" + koniec.substr(4, 2), -1.0);
            // Only a time inside the week, above 0 and below 7 days, reaches the clock.
            if (FCzasPocz > 0 && FCzasPocz < 7) UstawCzasStartu(FCzasPocz);
        }
    }
    QueueMsgBox("Stan początkowy", kBladStanu, MB_ICONWARNING);
}
