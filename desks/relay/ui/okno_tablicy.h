#pragma once
// The window of a fuse and control board (desks/relay/tablica_nastawcza.h):
// "Tablica kontrolna/bezpieczników nastawczych" with the group "Bezpieczniki
// nastawcze" (a check box per fuse, four columns filled column by column)
// and the group "Napięcie nastawcze" (per voltage group its name, its state
// field "ZAŁ." or "ODŁ." and the buttons "wN" and "oN"). Built once from the
// board's lists with the states the board holds; then it shows what the
// board gives it and passes the user's clicks to the board.

#include <vector>

#include <QWidget>

#include "desks/relay/tablica_nastawcza.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// Makes fuse boards open this window.
void InstallFuseBoardWindows();

class TTablNastOkno : public QWidget, public TTablNastWidok {
public:
    explicit TTablNastOkno(TTablNast& Tablica);

    void Pokaz(int32_t x, int32_t y) override;
    void UstawStan(int32_t n, bool wl) override;
    void UstawKlucz(int32_t n, bool wl) override;

    QGroupBox* GrupaBN = nullptr;
    QGroupBox* GrupaNN = nullptr;
    // In list order, with the number of their item.
    std::vector<std::pair<QCheckBox*, int32_t>> PolaBN;
    std::vector<std::pair<QLabel*, int32_t>> NazwyNN;
    std::vector<std::pair<QLabel*, int32_t>> StanyNN;
    std::vector<std::pair<QPushButton*, int32_t>> WlaczNN;
    std::vector<std::pair<QPushButton*, int32_t>> WylaczNN;

private:
    TTablNast& FTablica;
};
