/*
 * Edits Qt pictures pixel by pixel and draws anti-aliased shapes, turned text, frames and
 * gradients on canvases. Most picture functions first give the picture whole-byte channels, then
 * read the old pixels through TPixelReader and write the new ones through the row addresses that
 * NXGBitmapPData collects. Flips and adjustments write into the picture itself, while turns and
 * resizing fill a new picture and move it into place at the end. Text at an angle is built from
 * these same steps: it is drawn on two helper canvases, turned, and blended in through a mask. Two
 * states are shared by the whole program: the progress hook, told after each row on request, and a
 * stack of saved pens, whose saves and reverts must pair up.
 */
#include "core/draw/bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/types.h"

namespace {

// Byte layout of the red, green and blue channels of a picture format.
struct TLayout {
    uint8_t BytesPerPixel = 0;
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
};

// Fills L and returns true only for formats whose channels are whole bytes; on false L keeps what
// it held, so a default TLayout still has BytesPerPixel 0.
bool LayoutOf(QImage::Format Format, TLayout& L)
{
    switch (Format) {
    // On a little-endian machine the word 0xFF102030 lies in memory as 30 20 10 FF, which puts red
    // at offset 2 and blue at offset 0.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // 32-bit words 0xAARRGGBB in the machine's byte order.
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
            L = {4, 2, 1, 0};
        else
            L = {4, 1, 2, 3};
        return true;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        L = {4, 0, 1, 2};
        return true;
    case QImage::Format_RGB888:
        L = {3, 0, 1, 2};
        return true;
    case QImage::Format_BGR888:
        L = {3, 2, 1, 0};
        return true;
    default:
        return false;
    }
}

// The picture itself when its channels are whole bytes, else a 32-bit copy
// to read from.
QImage Readable(const QImage& Image)
{
    TLayout l;
    if (Image.isNull() || LayoutOf(Image.format(), l))
        return Image;
    // The result only serves for reading colours, so dropping the alpha channel here does not
    // touch the caller's picture.
    return Image.convertToFormat(QImage::Format_RGB32);
}

// Converts a picture that is to be written to 24 bits when its channels are
// not whole bytes.
void MakeWritable(QImage& Image)
{
    TLayout l;
    // Callers run this before taking row addresses: a conversion afterwards would replace the
    // pixels those addresses point to, and without it NXGBitmapPData would return no rows for such
    // a format.
    if (!Image.isNull() && !LayoutOf(Image.format(), l))
        Image.convertTo(QImage::Format_BGR888);
}

// Reads the channels of a picture in a byte layout.
class TPixelReader {
public:
    // For a null picture the size is 0 and the row address stays null, so Get and Row must not be
    // called; the functions here test for null pictures before they read.
    explicit TPixelReader(const QImage& Image)
        : FImage(Readable(Image)), FWidth(FImage.width()), FHeight(FImage.height())
    {
        LayoutOf(FImage.format(), FLayout);
        // The rows' addresses taken once: reading a pixel calls nothing.
        if (!FImage.isNull()) {
            FBits = FImage.constBits();
            FBytesPerLine = static_cast<size_t>(FImage.bytesPerLine());
        }
    }
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    const uchar* Row(int32_t Y) const { return FBits + static_cast<size_t>(Y) * FBytesPerLine; }
    const TLayout& Layout() const { return FLayout; }
    // Channels red, green, blue of pixel (X, Y).
    void Get(int32_t X, int32_t Y, int32_t (&C)[3]) const
    {
        const uchar* p = Row(Y) + static_cast<size_t>(X) * FLayout.BytesPerPixel;
        C[0] = p[FLayout.R];
        C[1] = p[FLayout.G];
        C[2] = p[FLayout.B];
    }

private:
    // This copy shares the pixels and keeps them alive for as long as FBits points at them. It
    // must stay declared before FWidth and FHeight, which are initialised from it in declaration
    // order.
    QImage FImage;
    int32_t FWidth;
    int32_t FHeight;
    TLayout FLayout;
    const uchar* FBits = nullptr;
    size_t FBytesPerLine = 0;
};

// Limits first and then cuts off the fraction, so 254.9 gives 254; callers that want rounding use
// RoundByte. Without the limit, a value outside 0 to 255 would not fit the byte.
uint8_t ClampByte(double Value)
{
    return static_cast<uint8_t>(std::clamp(Value, 0.0, 255.0));
}

// std::nearbyint in the default rounding mode (halves to even), which the
// program never changes, without the library call: adding 1.5 * 2^52 leaves
// no fraction below 2^51. A zero may lose its sign, which no caller keeps
// (they take bytes and integers).
double RoundToInteger(double Value)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Larger values, which the
    // addition could not round correctly, take the library call.
    if (std::fabs(Value) < 0x1p51)
        return (Value + 0x1.8p52) - 0x1.8p52;
    return std::nearbyint(Value);
}

uint8_t RoundByte(double Value)
{
    return ClampByte(RoundToInteger(Value));
}

// X and Y are not checked. The address holds only while the picture keeps the pixel block the rows
// were taken from.
uint8_t* PixelAt(const TNXGBmpPData& D, int32_t X, int32_t Y)
{
    return D.Rows[static_cast<size_t>(Y)] + static_cast<size_t>(X) * D.BytesPerPixel;
}

// Writes three channels only; the fourth byte of a 32-bit pixel keeps its value, which is why
// MakeLike starts new pictures opaque.
void SetRGB(const TNXGBmpPData& D, int32_t X, int32_t Y, uint8_t R, uint8_t G, uint8_t B)
{
    uint8_t* p = PixelAt(D, X, Y);
    p[D.RedPos] = R;
    p[D.GreenPos] = G;
    p[D.BluePos] = B;
}

// A new picture of the same format, opaque black.
QImage MakeLike(const QImage& Source, int32_t Width, int32_t Height)
{
    QImage image(Width, Height, Source.format());
    image.fill(Qt::black);
    return image;
}

// Bilinear sample at (U, V), each channel rounded.
void SampleBilinear(const TPixelReader& S, double U, double V, int32_t (&C)[3])
{
    const int32_t w = S.Width();
    const int32_t h = S.Height();
    const double fu0 = std::floor(U);
    const double fv0 = std::floor(V);
    // A coordinate's ceiling is its floor, or the next integer when it has a
    // fraction.
    const auto sufit = [](double c, double f) { return static_cast<int32_t>(f) + (c != f ? 1 : 0); };
    // Clamping repeats the border pixel for points beyond the edge. At U = -0.25 the floor is -1
    // and the ceiling 0, both become column 0, and the weight 0.75 then has no effect. The picture
    // must have at least one pixel, or the upper limit would be below the lower.
    const int32_t x0 = std::clamp(static_cast<int32_t>(fu0), 0, w - 1);
    const int32_t x1 = std::clamp(sufit(U, fu0), 0, w - 1);
    const int32_t y0 = std::clamp(static_cast<int32_t>(fv0), 0, h - 1);
    const int32_t y1 = std::clamp(sufit(V, fv0), 0, h - 1);
    const double fu = U - fu0;
    const double fv = V - fv0;
    int32_t p00[3];
    int32_t p10[3];
    int32_t p01[3];
    int32_t p11[3];
    S.Get(x0, y0, p00);
    S.Get(x1, y0, p10);
    S.Get(x0, y1, p01);
    S.Get(x1, y1, p11);
    for (int c = 0; c < 3; ++c) {
        const double top = p00[c] + fu * (p10[c] - p00[c]);
        const double bottom = p01[c] + fu * (p11[c] - p01[c]);
        C[c] = static_cast<int32_t>(RoundToInteger(top + fv * (bottom - top)));
    }
}

// Done counts finished rows, so the last row reports the full fraction; stage 1 marks work in
// progress.
void ReportRow(bool Report, int32_t Done, int32_t Total)
{
    if (Report && Total > 0)
        NXGProgress(true, 1, static_cast<float>(Done) / static_cast<float>(Total));
}

// Returns the hook to stage 0 and 0 percent, which is how a handler learns that the work is over.
void ReportEnd(bool Report)
{
    NXGProgress(Report, 0, 0.0f);
}

// Three parallel stacks of equal height: entry i of each belongs to the same saved pen, so they
// must be pushed and popped together.
struct TPenStack {
    std::vector<TColor> Colors;
    std::vector<int32_t> Widths;
    std::vector<TPenStyle> Styles;
};

TPenStack& PenStack()
{
    static TPenStack stack;
    return stack;
}

}  // namespace

// Leaves Data empty, with BytesPerPixel 0, for a null picture or a format without whole-byte
// channels; NXGLineAA tests for that. The rows become stale as soon as the picture is converted,
// resized, replaced or detached from a shared copy, so they are fetched just before writing.
void NXGBitmapPData(QImage& Bitmap, TNXGBmpPData& Data)
{
    Data = TNXGBmpPData{};
    TLayout l;
    if (Bitmap.isNull() || !LayoutOf(Bitmap.format(), l))
        return;
    Data.BytesPerPixel = l.BytesPerPixel;
    Data.RedPos = l.R;
    Data.GreenPos = l.G;
    Data.BluePos = l.B;
    Data.Rows.resize(static_cast<size_t>(Bitmap.height()));
    // scanLine on a writable picture first gives it pixels of its own when they are shared, so
    // writing through these rows does not reach other copies.
    for (int32_t y = 0; y < Bitmap.height(); ++y)
        Data.Rows[static_cast<size_t>(y)] = Bitmap.scanLine(y);
}

TNXGProgressHook& NXGProgressHook()
{
    static TNXGProgressHook hook;
    return hook;
}

// Calls the handler only when the rounded percentage changes, so a picture of 1000 rows costs
// about a hundred calls. Three rows report 33, 67 and 100, and ReportEnd then 0. Stage is stored
// even when the percentage stays the same, but a new stage alone does not cause a call.
void NXGProgress(bool Report, uint8_t Stage, float Fraction)
{
    TNXGProgressHook& hook = NXGProgressHook();
    if (!Report || !hook.Handler)
        return;
    hook.Stage = Stage;
    const int32_t percent =
        static_cast<int32_t>(std::clamp(std::nearbyint(static_cast<double>(Fraction) * 100.0), 0.0, 100.0));
    if (percent != hook.Percent) {
        hook.Percent = percent;
        hook.Handler();
    }
}

// A picture that is already 24 bits deep is left alone, so its channel order may be red first or
// blue first; code that follows must use the positions from NXGBitmapPData.
void NXGBitmapTo24Bit(QImage& Bitmap)
{
    if (!Bitmap.isNull() && Bitmap.depth() != 24)
        Bitmap.convertTo(QImage::Format_BGR888);
}

void NXGFlipHorz(QImage& Bitmap, bool Report)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull())
        return;
    const TPixelReader src(Bitmap);  // shares the pixels until Bitmap is written
    TNXGBmpPData d;
    // The order matters: src already holds a second reference, so taking the rows detaches Bitmap
    // and src goes on reading the old pixels. With the rows taken first, the writes would land in
    // the pixels src reads, and the second half of each row would be mirrored from columns already
    // overwritten.
    NXGBitmapPData(Bitmap, d);
    const int32_t w = Bitmap.width();
    const int32_t h = Bitmap.height();
    int32_t c[3];
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            src.Get(w - 1 - x, y, c);
            SetRGB(d, x, y, static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
        }
        ReportRow(Report, y + 1, h);
    }
    ReportEnd(Report);
}

// Works like NXGFlipHorz, with src keeping the unflipped rows: without it the lower half would be
// copied from rows already replaced.
void NXGFlipVert(QImage& Bitmap, bool Report)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull())
        return;
    const TPixelReader src(Bitmap);
    TNXGBmpPData d;
    NXGBitmapPData(Bitmap, d);
    const int32_t w = Bitmap.width();
    const int32_t h = Bitmap.height();
    int32_t c[3];
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            src.Get(x, h - 1 - y, c);
            SetRGB(d, x, y, static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
        }
        ReportRow(Report, y + 1, h);
    }
    ReportEnd(Report);
}

namespace {

// A quarter turn: new pixel (x, y) of the (H, W) picture is old pixel
// Source(x, y).
template <typename SourceOf>
void QuarterTurn(QImage& Bitmap, bool Report, SourceOf Source)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull())
        return;
    const TPixelReader src(Bitmap);
    const int32_t w = Bitmap.width();
    const int32_t h = Bitmap.height();
    QImage turned = MakeLike(Bitmap, h, w);
    TNXGBmpPData d;
    NXGBitmapPData(turned, d);
    int32_t c[3];
    for (int32_t y = 0; y < w; ++y) {
        for (int32_t x = 0; x < h; ++x) {
            const auto [sx, sy] = Source(x, y, w, h);
            src.Get(sx, sy, c);
            SetRGB(d, x, y, static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
        }
        ReportRow(Report, y + 1, w);
    }
    // The turned picture replaces the old one only after the last row, so src and the caller's
    // picture stay whole during the loop.
    Bitmap = std::move(turned);
    ReportEnd(Report);
}

}  // namespace

// A quarter turn clockwise. In a picture 3 wide and 2 high, new pixel (0, 0) comes from old (0,
// 1), so the bottom left corner moves to the top left.
void NXGRotateBitmap270(QImage& Bitmap, bool Report)
{
    QuarterTurn(Bitmap, Report,
                [](int32_t X, int32_t Y, int32_t, int32_t H) { return std::pair<int32_t, int32_t>(Y, H - 1 - X); });
}

// A quarter turn counterclockwise. In a picture 3 wide and 2 high, new pixel (0, 0) comes from old
// (2, 0), so the top right corner moves to the top left.
void NXGRotateBitmap90(QImage& Bitmap, bool Report)
{
    QuarterTurn(Bitmap, Report,
                [](int32_t X, int32_t Y, int32_t W, int32_t) { return std::pair<int32_t, int32_t>(W - 1 - Y, X); });
}

// Turns counterclockwise by Angle in radians about the centre. For each new pixel the old position
// is computed by the inverse turn, and pixels that fall outside the old picture get Background.
// Without Enlarge the size is kept and the turned corners are cut off.
void NXGRotateBitmap(QImage& Bitmap, bool Enlarge, TColor Background, float Angle, bool Nearest, bool Report)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull() || Bitmap.width() == 0 || Bitmap.height() == 0)
        return;
    const TPixelReader src(Bitmap);
    const int32_t w = Bitmap.width();
    const int32_t h = Bitmap.height();
    const double a = Angle;
    int32_t mx = 0;
    int32_t my = 0;
    if (Enlarge) {
        // The turned box is as wide as the wider of its two diagonals' projections, and likewise
        // for its height; mx and my are the growth on each side. They may be negative: 100 x 50
        // turned by a right angle gives mx = -25 and my = 25, hence 50 x 100.
        const double diag = std::hypot(static_cast<double>(w), static_cast<double>(h));
        const double f = std::atan2(static_cast<double>(h), static_cast<double>(w));
        mx = static_cast<int32_t>(
            std::nearbyint((diag * std::max(std::abs(std::cos(a - f)), std::abs(std::cos(a + f))) - w) / 2));
        my = static_cast<int32_t>(
            std::nearbyint((diag * std::max(std::abs(std::sin(a - f)), std::abs(std::sin(a + f))) - h) / 2));
    }
    const int32_t nw = std::max(w + 2 * mx, 1);
    const int32_t nh = std::max(h + 2 * my, 1);
    const TColor bg = ColorToRGB(Background);
    const int32_t back[3] = {GetRValue(bg), GetGValue(bg), GetBValue(bg)};
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    // Half of w - 1 is the middle between the first and last pixel centres; half of w would shift
    // the turn by half a pixel.
    const double cx = (w - 1) / 2.0;
    const double cy = (h - 1) / 2.0;
    QImage turned = MakeLike(Bitmap, nw, nh);
    TNXGBmpPData d;
    NXGBitmapPData(turned, d);
    int32_t c[3];
    for (int32_t y = 0; y < nh; ++y) {
        for (int32_t x = 0; x < nw; ++x) {
            const double dx = x - mx - cx;
            const double dy = y - my - cy;
            const double u = dx * cosA - dy * sinA + cx;
            const double v = dx * sinA + dy * cosA + cy;
            bool inside;
            if (Nearest) {
                // Nearest accepts a point up to half a pixel beyond the border, since rounding
                // brings it back onto the edge pixel.
                const double iu = std::nearbyint(u);
                const double iv = std::nearbyint(v);
                inside = iu >= 0 && iu <= w - 1 && iv >= 0 && iv <= h - 1;
                if (inside)
                    src.Get(static_cast<int32_t>(iu), static_cast<int32_t>(iv), c);
            } else {
                // Bilinear sampling needs all four neighbours inside, so u = -0.3, which Nearest
                // would round to column 0, gives the background here.
                inside = std::floor(u) >= 0 && std::floor(v) >= 0 && std::ceil(u) <= w - 1 && std::ceil(v) <= h - 1;
                if (inside)
                    SampleBilinear(src, u, v, c);
            }
            const int32_t* p = inside ? c : back;
            SetRGB(d, x, y, RoundByte(p[0]), RoundByte(p[1]), RoundByte(p[2]));
        }
        ReportRow(Report, y + 1, nh);
    }
    Bitmap = std::move(turned);
    ReportEnd(Report);
}

// Enlarging takes one bilinear sample per new pixel; when either side shrinks, each new pixel is
// the average of a grid of samples spread over the old area it covers. A size below 1 leaves the
// dimensions as they are.
void NXGResizeBitmap(QImage& Bitmap, int32_t Width, int32_t Height, int32_t Detail, bool Report)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull() || Bitmap.width() == 0 || Bitmap.height() == 0 || Width < 1 || Height < 1)
        return;
    const TPixelReader src(Bitmap);
    const double sx = static_cast<double>(Bitmap.width()) / Width;
    const double sy = static_cast<double>(Bitmap.height()) / Height;
    const int32_t detail = std::max(Detail, 1);
    const bool shrink = sx > 1 || sy > 1;
    // A larger Detail means fewer samples. Going from 100 to 30 columns, sx is 3.33: Detail 1
    // takes 4 samples across and Detail 2 takes 2. A side that grows while the other shrinks gets
    // a single sample.
    const int32_t nx = shrink ? static_cast<int32_t>(std::ceil(sx / detail)) : 1;
    const int32_t ny = shrink ? static_cast<int32_t>(std::ceil(sy / detail)) : 1;
    QImage resized = MakeLike(Bitmap, Width, Height);
    TNXGBmpPData d;
    NXGBitmapPData(resized, d);
    int32_t c[3];
    for (int32_t y = 0; y < Height; ++y) {
        // The half pixels line up the centres of old and new pixels. Without them the picture
        // would drift towards one corner when its size changes.
        const double cy = (y + 0.5) * sy - 0.5;
        for (int32_t x = 0; x < Width; ++x) {
            const double cx = (x + 0.5) * sx - 0.5;
            if (!shrink) {
                SampleBilinear(src, cx, cy, c);
                SetRGB(d, x, y, RoundByte(c[0]), RoundByte(c[1]), RoundByte(c[2]));
                continue;
            }
            double sum[3] = {0, 0, 0};
            for (int32_t j = 0; j < ny; ++j) {
                // Each sample sits in the middle of its share of the covered area. At half size,
                // new pixel 0 has its centre at 0.5 and samples at exactly 0 and 1, so it becomes
                // the mean of old pixels 0 and 1.
                const double v = cy - sy / 2 + (sy / ny) * (j + 0.5);
                for (int32_t i = 0; i < nx; ++i) {
                    const double u = cx - sx / 2 + (sx / nx) * (i + 0.5);
                    SampleBilinear(src, u, v, c);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += c[k];
                }
            }
            const double count = static_cast<double>(nx) * ny;
            SetRGB(d, x, y, RoundByte(sum[0] / count), RoundByte(sum[1] / count), RoundByte(sum[2] / count));
        }
        ReportRow(Report, y + 1, Height);
    }
    Bitmap = std::move(resized);
    ReportEnd(Report);
}

// Applies the steps in a fixed order: reference colour, levels, brightness, saturation, contrast,
// gamma. The result is then mixed with the original pixel by a weight t made from LumaFade,
// RowFade and Mask. Values stay unclamped floats between the steps, so an overshoot in one can be
// brought back by the next; swapping steps changes the picture.
void NXGAdjustBitmap(QImage& Bitmap, TColor RefColor, int32_t Black, int32_t White, int32_t Brightness,
                     float Saturation, float Contrast, float Gamma, float LumaFade, float RowFade,
                     const QImage* Mask, bool Report)
{
    MakeWritable(Bitmap);
    if (Bitmap.isNull())
        return;
    TNXGBmpPData d;
    NXGBitmapPData(Bitmap, d);
    const int32_t w = Bitmap.width();
    const int32_t h = Bitmap.height();

    // Reference colour: per channel divisors k; neutral when all are 1.
    const TColor ref = ColorToRGB(RefColor);
    const float refC[3] = {static_cast<float>(GetRValue(ref)), static_cast<float>(GetGValue(ref)),
                           static_cast<float>(GetBValue(ref))};
    // Dividing by k turns the reference colour into grey: with reference (200, 100, 150), grey is
    // 150 and a pixel of that colour becomes (150, 150, 150). The lower limit of 1 avoids dividing
    // by zero and makes black neutral, like any other grey.
    const float grey = std::max((refC[0] + refC[1] + refC[2]) / 3.0f, 1.0f);
    float k[3];
    bool useRef = false;
    for (int c = 0; c < 3; ++c) {
        k[c] = std::max(refC[c], 1.0f) / grey;
        useRef = useRef || k[c] != 1.0f;
    }
    // Stretches the range from Black to 255 - White over 0 to 255. With Black 20 and White 35 the
    // factor is 1.275, so 20 becomes 0 and 220 becomes 255. The lower limit of 1 covers settings
    // that leave no range.
    const float levels = 255.0f / static_cast<float>(std::max(255 - Black - White, 1));
    const std::optional<TPixelReader> mask =
        Mask && !Mask->isNull() ? std::optional<TPixelReader>(std::in_place, *Mask) : std::nullopt;

    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = PixelAt(d, x, y);
            const float o[3] = {static_cast<float>(p[d.RedPos]), static_cast<float>(p[d.GreenPos]),
                                static_cast<float>(p[d.BluePos])};
            float c[3] = {o[0], o[1], o[2]};
            if (useRef)
                for (int i = 0; i < 3; ++i)
                    c[i] = o[i] / k[i];
            if (Black != 0 || White != 0)
                for (float& v : c)
                    v = levels * (v - static_cast<float>(Black));
            if (Brightness != 0)
                for (float& v : c)
                    v += static_cast<float>(Brightness);
            if (Saturation != 1.0f) {
                // The weights add up to 1, so greys stay unchanged; Saturation 0 gives the pure
                // grey l and values above 1 push the channels further apart.
                const float l = 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2];
                for (float& v : c)
                    v = l + Saturation * (v - l);
            }
            if (Contrast != 1.0f)
                for (float& v : c)
                    v = Contrast * (v - 127.0f) + 127.0f;
            // The value is kept from going negative because a fractional power of a negative
            // number is not a number. Gamma is the exponent itself, so values above 1 darken the
            // middle tones.
            if (Gamma != 1.0f)
                for (float& v : c)
                    v = 255.0f * std::pow(std::max(v, 0.0f) / 255.0f, Gamma);

            float t = 1.0f;
            if (LumaFade != 0.0f) {
                // z is the darkness of the original pixel, 0 for white and 1 for black. A LumaFade
                // of 1 gives black t = 0 and white t = 1, sparing the dark parts; -1 does the
                // reverse.
                const float z = 1.0f - (0.3f * o[0] + 0.59f * o[1] + 0.11f * o[2]) / 255.0f;
                t = LumaFade >= 0 ? 1.0f - LumaFade * z : LumaFade * (1.0f - z) + 1.0f;
            }
            // q runs from 0 in the top row to 1 in the bottom row. A RowFade of 1 fades the
            // adjustment out towards the bottom, -1 towards the top. A single row is skipped
            // because h - 1 would be a zero divisor.
            if (RowFade != 0.0f && h > 1) {
                const float q = static_cast<float>(y) / static_cast<float>(h - 1);
                t = RowFade >= 0 ? (1.0f - RowFade * q) * t : t * (RowFade * (1.0f - q) + 1.0f);
            }
            // A white mask pixel (sum 765) keeps the full adjustment and a black one cancels it;
            // pixels beyond a smaller mask are adjusted as if it were white.
            if (mask && x < mask->Width() && y < mask->Height()) {
                int32_t m[3];
                mask->Get(x, y, m);
                t = t * static_cast<float>(m[0] + m[1] + m[2]) / 765.0f;
            }
            // c is still unclamped here, so overshoot counts in the mix: original 200, adjusted
            // 400 and t = 0.5 give 300, stored as 255.
            if (t != 1.0f)
                for (int i = 0; i < 3; ++i)
                    c[i] = o[i] + (c[i] - o[i]) * t;
            p[d.RedPos] = RoundByte(c[0]);
            p[d.GreenPos] = RoundByte(c[1]);
            p[d.BluePos] = RoundByte(c[2]);
        }
        ReportRow(Report, y + 1, h);
    }
    ReportEnd(Report);
}

// Blends the area that Source and Mask have in common into Dest, per channel, with the mask as the
// weight of the existing picture. Source 100 over 200 with mask 51 gives 120.
void NXGDrawBitmapMasked(QImage& Dest, int32_t X, int32_t Y, const QImage& Source, const QImage& Mask,
                         bool Report)
{
    MakeWritable(Dest);
    if (Dest.isNull() || Source.isNull() || Mask.isNull())
        return;
    int32_t w = std::min(Source.width(), Mask.width());
    int32_t h = std::min(Source.height(), Mask.height());
    int32_t sx = 0;
    int32_t sy = 0;
    // A negative position skips the hidden columns: X = -3 with 10 columns starts at source column
    // 3, leaves 7 and draws them from 0. The width must shrink before it is limited to Dest below.
    if (X < 0) {
        sx = -X;
        w -= sx;
        X = 0;
    }
    if (Y < 0) {
        sy = -Y;
        h -= sy;
        Y = 0;
    }
    w = std::min(w, Dest.width() - X);
    h = std::min(h, Dest.height() - Y);
    if (w <= 0 || h <= 0)
        return;
    // The readers come before the rows of Dest are taken, so that a Source or Mask sharing pixels
    // with Dest is read as it was before the blending.
    const TPixelReader src(Source);
    const TPixelReader mask(Mask);
    TNXGBmpPData d;
    NXGBitmapPData(Dest, d);
    int32_t s[3];
    int32_t m[3];
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            mask.Get(sx + i, sy + j, m);
            // A pixel the mask keeps whole is left as it is.
            if ((m[0] & m[1] & m[2]) == 255)
                continue;
            src.Get(sx + i, sy + j, s);
            uint8_t* p = PixelAt(d, X + i, Y + j);
            uint8_t* ch[3] = {p + d.RedPos, p + d.GreenPos, p + d.BluePos};
            for (int c = 0; c < 3; ++c) {
                // A mask of 0 gives the source, one of 255 the picture as it
                // is: the formula's exact values there.
                if (m[c] == 0)
                    *ch[c] = static_cast<uint8_t>(s[c]);
                else if (m[c] != 255)
                    *ch[c] = RoundByte(s[c] + (*ch[c] - s[c]) * m[c] / 255.0);
            }
        }
        ReportRow(Report, j + 1, h);
    }
    ReportEnd(Report);
}

// Angle is in radians, counterclockwise. For HAlign and VAlign, 1 puts the right or bottom edge of
// the text at the point, 0 centres it, and other values put the left or top edge there.
void NXGTextOutRotated(TOUCanvas& Dest, const std::string& Text, int32_t X, int32_t Y, int32_t HAlign,
                       int32_t VAlign, float Angle, bool Antialias)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    // fmod keeps the sign, so a negative angle is lifted by a full turn: minus a quarter turn
    // becomes three quarters, which the comparisons below recognise.
    double a = std::fmod(static_cast<double>(Angle), twoPi);
    if (a < 0)
        a += twoPi;
    const int32_t tw = Dest.TextWidth(Text);
    const int32_t th = Dest.TextHeight(Text);
    if (a == 0) {
        if (HAlign == 1)
            X -= tw;
        else if (HAlign == 0)
            X -= tw / 2;
        if (VAlign == 1)
            Y -= th;
        else if (VAlign == 0)
            Y -= th / 2;
        Dest.TextOut(X, Y, Text);
        return;
    }

    // Mask (black where the text goes) and colour picture, unturned.
    const int32_t scale = Antialias ? 2 : 1;
    TOUFont font = Dest.Font;
    font.Height *= scale;
    font.Orientation = 0;
    TOUCanvas mask(0, 0);
    mask.Font = font;
    mask.Antialiasing = Antialias;
    const int32_t sw = mask.TextWidth(Text);
    const int32_t sh = mask.TextHeight(Text);
    const bool transparent = Dest.Brush.Style == bsClear;
    // The margin leaves a rim of one finished pixel around the text, or around the filled box of
    // an opaque brush, plus another pixel inside that box.
    const int32_t margin = (transparent ? 1 : 2) * scale;
    const int32_t w = sw + 2 * margin;
    const int32_t h = sh + 2 * margin;
    mask.SetSize(w, h);
    TOUCanvas colour(w, h);
    colour.Font = font;
    colour.Antialiasing = Antialias;
    TColor fill;
    // With a clear brush the shape comes from the mask alone and the colour picture is one flat
    // area of the font colour. The opaque case is the reverse: the mask is a plain box and the
    // colour picture carries the text.
    if (transparent) {
        mask.Font.Color = 0;
        mask.Brush.Style = bsClear;
        mask.TextOut(scale, scale, Text);
        // Saturation 0 makes the mask grey, so all three channels are blended with the same weight
        // and coloured text edges from the font drawing cannot tint the result.
        NXGAdjustBitmap(mask.Image(), 0, 0, 0, 0, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, nullptr, false);
        fill = Dest.Font.Color;
        colour.Brush = {fill, bsSolid};
        colour.FillRect({0, 0, w, h});
    } else {
        mask.Pen = {0, 1, psSolid};
        mask.Brush = {0, bsSolid};
        mask.Rectangle(scale, scale, w - scale, h - scale);
        fill = Dest.Brush.Color;
        colour.Brush = {fill, bsSolid};
        colour.FillRect({0, 0, w, h});
        colour.Brush.Style = bsClear;
        colour.TextOut(margin, margin, Text);
    }
    QImage& maskImage = mask.Image();
    QImage& colourImage = colour.Image();
    // From here on both pictures go through identical steps; a step applied to only one would
    // break the pixel-by-pixel match NXGDrawBitmapMasked relies on.
    if (Antialias) {
        NXGResizeBitmap(maskImage, std::max(w / 2, 1), std::max(h / 2, 1), 1, false);
        NXGResizeBitmap(colourImage, std::max(w / 2, 1), std::max(h / 2, 1), 1, false);
    }

    // Angles within 0.01 radian of a right-angle turn take the exact pixel moves, which keep the
    // text sharp; only the others are resampled.
    constexpr double near = 0.01;
    if (std::abs(a - std::numbers::pi / 2) < near) {
        NXGRotateBitmap90(maskImage, false);
        NXGRotateBitmap90(colourImage, false);
    } else if (std::abs(a - std::numbers::pi) < near) {
        for (QImage* image : {&maskImage, &colourImage}) {
            NXGFlipHorz(*image, false);
            NXGFlipVert(*image, false);
        }
    } else if (std::abs(a - 3 * std::numbers::pi / 2) < near) {
        NXGRotateBitmap270(maskImage, false);
        NXGRotateBitmap270(colourImage, false);
    } else {
        // The mask's new corners are filled with white, which NXGDrawBitmapMasked leaves untouched
        // in the target.
        NXGRotateBitmap(maskImage, true, 0xFFFFFF, static_cast<float>(a), false, false);
        NXGRotateBitmap(colourImage, true, fill, static_cast<float>(a), false, false);
    }

    // Centred on the point, then moved along the text (HAlign) and across it
    // (VAlign) so that the alignment matches the unturned text.
    auto factor = [](int32_t Align) { return Align == 1 ? -1.0 : (Align == 0 ? 0.0 : 1.0); };
    int32_t left = X - maskImage.width() / 2;
    int32_t top = Y - maskImage.height() / 2;
    const double kh = factor(HAlign);
    const double kv = factor(VAlign);
    // Screen y grows downwards, hence the minus for top. Left-aligned text 40 wide at a quarter
    // turn moves up by 20 from its centred place, so it starts at Y and runs upwards. tw and th
    // are measured with the target's own font, not the doubled one.
    left += static_cast<int32_t>(std::nearbyint(tw / 2.0 * std::cos(a) * kh));
    top -= static_cast<int32_t>(std::nearbyint(kh * tw / 2.0 * std::sin(a)));
    const double across = a - std::numbers::pi / 2;
    left += static_cast<int32_t>(std::nearbyint(th / 2.0 * std::cos(across) * kv));
    top -= static_cast<int32_t>(std::nearbyint(kv * th / 2.0 * std::sin(across)));
    NXGDrawBitmapMasked(Dest.Image(), left, top, colourImage, maskImage, false);
}

// Visits the pixels in a band around the line and blends the colour in by how much of each is
// covered. A line of zero length draws nothing, since its direction would need a division by zero.
void NXGLineAA(TNXGBmpPData& Data, int32_t Width, int32_t Height, int32_t X1, int32_t Y1, int32_t X2,
               int32_t Y2, float Thickness, TColor Color)
{
    if (Thickness <= 0 || Data.BytesPerPixel == 0 || (X1 == X2 && Y1 == Y2))
        return;
    // Limits the height to the rows that exist, so PixelAt cannot index past them.
    Height = std::min<int32_t>(Height, static_cast<int32_t>(Data.Rows.size()));
    double t = Thickness;
    const double half = t / 2;
    if ((X1 < -half && X2 < -half) || (Y1 < -half && Y2 < -half) || (X1 > Width - 1 + half && X2 > Width - 1 + half) ||
        (Y1 > Height - 1 + half && Y2 > Height - 1 + half))
        return;
    double opacity = 1;
    // A line thinner than a pixel is drawn one pixel wide but fainter: thickness 0.4 becomes width
    // 1 with opacity 0.4.
    if (t < 1) {
        opacity = t;
        t = 1;
    }
    const TColor col = ColorToRGB(Color);
    const double colC[3] = {static_cast<double>(GetRValue(col)), static_cast<double>(GetGValue(col)),
                            static_cast<double>(GetBValue(col))};
    const double dx = static_cast<double>(X2) - X1;
    const double dy = static_cast<double>(Y2) - Y1;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double midX = (X1 + X2) / 2.0;
    const double midY = (Y1 + Y2) / 2.0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    // Ends ordered along the major axis.
    double aMaj = xMajor ? X1 : Y1;
    double aMin = xMajor ? Y1 : X1;
    double bMaj = xMajor ? X2 : Y2;
    double bMin = xMajor ? Y2 : X2;
    if (aMaj > bMaj) {
        std::swap(aMaj, bMaj);
        std::swap(aMin, bMin);
    }
    // The divisor is not zero: the points differ and the major axis is the one with the larger
    // extent. For the same reason the slope lies between -1 and 1.
    const double slope = (bMin - aMin) / (bMaj - aMaj);
    // Coverage ends (t + 1) / 2 from the line. At 45 degrees that is 1.414 times as far along the
    // minor axis, about 0.71 t + 0.71, so this bound misses no covered pixel.
    const double reach = 0.72 * t + 1;
    const int32_t majLimit = xMajor ? Width : Height;
    const int32_t minLimit = xMajor ? Height : Width;
    const double from = std::max(std::floor(aMaj - t / 2), 0.0);
    const double to = std::min(std::ceil(bMaj + t / 2), static_cast<double>(majLimit - 1));
    for (double m = from; m <= to; m += 1) {
        const double centre = aMin + (m - aMaj) * slope;
        const double nFrom = std::max(std::ceil(centre - reach), 0.0);
        const double nTo = std::min(std::floor(centre + reach), static_cast<double>(minLimit - 1));
        for (double n = nFrom; n <= nTo; n += 1) {
            const double px = xMajor ? m : n;
            const double py = xMajor ? n : m;
            double dist;
            // Beside the segment the distance is perpendicular to the line; beyond its ends it is
            // the distance to the nearer end, which rounds the caps.
            if (std::abs((px - midX) * ux + (py - midY) * uy) < len / 2)
                dist = std::abs((px - X1) * uy - (py - Y1) * ux);
            else
                dist = std::min(std::hypot(px - X1, py - Y1), std::hypot(px - X2, py - Y2));
            // For t = 3 a pixel is fully covered up to distance 1, half covered at 1.5 and
            // untouched from 2 on.
            const double coverage = std::clamp(((t + 1) / 2 - dist) * opacity, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            uint8_t* p = PixelAt(Data, static_cast<int32_t>(px), static_cast<int32_t>(py));
            uint8_t* ch[3] = {p + Data.RedPos, p + Data.GreenPos, p + Data.BluePos};
            for (int c = 0; c < 3; ++c)
                *ch[c] = RoundByte((1 - coverage) * *ch[c] + coverage * colC[c]);
        }
    }
}

// Fills the polygon through the canvas without an outline, then draws each edge with NXGLineAA,
// including the one from the last point back to the first. Last is an inclusive index and is
// limited to the points given.
void NXGPolygonAlpha(TOUCanvas& Canvas, std::span<const TPoint> Points, int32_t Last, float Thickness)
{
    if (Points.empty() || Last < 0)
        return;
    const size_t count = std::min(static_cast<size_t>(Last) + 1, Points.size());
    const std::span<const TPoint> pts = Points.first(count);
    float t = std::max(Thickness, 0.0f);
    const TColor savedColor = Canvas.Pen.Color;
    TColor penColor = ColorToRGB(savedColor);
    if (Canvas.Brush.Style == bsSolid) {
        const TPenStyle savedStyle = Canvas.Pen.Style;
        Canvas.Pen.Style = psClear;
        Canvas.Polygon(pts);
        Canvas.Pen.Style = savedStyle;
        // Over a solid fill a thin outline is mixed with the brush colour beforehand and drawn at
        // full width: pen 0 on brush 200 with t = 0.25 gives 150. Thickness 0 thus yields the
        // brush colour, whereas without a fill it draws no outline.
        if (t < 1) {
            const TColor brush = ColorToRGB(Canvas.Brush.Color);
            auto mix = [t](int32_t pen, int32_t back) { return RoundByte(t * (pen - back) + back); };
            penColor = RGBToColor(mix(GetRValue(penColor), GetRValue(brush)),
                                  mix(GetGValue(penColor), GetGValue(brush)),
                                  mix(GetBValue(penColor), GetBValue(brush)));
            t = 1;
        }
    }
    Canvas.Pen.Color = penColor;
    QImage& image = Canvas.Image();
    TNXGBmpPData d;
    // The rows are taken after the canvas has drawn the fill, as drawing could give the image
    // other pixels.
    NXGBitmapPData(image, d);
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        NXGLineAA(d, image.width(), image.height(), pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, t, penColor);
    NXGLineAA(d, image.width(), image.height(), pts.back().X, pts.back().Y, pts.front().X, pts.front().Y, t,
              penColor);
    Canvas.Pen.Color = savedColor;
}

// The stack is shared by all canvases, so nested saves must be reverted in reverse order, each on
// the canvas it was taken from.
void NXGSavePen(TOUCanvas& Canvas)
{
    TPenStack& stack = PenStack();
    stack.Colors.push_back(Canvas.Pen.Color);
    stack.Widths.push_back(Canvas.Pen.Width);
    stack.Styles.push_back(Canvas.Pen.Style);
}

void NXGRevertPen(TOUCanvas& Canvas)
{
    TPenStack& stack = PenStack();
    // Colors stands for all three stacks, which have equal height; taking from an empty vector
    // would be undefined.
    if (stack.Colors.empty())
        throw EORVAError("NXGRevertPen: missing NXGSavePen call");
    Canvas.Pen.Color = stack.Colors.back();
    Canvas.Pen.Width = stack.Widths.back();
    Canvas.Pen.Style = stack.Styles.back();
    stack.Colors.pop_back();
    stack.Widths.pop_back();
    stack.Styles.pop_back();
}

int32_t NXGSavedPenCount()
{
    return static_cast<int32_t>(PenStack().Colors.size());
}

// Draws one-pixel rings from the outside in. Positive Rings put the light colour on the left and
// top and the dark one on the right and bottom; a negative count swaps them, turning a raised look
// into a sunken one.
void DrawFadingFrame(TOUCanvas& Canvas, const TRect& R, TColor Color, int32_t Rings, float Strength,
                     float Fade)
{
    if (Rings == 0 || R.Right <= R.Left || R.Bottom <= R.Top)
        return;
    const TColor c = ColorToRGB(Color);
    const int32_t base[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    const double fade = std::clamp(static_cast<double>(Fade), 0.0, 1.0);
    NXGSavePen(Canvas);
    Canvas.Pen.Width = 1;
    const int32_t n = std::abs(Rings);
    for (int32_t k = 0; k < n; ++k) {
        // With Strength 0.5, Fade 1 and 4 rings, t is 0.5, 0.375, 0.25 and 0.125. A base channel
        // of 100 starts at 178 for light and 50 for dark.
        const double t = Strength * (1 - fade * k / n);
        uint8_t light[3];
        uint8_t dark[3];
        for (int i = 0; i < 3; ++i) {
            light[i] = RoundByte(base[i] + (255 - base[i]) * t);
            dark[i] = RoundByte(base[i] * (1 - t));
        }
        const TColor lightColor = RGBToColor(light[0], light[1], light[2]);
        const TColor darkColor = RGBToColor(dark[0], dark[1], dark[2]);
        const int32_t l = R.Left + k;
        const int32_t tp = R.Top + k;
        // Right and Bottom are exclusive, so the outermost ring lies on Right - 1 and Bottom - 1.
        const int32_t r = R.Right - k - 1;
        const int32_t b = R.Bottom - k - 1;
        Canvas.Pen.Color = Rings > 0 ? lightColor : darkColor;
        Canvas.MoveTo(l, tp);
        Canvas.LineTo(r, tp);
        Canvas.MoveTo(l, tp);
        Canvas.LineTo(l, b);
        Canvas.Pen.Color = Rings > 0 ? darkColor : lightColor;
        Canvas.MoveTo(r, tp + 1);
        Canvas.LineTo(r, b + 1);
        Canvas.MoveTo(l + 1, b);
        Canvas.LineTo(r + 1, b);
    }
    NXGRevertPen(Canvas);
}

// Draws one line per column or row, each in its own colour. An empty rectangle returns before the
// pen is saved, so the save and the revert stay paired.
void GradientFill(TOUCanvas& Canvas, const TRect& R, TColor ColorFrom, TColor ColorTo, bool Horizontal)
{
    if (R.Right <= R.Left || R.Bottom <= R.Top)
        return;
    const TColor from = ColorToRGB(ColorFrom);
    const TColor to = ColorToRGB(ColorTo);
    auto colourAt = [from, to](double g) {
        auto channel = [g](int32_t a, int32_t b) { return RoundByte(a + std::nearbyint((b - a) * g)); };
        return RGBToColor(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                          channel(GetBValue(from), GetBValue(to)));
    };
    NXGSavePen(Canvas);
    Canvas.Pen.Width = 1;
    Canvas.Pen.Style = psSolid;
    if (Horizontal) {
        for (int32_t x = R.Left; x < R.Right; ++x) {
            // The fraction starts at 0 and stays below 1: four columns from 0 to 200 get 0, 50,
            // 100 and 150. The cast is needed because integer division would give 0 throughout.
            Canvas.Pen.Color = colourAt(static_cast<double>(x - R.Left) / (R.Right - R.Left));
            Canvas.MoveTo(x, R.Top);
            Canvas.LineTo(x, R.Bottom);
        }
    } else {
        for (int32_t y = R.Top; y < R.Bottom; ++y) {
            Canvas.Pen.Color = colourAt(static_cast<double>(y - R.Top) / (R.Bottom - R.Top));
            Canvas.MoveTo(R.Left, y);
            Canvas.LineTo(R.Right, y);
        }
    }
    NXGRevertPen(Canvas);
}
