#include "field/tlbl_anp.h"

// The BLC and Eap records are the same arrays of Booleans on both sides.
void TLBLDlaANP::StanPulpBLC(int32_t nb, int32_t ns, TANPStanPulpBLC& Stan) { Stan = FLBL.StanPulpBLC(nb, ns); }

void TLBLDlaANP::StanPulpEap(int32_t nb, int32_t ns, TANPStanPulpEap& Stan) { Stan = FLBL.StanPulpEap(nb, ns); }

// The Eac record's 28 fields in their order.
static_assert(sizeof(TEacSStanPulp) == std::tuple_size_v<TANPStanPulpEac>);

void TLBLDlaANP::StanPulpEac(int32_t nb, int32_t ns, TANPStanPulpEac& Stan)
{
    const TEacSStanPulp s = FLBL.StanPulpEac(nb, ns);
    Stan = {s.PrzyjazdKier,   s.AdpTrwa,      s.PrzyjazdInd, s.OdjazdKier,   s.OdjazdZatrz,  s.OdjazdInd,
            s.Odst1Wolny,     s.Odst2Wolny,   s.Odst3Wolny,  s.Odst1BezKier, s.Odst2BezKier, s.Odst3BezKier,
            s.LiniaWolna,     s.Wbl,          s.Pzk,         s.ZwblTrwa,     s.AOp,          s.ADp,
            s.StronaPrzyjazd, s.StronaOdjazd, s.Wniosek,     s.Pzk2,         s.Stop,         s.ZmianaKier,
            s.Azk,            s.DalTor1,      s.DalTor2,     s.DalItWolny};
}
