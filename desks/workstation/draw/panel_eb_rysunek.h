#pragma once
// The face of an EB workstation's panel (menu-bar buttons, paging buttons,
// warning plates, "Online in:"): flat or with a raised or pressed edge, an
// optional border, the hover colours, and its caption: centred text, arrows
// for "<<", "<", ">", ">>", or "Online in: …" at the left with a refresh
// symbol; and the shape of its rounded corners. Colours are 0x00BBGGRR
// (system colours resolved here). A QGuiApplication must exist.

#include <cstdint>
#include <string>

#include <QImage>

#include "core/draw/canvas.h"

// What the face shows.
struct TWygladPaneluEB {
    int32_t Szer = 0;
    int32_t Wys = 0;
    TColor Kolor = 0xF0F0F0;        // the face
    TColor KolorAkt = 0xF0F0F0;     // the face while hovered
    TColor KolorRamki = 0xFFFFFF;
    TColor KolorRamkiAkt = 0xFFFFFF;
    int32_t Ramka = 1;              // border width; 0 none
    int32_t RamkaAkt = 1;
    int32_t Wypukly = 0;            // edge depth: positive raised, negative pressed
    TColor KolorWyp = -1;           // the edge's base colour; -1 the face's
    bool Najechany = false;         // hovered (and a button)
    std::string Podpis;
    TOUFont Czcionka;               // its colour draws the caption and arrows
};

// Paints the face over the whole canvas (Szer x Wys from its top left).
void RysujPanelEB(TOUCanvas& Canvas, const TWygladPaneluEB& W);

// The shape of a panel with rounded corners of radius Promien: white where
// the panel is, black in each corner outside its quarter circle.
QImage MaskaPaneluEB(int32_t Szer, int32_t Wys, int32_t Promien);
