#pragma once
// The state records of the route interlocking's elements: what the desks
// receive as copies and in the change events, and what the saved state
// writes as record images.
//
// Every record keeps its fields in the order of its image; the comment at
// each field gives its byte in that image (Booleans one byte, 32-bit
// integers little-endian at a multiple of 4, gaps written as 0). "Boolean k"
// counts a record's own Booleans from 0 in that order, as the element
// interface names them.
//
// Input fields are set by the element interface and the step; derived
// fields only by the dependency evaluator. Defaults depend on the model's
// StartBezKn (a model that starts with every track circuit occupied and
// every signal dark); the Domyslny... functions give them.

#include <cstdint>

// Three fault flags of a track circuit (3 bytes). Flags 0 and 2 make an
// element faulty for the route checks; flag 1 is only carried.
struct TMZGStanyAw {
    bool Aw0 = false;  // 0
    bool Aw1 = false;  // 1
    bool Aw2 = false;  // 2: fed from the field's track-circuit fault

    bool operator==(const TMZGStanyAw&) const = default;
};

// A track circuit's faults that count for the route checks.
inline bool Awaria(const TMZGStanyAw& Aw) { return Aw.Aw0 || Aw.Aw2; }

// Byte k (0 the lowest) of a 32-bit word.
inline uint8_t Bajt(int32_t Slowo, int k) { return static_cast<uint8_t>(static_cast<uint32_t>(Slowo) >> (8 * k)); }

// Track-circuit part of the states of switches, tracks and st elements
// (24 bytes). Zaj, Zamk and Zer are inputs; Aw comes from the track
// circuit's fault flags; the rest is derived.
struct TMZGStanIt {
    bool Utw = false;       // 0: UtwPoc or UtwMan or ZwCzas or UtwDo
    bool UtwPoc = false;    // 1: in a locked section of a train route
    bool UtwMan = false;    // 2: in a locked section of a shunting route
    bool ZwCzas = false;    // 3: locked section of a route whose time release runs
    bool DoZwCzas = false;  // 4: locked overlap of a route whose time release runs
    bool UtwDo = false;     // 5: on a locked overlap
    bool DoTrzym = false;   // 6: locked overlap of a route whose overlap hold runs
    bool K12 = false;       // 7: locked and passed in direction 1
    bool K21 = false;       // 8: locked and passed in direction 2
    bool NastPoc = false;   // 9: in a train route being set
    bool NastMan = false;   // 10: in a shunting route being set
    bool NastDo = false;    // 11: in the overlap of a route being set
    bool NastK12 = false;   // 12: direction 1 in a route being set
    bool NastK21 = false;   // 13: direction 2 in a route being set
    bool Zaj = false;       // 14: its track circuit is occupied
    bool Zamk = false;      // 15: closed by the operator
    bool Zer = false;       // 16: zer flag of its track circuit
    bool Rm = false;        // 17: circuit listed by a switched-on shunting area
    bool Ln = false;        // 18: circuit listed by a switched-on local-control area
    bool ItUtw = false;     // 19: circuit in a locked section or overlap
    bool ItNast = false;    // 20: circuit in a section or overlap of a route being set
    TMZGStanyAw Aw;         // 21

    bool operator==(const TMZGStanIt&) const = default;
};

// State of a track (32 bytes).
struct TMZGStanTor {
    TMZGStanIt It;        // 0
    int32_t WartSpec = 0;     // 24: the module's special-function value
    bool Numery = false;  // 28: its train-number field holds a number

    bool operator==(const TMZGStanTor&) const = default;
};

// State of a switch, derailer or "kl" element (52 bytes).
struct TMZGStanZW {
    bool KnP = true;          // 0: detection in plus
    bool KnM = false;         // 1: detection in minus
    bool NastP = true;        // 2: commanded plus
    bool NastM = false;       // 3: commanded minus
    bool PolP = true;         // 4: the field switch reports plus
    bool PolM = false;        // 5: the field switch reports minus
    bool ZadP = false;        // 6: plus required by a route being set
    bool ZadM = false;        // 7: minus required by a route being set
    bool Alarm = false;       // 8
    bool BrakKn = false;      // 9: loss of detection declared
    bool Stop = false;        // 10: STOP flag
    bool Rm = false;          // 11: listed by a switched-on shunting area
    bool Ln = false;          // 12: listed by a switched-on local-control area
    bool Trzym = false;       // 13: TrzymDroga or TrzymOb or TrzymDo or TrzymRm
    bool TrzymDroga = false;  // 14: on the running path of a locked section
    bool TrzymOb = false;     // 15: flank or protection switch of a locked section or overlap
    bool TrzymDo = false;     // 16: on the running path of a locked overlap
    bool TrzymRm = false;     // 17: required position of a switched-on area
    bool SprzTrzym = false;   // 18: the coupled switch is held
    bool SprzZaj = false;     // 19: the coupled switch's circuit is occupied
    TMZGStanIt It;            // 20
    int32_t WartSpec = 0;         // 44
    TMZGStanyAw Aw;           // 48: the switch's own fault flags (not its circuit's)

    bool operator==(const TMZGStanZW&) const = default;
};

// State of an st element, the four-ended crossing of two tracks (36 bytes).
struct TMZGStanST {
    bool Poz12 = true;   // 0: set for its ends 1-2
    bool Poz34 = false;  // 1: set for its ends 3-4
    bool Zad12 = false;  // 2: ends 1-2 required by a route being set
    bool Zad34 = false;  // 3: ends 3-4 required by a route being set
    bool Blok = false;   // 4: refuses a change of position
    TMZGStanIt It;       // 5
    int32_t WartSpec = 0;    // 32

    bool operator==(const TMZGStanST&) const = default;
};

// State of a signal (32 bytes). Stoj, Poc, Man and Poc2 follow the aspect
// the desk reports; Sz and Stop are inputs; Booleans 6 to 20 are derived.
struct TMZGStanSygn {
    bool Stoj = true;      // 0: shows stop
    bool Poc = false;      // 1: shows a train proceed aspect
    bool Man = false;      // 2: shows the shunting aspect
    bool Sz = false;       // 3: its substitute signal is reported lit
    bool Poc2 = true;      // 4: shows the second proceed form
    bool Stop = false;     // 5: STOP flag
    bool ZwCzasP = false;  // 6: start of a locked route whose time release runs
    bool ZwCzasK = false;  // 7: end of a locked route whose time release runs
    bool DoTrzym = false;  // 8: end of a locked route whose overlap hold runs
    bool Rm = false;       // 9
    bool Ln = false;       // 10
    bool UtwPoc = false;   // 11: start or end of a locked train route
    bool UtwMan = false;   // 12: start or end of a locked shunting route
    bool UtwP = false;     // 13: start of a locked route
    bool UtwK = false;     // 14: end of a locked route
    bool NastPoc = false;  // 15: start or end of a train route being set
    bool NastMan = false;  // 16: start or end of a shunting route being set
    bool NastP = false;    // 17: start of a route being set
    bool NastK = false;    // 18: end of a route being set
    bool Grupa = false;    // 19: start of a locked route of a route group
    bool WPrzeb = false;   // 20: listed inside a locked section or overlap
    int32_t WartSpec = 0;      // 24
    TMZGStanyAw Aw;        // 28

    bool operator==(const TMZGStanSygn&) const = default;
};

// State of a line block (20 bytes).
struct TMZGStanBLin {
    int32_t SygnWj = 0;   // 0: aspect code shown by its entry signal
    bool SWj = false;     // 4: the entry signal is cleared for a train route
    bool SWyj = false;    // 5: an exit train route has its start signal cleared
    bool SzWj = false;    // 6: the entry signal's substitute signal is on
    bool SzWyj = false;   // 7: an exit signal's substitute signal is on
    bool UtwWj = false;   // 8: an entry route is locked
    bool UtwWyj = false;  // 9: an exit route is locked
    bool ZajOdc = false;  // 10: its track circuit It1 is occupied
    TMZGStanyAw Aw;       // 11
    int32_t WartSpec = 0;     // 16

    bool operator==(const TMZGStanBLin&) const = default;
};

// State of an overlap element (8 bytes); the Booleans are derived.
struct TMZGStanDo {
    bool Nast = false;    // 0
    bool Utw = false;     // 1
    bool ZwCzas = false;  // 2
    bool Trzym = false;   // 3
    int32_t WartSpec = 0;     // 4

    bool operator==(const TMZGStanDo&) const = default;
};

// State of a sekc element (12 bytes); the Booleans are derived.
struct TMZGStanSekc {
    bool Nast = false;     // 0
    bool Utw = false;      // 1
    bool Poc = false;      // 2
    bool Man = false;      // 3
    bool Kgrs = false;     // 4
    bool BezKgrs = false;  // 5
    bool ZwCzas = false;   // 6
    int32_t WartSpec = 0;      // 8

    bool operator==(const TMZGStanSekc&) const = default;
};

// State of a level-crossing module (20 bytes): Zamk and Otw are inputs, the
// rest derived. A crossing module holds its own and its chain's state.
struct TMZGStanPrzej {
    bool Zamk = false;     // 0: reported closed
    bool Otw = true;       // 1: reported open
    bool UtwPoc = false;   // 2
    bool UtwDo = false;    // 3
    bool UtwMan = false;   // 4
    bool NastPoc = false;  // 5
    bool NastDo = false;   // 6
    bool NastMan = false;  // 7
    bool Utw = false;      // 8
    bool Nast = false;     // 9
    int32_t WartSpec = 0;      // 12
    TMZGStanyAw Aw;        // 16

    bool operator==(const TMZGStanPrzej&) const = default;
};

// State of a dependency element (24 bytes); all but WartSpec and Aw derived.
struct TMZGStanUzal {
    int32_t SygnModul = -1;  // 0: module of the engaging route's start signal
    bool K12 = false;        // 4
    bool K21 = false;        // 5
    bool UtwPoc = false;     // 6
    bool UtwDo = false;      // 7
    bool UtwMan = false;     // 8
    bool NastPoc = false;    // 9
    bool NastDo = false;     // 10
    bool NastMan = false;    // 11
    bool Utw = false;        // 12
    bool Nast = false;       // 13
    bool SygnZezw = false;   // 14
    bool ZajIt = false;      // 15
    int32_t WartSpec = 0;        // 16
    TMZGStanyAw Aw;          // 20

    bool operator==(const TMZGStanUzal&) const = default;
};

// State of a variant element (12 bytes); the Booleans are derived.
struct TMZGStanWar {
    bool K12 = false;   // 0
    bool K21 = false;   // 1
    bool Poc = false;   // 2
    bool Man = false;   // 3
    bool Nast = false;  // 4
    bool Utw = false;   // 5
    int32_t WartSpec = 0;   // 8

    bool operator==(const TMZGStanWar&) const = default;
};

// ---- Defaults of a new element (and of a copy asked for a bad index) ----
// With StartBezKn every track circuit starts occupied, a signal shows
// neither stop nor its second proceed form, a switch has no detection and a
// crossing is not reported open.

TMZGStanIt DomyslnyStanIt(bool StartBezKn);
TMZGStanTor DomyslnyStanTor(bool StartBezKn);
TMZGStanZW DomyslnyStanZW(bool StartBezKn);
TMZGStanST DomyslnyStanST(bool StartBezKn);
TMZGStanSygn DomyslnyStanSygn(bool StartBezKn);
TMZGStanPrzej DomyslnyStanPrzej(bool StartBezKn);
