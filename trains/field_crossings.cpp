// Level crossings in the simulation step: the lamp states of the road
// signals with their change reports, and the barrier booms moving at the
// speed of their drive with their end-position detection.
//
// Field meanings used here: TSRKSygnDr::Ok1/Ok2 the lamp states (0 burnt
// out, 1 sound and dark, 2 lit) and Swieci1/Swieci2 the states of the
// previous substep; TSRKRg::KontrOtw/KontrZamk the detection last reported.

#include <algorithm>
#include <cstddef>

#include "station/srk.h"

namespace {

constexpr uint8_t RgOtworz = 0;
constexpr uint8_t RgZamknij = 1;
constexpr uint8_t RgBrak = 255;
// Road-signal arrangement with a single lamp group ("1k").
constexpr uint8_t Uklad1k = 0;

uint8_t StanLampy(bool Przepalona, bool Wlaczona)
{
    if (Przepalona) return 0;
    return Wlaczona ? 2 : 1;
}

void WywolajK(TSRK* Model, const TSRKOnKnSygnDrogKi& Zdarzenie, int32_t n, uint8_t Stan)
{
    if (!Zdarzenie) return;
    const TSRKOnKnSygnDrogKi h = Zdarzenie;
    h(Model, n, Stan > 0, Stan == 2);
}

}  // namespace

void TSRK::FKrokSygnDrog(int32_t)
{
    for (std::size_t i = 0; i < FSygnDr.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        TSRKSygnDr* s = FSygnDr[i].get();
        const uint8_t s1 = StanLampy(s->Przepal1, s->Wlacz1);
        const uint8_t s2 = StanLampy(s->Przepal2, s->Wlacz2);
        s->Ok1 = s1;
        s->Ok2 = s2;
        const bool zm1 = s1 != s->Swieci1;
        const bool zm2 = s2 != s->Swieci2;
        const bool jedna = s->Uklad == Uklad1k;
        // The previous states are kept before the reports go out.
        s->Swieci1 = s1;
        s->Swieci2 = s2;
        if (zm1) WywolajK(this, OnKnSygnDrogK1, n, s1);
        if (zm2) WywolajK(this, OnKnSygnDrogK2, n, s2);
        if (zm1 || zm2) {
            // A single lamp group is reported for both.
            FWywolajOnKnSygnDrog(n, s1 > 0, s2 > 0 || (s1 > 0 && jedna), s1 == 2, s2 == 2 || (s1 == 2 && jedna));
        }
    }
}

void TSRK::FKrokRogatek(int32_t ds)
{
    for (std::size_t i = 0; i < FRg.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        TSRKRg* r = FRg[i].get();
        // Detection first: it follows the boom one substep late.
        const bool zamkn = r->Pol == 1.0f && !r->UszBrakKontrZamk;
        const bool otw = r->Pol == 0.0f && !r->UszBrakKontrOtw;
        if (zamkn != r->KontrZamk || otw != r->KontrOtw) {
            r->KontrZamk = zamkn;
            r->KontrOtw = otw;
            FWywolajOnKnRg(n, otw, zamkn);
        }
        if (i >= FRg.size()) break;
        r = FRg[i].get();
        if (r->Rozkaz != RgOtworz && r->Rozkaz != RgZamknij) continue;
        // A closing time of 0 or below moves the boom at once.
        const float krok = r->CzasZamk > 0 ? static_cast<float>(ds) / static_cast<float>(r->CzasZamk) : 1.0f;
        if (r->Rozkaz == RgOtworz) {
            r->Pol = std::max(r->Pol - krok, 0.0f);
            if (r->Pol == 0.0f) r->Rozkaz = RgBrak;
        } else {
            r->Pol = std::min(r->Pol + krok, 1.0f);
            if (r->Pol == 1.0f) r->Rozkaz = RgBrak;
        }
        if (OnRuchRg) {
            const TSRKOnRuch h = OnRuchRg;
            h(this, n, r->Pol);
        }
    }
}
