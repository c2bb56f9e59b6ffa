/*
 * Gathers the stays of trains at one post, finds the row a stay belongs to and turns a pixel back
 * into a time, a row and a train. CollectTrains rebuilds Trains from the timetable in three
 * passes: one entry per listed train, then joining a terminating train with the one that continues
 * it, then dropping the absorbed entries. HitTest and TimeAtX read no timetable; they depend on
 * the view, the X range and the drawn lists that the last drawing left in the object. Times are
 * days, so an hour is 1/24.
 */
#include "editor/md_track_occ_diagram.h"

#include <cstdlib>

#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

// Red sits in the lowest byte: Rgb(255, 0, 0) is 255 and Rgb(0, 0, 255) is 16711680. Parts must
// stay within 0..255, as a larger one carries into the next colour.
TColor Rgb(int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; }

// A point time as the collection reads it: the time of day of its text.
double Czas(const TMRJ& M, int32_t n, int32_t k, const char* Nazwa)
{
    return ParseDayTime(M.AtrPunktu(n, k, Nazwa, false), kTODBrak);
}

}  // namespace

TTODPen MakePen(TColor Colour, int32_t Width, int32_t Extension, int32_t Style)
{
    return TTODPen{Colour, Width, Extension, Style};
}

TTODOptions GetDefaultOptions() { return TTODOptions{true, true, true}; }

TTODStyle GetDefaultStyle(bool Dark)
{
    TTODStyle s;
    // Black on light, white on dark; the finer grids then fade towards the background, 96 and 32
    // on dark, 160 and 220 on light.
    const TColor pierwszy = Dark ? Rgb(255, 255, 255) : 0;
    s.Grid1Pen = MakePen(pierwszy, 1, 5, 0);
    s.Grid2Pen = Dark ? MakePen(Rgb(96, 96, 96), 1, 0, 0) : MakePen(Rgb(160, 160, 160), 1, 0, 0);
    s.Grid3Pen = Dark ? MakePen(Rgb(32, 32, 32), 1, 0, 0) : MakePen(Rgb(220, 220, 220), 1, 0, 0);
    // A copy, so Grid1Pen has to be set before it; LineRowPen below depends on StationRowPen in
    // the same way.
    s.FramePen = s.Grid1Pen;
    s.NowPen = MakePen(Rgb(128, 128, 128), 2, 0, 0);
    s.BackColour = Dark ? 0 : Rgb(255, 255, 255);
    s.PastColour = Dark ? Rgb(24, 24, 24) : Rgb(240, 240, 240);
    s.StationRowPen = MakePen(Rgb(128, 128, 128), 1, 0, 0);
    s.LineRowPen = s.StationRowPen;
    s.RouteColour = Dark ? Rgb(64, 64, 64) : Rgb(192, 192, 192);
    return s;
}

void TMdTrackOccDiagram::CollectTrains(const TMRJ& M, const std::string& Post, double Start, double End,
                                       int32_t ColourMode, double TransferLimit, int32_t Selected)
{
    TMRJWykaz lista;
    M.WykazPociagow(Post, true, false, Start - 1.0 / 24.0, End + 1.0 / 24.0, lista, false);
    const TOUArrayOfString obiegi = M.EdListaObiegow();
    TMRJStylWyciagu styl;
    TMRJ::StylWyciagu(true, styl);
    Trains.clear();
    for (const TMRJWykazElem& e : lista) {
        if (e.Wykonywany) continue;
        const int32_t n = e.Indeks;
        const int32_t p = e.Punkt;
        // p is the point the list entry refers to, k the one found by the post's name. Kind and
        // number go by k, neighbours, times and track by p.
        const int32_t k = M.IndeksPunktu(n, Post);
        std::string rodz = k > 0 ? M.AtrPunktu(n, k, "rodz", true) : std::string();
        // At the first point, or when the point has no kind of its own, the kind of the whole
        // train decides.
        if (rodz.empty()) rodz = M.AtrTrasy(n, "rodz");
        if (rodz == "manewr") continue;
        TTODTrain t;
        t.TrainIndex = n;
        t.Number = k > 0 ? M.AtrPunktu(n, k, "numer", true) : std::string();
        if (t.Number.empty()) t.Number = M.NumerTrasy(n);
        t.Colour = M.KolorTrasy(n, false, ColourMode, -1, obiegi, styl);
        t.Day = e.Dzien;
        // A train starting here gets no arrival side and one ending here no departure side; the
        // merge below recognises both by those gaps.
        if (p > 0) {
            t.PrevPoint = M.NazwaPunktu(n, p - 1);
            t.PrevLine = M.AtrPunktu(n, p - 1, "linia", false);
            t.PrevDeparture = Czas(M, n, p - 1, "odj");
            t.Arrival = Czas(M, n, p, "prz");
        }
        if (p < M.LiczbaPunktow(n) - 1) {
            t.NextPoint = M.NazwaPunktu(n, p + 1);
            t.Departure = Czas(M, n, p, "odj");
            t.NextArrival = Czas(M, n, p + 1, "prz");
            // The line is stored at the point a train leaves from, hence p here and p - 1 for
            // PrevLine.
            t.NextLine = M.AtrPunktu(n, p, "linia", false);
        }
        t.Track = M.AtrPunktu(n, p, "tor", false);
        t.Selected = n == Selected;
        Trains.push_back(std::move(t));
    }

    // Turn-rounds: a train ending here continued by the train its "autozn"
    // names leaving from its track within the limit.
    if (TransferLimit != 0.0) {
        // The count holds for both loops because a merge only marks the absorbed entry; erasing
        // here would invalidate a and b.
        const std::size_t liczba = Trains.size();
        for (std::size_t h = 0; h < liczba; ++h) {
            for (std::size_t l = 0; l < liczba; ++l) {
                TTODTrain& a = Trains[h];
                TTODTrain& b = Trains[l];
                if (h == l || a.Number.empty() || b.Number.empty()) continue;
                // Equal tracks pass, two empty ones included, and so does a pair with just one
                // track known: "" goes with "3", but "1" not with "3".
                if (!(a.Track == b.Track || a.Track.empty() != b.Track.empty())) continue;
                if (!(TODJest(a.Arrival) && !TODJest(a.Departure) && TODJest(b.Departure) && !TODJest(b.Arrival)))
                    continue;
                // Times of whole seconds: a margin far below one keeps a
                // difference equal to the limit from passing by rounding.
                const double w = (b.Day + b.Departure) - (a.Day + a.Arrival);
                // Both ends are exclusive. An arrival at 23:50 on day 0 and a departure at 00:10
                // on day 1 are 20 minutes apart: a limit of 30 minutes joins them, a limit of 20
                // does not.
                if (!(w > 1e-9 && w < TransferLimit - 1e-9)) continue;
                const int32_t k = M.IndeksPunktu(a.TrainIndex, Post);
                if (k < 1) continue;
                const std::string autozn = M.AtrPunktu(a.TrainIndex, k, "autozn", false);
                const std::string obieg = M.AtrTrasy(a.TrainIndex, "obieg");
                // The link is a number written out, "n" for the number set at this point, or "o"
                // for the same circuit, which must not be empty or trains without one would all
                // match.
                const bool laczy = (!autozn.empty() && autozn == b.Number) ||
                                   (autozn == "n" && M.AtrPunktu(a.TrainIndex, k, "numer", false) == b.Number) ||
                                   (autozn == "o" && !obieg.empty() && obieg == M.AtrTrasy(b.TrainIndex, "obieg"));
                if (!laczy) continue;
                // Moves b's times onto a's day: 00:10 a day later becomes 1.0069, still after a's
                // arrival. A missing time is copied unshifted so that it stays recognisable as
                // missing.
                const double dni = static_cast<double>(b.Day) - a.Day;
                a.NextPoint = b.NextPoint;
                a.NextLine = b.NextLine;
                a.Departure = TODJest(b.Departure) ? b.Departure + dni : b.Departure;
                a.NextArrival = TODJest(b.NextArrival) ? b.NextArrival + dni : b.NextArrival;
                a.PartnerNumber = b.Number;
                a.PartnerColour = b.Colour;
                if (a.Track.empty()) a.Track = b.Track;
                b.Number.clear();
            }
        }
    }
    // Runs backwards so that an erase does not shift entries still to be checked. It runs without
    // merging too, and also removes a train for which no number was found.
    for (std::size_t i = Trains.size(); i-- > 0;) {
        if (Trains[i].Number.empty()) Trains.erase(Trains.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int32_t TMdTrackOccDiagram::FindTrackRow(const std::string& Name, bool Arrivals, bool Departures,
                                        const std::string& Line) const
{
    // The first fitting row wins, so the order of Tracks decides between a track and a neighbour
    // of the same name.
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        const TTODTrack& r = Tracks[i];
        if (!Name.empty() && Name == r.Track) return static_cast<int32_t>(i);
        if (Name.empty() && r.Track == "?") return static_cast<int32_t>(i);
        if (Name.empty() || Name != r.NeighbourPoint) continue;
        if (!(Line.empty() || r.Line.empty() || r.Line == Line)) continue;
        // A row with neither direction set serves both; one set for arrivals only is passed over
        // when just departures are asked for.
        if ((r.Arrivals && Arrivals) || (r.Departures && Departures) || (!r.Arrivals && !r.Departures))
            return static_cast<int32_t>(i);
    }
    return -1;
}

double TMdTrackOccDiagram::TimeAtX(int32_t X) const
{
    // Guards the division before anything is drawn. Columns outside the range are not clamped but
    // extrapolated: with 100..600 showing 0.25..0.5, X = 300 gives 0.35 (08:24) and X = 0 gives
    // 0.2.
    if (XStart >= XEnd) return 0.0;
    return ViewStart + static_cast<double>(X - XStart) / (XEnd - XStart) * (ViewEnd - ViewStart);
}

void TMdTrackOccDiagram::HitTest(int32_t X, int32_t Y, double& Time, int32_t& TrackIndex, std::string& TrackName,
                                 int32_t& TrainIndex, std::string& TrainText) const
{
    Time = TimeAtX(X);
    TrackIndex = -1;
    TrackName.clear();
    if (XStart <= X && X <= XEnd) {
        for (const TTODDrawnTrack& t : DrawnTracks) {
            // Two pixels of tolerance above and below; where neighbouring rows overlap through it,
            // the one drawn first is taken.
            if (t.Top - 2 <= Y && Y <= t.Bottom + 2) {
                TrackIndex = t.TrackIndex;
                TrackName = t.Track;
                break;
            }
        }
    }
    TrainIndex = -1;
    TrainText.clear();
    int32_t najblizej = 0;
    bool jest = false;
    for (const TTODDrawnTrain& t : DrawnTrains) {
        const TRect& r = t.HitRect;
        if (!(r.Left <= X && X < r.Right && r.Top <= Y && Y < r.Bottom)) continue;
        const int32_t d = std::abs((r.Left + r.Right) / 2 - X);
        // Among overlapping trains the one whose middle is horizontally nearest wins, the earlier
        // on a tie. At X = 125 a box 100..140 (distance 5) beats 110..170 (distance 15).
        if (jest && d >= najblizej) continue;
        jest = true;
        najblizej = d;
        TrainIndex = t.TrainIndex;
        TrainText = t.Text;
    }
}
