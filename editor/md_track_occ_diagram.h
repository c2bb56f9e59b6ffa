#pragma once
// The track-occupancy diagram of one post: its track rows, the stays of the
// trains collected for a time window (a terminating train merged with the
// train leaving from its track), the drawing (editor/draw) and what lies
// under a pixel of the last drawing.

#include <cstdint>
#include <string>

#include "core/rect.h"
#include "editor/tod_types.h"

class TMRJ;
class TOUCanvas;

class TMdTrackOccDiagram {
public:
    int32_t TerminatingMin = 5;  // a train ending at the post shows this long after its arrival
    int32_t OriginatingMin = 5;  // a train starting there this long before its departure
    TTODArrOfTrack Tracks;
    TTODArrOfTrain Trains;
    TTODArrOfDrawnTrack DrawnTracks;
    TTODArrOfDrawnTrain DrawnTrains;
    double ViewStart = 0.0;
    double ViewEnd = 0.0;
    int32_t XStart = 0;
    int32_t XEnd = 0;
    bool UndefinedTracks = false;

    // Tracks := a copy of the rows (rows scaled to 0..1).
    void SetTracks(const TTODArrOfTrack& ATracks) { Tracks = ATracks; }
    // Trains := the stays at the post (its short name) of the trains passing
    // it from Start - 1 h to End + 1 h; colours by the mode; stays merged
    // within TransferLimit days (0: none); Selected the selected train.
    void CollectTrains(const TMRJ& M, const std::string& Post, double Start, double End, int32_t ColourMode,
                       double TransferLimit, int32_t Selected);
    // Draws into the plot rectangle of the canvas (editor_draw); the canvas's
    // pen, brush and font come back as they were.
    void Draw(TOUCanvas& Canvas, const TRect& Plot, double Start, double End, double Current,
              const TTODStyle& Style, TTODOptions Options);
    // What the last drawing put at the pixel: the time, the track row (index
    // and name, -1 and empty when none) and the train (index and text).
    void HitTest(int32_t X, int32_t Y, double& Time, int32_t& TrackIndex, std::string& TrackName,
                 int32_t& TrainIndex, std::string& TrainText) const;
    // The time of a pixel column of the last drawing; 0 without one.
    double TimeAtX(int32_t X) const;
    // The row of a track name, or with an empty name the "?" row, or the line
    // row towards that point for arrivals or departures on that line; -1.
    int32_t FindTrackRow(const std::string& Name, bool Arrivals, bool Departures, const std::string& Line) const;
};
