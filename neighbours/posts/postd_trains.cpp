// How the block post follows its trains and works its crossings and signals:
// the step's phases after the scheduled actions, and the station model's
// events that the owner passes on (approach points, track corrections,
// bells, line-block indications and crossing detectors).
//
// Life of an approach entry: reported (T counting down) -> at the crossings
// (T 0, counted in LPoc) -> released by a detector passing, a time-out, an
// arrival report, or removed once no crossing counts any more. On a post
// with signal-worked tracks a train bound for such a track is held at T 1000
// until its approach point reports it, then waits at the signal (T -1,
// counted only on the crossings before the main one), is counted ahead when
// the signal or a written order lets it go (T 0), runs onto the line beyond
// (T -2) and is forgotten when that line section is released.

#include <algorithm>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postd.h"

namespace {

bool Manewr(const TPDZbliz& z)
{
    return z.Numer == "manewr";
}

// The first decimal digit of a track number, as the block keys carry it.
std::string PierwszaCyfra(int32_t n)
{
    return std::to_string(n).substr(0, 1);
}

}  // namespace

std::string TPostD::NumerNN(int32_t n)
{
    return PadZeros(std::to_string(n), 2);
}

void TPostD::FLiczNaPrzejazdach(int32_t Od, int32_t Do)
{
    Od = std::max(Od, 0);
    Do = std::min(Do, LiczbaPrzejazdow() - 1);
    for (int32_t i = Od; i <= Do; ++i) ++LPoc[static_cast<size_t>(i)];
}

// ---- Step phases ----

// Trains count down to the crossings; on arrival they are counted there.
void TPostD::FDojazdy(int32_t dt)
{
    for (const TKier k : {TKier::P, TKier::N}) {
        auto& lista = Lista(k);
        for (size_t i = 0; i < lista.size(); ++i) {
            TPDZbliz& z = lista[i];
            if (z.T <= 0 || (Manewr(z) && JestTorSem)) continue;
            // A train for a signal-worked (or unknown) track is held at 1000
            // ms until its approach point reports it.
            if (!TorSemToru(z.Tor, true) || z.T <= 1000) z.T = std::max(0, z.T - dt);
            if (z.T != 0) continue;
            const std::string numer = z.Numer;
            if (JestTorSem && TorSemToru(z.Tor, true)) {
                if (k == TKier::P)
                    FLiczNaPrzejazdach(0, NumGl - 1);
                else
                    FLiczNaPrzejazdach(NumGl + 1, LiczbaPrzejazdow() - 1);
                z.T = -1;
            } else {
                FLiczNaPrzejazdach(0, LiczbaPrzejazdow() - 1);
            }
            Log("Dojazd " + numer);
        }
    }
}

void TPostD::FLimityCzasu(int32_t dt)
{
    for (auto* lista : {&ZblP, &ZblN}) {
        for (size_t i = lista->size(); i-- > 0;) {
            TPDZbliz& z = (*lista)[i];
            if (z.TMax <= 0 || (Manewr(z) && JestTorSem)) continue;
            z.TMax = std::max(0, z.TMax - dt);
            if (z.TMax != 0) continue;
            if (z.T == 0) FPrzejazdyZwolnij();
            const std::string numer = z.Numer;
            FUsun(*lista, i);
            Log(numer + " TimeOut");
        }
    }
}

// The operator asks the player what about a train that did not come.
void TPostD::FPytania(int32_t dt)
{
    for (auto* lista : {&ZblP, &ZblN}) {
        for (size_t i = lista->size(); i-- > 0;) {
            if (i >= lista->size()) continue;
            TPDZbliz& z = (*lista)[i];
            if (Manewr(z) || z.TCoZ <= 0 || z.T == -3) continue;
            z.TCoZ = std::max(0, z.TCoZ - dt);
            if (z.TCoZ != 0) continue;
            if (TorJest(z.Tor) && ZMK[static_cast<size_t>(z.Tor)]) continue;
            if (OnTelCoZ) {
                const std::string numer = z.Numer;
                UstawKoniec(true);
                OnTelCoZ(this, numer);
                KasujRozlaczyl();
            }
        }
    }
}

// The barrier cycle of every crossing: road signals on at once, right
// barriers down at W1 (the main crossing 100 ms after its signals), left
// barriers at W2 and then the equipment check; on opening all barriers rise
// together and the road signals go off about W1 later.
void TPostD::FRogatki(int32_t dt)
{
    const int32_t W1 = MsZaokr(double{CzasPracyRg} * 1000.0);
    const int32_t W2 = MsZaokr(double{CzasPracyRg} * 2000.0);
    const auto steruj = [this](const TPDOnSter& Zdarzenie, const TOUArrayOfInteger& Elementy, bool zmk) {
        if (!Zdarzenie) return;
        for (const int32_t e : Elementy) Zdarzenie(this, e, zmk);
    };
    for (size_t i = 0; i < LPoc.size(); ++i) {
        const int32_t nr = static_cast<int32_t>(i);
        int32_t& t = TimSt[i];
        if (t > W2) {
            t = std::max(W2, t - dt);
            if (t > W2) continue;
        }
        const int32_t stary = t;
        if (LPoc[i] > 0 && t < W2) {
            t = t == 0 && nr == NumGl ? std::max(1, W1 - 100) : std::min(W2, t + dt);
        }
        if (LPoc[i] == 0 && t > 0) {
            if (t == W2) {
                bool trzymaj = OnSprUtw ? OnSprUtw(this, nr) : false;
                if (trzymaj) TimSt[i] = W2 + 6000;
                for (const auto* lista : {&ZblP, &ZblN})
                    for (const TPDZbliz& z : *lista)
                        if (z.T >= 1 && z.T <= 59999 && !TorSemToru(z.Tor, true)) trzymaj = true;
                if (!trzymaj) TimSt[i] = W1;
            }
            if (TimSt[i] < W2) TimSt[i] = std::max(0, TimSt[i] - dt);
        }
        const int32_t nowy = TimSt[i];
        if (nowy == stary) continue;
        if (stary == 0 && nowy > 0) {
            steruj(OnSterSD, ElSD[i], true);
            Log("Zmk " + std::to_string(nr));
        }
        if (stary > 0 && nowy == 0) steruj(OnSterSD, ElSD[i], false);
        if (stary < W1 && W1 <= nowy) steruj(OnSterRg, ElRgP[i], true);
        if (stary < W2 && W2 <= nowy) {
            steruj(OnSterRg, ElRgL[i], true);
            Zaplanuj(10, 5000 + Random(5000) + nr * 1000 + W1, std::to_string(nr), "", true);
        }
        if (nowy < W1 && W1 <= stary) {
            steruj(OnSterRg, ElRgP[i], false);
            steruj(OnSterRg, ElRgL[i], false);
            Log("Otw " + std::to_string(nr));
        }
    }
}

// The report to the player that the main crossing is closed, for the trains
// whose tracks ask for it (or all, with ZZPWsz or WymogZZP).
void TPostD::FZgloszenieZamkniecia()
{
    if (!OnTelZamkniety || !PrzejazdJest(NumGl)) return;
    const bool wszystkie = ZZPWsz || WymogZZP;
    std::string lista;
    bool zglosic = DoZgloszenia && wszystkie;
    for (const auto* zbl : {&ZblP, &ZblN}) {
        for (const TPDZbliz& z : *zbl) {
            if (!z.DoZgl || z.T != 0) continue;
            const bool liczy = wszystkie || (TorJest(z.Tor) && ZZP[static_cast<size_t>(z.Tor)]);
            if (!liczy) continue;
            AppendWithSep(lista, ", ", z.Numer);
            zglosic = true;
        }
    }
    if (!zglosic) return;
    const int32_t W2 = MsZaokr(double{CzasPracyRg} * 2000.0);
    if (TimSt[static_cast<size_t>(NumGl)] != W2) return;
    if (std::any_of(Zdarzenia.begin(), Zdarzenia.end(), [](const TPDOdp& o) { return o.Rodzaj == 10; })) return;
    if (TZgl == 0) {
        OnTelZamkniety(this, lista);
        KasujRozlaczyl();
        for (auto* zbl : {&ZblP, &ZblN})
            for (TPDZbliz& z : *zbl) z.DoZgl = false;
        DoZgloszenia = false;
    } else if (TZgl > 0) {
        // The report waits for its delay and keeps the call open meanwhile.
        TZgl = -TZgl;
    }
}

// A cleared signal whose line block no longer allows it returns to stop.
void TPostD::FNadzorSem()
{
    if (!JestTorSem) return;
    for (int32_t t = 0; t < LiczbaTorow(); ++t) {
        const size_t i = static_cast<size_t>(t);
        if (!TorSem[i]) continue;
        if (Sem[i] == 1 && !SprMPP(t)) {
            if (OnSemOdsP) OnSemOdsP(this, t, false);
            Log("oSem " + NazwyTorow[i] + " P (BL)");
            Sem[i] = 0;
        } else if (Sem[i] == -1 && !SprMPN(t)) {
            if (OnSemOdsN) OnSemOdsN(this, t, false);
            Log("oSem " + NazwyTorow[i] + " N (BL)");
            Sem[i] = 0;
        }
    }
}

// The line section beyond the post released: the trains that ran onto it
// are forgotten.
void TPostD::FZwolnieniaSzlaku()
{
    if (!JestTorSem) return;
    for (int32_t w = 0; w < LiczbaTorow(); ++w) {
        const size_t i = static_cast<size_t>(w);
        if (!TorSem[i]) continue;
        const bool szp = SprSZP(w);
        const bool szn = SprSZN(w);
        if (!TZP[i]) {
            const auto zwolnij = [&](std::vector<TPDZbliz>& Lista, bool Bylo, bool Jest) {
                if (!Bylo || Jest) return;
                for (size_t e = Lista.size(); e-- > 0;) {
                    if (Lista[e].Tor != w || Lista[e].T != -2) continue;
                    const std::string numer = Lista[e].Numer;
                    Zwolniony[i] = numer;
                    FUsun(Lista, e);
                    Log("ZwSzl " + numer + " (BL)");
                }
            };
            zwolnij(ZblP, SZP[i], szp);
            zwolnij(ZblN, SZN[i], szn);
        }
        SZP[i] = szp;
        SZN[i] = szn;
    }
}

// Trains waiting at the post's signal: the signal is requested when the line
// block allows, else the train goes on a written order S (telephone
// announcing) or the operator asks for the line block or the missing signal.
void TPostD::FOczekujace()
{
    if (!JestTorSem) return;
    for (const TKier k : {TKier::P, TKier::N}) {
        const bool p = k == TKier::P;
        const std::string litera = p ? "p," : "n,";
        for (size_t e = 0; e < Lista(k).size(); ++e) {
            const int32_t t = Lista(k)[e].Tor;
            if (Lista(k)[e].T != -1 || !TorSemToru(t, true)) continue;
            bool wolny = true;
            const auto& ta = Lista(k);
            for (size_t x = 0; x < ta.size(); ++x)
                if (x != e && ta[x].Tor == t && ta[x].T < 1) wolny = false;
            for (const TPDZbliz& z : Lista(p ? TKier::N : TKier::P))
                if (z.Tor == t && z.T != -2) wolny = false;
            if (!wolny) continue;

            const bool tor = TorJest(t);
            const size_t i = tor ? static_cast<size_t>(t) : 0;
            const bool mp = p ? SprMPP(t) : SprMPN(t);
            const bool zajEon = tor && (p ? ZajEonP[i] : ZajEonN[i]);
            const bool tzp = tor && TZP[i];
            const bool mk = mp && !zajEon && (p ? SprMKP(t) : SprMKN(t));
            // The queries' handlers may have changed the lists.
            if (e >= Lista(k).size()) break;
            TPDZbliz& z = Lista(k)[e];
            const auto jedz = [&](int32_t Rodzaj) {
                if (p)
                    FLiczNaPrzejazdach(NumGl, LiczbaPrzejazdow() - 1);
                else
                    FLiczNaPrzejazdach(0, NumGl);
                z.T = 0;
                Zaplanuj(Rodzaj, 30000, NumerNN(t) + litera + z.Numer, "", true);
                if (tor) PytanoZBlok[i] = false;
            };
            if (!mp || zajEon) {
                if (tzp) {
                    jedz(9);
                } else if (!z.PytanoNMP) {
                    z.PytanoNMP = true;
                    Zaplanuj(26, 40000 + Random(5000), z.Numer, "", false);
                }
            } else if (mk || tzp) {
                jedz(8);
            } else if (tor && !PytanoZBlok[i]) {
                PytanoZBlok[i] = true;
                Zaplanuj(7, 3000 + Random(2000), NazwyTorow[i], "", true);
            }
        }
    }
}

// ---- Events of the station model ----

void TPostD::ZblizenieP(const std::string& numer, int32_t tor) { FZblizenie(TKier::P, numer, tor); }
void TPostD::ZblizenieN(const std::string& numer, int32_t tor) { FZblizenie(TKier::N, numer, tor); }
void TPostD::OddP(const std::string& numer, int32_t tor) { FOdd(TKier::P, numer, tor); }
void TPostD::OddN(const std::string& numer, int32_t tor) { FOdd(TKier::N, numer, tor); }
void TPostD::KorTP(const std::string& numer, int32_t tor) { FKorT(TKier::P, numer, tor); }
void TPostD::KorTN(const std::string& numer, int32_t tor) { FKorT(TKier::N, numer, tor); }

// A train reached the approach point of track tor (-1 unknown) heading for
// the post: its entry is brought to 1000 ms from the crossings, or made.
void TPostD::FZblizenie(TKier k, const std::string& numer, int32_t tor)
{
    if (std::find(Reczne.begin(), Reczne.end(), true) != Reczne.end()) return;
    if (TorSemToru(tor, false) && ZMK[static_cast<size_t>(tor)]) return;
    const std::string nr = KeepLeft(UsunOdstepy(numer), 64);
    for (const TPDZbliz& z : Lista(k == TKier::P ? TKier::N : TKier::P))
        if (z.T == -3 && SameTextPL(z.Numer, nr)) return;
    Log("Zbl " + nr + (k == TKier::P ? " P" : " N"));

    auto& lista = Lista(k);
    const auto dotarl = [&](TPDZbliz& z) {
        z.T = std::min(z.T, 1000);
        z.TMax = 0;
        z.Numer = nr;
        DodajOstatniNumer(nr);
        z.TCoZ = 400000 + Random(300000);
    };
    for (TPDZbliz& z : lista) {
        if (SameTextPL(z.Numer, nr)) {
            dotarl(z);
            if (tor >= 0) z.Tor = tor;
            return;
        }
    }
    for (TPDZbliz& z : lista) {
        if (z.Numer == "nieznany" && (z.Tor == -1 || z.Tor == tor)) {
            dotarl(z);
            return;
        }
    }
    if (tor != -1) {
        TPDZbliz* jedyny = nullptr;
        int32_t ile = 0;
        for (TPDZbliz& z : lista) {
            if (z.Tor != tor) continue;
            ++ile;
            jedyny = &z;
        }
        if (ile == 1) {
            jedyny->T = std::min(jedyny->T, 1000);
            jedyny->Numer = nr;
            DodajOstatniNumer(nr);
            return;
        }
    }
    if (tor >= 0 || !JestTorSem) {
        TPDZbliz z;
        z.Numer = nr;
        z.Tor = tor;
        z.T = 1000;
        z.TMax = JestTorSem ? 0 : 600000;
        lista.push_back(z);
        DodajOstatniNumer(nr);
    }
}

// A train passed the approach point moving away: its entry times out in the
// next step.
void TPostD::FOdd(TKier k, const std::string& numer, int32_t tor)
{
    if (std::find(Reczne.begin(), Reczne.end(), true) != Reczne.end()) return;
    const std::string nr = UsunOdstepy(numer);
    Log("Odd " + nr + (k == TKier::P ? " P" : " N"));
    bool byl = false;
    for (TPDZbliz& z : Lista(k)) {
        if (z.TMax > 1 && z.Tor == tor && SameTextPL(z.Numer, nr)) {
            z.TMax = 1;
            byl = true;
        }
    }
    if (byl) return;
    TPDZbliz* jedyny = nullptr;
    int32_t ile = 0;
    for (TPDZbliz& z : Lista(k)) {
        if (z.TMax <= 1 || z.Tor != tor) continue;
        ++ile;
        jedyny = &z;
    }
    if (ile == 1) jedyny->TMax = 1;
}

// The train was seen on track tor: its track is corrected.
void TPostD::FKorT(TKier k, const std::string& numer, int32_t tor)
{
    const std::string nr = UsunOdstepy(numer);
    FZblizenie(k, nr, tor);
    if (!TorJest(tor)) return;
    for (TPDZbliz& z : Lista(k)) {
        if (!SameTextPL(z.Numer, nr) || z.Tor2 == tor) continue;
        z.Tor = tor;
        z.Tor2 = tor;
        Log("KorT " + nr + " t=" + NazwaToru(tor));
        return;
    }
}

void TPostD::DzwonekP()
{
    if (!JestTorSem) FDodajNieznany(TKier::P, "Nieznany P (Dzw)");
}

void TPostD::DzwonekN()
{
    if (!JestTorSem) FDodajNieznany(TKier::N, "Nieznany N (Dzw)");
}

void TPostD::oWblP(int32_t n)
{
    Zaplanuj(6, 8000, PierwszaCyfra(n) + "p", "", true);
    Log("oWbl " + std::to_string(n) + " P");
}

void TPostD::oWblN(int32_t n)
{
    Zaplanuj(6, 8000, PierwszaCyfra(n) + "n", "", true);
    Log("oWbl " + std::to_string(n) + " N");
}

void TPostD::ZdarzeniePrzejazdu(int32_t k, int32_t j, int32_t kier, bool pw1, bool pw2, bool w1, bool w2,
                                const std::string& numer)
{
    const std::string nr = UsunOdstepy(numer);
    bool znany = false;
    for (auto* lista : {&ZblP, &ZblN}) {
        for (TPDZbliz& z : *lista) {
            if (!SameTextPL(z.Numer, nr)) continue;
            znany = true;
            z.TMax = 0;
            if (z.T != -2) z.TCoZ = 0;
        }
    }

    // The main crossing's detector holds the signals of its track.
    const bool zajety = !(w1 && w2);
    if (k == NumGl && JestTorSem && TorJest(j)) {
        const size_t t = static_cast<size_t>(j);
        if (kier != -1) ZajEonP[t] = zajety;
        if (kier != 1) ZajEonN[t] = zajety;
        if (zajety && TorSem[t]) {
            if (Sem[t] == 1 && !w2 && kier != -1) {
                if (OnSemOdsP) OnSemOdsP(this, j, false);
                Log("oSem " + NazwyTorow[t] + " P (EON)");
                Sem[t] = 0;
            } else if (Sem[t] == -1 && !w1 && kier != 1) {
                if (OnSemOdsN) OnSemOdsN(this, j, false);
                Log("oSem " + NazwyTorow[t] + " N (EON)");
                Sem[t] = 0;
            }
        }
    }

    const bool passP = w1 && w2 && pw1 && !pw2 && kier != -1;
    const bool passN = w1 && w2 && pw2 && !pw1 && kier != 1;
    if (!(passP || passN) || !PrzejazdJest(k)) return;
    const bool urzadzenia = OnSterRg || OnSterSD;
    // At the main crossing without devices a train nobody reported does not
    // open it.
    if (!(k == NumGl && !urzadzenia && !znany)) {
        const size_t i = static_cast<size_t>(k);
        if (LPoc[i] != 10000) {
            LPoc[i] = std::max(0, LPoc[i] - 1);
            if (LPoc[i] == 0) Reczne[i] = false;
        }
    }
    if (k != NumGl) return;
    if (passP) FPrzejazdPociagu(TKier::P, j, nr);
    if (passN) FPrzejazdPociagu(TKier::N, j, nr);
}

// A train passed the main crossing: the player is told, and the entry is
// removed, or kept as running onto the line beyond a signal-worked track.
void TPostD::FPrzejazdPociagu(TKier k, int32_t j, const std::string& numer)
{
    const bool p = k == TKier::P;
    auto& lista = Lista(k);
    const auto ostatni = [&](auto Warunek) -> int32_t {
        for (size_t e = lista.size(); e-- > 0;)
            if (Warunek(lista[e])) return static_cast<int32_t>(e);
        return -1;
    };
    int32_t e = ostatni([&](const TPDZbliz& z) { return SameTextPL(z.Numer, numer); });
    if (e < 0 && (OnSterRg || OnSterSD)) {
        if (lista.size() == 1)
            e = 0;
        else if ((e = ostatni([&](const TPDZbliz& z) { return z.Tor == j && z.T == 0; })) < 0)
            e = ostatni([&](const TPDZbliz& z) { return (z.Tor == j || z.Tor == -1 || j == -1) && z.T != -3; });
    }
    if (e < 0) return;
    const size_t ie = static_cast<size_t>(e);
    const int32_t tor = lista[ie].Tor2 != -1 ? lista[ie].Tor2 : j != -1 ? j : lista[ie].Tor;
    const std::string numerWpisu = lista[ie].Numer;
    const TPDOnTelPrzejechal& przejechal = p ? OnTelPrzejechalP : OnTelPrzejechalN;
    const auto zglos = [&](const std::string& pmtor) {
        if (przejechal) {
            UstawKoniec(true);
            przejechal(this, numer, OpisPociagu(numer), TimeToHM(Czas), pmtor);
            KasujRozlaczyl();
        }
        Zaplanuj(p ? 19 : 20, 5000 + Random(6) * 1000, numer, pmtor, true);
    };
    // The handlers may change the lists; the entry is found again by its place.
    const auto usun = [&] {
        if (ie < lista.size() && lista[ie].Numer == numerWpisu) FUsun(lista, ie);
    };
    if (!TorJest(tor)) {
        zglos("");
        Log("Przej " + numerWpisu);
        usun();
        return;
    }
    const size_t t = static_cast<size_t>(tor);
    if (!JestTorSem || TorSem[t]) zglos(NazwyTorow[t]);
    Log("Przej " + numerWpisu);
    if (JestTorSem && TorSem[t]) {
        if (ie >= lista.size() || lista[ie].Numer != numerWpisu) return;
        TPDZbliz& z = lista[ie];
        z.T = -2;
        const double opoznienie = std::max(0.0, double{p ? OpoznienieN : OpoznienieP});
        z.TCoZ = MsZaokr(Random(600) * 1000.0 + static_cast<double>(MsZaokr(opoznienie)) * 120000.0 + 300000.0);
        Zaplanuj(5, 45000 + Random(6) * 1000, PierwszaCyfra(tor) + (p ? "p" : "n"), numerWpisu, true);
    } else {
        usun();
    }
}
