// Line-block operations by object number: each reaches the line-block
// manager with the block number of the desk's line-block object; the
// manager picks the device and end.

#include "field/intfuz.h"

#include "field/tlbl.h"

// Turns a desk object number nz into a line-block number and passes the call on to the line-block
// manager. Each method first asks FNrBloku, which answers -1 when the manager is absent, when the
// object is not found or when it carries no block number. FBlokady is dereferenced only after nb
// >= 0 has been tested, so that one test also covers a null manager. Without a block, commands do
// nothing and queries return a neutral value. The desk operations share one path through
// FBLOperacja, which takes the manager's method as a member pointer.
int32_t TIntfUZ::FNrBloku(int32_t nz) const
{
    if (FBlokady == nullptr) return -1;
    const TIUZObiekt* o = Obj(uzBlokada, nz);
    // Any negative NrElem is folded into -1, so callers need a single test. Block 0 is valid,
    // which is why they compare with >= 0 and not with > 0.
    return o != nullptr && o->NrElem >= 0 ? o->NrElem : -1;
}

// Operacja must have the signature (block, end, spr); ns and spr pass through unchanged. A false
// answer can mean that there is no block or that the manager refused, and the caller cannot tell
// the two apart.
bool TIntfUZ::FBLOperacja(int32_t nz, int32_t ns, bool spr, bool (TLBL::*Operacja)(int32_t, int32_t, bool))
{
    const int32_t nb = FNrBloku(nz);
    return nb >= 0 && (FBlokady->*Operacja)(nb, ns, spr);
}

// ---- Queries and records ----

int32_t TIntfUZ::BLTyp(int32_t nz) const
{
    const int32_t nb = FNrBloku(nz);
    // The same -1 comes back from the manager for a number out of its range, so -1 covers both an
    // unbound object and an unknown block.
    return nb >= 0 ? FBlokady->BlokTyp(nb) : -1;
}

uint8_t TIntfUZ::BLSprMO(int32_t nz, int32_t ns) const
{
    const int32_t nb = FNrBloku(nz);
    // 0 is also what the manager answers for an end it does not serve.
    return nb >= 0 ? FBlokady->SprMO(nb, ns) : 0;
}

bool TIntfUZ::BLSprMP(int32_t nz, int32_t ns) const
{
    const int32_t nb = FNrBloku(nz);
    return nb >= 0 && FBlokady->SprMP(nb, ns);
}

TBLCSStanPulp TIntfUZ::BLStanPulpBLC(int32_t nz, int32_t ns) const
{
    TBLCSStanPulp s;
    // The record is cleared first because it is returned as it stands when the object has no
    // block.
    TBLCSStanPulpInit(s);
    if (const int32_t nb = FNrBloku(nz); nb >= 0) s = FBlokady->StanPulpBLC(nb, ns);
    return s;
}

TEapSStanPulp TIntfUZ::BLStanPulpEap(int32_t nz, int32_t ns) const
{
    TEapSStanPulp s;
    TEapSStanPulpInit(s);
    if (const int32_t nb = FNrBloku(nz); nb >= 0) s = FBlokady->StanPulpEap(nb, ns);
    return s;
}

TEacSStanPulp TIntfUZ::BLStanPulpEac(int32_t nz, int32_t ns) const
{
    TEacSStanPulp s;
    TEacSStanPulpInit(s);
    if (const int32_t nb = FNrBloku(nz); nb >= 0) s = FBlokady->StanPulpEac(nb, ns);
    return s;
}

void TIntfUZ::BLStanOdstepu(int32_t nz, int32_t k, bool& a, bool& b) const
{
    // With no block, a and b keep the values the caller gave them, and the manager also leaves
    // them alone for blocks that are not Eac lines. Set both before the call.
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->StanOdstepu(nb, k, a, b);
}

// ---- Commands without a result ----

void TIntfUZ::BLUstawStanToru1(int32_t nz, int32_t ns, const TBLStanToru& stan)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->UstawStanToru1(nb, ns, stan);
}

void TIntfUZ::BLUstawStanToru2(int32_t nz, int32_t ns, const TBLStanToru& stan)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->UstawStanToru2(nb, ns, stan);
}

void TIntfUZ::BLNadajFlage(int32_t nz, int32_t n, bool wartosc)
{
    // n selects a track circuit or line section, not an end. The manager does not map this call,
    // so it has no effect through an object bound to a linked record.
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->NadajFlage(nb, n, wartosc);
}

void TIntfUZ::BLUstawIt(int32_t nz, int32_t ns, bool wolny)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->UstawIt(nb, ns, wolny);
}

void TIntfUZ::BLPrzekazKod(int32_t nz, uint16_t kod)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->PrzekazKod(nb, kod);
}

void TIntfUZ::BLZwolnienieIt1(int32_t nz, int32_t ns)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->ZwolnienieIt1(nb, ns);
}

void TIntfUZ::BLDPoZwolnij(int32_t nz, int32_t ns)
{
    // Second half of BLDPo: the release comes as its own call, while BLDPoImpuls does both at
    // once.
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->DPoZwolnij(nb, ns);
}

void TIntfUZ::BLUstawOdstep(int32_t nz, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->UstawOdstep(nb, k, k2, k3, k4);
}

void TIntfUZ::BLUstawOdstep2(int32_t nz, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4)
{
    if (const int32_t nb = FNrBloku(nz); nb >= 0) FBlokady->UstawOdstep2(nb, k, k2, k3, k4);
}

// ---- Desk operations (spr: only ask) ----

bool TIntfUZ::BLDKo(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DKo); }
bool TIntfUZ::BLDPo(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DPo); }
bool TIntfUZ::BLDSKP(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DSKP); }
bool TIntfUZ::BLSKP(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::SKP); }
bool TIntfUZ::BLWbl(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Wbl); }
bool TIntfUZ::BLPrzygotujKo(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::PrzygotujKo); }
bool TIntfUZ::BLOWbl(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::OWbl); }
bool TIntfUZ::BLKo(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Ko); }
// ns is a side of the intermediate post here, 3 or 4, and is not redirected to a partner record.
bool TIntfUZ::BLDKoOds(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DKoOds); }
bool TIntfUZ::BLDSKPWcisnij(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DSKPWcisnij); }
bool TIntfUZ::BLDPoz(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DPoz); }
bool TIntfUZ::BLPo(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Po); }
bool TIntfUZ::BLPoz(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Poz); }
bool TIntfUZ::BLDPoImpuls(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DPoImpuls); }
bool TIntfUZ::BLDKoOdsEap(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::DKoOdsEap); }
bool TIntfUZ::BLPozEap(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::PozEap); }
bool TIntfUZ::BLAZK(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::AZK); }
bool TIntfUZ::BLPzkOdwolaj(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::PzkOdwolaj); }
bool TIntfUZ::BLOStop(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::OStop); }
bool TIntfUZ::BLPzk(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Pzk); }
bool TIntfUZ::BLStop(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Stop); }
bool TIntfUZ::BLZwbl(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Zwbl); }
bool TIntfUZ::BLZwop(int32_t nz, int32_t ns, bool spr) { return FBLOperacja(nz, ns, spr, &TLBL::Zwop); }
