#pragma once
// TEapS: one end of an Eap line block.
//
// An Eap end reports five state bits to the far end continuously: whenever a
// bit changes it sends the bit's code, a heartbeat (20) goes out every 1000 ms
// of real time, and no heartbeat for 5000 ms of real time counts as a lost
// link, after which the far end's bits count as off. The end that holds Op
// has the departure direction; the other holds Dp (it gave the arrival
// permission). A post side (Pods) is driven in part by its partner on the
// other side of the post through the post codes 31 to 35.
//
// Desk operations take a test flag: with it they only answer whether they
// would act. Direction timers count simulated milliseconds; the heartbeat and
// the link supervision count real milliseconds, at most 1666 per step.
// Simulation thread only.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "field/block_code.h"

// The end's state, in the order the saved record reads it.
struct TEapSStan {
    int8_t OstKier = 0;
    bool OstZaj = false;
    float Pwl = 0;                // 1 when Op is taken, falls while the train leaves
    int32_t Poz = 0;              // permission countdown, ms
    int32_t CzasDp = 0;           // ms after an attempt to drop Dp
    int32_t Zwbl = 0;             // release countdown, ms
    int32_t CzasZwbl2 = 0;        // 5000 ms from the start of Zwbl; -1 run out
    int32_t CzasPodtrzymania = 0; // holds desk fields 13 and 22
    bool Zp = false;              // the far end releases while this end asks or holds
    bool Wbl = false;             // departure direction asked by the desk
    bool Dp = false;              // arrival permission given
    bool Op = false;              // departure direction held
    bool Od = false;              // a train is dispatched towards this end
    bool Lzs = false;             // the far end has registered a departure
    bool W = false;
    bool Z = false;
    bool SKPPotw = false;
    bool dKo = false;
    bool OstatniSprMP = false;
    bool Nc = false;              // this end asks the far end
    bool Ic = false;              // the far end asks and this end does not
    uint8_t OstatniSprMO = 0;
    TEapSStanPulp Pulp{};
    bool WymusPulp = true;
    bool Sprawny = true;
    bool UsterkaIt = false;
    TBLStanToru Tor1;
    TBLStanToru Tor2;
    // State bits 1 to 5 (index 0 to 4) and the values last sent.
    bool Nad[5] = {};
    bool NadWyslane[5] = {};
    int32_t CzasNadawania = 1000; // heartbeat countdown, real ms
    bool NadPodsA = false;
    bool NadPodsAWyslane = false;
    bool NadPodsB = false;
    bool NadPodsBWyslane = false;
    bool Odeb[5] = {};            // the far end's bits 1 to 5
    bool PoprzOdeb3 = false;
    int32_t CzasPolaczenia = 5000; // link supervision, real ms
    bool OdebPodsA = false;
    bool OdebPodsB = false;
    bool ItZajety = false;
    bool Flaga1 = false;
    int32_t KlasaNad = 921;
    bool Wyjazd = false;
    bool DalItZajety = false;
    bool DalFlaga1 = false;
    int32_t DalKlasa = 921;
    bool DalWyjazd = false;
};

class TEapS : public TBLUrzadzenie {
public:
    TEapS() = default;

    // ---- Properties ----
    const std::string& Wersja() const { return FWersja; }
    // Recognises the option "ps".
    void SetWersja(const std::string& Wersja);
    bool Pods() const { return FPods; }
    void SetPods(bool Pods) { FPods = Pods; }
    // Fall time of Pwl in seconds; below 0.001 counts as 0.001.
    float OpPwl() const { return FOpPwl; }
    void SetOpPwl(float OpPwl) { FOpPwl = OpPwl; }
    bool OpcjaPs() const { return FOpcjaPs; }

    // ---- Events ----
    TBLOnZdarzenie OnZmObwS;      // SprMO or SprMP changed
    TBLOnLogKier OnLogKier;       // -1 arrival side, 1 departure side, 0 neutral
    TBLOnLogZaj OnLogZaj;         // desk field 17
    TBLOnKod OnTxLinia;
    TBLOnKod OnTxPods;
    TBLOnPolaczenie OnPolaczenie; // link regained (true) or lost (false)
    TEapSOnZmianaPulp OnZmianaPulp1;
    TBLOnSpr OnSprdSKP1;          // true satisfies the train-end condition
    TBLOnSpr OnSprodSKP1;         // true refuses SKP and keeps Dp
    TBLOnSpr OnSprKo1;            // true holds Zwbl and keeps Dp

    // ---- Step and codes ----
    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }
    void OdbierzKod(uint16_t Kod);
    // A code from the other side of the post.
    void PrzekazKod(uint16_t Kod);

    // ---- Desk operations ----
    bool Wbl(bool Test);
    bool OWbl(bool Test);
    bool Poz(bool Test);
    bool Ko(bool Test);
    bool DPo(bool Test);
    bool DKo(bool Test);
    bool SKP(bool Test);
    bool DSKP(bool Test);

    // ---- Field inputs ----
    void UstawStanToru1(const TBLStanToru& Stan);
    void UstawStanToru2(const TBLStanToru& Stan);
    void UstawIt(bool Wolny);
    void NadajFlage(bool Wolny);
    void ZwolnienieIt1();

    // ---- Queries ----
    uint8_t SprMO() const;
    bool SprMP() const { return !S.W; }
    bool SprMW() const { return !S.Dp && !S.Op && ItWolne(); }
    bool SprSZ() const;
    bool SprOP() const { return S.Op; }
    bool SprMK() const { return S.Dp; }
    int8_t Kierunek() const { return S.OstKier; }
    TEapSStanPulp StanPulp() const { return S.Pulp; }
    bool ItWolne() const { return !S.Flaga1 && !S.DalFlaga1; }
    const TEapSStan& Stan() const { return S; }

    // ---- Faults and maintenance ----
    // Out of order: no bits or heartbeats, and the link counts as lost
    // 200 ms of real time later.
    void UstawUsterke();
    void UsunUsterke() { S.Sprawny = true; }
    bool FUsterka() const { return !S.Sprawny; }
    // The link supervision runs out 200 ms of real time from now unless a
    // heartbeat arrives.
    void PrzerwijPolaczenie() { S.CzasPolaczenia = 200; }
    void UsterkaIt(bool Wartosc) { S.UsterkaIt = Wartosc; }
    void ResetBlokady() { Nadaj(900); }
    void StanZasadniczy();

    // 101 bytes.
    void ZapisStanu(TStream& Strumien) const override;
    bool OdczytStanu(TStream& Strumien) override;

private:
    void Nadaj(uint16_t Kod);
    void NadajPods(uint16_t Kod);
    void NadajZmiany();
    void WypelnijPulpit(int32_t dt);

    TEapSStan S;
    std::string FWersja;
    bool FPods = false;
    float FOpPwl = 0.0f;
    bool FOpcjaPs = false;
};
