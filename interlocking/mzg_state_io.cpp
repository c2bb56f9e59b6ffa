// The route interlocking's block of a saved state: sixteen element counts,
// the run-time fields of every element kind, the locked routes, the
// model's flags, the fault prefixes, the simulated run and an end mark 0.
// The configuration is not saved: a block is read only into a model of the
// same schema, which the counts guard.
//
// State records and route element records go as their fixed byte images,
// written and read field by field (padding written as 0). One routine lists
// the fields for both directions. Reading goes into a copy that replaces
// the model's own lists only when the whole block was read, its end mark is
// 0 and every index of a restored route lies in its list, so a refused
// block leaves the model as it was.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// What the block restores, with the model's own member names so that one
// field list serves the model (writing) and the copy (reading).
struct TStanMZG {
    // The order of the members matters: OdczytStanu fills this aggregate by position. A member
    // inserted or moved here needs the same change there, and neighbours of one type, such as
    // TabNO and TabNP or SymZaj, SymZwol and SymSygn, would be swapped without a compile error.
    std::vector<TMZGModulZal> Moduly;
    std::vector<TMZGSygn> TabSygn;
    std::vector<TMZGTor> TabTor;
    std::vector<TMZGBLin> TabBLin;
    std::vector<TMZGDo> TabDo;
    std::vector<TMZGWar> TabWar;
    std::vector<TMZGGrSekc> TabSekc;
    std::vector<TMZGZW> TabZW;
    std::vector<TMZGST> TabST;
    std::vector<TMZGPrzej> TabPrzej;
    std::vector<TMZGUzal> TabUzal;
    std::vector<TMZGIt> TabIt;
    std::vector<TMZGNONP> TabNO;
    std::vector<TMZGNONP> TabNP;
    std::vector<TMZGLnSz> TabLnSz;
    std::vector<TMZGRejonMan> TabRejonMan;
    TMZGTablicaPrzeb PrzebZap;
    bool ZmianaStanow = false;
    bool ZmianaPrzeb = false;
    int32_t CzasNap = 0;
    bool ZmianaBLin = false;
    TOUArrayOfString PrefAwIt[3];
    float SymOkres = 0.0f;
    int32_t SymTakt = 0;
    std::vector<TMZGSymWpis> SymZaj;
    std::vector<TMZGSymWpis> SymZwol;
    std::vector<TMZGSymWpis> SymSygn;
};

// The smallest a section and a route can be in the stream, for the check
// of their counts against the bytes that remain.
constexpr int64_t MinSekcja = 48;
// Made up of 14 integers (56 bytes), 5 Booleans, three list counts (12) and a DrOchr whose own
// lists are empty (48 = MinSekcja), before the bytes of Nazwa. A new field in Przebieg or Sekcja
// should be added to these bounds too.
constexpr int64_t MinPrzebieg = 121;

// Pointers let one braced list serve both directions, since each Boolean is written from or read
// into its own place. The order in the list is the byte order of the image.
template <typename P>
void Bajty(P& p, std::initializer_list<bool*> Pola)
{
    for (bool* b : Pola) p.B(*b);
}

// Three bytes, so a record that ends with its fault flags needs one byte of padding after them. An
// Obraz overload must stand above the code that calls it: the record types lie outside this
// unnamed namespace, so argument-dependent lookup would not find a later one.
template <typename P>
void Obraz(P& p, TMZGStanyAw& a)
{
    Bajty(p, {&a.Aw0, &a.Aw1, &a.Aw2});
}

// 21 Booleans and the 3 fault flags fill 24 bytes exactly, so nothing is skipped and an enclosing
// record can continue right after it.
template <typename P>
void Obraz(P& p, TMZGStanIt& s)
{
    Bajty(p, {&s.Utw, &s.UtwPoc, &s.UtwMan, &s.ZwCzas, &s.DoZwCzas, &s.UtwDo, &s.DoTrzym, &s.K12, &s.K21, &s.NastPoc,
              &s.NastMan, &s.NastDo, &s.NastK12, &s.NastK21, &s.Zaj, &s.Zamk, &s.Zer, &s.Rm, &s.Ln, &s.ItUtw,
              &s.ItNast});
    Obraz(p, s.Aw);
}

template <typename P>
void Obraz(P& p, TMZGStanTor& s)
{
    Obraz(p, s.It);
    p.I32(s.WartSpec);
    p.B(s.Numery);
    p.Pomin(3);
}

template <typename P>
void Obraz(P& p, TMZGStanZW& s)
{
    Bajty(p, {&s.KnP, &s.KnM, &s.NastP, &s.NastM, &s.PolP, &s.PolM, &s.ZadP, &s.ZadM, &s.Alarm, &s.BrakKn, &s.Stop,
              &s.Rm, &s.Ln, &s.Trzym, &s.TrzymDroga, &s.TrzymOb, &s.TrzymDo, &s.TrzymRm, &s.SprzTrzym, &s.SprzZaj});
    // The 20 Booleans before it and the 24 bytes of the circuit part end at byte 44, already a
    // multiple of 4, so WartSpec follows without padding. The switch's own Aw then takes bytes 48
    // to 50 and the skipped byte closes the image at 52.
    Obraz(p, s.It);
    p.I32(s.WartSpec);
    Obraz(p, s.Aw);
    p.Pomin(1);
}

template <typename P>
void Obraz(P& p, TMZGStanST& s)
{
    Bajty(p, {&s.Poz12, &s.Poz34, &s.Zad12, &s.Zad34, &s.Blok});
    Obraz(p, s.It);
    // The circuit part starts at byte 5 here and ends at 29; three skipped bytes bring WartSpec to
    // 32.
    p.Pomin(3);
    p.I32(s.WartSpec);
}

template <typename P>
void Obraz(P& p, TMZGStanSygn& s)
{
    Bajty(p, {&s.Stoj, &s.Poc, &s.Man, &s.Sz, &s.Poc2, &s.Stop, &s.ZwCzasP, &s.ZwCzasK, &s.DoTrzym, &s.Rm, &s.Ln,
              &s.UtwPoc, &s.UtwMan, &s.UtwP, &s.UtwK, &s.NastPoc, &s.NastMan, &s.NastP, &s.NastK, &s.Grupa,
              &s.WPrzeb});
    // 21 Booleans end at byte 21, so three bytes are skipped to put WartSpec at 24. Another
    // Boolean in the record would take one of them, and the skip would have to shrink to 2.
    p.Pomin(3);
    p.I32(s.WartSpec);
    Obraz(p, s.Aw);
    p.Pomin(1);
}

template <typename P>
void Obraz(P& p, TMZGStanBLin& s)
{
    p.I32(s.SygnWj);
    Bajty(p, {&s.SWj, &s.SWyj, &s.SzWj, &s.SzWyj, &s.UtwWj, &s.UtwWyj, &s.ZajOdc});
    Obraz(p, s.Aw);
    // Here the fault flags come before WartSpec: 4 + 7 + 3 = 14, and two skipped bytes align it at
    // 16.
    p.Pomin(2);
    p.I32(s.WartSpec);
}

template <typename P>
void Obraz(P& p, TMZGStanDo& s)
{
    Bajty(p, {&s.Nast, &s.Utw, &s.ZwCzas, &s.Trzym});
    p.I32(s.WartSpec);
}

template <typename P>
void Obraz(P& p, TMZGStanSekc& s)
{
    Bajty(p, {&s.Nast, &s.Utw, &s.Poc, &s.Man, &s.Kgrs, &s.BezKgrs, &s.ZwCzas});
    p.Pomin(1);
    p.I32(s.WartSpec);
}

template <typename P>
void Obraz(P& p, TMZGStanPrzej& s)
{
    Bajty(p, {&s.Zamk, &s.Otw, &s.UtwPoc, &s.UtwDo, &s.UtwMan, &s.NastPoc, &s.NastDo, &s.NastMan, &s.Utw, &s.Nast});
    p.Pomin(2);
    p.I32(s.WartSpec);
    Obraz(p, s.Aw);
    p.Pomin(1);
}

template <typename P>
void Obraz(P& p, TMZGStanUzal& s)
{
    p.I32(s.SygnModul);
    Bajty(p, {&s.K12, &s.K21, &s.UtwPoc, &s.UtwDo, &s.UtwMan, &s.NastPoc, &s.NastDo, &s.NastMan, &s.Utw, &s.Nast,
              &s.SygnZezw, &s.ZajIt});
    p.I32(s.WartSpec);
    Obraz(p, s.Aw);
    p.Pomin(1);
}

template <typename P>
void Obraz(P& p, TMZGStanWar& s)
{
    Bajty(p, {&s.K12, &s.K21, &s.Poc, &s.Man, &s.Nast, &s.Utw});
    p.Pomin(2);
    p.I32(s.WartSpec);
}

// ---- Route element records ----

template <typename P>
void Obraz(P& p, TMZGItPrzeb& e)
{
    p.I32(e.It);
    Bajty(p, {&e.D, &e.Ob, &e.Ukr});
    p.Pomin(1);
    p.I32(e.Kol);
    p.I32(e.Gwob);
}

// 4 + 8 + 3 * 4 + 5 + 3 = 32 bytes, the size that Sekcja passes to Obrazy for this list.
template <typename P>
void Obraz(P& p, TMZGZWPrzeb& e)
{
    p.I32(e.ZW);
    Bajty(p, {&e.Plus, &e.Minus, &e.Droga, &e.Ob, &e.Du, &e.Od, &e.Zwn, &e.Zwz});
    p.I32(e.Kol);
    p.I32(e.Gwob);
    p.I32(e.Gwobz);
    Bajty(p, {&e.Us, &e.Nk, &e.Kn, &e.Przest, &e.Ukr});
    p.Pomin(3);
}

template <typename P>
void Obraz(P& p, TMZGSTPrzeb& e)
{
    p.I32(e.ST);
    Bajty(p, {&e.KA, &e.KB, &e.Tor12, &e.Tor34});
    p.I32(e.Kol);
}

template <typename P>
void Obraz(P& p, TMZGTorPrzeb& e)
{
    p.I32(e.Tor);
    Bajty(p, {&e.K12, &e.K21, &e.Npt});
    p.Pomin(1);
    p.I32(e.Kol);
}

template <typename P>
void Obraz(P& p, TMZGSygnPrzeb& e)
{
    p.I32(e.Sygn);
    p.I32(e.Kol);
    p.I32(e.Gwob);
}

template <typename P>
void Obraz(P& p, TMZGModPrzeb& e)
{
    p.I32(e.Modul);
    Bajty(p, {&e.K12, &e.K21, &e.K13, &e.K31, &e.K34, &e.K43});
    p.Pomin(2);
    p.I32(e.Kol);
}

// A list with its count: read, the list takes the stored length.
template <typename P, typename T, typename F>
void Lista(P& p, std::vector<T>& v, int64_t MinRozmiar, F&& Element)
{
    // Writing puts out the list's own length; reading returns the stored one. The count has to
    // pass the check against the remaining bytes before the resize, or a damaged count could ask
    // for a huge allocation.
    const int32_t n = p.Licznik(v.size(), MinRozmiar);
    // Elements that survive the resize still hold the values of the copied model. A route field
    // left out of the lists above and below would therefore keep the value of whichever route
    // stood at that position before.
    if constexpr (P::Czyta) v.resize(static_cast<size_t>(n));
    for (T& e : v) Element(e);
}

// For lists of fixed-size records. Rozmiar must follow the bytes that the Obraz of T handles, so a
// field added to a record changes the figure at the call as well.
template <typename P, typename T>
void Obrazy(P& p, std::vector<T>& v, int64_t Rozmiar)
{
    Lista(p, v, Rozmiar, [&p](T& e) { Obraz(p, e); });
}

// Serves both the sections of a route and its single DrOchr. With every list empty it takes six
// counts (24 bytes), five integers (20) and four Booleans, which gives MinSekcja.
template <typename P>
void Sekcja(P& p, TMZGSekcja& s)
{
    Obrazy(p, s.It, 16);
    p.I32(s.ItZw1);
    p.I32(s.ItZw2);
    p.B(s.ZwMan);
    Obrazy(p, s.ZW, 32);
    Obrazy(p, s.ST, 12);
    Obrazy(p, s.Tor, 12);
    Obrazy(p, s.Sygn, 12);
    Obrazy(p, s.Mod, 16);
    p.I32(s.Grs);
    p.B(s.Kgrs);
    p.I32(s.Do);
    p.I32(s.Stan);
    p.B(s.ZwManZaj);
    p.B(s.ZajPocz);
}

template <typename P>
void Przebieg(P& p, TMZGPrzebieg& r)
{
    Lista(p, r.Sekcje, MinSekcja, [&p](TMZGSekcja& s) { Sekcja(p, s); });
    // Exactly one per route, so it goes without a count, even when its lists are empty.
    Sekcja(p, r.DrOchr);
    p.Tekst(r.Nazwa);
    p.I32(r.Wariant);
    p.I32(r.OpSygn);
    p.I32(r.OpZcz);
    p.I32(r.OpZdo);
    Lista(p, r.SygnPowr, 4, [&p](int32_t& s) { p.I32(s); });
    // The minimum of 12 is the integer Nr and two empty texts at 4 bytes each.
    Lista(p, r.Wykl, 12, [&p](TMZGWyklPrzeb& w) {
        p.Tekst(w.Tekst);
        p.I32(w.Nr);
        p.Tekst(w.Reszta);
    });
    p.I32(r.SygnP);
    p.I32(r.SygnK);
    p.I32(r.NrNP);
    p.I32(r.V);
    Bajty(p, {&r.Man, &r.Kont, &r.BezSterZW, &r.BezSygn});
    p.I32(r.CzasSygn);
    p.B(r.SygnZezw);
    p.I32(r.Rez);
    p.I32(r.CzasZwoln);
    p.I32(r.CzasDo);
    p.I32(r.CzasNast);
    p.I32(r.Grupa);
}

// Rows 2 to 22 of the block.
template <typename P, typename M>
void PolaStanu(P& p, M& m)
{
    // The element loops store no counts: both directions run over the list's present length, which
    // the counts at the head of the block have already matched. Only run-time fields are listed;
    // configuration fields of an element keep what the copy took from the model.
    for (TMZGModulZal& e : m.Moduly) {
        p.B(e.Wyrozn);
        p.I32(e.SpecStan);
        p.I32(e.SpecWart);
        p.I32(e.SpecOpozn);
        p.I32(e.SpecCzas);
        Obraz(p, e.StanyAw);
    }
    for (TMZGSygn& e : m.TabSygn) {
        for (int32_t* v : {&e.CzasZm, &e.V1, &e.V2, &e.Wysw, &e.CzasSz}) p.I32(*v);
        Bajty(p, {&e.SzWl, &e.W19Wl, &e.W20Wl, &e.W24Wl, &e.NSzWl, &e.UsterkaP, &e.UsterkaM});
        p.U8(e.SymLicz);
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGTor& e : m.TabTor) {
        Obraz(p, e.Stan);
        Lista(p, e.NumeryPIP, 4, [&p](std::string& t) { p.Tekst(t); });
        Bajty(p, {&e.Zmiana, &e.ZmianaPIP, &e.NumK12, &e.NumK21});
        p.U8(e.SymKier);
    }
    for (TMZGBLin& e : m.TabBLin) {
        p.B(e.MP);
        p.U8(e.StanSyg);
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGZW& e : m.TabZW) {
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
        p.I32(e.CzasKn);
    }
    for (TMZGST& e : m.TabST) {
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGDo& e : m.TabDo) {
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGGrSekc& e : m.TabSekc) {
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGPrzej& e : m.TabPrzej) {
        Obraz(p, e.Stan);
        Obraz(p, e.StanLanc);
        Bajty(p, {&e.Wygas, &e.Zmiana, &e.Wymus});
    }
    for (TMZGUzal& e : m.TabUzal) {
        for (int32_t* v : {&e.Slowo1, &e.Slowo2, &e.Slowo3}) p.I32(*v);
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGWar& e : m.TabWar) {
        Obraz(p, e.Stan);
        p.B(e.Zmiana);
    }
    for (TMZGIt& e : m.TabIt) {
        Bajty(p, {&e.Zaj, &e.Zer});
        Obraz(p, e.StanyAw);
        Obraz(p, e.StanyAwW);
        p.B(e.Zmiana);
    }
    for (auto* lista : {&m.TabNO, &m.TabNP})
        for (TMZGNONP& e : *lista) Bajty(p, {&e.Wl, &e.ZajPrzeb, &e.ZajSz, &e.Wyj});
    for (TMZGLnSz& e : m.TabLnSz) p.B(e.Wl);
    for (TMZGRejonMan& e : m.TabRejonMan) Bajty(p, {&e.Wl, &e.Zmiana});
    // Unlike the element lists, the number of locked routes changes at run time, so this list
    // carries its own count and may grow or shrink on reading.
    Lista(p, m.PrzebZap, MinPrzebieg, [&p](TMZGPrzebieg& r) { Przebieg(p, r); });
    Bajty(p, {&m.ZmianaStanow, &m.ZmianaPrzeb});
    p.I32(m.CzasNap);
    p.B(m.ZmianaBLin);
    // Each prefix list travels as one comma-joined text. Joining happens only when writing and
    // splitting only when reading, so the temporary t is filled by one side and used by the other.
    for (TOUArrayOfString& lista : m.PrefAwIt) {
        std::string t;
        if constexpr (!P::Czyta) t = JoinStr(lista, ",", true);
        p.Tekst(t);
        if constexpr (P::Czyta) lista = SplitStr(t, ",", true);
    }
    p.F32(m.SymOkres);
    p.I32(m.SymTakt);
    for (auto* lista : {&m.SymZaj, &m.SymZwol, &m.SymSygn})
        Lista(p, *lista, 8, [&p](TMZGSymWpis& e) {
            p.I32(e.N);
            p.I32(e.Ms);
        });
}

// The order of the counts at the head of the block, used for writing and for checking. It differs
// from the order of the loops in PolaStanu (TabDo comes before TabZW here, after it there), and
// both orders belong to the format.
template <typename M>
std::vector<int32_t> Liczby(const M& m)
{
    const auto n = [](size_t r) { return static_cast<int32_t>(r); };
    return {n(m.Moduly.size()),  n(m.TabSygn.size()), n(m.TabTor.size()), n(m.TabBLin.size()),
            n(m.TabDo.size()),   n(m.TabWar.size()),  n(m.TabSekc.size()), n(m.TabZW.size()),
            n(m.TabST.size()),   n(m.TabPrzej.size()), n(m.TabUzal.size()), n(m.TabIt.size()),
            n(m.TabNO.size()),   n(m.TabNP.size()),   n(m.TabLnSz.size()), n(m.TabRejonMan.size())};
}

// -1 or an index of the list.
template <typename T>
bool Indeks(const std::vector<T>& Tab, int32_t n)
{
    // -1 passes, so users of a restored route must still expect it. In a list of 5, -1 and 4 are
    // accepted and 5 is refused.
    return n == -1 || Poprawny(Tab, n);
}

// Every element a restored route names exists in the model.
bool IndeksyPrzebiegow(const TStanMZG& m)
{
    // Shared by the ordinary sections and DrOchr. The list lengths of the copy equal the model's,
    // so an index valid here stays valid after the lists are moved over.
    const auto sekcja = [&m](const TMZGSekcja& s) {
        for (const TMZGItPrzeb& e : s.It)
            if (!Indeks(m.TabIt, e.It)) return false;
        for (const TMZGZWPrzeb& e : s.ZW)
            if (!Indeks(m.TabZW, e.ZW)) return false;
        for (const TMZGSTPrzeb& e : s.ST)
            if (!Indeks(m.TabST, e.ST)) return false;
        for (const TMZGTorPrzeb& e : s.Tor)
            if (!Indeks(m.TabTor, e.Tor)) return false;
        for (const TMZGSygnPrzeb& e : s.Sygn)
            if (!Indeks(m.TabSygn, e.Sygn)) return false;
        for (const TMZGModPrzeb& e : s.Mod)
            if (!Indeks(m.Moduly, e.Modul)) return false;
        return Indeks(m.TabIt, s.ItZw1) && Indeks(m.TabIt, s.ItZw2) && Indeks(m.TabSekc, s.Grs) &&
               Indeks(m.TabDo, s.Do);
    };
    for (const TMZGPrzebieg& r : m.PrzebZap) {
        if (!Indeks(m.TabSygn, r.SygnP) || !Indeks(m.TabSygn, r.SygnK) || !Indeks(m.TabNP, r.NrNP)) return false;
        for (const int32_t s : r.SygnPowr)
            if (!Indeks(m.TabSygn, s)) return false;
        for (const TMZGSekcja& s : r.Sekcje)
            if (!sekcja(s)) return false;
        if (!sekcja(r.DrOchr)) return false;
    }
    return true;
}

}  // namespace

// Head counts, fields and end mark must go out in the same order in which OdczytStanu takes them.
// Any change of the sequence makes earlier blocks unreadable.
void TMZG::ZapisStanu(TStream& Strumien)
{
    TZapisPol p(Strumien);
    for (int32_t n : Liczby(*this)) p.I32(n);
    PolaStanu(p, *this);
    int32_t koniec = 0;
    p.I32(koniec);
}

// Returns false for a refused block and does not move the stream back, so it stays where reading
// stopped. Only EStreamError is turned into false; another exception, such as a failed allocation,
// reaches the caller, still before the model has been touched.
bool TMZG::OdczytStanu(TStream& Strumien)
{
    try {
        // Checked before the copy is made. With 12 signals in the model and 13 in the block, the
        // second count already ends the read.
        for (const int32_t n : Liczby(*this))
            if (StreamReadIntValue(Strumien) != n) return false;
        // A full copy rather than empty lists: the block holds only run-time fields, so names,
        // links and other configuration must come from the model or they would be lost when the
        // lists are moved back.
        TStanMZG k{Moduly,    TabSygn,  TabTor,      TabBLin,     TabDo, TabWar, TabSekc, TabZW, TabST,
                   TabPrzej,  TabUzal,  TabIt,       TabNO,       TabNP, TabLnSz, TabRejonMan, PrzebZap,
                   ZmianaStanow, ZmianaPrzeb, CzasNap, ZmianaBLin, {PrefAwIt[0], PrefAwIt[1], PrefAwIt[2]},
                   SymOkres, SymTakt, SymZaj, SymZwol, SymSygn};
        TOdczytPol p(Strumien);
        PolaStanu(p, k);
        // The end mark comes first: a nonzero value shows that reading has lost step with the
        // layout, and the indices would then mean nothing.
        if (StreamReadIntValue(Strumien) != 0 || !IndeksyPrzebiegow(k)) return false;
        // Nothing can refuse the block from here on. The moves replace the lists' storage, so
        // references or pointers to elements taken before the call are no longer valid.
        Moduly = std::move(k.Moduly);
        TabSygn = std::move(k.TabSygn);
        TabTor = std::move(k.TabTor);
        TabBLin = std::move(k.TabBLin);
        TabDo = std::move(k.TabDo);
        TabWar = std::move(k.TabWar);
        TabSekc = std::move(k.TabSekc);
        TabZW = std::move(k.TabZW);
        TabST = std::move(k.TabST);
        TabPrzej = std::move(k.TabPrzej);
        TabUzal = std::move(k.TabUzal);
        TabIt = std::move(k.TabIt);
        TabNO = std::move(k.TabNO);
        TabNP = std::move(k.TabNP);
        TabLnSz = std::move(k.TabLnSz);
        TabRejonMan = std::move(k.TabRejonMan);
        PrzebZap = std::move(k.PrzebZap);
        // The change flags are restored, not raised, and no change event is called here: what was
        // pending when the state was saved is pending again.
        ZmianaStanow = k.ZmianaStanow;
        ZmianaPrzeb = k.ZmianaPrzeb;
        CzasNap = k.CzasNap;
        ZmianaBLin = k.ZmianaBLin;
        for (int i = 0; i < 3; ++i) PrefAwIt[i] = std::move(k.PrefAwIt[i]);
        SymOkres = k.SymOkres;
        SymTakt = k.SymTakt;
        SymZaj = std::move(k.SymZaj);
        SymZwol = std::move(k.SymZwol);
        SymSygn = std::move(k.SymSygn);
        return true;
    } catch (const EStreamError&) {
        return false;
    }
}
