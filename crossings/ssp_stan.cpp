// A crossing's block of the saved state: the automaton's flags, its element
// lists, the published record (without its switch-on and out-of-service
// fields), the countdowns, the state code, both tracks' detection records
// and the EON halves of every detector entry.

#include "core/state_fields.h"
#include "crossings/ssp.h"

namespace {

// Writes or reads one integer list, count first. On reading the list is resized to that count
// before the loop, so the same loop fills exactly that many elements and the old contents are
// gone.
template <class V>
void Lista(V& v, TOUArrayOfInteger& L)
{
    const int32_t n = v.Licznik(L.size(), 4);
    if constexpr (V::Czyta) L.assign(static_cast<std::size_t>(n), 0);
    for (int32_t& x : L) v.I32(x);
}

// 56 bytes per track.
template <class V>
void PolaToru(V& v, TSSPTor& t)
{
    v.B(t.Zajety);
    v.B(t.Dzwonek);
    v.B(t.OdA);
    v.B(t.OdB);
    v.B(t.WlaczA);
    v.B(t.WlaczB);
    v.B(t.Czynny);
    for (bool& u : t.UstGr) v.B(u);
    // Seven flags and four group faults take 11 bytes, so one skipped byte puts the 32-bit fields
    // at offset 12.
    v.Pomin(1);
    for (int32_t& c : t.CzasTOP) v.I32(c);
    for (int32_t& s : t.StanTOP) v.I32(s);
    for (int32_t& c : t.CzasGr) v.I32(c);
    for (int32_t& o : t.Odc) v.I32(o);
    for (bool& p : t.OdcPop) v.B(p);
    v.Pomin(1);
}

}  // namespace

// One field sequence serves both saving and loading. Adding, dropping or moving a field changes
// the layout in both directions, and blocks saved earlier would then be misread.
template <class V>
void TSSP::FPolaStanu(V& v)
{
    TSSPAutomat& a = FA;
    v.B(a.Zamykanie);
    v.Pomin(3);
    for (bool* b : {&a.DzwonekWl, &a.Usterka1, &a.Usterka2, &a.UsterkaWym, &a.UstRgZmk, &a.UstRgOtw, &a.UstSD,
                    &a.UstTOP, &a.UstCzZew, &a.UstCzWew})
        v.B(*b);
    for (TOUArrayOfInteger* l : {&a.SDA, &a.SDB, &a.RgOtw, &a.RgZmk, &a.TOPb, &a.TOPp, &a.UstCT, &a.UstEON, &a.UstIT,
                                 &a.UstRg, &a.PamRgZmk, &a.UstSDA, &a.UstSDB, &a.PamSD, &a.UstTOPb, &a.UstTOPp})
        Lista(v, *l);
    TSSPStanUZK& s = a.Stan;
    v.B(s.Ostrzeganie);
    v.B(s.RgZamykanie);
    v.B(s.RgOtwieranie);
    v.B(s.Zamkniety);
    for (bool& b : s.Tor1Odc) v.B(b);
    for (bool& b : s.Tor2Odc) v.B(b);
    v.B(s.Usterka1);
    v.B(s.Usterka2);
    v.B(s.UsterkaWym);
    for (TOUArrayOfInteger* l : {&s.SDA, &s.SDB, &s.RgOtw, &s.RgZmk, &s.TOPb, &s.TOPp, &s.UstSDA, &s.UstSDB,
                                 &s.UstTOPb, &s.UstTOPp, &s.UstRg, &s.UstCT, &s.UstEON, &s.UstIT})
        Lista(v, *l);
    for (int32_t* c : {&a.CzasZmkP, &a.CzasZmkL, &a.CzasOtwP, &a.CzasOtwL, &a.CzasKoncaOstrz, &a.RuchRgP, &a.RuchRgL,
                       &a.CzasOdczytu, &a.CzasKontroli})
        v.I32(*c);
    v.U8(a.KodStanu);
    for (TSSPTor& t : FTory) PolaToru(v, t);
    // No count is stored for the detectors, so the loading object must already hold the same
    // number of entries in the same order.
    for (TSSPObiekt& o : FCzujniki) {
        v.B(o.WolnyA);
        v.B(o.WolnyB);
    }
}

void TSSP::ZapisStanu(TStream& Strumien)
{
    TZapisPol v(Strumien);
    FPolaStanu(v);
}

// A stream error gives false, but the fields read before it have already been overwritten.
bool TSSP::OdczytStanu(TStream& Strumien)
{
    TOdczytPol v(Strumien);
    try {
        FPolaStanu(v);
    } catch (const EStreamError&) {
        return false;
    }
    // These countdowns are not in the block, so after a successful load they start at 3000
    // whatever they held before.
    FA.CzasStartu = 3000;
    for (TSSPListaObj* l : {&FRogatki, &FSygnalyD, &FTOPy}) {
        for (TSSPObiekt& o : *l) o.Czas = 3000;
    }
    return true;
}
