#pragma once
// TWRJ: the post's timetable extract as the table a dispatcher keeps on the
// desk ("Wyciąg z rozkładu jazdy"): the rows built by TMRJ.Wyciag, their
// cell texts in 15 columns, the scale of rows and font (set, or following
// the window's width), and the layout of the drawn column header, the grid
// and the remarks below it. The window that shows it implements TWRJWidok
// (timetable/ui/wrj_okno.h); the header and the remarks are drawn by
// timetable/draw/wrj_rysunek.h. The editor's export reads the cells.
//
// Sizes are pixels. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/types.h"
#include "timetable/mrj.h"

constexpr int32_t kWRJKolumny = 15;
constexpr int32_t kWRJWierszeNaglowka = 5;
using TWRJWiersz = std::array<std::string, kWRJKolumny>;

// One field of the column header: the columns and header rows it covers,
// its text (lines separated by "|") and whether the text is turned by a
// quarter turn.
struct TWRJPoleNaglowka {
    int32_t KolOd = 0;
    int32_t KolDo = 0;
    int32_t WierszOd = 0;
    int32_t WierszDo = 0;
    std::string Tekst;
    bool Obrocony = false;
};

// Where everything stands, worked out by RysujNaglowek.
struct TWRJUklad {
    int32_t Szerokosc = 0;  // W: of the header, the frame and the remarks
    std::array<int32_t, kWRJWierszeNaglowka> WierszeNaglowka{};
    int32_t WysokoscNaglowka = 0;  // the rows' sum + 2
    int32_t GoraRamki = 0;         // the frame, right below the header
    int32_t WysokoscRamki = 0;
    int32_t SzerokoscSiatki = 0;
    int32_t WysokoscSiatki = 0;
    std::array<int32_t, kWRJKolumny> Kolumny{};
    int32_t GoraUwag = 0;  // the remarks' picture, right below the frame
};

// What the model needs of the window showing it.
class TWRJWidok {
public:
    virtual ~TWRJWidok() = default;
    // The width and the client width of the scroll box.
    virtual int32_t SzerokoscPrzewijania() const = 0;
    virtual int32_t SzerokoscKlientaPrzewijania() const = 0;
    // The scroll box is shown.
    virtual void PokazPrzewijanie() = 0;
    // The cells, row colours, grid colour, row height or font changed.
    virtual void OdswiezSiatke() = 0;
    // The layout changed: place the controls, draw the header and remarks.
    virtual void Rozmiesc() = 0;
    // Moves the window to (X, Y) unless both are -1, then shows it.
    virtual void PokazOkno(int32_t X, int32_t Y) = 0;
};

class TWRJ {
public:
    static constexpr const char* kTytul = "Wyciąg z rozkładu jazdy";

    TMRJWyciag Wiersze;
    TOUArrayOfString LinieUwag;
    std::vector<double> UdzialyKolumn;
    int32_t MinSzerokosc = 1000;
    bool SkalaAuto = false;
    float Skala = 0.0f;
    int32_t Styl = 0;

    // The grid as Odswiez set it: cells, background colour, row height and
    // font size in points.
    std::vector<TWRJWiersz> Komorki;
    TColor KolorSiatki = 0xFFFFFF;
    int32_t WysWiersza = 24;
    int32_t RozmiarCzcionki = 10;
    TWRJUklad Uklad;

    void PodlaczWidok(TWRJWidok* Widok) { FWidok = Widok; }
    TWRJWidok* Widok() const { return FWidok; }

    void UstawDane(const TMRJWyciag& Rows, const TOUArrayOfString& Remarks);
    // Rebuilds the table with the style, the grid colour, the scale (0 or
    // less: following the width) and the minimum width; nothing without rows.
    void Odswiez(int32_t AStyl, TColor Kolor, float ASkala, int32_t AMinSzerokosc);
    // Moves (unless both are -1) and shows the window.
    void Pokaz(int32_t X, int32_t Y);
    // The layout for the scroll box's width, also on every resize; nothing
    // without rows.
    void RysujNaglowek();
    // The 15 cell texts of every row for a style (0 plain, other styles with
    // the category before the number and the post before a running time).
    std::vector<TWRJWiersz> WypelnijSiatke(int32_t AStyl) const;
    // The scale for a scroll box of that width, keeping the current one a
    // little below each step's width.
    float SkalaAutomatyczna(int32_t Szerokosc) const;
    // The header's fields for the style.
    static std::vector<TWRJPoleNaglowka> PolaNaglowka(int32_t AStyl);
    // The remark lines wrapped to be narrower than Limit as Szerokosc
    // measures texts; empty lines dropped, continued lines indented.
    TOUArrayOfString ZawinUwagi(int32_t Limit, const std::function<int32_t(const std::string&)>& Szerokosc) const;

    // ---- The editor's export (wrj_eksport.cpp) ----
    // The extract as text lines: per row its 15 cells of WypelnijSiatke(Tryb)
    // joined by Separator (every cell in its place, the separator removed
    // from the cells), then, with remark lines, an empty line, "uwagi:" and
    // the remarks. Linie is replaced.
    void ZapiszCSV(TOUArrayOfString& Linie, int32_t Tryb, char Separator) const;
    // The extract as one XHTML 1.0 Strict page, one element group a line:
    // head (title, charset, unless BezStylu the style sheet with the
    // background), the heading, the table with its four heading rows, the
    // column numbers and a row per extract row in its colour, the remarks,
    // the trailer. Cells and remarks are escaped; the other texts are
    // markup as given (empty: none). Linie is replaced.
    void ZapiszHTML(TOUArrayOfString& Linie, int32_t Tryb, bool BezStylu, TColor Tlo, const std::string& Stopka,
                    const std::string& Naglowek, const std::string& DodatekHead, const std::string& Tytul) const;
    // "#RRGGBB" of a colour, a system colour resolved first.
    static std::string KolorHTML(TColor Kolor);

private:
    void UstawSkale(float ASkala);

    TWRJWidok* FWidok = nullptr;
};

// Minutes for a cell: empty when negative, the whole number when the
// fraction is below 0.1, else one decimal with ".".
std::string TekstMinut(float Minuty);
// The last digit of the number is even; a number without a digit is odd.
bool NumerParzysty(const std::string& Numer);
// The text with "&", "<", ">" and the double quote as the character
// references of XHTML, as the export inserts texts into its page.
std::string WRJTekstHTML(const std::string& Tekst);
