// TLPost's saved state: the dialogue's five lists, every station with its
// own record and its tracks' last states, every block post with its own
// record and its tracks' edges, the start queue (64 bytes an entry) and the
// two forced lists. One field list serves both directions; the reader fills
// copies and takes them over only when the whole record was read, and puts
// the posts back as they were when it fails.

#include <functional>

#include "core/state_fields.h"
#include "neighbours/lines/lpost.h"

// Everything of TLPost that the record carries besides the posts' own.
struct TLPostStan {
    TOUArrayOfString Awarie;
    std::vector<TLPTelPrzej> Przej;
    TOUArrayOfString R2K;
    std::vector<TLPTelTerazWolna> TerazWolna;
    std::vector<TLPPowtTel> PowtTel;
    struct Stacja {
        std::string OstatniZgloszony;
        TOUArrayOfString NumeryManewrowe;
        std::vector<TLPTorR> Tory;  // only the saved fields count
    };
    std::vector<Stacja> Stacje;
    std::vector<std::vector<TLPTorD>> PostyD;  // only the edges count
    std::vector<TLPPociag> Kolejka;
    TOUArrayOfInteger WymusUruch;
    TOUArrayOfInteger WymusOdw;

    static void Pobierz(const TLPost& LP, TLPostStan& S);
    static void Oddaj(TLPost& LP, TLPostStan& S);
};

namespace {

constexpr int64_t kRozmiarWpisu = 64;

template <class V>
void Teksty(V& v, TOUArrayOfString& Lista) {
    ListaZLicznikiem(v, Lista, 4, [&](std::string& t) { v.Tekst(t); });
}

template <class V>
void Liczby(V& v, TOUArrayOfInteger& Lista) {
    ListaZLicznikiem(v, Lista, 4, [&](int32_t& x) { v.I32(x); });
}

// One queue entry, field by field at the offsets of its 64 bytes.
template <class V>
void Wpis(V& v, TLPPociag& e) {
    v.I32(e.Pociag);
    v.I32(e.LiczbaPunktow);
    v.I32(e.PunktStart);
    v.I32(e.PunktWlasny);
    v.I32(e.PunktNast);
    v.I32(e.StacjaStart);
    v.I32(e.StacjaNast);
    v.I32(e.Postep);
    v.F64(e.Odjazd);
    v.F32(e.Opoznienie);
    v.B(e.Odjechal);
    v.B(e.Przyjechal);
    v.B(e.Wylosowany);
    v.B(e.Czeka);
    v.B(e.Poprzednik);
    v.B(e.Zgloszony);
    v.B(e.Przekazany);
    v.Pomin(1);
    v.I32(e.PoprzedniWpis);
    v.I32(e.Priorytet);
    v.I32(e.Odliczanie);
}

// The index is -1 or one of n.
bool WZakresie(int32_t i, int32_t n) { return i == -1 || (i >= 0 && i < n); }

// The posts' own records: Post(i, v) writes or reads the i-th station's,
// PostD(i, v) the i-th block post's; a reader that refuses its record
// raises.
template <class V>
void Pola(V& v, TLPostStan& S, const std::function<void(size_t)>& StanStacji,
          const std::function<void(size_t)>& StanPostuD, int32_t LiczbaStacji) {
    Teksty(v, S.Awarie);
    ListaZLicznikiem(v, S.Przej, 12, [&](TLPTelPrzej& p) {
        v.Tekst(p.Numer);
        v.Tekst(p.Post);
        v.Tekst(p.Tor);
    });
    Teksty(v, S.R2K);
    ListaZLicznikiem(v, S.TerazWolna, 12, [&](TLPTelTerazWolna& p) {
        v.Tekst(p.Numer);
        v.Tekst(p.Post);
        v.I32(p.Odliczanie);
    });
    ListaZLicznikiem(v, S.PowtTel, 8, [&](TLPPowtTel& p) {
        v.Tekst(p.Drugi);
        v.Tekst(p.Tresc);
    });
    for (size_t i = 0; i < S.Stacje.size(); ++i) {
        StanStacji(i);
        TLPostStan::Stacja& s = S.Stacje[i];
        v.Tekst(s.OstatniZgloszony);
        Teksty(v, s.NumeryManewrowe);
        for (TLPTorR& t : s.Tory) {
            v.B(t.ItWolny);
            v.B(t.IzWolny);
            v.B(t.Zbocze1);
            v.B(t.Zbocze2);
            v.I32(t.AspektWyj);
            v.B(t.SzPokazany);
        }
    }
    for (size_t i = 0; i < S.PostyD.size(); ++i) {
        StanPostuD(i);
        for (TLPTorD& t : S.PostyD[i]) {
            v.B(t.ZboczeP);
            v.B(t.ZboczeN);
        }
    }
    ListaZLicznikiem(v, S.Kolejka, kRozmiarWpisu, [&](TLPPociag& e) { Wpis(v, e); });
    if constexpr (V::Czyta) {
        const int32_t liczba = static_cast<int32_t>(S.Kolejka.size());
        for (const TLPPociag& e : S.Kolejka) {
            if (e.LiczbaPunktow < 0 || !WZakresie(e.PunktStart, e.LiczbaPunktow) ||
                !WZakresie(e.PunktWlasny, e.LiczbaPunktow) || !WZakresie(e.PunktNast, e.LiczbaPunktow) ||
                !WZakresie(e.StacjaStart, LiczbaStacji) || !WZakresie(e.StacjaNast, LiczbaStacji) ||
                !WZakresie(e.PoprzedniWpis, liczba))
                throw EReadError();
        }
    }
    Liczby(v, S.WymusUruch);
    Liczby(v, S.WymusOdw);
}

}  // namespace

void TLPostStan::Pobierz(const TLPost& LP, TLPostStan& S) {
    S.Awarie = LP.FAwarie;
    S.Przej = LP.FPrzej;
    S.R2K = LP.FR2K;
    S.TerazWolna = LP.FTerazWolna;
    S.PowtTel = LP.FPowtTel;
    S.Stacje.clear();
    for (const TLPPostR& s : LP.FPostyR) S.Stacje.push_back({s.OstatniZgloszony, s.NumeryManewrowe, s.Tory});
    S.PostyD.clear();
    for (const TLPPostD& d : LP.FPostyD) S.PostyD.push_back(d.Tory);
    S.Kolejka = LP.FKolejka;
    S.WymusUruch = LP.FWymusUruch;
    S.WymusOdw = LP.FWymusOdw;
}

void TLPostStan::Oddaj(TLPost& LP, TLPostStan& S) {
    LP.FAwarie = std::move(S.Awarie);
    LP.FPrzej = std::move(S.Przej);
    LP.FR2K = std::move(S.R2K);
    LP.FTerazWolna = std::move(S.TerazWolna);
    LP.FPowtTel = std::move(S.PowtTel);
    for (size_t i = 0; i < LP.FPostyR.size(); ++i) {
        TLPPostR& s = LP.FPostyR[i];
        s.OstatniZgloszony = std::move(S.Stacje[i].OstatniZgloszony);
        s.NumeryManewrowe = std::move(S.Stacje[i].NumeryManewrowe);
        for (size_t k = 0; k < s.Tory.size(); ++k) {
            const TLPTorR& z = S.Stacje[i].Tory[k];
            TLPTorR& t = s.Tory[k];
            t.ItWolny = z.ItWolny;
            t.IzWolny = z.IzWolny;
            t.Zbocze1 = z.Zbocze1;
            t.Zbocze2 = z.Zbocze2;
            t.AspektWyj = z.AspektWyj;
            t.SzPokazany = z.SzPokazany;
        }
    }
    for (size_t i = 0; i < LP.FPostyD.size(); ++i) {
        for (size_t k = 0; k < LP.FPostyD[i].Tory.size(); ++k) {
            LP.FPostyD[i].Tory[k].ZboczeP = S.PostyD[i][k].ZboczeP;
            LP.FPostyD[i].Tory[k].ZboczeN = S.PostyD[i][k].ZboczeN;
        }
    }
    LP.FKolejka = std::move(S.Kolejka);
    LP.FWymusUruch = std::move(S.WymusUruch);
    LP.FWymusOdw = std::move(S.WymusOdw);
}

void TLPost::ZapisStanu(TStream& Strumien) const {
    TLPostStan S;
    TLPostStan::Pobierz(*this, S);
    TZapisPol v(Strumien);
    Pola(
        v, S, [&](size_t i) { FPostyR[i].Post->ZapisStanu(Strumien); },
        [&](size_t i) { FPostyD[i].Post->ZapisStanu(Strumien); }, LiczbaPostR());
}

bool TLPost::OdczytStanu(TStream& Strumien) {
    // The posts' own readers take over what they read; their present states
    // are kept aside to be put back when a later part fails.
    TMemoryStream kopia;
    for (const TLPPostR& s : FPostyR) s.Post->ZapisStanu(kopia);
    for (const TLPPostD& d : FPostyD) d.Post->ZapisStanu(kopia);
    TLPostStan S;
    TLPostStan::Pobierz(*this, S);
    try {
        TOdczytPol v(Strumien);
        Pola(
            v, S,
            [&](size_t i) {
                if (!FPostyR[i].Post->OdczytStanu(Strumien)) throw EReadError();
            },
            [&](size_t i) {
                if (!FPostyD[i].Post->OdczytStanu(Strumien)) throw EReadError();
            },
            LiczbaPostR());
    } catch (const std::exception&) {
        kopia.SetPosition(0);
        for (const TLPPostR& s : FPostyR) s.Post->OdczytStanu(kopia);
        for (const TLPPostD& d : FPostyD) d.Post->OdczytStanu(kopia);
        throw EORVAError("TLPost.OdczytStanu: błąd odczytu stanu");
    }
    TLPostStan::Oddaj(*this, S);
    FPominZmiane = true;
    return true;
}
