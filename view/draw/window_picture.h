#pragma once
// The picture of one view window: the background layer (the fixed part of
// the station picture, redrawn only after a change of view, size or
// colours) and the front picture composed from it in every step with the
// changing layer, the watermark, the frame, the cross-hair, the information
// text and the blinking stop notice.
//
// User-interface thread only, between simulation steps.

#include "core/draw/canvas.h"
#include "view/view_window.h"

class TSRK;

class TPSTObrazOkna {
public:
    // Composes the front picture for the window's record: its size is the
    // record's picture size. parzystaSekunda: the wall clock shows an even
    // second (the stop notice shows then).
    void Komponuj(const TSRK& model, TPSTOkno& okno, bool parzystaSekunda);

    const TOUCanvas& Tlo() const { return bmpTlo; }
    const TOUCanvas& Obraz() const { return bmpObraz; }

private:
    TOUCanvas bmpTlo{0, 0};
    TOUCanvas bmpObraz{0, 0};
};
