#pragma once
// The records of the workstation diagram: model points and lines, colour
// pairs, the parts and part states of symbol templates, the display states
// and short states of the elements, the nine element records, the template
// and assignment records, the outline-offset rule, the drawing parameters and
// a view's drawing options. Plain data; TPKW (desks/diagram/pkw.h) owns and
// changes them.
//
// Model coordinates are 32-bit floats in drawing units with y up; screen
// geometry is whole pixels with y down, relative to the model origin.
// Colours are 32-bit values 0x00BBGGRR; -1 draws nothing, -3 stands for the
// default element colour and -4 for the background colour of the drawing
// parameters (resolved when drawn). Every display colour is a pair: a second
// colour of -2 is steady, any other second colour blinks with the first.
// Texts hold UTF-8. The field order of every record is the order in which the
// saved state and the state telegram write it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/colors.h"
#include "core/rect.h"

// ---- Points, lines, colours ----

struct TPKWPnt2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TPKWPnt2&) const = default;
};

using TPKWLinia = std::vector<TPKWPnt2>;  // model polyline
using TPKWLiniaP = std::vector<TPoint>;   // screen polyline

struct TPKWParaKolorow {
    TColor Kolor = -1;
    TColor Drugi = -2;  // -2 steady; anything else blinks with Kolor
    // Blinks when the second colour is neither -2 nor the first colour.
    bool Miga() const { return Drugi != -2 && Drugi != Kolor; }
    bool operator==(const TPKWParaKolorow&) const = default;
};

// ---- Parts of symbol templates and of free elements ----
// Offsets of template parts are pixels at the template's load scale,
// relative to the symbol's origin, y down.

struct TPKWElemPLinia {
    std::string Nazwa;
    TPKWLiniaP Punkty;
    int32_t Przebieg = 8;      // pass key: the painter pass that draws the part
    bool Ortogonalna = false;  // every segment horizontal or vertical
    bool operator==(const TPKWElemPLinia&) const = default;
};

struct TPKWElemKolo {
    std::string Nazwa;
    int32_t x = 0;
    int32_t y = 0;
    float Promien = 0.0f;  // pixels
    int32_t Przebieg = 8;
    bool operator==(const TPKWElemKolo&) const = default;
};

struct TPKWElemOpis {
    std::string Nazwa;
    int32_t x = 0;
    int32_t y = 0;
    // Low byte: 0 centred on x, 1 ending at x, any other value starting at
    // x; always centred on y.
    int32_t Wyrownanie = 0;
    std::string Czcionka = "Arial";
    // Above 0: points at view zoom 1, scaled with the zoom; 0 or below: its
    // absolute value in points, unscaled.
    int32_t Rozmiar = 8;
    int32_t Przebieg = 8;
    bool operator==(const TPKWElemOpis&) const = default;
};

// ---- Part states ----

struct TPKWStanPLinia {
    TPKWParaKolorow Linia{-3, -2};
    TPKWParaKolorow Wypelnienie{-1, -2};
    int32_t Kreska = 0;   // dash length, pixels at view zoom 1; 0 solid
    int32_t Grubosc = 1;  // line width, pixels at view zoom 1
    bool operator==(const TPKWStanPLinia&) const = default;
};

struct TPKWStanKolo {
    TPKWParaKolorow Linia{-3, -2};
    TPKWParaKolorow Wypelnienie{-1, -2};
    int32_t Grubosc = 1;
    bool operator==(const TPKWStanKolo&) const = default;
};

struct TPKWStanOpis {
    std::string Tekst;
    bool Pogrubiony = false;
    bool Kursywa = false;
    bool Podkreslony = false;
    TPKWParaKolorow Kolor1{-3, -2};  // text
    TPKWParaKolorow Kolor2{-3, -2};  // background
    TPKWParaKolorow Kolor3{-1, -2};  // frame
    bool operator==(const TPKWStanOpis&) const = default;
};

// The state of one symbol instance: one part state per part of its template,
// in the template's part order.
struct TPKWStanSymb {
    std::vector<TPKWStanPLinia> PLinie;
    std::vector<TPKWStanKolo> Kola;
    std::vector<TPKWStanOpis> Opisy;
    bool operator==(const TPKWStanSymb&) const = default;
};

// Name label colours of derailers, signals, blocks and crossings (and of the
// tracks' name labels); each drawn steady.
struct TPKWStanNazwy {
    TColor Kolor = -1;
    TColor Tlo = -1;
    TColor Ramka = -1;
    bool operator==(const TPKWStanNazwy&) const = default;
};

// The area of a level crossing.
struct TPKWStanObszaru {
    TPKWParaKolorow Obszar{0xFF00FF, -2};  // outline of the area
    TPKWParaKolorow Szlabany{-1, -2};      // barrier lines
    int32_t KreskaSzlabanow = 0;           // below 1 a solid line
    bool operator==(const TPKWStanObszaru&) const = default;
};

// Display state of a track. The defaults of the colours taken from the
// drawing parameters are filled by TPKW::StanToruDomyslny.
struct TPKWStanToru {
    TPKWParaKolorow Kolor1{-1, -2};  // the track
    bool Flaga = false;              // drawn as a double line
    TPKWParaKolorow Kolor2{-1, -2};  // mark line 1
    TPKWParaKolorow Kolor3{-1, -2};  // mark line 2
    int32_t Wartosc1 = 0;            // dash length of mark line 1
    int32_t Wartosc2 = 0;            // dash length of mark line 2
    TPKWParaKolorow Kolor4{-1, -2};  // area fill
    TPKWParaKolorow Kolor5{-1, -2};  // circle fill
    TPKWParaKolorow Kolor6{-1, -2};  // area outline
    TPKWParaKolorow Kolor7{-1, -2};  // circle outline
    std::string Opis;                // text of the state label
    TPKWStanNazwy Nazwa;             // colours of the name labels
    TPKWParaKolorow OpisKolor{-1, -2};  // state label text
    TPKWParaKolorow OpisTlo{-1, -2};    // state label background
    TColor OpisRamka = -1;              // state label frame
    bool operator==(const TPKWStanToru&) const = default;
};

// Display state of a set of points. Colour pairs 1 to 5 and the flags go onto
// the tracks at the points' ends; 8 to 12 are drawn with the points.
struct TPKWStanZwr {
    TPKWParaKolorow Kolor1{-1, -2};  // position indicator A
    TPKWParaKolorow Kolor2{-1, -2};  // position indicator B
    TPKWParaKolorow Kolor3{-1, -2};  // first-branch leg C
    TPKWParaKolorow Kolor4{-1, -2};  // second-branch leg D
    TPKWParaKolorow Kolor5{-1, -2};  // root leg E
    bool Flaga1 = false;             // first-branch track double
    bool Flaga2 = false;             // second-branch track double
    bool Flaga3 = false;             // root track double
    bool Flaga4 = false;             // first-branch end piece double
    bool Flaga5 = false;             // second-branch end piece double
    TPKWParaKolorow Kolor6{-1, -2};  // mark line 1 of the tracks
    TPKWParaKolorow Kolor7{-1, -2};  // mark line 2 of the tracks
    int32_t Wartosc1 = 0;            // dash lengths of the marks
    int32_t Wartosc2 = 0;
    bool Znacznik1 = false;           // marks on the first branch
    bool Znacznik2 = false;           // marks on the second branch
    bool Znacznik3 = false;           // marks on the root
    TPKWParaKolorow Kolor8{-1, -2};   // position indicator F
    TPKWParaKolorow Kolor9{-1, -2};   // body fill
    TPKWParaKolorow Kolor10{-1, -2};  // circle fill
    TPKWParaKolorow Kolor11{-1, -2};  // body outline
    TPKWParaKolorow Kolor12{-1, -2};  // circle outline
    TPKWStanNazwy Nazwa;
    bool operator==(const TPKWStanZwr&) const = default;
};

// ---- Short states: what the workstations tell, turned into colours ----

// Bytes 0-5: white, red, magenta, green, yellow, teal (the first set one
// wins); byte 6: the track drawn double; then the state label's text.
struct TPKWStanSkrToru {
    std::array<bool, 7> b{};
    std::string Opis;
    bool operator==(const TPKWStanSkrToru&) const = default;
};

// Points and derailers: eight flags, then the short state of their tracks.
struct TPKWStanSkrZW {
    std::array<bool, 8> z{false, true, false, false, false, false, false, false};
    TPKWStanSkrToru t;
    bool operator==(const TPKWStanSkrZW&) const = default;
};

struct TPKWStanSkrSygn {
    std::array<bool, 9> s{};
    bool operator==(const TPKWStanSkrSygn&) const = default;
};

struct TPKWStanSkrBlok {
    std::array<bool, 8> k{};
    bool operator==(const TPKWStanSkrBlok&) const = default;
};

struct TPKWStanSkrPrzej {
    std::array<bool, 4> p{false, true, false, false};
    bool operator==(const TPKWStanSkrPrzej&) const = default;
};

// ---- Telegram shadows: an element's display state as last sent ----

struct TPKWCienToru {
    bool Zaznaczony = false;
    TPKWStanToru Stan;
    bool OdcPoczPodw = false;
    bool OdcKonPodw = false;
    TPKWParaKolorow KoloryOdcPocz{-1, -2};
    TPKWParaKolorow KoloryOdcKon{-1, -2};
    bool operator==(const TPKWCienToru&) const = default;
};

struct TPKWCienZwr {
    bool Zaznaczony = false;
    TPKWStanZwr Stan;
    bool operator==(const TPKWCienZwr&) const = default;
};

// Derailers, signals and blocks.
struct TPKWCienSymb {
    bool Zaznaczony = false;
    TPKWStanSymb StanSymb;
    TPKWStanNazwy StanNazwy;
    bool operator==(const TPKWCienSymb&) const = default;
};

struct TPKWCienPrzej {
    bool Zaznaczony = false;
    TPKWStanObszaru StanObszaru;
    TPKWStanSymb StanSymb1;
    TPKWStanSymb StanSymb2;
    TPKWStanNazwy StanNazwy;
    bool operator==(const TPKWCienPrzej&) const = default;
};

struct TPKWCienOpisu {
    bool Zaznaczony = false;
    TPKWStanOpis Stan;
    bool operator==(const TPKWCienOpisu&) const = default;
};

struct TPKWCienPLinii {
    bool Zaznaczony = false;
    TPKWStanPLinia Stan;
    bool operator==(const TPKWCienPLinii&) const = default;
};

struct TPKWCienSymbolu {
    bool Zaznaczony = false;
    bool Ukryty = false;
    TPKWStanSymb StanSymb;
    bool operator==(const TPKWCienSymbolu&) const = default;
};

// The shadows of every kind, one entry per element that existed when the
// telegram was initialised.
struct TPKWCienie {
    std::vector<TPKWCienToru> Tory;
    std::vector<TPKWCienZwr> Zwrotnice;
    std::vector<TPKWCienSymb> Wykolejnice;
    std::vector<TPKWCienSymb> Sygnaly;
    std::vector<TPKWCienSymb> Bloki;
    std::vector<TPKWCienPrzej> Przejazdy;
    std::vector<TPKWCienOpisu> Opisy;
    std::vector<TPKWCienPLinii> PLinie;
    std::vector<TPKWCienSymbolu> Symbole;
    bool operator==(const TPKWCienie&) const = default;
};

// ---- Element records ----

// The joint suppression flags of a track, by where the gap was cut.
enum TPKWMiejsceZlacza : int32_t {
    zlCialoPocz,    // body start
    zlCialoKon,     // body end
    zlPoczWierzch,  // start piece, end at the points vertex
    zlPoczCiecie,   // start piece, end at the cut point
    zlKonWierzch,   // end piece, end at the points vertex
    zlKonCiecie,    // end piece, end at the cut point
};

using TPKWZlacze = std::array<int32_t, 2>;  // two corner indices of a cap

struct TPKWTor {
    std::string Nazwa;
    std::string Nazwa2;
    bool OpisNazwy = false;
    TPKWPnt2 PktNazwy;
    std::string Obwod;   // track circuit; empty: a track without circuit
    std::string Obwod2;  // shown by the circuit label
    bool OpisObwodu = false;
    TPKWPnt2 PktObwodu;
    bool OpisStanu = false;
    TPKWPnt2 PktStanu;
    TPKWLinia Punkty;  // at least two; the track runs from the first to the last
    int32_t Typ = 0;   // 7: never drawn nor sent nor crossed
    TOUAttrArray Atrybuty;
    // Links of the topology.
    int32_t TorPocz = -1;  // neighbour tracks
    int32_t TorKon = -1;
    int32_t ZwrPocz = -1;
    int32_t ZwrKon = -1;
    int32_t WkPocz = -1;
    int32_t WkKon = -1;
    int32_t SygnPocz = -1;
    int32_t SygnKon = -1;
    int32_t BlokPocz = -1;
    int32_t BlokKon = -1;
    std::vector<int32_t> Przejazdy;  // crossings whose area the track crosses
    std::vector<int32_t> ToryPrzec;  // tracks that cross this one
    // Screen geometry for the geometry zoom.
    TPKWLiniaP LiniaCiala;  // the body, without the end pieces
    TPKWLiniaP LiniaPocz;   // start piece: first point, cut point
    TPKWLiniaP LiniaKon;    // end piece: last point, cut point
    TPKWLiniaP ObrysCiala;
    TPKWLiniaP ObrysPocz;
    TPKWLiniaP ObrysKon;
    TPKWZlacze ZlaczeCialaPocz{};
    TPKWZlacze ZlaczeCialaKon{};
    TPKWZlacze ZlaczePoczWierzch{};  // start piece: cap at the points vertex
    TPKWZlacze ZlaczePoczCiecie{};   // start piece: cap at the cut point
    TPKWZlacze ZlaczeKonWierzch{};
    TPKWZlacze ZlaczeKonCiecie{};
    std::array<TPKWLiniaP, 2> PodwCiala;  // double lines, left and right
    std::array<TPKWLiniaP, 2> PodwPocz;
    std::array<TPKWLiniaP, 2> PodwKon;
    std::array<TPKWLiniaP, 2> ZnakCiala;  // mark lines 1 and 2
    std::array<TPKWLiniaP, 2> ZnakPocz;
    std::array<TPKWLiniaP, 2> ZnakKon;
    // Reference copies of the six mark lines: body 1, 2, start 1, 2, end 1, 2.
    std::array<TPKWLiniaP, 6> ZnakWzor;
    TPKWLiniaP Obszar;  // area polygon
    int32_t SzerZlaczaPocz = 0;
    int32_t SzerZlaczaKon = 0;
    std::array<bool, 6> BezZlacza{};  // by TPKWMiejsceZlacza
    bool TrybObrysu = false;          // drawn as filled outlines
    TPoint Srodek;                    // circle centre, the label point
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    // Joint colours the painter records while it draws, by TPKWMiejsceZlacza.
    std::array<TColor, 6> KoloryZlaczy{};
    bool Zaznaczony = false;
    TPKWStanToru Stan;
    TPKWStanSkrToru StanSkr;
    bool OdcPoczPodw = false;  // end piece at the first point drawn double
    bool OdcKonPodw = false;
    TPKWParaKolorow KoloryOdcPocz{-1, -2};
    TPKWParaKolorow KoloryOdcKon{-1, -2};
};

struct TPKWZwr {
    std::string Nazwa;
    std::string Nazwa2;
    TPKWPnt2 PktOpisu1;
    TPKWPnt2 PktOpisu2;
    TPKWPnt2 P1;  // the vertex
    TPKWPnt2 P2;  // a point on the first branch
    TPKWPnt2 P3;  // a point on the second branch
    int32_t Typ = 0;
    TOUAttrArray Atrybuty;
    int32_t TorK = -1;  // root track
    int32_t Tor1 = -1;  // first branch, towards P2
    int32_t Tor2 = -1;  // second branch, towards P3
    int32_t Sprz = -1;  // coupled points at the same vertex
    TPoint Srodek;
    TPKWLiniaP Korpus;     // body polygon (the marker)
    TPKWLiniaP Wskaznik;   // indicator polygon
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    bool Zaznaczony = false;
    TPKWStanZwr Stan;
    TPKWStanSkrZW StanSkr;
};

struct TPKWWk {
    std::string Nazwa;
    std::string Nazwa2;
    TPKWPnt2 PktOpisu1;
    TPKWPnt2 PktOpisu2;
    TPKWPnt2 P1;  // position
    TPKWPnt2 P2;  // direction
    int32_t Typ = 0;
    TOUAttrArray Atrybuty;
    int32_t Tor1 = -1;
    int32_t Tor2 = -1;
    std::string SzSymb1;
    std::string SzSymb2;  // drawn; its part states are kept
    int32_t NrSzSymb1 = -1;
    int32_t NrSzSymb2 = -1;
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    bool Zaznaczony = false;
    TPKWStanSymb StanSymb;
    TPKWStanNazwy StanNazwy;
    TPKWStanSkrZW StanSkr;
};

struct TPKWSygn {
    std::string Nazwa;
    std::string Nazwa2;
    TPKWPnt2 PktOpisu1;
    TPKWPnt2 PktOpisu2;
    TPKWPnt2 P1;  // position
    TPKWPnt2 P2;  // direction
    float Liczba1 = 0.0f;  // kept from the file, not drawn
    float Liczba2 = 1.0f;
    float Przesuniecie = 0.0f;  // the symbol moved this many units along
    int32_t Typ = 0;
    TOUAttrArray Atrybuty;
    int32_t TorPrzed = -1;  // track ahead
    int32_t TorZa = -1;     // track behind
    int32_t SygnPara = -1;  // paired signal
    int32_t Blok = -1;
    int32_t SygnGlowny = -1;  // main signal
    std::string SzSymb1;
    std::string SzSymb2;
    int32_t NrSzSymb1 = -1;
    int32_t NrSzSymb2 = -1;
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    bool Zaznaczony = false;
    TPKWStanSymb StanSymb;
    TPKWStanNazwy StanNazwy;
    TPKWStanSkrSygn StanSkr;
};

struct TPKWBlok {
    std::string Nazwa;
    std::string Nazwa2;
    TPKWPnt2 PktOpisu1;
    TPKWPnt2 PktOpisu2;
    TPKWPnt2 P1;
    TPKWPnt2 P2;
    // Non-zero: the symbol moved this many units along; exactly -100.0: the
    // symbol is not drawn.
    float Przesuniecie = 0.0f;
    int32_t Typ = 0;
    TOUAttrArray Atrybuty;
    int32_t Tor = -1;
    int32_t TorKier = -1;  // track chosen by direction
    int32_t Sygn = -1;
    std::string SzSymb1;
    std::string SzSymb2;
    int32_t NrSzSymb1 = -1;
    int32_t NrSzSymb2 = -1;
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    bool Zaznaczony = false;
    TPKWStanSymb StanSymb;
    TPKWStanNazwy StanNazwy;
    TPKWStanSkrBlok StanSkr;
};

struct TPKWPrzej {
    std::string Nazwa;
    std::string Nazwa2;
    TPKWPnt2 PktOpisu1;
    TPKWPnt2 PktOpisu2;
    TPKWLinia Obszar;  // area outline
    int32_t Typ = 0;
    TOUAttrArray Atrybuty;
    float KatStrony1 = 0.0f;  // radians, model frame
    float KatStrony2 = 0.0f;
    std::vector<int32_t> Tory;  // tracks that cross the area outline
    // Side 1 first and second, side 2 first and second; the second of a side
    // is drawn and keeps its part states.
    std::array<std::string, 4> SzSymb;
    std::array<int32_t, 4> NrSzSymb{-1, -1, -1, -1};
    TPKWLiniaP LiniaObszaru;
    TPKWLiniaP Szlaban1;
    TPKWLiniaP Szlaban2;
    TRect ProstGeom;
    TRect ProstOpisu;
    TRect ProstCaly;
    bool Zaznaczony = false;
    TPKWStanObszaru StanObszaru;
    TPKWStanSymb StanSymb1;
    TPKWStanSymb StanSymb2;
    TPKWStanNazwy StanNazwy;
    TPKWStanSkrPrzej StanSkr;
};

struct TPKWOpis {
    std::string Nazwa;
    TPKWElemOpis Elem;
    TPKWPnt2 Pkt;
    int32_t Warstwa = 0;  // drawn only on layers 0 to 15
    TRect ProstOpisu;
    TRect ProstCaly;
    std::string Tekst;  // as read from the file
    bool Pogrubiony = false;
    bool Kursywa = false;
    bool Podkreslony = false;
    TColor Kolor1 = -3;
    TColor Kolor2 = -3;
    TColor Kolor3 = -1;
    bool Zaznaczony = false;
    TPKWStanOpis Stan;  // shown; the workstations replace it
};

struct TPKWPLinia {
    std::string Nazwa;
    TPKWElemPLinia Elem;  // the screen polyline and its pass key
    TPKWLinia Punkty;
    int32_t Warstwa = 0;
    TRect ProstLinii;
    TRect ProstCaly;
    TColor Kolor = -3;  // as read from the file
    TColor KolorWyp = -1;
    int32_t Kreska = 0;
    int32_t Grubosc = 1;
    bool Zaznaczony = false;
    TPKWStanPLinia Stan;
};

struct TPKWSymbol {
    std::string Nazwa;
    TPKWPnt2 Pkt;  // where the template's origin goes
    bool Flaga = false;
    float SkalaX = 1.0f;
    float SkalaY = 1.0f;
    float Kat = 0.0f;
    int32_t Warstwa = 0;
    std::string SzSymb;
    TOUAttrArray Atrybuty;
    TRect ProstSzablonu;
    TRect ProstCaly;
    int32_t NrSzSymb = -1;
    bool Zaznaczony = false;
    bool Ukryty = false;
    TPKWStanSymb StanSymb;
};

// ---- Templates, assignments, outline-offset rules ----

struct TPKWSzablonSymb {
    std::string Nazwa;
    std::vector<TPKWElemPLinia> PLinie;
    std::vector<TPKWElemKolo> Kola;
    std::vector<TPKWElemOpis> Opisy;
    TPKWStanSymb StanDomyslny;  // one entry per part
};

// Which template draws which derailer (kind 2), signal (3), block (4) or
// level crossing (5).
struct TPKWPrzypSzSymb {
    int32_t Rodzaj = 0;
    int32_t Typ = -1;       // -1 every type
    std::string NazwaElem;  // empty: every element
    float KierX = 0.0f;     // (0, 0): every direction
    float KierY = 0.0f;
    std::string AtrNazwa;   // empty: no attribute test
    std::string AtrWartosc;
    bool Szablon1 = false;  // sets the first template name
    bool Szablon2 = false;  // sets the second template name
    std::string Szablon;
};

struct TPKWPunktSzToru {
    int32_t Kier1X = 0;  // direction code arriving at the point
    int32_t Kier1Y = 0;
    int32_t Kier2X = 0;  // leaving it; (0, 0) for an end point
    int32_t Kier2Y = 0;
    int32_t Przes = 0;       // signed half width the rule is for
    int32_t SzerZlacza = 0;  // joint width the rule is for
    bool LustroX = false;
    bool LustroY = false;
    bool Obrot = false;
    bool Warstwa1 = false;  // outlines
    bool Warstwa2 = false;  // double lines
    bool Warstwa3 = false;  // mark lines
    bool TylkoWierzch = false;  // only at the points-vertex end of an end piece
    bool TylkoKorzen = false;   // only where the track is the root of its points
    int32_t dx = 0;
    int32_t dy = 0;
    bool Drugi = false;  // gives a second point
    int32_t dx2 = 0;
    int32_t dy2 = 0;
};

// ---- Drawing parameters and options ----

// A label style: size (above 0 points at view zoom 1, scaled; 0 or below its
// absolute value in points, unscaled), text and background colour, bold.
struct TPKWStylOpisu {
    int32_t Rozmiar = 10;
    TColor Kolor = 0xA0A0A0;
    TColor Tlo = -1;
    bool Pogrubiony = false;
    bool operator==(const TPKWStylOpisu&) const = default;
};

// Lengths and widths marked "px" are pixels at view zoom 1 (the geometry and
// the painter multiply them by the view zoom). Defaults: TPKW::ParametryDomyslne.
struct TPKWParametry {
    TColor KolorTla = 0;
    std::string Czcionka = "Tahoma";  // at most 32 bytes
    int32_t PrzebiegZnakow = 8;       // pass of mark lines and barrier lines
    TColor KolorDomyslny = 0xA0A0A0;
    int32_t SzerToruObw = 3;  // px, tracks with a track circuit
    int32_t SzerZlacza1 = 1;  // between circuits and at the root of points
    int32_t SzerZlacza2 = 2;  // where a track of type 6 meets another circuit
    TColor KolorToruBezObw = 0xA0A0A0;
    int32_t SzerToruBezObw = 3;    // px
    int32_t KreskaToruBezObw = 4;  // px
    int32_t OdstepPodw = 5;        // px, double-line spacing
    int32_t SzerLiniiPodw = 2;     // px, each line of a double track
    int32_t DlZnacznikaToru = 0;   // px
    int32_t SzerZnacznikaToru = 16;  // px
    int32_t PromienKolaToru = 20;    // px
    int32_t OdstepZnakow = 12;       // px, mark-line spacing
    int32_t SzerZnakow = 1;          // px, mark-line width
    int32_t DlOdcProsty = 11;        // px, end piece on an axis-parallel segment
    int32_t DlOdcUkosny = 9;         // px, end piece on a diagonal segment
    bool CiecieObrysow = true;       // horizontal end cut of outlines
    bool CieciePodw = true;          // horizontal end cut of double lines
    int32_t SzerZlaczaOdc = 0;       // pixels, not scaled
    int32_t RozmiarWskaznikaZwr = 0;  // px; above 0 the points show an indicator
    int32_t SzerOdcPodw = 3;          // px; 0 or below: a double end piece is two lines
    float PozZnacznikaZwr = 0.273f;
    float PozZnacznikaZwrSprz = 0.727f;
    float CiagZnacznikaZwr = 0.0f;
    float CiagZnacznikaZwrSprz = 0.0f;
    int32_t DlZnacznikaZwr = 16;     // px
    int32_t SzerZnacznikaZwr = 16;   // px
    int32_t PromienKolaZwr = 20;     // px
    int32_t SzerObrysuPrzej = 3;     // px
    int32_t OdstepSzlabanow = 11;    // px
    int32_t SzerSzlabanow = 1;       // px
    TPKWStylOpisu OpisNazwyToru{10, 0xA0A0A0, 0, false};
    bool OpisNazwyToruOdstep = true;  // a blank before and after the name
    TPKWStylOpisu OpisObwodu{10, 0xA0A0A0, -1, false};
    TPKWStylOpisu OpisStanu{10, 0x00FF00, 0, false};
    int32_t OdstepOpisuStanu = 10;  // px; -1: the state label replaces the name
    TPKWStylOpisu OpisZwr{8, 0xA0A0A0, -1, false};      // points and derailers
    TPKWStylOpisu OpisSygn{10, 0x00FFFF, -1, false};    // signals of other types
    TPKWStylOpisu OpisSygnWyr{10, 0xFFFF00, -1, false};  // types 4, 7 and 12
    TPKWStylOpisu OpisSygn23{10, 0xA0A0A0, -1, false};   // colours of types 2, 3
    TPKWStylOpisu OpisSygn10{10, 0xA0A0A0, -1, false};   // colours of type 10
    TPKWStylOpisu OpisBloku{10, 0xA0A0A0, -1, false};
    TPKWStylOpisu OpisPrzej{10, 0xA0A0A0, -1, false};
    TPKWStylOpisu OpisZapas{10, 0xA0A0A0, -1, false};  // read by nothing
    bool operator==(const TPKWParametry&) const = default;
};

// The drawing options of one view. Flag 0: names of points and derailers;
// 1: names of all signals; 2 (while 1 is clear): names of signals not of
// types 4, 7, 12; 3: track names; 4: circuit labels; 5: block names;
// 6: crossing names; 7: signals of types 4, 7, 12 not drawn; 8: tracks of
// types 2 and 5 not drawn; 9 + n: layer n (0 to 15) shown.
struct TPKWOpcjeRys {
    std::array<bool, 25> Flaga{};
    bool operator==(const TPKWOpcjeRys&) const = default;
};
