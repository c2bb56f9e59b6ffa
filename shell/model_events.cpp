// Handlers of the station model's, the situation view's, the line blocks'
// and the desks' events: trains that come from a neighbouring station and,
// in the network mode, the track sensors, crossing approach objects, line
// signals and desk telegrams that the other instances of the line must know.

#include <cmath>

#include "core/utils.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// Message kinds of the senders.
enum : uint8_t {
    kZdCzujnik = 30,
    kZdEON = 31,
    kZdLinia1 = 40,
    kZdTelegram = 50,
};

}  // namespace

bool TOknoGlowne::PodzielNazwe(const std::string& Nazwa, const std::string& Prefiks, std::string& Pierwsza,
                               std::string& Druga) {
    if (!StartsWith(Nazwa, Prefiks)) return false;
    const std::string reszta = Nazwa.substr(Prefiks.size());
    const std::size_t p = reszta.find('_');
    Pierwsza = p == std::string::npos ? std::string() : reszta.substr(0, p);
    Druga = p == std::string::npos ? reszta : reszta.substr(p + 1);
    return true;
}

void TOknoGlowne::sSRKPCT(int32_t n, float v) {
    std::string a;
    std::string b;
    if (!TrybSieciowy || !FSRK || !PodzielNazwe(FSRK->NazwaCT(n), "PCT_", a, b)) return;
    WyslijKomunikat(TKomunikat(kZdCzujnik).Tekst(a).Tekst(b).Pojedyncza(v).Dane());
}

void TOknoGlowne::sSRKPEON(int32_t n, bool w1, bool w2) {
    std::string a;
    std::string b;
    if (!TrybSieciowy || !FSRK || !PodzielNazwe(FSRK->NazwaEON(n), "PEON_", a, b)) return;
    WyslijKomunikat(TKomunikat(kZdEON).Tekst(a).Tekst(b).Logiczna(w1).Logiczna(w2).Dane());
}

void TOknoGlowne::sLBLTxLinia1(int32_t nb, uint16_t s) {
    if (!TrybSieciowy || !FLBL) return;
    WyslijKomunikat(TKomunikat(kZdLinia1).Tekst(FLBL->BlokNazwa(nb)).Slowo(s).Dane());
}

void TOknoGlowne::sTxPowt(const TOUArrayOfByte& dane) {
    if (!TrybSieciowy) return;
    WyslijKomunikat(TKomunikat(kZdTelegram).Bajty(dane).Dane());
}

void TOknoGlowne::sPSTerenPrzyjazd(const std::string& kier, const std::string& tor, const std::string& nazwa,
                                   const std::string& zest, float vp, float zwloka, bool manewr, bool nazmk,
                                   bool bezzap, const std::string& opis) {
    if (!FLPost || !FSRK) return;
    TLPost& lp = *FLPost;
    const int32_t s = lp.IndeksPostR(kier);
    if (s < 0) return;
    int32_t k = -1;
    for (int32_t i = 0; i < lp.LiczbaTorowPostR(s); ++i) {
        if (lp.Tor2PostR(s, i) == tor) k = i;
    }
    TPostR* stacja = lp.PostR(s);
    if (k < 0 || stacja == nullptr) return;
    if (!bezzap) {
        // No W4 number and no departure time of its own (an empty text, not
        // "0", which would read as a departure at midnight).
        stacja->DodajPociag(lp.TorPostR(s, k), false, nazmk, nazwa, static_cast<int32_t>(std::nearbyint(zwloka)), 3,
                            static_cast<int32_t>(std::nearbyint(vp)), zest, "", "", "", "none", opis);
        return;
    }
    // Straight onto the track at the joint that bears the line track's name.
    float v = 25.0f;
    if (manewr) {
        vp = 25.0f;
    } else {
        v = static_cast<float>(lp.VWyjToru(s, k));
        if (v <= 0.0f) v = std::nearbyint(vp);
    }
    const int32_t j = FSRK->NrStyk(tor);
    if (j < 0) return;
    stacja->OznaczTor(lp.TorPostR(s, k));
    FSRK->DodajPoc(nazwa, zest, "", "", "", false, false, false, manewr, j, vp, v, -1.0f);
}
