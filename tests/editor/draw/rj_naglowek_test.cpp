// The header line over the editor's diagrams drawn offscreen: the dates at
// the left, the title in the middle and the warning with the current time at
// the right, kept apart when the bitmap is narrow.

#include "editor/draw/rj_naglowek.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/messages.h"
#include "core/utils.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace rj_naglowek_test {

// Monday 23 December 2024.
const int32_t kPon = static_cast<int32_t>(EncodeDate(2024, 12, 23));

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

TEST(RJNaglowek, TheTextsKeepApartInANarrowBitmap)
{
    EnsureQtApp();
    RegisterDefaultTexts();
    const std::string tytul = "odcinek: Olszanka - Brzezie";
    const std::string dlugi = "2024.12.22 22:42 (Niedziela) - 2024.12.23 01:17 (Poniedziałek)";
    const std::string krotki = "2024.12.22 22:42 (Nd) - 2024.12.23 01:17 (Pn)";
    const std::string prawy = "uwaga: istnieją pociągi z nieokreślonymi torami   czas bieżący: 2024.12.23 00:00";
    struct TPrzypadek {
        const char* Uwaga;
        int32_t Szerokosc;
        bool Prawy;          // the warning and the current time
        std::string Lewy;    // the dates as written
        bool TytulWSrodku;   // the title where it belongs, centred
        bool Tytul;          // the title written at all
    };
    // The widths follow the texts' own widths in the header's font, so the
    // cases keep their meaning whatever font stands in for the original.
    TOUCanvas miara(10, 10);
    miara.Font.SetSize(10);
    const int32_t wDlugi = miara.TextWidth(dlugi);
    const int32_t wKrotki = miara.TextWidth(krotki);
    const int32_t wTytul = miara.TextWidth(tytul);
    const int32_t wPrawy = miara.TextWidth(prawy);
    const int32_t obszerna = 2 * (wDlugi + wPrawy + 40) + wTytul;
    const TPrzypadek przypadki[] = {
        {"room for all, as always", obszerna, false, dlugi, true, true},
        {"room for all with the right text", obszerna, true, dlugi, true, true},
        {"the title leaves the middle for the room after the dates", 40 + wDlugi + wTytul + wDlugi / 2, false, dlugi,
         false, true},
        {"with the right text too, the weekdays short and the title between",
         40 + wKrotki + wPrawy + wTytul + (wDlugi - wKrotki) / 2, true, krotki, false, true},
        {"no room for the title even so", 30 + wKrotki + wPrawy + wTytul / 2, true, krotki, false, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        TOUCanvas c(p.Szerokosc, 60);
        std::vector<TOUCanvasCall> w;
        c.Recorder = &w;
        RJRysujNaglowekWykresu(c, tytul, p.Prawy, 0.0, Hm(1, 17), -1.0 + Hm(22, 42), kPon, p.Prawy);
        c.Recorder = nullptr;
        EXPECT_EQ(TextsRunTogether(w), std::vector<std::string>{});
        const std::vector<TOUCanvasCall> teksty = CallsOfKind(w, TOUCanvasCall::ckText);
        std::vector<std::string> napisane;
        for (const TOUCanvasCall& t : teksty) napisane.push_back(t.Text);
        std::vector<std::string> oczekiwane = {p.Lewy};
        if (p.Tytul) oczekiwane.push_back(tytul);
        if (p.Prawy) oczekiwane.push_back(prawy);
        EXPECT_EQ(napisane, oczekiwane);
        EXPECT_EQ(teksty[0].Points[0], (TPoint{10, 8}));
        if (p.Tytul) {
            const int32_t srodek = p.Szerokosc / 2 - c.TextWidth(tytul) / 2;
            EXPECT_EQ(teksty[1].Points[0].X == srodek, p.TytulWSrodku) << teksty[1].Points[0].X << " " << srodek;
        }
        if (p.Prawy) {
            EXPECT_EQ(teksty.back().Points[0].X, p.Szerokosc - c.TextWidth(prawy) - 10);
        }
    }
}

}  // namespace rj_naglowek_test
