// The licence check, the documents of the menu "Pomoc" and the check for a
// newer version of the program on the download server.

#include "shell/documents.h"

#include <filesystem>
#include <system_error>

#include "core/desktop.h"
#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {


// The version file and the update archive on the download server, and the
// page with the documentation files on the same server.
constexpr const char* kPlikWersji = "/download/orva.ver";
// Appended to FSerwerAktualizacji as it stands, so the leading slash is needed.
constexpr const char* kArchiwum = "/download/orva.zip";
constexpr const char* kStronaDokumentacji = "/download.php";

}  // namespace

// Reports only a failure known at once. One that shows later, when the started program ends, is
// collected by ZglosNieotwarte.
void OtworzDokument(const std::string& Cel) {
    if (!OpenWithDefaultHandler(Cel))
        QueueMsgBox("", "Nie można otworzyć " + Cel + ": nie znaleziono programu xdg-open, który otwiera dokumenty.",
                    MB_ICONERROR);
}

// Called from the main window's timer just before ShowQueuedMsgBoxes, so these messages are
// already queued when that call runs. The exit code picks the reason: 3 is a missing program, a
// negative one an interrupted xdg-open, and any other is quoted, so 4 ends the message with "kodem
// 4.".
void ZglosNieotwarte() {
    for (const TOUOpenFailure& b : TakeOpenFailures()) {
        std::string powod;
        if (b.ExitCode == 3)
            powod = "w systemie brak programu, który go otworzy.";
        else if (b.ExitCode < 0)
            powod = "program xdg-open został przerwany.";
        else
            powod = "program xdg-open zakończył się kodem " + std::to_string(b.ExitCode) + ".";
        QueueMsgBox("", "Nie można otworzyć " + b.Target + ": " + powod, MB_ICONERROR);
    }
}

void OtworzLicencje(const std::string& Katalog) {
    const std::string plik = Katalog + "licencja.pdf";
    if (!JestPlikiem(plik)) {
        MsgBox("", "Nie znaleziono pliku licencji!", MB_ICONERROR);
        return;
    }
    int32_t rozmiar = 0;
    int32_t suma = 0;
    FileChecksum(plik, rozmiar, suma);
    // Size and checksum must both match the built-in constants, so a changed licencja.pdf needs
    // both constants changed with it, or it will not open.
    if (rozmiar != kRozmiarLicencji || suma != kSumaLicencji) {
        MsgBox("", "Nieprawidłowy plik licencji!", MB_ICONERROR);
        return;
    }
    OtworzDokument(plik);
}

// Builds the path only and does not look for the file. With FRozklad "abc.srj" and FPost "X", true
// gives "roz/abc_X.pdf" and false "roz/abc.pdf", both under FKatalog.
std::string TOknoGlowne::DokumentRozkladu(bool PierwszaSciezka) const {
    const std::string zamiana = PierwszaSciezka ? "_" + FPost + ".pdf" : ".pdf";
    return FKatalog + "roz/" + ReplaceAll(FRozklad, ".srj", zamiana);
}

bool TOknoGlowne::JestDokumentRozkladu() const {
    return !FRozklad.empty() && (JestPlikiem(DokumentRozkladu(false)) || JestPlikiem(DokumentRozkladu(true)));
}

// Tag 73 opens the timetable's document, 71 the general documentation, and any other value the
// document of the current post.
void TOknoGlowne::OtworzDokumentacje(int32_t Tag) {
    if (Tag == 73) {
        if (FRozklad.empty()) return;
        // The post's own document is tried first, so it wins when the common one exists too.
        for (const bool pierwsza : {true, false}) {
            if (JestPlikiem(DokumentRozkladu(pierwsza))) {
                OtworzDokument(DokumentRozkladu(pierwsza));
                return;
            }
        }
        QueueMsgBox("Dodatkowe informacje do rozkładu jazdy", "Nie znaleziono pliku.", MB_ICONERROR);
        return;
    }
    const std::string plik = FKatalog + (Tag == 71 ? "doku/dokumentacja.pdf" : "post/" + FPostId + ".pdf");
    if (JestPlikiem(plik)) {
        OtworzDokument(plik);
        return;
    }
    if (ConfirmBox("Dokumentacja użytkownika",
               "Nie znaleziono pliku dokumentacji. Czy otworzyć stronę internetową symulatora z plikami "
               "dokumentacji?",
               MB_OKCANCEL | MB_ICONQUESTION) &&
        !FSerwerAktualizacji.empty())
        OtworzDokument(FSerwerAktualizacji + kStronaDokumentacji);
}

// The pace position is set to 0 for the whole check, message boxes included, and put back at the
// end. The early return restores it as well, and any new way out must do the same.
void TOknoGlowne::SprawdzAktualizacje() {
    const int32_t pozycja = FKontrolki.tbrSymTempo;
    UstawPozycjeTempa(0);
    // A query that changes from call to call keeps a cache on the way from answering with an old
    // copy; the archive's address gets the same one.
    const std::string q = "?rand=" + std::to_string(Random(1000000));
    std::string tekst;
    bool odpowiedz = false;
    {
        // Lives only to the end of this block, so it is gone before a message box opens; the
        // result is declared outside for that reason.
        const TKlepsydra klepsydra(FWidok);
        // Without a server address nothing is asked of the network.
        odpowiedz = !FSerwerAktualizacji.empty() && FWidok.PobierzTekst(FSerwerAktualizacji + kPlikWersji + q, tekst) &&
                    tekst.rfind("ver=", 0) == 0 && tekst.size() >= 14;
    }
    if (!odpowiedz) {
        MsgBox("Aktualizacja",
               "Sprawdzenie dostępności aktualizacji nie powiodło się! Przyczyną może być brak połączenia sieciowego "
               "lub błąd serwera.",
               MB_ICONERROR);
        UstawPozycjeTempa(pozycja);
        return;
    }
    // The 14 characters required above are the 4 of "ver=" and the 10 taken here; whatever follows
    // them is ignored.
    const std::string wersja = tekst.substr(4, 10);
    // Only a later version is offered; this one, an older one or a text
    // that is no date is no update.
    int32_t oferowana = 0;
    // Caught here because a conversion error leaving the method would skip the restoring of the
    // pace. The resulting 0 then goes through the same comparison as a real date.
    try {
        oferowana = ParseDate(wersja, 0, false);
    } catch (const EConvertError&) {
        oferowana = 0;
    }
    if (oferowana <= ParseDate(kWersjaProgramu, 0, false)) {
        MsgBox("Aktualizacja",
               "Brak nowych aktualizacji. Używana wersja oprogramowania jest najnowszą dostępną wersja.",
               MB_ICONINFORMATION);
    } else if (ConfirmBox("Aktualizacja", "Dostępna jest nowa wersja: " + wersja + ". Pobrać aktualizację?",
                          MB_OKCANCEL | MB_ICONQUESTION)) {
        bool pobrany = false;
        {
            const TKlepsydra klepsydra(FWidok);
            // The archive is stored as orva.zip only when it came whole; it
            // is neither unpacked nor run.
            pobrany = FWidok.PobierzPlik(FSerwerAktualizacji + kArchiwum + q, FKatalog + "orva.zip");
        }
        // Tells the user the outcome only after an accepted offer; a declined one goes straight to
        // the restoring of the pace.
        if (pobrany) {
            MsgBox("Aktualizacja",
                   "Pobrano plik \"orva.zip\" z nową wersją do katalogu symulatora. W celu aktualizacji należy "
                   "zamknąć program, rozpakować archiwum i zamienić pliki.",
                   MB_ICONINFORMATION);
        } else {
            MsgBox("Aktualizacja",
                   "Pobranie aktualizacji nie powiodło się! Przyczyną może być brak połączenia sieciowego lub błąd "
                   "serwera.",
                   MB_ICONERROR);
        }
    }
    UstawPozycjeTempa(pozycja);
}
