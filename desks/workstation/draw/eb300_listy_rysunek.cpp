// The EB300 lists' cells.

#include "desks/workstation/draw/eb300_listy_rysunek.h"

#include <array>

#include "core/colors.h"
#include "core/draw/bitmap.h"

void RysujNaglowekEB300(TOUCanvas& C, const TRect& R, const std::string& Tytul, bool Filtr, bool Podswietlony,
                        bool Ostatnia)
{
    C.Brush.Style = bsSolid;
    // Both flags are needed for orange, so a column without a filter stays black even when
    // highlighted.
    C.Brush.Color = Filtr && Podswietlony ? 0x0070FF : 0;  // (255, 112, 0)
    C.FillRect(R);
    C.Pen.Style = psSolid;
    C.Pen.Width = 1;
    C.Pen.Color = 0x646464;
    // Left, top and bottom edges are drawn for each header; the right one is added only for the
    // last column, since elsewhere the next header's left line closes the cell.
    C.MoveTo(R.Left, R.Bottom - 1);
    C.LineTo(R.Left, R.Top);
    C.LineTo(R.Right, R.Top);
    C.MoveTo(R.Left, R.Bottom - 1);
    C.LineTo(R.Right, R.Bottom - 1);
    if (Ostatnia) {
        C.MoveTo(R.Right - 1, R.Top);
        C.LineTo(R.Right - 1, R.Bottom);
    }
    C.Brush.Style = bsClear;
    C.Font.Color = 0xFFFFFF;
    const int32_t h = C.TextHeight("XYZ");
    // Centred vertically, then lifted by one pixel: Top 0, Bottom 30 and a text 14 high give 15 -
    // 7 - 1 = 7.
    const int32_t y = (R.Top + R.Bottom) / 2 - h / 2 - 1;
    if (Filtr) {
        C.TextOut(R.Left + 8, y, Tytul);
        // The funnel hangs from the right edge and the top, not from the cell's height: it covers
        // Right - 18 to Right - 8 and Top + 10 to Top + 19, so a lower header would not hold it.
        const int32_t x = R.Right - 18;
        const std::array<TPoint, 6> lejek{{{x, R.Top + 10},
                                           {x + 4, R.Top + 14},
                                           {x + 4, R.Top + 19},
                                           {x + 6, R.Top + 19},
                                           {x + 6, R.Top + 14},
                                           {x + 10, R.Top + 10}}};
        C.Brush.Style = bsSolid;
        C.Brush.Color = 0x555555;
        C.Pen.Color = 0x8C8C8C;
        C.Polygon(lejek);
    } else {
        C.TextOut((R.Left + R.Right) / 2 - C.TextWidth(Tytul) / 2, y, Tytul);
    }
}

void RysujKomorkeListyEB300(TOUCanvas& C, const TRect& R, int32_t Wiersz, const std::string& Tekst, bool Wybrana,
                            bool MenuOtwarte)
{
    C.Brush.Style = bsSolid;
    // MenuOtwarte matters only for a selected cell; the others keep their alternating greys.
    if (Wybrana) {
        C.Brush.Color = MenuOtwarte ? 0xFFFFFF : 0x800000;  // white / (0, 0, 128)
        C.Font.Color = MenuOtwarte ? 0 : 0xFFFFFF;
    } else {
        C.Brush.Color = Wiersz % 2 == 1 ? 0xAAAAAA : 0xA0A0A0;
        C.Font.Color = 0;
    }
    C.FillRect(R);
    C.Brush.Style = bsClear;
    C.TextOut(R.Left + 4, R.Top + 2, Tekst);
}

// Only the icon is drawn, so the cell's background must be painted beforehand. Columns other than
// 0 and 1 get nothing. The shapes sit at fixed offsets from the top left corner and do not scale
// with the cell.
void RysujIkoneAlarmuEB300(TOUCanvas& C, const TRect& R, int32_t Kolumna, bool Aktywny, bool Potwierdzony)
{
    const int32_t l = R.Left;
    const int32_t t = R.Top;
    C.Pen.Style = psSolid;
    if (Kolumna == 0 && Aktywny) {
        const std::array<TPoint, 8> trojkat{{{l + 5, t + 14},
                                             {l + 4, t + 13},
                                             {l + 8, t + 4},
                                             {l + 9, t + 3},
                                             {l + 10, t + 3},
                                             {l + 11, t + 4},
                                             {l + 15, t + 13},
                                             {l + 14, t + 14}}};
        C.Pen.Width = 1;
        C.Pen.Color = 0x00C0FF;  // (255, 192, 0)
        C.Brush.Style = bsSolid;
        C.Brush.Color = 0x00C0FF;
        C.Polygon(trojkat);
        // Two black bars make the exclamation mark: the stroke ends before t + 11 and the dot
        // starts at t + 12, which leaves one amber row between them.
        C.Brush.Color = 0;
        C.FillRect({l + 9, t + 6, l + 11, t + 11});
        C.FillRect({l + 9, t + 12, l + 11, t + 14});
    }
    if (Kolumna == 1 && Potwierdzony) {
        const std::array<TPoint, 3> haczyk{{{l + 5, t + 9}, {l + 8, t + 12}, {l + 14, t + 6}}};
        C.Pen.Width = 3;
        C.Pen.Color = 0x008000;  // (0, 128, 0)
        C.Polyline(haczyk);
        // The pen belongs to the canvas and would carry the width of 3 into whatever is drawn
        // next.
        C.Pen.Width = 1;
    }
}

void RysujKomorkePolecen(TOUCanvas& C, const TRect& R, int32_t Wiersz, const std::string& Tekst)
{
    C.Brush.Style = bsSolid;
    C.Font.Color = clBlack;
    if (Wiersz == 0) {
        C.Brush.Color = clBtnFace;
        C.FillRect(R);
        C.TextOut((R.Left + R.Right) / 2 - C.TextWidth(Tekst) / 2, R.Top + 3, Tekst);
        // The frame comes after the fill, which would otherwise cover it.
        DrawFadingFrame(C, R, clBtnFace, 2, 0.667f, 1.0f);
    } else {
        C.Brush.Color = KolorHistoriiEB300;
        C.FillRect(R);
        C.TextOut(R.Left + 4, R.Top - 1, Tekst);
    }
}
