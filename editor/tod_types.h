#pragma once
// The records of the track-occupancy diagram: the track rows of a post, the
// stays of the trains at it, what the last drawing put where, the posts of
// the track lists, and the diagram's style and options.
//
// Times are days as doubles (a time of day is the fraction 0 to 1); -100000
// means no time, and a time is present when it is greater than -99999.

#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/rect.h"
#include "core/types.h"

constexpr double kTODBrak = -100000.0;
inline bool TODJest(double t) { return t > -99999.0; }

// One track row of a post.
struct TTODTrack {
    int32_t Index = 0;         // position in its post's array
    std::string Track;         // "tor" value; "?" the row of trains without a track
    float Row = 0.0f;          // row position; 0..1 once scaled for the diagram
    int32_t EntryRouteMin = -1;  // minutes held before an arrival from another point; -1 not given
    int32_t ExitRouteMin = -1;   // minutes held after a departure to another point
    std::string NeighbourPoint;  // a line track towards that route point; empty: a station track
    bool Arrivals = false;       // a line row of trains arriving from NeighbourPoint
    bool Departures = false;     // of trains departing towards it (neither flag: both)
    int32_t NextBlockMin = 0;    // minutes of the first block section (conflicts); 0 whole run
    std::string Line;            // a line row serves only trains of this (or no) "linia"
};
using TTODArrOfTrack = std::vector<TTODTrack>;

// One stay of a train at the post.
struct TTODTrain {
    int32_t TrainIndex = -1;
    std::string Number;  // empty: merged into another record
    TColor Colour = 0;
    int32_t Day = 0;     // -100000: every day whose weekday (1..7) is in Weekdays
    TOUArrayOfInteger Weekdays;
    std::string PrevPoint;
    std::string PrevLine;
    double PrevDeparture = kTODBrak;
    double Arrival = kTODBrak;
    std::string Track;
    std::string DepartureTrack;
    double Departure = kTODBrak;
    double NextArrival = kTODBrak;
    std::string NextPoint;
    std::string NextLine;
    std::string PartnerNumber;  // the train that continues this stay (turn-round)
    TColor PartnerColour = 0;
    bool Selected = false;
};
using TTODArrOfTrain = std::vector<TTODTrain>;

struct TTODDrawnTrack {
    int32_t TrackIndex = 0;
    std::string Track;
    int32_t Top = 0;
    int32_t Bottom = 0;
};
using TTODArrOfDrawnTrack = std::vector<TTODDrawnTrack>;

struct TTODDrawnTrain {
    int32_t TrainIndex = -1;
    std::string Text;
    int32_t Row = 0;
    TRect HitRect;
    TRect ConflictRect;
    bool Departing = false;  // the run from the post onto a line row
};
using TTODArrOfDrawnTrain = std::vector<TTODDrawnTrain>;

// A post of the track lists.
struct TTODPost {
    std::string Name;    // shown in lists and in the header
    std::string Abbrev;  // finds the train's point at the post
    TTODArrOfTrack Tracks;
};
using TTODArrOfPost = std::vector<TTODPost>;

// A pen: Extension is how far a vertical time line reaches beyond the plot
// (0 the plot's height, positive that much beyond it, negative only two
// outside ticks of that length).
struct TTODPen {
    TColor Colour = 0;
    int32_t Width = 1;
    int32_t Extension = 0;
    int32_t Style = 0;  // 0 solid
};
TTODPen MakePen(TColor Colour, int32_t Width, int32_t Extension, int32_t Style);

struct TTODOptions {
    bool Numbers = true;
    bool Minutes = true;
    bool Conflicts = true;
};
TTODOptions GetDefaultOptions();

struct TTODStyle {
    int32_t Grid1PerHour = 1;
    int32_t Grid2PerHour = 6;
    int32_t Grid3PerHour = 12;
    int32_t LabelsPerHour = 2;
    TTODPen Grid1Pen, Grid2Pen, Grid3Pen, FramePen, NowPen;
    TColor BackColour = 0xFFFFFF;  // a negative colour switches the fill off
    TColor PastColour = 0xF0F0F0;
    TTODPen StationRowPen;
    int32_t StationRowHeight = 8;
    TTODPen LineRowPen;
    int32_t LineRowHeight = 10;
    TColor RouteColour = 0xC0C0C0;
    int32_t LineBarWidth = 2;
    int32_t TickLength = 5;
    int32_t TickWidth = 2;
    bool BoldNumbers = true;
    int32_t LabelGap = 5;
    int32_t NumberGap = 0;
};
// The light or (Dark) the dark style.
TTODStyle GetDefaultStyle(bool Dark);
