// The route interlocking's schema reader. Only EORVAError (the reader's own
// refusals, the tokenizer's and the integer conversion's) may leave it. A
// schema it accepts must hold together: every module's element points back
// at it, every followed join leads to a module of the list and back, and
// every resolved index lies inside the list it names. The roles are then
// resolved again with and without force and with NO and NP elements, which
// must keep those rules.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "interlocking/mzg.h"

namespace {

// Whether n is a real position in Tab. The size is cast to int32_t so that the comparison stays
// signed; -1 fails, and an empty list accepts no index.
template <class T>
bool W(const std::vector<T>& Tab, int32_t n)
{
    return n >= 0 && n < static_cast<int32_t>(Tab.size());
}

// -1, or an index of the list.
template <class T>
bool Brak(const std::vector<T>& Tab, int32_t n)
{
    // Only -1 stands for "none": -2 fails like an index past the end.
    return n == -1 || W(Tab, n);
}

// Checks the round trip from a typed list to the module list and back. If TabTor[2].Modul is 7,
// then Moduly[7] must have type MZGTypTor and NrWTypie 2, so two elements of one list cannot share
// a module. Modul is range-checked before it is used as an index.
template <class T>
void SprawdzModuly(const TMZG& m, const std::vector<T>& Tab, int32_t Typ)
{
    for (size_t i = 0; i < Tab.size(); ++i) {
        FUZZ_CHECK(W(m.Moduly, Tab[i].Modul));
        const TMZGModulZal& mod = m.Moduly[static_cast<size_t>(Tab[i].Modul)];
        FUZZ_CHECK(mod.Typ == Typ && mod.NrWTypie == static_cast<int32_t>(i));
    }
}

// Works through a const reference, so it can run after each change of the roles. Joins come first,
// then the typed lists, then the indexes that elements hold into other lists.
void SprawdzModel(const TMZG& m)
{
    const int32_t liczba = m.FLiczbaModulow();
    for (int32_t i = 0; i < liczba; ++i) {
        FUZZ_CHECK(m.FTypModulu(i) >= 1 && m.FTypModulu(i) <= 10 && m.FNrWTypie(i) >= 0);
        for (int32_t k = 1; k <= 4; ++k) {
            // Both start at -1, so a join that the call does not fill in counts as absent.
            int32_t cel = -1;
            int32_t kon = -1;
            m.FPolaczenie(i, k, cel, kon);
            // A join has both a target module and a target end, or neither.
            FUZZ_CHECK((cel == -1) == (kon == -1));
            if (cel < 0) continue;
            // The target is range-checked before it is passed back as a query. If end 2 of module
            // 3 leads to end 1 of module 5, then end 1 of module 5 must lead to end 2 of module 3.
            FUZZ_CHECK(cel < liczba && kon >= 1 && kon <= 4);
            int32_t wstecz = -1;
            int32_t wsteczKon = -1;
            m.FPolaczenie(cel, kon, wstecz, wsteczKon);
            FUZZ_CHECK(wstecz == i && wsteczKon == k);
        }
    }
    SprawdzModuly(m, m.TabSygn, MZGTypSygn);
    SprawdzModuly(m, m.TabTor, MZGTypTor);
    SprawdzModuly(m, m.TabBLin, MZGTypBLin);
    SprawdzModuly(m, m.TabDo, MZGTypDo);
    SprawdzModuly(m, m.TabWar, MZGTypWar);
    SprawdzModuly(m, m.TabSekc, MZGTypSekc);
    SprawdzModuly(m, m.TabZW, MZGTypZW);
    SprawdzModuly(m, m.TabST, MZGTypST);
    SprawdzModuly(m, m.TabPrzej, MZGTypPrzej);
    SprawdzModuly(m, m.TabUzal, MZGTypUzal);
    for (const TMZGZW& z : m.TabZW) FUZZ_CHECK(Brak(m.TabIt, z.NrIt) && Brak(m.TabZW, z.NrSprz));
    for (const TMZGTor& t : m.TabTor) FUZZ_CHECK(Brak(m.TabIt, t.NrIt));
    for (const TMZGST& x : m.TabST) FUZZ_CHECK(Brak(m.TabIt, x.NrIt));
    for (const TMZGSygn& s : m.TabSygn) {
        FUZZ_CHECK(Brak(m.TabTor, s.TorPip) && Brak(m.TabTor, s.TorPipm));
        FUZZ_CHECK(Brak(m.TabIt, s.ItNkn) && Brak(m.TabIt, s.ItZbl) && Brak(m.TabIt, s.ItZbld));
        FUZZ_CHECK(Brak(m.TabSygn, s.SygnPowtm) && Brak(m.TabLnSz, s.NrLnSz) && Brak(m.TabBLin, s.NrBLin));
        // One index serves two lists; the NO flag decides which of them bounds it.
        FUZZ_CHECK(Brak(s.NO ? m.TabNO : m.TabNP, s.NrNONP));
        // Entries of these lists must be real indexes; -1 is allowed only in the single fields
        // above.
        for (const int32_t p : s.Powt) FUZZ_CHECK(W(m.TabSygn, p));
        for (const int32_t no : s.NOSz) FUZZ_CHECK(W(m.TabNO, no));
    }
    for (const TMZGBLin& b : m.TabBLin) {
        FUZZ_CHECK(Brak(m.TabSygn, b.SygnWj) && Brak(m.TabIt, b.It1) && Brak(m.TabIt, b.It2));
        // Here, unlike in Powt, an entry may be -1.
        for (const int32_t s : b.SygnWyj) FUZZ_CHECK(Brak(m.TabSygn, s));
    }
    for (const TMZGDo& d : m.TabDo)
        for (const TMZGDoPred& p : d.Pred) FUZZ_CHECK(Brak(m.TabSygn, p.Sygn));
    for (const TMZGRejonMan& r : m.TabRejonMan) {
        for (const int32_t z : r.ZW) FUZZ_CHECK(W(m.TabZW, z));
        for (const int32_t s : r.Sygn) FUZZ_CHECK(W(m.TabSygn, s));
        for (const int32_t it : r.It) FUZZ_CHECK(W(m.TabIt, it));
        // The points index is required, while the area may be -1.
        for (const TMZGRejonManOb& ob : r.Ob) FUZZ_CHECK(W(m.TabZW, ob.ZW) && Brak(m.TabRejonMan, ob.Rejon));
    }
    for (const TMZGPrzebieg& p : m.TabPrzeb) {
        FUZZ_CHECK(Brak(m.TabSygn, p.SygnP) && Brak(m.TabSygn, p.SygnK) && Brak(m.TabNP, p.NrNP));
        for (const int32_t s : p.SygnPowr) FUZZ_CHECK(W(m.TabSygn, s));
        // DrOchr is held apart from Sekcje but obeys the same rules, so pointers to both go
        // through one loop without copying.
        std::vector<const TMZGSekcja*> sekcje{&p.DrOchr};
        for (const TMZGSekcja& s : p.Sekcje) sekcje.push_back(&s);
        for (const TMZGSekcja* s : sekcje) {
            FUZZ_CHECK(Brak(m.TabIt, s->ItZw1) && Brak(m.TabIt, s->ItZw2));
            FUZZ_CHECK(Brak(m.TabSekc, s->Grs) && Brak(m.TabDo, s->Do));
            for (const TMZGItPrzeb& e : s->It) FUZZ_CHECK(Brak(m.TabIt, e.It));
            for (const TMZGZWPrzeb& e : s->ZW) FUZZ_CHECK(Brak(m.TabZW, e.ZW));
            for (const TMZGSTPrzeb& e : s->ST) FUZZ_CHECK(Brak(m.TabST, e.ST));
            for (const TMZGTorPrzeb& e : s->Tor) FUZZ_CHECK(Brak(m.TabTor, e.Tor));
            for (const TMZGSygnPrzeb& e : s->Sygn) FUZZ_CHECK(Brak(m.TabSygn, e.Sygn));
            // This index goes into the common module list, not into a typed one.
            for (const TMZGModPrzeb& e : s->Mod) FUZZ_CHECK(Brak(m.Moduly, e.Modul));
        }
    }
}

}  // namespace

// Each input gets its own TMZG, so no schema affects the next one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMZG mzg;
    TOUArrayOfString linie = FuzzLines(Data, Size);
    try {
        mzg.WczytajPlik(linie);
    } catch (const EORVAError&) {
        return 0;
    }
    SprawdzModel(mzg);
    // Resolving again: an overlap speed that reads once reads again.
    mzg.UstalRole(true);
    SprawdzModel(mzg);
    // The setting is inverted rather than set, so both values are covered whichever one the schema
    // left.
    mzg.UstawRNONP(!mzg.RNONP());
    SprawdzModel(mzg);
    // The second inversion restores the schema's own setting before the unforced pass; the last
    // check covers both steps.
    mzg.UstawRNONP(!mzg.RNONP());
    mzg.UstalRole(false);
    SprawdzModel(mzg);
    return 0;
}
