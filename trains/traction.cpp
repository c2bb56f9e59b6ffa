// Pass 2 of the simulation step, and in it the speed update of a train:
// the drag of a derailed consist, track resistance, unpowered consists,
// forced braking, and traction limited by adhesion and power against the
// running resistance, or service braking, towards the target speed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "station/srk.h"

namespace {

// Moves v towards 0 by x, not past 0; aBiez moves by the rate against the
// motion. A standing train is left alone.
void KuZeru(TSRKSklad& p, double x, double rate)
{
    if (p.v > 0.0f) {
        p.v = static_cast<float>(std::max(p.v - x, 0.0));
        p.aBiez = static_cast<float>(p.aBiez - rate);
    } else if (p.v < 0.0f) {
        p.v = static_cast<float>(std::min(p.v + x, 0.0));
        p.aBiez = static_cast<float>(p.aBiez + rate);
    }
}

// Moves v towards cel by x, not past it.
void KuPredkosci(TSRKSklad& p, double cel, double x, double rate)
{
    if (p.v > cel) {
        p.v = static_cast<float>(std::max(p.v - x, cel));
        p.aBiez = static_cast<float>(p.aBiez - rate);
    } else if (p.v < cel) {
        p.v = static_cast<float>(std::min(p.v + x, cel));
        p.aBiez = static_cast<float>(p.aBiez + rate);
    }
}

}  // namespace

void TSRK::FPrzebieg2(int32_t n, int32_t ds)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;

    FCzasyPoc(n, ds);
    if (n >= static_cast<int32_t>(FSklady.size())) return;
    FOgraniczVZadPoc(n);

    bool trakcja = false;
    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        p.aBiez = 0.0f;
        // A pending distance correction still moves a standing train:
        // skipping it would leave two consists that came to rest overlapped
        // touching for ever, so their coupling could never complete.
        if (p.v == 0.0f && p.vZad == 0.0f && p.aacc == 0.0f && p.korektaDrogi == 0.0f) {
            p.flagaRuchu = false;
            return;
        }
        p.licznikUspok = 20;
    }
    FSprawdzRozstawOsi(n);
    if (n >= static_cast<int32_t>(FSklady.size())) return;
    trakcja = FAktualizujPredkoscPoc(n, ds);
    if (n >= static_cast<int32_t>(FSklady.size())) return;
    FRuchPoc(n, ds);
    if (n >= static_cast<int32_t>(FSklady.size())) return;
    FSklady[static_cast<std::size_t>(n)].flagaRuchu = trakcja;
}

bool TSRK::FAktualizujPredkoscPoc(int32_t n, int32_t ds)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return false;
    const double k = ds * 3.6 / 1000.0;  // km/h gained per m/s2 over the substep

    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];

        // A derailed consist ploughs to a stop, harder the faster it is.
        if (p.wykolejony) {
            p.vZad = 0.0f;
            const double d = (std::fabs(p.v) / 20.0 + 3.6) * 3.6 * 1.4 * ds / 1000.0;
            if (p.v > 0.0f) {
                p.v = static_cast<float>(std::max(p.v - d, 0.0));
                p.aBiez = static_cast<float>(p.aBiez - (std::fabs(p.v) / 20.0 + 3.6) * 1.4);
            } else if (p.v < 0.0f) {
                p.v = static_cast<float>(std::min(p.v + d, 0.0));
                p.aBiez = static_cast<float>(p.aBiez + (std::fabs(p.v) / 20.0 + 3.6) * 1.4);
            }
            return false;
        }

        if (p.aOpor != 0.0f) KuZeru(p, p.aOpor * k, p.aOpor);

        if (p.tryb < 2) {
            if (p.aacc != 0.0f) {
                p.v = static_cast<float>(p.v + p.aacc * k);
                p.aBiez += p.aacc;
            }
            if (p.tryb == 1)
                KuZeru(p, p.opoznienieHam * k, p.opoznienieHam);
            else
                KuZeru(p, 0.072 * ds / 1000.0, 0.02);
            return false;
        }

        if (p.tWstrzym > 0 || p.STOP) {
            KuZeru(p, p.opoznienieHam * k, p.opoznienieHam);
            return false;
        }
        if (p.hamuj && std::fabs(p.v) > std::fabs(p.vZad)) {
            KuPredkosci(p, p.vZad, p.opoznienieHam * k, p.opoznienieHam);
            return false;
        }
    }

    const float vT = FPredkoscDocelowaPoc(n);
    if (n >= static_cast<int32_t>(FSklady.size())) return false;

    // Does an axle of an electric group stand under the catenary; read only
    // where it is needed (an electric train, or a train under traction).
    const auto podSieciaPoc = [this](const TSRKSklad& p) {
        std::size_t os = 0;
        for (const TSRKPocGrupa& g : p.grupy) {
            if (g.rodzaj != 2) {
                if (g.liczbaOsi > 0) os = std::min(os + static_cast<std::size_t>(g.liczbaOsi), p.osie.size());
                continue;
            }
            for (int32_t i = 0; i < g.liczbaOsi && os < p.osie.size(); ++i, ++os) {
                const TSRKOs& o = p.osie[os];
                if (o.Rodzaj == 1 && o.Nr >= 0 && o.Nr < static_cast<int32_t>(FOdc.size())) {
                    if (FOdc[static_cast<std::size_t>(o.Nr)]->Elektr) return true;
                } else if ((o.Rodzaj == 2 || o.Rodzaj == 3) && o.Nr >= 0 &&
                           o.Nr < static_cast<int32_t>(FZwr.size())) {
                    if (FZwr[static_cast<std::size_t>(o.Nr)]->Elektr) return true;
                }
            }
        }
        return false;
    };

    // An electric train off the wire coasts and brakes.
    if (FSklady[static_cast<std::size_t>(n)].tryb == 3 && !podSieciaPoc(FSklady[static_cast<std::size_t>(n)])) {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        if (p.v != 0.0f && p.tKoniecSieci == 0) {
            p.tKoniecSieci = 1000;
            if (OnKoniecSieci) OnKoniecSieci(this, n);
            if (n >= static_cast<int32_t>(FSklady.size())) return false;
        }
        TSRKSklad& q = FSklady[static_cast<std::size_t>(n)];
        KuZeru(q, q.opoznienieHam * k, q.opoznienieHam);
        return false;
    }

    bool trakcja = false;
    double a = 0.0;
    double Ft = 0.0;
    const TSRKSklad& p0 = FSklady[static_cast<std::size_t>(n)];
    if ((p0.v >= 0.0f && vT < p0.v) || (p0.v <= 0.0f && vT > p0.v)) {
        // Service braking; a standing train also takes this branch in the
        // first substep of its start.
        a = p0.opoznienie;
    } else if (vT == p0.v && p0.aacc == 0.0f) {
        // At the target speed with no gradient pulling: no force found below
        // would change the speed, write a line or start the train.
    } else {
        const double u = std::fabs(p0.v) / 3.6;
        const auto przyczepnosc = [u](double m) { return m * 9.81 * 0.15 * (u + 100.0) / (u + 50.0); };
        const double F1 = std::min(przyczepnosc(p0.masaS), p0.mocS / (u + 1.0));
        const bool podSiecia = p0.tryb == 3 || podSieciaPoc(p0);
        const double F2 = podSiecia ? std::min(przyczepnosc(p0.masaE), p0.parTrakcji * p0.mocE / (u + 1.0)) : 0.0;
        Ft = F1 + F2;
        const bool wagony =
            std::any_of(p0.grupy.begin(), p0.grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 0; });
        if (wagony) Ft = std::min(Ft, 300.0);

        const double osie = static_cast<double>(p0.osie.size());
        const double Fo = ((osie / 5.0 + 2.7) * 0.885 * u * u + (0.09 * u + 1.5) * (p0.masaW * 9.81)) / 1000.0 +
                          (p0.masaS + p0.masaE) * 0.0294 + 0.006 * u * u;

        const double M = static_cast<double>(p0.masaS) + p0.masaE + p0.masaW + 1.0;
        a = std::max(Ft - Fo, 0.0) / M;
        if (a > p0.aMax) {
            a = p0.aMax;
            // The force that gives the largest acceleration to the mass
            // against the resistance.
            Ft = p0.aMax * M + Fo;
        }

        if (vT != p0.v) {
            TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
            p.log.DodajRozruch(Ft, Fo, a);
        }
        if (Ft != 0.0 && vT != p0.v) {
            trakcja = true;
            if (!p0.flagaRuchu) {
                const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
                FRozruchPoc(n, p.tryb == 3, static_cast<float>(Ft), p.masaS + p.masaE + p.masaW);
                if (n >= static_cast<int32_t>(FSklady.size())) return trakcja;
            }
        }
    }

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.aacc != 0.0f && std::fabs(p.v) > 0.01f && std::fabs(p.v) <= std::fabs(vT)) {
        p.v = static_cast<float>(p.v + p.aacc * k);
        p.aBiez += p.aacc;
    }
    KuPredkosci(p, vT, a * k, a);
    return trakcja;
}
