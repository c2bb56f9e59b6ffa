#include "tools/arkusze.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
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
    const int d = R - 2 * m - 1;
    QPolygon t;
    switch (r) {
    case 0: p.drawEllipse(x + m, y + m, d, d); return;
    case 1: p.drawRect(x + m, y + m, d, d); return;
    case 2: t << QPoint(x + m, y + m) << QPoint(x + R - m - 1, y + R / 2) << QPoint(x + m, y + R - m - 1); break;
    case 3: t << QPoint(x + R - m - 1, y + m) << QPoint(x + m, y + R / 2) << QPoint(x + R - m - 1, y + R - m - 1); break;
    case 4: t << QPoint(x + m, y + R - m - 1) << QPoint(x + R / 2, y + m) << QPoint(x + R - m - 1, y + R - m - 1); break;
    case 5: t << QPoint(x + m, y + m) << QPoint(x + R / 2, y + R - m - 1) << QPoint(x + R - m - 1, y + m); break;
    default: {
        const int dm = std::max(3, d / 2);
        p.drawEllipse(x + (R - dm) / 2, y + (R - dm) / 2, dm, dm);
        return;
    }
    }
    p.drawPolygon(t);
}

// Digits 0..9 in a 3 x 5 grid, rows top down, bit 2 the left column.
const uint8_t Cyfry[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
                              {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

}  // namespace

QImage ArkuszLamp(const TPtMetryki& m)
{
    const int R = m.RozmKn;
    const int szer = std::max(14 * R, m.LnZrX + 10 * m.LnKrokZr + m.LnSzerCyfry);
    const int wys = std::max(7 * R, m.LnZrY + 2 * m.LnWysCyfry + 1);
    QImage a(szer, wys, QImage::Format_RGB32);
    a.fill(Qt::white);
    QPainter p(&a);
    for (int r = 0; r < 7; ++r)
        for (int kod = 0; kod < 14; ++kod) {
            const int k = kod / 2;
            const QColor c = kod % 2 == 1 ? LampySwiecace[k] : LampyCiemne[k];
            p.setPen(QColor(45, 45, 45));
            p.setBrush(c);
            KsztaltLampy(p, r, kod * R, r * R, R);
        }
    p.fillRect(m.LnZrX, m.LnZrY - m.LnWysCyfry, 10 * m.LnKrokZr + m.LnSzerCyfry, 3 * m.LnWysCyfry, QColor(20, 20, 20));
    const int s = std::max(1, std::min((m.LnKrokZr - 1) / 3, (m.LnWysCyfry - 1) / 5));
    for (int d = 0; d < 10; ++d)
        for (int w = -1; w <= 1; ++w) {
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
    const int okres = Probkowanie / Uderzen;
    for (int n = 0; n < Probkowanie; ++n) {
        const double t = static_cast<double>(n) / Probkowanie;
        const double tu = static_cast<double>(n % okres) / Probkowanie;
        const double obwiednia = std::exp(-tu * 60.0) * (1 - std::exp(-tu * 4000.0));
        const double v = std::sin(2 * std::numbers::pi * Ton * t) + 0.45 * std::sin(2 * std::numbers::pi * 2.76 * Ton * t);
        w[n] = static_cast<int16_t>(std::lround(std::clamp(v * obwiednia * 0.6, -1.0, 1.0) * 32000));
    }
    return w;
}
