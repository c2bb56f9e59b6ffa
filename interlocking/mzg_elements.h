#pragma once
// The module graph and the element records of the route interlocking.
//
// A module is one line of the schema: a piece of the layout of one kind
// with up to four ends, each joined to an end of another module. Ends 1 and
// 2 are the two ends of a plain piece; a switch has its common end at 1,
// its plus leg at 2 and its minus leg at 3; a signal governs movements from
// its end 1 to its end 2; chains of crossing or dependency modules join end
// 3 of one module to end 4 of the next.
//
// Every module of kinds 1 to 10 has one element record in the list of its
// kind; the record holds its module's index (Modul), its configuration from
// the module line's attributes, the fields that role resolution fills, the
// run-time fields of the step and the element interface, its state record
// and Zmiana, true while the state waits to be reported (true in a new
// record). Fields keep the order the saved state and the other operations
// rely on.

#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/types.h"
#include "interlocking/mzg_states.h"

// Kind codes of the modules; 0 is no kind.
inline constexpr int32_t MZGTypSygn = 1;   // signal
inline constexpr int32_t MZGTypTor = 2;    // track
inline constexpr int32_t MZGTypBLin = 3;   // line block
inline constexpr int32_t MZGTypDo = 4;     // overlap element
inline constexpr int32_t MZGTypWar = 5;    // variant element
inline constexpr int32_t MZGTypSekc = 6;   // section element
inline constexpr int32_t MZGTypZW = 7;     // switch, derailer, "kl" element
inline constexpr int32_t MZGTypST = 8;     // st element
inline constexpr int32_t MZGTypPrzej = 9;  // level-crossing module
inline constexpr int32_t MZGTypUzal = 10;  // dependency module

// One module of the schema.
struct TMZGModulZal {
    std::string Nazwa;
    int32_t Typ = 0;        // kind code
    int32_t NrWTypie = -1;  // index of its element in its kind's list
    TOUAttrArray Wlasc;     // attributes that did not go into the element record
    int32_t PolModul[4] = {-1, -1, -1, -1};  // ends 1 to 4: joined module, -1 none
    int32_t PolKon[4] = {-1, -1, -1, -1};    // ends 1 to 4: end of that module
    float X = 0.0f;  // grid position in the schematic
    float Y = 0.0f;
    bool Flaga1 = false;  // drawing flags: mirror x, mirror y
    bool Flaga2 = false;
    int32_t Orient = 0;   // drawing orientation
    bool Wyrozn = false;  // highlight mark, set only by a restored state
    int32_t SpecStan = 0;   // special function: current value
    int32_t SpecWart = 0;   // requested value
    int32_t SpecOpozn = 0;  // delay, ms
    int32_t SpecCzas = 0;   // duration, ms
    TMZGStanyAw StanyAw;
    bool ZnWym = false;  // search marks
    bool ZnPrzej1 = false;
    bool ZnPrzej2 = false;
};

// One speed step of routes ending at a signal.
struct TMZGSDH {
    int32_t Nr1 = 0;    // the next signal's speed up to which the step applies
    int32_t Nr2 = 0;    // the speed then shown
    std::string Tekst;  // start signal the step applies to, "-" for all
    bool Wl = false;    // the step may show W20

    bool operator==(const TMZGSDH&) const = default;
};

// Explicit flank-protection lists of a switch position or an st end: names
// of switches required in plus and in minus, of track circuits and of
// signals.
struct TMZGIOB {
    TOUArrayOfString Zp;
    TOUArrayOfString Zm;
    TOUArrayOfString I;
    TOUArrayOfString S;
};

struct TMZGSygn {
    // Configuration ("p", "m", ... as the schema keys).
    bool P = false;    // train routes start here
    bool M = false;    // shunting routes start here
    bool Sz = false;   // has a substitute signal
    bool W24 = false;
    bool W19 = true;
    bool W20 = true;
    bool Kp = false;   // train routes end here
    bool Km = false;   // shunting routes end here
    bool TToSp = false;  // distant or repeater signal
    bool Bto = false;  // a line lies beyond it
    int32_t Vm = -2;   // speed of train routes from here
    int32_t Vbdo = -2; // speed up to which a route ending here needs no overlap
    bool NO = false;
    bool NP = false;
    bool Pbz = true;
    bool Kol = false;
    std::vector<TMZGSDH> Sdh;
    std::string Pip;   // train-number field of train routes from here
    std::string Pipm;  // the same for shunting routes
    bool Knit = false;
    bool WygIt = false;
    TOUArrayOfString ZToPl;
    TOUArrayOfString ZToMi;
    TOUArrayOfString ZToDow;
    // Module and resolved references.
    int32_t Modul = -1;
    int32_t NrNONP = -1;
    TOUArrayOfInteger Powt;  // its distant and repeater signals
    TOUArrayOfInteger NOSz;
    int32_t NrLnSz = -1;
    int32_t NrBLinWj = -1;
    int32_t NrBLin = -1;
    int32_t TorPip = -1;
    int32_t TorPipm = -1;
    int32_t ItNkn = -1;
    int32_t ItZbl = -1;
    int32_t ItZbld = -1;
    bool PipK12 = true;
    bool PipmK12 = true;
    int32_t SygnPowtm = -1;
    bool ZwPkp = false;
    // Run-time fields.
    int32_t CzasZm = 0;  // ms until the signal control is evaluated again
    int32_t V1 = 0;
    int32_t V2 = 0;
    int32_t Wysw = 0;    // aspect code it shows
    int32_t CzasSz = 0;  // ms left of its substitute signal
    bool SzWl = false;
    bool W19Wl = false;
    bool W20Wl = false;
    bool W24Wl = false;
    bool NSzWl = false;
    bool UsterkaP = false;
    bool UsterkaM = false;
    TMZGStanSygn Stan;
    bool Zmiana = true;
    uint8_t SymLicz = 0;
    // Search marks.
    bool ZnStart = false;
    bool ZnKon = false;
    int32_t ZnKolej = 0;
};

struct TMZGTor {
    std::string It;  // name of its track circuit
    bool P12 = true;
    bool P21 = true;
    bool M12 = true;
    bool M21 = true;
    bool Wmpk = false;
    bool Knzm = false;
    bool Pip = false;  // has a train-number field
    int32_t Modul = -1;
    int32_t NrIt = -1;
    TMZGStanTor Stan;
    TOUArrayOfString NumeryPIP;
    bool Zmiana = true;
    bool ZmianaPIP = false;
    bool NumK12 = false;
    bool NumK21 = false;
    uint8_t SymKier = 0;
};

struct TMZGBLin {
    int32_t Modul = -1;
    int32_t SygnWj = -1;         // entry signal
    TOUArrayOfInteger SygnWyj;   // exit signals
    int32_t It1 = -1;            // track circuits of the block section
    int32_t It2 = -1;
    bool MP = false;
    uint8_t StanSyg = 0;  // state code of the next signal beyond the block
    TMZGStanBLin Stan;
    bool Zmiana = true;
};

// One pair of an overlap element's speed list: a signal (or -1 for any) and
// the speed up to which the overlap serves it (-2 for any).
struct TMZGDoPred {
    int32_t Sygn = -1;
    int32_t V = -2;

    bool operator==(const TMZGDoPred&) const = default;
};

struct TMZGDo {
    int32_t Modul = -1;
    std::string V = "vm";
    std::vector<TMZGDoPred> Pred;
    TMZGStanDo Stan;
    bool Zmiana = true;
};

struct TMZGWar {
    int32_t Modul = -1;
    TMZGStanWar Stan;
    bool Zmiana = true;
};

// A section element (module kind sekc).
struct TMZGGrSekc {
    int32_t Modul = -1;
    bool P12 = true;
    bool P21 = true;
    bool M12 = true;
    bool M21 = true;
    TMZGStanSekc Stan;
    bool Zmiana = true;
};

// A switch (Typ 1), derailer (2) or "kl" element (3).
struct TMZGZW {
    int32_t Typ = 1;
    std::string Sprz;  // name of the coupled switch
    std::string It;    // name of its track circuit
    int32_t Vpl = -2;  // train speed over plus; 0 closes plus to train routes
    int32_t Vmi = 40;  // the same for minus
    bool Mpl = true;   // shunting routes may pass in plus
    bool Mmi = true;
    bool Wopl = true;  // the plus leg needs flank protection
    bool Womi = true;
    bool Popl = false;
    bool Pomi = false;
    bool Wzmi = false;
    bool Wzdomi = false;
    bool Nkdo = false;
    bool Kndo = false;
    TMZGIOB IobPl;
    TMZGIOB IobMi;
    int32_t Modul = -1;
    int32_t NrSprz = -1;
    int32_t NrIt = -1;
    TMZGStanZW Stan;
    bool Zmiana = true;
    int32_t CzasKn = 0;  // ms until loss of detection is declared
    // Search marks.
    bool ZakazMi = false;
    bool ZakazPl = false;
    bool ZnZ2 = false;
    bool ZnZ3 = false;
    bool ZnDo2 = false;
    bool ZnDo3 = false;
    int32_t ZnLicz = 0;
    bool ZnN2 = false;
    bool ZnN3 = false;
    bool ZnP2 = false;
    bool ZnP3 = false;
};

// An st element: four ends, 1-2 and 3-4 crossing.
struct TMZGST {
    std::string It;
    bool Ob1 = true;  // end 1 to 4 needs flank protection
    bool Ob2 = true;
    bool Ob3 = true;
    bool Ob4 = true;
    TMZGIOB Iob[4];
    int32_t Modul = -1;
    int32_t NrIt = -1;
    TMZGStanST Stan;
    bool Zmiana = true;
};

struct TMZGPrzej {
    int32_t Modul = -1;
    bool UzP12 = true;  // train routes 1 to 2 operate the crossing
    bool UzP21 = true;
    bool UzM12 = true;  // shunting routes 1 to 2
    bool UzM21 = true;
    TMZGStanPrzej Stan;      // its own state
    TMZGStanPrzej StanLanc;  // its chain's state (meaningful in the chain's first module)
    bool Wygas = false;
    bool Zmiana = true;
    bool Wymus = true;
};

struct TMZGUzal {
    int32_t Modul = -1;
    int32_t Slowo1 = 0;
    int32_t Slowo2 = 0;
    int32_t Slowo3 = 0;
    TMZGStanUzal Stan;
    bool Zmiana = true;
};

// ---- Derived records, filled by role resolution ----

// A track circuit.
struct TMZGIt {
    std::string Nazwa;
    bool Zaj = false;
    bool Zer = false;
    TMZGStanyAw StanyAw;   // fault flags set by the desk
    TMZGStanyAw StanyAwW;  // reported fault flags, own or inherited
    bool Zmiana = true;
};

// An NO or NP element of a signal.
struct TMZGNONP {
    std::string Nazwa;
    int32_t Sygn = -1;
    bool Wl = false;
    bool ZajPrzeb = false;
    bool ZajSz = false;
    bool Wyj = false;
};

// A substitute-signal line.
struct TMZGLnSz {
    std::string Nazwa;
    bool Wl = false;
};

// A switch position that a shunting or local-control area requires.
struct TMZGRejonManOb {
    int32_t ZW = -1;
    bool Plus = false;
    bool Minus = false;
    std::string Tekst;  // name of another area
    int32_t Rejon = -1; // index of that area
};

// A shunting ("rm") or local-control ("ln") area.
struct TMZGRejonMan {
    std::string Nazwa;  // name of the module that defines it
    bool Ln = false;
    TOUArrayOfInteger ZW;
    TOUArrayOfInteger Sygn;
    TOUArrayOfInteger It;
    std::vector<TMZGRejonManOb> Ob;
    bool Wl = false;
    bool Zmiana = true;
};

// One branching switch of a route.
struct TMZGZwrKier {
    int32_t ZW = -1;
    bool Plus = false;
    bool Minus = false;
    bool Do = false;     // in the overlap
    bool Wymus = false;  // the search was constrained there
};

using TMZGTablZwrKier = std::vector<TMZGZwrKier>;
