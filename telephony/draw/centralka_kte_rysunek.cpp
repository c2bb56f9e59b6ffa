/*
 * Builds the pictures of one switchboard panel. GrafikaPaneluKTE fills a canvas with the housing
 * colour, gives the add-on picture its first frames, sends the panel's items through
 * RysujElementKTE in list order and stores the canvas as the background at the end. The order of
 * the list matters: later items paint over earlier ones, and the handset item copies what the
 * canvas shows at that moment. Font and brush settings stay on the shared canvas from one item to
 * the next.
 */
#include "telephony/draw/centralka_kte_rysunek.h"

#include <QPainter>

#include "core/draw/bitmap.h"
#include "core/draw/fonts.h"
#include "core/draw/resource_picture.h"

namespace {

constexpr const char* kArchiwum = "kte.ors";
constexpr const char* kPodzial = "\r\n";

// A picture that fails to load comes back null without conversion, so callers test isNull before
// drawing.
QImage Obraz(const std::string& Folder, const std::string& Nazwa) {
    QImage q;
    LoadResourcePicture(Folder, kArchiwum, Nazwa, true, false, 0, q);
    return q.isNull() ? q : q.convertToFormat(QImage::Format_RGB32);
}

// The extension gives way to the mask ending: "lampa.bmp" becomes "lampa_a.bmp". A name without a
// dot simply gets the ending added.
std::string Maska(const std::string& Nazwa) {
    const std::size_t p = Nazwa.rfind('.');
    return (p == std::string::npos ? Nazwa : Nazwa.substr(0, p)) + "_a.bmp";
}

void CzcionkaPodpisow(TOUCanvas& C) {
    C.Font.Name = "Arial";
    C.Font.Style = fsBold;
    C.Font.Color = 0;
    SetFontSizePt(C.Font, 8);
    C.Brush.Style = bsClear;
}

}  // namespace

// The size is tested from 7 points down. At 4 the loop ends without measuring, so a long line may
// still be wider than 42 pixels there.
int32_t PunktyTablicyKTE(TOUCanvas& C, const std::string& Linia1, const std::string& Linia2) {
    C.Font.Name = "Arial";
    C.Font.Style = 0;
    int32_t pt = 7;
    for (;; --pt) {
        SetFontSizePt(C.Font, static_cast<float>(pt));
        if (pt <= 4 || (C.TextWidth(Linia1) <= 42 && C.TextWidth(Linia2) <= 42)) return pt;
    }
}

void RysujElementKTE(TPulpitObraz& Obraz_, TOUCanvas& Tlo, const TKTERysunek& R, const std::string& Folder) {
    switch (R.Rodzaj) {
        case TKTERysunek::Maskowany: {
            QImage obraz = Obraz(Folder, R.Obraz);
            QImage maska = Obraz(Folder, Maska(R.Obraz));
            if (obraz.isNull() || maska.isNull()) return;
            // With a mask 20 pixels wide, row 2 takes the 20 by 20 square at y = 40. The mask is
            // cut to its top square, so every row shares one mask shape. A negative row draws the
            // picture whole.
            if (R.Wiersz >= 0) {
                // A strip: the square of the row, its side the mask's width.
                const int bok = maska.width();
                obraz = obraz.copy(0, R.Wiersz * bok, bok, bok);
                maska = maska.copy(0, 0, bok, bok);
            }
            NXGDrawBitmapMasked(Tlo.Image(), R.X, R.Y, obraz, maska, false);
            break;
        }
        case TKTERysunek::Zwykly: {
            const QImage obraz = Obraz(Folder, R.Obraz);
            if (!obraz.isNull()) Tlo.Draw(R.X, R.Y, obraz);
            break;
        }
        case TKTERysunek::Napis:
            CzcionkaPodpisow(Tlo);
            TextOutAligned(Tlo, R.X, R.Y, R.Tekst, 1, 1);
            break;
        case TKTERysunek::Tablica: {
            Tlo.Font.Color = 0;
            Tlo.Brush.Style = bsClear;
            std::string a = R.Tekst;
            std::string b;
            const std::size_t p = R.Tekst.find(kPodzial);
            // Splits at the first line break; "AB\r\nCD" has it at 2, so the second line starts at
            // 4.
            if (p != std::string::npos) {
                a = R.Tekst.substr(0, p);
                b = R.Tekst.substr(p + 2);
            }
            // Called for the font it leaves on the canvas; the returned size is not needed here.
            PunktyTablicyKTE(Tlo, a, b);
            const TRect pole{R.X, R.Y, R.X2, R.Y2};
            if (b.empty()) {
                TextRectAligned(Tlo, pole, R.X + 21, R.Y + 11, a, 1, 1);
            } else {
                TextRectAligned(Tlo, pole, R.X + 21, R.Y + 6, a, 1, 1);
                TextRectAligned(Tlo, pole, R.X + 21, R.Y + 16, b, 1, 1);
            }
            CzcionkaPodpisow(Tlo);
            break;
        }
        case TKTERysunek::Sluchawka: {
            const QImage sluch = Obraz(Folder, R.Obraz);
            if (sluch.isNull()) return;
            const QImage stare = Obraz_.Dodatki();
            // The add-on picture grows to the right: 40 pixels of old frames and a handset 30 wide
            // give 100. The old frames keep x = 0, so their offsets still hold.
            QImage dod(stare.width() + 2 * sluch.width(), sluch.height(), QImage::Format_RGB32);
            dod.fill(Qt::white);
            QPainter p(&dod);
            p.drawImage(0, 0, stare);
            // Frame 0: the handset on the console; frame 1: the console alone.
            const QImage konsola = Tlo.Image().copy(R.X, R.Y, sluch.width(), sluch.height());
            p.drawImage(stare.width(), 0, konsola);
            p.drawImage(stare.width() + sluch.width(), 0, konsola);
            QImage przezroczysta = sluch.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < przezroczysta.height(); ++y) {
                auto* w = reinterpret_cast<QRgb*>(przezroczysta.scanLine(y));
                for (int x = 0; x < przezroczysta.width(); ++x) {
                    // Pure white becomes fully transparent, which lets the console copied into
                    // frame 0 show around the handset.
                    if ((w[x] & 0xFFFFFF) == 0xFFFFFF) w[x] = 0;
                }
            }
            p.drawImage(stare.width(), 0, przezroczysta);
            // Painting must end before the picture is handed on.
            p.end();
            Obraz_.UstawDodatki(dod);
            break;
        }
        case TKTERysunek::Logo: {
            // The loaded picture serves purely as a mask; the colour comes from the black picture
            // of the same size.
            const QImage maska = Obraz(Folder, R.Obraz);
            if (maska.isNull()) return;
            QImage czarny(maska.size(), QImage::Format_RGB32);
            czarny.fill(Qt::black);
            NXGDrawBitmapMasked(Tlo.Image(), R.X, R.Y, czarny, maska, false);
            break;
        }
    }
}

std::unique_ptr<TPulpitGrafika> GrafikaPaneluKTE(TCentralkaKTE& Centralka, int32_t i, TPulpit& Panel) {
    auto obraz = std::make_unique<TPulpitObraz>(Panel);
    const TKTEPanel& opis = Centralka.OpisPanelu(i);
    const std::string& folder = Centralka.Folder();
    TOUCanvas tlo(opis.Szer, opis.Wys);
    tlo.Brush.Color = Centralka.KolorObudowy();
    tlo.Brush.Style = bsSolid;
    tlo.FillRect({0, 0, opis.Szer, opis.Wys});
    CzcionkaPodpisow(tlo);
    const QImage dodatki = Obraz(folder, Centralka.JasneLampy() ? "dodlkl.bmp" : "dodlkd.bmp");
    if (dodatki.isNull()) {
        QImage puste(40, 120, QImage::Format_RGB32);
        puste.fill(Qt::white);
        obraz->UstawDodatki(puste);
    } else {
        obraz->UstawDodatki(dodatki);
    }
    for (const TKTERysunek& r : opis.Rysunki) RysujElementKTE(*obraz, tlo, r, folder);
    obraz->UstawTlo(tlo.Image());
    return obraz;
}
