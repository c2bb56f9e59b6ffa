#pragma once
// The station model of one simulated post: TSRK owns every element of the
// post's track layout (one array per element class), the trains, the
// simulation clock and the 10 ms step timer, and tells the rest of the system
// about changes through its events.
//
// Every module addresses an element by its index in its class's array; the
// indexes hold for the whole session (the arrays are emptied only as a
// whole). Elements are plain data (station/elements*.h); all behaviour is
// here. Exactly one model exists per run; it is used from the user-interface
// thread only.
//
// Events: each is one handler that its owner assigns; 19 of them also keep a
// list of subscribers, called after the handler in the order of
// subscription (never removed). Every handler gets the sending model first.
//
// The step timer is an interface (TSRKTimer) that the program implements over
// its own timer; the model starts with a manual timer that fires only when
// told to, so tests call the step directly. The millisecond tick count that
// measures real time comes from a settable source (SetSRKTickSource).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/timeouts.h"
#include "core/types.h"
#include "station/elements.h"
#include "station/elements_drawing.h"
#include "station/elements_signals.h"
#include "station/srk_trains.h"
#include "station/symbols.h"

class TSRK;

// ---- Real time and the step timer ----

// The platform's 64-bit millisecond tick count (a monotonic clock).
using TSRKTickSource = std::function<uint64_t()>;
// Replaces the tick source; an empty function restores the steady clock.
void SetSRKTickSource(TSRKTickSource Source);
uint64_t SRKTicks();

// The model's step timer. The model owns it; the program gives it a timer
// that fires on the thread that owns the model.
class TSRKTimer {
public:
    virtual ~TSRKTimer() = default;
    virtual void SetEnabled(bool Enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int32_t Ms) = 0;
    virtual int32_t Interval() const = 0;

    // Called on every tick while the timer is enabled.
    std::function<void()> OnTimer;
};

// A timer that fires only when Fire is called: the model's default, and the
// one tests drive.
class TSRKTimerReczny : public TSRKTimer {
public:
    void SetEnabled(bool Enabled) override { enabled_ = Enabled; }
    bool Enabled() const override { return enabled_; }
    void SetInterval(int32_t Ms) override { interval_ = Ms; }
    int32_t Interval() const override { return interval_; }
    // One tick: calls OnTimer when enabled and assigned.
    void Fire();

private:
    bool enabled_ = false;
    int32_t interval_ = 0;
};

// ---- Records of the model ----

// Lamp state of a light signal, sent with OnKnSygnSw.
struct TSRKStanSygSw {
    bool Stoj = false;
    bool SamoOstrz = false;
    bool Zezwala = false;
    bool SamoP = false;
    bool SamoZ = false;
    bool Biale = false;
    bool BialeMig = false;
    bool W24 = false;
    bool Dodatkowe = false;
    bool GrVMax = false;
    bool GrV100 = false;
    bool GrV60 = false;
    bool GrV40 = false;
    bool ZezwalaLubPo = false;

    bool operator==(const TSRKStanSygSw&) const = default;
};

// Lamp state of a semaphore, sent with OnKnSygnKsS.
struct TSRKStanSygKsS {
    bool Ostrz = false;
    bool Inne = false;
    bool Sz = false;
    bool W24 = false;

    bool operator==(const TSRKStanSygKsS&) const = default;
};

// A named rectangle of the post, X1 <= X2 and Y1 <= Y2 (layout coordinates).
struct TSRKObszar {
    std::string Nazwa;  // the general attribute that defined it
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
};

// An approach point: reports trains approaching an element.
struct TSRKPunktZbl {
    std::string Nazwa;
    int32_t NrElem = -1;
    int32_t RodzajElem = 0;  // 0 light signal, 1 semaphore, 2 indicator board, 3 EON start, 4 EON end
    int32_t Odleglosc = 0;   // watch distance, metres
    float Rozrzut = 0.0f;    // 0..1, shortens the watch distance at random
    bool NaWskm = false;
    bool NaNieaktywny = false;
    bool NaStoj = false;
    bool Ponawiaj = false;
    bool ZglOddal = false;
    bool ZglZatrz = false;
    int32_t OstPoc = -1;
    std::string OstNazwa;
    float OstOdl = 0.0f;
    float OstV = 0.0f;
    bool Zblizony = false;
    bool Ponowiony = false;
    bool Zatrzymany = false;
    bool Cofal = false;
    int32_t CzasPonow = 0;  // countdown, ms
    int32_t CzasKontr = 0;  // countdown, ms
    int32_t Los = 0;        // 0..999
};

// ---- Event types (every handler gets the sending model first) ----

using TSRKOnTimer = std::function<void(TSRK* Sender, int32_t dt, int32_t dtr, double czas)>;
using TSRKOnKn = std::function<void(TSRK* Sender, int32_t n, bool pl, bool mi, bool bkn)>;
using TSRKOnKnM = std::function<void(TSRK* Sender, int32_t n, bool pl, bool mi)>;
using TSRKOnRuchR = std::function<void(TSRK* Sender, int32_t n, float pol, bool rz)>;
using TSRKOnRuch = std::function<void(TSRK* Sender, int32_t n, float pol)>;
using TSRKOnN = std::function<void(TSRK* Sender, int32_t n)>;
using TSRKOnNV = std::function<void(TSRK* Sender, int32_t n, float v)>;
using TSRKOnJazda = std::function<void(TSRK* Sender, int32_t n, float v, const std::string& nazwa)>;
using TSRKOnZmianaIt = std::function<void(TSRK* Sender, int32_t n, bool wolny, bool poWyzer)>;
using TSRKOnZmianaItPoc = std::function<void(TSRK* Sender, int32_t n, const TOUArrayOfInteger& poc)>;
using TSRKOnZmianaEON = std::function<void(TSRK* Sender, int32_t n, bool pw1, bool pw2, bool w1, bool w2)>;
using TSRKOnZajTorK = std::function<void(TSRK* Sender, int32_t n, float z)>;
using TSRKOnStykPrzyjazd = std::function<void(TSRK* Sender, int32_t n, const std::string& nazwa,
                                              const std::string& zestaw, const std::string& danepoc)>;
using TSRKOnItLOStykTxCmd = std::function<void(TSRK* Sender, int32_t nStyk, uint8_t cmd, uint16_t arg)>;
using TSRKOnKnSygnSw = std::function<void(TSRK* Sender, int32_t n, const TSRKStanSygSw& syg)>;
using TSRKOnKnSygnToP = std::function<void(TSRK* Sender, int32_t n, bool osp1, bool osp2)>;
using TSRKOnKnSygnTr = std::function<void(TSRK* Sender, int32_t n, bool k1, bool k2, bool k3, bool k4, bool k5,
                                          bool k6, bool k7, bool k3p, bool k4p, bool k5p)>;
using TSRKOnKnSygnKsS = std::function<void(TSRK* Sender, int32_t n, const TSRKStanSygKsS& syg)>;
using TSRKOnStykRam = std::function<void(TSRK* Sender, int32_t n, int32_t styk)>;
using TSRKOnKnRg = std::function<void(TSRK* Sender, int32_t n, bool otw, bool zamkn)>;
using TSRKOnZmianaPN = std::function<void(TSRK* Sender, int32_t n, int32_t i)>;
using TSRKOnZmianaNN = std::function<void(TSRK* Sender, int32_t n, bool nn)>;
// The handler answers through wygas and defekt.
using TSRKOnRozruch = std::function<void(TSRK* Sender, int32_t n, int32_t itn, bool e, float f, float m,
                                         bool& wygas, bool& defekt)>;
using TSRKOnZmianaNr = std::function<void(TSRK* Sender, int32_t z, int32_t na)>;
using TSRKOnDefekt = std::function<void(TSRK* Sender, int32_t n, bool sprawnypoj)>;
using TSRKOnZglRadio = std::function<void(TSRK* Sender, int32_t n, const std::string& sem)>;
using TSRKOnPowtorzRadio = std::function<void(TSRK* Sender, int32_t n, const std::string& tresc)>;
using TSRKOnKnSygnDrogKi = std::function<void(TSRK* Sender, int32_t n, bool ok, bool os)>;
using TSRKOnKnSygnDrog = std::function<void(TSRK* Sender, int32_t n, bool ok1, bool ok2, bool os1, bool os2)>;
// A yes/no question to the owner about train nazwa at its middle point.
using TSRKOnSprSzl = std::function<bool(TSRK* Sender, const std::string& nazwa, float x, float y)>;
using TSRKOnPunktZbl = std::function<void(TSRK* Sender, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow,
                                          bool zatrz, float d)>;
using TSRKOnPocRozlaczono = std::function<void(TSRK* Sender, int32_t pn, const std::string& pnazwa, int32_t n1,
                                               int32_t n2)>;

// The model owns the elements of its arrays.
template <class T>
using TSRKTablica = std::vector<std::unique_ptr<T>>;

// ---- The station model ----

class TSRK {
public:
    // An empty model: no elements, timer disabled with interval 10 ms,
    // Tempo 0, clock 0, DataP the next Tuesday (today when a Tuesday).
    // Timer: the step timer to own; none gives a manual timer.
    explicit TSRK(std::unique_ptr<TSRKTimer> Timer = nullptr);
    // Frees the timer, the symbol list and every element.
    ~TSRK();
    TSRK(const TSRK&) = delete;
    TSRK& operator=(const TSRK&) = delete;

    // Frees every element and empties the element arrays; areas, general
    // attributes, trains, brake shoes, approach points, stop-at-distance
    // entries, symbols and countdowns stay.
    void Czysc();

    // Enable / disable the step timer (the interval stays 10 ms).
    void Uruchom();
    void Zatrzymaj();

    // The simulation clock, days from 1899-12-30 with the time of day as fraction.
    void UstawCzas(double Czas);
    double Czas() const;

    // Clears the step-in-progress flag, so that the next step runs even
    // while an earlier one was left unfinished.
    void KasujZajetoscKroku();
    // Runs one step at once, as the step timer does.
    void WykonajKrok();

    // The simulation step, the step timer's handler: takes the console
    // commands of "TSRK", advances the clock by the real time since the last
    // step times Tempo (at most 5000 ms), runs substeps of at most 300 ms and
    // fires OnTimer. Returns at once while a step is in progress.
    void Krok();

    // ---- Subscriber lists (called after the event's handler) ----
    void DodajOnZmianaIt(const TSRKOnZmianaIt& Handler);
    void DodajOnZmianaItPoc(const TSRKOnZmianaItPoc& Handler);
    void DodajOnKnZwM(const TSRKOnKnM& Handler);
    void DodajOnKnZwF(const TSRKOnKnM& Handler);
    void DodajOnKnWkM(const TSRKOnKnM& Handler);
    void DodajOnKnWkF(const TSRKOnKnM& Handler);
    void DodajOnKnSygnSw(const TSRKOnKnSygnSw& Handler);
    void DodajOnZmianaPN(const TSRKOnZmianaPN& Handler);
    void DodajOnZmianaNN(const TSRKOnZmianaNN& Handler);
    void DodajOnKnSygnToP(const TSRKOnKnSygnToP& Handler);
    void DodajOnKnRg(const TSRKOnKnRg& Handler);
    void DodajOnKnSygnDrog(const TSRKOnKnSygnDrog& Handler);
    void DodajOnCzujnik(const TSRKOnNV& Handler);
    void DodajOnCzujnikZw(const TSRKOnN& Handler);
    // Returns the subscriber's index in its list.
    int32_t DodajOnZmianaEON(const TSRKOnZmianaEON& Handler);
    void DodajOnPunktZbl(const TSRKOnPunktZbl& Handler);
    void DodajOnZmianaNrSk(const TSRKOnZmianaNr& Handler);

    // ---- Raising the events that have subscriber lists ----
    // The handler when assigned, then every subscriber in order of
    // subscription, all with the same arguments. The list walk, which starts
    // after the handler, covers the subscribers present at its start.
    // The light-signal notifications (OnKnSygnSw, OnKnSygnToP, OnKnSygnTr)
    // go out only while FPrzelicz is clear.
    void FWywolajOnZmianaIt(int32_t n, bool wolny, bool poWyzer);
    void FWywolajOnZmianaItPoc(int32_t n, const TOUArrayOfInteger& poc);
    void FWywolajOnKnZw(int32_t n, bool pl, bool mi, bool bkn);
    void FWywolajOnKnWk(int32_t n, bool pl, bool mi, bool bkn);
    void FWywolajOnKnZwM(int32_t n, bool pl, bool mi);
    void FWywolajOnKnZwF(int32_t n, bool pl, bool mi);
    void FWywolajOnKnWkM(int32_t n, bool pl, bool mi);
    void FWywolajOnKnWkF(int32_t n, bool pl, bool mi);
    void FWywolajOnKnSygnSw(int32_t n, const TSRKStanSygSw& syg);
    void FWywolajOnZmianaPN(int32_t n, int32_t i);
    void FWywolajOnZmianaNN(int32_t n, bool nn);
    void FWywolajOnKnSygnToP(int32_t n, bool osp1, bool osp2);
    void FWywolajOnKnSygnTr(int32_t n, bool k1, bool k2, bool k3, bool k4, bool k5, bool k6, bool k7, bool k3p,
                            bool k4p, bool k5p);
    void FWywolajOnKnRg(int32_t n, bool otw, bool zamkn);
    void FWywolajOnKnSygnDrog(int32_t n, bool ok1, bool ok2, bool os1, bool os2);
    void FWywolajOnCzujnik(int32_t n, float v);
    void FWywolajOnCzujnikZw(int32_t n);
    void FWywolajOnZmianaEON(int32_t n, bool pw1, bool pw2, bool w1, bool w2);
    void FWywolajOnPunktZbl(int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d);
    void FWywolajOnZmianaNrSk(int32_t z, int32_t na);

    // ---- Extension points of the step for the train simulation ----
    // Each is optional; the step skips one that is empty.
    // Once per step, after the clock has moved, with the step's simulated ms.
    std::function<void(int32_t dt)> FKrokRozsz;
    // Recomputes track-vacancy section n, with its train list when zPoc; the
    // recalculation of the first substep calls it for every section.
    std::function<void(int32_t n, bool zPoc)> FAktualizujItRozsz;
    // Once per substep, after the countdowns and the recalculation, with the
    // substep's simulated ms: moves the trains and the field elements up to
    // the NN groups. The signals follow (FKrokSygnalow).
    std::function<void(int32_t ds)> FPodkrokRozsz;
    // Once per substep after the signals: turntables, transfer tables, road
    // signals, barriers, track sensors and axle counters.
    std::function<void(int32_t ds)> FPodkrokKoniecRozsz;

    // --- signal aspects (kept by the aspects code) ---
    // Light signals, by index n in FSygnSw; a bad index makes a command do
    // nothing and a query return its default (-1, false, or an untouched out
    // argument). Lamp codes: 0 dark, 1 red, 2 red flashing, 3 green,
    // 4 green flashing, 5 orange, 6 orange flashing, 7 blue, 8 white,
    // 9 white flashing, 10 W24, 11 to 14 special.

    // Stores an aspect command; the lamps follow after Opozn ms (at least 1).
    // A command equal to the stored one (the delay aside) changes nothing.
    // A changed W19 or W20 recolours its indicators at once.
    void NastawSygnSw(int32_t n, bool NZapal, bool NJazda, bool NV100, bool NV60, bool NV40, bool NNastZ,
                      bool NNastZm, bool NNastPm, bool NManewr, bool NW19, bool NW20, bool NW24, int32_t Opozn,
                      int32_t Faza);
    // Marks lamp Lampa burnt out or repaired (-1: a random lamp when burnt,
    // all lamps when repaired), then updates the signal.
    void UstawPrzepalenieSygnSw(int32_t n, int32_t Lampa, bool Przepalona);
    bool PrzepalenieSygnSw(int32_t n) const;    // some lamp is burnt out
    bool Przepalenie01SygnSw(int32_t n) const;  // lamp 0 or 1
    bool Przepalenie23SygnSw(int32_t n) const;  // lamp 2 or 3
    void LampySygnSw(int32_t n, std::array<int32_t, 9>& Lampy) const;  // the shown lamp codes
    void StanSygnSw(int32_t n, TSRKStanSygSw& Stan) const;
    bool SygnSwZezwala(int32_t n) const;  // a proceed lamp is shown (false for a bad index)
    // Index of the lamp named Nazwa ("z", "z2", "pz", "w", "W24", ...); -1 none.
    int32_t NrLampySygnSw(int32_t n, const std::string& Nazwa) const;
    int32_t TypSygnSw(int32_t n) const;
    bool SygnSwUkryty(int32_t n) const;
    // Track element, distance from its start and direction; -1, 0, false
    // for a bad index.
    void PolozenieSygnSw(int32_t n, int32_t& Odc, float& Odl, bool& Kier) const;

    // Lamps from a command (Sz: substitute signal, W24: the W24 lamp asked for).
    void FNastawLampySygnSw(int32_t n, bool Zapal, bool Jazda, bool V100, bool V60, bool V40, bool NastZ,
                            bool NastZm, bool NastPm, bool Manewr, bool Sz, bool W24);
    // Sets the commanded lamps (-1: unchanged) and the flashing phases (-1:
    // from the clock), then updates the signal.
    void FUstawLampySygnSw(int32_t n, const std::array<int32_t, 9>& Kody, int32_t FazaKol, int32_t FazaBiala);
    // Updates light signal n's shown lamps, aspect code and notifications;
    // the step's recalculation calls it with force for every light signal.
    void FAktualizujSygnSw(int32_t n, bool force);
    // The aspect code KodSyg from the shown lamps (copied to the repeaters).
    void FKodSygnSw(int32_t n);
    // The lamp-change notification of light signal n (none while FPrzelicz).
    void FPowiadomSygnSw(int32_t n);

    // Indicators of light signals: W19, W20 and their repeaters W19To, W21.
    // Substitute signal: the lamps follow at the next substep.
    void NastawSz(int32_t n, bool Wlacz, bool ZW24, int16_t FazaBiala);
    bool SzWlaczony(int32_t n) const;
    // W21 value 0 to 19 (others ignored); recomputes the aspect code and,
    // with Odswiez, recolours the W21 symbol and polylines.
    void NastawW21(int32_t n, int32_t Wartosc, bool Odswiez);
    // Crossing warning signals only: 0 dark, 1 orange lamps, 2 white lamps.
    void NastawTOP(int32_t n, int32_t Stan);
    void FUstawW21(TSRKSymb& Symb, int32_t Wartosc);
    void FAktualizujW19To(TSRKSymb& Symb);
    void FAktualizujW19(int32_t n);
    void FAktualizujW20(int32_t n);

    // Semaphores, by index n in FSygnKs.
    // Arm target (-1..1, or 0..2 for "tr" and "ptr", where -1 means 2) and
    // ms per unit of travel (0: by distance).
    void NastawSygnKs(int32_t n, int32_t Pol, int16_t CzasRuchu);
    // Stores a lamp command; the lamps follow after Opozn ms (at least 1).
    void NastawSygnKsStan(int32_t n, bool NZapal, bool NSz, bool NNastZ, bool NNastZm, bool NNastPm, bool NW24,
                          int32_t Opozn, int16_t FazaKol, int16_t FazaBiala);
    int32_t StanRamieniaSygnKs(int32_t n) const;  // arm class 2, 1, 0, -1; -2 for a bad index
    float KatRamieniaSygnKs(int32_t n) const;     // arm position; -2 for a bad index
    TSRKStanSygKsS ObrazSygnKs(int32_t n) const;  // all false for a bad index
    void PolozenieSygnKs(int32_t n, int32_t& Odc, float& Odl, bool& Kier) const;
    void FKodSygnKs(int32_t n);
    void FNastawLampySygnKs(int32_t n, bool Zapal, bool Sz, bool NastZ, bool NastZm, bool NastPm, bool W24);
    void FUstawLampySygnKs(int32_t n, int32_t L0, int32_t L1, int32_t L2, int32_t FazaKol, int32_t FazaBiala);
    // The same as FAktualizujSygnSw, for semaphore n (its event goes out
    // also while FPrzelicz is set).
    void FAktualizujSygnKs(int32_t n, bool force);
    // One substep's movement of semaphore n's arm towards its target.
    void FRuchRamieniaSygnKs(int32_t n, int32_t ds);

    // The signals' part of a substep of ds simulated ms: the proceed
    // hold-overs, lamp change timers and command delays of light signals,
    // the lamp timers, command delays and arms of semaphores.
    void FKrokSygnalow(int32_t ds);
    // --- end of signal aspects ---

    // --- areas, track scans and approach points (kept by its own code) ---
    // --- end of areas, track scans and approach points ---

    // --- line-side devices and view commands (kept by its own code) ---
    // --- end of line-side devices and view commands ---

    // --- vacancy sections and axle counters (kept by its own code) ---
    // --- end of vacancy sections and axle counters ---

    // --- station loading and layout building (kept by its own code) ---
    // --- end of station loading and layout building ---

    // --- saved state and view hit-testing (kept by its own code) ---
    // --- end of saved state and view hit-testing ---

    // --- element queries, commands and lookups (kept by the element-commands code) ---
    // Every operation takes the element's index in its array. A bad index
    // makes a getter return its neutral value (false, -1, 0, 255 or the
    // empty text) and a setter or command do nothing. Operations on switches
    // and derailers marked "pair" act on the leading member of a coupled
    // pair (the one with the lower index), which holds the pair's state.

    // The leading member of a pair: Partner when it is a valid index below
    // n, else n.
    static int32_t FPierwszyZPary(int32_t n, int32_t Partner);

    // Switches.
    int32_t LiczbaZwr() const;
    // Name of switch n; a member of a pair gives the pair's joined name
    // (12a and 12b give 12ab, 7d and 7c give 7cd; names of different length
    // the shorter one).
    std::string NazwaZwr(int32_t n) const;
    std::string Nazwa2Zwr(int32_t n) const;  // the same from the second names
    int32_t NrItZwr(int32_t n) const;         // its track-vacancy section, -1 none
    bool ZwrDrugiZPary(int32_t n) const;      // n is the higher-index member of a pair
    // Pair: 0 hand-operated, 1 electric without an NN group, 2 electric with one.
    uint8_t RodzajNapeduZwr(int32_t n) const;
    int32_t NrNNZwr(int32_t n) const;  // NN group of n itself, -1 none
    bool ZwrWRuchu(int32_t n) const;   // pair: a throw is being executed
    // Pair: locks a group-powered switch and cancels a pending electric
    // run (OnStopZw when its drive was running).
    void ZamknijZwr(int32_t n);
    void OdmknijZwr(int32_t n);          // pair: released
    bool ZwrOdmknieta(int32_t n) const;  // pair
    // Pair: a foreign body stops the blades at 0.7 of a throw away from
    // the nearer end; OdblokujIglice removes it.
    void ZablokujIglice(int32_t n);
    void OdblokujIglice(int32_t n);
    // Pair: the five faults.
    void UstawBrakPracyNapeduZwr(int32_t n, bool on);
    void UstawUszkMechZwr(int32_t n, bool on);
    void UstawBrakKontrPlusZwr(int32_t n, bool on);
    void UstawBrakKontrMinusZwr(int32_t n, bool on);
    void UstawChwBrakKontrZwr(int32_t n, bool on);
    // Pair: reported in the plus / minus end position, drive timed out
    // between them, detection of the plus / minus end, exactly at plus /
    // minus.
    bool FZwrWPlus(int32_t n) const;
    bool FZwrWMinus(int32_t n) const;
    bool FZwrNieustalona(int32_t n) const;
    bool FZwrKontrolaPlus(int32_t n) const;
    bool FZwrKontrolaMinus(int32_t n) const;
    bool FZwrPlus(int32_t n) const;
    bool FZwrMinus(int32_t n) const;
    // Local operation of switch n itself; its "LnZwr" symbol shows it.
    void UstawLnZwr(int32_t n, bool ln);
    uint8_t LnZwr(int32_t n) const;  // 0 or 1
    bool ZwrRp(int32_t n) const;     // hand-operation restrictions of n itself
    bool ZwrRm(int32_t n) const;

    // Derailers (plus is position 1.0 for a derailer with OtwPl).
    int32_t LiczbaWk() const;
    std::string NazwaWk(int32_t n) const;
    std::string Nazwa2Wk(int32_t n) const;
    int32_t NrItWk(int32_t n) const;  // track-vacancy section of the element it lies on
    bool WkDrugiZPary(int32_t n) const;
    // Pair: throw to plus / minus (a hand-operated one takes the command
    // at once unless restricted; a group-powered one only when released
    // and not cranked).
    void NastawWkPlus(int32_t n);
    void NastawWkMinus(int32_t n);
    // Pair: crank a group-powered derailer towards plus / minus.
    void KorbujWkPlus(int32_t n);
    void KorbujWkMinus(int32_t n);
    bool WkWRuchu(int32_t n) const;
    uint8_t RodzajNapeduWk(int32_t n) const;
    int32_t NrNNWk(int32_t n) const;
    void ZamknijWk(int32_t n);  // as ZamknijZwr, with OnStopWk
    void OdmknijWk(int32_t n);
    bool WkOdmknieta(int32_t n) const;
    void UstawBrakPracyNapeduWk(int32_t n, bool on);
    void UstawUszkMechWk(int32_t n, bool on);
    void UstawBrakKontrPlusWk(int32_t n, bool on);
    void UstawBrakKontrMinusWk(int32_t n, bool on);
    void UstawChwBrakKontrWk(int32_t n, bool on);
    bool FWkWPlus(int32_t n) const;
    bool FWkWMinus(int32_t n) const;
    bool FWkNieustalona(int32_t n) const;
    bool FWkKontrolaPlus(int32_t n) const;
    bool FWkKontrolaMinus(int32_t n) const;
    bool FWkPlus(int32_t n) const;
    bool FWkMinus(int32_t n) const;
    void UstawLnWk(int32_t n, bool ln);  // its "LnWk" symbol shows it
    uint8_t LnWk(int32_t n) const;
    bool WkRp(int32_t n) const;
    bool WkRm(int32_t n) const;

    // Signal names.
    int32_t LiczbaSygnSw() const;
    std::string NazwaSygnSw(int32_t n) const;
    std::string Nazwa2SygnSw(int32_t n) const;
    std::string NazwaSygnKs(int32_t n) const;
    std::string Nazwa2SygnKs(int32_t n) const;

    // NN groups; switching one on or off raises OnZmianaNN when its state
    // changes.
    int32_t LiczbaNN() const;
    std::string NazwaNN(int32_t n) const;
    bool NNWlaczone(int32_t n) const;
    void WlaczNN(int32_t n);
    void WylaczNN(int32_t n);

    // Lookups by name: the index, -1 for no match, an empty name or "none",
    // -2 when two elements match in the pass that decides. Names compare
    // exactly; later passes run only while the earlier found nothing.
    // Switches: name, then second name; a name ending in the pair suffix
    // "ab" or "cd" also finds the switch named without its last letter; the
    // two members of one pair are not ambiguous (the lower index wins).
    int32_t NrZwr(const std::string& Nazwa) const;
    int32_t NrWk(const std::string& Nazwa) const;  // name, second name; pairs as switches
    // Light signals: name, second name, then both ignoring case (SameTextPL).
    int32_t NrSygnSw(const std::string& Nazwa) const;
    // Name, then second name.
    int32_t NrSygnKs(const std::string& Nazwa) const;
    int32_t NrIt(const std::string& Nazwa) const;
    int32_t NrRg(const std::string& Nazwa) const;
    int32_t NrSygnDr(const std::string& Nazwa) const;
    // Name only.
    int32_t NrNN(const std::string& Nazwa) const;
    int32_t NrCT(const std::string& Nazwa) const;
    int32_t NrEON(const std::string& Nazwa) const;
    int32_t NrPLinia(const std::string& Nazwa) const;
    int32_t NrStyk(const std::string& Nazwa) const;
    // Trains: the last train whose number equals Nazwa ignoring case; with
    // Rozszerzone, when none does, the last whose group number (description
    // without the driver tail) equals it, then the last whose number
    // contains it, then the last with a group number that contains it.
    // -1 when nothing matches or Nazwa is empty.
    int32_t NrPoc(const std::string& Nazwa, bool Rozszerzone) const;
    // The same over active trains (tryb above 1) and their traction groups.
    int32_t NrPocAktywnego(const std::string& Nazwa, bool Rozszerzone) const;
    // --- end of element queries, commands and lookups ---

    // ---- Published properties (read and written directly) ----
    double DataP = 0.0;       // simulated start date
    float Tempo = 0.0f;       // simulated ms per real ms; the step limits it to 0..100
    bool Debugmode = false;   // the station picture draws the trains' debug labels
    bool BezOpozn = false;    // train countdowns use short fixed values instead of random ones
    bool UkryjNrPoc = false;  // hide train numbers in the station picture
    std::string Katalog = "app";  // data folder (under the program's folder) of "tsrk.ors"
    bool ItLOdZerKasujeUstIt = false;  // zeroing an axle counter also clears its fault settings

    // ---- Events ----
    TSRKOnTimer OnTimer;
    TSRKOnKn OnKnZw;
    TSRKOnKnM OnKnZwM;
    TSRKOnKnM OnKnZwF;
    TSRKOnRuchR OnRuchZw;
    TSRKOnN OnRozpZw;  // raised by no operation of the model
    TSRKOnN OnRozpMZw;
    TSRKOnN OnBlokZw;
    TSRKOnN OnStopZw;
    TSRKOnN OnPrzecZw;
    TSRKOnNV OnPrzejZw;
    TSRKOnN OnPrzekorbowanaZw;
    TSRKOnN OnUszkodzenieZw;
    TSRKOnKn OnKnWk;
    TSRKOnKnM OnKnWkM;
    TSRKOnKnM OnKnWkF;
    TSRKOnRuchR OnRuchWk;
    TSRKOnNV OnPrzejWk;
    TSRKOnN OnRozpWk;  // raised by no operation of the model
    TSRKOnN OnStopWk;
    TSRKOnN OnPrzekorbowanaWk;
    TSRKOnNV OnCzujnik;
    TSRKOnN OnCzujnikZw;
    TSRKOnJazda OnJazda;
    TSRKOnZmianaIt OnZmianaIt;
    TSRKOnZmianaItPoc OnZmianaItPoc;
    TSRKOnZmianaEON OnZmianaEON;
    TSRKOnRuch OnRuchObr;
    TSRKOnN OnBlokObr;
    TSRKOnRuch OnRuchPrzes;
    TSRKOnN OnBlokPrzes;
    TSRKOnNV OnRadarHam;
    TSRKOnNV OnRadar;
    TSRKOnZajTorK OnZajTorK;
    TSRKOnStykPrzyjazd OnStykPrzyjazd;
    TSRKOnItLOStykTxCmd OnItLOStykTxCmd;
    TSRKOnRuch OnRuchSygnKs;
    TSRKOnKnSygnSw OnKnSygnSw;
    TSRKOnKnSygnToP OnKnSygnToP;
    TSRKOnKnSygnTr OnKnSygnTr;
    TSRKOnKnSygnKsS OnKnSygnKsS;
    TSRKOnStykRam OnStykRam;
    TSRKOnKnRg OnKnRg;
    TSRKOnRuch OnRuchRg;
    TSRKOnZmianaPN OnZmianaPN;
    TSRKOnZmianaNN OnZmianaNN;
    TSRKOnN OnWykolejenie;
    TSRKOnN OnZglosRadio;
    TSRKOnN OnPotwRadio;
    TSRKOnN OnZWprNumer;
    TSRKOnN OnGotow;
    TSRKOnN OnPocZmiana;
    TSRKOnRozruch OnRozruch;
    TSRKOnZmianaNr OnZmianaNrSk;
    TSRKOnZmianaNr OnZmianaNrPl;
    TSRKOnDefekt OnDefekt;
    TSRKOnZglRadio OnWygasl;
    TSRKOnZglRadio OnCiemny;
    TSRKOnN OnMoznaDyktowac;
    TSRKOnN OnMoznaPodawacSz;
    TSRKOnPowtorzRadio OnPowtorzRadio;
    TSRKOnN OnZglosWykol;
    TSRKOnN OnZglosRadioStop;
    TSRKOnN OnZglosPloz;
    TSRKOnN OnKoniecSieci;
    TSRKOnKnSygnDrogKi OnKnSygnDrogK1;
    TSRKOnKnSygnDrogKi OnKnSygnDrogK2;
    TSRKOnKnSygnDrog OnKnSygnDrog;
    TSRKOnSprSzl OnSprSzl;
    TSRKOnPunktZbl OnPunktZbl;
    TSRKOnN OnPocPolaczono;
    TSRKOnPocRozlaczono OnPocRozlaczono;

    // ---- The model's own fields (other modules go through the operations) ----

    // Subscriber lists, in the order of their events. FLstKnZw and FLstKnWk
    // have no adding operation and stay empty.
    std::vector<TSRKOnZmianaIt> FLstZmianaIt;
    std::vector<TSRKOnZmianaItPoc> FLstZmianaItPoc;
    std::vector<TSRKOnKn> FLstKnZw;
    std::vector<TSRKOnKn> FLstKnWk;
    std::vector<TSRKOnKnM> FLstKnZwM;
    std::vector<TSRKOnKnM> FLstKnZwF;
    std::vector<TSRKOnKnM> FLstKnWkM;
    std::vector<TSRKOnKnM> FLstKnWkF;
    std::vector<TSRKOnKnSygnSw> FLstKnSygnSw;
    std::vector<TSRKOnZmianaPN> FLstZmianaPN;
    std::vector<TSRKOnZmianaNN> FLstZmianaNN;
    std::vector<TSRKOnKnSygnToP> FLstKnSygnToP;
    std::vector<TSRKOnKnRg> FLstKnRg;
    std::vector<TSRKOnKnSygnDrog> FLstKnSygnDrog;
    std::vector<TSRKOnNV> FLstNV;
    std::vector<TSRKOnN> FLstN;
    std::vector<TSRKOnZmianaEON> FLstZmianaEON;
    std::vector<TSRKOnPunktZbl> FLstPunktZbl;
    std::vector<TSRKOnZmianaNr> FLstZmianaNrSk;

    // The next substep recomputes every section and signal from scratch
    // and reports each state as new; set at construction.
    bool FPrzelicz = true;
    double FCzas = 0.0;  // the simulation clock
    // A step is in progress (also set by the state save and load).
    bool FKrokWToku = false;
    // Spacing of the derailment radio reports, ms.
    int32_t FOdstepZglWykol = 0;
    uint8_t FMaxZ = 0;  // highest drawing level of the layout
    std::unique_ptr<TSRKTimer> FTimer;
    uint64_t FOstatniTick = 0;  // tick count at the previous step
    // Placement marker of the situation view.
    uint16_t FZnacznikOdc = 0;
    float FZnacznikPol = 0.0f;
    bool FZnacznikKier = false;
    bool FZnacznikJest = false;
    // The coupling partner being checked: -1 none, -2 a named number without a train.
    int32_t FPocDoPolaczenia = -1;
    std::unique_ptr<TSRKRysListaSymb> FSymbole;
    std::vector<TSRKObszar> FObszary;

    // Element arrays.
    TSRKTablica<TSRKOdc> FOdc;
    TSRKTablica<TSRKZwr> FZwr;
    TSRKTablica<TSRKSekc> FSekc;
    TSRKTablica<TSRKWk> FWk;
    TSRKTablica<TSRKWsk> FWsk;
    TSRKTablica<TSRKSygnSw> FSygnSw;
    TSRKTablica<TSRKSygnKs> FSygnKs;
    TSRKTablica<TSRKBramka> FBramka;
    TSRKTablica<TSRKCT> FCT;
    TSRKTablica<TSRKTorPoj> FTorPoj;
    TSRKTablica<TSRKRg> FRg;
    TSRKTablica<TSRKSygnDr> FSygnDr;
    TSRKTablica<TSRKSymb> FSymb;
    TSRKTablica<TSRKBezier> FBezier;
    TSRKTablica<TSRKPLinia> FPLinia;
    TSRKTablica<TSRKKolo> FKolo;
    TSRKTablica<TSRKTekst> FTekst;
    TOUAttrArray FAtrybuty;  // the layout's general attributes
    TSRKTablica<TSRKStyk> FStyk;
    TSRKTablica<TSRKHamTor> FHamTor;
    TSRKTablica<TSRKRadar> FRadar;
    TSRKTablica<TSRKObwTorK> FObwTorK;
    TSRKTablica<TSRKObrotn> FObrotn;
    TSRKTablica<TSRKPrzes> FPrzes;
    TSRKTablica<TSRKEON> FEON;
    TSRKTablica<TSRKIt> FIt;
    TSRKTablica<TSRKOSK> FOSK;  // never filled; its length takes part in state records
    TSRKTablica<TSRKNN> FNN;

    std::vector<TSRKSklad> FSklady;       // the trains
    std::vector<TSRKPolOdc> FPlozy;       // brake shoes on the track
    std::vector<TSRKPunktZbl> FPunktyZbl;  // approach points
    // The model's countdowns; created by each layout load (none before).
    std::unique_ptr<TOUTimeoutItemList> FTimeouty;
    std::vector<TSRKStojWOdl> FStojWOdl;
    TOUArrayOfString FNazwiska;  // driver surnames for acknowledgements

private:
    // One substep of ds simulated ms.
    void FPodkrok(int32_t ds);
    // The console commands of "TSRK".
    void FKomendyKonsoli();
};
