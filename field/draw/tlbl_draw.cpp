/*
 * Draws one line block, or all of them as boxes flowing in rows, by visiting each block's device
 * and picking the matching Rysuj overload at compile time. For the full picture each block is
 * painted on one reused off-screen canvas and copied over before the next one overwrites it.
 */
#include "field/draw/tlbl_draw.h"

#include <string>

#include "field/draw/block_draw.h"
#include "field/draw/eac_draw.h"

namespace {

constexpr const char* kPost1 = "post. 1";
constexpr const char* kPost2 = "post. 2";

void RysujJedna(const TLBL& LBL, int32_t nb, TOUCanvas& C)
{
    const std::string nazwa = LBL.BlokNazwa(nb);
    LBL.OdwiedzUrzadzenie(nb, [&](const auto& u) {
        using T = std::remove_cvref_t<decltype(u)>;
        // A lone end or post sits at the quarter or the middle of a 200-wide box; the final else
        // takes the two-ended blocks without a post.
        if constexpr (std::is_same_v<T, TBLCS> || std::is_same_v<T, TEapS>) Rysuj(C, u, 50, nazwa);
        else if constexpr (std::is_same_v<T, TBLCO> || std::is_same_v<T, TEapO>) Rysuj(C, u, 100, nazwa, false);
        else if constexpr (std::is_same_v<T, TBLCOds> || std::is_same_v<T, TEapOds>)
            Rysuj(C, u, kPost1, kPost2, "", nazwa, false);
        else if constexpr (std::is_same_v<T, TEacP> || std::is_same_v<T, TEac>)
            Rysuj(C, u, kPost1, false, nazwa, kPost2);
        else Rysuj(C, u, kPost1, kPost2, nazwa, false);
    });
}

int32_t SzerokoscRamki(int32_t Typ)
{
    if (TLBL::TypEac(Typ)) return 600;
    if (Typ == 3 || Typ == 7) return 400;
    return 200;
}

}  // namespace

void RysujBlokade(const TLBL& LBL, int32_t nb, TOUCanvas& Canvas)
{
    if (nb >= 0 && nb < LBL.BlokLiczba()) {
        RysujJedna(LBL, nb, Canvas);
        return;
    }
    int32_t x = 4;
    int32_t y = 4;
    TOUCanvas ramka(200, 120);
    ramka.Font = Canvas.Font;
    for (int32_t i = 0; i < LBL.BlokLiczba(); ++i) {
        const int32_t szer = SzerokoscRamki(LBL.BlokTyp(i));
        ramka.SetSize(szer, ramka.Height());
        ramka.Brush.Color = Canvas.Brush.Color;
        ramka.Pen.Color = Canvas.Pen.Color;
        // Covers the previous block's picture, as the canvas is shared by all boxes.
        ramka.Rectangle(0, 0, szer, ramka.Height());
        RysujJedna(LBL, i, ramka);
        // At canvas width 800, boxes of 200 start at 4, 208 and 412; the fourth would end at 816,
        // so it moves to x 4, y 128.
        if (x + szer >= Canvas.Width()) {
            x = 4;
            y += ramka.Height() + 4;
        }
        Canvas.Draw(x, y, ramka.Image());
        x += szer + 4;
    }
}
