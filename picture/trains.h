#pragma once
// What the station picture makes of a train without a canvas: whether it can
// be drawn at all, the level it is drawn on, its end lamps, and the texts of
// its labels (vehicle labels, the debug label, the speed-limit lines).
//
// Reads the model and the train record only.

#include <cstdint>
#include <string>

#include "station/srk.h"
#include "station/srk_trains.h"

// The picture follows a train's axles and names its vehicles by group: a
// train without an axle or without a vehicle group (a record read from a
// saved state or left by coupling may be one) is not drawn at all.
bool PocDoRysowania(const TSRKSklad& P);

// The level a train is drawn on, so that it passes over or under a bridge:
// the highest of -1, the level of every axle and the level of the element
// that adjoins its first or last axle near an end (FPoziomSasiada; none
// counts as -1). The train must have an axle.
int32_t PoziomPoc(const TSRK& Model, const TSRKSklad& P);

// Colours of the end lamps.
inline constexpr int32_t KLampaBrak = -1;
inline constexpr int32_t KLampaCzerwona = 0x0000FF;
inline constexpr int32_t KLampaBiala = 0xFFFFFF;

// The four end lamps of a train: front right and left, rear right and left
// (front is the first axle's end), each KLampaBrak or a lamp colour.
struct TLampyPoc {
    int32_t PrzodP = KLampaBrak;
    int32_t PrzodL = KLampaBrak;
    int32_t TylP = KLampaBrak;
    int32_t TylL = KLampaBrak;
    bool operator==(const TLampyPoc&) const = default;
};

// The end lamps a train shows. A crewed active train (tryb above 1, lamp
// timer above 9000 ms) lights them by its indicators: as a train (wskm below
// -1000) red at the end wskk points to (below -1000 the front, above 1000
// the rear) and white at the other, one of the white pair red with
// JednoCzerwone; when shunting (wskm above 1000) one white lamp per end, on
// the side a "[1k]" (right) or "[-1k]" (left) marker of the end vehicle's
// description names, else on the side wskk's sign gives when |wskk| is
// above 1000. An end vehicle without traction shows no white lamps unless it
// is a "push-pull" control vehicle; red pairs stay. A parted train
// (rozerwany) drops its red pairs (1) or shows red at the rear (2) or front
// (3). The train must have a vehicle group.
TLampyPoc LampyPoc(const TSRKSklad& P);

// A vehicle group's label in debug mode: "[g] " + description + " typ=W",
// " typ=NE", " typ=E" or " typ=?" by traction kind (none, non-electric,
// electric, other).
std::string OpisGrupyDebug(const TSRKPocGrupa& G, int32_t Nr);

// The debug label of train Nr: its index, number and inner state, fields
// that do not hold their idle value only.
std::string OpisDebugPoc(const TSRKSklad& P, int32_t Nr);

// Speed limit k of the track ahead as "vogr=" speed " d=" distance, both
// rounded to integers.
std::string OpisOgraniczenia(const ogrPrzed& O);
