// The rules of the two dialogs' controls.

#include "neighbours/lines/lpost_dialogs.h"

void TLPDialogUsterki::Przycisk(int32_t tag) {
    Tag = tag;
    Zamkniety = true;
}

void TLPDialogWstrzymania::UstawWszystkie() { Wszystkie = !(PoTorze || JadaceDo || Konczace || Towarowe); }

void TLPDialogWstrzymania::KlikWszystkie() {
    Wszystkie = !Wszystkie;
    if (Wszystkie) {
        PoTorze = false;
        JadaceDo = false;
        Konczace = false;
        Towarowe = false;
    } else if (!(PoTorze || JadaceDo || Konczace || Towarowe)) {
        // Some trains must stay named: the freight trains are the default.
        Towarowe = true;
    }
}

void TLPDialogWstrzymania::KlikPoTorze() {
    PoTorze = !PoTorze;
    UstawWszystkie();
}

// Trains to one post and trains terminating here exclude each other.
void TLPDialogWstrzymania::KlikJadaceDo() {
    JadaceDo = !JadaceDo;
    if (JadaceDo) Konczace = false;
    UstawWszystkie();
}

void TLPDialogWstrzymania::KlikKonczace() {
    Konczace = !Konczace;
    if (Konczace) JadaceDo = false;
    UstawWszystkie();
}

void TLPDialogWstrzymania::KlikTowarowe() {
    Towarowe = !Towarowe;
    UstawWszystkie();
}

// Typing a track or choosing a destination checks its box, as a click on it
// would (with the rules a click keeps).
void TLPDialogWstrzymania::ZmianaToru(const std::string& tekst) {
    Tor = tekst;
    if (!tekst.empty() && !PoTorze) KlikPoTorze();
}

void TLPDialogWstrzymania::ZmianaCelu(int32_t i) {
    Cel = i;
    if (!JadaceDo) KlikJadaceDo();
}

void TLPDialogWstrzymania::Przycisk(int32_t tag) {
    Tag = tag;
    Zamkniety = true;
}
