// The repair crew's saved state: the immediate flag, the reports as 12-byte
// records, the crew's countdown and the seals' countdown.

#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "timetable/usuwust.h"

namespace {

constexpr int64_t kRozmiarZgloszenia = 12;

// A local copy of the saved fields; OdczytStanu fills it completely before it touches the object.
struct TStanUsuwUst {
    bool UsuwBezzwl = false;
    std::vector<TUUZgloszenie> Kolejka;
    int32_t Przyjazd = 0;
    int32_t CzasPlomb = 0;
};

// One field list serves both directions: V is TZapisPol when saving and TOdczytPol when loading,
// so the two orders cannot drift apart.
template <class V>
void PolaStanu(V& v, TStanUsuwUst& s)
{
    v.B(s.UsuwBezzwl);
    ListaZLicznikiem(v, s.Kolejka, kRozmiarZgloszenia, [&v](TUUZgloszenie& z) {
        v.I32(z.Typ);
        v.I32(z.Obiekt);
        v.U8(z.Rodzaj);
        v.U8(z.Nowe);
        // The fields take 4 + 4 + 1 + 1 = 10 bytes; two more make up the 12 of kRozmiarZgloszenia.
        v.Pomin(2);
    });
    v.I32(s.Przyjazd);
    v.I32(s.CzasPlomb);
}

}  // namespace

void TUsuwUst::ZapisStanu(TStream& Strumien) const
{
    // A copy is needed because PolaStanu takes non-const references and this method is const.
    TStanUsuwUst s{UsuwBezzwl, Kolejka, Przyjazd, CzasPlomb};
    TZapisPol z(Strumien);
    PolaStanu(z, s);
}

bool TUsuwUst::OdczytStanu(TStream& Strumien)
{
    TStanUsuwUst s;
    try {
        TOdczytPol o(Strumien);
        PolaStanu(o, s);
    } catch (const EStreamError&) {
        throw EORVAError("TUsuwUst.OdczytStanu: błąd odczytu stanu");
    }
    UsuwBezzwl = s.UsuwBezzwl;
    Kolejka = std::move(s.Kolejka);
    Przyjazd = s.Przyjazd;
    CzasPlomb = s.CzasPlomb;
    return true;
}
