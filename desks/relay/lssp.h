#pragma once
// What a route-interlocking desk uses of the list of automatic level-crossing
// systems: look-ups, the sensor commands and the state broadcast. The list
// itself implements this interface; a desk holds it without owning it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A crossing system's state as its listeners receive it, read by the
// position of its Booleans (from 0): 0 warning active, 2 warning held back,
// 14 and 15 the faults of tracks 1 and 2, 40 the system's fault.
struct TSSPStanUZK {
    std::array<bool, 48> Flagi{};

    bool operator[](std::size_t i) const { return i < Flagi.size() && Flagi[i]; }
};

class TLSSP;
using TLSSPOnZmianaUZK = std::function<void(TLSSP* Sender, int32_t i, const TSSPStanUZK& Stan)>;

class TLSSP {
public:
    virtual ~TLSSP() = default;
    // Name of crossing system i; empty outside the list.
    virtual std::string SSPNazwa(int32_t i) const = 0;
    // Index by name; -1 none.
    virtual int32_t SSPZnajdz(const std::string& Nazwa) const = 0;
    // Gives the sensors of track Tor (1 or 2) of system i the first or the
    // second command (nothing when both flags are equal); true when the
    // track's state changed.
    virtual bool WlaczCzujniki(int32_t i, int32_t Tor, bool Pierwsze, bool Drugie) = 0;
    // Appends a listener of every system's state broadcast.
    virtual void DodajOdbiorce(const TLSSPOnZmianaUZK& Odbiorca) = 0;
};
