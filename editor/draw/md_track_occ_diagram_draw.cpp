// The track-occupancy diagram drawn: background and shaded past, the time
// grid, the track rows with their names, the frame, one bar (or line run)
// per occupation with route parts, ticks, minutes and numbers, the selected
// train's outline and the red conflict marks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/draw/bitmap.h"
#include "core/draw/canvas.h"
#include "core/utils.h"
#include "editor/md_track_occ_diagram.h"

namespace {

// Times are in days, so a minute is 1/1440 of one and 06:00 is 0.25.
constexpr double kMinuta = 1.0 / 1440.0;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZaznaczenie = 0xFFC000;  // RGB(0, 192, 255)

int32_t Zaokr(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
int32_t Znak(int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// One drawing: its coordinates, style and what it records.
class TRysunekTOD {
public:
    TRysunekTOD(TMdTrackOccDiagram& D, TOUCanvas& C, const TRect& R, double Od, double Do, double Teraz,
                const TTODStyle& S, const TTODOptions& O)
        : d(D), c(C), r(R), od(Od), doo(Do), teraz(Teraz), s(S), o(O)
    {
        // A background counts as dark when its three channels average below 128: 0x404040 sums to
        // 192 and is dark, 0x808080 sums to 384 and is not. A negative BackColour means that no
        // background is filled, and then nothing counts as dark.
        const int32_t suma = (s.BackColour & 255) + ((s.BackColour >> 8) & 255) + ((s.BackColour >> 16) & 255);
        ciemne = s.BackColour >= 0 && suma < 384;
    }

    // Maps the view linearly onto the plot without clamping, so a time outside the view gives an x
    // outside the plot, and callers clip it themselves. With Left 100, Right 1540 and a view from
    // 0 to 1, t = 0.25 gives 100 + 360 = 460. The view must have a length, or this divides by
    // zero.
    int32_t X(double t) const { return r.Left + Zaokr((r.Right - r.Left) * (t - od) / (doo - od)); }
    // Rows are placed by a fraction of the plot's height, 0 at the top and 1 at the bottom; the
    // result is the row's centre line.
    int32_t Y(double v) const { return r.Top + Zaokr((r.Bottom - r.Top) * v); }
    // Black would vanish on a dark background, so it alone is turned white; other colours stay as
    // they are.
    TColor Kolor(TColor k) const { return ciemne && k == 0 ? 0xFFFFFF : k; }
    int32_t Wysokosc(const TTODTrack& t) const
    {
        // A track with a neighbour point is a line row, one without is a station row. The same
        // test decides in Zajecie whether a run or a bar is drawn.
        return t.NeighbourPoint.empty() ? s.StationRowHeight : s.LineRowHeight;
    }

    void Pioro(const TTODPen& p)
    {
        c.Pen = TOUPen{p.Colour, p.Width, p.Style == 0 ? psSolid : psDash};
    }
    void Odcinek(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
    // A vertical time line with the pen's extension.
    void LiniaCzasu(double t, const TTODPen& p)
    {
        Pioro(p);
        const int32_t x = X(t);
        // A non-negative extension draws one line through the plot that overshoots it at both
        // ends. A negative one leaves the plot free and draws two marks outside it: -4 gives Top -
        // 4 to Top and Bottom to Bottom + 4.
        if (p.Extension >= 0) {
            Odcinek(x, r.Top - p.Extension, x, r.Bottom + p.Extension);
        } else {
            Odcinek(x, r.Top + p.Extension, x, r.Top);
            Odcinek(x, r.Bottom, x, r.Bottom - p.Extension);
        }
    }
    void EtykietaCzasu(double t)
    {
        const std::string e = TimeToHM(t);
        const int32_t x = X(t) - c.TextWidth(e) / 2;
        Napis(x, r.Top - s.LabelGap - c.TextHeight(e), e);
        Napis(x, r.Bottom + s.LabelGap, e);
    }
    // A text of the frame (a time, a row's name), kept for the minutes and
    // numbers, which keep clear of it.
    void Napis(int32_t x, int32_t y, const std::string& Tekst)
    {
        c.TextOut(x, y, Tekst);
        zajete.push_back({x, y, x + c.TextWidth(Tekst), y + c.TextHeight(Tekst)});
    }

    // The row's band from t1 to t2 within the view: filled in the brush
    // colour with the pen's outline, or only outlined in the brush colour.
    void Ksztalt(const TTODTrack& t, bool Wypelniony, double t1, double t2, double SkosPrzed, double SkosPo)
    {
        // A band that merely touches an end of the view is skipped. An empty band strictly inside
        // the view passes and is widened below.
        if (!(t1 < doo && t2 > od)) return;
        // The unfilled shape is inset by a pixel on each side, so that it lies inside the outline
        // of a filled one with the same times.
        const int32_t i = Wypelniony ? 0 : 1;
        const int32_t y = Y(t.Row);
        const int32_t h = Wysokosc(t);
        int32_t lewy = std::max(X(t1), X(od));
        int32_t prawy = std::min(X(t2), X(doo));
        // A stay of no length would be invisible, so it gets two pixels on each side, still kept
        // within the view.
        if (t1 == t2) {
            lewy = std::max(lewy - 2, X(od));
            prawy = std::min(prawy + 2, X(doo));
        }
        int32_t dolnyLewy = lewy;
        int32_t dolnyPrawy = prawy;
        // A slant moves just the bottom corner outwards by the given minutes, which turns the
        // rectangle into a trapezoid. The corner is clipped to the view separately from the top
        // one.
        if (SkosPrzed > 0) dolnyLewy = std::max(X(t1 - SkosPrzed * kMinuta), X(od));
        if (SkosPo > 0) dolnyPrawy = std::min(X(t2 + SkosPo * kMinuta), X(doo));
        const TPoint pkt[] = {{lewy + i, y - h / 2 + i},
                              {prawy - i, y - h / 2 + i},
                              {dolnyPrawy - i, y + h / 2 - i},
                              {dolnyLewy + i, y + h / 2 - i}};
        if (Wypelniony) {
            c.Polygon(pkt);
            return;
        }
        // The outline borrows the brush's colour for the pen and clears the brush. Both are put
        // back, because callers draw several shapes in a row with one setting.
        const TOUPen pioro = c.Pen;
        const TBrushStyle styl = c.Brush.Style;
        c.Pen.Color = c.Brush.Color;
        c.Brush.Style = bsClear;
        c.Polygon(pkt);
        c.Pen = pioro;
        c.Brush.Style = styl;
    }

    struct TZajecie {
        int32_t Pociag = -1;
        // An index into d.Tracks, not the fractional position TTODTrack::Row. Zajecie drops an
        // occupation whose index is out of range, such as the -1 set here.
        int32_t Wiersz = -1;
        bool Zaznaczony = false;
        // Both times include the day number, so they compare directly with the ends of the view.
        double T1 = 0.0;
        double T2 = 0.0;
        // The side of the row where the train comes in and where it leaves: -1 above, 1 below. In
        // a station row 0 means that it begins or ends its stay here without a run on that side,
        // so there is no route part, tick or minute there.
        int32_t StronaPocz = 0;
        int32_t StronaKonc = 0;
        std::string Numer;
        TColor Kolor = 0;
        std::string Tekst2;
        TColor Kolor2 = 0;
        // One half of a stay drawn in two parts. It keeps its cut end upright, since a slant would
        // show a train starting or ending there.
        bool Dzielony = false;
        // Set for the run to the next point. It selects which end of the run Zajecie takes as the
        // conflict window.
        bool Odjazd = false;
    };

    void Zajecie(const TZajecie& z)
    {
        if (z.Wiersz < 0 || z.Wiersz >= static_cast<int32_t>(d.Tracks.size())) return;
        const TTODTrack& t = d.Tracks[static_cast<std::size_t>(z.Wiersz)];
        const int32_t h = Wysokosc(t);
        const int32_t y = Y(t.Row);
        const bool liniowy = !t.NeighbourPoint.empty();
        TTODDrawnTrain w;
        w.TrainIndex = z.Pociag;
        // The second half of a split stay may carry no number of its own; its second text then
        // names the recorded train.
        w.Text = z.Numer.empty() ? z.Tekst2 : z.Numer;
        w.Row = z.Wiersz;
        w.Departing = z.Odjazd;
        if (liniowy) {
            // A run crosses its row from one edge to the other. Its ends may lie far outside the
            // plot, so they are held as doubles and clipped along the line instead of being
            // clamped, which would change the slope.
            double x1 = X(z.T1);
            double x2 = X(z.T2);
            double y1 = y + z.StronaPocz * (h / 2);
            double y2 = y + z.StronaKonc * (h / 2);
            const double xs = X(od);
            const double xe = X(doo);
            if (x2 < xs || x1 > xe) return;
            // With x1 = 50, x2 = 150, y1 = 10, y2 = 30 and the view starting at x = 100, y1
            // becomes 10 + 20 * 50 / 100 = 20. The right end is clipped next from the moved point,
            // which still lies on the same line.
            if (x1 < xs && x2 != x1) {
                y1 = y1 + (y2 - y1) * (xs - x1) / (x2 - x1);
                x1 = xs;
            }
            if (x2 > xe && x2 != x1) {
                y2 = y1 + (y2 - y1) * (xe - x1) / (x2 - x1);
                x2 = xe;
            }
            c.Pen = TOUPen{Kolor(z.Kolor), s.LineBarWidth, psSolid};
            Odcinek(Zaokr(x1), Zaokr(y1), Zaokr(x2), Zaokr(y2));
            w.HitRect = TRect{Zaokr(x1), y - h / 2 - 2, Zaokr(x2), y + h / 2 + 2};
            w.ConflictRect = w.HitRect;
            // Trains following each other may share a line, so a run's conflict window shrinks to
            // the block next to the station. With a block of 5 minutes, a run from 10:00 to 10:12
            // counts from 10:00 to 10:05 when departing and from 10:07 to 10:12 when arriving.
            // Without a block time the whole run counts.
            if (t.NextBlockMin > 0) {
                const double blok = t.NextBlockMin * kMinuta;
                if (z.Odjazd) {
                    w.ConflictRect.Left = std::clamp(X(z.T1), w.HitRect.Left, w.HitRect.Right);
                    w.ConflictRect.Right = std::clamp(X(z.T1 + blok), w.HitRect.Left, w.HitRect.Right);
                } else {
                    w.ConflictRect.Left = std::clamp(X(z.T2 - blok), w.HitRect.Left, w.HitRect.Right);
                    w.ConflictRect.Right = std::clamp(X(z.T2), w.HitRect.Left, w.HitRect.Right);
                }
            }
        } else {
            // The sign of the route times is ignored; they are lengths before the arrival and
            // after the departure.
            const double g = std::abs(t.EntryRouteMin) * kMinuta;
            const double hh = std::abs(t.ExitRouteMin) * kMinuta;
            if (!(z.T1 - g < doo && z.T2 + hh > od)) return;
            if (s.RouteColour >= 0) {
                // Tells whether a bar already recorded in this row reaches into the given time. It
                // sees just the occupations drawn before this one, so the result depends on the
                // order of drawing.
                const auto zachodzi = [this, &z](double a, double b) {
                    for (const TTODDrawnTrain& x : d.DrawnTrains) {
                        if (x.Row == z.Wiersz && X(a) < x.HitRect.Right && x.HitRect.Left < X(b)) return true;
                    }
                    return false;
                };
                c.Brush = TOUBrush{s.RouteColour, bsSolid};
                // A route part is left out where an earlier bar stands, as its outline would be
                // drawn across that bar.
                if (z.StronaPocz != 0 && od < z.T1 && !zachodzi(z.T1 - g, z.T1)) Ksztalt(t, false, z.T1 - g, z.T1, 0, 0);
                if (z.StronaKonc != 0 && doo > z.T2 && !zachodzi(z.T2, z.T2 + hh))
                    Ksztalt(t, false, z.T2, z.T2 + hh, 0, 0);
            }
            c.Brush = TOUBrush{Kolor(z.Kolor), bsSolid};
            c.Pen = TOUPen{0, 1, psSolid};
            // An end without a side gets a slant of one minute, which marks a train that starts or
            // terminates here.
            Ksztalt(t, true, z.T1, z.T2, z.StronaPocz == 0 && !z.Dzielony ? 1 : 0,
                    z.StronaKonc == 0 && !z.Dzielony ? 1 : 0);
            if (s.TickLength > 0) {
                c.Pen = TOUPen{Kolor(z.Kolor), s.TickWidth, psSolid};
                const int32_t tl = s.TickLength;
                // The tick runs diagonally from the bar's edge outwards, back in time at the
                // arrival and forward at the departure. With h = 20, a tick length of 6 and the
                // side above, it goes from (x + 1, y - 9) to (x - 6, y - 16). It is left out when
                // its time is outside the view.
                if (z.StronaPocz != 0 && od <= z.T1 && z.T1 <= doo) {
                    const int32_t x = X(z.T1);
                    Odcinek(x + 1, y + z.StronaPocz * (h / 2 - 1), x - tl, y + z.StronaPocz * (h / 2 + tl));
                }
                if (z.StronaKonc != 0 && od <= z.T2 && z.T2 <= doo) {
                    const int32_t x = X(z.T2);
                    Odcinek(x - 1, y + z.StronaKonc * (h / 2 - 1), x + tl, y + z.StronaKonc * (h / 2 + tl));
                }
            }
            // Route time belongs to the occupied time even where its outline was not drawn, so it
            // widens the rectangle used for conflicts and for later overlap tests.
            const int32_t lewy = std::max(X(od), X(z.T1 - (z.StronaPocz != 0 ? g : 0.0)));
            const int32_t prawy = std::min(X(doo), X(z.T2 + (z.StronaKonc != 0 ? hh : 0.0)));
            w.HitRect = TRect{lewy, y - h / 2 - 2, prawy, y + h / 2 + 3};
            w.ConflictRect = w.HitRect;
        }
        // Recorded before the decorations: zachodzi reads this list for the trains that follow,
        // and Konflikty compares its entries pairwise at the end.
        d.DrawnTrains.push_back(w);

        if (z.Zaznaczony) {
            c.Brush.Style = bsClear;
            c.Pen = TOUPen{kZaznaczenie, 1, psSolid};
            c.Rectangle(w.HitRect.Left, w.HitRect.Top - 1, w.HitRect.Right, w.HitRect.Bottom + 1);
        }
        if (o.Minutes && (z.StronaPocz != 0 || z.StronaKonc != 0)) {
            NXGSaveFont(c);
            // The size must be set before the texts are measured, and must match the one Napisy
            // draws with, or the stored rectangles would not fit.
            c.Font.SetSize(7);
            c.Font.Style = 0;
            // In a station row the minute stands on the side of the centre line opposite its tick;
            // in a line row the factor flips this, and it stands on the side where the run ends.
            const int32_t f = liniowy ? -1 : 1;
            const auto minuta = [this](double Czas, int32_t x, int32_t yy, bool DoPrawej, int32_t Wyrownanie) {
                // Takes the two characters after the hour and its separator and drops a leading
                // zero, so "10:07" gives "7".
                const std::string m = std::to_string(StrToIntDef(TimeToHM(Czas).substr(3, 2), 0));
                const int32_t tx = DoPrawej ? x - c.TextWidth(m) : x;
                const int32_t th = c.TextHeight(m);
                const int32_t ty = Wyrownanie < 0 ? yy - th : Wyrownanie > 0 ? yy : yy - th / 2;
                // Kept for Napisy instead of being drawn now, since bars drawn later could cover
                // it. The last value is the direction in which it may move away from its row.
                minuty.push_back({m, {tx, ty, tx + c.TextWidth(m), ty + th}, Wyrownanie > 0 ? 1 : -1});
            };
            if (z.T1 > od && z.StronaPocz != 0)
                minuta(z.T1, X(z.T1) + 2, y - z.StronaPocz * 5 * f, true, -z.StronaPocz * f);
            if (z.T2 < doo && z.StronaKonc != 0)
                minuta(z.T2, X(z.T2) - 2, y - z.StronaKonc * 5 * f, false, -z.StronaKonc * f);
            NXGRevertFont(c);
        }
        if (o.Numbers && !z.Numer.empty() && z.T2 > od) {
            const std::string drugi = z.Tekst2 == z.Numer ? std::string() : z.Tekst2;
            // A bar that began before the view gets its number at the left edge of the view.
            const int32_t x0 = X(std::max(z.T1, od)) + 2;
            const int32_t gora = y - h / 2 - c.TextHeight("ABC") - s.NumberGap;
            const int32_t szer = c.TextWidth(z.Numer);
            // A number that would pass the right edge is left out whole. The second text is added
            // when both fit together, otherwise the number stands alone.
            if (x0 + szer <= X(doo)) {
                TNumer n;
                n.Numer = z.Numer;
                n.Kolor = Kolor(z.Kolor);
                if (!drugi.empty() && x0 + c.TextWidth(z.Numer + "/" + drugi) <= X(doo)) {
                    n.Drugi = "/" + drugi;
                    n.Kolor2 = Kolor(z.Kolor2);
                }
                n.X = x0;
                n.Gora = gora;
                n.Wiersz = z.Wiersz;
                numery.push_back(std::move(n));
            }
        }
    }

    // The minutes and numbers of the occupations, after all bars: first the
    // minutes where their ticks are (one meeting another text a line further
    // from its row, left out where it finds no room), then each number at its
    // place above its row, or, where a text already stands there, a few
    // pixels to the right of it or a line higher (not into the row above), so
    // that no two texts run together.
    void Napisy()
    {
        NXGSaveFont(c);
        c.Brush.Style = bsClear;
        constexpr int32_t kOdstep = 2;       // pixels kept between two texts
        constexpr int32_t kPrzesuniecie = 6;  // at most so far to the right
        // Returns the first written text that the rectangle meets, or null. Sideways the texts
        // must keep the gap, while one directly above another may touch it.
        const auto kolizja = [this](const TRect& r) -> const TRect* {
            for (const TRect& z : zajete) {
                if (r.Left < z.Right + kOdstep && z.Left < r.Right + kOdstep && r.Top < z.Bottom && z.Top < r.Bottom)
                    return &z;
            }
            return nullptr;
        };
        // A minute meeting another goes a line further from its row.
        c.Font.SetSize(7);
        c.Font.Style = 0;
        c.Font.Color = s.FramePen.Colour;
        for (const TMinuta& m : minuty) {
            TRect miejsce = m.R;
            // Tries the minute's own place and then up to three more, each one text height further
            // out; the test after the loop judges the last of them.
            for (int32_t i = 0; i < 3 && kolizja(miejsce) != nullptr; ++i) {
                miejsce.Top += m.Strona * (m.R.Bottom - m.R.Top);
                miejsce.Bottom += m.Strona * (m.R.Bottom - m.R.Top);
            }
            if (kolizja(miejsce) != nullptr) continue;
            c.TextOut(miejsce.Left, miejsce.Top, m.Tekst);
            zajete.push_back(miejsce);
        }
        NXGRevertFont(c);
        const int32_t wys = c.TextHeight("ABC");
        for (const TNumer& n : numery) {
            const int32_t szer = c.TextWidth(n.Numer + n.Drugi);
            // The lowest line a number may take: below the row above.
            const TTODTrack& t = d.Tracks[static_cast<std::size_t>(n.Wiersz)];
            // The limit is the bottom edge of the nearest row above plus a pixel, or the plot's
            // top when there is no row above.
            int32_t granica = r.Top;
            for (const TTODTrack& u : d.Tracks) {
                const int32_t yu = Y(u.Row);
                if (yu < Y(t.Row)) granica = std::max(granica, yu + Wysokosc(u) / 2 + 1);
            }
            // The fallback when no free place is found: unlike a minute, a number is then still
            // written, at its first place.
            TRect miejsce{n.X, n.Gora, n.X + szer, n.Gora + wys};
            bool jest = false;
            for (int32_t gora = n.Gora; !jest && (gora == n.Gora || gora >= granica); gora -= wys + 1) {
                for (int32_t x = n.X; x - n.X <= kPrzesuniecie && x + szer <= X(doo);) {
                    const TRect r{x, gora, x + szer, gora + wys};
                    const TRect* z = kolizja(r);
                    if (z == nullptr) {
                        miejsce = r;
                        jest = true;
                        break;
                    }
                    // Jumps past the text in the way. A collision means that x was less than this
                    // value, so x always grows and the loop ends.
                    x = z->Right + kOdstep;
                }
            }
            zajete.push_back(miejsce);
            c.Font.Color = n.Kolor;
            c.TextOut(miejsce.Left, miejsce.Top, n.Numer);
            if (!n.Drugi.empty()) {
                c.Font.Color = n.Kolor2;
                c.TextOut(miejsce.Left + c.TextWidth(n.Numer), miejsce.Top, n.Drugi);
            }
        }
    }

    void Pociag(const TTODTrain& t, int32_t D)
    {
        // Within this method the name means one minute in days and hides the member list of minute
        // texts.
        const double minuty = 1.0 / 1440.0;
        // The span from s0 to e0 covers all that the train occupies here, from the previous
        // point's departure to the next point's arrival. Where a train starts or terminates, the
        // missing end comes from the set minutes: a departure at 12:00 with OriginatingMin 10
        // starts at 11:50. A train lacking either end is not drawn.
        double s0 = TODJest(t.PrevDeparture) ? t.PrevDeparture : TODJest(t.Arrival) ? t.Arrival : kTODBrak;
        if (!TODJest(s0) && TODJest(t.Departure)) s0 = t.Departure - d.OriginatingMin * minuty;
        double e0 = TODJest(t.NextArrival) ? t.NextArrival : TODJest(t.Departure) ? t.Departure : kTODBrak;
        if (!TODJest(e0) && TODJest(t.Arrival)) e0 = t.Arrival + d.TerminatingMin * minuty;
        if (!TODJest(s0) || !TODJest(e0)) return;

        std::vector<int32_t> dni;
        if (t.Day != static_cast<int32_t>(kTODBrak)) {
            dni.push_back(t.Day);
        } else {
            // A train without a fixed day is drawn on each of its weekdays around the view. The
            // extra day at both ends catches times that run across midnight into the view.
            for (int64_t k = static_cast<int64_t>(std::floor(od)) - 1; k <= static_cast<int64_t>(std::floor(doo)) + 1; ++k) {
                // The second remainder keeps the weekday within 1 to 7 for negative day numbers
                // too: day 0 gives 1, day 8 gives 2 and day -1 gives 7.
                const int64_t w = ((k % 7) + 7) % 7 + 1;
                if (ContainsInt(t.Weekdays, static_cast<int32_t>(w))) dni.push_back(static_cast<int32_t>(k));
            }
        }
        const int32_t a = d.FindTrackRow(t.Track, false, false, "");
        int32_t p = d.FindTrackRow(t.DepartureTrack.empty() ? t.Track : t.DepartureTrack, false, false, "");
        // An unknown departure track falls back to the arrival row, so p is negative only when a
        // is.
        if (p < 0) p = a;
        const int32_t we = d.FindTrackRow(t.PrevPoint, true, false, t.PrevLine);
        const int32_t wy = d.FindTrackRow(t.NextPoint, false, true, t.NextLine);
        const bool partner = !t.PartnerNumber.empty();
        const std::string numerPo = partner ? t.PartnerNumber : t.Number;
        const TColor kolorPo = partner ? t.PartnerColour : t.Colour;

        for (const int32_t k : dni) {
            // A coarse filter with ten minutes to spare, as route parts, ticks and slants reach
            // beyond the times themselves. Zajecie does the exact clipping.
            if (!(doo > k + s0 - 10 * minuty && od < k + e0 + 10 * minuty)) continue;
            const auto zajecie = [&](int32_t Wiersz, double T1, double T2, int32_t Sp, int32_t Sk, const std::string& Numer,
                                     TColor Kol) {
                TZajecie z;
                z.Pociag = t.TrainIndex;
                z.Wiersz = Wiersz;
                z.Zaznaczony = t.Selected;
                z.T1 = k + T1;
                z.T2 = k + T2;
                z.StronaPocz = Sp;
                z.StronaKonc = Sk;
                z.Numer = Numer;
                z.Kolor = Kol;
                return z;
            };
            if (we >= 0 && TODJest(t.PrevDeparture) && TODJest(t.Arrival)) {
                // The direction follows from the order of the rows: a line at index 0 and a track
                // at index 3 give 1, so the run goes from the line's top edge to its bottom edge.
                // When the track has no row, the middle station row D stands in for it.
                const int32_t ob = a >= 0 ? Znak(a - we) : Znak(D - we);
                Zajecie(zajecie(we, t.PrevDeparture, t.Arrival, -ob, ob, t.Number, t.Colour));
            }
            if (a < 0) {
                // The stay cannot be drawn, but the runs on the lines still are. The flag is
                // raised just for a train that is really in the view.
                if (doo > k + s0 && od < k + e0) d.UndefinedTracks = true;
            } else {
                // No neighbouring point means no side. A point that is named but has no row gets a
                // default side, above for the arrival and below for the departure.
                const int32_t m = t.PrevPoint.empty() ? 0 : we >= 0 ? Znak(we - a) : -1;
                const int32_t q = t.NextPoint.empty() ? 0 : wy >= 0 ? Znak(wy - a) : 1;
                const bool przyjazd = TODJest(t.Arrival);
                const bool odjazd = TODJest(t.Departure);
                if (przyjazd && !odjazd) {
                    Zajecie(zajecie(a, t.Arrival, t.Arrival + d.TerminatingMin * minuty, m, 0, t.Number, t.Colour));
                } else if (odjazd && !przyjazd) {
                    Zajecie(zajecie(p, t.Departure - d.OriginatingMin * minuty, t.Departure, 0, q, numerPo, kolorPo));
                } else if (przyjazd && odjazd) {
                    const bool tenNumer = !partner || t.PartnerNumber == t.Number;
                    const bool tenKolor = !partner || t.PartnerColour == t.Colour;
                    if (a == p && tenNumer && tenKolor) {
                        Zajecie(zajecie(a, t.Arrival, t.Departure, m, q, t.Number, t.Colour));
                    } else if (a == p && !tenNumer && tenKolor) {
                        std::string drugi = t.PartnerNumber;
                        // Numbers of equal length that differ at most in the last character are
                        // shortened: "1234" with partner "1235" is written "1234/5".
                        if (drugi.size() == t.Number.size() && drugi.size() > 1 &&
                            drugi.compare(0, drugi.size() - 1, t.Number, 0, t.Number.size() - 1) == 0)
                            drugi = drugi.substr(drugi.size() - 1);
                        Zajecie(zajecie(a, t.Arrival, t.Departure, m, q, t.Number + "/" + drugi, t.Colour));
                    } else {
                        // Split at the middle (also for another departure
                        // track): the partner's part after it.
                        double srodek = (t.Arrival + t.Departure) / 2;
                        double koniec1 = srodek;
                        double poczatek2 = srodek;
                        // On one track the halves meet at the middle. On two tracks each is
                        // occupied just for its own minutes, never beyond the middle: arriving
                        // 10:00, departing 10:30, with 10 minutes to terminate and 5 to originate,
                        // gives 10:00 to 10:10 and 10:25 to 10:30.
                        if (a != p) {
                            koniec1 = std::min(t.Arrival + d.TerminatingMin * minuty, srodek);
                            poczatek2 = std::max(t.Departure - d.OriginatingMin * minuty, srodek);
                        }
                        TZajecie z1 = zajecie(a, t.Arrival, koniec1, m, 0, t.Number, t.Colour);
                        z1.Tekst2 = partner ? t.PartnerNumber : std::string();
                        z1.Kolor2 = kolorPo;
                        z1.Dzielony = true;
                        Zajecie(z1);
                        // While the middle lies after the start of the view, the second half gets
                        // no number, as the first half already names the train and its partner.
                        // Tekst2 still gives the recorded half its text.
                        const bool pierwszaWidoczna = od < k + srodek;
                        TZajecie z2 = zajecie(p, poczatek2, t.Departure, 0, q, pierwszaWidoczna ? std::string() : numerPo,
                                              kolorPo);
                        z2.Tekst2 = numerPo;
                        z2.Kolor2 = kolorPo;
                        z2.Dzielony = true;
                        Zajecie(z2);
                    }
                }
            }
            if (wy >= 0 && TODJest(t.Departure) && TODJest(t.NextArrival)) {
                const int32_t sg = p >= 0 ? Znak(wy - p) : Znak(wy - D);
                TZajecie z = zajecie(wy, t.Departure, t.NextArrival, -sg, sg, numerPo, kolorPo);
                z.Odjazd = true;
                Zajecie(z);
            }
        }
    }

    void Konflikty()
    {
        c.Brush.Style = bsClear;
        const auto zachodza = [](const TRect& a, const TRect& b) { return a.Left < b.Right && b.Left < a.Right; };
        for (std::size_t i = 0; i < d.DrawnTrains.size(); ++i) {
            for (std::size_t j = i + 1; j < d.DrawnTrains.size(); ++j) {
                const TTODDrawnTrain& a = d.DrawnTrains[i];
                const TTODDrawnTrain& b = d.DrawnTrains[j];
                if (a.Row != b.Row) continue;
                // Windows that overlap are a conflict in either direction of travel. Beyond them,
                // whole runs conflict when one departs and the other arrives, as they would meet
                // on the line. Edges that just touch do not count.
                const bool konflikt = zachodza(a.ConflictRect, b.ConflictRect) ||
                                      (a.Departing != b.Departing && zachodza(a.HitRect, b.HitRect));
                if (!konflikt) continue;
                // The mark spans the overlap of whichever rectangles caused the conflict, so that
                // it shows the disputed time and not the whole bars.
                const bool przezKonflikt = zachodza(a.ConflictRect, b.ConflictRect);
                const TRect& ra = przezKonflikt ? a.ConflictRect : a.HitRect;
                const TRect& rb = przezKonflikt ? b.ConflictRect : b.HitRect;
                const int32_t lewy = std::max(ra.Left, rb.Left);
                const int32_t prawy = std::min(ra.Right, rb.Right);
                c.Pen = TOUPen{kCzerwony, 2, psSolid};
                c.Rectangle(lewy, a.HitRect.Top - 5, prawy, a.HitRect.Bottom + 5);
                c.Pen.Width = 1;
                // Repeats the conflict's time span as a thin strip at fixed canvas heights,
                // independent of the plot and of the row.
                for (const int32_t yy : {5, 6}) Odcinek(lewy, yy, prawy, yy);
            }
        }
    }

    struct TMinuta {
        std::string Tekst;
        TRect R;
        int32_t Strona = -1;  // away from its row: -1 up, 1 down
    };
    struct TNumer {
        std::string Numer;
        TColor Kolor = 0;
        std::string Drugi;  // "/" and the second text, or empty
        TColor Kolor2 = 0;
        int32_t X = 0;      // where the number begins and its top, as placed first
        int32_t Gora = 0;
        int32_t Wiersz = 0;
    };
    std::vector<TMinuta> minuty;
    std::vector<TNumer> numery;
    std::vector<TRect> zajete;  // the texts written so far

    TMdTrackOccDiagram& d;
    TOUCanvas& c;
    TRect r;
    double od;
    double doo;
    double teraz;
    const TTODStyle& s;
    const TTODOptions& o;
    bool ciemne = false;
};

}  // namespace

void TMdTrackOccDiagram::Draw(TOUCanvas& Canvas, const TRect& Plot, double Start, double End, double Current,
                              const TTODStyle& Style, TTODOptions Options)
{
    TOUCanvas& c = Canvas;
    const bool jestPlot = Plot.Width() > 0 && Plot.Height() > 0 && End > Start;
    // The drawing object holds references to the canvas, the style and this call's own copy of the
    // options, so it must not outlive the call. Without a plot it gets a one-day view, which keeps
    // its divisor from being zero.
    TRysunekTOD rys(*this, c, Plot, Start, jestPlot ? End : Start + 1.0, Current, Style, Options);
    ViewStart = Start;
    ViewEnd = End;
    XStart = jestPlot ? rys.X(Start) : 0;
    XEnd = jestPlot ? rys.X(End) : 0;
    // Cleared before the early return below, so that a call without a plot leaves no results of an
    // earlier drawing.
    DrawnTracks.clear();
    DrawnTrains.clear();
    UndefinedTracks = false;
    NXGSaveBrushPenFont(c);
    c.Font.Color = Style.FramePen.Colour;
    c.Font.Height = PtToFontHeight(10);
    c.Brush.Style = bsSolid;

    if (Style.BackColour >= 0) {
        c.Brush.Color = Style.BackColour;
        c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    }
    // A plot without width, height or time shows only the background.
    if (!jestPlot) {
        NXGRevertBrushPenFont(c);
        return;
    }
    if (Style.PastColour >= 0 && Current > Start) {
        c.Brush.Color = Style.PastColour;
        c.FillRect(TRect{Plot.Left, Plot.Top, rys.X(std::min(Current, End)), Plot.Bottom});
    }

    // The time grid with its labels, at least 35 pixels from both ends.
    c.Brush.Style = bsClear;
    // The finest of the four rates sets the step; the others take each k-th step. With a finest
    // rate of 12 per hour, a grid of 4 per hour gets krok 3 and an hourly one krok 12. krok
    // divides by its argument, hence the tests for a positive rate before each call.
    const int32_t n = std::max({Style.Grid1PerHour, Style.Grid2PerHour, Style.Grid3PerHour, Style.LabelsPerHour});
    if (n > 0) {
        const auto krok = [n](int32_t v) { return std::max(1, Zaokr(static_cast<double>(n) / v)); };
        // Steps are counted from time 0 and not from the view's start, so lines fall on round
        // times. The small tolerance keeps a line that lies exactly on an end of the view from
        // being lost to rounding.
        const auto od = static_cast<int64_t>(std::ceil(24.0 * n * Start - 1e-6));
        const auto doo = static_cast<int64_t>(std::floor(24.0 * n * End + 1e-6));
        for (int64_t i = od; i <= doo && i - od < 100000; ++i) {
            const double t = static_cast<double>(i) / (24.0 * n);
            const TTODPen* pioro = nullptr;
            // Where several grids share a time the first one wins, so a coarser grid's pen is not
            // overdrawn by a finer one.
            if (Style.Grid1PerHour > 0 && i % krok(Style.Grid1PerHour) == 0) {
                pioro = &Style.Grid1Pen;
            } else if (Style.Grid2PerHour > 0 && i % krok(Style.Grid2PerHour) == 0) {
                pioro = &Style.Grid2Pen;
            } else if (Style.Grid3PerHour > 0 && i % krok(Style.Grid3PerHour) == 0) {
                pioro = &Style.Grid3Pen;
            }
            if (pioro != nullptr) rys.LiniaCzasu(t, *pioro);
            if (Style.LabelsPerHour > 0 && i % krok(Style.LabelsPerHour) == 0 &&
                std::min(t - Start, End - t) / (End - Start) > 35.0 / std::max(1, Plot.Right - Plot.Left))
                rys.EtykietaCzasu(t);
        }
    }
    rys.EtykietaCzasu(Start);
    rys.EtykietaCzasu(End);
    if (Start < Current && Current < End) rys.LiniaCzasu(Current, Style.NowPen);

    // The track rows, their names and the frame.
    c.Brush.Style = bsSolid;
    for (const TTODTrack& t : Tracks) {
        rys.Pioro(t.NeighbourPoint.empty() ? Style.StationRowPen : Style.LineRowPen);
        // When the whole view is past, the band takes the past colour; otherwise it takes the
        // background's, and the past portion is outlined below.
        c.Brush.Color = Current < End ? Style.BackColour : Style.PastColour;
        rys.Ksztalt(t, true, Start, End, 0, 0);
        if (Start < Current && Current < End) {
            c.Brush.Color = Style.PastColour;
            rys.Ksztalt(t, false, Start, Current, 0, 0);
        }
        const int32_t y = rys.Y(t.Row);
        const int32_t h = rys.Wysokosc(t);
        DrawnTracks.push_back({t.Index, t.Track, y - h / 2, y + h / 2});
    }
    c.Brush.Style = bsClear;
    for (const TTODTrack& t : Tracks) {
        const int32_t y = rys.Y(t.Row) - c.TextHeight(t.Track) / 2;
        rys.Napis(Plot.Left - Style.LabelGap - c.TextWidth(t.Track), y, t.Track);
        rys.Napis(Plot.Right + Style.LabelGap, y, t.Track);
    }
    // The frame comes after the rows, whose bands reach both ends of the view and would cover its
    // lines.
    rys.LiniaCzasu(Start, Style.FramePen);
    rys.LiniaCzasu(End, Style.FramePen);
    rys.Odcinek(Plot.Left, Plot.Top, Plot.Right, Plot.Top);
    rys.Odcinek(Plot.Left, Plot.Bottom, Plot.Right, Plot.Bottom);

    // The trains, their stations' rows meaning "the station" for a run.
    int32_t suma = 0;
    int32_t ile = 0;
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        if (!Tracks[i].NeighbourPoint.empty()) continue;
        suma += static_cast<int32_t>(i);
        ++ile;
    }
    // The mean index of the station rows: stations at 2, 3 and 4 give 9 / 3 = 3. Pociag uses it to
    // tell whether a line lies above or below the station when a train's track has no row.
    const int32_t d = ile > 0 ? suma / ile : 0;
    c.Pen.Style = psSolid;
    // Set before the trains are drawn, because Zajecie measures the numbers that Napisy writes
    // later, and both must use the same font.
    if (Style.BoldNumbers) c.Font.Style = fsBold;
    for (const TTODTrain& t : Trains) rys.Pociag(t, d);
    // The texts need the bars and minutes of all trains first, and the conflict marks need the
    // complete DrawnTrains, so neither can move into the loop above.
    rys.Napisy();
    if (Options.Conflicts) rys.Konflikty();
    NXGRevertBrushPenFont(c);
}
