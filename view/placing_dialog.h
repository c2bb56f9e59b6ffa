#pragma once
// The consist placing dialog "Ustawienie składu" as a model: the vehicle
// table, the arrival directions, the state of its controls, the
// composition of a consist, the next free consist number, and the
// placement itself (before a signal, at a point of a track piece, or as an
// arrival from a neighbouring post). The window (view/ui) shows the
// controls and calls the operations below for the user's actions.
//
// Refusals of the buttons are message boxes (core/messages.h); refusals of
// Ustaw are its err text. Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "view/dialog_records.h"
#include "view/form_window.h"

class TSRK;
class TSRKPojazdy;
class TFormPSTUstaw;

// One entry of the vehicle table.
struct TPSTUPoj {
    std::string etykieta;   // label in "pojazdy/grupy:"
    std::string definicja;  // "name[attributes],n,k"
    bool drezyna = false;   // a draisine
    bool lok = false;       // a locomotive that may run light
    float dlugosc = 0.0f;   // n × 5 m for a definition of three fields, else 0
};

// One arrival direction and track.
struct TPSTUTor {
    std::string post;      // neighbouring post; empty: the dialog's own side
    std::string kierunek;  // caption in "z kier.:"
    std::string kier;      // key passed to OnPrzyjazd
    std::string tor;       // caption in "po torze:"
    std::string torKlucz;  // key passed to OnPrzyjazd
    bool parzysty = false;     // even train numbers only
    bool nieparzysty = false;  // odd train numbers only
    bool opcje = false;    // the closed-track, no-announcement and delay options may be chosen
    bool elektr = false;   // electrified
    bool domyslny = false; // preselected for its direction
    bool przeciwny = false;  // runs against the track's normal direction
};

// A composition built from labels, vehicle-base elements or raw triples.
struct TPSTUZestawienie {
    std::string zest;       // triples joined by ","
    float dlugosc = 0.0f;   // metres
    bool trakcjaEl = false;
    bool trakcjaSp = false;
    bool drezyna = false;
    int32_t lokLuz = 0;     // locomotives when every element is one, else 0
};

// A list box or drop-down list: its items and the selected index (-1 none).
struct TPSTUListaWyboru {
    TOUArrayOfString Pozycje;
    int32_t Indeks = -1;
    bool Widoczna = true;

    // The selected item's text; empty without a selection.
    std::string Tekst() const;
    // Selects the item equal to tekst; false (selection kept) when none is.
    bool Wybierz(const std::string& tekst);
};

using TPSTUOnPrzyjazd = std::function<void(
    TFormPSTUstaw* Sender, const std::string& kier, const std::string& tor, const std::string& nazwa,
    const std::string& zest, const TOUArrayOfString& toralt, float vp, float zwloka, bool manewr, bool nazmk,
    bool bezzap, const std::string& opis, std::string& err)>;
using TPSTUOnUstawZd = std::function<void(TFormPSTUstaw* Sender, const TPSTUParamUstaw& param)>;
using TPSTUOnUstawiono =
    std::function<void(TFormPSTUstaw* Sender, const std::string& nazwa, const std::string& sygn, const std::string& tor)>;

class TFormPSTUstaw : public TPSTFormaBaza {
public:
    // The state of a new dialog: no point, empty tables, no station model,
    // no vehicle base, nothing used, placed or remembered, no request.
    TFormPSTUstaw();

    // ---- Published ----
    // Vehicle base: when set, composition elements are resolved through it,
    // else through the vehicle table. Not owned.
    TSRKPojazdy* sSRKPojazdy = nullptr;
    TPSTUOnPrzyjazd OnPrzyjazd;
    TPSTUOnUstawZd OnUstawZd;
    TPSTUOnUstawiono OnUstawiono;
    // The dialog only collects placements and hands them to OnUstawZd.
    bool ZdalnyNadrz = false;

    // ---- Set-up ----
    // Appends a vehicle-table entry unless its label is there, with its
    // label in "pojazdy/grupy:".
    void DodajPoj(const std::string& etykieta, const std::string& definicja, bool lok, bool drezyna);
    // "zestawienie:" holds the non-empty comma items of the text, the first selected.
    void UstawZestawienie(const std::string& tekst);
    // Appends an arrival direction unless one with the same post, direction
    // caption and track caption exists, and refreshes the lists.
    void DodajKierunek(const std::string& post, const std::string& kierunek, const std::string& kier,
                       const std::string& tor, const std::string& torKlucz, bool parzysty, bool nieparzysty,
                       bool opcje, bool elektr, bool domyslny, bool przeciwny);
    // The station model for placing; nullptr in a remote view. Not owned.
    void UstawSRK(TSRK* model);
    TSRK* SRK() const { return srk_; }
    // Adapts the controls to the configuration and proposes the first free
    // number from pierwszyNumer on; posty: comma list of placing posts.
    void Konfiguruj(int32_t pierwszyNumer, const std::string& posty);
    // Preselects post, direction and track of the last direction whose post
    // matches (any when post is empty) and whose track caption or key is tor.
    void UstawKierunek(const std::string& post, const std::string& tor);
    // The point's label and the station model's placement marker.
    void OdswiezWskaz();

    // ---- Placement ----
    // Carries out one placement or starts one arrival. On success err holds
    // the next suggested number, on failure the reason.
    bool Ustaw(const TPSTUParamUstaw& param, std::string& err);
    // The console's placement (the result is not reported): a composition
    // text whose leading "*" marks raw triples, else labels or elements.
    void UstawZKonsoli(const std::string& post, const std::string& nazwa, const std::string& zest,
                       const std::string& sygn, float odl, float vp, bool manewr);

    // The composition of a text (empty: the items of "zestawienie:").
    TPSTUZestawienie Zestawienie(const std::string& tekst) const;
    // The first acceptable number from base on. parzystosc: 0 any, 1 odd,
    // 2 even; raz: one step of 1 to the right parity is allowed; inny: the
    // base itself is not accepted. Numbers that a train bears or that were
    // given to arrivals are not acceptable.
    std::string WolnyNumer(const std::string& base, int32_t parzystosc, bool raz, bool inny) const;

    // ---- The user's actions ----
    // "numer (nazwa):" edited: the last placed consist is forgotten.
    void UstawNumer(const std::string& tekst);
    void btnUstawClick();
    void btnPrzyjazdClick();
    void btnUsunClick();
    void btnPojazdyShrClick();  // ">>"
    void btnPojazdyShlClick();  // "<<"
    void btnUstawWskazClick();  // "Wskaż..."
    void btnUstawOdwrClick();   // "Odw."
    // "przed sygnalizatorem:" (true) or "we wskazanym punkcie:" (false) chosen.
    void WybierzSygnal(bool sygnal);
    void WybierzPostPrzyjazdu(int32_t indeks);  // "cbPrzyjPost"
    void WybierzKierunek(int32_t indeks);       // "z kier.:"
    void WybierzTor(int32_t indeks);            // "po torze:"
    void UstawBezZapow(bool zaznaczony);        // "bez zapowiadania i obsługi blokady"
    void UstawNaTorZmk(bool zaznaczony);        // "wyprawienie na tor zamknięty"
    // The dialog closed: a set point is cleared.
    void Zamknij();

    // ---- The point for placing ----
    // A view window's click set the point (piece, fraction, placing direction):
    // "we wskazanym punkcie:" is chosen and the dialog is shown.
    void UstawPunkt(int32_t odc, float t, bool odwr);
    // A right click in a view window cancels the waiting for a point.
    void AnulujWskazywanie();
    int32_t PunktOdc() const { return punktOdc_; }  // -1 none, -2 waiting for a click
    float PunktT() const { return punktT_; }
    bool PunktOdwr() const { return punktOdwr_; }
    // Flipped by "Odwr."; the view reverses a clicked point's direction by it.
    bool OdwrPref() const { return odwrPref_; }

    // ---- Requests and remembered values ----
    // The number of a consist whose control window the view is to open
    // (set when "otwórz okno składu" is checked); the view's step clears it.
    std::string ZadanieOkna;
    // The console keeps the number field's text here when it places a
    // consist; emptied by "Ustaw" and "Przyjazd".
    std::string ZapamietanyNumer;
    // Numbers given to arrivals, each enclosed in commas.
    const std::string& Uzyte() const { return uzyte_; }
    // The last consist placed with "Ustaw"; empty when forgotten.
    const std::string& OstatniUstawiony() const { return ostatni_; }

    const std::vector<TPSTUPoj>& Pojazdy() const { return pojazdy_; }
    const std::vector<TPSTUTor>& Kierunki() const { return kierunki_; }

    // ---- Controls (captions as in the window) ----
    std::string edtNumer;            // "numer (nazwa):"
    TPSTUListaWyboru lbPojazdy;      // "pojazdy/grupy:"
    TPSTUListaWyboru lbZestawienie;  // "zestawienie:"
    bool chkSkladVmax = false;       // "prędkość max [km/h]:"
    std::string edtSkladVmax;
    std::string edtSkladVpocz = "0";  // "prędkość początkowa [km/h]:"
    bool chkManewr = false;           // "manewr"
    bool chkOtworzOknoKn = false;     // "otwórz okno składu"
    bool chkOtworzOknoKnWidoczny = false;
    bool rbUstawSygn = true;          // "przed sygnalizatorem:" (else "we wskazanym punkcie:")
    std::string edtUstawSygn;
    std::string edtUstawOdl = "10";   // "w odległości [m]:"
    std::string lblWskaz = "nie wskazano";
    // The radio buttons, "Wskaż...", "Odwr." and the point label; hidden
    // without a station model (the controls below move up by 56 pixels).
    bool WyborPunktuWidoczny = true;
    TPSTUListaWyboru cbUstawPost;     // "post.:" of the placing panel
    bool btnUsunWidoczny = false;
    bool pnlPrzyjazdWidoczny = true;
    TPSTUListaWyboru cbZKier;         // "z kier.:"
    TPSTUListaWyboru cbPoTorze;       // "po torze:"
    std::string edtZwloka = "1";      // "zwłoka [min]:"
    bool chkNaTorZmk = false;
    bool chkBezZapow = false;
    // The two option boxes and the delay may be changed (the chosen track
    // allows options).
    bool OpcjeWlaczone = true;
    // The option boxes, the delay and its label are shown (some direction
    // has options; else the controls below move up by 40 pixels).
    bool OpcjeWidoczne = true;
    TPSTUListaWyboru cbPrzyjPost;     // "post.:" of the arrival panel
    // Where PokazUstawSklad asked the dialog to appear; -1 -1: anywhere.
    int32_t Lewo = -1;
    int32_t Gora = -1;

private:
    // The composition of the dialog's controls.
    bool FRekordZeZestawienia(TPSTUParamUstaw& p) const;
    void FWypelnijKierunki();
    void FWypelnijTory();
    void FZastosujTor();
    // The last direction that the three lists name; -1 none.
    int32_t FWybranyKierunek() const;
    void FWyczyscPunkt();
    bool FUzyty(const std::string& numer) const;

    TSRK* srk_ = nullptr;
    std::vector<TPSTUPoj> pojazdy_;
    std::vector<TPSTUTor> kierunki_;
    std::string uzyte_;
    std::string ostatni_;
    int32_t punktOdc_ = -1;
    float punktT_ = 0.0f;
    bool punktOdwr_ = false;
    bool odwrPref_ = false;
    // The options' state kept while a track without options is chosen.
    bool zapBezZapow_ = false;
    std::string zapZwloka_ = "1";
};
