#pragma once
// The start catalogue TPKonfig behind the start panel: the post archives of
// "post/" with a description member, the timetables of "roz/" that belong to
// the chosen post, and the start states of the chosen timetable. It fills
// the panel's lists, description lines, start list and date edit, proposes a
// start date and hands the complete choice to the main window.
//
// The controls are plain values here (TKontrolkiPKonfig); the panel shows
// them after OnZmiana and writes the user's choices back, then calls the
// matching handler (PostZmiana, RJZmiana, StartOdZmiana). Selecting a list
// entry from code runs its handler; selecting a start entry does not.
//
// Dates are whole day numbers of the system's date scale; -1 (and 0 for the
// dates read from texts) mean "not set". User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"

// A regular file exists at the path (errors read as no).
bool JestPlikiem(const std::string& Plik);

// One installed post, from its archive's ".info" member.
struct TPKonfigPost {
    std::string Plik;  // archive name without ".ors"
    std::string Tytul;
    std::string Skrot;
    std::string Nazwa;
    std::string Usrk;
    std::string Rodz;
    std::string Autor;
    std::string Wersja;
    std::string Odc;
    std::string Linia;
    int32_t Real = -1;
    int32_t StanOd = -1;
    int32_t StanDo = -1;
};

// One timetable of the chosen post, from the "info" lines of its file.
struct TPKonfigRJ {
    std::string Plik;  // name in "roz/", with ".srj"
    std::string Tytul;
    std::string Autor;
    std::string Wersja;
    std::string Ruch;
    std::string Opis;
    int32_t Rok = -1;
    int32_t DDataP = -1;
    int32_t OkresOd = -1;
    int32_t OkresDo = -1;  // the last day of validity
};

// A description label: its caption, hint and visibility.
struct TOpisPKonfig {
    std::string Tekst;
    std::string Podpowiedz;
    bool PokazPodpowiedz = false;
    bool Widoczny = false;
};

// A list (or drop-down list) with its entries and the chosen one (-1 none).
struct TListaPKonfig {
    TOUArrayOfString Pozycje;
    int32_t Indeks = -1;
    // The chosen entry's text; empty when none.
    std::string Tekst() const;
};

struct TKontrolkiPKonfig {
    TListaPKonfig Posterunki;
    TOpisPKonfig OpisPost[3];
    TListaPKonfig Rozklady;
    TOpisPKonfig OpisRJ[3];
    TListaPKonfig StartOd;
    std::string Data;  // "dd.mm.rrrr"
};

// The choice handed to the main window.
struct TWyborPKonfig {
    std::string Nazwa;
    std::string Skrot;
    std::string Usrk;
    std::string Plik;
    std::string Wersja;
    int32_t Poniedzialek = 0;      // the Monday of the chosen week
    double PrzesuniecieDni = 0.0;  // days from that Monday, 0 to 6
    std::string Rozklad;           // file name in "roz/", or empty
    // Empty, the path "roz/....sav" of a start state, or "hh:mm".
    std::string StanPocz;
};

class TPKonfig {
public:
    // Width in pixels of a text in the description labels' font.
    using TMiaraTekstu = std::function<int32_t(const std::string&)>;
    // Longest description line in pixels.
    static constexpr int32_t MaxSzerokoscOpisu = 278;

    // Katalog: the program folder (with its "post/" and "roz/"), ending
    // with "/".
    explicit TPKonfig(std::string Katalog);

    // Empties both catalogues and scans the posts; selects the first post
    // and through it the first timetable. False when no post was found:
    // the error box was shown and the application is to end.
    bool Inicjuj();

    // The user changed a selection (the index in Kontrolki()).
    void PostZmiana();
    void RJZmiana();
    void StartOdZmiana();

    // The choice; false (with a box where the choice is refused) leaves
    // Wybor unwritten.
    bool PobierzWybor(TWyborPKonfig& Wybor);

    // The entry whose title is the chosen list text; -1 when none (the
    // timetable list's entry 0, "bez rozkładu jazdy", gives -1).
    int32_t WybranyPost() const;
    int32_t WybranyRJ() const;

    // The date moved by Krok (+1 or -1) until its weekday (Monday 1 to
    // Sunday 7) is DzienTygodnia; other arguments give the date unchanged.
    static int32_t DoDniaTygodnia(int32_t DzienTygodnia, int32_t Krok, int32_t Data);
    // Monday 1 to Sunday 7.
    static int32_t DzienTygodnia(int32_t Data);
    // The weekday 1 to 7 of a start state's day code ("pn" to "nd"); 0 for
    // another text.
    static int32_t KodDnia(const std::string& Kod);
    // The description member Plik + ".info" of the archive "post/" + Plik +
    // ".ors" in Katalog; false (Post unchanged) for an archive that is
    // broken or has no such member.
    static bool OpisPosterunku(const std::string& Katalog, const std::string& Plik, TPKonfigPost& Post);

    const std::vector<TPKonfigPost>& Posterunki() const { return FPosty; }
    const std::vector<TPKonfigRJ>& Rozklady() const { return FRozklady; }
    TKontrolkiPKonfig& Kontrolki() { return FKontrolki; }
    const TKontrolkiPKonfig& Kontrolki() const { return FKontrolki; }

    // The panel redraws the controls.
    std::function<void()> OnZmiana;
    // Measures the labels' texts; without it a character is 7 pixels.
    TMiaraTekstu MiaraTekstu;

private:
    bool WczytajPosterunki();
    void WczytajRozklady(int32_t Post);
    void UstawOpis(TOpisPKonfig& Opis, const std::string& Tekst);
    void WybierzPost(int32_t Indeks);
    void WybierzRJ(int32_t Indeks);
    void Zmiana();

    std::string FKatalog;
    std::vector<TPKonfigPost> FPosty;
    std::vector<TPKonfigRJ> FRozklady;
    // The start states found for the chosen timetable, by file name.
    TOUArrayOfString FStany;
    TKontrolkiPKonfig FKontrolki;
};
