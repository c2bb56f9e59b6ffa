// Faults and repairs applied to the field objects, the line blocks, the
// crossings and the relay desk, with their lines in the event recorder; the
// fault list's and the repair crew's handlers; the run-throughs of points.

#include "core/messages.h"
#include "shell/main_window.h"

// Typ picks the branch, PodRodzaj narrows it and Usterka picks the call on the model; Elem is the
// index within that model. When the model a category needs is absent, nothing is applied, yet the
// recorder line at the end is still written.
void TOknoGlowne::UstawUsterke(int32_t Typ, int32_t Obiekt, int32_t PodRodzaj, int32_t Elem, int32_t Usterka,
                               bool on) {
    // A slot holding a negative number matches nothing, so a kind that was not entered in the
    // catalogue falls through every test here.
    const auto jest = [&](int32_t Slot) { return SlotUst(Slot, Usterka); };
    bool bezZapisu = false;
    bool pulpitu = false;
    if (SlotUst(suKatZwrotnice, Typ) && FSRK) {
        TSRK& m = *FSRK;
        const bool zwr = SlotUst(suPodZwrotnice, PodRodzaj);
        const bool wk = SlotUst(suPodWykolejnice, PodRodzaj);
        if (zwr || wk) {
            if (jest(suBrakKontrPlus)) {
                zwr ? m.UstawBrakKontrPlusZwr(Elem, on) : m.UstawBrakKontrPlusWk(Elem, on);
            } else if (jest(suBrakKontrMinus)) {
                zwr ? m.UstawBrakKontrMinusZwr(Elem, on) : m.UstawBrakKontrMinusWk(Elem, on);
            } else if (jest(suChwBrakKontr) || jest(suChwBrakKontrOdw)) {
                // Two kinds form a pair here: one sets the state, the other takes it back. The
                // direction comes from the kind, and the parameter on plays no part in it.
                const bool wl = jest(suChwBrakKontr);
                zwr ? m.UstawChwBrakKontrZwr(Elem, wl) : m.UstawChwBrakKontrWk(Elem, wl);
            } else if (jest(suBrakPracyNapedu)) {
                zwr ? m.UstawBrakPracyNapeduZwr(Elem, on) : m.UstawBrakPracyNapeduWk(Elem, on);
            } else if (jest(suZablokowanieIglic)) {
                // Blades exist on points alone, so for a derailer this kind changes nothing in the
                // model.
                if (zwr) on ? m.ZablokujIglice(Elem) : m.OdblokujIglice(Elem);
            } else if (jest(suUszkMech)) {
                zwr ? m.UstawUszkMechZwr(Elem, on) : m.UstawUszkMechWk(Elem, on);
            } else if (jest(suRozprucie) || jest(suRozprucieKasuj)) {
                // The first desk present marks the points run through.
                const std::string nazwa = zwr ? m.NazwaZwr(Elem) : m.NazwaWk(Elem);
                // As with the momentary loss of control, the kind decides between marking and
                // clearing. The desks look the points up by name, not by Elem.
                const bool wl = jest(suRozprucie);
                if (FMNET) {
                    FMNET->UsterkaZwr(nazwa, wl);
                } else if (FMNEG) {
                    FMNEG->UsterkaZwr(nazwa, wl);
                } else if (FStanowisko) {
                    FStanowisko->Baza().UsterkaZwr(nazwa, wl);
                }
            }
        }
    } else if (SlotUst(suKatSygnalizatory, Typ) && FSRK) {
        TSRK& m = *FSRK;
        if (jest(suBzp)) {
            // The route interlocking has no such flag: only a table
            // interlocking keeps the signal's route from being released.
            if (FMNET) {
                TMZT& t = FMNET->GetMZT();
                // The table interlocking numbers its signals itself, so the signal is found by
                // name; a negative result means it has none of that name and the step is skipped.
                const int32_t s = t.FNrSygn(m.NazwaSygnSw(Elem));
                if (s >= 0) t.UstawBzpSygn(s, on, on);
            }
        } else {
            std::string kod;
            // Turns the kind back into its lamp code, for example slot 25 into "b". The code stays
            // empty for a kind that is no lamp fault, and then neither branch below acts.
            for (int32_t s = suLampaPierwsza; s <= suLampaOstatnia; ++s) {
                if (jest(s)) kod = FKodyUst[static_cast<std::size_t>(s)];
            }
            if (!kod.empty() && SygnalTOP(m.TypSygnSw(Elem))) {
                // The white lamps are the lower half of the light, every other
                // code burns the upper half.
                const int32_t pierwsza = kod == "b" ? 0 : 2;
                m.UstawPrzepalenieSygnSw(Elem, pierwsza, on);
                m.UstawPrzepalenieSygnSw(Elem, pierwsza + 1, on);
            } else if (!kod.empty()) {
                const int32_t lampa = m.NrLampySygnSw(Elem, kod);
                // -1 stands for a signal without such a lamp, which leaves the signal as it was.
                if (lampa != -1) m.UstawPrzepalenieSygnSw(Elem, lampa, on);
            }
        }
    } else if (SlotUst(suKatObwody, Typ) && FSRK) {
        TSRK& m = *FSRK;
        if (jest(suWykazZaj)) {
            // An axle counter shows a false occupancy through its own fault, a plain circuit
            // through a flag, so the same kind takes two paths.
            if (m.ItLicznikOsi(Elem)) {
                // A counter put right again still holds the axle it lost.
                if (!on) m.DodajOsieIt(Elem, 1);
                m.UstawUsterkeLicznikaIt(Elem, on);
            } else {
                m.UstawWykazZajIt(Elem, on);
            }
        } else if (jest(suZajPozost)) {
            m.UstawZajPozostIt(Elem, on);
        } else if (jest(suMiganie)) {
            m.UstawMiganieIt(Elem, on);
        } else if (jest(suUsterkaLicznika)) {
            if (!on) m.DodajOsieIt(Elem, 1);
            m.UstawUsterkeLicznikaIt(Elem, on);
        } else if (jest(suZerowanie)) {
            m.ZerujIt(Elem, true);
        } else if (jest(suSymZaj)) {
            m.UstawSymZajIt(Elem, on);
            // A simulated occupancy is kept out of the event recorder, both when set and when
            // cleared.
            bezZapisu = true;
        }
    } else if (SlotUst(suKatBlokady, Typ) && FLBL) {
        if (jest(suKabel)) {
            on ? FLBL->UstawUsterke(Elem, 1, 0) : FLBL->UsunUsterke(Elem);
        } else if (jest(suZastawkaKo)) {
            FLBL->UsterkaIt(Elem, 1, on);
        } else if (jest(suResetBlokady)) {
            FLBL->ResetBlokady(Elem);
        }
    } else if (SlotUst(suKatPrzejazdy, Typ)) {
        if (SlotUst(suPodNapedyRg, PodRodzaj) && FSRK) {
            if (jest(suBrakKontrOtwRg)) FSRK->UstawBrakKontrOtwRg(Elem, on);
            if (jest(suBrakKontrZamkRg)) FSRK->UstawBrakKontrZamkRg(Elem, on);
        } else if (SlotUst(suPodSygnDr, PodRodzaj) && FSRK) {
            if (jest(suPrzepalenieSygnDr)) {
                if (on) {
                    // Burning out takes a call for each of the lamps 1 and 2, while clearing takes
                    // one call for the whole signal.
                    FSRK->UstawPrzepalenieSygnDr(Elem, 1);
                    FSRK->UstawPrzepalenieSygnDr(Elem, 2);
                } else {
                    FSRK->KasujPrzepalenieSygnDr(Elem);
                }
            }
        } else if (SlotUst(suPodSSP, PodRodzaj) && FLSSP) {
            if (jest(suUsterkaSSP)) FLSSP->UstawUsterke(Elem, on);
            if (jest(suResetSSP)) FLSSP->Wyzeruj(Elem);
        }
    } else if (SlotUst(suKatOgolne, Typ)) {
        // The desk can be null. The kinds below then do nothing to it, but their recorder flags
        // are still set.
        TPulpit* p = PulpitPrzekaznikowy();
        if (jest(suPlomby)) {
            if (p != nullptr) p->ZaplombujWszystkie();
            bezZapisu = true;
        } else if (jest(suPrzepalLosowo)) {
            if (p != nullptr) p->PrzepalLosowo();
            pulpitu = true;
        } else if (jest(suWymianaZarowek)) {
            // Without a burnt bulb there is no message box, though the recorder still gets its
            // line.
            if (p != nullptr && p->JestUsterka()) {
                p->UsunUsterki();
                QueueMsgBox("Usterki", "Wymieniono żarówki w pulpicie.", MB_ICONINFORMATION);
            }
            pulpitu = true;
        }
    }

    if (!FRejStat || bezZapisu) return;
    // Desk-wide events are written as "pulpitu"; other faults take the object's description from
    // the list, or an empty text when there is no list.
    const std::string tekst = pulpitu ? std::string("pulpitu") : (FLUst ? FLUst->OpisObiektu(Typ, Obiekt) : "");
    if (on && !(FLUst && FLUst->UstAktywna(Typ, Usterka))) {
        FRejStat->Dodaj("Usterka " + tekst);
        FRejStat->Zlicz(TRejStat::KluczUsterki);
    } else {
        FRejStat->Dodaj("Usunięto usterkę " + tekst);
    }
}

// Handler of the list's OnUsterka. Setting a fault, automatic changes and simulated occupancy take
// effect at once; a clearing by hand goes to the repair crew, if there is one, and comes back
// later through sUsuwUstUstawUst.
void TOknoGlowne::sLUstUsterka(int32_t nt, int32_t nobj, int32_t nust, bool u, bool Auto, bool& ustawionoUst) {
    if (!FLUst) return;
    // Reporting a run-through is a call to the crew, not a state of the points, so it returns
    // before UstawUsterke and leaves no recorder line here. Without a crew the report is dropped.
    if (SlotUst(suKatZwrotnice, nt) && SlotUst(suPowiadomORozpruciu, nust)) {
        if (FUsuwUst) FUsuwUst->ZglosRozprucie(nt, nobj);
        return;
    }
    const bool symulacja = SlotUst(suKatObwody, nt) && SlotUst(suSymZaj, nust);
    if (u || Auto || symulacja || !FUsuwUst) {
        UstawUsterke(nt, nobj, FLUst->PodElemObiektu(nt, nobj), FLUst->ElemObiektu(nt, nobj), nust, u);
        return;
    }
    // A manual clearing waits for the crew; the fault stays meanwhile.
    FUsuwUst->ZglosUsterke(nt, nobj);
    ustawionoUst = true;
}

// The crew's way back: the change is applied to the field object first and then entered in the
// list, so that both hold the same state. The run-through report has no state and is left out of
// both.
void TOknoGlowne::sUsuwUstUstawUst(int32_t nt, int32_t no, int32_t nu, bool u) {
    if (!FLUst) return;
    if (SlotUst(suKatZwrotnice, nt) && SlotUst(suPowiadomORozpruciu, nu)) return;
    UstawUsterke(nt, no, FLUst->PodElemObiektu(nt, no), FLUst->ElemObiektu(nt, no), nu, u);
    FLUst->ZmienUsterke(nt, no, u, nu);
}

void TOknoGlowne::sUsuwUstZwolnTempo() { sMLTRZwolnTempo(); }

// Draws for a run-through signal when points move. The number n belongs to the field model and
// must first be turned into the list's own object number. RejestrujObiekty leaves out
// hand-operated points and the second of a pair, so no object may be found.
void TOknoGlowne::sSRKPrzejZw(int32_t n, float /*v*/) {
    if (!FLUst) return;
    const int32_t t = FTypyUst[suKatZwrotnice];
    const int32_t o = FLUst->ZnajdzObiekt(t, n, FTypyUst[suPodZwrotnice]);
    if (o >= 0) FLUst->LosujZmiane(t, o, FTypyUst[suRozprucie]);
}

void TOknoGlowne::sSRKRuchZw(int32_t n, float /*pol*/, bool rz) {
    if (rz) OznaczRozprucie(n);
}

void TOknoGlowne::OznaczRozprucie(int32_t n) {
    if (!FLUst) return;
    const int32_t t = FTypyUst[suKatZwrotnice];
    const int32_t o = FLUst->ZnajdzObiekt(t, n, FTypyUst[suPodZwrotnice]);
    // The mark also serves as a latch: while it stands, further movements reported for the same
    // points add no second recorder line.
    if (o < 0 || FLUst->Rozpruta(t, o)) return;
    FLUst->UstawRozpruta(t, o, true);
    if (FRejStat) FRejStat->Dodaj("Zwr./Wk " + FLUst->OpisObiektu(t, o) + " Rozpruta");
}
