// teldraw: draws the pictures and synthesises the sounds of the telephony
// device archives at build time.
//
//   teldraw slk <folder>   the members of "slk.ors", the switchboard
//                          window's archive: slk.wav (the ring, a loop),
//                          slkico.bmp (the toolbar icon, lime where the
//                          window shows through) and slklogo.bmp (the logo
//                          of the left column)
//
// Every picture is drawn and every sound synthesised here, so nothing of
// the archives is a file to edit by hand.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "tools/narzedzia.h"

namespace {

constexpr const char* kNarzedzie = "teldraw";
constexpr int kProbkowanie = 22050;

// The ring of the switchboard: a second of a warbling double tone (440 and
// 480 Hz, swinging at 20 Hz) and a second of silence, looping seamlessly.
std::vector<int16_t> Dzwonek()
{
    std::vector<int16_t> w(2 * kProbkowanie, 0);
    for (int n = 0; n < kProbkowanie; ++n) {
        const double t = static_cast<double>(n) / kProbkowanie;
        // Soft edges of 10 ms so the loop does not click.
        const double obwiednia = std::min({1.0, t / 0.01, (1.0 - t) / 0.01});
        const double drganie = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 20 * t);
        const double v = std::sin(2 * std::numbers::pi * 440 * t) + std::sin(2 * std::numbers::pi * 480 * t);
        w[static_cast<std::size_t>(n)] = static_cast<int16_t>(std::lround(v * 0.4 * obwiednia * drganie * 32000 / 2));
    }
    return w;
}

// The icon: a handset on lime, which the window shows through.
QImage Ikona()
{
    QImage q(52, 52, QImage::Format_RGB32);
    q.fill(QColor(0, 255, 0));
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath s;
    s.moveTo(10, 18);
    s.cubicTo(10, 8, 42, 8, 42, 18);
    s.lineTo(42, 24);
    s.lineTo(34, 24);
    s.lineTo(33, 19);
    s.cubicTo(28, 17, 24, 17, 19, 19);
    s.lineTo(18, 24);
    s.lineTo(10, 24);
    s.closeSubpath();
    p.fillPath(s, QColor(30, 30, 30));
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(12, 28, 28, 16, 4, 4);
    p.setBrush(QColor(230, 230, 230));
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 3; ++k) p.drawRect(16 + 8 * k, 31 + 6 * r, 4, 3);
    }
    return q;
}

// The logo: the switchboard's name in a framed box.
QImage Logo()
{
    QImage q(140, 60, QImage::Format_RGB32);
    q.fill(QColor(255, 255, 255));
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 70, 140), 2));
    p.drawRect(1, 1, 137, 57);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 4, 140, 32), Qt::AlignCenter, QStringLiteral("SLK"));
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(0, 36, 140, 18), Qt::AlignCenter, QStringLiteral("ORVA-KT"));
    return q;
}

int ZestawSLK(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = ZapiszWav(Folder + "/slk.wav", Dzwonek(), kProbkowanie, kNarzedzie);
        ok = ZapiszObraz(Ikona(), Folder + "/slkico.bmp", kNarzedzie) && ok;
        ok = ZapiszObraz(Logo(), Folder + "/slklogo.bmp", kNarzedzie) && ok;
        return ok;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string co = argc > 1 ? argv[1] : "";
    if (argc == 3 && co == "slk") return ZestawSLK(argv[2]);
    std::fprintf(stderr, "usage: teldraw slk <folder>\n");
    return 2;
}
