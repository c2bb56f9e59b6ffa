#pragma once
// The legend window "Legenda" of the dispatcher-support screen: three
// groups of coloured samples and their explanation lines, placed, shown and
// coloured by the screen's legend layout (TFormSWDR::Legenda). A tool
// window, shown without blocking by "Opis oznaczeń".

#include <map>
#include <string>

#include <QFont>
#include <QWidget>

#include "timetable/swdr_uklad.h"

class QGroupBox;
class QLabel;

// The font of the screen's windows: Arial, 8 points.
QFont CzcionkaOknaSWDR();

class TFormSWDRLegendaOkno : public QWidget {
public:
    TFormSWDRLegendaOkno(const TSWDRUklad& Legenda, QWidget* Parent = nullptr);
    // Places and shows everything as the layout says.
    void Zmieniono();

    std::map<std::string, QLabel*> Etykiety;
    QGroupBox* gbKolory = nullptr;
    QGroupBox* gbWstega = nullptr;
    QGroupBox* gbTypPostoju = nullptr;

private:
    const TSWDRUklad& FLegenda;
};

// Shows a control of a layout on a label: place, visibility, caption, text
// and background colour, font, frame.
void UstawEtykieteSWDR(QLabel& Etykieta, const TSWDRKontrolka& K);
