#pragma once
// TIntfUZ: the field interface of one desk module, the one road by which a
// relay desk or workstation commands the field objects of the post and
// learns of their changes.
//
// The desk registers every field object it knows under its own object
// number nz, in one list per object kind (TIUZTyp); the interface maps the
// number to the element's index in the station model TSRK, or to the block
// number of the line-block manager TLBL, and maps the model's and the
// manager's notifications back to events that carry the desk's numbers. It
// also keeps the post's level crossings (registered by name, numbered by
// their position) with their barriers and road signals, runs their
// close/open sequence and reports their indications once per step.
//
// Order of use while the desk is set up: PodlaczSRK, PodlaczLBL, the
// registrations (ObjDodaj, ObjIndeksuj(-1) after each block of them,
// PrzejDodaj); afterwards the lists are fixed. The interface refers to the
// model and the manager without owning them, so both must outlive its use;
// the relays it leaves in them fall silent once the interface is gone.
//
// Bad input is no error: a kind outside 0-12 (or 9), an object number
// without an object, a crossing number outside the list or a missing
// station model makes a command do nothing and a query answer its default
// (false, 0, -1 or the empty text, as each operation says). Only the saved
// state's reader raises. Simulation thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "field/block_code.h"
#include "field/eacs.h"
#include "station/srk.h"

class TIntfUZ;
class TLBL;
class TMKom;

// Object kinds; an operation takes the kind as an int32_t. Kind 9 does not
// exist.
enum TIUZTyp : int32_t {
    uzIt = 0,         // track circuit (TSRK section)
    uzZwr = 1,        // points
    uzWk = 2,         // derailer
    uzSygnSw = 3,     // light signal
    uzSygnToP = 4,    // crossing warning signal
    uzRg = 5,         // barrier
    uzSygnDr = 6,     // road signal
    uzCzujnik = 7,    // sensor
    uzEON = 8,        // EON element
    uzBlokada = 10,   // line-block end: NrElem is the TLBL block number
    uzTorMZG = 11,    // track of the route interlocking: no model element
    uzNN = 12,        // NN group (point-operating supply circuit)
};

// One field object.
struct TIUZObiekt {
    std::string Nazwa;   // "post_element" as the desk builds it
    std::string Nazwa2;  // the element's own name; Nazwa when registered empty
    int32_t NrElem = -1; // model element index or block number; -1 none
    int32_t Nr = -1;     // the desk's object number
    TOUArrayOfInteger ListaA;  // the desk's elements that show the object
    TOUArrayOfInteger ListaB;  // kept for the desk; line blocks: [0] the end number
    // Saved with the object. Pow: the NN link of points and derailers (the
    // NN object's position in kind 12); the other four are only kept.
    int32_t Stan = 0;
    int32_t StanZgl = 0;
    int32_t Pow = 0;
    int32_t Rez4 = 0;
    int32_t Rez5 = 0;
};

// The objects of one kind.
struct TIUZListaObj {
    std::vector<TIUZObiekt> Obiekty;  // in order of registration
    // Entry nz: the position in Obiekty of object number nz, -1 none.
    // Rebuilt by ObjIndeksuj only.
    TOUArrayOfInteger Indeks;
    // Model element → the position of the one object that has it, -2 when
    // several have it. Kept current at every registration, so the relays
    // find their object without a scan.
    std::unordered_map<int32_t, int32_t> WgElem;
};

// One barrier or road signal of a crossing.
struct TIUZPrzejElem {
    std::string Nazwa;    // the element's name in the station model
    int32_t NrElem = -1;  // barrier or road-signal index; -1 / -2 not found / ambiguous
    // Barrier: 1 open, -1 closed, 0 between. Road signal: -1 both lamps
    // lit, 1 both lamps sound but not both lit, 0 a lamp burnt out.
    int32_t Stan = 0;
};

// One level crossing; its number is its position in the interface.
struct TIUZPrzej {
    std::string Nazwa;
    float CzasRg = 0.0f;     // barrier run time, s (kept, not used)
    int32_t CzasOstrz = 0;   // pre-warning before the barriers close, s
    bool Naprzem = false;    // road signals flash alternately
    // 0 open; 1 pre-warning; 2 left barriers closing; 3 right barriers
    // closing; 4 closed; 5 opening; 6 operated directly (never left).
    int32_t Faza = 0;
    int32_t Odliczanie = 0;  // pre-warning countdown, ms
    int32_t Rez6 = 0;
    bool StopL = false;      // the left / right group is held
    bool StopP = false;
    bool Sterowany = false;  // commanded through the interface at least once
    bool ZadZamk = false;    // the last command was to close
    // Road signals: 2 all lit, 1 none burnt out, 0 some burnt out; and the
    // value last reported. Every *Zgl below is the value last reported.
    uint8_t StanSD = 0;
    uint8_t StanSDZgl = 0;
    bool ZamkL = false;      // every left barrier closed
    bool ZamkLZgl = false;
    bool ZamkP = false;
    bool ZamkPZgl = false;
    bool OtwL = false;       // every left barrier open
    bool OtwLZgl = false;
    bool OtwP = false;
    bool OtwPZgl = false;
    bool Zamkniety = false;
    bool ZamknietyZgl = false;
    bool Otwarty = false;
    bool OtwartyZgl = false;
    bool Zmiana = true;      // recompute the indications at the next step
    std::vector<TIUZPrzejElem> RgL;  // left barriers
    std::vector<TIUZPrzejElem> RgP;  // right barriers
    std::vector<TIUZPrzejElem> SD;   // road signals
};

// ---- Events: the sending interface first, then nz (the desk's object
// number) or n (a crossing number) and the values of the model's or the
// manager's notification ----

using TIUZOnZmianaIt = std::function<void(TIntfUZ* Sender, int32_t nz, bool wolny, bool poWyzer)>;
using TIUZOnKnZW = std::function<void(TIntfUZ* Sender, int32_t nz, bool pl, bool mi)>;
using TIUZOnKnSygnSw = std::function<void(TIntfUZ* Sender, int32_t nz, const TSRKStanSygSw& syg)>;
using TIUZOnZmianaPN = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t i)>;
using TIUZOnZmianaNN = std::function<void(TIntfUZ* Sender, int32_t nz, bool nn)>;
using TIUZOnKnSygnToP = std::function<void(TIntfUZ* Sender, int32_t nz, bool osp1, bool osp2)>;
using TIUZOnKnRg = std::function<void(TIntfUZ* Sender, int32_t nz, bool otw, bool zamkn)>;
using TIUZOnKnSygnDrog = std::function<void(TIntfUZ* Sender, int32_t nz, bool ok1, bool ok2, bool os1, bool os2)>;
using TIUZOnCzujnik = std::function<void(TIntfUZ* Sender, int32_t nz, float v)>;
using TIUZOnCzujnikZw = std::function<void(TIntfUZ* Sender, int32_t nz)>;
using TIUZOnZmianaEON = std::function<void(TIntfUZ* Sender, int32_t nz, bool pw1, bool pw2, bool w1, bool w2)>;
using TIUZOnPrzejKn = std::function<void(TIntfUZ* Sender, int32_t n, bool zmk, bool otw)>;
using TIUZOnPrzejKnRg = std::function<void(TIntfUZ* Sender, int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp)>;
using TIUZOnPrzejKnSD = std::function<void(TIntfUZ* Sender, int32_t n, bool ok, bool os)>;
using TIUZOnLogKier = std::function<void(TIntfUZ* Sender, int32_t nz, int8_t k)>;
using TIUZOnTxLinia1 = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns, uint16_t s)>;
using TIUZOnTxPods = std::function<void(TIntfUZ* Sender, int32_t nz, uint16_t s)>;
using TIUZOnBS = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns)>;
using TIUZOnLogZaj1 = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns, bool z)>;
// A query: the handler answers it for its block (and marks it answered,
// LBLObsluzono) or returns false leaving it unanswered.
using TIUZOnSprBS = std::function<bool(TIntfUZ* Sender, int32_t nz, int32_t ns)>;
using TIUZOnBLCZmianaPulp1 = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns, const TBLCSStanPulp& stan)>;
using TIUZOnEapZmianaPulp1 = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns, const TEapSStanPulp& stan)>;
using TIUZOnEacZmianaPulp1 = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t ns, const TEacSStanPulp& stan)>;
using TIUZOnPowtSygnal = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t s)>;
using TIUZOnSyg = std::function<void(TIntfUZ* Sender, int32_t nz, int32_t n, int32_t s)>;
using TIUZOnZmianaOit = std::function<void(TIntfUZ* Sender, int32_t nz, bool wolny)>;

class TIntfUZ {
public:
    // Empty lists, no model and no manager, Tryb 0, reserved flags false.
    TIntfUZ();
    // Silences the relays left in the model and the manager; frees neither.
    ~TIntfUZ();
    TIntfUZ(const TIntfUZ&) = delete;
    TIntfUZ& operator=(const TIntfUZ&) = delete;

    // ---- Attachment (once each; a second call or none does nothing) ----

    // Attaches the station model and sets Tryb to 1; with subskrybuj the
    // twelve relays of the model's notifications are subscribed.
    void PodlaczSRK(TSRK* srk, bool subskrybuj);
    // Attaches the line-block manager (Tryb unchanged); with subskrybuj one
    // relay joins each of its sixteen listener lists.
    void PodlaczLBL(TLBL* lbl, bool subskrybuj);
    // Keeps the communication link of a networked desk (the first one given;
    // none leaves it unset). The interface does not own it.
    void PodlaczKom(TMKom* kom);
    TSRK* Model() const { return FModel; }
    TLBL* Blokady() const { return FBlokady; }
    TMKom* Kom() const { return FKom; }
    // 1 once a station model is attached (or as the saved state gave it);
    // everything that reaches the model acts only in mode 1.
    int32_t Tryb() const { return FTryb; }

    // ---- Registration ----

    // Appends an object (an empty nazwa2 takes nazwa; the five words 0). No
    // check for duplicates; the number is found by ObjIndeksuj only.
    void ObjDodaj(int32_t typ, const std::string& nazwa, const std::string& nazwa2, int32_t nrElem, int32_t nr,
                  const TOUArrayOfInteger& listaA, const TOUArrayOfInteger& listaB);
    // Appends the values to list A (B) of object nz, emptied first with czysc.
    void ObjListaADodaj(int32_t typ, int32_t nz, const TOUArrayOfInteger& wartosci, bool czysc);
    void ObjListaBDodaj(int32_t typ, int32_t nz, const TOUArrayOfInteger& wartosci, bool czysc);
    // Rebuilds the number index of kind typ, or of every kind for -1; the
    // later of two objects with one number wins. A kind whose largest number
    // is negative (or that is empty) keeps its index.
    void ObjIndeksuj(int32_t typ);

    // ---- Queries by object number ----

    bool ObjIstnieje(int32_t typ, int32_t nz) const;
    std::string ObjNazwa(int32_t typ, int32_t nz) const;
    std::string ObjNazwa2(int32_t typ, int32_t nz) const;
    int32_t ObjElemModelu(int32_t typ, int32_t nz) const;  // -1
    // Entry k (from 0) of list A / B; -1 also for k outside the list.
    int32_t ObjListaA(int32_t typ, int32_t nz, int32_t k) const;
    int32_t ObjListaB(int32_t typ, int32_t nz, int32_t k) const;
    int32_t ObjListaALiczba(int32_t typ, int32_t nz) const;  // 0
    int32_t ObjListaBLiczba(int32_t typ, int32_t nz) const;
    // The object itself; nullptr for an invalid number.
    const TIUZObiekt* Obj(int32_t typ, int32_t nz) const;

    // ---- Enumeration and lookups ----

    int32_t ObjLiczba(int32_t typ) const;
    // Object number of the i-th registered object; -1 outside 0..count-1.
    int32_t ObjNr(int32_t typ, int32_t i) const;
    // Each answers the object number of the one match, -1 for none and -2
    // when several objects match.
    int32_t ObjZnajdz(int32_t typ, const std::string& nazwa) const;    // Nazwa, exact
    int32_t ObjZnajdzPL(int32_t typ, const std::string& nazwa) const;  // Nazwa, case folded (LowerCasePL)
    int32_t ObjZnajdzNazwa2(int32_t typ, const std::string& nazwa) const;
    int32_t ObjZnajdzWgElem(int32_t typ, int32_t nrElem) const;
    // Entry k of list A equals wartosc; with k = -1 any entry does.
    int32_t ObjZnajdzWgA(int32_t typ, int32_t wartosc, int32_t k) const;

    // ---- NN links of points and derailers ----

    // Links points (derailer) nz to NN object nn: Pow := nn's position in
    // kind 12. Nothing unless both numbers are valid.
    void UstawNNZwr(int32_t nz, int32_t nn);
    void UstawNNWk(int32_t nz, int32_t nn);
    // The linked NN position (0 when never linked); -1 for an invalid number.
    int32_t NNZwr(int32_t nz) const;
    int32_t NNWk(int32_t nz) const;
    // Derailer nz opens in plus (the "otwpl" attribute); grows the flags.
    void UstawWkOtwPl(int32_t nz);
    // The flag of derailer nz; false beyond the flags.
    bool WkOtwPl(int32_t nz) const;

    // ---- Field commands (intfuz_commands.cpp). Each acts in mode 1 on an
    // object with a model element and passes the call to the model
    // unchanged; otherwise a command does nothing and a query answers false
    // or -1 ----

    void ZwrPlus(int32_t nz);
    void ZwrMinus(int32_t nz);
    bool ZwrWRuchu(int32_t nz) const;   // not in a confirmed end position
    void ZwrZamknij(int32_t nz);
    void ZwrOdmknij(int32_t nz);
    bool ZwrOdmknieta(int32_t nz) const;
    int32_t ZwrNN(int32_t nz) const;    // the model's NN index
    void WkPlus(int32_t nz);
    void WkMinus(int32_t nz);
    bool WkWRuchu(int32_t nz) const;
    void WkZamknij(int32_t nz);
    void WkOdmknij(int32_t nz);
    bool WkOdmkniete(int32_t nz) const;
    int32_t WkNN(int32_t nz) const;

    void NNWlacz(int32_t nz);
    void NNWylacz(int32_t nz);
    bool NNWlaczone(int32_t nz) const;
    // The name of the model's NN element n (a model index, as ZwrNN gives
    // it, passed on unchecked); empty without a model.
    std::string NNNazwa(int32_t n) const;

    // Axle-counter reset of section nz ("Zerowanie do niezajętości").
    void ItZeruj(int32_t nz, bool flaga);
    bool ItFlaga(int32_t nz) const;  // the axle-counter fault flag
    // Kept for desks written for a run without a model: never does anything.
    void UstawItBezModelu(int32_t nz, bool wolny);

    // The aspect of light signal nz; the flags as TSRK::NastawSygnSw takes
    // them (zapalony alone: stop; all false: dark). A signal object whose
    // name the model knows only as a semaphore works that semaphore's arms:
    // stop, the upper arm for a proceed aspect, both arms of a two-arm
    // semaphore for 60 or 40 (Krok reports its arm as a light signal's
    // state, OnKnSygnSw).
    void UstawSygnal(int32_t nz, bool zapalony, bool predkMax, bool predk100, bool predk60, bool predk40,
                     bool nastMax, bool nast100, bool nast40i60, bool manewr, bool w19, bool w20, bool w24,
                     int32_t kod1, int32_t kod2);
    // The substitute signal with its W24 indicator.
    void UstawSz(int32_t nz, bool sz, bool w24, int32_t wartosc);
    // The W21 speed indicator.
    void UstawW21(int32_t nz, int32_t wartosc, bool flaga);

    // ---- Level crossings (intfuz_crossings.cpp) ----

    // Registers a crossing and returns its number; -1 (nothing added) when a
    // crossing of that name exists. rgl, rgp, sd: comma lists of element
    // names (", " taken as ","; empty items skipped), each prefixed with
    // prefiks and looked up in the model, whose state they take.
    int32_t PrzejDodaj(const std::string& nazwa, const std::string& prefiks, const std::string& rgl,
                       const std::string& rgp, const std::string& sd, float czasRg, int32_t czasOstrz,
                       bool naprzem);
    int32_t PrzejLiczba() const { return static_cast<int32_t>(FPrzejazdy.size()); }
    // The last crossing of exactly that name; -1.
    int32_t PrzejZnajdz(const std::string& nazwa) const;
    std::string PrzejNazwa(int32_t i) const;
    // The crossing itself; nullptr for an invalid number.
    const TIUZPrzej* Przej(int32_t i) const;
    // Direct commands, which put the crossing in phase 6: a barrier group
    // (lewe / prawe) closes, opens, or with neither stops where it is; the
    // road signals go on or off.
    void SterujRogatkami(int32_t i, bool zamknij, bool otworz, bool lewe, bool prawe);
    void SterujSD(int32_t i, bool wlacz);
    // The close/open sequence: close (pre-warning CzasOstrz s, then the
    // right, then the left barriers), emergency close (no pre-warning),
    // open; all three false holds the barriers where they are.
    void PrzejPolecenie(int32_t i, bool zamknij, bool otworz, bool awaryjnie);
    // Closed and open, from the barrier groups (from the last command when
    // the crossing has no barriers); false, false for an invalid number.
    void PrzejStan(int32_t i, bool& zmk, bool& otw) const;
    // Listeners called after the events of the same name; never removed.
    void DodajOdbiorcePrzejKnRg(const TIUZOnPrzejKnRg& Odbiorca) { FOdbPrzejKnRg.push_back(Odbiorca); }
    void DodajOdbiorcePrzejKnWRg(const TIUZOnPrzejKn& Odbiorca) { FOdbPrzejKnWRg.push_back(Odbiorca); }
    void DodajOdbiorcePrzejKnSD(const TIUZOnPrzejKnSD& Odbiorca) { FOdbPrzejKnSD.push_back(Odbiorca); }

    // ---- Line blocks (intfuz_lbl.cpp). Each passes the call to the
    // manager with the block number of line-block object nz in its place
    // (ns, the block end, is the desks' entry 0 of list B); without a
    // manager or a block a Boolean is false, BLTyp -1, BLSprMO 0, a record
    // cleared, and a command does nothing. spr true only asks whether the
    // action is possible ----

    int32_t BLTyp(int32_t nz) const;
    void BLUstawStanToru1(int32_t nz, int32_t ns, const TBLStanToru& stan);
    void BLUstawStanToru2(int32_t nz, int32_t ns, const TBLStanToru& stan);
    void BLNadajFlage(int32_t nz, int32_t n, bool wartosc);
    void BLUstawIt(int32_t nz, int32_t ns, bool wolny);
    uint8_t BLSprMO(int32_t nz, int32_t ns) const;
    void BLPrzekazKod(int32_t nz, uint16_t kod);
    bool BLSprMP(int32_t nz, int32_t ns) const;
    bool BLDKo(int32_t nz, int32_t ns, bool spr);
    bool BLDPo(int32_t nz, int32_t ns, bool spr);
    bool BLDSKP(int32_t nz, int32_t ns, bool spr);
    bool BLSKP(int32_t nz, int32_t ns, bool spr);
    void BLZwolnienieIt1(int32_t nz, int32_t ns);
    bool BLWbl(int32_t nz, int32_t ns, bool spr);
    bool BLPrzygotujKo(int32_t nz, int32_t ns, bool spr);
    bool BLOWbl(int32_t nz, int32_t ns, bool spr);
    TBLCSStanPulp BLStanPulpBLC(int32_t nz, int32_t ns) const;
    bool BLKo(int32_t nz, int32_t ns, bool spr);
    void BLDPoZwolnij(int32_t nz, int32_t ns);
    bool BLDKoOds(int32_t nz, int32_t ns, bool spr);
    bool BLDSKPWcisnij(int32_t nz, int32_t ns, bool spr);
    bool BLDPoz(int32_t nz, int32_t ns, bool spr);
    bool BLPo(int32_t nz, int32_t ns, bool spr);
    bool BLPoz(int32_t nz, int32_t ns, bool spr);
    bool BLDPoImpuls(int32_t nz, int32_t ns, bool spr);
    TEapSStanPulp BLStanPulpEap(int32_t nz, int32_t ns) const;
    bool BLDKoOdsEap(int32_t nz, int32_t ns, bool spr);
    bool BLPozEap(int32_t nz, int32_t ns, bool spr);
    TEacSStanPulp BLStanPulpEac(int32_t nz, int32_t ns) const;
    bool BLAZK(int32_t nz, int32_t ns, bool spr);
    // The classes of the signals of point k of an Eac line.
    void BLUstawOdstep(int32_t nz, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4);
    void BLUstawOdstep2(int32_t nz, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4);
    bool BLPzkOdwolaj(int32_t nz, int32_t ns, bool spr);
    bool BLOStop(int32_t nz, int32_t ns, bool spr);
    // The two indication flags of section k of an Eac line; untouched
    // without a block.
    void BLStanOdstepu(int32_t nz, int32_t k, bool& a, bool& b) const;
    bool BLPzk(int32_t nz, int32_t ns, bool spr);
    bool BLStop(int32_t nz, int32_t ns, bool spr);
    bool BLZwbl(int32_t nz, int32_t ns, bool spr);
    bool BLZwop(int32_t nz, int32_t ns, bool spr);

    // ---- Step and saved state ----

    // Once per simulation step with its simulated ms: every crossing in
    // number order recomputes and reports its indications and runs its
    // sequence; a semaphore standing for a signal object whose arm changed
    // class is reported by OnKnSygnSw.
    void Krok(int32_t dt);
    // The record: the object and crossing count, Tryb, the reserved flags,
    // the five words of every object, every crossing's phase, countdown,
    // flags and element states (intfuz_state.cpp).
    void ZapisStanu(TStream& Strumien) const;
    // Raises EORVAError "TIntfUZ.OdczytStanu: Niezgodna liczba obiektów przy
    // odczycie" (nothing read) when the count differs from the registered
    // objects and crossings, and "TIntfUZ.OdczytStanu: Błąd przy odczycie"
    // when the stream ends early (the interface's own record is read back,
    // so nothing changes). Every crossing recomputes and reports at the next
    // step. True after a complete read.
    bool OdczytStanu(TStream& Strumien);

    // ---- Events ----

    // From the station model, by kind: 0, 1, 2, 3, 12, 12, 4, 5, 6, 7, 7, 8.
    TIUZOnZmianaIt OnZmianaIt;
    TIUZOnKnZW OnKnZw;
    TIUZOnKnZW OnKnWk;
    // The tenth flag (GrVMax) is set for a proceed lamp of a signal of type
    // 30-47 or 130-147.
    TIUZOnKnSygnSw OnKnSygnSw;
    TIUZOnZmianaPN OnZmianaPN;
    TIUZOnZmianaNN OnZmianaNN;
    TIUZOnKnSygnToP OnKnSygnToP;
    TIUZOnKnRg OnKnRg;
    TIUZOnKnSygnDrog OnKnSygnDrog;
    TIUZOnCzujnik OnCzujnik;
    TIUZOnCzujnikZw OnCzujnikZw;
    TIUZOnZmianaEON OnZmianaEON;
    // From the crossing step (n the crossing number).
    TIUZOnPrzejKn OnPrzejKn;
    TIUZOnPrzejKnRg OnPrzejKnRg;
    TIUZOnPrzejKn OnPrzejKnWRg;
    TIUZOnPrzejKnSD OnPrzejKnSD;
    // From the line-block manager (kind 10): the block number is replaced by
    // the number of the one line-block object of that block.
    TIUZOnLogKier OnLogKier;
    TIUZOnTxLinia1 OnTxLinia1;
    TIUZOnTxPods OnTxPods;
    TIUZOnBS OnZmObwS1;
    TIUZOnLogZaj1 OnLogZaj1;
    TIUZOnSprBS OnSprdSKP1;
    TIUZOnSprBS OnSprodSKP1;
    TIUZOnBLCZmianaPulp1 OnBLCZmianaPulp1;
    TIUZOnEapZmianaPulp1 OnEapZmianaPulp1;
    TIUZOnSprBS OnSprKo1;
    TIUZOnEacZmianaPulp1 OnEacZmianaPulp1;
    TIUZOnPowtSygnal OnPowtSygnal;
    TIUZOnSprBS OnSprZwbl1;
    TIUZOnSyg OnSygP;
    TIUZOnSyg OnSygN;
    TIUZOnZmianaOit OnZmianaOit;

private:
    // The list of a kind; nullptr for 9 and kinds outside 0-12.
    TIUZListaObj* FLista(int32_t typ);
    const TIUZListaObj* FLista(int32_t typ) const;
    // Object nz of a kind; nullptr when the number is not valid.
    TIUZObiekt* FObj(int32_t typ, int32_t nz);
    // The model element of object nz in mode 1; -1 otherwise.
    int32_t FElem(int32_t typ, int32_t nz) const;
    static void FIndeksujListe(TIUZListaObj& Lista);
    // Pow of points or derailer nz := the position of NN object nn.
    void FUstawNN(int32_t typ, int32_t nz, int32_t nn);
    // The number of the one object that Pasuje accepts; -1 none, -2 several.
    template <class FPasuje>
    int32_t FZnajdz(int32_t typ, FPasuje Pasuje) const;
    // The position of the one object of a kind that stands for model element
    // (or block) n; -1 none, -2 several.
    int32_t FPozWgElem(int32_t typ, int32_t n) const;

    // ---- Relays (intfuz_events.cpp) ----
    // Fires the desk event E with the number of the one object of kind typ
    // that stands for model element or block n.
    template <class TZdarzenie, class... TArg>
    void FPrzekaz(const TZdarzenie& E, int32_t typ, int32_t n, const TArg&... Arg);
    // The same for a line-block query; false when E is unassigned or not
    // exactly one object has block nb.
    bool FPytaj(const TIUZOnSprBS& E, int32_t nb, int32_t ns);
    void FRelayKnSygnSw(int32_t n, const TSRKStanSygSw& syg);
    void FRelayKnRg(int32_t n, bool otw, bool zamkn);
    void FRelayKnSygnDrog(int32_t n, bool ok1, bool ok2, bool os1, bool os2);

    // ---- Crossings (intfuz_crossings.cpp) ----
    TIUZPrzej* FPrzej(int32_t i);
    // Registers the elements of one comma list in the group of crossing i
    // and in the index of model elements to crossing elements.
    void FDodajElementy(int32_t i, std::vector<TIUZPrzejElem> TIUZPrzej::*Grupa, const std::string& Lista,
                        const std::string& prefiks, bool Rogatki);
    void FKrokPrzejazdu(int32_t i, int32_t dt);
    // The indications of a crossing from its element states and phase.
    static void FPrzelicz(TIUZPrzej& p);
    // Fires the events of the indications that changed since they were last
    // reported; zmkPrzed, otwPrzed: PrzejStan before the recomputation.
    void FRaportuj(int32_t i, TIUZPrzej& p, bool zmkPrzed, bool otwPrzed);

    // ---- Line blocks (intfuz_lbl.cpp) ----
    // The block of line-block object nz while a manager is attached; -1.
    int32_t FNrBloku(int32_t nz) const;
    // A desk operation (nb, ns, spr) of the manager on object nz's block.
    bool FBLOperacja(int32_t nz, int32_t ns, bool spr, bool (TLBL::*Operacja)(int32_t, int32_t, bool));

    // ---- Saved state (intfuz_state.cpp) ----
    // The objects of all kinds and the crossings.
    int32_t FLiczbaWStanie() const;
    // Items from Tryb on, written or read by the visitor.
    template <class V>
    void FPolaStanu(V& v);

    TSRK* FModel = nullptr;
    TLBL* FBlokady = nullptr;
    TMKom* FKom = nullptr;
    int32_t FTryb = 0;
    bool FRez1 = false;
    bool FRez2 = false;
    bool FRez3 = false;
    // Kinds 0-8, 10, 11, 12 in this order.
    TIUZListaObj FListy[12];
    std::vector<bool> FWkOtwPl;
    std::vector<TIUZPrzej> FPrzejazdy;
    // Model barrier / road-signal index → its places in the crossings (the
    // crossing number, the group and the position in it).
    struct TMiejscePrzej {
        int32_t Przej;
        std::vector<TIUZPrzejElem> TIUZPrzej::*Grupa;
        int32_t Poz;
    };
    std::unordered_map<int32_t, std::vector<TMiejscePrzej>> FRgWPrzej;
    std::unordered_map<int32_t, std::vector<TMiejscePrzej>> FSDWPrzej;
    // Light-signal objects without a light signal in the model but with a
    // semaphore of their name: the object number → the semaphore and the
    // arm class last reported (-3 none yet). Found again after a
    // registration (FSemaforyGotowe false).
    struct TIUZSemafor {
        int32_t Ks = -1;
        int32_t Klasa = -3;
    };
    std::map<int32_t, TIUZSemafor> FSemafory;
    bool FSemaforyGotowe = false;
    void FZnajdzSemafory();
    void FKrokSemaforow();
    std::vector<TIUZOnPrzejKnRg> FOdbPrzejKnRg;
    std::vector<TIUZOnPrzejKn> FOdbPrzejKnWRg;
    std::vector<TIUZOnPrzejKnSD> FOdbPrzejKnSD;
    // The relays in the model and the manager reach the interface through
    // this cell, which the destructor empties.
    std::shared_ptr<TIntfUZ*> FZywy;
};
