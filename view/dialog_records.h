#pragma once
// The records that the situation view's dialogs hand to the executing
// routines and that travel in network message kind 21: one placement of a
// consist, one command to a consist and one written order.
//
// Stream forms: the fields in the order given below, written into and read
// from a message buffer (core/state_stream.h) at the caller's position.
// A read from a remote view is outside input: a text longer than its bound
// or a real that is not finite refuses the whole record (the reader returns
// false). Reading past the end of the buffer fails the position and reads
// zero, false and empty values, as the buffer does; the executing routines
// refuse what such a record cannot name.

#include <cstdint>
#include <string>

#include "core/types.h"

// Longest train number (consist name) a record may carry, bytes.
inline constexpr std::size_t KPSTNazwaMax = 64;
// Longest composition text, bytes.
inline constexpr std::size_t KPSTZestMax = 16384;
// Longest other text (signal lists, track lists, kilometres), bytes.
inline constexpr std::size_t KPSTTekstMax = 1024;

// One placement of a consist: before a signal, at a point of a track piece,
// or as an arrival from a neighbouring post.
struct TPSTUParamUstaw {
    std::string post;  // post that is to carry it out (empty: this one); not streamed
    std::string nazwa;  // 1: consist number
    std::string zest;   // 2: composition, triples joined by ","
    float dlugosc = 0.0f;  // 3: total length, m
    bool trakcjaEl = false;  // 4: an element has electric traction
    bool trakcjaSp = false;  // 5: an element has non-electric traction
    bool drezyna = false;    // 6: an element is a draisine
    int32_t lokLuz = 0;      // 7: locomotives when the consist is locomotives only, else 0
    float vp = 0.0f;         // 8: start speed, km/h
    bool manewr = false;     // 9: shunting movement
    std::string sygn;        // 10: signal name
    float odl = 0.0f;        // 11: distance before the signal, m
    int32_t odc = -1;        // 12: track piece of the point, -1 none
    float poz = 0.0f;        // 13: position along the track piece, m
    bool odwr = false;       // 14: placing direction at the point
    std::string kier;        // 15: arrival direction key
    std::string tor;         // 16: arrival track key
    std::string toralt;      // 17: alternative arrival tracks, comma list
    std::string opis;        // 18: "luzem", "<n> lok. luz.", "drezyna" or empty
    float zwloka = 0.0f;     // 19: arrival delay, minutes
    bool nazmk = false;      // 20: dispatch onto a closed track
    bool bezzap = false;     // 21: without announcement and block handling
};

// One command to a consist (the codes are those of PSTPPolecenie).
struct TPSTPParamPol {
    int32_t nr = -1;         // 1: the consist's index, -1: find it by nazwa
    std::string nazwa;       // 2: the consist's number
    int32_t polecenie = 0;   // 3: command code
    std::string tekst;       // 4: signal name (20), new number (30), "R" (0)
    int32_t grupa = 0;       // 5: vehicle group for code 0, counted from 1
};

// One written order to a consist: the check boxes and edits of the order
// dialog.
struct TPSTPParamRoz {
    int32_t nr = -1;         // 1
    std::string nazwa;       // 2
    bool poOtrzRoz = false;  // 3: run on receiving this order alone
    bool sem = false;        // 4: pass the named signals at stop
    bool unSBL = false;      // 5: automatic block signals invalid
    bool manZaW5 = false;    // 6: shunting past W5 up to a kilometre
    bool jntzStc = false;    // 7: onto an occupied station track
    bool jntzSzl = false;    // 8: onto an occupied line track
    bool doKm = false;       // 9: to a kilometre and back
    bool postoj = false;     // 10: standing on the line
    std::string semTekst;    // 11: signal names for sem
    std::string manZaW5Km;   // 12: kilometre for manZaW5
    std::string km;          // 13: kilometre of doKm and postoj
    std::string godz;        // 14: return time "hh:mm"
    std::string od1, do1, vm1;  // 15-17: first restriction: from km, to km, Vmax
    std::string od2, do2, vm2;  // 18-20
    std::string od3, do3, vm3;  // 21-23
    bool czolo1 = false;     // 24: the restriction applies to the head of the train
    bool czolo2 = false;     // 25
    bool czolo3 = false;     // 26
};

// The stream forms. A write appends at the position; a read fills the
// record (post left empty) and returns false when it must be refused: a
// field ran past the end of the buffer (the position is then failed), or a
// value breaks its bound.
void ZapiszParam(TOUArrayOfByte& buffer, const TPSTUParamUstaw& param, int32_t& position);
bool OdczytajParam(const TOUArrayOfByte& buffer, int32_t& position, TPSTUParamUstaw& param);
void ZapiszParamPol(TOUArrayOfByte& buffer, const TPSTPParamPol& param, int32_t& position);
bool OdczytajParamPol(const TOUArrayOfByte& buffer, int32_t& position, TPSTPParamPol& param);
void ZapiszParamRoz(TOUArrayOfByte& buffer, const TPSTPParamRoz& param, int32_t& position);
bool OdczytajParamRoz(const TOUArrayOfByte& buffer, int32_t& position, TPSTPParamRoz& param);
