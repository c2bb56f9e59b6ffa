#pragma once
// The C900 workstation's windows on Qt: one top-level window per window of
// the layout file, placed by its rules. A picture window shows its bitmap,
// painted by RysujOknoC900 whenever the step asks; the register window
// holds the event register ("Rejestr zdarzeń") with its header (date, title,
// page), the grid of entries in their colours with a line under every 27th
// row, the scroll buttons and the two filters.
//
// InstallC900Windows makes the model's windows factory (UtworzOknaC900)
// build these; the program calls it at start. A QApplication must exist.

#include <QColor>
#include <cstdint>

void InstallC900Windows();

// The platform's virtual key code the workstation reads for a Qt key
// (Enter 13, Escape 27, Backspace 8, digits 48-57, letters 65-90, ","
// 188, "-" 189, "." 190); 0 for any other key.
uint16_t KlawiszC900(int Klawisz);

// The register grid's background and alternate row colours for a platform
// window colour: white and 0xE8E8E8 when its red component is 128 or more,
// else 0x202020 and 0x303030 (as 0x00BBGGRR).
void KoloryRejestruC900(const QColor& KolorOkna, int& Tlo, int& Naprzemienne);
