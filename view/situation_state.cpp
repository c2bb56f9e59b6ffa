// The situation view's part of a saved state and the field-by-field update
// of a consist record.

#include <cmath>

#include "core/state_fields.h"
#include "view/situation_view.h"

namespace {

// Bytes that a consist record takes at least: two integers, fifteen empty
// texts and twelve reals.
constexpr int64_t KMinRekord = 2 * 4 + 15 * 4 + 12 * 4;

// The fields of a consist record in the order of the saved state: the two
// integers, the texts (the tail's and the intermediate sections swapped,
// the nearest signals from the ends before the orders), then the reals in
// record order. Shared by the writer and the reader (one record) and by the
// update (the kept and the new record side by side).
template <class F, class... R>
void PolaInfo(F& f, R&... r)
{
    f.I32(r.nr...);
    f.Znacznik(r.znacznik...);
    f.Tekst(r.nazwa...);
    f.Tekst(r.trakcja...);
    f.Tekst(r.stan...);
    f.Tekst(r.ruch...);
    f.Tekst(r.sekcjaCzolo...);
    f.Tekst(r.sekcjeSrodek...);
    f.Tekst(r.sekcjaKoniec...);
    f.Tekst(r.semPrzod...);
    f.Tekst(r.semTyl...);
    f.Tekst(r.uwagi...);
    f.Tekst(r.odjazd...);
    f.Tekst(r.powod...);
    f.Tekst(r.ograniczenie...);
    f.Tekst(r.post...);
    f.Tekst(r.grupy...);
    f.F32(r.odlPowodu...);
    f.F32(r.vmax...);
    f.F32(r.x...);
    f.F32(r.y...);
    f.F32(r.kursCzola...);
    f.F32(r.km...);
    f.F32(r.dlugosc...);
    f.F32(r.masa...);
    f.F32(r.moc...);
    f.F32(r.przysp...);
    f.F32(r.v...);
    f.F32(r.vDoz...);
}

// In the saved state the marker is one more integer.
template <class Baza>
struct TPolaStanu : Baza {
    using Baza::Baza;
    void Znacznik(int32_t& v) { Baza::I32(v); }
};

// Copies each field of the new record into the kept one and tells whether
// a field other than the marker differed.
struct TAktualizacja {
    bool zmiana = false;

    template <class T>
    void Pole(T& v, const T& n)
    {
        if (v != n) {
            v = n;
            zmiana = true;
        }
    }
    void I32(int32_t& v, const int32_t& n) { Pole(v, n); }
    void Znacznik(int32_t& v, const int32_t& n) { v = n; }
    void Tekst(std::string& v, const std::string& n) { Pole(v, n); }
    void F32(float& v, const float& n)
    {
        // A value that is not a number never equals, so it always counts.
        if (!(v == n)) {
            v = n;
            zmiana = true;
        }
    }
};

template <class F>
void Lista(F& f, std::vector<TSRKPocInfo>& lista)
{
    const int32_t n = f.Licznik(lista.size(), KMinRekord);
    if constexpr (F::Czyta) lista.assign(static_cast<std::size_t>(n), TSRKPocInfo{});
    for (TSRKPocInfo& r : lista) PolaInfo(f, r);
}

}  // namespace

void TPSTeren::ZapisStanu(TStream& stream)
{
    TPolaStanu<TZapisPol> z(stream);
    z.Tekst(FFormUstaw->edtNumer);
    std::string okna;
    for (const auto& f : FFormySkladu) okna += PSTKluczOknaSkladu(*f);
    z.Tekst(okna);
    Lista(z, FPocInfo);
    Lista(z, FBufPocInfo);
}

void TPSTeren::OdczytStanu(TStream& stream)
{
    std::string numer;
    std::string okna;
    std::vector<TSRKPocInfo> pocInfo;
    std::vector<TSRKPocInfo> bufPocInfo;
    try {
        TPolaStanu<TOdczytPol> o(stream);
        o.Tekst(numer);
        o.Tekst(okna);
        Lista(o, pocInfo);
        Lista(o, bufPocInfo);
    } catch (const EORVAError&) {
        throw EORVAError("TPSTeren.OdczytStanu: błąd odczytu stanu");
    }
    FFormUstaw->UstawNumer(numer);
    FOknaSkladuZapis = std::move(okna);
    FPocInfo = std::move(pocInfo);
    FBufPocInfo = std::move(bufPocInfo);
    FPoOdczycie = true;
}

bool TPSTeren::FAktualizujInfo(TSRKPocInfo& stary, const TSRKPocInfo& nowy)
{
    TAktualizacja a;
    PolaInfo(a, stary, nowy);
    return a.zmiana;
}
