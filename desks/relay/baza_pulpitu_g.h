#pragma once
// TMNBazPG, the base of the relay push-button desks that run a geographic
// route interlocking TMZG (".mzg"). It owns the interlocking, the field
// interface TIntfUZ and the fuse and control board, turns the schema into
// field objects, line blocks and board items, relays the interlocking's
// points and signal commands to the field and the field's reports back (with
// a supervision of points detection), works the line-block and barrier
// buttons, shows the block ends' windows and the crossings, couples the
// schema's "uzssp_" dependency modules with the automatic crossing systems,
// steps all of it and writes its part of the saved state.
//
// Order of use: construction; the desk module loads the schema into GetMZG()
// and the desk layout, then calls PrzygotujPulpit; Podlacz once with the
// station model (or nullptr) and the line-block manager (both must outlive
// the desk); PodlaczLSSP once the crossing systems exist; Krok every
// simulation step. The desk module passes its buttons' press, pull and
// release to BLWcisn/BLWyc/BLZwoln first and, when they answer false, to
// PrzejWcisn/PrzejWyc/PrzejZwoln. User-interface thread only.
//
// Numbering: the field objects of points, derailers, signals and line blocks
// carry the index of their module in the schema's list of that kind, so
// those indices pass between the interlocking and the interface unchanged.
// Crossings: the interface numbers the heads of the schema's crossing chains;
// the desk maps each crossing module to the interface's crossing of its
// chain head by name (a chain of several modules is driven as one crossing).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/relay/tablica_nastawcza.h"
#include "field/intfuz.h"
#include "interlocking/mzg.h"

class TMKom;
class TSRK;
class TLBL;

// One coupling of a dependency module "uzssp_<system>_<suffix>" with the
// sensors of a track of an automatic crossing system.
struct TUzSSP {
    int32_t Modul = -1;      // the dependency module's index
    int32_t SSP = -1;        // the crossing system's index in the list
    int32_t Tor = 1;         // its track whose sensors are switched (1, 2)
    int32_t Wariant = 1;     // the sensor command (1, 2)
    int32_t Op = -1;         // "op": seconds, -1 none
    int32_t Opm = -1;        // "opm": seconds, -1 none
    bool Uzm = false;        // "uzm" is "1"
    int32_t Lampa = -1;      // the desk lamp of the coupling
    bool WeA = false;        // the module is locked
    bool WeB = false;        // the module is locked for shunting
    bool WeC = false;        // the module's track circuit is occupied
    bool Ostrzega = false;   // the crossing system warns
    bool Usterka = false;    // the crossing system has a fault on this track
    int32_t CzasCzujn = 0;   // ms since a sensor command, down from 3000
    int32_t CzasOstrz = 0;   // ms of a timed warning left
};

class TMNBazPG : public TMNBazP {
public:
    // The owned interlocking (with StartBezKn), field interface and board,
    // and every handler bound; the crossing bell held back for 2000 ms of
    // real time.
    TMNBazPG();
    ~TMNBazPG() override;

    // Sizes the per-element arrays from the loaded schema and marks the
    // crossings that have barrier buttons on the loaded desk layout.
    void PrzygotujPulpit();
    // Attaches the field interface to the station model (ignored while
    // BezModelu is set) and the line-block manager and registers the
    // schema's objects, line blocks and board items. Kom is the communication
    // link of a networked desk; the session passes none.
    void Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom = nullptr);
    // Keeps the crossing list and couples the "uzssp_" modules with it.
    void PodlaczLSSP(TLSSP* LSSP);

    TMZG& GetMZG() { return *FMZG; }
    TIntfUZ& GetIntfUZ() { return *FIntf; }
    TTablNast& TablNast() { return *FTablNast; }

    // The base's step, the interlocking's and the interface's steps, the
    // crossing-sensor timers, the barrier pre-warnings and the
    // points-detection supervision.
    void Krok(int32_t dtSim, int32_t dtReal, double Czas) override;

    // Points throw of schema points module n (see the .cpp for the tests).
    void PrzestawZwr(int32_t n, bool Plus, bool Minus, bool DoPola, bool GdyZajety, bool Lokalnie);
    // The fault menu: sets (on) or clears the alarm of the points or
    // derailer object of that name (with its prefix) and its partner;
    // clearing is refused while the detection is missing.
    void UsterkaZwr(const std::string& Nazwa, bool on);

    // Line-block and crossing buttons; true when the name is theirs.
    bool BLWcisn(const std::string& Nazwa);
    bool BLWyc(const std::string& Nazwa);
    bool BLZwoln(const std::string& Nazwa);
    bool PrzejWcisn(const std::string& Nazwa);
    bool PrzejWyc(const std::string& Nazwa);
    bool PrzejZwoln(const std::string& Nazwa);

    // This desk's part of the saved state: BezModelu, the release request,
    // the desk control, the interlocking, the field interface, then per
    // line block, crossing module, points module and sensor dependency
    // their values (no counts: the loaded post gives them). The reader
    // answers false when the desk control, the interlocking or the
    // interface does not fit the loaded post, and raises EORVAError
    // "TMNBazPG.FBazPGOdczyt: błąd odczytu stanu" for a broken record; on
    // either refusal the desk is left as it was.
    void FBazPGZapis(TStream& Strumien);
    bool FBazPGOdczyt(TStream& Strumien);

    // Recomputes AlarmBL, DzwonekBL and LampaBL from StanBL.
    void FAlarmyBL();

    // ---- Configuration steps (also used by the tests) ----
    // Value + "_", else the schema's "post" + "_", else nothing.
    std::string FPrefiks(const std::string& Post) const;
    void FKonfigObiekty(TSRK* SRK);
    void FKonfigBLin(TSRK* SRK, TLBL* LBL);
    void FKonfigTablicy();

    // ---- Points ----
    // A derailer's open position is "+" ("otwpl" is "1").
    bool FWkOtwPlus(int32_t n) const;
    // Whether n (and not its partner m) gets the field command for a
    // request of plus (or minus).
    bool FKolejnoscPary(int32_t n, int32_t m, bool Plus) const;
    bool FBrakKontroliZwr(int32_t n) const;
    void FKontrolaZwr(int32_t n);

    // ---- Fields ----
    int32_t BezModelu = 0;
    bool AlarmBL = false;
    bool DzwonekBL = false;
    bool LampaBL = false;
    std::vector<TAlarmyBloku> StanBL;
    TOUArrayOfInteger LPit1;
    TOUArrayOfInteger CzasPrzej;
    bool DzwPrzej = false;
    bool DzwPrzejZmiana = false;
    TOUArrayOfInteger KontrZwr;
    int32_t OpoznStartu = 0;
    std::vector<TUzSSP> UzSSP;

    // The interface's crossing that schema crossing module i drives; -1.
    int32_t PrzejPola(int32_t i) const;
    TLSSP* LSSP() const { return FLSSP; }

private:
    // The record's values in order, taken as they are read.
    bool FCzytajStan(TStream& Strumien);
    void FPrzestawPartnera(int32_t n, int32_t m, bool Plus);
    void FRzucZwr(int32_t x, bool Plus);
    void FUZKnZw(int32_t nz, bool pl, bool mi, bool Wykolejnica);
    void FUZZmianaIt(int32_t nz, bool wolny, bool poWyzer);
    void FSterSygn(int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24);
    void FTablUstawBN(int32_t n, bool wl);
    // Line blocks.
    int32_t FKoniecBL(int32_t nz) const;
    bool FKlawiszBL(const std::string& Nazwa, TRuchPrzycisku Ruch);
    bool FSprPrzycisk(int32_t nz, int32_t ns, const std::string& Klawisz, bool Wyciagniety);
    void FUstawStanBL(int32_t nz, const TAlarmyBloku& Nowy);
    void FZmianaBLin(int32_t n, const TMZGStanBLin& s);
    void FZmObwS(int32_t nz, int32_t ns);
    // Crossings.
    bool FKlawiszPrzej(const std::string& Nazwa, TRuchPrzycisku Ruch);
    bool FPrzyciskSSP(const std::string& Nazwa, TRuchPrzycisku Ruch);
    void FPrzejKnRg(int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp);
    void FPodlaczUzSSP();
    void FKrokUzSSP(int32_t dtSim);
    void FUstawUzSSP(TUzSSP& r);
    void FZmianaUzal(int32_t n, const TMZGStanUzal& s);
    void FStanSSP(int32_t i, const TSSPStanUZK& s);

    std::unique_ptr<TMZG> FMZG;
    std::unique_ptr<TIntfUZ> FIntf;
    std::unique_ptr<TTablNast> FTablNast;
    TLSSP* FLSSP = nullptr;
};
