// Route release and route groups: putting a start signal to stop or
// clearing it again, releasing routes at once, by section or after a time,
// and the groups of consecutive train routes through "sm" signals that are
// released together. These operations only start timers and change flags;
// the step lets the sections drop and removes the routes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

// Both signals together identify a route whatever its sections' state. One end alone is enough
// while the section at that end is still on, so callers can pass -1 for b to mean any route from a
// whose first section is on.
bool TMZG::FPasujePrzeb(const TMZGPrzebieg& r, int32_t a, int32_t b) const
{
    const bool aSygn = FTypModulu(a) == MZGTypSygn;
    const bool bSygn = FTypModulu(b) == MZGTypSygn;
    const int32_t p = FModulSygnBezp(r.SygnP);
    const int32_t k = FModulSygnBezp(r.SygnK);
    if (aSygn && bSygn && p == a && k == b) return true;
    if (aSygn && p == a && !r.Sekcje.empty() && DelayStateOn(r.Sekcje.front().Stan)) return true;
    return bSygn && k == b && !r.Sekcje.empty() && DelayStateOn(r.Sekcje.back().Stan);
}

// Without Ponow the signal permission is withdrawn and the signal's group dissolved, the latter
// even when no permission was found. With Ponow nothing is cleared at once: only the CzasSygn
// timer is started, provided the first section is still on and FPrzebWar agrees.
bool TMZG::StojSygn(int32_t Sygn, bool Ponow)
{
    // A sekc module stands for the start signal of a route through it.
    if (!Ponow && FTypModulu(Sygn) == MZGTypSekc) {
        const int32_t sekc = FNrWTypie(Sygn);
        int32_t sygn = Sygn;
        // The search starts at the second section, as the first is reached through the start
        // signal itself. If no route passes the module, it stays what it was and the type test
        // below returns false.
        for (const TMZGPrzebieg& r : PrzebZap)
            for (size_t k = 1; k < r.Sekcje.size(); ++k)
                if (r.Sekcje[k].Grs == sekc) sygn = FModulSygnBezp(r.SygnP);
        Sygn = sygn;
    }
    if (FTypModulu(Sygn) != MZGTypSygn) return false;
    const int32_t n = FNrWTypie(Sygn);
    bool wynik = false;
    for (TMZGPrzebieg& r : PrzebZap) {
        if (r.SygnP != n) continue;
        if (!Ponow) {
            if (!r.SygnZezw) continue;
            r.SygnZezw = false;
            OdswiezSygnPrzeb(r);
            wynik = true;
            break;
        }
        if (!r.SygnZezw && !r.Sekcje.empty() && DelayStateOn(r.Sekcje.front().Stan) &&
            FPrzebWar(r, false, true, false, false)) {
            // The timer gets at least 1, even when OpWSyg is not greater than OpZmSyg.
            r.CzasSygn = std::max(1, FMsZSek(static_cast<double>(OpWSyg) - static_cast<double>(OpZmSyg)));
            wynik = true;
            break;
        }
    }
    if (!Ponow) ZwolnijOdSygn(Sygn, false, false, false, false, false);
    return wynik;
}

// Only the circuits of the route's sections are tested; occupation in the overlap does not count.
bool TMZG::FZajPrzeb(int32_t a, int32_t b) const
{
    for (size_t i = PrzebZap.size(); i-- > 0;) {
        const TMZGPrzebieg& r = PrzebZap[i];
        if (!FPasujePrzeb(r, a, b)) continue;
        for (const TMZGSekcja& s : r.Sekcje)
            for (const TMZGItPrzeb& e : s.It)
                if (FZajIt(e.It)) return true;
    }
    return false;
}

bool TMZG::ZwolnijPrzeb(int32_t a, int32_t b)
{
    bool wynik = false;
    for (size_t i = PrzebZap.size(); i-- > 0;) {
        // The index is tested against the size again, because the calls below may change PrzebZap.
        if (i >= PrzebZap.size() || !FPasujePrzeb(PrzebZap[i], a, b)) continue;
        UstawCzasySekc(PrzebZap[i], false, false);
        ZwolnijOdSygn(a, false, false, false, false, false);
        wynik = true;
    }
    return wynik;
}

bool TMZG::ZwolnijSekc(int32_t Elem, bool ZDrOchr)
{
    int32_t c = -1;
    switch (FTypModulu(Elem)) {
    case MZGTypZW: c = FItZW(FNrWTypie(Elem)); break;
    case MZGTypTor: c = FItTor(FNrWTypie(Elem)); break;
    case MZGTypST: c = FItST(FNrWTypie(Elem)); break;
    default: break;
    }
    // With -2 no section can match for other module types, as Grs must also be at least 0.
    const int32_t sekc = FTypModulu(Elem) == MZGTypSekc ? FNrWTypie(Elem) : -2;
    const int32_t opZw = FMsZSek(OpZwUtwR);
    bool wynik = false;
    for (size_t i = 0; i < PrzebZap.size(); ++i) {
        // The bounds are tested at every step and the references taken anew, since ZwolnijOdSygn
        // at the end of the body may change PrzebZap. Do not use r or s after that call.
        for (size_t k = 0; i < PrzebZap.size() && k < PrzebZap[i].Sekcje.size(); ++k) {
            TMZGPrzebieg& r = PrzebZap[i];
            TMZGSekcja& s = r.Sekcje[k];
            bool wybrana = false;
            if (c < 0) {
                // A signal module selects the first section of its routes, a sekc module selects a
                // later section by its Grs. Elements with a circuit go the other way and match any
                // section holding that circuit with D set.
                wybrana = k == 0 ? FModulSygnBezp(r.SygnP) == Elem && Elem >= 0 : s.Grs == sekc && s.Grs >= 0;
            } else {
                wybrana = std::any_of(s.It.begin(), s.It.end(), [c](const TMZGItPrzeb& e) { return e.It == c && e.D; });
            }
            if (!wybrana) continue;
            if (DelayStateOn(s.Stan)) {
                DelayOff(s.Stan, opZw, true, true);
                // The overlap is let go only together with the route's last section, and only on
                // request.
                if (k + 1 == r.Sekcje.size() && ZDrOchr && DelayStateOn(r.DrOchr.Stan))
                    DelayOff(r.DrOchr.Stan, opZw, true, true);
                if (r.SygnZezw) {
                    r.SygnZezw = false;
                    OdswiezSygnPrzeb(r);
                }
                wynik = true;
            }
            ZwolnijOdSygn(FModulSygnBezp(PrzebZap[i].SygnP), false, false, false, false, false);
        }
    }
    return wynik;
}

// A timer already running is not restarted. A negative, infinite or NaN Sekundy selects the
// default, TZCZM for a manual route and TZCZ otherwise. Since 0 in CzasZwoln means no timer, a
// request for 0 seconds is stored as 1.
bool TMZG::ZwolnijPrzebCzas(int32_t a, int32_t b, double Sekundy)
{
    bool wynik = false;
    for (size_t i = PrzebZap.size(); i-- > 0;) {
        TMZGPrzebieg& r = PrzebZap[i];
        if (r.CzasZwoln != 0 || !FPasujePrzeb(r, a, b)) continue;
        const double s = std::isfinite(Sekundy) && Sekundy >= 0 ? Sekundy
                         : FPrzebMan(r)                          ? static_cast<double>(TZCZM)
                                                                 : static_cast<double>(TZCZ);
        r.CzasZwoln = std::max(1, FMsZSek(s));
        ZmianaPrzeb = true;
        wynik = true;
    }
    return wynik;
}

bool TMZG::PrzerwijZwolnCzas(int32_t a, int32_t b)
{
    bool wynik = false;
    for (size_t i = PrzebZap.size(); i-- > 0;) {
        TMZGPrzebieg& r = PrzebZap[i];
        if (r.CzasZwoln < 1 || !FPasujePrzeb(r, a, b)) continue;
        r.CzasZwoln = 0;
        ZmianaPrzeb = true;
        wynik = true;
    }
    return wynik;
}

// Tworz chooses between two operations: Lancuch and Dalsze matter only when forming a group,
// Zwolnij only when dissolving one. With TylkoSprawdz the states are not recalculated, as the
// groups were not changed.
bool TMZG::ZwolnijOdSygn(int32_t Sygn, bool Tworz, bool Lancuch, bool Dalsze, bool Zwolnij, bool TylkoSprawdz)
{
    bool wynik = false;
    if (Tworz) {
        if (FWlascModulu(Sygn, "sm") != "1") return false;
        wynik = FTworzGrupe(Sygn, Lancuch, Dalsze, TylkoSprawdz);
    } else {
        wynik = FRozwiazGrupe(Sygn, Zwolnij, TylkoSprawdz);
    }
    if (wynik && !TylkoSprawdz) {
        PrzeliczStany();
        ZmianaStanow = true;
    }
    return wynik;
}

bool TMZG::NastawPrzebZSygn(int32_t Sygn, bool Man, bool Kont, bool Zwolnij)
{
    // Zwolnij goes before Kont here, the reverse of this method's own order. All are bool, so a
    // mix-up would compile unnoticed.
    return FNastawPrzebInd(Sygn, Man, true, Zwolnij, Kont);
}

namespace {

// The index of the last locked route that starts at the signal module.
int32_t OstatniZSygn(const TMZGTablicaPrzeb& Przeb, int32_t n)
{
    for (size_t i = Przeb.size(); i-- > 0;)
        if (Przeb[i].SygnP == n) return static_cast<int32_t>(i);
    return -1;
}

bool WszystkiePlus(const TMZGPrzebieg& r)
{
    // Protection switches count as well as those on the path, and a section without switches
    // passes.
    const auto plus = [](const TMZGSekcja& s) {
        return std::all_of(s.ZW.begin(), s.ZW.end(), [](const TMZGZWPrzeb& z) { return z.Plus; });
    };
    return std::all_of(r.Sekcje.begin(), r.Sekcje.end(), plus) && plus(r.DrOchr);
}

}  // namespace

// A group is the chain of locked straight train routes from the signal,
// followed from end signal to end signal while that is a train signal.
bool TMZG::FTworzGrupe(int32_t Sygn, bool Lancuch, bool Dalsze, bool TylkoSprawdz)
{
    constexpr int32_t MaksKrokow = 11;
    std::vector<int32_t> trasy;
    std::vector<int32_t> dodane;
    bool trwa = true;
    int32_t biezacy = Sygn;
    int32_t krok = 0;
    // Without Lancuch a single step is made. With it, eleven routes still form a group if the last
    // end signal does not lead on; when it does, biezacy is still a signal after step 11 and the
    // group is refused.
    while (trwa && FTypModulu(biezacy) == MZGTypSygn && krok < (Lancuch ? MaksKrokow : 1)) {
        ++krok;
        const int32_t i = OstatniZSygn(PrzebZap, FNrWTypie(biezacy));
        if (i < 0) {
            trwa = false;
            if (Dalsze) {
                // The gap is filled by the route that could be set from the
                // signal now, when it is straight.
                int32_t nastepny = -1;
                if (FMoznaPrzebInd(biezacy, false, false)) {
                    KasujZnaczniki();
                    // With SygnP at -1 beforehand, the test below can tell whether a route was
                    // written at all. PrzebRob is overwritten even when TylkoSprawdz is set, so a
                    // caller must not keep anything in it.
                    PrzebRob.SygnP = -1;
                    if (TylkoTabPrzeb) {
                        TOUArrayOfInteger tab;
                        FPrzebTabSygn(biezacy, false, false, true, true, false, tab);
                        if (!tab.empty()) KopiujPrzeb(TabPrzeb[static_cast<size_t>(tab.front())], PrzebRob);
                    } else {
                        FZapiszPrzeb(biezacy, false);
                    }
                    if (PrzebRob.SygnP != -1 && WszystkiePlus(PrzebRob)) {
                        dodane.push_back(biezacy);
                        trwa = true;
                        const int32_t k = PrzebRob.SygnK;
                        nastepny = Poprawny(TabSygn, k) && TabSygn[static_cast<size_t>(k)].P ? FModulSygnBezp(k) : -1;
                    }
                    KasujZnaczniki();
                }
                biezacy = nastepny;
            }
            continue;
        }
        trasy.push_back(i);
        const int32_t k = PrzebZap[static_cast<size_t>(i)].SygnK;
        biezacy = Poprawny(TabSygn, k) && TabSygn[static_cast<size_t>(k)].P ? FModulSygnBezp(k) : -1;
    }
    // A chain that would go on beyond the longest group cannot be formed.
    if (!trwa || (Lancuch && krok >= MaksKrokow && FTypModulu(biezacy) == MZGTypSygn)) return false;
    // Every route is checked before the first group number is written, so a refusal leaves the
    // existing groups as they were. Dalsze also admits routes whose signal is not cleared.
    for (const int32_t i : trasy) {
        const TMZGPrzebieg& r = PrzebZap[static_cast<size_t>(i)];
        if ((!r.SygnZezw && !Dalsze) || !FPrzebPoc(r) || !WszystkiePlus(r)) return false;
    }
    if (TylkoSprawdz) return true;
    // Groups 0 and 2 in the list give 3 here; starting from 1 keeps 0 free for routes without a
    // group.
    int32_t g = 1;
    for (const TMZGPrzebieg& r : PrzebZap) g = std::max(g, r.Grupa + 1);
    for (const int32_t i : trasy) PrzebZap[static_cast<size_t>(i)].Grupa = g;
    if (Dalsze) {
        // Setting routes can change PrzebZap, so the indices in trasy are used up before this. The
        // new routes are then found by their start signal instead.
        for (const int32_t d : dodane) NastawPrzebZSygn(d, false, false, false);
        for (TMZGPrzebieg& r : PrzebZap)
            if (std::find(dodane.begin(), dodane.end(), FModulSygnBezp(r.SygnP)) != dodane.end()) r.Grupa = g;
    }
    return true;
}

// Dissolves the group of the last route from the signal; with Zwolnij its
// routes are released when none of them holds an occupied circuit.
bool TMZG::FRozwiazGrupe(int32_t Sygn, bool Zwolnij, bool TylkoSprawdz)
{
    const int32_t i = FTypModulu(Sygn) == MZGTypSygn ? OstatniZSygn(PrzebZap, FNrWTypie(Sygn)) : -1;
    const int32_t g = i >= 0 ? PrzebZap[static_cast<size_t>(i)].Grupa : 0;
    if (g <= 0) return false;
    std::vector<int32_t> starty;
    for (TMZGPrzebieg& r : PrzebZap) {
        if (r.Grupa != g) continue;
        // Start signals are kept rather than indices, because the releases below may change the
        // list.
        starty.push_back(r.SygnP);
        if (!TylkoSprawdz) r.Grupa = 0;
    }
    if (Zwolnij && !TylkoSprawdz) {
        const bool zajete = std::any_of(starty.begin(), starty.end(), [this](int32_t p) {
            return FZajPrzeb(FModulSygnBezp(p), -1) || FZajItSygn(p, true, true);
        });
        // One occupied route keeps all of them from being released, though the group is dissolved
        // anyway. The group numbers are already 0, so the ZwolnijOdSygn call inside ZwolnijPrzeb
        // does not dissolve this group a second time.
        if (!zajete)
            for (const int32_t p : starty) ZwolnijPrzeb(FModulSygnBezp(p), -1);
    }
    return true;
}
