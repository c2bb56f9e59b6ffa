#pragma once
// The consist list window "Lista składów" and the consist control window
// "Kontrola składu" as models: the fields that the situation view reads and
// fills, and the logic of their buttons. The windows (view/ui) show these
// fields and forward the user's actions; the view's step carries out the
// requests they leave (the followed or opened consist, the close mark).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "view/consist_orders.h"
#include "view/dialog_records.h"
#include "view/form_window.h"

class TSRK;
class TFormPSTSklad;

// ---- The consist list window ----

class TFormPSTLista : public TPSTFormaBaza {
public:
    using TWiersz = std::array<std::string, 6>;

    // One header row: "nazwa", "seria", "tryb", "prędkość", "odcinek",
    // "najbliższy obj.".
    TFormPSTLista();

    // A filter edit changed; "Wyczyść filtr" empties all three.
    void UstawFiltrPost(const std::string& tekst);
    void UstawFiltrNazwy(const std::string& tekst);
    void UstawFiltrOdc(const std::string& tekst);
    void btnWyczyscClick();
    // "Pokaż skład": with a view window and a data row selected, the row's
    // consist is to be followed in that view window (request 1).
    void btnPokazClick();
    // "Kontrola składu...": with a data row selected, the consist's control
    // window is to be opened (request 2).
    void btnKontrolaClick();

    std::string edtFiltrPost;   // "post.:"
    std::string edtFiltrNazwy;  // "nazwa:"
    std::string edtFiltrOdc;    // "odcinek:"
    bool FiltrZmieniony = false;
    // The consist the user chose and what to do with it: 0 nothing,
    // 1 follow it in a view window, 2 open its control window.
    std::string ZadanieNazwa;
    int32_t Zadanie = 0;
    // The view window that "Pokaż skład" acts on; -1 none.
    int32_t OknoWidoku = -1;
    // The table: row 0 is the header; Wiersz the selected row (-1 none).
    std::vector<TWiersz> sgLista;
    int32_t Wiersz = -1;
    bool chkNaWierzchu = false;
    // "Pokaż skład" shown; hidden by the view when no view window is set.
    bool btnPokazWidoczny = true;
    // The post filter and its label shown; hidden by the view outside a
    // remote view.
    bool FiltrPostWidoczny = true;

private:
    void FZadanie(int32_t zadanie);
};

// ---- The consist control window ----

using TPSTSOnPolecenie = std::function<void(TFormPSTSklad* Sender, const TPSTPParamPol& param)>;
using TPSTSOnRozkaz = std::function<void(TFormPSTSklad* Sender, const TPSTPParamRoz& param)>;
using TPSTSOnOtwRozklad =
    std::function<void(TFormPSTSklad* Sender, const std::string& nazwa, const std::string& post, int32_t npoc)>;

// One command button: caption, command code and place in the window.
struct TPSTSPrzycisk {
    std::string Tekst;
    int32_t Tag = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

class TFormPSTSklad : public TPSTFormaBaza {
public:
    // Every label "-", no consist (-1), no view window, the command buttons
    // in their groups.
    TFormPSTSklad();

    // The station model for local execution. Not owned.
    void UstawSRK(TSRK* model) { srk_ = model; }
    TSRK* SRK() const { return srk_; }

    // Adds a command button at the next place, two to a row.
    void DodajPrzycisk(const std::string& tekst, int32_t tag);
    // Ends a button group: a half row is closed and 8 pixels are left.
    void KoniecGrupy();

    // A command button pressed (its tag is the command code; 22 opens the
    // order dialog).
    void sPrzyciskClick(int32_t tag);
    // "Zmień nazwę...".
    void btnZmianaNazwyClick();
    // "Pokaż skład": asks the view to follow the consist in its view window.
    void btnPokazClick();
    // "Rozklad...".
    void btnRozkladClick();
    // The user closed the window: the view frees it at its next step.
    void Zamknij();

    // Asks the user for a text (caption, prompt, default); an empty answer
    // or Cancel gives the empty text. Set by the window.
    std::function<std::string(const std::string&, const std::string&, const std::string&)> OnZapytaj;
    // Shows the order dialog modally. Set by the window; without it no
    // order is given.
    std::function<void(TFormPSTRozkaz&)> OnPokazRozkaz;

    TPSTSOnPolecenie OnPolecenie;
    TPSTSOnRozkaz OnRozkaz;
    TPSTSOnOtwRozklad OnOtwRozklad;

    bool Zdalny = false;   // commands go out as events (a view without a station model)
    int32_t Id = -1;       // the consist's index in its station model
    int32_t OknoWidoku = -1;  // the view window it belongs to; -1 none
    std::string Nazwa;     // the consist's number as last shown
    std::string Post;      // the consist's post (empty: the local one)
    bool Ruch = false;     // the consist moved at the last refresh
    std::string OpisGrup;  // the groups text last shown
    bool ZnacznikZamkniecia = false;
    bool ZadaniePokazu = false;
    // Where the window is to appear; -1 -1: where the window chooses.
    int32_t Lewo = -1;
    int32_t Gora = -1;

    // Labels and the group table (row 0 the header "nazwa", "typ", "długość").
    std::string Tytul = "Kontrola składu";
    std::string lblNazwa = "-", lblSeria = "-", lblDlugosc = "-", lblMasa = "-", lblMoc = "-", lblVmax = "-";
    std::string lblTryb = "-", lblStan = "-", lblRoz = "-", lblGodz = "-", lblOdcC = "-", lblOdcK = "-";
    std::string lblKm = "-", lblNSygn = "-", lblA = "-", lblV = "-", lblVD = "-";
    std::vector<std::array<std::string, 3>> sgGrupy;
    int32_t WierszGrupy = -1;
    bool btnPokazWidoczny = false;
    bool btnRozkladWidoczny = false;
    bool chkNaWierzchu = true;
    std::vector<TPSTSPrzycisk> Przyciski;

private:
    // Runs or sends one command; a local refusal shows its text.
    void FWykonaj(const TPSTPParamPol& p);

    TSRK* srk_ = nullptr;
    bool prawa_ = false;  // the next button goes into the right column
    int32_t y_ = 176;     // top of the next button row
};
