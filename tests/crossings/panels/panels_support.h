#pragma once
// Helpers of the crossing-device tests: the build's device archives, the
// sounds the modules play, a crossing state record built by its flags, and
// a key-state provider that holds the keys a test names.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/utils.h"
#include "crossings/ssp.h"

namespace panels_test {

inline std::string FolderApp() { return std::string(ORVA_BUILD_DATA) + "/app"; }

// Records "name on/off" of every sound started or stopped while it lives.
struct TDzwieki {
    TDzwieki()
    {
        SoundPlayHook = [this](const std::string& Nazwa, int32_t, const void*, bool Wl) {
            Grane.push_back(Nazwa + (Wl ? " on" : " off"));
        };
    }
    ~TDzwieki() { SoundPlayHook = nullptr; }
    TDzwieki(const TDzwieki&) = delete;
    TDzwieki& operator=(const TDzwieki&) = delete;
    std::vector<std::string> Grane;
};

// Holds the keys of the set while it lives (virtual key codes).
struct TKlawisze {
    TKlawisze()
    {
        SetKeyStateProvider([this](int32_t k) -> int16_t { return Wcisniete.count(k) != 0 ? int16_t(-32768) : 0; });
    }
    ~TKlawisze() { SetKeyStateProvider(nullptr); }
    TKlawisze(const TKlawisze&) = delete;
    TKlawisze& operator=(const TKlawisze&) = delete;
    std::set<int32_t> Wcisniete;
};

inline TSSPStanUZK Stan(bool Ostrzeganie, bool Usterka1 = false, bool Usterka2 = false)
{
    TSSPStanUZK s;
    s.Ostrzeganie = Ostrzeganie;
    s.Usterka1 = Usterka1;
    s.Usterka2 = Usterka2;
    return s;
}

}  // namespace panels_test
