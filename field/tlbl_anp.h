/*
 * Passes the route setting's line-block queries and commands on to one TLBL, adding no state and
 * no checks of its own. Block number, end and the spr flag travel unchanged, and the manager's
 * result is returned as it comes. The three StanPulp calls work the other way round: the caller
 * supplies the record and the adapter overwrites it with the manager's answer.
 */
#pragma once
// The line-block manager as the automatic route setting asks it
// (interlocking/anp_services.h): every call goes to the manager's operation
// of the same name. The manager must outlive the adapter.

#include <cstdint>
#include <string>

#include "field/tlbl.h"
#include "interlocking/anp_services.h"

class TLBLDlaANP : public TANPBLin {
public:
    explicit TLBLDlaANP(TLBL& LBL) : FLBL(LBL) {}

    int32_t BlokLiczba() override { return FLBL.BlokLiczba(); }
    int32_t BlokTyp(int32_t nb) override { return FLBL.BlokTyp(nb); }
    int32_t BlokZnajdz(const std::string& Nazwa) override { return FLBL.BlokZnajdz(Nazwa); }
    int8_t Kierunek(int32_t nb) override { return FLBL.Kierunek(nb); }
    void UstawAutoPoz(int32_t nb, int32_t ns, bool Wl) override { FLBL.UstawAutoPoz(nb, ns, Wl); }
    void StanPulpBLC(int32_t nb, int32_t ns, TANPStanPulpBLC& Stan) override;
    void StanPulpEap(int32_t nb, int32_t ns, TANPStanPulpEap& Stan) override;
    // Filled by position, so the field order is part of the contract with the reader. The size
    // check beside the definition catches an added field, not two exchanged ones.
    void StanPulpEac(int32_t nb, int32_t ns, TANPStanPulpEac& Stan) override;
    uint8_t SprMO(int32_t nb, int32_t ns) override { return FLBL.SprMO(nb, ns); }
    bool SprMW(int32_t nb, int32_t ns) override { return FLBL.SprMW(nb, ns); }
    void ProsbaOPoz(int32_t nb, int32_t ns) override { FLBL.ProsbaOPoz(nb, ns); }
    bool SKP(int32_t nb, int32_t ns, bool spr) override { return FLBL.SKP(nb, ns, spr); }
    bool Ko(int32_t nb, int32_t ns, bool spr) override { return FLBL.Ko(nb, ns, spr); }
    bool Po(int32_t nb, int32_t ns, bool spr) override { return FLBL.Po(nb, ns, spr); }
    bool PrzygotujKo(int32_t nb, int32_t ns, bool spr) override { return FLBL.PrzygotujKo(nb, ns, spr); }
    bool PozEap(int32_t nb, int32_t ns, bool spr) override { return FLBL.PozEap(nb, ns, spr); }
    bool Pzk(int32_t nb, int32_t ns, bool spr) override { return FLBL.Pzk(nb, ns, spr); }
    bool Wbl(int32_t nb, int32_t ns, bool spr) override { return FLBL.Wbl(nb, ns, spr); }
    bool Zwbl(int32_t nb, int32_t ns, bool spr) override { return FLBL.Zwbl(nb, ns, spr); }

private:
    // Not owned, and fixed at construction.
    TLBL& FLBL;
};
