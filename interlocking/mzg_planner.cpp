// The chain planner: a set of clicked signals ordered into a chain of
// consecutive routes (edges between signals where a route from one ends at
// the other, pruned to a single path, gaps filled by the signals between),
// and the selectors by which the operator picks one variant of a route.

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

using TKrawedz = std::pair<int32_t, int32_t>;

// Number of edges that end at s; zero marks a possible start of the chain.
int32_t Wej(const std::vector<TKrawedz>& K, int32_t s)
{
    return static_cast<int32_t>(std::count_if(K.begin(), K.end(), [s](const TKrawedz& k) { return k.second == s; }));
}

// Number of edges that leave s; zero marks a possible end of the chain.
int32_t Wyj(const std::vector<TKrawedz>& K, int32_t s)
{
    return static_cast<int32_t>(std::count_if(K.begin(), K.end(), [s](const TKrawedz& k) { return k.first == s; }));
}

// Negative numbers are dropped, so callers can pass the result of a lookup that found nothing
// without testing it.
void DodajRaz(TOUArrayOfInteger& Lista, int32_t m)
{
    if (m >= 0 && !ContainsInt(Lista, m)) Lista.push_back(m);
}

void Usun(TOUArrayOfInteger& Lista, int32_t m)
{
    std::erase(Lista, m);
}

// The edges form one path through every given signal.
bool Sciezka(const std::vector<TKrawedz>& K, const TOUArrayOfInteger& Dane)
{
    TOUArrayOfInteger wezly;
    for (const TKrawedz& k : K) {
        DodajRaz(wezly, k.first);
        DodajRaz(wezly, k.second);
    }
    // A given signal that no edge touches fails the test, so a lone signal or an empty edge list
    // makes no path.
    for (const int32_t s : Dane)
        if (!ContainsInt(wezly, s)) return false;
    int32_t poczatki = 0, konce = 0;
    for (const int32_t w : wezly) {
        const int32_t we = Wej(K, w), wy = Wyj(K, w);
        // Edges 4-7 and 7-9 give one start (4), one end (9) and 7 with one edge on each side. A
        // fork or a join has a count of two and fails at once.
        if (we == 0 && wy == 1) ++poczatki;
        else if (we == 1 && wy == 0) ++konce;
        else if (we != 1 || wy != 1) return false;
    }
    return poczatki == 1 && konce == 1 && K.size() + 1 == wezly.size();
}

// The running-path switch modules of a route's sections in running order.
TOUArrayOfInteger ZwrotnicePrzeb(const TMZG& z, const TMZGPrzebieg& r)
{
    TOUArrayOfInteger lista;
    for (const TMZGSekcja& s : r.Sekcje) {
        std::vector<TMZGZWPrzeb> zw;
        for (const TMZGZWPrzeb& e : s.ZW)
            if (e.Droga) zw.push_back(e);
        // The sort is stable, so switches with an equal Kol keep the order in which the section
        // lists them.
        std::stable_sort(zw.begin(), zw.end(), [](const TMZGZWPrzeb& a, const TMZGZWPrzeb& b) { return a.Kol < b.Kol; });
        for (const TMZGZWPrzeb& e : zw) lista.push_back(z.FModulZW(e.ZW));
    }
    return lista;
}

}  // namespace

// Turns an EORVAError from the search into an ordinary "not found" with empty results. ZWWyboru is
// only added to, here and in the search itself, so entries the caller left in it remain.
bool TMZG::FSzukajPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, bool Man, bool SprSt,
                        bool Scisle, bool OstZW, TOUArrayOfInteger& Posrednie, TOUArrayOfInteger& ZWWyboru,
                        TOUArrayOfInteger& Lancuch, bool& Pelny)
{
    try {
        return FSzukajPrzebWew(Sygnaly, Wybor, Man, SprSt, Scisle, OstZW, Posrednie, ZWWyboru, Lancuch, Pelny);
    } catch (const EORVAError& e) {
        OdrzucPetle("FSzukajPrzeb", e);
        // The exception may have left the search between raising and lowering the flag, so it is
        // lowered here.
        Planowanie = false;
        Posrednie.clear();
        Lancuch.clear();
        Pelny = false;
        return false;
    }
}

// Works in stages: edges between the given signals, pruning, filling of gaps, ordering into
// Lancuch, then normalising each leg by the chosen switches. Pelny is narrower than the result: a
// chain can be found while alternatives or switches are still open.
bool TMZG::FSzukajPrzebWew(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, bool Man, bool SprSt,
                           bool Scisle, bool OstZW, TOUArrayOfInteger& Posrednie, TOUArrayOfInteger& ZWWyboru,
                           TOUArrayOfInteger& Lancuch, bool& Pelny)
{
    const auto dany = [&](int32_t s) { return IndexOfInt(Sygnaly, s, true) >= 0; };
    std::vector<TKrawedz> k;
    Planowanie = true;
    for (const int32_t s : Sygnaly) {
        // A signal given twice has no edge.
        if (!dany(s)) continue;
        TOUArrayOfInteger konce;
        FSygnKonc(s, Man, konce, SprSt);
        for (const int32_t e : konce)
            if (e != s && dany(e)) k.emplace_back(s, e);
    }
    Planowanie = false;

    // Drops the edges at signals that cannot stand in the middle of a chain: without Pbz when not
    // Man, or with Stop set when the state counts. A signal with no edge out is left alone, as it
    // can still be the end. The bad ones are gathered first, so the counts do not shift during the
    // scan.
    const auto przytnij = [&] {
        TOUArrayOfInteger zle;
        for (const TKrawedz& x : k) {
            const int32_t w = x.second;
            if (Wyj(k, w) == 0 || ContainsInt(zle, w)) continue;
            const int32_t n = FNrWTypie(w);
            if (FTypModulu(w) != MZGTypSygn || !Poprawny(TabSygn, n)) continue;
            const TMZGSygn& g = TabSygn[static_cast<size_t>(n)];
            if ((!Man && !g.Pbz) || (SprSt && g.Stan.Stop)) zle.push_back(w);
        }
        std::erase_if(k, [&](const TKrawedz& x) { return ContainsInt(zle, x.first) || ContainsInt(zle, x.second); });
    };
    przytnij();
    // Removes shortcuts. With 1-2, 2-3 and 1-3, the edge 1-3 goes because 1 has another way out
    // and 3 another way in, which leaves 1-2-3. Counts are taken anew after each removal, so no
    // signal loses its last edge on either side. Going backwards keeps the indexes still to be
    // visited valid.
    for (size_t i = k.size(); i-- > 0;)
        if (Wyj(k, k[i].first) > 1 && Wej(k, k[i].second) > 1) k.erase(k.begin() + static_cast<std::ptrdiff_t>(i));
    bool znaleziony = Sciezka(k, Sygnaly);
    Pelny = znaleziony;
    Posrednie.clear();

    if (!znaleziony) {
        bool wypelniono = false;
        bool calkiem = true;
        for (const int32_t a : Sygnaly)
            for (const int32_t b : Sygnaly) {
                // Only a signal without a way out and one without a way in can border a gap. Edges
                // added for earlier pairs count here, so a gap already closed is not filled twice.
                if (a == b || Wyj(k, a) != 0 || Wej(k, b) != 0) continue;
                TOUArrayOfInteger pos;
                Planowanie = true;
                FSygnPosrednie(a, b, pos, SprSt, Man);
                // If a given signal lies among those between, the pair is not one gap but several,
                // and the shorter pairs deal with them.
                if (!pos.empty() && std::none_of(pos.begin(), pos.end(), dany)) {
                    TOUArrayOfInteger lanc;
                    FLancuchSygn(a, b, lanc, pos, SprSt, Man);
                    if (!lanc.empty()) {
                        // For a = 1, b = 5 and lanc = 3, 4 the edges 1-3, 3-4 and 4-5 are added.
                        k.emplace_back(a, lanc.front());
                        for (size_t i = 0; i + 1 < lanc.size(); ++i) k.emplace_back(lanc[i], lanc[i + 1]);
                        k.emplace_back(lanc.back(), b);
                        wypelniono = true;
                    }
                    // Some signals between were not used in the chain, so another way exists and
                    // the chain is not the only answer.
                    if (lanc.size() < pos.size()) calkiem = false;
                    for (const int32_t p : pos) DodajRaz(Posrednie, p);
                }
                Planowanie = false;
            }
        if (wypelniono) {
            // The signals just filled in have to meet the same conditions as the given ones, so
            // pruning and the path test run again.
            przytnij();
            znaleziony = Sciezka(k, Sygnaly);
            Pelny = znaleziony && calkiem && !Scisle;
        }
    }

    Lancuch.clear();
    if (znaleziony) {
        Planowanie = true;
        // Signals between the two ends of an edge are offered in Posrednie as well, though they
        // are not in the chain.
        for (const TKrawedz& x : k) {
            TOUArrayOfInteger pos;
            FSygnPosrednie(x.first, x.second, pos, SprSt, Man);
            for (const int32_t p : pos) DodajRaz(Posrednie, p);
        }
        Planowanie = false;
        int32_t pierwszy = -1;
        for (const int32_t s : Sygnaly)
            if (Wej(k, s) == 0) pierwszy = s;
        // Follows the edges from the signal with no way in. A path of k edges has k + 1 signals,
        // so the size limit ends the walk even if the edges should form a ring.
        for (int32_t s = pierwszy; s >= 0 && Lancuch.size() <= k.size();) {
            Lancuch.push_back(s);
            int32_t nast = -1;
            for (const TKrawedz& x : k)
                if (x.first == s) nast = x.second;
            s = nast;
        }
        if (Lancuch.size() < 2) znaleziony = false;
    }

    if (znaleziony) {
        // Runs from the last leg to the first, so insertions and removals at p leave the positions
        // still to be visited unchanged.
        for (int32_t p = static_cast<int32_t>(Lancuch.size()) - 2; p >= 0; --p) {
            const int32_t biez = Lancuch[static_cast<size_t>(p)];
            const int32_t nast = Lancuch[static_cast<size_t>(p) + 1];
            // The predecessor is passed only for a signal that was filled in; -1 stands for a
            // given signal or the first of the chain.
            const int32_t pop = p > 0 && !ContainsInt(Sygnaly, biez) ? Lancuch[static_cast<size_t>(p) - 1] : -1;
            bool wybrany = false, usun = false, wstaw = false;
            int32_t s = -1, w = -1;
            NormujLancuch(pop, biez, nast, OstZW, false, SprSt, Man, Wybor, wybrany, usun, wstaw, s, w);
            if (w < 0) continue;
            if (s >= 0) {
                if (wstaw && !wybrany) {
                    Lancuch.insert(Lancuch.begin() + p + 1, s);
                    // Together with the loop's own step this returns to the same signal, now with
                    // the inserted one as its successor: inserted at 3 for p = 2, p becomes 3 and
                    // then 2 again.
                    ++p;
                }
                if (!wybrany) {
                    DodajRaz(Posrednie, s);
                    DodajRaz(ZWWyboru, w);
                    // Under Scisle a switch left for the operator to choose means the chain is not
                    // yet settled.
                    if (Scisle) Pelny = false;
                } else {
                    Usun(Posrednie, s);
                }
            } else {
                if (wybrany) Usun(Posrednie, biez);
                if (usun || wybrany) {
                    Lancuch.erase(Lancuch.begin() + p);
                    --p;
                }
                if (!wybrany) {
                    DodajRaz(ZWWyboru, w);
                    if (Scisle) Pelny = false;
                }
            }
        }
    }

    // Checked last because normalising can change the chain; only its two outer signals are tested
    // here, the first as a start and the last as an end.
    if (znaleziony && SprSt && !(FRegulySygn(Lancuch.front(), Man, true, false, true) &&
                                 FRegulySygn(Lancuch.back(), Man, false, true, true)))
        znaleziony = false;
    if (!znaleziony) {
        Pelny = false;
        Lancuch.clear();
        Posrednie.clear();
    }
    return znaleziony;
}

// Failure by exception is reported as no variants, with the selectors emptied and the planning
// flag lowered.
bool TMZG::FWarPrzebZW(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do, bool TylkoWybrane,
                       bool Man, bool SprSt, bool OdKonca, bool Wszystkie, bool ZPref, TOUArrayOfInteger& Selektory)
{
    try {
        return FWarPrzebZWWew(Start, Koniec, Wybor, Do, TylkoWybrane, Man, SprSt, OdKonca, Wszystkie, ZPref,
                              Selektory);
    } catch (const EORVAError& e) {
        OdrzucPetle("FWarPrzebZW", e);
        Planowanie = false;
        Selektory.clear();
        return false;
    }
}

// The result says whether any variant exists before filtering, so true with empty Selektory is
// normal: one variant is left, or the filters removed them all.
bool TMZG::FWarPrzebZWWew(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do,
                          bool TylkoWybrane, bool Man, bool SprSt, bool OdKonca, bool Wszystkie, bool ZPref,
                          TOUArrayOfInteger& Selektory)
{
    Selektory.clear();
    TMZGTablicaPrzeb war;
    FWariantyPrzeb(Start, Koniec, {}, -1, Man, SprSt, true, false, war, false);
    const bool wynik = !war.empty();
    if (!wynik) return false;
    const int32_t k = war.front().SygnK;
    // Searched from the back, only the first locked route found that begins where the variants end
    // is considered; variants colliding with it are dropped.
    for (auto it = PrzebZap.rbegin(); it != PrzebZap.rend(); ++it)
        if (it->SygnP == k) {
            const TMZGPrzebieg zablokowany = *it;
            std::erase_if(war, [&](const TMZGPrzebieg& v) { return FKolizjaPrzeb(v, zablokowany); });
            break;
        }
    TOUArrayOfInteger wybor = Wybor;
    if (!wybor.empty() || Do != -1) FFiltrujWar(war, wybor, Do, TylkoWybrane, true);

    bool powtorz = true;
    // Each repeat follows the removal of one variant, so the loop ends.
    while (powtorz && !war.empty()) {
        powtorz = false;
        Selektory.clear();
        std::vector<TOUArrayOfInteger> listy;
        std::map<int32_t, int32_t> liczby;
        for (size_t v = 0; v < war.size(); ++v) {
            listy.push_back(ZwrotnicePrzeb(*this, war[v]));
            // The first variant counts double. Of three variants, a switch on all of them gets 2 +
            // 1 + 1 = 4, more than n, and is ruled out as a selector; one on the second alone gets
            // 1.
            for (const int32_t m : listy.back()) liczby[m] += v == 0 ? 2 : 1;
        }
        const auto n = static_cast<int32_t>(war.size());
        const auto pozycja = [&](const TOUArrayOfInteger& l, size_t i) {
            return OdKonca ? l[l.size() - 1 - i] : l[i];
        };
        for (size_t v = 0; v < war.size() && !powtorz; ++v) {
            const TOUArrayOfInteger& l = listy[v];
            int32_t selektor = -1;
            if (Wszystkie || (v != 0 && l != listy[0])) {
                int32_t najm = 0;
                for (size_t i = 0; i < l.size(); ++i) {
                    const int32_t m = pozycja(l, i);
                    const int32_t c = liczby[m];
                    // The rarest switch is the best selector; on a tie the first in reading order
                    // stays, which OdKonca reverses.
                    if (c <= n && (selektor == -1 || c < najm)) {
                        selektor = m;
                        najm = c;
                    }
                }
            }
            if (v == 0 && selektor == -1 && ZPref) {
                // The last switch that every variant shares: choosing it
                // leaves the preferred variant out.
                size_t rozn = l.size();
                // For 5, 8, 9 against 5, 8, 12 the lists part at index 2, so 8 is the last shared
                // switch. If 8 is among the chosen ones, the first variant is removed.
                for (size_t i = 0; i < l.size() && rozn == l.size(); ++i)
                    for (size_t u = 1; u < war.size(); ++u) {
                        const TOUArrayOfInteger& o = listy[u];
                        if (o.size() <= i || pozycja(o, i) != pozycja(l, i)) {
                            rozn = i;
                            break;
                        }
                    }
                if (rozn > 0 && rozn < l.size() && ContainsInt(wybor, pozycja(l, rozn - 1))) {
                    war.erase(war.begin());
                    // Lists, counts and the preferred variant all depend on war, so everything is
                    // computed again.
                    powtorz = true;
                }
                continue;
            }
            // A switch that also lies on the first variant would not tell the two apart.
            if (selektor >= 0 && (Wszystkie || v == 0 || !ContainsInt(listy[0], selektor)))
                DodajRaz(Selektory, selektor);
        }
        if (powtorz) continue;
        for (size_t a = 0; a < war.size(); ++a)
            for (size_t b = a + 1; b < war.size(); ++b)
                if (listy[a] == listy[b] && war[a].DrOchr.Do != war[b].DrOchr.Do) {
                    DodajRaz(Selektory, FModulDo(war[a].DrOchr.Do));
                    DodajRaz(Selektory, FModulDo(war[b].DrOchr.Do));
                }
    }
    if (Do == -2) {
        TOUArrayOfInteger zamiany;
        // For Do = -2 overlap modules are replaced by the switch named in their "zwrwwar". The
        // replacements wait in a list of their own, because Selektory must not grow while it is
        // being erased from.
        std::erase_if(Selektory, [&](int32_t m) {
            if (FTypModulu(m) != MZGTypDo) return false;
            DodajRaz(zamiany, FNrModulu(FWlascDo(FNrWTypie(m), "zwrwwar"), MZGTypZW));
            return true;
        });
        for (const int32_t z : zamiany) DodajRaz(Selektory, z);
    }
    return wynik;
}

// Gives the position, in the order of FWariantyPrzeb, of the first variant that runs over switch
// module ZW or whose overlap names it in "zwrwwar"; -1 if there is none.
int32_t TMZG::FNrWarZW(int32_t Start, int32_t Koniec, bool Man, int32_t ZW)
{
    TMZGTablicaPrzeb war;
    FWariantyPrzeb(Start, Koniec, {}, -1, Man, false, true, false, war, false);
    for (size_t v = 0; v < war.size(); ++v) {
        const TMZGPrzebieg& r = war[v];
        const bool naDrodze = std::any_of(r.Sekcje.begin(), r.Sekcje.end(), [&](const TMZGSekcja& s) {
            return std::any_of(s.ZW.begin(), s.ZW.end(),
                               [&](const TMZGZWPrzeb& e) { return e.Droga && FModulZW(e.ZW) == ZW; });
        });
        if (naDrodze || (r.DrOchr.Do >= 0 && FNrModulu(FWlascDo(r.DrOchr.Do, "zwrwwar"), MZGTypZW) == ZW))
            return static_cast<int32_t>(v);
    }
    return -1;
}
