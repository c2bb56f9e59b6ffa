#pragma once
// TBLCS: one end of a BLC semi-automatic line block, at a station or at one
// side of an intermediate block post.
//
// The end keeps its state in relay values and exchanges one line code per
// event with the far end (field/block_code.h). The relays Po, Poz and Ko run
// from -1 to 1 and Pwl from 0 to 1: 1 is picked up, 0 dropped; a value
// between 0 and 1 is picking up and grows by dt / (TBlok × 1000) per step,
// a value below 0 is dropping and grows the same way up to 0, so either
// movement takes TBlok seconds. Pwl picks up over OpPwl and drops at once.
//
// Desk operations take a test flag: with it they only answer whether they
// would act. Timers count simulated milliseconds. Simulation thread only.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "field/block_code.h"

// The end's state, in the order the saved record and the picture read it.
struct TBLCSStan {
    float Po = 1;
    float Poz = 0;
    float Ko = 0;
    float Pwl = 0;
    uint16_t CzasPoz = 0;     // ms from the Poz operation to sending 1
    uint16_t CzasPoPoz = 0;   // ms held after Poz has fallen to 0
    uint16_t CzasOdpPoz = 0;  // ms held after answering 1 with 2
    bool DPoTrzymany = false;
    bool W = false;           // arrival registered on the line track circuit
    bool Z = false;           // the circuit was released behind the train
    bool SKPPotw = false;     // train end confirmed
    bool dKo = false;         // auxiliary arrival registration armed
    bool OstatniSprMP = false;
    bool WarunekSKP = false;  // train-end condition for Ko
    bool KoUzbrojony = false; // Ko pressed and armed
    uint8_t OstatniSprMO = 0;
    TBLCSStanPulp Pulp{};
    bool PierwszyKrok = true;
    bool WymusPulp = true;    // report the desk record and OnZmObwS next step
    int8_t OstKier = 0;
    bool OstZaj = false;
    int32_t OstatniKod = -1;  // last code sent outside 900 to 999
    bool Sprawny = true;
    bool UsterkaIt = false;   // the line track circuit does not register W
    bool AutoPoz = false;     // grant the permission by itself on code 22
    int32_t CzasProsby = 0;   // guard after code 22
    TBLStanToru Tor1;         // entry side
    TBLStanToru Tor2;         // exit towards the line
    bool ItZajety = false;
    bool Flaga1 = false;
    bool Flaga2 = false;
    int32_t KlasaNad = 921;   // aspect class last sent
    bool Wyjazd = false;
    bool Zast1 = false;
    bool Zast2 = false;
    bool DalItZajety = false;
    bool DalFlaga2 = false;
    bool DalFlaga1 = false;
    int32_t DalKlasa = 921;
    bool DalWyjazd = false;
    bool DalZast1 = false;
    bool DalZast2 = false;
    bool Zatrzask1 = true;    // latches of option pozit
    bool Zatrzask2 = true;
};

class TBLCS : public TBLUrzadzenie {
public:
    TBLCS() = default;

    // ---- Properties ----
    const std::string& Wersja() const { return FWersja; }
    // Sets the options "pozit", "ps" and "jk" (jk only without pozit).
    void SetWersja(const std::string& Wersja);
    bool Pods() const { return FPods; }
    void SetPods(bool Pods) { FPods = Pods; }
    float TBlok() const { return FTBlok; }
    // Seconds; a value that is not above 0 is refused (the relays divide by it).
    void SetTBlok(float TBlok);
    bool DefPoz() const { return FDefPoz; }
    void SetDefPoz(bool DefPoz) { FDefPoz = DefPoz; }
    float OpPwl() const { return FOpPwl; }
    void SetOpPwl(float OpPwl) { FOpPwl = OpPwl; }
    bool OpcjaPozit() const { return FOpcjaPozit; }
    bool OpcjaPs() const { return FOpcjaPs; }
    bool OpcjaJk() const { return FOpcjaJk; }

    // ---- Events ----
    TBLOnKod OnTxLinia;             // a code for the far end
    TBLOnKod OnTxPods;              // a code for the other side of the post
    TBLCSOnZmianaPulp OnZmianaPulp1;
    TBLOnSpr OnSprdSKP1;            // true satisfies the train-end condition
    TBLOnSpr OnSprodSKP1;           // true refuses SKP
    TBLOnZdarzenie OnZmObwS;        // SprMO or SprMP changed
    TBLOnLogKier OnLogKier;         // 1 while Poz is not 0, else -1
    TBLOnLogZaj OnLogZaj;           // Po not 1 or Ko not 0

    // ---- Step and codes ----
    void Krok(int32_t dt);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override;
    // A code from the far end; ignored without OnTxLinia.
    void OdbierzKod(uint16_t Kod);
    // A code from the other side of the post (only with Pods).
    void PrzekazKod(uint16_t Kod);

    // ---- Desk operations ----
    bool Po(bool Test);
    bool Poz(bool Test);
    bool PrzygotujKo(bool Test);
    bool DSKPWcisnij(bool Test);
    bool Ko(bool Test);
    bool DPo(bool Test);
    void DPoZwolnij();
    bool DKo(bool Test);
    bool SKP(bool Test);
    bool DSKP(bool Test);
    bool DPoz(bool Test);

    // ---- Field inputs ----
    // The line track circuit was released and the next one occupied.
    void ZwolnienieIt1();
    void UstawIt(bool Wolny);
    // Block track circuit 1 (Druga false) or 2.
    void NadajFlage(bool Wolny, bool Druga);
    void UstawStanToru1(const TBLStanToru& Stan);
    void UstawStanToru2(const TBLStanToru& Stan);

    // ---- Queries ----
    // Departure class for the exit signal: 0 none, 2 to 5.
    uint8_t SprMO() const;
    bool SprMP() const { return !S.W; }
    bool SprMW() const;
    bool SprSZ() const { return !SprMW(); }
    bool SprOP() const { return S.Poz == 1 || FPods; }
    bool SprMK() const { return S.Ko == 1; }
    int8_t Kierunek() const { return S.OstKier; }
    TBLCSStanPulp StanPulp() const { return S.Pulp; }
    // Block track circuits clear and, with pozit, both latches set.
    bool ItWolne() const;
    // Po 1, Ko 0 and Pwl 0.
    bool WStanieZasadniczym() const { return S.Po == 1 && S.Ko == 0 && S.Pwl == 0; }
    const TBLCSStan& Stan() const { return S; }

    // ---- Faults and maintenance ----
    void UstawUsterke() { S.Sprawny = false; }
    void UsunUsterke() { S.Sprawny = true; }
    bool FUsterka() const { return !S.Sprawny; }
    void UsterkaIt(bool Wartosc) { S.UsterkaIt = Wartosc; }
    bool ResetBlokady() { return Nadaj(900); }
    void UstawAutoPoz(bool Wartosc) { S.AutoPoz = Wartosc; }
    // Asks the far end for the permission (22), at most once per 180000 ms.
    void ProsbaOPoz();
    // Relays, timers and the desk record return to the basic state.
    void StanZasadniczy();

    // 81 bytes.
    void ZapisStanu(TStream& Strumien) const override;
    // A TBlok that is not above 0 counts as a damaged record.
    bool OdczytStanu(TStream& Strumien) override;

    // Option jk: the end that only receives, the end that only departs.
    bool JkPrzyjazd() const { return FOpcjaJk && !FDefPoz; }
    bool JkOdjazd() const { return FOpcjaJk && FDefPoz; }

private:
    int32_t CzasBloku() const;
    bool Nadaj(uint16_t Kod);
    void NadajPods(uint16_t Kod);
    void AutoDPoz();
    void OdbierzWskazanie(uint16_t Kod);
    void WypelnijPulpit(bool RuchPo, bool RuchPoz, bool RuchKo, bool Zajety);

    TBLCSStan S;
    std::string FWersja;
    bool FPods = false;
    float FTBlok = 3.0f;
    bool FDefPoz = false;
    float FOpPwl = 0.0f;
    bool FOpcjaPozit = false;
    bool FOpcjaPs = false;
    bool FOpcjaJk = false;
};
