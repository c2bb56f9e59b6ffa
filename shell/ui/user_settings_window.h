#pragma once
// The window "Ustawienia" of the user settings: a tool window built in code
// from the control table of TPUstaw (shell/user_settings.h). Each
// interactive control keeps its key in the property "tag" and sits in the
// list of its kind; the window mirrors the control values that TPUstaw
// keeps, writes the user's edits back there and passes slider moves and
// button clicks on. Closing the window only hides it.
//
// No exception leaves a handler into Qt's event loop: a failing button
// (the settings file cannot be written) shows an error box.

#include <vector>

#include <QWidget>

#include "shell/user_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class TfrmUstawienia : public QWidget, public TPUstawWidok {
    Q_OBJECT
public:
    TfrmUstawienia(TPUstaw& Ustawienia, QWidget* Rodzic);

    // ---- TPUstawWidok ----
    bool Widoczne() const override { return isVisible(); }
    void Pokaz() override;
    void Zamknij() override { hide(); }
    void KontrolkiZmienione() override;

    // The control of the kind with the key (the last one made); nullptr
    // when there is none.
    QWidget* Kontrolka(TRodzajKontrolkiUstawien Rodzaj, int32_t Klucz) const;

    // The controls by kind, in the order they were made.
    std::vector<QLabel*> Etykiety;
    std::vector<QLineEdit*> Edycje;
    std::vector<QCheckBox*> Pola;
    std::vector<QSlider*> Suwaki;
    std::vector<QPushButton*> Przyciski;

private:
    void UtworzKontrolki();

    TPUstaw& FUstawienia;
};
