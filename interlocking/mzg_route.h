#pragma once
// The route record of the route interlocking: one type serves the route
// table read from the schema, the working route of a search and the locked
// routes. A route has sections in running order and an overlap beyond its
// end signal; each holds lists of the elements the route uses, every
// element named by its index in the model's list of its kind (-1: none).
//
// Records are plain values: a copy is deep. Fields keep the order of the
// saved state; the element records keep the order of their fixed byte
// images (the comment at each field gives its byte; free bytes are written
// as 0). Kol is the ordinal in which a walk met the element (-1: not yet
// numbered).

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/types.h"

// A track circuit of a section (16 bytes).
struct TMZGItPrzeb {
    int32_t It = -1;    // 0
    bool D = false;     // 4: overlap circuit that the flank and overlap checks of others may not share
    bool Ob = false;    // 5: flank-protection circuit
    bool Ukr = false;   // 6: joint-protection circuit
    int32_t Kol = -1;   // 8
    int32_t Gwob = -1;  // 12

    bool operator==(const TMZGItPrzeb&) const = default;
};

// A switch of a section: on the running path, or protecting it (32 bytes).
struct TMZGZWPrzeb {
    int32_t ZW = -1;     // 0
    bool Plus = false;   // 4: required position
    bool Minus = false;  // 5
    bool Droga = false;  // 6: on the running path
    bool Ob = false;     // 7: flank-protection switch
    bool Du = false;     // 8: additional switch
    bool Od = false;     // 9: protection switch named by the start signal or the definition
    bool Zwn = false;    // 10: passed facing
    bool Zwz = false;    // 11: passed trailing
    int32_t Kol = -1;    // 12
    int32_t Gwob = -1;   // 16
    int32_t Gwobz = -1;  // 20
    bool Us = false;     // 24: set with the route, not held while it is locked
    bool Nk = false;     // 25
    bool Kn = false;     // 26
    bool Przest = false; // 27: an Us switch already commanded while the route is set
    bool Ukr = false;    // 28: protects a neighbouring joint

    bool operator==(const TMZGZWPrzeb&) const = default;
};

// An st element of a section (12 bytes).
struct TMZGSTPrzeb {
    int32_t ST = -1;     // 0
    bool KA = false;     // 4: passed from end 1 or 3
    bool KB = false;     // 5: passed from end 2 or 4
    bool Tor12 = false;  // 6: uses ends 1-2
    bool Tor34 = false;  // 7: uses ends 3-4
    int32_t Kol = -1;    // 8

    bool operator==(const TMZGSTPrzeb&) const = default;
};

// A track of a section (12 bytes).
struct TMZGTorPrzeb {
    int32_t Tor = -1;  // 0
    bool K12 = false;  // 4: run from end 1 to end 2
    bool K21 = false;  // 5
    bool Npt = false;  // 6: final track of a shunting route, not locked by it
    int32_t Kol = -1;  // 8

    bool operator==(const TMZGTorPrzeb&) const = default;
};

// A signal of a section (12 bytes).
struct TMZGSygnPrzeb {
    int32_t Sygn = -1;  // 0
    int32_t Kol = -1;   // 4
    int32_t Gwob = -1;  // 8

    bool operator==(const TMZGSygnPrzeb&) const = default;
};

// Another module of a section: crossing, dependency, variant or overlap
// element, or a signal passed from behind (16 bytes).
struct TMZGModPrzeb {
    int32_t Modul = -1;  // 0: index in the module list
    bool K12 = false;    // 4: direction of passage
    bool K21 = false;    // 5
    bool K13 = false;    // 6
    bool K31 = false;    // 7
    bool K34 = false;    // 8
    bool K43 = false;    // 9
    int32_t Kol = -1;    // 12

    bool operator==(const TMZGModPrzeb&) const = default;
};

// One exclusion of a route: an item "text,number,rest...".
struct TMZGWyklPrzeb {
    std::string Tekst;
    int32_t Nr = 0;
    std::string Reszta;

    bool operator==(const TMZGWyklPrzeb&) const = default;
};

// A section of a route, or its overlap.
struct TMZGSekcja {
    std::vector<TMZGItPrzeb> It;
    int32_t ItZw1 = -1;  // release circuits: the section drops when the train leaves
    int32_t ItZw2 = -1;  // ItZw1 while occupying ItZw2 (one 8-byte block in the state)
    bool ZwMan = false;
    std::vector<TMZGZWPrzeb> ZW;
    std::vector<TMZGSTPrzeb> ST;
    std::vector<TMZGTorPrzeb> Tor;
    std::vector<TMZGSygnPrzeb> Sygn;
    std::vector<TMZGModPrzeb> Mod;
    int32_t Grs = -1;   // sekc element of the section
    bool Kgrs = false;
    int32_t Do = -1;    // overlap element of an overlap section
    int32_t Stan = 0;   // lock: a delayed two-state value, on = locked
    bool ZwManZaj = false;
    bool ZajPocz = false;

    bool operator==(const TMZGSekcja&) const = default;
};

// A route. Speeds: km/h, -2 no limit, -4 shunting route, 0 unset.
struct TMZGPrzebieg {
    std::string Nazwa;
    TOUAttrArray Wlasc;  // further name=value pairs of a table route, as written
    int32_t SygnP = -1;  // start signal
    int32_t SygnK = -1;  // end signal
    int32_t V = 0;
    int32_t Wariant = 0;
    std::vector<TMZGSekcja> Sekcje;
    TMZGSekcja DrOchr;  // the overlap beyond the end signal
    int32_t OpSygn = -1;
    int32_t OpZcz = -1;
    int32_t OpZdo = -1;
    TOUArrayOfInteger SygnPowr;
    int32_t NrNP = -1;
    bool Man = false;
    bool Kont = false;       // a further route of the same chain starts at the end signal
    bool BezSterZW = false;  // the step does not command the route's switches
    bool BezSygn = false;    // set without clearing its start signal
    std::vector<TMZGWyklPrzeb> Wykl;
    int32_t CzasSygn = 0;   // ms; 0 idle, 1 expired
    bool SygnZezw = false;  // the start signal may show proceed
    int32_t Rez = 0;
    int32_t CzasZwoln = 0;  // time release, ms; 0 idle, 1 expired
    int32_t CzasDo = 0;     // overlap hold, ms
    int32_t CzasNast = 0;   // >1 being set, 1 timed out, -1 sections locking, 0 established
    int32_t Grupa = 0;      // release group, 0 none

    bool operator==(const TMZGPrzebieg&) const = default;
};

using TMZGTablicaPrzeb = std::vector<TMZGPrzebieg>;
