// The screen geometry of a diagram: when it is rebuilt and in what order.

#include "desks/diagram/pkw.h"

void TPKW::PrzeliczGeometrie(bool Wymus, float Zoom)
{
    if ((Zoom == FZoom && !Wymus) || FZmiany)
        return;
    FZoom = Zoom;
}
