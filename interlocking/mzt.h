#pragma once
// The table interlocking of a relay desk: TMZT knows nothing of the track
// layout; its whole knowledge is the post's dependency table (".mzt"), a
// TAB-separated text whose columns are the elements of the post (switches
// and derailers, signals, line blocks, track circuits, level crossings, NO
// and NP elements, excluded routes) or attributes of a route, and whose rows
// are routes, per-element settings or element attributes.
//
// The desk feeds field states in through the setters, sets, clears and
// releases routes, and calls Krok once per simulation step with the
// simulated milliseconds; Krok reports every derived change through the
// events. Most setters only record the input and mark what the next step
// must derive again (PrzelWar, PrzelBLin, the elements' Zm); the exceptions
// (held states, line-block approach and entry-signal events) are said with
// the operation.
//
// Every element is addressed by its index in the list of its kind. An index
// outside its list is ignored by the setters and answered with the neutral
// value (empty text, false, -1) by the getters; nothing here raises except
// the table reader. Names are compared exactly, case included; attribute
// names ignoring case (SameTextPL).
//
// Events are single handlers, raised only when assigned, synchronously from
// inside the operation or step that causes them; a handler may call back
// into the model. Used from the user-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/stream.h"
#include "core/types.h"

class TMZT;

// State of a two-position element, reported with OnZmianaZW. The saved
// state writes the nineteen flags in this order.
struct TMZTStanZW {
    bool KnP = false;    // end-position detection plus
    bool KnM = false;    // end-position detection minus
    bool NastP = false;  // commanded plus
    bool NastM = false;  // commanded minus
    bool PolP = false;   // the outdoor switch reports plus
    bool PolM = false;   // the outdoor switch reports minus
    bool Alarm = false;
    bool NieTab = false;  // set by no table; always false
    bool Zmk = false;     // lies in a locked route
    bool Utw = false;     // lies in a held route
    bool WymZw = false;   // a locked route needs it at "+" or "-"
    bool WymO = false;    // a locked route needs it at "+o" or "-o"
    bool WymD = false;    // a locked route needs it at "+d" or "-d"
    bool ZmkPara = false;  // the coupled switch lies in a locked route
    bool UtwPara = false;  // the coupled switch lies in a held route
    bool UtwIt = false;    // its track circuit is held
    bool UtwDoIt = false;  // its track circuit is held with "do"
    bool ZajIt = false;    // its track circuit is occupied
    bool ZajItPara = false;  // the coupled switch's track circuit is occupied

    bool operator==(const TMZTStanZW&) const = default;
};

// State of a level crossing, reported with OnZmianaPrzej.
struct TMZTStanPrzej {
    bool ZamkKn = false;  // detected closed
    bool OtwKn = false;   // detected open
    bool Utw = false;     // a held route crosses it

    bool operator==(const TMZTStanPrzej&) const = default;
};

// A switch, a derailer or another element with a plus and a minus state.
struct TMZTZW {
    std::string Nazwa;
    int32_t Kol = -1;   // element column (cell index - 2), -1 none
    int32_t Typ = -1;   // 0 switch, 1 derailer, 2 "kl", 3 "rg", 4 "tm", 5 "tz"
    int32_t Para = -1;  // coupled switch
    std::string Prz;    // base name of the desk buttons
    int32_t Iz = -1;    // its track circuit
    TOUAttrArray Wlasc;
    TMZTStanZW Stan;
    bool Zm = true;  // to be reported by the next step
};

struct TMZTSygn {
    std::string Nazwa;
    int32_t Kol = -1;
    TOUArrayOfInteger ToSp;    // the signals repeating or announcing this one
    bool JestToSp = false;     // this one repeats or announces another
    TOUArrayOfInteger NOSygn;  // NO elements belonging to the signal
    TOUAttrArray Wlasc;
    std::string GrSz;  // the group whose Sz share one time; empty none
    int32_t LnSz = -1;
    bool Zm = false;  // the control must be derived at the next step
    int32_t V1 = 0;   // the control values last reported
    int32_t V2 = 0;
    // Aspect code shown, as the desk reports it: a speed, 0 stop, -1
    // unknown, kMZTVMax, kMZTDrugiZezw or kMZTManewr (signed, never bytes).
    int32_t Wysw = 0;
    int32_t CzasSz = 0;  // ms left of the Sz
    bool Sz = false;
    bool W19 = false;
    bool W20 = false;
    bool W24 = false;  // cleared with the permission of an NO element
    bool SzNO = false;  // the Sz has taken NO elements
    bool BzpPoc = false;  // routes from here are not released by trains
    bool BzpMan = false;  // nor shunting routes
};

// A line block: one end of the post towards the line.
struct TMZTBLin {
    std::string Nazwa;
    int32_t Kol = -1;
    int32_t SemWj = -1;         // entry signal
    TOUArrayOfInteger SemWyj;   // exit signals towards the line
    int32_t It1 = -1;           // the two track circuits of the approach section
    int32_t It2 = -1;
    TOUAttrArray Wlasc;
    bool SWj = false;   // the entry signal is cleared for a route
    bool SWyj = false;  // an exit signal is cleared for a route
    bool UtwWj = false;
    bool UtwWyj = false;
    bool SzWj = false;
    bool SzWyj = false;
    bool MP = false;       // set by the desk; an entry route needs it
    uint8_t StanSyg = 0;   // next signal on the line: 0 none, 2 to 5
};

// An NO or an NP element (NP elements use W only).
struct TMZTNONP {
    std::string Nazwa;
    int32_t Kol = -1;
    TOUAttrArray Wlasc;
    bool W = false;        // set by the desk's button
    bool Uzyty = false;    // taken by a cleared route signal
    bool UzytySz = false;  // taken by an Sz
    bool Wyj = false;      // reported output: W or UzytySz
};

struct TMZTPrzej {
    std::string Nazwa;
    int32_t Kol = -1;
    TOUAttrArray Wlasc;
    TMZTStanPrzej Stan;
    bool Zm = true;
};

struct TMZTIt {
    std::string Nazwa;
    int32_t Kol = -1;
    bool Iz = false;  // the track circuit of a switch
    TOUAttrArray Wlasc;
    bool Zaj = false;
    bool Utw = false;
    bool UtwDo = false;
    bool Zm = true;
};

struct TMZTLnSz {
    std::string Nazwa;
    bool W = false;
};

// A column of excluded routes.
struct TMZTWPrzeb {
    std::string Nazwa;  // the route's name
    int32_t Kol = -1;
    int32_t Przeb = -1;
};

// A speed step of a route: while the code announced for the next signal is
// at most Prog, the route's speed is limited to VMax.
struct TMZTPrzebSdh {
    int32_t Prog = 0;
    int32_t VMax = 0;
    bool W20 = false;
};

struct TMZTPrzeb {
    std::string Nazwa;
    TOUArrayOfString Komorki;  // cells from index 2 on, one per element column
    TOUArrayOfInteger Lit;     // track circuits that must be free, held
    TOUArrayOfInteger LitDo;   // must be free, held with "do"
    TOUArrayOfInteger LitU;    // must be free, not held
    TOUArrayOfInteger LitP;    // held
    TOUArrayOfInteger LitZw;   // release circuits
    TOUArrayOfInteger LWPrzeb;  // routes that must not be locked
    int32_t SygnP = -1;
    int32_t SygnK = -1;  // end signal, -1 none, -2 "vmax", -10 "blin"
    int32_t V = 0;       // speed, -2 "vmax", -4 shunting, -5 "s", -6 "dn", -7 "dz"
    std::string Przs;    // the button that sets the route
    std::string Przz;    // the button that cancels it
    TOUAttrArray Wlasc;
    std::vector<TMZTPrzebSdh> Sdh;
    bool KolSygn = false;  // the end signal must show proceed
    bool Zmk = false;
    bool Utw = false;
    bool ZwolnPelne = false;  // the passing train releases it completely
    bool ZwolnZaj1 = false;   // release sequence: first circuit seen occupied
    bool ZwolnZaj2 = false;   // second circuit seen occupied
    bool SygnWol = false;     // the start signal is cleared for this route
    bool SygnByl = false;     // cleared since the route was set
    bool War = false;         // conditions at the last evaluation
    int32_t Rez = 0;
    bool Zm = true;
};

// Speed and aspect codes of routes and signals.
inline constexpr int32_t kMZTVMax = -2;
inline constexpr int32_t kMZTDrugiZezw = -3;  // a second proceed form
inline constexpr int32_t kMZTManewr = -4;
inline constexpr int32_t kMZTKoniecVMax = -2;  // SygnK of a route ending in "vmax"
inline constexpr int32_t kMZTKoniecBLin = -10;  // SygnK of a route ending at a line block

using TMZTOnZmianaZW = std::function<void(TMZT* Sender, int32_t n, const TMZTStanZW& stan)>;
using TMZTOnZmianaIt = std::function<void(TMZT* Sender, int32_t n, bool zaj, bool utw, bool utwdo, bool iz)>;
using TMZTOnZmianaPrzeb = std::function<void(TMZT* Sender, int32_t n, bool zmk, bool utw)>;
using TMZTOnZmianaPrzej = std::function<void(TMZT* Sender, int32_t n, const TMZTStanPrzej& stan)>;
using TMZTOnSterSygn =
    std::function<void(TMZT* Sender, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24)>;
using TMZTOnSterSygnSz = std::function<void(TMZT* Sender, int32_t n, bool sz, bool w24sz)>;
using TMZTOnSterLnSz = std::function<void(TMZT* Sender, int32_t n, bool w)>;
using TMZTOnZmianaNSygnWj = std::function<void(TMZT* Sender, int32_t n, int32_t s)>;
using TMZTOnZmianaNSyg = std::function<void(TMZT* Sender, int32_t n, bool s)>;
using TMZTOnZmianaNUtw = std::function<void(TMZT* Sender, int32_t n, bool utw)>;
using TMZTOnZmianaNZaj = std::function<void(TMZT* Sender, int32_t n, bool zaj)>;
using TMZTOnN = std::function<void(TMZT* Sender, int32_t n)>;
using TMZTOnZmianaNO = std::function<void(TMZT* Sender, int32_t n, bool w)>;

// The checked look-up of every list: the element at index n, or nullptr for
// an index outside the list.
template <typename T>
T* MZTElement(std::vector<T>& Lista, int32_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < Lista.size() ? &Lista[static_cast<std::size_t>(n)] : nullptr;
}
template <typename T>
const T* MZTElement(const std::vector<T>& Lista, int32_t n)
{
    return n >= 0 && static_cast<std::size_t>(n) < Lista.size() ? &Lista[static_cast<std::size_t>(n)] : nullptr;
}

class TMZT {
public:
    TMZT() = default;
    TMZT(const TMZT&) = delete;
    TMZT& operator=(const TMZT&) = delete;

    TMZTOnZmianaZW OnZmianaZW;
    TMZTOnZmianaIt OnZmianaIt;
    TMZTOnZmianaPrzeb OnZmianaPrzeb;
    TMZTOnZmianaPrzej OnZmianaPrzej;
    TMZTOnSterSygn OnSterSygn;
    TMZTOnSterSygnSz OnSterSygnSz;
    TMZTOnSterLnSz OnSterLnSz;
    TMZTOnZmianaNSygnWj OnBLinZmianaSygnWj;
    TMZTOnZmianaNSyg OnBLinZmianaSWj;
    TMZTOnZmianaNSyg OnBLinZmianaSWyj;
    TMZTOnZmianaNSyg OnBLinZmianaSzWj;
    TMZTOnZmianaNSyg OnBLinZmianaSzWyj;
    TMZTOnZmianaNUtw OnBLinZmianaUtwWj;
    TMZTOnZmianaNUtw OnBLinZmianaUtwWyj;
    TMZTOnZmianaNZaj OnBLinZmianaZajOdc;
    TMZTOnN OnZmianaBLin;
    TMZTOnN OnBLinStw;
    TMZTOnZmianaNO OnZmianaNO;

    bool PrzelWar = false;   // route conditions to be evaluated at the next step
    bool PrzelBLin = false;  // line-block signal flags to be derived at the next step
    // Start without detection: chooses the initial states of the elements
    // the reader creates; the desk sets it before reading the table.
    bool StartBezKn = false;

    std::vector<TMZTZW> ZW;
    std::vector<TMZTSygn> Sygn;
    std::vector<TMZTBLin> BLin;
    std::vector<TMZTNONP> NO;
    std::vector<TMZTNONP> NP;
    std::vector<TMZTPrzej> Przej;
    std::vector<TMZTPrzeb> Przeb;
    std::vector<TMZTWPrzeb> WPrzeb;
    std::vector<TMZTIt> It;
    std::vector<TMZTLnSz> LnSz;
    TOUAttrArray Wlasc;  // the table's properties ("wlasc" line)

    // ---- The table (mzt_file.cpp) ----

    // Reads the dependency table from the lines of the ".mzt" member, once,
    // on a new object; the list is edited (comments removed, the "wlasc" line
    // deleted). Refusals raise EORVAError with "TMZT.WczytajPlik: ..."; an
    // "sdh" item that is no integer raises EConvertError. Nothing is rolled
    // back: the caller abandons the post.
    void WczytajPlik(TOUArrayOfString& Linie);
    // When signal n exists and repeats no other signal, the named signal
    // (found or added) becomes one of its repeating signals, once.
    void DodajToSp(int32_t n, const std::string& Nazwa);

    // ---- Properties, counts, names and lookups (mzt_model.cpp) ----

    void UstawWlasc(const std::string& Nazwa, const std::string& Wartosc);
    std::string FWlasc(const std::string& Nazwa) const;

    int32_t FLiczbaZW() const;
    int32_t FLiczbaSygn() const;
    int32_t FLiczbaBLin() const;
    int32_t FLiczbaIt() const;
    int32_t FLiczbaPrzej() const;
    int32_t FLiczbaPrzeb() const;

    std::string FNazwaZW(int32_t n) const;
    std::string FNazwaSygn(int32_t n) const;
    std::string FNazwaBLin(int32_t n) const;
    std::string FNazwaNO(int32_t n) const;
    std::string FNazwaNP(int32_t n) const;
    std::string FNazwaIt(int32_t n) const;
    std::string FNazwaPrzej(int32_t n) const;
    std::string FNazwaLnSz(int32_t n) const;

    std::string FWlascZW(int32_t n, const std::string& Nazwa) const;
    std::string FWlascSygn(int32_t n, const std::string& Nazwa) const;
    std::string FWlascBLin(int32_t n, const std::string& Nazwa) const;
    std::string FWlascIt(int32_t n, const std::string& Nazwa) const;
    std::string FWlascPrzej(int32_t n, const std::string& Nazwa) const;
    std::string FWlascPrzeb(int32_t n, const std::string& Nazwa) const;
    void UstawWlascBLin(int32_t n, const std::string& Nazwa, const std::string& Wartosc);

    // The last signal, crossing of exactly this name; -1.
    int32_t FNrSygn(const std::string& Nazwa) const;
    int32_t FNrPrzej(const std::string& Nazwa) const;
    int32_t FZWPowiaz(int32_t n) const;
    int32_t FZWPara(int32_t n) const;
    int32_t FTypZW(int32_t n) const;
    // A copy of the state; the initial state out of range.
    TMZTStanZW FStanZW(int32_t n) const;
    bool FJestToSp(int32_t n) const;
    // Wysw of the block's entry signal; -1 without one.
    int32_t FSygnWjBLin(int32_t n) const;
    bool FSWjBLin(int32_t n) const;
    bool FSWyjBLin(int32_t n) const;
    bool FUtwWjBLin(int32_t n) const;
    bool FUtwWyjBLin(int32_t n) const;
    // The Sz of the block's entry signal; of any of its exit signals.
    bool FSzWjBLin(int32_t n) const;
    bool FSzWyjBLin(int32_t n) const;
    bool FStanNP(int32_t n) const;
    // A held route crosses the crossing.
    bool FWyjPrzej(int32_t n) const;
    bool FPrzebZad(int32_t n) const;
    bool FSygnPrzeb(int32_t n) const;
    std::string FPrzsPrzeb(int32_t n) const;
    std::string FPrzzPrzeb(int32_t n) const;

    // The element a desk button names, with the kind of button: switches
    // (1 base, 2 "_p", 3 "_m", 4 "kr", 5 "piz"; the last matching switch
    // wins), then routes (10 set, 11 "w", 12 "o", 13 cancel), signals (14
    // "sz"; the last wins), NO (20) and NP (21) elements; a later kind is
    // searched only when the earlier found nothing. A second matching route,
    // NO or NP element gives the index -2. Nothing found: -1 and 0.
    void FNrElemPulp(const std::string& Nazwa, int32_t& Indeks, int32_t& Kod) const;

    // ---- Inputs from the desk and routes (mzt_routes.cpp) ----

    void UstawKontrZW(int32_t n, bool Plus, bool Minus);
    void UstawNastZW(int32_t n, bool Plus, bool Minus);
    void UstawPolozZW(int32_t n, bool Plus, bool Minus);
    void UstawAlarmZW(int32_t n, bool Alarm);
    // Occupancy of a track circuit; reports the approach of a line block at
    // once (OnBLinZmianaZajOdc, OnZmianaBLin, OnBLinStw).
    void UstawZajIt(int32_t n, bool Zaj);
    // The aspect the signal shows; tells the line blocks it enters at once.
    void UstawSygnWysw(int32_t n, int32_t Kod);
    // Starts (90 s, or the group's shortest running time) or stops the Sz;
    // stopping stops the whole group. Sz follows in the step.
    void UstawSzSygn(int32_t n, bool Wl);
    void UstawBzpSygn(int32_t n, bool Poc, bool Man);
    void UstawBLinMP(int32_t n, bool Wartosc);
    void UstawBLinStanSyg(int32_t n, uint8_t Wartosc);
    // Refused (nothing changes) when switching on an element that is taken.
    void UstawNO(int32_t n, bool Wartosc);
    void UstawNP(int32_t n, bool Wartosc);
    void UstawPrzej(int32_t n, bool Zamk, bool Otw);

    // Whether route n meets its conditions now.
    bool FWarunkiPrzeb(int32_t n) const;
    // Locks (true) or releases route n without checking its conditions; the
    // held states of the elements follow at once.
    void UstawPrzeb(int32_t n, bool Wartosc);
    // Only the held flag, for the release behind the train.
    void UstawUtwPrzeb(int32_t n, bool Wartosc);
    // Clears the route's start signal (once until KasujFlagePrzeb, and only
    // while the conditions hold) or puts it back to stop.
    void UstawSygnPrzeb(int32_t n, bool Wartosc);
    void KasujFlagePrzeb(int32_t n);

    // ---- The step (mzt_step.cpp) ----

    void Krok(int32_t dt);

    // ---- Saved state (mzt_state.cpp) ----

    void ZapisStanu(TStream& Strumien);
    // False, with the model unchanged, for a state of another table (counts
    // differ), one that ends early or lacks its end mark.
    bool OdczytStanu(TStream& Strumien);

private:
    template <typename F, typename... A>
    void Zglos(const F& Zdarzenie, A... Argumenty)
    {
        if (Zdarzenie) Zdarzenie(this, Argumenty...);
    }

    // The indexes of the step, built once the table is read.
    void ZbudujIndeksy();

    // The route's cell in an element's column; empty without one.
    static const std::string& Komorka(const TMZTPrzeb& P, int32_t Kol);
    bool WarunkiZWPrzeb(const TMZTPrzeb& P) const;
    // Signal n's shown aspect changed: the signals whose control reads it
    // (start signals of cleared routes ending at n, n's repeaters) are
    // derived again and the route conditions checked again in the step.
    void ZaznaczZalezneOdWysw(int32_t n);
    // A state just read: shown codes stored as bytes become signed.
    void PrzyjmijKodyBajtowe();
    // The route's signal falls back to stop and gives back the NO elements
    // it took.
    void SygnPrzebNaStoj(int32_t n);
    void ZwolnijNOPrzeb(const TMZTPrzeb& P);
    // What follows every change of a route's lock or hold.
    void PoZmianiePrzeb(int32_t n);
    void AktualizujUtw();

    // Stages of the step.
    void ZglosZmianyZW();
    void ZglosZmianyPrzej();
    void ZglosZmianyIt();
    void ZwolnijPrzebiegiZaPociagiem(int32_t nIt);
    void ZglosZmianyPrzeb();
    void SterujSygnaly();
    void SterowanieSygnalu(int32_t n, int32_t& V1, int32_t& V2, bool& W19, bool& W20) const;
    void SprawdzWarunkiZaleznych();
    void WyznaczSygnalyBLin();
    void PrzeliczSz(int32_t dt);
    void PrzekazNOSz(int32_t n);
    void ZglosWyjsciaNO();

    // Routes that start at each signal, in table order.
    std::vector<TOUArrayOfInteger> przebOdSygn_;
    // Per track circuit: the routes released over it (one or two release
    // circuits, this one among them), in table order.
    std::vector<TOUArrayOfInteger> przebZwolnIt_;
};
