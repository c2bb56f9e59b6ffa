// The dependency evaluator: the derived fields of every element's state,
// worked out from the locked routes and the switched-on areas. Each pass
// starts an element from its state with the derived fields cleared, lets
// every route raise them in the order of PrzebZap, and writes the record
// back only when it changed, setting Zmiana.

#include <cstdint>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// Works for route sections and for the overlap alike, since DrOchr is itself a TMZGSekcja. Every
// pass below that needs the locked condition takes it from here, so the element kinds agree on
// what counts as locked.
bool Zablokowana(const TMZGSekcja& s)
{
    return DelayStateOn(s.Stan);
}

// Conditions: being set (watchdog running, timed out or sections still
// locking), time release running, overlap hold running.
bool Nastawiany(const TMZGPrzebieg& r)
{
    // Any non-zero value counts, negative ones included, whereas the two timer tests below want a
    // value above zero. Narrowing this to > 0 would drop the routes that hold a negative CzasNast.
    return r.CzasNast != 0;
}

bool ZwolnienieCzasowe(const TMZGPrzebieg& r)
{
    return r.CzasZwoln > 0;
}

bool TrzymanieDo(const TMZGPrzebieg& r)
{
    return r.CzasDo > 0;
}

// The section lists track circuit c (an element without a circuit is held
// by no section).
bool MaIt(const TMZGSekcja& s, int32_t c)
{
    if (c < 0) return false;
    for (const TMZGItPrzeb& e : s.It)
        if (e.It == c) return true;
    return false;
}

// Listed exactly once: an element listed twice counts as not listed.
bool NaLiscie(const TOUArrayOfInteger& Lista, int32_t n)
{
    return IndexOfInt(Lista, n, true) >= 0;
}

// The derived Booleans of the track-circuit part cleared; inputs and
// faults kept.
void CzyscPochodneIt(TMZGStanIt& s)
{
    // Starts from a default record and copies back what must survive, so a field added to
    // TMZGStanIt is wiped on each pass unless it is also copied here.
    TMZGStanIt c;
    c.Zaj = s.Zaj;
    c.Zamk = s.Zamk;
    c.Zer = s.Zer;
    c.Aw = s.Aw;
    s = c;
}

}  // namespace

void TMZG::PrzeliczJesliZmiana()
{
    // Without a route change the whole pass is skipped, so code that alters routes or areas has to
    // raise ZmianaPrzeb to see the derived fields follow. ZmianaStanow is raised after a pass even
    // when no record differed.
    if (!ZmianaPrzeb) return;
    PrzeliczStany();
    ZmianaPrzeb = false;
    ZmianaStanow = true;
}

void TMZG::PrzeliczStany()
{
    // The order matters. The circuit marks come first because FDopelnijIt reads them for switches,
    // st elements and tracks; coupled switches follow the switches because they copy the partner's
    // finished Trzym; line blocks come last because they read the signals' new UtwP, UtwK and
    // UtwPoc.
    FZnaczObwody();
    FPrzeliczZW();
    FPrzeliczSprzegniete();
    FPrzeliczST();
    FPrzeliczTory();
    FPrzeliczPrzej();
    PrzeliczUzal(false);
    FPrzeliczWar();
    FPrzeliczSygn();
    FPrzeliczDo();
    FPrzeliczSekc();
    FPrzeliczBLin();
}

// Per track circuit: lies in a locked section or locked overlap, and is
// listed by a switched-on shunting or local-control area.
void TMZG::FZnaczObwody()
{
    const size_t n = TabIt.size();
    // assign both sizes the marks to the circuits and zeroes them, so nothing from the previous
    // pass remains.
    FItWUtw.assign(n, 0);
    FItRm.assign(n, 0);
    FItLn.assign(n, 0);
    const auto znacz = [&](const TMZGSekcja& s) {
        for (const TMZGItPrzeb& e : s.It)
            if (Poprawny(TabIt, e.It)) FItWUtw[static_cast<size_t>(e.It)] = 1;
    };
    for (const TMZGPrzebieg& r : PrzebZap) {
        for (const TMZGSekcja& s : r.Sekcje)
            if (Zablokowana(s)) znacz(s);
        // The overlap has its own locked state and is tested apart from the sections; it can mark
        // its circuits while no section of the route is locked.
        if (Zablokowana(r.DrOchr)) znacz(r.DrOchr);
    }
    for (const TMZGRejonMan& a : TabRejonMan) {
        if (!a.Wl) continue;
        // One circuit may get both marks when a switched-on area of each kind lists it. An area
        // that lists the circuit twice does not mark it.
        for (const int32_t c : a.It)
            if (Poprawny(TabIt, c) && NaLiscie(a.It, c)) (a.Ln ? FItLn : FItRm)[static_cast<size_t>(c)] = 1;
    }
}

// The circuit marks and the locked summary of an element's circuit part.
void TMZG::FDopelnijIt(TMZGStanIt& s, int32_t c) const
{
    // An element without a valid circuit keeps the three marks as CzyscPochodneIt left them, at
    // their defaults.
    if (Poprawny(TabIt, c)) {
        const auto i = static_cast<size_t>(c);
        s.ItUtw = FItWUtw[i] != 0;
        s.Rm = FItRm[i] != 0;
        s.Ln = FItLn[i] != 0;
    }
    // Must run after all routes have raised their flags, because the summary is taken from them.
    // DoZwCzas and DoTrzym are left out: the passes raise them only under a locked overlap, next
    // to UtwDo.
    s.Utw = s.UtwMan || s.UtwPoc || s.ZwCzas || s.UtwDo;
}

// Works in three stages: copy each state with its derived fields cleared, let routes and areas
// raise flags in the copies, then compare and write back. TabZW itself stays unchanged until the
// last stage, so a flag that is cleared and raised again does not count as a change.
void TMZG::FPrzeliczZW()
{
    std::vector<TMZGStanZW>& nowe = FNoweZW;
    // The buffer is a member and keeps its storage between passes. resize is enough here because
    // the next loop overwrites every entry.
    nowe.resize(TabZW.size());
    for (size_t z = 0; z < TabZW.size(); ++z) {
        TMZGStanZW s = TabZW[z].Stan;
        CzyscPochodneIt(s.It);
        // SprzTrzym is deliberately absent from the cleared fields. FPrzeliczSprzegniete owns it,
        // and clearing it here would make a switch with a held partner differ from its stored
        // state on every pass and raise Zmiana each time.
        s.ZadP = s.ZadM = s.Rm = s.Ln = false;
        s.Trzym = s.TrzymDroga = s.TrzymOb = s.TrzymDo = s.TrzymRm = false;
        nowe[z] = s;
    }
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool czas = ZwolnienieCzasowe(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje) {
            const bool utw = Zablokowana(s);
            for (const TMZGZWPrzeb& e : s.ZW) {
                if (!Poprawny(TabZW, e.ZW)) continue;
                TMZGStanZW& n = nowe[static_cast<size_t>(e.ZW)];
                // An entry with Us set raises no locking or holding flag even while its section is
                // locked. The setting branch below does not look at Us.
                if (utw && !e.Us) {
                    // The flags accumulate over routes: with a locked train route and a locked
                    // shunting route over the same switch, both UtwPoc and UtwMan end up true.
                    // Entries without Droga, such as flank entries, leave these three alone.
                    n.It.UtwMan |= e.Droga && !poc;
                    n.It.UtwPoc |= e.Droga && poc;
                    n.It.ZwCzas |= e.Droga && czas;
                    n.It.K12 |= e.Zwn;
                    n.It.K21 |= e.Zwz;
                    // An entry with Nk or Kn still gives its lock and direction flags above, but
                    // does not hold the switch.
                    if (!e.Nk && !e.Kn) {
                        n.TrzymDroga |= e.Droga;
                        n.TrzymOb |= e.Ob || e.Du || e.Od;
                    }
                }
                // Tested apart from the lock, since a route being set may already have locked
                // sections; such an entry raises both the locking and the setting flags. Nk shuts
                // out the setting flags altogether, Kn does not.
                if (nast && !e.Nk) {
                    // The last entry decides, except that plus after minus leaves both clear.
                    n.ZadP = e.Plus && !n.ZadM;
                    n.ZadM = e.Minus && !n.ZadP;
                    n.It.NastPoc |= e.Droga && poc;
                    n.It.NastMan |= e.Droga && !poc;
                    n.It.NastK12 |= e.Zwn;
                    n.It.NastK21 |= e.Zwz;
                    // True only if the section of this entry lists the switch's own circuit; a
                    // switch with NrIt -1 never gets it from here.
                    n.It.ItNast |= MaIt(s, TabZW[static_cast<size_t>(e.ZW)].NrIt);
                }
            }
        }
        // The overlap repeats the section logic with its own flags: UtwDo in place of UtwMan and
        // UtwPoc, and TrzymDo in place of TrzymDroga. The kind of route makes no difference here.
        // TrzymOb is shared with the sections.
        const TMZGSekcja& d = r.DrOchr;
        const bool doUtw = Zablokowana(d);
        const bool trzymDo = TrzymanieDo(r);
        for (const TMZGZWPrzeb& e : d.ZW) {
            if (!Poprawny(TabZW, e.ZW)) continue;
            TMZGStanZW& n = nowe[static_cast<size_t>(e.ZW)];
            if (doUtw && !e.Us) {
                n.It.UtwDo |= e.Droga;
                n.It.DoZwCzas |= e.Droga && czas;
                n.It.DoTrzym |= e.Droga && trzymDo;
                n.It.K12 |= e.Zwn;
                n.It.K21 |= e.Zwz;
                if (!e.Nk && !e.Kn) {
                    n.TrzymDo |= e.Droga;
                    n.TrzymOb |= e.Ob || e.Du || e.Od;
                }
            }
            if (nast && !e.Nk) {
                // Overlap entries come after the route's sections and go through the same rule, so
                // they can replace a demand the sections made. With a section asking plus and the
                // overlap then asking minus, ZadP becomes false and ZadM true.
                n.ZadP = e.Plus && !n.ZadM;
                n.ZadM = e.Minus && !n.ZadP;
                n.It.NastDo |= e.Droga;
                n.It.NastK12 |= e.Zwn;
                n.It.NastK21 |= e.Zwz;
                n.It.ItNast |= MaIt(d, TabZW[static_cast<size_t>(e.ZW)].NrIt);
            }
        }
    }
    for (const TMZGRejonMan& a : TabRejonMan) {
        if (!a.Wl) continue;
        // A required position holds the switch unless the entry refers to another area that is
        // itself switched on. An entry without a valid Rejon therefore holds it for as long as
        // this area is on.
        for (const TMZGRejonManOb& ob : a.Ob)
            if (Poprawny(TabZW, ob.ZW) &&
                !(Poprawny(TabRejonMan, ob.Rejon) && TabRejonMan[static_cast<size_t>(ob.Rejon)].Wl))
                nowe[static_cast<size_t>(ob.ZW)].TrzymRm = true;
        // Rm and Ln set here belong to the switch as a member of the area. The fields of the same
        // name inside n.It tell whether its track circuit is a member, and come from FDopelnijIt.
        for (const int32_t z : a.ZW)
            if (Poprawny(TabZW, z) && NaLiscie(a.ZW, z))
                (a.Ln ? nowe[static_cast<size_t>(z)].Ln : nowe[static_cast<size_t>(z)].Rm) = true;
    }
    for (size_t z = 0; z < TabZW.size(); ++z) {
        TMZGStanZW& n = nowe[z];
        FDopelnijIt(n.It, TabZW[z].NrIt);
        // Formed only now, because the area loop above can still add TrzymRm after the routes are
        // done.
        n.Trzym = n.TrzymDroga || n.TrzymOb || n.TrzymDo || n.TrzymRm;
        // The whole record is compared, inputs included, but those were copied from the same state
        // and cannot differ. Zmiana is only raised here, so a change still waiting to be reported
        // is not lost.
        if (!(n == TabZW[z].Stan)) {
            TabZW[z].Stan = n;
            TabZW[z].Zmiana = true;
        }
    }
}

// Copies Trzym from the partner named by NrSprz. The loop writes SprzTrzym and reads only Trzym,
// so the order of the switches does not matter. A switch without a valid partner keeps the
// SprzTrzym it has.
void TMZG::FPrzeliczSprzegniete()
{
    for (TMZGZW& z : TabZW) {
        if (!Poprawny(TabZW, z.NrSprz)) continue;
        const bool trzym = TabZW[static_cast<size_t>(z.NrSprz)].Stan.Trzym;
        if (z.Stan.SprzTrzym != trzym) {
            z.Stan.SprzTrzym = trzym;
            z.Zmiana = true;
        }
    }
}

// Same three stages as for switches, but here each valid entry counts in full: there is no test of
// a Droga, Us, Nk or Kn flag, and no holding flags are formed.
void TMZG::FPrzeliczST()
{
    std::vector<TMZGStanST>& nowe = FNoweST;
    nowe.resize(TabST.size());
    for (size_t x = 0; x < TabST.size(); ++x) {
        TMZGStanST s = TabST[x].Stan;
        CzyscPochodneIt(s.It);
        s.Zad12 = s.Zad34 = false;
        nowe[x] = s;
    }
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool czas = ZwolnienieCzasowe(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje) {
            const bool utw = Zablokowana(s);
            for (const TMZGSTPrzeb& e : s.ST) {
                if (!Poprawny(TabST, e.ST)) continue;
                TMZGStanST& n = nowe[static_cast<size_t>(e.ST)];
                if (utw) {
                    n.It.UtwMan |= !poc;
                    n.It.UtwPoc |= poc;
                    n.It.ZwCzas |= czas;
                    n.It.K12 |= e.KA;
                    n.It.K21 |= e.KB;
                }
                if (nast) {
                    // Like ZadP and ZadM, the two demands exclude each other. An entry for 12
                    // gives Zad12; a following entry for 34 clears it and gives Zad34; a further
                    // entry for 12 finds Zad34 set and leaves both false.
                    n.Zad12 = e.Tor12 && !n.Zad34;
                    n.Zad34 = e.Tor34 && !n.Zad12;
                    n.It.NastPoc |= poc;
                    n.It.NastMan |= !poc;
                    n.It.NastK12 |= e.KA;
                    n.It.NastK21 |= e.KB;
                    n.It.ItNast |= MaIt(s, TabST[static_cast<size_t>(e.ST)].NrIt);
                }
            }
        }
        const TMZGSekcja& d = r.DrOchr;
        const bool doUtw = Zablokowana(d);
        for (const TMZGSTPrzeb& e : d.ST) {
            if (!Poprawny(TabST, e.ST)) continue;
            TMZGStanST& n = nowe[static_cast<size_t>(e.ST)];
            if (doUtw) {
                // Overlap entries touch neither Zad12 nor Zad34; those come from the sections
                // alone.
                n.It.UtwDo = true;
                n.It.DoZwCzas |= czas;
                n.It.DoTrzym |= TrzymanieDo(r);
                n.It.K12 |= e.KA;
                n.It.K21 |= e.KB;
            }
            if (nast) {
                n.It.NastDo = true;
                n.It.NastK12 |= e.KA;
                n.It.NastK21 |= e.KB;
                n.It.ItNast |= MaIt(d, TabST[static_cast<size_t>(e.ST)].NrIt);
            }
        }
    }
    for (size_t x = 0; x < TabST.size(); ++x) {
        FDopelnijIt(nowe[x].It, TabST[x].NrIt);
        if (!(nowe[x] == TabST[x].Stan)) {
            TabST[x].Stan = nowe[x];
            TabST[x].Zmiana = true;
        }
    }
}

void TMZG::FPrzeliczTory()
{
    std::vector<TMZGStanTor>& nowe = FNoweTor;
    nowe.resize(TabTor.size());
    for (size_t t = 0; t < TabTor.size(); ++t) {
        // Copies the full state and then clears only the circuit part, so the track's other state
        // fields pass through unchanged.
        nowe[t] = TabTor[t].Stan;
        CzyscPochodneIt(nowe[t].It);
    }
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool czas = ZwolnienieCzasowe(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje) {
            const bool utw = Zablokowana(s);
            for (const TMZGTorPrzeb& e : s.Tor) {
                if (!Poprawny(TabTor, e.Tor)) continue;
                TMZGStanIt& n = nowe[static_cast<size_t>(e.Tor)].It;
                if (utw) {
                    // A final track of a shunting route is passed, not locked.
                    if (!e.Npt) {
                        n.UtwMan |= !poc;
                        n.UtwPoc |= poc;
                        n.ZwCzas |= czas;
                    }
                    // Outside the Npt test on purpose: a final track that is not locked still
                    // shows the direction in which the route passes it.
                    n.K12 |= e.K12;
                    n.K21 |= e.K21;
                }
                if (nast) {
                    n.NastPoc |= poc;
                    n.NastMan |= !poc;
                    n.NastK12 |= e.K12;
                    n.NastK21 |= e.K21;
                    n.ItNast |= MaIt(s, TabTor[static_cast<size_t>(e.Tor)].NrIt);
                }
            }
        }
        const TMZGSekcja& d = r.DrOchr;
        const bool doUtw = Zablokowana(d);
        for (const TMZGTorPrzeb& e : d.Tor) {
            if (!Poprawny(TabTor, e.Tor)) continue;
            TMZGStanIt& n = nowe[static_cast<size_t>(e.Tor)].It;
            if (doUtw) {
                // Npt is not consulted in the overlap, so each listed track is locked with it.
                n.UtwDo = true;
                n.DoZwCzas |= czas;
                n.DoTrzym |= TrzymanieDo(r);
                n.K12 |= e.K12;
                n.K21 |= e.K21;
            }
            if (nast) {
                n.NastDo = true;
                n.NastK12 |= e.K12;
                n.NastK21 |= e.K21;
                n.ItNast |= MaIt(d, TabTor[static_cast<size_t>(e.Tor)].NrIt);
            }
        }
    }
    for (size_t t = 0; t < TabTor.size(); ++t) {
        FDopelnijIt(nowe[t].It, TabTor[t].NrIt);
        if (!(nowe[t] == TabTor[t].Stan)) {
            TabTor[t].Stan = nowe[t];
            TabTor[t].Zmiana = true;
        }
    }
}

// A crossing is engaged by routes that operate it in the direction they pass
// it. After KasujPrzej its engagement by locked routes stays hidden until no
// locked route engages it.
void TMZG::FPrzeliczPrzej()
{
    std::vector<TMZGStanPrzej>& nowe = FNowePrzej;
    // The buffer starts from default records, not from copies, because just the six engagement
    // flags are read from it and merged into the stored state below.
    nowe.assign(TabPrzej.size(), TMZGStanPrzej{});
    const auto indeks = [this](int32_t Modul) {
        if (FTypModulu(Modul) != MZGTypPrzej) return -1;
        const int32_t p = FNrWTypie(Modul);
        return Poprawny(TabPrzej, p) ? p : -1;
    };
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje) {
            const bool utw = Zablokowana(s);
            // A section that is neither locked nor being set has nothing to raise, so its module
            // list is not walked.
            if (!utw && !nast) continue;
            for (const TMZGModPrzeb& e : s.Mod) {
                const int32_t p = indeks(e.Modul);
                if (p < 0) continue;
                const TMZGPrzej& x = TabPrzej[static_cast<size_t>(p)];
                TMZGStanPrzej& n = nowe[static_cast<size_t>(p)];
                // The passed direction must match the flag for that kind of route. With UzP12
                // false and UzP21 true, a train route passing with K12 leaves the crossing alone,
                // while one passing with K21 engages it.
                if (!poc && ((x.UzM12 && e.K12) || (x.UzM21 && e.K21))) {
                    n.NastMan |= nast;
                    n.UtwMan |= utw;
                } else if (poc && ((x.UzP12 && e.K12) || (x.UzP21 && e.K21))) {
                    n.NastPoc |= nast;
                    n.UtwPoc |= utw;
                }
            }
        }
        const bool doUtw = Zablokowana(r.DrOchr);
        // The overlap of a shunting route never engages a crossing, whatever its flags say.
        if (!poc || (!doUtw && !nast)) continue;
        for (const TMZGModPrzeb& e : r.DrOchr.Mod) {
            const int32_t p = indeks(e.Modul);
            if (p < 0) continue;
            const TMZGPrzej& x = TabPrzej[static_cast<size_t>(p)];
            if (!((x.UzP12 && e.K12) || (x.UzP21 && e.K21))) continue;
            nowe[static_cast<size_t>(p)].NastDo |= nast;
            nowe[static_cast<size_t>(p)].UtwDo |= doUtw;
        }
    }
    for (size_t p = 0; p < TabPrzej.size(); ++p) {
        TMZGPrzej& x = TabPrzej[p];
        TMZGStanPrzej& n = nowe[p];
        // Only the locked flags are hidden; the Nast flags of a route being set still show. Once
        // no locked route engages the crossing the other branch drops Wygas, so the next one to
        // lock shows again.
        if ((n.UtwPoc || n.UtwMan || n.UtwDo) && x.Wygas) n.UtwPoc = n.UtwMan = n.UtwDo = false;
        else x.Wygas = false;
        TMZGStanPrzej& s = x.Stan;
        // Just the six flags are compared and copied, leaving the rest of the stored state as it
        // is. Assigning the whole of n would overwrite those other fields with defaults.
        if (n.UtwPoc == s.UtwPoc && n.UtwDo == s.UtwDo && n.UtwMan == s.UtwMan && n.NastPoc == s.NastPoc &&
            n.NastDo == s.NastDo && n.NastMan == s.NastMan)
            continue;
        s.UtwPoc = n.UtwPoc;
        s.UtwDo = n.UtwDo;
        s.UtwMan = n.UtwMan;
        s.NastPoc = n.NastPoc;
        s.NastDo = n.NastDo;
        s.NastMan = n.NastMan;
        // Both summaries follow from the six flags, so they need no comparison of their own and
        // are refreshed only when one of the six changes.
        s.Utw = s.UtwPoc || s.UtwDo || s.UtwMan;
        s.Nast = s.NastPoc || s.NastDo || s.NastMan;
        x.Zmiana = true;
    }
}

// With TylkoZaangazowane the work is limited to elements that the stored state already shows as
// engaged. The others are neither evaluated nor written, so an element newly engaged by a route is
// picked up only by a full call with false.
void TMZG::PrzeliczUzal(bool TylkoZaangazowane)
{
    std::vector<TMZGStanUzal>& nowe = FNoweUzal;
    nowe.assign(TabUzal.size(), TMZGStanUzal{});
    FPomijaj.assign(TabUzal.size(), 0);
    for (size_t u = 0; u < TabUzal.size(); ++u) {
        const TMZGStanUzal& s = TabUzal[u].Stan;
        if (TylkoZaangazowane && !(s.UtwPoc || s.UtwDo || s.UtwMan || s.NastPoc || s.NastDo || s.NastMan))
            FPomijaj[u] = 1;
    }
    const auto indeks = [this](int32_t Modul) {
        if (FTypModulu(Modul) != MZGTypUzal) return -1;
        const int32_t u = FNrWTypie(Modul);
        // Skipped elements look like modules of another kind to the loops below, so no route can
        // touch their buffer records.
        return Poprawny(TabUzal, u) && !FPomijaj[static_cast<size_t>(u)] ? u : -1;
    };
    // Occupancy at the engaging route's start signal; through routes when
    // the element's "zb12p" or "zb21p" asks for them in the passed direction.
    const auto zajIt = [this](TMZGStanUzal& n, int32_t u, const TMZGPrzebieg& r, const TMZGModPrzeb& e) {
        // Occupancy accumulates: once one engaging route has given true, later ones neither look
        // it up again nor reset it.
        if (n.ZajIt) return;
        const bool przelotowe = (e.K12 && FWlascUzal(u, "zb12p") == "1") || (e.K21 && FWlascUzal(u, "zb21p") == "1");
        n.ZajIt = FZajItSygn(r.SygnP, przelotowe, true);
    };
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool nast = Nastawiany(r);
        // The empty test must come first, since front() on an empty vector is undefined.
        const bool pierwszaUtw = !r.Sekcje.empty() && Zablokowana(r.Sekcje.front());
        for (const TMZGSekcja& s : r.Sekcje) {
            const bool utw = Zablokowana(s);
            if (!utw && !nast) continue;
            for (const TMZGModPrzeb& e : s.Mod) {
                const int32_t u = indeks(e.Modul);
                if (u < 0) continue;
                TMZGStanUzal& n = nowe[static_cast<size_t>(u)];
                // Start signal and direction are overwritten by each engaging entry, so the last
                // one decides, while the engagement flags below add up over all routes.
                n.SygnModul = FModulSygn(r.SygnP);
                n.K12 = e.K12;
                n.K21 = e.K21;
                // The lock takes precedence: a locked section of a route still being set gives
                // only the locked flag, unlike the crossings, where both are raised.
                if (utw) (poc ? n.UtwPoc : n.UtwMan) = true;
                else (poc ? n.NastPoc : n.NastMan) = true;
                n.SygnZezw |= r.SygnZezw;
                // Occupancy counts while the route is being set or its first section is locked.
                // Once the first section is released, a later section that is still locked keeps
                // the element engaged but no longer adds ZajIt.
                if (pierwszaUtw || nast) zajIt(n, u, r, e);
            }
        }
    }
    // Overlaps need a second walk over all routes, because they may supply the signal and
    // direction only where no section of any route has done so.
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool nast = Nastawiany(r);
        const bool doUtw = Zablokowana(r.DrOchr);
        if (!doUtw && !nast) continue;
        const bool pierwszaUtw = !r.Sekcje.empty() && Zablokowana(r.Sekcje.front());
        for (const TMZGModPrzeb& e : r.DrOchr.Mod) {
            const int32_t u = indeks(e.Modul);
            if (u < 0) continue;
            TMZGStanUzal& n = nowe[static_cast<size_t>(u)];
            // A SygnModul of -1 marks a record nobody has claimed. The first overlap to claim it
            // fills the three fields; later overlaps then only add flags.
            if (n.SygnModul == -1) {
                n.SygnModul = FModulSygn(r.SygnP);
                n.K12 = e.K12;
                n.K21 = e.K21;
            }
            (doUtw ? n.UtwDo : n.NastDo) = true;
            n.SygnZezw |= r.SygnZezw;
            if (pierwszaUtw || nast) zajIt(n, u, r, e);
        }
    }
    for (size_t u = 0; u < TabUzal.size(); ++u) {
        // Without this the default record of a skipped element would be compared with its state
        // and could overwrite it.
        if (FPomijaj[u]) continue;
        TMZGUzal& x = TabUzal[u];
        TMZGStanUzal& n = nowe[u];
        const TMZGStanUzal& s = x.Stan;
        // The summaries, WartSpec and Aw stay out of the comparison, so a new special-function
        // value alone does not cause a write here; it is taken over with the next change of
        // engagement.
        if (n.SygnModul == s.SygnModul && n.K12 == s.K12 && n.K21 == s.K21 && n.UtwPoc == s.UtwPoc &&
            n.UtwDo == s.UtwDo && n.UtwMan == s.UtwMan && n.NastPoc == s.NastPoc && n.NastDo == s.NastDo &&
            n.NastMan == s.NastMan && n.SygnZezw == s.SygnZezw && n.ZajIt == s.ZajIt)
            continue;
        n.Utw = n.UtwPoc || n.UtwDo || n.UtwMan;
        n.Nast = n.NastPoc || n.NastDo || n.NastMan;
        // The special-function value and the fault flags are not derived:
        // they stay as the step and a restored state left them.
        n.WartSpec = FSpecModulu(x.Modul, s.WartSpec);
        n.Aw = s.Aw;
        x.Stan = n;
        x.Zmiana = true;
    }
}

// Builds fresh records, since apart from WartSpec nothing of the old state is carried over.
// Sections go first and the overlap last, so within one route an engaged overlap entry overrides a
// section entry for the same element.
void TMZG::FPrzeliczWar()
{
    std::vector<TMZGStanWar>& nowe = FNoweWar;
    nowe.assign(TabWar.size(), TMZGStanWar{});
    const auto indeks = [this](int32_t Modul) {
        if (FTypModulu(Modul) != MZGTypWar) return -1;
        const int32_t w = FNrWTypie(Modul);
        return Poprawny(TabWar, w) ? w : -1;
    };
    // Each engaging entry sets the fields: the later route decides.
    const auto ustaw = [&](const TMZGSekcja& s, bool poc, bool nast, bool utw) {
        for (const TMZGModPrzeb& e : s.Mod) {
            const int32_t w = indeks(e.Modul);
            if (w < 0) continue;
            TMZGStanWar& n = nowe[static_cast<size_t>(w)];
            n.K12 = e.K12;
            n.K21 = e.K21;
            n.Poc = poc;
            n.Man = !poc;
            n.Nast = nast;
            n.Utw = utw;
        }
    };
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje)
            if (Zablokowana(s) || nast) ustaw(s, poc, nast, Zablokowana(s));
        if (Zablokowana(r.DrOchr) || nast) ustaw(r.DrOchr, poc, nast, Zablokowana(r.DrOchr));
    }
    for (size_t w = 0; w < TabWar.size(); ++w) {
        TMZGWar& x = TabWar[w];
        TMZGStanWar& n = nowe[w];
        // An entry of a route being set whose section is already locked carries both flags; the
        // lock wins and only Utw remains.
        if (n.Nast && n.Utw) n.Nast = false;
        // The old value is put in first so that the comparison ignores it. Only when another field
        // has changed is the module's current value fetched.
        n.WartSpec = x.Stan.WartSpec;
        if (n == x.Stan) continue;
        n.WartSpec = FSpecModulu(x.Modul, x.Stan.WartSpec);
        x.Stan = n;
        x.Zmiana = true;
    }
}

// Each signal starts from a default record into which only the fields not derived here are copied.
// A field added to TMZGStanSygn must be copied too or raised below, or else each pass resets it.
void TMZG::FPrzeliczSygn()
{
    std::vector<TMZGStanSygn>& nowe = FNoweSygn;
    nowe.resize(TabSygn.size());
    for (size_t g = 0; g < TabSygn.size(); ++g) {
        const TMZGStanSygn& s = TabSygn[g].Stan;
        TMZGStanSygn c;
        c.Stoj = s.Stoj;
        c.Poc = s.Poc;
        c.Man = s.Man;
        c.Sz = s.Sz;
        c.Poc2 = s.Poc2;
        c.Stop = s.Stop;
        c.WartSpec = s.WartSpec;
        c.Aw = s.Aw;
        nowe[g] = c;
    }
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool nast = Nastawiany(r);
        const bool czas = ZwolnienieCzasowe(r);
        // A route marks its start signal while its first section is locked
        // and its end signal while its last section or its overlap is; a
        // route without sections marks neither.
        const int32_t sygnaly[2] = {r.SygnP, r.SygnK};
        for (int32_t i = 0; i < 2 && !r.Sekcje.empty(); ++i) {
            const int32_t g = sygnaly[i];
            // When a route starts and ends at the same signal it is handled once, as the start:
            // UtwP is set and UtwK is not, though a locked last section or overlap is still enough
            // to mark it.
            if (!Poprawny(TabSygn, g) || (i == 1 && g == r.SygnP)) continue;
            const bool start = r.SygnP == g;
            const bool zablokowany = (start && Zablokowana(r.Sekcje.front())) ||
                                     (r.SygnK == g && (Zablokowana(r.Sekcje.back()) || Zablokowana(r.DrOchr)));
            if (!zablokowany) continue;
            TMZGStanSygn& n = nowe[static_cast<size_t>(g)];
            (poc ? n.UtwPoc : n.UtwMan) = true;
            if (start) {
                n.UtwP = true;
                // Assigned, not accumulated, so with several locked routes from one signal the
                // last one in PrzebZap decides.
                n.Grupa = r.Grupa > 0;
            } else {
                n.UtwK = true;
            }
            if (czas) (start ? n.ZwCzasP : n.ZwCzasK) = true;
            if (TrzymanieDo(r) && r.SygnK == g) n.DoTrzym = true;
        }
        // WPrzeb covers every signal listed in a locked section or overlap, whatever the route's
        // kind and whether or not it is one of the route's ends.
        for (const TMZGSekcja& s : r.Sekcje)
            if (Zablokowana(s))
                for (const TMZGSygnPrzeb& e : s.Sygn)
                    if (Poprawny(TabSygn, e.Sygn)) nowe[static_cast<size_t>(e.Sygn)].WPrzeb = true;
        if (Zablokowana(r.DrOchr))
            for (const TMZGSygnPrzeb& e : r.DrOchr.Sygn)
                if (Poprawny(TabSygn, e.Sygn)) nowe[static_cast<size_t>(e.Sygn)].WPrzeb = true;
        // Unlike the locked marks, these do not depend on sections, so a route without any still
        // marks both its ends while it is being set. If both ends are one signal, it gets NastP
        // and NastK together.
        if (nast) {
            for (const int32_t g : {r.SygnP, r.SygnK}) {
                if (!Poprawny(TabSygn, g)) continue;
                TMZGStanSygn& n = nowe[static_cast<size_t>(g)];
                n.NastP |= r.SygnP == g;
                n.NastK |= r.SygnK == g;
                n.NastPoc |= poc;
                n.NastMan |= !poc;
            }
        }
    }
    for (const TMZGRejonMan& a : TabRejonMan) {
        if (!a.Wl) continue;
        for (const int32_t g : a.Sygn)
            if (Poprawny(TabSygn, g) && NaLiscie(a.Sygn, g))
                (a.Ln ? nowe[static_cast<size_t>(g)].Ln : nowe[static_cast<size_t>(g)].Rm) = true;
    }
    for (size_t g = 0; g < TabSygn.size(); ++g) {
        if (nowe[g] == TabSygn[g].Stan) continue;
        TabSygn[g].Stan = nowe[g];
        TabSygn[g].Zmiana = true;
    }
}

// Each route reaches at most one overlap element, the one its DrOchr names. Several routes may
// name the same element, and their flags then add up.
void TMZG::FPrzeliczDo()
{
    std::vector<TMZGStanDo>& nowe = FNoweDo;
    nowe.assign(TabDo.size(), TMZGStanDo{});
    for (const TMZGPrzebieg& r : PrzebZap) {
        const int32_t d = r.DrOchr.Do;
        if (!Poprawny(TabDo, d)) continue;
        TMZGStanDo& n = nowe[static_cast<size_t>(d)];
        // For one route the lock excludes the setting flag, but two routes sharing the element,
        // one locked and one being set, leave both Utw and Nast true.
        if (Zablokowana(r.DrOchr)) n.Utw = true;
        else if (Nastawiany(r)) n.Nast = true;
        if (ZwolnienieCzasowe(r)) n.ZwCzas = true;
        if (TrzymanieDo(r)) n.Trzym = true;
    }
    for (size_t d = 0; d < TabDo.size(); ++d) {
        // Carried over before the comparison, so the value survives the fresh record and does not
        // itself count as a change.
        nowe[d].WartSpec = TabDo[d].Stan.WartSpec;
        if (nowe[d] == TabDo[d].Stan) continue;
        TabDo[d].Stan = nowe[d];
        TabDo[d].Zmiana = true;
    }
}

// A section element takes the kind of the routes and the direction flag of
// the sections that engage it (locked, or of a route being set).
void TMZG::FPrzeliczSekc()
{
    std::vector<TMZGStanSekc>& nowe = FNoweSekc;
    nowe.assign(TabSekc.size(), TMZGStanSekc{});
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool poc = FPrzebPoc(r);
        const bool nast = Nastawiany(r);
        for (const TMZGSekcja& s : r.Sekcje) {
            // Sections without a valid section element are passed over.
            if (!Poprawny(TabSekc, s.Grs)) continue;
            TMZGStanSekc& n = nowe[static_cast<size_t>(s.Grs)];
            const bool utw = Zablokowana(s);
            if (utw) n.Utw = true;
            else if (nast) n.Nast = true;
            if (ZwolnienieCzasowe(r)) n.ZwCzas = true;
            // ZwCzas is raised before this test, so a running time release shows even when the
            // section is no longer locked. The kind and direction flags need an engaging section,
            // and with several of them both flags of a pair can be true.
            if (!utw && !nast) continue;
            (poc ? n.Poc : n.Man) = true;
            (s.Kgrs ? n.Kgrs : n.BezKgrs) = true;
        }
    }
    for (size_t k = 0; k < TabSekc.size(); ++k) {
        nowe[k].WartSpec = TabSekc[k].Stan.WartSpec;
        if (nowe[k] == TabSekc[k].Stan) continue;
        TabSekc[k].Stan = nowe[k];
        TabSekc[k].Zmiana = true;
    }
}

// Line blocks after the signals: an entry route is locked while the block's
// entry signal starts a locked train route, an exit route while a signal
// whose exit block it is ends one.
void TMZG::FPrzeliczBLin()
{
    // The marks are gathered per block first, because several signals may share an exit block and
    // one of them is enough.
    FBLinWj.assign(TabBLin.size(), 0);
    FBLinWyj.assign(TabBLin.size(), 0);
    for (const TMZGSygn& g : TabSygn) {
        if (Poprawny(TabBLin, g.NrBLinWj) && g.Stan.UtwP && g.Stan.UtwPoc) FBLinWj[static_cast<size_t>(g.NrBLinWj)] = 1;
        if (Poprawny(TabBLin, g.NrBLin) && g.Stan.UtwK && g.Stan.UtwPoc) FBLinWyj[static_cast<size_t>(g.NrBLin)] = 1;
    }
    for (size_t i = 0; i < TabBLin.size(); ++i) {
        const auto b = static_cast<int32_t>(i);
        TMZGBLin& x = TabBLin[i];
        const bool wj = FBLinWj[i] != 0;
        const bool wyj = FBLinWyj[i] != 0;
        // Both changes are noted before the state is overwritten, and both fields are written
        // before a handler runs, so a handler sees the new pair and not a mix of old and new.
        const bool zmWj = x.Stan.UtwWj != wj;
        const bool zmWyj = x.Stan.UtwWyj != wyj;
        x.Stan.UtwWj = wj;
        x.Stan.UtwWyj = wyj;
        if (zmWj || zmWyj) x.Zmiana = true;
        // Handlers are called on a change in either direction, with the new value, the exit before
        // the entry. They run inside the loop, when blocks with a higher index still hold their
        // old state, and must not resize TabBLin.
        if (zmWyj && OnBLinZmianaUtwWyj) OnBLinZmianaUtwWyj(this, b, wyj);
        if (zmWj && OnBLinZmianaUtwWj) OnBLinZmianaUtwWj(this, b, wj);
    }
}

int32_t TMZG::FSpecModulu(int32_t Modul, int32_t Domyslna) const
{
    // Domyslna is returned only for an invalid module index; callers pass the element's present
    // value, so it then stays unchanged.
    return Poprawny(Moduly, Modul) ? Moduly[static_cast<size_t>(Modul)].SpecStan : Domyslna;
}
