// The editor's traffic diagram without drawing: the trains of the time
// window laid onto the points of a line section in screen coordinates, and
// the hit test that finds the train segment under the pointer.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "timetable/mrj.h"

namespace {

// Whole pixels: the nearest integer, halves to even.
int32_t Zaokr(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The time and distance coordinates of the frame; the time coordinate is x
// on a horizontal time axis, y on a vertical one.
struct TUklad {
    // The order of these members matters, since WykresRuchu fills them by position.
    TRect R;
    bool Poziomo = true;
    double Od = 0.0;
    double Do = 1.0;

    int32_t PoczatekCzasu() const { return Poziomo ? R.Left : R.Top; }
    int32_t DlugoscCzasu() const { return Poziomo ? R.Right - R.Left : R.Bottom - R.Top; }
    int32_t DlugoscDrogi() const { return Poziomo ? R.Bottom - R.Top : R.Right - R.Left; }
    // Needs Do greater than Od. With a window of 10 to 11 and a frame starting at 50 and 700 long,
    // 10.25 falls at 225.
    double Czas(double t) const { return PoczatekCzasu() + (t - Od) / (Do - Od) * DlugoscCzasu(); }
    double Droga(double p) const { return (Poziomo ? R.Top : R.Left) + p * DlugoscDrogi(); }
    TPoint Punkt(double c, double d) const
    {
        return Poziomo ? TPoint{Zaokr(c), Zaokr(d)} : TPoint{Zaokr(d), Zaokr(c)};
    }
};

// A stop or run from (t1, p1) to (t2, p2), the earlier time first: its
// screen ends, clipped to the window in pixel coordinates; false when it
// lies outside the window.
bool Linia(const TUklad& U, double t1, double p1, double t2, double p2, TMRJWykresOdcinek& L)
{
    // A piece that merely touches the edge of the window is left out.
    if (!(t1 < U.Do && t2 > U.Od)) return false;
    double c1 = Zaokr(U.Czas(t1));
    double c2 = Zaokr(U.Czas(t2));
    double d1 = Zaokr(U.Droga(p1));
    double d2 = Zaokr(U.Droga(p2));
    const double poczatek = Zaokr(U.Czas(U.Od));
    const double koniec = Zaokr(U.Czas(U.Do));
    L.ObcietyA = false;
    L.ObcietyB = false;
    // With both ends on one pixel there is nothing to cut, and the divisions below would be by
    // zero.
    if (c1 != c2) {
        const double a1 = c1;
        const double a2 = c2;
        if (c1 < poczatek) {
            // For a line from (0, 0) to (100, 200) in time and distance, and a window starting at
            // 50, the cut gives a distance of 100.
            d1 = d1 + (d2 - d1) * (poczatek - a1) / (a2 - a1);
            c1 = poczatek;
            L.ObcietyA = true;
        }
        if (c2 > koniec) {
            // Continues from the start as already cut, which lies on the same line: with the
            // window ending at 80 the distance is 100 + 100 * 30 / 50 = 160.
            d2 = d1 + (d2 - d1) * (koniec - c1) / (a2 - c1);
            c2 = koniec;
            L.ObcietyB = true;
        }
    }
    L.A = U.Punkt(c1, d1);
    L.B = U.Punkt(c2, d2);
    return true;
}

}  // namespace

TRect MRJRamkaWykresu(int32_t Width, int32_t Height) { return TRect{50, 50, Width - 50, Height - 30}; }

double DistPointLine(double px, double py, double a, double b, double c)
{
    const double m = std::sqrt(a * a + b * b);
    // With a and b both zero there is no line, and the distance is given as 0.
    if (m < 1e-12) return 0.0;
    return std::fabs(a * px + b * py + c) / m;
}

double DistPointSegment(double px, double py, double x1, double y1, double x2, double y2)
{
    const double polowa = std::hypot(x2 - x1, y2 - y1) / 2.0;
    const double odSymetralnej = DistPointLine(px, py, 2.0 * (x1 - x2), 2.0 * (y1 - y2),
                                               -(x1 * x1 - x2 * x2) - (y1 * y1 - y2 * y2));
    // Being nearer to the perpendicular bisector than half the length means the point lies beside
    // the segment, so the distance to the line applies. For (0, 0) to (10, 0), the point (3, 4) is
    // 2 from the bisector and gives 4, while (13, 4) is 8 from it and gives 5, the distance to the
    // end. A segment of zero length always takes the end distance.
    if (odSymetralnej < polowa) return DistPointLine(px, py, y2 - y1, x1 - x2, x2 * y1 - x1 * y2);
    return std::min(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2));
}

void TMRJ::WykresRuchu(const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od, double Do,
                       const TMRJWykresOpcje& Opcje, std::vector<TMRJWykresTrasa>& Trasy) const
{
    Trasy.clear();
    if (Ramka.Width() <= 0 || Ramka.Height() <= 0 || Punkty.empty() || !std::isfinite(Od) || !std::isfinite(Do))
        return;
    // A window that ends before it starts runs past midnight: 0.9 to 0.2 becomes 0.9 to 1.2. The
    // count bounds the loop, and a window still reversed afterwards yields no trains.
    for (int32_t i = 0; i < 1000 && Do <= Od; ++i) Do += 1.0;
    if (Do <= Od) return;
    TUklad u{Ramka, Opcje.PoziomaOsT, Od, Do};

    // Every run passing a point of the section within the window, once.
    TMRJWykaz lista;
    for (const TMRJWykresPkt& p : Punkty) WykazPociagow(p.Nazwa, true, Opcje.Wykonywane, Od, Do, lista, true);
    std::vector<int32_t> posty;
    for (const TMRJWykresPkt& p : Punkty) posty.push_back(IndeksPostu(p.Nazwa));
    // A post may occur at several points of the section, so all its positions are returned. An
    // unknown post has none.
    const auto indeksy = [&posty](int32_t Post) {
        std::vector<int32_t> w;
        for (std::size_t i = 0; i < posty.size(); ++i) {
            if (Post >= 0 && posty[i] == Post) w.push_back(static_cast<int32_t>(i));
        }
        return w;
    };

    for (const TMRJWykazElem& e : lista) {
        TMRJWykresTrasa tr;
        tr.Trasa = e.Wykonywany ? TrasaPociagu(e.Indeks) : e.Indeks;
        tr.Pociag = e.Wykonywany ? e.Indeks : -1;
        // An entry without a day is drawn as if it started on day 0.
        tr.Dzien = e.Dzien == kMRJBrakDnia ? 0 : e.Dzien;
        const int32_t n = tr.Trasa;
        if (!FTrasaOk(n)) continue;
        const std::vector<TMRJTrPunkt>& pk = FTrasy[static_cast<std::size_t>(n)].Punkty;
        const double dzien = tr.Dzien;
        for (std::size_t o = 0; o < pk.size(); ++o) {
            const std::vector<int32_t> a = indeksy(pk[o].Post);
            // The last point has no next one, so b is empty and the test of t below skips it. That
            // test is also what makes pk[o + 1] valid further down.
            const std::vector<int32_t> b = o + 1 < pk.size() ? indeksy(pk[o + 1].Post) : std::vector<int32_t>();
            // The nearest pair of the section's points for this point and the
            // next, where the train's line number allows it.
            int32_t t = -1;
            int32_t w = -1;
            for (const int32_t ta : a) {
                for (const int32_t ub : b) {
                    // The line number of a stretch is held by whichever of its two points comes
                    // first in the section: travelling from 4 to 3 reads point 3.
                    const std::string& linia = Punkty[static_cast<std::size_t>(std::min(ta, ub))].Linia;
                    if (!(pk[o].Linia == linia || pk[o].Linia.empty() || linia.empty())) continue;
                    if (t < 0 || std::abs(ta - ub) < std::abs(t - w)) {
                        t = ta;
                        w = ub;
                    }
                }
            }
            if (t < 0) continue;
            const double pt = Punkty[static_cast<std::size_t>(t)].Pozycja;
            const double pw = Punkty[static_cast<std::size_t>(w)].Pozycja;
            TMRJWykresOdcinek l;
            l.Punkt = static_cast<int32_t>(o);
            l.T = t;
            // A stop is a line at constant distance pt. The same l then serves for the run, so
            // every member that differs has to be set again.
            if (pk[o].Prz != -1.0 && pk[o].Odj != -1.0 && pk[o].Odj > pk[o].Prz &&
                Linia(u, pk[o].Prz + dzien, pt, pk[o].Odj + dzien, pt, l)) {
                l.Postoj = true;
                l.U = t;
                tr.Odcinki.push_back(l);
            }
            if (pk[o].Odj != -1.0 && pk[o + 1].Prz != -1.0 &&
                Linia(u, pk[o].Odj + dzien, pt, pk[o + 1].Prz + dzien, pw, l)) {
                l.Postoj = false;
                l.U = w;
                tr.Odcinki.push_back(l);
            }
        }
        // A train with no visible piece is still added, with an empty Odcinki.
        Trasy.push_back(std::move(tr));
    }
}

// Lays the diagram out anew with the same frame and window, then searches its runs. Trasa and
// Pociag name the train selected so far, which is preferred over nearer ones.
TMRJWykresZazn TMRJ::WskazNaWykresie(const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od,
                                     double Do, bool Poziomo, int32_t x, int32_t y, int32_t Trasa,
                                     int32_t Pociag) const
{
    TMRJWykresOpcje opcje = WykresOpcjeDomyslne();
    opcje.PoziomaOsT = Poziomo;
    std::vector<TMRJWykresTrasa> trasy;
    WykresRuchu(Ramka, Punkty, Od, Do, opcje, trasy);
    TMRJWykresZazn z = WykresZaznPuste();
    double najlepszy = 10.0;
    double koniecNajlepszy = 10.0;
    // The ends are compared one pixel inside the run along the time axis. Otherwise an arrival and
    // a departure on the same pixel could not be told apart.
    const int32_t dx = Poziomo ? 1 : 0;
    const int32_t dy = Poziomo ? 0 : 1;
    const auto odleglosc = [x, y](int32_t px, int32_t py) { return std::ceil(std::hypot(x - px, y - py)); };
    for (const TMRJWykresTrasa& tr : trasy) {
        const bool poprzedni = tr.Trasa == Trasa || (Pociag != -1 && tr.Pociag == Pociag);
        for (const TMRJWykresOdcinek& l : tr.Odcinki) {
            if (l.Postoj) continue;
            const double d = std::ceil(DistPointSegment(x, y, l.A.X, l.A.Y, l.B.X, l.B.Y));
            if (!(d < najlepszy || (poprzedni && d < 10.0))) continue;
            // Within 10 pixels the selected train wins even over a nearer one, and the 0 then
            // shuts out the others, as no distance is below it.
            najlepszy = poprzedni ? 0.0 : d;
            // A change of train discards the end found for the former one, while further runs of
            // the same train go on competing for the nearest end.
            if (z.Trasa != tr.Trasa || z.Pociag != tr.Pociag) {
                z.Trasa = tr.Trasa;
                z.Pociag = tr.Pociag;
                z.PunktPrz = -1;
                z.PunktOdj = -1;
                koniecNajlepszy = 10.0;
            }
            const double ds = odleglosc(l.A.X + dx, l.A.Y + dy);
            // At most one of PunktOdj and PunktPrz is set. Both stay -1 when the run is hit but
            // neither end is within 10 pixels, and on equal distances the departure of the run is
            // kept.
            if (ds < koniecNajlepszy) {
                z.PunktOdj = l.Punkt;
                z.PunktPrz = -1;
                koniecNajlepszy = ds;
            }
            const double de = odleglosc(l.B.X - dx, l.B.Y - dy);
            if (de < koniecNajlepszy) {
                z.PunktOdj = -1;
                z.PunktPrz = l.Punkt + 1;
                koniecNajlepszy = de;
            }
        }
    }
    return z;
}
