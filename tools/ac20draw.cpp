// ac20draw: draws the relay desk pictures of our own at build time.
//
//   ac20draw program <folder>   the desk control's program resources:
//                               PLOMBY.png (the seal sheet), BHANDPUSH.png
//                               and BHANDPULL.png (hands, red transparent),
//                               CHANDPUSH.png and CHANDPULL.png (cursors)
//   ac20draw ac20 <folder>      the members of the device archive "ac20.ors"
//                               of the relay desks, for each scale suffix
//                               ("", "075", "15", "2"): AC20LK (lamps and
//                               counter digits), AC20SZ and AC20SZ_noc (slot
//                               lamps by day and by night), AC20PL (seals),
//                               AC20TAB (plates and button caps); and the
//                               desk sounds dzw1.wav, dzwbp1.wav, buzzer.wav
//   ac20draw pulpit <layout.spp> <folder> <post>
//                               the desk picture of a post drawn from its
//                               desk layout: <post>.png (scale 1),
//                               <post>075.png (scale 0.75) and
//                               <post>15.png (scale 1.5), the three scales
//                               of the menu "Widok"
//
// Every picture is drawn from the geometry the desk control expects of it
// (the metrics and plate types of each scale), every sound is synthesised,
// so nothing here is a file to edit by hand.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "desks/relay/baza_pulpitu.h"
#include "tools/arkusze.h"
#include "tools/narzedzia.h"

namespace {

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

bool Zapisz(const QImage& Obraz, const std::string& Plik) { return ZapiszObraz(Obraz, Plik, "ac20draw"); }

// ---- Slot lamps ----

// The state colours of a slot: 0 dark, 1 lit (white), 2 red, 3 the other
// picture of state 1 (yellow), 4 green.
QColor KolorSzczeliny(int Stan, bool Noc)
{
    switch (Stan) {
    case 1: return Noc ? QColor(235, 235, 215) : QColor(250, 250, 238);
    case 2: return QColor(235, 35, 30);
    case 3: return QColor(250, 205, 45);
    case 4: return QColor(45, 205, 70);
    default: return Noc ? QColor(28, 28, 30) : QColor(72, 72, 76);
    }
}

// Slot shape k (0..11 ordinary, 12..17 single-colour) in a cell of side S:
// 0 a horizontal bar, 1 a vertical bar, 2 and 3 the rising and the falling
// diagonal, 4 and 5 the left and the right half, 6 and 7 half a diagonal from
// the middle to the top and to the bottom right corner (with 2 and 3 and the
// orientations they draw the branches of points), 8 a short bar, 9 and 10
// the upper and the lower half of the vertical bar, 11 the left half and the
// upper half; 12 a disc, 13 a square, 14 and 15 arrows to the right and to
// the left, 16 a short bar, 17 a cross.
void KsztaltSzczeliny(QPainter& p, int k, int x, int y, int S)
{
    const int t = std::max(3, S / 6);  // slot thickness
    const int m = std::max(2, S / 10);
    const int c = S / 2;
    auto belka = [&](int x1, int y1, int x2, int y2) {
        p.setPen(QPen(p.brush().color(), t, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(x + x1, y + y1, x + x2, y + y2);
    };
    switch (k) {
    case 0: belka(m, c, S - m, c); break;
    case 1: belka(c, m, c, S - m); break;
    case 2: belka(m, S - m, S - m, m); break;
    case 3: belka(m, m, S - m, S - m); break;
    case 4: belka(m, c, c, c); break;
    case 5: belka(c, c, S - m, c); break;
    case 6: belka(c, c, S - m, m); break;      // from the middle to the top right corner
    case 7: belka(c, c, S - m, S - m); break;  // from the middle to the bottom right corner
    case 8: belka(S / 4, c, S - S / 4, c); break;
    case 9: belka(c, m, c, c); break;
    case 10: belka(c, c, c, S - m); break;
    case 11: belka(m, c, c, c); belka(c, m, c, c); break;
    case 12: p.setPen(Qt::NoPen); p.drawEllipse(x + S / 4, y + S / 4, S / 2, S / 2); break;
    case 13: p.setPen(Qt::NoPen); p.drawRect(x + S / 4, y + S / 4, S / 2, S / 2); break;
    case 14: belka(m, c, S - m - t, c); p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(x + S - m, y + c), QPoint(x + S - m - 2 * t, y + c - t), QPoint(x + S - m - 2 * t, y + c + t)}));
        break;
    case 15: belka(m + t, c, S - m, c); p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(x + m, y + c), QPoint(x + m + 2 * t, y + c - t), QPoint(x + m + 2 * t, y + c + t)}));
        break;
    case 16: belka(c - S / 6, c, c + S / 6, c); break;
    default: belka(m, m, S - m, S - m); belka(m, S - m, S - m, m); break;
    }
}

// The slot sheet: cells of KrokSiatki - 1, column = state, rows 0..11 the
// ordinary shapes in states 0..4 (column 3: the other picture of state 1);
// rows 12..14 two single-colour shapes each, in columns 0, 1 and 2, 3.
QImage ArkuszSzczelin(const TPtMetryki& m, bool Noc)
{
    const int S = m.KrokSiatki - 1;
    QImage a(5 * S, 15 * S, QImage::Format_RGB32);
    a.fill(Qt::white);
    QPainter p(&a);
    for (int r = 0; r < 12; ++r)
        for (int st = 0; st <= 4; ++st) {
            p.setBrush(KolorSzczeliny(st, Noc));
            KsztaltSzczeliny(p, r, st * S, r * S, S);
        }
    for (int k = 12; k <= 17; ++k)
        for (int st = 0; st <= 1; ++st) {
            p.setBrush(KolorSzczeliny(st, Noc));
            KsztaltSzczeliny(p, k, (st + (k % 2) * 2) * S, (12 + (k - 12) / 2) * S, S);
        }
    return a;
}

// ---- Plates and caps ----

// Plates 0..8 side by side in the first row, caps 9..12 one below the other
// in a column after them; pure blue is transparent.
QImage ArkuszTabliczek(const TMNBazPSkala& s)
{
    const int w = s.SzerTabl;
    const int h = s.WysTabl;
    const int k = s.Kapturek;
    QImage a(s.KapturekX + k, std::max(h, 4 * k), QImage::Format_RGB32);
    a.fill(QColor(0, 0, 255));
    QPainter p(&a);
    const QColor tla[9] = {{220, 30, 30},   {220, 30, 30},   {250, 210, 40},  {250, 210, 40}, {250, 210, 40},
                           {245, 245, 240}, {250, 210, 40}, {245, 245, 240}, {245, 245, 240}};
    for (int i = 0; i < 9; ++i) {
        const int x = w * i;
        const bool czerwona = i < 2;
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(30, 30, 30));
        p.setBrush(tla[i]);
        p.drawRect(x, 0, w - 1, h - 1);
        p.setPen(czerwona ? QColor(250, 250, 250) : QColor(200, 25, 25));
        p.drawRect(x + 2, 2, w - 5, h - 5);
        // Two holes for the strings.
        p.setPen(QColor(30, 30, 30));
        p.setBrush(QColor(60, 60, 60));
        const int o = std::max(1, s.HakY / 3);
        p.drawEllipse(QPoint(x + s.HakX, s.HakY), o, o);
        p.drawEllipse(QPoint(x + w - s.HakX - 1, s.HakY), o, o);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        QFont f("Liberation Sans");
        f.setBold(true);
        f.setPixelSize(std::max(6, h / 5));
        p.setFont(f);
        p.setPen(czerwona ? QColor(255, 255, 255) : QColor(20, 20, 20));
        p.drawText(QRect(x + 4, s.HakY + o + 1, w - 8, h - s.HakY - o - 4), Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromUtf8(NazwyTabliczek[i]));
    }
    const QColor kapturki[4] = {{215, 30, 30}, {250, 205, 40}, {30, 30, 30}, {240, 240, 235}};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QColor(20, 20, 20));
        p.setBrush(kapturki[i]);
        p.drawEllipse(s.KapturekX, k * i, k - 1, k - 1);
    }
    return a;
}

// ---- Sounds ----

// A buzzer: a rough wave of 175 Hz (126 samples, so a second loops whole).
std::vector<int16_t> Brzeczyk()
{
    std::vector<int16_t> w(Probkowanie);
    for (int n = 0; n < Probkowanie; ++n) {
        const double faza = static_cast<double>(n % 126) / 126;
        double v = 0;
        for (int h = 1; h <= 9; h += 2) v += std::sin(2 * std::numbers::pi * h * faza) / h;
        w[n] = static_cast<int16_t>(std::lround(std::clamp(v * 0.45, -1.0, 1.0) * 30000));
    }
    return w;
}

// ---- The desk picture of a post ----

// A text field of a layout line without its quotes.
std::string BezCudzyslowow(const std::string& Pole)
{
    if (Pole.size() >= 2 && (Pole.front() == '"' || Pole.front() == '\'') && Pole.back() == Pole.front())
        return Pole.substr(1, Pole.size() - 2);
    return Pole;
}

int Liczba(const TOUArrayOfString& Pola, size_t i)
{
    return i < Pola.size() ? std::atoi(Pola[i].c_str()) : 0;
}

// The cap colour of a button, by the naming rules of the relay desks: route
// start buttons green (shunting ones white), route end buttons red, points
// black, substitute signals and the override of points red and white, alarm
// resets yellow, keys of line blocks and crossings grey.
QColor KolorKapturka(const std::string& Nazwa)
{
    const auto zaczyna = [&Nazwa](const char* p) { return Nazwa.rfind(p, 0) == 0; };
    if (Nazwa.find('_') != std::string::npos) return {150, 150, 150};
    if (zaczyna("sz") || zaczyna("piz")) return {230, 230, 225};
    if (zaczyna("kr")) return {235, 200, 40};
    if (!Nazwa.empty() && std::all_of(Nazwa.begin(), Nazwa.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {25, 25, 25};
    if (zaczyna("s"))
        return Nazwa.find("Tm") != std::string::npos || Nazwa.back() == 'm' ? QColor(235, 235, 230)
                                                                             : QColor(40, 150, 60);
    if (zaczyna("z")) return {200, 40, 35};
    return {25, 25, 25};
}

// The desk picture at one scale: the panel tiled in grid cells, sockets under
// the lamps, windows behind the counters, dials behind the gauges, the button
// caps, and the labels, lines and framed panels of the layout's drawing
// lines ("siatka" cells across and down, "napis" x y points text, "linia"
// x1 y1 x2 y2 width, grid positions in thirds; "ramka" x1 y1 x2 y2 caption in
// cells). The lamps, slot lamps and counter digits themselves are the desk's.
QImage ObrazPulpitu(const TOUArrayOfString& Linie, float Skala)
{
    const TMNBazPSkala& s = *SkalaPulpitu(Skala);
    const TPtMetryki m = TPtMetryki::Z(s.Metryki);
    TPulpit p;
    p.UstawMetryki(m);
    p.Skala = s.Zapisana;
    p.WczytajUklad(Linie, "", Skala != 1.0f, false, 0, 0);

    const int K = m.KrokSiatki;
    int kolumny = 0, wiersze = 0;
    for (const std::string& w : Linie) {
        const TOUArrayOfString f = PodzielWierszUkladu(w);
        if (!f.empty() && f[0] == "siatka") {
            kolumny = Liczba(f, 1);
            wiersze = Liczba(f, 2);
        }
    }
    QImage obraz(std::max(1, kolumny * K + 2), std::max(1, wiersze * K + 2), QImage::Format_RGB32);
    obraz.fill(QColor(112, 124, 114));
    QPainter g(&obraz);
    // The tiles of the panel.
    g.setPen(QColor(88, 98, 90));
    for (int i = 0; i <= kolumny; ++i) g.drawLine(i * K, 0, i * K, obraz.height() - 1);
    for (int j = 0; j <= wiersze; ++j) g.drawLine(0, j * K, obraz.width() - 1, j * K);
    g.setRenderHint(QPainter::Antialiasing);

    const auto czcionka = [&](int Punkty, bool Gruba) {
        QFont f("Liberation Sans");
        f.setPixelSize(std::max(5, static_cast<int>(std::lround(Punkty * Skala * 96.0 / 72.0))));
        f.setBold(Gruba);
        return f;
    };
    for (const std::string& w : Linie) {
        const TOUArrayOfString f = PodzielWierszUkladu(w);
        if (f.empty()) continue;
        if (f[0] == "ramka" && f.size() >= 5) {
            const QRect r(Liczba(f, 1) * K + 3, Liczba(f, 2) * K + 3, (Liczba(f, 3) - Liczba(f, 1) + 1) * K - 5,
                          (Liczba(f, 4) - Liczba(f, 2) + 1) * K - 5);
            g.setPen(QPen(QColor(210, 214, 205), std::max(1.0, Skala * 1.0)));
            g.setBrush(QColor(102, 113, 104));
            g.drawRoundedRect(r, 4 * Skala, 4 * Skala);
            if (f.size() >= 6) {
                g.setFont(czcionka(7, true));
                g.setPen(QColor(235, 235, 225));
                g.drawText(r.adjusted(4, 1, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromStdString(BezCudzyslowow(f[5])));
            }
        } else if (f[0] == "linia" && f.size() >= 6) {
            g.setPen(QPen(QColor(30, 30, 30), Liczba(f, 5) * Skala, Qt::SolidLine, Qt::FlatCap));
            g.drawLine(p.KnaPozycje(Liczba(f, 1)), p.KnaPozycje(Liczba(f, 2)), p.KnaPozycje(Liczba(f, 3)),
                       p.KnaPozycje(Liczba(f, 4)));
        }
    }
    // Lamp sockets.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 42, 40));
    const double rKn = m.RozmKn / 2.0 + 1.5 * Skala;
    for (const TPtKontrolka& k : p.Kontrolki())
        g.drawEllipse(QPointF(p.KnaPozycje(k.X) + 0.5, p.KnaPozycje(k.Y) + 0.5), rKn, rKn);
    // Counter windows, as wide as the digits of the counter's kind.
    for (const TPtLicznik& l : p.Liczniki()) {
        int cyfr = 5, krok = m.LnKrok, dx = m.Ln0X, dy = m.Ln0Y;
        if (l.Rodzaj == 1) dx = m.Ln1X, dy = m.Ln1Y;
        else if (l.Rodzaj == 2) dx = m.Ln2X, dy = m.Ln2Y;
        else if (l.Rodzaj == 3) cyfr = 4, krok = m.Ln3Krok, dx = m.Ln3X, dy = m.Ln3Y;
        else if (l.Rodzaj >= 4) cyfr = 6, krok = m.Ln4Krok, dx = m.Ln4X, dy = m.Ln4Y;
        const int x = p.KomDoPozycji(l.X) + dx;
        const int y = p.KomDoPozycji(l.Y) + dy;
        g.fillRect(x - 2, y - 2, m.LnSzerCyfry + (cyfr - 1) * krok + 4, m.LnWysCyfry + 4, QColor(20, 20, 20));
    }
    // Gauge dials: a face with a scale from the pointer's angle at 0 to that at 1.
    for (const TPtMiernik& mi : p.Mierniki()) {
        g.setPen(QPen(QColor(40, 40, 40), 1));
        g.setBrush(QColor(242, 240, 228));
        g.drawRect(mi.X, mi.Y, mi.Szer - 1, mi.Wys - 1);
        const QPointF os(mi.X + mi.OsX, mi.Y + mi.OsY);
        for (int i = 0; i <= 10; ++i) {
            const double a = mi.KatMin + (mi.KatMax - mi.KatMin) * i / 10.0;
            const double r1 = mi.Dl * (i % 5 == 0 ? 0.78 : 0.86);
            g.drawLine(QPointF(os.x() + r1 * std::cos(a), os.y() - r1 * std::sin(a)),
                       QPointF(os.x() + mi.Dl * std::cos(a), os.y() - mi.Dl * std::sin(a)));
        }
        g.setBrush(QColor(40, 40, 40));
        g.drawEllipse(os, 2.5 * Skala, 2.5 * Skala);
    }
    // Button caps over a dark collar.
    for (const TPtPrzycisk& b : p.Przyciski()) {
        const double cx = p.KnaPozycje(b.X) + 0.5;
        const double cy = p.KnaPozycje(b.Y) + 0.5;
        const QColor kolor = KolorKapturka(b.Nazwa);
        if (b.Wys > 0) {
            g.setPen(QPen(QColor(20, 20, 20), 1));
            g.setBrush(kolor);
            g.drawRect(QRectF(cx - b.Rozm / 2.0, cy - b.Wys / 2.0, b.Rozm, b.Wys));
            continue;
        }
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(30, 30, 30));
        g.drawEllipse(QPointF(cx, cy), b.Rozm + 1.5 * Skala, b.Rozm + 1.5 * Skala);
        QRadialGradient blask(QPointF(cx - b.Rozm / 3.0, cy - b.Rozm / 3.0), b.Rozm * 1.4);
        blask.setColorAt(0.0, kolor.lighter(150));
        blask.setColorAt(1.0, kolor.darker(130));
        g.setBrush(blask);
        g.drawEllipse(QPointF(cx, cy), static_cast<double>(b.Rozm), static_cast<double>(b.Rozm));
    }
    // Labels, centred on their position.
    g.setPen(QColor(245, 245, 235));
    for (const std::string& w : Linie) {
        const TOUArrayOfString f = PodzielWierszUkladu(w);
        if (f.size() < 5 || f[0] != "napis") continue;
        g.setFont(czcionka(Liczba(f, 3), Liczba(f, 3) >= 10));
        const int x = p.KnaPozycje(Liczba(f, 1));
        const int y = p.KnaPozycje(Liczba(f, 2));
        g.drawText(QRect(x - 200, y - 50, 400, 100), Qt::AlignCenter, QString::fromStdString(BezCudzyslowow(f[4])));
    }
    return obraz;
}

// The desk pictures of a post from its layout: Post.png at scale 1 and
// Post15.png at scale 1.5 (the layout multiplied, as the desk reads it at
// that scale).
int PulpitPosterunku(const std::string& Uklad, const std::string& Folder, const std::string& Post)
{
    std::ifstream plik(Uklad, std::ios::binary);
    if (!plik) {
        std::fprintf(stderr, "ac20draw: cannot read %s\n", Uklad.c_str());
        return 1;
    }
    TOUArrayOfString linie;
    for (std::string w; std::getline(plik, w);) {
        if (!w.empty() && w.back() == '\r') w.pop_back();
        linie.push_back(w);
    }
    return ZAplikacja([&] {
        try {
            bool ok = true;
            for (float skala : {1.0f, 0.75f, 1.5f}) {
                const std::string nazwa = Folder + "/" + Post + SkalaPulpitu(skala)->Przyrostek + ".png";
                ok = Zapisz(ObrazPulpitu(linie, skala), nazwa) && ok;
            }
            return ok;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ac20draw: %s: %s\n", Uklad.c_str(), e.what());
            return false;
        }
    });
}

int ZestawAC20(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = true;
        for (float skala : {1.0f, 0.75f, 1.5f, 2.0f}) {
            const TMNBazPSkala& s = *SkalaPulpitu(skala);
            const TPtMetryki m = TPtMetryki::Z(s.Metryki);
            const std::string p = s.Przyrostek;
            ok = Zapisz(ArkuszLamp(m), Folder + "/AC20LK" + p + ".bmp") && ok;
            ok = Zapisz(ArkuszSzczelin(m, false), Folder + "/AC20SZ" + p + ".bmp") && ok;
            ok = Zapisz(ArkuszSzczelin(m, true), Folder + "/AC20SZ" + p + "_noc.bmp") && ok;
            ok = Zapisz(ArkuszPlomb(m.SzerPl, m.WysPl, m.PrzesPl), Folder + "/AC20PL" + p + ".bmp") && ok;
            ok = Zapisz(ArkuszTabliczek(s), Folder + "/AC20TAB" + p + ".bmp") && ok;
        }
        ok = ZapiszWav(Folder + "/dzw1.wav", Dzwonek(1250, 20), Probkowanie, "ac20draw") && ok;
        ok = ZapiszWav(Folder + "/dzwbp1.wav", Dzwonek(880, 16), Probkowanie, "ac20draw") && ok;
        ok = ZapiszWav(Folder + "/buzzer.wav", Brzeczyk(), Probkowanie, "ac20draw") && ok;
        return ok;
    });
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
    const std::string co = argc > 1 ? argv[1] : "";
    if (co == "pulpit" && argc == 5) return PulpitPosterunku(argv[2], argv[3], argv[4]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ac20draw program|ac20 <folder> | ac20draw pulpit <layout.spp> <folder> <post>\n");
        return 2;
    }
    if (co == "program") return ZasobyProgramu(argv[2]);
    if (co == "ac20") return ZestawAC20(argv[2]);
    std::fprintf(stderr, "ac20draw: unknown set %s\n", co.c_str());
    return 2;
}
