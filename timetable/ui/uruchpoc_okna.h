#pragma once
// The two dialogs "Ustalenie rozkładu jazdy" over the extra-trains module
// (timetable/uruchpoc.h): the "przyslij" dialog (arrival from a neighbouring
// station, closed track, return) and the "uruchom" dialog (an unplanned
// departure). Both are tool windows shown without blocking. They keep no
// state of their own: every control shows a field of the module's dialog
// state, every edit writes it back at once, the lists' choices and the
// buttons call the module. Controls carry object names for tests.

#include <string>
#include <vector>

#include <QDialog>

#include "timetable/uruchpoc.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// What both dialogs share: the tool-window frame, centring, the label and
// edit helpers and the one-pass refresh after an action.
class TUPOknoBaza : public QDialog, public TUPOkno {
public:
    void Pokaz() override;
    void Ukryj() override;
    void Zmieniono() override;

protected:
    TUPOknoBaza(TUruchPoc& Modul, int32_t Wysokosc);
    void closeEvent(QCloseEvent* e) override;

    void Etykieta(const char* Napis, int32_t X, int32_t Y);
    QLineEdit* Edycja(const char* Nazwa, int32_t X, int32_t Y, int32_t W, std::string& Pole);
    QComboBox* Lista(const char* Nazwa, int32_t X, int32_t Y, int32_t W, TUPLista& Model,
                     void (TUruchPoc::*Wybierz)(int32_t));
    QCheckBox* Pole(const char* Nazwa, const char* Napis, int32_t X, int32_t Y, bool& Wartosc);
    void Linia(int32_t Y);
    void Przyciski(int32_t Y);
    // Runs an action on the module, then shows its state once.
    template <class F>
    void Wykonaj(F&& Akcja);
    // Shows the fields of the dialog's state.
    virtual void FPokazStan() = 0;
    virtual void FOK() = 0;
    virtual void FAnuluj() = 0;
    virtual bool FWidoczny() const = 0;

    TUruchPoc& FModul;
    bool FWypelnianie = false;
    bool FWDzialaniu = false;
    std::vector<std::pair<QLineEdit*, std::string*>> FEdycje;
    std::vector<std::pair<QComboBox*, TUPLista*>> FListy;
};

class TUPOknoPrzyslij : public TUPOknoBaza {
public:
    explicit TUPOknoPrzyslij(TUruchPoc& Modul);

private:
    void FPokazStan() override;
    void FOK() override { FModul.OKPrzyslij(); }
    void FAnuluj() override { FModul.AnulujPrzyslij(); }
    bool FWidoczny() const override { return FModul.DlgPrzyslij.Widoczny; }

    QCheckBox* FZamkTor = nullptr;
    QCheckBox* FPowrot = nullptr;
};

class TUPOknoUruchom : public TUPOknoBaza {
public:
    explicit TUPOknoUruchom(TUruchPoc& Modul);

private:
    void FPokazStan() override;
    void FOK() override { FModul.OKUruchom(); }
    void FAnuluj() override { FModul.AnulujUruchom(); }
    bool FWidoczny() const override { return FModul.DlgUruchom.Widoczny; }

    QComboBox* FPrzewoznik = nullptr;
};

// Gives the module both dialogs and the input box of "Odwołaj uruchomienie".
void UzyjOkienUruchPoc(TUruchPoc& Modul);
