// Derailers: a solid bar across the track, or beside it and turned along it
// in end position 1; an arrow (two for a double derailer) pointing to the
// side of the track the derailer belongs to; from zoom 5 the name under it
// with the sign of its position. A double pair is drawn once, by the member
// whose partner has the higher index. No lamps, faults or selection.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "core/concat.h"
#include "picture/draw/families.h"
#include "picture/texts.h"
#include "picture/visibility.h"

namespace {

// Half the angle between the bar's diagonals: corners 2 units from its
// centre at this angle either side of its axis give a bar about 3.93 long
// and 0.77 wide.
constexpr double kPolKataPreta = std::numbers::pi / 2.28;
constexpr double kPromienPreta = 2.0;
// In end position 1 the bar lies this far beside the track.
constexpr double kObokToru = 0.8;
constexpr double kPolStrzalki = 3.0;
constexpr double kGrot = 2.0;
constexpr double kRozwarcieGrotu = 0.15;
// The two arrows of a double derailer lie this far from the bar's centre.
constexpr double kOdsuniecieStrzalek = 0.25;

TNXMPoint2D U(double Kat)
{
    return TNXMPoint2D{std::cos(Kat), std::sin(Kat)};
}

TNXMPoint2D Plus(const TNXMPoint2D& A, double K, const TNXMPoint2D& W)
{
    return TNXMPoint2D{A.x + K * W.x, A.y + K * W.y};
}

// A track point and heading; false when the position names no element.
bool NaTorze(const TSRK& M, const TSRKPolOdc& Pol, TNXMPoint2D& P, double& Kurs)
{
    int32_t poziom = 0;
    if (!PoziomNaTorze(M, Pol, poziom)) return false;
    M.FPolozenieNaTorze(Pol, P.x, P.y, Kurs);
    return true;
}

void Strzalka(TRysunekStacji& R, const TNXMPoint2D& A, double Kat)
{
    const TPoint grot = R.Ekran(Plus(A, kPolStrzalki, U(Kat)));
    R.Linia(grot, R.Ekran(Plus(A, -kPolStrzalki, U(Kat))));
    R.Linia(grot, R.Ekran(Plus(A, kGrot, U(Kat + kRozwarcieGrotu))));
    R.Linia(grot, R.Ekran(Plus(A, kGrot, U(Kat - kRozwarcieGrotu))));
}

}  // namespace

void RysujWykolejnice(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    const double granica = R.Zasieg() + 20.0;
    for (std::size_t i = 0; i < m.FWk.size(); ++i) {
        const TSRKWk& wk = *m.FWk[i];
        // Derailers move while the picture runs: changing layer only.
        if (!R.NaPoziomieToru(wk.PolOdc) || !R.WWarstwie(true)) continue;
        TNXMPoint2D c;
        double h = 0.0;
        m.FPolozenieNaTorze(wk.PolOdc, c.x, c.y, h);
        if (!R.WZasiegu(c.x, c.y, granica)) continue;

        const bool podwojna = wk.Strona == 2 || wk.Strona == 3;
        const bool lewa = wk.Strona == 1 || wk.Strona == 3;
        if (podwojna) {
            if (wk.NrPow <= static_cast<int32_t>(i)) continue;  // the partner draws the pair, or there is none
            TNXMPoint2D cp;
            double hp = 0.0;
            const auto nrPow = static_cast<std::size_t>(wk.NrPow);
            // A partner outside the array, or off the track, leaves the member alone.
            if (nrPow < m.FWk.size() && NaTorze(m, m.FWk[nrPow]->PolOdc, cp, hp)) {
                if (wk.Pol == 1.0f) {
                    if (wk.Strona == 2) {
                        c = cp;
                        h = hp;
                    }
                } else {
                    c = TNXMPoint2D{(c.x + cp.x) / 2, (c.y + cp.y) / 2};
                    h = std::atan2(std::sin(h) + std::sin(hp), std::cos(h) + std::cos(hp));
                }
            }
        }
        const TNXMPoint2D s = U(lewa ? h + std::numbers::pi / 2 : h - std::numbers::pi / 2);

        const bool obok = wk.Pol == 1.0f;
        const TNXMPoint2D b = obok ? Plus(c, kObokToru, s) : c;
        const double teta = obok ? h + std::numbers::pi / 2 : h;
        const std::array<TPoint, 4> pret = {
            R.Ekran(Plus(b, kPromienPreta, U(teta - kPolKataPreta))),
            R.Ekran(Plus(b, kPromienPreta, U(teta + kPolKataPreta))),
            R.Ekran(Plus(b, -kPromienPreta, U(teta - kPolKataPreta))),
            R.Ekran(Plus(b, -kPromienPreta, U(teta + kPolKataPreta))),
        };
        R.Canvas.Brush.Color = R.KolorPierwszy;
        R.Canvas.Polygon(pret);

        const double fi = lewa ? h + std::numbers::pi / 4 : h - std::numbers::pi / 4;
        if (podwojna) {
            const TNXMPoint2D d{U(h).x - s.x, U(h).y - s.y};
            Strzalka(R, Plus(b, kOdsuniecieStrzalek, d), fi);
            Strzalka(R, Plus(b, -kOdsuniecieStrzalek, d), fi);
        } else {
            Strzalka(R, b, fi);
        }
        R.Canvas.Brush.Color = R.KolorTla;

        if (R.Zoom < 5.0f) continue;
        const std::string tekst =
            (R.Debug ? Concat("[", TekstLiczby(static_cast<int64_t>(i)), "] ", wk.Nazwa) : wk.Nazwa2) +
            ZnakWykolejnicy(wk.Pol, wk.OtwPl);
        const TPoint p = R.Ekran(c);
        R.Canvas.TextOut(p.X - R.Canvas.TextWidth(tekst) / 2, p.Y + 4, tekst);
    }
}
