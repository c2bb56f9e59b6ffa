#pragma once
// The windows of a relay desk base (desks/relay/baza_pulpitu.h): the desk
// window "Pulpit nastawczy" with the desk control in a scroll box, the strip
// with the board button "Tablica TK/BN" and the desk menu, and the text
// dialog "Wprowadź treść". They show the base and pass the user's actions to
// it; the base decides.
//
// InstallRelayDeskWindows makes every relay desk base draw its desk with
// TPulpitObraz and open these windows, and every fuse board open its window
// (desks/relay/ui/okno_tablicy.h); the program calls it at start.

#include <QDialog>
#include <QScrollArea>
#include <QWidget>

#include "desks/relay/baza_pulpitu.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TPulpitObraz;
class TPulpitWidget;

void InstallRelayDeskWindows();

// The scroll box of the desk: the mouse wheel moves the vertical scroll bar
// by the wheel's delta / 20 (whole units, towards zero), nothing more.
class TPrzewijaniePulpitu : public QScrollArea {
public:
    explicit TPrzewijaniePulpitu(QWidget* Parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* Event) override;
};

// A 17 x 17 colour square; a click asks for another colour.
class TProbkaKoloru : public QWidget {
public:
    explicit TProbkaKoloru(QWidget* Parent = nullptr);
    int32_t Kolor() const { return FKolor; }  // 0x00BBGGRR
    void UstawKolor(int32_t Kolor);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    int32_t FKolor = 0;
};

// "Wprowadź treść": the text of a new label, its colours, bold and frame.
class TOknoOpisu : public QDialog {
public:
    explicit TOknoOpisu(QWidget* Parent = nullptr);
    // Shows Opis (lines separated by CR LF in Tekst).
    void Pokaz(const TMNBazPOpis& Opis);
    // What the dialog holds now.
    TMNBazPOpis Opis() const;

    QPlainTextEdit* OpisTekst = nullptr;
    TProbkaKoloru* KolorTekstu = nullptr;
    TProbkaKoloru* KolorTla = nullptr;
    QCheckBox* OpisPogrubiony = nullptr;
    QCheckBox* OpisRamka = nullptr;
    QPushButton* OpisOK = nullptr;
    QPushButton* OpisAnuluj = nullptr;
};

class TMNBazPOkno : public QWidget, public TMNBazPWidok {
public:
    // The window (hidden) over the base's desk control drawn by Obraz.
    TMNBazPOkno(TMNBazP& Baza, TPulpitObraz& Obraz);
    ~TMNBazPOkno() override;

    void PokazMenu(int32_t X, int32_t Y, bool Dodaj, bool Kapturek, bool Usun) override;
    bool PytajOpis(int32_t X, int32_t Y, TMNBazPOpis& Opis) override;
    void FokusPrzewijania() override;
    int32_t PozycjaPrzewijania() const override;
    void Pokaz() override { show(); }

    TPrzewijaniePulpitu* Przewijanie() const { return FPrzewijanie; }
    QWidget* PanelDolny() const { return FPanelDolny; }
    QPushButton* PrzyciskTablicy() const { return FPrzyciskTablicy; }
    QMenu* MenuPulpitu() const { return FMenu; }
    TOknoOpisu* OknoOpisu() const { return FOknoOpisu; }
    TPulpitWidget* Pulpit() const { return FPulpit; }
    // The item of the menu (or its submenu) with that tag.
    QAction* Pozycja(int32_t Tag) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TMNBazP& FBaza;
    TPrzewijaniePulpitu* FPrzewijanie = nullptr;
    QWidget* FPanelDolny = nullptr;
    QPushButton* FPrzyciskTablicy = nullptr;
    QMenu* FMenu = nullptr;
    TOknoOpisu* FOknoOpisu = nullptr;
    TPulpitWidget* FPulpit = nullptr;
};
