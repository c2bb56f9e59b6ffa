#pragma once
// TMNBazG, the screen-desk base of every computer-interlocking workstation.
// It owns the route interlocking TMZG, the field interface TIntfUZ and the
// board of setting fuses and setting voltages TTablNast; it relays the
// interlocking's points, signal and line-block commands to the field and the
// field's reports back to the interlocking, registers the interlocking's
// elements as field objects when it is linked to the station model, couples
// the schema's "uzssp_" dependency elements with the automatic crossing
// systems and writes the three models' part of the saved state. It draws
// nothing: screens, menus and registers belong to the derived workstations.
//
// Order of use: construction (through a derived workstation); the derived
// post loading reads the schema into GetMZG(); Podlacz once with the station
// model (or nullptr) and the line-block manager, which must outlive the
// desk; PodlaczLSSP once the crossing list exists (it too must outlive the
// desk); KrokUzSSP from the derived step while a crossing list is attached;
// ZapisStanu / OdczytStanu through the derived workstations.
//
// Numbering: a track-circuit, points, derailer, signal or track object
// carries the interlocking's index of its element as its object number, so
// both numberings coincide for these kinds. An operation given a name or
// index that names nothing does nothing and a query answers its default.
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "crossings/lssp.h"
#include "desks/relay/tablica_nastawcza.h"
#include "field/intfuz.h"
#include "interlocking/mzg.h"

class TLBL;
class TMKom;
class TSRK;

// One "uzssp_<crossing>_<suffix>" dependency element coupled with a crossing
// system of the crossing list. B12, B8 and B15 are the dependency's locked,
// locked-for-shunting and occupied flags as last seen; the two timers count
// simulated milliseconds down.
struct TMNBazGUzSSP {
    int32_t Uzal = -1;   // the dependency element's index in the interlocking
    int32_t SSP = -1;    // the crossing system's index in the crossing list
    int32_t Tor = 1;     // the track whose sensors it switches (suffix character 2)
    int32_t Czuj = 1;    // the sensor command 1 or 2 (suffix character 4)
    int32_t Op = -1;     // closing delay in seconds, -1 none
    int32_t OpM = -1;    // second closing delay in seconds, -1 none
    bool UzM = false;    // "uzm" is "1": shunting routes depend on the crossing too
    bool B12 = false;
    bool B8 = false;
    bool B15 = false;
    bool Ostrz = false;    // the crossing warns
    bool Usterka = false;  // the crossing reports a fault on this record's track
    int32_t TCzuj = 0;     // 3000 after the sensors were switched on
    int32_t TZamk = 0;     // closing delay left

    bool operator==(const TMNBazGUzSSP&) const = default;
};

// What a signal offers the click handlers and command interpreters: its
// schema flags "p", "m", "sz", "sz" with "w24", "kp", "km" and whether its
// attribute "sm" is "1".
struct TCechySygn {
    bool P = false;
    bool M = false;
    bool Sz = false;
    bool SzW24 = false;
    bool Kp = false;
    bool Km = false;
    bool Sm = false;

    bool operator==(const TCechySygn&) const = default;
};

// Every module at which a route from StartModul can end, train routes
// chaining on through "pbz" signals and shunting routes through every end
// (a module seen in the train pass is not expanded again); Koniec is called
// for each end found, once per finding.
void PrzeszukajKonceTras(TMZG& m, int32_t StartModul, const std::function<void(int32_t Modul)>& Koniec);

class TMNBazG {
public:
    // The three models, every handler bound; Rezerwa 0, Folder "app", no
    // crossing list.
    TMNBazG();
    virtual ~TMNBazG();
    TMNBazG(const TMNBazG&) = delete;
    TMNBazG& operator=(const TMNBazG&) = delete;

    TMZG& GetMZG() { return *FMZG; }
    const TMZG& GetMZG() const { return *FMZG; }
    TIntfUZ& GetIntfUZ() { return *FIntf; }
    const TIntfUZ& GetIntfUZ() const { return *FIntf; }
    TTablNast& TablNast() { return *FTablNast; }

    // Attaches the field interface to the station model (when given), the
    // line-block manager and the network link (the session passes none),
    // then registers the interlocking's objects, line blocks and board items.
    void Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom = nullptr);
    // Keeps the crossing list, listens to its broadcasts and appends a
    // dependency record per "uzssp_" element it knows.
    void PodlaczLSSP(TLSSP* Lista);
    TLSSP* LSSP() const { return FLSSP; }

    // Throws points or a derailer (and its coupled partner). Without Wyslij
    // only the commanded positions change; Wymus throws an occupied switch.
    void PrzestawZW(int32_t n, bool Plus, bool Minus, bool Wyslij, bool Wymus);
    // The detected position of switch n (and its partner) from the commanded
    // and reported positions and the alarm, given to the interlocking and
    // written into Stan's two detection flags; a detected position clears
    // Stan's loss-of-detection flag.
    void UstalKontrZW(int32_t n, TMZGStanZW& Stan);
    // Features of the signal object of that name (case folded); all false
    // when there is none.
    TCechySygn CechySygn(const std::string& Nazwa) const;
    // The fault menu: the alarm of the points (else the derailer) object of
    // that name and of its coupled partner set (on) or cleared.
    void UsterkaZwr(const std::string& Nazwa, bool on);

    // ---- Saved state ----
    // The interlocking, the field interface, Rezerwa, then per dependency
    // record its five flags and two timers (no count: the post gives it).
    void ZapisStanu(TStream& Strumien);
    // False when the interlocking or the interface refuses its part or the
    // rest is cut short; after a complete read the board shows the field's
    // keys and voltage groups again.
    bool OdczytStanu(TStream& Strumien);

    // ---- Object registration (done by Podlacz, in this order) ----
    void FRejestrujObiekty(TSRK* SRK);
    void FRejestrujBlokady(TSRK* SRK, TLBL* LBL);
    void FUtworzTablNast();

    // ---- Crossing dependencies ----
    // Appends a record for every "uzssp_" element whose crossing the list
    // knows and whose suffix has 4 characters; nothing without a list.
    void UtworzUzSSP();
    // Counts the records' timers down by dt simulated ms.
    void KrokUzSSP(int32_t dt);
    // Writes record r's three state words into the interlocking.
    void OdswiezUzSSP(int32_t r);
    void MZGOnZmianaUzal(int32_t n, int32_t nn, const TMZGStanUzal& Stan);
    void LSSPOnZmianaUZK(int32_t k, const TSSPStanUZK& Stan);

    // ---- Fields ----
    int32_t Rezerwa = 0;           // kept in the saved state only
    std::string Folder = "app";    // folder of the device archives
    std::vector<TMNBazGUzSSP> UzSSP;

protected:
    // Whether switch a moves before its coupled partner b for a command to
    // plus (else minus): a derailer coupled with points opens first and
    // closes last, otherwise the lower index goes first.
    bool ZWPierwszy(int32_t a, int32_t b, bool Plus) const;
    // A derailer opens in plus ("otwpl" is "1").
    bool WkOtwPl(int32_t x) const;

private:
    // ---- Handlers of the models' events ----
    void TNOnUstawBN(int32_t n, bool wl);
    void MZGOnZmianaBLin(int32_t n, const TMZGStanBLin& Stan);
    void IntfOnKnZW(int32_t nz, bool pl, bool mi, bool Wykolejnica);
    void IntfOnKnSygnSw(int32_t nz, const TSRKStanSygSw& Lampy);
    void IntfOnZmianaIt(int32_t nz, bool Wolny, bool Zer);
    void IntfOnZmObwS1(int32_t nz, int32_t ns);

    // The block end the post works of line-block object nz.
    int32_t FKoniecBL(int32_t nz) const;
    // Throws switch x to one side in the field.
    void FRzuc(int32_t x, bool Plus);
    // A moving switch a reached a side: its partner b follows when a goes
    // first.
    void PrzestawSprz(int32_t a, int32_t b, bool Plus);
    std::unique_ptr<TMZG> FMZG;
    std::unique_ptr<TIntfUZ> FIntf;
    std::unique_ptr<TTablNast> FTablNast;
    TLSSP* FLSSP = nullptr;
};
