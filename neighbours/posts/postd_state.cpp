// The block post's record in the neighbour lines' part of the saved state.
//
// Six check values come first (the two delays, the element counts of the
// three crossing lists and the track count); a record of another
// configuration is refused there. The tracks and crossings follow in the
// configured counts, without a count of their own; the flags that come from
// the configuration (TorSem, StalaTZP) and the element lists are not saved.

#include "neighbours/posts/postd.h"

#include <numeric>

#include "core/state_fields.h"

namespace {

constexpr int32_t kNrKrotki = 16;  // a short text of 16 characters: the keys and the heard numbers

int32_t LiczbaElementow(const std::vector<TOUArrayOfInteger>& Grupy)
{
    return std::accumulate(Grupy.begin(), Grupy.end(), int32_t{0},
                           [](int32_t s, const TOUArrayOfInteger& g) { return s + static_cast<int32_t>(g.size()); });
}

template <class V>
void PoleB(V& v, std::vector<bool>& Tablica, size_t i)
{
    bool b = Tablica[i];
    v.B(b);
    Tablica[i] = b;
}

// 92 bytes.
template <class V>
void PolaZbliz(V& v, TPDZbliz& z)
{
    v.Krotki(z.Numer);
    v.Pomin(3);
    v.I32(z.Tor);
    v.I32(z.Tor2);
    v.I32(z.T);
    v.I32(z.TMax);
    v.I32(z.TCoZ);
    v.B(z.ZDzw);
    v.B(z.DoZgl);
    v.B(z.PytanoNMP);
    v.Pomin(1);
}

// 140 bytes.
template <class V>
void PolaOdp(V& v, TPDOdp& o)
{
    v.I32(o.Rodzaj);
    v.I32(o.T);
    v.Krotki(o.Klucz1);
    v.Krotki(o.Klucz2);
    v.Pomin(2);
}

// A list with its count; a read list takes the saved count.
template <class V, class T, class F>
void PolaListy(V& v, std::vector<T>& Lista, int64_t MinRozmiar, F Pola)
{
    const int32_t n = v.Licznik(Lista.size(), MinRozmiar);
    if constexpr (V::Czyta) Lista.assign(static_cast<size_t>(n), T{});
    for (T& e : Lista) Pola(v, e);
}

// The pairs (Tor, T) of the kept numbers; a read pair is stored only into an
// entry that exists already (the list keeps its length).
template <class V>
void PolaNumerow(V& v, std::vector<TPDNumerSKP>& Lista)
{
    const int32_t n = v.Licznik(Lista.size(), 8);
    for (int32_t i = 0; i < n; ++i) {
        TPDNumerSKP para;
        if (static_cast<size_t>(i) < Lista.size()) para = Lista[static_cast<size_t>(i)];
        v.I32(para.Tor);
        v.I32(para.T);
        if (static_cast<size_t>(i) < Lista.size()) Lista[static_cast<size_t>(i)] = para;
    }
}

}  // namespace

// Items 7 to 30 of the record, after the check values.
template <class V>
void TPostD::FPolaStanu(V& v)
{
    v.I32(AutoZmk);
    v.B(NieznaneZDzw);
    v.I32(NrRozkazu);
    v.F64(Czas);
    v.I32(NrDyzurnego);
    v.B(Kobieta);
    v.B(DoZgloszenia);
    v.I32(TZgl);
    v.Krotki(Wstrzymane);
    v.B(ZZPWsz);
    v.B(ZglAwrRgSD);
    v.I32(TKoniec);
    v.B(Rozlaczyl);
    v.I32(TRozlaczyl);
    PolaListy(v, PowtTel, 4 + kNrKrotki + 1, [](V& w, TPDPowtTel& p) {
        w.Tekst(p.Tekst);
        w.Krotki(p.Klucz, kNrKrotki);
    });
    PolaListy(v, OpisyPoc, 8, [](V& w, TPDOpisPoc& o) {
        w.Tekst(o.Numer);
        w.Tekst(o.Opis);
    });
    for (size_t i = 0; i < NazwyTorow.size(); ++i) {
        v.I8(Sem[i]);
        for (std::vector<bool>* f : {&ZajEonP, &ZajEonN, &TZP, &R2K, &ZMK, &ZZP, &PytanoZBlok, &SZP, &SZN})
            PoleB(v, *f, i);
        v.Krotki(Zwolniony[i]);
    }
    PolaListy(v, ZblP, 92, [](V& w, TPDZbliz& z) { PolaZbliz(w, z); });
    PolaListy(v, ZblN, 92, [](V& w, TPDZbliz& z) { PolaZbliz(w, z); });
    for (std::string& n : OstatnieNumery) v.Krotki(n, kNrKrotki);
    for (size_t i = 0; i < LPoc.size(); ++i) {
        v.I32(LPoc[i]);
        v.I32(TimSt[i]);
        PoleB(v, Reczne, i);
    }
    PolaListy(v, Zdarzenia, 140, [](V& w, TPDOdp& o) { PolaOdp(w, o); });
    PolaNumerow(v, NumeryP);
    PolaNumerow(v, NumeryN);
}

void TPostD::ZapisStanu(TStream& Strumien) const
{
    TZapisPol v(Strumien);
    float op = OpoznienieP;
    float on = OpoznienieN;
    int32_t kontrola[4] = {LiczbaElementow(ElRgL), LiczbaElementow(ElRgP), LiczbaElementow(ElSD), LiczbaTorow()};
    v.F32(op);
    v.F32(on);
    for (int32_t& k : kontrola) v.I32(k);
    // The field list serves both directions, so it takes the post by
    // reference; writing changes nothing.
    const_cast<TPostD*>(this)->FPolaStanu(v);
}

bool TPostD::OdczytStanu(TStream& Strumien)
{
    try {
        TOdczytPol v(Strumien);
        float f = 0.0f;
        v.F32(f);
        if (f != OpoznienieP) return false;
        v.F32(f);
        if (f != OpoznienieN) return false;
        for (const int32_t oczekiwana :
             {LiczbaElementow(ElRgL), LiczbaElementow(ElRgP), LiczbaElementow(ElSD), LiczbaTorow()}) {
            int32_t k = 0;
            v.I32(k);
            if (k != oczekiwana) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // The post's own record is kept and read back when the new one breaks
    // off, so that a failed read leaves the post as it was.
    TMemoryStream przed;
    {
        TZapisPol z(przed);
        FPolaStanu(z);
    }
    try {
        TOdczytPol v(Strumien);
        FPolaStanu(v);
        return true;
    } catch (const std::exception&) {
        przed.SetPosition(0);
        TOdczytPol v(przed);
        FPolaStanu(v);
        return false;
    }
}
