// TPostR: the pass over one line track in every step. Its stages run in a
// fixed order, because each reads what the one before it left: the queue is
// aged, the operator asks about a train sent long ago, a train from the
// player is treated as approaching, trains the track may no longer take go
// back, the line block is read, the signals and routes follow the track
// automaton, the line's occupation edges are noticed, a departure is chosen
// and prepared, the track timer acts on its state, the second automaton
// gives the player's permission, and departed trains leave the queue.

#include <algorithm>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

void TPostR::PrzebiegToru(int32_t n, int32_t dt)
{
    bool H = false;
    for (TPRPoc& p : S.TorySzl[static_cast<size_t>(n)].Pociagi) {
        p.TOdj = ClampToInt32(static_cast<int64_t>(p.TOdj) + dt);
        if (p.Pozw) H = true;
    }
    PytanieCoZ(n, dt);
    Zblizanie(n, dt);
    Odciagnij(n);
    const bool S0 = StanBlokady(n, dt);
    SygnalyIPrzebiegi(n);
    if (S.TorySzl[static_cast<size_t>(n)].Blok) ZboczaZajetosci(n, S0);
    // The entry signal drops as soon as the entry rule fails.
    if (S.TorySzl[static_cast<size_t>(n)].Tryb == 9 && !RegulaWjazdu(n, 9)) S.TorySzl[static_cast<size_t>(n)].Tryb = 10;
    WybierzOdjazd(n, H);
    if (H) PrzygotujOdjazd(n);
    CzasToru(n, dt);
    DrugiAutomat(n, dt);
    UsunOdjechane(n, dt);
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (!t.NumerWj.empty() || !t.NumerP.empty() || !t.Numery.empty() || !t.NumerSzl.empty()) t.PytCoWyj = false;
}

void TPostR::CzasToru(int32_t n, int32_t dt)
{
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    if (tor.TTryb <= 0) return;
    tor.TTryb = CountdownLeft(tor.TTryb, dt);
    if (tor.TTryb != 0) return;
    const std::string slot = std::to_string(n);
    switch (tor.Tryb) {
    case 0:
        // The station waits for its final block act.
        if (std::any_of(S.Zdarzenia.begin(), S.Zdarzenia.end(),
                        [&slot](const TPROdp& z) { return z.Rodzaj == 39 && z.Klucz1 == slot; }))
            tor.TTryb = 10000;
        break;
    case 1:
        Odjazd(n);
        break;
    case 2:
        Log("zwp Wyj");
        S.TorySzl[static_cast<size_t>(n)].Tryb = 3;
        S.TorySzl[static_cast<size_t>(n)].TTryb = (20 + Random(11)) * 1000;
        break;
    case 3:
        ZatrzymanoOdjazd(n);
        break;
    case 8:
        WjazdSygnal(n);
        break;
    case 11:
        PociagNaSzlaku(n);
        break;
    case 12:
        Przyjazd(n);
        break;
    default:
        break;
    }
}

// ---- Questions, approach and the line block ----

void TPostR::PytanieCoZ(int32_t n, int32_t dt)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.TCoZ <= 0) return;
    t.TCoZ = CountdownLeft(t.TCoZ, dt);
    // The train sent to the player was not reported in time.
    if (t.TCoZ == 0 && !t.ZMK && OnTelCoZ) {
        const std::string numer = t.NumerWj;
        Mow([&] { OnTelCoZ(this, numer); });
    }
}

void TPostR::Zblizanie(int32_t n, int32_t dt)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.TAwj < 0) {
        t.TAwj = std::min(0, t.TAwj + dt);
    } else if ((t.Numery.empty() && t.NumerP.empty()) || t.SemWj) {
        if (t.TAwj > 0) t.TAwj = 0;
    } else if (t.TAwj == 0) {
        // A train from the player is taken to approach after the line's running time.
        t.TAwj = ClampToInt32((std::max<int64_t>(1, CzasPrzej) + 5) * 60000);
    } else {
        t.TAwj = CountdownLeft(t.TAwj, dt);
        if (t.TAwj != 0) return;
        Log("AWJ");
        const std::string numer = !t.NumerP.empty() ? t.NumerP : t.Numery.front();
        Zblizenie(numer, n);
        S.TorySzl[static_cast<size_t>(n)].TAwj = -180000;  // three minutes' pause
    }
}

bool TPostR::StanBlokady(int32_t n, int32_t dt)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (!t.Blok) return false;
    const bool S0 = t.StanSZ;
    const bool mw = SprMW(n);
    const bool mo = SprMO(n);
    const bool mk = SprMK(n);
    const bool sz = SprSZ(n, dt);
    // Each change makes a resting track look again soon.
    if (mw != t.StanMW) OdswiezTTryb(t);
    if (mo != t.StanMO && !t.BlokA) OdswiezTTryb(t);
    if (mk != t.StanMK) OdswiezTTryb(t);
    if (sz != t.StanSZ) OdswiezTTryb(t);
    t.StanMW = mw;
    t.StanMO = mo;
    t.StanMK = mk;
    t.StanSZ = sz;
    return S0;
}

// ---- Signals and routes ----

void TPostR::SygnalyIPrzebiegi(int32_t n)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    t.SemWj = t.Tryb == 9 || (t.Tryb == 10 && t.PoznWygSWj);
    t.UtwWj = t.Tryb == 9 || t.Tryb == 10;
    t.SemWyj = (t.Tryb == 1 || t.Tryb == 2) && t.DozSemWyj;
    t.UtwWyj = (t.Tryb == 1 || t.Tryb == 2 || t.Tryb == 4) && t.DozUtwWyj;
    // Both are set only when the exit signal is cleared: a signal once
    // dropped stays at stop for this exit.
    if (!t.UtwWyj || !t.SemWyj || (t.Blok && !SprMO(n)) || t.ItZajete) t.DozSemWyj = false;
    if (!t.UtwWyj) t.DozUtwWyj = false;

    const auto tor = [this, n]() -> TPRTor& { return S.TorySzl[static_cast<size_t>(n)]; };
    if (tor().SemWj != tor().SemWjZgl) {
        tor().SemWjZgl = tor().SemWj;
        const std::string numer = tor().SemWj && !tor().Numery.empty() ? tor().Numery.front() : std::string();
        if (OnSemWj) OnSemWj(this, n, numer, tor().SemWj);
    }
    if (tor().SemWyj != tor().SemWyjZgl) {
        tor().SemWyjZgl = tor().SemWyj;
        if (OnSemWyj) OnSemWyj(this, n, tor().SemWyj);
    }
    if (tor().UtwWj != tor().UtwWjZgl) {
        tor().UtwWjZgl = tor().UtwWj;
        if (OnUtwWj) OnUtwWj(this, n, tor().UtwWj);
    }
    if (tor().UtwWyj != tor().UtwWyjZgl) {
        tor().UtwWyjZgl = tor().UtwWyj;
        if (OnUtwWyj) OnUtwWyj(this, n, tor().UtwWyj);
    }
}

void TPostR::ZboczaZajetosci(int32_t n, bool S0)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (!S0 && t.StanSZ) {
        // The line is occupied by no train the station knows of.
        if ((!t.ZMK || t.LiczbaOds >= 0) && t.NumerSzl.empty() && t.Numery.empty() && t.NumerP.empty() &&
            t.NumerWj.empty() && t.NumerOdj.empty())
            Zaplanuj(15, 10000, std::to_string(n), "", "");
        return;
    }
    if (!S0 || t.StanSZ || t.Tryb == 4 || t.NumerWj.empty() || t.TZP || t.ZMK || (t.R2K && t.Blok1Kier)) return;
    // The line is released behind the train sent to the player.
    Log("ZwSzl " + t.NumerWj + " (BL)");
    if (t.LiczbaOds > 0) {
        t.NumerPrzej = t.NumerWj;
        t.GodzPrzej = TimeToHM(FCzasKroku);
    }
    t.Numery2.push_back(t.NumerWj);
    if (t.Numery2.size() > 8) t.Numery2.erase(t.Numery2.begin());
    t.NumerWj.clear();
    t.TCoZ = 0;
}

// ---- Entry of a train from the player ----

bool TPostR::RegulaWjazdu(int32_t n, int32_t Stan)
{
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    const bool bezZmian = !t.TZP && !t.ZMK && !(t.R2K && t.Blok1Kier);
    if (t.Blok && OnSprMP) {
        const int32_t m = OnSprMP(this, n);
        const TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
        if (m == 1 || (m == 0 && bezZmian)) return Stan == 9 ? m == 1 : m == 1 && !t2.ItZajete;
    }
    return !S.TorySzl[static_cast<size_t>(n)].ItZajete;
}

void TPostR::WjazdSygnal(int32_t n)
{
    if (!RegulaWjazdu(n, 8)) {
        S.TorySzl[static_cast<size_t>(n)].TTryb = (5 + Random(6)) * 1000;  // tries again
        return;
    }
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    t.Tryb = 9;
    const std::string slot = std::to_string(n);
    if (!t.NumerP.empty()) Log("SygWj " + slot + " numer=" + t.NumerP);
    else if (!t.Numery.empty()) Log("SygWj " + slot + " numer=" + t.Numery.front());
    else Log("SygWj " + slot + " numer=nieznany");
}

void TPostR::PociagNaSzlaku(int32_t n)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.Numery.empty() && t.NumerP.empty() && t.LiczbaOds >= 0) {
        t.TTryb = 5000;  // waits
        return;
    }
    const std::string slot = std::to_string(n);
    if (t.Szl) {
        Zaplanuj(9, 1, slot, "", "");
    } else if (OnBLKo && t.Blok) {
        if (BlokPrGotowy(n)) Zaplanuj(12, (10 + Random(6)) * 1000, t.Nazwa, slot, "");
        Zaplanuj(39, (2 + Random(3)) * 1000, slot, !t.Numery.empty() ? t.Numery.front() : t.NumerP, "");
    }
    t.Tryb = 12;
    t.TTryb = 1000;
}

void TPostR::Przyjazd(int32_t n)
{
    const std::string slot = std::to_string(n);
    const std::string godz = TimeToHM(FCzasKroku - 10.0 / 86400.0);
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (!t.Numery.empty()) {
        // A train from the player has arrived.
        const std::string F = t.Numery.front();
        if (t.LiczbaOds > 1) {
            t.NumerPrzyj = F;
            t.GodzPrzyj = godz;
        }
        if (t.Numery.size() == 1) {
            // The arrival is reported with the next request.
            const bool ostatni = !t.Pociagi.empty() && t.Pociagi.back().ZadPozw;
            for (TPRPoc& p : t.Pociagi) p.ZadPozw = false;
            if (ostatni) {
                t.NumerPrzyj = F;
                t.GodzPrzyj = godz;
            }
        }
        const bool naBlokadzie =
            !t.TZP && !t.ZMK && !(t.R2K && t.Blok1Kier) && t.Blok && (!t.Blok1Kier || !t.KierW);
        if (OnTelPrzyjazd && !naBlokadzie) {
            const std::string opis = OpisDlaTel(F, 3);
            const std::string nazwa = t.Nazwa;
            Mow([&] { OnTelPrzyjazd(this, F, opis, godz, nazwa); });
            TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
            t2.NumerPrzyj.clear();
            t2.GodzPrzyj.clear();
            for (TPROdp& z : S.Zdarzenia)
                if (z.Rodzaj == 39 && z.Klucz1 == slot) z.T = (55 + Random(6)) * 1000;
        }
        Log("Wj " + F);
        TPRTor& t3 = S.TorySzl[static_cast<size_t>(n)];
        if (!t3.Numery.empty()) t3.Numery.erase(t3.Numery.begin());
        t3.NumerP.clear();
        t3.Szl = false;
        t3.Tryb = 0;
        t3.TTryb = (5 + Random(3)) * 1000;
    } else if (!t.NumerP.empty()) {
        // The station's own train came back from the km point.
        const std::string numer = t.NumerP;
        if (OnTelPrzyjazd) {
            const std::string opis = OpisDlaTel(numer, 3);
            const std::string nazwa = t.Nazwa;
            Mow([&] { OnTelPrzyjazd(this, numer, opis, godz, nazwa); });
        }
        Log("Wj " + numer);
        TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
        t2.NumerP.clear();
        t2.Szl = true;
        t2.Tryb = 0;
        t2.TTryb = (5 + Random(3)) * 1000;
        if (OnSprMO && OnSprMO(this, n)) {
            Zaplanuj(9, (25 + Random(2)) * 1000, slot, "", "");
            S.TorySzl[static_cast<size_t>(n)].TTryb = (45 + Random(3)) * 1000;
        }
    } else {
        // Nothing known has arrived: the operator asks what has left.
        t.TTryb = 5000;
        Zaplanuj(10, (2 + Random(3)) * 1000, slot, "", "");
    }
}

// ---- The second automaton: the permission the player asked for ----

void TPostR::DrugiAutomat(int32_t n, int32_t dt)
{
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.TTrybP <= 0) return;
    t.TTrybP = CountdownLeft(t.TTrybP, dt);
    if (t.TTrybP != 0) return;
    if (t.TrybP == 1) {
        if (OnTelDPoz) {
            const std::string numer = t.NumerPoz;
            const std::string opis = OpisDlaTel(numer, 1);
            const std::string nazwa = t.Nazwa;
            Mow([&] { OnTelDPoz(this, numer, opis, nazwa); });
        }
        TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
        t2.TrybP = 2;
        if (t2.Wbl) {
            t2.Wbl = false;
            const int64_t ods = std::llabs(static_cast<int64_t>(t2.LiczbaOds));
            t2.TTrybP = ClampToInt32((std::max<int64_t>(9, ods + 2) + Random(3)) * 1000);
        } else {
            t2.TTrybP = (10 + Random(11)) * 1000;
        }
    } else if (t.TrybP == 2) {
        if (OnBLPoz) OnBLPoz(this, n);
        TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
        if (WjazdOdRazu && !t2.NumerPoz.empty()) PrzygotujWjazd(t2.NumerPoz, n, false);
        TPRTor& t3 = S.TorySzl[static_cast<size_t>(n)];
        t3.NumerPoz.clear();
        t3.TrybP = 0;
        t3.TTrybP = 0;
    }
}
