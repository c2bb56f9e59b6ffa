/*
 * Draws a panel's texts, boxes and display screens onto the background of its FObraz, and holds
 * the corner fill that the category-A faces use too. Texts and boxes go straight to the
 * background's canvas, which is shared between calls, so each method sets the pen, brush or font
 * it needs. The two screens are first written on a canvas of their own and then resampled into
 * their area. InstallPanelGraphics makes these classes the ones that panels are given.
 */
#include "crossings/panels/draw/pm_obraz.h"

#include <vector>

#include "core/draw/bitmap.h"
#include "core/draw/canvas.h"
#include "core/utils.h"
#include "crossings/panels/draw/pkata_lica.h"

namespace {

// Shared by drawing and measuring, so a measured size fits the text drawn later.
void UstawCzcionke(TOUCanvas& C, const TPMTekst& T)
{
    C.Font.Name = T.Czcionka;
    C.Font.Height = T.Wysokosc;
    C.Font.Style = T.Gruba ? fsBold : 0;
    C.Font.Color = T.Kolor;
}

}  // namespace

// Recolours the key-coloured pixels joined to the four inset corners through their sides;
// key-coloured spots enclosed by other colours stay.
void WypelnijRamke(QImage& Obraz, TColor Kolor, int32_t Wciecie)
{
    if (Obraz.isNull()) return;
    if (Obraz.format() != QImage::Format_RGB32) Obraz = Obraz.convertToFormat(QImage::Format_RGB32);
    const int32_t w = Obraz.width();
    const int32_t h = Obraz.height();
    const QRgb klucz = ToQRgb(kKolorKluczowy);
    const QRgb nowy = ToQRgb(Kolor);
    // With equal colours a painted pixel would still match the key and be pushed again without
    // end.
    if ((klucz & 0xFFFFFF) == (nowy & 0xFFFFFF)) return;
    std::vector<std::pair<int32_t, int32_t>> stos;
    const auto wstaw = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        QRgb* linia = reinterpret_cast<QRgb*>(Obraz.scanLine(y));
        if ((linia[x] & 0xFFFFFF) != (klucz & 0xFFFFFF)) return;
        // Painted before it is pushed, so a pixel enters the stack at most once. The explicit
        // stack also spares deep recursion on large faces.
        linia[x] = nowy;
        stos.emplace_back(x, y);
    };
    // For 100 x 50 and an inset of 2 these are (2,2), (97,2), (2,47) and (97,47). A corner already
    // reached from an earlier one is refused by wstaw.
    for (const auto& [x, y] : {std::pair{Wciecie, Wciecie}, std::pair{w - 1 - Wciecie, Wciecie},
                               std::pair{Wciecie, h - 1 - Wciecie}, std::pair{w - 1 - Wciecie, h - 1 - Wciecie}}) {
        wstaw(x, y);
        while (!stos.empty()) {
            const auto [px, py] = stos.back();
            stos.pop_back();
            wstaw(px + 1, py);
            wstaw(px - 1, py);
            wstaw(px, py + 1);
            wstaw(px, py - 1);
        }
    }
}

TPMObraz::TPMObraz(TPulpit& Pulpit)
    : FObraz(Pulpit)
{
}

void TPMObraz::RysujRamke(TColor Kolor, int32_t Wciecie)
{
    QImage tlo = FObraz.Tlo();
    WypelnijRamke(tlo, Kolor, Wciecie);
    FObraz.UstawTlo(tlo);
}

void TPMObraz::Tekst(const TPMTekst& T)
{
    TOUCanvas& c = FObraz.TloCanvas();
    UstawCzcionke(c, T);
    c.Brush.Style = T.Tlo ? bsSolid : bsClear;
    c.Brush.Color = T.TloKolor;
    c.TextOut(T.X, T.Y, T.Tekst);
    // The canvas outlives this call, so a clear brush is not left behind on it.
    c.Brush.Style = bsSolid;
}

void TPMObraz::RozmiarTekstu(const TPMTekst& T, int32_t& Szer, int32_t& Wys) const
{
    // A canvas of its own keeps the face's font unchanged; the size does not matter for measuring.
    TOUCanvas miara(1, 1);
    UstawCzcionke(miara, T);
    Szer = miara.TextWidth(T.Tekst);
    Wys = miara.TextHeight(T.Tekst);
}

void TPMObraz::Prostokat(const TPMProstokat& R, TColor Wypelnienie, TColor Obrys)
{
    TOUCanvas& c = FObraz.TloCanvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Wypelnienie;
    c.Pen.Color = Obrys;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}

// The screen is written at its own resolution and resampled into its area,
// as the device's display shows a fixed grid of characters.
void TPMObraz::EkranLCD(const std::array<std::string, 8>& Linie, int32_t Kolumna, int32_t Wiersz,
                        const TPMProstokat& Obszar, TColor KolorTekstu, TColor KolorTla)
{
    TOUCanvas ekran(1, 1);
    ekran.Font.Name = "Courier New";
    ekran.Font.Height = PtToFontHeight(8.0f);
    // The grid is 40 characters by 8 lines. It is measured before SetSize, because the canvas size
    // follows from the font.
    const int32_t szer = ekran.TextWidth(std::string(40, 'X'));
    const int32_t wysZnaku = ekran.TextHeight("X") - 2;
    const int32_t wys = 8 * wysZnaku;
    ekran.SetSize(szer, wys);
    ekran.Brush.Style = bsSolid;
    ekran.Brush.Color = KolorTla;
    ekran.FillRect({0, 0, szer, wys});
    ekran.Brush.Style = bsClear;
    ekran.Font.Color = KolorTekstu;
    for (int32_t i = 7; i >= 0; --i) ekran.TextOut(0, (wys / 8) * i - 1, Linie[static_cast<std::size_t>(i)]);
    // A position outside the grid, such as -1, shows no cursor.
    if (Kolumna >= 0 && Kolumna < 40 && Wiersz >= 0 && Wiersz < 8) {
        // The character under the cursor, inverted.
        const std::string& linia = Linie[static_cast<std::size_t>(Wiersz)];
        // The column counts bytes here; the minimum holds it to the end of a short line, where the
        // cursor is an inverted blank.
        const std::string przed = linia.substr(0, std::min<std::size_t>(linia.size(), static_cast<std::size_t>(Kolumna)));
        const int32_t x = ekran.TextWidth(przed);
        std::string znak = " ";
        if (static_cast<std::size_t>(Kolumna) < linia.size()) {
            // One character of UTF-8 text.
            std::size_t k = static_cast<std::size_t>(Kolumna);
            // Bytes of the form 10xxxxxx continue a character: C5 BC is taken whole with n = 2,
            // since half of it would not be valid text.
            std::size_t n = 1;
            while (k + n < linia.size() && (static_cast<uint8_t>(linia[k + n]) & 0xC0) == 0x80) ++n;
            znak = linia.substr(k, n);
        }
        // The solid brush covers the character already drawn in this cell.
        ekran.Brush.Style = bsSolid;
        ekran.Brush.Color = KolorTekstu;
        ekran.Font.Color = KolorTla;
        ekran.TextOut(x, (wys / 8) * Wiersz - 1, znak);
    }
    QImage obraz = ekran.Image();
    // Width and height are scaled separately, so the screen fills its area whatever its
    // proportions.
    NXGResizeBitmap(obraz, Obszar.Right - Obszar.Left, Obszar.Bottom - Obszar.Top, 0, false);
    FObraz.TloCanvas().Draw(Obszar.Left, Obszar.Top, obraz);
}

void TPMObraz::EkranTekstu(const std::vector<std::string>& Linie, float Punkty, TColor KolorTekstu, TColor KolorTla,
                           const TPMProstokat& Obszar)
{
    TOUCanvas ekran(1, 1);
    ekran.Font.Name = "Courier New";
    ekran.Font.Height = PtToFontHeight(Punkty);
    const int32_t szer = ekran.TextWidth(std::string(40, 'X'));
    const int32_t wysZnaku = ekran.TextHeight("X");
    const auto n = static_cast<int32_t>(Linie.size());
    // The height follows the number of lines, so more lines come out flatter in the same area: ten
    // lines of 16 pixels in an area 80 high are halved. An empty list still leaves one row of
    // pixels to resample.
    ekran.SetSize(szer, std::max(1, n * wysZnaku));
    ekran.Brush.Style = bsSolid;
    ekran.Brush.Color = KolorTla;
    ekran.FillRect({0, 0, szer, n * wysZnaku});
    ekran.Brush.Style = bsClear;
    ekran.Font.Color = KolorTekstu;
    for (int32_t i = 0; i < n; ++i) ekran.TextOut(0, wysZnaku * i, Linie[static_cast<std::size_t>(i)]);
    QImage obraz = ekran.Image();
    NXGResizeBitmap(obraz, Obszar.Right - Obszar.Left, Obszar.Bottom - Obszar.Top, 0, false);
    FObraz.TloCanvas().Draw(Obszar.Left, Obszar.Top, obraz);
}

void InstallPanelGraphics()
{
    // Both hooks are factories, so a call makes a new object. They belong together:
    // TPKALicaObraz::DoPulpitu delivers only to a TPMObraz.
    PMPlatforma().Grafika = [](TPulpit& Pulpit) -> std::unique_ptr<TPMGrafika> {
        return std::make_unique<TPMObraz>(Pulpit);
    };
    PKAPlatforma().Lica = []() -> std::unique_ptr<TPKALica> { return std::make_unique<TPKALicaObraz>(); };
}
