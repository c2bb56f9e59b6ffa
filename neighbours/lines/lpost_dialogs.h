#pragma once
// The two small dialogs of the neighbour lines' telephone items, as plain
// state with the rules of their controls; the windows (ui/) mirror them and
// forward the user's clicks here.
//
// "Usterka urz. przej." (145 x 121): a label "urządzenia przej. w km.:" at
// (8, 8), a list box at (8, 24) 129 x 57, a button "OK" at (40, 88) 65 x 25
// with tag 1.
//
// "Wstrzymanie wyprawiania" (193 x 177): check boxes "wszystkich pociągów"
// (8, 8), "po torze:" (8, 40), "poc. jadących do:" (8, 64), "poc. kończących
// bieg" (8, 88), "pociągów towarowych" (8, 112); an edit at (124, 39) 61 wide;
// a drop-down list at (124, 63) 61 wide; buttons "OK" (32, 144) and "Anuluj"
// (97, 144), 65 x 25, tags 1 and 2.

#include <cstdint>
#include <string>

#include "core/types.h"

// The dialog's tag after a button closed it: the button's tag (1 "OK",
// 2 "Anuluj"); 0 while open or closed otherwise.
struct TLPDialogUsterki {
    TOUArrayOfString Lista;
    int32_t Wybrany = -1;
    int32_t Tag = 0;
    bool Zamkniety = false;
    void Przycisk(int32_t tag);
};

struct TLPDialogWstrzymania {
    bool Wszystkie = true;   // "wszystkich pociągów"
    bool PoTorze = false;    // "po torze:"
    bool JadaceDo = false;   // "poc. jadących do:"
    bool Konczace = false;   // "poc. kończących bieg"
    bool Towarowe = false;   // "pociągów towarowych"
    std::string Tor;         // the edit
    TOUArrayOfString Cele;   // the drop-down list
    int32_t Cel = -1;        // its selection
    int32_t Tag = 0;
    bool Zamkniety = false;

    // The user's clicks: each flips its box and then keeps the rules.
    void KlikWszystkie();
    void KlikPoTorze();
    void KlikJadaceDo();
    void KlikKonczace();
    void KlikTowarowe();
    // A new text of the edit; a new selection of the list.
    void ZmianaToru(const std::string& tekst);
    void ZmianaCelu(int32_t i);
    void Przycisk(int32_t tag);

private:
    // "wszystkich pociągów" holds exactly when none of the four others does.
    void UstawWszystkie();
};
