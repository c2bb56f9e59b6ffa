#pragma once
// The main window of the simulator without its widgets: start-up (settings
// file, command line, sound, user settings, console, window and module
// managers), the start paths, the session start that creates and binds every
// module in a fixed order, the post configuration reader, the saved-state
// file, the step handler that drives every module after each step of the
// station model (with the start-file stop and the automatic save), the 50 ms
// timer with its console commands, and the handlers of the indicator panel
// (speed bar, Start and Stop, volume, close query), of the user settings and
// of the off-line start panel.
//
// TOknoGlowne owns the session's modules and keeps the state of the window's
// controls (TKontrolkiOknaGlownego); the window (shell/ui/frm_main.h)
// implements TOknoGlowneWidok, mirrors the controls and forwards the user's
// actions. Times are simulated days (whole days from the Monday of the
// simulated week, the time of day as fraction) and milliseconds.
//
// In the network mode the session is one post of a line: the link TMKom
// (shell/mkom.h) carries framed messages to and from the simulation server;
// the dispatcher hands each received message to its module, the senders
// and the step handler compose the messages this post sends.
//
// Session start, step handler and saved state are lists of stages: one named call per
// module in a fixed order. A module that this build does not have yet keeps
// its place in the list as a comment; its lines of the post configuration
// wait in the lists below.
//
// User-interface thread only. Exceptions of a module's loader pass to the
// caller of the session start; the window turns them into error boxes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/console.h"
#include "core/form_manager.h"
#include "core/sim_manager.h"
#include "core/timeouts.h"
#include "core/types.h"
#include "crossings/lssp.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/uzkerp.h"
#include "crossings/panels/uzkerp6.h"
#include "crossings/panels/uzkrasp.h"
#include "desks/relay/mneg.h"
#include "desks/relay/mnet.h"
#include "field/adjacent_tracks.h"
#include "field/tlbl.h"
#include "field/tlbl_anp.h"
#include "interlocking/anp.h"
#include "interlocking/mzg.h"
#include "neighbours/lines/lpost.h"
#include "shell/background_save.h"
#include "shell/mkom.h"
#include "shell/rej_stat.h"
#include "shell/sym_uz.h"
#include "shell/stanowisko_sesji.h"
#include "shell/timetable_trains.h"
#include "shell/start_catalogue.h"
#include "shell/user_settings.h"
#include "station/srk.h"
#include "station/vehicles.h"
#include "telephony/centralka_kte.h"
#include "telephony/centralka_slk.h"
#include "telephony/kstel.h"
#include "telephony/mltr.h"
#include "telephony/pjtel.h"
#include "telephony/rtel.h"
#include "telephony/tel_dgt.h"
#include "timetable/lust.h"
#include "timetable/mrj.h"
#include "timetable/mrj_anp.h"
#include "timetable/mroz.h"
#include "timetable/swdr.h"
#include "timetable/uruchpoc.h"
#include "timetable/usuwust.h"
#include "timetable/wrj.h"
#include "view/situation_view.h"
#include "view/view_window.h"

class TMNBazEB;

// The version of the program, its log banner and saved states.
inline constexpr const char* kWersjaProgramu = "2024.09.30";

// One item of the main menu: caption ("-" a separator), tag (0: no
// command), enabled, checked.
struct TPozycjaMenu {
    std::string Podpis;
    int32_t Tag = 0;
    bool Wlaczona = true;
    bool Zaznaczona = false;
};

struct TMenuGlowne {
    std::string Podpis;
    std::vector<TPozycjaMenu> Pozycje;
};

// The states of the main window's controls that the logic sets; the window
// shows them after TOknoGlowneWidok::KontrolkiZmienione. Visibility flags are
// the controls' own (a label on a hidden panel keeps its flag).
struct TKontrolkiOknaGlownego {
    std::string Caption = "ORVA";
    // Client area, pixels.
    int32_t Szerokosc = 580;
    int32_t Wysokosc = 372;
    // The window has no border (else the dialog border).
    bool BezRamki = false;

    // Indicator panel of a running session.
    bool pnlSymInd = false;
    std::string lblSymCzas = "00:00:00";
    bool lblSymCzasVisible = true;
    std::string lblSymDzien;
    std::string lblSymDzienHint = "(data)";
    bool lblSymDzienVisible = false;
    int32_t tbrSymTempo = 0;
    int32_t tbrSymTempoMax = 6;
    std::string lblSymTempo = "0x";

    // Start panel; its lists and lines are the catalogue's (FPKonfig).
    bool pnlSymPKonfig = false;
    std::string edtPKonfigDyzurny;
    TColor lblPKonfigLicencjaLinkKolor = 0x000080;

    // The work window: the main menu (made by ZbudujMenu) and the tab host.
    bool OknoPracy = false;
    std::vector<TMenuGlowne> Menu;

    // Off-line start panel.
    bool pnlSymUKonfig = false;
    TOUArrayOfString cbUKonfigPostItems;
    // The post list's text; the window writes the user's choice here.
    std::string cbUKonfigPost;
    bool chkUKonfigPelnyEkran = false;

    // Clock of the network mode: digital panel and analog face.
    bool pnlCzas = false;
    std::string lblCzas = "00:00:00";
    bool imgZegar = false;

    // The 5000 ms watchdog timer.
    bool tmTimerWD = false;
};

// What the logic needs of the window and of the platform.
class TOknoGlowneWidok {
public:
    virtual ~TOknoGlowneWidok() = default;
    // The system's button-face colour as plain 0x00BBGGRR.
    virtual TColor KolorPowierzchniPrzyciskow() const = 0;
    // A step timer for the station model, firing on this thread.
    virtual std::unique_ptr<TSRKTimer> NowyTimerModelu() = 0;
    // The window manager over the program's windows; nullptr for none.
    virtual std::unique_ptr<TORVAFormManager> NowyMenedzerOkien() = 0;
    // Some of Kontrolki() changed.
    virtual void KontrolkiZmienione() = 0;
    // Redraws the analog clock: the face with the hands of the time (the
    // minute hand 0.3 minute further with Skok).
    virtual void RysujZegar(int32_t Godzina, int32_t Minuta, bool Skok) = 0;
    // Handles the pending window messages and returns.
    virtual void PrzetworzKomunikaty() = 0;
    // Asks the application to end: every window of the program leaves the
    // screen at once and the event loop ends when it next runs, also when
    // it has not started yet.
    virtual void ZakonczProgram() = 0;
    // The one-shot closing timer: after Ms it calls
    // TOknoGlowne::ZamknijIZakoncz once.
    virtual void UruchomTimerZamkniecia(int32_t Ms) = 0;
    virtual void ZatrzymajTimerZamkniecia() = 0;
    // Closes the active modal window (a message box); nothing when none.
    virtual void ZamknijAktywneOkno() = 0;
    // Moves the window by (Dx, Dy) screen pixels.
    virtual void PrzesunOkno(int32_t Dx, int32_t Dy) = 0;
    // Shows the outdoor-device test window of the component when it is
    // hidden (built on the first call).
    virtual void PokazSymUZ(TSymUZ& SymUZ) = 0;
    // Shows the recorder's window "Rejestrator i statystyki" (built on the
    // first call).
    virtual void PokazRejStat(TRejStat& RejStat) = 0;
    // The window of the user settings; nullptr for none.
    virtual std::unique_ptr<TPUstawWidok> NoweOknoUstawien(TPUstaw& Ustawienia) = 0;
    // The hourglass cursor is shown; shows or takes it away.
    virtual bool Klepsydra() const = 0;
    virtual void UstawKlepsydre(bool Wlacz) = 0;
    // The session's situation view exists: its windows may attach. The
    // view outlives them until the window's destruction.
    virtual void PodlaczPSTeren(TPSTeren& Teren) { (void)Teren; }
    // The written orders' forms and archive window on screen.
    virtual void PodlaczRozkazy(TMRoz& Rozkazy) { (void)Rozkazy; }
    // The timetable extract's and the dispatcher support's windows, made
    // hidden when the modules are.
    virtual void PodlaczWRJ(TWRJ& WRJ) { (void)WRJ; }
    virtual void PodlaczSWDR(TSWDR& SWDR) { (void)SWDR; }
    // The window manager's view of those two windows; nullptr for none.
    virtual TORVAForm* FormaWRJ(TWRJ& WRJ) {
        (void)WRJ;
        return nullptr;
    }
    virtual TORVAForm* FormaSWDR(TSWDR& SWDR) {
        (void)SWDR;
        return nullptr;
    }
    // A loaded state changed AutoOknoSWDR or AutoOknoWRJ: a window whose
    // flag went off is undocked and hidden, one whose flag came on docked.
    virtual void OknaRozkladuZmienione() {}
    // The fault list's window "Lista usterek".
    virtual void PodlaczLUst(TLUst& LUst) { (void)LUst; }
    // The window manager's view of a crossing panel module's window and of
    // the remote crossing panel's; nullptr for none.
    virtual TORVAForm* FormaPaneli(TPMBaz& Panele) {
        (void)Panele;
        return nullptr;
    }
    virtual TORVAForm* FormaRASP(TUZKRASP& RASP) {
        (void)RASP;
        return nullptr;
    }
    // Moves a panel module's window into the scroll box of the extra window
    // of FFormy entry Forma, at Granice (in the scroll box), without its
    // border, and shows it.
    virtual void OsadzPanel(TPMBaz& Panel, int32_t Forma, const TORVAFormBounds& Granice) {
        (void)Panel;
        (void)Forma;
        (void)Granice;
    }
    // The window manager's view of a switchboard's window; nullptr for none.
    virtual TORVAForm* FormaSLK(TCentralkaSLK& Centralka) {
        (void)Centralka;
        return nullptr;
    }
    virtual TORVAForm* FormaKTE(TCentralkaKTE& Centralka) {
        (void)Centralka;
        return nullptr;
    }
    // The extra trains' two dialogs and input box.
    virtual void PodlaczUruchPoc(TUruchPoc& UruchPoc) { (void)UruchPoc; }
    // Draws line block nb (out of range: every block) on the console's
    // state view.
    virtual void RysujBlokade(const TLBL& LBL, int32_t nb, TOUCanvas& Bmp) {
        (void)LBL;
        (void)nb;
        (void)Bmp;
    }
    // Draws crossing system i of the crossing list (-1: every one) on the
    // console's state view; Wazne: the view asked for the important part.
    virtual void RysujSSP(const TLSSP& LSSP, int32_t i, TOUCanvas& Bmp, bool Wazne) {
        (void)LSSP;
        (void)i;
        (void)Bmp;
        (void)Wazne;
    }
    // Draws a workstation's route-interlocking schema on the console's state
    // view, as RysujMZG does for the route relay desk.
    virtual void RysujMZGStanowiska(const TMNBazG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka,
                                    bool Miganie) {
        (void)Pulpit;
        (void)Bmp;
        (void)X0;
        (void)Y0;
        (void)Komorka;
        (void)Miganie;
    }
    // The window manager's view of a switchboard's window; nullptr when
    // there is none.
    virtual TORVAForm* FormaCentralki(TCentralkaSLK& Centralka) {
        (void)Centralka;
        return nullptr;
    }
    // Draws the hook-switch detector's state view on the console's.
    virtual void RysujKST(TKSTel& KST, TOUCanvas& Bmp) {
        (void)KST;
        (void)Bmp;
    }
    // Draws the route desk's interlocking schema on the console's state
    // view: grid point (X0, Y0) at the view's centre, Komorka pixels per
    // cell, flashing states lit while Miganie holds.
    virtual void RysujMZG(TMNBazPG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie) {
        (void)Pulpit;
        (void)Bmp;
        (void)X0;
        (void)Y0;
        (void)Komorka;
        (void)Miganie;
    }
    // The window of the adjacent-track dialog, made on its first showing;
    // nullptr: the dialog works without one.
    virtual std::unique_ptr<TKnTorSzlWidok> NoweOknoTorowSzl(TKnTorSzl& Dialog) {
        (void)Dialog;
        return nullptr;
    }
    // Width in pixels of a text in the start panel's description lines.
    virtual int32_t SzerokoscOpisu(const std::string& Tekst) const = 0;
    // The input box with Tekst as its default; false when cancelled.
    virtual bool ZapytajTekst(const std::string& Podpis, const std::string& Pytanie, std::string& Tekst) = 0;
    // The open and save dialogues ("opis|wzór|..." filters); empty when
    // cancelled. The save dialogue does not ask before overwriting.
    virtual std::string PlikDoOdczytu(const std::string& Filtr, const std::string& Folder) = 0;
    virtual std::string PlikDoZapisu(const std::string& Filtr, const std::string& Folder,
                                     const std::string& Nazwa) = 0;
    // Closes the main window (through its close query).
    virtual void Zamknij() = 0;
    // The about box with the version and the colour mode, not modal.
    virtual void PokazOProgramie(const std::string& Wersja, bool Ciemny) = 0;
    // One GET of a text, and of a file stored only when it came whole.
    virtual bool PobierzTekst(const std::string& Url, std::string& Tekst) = 0;
    virtual bool PobierzPlik(const std::string& Url, const std::string& Plik) = 0;
    // The window commands of the menu "Widok" (tags 54 to 60): undocking
    // and docking, additional and auxiliary view windows, saving the layout.
    virtual void MenuWidok(int32_t Tag) { (void)Tag; }
    // Reads the saved window layout and applies it to the windows.
    virtual void WczytajUklad() {}
    // The primary screen and its work area (the screen without the task
    // bars), in screen pixels.
    virtual TORVAFormBounds EkranGlowny() const { return {}; }
    virtual TORVAFormBounds ObszarRoboczyEkranu() const { return {}; }
    // The window manager's view of the main window, of the relay desk's
    // window and of a view window on the screen; nullptr when there is none.
    virtual TORVAForm* FormaOknaGlownego() { return nullptr; }
    virtual TORVAForm* FormaPulpitu(TMNBazP& Pulpit) {
        (void)Pulpit;
        return nullptr;
    }
    virtual TORVAForm* FormaPodgladu(TPSTEkranOkna& Okno) {
        (void)Okno;
        return nullptr;
    }
    // Draws the debug page of the neighbouring station or block post named
    // Nazwa on the console's state view.
    virtual void RysujPostSasiedni(const TLPost& LP, const std::string& Nazwa, TOUCanvas& Bmp) {
        (void)LP;
        (void)Nazwa;
        (void)Bmp;
    }
    // TLPost's questions to the user (the telephonogram confirmation, its
    // two dialogs, the input box) through the program's windows.
    virtual void UstawPytaniaLP(TLPost& LP) { (void)LP; }
    // A session start failed and its modules are about to go: the windows
    // made over them (the view's windows, the timetable windows, the extra
    // windows) go first.
    virtual void ZwolnijOknaSesji() {}
    // The window manager's view of the communications window.
    virtual TORVAForm* FormaRozmow(TFormLTR& Okno) {
        (void)Okno;
        return nullptr;
    }
    // "Wyczyść okno rozmów...": -1 cancelled, 0 "usuń wszystko", else the
    // number of conversations to keep (0 for a text that is no number).
    virtual int32_t PytanieCzyszczenia() { return -1; }
    // The window of the extra window entry Indeks of FFormy; nullptr when
    // there is none.
    virtual TORVAForm* FormaDodatkowa(int32_t Indeks) {
        (void)Indeks;
        return nullptr;
    }
};

// The hourglass while the object lives; the cursor comes back unless it was
// the hourglass before.
class TKlepsydra {
public:
    explicit TKlepsydra(TOknoGlowneWidok& Widok) : w_(Widok), byla_(Widok.Klepsydra()) { w_.UstawKlepsydre(true); }
    ~TKlepsydra() {
        if (!byla_) w_.UstawKlepsydre(false);
    }
    TKlepsydra(const TKlepsydra&) = delete;
    TKlepsydra& operator=(const TKlepsydra&) = delete;

private:
    TOknoGlowneWidok& w_;
    bool byla_;
};

// Loading area of the post configuration.
struct TObszarLadunkowy {
    std::vector<std::pair<double, double>> Punkty;
    std::string Nazwa;
    std::string Tekst;
    int32_t A = 15;
    int32_t B = 8;
};

// Window placement of an "okno" line; -1 = not given.
struct TUstawienieOkna {
    std::string Nazwa;
    int32_t X = -1;
    int32_t Y = -1;
    int32_t Szer = -1;
    int32_t Wys = -1;
    std::string Tryb = "O";  // "O" ordinary, "F" borderless
    float Skala = 1.0f;
};

// Embedding of a panel into an extra window ("osadz").
struct TOsadzenie {
    std::string Rodzaj;
    std::string Okno;
    std::string Sasiad;
    std::string Pozycja;  // "P" right of, "D" below the neighbour
    int32_t Indeks = 0;
};

// Extra window of a "form" line; the window itself is made by the window
// placement.
struct TFormaDodatkowa {
    std::string Nazwa;
    std::string Podpis;
};

// Preview button of a "pmpodglad" line; the button comes with the view
// windows.
struct TPrzyciskPM {
    std::string Podpis;
    std::string Grupa;
    float Wartosci[7] = {0, 0, 0, 0, 0, 0.32f, 0.32f};
    int32_t Nr = -1;
    bool Flaga = false;
};

// View area of a "widok" line: centre and zoom, for an 800 x 600 view.
struct TObszarWidoku {
    std::string Nazwa;
    double X = 0.0;
    double Y = 0.0;
    float Zoom = 5.0f;
};

// A train standing in a home-signal area: consecutive supervision passes in
// which it stood there (negative: not seen in the running pass).
struct TCzekaniePodSem {
    std::string Nazwa;
    int32_t Licznik = 0;
};

// A coupling to arm after an automatic uncoupling.
struct TPolaczenieOczekujace {
    int32_t Odliczanie = 40000;  // ms
    int32_t Strona = -1;         // the coupling end as the station model takes it
    std::string Nazwa;
    std::string NazwaPartnera;
    std::string NazwaSkladu;
};

// The stay of a timetable train at a station.
struct TPostojPoc {
    int32_t Trasa = -1;  // timetable train
    int32_t Punkt = -1;  // its point at the station
    double Przyjazd = -1.0;  // date-times; -1 not yet known
    double Odjazd = -1.0;
    bool Zatrzymal = false;
    int32_t OdliczanieRaportu = 0;  // ms; 0 not started, 1 reported
};

// A running loading operation.
struct TOperacjaLad {
    int32_t Obszar = -1;      // loading area
    int32_t Poc = -1;         // train index
    int32_t Odliczanie = 0;   // seconds
};

// A train-end confirmation point at a "skp_" track sensor.
struct TPunktSKP {
    int32_t Czujnik = -1;
    int32_t Blok = -1;
    int32_t Odleglosc = 100;  // metres
    std::string Numer;        // the train; empty when idle
    double X = 0.0;           // the train front where it passed the sensor
    double Y = 0.0;
    int32_t Odliczanie = 0;   // ms; positive waiting, negative confirming, 0 idle
};

// An automatic command given with "AUTO".
struct TPolecenieAuto {
    int32_t Interwal = 0;    // ms of simulated time
    int32_t Odliczanie = 0;  // ms
    std::string Prefiks;
    std::string Polecenie;
    std::vector<std::pair<std::string, std::string>> Warunki;  // element name, expected state
};

// The slots of TOknoGlowne::FTypyUst: the fault list's numbers of the fault
// catalogue's categories, of the sub-kinds the session gives its objects and
// of the fault kinds (each kind's number within its category). A slot whose
// kind the catalogue does not register stays -1, which matches no number of
// the fault list.
enum TSlotUst : int32_t {
    suKatZwrotnice = 0,
    suKatSygnalizatory = 1,
    suKatObwody = 2,
    suKatBlokady = 3,
    suKatPrzejazdy = 4,
    suKatOgolne = 5,
    suPodZwrotnice = 6,
    suPodWykolejnice = 7,
    suPodNapedyRg = 8,
    suPodSygnDr = 9,
    suPodSSP = 10,
    suChwBrakKontr = 11,
    suChwBrakKontrOdw = 12,
    suBrakKontrPlus = 13,
    suBrakKontrMinus = 14,
    suBrakPracyNapedu = 15,
    suZablokowanieIglic = 16,
    suUszkMech = 17,
    suRozprucie = 18,
    suRozprucieKasuj = 19,
    suPowiadomORozpruciu = 20,
    suLampaPierwsza = 21,  // the lamp kinds "z" .. "w", slots 21 to 29
    suLampaOstatnia = 29,
    suBzp = 30,
    suWykazZaj = 31,
    suZajPozost = 32,
    suMiganie = 33,
    suUsterkaLicznika = 34,
    suZerowanie = 35,
    suSymZaj = 36,
    suKabel = 37,
    suZastawkaKo = 38,
    suResetBlokady = 39,
    suBrakKontrOtwRg = 40,
    suBrakKontrZamkRg = 41,
    suPrzepalenieSygnDr = 42,
    suUsterkaSSP = 43,
    suResetSSP = 44,
    suPlomby = 45,
    suPrzepalLosowo = 46,
    suWymianaZarowek = 47,
    suLiczbaSlotow = 48
};

// The light-signal types whose lamps form the two halves of a level-crossing
// light (lamps 0 and 1 the white half, 2 and 3 the other).
inline bool SygnalTOP(int32_t Typ) { return Typ == 61 || Typ == 62 || Typ == 71 || Typ == 72; }

class TOknoGlowne {
public:
    // Interval of the main timer tmTimerKom, ms.
    static constexpr int32_t InterwalTimeraKom = 50;

    explicit TOknoGlowne(TOknoGlowneWidok& Widok);
    // The window's destruction: frees the module manager and the window
    // manager, closes the kept containers, stops the watchdog, closes the
    // sound output, writes the log's closing line; then the modules go.
    ~TOknoGlowne();
    TOknoGlowne(const TOknoGlowne&) = delete;
    TOknoGlowne& operator=(const TOknoGlowne&) = delete;

    // ---- Start-up (main_window_start.cpp) ----

    // The window's creation: everything that lives for the whole run, then
    // the start path. The program folder is the folder of AppCmdLine's
    // program file.
    void FormCreate();
    // The individual start: the start panel with the catalogue of posts and
    // timetables; without any post the window closes.
    void PokazPanelStartowy();
    // A post from the command line: the off-line start panel with the post
    // archives of "post/".
    void PokazPanelOffline();
    // The module factory's hook: creates nothing and answers "not found".
    std::unique_ptr<TORVABaseSimModule> UtworzModul(const std::string& TypeName, bool& Found);
    // 5000 ms: kicks the watchdog.
    void tmTimerWDTimer();
    // Dragging the borderless clock window by its face, with the pointer's
    // screen position: a left-button press starts, a move with the left
    // button held moves the window by the pointer's movement, a release
    // ends.
    void imgZegarMouseDown(bool Lewy, int32_t X, int32_t Y);
    void imgZegarMouseMove(bool LewyWcisniety, int32_t X, int32_t Y);
    void imgZegarMouseUp();

    // ---- Session start (session_start.cpp) ----

    // Creates, loads and binds the session's modules in their fixed order,
    // then starts the station model's step timer. Loader exceptions pass on.
    void UruchomSymulacje();
    // The module windows with the window manager under their fixed names
    // ("MNET" or "MNEG", "PST"; a window with a name keeps it), then the module
    // manager takes the post (unless it initialised it from the command
    // line) and the timetable and initialises its modules.
    void ZarejestrujModuly();
    // The session start of the two start panels and of the network start:
    // UruchomSymulacje, and when a loader fails, every module made so far
    // goes with its windows, the values the post configuration set come
    // back, and the error shows in a box; the panel may start again. True
    // when the session runs.
    bool UruchomSesje();
    // The start against the server of the post and workstation given on the
    // command line: the clock panel, the link, the session and then the
    // connection. A session that fails to start goes as UruchomSesje leaves
    // it, the link's connection closes and the program ends.
    void StartSieciowy();
    // Frees every module of the session in the reverse order of their
    // fields, after the view's windows over them, and empties the lists of
    // the post configuration and the session's arrays.
    void ZwolnijSesje();

    // ---- Conversations and their switchboard (conversations.cpp) ----

    // The conversation model with the post's names and options and, when
    // the post archive holds FPostId + ".slk", the switchboard window it
    // binds, else with FPostId + ".kte" the desk switchboard; the
    // communications window shows unless the session was started from the
    // start panel (the work window docks it then).
    void UtworzRozmowy();
    // Without either switchboard, the module manager's telephone module
    // (interface ITel), when there is one, becomes the conversations'
    // exchange (FModulTel).
    void PodlaczModulTel();
    // The neighbour lines (neighbours.cpp): TLPost linked and given the
    // post file's neighbour lines, a console page per neighbour, the
    // situation view's arrivals from the stations' tracks.
    void UtworzLinieSasiednie();
    // ---- The timetable and its windows (timetable_session.cpp) ----

    // The timetable with the simulation date and a start lead of 120
    // minutes, read from "roz/" + FRozklad in the individual mode; a missing
    // or refused file is logged ("Uwaga: ...") and FRozklad cleared, the
    // timetable then empty.
    void UtworzRozklad();
    // The lines the timetable's file skipped or did not read whole, as
    // "Uwaga: ..." lines of the log: a count, then the first lines.
    void LogujUwagiRozkladu();
    // The posts the timetable knows: the own post as [FPost, FPostOpis],
    // every neighbouring station as [second name, name], then every alias
    // list of FAliasy (the timetable's "aliasy" groups appended) split at ",";
    // then every point of the timetable linked to its post again.
    void RejestrujPostyRozkladu();
    // The timetable extract, filled and shown in the individual mode with
    // AutoOknoWRJ (not shown after a start from the start panel).
    void UtworzWyciag();
    // The extract of FPost rebuilt (limits 10 and 10) and refreshed (style
    // 2, white, automatic scale, width 1000).
    void OdswiezWyciag();
    // The dispatcher support configured with FPostySWDR ([FPostOpis, FPost]
    // when empty), captioned "VIVA - SWDR", shown like the extract with
    // AutoOknoSWDR.
    void UtworzSWDR();
    // The extra trains linked with the neighbour lines and the timetable and
    // given the "przyslij" and "uruchom" lines.
    void UtworzUruchPoc();
    // ---- Trains by the timetable (timetable_trains.cpp) ----

    // Fits the timetable to the post by the layout's "pertor" attributes:
    // tracks ("pertor"), stop kinds ("typpost" "ph"), lines from the
    // neighbouring stations ("linia"), and the separators of "postzam" and
    // "postobl".
    void DostosujRozklad();
    // The timetable train of the number for the day on the clock and its
    // point at Post (FPost when empty): -1 none, -2 several for the point.
    // Flaga also looks for the number the train had before the point (a
    // train that changes its number there).
    void ZnajdzPociagRJ(const std::string& Numer, const std::string& Post, bool Flaga, int32_t& Punkt,
                        int32_t& Trasa);
    // The point's attribute, replaced by its variant for today's weekday
    // (Nazwa + ".d" + the weekday digits "1" Monday .. "7" Sunday).
    void AtrybutDnia(int32_t Trasa, int32_t Punkt, std::string& Wartosc, const std::string& Nazwa) const;
    // The point lies in loading area Obszar of FObszaryLad (a two-point area
    // is its bounding box, edges included).
    bool PunktWObszarze(int32_t Obszar, double x, double y) const;
    // The whole day shown on the window (the clock's day before the first
    // step).
    int32_t DzienRozkladu() const;

    // ---- Train supervision by the timetable (train_supervision.cpp) ----

    // Step 10 of the step handler: every 10 s of simulated time a pass over
    // the trains, every step the pending couplings and the stay reports.
    void NadzorujPociagi(int32_t dt, double czas);
    // The station area at the front of train n ("obszstc"); empty for the
    // post's own area; W: the front lies inside one.
    std::string ObszarStacjiPoc(int32_t n, bool* W = nullptr) const;

    // ---- Train stops, train-end confirmation, loading (train_stops.cpp) ----

    // The train's stop data at the station area (FPost when empty) from the
    // timetable: W4 stop and exit signal, stops at a distance.
    void UstawPostojPoc(int32_t n, const std::string& Post);
    // The station model changed train n: its stop data at its area.
    void sSRKPocZmiana(int32_t n);
    // The "skp_<block>_<metres>" sensors and the sensor callback.
    void PodlaczSKP();
    void sSRKJazda(int32_t n, float v, const std::string& Numer);
    void KrokSKP(int32_t ms);
    // Once per simulated second: the loading operations.
    void KrokOperacjiLad();
    // A train record moved (na -1: removed): the operations follow it.
    void sSRKZmianaNr(int32_t z, int32_t na);
    // The EB workstation's train-queue lists: the special numbers, and once
    // per session the timetable's whole numbers with their kinds.
    void DodajNumerySpecjalne();
    void DodajNumeryRozkladu();
    // The EB workstation's base when its desk has train-number fields.
    TMNBazEB* PulpitEBzPIP() const;

    // ---- The shared timetable state (timetable_poll.cpp) ----

    // Step 9 of the step handler (network mode): "stanroz.tmp" read into the
    // timetable, the dispatcher support or the extract refreshed.
    void OdczytStanuRozkladu(int32_t dt, int32_t dtr);
    // "stanroz.tmp" is in the working folder.
    bool StanRozkladuIstnieje() const;
    // The session start in the network mode: with "stanroz.tmp" there, the
    // window of the timetable state shown (unless the work window docks
    // it) and the first read in 1000 ms.
    void PokazRozkladSieci();
    // Shows (when hidden) or hides (when shown) the window of the shared
    // timetable state: the dispatcher support's, else the extract's.
    void PokazOknoRozkladu(bool Pokaz);
    // The wait between two attempts at reading the file (ms); unset: the
    // thread sleeps.
    std::function<void(int32_t Ms)> FCzekanie;

    // The crossing list on the station model, and its systems of the "ssp"
    // lines (crossings_session.cpp).
    void UtworzListePrzejazdow();
    void DodajPrzejazdy();
    // The crossing list joined to the desk: a route relay desk or a
    // workstation; a table relay desk gets none.
    void PodlaczListePrzejazdow();
    // The crossing panels of the "uzkerp", "uzkerp6", "uzkrasp" and "pkata"
    // lines, each module made on its first line; their windows shown unless
    // the work window docks them.
    void UtworzPanelePrzejazdow();

    // Network telephony ("-t v" or "vt" in the network mode): the SIP voice
    // link on its 100 ms timer, the hook-switch detector when "KSTUrz" is
    // set, and the switchboard of the network mode from FPostId + "_" +
    // FKonf + ".slk" or FPostId + ".slk".
    void UtworzTelefonieSieci();
    // The detector's hook state: to the network switchboard, else to the
    // conversations' switchboard, else to the telephone module.
    void sKSTelZmiana(bool podnies);
    // The voice link's message from the server (kind 82): "orozl" the far
    // end hung up, an address (SIP-URI characters, 256 bytes at most) to
    // call, empty to hang up. Another text is logged and ignored.
    void OdbierzAdresSIP(const std::string& Tekst);
    // The train radio (radio.cpp): the sets of the post file's "rtel" lines
    // (individual mode: the first only), their window's layout and the
    // handler of what they send.
    void UtworzRadio();
    // The written orders, then the radio sets, the orders and the
    // "punktzbl" coverage points bound to the conversations.
    void PodlaczRadio();
    // Individual mode: an alarm sent on channels 1 to 7 stops every train
    // and writes the ALARM line; network mode: kind 90 to the server.
    void sRTELNadSygnal(int32_t k, int32_t syg, bool nad);
    void WyslijSygnalRadia(int32_t k, int32_t syg, bool nad);
    // A far end calls: a speed above 1x drops to 1x.
    void sMLTRZwolnTempo();
    // A line starts ringing: while the communications window is hidden and
    // the sound is off, the box "Telefon".
    void sMLTRZadaniePol(const std::string& opisLacza);
    // A line state from the server (kind 81): 0 or 1 the far end joins or
    // leaves, 2 or 3 it rings (with "-t vt" 3 also lifts the hook); to the
    // switchboard window, else to the telephone module. Nothing without
    // either.
    void OdbierzStanLinii(int32_t Linia, uint8_t Kod);
    // The answer of the dialogue "Wyczyść okno rozmów...": -1 cancelled, 0
    // "usuń wszystko", else the text as a number (0 when it is none).
    static int32_t WynikPytaniaCzyszczenia(bool OK, bool UsunWszystko, const std::string& Tekst);

    // ---- Window placement (post_windows.cpp) ----

    // Places one window: the size (-1 in width or height: the default
    // size), the centre of the screen for X and Y both -1, else where given
    // and kept in the work area; mode "F" leaves it borderless unless the
    // default size or a correction turned it into "O".
    void UstawOkno(TORVAForm& Okno, int32_t X, int32_t Y, int32_t Szer, int32_t Wys, const std::string& Tryb);
    // The "okno" lines in the network mode or with the off-line panel's
    // "pełny ekran", never after a start from the start panel: "pulpit"
    // (the relay desk, its scale first), "pst" (the view's first window),
    // "czas" (this window at its own size), an extra window of that name;
    // any other line waits in FOknaOdlozone. After a start from the start
    // panel the relay desk gets the scale 1.5.
    void UlozOknaPosterunku();
    // The waiting lines whose names the window manager knows.
    void UlozOknaOdlozone();
    // The "osadz" lines (in every mode): a crossing panel module of the kind
    // ("uzkerp", "uzkerp6", "pkata") that exists goes into the first extra
    // window of the line's name, as large as its panels in rows of the
    // line's number, at (0, 0), or right of ("P") or below ("D") the
    // neighbour kind's window when that module exists.
    void OsadzPanele();

    // ---- Post configuration (post_config.cpp) ----

    // Reads FPostId + ".kfp" of the post archive; a missing member changes
    // nothing.
    void WczytajKonfiguracjePosterunku();
    // The reading itself, over the member's lines.
    void CzytajKonfiguracjePosterunku(const TOUArrayOfString& Linie);

    // ---- Sound hooks, time and speed (small_handlers.cpp) ----

    // Load hook: the index of the sound Nazwa, loading it from the member
    // (or loose file) when new; -1 when it cannot be loaded.
    int32_t WczytajDzwiek(const std::string& Folder, const std::string& Archiwum, const std::string& Plik,
                          const std::string& Nazwa, bool Petla, int32_t TrybPlikow, bool SprawdzPodpis);
    // Play hook: the sound by name, else by index (-1: nothing).
    void OdtworzDzwiek(const std::string& Nazwa, int32_t Indeks, bool Wlacz, const void* Zadajacy);
    // The simulated time t; the next step sees no jump.
    void UstawCzas(double t);
    // The speed factor: below 0 (and NaN) gives 0; no upper bound here.
    void UstawTempo(float Tempo);

    // ---- Step handler (step_handler.cpp) ----

    // Handler of TSRK::OnTimer: one step of the whole session.
    void sSRKTimer(TSRK* Sender, int32_t dt, int32_t dtr, double czas);
    // Information box of the supervision: a full stop added unless the text
    // ends with ".", "!" or "?"; a speed above 1x drops to 1x; queued.
    void KomunikatInfo(const std::string& Tekst);

    // ---- Network session (network_session.cpp) ----

    // In the network mode: counts the message and sends it to the server;
    // the outcome is not looked at. Outside it nothing.
    void WyslijKomunikat(const TOUArrayOfByte& Komunikat);
    // The dispatcher: one received message (its first byte the kind). Every
    // message clears the link's silence; kinds without a module here are
    // ignored. Everything in it is outside input.
    void OdbierzKomunikat(const TOUArrayOfByte& Komunikat);
    // Whether a received message of the kind is taken: its fields were all
    // within it (Poz, the read position after them, not failed) and their
    // values in range; otherwise an "ERR!" line names the kind.
    bool KomunikatPrzyjety(uint8_t Rodzaj, int32_t Poz, bool WZakresie = true);
    // Logs the "ERR!" line of a refused message. A peer that keeps sending
    // what is refused must not grow the log (and every saved state, which
    // carries it) without bound: the first kMaksOdmowWLogu refusals of a run
    // are logged one by one, later ones only counted, with a line at every
    // power of ten.
    void LogOdmowy(const std::string& Tekst);
    static constexpr int64_t kMaksOdmowWLogu = 20;
    int64_t FOdmowy = 0;
    // The saved-state file a server's save or load message (kinds 4 and 5)
    // names: a plain file name only, kept in "zapis/" and given ".sav";
    // empty for a refused name.
    std::string PlikStanuSerwera(const std::string& Nazwa) const;
    // The line section belongs to this instance: in the network mode when
    // it is one of FSzl (exact), always outside it.
    bool OdcinekLokalny(const std::string& Nazwa) const;
    // A train event for the server's dispatcher view (kind 8); the category
    // ("A" or "I") is not sent. Network mode only.
    void KomunikatPociagu(const std::string& Kategoria, const std::string& Tekst);
    // The closing timer ran out after the link failed: stops the timer,
    // closes the failure box and ends the program.
    void ZamknijIZakoncz();
    // Handlers of the station model and the situation view that send to
    // the server; network mode only.
    void sSRKStykPrzyjazd(int32_t n, const std::string& nazwa, const std::string& zestaw,
                          const std::string& danepoc);
    void sSRKItLOStykTxCmd(int32_t nStyk, uint8_t cmd, uint16_t arg);
    void sSRKWygasl(int32_t n, const std::string& sem);
    void sSRKCiemny(int32_t n, const std::string& sem);
    void sSRKZglosRadioStop(int32_t n);
    void sSRKKoniecSieci(int32_t n);
    void sSRKZglosWykol(int32_t n);
    void sSRKZWprNumer(int32_t n);
    void sPSTerenTxZdalny(const TOUArrayOfByte& dane, const std::string& post);
    // ---- Start-file stop and automatic save (autosave.cpp) ----

    // At the start of a step while the stop is armed: stops the time at the
    // full or half hour that the step enters from the minute before (czas
    // is then cut to the minute), resets what a start file must not carry
    // and names the start file; at minute 29 or 59 a faster speed drops to
    // 10x so the step does not pass over the stop.
    void ZatrzymanieNaPlikStartowy(double& czas);
    // Saves the state into "zapis/autozapis" every ZapisCo minutes of the
    // simulated clock; a folder that cannot be made switches it off. The
    // state is serialised in the step and its file written by FAutozapis's
    // worker; an error of that write comes up as a box at the next step.
    void AutomatycznyZapis();
    // The automatic save's file for the time of day: the folder, the
    // instance number, the post, the timetable and "hhmm".
    std::string NazwaAutozapisu(double czas) const;

    // ---- Saved-state file (saved_state.cpp) ----

    // Writes the state: the header with the post's identity, the simulation
    // date and the records of every module in their fixed order. The file is
    // replaced whole or left as it was; write errors raise. A pending
    // automatic save is written first.
    void ZapiszPlikStanu(const std::string& Plik);
    // The state as ZapiszPlikStanu writes it, in memory.
    TMemoryStream StanDoZapisu();
    // Reads a state written for this post and archive version. Data: the
    // file's simulation date becomes the session's. Cicho: no box for a
    // refused file. False, with the session unchanged, for a file of
    // another post or version or an older format (refused) and for a broken
    // file (an error box; the session is put back as it was before the
    // load). A file that cannot be opened raises EFOpenError.
    bool WczytajPlikStanu(const std::string& Plik, bool Data, bool Cicho);
    // The records without the header, in their order; a module's failure
    // raises. The reader takes the format date as a day number (-1: the
    // current format).
    void ZapiszRekordyStanu(TStream& Strumien);
    void CzytajRekordyStanu(TStream& Strumien, int32_t DataFormatu);
    // The main window's own record: the timetable, the supervision lists
    // and the arrays of the recorder, the loading operations, the train
    // stays, the train-end points and the crossings.
    void ZapiszStanOkna(TStream& Strumien);
    void OdczytStanuOkna(TStream& Strumien);
    // The three flags of the supervision and the automatic windows.
    void ZapiszFlagi(TStream& Strumien);
    void OdczytFlag(TStream& Strumien);

    // ---- Faults and repairs (faults_catalogue.cpp, fault_commands.cpp) ----

    // The fault list with its catalogue: the categories, the fault kinds with
    // their codes and flags (their numbers kept in FTypyUst, the codes in
    // FKodyUst), the assignments to sub-kinds, the object field, the random
    // rates; the repair crew linked with the list, the relay desk's desk
    // control and the category-A crossing panel; the recorder's listeners
    // of the route interlocking and the station model. The rate and the
    // crew's immediate repairs come from the user settings.
    void UtworzKatalogUsterek();
    // The post's objects, in a fixed order: into the fault list in the
    // individual mode (when it exists), to the server as kind 60 in the
    // network mode.
    void RejestrujObiekty();
    // One object: category and sub-kind are FTypyUst slots (-1 none), the
    // kinds a list of slots (slots that are -1 are left out).
    void RejestrujObiekt(int32_t SlotKat, int32_t SlotPod, const std::vector<int32_t>& SlotyUst,
                         const std::string& Odcinek, const std::string& NazwaSieci, const std::string& Opis,
                         int32_t Indeks);
    // The object's name for the server: a section named "<block's track or
    // name>_it..." becomes "<block>_pit..." by the desk's line blocks; any
    // other takes the interlocking's "post" property in front; an empty one
    // is the display text.
    std::string NazwaSieciowaObiektu(int32_t Kategoria, const std::string& NazwaSieci, const std::string& Opis) const;
    // Network mode: kind 80 for each line of the switchboard (its configured
    // lines), else for each line the telephone module reports.
    void RejestrujLinieSLK();
    // The slot holds a number and it is Wartosc.
    bool SlotUst(int32_t Slot, int32_t Wartosc) const;
    // Applies a fault (on) or its removal to the object of the category
    // (numbers of the fault list) and writes the recorder's line: the
    // element Elem of the station model's class, of the line blocks or of
    // the crossing list; Obiekt is the fault list's row of the object (for
    // the recorder's text; -1 from the network). A combination no rule takes
    // changes nothing but the recorder.
    void UstawUsterke(int32_t Typ, int32_t Obiekt, int32_t PodRodzaj, int32_t Elem, int32_t Usterka, bool on);
    // The fault list's change: the forced-open report to the crew, a fault
    // applied at once, or a manual clearing handed to the crew (ustawionoUst
    // then true: the fault stays until the crew clears it).
    void sLUstUsterka(int32_t nt, int32_t nobj, int32_t nust, bool u, bool Auto, bool& ustawionoUst);
    // The crew sets or clears a fault: applied and entered into the list.
    void sUsuwUstUstawUst(int32_t nt, int32_t no, int32_t nu, bool u);
    // The crew reports: a speed above 1x drops to 1x.
    void sUsuwUstZwolnTempo();
    // A train runs over points n: the run-through signalling may start or
    // end at random.
    void sSRKPrzejZw(int32_t n, float v);
    // Points n move; when run through they are marked and recorded once.
    void sSRKRuchZw(int32_t n, float pol, bool rz);
    // The fault-list object of points n marked run through and recorded
    // "Zwr./Wk <text> Rozpruta", when it is not marked yet.
    void OznaczRozprucie(int32_t n);

    // ---- Event handlers of the station model and the modules (model_events.cpp) ----
    // (A train's change, sSRKPocZmiana, is with the train stops.)

    // A train set to come from the neighbouring station kier on its line
    // track tor: at once at the joint (bezzap), else into the station's
    // departure queue.
    void sPSTerenPrzyjazd(const std::string& kier, const std::string& tor, const std::string& nazwa,
                          const std::string& zest, float vp, float zwloka, bool manewr, bool nazmk, bool bezzap,
                          const std::string& opis);
    // Network senders: a "PCT_" sensor's value (kind 30), a "PEON_" object's
    // two outputs (kind 31), a line block's line signal (kind 40), a desk's
    // repetition telegram (kind 50).
    void sSRKPCT(int32_t n, float v);
    void sSRKPEON(int32_t n, bool w1, bool w2);
    void sLBLTxLinia1(int32_t nb, uint16_t s);
    void sTxPowt(const TOUArrayOfByte& dane);
    // A name that begins with the prefix: the rest split at its first "_"
    // (without one the first part is empty and the second the whole rest);
    // false for another name.
    static bool PodzielNazwe(const std::string& Nazwa, const std::string& Prefiks, std::string& Pierwsza,
                             std::string& Druga);

    // ---- Recorder feeders (recorder_feeders.cpp) ----

    // A track section became free or occupied: the line "Odc. <second name>
    // w" or "z" once per change; sections named "pm..." are not recorded.
    void sSRKZmianaIt(int32_t n, bool wolny, bool poWyzer);
    // An NN group switched on or off: "NN <name> Włączone" or "Odłączone",
    // silent until CiszaRejestratora has run out.
    void sSRKZmianaNN(int32_t n, bool nn);
    // A train starts: draws its failing start (wygas) and defect from the
    // fault rate, or gives the forced defect once; none in the start-file
    // mode.
    void sSRKRozruch(int32_t n, int32_t itn, bool e, float f, float m, bool& wygas, bool& defekt);
    // The relay desk's counter changes (key 73) and broken seals (key 72).
    void sPulpitStatLn();
    void sPulpitStatPl();
    // The route interlocking's changes for the recorder: points detected in
    // a new position ("Zwr./Wk <name> +" or "-", key 61), routes set or
    // released ("Przeb. <start>(m) - <end> Nastawiony", keys 62 and 63) and
    // signal aspects ("Sygn. <name> <aspect>", key 64 for Sz; stop and dark
    // are silent until CiszaRejestratora has run out; distant and repeater
    // signals are skipped).
    void sMZGZmianaZW(TMZG* Sender, int32_t n, const TMZGStanZW& stan);
    void sMZGZmianaPrzeb(TMZG* Sender, int32_t nsygnp, int32_t nsygnk, bool poc, bool man, bool utw, bool zw);
    void sMZGZmianaSygn(TMZG* Sender, int32_t n, const TMZGStanSygn& stan);
    // Sizes the recorder's points and signal states for the desk's route
    // interlocking and subscribes the three handlers to its change lists.
    void PodlaczRejestratorMZG(TMZG& Mzg);
    // The menu's "Rejestrator i statystyki...": the recorder's window, when
    // a session runs.
    void PokazRejestrator();

    // ---- What joins the desk, the line blocks and the view (session_links.cpp) ----

    // The last state given for element i of kind k (0 points, 1 derailers,
    // 2 light signals, 3 sections, 4 line blocks, 5 crossings) is kept in
    // FStanyElem (for a section the state plus the bytes of its train list
    // after the first ":"); a value that differs, or for a section a
    // different set of trains (the ";"-separated numbers after the first
    // ":", in any order), replaces it and, in the network mode, goes to the
    // server as kind 35 (k, t, s). Kinds and indexes outside the table do
    // nothing.
    void PowtSRK(int32_t k, int32_t i, int32_t s, const std::string& t);
    // The line blocks' direction (k: 1 departure, -1 arrival, 0 none) and
    // first-section occupancy: the block's state code (0 neutral, 1
    // departure, 2 departure occupied, 11 arrival, 12 arrival occupied),
    // the log line "Blokada <name> <state>" under "LBL" and, once
    // CiszaRejestratora has run out, the same line in the recorder.
    void sLBLLogKier(int32_t nb, int8_t k);
    void sLBLLogZaj1(int32_t nb, int32_t ns, bool z);
    // The road signals of crossing n came on or went off: the category-A
    // panel's crossing of the same name shows them, and the closure time
    // starts at 1 (when it was 0) or goes back to 0.
    void sIntfUZPrzejKnSD(int32_t n, bool ok, bool on);
    // The barriers of crossing n as a whole: state 1 closed, 0 open, 2
    // neither, kept with PowtSRK.
    void sIntfUZPrzejKn(int32_t n, bool zmk, bool otw);
    // A consist coupled or uncoupled while the supervision waited for it
    // (ListaPolaczen): the dispatcher is told "Skład <name> został
    // połączony" or "... rozłączony".
    void sSRKPocPolaczono(int32_t n);
    void sSRKPocRozlaczono(int32_t pn, const std::string& pnazwa);
    // The adjacent-track dialog: "Wyjazd..." opens the view's placing
    // dialog on the track, a block button goes to the simulated neighbour
    // end of the track's block.
    void sKnTorSzlWyjazd(const TKTSTor& tor);
    void sKnTorSzlBLin(const TKTSTor& tor, const std::string& pol);
    // The step's automatic commands: each counts its period down and, when
    // it runs out, runs when every lamp condition holds on the relay desk.
    void PoleceniaAutomatyczne(int32_t dt);
    // One condition of an automatic command on the relay desk's lamps.
    bool WarunekAuto(const std::string& Nazwa, const std::string& Stan) const;
    // Closure times of the crossings: a closed crossing's time grows by dt
    // up to 600000 ms; in the network mode the server hears of one closed
    // over 5 and over 10 minutes.
    void CzasyZamknieciaPrzejazdow(int32_t dt);
    // The relay desk of either kind; nullptr without one.
    TMNBazP* ModulPulpitu() const;
    // The desk control of the relay desk; nullptr without one.
    TPulpit* PulpitPrzekaznikowy();
    const TPulpit* PulpitPrzekaznikowy() const;
    // The route interlocking of the route relay desk or the workstation;
    // nullptr without one.
    TMZG* MZGPulpitu() const;
    // Points n of the route desk entered (lns) or left a switched-on
    // local-control area: the station model's points of the same name, else
    // its derailer of that name, show it. Another desk's event does nothing.
    void sMNEGZWZmianaLn(TMNEG* Sender, int32_t n, bool lns);
    // The view's local control of points n (a derailer with wk) reaches the
    // route desk's points of the same name; nothing without them.
    void sPSTerenZWSterLn(int32_t n, bool wk, bool pl, bool mi);
    // Every button of the category-A crossing panel whose name begins with
    // "zrg" and every one of the route desk whose name holds "_zrg" forced
    // into Pozycja (1 pressed, 0 released).
    void PrzyciskiZamknieciaPrzejazdow(int8_t Pozycja);
    // The console's state views: a line block by its name, "BLin" for all
    // of them, otherwise the module manager's module of that name.
    void sDebugConsoleDrawRequest(const std::string& Nazwa, TOUCanvas& Bmp, int32_t cx, int32_t cy, bool imp);
    // The console's error sound: "err.wav" of the working folder, when it
    // is there.
    void sDebugConsoleERRSound();

    // ---- Field elements and train-number fields over the network (network_fields.cpp) ----

    // The station model's points, derailers, light signals and sections
    // reported with PowtSRK (network mode).
    void sSRKKnZwF(int32_t n, bool pl, bool mi);
    void sSRKKnWkF(int32_t n, bool pl, bool mi);
    void sSRKKnSygnSw(int32_t n, const TSRKStanSygSw& syg);
    void sSRKZmianaItPoc(int32_t n, const TOUArrayOfInteger& poc);
    // A time the dispatcher entered in the dispatcher support goes to the
    // server (kind 70) and the shared timetable state is read a second
    // later. Always true.
    bool sSWDRWprCzas(const std::string& post, const std::string& numer, int32_t dzien, float opprz, float opodj,
                      bool stoj);
    // Network mode: the tracks of the route interlocking whose train-number
    // field is mirrored ("pippow"; a boundary track that is not this
    // instance's gets "a"), and the field changes sent as kind 100.
    void PodlaczListyPIP(TMZG& Mzg);
    void WyslijListeMZG(TMZG* Sender, int32_t n);
    // A field's numbers from the server ("|" between them, "&vb;" for a "|"
    // in a number); Cicho: taken as sent, else reported on as a change.
    void OdbierzListeMZG(const std::string& Tor, const std::string& Lista, bool Cicho);
    // The answer to a request for a field's numbers (kind 102).
    void WyslijNumeryPola(const std::string& Tor);
    // The train-number field contents kinds (100 to 104) of the dispatcher,
    // each refused whole as KomunikatPrzyjety tells.
    void OdbierzKomunikatPIP(uint8_t Rodzaj, const TOUArrayOfByte& Komunikat);

    // ---- Device relays, crossing supervision and the switchboard (device_relays.cpp) ----

    // The network switchboard's line connected or released (kind 81 states
    // 0 and 1, only for a line 0 or above; a release hangs the voice link
    // up), and started or stopped ringing (states 2 and 3).
    void sCentralkaSLKPolaczenie(int32_t n, bool pol);
    void sCentralkaSLKWywolanie(int32_t n, bool wyw);
    // The category-A crossing panel's commands to the field interface's
    // crossing of the same name.
    void sPKatASterSD(int32_t n, bool on);
    void sPKatASterRg(int32_t n, bool zmk, bool otw, bool rgl, bool rgp);
    // The field interface's barrier detection shown on the panel.
    void sIntfUZPrzejKnRg(int32_t n, bool zl, bool zp, bool ol, bool op);
    // A consist placed on the view: a whole-number name goes into the
    // workstation's train-number field at the signal, else at the track.
    void sPSTerenUstawiono(const std::string& nazwa, const std::string& sygn, const std::string& tor);
    // Each step: the "urg" state of every crossing of the desk's
    // interlocking to the category-A panel, when it changed.
    void WejsciaPKatA();
    // "APP odbl": every window of the session gets a sizeable frame.
    void OdblokujRamki();

    // ---- Indicator and off-line start panels (panels.cpp) ----

    // The speed bar moved (by the user or by a setter below).
    void tbrSymTempoChange();
    // Moves the bar; a change runs tbrSymTempoChange.
    void UstawPozycjeTempa(int32_t Pozycja);
    void btnSym1xClick();
    void btnSymStopClick();
    // Master volume: the volume of the user settings while the bar stands
    // above 0 and the sound is not muted, else 0.
    void sPUstawZmianaGlosn();
    // The user settings go to the modules that keep a copy of them.
    void sPUstawZmiana();
    // True when the window may close; asks while a session runs.
    bool FormCloseQuery();
    // The window closed (its query agreed): the program ends. The session
    // steps no more, so nothing moves and nothing is saved automatically
    // after the user's decision; the modules go with the window.
    void FormClose();
    // Shortcut buttons: the view's first window, the desk's window, the
    // adjacent-track dialog.
    void btnPodgladClick();
    void btnPulpitClick();
    void btnTorySzlClick();
    // "Usterki": the fault list's window.
    void btnUsterkiClick();
    // "Uruchom" of the off-line panel: the post of the list's text, its
    // clock from the start time the start panel offers for it.
    void btnUKonfigStartClick();
    // Enter (13) in the post list starts.
    void cbUKonfigPostKeyDown(int32_t Klawisz);

    // ---- Start panel (start_panel.cpp) ----

    // The licence link: the shipped document opens, else an error box.
    void lblPKonfigLicencjaLinkClick();
    void lblPKonfigLicencjaLinkMouseEnter();
    void lblPKonfigLicencjaLinkMouseLeave();
    // "Uruchom": the catalogue's choice (Ctrl+Shift+Alt asks for the
    // start-file mode), the session, the menu, the start state; the
    // watchdog in every case.
    void btnPKonfigStartClick();
    // Whether the session may start on the chosen timetable file of "roz/":
    // true for a file read whole (or one missing, which the session logs);
    // for a file refused or not read whole the user is told what and where
    // and chooses (OK) to start anyway. A refused file is then no longer the
    // choice: the session starts as without a timetable, with no start state.
    bool RozkladDoStartu(TWyborPKonfig& Wybor);
    // "Anuluj": the window closes.
    void btnPKonfigAnulujClick();
    // The start state of the choice: a start time "hh:mm", or a saved state
    // (the dispatcher's name kept), or, when that fails, the time of the
    // state's name ("..._<dd><hhmm>.sav"); each with its box.
    void WczytajStanPoczatkowy();
    // The station model's clock and the recorder start at Czas.
    void UstawCzasStartu(double Czas);
    // The time of day (days) the start panel's default choice gives the
    // post FPostId: the first start of its first timetable, 0 without
    // one; -1 when the panel does not list the post.
    double GodzinaStartuPanelu() const;
    // The saved layout of the windows, read by the work window.
    void WczytajUklad() { FWidok.WczytajUklad(); }

    // ---- Main menu (main_menu.cpp) ----

    // The work window's menu with every caption, tag and state.
    void ZbudujMenu();
    // A menu command by its tag; other tags do nothing.
    void MenuKlik(int32_t Tag);
    // The save dialogue; an existing file is overwritten only after asking.
    void ZapiszStanJako();
    // The menu item of the tag; nullptr when there is none.
    TPozycjaMenu* PozycjaMenu(int32_t Tag);
    // The items that follow the session's state: 56 (undock the timetable
    // window) enabled while an automatic window is on, 73 (the timetable's
    // document) while a timetable is set and its document exists. Nothing
    // before the menu is built.
    void OdswiezMenuStanu();

    // ---- Documents and update check (documents.cpp) ----

    // Tags 71 (user documentation), 72 (the post's), 73 (the timetable's).
    void OtworzDokumentacje(int32_t Tag);
    // The timetable's document: "roz/" + FRozklad with ".srj" replaced by
    // "_" + FPost + ".pdf" (first path) or by ".pdf".
    std::string DokumentRozkladu(bool PierwszaSciezka) const;
    bool JestDokumentRozkladu() const;
    // Asks the download server for its version and offers a later one.
    void SprawdzAktualizacje();

    // ---- Main timer and console commands (console_commands.cpp) ----

    // Every 50 ms: modal stepping, the documents not opened, queued boxes,
    // "APP" and "AUTO" commands, the time-stop hot key.
    void tmTimerKomTimer();
    void PolecenieAPP(const std::string& Tekst);
    void PolecenieAUTO(const std::string& Tekst);

    const TKontrolkiOknaGlownego& Kontrolki() const { return FKontrolki; }
    TKontrolkiOknaGlownego& Kontrolki() { return FKontrolki; }

    // ---- Fields of the start-up ----
    std::string FNumer;
    std::string FPost;
    std::string FPostOpis;
    std::string FNazwaD;
    std::string FNazwaM;
    TOUArrayOfString FPostySWDR;
    std::string FUsrk;
    bool FWskW5 = true;
    bool FOdrzut = false;
    std::string FKatalog;  // ends with "/"
    std::string FPostId;
    std::string FPostWersja;
    std::string FStanPocz;
    std::string FRozklad;
    double FCzasPocz = 0.0;
    std::string FTel;
    std::string FKonf;
    TOUArrayOfString FSzl;
    std::string FNazwaUz;
    bool TrybSieciowy = false;
    bool FSymUZ = false;
    bool AutoOknoSWDR = false;
    bool AutoOknoWRJ = false;
    bool NadzorPociagow = false;
    bool FStartZPanelu = false;
    std::string FUrzTelMikro;
    std::string FUrzTelGlosn;
    std::string FGlosnoscTelMikro;
    std::string FGlosnoscTelGlosn;
    std::string FKSTUrz;
    int32_t FKSTFreq = 21000;
    float FKSTAmp = 0.1f;
    float FKSTProg = 0.1f;
    bool FCiemnyMotyw = false;
    int32_t FNrPolaczenia = -1;
    std::vector<int32_t> FTypyUst = std::vector<int32_t>(suLiczbaSlotow, -1);
    // The code of each slot's fault kind (the lamp codes "z" .. "w"), kept
    // beside the fault list, which has no codes.
    std::vector<std::string> FKodyUst = std::vector<std::string>(suLiczbaSlotow);
    bool TrybPlikuStartowego = false;
    // Settings of the settings file without a field of their own elsewhere.
    std::string FIP;
    int32_t FPort = 0;
    bool FZegarK = false;
    // The master volume setting "Glosnosc" (0..1); the user settings take
    // it over once they exist.
    float FGlosnosc = 0.5f;
    // The sound is muted (menu).
    bool Wyciszenie = false;
    // The settings file that was read.
    std::string FPlikUstawien;

    // The train supervision's countdown (ms) and the shared timetable
    // state's poll: its countdown, the first re-arming's random part, the
    // stations' areas passed on after the first read.
    int32_t OdliczanieNadzoru = 1000;
    int32_t OdliczanieStanuRJ = 1000;
    bool PierwszeLosowanie = true;
    bool ObszaryWczytane = false;
    // The EB workstation's list of the timetable's numbers was filled.
    bool PIPWypelnione = false;
    // The timetable's trains by number.
    TIndeksRJ FIndeksRJ;

    // Timeout lists of the train supervision, in this order.
    TOUTimeoutItemList ListaObsluzonych;
    TOUTimeoutItemList ListaPodSemaforem;
    TOUTimeoutItemList ListaRuchuWStacji;
    TOUTimeoutItemList ListaPolaczen;

    std::unique_ptr<TPUstaw> FPUstaw;
    // The start panel's catalogue, until the start takes its choice.
    std::unique_ptr<TPKonfig> FPKonfig;
    // The download server ("https://host"), setting "SerwerAktualizacji";
    // empty: no update check.
    std::string FSerwerAktualizacji;
    std::unique_ptr<TOUDebugConsole> FKonsola;
    std::unique_ptr<TORVAFormManager> FMenedzerOkien;
    std::unique_ptr<TORVASimManager> FMenedzerSym;

    // ---- Modules of the session (created by UruchomSymulacje) ----
    // A new module field is also freed by ZwolnijSesje, in the reverse
    // order of the fields.
    std::unique_ptr<TSRK> FSRK;
    std::unique_ptr<TSRKPojazdy> FPojazdy;
    // Declared after the station model, which must outlive it.
    std::unique_ptr<TPSTeren> FPSTeren;
    // The crossing list and the timetable: the desks, panels, neighbour
    // lines and timetable windows refer to them, so they go last.
    std::unique_ptr<TLSSP> FLSSP;
    std::unique_ptr<TMRJ> FMRJ;
    // The event recorder and duty statistics; holds the station model.
    std::unique_ptr<TRejStat> FRejStat;
    // The outdoor-device test window's logic, made on the first Shift+Alt+U.
    std::unique_ptr<TSymUZ> FSymUZModul;
    // The line blocks, and the desk: the relay desk of a post of kind "E"
    // (of a table interlocking, else of a route interlocking) or the
    // workstation of a kind of FRodzajeStanowisk; at most one of the three,
    // which refers to them and to the station model and goes first.
    std::unique_ptr<TLBL> FLBL;
    std::unique_ptr<TMNET> FMNET;
    std::unique_ptr<TMNEG> FMNEG;
    std::unique_ptr<TStanowiskoSesji> FStanowisko;
    // The workstation's kind ("EB3", "EB300", "C900"): its windows'
    // registered names are "MN" + kind + "_" + their index.
    std::string FRodzajStanowiska;
    // The crossing panels of the post configuration: ERP panels, ERP-6
    // terminals, the remote crossing panel, the category-A crossing panel.
    std::unique_ptr<TUZKERP> FUZKERP;
    std::unique_ptr<TUZKERP6> FUZKERP6;
    std::unique_ptr<TUZKRASP> FUZKRASP;
    std::unique_ptr<TPKatA> FPKatA;
    // The workstation kinds the session start makes a desk for.
    std::vector<TWierszStanowiska> FRodzajeStanowisk = RodzajeStanowisk();
    // The desk's field interface (owned by the desk); nullptr without one.
    TIntfUZ* FIntfUZ = nullptr;
    // The automatic route setting, with the line blocks as it asks them.
    std::unique_ptr<TLBLDlaANP> FLBLDlaANP;
    std::unique_ptr<TMRJDlaANP> FMRJDlaANP;
    std::unique_ptr<TANP> FANP;
    // The adjacent-track dialog (individual mode).
    std::unique_ptr<TKnTorSzl> FKnTorSzl;
    // The switchboard window of the conversations, and the conversation
    // model, which binds it and goes first.
    std::unique_ptr<TCentralkaSLK> FCentralkaSLK;
    std::unique_ptr<TCentralkaKTE> FCentralkaKTE;
    std::unique_ptr<TMLTR> FMLTR;
    // Network telephony: the voice link and its timer, the hook-switch
    // detector, the network mode's switchboard window.
    std::unique_ptr<TPJTel> FPJTel;
    std::unique_ptr<TSRKTimer> FPJTelTimer;
    std::unique_ptr<TKSTel> FKSTel;
    std::unique_ptr<TCentralkaSLK> FCentralkaSLKSieci;
    // The written orders and the train-radio sets (none without an "rtel"
    // line).
    std::unique_ptr<TMRoz> FMRoz;
    std::unique_ptr<TRTEL> FRTEL;
    // The module manager's telephone module, found when there is no
    // switchboard; not owned.
    ITel* FModulTel = nullptr;
    // The neighbour lines with their simulated posts; they take events of
    // the station model and the conversation model and go before both.
    std::unique_ptr<TLPost> FLPost;
    // The timetable extract and the dispatcher support.
    std::unique_ptr<TWRJ> FWRJ;
    std::unique_ptr<TSWDR> FSWDR;
    // The extra trains, with the neighbour lines as they ask them.
    std::unique_ptr<TUPLinie> FUPLinie;
    std::unique_ptr<TUruchPoc> FUruchPoc;
    // The fault list and the repair crew, which refers to it.
    std::unique_ptr<TLUst> FLUst;
    std::unique_ptr<TUsuwUst> FUsuwUst;
    // The last state given per element, by kind (PowtSRK): points,
    // derailers, light signals, sections, line blocks, crossings.
    std::array<TOUArrayOfInteger, 6> FStanyElem;
    // The sections' trains last given (PowtSRK), sorted, by section.
    std::vector<TOUArrayOfString> FPociagiOdcinkow;
    // The train-number fields of the route interlocking mirrored to the
    // network: the track and the numbers last sent or received for it.
    struct TListaPIP {
        int32_t Tor = -1;
        TOUArrayOfString Numery;
    };
    std::vector<TListaPIP> ListyPIP;
    // What the recorder last recorded: points and derailers in alarm and
    // their positions (by the route interlocking's switch), signal aspects
    // (by its signal) and section occupancy (1 occupied, by the station
    // model's section).
    TOUArrayOfInteger ZwrAlarm;
    TOUArrayOfInteger ZwrPolozenie;
    TOUArrayOfInteger SygnStan;
    TOUArrayOfInteger ItStan;
    // The fault rate of the user settings (0: no random faults), and the
    // start-up defect forced for the next train start (menu).
    float WspUsterek = 0.0f;
    bool WymuszonyDefekt = false;

    // ---- Network session ----
    // The link (network mode only; FNrPolaczenia is its server connection).
    std::unique_ptr<TMKom> FMKom;
    // The connection was up at the last check of the step.
    bool Polaczono = false;
    // The post has been registered with the server (once per run).
    bool Zarejestrowano = false;
    // Milliseconds without a received message while connected.
    int32_t CiszaLacza = 0;
    // The server closed the session (kind 6): no keep-alive, no supervision.
    bool ZamknietoPrzezSerwer = false;
    // The link failed and the program is ending: no further supervision.
    bool ZerwanoLacze = false;

    // ---- Lists of the post configuration ----
    std::vector<std::string> FWpisyPost;
    std::vector<std::string> FWpisyUruchom;
    std::vector<std::string> FWpisyPunktZbl;
    TOUArrayOfString FAliasy;
    TOUArrayOfString FPrzejazdyOust;
    std::vector<TObszarLadunkowy> FObszaryLad;
    std::vector<TUstawienieOkna> FOkna;
    // "okno" lines whose window did not exist at the placement; placed after
    // the module registration.
    std::vector<TUstawienieOkna> FOknaOdlozone;
    std::vector<TOsadzenie> FOsadzenia;
    std::vector<TFormaDodatkowa> FFormy;
    std::vector<TPrzyciskPM> FPrzyciskiPM;
    // View areas for the situation view.
    std::vector<TObszarWidoku> FObszaryWidoku;
    // Lines of the crossing, panel and radio keywords ("ssp", "uzkerp",
    // "uzkerp6", "uzkrasp", "pkata", "rtel") that passed the validity
    // ranges, in file order, for the modules that take them.
    std::vector<std::string> FWpisyUrzadzen;

    // ---- The main window's part of the saved state ----
    // (with the recorder states above)
    std::vector<TCzekaniePodSem> CzekaniePodSem;
    std::vector<TOperacjaLad> OperacjeLad;
    std::vector<TPolaczenieOczekujace> PolaczeniaOczekujace;
    std::vector<TPostojPoc> PostojePoc;
    std::vector<TPunktSKP> PunktySKP;
    // Per level crossing: the last "urg" state, the closure time.
    std::vector<uint8_t> UrgPrzej;
    TOUArrayOfInteger CzasZamknieciaPrzej;
    // The station area each train was last seen in ("name:area").
    TOUArrayOfString ObszaryPoc;

    // ---- Start-file stop and automatic save ----
    // The save command writes here without asking; cleared by a load.
    std::string NazwaPlikuStanu;
    // Minute of the hour of the last automatic save.
    int32_t OstatniaMinutaZapisu = 0;
    // The automatic save's file writes. Czekaj waits for the pending one;
    // a save, a load and the window's end do so themselves.
    TZapisWTle FAutozapis;

    // ---- Fields of the step handler ----
    int32_t DzienSym = -1;
    int32_t MinutaZegara = -1;
    bool ZegarSkok = false;
    int32_t CiszaRejestratora = 10000;
    int32_t Odliczanie200 = 0;
    int32_t Odliczanie1000 = 1000;
    int32_t OdliczanieSekundy = 1000;
    int32_t LicznikModalny = -1;

    // ---- Fields of the main timer ----
    std::vector<TPolecenieAuto> PoleceniaAuto;
    // Crossing-closure countdown, ms.
    int32_t OdliczanieZrg = 0;
    // The time stops at the next full or half hour.
    bool ZatrzymanieCzasu = false;

private:
    // ---- Start-up stages ----
    void UstawWersje();
    void OtworzLog();
    void UstawZasoby();
    void UstawKatalog();
    void UstawMotyw();
    void CzytajLinieKomend();
    void CzytajPlikUstawien();
    void OtworzDzwiek();
    void UtworzUstawienia();
    void UtworzKonsole();
    void UstawFabrykeModulow();
    void UtworzMenedzery();
    void StartIndywidualny();
    // The post's archive (or, where loose files are allowed, its files)
    // exists in "post/" under a name that stays there.
    bool PlikiPosterunkuIstnieja() const;

    // ---- Session-start stages ----
    void OtworzArchiwumPosterunku();
    void UstawZnakWersjiRoboczej();
    void UstalRozklad();
    void UtworzModelStacji();
    void WczytajBazePojazdow();
    void PodajNazwiska();
    void PodlaczZdarzeniaSieci();
    void WczytajUkladStacji();
    void UtworzBlokady();
    void UtworzPodgladSytuacji();
    void UtworzPulpit();
    void PodlaczSluchaczyPrzejazdow();
    void UtworzTabliceStanow();
    void WlaczAutomatyBlokad();
    void UtworzANP();
    void UtworzKontroleTorowSzl();
    void SkonfigurujPodgladSytuacji();
    void UtworzRejestrator();
    void ZerujStanyRejestratora();
    void PodlaczSluchaczyRejestratora();
    void UruchomModelStacji();
    void WybierzPosterunekWMenedzerze();

    // ---- Step-handler stages ----
    void OpublikujCzas(int32_t dt, double czas);
    void PokazCzas(double czas);
    void PokazZegar(double czas);
    void KrokiModulow(int32_t dt, int32_t dtr, double czas);
    void ZapiszWyjatek(const std::string& Komunikat);
    // The new "ERR!" lines of the log go to the server (network mode, link
    // up); the list is emptied in every mode.
    void PrzekazBledy();
    // The server link of the step: long steps, registration, received
    // messages, keep-alive, silence and supervision.
    void LaczeSerwera(int32_t dtr, double czas);
    void Zarejestruj();
    // This instance's own line blocks: in the network mode kind 41 for
    // each (the registration), otherwise each a line track of the
    // adjacent-track dialog (the session start).
    void RejestrujBlokady();
    // A server's save (kind 4) or load (kind 5) of the state; a refused name
    // or a failure is logged as an "ERR!" line.
    void ZapisStanuSerwera(const std::string& Nazwa);
    void OdczytStanuSerwera(const std::string& Nazwa);
    // Sends a message of the kind with one text.
    void WyslijTekst(uint8_t Rodzaj, const std::string& Tekst);
    // The link is lost or silent too long: the box, then the program ends.
    void AwariaLacza();
    void Odliczania(int32_t dt, int32_t dtr);
    void PompaKomunikatow();

    // ---- Session links ----
    // The line block's new state code: kept, logged and recorded.
    void ZapiszStanBlokady(int32_t nb, int32_t Kod);
    // A coupling the supervision waited for happened: it is told once.
    void OglosPolaczenie(const std::string& Nazwa, const char* Zdarzenie);

    // ---- Main-timer stages ----
    void KrokModalny();
    void PoleceniaKonsoli();
    void KlawiszZatrzymaniaCzasu();
    void KlawiszSymUZ();

    // The window of the "okno" name "rozklad": the dispatcher support's
    // with AutoOknoSWDR, else the timetable extract's with AutoOknoWRJ.
    TORVAForm* FormaRozkladu();
    // The window of a module of the "okno" names "slk", "kte" (the
    // switchboards), "uzkerp", "uzkerp6", "uzkrasp", "pkata" (the crossing
    // panels) and "rtel" (the train radio), when the module exists.
    TORVAForm* FormaModulu(const std::string& Nazwa);
    // The crossing panel module of an "osadz" kind; nullptr for another
    // kind or a module not made.
    TPMBaz* PanelOsadzany(const std::string& Rodzaj) const;
    // The view's first window on the screen; nullptr when there is none.
    TPSTEkranOkna* PierwszeOknoPodgladu() const;

    // The archive of the post: FKatalog + "post/" + FPostId + ".ors".
    std::string PlikPosterunku() const;
    // Names of the archives in "post/", without ".ors", sorted.
    TOUArrayOfString ListaPosterunkow() const;
    void Odswiez();

    TOknoGlowneWidok& FWidok;
    TKontrolkiOknaGlownego FKontrolki;
    // The clock window is being dragged from the last pointer position.
    bool FZegarPrzesuwany = false;
    int32_t FZegarX = 0;
    int32_t FZegarY = 0;
    // The pool of driver and staff surnames during the session start.
    TOUArrayOfString FNazwiska;
    bool FUtworzono = false;
};

// The 40 surnames of the simulated drivers and staff.
TOUArrayOfString PulaNazwisk();
