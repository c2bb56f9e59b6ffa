// TPostR: the station's record in the neighbour lines' part of the saved
// state. One field list serves both directions. The record carries what
// changes while the station runs; the track list, the settings read from
// the post file and the surnames are the station's already. Bytes the
// station does not hold (reserved lists and fields) are written as zeros,
// or -1 where the format has it, and skipped when read.

#include "core/state_fields.h"
#include "neighbours/posts/postr.h"

namespace {

// Sizes of the fixed parts, for the counts' checks against the bytes left.
constexpr int64_t kPoc = 285;
constexpr int64_t kTor = 880;
constexpr int64_t kOdp = 396;
constexpr int64_t kKrotki = 65;

template <class V>
void PolaPociagu(V& v, TPRPoc& p)
{
    ListaZLicznikiem(v, p.ToryKand, 4, [&v](int32_t& k) { v.I32(k); });
    v.B(p.DoKm);
    v.B(p.DlaZMK);
    v.Pomin(17 + 8);
    v.I32(p.VWyj);
    v.Pomin(5 * 4);
    v.I32(p.Prior);
    v.Krotki(p.Numer, 64);
    v.Krotki(p.Obieg, 64);
    v.Pomin(4);
    v.Tekst(p.Zestaw);
    v.Tekst(p.Opis);
    v.Krotki(p.NumerW4, 16);
    v.Krotki(p.Tekst10, 16);
    v.Krotki(p.Tekst11, 16);
    v.Krotki(p.Cel, 16);
    v.I32(p.TOdj);
    for (bool* b : {&p.Usun, &p.Pozw, &p.ZadPozw, &p.OdjZapow, &p.ZglSn, &p.WblZad, &p.NmpZapl, &p.Zatrz}) v.B(*b);
    int32_t zastrzezone = -1;
    v.I32(zastrzezone);
}

template <class V>
void PolaToru(V& v, TPRTor& t)
{
    v.B(t.R2K);
    v.B(t.TZP);
    v.B(t.ZMK);
    v.Krotki(t.Wstrzymanie, 32);
    ListaZLicznikiem(v, t.Pociagi, kPoc, [&v](TPRPoc& p) { PolaPociagu(v, p); });
    v.Krotki(t.NumerWj, 64);
    v.I32(t.TCoZ);
    v.Krotki(t.NumerP, 64);
    v.Krotki(t.NumerSzl, 64);
    ListaZLicznikiem(v, t.Numery, kKrotki, [&v](std::string& s) { v.Krotki(s, 64); });
    for (int32_t* i : {&t.TTryb, &t.Tryb, &t.TTrybP, &t.TPozw, &t.TSprSZ, &t.TrybP}) v.I32(*i);
    bool zastrzezone = false;
    for (bool* b : {&t.SemWj, &t.SemWyj, &t.UtwWj, &t.UtwWyj, &t.SemWjZgl, &t.SemWyjZgl, &t.UtwWjZgl, &t.UtwWyjZgl,
                    &t.ItZajete, &t.DozSemWyj, &t.DozUtwWyj, &t.StanMW, &t.StanMO, &t.StanSZ, &t.StanMK,
                    &zastrzezone, &t.Wbl2, &t.PytCoWyj})
        v.B(*b);
    v.Krotki(t.NumerOdj, 64);
    v.B(t.Szl);
    v.Krotki(t.NumerPoz, 64);
    v.B(t.Wbl);
    for (std::string* s : {&t.NumerPrzyj, &t.GodzPrzyj, &t.NumerPrzej, &t.GodzPrzej, &t.NumerR2K, &t.GodzR2K,
                           &t.NumerPoz2})
        v.Krotki(*s, 64);
    v.I32(t.TAwj);
    ListaZLicznikiem(v, t.Numery2, kKrotki, [&v](std::string& s) { v.Krotki(s, 64); });
}

// Items 3 to 20 of the record, after the two counts that identify it.
template <class V>
void PolaStacji(V& v, TPostRStan& S, int32_t& PrOp, int32_t& PrDod)
{
    v.I32(PrOp);
    v.I32(PrDod);
    v.F64(S.Czas);
    v.I32(S.NrDyzurnego);
    v.B(S.Kobieta);
    v.I16(S.TCoWyj);
    v.I32(S.TKoniec);
    v.B(S.Rozlaczyl);
    v.I32(S.TRozlaczyl);
    v.I32(S.TOdDzw);
    ListaZLicznikiem(v, S.PowtTel, 4 + 17, [&v](TPRPowtTel& p) {
        v.Tekst(p.Tekst);
        v.Krotki(p.Klucz, 16);
    });
    ListaZLicznikiem(v, S.OpisyPoc, 11 * 4 + 1 + 8, [&v](TPROpisPoc& o) {
        for (std::string* s : {&o.Numer, &o.C, &o.CZ, &o.CD, &o.CO, &o.CP, &o.V, &o.VZ, &o.VD, &o.VO, &o.VP})
            v.Tekst(*s);
        v.B(o.Uzp);
        v.I32(o.TWyg);
        v.I32(o.TUzp);
    });
    ListaZLicznikiem(v, S.UsterkiPrzej, 66, [&v](TPRUsterka& u) {
        v.Krotki(u.Ogr, 32);
        v.Krotki(u.Tory, 32);
    });
    // The reserved list of trains is always empty.
    std::vector<TPRPoc> zastrzezone;
    ListaZLicznikiem(v, zastrzezone, kPoc, [&v](TPRPoc& p) { PolaPociagu(v, p); });
    ListaZLicznikiem(v, S.KolejkaOdj, kPoc, [&v](TPRPoc& p) { PolaPociagu(v, p); });
    for (TPRTor& t : S.TorySzl) PolaToru(v, t);
    ListaZLicznikiem(v, S.Zdarzenia, kOdp, [&v](TPROdp& z) {
        v.I32(z.Rodzaj);
        v.I32(z.T);
        v.Krotki(z.Klucz1, 128);
        v.Krotki(z.Klucz2, 128);
        v.Krotki(z.Klucz3, 128);
        v.Pomin(1);
    });
}

}  // namespace

void TPostR::ZapisStanu(TStream& Strumien) const
{
    TZapisPol v(Strumien);
    int32_t zastrzezona = 0;
    int32_t sloty = static_cast<int32_t>(S.TorySzl.size());
    v.I32(zastrzezona);
    v.I32(sloty);
    // The field list takes the record by reference; writing changes nothing.
    TPostRStan kopia = S;
    int32_t op = PrOp;
    int32_t dod = PrDod;
    PolaStacji(v, kopia, op, dod);
}

bool TPostR::OdczytStanu(TStream& Strumien)
{
    TPostRStan nowy = S;
    int32_t op = PrOp;
    int32_t dod = PrDod;
    try {
        TOdczytPol v(Strumien);
        // A record of another station is refused before anything else is read.
        int32_t zastrzezona = 0;
        v.I32(zastrzezona);
        if (zastrzezona != 0) return false;
        int32_t sloty = 0;
        v.I32(sloty);
        if (sloty != static_cast<int32_t>(S.TorySzl.size())) return false;
        PolaStacji(v, nowy, op, dod);
    } catch (const EStreamError&) {
        return false;
    }
    // The time within the week: stepping from any other would run for ever.
    if (!(nowy.Czas >= 0.0 && nowy.Czas < 7.0)) return false;
    // Taken over only when whole: a broken record leaves the station as it was.
    S = std::move(nowy);
    PrOp = op;
    PrDod = dod;
    return true;
}
