#pragma once
// TMNEGPN, the route-setting panel of a route-interlocking relay desk: on a
// post whose interlocking schema has the property "przebnast", the user
// sets a route by pressing a signal's start button together with a track
// button ("pn_tor_<names>") that names the destination. The panel has a
// switch (the desk animation "pn_wl", worked by the owner), the lamps
// "pn_wl" (ready) and "pn_zaj" (a route is being set) and the cancel button
// "pn_kas".
//
// Use by the owning desk: Podlacz once after loading the post when the
// schema has "przebnast"; Wlacz when the animation "pn_wl" changes; every
// button press that belongs to the panel goes to Wcisniecie (while Czynny
// for train-route start buttons, while CzynnyManewrowe for shunting ones,
// always for buttons of no signal); Krok every step; ZapisStanu and
// OdczytStanu for the saved state. Until Podlacz every operation does
// nothing. The model and the desk are not owned and must outlive the panel.
// User-interface thread only.

#include <cstdint>
#include <vector>

#include "core/types.h"

class TMZG;
class TPulpit;
class TStream;

// A start button of the panel.
struct TMNEGPNStart {
    int32_t Przycisk = -1;    // desk button; -1 absent, -2 twice on the desk
    int32_t Modul = -1;       // the signal's module in the schema
    bool Pociagowy = true;    // a train route ("przs"), else shunting ("przsm")
};

// One alternative of a track button.
struct TMNEGPNTor {
    int32_t Przycisk = -1;     // desk button
    TOUArrayOfInteger Moduly;  // signal or points modules, at least one
};

class TMNEGPN {
public:
    TMNEGPN() = default;

    // Attaches the panel to the desk's interlocking and desk control and
    // builds its start and track entries; sets the interlocking's points
    // pacing for route setting (no group limit, 0.9 s between throws). The
    // panel stays switched off. Nothing for a null model or desk.
    void Podlacz(TMZG* mzg, TPulpit* pulpit);
    // Switches the panel on or off: a route being set is aborted in the
    // interlocking, the lamps show idle and the start buttons latch on
    // press (with the desk's Shift-latch setting) only while the panel is on.
    void Wlacz(bool wl);
    bool Czynny() const { return Aktywny && Wlaczony; }
    bool CzynnyManewrowe() const { return ZManewrowymi && Wlaczony; }
    // A desk button was pressed: "pn_kas" aborts the route being set;
    // otherwise, while the panel is on and idle, the first pressed start
    // button and pressed track button (in entry order) whose route the
    // interlocking can set become the route being set.
    void Wcisniecie();
    // Repeats the setting command of the route being set until the
    // interlocking reports it set (not while it is still setting one from
    // that signal); then the panel is idle again.
    void Krok();
    // The record (attached panels only): Wlaczony (1 byte), AktStart,
    // AktTor (int32). The reader raises EORVAError "TMNEGPN.OdczytStanu:
    // błąd odczytu stanu" for a record cut short (the panel stays as it
    // was), refreshes the start-button latching when Wlaczony changed and
    // leaves the lamps alone; it answers true.
    void ZapisStanu(TStream& Strumien);
    bool OdczytStanu(TStream& Strumien);

    bool Aktywny = false;
    bool ZManewrowymi = false;
    bool Wlaczony = false;
    TMZG* ModelMZG = nullptr;
    TPulpit* PulpitNast = nullptr;
    int32_t KnWl = -1;
    int32_t KnZaj = -1;
    int32_t PrzKas = -1;
    std::vector<TMNEGPNStart> Starty;
    std::vector<TMNEGPNTor> Tory;
    // The route being set: indices into Starty and Tory, -1 none. Read from
    // a saved state unchecked, so a value outside the arrays (or a pair with
    // one of them outside) counts as no route being set.
    int32_t AktStart = -1;
    int32_t AktTor = -1;

private:
    // The route being set when AktStart and AktTor both index entries.
    bool FNastawiany() const;
    // Sets the pair (or -1, -1) and the two lamps.
    void FUstawAkt(int32_t Start, int32_t Tor);
    // Aborts the route being set in the interlocking, if any.
    void FPrzerwij();
    // The start buttons latch on press while the panel is on.
    void FZatrzaski();
    // The two route lists of start s and track alternative t into FLista1
    // and FLista2.
    void FListy(const TMNEGPNStart& s, const TMNEGPNTor& t);
    // The start signal's flags: a route from it is set / being set.
    void FStanStartu(const TMNEGPNStart& s, bool& Ustawiony, bool& Nastawiany) const;

    // Working lists, kept so that the step allocates nothing.
    TOUArrayOfInteger FLista1;
    TOUArrayOfInteger FLista2;
};
