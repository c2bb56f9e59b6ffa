#pragma once
// TSSP: one automatic level-crossing signalling system of the post, for up
// to two railway tracks. It detects trains with the detectors of its
// variant, closes the crossing (road signals and bells, then the barriers in
// two groups), commands the crossing warning signals for train drivers
// (TOP), opens again once the train has passed, supervises its field
// elements for faults and publishes its state as a record.
//
// The crossing owns no field element: it commands and queries barriers,
// road signals and TOPs only through its events, which the crossing list
// (crossings/lssp.h) binds to the station model. Elements are known by
// number: the station model's index once the list has resolved the name, a
// generated number of 1000 or more for a name the model lacks, -1 for a "-"
// placeholder.
//
// Detectors of each track form groups numbered from side A: group 0 is the
// approach detector on side A, the highest group the one on side B, the
// groups between them detect the train at the crossing. An element's group
// key is track x 10 + its position in its list (track 0 for the first list,
// 1 for the second); barriers and road signals have key -1.
//
// Times: the step takes simulated milliseconds; the configured delays are
// seconds. User-interface thread only; no thread, no lock.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TSSP;

// A crossing's state as its panels and desks receive it; the arrays are
// copies the receiver may keep.
struct TSSPStanUZK {
    bool Ostrzeganie = false;   // warning: closed phase, or the tail after opening
    bool RgZamykanie = false;   // barriers going down (closing delay included)
    bool RgOtwieranie = false;  // barriers going up
    bool Zamkniety = false;     // closed: every barrier down (without barriers: warning)
    std::array<bool, 3> Tor1Odc{};  // track 1: zone A, crossing section, zone B occupied
    std::array<bool, 3> Tor2Odc{};
    bool Tor1WlaczA = false;  // external switch-on pending, by track and side
    bool Tor1WlaczB = false;
    bool Tor2WlaczA = false;
    bool Tor2WlaczB = false;
    bool Tor1Wylaczony = false;  // the track's detection is out of service
    bool Tor2Wylaczony = false;
    TOUArrayOfInteger SDA, SDB;    // road signals whose A / B check is true
    TOUArrayOfInteger RgOtw, RgZmk;  // barriers detected open / closed
    TOUArrayOfInteger TOPb, TOPp;  // TOPs showing white / orange
    bool Usterka1 = false;  // the crossing is not secured
    bool Usterka2 = false;  // a lesser fault
    bool UsterkaWym = false;  // injected fault
    TOUArrayOfInteger UstSDA, UstSDB;  // road signals with a lamp-set A / B fault
    TOUArrayOfInteger UstTOPb, UstTOPp;  // TOPs with a white / orange lamp fault
    TOUArrayOfInteger UstRg;
    TOUArrayOfInteger UstCT, UstEON, UstIT;  // detectors of faulty detector groups

    bool operator==(const TSSPStanUZK&) const = default;

    // The Booleans by their byte position in the record as the desks count
    // it: 0 to 3 the four crossing flags, 4 to 9 the zones of both tracks,
    // 10 to 13 the switch-ons, 14 and 15 the tracks out of service, 40 to
    // 42 the faults; any other position reads false.
    bool operator[](std::size_t i) const;
};

// One element of a crossing's list.
struct TSSPObiekt {
    std::string Nazwa;  // as written in the list
    int32_t Nr = -1;
    int32_t Klasa = 0;   // barriers 0 right, 1 left; detectors 0 CT, 1 EON, 2 IT
    int32_t Grupa = -1;  // detectors and TOPs: group key; others -1
    bool WolnyA = false;  // EON: last reported free state of the A half
    bool WolnyB = false;
    int32_t Czas = 3000;  // ms during which the fault checks skip the element
};
using TSSPListaObj = std::vector<TSSPObiekt>;

// Detector classes.
constexpr int32_t kKlasaCT = 0;
constexpr int32_t kKlasaEON = 1;
constexpr int32_t kKlasaIT = 2;

// Variant codes (Typ).
constexpr int32_t kSSP3ct = 0;
constexpr int32_t kSSP3ctrk = 1;
constexpr int32_t kSSP3eon = 2;
constexpr int32_t kSSP3it = 4;
constexpr int32_t kSSP4ctlosi = 5;
constexpr int32_t kSSP4ctrk2p = 6;
constexpr int32_t kSSP2ct1eon = 10;
constexpr int32_t kSSP2ctrk1eon = 11;
constexpr int32_t kSSP3eonsnk = 31;

// The code of a variant keyword ("3ct", "2ct1eon", ..., compared exactly);
// -1 for any other text.
int32_t KodWariantuSSP(const std::string& Wariant);

// The detection state of one track.
struct TSSPTor {
    bool Zajety = false;   // a train is in the crossing's zone: keep it closed
    bool Dzwonek = false;  // the train is still short of the crossing (bells)
    bool OdA = false;      // the train came from side A / side B
    bool OdB = false;
    bool WlaczA = false;   // external switch-on from side A / B pending
    bool WlaczB = false;
    bool Czynny = true;    // the track's detection is in service
    std::array<bool, 4> UstGr{};  // fault flags of detector groups 0 to 3
    std::array<int32_t, 2> CzasTOP{};  // ms until the TOPs of side A / B are commanded
    std::array<int32_t, 2> StanTOP{};  // TOP aspect wanted for side A / B
    std::array<int32_t, 3> CzasGr{};   // countdowns of detector groups 0 to 2
    std::array<int32_t, 3> Odc{};      // occupancy of zone A, crossing section, zone B
    std::array<bool, 3> OdcPop{};      // Odc > 0 at the previous step

    bool Oczekuje() const { return WlaczA || WlaczB; }
};

// The crossing-wide state of the automaton (times in ms).
struct TSSPAutomat {
    bool Zamykanie = false;  // closed phase
    bool DzwonekWl = false;
    bool Usterka1 = false;
    bool Usterka2 = false;
    bool UsterkaWym = false;
    bool UstRgZmk = false;  // a barrier failed to close
    bool UstRgOtw = false;  // a barrier is not open while idle
    bool UstSD = false;
    bool UstTOP = false;
    bool UstCzZew = false;  // an outer / inner detector group is faulty
    bool UstCzWew = false;
    TOUArrayOfInteger SDA, SDB, RgOtw, RgZmk, TOPb, TOPp;  // the last 500 ms poll
    TOUArrayOfInteger UstSDA, UstSDB, UstRg, UstTOPb, UstTOPp;  // the last 1000 ms evaluation
    TOUArrayOfInteger UstCT, UstEON, UstIT;
    TOUArrayOfInteger PamRgZmk, PamSD;  // elements that failed their check, until they pass it
    int32_t CzasZmkP = 0;  // until the closing command of the right / left barriers
    int32_t CzasZmkL = 0;
    int32_t RuchRgP = 0;   // until the right / left barriers are down
    int32_t RuchRgL = 0;
    int32_t CzasOtwP = 0;  // until the opening command of the right / left barriers
    int32_t CzasOtwL = 0;
    int32_t CzasKoncaOstrz = 0;  // until the warning ends after the opening
    int32_t CzasStartu = 3000;   // no state check of road signals and barriers before
    int32_t CzasOdczytu = 1000;  // the 500 ms poll
    int32_t CzasKontroli = 3000;  // the 1000 ms fault evaluation
    uint8_t KodStanu = 0;  // units 1 warning, tens 1 fault
    TSSPStanUZK Stan;      // the last published record
};

// ---- Events (the crossing first) ----
// Command barrier / road signal n: close (zmk) or open, on or off.
using TSSPOnSter = std::function<void(TSSP* Sender, int32_t n, bool zmk)>;
using TSSPOnSterDzw = std::function<void(TSSP* Sender, bool dzw)>;
// TOP n aspect: 0 dark, 1 orange (not secured), 2 white (secured).
using TSSPOnSterTOP = std::function<void(TSSP* Sender, int32_t n, int32_t osp)>;
// A question about element n.
using TSSPOnSpr = std::function<bool(TSSP* Sender, int32_t n)>;
using TSSPOnZmianaUZK = std::function<void(TSSP* Sender, const TSSPStanUZK& stan)>;

class TSSP {
public:
    TSSP();
    TSSP(const TSSP&) = delete;
    TSSP& operator=(const TSSP&) = delete;

    // The crossing's name (log lines name it) and its index in the list.
    std::string Name;
    int32_t Tag = 0;

    // ---- Configuration ----
    float OpoznZmk = 8.0f;     // s from the closed phase's start to the right barriers' command
    float OpoznOtw = 1.0f;     // s from its end to the first opening command
    float OpoznTOP = 3.0f;     // s from a request to light a dark TOP to its command
    float CzasPracyRg = 8.0f;  // barrier travel, s
    bool ZsynchrTOP = false;   // every TOP reacts to an approach on either track
    bool JednOtwRg = false;    // right and left barriers open together
    float PUUstZer = 0.0f;     // chance (0..1) that a reset removes an injected fault

    int32_t Typ() const { return FTyp; }
    // Stores the code and classifies the detectors anew.
    void SetTyp(int32_t Typ);

    // The lists: comma-separated items, each a name, "-" (placeholder) or
    // names joined by "/". A setter given its stored text does nothing;
    // otherwise the elements of its pair are built anew from both texts,
    // dropping the numbers the list had resolved.
    const std::string& RogatkiP() const { return FRogatkiP; }
    const std::string& RogatkiL() const { return FRogatkiL; }
    const std::string& SygnD() const { return FSygnD; }
    const std::string& Czujniki1() const { return FCzujniki1; }
    const std::string& Czujniki2() const { return FCzujniki2; }
    const std::string& TOP1() const { return FTOP1; }
    const std::string& TOP2() const { return FTOP2; }
    void SetRogatkiP(const std::string& Tekst);
    void SetRogatkiL(const std::string& Tekst);
    void SetSygnD(const std::string& Tekst);
    void SetCzujniki1(const std::string& Tekst);
    void SetCzujniki2(const std::string& Tekst);
    void SetTOP1(const std::string& Tekst);
    void SetTOP2(const std::string& Tekst);

    // ---- Events ----
    TSSPOnSter OnSterRg;
    TSSPOnSter OnSterSD;
    TSSPOnSterDzw OnSterDzw;
    TSSPOnSterTOP OnSterTOP;
    // Queries; an unassigned one disables the checks built on it.
    TSSPOnSpr OnSprStanRgZmk;  // barrier detected closed
    TSSPOnSpr OnSprStanRgOtw;  // barrier detected open
    TSSPOnSpr OnSprStanSDA;    // road signal: lamp set A works
    TSSPOnSpr OnSprStanSDB;
    TSSPOnSpr OnSprStanTOPb;   // TOP shows white
    TSSPOnSpr OnSprStanTOPp;   // TOP shows orange
    TSSPOnSpr OnSprUsterkaRg;
    TSSPOnSpr OnSprUsterkaSDA;
    TSSPOnSpr OnSprUsterkaSDB;
    TSSPOnSpr OnSprUsterkaTOPb;
    TSSPOnSpr OnSprUsterkaTOPp;
    TSSPOnZmianaUZK OnZmianaUZK;

    // ---- Look-ups ----
    // By list: the name of the last entry with that number (detectors: and
    // class); empty when none.
    std::string NazwaRg(int32_t Nr) const;
    std::string NazwaSD(int32_t Nr) const;
    std::string NazwaCT(int32_t Nr) const;
    std::string NazwaEON(int32_t Nr) const;
    std::string NazwaIT(int32_t Nr) const;
    std::string NazwaTOP(int32_t Nr) const;
    // The number of the entry of that name; -1 none, -2 two or more.
    int32_t NrRg(const std::string& Nazwa) const;
    int32_t NrSD(const std::string& Nazwa) const;
    int32_t NrCT(const std::string& Nazwa) const;
    int32_t NrEON(const std::string& Nazwa) const;
    int32_t NrIT(const std::string& Nazwa) const;
    int32_t NrTOP(const std::string& Nazwa) const;
    // Sets the number of every entry of that name.
    void UstawNrRg(const std::string& Nazwa, int32_t Nr);
    void UstawNrSD(const std::string& Nazwa, int32_t Nr);
    void UstawNrCT(const std::string& Nazwa, int32_t Nr);
    void UstawNrEON(const std::string& Nazwa, int32_t Nr);
    void UstawNrIT(const std::string& Nazwa, int32_t Nr);
    void UstawNrTOP(const std::string& Nazwa, int32_t Nr);
    // Names in list order of the entries with a name and a number of 0 or
    // more (placeholders left out).
    TOUArrayOfString ListaRg() const;
    TOUArrayOfString ListaSD() const;
    TOUArrayOfString ListaCT() const;
    TOUArrayOfString ListaEON() const;
    TOUArrayOfString ListaIT() const;
    TOUArrayOfString ListaTOP() const;
    // The number of the road signal / barrier at list position i; -1 outside.
    int32_t NrSDPoz(int32_t i) const;
    int32_t NrRgPoz(int32_t i) const;
    // The number of the last detector / TOP with that group key; -1 none.
    int32_t NrCzujnikaGr(int32_t Grupa) const;
    int32_t NrTOPGr(int32_t Grupa) const;
    // Whether a detector of that class has that number (negative: never).
    bool MaCzujnik(int32_t Klasa, int32_t Nr) const;

    const TSSPListaObj& Rogatki() const { return FRogatki; }
    const TSSPListaObj& SygnalyD() const { return FSygnalyD; }
    const TSSPListaObj& Czujniki() const { return FCzujniki; }
    const TSSPListaObj& TOPy() const { return FTOPy; }

    // ---- The automaton (crossings/ssp_automat.cpp) ----
    // One step of Ms simulated ms (0 publishes what the detector events changed).
    void Krok(int32_t Ms);
    TSSPStanUZK StanUZK() const { return FA.Stan; }
    // Back to waiting: detection cleared, TOPs dark after 500 ms, barriers
    // that were faulty commanded open again; may remove the injected fault.
    void Wyzeruj();
    // The injected fault: the crossing counts as not secured while it is on.
    void UstawUsterke(bool Wl);
    const TSSPAutomat& Automat() const { return FA; }
    // Track 0 or 1; any other index gives track 0.
    const TSSPTor& Tor(int32_t t) const { return FTory[t == 1 ? 1 : 0]; }

    // ---- Detection (crossings/ssp_detekcja.cpp) ----
    // Each detector event ends with a step of 0 ms. A detector not in the
    // lists, with a negative number or on a track out of service changes
    // nothing.
    void ZdarzenieCzujnika(int32_t Nr, float Wartosc);  // sign: + from A to B
    void ZdarzenieEON(int32_t Nr, bool WolnyA, bool WolnyB);
    void ZdarzenieIT(int32_t Nr, bool Wolny);
    // External switch-on of track 1 or 2 for a train from exactly one side;
    // true when the track had no train registered from that side. Refused
    // (false) for a track out of service.
    bool WlaczCzujniki(int32_t NrToru, bool StronaA, bool StronaB);
    // Takes track 1 or 2 into (true) or out of service; others ignored.
    void ZamknijTor(int32_t NrToru, bool Czynny);

    // ---- Saved state (crossings/ssp_stan.cpp) ----
    void ZapisStanu(TStream& Strumien);
    // False when the stream ends early; what was read stays.
    bool OdczytStanu(TStream& Strumien);

private:
    int32_t FTyp = 0;
    std::string FRogatkiP, FRogatkiL, FSygnD, FCzujniki1, FCzujniki2, FTOP1, FTOP2;
    TSSPListaObj FRogatki, FSygnalyD, FCzujniki, FTOPy;
    std::array<TSSPTor, 2> FTory;
    TSSPAutomat FA;
    TSSPStanUZK FNowy;  // the record being built, compared with the published one

    void FBudujPare(TSSPListaObj& Lista, const std::string& Pierwszy, const std::string& Drugi, int32_t BazaGrupy,
                    int32_t KlasaPierwszego, int32_t KlasaDrugiego);
    void FKlasyfikuj();

    // Automaton stages.
    void FGrupyUsterek();
    void FOdczyt();
    void FKontrola();
    void FBudujRekord(TSSPStanUZK& s) const;
    void FPublikuj();
    void FCzasyRogatek(int32_t Ms);
    void FDecyzja();
    void FKrokTOP(int32_t Ms);
    void FDecyzjaTOP(int32_t t, int32_t s);
    void FSterujRg(int32_t Klasa, bool Zamknij);
    void FSterujSD(bool Wl, bool Dzw);
    void FSterujTOP(int32_t t, int32_t s, int32_t Osp);
    void Zamknij();
    void Otworz();
    void DzwonekWyl();
    bool FOstrzega() const { return FA.Zamykanie || FA.CzasKoncaOstrz > 0; }

    // Detection stages.
    int32_t FZnajdzCzujnik(int32_t Klasa, int32_t Nr) const;
    void FStartA(TSSPTor& T);
    void FStartB(TSSPTor& T);
    void FPrzejazdOsiagniety(int32_t t);
    void FCzujnikCT(int32_t t, int32_t g, float v);
    void FCzujnikCTrk(int32_t t, int32_t g, float v);
    void FCzujnikLosi(int32_t t, int32_t g, float v);
    void FEON3(TSSPTor& T, int32_t g, bool StaryA, bool StaryB, bool A, bool B);
    void FEONsnk(TSSPTor& T, int32_t g, bool StaryA, bool StaryB, bool A, bool B);
    void FCzasyGrup(int32_t Ms);
    void FDetekcjaKrokowa();

    template <class V>
    void FPolaStanu(V& v);
};
