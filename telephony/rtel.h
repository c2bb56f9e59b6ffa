#pragma once
// TRTEL: the dispatcher's train-radio sets, each a device panel (a desk
// control with its pictures and layout from the radio archive "rtel.ors")
// in the panel window "Radiołączność pociągowa". Three models: "RADMORa"
// and "RADMORb" (two looks of one set) and "KOLIBER". A set works on one of
// its two configured channels; on the selected one it sends and receives
// the call signals zew 1 and zew 3 and the alarm, shows speech, sounds the
// call and alarm tones, and reports every change of what this post sends
// through OnNadSygnal (the session passes it to the other players, or stops
// every train on an alarm). The conversation model drives the speech
// indicators and the drivers' zew-3 calls and takes set 0 as the
// dispatcher's radio.
//
// Every transmission runs request -> published state -> the counters of
// the other sets on the same channel: the local sets hear each other, and
// the event goes out for the first local transmitter that starts and when
// the last one stops. Nothing is saved with the state.
//
// The panels' element numbers, which the layouts must keep:
//   RADMOR   buttons 0 alarm, 1 zew 1, 3 zew 3, 4 and 5 the channel entries;
//            lamp 0 activity; animations 0 alarm switch, 1 selected entry
//   KOLIBER  buttons 0 alarm, 1 zew 1, 2 zew 3, 3 and 4 channel down / up;
//            animations 0 and 3 activity (0-2), 1 alarm display (0-4),
//            2 power (0-1), 4 received call (0-2), 5 selected entry,
//            6 channel number (0-9), 7 and 8 zew 1 / zew 3 sent, 9 alarm lamp
//
// Channels are numbered 1 to 8, 11 ("D1") and 12 ("D2"); -1 is none. Signal
// kinds: 0 speech, 1 zew 1, 3 zew 3, 4 alarm. Milliseconds are simulated;
// the clock is a date-time in days. An index out of range makes a setter do
// nothing and a query answer -1. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossings/panels/pmbaz.h"

class TRTEL;

// A set starts (nad) or stops sending signal kind syg on channel k.
using TRTNadSygnal = std::function<void(TRTEL* Sender, int32_t k, int32_t syg, bool nad)>;

// The signal kinds.
constexpr int32_t kRTMowa = 0;
constexpr int32_t kRTZew1 = 1;
constexpr int32_t kRTZew3 = 3;
constexpr int32_t kRTAlarm = 4;

// The models.
constexpr int32_t kRTRadmorA = 0;
constexpr int32_t kRTRadmorB = 1;
constexpr int32_t kRTKoliber = 2;

// One configured channel of a set.
struct TRTKanal {
    int32_t Numer = -1;
    // Other transmitters sending zew 1, zew 3, the alarm, speech (remote
    // only) on this channel now; a stop without a start may take one below 0.
    int32_t LiczZEW1 = 0;
    int32_t LiczZEW3 = 0;
    int32_t LiczALARM = 0;
    int32_t LiczRozm = 0;
    // Requests to send: 1 while held (RADMOR) or a countdown (KOLIBER);
    // the alarm 1 on, 0 off, below 0 the KOLIBER's hold countdown.
    int32_t ZadZEW1 = 0;
    int32_t ZadZEW3 = 0;
    int32_t ZadALARM = 0;
    // What was last published for this channel.
    bool StanZEW1 = false;
    bool StanZEW3 = false;
    bool StanALARM = false;
    int32_t CzasOdb = 0;  // speech received, countdown
};

struct TRTRadio {
    std::string Nazwa;
    std::string Opis;  // label of a RADMOR panel; empty for none
    int32_t Model = kRTRadmorA;
    int32_t Kanal = 0;  // the selected entry of Kanaly
    bool Wlaczone = false;
    int32_t CzasNad = 0;  // speech sent from this set, countdown
    bool AlarmNadany = false;
    bool OdbiorAkt = false;
    bool NadAkt = false;
    bool Aktywny = false;
    bool OdbZEW1 = false;
    bool OdbZEW3 = false;
    bool NadZEW1 = false;
    bool NadZEW3 = false;
    bool OdbALARM = false;
    bool NadALARM = false;
    // A KOLIBER's alarm received and not yet acknowledged with button 0
    // makes this false.
    bool AlarmPotw = true;
    std::array<TRTKanal, 2> Kanaly;
};

class TRTEL : public TPMBaz {
public:
    // Margins 11 and 11, gaps 22 and 11, every sound on, scale 1, no sets,
    // the caption "Radiołączność pociągowa".
    TRTEL();

    TRTNadSygnal OnNadSygnal;
    bool DzwOdbZEW = true;    // sound a received call
    bool DzwOdbALARM = true;  // sound a received alarm
    bool DzwNadZEW = true;    // sound a call this post sends
    bool DzwNadALARM = true;  // sound the alarm this post sends
    bool DzwSieci = false;    // the network forces the alarm sound

    // ---- Set-up ----
    // Folder with "/" added; a scale of exactly 1, 1.5 or 2 is taken; the
    // looping sounds "alarm", "zew1" and "zew3" loaded from "rtel.ors".
    void UstawFolder(const std::string& NowyFolder, float NowaSkala);
    // Adds a set with its panel built at the scale; its index. In the
    // archive-only mode "rtel.ors" must be there (else EORVAError "Brak
    // pliku " + path) and be signed "RTEL/..." (else "Niepoprawny plik " +
    // path); nothing is added then.
    int32_t DodajRadio(const std::string& Nazwa, int32_t Kanal1, int32_t Kanal2, int32_t Model,
                       const std::string& Opis);
    // A post-file model word ("RADMORa", "RADMORb", "KOLIBER", exact); -1
    // for another word.
    static int32_t NrModelu(const std::string& Slowo);
    // A post-file channel word: "D1" 11, "D2" 12, else the integer, Domyslny
    // when it is none.
    static int32_t NrKanalu(const std::string& Slowo, int32_t Domyslny);

    // ---- Step ----
    void Krok(int32_t dt, int32_t dtr, double czas);

    // ---- Queries and settings ----
    int32_t LiczbaRadio() const { return static_cast<int32_t>(FRadia.size()); }
    int32_t ModelRadio(int32_t i) const;
    // The channel number of the selected entry of set i.
    int32_t KanalRadio(int32_t i) const;
    // A KOLIBER shows it (power lamp).
    void UstawWlaczone(int32_t i, bool Wl);
    // Every entry of every set on channel k counts one more (nad) or one
    // fewer transmitter of kind syg (0, 1, 3, 4; others are ignored).
    void UstawSygnalKanalu(int32_t k, int32_t syg, bool nad);
    // The sets whose selected entry is channel k receive speech for ms.
    void UstawOdbiorKanalu(int32_t k, int32_t ms);
    // Set i sends speech for ms.
    void UstawNadawanie(int32_t i, int32_t ms);
    void UstawDzwSieci(bool Wl) { DzwSieci = Wl; }
    const std::vector<TRTRadio>& Radia() const { return FRadia; }
    double Czas() const { return FCzas; }
    // True in the second half of each second of the clock.
    bool FazaMigania() const { return FFazaMigania; }
    const std::string& Folder() const { return FFolder; }
    // The clock text last drawn on the KOLIBER displays.
    const std::string& ZegarTekst() const { return FZegarTekst; }

    // ---- The panels' buttons ----
    // Button n of Sender pressed / released; nothing for a panel of
    // another module.
    void sPtWcisn(TPulpit* Sender, int32_t n);
    void sPtZwoln(TPulpit* Sender, int32_t n);

protected:
    // Panel i's pictures, label or clock place and layout at the scale.
    void BudujPulpit(int32_t i) override;

private:
    int32_t Indeks(const TPulpit* Sender) const;
    void WybierzKanal(int32_t i, int32_t Wpis);
    void PokazNumerKanalu(int32_t i, int32_t Numer);
    void RysujZegar(int32_t i);
    // Step stages of set i.
    void Publikuj(int32_t i);
    void Pokaz(int32_t i, bool ZmianaFazy);
    void KrokKolibra(int32_t i, int32_t dt);
    void Dzwieki();

    std::vector<TRTRadio> FRadia;
    std::string FFolder;
    double FCzas = 0.0;
    bool FFazaMigania = false;
    std::string FZegarTekst;
    bool FDzwZEW1 = false;
    bool FDzwZEW3 = false;
    bool FDzwALARM = false;
    // What changed in the mirroring of each set, for the showing.
    struct TZmiany {
        bool Wywolanie = false;
        bool Alarm = false;
        bool Wskaznik = false;
    };
    std::vector<TZmiany> FZmiany;
};
