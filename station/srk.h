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
#include <utility>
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
struct TSRKIndeksy;
class TSRKIndeksUkladu;
class TSRKIndeksPociagow;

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

// An event: a handler called with the sending model first. Before the call
// the model computes the axles' headings that wait within a step
// (TSRK::FUstalKursy), so a handler sees every axle as it stands.
template <class F>
class TSRKZdarzenie;
template <class R, class... A>
class TSRKZdarzenie<R(TSRK*, A...)> : public std::function<R(TSRK*, A...)> {
public:
    using std::function<R(TSRK*, A...)>::function;
    using std::function<R(TSRK*, A...)>::operator=;
    R operator()(TSRK* Sender, A... Argumenty) const;
};

using TSRKOnTimer = TSRKZdarzenie<void(TSRK* Sender, int32_t dt, int32_t dtr, double czas)>;
using TSRKOnKn = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool pl, bool mi, bool bkn)>;
using TSRKOnKnM = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool pl, bool mi)>;
using TSRKOnRuchR = TSRKZdarzenie<void(TSRK* Sender, int32_t n, float pol, bool rz)>;
using TSRKOnRuch = TSRKZdarzenie<void(TSRK* Sender, int32_t n, float pol)>;
using TSRKOnN = TSRKZdarzenie<void(TSRK* Sender, int32_t n)>;
using TSRKOnNV = TSRKZdarzenie<void(TSRK* Sender, int32_t n, float v)>;
using TSRKOnJazda = TSRKZdarzenie<void(TSRK* Sender, int32_t n, float v, const std::string& nazwa)>;
using TSRKOnZmianaIt = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool wolny, bool poWyzer)>;
using TSRKOnZmianaItPoc = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const TOUArrayOfInteger& poc)>;
using TSRKOnZmianaEON = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool pw1, bool pw2, bool w1, bool w2)>;
using TSRKOnZajTorK = TSRKZdarzenie<void(TSRK* Sender, int32_t n, float z)>;
using TSRKOnStykPrzyjazd = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const std::string& nazwa,
                                               const std::string& zestaw, const std::string& danepoc)>;
using TSRKOnItLOStykTxCmd = TSRKZdarzenie<void(TSRK* Sender, int32_t nStyk, uint8_t cmd, uint16_t arg)>;
using TSRKOnKnSygnSw = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const TSRKStanSygSw& syg)>;
using TSRKOnKnSygnToP = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool osp1, bool osp2)>;
using TSRKOnKnSygnTr = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool k1, bool k2, bool k3, bool k4, bool k5,
                                           bool k6, bool k7, bool k3p, bool k4p, bool k5p)>;
using TSRKOnKnSygnKsS = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const TSRKStanSygKsS& syg)>;
using TSRKOnStykRam = TSRKZdarzenie<void(TSRK* Sender, int32_t n, int32_t styk)>;
using TSRKOnKnRg = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool otw, bool zamkn)>;
using TSRKOnZmianaPN = TSRKZdarzenie<void(TSRK* Sender, int32_t n, int32_t i)>;
using TSRKOnZmianaNN = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool nn)>;
// The handler answers through wygas and defekt.
using TSRKOnRozruch = TSRKZdarzenie<void(TSRK* Sender, int32_t n, int32_t itn, bool e, float f, float m,
                                          bool& wygas, bool& defekt)>;
using TSRKOnZmianaNr = TSRKZdarzenie<void(TSRK* Sender, int32_t z, int32_t na)>;
using TSRKOnDefekt = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool sprawnypoj)>;
using TSRKOnZglRadio = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const std::string& sem)>;
using TSRKOnPowtorzRadio = TSRKZdarzenie<void(TSRK* Sender, int32_t n, const std::string& tresc)>;
using TSRKOnKnSygnDrogKi = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool ok, bool os)>;
using TSRKOnKnSygnDrog = TSRKZdarzenie<void(TSRK* Sender, int32_t n, bool ok1, bool ok2, bool os1, bool os2)>;
// A yes/no question to the owner about train nazwa at its middle point.
using TSRKOnSprSzl = TSRKZdarzenie<bool(TSRK* Sender, const std::string& nazwa, float x, float y)>;
using TSRKOnPunktZbl = TSRKZdarzenie<void(TSRK* Sender, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow,
                                           bool zatrz, float d)>;
using TSRKOnPocRozlaczono = TSRKZdarzenie<void(TSRK* Sender, int32_t pn, const std::string& pnazwa, int32_t n1,
                                                int32_t n2)>;

// The model owns the elements of its arrays.
template <class T>
using TSRKTablica = std::vector<std::unique_ptr<T>>;

// Whether n indexes an element of an array of the model.
template <class T>
bool Poprawny(const TSRKTablica<T>& Tablica, int64_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < Tablica.size();
}

// Element n of an array of the model, nullptr when the index lies outside.
template <class T>
T* Element(const TSRKTablica<T>& Tablica, int32_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= Tablica.size()) return nullptr;
    return Tablica[static_cast<std::size_t>(n)].get();
}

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

    // ---- Stages of the simulation step (trains/) ----
    // One substep of ds ms: the countdowns, the recalculation, the three
    // passes over the trains and the field elements class by class.
    void FPodkrok(int32_t ds);
    // Pass 1 for train n: countdowns, look-ahead and the driver's decisions.
    void FPrzebieg1(int32_t n, int32_t ds);
    // Switch blade travel limits back to their configured values.
    void FResetOgrZwr();
    // Pass 2 for train n: crew timers, target speed, traction and motion.
    void FPrzebieg2(int32_t n, int32_t ds);
    // Trains that ran out through a boundary joint are handed over.
    void FWyjazdyPoc(int32_t ds);
    // Pass 3: contact between trains; then derailed trains split, then
    // automatic coupling.
    void FPrzebieg3(int32_t ds);
    void FRozdzielWykolejone();
    void FAutoPolaczenia(int32_t ds);
    // Switch blade travel limits narrowed by the axles on the branches.
    void FOgrZwrOsiami();
    // End positions of switches and derailers and their events.
    void FKrokKnZwr(int32_t ds);
    void FKrokKnWk(int32_t ds);
    // Track brakes and radars, track circuits, flicker of sections.
    void FKrokHamTorRadar(int32_t ds);
    void FKrokObwTorK(int32_t ds);
    void FKrokMigotanie(int32_t ds);
    // Crossing approach objects (fires OnZmianaEON).
    void FAktualizujEON();
    // Point drive timers, switch drives, derailer drives, NN groups.
    void FKrokCzasyNapedow(int32_t ds);
    void FKrokNapedyZwr(int32_t ds);
    void FKrokNapedyWk(int32_t ds);
    void FKrokNN(int32_t ds);
    // Turntables, transfer tables, road signals, barriers, sensors.
    void FKrokObrotnic(int32_t ds);
    void FKrokPrzesuwnic(int32_t ds);
    void FKrokSygnDrog(int32_t ds);
    void FKrokRogatek(int32_t ds);
    void FKrokCzujnikow(int32_t ds);
    // Axle-count differences sent to the linked axle counters.
    void FKrokLicznikow();

    // --- look-ahead, track geometry and section events (kept by the look-ahead code) ---
    // What lies ahead of a place on the track. Traces from parameter t of
    // element nr of kind rodzajEl (1 track piece, 2 main branch, 3 diverging
    // branch; any other kind traces nothing), towards T 0 when odwr, element
    // after element until an element end lies at maxOdl or farther, and
    // appends one item to lista for every indicator board, semaphore, light
    // signal, derailer, train end, switch boundary ("ZWR"), catenary end
    // ("WE4") and dead end ("ENDTR") met, in the order found; odlDotad is
    // the distance of the start from the origin of the trace.
    // slepy: signals and indicators come as bare stop items (set by the
    // trace behind a trailing switch not set for the way); przeciwne: take
    // the signals and indicators facing the other way; tylkoSyg: only
    // signals coded 780..784 and switch boundaries; tylkoPoc: no derailers,
    // and nothing at all while the model has no train. poc: the train traced
    // for (-1 none); with ogr its section limits ahead go to its vogr.
    void FCoPrzed(TSRKTablRekordSyg& lista, uint8_t rodzajEl, float odlDotad, float maxOdl, float t, uint16_t nr,
                  bool odwr, bool slepy, bool przeciwne, bool tylkoSyg, bool tylkoPoc, int32_t poc, bool ogr);
    // Whether indicator board w applies to train n by its "lmin" / "lmax"
    // and the train's length (5 m per axle); true for a bad index.
    bool FWskDotyczyPoc(int32_t w, int32_t n) const;
    // Whether the speed limit of section s applies to train n (shunting
    // only, length bounds); true for a bad index.
    bool FSekcDotyczyPoc(int32_t s, int32_t n) const;
    // Applies the stop-at-distance entries of train n to its look-ahead
    // list: matching stop items move nearer, or the entry is marked done
    // once the train stands within 50 m of its stopping place.
    void FUwzglednijStojWOdl(TSRKTablRekordSyg& lista, int32_t n);

    // Track geometry: the world point (metres, y up) and heading (radians,
    // the chord from T to T + 0.01, plus pi when Odwr) of a place on the
    // track. Another kind, or an element that does not exist, gives (0, 0)
    // and heading 0 (pi when Odwr).
    void FPolozenieNaTorze(const TSRKPolOdc& pol, double& x, double& y, double& kurs) const;
    // The vector (x, y) rotated by kat.
    static float FObrotX(float x, float y, float kat);
    static float FObrotY(float x, float y, float kat);
    // Pixel column / row of a world point in a view szer x wys pixels whose
    // centre shows (cx, cy) at skala pixels per metre.
    static int32_t FEkranX(uint16_t szer, float x, float cx, float cy, float skala);
    static int32_t FEkranY(uint16_t wys, float y, float cx, float cy, float skala);
    // The same for the point dx metres right of and dy metres ahead of the
    // track point (x, y) with heading kurs.
    static int32_t FEkranXPrzes(uint16_t szer, float dx, float dy, float x, float y, float kurs, float cx, float cy,
                                float skala);
    static int32_t FEkranYPrzes(uint16_t wys, float dx, float dy, float x, float y, float kurs, float cx, float cy,
                                float skala);

    // Section events. FAktualizujIt(n, true) rebuilds the train list of
    // section n through FListaPocIt: the trains with an axle on it, ordered
    // along it, announced with OnZmianaItPoc when the set of trains differs
    // from the stored list.
    void FListaPocIt(int32_t n);
    // Refreshes, with train lists, every section under the axles of train
    // n; wyczysc empties their lists first so that they are announced anew.
    void FOdswiezItPoc(int32_t n, bool wyczysc);
    // The step's FAktualizujEON keeps the crossing approach objects: the
    // free flags W1, W2 of both halves of their piece (forced occupied by
    // Pw1, Pw2) from the axles standing there while their signal permits,
    // with OnZmianaEON on a change.
    // Train record z moved to index na (-1: removed): OnZmianaNrSk.
    void FZmianaNrSk(int32_t z, int32_t na);
    // The number denotes a shunting unit: contains "man", or begins with
    // "m-" or "lok", ignoring case.
    static bool FPocManewrowy(const std::string& nazwa);
    // --- end of look-ahead, track geometry and section events ---

    // --- axle movement, head passes and motion (kept by the motion code) ---
    // Moves axle os (axle i of train n) by d metres along its own direction
    // (positive: towards T 1 unless Odwr), through track pieces and switches.
    // Ruch: a real motion (brake shoes, derailers, sensors, trailed switches,
    // events, section refreshes and the head's passed objects act); Sumuj:
    // only add the gradient and track-brake terms of the train; Podazaj: a
    // placement (not Ruch) over a facing switch off plus takes its diverging
    // branch. Przekaz is handed on to the recursive calls unchanged.
    void FRuchOsi(TSRKOs& os, int32_t n, int32_t i, int32_t Przekaz, float d, bool Ruch, bool Sumuj,
                  bool Podazaj);
    // Every axle of train n once by d (FRuchOsi with Ruch), from the first
    // when OdPierwszej, else from the last; Czekaj: a move along a piece may
    // leave the axle's position waiting (TSRKOdlozonePolozenia).
    void FPrzesunOsie(int32_t n, int32_t Przekaz, float d, bool OdPierwszej, bool Czekaj);
    // What the head of train n passes when it moves from T by d metres on
    // track piece Odc (d signed as on the piece: positive raises T): the
    // indicator boards, semaphores and light signals passed, in this order.
    // Reports dark block signals through OnCiemny.
    TSRKTablRekordSyg FMinietePrzezCzolo(int32_t n, int32_t Odc, float T, float d);
    // Train n obeys the passed items, in list order.
    void FReakcjaNaMiniete(int32_t n, const TSRKTablRekordSyg& Lista);
    // Pass 2, before the speed update: consecutive axles of train n that are
    // not 5 m apart (within 0.15 m) leave the track.
    void FSprawdzRozstawOsi(int32_t n);
    // Pass 2, after the speed update: moves train n by its speed over ds ms
    // in runs of at most 5 m, applies its distance correction and marks it
    // leaving when it runs out through a boundary joint.
    void FRuchPoc(int32_t n, int32_t ds);
    // Counts axle Os of train n (every axle when -1) into (Dodaj) or out of
    // the vacancy sections named by the axle-counter sections under it.
    void FLiczOsiePoc(int32_t n, int32_t Os, bool Dodaj);
    // --- end of axle movement, head passes and motion ---

    // --- train parameters, traction, target speed and defects (kept by the traction code) ---
    // Performance of train n (a valid index) from its vehicle groups: Vm,
    // masses, powers, parTrakcji, aMax and the two decelerations, with a
    // fresh variation byte.
    void FParametryPoc(int32_t n);
    // The variation byte zmiennosc of train n from its number, its traction
    // groups' descriptions and the day of the year of the wall-clock date;
    // nothing for an invalid n.
    void FZmiennoscPoc(int32_t n);
    // The bracketed attribute nazwa of tekst as a number ("," or "."); false
    // and wartosc untouched when missing or not a number.
    static bool FWartoscAtrPoc(const std::string& nazwa, const std::string& tekst, float& wartosc);
    // Braking distance (m) of train n (a valid index) with its service
    // deceleration from speed from down to speed to (km/h, signs ignored);
    // 0 when to is the faster.
    float FDrogaHamowania(int32_t n, float from, float to) const;

    // Pass 2, the speed update of train n for one substep of ds ms (after
    // the idle skip): derailed drag, track resistance, unpowered consists,
    // forced braking, traction and braking towards the target speed.
    // Returns whether traction worked in this substep.
    bool FAktualizujPredkoscPoc(int32_t n, int32_t ds);

    // Pass 2, the caps of vZad of train n: substitute-signal cap and the
    // 20 and 30 km/h caps of written orders.
    void FOgraniczVZadPoc(int32_t n);
    // The speed vT towards which powered train n is driven in this substep:
    // vZad within Vm, start holds, restrictions ahead, section limits,
    // written orders and timed stops (which may clear vZad).
    float FPredkoscDocelowaPoc(int32_t n);
    // The lowest speed limit (km/h) of the sections holding train n; 0 when
    // none applies or the train stands or is inactive.
    int32_t FOgrSekcjiPoc(int32_t n);

    // Start-up of train n at the start of a traction phase: asks OnRozruch
    // whether a traction unit fails (e: electric train, f tractive force kN,
    // m mass t) and whether the neighbouring track circuit flickers.
    void FRozruchPoc(int32_t n, bool e, float f, float m);
    // With ustaw one traction unit of train n, drawn at random, becomes
    // defective; without, every group is repaired. Recomputes the
    // parameters.
    void DefektPoc(int32_t n, bool ustaw);
    // --- end of train parameters, traction, target speed and defects ---

    // --- train creation, queries, status, leaving and arriving trains (kept by the train-records code) ---
    // Creation, placing and removal. A composition text lists the vehicle
    // groups in threes: description, number of axles (at least 2), kind (0
    // wagons, 1 non-electric traction, 2 electric traction).

    // Appends a train whose first axle stands polozenie metres from the start
    // of track piece odcinek (odwrocony: the train faces against the piece
    // and extends towards its end) and returns its index; -1 and nothing
    // created for a bad piece or a composition that is not complete triples
    // of a description, an axle count 0..255 and a kind 0..2.
    int32_t FUtworzPoc(const std::string& nazwa, const std::string& sklad, const std::string& idw4,
                       const std::string& semwyj, int32_t odcinek, float polozenie, bool odwrocony, bool stoi,
                       bool manewr, float v, float vZad, float odj);
    // A train 30 m inside the track piece of joint styk, its speed limited
    // to the consist's Vm; a written order "S" when ograniczenia (';' lines)
    // is given or sblNiewazne is set. -1 for a bad joint or composition.
    int32_t DodajPoc(const std::string& nazwa, const std::string& sklad, const std::string& idw4,
                     const std::string& semwyj, const std::string& ograniczenia, bool sblNiewazne, bool zamkniety,
                     bool radioW5, bool manewr, int32_t styk, float v, float vZad, float odj);
    // Removes train n: its axles leave their sections, the moves are
    // announced (FZmianaNrSk), the last record takes slot n.
    void UsunPoc(int32_t n);
    // Derails axle os of train n (-1: one drawn at random): the axle leaves
    // its sections and axle-counter sections and the track.
    void FAktualizujItPoc(int32_t n, int32_t os);
    // Wagons (tryb 0) become a braked standing consist (tryb 1).
    void ZahamujOdprzeg(int32_t n);

    // Queries; a bad index gives the neutral value. PocAktywny, PocWskmPlus,
    // FPocStoi, LiczbaPoc, NazwaPoc and NrPoc are the station model's.
    bool PocNieaktywny(int32_t n) const;  // tryb 0
    bool PocMaWagony(int32_t n) const;    // some group of kind 0
    // Crewed, active, in train mode and with a settled direction.
    bool PocWskmMinus(int32_t n) const;
    bool PocWskmMinus2(int32_t n) const;
    bool IstniejePoc(const std::string& nazwa) const;  // by SameTextPL
    // Position of an axle of train n: rodzaj 0 first, 1 last, 2 front,
    // 3 rear, 4 middle. A bad n leaves x and y alone.
    void PolozeniePoc(double& x, double& y, int32_t n, int32_t rodzaj) const;
    float VZadanaPoc(int32_t n) const;  // vOstatnia of an active train
    float PredkoscPoc(int32_t n) const;  // |v|
    int32_t LiczbaGrupPoc(int32_t n) const;
    int32_t LiczbaOsiPoc(int32_t n) const;
    // A copy of group i; zRelacja: its readable description with destination.
    void GrupaPoc(int32_t n, int32_t i, bool zRelacja, TSRKPocGrupa& grupa) const;
    // The bracketed attribute nazwa of group i's description.
    void OpisGrupyPoc(int32_t n, int32_t i, const std::string& nazwa, std::string& wartosc) const;
    void DanePostojuPoc(int32_t n, std::string& idw4, std::string& semwyj, float& odj) const;
    bool PocBezNapedu(int32_t n) const;  // every axle on hidden track
    bool OdcUkryty(int32_t i) const;      // track piece i is hidden
    float DlugoscOdc(int32_t i) const;    // metres, 0 for a bad index

    // Setters.
    void UstawStopPoc(int32_t n, bool stop);
    void UstawFlagePoc(int32_t n, bool wlacz);
    void UstawAtrGrupyPoc(int32_t n, int32_t i, const std::string& nazwa, const std::string& wartosc);
    void UstawNazwePoc(int32_t n, const std::string& nazwa);
    void UstawSemWyjPoc(int32_t n, const std::string& idw4, const std::string& semwyj, float odj);
    void UstawPostojWOdlPoc(int32_t n, const std::string& element, float odl);

    // The status report of one train for the situation view.
    struct TSRKPocInfo {
        int32_t nr = -1;  // train index, -1 for a bad index
        int32_t znacznik = 0;  // 0 here; the situation view marks matched records with it
        std::string nazwa;
        std::string trakcja;
        std::string stan;
        std::string ruch;
        std::string sekcjaCzolo;
        std::string sekcjaKoniec;
        std::string sekcjeSrodek;
        std::string uwagi;
        std::string odjazd;
        std::string powod;
        std::string ograniczenie;
        std::string semPrzod;
        std::string semTyl;
        std::string post;   // empty here; the situation view sets it for a remote post's consist
        std::string grupy;  // empty here; the situation view fills the groups text
        float odlPowodu = 0.0f;
        float vmax = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        float kursCzola = 0.0f;
        float km = 0.0f;
        float dlugosc = 0.0f;
        float masa = 0.0f;
        float moc = 0.0f;
        float przysp = 0.0f;
        float v = 0.0f;
        float vDoz = 0.0f;
    };
    // Fills the report of train n; skrot: the brief report of the list of
    // trains (no motion text, notes, nor the full-report numbers).
    void InfoPoc(int32_t n, bool skrot, TSRKPocInfo& info);

    // Trains handed over at boundary joints. The train-data text of a
    // leaving train (tokens "pc1" ... "pc5", numbers with "."), and its
    // composition text (groups in the direction of travel).
    std::string FDanePocTekst(int32_t n) const;
    std::string FZestawPocTekst(int32_t n) const;

    // What a train-data text holds, read and checked without touching the
    // model.
    struct TSRKDanePocSieci {
        std::string nazwa;
        int32_t styk = -1;
        float odlZaStykiem = 0.0f;
        bool stoi = false;
        float v = 0.0f;
        float vZad = 0.0f;
        float vPolec = 0.0f;
        int32_t tPolec = -1;
        float vmsz = 0.0f;
        int32_t maskaPrzejazdow = 0;
        uint16_t tRadioStop = 0;
        bool naSBL = false;
        bool wykolejony = false;
        bool manewr = false;
        bool odrzut = false;
        bool zaj20 = false;
        bool zaj30 = false;
        bool zaj30Zatrz = false;
        bool radioW5 = false;
        uint16_t tWstrzym = 0;
        uint16_t tZglosRadio = 0;
        uint16_t tPotwRadio = 0;
        uint16_t confr = 0;
        std::string tekstPowt;
        std::string RozS;
        std::string RozSOczek;
        int32_t rcount = 0;
        int32_t dykt = 0;
        uint16_t tSz = 0;
        int32_t tOdl = -1;
        float vOdl = 0.0f;
        float vOdlWar = 0.0f;
        std::vector<TSRKRozO> RozO;
        std::vector<TSRKPostoj> postoj;
        std::vector<TSRKPocGrupa> grupy;  // descriptions decoded, not cut
    };
    // Reads a train-data text (outside input: every item, count and number
    // is checked against what the text holds and against plausible bounds
    // of speeds, distances and train length). False with the reason in
    // blad for a malformed text; wynik is then unspecified.
    static bool FCzytajDanePoc(const std::string& dane, TSRKDanePocSieci& wynik, std::string& blad);
    // Creates the train of train-data text dane at joint styk (negative:
    // the joint the text names) with the given stop data; -1 and nothing
    // created for a bad joint or a malformed text (logged).
    int32_t DodajPocZSieci(int32_t styk, const std::string& idw4, const std::string& semwyj, float odj,
                           const std::string& dane);
    // --- end of train creation, queries, status, leaving and arriving trains ---

    // --- the driver's first pass (kept by the driver code) ---
    // Values of pass 1 that live for one train of one substep; d and the
    // sweep case change with the sweep direction.
    struct TPrzebieg1Stan {
        int32_t ds = 0;               // substep, ms
        int8_t d = 1;                 // sweep direction: +1 ahead of the first axle, -1 behind the last
        bool PostojAktywny = false;   // the train stands at a timed stop (decided by the weighing)
        bool StoprMoze = true;        // the stop-reason hold may count down at the end of the pass
        bool StopPrzed = false;       // a signal at stop is within reach: the driver may ask for Sz
        bool WyjazdPrzed = false;     // the stop's exit signal before the departure time is within reach
        // L may hold an item coded from 780 up (shunting, hump and W5
        // signals): FP1Kierunek tells it while taking the posts out, and the
        // weighing passes over the rules of those codes without one. True
        // when not known.
        bool KodyOd780 = true;
        // Braking distance of the train (km/h, signs ignored) in metres;
        // empty: FDrogaHamowania. Tests give fixed distances through it.
        std::function<float(float VOd, float VDo)> DrogaHam;
        // Kilometre posts FP1Kierunek took out of the sorted list (after
        // the kilometre position no rule reads them; they keep their places
        // for the log and the list's neighbours): the posts in list order,
        // for each item left and one past the last how many posts lie
        // before it, and how many posts are still in the list (the
        // weighing's wipe behind the first stop and the shunting cuts end
        // the rest). Null: none taken out.
        const TSRKTablRekordSyg* Slupki = nullptr;
        const std::vector<int32_t>* SlupkiPrzed = nullptr;
        std::size_t SlupkiWLiscie = 0;
    };
    // Braking distance of train n from VOd down to VDo through S.DrogaHam.
    float FP1DrogaHam(int32_t n, const TPrzebieg1Stan& S, float VOd, float VDo) const;
    // The countdowns and timed stops of train n at the start of its pass 1,
    // and the reset of what the pass rebuilds.
    void FP1Odliczania(int32_t n, TPrzebieg1Stan& S);
    // The sweeps of direction S.d into L (emptied first): the look-back over
    // the train, the shunting look-back and the main sweep ahead. L stays
    // empty when the train runs the other way.
    void FP1Przeglad(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L);
    // Everything pass 1 does with a non-empty swept list of direction S.d:
    // kilometre position, sorting, stop reason, weighing, reports, log and
    // speed targets, in their fixed order.
    void FP1Kierunek(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L);
    // The kilometre position from the nearest kilometre post of L and the
    // expiry of written orders O.
    void FP1Km(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L);
    // Sorts by distance, stable.
    static void FP1SortujOdl(TSRKTablRekordSyg& L);
    // Stop reason, limit text and their distance from the sorted list.
    void FP1PowodStop(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L);
    // Reshapes L by the train's permissions, orders, boards, holds and
    // ranges (up to the holds; the shunting cut at a stop is FP1HoryzontStop).
    void FP1Wazenie(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L);
    // Shunting horizon at a stop: L cut after its first item of code 800.
    void FP1HoryzontStop(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L);
    // The driver's reports within one direction: the Sz request, the
    // watched signal that drops to stop, the dark signal.
    void FP1ZadanieSz(int32_t n, TPrzebieg1Stan& S, const TSRKTablRekordSyg& L);
    void FP1Wygasl(int32_t n, const TSRKTablRekordSyg& L);
    void FP1Ciemny(int32_t n, const TSRKTablRekordSyg& L);
    // Sorts by code class (codes 400 to 760 count 400 less), stable.
    static void FP1SortujKod(TSRKTablRekordSyg& L);
    // The places of L's items in the order FP1SortujKod gives them, into
    // Kolejnosc; the items stay where they are.
    static void FP1KolejnoscKod(const TSRKTablRekordSyg& L, std::vector<int32_t>& Kolejnosc);
    // One log line per item with a code; with Kolejnosc, the items taken in
    // that order.
    void FP1Log(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L);
    void FP1Log(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L, const std::vector<int32_t>& Kolejnosc);
    // Departures, starts, the left-track countdown and the braking targets
    // from the weighed list sorted by code; with Kolejnosc, the items taken
    // in that order instead of sorted.
    void FP1Cele(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L);
    void FP1Cele(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L, const std::vector<int32_t>& Kolejnosc);
    // The end of pass 1 after both directions: the Sz request, the
    // stop-reason hold and the passed signals, the readiness report.
    void FP1KoniecSz(int32_t n, const TPrzebieg1Stan& S);
    void FP1KoniecStopr(int32_t n, const TPrzebieg1Stan& S);
    void FP1KoniecGotow(int32_t n);
    // --- end of the driver's first pass ---

    // --- train commands, written orders and radio reactions (kept by the commands code) ---
    // Commands to train n (index in FSklady; a bad index does nothing). They
    // only write fields of the train record: mostly the pending speed vPolec
    // and the command countdown tPolec, which the step carries out. With
    // radio the driver answers on the train radio: tPotwRadio is armed.
    // Random delays come from Random; BezOpozn shortens some of them.

    // Start at |v| km/h. Without auto the sign of v is relative to kier;
    // with auto a moving train keeps its direction and a standing one has
    // its direction chosen from what lies ahead and behind. A written order
    // waiting for Rd1 (negative rcount) is released instead.
    void RuszPoc(int32_t n, bool radio, float v, bool autoKier);
    // Hand signal Rd1 "Nakaz jazdy" given at layout point (X, Y): on at v
    // km/h towards the point or away from it.
    void NakazJazdyPoc(int32_t n, bool radio, float X, float Y, float v);
    // Hand signal D2 "Stój" (also for a derailed train).
    void ZatrzymajPoc(int32_t n, bool radio);
    // Cancels every command and permission; a moving train keeps moving.
    void OdwolajPoleceniaPoc(int32_t n, bool radio);

    // Shunting: a move at v km/h (relative: a negative kier reverses v);
    // v 0 is ManewrStoj. Refuses only a bad index.
    void FManewr(int32_t n, bool radio, float v, bool relative);
    void ManewrPoc(int32_t n, bool radio, float v);  // FManewr relative
    // Rm1 "Do mnie" and Rm2 "Ode mnie" from a shunter standing at (X, Y).
    void ManewrDoMnie(int32_t n, bool radio, float X, float Y);
    void ManewrOdeMnie(int32_t n, bool radio, float X, float Y);
    void ManewrZwolnij(int32_t n, bool radio);  // Rm3: half the set speed
    void ManewrStoj(int32_t n, bool radio);     // Rm4
    // Rm5: kick towards an inactive train standing within 10 m.
    void ManewrOdrzuc(int32_t n, bool radio);
    // Rm6 from (X, Y): push up at 5 km/h to a train within 30 m.
    void ManewrDocisnij(int32_t n, bool radio, float X, float Y);
    // Permission to shunt past signal name (cut to 64 bytes).
    void ManewrZaS1(int32_t n, const std::string& name, bool radio);
    // Permission to shunt past a W5 board; a km text that is a number also
    // appends a restriction record at that kilometre.
    void ManewrZaW5(int32_t n, const std::string& km, bool radio);

    // Written orders. number: the driver's order counter (1 to 99), -1 when
    // the order was not taken; driver: the surname, empty then. A bad index,
    // an inactive or a derailed train is refused. text: the order read back
    // by the driver ("-" in an order O: no acknowledgement at all).
    void RozkazOPoc(int32_t n, const TOUArrayOfString& items, bool occupiedTrack, const std::string& text,
                    int32_t& number, std::string& driver);
    void RozkazSPoc(int32_t n, const std::string& signalNames, bool invalidateSBL, bool autoStart, bool waitForRd1,
                    bool occupiedTrack, bool closedTrack, const TOUArrayOfString& restrictions,
                    const std::string& text, bool timedReading, int32_t& number, std::string& driver);
    void RozkazNPoc(int32_t n, const std::string& signalNames, bool invalidateSBL, bool autoStart, bool waitForRd1,
                    bool occupiedTrack, const TOUArrayOfString& restrictions, const std::string& text,
                    bool timedReading, int32_t& number, std::string& driver);
    // A timed stop on the line at km (reverse: run to km and back).
    void DodajPostojPoc(int32_t n, bool reverse, float km, float minutes, bool radio);
    // The driver's acknowledgement from a group description: kind 0 "O",
    // 1 "S", 2 "N" raises that order counter of the driver's tail; any
    // other kind only completes the tail (ack ".", number -1).
    void FPotwierdzenieRozkazu(const std::string& groupText, int32_t kind, std::string& ack, int32_t& number,
                               std::string& driver, std::string& newGroupText);
    // A group description without the driver tail; withRelation replaces
    // the attributes by the readable destination and loading.
    void FOpisRelacji(const std::string& text, bool withRelation, std::string& result) const;
    std::string FOpisRelacji(const std::string& text, bool withRelation) const;

    // Crew reactions by radio. RadioStop: every active train that is not
    // wholly on hidden track stops and may not start for 45 s. The others
    // find an active, not derailed train by number or traction group
    // (NrPocAktywnego with its further passes).
    void RadioStop();
    void OpoznijPoc1(const std::string& nazwa);  // the driver calls after 4 to 8 s
    void UstawDyktPoc(const std::string& nazwa);  // ready for dictation after 10 to 15 s
    void OpoznijPoc2(const std::string& nazwa);  // confirms, then asks for the substitute signal
    void OpoznijPoc3(const std::string& nazwa);  // confirms after 4 to 8 s

    // Points commands from the track view (switch index n in FZwr). Throws
    // and cranks act on the leading switch of a pair; locks on n and its
    // partner.
    void NastawZwrPlus(int32_t n);
    void NastawZwrMinus(int32_t n);
    void KorbujZwrPlus(int32_t n);
    void KorbujZwrMinus(int32_t n);
    void ZalozZamekZwr(int32_t n, bool openBlade, bool closedBlade);
    void ZdejmijZamekZwr(int32_t n);

    // Shared by the commands: the mean position (x, y) and mean heading
    // vector (hx, hy) of the traction groups of train n; false when it has
    // none (or n is bad).
    bool FSrodekTrakcjiPoc(int32_t n, double& x, double& y, double& hx, double& hy) const;
    // Layout point (X, Y) lies ahead of the traction of train n; false
    // also when the train has no traction group.
    bool FPunktPrzedPoc(int32_t n, double X, double Y, bool& przed) const;
    // Removes the timed stops of train n that are in progress.
    void FKasujPostojeWTokuPoc(int32_t n);
    // --- end of train commands, written orders and radio reactions ---

    // --- crew timers, coupling, uncoupling and contact (kept by the crew code) ---
    // Pass 2, first part for train n: the crew's activity, the departure
    // direction, the cab and shunting indicators, standing time, coupling
    // and uncoupling countdowns of the joints, the brake test, the driver's
    // report countdowns and their events, the order countdowns and the
    // derailed flag. A bad n does nothing.
    void FCzasyPoc(int32_t n, int32_t ds);

    // Couples train n at its first axle's end (strona 0) or its last axle's
    // end (1) with a consist whose end axle stands 5 m away in line; the
    // joined train gets the number nazwa (empty, taken or not free:
    // generated) and keeps index n (moved when n was the last record). Only
    // the train FPocDoPolaczenia names is taken while that is not -1.
    // False for a bad n or strona, or when nothing stands there.
    bool PolaczPoc(int32_t n, uint8_t strona, const std::string& nazwa);
    // Arms train n for automatic coupling for czas ms (-1 no limit, 0
    // disarms) on end strona (-1 either, 0 first axle's, 1 last axle's)
    // with train np (empty: any), the result numbered nn; couples at once
    // when the partner already stands at buffer distance.
    void UstawAutoPolPoc(int32_t n, int32_t czas, int32_t strona, const std::string& np, const std::string& nn);
    // Two end axles can couple: 5 m apart (within 0.01) and both headings,
    // taken modulo pi, within 0.123 rad of the line joining them.
    static bool FPolaczalneOsie(float x1, float x2, float y1, float y2, float k1, float k2);
    // Merges the state of train m into train n (Odwr: m was turned round)
    // and numbers n: nazwa when it is free or one of the two numbers, else
    // "MANEWR k" (active) or "WAGONY k" with the first free k.
    void FScalStanPoc(int32_t n, int32_t m, bool Odwr, const std::string& nazwa);
    // Removes the absorbed record m (the last record takes its place, both
    // moves announced); n follows when it was the last index.
    void FUsunWchlonietyPoc(int32_t m, int32_t& n);

    // Divides train n in front of group i (negative: counted from the end).
    // With opozn only a standing train: the joint's countdown starts and
    // the step divides it when it runs out; else at once. nazwa1, nazwa2:
    // numbers wanted for the front and the rear part (empty: generated).
    bool RozlaczPoc(int32_t n, int8_t i, bool opozn, const std::string& nazwa1, const std::string& nazwa2);
    // Tears a running train in train mode apart in front of group i.
    bool RozlaczWBieguPoc(int32_t n, uint8_t i, bool stoi);
    // The division: the front part keeps record n, the rear part is
    // appended as a new record. stoi: a rear part without traction becomes
    // a standing consist and a torn train's parts are stopped; rozerwanie:
    // torn apart while running. Fires OnPocRozlaczono and OnPocZmiana.
    bool FRozlaczPoc(int32_t n, uint8_t i, bool stoi, bool rozerwanie, const std::string& nazwa1,
                     const std::string& nazwa2);

    // Contact of axle k of train i with axle l of train j (pass 3): a
    // buffer contact or a collision.
    void FStykOsi(int32_t i, int32_t k, int32_t j, int32_t l, int32_t ds);
    // The track-vacancy section under an axle on the track, -1 none.
    int32_t FItOsi(const TSRKOs& Os) const;
    // --- end of crew timers, coupling, uncoupling and contact ---

    // --- field elements in the step (kept by the field code) ---
    // The NN group NrNN of a switch or derailer is on: no group (a negative
    // or unknown index) or a group switched on.
    bool FNNWlaczone(int32_t NrNN) const;
    // --- end of field elements in the step ---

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
    // Named areas (FObszary). The family of a name N is the area named N and
    // the areas named N + "." + a sub-area name (names compared exactly).
    // True when an area of the family holds the point (bounds included; the
    // first in array order is taken). Otherwise the area of the family whose
    // centre is nearest to the point is taken (the first of equally near
    // ones) and the result is false. PodNazwa: the taken area's sub-area
    // name; empty for the area named N itself or when the family is empty.
    bool ObszarPunktu(const std::string& Nazwa, std::string& PodNazwa, float x, float y) const;
    bool PunktWObszarze(const std::string& Nazwa, float x, float y) const;

    // General attributes of the layout file (FAtrybuty), names compared
    // ignoring case: one value (empty when missing), or a copy of them all.
    std::string AtrybutOgolny(const std::string& Klucz) const;
    TOUAttrArray AtrybutyOgolne() const;

    // The layout point and heading (radians) of a track position and the
    // length of its element: on the track piece's curve (Rodzaj 1) or on the
    // switch's main (2) or diverging (3) branch; the heading is the
    // direction from T towards T + 0.01, plus pi when Odwr. A position off
    // the track gives zeros.
    void FPolozenieNaTorze(const TSRKPolOdc& Pol, double& x, double& y, double& Kurs, double& Dlugosc) const;

    // Walks the track from element Nr (Rodzaj as in TSRKPolOdc) at T,
    // backwards when Odwr, over Dlugosc metres. Wolny is false when a
    // derailer below position 1, a switch not exactly in the position of
    // the branch walked, or the end of the track is met; Poc lists the
    // trains with an axle on the way, in walking order (a train is not
    // listed twice in a row). The walk stops after a few turns round a
    // closed loop of track.
    void FSkanujTor(int32_t Nr, bool Odwr, float T, uint8_t Rodzaj, float Dlugosc, bool& Wolny,
                    TOUArrayOfInteger& Poc) const;

    // Train tests the approach points use (and the section limits).
    // PocAktywny: a valid train whose tryb is above 1. PocWskmPlus: active
    // and its shunting indicator wskm above 1000. FPocStoi: v exactly 0 and
    // either ready at a W4 marker (gotow 0 or more) or ddw4 set. False for a
    // bad index.
    bool PocAktywny(int32_t n) const;
    bool PocWskmPlus(int32_t n) const;
    bool FPocStoi(int32_t n) const;

    // The nearest train coming to element NrElem (RodzajElem as in
    // TSRKPunktZbl) within MaxOdl metres: its index (-1 none), its speed
    // towards the element (negative moving away) and its distance. The
    // look-ahead (FCoPrzed, trains only, opposite signals) runs from the
    // element the way trains come; the nearer end of a train counts, and a
    // stop item (code 0) more than 1 m away and nearer than the train
    // hides it.
    void PocZblizajacy(uint8_t RodzajElem, int32_t NrElem, int32_t& Poc, float& V, float& Odl, float MaxOdl);

    // Appends an approach point and returns its index: Rozrzut limited to
    // 0..1, nothing reported yet, Los drawn at random (0..999).
    int32_t DodajPunktZbl(const std::string& Nazwa, int32_t NrElem, int32_t RodzajElem, int32_t Odleglosc,
                          float Rozrzut, bool NaWskm, bool NaNieaktywny, bool NaStoj, bool Ponawiaj,
                          bool ZglOddal, bool ZglZatrz);
    // Once per step with its simulated ms: every approach point looks for
    // its train and reports approach, moving away, repeat and stop through
    // OnPunktZbl and its subscribers. Does nothing while nobody listens.
    void FAktualizujPunktyZbl(int32_t dt);
    // --- end of areas, track scans and approach points ---

    // --- line-side devices and view commands (kept by its own code) ---
    // Elements by index, as the element commands: a bad index makes a getter
    // return its neutral value (false, 0, 0.0 or the empty text) and a
    // setter or command do nothing. Commands only set requests and flags;
    // the step acts on them.

    // Level-crossing barriers (FRg).
    int32_t LiczbaRg() const;
    std::string NazwaRg(int32_t n) const;
    void ZamknijRg(int32_t n);      // Rozkaz 1
    void OtworzRg(int32_t n);       // Rozkaz 0
    void KasujRozkazRg(int32_t n);  // Rozkaz 255, no command
    bool RgZamknieta(int32_t n) const;  // detected closed
    bool RgOtwarta(int32_t n) const;    // detected open
    float PolozenieRg(int32_t n) const;  // 0.0 open .. 1.0 closed
    void UstawBrakKontrOtwRg(int32_t n, bool on);
    void UstawBrakKontrZamkRg(int32_t n, bool on);
    void KasujUsterkiRg(int32_t n);
    bool UsterkaRg(int32_t n) const;  // a detection fault is set

    // Road signals of level crossings (FSygnDr). Layouts 1 and 4 have a
    // second lamp; layout 0 has one lamp that is reported for both.
    int32_t LiczbaSygnDr() const;
    std::string NazwaSygnDr(int32_t n) const;
    // Switches the lamps on or off. A lamp switched on gets a flash phase
    // from the clock (the millisecond within the minute plus half a flash
    // period; lamp 2 without that half when Przemiennie), one already on
    // keeps its phase.
    void NastawSygnDr(int32_t n, bool Lampa1, bool Lampa2, bool Przemiennie);
    // The lamps for the desk: working (not burnt out) and lit, from the
    // lamp states that the step writes. A bad index leaves them unwritten.
    void StanSygnDr(int32_t n, bool& Ok1, bool& Ok2, bool& Swieci1, bool& Swieci2) const;
    // Burns out the bulb of lamp 1 or 2 (-1: one of them at random); lamp 2
    // only on a layout that has it.
    void UstawPrzepalenieSygnDr(int32_t n, int32_t Lampa);
    bool PrzepalenieSygnDr(int32_t n) const;   // lamp 1 burnt out
    bool Przepalenie2SygnDr(int32_t n) const;  // lamp 2 burnt out
    void KasujPrzepalenieSygnDr(int32_t n);

    // EON objects, joints, polylines, sections and trains.
    std::string NazwaEON(int32_t n) const;
    std::string OstPocEON(int32_t n) const;  // number of the last train that passed it
    std::string NazwaStyk(int32_t n) const;
    // No axle of any train stands on the track piece of joint n (only the
    // element is compared, not the place along it); false for a bad index.
    bool StykWolny(int32_t n) const;
    // The fill colour (KolorWyp) of drawing polyline n.
    void UstawKolorPLinii(int32_t n, int32_t Kolor);
    // Whether position Pol lies on a segment of section n that starts on
    // the same element with the same kind: segments in Pol's direction
    // count when Zgodnie, the others when Przeciwnie.
    bool FPolozenieWSekc(int32_t n, const TSRKPolOdc& Pol, bool Zgodnie, bool Przeciwnie) const;
    int32_t LiczbaPoc() const;
    std::string NazwaPoc(int32_t n) const;  // the train's number

    // Commands of the situation view; Odc is a track piece (FOdc) index.
    // A movable D1 board at (Odc, T), appended to FWsk.
    void PostawTarczeD1(int32_t Odc, float T);
    // Removes board n when it and every board after it is a D1 board (Typ
    // 2); the last board takes its place.
    void UsunTarczeD1(int32_t n);
    // A brake shoe at (Odc, T), appended to FPlozy.
    void PodlozPloz(int32_t Odc, float T);
    // Removes brake shoe n: OnZmianaNrPl(n, -1), and when n is not the last
    // shoe OnZmianaNrPl(last, n) as the last shoe takes its place.
    void UsunPloz(int32_t n);
    // Heading of the track at (Odc, T), radians; plus pi when Odwr.
    float KierunekNaOdc(int32_t Odc, bool Odwr, float T) const;
    // Shows the placement marker at (Odc, T, Odwr); a bad Odc hides it.
    void UstawZnacznik(int32_t Odc, bool Odwr, float T);
    // A train of Dlugosc metres can be placed from (Odc, T, Odwr): the way
    // is clear and free of trains over Dlugosc + 1.
    bool MiejsceWolne(int32_t Odc, bool Odwr, float T, float Dlugosc) const;

    // Lamp colours of the station picture (0x00BBGGRR). A lamp code with
    // its phases (a flashing lamp is lit in two 500 ms windows set by its
    // phase within the clock's second); Zgaszona or a dark lamp gives
    // KolorCiemny.
    int32_t FKolorLampy(int32_t Kod, int32_t Faza1, int32_t Faza2, bool Zgaszona, int32_t KolorCiemny) const;
    // A road-signal lamp: red in the first half of each flash period (the
    // clock's millisecond within the minute plus Faza), else Kolor. A rate
    // that gives no period (0 or below, or 120000 and above) shows steady red.
    int32_t FMiganie(uint16_t Faza, int32_t Migniec, int32_t Kolor) const;

    // Bit k - 1 of Maska (bits 1 to 32); k = 0 counts as set, k above 32 as clear.
    static bool FBit(uint32_t Maska, uint8_t k);
    static void FUstawBit(int32_t& Maska, uint8_t k);
    static void FKasujBit(int32_t& Maska, uint8_t k);
    // --- end of line-side devices and view commands ---

    // --- vacancy sections and axle counters (kept by its own code) ---
    // Track-vacancy sections by index n in FIt. A bad index makes a query
    // return false or the empty text and a setter do nothing. A section is
    // occupied while LiczbaOsi is not 0: its axles, plus 10000 while a fault
    // forces it occupied (SymZaj, WykazZaj, ZajPozostJest, UsterkaLicznika,
    // Niedomiar, ZerWstepne). A section with counting points (LiczbaPunktow
    // above 0) has an axle counter; it holds at most 9999 axles, an axle
    // counted in beyond that is dropped (the section then stays occupied).
    int32_t LiczbaIt() const;
    std::string NazwaIt(int32_t n) const;
    std::string Nazwa2It(int32_t n) const;
    bool ItWolny(int32_t n) const;      // LiczbaOsi is 0
    bool ItLicznikOsi(int32_t n) const;  // the section has an axle counter

    // Faults of the fault menu; each updates the forced occupancy.
    void UstawSymZajIt(int32_t n, bool on);  // simulated occupancy
    bool SymZajIt(int32_t n) const;
    void UstawWykazZajIt(int32_t n, bool on);  // shown occupied
    // Occupancy that remains after a train has left: on arms it, and it
    // holds the section from its next occupation (at once when the section
    // is occupied now); off removes it.
    void UstawZajPozostIt(int32_t n, bool on);
    // Axle-counter sections only.
    void UstawUsterkeLicznikaIt(int32_t n, bool on);
    bool UsterkaLicznikaIt(int32_t n) const;
    // Sections without axle counter only: starts (on) or stops the flicker,
    // which the step runs from Odliczanie and Miganie.
    void UstawMiganieIt(int32_t n, bool on);

    // Resets the axle counter of an occupied section: forgets its axles and
    // a disturbance. Without bezJazdy the section stays occupied until a
    // train has been counted in and out at different counting points (or at
    // its only one), and command 3 goes out; with it, command 4.
    void ZerujIt(int32_t n, bool bezJazdy);
    // Axle-counter sections only: counts |k| axles by hand, in for k > 0,
    // out for k < 0.
    void DodajOsieIt(int32_t n, int32_t k);
    // Applies an axle-counter command of the neighbouring post to the first
    // section whose NrStyk is key, after reporting a local change since the
    // last command. cmd: 0 axles in (arg of them), 1 axles out, 2 counter
    // disturbed, 3 reset with test run, 4 reset without test run or test run
    // completed; other codes and unknown keys are ignored.
    void ZdalnyLicznikIt(int32_t key, uint8_t cmd, uint16_t arg);

    // Track sensors (FCT).
    int32_t LiczbaCT() const;
    std::string NazwaCT(int32_t n) const;
    // Sensor n passed at speed v (km/h, its sign the direction): OnCzujnik,
    // the axle counted through the sensor's sections, then the subscribers
    // of OnCzujnik; the sensor is held for 5000 ms.
    void ZglosCzujnik(int32_t n, float v);

    // Recomputes the free state of section n from LiczbaOsi and reports it
    // (OnZmianaIt and its subscribers) when it changed or when Zerowany was
    // set. zPoc asks also for the report of the trains on the section
    // (OnZmianaItPoc), which belongs to the train simulation.
    void FAktualizujIt(int32_t n, bool zPoc);
    // Adds the forced-occupancy offset while a fault flag (or extra) holds,
    // removes it otherwise; recomputes the section when it went from or to
    // free.
    void FAktualizujUsterkiIt(int32_t n, bool extra);
    // With ItLOdZerKasujeUstIt: a reset also clears WykazZaj and ZajPozost.
    void FKasujUsterkiItPoZerowaniu(int32_t n);
    // Sends an axle-counter command of section n through OnItLOStykTxCmd,
    // with its joint NrStyk (none when NrStyk is negative).
    void FWyslijKomendeLicznika(int32_t n, uint8_t cmd, uint16_t arg);
    // Counts one axle into (wjazd) or out of section n; Czujnik is the sensor
    // index, -2 for counting by hand. Counting out of a section without
    // axles disturbs the counter (Niedomiar, command 2 once).
    void FLiczOsIt(int32_t Czujnik, int32_t n, bool wjazd);
    // Counts one axle through sensor n's two section lists; nothing at v 0.
    void FLiczOsieCzujnika(int32_t n, float v);
    // --- end of vacancy sections and axle counters ---

    // --- station loading and layout building (kept by its own code) ---
    // Loads the post's track layout from the lines of its layout file (the
    // lines of the other operating mode already removed). First the model
    // is cleared: clock and Tempo 0, every element freed, trains, brake
    // shoes, approach points, stop-at-distance entries and general
    // attributes emptied, a new countdown list, FMaxZ 0. Then, when the
    // first line begins with "wersja utr 4" or "wersja utr 3", the layout
    // is built (FBudujUklad); otherwise EORVAError "Niewspierana wersja
    // pliku *.utr" is raised. The building's errors reach the caller; the
    // elements built until then stay.
    void WczytajUklad(const TOUArrayOfString& Linie);
    // The pool of driver surnames: one entry per line, in order.
    void UstawNazwiska(const TOUArrayOfString& Nazwiska);
    // The id in FSymbole of the symbol Nazwa. Its key is Nazwa without a
    // trailing ".obj" or ".sym" (case-sensitive); a key not in the list
    // (exact comparison) is read from the member Nazwa of "tsrk.ors" in the
    // data folder (the program's folder GAppDir followed by Katalog) and
    // added under the key. Raises EORVAError "TSRK.FNrSymb: nie znaleziono
    // symbolu " + Nazwa when the member cannot be read.
    int32_t FNrSymb(const std::string& Nazwa);

    // Layout building (WczytajUklad on a cleared model): parses the lines,
    // generates the axle-counter sections, creates the elements class by
    // class, joins track ends, creates the objects that track pieces ask
    // for, the vacancy sections and NN groups, finds the repeaters, builds
    // the section chains, binds symbols and placed symbols, and reads the
    // areas. Raises "Brak pliku tsrk.ors" / "Niepoprawny plik tsrk.ors"
    // (only while OUORSArchiveOnly is on) and the errors of FNrSymb and of
    // the layout reader.
    void FBudujUklad(const TOUArrayOfString& Linie);
    // Raises FMaxZ to level v when v is higher (a level above 255 counts as 255).
    void FPodniesMaxZ(int32_t v);
    // Two points that agree within 0.05 in x and in y both move to their
    // midpoint; others stay.
    static void FPolaczPunkty(TNXMPoint2D& P, TNXMPoint2D& Q);
    // Joins the end points of track pieces with each other, of track pieces
    // with switches (common point, main and diverging ends), and of
    // switches with each other, in that order.
    void FPolaczKonce();
    // The vacancy section that "it" of a track piece or switch names (made
    // when no section has that name); -1 without "it". Odc: the track
    // piece, whose end points widen the section's left and right end
    // points; nullptr for a switch.
    int32_t FItElementu(const TOUAttrArray& Atr, const TSRKOdc* Odc);
    // The vacancy section of one item of a counting point's "lo1" or "lo2"
    // (made when missing). Counts the counting point; the first one binds
    // the section's joint key (NrStyk) through its generated section.
    int32_t FItLicznika(const std::string& Pozycja);
    // The NN group that "nn" of a switch or derailer names, made when
    // missing; -1 without "nn" or when "typn" is not "e".
    int32_t FNNElementu(const TOUAttrArray& Atr);
    // For every section: the lengths, the joins of its segments, stubs on
    // the other branch of switches it enters at their common point, the
    // segments' positions along the section; then the sections of every
    // track piece and switch (Sekcje, WSekcji).
    void FBudujSekcje();
    // The symbols of track sensors, track-side objects and placed symbols
    // (the placed symbols' drawing state from their symbol, their scales
    // kept); FMaxZ raised by their levels plus their symbols' top levels.
    void FPrzypiszSymbole();
    // --- end of station loading and layout building ---

    // --- saved state and view hit-testing (kept by its own code) ---
    // Saved state. ZapisStanu writes the model's record at the stream's
    // position: the element counts that tie it to the loaded layout, the
    // clock, the run state of every element, the movable D1 boards and the
    // brake shoes, the trains, the drawing colours and symbol states, the
    // placement marker, the approach points and the stop-at-distance
    // entries. A stream write error raises.
    void ZapisStanu(TStream& Strumien);
    // Reads such a record back into a model that holds the same layout.
    // DataFormatu: the state's format date as a day number, or -1 for the
    // current format (states dated before 2024-06-24 hold one text of each
    // train as a short text). True when the record was read whole. False
    // when an element count differs from the loaded layout (the stream then
    // stands after that count) or when the record is broken (a count or a
    // short text out of bounds) or ends early. The record is read into a
    // copy and taken over only once it has been read whole, so after false
    // the model is exactly as it was. Both operations mark the step busy
    // while they run; the next step measures real time from the end of the
    // read.
    bool OdczytStanu(TStream& Strumien, int32_t DataFormatu);

    // The result of the station picture's hit test: for each kind the
    // nearest element near the point, -1 when there is none.
    struct TSRKWynikObiekt {
        int32_t Zwr = -1;        // switch (the leading member of a pair)
        int32_t Wk = -1;         // derailer (the leading member of a pair)
        int32_t SygnKs = -1;     // semaphore
        int32_t SygnSw = -1;     // light signal
        int32_t SygnDr = -1;     // road signal
        int32_t Rg = -1;         // barrier
        int32_t Poc = -1;        // train
        int32_t PocSprzeg = -1;  // coupling of Poc at the point: vehicles before it
        int32_t PocKoniec = -1;  // end of Poc touching another train: 0 head, 1 tail
        int32_t Odc = -1;        // track piece
        int32_t Wsk = -1;        // movable D1 board (FWsk)
        int32_t Ploz = -1;       // brake shoe (FPlozy)
        float OdcT = -1.0f;      // place on Odc, 0.0001 .. 0.9999; -1.0 none

        bool operator==(const TSRKWynikObiekt&) const = default;
    };
    // What lies at layout point (x, y). Radii (distances strictly below):
    // 4.0 for switches, derailers, semaphores, light and road signals,
    // barriers, D1 boards and brake shoes (the nearest; on equal distances
    // the higher index, but the lower for light signals and brake shoes),
    // 2.5 for trains (the last train with an axle, or the middle of two
    // neighbouring axles, that near) and their couplings, 5.0 for the train
    // ends, 1.5 for track pieces (sampled ten times per metre). Elements
    // whose place cannot be found (a bad track position, gantry or parent
    // signal) are never hit. Reads only.
    void ObiektWPunkcie(TSRKWynikObiekt& wynik, float x, float y) const;
    // Two train ends can couple: the points are 5.0 apart (within 0.01) and
    // both headings, taken modulo pi, lie within 0.123 rad of the direction
    // of the line joining them.
    static bool FKonceStykaja(double x1, double y1, double Kurs1, double x2, double y2, double Kurs2);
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
    // Some axle's heading may wait (only within a step, see trains/motion.h);
    // FUstalKursy computes every waiting heading.
    bool FKursyCzekaja = false;
    void FUstalKursy();
    // Counts the handlers called: a loop that keeps what it read of the
    // trains and the layout across a call that may reach one (with
    // TSRKIndeksy::ZmianyPociagow and WersjaOgniw) tells that it reached none.
    uint64_t FWywolania = 0;
    std::vector<TSRKPolOdc> FPlozy;       // brake shoes on the track
    std::vector<TSRKPunktZbl> FPunktyZbl;  // approach points
    // The model's countdowns; created by each layout load (none before).
    std::unique_ptr<TOUTimeoutItemList> FTimeouty;
    std::vector<TSRKStojWOdl> FStojWOdl;
    TOUArrayOfString FNazwiska;  // driver surnames for acknowledgements

private:
    // The console commands of "TSRK".
    void FKomendyKonsoli();

    // The indexes and buffers of the step (station/srk_indeksy.h).
    std::unique_ptr<TSRKIndeksy> FIndeksy;
    // The layout index, checked against the element arrays (once per step,
    // at every call outside a step); defined in station/srk_indeksy.h, as
    // the step's loops call it for every object they look up.
    inline const TSRKIndeksUkladu& FIndeksUkladu() const;
    void FSprawdzIndeksUkladu() const;
    // The trains' index, rebuilt when it does not hold the trains (at every
    // call outside a step); defined in station/srk_indeksy.h, as every trace
    // of the look-ahead calls it.
    inline const TSRKIndeksPociagow& FIndeksPociagow() const;
    // An operation changed the element arrays: the layout index is checked
    // at its next use.
    void FZmienionoUklad() const;
    // The trains changed otherwise than by an axle's move from element to
    // element (a train created, removed, coupled, divided, an axle derailed
    // or placed): the trains' index is rebuilt at its next use.
    void FZmienionoPociagi() const;
    // Axle i of train n moved from element (NrPrzed, RodzajPrzed) to
    // (NrPo, RodzajPo): the trains' index follows it.
    void FOsPrzeszla(int32_t n, int32_t i, int32_t NrPrzed, uint8_t RodzajPrzed, int32_t NrPo, uint8_t RodzajPo) const;
    // FMinietePrzezCzolo into Lista (emptied first).
    void FMinietePrzezCzoloDo(TSRKTablRekordSyg& Lista, int32_t n, int32_t Odc, float T, float d);
};

template <class R, class... A>
R TSRKZdarzenie<R(TSRK*, A...)>::operator()(TSRK* Sender, A... Argumenty) const
{
    if (Sender != nullptr) {
        ++Sender->FWywolania;
        if (Sender->FKursyCzekaja) Sender->FUstalKursy();
    }
    return std::function<R(TSRK*, A...)>::operator()(Sender, std::forward<A>(Argumenty)...);
}
