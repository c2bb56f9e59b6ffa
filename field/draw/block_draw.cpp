/*
 * Draws the inner state of block ends, posts and whole blocks on a canvas as relay boxes and
 * contact symbols. A whole block places its title and two ends, a post places its two sides, and
 * each of these comes down to the drawing of a single end around a centre X. The drawing only
 * reads device state. Colours are set back to window text after each contact, so one lit symbol
 * does not tint the next.
 */
#include "field/draw/block_draw.h"

#include <array>
#include <cmath>

#include "core/colors.h"

namespace {

constexpr int32_t kYPrzekaznika = 30;
constexpr int32_t kYEtykiety = 50;
constexpr int32_t kYStykow1 = 70;
constexpr int32_t kYStykow2 = 85;

void KolorTekstuOkna(TOUCanvas& C)
{
    C.Pen.Color = clWindowText;
    C.Font.Color = clWindowText;
}

// Closed: an arrow pointing up from the foot at Y + 10; open: pointing down
// to Y + 10.
void SymbolStyku(TOUCanvas& C, int32_t X, int32_t Y, bool Zamkniety)
{
    if (Zamkniety) {
        // One stroke draws the stem and the left barb; the right barb needs a second stroke from
        // the tip.
        const std::array<TPoint, 3> p{{{X, Y + 10}, {X, Y + 2}, {X - 3, Y + 5}}};
        C.Polyline(p);
        C.MoveTo(X, Y + 2);
        C.LineTo(X + 3, Y + 5);
    } else {
        const std::array<TPoint, 3> p{{{X, Y + 2}, {X, Y + 10}, {X - 3, Y + 7}}};
        C.Polyline(p);
        C.MoveTo(X, Y + 10);
        C.LineTo(X + 3, Y + 7);
    }
}

// A relay box: the armature (an open contact) stands higher the further the
// relay has moved.
void RysujPrzekaznik(TOUCanvas& C, int32_t X, float Wartosc, const std::string& Etykieta)
{
    const int32_t y = kYPrzekaznika;
    C.Rectangle(X, y - 1, X + 15, y + 14);
    C.MoveTo(X + 7, y - 3);
    C.LineTo(X + 7, y + 16);
    C.MoveTo(X - 4, y + 6);
    C.LineTo(X + 17, y + 6);
    // The magnitude alone counts, so a negative value looks like a positive one. A value of 0 puts
    // the symbol at 35, 0.5 at 30 and 1 at 25.
    SymbolStyku(C, X - 3, y + 5 - static_cast<int32_t>(std::nearbyint(std::fabs(Wartosc) * 10.0f)), false);
    C.TextOut(X, kYEtykiety, Etykieta);
}

// Strona answers non-null for 3 and 4, so the results can be dereferenced. With X 200 and Odstep
// 40, side 3 stands at 160 and side 4 at 240; Odwr swaps them.
template <class TPost>
void RysujPost(TOUCanvas& C, const TPost& Post, int32_t X, const std::string& Podpis, bool Odwr, int32_t Odstep)
{
    RysujPodpis(C, X, Podpis);
    Rysuj(C, *Post.Strona(3), Odwr ? X + Odstep : X - Odstep, "");
    Rysuj(C, *Post.Strona(4), Odwr ? X - Odstep : X + Odstep, "");
}

template <class TBlok>
void RysujKonce(TOUCanvas& C, const TBlok& Blok, const std::string& Podpis1, const std::string& Podpis2,
                const std::string& Tytul, bool Odwr)
{
    // On a canvas 400 wide end 1 is centred at 50 and end 2 at 350, or the reverse with Odwr.
    const int32_t w = C.Width();
    RysujPodpis(C, w / 2, Tytul);
    Rysuj(C, *Blok.Koniec(1), Odwr ? w - 50 : 50, Podpis1);
    Rysuj(C, *Blok.Koniec(2), Odwr ? 50 : w - 50, Podpis2);
}

}  // namespace

void RysujStyk(TOUCanvas& C, int32_t X, const std::string& Etykieta, bool Zapalony, int32_t Y)
{
    if (Zapalony) {
        C.Pen.Color = clRed;
        C.Font.Color = clRed;
    }
    SymbolStyku(C, X, Y, Zapalony);
    C.TextOut(X + 5, Y, Etykieta);
    KolorTekstuOkna(C);
}

void RysujPodpis(TOUCanvas& C, int32_t X, const std::string& Podpis)
{
    // Colours are set before the empty check, because the sides of a post are drawn with an empty
    // caption and still rely on them.
    KolorTekstuOkna(C);
    if (Podpis.empty()) return;
    const TFontStyles styl = C.Font.Style;
    // Bold is switched on before the width is measured; otherwise the wider bold text would sit
    // off centre.
    C.Font.Style = styl | fsBold;
    C.TextOut(X - C.TextWidth(Podpis) / 2, 5, Podpis);
    C.Font.Style = styl;
}

void Rysuj(TOUCanvas& C, const TBLCS& K, int32_t X, const std::string& Podpis)
{
    const TBLCSStan& s = K.Stan();
    const bool pozit = K.OpcjaPozit();
    RysujPodpis(C, X, Podpis);
    // An end inside a post shows two boxes without Poz, set closer to X; a station end has room
    // for three, 25 apart.
    if (K.Pods()) {
        if (!K.JkPrzyjazd() && !pozit) RysujPrzekaznik(C, X - 22, s.Po, "Po");
        if (!K.JkOdjazd() && !pozit) RysujPrzekaznik(C, X + 3, s.Ko, "Ko");
    } else {
        if (!K.JkPrzyjazd() && !pozit) RysujPrzekaznik(C, X - 34, s.Po, "Po");
        if (!K.OpcjaJk()) RysujPrzekaznik(C, X - 9, s.Poz, "Poz");
        if (!K.JkOdjazd() && !pozit) RysujPrzekaznik(C, X + 16, s.Ko, "Ko");
    }
    if (!K.JkPrzyjazd()) {
        RysujStyk(C, X - 34, "Pml", s.Tor2.SygnalOtw, kYStykow1);
        // The label follows the option, but the state shown is the same: lit while s.Pwl is below
        // 1.
        RysujStyk(C, X + 6, pozit ? "Pzw" : "Pwl", s.Pwl < 1, kYStykow1);
    }
    if (!K.JkOdjazd() && !pozit) {
        RysujStyk(C, X - 34, "dKo", s.dKo, kYStykow2);
        RysujStyk(C, X - 4, "W", s.W, kYStykow2);
        RysujStyk(C, X + 16, "Z", s.Z, kYStykow2);
    }
    // Uses the second contact row, which is free here because the group above is skipped when
    // pozit is set.
    if (pozit) {
        RysujStyk(C, X - 34, "it", s.Zatrzask1, kYStykow2);
        RysujStyk(C, X + 6, "Pit", s.Zatrzask1, kYStykow2);
    }
}

void Rysuj(TOUCanvas& C, const TEapS& K, int32_t X, const std::string& Podpis)
{
    const TEapSStan& s = K.Stan();
    RysujPodpis(C, X, Podpis);
    // A fixed grid of three columns and five rows, 15 apart, that does not depend on options.
    RysujStyk(C, X - 40, "Wbl", s.Wbl, 25);
    RysujStyk(C, X - 5, "Op", s.Op, 25);
    RysujStyk(C, X + 20, "Nc", s.Nc, 25);
    // Poz and Zwbl are numbers, shown as lit when above 0.
    RysujStyk(C, X - 40, "Poz", s.Poz > 0, 40);
    // Inverted: the contact is lit while s.Dp is false.
    RysujStyk(C, X - 5, "Dp", !s.Dp, 40);
    RysujStyk(C, X + 20, "Ic", s.Ic, 40);
    RysujStyk(C, X - 40, "Lzs", s.Lzs, 55);
    RysujStyk(C, X - 15, "Zwbl", s.Zwbl > 0, 55);
    RysujStyk(C, X + 20, "Zp", s.Zp, 55);
    RysujStyk(C, X - 40, "Pml", s.Tor2.SygnalOtw, 70);
    RysujStyk(C, X - 13, "Pwl", s.Pwl == 1, 70);
    RysujStyk(C, X + 16, "Od", s.Od, 70);
    RysujStyk(C, X - 40, "dKo", s.dKo, 85);
    RysujStyk(C, X - 5, "W", s.W, 85);
    RysujStyk(C, X + 20, "Z", s.Z, 85);
}

void Rysuj(TOUCanvas& C, const TBLCO& Post, int32_t X, const std::string& Podpis, bool Odwr)
{
    RysujPost(C, Post, X, Podpis, Odwr, 40);
}

void Rysuj(TOUCanvas& C, const TEapO& Post, int32_t X, const std::string& Podpis, bool Odwr)
{
    // Sides stand 45 from the centre instead of 40, since this end's grid starts further left, at
    // X - 40.
    RysujPost(C, Post, X, Podpis, Odwr, 45);
}

void Rysuj(TOUCanvas& C, const TBLC& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& Tytul, bool Odwr)
{
    RysujKonce(C, Blok, Podpis1, Podpis2, Tytul, Odwr);
}

void Rysuj(TOUCanvas& C, const TEap& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& Tytul, bool Odwr)
{
    RysujKonce(C, Blok, Podpis1, Podpis2, Tytul, Odwr);
}

void Rysuj(TOUCanvas& C, const TBLCOds& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& PodpisPost, const std::string& Tytul, bool Odwr)
{
    RysujKonce(C, Blok, Podpis1, Podpis2, Tytul, Odwr);
    // Odwr goes to the ends and the post alike, which keeps side 3 next to end 1. At width 400 the
    // order is 50, 160, 240, 350, and it is mirrored with Odwr.
    Rysuj(C, Blok.Post(), C.Width() / 2, PodpisPost, Odwr);
}

void Rysuj(TOUCanvas& C, const TEapOds& Blok, const std::string& Podpis1, const std::string& Podpis2,
           const std::string& PodpisPost, const std::string& Tytul, bool Odwr)
{
    RysujKonce(C, Blok, Podpis1, Podpis2, Tytul, Odwr);
    Rysuj(C, Blok.Post(), C.Width() / 2, PodpisPost, Odwr);
}
