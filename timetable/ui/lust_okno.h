#pragma once
// The window "Lista usterek" over the fault list (timetable/lust.h): one page
// per category with its object list and a check box or push button per
// fault kind, the status line and the buttons "Usuń wszystkie", "Losowa
// usterka" and "Zamknij". The window keeps no state of its own: it shows
// the list's window state whenever told and hands every click to the list.
// Controls carry object names for tests ("lstObiekty<t>", "kind<tag>",
// "lblStatus", "btnUsunWszystkie", "btnLosowa", "btnZamknij").

#include <vector>

#include <QDialog>

#include "timetable/lust.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QTabWidget;

class TLUstOknoQt : public QDialog, public TLUstOkno {
public:
    explicit TLUstOknoQt(TLUst& Lista);

    void Pokaz(int32_t Left, int32_t Top) override;
    void Ukryj() override;
    void Zmieniono() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct TStrona {
        QListWidget* Lista = nullptr;
        std::vector<QAbstractButton*> Kontrolki;  // by kind number
    };
    void FZbudujStrone(int32_t t);
    void FKlik(int32_t Tag);
    // Runs a user's action on the list, then shows the list's state once.
    template <class F>
    void FWykonaj(F&& Akcja);

    TLUst& FLista;
    QTabWidget* FStrony = nullptr;
    QLabel* FStatus = nullptr;
    std::vector<TStrona> FStronyTypow;
    bool FPokazywanie = false;
    bool FWDzialaniu = false;
};

// Makes the fault list build this window on its first Pokaz.
void UzyjOknaLUst(TLUst& Lista);
