#pragma once
// Element classes of the station model: the common base, the track position
// record, and the track itself (track pieces, switches, sections, derailers)
// with the objects the layout builder attaches to track pieces.
//
// The classes are plain data: the constructors set the defaults and the
// classes read from the layout fill themselves from their layout record with
// Czytaj. Everything else (commands, the simulation step, drawing, state
// streams) is done by the station model on these fields.
//
// Units: metres in the layout plane (y up), radians, milliseconds, km/h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/attributes.h"
#include "core/geometry.h"
#include "core/types.h"
#include "core/view.h"

class TORVABaseObj;
struct TUTRPolOdc;
class TUTRBezier;
class TUTRBezierZwr;
class TUTRSekc;
class TUTRWk;

// A position on a track element.
struct TSRKPolOdc {
    int16_t Nr = 0;      // track piece (Rodzaj 1) or switch (2, 3) index; -1 none
    float T = 0.0f;      // curve parameter 0..1 along the element
    bool Odwr = false;   // faces against the curve's direction
    uint8_t Rodzaj = 0;  // 1 track piece, 2 switch main branch, 3 switch diverging branch
};

// Common base of every station element.
class TSRKObjBaz {
public:
    std::string Nazwa;   // unique name (the layout record's UName)
    std::string Nazwa2;  // second name (the record's RName)
    TOUAttrArray Atr;    // the layout record's attributes

    // The number of Tekst in the list kept in the attribute NazwaListy of
    // Atrybuty: 0 for an empty text, the value of a text that converts as
    // an integer, otherwise 1 + its place in the list (appended first when
    // missing). The list holds the texts separated by "|".
    static int32_t KodNazwy(const std::string& Tekst, TOUAttrArray& Atrybuty, const std::string& NazwaListy);

protected:
    // Names and attributes from the layout record: the attributes are
    // copied, or taken over from the record a TSRKOddanieAtrybutow hands over.
    void CzytajBaz(const TORVABaseObj& Rekord);

    // Attribute reads by folded name, with defaults.
    std::string AtrStr(std::string_view Klucz, std::string_view Domyslna) const;
    int32_t AtrInt(std::string_view Klucz, int32_t Domyslna) const;
    double AtrFloat(std::string_view Klucz, double Domyslna) const;
    bool AtrBool(std::string_view Klucz, bool Domyslna) const;
    // The attribute is present with a non-empty value.
    bool AtrJest(std::string_view Klucz) const;

    // A placed object's position: the resolved index, T limited to
    // 0.00001..0.99999, the reversed flag and the kind.
    static TSRKPolOdc PolOdcZ(const TUTRPolOdc& Pol);
    // Nearest integer, halves to even; values beyond the 64-bit range are
    // held at its ends and NaN gives 0, so narrowing never meets an
    // unrepresentable value.
    static int64_t Zaokraglij(double Wartosc);
    // Gradient force per unit mass (m/s^2) of a gradient in per mille.
    static float PrzyspieszenieSpadku(double Promile);
};

// While it lives, the element read from this record takes the record's
// attributes instead of copying them (the record is left without any): the
// layout build hands over each record it does not read again. One record at
// a time; used from the user-interface thread only.
class TSRKOddanieAtrybutow {
public:
    explicit TSRKOddanieAtrybutow(TORVABaseObj& Rekord);
    ~TSRKOddanieAtrybutow();
    TSRKOddanieAtrybutow(const TSRKOddanieAtrybutow&) = delete;
    TSRKOddanieAtrybutow& operator=(const TSRKOddanieAtrybutow&) = delete;
};

// Track piece: one cubic Bezier curve.
class TSRKOdc : public TSRKObjBaz {
public:
    TNXMPoint2D P0, P1, P2, P3;
    // Object attached by the builder: 0 none, 1 joint, 3 track brake,
    // 4 track circuit, 5 turntable, 6 transfer table, 7 radar, 8 EON.
    uint8_t RodzajObj = 0;
    int16_t NrIt = -1;   // track-vacancy section
    int16_t NrObj = -1;  // read by the simulation step
    uint8_t Poziom = 0;  // drawing level; bit 7 marks a hidden piece
    bool Elektr = false;
    float PrzyspSpadku = 0.0f;
    float Dlugosc = 0.0f;  // sum of 50 chords
    float Promien = 0.0f;  // radius, 0 for straight (limit 10000)
    TOURectF Obrys;
    TOUArrayOfInteger Sekcje;  // sections running over the piece
    bool WSekcji = false;

    void Czytaj(const TUTRBezier& Rekord);
};

// The drive command of a switch or derailer when no throw is commanded.
constexpr uint8_t BrakRozkazu = 255;
// How long a drive's indication holds after its blades leave an end, ms.
constexpr int16_t OpoznienieWskazania = 200;

// Switch: main branch P0, P1, P2, P3; diverging branch P0, P1, P4, P5.
class TSRKZwr : public TSRKObjBaz {
public:
    TNXMPoint2D P0, P1, P2, P3, P4, P5;
    int16_t NrIt = -1;
    int16_t NrPow = -1;  // the other half of a paired switch
    int16_t CzasPrzest = 0;  // throwing time, ms
    int16_t NrNN = -1;   // -1 no NN group, -2 hand-operated, else the group
    bool Elektr = false;
    bool Nierozpr = false;
    uint8_t Poziom = 0;
    float PrzyspSpadku = 0.0f;
    int8_t RodzajRecz = -1;  // hand-operated kind: 0 r, 1 rp, 2 rm, 3 ro, -1 electric
    float Dlugosc = 0.0f;
    float Promien = 0.0f;
    float PromienOdg = 0.0f;
    bool Prawa = false;  // the diverging branch turns clockwise
    int16_t CzasBlok = 0;
    int16_t CzasPracy = 0;
    int16_t OpoznKontroli = 0;
    uint8_t OpoznStartu = 0;
    float Pol = 0.0f;  // 0 plus, 1 minus
    float MinTPlus = 1.0f;
    float MinTMinus = 1.0f;
    float LimitPlus = 1.0f;
    float LimitMinus = 1.0f;
    uint8_t Rozkaz = BrakRozkazu;  // 0 to plus, 1 to minus
    bool Korbowanie = false;
    bool Zablokowana = false;
    bool Nastawiana = false;
    bool Rez1 = false;
    bool ZamekPlus = false;
    bool ZamekMinus = false;
    bool Odmknieta = true;
    bool NastPlus = true;
    bool NastMinus = false;
    bool JestWPlus = false;
    bool JestWMinus = false;
    bool JestNieust = false;
    bool JestKontrPlus = false;
    bool JestKontrMinus = false;
    bool JestPlus = false;
    bool JestMinus = false;
    bool UszBrakPracy = false;
    bool Rez2 = false;
    bool UszMech = false;
    bool PomKroku = false;
    bool UszBrakKontrPlus = false;
    bool UszBrakKontrMinus = false;
    bool UszChwBrakKontr = false;
    uint8_t Ln = 0;
    bool RecznaP = false;
    bool RecznaM = false;
    TOURectF Obrys;
    TOUArrayOfInteger Sekcje;
    bool WSekcji = false;

    void Czytaj(const TUTRBezierZwr& Rekord);
};

// One segment of a section, on one element.
struct TSRKSekcSegm {
    TSRKPolOdc Od;
    TSRKPolOdc Do;
    bool WolnyOd = false;  // the start is not joined to another segment
    bool WolnyDo = false;  // the end is not joined to another segment
    float Dlugosc = -1.0f;
    float Pozycja = -1.0f;  // distance of the start from the section's start; -1 not placed
};

// Section: a named chain of track segments.
class TSRKSekc : public TSRKObjBaz {
public:
    std::string Typ;  // "vogr" speed restriction, "losi" axle-counter section, ...
    std::vector<TSRKSekcSegm> Segm;
    float Dlugosc = -1.0f;
    int32_t VOgr = 0;  // speed limit, km/h ("vogr" only)
    bool Czolo = false;
    bool Jednokier = false;
    bool Man = false;
    int32_t LMin = 0;
    int32_t LMax = 0;

    void Czytaj(const TUTRSekc& Rekord);
};

// Derailer on a track piece or switch branch.
class TSRKWk : public TSRKObjBaz {
public:
    TSRKPolOdc PolOdc;
    int16_t NrPow = -1;  // the other derailer of a double derailer
    int16_t CzasPrzest = 0;
    int16_t NrNN = -1;
    uint8_t Strona = 0;  // "p" 0, "l" 1, "pp" 2, "lp" 3
    bool OtwPl = false;  // the plus end position is 1
    int8_t RodzajRecz = -1;
    uint8_t OpoznStartu = 0;
    float Pol = 0.0f;
    uint8_t Rozkaz = BrakRozkazu;
    int16_t CzasPracy = 0;
    int16_t OpoznKontroli = 0;
    bool Korbowanie = false;
    bool Nastawiana = false;
    bool Rez1 = false;
    bool Odmknieta = true;
    bool NastPlus = false;
    bool NastMinus = false;
    bool JestWPlus = false;
    bool JestWMinus = false;
    bool JestKontrPlus = false;
    bool JestKontrMinus = false;
    bool JestPlus = false;
    bool JestMinus = false;
    bool JestNieust = false;
    bool UszBrakPracy = false;
    bool Rez2 = false;
    bool UszMech = false;
    bool UszBrakKontrPlus = false;
    bool UszBrakKontrMinus = false;
    bool UszChwBrakKontr = false;
    uint8_t Ln = 0;
    bool RecznaP = false;
    bool RecznaM = false;

    void Czytaj(const TUTRWk& Rekord);
};

// ---- Objects the layout builder creates from track-piece attributes ----

// Track-vacancy section.
class TSRKIt : public TSRKObjBaz {
public:
    int32_t LiczbaPunktow = 0;  // counting points referring to it; above 0: axle counter
    int32_t NrStyk = -1;        // the joint whose counter commands go out
    TNXMPoint2D PktL, PktP;     // left and right end points
    int16_t LiczbaOsi = 0;      // axles on it (10000 added while occupancy is forced)
    int16_t LiczbaOsiZgl = 0;   // the count at the last counter command
    bool SymZaj = false;
    bool WykazZaj = false;
    bool ZajPozost = false;
    bool ZajPozostJest = false;
    bool UsterkaLicznika = false;
    bool Miganie = false;
    bool Wolny = false;        // last reported free state
    int32_t Odliczanie = 0;    // countdown, ms
    TOUArrayOfInteger Poc;     // trains on the section
    bool Niedomiar = false;
    bool ZerWstepne = false;
    int32_t CzujZer = -1;
    bool Zerowany = false;

    // The free state to report differs from the axles on it, or a reset
    // is to be reported.
    bool DoZgloszenia() const { return Zerowany || Wolny == (LiczbaOsi != 0); }
};

// NN group of electrically driven switches and derailers.
class TSRKNN : public TSRKObjBaz {
public:
    bool Wlaczone = false;
    int32_t StanA = 0;
    int32_t StanB = 0;
};

// Joint or counting point.
class TSRKStyk : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    bool CalaDs = false;
    float D = 0.0f;
};

// Track brake.
class TSRKHamTor : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    float Opozn = 0.0f;  // deceleration, m/s^2
    float StanA = 0.0f;
    float StanB = 0.0f;
};

// Speed radar.
class TSRKRadar : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    float V = 0.0f;
};

// Track circuit.
class TSRKObwTorK : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    float Dlugosc = 0.0f;
};

// Turntable.
class TSRKObrotn : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    float Pol = 0.0f;
    float StanA = 0.0f;
    float StanB = 0.0f;
};

// Transfer table.
class TSRKPrzes : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    float Dl = 0.0f;
    float Dp = 0.0f;
    float Pol = 0.0f;
    float StanA = 0.0f;
    float StanB = 0.0f;
};

// EON object.
class TSRKEON : public TSRKObjBaz {
public:
    int16_t NrOdc = 0;
    int32_t NrSygn = -1;  // light signal named by "eon.USyg"
    bool Pw1 = false;
    bool Pw2 = false;
    bool W1 = false;
    bool W2 = false;
    std::string OstPoc;  // at most 64 characters
};

// Kept only for the state stream: no layout creates one.
class TSRKOSK : public TSRKObjBaz {
public:
    int32_t Stan = 0;
};
