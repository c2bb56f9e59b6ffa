// Road signals of level crossings, laid flat at their position: a base line,
// a mast along the heading (an arm to the side for kinds 2 and 3), one to
// four round lamps near its top and the name beside it. A lit lamp flashes
// between red and the element grey on the simulation clock; a dark or
// burnt-out one stays grey.

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/concat.h"
#include "picture/draw/families.h"
#include "picture/draw/signal_shapes.h"
#include "picture/texts.h"
#include "picture/visibility.h"

namespace {

constexpr uint8_t kOkSwieci = 2;
constexpr double kLampy = 4.6;  // along the mast, the lamps of the lower row
constexpr double kBokLampy = 0.6;
constexpr double kBokRamienia = 1.4;

}  // namespace

void RysujSygnDr(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    R.Canvas.Pen.Color = R.KolorPierwszy;
    R.Canvas.Brush.Color = R.KolorTla;
    // Crossings are switched while the picture runs: changing layer only.
    if (!R.WWarstwie(true)) return;
    const double granica = std::max(R.Zasieg(), 20.0);
    for (std::size_t i = 0; i < m.FSygnDr.size(); ++i) {
        const TSRKSygnDr& s = *m.FSygnDr[i];
        if (PoziomZnak(s.Poziom) != R.Poziom || !R.WZasiegu(s.X, s.Y, granica)) continue;
        const TSymbolSygnalu sy{R, TKotwicaSygnalu{s.X, s.Y, s.Kat}};
        const auto miganie = [&](int16_t Faza) {
            return m.FMiganie(static_cast<uint16_t>(Faza), s.Migniec, static_cast<int32_t>(R.SzaryElementu));
        };
        const int32_t lampa1 = s.Ok1 == kOkSwieci ? miganie(s.Faza1) : static_cast<int32_t>(R.SzaryElementu);
        const int32_t lampa2 = s.Ok2 == kOkSwieci ? miganie(s.Faza2) : static_cast<int32_t>(R.SzaryElementu);
        const int32_t dodatkowa1 = s.Wlacz1 ? miganie(s.Faza1) : static_cast<int32_t>(R.SzaryElementu);
        const int32_t dodatkowa2 = s.Wlacz2 ? miganie(s.Faza2) : static_cast<int32_t>(R.SzaryElementu);
        const auto lampa = [&](double Bok, double Wzdluz, int32_t Kolor) {
            R.Canvas.Brush.Color = Kolor;
            sy.Lampa(Bok, Wzdluz, kPromienLampy);
        };

        if (s.Uklad <= 4) {
            static constexpr double kMaszt[5] = {4.0, 4.6, 4.0, 4.0, 6.0};
            sy.Linia(-0.5, 0, 0.5, 0);
            sy.Linia(0, 0, 0, kMaszt[s.Uklad]);
            switch (s.Uklad) {
            case 0:
                lampa(0, kLampy, lampa1);
                break;
            case 1:
                lampa(-kBokLampy, kLampy, lampa1);
                lampa(kBokLampy, kLampy, lampa2);
                break;
            case 2:
            case 3: {
                const double e = s.Uklad == 2 ? -kBokRamienia : kBokRamienia;
                sy.Linia(0, 3.3, e, 3.3);
                sy.Linia(e, 3.3, e, 4.0);
                lampa(0, kLampy, lampa1);
                lampa(e, kLampy, dodatkowa1);
                break;
            }
            default:
                lampa(-kBokLampy, kLampy, lampa1);
                lampa(-kBokLampy, 6.0, dodatkowa1);
                lampa(kBokLampy, kLampy, lampa2);
                lampa(kBokLampy, 6.0, dodatkowa2);
                break;
            }
        }
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;

        if (R.Zoom < 5.0f) continue;
        const std::string tekst = R.Debug ? Concat("[", TekstLiczby(static_cast<int64_t>(i)), "] ", s.Nazwa) : s.Nazwa2;
        R.Etykieta(tekst, R.Ekran(s.X, s.Y), s.Kat);
    }
}
