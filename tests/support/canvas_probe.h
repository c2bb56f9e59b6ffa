#pragma once
// Pixel probes for drawing tests, a filter of recorded calls and the texts
// among them that run into each other.

#include <algorithm>
#include <string>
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

// The pairs of recorded texts whose cells, measured in their fonts, overlap
// or touch side by side (touching texts read as one), each pair as "a" at
// x,y and "b" at x,y.
inline std::vector<std::string> TextsRunTogether(const std::vector<TOUCanvasCall>& Calls)
{
    TOUCanvas miara(10, 10);
    std::vector<std::pair<std::string, TRect>> napisy;
    for (const TOUCanvasCall& c : Calls) {
        if (c.Kind != TOUCanvasCall::ckText || c.Text.empty()) continue;
        miara.Font = c.Font;
        const TPoint p = c.Points[0];
        napisy.push_back({c.Text, TRect{p.X, p.Y, p.X + miara.TextWidth(c.Text), p.Y + miara.TextHeight(c.Text)}});
    }
    std::vector<std::string> w;
    for (std::size_t i = 0; i < napisy.size(); ++i) {
        for (std::size_t j = i + 1; j < napisy.size(); ++j) {
            const TRect& a = napisy[i].second;
            const TRect& b = napisy[j].second;
            if (a.Left <= b.Right && b.Left <= a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                w.push_back("\"" + napisy[i].first + "\" at " + std::to_string(a.Left) + "," + std::to_string(a.Top) +
                            " and \"" + napisy[j].first + "\" at " + std::to_string(b.Left) + "," +
                            std::to_string(b.Top));
        }
    }
    return w;
}
