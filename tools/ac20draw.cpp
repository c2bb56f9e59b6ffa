// ac20draw: draws the relay desk pictures of our own at build time.
//
//   ac20draw program <folder>   the desk control's program resources:
//                               PLOMBY.png (the seal sheet), BHANDPUSH.png
//                               and BHANDPULL.png (hands, red transparent),
//                               CHANDPUSH.png and CHANDPULL.png (cursors)
//
// Every picture is drawn from the geometry the desk control expects of it,
// so nothing here is a picture to edit by hand.
#include <cmath>
#include <cstdio>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// ---- Seals ----

// The seal sheet: five seal pictures of SzerPl x WysPl side by side, then
// their five masks (0 shows the seal, 255 the desk under it). The button
// centre lies at (ceil(SzerPl / 2) - 1, PrzesPl) of a cell; the lead disc of
// pictures 0, 1 and 3 hangs below it, that of pictures 2 and 4 aside (they
// are used where a lamp lies below the button).
QImage ArkuszPlomb(int SzerPl, int WysPl, int PrzesPl)
{
    const double k = SzerPl / 25.0;  // 1 at scale 1
    const double kh = WysPl / 31.0;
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
        drut.arcTo(QRectF(srodek.x() - rp, srodek.y() - rp, 2 * rp, 2 * rp), 190, -200);
        drut.lineTo(prawy);
        drut.quadTo(QPointF(t.x() + 2 * k, (prawy.y() + t.y()) / 2), QPointF(t.x() + 0.8 * k, t.y() - 3.5 * k));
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
        p.end();
        for (int y = 0; y < WysPl; ++y)
            for (int x = 0; x < SzerPl; ++x) {
                const QColor c = komorka.pixelColor(x, y);
                const int maska = 255 - c.alpha();
                if (c.alpha() > 0) arkusz.setPixelColor(w * SzerPl + x, y, QColor(c.red(), c.green(), c.blue()));
                arkusz.setPixelColor((w + 5) * SzerPl + x, y, QColor(maska, maska, maska));
            }
    }
    return arkusz;
}

// ---- Hands ----

// A hand 17 x 23 whose finger tip touches the point (11, 1): pushing with
// the index finger up, or pulling with the finger and thumb closed on the
// button. Drawn without smoothing over the given background, so that the
// background colour stays exact (red is the transparent colour of the desk
// hands, transparent the background of the cursors).
void RysujReke(QImage& Obraz, bool Ciagnie, const QColor& Tlo)
{
    Obraz.fill(Tlo);
    QPainter p(&Obraz);
    const QColor kontur(40, 30, 25);
    const QColor skora(245, 205, 170);
    const QColor cien(215, 165, 130);
    p.setPen(kontur);
    p.setBrush(skora);
    if (Ciagnie) {
        // Finger and thumb meeting at the button, the fist below them.
        p.drawRect(9, 0, 4, 8);    // index finger
        p.drawRect(4, 5, 5, 4);    // thumb reaching in from the left
        p.drawRect(6, 8, 10, 9);   // fist
        p.drawRect(7, 17, 8, 5);   // wrist
        p.setPen(cien);
        p.drawLine(8, 11, 15, 11);
        p.drawLine(8, 14, 15, 14);
    } else {
        // The index finger points up at the button, the other fingers
        // folded in the palm.
        p.drawRect(10, 1, 3, 10);  // index finger
        p.drawRect(6, 10, 4, 4);   // thumb
        p.drawRect(10, 9, 6, 8);   // the folded fingers beside it
        p.drawRect(9, 17, 7, 5);   // wrist
        p.setPen(cien);
        p.drawLine(13, 11, 15, 11);
        p.drawLine(13, 13, 15, 13);
        p.drawLine(13, 15, 15, 15);
    }
}

bool Zapisz(const QImage& Obraz, const std::string& Plik)
{
    if (Obraz.save(QString::fromStdString(Plik))) return true;
    std::fprintf(stderr, "ac20draw: cannot write %s\n", Plik.c_str());
    return false;
}

int ZasobyProgramu(const std::string& Folder)
{
    bool ok = Zapisz(ArkuszPlomb(25, 31, 6), Folder + "/PLOMBY.png");
    for (const bool ciagnie : {false, true}) {
        QImage reka(17, 23, QImage::Format_RGB32);
        RysujReke(reka, ciagnie, QColor(255, 0, 0));
        ok = Zapisz(reka, Folder + (ciagnie ? "/BHANDPULL.png" : "/BHANDPUSH.png")) && ok;
        QImage kursor(32, 32, QImage::Format_ARGB32);
        RysujReke(kursor, ciagnie, Qt::transparent);
        ok = Zapisz(kursor, Folder + (ciagnie ? "/CHANDPULL.png" : "/CHANDPUSH.png")) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ac20draw program <folder>\n");
        return 2;
    }
    // Pictures drawn on images need no application object.
    const std::string co = argv[1];
    if (co == "program") return ZasobyProgramu(argv[2]);
    std::fprintf(stderr, "ac20draw: unknown set %s\n", co.c_str());
    return 2;
}
