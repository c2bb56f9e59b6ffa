// Turntables and transfer tables in the simulation step: a bridge whose
// target differs from its present angle or offset is driven towards it with
// limited acceleration and a braking curve; its track piece moves with it,
// the vehicles on it are carried along, its ends snap onto the neighbouring
// track ends when it stops, and a derailed vehicle on it blocks it.
//
// Field meanings used here: TSRKObrotn::Pol the angle (degrees), StanA the
// target angle, StanB the angular speed (rad/ms); TSRKPrzes::Pol the offset
// (m), StanA the target offset, StanB the speed (m/ms).

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "station/srk.h"

namespace {

constexpr double StopniNaRadian = 57.2958;
constexpr double Pi = 3.14159265358979323846;
// Track ends closer than this in both coordinates are one point.
constexpr double Chwyt = 0.01;
// Substeps of contact watch after a vehicle was carried.
constexpr uint8_t UspokPoPrzeniesieniu = 30;

// The motion profile of a bridge.
struct TProfil {
    double VMaxWsp;     // braking curve: speed at most VMaxWsp * sqrt(remaining)
    double Przysp;      // speed gained per ms of the substep
    double VMax;        // speed limit
    double Skala;       // units of the position per unit of the step
};

constexpr TProfil ProfilObrotnicy{0.00004, 0.00000005, 0.0001, StopniNaRadian};
constexpr TProfil ProfilPrzesuwnicy{0.0008, 0.0000005, 0.001, 1.0};

// One substep of a bridge moving from Pol towards Cel at speed V (signed):
// the step (radians or metres), the new speed and position. Arrival puts the
// bridge exactly on its target with speed 0.
struct TRuch {
    double Krok = 0.0;
    float V = 0.0f;
    float Pol = 0.0f;
};

TRuch Przesun(float Pol, float Cel, float V, int32_t ds, const TProfil& P)
{
    TRuch r;
    const double d = static_cast<double>(Cel) - static_cast<double>(Pol);
    if (d == 0.0) {
        r.Pol = Pol;
        return r;
    }
    const double znak = d > 0.0 ? 1.0 : -1.0;
    const double vmax = P.VMaxWsp * std::sqrt(std::fabs(d));
    double w = std::min(znak * static_cast<double>(V) + P.Przysp * ds, P.VMax);
    w = std::min(w, vmax);
    double krok = ds * w;
    const double nowa = static_cast<double>(Pol) + znak * krok * P.Skala;
    const bool dojechal = znak > 0.0 ? nowa >= Cel : nowa <= Cel;
    if (dojechal || static_cast<float>(nowa) == Cel) {
        r.Krok = d / P.Skala;
        r.V = 0.0f;
        r.Pol = Cel;
    } else {
        r.Krok = znak * krok;
        r.V = static_cast<float>(znak * w);
        r.Pol = static_cast<float>(nowa);
    }
    return r;
}

bool Blisko(const TNXMPoint2D& a, const TNXMPoint2D& b)
{
    return std::fabs(a.x - b.x) < Chwyt && std::fabs(a.y - b.y) < Chwyt;
}

void Obroc(TNXMPoint2D& p, const TNXMPoint2D& c, double kat)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    p.x = c.x + std::cos(kat) * dx - std::sin(kat) * dy;
    p.y = c.y + std::sin(kat) * dx + std::cos(kat) * dy;
}

// A stopped bridge takes the exact coordinates of the track ends and switch
// toes that lie next to its own ends.
void DociagnijKonceMostu(TSRK& Model, int32_t NrOdc)
{
    if (NrOdc < 0 || static_cast<std::size_t>(NrOdc) >= Model.FOdc.size()) return;
    TSRKOdc& m = *Model.FOdc[static_cast<std::size_t>(NrOdc)];
    for (const auto& o : Model.FOdc) {
        if (Blisko(o->P0, m.P0))
            m.P0 = o->P0;
        else if (Blisko(o->P3, m.P0))
            m.P0 = o->P3;
        else if (Blisko(o->P0, m.P3))
            m.P3 = o->P0;
        else if (Blisko(o->P3, m.P3))
            m.P3 = o->P3;
    }
    for (const auto& z : Model.FZwr) {
        if (Blisko(z->P0, m.P0))
            m.P0 = z->P0;
        else if (Blisko(z->P0, m.P3))
            m.P3 = z->P0;
    }
}

// Derailed vehicles on the bridge (track piece NrOdc): the number of their
// axles standing on it.
int32_t OsieWykolejoneNaMoscie(const TSRK& Model, int32_t NrOdc)
{
    int32_t ile = 0;
    for (const TSRKSklad& s : Model.FSklady) {
        if (!s.wykolejony) continue;
        for (const TSRKOs& os : s.osie) {
            if (os.Rodzaj == 1 && os.Nr == NrOdc) ++ile;
        }
    }
    return ile;
}

// The vehicles standing on the bridge take its new geometry.
void PrzeniesPojazdyNaMoscie(TSRK& Model, int32_t NrOdc, int32_t ds)
{
    auto& sklady = Model.FSklady;
    for (std::size_t p = 0; p < sklady.size(); ++p) {
        // The train's axles are read anew after each carried one: its
        // events may change the trains.
        for (std::size_t i = 0; p < sklady.size();) {
            const std::vector<TSRKOs>& osie = sklady[p].osie;
            const std::size_t n = osie.size();
            while (i < n && (osie[i].Nr != NrOdc || osie[i].Rodzaj != 1)) ++i;
            if (i >= n) break;
            Model.FRuchOsi(sklady[p].osie[i], static_cast<int32_t>(p), static_cast<int32_t>(i), ds, 0.0f, false, false,
                           false);
            if (p < sklady.size()) sklady[p].licznikUspok = UspokPoPrzeniesieniu;
            ++i;
        }
    }
}

}  // namespace

void TSRK::FKrokObrotnic(int32_t ds)
{
    for (std::size_t i = 0; i < FObrotn.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        TSRKObrotn* o = FObrotn[i].get();
        if (o->Pol == o->StanA) continue;
        const int32_t most = o->NrOdc;

        for (int32_t k = OsieWykolejoneNaMoscie(*this, most); k > 0; --k) {
            if (i >= FObrotn.size()) return;
            FObrotn[i]->StanA = FObrotn[i]->Pol;
            if (OnBlokObr) {
                const TSRKOnN h = OnBlokObr;
                h(this, n);
            }
        }
        if (i >= FObrotn.size()) return;
        o = FObrotn[i].get();

        const TRuch r = Przesun(o->Pol, o->StanA, o->StanB, ds, ProfilObrotnicy);
        o->StanB = r.V;
        o->Pol = r.Pol;
        if (most >= 0 && static_cast<std::size_t>(most) < FOdc.size()) {
            TSRKOdc& m = *FOdc[static_cast<std::size_t>(most)];
            const TNXMPoint2D c{(m.P1.x + m.P2.x) / 2.0, (m.P1.y + m.P2.y) / 2.0};
            Obroc(m.P0, c, r.Krok);
            Obroc(m.P1, c, r.Krok);
            Obroc(m.P2, c, r.Krok);
            Obroc(m.P3, c, r.Krok);
            if (o->StanB == 0.0f) DociagnijKonceMostu(*this, most);
        }
        const float kat = o->Pol;
        if (OnRuchObr) {
            const TSRKOnRuch h = OnRuchObr;
            h(this, n, kat);
        }
        PrzeniesPojazdyNaMoscie(*this, most, ds);
    }
}

void TSRK::FKrokPrzesuwnic(int32_t ds)
{
    for (std::size_t i = 0; i < FPrzes.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        TSRKPrzes* p = FPrzes[i].get();
        if (p->Pol == p->StanA) continue;
        const int32_t most = p->NrOdc;

        for (int32_t k = OsieWykolejoneNaMoscie(*this, most); k > 0; --k) {
            if (i >= FPrzes.size()) return;
            FPrzes[i]->StanA = FPrzes[i]->Pol;
            if (OnBlokPrzes) {
                const TSRKOnN h = OnBlokPrzes;
                h(this, n);
            }
        }
        if (i >= FPrzes.size()) return;
        p = FPrzes[i].get();

        const TRuch r = Przesun(p->Pol, p->StanA, p->StanB, ds, ProfilPrzesuwnicy);
        p->StanB = r.V;
        p->Pol = r.Pol;
        if (most >= 0 && static_cast<std::size_t>(most) < FOdc.size()) {
            TSRKOdc& m = *FOdc[static_cast<std::size_t>(most)];
            // Across the track piece.
            const double a = std::atan2(m.P2.y - m.P1.y, m.P2.x - m.P1.x) - Pi / 2.0;
            const double dx = std::cos(a) * r.Krok;
            const double dy = std::sin(a) * r.Krok;
            for (TNXMPoint2D* q : {&m.P0, &m.P1, &m.P2, &m.P3}) {
                q->x += dx;
                q->y += dy;
            }
            if (p->StanB == 0.0f) DociagnijKonceMostu(*this, most);
        }
        const float pol = p->Pol;
        if (OnRuchPrzes) {
            const TSRKOnRuch h = OnRuchPrzes;
            h(this, n, pol);
        }
        PrzeniesPojazdyNaMoscie(*this, most, ds);
    }
}
