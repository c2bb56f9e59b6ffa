#pragma once
// TPostR: the simulated neighbouring station next to the player's post.
//
// The station owns its operator on duty (a surname drawn from a list, a man
// or a woman), its end of every line track that joins it to the player's
// post (the slots of TorySzl, numbered by the track-list text Tory), the
// trains it is about to send (the departure queue and one queue per track)
// and the operator's scheduled actions. It reads no files: its owner, the
// neighbour-lines manager, writes the settings and the track-list text,
// binds the events, hands it trains (DodajPociag) and drives it through
// simulated time (UstawCzas), which runs the step Krok in sub-steps of at
// most one second.
//
// The station acts on the rest of the simulation only through its events.
// Every reply of its operator is a scheduled action (TPROdp) that the step
// carries out when its delay has run down; an event without a handler is
// skipped, and a Boolean query without a handler answers false (SprMK:
// true). Handlers run synchronously inside the step; an action scheduled
// there is first counted down in the next step. A handler may schedule
// actions and change a track's flags through the station's operations, but
// it must not rewrite the track list or add trains while the step runs.
//
// A slot number outside TorySzl, or a slot that holds no track, is absent
// for every operation that takes one: queries answer false, -1 or an empty
// text and commands do nothing.
//
// Times: the week time is a double in days (0 <= t < 7, day 0 Monday); all
// timers are 32-bit millisecond countdowns clamped at 0. Random delays go
// through the program's generator (core/utils.h Random). Simulation thread
// only; no lock.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"

class TPostR;

// One train, in the departure queue or in a track queue.
struct TPRPoc {
    TOUArrayOfInteger ToryKand;  // candidate line-track slots, in the caller's order
    bool DoKm = false;           // runs only to a km point of the line and back
    bool DlaZMK = false;         // may only use a track whose ZMK equals this
    int32_t Prior = 0;           // 1..4, larger is more urgent; 2 is a freight train
    int32_t VWyj = 0;            // exit speed, km/h
    std::string Numer;           // at most 64 characters, no blanks or tabs
    std::string Obieg;           // at most 64 characters; "0"
    std::string Zestaw;          // consist text
    std::string Opis;            // description text as passed in
    std::string NumerW4;         // at most 16 characters
    std::string Tekst10;         // at most 16: signal marking for OnWyjazd
    std::string Tekst11;         // at most 16: time value for OnWyjazd
    std::string Cel;             // at most 16: hold key
    int32_t TOdj = 0;            // ms relative to the planned departure, negative before it
    bool Usun = false;           // marked for removal
    bool Pozw = false;           // may leave
    bool ZadPozw = false;        // permission asked by telephone
    bool ZglSn = false;          // reported over the second line
    bool OdjZapow = false;       // departure announced or reported
    bool WblZad = false;         // block action requested
    bool NmpZapl = false;        // "cannot be sent yet" reminder scheduled
    bool Zatrz = false;          // held back

    bool operator==(const TPRPoc&) const = default;
};

// One line track (one slot of TorySzl). The fields up to PoznWygSWj come
// from the track-list text; the rest start cleared when it is written.
struct TPRTor {
    bool Uzyty = false;
    std::string Nazwa;  // at most 8 characters
    int32_t LiczbaOds = 0;
    bool KierW = false;
    bool KierN = false;
    bool Blok = false;
    bool BlokZA = false;
    bool BlokA = false;
    bool Blok1Kier = false;
    bool Krotki = false;
    bool BlokPr = false;
    bool PoznWygSWj = false;

    bool R2K = false;
    bool TZP = false;
    bool ZMK = false;
    std::string Wstrzymanie;  // hold list, at most 32 characters
    std::vector<TPRPoc> Pociagi;
    std::string NumerWj;      // texts of at most 64 characters from here on
    std::string NumerP;
    std::string NumerSzl;
    TOUArrayOfString Numery;
    int32_t TTryb = 0;
    int32_t Tryb = 0;
    int32_t TTrybP = 0;
    int32_t TrybP = 0;
    int32_t TPozw = 0;
    int32_t TSprSZ = 0;
    int32_t TCoZ = 0;
    bool SemWj = false;
    bool SemWyj = false;
    bool UtwWj = false;
    bool UtwWyj = false;
    bool SemWjZgl = false;
    bool SemWyjZgl = false;
    bool UtwWjZgl = false;
    bool UtwWyjZgl = false;
    bool ItZajete = false;
    bool DozSemWyj = false;
    bool DozUtwWyj = false;
    bool StanMW = false;
    bool StanMO = false;
    bool StanSZ = false;
    bool StanMK = false;
    bool Wbl2 = false;
    bool PytCoWyj = false;
    std::string NumerOdj;
    bool Szl = false;
    std::string NumerPoz;
    bool Wbl = false;
    std::string NumerPrzyj;
    std::string GodzPrzyj;
    std::string NumerPrzej;
    std::string GodzPrzej;
    std::string NumerR2K;
    std::string GodzR2K;
    std::string NumerPoz2;
    TOUArrayOfString Numery2;  // the last released numbers, at most 8
    int32_t TAwj = 0;

    bool operator==(const TPRTor&) const = default;
};

// One scheduled action of the operator.
struct TPROdp {
    int32_t Rodzaj = 0;
    int32_t T = 0;        // ms until due, at least 1 when scheduled
    std::string Klucz1;   // keys of at most 128 characters
    std::string Klucz2;
    std::string Klucz3;
    // The action's place in the walk of the step that runs now; -1 for an
    // action scheduled during that walk. Not part of the saved state.
    int32_t Kolejnosc = -1;
};

// The description of one train for the telephone messages: the C parts come
// from DodajPociag, the V parts from the conversation.
struct TPROpisPoc {
    std::string Numer;
    std::string C, CZ, CD, CO, CP;
    std::string V, VZ, VD, VO, VP;
    bool Uzp = false;     // the Z parts have been told
    int32_t TWyg = 0;     // ms until the V parts expire
    int32_t TUzp = 0;     // ms until Uzp clears

    bool operator==(const TPROpisPoc&) const = default;
};

// A text the operator repeats when he confirms.
struct TPRPowtTel {
    std::string Tekst;
    std::string Klucz;  // at most 16 characters

    bool operator==(const TPRPowtTel&) const = default;
};

// A level-crossing fault report.
struct TPRUsterka {
    std::string Ogr;   // at most 32 characters
    std::string Tory;  // at most 32 characters, comma-separated track names

    bool operator==(const TPRUsterka&) const = default;
};

// What changes while the station runs: the part of the station that its
// saved state carries, besides the settings PrOp and PrDod.
struct TPostRStan {
    double Czas = 0.0;  // week time of the last step; 0 never advanced
    int32_t NrDyzurnego = 0;
    bool Kobieta = false;
    std::vector<TPRPoc> KolejkaOdj;
    std::vector<TPRTor> TorySzl;
    std::vector<TPROdp> Zdarzenia;
    std::vector<TPRUsterka> UsterkiPrzej;
    int16_t TCoWyj = 0;
    std::vector<TPROpisPoc> OpisyPoc;
    int32_t TKoniec = -2;  // > 0 countdown, -1 just hung up, -2 none
    bool Rozlaczyl = false;
    int32_t TRozlaczyl = 0;
    std::vector<TPRPowtTel> PowtTel;
    int32_t TOdDzw = 3600000;
};

// ---- Events (Sender first) ----

using TPRNotify = std::function<void(TPostR* Sender)>;
using TPROnLog = std::function<void(TPostR* Sender, const std::string& msg)>;
using TPROnTelOpoznienie = std::function<void(TPostR* Sender, const std::string& numer, int32_t t)>;
using TPROnOpoznienie = std::function<void(TPostR* Sender, const std::string& numer, int32_t d, int32_t t)>;
using TPROnKursowanie = std::function<void(TPostR* Sender, const std::string& numer, int32_t d, bool k)>;
using TPROnNowySklad = std::function<void(TPostR* Sender, const std::string& numer, const std::string& opis,
                                          int32_t d, bool dokm, const std::string& zestaw, int32_t odjza)>;
using TPROnTelZPoz = std::function<void(TPostR* Sender, const std::string& numer, const std::string& opis,
                                        const std::string& tor, bool dokm)>;
using TPROnTelDPoz = std::function<void(TPostR* Sender, const std::string& numer, const std::string& opis,
                                        const std::string& pmtor)>;
using TPROnTelNrNr = std::function<void(TPostR* Sender, const std::string& numer, const std::string& numerbd)>;
using TPROnTelZatrzymany = std::function<void(TPostR* Sender, const std::string& numer)>;
using TPROnNr = std::function<void(TPostR* Sender, const std::string& numer)>;
using TPROnTelOdjazd = std::function<void(TPostR* Sender, const std::string& numer, const std::string& opis,
                                          bool dokm, const std::string& godz, const std::string& pmtor)>;
using TPROnTelPrzyjazd = std::function<void(TPostR* Sender, const std::string& numer, const std::string& opis,
                                            const std::string& godz, const std::string& pmtor)>;
using TPROnTelPrzejazd = std::function<void(TPostR* Sender, const std::string& numer, const std::string& godz)>;
using TPROnTelZBlok = std::function<void(TPostR* Sender, const std::string& tor)>;
using TPROnTelNMPWyj = std::function<void(TPostR* Sender, const std::string& numer)>;
using TPROnUstawR2K = std::function<void(TPostR* Sender, const std::string& tor, bool wpr, bool dwutor,
                                         const std::string& numer, const std::string& godz)>;
using TPROnSprBL = std::function<bool(TPostR* Sender, int32_t n)>;
using TPROnSprBLN = std::function<int32_t(TPostR* Sender, int32_t n)>;
using TPROnPrzebNum = std::function<void(TPostR* Sender, int32_t nt, const std::string& numer, bool s)>;
using TPROnPrzeb = std::function<void(TPostR* Sender, int32_t n, bool s)>;
using TPROnBL = std::function<void(TPostR* Sender, int32_t n)>;
using TPROnBLKo = std::function<void(TPostR* Sender, int32_t n, const std::string& pmnumer)>;
using TPROnWyjazd = std::function<void(TPostR* Sender, int32_t nt, int32_t vwyj, const std::string& numer,
                                       const std::string& zestaw, const std::string& numeryw4,
                                       const std::string& oznsem, const std::string& ogr, bool unsbl, bool pc2,
                                       float odj2)>;

class TPostR {
public:
    TPostR();
    TPostR(const TPostR&) = delete;
    TPostR& operator=(const TPostR&) = delete;

    // ---- Settings (written by the owner right after creation) ----
    int32_t PrOp = 100;         // kept and saved; no rule reads it
    int32_t PrDod = 100;        // the same
    bool ZZPoz = false;         // ask permission for every train
    bool ZZPozT = false;        // ask permission for freight trains (Prior 2)
    int32_t CzasPrzej = 0;      // minutes over the whole line
    int32_t Pojemnosc = 0;      // trains all track queues may hold (below 1 counts as 1)
    int32_t WyprzZPoz = 5;      // minutes before departure a train may go to a track queue
    bool WjazdOdRazu = false;   // prepare the entry as soon as the block permission is given
    uint8_t ProcentK = 50;      // percentage of women among the operators
    int32_t DataT0 = -1;        // simulated date as a day number; -1 unknown

    // The track-list text: entries "name,slot,sections,direction,block"
    // separated by ";". Writing it rebuilds every slot (PoznWygSWj marks
    // survive); an entry with fewer than five fields, a slot outside 0..255
    // or a section count that is no integer raises EConvertError, the slots
    // written before it staying.
    const std::string& Tory() const { return FTory; }
    void SetTory(const std::string& Tekst);
    // Marks the entry signal of used slot n as going dark late; otherwise nothing.
    void UstawPoznWygSWj(int32_t n);
    // Copies the surnames and draws a new operator; an empty list changes nothing.
    void UstawNazwiska(const TOUArrayOfString& Lista);
    const TOUArrayOfString& Nazwiska() const { return FNazwiska; }

    // ---- Trains and time ----

    // Appends a train to the departure queue; tory names its candidate
    // tracks ("," between), minuty the minutes to its planned departure,
    // opis its description with tagged parts ("[z]", "[o]", "[p]"). A train
    // naming no used track is logged and dropped.
    void DodajPociag(const std::string& tory, bool dokm, bool dlaZMK, const std::string& numer, int32_t minuty,
                     int32_t prior, int32_t vwyj, const std::string& zestaw, const std::string& numerW4,
                     const std::string& tekst10, const std::string& tekst11, const std::string& cel,
                     const std::string& opis);
    // Advances the station to simulated time t (days; brought into the week
    // by whole weeks; a time that is not finite is ignored).
    void UstawCzas(double t);

    // ---- Lookups ----

    // Empty for an absent slot.
    std::string NazwaToru(int32_t n) const;
    // The highest used slot of that name (SameTextPL); -1.
    int32_t IndeksToru(const std::string& Nazwa) const;
    static std::string UsunOdstepy(const std::string& Tekst);
    // Raises OnLog.
    void Log(const std::string& Tekst);

    // ---- The scheduler and the routines the step and the telephone share ----

    // Schedules action rodzaj after t ms (at least 1), or re-times a pending
    // action of the same kind and keys (for kind 4 Klucz1 is not compared).
    void Zaplanuj(int32_t rodzaj, int32_t t, const std::string& klucz1, const std::string& klucz2,
                  const std::string& klucz3);
    bool SprMW(int32_t n);
    bool SprMO(int32_t n);
    bool SprOP(int32_t n);
    bool SprMK(int32_t n);
    // True once OnSprSZ has answered true for 10 s without a break; dt is
    // the step's length. False for an absent slot.
    bool SprSZ(int32_t n, int32_t dt);
    bool BlokPrGotowy(int32_t n) const;
    static bool CzyWstrzymany(bool niskiPrior, const std::string& klucz, const std::string& lista);
    // May a train of priority m, a ms from its planned departure, leave on
    // slot n now? False for an absent slot.
    bool MoznaOdprawic(int32_t n, int32_t m, int32_t a) const;
    // Withdraws the block action of slot n after train k of its queue.
    void CofnijWbl(int32_t n, int32_t k);
    void UstawNumerPoz2(int32_t n, const std::string& numer);
    void KasujKoniec();
    void UstawKoniec(bool b);
    void KasujRozlaczyl() { S.Rozlaczyl = false; }
    void ZaplanujOdjazdSn(const std::string& numer, const std::string& pmtor, const std::string& godz, bool dokm);
    void ZaplanujZatrzymanySn(const std::string& numer);
    // rodzaj: 0 request for permission, 1 giving permission, 2 departure
    // report, 3 arrival report.
    std::string OpisDlaTel(const std::string& numer, uint8_t rodzaj);
    // Starts or defers the entry of a train of the player's on slot n.
    void PrzygotujWjazd(const std::string& numer, int32_t n, bool zblizenie);

    // ---- The operator on duty ----
    void LosujDyzurnego();
    // The surname, in its female form for a woman; empty when the drawn
    // index lies outside the list.
    std::string NazwiskoDyzurnego() const;
    bool DyzurnaKobieta() const { return S.Kobieta; }

    // ---- The player's telephone items (postr_phone.cpp) ----
    // Track names and numbers lose their blanks and tabs. A track the
    // operator cannot tell makes him ask which one (kind 5); minutes become
    // a delay of round(minutes x 60000) ms, at least 1.

    // The line rings: the operator answers in 4 to 5 s.
    void Polaczenie();
    // "Przyjąłem": tracks giving the block permission (TrybP 2) act in 8 to 10 s.
    void TelPrzyjalem();
    // The operator confirms in 3 to 4 s.
    void Potwierdz();
    // The player ends the call: the operator hangs up 3 to 4 s later.
    void KoniecRozmowy();
    // The far side of the second line ended its call.
    void ZaplanujOdp36();
    // True when a track was resolved.
    bool UstawTZP(const std::string& tor, bool wlacz, float minuty);
    bool UstawR2K(const std::string& tor, bool wlacz, float minuty, bool prosba, bool drugiZamkniety);
    bool UstawZMK(const std::string& tor, bool wlacz, float minuty);
    // Stops (wstrzymaj) or resumes dispatching on the track (empty: every
    // track), for trains to doPostu, terminating or freight trains; true
    // when the track was found or none was named.
    bool UstawWstrzymanie(const std::string& tor, const std::string& doPostu, bool konczace, bool towarowe,
                          bool wstrzymaj, float minuty);
    // Level-crossing fault reports: the restriction travels with trains
    // leaving on the named tracks.
    void TelUsterkaPrzej(const std::string& ograniczenie, const std::string& tory);
    void TelOdwUsterkiPrzej(const std::string& ograniczenie, const std::string& tory);
    // Texts the operator repeats when he confirms; keys are kept and
    // compared in their first 16 characters.
    void DodajPowtTel(const std::string& tresc, const std::string& klucz);
    void UsunPowtTel(const std::string& klucz);
    // "numbers|phrases", each "|" inside written "&$".
    std::string PowtorzTel() const;
    void KasujPowtTel() { S.PowtTel.clear(); }
    // Adds a part of a train's description for the telephone messages
    // (toVZ: the request, toVD: giving permission, toVO: departure, toVP:
    // arrival), kept for godziny hours.
    void DodajOpisPoc(const std::string& numer, const std::string& opis, bool toVZ, bool toVD, bool toVO, bool toVP,
                      int32_t godziny);

    // ---- Train permissions and movement reports (postr_trains.cpp) ----
    // The player asks permission to send train numer on tor (toKm: to a km
    // point and back).
    void TelZadaniePoz(const std::string& numer, const std::string& tor, bool toKm);
    // The player gives permission for the station's train; true when taken.
    bool TelDaniePoz(const std::string& numer, bool odpowiedz);
    // The player withdraws a permission ("Stój").
    void TelStoj(const std::string& numer);
    // The player asks the station to hold a train.
    void TelZatrzymac(const std::string& numer);
    // The player's train is held; true when the station knew it.
    bool TelZatrzymany(const std::string& numer);
    // A train of the station has arrived; true when the station knew it.
    bool SprawdzNumer(const std::string& numer, bool odpowiedz);
    // The player reports a departure towards the station; true when recorded.
    bool TelOdjazd(const std::string& numer, const std::string& tor, bool odpowiedz);

    // ---- Track queries and line reactions (postr_reactions.cpp) ----
    // The flag of the named track (empty: the only used track); false when none.
    bool TZPToru(const std::string& tor) const;
    bool R2KToru(const std::string& tor) const;
    bool ZMKToru(const std::string& tor) const;
    // The flags of a used slot; false otherwise.
    bool SemWjToru(int32_t n) const;
    bool SemWyjToru(int32_t n) const;
    bool UtwWjToru(int32_t n) const;
    bool UtwWyjToru(int32_t n) const;
    bool DoKmToru(int32_t n) const;
    // A used slot holding a train of the station's: sent out on it
    // (NumerWj, NumerP) or holding permission to run out to a km point.
    bool TorZajety(int32_t n) const;
    // The station knows numer as a run to a km point.
    bool JestNumer(const std::string& numer) const;
    // The name of the last used track that holds or expects numer; empty.
    std::string TorNumeru(const std::string& numer) const;
    // Marks the named track (empty: every track) as asked what has left.
    void OznaczTor(const std::string& tor);
    // Rising edges of the two watched indications of the track's block.
    void ReakcjaBlokady1(int32_t n);
    void ReakcjaBlokady2(int32_t n);
    // The two watched sections of the player's station beyond track n are
    // both free, or not; a departed train's track (Tryb 4) then rests.
    void UstawItToru(int32_t n, bool obaWolne);
    // The player's train reached line track n.
    void WjazdNaSzlak(const std::string& numer, int32_t n);
    // A train approaches the station on track n; for a slot outside the
    // station only the log line is written. A train the track holds behind
    // others is taken first: trains come in by their own numbers, not in
    // the order the player announced them.
    void Zblizenie(const std::string& numer, int32_t n);
    // A train of the player's entered the station over track n. One the
    // track does not hold is taken onto a running entry all the same: the
    // operator then waits at the line track for its number (asked with
    // "Co wyjechało?") instead of waiting for an entry that has happened.
    void PociagWjechal(const std::string& numer, int32_t n);
    // Reports a train late by more than 10 minutes, in multiples of 5.
    void ZglosOpoznienie(const std::string& numer, int32_t minuty);

    // ---- Saved state (postr_state.cpp) ----
    void ZapisStanu(TStream& Strumien) const;
    // False when the record is for another station (its slot count), is
    // cut short or breaks a limit (a time outside the week among them); the
    // station is then unchanged.
    bool OdczytStanu(TStream& Strumien);

    // What changes while the station runs.
    const TPostRStan& Stan() const { return S; }

    // ---- Texts of the debug view ----
    // A millisecond value as "mm:ss", with "-" in front of a negative one.
    static std::string FormatCzasu(int32_t Ms);
    // The text, or "-" for an empty one.
    static std::string TekstLubMyslnik(const std::string& Tekst) { return Tekst.empty() ? "-" : Tekst; }

    // ---- Events ----
    TPROnLog OnLog;
    TPRNotify OnTelZglos;
    TPRNotify OnTelZrozum;
    TPRNotify OnTelKoniec;
    TPRNotify OnTelJakiNr;
    TPRNotify OnTelJakiTor;
    TPRNotify OnTelCoWyjechalo;
    TPROnTelOpoznienie OnTelOpoznienie;
    TPROnOpoznienie OnOpoznienie;
    TPROnKursowanie OnKursowanie;
    TPROnNowySklad OnNowySklad;
    TPROnTelZPoz OnTelZPoz;
    TPROnTelDPoz OnTelDPoz;
    TPROnTelNrNr OnTelStoj;
    TPROnTelNrNr OnTelNMWypBD;
    TPROnTelNrNr OnTelZatrzymac;
    TPROnTelZatrzymany OnTelZatrzymany;
    TPROnTelZatrzymany OnTelZatrzymanySn;
    TPROnNr OnTelCoZ;
    TPRNotify OnSygDzwSn;
    TPROnTelOdjazd OnTelOdjazdSn;
    TPRNotify OnTelKoniecSn;
    TPROnTelOdjazd OnTelOdjazd;
    TPROnTelOdjazd OnTelOdjedzie;
    TPROnTelPrzyjazd OnTelPrzyjazd;
    TPROnTelPrzejazd OnTelPrzejazd;
    TPROnTelZBlok OnTelZBlok;
    TPROnTelNMPWyj OnTelNMPWyj;
    TPROnUstawR2K OnUstawR2K;
    TPROnSprBL OnSprMW;
    TPROnSprBL OnSprMO;
    TPROnSprBL OnSprOP;
    TPROnSprBLN OnSprMP;
    TPROnSprBL OnSprSZ;
    TPROnSprBL OnSprMK;
    TPROnPrzebNum OnSemWj;
    TPROnPrzeb OnSemWyj;
    TPROnPrzeb OnUtwWj;
    TPROnPrzeb OnUtwWyj;
    TPROnBL OnBLPo;
    TPROnBLKo OnBLKo;
    TPROnBL OnBLPoz;
    TPROnBL OnBLWbl;
    TPROnBL OnBLoWbl;
    TPROnBL OnBLZwbl;
    TPROnBL OnBLAZK;
    TPROnWyjazd OnWyjazd;

private:
    // ---- The step (postr_step.cpp) ----
    // One sub-step from tPrev to t (week times in days, at most 1 s apart).
    void Krok(double t, double tPrev);
    // Runs the steps from a to b, cut into sub-steps of at most one second.
    void KrokiOdDo(double a, double b);
    // The operator puts the telephone down when nothing spoken is due.
    void OdliczKoniec(int32_t dt);
    void WykonajZdarzenia(int32_t dt);
    // Carries out the action at index i; the list may change under it.
    void WykonajZdarzenie(size_t i);
    void EdytujWstrzymanie(int32_t k, const std::string& h, const std::string& tryb);
    void DwaToryR2K(size_t i, int32_t k, const std::string& klucz2);
    // Clears the permission of trains that have it from the block alone.
    void KasujPozwBlokowe(TPRTor& Tor);
    // "Refresh the track timer": a resting track looks again within 8 to 12 s.
    void OdswiezTTryb(TPRTor& Tor);
    // A talk of the operator: a running end-of-call countdown stops, the
    // event is raised, and the "has hung up" mark clears.
    template <class F>
    void Mow(F&& Zdarzenie)
    {
        UstawKoniec(true);
        Zdarzenie();
        KasujRozlaczyl();
    }

    // ---- Departures (postr_departures.cpp) ----
    // The earliest TOdj at which a train may go to a track queue.
    int64_t WyprzedzenieMs() const;
    void UtrzymajKolejkeOdj(int32_t dt);
    void PrzeniesDoToru(size_t q);
    // Moves train w of track j back into the departure queue.
    void Cofnij(int32_t j, size_t w);
    // Trains queued on other tracks that would rather take slot k, and that
    // have neither asked nor been announced, go back to the departure queue;
    // with Wstrzymane only those the (new) hold list of k no longer holds.
    void CofnijDoToru(int32_t k, bool TylkoZwolnione);
    void Odciagnij(int32_t n);
    void WybierzOdjazd(int32_t n, bool& H);
    void PrzygotujOdjazd(int32_t n);
    void PowiadomDrugaStrone(int32_t n, size_t w);
    // The line is busy for a train of priority Prior, TOdj ms from its
    // departure; ZPierwszenstwem: also when more urgent trains come first.
    bool LiniaZajeta(int32_t n, int32_t Prior, int32_t TOdj, bool ZPierwszenstwem);
    void Odjazd(int32_t n);
    void ZatrzymanoOdjazd(int32_t n);
    void UsunOdjechane(int32_t n, int32_t dt);

    // ---- The pass over one line track (postr_tracks.cpp) ----
    void PrzebiegToru(int32_t n, int32_t dt);
    // The track timer; at its expiry the track acts on its state.
    void CzasToru(int32_t n, int32_t dt);
    bool SnPodpiete() const { return static_cast<bool>(OnSygDzwSn) || static_cast<bool>(OnTelOdjazdSn); }

    // ---- The line-track stages (postr_tracks.cpp) ----
    void PytanieCoZ(int32_t n, int32_t dt);
    void Zblizanie(int32_t n, int32_t dt);
    // Reads the line-block queries; returns StanSZ before the reading.
    bool StanBlokady(int32_t n, int32_t dt);
    void SygnalyIPrzebiegi(int32_t n);
    void ZboczaZajetosci(int32_t n, bool S0);
    // Does the entry signal of track n may show in state 8 or 9?
    bool RegulaWjazdu(int32_t n, int32_t Stan);
    void WjazdSygnal(int32_t n);
    void PociagNaSzlaku(int32_t n);
    void Przyjazd(int32_t n);
    void DrugiAutomat(int32_t n, int32_t dt);

    // ---- Telephone helpers ----
    // The slot a track name names (the last slot of that name passing
    // Warunek), or without a name the only used slot passing Filtr; -1.
    template <class W, class F>
    int32_t RozwiazTor(const std::string& tor, W&& Warunek, F&& Filtr) const
    {
        int32_t r = -1;
        if (!tor.empty()) {
            for (size_t i = 0; i < S.TorySzl.size(); ++i)
                if (SameTextPL(S.TorySzl[i].Nazwa, tor) && Warunek(S.TorySzl[i])) r = static_cast<int32_t>(i);
            return r;
        }
        for (size_t i = 0; i < S.TorySzl.size(); ++i) {
            if (!S.TorySzl[i].Uzyty || !Filtr(S.TorySzl[i])) continue;
            if (r != -1) return -1;
            r = static_cast<int32_t>(i);
        }
        return r;
    }
    int32_t LiczbaUzytych() const;
    // A number "manewr" becomes "manewr" followed by the track's name.
    void RegulaManewru(std::string& numer, int32_t slot) const;
    // The operator asks which number (4), which track (5), or confirms (2).
    void PytajNumer() { Zaplanuj(4, 3000 + Random(2000), "", "", ""); }
    void PytajTor() { Zaplanuj(5, 3000 + Random(2000), "", "", ""); }
    // Line-block acts after a departure permission: Zwbl and Wbl as the
    // block kind needs them.
    void AktyBlokowe(int32_t n);
    // The train w of track n is stopped: its permission goes, the player
    // hears it is held and Wbl is withdrawn; the second line hears too.
    void ZatrzymajPociag(int32_t n, size_t w, const std::string& numer);
    // A train that was asked about on the second line is reported stopped there.
    void OdwolajSn(int32_t n, size_t w);
    // Resets the permission procedure of track n for numer.
    void KasujPozwolenie(int32_t n, const std::string& numer, int32_t T30, const std::string& Klucz30);
    bool PociagStacji(const std::string& numer) const;
    // Holds the trains with permission on track s; true when the line
    // towards the player is not free (X: the train in the way).
    bool KontrolaKolizji(int32_t s, std::string& X);
    template <class P>
    void UsunZdarzeniaGdy(P&& Warunek)
    {
        for (size_t i = S.Zdarzenia.size(); i-- > 0;)
            if (Warunek(S.Zdarzenia[i])) UsunPrzenoszac(S.Zdarzenia, i);
    }

    // ---- Helpers ----
    // Removes entry i by moving the last entry into its place: the lists
    // of the station do not keep their order.
    template <class T>
    static void UsunPrzenoszac(std::vector<T>& Lista, size_t i)
    {
        if (i + 1 != Lista.size()) Lista[i] = std::move(Lista.back());
        Lista.pop_back();
    }
    // The last pending action of one of two kinds for that train; nullptr.
    const TPROdp* OstatniaAkcja(int32_t Rodzaj1, int32_t Rodzaj2, const std::string& numer) const;
    bool SlotUzyty(int32_t n) const;
    bool SlotWazny(int32_t n) const;
    // The train of that number moved to the front of track n's Numery.
    void PierwszyZNumerow(const std::string& numer, int32_t n);
    // Removes every pending action of that kind whose Klucz1 is klucz1
    // (walked from the last, the last moved into each gap).
    void UsunZdarzenia(int32_t rodzaj, const std::string& klucz1);
    int32_t LiczbaPociagowNaTorach() const;

    TPostRStan S;
    std::string FTory;
    TOUArrayOfString FNazwiska;
    double FCzasKroku = 0.0;  // the week time of the step that runs now
};
