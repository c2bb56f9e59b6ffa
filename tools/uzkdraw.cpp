// uzkdraw: draws the device archives of the crossing devices at build time.
//
//   uzkdraw erp <folder>    the members of "erp.ors" (ERP-5 panels): for the
//                           scale suffixes "", "15", "2" the panel ERP5a,
//                           its lamps LK and its switch and button frames
//                           ERP5aD; the layout ERP5a.spp (scale 1, the panels
//                           multiply it); the sounds erp_dzw.wav (bell),
//                           erp_w.wav and erp_o.wav (lamp relay clicks)
//   uzkdraw erp6 <folder>   the members of "erp6.ors" (ERP-6 terminals): the
//                           terminal ERP6T and its lamp frames ERP6D for each
//                           suffix, the layout ERP6.spp, the sounds
//                           erp6_wu.wav (alarm) and erp6_ou.wav (fault gone)
//   uzkdraw rasp <folder>   the sounds of "rasp.ors" (RASP-UZK): rasp_ost.wav
//                           (warning beep), rasp_a1.wav and rasp_a2.wav
//                           (category I and II alarms)
//   uzkdraw pkata <folder>  the members of "pkata.ors" (category-A crossing
//                           panels): for the suffixes "1", "15", "2" the
//                           faces rhrtlo_ and eabtlo_ (.bmp) and the element
//                           sets prz1, prz2, lkd, lkl1, lkl2, lkl3, the
//                           switches przel1gdp, przel1dgp, przel1lp,
//                           przel2ldgp, przel2lgpp, przel3pg and the graphic
//                           upkl, each with its mask (suffix + "a", .png);
//                           for "", "15", "2" the lamp sheet LK and the seal
//                           sheet AC20PL; the looping sounds dzw.wav (bell),
//                           eab.wav (terminal alarm) and lpp.wav (pre-warning
//                           lamp buzzer)
//
// Every picture is drawn at scale 1 and multiplied for the other scales, on
// the key colour $80FF00 that the panels replace by the window's colour, in
// the element order the modules expect of the layouts; every sound is
// synthesised, so nothing here is a file to edit by hand.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "desks/relay/baza_pulpitu.h"
#include "tools/arkusze.h"
#include "tools/narzedzia.h"

namespace {

constexpr const char* kNarzedzie = "uzkdraw";

bool Zapisz(const QImage& Obraz, const std::string& Plik) { return ZapiszObraz(Obraz, Plik, kNarzedzie); }

const QColor Klucz(0, 255, 128);
const QColor Obudowa(196, 198, 192);
const QColor Krawedz(70, 72, 70);
const QColor Bialy(255, 255, 255);

struct TSkala {
    float Skala;
    const char* Przyrostek;
};
const TSkala Skale[] = {{1.0f, ""}, {1.5f, "15"}, {2.0f, "2"}};

// A picture of the scale-1 size times s, filled with Tlo, with a painter
// that draws in scale-1 coordinates.
QImage NowyObraz(int Szer, int Wys, float s, const QColor& Tlo)
{
    QImage o(static_cast<int>(std::lround(Szer * s)), static_cast<int>(std::lround(Wys * s)), QImage::Format_RGB32);
    o.fill(Tlo);
    return o;
}

void Skaluj(QPainter& p, float s)
{
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void Napis(QPainter& p, const QRectF& Pole, const char* Tekst, double Punkty, bool Gruby = true)
{
    QFont f("Liberation Sans");
    f.setPointSizeF(Punkty);
    f.setBold(Gruby);
    p.setFont(f);
    p.setPen(QColor(20, 20, 20));
    p.drawText(Pole, Qt::AlignCenter, QString::fromUtf8(Tekst));
}

// The device's housing: a bevelled grey plate inside a key-colour margin.
void Obudowa1(QPainter& p, int Szer, int Wys)
{
    p.setPen(QPen(Krawedz, 1));
    p.setBrush(Obudowa);
    p.drawRoundedRect(QRectF(2, 2, Szer - 5, Wys - 5), 6, 6);
    p.setPen(QPen(QColor(235, 236, 232), 1));
    p.drawLine(QPointF(6, 4), QPointF(Szer - 8, 4));
    p.setPen(QPen(QColor(130, 132, 128), 1));
    p.drawLine(QPointF(6, Wys - 5), QPointF(Szer - 8, Wys - 5));
}

// A counter's window for the drum digits at (x, y) of the layout with the
// metrics' offsets: five digits of the scale-1 metrics.
void OknoLicznika(QPainter& p, int x, int y)
{
    const TPtMetryki m;
    p.setPen(QPen(Krawedz, 1));
    p.setBrush(QColor(15, 15, 15));
    p.drawRect(QRectF(x + m.Ln0X - 3, y + m.Ln0Y - 3, m.LnSzerCyfry + 4 * m.LnKrok + 5, m.LnWysCyfry + 5));
}

// A round push button at centre (x, y) of radius r, raised or pressed.
void Przycisk(QPainter& p, double x, double y, double r, bool Wcisniety, const QColor& Kolor)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Wcisniety ? Kolor.darker(140) : Kolor);
    p.drawEllipse(QPointF(x, y), r, r);
    if (!Wcisniety) {
        // Never pure white, which the frames take as transparent.
        const QColor blask = Kolor.lighter(150);
        p.setPen(QPen(blask == Bialy ? QColor(250, 250, 248) : blask, 1));
        p.drawArc(QRectF(x - r + 2, y - r + 2, 2 * r - 4, 2 * r - 4), 60 * 16, 90 * 16);
    }
}

// ---- ERP-5 ----
// The panel 150 x 230: the inscription plate, lamp 0 (the crossing lamp),
// lamps 1 and 2, buttons 0, 4, 1 in a row, the bell switch (buttons 2 and
// 3 left and right of it) and the three counters.

constexpr int ErpSzer = 150;
constexpr int ErpWys = 230;
struct TPunkt {
    int X, Y;
};
const TPunkt ErpLampy[3] = {{75, 62}, {40, 96}, {110, 96}};
const TPunkt ErpPrzyciski[5] = {{35, 130}, {115, 130}, {63, 165}, {87, 165}, {75, 130}};
const TPunkt ErpLiczniki[3] = {{8, 184}, {58, 184}, {108, 184}};
constexpr int ErpR = 8;        // button radius
constexpr int ErpKlatka = 18;  // button frame
constexpr int ErpPrzel = 26;   // switch frame

// The button colours: the resetting button ZER. 2 (button 4) is red.
QColor KolorPrzycisku(int b) { return b == 4 ? QColor(200, 40, 40) : QColor(225, 225, 220); }

QImage ErpPanel(float s)
{
    QImage o = NowyObraz(ErpSzer, ErpWys, s, Klucz);
    QPainter p(&o);
    Skaluj(p, s);
    Obudowa1(p, ErpSzer, ErpWys);
    p.setPen(QPen(Krawedz, 1));
    // The inscription plate holds the two lines the panel writes on it (at
    // w div 13 points round h div 12, each line half its height from there).
    p.setBrush(Bialy);
    p.drawRect(QRectF(10, 6, 130, 42));
    // Lamp rims.
    p.setBrush(QColor(60, 60, 60));
    for (const TPunkt& l : ErpLampy) p.drawEllipse(QPointF(l.X + 0.5, l.Y + 0.5), 9.5, 9.5);
    Napis(p, QRectF(20, 104, 40, 10), "KONTROLA", 4.5);
    Napis(p, QRectF(90, 104, 40, 10), "ZASILANIE", 4.5);
    const char* const napisy[5] = {"ZER. 1", "KWIT.", "", "", "ZER. 2"};
    for (int i = 0; i < 5; ++i) {
        const TPunkt& b = ErpPrzyciski[i];
        if (i == 2 || i == 3) continue;
        Przycisk(p, b.X + 0.5, b.Y + 0.5, ErpR, false, KolorPrzycisku(i));
        Napis(p, QRectF(b.X - 20, b.Y + 10, 40, 9), napisy[i], 4.5);
    }
    Napis(p, QRectF(35, 178 - 4, 80, 9), "DZWONEK  N  -  W", 4.5);
    for (const TPunkt& l : ErpLiczniki) OknoLicznika(p, l.X, l.Y);
    Napis(p, QRectF(0, 210, ErpSzer, 10), "ERP-5", 6);
    return o;
}

// Frames: the switch knob turned left and right, then a light button
// released and pressed, then the red one; white is transparent.
QImage ErpDodatki(float s)
{
    QImage o = NowyObraz(2 * ErpPrzel, ErpPrzel + 2 * ErpKlatka, s, Bialy);
    QPainter p(&o);
    Skaluj(p, s);
    for (int k = 0; k < 2; ++k) {
        const double cx = k * ErpPrzel + ErpPrzel / 2.0;
        const double cy = ErpPrzel / 2.0;
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(QColor(50, 50, 55));
        p.drawEllipse(QPointF(cx, cy), 10, 10);
        const double kat = (k == 0 ? -35.0 : 35.0) * std::numbers::pi / 180.0;
        p.setPen(QPen(QColor(230, 230, 225), 3));
        p.drawLine(QPointF(cx - 8 * std::sin(kat), cy + 8 * std::cos(kat)),
                   QPointF(cx + 8 * std::sin(kat), cy - 8 * std::cos(kat)));
    }
    for (const int b : {0, 4}) {
        const double y = ErpPrzel + (b == 4 ? ErpKlatka : 0) + ErpKlatka / 2.0;
        for (int k = 0; k < 2; ++k) Przycisk(p, k * ErpKlatka + ErpKlatka / 2.0, y, ErpR, k == 1, KolorPrzycisku(b));
    }
    return o;
}

// The layout at scale 1, in the element order of the module: lamps 0 to 2,
// buttons 0 to 4, counters 0 to 2, animations 0 (the switch) and 1 to 3
// (buttons 0, 1 and 4). Positions are pixels (a grid value -v - 1 is pixel v).
std::string ErpUklad()
{
    std::string t = "// The ERP-5 panel at scale 1; the panels multiply it for 1.5 and 2.\n";
    const int kolory[3] = {3, 2, 0};
    for (int i = 0; i < 3; ++i)
        t += "kn " + std::to_string(-ErpLampy[i].X - 1) + " " + std::to_string(-ErpLampy[i].Y - 1) + " 0 " +
             std::to_string(kolory[i]) + " 0 L" + std::to_string(i) + "\n";
    for (int i = 0; i < 5; ++i)
        t += "prz " + std::to_string(-ErpPrzyciski[i].X - 1) + " " + std::to_string(-ErpPrzyciski[i].Y - 1) + " 1 " +
             std::to_string(ErpR) + " 0 0 P" + std::to_string(i) + "\n";
    for (int i = 0; i < 3; ++i)
        t += "ln " + std::to_string(-ErpLiczniki[i].X) + " " + std::to_string(-ErpLiczniki[i].Y) + " 0 0 LN" +
             std::to_string(i) + "\n";
    const int xPrzel = (ErpPrzyciski[2].X + ErpPrzyciski[3].X) / 2 - ErpPrzel / 2 + 1;
    const int yPrzel = ErpPrzyciski[2].Y - ErpPrzel / 2 + 1;
    t += "anim " + std::to_string(xPrzel) + " " + std::to_string(yPrzel) + " " + std::to_string(ErpPrzel) + " " +
         std::to_string(ErpPrzel) + " 0 0 2 0 0 PRZEL\n";
    for (const int b : {0, 1, 4}) {
        const TPunkt& p = ErpPrzyciski[b];
        t += "anim " + std::to_string(p.X - ErpKlatka / 2 + 1) + " " + std::to_string(p.Y - ErpKlatka / 2 + 1) + " " +
             std::to_string(ErpKlatka) + " " + std::to_string(ErpKlatka) + " 0 " +
             std::to_string(ErpPrzel + (b == 4 ? ErpKlatka : 0)) +
             " 2 0 0 A" + std::to_string(b) + "\n";
    }
    return t;
}

// ---- ERP-6 ----
// The terminal 175 x 190: eight state lamps down the left, the screen
// (36, 33, 119 x 33), the keys CMD, (none), DISP, up, down, ENTER below it
// and the plate from (15, 121) to (159, 180).

constexpr int Erp6Szer = 175;
constexpr int Erp6Wys = 190;
constexpr int Erp6LampaSzer = 10;
constexpr int Erp6LampaWys = 8;
const TPunkt Erp6Klawisze[6] = {{44, 88}, {64, 88}, {84, 88}, {104, 88}, {124, 88}, {144, 88}};
constexpr int Erp6R = 7;

TPunkt Erp6Lampa(int i) { return {12, 30 + 10 * i}; }

QImage Erp6Terminal(float s)
{
    QImage o = NowyObraz(Erp6Szer, Erp6Wys, s, Klucz);
    QPainter p(&o);
    Skaluj(p, s);
    Obudowa1(p, Erp6Szer, Erp6Wys);
    Napis(p, QRectF(36, 10, 119, 14), "ERP-6  POWTARZACZ", 6);
    p.setPen(QPen(Krawedz, 1));
    p.setBrush(QColor(48, 48, 48));
    p.drawRect(QRectF(34, 31, 122, 36));
    for (int i = 0; i < 8; ++i) {
        const TPunkt l = Erp6Lampa(i);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(l.X - 1, l.Y - 1, Erp6LampaSzer + 1, Erp6LampaWys + 1));
        Napis(p, QRectF(l.X - 11, l.Y - 1, 10, Erp6LampaWys + 1), std::to_string(i + 1).c_str(), 4.5);
    }
    const char* const napisy[6] = {"CMD", "", "DISP", "\u25B2", "\u25BC", "ENT"};
    for (int i = 0; i < 6; ++i) {
        const TPunkt& k = Erp6Klawisze[i];
        Przycisk(p, k.X + 0.5, k.Y + 0.5, Erp6R, false, QColor(225, 225, 220));
        Napis(p, QRectF(k.X - 12, k.Y + 8, 24, 9), napisy[i], 4.5);
    }
    return o;
}

// Lamp frames side by side: dark, in order (green), lesser fault (yellow),
// unsecuring fault (red).
QImage Erp6Dodatki(float s)
{
    QImage o = NowyObraz(4 * Erp6LampaSzer, Erp6LampaWys, s, Bialy);
    QPainter p(&o);
    Skaluj(p, s);
    const QColor kolory[4] = {QColor(60, 62, 60), QColor(40, 220, 70), QColor(255, 210, 40), QColor(250, 40, 30)};
    for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(kolory[k]);
        p.drawRect(QRectF(k * Erp6LampaSzer, 0, Erp6LampaSzer, Erp6LampaWys));
    }
    return o;
}

// Keys 0 to 5, then the lamps of positions 0 to 7 (animations of four frames).
std::string Erp6Uklad()
{
    std::string t = "// The ERP-6 terminal at scale 1; the terminals multiply it for 1.5 and 2.\n";
    const char* const nazwy[6] = {"CMD", "K1", "DISP", "GORA", "DOL", "ENTER"};
    for (int i = 0; i < 6; ++i)
        t += "prz " + std::to_string(-Erp6Klawisze[i].X - 1) + " " + std::to_string(-Erp6Klawisze[i].Y - 1) + " 1 " +
             std::to_string(Erp6R) + " 0 0 " + nazwy[i] + "\n";
    for (int i = 0; i < 8; ++i) {
        const TPunkt l = Erp6Lampa(i);
        t += "anim " + std::to_string(l.X) + " " + std::to_string(l.Y) + " " + std::to_string(Erp6LampaSzer) + " " +
             std::to_string(Erp6LampaWys) + " 0 0 4 0 0 L" + std::to_string(i) + "\n";
    }
    return t;
}

// ---- Sounds ----

// A relay click: a short decaying burst.
std::vector<int16_t> Klik(double Ton, double Dlugosc)
{
    const int n = static_cast<int>(Probkowanie * Dlugosc);
    std::vector<int16_t> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Probkowanie;
        const double v = std::sin(2 * std::numbers::pi * Ton * t) * std::exp(-t * 180.0);
        w[static_cast<std::size_t>(i)] = static_cast<int16_t>(std::lround(v * 24000));
    }
    return w;
}

// A tone switched on and off: Impulsow beeps a second of Ton Hz, each
// filling Wypelnienie of its period, one second long so that it loops whole.
std::vector<int16_t> Sygnal(double Ton, int Impulsow, double Wypelnienie, double Glosnosc)
{
    std::vector<int16_t> w(Probkowanie);
    const int okres = Probkowanie / Impulsow;
    for (int i = 0; i < Probkowanie; ++i) {
        const double t = static_cast<double>(i) / Probkowanie;
        const bool wl = (i % okres) < static_cast<int>(okres * Wypelnienie);
        const double v = wl ? std::sin(2 * std::numbers::pi * Ton * t) : 0.0;
        w[static_cast<std::size_t>(i)] = static_cast<int16_t>(std::lround(v * Glosnosc * 30000));
    }
    return w;
}

bool ZapiszTekst(const std::string& Plik, const std::string& Tekst)
{
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
    if (f) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", kNarzedzie, Plik.c_str());
    return false;
}

int ZestawERP(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = true;
        for (const TSkala& s : Skale) {
            const std::string p = s.Przyrostek;
            const TPtMetryki m = TPtMetryki::Z(SkalaPulpitu(s.Skala)->Metryki);
            ok = Zapisz(ErpPanel(s.Skala), Folder + "/ERP5a" + p + ".bmp") && ok;
            ok = Zapisz(ArkuszLamp(m), Folder + "/LK" + p + ".bmp") && ok;
            ok = Zapisz(ErpDodatki(s.Skala), Folder + "/ERP5aD" + p + ".bmp") && ok;
        }
        ok = ZapiszTekst(Folder + "/ERP5a.spp", ErpUklad()) && ok;
        ok = ZapiszWav(Folder + "/erp_dzw.wav", Dzwonek(1050, 18), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/erp_w.wav", Klik(1800, 0.03), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/erp_o.wav", Klik(1300, 0.03), Probkowanie, kNarzedzie) && ok;
        return ok;
    });
}

int ZestawERP6(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = true;
        for (const TSkala& s : Skale) {
            const std::string p = s.Przyrostek;
            ok = Zapisz(Erp6Terminal(s.Skala), Folder + "/ERP6T" + p + ".bmp") && ok;
            ok = Zapisz(Erp6Dodatki(s.Skala), Folder + "/ERP6D" + p + ".bmp") && ok;
        }
        ok = ZapiszTekst(Folder + "/ERP6.spp", Erp6Uklad()) && ok;
        ok = ZapiszWav(Folder + "/erp6_wu.wav", Sygnal(880, 4, 0.5, 0.7), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/erp6_ou.wav", Klik(660, 0.25), Probkowanie, kNarzedzie) && ok;
        return ok;
    });
}

int ZestawRASP(const std::string& Folder)
{
    bool ok = ZapiszWav(Folder + "/rasp_ost.wav", Klik(1000, 0.12), Probkowanie, kNarzedzie);
    ok = ZapiszWav(Folder + "/rasp_a1.wav", Sygnal(1200, 5, 0.5, 0.8), Probkowanie, kNarzedzie) && ok;
    ok = ZapiszWav(Folder + "/rasp_a2.wav", Sygnal(700, 2, 0.5, 0.6), Probkowanie, kNarzedzie) && ok;
    return ok ? 0 : 1;
}

// ---- Category-A crossing panels ----
// Element pictures are stacks of square frames (buttons and lamps, frame k
// below frame k - 1) or rows of switch frames (its positions, then the
// sealed switch), each with a mask that is white where the picture shows.

struct TSkalaPKA {
    double K;
    const char* Element;  // suffix of the element sets and faces
    float Pulpit;         // the desk control's scale of the lamp and seal sheets
};
const TSkalaPKA SkalePKA[] = {{1.0, "1", 1.0f}, {1.5, "15", 1.5f}, {2.0, "2", 2.0f}};

int Px(double v, double k) { return static_cast<int>(std::lround(v * k)); }

// A picture and its mask, the mask black (the face shows) until drawn on.
struct TElement {
    QImage Obraz, Maska;
    TElement(int Szer, int Wys)
        : Obraz(Szer, Wys, QImage::Format_RGB32),
          Maska(Szer, Wys, QImage::Format_RGB32)
    {
        Obraz.fill(Qt::black);
        Maska.fill(Qt::black);
    }
    // The mask of a round frame of side F at (X, Y).
    void Kolo(int X, int Y, int F)
    {
        QPainter m(&Maska);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawEllipse(QRectF(X + 0.5, Y + 0.5, F - 1.0, F - 1.0));
    }
    bool Zapisz(const std::string& Folder, const std::string& Rdzen) const
    {
        const bool ok = ZapiszObraz(Obraz, Folder + "/" + Rdzen + ".png", kNarzedzie);
        return ZapiszObraz(Maska, Folder + "/" + Rdzen + "a.png", kNarzedzie) && ok;
    }
};

// Push buttons: frame colours by frame, a raised cap with a light rim.
TElement Przyciski(int F, const std::vector<QColor>& Kolory)
{
    TElement e(F, F * static_cast<int>(Kolory.size()));
    QPainter p(&e.Obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < Kolory.size(); ++i) {
        const int y = F * static_cast<int>(i);
        const QRectF r(0.5, y + 0.5, F - 1.0, F - 1.0);
        p.setPen(QPen(QColor(35, 35, 35), std::max(1.0, F / 20.0)));
        p.setBrush(QColor(70, 70, 72));
        p.drawEllipse(r);
        QRadialGradient czapka(QPointF(F * 0.4, y + F * 0.4), F * 0.45);
        czapka.setColorAt(0.0, Kolory[i].lighter(140));
        czapka.setColorAt(1.0, Kolory[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(czapka);
        p.drawEllipse(r.adjusted(F * 0.12, F * 0.12, -F * 0.12, -F * 0.12));
        e.Kolo(0, y, F);
    }
    return e;
}

// Lamp housings: a dark rim around a lens tinted in colour k (frame k; 7
// and 8 neutral), the lit lamp drawn over it from the lamp sheet.
TElement Lampy(int F)
{
    const QColor szkla[9] = {{150, 150, 140}, {110, 40, 35}, {40, 100, 45},  {120, 105, 40}, {45, 60, 115},
                             {120, 80, 35},   {90, 100, 120}, {90, 90, 90},  {90, 90, 90}};
    TElement e(F, 9 * F);
    QPainter p(&e.Obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 9; ++k) {
        const int y = k * F;
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(55, 55, 58));
        p.drawEllipse(QRectF(0.5, y + 0.5, F - 1.0, F - 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(szkla[k]);
        p.drawEllipse(QRectF(F * 0.18, y + F * 0.18, F * 0.64, F * 0.64));
        e.Kolo(0, y, F);
    }
    return e;
}

// Key switches: a metal plate with a key whose bar points at the angle of
// each position (degrees clockwise from up); the last frame, when Plomba,
// shows the normal position with a seal.
TElement Przelacznik(int F, const std::vector<double>& Katy, int Plomba)
{
    const int klatek = static_cast<int>(Katy.size()) + (Plomba >= 0 ? 1 : 0);
    TElement e(F * klatek, F);
    QPainter p(&e.Obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < klatek; ++f) {
        const double x = f * F;
        const QPointF c(x + F / 2.0, F / 2.0);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        QRadialGradient plyta(c - QPointF(F * 0.15, F * 0.15), F * 0.6);
        plyta.setColorAt(0.0, QColor(225, 225, 220));
        plyta.setColorAt(1.0, QColor(150, 150, 145));
        p.setBrush(plyta);
        p.drawEllipse(QRectF(x + 0.5, 0.5, F - 1.0, F - 1.0));
        p.setBrush(QColor(60, 60, 62));
        p.drawEllipse(c, F * 0.24, F * 0.24);
        const bool plomba = f == static_cast<int>(Katy.size());
        const double kat = (plomba ? Katy[static_cast<std::size_t>(Plomba)] : Katy[static_cast<std::size_t>(f)]) *
                           std::numbers::pi / 180.0;
        const QPointF koniec = c + QPointF(std::sin(kat), -std::cos(kat)) * (F * 0.38);
        p.setPen(QPen(QColor(245, 240, 225), std::max(2.0, F * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, koniec);
        if (plomba) {
            const QPointF pl = c + QPointF(F * 0.28, F * 0.28);
            p.setPen(QPen(QColor(70, 70, 78), std::max(1.0, F / 24.0)));
            p.drawLine(c, pl);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 30, 30));
            p.drawEllipse(pl, F * 0.12, F * 0.12);
        }
        e.Kolo(f * F, 0, F);
    }
    return e;
}

// The key-switch panel's plate "UP-1" with a crossing sign, low enough to
// sit below the panel's label strips.
TElement TabliczkaUP(double k)
{
    const int w = Px(66, k), h = Px(14, k);
    TElement e(w, h);
    QPainter p(&e.Obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(70, 72, 74));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 2 * k, 2 * k);
    p.setPen(QPen(QColor(235, 235, 230), std::max(1.0, 1.5 * k)));
    p.drawLine(QPointF(5 * k, 3 * k), QPointF(15 * k, 11 * k));
    p.drawLine(QPointF(15 * k, 3 * k), QPointF(5 * k, 11 * k));
    QFont f("Liberation Sans");
    f.setPixelSize(std::max(6, Px(9, k)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(18 * k, 0, w - 20 * k, h), Qt::AlignCenter, "UP-1");
    QPainter m(&e.Maska);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::white);
    m.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 2 * k, 2 * k);
    return e;
}

// A panel housing on the key colour: a grey case with a light inner plate.
QImage ObudowaPKA(int W, int H, double k)
{
    QImage o(W, H, QImage::Format_RGB32);
    o.fill(Klucz);
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(60, 62, 60), 1));
    p.setBrush(QColor(120, 124, 118));
    p.drawRoundedRect(QRectF(2, 2, W - 5, H - 5), 8 * k, 8 * k);
    p.setPen(QPen(QColor(90, 92, 90), 1));
    p.setBrush(QColor(214, 216, 210));
    p.drawRect(QRectF(14 * k, 10 * k, W - 28 * k, H - 20 * k));
    return o;
}

// The SPR-2 panel: its terminal's window (at the place the terminal is
// drawn) and the four keys below it.
QImage TwarzSPR(int s)
{
    const double k = SkalePKA[s].K;
    const int W = Px(200, k), H = Px(170, k);
    QImage o = ObudowaPKA(W, H, k);
    QPainter p(&o);
    const QRect ekrany[3] = {{30, 23, 140, 12}, {46, 35, 207, 17}, {62, 46, 276, 24}};
    const QRect& e = ekrany[s];
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(45, 45, 48));
    p.drawRect(e.adjusted(-Px(4, k), -Px(4, k), Px(3, k), Px(3, k)));
    p.fillRect(e, QColor(143, 167, 85));
    QFont f("Liberation Sans");
    f.setPixelSize(std::max(5, Px(7, k)));
    f.setBold(true);
    p.setFont(f);
    const double x[4] = {0.254, 0.428, 0.602, 0.776};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(x[i] * W - 10 * k, 0.325 * H - 8 * k, 20 * k, 16 * k);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(235, 235, 228));
        p.drawRoundedRect(r, 2 * k, 2 * k);
        p.drawText(r, Qt::AlignCenter, QString("F%1").arg(i + 1));
    }
    return o;
}

int ZestawPKatA(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = true;
        for (int s = 0; s < 3; ++s) {
            const double k = SkalePKA[s].K;
            const std::string e = SkalePKA[s].Element;
            ok = Zapisz(ObudowaPKA(Px(360, k), Px(270, k), k), Folder + "/rhrtlo_" + e + ".bmp") && ok;
            ok = Zapisz(TwarzSPR(s), Folder + "/eabtlo_" + e + ".bmp") && ok;
            const QColor czerwony(200, 40, 35), bialy(235, 235, 228), ciemny(60, 60, 62);
            ok = Przyciski(Px(28, k), {czerwony, bialy}).Zapisz(Folder, "prz1_" + e) && ok;
            ok = Przyciski(Px(24, k), {czerwony, bialy, bialy, ciemny}).Zapisz(Folder, "prz2_" + e) && ok;
            ok = Lampy(Px(19, k)).Zapisz(Folder, "lkd_" + e) && ok;
            ok = Lampy(Px(17, k)).Zapisz(Folder, "lkl1_" + e) && ok;
            ok = Lampy(Px(19, k)).Zapisz(Folder, "lkl2_" + e) && ok;
            ok = Lampy(Px(15, k)).Zapisz(Folder, "lkl3_" + e) && ok;
            const int J = Px(24, k);
            ok = Przelacznik(J, {0, 180}, 0).Zapisz(Folder, "przel1gdp_" + e) && ok;
            ok = Przelacznik(J, {180, 0}, 0).Zapisz(Folder, "przel1dgp_" + e) && ok;
            ok = Przelacznik(J, {270, 90}, -1).Zapisz(Folder, "przel1lp_" + e) && ok;
            ok = Przelacznik(J, {225, 315}, 0).Zapisz(Folder, "przel2ldgp_" + e) && ok;
            ok = Przelacznik(J, {315, 0, 45}, 1).Zapisz(Folder, "przel2lgpp_" + e) && ok;
            ok = Przelacznik(J, {90, 0}, -1).Zapisz(Folder, "przel3pg_" + e) && ok;
            ok = TabliczkaUP(k).Zapisz(Folder, "upkl_" + e) && ok;

            const TMNBazPSkala& pulpit = *SkalaPulpitu(SkalePKA[s].Pulpit);
            const TPtMetryki m = TPtMetryki::Z(pulpit.Metryki);
            const std::string przyrostek = pulpit.Przyrostek;
            // Rows 5, 7 and 8 are the lamps of the sets lkd, lkl1 / lkl2 and lkl3.
            ok = Zapisz(ArkuszLamp(m, {0, 1, 2, 3, 4, 0, 6, 0, 0}), Folder + "/LK" + przyrostek + ".bmp") && ok;
            ok = Zapisz(ArkuszPlomb(m.SzerPl, m.WysPl, m.PrzesPl), Folder + "/AC20PL" + przyrostek + ".bmp") && ok;
        }
        ok = ZapiszWav(Folder + "/dzw.wav", Dzwonek(1150, 18), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/eab.wav", Sygnal(2400, 4, 0.3, 0.6), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/lpp.wav", Sygnal(600, 2, 0.5, 0.5), Probkowanie, kNarzedzie) && ok;
        return ok;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string co = argc > 1 ? argv[1] : "";
    if (argc != 3) {
        std::fprintf(stderr, "usage: uzkdraw erp|erp6|rasp|pkata <folder>\n");
        return 2;
    }
    if (co == "erp") return ZestawERP(argv[2]);
    if (co == "erp6") return ZestawERP6(argv[2]);
    if (co == "rasp") return ZestawRASP(argv[2]);
    if (co == "pkata") return ZestawPKatA(argv[2]);
    std::fprintf(stderr, "uzkdraw: unknown set %s\n", co.c_str());
    return 2;
}
