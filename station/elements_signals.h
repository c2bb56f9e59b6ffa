#pragma once
// Element classes of the objects beside the track and in the area of the
// post: light signals, semaphores, signal gantries, indicator boards, track
// sensors, track-to-train devices, level-crossing barriers and road signals.
// Plain data on the common base of station/elements.h; the aspects, commands
// and state streams are the station model's.

#include <array>
#include <cstdint>
#include <string>

#include "core/attributes.h"
#include "core/types.h"
#include "station/elements.h"

class TUTRObjTor;
class TUTRSygn;
class TUTRObjSwob;
class TSRKUTRBaz;

// Light signal.
class TSRKSygnSw : public TSRKObjBaz {
public:
    // Set when the layout is read.
    std::string Uklad;  // lamp layout ("uk", with the W24 lamp appended)
    TSRKPolOdc PolOdc;
    float D = 0.0f;     // lateral offset
    float Dy = 0.0f;
    uint8_t Typ = 0;    // kind plus construction, 100 added when not valid for trains
    float KodUkladu = 0.0f;  // head shape (types up to 50) or crossing number
    float VMax = 0.0f;       // km/h; negative with "szlsbl"
    int16_t NrNosnika = 0;   // light signal whose mast it shares, or its gantry
    TOUArrayOfInteger Powtarzacze;

    // Run fields, kept by the aspect computation and the step.
    std::array<uint8_t, 9> LampyZad{};  // commanded lamp codes
    std::array<uint8_t, 9> Lampy = {255, 255, 255, 255, 255, 255, 255, 255, 255};  // shown lamp codes
    std::array<bool, 9> Przepalona{};
    std::array<int16_t, 9> CzasZmiany{};  // lamp change timers, ms
    int32_t OpoznNastawy = 0;
    bool NZapal = true;
    bool NJazda = false;
    bool NV100 = false;
    bool NV60 = false;
    bool NV40 = false;
    bool NNastZ = false;
    bool NNastZm = false;
    bool NNastPm = false;
    bool NManewr = false;
    bool NSz = false;
    bool NW19 = false;
    bool NW20 = false;
    bool NW24 = false;
    bool NSzW24 = false;
    bool JestSzBiale = false;
    bool JestW24 = false;
    bool ZezwJest = false;
    bool SamoPJest = false;
    bool SamoZJest = false;
    bool GrVMax = false;
    bool GrV100 = false;
    bool GrV60 = false;
    bool GrV40 = false;
    bool BialeJest = false;
    int16_t KodSyg = 0;
    int16_t W21 = 0;
    int16_t FazaZad = -1;
    int16_t FazaSzZad = -1;
    int16_t Faza = 0;
    int16_t FazaSz = 0;
    int16_t CzasPoZezw = 0;

    // Atrybuty: the model's general attributes, which keep the list of
    // crossing names ("nazwypkm") and may be extended by it.
    void Czytaj(const TUTRSygn& Rekord, TOUAttrArray& Atrybuty);
};

// Semaphore (arm signal).
class TSRKSygnKs : public TSRKObjBaz {
public:
    // Set when the layout is read.
    TSRKPolOdc PolOdc;
    float D = 0.0f;
    float Dy = 0.0f;
    uint8_t Typ = 0;
    float KonfLamp = 0.0f;  // lamp configuration 0..7 (types up to 5)
    float VMax = 0.0f;
    int16_t NrNosnika = 0;  // its gantry (types up to 9)

    // Run fields.
    std::array<uint8_t, 3> LampyZad{};
    std::array<uint8_t, 3> Lampy = {1, 1, 1};
    std::array<bool, 3> Przepalona{};
    std::array<int16_t, 3> CzasZmiany{};
    int16_t OpoznNastawy = 0;
    int16_t CzasRuchu = 1500;  // ms per unit of arm travel; 0 by distance
    bool NZapal = false;
    bool NSz = false;
    bool NNastZ = false;
    bool NNastZm = false;
    bool NNastPm = false;
    bool NW24 = false;
    bool JestSzBiale = false;
    bool JestW24 = false;
    float Ramie = 0.0f;      // arm position
    int8_t RamieZad = -2;    // target position; -2 none
    int16_t KodSyg = 0;
    int16_t WskV = 0;
    int16_t FazaZad = -1;
    int16_t FazaSzZad = -1;
    int16_t Faza = 0;
    int16_t FazaSz = 0;

    // A semaphore that carries both a distant-signal disc and the W24 lamp
    // is reported in an error box (caption "Sygnalizator kształtowy") and
    // read with the disc.
    void Czytaj(const TUTRSygn& Rekord);
};

// Signal gantry.
class TSRKBramka : public TSRKObjBaz {
public:
    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    double Szer = 0.0;  // width; negative for "pp"
    double Wys = 0.0;
    bool TypC = false;
    uint8_t Poziom = 0;  // set by the builder

    // Uklad: the parsed layout, which gives the point and heading of the
    // gantry's track position.
    void Czytaj(const TUTRObjTor& Rekord, TSRKUTRBaz& Uklad);
};

// Indicator board.
class TSRKWsk : public TSRKObjBaz {
public:
    std::string Znacznik;  // tag in the list of what lies ahead of a train
    TSRKPolOdc PolOdc;
    float D = 0.0f;
    float Dy = 0.0f;
    // 0 W4, 1 W5, 2 D1, 3 hidden W4, 4 hidden W5, 5 speed change,
    // 6 end plus, 7 end minus, 8 level crossing, 9 kilometre post.
    uint8_t Typ = 0;
    float Wart1 = 0.0f;
    float Wart2 = 0.0f;
    int32_t LMin = 0;
    int32_t LMax = 0;
    bool SzlBl2k = true;
    int16_t KodSyg = 0;

    // Atrybuty: the model's general attributes (lists "nazwypw4" and
    // "nazwypkm"), which may be extended.
    void Czytaj(const TUTRObjTor& Rekord, TOUAttrArray& Atrybuty);
};

// Track sensor.
class TSRKCT : public TSRKObjBaz {
public:
    TSRKPolOdc PolOdc;
    bool Widoczny = false;
    TOUArrayOfInteger ItWjazd;   // vacancy sections of "lo1" (builder)
    TOUArrayOfInteger ItWyjazd;  // vacancy sections of "lo2" (builder)
    int32_t NrSymb = -1;
    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    int32_t Poziom = 0;
    bool OstKier = false;  // the last train passed with positive speed
    std::string OstPoc;    // number of the last train; at most 64 characters
    int32_t CzasTrzym = 0;

    void Czytaj(const TUTRObjTor& Rekord);
};

// Track-to-train device (train protection magnet, balise).
class TSRKTorPoj : public TSRKObjBaz {
public:
    TSRKPolOdc PolOdc;
    int32_t NrSymb = -1;
    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    int32_t Poziom = 0;

    void Czytaj(const TUTRObjTor& Rekord);
};

// Level-crossing barrier.
class TSRKRg : public TSRKObjBaz {
public:
    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    uint8_t Poziom = 0;
    float Dlugosc = 0.0f;  // arm length; negative for "typ" "p"
    int16_t CzasZamk = 0;  // ms to close
    float Pol = 0.0f;      // 0 open .. 1 closed
    uint8_t Rozkaz = 255;  // 1 close, 0 open, 255 none
    bool Rez1 = false;
    bool UszBrakKontrOtw = false;
    bool UszBrakKontrZamk = false;
    bool KontrZamk = false;
    bool KontrOtw = false;

    void Czytaj(const TUTRObjSwob& Rekord);
};

// Road signal of a level crossing.
class TSRKSygnDr : public TSRKObjBaz {
public:
    double X = 0.0;
    double Y = 0.0;
    double Kat = 0.0;
    uint8_t Poziom = 0;
    uint8_t Uklad = 0;     // "1k" 0, "2k" 1, "1k1l" 2, "1k1p" 3, "2k2" 4
    int32_t Migniec = 60;  // flashes per minute
    int16_t Faza1 = 0;
    int16_t Faza2 = 0;
    bool Wlacz1 = false;
    bool Wlacz2 = false;
    bool Przepal1 = false;
    bool Przepal2 = false;
    uint8_t Ok1 = 1;  // 0 bulb burnt out, 1 dark, 2 lit
    uint8_t Ok2 = 1;
    uint8_t Swieci1 = 0;
    uint8_t Swieci2 = 0;

    void Czytaj(const TUTRObjSwob& Rekord);
};
