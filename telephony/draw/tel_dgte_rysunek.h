#pragma once
// The touch-screen telephone's face painted on its buffer (the module's
// drawing bitmap): the header, the display band with the call status, the
// missed calls, the connected line, the date and the title, and the keys by
// kind (line and group keys as horizontal gradients of their state colour,
// framed keypad, release, audio and function keys, tabs, icons, captions
// fitted to the key). A full repaint paints everything; otherwise the
// display band and the dirty keys. Icons come from "TelDGT.ors".

#include <map>
#include <string>

#include <QImage>

#include "core/draw/canvas.h"
#include "telephony/tel_dgte.h"

// What the painter keeps between repaints: the icons loaded and the cached
// faces of idle and connected line keys (one size, one colour mode each).
struct TPamiecDGTE {
    std::map<std::string, QImage> Ikony;
    QImage Bezczynny;
    bool BezczynnyCiemny = false;
    QImage Polaczony;
    bool PolaczonyCiemny = false;
};

// The colour of key K's background for its state (0x00BBGGRR).
TColor KolorKlawiszaDGTE(const TDGTButton& K, bool Ciemny);

// Paints the buffer (its size is the module's picture) and clears the
// repainted keys' dirty marks.
void RysujDGTE(TOUCanvas& Bufor, TSimMdTelDGTE& M, bool Pelne, TPamiecDGTE& Pamiec);
