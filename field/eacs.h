#pragma once
// TEacS: one station end of an Eac automatic line block.
//
// The line is cut into block sections by intermediate signal points
// (field/eaco.h); the end holds its station's direction logic: whether the
// station holds the departure direction, the arrival direction or neither.
// It answers the desk operations, exchanges line codes with the next element
// of the line (the first signal point, or the far end on a one-section
// line), supervises that link with a heartbeat, tells the interlocking
// whether and with which class a departure is permitted, learns the state of
// the sections from the section codes and builds its desk record.
//
// Eac line codes (the numbers between the ends and points of one line):
// 1 to 4 the direction answer of the end holding arrival (with the class of
// its entry signal), 5 to 10 the class of the first line-track record,
// 11/12 the direction request, 13/14 the emergency change (AZK), 15/16 the
// line free, 20 heartbeat every 2000 ms of real time, 21 "send again",
// 900/901 reset, 910/911, 921/922 and 926/927 the indications, 1000 + n the
// sections from n on are unknown (a broken link), 2000 + n, 2100 + n and
// 2200 + n section n free with direction, free without direction, occupied.
//
// Direction timers count simulated milliseconds; the heartbeat and the link
// supervision real milliseconds, at most 1666 per step. The end never stands
// alone: an Eac line (field/eac_lines.h) creates it and delivers its codes.
// Simulation thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "field/block_code.h"

// Desk indications of an Eac end.
struct TEacSStanPulp {
    bool PrzyjazdKier = false;   // 0
    bool AdpTrwa = false;
    bool PrzyjazdInd = false;
    bool OdjazdKier = false;
    bool OdjazdZatrz = false;
    bool OdjazdInd = false;
    bool Odst1Wolny = false;     // 6
    bool Odst2Wolny = false;
    bool Odst3Wolny = false;
    bool Odst1BezKier = false;   // 9
    bool Odst2BezKier = false;
    bool Odst3BezKier = false;
    bool LiniaWolna = false;     // 12
    bool Wbl = false;
    bool Pzk = false;
    bool ZwblTrwa = false;
    bool AOp = false;
    bool ADp = false;
    bool StronaPrzyjazd = false; // 18
    bool StronaOdjazd = false;
    bool Wniosek = false;
    bool Pzk2 = false;
    bool Stop = false;
    bool ZmianaKier = false;     // 23
    bool Azk = false;
    bool DalTor1 = false;
    bool DalTor2 = false;
    bool DalItWolny = false;     // 27

    bool operator==(const TEacSStanPulp&) const = default;
};

void TEacSStanPulpInit(TEacSStanPulp& Stan);
bool TEacSStanPulpRozne(const TEacSStanPulp& A, const TEacSStanPulp& B);

using TEacSOnZmianaPulp = std::function<void(TBLUrzadzenie* Sender, const TEacSStanPulp& stan)>;

// The end's state, in the order the saved record reads it.
struct TEacSStan {
    bool Wbl = false;          // departure requested at this station
    bool Pzk = false;          // direction change permitted here
    bool Przyjazd = false;     // arrival direction held
    bool Odjazd = false;       // departure direction held
    bool AOp = false;          // the far end's AZK received
    bool Zatrzymanie = false;  // departure stopped (stop or AOp)
    bool Nc = false;           // direction request being sent
    bool Ic = false;           // the far end's request arrives
    bool Ia = false;
    bool Ib = false;
    bool Id = false;
    bool Tor1Zero = false;     // class of the first record's Wskazanie
    bool Tor1Minus3 = false;
    bool Tor1Od40 = false;
    bool Tor1Od100 = false;
    bool Tor1Minus2 = false;
    bool ItZajety = false;
    bool Uml = true;           // latch: no route over the exit and track free
    int32_t CzasZwbl = 0;
    int32_t CzasPodtrzymania = 0;
    int32_t CzasNc = 0;
    int32_t CzasADp = 0;
    int32_t CzasLiniaWolna = 0;
    uint8_t OstatniSprMO = 0;
    int8_t OstKier = 0;
    bool OdcWolny = false;     // the section next to the station is free
    bool KodNc = false;
    bool KodADp = false;
    bool KodOdc = false;
    bool KodNcWyslany = false;
    bool KodADpWyslany = false;
    bool KodOdcWyslany = false;
    uint16_t KodKier = 1;
    uint16_t KodKierWyslany = 1;
    uint16_t KodKlasa = 5;
    uint16_t KodKlasaWyslany = 5;
    uint16_t OdebKier = 1;
    uint16_t OdebKlasa = 5;
    bool OdebIc = false;
    bool OdebAOp = false;
    bool OdebLinia = false;
    int32_t CzasNadawania = 2000;  // heartbeat, real ms
    int32_t CzasPolaczenia = 5000; // link supervision, real ms
    // Per section: 0 free with a direction, 1 free without, 2 occupied or
    // not known.
    std::vector<uint8_t> StanSekcji = std::vector<uint8_t>(3, 2);
    TBLStanToru Tor1;
    TBLStanToru Tor2;
    bool OstTor1 = false;      // proceed flags last sent (922/921, 927/926)
    bool OstTor2 = false;
    bool DalItZajety = false;
    bool DalTor1 = false;
    bool DalTor2 = false;

    // Not saved.
    TEacSStanPulp Pulp;
    std::vector<uint8_t> SygnaturaSekcji;  // both flags of every section
    bool PierwszyKrok = true;
    bool WymusPulp = true;
};

class TEacS : public TBLUrzadzenie {
public:
    // Most sections a line may have: section numbers travel as the last
    // two decimal digits of a code.
    static constexpr int32_t kNajwiecejOdstepow = 100;

    TEacS() = default;

    // ---- Properties ----
    const std::string& Wersja() const { return FWersja; }
    // Sets the options "4st", "ea" and "jk".
    void SetWersja(const std::string& Wersja);
    int32_t LOds() const { return static_cast<int32_t>(S.StanSekcji.size()); }
    // Sections of the line, kept within 1 to kNajwiecejOdstepow; every
    // section becomes unknown.
    void SetLOds(int32_t LOds);
    bool Wlacz() const { return FWlacz; }
    void SetWlacz(bool Wlacz) { FWlacz = Wlacz; }
    bool Odwr() const { return FOdwr; }
    void SetOdwr(bool Odwr) { FOdwr = Odwr; }
    bool OdwrNumOdst() const { return FOdwrNumOdst; }
    void SetOdwrNumOdst(bool OdwrNumOdst) { FOdwrNumOdst = OdwrNumOdst; }
    bool Opcja4st() const { return FOpcja4st; }
    bool OpcjaEa() const { return FOpcjaEa; }
    bool OpcjaJk() const { return FOpcjaJk; }

    // ---- Events ----
    TBLOnZdarzenie OnZmObwS1;       // SprMO changed
    TBLOnLogKier OnLogKier;         // -1 arrival (or Zwbl running), 1 departure, 0
    TEacSOnZmianaPulp OnZmianaPulp1;
    TBLOnSpr OnSprZwbl1;            // true holds the Zwbl timer
    TBLOnKod OnTxLinia;
    TBLOnPolaczenie OnPolaczenie;

    // ---- Step and codes ----
    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }
    void OdbierzKod(uint16_t Kod);

    // ---- Desk operations ----
    bool Wbl(bool Test);
    bool OWbl(bool Test);
    bool Pzk(bool Test);
    bool PzkOdwolaj(bool Test);
    bool Zwbl(bool Test);
    bool Stop(bool Test);
    bool OStop(bool Test);
    bool AZK(bool Test);
    bool Zwop(bool Test);

    // ---- Field inputs ----
    void UstawStanToru1(const TBLStanToru& Stan);
    void UstawStanToru2(const TBLStanToru& Stan);
    void UstawIt(bool Wolny);
    // The section next to the station.
    void UstawOdcinek(bool Wolny) { S.OdcWolny = Wolny; }

    // ---- Queries ----
    // Departure class for the exit signal: 0 none, 2 to 5.
    uint8_t SprMO() const;
    bool SprMW() const { return !S.Ic && S.CzasZwbl == 0 && S.CzasADp == 0 && S.CzasLiniaWolna > 0; }
    bool SprSZ() const { return S.CzasLiniaWolna == 0; }
    bool SprOP() const { return S.Odjazd; }
    int8_t Kierunek() const { return S.OstKier; }
    // Section k: (free, free without a direction); both false outside the
    // line.
    std::pair<bool, bool> StanOdstepu(int32_t k) const;
    TEacSStanPulp StanPulp() const { return S.Pulp; }
    const TEacSStan& Stan() const { return S; }

    // ---- Maintenance ----
    void ResetBlokady() { Nadaj(900); }
    void StanZasadniczy();
    // The link supervision runs out 200 ms of real time from now unless a
    // heartbeat arrives.
    void UstawUsterke() { S.CzasPolaczenia = 200; }

    // 89 + LOds bytes; the end must have the record's LOds.
    void ZapisStanu(TStream& Strumien) const override;
    bool OdczytStanu(TStream& Strumien) override;

private:
    void Nadaj(uint16_t Kod);
    bool WarunekPzk() const;
    void WypelnijPulpit(int32_t dt);
    // Section i from a section code's n: counted from this end or, with
    // OdwrNumOdst, from the other (Przesuniecie 1 for the 1000-codes, 0 for
    // the section reports); -1 outside the line.
    int32_t IndeksOdstepu(int32_t n, int32_t Przesuniecie) const;

    TEacSStan S;
    std::string FWersja;
    bool FWlacz = true;
    bool FOdwr = false;
    bool FOdwrNumOdst = false;
    bool FOpcja4st = false;
    bool FOpcjaEa = false;
    bool FOpcjaJk = false;
};
