#pragma once
// TUZKERP: the ERP-5 remote monitoring panels of automatic level crossings,
// one small panel per crossing in the window "Urządzenia zdalnej kontroli
// ERP-5". Each panel has three lamps, five buttons and switch positions and
// three counters, addressed by their index in the panel layout:
//
//   lamp 0    the crossing lamp: flashes while the crossing warns, lit when
//             idle except 2 s in every 120 s, dark on a fault
//   lamp 1    the control lamp: dark after 6 s of fault, lit again by
//             button 1 when there is no fault
//   lamp 2    lit from the start
//   button 0  reset, only while the crossing reports a fault (animation 1)
//   button 1  relights lamp 1 (animation 2)
//   button 2, 3  the bell switch normal / turned (animation 0, frames 0, 1)
//   button 4  reset regardless of the state (animation 3)
//   counter 0 resets of button 0, counter 1 faults of 6 s or more,
//   counter 2 presses of button 4
//
// It listens to the crossing list for the crossings' state records, rings
// the alarm bell "erp_dzw" after two minutes of fault, clicks "erp_w" and
// "erp_o" with lamp 0, and sends resets to the list. Pictures, layout and
// sounds come from the device archive "erp.ors" (signature "ERP/...") in
// Folder. Simulated ms throughout; user-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "crossings/lssp.h"
#include "crossings/panels/pmbaz.h"

class TUZKERP;
class TORVATextFileLineReader;

// A reset request for crossing n when no crossing list is linked.
using TERPOnZeruj = std::function<void(TUZKERP* Sender, int32_t n)>;

// One monitored crossing; its panel has the same index.
struct TERPPrzejazd {
    std::string Nazwa;      // the crossing's name in the list
    std::string Tekst;      // inscription, "/" between two lines
    int32_t NrSSP = -2;     // index in the list; -2 not looked up, -1 not found
    bool Ostrzeganie = false;
    bool Usterka = false;
    bool Dzwonek = false;   // this crossing demands the bell
    bool PrzelDzw = false;  // the bell switch is turned
    bool LampaWl = true;    // lamp 0 is lit
    bool ZerowanieWToku = false;
    int32_t Czestotliwosc = 60;  // flashes per minute of lamp 0 while warning
    int32_t Faza = 0;            // flash phase, ms
    int32_t Cykl = 0;            // position in the 120 000 ms idle cycle
    int32_t CzasUsterki = 0;     // how long the fault has lasted, ms
};

class TUZKERP : public TPMBaz {
public:
    TUZKERP();

    TERPOnZeruj OnZeruj;
    double Czas = 0.0;            // simulated time of the last step
    bool Przyspieszenie = false;  // fast time: no lamp clicks
    std::string Folder;           // of "erp.ors", ending with "/"
    TLSSP* ListaSSP = nullptr;
    bool DzwonekWl = false;       // the alarm bell sounds
    std::vector<TERPPrzejazd> Przejazdy;

    // Folder with "/" added; a scale of exactly 1, 1.5 or 2 is taken; the
    // three sounds registered.
    void UstawFolder(const std::string& NowyFolder, float NowaSkala);
    // Listens to the list and binds the crossings not yet bound.
    void PodlaczLSSP(TLSSP* Lista);
    // Adds a panel: the archive must be there and valid (else EORVAError
    // "Brak pliku " / "Niepoprawny plik " + path); a crossing already bound
    // adds nothing. Nr -1: looked up in the list by name. A rate of 0 or
    // less flashes 60 times a minute.
    void DodajPrzejazd(const std::string& Nazwa, int32_t Nr, const std::string& Tekst, int32_t Czestotliwosc);
    // A "uzkerp" line: name, inscription, [rate] (60 when absent, 0 when
    // not a number).
    void DodajLinie(const TORVATextFileLineReader& Linia);
    // NrSSP of the last entry of that name; -1 when none or not looked up.
    int32_t PrzejZnajdz(const std::string& Nazwa) const;
    void UstawPrzyspieszenie(bool Wl) { Przyspieszenie = Wl; }

    void Krok(int32_t dtSim, int32_t dtReal, double NowyCzas);
    void ZmianaStanuSSP(int32_t n, const TSSPStanUZK& Stan);
    void PulpitWcisn(TPulpit* Sender, int32_t n);
    void PulpitZwoln(TPulpit* Sender, int32_t n);

    void ZapisStanu(TStream& Strumien);
    // EORVAError "TUZKERP.OdczytStanu: błąd odczytu stanu" when the stream
    // ends early or a panel's record does not fit its panel; the panels are
    // then left as they were.
    bool OdczytStanu(TStream& Strumien);

protected:
    // The panel's background recoloured from just inside its corners, the
    // inscription on it, the lamp and add-on sheets and the layout.
    void BudujPulpit(int32_t i) override;

private:
    // The record read into the device as it comes.
    bool FOdczytStanu(TStream& Strumien);
    void Zeruj(const TERPPrzejazd& P);
    int32_t Indeks(const TPulpit* Sender) const;
};
