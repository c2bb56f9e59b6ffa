#pragma once
// The cells of the dispatcher-support grids painted on a canvas: the common
// cell painter with its dark colour scheme, header gradient, text cut with
// "...", and frame; the check boxes and ticks; the indicator column of the
// early versions. What a cell shows comes from timetable/swdr_kolumny.h.
//
// Colours are $BBGGRR. Text widths and cuts count UTF-8 characters and
// never split one. User-interface thread only (the canvas measures text).

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "timetable/swdr_kolumny.h"

// What the painter needs besides the cell: the version year, the dark
// scheme, the grid's colour and the platform's colours (from its palette,
// converted to $BBGGRR).
struct TSWDRKontekst {
    int32_t Rok = 2024;
    bool KoloryCiemne = false;
    TColor KolorSiatki = kSWDRKremowy;
    TColor KolorPrzycisku = 0xF0F0F0;  // button face
    TColor CienPrzycisku = 0xA0A0A0;   // button shadow
    TColor PodswietleniePrzycisku = 0xFFFFFF;
    TColor TekstOkna = 0x000000;
};

// The common painter. Alignment 255 left, 0 centred, 1 right; Gradient and
// Ramka -1 when none.
void RysujKomorke(TOUCanvas& C, const TRect& R, TColor Gradient, TColor Ramka, TColor KolorTekstu, TColor Pioro,
                  TColor Tlo, uint8_t Wyrownanie, bool Pogrubiona, const std::string& Tekst, const TSWDRKontekst& K);
// A check-box or tick cell: 0 empty box, 1 ticked box, 2 background only,
// 3 tick.
void RysujZnacznik(TOUCanvas& C, const TRect& R, int32_t Rodzaj, TColor Kolor, const TSWDRKontekst& K);
// A cell of the indicator column, with the arrow of the selected row.
void RysujWskaznik(TOUCanvas& C, const TRect& R, bool Strzalka, const TSWDRKontekst& K);
// A described cell: its grid lines, then its mark, indicator or text.
void RysujKomorkeSWDR(TOUCanvas& C, const TRect& R, const TSWDRKomorka& Komorka, const TSWDRKontekst& K);
// The width a cell Szerokosc pixels wide gives its text: 4 pixels less above
// 40, 2 less above 30.
int32_t MiejsceNaTekstSWDR(int32_t Szerokosc);
// The font a described cell writes its text in.
TOUFont CzcionkaKomorkiSWDR(const TSWDRKomorka& Komorka);
// The text as it fits Szerokosc pixels in the canvas font: whole, or cut
// character by character and followed by "...".
std::string TekstWKomorce(const TOUCanvas& C, const std::string& Tekst, int32_t Szerokosc);
