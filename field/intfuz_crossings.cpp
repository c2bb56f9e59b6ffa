// Level crossings: registration with their barrier groups and road signals,
// direct commands, the close/open sequence and the indications reported
// once per step.
//
// The close sequence: road signals on and the pre-warning (phase 1), then
// the right barriers (3), then the left ones (2), closed (4) once every
// barrier reports closed and the road signals are lit; opening (5) ends
// with the road signals off (0). A direct command puts the crossing in
// phase 6, where its indications follow the field as it stands.

#include "field/intfuz.h"

#include <algorithm>
#include <cstdint>

#include "core/events.h"
#include "core/text_pl.h"

namespace {

// Every element of a non-empty group has the state s.
bool Wszystkie(const std::vector<TIUZPrzejElem>& Grupa, int32_t s)
{
    // An empty group would give true for any s, so FPrzelicz tests for emptiness before each call.
    for (const TIUZPrzejElem& e : Grupa) {
        if (e.Stan != s) return false;
    }
    return true;
}

}  // namespace

// ---- Registration and lookups ----

int32_t TIntfUZ::PrzejDodaj(const std::string& nazwa, const std::string& prefiks, const std::string& rgl,
                            const std::string& rgp, const std::string& sd, float czasRg, int32_t czasOstrz,
                            bool naprzem)
{
    // Names identify crossings in PrzejZnajdz, so a repeated one is refused before anything is
    // stored.
    for (const TIUZPrzej& p : FPrzejazdy) {
        if (p.Nazwa == nazwa) return -1;
    }
    // Taken before the append, the count is the new crossing's index. FDodajElementy stores this
    // index in the element maps, so the order of FPrzejazdy must not change afterwards.
    const int32_t i = PrzejLiczba();
    FPrzejazdy.emplace_back();
    TIUZPrzej& p = FPrzejazdy.back();
    p.Nazwa = nazwa;
    p.CzasRg = czasRg;
    p.CzasOstrz = czasOstrz;
    p.Naprzem = naprzem;
    FDodajElementy(i, &TIUZPrzej::RgL, rgl, prefiks, true);
    FDodajElementy(i, &TIUZPrzej::RgP, rgp, prefiks, true);
    FDodajElementy(i, &TIUZPrzej::SD, sd, prefiks, false);
    return i;
}

// Fills one group from a comma-separated list, reads each element's present state and records
// where it sits, so that FRelayKnRg and FRelayKnSygnDrog can find it by element number. With
// prefix X the list "a, b" gives Xa and Xb.
void TIntfUZ::FDodajElementy(int32_t i, std::vector<TIUZPrzejElem> TIUZPrzej::*Grupa, const std::string& Lista,
                             const std::string& prefiks, bool Rogatki)
{
    std::vector<TIUZPrzejElem>& elementy = FPrzejazdy[static_cast<size_t>(i)].*Grupa;
    for (const std::string& pozycja : SplitStr(ReplaceAll(Lista, ", ", ","), ",", false)) {
        if (pozycja.empty()) continue;
        TIUZPrzejElem e;
        e.Nazwa = prefiks + pozycja;
        if (FModel != nullptr) {
            if (Rogatki) {
                // The starting state has to be read here, because the relays write Stan only when
                // a notification arrives. It is 1 for open, -1 for closed and 0 for anything
                // between.
                e.NrElem = FModel->NrRg(e.Nazwa);
                e.Stan = FModel->RgOtwarta(e.NrElem) ? 1 : (FModel->RgZamknieta(e.NrElem) ? -1 : 0);
            } else {
                e.NrElem = FModel->NrSygnDr(e.Nazwa);
                bool ok1 = false, ok2 = false, os1 = false, os2 = false;
                FModel->StanSygnDr(e.NrElem, ok1, ok2, os1, os2);
                // For road signals -1 means both lamps lit and 1 means both in order but not both
                // lit; everything else is 0.
                e.Stan = (os1 && os2) ? -1 : ((ok1 && ok2) ? 1 : 0);
            }
        }
        // An element may serve several crossings or appear twice in one, so each number keeps a
        // list of places. Names without an element stay in the group but get no place.
        if (e.NrElem >= 0) {
            auto& miejsca = Rogatki ? FRgWPrzej[e.NrElem] : FSDWPrzej[e.NrElem];
            // The size is read before the push_back below, which makes it the position the element
            // is about to take.
            miejsca.push_back({i, Grupa, static_cast<int32_t>(elementy.size())});
        }
        elementy.push_back(std::move(e));
    }
}

// The match is exact, and since PrzejDodaj keeps names unique the direction of the search does not
// affect the result.
int32_t TIntfUZ::PrzejZnajdz(const std::string& nazwa) const
{
    for (int32_t i = PrzejLiczba() - 1; i >= 0; --i) {
        if (FPrzejazdy[static_cast<size_t>(i)].Nazwa == nazwa) return i;
    }
    return -1;
}

// Null for an index out of range; the other methods use this as their range check.
const TIUZPrzej* TIntfUZ::Przej(int32_t i) const
{
    if (i < 0 || i >= PrzejLiczba()) return nullptr;
    return &FPrzejazdy[static_cast<size_t>(i)];
}

// The cast only returns the write access that this non-const method already has to its own
// crossings.
TIUZPrzej* TIntfUZ::FPrzej(int32_t i)
{
    return const_cast<TIUZPrzej*>(Przej(i));
}

std::string TIntfUZ::PrzejNazwa(int32_t i) const
{
    const TIUZPrzej* p = Przej(i);
    return p != nullptr ? p->Nazwa : std::string();
}

// Answers from the flags that FPrzelicz last worked out, so it may lag behind the field until the
// next step. Both results false means a bad index or barriers somewhere between.
void TIntfUZ::PrzejStan(int32_t i, bool& zmk, bool& otw) const
{
    zmk = false;
    otw = false;
    const TIUZPrzej* p = Przej(i);
    if (p == nullptr) return;
    const bool l = !p->RgL.empty();
    const bool r = !p->RgP.empty();
    // With barriers on both sides, both must agree: left closed and right still moving gives
    // neither closed nor open.
    if (l && r) {
        zmk = p->ZamkL && p->ZamkP;
        otw = p->OtwL && p->OtwP;
    } else if (l) {
        zmk = p->ZamkL;
        otw = p->OtwL;
    } else if (r) {
        zmk = p->ZamkP;
        otw = p->OtwP;
    } else {
        // With no barriers to observe, the last requested state stands in for the field, so
        // exactly one result is true.
        zmk = p->ZadZamk;
        otw = !p->ZadZamk;
    }
}

// ---- Direct commands ----

void TIntfUZ::SterujRogatkami(int32_t i, bool zamknij, bool otworz, bool lewe, bool prawe)
{
    // Neither zamknij nor otworz means stop: the barriers' orders are withdrawn and the side is
    // marked as held.
    TIUZPrzej* p = FPrzej(i);
    if (p == nullptr || (!lewe && !prawe) || (zamknij && otworz)) return;
    // From here on the relays no longer move the crossing to phase 6 by themselves.
    p->Sterowany = true;
    if (zamknij) p->ZadZamk = true;
    if (otworz) p->ZadZamk = false;
    // The phase changes only if a chosen side really has barriers. Clearing the countdown drops a
    // pre-warning in progress; PrzejPolecenie puts both values back when it needs them.
    if (p->Faza != 6 && ((lewe && !p->RgL.empty()) || (prawe && !p->RgP.empty()))) {
        p->Faza = 6;
        p->Odliczanie = 0;
    }
    const auto steruj = [&](std::vector<TIUZPrzejElem>& Grupa, bool& Stop) {
        // The hold is recorded before the mode and model are tested, so it takes effect even when
        // no drive can be ordered.
        Stop = !zamknij && !otworz;
        if (FTryb != 1 || FModel == nullptr) return;
        for (const TIUZPrzejElem& e : Grupa) {
            if (e.NrElem < 0) continue;
            if (zamknij) {
                FModel->ZamknijRg(e.NrElem);
            } else if (otworz) {
                FModel->OtworzRg(e.NrElem);
            } else {
                FModel->KasujRozkazRg(e.NrElem);
            }
        }
    };
    if (lewe && !p->RgL.empty()) steruj(p->RgL, p->StopL);
    if (prawe && !p->RgP.empty()) steruj(p->RgP, p->StopP);
    // The flags are not recomputed here; the next FKrokPrzejazdu does that and reports.
    p->Zmiana = true;
}

void TIntfUZ::SterujSD(int32_t i, bool wlacz)
{
    TIUZPrzej* p = FPrzej(i);
    if (p == nullptr) return;
    p->Sterowany = true;
    // Only a crossing that has road signals leaves its sequence, so the sequence itself must set
    // its phase after calling this.
    if (p->Faza != 6 && !p->SD.empty()) {
        p->Faza = 6;
        p->Odliczanie = 0;
    }
    if (FTryb == 1 && FModel != nullptr) {
        for (const TIUZPrzejElem& e : p->SD) {
            if (e.NrElem >= 0) FModel->NastawSygnDr(e.NrElem, wlacz, wlacz, p->Naprzem);
        }
    }
    p->Zmiana = true;
}

// ---- The close/open sequence ----

void TIntfUZ::PrzejPolecenie(int32_t i, bool zamknij, bool otworz, bool awaryjnie)
{
    // Neither zamknij nor otworz asks for a hold, just as in SterujRogatkami.
    TIUZPrzej* p = FPrzej(i);
    if (p == nullptr || (zamknij && otworz)) return;
    p->Sterowany = true;
    if (zamknij) p->ZadZamk = true;
    if (otworz) p->ZadZamk = false;

    // The sequence drives the barriers with the direct commands and then
    // sets its own phase over the phase 6 they leave.
    const int32_t faza = p->Faza;
    const int32_t odliczanie = p->Odliczanie;
    // Undoes the phase 6 and the zero countdown left by a direct command, for the cases where the
    // sequence stays in its phase.
    const auto zachowajFaze = [&] {
        p->Faza = faza;
        p->Odliczanie = odliczanie;
    };
    const bool rogatki = !p->RgL.empty() || !p->RgP.empty();
    // A stop on either side counts as a hold of the whole sequence.
    const bool wstrzymane = p->StopL || p->StopP;

    if (zamknij && faza == 0) {
        SterujSD(i, true);
        p->Faza = 1;
        // The pre-warning time comes from the post's files: a huge one
        // stops at the largest countdown instead of overflowing.
        const int64_t ms = awaryjnie ? 0 : static_cast<int64_t>(p->CzasOstrz) * 1000;
        // The lower limit of 1 lets the next step's countdown end the phase even with no
        // pre-warning: 30 s gives 30000, while an emergency or a zero time gives 1.
        p->Odliczanie = static_cast<int32_t>(std::clamp<int64_t>(ms, 1, INT32_MAX));
    } else if (otworz && faza == 4) {
        // Without barriers nothing is driven, and phase 5 ends in the next step because no side is
        // left to wait for.
        if (rogatki) SterujRogatkami(i, false, true, true, true);
        p->Faza = 5;
    } else if (!zamknij && !otworz && faza != 0 && faza != 4) {
        // A hold withdraws orders only on the side that is moving: left in phase 2, right in phase
        // 3, both in phase 5. In phase 1 no barrier has been ordered yet, so just the countdown
        // freezes.
        if (faza == 2 || faza == 5) SterujRogatkami(i, false, false, true, false);
        if (faza == 3 || faza == 5) SterujRogatkami(i, false, false, false, true);
        // Both flags are set whichever side was moving, since either one stops the countdown and
        // marks the sequence as held.
        p->StopL = true;
        p->StopP = true;
        zachowajFaze();
    } else if (wstrzymane) {
        // Closing goes on where it stopped: phase 1 keeps its remaining time, and phases 2 and 3
        // repeat the order to their own side.
        if (zamknij && faza >= 1 && faza <= 3) {
            if (faza == 2) SterujRogatkami(i, true, false, true, false);
            if (faza == 3) SterujRogatkami(i, true, false, false, true);
            p->StopL = false;
            p->StopP = false;
            zachowajFaze();
        } else if (zamknij && faza == 5) {
            p->StopL = false;
            p->StopP = false;
            // The road signals go off only at the end of an opening, so here they are still on and
            // both sides close at once without a new pre-warning.
            SterujRogatkami(i, true, false, true, true);
            p->Faza = 2;
        } else if (otworz && faza >= 1 && faza <= 3) {
            // Both sides get the order, because in phase 2 the right barriers are already down.
            SterujRogatkami(i, false, true, true, true);
            p->StopL = false;
            p->StopP = false;
            p->Faza = 5;
        } else if (otworz && faza == 5) {
            SterujRogatkami(i, false, true, true, true);
            p->StopL = false;
            p->StopP = false;
            zachowajFaze();
        }
    } else if ((otworz && faza >= 1 && faza <= 3) || (zamknij && faza == 5)) {
        // Turning a running sequence round goes through a hold.
        PrzejPolecenie(i, false, false, false);
        // The hold above left the phase unchanged and both stop flags set, so this call lands in
        // the held branch and the recursion goes no deeper.
        PrzejPolecenie(i, zamknij, otworz, awaryjnie);
    }
    p->Zmiana = true;
}

// ---- Step ----

void TIntfUZ::Krok(int32_t dt)
{
    // The time dt is in milliseconds, the unit of the countdown.
    for (int32_t i = 0; i < PrzejLiczba(); ++i) FKrokPrzejazdu(i, dt);
    FKrokSemaforow();
}

// Derives the side flags, the road-signal state and the whole-crossing flags from the element
// states. It fires no events; FRaportuj compares the results with what was last reported.
void TIntfUZ::FPrzelicz(TIUZPrzej& p)
{
    const bool l = !p.RgL.empty();
    const bool r = !p.RgP.empty();
    if (l) {
        p.ZamkL = Wszystkie(p.RgL, -1);
        p.OtwL = Wszystkie(p.RgL, 1);
    }
    if (r) {
        p.ZamkP = Wszystkie(p.RgP, -1);
        p.OtwP = Wszystkie(p.RgP, 1);
    }
    if (!l && !r) {
        p.ZamkP = p.ZadZamk;
        p.OtwP = !p.ZadZamk;
    }
    if (!p.SD.empty()) {
        // StanSD is 2 with every signal lit, 1 when none is in state 0, and 0 otherwise: states -1
        // and 1 give 1, states -1 and 0 give 0.
        if (Wszystkie(p.SD, -1)) {
            p.StanSD = 2;
        } else {
            bool sprawne = true;
            for (const TIUZPrzejElem& e : p.SD) sprawne = sprawne && e.Stan != 0;
            p.StanSD = sprawne ? 1 : 0;
        }
    }
    // A side without barriers never stands in the way of either result.
    const bool zamkniete = !(l && !p.ZamkL) && !(r && !p.ZamkP);
    const bool otwarte = !(l && !p.OtwL) && !(r && !p.OtwP);
    // While the sequence runs, neither flag can be true: barriers already down in phase 2 count as
    // closed only from phase 4.
    p.Zamkniety = (p.Faza == 4 || p.Faza == 6) && zamkniete && (p.StanSD == 2 || p.SD.empty());
    p.Otwarty = (p.Faza == 0 || p.Faza == 6) && otwarte && p.StanSD != 2;
}

void TIntfUZ::FRaportuj(int32_t i, TIUZPrzej& p, bool zmkPrzed, bool otwPrzed)
{
    // Each event and its listeners get the values of the moment it fires.
    if (p.ZamkL != p.ZamkLZgl || p.ZamkP != p.ZamkPZgl || p.OtwL != p.OtwLZgl || p.OtwP != p.OtwPZgl) {
        // The reported copies are updated before the event fires, so a step run from inside a
        // handler would not report the same change again.
        p.ZamkLZgl = p.ZamkL;
        p.ZamkPZgl = p.ZamkP;
        p.OtwLZgl = p.OtwL;
        p.OtwPZgl = p.OtwP;
        const bool zl = p.ZamkL, zp = p.ZamkP, ol = p.OtwL, op = p.OtwP;
        WywolajZdarzenie(this, OnPrzejKnRg, FOdbPrzejKnRg, i, zl, zp, ol, op);
        bool zmk = false, otw = false;
        PrzejStan(i, zmk, otw);
        // The combined event compares with the state before the recount. When the right barriers
        // close first, ZamkP changes but the crossing as a whole does not, so this event waits for
        // the left ones.
        if (zmk != zmkPrzed || otw != otwPrzed) WywolajZdarzenie(this, OnPrzejKnWRg, FOdbPrzejKnWRg, i, zmk, otw);
    }
    if (p.StanSD != p.StanSDZgl) {
        p.StanSDZgl = p.StanSD;
        // State 2 gives both true, 1 only ok, and 0 neither.
        const bool ok = p.StanSD != 0, os = p.StanSD == 2;
        WywolajZdarzenie(this, OnPrzejKnSD, FOdbPrzejKnSD, i, ok, os);
    }
    if (p.Zamkniety != p.ZamknietyZgl || p.Otwarty != p.OtwartyZgl) {
        p.ZamknietyZgl = p.Zamkniety;
        p.OtwartyZgl = p.Otwarty;
        if (OnPrzejKn) OnPrzejKn(this, i, p.Zamkniety, p.Otwarty);
    }
}

void TIntfUZ::FKrokPrzejazdu(int32_t i, int32_t dt)
{
    TIUZPrzej& p = FPrzejazdy[static_cast<size_t>(i)];
    if (p.Zmiana) {
        // Cleared before the report, so that a command given by a handler marks the crossing again
        // for the next step.
        p.Zmiana = false;
        bool zmk = false, otw = false;
        // The old combined state must be read before FPrzelicz overwrites the flags it is made
        // from.
        PrzejStan(i, zmk, otw);
        FPrzelicz(p);
        FRaportuj(i, p, zmk, otw);
    }
    if (p.Odliczanie > 0 && !p.StopL && !p.StopP) {
        // The floor keeps a long step from going below zero: 300 left with a step of 500 gives 0.
        p.Odliczanie = std::max(p.Odliczanie - dt, 0);
        if (p.Odliczanie == 0) p.Zmiana = true;
    }
    // The phases move on in this order within one step; the next step
    // reports them.
    const bool l = !p.RgL.empty();
    const bool r = !p.RgP.empty();
    if (p.Faza == 1 && p.Odliczanie == 0) {
        // Pre-warning over: the right barriers close first, then the left.
        if (r) {
            // The direct command leaves phase 6 behind, so the phase is set after it.
            SterujRogatkami(i, true, false, false, true);
            p.Faza = 3;
        } else if (l) {
            SterujRogatkami(i, true, false, true, false);
            p.Faza = 2;
        } else {
            p.Faza = 4;
        }
        p.Zmiana = true;
    }
    // ZamkP dates from the last recount, so a closure notified after it counts from the next step.
    // If both sides were already closed, the crossing runs from phase 1 through 3 and 2 to 4 in
    // one step.
    if (p.Faza == 3 && p.ZamkP) {
        if (l) {
            SterujRogatkami(i, true, false, true, false);
            p.Faza = 2;
        } else {
            p.Faza = 4;
        }
        p.Zmiana = true;
    }
    if (p.Faza == 2 && p.ZamkL) {
        p.Faza = 4;
        p.Zmiana = true;
    }
    if (p.Faza == 5 && !(l && !p.OtwL) && !(r && !p.OtwP)) {
        // The road signals stay on until every barrier is open; SterujSD may set phase 6, so phase
        // 0 has to follow it.
        SterujSD(i, false);
        p.Faza = 0;
        p.Zmiana = true;
    }
}
