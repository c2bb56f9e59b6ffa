// rteldraw: draws the pictures and layouts and synthesises the sounds of the
// train-radio archive "rtel.ors" at build time.
//
//   rteldraw <folder>   for the scale suffixes "", "15", "2": the sets
//                       RADMa and RADMb (two looks of the RADMOR), KLBR (the
//                       KOLIBER), their animation sheets RADMaD, RADMbD,
//                       KLBRD and the lamp sheet LK; the layouts RADM.spp and
//                       KLBR.spp at scale 1 (the sets multiply them); the
//                       looping sounds alarm.wav, zew1.wav, zew3.wav and the
//                       one-shot trzask.wav (squelch crackle) and ccir.wav
//                       (a selective-call tone burst)
//
// The pictures are drawn at scale 1 and multiplied for the other scales, on
// the key colour $80FF00 around the housings, which the sets replace by the
// window's colour. The layouts keep the element order the sets address:
//   RADMOR   buttons 0 alarm, 1 zew 1, 2 squelch (no action), 3 zew 3, 4 and
//            5 the channel entries; lamp 0 activity; animations 0 the alarm
//            switch's cover (closed, open), 1 the selected entry (1, 2)
//   KOLIBER  buttons 0 alarm, 1 zew 1, 2 zew 3, 3 and 4 channel down / up;
//            animations 0 and 3 activity LEDs (off, receive, send), 1 alarm
//            display (blank, sent a/b, received a/b), 2 power, 4 received
//            call (blank, Z1, Z3), 5 selected entry (A, B), 6 channel number
//            (1 to 8, D1, D2), 7 and 8 zew 1 / zew 3 sent, 9 alarm lamp
// Nothing here is a file to edit by hand.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "desks/relay/baza_pulpitu.h"
#include "tools/arkusze.h"
#include "tools/narzedzia.h"

namespace {

constexpr const char* kNarzedzie = "rteldraw";

const QColor Klucz(0, 255, 128);
const QColor Bialy(255, 255, 255);
const QColor Lcd(161, 174, 154);
const QColor LcdTekst(72, 81, 85);

struct TSkala {
    float Skala;
    const char* Przyrostek;
};
const TSkala Skale[] = {{1.0f, ""}, {1.5f, "15"}, {2.0f, "2"}};

// Both housings are 240 x 100 at scale 1: they fit the radio panel of the
// communications window.
constexpr int Szer = 240;
constexpr int Wys = 100;

QImage NowyObraz(int W, int H, float s, const QColor& Tlo)
{
    QImage o(static_cast<int>(std::lround(W * s)), static_cast<int>(std::lround(H * s)), QImage::Format_RGB32);
    o.fill(Tlo);
    return o;
}

void Skaluj(QPainter& p, float s)
{
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

void Napis(QPainter& p, const QRectF& Pole, const QString& Tekst, double Punkty, const QColor& Kolor,
           bool Gruby = true)
{
    QFont f("Liberation Sans");
    f.setPointSizeF(Punkty);
    f.setBold(Gruby);
    p.setFont(f);
    p.setPen(Kolor);
    p.drawText(Pole, Qt::AlignCenter, Tekst);
}

struct TPunkt {
    int X, Y;
};

// A round button at its centre; never pure white, which frames take as
// transparent.
void Przycisk(QPainter& p, const TPunkt& c, int r, const QColor& Kolor)
{
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(Kolor);
    p.drawEllipse(QPointF(c.X + 0.5, c.Y + 0.5), r, r);
    p.setPen(QPen(Kolor.lighter(140) == Bialy ? QColor(250, 250, 248) : Kolor.lighter(140), 1));
    p.drawArc(QRectF(c.X - r + 2.5, c.Y - r + 2.5, 2 * r - 4, 2 * r - 4), 60 * 16, 90 * 16);
}

void Grill(QPainter& p, int x, int y, int w, int h, const QColor& Kolor)
{
    p.setPen(QPen(Kolor, 1));
    for (int k = y; k < y + h; k += 4) p.drawLine(x, k, x + w, k);
}

std::string Liczba(int v) { return std::to_string(v); }

// ---- RADMOR ----

const TPunkt RadPrzyciski[6] = {{208, 72}, {100, 72}, {130, 72}, {160, 72}, {100, 36}, {130, 36}};
const char* const RadNapisy[6] = {"ALARM", "ZEW 1", "SQ", "ZEW 3", "K1", "K2"};
constexpr int RadR = 9;
const TPunkt RadLampa{206, 36};
constexpr int RadOslona = 28;                 // the alarm cover's frame
const TPunkt RadWpis{152, 29};                // the selected-entry window
constexpr int RadWpisSzer = 18, RadWpisWys = 14;

QColor KolorObudowy(bool b) { return b ? QColor(52, 60, 78) : QColor(46, 46, 46); }

QImage RadmorPanel(float s, bool b)
{
    QImage o = NowyObraz(Szer, Wys, s, Klucz);
    QPainter p(&o);
    Skaluj(p, s);
    p.setPen(QPen(QColor(15, 15, 15), 1));
    p.setBrush(KolorObudowy(b));
    p.drawRoundedRect(QRectF(1, 1, Szer - 3, Wys - 3), 8, 8);
    Grill(p, 12, 14, 60, 72, KolorObudowy(b).lighter(170));
    Napis(p, QRectF(12, 86, 60, 10), "RADMOR", 5, QColor(210, 210, 200));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(RadWpis.X - 1, RadWpis.Y - 1, RadWpisSzer + 1, RadWpisWys + 1));
    p.drawEllipse(QPointF(RadLampa.X + 0.5, RadLampa.Y + 0.5), 8, 8);
    for (int i = 0; i < 6; ++i) {
        const QColor k = i == 0 ? QColor(200, 30, 30) : QColor(205, 205, 198);
        Przycisk(p, RadPrzyciski[i], RadR, k);
        Napis(p, QRectF(RadPrzyciski[i].X - 18, RadPrzyciski[i].Y + 10, 36, 9), RadNapisy[i], 4.5,
              QColor(220, 220, 210));
    }
    return o;
}

// Frames: the alarm cover closed and lifted side by side, then the selected
// entry "1" and "2" side by side below.
QImage RadmorDodatki(float s, bool b)
{
    QImage o = NowyObraz(2 * RadOslona, RadOslona + RadWpisWys, s, Bialy);
    QPainter p(&o);
    Skaluj(p, s);
    // Closed: a translucent red cap over the button; lifted: a thin strip
    // at the top and the button free.
    p.setPen(QPen(QColor(90, 10, 10), 1));
    p.setBrush(QColor(230, 90, 90));
    p.drawRoundedRect(QRectF(1, 1, RadOslona - 3, RadOslona - 3), 4, 4);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(RadOslona / 2.0, RadOslona / 2.0), RadR, RadR);
    p.setBrush(QColor(230, 90, 90));
    p.drawRect(QRectF(RadOslona + 1, 0, RadOslona - 3, 4));
    p.setBrush(KolorObudowy(b));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(RadOslona + 1, 5, RadOslona - 2, RadOslona - 5));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawEllipse(QPointF(RadOslona * 1.5, RadOslona / 2.0), RadR, RadR);
    for (int k = 0; k < 2; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 25));
        p.drawRect(QRectF(k * RadWpisSzer, RadOslona, RadWpisSzer, RadWpisWys));
        Napis(p, QRectF(k * RadWpisSzer, RadOslona, RadWpisSzer, RadWpisWys), QString::number(k + 1), 7,
              QColor(255, 170, 40));
    }
    return o;
}

std::string RadmorUklad()
{
    std::string t = "// The RADMOR set at scale 1; the sets multiply it for 1.5 and 2.\n";
    for (int i = 0; i < 6; ++i)
        t += "prz " + Liczba(-RadPrzyciski[i].X - 1) + " " + Liczba(-RadPrzyciski[i].Y - 1) + " 1 " + Liczba(RadR) +
             " 0 0 P" + Liczba(i) + "\n";
    t += "kn " + Liczba(-RadLampa.X - 1) + " " + Liczba(-RadLampa.Y - 1) + " 0 2 0 AKT\n";
    const TPunkt& a = RadPrzyciski[0];
    t += "anim " + Liczba(a.X - RadOslona / 2 + 1) + " " + Liczba(a.Y - RadOslona / 2 + 1) + " " + Liczba(RadOslona) +
         " " + Liczba(RadOslona) + " 0 0 2 0 0 OSLONA\n";
    t += "anim " + Liczba(RadWpis.X) + " " + Liczba(RadWpis.Y) + " " + Liczba(RadWpisSzer) + " " +
         Liczba(RadWpisWys) + " 0 " + Liczba(RadOslona) + " 2 0 0 WPIS\n";
    return t;
}

// ---- KOLIBER ----

const TPunkt KlbPrzyciski[5] = {{208, 72}, {84, 72}, {112, 72}, {140, 72}, {168, 72}};
const char* const KlbNapisy[5] = {"ALARM", "Z1", "Z3", "\u25C4", "\u25BA"};
constexpr int KlbR = 10;
// The display and what is shown on it (x, y, width, height, frames).
constexpr int LcdX = 70, LcdY = 8, LcdSzer = 100, LcdWys = 36;
struct TAnim {
    int X, Y, W, H, Klatek;
};
// Animations 0 to 9 in layout order.
const TAnim KlbAnim[10] = {
    {184, 12, 12, 12, 3},  // 0 activity LED
    {140, 28, 26, 13, 5},  // 1 alarm display
    {74, 30, 14, 10, 2},   // 2 power
    {200, 12, 12, 12, 3},  // 3 activity LED
    {90, 30, 16, 10, 3},   // 4 received call
    {102, 11, 10, 14, 2},  // 5 selected entry
    {74, 11, 26, 14, 10},  // 6 channel number
    {108, 30, 14, 10, 2},  // 7 zew 1 sent
    {124, 30, 14, 10, 2},  // 8 zew 3 sent
    {200, 38, 14, 14, 2},  // 9 alarm lamp
};

QImage KoliberPanel(float s)
{
    QImage o = NowyObraz(Szer, Wys, s, Klucz);
    QPainter p(&o);
    Skaluj(p, s);
    p.setPen(QPen(QColor(40, 42, 44), 1));
    p.setBrush(QColor(120, 126, 130));
    p.drawRoundedRect(QRectF(1, 1, Szer - 3, Wys - 3), 10, 10);
    Grill(p, 10, 14, 50, 70, QColor(80, 84, 88));
    Napis(p, QRectF(8, 86, 56, 10), "KOLIBER", 5, QColor(235, 235, 235));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Lcd);
    p.drawRect(QRectF(LcdX, LcdY, LcdSzer, LcdWys));
    for (int i : {0, 3, 9}) {
        const TAnim& a = KlbAnim[i];
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QRectF(a.X - 1, a.Y - 1, a.W + 1, a.H + 1));
    }
    for (int i = 0; i < 5; ++i) {
        const QColor k = i == 0 ? QColor(210, 35, 35) : QColor(60, 64, 68);
        Przycisk(p, KlbPrzyciski[i], KlbR, k);
        Napis(p, QRectF(KlbPrzyciski[i].X - 16, KlbPrzyciski[i].Y + 11, 32, 9), KlbNapisy[i], 4.5,
              QColor(245, 245, 240));
    }
    return o;
}

// Frames of each animation side by side, one animation per row, in layout
// order; the row of animation i starts at KlbWiersz(i).
int KlbWiersz(int i)
{
    int y = 0;
    for (int k = 0; k < i; ++k) y += KlbAnim[k].H;
    return y;
}

int KlbSzerArkusza()
{
    int w = 0;
    for (const TAnim& a : KlbAnim) w = std::max(w, a.W * a.Klatek);
    return w;
}

QImage KoliberDodatki(float s)
{
    QImage o = NowyObraz(KlbSzerArkusza(), KlbWiersz(10), s, Bialy);
    QPainter p(&o);
    Skaluj(p, s);
    const auto klatka = [&](int a, int f) { return QRectF(f * KlbAnim[a].W, KlbWiersz(a), KlbAnim[a].W, KlbAnim[a].H); };
    const auto lcd = [&](int a, int f, const QString& Tekst, bool Odwrocony, double Punkty) {
        const QRectF r = klatka(a, f);
        p.setPen(Qt::NoPen);
        p.setBrush(Odwrocony ? LcdTekst : Lcd);
        p.drawRect(r);
        if (!Tekst.isEmpty()) Napis(p, r, Tekst, Punkty, Odwrocony ? Lcd : LcdTekst);
    };
    const auto dioda = [&](int a, int f, const QColor& Kolor) {
        const QRectF r = klatka(a, f);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(Kolor);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
    };
    for (int a : {0, 3}) {
        dioda(a, 0, QColor(50, 55, 50));
        dioda(a, 1, QColor(40, 220, 60));
        dioda(a, 2, QColor(240, 40, 30));
    }
    dioda(9, 0, QColor(90, 20, 20));
    dioda(9, 1, QColor(255, 40, 30));
    lcd(1, 0, "", false, 5);
    lcd(1, 1, "ALM", false, 5);
    lcd(1, 2, "ALM", true, 5);
    lcd(1, 3, "!ALM!", false, 4.5);
    lcd(1, 4, "!ALM!", true, 4.5);
    lcd(2, 0, "", false, 4);
    lcd(2, 1, "ON", false, 4);
    lcd(4, 0, "", false, 4);
    lcd(4, 1, "Z1", true, 4);
    lcd(4, 2, "Z3", true, 4);
    lcd(5, 0, "A", false, 6);
    lcd(5, 1, "B", false, 6);
    for (int f = 0; f < 10; ++f) lcd(6, f, f < 8 ? QString::number(f + 1) : QString("D%1").arg(f - 7), false, 8);
    lcd(7, 0, "", false, 4);
    lcd(7, 1, "\u25B21", false, 4);
    lcd(8, 0, "", false, 4);
    lcd(8, 1, "\u25B23", false, 4);
    return o;
}

std::string KoliberUklad()
{
    std::string t = "// The KOLIBER set at scale 1; the sets multiply it for 1.5 and 2.\n";
    for (int i = 0; i < 5; ++i)
        t += "prz " + Liczba(-KlbPrzyciski[i].X - 1) + " " + Liczba(-KlbPrzyciski[i].Y - 1) + " 1 " + Liczba(KlbR) +
             " 0 0 P" + Liczba(i) + "\n";
    for (int i = 0; i < 10; ++i) {
        const TAnim& a = KlbAnim[i];
        t += "anim " + Liczba(a.X) + " " + Liczba(a.Y) + " " + Liczba(a.W) + " " + Liczba(a.H) + " 0 " +
             Liczba(KlbWiersz(i)) + " " + Liczba(a.Klatek) + " 0 0 A" + Liczba(i) + "\n";
    }
    return t;
}

// ---- Sounds ----

constexpr double kPi = std::numbers::pi;

std::vector<int16_t> Probki(const std::vector<double>& v)
{
    std::vector<int16_t> w(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        w[i] = static_cast<int16_t>(std::lround(std::clamp(v[i], -1.0, 1.0) * 30000));
    return w;
}

// A second of the alarm: a tone sweeping between 600 and 1200 Hz twice,
// phase-continuous so that it loops without a click.
std::vector<int16_t> Alarm()
{
    std::vector<double> v(Probkowanie);
    double faza = 0;
    for (int i = 0; i < Probkowanie; ++i) {
        const double t = static_cast<double>(i) / Probkowanie;
        const double f = 900 - 300 * std::cos(2 * kPi * 2 * t);
        faza += 2 * kPi * f / Probkowanie;
        v[static_cast<std::size_t>(i)] = 0.7 * std::sin(faza);
    }
    return Probki(v);
}

// A call tone: Impulsow beeps of Ton Hz in a second, with soft edges.
std::vector<int16_t> Zew(double Ton, int Impulsow)
{
    std::vector<double> v(Probkowanie, 0.0);
    const int okres = Probkowanie / Impulsow;
    const int dlugosc = okres * 6 / 10;
    for (int i = 0; i < Probkowanie; ++i) {
        const int k = i % okres;
        if (k >= dlugosc) continue;
        const double brzeg = std::min({1.0, k / 110.0, (dlugosc - k) / 110.0});
        v[static_cast<std::size_t>(i)] = 0.6 * brzeg * std::sin(2 * kPi * Ton * i / Probkowanie);
    }
    return Probki(v);
}

// The squelch crackle: 150 ms of decaying noise, the same every build.
std::vector<int16_t> Trzask()
{
    std::mt19937 los(1234);
    std::uniform_real_distribution<double> szum(-1.0, 1.0);
    const int n = Probkowanie * 15 / 100;
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = 0.5 * szum(los) * std::exp(-4.0 * i / n);
    return Probki(v);
}

// A selective-call burst: five tones of 100 ms.
std::vector<int16_t> Ccir()
{
    const double tony[5] = {1124, 1197, 1275, 1358, 1446};
    std::vector<double> v;
    for (const double f : tony) {
        const int n = Probkowanie / 10;
        for (int i = 0; i < n; ++i) v.push_back(0.5 * std::sin(2 * kPi * f * i / Probkowanie));
    }
    return Probki(v);
}

bool ZapiszTekst(const std::string& Plik, const std::string& Tekst)
{
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
    if (f) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", kNarzedzie, Plik.c_str());
    return false;
}

bool Zapisz(const QImage& Obraz, const std::string& Plik) { return ZapiszObraz(Obraz, Plik, kNarzedzie); }

int Zestaw(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        bool ok = true;
        for (const TSkala& s : Skale) {
            const std::string p = s.Przyrostek;
            ok = Zapisz(RadmorPanel(s.Skala, false), Folder + "/RADMa" + p + ".bmp") && ok;
            ok = Zapisz(RadmorPanel(s.Skala, true), Folder + "/RADMb" + p + ".bmp") && ok;
            ok = Zapisz(RadmorDodatki(s.Skala, false), Folder + "/RADMaD" + p + ".bmp") && ok;
            ok = Zapisz(RadmorDodatki(s.Skala, true), Folder + "/RADMbD" + p + ".bmp") && ok;
            ok = Zapisz(KoliberPanel(s.Skala), Folder + "/KLBR" + p + ".bmp") && ok;
            ok = Zapisz(KoliberDodatki(s.Skala), Folder + "/KLBRD" + p + ".bmp") && ok;
            ok = Zapisz(ArkuszLamp(TPtMetryki::Z(SkalaPulpitu(s.Skala)->Metryki)), Folder + "/LK" + p + ".bmp") && ok;
        }
        ok = ZapiszTekst(Folder + "/RADM.spp", RadmorUklad()) && ok;
        ok = ZapiszTekst(Folder + "/KLBR.spp", KoliberUklad()) && ok;
        ok = ZapiszWav(Folder + "/alarm.wav", Alarm(), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/zew1.wav", Zew(1240, 1), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/zew3.wav", Zew(1240, 3), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/trzask.wav", Trzask(), Probkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/ccir.wav", Ccir(), Probkowanie, kNarzedzie) && ok;
        return ok;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2) return Zestaw(argv[1]);
    std::fprintf(stderr, "usage: rteldraw <folder>\n");
    return 2;
}
