#pragma once
// Helpers of the line-block tests: saved records as bytes, and two block
// ends linked directly with every code that crosses kept in order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "field/block_code.h"

// The device's saved record.
inline std::vector<uint8_t> Rekord(const TBLUrzadzenie& U)
{
    TMemoryStream s;
    U.ZapisStanu(s);
    return s.Bytes();
}

// Reads the bytes into the device; its answer.
inline bool Wczytaj(TBLUrzadzenie& U, std::vector<uint8_t> Bajty)
{
    TMemoryStream s(std::move(Bajty));
    return U.OdczytStanu(s);
}

// A record with the given fields: proceed/route/substitute flags and the
// aspect value.
inline TBLStanToru Tor(bool Otw, bool Przebieg, bool Zast, int32_t Wskazanie)
{
    return TBLStanToru{Otw, Przebieg, Zast, Wskazanie};
}

// Two ends A and B whose codes go straight to each other; each code is kept
// as the sender's letter and the number ("A5").
template <class TEnd>
struct TPara {
    TEnd A;
    TEnd B;
    std::vector<std::string> Kody;

    TPara()
    {
        A.OnTxLinia = [this](TBLUrzadzenie*, uint16_t k) {
            Kody.push_back("A" + std::to_string(k));
            B.OdbierzKod(k);
        };
        B.OnTxLinia = [this](TBLUrzadzenie*, uint16_t k) {
            Kody.push_back("B" + std::to_string(k));
            A.OdbierzKod(k);
        };
    }
    // The codes kept so far without the service codes (900 to 999), and
    // without the heartbeat unless asked; the list is emptied.
    std::vector<std::string> Sterujace(bool ZBiciem = false)
    {
        std::vector<std::string> r;
        for (const std::string& k : Kody) {
            const int n = std::stoi(k.substr(1));
            if ((n < 900 || n > 999) && (ZBiciem || n != 20)) r.push_back(k);
        }
        Kody.clear();
        return r;
    }
};

// The numbers of the fields that are set in a desk record.
template <std::size_t N>
std::vector<int> Zapalone(const std::array<bool, N>& Stan)
{
    std::vector<int> r;
    for (std::size_t i = 0; i < N; ++i)
        if (Stan[i]) r.push_back(static_cast<int>(i));
    return r;
}
