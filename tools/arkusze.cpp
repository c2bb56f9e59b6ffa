/*
 * Draws two picture sheets and computes one sound, all from sizes and pitches given by the caller,
 * and returns them in memory without writing a file. The lamp sheet picks a colour per column,
 * lets a helper draw the shape per row, then paints the digit strip over the result from a small
 * bit table. The seal sheet draws each seal on its own transparent cell and splits that cell into
 * a colour picture and a mask. The three public functions share no changing state, so they may be
 * called in any order.
 */
#include "tools/arkusze.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QPolygon>

namespace {

// Colours 0..6 of the lamps, lit and dark: white, red, green, yellow, blue,
// orange, blue-white.
const QColor LampySwiecace[7] = {{255, 250, 225}, {250, 40, 30},  {50, 225, 70},   {255, 215, 40},
                                 {70, 130, 255},  {255, 150, 40}, {180, 210, 255}};
const QColor LampyCiemne[7] = {{120, 118, 108}, {105, 30, 28}, {30, 85, 38}, {110, 95, 35},
                               {35, 50, 105},   {110, 70, 30}, {80, 90, 110}};

// Lamp shape of row r in a cell of side R at (x, y).
void KsztaltLampy(QPainter& p, int r, int x, int y, int R)
{
    const int m = std::max(1, R / 8);  // margin
    // A one-pixel outline covers d + 1 pixels, hence the extra 1: with R = 16, m is 2 and d is 11,
    // so the shape spans pixels 2 to 13 and leaves 2 free on both sides.
    const int d = R - 2 * m - 1;
    QPolygon t;
    switch (r) {
    case 0: p.drawEllipse(x + m, y + m, d, d); return;
    case 1: p.drawRect(x + m, y + m, d, d); return;
    case 2: t << QPoint(x + m, y + m) << QPoint(x + R - m - 1, y + R / 2) << QPoint(x + m, y + R - m - 1); break;
    case 3: t << QPoint(x + R - m - 1, y + m) << QPoint(x + m, y + R / 2) << QPoint(x + R - m - 1, y + R - m - 1); break;
    case 4: t << QPoint(x + m, y + R - m - 1) << QPoint(x + R / 2, y + m) << QPoint(x + R - m - 1, y + R - m - 1); break;
    case 5: t << QPoint(x + m, y + m) << QPoint(x + R / 2, y + R - m - 1) << QPoint(x + R - m - 1, y + m); break;
    // Takes 6 and also any value outside 0..5; the diameter is kept to at least 3 so that the lamp
    // stays visible in tiny cells.
    default: {
        const int dm = std::max(3, d / 2);
        p.drawEllipse(x + (R - dm) / 2, y + (R - dm) / 2, dm, dm);
        return;
    }
    }
    // Only the triangles get here; the polygon closes itself and takes the pen and brush set by
    // the caller.
    p.drawPolygon(t);
}

// Digits 0..9 in a 3 x 5 grid, rows top down, bit 2 the left column.
const uint8_t Cyfry[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
                              {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

}  // namespace

QImage ArkuszLamp(const TPtMetryki& m, const std::vector<int>& Ksztalty)
{
    const int R = m.RozmKn;
    const int szer = std::max(14 * R, m.LnZrX + 10 * m.LnKrokZr + m.LnSzerCyfry);
    const int wiersze = static_cast<int>(Ksztalty.size());
    // The strip is three digits high and starts one digit above LnZrY, so it ends at LnZrY + 2 *
    // LnWysCyfry; the sheet must reach past that even when there are few lamp rows.
    const int wys = std::max(wiersze * R, m.LnZrY + 2 * m.LnWysCyfry + 1);
    QImage a(szer, wys, QImage::Format_RGB32);
    a.fill(Qt::white);
    QPainter p(&a);
    for (int r = 0; r < wiersze; ++r)
        for (int kod = 0; kod < 14; ++kod) {
            // Code 5, for example, gives k = 2 and is odd, so it is the lit green.
            const int k = kod / 2;
            const QColor c = kod % 2 == 1 ? LampySwiecace[k] : LampyCiemne[k];
            p.setPen(QColor(45, 45, 45));
            p.setBrush(c);
            KsztaltLampy(p, Ksztalty[static_cast<std::size_t>(r)], kod * R, r * R, R);
        }
    // Painted after the lamps, so it covers whatever lamp cells it overlaps.
    p.fillRect(m.LnZrX, m.LnZrY - m.LnWysCyfry, 10 * m.LnKrokZr + m.LnSzerCyfry, 3 * m.LnWysCyfry, QColor(20, 20, 20));
    // Side of one block of a figure. Taking 1 off the step and the height leaves a gap between
    // neighbours: a step of 7 and a height of 11 give s = 2, a figure of 6 x 10.
    const int s = std::max(1, std::min((m.LnKrokZr - 1) / 3, (m.LnWysCyfry - 1) / 5));
    for (int d = 0; d < 10; ++d)
        for (int w = -1; w <= 1; ++w) {
            // The added 10 keeps the remainder from going negative: d = 0 with w = 1 gives 9, and
            // d = 9 with w = -1 gives 0.
            const int cyfra = (d - w + 10) % 10;  // above: the next digit, below: the previous
            const int x0 = m.LnZrX + d * m.LnKrokZr;
            const int y0 = m.LnZrY + w * m.LnWysCyfry + (m.LnWysCyfry - 5 * s) / 2;
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 3; ++i)
                    if (Cyfry[cyfra][j] & (4 >> i)) p.fillRect(x0 + i * s, y0 + j * s, s, s, QColor(235, 235, 225));
        }
    return a;
}

std::vector<int16_t> Dzwonek(double Ton, int Uderzen)
{
    std::vector<int16_t> w(Probkowanie);
    // Strike length in whole samples, 2205 for 10 strikes. Uderzen must lie in 1..Probkowanie, or
    // this division or the remainder below would be by zero.
    const int okres = Probkowanie / Uderzen;
    for (int n = 0; n < Probkowanie; ++n) {
        const double t = static_cast<double>(n) / Probkowanie;
        // Time since the last strike. Only the envelope restarts with it; the partials run on t,
        // through the whole second.
        const double tu = static_cast<double>(n % okres) / Probkowanie;
        // The second factor makes every strike start from zero and rise within about a
        // millisecond, which avoids a click; the first lets it fade, to about 0.0025 after 0.1 s.
        const double obwiednia = std::exp(-tu * 60.0) * (1 - std::exp(-tu * 4000.0));
        const double v = std::sin(2 * std::numbers::pi * Ton * t) + 0.45 * std::sin(2 * std::numbers::pi * 2.76 * Ton * t);
        // The partials sum to at most 1.45, so the value stays within 0.87 and the sample within
        // 27840, inside the 16-bit range.
        w[n] = static_cast<int16_t>(std::lround(std::clamp(v * obwiednia * 0.6, -1.0, 1.0) * 32000));
    }
    return w;
}

QImage ArkuszPlomb(int SzerPl, int WysPl, int PrzesPl)
{
    const double k = SzerPl / 25.0;  // 1 at scale 1
    const double kh = WysPl / 31.0;
    // The added 0.5 moves from a pixel's corner to its middle: SzerPl = 25 gives 12.5, the middle
    // of pixel 12.
    const QPointF srodek((SzerPl + 1) / 2 - 1 + 0.5, PrzesPl + 0.5);
    const QPointF tarcze[5] = {
        {srodek.x(), srodek.y() + 20.0 * kh},
        {srodek.x() - 2.5 * k, srodek.y() + 19.5 * kh},
        {srodek.x() - 7.5 * k, srodek.y() + 14.0 * kh},
        {srodek.x() + 2.5 * k, srodek.y() + 19.5 * kh},
        {srodek.x() + 7.5 * k, srodek.y() + 14.0 * kh},
    };
    QImage arkusz(10 * SzerPl, WysPl, QImage::Format_RGB32);
    arkusz.fill(Qt::white);
    for (int w = 0; w < 5; ++w) {
        // A fresh transparent cell per seal, so that its alpha records the coverage of the
        // smoothed edges for the mask.
        QImage komorka(SzerPl, WysPl, QImage::Format_ARGB32);
        komorka.fill(Qt::transparent);
        QPainter p(&komorka);
        p.setRenderHint(QPainter::Antialiasing);
        // The wire loops over the top of the button and twists down to the
        // lead disc.
        const double rp = 6.5 * k;
        const QPointF t = tarcze[w];
        QPainterPath drut;
        const QPointF lewy(srodek.x() - rp, srodek.y() + 1.0 * kh);
        const QPointF prawy(srodek.x() + rp, srodek.y() + 1.0 * kh);
        drut.moveTo(lewy);
        // Qt counts angles anticlockwise from three o'clock, so this runs clockwise from just
        // below the left side, over the top, to just below the right side.
        drut.arcTo(QRectF(srodek.x() - rp, srodek.y() - rp, 2 * rp, 2 * rp), 190, -200);
        drut.lineTo(prawy);
        drut.quadTo(QPointF(t.x() + 2 * k, (prawy.y() + t.y()) / 2), QPointF(t.x() + 0.8 * k, t.y() - 3.5 * k));
        // A new subpath, so that the left strand starts at the button and not at the end of the
        // right one. Both strands end within the disc's radius (3.5 against 4.3), so the disc
        // drawn later hides their ends.
        drut.moveTo(lewy);
        drut.quadTo(QPointF(t.x() - 2 * k, (lewy.y() + t.y()) / 2), QPointF(t.x() - 0.8 * k, t.y() - 3.5 * k));
        p.setPen(QPen(QColor(70, 70, 78), std::max(1.0, 1.1 * k), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(drut);
        // The lead disc with a stamped ring.
        const double rt = 4.3 * k;
        QRadialGradient olow(t + QPointF(-1.2 * k, -1.2 * k), rt * 1.6);
        olow.setColorAt(0.0, QColor(215, 215, 220));
        olow.setColorAt(0.6, QColor(150, 150, 158));
        olow.setColorAt(1.0, QColor(95, 95, 105));
        p.setPen(QPen(QColor(60, 60, 66), std::max(0.8, 0.8 * k)));
        p.setBrush(olow);
        p.drawEllipse(t, rt, rt);
        p.setPen(QPen(QColor(110, 110, 118), std::max(0.6, 0.6 * k)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(t, rt * 0.55, rt * 0.55);
        // Ends the painting before the pixels are read back.
        p.end();
        for (int y = 0; y < WysPl; ++y)
            for (int x = 0; x < SzerPl; ++x) {
                const QColor c = komorka.pixelColor(x, y);
                // Coverage turned round: an opaque pixel gives 0, an untouched one 255, and an
                // edge pixel of alpha 64 gives 191.
                const int maska = 255 - c.alpha();
                // The colour goes in at full strength, since the mask alone carries the coverage;
                // untouched pixels keep the white fill. For w = 2 and SzerPl = 25 the picture
                // starts at x = 50 and its mask at 175.
                if (c.alpha() > 0) arkusz.setPixelColor(w * SzerPl + x, y, QColor(c.red(), c.green(), c.blue()));
                arkusz.setPixelColor((w + 5) * SzerPl + x, y, QColor(maska, maska, maska));
            }
    }
    return arkusz;
}
