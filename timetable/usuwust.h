#pragma once
// TUsuwUst: the post's maintenance staff ("Służby utrzymania"). The session
// reports an object whose faults the dispatcher asked to clear; the fault
// stays active in the fault list until the crew arrives (60 to 90 minutes
// after a report that finds it idle and rested), repairs the reported
// objects one by one 5 to 10 minutes apart and, 3 to 5 minutes after the
// last repair, seals the relay desk and the emergency switches of the
// category-A crossing panels again. It also checks switches that a train
// forced open. It tells the dispatcher what it does in queued message
// boxes and asks for normal speed whenever it reports a repair.
//
// The crew works on the fault list's numbers (category, object, kind);
// what a repair does to the field object is the session's handler of
// OnUstawUst, which then calls TLUst::ZmienUsterke. Countdowns are
// simulated milliseconds; random delays go through the program's
// generator (Random). User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"

class TLUst;
class TPKatA;
class TPulpit;
class TUsuwUst;

// One report; 12 bytes in the saved state (two int32, two bytes, two bytes
// of padding).
struct TUUZgloszenie {
    int32_t Typ = 0;     // fault-list category
    int32_t Obiekt = 0;  // object of that category
    uint8_t Rodzaj = 0;  // 0 repair the object's faults, 1 check a switch after it was forced open
    uint8_t Nowe = 1;    // not yet announced to the dispatcher
    bool operator==(const TUUZgloszenie&) const = default;
};

// Set (u true) or clear fault kind nu of object no of category nt.
using TUUOnUstawUst = std::function<void(TUsuwUst* Sender, int32_t nt, int32_t no, int32_t nu, bool u)>;
using TUUZdarzenie = std::function<void(TUsuwUst* Sender)>;

// The caption of the crew's messages.
inline constexpr const char* kUUNaglowek = "Służby utrzymania";

class TUsuwUst {
public:
    // The longest wait for the crew, and the wait from which a report that
    // finds the queue empty draws a new one.
    static constexpr int32_t kPrzyjazdMax = 5400000;
    static constexpr int32_t kPrzyjazdWypoczety = 2700000;

    TUsuwUst() = default;

    TLUst* ListaUst = nullptr;
    TPulpit* PulpitPost = nullptr;  // the relay desk whose seals the crew restores; none
    TPKatA* PanelKatA = nullptr;    // the category-A crossing panels; none
    TUUOnUstawUst OnUstawUst;
    // The crew reported something: back to normal speed.
    TUUZdarzenie OnZwolnTempo;
    // Repair at once and silently (the user setting "BezzwlUsuwUst").
    bool UsuwBezzwl = false;
    // The reports not yet dealt with, in report order; each at most once.
    std::vector<TUUZgloszenie> Kolejka;
    // While work waits: the time to the next repair; while idle it grows
    // back towards kPrzyjazdMax.
    int32_t Przyjazd = kPrzyjazdMax;
    // Countdown to the seals; 0 not running.
    int32_t CzasPlomb = 0;

    void Polacz(TLUst* Lista, TPulpit* Pulpit, TPKatA* Panel);
    // An object whose faults are to be repaired.
    void ZglosUsterke(int32_t Typ, int32_t Obiekt);
    // A forced-open switch, then every other object of the category whose
    // forced-open mark is set, in object order.
    void ZglosRozprucie(int32_t Typ, int32_t Obiekt);
    // The crew's step; Dtr and Czas are not used.
    void Krok(int32_t Dt, int32_t Dtr, double Czas);

    void ZapisStanu(TStream& Strumien) const;
    // Always true; a stream failure raises EORVAError
    // "TUsuwUst.OdczytStanu: błąd odczytu stanu" and changes nothing.
    bool OdczytStanu(TStream& Strumien);

private:
    void FDodaj(int32_t Typ, int32_t Obiekt, uint8_t Rodzaj);
    // Deals with the first report.
    void FNapraw();
    void FKomunikat(const std::string& Tekst, bool ZwolnTempo);
    void FPlomby();
    void FZapowiedzi();
};
