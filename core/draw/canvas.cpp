/*
 * Draws lines, shapes, text and pictures into the QImage that a canvas holds. Box fills and the
 * one-pixel lines, polygons and rectangles drawn without antialiasing are written straight into
 * the pixels; the other shapes, text and pictures go through a QPainter. Each of those calls opens
 * a TPainterScope, which borrows the painter of an open batch or creates one for that call. If a
 * recorder is attached, the drawing calls are noted there before the checks that may end them
 * early. LineTo and text output share the pen position, and text measuring and drawing share a
 * cache of fonts, widths and laid-out glyphs.
 */
#include "core/draw/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "core/draw/fonts.h"

namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int32_t MulDiv(int32_t A, int32_t B, int32_t C)
{
    // The product is formed in 64 bits so that it cannot overflow. Division truncates towards
    // zero, so half of C is added or subtracted by sign: -13 * 72 / 96 gives (-936 - 48) / 96 =
    // -10. C must be positive.
    const int64_t p = static_cast<int64_t>(A) * B;
    const int64_t half = C / 2;
    return static_cast<int32_t>(p >= 0 ? (p + half) / C : (p - half) / C);
}

// These formats store a pixel as one 32-bit QRgb, which PutPixel, ThinLine and FillBox depend on
// when they write through QRgb pointers.
bool IsRgb32(QImage::Format F)
{
    return F == QImage::Format_RGB32 || F == QImage::Format_ARGB32 || F == QImage::Format_ARGB32_Premultiplied;
}

// On and off runs, in pixels, of the dashed one-pixel pens.
std::span<const uint8_t> DashPattern(TPenStyle Style)
{
    // Even positions are drawn runs and odd positions are gaps. Each pattern needs an even number
    // of entries, otherwise two drawn runs would meet where it repeats.
    static constexpr std::array<uint8_t, 2> dash = {18, 6};
    static constexpr std::array<uint8_t, 2> dot = {3, 3};
    static constexpr std::array<uint8_t, 4> dashDot = {9, 6, 3, 6};
    static constexpr std::array<uint8_t, 6> dashDotDot = {9, 3, 3, 3, 3, 3};
    switch (Style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    // The empty pattern of a solid pen means an unbroken line to PatternOn.
    default: return {};
    }
}

// Tells whether step Pos of a line falls in a drawn run. For {9, 6, 3, 6} and Pos 40, the
// remainder by 24 is 16; taking off 9 and 6 leaves 1, which lies in the third run, so the pixel is
// drawn.
bool PatternOn(std::span<const uint8_t> Pattern, uint32_t Pos)
{
    if (Pattern.empty())
        return true;
    uint32_t total = 0;
    for (uint8_t run : Pattern)
        total += run;
    uint32_t p = Pos % total;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (p < Pattern[i])
            return i % 2 == 0;
        p -= Pattern[i];
    }
    return false;
}

QPolygon ToQPolygon(std::span<const TPoint> Points)
{
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(Points.size()));
    for (const TPoint& p : Points)
        poly << QPoint(p.X, p.Y);
    return poly;
}

}  // namespace

// qRgb sets the alpha to 255, so pixels written with this value are opaque in the ARGB formats
// too.
QRgb ToQRgb(TColor Color)
{
    const TColor c = ColorToRGB(Color);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

QColor ToQColor(TColor Color)
{
    return QColor(ToQRgb(Color));
}

// Turns a negative Height into a positive point size at 96 pixels per 72 points: Height -13 gives
// 9.75, rounded to 10. A positive Height gives a negative size.
int32_t TOUFont::Size() const
{
    return -MulDiv(Height, 72, 96);
}

// Stores the negated pixel height: 10 points are 13.33 pixels, so Height becomes -13, which Size
// reads back as 10.
void TOUFont::SetSize(int32_t Points)
{
    Height = -MulDiv(Points, 96, 72);
}

// A negative size counts as 0, and a picture with a zero side is a null QImage; the drawing
// methods test for that or clip everything away.
TOUCanvas::TOUCanvas(int32_t Width, int32_t Height)
    : FImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32)
{
    FImage.fill(Qt::white);
}

// Takes over the picture. Formats other than the three 32-bit ones are converted, since the direct
// pixel writers assume four bytes per pixel.
TOUCanvas::TOUCanvas(QImage Image)
    : FImage(std::move(Image))
{
    if (!FImage.isNull() && !IsRgb32(FImage.format()))
        FImage.convertTo(QImage::Format_RGB32);
}

// Gives the canvas a new white RGB32 picture and keeps the old contents at the top left; whatever
// lies beyond the new size is cut off.
void TOUCanvas::SetSize(int32_t Width, int32_t Height)
{
    QImage next(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!FImage.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, FImage);
    }
    // An open batch paints on FImage, so its painter must be ended before that picture is replaced
    // and started again on the new one. With an empty new picture it stays ended.
    if (FBatch != nullptr)
        FBatch->end();
    FImage = std::move(next);
    if (FBatch != nullptr && !FImage.isNull())
        FBatch->begin(&FImage);
}

// Widths of 0 and below count as one pixel as well.
bool TOUCanvas::ThinPen() const
{
    return Pen.Width <= 1;
}

// Set again for every scope, because Antialiasing may change between two calls that share a batch
// painter.
void TOUCanvas::BeginPainter(QPainter& P) const
{
    P.setRenderHint(QPainter::Antialiasing, Antialiasing);
    P.setRenderHint(QPainter::TextAntialiasing, Antialiasing);
    P.setRenderHint(QPainter::SmoothPixmapTransform, Antialiasing);
}

// The painter of one drawing call: the batch's, brought back to a plain
// state (every call sets the pen, brush and font it uses itself), or one of
// its own.
class TOUCanvas::TPainterScope {
public:
    explicit TPainterScope(TOUCanvas& Canvas)
    {
        // A batch painter still carries what the previous call left behind, such as DrawText's
        // translation and clip or CopyRect's Source mode. Without this reset the next shape would
        // be shifted, clipped or blended wrongly.
        if (Canvas.FBatch != nullptr && Canvas.FBatch->isActive()) {
            FPainter = Canvas.FBatch;
            FPainter->resetTransform();
            if (FPainter->hasClipping())
                FPainter->setClipping(false);
            if (FPainter->compositionMode() != QPainter::CompositionMode_SourceOver)
                FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            // This painter lives in FOwn and ends with the scope, which frees the picture for the
            // next painter.
            FPainter = &FOwn.emplace(&Canvas.FImage);
        }
        Canvas.BeginPainter(*FPainter);
    }
    // FPainter may point into this object's own FOwn, so a copy would refer to the painter of
    // another scope.
    TPainterScope(const TPainterScope&) = delete;
    TPainterScope& operator=(const TPainterScope&) = delete;
    QPainter& operator*() { return *FPainter; }

private:
    std::optional<QPainter> FOwn;
    QPainter* FPainter = nullptr;
};

// Keeps one painter open across several drawing calls. If a batch is already open on the canvas,
// or the picture is empty, no painter is created and an outer batch stays in charge. The canvas
// must outlive the batch, whose destructor writes to it.
TOUCanvasBatch::TOUCanvasBatch(TOUCanvas& Canvas)
    : FCanvas(Canvas)
{
    if (FCanvas.FBatch == nullptr && !FCanvas.FImage.isNull()) {
        FPainter = new QPainter(&FCanvas.FImage);
        FCanvas.FBatch = FPainter;
    }
}

TOUCanvasBatch::~TOUCanvasBatch()
{
    // Only the batch that created the painter may close it; a nested one leaves the outer batch
    // running.
    if (FPainter == nullptr)
        return;
    FCanvas.FBatch = nullptr;
    delete FPainter;
}

// Pens wider than one pixel have the pen's ends (round unless set
// otherwise) and round joins and draw solid lines; their outline runs
// through pixel centres.
void TOUCanvas::SetWidePen(QPainter& P) const
{
    const Qt::PenCapStyle cap = Pen.EndCap == pecFlat     ? Qt::FlatCap
                                : Pen.EndCap == pecSquare ? Qt::SquareCap
                                                          : Qt::RoundCap;
    // The width is raised to at least 1 because Qt treats a pen of width 0 as cosmetic.
    QPen pen(ToQColor(Pen.Color), std::max(Pen.Width, 1), Qt::SolidLine, cap, Qt::RoundJoin);
    // Only antialiased one-pixel pens get dashes here. Qt measures dashes in pen widths, so at
    // width 1 the runs are pixels. Round or square caps would lengthen each dash by half a pixel
    // at both ends, turning 3 on and 3 off into 4 on and 2 off, hence the flat cap.
    if (Antialiasing && ThinPen() && Pen.Style != psSolid) {
        QList<qreal> dashes;
        for (uint8_t run : DashPattern(Pen.Style))
            dashes << run;
        pen.setDashPattern(dashes);
        pen.setCapStyle(Qt::FlatCap);
    }
    P.setPen(pen);
    // Stays in force on the painter, so callers pass plain pixel coordinates after this call and
    // must not shift them again.
    P.translate(0.5, 0.5);
}

void TOUCanvas::PutPixel(int32_t X, int32_t Y, uint32_t Rgb)
{
    if (X < 0 || Y < 0 || X >= FImage.width() || Y >= FImage.height())
        return;
    reinterpret_cast<QRgb*>(FImage.scanLine(Y))[X] = Rgb;
}

// Steps along the longer axis and draws the start point but not the end point, so that joined
// segments do not draw their common pixel twice. PatternPos carries the dash phase from one
// segment to the next.
void TOUCanvas::ThinLine(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, uint32_t& PatternPos)
{
    const int64_t dx = static_cast<int64_t>(X1) - X0;
    const int64_t dy = static_cast<int64_t>(Y1) - Y0;
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    // Also keeps n above zero for the division in the loop.
    if (adx == 0 && ady == 0)
        return;
    const std::span<const uint8_t> pattern = DashPattern(Pen.Style);
    const uint32_t rgb = ToQRgb(Pen.Color);
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady;          // pixels drawn: steps 0 .. n - 1
    const int64_t major0 = xMajor ? X0 : Y0;
    const int64_t minor0 = xMajor ? Y0 : X0;
    // The longer run is not zero here, so the sign is certain. A zero shorter run yields -1, which
    // has no effect because it is multiplied by 0.
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const int64_t minorRun = xMajor ? ady : adx;
    const int64_t majorLimit = xMajor ? FImage.width() : FImage.height();
    const int64_t minorLimit = xMajor ? FImage.height() : FImage.width();
    // Only the steps whose major coordinate lies on the picture are visited.
    int64_t first = 0;
    int64_t last = n - 1;
    // Solves the picture limits for the step number. From X -5 to 10 on a picture 8 wide, first
    // becomes 5 and last 12, which are the columns 0 to 7.
    if (majorStep > 0) {
        first = std::max<int64_t>(first, -major0);
        last = std::min<int64_t>(last, majorLimit - 1 - major0);
    } else {
        first = std::max<int64_t>(first, major0 - (majorLimit - 1));
        last = std::min<int64_t>(last, major0);
    }
    // Fetched once before the loop, since bits() may detach shared pixel data; the loop does not
    // run when the pointer is null.
    uchar* const bits = first <= last ? FImage.bits() : nullptr;
    const qsizetype stride = FImage.bytesPerLine();
    for (int64_t i = first; i <= last; ++i) {
        if (!PatternOn(pattern, static_cast<uint32_t>(PatternPos + i)))
            continue;
        const int64_t major = major0 + majorStep * i;
        // Rounds i * minorRun / n to the nearest integer without fractions. From (0, 0) to (5, 2)
        // the steps 0 to 4 give the rows 0, 0, 1, 1, 2. Counting from the true start keeps the
        // path the same when leading steps are clipped.
        const int64_t minor = minor0 + minorStep * ((2 * i * minorRun + n) / (2 * n));
        // Skips rather than stops, because a slanted line may still enter the picture later.
        if (minor < 0 || minor >= minorLimit)
            continue;
        const int64_t x = xMajor ? major : minor;
        const int64_t y = xMajor ? minor : major;
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
    }
    // Advances by the full length, clipped steps included, so the dashes do not shift when part of
    // the line is off the picture.
    PatternPos += static_cast<uint32_t>(n);
}

// Fills from (X1, Y1) up to but not including (X2, Y2). Callers must order the corners first, as a
// reversed box fills nothing.
void TOUCanvas::FillBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor Color)
{
    const int32_t l = std::max(X1, 0);
    const int32_t t = std::max(Y1, 0);
    const int32_t r = std::min(X2, FImage.width());
    const int32_t b = std::min(Y2, FImage.height());
    if (l >= r || t >= b)
        return;
    const uint32_t rgb = ToQRgb(Color);
    if (l == 0 && t == 0 && r == FImage.width() && b == FImage.height()) {
        FImage.fill(rgb);
        return;
    }
    for (int32_t y = t; y < b; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
        std::fill(line + l, line + r, rgb);
    }
}

// Stores the points and text together with the pen, brush and font as they are at this moment, so
// later changes to the canvas do not alter the entry. Several callers test Recorder themselves to
// avoid building the points for nothing.
void TOUCanvas::Record(TOUCanvasCall::TKind Kind, std::span<const TPoint> Points, const std::string& Text)
{
    if (Recorder == nullptr)
        return;
    Recorder->push_back(TOUCanvasCall{Kind, {Points.begin(), Points.end()}, Text, Pen, Brush, Font});
}

void TOUCanvas::MoveTo(int32_t X, int32_t Y)
{
    PenPos = {X, Y};
}

void TOUCanvas::LineTo(int32_t X, int32_t Y)
{
    const TPoint from = PenPos;
    // Moved before any early return, so a clear pen or an empty picture still advances the
    // position.
    PenPos = {X, Y};
    if (Recorder != nullptr) {
        const TPoint ends[2] = {from, PenPos};
        Record(TOUCanvasCall::ckLine, ends);
    }
    if (Pen.Style == psClear || FImage.isNull())
        return;
    if (ThinPen() && !Antialiasing) {
        // Each call starts the dash pattern anew; Polyline is the way to carry it around corners.
        uint32_t pos = 0;
        ThinLine(from.X, from.Y, X, Y, pos);
        return;
    }
    // A line without length would make the division by l.length() below divide by zero.
    if (from == PenPos)
        return;
    TPainterScope scope(*this);
    QPainter& p = *scope;
    SetWidePen(p);
    if (Pen.EndCap == pecFlat) {
        // Flat ends cover the pixels from the start up to the end point, as
        // a one-pixel line does: both ends move back half a pixel.
        QLineF l(QPointF(from.X, from.Y), QPointF(X, Y));
        // u is half a pixel along the line. From (0, 0) to (10, 0) the ends become -0.5 and 9.5,
        // and SetWidePen's shift moves them to 0 and 10, which covers exactly the pixels 0 to 9.
        const QPointF u = (l.p2() - l.p1()) / l.length() * 0.5;
        p.drawLine(QLineF(l.p1() - u, l.p2() - u));
        return;
    }
    p.drawLine(QPoint(from.X, from.Y), QPoint(X, Y));
}

void TOUCanvas::PolyOutline(std::span<const TPoint> Points, bool Closed)
{
    if (Pen.Style == psClear || Points.empty() || FImage.isNull())
        return;
    if (ThinPen() && !Antialiasing) {
        uint32_t pos = 0;
        for (size_t i = 0; i + 1 < Points.size(); ++i)
            ThinLine(Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y, pos);
        // The closing segment draws the last point, which the loop left out, and stops before the
        // first, which is already drawn. An open outline therefore ends one pixel short of its
        // last point.
        if (Closed && Points.size() > 1)
            ThinLine(Points.back().X, Points.back().Y, Points.front().X, Points.front().Y, pos);
        return;
    }
    TPainterScope scope(*this);
    QPainter& p = *scope;
    SetWidePen(p);
    // A batch painter may still hold the brush of an earlier fill, and drawPolygon would then fill
    // the shape.
    p.setBrush(Qt::NoBrush);
    const QPolygon poly = ToQPolygon(Points);
    if (Closed)
        p.drawPolygon(poly);
    else
        p.drawPolyline(poly);
}

void TOUCanvas::Polyline(std::span<const TPoint> Points)
{
    Record(TOUCanvasCall::ckPolyline, Points);
    PolyOutline(Points, false);
}

void TOUCanvas::Polygon(std::span<const TPoint> Points)
{
    Record(TOUCanvasCall::ckPolygon, Points);
    if (Points.empty() || FImage.isNull())
        return;
    // Fewer than three points enclose no area and get just the outline. The scope closes before
    // PolyOutline opens its own, because a picture takes one active painter at a time.
    if (Brush.Style == bsSolid && Points.size() > 2) {
        TPainterScope scope(*this);
        QPainter& p = *scope;
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(Brush.Color));
        // Shifts the fill by the same half pixel as the antialiased outline so that their edges
        // meet.
        if (Antialiasing)
            p.translate(0.5, 0.5);
        p.drawPolygon(ToQPolygon(Points), Brush.FillRule == frWinding ? Qt::WindingFill : Qt::OddEvenFill);
    }
    PolyOutline(Points, true);
}

void TOUCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{X1, Y1}, {X2, Y2}};
        Record(TOUCanvasCall::ckEllipse, box);
    }
    // The corners are ordered after recording, so the recorder receives them as the caller gave
    // them.
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    const bool fill = Brush.Style == bsSolid;
    const bool outline = Pen.Style != psClear;
    if (X2 - X1 < 1 || Y2 - Y1 < 1 || (!fill && !outline) || FImage.isNull())
        return;
    // The outline runs through the centres of the outermost pixels of the
    // box, so the pixels from X1 to X2 - 1 are covered.
    const QRectF box(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
    TPainterScope scope(*this);
    QPainter& p = *scope;
    p.setBrush(fill ? QBrush(ToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
    // Wide or antialiased outlines use the shifted pen. A one-pixel outline without antialiasing
    // uses a width 0 pen and no shift. An antialiased fill without an outline gets no pen but
    // keeps the shift.
    if (outline && !(ThinPen() && !Antialiasing)) {
        SetWidePen(p);
    } else if (!Antialiasing) {
        // One-pixel outline; without a pen, an outline in the brush colour
        // makes the filled area cover the same box.
        QPen pen(outline ? ToQColor(Pen.Color) : ToQColor(Brush.Color), 0);
        if (outline && Pen.Style != psSolid) {
            QList<qreal> dashes;
            for (uint8_t run : DashPattern(Pen.Style))
                dashes << run;
            pen.setDashPattern(dashes);
        }
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
        p.translate(0.5, 0.5);
    }
    p.drawEllipse(box);
}

void TOUCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{X1, Y1}, {X2, Y2}};
        Record(TOUCanvasCall::ckRectangle, box);
    }
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    if (X2 - X1 < 1 || Y2 - Y1 < 1 || FImage.isNull())
        return;
    // The fill covers the whole box, border included, and the outline is drawn over it afterwards.
    if (Brush.Style == bsSolid)
        FillBox(X1, Y1, X2, Y2, Brush.Color);
    if (Pen.Style == psClear)
        return;
    if (ThinPen() && !Antialiasing) {
        // All four corners coincide in a box of one pixel, and ThinLine draws nothing for segments
        // without length.
        if (X2 - X1 == 1 && Y2 - Y1 == 1) {
            PutPixel(X1, Y1, ToQRgb(Pen.Color));
            return;
        }
        // The right and bottom edges are exclusive: the box (2, 2, 6, 5) has its outline corners
        // at (2, 2), (5, 2), (5, 4) and (2, 4).
        const std::array<TPoint, 4> corners = {
            TPoint{X1, Y1}, TPoint{X2 - 1, Y1}, TPoint{X2 - 1, Y2 - 1}, TPoint{X1, Y2 - 1}};
        PolyOutline(corners, true);
        return;
    }
    TPainterScope scope(*this);
    QPainter& p = *scope;
    SetWidePen(p);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

void TOUCanvas::FillRect(const TRect& R)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{R.Left, R.Top}, {R.Right, R.Bottom}};
        Record(TOUCanvasCall::ckFillRect, box);
    }
    // Any brush style except clear fills here, whereas Rectangle requires a solid one. No outline
    // is drawn, and reversed corners are put in order below.
    if (Brush.Style == bsClear)
        return;
    FillBox(std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom), Brush.Color);
}

// Finds or creates the cache slot for the current font. Colour and orientation are not part of the
// key, since DrawText applies them while drawing. The reference must not be kept across a later
// call, which may clear the list.
TOUCanvas::TFontSlot& TOUCanvas::FontSlot() const
{
    const auto same = [this](const TFontSlot& f) {
        return f.Height == Font.Height && f.Style == Font.Style && f.Antialias == Antialiasing && f.Name == Font.Name;
    };
    // Tries the slot used last before searching; the bound check covers an empty list.
    if (FFont < FFonts.size() && same(FFonts[FFont]))
        return FFonts[FFont];
    for (size_t i = 0; i < FFonts.size(); ++i) {
        if (same(FFonts[i])) {
            FFont = i;
            return FFonts[i];
        }
    }
    constexpr size_t kMaxFonts = 16;
    // The whole list is dropped when a seventeenth font is needed, along with its measured widths
    // and laid-out texts.
    if (FFonts.size() >= kMaxFonts)
        FFonts.clear();
    TFontSlot& f = FFonts.emplace_back();
    f.Name = Font.Name;
    f.Height = Font.Height;
    f.Style = Font.Style;
    f.Antialias = Antialiasing;
    f.Font = MakeQFont(Font.Name, Font.Height, Font.Style, Antialiasing);
    const QFontMetrics metrics(f.Font);
    f.CellHeight = metrics.height();
    f.Ascent = metrics.ascent();
    // drawStaticText positions the top of a layout, drawText its baseline. The difference puts
    // both on the same baseline: with a rounded ascent of 12 and an exact one of 11.6, the top
    // goes to 0.4 and the baseline to 12.
    f.LaidTop = f.Ascent - QFontMetricsF(f.Font).ascent();
    FFont = FFonts.size() - 1;
    return f;
}

// Measuring a text means shaping it, which costs far more than drawing a
// line; a canvas repainted with the same labels measures each once.
int32_t TOUCanvas::MeasureText(TFontSlot& Slot, const std::string& Text) const
{
    // The widths belong to the slot, so a text measured in one font cannot be mistaken for the
    // same text in another.
    auto& widths = Slot.Widths;
    const auto known = widths.find(Text);
    if (known != widths.end())
        return known->second;
    constexpr size_t kMaxWidths = 4096;
    if (widths.size() >= kMaxWidths)
        widths.clear();
    const int32_t w = QFontMetrics(Slot.Font).horizontalAdvance(QString::fromUtf8(Text));
    widths.emplace(Text, w);
    return w;
}

QFont TOUCanvas::QtFont() const
{
    return FontSlot().Font;
}

int32_t TOUCanvas::TextWidth(const std::string& Text) const
{
    return MeasureText(FontSlot(), Text);
}

int32_t TOUCanvas::TextHeight(const std::string& Text) const
{
    static_cast<void>(Text);  // every text of a font has the cell height
    return FontSlot().CellHeight;
}

void TOUCanvas::DrawText(int32_t X, int32_t Y, const std::string& Text, const TRect* Clip)
{
    if (Recorder != nullptr) {
        const TPoint at[1] = {{X, Y}};
        Record(TOUCanvasCall::ckText, at, Text);
    }
    TFontSlot& font = FontSlot();
    const int32_t w = MeasureText(font, Text);
    // The pen moves to the end of the text even when nothing is drawn. The orientation is not
    // considered, so the move is horizontal for turned text too.
    PenPos = {X + w, Y};
    if (FImage.isNull() || Text.empty())
        return;
    TPainterScope scope(*this);
    QPainter& p = *scope;
    // Set before the translation and rotation, so the clip stays an upright box in picture
    // coordinates.
    if (Clip)
        p.setClipRect(QRect(Clip->Left, Clip->Top, Clip->Width(), Clip->Height()));
    // Moves the origin to the text point, so that the rotation turns about it and the rest can
    // draw from (0, 0).
    p.translate(X, Y);
    // Orientation counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes -90 degrees.
    if (Font.Orientation != 0)
        p.rotate(-Font.Orientation / 10.0);
    // Painted after the rotation, so the background box turns with the text.
    if (Brush.Style == bsSolid)
        p.fillRect(QRect(0, 0, w, font.CellHeight), ToQColor(Brush.Color));
    p.setFont(font.Font);
    p.setPen(ToQColor(Font.Color));
    // A text is shaped once and its glyphs kept for the next time it is
    // drawn in this font. Texts with control characters are drawn as they
    // come, as a kept layout would break their lines, and so are underlined
    // and struck-out fonts, whose lines Qt misplaces under a kept layout.
    const bool plain = (Font.Style & (fsUnderline | fsStrikeOut)) == 0 &&
                       std::none_of(Text.begin(), Text.end(), [](char ch) {
                           return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
                       });
    if (!plain) {
        p.drawText(QPoint(0, font.Ascent), QString::fromUtf8(Text));
        return;
    }
    auto laid = font.Laid.find(Text);
    if (laid == font.Laid.end()) {
        constexpr size_t kMaxLaid = 4096;
        // Clearing invalidates laid, which is why it is assigned again from the emplace below.
        if (font.Laid.size() >= kMaxLaid)
            font.Laid.clear();
        QStaticText t(QString::fromUtf8(Text));
        // Without this Qt may detect markup in the text and interpret tags instead of drawing
        // them.
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), font.Font);
        laid = font.Laid.emplace(Text, std::move(t)).first;
    }
    p.drawStaticText(QPointF(0, font.LaidTop), laid->second);
}

void TOUCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text)
{
    DrawText(X, Y, Text, nullptr);
}

void TOUCanvas::TextRect(const TRect& R, int32_t X, int32_t Y, const std::string& Text)
{
    DrawText(X, Y, Text, &R);
}

void TOUCanvas::Draw(int32_t X, int32_t Y, const QImage& Picture)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{X, Y}, {X + Picture.width(), Y + Picture.height()}};
        Record(TOUCanvasCall::ckPicture, box);
    }
    if (FImage.isNull() || Picture.isNull())
        return;
    TPainterScope scope(*this);
    QPainter& p = *scope;
    p.drawImage(QPoint(X, Y), Picture);
}

void TOUCanvas::StretchDraw(const TRect& R, const QImage& Picture)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{R.Left, R.Top}, {R.Right, R.Bottom}};
        Record(TOUCanvasCall::ckPicture, box);
    }
    // A target without width or height has nothing to draw. The scaling is smooth only with
    // Antialiasing on, through the hint set by BeginPainter.
    if (FImage.isNull() || Picture.isNull() || R.Width() == 0 || R.Height() == 0)
        return;
    TPainterScope scope(*this);
    QPainter& p = *scope;
    p.drawImage(QRect(R.Left, R.Top, R.Width(), R.Height()), Picture);
}

void TOUCanvas::CopyRect(const TRect& Dest, const TOUCanvas& Source, const TRect& SourceRect)
{
    if (Recorder != nullptr) {
        const TPoint box[2] = {{Dest.Left, Dest.Top}, {Dest.Right, Dest.Bottom}};
        Record(TOUCanvasCall::ckPicture, box);
    }
    if (FImage.isNull() || Source.FImage.isNull() || Dest.Width() == 0 || Dest.Height() == 0 ||
        SourceRect.Width() == 0 || SourceRect.Height() == 0)
        return;
    const QRect src(SourceRect.Left, SourceRect.Top, SourceRect.Width(), SourceRect.Height());
    // A copy of the source part first, so that a canvas can copy onto itself.
    const QImage part = Source.FImage.copy(src);
    TPainterScope scope(*this);
    QPainter& p = *scope;
    // Replaces the target pixels instead of blending. Where SourceRect reaches beyond the source
    // picture, QImage::copy supplies zero pixels, and these are copied too.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()), part);
}

// Returns -1 outside the picture, which includes every position of an empty one, so callers must
// test for it before using the result as a colour. Alpha is dropped.
TColor TOUCanvas::Pixels(int32_t X, int32_t Y) const
{
    if (X < 0 || Y < 0 || X >= FImage.width() || Y >= FImage.height())
        return -1;
    const QRgb c = FImage.pixel(X, Y);
    return RGBToColor(static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                      static_cast<uint8_t>(qBlue(c)));
}

// Ignores positions outside the picture and, unlike the drawing calls, adds nothing to the
// recorder.
void TOUCanvas::SetPixels(int32_t X, int32_t Y, TColor Color)
{
    PutPixel(X, Y, ToQRgb(Color));
}
