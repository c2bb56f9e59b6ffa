// The first part of pass 2 for one train: the crew's activity and its
// choice of direction at departure, the cab and shunting indicators, the
// standing time, the coupling and uncoupling countdowns of the joints, the
// brake test, the countdowns after which the driver reports something and
// the countdowns of written orders.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/record_texts.h"

namespace {

// Crew activity: grows to this while busy, then jumps to the long hold.
constexpr int32_t kAktywnoscPrzebudzona = 15000;
constexpr int32_t kAktywnoscTrzymana = 1815000;
constexpr int32_t kMaksPostoj = 86400000;
constexpr uint16_t kProbaHamPelna = 30000;
constexpr int16_t kWskMaks = 3000;

// The departure time odj (fraction of a day) is due within e of the time of
// day F, also across midnight.
bool OdjazdZa(float odj, double F, double e)
{
    const double o = odj;
    return std::fabs(o - F) < e || std::fabs(o - 1.0 - F) < e || std::fabs(o + 1.0 - F) < e;
}

// Counts a running countdown down by ds, not below 0; true in the call in
// which it reaches 0.
bool Odlicz(uint16_t& t, int32_t ds)
{
    if (t == 0) return false;
    const int32_t r = std::max<int32_t>(static_cast<int32_t>(t) - ds, 0);
    t = static_cast<uint16_t>(r);
    return r == 0;
}

bool Odlicz(int32_t& t, int32_t ds)
{
    if (t <= 0) return false;
    t = std::max(t - ds, 0);
    return t == 0;
}

// Items that say nothing about the exit signals of the short trace: too
// far, or a train, a train's end or a derailer.
void WygasKrotkie(TSRKTablRekordSyg& l, float R)
{
    for (auto& e : l) {
        if (e.Odl > R || e.Rodzaj == "TRN" || e.Rodzaj == "TRNA" || e.Rodzaj == "ENDTR" || e.Rodzaj == "WK") {
            e.Rodzaj.clear();
        }
    }
}

// Some item names one of the comma list semwyj (ignoring case).
bool ZnalezionoWyjazd(const TSRKTablRekordSyg& l, const std::string& semwyj)
{
    const std::string lista = "," + semwyj + ",";
    for (const auto& e : l) {
        // A blanked item is no name.
        if (e.Rodzaj.empty()) continue;
        if (PosTextPL("," + e.Rodzaj + ",", lista) > 0) return true;
    }
    return false;
}

}  // namespace

void TSRK::FCzasyPoc(int32_t n, int32_t ds)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    const auto un = static_cast<std::size_t>(n);
    // Event handlers may change the train array: the record is looked up
    // anew after each of them, and the turn ends when n is gone.
    const auto jest = [&]() { return un < FSklady.size(); };

    if (FSklady[un].licznikUspok > 0) --FSklady[un].licznikUspok;

    // A. The crew of an active train on the track.
    if (FSklady[un].tryb >= 2 && !FSklady[un].wykolejony) {
        // The time of day as the substep has it, worked out only for a train
        // with a departure time (most have none).
        const double czas = FCzas;
        const auto F = [czas] { return czas - std::floor(czas); };
        {
            TSRKSklad& p = FSklady[un];
            const bool zajeta = p.licznikUspok > 0 || p.vPolec != 0.0f || p.rcount != 0 || p.nakazj != 0 ||
                                p.tSz != 0 || (p.odj >= 0.0f && OdjazdZa(p.odj, F(), 0.007));
            if (zajeta) {
                if (p.aktywnosc < kAktywnoscPrzebudzona) {
                    p.aktywnosc += ds + Random(ds / 5);
                } else {
                    p.aktywnosc = kAktywnoscTrzymana;
                }
                p.sprSzl = -1;
            } else {
                if (p.sprSzl == -1 && OnSprSzl) {
                    double x = 0.0;
                    double y = 0.0;
                    PolozeniePoc(x, y, n, 4);
                    const std::string nazwa = p.nazwa;
                    const TSRKOnSprSzl h = OnSprSzl;
                    const bool odp = h(this, nazwa, static_cast<float>(x), static_cast<float>(y));
                    if (!jest()) return;
                    FSklady[un].sprSzl = odp ? 1 : 0;
                }
                TSRKSklad& q = FSklady[un];
                if (q.sprSzl == 0) {
                    if (q.aktywnosc >= 1) q.aktywnosc = std::max(q.aktywnosc - (ds + Random(ds / 5)), 0);
                    if (q.aktywnosc == 0) q.aktywnosc = Random(2000);
                }
            }
        }

        TSRKSklad& p = FSklady[un];
        float w = p.vPolec != 0.0f ? p.vPolec : p.vZad;

        // Departure direction: the side on which the exit signals stand.
        bool szukano = false;
        bool zTylu = false;
        if (w == 0.0f && p.v == 0.0f && p.odj >= 0.0f && OdjazdZa(p.odj, F(), 0.003) && !p.osie.empty()) {
            szukano = true;
            const float R = std::min(5.0f * static_cast<float>(p.osie.size()), 30.0f);
            const std::string semwyj = p.semwyj;
            const TSRKOs pierwsza = p.osie.front();
            const TSRKOs ostatnia = p.osie.back();
            TSRKTablRekordSyg l;
            const auto sledz = [&](const TSRKOs& os, bool Odwr, float Maks, bool Przeciwne) {
                FCoPrzed(l, os.Rodzaj, 0.0f, Maks, os.T, static_cast<uint16_t>(os.Nr), Odwr, false, Przeciwne,
                         false, false, n, false);
            };
            sledz(pierwsza, !pierwsza.Odwr, R, true);
            WygasKrotkie(l, R);
            sledz(pierwsza, pierwsza.Odwr, 1000.0f, false);
            if (ZnalezionoWyjazd(l, semwyj)) w = 1.0f;
            l.clear();
            sledz(ostatnia, ostatnia.Odwr, R, true);
            WygasKrotkie(l, R);
            sledz(ostatnia, !ostatnia.Odwr, 1000.0f, false);
            if (ZnalezionoWyjazd(l, semwyj)) {
                w -= 1.0f;
                zTylu = true;
            }
            if (!jest()) return;
        }

        TSRKSklad& q = FSklady[un];
        // Shunting work pending while the train stands at its departure time.
        bool b = false;
        if (!(w != 0.0f || q.v != 0.0f || q.odj < 0.0f)) {
            b = q.rcount != 0 || q.nakazj != 0 || (szukano && zTylu);
        }

        // Cab indicator: the driver walks to the other cab; slowly through
        // the middle zone, the slower the longer the traction unit.
        int32_t r = ds;
        if (std::abs(static_cast<int32_t>(q.wskk)) < 1000) {
            r = 1;
            if (!BezOpozn) {
                for (const auto& g : q.grupy) {
                    if (g.rodzaj > 0 && g.opis.find("[1k]") == std::string::npos &&
                        g.opis.find("[-1k]") == std::string::npos) {
                        r = std::max<int32_t>(r, g.liczbaOsi);
                    }
                }
            }
            r = r == 1 ? ds : std::max(1, ds / (r / 2 + 5));
        }
        bool zmianaK = false;
        if (q.wskk < kWskMaks && w > 0.0f && q.v >= 0.0f) {
            if (q.tManewr == 0) {
                q.wskk = static_cast<int16_t>(std::min<int32_t>(q.wskk + r, kWskMaks));
                zmianaK = true;
            } else if (q.wskk == -kWskMaks) {
                q.wskk = -2900;
            }
        } else if (q.wskk > -kWskMaks && w < 0.0f && q.v <= 0.0f) {
            if (q.tManewr == 0) {
                q.wskk = static_cast<int16_t>(std::max<int32_t>(q.wskk - r, -kWskMaks));
                zmianaK = true;
            } else if (q.wskk == kWskMaks) {
                q.wskk = 2900;
            }
        }
        if (zmianaK && q.rozerwany != 0 && std::abs(static_cast<int32_t>(q.wskk)) < 500) q.rozerwany = 0;

        // Shunting indicator.
        if (q.v == 0.0f || Znak(q.v) == Znak(w)) {
            bool zmianaM = false;
            if (q.manewr && !b && q.wskm < kWskMaks) {
                q.wskm = static_cast<int16_t>(std::min<int32_t>(q.wskm + ds, kWskMaks));
                zmianaM = true;
            } else if ((!q.manewr || b) && q.wskm > -kWskMaks) {
                q.wskm = static_cast<int16_t>(std::max<int32_t>(q.wskm - ds, -kWskMaks));
                zmianaM = true;
            }
            if (zmianaM && q.rozerwany != 0 && std::abs(static_cast<int32_t>(q.wskm)) < 500) q.rozerwany = 0;
        }
    }

    // B. Every train.
    {
        TSRKSklad& p = FSklady[un];
        if (p.v == 0.0f) {
            if (p.tPostoj < kMaksPostoj) p.tPostoj = std::min(p.tPostoj + ds, kMaksPostoj);
        } else {
            p.tPostoj = 0;
        }
    }

    // Joints: coupling countdowns count up, uncoupling countdowns down; the
    // first uncoupling that completes divides the train and ends the walk.
    for (std::size_t j = 0; jest() && j < FSklady[un].sprzegi.size(); ++j) {
        int16_t& s = FSklady[un].sprzegi[j];
        if (s > 0) {
            s = static_cast<int16_t>(std::max<int32_t>(s - ds, 0));
            if (s == 0) {
                const std::string nazwa1 = FSklady[un].rozlNazwa1;
                const std::string nazwa2 = FSklady[un].rozlNazwa2;
                FRozlaczPoc(n, static_cast<uint8_t>(std::min<std::size_t>(j + 1, 255)), true, false, nazwa1,
                            nazwa2);
                break;
            }
        } else if (s < 0) {
            s = static_cast<int16_t>(std::min<int32_t>(s + ds, 0));
            if (s == 0) {
                FSklady[un].tPoPolaczeniu = static_cast<uint16_t>(Random(7000) + 8000);
                if (OnPocPolaczono) OnPocPolaczono(this, n);
            }
        }
    }
    if (!jest()) return;

    {
        TSRKSklad& p = FSklady[un];
        if (p.probaHam < kProbaHamPelna) {
            if (p.v == 0.0f) {
                const double krok = std::ceil(ds / (0.045 * static_cast<double>(p.osie.size()) + 0.82));
                p.probaHam = static_cast<uint16_t>(
                    std::min<double>(static_cast<double>(p.probaHam) + krok, static_cast<double>(kProbaHamPelna)));
            } else {
                p.probaHam = 0;
            }
        }

        if (!(p.stopr != 0 && p.v != 0.0f)) Odlicz(p.tWstrzym, ds);
        Odlicz(p.tPoPolaczeniu, ds);
        if (p.v == 0.0f) Odlicz(p.tKoniecSieci, ds);
    }

    // The driver's reports. A report whose condition fails in the substep
    // of expiry is not made later.
    if (FSklady[un].v == 0.0f && Odlicz(FSklady[un].tZglosWykol, ds)) {
        if (FOdstepZglWykol == 0 && FSklady[un].tryb >= 2 && OnZglosWykol) {
            OnZglosWykol(this, n);
            FOdstepZglWykol = 10000;
            if (!jest()) return;
        }
    }
    if (Odlicz(FSklady[un].tDefekt, ds) && FSklady[un].tryb >= 2 && OnDefekt) {
        bool sprawnypoj = false;
        for (const auto& g : FSklady[un].grupy) {
            if (g.rodzaj > 0 && g.opis.find("(zdefekt.)") == std::string::npos) sprawnypoj = true;
        }
        OnDefekt(this, n, sprawnypoj);
        if (!jest()) return;
    }
    if (Odlicz(FSklady[un].tWygasl, ds) && FSklady[un].tryb >= 2 && OnWygasl) {
        const std::string sem = FSklady[un].semObs;
        OnWygasl(this, n, sem);
        if (!jest()) return;
        FSklady[un].semObs.clear();
    }
    if (FSklady[un].v == 0.0f && Odlicz(FSklady[un].tRadioStop, ds)) {
        if (FSklady[un].tryb >= 2 && !FSklady[un].wykolejony && OnZglosRadioStop) {
            OnZglosRadioStop(this, n);
            if (!jest()) return;
        }
    }
    if (FSklady[un].v == 0.0f && Odlicz(FSklady[un].tPloz, ds)) {
        if (FSklady[un].tryb >= 2 && OnZglosPloz) {
            OnZglosPloz(this, n);
            if (!jest()) return;
        }
    }
    {
        int16_t& t = FSklady[un].tWprNumer;
        if (t >= 2) {
            t = static_cast<int16_t>(std::max<int32_t>(t - ds, 1));
            if (t == 1) {
                if (!FPocManewrowy(FSklady[un].nazwa)) {
                    t = 0;
                } else if (OnZWprNumer) {
                    OnZWprNumer(this, n);
                    if (!jest()) return;
                }
            }
        } else if (t == 1) {
            if (!FPocManewrowy(FSklady[un].nazwa)) t = 0;
        }
    }
    if (Odlicz(FSklady[un].tZglosRadio, ds) && FSklady[un].tryb >= 2 && OnZglosRadio) {
        OnZglosRadio(this, n);
        if (!jest()) return;
    }
    if (Odlicz(FSklady[un].tPotwRadio, ds) && OnPotwRadio && !FSklady[un].wykolejony) {
        if (FSklady[un].tryb >= 2) {
            OnPotwRadio(this, n);
            if (!jest()) return;
        }
        FSklady[un].tZglosRadio = 0;
    }
    if (Odlicz(FSklady[un].confr, ds) && OnPowtorzRadio && !FSklady[un].wykolejony) {
        if (FSklady[un].tryb >= 2) {
            const std::string tresc = FSklady[un].tekstPowt;
            OnPowtorzRadio(this, n, tresc);
            if (!jest()) return;
        }
        FSklady[un].tekstPowt.clear();
        FSklady[un].tZglosRadio = 0;
    }

    // Written order S: the pending signals join the list when the
    // countdown runs out.
    {
        TSRKSklad& p = FSklady[un];
        if (p.rcount > 0) {
            if (Odlicz(p.rcount, ds) && !p.RozSOczek.empty() && p.RozSOczek != ",") {
                teksty_poc::DopiszDoRozS(p.RozS, p.RozSOczek);
                p.manewr = false;
                p.jnr = true;
                p.stopr = -15000;
                p.RozSOczek.clear();
                p.tZglosRadio = 0;
            }
        } else if (p.rcount < -1) {
            p.rcount = std::min(p.rcount + ds, -1);
        }
    }

    if (Odlicz(FSklady[un].nakazj, ds)) {
        RuszPoc(n, false, 40.0f, true);
        if (!jest()) return;
    }

    {
        int32_t& d = FSklady[un].dykt;
        if (d != 0 && d != -1) {
            if (d > 0) {
                d = std::max(d - ds, 0);
            } else if (d < -2) {
                d = std::min(d + ds, -2);
            }
            if (d == -2 && (FSklady[un].v == 0.0f || FSklady[un].Vm > 130.0f)) {
                d = -1;
                if (FSklady[un].tryb >= 2 && OnMoznaDyktowac) {
                    OnMoznaDyktowac(this, n);
                    if (!jest()) return;
                }
                FSklady[un].tZglosRadio = 0;
            }
        }
    }

    {
        TSRKSklad& p = FSklady[un];
        if (p.tSz > 1) {
            const bool sprzegiWolne =
                std::all_of(p.sprzegi.begin(), p.sprzegi.end(), [](int16_t s) { return s == 0; });
            if (sprzegiWolne && p.aktywnosc >= kAktywnoscPrzebudzona && p.probaHam == kProbaHamPelna &&
                p.tPoPolaczeniu == 0 && !FPocManewrowy(p.nazwa) && p.dykt == 0) {
                p.tSz = static_cast<uint16_t>(std::max<int32_t>(p.tSz - ds, 1));
            }
        }

        // An axle off the track. Within a step a train found with every axle
        // on it is not looked at again until the trains change (TSRKNaTorzePoc).
        bool pozaTorem = false;
        if (!p.wykolejony) {
            TSRKIndeksy& I = *FIndeksy;
            TSRKNaTorzePoc* naTorze = nullptr;
            if (I.GlebokoscKroku > 0) {
                if (I.NaTorze.size() < FSklady.size()) I.NaTorze.resize(FSklady.size());
                naTorze = &I.NaTorze[un];
            }
            if (naTorze == nullptr || naTorze->Wersja != I.WersjaOgniw || naTorze->Zmiany != I.ZmianyPociagow) {
                pozaTorem =
                    std::any_of(p.osie.begin(), p.osie.end(), [](const TSRKOs& os) { return os.Rodzaj == 0; });
                if (naTorze != nullptr && !pozaTorem) *naTorze = {I.WersjaOgniw, I.ZmianyPociagow};
            }
        }
        if (pozaTorem) {
            p.wykolejony = true;
            p.tZglosWykol = static_cast<uint16_t>(Random(10000) + 10000);
            if (OnWykolejenie) OnWykolejenie(this, n);
        }
    }
}
