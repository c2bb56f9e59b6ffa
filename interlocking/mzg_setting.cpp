// Route setting along signal lists: a chain of signals (or a set the planner
// orders) becomes routes, one per consecutive pair, chosen among their
// variants by the operator's switches and overlap and kept consistent with
// the following route; they are checked, listed for a preview or appended to
// the locked routes with their setting watchdog. Also the per-pair setting of
// the console, the crossings' and dependency elements' say on a route, and
// the abort of routes being set.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/log.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// Negative numbers are ignored, so callers can pass the result of a failed lookup without testing
// it. The order of first insertion is kept.
void DodajRaz(TOUArrayOfInteger& Lista, int32_t m)
{
    if (m >= 0 && !ContainsInt(Lista, m)) Lista.push_back(m);
}

// The switch module is on the route's running path (sections and overlap).
bool NaDrodze(const TMZG& z, const TMZGPrzebieg& r, int32_t m)
{
    const auto sekcja = [&](const TMZGSekcja& s) {
        // An entry for the same switch without Droga does not count, so a route that merely lists
        // the switch in another use does not satisfy the operator's choice.
        return std::any_of(s.ZW.begin(), s.ZW.end(),
                           [&](const TMZGZWPrzeb& e) { return e.Droga && z.FModulZW(e.ZW) == m; });
    };
    return std::any_of(r.Sekcje.begin(), r.Sekcje.end(), sekcja) || sekcja(r.DrOchr);
}

}  // namespace

// The start and end rules of a chain's signals: the first pair's start
// (Pierwszy), an intermediate signal, and the last pair's end (Ostatni).
bool TMZG::FRegulySygn(int32_t Modul, bool Man, bool Pierwszy, bool Ostatni, bool SprSt) const
{
    const int32_t n = FNrWTypie(Modul);
    // Also refuses a module that is not a signal, so every caller gets that test along with the
    // rules.
    if (FTypModulu(Modul) != MZGTypSygn || !Poprawny(TabSygn, n)) return false;
    const TMZGSygn& g = TabSygn[static_cast<size_t>(n)];
    const TMZGStanSygn& s = g.Stan;
    if (Pierwszy) {
        // With state checking on, a signal without Pbz is refused as a start only when UtwK or
        // NastK is set and neither UtwMan nor NastMan is.
        return Man || !SprSt || g.Pbz || !(s.UtwK || s.NastK) || s.UtwMan || s.NastMan;
    }
    if (Ostatni) {
        if (!SprSt) return true;
        // For a Man route the end is refused only when the signal's "kolm" property is "1" and its
        // Man state is off.
        if (Man) return !(FWlascSygn(n, "kolm") == "1" && !s.Man);
        // Otherwise there are two grounds for refusal: UtwP or NastP on a signal without Pbz, or
        // Kol while Poc is off.
        return !((!g.Pbz && (s.UtwP || s.NastP)) || (g.Kol && !s.Poc));
    }
    // A signal between two routes is judged by its fixed data alone; SprSt plays no part.
    return Man || g.Pbz;
}

// Runs the planner and turns an EORVAError into a plain refusal. The callers FMoznaNastawic,
// FElementyPrzeb and NastawPrzeb differ only in the first two flags: test, preview and setting.
bool TMZG::FNastawPrzeb(bool Podglad, bool Nastaw, const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor,
                        int32_t Do, bool Man, bool SprSt, bool BezSygnalu, TOUArrayOfInteger& Elementy,
                        TOUArrayOfInteger& ElementyMinus)
{
    try {
        return FNastawPrzebWew(Podglad, Nastaw, Sygnaly, Wybor, Do, Man, SprSt, BezSygnalu, Elementy, ElementyMinus);
    } catch (const EORVAError& e) {
        OdrzucPetle("FNastawPrzeb", e);
        // The planner raises this flag around its checks, and an exception there skips its own
        // reset. The lists are emptied as well, so a failed preview shows nothing.
        Planowanie = false;
        Elementy.clear();
        ElementyMinus.clear();
        return false;
    }
}

// Plans the chain from its last pair back to its first, because each route must agree with the one
// that follows it. Then, depending on the flags, it checks the chosen routes, lists their elements
// or appends them to PrzebZap. Nothing is appended unless every pair has a route and every check
// has passed.
bool TMZG::FNastawPrzebWew(bool Podglad, bool Nastaw, const TOUArrayOfInteger& Sygnaly,
                           const TOUArrayOfInteger& Wybor, int32_t Do, bool Man, bool SprSt, bool BezSygnalu,
                           TOUArrayOfInteger& Elementy, TOUArrayOfInteger& ElementyMinus)
{
    PrzeliczJesliZmiana();
    const TOUArrayOfInteger dane = Sygnaly;
    TMZGTablicaPrzeb wybrane;
    bool ok = false;
    // The first pass takes the signals as a ready chain in the given order. Only if that fails
    // does the second let FSzukajPrzeb build a chain from them.
    for (int32_t przejscie = 0; przejscie < 2 && !ok; ++przejscie) {
        TOUArrayOfInteger lanc = dane;
        if (przejscie == 1) {
            TOUArrayOfInteger posrednie, zwWyboru;
            bool pelny = false;
            // An empty chain fails the size test below, which ends the second pass as a refusal.
            if (!FSzukajPrzeb(dane, Wybor, Man, SprSt, false, false, posrednie, zwWyboru, lanc, pelny)) lanc.clear();
        }
        wybrane.clear();
        TMZGTablicaPrzeb alternatywy;
        ok = lanc.size() >= 2;
        // p is the index of the pair's first signal. The chain may grow or shrink during the walk,
        // so p is corrected along with each change.
        for (int32_t p = static_cast<int32_t>(lanc.size()) - 2; ok && p >= 0; --p) {
            int32_t biez = lanc[static_cast<size_t>(p)];
            const int32_t nast = lanc[static_cast<size_t>(p) + 1];
            const bool ostatnia = p + 2 == static_cast<int32_t>(lanc.size());
            bool odmowa = !FRegulySygn(biez, Man, false, false, SprSt) && p > 0;
            if (p == 0 && !FRegulySygn(biez, Man, true, false, SprSt)) odmowa = true;
            if (ostatnia && !FRegulySygn(nast, Man, false, true, SprSt)) odmowa = true;
            if (FTypModulu(biez) != MZGTypSygn || FTypModulu(nast) != MZGTypSygn) odmowa = true;
            if (odmowa) {
                ok = false;
                break;
            }
            // A previous signal is offered only when the current one was not named by the caller.
            // Since removal below needs it, a signal the caller asked for stays in the chain.
            const int32_t pop = p > 0 && !ContainsInt(dane, biez) ? lanc[static_cast<size_t>(p) - 1] : -1;
            bool wybrany = false, usun = false, wstaw = false;
            int32_t s = -1, w = -1;
            NormujLancuch(pop, biez, nast, false, BezSygnalu, SprSt, Man, Wybor, wybrany, usun, wstaw, s, w);
            if (wstaw && s >= 0) {
                // The pair is split: for A-C with S put between them, this round plans S-C, and
                // the next, after the loop's own step down, plans A-S.
                lanc.insert(lanc.begin() + p + 1, s);
                ++p;
                biez = s;
            } else if (usun && pop >= 0) {
                // The opposite case: with P, A, C and A removed, this round plans P-C directly.
                lanc.erase(lanc.begin() + p);
                --p;
                biez = pop;
            }
            TMZGTablicaPrzeb war = FWariantyPlan(biez, nast, BezSygnalu, SprSt, Man);
            if (!Wybor.empty() || Do != -1) {
                // A copy, so that what is dropped for this pair still counts for the others. A
                // switch chosen for another part of the chain must not rule out every variant
                // here.
                TOUArrayOfInteger wybor = Wybor;
                FFiltrujWar(war, wybor, Do, true, false);
            }
            if (!wybrane.empty()) {
                if (!alternatywy.empty()) {
                    // One step of backtracking. Suppose B-C was given v1 with v2 and v3 in
                    // reserve: if no variant of A-B agrees with v1, v2 is tried and then v3, and
                    // the first that fits replaces v1. The reserves were already filtered against
                    // the route after them, so that agreement still holds.
                    ok = std::any_of(war.begin(), war.end(),
                                     [&](const TMZGPrzebieg& v) { return !FKolizjaPrzeb(v, wybrane.back()); });
                    for (size_t a = 0; !ok && a < alternatywy.size(); ++a)
                        if (std::any_of(war.begin(), war.end(),
                                        [&](const TMZGPrzebieg& v) { return !FKolizjaPrzeb(v, alternatywy[a]); })) {
                            wybrane.back() = alternatywy[a];
                            ok = true;
                        }
                    alternatywy.clear();
                }
                const TMZGPrzebieg& dalszy = wybrane.back();
                // Removes the variants that clash with the route now chosen for the next pair. If
                // none is left, the check below refuses the chain.
                std::erase_if(war, [&](const TMZGPrzebieg& v) { return FKolizjaPrzeb(v, dalszy); });
            } else {
                // The last pair has no planned successor, so it is matched against the newest
                // locked route starting at its end signal, if there is one.
                const int32_t k = FNrWTypie(nast);
                for (auto it = PrzebZap.rbegin(); it != PrzebZap.rend(); ++it)
                    if (it->SygnP == k) {
                        const TMZGPrzebieg zablokowany = *it;
                        std::erase_if(war, [&](const TMZGPrzebieg& v) { return FKolizjaPrzeb(v, zablokowany); });
                        break;
                    }
            }
            if (!ok || war.empty() || war.front().Sekcje.empty()) {
                ok = false;
                break;
            }
            // The first remaining variant is chosen, so the order in which FWariantyPlan returns
            // them is the order of preference.
            wybrane.push_back(war.front());
            alternatywy.clear();
            for (size_t i = 1; i < war.size(); ++i)
                if (!war[i].Sekcje.empty()) alternatywy.push_back(war[i]);
        }
    }

    // A preview skips these checks. A plain test makes them only with SprSt, whereas setting makes
    // them regardless of it.
    if (ok && !Podglad && (SprSt || Nastaw)) {
        Planowanie = true;
        for (const TMZGPrzebieg& r : wybrane)
            if (!FPrzebWar(r, false, false, true, BezSygnalu)) {
                ok = false;
                break;
            }
        Planowanie = false;
    }

    Elementy.clear();
    ElementyMinus.clear();
    if (Podglad && ok) {
        for (const TMZGPrzebieg& r : wybrane) {
            DodajRaz(Elementy, FModulSygn(r.SygnP));
            DodajRaz(Elementy, FModulSygn(r.SygnK));
            DodajRaz(Elementy, FModulDo(r.DrOchr.Do));
            const auto sekcja = [&](const TMZGSekcja& s) {
                for (const TMZGZWPrzeb& e : s.ZW) {
                    // Only elements on the running path are shown. Switches in minus and the 34
                    // track of an ST go to the second list, everything else to the first.
                    if (!e.Droga) continue;
                    if (e.Plus) DodajRaz(Elementy, FModulZW(e.ZW));
                    else if (e.Minus) DodajRaz(ElementyMinus, FModulZW(e.ZW));
                }
                for (const TMZGTorPrzeb& e : s.Tor) DodajRaz(Elementy, FModulTor(e.Tor));
                for (const TMZGSTPrzeb& e : s.ST) {
                    if (e.Tor12) DodajRaz(Elementy, FModulST(e.ST));
                    else if (e.Tor34) DodajRaz(ElementyMinus, FModulST(e.ST));
                }
                for (const TMZGModPrzeb& e : s.Mod) DodajRaz(Elementy, e.Modul);
            };
            for (const TMZGSekcja& s : r.Sekcje) sekcja(s);
            sekcja(r.DrOchr);
        }
    }

    if (Nastaw && ok) {
        // All routes are asked before any is appended, so a refusal leaves PrzebZap without a part
        // of the chain. Handlers called up to that point have already run.
        for (const TMZGPrzebieg& r : wybrane)
            if (!FPrzejUzalPrzeb(r)) {
                ok = false;
                break;
            }
        if (ok)
            for (size_t i = 0; i < wybrane.size(); ++i) {
                TMZGPrzebieg r;
                KopiujPrzeb(wybrane[i], r);
                r.BezSygn = BezSygnalu;
                Log("MZG", "Nastawianie przebiegu " + FParaPrzeb(r));
                // wybrane is ordered from the end of the chain, so the route of the last pair is
                // appended first without Kont and all the others carry it.
                DopiszPrzeb(std::move(r), i > 0);
            }
        ZmianaPrzeb = true;
    }
    return ok;
}

bool TMZG::FMoznaNastawic(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                          bool SprSt, bool BezSygnalu)
{
    TOUArrayOfInteger e, em;
    return FNastawPrzeb(false, false, Sygnaly, Wybor, Do, Man, SprSt, BezSygnalu, e, em);
}

bool TMZG::FElementyPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                          bool SprSt, TOUArrayOfInteger& Elementy, TOUArrayOfInteger& ElementyMinus,
                          bool BezSygnalu)
{
    return FNastawPrzeb(true, false, Sygnaly, Wybor, Do, Man, SprSt, BezSygnalu, Elementy, ElementyMinus);
}

bool TMZG::NastawPrzeb(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                       bool SprSt, bool BezSygnalu)
{
    TOUArrayOfInteger e, em;
    return FNastawPrzeb(false, true, Sygnaly, Wybor, Do, Man, SprSt, BezSygnalu, e, em);
}

// Keeps the variants that run over the chosen switches and use the wanted overlap. Do is an
// overlap module, -1 for no demand, or -2 to derive the overlaps from the chosen switches.
void TMZG::FFiltrujWar(TMZGTablicaPrzeb& Warianty, TOUArrayOfInteger& Wybor, int32_t Do, bool TylkoWybrane,
                       bool ZmienWybor) const
{
    TOUArrayOfInteger dozwolone;
    if (Do >= 0) {
        dozwolone.push_back(Do);
    } else if (Do == -2) {
        // An overlap can name a switch in its "zwrwwar" property; choosing that switch then asks
        // for that overlap. This uses the full selection, before the pruning below may drop the
        // switch for not being on a running path.
        for (int32_t d = 0; d < static_cast<int32_t>(TabDo.size()); ++d) {
            const int32_t z = FNrModulu(FWlascDo(d, "zwrwwar"), MZGTypZW);
            if (z >= 0 && ContainsInt(Wybor, z)) dozwolone.push_back(FModulDo(d));
        }
    }
    TOUArrayOfInteger wybrane = Wybor;
    if (TylkoWybrane) {
        // Drops choices that no variant could meet. With switches 4 and 7 chosen and 7 on no
        // variant's path, only 4 is still required.
        std::erase_if(wybrane, [&](int32_t m) {
            return std::none_of(Warianty.begin(), Warianty.end(),
                                [&](const TMZGPrzebieg& v) { return NaDrodze(*this, v, m); });
        });
        std::erase_if(dozwolone, [&](int32_t d) {
            return std::none_of(Warianty.begin(), Warianty.end(),
                                [&](const TMZGPrzebieg& v) { return FModulDo(v.DrOchr.Do) == d; });
        });
        if (ZmienWybor) {
            Wybor = wybrane;
            if (Do == -2)
                for (const int32_t d : dozwolone)
                    DodajRaz(Wybor, FNrModulu(FWlascDo(FNrWTypie(d), "zwrwwar"), MZGTypZW));
        }
    }
    // With no demand left, the variants stay as they are.
    if (wybrane.empty() && dozwolone.empty()) return;
    std::erase_if(Warianty, [&](const TMZGPrzebieg& v) {
        // all_of is true for an empty list, so a side with no demands does not restrict the
        // result.
        const bool zw = std::all_of(wybrane.begin(), wybrane.end(), [&](int32_t m) { return NaDrodze(*this, v, m); });
        const bool dr = std::all_of(dozwolone.begin(), dozwolone.end(),
                                    [&](int32_t d) { return FModulDo(v.DrOchr.Do) == d; });
        return !(zw && dr);
    });
}

// Asks each crossing and dependency element on the route, overlap included, through the owner's
// handlers. It does not stop at the first refusal, so every element hears of the route. An element
// whose handler is not set has no say.
bool TMZG::FPrzejUzalPrzeb(const TMZGPrzebieg& Przeb)
{
    const bool man = FPrzebMan(Przeb);
    const bool poc = !man;
    const int32_t start = FModulSygn(Przeb.SygnP);
    bool wynik = true;
    const auto sekcja = [&](const TMZGSekcja& s) {
        for (const TMZGModPrzeb& e : s.Mod) {
            const int32_t typ = FTypModulu(e.Modul);
            const int32_t n = FNrWTypie(e.Modul);
            if (typ == MZGTypPrzej && Poprawny(TabPrzej, n) && OnPrzejPrzeb) {
                const TMZGPrzej& p = TabPrzej[static_cast<size_t>(n)];
                // The crossing matters only if it is tied to this kind of route in the direction
                // of travel: UzP12 counts for a non-Man route with K12, UzM21 for a Man route with
                // K21.
                const bool uz = (poc && ((p.UzP12 && e.K12) || (p.UzP21 && e.K21))) ||
                                (man && ((p.UzM12 && e.K12) || (p.UzM21 && e.K21)));
                OnPrzejPrzeb(this, n, FPrzejGlowny(n), start, e.K12, e.K21, poc, man, uz);
                // Read after the handler has run, so a state it has just changed is taken into
                // account.
                if (uz && (!p.Stan.Zamk || p.Wygas)) wynik = false;
            } else if (typ == MZGTypUzal && Poprawny(TabUzal, n) && OnUzalPrzeb) {
                OnUzalPrzeb(this, n, FUzalGlowny(n), start, e.K12, e.K21, poc, man);
                // Also read only after its handler. Each byte answers one case: 0 and 1 for a
                // non-Man route with K12 and K21, 2 and 3 for a Man route with the same. A zero
                // byte refuses, so 0x00010001 allows both kinds with K12 and refuses both with
                // K21.
                const auto slowo = static_cast<uint32_t>(TabUzal[static_cast<size_t>(n)].Slowo1);
                const auto bajt = [slowo](int i) { return (slowo >> (8 * i)) & 0xFFu; };
                if ((poc && e.K12 && bajt(0) == 0) || (poc && e.K21 && bajt(1) == 0) ||
                    (man && e.K12 && bajt(2) == 0) || (man && e.K21 && bajt(3) == 0))
                    wynik = false;
            }
        }
    };
    for (const TMZGSekcja& s : Przeb.Sekcje) sekcja(s);
    sekcja(Przeb.DrOchr);
    return wynik;
}

// The start and end signal of a route as the log lines name them.
std::string TMZG::FParaPrzeb(const TMZGPrzebieg& r) const
{
    return FNazwaSygn(r.SygnP) + "-" + FNazwaSygn(r.SygnK) + " " + (FPrzebMan(r) ? "(m)" : "");
}

// A copy of the route joins the locked routes in the being-set state.
void TMZG::DopiszPrzeb(TMZGPrzebieg r, bool Kont)
{
    // A non-zero time marks a route as being set; PrzerwijNastawianie removes only such routes.
    r.CzasNast = FCzasNast();
    r.Kont = Kont;
    PrzebZap.push_back(std::move(r));
    ZmianaPrzeb = true;
}

// Wynik is only ever raised to true, so the caller has to start it at false. A refusal by a
// crossing or dependency returns early and leaves it alone.
void TMZG::DodajPrzeb(const TMZGPrzebieg& r, bool Kont, bool& Wynik)
{
    if (!FPrzejUzalPrzeb(r)) return;
    TMZGPrzebieg nowy;
    KopiujPrzeb(r, nowy);
    DopiszPrzeb(std::move(nowy), Kont);
    Wynik = true;
    // Logs from r, as nowy has been moved away by now.
    Log("MZG", "Nastawianie przebiegu " + FParaPrzeb(r));
}

// Sets a single route between two signals. With TylkoTabPrzeb the first matching entry of the
// route table is used; otherwise the route is searched for through the schema. Both ways end in
// DodajPrzeb.
bool TMZG::NastawPrzebSygn(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Wybor, int32_t Do, bool Man,
                           bool Kont, bool BezSygnalu)
{
    PrzeliczJesliZmiana();
    bool wynik = false;
    if (TylkoTabPrzeb) {
        TOUArrayOfInteger indeksy;
        FSzukajWTab(Start, Koniec, Wybor, {}, {}, Do, Man, true, BezSygnalu, indeksy);
        if (!indeksy.empty()) {
            TMZGPrzebieg kopia;
            // The table entry is a template that must stay as loaded, so a copy goes on to be set.
            KopiujPrzeb(TabPrzeb[static_cast<size_t>(indeksy.front())], kopia);
            DodajPrzeb(kopia, Kont, wynik);
        }
        return wynik;
    }
    try {
        KasujZnaczniki();
        // These members steer the search, which does not receive them as arguments, so they have
        // to be set before FWyznaczPrzeb.
        SprStan = true;
        ZajDozw = BezSygnalu;
        // The order matters: FZapiszPrzeb runs only after a successful search, and the result is
        // then read from the shared PrzebRob, which is copied before further calls.
        if (FWyznaczPrzeb(Start, Koniec, Wybor, {}, {}, Do, Man) && FZapiszPrzeb(Start, Man) &&
            !PrzebRob.Sekcje.empty()) {
            const TMZGPrzebieg r = PrzebRob;
            DodajPrzeb(r, Kont, wynik);
        }
        KasujZnaczniki();
    } catch (const EORVAError& e) {
        OdrzucPetle("NastawPrzebSygn", e);
        return false;
    }
    return wynik;
}

// Removes the routes being set from the given signal and, with Kont, goes on from the end signal
// of what it removed. Returns whether anything was removed.
bool TMZG::PrzerwijNastawianie(int32_t Start, bool Kont)
{
    bool wynik = false;
    // Every round removes a route, so a chain leading round ends.
    while (FTypModulu(Start) == MZGTypSygn) {
        const int32_t k = FNrWTypie(Start);
        int32_t dalej = -1;
        // Counting down keeps the indices still to be visited valid after an erase.
        for (size_t i = PrzebZap.size(); i-- > 0;) {
            const TMZGPrzebieg& r = PrzebZap[i];
            // Routes with a zero setting time are past this stage and are left alone.
            if (r.SygnP != k || r.CzasNast == 0) continue;
            Log("MZG", "Przerwanie nastawiania przebiegu " + FNazwaSygn(r.SygnP) + "-" + FNazwaSygn(r.SygnK));
            // Must be read before the erase, which invalidates r.
            dalej = FModulSygn(r.SygnK);
            PrzebZap.erase(PrzebZap.begin() + static_cast<std::ptrdiff_t>(i));
            ZmianaPrzeb = true;
            wynik = true;
        }
        // dalej stays -1 when this round removed nothing, so the walk stops at the first signal
        // without a route being set.
        if (!Kont || dalej < 0) break;
        Start = dalej;
    }
    return wynik;
}
