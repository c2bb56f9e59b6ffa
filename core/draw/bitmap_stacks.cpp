// The brush and font save stacks of the canvas, beside the pen's.

#include <string>
#include <vector>

#include "core/draw/bitmap.h"
#include "core/types.h"

namespace {

// Parallel vectors: the same index in Colors and Styles is one save. They must be pushed and
// popped together, because the revert tests Colors alone before it reads both.
struct TBrushStack {
    std::vector<TColor> Colors;
    std::vector<TBrushStyle> Styles;
};

// Built like the brush stack, with four vectors of equal length; a new font property needs its own
// vector, push, restore and pop.
struct TFontStack {
    std::vector<TColor> Colors;
    std::vector<std::string> Names;
    std::vector<int32_t> Heights;
    std::vector<TFontStyles> Styles;
};

// The stack is built on the first call, so a save made while other static objects are being
// initialised still finds it ready.
TBrushStack& BrushStack()
{
    static TBrushStack stack;
    return stack;
}

TFontStack& FontStack()
{
    static TFontStack stack;
    return stack;
}

}  // namespace

void NXGSaveBrush(TOUCanvas& Canvas)
{
    TBrushStack& s = BrushStack();
    s.Colors.push_back(Canvas.Brush.Color);
    s.Styles.push_back(Canvas.Brush.Style);
}

void NXGRevertBrush(TOUCanvas& Canvas)
{
    TBrushStack& s = BrushStack();
    if (s.Colors.empty()) throw EORVAError("NXGRevertBrush: missing NXGSaveBrush call");
    Canvas.Brush.Color = s.Colors.back();
    Canvas.Brush.Style = s.Styles.back();
    s.Colors.pop_back();
    s.Styles.pop_back();
}

void NXGSaveFont(TOUCanvas& Canvas)
{
    TFontStack& s = FontStack();
    s.Colors.push_back(Canvas.Font.Color);
    s.Names.push_back(Canvas.Font.Name);
    s.Heights.push_back(Canvas.Font.Height);
    s.Styles.push_back(Canvas.Font.Style);
}

void NXGRevertFont(TOUCanvas& Canvas)
{
    TFontStack& s = FontStack();
    if (s.Colors.empty()) throw EORVAError("NXGRevertFont: missing NXGSaveFont call");
    Canvas.Font.Color = s.Colors.back();
    Canvas.Font.Name = s.Names.back();
    Canvas.Font.Height = s.Heights.back();
    Canvas.Font.Style = s.Styles.back();
    s.Colors.pop_back();
    s.Names.pop_back();
    s.Heights.pop_back();
    s.Styles.pop_back();
}

void NXGSaveBrushPen(TOUCanvas& Canvas)
{
    NXGSaveBrush(Canvas);
    NXGSavePen(Canvas);
}

// Reverting in save order works because brush and pen have separate stacks. If the pen's revert
// throws, the brush has already been restored and popped.
void NXGRevertBrushPen(TOUCanvas& Canvas)
{
    NXGRevertBrush(Canvas);
    NXGRevertPen(Canvas);
}

void NXGSaveBrushPenFont(TOUCanvas& Canvas)
{
    NXGSaveBrushPen(Canvas);
    NXGSaveFont(Canvas);
}

// An error from an earlier revert leaves the font and its stack untouched.
void NXGRevertBrushPenFont(TOUCanvas& Canvas)
{
    NXGRevertBrushPen(Canvas);
    NXGRevertFont(Canvas);
}
