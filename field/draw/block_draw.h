#pragma once
// The diagnostic pictures of the line-block devices: relay boxes and relay
// contacts of each end at fixed places, drawn onto the canvas of a bitmap
// that the caller supplies (its size, brush and font included).
//
// Pen and font use the window-text colour; a lit contact and the label
// beside it are drawn in pure red (255) and the colours return to window
// text afterwards. Captions are bold, centred on their x at y 5. The model
// objects know nothing of drawing: these are free functions over them.
// User-interface thread only.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "field/blc_blocks.h"
#include "field/blcs.h"
#include "field/eap_blocks.h"
#include "field/eaps.h"

// A relay contact at (X, Y) with its label at (X + 5, Y): lit, in red, the
// closed symbol (an arrow pointing up), else the open one (pointing down).
void RysujStyk(TOUCanvas& Canvas, int32_t X, const std::string& Etykieta, bool Zapalony, int32_t Y);
// The caption in bold, centred on X at y 5; nothing for an empty caption.
void RysujPodpis(TOUCanvas& Canvas, int32_t X, const std::string& Podpis);

// One end with its column centred on X.
void Rysuj(TOUCanvas& Canvas, const TBLCS& Koniec, int32_t X, const std::string& Podpis);
void Rysuj(TOUCanvas& Canvas, const TEapS& Koniec, int32_t X, const std::string& Podpis);

// A post alone: side 3 left of X and side 4 right of it, the other way
// round with Odwr.
void Rysuj(TOUCanvas& Canvas, const TBLCO& Post, int32_t X, const std::string& Podpis, bool Odwr);
void Rysuj(TOUCanvas& Canvas, const TEapO& Post, int32_t X, const std::string& Podpis, bool Odwr);

// A whole block: the title centred on the bitmap, end 1 at x 50 and end 2
// at the width - 50, the other way round with Odwr; a post in the middle.
void Rysuj(TOUCanvas& Canvas, const TBLC& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& Tytul, bool Odwr);
void Rysuj(TOUCanvas& Canvas, const TEap& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& Tytul, bool Odwr);
void Rysuj(TOUCanvas& Canvas, const TBLCOds& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& PodpisPost, const std::string& Tytul, bool Odwr);
void Rysuj(TOUCanvas& Canvas, const TEapOds& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& PodpisPost, const std::string& Tytul, bool Odwr);
