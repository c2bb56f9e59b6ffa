// The fault list's saved state: the object count, the fault rate, then per
// object its forced-open mark and per kind the active and the selected
// state. The record carries no kind counts, so it fits only a catalogue of
// the same objects and kinds.

#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "timetable/lust.h"

namespace {

// The per-object fields of one object, in record order.
template <class V>
void PolaObiektu(V& v, TLUObiekt& Ob)
{
    v.B(Ob.Rozprucie);
    for (TLUStanUst& s : Ob.Stany) {
        v.B(s.Jest);
        v.B(s.Wybrana);
    }
}

int32_t LiczbaObiektowWszystkich(const std::vector<TLUTypObj>& Typy)
{
    int32_t n = 0;
    for (const TLUTypObj& t : Typy) n += static_cast<int32_t>(t.Obiekty.size());
    return n;
}

}  // namespace

void TLUst::ZapisStanu(TStream& Strumien) const
{
    StreamWriteInt(Strumien, LiczbaObiektowWszystkich(FTypy));
    StreamWriteDouble(Strumien, FCzestosc);
    TZapisPol z(Strumien);
    for (const TLUTypObj& t : FTypy) {
        for (TLUObiekt ob : t.Obiekty) PolaObiektu(z, ob);
    }
}

bool TLUst::OdczytStanu(TStream& Strumien)
{
    std::vector<TLUTypObj> typy = FTypy;
    double czestosc = 0.0;
    try {
        int32_t n = 0;
        StreamReadInt(Strumien, n);
        if (n != LiczbaObiektowWszystkich(FTypy)) return false;
        StreamReadDouble(Strumien, czestosc);
        TOdczytPol o(Strumien);
        for (TLUTypObj& t : typy) {
            for (TLUObiekt& ob : t.Obiekty) PolaObiektu(o, ob);
        }
    } catch (const EStreamError&) {
        throw EORVAError("TLUst.OdczytStanu: błąd odczytu stanu");
    }
    FTypy = std::move(typy);
    FCzestosc = czestosc;
    if (FOknoZbudowane) {
        for (int32_t t = 0; t < LiczbaTypow(); ++t) FOdswiezKontrolki(t);
        FOdswiezStatus();
        FZmieniono();
    }
    return true;
}
