// The shunting hand signals that look at the track next to the train: Rm5
// "Odrzucić" (kick towards standing wagons) and Rm6 "Docisnąć" (push up to
// vehicles standing close).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"

namespace {

using komendy::Do16;
using komendy::Poc;
using komendy::Sprawny;

// Traces over zasieg metres from an end axle of train n (przod: the first
// axle, traced along its heading; else the last axle, traced against it),
// appending to l; true when a train end tagged as one of the given tags
// lies within zasieg.
bool PocPrzy(TSRK& m, int32_t n, bool przod, float zasieg, bool tylkoNieaktywne, TSRKTablRekordSyg& l)
{
    const TSRKSklad& p = m.FSklady[static_cast<std::size_t>(n)];
    if (p.osie.empty()) return false;
    const TSRKOs& os = przod ? p.osie.front() : p.osie.back();
    if (os.Nr < 0) return false;
    const std::size_t od = l.size();
    m.FCoPrzed(l, os.Rodzaj, 0.0f, zasieg, os.T, static_cast<uint16_t>(os.Nr), przod ? os.Odwr : !os.Odwr, false,
               false, false, false, n, false);
    return std::any_of(l.begin() + static_cast<std::ptrdiff_t>(od), l.end(), [&](const TSRKRekordSyg& r) {
        const bool poc = r.Rodzaj == "TRN" || (!tylkoNieaktywne && r.Rodzaj == "TRNA");
        return poc && r.Odl <= zasieg;
    });
}

}  // namespace

void TSRK::ManewrOdrzuc(int32_t n, bool radio)
{
    const TSRKSklad* q = Poc(FSklady, n);
    if (q == nullptr || !Sprawny(*q)) return;

    // Only wagons that stand without a crew (inactive trains) are kicked.
    TSRKTablRekordSyg l;
    float v = 0.0f;
    if (PocPrzy(*this, n, true, 10.0f, true, l))
        v = 20.0f;
    else if (PocPrzy(*this, n, false, 10.0f, true, l))
        v = -20.0f;

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (v != 0.0f) {
        p.vPolec = v;
        p.tPolec = Random(1000) + 1000;
        if (radio) p.tPotwRadio = Do16(Random(1000) + 3000);
        p.manewr = true;
        p.odrzut = true;
        p.stopr = -15000;
    }
    FKasujPostojeWTokuPoc(n);
}

void TSRK::ManewrDocisnij(int32_t n, bool radio, float X, float Y)
{
    {
        const TSRKSklad* p = Poc(FSklady, n);
        if (p == nullptr || !Sprawny(*p) || std::abs(p->vZad) >= 6.0f) return;
    }
    bool przed = false;
    if (!FPunktPrzedPoc(n, X, Y, przed)) return;

    // The end on the shunter's side is looked at first.
    TSRKTablRekordSyg l;
    float v = 0.0f;
    if (PocPrzy(*this, n, przed, 30.0f, false, l))
        v = przed ? 5.0f : -5.0f;
    else if (PocPrzy(*this, n, !przed, 30.0f, false, l))
        v = przed ? -5.0f : 5.0f;
    if (v == 0.0f) return;

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    p.vPolec = v;
    p.tPolec = Random(1000) + 1000;
    if (radio) p.tPotwRadio = Do16(Random(1000) + 3000);
    p.docisk = true;
    p.stopr = -15000;
}
