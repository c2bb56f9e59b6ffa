// Short states into colours: tracks and track circuits, points with their
// legs and the tracks that meet there (marks joined across the vertex),
// derailers, signals, block indicators and level crossings through the
// named parts of their templates.

#include "desks/diagram/pkw.h"
#include "core/colors.h"

#include <cmath>

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Poprawny;

namespace {

constexpr TColor kMorski = 0xC0C000;
constexpr TColor kWoda = 0xFFFF00;

constexpr TPKWParaKolorow kBrak{-1, -2};

// The colour of the first set of bytes 0-5 of a track's short state; the
// default colour when none is set.
TColor KolorToru(const TPKWStanSkrToru& t, TColor Domyslny)
{
    constexpr TColor Kolory[6] = {clWhite, clRed, clFuchsia, clLime, clYellow, kMorski};
    for (int32_t k = 0; k < 6; ++k) {
        if (t.b[k])
            return Kolory[k];
    }
    return Domyslny;
}

// The colour of points and derailers, and whether it stands for the whole
// element (a fault, a run-through, a lost detection); the first row wins.
TPKWParaKolorow KolorZwr(const TPKWStanSkrZW& s, TColor Domyslny, bool& Caly)
{
    const auto& z = s.z;
    const auto& t = s.t.b;
    Caly = z[0] || z[4] || z[3];
    if (z[0])
        return {clWhite, -2};
    if (z[4])
        return {clRed, -1};
    if (z[3])
        return {clWhite, -1};
    if (t[0])
        return {clWhite, -2};
    if (t[1])
        return {clRed, -2};
    if (t[2])
        return {clFuchsia, -2};
    if (t[3])
        return {clLime, -2};
    if (t[4])
        return {clYellow, -2};
    if (z[6])
        return {clYellow, -2};
    if (z[5])
        return {clFuchsia, -2};
    if (t[5])
        return {kMorski, -2};
    if (z[7])
        return {kWoda, -2};
    return {Domyslny, -2};
}

bool KolorTrasy(const TPKWStanSkrToru& t)
{
    return t.b[2] || t.b[3] || t.b[4];
}

// Sets the fill of polyline part p of a symbol state when the state has it.
void Wypelnij(TPKWStanSymb& s, int32_t p, TPKWParaKolorow k)
{
    if (p >= 0 && static_cast<size_t>(p) < s.PLinie.size())
        s.PLinie[p].Wypelnienie = k;
}

// The end of a mark line taking part in a join, and its reference copy.
struct TKoniecZnaku {
    TPKWLiniaP* Linia;
    const TPKWLiniaP* Wzor;
    bool Pierwszy;  // the first point, else the last
};

// Both mark lines end at the crossing of the lines through their end
// segments, taken from the reference copies (so joining again gives the
// same); parallel lines go back to their reference ends.
void Polacz(TKoniecZnaku a, TKoniecZnaku b)
{
    const TPKWLiniaP& Wa = *a.Wzor;
    const TPKWLiniaP& Wb = *b.Wzor;
    if (a.Linia->size() < 2 || b.Linia->size() < 2 || a.Linia->size() != Wa.size() || b.Linia->size() != Wb.size())
        return;
    const size_t ia = a.Pierwszy ? 0 : Wa.size() - 1;
    const size_t ib = b.Pierwszy ? 0 : Wb.size() - 1;
    const TPoint P1 = Wa[ia];
    const TPoint P2 = Wa[a.Pierwszy ? 1 : ia - 1];
    const TPoint Q1 = Wb[ib];
    const TPoint Q2 = Wb[b.Pierwszy ? 1 : ib - 1];
    const float d1x = static_cast<float>(P2.X) - P1.X;
    const float d1y = static_cast<float>(P2.Y) - P1.Y;
    const float d2x = static_cast<float>(Q2.X) - Q1.X;
    const float d2y = static_cast<float>(Q2.Y) - Q1.Y;
    const float den = d1x * d2y - d1y * d2x;
    if (den == 0) {
        (*a.Linia)[ia] = P1;
        (*b.Linia)[ib] = Q1;
        return;
    }
    const float u = ((static_cast<float>(Q1.X) - P1.X) * d2y - (static_cast<float>(Q1.Y) - P1.Y) * d2x) / den;
    const TPoint X{pkw::Zaokr(P1.X + static_cast<double>(pkw::Zaokr(u * d1x))),
                   pkw::Zaokr(P1.Y + static_cast<double>(pkw::Zaokr(u * d1y)))};
    (*a.Linia)[ia] = X;
    (*b.Linia)[ib] = X;
}

// Mark lines 1 and 2 of a track's body (the reference copies 0 and 1) or of
// one of its end pieces (2, 3 at the start; 4, 5 at the end).
void PolaczZnaki(TPKWTor& a, bool CialoA, bool PoczA, bool PierwszyA, TPKWTor& b, bool PoczB)
{
    for (size_t m = 0; m < 2; ++m) {
        std::array<TPKWLiniaP, 2>& La = CialoA ? a.ZnakCiala : (PoczA ? a.ZnakPocz : a.ZnakKon);
        const size_t wa = (CialoA ? 0 : (PoczA ? 2 : 4)) + m;
        std::array<TPKWLiniaP, 2>& Lb = PoczB ? b.ZnakPocz : b.ZnakKon;
        const size_t wb = (PoczB ? 2 : 4) + m;
        Polacz({&La[m], &a.ZnakWzor[wa], PierwszyA}, {&Lb[m], &b.ZnakWzor[wb], true});
    }
}

bool Widoczny(const TPKWParaKolorow& k)
{
    return k.Kolor >= 0 || k.Drugi >= 0;
}

}  // namespace

// ---- Tracks ----

void TPKW::TorUstawStanSkr(int32_t i, const TPKWStanSkrToru& s)
{
    if (!Poprawny(FTor, i))
        return;
    TPKWTor& t = FTor[i];
    t.StanSkr = s;
    const TColor c = KolorToru(s, FParam.KolorDomyslny);
    t.Stan.Kolor1 = {c, c};
    t.Stan.Flaga = s.b[6];
    t.Stan.Opis = s.Opis;
    FMiganieElementu(rTor, i);
}

void TPKW::TorUstawStanSkrObwodu(int32_t i, const TPKWStanSkrToru& Wlasny, const TPKWStanSkrToru& Inne)
{
    if (!Poprawny(FTor, i))
        return;
    for (int32_t j : FToryObwodu(FTor[i].Obwod))
        TorUstawStanSkr(j, j == i ? Wlasny : Inne);
}

const std::vector<int32_t>& TPKW::TorToryObwodu(int32_t i)
{
    static const std::vector<int32_t> Zadne;
    return Poprawny(FTor, i) ? FToryObwodu(FTor[i].Obwod) : Zadne;
}

// ---- Points ----

TPKWStanSkrZW TPKW::ZwrStanSkr(int32_t i) const
{
    return Poprawny(FZwr, i) ? FZwr[i].StanSkr : TPKWStanSkrZW{};
}

void TPKW::ZwrUstawStanSkr(int32_t i, const TPKWStanSkrZW& s)
{
    if (!Poprawny(FZwr, i))
        return;
    FZwr[i].StanSkr = s;
    bool Caly = false;
    const TPKWParaKolorow P = KolorZwr(s, FParam.KolorDomyslny, Caly);
    const bool Wskaznik = FParam.RozmiarWskaznikaZwr > 0;
    TPKWStanZwr st = ZwrStan(i);
    st.Kolor1 = (s.z[1] || (Caly && !Wskaznik)) ? P : kBrak;
    st.Kolor2 = (s.z[2] || (Caly && !Wskaznik)) ? P : kBrak;
    st.Kolor8 = (Caly && Wskaznik) ? P : kBrak;
    const TColor c = KolorToru(s.t, FParam.KolorDomyslny);
    const bool Trasa = KolorTrasy(s.t);
    // A route colour stays off the leg the points do not lie for.
    st.Kolor3 = {(s.z[2] && Trasa) ? FParam.KolorDomyslny : c, -2};
    st.Kolor4 = {(s.z[1] && Trasa) ? FParam.KolorDomyslny : c, -2};
    st.Kolor5 = {c, -2};
    st.Flaga1 = st.Flaga2 = st.Flaga3 = st.Flaga4 = st.Flaga5 = s.t.b[6];
    ZwrUstawStan(i, st);

    const TPKWZwr& z = FZwr[i];
    const int32_t Korzen = z.TorK;
    const int32_t Tor1 = z.Tor1;
    const int32_t Tor2 = z.Tor2;
    if (Korzen >= 0)
        TorUstawStanSkr(Korzen, s.t);
    auto BezTrasy = [&](bool Wyczysc) {
        TPKWStanSkrToru t = s.t;
        if (Wyczysc)
            t.b[1] = t.b[2] = t.b[3] = t.b[4] = false;
        return t;
    };
    if (Tor1 >= 0)
        TorUstawStanSkr(Tor1, BezTrasy(s.z[2] && Trasa));
    if (Tor2 >= 0)
        TorUstawStanSkr(Tor2, BezTrasy(s.z[1] && Trasa));
    FMiganieElementu(rZwr, i);
}

void TPKW::ZwrUstawStan(int32_t i, const TPKWStanZwr& Stan)
{
    if (!Poprawny(FZwr, i))
        return;
    FZwr[i].Stan = Stan;
    FZwrNaTory(i);
    // The copies went onto the root and the branches.
    for (int32_t t : {FZwr[i].TorK, FZwr[i].Tor1, FZwr[i].Tor2})
        FMiganieElementu(rTor, t);
    FMiganieElementu(rZwr, i);
}

// A points state copied onto the root and branch tracks.
void TPKW::FZwrNaTory(int32_t i)
{
    const TPKWZwr& z = FZwr[i];
    const TPKWStanZwr& st = z.Stan;
    auto Znaki = [&st](TPKWStanToru& s, bool Sa, bool WartosciNaBrak) {
        if (Sa) {
            s.Kolor2 = st.Kolor6;
            s.Kolor3 = st.Kolor7;
            s.Wartosc1 = st.Wartosc1;
            s.Wartosc2 = st.Wartosc2;
        } else {
            s.Kolor2 = s.Kolor3 = kBrak;
            if (WartosciNaBrak)
                s.Wartosc1 = s.Wartosc2 = -1;
        }
    };

    TPKWTor* R = nullptr;
    bool RPocz = false;
    if (Poprawny(FTor, z.TorK) && (FTor[z.TorK].ZwrPocz == i || FTor[z.TorK].ZwrKon == i)) {
        R = &FTor[z.TorK];
        RPocz = R->ZwrPocz == i;
        R->Stan.Kolor1 = st.Kolor5;
        R->Stan.Flaga = st.Flaga3;
        Znaki(R->Stan, st.Znacznik3, true);
    }
    // A branch: its end piece at the points takes the position colour, its
    // body the leg colour; reports whether the points are at its start.
    auto Galaz = [&](int32_t Nr, const TPKWParaKolorow& Poz, bool PodwOdc, const TPKWParaKolorow& Noga, bool Podw,
                     bool Znak, bool& Pocz) -> TPKWTor* {
        if (!Poprawny(FTor, Nr))
            return nullptr;
        TPKWTor& t = FTor[Nr];
        Pocz = t.ZwrPocz == i;
        if (t.ZwrPocz == i) {
            t.KoloryOdcPocz = Poz;
            t.OdcPoczPodw = PodwOdc;
        }
        if (t.ZwrKon == i) {
            t.KoloryOdcKon = Poz;
            t.OdcKonPodw = PodwOdc;
        }
        if (t.ZwrPocz == i || t.ZwrKon == i) {
            t.Stan.Kolor1 = Noga;
            t.Stan.Flaga = Podw;
            Znaki(t.Stan, Znak, false);
        }
        return &t;
    };
    bool T1Pocz = false;
    bool T2Pocz = false;
    TPKWTor* T1 = Galaz(z.Tor1, st.Kolor1, st.Flaga4, st.Kolor3, st.Flaga1, st.Znacznik1, T1Pocz);
    TPKWTor* T2 = Galaz(z.Tor2, st.Kolor2, st.Flaga5, st.Kolor4, st.Flaga2, st.Znacznik2, T2Pocz);

    if (!(Widoczny(st.Kolor6) || Widoczny(st.Kolor7)))
        return;
    // The marked branch: the first when marked, else the second.
    auto Oznaczona = [](bool Z1, TPKWTor* B1, bool P1, bool Z2, TPKWTor* B2, bool P2, bool& Pocz) -> TPKWTor* {
        if (Z1 && B1 != nullptr) {
            Pocz = P1;
            return B1;
        }
        if (Z2 && B2 != nullptr) {
            Pocz = P2;
            return B2;
        }
        return nullptr;
    };
    bool GPocz = false;
    TPKWTor* G = Oznaczona(st.Znacznik1, T1, T1Pocz, st.Znacznik2, T2, T2Pocz, GPocz);
    if (G == nullptr)
        return;
    if (R != nullptr) {
        PolaczZnaki(*R, true, false, RPocz, *G, GPocz);
    } else if (Poprawny(FZwr, z.Sprz)) {
        // Without a root the coupled points' marked branch stands in for it.
        const int32_t k = z.Sprz;
        const TPKWZwr& K = FZwr[k];
        TPKWTor* K1 = Poprawny(FTor, K.Tor1) ? &FTor[K.Tor1] : nullptr;
        TPKWTor* K2 = Poprawny(FTor, K.Tor2) ? &FTor[K.Tor2] : nullptr;
        bool XPocz = false;
        TPKWTor* X = Oznaczona(K.Stan.Znacznik1, K1, K1 && K1->ZwrPocz == k, K.Stan.Znacznik2, K2,
                               K2 && K2->ZwrPocz == k, XPocz);
        if (X != nullptr)
            PolaczZnaki(*X, false, XPocz, true, *G, GPocz);
    }
}

// ---- Derailers, signals, blocks, crossings ----

void TPKW::WkUstawStanSkr(int32_t i, const TPKWStanSkrZW& s)
{
    if (!Poprawny(FWk, i))
        return;
    FWk[i].StanSkr = s;
    const int32_t Sz = FWk[i].NrSzSymb2;
    if (Sz >= 0) {
        const int32_t Tor = SzSymbZnajdzPLinie(Sz, "tor");
        const int32_t Zmk = SzSymbZnajdzPLinie(Sz, "zmk");
        const int32_t Otw = SzSymbZnajdzPLinie(Sz, "otw");
        const int32_t Kwbk = SzSymbZnajdzPLinie(Sz, "kwbk");
        if (Tor >= 0 && Zmk >= 0 && Otw >= 0) {
            bool Caly = false;
            const TPKWParaKolorow P = KolorZwr(s, FParam.KolorDomyslny, Caly);
            // A template with its own "kwbk" part shows the whole-element
            // colour there alone.
            const bool Bez = Kwbk < 0;
            TPKWStanSymb st = WkStanSymb(i);
            Wypelnij(st, Zmk, (s.z[1] || (Caly && Bez)) ? P : kBrak);
            Wypelnij(st, Tor, (s.z[2] || (Caly && Bez)) ? P : kBrak);
            Wypelnij(st, Otw, (s.z[2] || (Caly && Bez)) ? P : kBrak);
            if (!Bez)
                Wypelnij(st, Kwbk, Caly ? P : kBrak);
            WkUstawStanSymb(i, st);
        }
    }
    if (FWk[i].Tor1 >= 0)
        TorUstawStanSkr(FWk[i].Tor1, s.t);
    if (FWk[i].Tor2 >= 0)
        TorUstawStanSkr(FWk[i].Tor2, s.t);
    FMiganieElementu(rWk, i);
}

void TPKW::SygnUstawStanSkr(int32_t i, const TPKWStanSkrSygn& s)
{
    if (!Poprawny(FSygn, i))
        return;
    FSygn[i].StanSkr = s;
    const int32_t Sz = FSygn[i].NrSzSymb2;
    if (Sz < 0)
        return;
    const int32_t Syg = SzSymbZnajdzPLinie(Sz, "syg");
    const int32_t Sygm = SzSymbZnajdzPLinie(Sz, "sygm");
    if (Syg < 0 && Sygm < 0)
        return;
    const auto& f = s.s;
    TPKWParaKolorow k{FParam.KolorDomyslny, -2};
    if (f[0])
        k = {clWhite, -2};
    else if (f[1])
        k = {clWhite, -1};
    else if (f[2])
        k = {clLime, -2};
    else if (f[3])
        k = {clYellow, -2};
    else if (f[6])
        k = {clRed, -1};
    else if (f[7])
        k = {clFuchsia, -2};
    else if (f[8])
        k = {kMorski, -2};
    else if (f[4])
        k = {clRed, -2};
    else if (f[5])
        k = {clMaroon, -2};
    TPKWStanSymb st = SygnStanSymb(i);
    Wypelnij(st, Syg, k);
    Wypelnij(st, Sygm, k);
    SygnUstawStanSymb(i, st);
}

void TPKW::BlokUstawStanSkr(int32_t i, const TPKWStanSkrBlok& s)
{
    if (!Poprawny(FBlok, i))
        return;
    FBlok[i].StanSkr = s;
    const int32_t Sz = FBlok[i].NrSzSymb2;
    if (Sz < 0)
        return;
    const int32_t StPrz = SzSymbZnajdzPLinie(Sz, "stprz");
    const int32_t StOdj = SzSymbZnajdzPLinie(Sz, "stodj");
    const int32_t PrPrz = SzSymbZnajdzPLinie(Sz, "prprz");
    const int32_t PrOdj = SzSymbZnajdzPLinie(Sz, "prodj");
    const int32_t PrSr = SzSymbZnajdzPLinie(Sz, "prsr");
    if (StPrz < 0 || StOdj < 0 || PrPrz < 0 || PrOdj < 0 || PrSr < 0)
        return;
    const TColor D = FParam.KolorDomyslny;
    TPKWParaKolorow stprz{D, -2}, stodj{D, -2}, prprz{-1, -2}, prodj{-1, -2}, prsr{D, -2};
    const auto& k = s.k;
    // The direction's own parts (st, pr) for "przyjęcie" (k3) or "odjazd"
    // (k2); the other direction's stand and the middle part go dark.
    auto Kierunek = [&](TPKWParaKolorow& St, TPKWParaKolorow& Pr, TPKWParaKolorow& StInny) {
        St.Kolor = Pr.Kolor = clYellow;
        StInny.Kolor = prsr.Kolor = -1;
        if (k[7])
            St.Kolor = Pr.Kolor = clFuchsia;
        if (k[5])
            St.Kolor = Pr.Kolor = clRed;
        if (k[4])
            Pr.Kolor = clRed;
        if (k[1])
            St.Drugi = -1;
        if (k[6])
            Pr.Drugi = -1;
    };
    if (k[0]) {
        stprz.Kolor = stodj.Kolor = prsr.Kolor = clWhite;
    } else if (k[3]) {
        Kierunek(stprz, prprz, stodj);
    } else if (k[2]) {
        Kierunek(stodj, prodj, stprz);
    }
    TPKWStanSymb st = BlokStanSymb(i);
    Wypelnij(st, StPrz, stprz);
    Wypelnij(st, StOdj, stodj);
    Wypelnij(st, PrPrz, prprz);
    Wypelnij(st, PrOdj, prodj);
    Wypelnij(st, PrSr, prsr);
    BlokUstawStanSymb(i, st);
}

void TPKW::PrzejUstawStanSkr(int32_t i, const TPKWStanSkrPrzej& s)
{
    if (!Poprawny(FPrzej, i))
        return;
    FPrzej[i].StanSkr = s;
    const int32_t Sz1 = FPrzej[i].NrSzSymb[1];
    const int32_t Sz2 = FPrzej[i].NrSzSymb[3];
    if (Sz1 < 0 || Sz2 < 0)
        return;
    const int32_t K1 = SzSymbZnajdzPLinie(Sz1, "koniec");
    const int32_t K2 = SzSymbZnajdzPLinie(Sz2, "koniec");
    if (K1 < 0 || K2 < 0)
        return;
    const auto& p = s.p;
    TColor Obszar = clFuchsia;
    TColor Czesc = clFuchsia;
    bool Miga = false;
    if (p[0]) {
        Obszar = Czesc = clWhite;
    } else if (p[2]) {
        Obszar = FParam.KolorDomyslny;
        Czesc = p[3] ? clYellow : FParam.KolorDomyslny;
    } else if (!p[1]) {
        Miga = true;
    }
    const TColor Drugi = Miga ? -1 : -2;
    TPKWStanObszaru o = PrzejStanObszaru(i);
    o.Obszar = {Obszar, Drugi};
    PrzejUstawStanObszaru(i, o);
    TPKWStanSymb st1 = PrzejStanSymb(i, 1);
    Wypelnij(st1, K1, {Czesc, Drugi});
    PrzejUstawStanSymb(i, 1, st1);
    TPKWStanSymb st2 = PrzejStanSymb(i, 2);
    Wypelnij(st2, K2, {Czesc, Drugi});
    PrzejUstawStanSymb(i, 2, st2);
}
