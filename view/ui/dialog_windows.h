#pragma once
// The dialogs of the situation view on screen: the consist list "Lista
// składów", the consist control window "Kontrola składu", the placing
// dialog "Ustawienie składu" and the written order "Rozkaz pisemny". Each
// shows its model's fields (view/consist_windows.h, view/placing_dialog.h,
// view/consist_orders.h) and calls the model's operations for the user's
// actions; the view's step carries out what they request.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTableWidget>
#include <QWidget>

#include "view/consist_windows.h"
#include "view/placing_dialog.h"

// Fills a table from rows whose first row is the header.
void PSTWypelnijTabele(QTableWidget& t, const std::vector<std::array<std::string, 6>>& wiersze);

class TFormPSTListaOkno : public QWidget, public TPSTOknoFormy {
public:
    explicit TFormPSTListaOkno(TFormPSTLista& model);
    ~TFormPSTListaOkno() override;

    void Pokaz() override;
    void Ukryj() override { hide(); }
    void Zmieniono() override;
    void ModelZniszczony() override { model_ = nullptr; }

    QLabel* lblFiltrPost = nullptr;
    QLineEdit* edtFiltrPost = nullptr;
    QLineEdit* edtFiltrNazwy = nullptr;
    QLineEdit* edtFiltrOdc = nullptr;
    QPushButton* btnWyczysc = nullptr;
    QCheckBox* chkNaWierzchu = nullptr;
    QTableWidget* sgLista = nullptr;
    QPushButton* btnPokaz = nullptr;
    QPushButton* btnKontrola = nullptr;
    QPushButton* btnZamknij = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TFormPSTLista* model_;
    bool wypelnianie_ = false;
};

class TFormPSTSkladOkno : public QWidget, public TPSTOknoFormy {
public:
    explicit TFormPSTSkladOkno(TFormPSTSklad& model);
    ~TFormPSTSkladOkno() override;

    void Pokaz() override;
    void Ukryj() override { hide(); }
    void Zmieniono() override;
    void ModelZniszczony() override;

    QLabel* lblNazwa = nullptr;
    QLabel* lblWartosci[16] = {};
    QTableWidget* sgGrupy = nullptr;
    QPushButton* btnPokaz = nullptr;
    QPushButton* btnZmianaNazwy = nullptr;
    QPushButton* btnRozklad = nullptr;
    QPushButton* btnRozwin = nullptr;
    QCheckBox* chkNaWierzchu = nullptr;
    std::vector<QPushButton*> Przyciski;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TFormPSTSklad* model_;
};

// The input box of the view: the entered text, empty after Cancel.
std::string PSTZapytaj(const std::string& tytul, const std::string& pytanie, const std::string& domyslny);

// Shows the order dialog for the model modally; true when confirmed.
bool PSTPokazRozkaz(TFormPSTRozkaz& model, QWidget* rodzic);

class TFormPSTUstawOkno : public QWidget, public TPSTOknoFormy {
public:
    explicit TFormPSTUstawOkno(TFormPSTUstaw& model);
    ~TFormPSTUstawOkno() override;

    void Pokaz() override;
    void Ukryj() override { hide(); }
    void Zmieniono() override;
    void ModelZniszczony() override { model_ = nullptr; }

    QLineEdit* edtNumer = nullptr;
    QListWidget* lbPojazdy = nullptr;
    QListWidget* lbZestawienie = nullptr;
    QPushButton* btnPojazdyShr = nullptr;
    QPushButton* btnPojazdyShl = nullptr;
    QCheckBox* chkSkladVmax = nullptr;
    QLineEdit* edtSkladVmax = nullptr;
    QLineEdit* edtSkladVpocz = nullptr;
    QCheckBox* chkManewr = nullptr;
    QCheckBox* chkOtworzOknoKn = nullptr;
    QRadioButton* rbUstawSygn = nullptr;
    QRadioButton* rbUstawWskaz = nullptr;
    QLineEdit* edtUstawSygn = nullptr;
    QLineEdit* edtUstawOdl = nullptr;
    QPushButton* btnUstawWskaz = nullptr;
    QPushButton* btnUstawOdwr = nullptr;
    QLabel* lblWskaz = nullptr;
    QComboBox* cbUstawPost = nullptr;
    QLabel* lblUstawPost = nullptr;  // "post.:", shown with its box
    QPushButton* btnUstaw = nullptr;
    QPushButton* btnUsun = nullptr;
    QComboBox* cbPrzyjPost = nullptr;
    QLabel* lblPrzyjPost = nullptr;
    QComboBox* cbZKier = nullptr;
    QComboBox* cbPoTorze = nullptr;
    QLineEdit* edtZwloka = nullptr;
    QCheckBox* chkNaTorZmk = nullptr;
    QCheckBox* chkBezZapow = nullptr;
    QPushButton* btnPrzyjazd = nullptr;
    QPushButton* btnZamknij = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The edits' texts into the model before a button acts.
    void Pobierz();

    TFormPSTUstaw* model_;
    bool wypelnianie_ = false;
};
