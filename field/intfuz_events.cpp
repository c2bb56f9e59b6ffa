// The station model's and the line-block manager's notifications relayed
// to the desk: each finds the one object of its kind that stands for the
// model element (or the block) and fires the desk's event with the object's
// number; an element that no object, or several, stand for is dropped. The
// model's relays act in mode 1 only. Barrier and road-signal notifications
// also update the crossings that use the element.

#include "field/intfuz.h"

#include "field/tlbl.h"

// The object is looked up again for each notification, and the desk gets its number in place of
// the model's. Arg carries the rest of the notification unchanged.
template <class TZdarzenie, class... TArg>
void TIntfUZ::FPrzekaz(const TZdarzenie& E, int32_t typ, int32_t n, const TArg&... Arg)
{
    if (!E) return;
    const int32_t p = FPozWgElem(typ, n);
    if (p < 0) return;
    E(this, FLista(typ)->Obiekty[static_cast<size_t>(p)].Nr, Arg...);
}

// The asking form of FPrzekaz: with no handler or no matching block the answer is false, which the
// caller cannot tell from a handler's refusal.
bool TIntfUZ::FPytaj(const TIUZOnSprBS& E, int32_t nb, int32_t ns)
{
    if (!E) return false;
    const int32_t p = FPozWgElem(uzBlokada, nb);
    if (p < 0) return false;
    return E(this, FLista(uzBlokada)->Obiekty[static_cast<size_t>(p)].Nr, ns);
}

void TIntfUZ::PodlaczSRK(TSRK* srk, bool subskrybuj)
{
    // The first model stays for good: a later call does nothing, even if it asks for the
    // subscription that the first one declined.
    if (FModel != nullptr || srk == nullptr) return;
    FModel = srk;
    FTryb = 1;
    // Without the subscription commands and queries still work, but none of the relays below is
    // registered.
    if (!subskrybuj) return;
    // Each relay reaches the interface through the cell its destructor
    // empties, since the model keeps its subscribers for good.
    const std::shared_ptr<TIntfUZ*> zywy = FZywy;
    // Each lambda holds its own share of the cell, so the cell outlives the interface and can be
    // read after its end. The mode is tested at every notification, not once at subscription.
    srk->DodajOnZmianaIt([zywy](TSRK*, int32_t n, bool wolny, bool poWyzer) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnZmianaIt, uzIt, n, wolny, poWyzer);
    });
    srk->DodajOnKnZwM([zywy](TSRK*, int32_t n, bool pl, bool mi) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnKnZw, uzZwr, n, pl, mi);
    });
    srk->DodajOnKnWkM([zywy](TSRK*, int32_t n, bool pl, bool mi) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnKnWk, uzWk, n, pl, mi);
    });
    srk->DodajOnKnSygnSw([zywy](TSRK*, int32_t n, const TSRKStanSygSw& syg) {
        // This relay, like the barrier and road-signal ones, tests the mode inside its method, so
        // only the pointer is checked here.
        if (TIntfUZ* u = *zywy) u->FRelayKnSygnSw(n, syg);
    });
    srk->DodajOnZmianaPN([zywy](TSRK*, int32_t n, int32_t i) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnZmianaPN, uzNN, n, i);
    });
    srk->DodajOnZmianaNN([zywy](TSRK*, int32_t n, bool nn) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnZmianaNN, uzNN, n, nn);
    });
    srk->DodajOnKnSygnToP([zywy](TSRK*, int32_t n, bool osp1, bool osp2) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnKnSygnToP, uzSygnToP, n, osp1, osp2);
    });
    srk->DodajOnKnRg([zywy](TSRK*, int32_t n, bool otw, bool zamkn) {
        if (TIntfUZ* u = *zywy) u->FRelayKnRg(n, otw, zamkn);
    });
    srk->DodajOnKnSygnDrog([zywy](TSRK*, int32_t n, bool ok1, bool ok2, bool os1, bool os2) {
        if (TIntfUZ* u = *zywy) u->FRelayKnSygnDrog(n, ok1, ok2, os1, os2);
    });
    srk->DodajOnCzujnik([zywy](TSRK*, int32_t n, float v) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnCzujnik, uzCzujnik, n, v);
    });
    srk->DodajOnCzujnikZw([zywy](TSRK*, int32_t n) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnCzujnikZw, uzCzujnik, n);
    });
    srk->DodajOnZmianaEON([zywy](TSRK*, int32_t n, bool pw1, bool pw2, bool w1, bool w2) {
        if (TIntfUZ* u = *zywy; u != nullptr && u->FTryb == 1) u->FPrzekaz(u->OnZmianaEON, uzEON, n, pw1, pw2, w1, w2);
    });
}

void TIntfUZ::FRelayKnSygnSw(int32_t n, const TSRKStanSygSw& syg)
{
    if (FTryb != 1 || !OnKnSygnSw) return;
    const int32_t p = FPozWgElem(uzSygnSw, n);
    if (p < 0) return;
    // Distant signals and repeaters (types 30-47, 130-147) show proceed at
    // line speed with any proceed lamp.
    TSRKStanSygSw s = syg;
    const int32_t typ = FModel->TypSygnSw(n);
    // The change is made on a copy, so the model's own state stays as it was. Types 35 and 135
    // with Zezwala set get GrVMax; type 48 passes unchanged.
    if (((typ >= 30 && typ <= 47) || (typ >= 130 && typ <= 147)) && s.Zezwala) s.GrVMax = true;
    OnKnSygnSw(this, FLista(uzSygnSw)->Obiekty[static_cast<size_t>(p)].Nr, s);
}

void TIntfUZ::FRelayKnRg(int32_t n, bool otw, bool zamkn)
{
    if (FTryb != 1) return;
    // The desk's event and the crossings are independent: a barrier that no object stands for is
    // dropped by FPrzekaz but still updates its crossings below.
    FPrzekaz(OnKnRg, uzRg, n, otw, zamkn);
    if (n == -1) return;
    const auto it = FRgWPrzej.find(n);
    if (it == FRgWPrzej.end()) return;
    for (const TMiejscePrzej& m : it->second) {
        // The place holds the crossing's index, the group as a member pointer and the position
        // within it, which together lead straight to the element.
        TIUZPrzej& p = FPrzejazdy[static_cast<size_t>(m.Przej)];
        (p.*m.Grupa)[static_cast<size_t>(m.Poz)].Stan = otw ? 1 : (zamkn ? -1 : 0);
        // Only the mark is set, so several barriers reporting between two steps are recounted
        // together and lead to one report.
        p.Zmiana = true;
        // A barrier closed by hand takes an idle crossing out of the
        // interface's sequence.
        if (zamkn && !p.Sterowany && p.Faza == 0) p.Faza = 6;
    }
}

// Works like FRelayKnRg, with the same lamp-to-state rule that FDodajElementy uses for the
// starting state.
void TIntfUZ::FRelayKnSygnDrog(int32_t n, bool ok1, bool ok2, bool os1, bool os2)
{
    if (FTryb != 1) return;
    FPrzekaz(OnKnSygnDrog, uzSygnDr, n, ok1, ok2, os1, os2);
    if (n == -1) return;
    const auto it = FSDWPrzej.find(n);
    if (it == FSDWPrzej.end()) return;
    for (const TMiejscePrzej& m : it->second) {
        TIUZPrzej& p = FPrzejazdy[static_cast<size_t>(m.Przej)];
        (p.*m.Grupa)[static_cast<size_t>(m.Poz)].Stan = (os1 && os2) ? -1 : ((ok1 && ok2) ? 1 : 0);
        p.Zmiana = true;
        // One lit lamp is enough to take an idle crossing into phase 6, although Stan becomes -1
        // only with both: os1 alone with both lamps in order leaves Stan at 1 and still changes
        // the phase.
        if ((os1 || os2) && !p.Sterowany && p.Faza == 0) p.Faza = 6;
    }
}

void TIntfUZ::PodlaczKom(TMKom* kom)
{
    // The first non-null pointer is kept and later calls change nothing.
    if (FKom == nullptr) FKom = kom;
}

void TIntfUZ::PodlaczLBL(TLBL* lbl, bool subskrybuj)
{
    // As with the model, the first manager stays and a later call cannot add the subscription.
    if (FBlokady != nullptr || lbl == nullptr) return;
    FBlokady = lbl;
    if (!subskrybuj) return;
    const std::shared_ptr<TIntfUZ*> zywy = FZywy;
    // These relays use the same shared cell but do not look at FTryb, so they work without a
    // station model too.
    lbl->DodajOnLogKier([zywy](TLBL*, int32_t nb, int8_t k) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnLogKier, uzBlokada, nb, k);
    });
    lbl->DodajOnTxLinia1([zywy](TLBL*, int32_t nb, int32_t ns, uint16_t s) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnTxLinia1, uzBlokada, nb, ns, s);
    });
    lbl->DodajOnTxPods([zywy](TLBL*, int32_t nb, uint16_t s) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnTxPods, uzBlokada, nb, s);
    });
    lbl->DodajOnZmObwS1([zywy](TLBL*, int32_t nb, int32_t ns) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnZmObwS1, uzBlokada, nb, ns);
    });
    lbl->DodajOnLogZaj1([zywy](TLBL*, int32_t nb, int32_t ns, bool z) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnLogZaj1, uzBlokada, nb, ns, z);
    });
    // The manager waits for an answer here, so the relay must return one even after the interface
    // is gone: it is then false.
    lbl->DodajOnSprdSKP1([zywy](TLBL*, int32_t nb, int32_t ns) {
        TIntfUZ* u = *zywy;
        return u != nullptr && u->FPytaj(u->OnSprdSKP1, nb, ns);
    });
    lbl->DodajOnSprodSKP1([zywy](TLBL*, int32_t nb, int32_t ns) {
        TIntfUZ* u = *zywy;
        return u != nullptr && u->FPytaj(u->OnSprodSKP1, nb, ns);
    });
    lbl->DodajOnBLCZmianaPulp1([zywy](TLBL*, int32_t nb, int32_t ns, const TBLCSStanPulp& stan) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnBLCZmianaPulp1, uzBlokada, nb, ns, stan);
    });
    lbl->DodajOnEapZmianaPulp1([zywy](TLBL*, int32_t nb, int32_t ns, const TEapSStanPulp& stan) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnEapZmianaPulp1, uzBlokada, nb, ns, stan);
    });
    lbl->DodajOnSprKo1([zywy](TLBL*, int32_t nb, int32_t ns) {
        TIntfUZ* u = *zywy;
        return u != nullptr && u->FPytaj(u->OnSprKo1, nb, ns);
    });
    lbl->DodajOnEacZmianaPulp1([zywy](TLBL*, int32_t nb, int32_t ns, const TEacSStanPulp& stan) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnEacZmianaPulp1, uzBlokada, nb, ns, stan);
    });
    lbl->DodajOnPowtSygnal([zywy](TLBL*, int32_t nb, int32_t s) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnPowtSygnal, uzBlokada, nb, s);
    });
    lbl->DodajOnSprZwbl1([zywy](TLBL*, int32_t nb, int32_t ns) {
        TIntfUZ* u = *zywy;
        return u != nullptr && u->FPytaj(u->OnSprZwbl1, nb, ns);
    });
    lbl->DodajOnSygP([zywy](TLBL*, int32_t nb, int32_t n, int32_t s) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnSygP, uzBlokada, nb, n, s);
    });
    lbl->DodajOnSygN([zywy](TLBL*, int32_t nb, int32_t n, int32_t s) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnSygN, uzBlokada, nb, n, s);
    });
    lbl->DodajOnZmianaOit([zywy](TLBL*, int32_t nb, bool wolny) {
        if (TIntfUZ* u = *zywy) u->FPrzekaz(u->OnZmianaOit, uzBlokada, nb, wolny);
    });
}

// ---- Semaphores standing for signal objects ----

void TIntfUZ::FZnajdzSemafory()
{
    // Without a model the flag stays unset, so the search still takes place once a model is
    // connected.
    if (FSemaforyGotowe || FModel == nullptr) return;
    FSemaforyGotowe = true;
    // The new map is built beside the old one, since the old entries are still needed for their
    // last reported class.
    std::map<int32_t, TIUZSemafor> nowe;
    for (const TIUZObiekt& o : FLista(uzSygnSw)->Obiekty) {
        // A number tied to a light signal is never treated as a semaphore, so UstawSygnal has just
        // one route for it.
        if (o.NrElem >= 0) continue;
        const int32_t ks = FModel->NrSygnKs(o.Nazwa);
        if (ks < 0) continue;
        const auto stare = FSemafory.find(o.Nr);
        // An object still standing for the same semaphore keeps its class and is not reported
        // twice. Otherwise -3, which is none of the classes 0, 1, 2 and -1, makes the next step
        // report the arm even if it has not moved.
        nowe[o.Nr] = stare != FSemafory.end() && stare->second.Ks == ks ? stare->second : TIUZSemafor{ks, -3};
    }
    FSemafory = std::move(nowe);
}

// The arm positions are polled at each step and compared with the last class seen, so a change
// shows up at the desk with the next step.
void TIntfUZ::FKrokSemaforow()
{
    if (FTryb != 1) return;
    FZnajdzSemafory();
    for (auto& [nz, s] : FSemafory) {
        const int32_t klasa = FModel->StanRamieniaSygnKs(s.Ks);
        if (klasa == s.Klasa) continue;
        // Stored even when no handler is set, so a handler attached later hears of the next change
        // and not of the present position.
        s.Klasa = klasa;
        if (!OnKnSygnSw) continue;
        // Arm class 1 or 2: proceed at the line speed; -1 (both arms): 40.
        TSRKStanSygSw st;
        // Class 0 sets only Stoj; class 2 sets both proceed flags and GrVMax; class -1 sets both
        // proceed flags and GrV40.
        st.Stoj = klasa == 0;
        st.Zezwala = klasa != 0;
        st.ZezwalaLubPo = st.Zezwala;
        st.GrVMax = klasa > 0;
        st.GrV40 = klasa == -1;
        // The map's key is already the object number, so no lookup by element is needed as in
        // FRelayKnSygnSw.
        OnKnSygnSw(this, nz, st);
    }
}
