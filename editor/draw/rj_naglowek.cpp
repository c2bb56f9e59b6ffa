#include "editor/draw/rj_naglowek.h"

#include <algorithm>

#include "core/draw/canvas.h"
#include "editor/rj_wykres.h"

namespace {

// Pixels kept between two texts of the header, so that they do not read as
// one.
constexpr int32_t kOdstep = 10;

// Where the title of width Szer begins: centred at Srodek when that leaves
// room on both sides, else moved into the room between the left text's end
// and the right text's beginning; -1 when it does not fit there.
int32_t MiejsceTytulu(int32_t Srodek, int32_t Szer, int32_t KoniecLewego, int32_t PoczatekPrawego)
{
    const int32_t x = std::min(std::max(Srodek, KoniecLewego + kOdstep), PoczatekPrawego - kOdstep - Szer);
    return x >= KoniecLewego + kOdstep ? x : -1;
}

}  // namespace

void RJRysujNaglowekWykresu(TOUCanvas& Canvas, const std::string& Tytul, bool Ostrzezenie, double Biezacy,
                            double Koniec, double Poczatek, int32_t DzienOdn, bool CzasBiezacy)
{
    TOUCanvas& c = Canvas;
    c.Font.SetSize(10);
    const int32_t y = 8;
    const std::string prawy = RJNaglowekBiezacy(DzienOdn, Ostrzezenie, CzasBiezacy, Biezacy);
    const int32_t xPrawy = c.Width() - (prawy.empty() ? 0 : c.TextWidth(prawy)) - 10;
    const int32_t szer = c.TextWidth(Tytul);
    const int32_t srodek = c.Width() / 2 - szer / 2;
    // The three texts keep apart in a narrow window: the title leaves the
    // middle for the room between the others, the weekdays are written short
    // when it finds none, and a title with no room even then is left out.
    std::string lewy = RJNaglowekZakresu(DzienOdn, Poczatek, Koniec);
    int32_t xTytul = Tytul.empty() ? srodek : MiejsceTytulu(srodek, szer, 10 + c.TextWidth(lewy), xPrawy);
    if (xTytul < 0) {
        lewy = RJNaglowekZakresu(DzienOdn, Poczatek, Koniec, true);
        xTytul = MiejsceTytulu(srodek, szer, 10 + c.TextWidth(lewy), xPrawy);
    }
    c.TextOut(10, y, lewy);
    if (xTytul >= 0) c.TextOut(xTytul, y, Tytul);
    if (!prawy.empty()) c.TextOut(xPrawy, y, prawy);
}
