#pragma once
// The window "VIVA - SWDR" over the screen's model TFormSWDR
// (timetable/swdr_forma.h): the pages "Wykaz pociągów", "Opis pociągu" and
// "Trasa pociągu" with the controls the model names, placed by the model's
// layout (TFormSWDR::Uklad), the two grids painted cell by cell
// (timetable/ui/swdr_siatka.h), the confirmation menu, the time-entry
// dialog and the legend window. The window holds no state of its own: it
// shows the model's fields, writes the user's input back and calls the
// model's handlers. Nothing here processes pending events or runs a step;
// a repaint only reads the record arrays, checking every index.
//
// Create the window before the owner configures the screen, so that the
// platform's colours are known when the version year is applied.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <QWidget>

#include "timetable/draw/swdr_rysunek.h"
#include "timetable/swdr_forma.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFormSWDRLegendaOkno;
class TFormSWDRWprCzasOkno;
class TSWDRSiatkaWidok;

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
    void PokazWprCzas(bool Modalnie) override;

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
    QLineEdit* edtUwagiWlWykaz = nullptr;
    QLineEdit* edtNumerFiltr = nullptr;
    QPushButton* sbNumerFiltr = nullptr;
    QLabel* lblInfoDodZ = nullptr;
    QLabel* lblInfoDodDo = nullptr;
    QLabel* lblInfoDodP = nullptr;
    QCheckBox* chkDaty = nullptr;
    QLabel* pnlZegarSWDR = nullptr;
    TSWDRSiatkaWidok* sgWykaz = nullptr;
    QPushButton* sbDodajGodz = nullptr;
    QPushButton* sbOpisOznaczen = nullptr;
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
    TSWDRSiatkaWidok* sgTrasa = nullptr;
    QMenu* pmZatwierdz = nullptr;
    std::unique_ptr<TFormSWDRWprCzasOkno> OknoWprCzas;
    std::unique_ptr<TFormSWDRLegendaOkno> OknoLegendy;
    // Every control the layout places, by its name.
    std::map<std::string, QWidget*> Kontrolki;

protected:
    bool eventFilter(QObject* Obj, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    template <typename T>
    T* Dodaj(const char* Nazwa, QWidget* Rodzic);
    void Filtr();
    void UstawKolory();
    void Rozmiar();
    TSWDRKontekst Kontekst() const;

    TFormSWDR& F;
    bool FWypelnia = false;
};
