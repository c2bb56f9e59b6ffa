#pragma once
// The outdoor-device test window "Symulacja stanu urządzeń zewnętrznych": a
// small tool window that stays on top, with the labels and buttons that
// TSymUZ (shell/sym_uz.h) places; a click goes to the logic and the labels
// take their colours again. Closing only hides it.

#include <vector>

#include <QLabel>
#include <QWidget>

#include "shell/sym_uz.h"

class TSymUZOkno : public QWidget {
public:
    TSymUZOkno(TSymUZ& Logika, QWidget* Rodzic);
    // Shows the window when it is hidden.
    void Pokaz();

    std::vector<QLabel*> Etykiety;

private:
    void OdswiezKolory();

    TSymUZ& FLogika;
};
