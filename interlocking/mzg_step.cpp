// The route interlocking's step: everything that happened between two
// steps was only recorded (field indications, desk commands, routes set);
// the step turns it into timers run down, routes released, signals
// controlled, switches commanded and change reports, always in the same
// order, so the desks see each change at most one step late.
//
// Timers are millisecond counters of two kinds: counting to zero (0 idle,
// the action when a decrement reaches 0) and counting to one (0 idle, above
// 1 running, 1 expired until something resets it). A step with dt = 0
// moves no timer and reports nothing, but takes commands and re-checks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// A counter to zero; true when this step brought it to 0.
bool OdliczDoZera(int32_t& t, int32_t dt)
{
    if (t <= 0 || dt <= 0) return false;
    t = t > dt ? t - dt : 0;
    return t == 0;
}

// A counter to one; true when this step brought it to 1.
bool OdliczDoJeden(int32_t& t, int32_t dt)
{
    if (t <= 1 || dt <= 0) return false;
    t = t - dt > 1 ? t - dt : 1;
    return t == 1;
}

// A delay of the simulated run in whole milliseconds, at least 1 and never
// beyond the 32-bit range.
int32_t MsSym(double Ms)
{
    const double r = std::nearbyint(Ms);
    if (!(r >= 1.0)) return 1;
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// -v without overflow for a value read from a saved state.
int32_t Przeciwna(int32_t v)
{
    return v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -v;
}

// Calls the handler, then the listeners present when the dispatch began.
// The arguments are read at each call: an element's state reaches the
// listeners as the handler left it (a desk writes the points' detection
// back from its handler, and the listeners must see it: the element's
// change flag is cleared after them).
template <class H, class L, class... A>
void Zglos(const H& Handler, const L& Lista, const A&... Arg)
{
    if (Handler) Handler(Arg...);
    const size_t n = Lista.size();
    for (size_t i = 0; i < n && i < Lista.size(); ++i)
        if (Lista[i]) Lista[i](Arg...);
}

bool ZawieraInt(const TOUArrayOfInteger& Lista, int32_t v)
{
    return std::find(Lista.begin(), Lista.end(), v) != Lista.end();
}

}  // namespace

int32_t TMZG::FModulSygnBezp(int32_t n) const
{
    return Poprawny(TabSygn, n) ? TabSygn[static_cast<size_t>(n)].Modul : -1;
}

void TMZG::Krok(int32_t dt)
{
    if (dt < 0) dt = 0;
    FKrokKonsola();
    FKrokCzasyPrzeb(dt);
    FKrokZwolnienie(dt);
    PrzeliczJesliZmiana();
    for (TMZGPrzebieg& r : PrzebZap)
        if (OdliczDoJeden(r.CzasSygn, dt)) ZmianaStanow = true;
    FKrokSprawdzenie();
    FKrokSterSygn(dt);
    FKrokSz(dt);
    FKrokBLin();
    FKrokNastawianie(dt);
    OdliczDoZera(CzasNap, dt);
    for (size_t i = 0; i < TabZW.size(); ++i)
        if (OdliczDoZera(TabZW[i].CzasKn, dt)) UstawBrakKontrZW(static_cast<int32_t>(i), true);
    FKrokSpec(dt);
    if (dt > 0) FKrokZglos();
    if (SymOkres > 0) FKrokSym(dt);
}

// Route timers: an expired time release starts the release of the route's
// sections; an expired overlap hold lets the overlap drop after 1 ms.
void TMZG::FKrokCzasyPrzeb(int32_t dt)
{
    for (size_t i = 0; i < PrzebZap.size(); ++i) {
        if (OdliczDoJeden(PrzebZap[i].CzasZwoln, dt)) {
            UstawCzasySekc(PrzebZap[i], false, false);
            ZwolnijOdSygn(FModulSygnBezp(PrzebZap[i].SygnP), false, false, false, false, false);
        }
        if (i < PrzebZap.size() && OdliczDoZera(PrzebZap[i].CzasDo, dt))
            DelayOffSec(PrzebZap[i].DrOchr.Stan, true, true, 0.0f);
    }
}

// Section locks tick; a route none of whose sections is locked goes, unless
// its overlap is still locked and must be held for TZDo first.
void TMZG::FKrokZwolnienie(int32_t dt)
{
    bool zmiana = false;
    for (size_t i = PrzebZap.size(); i-- > 0;) {
        if (i >= PrzebZap.size()) continue;
        TMZGPrzebieg& r = PrzebZap[i];
        bool przelaczona = DelayTick(r.DrOchr.Stan, dt);
        for (TMZGSekcja& s : r.Sekcje) przelaczona = DelayTick(s.Stan, dt) || przelaczona;
        if (!przelaczona) continue;
        zmiana = true;
        if (FPrzebZwolniony(r)) {
            const TMZGSekcja& d = r.DrOchr;
            const bool maDrOchr = d.Do >= 0 || !d.It.empty() || !d.ZW.empty() || !d.ST.empty() || !d.Tor.empty() ||
                                  !d.Sygn.empty();
            if (DelayStateOn(d.Stan) && TZDo > 0 && maDrOchr) {
                r.CzasDo = FMsZSek(static_cast<double>(TZDo));
                continue;
            }
            const int32_t p = r.SygnP;
            const int32_t k = r.SygnK;
            const bool man = FPrzebMan(r);
            Zglos(OnZmianaPrzeb, ListaOnZmianaPrzeb, this, p, k, !man, man, false, true);
            Log("MZG", "Zwolnienie przebiegu " + (Poprawny(TabSygn, p) ? FNazwaSygn(p) : std::string()) + "-" +
                           (Poprawny(TabSygn, k) ? FNazwaSygn(k) : std::string()));
            if (i < PrzebZap.size()) PrzebZap.erase(PrzebZap.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (r.BezSygn && r.CzasNast == -1 &&
                   std::all_of(r.Sekcje.begin(), r.Sekcje.end(),
                               [](const TMZGSekcja& s) { return DelayStateOn(s.Stan); })) {
            r.CzasNast = 0;
        }
    }
    if (zmiana) ZmianaPrzeb = true;
}

// After input changes every route whose signal is cleared, due to clear or
// grouped is checked again; a grouped route that lost a switch's detection
// dissolves its group.
void TMZG::FKrokSprawdzenie()
{
    if (!ZmianaStanow) return;
    ZmianaStanow = false;
    for (size_t i = 0; i < PrzebZap.size(); ++i) {
        TMZGPrzebieg& r = PrzebZap[i];
        if (r.SygnZezw || r.CzasSygn == 1 || r.Grupa > 0) {
            const bool bylo = r.SygnZezw;
            r.SygnZezw = FPrzebWar(r, false, true, false, false);
            if (r.SygnZezw) {
                r.CzasSygn = 0;
                r.Kont = false;
                if (r.CzasNast != 0) {
                    r.CzasNast = 0;
                    ZmianaPrzeb = true;
                }
            }
            if (r.SygnZezw != bylo) OdswiezSygnPrzeb(r);
            if (r.Grupa > 0 && !r.SygnZezw) {
                bool bezKontroli = false;
                for (const TMZGSekcja& s : r.Sekcje)
                    for (const TMZGZWPrzeb& z : s.ZW)
                        if (Poprawny(TabZW, z.ZW) && !TabZW[static_cast<size_t>(z.ZW)].Stan.KnP &&
                            !TabZW[static_cast<size_t>(z.ZW)].Stan.KnM)
                            bezKontroli = true;
                if (bezKontroli) ZwolnijOdSygn(FModulSygnBezp(r.SygnP), false, true, false, false, false);
            }
        }
        TMZGPrzebieg& q = PrzebZap[i];
        if (ManBKN && !ManBWS && FPrzebMan(q) && !q.Sekcje.empty() && !q.Sekcje.front().It.empty())
            q.Sekcje.front().ZajPocz = FZajIt(q.Sekcje.front().It.front().It);
    }
}

// Signal control: when a signal's change timer runs out, its control values
// are computed from the routes that start at it (a distant or repeater
// signal from its main signals) and reported when they differ.
void TMZG::FKrokSterSygn(int32_t dt)
{
    const int32_t opZm = std::max(1, FMsZSek(OpZmSyg));
    for (size_t ni = 0; ni < TabSygn.size(); ++ni) {
        if (!OdliczDoZera(TabSygn[ni].CzasZm, dt)) continue;
        const auto n = static_cast<int32_t>(ni);
        const TMZGSygn& s = TabSygn[ni];
        int32_t v1 = 0;
        int32_t v2 = 0;
        bool w19 = false;
        bool w20 = false;
        if (s.TToSp) {
            v1 = -2;
            for (const TMZGSygn& g : TabSygn)
                if (ZawieraInt(g.Powt, n) && g.Wysw != -1 && g.Wysw != -4) v2 = g.Wysw;
            if (v2 == -3) v2 = -2;
        } else {
            for (const TMZGPrzebieg& r : PrzebZap) {
                if (r.SygnP != n || !r.SygnZezw || r.V == 0 || r.V == -4 || !Poprawny(TabSygn, r.SygnK)) continue;
                const TMZGSygn& k = TabSygn[static_cast<size_t>(r.SygnK)];
                v1 = r.V;
                if (k.Wysw != -1 && k.Wysw != -4) {
                    v2 = k.Wysw == -3 ? -2 : k.Wysw;
                    if (v2 != 0 && k.W20Wl && s.W19) w19 = true;
                    // The speed steps of the end signal and one of the
                    // overlap element's "sdh", which keeps the W20 flag of
                    // the step before it.
                    const auto stopien = [&](const TMZGSDH& e) {
                        if (e.Tekst != "-" && e.Tekst != FNazwaSygn(n)) return;
                        if (v2 != -2 && e.Nr1 >= v2) v1 = v1 == -2 ? e.Nr2 : std::min(v1, e.Nr2);
                        if (s.W20 && e.Wl &&
                            ((v1 > v2 && v2 != -2) || (v1 == -2 && v2 > 0) || FWlascModulu(k.Modul, "sdhbw20") == "1"))
                            w20 = true;
                    };
                    for (const TMZGSDH& e : k.Sdh) stopien(e);
                    if (Poprawny(TabDo, r.DrOchr.Do)) {
                        const std::string sdh = FWlascModulu(TabDo[static_cast<size_t>(r.DrOchr.Do)].Modul, "sdh");
                        if (!sdh.empty()) {
                            TMZGSDH e;
                            e.Nr1 = 0;
                            e.Nr2 = IsInteger(sdh) ? StrToIntDef(sdh, 40) : 40;
                            e.Tekst = "-";
                            e.Wl = !k.Sdh.empty() && k.Sdh.back().Wl;
                            stopien(e);
                        }
                    }
                }
                if (!w19 && s.W19 && FWlascModulu(k.Modul, "pw19") == "1") w19 = true;
                if (!w20 && s.W20 && FWlascModulu(k.Modul, "pw20") == "1") w20 = true;
                if (v2 == 0) {
                    if (Poprawny(TabBLin, k.NrBLin)) {
                        switch (TabBLin[static_cast<size_t>(k.NrBLin)].StanSyg) {
                        case 2: v2 = -2; break;
                        case 3: v2 = 100; break;
                        case 4: v2 = 40; break;
                        default: break;  // 5 and the others keep stop
                        }
                    } else if (k.Bto) {
                        v2 = -2;
                    }
                }
            }
        }
        // A change of W20 makes the signals of the routes towards this one
        // re-evaluate theirs.
        if (w20 != TabSygn[ni].W20Wl)
            for (const TMZGPrzebieg& r : PrzebZap)
                if (r.SygnK == n && Poprawny(TabSygn, r.SygnP) && TabSygn[static_cast<size_t>(r.SygnP)].CzasZm == 0)
                    TabSygn[static_cast<size_t>(r.SygnP)].CzasZm = opZm;
        const int32_t pm = TabSygn[ni].SygnPowtm;
        if (Poprawny(TabSygn, pm) && TabSygn[static_cast<size_t>(pm)].V1 == -4) v1 = -4;
        for (TMZGSygn& g : TabSygn)
            if (g.SygnPowtm == n) g.CzasZm = 1;
        TMZGSygn& t = TabSygn[ni];
        if (v1 != t.V1 || v2 != t.V2 || w19 != t.W19Wl || w20 != t.W20Wl) {
            t.V1 = v1;
            t.V2 = v2;
            t.W19Wl = w19;
            t.W20Wl = w20;
            if (OnSterSygn) OnSterSygn(this, n, v1, v2, w19, w20, t.W24Wl);
        }
    }
}

// Substitute signals: the edge of a running substitute signal switches its
// flag, the line blocks' flags, the NO elements it takes and its line.
void TMZG::FKrokSz(int32_t dt)
{
    for (size_t ni = 0; ni < TabSygn.size(); ++ni) {
        OdliczDoZera(TabSygn[ni].CzasSz, dt);
        TMZGSygn& s = TabSygn[ni];
        if ((s.CzasSz > 0) == s.SzWl) continue;
        const auto n = static_cast<int32_t>(ni);
        s.SzWl = s.CzasSz > 0;
        for (size_t b = 0; b < TabBLin.size(); ++b) {
            TMZGBLin& blin = TabBLin[b];
            if (blin.SygnWj == n) {
                const bool v = FSzSygnBLin(static_cast<int32_t>(b));
                if (v != blin.Stan.SzWj) {
                    blin.Stan.SzWj = v;
                    blin.Zmiana = true;
                }
            } else if (ZawieraInt(blin.SygnWyj, n)) {
                const bool v = FSzSygnowBLin(static_cast<int32_t>(b));
                if (v != blin.Stan.SzWyj) {
                    blin.Stan.SzWyj = v;
                    blin.Zmiana = true;
                }
            }
        }
        for (const int32_t k : s.NOSz) {
            if (!Poprawny(TabNO, k)) continue;
            TMZGNONP& no = TabNO[static_cast<size_t>(k)];
            if (s.SzWl && no.Wl) {
                s.NSzWl = true;
                no.Wl = false;
                no.ZajSz = true;
            } else if (!s.SzWl && no.ZajSz) {
                bool inny = false;
                for (size_t j = 0; j < TabSygn.size(); ++j)
                    if (j != ni && TabSygn[j].NSzWl && ZawieraInt(TabSygn[j].NOSz, k)) inny = true;
                if (!inny) no.ZajSz = false;
            }
        }
        if (!s.SzWl) s.NSzWl = false;
        if (OnSterSygnSz) OnSterSygnSz(this, n, s.SzWl, s.NSzWl);
        TMZGSygn& t = TabSygn[ni];
        if (t.Stan.WPrzeb) ZmianaStanow = true;
        if (Poprawny(TabLnSz, t.NrLnSz)) {
            bool wl = false;
            for (const TMZGSygn& g : TabSygn)
                if (g.NrLnSz == t.NrLnSz && g.SzWl) wl = true;
            TMZGLnSz& ln = TabLnSz[static_cast<size_t>(t.NrLnSz)];
            if (wl != ln.Wl) {
                ln.Wl = wl;
                if (OnSterLnSz) OnSterLnSz(this, t.NrLnSz, wl);
            }
        }
    }
}

// Line-block route flags: the entry signal cleared for a train route, and
// an exit train route towards the block with its signal cleared.
void TMZG::FKrokBLin()
{
    if (!ZmianaBLin) return;
    ZmianaBLin = false;
    for (size_t bi = 0; bi < TabBLin.size(); ++bi) {
        const auto b = static_cast<int32_t>(bi);
        bool x = false;
        for (size_t i = 0; i < PrzebZap.size(); ++i) {
            const TMZGPrzebieg& r = PrzebZap[i];
            if (!FPrzebPoc(r)) continue;
            if (Poprawny(TabSygn, r.SygnK) && TabSygn[static_cast<size_t>(r.SygnK)].NrBLin == b) x = x || r.SygnZezw;
            TMZGBLin& blin = TabBLin[bi];
            if (blin.SygnWj != -1 && blin.SygnWj == r.SygnP && blin.Stan.SWj != r.SygnZezw) {
                blin.Stan.SWj = r.SygnZezw;
                blin.Zmiana = true;
                if (OnBLinZmianaSWj) OnBLinZmianaSWj(this, b, blin.Stan.SWj);
            }
        }
        TMZGBLin& blin = TabBLin[bi];
        if (blin.Stan.SWyj != x) {
            blin.Stan.SWyj = x;
            blin.Zmiana = true;
            if (OnBLinZmianaSWyj) OnBLinZmianaSWyj(this, b, x);
        }
    }
}

// Routes being set: their switches are commanded (paced by CzasNap, never
// more than NastMaxLNap switches without detection at a time), their st
// elements set; once complete and admissible their sections start locking.
// The setting watchdog fires OnPrzebPrzekrCzas once.
void TMZG::FKrokNastawianie(int32_t dt)
{
    bool policzone = false;
    int32_t licz = 0;
    for (size_t ri = PrzebZap.size(); ri-- > 0;) {
        if (ri >= PrzebZap.size() || PrzebZap[ri].CzasNast <= 0) continue;
        bool niepelny = false;
        // Entries are visited overlap first, then the sections from the
        // last; each list from its last entry. Handlers may change the
        // list of routes, so the route is looked up again after each event.
        const auto trasa = [&]() -> TMZGPrzebieg* { return ri < PrzebZap.size() ? &PrzebZap[ri] : nullptr; };
        const auto liczbaSekcji = [&]() { return trasa() ? trasa()->Sekcje.size() : 0; };
        const auto sekcja = [&](size_t k) -> TMZGSekcja* {
            TMZGPrzebieg* r = trasa();
            if (!r) return nullptr;
            if (k == 0) return &r->DrOchr;
            return k <= r->Sekcje.size() ? &r->Sekcje[r->Sekcje.size() - k] : nullptr;
        };
        const auto zwrotnicaWolna = [&](int32_t z) {
            const TMZGZW& e = TabZW[static_cast<size_t>(z)];
            return !e.Stan.Alarm && !e.Stan.BrakKn && e.Typ != 3;
        };
        const auto prowadz = [&](size_t k, size_t j) {
            TMZGSekcja* s = sekcja(k);
            if (!s || j >= s->ZW.size()) return;
            const TMZGZWPrzeb e = s->ZW[j];
            if (!Poprawny(TabZW, e.ZW)) return;
            const TMZGStanZW& st = TabZW[static_cast<size_t>(e.ZW)].Stan;
            const int32_t sprz = TabZW[static_cast<size_t>(e.ZW)].NrSprz;
            const bool moze = CzasNap == 0 && !(NastMaxLNap >= 0 && licz >= NastMaxLNap) &&
                              FMoznaPrzestawic(e.ZW, e.Plus, e.Minus, false, false) && zwrotnicaWolna(e.ZW) &&
                              (!Poprawny(TabZW, sprz) || zwrotnicaWolna(sprz));
            bool plus = false;
            bool wyslij = false;
            if (e.Plus && !st.KnP && !e.Przest) {
                plus = true;
                if (!e.Us) niepelny = true;
                wyslij = st.KnM && moze;
            } else if (e.Minus && !st.KnM && !e.Przest) {
                if (!e.Us) niepelny = true;
                wyslij = st.KnP && moze;
            }
            if (wyslij) {
                OnSterPrzebZW(this, e.ZW, plus, !plus);
                CzasNap = FMsZSek(NastOpNap);
                ++licz;
                if (e.Us) {
                    TMZGSekcja* t = sekcja(k);
                    if (t && j < t->ZW.size() && t->ZW[j].ZW == e.ZW) t->ZW[j].Przest = true;
                }
            }
            if (NastMaxLNap >= 0 && licz >= NastMaxLNap) CzasNap = FMsZSek(NastOpNapGr);
        };
        const auto ustawST = [&](size_t k, size_t j) {
            TMZGSekcja* s = sekcja(k);
            if (!s || j >= s->ST.size()) return;
            const TMZGSTPrzeb& e = s->ST[j];
            if (!Poprawny(TabST, e.ST)) return;
            TMZGStanST& st = TabST[static_cast<size_t>(e.ST)].Stan;
            if (st.Poz12 == e.Tor12 && st.Poz34 == e.Tor34) return;
            if (FMoznaPrzestawicST(e.ST, e.Tor12, e.Tor34)) {
                st.Poz12 = e.Tor12;
                st.Poz34 = e.Tor34;
            } else {
                niepelny = true;
            }
        };
        if (OnSterPrzebZW && !PrzebZap[ri].BezSterZW) {
            if (!policzone) {
                policzone = true;
                for (const TMZGZW& z : TabZW)
                    if (!z.Stan.KnP && !z.Stan.KnM) ++licz;
            }
            for (size_t k = 0; k <= liczbaSekcji(); ++k) {
                TMZGSekcja* s = sekcja(k);
                for (size_t j = s ? s->ZW.size() : 0; j-- > 0;) prowadz(k, j);
            }
        }
        for (size_t k = 0; k <= liczbaSekcji(); ++k) {
            TMZGSekcja* s = sekcja(k);
            for (size_t j = s ? s->ST.size() : 0; j-- > 0;) ustawST(k, j);
        }
        TMZGPrzebieg* r = trasa();
        if (!r) continue;
        if (!niepelny && FPrzebWar(*r, true, false, false, false)) {
            r->CzasNast = -1;
            UstawCzasySekc(*r, true, !r->BezSygn);
            ZmianaPrzeb = true;
        }
        if (OdliczDoJeden(r->CzasNast, dt) && OnPrzebPrzekrCzas) OnPrzebPrzekrCzas(this, FModulSygnBezp(r->SygnP));
    }
}

// Special functions of modules: the delay shows the negated value, the
// duration ends the function; a new value goes into the state of the
// module's element and is reported.
void TMZG::FKrokSpec(int32_t dt)
{
    for (size_t mi = 0; mi < Moduly.size(); ++mi) {
        TMZGModulZal& m = Moduly[mi];
        if (m.SpecWart == 0 && m.SpecStan == 0) continue;
        OdliczDoZera(m.SpecOpozn, dt);
        if (OdliczDoZera(m.SpecCzas, dt)) {
            m.SpecWart = 0;
            m.SpecOpozn = 0;
        }
        const int32_t v = m.SpecOpozn > 0 ? Przeciwna(m.SpecWart) : m.SpecWart;
        if (v == m.SpecStan) continue;
        m.SpecStan = v;
        const auto modul = static_cast<int32_t>(mi);
        Zglos(OnZmianaModulSpec, ListaOnZmianaModulSpec, this, modul);
        const int32_t nr = Moduly[mi].NrWTypie;
        const auto zapisz = [&](auto& Tab) {
            if (!Poprawny(Tab, nr)) return;
            auto& e = Tab[static_cast<size_t>(nr)];
            e.Stan.WartSpec = v;
            e.Zmiana = true;
        };
        switch (Moduly[mi].Typ) {
        case MZGTypSygn: zapisz(TabSygn); break;
        case MZGTypTor: zapisz(TabTor); break;
        case MZGTypBLin: zapisz(TabBLin); break;
        case MZGTypDo: zapisz(TabDo); break;
        case MZGTypWar: zapisz(TabWar); break;
        case MZGTypSekc: zapisz(TabSekc); break;
        case MZGTypZW: zapisz(TabZW); break;
        case MZGTypST: zapisz(TabST); break;
        case MZGTypPrzej: zapisz(TabPrzej); break;
        case MZGTypUzal: zapisz(TabUzal); break;
        default: break;
        }
    }
}

// The change reports, kind by kind in a fixed order; an element's flag is
// cleared after its handlers returned.
void TMZG::FKrokZglos()
{
    const auto kolejno = [](auto& Tab, auto&& Zgloszenie) {
        for (size_t i = 0; i < Tab.size(); ++i) {
            if (!Tab[i].Zmiana) continue;
            Zgloszenie(static_cast<int32_t>(i));
            Tab[i].Zmiana = false;
        }
    };
    kolejno(TabIt, [&](int32_t n) {
        const TMZGIt& e = TabIt[static_cast<size_t>(n)];
        Zglos(OnZmianaIt, ListaOnZmianaIt, this, n, e.Zaj, e.Zer, e.StanyAwW);
    });
    kolejno(TabZW, [&](int32_t n) { Zglos(OnZmianaZW, ListaOnZmianaZW, this, n, TabZW[static_cast<size_t>(n)].Stan); });
    kolejno(TabTor,
            [&](int32_t n) { Zglos(OnZmianaTor, ListaOnZmianaTor, this, n, TabTor[static_cast<size_t>(n)].Stan); });
    for (size_t i = 0; i < TabTor.size(); ++i) {
        if (!TabTor[i].ZmianaPIP) continue;
        if (OnZmianaPIP) OnZmianaPIP(this, static_cast<int32_t>(i));
        TabTor[i].ZmianaPIP = false;
    }
    kolejno(TabST, [&](int32_t n) { Zglos(OnZmianaST, ListaOnZmianaST, this, n, TabST[static_cast<size_t>(n)].Stan); });
    kolejno(TabSygn,
            [&](int32_t n) { Zglos(OnZmianaSygn, ListaOnZmianaSygn, this, n, TabSygn[static_cast<size_t>(n)].Stan); });
    kolejno(TabDo, [&](int32_t n) { Zglos(OnZmianaDo, ListaOnZmianaDo, this, n, TabDo[static_cast<size_t>(n)].Stan); });
    kolejno(TabSekc,
            [&](int32_t n) { Zglos(OnZmianaSekc, ListaOnZmianaSekc, this, n, TabSekc[static_cast<size_t>(n)].Stan); });

    // Crossings: each chain reports once, by its first module, the union of
    // its modules' own states.
    std::vector<int32_t> glowy;
    for (size_t i = 0; i < TabPrzej.size(); ++i) {
        if (!TabPrzej[i].Zmiana) continue;
        TabPrzej[i].Zmiana = false;
        const int32_t g = FPrzejGlowny(static_cast<int32_t>(i));
        if (Poprawny(TabPrzej, g) && std::find(glowy.begin(), glowy.end(), g) == glowy.end()) glowy.push_back(g);
    }
    for (const int32_t g : glowy) {
        TOUArrayOfInteger lancuch = FLancuchPrzej(g);
        lancuch.insert(lancuch.begin(), g);
        TMZGStanPrzej nowy = TabPrzej[static_cast<size_t>(g)].StanLanc;
        nowy.Zamk = nowy.Otw = nowy.UtwPoc = nowy.UtwDo = nowy.UtwMan = false;
        nowy.NastPoc = nowy.NastDo = nowy.NastMan = nowy.Utw = nowy.Nast = false;
        nowy.WartSpec = 0;
        for (const int32_t c : lancuch) {
            if (!Poprawny(TabPrzej, c)) continue;
            const TMZGStanPrzej& w = TabPrzej[static_cast<size_t>(c)].Stan;
            nowy.Zamk = nowy.Zamk || w.Zamk;
            nowy.Otw = nowy.Otw || w.Otw;
            nowy.UtwPoc = nowy.UtwPoc || w.UtwPoc;
            nowy.UtwDo = nowy.UtwDo || w.UtwDo;
            nowy.UtwMan = nowy.UtwMan || w.UtwMan;
            nowy.NastPoc = nowy.NastPoc || w.NastPoc;
            nowy.NastDo = nowy.NastDo || w.NastDo;
            nowy.NastMan = nowy.NastMan || w.NastMan;
            nowy.Utw = nowy.Utw || w.Utw;
            nowy.Nast = nowy.Nast || w.Nast;
            nowy.WartSpec = std::max(nowy.WartSpec, w.WartSpec);
        }
        TMZGPrzej& h = TabPrzej[static_cast<size_t>(g)];
        const bool zmiana = !(nowy == h.StanLanc);
        h.StanLanc = nowy;
        if ((zmiana || h.Wymus) && OnZmianaPrzej) OnZmianaPrzej(this, g, nowy);
        const size_t n = ListaOnZmianaPrzej.size();
        for (size_t i = 0; i < n && i < ListaOnZmianaPrzej.size(); ++i)
            if (ListaOnZmianaPrzej[i]) ListaOnZmianaPrzej[i](this, g, TabPrzej[static_cast<size_t>(g)].StanLanc);
        TabPrzej[static_cast<size_t>(g)].Wymus = false;
    }

    kolejno(TabUzal, [&](int32_t n) {
        Zglos(OnZmianaUzal, ListaOnZmianaUzal, this, n, FUzalGlowny(n), TabUzal[static_cast<size_t>(n)].Stan);
    });
    kolejno(TabBLin,
            [&](int32_t n) { Zglos(OnZmianaBLin, ListaOnZmianaBLin, this, n, TabBLin[static_cast<size_t>(n)].Stan); });
    kolejno(TabWar, [&](int32_t n) { Zglos(OnZmianaWar, ListaOnZmianaWar, this, n, TabWar[static_cast<size_t>(n)].Stan); });
    for (size_t i = 0; i < TabNO.size(); ++i) {
        const bool wyj = TabNO[i].Wl || TabNO[i].ZajSz;
        if (wyj == TabNO[i].Wyj) continue;
        TabNO[i].Wyj = wyj;
        Zglos(OnZmianaNO, ListaOnZmianaNO, this, static_cast<int32_t>(i), wyj);
    }
    kolejno(TabRejonMan, [&](int32_t n) {
        Zglos(OnZmianaRm, ListaOnZmianaRm, this, n, TabRejonMan[static_cast<size_t>(n)].Wl);
    });
}

// The simulated run: a tick every half period starts trains on routes
// whose signal is cleared (after they waited four ticks) by scheduling the
// occupation and clearing of their track circuits, and moves the markers
// of trains running on beyond the routes; every step counts the schedules
// down and feeds the circuits.
void TMZG::FKrokSym(int32_t dt)
{
    CountdownDec(SymTakt, dt);
    if (SymTakt <= 0) FKrokSymTakt();
    for (std::vector<TMZGSymWpis>* lista : {&SymZaj, &SymZwol, &SymSygn}) {
        for (size_t i = lista->size(); i-- > 0;) {
            if (i >= lista->size()) continue;
            TMZGSymWpis& e = (*lista)[i];
            e.Ms = CountdownLeft(e.Ms, dt);
            if (e.Ms != 0) continue;
            const int32_t n = e.N;
            e = lista->back();
            lista->pop_back();
            if (lista == &SymSygn) continue;
            const bool zaj = lista == &SymZaj;
            if (OnSymIt) OnSymIt(this, n, zaj);
            else UstawStanIt(n, zaj, false);
        }
    }
}

void TMZG::FKrokSymTakt()
{
    const double t = static_cast<double>(SymOkres) * 1000.0;
    for (TMZGSygn& s : TabSygn)
        if (!s.Stan.UtwP) s.SymLicz = 0;
    std::vector<int32_t> l;
    for (const TMZGPrzebieg& r : PrzebZap) {
        if (!Poprawny(TabSygn, r.SygnP) || !Poprawny(TabSygn, r.SygnK)) continue;
        TMZGSygn& p = TabSygn[static_cast<size_t>(r.SygnP)];
        const TMZGSygn& k = TabSygn[static_cast<size_t>(r.SygnK)];
        if (!r.SygnZezw && p.CzasSz <= 0) continue;
        if (std::any_of(SymSygn.begin(), SymSygn.end(), [&](const TMZGSymWpis& e) { return e.N == r.SygnP; }))
            continue;
        if (p.ItZbl != -1 && !FZajIt(p.ItZbl)) continue;
        if (p.SymLicz < 4) {
            ++p.SymLicz;
            continue;
        }
        l.assign(1, p.ItZbl);
        for (const TMZGSekcja& s : r.Sekcje)
            for (const TMZGItPrzeb& e : s.It)
                if (e.D && e.It != l.back()) l.push_back(e.It);
        if (!r.Sekcje.empty()) {
            const TMZGSekcja& o = r.Sekcje.back();
            for (const int32_t c : {o.ItZw1, o.ItZw2, k.ItZbl})
                if (c >= 0 && std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
            // An end without a circuit beyond it: the last circuit is
            // freed as well.
            if (k.ItNkn == -1 &&
                ((o.ItZw2 >= 0 && l.back() == o.ItZw2) || (o.ItZw1 >= 0 && l.back() == o.ItZw1 && o.ItZw2 == -1)))
                l.push_back(-1);
        }
        if (std::any_of(l.begin() + 1, l.end(), [this](int32_t c) { return FZajIt(c); })) continue;
        Log("MZG", "Symulacja jazdy od " + FNazwaSygn(r.SygnP));
        const int32_t r0 = Random(2000);
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] < 0) continue;
            const double kk = static_cast<double>(i);
            if (i > 0) SymZaj.push_back({l[i], MsSym(Random(400) + (kk + 1.0) * t + r0 - 200)});
            if (i + 1 != l.size()) SymZwol.push_back({l[i], MsSym(Random(400) + (kk + 3.5) * t + r0 - 200)});
        }
        SymSygn.push_back({r.SygnP, MsSym(6.0 * t + r0)});
        if (l.size() > 1 && l.back() >= 0) {
            const int32_t ost = l.back();
            const int32_t przedost = l[l.size() - 2];
            for (TMZGTor& tor : TabTor) {
                if (tor.NrIt != ost) continue;
                const auto torNaKoncu = [this, &tor](int32_t Koniec) -> const TMZGTor* {
                    const int32_t m = FModulPolacz(tor.Modul, Koniec);
                    return FTypModulu(m) == MZGTypTor ? &TabTor[static_cast<size_t>(FNrWTypie(m))] : nullptr;
                };
                tor.SymKier = 0;
                const TMZGTor* t1 = torNaKoncu(1);
                const TMZGTor* t2 = torNaKoncu(2);
                if (t1 && t1->NrIt != ost && t1->NrIt != przedost) tor.SymKier = 1;
                else if (t2 && t2->NrIt != ost && t2->NrIt != przedost) tor.SymKier = 2;
                break;
            }
        }
    }
    // Trains running on: the marker moves to the joined track when its
    // circuit is free.
    for (size_t i = 0; i < TabTor.size(); ++i) {
        TMZGTor& tor = TabTor[i];
        if ((tor.SymKier != 1 && tor.SymKier != 2) || !FZajIt(tor.NrIt)) continue;
        int32_t m = -1;
        int32_t koniec = -1;
        FPolaczenie(tor.Modul, tor.SymKier, m, koniec);
        if (m < 0) {
            tor.SymKier = 0;
            SymZwol.push_back({tor.NrIt, MsSym(6.0 * t)});
            continue;
        }
        if (FTypModulu(m) != MZGTypTor) continue;
        TMZGTor& dalej = TabTor[static_cast<size_t>(FNrWTypie(m))];
        if (FZajIt(dalej.NrIt)) continue;
        tor.SymKier = 0;
        dalej.SymKier = koniec == 1 ? 2 : 1;
        SymZaj.push_back({dalej.NrIt, MsSym(5.0 * t)});
        SymZwol.push_back({tor.NrIt, MsSym(6.0 * t)});
    }
    SymTakt = MsSym(0.5 * t);
}

// The "MZG" console commands queued since the last step.
void TMZG::FKrokKonsola()
{
    std::string polecenie;
    while (ConsolePopCommand("MZG", polecenie)) {
        const TOUArrayOfString slowa = SplitStr(polecenie, " ", true);
        if (slowa.empty()) continue;
        if (slowa[0] == "?") {
            Log("MZG", "\"MZG przeb <sygn1> <sygn2> ... <sygnk>\" - nastawienie przebiegu");
            Log("MZG", "\"MZG przebm <sygn1> <sygn2> ... <sygnk>\" - nastawienie przebiegu man.");
            continue;
        }
        if (slowa.size() < 3 || (slowa[0] != "przeb" && slowa[0] != "przebm")) continue;
        // Every consecutive pair must be settable before any is set.
        const bool man = slowa[0] == "przebm";
        TOUArrayOfInteger sygn;
        for (size_t i = 1; i < slowa.size(); ++i) sygn.push_back(FNrModulu(slowa[i], MZGTypSygn));
        bool ok = true;
        try {
            for (size_t i = 0; ok && i + 1 < sygn.size(); ++i)
                ok = FSprawdzPrzeb(sygn[i], sygn[i + 1], false, true, man, -1, {});
            for (size_t i = 0; ok && i + 1 < sygn.size(); ++i)
                NastawPrzebSygn(sygn[i], sygn[i + 1], {}, -1, man, i + 2 < sygn.size(), false);
        } catch (const EORVAError&) {
            // A walk that cannot end (a loop in the schema) refuses the
            // command; it has logged its error line.
            ok = false;
        }
        if (!ok) Log("MZG", "Odrzucono " + polecenie);
    }
}
