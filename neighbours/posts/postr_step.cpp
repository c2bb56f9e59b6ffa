// TPostR: the step. One sub-step of at most one second counts the station's
// clocks down, lets the operator put the telephone down, runs the departure
// queue, carries out the scheduled actions that have fallen due and makes
// the pass over every line track, in this order.

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

// The kinds in which the operator speaks to the player: one of them due
// within 15 s keeps the line open.
bool RodzajMowiony(int32_t r)
{
    switch (r) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 12: case 16:
    case 23: case 28: case 29: case 31: case 32: case 33: case 34: case 37:
        return true;
    default:
        return false;
    }
}

// The slot an action names in Klucz1; -1 when the key is no integer.
int32_t SlotKlucza(const std::string& Klucz)
{
    int32_t k = -1;
    return TryStrToInt(Klucz, k) ? k : -1;
}

}  // namespace

void TPostR::Krok(double t, double tPrev)
{
    FCzasKroku = t;

    // The staff changes at 06:00 and 18:00.
    const double ft = t - std::floor(t);
    const double fp = tPrev - std::floor(tPrev);
    if ((fp < 0.25 && 0.25 <= ft) || (fp < 0.75 && 0.75 <= ft)) LosujDyzurnego();

    const int32_t dt = ClampToInt32(static_cast<int64_t>(std::nearbyint((t - tPrev) * 86400000.0)));
    if (S.TCoWyj > 0) S.TCoWyj = static_cast<int16_t>(CountdownLeft(S.TCoWyj, dt));
    // Only grows; held at the top of its range instead of wrapping.
    S.TOdDzw = ClampToInt32(static_cast<int64_t>(S.TOdDzw) + dt);

    OdliczKoniec(dt);

    if (S.Rozlaczyl) {
        S.TRozlaczyl = ClampToInt32(static_cast<int64_t>(S.TRozlaczyl) + dt);
        if (S.TRozlaczyl > 20000) {
            S.Rozlaczyl = false;
            S.TRozlaczyl = 0;
        }
    } else if (S.TRozlaczyl > 0) {
        S.TRozlaczyl = 0;
    }

    for (TPROpisPoc& o : S.OpisyPoc) {
        if (o.TUzp > 0) {
            o.TUzp = CountdownLeft(o.TUzp, dt);
            if (o.TUzp == 0) o.Uzp = false;
        }
        if (o.TWyg > 0) {
            o.TWyg = CountdownLeft(o.TWyg, dt);
            if (o.TWyg == 0) {
                o.V.clear();
                o.VZ.clear();
                o.VD.clear();
                o.VO.clear();
                o.VP.clear();
            }
        }
    }

    UtrzymajKolejkeOdj(dt);
    WykonajZdarzenia(dt);
    for (size_t n = 0; n < S.TorySzl.size(); ++n)
        if (S.TorySzl[n].Uzyty) PrzebiegToru(static_cast<int32_t>(n), dt);
}

// ---- End of call ----

void TPostR::OdliczKoniec(int32_t dt)
{
    if (S.TKoniec <= 0) return;
    bool otwarta = false;
    for (const TPROdp& z : S.Zdarzenia)
        if (z.T < 15000 && RodzajMowiony(z.Rodzaj)) otwarta = true;
    for (const TPRTor& t : S.TorySzl) {
        if (!t.Uzyty) continue;
        if ((t.TCoZ > 0 && t.TCoZ < 15000 && !t.ZMK) || !t.NumerPoz2.empty() || (t.Tryb == 3 && t.TTryb < 15000) ||
            (t.TrybP == 1 && t.TTrybP < 15000))
            otwarta = true;
    }
    if (otwarta) {
        S.TKoniec = 4000 + Random(1000);
        return;
    }
    S.TKoniec = CountdownLeft(S.TKoniec, dt);
    if (S.TKoniec != 0) return;
    S.TKoniec = -1;
    if (OnTelKoniec) {
        OnTelKoniec(this);
        S.Rozlaczyl = true;
    }
    // Pending line-block acts follow soon after the operator hangs up.
    for (TPROdp& z : S.Zdarzenia)
        if ((z.Rodzaj == 3 || z.Rodzaj == 39) && z.T > 7000 && z.T < 55000) z.T = 5000 + Random(2000);
}

// ---- Scheduled actions ----

void TPostR::WykonajZdarzenia(int32_t dt)
{
    // The walk goes from the last action to the first. Each action carries
    // its place in the walk, so that an action moved into a gap by a removal
    // during the walk runs at most once, and one scheduled during the walk
    // (place -1) waits for the next step.
    const size_t n = S.Zdarzenia.size();
    for (size_t i = 0; i < n; ++i) S.Zdarzenia[i].Kolejnosc = static_cast<int32_t>(n - 1 - i);
    const auto znajdz = [this](int32_t k) -> TPROdp* {
        for (TPROdp& z : S.Zdarzenia)
            if (z.Kolejnosc == k) return &z;
        return nullptr;
    };
    const auto istnieje = [this](auto&& Warunek) {
        return std::any_of(S.Zdarzenia.begin(), S.Zdarzenia.end(), Warunek);
    };

    for (int32_t k = 0; k < static_cast<int32_t>(n); ++k) {
        TPROdp* z = znajdz(k);
        if (z == nullptr) continue;

        bool wstrzymana = false;
        if (z->Rodzaj == 11) {
            const int32_t T = z->T;
            wstrzymana = istnieje([T](const TPROdp& x) { return x.Rodzaj == 11 && x.T < T; });
        } else if (z->Rodzaj == 2) {
            wstrzymana = istnieje([](const TPROdp& x) { return x.Rodzaj == 1; });
        } else if (z->Rodzaj == 36) {
            wstrzymana = istnieje([](const TPROdp& x) { return x.Rodzaj == 25 || x.Rodzaj == 26 || x.Rodzaj == 38; });
            if (wstrzymana) z->T = 10000;
        }

        // A change of a track's settings waits until its exit procedure is over.
        if (z->Rodzaj == 19 || z->Rodzaj == 20) {
            const int32_t slot = SlotKlucza(z->Klucz1);
            if (SlotWazny(slot)) {
                const TPRTor& t = S.TorySzl[static_cast<size_t>(slot)];
                if (t.Tryb == 1 && z->T > 1 && static_cast<int64_t>(z->T) < static_cast<int64_t>(t.TTryb) + 5000)
                    z->T = ClampToInt32(static_cast<int64_t>(t.TTryb) + 15000);
            }
        }
        if (wstrzymana) continue;

        z->T = CountdownLeft(z->T, dt);
        if (z->Rodzaj == 16 && static_cast<int64_t>(z->T) + dt >= 20000 && z->T < 20000) {
            // Twenty seconds before the reminder the station gives its block action.
            const int32_t slot = SlotKlucza(z->Klucz1);
            if (SlotUzyty(slot) && !S.TorySzl[static_cast<size_t>(slot)].StanMO)
                Zaplanuj(13, 1, std::to_string(slot), "", "");
            z = znajdz(k);
        }
        if (z == nullptr || z->T != 0) continue;

        WykonajZdarzenie(static_cast<size_t>(z - S.Zdarzenia.data()));

        // Removed only when still present and not re-timed by its handler.
        z = znajdz(k);
        if (z != nullptr && z->T == 0) UsunPrzenoszac(S.Zdarzenia, static_cast<size_t>(z - S.Zdarzenia.data()));
    }
    for (TPROdp& z : S.Zdarzenia) z.Kolejnosc = -1;
}

void TPostR::OdswiezTTryb(TPRTor& Tor)
{
    if (Tor.Tryb == 0) Tor.TTryb = std::max(Tor.TTryb, 8000 + Random(5) * 1000);
}

void TPostR::KasujPozwBlokowe(TPRTor& Tor)
{
    for (TPRPoc& p : Tor.Pociagi) {
        if (p.Pozw && !p.ZadPozw && !p.OdjZapow) {
            p.Pozw = false;
            p.WblZad = false;
            p.NmpZapl = false;
        }
    }
}

void TPostR::WykonajZdarzenie(size_t i)
{
    // The handlers may schedule and remove actions: the action is read into
    // a copy and found again by its place in the walk when it must change.
    const TPROdp z = S.Zdarzenia[i];
    const auto ustawT = [this, &z](int32_t T) {
        for (TPROdp& x : S.Zdarzenia)
            if (x.Kolejnosc == z.Kolejnosc) x.T = T;
    };
    const int32_t k = SlotKlucza(z.Klucz1);
    const bool uzyty = SlotUzyty(k);
    TPRTor* tor = uzyty ? &S.TorySzl[static_cast<size_t>(k)] : nullptr;

    switch (z.Rodzaj) {
    case 1:
        if (OnTelZglos) Mow([&] { OnTelZglos(this); });
        break;
    case 2:
        if (OnTelZrozum) {
            UstawKoniec(false);
            OnTelZrozum(this);
            KasujRozlaczyl();
        }
        break;
    case 3:
        if (OnBLPo && k != -1) OnBLPo(this, k);
        break;
    case 4:
        if (OnTelJakiNr) Mow([&] { OnTelJakiNr(this); });
        break;
    case 5:
        if (OnTelJakiTor) Mow([&] { OnTelJakiTor(this); });
        break;
    case 6:
    case 37:
        if (OnTelZatrzymany) Mow([&] { OnTelZatrzymany(this, z.Klucz1); });
        break;
    case 7: {
        const TPROnTelNrNr& e = z.Klucz3 == "1" ? OnTelZatrzymac : OnTelStoj;
        if (e) Mow([&] { e(this, z.Klucz1, z.Klucz2); });
        break;
    }
    case 8:
        if (OnBLZwbl && k != -1) OnBLZwbl(this, k);
        break;
    case 9:
        if (OnBLoWbl && SlotWazny(k)) {
            OnBLoWbl(this, k);
            S.TorySzl[static_cast<size_t>(k)].Wbl2 = false;
        }
        break;
    case 10: {
        // The operator asks what has left towards him, at most once in 30 s.
        if (!OnTelCoWyjechalo || tor == nullptr) break;
        if (std::any_of(S.Zdarzenia.begin(), S.Zdarzenia.end(), [](const TPROdp& x) { return x.Rodzaj == 24; }))
            break;
        if (!tor->NumerSzl.empty() || !tor->Numery.empty() || !tor->NumerP.empty() || !tor->NumerWj.empty() ||
            tor->PytCoWyj || tor->Tryb == 1)
            break;
        if (S.TCoWyj == 0) {
            Mow([&] { OnTelCoWyjechalo(this); });
            S.TCoWyj = 30000;
            S.TorySzl[static_cast<size_t>(k)].PytCoWyj = true;
        }
        Zaplanuj(24, 30000, "", "", "");
        break;
    }
    case 11: {
        std::string reszta = z.Klucz1;
        const char c = reszta.empty() ? '\0' : reszta.front();
        if (!reszta.empty()) reszta.erase(0, 1);
        S.Zdarzenia[i].Klucz1 = reszta;
        PrzygotujWjazd(z.Klucz2, StrToIntDef(reszta, -1), c == 's');
        break;
    }
    case 12:
        // Repeated every 8 to 12 minutes while the block end waits for the player.
        if (OnTelZBlok && BlokPrGotowy(StrToIntDef(z.Klucz2, -1))) {
            Mow([&] { OnTelZBlok(this, z.Klucz1); });
            ustawT(480000 + Random(240) * 1000);
        }
        break;
    case 13:
        if (!SlotWazny(k)) break;
        if (OnBLWbl) {
            OnBLWbl(this, k);
            S.TorySzl[static_cast<size_t>(k)].Wbl2 = true;
        }
        if (!SprMO(k)) {
            TPRTor& t = S.TorySzl[static_cast<size_t>(k)];
            if (t.Tryb == 0 && t.TTryb < 20000) t.TTryb = 20000 + Random(2000);
        }
        break;
    case 14:
        if (OnBLAZK && k != -1) OnBLAZK(this, k);
        break;
    case 15:
        if (tor != nullptr && tor->StanSZ) Zaplanuj(10, 110000 + Random(21) * 1000, z.Klucz1, "", "");
        break;
    case 16:
        if (tor != nullptr && !tor->StanMO && OnTelNMPWyj) {
            Mow([&] { OnTelNMPWyj(this, z.Klucz2); });
            Zaplanuj(13, 60000 + Random(10) * 1000, std::to_string(k), "", "");
        }
        break;
    case 17:
        if (tor == nullptr) break;
        tor->TZP = z.Klucz2 == "wpr";
        OdswiezTTryb(*tor);
        break;
    case 18:
        if (tor == nullptr) break;
        tor->R2K = z.Klucz2 == "wpr";
        OdswiezTTryb(*tor);
        if (tor->R2K && tor->Tryb == 0) KasujPozwBlokowe(*tor);
        if (tor->Wbl2) Zaplanuj(9, 9000 + Random(2) * 1000, z.Klucz1, "", "");
        break;
    case 19:
        if (tor == nullptr) break;
        tor->ZMK = z.Klucz2 == "wpr";
        if (!tor->ZMK) CofnijDoToru(k, false);
        OdswiezTTryb(S.TorySzl[static_cast<size_t>(k)]);
        break;
    case 20:
        if (tor == nullptr) break;
        EdytujWstrzymanie(k, z.Klucz2, z.Klucz3);
        OdswiezTTryb(S.TorySzl[static_cast<size_t>(k)]);
        break;
    case 22:
        if (tor != nullptr) DwaToryR2K(i, k, z.Klucz2);
        break;
    case 23: {
        if (!OnTelZPoz) break;
        std::string reszta = z.Klucz2;
        const bool dokm = !reszta.empty() && reszta.front() == '1';
        if (!reszta.empty()) reszta.erase(0, 1);
        const int32_t uzyte = static_cast<int32_t>(
            std::count_if(S.TorySzl.begin(), S.TorySzl.end(), [](const TPRTor& t) { return t.Uzyty; }));
        const std::string torZ = uzyte == 1 ? std::string() : reszta;
        const std::string opis = OpisDlaTel(z.Klucz1, 0);
        Mow([&] { OnTelZPoz(this, z.Klucz1, opis, torZ, dokm); });
        break;
    }
    case 25:
    case 26:
        if (OnTelOdjazdSn) {
            const std::string godz = z.Klucz3.empty() ? TimeToHM(FCzasKroku) : z.Klucz3;
            OnTelOdjazdSn(this, z.Klucz1, OpisDlaTel(z.Klucz1, 2), z.Rodzaj == 26, godz, z.Klucz2);
        }
        break;
    case 28:
    case 29:
        if (OnTelOdjedzie) {
            const std::string godz = z.Klucz3.empty() ? TimeToHM(FCzasKroku) : z.Klucz3;
            const std::string opis = OpisDlaTel(z.Klucz1, 2);
            Mow([&] { OnTelOdjedzie(this, z.Klucz1, opis, z.Rodzaj == 29, godz, z.Klucz2); });
        }
        break;
    case 30:
        // The entry is called off.
        if (tor != nullptr && (tor->Numery.empty() || z.Klucz2 == "1") && tor->NumerP.empty() && tor->Tryb >= 8 &&
            tor->Tryb <= 10) {
            tor->Tryb = 0;
            tor->TTryb = 7000 + Random(4) * 1000;
        }
        break;
    case 31:
    case 32:
        if (OnTelOdjazd) {
            const std::string opis = OpisDlaTel(z.Klucz1, 2);
            Mow([&] { OnTelOdjazd(this, z.Klucz1, opis, z.Rodzaj == 32, z.Klucz3, z.Klucz2); });
        }
        break;
    case 33:
        if (OnTelNMWypBD) Mow([&] { OnTelNMWypBD(this, z.Klucz1, z.Klucz2); });
        break;
    case 36:
        if (OnTelKoniecSn) OnTelKoniecSn(this);
        break;
    case 38:
        if (OnTelZatrzymanySn) OnTelZatrzymanySn(this, z.Klucz1);
        break;
    case 39:
        if (!OnBLKo || k == -1) break;
        if (BlokPrGotowy(k)) {
            // The player's end of the block is not ready: look again soon.
            ustawT(5000 + Random(6) * 1000);
            break;
        }
        OnBLKo(this, k, z.Klucz2);
        if (SlotWazny(k)) {
            TPRTor& t = S.TorySzl[static_cast<size_t>(k)];
            if (t.Tryb == 0) t.TTryb = std::max(t.TTryb, 25000);
        }
        for (TPROdp& x : S.Zdarzenia) {
            if (x.Rodzaj == 13 && x.Klucz1 == z.Klucz1) x.T = std::max(x.T, 12000 + Random(3) * 1000);
            if (x.Rodzaj == 12 && x.Klucz2 == z.Klucz1) {
                x.Klucz2.clear();
                x.T = 1;
            }
        }
        break;
    case 40:
        // An unanswered request for permission lapses and may be made again.
        for (TPRTor& t : S.TorySzl) {
            if (!t.Uzyty || !SameTextPL(t.NumerPoz2, z.Klucz1)) continue;
            t.NumerPoz2.clear();
            for (TPRPoc& p : t.Pociagi)
                if (SameTextPL(p.Numer, z.Klucz1)) p.ZadPozw = false;
        }
        break;
    default:
        // 24 only holds back a further kind 10; unknown kinds are dropped.
        break;
    }
}

void TPostR::EdytujWstrzymanie(int32_t k, const std::string& h, const std::string& tryb)
{
    TPRTor& tor = S.TorySzl[static_cast<size_t>(k)];
    const std::string& l = tor.Wstrzymanie;
    std::string nowa = l;
    if (tryb == "1") {
        if (h.empty()) nowa = std::string(1, '1');
        else if (l.empty()) nowa = h;
        else if (!CzyWstrzymany(false, h, l)) nowa = l + "," + h;
    } else if (tryb == "0") {
        if (h.empty() || l == "1" || l == "^") {
            nowa.clear();
        } else {
            const int32_t p = PosTextPL("," + h + ",", "," + l + ",");
            if (p > 0) {
                // The item starts at p in the list (the leading "," took position 1).
                nowa.erase(static_cast<size_t>(p - 1), std::min(h.size(), nowa.size() - static_cast<size_t>(p - 1)));
                nowa = ReplaceAll(nowa, ",,", ",");
                if (!nowa.empty() && nowa.front() == ',') nowa.erase(0, 1);
                if (!nowa.empty() && nowa.back() == ',') nowa.pop_back();
            }
        }
    }
    if (nowa == l) return;
    tor.Wstrzymanie = KeepLeft(nowa, 32);
    if (tryb == "0") CofnijDoToru(k, true);
}

void TPostR::DwaToryR2K(size_t i, int32_t k, const std::string& klucz2)
{
    const bool wpr = klucz2 == "wpr1" || klucz2 == "wpr2";
    TPRTor& tor = S.TorySzl[static_cast<size_t>(k)];
    if (!wpr && (!tor.NumerP.empty() || !tor.NumerSzl.empty() || !tor.Numery.empty())) {
        // Switching off waits for the trains still out on the line.
        S.Zdarzenia[i].T = 10000;
        return;
    }
    const std::string klucz1 = S.Zdarzenia[i].Klucz1;
    tor.R2K = wpr;
    OdswiezTTryb(tor);
    if (wpr && tor.Tryb == 0) KasujPozwBlokowe(tor);
    if (tor.Wbl2) Zaplanuj(9, 9000 + Random(2) * 1000, klucz1, "", "");
    if (OnUstawR2K) {
        const std::string nazwa = tor.Nazwa;
        const std::string numer = wpr ? tor.NumerR2K : std::string();
        const std::string godz = wpr ? tor.GodzR2K : std::string();
        OnUstawR2K(this, nazwa, wpr, klucz2.size() >= 4 && klucz2[3] == '2', numer, godz);
    }
}
