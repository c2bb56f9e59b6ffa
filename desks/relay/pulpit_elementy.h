#pragma once
// The records of the desk control (desks/relay/pulpit.h): one record per
// element kind, its metrics, and the plate and label records that the owner
// hangs on the desk. Field widths are those of the saved state and of the
// state telegram, so the wrap-around of a 16-bit countdown or an 8-bit code
// is the stored one.
//
// Positions: buttons and lamps stand on grid positions (thirds of a grid
// cell, a negative value an absolute pixel), counters and slot lamps on cell
// positions (whole cells, a negative value an absolute pixel); gauges,
// animations and levers are plain pixels. TPulpit::KnaPozycje and
// TPulpit::KomDoPozycji turn them into pixels.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

// i is an index of the array.
template <typename T>
bool WZakresie(const std::vector<T>& Tablica, int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(Tablica.size());
}

// Rounding to the nearest integer, halves to even (limited to the 32-bit
// range).
inline int32_t Zaokr(double v)
{
    return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

// Pixel positions and sizes are kept within +-2^24, far beyond any desk, so
// that sums of a few of them never overflow whatever a layout file says.
constexpr int32_t MaksPiksel = 1 << 24;
inline int32_t Piksel(double v)
{
    return static_cast<int32_t>(std::clamp(v, -static_cast<double>(MaksPiksel), static_cast<double>(MaksPiksel)));
}

// Button positions: 1 pressed, -1 pulled, 0 free.
constexpr int8_t PozWcisniety = 1;
constexpr int8_t PozWyciagniety = -1;
constexpr int8_t PozWolny = 0;

// A push button, pull button or two-position switch of the desk.
// Types: 0 press and pull, 1 press, 2 pull, 3..5 as 0..2 but sealed when
// loaded, 6 two-position switch, 7 sealed switch, 8 press, also by sweeping.
struct TPtPrzycisk {
    std::string Nazwa;
    int16_t X = 0;  // grid position of the centre
    int16_t Y = 0;
    int16_t Typ = 0;
    int16_t Rozm = 0;    // radius of a round button, width of a rectangular one
    int16_t Wys = 0;     // 0 round, else the height of a rectangular one
    int16_t WzorPl = 0;  // seal picture 0..4
    int16_t CzWcisn = 0;       // press delay, ms; negative: also a hold event
    int16_t CzWyc = 0;         // pull delay, ms; negative: also a hold event
    int16_t CzZwolnWcisn = 0;  // release delay after a press, ms
    int16_t CzZwolnWyc = 0;    // release delay after a pull, ms
    int16_t CzRuch = 0;        // ms the hand stays on a switch that moved
    int16_t CzStan = 0;        // ms until the input position takes effect
    int16_t CzZwoln = 0;       // ms of a release
    bool TrzWcisn = false;     // held pressed by the user (a switch: on)
    bool TrzWyc = false;       // held pulled by the user (a switch: off)
    bool ZdalWcisn = false;    // forced pressed from outside
    bool ZdalWyc = false;      // forced pulled from outside
    bool DodWcisn = false;     // pressed by a loaded state only
    bool DodWyc = false;       // pulled by a loaded state only
    bool Plomba = false;       // sealed
    bool ZatrzShift = false;   // latched: stays held after the mouse lets go
    bool MiejscePl = false;    // standard round shape: the seal is drawn
    int8_t Stan = 0;           // effective position
    int8_t StanWe = 0;         // input position
    int8_t StanZgl = 0;        // last reported position
    int32_t NrReki = 0;        // 0 no hand; the parity picks the picture
    bool ZglZwoln = false;     // report one release at the next step
    uint8_t TrzymTlg = 0;      // held state last sent: 0, 1 pressed, 2 pulled
    bool ShiftDozwWcisn = false;  // a press latches without Shift
    bool ShiftDozwWyc = false;    // a pull latches without Shift
    int8_t StanZatrz = 0;      // position kept after a forced release
    int32_t CzZatrz = 0;       // ms StanZatrz is kept
};

// Types 6 and 7 are two-position switches.
inline bool Przelacznik(const TPtPrzycisk& p) { return p.Typ == 6 || p.Typ == 7; }

// An indicator lamp. Codes 2k and 2k + 1 are colour k dark and lit.
struct TPtKontrolka {
    std::string Nazwa;
    int32_t X = 0;  // grid position of the centre
    int32_t Y = 0;
    int32_t Kolor = 0;   // row of the lamp sprite sheet
    int32_t Orient = 0;  // sprite orientation 0..7
    uint8_t Kod = 0;     // code shown: the sprite column
    uint8_t KodMig = 0;  // lit code of the blink cycle
    bool Miga = false;
    bool KolorZm = false;  // colour-settable: dark is 0, any odd code may be set
    bool Jeden11 = false;  // lit code 1 is shown as 11
    uint8_t Spalone = 0;   // burnt bulbs: bulb k >= 1 when bit k - 1 is set
    int16_t FazaMig = 0;   // blink phase, ms
};

// A drum counter. Kinds 0, 1, 2 show five digits (2 with the neighbouring
// drum rows), 3 four digits, 4 and above six digits.
struct TPtLicznik {
    std::string Nazwa;
    int32_t X = 0;  // cell position
    int32_t Y = 0;
    int32_t Rodzaj = 0;
    int32_t Wartosc = 0;
    int32_t WartoscPocz = 0;  // the count of the layout file
    bool Wlaczony = false;    // input on; the count advances when it goes off
};

// A slot lamp, and each slot of a slot group. States 0 dark, 1, 2, 4 lit.
// Kinds 0..11 ordinary rows, 12..17 single-colour shapes.
struct TPtSzczelina {
    std::string Nazwa;
    int32_t X = 0;  // cell position of the top-left corner
    int32_t Y = 0;
    int32_t Rodzaj = 0;
    int32_t Opozn = 0;   // ms until StanOcz is shown
    int32_t Orient = 0;  // sprite orientation 0..7
    uint8_t Stan = 0;
    uint8_t StanMig = 0;  // state of the lit half of the blink cycle
    uint8_t StanOcz = 0;  // state waiting for Opozn
    bool Miga = false;
    bool Zam3 = false;    // state 1 is drawn with sprite column 3
    uint8_t Spalone = 0;  // burnt bulbs: the bulb of state k when bit k - 1 is set
    uint16_t FazaMig = 0;
    int32_t Jasnosc = 0;  // brightness shift -20..20 of the lit picture
};

// Several slots that always show one state (their own Stan, StanMig,
// StanOcz, Miga, Opozn and FazaMig are unused).
struct TPtGrSzczelin {
    std::string Nazwa;
    std::vector<TPtSzczelina> Szczeliny;
    int32_t Opozn = 0;
    uint8_t Stan = 0;
    uint8_t StanMig = 0;
    uint8_t StanOcz = 0;
    bool Miga = false;
    uint16_t FazaMig = 0;
};

// A pointer instrument over a rectangle of the desk picture (pixels).
struct TPtMiernik {
    std::string Nazwa;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
    int32_t OsX = 0;  // pointer pivot inside the rectangle
    int32_t OsY = 0;
    int32_t Dl = 0;   // pointer length
    int32_t Kolor = 0;
    int32_t ObrX = -1;  // overlay picture in the add-on sheet; -1 none
    int32_t ObrY = -1;
    int32_t PozTla = 0;  // x of the saved background in the gauge strip
    float KatMin = 0.0f;  // radians at value 0
    float KatMax = 0.0f;  // radians at value 1
    float Pokazana = -1.0f;  // value last drawn; -1 never drawn
    float Docelowa = 0.0f;   // value ordered, 0..1
    float Szybkosc = 0.0f;   // how slowly the pointer follows; <= 0 at once
    float Grubosc = 0.0f;    // width at scale 1; negative: an arrow pointer
};

// A picture of several frames cut from the add-on sheet.
// Uklad: 0 frames side by side, 1 one below the other, n >= 2 n per row.
struct TPtAnimacja {
    std::string Nazwa;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
    int32_t ZrX = 0;  // frame 0 in the add-on sheet
    int32_t ZrY = 0;
    int32_t Klatek = 0;
    int32_t Uklad = 0;
    uint8_t Klatka = 0;
    uint8_t KlatkaPop = 0;
    uint8_t KlatkaPocz = 0;
    int16_t FazaMig = 0;
    float Miganie = 0.0f;  // 0 steady, 1 frames 0 and 1 alternate, 2 twice as fast
    bool Uszk = false;     // faulty: frame 0 is shown
};

// A rectangle of the desk picture that reports clicks.
struct TPtWihajster {
    std::string Nazwa;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
};

// A plate type: its picture in the add-on sheet and the offset of its left
// hook (0, 0: no strings).
struct TPtTypTabl {
    int32_t Szer = 0;
    int32_t Wys = 0;
    int32_t ZrX = 0;
    int32_t ZrY = 0;
    int32_t HakX = 0;
    int32_t HakY = 0;
};

// Plate anchors: Kotw >= 0 a free point (the centre at scale 1), else the
// element KotwY of one of these kinds.
constexpr int32_t KotwPrzycisk = -1;
constexpr int32_t KotwWihajster = -2;
constexpr int32_t KotwAnimacja = -3;

// A plate hung by the owner. X, Y: the top-left corner at the current scale.
struct TPtTabliczka {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Kotw = 0;
    int32_t KotwY = 0;
    int32_t Typ = 0;  // plate type; negative: not shown
};

// The longest font name and label line kept (a short string).
constexpr size_t DlKrotkiegoTekstu = 32;

// The font size in points of a label at a scale: RozmCz * Skala rounded,
// kept within 1..500 so that a label of a damaged saved state still draws.
inline int32_t PunktyOpisu(int32_t RozmCz, float Skala)
{
    return std::clamp(Zaokr(RozmCz * static_cast<double>(Skala)), 1, 500);
}

// A text label added by the owner: centred on (Kotw, KotwY) at scale 1;
// X, Y, Szer, Wys: its box at the current scale.
struct TPtOpis {
    int32_t Kotw = 0;
    int32_t KotwY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
    int32_t KolorTla = 0;
    int32_t KolorTekstu = 0;
    int32_t RozmCz = 0;    // font size at scale 1, points
    int32_t Margines = 0;  // top margin at scale 1
    std::string Czcionka;
    bool Gruba = false;
    bool Ramka = false;
    TOUArrayOfString Wiersze;
};

// The 29 sizes of the desk's sprites and layout, in the order of
// TPulpit::UstawMetryki; the defaults are those of scale 1.
struct TPtMetryki {
    int32_t KrokSiatki = 38;  // grid and slot cell pitch; slot sprite is one less
    int32_t KrokPoz = 10;     // distance of the three positions in a grid cell
    int32_t PrzesPoz = 9;     // offset of the first position
    int32_t RozmKn = 13;      // lamp sprite size
    int32_t RPrz = 5;         // button radius when the layout gives none
    int32_t LnZrX = 144;      // counter digit strip in the lamp sheet
    int32_t LnZrY = 110;
    int32_t LnSzerCyfry = 5;
    int32_t LnWysCyfry = 7;
    int32_t LnKrokZr = 4;     // pitch of the digits in the strip
    int32_t LnObrot = 3;      // how far a rolling digit is shown moved up
    int32_t Ln0X = 8;
    int32_t Ln0Y = 13;
    int32_t LnKrok = 4;       // digit pitch of kinds 0..2
    int32_t Ln1X = 8;
    int32_t Ln1Y = 14;
    int32_t Ln2X = 8;
    int32_t Ln2Y = 14;
    int32_t Ln3X = 7;
    int32_t Ln3Y = 15;
    int32_t Ln3Krok = 5;
    int32_t Ln4X = 6;
    int32_t Ln4Y = 9;
    int32_t Ln4Krok = 4;
    int32_t LnBeben = 6;      // kind 2: how the partial drum digits are cut
    int32_t LnWysPaska = 4;   // kind 2: height of the partial drum rows
    int32_t SzerPl = 25;      // seal sprite size
    int32_t WysPl = 31;
    int32_t PrzesPl = 6;      // seal sprite top above the button centre

    static constexpr size_t Liczba = 29;
    static TPtMetryki Z(const std::array<int32_t, Liczba>& M);
    std::array<int32_t, Liczba> Tablica() const;
};
