#pragma once
// The situation view of one session (TPSTeren): the model behind the view
// windows, the consist list, the placing dialog, the consist control
// windows and the pop-up menu of field actions. The session start creates
// it, connects the station model and the written-orders module, adds the
// view areas and the arrival directions, configures its network role once
// and calls its step; in a network session it also answers the situation
// view's messages (kind 21) and keeps the consist lists of remote views up
// to date.
//
// Consists are addressed by their index in the station model's train
// array; when the model renumbers or removes one (OnZmianaNrSk) every list
// and window here follows.
//
// The dialogs are plain models (view/placing_dialog.h,
// view/consist_windows.h); their windows attach themselves. Everything runs
// on the user-interface thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "core/view.h"
#include "station/srk.h"
#include "view/consist_windows.h"
#include "view/dialog_records.h"
#include "view/placing_dialog.h"
#include "view/view_window.h"

class TSRKPojazdy;
class TMRoz;
class TPSTeren;

// The view record of the station picture: centre X, Y (CX, CY), scale
// (Zoom, pixels per world unit), rotation (Angle), horizontal stretch
// (Stretch) and picture size (Width x Height).
using TOUWidok = TOUView;
using TSRKPocInfo = TSRK::TSRKPocInfo;

// A named view area.
struct TPSTObszar {
    std::string Nazwa;
    TOUWidok Widok;
};

// One entry of the pop-up menu of field actions (its tag names the action).
struct TPSTPozycjaMenu {
    std::string Tekst;
    int32_t Tag = 0;
    bool Wlaczona = true;
};

using TPSTOnPrzyjazd = std::function<void(TPSTeren* Sender, const std::string& kier, const std::string& tor,
                                          const std::string& nazwa, const std::string& zest,
                                          const TOUArrayOfString& toralt, float vp, float zwloka, bool manewr,
                                          bool nazmk, bool bezzap, const std::string& opis)>;
// dane starts with the sub-kind byte; the shell puts the kind 21 in front.
using TPSTOnTxZdalny = std::function<void(TPSTeren* Sender, const TOUArrayOfByte& dane, const std::string& post)>;
using TPSTOnOtwRozklad =
    std::function<void(TPSTeren* Sender, const std::string& nazwa, const std::string& post, int32_t npoc)>;
using TPSTOnUstawiono =
    std::function<void(TPSTeren* Sender, const std::string& nazwa, const std::string& sygn, const std::string& tor)>;
using TPSTOnZWSterLn = std::function<void(TPSTeren* Sender, int32_t n, bool wk, bool pl, bool mi)>;
using TPSTOnZaznObiekt =
    std::function<void(TPSTeren* Sender, bool lpm, bool ppm, const TSRK::TSRKWynikObiekt& obj)>;

class TPSTeren {
public:
    // A view with the 29 default vehicles in its placing dialog, the
    // composition "WM-15A", no station model and no role yet.
    TPSTeren();
    ~TPSTeren();
    TPSTeren(const TPSTeren&) = delete;
    TPSTeren& operator=(const TPSTeren&) = delete;

    // ---- Published ----
    TPSTOnPrzyjazd OnPrzyjazd;
    TPSTOnTxZdalny OnTxZdalny;
    TPSTOnOtwRozklad OnOtwRozklad;
    TPSTOnUstawiono OnUstawiono;
    TPSTOnZWSterLn OnZWSterLn;
    TPSTOnZaznObiekt OnZaznObiekt;
    // Arrivals "without announcement" are placed at the boundary joint at once.
    bool AutoPrzBezZapow = true;

    // ---- Set-up by the session start ----
    // Keeps the station model and takes its events OnZmianaNrSk and
    // OnZmianaNrPl; raises EORVAError when one already has a handler (the
    // model stays kept, the failed event and those after it are not taken).
    // The model must outlive the view: the view's destructor gives the two
    // events back and clears the placement marker.
    void PodlaczSRK(TSRK* srk);
    // The written-orders module for the order actions. Not owned.
    void PodlaczMRoz(TMRoz* mroz) { FMRoz = mroz; }
    // Adds the area, or replaces the view of the area of exactly that name.
    void DodajObszar(const std::string& nazwa, const TOUWidok& widok);
    // One arrival direction of the placing dialog.
    void DodajKierunek(const std::string& post, const std::string& kierunek, const std::string& kier,
                       const std::string& tor, const std::string& torKlucz, bool parzysty, bool nieparzysty,
                       bool opcje, bool elektr, bool domyslny, bool przeciwny);
    // The one-time configuration: the role (remote view, or networked post
    // serving remote views), the placing posts, the first proposed number
    // and the vehicle base (not owned; nullptr: the dialog's own table).
    // Later calls change nothing.
    void Konfiguruj(bool zdalny, bool sieciowy, const std::string& posty, int32_t numer, TSRKPojazdy* baza);
    // Configures a view used before the session did: local, numbers from 100.
    void FSprKonfiguracja();
    // Shows the placing dialog at (x, y) (-1 -1: where it is), with the
    // signal or the arrival track preselected when given.
    void PokazUstawSklad(int32_t x, int32_t y, const std::string& post, const std::string& sygn,
                         const std::string& tor);

    // ---- Saved state ----
    // Appends the view's part: the placing dialog's number, the open
    // consist control windows and both consist lists.
    void ZapisStanu(TStream& stream);
    // Reads the part written by ZapisStanu; raises EORVAError
    // "TPSTeren.OdczytStanu: błąd odczytu stanu" and changes nothing when
    // the part is short or malformed.
    void OdczytStanu(TStream& stream);
    // Copies nowy into stary; true when the number, a text or a real
    // differed (the marker is copied without counting).
    static bool FAktualizujInfo(TSRKPocInfo& stary, const TSRKPocInfo& nowy);

    // ---- Handlers (bound by PodlaczSRK, Create and Konfiguruj) ----
    // Consist z became na (-1: removed).
    void sSRKZmianaNrSk(int32_t z, int32_t na);
    // Brake shoe z became na (-1: removed).
    void sSRKZmianaNrPl(int32_t z, int32_t na);
    void sUstawUstawiono(const std::string& nazwa, const std::string& sygn, const std::string& tor);
    // The placing dialog's arrival: placed at the boundary joint at once
    // (without announcement) or handed on through OnPrzyjazd.
    void sUstawPrzyjazd(const std::string& kier, const std::string& tor, const std::string& nazwa,
                        const std::string& zest, const TOUArrayOfString& toralt, float vp, float zwloka,
                        bool manewr, bool nazmk, bool bezzap, const std::string& opis, std::string& err);
    // A remote view's placing request, sent to the post that is to carry it out.
    void sUstawZd(const TPSTUParamUstaw& param);

    // ---- Step ----
    // The model half of the per-step call (dt, dtr: simulated and real ms;
    // czas: simulated time): the 500 ms refresh clock and, at its ticks or
    // after a change, the consist list taken from the station model (with
    // details for consists that remote views watch), which a networked
    // view then sends to the remote views (SynchrLista).
    void Krok(int32_t dt, int32_t dtr, double czas);
    // The groups text of consist n: per vehicle group its text, kind and
    // length, comma-separated.
    std::string FOpisSkladu(int32_t n) const;
    // Fills consist control window okno (index into FFormySkladu) from a
    // consist record; nothing for an index outside the array.
    void FWypelnijOknoSkladu(const TSRKPocInfo& info, int32_t okno);
    // Opens, or brings forward, the control window of consist id of post
    // (empty: the local one), belonging to view window okno (-1 none), at
    // (lewo, gora) unless both are -1. A remote view asks for the consist's
    // details.
    void PokazKontrole(const std::string& post, int32_t id, int32_t okno, int32_t lewo, int32_t gora);

    // ---- Messages of kind 21 (without the kind byte) ----
    // Handles one incoming message: placing, watch, command and order
    // requests in the networked role, answers and list updates in the
    // remote-view role; anything else is ignored. Every byte is outside
    // input: nothing is carried out that its checks refuse. False for a
    // message whose fields run past its end (or whose list update holds a
    // text too long for its field), of which nothing is applied.
    bool OdbierzKomunikat(const TOUArrayOfByte& dane, const std::string& post);
    // Sends a change or new message for every consist whose record differs
    // from what the remote views were told, and keeps the buffer up to date.
    void SynchrLista();
    // Applies a list update of post from the read position (just after the
    // sub-kind byte); false, with nothing applied, for an update that is
    // not whole (ListaCala).
    bool AktualizujListe(const TOUArrayOfByte& dane, int32_t pozycja, const std::string& post);
    // A remote view's command and order from a consist control window,
    // sent to the window's post.
    void sSkladPolecenie(const TFormPSTSklad& okno, const TPSTPParamPol& param);
    void sSkladRozkaz(const TFormPSTSklad& okno, const TPSTPParamRoz& param);

    // A new consist control window model was made; its window attaches
    // itself here (before it is shown).
    std::function<void(TFormPSTSklad&)> OnNowaFormaSkladu;

    // ---- View windows (view_windows.cpp) ----
    // A window showing widok with the access level uprawnienia, not shown
    // yet; -1 without a station model. OnNoweOkno lets the screen window
    // attach itself.
    int32_t NoweOkno(const TOUWidok& widok, uint8_t uprawnienia);
    std::function<void(TPSTOkno&)> OnNoweOkno;
    // The eight options in this order and the tools they offer. A bad
    // index does nothing.
    void UstawOpcjeOkna(int32_t okno, bool krzyz, bool ramka, bool ciemne, bool sledzenie, bool obszary,
                        bool listaNowy, bool zatrzymana, bool naWierzchu);
    // The window shows the area of exactly that name; a bad index or an
    // unknown name does nothing.
    void UstawObszarOkna(int32_t okno, const std::string& nazwa);
    // Dark background in every window, each redrawn.
    void UstawCiemneTlo(bool ciemne);
    // Checks the box "na wierzchu" (its handler sets the style). A bad
    // index does nothing.
    void UstawNaWierzchu(int32_t okno, bool naWierzchu);
    // The text over the picture of window okno (-1: every window) for
    // sekundy seconds of running simulation.
    void PokazInfo(int32_t okno, const std::string& tekst, int32_t sekundy);
    // Prepares the list window before a view window shows it.
    void FPrzygotujListe();
    // The consist of that name (in a remote view also "post / name"), -1
    // none; FPostSzukany gets its post.
    int32_t FNrSkladu(const std::string& nazwa);
    // Opens the control window of the consist of that name, if any.
    void PokazSklad(const std::string& nazwa, int32_t x, int32_t y);
    int32_t LiczbaOkien() const { return static_cast<int32_t>(FOkna.size()); }
    // Window i; nullptr for a bad index.
    TPSTOkno* Okno(int32_t i);
    // The model half of composing window i in the step: countdowns, the
    // tracking list, and for a window on screen the tracked consist and the
    // view change; then the screen window draws.
    void FKrokOkna(int32_t i, int32_t dt, int32_t dtr);

    // ---- Window input (view_input.cpp) ----
    // Mouse buttons of the picture.
    enum class TPrzycisk : uint8_t { Lewy, Prawy, Srodkowy };
    void sObrazMouseDown(int32_t okno, int32_t X, int32_t Y);
    void sObrazMouseMove(int32_t okno, int32_t X, int32_t Y);
    // The release: the hit test, then the menu, the placing point or the
    // selection event.
    void MenuObiektu(int32_t okno, TPrzycisk przycisk, int32_t X, int32_t Y);
    // delta > 0 zooms in by 1.2, else out.
    void sObrazMouseWheel(int32_t okno, int32_t delta);
    // The scale of window okno; unless bezRuchu the model point under the
    // anchor (the pointer-down position, else the cursor) stays in place.
    void UstawSkale(int32_t okno, bool bezRuchu, float skala);
    // The model point under picture point (X, Y) of window okno.
    void PunktModelu(int32_t okno, int32_t X, int32_t Y, double& x, double& y) const;
    void DodajPozycjeMenu(const std::string& tekst, int32_t tag, bool wlaczona);
    // A menu entry was chosen.
    void sMenuClick(int32_t tag);
    void sNaWierzchuChange(int32_t okno, bool zaznaczony);
    void sSkladChange(int32_t okno, const std::string& tekst);
    // Click and key press on cbSklad.
    void sSkladClick(int32_t okno);
    void sPokazClick(int32_t okno);
    // tag 0 "Lista składów", 1 "Nowy skład...".
    void sPrzyciskClick(int32_t okno, int32_t tag);
    // The form's new size.
    void sOknoResize(int32_t okno, int32_t szer, int32_t wys);
    // Asks the user for a text (caption, prompt, default); Cancel gives the
    // empty text. Set by the windows; without it nothing is asked.
    std::function<std::string(const std::string&, const std::string&, const std::string&)> OnZapytaj;
    // Shows the order dialog modally. Set by the windows.
    std::function<void(TFormPSTRozkaz&)> OnPokazRozkaz;
    // Consist n has no traction vehicle (true for a bad n).
    bool FPocBezNapedu(int32_t n) const;

    // ---- The step's console (view_console.cpp) ----
    // Handles one "PST" command.
    void FPolecenie(const std::string& polecenie);

    // ---- Dialogs ----
    TFormPSTUstaw& FormaUstaw() { return *FFormUstaw; }
    TFormPSTLista& FormaLista() { return *FFormLista; }

    // ---- The view's own fields (other modules go through the operations) ----
    TSRK* FSRK = nullptr;
    TMRoz* FMRoz = nullptr;
    bool FZdalny = false;    // remote view: shows a server's consists
    bool FSieciowy = false;  // networked post: serves its consists to remote views
    std::vector<TPSTObszar> FObszary;
    std::vector<TPSTPozycjaMenu> FMenu;
    TSRK::TSRKWynikObiekt FMenuObiekt;  // what lies where the pop-up menu was opened
    int32_t FMenuOkno = 0;
    bool FMenuRuch = false;
    std::unique_ptr<TFormPSTUstaw> FFormUstaw;
    std::unique_ptr<TFormPSTLista> FFormLista;
    std::vector<std::unique_ptr<TFormPSTSklad>> FFormySkladu;
    std::vector<TSRKPocInfo> FPocInfo;     // the working consist list
    std::vector<TSRKPocInfo> FBufPocInfo;  // the records as last sent to remote views
    TOUArrayOfInteger FKontrolowane;       // consists watched by remote views
    std::string FFiltrPost;
    std::string FFiltrNazwa;
    std::string FFiltrOdc;
    int32_t FTaktMs = 0;      // 500 ms refresh countdown
    int32_t FProbyOkna = 0;   // lookups left for a window the placing dialog asked for
    bool FNieskonfigurowany = true;
    bool FPoOdczycie = false;  // a saved state was read; the next step repairs the windows
    bool FZmianaListy = false;  // the consist list changed; refresh at the next step
    std::string FOknaSkladuZapis;  // the consist control windows of the last state read
    std::string FPostSzukany;
    std::vector<TPSTOkno> FOkna;
    // Mouse state of the pictures.
    int32_t FMyszX = -1;  // pointer-down position; -1 none
    int32_t FMyszY = -1;
    int32_t FOstX = 0;    // last pointer position
    int32_t FOstY = 0;
    int32_t FOknoPrzec = -1;  // window of the last move
    bool FPrzesunieto = false;  // a zoom drag moved: the release does nothing
    bool FPierwszyRuch = false;  // the first move after the menu does not pan

private:
    // Step stages (view_step.cpp).
    void FNaprawPoOdczycie();
    void FOdswiezMenu();
    void FZadanieListy();
    void FZadanieUstawienia(bool takt);
    void FOdswiezListe();
    void FWypelnijListe();
    void FKrokOkienSkladu(bool takt);
    // A remote view asks the server to rename consists whose names collide.
    void FRozwiazKolizjeNazw();
    // A view window index as a request may use: 0 when beyond the last
    // window, -1 when there is none.
    int32_t FPoprawOknoWidoku(int32_t okno) const;
    // The view window tracks the consist of that name and comes forward.
    void FSledzWOknie(int32_t okno, const std::string& nazwa);
    // The placing dialog's point from the menu's hit.
    void FUstawPunkt();
    // The written order of the menu entry (O, S or N) for consist t: issued
    // through its form with the simulated time and date, then delivered.
    void FWydajRozkaz(int32_t tag, int32_t t);
    // Sub-kind 7: a command to a consist of post.
    void FWyslijPolecenie(const TPSTPParamPol& param, const std::string& post);
    // Sends the renumbering message of consist z (na -1: removed).
    void FWyslijPrzenumerowanie(int32_t z, int32_t na);
    void FWylaczMenu(int32_t odTagu, int32_t doTagu);
    void FWyslij(const TOUArrayOfByte& dane, const std::string& post);
    // Sub-kind 6: watch (true) or unwatch consist n.
    void FWyslijKontrole(int32_t n, bool kontrola, const std::string& post);
    // Answers a request with sub-kind 2 (success) or 4 and the text.
    void FOdpowiedz(bool ok, const std::string& tekst);
    // The remote-view and the networked halves of OdbierzKomunikat.
    bool FKomunikatZdalny(uint8_t rodzaj, const TOUArrayOfByte& dane, int32_t pos, const std::string& post);
    bool FKomunikatSieciowy(uint8_t rodzaj, const TOUArrayOfByte& dane, int32_t pos);
};

// Most consists a remote view keeps in its list.
inline constexpr std::size_t KPSTMaxSkladowZdalnych = 4000;

// The nearest object of a consist record as the list and the control
// window show it: its name, ": " and its detail when there is one, ", " and
// the distance in whole metres; empty when none is known.
std::string PSTOpisObiektu(const TSRKPocInfo& info);

// The key under which a consist control window is kept in a saved state:
// ";" + post + "," + name + "[" + id + "]".
std::string PSTKluczOknaSkladu(const TFormPSTSklad& okno);
