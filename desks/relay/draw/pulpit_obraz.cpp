/*
 * Paints the relay desk into one lasting picture, FTlo, copying lamps, slots, counters and
 * animation frames from sprite sheets as the desk asks for them. Gauge pointers and seals have to
 * vanish again, so the background under them is saved in side pictures first and copied back
 * later; saving after drawing would keep the old pointer or seal. Maluj adds hands, labels and
 * plates on a copy, FWidok, so they leave no trace in FTlo. The object attaches itself to its desk
 * when built and detaches when destroyed, so the desk must outlive it.
 */
#include "desks/relay/draw/pulpit_obraz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/draw/bitmap.h"
#include "core/draw/fonts.h"
#include "core/draw/resource_picture.h"
#include "core/draw/watermark.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/draw/pulpit_piksele.h"

namespace {

// TColor keeps red in its lowest byte and blue in its third, the reverse of the pixel words read
// in RysujPlombe.
constexpr TColor Bialy = 0xFFFFFF;
constexpr TColor Czerwony = 0x0000FF;  // transparent in the hand pictures
constexpr TColor Niebieski = 0xFF0000;  // transparent in the plate pictures


// A picture of the program's resources (an empty picture when missing).
QImage ZasobProgramu(const char* Nazwa)
{
    QImage obraz(QString(":/pulpit/") + Nazwa);
    return obraz.isNull() ? QImage() : ObrazPulpitu(obraz);
}

}  // namespace

// Layout 0 puts the frames in one row, 1 in one column, and any other number is the count per row.
// With layout 4 and frames of 10 by 20, frame 6 lies at column 2, row 1, so 20 right and 20 down
// from the source origin.
void PozycjaKlatki(const TPtAnimacja& a, int32_t f, int32_t& x, int32_t& y)
{
    // The products are formed in 64 bits, so a large frame number does not overflow before Piksel
    // converts the result.
    const int64_t k = f;
    int64_t px = a.ZrX;
    int64_t py = a.ZrY;
    if (a.Uklad == 0) {
        px += k * a.Szer;
    } else if (a.Uklad == 1) {
        py += k * a.Wys;
    } else {
        // A negative layout counts as frames per row too.
        const int64_t wRzedzie = a.Uklad < 0 ? -int64_t{a.Uklad} : a.Uklad;
        px += (k % wRzedzie) * a.Szer;
        py += (k / wRzedzie) * a.Wys;
    }
    x = Piksel(static_cast<double>(px));
    y = Piksel(static_cast<double>(py));
}

TPulpitObraz::TPulpitObraz(TPulpit& Pulpit)
    : FPulpit(Pulpit),
      FMiara(1, 1)
{
    FPlomby = ZasobProgramu("PLOMBY");
    FRekaPush = ZasobProgramu("BHANDPUSH");
    FRekaPull = ZasobProgramu("BHANDPULL");
    FRekaPushL = FRekaPush.mirrored(true, false);
    FRekaPullL = FRekaPull.mirrored(true, false);
    // Attaching comes last, when the hand and seal pictures are already in place.
    FPulpit.UstawGrafike(this);
}

TPulpitObraz::~TPulpitObraz()
{
    // Without this the desk would keep a pointer to a destroyed object.
    FPulpit.UstawGrafike(nullptr);
}

// A new background discards everything painted so far, and the desk takes its size from it. Lamps,
// pointers and seals have to be drawn again, and the saved backgrounds taken anew.
void TPulpitObraz::UstawTlo(const QImage& Obraz)
{
    FTlo.Image() = ObrazPulpitu(Obraz);
    FPulpit.UstawRozmiar(FTlo.Width(), FTlo.Height());
}

void TPulpitObraz::UstawDodatki(const QImage& Obraz) { FDodatki = ObrazPulpitu(Obraz); }
void TPulpitObraz::UstawPodswSz(const QImage& Obraz) { FPodswSz = ObrazPulpitu(Obraz); }
void TPulpitObraz::UstawPodswKn(const QImage& Obraz) { FPodswKn = ObrazPulpitu(Obraz); }
void TPulpitObraz::UstawPlomby(const QImage& Obraz) { FPlomby = ObrazPulpitu(Obraz); }

const QImage& TPulpitObraz::Reka(bool Wcisniety, bool Lustro) const
{
    if (Wcisniety) return Lustro ? FRekaPullL : FRekaPull;
    return Lustro ? FRekaPushL : FRekaPush;
}

// ---- Elements ----

void TPulpitObraz::RysujKn(int32_t i)
{
    if (!WZakresie(FPulpit.Kontrolki(), i)) return;
    const TPtKontrolka& k = FPulpit.Kontrolki()[i];
    const int32_t r = FPulpit.Metryki().RozmKn;
    const int32_t kod = TPulpit::WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
    int32_t cx = 0;
    int32_t cy = 0;
    FPulpit.SrodekKn(i, cx, cy);
    // Centres a tile of odd size exactly: for r = 15, pol is 8 and the tile runs from cx - 7 to cx
    // + 7. An even size has its extra pixel on the right and below.
    const int32_t pol = (r + 1) / 2;
    RysujSprite(FPodswKn, kod * r, Piksel(static_cast<double>(k.Kolor) * r), r, FTlo.Image(), cx - pol + 1,
                cy - pol + 1, k.Orient, 0);
}

void TPulpitObraz::RysujSz(const TPtSzczelina& Sz, int32_t Stan)
{
    // Kinds 0 to 11 have a sheet row each, and 12 to 17 share three rows in pairs. Kinds outside
    // this range draw nothing.
    if (Sz.Rodzaj < 0 || Sz.Rodzaj >= 18) return;
    const int32_t S = FPulpit.Metryki().KrokSiatki - 1;
    int32_t kolumna = Stan;
    int32_t wiersz = Sz.Rodzaj;
    int32_t jasnosc = 0;
    if (Sz.Rodzaj <= 11) {
        // The third column index is an alternative look of state 1 for slots with Zam3. The varied
        // brightness below applies only to columns above 0, so an unlit slot keeps its plain
        // picture.
        if (Stan == 1 && Sz.Zam3) kolumna = 3;
        if (kolumna > 0 && FPulpit.LosoweSz) jasnosc = Sz.Jasnosc;
    } else {
        // Rows 12..14 hold two single-colour slots side by side.
        wiersz = 12 + (Sz.Rodzaj - 12) / 2;
        // The odd kind of a pair starts two columns further right: kind 15 uses row 12 + 3 / 2 =
        // 13 and, in state 1, column 3.
        if ((Sz.Rodzaj - 12) % 2 == 1) kolumna = Stan + 2;
    }
    RysujSprite(FPodswSz, kolumna * S, wiersz * S, S, FTlo.Image(), FPulpit.KomDoPozycji(Sz.X),
                FPulpit.KomDoPozycji(Sz.Y), Sz.Orient, jasnosc);
}

void TPulpitObraz::RysujLn(int32_t i)
{
    if (!WZakresie(FPulpit.Liczniki(), i)) return;
    const TPtLicznik& l = FPulpit.Liczniki()[i];
    const TPtMetryki& m = FPulpit.Metryki();
    int32_t cyfry[6];
    // Widened before taking the absolute value, because the lowest 32-bit number has no positive
    // counterpart in 32 bits. Digits are stored lowest first, and those beyond the sixth are
    // dropped.
    int64_t v = std::llabs(static_cast<int64_t>(l.Wartosc));
    for (int32_t& c : cyfry) {
        c = static_cast<int32_t>(v % 10);
        v /= 10;
    }
    // A digit rolls while the input is on and every lower digit is 9.
    bool obrot[6];
    // With the input on, 199 rolls its three lowest digits, as the next count changes all of them,
    // while 120 rolls only the 0.
    bool dziewiatki = true;
    for (int32_t k = 0; k < 6; ++k) {
        obrot[k] = l.Wlaczony && dziewiatki;
        dziewiatki = dziewiatki && cyfry[k] == 9;
    }
    int32_t ile = 5;
    int32_t krok = m.LnKrok;
    int32_t ox = m.Ln0X;
    int32_t oy = m.Ln0Y;
    switch (l.Rodzaj) {
    case 0: break;
    case 1: ox = m.Ln1X; oy = m.Ln1Y; break;
    case 2: ox = m.Ln2X; oy = m.Ln2Y; break;
    case 3: ile = 4; krok = m.Ln3Krok; ox = m.Ln3X; oy = m.Ln3Y; break;
    default: ile = 6; krok = m.Ln4Krok; ox = m.Ln4X; oy = m.Ln4Y; break;
    }
    // The last digit takes its full width and the others one step each, so the step may differ
    // from the digit width.
    const int32_t szer = m.LnSzerCyfry + (ile - 1) * krok;
    const int32_t px = FPulpit.KomDoPozycji(l.X) + ox;
    const int32_t py = FPulpit.KomDoPozycji(l.Y) + oy;
    // One row of the drum: digits shifted by Zmiana (mod 10), each drawn
    // Wyzej pixels higher inside a row Wys pixels high.
    auto rzad = [&](int32_t y, int32_t Wys, int32_t Zmiana, int32_t Wyzej) {
        // The row is built in its own picture so that its edges cut the digits off; drawn straight
        // onto the desk, the narrow strips would spill over their neighbours.
        QImage r = ObrazPulpitu(szer, Wys);
        for (int32_t n = 0; n < ile; ++n) {
            // Digits are stored lowest first but drawn from the left, so the order is reversed
            // here.
            const int32_t k = ile - 1 - n;
            const int32_t d = (cyfry[k] + Zmiana) % 10;
            KopiujPrzezroczyscie(FPodswKn, m.LnZrX + d * m.LnKrokZr, m.LnZrY - (obrot[k] ? m.LnObrot : 0),
                                 m.LnSzerCyfry, m.LnWysCyfry, r, n * krok, -Wyzej, -1);
        }
        KopiujPrzezroczyscie(r, 0, 0, szer, Wys, FTlo.Image(), px, y, -1);
    };
    rzad(py, m.LnWysCyfry, 0, 0);
    // Kind 2 also shows slices of the neighbouring digits on the drum. Adding 1 gives the next
    // digit above, and adding 9 modulo 10 gives the previous one below, so 0 has 1 above it and 9
    // below.
    if (l.Rodzaj == 2) {
        rzad(py - m.LnWysPaska, m.LnWysPaska, 1, m.LnBeben - m.LnWysPaska);
        rzad(py + m.LnWysCyfry, m.LnWysPaska, 9, m.LnWysCyfry - m.LnBeben);
    }
}

void TPulpitObraz::RysujKlatke(int32_t a, int32_t f)
{
    if (!WZakresie(FPulpit.Animacje(), a)) return;
    const TPtAnimacja& an = FPulpit.Animacje()[a];
    int32_t x = 0;
    int32_t y = 0;
    PozycjaKlatki(an, f, x, y);
    // White pixels of the frame are left out, so whatever the desk shows there, even from an
    // earlier frame, stays.
    KopiujPrzezroczyscie(FDodatki, x, y, an.Szer, an.Wys, FTlo.Image(), an.X, an.Y, Bialy);
}

// After this each gauge's background must be saved again before its pointer is drawn.
void TPulpitObraz::CzyscTlaMiernikow() { FTlaMier = QImage(); }

// Call this while the gauge shows no pointer, since whatever is on the desk now is what
// RysujMiernik puts back.
void TPulpitObraz::ZapamietajTloMiernika(int32_t m)
{
    if (!WZakresie(FPulpit.Mierniki(), m)) return;
    const TPtMiernik& g = FPulpit.Mierniki()[m];
    const int32_t szer = std::max(FTlaMier.width(), g.PozTla + g.Szer);
    const int32_t wys = std::max(FTlaMier.height(), g.Wys);
    // The strip only grows, and what other gauges saved is carried over. A strip of 100 by 40
    // becomes 160 by 50 for a gauge at 100 that is 60 wide and 50 high.
    if (szer != FTlaMier.width() || wys != FTlaMier.height()) {
        QImage pas = ObrazPulpitu(szer, wys);
        KopiujPrzezroczyscie(FTlaMier, 0, 0, FTlaMier.width(), FTlaMier.height(), pas, 0, 0, -1);
        FTlaMier = pas;
    }
    KopiujPrzezroczyscie(FTlo.Image(), g.X, g.Y, g.Szer, g.Wys, FTlaMier, g.PozTla, 0, -1);
}

void TPulpitObraz::RysujMiernik(int32_t m)
{
    if (!WZakresie(FPulpit.Mierniki(), m)) return;
    const TPtMiernik& g = FPulpit.Mierniki()[m];
    QImage& tlo = FTlo.Image();
    // Restoring the saved background removes the previous pointer, so the gauge can be redrawn at
    // any time without traces.
    KopiujPrzezroczyscie(FTlaMier, g.PozTla, 0, g.Szer, g.Wys, tlo, g.X, g.Y, -1);
    // Pokazana is a fraction of the scale: 0 gives KatMin, 1 gives KatMax and 0.5 the angle
    // halfway between.
    const double a = g.KatMin + (g.KatMax - g.KatMin) * static_cast<double>(g.Pokazana);
    const double ox = g.X + g.OsX;
    const double oy = g.Y + g.OsY;
    const double s = FPulpit.Skala;
    // The point at distance r along the pointer, and one moved from it.
    auto wx = [&](double r) { return ox + r * std::cos(a); };
    // Picture rows grow downwards, so the sine is subtracted to make angles turn anticlockwise.
    auto wy = [&](double r) { return oy - r * std::sin(a); };
    // The sign of Grubosc picks the shape: positive is a plain line, otherwise the line gets an
    // arrowhead and its width is the absolute value.
    if (g.Grubosc > 0) {
        LiniaAA(tlo, g.Kolor, g.Grubosc * s, ox, oy, wx(g.Dl), wy(g.Dl));
    } else {
        LiniaAA(tlo, g.Kolor, std::fabs(g.Grubosc) * s, ox, oy, wx(g.Dl - 6), wy(g.Dl - 6));
        const double x1 = wx(g.Dl - 8 * s);
        const double y1 = wy(g.Dl - 8 * s);
        // The arrowhead is a quadrilateral: its rear point and tip lie on the pointer, and the two
        // side points are 3 * s from the rear one, 0.5 radian to either side.
        const double xs[4] = {x1, x1 + 3 * s * std::cos(a - 0.5), wx(g.Dl - 2 * s), x1 + 3 * s * std::cos(a + 0.5)};
        const double ys[4] = {y1, y1 - 3 * s * std::sin(a - 0.5), wy(g.Dl - 2 * s), y1 - 3 * s * std::sin(a + 0.5)};
        // FTlo's brush is shared with other drawing, so it is put back after the arrowhead.
        const TOUBrush pedzel = FTlo.Brush;
        FTlo.Brush.Color = g.Kolor;
        FTlo.Brush.Style = bsSolid;
        WielokatAA(FTlo, xs, ys, g.Kolor);
        FTlo.Brush = pedzel;
    }
    // The cover picture goes on last to lie over the pointer. Its white parts let the gauge show
    // through, and an ObrX of -1 means there is none.
    if (g.ObrX != -1) KopiujPrzezroczyscie(FDodatki, g.ObrX, g.ObrY, g.Szer, g.Wys, tlo, g.X, g.Y, Bialy);
}

// ---- Seals and hands ----

void TPulpitObraz::PrzygotujTlaPlomb(int32_t n)
{
    const TPtMetryki& m = FPulpit.Metryki();
    // Saved backgrounds lie 20 to a row, with the rows rounded up: 45 seals need (45 + 19) / 20 =
    // 3. A new sheet drops whatever was saved before.
    FTlaPlomb = ObrazPulpitu(std::min(n, 20) * m.SzerPl, (n + 19) / 20 * m.WysPl);
}

// Gathers a seal's place on the desk, in the seal sheet and in the saved backgrounds. It does not
// check i, so its callers do. Pattern 2 has its picture in column 2 and its mask in column 7; seal
// 45 has its background in column 5 of row 2.
TPulpitObraz::TPlomba TPulpitObraz::Plomba(int32_t i) const
{
    const TPtMetryki& m = FPulpit.Metryki();
    TPlomba p;
    FPulpit.MiejscePlomby(i, p.X, p.Y);
    p.Szer = m.SzerPl;
    p.Wys = m.WysPl;
    const int32_t wzor = FPulpit.Przyciski()[i].WzorPl;
    p.ObrazX = wzor * m.SzerPl;
    p.MaskaX = (wzor + 5) * m.SzerPl;
    p.TloX = (i % 20) * m.SzerPl;
    p.TloY = (i / 20) * m.WysPl;
    return p;
}

void TPulpitObraz::ZapamietajTloPlomby(int32_t i)
{
    if (i < 0 || i >= FPulpit.LiczbaPrz()) return;
    const TPlomba p = Plomba(i);
    KopiujPrzezroczyscie(FTlo.Image(), p.X, p.Y, p.Szer, p.Wys, FTlaPlomb, p.TloX, p.TloY, -1);
}

void TPulpitObraz::MieszajPlombe(int32_t i)
{
    if (i < 0 || i >= FPulpit.LiczbaPrz()) return;
    const TPlomba p = Plomba(i);
    // Only when the corners lie inside the pictures.
    if (p.X < 0 || p.Y < 0 || p.X >= FTlo.Width() || p.Y >= FTlo.Height() || p.ObrazX < 0 ||
        p.MaskaX >= FPlomby.width() || FPlomby.height() == 0)
        return;
    NXGDrawBitmapMasked(FTlo.Image(), p.X, p.Y, FPlomby.copy(p.ObrazX, 0, p.Szer, p.Wys),
                        FPlomby.copy(p.MaskaX, 0, p.Szer, p.Wys), false);
}

// Mixes the seal with the saved background instead of the current desk pixels, so drawing it again
// gives the same result and does not build up. ZapamietajTloPlomby must have run for this seal.
void TPulpitObraz::RysujPlombe(int32_t i)
{
    if (i < 0 || i >= FPulpit.LiczbaPrz()) return;
    const TPlomba p = Plomba(i);
    QImage& tlo = FTlo.Image();
    for (int32_t l = 0; l < p.Wys; ++l) {
        for (int32_t j = 0; j < p.Szer; ++j) {
            const int32_t sx = p.ObrazX + j;
            const int32_t mx = p.MaskaX + j;
            // Tested for each pixel, so a seal that crosses an edge is drawn as far as it fits.
            if (!(p.X + j >= 0 && p.Y + l >= 0 && p.X + j < tlo.width() && p.Y + l < tlo.height()) || sx < 0 ||
                mx >= FPlomby.width() || l >= FPlomby.height() || p.TloX + j >= FTlaPlomb.width() ||
                p.TloY + l >= FTlaPlomb.height())
                continue;
            const uint32_t M = reinterpret_cast<const uint32_t*>(FPlomby.constScanLine(l))[mx];
            if ((M & 0xFF) == 255) continue;  // blue, the first byte of a pixel row
            const uint32_t S = reinterpret_cast<const uint32_t*>(FPlomby.constScanLine(l))[sx];
            const uint32_t B = reinterpret_cast<const uint32_t*>(FTlaPlomb.constScanLine(p.TloY + l))[p.TloX + j];
            uint32_t wynik = 0xFF000000u;
            for (int32_t k = 0; k < 24; k += 8) {
                const double mk = (M >> k) & 0xFF;
                const double sk = (S >> k) & 0xFF;
                const double bk = (B >> k) & 0xFF;
                // Mask 0 gives the seal and 255 the background. With mask 51, seal 100 and
                // background 200 the result is 0.2 * 100 + 100 = 120.
                const auto c = static_cast<uint32_t>(std::clamp(std::nearbyint(mk / 255.0 * (bk - sk) + sk), 0.0, 255.0));
                wynik |= c << k;
            }
            uint32_t& d = reinterpret_cast<uint32_t*>(tlo.scanLine(p.Y + l))[p.X + j];
            if ((d & 0xFFFFFFu) != (wynik & 0xFFFFFFu)) d = wynik;
        }
    }
}

// Brings back the desk as it was when the background was saved, so anything painted under the seal
// since then is lost.
void TPulpitObraz::WymazPlombe(int32_t i)
{
    if (i < 0 || i >= FPulpit.LiczbaPrz()) return;
    const TPlomba p = Plomba(i);
    KopiujPrzezroczyscie(FTlaPlomb, p.TloX, p.TloY, p.Szer, p.Wys, FTlo.Image(), p.X, p.Y, -1);
}

void TPulpitObraz::RysujReke(int32_t i, bool Wcisniety)
{
    if (i < 0 || i >= FPulpit.LiczbaPrz()) return;
    int32_t cx = 0;
    int32_t cy = 0;
    FPulpit.SrodekPrz(i, cx, cy);
    const QImage& reka = Reka(Wcisniety, false);
    // This hand goes straight into FTlo and stays there, unlike the hands of RysujRece, which
    // exist only in the view.
    KopiujPrzezroczyscie(reka, 0, 0, reka.width(), reka.height(), FTlo.Image(), cx - 11, Wcisniety ? cy : cy - 1,
                         Czerwony);
}

void TPulpitObraz::RozmiarTekstu(const std::string& Czcionka, int32_t Punkty, bool Gruba, const std::string& Tekst,
                                 int32_t& Szer, int32_t& Wys)
{
    // Measures on a separate canvas, so FTlo's font is not disturbed. The height conversion is the
    // one RysujOpisy uses, which keeps measured and drawn text alike.
    FMiara.Font.Name = Czcionka;
    FMiara.Font.Height = PtToFontHeight(static_cast<float>(Punkty));
    FMiara.Font.Style = Gruba ? fsBold : 0;
    Szer = FMiara.TextWidth(Tekst);
    Wys = FMiara.TextHeight(Tekst);
}

// ---- Pictures of the owner ----

bool TPulpitObraz::WczytajObraz(TPtObraz Ktory, const std::string& Folder, const std::string& Archiwum,
                                const std::string& Nazwa)
{
    QImage obraz;
    // A failed load leaves the current picture as it was.
    if (!LoadResourcePicture(Folder, Archiwum, Nazwa, true, false, 0, obraz)) return false;
    switch (Ktory) {
    case TPtObraz::Tlo: UstawTlo(obraz); break;
    case TPtObraz::Dodatki: UstawDodatki(obraz); break;
    case TPtObraz::PodswSz: UstawPodswSz(obraz); break;
    case TPtObraz::PodswKn: UstawPodswKn(obraz); break;
    case TPtObraz::Plomby: UstawPlomby(obraz); break;
    }
    return true;
}

int32_t TPulpitObraz::DolaczDodatki(const std::string& Folder, const std::string& Archiwum, const std::string& Nazwa)
{
    QImage dodatek;
    if (!LoadResourcePicture(Folder, Archiwum, Nazwa, true, false, 0, dodatek)) return -1;
    // The old height is where the added picture starts, and callers get it as the offset for their
    // source rows. Adding 50 rows to a sheet of 300 returns 300. An empty sheet gives 0, which is
    // a valid result, as failure is -1.
    const int32_t h = FDodatki.height();
    QImage arkusz = ObrazPulpitu(std::max(FDodatki.width(), dodatek.width()), h + dodatek.height());
    KopiujPrzezroczyscie(FDodatki, 0, 0, FDodatki.width(), h, arkusz, 0, 0, -1);
    KopiujPrzezroczyscie(ObrazPulpitu(dodatek), 0, 0, dodatek.width(), dodatek.height(), arkusz, 0, h, -1);
    FDodatki = arkusz;
    return h;
}

void TPulpitObraz::ZnakWodny() { DrawWatermark(FTlo); }

void InstallPulpitObraz()
{
    // The caller owns the new object, whose constructor has already attached it to the desk.
    MNBazPPlatforma().Grafika = [](TPulpit& Pulpit) -> std::unique_ptr<TPulpitGrafika> {
        return std::make_unique<TPulpitObraz>(Pulpit);
    };
}

// ---- Painting ----

const QImage& TPulpitObraz::Maluj()
{
    const bool rece = FPulpit.PotrzebneRece();
    // With nothing to lay on top, the lasting picture itself is returned without a copy. The
    // result refers to a member in either case, so later drawing can change it.
    if (!rece && FPulpit.Tabliczki().empty() && FPulpit.Opisy().empty()) return FTlo.Image();
    // QImage shares its pixels until one side is written to, so FTlo stays untouched when the view
    // is painted. Plates are drawn last and cover hands and labels.
    FWidok.Image() = FTlo.Image();
    if (rece) RysujRece(FWidok.Image());
    RysujOpisy(FWidok);
    RysujTabliczki(FWidok.Image());
    return FWidok.Image();
}

void TPulpitObraz::RysujRece(QImage& Cel) const
{
    for (int32_t i = 0; i < FPulpit.LiczbaPrz(); ++i) {
        const TPtPrzycisk& p = FPulpit.Przyciski()[i];
        const bool przelacznik = p.Typ == 6 || p.Typ == 7;
        // Types 6 and 7 show a hand while their movement time runs, the others while a remote or
        // additional press or pull is held.
        if (przelacznik ? p.CzRuch <= 0 : !(p.ZdalWcisn || p.ZdalWyc || p.DodWcisn || p.DodWyc)) continue;
        int32_t cx = 0;
        int32_t cy = 0;
        FPulpit.SrodekPrz(i, cx, cy);
        const bool wcisniety = p.ZdalWcisn || p.DodWcisn;
        // Odd hand numbers use the mirrored picture, which is shifted 6 pixels to the right.
        const bool lustro = p.NrReki % 2 == 1;
        const QImage& reka = Reka(wcisniety, lustro);
        KopiujPrzezroczyscie(reka, 0, 0, reka.width(), reka.height(), Cel, cx - 11 + (lustro ? 6 : 0),
                             wcisniety ? cy : cy - 1, Czerwony);
    }
}

void TPulpitObraz::RysujOpisy(TOUCanvas& Cel) const
{
    const double s = FPulpit.Skala;
    for (const TPtOpis& o : FPulpit.Opisy()) {
        Cel.Brush.Color = o.KolorTla;
        Cel.Brush.Style = bsSolid;
        Cel.Pen.Color = o.KolorTekstu;
        Cel.Pen.Width = 1;
        Cel.Pen.Style = psSolid;
        Cel.Font.Color = o.KolorTekstu;
        Cel.Font.Name = o.Czcionka;
        Cel.Font.Height = PtToFontHeight(static_cast<float>(PunktyOpisu(o.RozmCz, FPulpit.Skala)));
        Cel.Font.Style = o.Gruba ? fsBold : 0;
        Cel.FillRect({o.X, o.Y, o.X + o.Szer, o.Y + o.Wys});
        // Nested outlines make the thick frame, 2 of them at scale 1 and 3 at 1.5. Rectangle also
        // fills its inside with the brush, so the frame has to come before the text.
        if (o.Ramka)
            for (int32_t k = 0; k < Zaokr(2 * s); ++k) Cel.Rectangle(o.X + k, o.Y + k, o.X + o.Szer - k, o.Y + o.Wys - k);
        for (size_t k = 0; k < o.Wiersze.size(); ++k) {
            const std::string& w = o.Wiersze[k];
            Cel.TextOut(o.X + o.Szer / 2 - Cel.TextWidth(w) / 2,
                        Piksel(static_cast<double>(o.Y) + static_cast<double>(k) * Cel.TextHeight(w) +
                               std::nearbyint(o.Margines * s)),
                        w);
        }
    }
}

void TPulpitObraz::RysujTabliczki(QImage& Cel) const
{
    const double s = FPulpit.Skala;
    const auto& typy = FPulpit.TypyTabl();
    for (const TPtTabliczka& t : FPulpit.Tabliczki()) {
        if (t.Typ < 0 || t.Typ >= static_cast<int32_t>(typy.size())) continue;
        const TPtTypTabl& typ = typy[t.Typ];
        KopiujPrzezroczyscie(FDodatki, typ.ZrX, typ.ZrY, typ.Szer, typ.Wys, Cel, t.X, t.Y, Niebieski);
        // A hook coordinate of 0 marks a plate type that hangs without strings.
        if (typ.HakX == 0 || typ.HakY == 0) continue;
        // The plate hangs by two strings from the last usable button near
        // the hook level above its middle.
        const double y0 = t.Y - Zaokr(s * 20);
        const double xm = t.X + typ.Szer / 2;
        bool jest = false;
        int32_t lx = 0, ly = 0, px = 0, py = 0;
        for (int32_t b = 0; b < FPulpit.LiczbaPrz(); ++b) {
            const TPtPrzycisk& p = FPulpit.Przyciski()[b];
            if (p.Typ == 8) continue;
            int32_t bx = 0;
            int32_t by = 0;
            FPulpit.SrodekPrz(b, bx, by);
            if (std::hypot(bx - xm, by - y0) >= s * 20) continue;
            // Another plate over the button's centre makes it unusable as a hook, except for a
            // cap. A square type counts as one if its width is near 2.8 button sizes: for a button
            // of 10, a width of 40 passes with |1 - 0.7| = 0.3, and 56 fails with 0.5.
            const int32_t nad = FPulpit.TypTablWPunkcie(bx, by);
            int32_t r = 0;
            if (nad == -1) {
                r = Zaokr(p.Rozm * 0.6);
            } else {
                // A cap that fits the button keeps it usable.
                const bool kapturek = nad < static_cast<int32_t>(typy.size()) && typy[nad].Szer == typy[nad].Wys &&
                                      typy[nad].Szer != 0 && std::fabs(1 - p.Rozm * 2.8 / typy[nad].Szer) < 0.4;
                if (!kapturek) continue;
                r = Zaokr((p.Rozm + 1) * 0.6);
            }
            // The strings end at the button's upper left and upper right, r away from its centre
            // in both directions.
            lx = bx - r;
            ly = by - r;
            px = bx + r;
            py = by - r;
            if (FPulpit.Skala == 1.5f) {
                ++lx;
                --px;
                ++ly;
                ++py;
            }
            jest = true;
        }
        if (!jest) continue;
        LiniaAA(Cel, 0, 0.5, t.X + typ.HakX, t.Y + typ.HakY, lx, ly);
        // The right hook mirrors the left one: on a plate 60 wide with HakX 5 it lies at 54.
        LiniaAA(Cel, 0, 0.5, t.X + typ.Szer - typ.HakX - 1, t.Y + typ.HakY, px, py);
    }
}
