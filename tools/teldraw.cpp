// teldraw: draws the pictures and synthesises the sounds of the telephony
// device archives at build time.
//
//   teldraw slk <folder>   the members of "slk.ors", the switchboard
//                          window's archive: slk.wav (the ring, a loop),
//                          slkico.bmp (the toolbar icon, lime where the
//                          window shows through) and slklogo.bmp (the logo
//                          of the left column)
//   teldraw kte <folder>   the members of "kte.ors", the desk switchboard's
//                          archive: the key and lamp strips one square (28
//                          pixels) wide with their "_a" masks (0 shows the
//                          picture), the lamps' frames dodlkd.bmp and
//                          dodlkl.bmp, the cradles, dial, blank plate, plate
//                          strip, slider and logo mask, the handset
//                          sluch.bmp (128 x 505, white around it) and the
//                          sounds wyw.wav, gener.wav and sbo.wav
//   teldraw teldgt <folder> the members of "TelDGT.ors", the touch-screen
//                          telephone's archive: textsDGTE.txt (the "DGT."
//                          texts in Polish), its icons and the ring DGTE.wav
//
// Every picture is drawn and every sound synthesised here, so nothing of
// the archives is a file to edit by hand.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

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

// ---- The desk switchboard ----

// Colours of the keys by strip row: white, red, green, blue, black.
const QColor KoloryKlawiszy[5] = {{235, 235, 230}, {200, 30, 30}, {30, 150, 50}, {40, 70, 190}, {35, 35, 35}};
// Colours of the lamps by strip row, dark and lit: white, red, green, blue,
// yellow, orange.
const QColor LampyCiemne[6] = {{110, 110, 100}, {100, 25, 25}, {25, 80, 35}, {30, 45, 100}, {110, 100, 30}, {110, 65, 25}};
const QColor LampySwiecace[6] = {{255, 252, 230}, {255, 50, 40}, {60, 235, 80}, {80, 140, 255}, {255, 225, 40}, {255, 150, 40}};

constexpr int kBok = 28;

// A mask: black (the picture shows) inside the painted shape, white
// elsewhere.
template <class F>
QImage Maska(int W, int H, F Ksztalt)
{
    QImage q(W, H, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    Ksztalt(p);
    return q;
}

// A strip of round things, one square per colour.
template <class F>
QImage Pasek(int Wierszy, F Rysuj)
{
    QImage q(kBok, kBok * Wierszy, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < Wierszy; ++r) Rysuj(p, r, QPointF(kBok / 2.0 - 0.5, r * kBok + kBok / 2.0 - 0.5));
    return q;
}

QImage Klawisze()
{
    return Pasek(5, [](QPainter& p, int r, QPointF s) {
        QRadialGradient g(s - QPointF(4, 4), 16);
        g.setColorAt(0, KoloryKlawiszy[r].lighter(140));
        g.setColorAt(1, KoloryKlawiszy[r].darker(130));
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.setBrush(g);
        p.drawEllipse(s, 12.5, 12.5);
    });
}

// The lamp's socket: a dark ring whose glass the animation frames cover.
QImage Lampy(bool Jasne)
{
    return Pasek(6, [Jasne](QPainter& p, int r, QPointF s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(s, 13, 13);
        p.setBrush((Jasne ? LampySwiecace : LampyCiemne)[r].darker(Jasne ? 110 : 130));
        p.drawEllipse(s, 10, 10);
    });
}

// The lamps' frames: per colour row of 20 pixels, frame 0 dark and frame 1
// lit, white round the glass (the desk copies frames with white as clear).
QImage Klatki(bool Jasne)
{
    QImage q(40, 120, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 2; ++k) {
            const QColor c = k == 1 ? LampySwiecace[r] : (Jasne ? LampySwiecace[r].darker(170) : LampyCiemne[r]);
            QRadialGradient g(QPointF(k * 20 + 8, r * 20 + 8), 10);
            g.setColorAt(0, c.lighter(k == 1 ? 115 : 105));
            g.setColorAt(1, c.darker(115));
            p.setBrush(g);
            p.drawEllipse(QPointF(k * 20 + 9.5, r * 20 + 9.5), 9, 9);
        }
    }
    return q;
}

QImage Plaski(int W, int H, const QColor& Kolor, const std::function<void(QPainter&)>& Rysuj)
{
    QImage q(W, H, QImage::Format_RGB32);
    q.fill(Kolor);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    Rysuj(p);
    return q;
}

// The cradle's hollow under each end of the handset.
QImage Otwor()
{
    return Plaski(158, 158, QColor(40, 42, 40), [](QPainter& p) {
        QRadialGradient g(QPointF(79, 79), 80);
        g.setColorAt(0, QColor(25, 25, 25));
        g.setColorAt(1, QColor(70, 72, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(79, 79), 78, 78);
    });
}

QImage Tarcza()
{
    return Plaski(158, 158, QColor(30, 30, 30), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 228, 215));
        p.drawEllipse(QPointF(79, 79), 76, 76);
        p.setBrush(QColor(40, 40, 40));
        for (int i = 0; i < 10; ++i) {
            const double a = (60 + 27.0 * i) * std::numbers::pi / 180.0;
            p.drawEllipse(QPointF(79 + 55 * std::cos(a), 79 - 55 * std::sin(a)), 11, 11);
        }
        p.setBrush(QColor(200, 200, 190));
        p.drawEllipse(QPointF(79, 79), 28, 28);
    });
}

QImage Zaslepka()
{
    return Plaski(158, 158, QColor(90, 92, 88), [](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 50), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(79, 79), 74, 74);
    });
}

QImage Kolo158() { return Maska(158, 158, [](QPainter& p) { p.drawEllipse(QPointF(78.5, 78.5), 78, 78); }); }

QImage Sluchawka()
{
    return Plaski(128, 505, Qt::white, [](QPainter& p) {
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(30, 32, 30));
        // Two ear cups joined by the handle.
        p.drawRoundedRect(QRectF(6, 0, 116, 150), 50, 50);
        p.drawRoundedRect(QRectF(6, 355, 116, 150), 50, 50);
        p.drawRoundedRect(QRectF(34, 100, 60, 305), 20, 20);
    });
}

QImage Tablice()
{
    return Plaski(250, 28, QColor(60, 62, 60), [](QPainter& p) {
        p.setPen(QPen(QColor(120, 120, 110), 1));
        p.setBrush(QColor(245, 243, 230));
        for (int k = 0; k < 5; ++k) p.drawRect(k * 44 + 16, 3, 42, 21);
    });
}

QImage Suwak()
{
    return Plaski(54, 120, QColor(50, 50, 50), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(24, 5, 6, 110);
        p.setBrush(QColor(180, 180, 170));
        p.drawRoundedRect(QRectF(10, 45, 34, 22), 4, 4);
    });
}

QImage LogoMaska()
{
    QImage q(74, 40, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 74, 40), Qt::AlignCenter, QStringLiteral("KTE"));
    return q;
}

// A tone of Czestotliwosc Hz, Ms long, with soft edges.
std::vector<int16_t> Ton(double Czestotliwosc, int Ms, double Glosnosc)
{
    const int n = kProbkowanie * Ms / 1000;
    std::vector<int16_t> w(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kProbkowanie;
        const double obwiednia = std::min({1.0, t / 0.005, (Ms / 1000.0 - t) / 0.005});
        w[static_cast<std::size_t>(i)] =
            static_cast<int16_t>(std::lround(std::sin(2 * std::numbers::pi * Czestotliwosc * t) * Glosnosc * obwiednia * 30000));
    }
    return w;
}

int ZestawKTE(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        const auto zapisz = [&Folder](const QImage& q, const char* Nazwa) {
            return ZapiszObraz(q, Folder + "/" + Nazwa, kNarzedzie);
        };
        const QImage kolo = Maska(kBok, kBok, [](QPainter& p) { p.drawEllipse(QPointF(13.5, 13.5), 13, 13); });
        bool ok = zapisz(Klawisze(), "prz.bmp") && zapisz(kolo, "prz_a.bmp");
        ok = zapisz(Lampy(false), "lkd.bmp") && zapisz(kolo, "lkd_a.bmp") && ok;
        ok = zapisz(Lampy(true), "lkl.bmp") && zapisz(kolo, "lkl_a.bmp") && ok;
        ok = zapisz(Klatki(false), "dodlkd.bmp") && zapisz(Klatki(true), "dodlkl.bmp") && ok;
        ok = zapisz(Otwor(), "otwor.bmp") && zapisz(Kolo158(), "otwor_a.bmp") && ok;
        ok = zapisz(Tarcza(), "tarcza.bmp") && zapisz(Kolo158(), "tarcza_a.bmp") && ok;
        ok = zapisz(Zaslepka(), "zaslep.bmp") && zapisz(Kolo158(), "zaslep_a.bmp") && ok;
        ok = zapisz(Sluchawka(), "sluch.bmp") && ok;
        ok = zapisz(Tablice(), "tabl.bmp") && ok;
        ok = zapisz(Suwak(), "suwak.bmp") &&
             zapisz(Maska(54, 120, [](QPainter& p) { p.drawRect(0, 0, 54, 120); }), "suwak_a.bmp") && ok;
        ok = zapisz(LogoMaska(), "logo_a.bmp") && ok;
        // The ring: half a second of a bell tone, half of silence.
        std::vector<int16_t> wyw = Ton(800, 500, 0.5);
        wyw.resize(static_cast<std::size_t>(kProbkowanie), 0);
        ok = ZapiszWav(Folder + "/wyw.wav", wyw, kProbkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/gener.wav", Ton(425, 1000, 0.35), kProbkowanie, kNarzedzie) && ok;
        ok = ZapiszWav(Folder + "/sbo.wav", Ton(1000, 120, 0.4), kProbkowanie, kNarzedzie) && ok;
        return ok;
    });
}

// ---- The touch-screen telephone ----

// The "DGT." texts, one tab-separated template a line.
const char* const TekstyDGT[][2] = {
    {"DGT.DepOdd", "Posterunki nieparz."}, {"DGT.DepEven", "Posterunki parz."},
    {"DGT.StMOdd", "Zwrotniczy nieparz."}, {"DGT.StMEven", "Zwrotniczy parz."},
    {"DGT.Gatekeepers", "Dróżnicy"},       {"DGT.All", "Wszyscy"},
    {"DGT.Alarm", "Alarm"},                {"DGT.General", "Ogólne"},
    {"DGT.HOLD", "Zawieś"},                {"DGT.Transfer", "Przekaż"},
    {"DGT.JoinAs3", "Konferencja"},        {"DGT.Split", "Rozdziel"},
    {"DGT.Tel", "Telefon"},                {"DGT.History", "Historia"},
    {"DGT.Book", "Książka"},               {"DGT.Workstation", "Stanowisko dyspozytorskie"},
    {"DGT.Standby", "Gotowość"},           {"DGT.Call", "Rozmowa"},
    {"DGT.Missed", "Nieodebrane: <num>"},  {"DGT.SignalMaster", "Dyżurny ruchu"},
};

// A 32 x 32 icon: a plain glyph in dark grey on white.
QImage IkonaDGT(const std::string& Nazwa)
{
    QImage q(32, 32, QImage::Format_RGB32);
    q.fill(Qt::white);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const auto sluchawka = [&p](const QColor& Kolor) {
        p.setPen(QPen(Kolor, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(6, 6, 20, 20), 200 * 16, 140 * 16);
    };
    if (Nazwa == "conn" || Nazwa == "reconn") {
        sluchawka(QColor(0, 140, 0));
    } else if (Nazwa == "disconn") {
        sluchawka(QColor(200, 0, 0));
    } else if (Nazwa == "back") {
        p.drawLine(8, 16, 24, 16);
        p.drawLine(8, 16, 14, 10);
        p.drawLine(8, 16, 14, 22);
    } else if (Nazwa.rfind("status", 0) == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 150, 0));
        p.drawEllipse(QPointF(16, 16), 10, 10);
    } else if (Nazwa == "darkmode" || Nazwa == "lightmode") {
        p.setBrush(Nazwa == "darkmode" ? QColor(40, 40, 40) : QColor(250, 210, 40));
        p.drawEllipse(QPointF(16, 16), 10, 10);
    } else if (Nazwa == "close") {
        p.drawLine(9, 9, 23, 23);
        p.drawLine(23, 9, 9, 23);
    } else if (Nazwa == "minimize") {
        p.drawLine(9, 22, 23, 22);
    } else if (Nazwa == "check") {
        p.drawLine(8, 17, 14, 23);
        p.drawLine(14, 23, 25, 9);
    } else if (Nazwa == "window") {
        p.drawRect(7, 9, 18, 14);
        p.drawLine(7, 13, 25, 13);
    } else if (Nazwa.size() > 1 && (Nazwa.back() == 'D' || Nazwa.back() == 'U')) {
        // Volume down and up.
        p.drawLine(9, 16, 23, 16);
        if (Nazwa.back() == 'U') p.drawLine(16, 9, 16, 23);
    } else {
        p.drawEllipse(QPointF(16, 16), 10, 10);
    }
    return q;
}

int ZestawTelDGT(const std::string& Folder)
{
    return ZAplikacja([&Folder] {
        std::ofstream teksty(Folder + "/textsDGTE.txt", std::ios::binary);
        for (const auto& t : TekstyDGT) teksty << t[0] << '\t' << t[1] << "\r\n";
        bool ok = static_cast<bool>(teksty);
        teksty.close();
        const char* const ikony[] = {"conn",   "reconn",    "back",     "ringD",    "ringU",     "spkD",
                                     "spkU",   "micD",      "micU",     "handset",  "loudspk",   "headset",
                                     "window", "check",     "darkmode", "settings", "reset",     "logout",
                                     "minimize", "close",   "lightmode", "statusCU", "statusDB", "statusLDAP",
                                     "disconn"};
        for (const char* i : ikony) ok = ZapiszObraz(IkonaDGT(i), Folder + "/" + i + ".bmp", kNarzedzie) && ok;
        // The ring: two short bursts and a pause, two seconds, looping.
        std::vector<int16_t> dzwonek = Ton(700, 300, 0.45);
        std::vector<int16_t> przerwa(static_cast<std::size_t>(kProbkowanie / 10), 0);
        dzwonek.insert(dzwonek.end(), przerwa.begin(), przerwa.end());
        const std::vector<int16_t> drugi = Ton(700, 300, 0.45);
        dzwonek.insert(dzwonek.end(), drugi.begin(), drugi.end());
        dzwonek.resize(static_cast<std::size_t>(2 * kProbkowanie), 0);
        ok = ZapiszWav(Folder + "/DGTE.wav", dzwonek, kProbkowanie, kNarzedzie) && ok;
        return ok;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string co = argc > 1 ? argv[1] : "";
    if (argc == 3 && co == "slk") return ZestawSLK(argv[2]);
    if (argc == 3 && co == "kte") return ZestawKTE(argv[2]);
    if (argc == 3 && co == "teldgt") return ZestawTelDGT(argv[2]);
    std::fprintf(stderr, "usage: teldraw slk|kte|teldgt <folder>\n");
    return 2;
}
