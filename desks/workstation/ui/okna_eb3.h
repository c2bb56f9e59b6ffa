#pragma once
// The EB3 workstation's windows on Qt: every screen window "EbiScreen" of
// the layout with its menu bar, top panel (window 0: the station buttons)
// and bottom panel, a picture window's paint box showing its bitmap, the
// register window with the two pages of the event register and the alarm
// list; the command strip (command line, element caption, "Wykonaj",
// "Wyczyść", feedback grid, logo) in the bottom panel of the window last
// clicked and the element menu. The controls show the workstation's model
// and hand every user action to it.
//
// InstallEB3Windows makes every TMNEB3 use them; the program calls it at
// start.

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "desks/workstation/mneb3.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class TMNBazEBPanel;
class TWidokEB3Qt;

void InstallEB3Windows();

// A picture window's paint box: its bitmap at (0, 0); presses go to the
// workstation.
class TObrazEB3 : public QWidget {
public:
    TObrazEB3(TWidokEB3Qt& Widok, int32_t Nr, QWidget* Rodzic);
    QImage Bitmapa;

protected:
    void paintEvent(QPaintEvent* Zdarzenie) override;
    void mousePressEvent(QMouseEvent* Zdarzenie) override;

private:
    TWidokEB3Qt& W;
    int32_t FNr;
};

// One screen window.
class TOknoEB3 : public QWidget {
public:
    TOknoEB3(TWidokEB3Qt& Widok, int32_t Nr);
    int32_t Nr;
    QMenuBar* Menu = nullptr;
    QWidget* PanelGorny = nullptr;
    QWidget* PanelDolny = nullptr;
    QFrame* Linia = nullptr;
    TObrazEB3* Obraz = nullptr;  // picture windows
    QWidget* Rejestr = nullptr;  // the register window

protected:
    void resizeEvent(QResizeEvent* Zdarzenie) override;

private:
    TWidokEB3Qt& W;
};

// One page of the register window.
struct TStronaEB3 {
    QWidget* Strona = nullptr;
    QGroupBox* Filtry = nullptr;
    QLabel* Etykiety[4] = {};
    QComboBox* Listy[4] = {};
    QTableWidget* Siatka = nullptr;
    QPushButton* Strony[4] = {};
};

class TWidokEB3Qt : public TMNEB3Widok {
public:
    explicit TWidokEB3Qt(TMNEB3& Stanowisko);
    ~TWidokEB3Qt() override;

    void NoweOkno(int32_t Nr) override;
    void ZmienioneOkno(int32_t Nr) override;
    void PoUkladzie() override;
    void NowePrzyciskiStacji() override;
    void RysujOkno(int32_t Nr) override;
    void PokazMenu(int32_t X, int32_t Y) override;
    TPoint PunktEkranu(int32_t Okno, int32_t X, int32_t Y) override;
    void PrzeniesPanel(int32_t Nr) override;
    void Odswiez() override;
    void FokusLinii() override;
    void FokusPanelu() override;
    void PokazOkna() override;
    std::vector<TORVAForm*> Formy() override;

    // The register panel laid out for its size.
    void UlozRejestr();

    TMNEB3& S;
    std::vector<std::unique_ptr<TOknoEB3>> Okna;
    QWidget* PanelPolecen = nullptr;
    QFrame* Separator = nullptr;
    QComboBox* LiniaPolecen = nullptr;
    QFrame* RamkaPodpisu = nullptr;
    QLabel* PodpisElementu = nullptr;
    QPushButton* Wykonaj = nullptr;
    QPushButton* Wyczysc = nullptr;
    QLabel* Status = nullptr;
    QTableWidget* Potwierdzenia = nullptr;
    QLabel* Logo = nullptr;
    QMenu* MenuElementu = nullptr;
    QWidget* PanelRejestru = nullptr;
    TStronaEB3 Strony[2];
    QPushButton* Alarmowe[3] = {};
    std::vector<TMNBazEBPanel*> Stacje;
    bool FOdswiezanie = false;
};
