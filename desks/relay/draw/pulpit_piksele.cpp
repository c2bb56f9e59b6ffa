/*
 * Reads and writes 32-bit pictures directly through their pixel rows: format conversion,
 * colour-key copies, sprite cells, antialiased lines and polygons. The drawing routines treat a
 * row as uint32_t values without checking the format, so pictures have to pass through
 * ObrazPulpitu before they are drawn with or on. Colours come in with red in the lowest byte,
 * while pixels hold blue there, and KolorPiksela and PikselKoloru swap the two. WielokatAA builds
 * its edges from LiniaAA and leaves the inside to the canvas. Nothing is kept between calls.
 */
#include "desks/relay/draw/pulpit_piksele.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Compared after the top byte is masked off, so 0xFFFFFFFF counts as white while 0xFFFEFFFF is
// drawn.
constexpr uint32_t BialyPiksel = 0xFFFFFFu;

// scanLine on a writable picture first detaches it from copies sharing its pixels, so drawing does
// not show in them.
uint32_t* Wiersz(QImage& Obraz, int32_t y) { return reinterpret_cast<uint32_t*>(Obraz.scanLine(y)); }

// constScanLine reads without detaching; taking the writable overload for a source would copy the
// whole sheet whenever it is shared.
const uint32_t* Wiersz(const QImage& Obraz, int32_t y)
{
    return reinterpret_cast<const uint32_t*>(Obraz.constScanLine(y));
}

// The source pixel that orientation Orient puts at (x, y) of a square of
// side w.
std::pair<int32_t, int32_t> ZrodloOrientacji(int32_t Orient, int32_t x, int32_t y, int32_t w)
{
    // Maps backwards, from target to source, so every target pixel gets exactly one source and no
    // holes appear. With w = 3 and Orient 1, target (2, 0) reads source (0, 0): the top left
    // corner lands top right, a clockwise turn.
    switch (Orient) {
    case 1: return {y, w - 1 - x};
    case 2: return {w - 1 - x, w - 1 - y};
    case 3: return {w - 1 - y, x};
    case 4: return {w - 1 - x, y};
    case 5: return {w - 1 - y, w - 1 - x};
    case 6: return {x, w - 1 - y};
    case 7: return {y, x};
    default: return {x, y};
    }
}

uint32_t Rozjasnij(uint32_t p, int32_t Jasnosc)
{
    // The sum is signed, so a negative shift stops at 0 instead of wrapping: 10 shifted by -30
    // gives 0, and 250 shifted by 20 gives 254.
    auto kanal = [Jasnosc](uint32_t v) { return static_cast<uint32_t>(std::clamp(static_cast<int32_t>(v) + Jasnosc, 0, 254)); };
    return 0xFF000000u | (kanal((p >> 16) & 0xFF) << 16) | (kanal((p >> 8) & 0xFF) << 8) | kanal(p & 0xFF);
}

}  // namespace

QImage ObrazPulpitu(const QImage& Obraz)
{
    // The returned picture shares its pixels with the argument until one of the two is written to.
    if (Obraz.format() == QImage::Format_RGB32) return Obraz;
    return Obraz.convertToFormat(QImage::Format_RGB32);
}

QImage ObrazPulpitu(int32_t Szer, int32_t Wys)
{
    // Negative sizes become 0, which makes a null picture that the drawing routines skip. The fill
    // is needed because QImage leaves new pixels uninitialised.
    QImage obraz(std::max(Szer, 0), std::max(Wys, 0), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

TColor KolorPiksela(uint32_t Piksel)
{
    // Pixel 0xFF112233 gives colour 0x00332211; the top byte is dropped.
    return static_cast<TColor>(((Piksel & 0xFF) << 16) | (Piksel & 0xFF00) | ((Piksel >> 16) & 0xFF));
}

uint32_t PikselKoloru(TColor Kolor)
{
    const auto k = static_cast<uint32_t>(Kolor);
    return 0xFF000000u | ((k & 0xFF) << 16) | (k & 0xFF00) | ((k >> 16) & 0xFF);
}

void KopiujPrzezroczyscie(const QImage& Zrodlo, int32_t sx, int32_t sy, int32_t Szer, int32_t Wys, QImage& Cel,
                          int32_t x, int32_t y, TColor Przezroczysty)
{
    if (Zrodlo.isNull() || Cel.isNull()) return;
    // A masked pixel has at most 24 bits, so the key 0xFFFFFFFF for a negative colour matches none
    // and everything is copied.
    const uint32_t przezr = Przezroczysty < 0 ? 0xFFFFFFFFu : PikselKoloru(Przezroczysty) & 0xFFFFFFu;
    // Only the part inside both pictures: offsets i from od to do (excluded).
    auto zakres = [](int64_t z, int64_t c, int64_t n, int64_t zMax, int64_t cMax, int64_t& od, int64_t& doI) {
        // Ten columns from sx = -3 of a 50 wide source to x = 95 of a 100 wide target leave
        // offsets 3 and 4. The 64-bit type keeps the differences from overflowing; when od reaches
        // doI the loop does not run.
        od = std::max<int64_t>({0, -z, -c});
        doI = std::min<int64_t>({n, zMax - z, cMax - c});
    };
    int64_t i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    zakres(sx, x, Szer, Zrodlo.width(), Cel.width(), i0, i1);
    zakres(sy, y, Wys, Zrodlo.height(), Cel.height(), j0, j1);
    for (int64_t j = j0; j < j1; ++j) {
        const uint32_t* z = Wiersz(Zrodlo, static_cast<int32_t>(sy + j));
        uint32_t* c = Wiersz(Cel, static_cast<int32_t>(y + j));
        for (int64_t i = i0; i < i1; ++i) {
            const uint32_t p = z[sx + i] & 0xFFFFFFu;
            if (p != przezr) c[x + i] = 0xFF000000u | p;
        }
    }
}

void RysujSprite(const QImage& Arkusz, int32_t sx, int32_t sy, int32_t Rozm, QImage& Cel, int32_t x, int32_t y,
                 int32_t Orient, int32_t Jasnosc)
{
    if (Arkusz.isNull() || Cel.isNull()) return;
    // The sizes and the sheet's rows taken once: a pixel calls nothing.
    const int32_t celW = Cel.width();
    const int32_t celH = Cel.height();
    const int32_t arkW = Arkusz.width();
    const int32_t arkH = Arkusz.height();
    const uchar* ark = Arkusz.constBits();
    const auto arkLinia = static_cast<std::size_t>(Arkusz.bytesPerLine());
    if (Orient < 1 || Orient > 7) {
        // Unturned: the rows' part inside both pictures, copied straight.
        const int32_t i0 = std::max({0, -x, -sx});
        const int32_t i1 = std::min({Rozm, celW - x, arkW - sx});
        for (int32_t j = 0; j < Rozm; ++j) {
            if (y + j < 0 || y + j >= celH || sy + j < 0 || sy + j >= arkH) continue;
            uint32_t* c = Wiersz(Cel, y + j) + x;
            const auto* z = reinterpret_cast<const uint32_t*>(ark + static_cast<std::size_t>(sy + j) * arkLinia) + sx;
            for (int32_t i = i0; i < i1; ++i) {
                const uint32_t p = z[i] & 0xFFFFFFu;
                if (p == BialyPiksel) continue;
                c[i] = Jasnosc != 0 ? Rozjasnij(p, Jasnosc) : 0xFF000000u | p;
            }
        }
        return;
    }
    for (int32_t j = 0; j < Rozm; ++j) {
        if (y + j < 0 || y + j >= celH) continue;
        uint32_t* c = Wiersz(Cel, y + j);
        for (int32_t i = 0; i < Rozm; ++i) {
            if (x + i < 0 || x + i >= celW) continue;
            // A turned cell crosses the sheet's rows while one target row is filled, so the
            // sheet's bounds have to be tested for each pixel.
            const auto [oi, oj] = ZrodloOrientacji(Orient, i, j, Rozm);
            const int32_t ax = sx + oi;
            const int32_t ay = sy + oj;
            if (ax < 0 || ay < 0 || ax >= arkW || ay >= arkH) continue;
            const uint32_t p =
                reinterpret_cast<const uint32_t*>(ark + static_cast<std::size_t>(ay) * arkLinia)[ax] & 0xFFFFFFu;
            if (p == BialyPiksel) continue;
            c[x + i] = Jasnosc != 0 ? Rozjasnij(p, Jasnosc) : 0xFF000000u | p;
        }
    }
}

void LiniaAA(QImage& Cel, TColor Kolor, double Grubosc, double x1, double y1, double x2, double y2)
{
    if (Cel.isNull()) return;
    const int32_t W = Cel.width();
    const int32_t H = Cel.height();
    // The reach of the full colour from the centre line: width 1 gives 0, width 3 gives 1. Width 0
    // gives -0.5, so even pixels on the line take only half the colour.
    const double h = (std::fabs(Grubosc) - 1) / 2;
    if ((x1 < -h && x2 < -h) || (x1 > W + h && x2 > W + h) || (y1 < -h && y2 < -h) || (y1 > H + h && y2 > H + h))
        return;
    // The line is walked along its longer axis, which leaves no gaps and, once L is known not to
    // be 0, a nonzero divisor. The swap makes the walk ascend.
    const bool stromy = std::fabs(x2 - x1) <= std::fabs(y2 - y1);
    if (stromy ? y1 > y2 : x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double L = std::hypot(dx, dy);
    if (L == 0) return;  // a single point
    const double ux = dx / L;
    const double uy = dy / L;
    // Half the span scanned across the walk; it grows faster than h because a slanting line is
    // wider along an axis than at right angles. For h = 1 it is 2.
    const double r = std::max(1.5 * h + 0.5, 0.5);
    const double kol[3] = {static_cast<double>(Kolor & 0xFF), static_cast<double>((Kolor >> 8) & 0xFF),
                           static_cast<double>((Kolor >> 16) & 0xFF)};

    auto piksel = [&](int32_t px, int32_t py) {
        if (px < 0 || py < 0 || px >= W || py >= H) return;
        // Distances to the lines through the two ends at right angles to the
        // segment tell whether the pixel lies beyond an end (round ends).
        const double t = (px - x1) * ux + (py - y1) * uy;
        const double d1 = std::fabs(t);
        const double d2 = std::fabs(t - L);
        double d;
        // With L = 10, t = -2 gives d1 = 2 and d2 = 12, so the distance to the first end counts; t
        // = 12 picks the second end, and t = 4 the distance to the line itself.
        if (d2 > L && d2 > d1)
            d = std::hypot(px - x1, py - y1) - h;
        else if (d1 > L && d1 > d2)
            d = std::hypot(px - x2, py - y2) - h;
        else
            d = std::fabs((px - x1) * uy - (py - y1) * ux) - h;
        d = std::clamp(d, 0.0, 1.0);
        uint32_t& p = Wiersz(Cel, py)[px];
        const double stary[3] = {static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF),
                                 static_cast<double>(p & 0xFF)};
        uint32_t nowy[3];
        for (int c = 0; c < 3; ++c)
            nowy[c] = static_cast<uint32_t>(std::clamp(std::nearbyint(stary[c] * d + kol[c] * (1 - d)), 0.0, 255.0));
        p = 0xFF000000u | (nowy[0] << 16) | (nowy[1] << 8) | nowy[2];
    };

    if (stromy) {
        // Limits are applied before the cast so that far-off ends still fit the integer type; the
        // rows -1 and H they may leave are refused by piksel.
        const auto od = static_cast<int32_t>(std::max(std::floor(y1 - h), -1.0));
        const auto doY = static_cast<int32_t>(std::min(std::ceil(y2 + h), static_cast<double>(H)));
        for (int32_t y = od; y <= doY; ++y) {
            const double cx = (y - y1) * dx / dy + x1;
            const auto xOd = static_cast<int32_t>(std::max(std::nearbyint(cx - r), -1.0));
            const auto xDo = static_cast<int32_t>(std::min(std::nearbyint(cx + r), static_cast<double>(W)));
            for (int32_t x = xOd; x <= xDo; ++x) piksel(x, y);
        }
    } else {
        const auto od = static_cast<int32_t>(std::max(std::floor(x1 - h), -1.0));
        const auto doX = static_cast<int32_t>(std::min(std::ceil(x2 + h), static_cast<double>(W)));
        for (int32_t x = od; x <= doX; ++x) {
            const double cy = (x - x1) * dy / dx + y1;
            const auto yOd = static_cast<int32_t>(std::max(std::nearbyint(cy - r), -1.0));
            const auto yDo = static_cast<int32_t>(std::min(std::nearbyint(cy + r), static_cast<double>(H)));
            for (int32_t y = yOd; y <= yDo; ++y) piksel(x, y);
        }
    }
}

void WielokatAA(TOUCanvas& Canvas, std::span<const double> Xs, std::span<const double> Ys, TColor Kolor)
{
    const size_t n = std::min(Xs.size(), Ys.size());
    if (n == 0) return;
    std::vector<TPoint> rogi(n);
    for (size_t i = 0; i < n; ++i)
        rogi[i] = {static_cast<int32_t>(std::nearbyint(Xs[i])), static_cast<int32_t>(std::nearbyint(Ys[i]))};
    // The modulo joins the last corner to the first. A single corner gives an edge of length 0,
    // which LiniaAA skips.
    for (size_t i = 0; i < n; ++i) {
        const TPoint& a = rogi[i];
        const TPoint& b = rogi[(i + 1) % n];
        LiniaAA(Canvas.Image(), Kolor, Canvas.Pen.Width, a.X, a.Y, b.X, b.Y);
    }
    const TPenStyle styl = Canvas.Pen.Style;
    // The clear pen keeps the fill from drawing a hard outline over the smooth edges; the caller's
    // style is put back afterwards.
    Canvas.Pen.Style = psClear;
    Canvas.Polygon(rogi);
    Canvas.Pen.Style = styl;
}
