#pragma once
// The window "Rejestrator i statystyki" of the event recorder (TRejStat,
// shell/rej_stat.h): a tool window with the tab of recorder lines
// ("Zapisz..." writes them to a text file, "Wyczyść..." empties them) and
// the tab of duty statistics ("Odśwież" shows them again, "Reset" starts a
// new period). Every value label carries its statistic's key in its tag.
// Built once; closing only hides it. The recorder must outlive it.

#include <map>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "shell/rej_stat.h"

class TRejStatOkno : public QWidget {
public:
    TRejStatOkno(TRejStat& RejStat, QWidget* Rodzic);
    // Completes the crossing rows on the first call, refreshes, shows.
    void Pokaz();
    // Writes the statistics into the value labels.
    void Odswiez();
    // The buttons' one handler, by key: 1 save, 2 clear, 3 refresh, 4 reset.
    void Przycisk(int32_t Klucz);

    QTabWidget* Zakladki = nullptr;
    QPlainTextEdit* Zapisy = nullptr;
    QLabel* lblOd = nullptr;
    QLabel* lblDo = nullptr;
    QGroupBox* gbPrzejazdy = nullptr;
    QScrollArea* sbPrzejazdy = nullptr;
    QGroupBox* gbOpoznienia = nullptr;
    QGroupBox* gbUrzadzenia = nullptr;
    // The value labels by key.
    std::map<int32_t, QLabel*> Wartosci;

private:
    QLabel* FEtykieta(QWidget* Rodzic, const QString& Tekst, int32_t Kolumna, int32_t Wiersz, int32_t Klucz);
    QPushButton* FPrzycisk(QWidget* Rodzic, const QString& Tekst, int32_t Lewo, int32_t Klucz);
    void FUlozGrupy();
    void FOdswiezZapisy();

    TRejStat& FRejStat;
    bool FPrzejazdyGotowe = false;
    uint64_t FWersja = ~uint64_t{0};
    QTimer FOdswiezanie;
};
