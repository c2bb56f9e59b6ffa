#pragma once
// The window "VIVA - SWDR" over the screen's model TFormSWDR
// (timetable/swdr_forma.h): the pages "Wykaz pociągów", "Opis pociągu" and
// "Trasa pociągu" with the controls the model names. The window holds no
// state of its own: it shows the model's fields, writes the user's input
// back and calls the model's handlers. The grids show the model's records
// as plain text cells. Nothing here processes pending events or runs a
// step: a repaint only reads the record arrays, checking every index.
// Controls carry their designer names as object names.

#include <cstdint>

#include <QWidget>

#include "timetable/swdr_forma.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class TFormSWDROkno : public QWidget, public TFormSWDRWidok {
public:
    // 783 x 508, hidden; attaches itself as the model's view (and detaches
    // when destroyed). The model must outlive the window.
    explicit TFormSWDROkno(TFormSWDR& Model, QWidget* Parent = nullptr);
    ~TFormSWDROkno() override;

    bool WidoczneNaEkranie() const override;
    int32_t WierszeWykazuWidoczne() const override;
    void OdmalujWykaz() override;
    void OdmalujTrase() override;
    void Zmieniono() override;
    void PokazOkno(int32_t X, int32_t Y) override;

    QTabWidget* pgcSWDR = nullptr;
    QComboBox* cbStacja = nullptr;
    QLineEdit* edtCzasPobr = nullptr;
    QRadioButton* rbPotwWszystkie = nullptr;
    QRadioButton* rbPotwPotwierdz = nullptr;
    QRadioButton* rbPotwNiePotwierdz = nullptr;
    QRadioButton* rbPocWszystkie = nullptr;
    QRadioButton* rbPocUruchKoncz = nullptr;
    QRadioButton* rbPocUruch = nullptr;
    QRadioButton* rbPocKoncz = nullptr;
    QRadioButton* rbPocKurs = nullptr;
    QLineEdit* edtUwagiWykaz = nullptr;
    QGroupBox* gbUwagiWl = nullptr;
    QLineEdit* edtUwagiWlWykaz = nullptr;
    QLineEdit* edtNumerFiltr = nullptr;
    QPushButton* sbNumerFiltr = nullptr;
    QGroupBox* gbInfoDod = nullptr;
    QLabel* lblInfoDodZ = nullptr;
    QLabel* lblInfoDodDo = nullptr;
    QLabel* lblInfoDodP = nullptr;
    QCheckBox* chkDaty = nullptr;
    QLabel* pnlZegarSWDR = nullptr;
    QTableWidget* sgWykaz = nullptr;
    QPushButton* sbDodajGodz = nullptr;
    QLabel* pnlZapisano = nullptr;
    QLabel* lblLPoc = nullptr;
    QLineEdit* edtNumer = nullptr;
    QLineEdit* edtNazwa = nullptr;
    QLineEdit* edtRodzaj = nullptr;
    QLineEdit* edtPrzewoznik = nullptr;
    QLineEdit* edtTyp = nullptr;
    QLineEdit* edtStPocz = nullptr;
    QLineEdit* edtStKonc = nullptr;
    QLineEdit* edtRodzajRJ = nullptr;
    QPlainTextEdit* memInfoDod = nullptr;
    QPlainTextEdit* memLadunek = nullptr;
    QPlainTextEdit* memUwagi = nullptr;
    QCheckBox* chkSkrajnia = nullptr;
    QCheckBox* chkTWR = nullptr;
    QCheckBox* chkTN = nullptr;
    QLabel* lblTrasaOpisPoc = nullptr;
    QLabel* lblTrasaOpisRel = nullptr;
    QTableWidget* sgTrasa = nullptr;

protected:
    bool eventFilter(QObject* Obj, QEvent* Event) override;

private:
    void Filtr();
    void UstawKolory();

    TFormSWDR& F;
    bool FWypelnia = false;
};
