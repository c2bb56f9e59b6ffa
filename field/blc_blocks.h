#pragma once
// BLC blocks put together from TBLCS ends when more than one end of a BLC
// line lies inside the simulated post's area:
//
// - TBLCO: an intermediate block post alone, side 3 facing one station and
//   side 4 the other, both ends with Pods, relaying the permission codes to
//   each other;
// - TBLC: a whole block, end 1 and end 2 talking straight to each other;
// - TBLCOds: a whole block with an intermediate post: end 1 talks to side 3,
//   side 4 to end 2.
//
// The composites only wire: every operation goes to the end its number names
// (1, 2 station ends; 3, 4 post sides; any other number does nothing and
// answers false, 0 or a cleared record), codes cross the internal links
// (a link out of order passes only service codes, and what it drops is lost),
// and the ends' events come out as the composite's own with the composite as
// Sender. Simulation thread only.

#include <cstdint>
#include <string>

#include "core/stream.h"
#include "field/block_code.h"
#include "field/block_parts.h"
#include "field/blcs.h"

class TBLCO : public TPostBloku<TBLCS, TBLCSStanPulp> {
public:
    TBLCO();

    float TBlok() const { return FStrona3.TBlok(); }
    void SetTBlok(float TBlok);
    // Side 3 holds the permission at start (DefPoz), side 4 without Odwr.
    bool Odwr() const { return FOdwr; }
    void SetOdwr(bool Odwr);

    // Side 3, side 4; then the post may report OnZmObwS again (it reports
    // at most once per step).
    void Krok(int32_t dt);
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override;

    bool Po(int32_t Strona, bool Test);
    // A train expected from that side's line arrives and counts as departed
    // on the other side: dKo on this side and a dPo pulse on the other.
    bool DKoOds(int32_t Strona, bool Test);
    // The side's own condition, a train expected from its line and a
    // departure possible on the other side.
    bool SprMP(int32_t Strona) const;

private:
    void PoZmianiePulpitu(int32_t Strona, const TBLCSStanPulp& Stan) override;
    void ZglosZmObwS() override;
    bool KoBylo(int32_t Strona) const { return Strona == 3 ? FKoBylo3 : FKoBylo4; }

    bool FOdwr = true;
    bool FKoBylo3 = false;  // desk field 2 (Ko at 1) of the last record
    bool FKoBylo4 = false;
    bool FZmObwSWyslane = false;
};

// The two station ends of a whole BLC block and what TBLC and TBLCOds share
// about them.
class TBLCKonce : public TKonceBloku<TBLCS, TBLCSStanPulp> {
public:
    float TBlok() const { return FKoniec1.TBlok(); }
    virtual void SetTBlok(float TBlok);
    // End 1 holds the permission at start, end 2 with Odwr.
    bool Odwr() const { return FOdwr; }
    virtual void SetOdwr(bool Odwr);

    virtual bool Po(int32_t Koniec, bool Test);
    bool Poz(int32_t Koniec, bool Test);
    bool PrzygotujKo(int32_t Koniec, bool Test);
    bool DSKPWcisnij(int32_t Koniec, bool Test);
    void DPoZwolnij(int32_t Koniec);
    // Block track circuits of end 1.
    void NadajFlage(bool Wolny, bool Druga) { FKoniec1.NadajFlage(Wolny, Druga); }
    void UstawAutoPoz(int32_t Koniec, bool Wartosc);
    void ProsbaOPoz(int32_t Koniec);

protected:
    TBLCKonce();

    bool FOdwr = false;
};

class TBLC : public TBlokCaly<TBLCKonce> {
public:
    void Krok(int32_t dt) { KrokUrzadzenia(dt, 0); }
    bool DPoz(int32_t Koniec, bool Test);

    // The link between the ends; out of order it passes only service codes.
    void UstawUsterke() { FSprawny = false; }
};

class TBLCOds : public TBlokZPostem<TBLCKonce, TBLCO> {
public:
    TBLCOds();

    void SetTBlok(float TBlok) override;
    void SetOdwr(bool Odwr) override;

    void Krok(int32_t dt) { KrokUrzadzenia(dt, 0); }

    // Ends 1, 2 and the post's sides 3, 4.
    bool Po(int32_t Koniec, bool Test) override;
    bool DKoOds(int32_t Strona, bool Test) { return FPost.DKoOds(Strona, Test); }

    // Link end 1 – side 3 (1) and link side 4 – end 2 (2).
    void UstawUsterke1() { FSprawny1 = false; }
    void UstawUsterke2() { FSprawny2 = false; }
};
