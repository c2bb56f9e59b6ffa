// Individual route setting - one route from a signal along the present
// switch positions - and the reasoning about routes between signals that the
// chain setting and the planner build on: the end signals of a signal's
// routes, the signals passed on the way to another, chains through them, the
// normalisation of a chain and the switch conflicts of two routes.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

// Gives the setting time as NastMaxCzas times 1000, held within 1 and the largest 32-bit value.
int32_t TMZG::FCzasNast() const
{
    // Computed wide: a large setting must not wrap round to the smallest value.
    const int64_t ms = static_cast<int64_t>(NastMaxCzas) * 1000;
    // With NastMaxCzas at 3000000 the product is 3000000000, which is cut to 2147483647. A zero or
    // negative setting gives 1, so callers get a positive time.
    return static_cast<int32_t>(std::clamp<int64_t>(ms, 1, std::numeric_limits<int32_t>::max()));
}

// The route comes from the route table when TylkoTabPrzeb is set and from a search of the layout
// otherwise; PrzebNastawInd then judges it and, with Nastaw, stores it. False covers no route
// found, conditions not met and a search given up with EORVAError.
bool TMZG::FNastawPrzebInd(int32_t Start, bool Man, bool Nastaw, bool Zwolnij, bool Kont)
{
    PrzeliczJesliZmiana();
    bool wynik = false;
    if (TylkoTabPrzeb) {
        TOUArrayOfInteger indeksy;
        FPrzebTabSygn(Start, Man, false, true, true, Zwolnij, indeksy);
        // Only the first matching table route is tried. If PrzebNastawInd turns it down, the later
        // ones are not looked at.
        if (!indeksy.empty()) {
            TMZGPrzebieg kopia;
            KopiujPrzeb(TabPrzeb[static_cast<size_t>(indeksy.front())], kopia);
            wynik = PrzebNastawInd(kopia, Nastaw, Zwolnij, Kont);
        }
        return wynik;
    }
    try {
        KasujZnaczniki();
        PlanDo = true;
        ZajDozw = Zwolnij;
        if (FZapiszPrzeb(Start, Man)) {
            // Copied by value because PrzebRob is a member used as a work area, while
            // PrzebNastawInd keeps reading its argument by reference through all the calls it
            // makes.
            const TMZGPrzebieg r = PrzebRob;
            wynik = PrzebNastawInd(r, Nastaw, Zwolnij, Kont);
        }
        KasujZnaczniki();
    } catch (const EORVAError& e) {
        OdrzucPetle("FNastawPrzebInd", e);
        return false;
    }
    return wynik;
}

// A trial run with Nastaw false: nothing is added to PrzebZap and no handler is called. It is
// still not a pure query, since St positions in TabST may change.
bool TMZG::FMoznaPrzebInd(int32_t Start, bool Man, bool Zwolnij)
{
    return FNastawPrzebInd(Start, Man, false, Zwolnij, false);
}

// Order matters here: St elements are moved first, the conditions are then tested on the resulting
// state, and only a route that passes is stored and announced.
bool TMZG::PrzebNastawInd(const TMZGPrzebieg& r, bool Nastaw, bool Zwolnij, bool Kont)
{
    // St elements are moved into the route's position where they may be,
    // also for a check only.
    const auto st = [this](const TMZGSekcja& s) {
        for (const TMZGSTPrzeb& e : s.ST) {
            if (!Poprawny(TabST, e.ST)) continue;
            TMZGStanST& x = TabST[static_cast<size_t>(e.ST)].Stan;
            // An element is touched only if at least one of its two positions differs, and both
            // are then written together. One that may not be moved keeps its state, and the route
            // check below has to judge it as it stands.
            if ((x.Poz12 != e.Tor12 || x.Poz34 != e.Tor34) && FMoznaPrzestawicST(e.ST, e.Tor12, e.Tor34)) {
                x.Poz12 = e.Tor12;
                x.Poz34 = e.Tor34;
            }
        }
    };
    for (const TMZGSekcja& s : r.Sekcje) st(s);
    st(r.DrOchr);

    // Must follow the St moves above, otherwise the route would be judged against the old
    // positions.
    bool ok = FPrzebWar(r, true, false, false, Zwolnij);
    // A stored route counts as the same when both its signals agree, whatever path it takes. With
    // 3 to 7 already in PrzebZap, another 3 to 7 over different switches is refused too, also when
    // only checking.
    if (std::any_of(PrzebZap.begin(), PrzebZap.end(),
                    [&r](const TMZGPrzebieg& z) { return z.SygnP == r.SygnP && z.SygnK == r.SygnK; })) {
        ok = false;
        Log("MZG", "Przebieg został już zapisany");
    }
    if (Nastaw && ok) {
        // Last condition, asked only when really setting. A refusal leaves PrzebZap unchanged and
        // turns the result to false.
        if (FPrzejUzalPrzeb(r)) {
            TMZGPrzebieg nowy;
            KopiujPrzeb(r, nowy);
            // The stored route is a separate object that is moved away, so r stays usable for the
            // notifications and the log below.
            DopiszPrzeb(std::move(nowy), Kont);
            const bool man = FPrzebMan(r);
            // Handlers run after the route has been stored. The single handler may be unset and is
            // tested; entries of the list are called without a test, so each must hold a callable.
            if (OnZmianaPrzeb) OnZmianaPrzeb(this, r.SygnP, r.SygnK, !man, man, true, false);
            for (const TMZGOnZmianaPrzeb& h : ListaOnZmianaPrzeb) h(this, r.SygnP, r.SygnK, !man, man, true, false);
            Log("MZG", "Nastawienie przebiegu " + FParaPrzeb(r));
        } else {
            ok = false;
        }
    }
    if (Nastaw && !ok) Log("MZG", "PrzebNastawInd: Warunki niespełnione");
    return ok;
}

// Finds the end of the route stored from a signal: takes and returns module indices, while
// PrzebZap holds signal numbers, hence the conversion both ways. Gives -1 if Start is not a signal
// or no route starts there.
int32_t TMZG::FModulKoncaPrzeb(int32_t Start) const
{
    const int32_t k = FNrWTypie(Start);
    // The type test is needed because numbers within a type repeat between types: a switch
    // numbered 2 would otherwise be taken for signal 2.
    if (k < 0 || FTypModulu(Start) != MZGTypSygn) return -1;
    // Walked from the back so the route added last wins. With 3 to 5 and then 3 to 9 stored, the
    // answer is the module of signal 9.
    for (auto it = PrzebZap.rbegin(); it != PrzebZap.rend(); ++it)
        if (it->SygnP == k) return FModulSygn(it->SygnK);
    return -1;
}

// Guards the search: an EORVAError becomes false with an empty list, so callers never see ends
// collected before the failure.
bool TMZG::FSygnKonc(int32_t Start, bool Man, TOUArrayOfInteger& Konce, bool SprSt)
{
    try {
        return FSygnKoncWew(Start, Man, Konce, SprSt);
    } catch (const EORVAError& e) {
        OdrzucPetle("FSygnKonc", e);
        Konce.clear();
        return false;
    }
}

// Lists the end signals as module indices, each once, from the table or from a search run without
// a target.
bool TMZG::FSygnKoncWew(int32_t Start, bool Man, TOUArrayOfInteger& Konce, bool SprSt)
{
    PrzeliczJesliZmiana();
    Konce.clear();
    if (TylkoTabPrzeb) {
        TOUArrayOfInteger indeksy;
        FPrzebTabSygn(Start, Man, SprSt, false, true, false, indeksy);
        for (const int32_t i : indeksy) {
            const int32_t m = FModulSygn(TabPrzeb[static_cast<size_t>(i)].SygnK);
            // Several table routes may reach one end over different switches, so repeats are
            // dropped while table order is kept.
            if (!ContainsInt(Konce, m)) Konce.push_back(m);
        }
        return !Konce.empty();
    }
    KasujZnaczniki();
    SprStan = SprSt;
    // With -1 as the end there is no target, and the return value is ignored: the results are read
    // from PierwszyKon and the ZnKon marks the search leaves behind.
    FWyznaczPrzeb(Start, -1, {}, {}, {}, -1, Man);
    // The first end found leads the list and the others follow by signal number. If PierwszyKon is
    // 6 and signals 2, 6 and 9 are marked, the order is 6, 2, 9. FLancuchSygnWew relies on this,
    // falling back to the front entry.
    if (PierwszyKon != -1) Konce.push_back(FModulSygn(PierwszyKon));
    for (int32_t i = 0; i < static_cast<int32_t>(TabSygn.size()); ++i)
        if (i != PierwszyKon && TabSygn[static_cast<size_t>(i)].ZnKon) Konce.push_back(FModulSygn(i));
    // The marks may be cleared only now, after the list has been read from them.
    KasujZnaczniki();
    return !Konce.empty();
}

bool TMZG::FSygnPosrednie(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Posrednie, bool SprSt, bool Man)
{
    try {
        return FSygnPosrednieWew(Start, Koniec, Posrednie, SprSt, Man);
    } catch (const EORVAError& e) {
        OdrzucPetle("FSygnPosrednie", e);
        Posrednie.clear();
        return false;
    }
}

// Collects signals lying between Start and Koniec. False means none lies between, which is also
// the answer when a direct route is the only one.
bool TMZG::FSygnPosrednieWew(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Posrednie, bool SprSt, bool Man)
{
    PrzeliczJesliZmiana();
    Posrednie.clear();
    if (TylkoTabPrzeb) {
        // Depth first over the table routes. A route back to a signal of the
        // path (or to the start) is passed over and the routes after it are
        // still looked at; the path holds every signal at most once, so the
        // walk ends.
        TOUArrayOfInteger sciezka;
        // A lambda cannot call itself by name, so it is handed itself as the first argument.
        const auto idz = [&](auto&& Idz, int32_t m) -> void {
            TOUArrayOfInteger indeksy;
            FPrzebTabSygn(m, Man, SprSt, false, true, false, indeksy);
            for (const int32_t i : indeksy) {
                const int32_t e = FModulSygn(TabPrzeb[static_cast<size_t>(i)].SygnK);
                if (e == Koniec) {
                    // The whole path is added only once the end is reached, so dead ends leave
                    // nothing. Paths B and then C, B give the list B, C. A direct route arrives
                    // with an empty path and adds nothing.
                    for (const int32_t p : sciezka)
                        if (!ContainsInt(Posrednie, p)) Posrednie.push_back(p);
                } else if (e == Start || ContainsInt(sciezka, e)) {
                    continue;
                } else if (Man || (FTypModulu(e) == MZGTypSygn && TabSygn[static_cast<size_t>(FNrWTypie(e))].Pbz)) {
                    sciezka.push_back(e);
                    Idz(Idz, e);
                    // Restores the path for the next route from the same signal.
                    sciezka.pop_back();
                }
            }
        };
        idz(idz, Start);
        return !Posrednie.empty();
    }
    KasujZnaczniki();
    SprStan = SprSt;
    LiczKon = 1;
    // Here the list comes in order of signal number, not in order along the way, so its front
    // entry need not be the signal nearest to Start.
    if (FWyznaczPrzeb(Start, Koniec, {}, {}, {}, -1, Man))
        for (int32_t i = 0; i < static_cast<int32_t>(TabSygn.size()); ++i)
            if (TabSygn[static_cast<size_t>(i)].ZnKolej > 0) Posrednie.push_back(FModulSygn(i));
    KasujZnaczniki();
    return !Posrednie.empty();
}

bool TMZG::FLancuchSygn(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Lancuch, TOUArrayOfInteger Kandydaci,
                        bool SprSt, bool Man)
{
    try {
        return FLancuchSygnWew(Start, Koniec, Lancuch, std::move(Kandydaci), SprSt, Man);
    } catch (const EORVAError& e) {
        OdrzucPetle("FLancuchSygn", e);
        Lancuch.clear();
        return false;
    }
}

// Builds the chain one route at a time from Start, choosing among the candidates. Lancuch gets
// only the signals between, so true with an empty chain means one route is enough.
bool TMZG::FLancuchSygnWew(int32_t Start, int32_t Koniec, TOUArrayOfInteger& Lancuch, TOUArrayOfInteger Kandydaci,
                           bool SprSt, bool Man)
{
    if (Kandydaci.empty()) FSygnPosrednie(Start, Koniec, Kandydaci, SprSt, Man);
    Lancuch.clear();
    bool osiagniety = false;
    int32_t biezacy = Start;
    // Routes leading round in a circle through the candidates would never
    // reach the end: no chain is longer than the signals there are.
    for (size_t krok = 0; krok <= TabSygn.size(); ++krok) {
        TOUArrayOfInteger konce;
        FSygnKonc(biezacy, Man, konce, SprSt);
        // Tested before the filter below, because Koniec itself need not be among the candidates.
        if (IndexOfInt(konce, Koniec, true) >= 0) {
            osiagniety = true;
            break;
        }
        std::erase_if(konce, [&](int32_t m) { return IndexOfInt(Kandydaci, m, true) < 0; });
        if (konce.empty()) break;
        int32_t wybrany = konce.front();
        int32_t najlepszy = 0;
        // The lowest positive posrpref wins and a tie keeps the earlier end. For ends 4 without a
        // value, 8 with 3 and 5 with 1, signal module 5 is taken; if none has a value, the front
        // one stays. The choice is final, with no stepping back.
        for (const int32_t m : konce) {
            const int32_t p = StrToIntDef(FWlascModulu(m, "posrpref"), 0);
            if (p > 0 && (najlepszy == 0 || p < najlepszy)) {
                najlepszy = p;
                wybrany = m;
            }
        }
        Lancuch.push_back(wybrany);
        biezacy = wybrany;
    }
    if (!osiagniety) Lancuch.clear();
    return osiagniety;
}

// Returns the variants by value, so that several tables can be held and compared side by side. An
// empty one means there is no route from a to b.
TMZGTablicaPrzeb TMZG::FWariantyPlan(int32_t a, int32_t b, bool BezSygnalu, bool SprSt, bool Man)
{
    TMZGTablicaPrzeb w;
    Planowanie = true;
    FWariantyPrzeb(a, b, {}, -1, Man, SprSt, true, false, w, BezSygnalu);
    Planowanie = false;
    return w;
}

void TMZG::NormujLancuch(int32_t Pop, int32_t Biez, int32_t Nast, bool OstZW, bool BezSygnalu, bool SprSt, bool Man,
                         const TOUArrayOfInteger& Wybor, bool& Wybrany, bool& Usun, bool& Wstaw, int32_t& S,
                         int32_t& W)
{
    try {
        NormujLancuchWew(Pop, Biez, Nast, OstZW, BezSygnalu, SprSt, Man, Wybor, Wybrany, Usun, Wstaw, S, W);
    } catch (const EORVAError& e) {
        OdrzucPetle("NormujLancuch", e);
        Wybrany = Usun = Wstaw = false;
        S = W = -1;
    }
}

// Looks first for a signal S to insert between Biez and Nast; failing that, asks whether Biez can
// be dropped between Pop and Nast. W is the switch that decides either case.
void TMZG::NormujLancuchWew(int32_t Pop, int32_t Biez, int32_t Nast, bool OstZW, bool BezSygnalu, bool SprSt,
                            bool Man, const TOUArrayOfInteger& Wybor, bool& Wybrany, bool& Usun, bool& Wstaw,
                            int32_t& S, int32_t& W)
{
    S = W = -1;
    Wybrany = Usun = Wstaw = false;
    // The switch that tells the direct route D from the one over the two
    // legs L1 and L2: on D's running path and on neither leg's.
    const auto porownaj = [&](const TMZGTablicaPrzeb& D, const TMZGTablicaPrzeb& L1, const TMZGTablicaPrzeb& L2) {
        if (D.empty() || L1.empty() || L2.empty()) return;
        std::set<int32_t> nogi;
        for (const TMZGTablicaPrzeb* l : {&L1, &L2})
            for (const TMZGPrzebieg& r : *l)
                for (const TMZGSekcja& s : r.Sekcje)
                    for (const TMZGZWPrzeb& e : s.ZW)
                        if (e.Droga) nogi.insert(FModulZW(e.ZW));
        TOUArrayOfInteger bezposrednie;
        std::vector<int32_t> klucze;
        for (const TMZGPrzebieg& r : D)
            for (size_t si = 0; si < r.Sekcje.size(); ++si)
                for (const TMZGZWPrzeb& e : r.Sekcje[si].ZW) {
                    const int32_t m = FModulZW(e.ZW);
                    if (!e.Droga || ContainsInt(bezposrednie, m)) continue;
                    bezposrednie.push_back(m);
                    // Orders switches by section and then by Kol: section 2 with Kol 5 gives 205,
                    // behind section 1 with Kol 12 at 112. This holds while Kol stays below 100.
                    klucze.push_back(static_cast<int32_t>(si) * 100 + e.Kol);
                }
        int32_t klucz = 0;
        for (size_t i = 0; i < bezposrednie.size(); ++i) {
            if (nogi.count(bezposrednie[i]) != 0) continue;
            // OstZW selects the last telling switch, otherwise the first. From keys 3, 112 and 205
            // it takes 205 or 3.
            if (W == -1 || (OstZW ? klucze[i] > klucz : klucze[i] < klucz)) {
                W = bezposrednie[i];
                klucz = klucze[i];
            }
        }
        for (const int32_t m : Wybor)
            if (ContainsInt(bezposrednie, m) && nogi.count(m) == 0) Wybrany = true;
    };

    const TMZGTablicaPrzeb D = FWariantyPlan(Biez, Nast, BezSygnalu, SprSt, Man);
    TOUArrayOfInteger posrednie;
    if (!D.empty() && FSygnPosrednie(Biez, Nast, posrednie, SprSt, Man)) {
        const int32_t p = posrednie.front();
        porownaj(D, FWariantyPlan(Biez, p, BezSygnalu, SprSt, Man), FWariantyPlan(p, Nast, BezSygnalu, SprSt, Man));
        if (W != -1) {
            S = p;
            Wstaw = FWlascModulu(p, "pbezpdef") != "1" && !Wybrany;
        }
    }
    // When S is still -1 the first comparison found no switch, so W and Wybrany are unchanged and
    // the second one starts afresh.
    if (S != -1 || Pop == -1) return;
    const TMZGTablicaPrzeb D2 = FWariantyPlan(Pop, Nast, BezSygnalu, SprSt, Man);
    if (D2.empty()) return;
    porownaj(D2, FWariantyPlan(Pop, Biez, BezSygnalu, SprSt, Man), FWariantyPlan(Biez, Nast, BezSygnalu, SprSt, Man));
    // The reverse of the insertion rule: pbezpdef of 1 or a chosen switch favours the direct
    // route, so Biez goes.
    if (W != -1) Usun = FWlascModulu(Biez, "pbezpdef") == "1" || Wybrany;
}

// Pools the switch demands of both routes, DrOchr included, and reports a conflict if one switch
// is wanted both ways. A needing switch 4 in plus and B needing it in minus gives true.
bool TMZG::FKolizjaPrzeb(const TMZGPrzebieg& A, const TMZGPrzebieg& B)
{
    std::set<int32_t> plusy, minusy;
    for (const TMZGPrzebieg* r : {&A, &B}) {
        const auto sekcja = [&](const TMZGSekcja& s) {
            for (const TMZGZWPrzeb& e : s.ZW) {
                // An entry with neither flag makes no demand and is passed over.
                if (e.Plus) plusy.insert(e.ZW);
                else if (e.Minus) minusy.insert(e.ZW);
            }
        };
        for (const TMZGSekcja& s : r->Sekcje) sekcja(s);
        sekcja(r->DrOchr);
    }
    return std::any_of(plusy.begin(), plusy.end(), [&](int32_t z) { return minusy.count(z) != 0; });
}
