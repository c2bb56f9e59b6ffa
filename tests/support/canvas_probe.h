#pragma once
// Pixel probes for drawing tests, and a filter of recorded calls.

#include <algorithm>
#include <vector>

#include "core/draw/canvas.h"

// Number of pixels of exactly this colour.
inline int CountColour(const TOUCanvas& C, TColor Colour)
{
    int n = 0;
    for (int y = 0; y < C.Height(); ++y)
        for (int x = 0; x < C.Width(); ++x)
            n += C.Pixels(x, y) == Colour;
    return n;
}

// Bounding box of the pixels that differ from Back; Right and Bottom exclusive.
inline TRect InkBox(const TOUCanvas& C, TColor Back)
{
    TRect r{C.Width(), C.Height(), 0, 0};
    for (int y = 0; y < C.Height(); ++y)
        for (int x = 0; x < C.Width(); ++x)
            if (C.Pixels(x, y) != Back) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

// The recorded calls of one kind, in their order.
inline std::vector<TOUCanvasCall> CallsOfKind(const std::vector<TOUCanvasCall>& Calls, TOUCanvasCall::TKind Kind)
{
    std::vector<TOUCanvasCall> w;
    for (const TOUCanvasCall& c : Calls)
        if (c.Kind == Kind)
            w.push_back(c);
    return w;
}
