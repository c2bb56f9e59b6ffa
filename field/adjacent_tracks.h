#pragma once
// TKnTorSzl, "Kontrola torów stycznych": the small non-modal dialog with which
// the user plays the neighbouring side of the line tracks that adjoin the
// post. For the chosen track it lets a train depart onto the line
// ("Wyjazd...") and works the neighbour's end of the line block with a row
// of block buttons. It does neither itself: it reports the choice through
// OnWyjazd and OnBLin, which the session shell binds (the placing dialog of
// the situation view; TLBL.PolecenieAutomatu of the track's block, end 1).
//
// This is the dialog's model: its tracks, the list it shows, which buttons
// each block family may use, and the user's actions. The window is a view
// (TKnTorSzlWidok) made on the first show by UtworzWidok; the Qt window is
// field/ui/adjacent_tracks_window.h. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TKnTorSzl;

// A line track as the events report it.
struct TKTSTor {
    std::string Imie;          // prefix of the shown name; normally empty
    std::string NazwaBlokady;  // the line block's name
    int32_t NrBlokady = -1;    // the block's number in the line-block manager
};

struct TKnTorSzlTor {
    TKTSTor Tor;
    int32_t Typ = -1;    // block type 0-9
    std::string Wersja;  // the block's option text
};

// The block families a button serves, in this order: BLC without the option
// "pozit", BLC with it, Eap, Eac, and a fifth that no block type selects.
constexpr int32_t kLiczbaRodzinKTS = 5;
struct TKnTorSzlPrzycisk {
    const char* Napis;
    const char* Klucz;
    std::array<bool, kLiczbaRodzinKTS> Rodziny;
};
constexpr int32_t kLiczbaPrzyciskowKTS = 12;
extern const std::array<TKnTorSzlPrzycisk, kLiczbaPrzyciskowKTS> kPrzyciskiKTS;

using TKTSOnWyjazd = std::function<void(TKnTorSzl* Sender, const TKTSTor& tor)>;
using TKTSOnBLin = std::function<void(TKnTorSzl* Sender, const TKTSTor& tor, const std::string& pol)>;

// The dialog window. It shows the model's list (Pozycje) and the buttons of
// kPrzyciskiKTS, and passes the user's choice and clicks to the model.
class TKnTorSzlWidok {
public:
    virtual ~TKnTorSzlWidok() = default;
    // Enables button k when Wlaczone[k].
    virtual void UstawPrzyciski(const std::array<bool, kLiczbaPrzyciskowKTS>& Wlaczone) = 0;
    // Moves the window to screen position (X, Y).
    virtual void Przesun(int32_t X, int32_t Y) = 0;
    // Shows the window, not modal.
    virtual void Pokaz() = 0;
};

class TKnTorSzl {
public:
    TKnTorSzl() = default;
    TKnTorSzl(const TKnTorSzl&) = delete;
    TKnTorSzl& operator=(const TKnTorSzl&) = delete;
    ~TKnTorSzl();

    TKTSOnWyjazd OnWyjazd;
    TKTSOnBLin OnBLin;
    // Makes the window on the first show with tracks; the window lives as
    // long as the dialog. Without it the dialog works without a window.
    std::function<std::unique_ptr<TKnTorSzlWidok>(TKnTorSzl& Dialog)> UtworzWidok;

    void DodajTor(const std::string& Imie, const std::string& NazwaBlokady, const std::string& Wersja, int32_t Typ,
                  int32_t NrBlokady);
    // Without tracks an information box "Tory styczne" and nothing else.
    // Otherwise, on the first call, the tracks are sorted by their shown
    // name in the natural order and the list is fixed (later tracks are not
    // shown), the window is made and the first track chosen. The window
    // moves to (X, Y) unless one of them is -1, and is shown.
    void Pokaz(int32_t X, int32_t Y);

    // The shown names: the first name, "/" and the block name, or the block
    // name alone. Empty until the first show with tracks.
    const std::vector<std::string>& Pozycje() const { return FPozycje; }
    // Position in Pozycje of the chosen track; -1 none.
    int32_t Wybrany() const { return FWybrany; }
    // Chooses a track of the list (an index outside it chooses none) and
    // enables the buttons for its block.
    void Wybierz(int32_t i);
    // Which buttons the chosen track's block may use; all off when none is
    // chosen.
    std::array<bool, kLiczbaPrzyciskowKTS> Wlaczone() const;
    const std::vector<TKnTorSzlTor>& Tory() const { return FTory; }
    TKnTorSzlWidok* Widok() const { return FWidok.get(); }

    // The user's clicks: "Wyjazd..." and block button k.
    void KliknijWyjazd();
    void KliknijPrzycisk(int32_t k);

private:
    std::vector<TKnTorSzlTor> FTory;
    std::vector<std::string> FPozycje;
    bool FZbudowany = false;
    int32_t FWybrany = -1;
    std::unique_ptr<TKnTorSzlWidok> FWidok;
};
