#pragma once
// The EB300 event and alarm lists' cells: the header cell (orange while its
// filter is active or the pointer is on a filterable column, grey edges, the
// title left with a funnel for a filterable column, centred otherwise), the
// data cells' backgrounds and the alarm icons (the amber warning triangle of
// an active alarm, the green tick of an acknowledged one); and the cells of
// the command history table.

#include <string>

#include "core/draw/canvas.h"

// The header cell R of a list; Ostatnia: the list's last column.
void RysujNaglowekEB300(TOUCanvas& C, const TRect& R, const std::string& Tytul, bool Filtr, bool Podswietlony,
                        bool Ostatnia);

// A data cell's background and text: rows with an odd number (170, 170,
// 170), even ones (160, 160, 160); a selected cell navy with white text, or
// white with black text while the alarm menu is open.
void RysujKomorkeListyEB300(TOUCanvas& C, const TRect& R, int32_t Wiersz, const std::string& Tekst, bool Wybrana,
                            bool MenuOtwarte);

// The alarm icons: column 0 the triangle when Aktywny, column 1 the tick
// when Potwierdzony.
void RysujIkoneAlarmuEB300(TOUCanvas& C, const TRect& R, int32_t Kolumna, bool Aktywny, bool Potwierdzony);

// The command history table's background (255, 235, 205).
constexpr TColor KolorHistoriiEB300 = 0xCDEBFF;

// A cell R of the command history table: row 0 button face with the title
// centred 3 pixels below the top and a raised frame of two rings fading
// inwards; the other rows the table's background with the text 4 pixels
// right of the left edge, one above the top.
void RysujKomorkePolecen(TOUCanvas& C, const TRect& R, int32_t Wiersz, const std::string& Tekst);
