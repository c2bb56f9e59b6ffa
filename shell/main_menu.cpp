// The work window's main menu: its four menus with every caption, tag and
// starting state, and the commands of the menu items.

#include <filesystem>
#include <system_error>

#include "core/messages.h"
#include "shell/main_window.h"

namespace {

// Pairs of description and pattern split at "|": saved states first, then all files. The load and
// the save dialogue share it.
constexpr const char* kFiltrStanow = "*.sav|*.sav|*.*|*.*";


}  // namespace

// The tags given here are the contract with MenuKlik, which switches on them, and with
// PozycjaMenu, which searches by them; a renumbered item must change in all three places. Items 21
// to 25 start disabled and are opened by the post's configuration.
void TOknoGlowne::ZbudujMenu() {
    using P = TPozycjaMenu;
    // The assignment replaces the whole table, so pointers taken earlier from PozycjaMenu no
    // longer hold, and check marks and enabled flags return to their starting values.
    FKontrolki.Menu = {
        {"Symulacja",
         {P{"Wczytaj stan symulacji...", 1}, P{"Zapisz stan symulacji", 2}, P{"Zapisz stan symulacji jako...", 3},
          P{"Zakończ", 4}}},
        {"Narzędzia",
         {P{"Usterki...", 11}, P{"Symuluj losową usterkę", 12}, P{"Symuluj defekt pojazdu trakcyjnego", 13},
          P{"Ustawienie składu...", 14}, P{"Kontrola torów stycznych...", 15}, P{"-", 0},
          P{"Przyślij lokomotywę elektryczną...", 21, false},
          P{"Przyślij lokomotywę spalinową...", 22, false}, P{"Przyślij drezynę...", 23, false},
          P{"Przyślij pociąg sieciowy...", 24, false}, P{"Uruchomienie nieplanowego pociągu...", 25, false},
          P{"Odwołanie uruchomienia pociągu...", 26}, P{"-", 0}, P{"Archiwum rozkazów pisemnych...", 31},
          P{"Rejestrator i statystyki...", 32}, P{"Wyczyść okno rozmowy telefonu...", 33},
          P{"Wyczyść okno rozmowy radiotelefonu...", 34}, P{"Zapis rozmów do pliku...", 35}, P{"-", 0},
          P{"Ustawienia...", 41}, P{"Wycisz dźwięk", 42}}},
        {"Widok",
         {P{"Rozmiar pulpitu nastawczego 75%", 51}, P{"Rozmiar pulpitu nastawczego 100%", 52},
          P{"Rozmiar pulpitu nastawczego 150%", 53}, P{"-", 0}, P{"Wydokuj okno pulpitu nastawczego", 54},
          P{"Wydokuj okno urządzeń łączności", 55}, P{"Wydokuj okno rozkładu jazdy", 56},
          P{"Zadokuj wszystkie okna", 57}, P{"-", 0}, P{"Otwórz dodatkowe okno podglądu sytuacji w terenie", 58},
          P{"Przywróć domyślne położenia pomocniczych okien podglądu", 59}, P{"-", 0},
          P{"Zapamiętaj układ okien jako domyślny", 60}}},
        {"Pomoc",
         {P{"Dokumentacja użytkownika ORVA...", 71}, P{"Dokumentacja posterunku ruchu...", 72},
          P{"Dodatkowe informacje do rozkładu jazdy...", 73}, P{"-", 0},
          P{"Informacje o programie...", 74}, P{"Sprawdź aktualizacje...", 75}}},
    };
    // The train-sending items of the post configuration's lines.
    for (P& p : FKontrolki.Menu[1].Pozycje) {
        // Index 1 in the loop above is "Narzędzia", so that menu has to stay second. Lines can
        // only enable an item; without a matching line it stays disabled.
        for (const std::string& l : FWpisyUruchom) {
            // With the search position fixed at 0, rfind can match at the start of the line and
            // nowhere else.
            const auto zaczyna = [&l](const char* Poczatek) { return l.rfind(Poczatek, 0) == 0; };
            // A line "przyslij loks ..." enables item 22. For item 25 the "!=" is an exclusive or:
            // a line enables it when it either begins with "uruchom" or contains " powr ", but not
            // with both.
            if ((zaczyna("przyslij loke") && p.Tag == 21) || (zaczyna("przyslij loks") && p.Tag == 22) ||
                (zaczyna("przyslij drez") && p.Tag == 23) || (zaczyna("przyslij siec") && p.Tag == 24) ||
                (p.Tag == 25 && zaczyna("uruchom") != (l.find(" powr ") != std::string::npos)))
                p.Wlaczona = true;
        }
    }
    // Has to follow the table, since it looks up items 56 and 73 in it.
    OdswiezMenuStanu();
    // The indicator panel goes to the bottom edge with the speed bar up to
    // 100x; the window takes the work size and its tab host.
    FKontrolki.tbrSymTempoMax = 8;
    FKontrolki.lblSymDzienVisible = true;
    FKontrolki.OknoPracy = true;
    Odswiez();
}

// Returns the first match, so command tags must be unique; the separators share tag 0. The pointer
// leads into FKontrolki.Menu and lasts until the menu is built again.
TPozycjaMenu* TOknoGlowne::PozycjaMenu(int32_t Tag) {
    for (TMenuGlowne& m : FKontrolki.Menu) {
        for (TPozycjaMenu& p : m.Pozycje) {
            if (p.Tag == Tag) return &p;
        }
    }
    return nullptr;
}

// Changes the flags without calling Odswiez; ZbudujMenu does that itself afterwards.
void TOknoGlowne::OdswiezMenuStanu() {
    if (TPozycjaMenu* p = PozycjaMenu(56)) p->Wlaczona = AutoOknoSWDR || AutoOknoWRJ;
    if (TPozycjaMenu* p = PozycjaMenu(73)) p->Wlaczona = JestDokumentRozkladu();
}

// The enabled flag of the item is not looked at here: a tag runs its command whatever the menu
// shows. Commands of a session module do nothing while that module does not exist.
void TOknoGlowne::MenuKlik(int32_t Tag) {
    switch (Tag) {
        case 1: {
            const std::string plik = FWidok.PlikDoOdczytu(kFiltrStanow, FKatalog + "zapis");
            if (plik.empty() || !JestPlikiem(plik)) return;
            // true takes over the simulation date of the file, false lets a refused file show its
            // box.
            WczytajPlikStanu(plik, true, false);
            // Without a name the next "Zapisz stan symulacji" asks for one instead of overwriting
            // the file just loaded.
            NazwaPlikuStanu.clear();
            break;
        }
        case 2:
            if (NazwaPlikuStanu.empty()) {
                ZapiszStanJako();
            } else {
                ZapiszPlikStanu(NazwaPlikuStanu);
            }
            break;
        case 3:
            ZapiszStanJako();
            break;
        case 4:
            FWidok.Zamknij();
            break;
        case 11:
            if (FLUst) FLUst->Pokaz(-1, -1, -1, -1);
            break;
        case 12:
            if (FLUst) FLUst->LosowaUsterka();
            break;
        case 13:
            // Only arms the defect; the next train start uses it up in sSRKRozruch.
            WymuszonyDefekt = true;
            break;
        case 21:
        case 22:
        case 23:
        case 24:
            // The same short words that follow "przyslij" in the configuration lines tested by
            // ZbudujMenu.
            if (FUruchPoc) FUruchPoc->Pokaz(Tag == 21 ? "loke" : Tag == 22 ? "loks" : Tag == 23 ? "drez" : "siec");
            break;
        case 25:
            if (FUruchPoc) FUruchPoc->PokazUruchomienie();
            break;
        case 26:
            if (FUruchPoc) FUruchPoc->OdwolajUruchomienie();
            break;
        case 31:
            if (FMRoz) FMRoz->PokazArchiwum();
            break;
        case 14:
            if (FPSTeren) FPSTeren->PokazUstawSklad(-1, -1, "", "", "");
            break;
        case 15:
            // The adjacent-track dialog of the hidden button "Tory szl.".
            if (FKnTorSzl) FKnTorSzl->Pokaz(-1, -1);
            break;
        case 32:
            if (FRejStat) FWidok.PokazRejStat(*FRejStat);
            break;
        case 33:
        case 34: {
            const int32_t n = FWidok.PytanieCzyszczenia();
            // A cancelled question gives -1 and leaves the log alone; 0 clears it, and 20 keeps 20
            // conversations.
            if (n >= 0 && FMLTR) {
                if (Tag == 33) {
                    FMLTR->ObetnijLogTel(n);
                } else {
                    FMLTR->ObetnijLogRT(n);
                }
            }
            break;
        }
        case 35:
            if (FMLTR) FMLTR->ZapiszRozmowy();
            break;
        case 51:
        case 52:
        case 53:
            if (TMNBazP* pulpit = ModulPulpitu()) pulpit->UstawSkale(Tag == 51 ? 0.75f : Tag == 52 ? 1.0f : 1.5f);
            break;
        case 41:
            if (FPUstaw) FPUstaw->Pokaz();
            break;
        case 42:
            if (TPozycjaMenu* p = PozycjaMenu(42)) {
                p->Zaznaczona = !p->Zaznaczona;
                Wyciszenie = p->Zaznaczona;
            }
            // Comes after the change of Wyciszenie, because the master volume is worked out from
            // it. Unmuting while the speed bar stands at 0 still gives volume 0.
            sPUstawZmianaGlosn();
            Odswiez();
            break;
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
        case 60:
            FWidok.MenuWidok(Tag);
            break;
        case 71:
        case 72:
        case 73:
            OtworzDokumentacje(Tag);
            break;
        case 74:
            FWidok.PokazOProgramie(kWersjaProgramu, FCiemnyMotyw);
            break;
        case 75:
            SprawdzAktualizacje();
            break;
        default:
            break;
    }
}

void TOknoGlowne::ZapiszStanJako() {
    std::string plik = FWidok.PlikDoZapisu(kFiltrStanow, FKatalog + "zapis", NazwaPlikuStanu);
    if (plik.empty()) return;
    // A name typed without an extension gets the one the load dialogue
    // lists.
    if (std::filesystem::path(plik).extension().empty()) plik += ".sav";
    // Tested after the extension is added: "stan" typed by the user becomes "stan.sav", and that
    // is the file that could be overwritten. The save dialogue itself does not ask.
    if (JestPlikiem(plik) && !ConfirmBox("Zapisz stan", "Plik istnieje, nadpisać?", MB_YESNO | MB_ICONQUESTION))
        return;
    ZapiszPlikStanu(plik);
    // Set after the write, which raises on an error, so a failed save keeps the previous name for
    // "Zapisz stan symulacji".
    NazwaPlikuStanu = plik;
}
