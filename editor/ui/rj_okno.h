#pragma once
// The timetable editor's main window: the one timetable being edited with
// its change flag, the file commands (open, save, new, row format, file
// attributes, about, close), the train list and the route of one train
// (rj_okno_wykaz.cpp), and the pages of the traffic and track-occupancy
// diagrams. Every command that changes the timetable ends with
// UstawZmieniono(true); open, save and new clear the flag.
//
// No exception leaves a command: its text is shown in an error box.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>
#include <QStringList>

#include "core/draw/canvas.h"
#include "core/types.h"
#include "editor/md_track_occ_diagram.h"
#include "editor/rj_odcinki.h"
#include "editor/rj_reguly.h"
#include "timetable/mrj.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class TOUAttrGUIIntf;
class TRJDialogi;
class TRJPoleWykresu;
class TfrmAbout;
class TfrmAutoUzup;
class TfrmEdycjaWykr;
class TfrmEdycjaWykrTor;
class TfrmNowyPost;
class TfrmMemoBox;
class TfrmRozWlasc;
class TfrmTrGeneruj;
class TfrmZapiszWykres;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The set-up: the timetable, the grids and their catalogues, the
    // reference Monday; then the timetable named by the first argument, when
    // it names an existing file, is opened without a dialog. Dialogi: how
    // the window asks (nullptr: the real dialogs). Teraz: the wall clock as a
    // day count (nullptr: the system's).
    explicit TfrmMain(const QStringList& Argumenty = {}, std::shared_ptr<TRJDialogi> Dialogi = nullptr,
                      std::function<double()> Teraz = nullptr);
    ~TfrmMain() override;

    TMRJ& MRJ() { return *FMRJ; }
    bool Zmieniono() const { return FZmieniono; }
    // Stores the flag; the status shows "zmieniono" while it is set.
    void UstawZmieniono(bool Value);

    // ---- File commands ----
    // Open: ZPrzycisku runs the open dialog, otherwise the dialog's file name
    // as it stands is opened.
    void btnPlikWczytajClick(bool ZPrzycisku = true);
    void btnPlikZapiszClick();
    void btnPlikNowyClick();
    void btnPlikFormatClick();
    void btnPlikAtrClick();
    void btnInfoClick();

    // ---- Generation, completion and the extract (rj_okno_generuj.cpp) ----
    // The route tab's train generated from its stops and running times.
    void btnTrGenerujClick();
    // The empty attributes of the whole timetable completed by the rules
    // the dialog's options choose.
    void btnAutoUzupClick();
    // A post's extract written as an XHTML page (a name ending ".html") or
    // as tab-separated text.
    void btnPlikWyciagClick();

    // ---- Train list and route (rj_okno_wykaz.cpp) ----
    void OdswiezWykaz();
    void PokazAtrPociagu();
    // Train n (-1: the selected one) takes the train fields; the attribute
    // grid only when it passes its check or Force is set.
    void ZapiszAtrPociagu(int32_t n, bool Force);
    void btnPocNowyClick();
    void btnPocPowielClick();
    void btnPocUsunClick();
    void btnPocWGoreClick();
    void btnPocWDolClick();
    void btnPocSortRClick();
    void btnPocSortTClick();
    void btnPocKolumnyClick();
    void btnTrKolumnyClick();
    void btnPocDniOpisClick();
    void btnPocWyczyscClick();
    void btnPocZapiszClick();
    void OdswiezTrase();
    void btnTrPoprzClick();
    void btnTrNastClick();
    void PokazAtrPunktu();
    // Point k (-1: the selected one) takes the point fields, "+N" times
    // turned into times first.
    void ZapiszAtrPunktu(int32_t k, bool Force);
    // Whether the point's time and minimum-stop fields, and the kilometre
    // among its attributes, hold what may be stored; the first that does
    // not is named in an error box and shows the selected point's value
    // again.
    bool PolaPunktuPoprawne();
    void btnTrNowyClick();
    void btnTrUsunClick();
    void btnTrWGoreClick();
    void btnTrWDolClick();
    void btnTrWyczyscClick();
    void btnTrZapiszClick();
    // The catalogues of the two grids for the chosen group; the values typed
    // stay.
    void UstawOpisyAtrybutow();

    // The selected train and point (indexes, -1 none).
    int32_t WybranyPociag() const { return FWybranyPoc; }
    int32_t WybranyPunkt() const { return FWybranyPkt; }

    // ---- Line sections (rj_okno_wykres.cpp) ----
    // Loads the ".owr" file (ZPrzycisku: chosen in the open dialog, else the
    // dialog's file name as it stands): its sections and alias lines, the
    // timetable's posts made anew from the aliases.
    void btnOdcWczytajClick(bool ZPrzycisku);
    void btnOdcZapiszClick();
    void btnOdcEdytujClick();

    // ---- Track-occupancy page (rj_okno_zajetosc.cpp) ----
    // Loads the ".owt" track lists (ZPrzycisku: chosen in the open dialog,
    // else the dialog's file name as it stands); the posts are replaced only
    // by a file read whole.
    void btnToryWczytajClick(bool ZPrzycisku);
    void btnToryZapiszClick();
    void btnToryEdytujClick();
    // Draws the page into its bitmap (BezOdmalowania: not shown, for an
    // image).
    void RysujWykrTor(bool BezOdmalowania);
    void cbWykrTorPostChange();
    // The post box refilled from the posts, the first chosen.
    void OdswiezPostyWykrTor();
    // Point "tor" of train n at the post becomes Nowy, unless it holds a
    // track other than Stary ("?": any); sets the change flag when changed.
    // Why the track stays, for the user; empty when it changed.
    std::string ZmienTorPociagu(int32_t n, const std::string& Post, const std::string& Stary, const std::string& Nowy);
    void pbxWykresTorResize();
    void pbxWykresTorMouseDown(int32_t x, int32_t y);
    void pbxWykresTorMouseUp(int32_t x, int32_t y, bool Ctrl);
    void pbxWykresTorMouseWheel(int32_t Delta, bool PrawyPrzycisk);

    // ---- Traffic diagram (rj_okno_wykres.cpp) ----
    // Draws the active diagram page (DlaObrazu: into the bitmap resized for
    // an image), or with x, y >= 0 picks the train under that point first.
    void OdswiezWykres(bool DlaObrazu, int32_t x, int32_t y);
    void RysujWykresRuchu(bool DlaObrazu, int32_t x, int32_t y);
    // A change of a diagram control (the twins of both pages kept equal).
    void WykresChange(QObject* Sender);
    // Tag 0 to 5: -1 day, -6 h, -1 h, +1 h, +6 h, +1 day.
    void btnWykrCzasClick(int32_t Tag);
    // Tag 1 the current time, else the centre time.
    void btnUstawDateClick(int32_t Tag);
    // Tag 0 narrower, 1 wider scale.
    void btnWykrZakresClick(int32_t Tag);
    // The plain wheel step: with the right button held a zoom, else a move.
    void PrzewinWykres(int32_t Delta, bool PrawyPrzycisk);
    void tmTimerTimer();
    void pbxWykresResize();
    void pbxWykresMouseDown(int32_t x, int32_t y);
    void pbxWykresMouseUp(int32_t x, int32_t y, bool Ctrl);
    void pbxWykresMouseWheel(int32_t Delta, bool Ctrl, bool Shift, bool PrawyPrzycisk);
    // "Zapisz wykres..." of the traffic page (or, Zajetosc, of the
    // track-occupancy page).
    void btnWykrZapiszObrazClick(bool Zajetosc = false);

    // ---- Diagram view state ----
    int32_t DzienOdniesienia() const { return FDzienOdn; }  // the reference Monday
    double CzasSrodka = 0.0;   // days from that Monday
    double CzasBiezacy = 0.0;
    double Skala = 300.0;      // pixels per hour
    bool SledzZegar = true;    // the current time runs with the clock
    int64_t OstatniTik = 0;
    int32_t NaciskX = -1;      // press position
    int32_t NaciskY = -1;
    TMRJWykresZazn Zaznaczenie;
    int32_t RozszOdj = -1;     // the extension ends of the wheel's retiming
    int32_t RozszPrz = -1;
    double ZakresEkranuOd = 0.0;  // the last screen drawing's window
    double ZakresEkranuDo = 0.0;
    double DlugoscOdcinkaPoziomo = 0.0;  // km of the shown section, per orientation
    double DlugoscOdcinkaPionowo = 0.0;
    TOUCanvas BmpWykres;  // the traffic diagram's bitmap

    TOdcinki Odcinki;
    TOUArrayOfString Aliasy;
    std::string PlikOdcinkowZapis;  // the save dialog's file name

    TTODArrOfPost PostyWykrTor;   // the posts of the track lists
    TTODArrOfTrack ToryWykrTor;   // the chosen post's rows, scaled
    TMdTrackOccDiagram WykresTor;
    TOUCanvas BmpWykresTor;       // the track-occupancy diagram's bitmap
    std::string PlikTorowZapis;   // the save dialog's file name
    // The hit test where the button went down on the track-occupancy page.
    bool TorNacisk = false;
    double TorNaciskCzas = 0.0;
    int32_t TorNaciskTor = 0;
    std::string TorNaciskNazwa;
    int32_t TorNaciskPociag = 0;
    std::string TorNaciskTekst;

    // The dialogs' file names.
    std::string PlikOtwierany;
    std::string PlikZapisywany;
    std::string PlikOdcinkow;
    std::string PlikTorow;
    std::string PlikWyciagu;
    // The column-format lines handed to the writer.
    TOUArrayOfString FormatPliku;
    TOUArrayOfString KolumnyWykazu;
    TOUArrayOfString KolumnyTrasy;
    // Milliseconds of a steady clock for the type-ahead search.
    std::function<int64_t()> Tiki;

    // Controls (their object names are the same).
    QTabWidget* pcMain = nullptr;
    QLabel* lblPlikNazwa = nullptr;
    QLabel* lblStatus0 = nullptr;
    QLabel* lblStatus1 = nullptr;
    QComboBox* cbOpisWlasc = nullptr;
    QTableWidget* sgWykaz = nullptr;
    QTableWidget* sgPocWlasc = nullptr;
    QLabel* lblPocOpis = nullptr;
    QLineEdit* edPocNumer = nullptr;
    QLineEdit* edPocDni = nullptr;
    QLabel* lblTrPociag = nullptr;
    QTableWidget* sgTrasa = nullptr;
    QTableWidget* sgPktWlasc = nullptr;
    QLabel* lblPktOpis = nullptr;
    QLineEdit* edPktNazwa = nullptr;
    QLineEdit* edPktPrz = nullptr;
    QLineEdit* edPktOdj = nullptr;
    QLineEdit* edPktTor = nullptr;
    QLineEdit* edPktLinia = nullptr;
    QLineEdit* edPktTMin = nullptr;
    QLineEdit* edPktTorSzl = nullptr;
    TOUAttrGUIIntf* AtrPociagu = nullptr;
    TOUAttrGUIIntf* AtrPunktu = nullptr;
    TOUAttrGUIIntf* AtrPliku = nullptr;  // made on the first use of the attributes dialog
    QComboBox* cbOdcinek = nullptr;
    QCheckBox* chkWykrCzasBiez = nullptr;
    QCheckBox* chkWykrCiemneTlo = nullptr;
    QCheckBox* chkCzOdc = nullptr;
    QLineEdit* edtCzOdcOd = nullptr;
    QLineEdit* edtCzOdcDo = nullptr;
    QCheckBox* chkWykrCzasPoziom = nullptr;
    QCheckBox* chkWykrNumery = nullptr;
    QCheckBox* chkWykrMinuty = nullptr;
    QComboBox* cbWykrKolor = nullptr;
    QComboBox* cbWykresPrzesun = nullptr;
    QLabel* lblWykresPrzesun = nullptr;
    TRJPoleWykresu* pbxWykres = nullptr;
    QCheckBox* chkWykrTorCzasBiez = nullptr;  // twins on the track-occupancy page
    QCheckBox* chkWykrTorCiemneTlo = nullptr;
    QComboBox* cbWykrTorKolor = nullptr;
    QComboBox* cbWykrTorPost = nullptr;
    QCheckBox* chkWykrTorNumery = nullptr;
    QCheckBox* chkWykrTorMinuty = nullptr;
    QCheckBox* chkWykrTorKonflikty = nullptr;
    QLineEdit* edtWykrTorPrzejscia = nullptr;  // "pokaż przejścia max" in minutes
    TRJPoleWykresu* pbxWykresTor = nullptr;
    TfrmEdycjaWykrTor* frmEdycjaWykrTor = nullptr;
    TfrmNowyPost* frmNowyPost = nullptr;
    QTimer* tmTimer = nullptr;
    TfrmEdycjaWykr* frmEdycjaWykr = nullptr;
    TfrmZapiszWykres* frmZapiszWykres = nullptr;
    TfrmMemoBox* frmMemoBox = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmRozWlasc* frmRozWlasc = nullptr;
    TfrmTrGeneruj* frmTrGeneruj = nullptr;
    TfrmAutoUzup* frmAutoUzup = nullptr;

protected:
    // The close question while unsaved changes exist.
    void closeEvent(QCloseEvent* Event) override;
    // The type-ahead keys of the train list.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ZbudujPlik(QWidget* Strona);
    void btnPlikWczytajZPrzycisku() { btnPlikWczytajClick(true); }
    void ZbudujWykaz(QWidget* Strona);
    void ZbudujTrase(QWidget* Strona);
    void ZbudujWykres(QWidget* Strona);
    void ZbudujZajetosc(QWidget* Strona);
    // The section names in the section box; the first chosen when none is.
    void OdswiezOdcinki();
    void ZastosujAliasy();
    // The time axis length of the bitmap's frame.
    int32_t DlugoscOsiCzasu() const;
    // Runs a command; an exception becomes an error box.
    void Polecenie(const std::function<void()>& Dzialanie);
    void Podlacz(QPushButton* Przycisk, void (TfrmMain::*Dzialanie)());
    // A button of a row; without an action it stays disabled (its command
    // comes with a later page or dialog).
    QPushButton* Przycisk(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const char* Tekst,
                          void (TfrmMain::*Dzialanie)());
    // A button of a row running the command as a command (Polecenie).
    QPushButton* PrzyciskZ(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const char* Tekst,
                           std::function<void()> Dzialanie);
    // The right panel of a page: its title, then (after the caller's fields)
    // "Dodatkowe właściwości:" with the attribute grid, its description label
    // and the buttons "Wyczyść" and "Zapisz".
    QWidget* PanelAtrybutow(QWidget* Strona, const char* Nazwa, const char* Tytul, QVBoxLayout*& Uklad);
    void KoniecPanelu(QWidget* Panel, QVBoxLayout* Uklad, const char* Siatka, QTableWidget*& sg, const char* Opis,
                      QLabel*& lbl, const char* Wyczysc, void (TfrmMain::*WyczyscKlik)(), const char* Zapisz,
                      void (TfrmMain::*ZapiszKlik)());
    // Asks before unsaved changes are dropped (only when there are trains).
    bool MoznaPorzucic(const char* Tytul, const char* Pytanie);
    void UstawKolumny(QTableWidget* Siatka, const TOUArrayOfString& Klucze);
    // A grid's current row after a refill: the first row when it has none,
    // the last when it stood below the rows.
    static int32_t BiezacyWiersz(QTableWidget* Siatka);
    void sgWykazSelectCell(int32_t Wiersz);
    void sgTrasaSelectCell(int32_t Wiersz);
    void WczytajTowarzyszace(const std::string& Plik);

    std::unique_ptr<TMRJ> FMRJ;
    std::shared_ptr<TRJDialogi> FDialogi;
    bool FZmieniono = false;
    int32_t FWybranyPoc = -1;
    int32_t FWybranyPkt = -1;
    bool FOdswiezanie = false;  // a refill sets the grids' rows itself
    TRJSzukanie FSzukanie;
    int32_t FDzienOdn = 0;
};
