#pragma once
// The records of the trains and of the stop-at-distance entries that the
// station model keeps by value (TSRK::FSklady, TSRK::FStojWOdl). The train
// simulation owns their meaning and adds its own fields here; the station
// model reads only the fields below.

#include <cstdint>
#include <string>
#include <vector>

#include "station/elements.h"

// One axle. The place on the track comes first, laid out as a TSRKPolOdc
// (Nr: element, T: position along it, -1.0 off the track; Odwr: faces
// against the element; Rodzaj: 0 off the track, 1 track piece, 2 switch main
// branch, 3 diverging branch), so that an axle serves directly as a place.
struct TSRKOs : TSRKPolOdc {
    double x = 0.0;        // world coordinates of the axle
    double y = 0.0;
    double kurs = 0.0;     // heading of the track at the axle, radians
    double kursRys = 0.0;  // heading used for drawing
    int8_t poziom = 0;     // level byte of the element under the axle; 0 off the track
};

// One vehicle group of a train.
struct TSRKPocGrupa {
    std::string opis;       // description, at most 64 bytes: vehicle type and "[name=value]" groups
    uint8_t liczbaOsi = 0;  // number of axles
    uint8_t rodzaj = 0;     // 0 wagons, 1 non-electric traction unit, 2 electric traction unit
};

// One train, shunting movement or standing consist.
struct TSRKSklad {
    std::string nazwa;  // train number, at most 64 bytes; the key of the lookups by name
    // 0 wagons without traction, 1 standing consist, 2 active with a
    // non-electric traction unit, 3 active with electric traction only.
    uint8_t tryb = 0;
    std::vector<TSRKOs> osie;          // from the first axle to the last
    std::vector<TSRKPocGrupa> grupy;   // from the first axle's end to the last
};

// Stop-at-distance entry: train nazwa stops odl metres before element.
struct TSRKStojWOdl {
    std::string nazwa;    // train number
    std::string element;  // signal or indicator name
    float odl = 0.0f;     // metres; negative: measured from the train's rear
    bool zrealizowany = false;  // the train's look-ahead has applied it
};
