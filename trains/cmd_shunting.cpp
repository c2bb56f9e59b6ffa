// Shunting commands: the hand signals Rm1 to Rm4 and the permissions to
// shunt past a signal or a W5 board. Like the start and stop commands they
// only write the pending speed, the countdowns and the flags of the train.

#include <algorithm>
#include <cstdint>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"

namespace {

using komendy::Do16;
using komendy::Poc;
using komendy::Sprawny;

// The shunting speed of Rm1 and Rm2.
constexpr float VManewru = 25.0f;

}  // namespace

// A speed of zero is handed to ManewrStoj and touches nothing else here. With relative set, v is
// counted along the current running direction, so 25 for a train with kier -1 becomes -25;
// otherwise its sign already refers to the train's own heading.
void TSRK::FManewr(int32_t n, bool radio, float v, bool relative)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr) return;
    if (v == 0.0f) {
        ManewrStoj(n, radio);
        return;
    }
    p->mstopT = 0;
    p->mstopP = 0;
    // Dyktowanie starts its countdown only on a negative dykt, so zero ends a wait for dictation.
    p->dykt = 0;
    if (relative && p->kier == -1) v = -v;
    // A train not yet shunting enters shunting mode when the move starts.
    if (!p->manewr) p->tManewr = 4000 * Znak(v);
    // Added to the size of tManewr, this gives 4000 + 1000 = 5000 for a train entering shunting
    // without delays. The 64-bit sum cannot overflow before it is capped.
    const int64_t zwloka = BezOpozn ? 1000 : Random(2000) + 4000;
    const int64_t tManewr = p->tManewr;
    p->tPolec = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, (tManewr < 0 ? -tManewr : tManewr) + zwloka));
    p->vPolec = v;
    p->minm = true;
    p->ddw5 = true;
    // Only a standing train with no set speed turns at once; a moving one keeps kier even when
    // vPolec has the opposite sign.
    if (p->v == 0.0f && p->vZad == 0.0f) p->kier = static_cast<int8_t>(Znak(v));
    p->stopr = -15000;
    if (radio) p->tPotwRadio = Do16(std::max<int64_t>(p->tPolec, 4000) - Random(1000));
}

void TSRK::ManewrPoc(int32_t n, bool radio, float v)
{
    FManewr(n, radio, v, true);
}

// The sign comes from the side of the traction on which the point lies, hence relative is false:
// kier must not flip it again.
void TSRK::ManewrDoMnie(int32_t n, bool radio, float X, float Y)
{
    TSRKSklad* p = Poc(FSklady, n);
    bool przed = false;
    if (p == nullptr || !Sprawny(*p) || !FPunktPrzedPoc(n, X, Y, przed)) return;
    FManewr(n, radio, przed ? VManewru : -VManewru, false);
}

void TSRK::ManewrOdeMnie(int32_t n, bool radio, float X, float Y)
{
    TSRKSklad* p = Poc(FSklady, n);
    bool przed = false;
    if (p == nullptr || !Sprawny(*p) || !FPunktPrzedPoc(n, X, Y, przed)) return;
    FManewr(n, radio, przed ? -VManewru : VManewru, false);
}

void TSRK::ManewrZwolnij(int32_t n, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p) || !p->manewr) return;
    // Halves the set speed, not the pending one, so repeating the command before vZad changes
    // still gives 20 to 10, not 5.
    p->vPolec = p->vZad / 2.0f;
    p->tPolec = Random(1000) + 1000;
    if (radio) p->tPotwRadio = Do16(Random(1000) + 3000);
}

void TSRK::ManewrStoj(int32_t n, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || p->tryb < 2) return;
    p->vPolec = 0.0f;
    p->tPolec = BezOpozn ? 500 : Random(1000) + 1000;
    if (radio) p->tPotwRadio = Do16(Random(1000) + 3000);
    p->minS1.clear();
    p->stopr = 1000;
}

void TSRK::ManewrZaS1(int32_t n, const std::string& name, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    if (radio) p->tPotwRadio = Do16(Random(1000) + 3000);
    // Replaces any earlier signal name; no speed or countdown is set, so this does not order a
    // move.
    p->minS1 = PocTekst64(name);
    p->manewr = true;
    p->stopr = -5000;
}

void TSRK::ManewrZaW5(int32_t n, const std::string& km, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    if (radio) p->tPotwRadio = Do16(Random(1000) + 3000);
    p->minW5 = true;
    p->manewr = true;
    p->stopr = -15000;
    // A numeric km adds a zero-speed point restriction; other text leaves just the permission.
    if (IsFloat(km)) {
        const auto k = static_cast<float>(StrToFloatAny(km, 0.0));
        TSRKRozO r;
        r.kmOd = k;
        r.kmDo = k;
        r.vOgr = 0.0f;
        r.rodzajRozO = true;
        p->RozO.push_back(r);
    }
}
