// The field interface's part of the saved state: one field list, written
// and read. Names, numbers, lists, model indexes and the crossings'
// configuration are not stored: the desk registers the same objects and
// crossings before it reads.

#include "field/intfuz.h"

#include "core/state_fields.h"
#include "core/stream.h"

namespace {

template <class V>
void PolaObiektu(V& v, TIUZObiekt& o)
{
    v.I32(o.Stan);
    v.I32(o.StanZgl);
    v.I32(o.Pow);
    v.I32(o.Rez4);
    v.I32(o.Rez5);
}

template <class V>
void PolaPrzejazdu(V& v, TIUZPrzej& p)
{
    v.I32(p.Faza);
    v.I32(p.Odliczanie);
    v.B(p.StopL);
    v.B(p.StopP);
    v.B(p.Sterowany);
    v.B(p.ZadZamk);
    v.U8(p.StanSD);
    v.U8(p.StanSDZgl);
    v.B(p.ZamkL);
    v.B(p.ZamkLZgl);
    v.B(p.ZamkP);
    v.B(p.ZamkPZgl);
    v.B(p.OtwL);
    v.B(p.OtwLZgl);
    v.B(p.OtwP);
    v.B(p.OtwPZgl);
    v.B(p.Zamkniety);
    v.B(p.ZamknietyZgl);
    v.B(p.Otwarty);
    v.B(p.OtwartyZgl);
    v.I32(p.Rez6);
    for (TIUZPrzejElem& e : p.RgP) v.I32(e.Stan);
    for (TIUZPrzejElem& e : p.RgL) v.I32(e.Stan);
    for (TIUZPrzejElem& e : p.SD) v.I32(e.Stan);
}

}  // namespace

int32_t TIntfUZ::FLiczbaWStanie() const
{
    int32_t n = PrzejLiczba();
    for (const TIUZListaObj& l : FListy) n += static_cast<int32_t>(l.Obiekty.size());
    return n;
}

template <class V>
void TIntfUZ::FPolaStanu(V& v)
{
    v.I32(FTryb);
    v.B(FRez1);
    v.B(FRez2);
    v.B(FRez3);
    for (TIUZListaObj& l : FListy) {
        for (TIUZObiekt& o : l.Obiekty) PolaObiektu(v, o);
    }
    for (TIUZPrzej& p : FPrzejazdy) {
        PolaPrzejazdu(v, p);
        // The next step recomputes and reports the crossing.
        if constexpr (V::Czyta) p.Zmiana = true;
    }
}

void TIntfUZ::ZapisStanu(TStream& Strumien) const
{
    TZapisPol v(Strumien);
    int32_t liczba = FLiczbaWStanie();
    v.I32(liczba);
    // The writer only reads the fields it is given.
    const_cast<TIntfUZ*>(this)->FPolaStanu(v);
}

bool TIntfUZ::OdczytStanu(TStream& Strumien)
{
    TOdczytPol v(Strumien);
    int32_t liczba = 0;
    try {
        v.I32(liczba);
    } catch (const std::exception&) {
        throw EORVAError("TIntfUZ.OdczytStanu: Błąd przy odczycie");
    }
    if (liczba != FLiczbaWStanie()) throw EORVAError("TIntfUZ.OdczytStanu: Niezgodna liczba obiektów przy odczycie");
    // The interface's own record is kept and read back when the stream ends
    // early, so that a refused record leaves the interface as it was.
    TMemoryStream przed;
    ZapisStanu(przed);
    try {
        FPolaStanu(v);
    } catch (const std::exception&) {
        przed.SetPosition(4);
        TOdczytPol w(przed);
        FPolaStanu(w);
        throw EORVAError("TIntfUZ.OdczytStanu: Błąd przy odczycie");
    }
    return true;
}
