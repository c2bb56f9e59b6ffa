#pragma once
// The three windows of the train-number queue window TEBPIP on Qt: the
// queue window "Kolejki w systemie" (tool window, not modal), the train
// picker "Wybierz pociąg do wstawienia" and the target picker "Wybierz
// docelową kolejkę" (both modal, shown with exec()). They show the model's
// controls and hand every user action to it.
//
// InstallEBPIPWindows makes every TEBPIP use them; the program calls it at
// start.

#include <QDialog>
#include <memory>

#include "desks/workstation/ebpip.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QTableWidget;

void InstallEBPIPWindows();

class TEBPIPOknaQt : public TEBPIPOkna {
public:
    explicit TEBPIPOknaQt(TEBPIP& Pip);
    ~TEBPIPOknaQt() override;

    void PokazKolejke() override;
    void ZamknijKolejke() override;
    void ZamknijWszystkie() override;
    void WybierzPociag() override;
    void ZamknijWyborPociagu() override;
    void WybierzCel() override;
    void ZamknijWyborCelu() override;
    void Odswiez() override;

    // The windows and their controls (for the tests).
    QDialog* Kolejka() const { return FKolejka.get(); }
    QDialog* Pociagi() const { return FPociagi.get(); }
    QDialog* Cele() const { return FCele.get(); }
    QCheckBox* Wszystkie = nullptr;
    QComboBox* Wybor = nullptr;
    QListWidget* ListaKolejki = nullptr;
    QTableWidget* Siatka = nullptr;
    QListWidget* ListaCelow = nullptr;

private:
    TEBPIP& P;
    std::unique_ptr<QDialog> FKolejka;
    std::unique_ptr<QDialog> FPociagi;
    std::unique_ptr<QDialog> FCele;
    bool FOdswiezanie = false;
};
