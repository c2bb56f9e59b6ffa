#pragma once
// Eac lines: a station end (TEacS) and LOds - 1 signal points (TEacO)
// numbered 0 to last from station 1, wired in a chain:
//
// - TEacP: the line seen from this station; the far end belongs to the
//   neighbouring post, reached through OnTxLinia and OdbierzKod, with the
//   last section's state (30/31) and a signal repeater code (34 to 39)
//   carried across the boundary;
// - TEac: a whole line with both station ends in this program (end 2
//   counts the sections from its own side).
//
// Section k lies between point k - 1 (or the station-1 end) and point k (or
// the station-2 side). A code crosses section k only while its link works
// (Laczenia) or when it is a service code (900 to 999). Operations take the
// end number the manager uses (TEacP has end 1 only, TEac ends 1 and 2; any
// other number does nothing and answers false, 0 or a cleared record);
// section and point indices outside the line are ignored. Events come out
// with the line as Sender. Simulation thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "field/block_code.h"
#include "field/eaco.h"
#include "field/eacs.h"

// Point n of the line shows aspect s.
using TEacOnSyg = std::function<void(TBLUrzadzenie* Sender, int32_t n, int32_t s)>;
using TEacOnPowtSygnal = std::function<void(TBLUrzadzenie* Sender, int32_t s)>;
using TEacOnZmianaOit = std::function<void(TBLUrzadzenie* Sender, bool wolny)>;

// What TEacP and TEac share: the station-1 end, the points and the links.
class TEacLinia : public TBLUrzadzenie {
public:
    // ---- Properties ----
    const std::string& Wersja() const { return FWersja; }
    // The end(s) and every point take the options.
    void SetWersja(const std::string& Wersja);
    int32_t LOds() const { return FLOds; }
    // Sections, 1 to TEacS::kNajwiecejOdstepow: the end(s) resize, the
    // points are made anew and every link works.
    void SetLOds(int32_t LOds);
    int32_t LPIt1() const { return FLPIt1; }
    void SetLPIt1(int32_t LPIt1);
    int32_t LPIt2() const { return FLPIt2; }
    void SetLPIt2(int32_t LPIt2);
    bool Wlacz() const { return FWlacz; }
    virtual void SetWlacz(bool Wlacz);
    bool Odwr() const { return FOdwr; }
    virtual void SetOdwr(bool Odwr);

    // ---- Events ----
    TBLOnZdarzenie OnZmObwS1;
    TBLOnLogKier OnLogKier;
    TEacSOnZmianaPulp OnZmianaPulp1;
    TBLOnSpr OnSprZwbl1;
    TEacOnSyg OnSygP;
    TEacOnSyg OnSygN;

    // ---- Desk operations of an end ----
    bool Wbl(int32_t Koniec, bool Test);
    bool OWbl(int32_t Koniec, bool Test);
    bool Pzk(int32_t Koniec, bool Test);
    bool PzkOdwolaj(int32_t Koniec, bool Test);
    bool Zwbl(int32_t Koniec, bool Test);
    bool Stop(int32_t Koniec, bool Test);
    bool OStop(int32_t Koniec, bool Test);
    bool AZK(int32_t Koniec, bool Test);
    bool Zwop(int32_t Koniec, bool Test);

    // ---- Field inputs ----
    virtual void UstawStanToru1(int32_t Koniec, const TBLStanToru& Stan);
    void UstawStanToru2(int32_t Koniec, const TBLStanToru& Stan);
    void UstawIt(int32_t Koniec, bool Wolny);
    // The classes point k's P (N) signal displays.
    void UstawOdstep(int32_t k, bool K2, bool K3, bool K4);
    void UstawOdstep2(int32_t k, bool K2, bool K3, bool K4);
    // Section k free or occupied.
    virtual void UstawOdcinek(int32_t k, bool Wolny) = 0;

    // ---- Queries ----
    uint8_t SprMO(int32_t Koniec) const;
    bool SprMW(int32_t Koniec) const;
    bool SprSZ(int32_t Koniec) const;
    bool SprOP(int32_t Koniec) const;
    TEacSStanPulp StanPulp(int32_t Koniec) const;
    // Of end 1.
    int8_t Kierunek() const { return FKoniec1.Kierunek(); }
    std::pair<bool, bool> StanOdstepu(int32_t k) const { return FKoniec1.StanOdstepu(k); }
    void ResetBlokady() { FKoniec1.ResetBlokady(); }

    // ---- Faults ----
    // Cuts the link across section k.
    virtual void UstawUsterke(int32_t k) = 0;
    // Every link works again; the ends notice with the next heartbeats.
    void UsunUsterke();
    bool LaczeSprawne(int32_t k) const;

    // End 1 (or 2 of a TEac); nullptr for any other number.
    virtual const TEacS* Koniec(int32_t Koniec) const;
    int32_t LiczbaPunktow() const { return static_cast<int32_t>(FPunkty.size()); }
    const TEacO& Punkt(int32_t i) const { return *FPunkty[static_cast<size_t>(i)]; }

protected:
    TEacLinia();

    // The points the neighbour simulates beyond this program's part (TEacP).
    virtual int32_t LPostOdsS() const { return 0; }
    // A code from the station-1 end on a one-section line, or from the last
    // point's side 2: it has to cross the last section.
    virtual void DoStrony2(uint16_t Kod) = 0;
    // After the last point's OnSygN (TEacP takes its repeater code).
    virtual void PoSygnaleOstatniego(int32_t /*Aspekt*/) {}
    TEacS* KoniecZm(int32_t Koniec) { return const_cast<TEacS*>(this->Koniec(Koniec)); }
    // F's answer for an end of the line; false for any other number.
    template <class F>
    bool NaKoncu(int32_t Koniec, F f)
    {
        TEacS* k = KoniecZm(Koniec);
        return k && f(*k);
    }
    TEacO* PunktZm(int32_t i);
    void UstawFlagiPunktow();
    // The code crosses section k when its link works or it is a service code.
    bool Przechodzi(int32_t k, uint16_t Kod) const { return LaczeSprawne(k) || KodSerwisowy(Kod); }
    void KrokPunktow(int32_t dt, int32_t dtr);
    void ZapiszPunkty(TStream& Strumien) const;
    bool OdczytajPunkty(TStream& Strumien);

    TEacS FKoniec1;
    std::vector<std::unique_ptr<TEacO>> FPunkty;
    std::vector<uint8_t> FLaczenia;
    std::string FWersja;
    int32_t FLOds = 0;
    int32_t FLPIt1 = 3;
    int32_t FLPIt2 = 3;
    bool FWlacz = true;
    bool FOdwr = false;
};

class TEacP : public TEacLinia {
public:
    TEacP();

    int32_t LPostOdsS() const override { return FLPostOdsS; }
    void SetLPostOdsS(int32_t LPostOdsS);

    TBLOnKod OnTxLinia;                // a code for the neighbour
    TEacOnZmianaOit OnZmianaOit;       // the last section free (both sides)
    TEacOnPowtSygnal OnPowtSygnal;     // the neighbour's repeater code changed
    TBLOnPolaczenie OnPolaczenie;      // the link to the neighbour

    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }
    // A code from the neighbour.
    void OdbierzKod(uint16_t Kod);

    void UstawStanToru1(int32_t Koniec, const TBLStanToru& Stan) override;
    void UstawOdcinek(int32_t k, bool Wolny) override;
    void UstawUsterke(int32_t k) override;

    struct TGranica {
        bool NadOst = true;          // the last section free here (30 / 31)
        bool NadOstWyslany = false;
        uint16_t NadPowt = 34;       // repeater code of the last point's N signal
        uint16_t NadPowtWyslany = 0;
        bool OdebOst = true;         // the neighbour has the last section free
        uint16_t OdebPowt = 34;
        uint16_t OdebPowtZgloszony = 34;
        bool OstWolny = true;
        int32_t CzasOit = 1;         // real ms until the last section counts free
    };
    const TGranica& Granica() const { return G; }

    void ZapisStanu(TStream& Strumien) const override;
    bool OdczytStanu(TStream& Strumien) override;

private:
    void DoStrony2(uint16_t Kod) override;
    void PoSygnaleOstatniego(int32_t Aspekt) override;
    void Wyslij(uint16_t Kod);

    int32_t FLPostOdsS = 2;
    bool FPierwszyKrok = true;
    TGranica G;
};

class TEac : public TEacLinia {
public:
    TEac();

    void SetWlacz(bool Wlacz) override;
    // End 1 and the points take Odwr, end 2 its negation.
    void SetOdwr(bool Odwr) override;

    TBLOnZdarzenie OnZmObwS2;
    TEacSOnZmianaPulp OnZmianaPulp2;
    TBLOnSpr OnSprZwbl2;

    // End 1, end 2, the points.
    void Krok(int32_t dt, int32_t dtr);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override { Krok(dt, dtr); }

    void UstawOdcinek(int32_t k, bool Wolny) override;
    void UstawUsterke(int32_t k) override;

    const TEacS* Koniec(int32_t Koniec) const override;

    void ZapisStanu(TStream& Strumien) const override;
    bool OdczytStanu(TStream& Strumien) override;

private:
    void DoStrony2(uint16_t Kod) override;

    TEacS FKoniec2;
};
