// Element interface of signals, line blocks and NO and NP elements: the
// aspect a signal shows, substitute signals, STOP, faults, the occupancy at
// a signal, and the copies of their states.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// A substitute signal runs this long once switched on.
constexpr int32_t kCzasSz = 90000;

}  // namespace

// The start signal's control is evaluated again after the signal-change delay.
void TMZG::FPonowSygn(int32_t s)
{
    if (Poprawny(TabSygn, s)) TabSygn[static_cast<size_t>(s)].CzasZm = std::max(1, FMsZSek(OpZmSyg));
}

bool TMZG::FZajItObwodu(int32_t c) const
{
    return Poprawny(TabIt, c) && TabIt[static_cast<size_t>(c)].Zaj;
}

bool TMZG::FZajItSygn(int32_t n, bool Przelotowe, bool Domyslna) const
{
    if (!Poprawny(TabSygn, n)) return Domyslna;
    bool zaj = false;
    if (Przelotowe) {
        // A route that ends here and is still locked at its end: occupancy of
        // its locked sections, else what lies at its own start signal.
        for (const TMZGPrzebieg& r : PrzebZap) {
            if (r.SygnK != n || r.Sekcje.empty() || !DelayStateOn(r.Sekcje.back().Stan)) continue;
            for (size_t k = 0; k < r.Sekcje.size(); ++k) {
                const TMZGSekcja& s = r.Sekcje[k];
                if (DelayStateOn(s.Stan))
                    for (const TMZGItPrzeb& e : s.It) zaj = zaj || FZajItObwodu(e.It);
                if (k == 0 && !zaj) zaj = FZajItSygn(r.SygnP, false, Domyslna);
            }
        }
    }
    const TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    if (!zaj) zaj = Poprawny(TabIt, s.ItZbl) ? FZajItObwodu(s.ItZbl) : Domyslna;
    if (!zaj && Poprawny(TabIt, s.ItZbld)) zaj = FZajItObwodu(s.ItZbld);
    return zaj;
}

void TMZG::UstawSygnWysw(int32_t n, int32_t Kod)
{
    if (!Poprawny(TabSygn, n) || TabSygn[static_cast<size_t>(n)].Wysw == Kod) return;
    TabSygn[static_cast<size_t>(n)].Wysw = Kod;
    // The signals whose aspect depends on this one are evaluated again.
    for (const TMZGPrzebieg& r : PrzebZap)
        if (r.SygnZezw && r.SygnK == n) FPonowSygn(r.SygnP);
    for (const int32_t p : TabSygn[static_cast<size_t>(n)].Powt) FPonowSygn(p);
    for (size_t b = 0; b < TabBLin.size(); ++b) {
        TMZGBLin& blin = TabBLin[b];
        if (blin.SygnWj != n) continue;
        blin.Stan.SygnWj = Kod;
        blin.Zmiana = true;
        if (OnBLinZmianaSygnWj) OnBLinZmianaSygnWj(this, static_cast<int32_t>(b), Kod);
    }
    TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    s.Stan.Stoj = Kod == 0;
    s.Stan.Poc2 = Kod == -3;
    s.Stan.Poc = Kod > 0 || Kod == -2 || Kod == -3;
    s.Stan.Man = Kod == -4;
    s.Zmiana = true;
    if (s.Stan.WPrzeb || s.Stan.UtwK) ZmianaStanow = true;
}

void TMZG::UstawSygnZewn(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabSygn, n)) return;
    TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    if (s.Stan.Sz == Wartosc) return;
    s.Stan.Sz = Wartosc;
    s.Zmiana = true;
    if (s.Stan.WPrzeb) ZmianaStanow = true;
}

bool TMZG::UstawSzSygn(int32_t n, bool Wl, bool NSz)
{
    if (!Poprawny(TabSygn, n)) return false;
    TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    if (!s.Sz || (NSz && !s.W24)) return false;
    int32_t t = 0;
    if (Wl && !s.SzWl) t = kCzasSz;
    else if (Wl || !s.SzWl) return false;
    // Signals sharing a "wsz" value exclude each other's substitute signals.
    const std::string wsz = FWlascSygn(n, "wsz");
    if (Wl && !wsz.empty())
        for (size_t j = 0; j < TabSygn.size(); ++j)
            if (static_cast<int32_t>(j) != n && TabSygn[j].CzasSz > 0 &&
                FWlascSygn(static_cast<int32_t>(j), "wsz") == wsz)
                return false;
    // A "grsz" group switches off together and ends together.
    const std::string grsz = FWlascSygn(n, "grsz");
    if (!grsz.empty())
        for (size_t j = 0; j < TabSygn.size(); ++j) {
            if (FWlascSygn(static_cast<int32_t>(j), "grsz") != grsz) continue;
            TMZGSygn& g = TabSygn[j];
            if (!Wl) g.CzasSz = 0;
            else if (g.CzasSz > 0 && g.CzasSz < t) t = g.CzasSz;
        }
    s.CzasSz = t;
    if (NSz && t > 0) s.NSzWl = true;
    return true;
}

int32_t TMZG::FCzasSzSygn(int32_t n) const
{
    return Poprawny(TabSygn, n) ? TabSygn[static_cast<size_t>(n)].CzasSz : 0;
}

bool TMZG::FSygnToSp(int32_t n) const
{
    return Poprawny(TabSygn, n) && TabSygn[static_cast<size_t>(n)].TToSp;
}

void TMZG::UstawUsterkeSygn(int32_t n, bool UsterkaP, bool UsterkaM)
{
    if (!Poprawny(TabSygn, n)) return;
    TabSygn[static_cast<size_t>(n)].UsterkaP = UsterkaP;
    TabSygn[static_cast<size_t>(n)].UsterkaM = UsterkaM;
}

void TMZG::UstawStopSygn(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabSygn, n)) return;
    TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    if (s.TToSp || s.Stan.Stop == Wartosc) return;
    s.Stan.Stop = Wartosc;
    s.Zmiana = true;
    ZmianaStanow = true;
}

TMZGStanSygn TMZG::FStanSygn(int32_t n) const
{
    return Poprawny(TabSygn, n) ? TabSygn[static_cast<size_t>(n)].Stan : DomyslnyStanSygn(StartBezKn);
}

TMZGSygn TMZG::FSygn(int32_t n) const
{
    if (Poprawny(TabSygn, n)) return TabSygn[static_cast<size_t>(n)];
    TMZGSygn s;
    s.Wysw = StartBezKn ? -1 : 0;
    s.Stan = DomyslnyStanSygn(StartBezKn);
    return s;
}

// ---- Line blocks ----

void TMZG::UstawBLinMP(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabBLin, n)) return;
    TabBLin[static_cast<size_t>(n)].MP = Wartosc;
    ZmianaStanow = true;
}

void TMZG::UstawBLinStanSyg(int32_t n, int32_t Kod)
{
    if (!Poprawny(TabBLin, n)) return;
    TabBLin[static_cast<size_t>(n)].StanSyg = static_cast<uint8_t>(Kod);
    ZmianaStanow = true;
    // The next signal's code goes into the aspect of train routes onto the block.
    for (const TMZGPrzebieg& r : PrzebZap)
        if (r.SygnZezw && FPrzebPoc(r) && Poprawny(TabSygn, r.SygnK) &&
            TabSygn[static_cast<size_t>(r.SygnK)].NrBLin == n)
            FPonowSygn(r.SygnP);
}

TMZGStanBLin TMZG::FStanBLin(int32_t n) const
{
    return Poprawny(TabBLin, n) ? TabBLin[static_cast<size_t>(n)].Stan : TMZGStanBLin{};
}

bool TMZG::FSzSygnBLin(int32_t n) const
{
    if (!Poprawny(TabBLin, n)) return false;
    const int32_t s = TabBLin[static_cast<size_t>(n)].SygnWj;
    return Poprawny(TabSygn, s) && TabSygn[static_cast<size_t>(s)].SzWl;
}

bool TMZG::FSzSygnowBLin(int32_t n) const
{
    if (!Poprawny(TabBLin, n)) return false;
    for (const int32_t s : TabBLin[static_cast<size_t>(n)].SygnWyj)
        if (Poprawny(TabSygn, s) && TabSygn[static_cast<size_t>(s)].SzWl) return true;
    return false;
}

// ---- NO and NP elements: only while RNONP is set ----

void TMZG::UstawNO(int32_t n, bool Wartosc)
{
    if (!FRNONP || !Poprawny(TabNO, n)) return;
    TMZGNONP& no = TabNO[static_cast<size_t>(n)];
    if (no.Wl == Wartosc) return;
    // A route or a substitute signal holds the element.
    if (Wartosc && (no.ZajPrzeb || no.ZajSz)) return;
    no.Wl = Wartosc;
    ZmianaStanow = true;
}

void TMZG::UstawNP(int32_t n, bool Wartosc)
{
    if (!FRNONP || !Poprawny(TabNP, n) || TabNP[static_cast<size_t>(n)].Wl == Wartosc) return;
    TabNP[static_cast<size_t>(n)].Wl = Wartosc;
    ZmianaStanow = true;
}

bool TMZG::FStanNP(int32_t n) const
{
    return FRNONP && Poprawny(TabNP, n) && TabNP[static_cast<size_t>(n)].Wl;
}
