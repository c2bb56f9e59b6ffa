#pragma once
// The pictures of the timetable extract's window: the column header, drawn
// as a printed form (fields in the grid's colour separated by one black
// pixel, texts in one or more lines, some turned by a quarter turn), and the
// remark lines under the table.

#include <cstdint>

#include <QImage>

#include "core/draw/canvas.h"
#include "timetable/wrj.h"

// The grid's font: the application's font at the table's point size.
TOUFont CzcionkaWRJ(const TWRJ& Wyciag);
// The header of the layout (W.Uklad): Szerokosc x WysokoscNaglowka, black,
// with the fields of the extract's style.
QImage RysujNaglowekWRJ(const TWRJ& Wyciag);
// The remarks: Szerokosc wide, WysWiersza x (wrapped lines + 3) high, in the
// grid's colour; "Uwagi:" and the lines when there is any.
QImage RysujUwagiWRJ(const TWRJ& Wyciag);
