#pragma once
// The Qt window of the adjacent line-track dialog (field/adjacent_tracks.h):
// "Kontrola torów stycznych", 241 x 173 with a fixed border, the track
// choice, "Wyjazd...", the check box "na wierzchu" and the twelve block
// buttons at the places the dialog fixes. It shows the dialog's list and
// passes the user's choice and clicks to it. User-interface thread only.

#include <array>
#include <cstdint>

#include <QDialog>

#include "field/adjacent_tracks.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TKnTorSzlOkno : public QDialog, public TKnTorSzlWidok {
public:
    // A top-level window (the dialog owns it), placed in the middle of the
    // screen, filled with the dialog's list; hidden until Pokaz.
    explicit TKnTorSzlOkno(TKnTorSzl& Dialog);

    void UstawPrzyciski(const std::array<bool, kLiczbaPrzyciskowKTS>& Wlaczone) override;
    void Przesun(int32_t X, int32_t Y) override;
    void Pokaz() override;

    QLabel* EtykietaToru = nullptr;
    QLabel* EtykietaBlokady = nullptr;
    QComboBox* ListaTorow = nullptr;
    QPushButton* PrzyciskWyjazd = nullptr;
    QCheckBox* NaWierzchu = nullptr;
    std::array<QPushButton*, kLiczbaPrzyciskowKTS> Przyciski{};

private:
    void UstawNaWierzchu(bool Wlaczony);

    TKnTorSzl& FDialog;
};

// The dialog makes its window as a TKnTorSzlOkno.
void UzyjOknaQt(TKnTorSzl& Dialog);
