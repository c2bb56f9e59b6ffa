#pragma once
// The screen layout file ".mon" of a workstation post: which pictures of
// the post's diagram exist (a centre and a zoom factor each) and which
// screen windows the workstation opens (number, place, size, frame mode,
// the picture shown or the event register, the bitmap size). The three
// workstation kinds share the format and the rules; CzytajMon runs the
// lines, UstawObrazMon and UstawOknoMon keep the picture and window tables
// by the rules, as plain functions of the desktop rectangle and the height
// of a menu bar. The windows themselves are the workstations' own.
//
// Keywords are compared with exact case; other lines are ignored. A line
// that lacks a field its keyword reads, and an empty line, raise the line
// tokenizer's missing-field error (TORVATextFileLineReader._Read). Numbers
// that are not numbers read 0. User-interface thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/rect.h"
#include "core/types.h"

enum class TRodzajStanowiska { EB3, EB300, C900 };

// A picture: the diagram seen from centre (X, Y) in diagram units at Zoom
// times the diagram's base scale.
struct TObrazMon {
    std::string Nazwa;
    float X = 0.0f;
    float Y = 0.0f;
    float Zoom = 1.0f;

    bool operator==(const TObrazMon&) const = default;
};

// One "okno" line as read: Obraz -1 asks for the register window; BmpSzer
// and BmpWys are the bitmap size current at the line; Opcje the ninth field
// of an EB300 line ("" otherwise).
struct TLiniaOknaMon {
    int32_t Nr = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t BmpSzer = 1024;
    int32_t BmpWys = 768;
    std::string Tryb;
    int32_t Obraz = 0;
    std::string Opcje;
};

// What the reader calls for each line.
struct TObslugaMon {
    std::function<void(int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom)> UstawObraz;
    std::function<void(const TLiniaOknaMon& Linia)> UstawOkno;
};

// Runs the lines in order with a fresh reader state (bitmap 1024 x 768,
// zoom 1.0, no register window): "bmp W H Z" sets the bitmap and zoom for
// the lines after it, "obraz n name x y" a picture, "okno n x y w h mode
// picture" a window. The EB3 and C900 readers take the first "r" (any case)
// in the picture field as the register window and every other value as an
// integer; the EB300 reader always reads an integer and the options field
// when the line has one.
void CzytajMon(const TOUArrayOfString& Linie, TRodzajStanowiska Rodzaj, const TObslugaMon& Obsluga);

// Picture Nr: appended when Nr is the number of pictures, replaced when it
// names one, ignored otherwise.
void UstawObrazMon(std::vector<TObrazMon>& Obrazy, int32_t Nr, const TObrazMon& Obraz);

// A screen window as the layout leaves it.
struct TOknoMon {
    int32_t Obraz = 0;    // the picture shown; -1 the register window
    std::string Tryb;     // upper case; "F" frameless
    bool BezRamki = false;
    // Centred on the screen; X and Y then mean nothing.
    bool Wysrodkuj = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;      // the client height (without an EB3 window's menu bar)
    int32_t BmpSzer = 1024;
    int32_t BmpWys = 768;
    std::string Opcje;
    std::string Podpis;   // given when the window is made, kept after

    bool operator==(const TOknoMon&) const = default;
};

// The screen the windows are laid out on: the virtual desktop (the bounding
// box of every monitor) and the height of a window's menu bar.
struct TEkranMon {
    TRect Pulpit;
    int32_t WysokoscMenu = 0;
};

enum class TZmianaOknaMon { Brak, Nowe, Zmienione };

// Window line Linia applied to the table: a new window when its number is
// the number of windows, an update when it names one, nothing otherwise.
// Returns what happened to Okna[Linia.Nr].
TZmianaOknaMon UstawOknoMon(std::vector<TOknoMon>& Okna, const TLiniaOknaMon& Linia, TRodzajStanowiska Rodzaj,
                            const TEkranMon& Ekran);

// The caption of a window made for picture Obraz (-1 the register window).
std::string PodpisOknaMon(TRodzajStanowiska Rodzaj, int32_t Obraz);

// The options of EB300 window Nr: those given, else "SZA" for window 0 and
// "S" for the others.
std::string OpcjeOknaEB300(int32_t Nr, const std::string& Opcje);
