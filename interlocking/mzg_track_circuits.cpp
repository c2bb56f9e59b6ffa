// Track circuits: the field's occupancy indication with everything that
// follows it (train numbers moving with the train, sections released behind
// it, line blocks, the simulated run), and the circuits' fault flags.

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

bool& FlagaAw(TMZGStanyAw& Aw, int32_t k)
{
    return k == 0 ? Aw.Aw0 : k == 1 ? Aw.Aw1 : Aw.Aw2;
}

}  // namespace

bool TMZG::FZajIt(int32_t n) const
{
    return Poprawny(TabIt, n) && TabIt[static_cast<size_t>(n)].Zaj;
}

bool TMZG::FZerIt(int32_t n) const
{
    return Poprawny(TabIt, n) && TabIt[static_cast<size_t>(n)].Zer;
}

TMZGStanyAw TMZG::FStanyAwIt(int32_t n) const
{
    return Poprawny(TabIt, n) ? TabIt[static_cast<size_t>(n)].StanyAw : TMZGStanyAw{};
}

void TMZG::UstawAwIt(int32_t n, int32_t k, bool Wartosc)
{
    if (!Poprawny(TabIt, n) || k < 0 || k > 2) return;
    FlagaAw(TabIt[static_cast<size_t>(n)].StanyAw, k) = Wartosc;
    PrzeliczAwIt(k, n);
}

// A circuit reports fault k when it has it itself, or when the prefix list
// k is the one entry "*", or its name begins with an entry followed by "_".
void TMZG::PrzeliczAwIt(int32_t k, int32_t n)
{
    if (k < 0 || k > 2) return;
    const TOUArrayOfString& prefiksy = PrefAwIt[k];
    const bool wszystkie = prefiksy.size() == 1 && prefiksy[0] == "*";
    const auto dziedziczy = [&](const std::string& Nazwa) {
        if (wszystkie) return true;
        for (const std::string& p : prefiksy)
            if (!p.empty() && Nazwa.rfind(p + "_", 0) == 0) return true;
        return false;
    };
    const auto ustaw = [k](TMZGStanyAw& Aw, bool Wartosc, bool& Zmiana) {
        bool& f = FlagaAw(Aw, k);
        if (f == Wartosc) return;
        f = Wartosc;
        Zmiana = true;
    };
    const int32_t od = n == -1 ? 0 : n;
    const int32_t doN = n == -1 ? static_cast<int32_t>(TabIt.size()) - 1 : n;
    if (n != -1 && !Poprawny(TabIt, n)) return;
    for (int32_t c = od; c <= doN; ++c) {
        TMZGIt& it = TabIt[static_cast<size_t>(c)];
        const bool aw = FlagaAw(it.StanyAw, k) || dziedziczy(it.Nazwa);
        ustaw(it.StanyAwW, aw, it.Zmiana);
        for (TMZGZW& e : TabZW)
            if (e.NrIt == c) ustaw(e.Stan.It.Aw, aw, e.Zmiana);
        for (TMZGTor& e : TabTor)
            if (e.NrIt == c) ustaw(e.Stan.It.Aw, aw, e.Zmiana);
        for (TMZGST& e : TabST)
            if (e.NrIt == c) ustaw(e.Stan.It.Aw, aw, e.Zmiana);
    }
}

void TMZG::UstawStanIt(int32_t n, bool Zaj, bool Zer)
{
    if (!Poprawny(TabIt, n)) return;
    TMZGIt& it = TabIt[static_cast<size_t>(n)];
    if (it.Zaj == Zaj && it.Zer == Zer) return;
    const bool zmianaZaj = it.Zaj != Zaj;
    it.Zaj = Zaj;
    it.Zer = Zer;
    it.Zmiana = true;

    // The elements on the circuit, and the coupled switches of its switches.
    for (TMZGZW& z : TabZW) {
        if (z.NrIt != n) continue;
        z.Stan.It.Zaj = Zaj;
        z.Stan.It.Zer = Zer;
        z.Zmiana = true;
        if (Poprawny(TabZW, z.NrSprz)) {
            TMZGZW& s = TabZW[static_cast<size_t>(z.NrSprz)];
            s.Stan.SprzZaj = Zaj;
            s.Zmiana = true;
        }
    }
    for (TMZGTor& t : TabTor) {
        if (t.NrIt != n) continue;
        t.Stan.It.Zaj = Zaj;
        t.Stan.It.Zer = Zer;
        t.Zmiana = true;
    }
    for (TMZGST& x : TabST) {
        if (x.NrIt != n) continue;
        x.Stan.It.Zaj = Zaj;
        x.Stan.It.Zer = Zer;
        x.Zmiana = true;
    }
    if (!zmianaZaj) return;
    ZmianaStanow = true;

    if (Zaj) FNumeryZaPociagiem(n);
    else FNumeryZwolnienie(n);
    if (!Zaj) {
        FStojZaManewrem(n);
        FZwolnijZaPociagiem(n);
    }

    for (size_t b = 0; b < TabBLin.size(); ++b) {
        TMZGBLin& blin = TabBLin[b];
        if (blin.It1 != n) continue;
        blin.Stan.ZajOdc = Zaj;
        blin.Zmiana = true;
        if (OnBLinZmianaZajOdc) OnBLinZmianaZajOdc(this, static_cast<int32_t>(b), Zaj);
        // The train has left the block section into the post: arrival confirmed.
        if (!Zaj && FZajIt(blin.It2) && OnBLinStw) OnBLinStw(this, static_cast<int32_t>(b));
    }

    if (Zaj && SymOkres > 0) FSymKierunek(n);
    PrzeliczUzal(true);
}

// The module and end joined at end k of a track's module, and the joined
// module's track index when it is a track with a train-number field.
void TMZG::FSasiadPIP(const TMZGTor& Tor, int32_t k, int32_t& Tor2, int32_t& Koniec) const
{
    int32_t modul = -1;
    FPolaczenie(Tor.Modul, k, modul, Koniec);
    Tor2 = FTypModulu(modul) == MZGTypTor ? FNrWTypie(modul) : -1;
    if (!FTorPIP(Tor2)) Tor2 = -1;
}

// A neighbour with a field whose circuit is occupied.
bool TMZG::FZajetySasiad(int32_t Tor) const
{
    return Tor >= 0 && FZajIt(TabTor[static_cast<size_t>(Tor)].NrIt);
}

// A circuit became occupied: the numbers follow the train, first along the
// locked routes that start here, else from a neighbouring field.
void TMZG::FNumeryZaPociagiem(int32_t n)
{
    bool przesuniety = false;
    for (size_t i = 0; i < PrzebZap.size(); ++i) {
        const TMZGPrzebieg& r = PrzebZap[i];
        if (!r.SygnZezw || r.Sekcje.empty() || r.Sekcje.front().It.empty() || r.Sekcje.front().It.front().It != n)
            continue;
        if (!Poprawny(TabSygn, r.SygnP) || !Poprawny(TabSygn, r.SygnK)) continue;
        const TMZGSygn& p = TabSygn[static_cast<size_t>(r.SygnP)];
        const TMZGSygn& k = TabSygn[static_cast<size_t>(r.SygnK)];
        // Taken before the move: its event's handler may change the routes.
        const bool poc = FPrzebPoc(r);
        const int32_t z = poc ? p.TorPip : p.TorPipm;
        const int32_t d = poc ? k.TorPip : k.TorPipm;
        const bool k12p = poc ? p.PipK12 : p.PipmK12;
        const bool k12k = poc ? k.PipK12 : k.PipmK12;
        if (z >= 0 && d >= 0 && PrzesunNumerPIP(z, d, k12p, k12k, false, true, false)) przesuniety = true;
    }
    if (przesuniety) return;
    for (size_t i = 0; i < TabTor.size(); ++i) {
        const TMZGTor& j = TabTor[i];
        if (j.NrIt != n || !j.Pip) continue;
        const auto jn = static_cast<int32_t>(i);
        int32_t f = -1;
        int32_t e1 = -1;
        int32_t g = -1;
        int32_t e2 = -1;
        FSasiadPIP(j, 1, f, e1);
        FSasiadPIP(j, 2, g, e2);
        // A neighbour points away when its last number went away from j.
        const auto odwrocony = [this](int32_t Tor, int32_t Koniec) {
            const TMZGTor& t = TabTor[static_cast<size_t>(Tor)];
            return (Koniec == 1 && t.NumK12) || (Koniec == 2 && t.NumK21);
        };
        const bool fOk = FZajetySasiad(f) && !odwrocony(f, e1);
        const bool gOk = FZajetySasiad(g) && !odwrocony(g, e2);
        if (fOk && gOk) {
            if (j.NumK12) PrzesunNumerPIP(f, jn, e1 == 2, true, false, false, true);
            else if (j.NumK21) PrzesunNumerPIP(g, jn, e2 == 2, false, false, false, true);
        } else if (fOk) {
            PrzesunNumerPIP(f, jn, e1 == 2, true, false, false, true);
        } else if (gOk) {
            PrzesunNumerPIP(g, jn, e2 == 2, false, false, false, true);
        }
    }
}

// A circuit became free: a field's numbers go on to the occupied neighbour
// in the direction they came.
void TMZG::FNumeryZwolnienie(int32_t n)
{
    for (size_t i = 0; i < TabTor.size(); ++i) {
        const TMZGTor& t = TabTor[i];
        if (t.NrIt != n || !t.Pip || t.NumeryPIP.empty()) continue;
        int32_t f = -1;
        int32_t e1 = -1;
        int32_t g = -1;
        int32_t e2 = -1;
        FSasiadPIP(t, 1, f, e1);
        FSasiadPIP(t, 2, g, e2);
        const auto in = static_cast<int32_t>(i);
        if (t.NumK21 && FZajetySasiad(f)) PrzesunNumerPIP(in, f, false, e1 == 1, false, false, true);
        else if (t.NumK12 && FZajetySasiad(g)) PrzesunNumerPIP(in, g, true, e2 == 1, false, false, true);
    }
}

// A circuit became free: a shunting signal whose movement has passed it
// (its approach circuit free, the route's first circuit occupied) falls to
// stop.
void TMZG::FStojZaManewrem(int32_t n)
{
    for (size_t i = 0; i < PrzebZap.size(); ++i) {
        const TMZGPrzebieg& r = PrzebZap[i];
        if (!FPrzebMan(r) || !r.SygnZezw || !Poprawny(TabSygn, r.SygnP)) continue;
        const TMZGSygn& p = TabSygn[static_cast<size_t>(r.SygnP)];
        if (p.ItZbl != n || !(p.WygIt || ManWygItP)) continue;
        if (r.Sekcje.empty() || r.Sekcje.front().It.empty() || FZajIt(r.Sekcje.front().It.front().It))
            StojSygn(p.Modul, false);
    }
}

// A circuit became free: the sections of locked routes that the train has
// left drop after OpZwUtw, one after another, never past a section before
// them that is still steadily locked nor for a faulty start signal.
void TMZG::FZwolnijZaPociagiem(int32_t n)
{
    for (TMZGPrzebieg& r : PrzebZap) {
        if (r.Grupa != 0 || (FPrzebMan(r) && ManBZS)) continue;
        const bool zwPkp = Poprawny(TabSygn, r.SygnK) && TabSygn[static_cast<size_t>(r.SygnK)].ZwPkp;
        const bool usterka = Poprawny(TabSygn, r.SygnP) && (FPrzebPoc(r) ? TabSygn[static_cast<size_t>(r.SygnP)].UsterkaP
                                                                          : TabSygn[static_cast<size_t>(r.SygnP)].UsterkaM);
        for (size_t k = 0; k < r.Sekcje.size(); ++k) {
            TMZGSekcja& s = r.Sekcje[k];
            if (s.ZwMan && s.ItZw1 == n && FZajIt(s.ItZw2)) s.ZwManZaj = true;
            const bool nalezna = (s.ItZw1 == n && FZajIt(s.ItZw2) && !s.ZwMan && !zwPkp) ||
                                 (s.ItZw2 == n && (s.ItZw1 == -1 || (s.ZwMan && s.ZwManZaj))) ||
                                 (zwPkp && s.ItZw2 == n && !FZajIt(s.ItZw1));
            if (!nalezna || usterka) continue;
            if (k > 0 && r.Sekcje[k - 1].Stan == 1) continue;
            DelayOffSec(s.Stan, true, true, OpZwUtw);
            if (r.SygnZezw) FPonowSygn(r.SygnP);
        }
    }
}

// The simulated run: a train entering a dead-end track starts moving away
// from its open end.
void TMZG::FSymKierunek(int32_t n)
{
    for (TMZGTor& t : TabTor) {
        if (t.NrIt != n || t.SymKier != 0) continue;
        const auto torNaKoncu = [&](int32_t k) { return FTypModulu(FModulPolacz(t.Modul, k)) == MZGTypTor; };
        const bool wolny1 = FModulPolacz(t.Modul, 1) < 0;
        const bool wolny2 = FModulPolacz(t.Modul, 2) < 0;
        if (wolny1 && torNaKoncu(2)) t.SymKier = 2;
        else if (wolny2 && torNaKoncu(1)) t.SymKier = 1;
        return;
    }
}
