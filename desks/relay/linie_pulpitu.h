#pragma once
// What the relay desks (the table desk and the route-interlocking desk base)
// do alike with their line blocks and level crossings: buttons named after
// an element with a key, the line-block and barrier keys, the windows of the
// block ends with their alarm requests, the sections and far-end lamps and
// the block signals of an automatic-block line. The desk elements are found
// by name; an element the desk lacks is -1 and is left alone.

#include <cstdint>
#include <functional>
#include <string>

#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/tablica_nastawcza.h"
#include "field/intfuz.h"
#include "interlocking/mzg_states.h"

// How a desk button was worked.
enum TRuchPrzycisku : int32_t { RuchWcisniecie = 0, RuchWyciagniecie = 1, RuchZwolnienie = 2 };

// The element whose name followed by "_" begins the button's name: the
// elements are tried in order, the first that begins the text takes it and
// shortens it to the rest (the key), later elements are compared with the
// rest. -1 when none took it; Klucz is then unchanged.
int32_t KluczElementu(int32_t Liczba, const std::function<std::string(int32_t)>& Nazwa, std::string& Klucz);

// The counter of that name counting (on) or stopped (off: the count
// advances at each on-and-off cycle); the lamp of that name on or off.
void LicznikUstaw(TPulpit& p, const std::string& Nazwa, bool Wl);
void LampkaUstaw(TPulpit& p, const std::string& Nazwa, bool Wl);

// The line-block key Klucz of block object nz (named B, worked from end ns)
// pressed, pulled or released: the block's command by its family (types
// 0-3 BLC, 4-7 Eap, 8-9 Eac), with the counters and lamps that go with it.
void KlawiszBlokady(TIntfUZ& u, TPulpit& p, int32_t nz, int32_t ns, const std::string& B, const std::string& Klucz,
                    TRuchPrzycisku Ruch);

// The alarm requests of one line block: the continuous bell, the bell and
// the code-exchange lamp.
struct TAlarmyBloku {
    bool DzwBP = false;
    bool Dzw = false;
    bool Przetw = false;

    bool operator==(const TAlarmyBloku&) const = default;
};

// The slot groups B + "_pit", "_pit1", "_pit2" of a block's two sections.
void WskazOdcinkiBloku(TPulpit& p, const std::string& B, bool a, bool b);
// The far end's route lamps B + "_pwjz"/"_pwjc", "_pwyjz"/"_pwyjc" and slot
// lamps "_pwyjsb", "_pwyjsc".
void WskazPrzebiegiDalekie(TPulpit& p, const std::string& B, bool a, bool b);

// The windows of block B's end on the desk; each keeps the block's alarm
// requests in s and answers false when the desk shows nothing of the block
// (s is then untouched).
bool WskazOknoBLC(TMNBazP& d, const std::string& B, const TBLCSStanPulp& r, TAlarmyBloku& s);
// Eap: the slot lamps "_prz" and "_odj", else the lamp pairs "_przb"/"_przc"
// and "_odjb"/"_odjc"; with ZwyklaLampa a missing "_przb" ("_odjb") falls
// back to the lamp "_prz" ("_odj").
bool WskazOknoEap(TMNBazP& d, const std::string& B, const TEapSStanPulp& r, bool ZwyklaLampa, TAlarmyBloku& s);
// Eac: the lamps "_prz" and "_odj"; with Szczeliny a desk without the lamp
// "_prz" shows both as slot lamps, without it such a desk shows nothing.
// Sections beyond the third (LPit1 above 3) come from the block: section k
// (from 0, k = 3 .. LPit1 - 1) lights the element "_pit" + (k + Przesun).
bool WskazOknoEac(TMNBazP& d, TIntfUZ& u, int32_t nz, const std::string& B, const TEacSStanPulp& r, int32_t LPit1,
                  bool Szczeliny, int32_t Przesun, TAlarmyBloku& s);

// A block signal of an automatic-block line: list B entry Wpis of block
// object nz (the last entry for the repeater) shown with state s.
void SygnalLinii(TIntfUZ& u, int32_t nz, int32_t Wpis, int32_t s, bool Powtarzacz);

// The barrier key Klucz of crossing c (named C) pressed, pulled or released.
// Czas is the crossing's pre-warning countdown (ms; -1 none, 0 idle, 1 run
// out), CzasOstrz the pre-warning's length; Trzymany: the interlocking holds
// the crossing, so its barriers do not open.
void KlawiszPrzejazdu(TIntfUZ& u, TPulpit& p, int32_t c, const std::string& C, const std::string& Klucz,
                      TRuchPrzycisku Ruch, int32_t& Czas, int32_t CzasOstrz, bool Trzymany);
// The barrier-monitoring lamps C + "_zrg", "_org", "_zrgl", "_zrgp", "_orgl",
// "_orgp" of crossing n, and its road signals kept on while it is not open
// or its pre-warning runs (unless Czas is negative).
void WskazRogatki(TMNBazP& d, TIntfUZ& u, int32_t n, int32_t Czas, bool zmkl, bool zmkp, bool otwl, bool otwp);
// The road-signal lamp C + "_knsd" and the counter C + "_lusd".
void WskazSygnalyDrogowe(TMNBazP& d, const std::string& C, bool ok, bool os);

// ---- Registering the line blocks ----

class TSRK;
class TMZG;

// The block type of a "typ" value ("BLC" 0, "Eap" 4, "Eac" 8, else -1) with
// the whole-line variants: "calyods" "1" makes 0 into 3 and 4 into 7,
// otherwise "caly" "1" makes 0 into 2, 4 into 6 and 8 into 9.
int32_t TypBloku(const std::string& Typ, const std::string& Caly, const std::string& CalyOds);
// A section circuit (kind 0) or block signal (kind 3) of line block objects:
// a new object with the next free number Nastepny and list B, or the
// existing one of that name, which gets list B when it has none. Its number.
int32_t RejestrujObiektBloku(TIntfUZ& u, int32_t Typ, const std::string& Nazwa, int32_t Elem, int32_t& Nastepny,
                             const TOUArrayOfInteger& B);
// The sections of Eac line block i whose circuits and signals are named
// after T ("it" + c, "O" + s, "P" + s): registered from section 1 on while
// the model has them (or up to LKOds), with the numbering reversed from
// NrOdsP when that is not 0. ListaB receives the signals' object numbers in
// pairs after its first entry until a section lacks its "P" signal
// (Niepelna); Sekcje counts the sections registered. With WgPrzedrostka a
// signal the model lacks by its name is the first whose name begins with it
// and "_", and takes that full name (the relay desks' rule).
struct TOdcinkiEac {
    int32_t Sekcje = 0;
    bool Niepelna = false;
};
TOdcinkiEac RejestrujOdcinkiEac(TIntfUZ& u, const TSRK* SRK, int32_t i, const std::string& T, int32_t LKOds,
                                int32_t NrOdsP, int32_t& NrIt, int32_t& NrSygn, TOUArrayOfInteger& ListaB,
                                bool WgPrzedrostka);
// The number of section lamps B + "_pit1", "_pit2", ... the desk has (slot
// lamps or slot groups), at most 50.
int32_t LiczbaLampOdcinkow(TPulpit& p, const std::string& B);
// The section circuits of BLC or Eap line block i that the model has:
// T + "it1" (else T + "it") as section 0, T + "it2" as section 1.
void RejestrujOdcinkiBLC(TIntfUZ& u, const TSRK* SRK, int32_t i, const std::string& T, int32_t& NrIt);

// The two line-track states that a route interlocking's line-block state
// gives the block: the entry side (Wj: entry signal cleared, its route
// locked, its substitute signal, the aspect it shows) and the exit side
// (Wyj: an exit signal cleared, showing -2, its route locked, a substitute
// signal).
void StanyToruBloku(const TMZGStanBLin& s, TBLStanToru& Wj, TBLStanToru& Wyj);

// The interlocking's aspect command for signal nz to the field: v1 the
// signal's speed code, v2 the next signal's (-2 line speed, 100, 60, 40,
// -4 shunting, others stop). A speed above 40 that is neither 60 nor 100
// sets the speed indicator to v1 div 10 and is shown as 100 (above 100),
// 60 (above 60) or 40.
void SterujSygnalem(TIntfUZ& u, int32_t nz, int32_t v1, int32_t v2, bool w19, bool w20, bool w24);

// ---- The field's reports shown alike ----

// The aspect code the interlocking learns from a field signal's lamps,
// speeds before stop: -3 the second proceed form (a distant or repeater
// signal's own warning, another signal's SamoP at line speed), -2 line
// speed, 100, 60, 40, 0 stop, -4 the shunting aspect (not of a distant or
// repeater signal), -1 none of these.
int32_t KodSygnaluPola(const TSRKStanSygSw& s, bool Powtarzacz);
// Field signal nz's lamps on the desk (its object's list A entries 0 to 2:
// the first on at stop or on its own warning, the second on a proceed
// aspect, the third blinking with the white lamp's blinking, else on with
// it) and the aspect code the interlocking learns (KodSygnaluPola).
int32_t WskazSygnalPola(TIntfUZ& u, TPulpit& p, int32_t nz, const TSRKStanSygSw& s, bool Powtarzacz);
// The voltage i of the points' setting-voltage group nz (list A): the lamp
// of entry 1 and the slot lamp of entry 2 lit above 0, the gauge of entry
// 3 at i / 40 within 0..1.
void WskazNapiecieNN(TIntfUZ& u, TPulpit& p, int32_t nz, int32_t i);
// The group switched on (nn) or off: the lamp of entry 0 lit while off,
// that of entry 4 while on, the board's item nz following it.
void WskazWlaczenieNN(TIntfUZ& u, TPulpit& p, TTablNast& t, int32_t nz, bool nn);

// Every track-circuit object with a field element reported once through
// u's OnZmianaIt with the station model's state, as though it had just
// changed: the model reports a section only when it changes, so a desk
// learns the states of the start this way. Nothing without a model or a
// handler.
void OdswiezOdcinkiPola(TIntfUZ& u);

// ---- Naming conventions of the desk's other elements ----

// The first lamp of signal N: N + "n" for a shunting signal ("Tm..."),
// N + "p" for a repeater ("To...", or "Sp" starting within its first four
// characters), else N + "c".
std::string PierwszaLampaSygnalu(const std::string& N);
// The setting-voltage groups of the points (kind 1) and derailer (kind 2)
// objects, in object order: the model's NN element's name, else the
// element's "nn" attribute (AtrNN of the object number), "NN1" for none or
// "0"; a group object (kind 12) is added with the next number when new,
// and the element linked to it. Its list A holds the group's lamps of desk
// p; without a desk it is empty.
void RejestrujGrupyNN(TIntfUZ& u, TPulpit* p, const std::function<std::string(int32_t)>& AtrNN);
// The board's points items, one per points or derailer element (Jest) and
// one per coupled pair (Para, -1 none), labelled with the names (Nazwa)
// joined by "/" in natural order, then its NN group items; then both made.
void WypelnijTabliceNastawcza(TTablNast& t, TIntfUZ& u, int32_t LiczbaZW, const std::function<bool(int32_t)>& Jest,
                              const std::function<int32_t(int32_t)>& Para,
                              const std::function<std::string(int32_t)>& Nazwa);
// A crossing C on the desk: its lamps C + "_ks" and "_awz" switched on;
// its pre-warning countdown's start, 0 when the desk has a close button
// ("_zrg", "_zrgp" or "_zrgl"), else -1.
int32_t PrzygotujPrzejazd(TPulpit& p, const std::string& C);

// ---- Points and countdowns ----

// The detected position of switch n of route interlocking m, whose state
// Stan is: plus (minus) where it is commanded and reported so without an
// alarm, for a coupled pair on both; given to the interlocking for n and its
// partner, and returned in Plus and Minus.
void UstalKontroleZW(TMZG& m, int32_t n, const TMZGStanZW& Stan, bool& Plus, bool& Minus);
// Points x thrown in the field: a derailer (Wykolejnica) by its own
// commands, other points by theirs.
void RzucZwrotnice(TIntfUZ& u, int32_t x, bool Wykolejnica, bool Plus);
// The board's key of points x (a derailer when Wykolejnica) unlocked
// (Odmknij) or locked in the field.
void KluczZwrotnicy(TIntfUZ& u, int32_t x, bool Wykolejnica, bool Odmknij);
// Whether n, and not its coupled element m, takes the field command of a
// pair for a request of plus (else minus): a derailer coupled with points
// opens first and closes last (its open position is plus when OtwPlus);
// between two of one kind the lower index goes first.
bool PierwszaWParze(int32_t n, bool WkN, bool OtwPlusN, int32_t m, bool WkM, bool OtwPlusM, bool Plus);
// Counts the crossings' pre-warnings down by dt to 1; true when one
// reached 1 in this step.
bool OdliczOstrzezenia(TOUArrayOfInteger& CzasPrzej, int32_t dt);
// Counts the points' supervision down by dt to 0; Uplynal(n) for each that
// reached 0 in this step.
void OdliczKontrole(TOUArrayOfInteger& Czas, int32_t dt, const std::function<void(int32_t)>& Uplynal);

// The block circuit's report of end ns of block object nz, taken for the
// end the desk works (Koniec) or for 0: the interlocking Zal learns the
// state the block gives its signal and, unless on an Eac line, the block's
// permission. False when not taken.
template <class TZal>
bool ZmianaObwoduBloku(TIntfUZ& u, TZal& Zal, int32_t nz, int32_t ns, int32_t Koniec)
{
    if (ns != Koniec && ns != 0) return false;
    Zal.UstawBLinStanSyg(nz, u.BLSprMO(nz, Koniec));
    const int32_t typ = u.BLTyp(nz);
    if (typ != 8 && typ != 9) Zal.UstawBLinMP(nz, u.BLSprMP(nz, Koniec));
    return true;
}
