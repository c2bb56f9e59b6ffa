#pragma once
// The two grids of the dispatcher-support screen, the train list sgWykaz
// and the route sgTrasa: which columns each version year of the screen has
// (kind, width, header and its colours), and what every cell shows and in
// which colours, as a description that the cell painter
// (timetable/draw/swdr_rysunek.h) paints. The selection colours are worked
// out here, including the dropping of the selection bar when the selected
// row belongs to another train.
//
// Colours are $BBGGRR. User-interface thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"

class TFormSWDR;

// Column kinds of the train list, in table order.
enum class TSWDRKolWykazu : uint8_t {
    Wskaznik,
    K,
    NK,
    PrzPlan,
    OpPrz,
    PrzRzecz,
    Rodz,
    NumerNieparzysty,
    ZPosterunku,
    NumerParzysty,
    DoPosterunku,
    Tor,
    Linia,
    PostojZam,
    PostojObl,
    TypPostoju,
    PeronTor,
    OdjPlan,
    OpOdj,
    OdjRzecz,
    StacjaPocz,
    StacjaKonc,
    Przewoznik,
};
constexpr int32_t kSWDRKolWykazu = 23;

// Column kinds of the route, in table order.
enum class TSWDRKolTrasy : uint8_t {
    Wskaznik,
    PrzPlanData,
    PrzPlanGodz,
    PrzRzData,
    PrzRzGodz,
    OpPrz,
    Potw,
    Lp,
    Stacja,
    PostojZam,
    PostojObl,
    TypPostoju,
    Gwiazdka,
    PeronTor,
    OdjPlanData,
    OdjPlanGodz,
    OdjRzData,
    OdjRzGodz,
    OpOdj,
    Rodzaj,
    Linia,
    Gotow,
    CzasWpis,
    Maszynista,
    SeriaPl,
    DlPl,
    BruttoPl,
    SeriaRz,
    DlRz,
    BruttoRz,
    RCzas,
    VMax,
    Km,
    RodzajRJ,
    NrZam,
};
constexpr int32_t kSWDRKolTrasy = 35;

// One column of a version: its kind, width and header with the header's
// fill (before 2011), gradient colour (from 2011) and text colour.
struct TSWDRKolumna {
    int32_t Rodzaj = 0;
    int32_t Szerokosc = 66;
    std::string Naglowek;
    TColor Wypelnienie = 0;
    TColor Gradient = 0;
    TColor KolorNaglowka = 0;
};

// A grid built for a version: the number of columns, their widths, the
// fixed column (the indicator before 2011), the header row's height, and
// for every kind its column (-1 none).
struct TSWDRSiatka {
    int32_t Kolumny = 0;
    std::vector<int32_t> Szerokosci;
    int32_t StaleKolumny = 0;
    int32_t WysNaglowka = 21;
    std::vector<int32_t> KolumnaRodzaju;
    std::vector<TSWDRKolumna> Opisy;  // by column; kind -1 for a column without one

    // The kind of column c; -1 none.
    int32_t RodzajKolumny(int32_t c) const;
};

// The columns of the list and of the route of a version year (the route
// without the extra columns when shortened), in table order.
std::vector<TSWDRKolumna> KolumnyWykazu(int32_t Rok);
std::vector<TSWDRKolumna> KolumnyTrasy(int32_t Rok, bool Skrocona);
// A grid built from its columns: the list starts with 14 columns, the route
// with 16, and the count is never lowered.
TSWDRSiatka ZbudujSiatke(const std::vector<TSWDRKolumna>& Kolumny, int32_t Rok, int32_t LiczbaRodzajow,
                         int32_t PoczatkoweKolumny);

// What one cell is to look like before the painter's dark scheme: a text or
// a mark, its alignment (255 left, 0 centred, 1 right), colours, font.
struct TSWDRKomorka {
    std::string Tekst;
    uint8_t Wyrownanie = 0;
    TColor Tlo = 0;
    TColor KolorTekstu = 0;
    TColor Pioro = 0;
    TColor Gradient = -1;
    TColor Ramka = -1;
    bool Pogrubiona = false;
    int32_t Rozmiar = 10;
    // A check-box or tick cell instead of text: 0 empty box, 1 ticked box,
    // 2 background only, 3 tick; -1 none.
    int32_t Znacznik = -1;
    // The indicator column of the versions before 2011, with its arrow.
    bool Wskaznik = false;
    bool Strzalka = false;
    // Nothing but the grid lines (a row without a record).
    bool Pusta = false;
    // The grid lines at the right and bottom edge, -1 none.
    TColor KolorLinii = -1;
};

constexpr TColor kSWDRKremowy = 0xE1FFFF;
constexpr TColor kSWDRZolty = 0x00FFFF;

// The description of cell (Kolumna, Wiersz) of the list (row 0 is the
// header) and of the route. The list's selected row may drop the
// selection bar (TFormSWDR state), hence not const.
TSWDRKomorka KomorkaWykazu(TFormSWDR& F, int32_t Kolumna, int32_t Wiersz);
TSWDRKomorka KomorkaTrasy(const TFormSWDR& F, int32_t Kolumna, int32_t Wiersz);
