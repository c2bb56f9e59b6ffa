// The start command: RuszPoc, and the choice of the direction in which a
// standing train starts by itself, from the signals and the free track it
// has in front and behind.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"
#include "trains/driver_pass.h"

namespace {

using komendy::Do16;
using komendy::KasujPrzedRuszeniem;
using komendy::Poc;
using komendy::Sprawny;

// The distances that decide the direction at one end of a train: L the
// nearest stop (or derailer on the rail), M the nearest proceed signal.
struct TKoniec {
    float L = 2000.0f;
    float M = 3000.0f;
};

bool Zaslepiany(const TSRKRekordSyg& r, float krotki)
{
    return r.Odl > krotki || r.Rodzaj == "TRN" || r.Rodzaj == "TRNA" || r.Rodzaj == "ENDTR" || r.Rodzaj == "WK";
}

}  // namespace

namespace {

// What lies around the end axle os of train n: a short trace into the train
// (signals it stands past, counted as 1 m away) and a long trace out of it.
// przod: the first axle, whose outward direction is along its heading.
TKoniec Koniec(TSRK& m, int32_t n, const TSRKOs& os, bool przod)
{
    const TSRKSklad& p = m.FSklady[static_cast<std::size_t>(n)];
    const float krotki = std::min(5.0f * static_cast<float>(p.osie.size()), 30.0f);
    const bool naZewnatrz = przod ? os.Odwr : !os.Odwr;
    const auto nr = static_cast<uint16_t>(os.Nr < 0 ? 0 : os.Nr);
    // An axle off the track traces nothing.
    const uint8_t rodzaj = os.Nr < 0 ? 0 : os.Rodzaj;

    TSRKTablRekordSyg l;
    m.FCoPrzed(l, rodzaj, 0.0f, krotki, os.T, nr, !naZewnatrz, false, true, false, false, n, false);
    for (TSRKRekordSyg& r : l) {
        if (Zaslepiany(r, krotki)) przebieg1::Wyczysc(r);
        r.Odl = 1.0f;
    }
    m.FCoPrzed(l, rodzaj, 0.0f, 2000.0f, os.T, nr, naZewnatrz, false, false, false, false, n, false);

    // Signals that a written order lets the train pass count as proceed.
    // A blanked item has no name and stands for no signal.
    const TSRKSklad& q = m.FSklady[static_cast<std::size_t>(n)];
    const std::string dozwolone = q.RozS + "," + q.RozSOczek;
    for (TSRKRekordSyg& r : l) {
        if (r.Rodzaj.empty() || r.Rodzaj == "SBL") continue;
        if (PosTextPL("," + r.Rodzaj + ",", dozwolone) > 0) r.Kod = 40;
    }

    TKoniec k;
    for (const TSRKRekordSyg& r : l) {
        if (r.Kod == 0 || r.Rodzaj == "WK") k.L = std::min(k.L, r.Odl);
        if (r.Kod > 0 && r.Kod < 360 && r.Rodzaj != "SBL") k.M = std::min(k.M, r.Odl);
    }
    if (k.M > k.L) k.M = 0.0f;
    return k;
}

// Axles of the traction groups at the front (from the first group on) or
// at the rear (from the last group back).
int32_t OsieTrakcji(const TSRKSklad& p, bool przod)
{
    int32_t ile = 0;
    const auto nGrup = static_cast<int32_t>(p.grupy.size());
    for (int32_t j = 0; j < nGrup; ++j) {
        const TSRKPocGrupa& g = p.grupy[static_cast<std::size_t>(przod ? j : nGrup - 1 - j)];
        if (g.rodzaj == 0) break;
        ile += g.liczbaOsi;
    }
    return ile;
}

// The signed speed s towards the chosen direction of standing train n.
float KierunekStartu(TSRK& m, int32_t n, float s)
{
    const TSRKSklad& p = m.FSklady[static_cast<std::size_t>(n)];
    if (p.osie.empty()) return p.kier != 0 ? p.kier * s : s;
    const TKoniec f = Koniec(m, n, p.osie.front(), true);
    const TKoniec r = Koniec(m, n, m.FSklady[static_cast<std::size_t>(n)].osie.back(), false);
    const TSRKSklad& q = m.FSklady[static_cast<std::size_t>(n)];

    if (f.M > 0.0f && r.M > 0.0f) {
        if (q.kier != 0) return q.kier * s;
        return f.M > r.M ? s : -s;
    }
    if (f.M > 0.0f) return s;
    if (r.M > 0.0f) return -s;
    if (f.L > 2.0f * r.L && f.L > 500.0f && r.L < 100.0f) return s;
    if (r.L > 2.0f * f.L && r.L > 500.0f && f.L < 100.0f) return -s;

    if (!q.manewr && q.kier != 0) return q.kier * s;
    const int32_t F = OsieTrakcji(q, true);
    const int32_t R = OsieTrakcji(q, false);
    if (F > R) return s;
    if (F < R) return -s;
    if (q.kier != 0) return q.kier * s;
    return f.L > r.L ? s : -s;
}

float ZeZnakiem(float s, float wzor)
{
    return wzor > 0.0f ? s : -s;
}

}  // namespace

void TSRK::RuszPoc(int32_t n, bool radio, float v, bool autoKier)
{
    {
        TSRKSklad* p = Poc(FSklady, n);
        if (p == nullptr || !Sprawny(*p)) return;
        KasujPrzedRuszeniem(*p);
    }

    if (FSklady[static_cast<std::size_t>(n)].rcount < 0) {
        // A written order waiting for the signal to go starts its reading.
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        p.rcount = -p.rcount;
    } else {
        const float s = v < 0.0f ? -v : v;
        {
            TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
            if (!autoKier) {
                p.vPolec = p.kier != 0 ? p.kier * v : v;
            } else if (p.vPolec != 0.0f) {
                if (s > std::abs(p.vPolec)) p.vPolec = ZeZnakiem(s, p.vPolec);
            } else if (p.vZad != 0.0f) {
                if (s > std::abs(p.vZad)) p.vPolec = ZeZnakiem(s, p.vZad);
            }
        }
        if (autoKier && FSklady[static_cast<std::size_t>(n)].vPolec == 0.0f &&
            FSklady[static_cast<std::size_t>(n)].vZad == 0.0f) {
            const float w = KierunekStartu(*this, n, s);
            FSklady[static_cast<std::size_t>(n)].vPolec = w;
        }

        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        p.manewr = false;
        p.ruszono = true;
        if (p.vPolec != 0.0f) {
            p.tPolec = BezOpozn ? 1000 : Random(2000) + 6000;
            if (p.v == 0.0f && p.vZad == 0.0f) p.kier = p.vPolec > 0.0f ? 1 : -1;
        }
        p.stopr = -15000;
        p.minp = true;
        FKasujPostojeWTokuPoc(n);
    }

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (radio) p.tPotwRadio = Do16(std::max<int64_t>(p.tPolec, 6000) - 1000 - Random(2000));
}
