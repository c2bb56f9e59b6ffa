// The table interlocking's step: reports what changed since the last step,
// releases routes behind the trains, derives the signal controls, re-checks
// the routes whose inputs changed, and runs the substitute signals (Sz).

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/attributes.h"
#include "core/utils.h"
#include "interlocking/mzt.h"

void TMZT::Krok(int32_t dt)
{
    ZglosZmianyZW();
    ZglosZmianyPrzej();
    // Releases behind the train run with the report of each circuit, so the
    // routes they release are reported in this same step.
    ZglosZmianyIt();
    ZglosZmianyPrzeb();
    SterujSygnaly();
    // Signals that fall back to stop here are reported by the next step.
    SprawdzWarunkiZaleznych();
    WyznaczSygnalyBLin();
    PrzeliczSz(dt);
    // After the Sz: an Sz coming on or off takes or gives back NO elements.
    ZglosWyjsciaNO();
}

void TMZT::ZglosZmianyZW()
{
    for (std::size_t i = 0; i < ZW.size(); ++i) {
        if (!ZW[i].Zm) continue;
        ZW[i].Zm = false;
        const TMZTStanZW stan = ZW[i].Stan;
        Zglos(OnZmianaZW, static_cast<int32_t>(i), stan);
    }
}

void TMZT::ZglosZmianyPrzej()
{
    for (std::size_t i = 0; i < Przej.size(); ++i) {
        if (!Przej[i].Zm) continue;
        Przej[i].Zm = false;
        const TMZTStanPrzej stan = Przej[i].Stan;
        Zglos(OnZmianaPrzej, static_cast<int32_t>(i), stan);
    }
}

void TMZT::ZglosZmianyIt()
{
    for (std::size_t i = 0; i < It.size(); ++i) {
        if (!It[i].Zm) continue;
        It[i].Zm = false;
        const TMZTIt& t = It[i];
        Zglos(OnZmianaIt, static_cast<int32_t>(i), t.Zaj, t.Utw, t.UtwDo, t.Iz);
        ZwolnijPrzebiegiZaPociagiem(static_cast<int32_t>(i));
    }
}

// A held route with one or two release circuits is released once the
// movement has passed them: a shunting movement when it has occupied and
// left its only circuit, or occupied the second circuit after the first and
// then left it; a train when it has left the first circuit while it stands
// on the second. A train route with one release circuit is never released
// by the train. The start signal's fault flag (BzpPoc for trains, BzpMan
// for shunting) stops the release.
void TMZT::ZwolnijPrzebiegiZaPociagiem(int32_t nIt)
{
    if (nIt < 0 || static_cast<std::size_t>(nIt) >= przebZwolnIt_.size()) return;
    for (const int32_t n : przebZwolnIt_[static_cast<std::size_t>(nIt)]) {
        TMZTPrzeb& p = Przeb[static_cast<std::size_t>(n)];
        if (!p.Utw) continue;
        const bool manewr = p.V == kMZTManewr;
        const bool dwa = p.LitZw.size() == 2;
        if (!manewr && !dwa) continue;
        const TMZTIt& l0 = It[static_cast<std::size_t>(p.LitZw[0])];
        const TMZTIt* l1 = dwa ? &It[static_cast<std::size_t>(p.LitZw[1])] : nullptr;

        bool zwolnij = false;
        if (manewr && !dwa) {
            zwolnij = p.ZwolnZaj1 && !l0.Zaj;
        } else if (manewr) {
            zwolnij = p.ZwolnZaj2 && !l1->Zaj;
        } else {
            zwolnij = p.ZwolnZaj1 && !l0.Zaj && l1->Zaj;
        }
        const TMZTSygn* s = MZTElement(Sygn, p.SygnP);
        if (zwolnij && s != nullptr && (manewr ? s->BzpMan : s->BzpPoc)) zwolnij = false;
        if (zwolnij) {
            if (p.ZwolnPelne) {
                UstawPrzeb(n, false);
            } else {
                UstawUtwPrzeb(n, false);
            }
        }
        if (manewr && dwa && p.ZwolnZaj1 && !l0.Zaj && l1->Zaj) p.ZwolnZaj2 = true;
        p.ZwolnZaj1 = p.Utw && l0.Zaj;
    }
}

void TMZT::ZglosZmianyPrzeb()
{
    for (std::size_t i = 0; i < Przeb.size(); ++i) {
        if (!Przeb[i].Zm) continue;
        Przeb[i].Zm = false;
        Zglos(OnZmianaPrzeb, static_cast<int32_t>(i), Przeb[i].Zmk, Przeb[i].Utw);
    }
}

void TMZT::SterujSygnaly()
{
    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        if (!Sygn[i].Zm) continue;
        Sygn[i].Zm = false;
        const auto n = static_cast<int32_t>(i);
        int32_t v1 = 0, v2 = 0;
        bool w19 = false, w20 = false;
        SterowanieSygnalu(n, v1, v2, w19, w20);
        TMZTSygn& s = Sygn[i];
        // All four values count: a change of W19 or W20 alone is a new control.
        if (v1 == s.V1 && v2 == s.V2 && w19 == s.W19 && w20 == s.W20) continue;
        s.V1 = v1;
        s.V2 = v2;
        s.W19 = w19;
        s.W20 = w20;
        Zglos(OnSterSygn, n, v1, v2, w19, w20, s.W24);
    }
}

void TMZT::SterowanieSygnalu(int32_t n, int32_t& V1, int32_t& V2, bool& W19, bool& W20) const
{
    const TMZTSygn& s = Sygn[static_cast<std::size_t>(n)];
    W19 = false;
    W20 = false;
    if (s.JestToSp) {
        // A repeating or distant signal shows what its main signal shows.
        V1 = kMZTVMax;
        V2 = 0;
        for (const TMZTSygn& glowny : Sygn) {
            if (ContainsInt(glowny.ToSp, n) && glowny.Wysw != -1 && glowny.Wysw != kMZTManewr) V2 = glowny.Wysw;
        }
        return;
    }
    V1 = 0;
    V2 = 0;
    if (static_cast<std::size_t>(n) >= przebOdSygn_.size()) return;
    for (const int32_t r : przebOdSygn_[static_cast<std::size_t>(n)]) {
        const TMZTPrzeb& p = Przeb[static_cast<std::size_t>(r)];
        if (!p.SygnWol) continue;
        V1 = p.V;
        if (p.V == 0 || p.V == kMZTManewr) continue;
        if (p.SygnK == kMZTKoniecVMax) {
            V2 = kMZTVMax;
        } else if (p.SygnK == kMZTKoniecBLin) {
            // The next signal on the line, as the line block reports it.
            for (const TMZTBLin& b : BLin) {
                if (Komorka(p, b.Kol) != "wyj") continue;
                switch (b.StanSyg) {
                case 2: V2 = kMZTVMax; break;
                case 3: V2 = 100; break;
                case 4: V2 = 40; break;
                case 5: V2 = 0; break;
                default: break;
                }
            }
        } else if (const TMZTSygn* k = MZTElement(Sygn, p.SygnK)) {
            if (k->Wysw != -1 && k->Wysw != kMZTManewr) V2 = k->Wysw == kMZTDrugiZezw ? kMZTVMax : k->Wysw;
            if (V2 != 0 && k->W20) W19 = AttrGetStr(s.Wlasc, "w19", "", true) != "0";
            for (const TMZTPrzebSdh& st : p.Sdh) {
                if (V2 == kMZTVMax || st.Prog < V2) continue;
                V1 = V1 == kMZTVMax ? st.VMax : std::min(V1, st.VMax);
                if (st.W20) W20 = true;
            }
        }
    }
}

void TMZT::SprawdzWarunkiZaleznych()
{
    if (!PrzelWar) return;
    PrzelWar = false;
    for (std::size_t i = 0; i < Przeb.size(); ++i) {
        if (!Przeb[i].Zmk && !Przeb[i].Utw) continue;
        const auto n = static_cast<int32_t>(i);
        const bool w = FWarunkiPrzeb(n);
        if (w != Przeb[i].War && Przeb[i].SygnWol && !w) SygnPrzebNaStoj(n);
        Przeb[i].War = w;
    }
}

void TMZT::WyznaczSygnalyBLin()
{
    if (!PrzelBLin) return;
    PrzelBLin = false;
    for (std::size_t i = 0; i < BLin.size(); ++i) {
        const TMZTBLin& b = BLin[i];
        bool wyj = false, wj = false;
        for (const TMZTPrzeb& p : Przeb) {
            if (!p.SygnWol) continue;
            if (Komorka(p, b.Kol) == "wyj") wyj = true;
            if (b.SemWj >= 0 && p.SygnP == b.SemWj) wj = true;
        }
        const auto n = static_cast<int32_t>(i);
        if (BLin[i].SWj != wj) {
            BLin[i].SWj = wj;
            Zglos(OnBLinZmianaSWj, n, wj);
            Zglos(OnZmianaBLin, n);
        }
        if (BLin[i].SWyj != wyj) {
            BLin[i].SWyj = wyj;
            Zglos(OnBLinZmianaSWyj, n, wyj);
            Zglos(OnZmianaBLin, n);
        }
    }
}

void TMZT::PrzeliczSz(int32_t dt)
{
    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        if (Sygn[i].CzasSz > 0 && dt > 0) Sygn[i].CzasSz = std::max(0, Sygn[i].CzasSz - dt);
        const bool sz = Sygn[i].CzasSz > 0;
        if (sz == Sygn[i].Sz) continue;
        Sygn[i].Sz = sz;
        PrzekazNOSz(n);
        Zglos(OnSterSygnSz, n, sz, Sygn[i].SzNO);

        if (TMZTLnSz* ln = MZTElement(LnSz, Sygn[i].LnSz)) {
            bool w = false;
            for (const TMZTSygn& inny : Sygn) w = w || (inny.LnSz == Sygn[i].LnSz && inny.Sz);
            if (w != ln->W) {
                ln->W = w;
                Zglos(OnSterLnSz, Sygn[i].LnSz, w);
            }
        }

        for (std::size_t k = 0; k < BLin.size(); ++k) {
            const auto b = static_cast<int32_t>(k);
            if (BLin[k].SemWj == n) {
                const bool v = FSzWjBLin(b);
                if (v == BLin[k].SzWj) continue;
                BLin[k].SzWj = v;
                Zglos(OnBLinZmianaSzWj, b, v);
                Zglos(OnZmianaBLin, b);
            } else if (ContainsInt(BLin[k].SemWyj, n)) {
                const bool v = FSzWyjBLin(b);
                if (v == BLin[k].SzWyj) continue;
                BLin[k].SzWyj = v;
                Zglos(OnBLinZmianaSzWyj, b, v);
                Zglos(OnZmianaBLin, b);
            }
        }
    }
}

// An Sz coming on takes the NO permissions given for its signal; going off
// it gives back those that no other signal's Sz still holds.
void TMZT::PrzekazNOSz(int32_t n)
{
    TMZTSygn& s = Sygn[static_cast<std::size_t>(n)];
    if (s.Sz) {
        for (const int32_t k : s.NOSygn) {
            TMZTNONP* e = MZTElement(NO, k);
            if (e == nullptr || !e->W) continue;
            e->W = false;
            e->UzytySz = true;
            s.SzNO = true;
        }
        return;
    }
    for (const int32_t k : s.NOSygn) {
        TMZTNONP* e = MZTElement(NO, k);
        if (e == nullptr || !e->UzytySz) continue;
        bool trzyma = false;
        for (std::size_t j = 0; j < Sygn.size() && !trzyma; ++j) {
            trzyma = j != static_cast<std::size_t>(n) && Sygn[j].SzNO && ContainsInt(Sygn[j].NOSygn, k);
        }
        if (!trzyma) e->UzytySz = false;
    }
    s.SzNO = false;
}

void TMZT::ZglosWyjsciaNO()
{
    for (std::size_t i = 0; i < NO.size(); ++i) {
        const bool w = NO[i].W || NO[i].UzytySz;
        if (w == NO[i].Wyj) continue;
        NO[i].Wyj = w;
        Zglos(OnZmianaNO, static_cast<int32_t>(i), w);
    }
}
