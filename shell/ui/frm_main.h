#pragma once
// The simulator's main window: a small window that stays on top, with the
// off-line start panel before a session and the indicator panel (clock,
// day, speed bar, Stop and Start, shortcut buttons) during one; in the
// network mode a digital clock or an analog face in a borderless window that
// the user drags by the face. The logic is TOknoGlowne
// (shell/main_window.h); this window shows its controls, passes the user's
// actions to it and gives it the platform: the model's step timer, the
// window manager, the message pump, the clock drawing, the end of the
// program and the closing timer that ends it after a lost server link.
//
// No exception leaves a handler into Qt's event loop: a user's action that
// fails shows an error box at once, a failed timer tick queues one.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "core/messages.h"
#include "core/ui/console_window.h"
#include "shell/main_window.h"
#include "shell/ui/rej_stat_window.h"
#include "shell/ui/sym_uz_window.h"
#include "view/ui/situation_windows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSlider;
class QTabWidget;
class TfrmAbout;

// A label of the main window at (X, Y), W x H.
QLabel* EtykietaOkna(QWidget* Rodzic, const char* Tekst, int X, int Y, int W, int H);

// The station model's step timer over a precise Qt timer.
class TTimerModeluQt : public TSRKTimer {
public:
    TTimerModeluQt();
    void SetEnabled(bool Enabled) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetInterval(int32_t Ms) override { timer_.setInterval(Ms); }
    int32_t Interval() const override { return timer_.interval(); }
    // One tick: the step. A step that fails queues its error box, so no
    // exception reaches the event loop and the next tick steps again.
    void Tyknij();

private:
    QTimer timer_;
};

class TfrmMain : public QWidget, public TOknoGlowneWidok {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* Parent = nullptr);
    // Closes the console window, then the logic's end, then the widgets.
    ~TfrmMain() override;

    // The window's creation event: the logic's start-up and start path, then
    // the debug console's window. A failure shows an error box.
    void FormCreate();
    TOknoGlowne& Logika() { return *FLogika; }

    // ---- TOknoGlowneWidok ----
    TColor KolorPowierzchniPrzyciskow() const override;
    std::unique_ptr<TSRKTimer> NowyTimerModelu() override;
    std::unique_ptr<TORVAFormManager> NowyMenedzerOkien() override;
    void KontrolkiZmienione() override;
    void RysujZegar(int32_t Godzina, int32_t Minuta, bool Skok) override;
    void PrzetworzKomunikaty() override;
    void ZakonczProgram() override;
    void UruchomTimerZamkniecia(int32_t Ms) override;
    void ZatrzymajTimerZamkniecia() override;
    void ZamknijAktywneOkno() override;
    void PrzesunOkno(int32_t Dx, int32_t Dy) override;
    void PokazSymUZ(TSymUZ& SymUZ) override;
    void PokazRejStat(TRejStat& RejStat) override;
    // The window "Kontrola torów stycznych".
    std::unique_ptr<TKnTorSzlWidok> NoweOknoTorowSzl(TKnTorSzl& Dialog) override;
    void PodlaczWRJ(TWRJ& WRJ) override;
    void PodlaczSWDR(TSWDR& SWDR) override;
    TORVAForm* FormaWRJ(TWRJ& WRJ) override;
    TORVAForm* FormaSWDR(TSWDR& SWDR) override;
    void PodlaczUruchPoc(TUruchPoc& UruchPoc) override;
    void PodlaczLUst(TLUst& LUst) override;
    TORVAForm* FormaPaneli(TPMBaz& Panele) override;
    TORVAForm* FormaRASP(TUZKRASP& RASP) override;
    // The panel's window becomes a child of the extra window's scroll box
    // (frm_main_views.cpp).
    void OsadzPanel(TPMBaz& Panel, int32_t Forma, const TORVAFormBounds& Granice) override;
    TORVAForm* FormaSLK(TCentralkaSLK& Centralka) override;
    TORVAForm* FormaKTE(TCentralkaKTE& Centralka) override;
    void OknaRozkladuZmienione() override;
    void RysujBlokade(const TLBL& LBL, int32_t nb, TOUCanvas& Bmp) override;
    void RysujPostSasiedni(const TLPost& LP, const std::string& Nazwa, TOUCanvas& Bmp) override;
    void UstawPytaniaLP(TLPost& LP) override;
    void RysujKST(TKSTel& KST, TOUCanvas& Bmp) override;
    void RysujMZG(TMNBazPG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie) override;
    void RysujMZGStanowiska(const TMNBazG& Pulpit, TOUCanvas& Bmp, int32_t X0, int32_t Y0, int32_t Komorka,
                            bool Miganie) override;
    void RysujSSP(const TLSSP& LSSP, int32_t i, TOUCanvas& Bmp, bool Wazne) override;
    // The window "Ustawienia", a tool window over this one.
    std::unique_ptr<TPUstawWidok> NoweOknoUstawien(TPUstaw& Ustawienia) override;
    // The application's wait cursor.
    bool Klepsydra() const override;
    void UstawKlepsydre(bool Wlacz) override;
    void PodlaczPSTeren(TPSTeren& Teren) override;
    // The view's, the timetable's, the recorder's and the device test's
    // windows go at once; the extra windows (which may hold a panel module's
    // window) after the modules, when the event loop next runs.
    void ZwolnijOknaSesji() override;
    void PodlaczRozkazy(TMRoz& Rozkazy) override;
    // The description labels' font.
    int32_t SzerokoscOpisu(const std::string& Tekst) const override;
    // The input box of the core (its Cancel gives false).
    bool ZapytajTekst(const std::string& Podpis, const std::string& Pytanie, std::string& Tekst) override;
    std::string PlikDoOdczytu(const std::string& Filtr, const std::string& Folder) override;
    std::string PlikDoZapisu(const std::string& Filtr, const std::string& Folder,
                             const std::string& Nazwa) override;
    // Queued, so that it also works from the start-up.
    void Zamknij() override;
    void PokazOProgramie(const std::string& Wersja, bool Ciemny) override;
    bool PobierzTekst(const std::string& Url, std::string& Tekst) override;
    bool PobierzPlik(const std::string& Url, const std::string& Plik) override;
    // The primary screen (frm_main_windows.cpp).
    TORVAFormBounds EkranGlowny() const override;
    TORVAFormBounds ObszarRoboczyEkranu() const override;
    // The window manager's forms of this window and of the module windows.
    TORVAForm* FormaOknaGlownego() override;
    TORVAForm* FormaPulpitu(TMNBazP& Pulpit) override;
    TORVAForm* FormaPodgladu(TPSTEkranOkna& Okno) override;
    TORVAForm* FormaDodatkowa(int32_t Indeks) override;
    TORVAForm* FormaRozmow(TFormLTR& Okno) override;
    TORVAForm* FormaCentralki(TCentralkaSLK& Centralka) override;
    // The dialogue "Wyczyść okno rozmów...", modal.
    int32_t PytanieCzyszczenia() override;

    // ---- The tab host of the work window ----
    // Docks a window as a page (only after a start from the start panel):
    // normal state, a page captioned with its title, shown; Pozycja >= 0
    // moves every page of that caption to that index.
    void Zadokuj(QWidget* Okno, int32_t Pozycja);
    // Undocks a docked window (only after a start from the start panel and
    // with more than one page) into a floating window offset by I, then
    // runs ZmianaZakladki; a hidden window is shown in every case.
    void Wydokuj(QWidget* Okno, int32_t I);
    // The tab host's page changed (also after docking and undocking).
    void ZmianaZakladki();
    bool Zadokowane(const QWidget* Okno) const;
    // The caption of the current page after the last change.
    const std::string& Zakladka() const { return FZakladka; }

    // ---- The session's windows in the work window (frm_main_views.cpp) ----
    // The desk windows in their order: the relay desk's window, else the
    // workstation's windows; empty without a desk.
    std::vector<QWidget*> OknaPulpitu() const;
    // The communications window; nullptr without the conversations.
    QWidget* OknoRozmow() const;
    // The screen window of view window I; nullptr for none.
    QWidget* OknoPodgladu(int32_t I) const;
    // The extra window of "form" line I (caption and a scroll box filling
    // it), made on its first use; nullptr for a bad index.
    QWidget* OknoFormy(int32_t I);
    // The menu "Widok": 54 undocks the desk windows, 55 the communications
    // window, 57 docks the desk windows at their pages, 58 opens an additional view window, 59 puts the
    // auxiliary view windows back in their places, 60 saves the layout.
    void MenuWidok(int32_t Tag) override;
    // Shows the first hidden additional view window, else opens a new one
    // (with the warning and the limit of the layout rules); its index, or -1
    // when refused.
    int32_t NoweOknoPodgladu();
    // A preview button: opens its auxiliary view window on the first click,
    // then closes or shows it. Anything but a preview button does nothing.
    void KlikPodgladPM(QObject* Nadawca);
    // Places and sizes the auxiliary window of preview button I; nothing
    // for a bad index or a button without its window.
    void UstawOknoPomocnicze(int32_t I);
    // View window I is the window of a preview button (false for I < 0).
    bool OknoPomocnicze(int32_t I) const;
    // Writes FKatalog + "orva.ini": the work window, the desk windows and
    // the visible additional view windows.
    void ZapiszUklad();
    // Reads it back after the start panel's start.
    void WczytajUklad() override;
    // Applies one value to a window (a view window's index, else -1): at
    // least four parts undock it and set the coordinates that are numbers;
    // a fifth "max" maximises, "top" ticks a view window's "na wierzchu".
    void ZastosujOknoUkladu(QWidget* Okno, const std::string& Wartosc, int32_t IndeksPodgladu);
    // The preview buttons of "pmpodglad" lines on the indicator panel, in
    // their order.
    std::vector<QPushButton*> PrzyciskiPM;

    // Indicator panel of a running session.
    QWidget* pnlSymInd = nullptr;
    QLabel* lblSymCzas = nullptr;
    QLabel* lblSymDzien = nullptr;
    QSlider* tbrSymTempo = nullptr;
    QLabel* lblSymTempo = nullptr;
    QPushButton* btnSymStop = nullptr;
    QPushButton* btnSym1x = nullptr;
    // Shortcut buttons: the view's first window, the desk's window, the
    // adjacent-track dialog, and the fault list (with its module).
    QPushButton* btnTorySzl = nullptr;
    QPushButton* btnUsterki = nullptr;
    QPushButton* btnPulpit = nullptr;
    QPushButton* btnPodglad = nullptr;
    // Off-line start panel.
    QWidget* pnlSymUKonfig = nullptr;
    QLabel* lblUKonfig = nullptr;
    QLabel* lblUKonfigPost = nullptr;
    QComboBox* cbUKonfigPost = nullptr;
    QCheckBox* chkUKonfigPelnyEkran = nullptr;
    QPushButton* btnUKonfigStart = nullptr;
    // Start panel of the catalogue.
    QWidget* pnlSymPKonfig = nullptr;
    QLabel* imgPKonfig = nullptr;
    QLabel* lblPKonfigPost = nullptr;
    QListWidget* lbPKonfigPost = nullptr;
    QLabel* lblPKonfigPostOpis[3] = {};
    QLabel* lblPKonfigRJ = nullptr;
    QListWidget* lbPKonfigRJ = nullptr;
    QLabel* lblPKonfigRJOpis[3] = {};
    QLabel* lblPKonfigStartOd = nullptr;
    QComboBox* cbPKonfigStartOd = nullptr;
    QLabel* lblPKonfigData = nullptr;
    QLineEdit* edtPKonfigData = nullptr;
    QLabel* lblPKonfigDyzurny = nullptr;
    QLineEdit* edtPKonfigDyzurny = nullptr;
    QLabel* lblPKonfigLicencja = nullptr;
    QLabel* lblPKonfigLicencjaLink = nullptr;
    QPushButton* btnPKonfigStart = nullptr;
    QPushButton* btnPKonfigAnuluj = nullptr;
    // The work window: main menu and tab host (built with the menu).
    QMenuBar* mnuGlowne = nullptr;
    QTabWidget* tabGlowne = nullptr;
    // The about box, built on its first showing.
    TfrmAbout* frmAbout = nullptr;
    // Clock of the network mode.
    QWidget* pnlCzas = nullptr;
    QLabel* lblCzas = nullptr;
    QLabel* imgZegar = nullptr;
    // 50 ms main timer, 5000 ms watchdog timer.
    QTimer* tmTimerKom = nullptr;
    QTimer* tmTimerWD = nullptr;
    // One-shot: closes the failure box and ends the program.
    QTimer* tmZamkniecie = nullptr;
    // The clock face without hands.
    QImage TarczaZegara;
    std::unique_ptr<TOUDebugConsoleWindow> FOknoKonsoli;
    // The outdoor-device test window, built on its first showing.
    std::unique_ptr<TSymUZOkno> FOknoSymUZ;
    // The recorder's window, built on its first showing.
    std::unique_ptr<TRejStatOkno> FOknoRejStat;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Zdarzenie) override;

private:
    void UtworzKontrolki();
    void UtworzPanelStartowy();
    void OdswiezPanelStartowy();
    // The work window: size, menu, indicator panel at the bottom, tab host.
    void ZbudujOknoPracy();
    void UlozOknoPracy();
    // The module windows docked in the tab host's order, and the preview
    // buttons on the indicator panel.
    void ZadokujOknaSesji();
    // The timetable window of the layout key "OknoRJ" and of the menu's 56:
    // the dispatcher support's with AutoOknoSWDR, else the extract's with
    // AutoOknoWRJ; nullptr for none.
    QWidget* OknoRJ() const;
    // The two timetable windows each with its flag.
    QWidget* OknoSWDRWlaczone() const;
    QWidget* OknoWRJWlaczone() const;
    void UtworzPrzyciskiPM();
    // "dokuj" or the window's bounds with its style.
    std::string WartoscOkna(const QWidget* Okno) const;
    // The items' enabled and checked states.
    void OdswiezMenu();
    void MenuKlik(QObject* Nadawca);
    // Runs a user's action; an exception shows an error box.
    template <class F>
    void Akcja(F&& Dzialanie) {
        try {
            Dzialanie();
        } catch (const std::exception& e) {
            MsgBox("", e.what(), MB_ICONERROR);
        }
    }

    std::unique_ptr<TOknoGlowne> FLogika;
    // The situation view's windows; they go before the view.
    std::unique_ptr<TPSTOknaEkranowe> FOknaPST;
    // The extra windows of "form" lines, by their index.
    std::vector<std::unique_ptr<QWidget>> FOknaForm;
    // The timetable extract's and the dispatcher support's windows; they go
    // before the modules they show.
    std::unique_ptr<QWidget> FOknoWRJ;
    std::unique_ptr<QWidget> FOknoSWDR;
    // The border the window was last given.
    bool FBezRamki = false;
    std::string FZakladka;
};
