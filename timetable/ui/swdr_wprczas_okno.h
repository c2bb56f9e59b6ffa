#pragma once
// The dialog "Rzeczywisty czas przyjazdu i odjazdu pociągu" over its model
// TFormSWDRWprCzas (timetable/swdr_wprczas.h): the arrival and departure
// rows (day box, hour and minute edits with their up-down buttons), the
// copy buttons, the add buttons of the extended layout and the three
// buttons at the foot, placed as designed and moved by the model's layout.
// It stays on top; the screen shows it modally or not. Closing it by any
// way closes the model once. Controls carry their designer names.

#include <array>

#include <QDialog>

#include "timetable/swdr_wprczas.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormSWDRWprCzasOkno : public QDialog, public TFormSWDRWprCzasWidok {
public:
    explicit TFormSWDRWprCzasOkno(TFormSWDRWprCzas& Model, QWidget* Parent = nullptr);
    ~TFormSWDRWprCzasOkno() override;

    void Zmieniono() override;
    void Zamknieto() override;

    // One time row's controls.
    struct TWiersz {
        QLabel* Tytul = nullptr;
        QComboBox* cbDzien = nullptr;
        QLineEdit* edtGodz = nullptr;
        QLineEdit* edtMin = nullptr;
        QToolButton* udGodzW = nullptr;  // up
        QToolButton* udGodzN = nullptr;  // down
        QToolButton* udMinW = nullptr;
        QToolButton* udMinN = nullptr;
        QLabel* lblS = nullptr;  // ":"
        QGroupBox* gbDodaj = nullptr;
        QGroupBox* gbDodajTxt = nullptr;
    };
    QLabel* lblNumerRelacja = nullptr;
    TWiersz P;
    TWiersz O;
    QPushButton* sbPrzepisz1 = nullptr;
    QPushButton* sbPrzepisz2 = nullptr;
    QPushButton* btnZapiszPostoj = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnAnuluj = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    void ZbudujWiersz(TWiersz& W, bool Odjazd, const char* Tytul, const char* Sufiks);
    void PokazWiersz(TWiersz& W, const TSWDRWierszCzasu& M, int32_t Gora);

    TFormSWDRWprCzas& FModel;
    bool FWypelnia = false;
};
