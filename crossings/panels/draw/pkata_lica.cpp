/*
 * Builds the faces of a category-A panel in memory, one picture for each scale s, and hands them
 * to the desk's graphics. TworzTlo or WczytajTlo must come first, because frames, rectangles,
 * labels and elements are painted onto the face in the order of the calls. Switches stay off the
 * face: Element adds their frames to a second picture of the scale, blended with the face as it is
 * at that moment. DoPulpitu delivers both pictures. The scale must be 0 to 2, since it indexes the
 * arrays unchecked.
 */
#include "crossings/panels/draw/pkata_lica.h"

#include <algorithm>

#include "core/draw/canvas.h"
#include "core/draw/resource_picture.h"
#include "core/utils.h"
#include "crossings/panels/draw/pm_obraz.h"

namespace {

// Indexed by the scale: a set "x" at scale 1 has the picture "x_15" and the mask "x_15a".
const char* const kPrzyrostki[3] = {"1", "15", "2"};

QRgb Piksel(TColor Kolor) { return qRgb(GetRValue(Kolor), GetGValue(Kolor), GetBValue(Kolor)); }

// A colour lightened (d > 0) or darkened (d < 0) per channel, clipped.
QRgb Jasniej(TColor Kolor, int32_t d)
{
    // Clipping keeps a channel from spilling into its neighbour when packed: 250 + 30 gives 255.
    const auto k = [d](int32_t c) { return std::clamp(c + d, 0, 255); };
    return qRgb(k(GetRValue(Kolor)), k(GetGValue(Kolor)), k(GetBValue(Kolor)));
}

// The pixel loops below read scan lines as QRgb, so a picture must have 32 bits per pixel before
// it reaches them.
QImage Obraz32(const QImage& Obraz)
{
    return Obraz.format() == QImage::Format_RGB32 ? Obraz : Obraz.convertToFormat(QImage::Format_RGB32);
}

// A member picture, ".png" first, then ".bmp"; a null picture when neither.
QImage Wczytaj(const std::string& Folder, const std::string& Archiwum, const std::string& Rdzen)
{
    QImage o;
    if (LoadResourcePicture(Folder, Archiwum, Rdzen + ".png", false, false, 0, o) ||
        LoadResourcePicture(Folder, Archiwum, Rdzen + ".bmp", false, false, 0, o))
        return Obraz32(o);
    return {};
}

// Draws Obraz through Maska onto Cel with its top left at (X, Y): each
// channel weighted by the mask's channel / 255.
void RysujPrzezMaske(QImage& Cel, int32_t X, int32_t Y, const QImage& Obraz, const QImage& Maska)
{
    // Clipped on each side, so X and Y may be negative; where the mask is smaller than the
    // picture, the rest is not drawn.
    for (int32_t y = 0; y < Obraz.height(); ++y) {
        const int32_t cy = Y + y;
        if (cy < 0 || cy >= Cel.height() || y >= Maska.height()) continue;
        auto* cel = reinterpret_cast<QRgb*>(Cel.scanLine(cy));
        const auto* zr = reinterpret_cast<const QRgb*>(Obraz.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(Maska.constScanLine(y));
        for (int32_t x = 0; x < Obraz.width() && x < Maska.width(); ++x) {
            const int32_t cx = X + x;
            if (cx < 0 || cx >= Cel.width()) continue;
            // Adding 127 rounds to the nearest value: a = 200 over b = 100 at weight 128 gives
            // 38427 / 255 = 150. Weight 255 gives exactly a, weight 0 exactly b.
            const auto mieszaj = [](int32_t a, int32_t b, int32_t w) { return (a * w + b * (255 - w) + 127) / 255; };
            const QRgb d = cel[cx];
            cel[cx] = qRgb(mieszaj(qRed(zr[x]), qRed(d), qRed(m[x])), mieszaj(qGreen(zr[x]), qGreen(d), qGreen(m[x])),
                           mieszaj(qBlue(zr[x]), qBlue(d), qBlue(m[x])));
        }
    }
}

}  // namespace

void TPKALicaObraz::TworzTlo(int32_t s, int32_t Szer, int32_t Wys, TColor Kolor, int32_t Fazy)
{
    // A size of zero or less becomes one pixel, as a null picture could not be painted on.
    QImage o(std::max(Szer, 1), std::max(Wys, 1), QImage::Format_RGB32);
    o.fill(Piksel(Kolor));
    const int32_t w = o.width();
    const int32_t h = o.height();
    for (int32_t j = 0; j < Fazy; ++j) {
        // The outermost ring differs most from the face: with Fazy = 2 the rings are 30 and then
        // 15 away from Kolor.
        const int32_t d = (Fazy - j) * 15;
        const QRgb jasny = Jasniej(Kolor, d);
        const QRgb ciemny = Jasniej(Kolor, -d);
        for (int32_t x = j; x < w - j; ++x) o.setPixel(x, j, jasny);
        for (int32_t y = j; y < h - j; ++y) o.setPixel(j, y, jasny);
        // The dark edges come after the light ones and so take the top right and bottom left
        // corners of the ring.
        for (int32_t x = j; x < w - j; ++x) o.setPixel(x, h - 1 - j, ciemny);
        for (int32_t y = j; y < h - j; ++y) o.setPixel(w - 1 - j, y, ciemny);
    }
    FTlo[static_cast<std::size_t>(s)] = o;
}

bool TPKALicaObraz::WczytajTlo(int32_t s, const std::string& Folder, const std::string& Archiwum,
                               const std::string& Nazwa)
{
    QImage o;
    // On failure the face of this scale stays as it was.
    if (!LoadResourcePicture(Folder, Archiwum, Nazwa, true, false, 0, o)) return false;
    FTlo[static_cast<std::size_t>(s)] = Obraz32(o);
    return true;
}

void TPKALicaObraz::Rozmiar(int32_t s, int32_t& Szer, int32_t& Wys) const
{
    Szer = FTlo[static_cast<std::size_t>(s)].width();
    Wys = FTlo[static_cast<std::size_t>(s)].height();
}

void TPKALicaObraz::RysujRamke(int32_t s, TColor Kolor) { WypelnijRamke(FTlo[static_cast<std::size_t>(s)], Kolor, 0); }

void TPKALicaObraz::Prostokat(int32_t s, const TPMProstokat& R, TColor Kolor)
{
    TOUCanvas c(FTlo[static_cast<std::size_t>(s)]);
    c.Brush.Style = bsSolid;
    c.Brush.Color = Kolor;
    c.FillRect({R.Left, R.Top, R.Right, R.Bottom});
    FTlo[static_cast<std::size_t>(s)] = c.Image();
}

void TPKALicaObraz::Napis(int32_t s, const TPKANapis& N)
{
    TOUCanvas c(FTlo[static_cast<std::size_t>(s)]);
    const TPMProstokat& r = N.Pole;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Color = N.Obrys;
    // A fill of -1 leaves out the whole shape, its outline too, and only the text is drawn.
    if (N.Wypelnienie != -1) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = N.Wypelnienie;
        if (N.Ksztalt == 2) {
            c.FillRect({r.Left, r.Top, r.Right, r.Bottom});
            // The cleared brush lets the inset outline keep the fill inside it.
            c.Brush.Style = bsClear;
            c.Rectangle(r.Left + N.Wciecie, r.Top + N.Wciecie, r.Right - N.Wciecie, r.Bottom - N.Wciecie);
        } else if (N.Ksztalt == 3) {
            const int32_t k = N.Wciecie;
            // An octagon with corners cut by k. Its points lie on the last pixels, hence the - 1:
            // a 20 x 10 field at (0, 0) with k = 3 runs (3,0), (16,0), (19,3), (19,6), (16,9),
            // (3,9), (0,6), (0,3).
            const TPoint p[8] = {{r.Left + k, r.Top},         {r.Right - 1 - k, r.Top},    {r.Right - 1, r.Top + k},
                                 {r.Right - 1, r.Bottom - 1 - k}, {r.Right - 1 - k, r.Bottom - 1},
                                 {r.Left + k, r.Bottom - 1},  {r.Left, r.Bottom - 1 - k}, {r.Left, r.Top + k}};
            c.Polygon(p);
        } else {
            c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        }
    }
    if (!N.Tekst.empty()) {
        c.Font.Name = "Arial";
        c.Font.Height = PtToFontHeight(static_cast<float>(N.Punkty));
        c.Font.Style = N.Gruby ? fsBold : 0;
        c.Font.Color = N.KolorTekstu;
        c.Brush.Style = bsClear;
        // Centred by its own width but by the height of a fixed text, so the vertical place does
        // not depend on the letters.
        c.TextOut((r.Left + r.Right) / 2 - c.TextWidth(N.Tekst) / 2, (r.Top + r.Bottom) / 2 - c.TextHeight("ABC") / 2,
                  N.Tekst);
    }
    FTlo[static_cast<std::size_t>(s)] = c.Image();
}

TPKAElement TPKALicaObraz::Element(int32_t s, const std::string& Folder, const std::string& Archiwum,
                                   const std::string& Zestaw, int32_t Klatka, bool Przytnij, int32_t X, int32_t Y,
                                   int32_t Pozycji)
{
    TPKAElement e;
    // A bare key has no picture.
    if (Zestaw == "eabf") {
        // Counts as present, with nothing drawn and the size left at its default.
        e.Jest = true;
        return e;
    }
    const std::string rdzen = Zestaw + "_" + kPrzyrostki[s];
    QImage maska = Wczytaj(Folder, Archiwum, rdzen + "a");
    // The mask decides whether the element exists; the picture itself may be missing.
    if (maska.isNull()) return e;
    QImage obraz = Wczytaj(Folder, Archiwum, rdzen);
    if (obraz.isNull()) {
        // Black stands in for a missing picture, so the mask alone darkens the face in its shape.
        obraz = QImage(maska.size(), QImage::Format_RGB32);
        obraz.fill(Qt::black);
    }
    // One square frame of a stack, or the top square of a tall picture.
    const int32_t w = obraz.width();
    // Frames are squares stacked downwards: with w = 20, frame 2 needs a height of 60 and is cut
    // from y = 40. A stack too short for the frame is left uncut here.
    if (Klatka > 0 && obraz.height() >= (Klatka + 1) * w) {
        obraz = obraz.copy(0, Klatka * w, w, w);
        maska = maska.copy(0, Klatka * w, w, w);
    }
    if (Przytnij && obraz.height() > w) {
        obraz = obraz.copy(0, 0, w, w);
        maska = maska.copy(0, 0, w, w);
    }
    QImage& tlo = FTlo[static_cast<std::size_t>(s)];
    e.Jest = true;
    if (Pozycji <= 1) {
        e.Szer = obraz.width();
        e.Wys = obraz.height();
        // X and Y are the element's centre.
        RysujPrzezMaske(tlo, X - e.Szer / 2, Y - e.Wys / 2, obraz, maska);
        return e;
    }
    // A switch: a row of its frames, each over the face under it.
    const int32_t J = obraz.width() / Pozycji;
    const int32_t H = obraz.height();
    // An even width has no middle pixel, so the frame moves by one: J = 20 at X = 100 covers 91 to
    // 110, J = 21 covers 90 to 110. The vertical shift follows the width as well.
    const int32_t jeden = J % 2 == 0 ? 1 : 0;
    const int32_t x0 = X - J / 2 + jeden;
    const int32_t y0 = Y - H / 2 + jeden;
    QImage& pasek = FDodatki[static_cast<std::size_t>(s)];
    const int32_t wiersz = pasek.isNull() ? 0 : pasek.height();
    // The strip grows by one row for each switch and keeps its widest row's width; white fills the
    // space right of shorter rows.
    QImage nowy(std::max(pasek.isNull() ? 0 : pasek.width(), Pozycji * J), wiersz + H, QImage::Format_RGB32);
    nowy.fill(Qt::white);
    if (!pasek.isNull()) {
        TOUCanvas k(nowy);
        k.Draw(0, 0, pasek);
        nowy = k.Image();
    }
    // Taken once from the face, so anything painted there later will be missing under the switch.
    const QImage podklad = tlo.copy(x0, y0, J, H);
    for (int32_t f = 0; f < Pozycji; ++f) {
        // The copy shares its pixels until the first write, which detaches it, so podklad stays
        // clean for the next frame.
        QImage klatka = podklad;
        RysujPrzezMaske(klatka, 0, 0, obraz.copy(f * J, 0, J, H), maska.copy(f * J, 0, J, H));
        for (int32_t y = 0; y < H; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(klatka.constScanLine(y)), J,
                        reinterpret_cast<QRgb*>(nowy.scanLine(wiersz + y)) + f * J);
    }
    pasek = nowy;
    e.Szer = J;
    e.Wys = H;
    // The row's top in pixels, not its number: after a first switch 30 high, the second gets 30.
    e.Wiersz = wiersz;
    return e;
}

void TPKALicaObraz::DoPulpitu(int32_t s, TPMGrafika* Grafika)
{
    auto* obraz = dynamic_cast<TPMObraz*>(Grafika);
    // Other graphics cannot take pictures this way and receive nothing.
    if (obraz == nullptr) return;
    obraz->Obraz().UstawTlo(FTlo[static_cast<std::size_t>(s)]);
    const QImage& pasek = FDodatki[static_cast<std::size_t>(s)];
    if (pasek.isNull()) {
        // A scale without switches delivers one white pixel instead of a null picture.
        QImage pusty(1, 1, QImage::Format_RGB32);
        pusty.fill(Qt::white);
        obraz->Obraz().UstawDodatki(pusty);
    } else {
        obraz->Obraz().UstawDodatki(pasek);
    }
}
