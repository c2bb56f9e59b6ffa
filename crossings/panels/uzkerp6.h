#pragma once
// TUZKERP6: the ERP-6 remote monitoring and control terminals of automatic
// level crossings in the window "Urządzenia zdalnej kontroli ERP-6". A
// terminal serves up to eight crossings: eight state lamps (animations 0
// to 7, frames 0 dark, 1 in order, 2 lesser fault, 3 unsecuring fault), a
// plate listing the crossings, a 40 x 8 text screen and the keys 0 CMD,
// 1 (none), 2 DISP, 3 up, 4 down, 5 ENTER. The dispatcher picks a crossing
// and one of seven commands (reset, a track out of or back into service, a
// track switched on), confirms it and has it done through the crossing list.
// A fault turns the terminal's screen into an alarm screen with the looping
// sound "erp6_wu" until ENTER; a fault clearing plays "erp6_ou" once.
// Pictures, layout and sounds come from "erp6.ors" (signature "ERP6/...")
// in Folder. Simulated ms; user-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "crossings/lssp.h"
#include "crossings/panels/pmbaz.h"

class TUZKERP6;
class TORVATextFileLineReader;

// Without a crossing list: track tor of crossing n out of (wl false) or
// back into service; reset of crossing n; track tor switched on for a train
// from side A (k1) or B (k2).
using TERP6OnWlaczCzujniki = std::function<void(TUZKERP6* Sender, int32_t n, int32_t tor, bool wl)>;
using TERP6OnZeruj = std::function<void(TUZKERP6* Sender, int32_t n)>;
using TERP6OnWlaczOsStc = std::function<void(TUZKERP6* Sender, int32_t n, int32_t tor, bool k1, bool k2)>;

struct TERP6Przejazd {
    std::string Nazwa;
    std::string Tekst;     // its label on the plate and the screen
    int32_t NrSSP = -2;
    int32_t NrPowt = 0;    // terminal
    int32_t NrPoz = 0;     // position 0..7 on it
    bool DwaTory = false;
    int32_t WariantZam = 0;  // 0 no switch-on, 1 from side A, 2 from side B
    bool Ostrzeganie = false;
    bool Usterka1 = false;
    bool Usterka2 = false;
    bool Tor1Wyl = false;  // this terminal took track 1 out of service
    bool Tor2Wyl = false;
};

struct TERP6Powtarzacz {
    std::array<int32_t, 8> Pozycje{-1, -1, -1, -1, -1, -1, -1, -1};  // index into Przejazdy
    std::string Napis;     // inscription on the plate
    int32_t Kursor = 0;
    int32_t Polecenie = 0;  // 0 none, 1..7
    bool Alarm = false;
    bool Potwierdzenie = false;
    std::string OstatniEkran;
};

using TERP6LCDTxt = std::array<std::string, 8>;

// The name of command 1..7 ("RESET", "T1WYL", "T2WYL", "T1ZAL", "T2ZAL",
// "ZAMT1", "ZAMT2"); empty for any other code.
std::string PolecenieNazwa(int32_t Kod);

class TUZKERP6 : public TPMBaz {
public:
    TUZKERP6();

    TERP6OnWlaczCzujniki OnWlaczCzujniki;
    TERP6OnZeruj OnZeruj;
    TERP6OnWlaczOsStc OnWlaczOsStc;
    double Czas = 0.0;
    int32_t Dzien = -1;         // session date (day number); -1 none shown
    int32_t LicznikMigania = 0; // ms within the second
    std::string TekstCzasu;     // "hh:mm"
    std::string TekstDaty;      // "dd/mm"
    std::string Folder;
    TLSSP* ListaSSP = nullptr;
    bool AlarmWl = false;
    bool DzwiekUst = false;
    std::vector<TERP6Przejazd> Przejazdy;
    std::vector<TERP6Powtarzacz> Powtarzacze;

    void UstawFolder(const std::string& NowyFolder, float NowaSkala);
    void UstawDate(int32_t NowyDzien);
    void PodlaczLSSP(TLSSP* Lista);
    int32_t PrzejZnajdz(const std::string& Nazwa) const;
    // Adds a crossing on terminal Powt (-1 any) at position Poz (-1 any);
    // the archive is checked while no terminal exists (EORVAError "Brak
    // pliku " / "Niepoprawny plik " + path).
    void DodajPrzejazd(const std::string& Nazwa, int32_t Nr, int32_t Tory, int32_t Wariant, const std::string& Tekst,
                       int32_t Powt, int32_t Poz, const std::string& Napis);
    // A "uzkerp6" line: name, label, [tracks] [variant] [terminal]
    // [position] [inscription]; a field that is not a number reads as 0.
    void DodajLinie(const TORVATextFileLineReader& Linia);

    void Krok(int32_t dtSim, int32_t dtReal, double NowyCzas);
    void ZmianaStanuSSP(int32_t n, const TSSPStanUZK& Stan);
    void PulpitWcisn(TPulpit* Sender, int32_t n);

    // The screens as RysujEkran gets them.
    TERP6LCDTxt EkranStanu(int32_t t) const;
    TERP6LCDTxt EkranAlarmu() const;
    TERP6LCDTxt EkranPotwierdzenia(int32_t t) const;
    // The commands offered for crossing c, in order.
    bool PolecenieDostepne(const TERP6Przejazd& c, int32_t Kod) const;

    void ZapisStanu(TStream& Strumien);
    // EORVAError "TUZKERP6.OdczytStanu: błąd odczytu stanu" on a failure,
    // the terminals then left as they were.
    bool OdczytStanu(TStream& Strumien);

protected:
    // The terminal's picture recoloured from its corners, its lamp frames,
    // its layout and its plate.
    void BudujPulpit(int32_t t) override;

private:
    // The record read into the device as it comes.
    bool FOdczytStanu(TStream& Strumien);
    void RysujTablice(int32_t t);
    void RysujEkran(int32_t t, const TERP6LCDTxt& Linie, int32_t Kolumna, int32_t Wiersz);
    void UstawLampki(int32_t t);
    void Wykonaj(int32_t t);
    int32_t Indeks(const TPulpit* Sender) const;
};
