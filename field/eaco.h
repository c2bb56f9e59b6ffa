#pragma once
// TEacO: one intermediate signal point of an Eac line, between section
// NumerPost and section NumerPost + 1, with one automatic block signal per
// direction. Direction P runs from station 1 to station 2, N back. Side 1
// faces station 1, side 2 station 2; on each side the point exchanges the
// Eac line codes (field/eacs.h) with its neighbour, keeps its own heartbeat
// and link supervision, passes section reports and reset codes along,
// establishes the direction (ZP, ZN) from its relays, computes the aspects
// of its two signals and reports the sections next to it.
//
// The relays are values ramping between 0 and 1 over 1400 ms of simulated
// time, so the point reacts with a relay circuit's delay. Aspect codes: 0
// dark, 1 stop, 2 to 5 proceed classes. Simulation thread only.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "field/block_code.h"

using TEacOOnSyg = std::function<void(TBLUrzadzenie* Sender, int32_t s)>;

// What a point sends and receives on one side.
struct TEacOStrona {
    bool NadIc = false;
    bool NadIcWyslany = false;
    bool NadAZ = false;
    bool NadAZWyslany = false;
    bool NadLinia = false;
    bool NadLiniaWyslany = false;
    uint16_t NadKier = 1;
    uint16_t NadKierWyslany = 1;
    uint16_t NadOdc = 0;   // report of the section on this side
    uint16_t NadOdcWyslany = 0;
    uint16_t NadOdcB = 0;  // report of the section on the other side
    uint16_t NadOdcBWyslany = 0;
    int32_t CzasNadawania = 2000;  // heartbeat, real ms
    bool OdebIc = false;
    bool OdebAZ = false;
    bool OdebLinia = false;
    uint16_t OdebKier = 1;
    uint16_t OdebKlasa = 5;
    int32_t CzasPolaczenia = 5000;  // link supervision, real ms
    bool Odcinki = false;  // section codes have come from this side
};

// The point's state, in the order of the saved record.
struct TEacOStan {
    float Ia = 0;
    float Ib = 0;
    float Id = 0;
    float IcP = 0;  // direction request for P, from side 1
    float IcN = 0;  // for N, from side 2
    float AZP = 0;  // emergency change to P, from side 2
    float AZN = 0;  // to N, from side 1
    float CzasZmiany = 0;  // seconds after an emergency change
    bool ZP = false;
    bool ZN = false;
    bool WejP[3] = {};  // the P signal displays class 2, 3, 4
    bool WejN[3] = {};
    uint8_t AspektP = 0;
    uint8_t AspektN = 0;
    uint8_t AspektPZgloszony = 255;
    uint8_t AspektNZgloszony = 255;
    bool Odc1Wolny = false;
    bool Odc2Wolny = false;
    TEacOStrona Strona1;
    TEacOStrona Strona2;

    bool PierwszyKrokNum = true;  // not saved
    bool PierwszyKrok = true;
};

class TEacO : public TBLUrzadzenie {
public:
    TEacO() = default;

    // ---- Properties ----
    const std::string& Wersja() const { return FWersja; }
    // Sets the options "4st" and "ea".
    void SetWersja(const std::string& Wersja);
    bool Opcja4st() const { return FOpcja4st; }
    bool OpcjaEa() const { return FOpcjaEa; }
    bool Wlacz = true;
    bool Odwr = false;
    int32_t NumerPost = 0;
    bool PrzedStc1 = false;  // the last point before station 1
    bool PrzedStc2 = false;
    bool PIt1 = false;   // report the side-1 section towards station 1
    bool PIt2 = false;   // report the side-2 section towards station 2
    bool PIt1b = false;  // also the side-2 section towards station 1
    bool PIt2b = false;  // also the side-1 section towards station 2

    // ---- Events ----
    TEacOOnSyg OnSygP;
    TEacOOnSyg OnSygN;
    TBLOnKod OnTxLinia1;
    TBLOnKod OnTxLinia2;
    TBLOnPolaczenie OnPolaczenie1;
    TBLOnPolaczenie OnPolaczenie2;

    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }
    void OdbierzKod1(uint16_t Kod);
    void OdbierzKod2(uint16_t Kod);

    // The classes the P (N) signal displays: 2, 3, 4.
    void UstawOdstep(bool K2, bool K3, bool K4);
    void UstawOdstep2(bool K2, bool K3, bool K4);
    void UstawOdc1(bool Wolny) { S.Odc1Wolny = Wolny; }
    void UstawOdc2(bool Wolny) { S.Odc2Wolny = Wolny; }
    // The side's link supervision runs out in 200 ms of real time.
    void UstawUsterke1() { S.Strona1.CzasPolaczenia = 200; }
    void UstawUsterke2() { S.Strona2.CzasPolaczenia = 200; }
    void StanZasadniczy();

    const TEacOStan& Stan() const { return S; }

    // 120 bytes, padding included.
    void ZapisStanu(TStream& Strumien) const override;
    bool OdczytStanu(TStream& Strumien) override;

private:
    void Nadaj1(uint16_t Kod);
    void Nadaj2(uint16_t Kod);
    // Section k's report: 2200 + k occupied, 2100 + k free without a
    // direction (or just after an emergency change), 2000 + k free.
    uint16_t Raport(int32_t k, bool Wolny) const;
    uint8_t Aspekt(bool Z, float Ic, uint16_t KlasaDalej, bool PrzedStc, bool OdcWolny) const;
    void NadajZmiany(TEacOStrona& Strona, bool Odc, bool OdcB, void (TEacO::*Nadaj)(uint16_t));
    void Nadzor(TEacOStrona& Strona, int32_t dtr, int32_t KodOdcinkow, void (TEacO::*Nadaj)(uint16_t),
                const TBLOnPolaczenie& OnPolaczenie);
    bool OdbierzWspolny(TEacOStrona& Strona, const TEacOStrona& Druga, uint16_t Kod,
                        void (TEacO::*Nadaj)(uint16_t), void (TEacO::*NadajDalej)(uint16_t),
                        const TBLOnPolaczenie& OnPolaczenie);

    TEacOStan S;
    std::string FWersja;
    bool FOpcja4st = false;
    bool FOpcjaEa = false;
};
