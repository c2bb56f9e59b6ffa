// TPostR: the pass over one line track in every step. Its stages run in a
// fixed order, because each reads what the one before it left: the queue is
// aged, trains the track may no longer take go back, a departure is chosen
// and prepared, the track timer acts on its state, and departed trains
// leave the queue.

#include <algorithm>

#include "core/utils.h"
#include "neighbours/posts/postr.h"

void TPostR::PrzebiegToru(int32_t n, int32_t dt)
{
    bool H = false;
    for (TPRPoc& p : S.TorySzl[static_cast<size_t>(n)].Pociagi) {
        p.TOdj = ClampToInt32(static_cast<int64_t>(p.TOdj) + dt);
        if (p.Pozw) H = true;
    }
    Odciagnij(n);
    WybierzOdjazd(n, H);
    if (H) PrzygotujOdjazd(n);
    CzasToru(n, dt);
    UsunOdjechane(n, dt);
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
    default:
        break;
    }
}
