#pragma once
// Vector symbols of the station picture: small drawings (signal heads,
// boards, signs, arrows, lamps) made of cubic Bezier curves, polylines and
// polygons, circles and texts, read once from their symbol files (".obj",
// ".sym") and kept in the station model's symbol list.
//
// Every placement of a symbol on the layout keeps its own drawing state
// (TSRKRysSymbStan): the station model recolours named elements in it while
// the simulation runs, and saves it with the simulation state. The symbol
// itself never changes after loading.
//
// Colour values are 32-bit: 0 or more is r + 256*g + 65536*b; negative
// values are roles resolved against the background when drawing:
//   -1 none, -2 no second colour, -3 marking colour, -4 background,
//   -5 intermediate grey, -6 extinguished grey.
// Symbol coordinates: x along the placement's direction, y to its left, in
// world units (metres of the layout).
//
// Used from the user-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base_obj.h"
#include "core/geometry.h"
#include "core/stream.h"
#include "core/types.h"

// Colour roles.
inline constexpr int32_t KolorBrak = -1;    // nothing drawn
inline constexpr int32_t KolorBrak2 = -2;   // no second colour (no blinking)
inline constexpr int32_t KolorOzn = -3;     // marking colour (the foreground)
inline constexpr int32_t KolorTlo = -4;     // background colour
inline constexpr int32_t KolorPosr = -5;    // intermediate grey
inline constexpr int32_t KolorWyg = -6;     // extinguished grey

// A colour that may blink: Kolor2 is in force while the fractional part of
// (t + 1 - Faza) * Czest is above 0.5 (unless Kolor2 is -2 or equals Kolor).
// 16 bytes in the state record.
struct TSRKRysSymbKolor {
    int32_t Kolor = KolorBrak;
    int32_t Kolor2 = KolorBrak2;
    float Czest = 1.0f;
    float Faza = 0.0f;

    bool operator==(const TSRKRysSymbKolor&) const = default;
};

// Drawing state of a Bezier curve, polyline or circle. 56 bytes in the state
// record, in field order.
struct TSRKRysSymbStanKszt {
    TSRKRysSymbKolor KolorPiora{KolorOzn, KolorBrak2, 1.0f, 0.0f};
    TSRKRysSymbKolor KolorPedzla{KolorBrak, KolorBrak2, 1.0f, 0.0f};
    float Grubosc = -1.0f;    // > 0 world units, <= 0 its absolute value in pixels
    float DlKreski = 0.0f;    // 0 solid; > 0 world units, < 0 pixels
    float FazaKreski = 0.0f;  // shift of the dash pattern, in periods of two dashes
    float SkalaX = 1.0f;      // own scale and rotation about the element's pivot
    float SkalaY = 1.0f;
    float Kat = 0.0f;         // radians

    bool operator==(const TSRKRysSymbStanKszt&) const = default;
};

// Drawing state of a text.
struct TSRKRysSymbStanTekst {
    TSRKRysSymbKolor KolorTekstu{KolorOzn, KolorBrak2, 1.0f, 0.0f};
    TSRKRysSymbKolor KolorTla{KolorBrak, KolorBrak2, 1.0f, 0.0f};
    TSRKRysSymbKolor KolorRamki{KolorBrak, KolorBrak2, 1.0f, 0.0f};
    std::string Tekst;
    std::string Czcionka = "Arial";
    int32_t Rozmiar = 10;     // points
    int8_t WyrPoziom = 0;     // -1 reference point at the left edge, 0 middle, 1 right
    int8_t WyrPion = 0;       // -1 top, 0 middle, 1 bottom
    bool Pogrubiona = false;
    bool Kursywa = false;
    bool Podkreslona = false;
    bool Przekreslona = false;
    float SkalaX = 1.0f;
    float SkalaY = 1.0f;
    float Kat = 0.0f;

    bool operator==(const TSRKRysSymbStanTekst&) const = default;
};

// Drawing state of one placement: scale and stretch of the whole placement
// and one entry per element of each of the symbol's four lists, in list
// order. An array shorter than its list leaves the missing elements to the
// symbol's default state.
struct TSRKRysSymbStan {
    float SkalaX = 1.0f;
    float SkalaY = 1.0f;
    float RozciagX = 0.0f;  // every point moves away from the origin by this along x
    float RozciagY = 0.0f;
    std::vector<TSRKRysSymbStanKszt> Beziery;
    std::vector<TSRKRysSymbStanKszt> PLinie;
    std::vector<TSRKRysSymbStanKszt> Kola;
    std::vector<TSRKRysSymbStanTekst> Teksty;

    bool operator==(const TSRKRysSymbStan&) const = default;
};

// ---- Elements ----

struct TSRKRysSymbElem {
    std::string Nazwa;  // the name by which the station model recolours it
    int32_t Z = 0;      // drawing level
    double OX = 0.0;    // pivot of the element's own scaling and rotation
    double OY = 0.0;
};

struct TSRKRysSymbElemBezier : TSRKRysSymbElem {
    TNXMPoint2D P0, P1, P2, P3;  // start, two control points, end
    TSRKRysSymbStanKszt Stan;
};

// A polygon is a polyline with a fill colour (KolorPedzla not -1).
struct TSRKRysSymbElemPLinia : TSRKRysSymbElem {
    TNXMArrayOfPoint2D Punkty;
    TSRKRysSymbStanKszt Stan;
};

struct TSRKRysSymbElemKolo : TSRKRysSymbElem {
    TNXMPoint2D Srodek;
    double R = 0.0;
    TSRKRysSymbStanKszt Stan;
    // True: follows the placement's transform; false: stays a circle of
    // radius R times the view scale in pixels.
    bool Skaluj = true;
};

struct TSRKRysSymbElemTekst : TSRKRysSymbElem {
    TNXMPoint2D Pozycja;  // the reference point
    TSRKRysSymbStanTekst Stan;
};

// ---- The symbol ----

class TSRKRysSymb : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TSRKRysSymb"; }

    // Replaces the elements by those of the symbol file's lines. Lines that
    // are not understood are skipped; a version line whose second word is not
    // "obj" ends the reading with what was read so far. Only the line
    // tokenizer's refusal of a line holding CR or LF is raised, and then the
    // symbol keeps what it held before.
    void Wczytaj(const TOUArrayOfString& Linie);

    // The default state: scales 1, stretches 0 and a copy of every element's
    // own state, in list order.
    void StanDomyslny(TSRKRysSymbStan& Stan) const;
    const TSRKRysSymbStan& StanDomyslny() const { return FStanDomyslny; }

    // Sets the pen colour of the Bezier, polyline and circle entries of Stan
    // whose element bears Nazwa (case-sensitive; "*" all, "" none). Only
    // entries present in both the element list and the state are touched.
    void UstawKolorPiora(TSRKRysSymbStan& Stan, const std::string& Nazwa, int32_t Kolor, int32_t Kolor2,
                         float Czest, float Faza) const;
    // The same for the fill of polylines and circles and the background of texts.
    void UstawKolorPedzla(TSRKRysSymbStan& Stan, const std::string& Nazwa, int32_t Kolor, int32_t Kolor2,
                          float Czest, float Faza) const;

    // The state record: four int32 counts, four singles, 56 bytes per
    // Bezier, polyline and circle entry, then the texts.
    void ZapiszStan(TStream& Strumien, const TSRKRysSymbStan& Stan) const;
    // Reads the record back; false when the stream failed or a count does not
    // fit the bytes that remain (Stan may then be partly filled).
    bool OdczytajStan(TStream& Strumien, TSRKRysSymbStan& Stan) const;

    std::string NazwaPliku;  // left empty by the loader
    std::vector<TSRKRysSymbElemBezier> Beziery;
    std::vector<TSRKRysSymbElemPLinia> PLinie;
    std::vector<TSRKRysSymbElemKolo> Kola;
    std::vector<TSRKRysSymbElemTekst> Teksty;
    int32_t ZMin = -1;  // lowest and highest element level; -1 both without elements
    int32_t ZMax = -1;
    double MinX = 0.0;  // bounding box in symbol coordinates (always holds the origin)
    double MaxX = 0.0;
    double MinY = 0.0;
    double MaxY = 0.0;
    bool Skazenie = false;   // takes the view's horizontal stretch; else keeps its shape
    bool OsGlownaX = false;  // x is the main axis of a symbol that keeps its shape (else y)

private:
    void PoliczZakresy();
    void ZbudujStanDomyslny();

    TSRKRysSymbStan FStanDomyslny;
};

// ---- The symbol list ----

class TSRKRysListaSymb : public TORVAGenericListOfObj<TSRKRysSymb> {
public:
    std::string ClassName() const override { return "TSRKRysListaSymb"; }

    // The id of the symbol named Nazwa (ignoring case); when there is none,
    // a new symbol is read from Linie, named Nazwa and added, and its id
    // returned. When reading is refused nothing is added.
    int32_t DodajSymbol(const TOUArrayOfString& Linie, const std::string& Nazwa);

    bool RysujSzyny = false;  // draw rails and sleepers when zoomed in

    // Role colours for -3 to -6, light background set.
    int32_t RolaOzn = 0;
    int32_t RolaTlo = 16777215;
    int32_t RolaPosr = 10526880;
    int32_t RolaWyg = 12632256;
};
