// The table interlocking's part of a saved state: the dynamic state of every
// element, after nine element counts (the excluded-route columns are not
// counted) and ending with a 32-bit 0. Values are little-endian and
// byte-packed: flags one byte each, numbers 32-bit.
//
// One routine lists the fields in stream order for both directions. Reading
// goes into a copy of the element lists that replaces the model's own only
// when the whole record was read and its end mark is 0, so a refused or
// broken record leaves the model as it was.

#include <cstdint>
#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "interlocking/mzt.h"

namespace {

// What the record restores, with the model's own member names so that one
// field list serves the model (writing) and the copy (reading).
struct TStanMZT {
    bool PrzelWar = false;
    bool PrzelBLin = false;
    std::vector<TMZTZW> ZW;
    std::vector<TMZTSygn> Sygn;
    std::vector<TMZTBLin> BLin;
    std::vector<TMZTNONP> NO;
    std::vector<TMZTNONP> NP;
    std::vector<TMZTPrzej> Przej;
    std::vector<TMZTPrzeb> Przeb;
    std::vector<TMZTIt> It;
    std::vector<TMZTLnSz> LnSz;
};

// Everything after the counts, the end mark excluded.
template <typename P, typename M>
void PolaStanu(P& p, M& m)
{
    p.B(m.PrzelWar);
    p.B(m.PrzelBLin);
    for (auto& z : m.ZW) {
        auto& s = z.Stan;
        for (auto* b : {&s.KnP, &s.KnM, &s.NastP, &s.NastM, &s.PolP, &s.PolM, &s.Alarm, &s.NieTab, &s.Zmk,
                        &s.Utw, &s.WymZw, &s.WymO, &s.WymD, &s.ZmkPara, &s.UtwPara, &s.UtwIt, &s.UtwDoIt,
                        &s.ZajIt, &s.ZajItPara})
            p.B(*b);
        p.B(z.Zm);
    }
    for (auto& s : m.Sygn) {
        p.B(s.Zm);
        p.I32(s.V1);
        p.I32(s.V2);
        p.I32(s.Wysw);
        p.I32(s.CzasSz);
        for (auto* b : {&s.Sz, &s.W19, &s.W20, &s.W24, &s.SzNO, &s.BzpPoc, &s.BzpMan}) p.B(*b);
    }
    for (auto& b : m.BLin) {
        for (auto* f : {&b.SWj, &b.SWyj, &b.SzWj, &b.SzWyj, &b.UtwWj, &b.UtwWyj, &b.MP}) p.B(*f);
        p.U8(b.StanSyg);
    }
    for (auto* lista : {&m.NO, &m.NP}) {
        for (auto& e : *lista) {
            for (auto* b : {&e.W, &e.Uzyty, &e.UzytySz, &e.Wyj}) p.B(*b);
        }
    }
    for (auto& x : m.Przej) {
        for (auto* b : {&x.Stan.ZamkKn, &x.Stan.OtwKn, &x.Stan.Utw, &x.Zm}) p.B(*b);
    }
    for (auto& r : m.Przeb) {
        for (auto* b : {&r.Zmk, &r.Utw, &r.ZwolnPelne, &r.ZwolnZaj1, &r.ZwolnZaj2, &r.SygnWol, &r.SygnByl, &r.War})
            p.B(*b);
        p.I32(r.Rez);
        p.B(r.Zm);
    }
    for (auto& t : m.It) {
        for (auto* b : {&t.Zaj, &t.Utw, &t.UtwDo, &t.Zm}) p.B(*b);
    }
    for (auto& l : m.LnSz) p.B(l.W);
}

template <typename M>
std::vector<int32_t> Liczby(const M& m)
{
    auto n = [](std::size_t r) { return static_cast<int32_t>(r); };
    return {n(m.ZW.size()), n(m.Sygn.size()), n(m.BLin.size()), n(m.NO.size()),  n(m.NP.size()),
            n(m.Przej.size()), n(m.Przeb.size()), n(m.It.size()), n(m.LnSz.size())};
}

}  // namespace

void TMZT::ZapisStanu(TStream& Strumien)
{
    TZapisPol p(Strumien);
    for (int32_t n : Liczby(*this)) p.I32(n);
    PolaStanu(p, *this);
    int32_t koniec = 0;
    p.I32(koniec);
}

void TMZT::PrzyjmijKodyBajtowe()
{
    // States saved while the desk handed the codes below 0 over as bytes
    // hold 252 to 255 for -4 to -1; no shown aspect is that fast. The
    // controls derived from them are derived again.
    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        int32_t& w = Sygn[i].Wysw;
        if (w < 252 || w > 255) continue;
        w -= 256;
        ZaznaczZalezneOdWysw(static_cast<int32_t>(i));
    }
}

bool TMZT::OdczytStanu(TStream& Strumien)
{
    try {
        for (const int32_t n : Liczby(*this)) {
            if (StreamReadIntValue(Strumien) != n) return false;
        }
        TStanMZT k{PrzelWar, PrzelBLin, ZW, Sygn, BLin, NO, NP, Przej, Przeb, It, LnSz};
        TOdczytPol p(Strumien);
        PolaStanu(p, k);
        if (StreamReadIntValue(Strumien) != 0) return false;
        PrzelWar = k.PrzelWar;
        PrzelBLin = k.PrzelBLin;
        ZW = std::move(k.ZW);
        Sygn = std::move(k.Sygn);
        BLin = std::move(k.BLin);
        NO = std::move(k.NO);
        NP = std::move(k.NP);
        Przej = std::move(k.Przej);
        Przeb = std::move(k.Przeb);
        It = std::move(k.It);
        LnSz = std::move(k.LnSz);
        PrzyjmijKodyBajtowe();
        return true;
    } catch (const EStreamError&) {
        return false;
    }
}
