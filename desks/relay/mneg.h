#pragma once
// TMNEG, the relay push-button desk of a post whose interlocking is the
// geographic route interlocking TMZG (".mzg"). On top of the route desk base
// TMNBazPG it binds the desk's buttons, lamps, slots and counters to the
// schema's elements by naming conventions (missing button names get their
// defaults written into the schema), turns the buttons into interlocking
// commands (points, routes from a signal along the present points, route
// release, substitute signals, automatic routes, NO and NP elements, areas,
// track-circuit resets), shows the interlocking's and the field's states on
// the desk, and owns the route-setting panel, the points dependencies and
// the table of numbered field lamps.
//
// Order of use: construction, SetUprPrzShift / SetUprPrzCtrl, WczytajPost,
// Podlacz once with the station model and the line-block manager (both must
// outlive the desk), OdswiezOdcinki, then Krok every simulation step.
// User-interface thread only (the simulation runs there).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/relay/baza_pulpitu_g.h"
#include "desks/relay/mneg_pmzw.h"
#include "desks/relay/mneg_pn.h"
#include "desks/relay/ref_id.h"

class TMNEG;

// Points n of the schema entered (lns) or left a switched-on local-control area.
using TMNEGOnZWZmianaLn = std::function<void(TMNEG* Sender, int32_t n, bool lns)>;

// A lamp that bears the name of a release button, and whether the desk's
// element (signal or section) holds it lit.
struct TMNEGLampaZ {
    int32_t Kn = -1;
    bool Wl = false;
};

// A position button: pressing it shows frame Klatka of animation Anim.
using TMNEGPol = TMNBazPPol;

// One shunting or local-control area of the schema.
struct TMNEGRejon {
    bool Ln = false;              // consent by name + "_ln" (local control), else name + "_dzrm"
    TOUArrayOfInteger Wewn;       // areas switched on together with it ("rmwewn")
    int32_t PrzZgoda = -1;        // consent button
    int32_t PrzZabierz = -1;      // withdraw button ("przzzrm", name + "_zzrm")
    int32_t PrzZwolnij = -1;      // release button ("przzwrm", name + "_zwrm")
    int32_t KnZgoda = -1;
    int32_t KnZabierz = -1;
    int32_t SzZgoda = -1;
    int32_t SzZabierz = -1;
    bool Zabieranie = false;      // a withdrawal of consent runs
    int32_t CzasZabierania = 0;   // ms left of it
};

// A track circuit with a reset button.
struct TMNEGZerIt {
    int32_t It = -1;          // the circuit in the schema
    std::string Przycisk;     // circuit name + "_dzer"
    int32_t Ln = -1;          // the counter of the button's name
    int32_t KnZer = -1;       // lamp circuit name + "_zer"
    int32_t KnUst = -1;       // lamp circuit name + "_ust"
};

// Kinds of desk buttons found from their names (RozpoznajPrzycisk).
enum TMNEGRodzajPrz : int32_t {
    przBrak = 0,
    przZwr = 1,         // points: "prz"
    przKrZwr = 2,       // points alarm reset: "kr" + "prz"
    przStart = 3,       // train start: "przs"
    przStartM = 4,      // shunting start: "przsm" or "przsmo"
    przZwolnij = 5,     // train-route release: "przz"
    przZwolnijM = 6,    // shunting-route release: "przzm"
    przSz = 7,          // substitute signal: "przsz"
    przNO = 8,          // NO element
    przNP = 9,          // NP element
    przZwolnijSekc = 10,  // section release: the section's "przz"
    przSamoczynny = 11,   // automatic routes: "sm" + signal
};

class TMNEG : public TMNBazPG {
public:
    // The base, the interlocking's settings of this desk family (with NO and
    // NP elements), every handler bound, the panel, the dependencies and
    // the lamp table.
    TMNEG();
    ~TMNEG() override;

    // Loads the post of path Sciezka (folder and name without extension):
    // the desk picture, the add-on picture, the ".spp" layout and the ".mzg"
    // schema, from the station archive Sciezka + ".ors" or, where loose
    // files are allowed, from loose files; then the button names and delays
    // and the desk's tables. Raises EORVAError "TMNEG.WczytajPost: Brak
    // wymaganych plików posterunku" before changing anything when the files
    // are missing; the readers' errors pass through.
    void WczytajPost(const std::string& Sciezka);
    // Hands every track circuit's present state to the desk as the field's
    // report would: the station model reports a circuit only when it
    // changes, so a fresh session calls this once after Podlacz.
    void OdswiezOdcinki();

    // The panel's step when the base is to replay the buttons, the base's
    // step, the console command "MNEG", the bell and the sounds, the
    // summary lamps and counter, the areas' withdrawals.
    void Krok(int32_t dtSim, int32_t dtReal, double Czas) override;

    // The desk's record of the saved state: the post path, the base's
    // block, the release lamps, the points alarms, the areas' withdrawals,
    // the local-control flags, the panel, two end marks.
    void ZapisStanu(TStream& Strumien);
    // Raises EORVAError "TMNEG.OdczytStanu: niezgodny plik posterunku" for
    // another post's record and "TMNEG.OdczytStanu: błąd odczytu stanu" for
    // a broken one; false when the base's block does not fit or the last
    // end mark is not 0. A refused record leaves the desk as it was.
    bool OdczytStanu(TStream& Strumien);

    // The situation view's local control: throws points n only while they
    // lie in a switched-on area, whatever their occupancy.
    using TMNBazPG::PrzestawZwr;
    void PrzestawZwr(int32_t n, bool Plus, bool Minus);

    // Points n entered or left a switched-on local-control area.
    TMNEGOnZWZmianaLn OnZWZmianaLn;

    // ---- Button classification and recomputations (also used by the tests) ----
    // The element and kind a button name stands for; element -2 when
    // several signals or sections share a release button.
    void RozpoznajPrzycisk(const std::string& Nazwa, int32_t& Element, TMNEGRodzajPrz& Rodzaj) const;
    void ObliczDzwonek();

    // ---- The desk's tables and state shown to the tests ----
    TMNEGPN& PN() { return *FPN; }
    TMNEGPmZW& PmZW() { return *FPmZW; }
    TORVAMdRefID& RefID() { return *FRefID; }
    const std::vector<TMNEGLampaZ>& LampySygn() const { return FLampySygn; }
    const std::vector<TMNEGLampaZ>& LampySygnM() const { return FLampySygnM; }
    const std::vector<TMNEGLampaZ>& LampySekc() const { return FLampySekc; }
    const std::vector<TMNEGRejon>& Rejony() const { return FRejony; }
    const std::vector<TMNEGZerIt>& ZerIt() const { return FZerIt; }
    const TOUArrayOfInteger& PmZwr() const { return FPmZwr; }
    bool AlarmZW(int32_t n) const;
    bool LnZW(int32_t n) const;
    bool DzwAlarm() const { return FDzwAlarm; }
    bool JestAlarm() const { return FJestAlarm; }
    bool JestKnTor() const { return FJestKnTor; }
    bool JestKnZW() const { return FJestKnZW; }

protected:
    // The points release buttons latch pulled with a click.
    bool ZatrzaskWyciagniecia(int32_t Przycisk) const override;
    // "pn_wl": the route-setting panel on (frame 1) or off.
    void PolozenieUstawione(const std::string& Anim, const TMNEGPol& Polozenie) override;

private:
    // ---- Loading (mneg.cpp) ----
    void UstalPrzyciski();
    void ZbierzKontrolkiPola();
    void ZbierzKontrolki(int32_t Element, const std::string& Nazwa, const std::string& Litera, int32_t Wiersz,
                         bool ZW);
    void ZbierzLiczniki();
    void ZbierzRejony();
    void ZbierzZerowanieIt();
    void ZbierzPmZwr();

    // ---- Buttons and the step (mneg_przyciski.cpp) ----
    void PulpitWcisn(int32_t n);
    void PulpitWcisnS(int32_t n);
    void PulpitWyc(int32_t n);
    void PulpitWycS(int32_t n);
    void PulpitZwoln(int32_t n);
    void PrzestawZwrPrzycisk(int32_t n, bool Plus, bool Minus, bool DoPola);
    // The signals (or sections) a release button of that kind stands for.
    void DlaZwolnienia(const std::string& Nazwa, int32_t Element, TMNEGRodzajPrz Rodzaj,
                       const std::function<void(int32_t)>& Akcja);
    void WlaczRejon(int32_t r);
    void ZakonczZabieranie(TMNEGRejon& r);
    bool JestPmZwr(int32_t Przycisk) const;
    bool ZerujItWyc(const std::string& Nazwa);
    bool ZerujItZwoln(const std::string& Nazwa);
    void Dzwieki();

    // ---- Indications (mneg_wskaz.cpp) ----
    void MZGZmianaZW(int32_t n, const TMZGStanZW& stan);
    void MZGZmianaTor(int32_t n, const TMZGStanTor& stan);
    void MZGZmianaSygn(int32_t n, const TMZGStanSygn& stan);
    void MZGZmianaSekc(int32_t n, const TMZGStanSekc& stan);
    void MZGZmianaRm(int32_t n, bool w);
    void MZGZmianaNO(int32_t n, bool w);
    void MZGSterLnSz(int32_t n, bool w);
    void MZGZmianaPrzej(int32_t nn, const TMZGStanPrzej& stan);
    void MZGZmianaIt(int32_t n, bool zaj, bool zer, const TMZGStanyAw& staw);
    void UZKnSygnSw(int32_t nz, const TSRKStanSygSw& syg);
    void UZZmianaPN(int32_t nz, int32_t i);
    void UZZmianaNN(int32_t nz, bool nn);
    // A release lamp of record r lit or dark; dark only when no other
    // record of the list lights the same lamp.
    void LampaZwolnienia(std::vector<TMNEGLampaZ>& Lista, int32_t r, bool Wl);

    // ---- Saved state (mneg_stan.cpp) ----
    // The record after the post path; false when the base's block does not
    // fit or the last end mark is not 0; raises for a record cut short.
    bool FCzytaj(TStream& Strumien);

    bool FManZps = false;
    std::vector<bool> FAlarmZW;
    bool FDzwAlarm = false;
    bool FJestAlarm = false;
    bool FDzwJest = false;
    bool FLnKrJest = false;
    bool FDzwBPJest = false;
    bool FPrzetwJest = false;
    bool FBuzzerJest = false;
    int32_t FKnPrzetw = -1;
    int32_t FSzPrzetw = -1;
    int32_t FPrzDzkr = -1;
    int32_t FLnKr = -1;
    bool FBuzzer = false;
    std::vector<TMNEGLampaZ> FLampySygn;
    std::vector<TMNEGLampaZ> FLampySygnM;
    std::vector<TMNEGLampaZ> FLampySekc;
    std::vector<TMNEGRejon> FRejony;
    std::vector<TMNEGZerIt> FZerIt;
    std::vector<bool> FLnZW;
    std::unique_ptr<TMNEGPN> FPN;
    TOUArrayOfInteger FPmZwr;
    bool FKrMws = false;
    std::unique_ptr<TMNEGPmZW> FPmZW;
    std::unique_ptr<TORVAMdRefID> FRefID;
    bool FJestKnTor = false;
    bool FJestKnZW = false;
    // Working lists of the indications, kept so the step allocates nothing.
    std::array<TOUArrayOfInteger, 18> FListyZW;
    std::array<TOUArrayOfInteger, 5> FListyTor;
};
