#pragma once
// A field loopback for route-interlocking tests of the demo post: switch
// commands are answered by the switch losing its detection at once and
// showing the new position after a delay, signal control is echoed as the
// aspect the signal shows, and every event the step fires is written into
// one list of texts, so that two runs can be compared event for event.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/types.h"
#include "interlocking/mzg.h"

namespace mzgtest {

// The demo post's schema as the build packs it.
inline void WczytajDemo(TMZG& Mzg)
{
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post/", "Jarzebin_E.ors", "Jarzebin_E.mzg", false,
                                 2, linie));
    Mzg.WczytajPlik(linie);
}

// The demo post ready for routes: its schema read, both line blocks letting
// trains out and the crossing closed.
inline void PrzygotujDemo(TMZG& Mzg)
{
    WczytajDemo(Mzg);
    Mzg.UstawBLinMP(0, true);
    Mzg.UstawBLinMP(1, true);
    Mzg.UstawPrzej(0, true, false);
}

class PetlaPola {
public:
    struct TRuch {
        int32_t ZW = -1;
        bool Plus = false;
        bool Minus = false;
        int32_t Ms = 0;
    };

    int32_t OpoznienieZW = 3000;  // ms until a thrown switch shows its new position
    std::vector<TRuch> Ruchy;     // switches on their way
    std::vector<std::string> Zdarzenia;

    explicit PetlaPola(TMZG& Mzg) : mzg_(Mzg)
    {
        Mzg.OnSterPrzebZW = [this](TMZG*, int32_t z, bool p, bool m) {
            Zdarzenia.push_back("zw " + mzg_.FNazwaZW(z) + (p ? " +" : " -"));
            mzg_.UstawKontrZW(z, false, false);
            Ruchy.push_back({z, p, m, OpoznienieZW});
        };
        Mzg.OnSterSygn = [this](TMZG*, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool) {
            Zdarzenia.push_back("syg " + mzg_.FNazwaSygn(n) + " " + std::to_string(v1) + "/" + std::to_string(v2) +
                                (w19 ? " w19" : "") + (w20 ? " w20" : ""));
            mzg_.UstawSygnWysw(n, v1);
        };
        Mzg.OnZmianaPrzeb = [this](TMZG*, int32_t p, int32_t k, bool poc, bool man, bool utw, bool zw) {
            Zdarzenia.push_back("przeb " + mzg_.FNazwaSygn(p) + "-" + mzg_.FNazwaSygn(k) + (poc ? " poc" : "") +
                                (man ? " man" : "") + (utw ? " utw" : "") + (zw ? " zw" : ""));
        };
        Mzg.OnPrzebPrzekrCzas = [this](TMZG*, int32_t m) {
            Zdarzenia.push_back("przekr " + mzg_.FNazwaModulu(m));
        };
    }

    // One step of dt ms: the switches on their way first, then the model.
    void Krok(int32_t dt)
    {
        for (size_t i = Ruchy.size(); i-- > 0;) {
            Ruchy[i].Ms -= dt;
            if (Ruchy[i].Ms > 0) continue;
            const TRuch r = Ruchy[i];
            Ruchy.erase(Ruchy.begin() + static_cast<std::ptrdiff_t>(i));
            mzg_.UstawKontrZW(r.ZW, r.Plus, r.Minus);
        }
        mzg_.Krok(dt);
    }

    // Steps of dt ms until that many ms have passed.
    void Czekaj(int32_t Ms, int32_t dt = 100)
    {
        for (int32_t t = 0; t < Ms; t += dt) Krok(dt);
    }

    // The events since the last call.
    std::vector<std::string> Nowe()
    {
        std::vector<std::string> w(Zdarzenia.begin() + static_cast<std::ptrdiff_t>(odczytane_), Zdarzenia.end());
        odczytane_ = Zdarzenia.size();
        return w;
    }

private:
    TMZG& mzg_;
    size_t odczytane_ = 0;
};

// Sets the route from signal P to signal K of the demo post as the
// console's per-pair setting does.
inline bool ZablokujTrase(TMZG& Mzg, const char* P, const char* K, bool Man)
{
    return Mzg.NastawPrzebSygn(Mzg.FNrModulu(P, MZGTypSygn), Mzg.FNrModulu(K, MZGTypSygn), {}, -1, Man, false, false);
}

}  // namespace mzgtest
