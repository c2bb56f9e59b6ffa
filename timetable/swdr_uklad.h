#pragma once
// The layout of the dispatcher-support screen and of its legend window as
// data: every named control with its place, size, visibility, caption and
// colours, as designed, then moved, shown, hidden, renamed and recoloured
// by the version year (TFormSWDR::UstawWersje) and by the window's size
// (TFormSWDR::FormResize). The windows place their controls by these names.
//
// Places are pixels within the control's parent: the list page's controls
// within the page, the legend panel's labels within the panel, the legend
// window's labels within their group. Colours are $BBGGRR, -1 the
// control's own. User-interface thread only.

#include <cstdint>
#include <map>
#include <string>

#include "core/colors.h"

struct TSWDRKontrolka {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Visible = true;
    std::string Caption;
    TColor Kolor = -1;  // text
    TColor Tlo = -1;    // background
    int32_t Rozmiar = 0;  // font size in points; 0 the default
    bool Pogrubiona = false;
    bool Kursywa = false;
    bool Ramka = false;  // a frame of the text colour around the label

    int32_t Right() const { return Left + Width; }
    int32_t Bottom() const { return Top + Height; }
};

class TSWDRUklad {
public:
    // The control of that name; a name the design does not have is a
    // programming error (std::out_of_range).
    TSWDRKontrolka& operator[](const std::string& Nazwa) { return FKontrolki.at(Nazwa); }
    const TSWDRKontrolka& operator[](const std::string& Nazwa) const { return FKontrolki.at(Nazwa); }
    bool Ma(const std::string& Nazwa) const { return FKontrolki.count(Nazwa) != 0; }
    void Dodaj(const std::string& Nazwa, const TSWDRKontrolka& K) { FKontrolki[Nazwa] = K; }
    const std::map<std::string, TSWDRKontrolka>& Kontrolki() const { return FKontrolki; }

private:
    std::map<std::string, TSWDRKontrolka> FKontrolki;
};

// The screen as designed: the list page's controls and the labels of its
// legend panel, the clock, the route page's labels and legend, the captions
// of the description page.
TSWDRUklad ProjektEkranuSWDR();
// The legend window as designed ("Legenda", 673 x 401): its three groups
// with their samples and lines. Entry N has the sample "lblL" + N and the
// lines "lbl" + N + "1".."3"; the frame sample is "lblRamkaNr1" with the
// lines "lblRamkaNrT1".."3".
TSWDRUklad ProjektLegendySWDR();
