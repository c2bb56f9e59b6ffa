// Route admissibility: one route record checked against the present state
// of every element it names. The first failed condition decides; when an
// idle route is checked with the setting input, that condition is logged
// with its reason.

#include <cstdint>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

}  // namespace

// The state of one check: its inputs, the route, and whether the route's
// first circuit was found occupied.
struct TMZG::TMZGSprPrzeb {
    const TMZGPrzebieg& r;
    bool Ustawianie;
    bool Sygnal;
    bool Nowy;
    bool BezSygnalu;  // the route's own flag or the caller's input
    // Holds the idle finding of FPrzebWar, so refusals of a locked or still pending route return
    // false without a log entry.
    bool Loguj;
    bool Poc;
    // Written by FPrzebWarSekc at the route's first circuit and read for the circuits after it, so
    // one instance must serve the whole check.
    bool PierwszyZaj = false;

    // Refuses with a reason, logged when the route is idle and being set.
    bool Odmowa(const std::string& Powod) const
    {
        // The result is false whether or not the reason is logged, so callers return it directly.
        if (Loguj && Ustawianie) Log("MZG", "FPrzebWar " + r.Nazwa + ": Przerwano " + Powod);
        return false;
    }
};

// Checks table exclusions, the start signal, the end signal, the sections in order and last the
// overlap. True means that nothing objected. Some conditions return false without a reason, so an
// unlogged refusal is possible even when an idle route is being set.
bool TMZG::FPrzebWar(const TMZGPrzebieg& r, bool Ustawianie, bool Sygnal, bool Nowy, bool BezSygnalu) const
{
    if (r.Sekcje.empty()) return false;
    // Idle means that no CzasNast is pending and that the overlap and all sections are in the off
    // state; one section in another state is enough to silence the log.
    bool bezczynny = r.CzasNast == 0 && DelayStateOff(r.DrOchr.Stan);
    for (const TMZGSekcja& s : r.Sekcje) bezczynny = bezczynny && DelayStateOff(s.Stan);
    const bool poc = FPrzebPoc(r);
    // The values are matched to the fields by position, so the order here must follow the struct;
    // PierwszyZaj is left out and starts false.
    TMZGSprPrzeb spr{r, Ustawianie, Sygnal, Nowy, r.BezSygn || BezSygnalu, bezczynny, poc};

    // Exclusions by named table routes.
    if (TylkoTabPrzeb && (Ustawianie || Nowy))
        for (const TMZGPrzebieg& l : PrzebZap)
            for (const TMZGWyklPrzeb& w : r.Wykl) {
                if (w.Tekst != l.Nazwa) continue;
                // A pending CzasNast of the other route refuses whatever w.Nr says. Otherwise Nr 0
                // looks at the overlap of a train route, and a positive Nr at that many leading
                // sections: Nr 2 against five sections tests sections 0 and 1, Nr 3 against one
                // section tests only section 0.
                bool odmowa = l.CzasNast != 0;
                if (!odmowa && w.Nr == 0) odmowa = FPrzebPoc(l) && DelayStateOn(l.DrOchr.Stan);
                for (int32_t k = 0; !odmowa && k < w.Nr && k < static_cast<int32_t>(l.Sekcje.size()); ++k)
                    odmowa = DelayStateOn(l.Sekcje[static_cast<size_t>(k)].Stan);
                if (odmowa) return spr.Odmowa("przez wykl. z " + l.Nazwa);
            }
    if (Sygnal && (r.CzasZwoln != 0 || r.CzasDo != 0)) return spr.Odmowa("przez ZCZ");

    // The references below index TabSygn directly, so both numbers must be valid first.
    if (!Poprawny(TabSygn, r.SygnP) || !Poprawny(TabSygn, r.SygnK)) return false;
    const TMZGSygn& p = TabSygn[static_cast<size_t>(r.SygnP)];
    const TMZGSygn& k = TabSygn[static_cast<size_t>(r.SygnK)];
    const TMZGStanSygn& sp = p.Stan;
    const TMZGStanSygn& sk = k.Stan;
    // Stop is tolerated only while no signal is asked for and the route may do without one; asking
    // for the signal brings the refusal back.
    if (sp.Stop && !(spr.BezSygnalu && !Sygnal)) return spr.Odmowa("przez Stop");
    if (Awaria(sp.Aw)) return spr.Odmowa("przez sygn. p. (StAw)");
    if (sp.Rm || sp.Ln) return spr.Odmowa("przez sygn. p. (Rm/Lns)");
    if (poc) {
        // Pbz on the start signal lifts this condition for a train route. The shunting branch
        // below has no such exception.
        if (!p.Pbz && ((sp.UtwPoc && !sp.UtwMan && sp.UtwK) || (sp.NastPoc && !sp.NastMan && sp.NastK)))
            return spr.Odmowa("przez PBZ");
        // A negative number means there is nothing to check; a non-negative one must be valid and
        // have MP set.
        if (p.NrBLinWj >= 0 && !(Poprawny(TabBLin, p.NrBLinWj) && TabBLin[static_cast<size_t>(p.NrBLinWj)].MP))
            return spr.Odmowa("przez BLin.MP");
    } else if ((sp.UtwPoc && sp.UtwK) || (sp.NastPoc && sp.NastK)) {
        return spr.Odmowa("przez wykl. przeb.");
    }
    if (FWyklSygn(r.SygnP, !poc, true)) return false;

    if (r.Kont) {
        // The following route of the chain locks first; a locked chain
        // keeps proceed only while one of its signals shows it.
        if (Ustawianie) {
            if (!sk.UtwP) return spr.Odmowa("przez kol.");
        } else if (Sygnal) {
            if (poc ? !(sp.Poc || sk.Poc) : !(sp.Man || sk.Man)) return spr.Odmowa("przez kol.");
        }
    } else if (Awaria(sk.Aw)) {
        // Reached only for a route without Kont; the branch above judges a chained route by the
        // following route instead.
        return spr.Odmowa("przez sygn. k. (StAw)");
    } else if (poc && (sk.Rm || sk.Ln)) {
        return spr.Odmowa("przez sygn. k. (Rm/Lns)");
    }
    if (poc) {
        // Pbz on the end signal lifts only the Poc pair; the Man pair refuses regardless. A Kol
        // signal must already show Poc unless Planowanie is set.
        if ((sk.UtwMan && sk.UtwP) || (sk.NastMan && sk.NastP) ||
            (!k.Pbz && ((sk.UtwPoc && sk.UtwP) || (sk.NastPoc && sk.NastP))) || (k.Kol && !sk.Poc && !Planowanie))
            return spr.Odmowa("przez wykl. przeb.");
        if (FRNONP) {
            if (k.NO) {
                // SygnZezw can replace a missing Wl for NO, but it does not help against an NP
                // that is on.
                if (!(Poprawny(TabNO, k.NrNONP) && TabNO[static_cast<size_t>(k.NrNONP)].Wl) && !r.SygnZezw)
                    return spr.Odmowa("przez NO");
            } else if (k.NP && Poprawny(TabNP, k.NrNONP) && TabNP[static_cast<size_t>(k.NrNONP)].Wl) {
                return spr.Odmowa("przez NP (wyj.)");
            }
        }
        if (k.NrBLin >= 0) {
            const bool dobra = Poprawny(TabBLin, k.NrBLin) && TabBLin[static_cast<size_t>(k.NrBLin)].StanSyg > 0 &&
                               !Awaria(TabBLin[static_cast<size_t>(k.NrBLin)].Stan.Aw);
            if (!dobra) return spr.Odmowa("przez BLin.MO");
        }
    } else if (FWlascSygn(r.SygnK, "kolm") == "1" && !sk.Man && !Planowanie) {
        return false;
    }
    if (FWyklSygn(r.SygnK, !poc, false)) return false;
    // The opposite sense to the NP of the end signal above: the route's own NP must be on.
    if (r.NrNP >= 0 && !(Poprawny(TabNP, r.NrNP) && TabNP[static_cast<size_t>(r.NrNP)].Wl))
        return spr.Odmowa("przez NP");

    // Section 0 must come first, because its first circuit decides whether occupied circuits
    // further on, the overlap's included, are tolerated.
    for (size_t i = 0; i < r.Sekcje.size(); ++i)
        if (!FPrzebWarSekc(spr, r.Sekcje[i], i == 0, false)) return false;
    return FPrzebWarSekc(spr, r.DrOchr, false, true);
}

// Goes through switches, ST elements, tracks, modules, circuits and signals, stopping at the first
// that fails. Entries whose number is not valid are skipped, not refused.
bool TMZG::FPrzebWarSekc(TMZGSprPrzeb& Spr, const TMZGSekcja& s, bool Pierwsza, bool DoOchr) const
{
    // Existing locks count as conflicts only for a route being set or newly asked for; in later
    // checks the lock may be the route's own.
    const bool ustNowy = Spr.Ustawianie || Spr.Nowy;
    const auto nazwa = [this](int32_t Modul) {
        return "na " + FNazwaModulu(Modul) + " [" + std::to_string(Modul) + "]";
    };
    // A locked element passes on a locked overlap while the overlap is
    // checked; when only one of the two holds, in the locked direction.
    const auto zablokowany = [DoOchr](bool NaDo, bool Kierunek) {
        // Callers accept only 1, so a wrong direction (0) and no overlap at all (-1) both count as
        // a conflict.
        if (NaDo && DoOchr) return 1;
        if (NaDo || DoOchr) return Kierunek ? 1 : 0;
        return -1;  // neither
    };

    for (const TMZGZWPrzeb& e : s.ZW) {
        if (e.Us || !Poprawny(TabZW, e.ZW)) continue;
        const TMZGZW& z = TabZW[static_cast<size_t>(e.ZW)];
        const TMZGStanZW& st = z.Stan;
        bool ok = true;
        // A detected position counts only while the opposite one is not being demanded. For a plus
        // entry, KnP with ZadM set gives false against e.Plus, so the switch is not in position
        // although it still lies there.
        const bool wPolozeniu = (st.KnP && !st.ZadM) == e.Plus && (st.KnM && !st.ZadP) == e.Minus;
        // A wrong position is accepted only for a new route whose switch can still be thrown; in
        // other checks it must already lie right. Nk waives the position.
        if (!wPolozeniu && !e.Nk) {
            const bool ruchoma =
                !st.Stop && !st.It.Zaj && !st.Trzym && !(st.ZadM && e.Plus) && !(st.ZadP && e.Minus);
            ok = Spr.Nowy && ruchoma;
        }
        // Entries with one of these flags tolerate a closed or already locked switch, but not an
        // alarm or a failure.
        const bool ochr = e.Ob || e.Du || e.Od;
        if (ok && st.Alarm) ok = false;
        if (ok && st.It.Zamk && !ochr) ok = false;
        if (ok && (Awaria(st.Aw) || Awaria(st.It.Aw))) ok = false;
        if (ok && (st.Rm || st.Ln) && !(e.Ob && st.TrzymRm)) ok = false;
        if (ok && (st.It.Rm || st.It.Ln)) ok = false;
        if (ok && ustNowy && st.It.Utw && !ochr)
            ok = zablokowany(st.TrzymDo, (e.Zwn && st.It.K12) || (e.Zwz && st.It.K21)) == 1;
        // The signal needs the switch held, so that it cannot move under the route; Nk and Kn
        // waive this.
        if (ok && Spr.Sygnal && !st.Trzym && !e.Nk && !e.Kn) ok = false;
        if (!ok) return Spr.Odmowa(nazwa(z.Modul));
    }

    for (const TMZGSTPrzeb& e : s.ST) {
        if (!Poprawny(TabST, e.ST)) continue;
        const TMZGST& x = TabST[static_cast<size_t>(e.ST)];
        const TMZGStanST& st = x.Stan;
        // A new route may find the element in the wrong position, as setting can still turn it;
        // otherwise both halves must match.
        bool ok = Spr.Nowy || (e.Tor12 == st.Poz12 && e.Tor34 == st.Poz34);
        if (ok && (st.It.Zamk || Awaria(st.It.Aw) || st.It.Rm || st.It.Ln)) ok = false;
        if (ok && ustNowy && st.It.Utw)
            ok = zablokowany(st.It.UtwDo, (e.KA && st.It.K12) || (e.KB && st.It.K21)) == 1;
        if (ok && Spr.Sygnal && !st.It.Utw) ok = false;
        if (!ok) return Spr.Odmowa(nazwa(x.Modul));
    }

    for (const TMZGTorPrzeb& e : s.Tor) {
        if (!Poprawny(TabTor, e.Tor)) continue;
        const TMZGTor& t = TabTor[static_cast<size_t>(e.Tor)];
        const TMZGStanIt& st = t.Stan.It;
        bool ok = !(st.Zamk || Awaria(st.Aw) || st.Rm || st.Ln);
        if (ok && ustNowy) {
            const bool wMan = FTorWPrzebMan(e.Tor);
            // Otherwise only a shunting route may share a track of a locked
            // shunting route, and not one that must stay clear of them.
            if ((st.Utw || wMan) && zablokowany(st.UtwDo, (e.K12 && st.K12) || (e.K21 && st.K21)) != 1)
                ok = !Spr.Poc && !t.Wmpk && wMan;
        }
        if (ok && Spr.Sygnal && !st.Utw && !e.Npt) ok = false;
        if (!ok) return Spr.Odmowa(nazwa(t.Modul));
    }

    for (const TMZGModPrzeb& e : s.Mod) {
        const int32_t n = FNrWTypie(e.Modul);
        const int32_t typ = FTypModulu(e.Modul);
        if (typ == MZGTypPrzej && Poprawny(TabPrzej, n)) {
            const TMZGPrzej& x = TabPrzej[static_cast<size_t>(n)];
            // A properly closed crossing passes at once; otherwise it refuses only if it is used
            // by this kind of route in this direction.
            if (x.Stan.Zamk && !x.Wygas && !Awaria(x.Stan.Aw)) continue;
            const bool uzywa = Spr.Poc ? (x.UzP12 && e.K12) || (x.UzP21 && e.K21)
                                       : (x.UzM12 && e.K12) || (x.UzM21 && e.K21);
            if (uzywa) return false;
        } else if (typ == MZGTypUzal && Poprawny(TabUzal, n)) {
            const TMZGUzal& u = TabUzal[static_cast<size_t>(n)];
            if (Awaria(u.Stan.Aw)) return false;
            // The byte of the passage: train or shunting, 1-2 or 2-1.
            const int bajt = (Spr.Poc ? 0 : 2) + (e.K21 && !e.K12 ? 1 : 0);
            if (!e.K12 && !e.K21) continue;
            if (Spr.Sygnal && Bajt(u.Slowo3, bajt) == 0) return false;
            if (Spr.Ustawianie && Bajt(u.Slowo2, bajt) == 0) return false;
        }
    }

    for (size_t i = 0; i < s.It.size(); ++i) {
        const TMZGItPrzeb& e = s.It[i];
        if (FZajIt(e.It)) {
            // The V == -4 exception covers only circuits marked D, and only with ManBKN on.
            bool tolerowany = (Spr.BezSygnalu && !Spr.Sygnal) || (Spr.r.V == -4 && ManBKN && e.D);
            if (!tolerowany && Spr.Sygnal && Spr.r.Man && Spr.r.SygnZezw) {
                // With circuits 0 and 1 of the first section occupied, 0 sets PierwszyZaj and 1
                // then passes. With 0 free, an occupied 1 refuses.
                if (Pierwsza && i == 0 && !DoOchr) {
                    Spr.PierwszyZaj = true;
                    tolerowany = true;
                } else {
                    tolerowany = Spr.PierwszyZaj;
                }
            }
            if (!tolerowany) return Spr.Odmowa("na odc. " + FNazwaIt(e.It));
        } else if (Spr.Sygnal && i == 0 && s.ZajPocz) {
            return false;
        }
    }

    for (const TMZGSygnPrzeb& e : s.Sygn) {
        // The start signal is skipped because it will itself show proceed, which the test below
        // would refuse.
        if (e.Sygn == Spr.r.SygnP || !Poprawny(TabSygn, e.Sygn)) continue;
        const TMZGSygn& g = TabSygn[static_cast<size_t>(e.Sygn)];
        const TMZGStanSygn& st = g.Stan;
        const bool ok = st.Stoj && !st.Poc && !st.Man && !st.Sz && (!Spr.Sygnal || st.WPrzeb);
        if (!ok) return Spr.Odmowa(nazwa(g.Modul) + " (OB)");
    }
    return true;
}
