#pragma once
// A grid of the dispatcher-support screen on screen: a table view whose
// every cell and header section is painted by the screen's cell painter
// (timetable/draw/swdr_rysunek.h) from the description the model gives
// (timetable/swdr_kolumny.h). Only the visible cells are painted; painting
// reads the model's arrays afresh and never processes pending events.

#include <cstdint>
#include <functional>

#include <QAbstractTableModel>
#include <QTableView>

#include "timetable/draw/swdr_rysunek.h"
#include "timetable/swdr_kolumny.h"

class TFormSWDR;

class TSWDRSiatkaWidok : public QTableView {
public:
    // Opis(kolumna, wiersz) describes a cell (row 0 the header); Siatka
    // gives the grid's columns; Wiersze the number of data rows.
    TSWDRSiatkaWidok(std::function<TSWDRKomorka(int32_t, int32_t)> Opis, std::function<const TSWDRSiatka&()> Siatka,
                     std::function<int32_t()> Wiersze, std::function<TSWDRKontekst()> Kontekst, QWidget* Parent);

    // The rows or columns changed: counts, widths and header height again.
    // The view shows the counts of the last rebuild.
    void Przebuduj();
    int32_t ZbudowaneWiersze() const { return FWiersze; }
    int32_t ZbudowaneKolumny() const { return FKolumny; }
    // A repaint of every visible cell.
    void Odmaluj();
    // Written by the user when they resize a column.
    std::function<void(int32_t Kolumna, int32_t Szerokosc)> OnSzerokosc;

    std::function<TSWDRKomorka(int32_t, int32_t)> Opis;
    std::function<const TSWDRSiatka&()> Siatka;
    std::function<int32_t()> Wiersze;
    std::function<TSWDRKontekst()> Kontekst;

private:
    class TModel;
    TModel* FModel = nullptr;
    bool FPrzebudowa = false;
    int32_t FWiersze = 0;
    int32_t FKolumny = 0;
};
