#include "field/tlbl_anp.h"

// The indication records are the same arrays of Booleans on both sides.
void TLBLDlaANP::StanPulpBLC(int32_t nb, int32_t ns, TANPStanPulpBLC& Stan) { Stan = FLBL.StanPulpBLC(nb, ns); }

void TLBLDlaANP::StanPulpEap(int32_t nb, int32_t ns, TANPStanPulpEap& Stan) { Stan = FLBL.StanPulpEap(nb, ns); }

void TLBLDlaANP::StanPulpEac(int32_t /*nb*/, int32_t /*ns*/, TANPStanPulpEac& Stan) { Stan.fill(false); }

bool TLBLDlaANP::Pzk(int32_t /*nb*/, int32_t /*ns*/, bool /*spr*/) { return false; }

bool TLBLDlaANP::Zwbl(int32_t /*nb*/, int32_t /*ns*/, bool /*spr*/) { return false; }
