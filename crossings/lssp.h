#pragma once
// TLSSP: the list of the post's automatic level crossings (crossings/ssp.h).
// It makes a crossing of every "ssp" line of the post configuration,
// resolves the crossings' element names against the station model, binds
// their commands and queries to it, fans the model's detector events out to
// the crossings that hold the detector, steps them, resets a crossing that
// stays warning too long, and passes every new crossing state to its
// listeners: the crossing panels and the desks, which also switch a track on
// for an expected train (WlaczCzujniki).
//
// A crossing is known by its index in the order of the configuration lines.
// An index out of range makes an operation do nothing and answer -1, false
// or the empty text.
//
// Element numbers: the station model's index of the name; a name the model
// lacks gets a number of 1000 or more, kept for that name by every crossing
// that uses it, so that events arriving over the network by name reach each
// of them. Without a linked station model every name takes such a number
// and commands reach no element.
//
// Owned by the session; user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "crossings/ssp.h"

class TLSSP;
class TSRK;
class TORVATextFileLineReader;

// The list's listeners: crossing ns has the new record stan.
using TLSSPOnZmianaUZK = std::function<void(TLSSP* Sender, int32_t ns, const TSSPStanUZK& stan)>;
// The bells of crossing ns on or off.
using TLSSPOnSterDzw = std::function<void(TLSSP* Sender, int32_t ns, bool dzw)>;

// One crossing of the list.
struct TLSSPWpis {
    std::string Nazwa;
    std::unique_ptr<TSSP> SSP;
    bool BezSDB = false;   // the road signals have no B lamp set
    int32_t CzasZer = -1;  // automatic reset countdown, ms; -1 off, 0 idle
};

// A name used by a crossing and the number it was given.
struct TLSSPObiekt {
    std::string Nazwa;
    int32_t Nr = -1;
};
using TLSSPListaObj = std::vector<TLSSPObiekt>;

// What a "ssp" line of the post configuration gives a crossing.
struct TLSSPKonfiguracja {
    std::string Nazwa;
    int32_t Typ = 0;
    std::string SygnD, RogatkiP, RogatkiL, Czujniki1, Czujniki2, TOP1, TOP2;
    bool Przedrostek = false;  // prefix the list items with the crossing's name
    float CzasPracyRg = 8.0f;
    float OpoznZmk = 8.0f;
    float OpoznOtw = 1.0f;
    float OpoznTOP = 3.0f;
    bool ZsynchrTOP = false;
    bool JednOtwRg = false;
    float PUUstZer = 0.0f;
    bool BezSDB = false;
    bool Usterki = false;  // the crossing takes part in the fault list
    bool AutoZer = false;  // reset after 900000 ms of warning without a change
};

// Reads the fields of a "ssp" line (field 0 the keyword): "1" is true for a
// Boolean field, a missing field takes its default, times are seconds with
// "," or "." as decimal separator. False for an unknown variant keyword.
bool CzytajWpisSSP(const TORVATextFileLineReader& Linia, TLSSPKonfiguracja& Konf);

class TLSSP {
public:
    TLSSP();
    virtual ~TLSSP();
    TLSSP(const TLSSP&) = delete;
    TLSSP& operator=(const TLSSP&) = delete;

    // Bind the crossings' state queries / fault queries to the station model.
    bool SprStan = true;
    bool SprUst = true;
    // Raised before the listeners; nobody needs the bells of the list, the
    // panels hear them from the record.
    TLSSPOnZmianaUZK OnZmianaUZK;
    TLSSPOnSterDzw OnSterDzw;

    // Links the station model (not owned), subscribes its sensor, EON and
    // track-circuit events and resolves again the crossings already added.
    void PodlaczSRK(TSRK* SRK);
    TSRK* SRK() const { return FSRK; }

    // Adds a crossing; its index, or -1 when the name is taken (nothing added).
    int32_t DodajSSP(const TLSSPKonfiguracja& Konf);

    int32_t SSPLiczba() const { return static_cast<int32_t>(FPrzejazdy.size()); }
    virtual std::string SSPNazwa(int32_t i) const;
    // The last crossing of that name; -1.
    virtual int32_t SSPZnajdz(const std::string& Nazwa) const;
    // The crossing itself; nullptr out of range.
    TSSP* SSP(int32_t i) const;
    const TLSSPWpis* Wpis(int32_t i) const;

    // ---- By crossing index ----
    void Wyzeruj(int32_t i);
    void UstawUsterke(int32_t i, bool Wl);
    void ZamknijTor(int32_t i, int32_t NrToru, bool Czynny);
    // Track 1 or 2 of crossing i expects a train from side A or side B.
    virtual bool WlaczCzujniki(int32_t i, int32_t NrToru, bool StronaA, bool StronaB);
    int32_t NrSD(int32_t i, int32_t Poz) const;
    int32_t NrRg(int32_t i, int32_t Poz) const;
    int32_t NrCzujnika(int32_t i, int32_t Grupa) const;
    int32_t NrTOP(int32_t i, int32_t Grupa) const;
    // The station model's second name of light signal n.
    std::string NazwaTOP(int32_t n) const;

    // The number given to a sensor / EON name; -1 when none.
    int32_t CTZnajdz(const std::string& Nazwa) const;
    int32_t EONZnajdz(const std::string& Nazwa) const;
    const TLSSPListaObj& NazwyRg() const { return FNazwyRg; }
    const TLSSPListaObj& NazwySD() const { return FNazwySD; }
    const TLSSPListaObj& NazwyCT() const { return FNazwyCT; }
    const TLSSPListaObj& NazwyEON() const { return FNazwyEON; }
    const TLSSPListaObj& NazwyIT() const { return FNazwyIT; }
    const TLSSPListaObj& NazwyTOP() const { return FNazwyTOP; }

    // Detector events, to every crossing that holds the detector, in list
    // order; a crossing that warns after one arms its automatic reset.
    void ZdarzenieCT(int32_t Nr, float Wartosc);
    void ZdarzenieEON(int32_t Nr, bool WolnyA, bool WolnyB);
    void ZdarzenieIT(int32_t Nr, bool Wolny);

    // Appends a listener; listeners stay for the session.
    virtual void DodajOdbiorce(const TLSSPOnZmianaUZK& Odbiorca);

    // One step of Ms (> 0) simulated ms for every crossing in list order.
    void Krok(int32_t Ms);

    // Every crossing's block and its reset countdown, in list order.
    void ZapisStanu(TStream& Strumien);
    // Stops at the first crossing that cannot be read: false; the crossings
    // read before keep their state.
    bool OdczytStanu(TStream& Strumien);

private:
    TSRK* FSRK = nullptr;
    std::vector<TLSSPWpis> FPrzejazdy;
    std::vector<TLSSPOnZmianaUZK> FOdbiorcy;
    TLSSPListaObj FNazwyRg, FNazwySD, FNazwyCT, FNazwyEON, FNazwyIT, FNazwyTOP;

    enum TRodzaj { rSD, rRg, rCT, rEON, rIT, rTOP };
    void FRozwiaz(int32_t i);
    void FRozwiazRodzaj(TSSP& S, TRodzaj R);
    int32_t FPierwszyWolny(TRodzaj R) const;
    void FPodlaczZdarzenia(int32_t i);
    // The index of a crossing that is one of the list's; -1 otherwise.
    int32_t FIndeks(const TSSP* S) const;
    void RozeslijStan(int32_t i, const TSSPStanUZK& Stan);
    template <class F>
    void FZdarzenie(int32_t Klasa, int32_t Nr, F&& Zastosuj);
};
