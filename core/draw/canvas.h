#pragma once
// The canvas the drawing code paints on: a QImage with a pen, a brush and a
// font, and the drawing operations of a classic GDI-style canvas.
//
// Rules the drawing code relies on:
// - colours are 0x00BBGGRR integers (core/colors.h); system colours are
//   resolved with ColorToRGB;
// - a line from A to B covers A and not B; a polyline leaves out its last
//   point; ellipse and rectangle boxes (Left, Top, Right, Bottom) cover the
//   pixels from Left to Right - 1 and from Top to Bottom - 1;
// - a pen of width 1 or less (0 included) draws one-pixel lines;
// - font heights are pixels at 96 dots per inch: a negative height is the
//   character height, a positive one the cell height (ascent + descent),
//   0 the default size; font sizes are points at 96 dpi;
// - antialiasing is off unless Antialiasing is set.
// A QGuiApplication must exist for the text operations.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QImage>
#include <QStaticText>

#include "core/colors.h"
#include "core/rect.h"

class QPainter;

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// The ends of lines drawn with a pen wider than one pixel.
enum TPenEndCap : uint8_t { pecRound, pecSquare, pecFlat };
enum TBrushStyle : uint8_t { bsSolid, bsClear };
// How a polygon that crosses itself is filled: alternate (even-odd) or
// winding (non-zero).
enum TFillRule : uint8_t { frAlternate, frWinding };

// Font styles: a set of these bits.
using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

struct TOUPen {
    TColor Color = 0;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenEndCap EndCap = pecRound;
    bool operator==(const TOUPen&) const = default;
};

struct TOUBrush {
    TColor Color = 0xFFFFFF;
    TBrushStyle Style = bsSolid;
    TFillRule FillRule = frAlternate;
    bool operator==(const TOUBrush&) const = default;
};

// The font name "default" (any case) is the application's own font; other
// names go through SubstituteFont (core/draw/fonts.h).
struct TOUFont {
    std::string Name = "default";
    int32_t Height = 0;
    TColor Color = 0;
    TFontStyles Style = 0;
    int32_t Orientation = 0;  // tenths of a degree, counter-clockwise

    // Size in points: -Height * 72 / 96 rounded (a positive height gives a
    // negative size); SetSize stores Height = -Points * 96 / 72 rounded.
    int32_t Size() const;
    void SetSize(int32_t Points);
    bool operator==(const TOUFont&) const = default;
};

// One drawing operation as the call recorder keeps it, with the pen, brush
// and font in force when it was called.
struct TOUCanvasCall {
    enum TKind : uint8_t {
        ckLine,       // Points: from, to
        ckPolyline,   // Points: the vertices
        ckPolygon,    // Points: the vertices
        ckEllipse,    // Points: the two corners of the box as given
        ckRectangle,  // Points: the two corners as given
        ckFillRect,   // Points: the two corners as given
        ckText,       // Points: the top left of the cell; Text: the text
        ckPicture,    // Points: the two corners of the target
    };
    TKind Kind = ckLine;
    std::vector<TPoint> Points;
    std::string Text;
    TOUPen Pen;
    TOUBrush Brush;
    TOUFont Font;
};

// A colour (system colours resolved) as a Qt pixel value.
QRgb ToQRgb(TColor Color);

class TOUCanvas {
public:
    TOUPen Pen;
    TOUBrush Brush;
    TOUFont Font;
    TPoint PenPos;
    bool Antialiasing = false;
    // When set, every drawing operation appends its call here before it
    // draws. Only tests set it, to check what a pixel cannot show (pen
    // widths, draw order, where a text went).
    std::vector<TOUCanvasCall>* Recorder = nullptr;

    TOUCanvas() = default;
    // A white picture of the given size.
    TOUCanvas(int32_t Width, int32_t Height);
    // Draws on the given picture; formats other than 32-bit RGB are
    // converted to it.
    explicit TOUCanvas(QImage Image);

    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }
    int32_t Width() const { return FImage.width(); }
    int32_t Height() const { return FImage.height(); }
    // New size; what fits of the old picture stays at the top left, the rest
    // is white.
    void SetSize(int32_t Width, int32_t Height);

    void MoveTo(int32_t X, int32_t Y);
    // Line from PenPos to (X, Y), which becomes PenPos.
    void LineTo(int32_t X, int32_t Y);
    void Polyline(std::span<const TPoint> Points);
    // Filled with the brush (by its fill rule), outlined with the pen.
    void Polygon(std::span<const TPoint> Points);
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    // The rectangle in the brush colour, without outline; nothing with a
    // clear brush.
    void FillRect(const TRect& R);

    // The text with the top left of its cell at (X, Y), turned by the font's
    // orientation about that point; a solid brush paints the cell behind it.
    // PenPos moves to (X + text width, Y).
    void TextOut(int32_t X, int32_t Y, const std::string& Text);
    // TextOut clipped to R.
    void TextRect(const TRect& R, int32_t X, int32_t Y, const std::string& Text);
    int32_t TextWidth(const std::string& Text) const;
    int32_t TextHeight(const std::string& Text) const;

    // The picture with its top left at (X, Y).
    void Draw(int32_t X, int32_t Y, const QImage& Picture);
    // The picture scaled to fill R.
    void StretchDraw(const TRect& R, const QImage& Picture);
    // Copies SourceRect of the source (which may be this canvas) into Dest,
    // scaled when the sizes differ.
    void CopyRect(const TRect& Dest, const TOUCanvas& Source, const TRect& SourceRect);

    // The colour of a pixel; -1 outside the picture.
    TColor Pixels(int32_t X, int32_t Y) const;
    // Sets a pixel; nothing outside the picture.
    void SetPixels(int32_t X, int32_t Y, TColor Color);

    // The Qt font for Font (kept, with its metrics and the widths of the
    // texts measured in it, for the last few fonts used).
    QFont QtFont() const;

private:
    friend class TOUCanvasBatch;
    class TPainterScope;
    // A font as the canvas keeps it: colour and orientation left out, as
    // they change neither the Qt font nor the measures.
    struct TFontSlot {
        std::string Name;
        int32_t Height = 0;
        TFontStyles Style = 0;
        bool Antialias = false;
        QFont Font;
        int32_t CellHeight = 0;
        int32_t Ascent = 0;
        // Where a kept layout's top goes for its baseline to fall on Ascent.
        qreal LaidTop = 0;
        std::unordered_map<std::string, int32_t> Widths;
        // Texts laid out once for drawing.
        std::unordered_map<std::string, QStaticText> Laid;
    };

    QImage FImage;
    mutable std::vector<TFontSlot> FFonts;
    mutable size_t FFont = 0;  // the slot last used
    // The painter a TOUCanvasBatch keeps open, if any.
    QPainter* FBatch = nullptr;

    TFontSlot& FontSlot() const;
    int32_t MeasureText(TFontSlot& Slot, const std::string& Text) const;
    bool ThinPen() const;
    void BeginPainter(QPainter& P) const;
    void SetWidePen(QPainter& P) const;
    // One-pixel line from (X0, Y0) towards (X1, Y1), the end left out.
    void ThinLine(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t& PatternPos);
    void PutPixel(int32_t X, int32_t Y, uint32_t Rgb);
    void FillBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor Color);
    void DrawText(int32_t X, int32_t Y, const std::string& Text, const TRect* Clip);
    void Record(TOUCanvasCall::TKind Kind, std::span<const TPoint> Points, const std::string& Text = {});
    void PolyOutline(std::span<const TPoint> Points, bool Closed);
};

// Keeps one painter open on the canvas for its lifetime, so that a long run
// of drawing calls does not start and end a painter for each of them.
// Nothing changes in what is drawn. The canvas's picture must not be
// replaced or resized while a batch is open; batches do not nest.
class TOUCanvasBatch {
public:
    explicit TOUCanvasBatch(TOUCanvas& Canvas);
    ~TOUCanvasBatch();
    TOUCanvasBatch(const TOUCanvasBatch&) = delete;
    TOUCanvasBatch& operator=(const TOUCanvasBatch&) = delete;

private:
    TOUCanvas& FCanvas;
    QPainter* FPainter = nullptr;
};

// The Qt colour of a colour value (system colours resolved).
QColor ToQColor(TColor Color);
