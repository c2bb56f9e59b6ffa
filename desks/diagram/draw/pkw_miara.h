#pragma once
// The diagram's text measure on the canvas the painter draws with: a text's
// width and height in the font the painter sets for it (a font name, a
// height in pixels at 96 dpi, bold or not). A QGuiApplication must exist.

#include <string>

#include "core/draw/canvas.h"
#include "desks/diagram/pkw.h"

class TPKWMiaraCanvas : public TPKWMiaraTekstu {
public:
    TPKWMiaraCanvas();
    void Mierz(const std::string& Czcionka, int32_t Wysokosc, bool Pogrubiony, const std::string& Tekst,
               int32_t& Szer, int32_t& Wys) override;

private:
    TOUCanvas FCanvas;
};
