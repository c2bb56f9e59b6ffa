// Train start and stop commands: Rd1 "Nakaz jazdy", D2 "Stój", cancelling
// every command, and the traction helpers shared by the train commands.
// The commands only write fields of the train record; the step carries them
// out when the command countdown tPolec runs out.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"

using komendy::Do16;
using komendy::KasujPrzedRuszeniem;
using komendy::Poc;
using komendy::Sprawny;

bool TSRK::FSrodekTrakcjiPoc(int32_t n, double& x, double& y, double& hx, double& hy) const
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return false;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const auto liczbaOsi = static_cast<int64_t>(p.osie.size());
    double sx = 0.0;
    double sy = 0.0;
    double shx = 0.0;
    double shy = 0.0;
    int32_t grup = 0;
    int64_t t = 0;
    for (const TSRKPocGrupa& g : p.grupy) {
        t += g.liczbaOsi;
        if (g.rodzaj == 0) continue;
        // The middle of the group lies between axles floor(m) and ceil(m).
        const double m = (2.0 * static_cast<double>(t) - 1.0 - static_cast<double>(g.liczbaOsi)) / 2.0;
        const auto a = static_cast<int64_t>(std::floor(m));
        const auto b = static_cast<int64_t>(std::ceil(m));
        // A group whose axles the record does not hold has no place.
        if (a < 0 || b >= liczbaOsi) continue;
        const TSRKOs& oa = p.osie[static_cast<std::size_t>(a)];
        const TSRKOs& ob = p.osie[static_cast<std::size_t>(b)];
        sx += (oa.x + ob.x) / 2.0;
        sy += (oa.y + ob.y) / 2.0;
        shx += std::cos(oa.kurs);
        shy += std::sin(oa.kurs);
        ++grup;
    }
    if (grup == 0) return false;
    x = sx / grup;
    y = sy / grup;
    hx = shx / grup;
    hy = shy / grup;
    return true;
}

bool TSRK::FPunktPrzedPoc(int32_t n, double X, double Y, bool& przed) const
{
    double mx = 0.0;
    double my = 0.0;
    double hx = 0.0;
    double hy = 0.0;
    if (!FSrodekTrakcjiPoc(n, mx, my, hx, hy)) return false;
    const double d = std::hypot(X - mx, Y - my);
    const double ux = (X - mx) / (d + 0.001);
    const double uy = (Y - my) / (d + 0.001);
    przed = std::hypot(ux - hx, uy - hy) < std::sqrt(2.0);
    return true;
}

void TSRK::FKasujPostojeWTokuPoc(int32_t n)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr) return;
    auto& l = p->postoj;
    // From the last record down: the last record takes the freed place.
    for (std::size_t i = l.size(); i-- > 0;) {
        if (l[i].vWznowienia == 0.0f) continue;
        l[i] = l.back();
        l.pop_back();
    }
}

void TSRK::NakazJazdyPoc(int32_t n, bool radio, float X, float Y, float v)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    KasujPrzedRuszeniem(*p);
    // A written order waiting for this hand signal starts its reading.
    if (p->rcount < 0) {
        p->rcount = -p->rcount;
        return;
    }
    bool przed = false;
    if (!FPunktPrzedPoc(n, X, Y, przed)) return;
    const bool stoi = p->v == 0.0f && p->vZad == 0.0f;
    if (przed) {
        p->vPolec = v;
        if (stoi) p->kier = 1;
    } else {
        p->vPolec = -v;
        if (stoi) p->kier = -1;
    }
    p->manewr = false;
    // The hand signal takes its time to be seen also without delays.
    p->tPolec = Random(2000) + 6000;
    p->minp = true;
    p->stopr = -15000;
    if (radio) p->tPotwRadio = Do16(static_cast<int64_t>(p->tPolec) - 1000 - Random(2000));
    FKasujPostojeWTokuPoc(n);
}

void TSRK::ZatrzymajPoc(int32_t n, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || p->tryb < 2) return;
    p->tPolec = BezOpozn ? 500 : Random(1000) + 1000;
    p->minS1.clear();
    p->vPolec = 0.0f;
    p->stopr = 1000;
    if (radio) p->tPotwRadio = Do16(Random(1000) + 3000);
    FKasujPostojeWTokuPoc(n);
}

void TSRK::OdwolajPoleceniaPoc(int32_t n, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    p->minS1.clear();
    p->minW5 = false;
    p->RozS.clear();
    p->RozSOczek.clear();
    p->tekstPowt.clear();
    p->confr = 0;
    p->rcount = 0;
    p->nakazj = 0;
    p->RozO.clear();
    p->postoj.clear();
    p->jnr = false;
    p->dykt = 0;
    p->minp = false;
    p->minm = false;
    p->ruszono = false;
    p->tSz = 0;
    p->zaj20 = false;
    p->zaj30 = false;
    if (radio) p->tPotwRadio = Do16(Random(2000) + 3000);
}
