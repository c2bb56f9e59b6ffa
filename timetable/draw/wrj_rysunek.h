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
// The box of a header field in the header picture: from 2 + the widths of
// the columns (the heights of the rows) before it, its columns' widths (its
// rows' heights) less one pixel, so one black pixel stays between fields.
TRect PoleNaglowkaWRJ(const TWRJUklad& Uklad, const TWRJPoleNaglowka& Pole);
// The header of the layout (W.Uklad): Szerokosc x WysokoscNaglowka, black,
// with the fields of the extract's style.
QImage RysujNaglowekWRJ(const TWRJ& Wyciag);
// The remarks: Szerokosc wide, WysWiersza x (wrapped lines + 3) high, in the
// grid's colour; "Uwagi:" and the lines when there is any.
QImage RysujUwagiWRJ(const TWRJ& Wyciag);
