#pragma once
// TPMBaz: the base of the modules that show a row-and-column arrangement of
// device panels in one window of their own (the ERP-5 panels, the ERP-6
// terminals, the category-A crossing panels). Every panel is a desk control
// (desks/relay/pulpit.h). The base owns the panels with their pictures and
// the window, lays the panels out in rows whenever the window changes size,
// computes the window size needed for a number of columns, and recolours
// the outer background of a panel picture. It knows nothing of crossings;
// each derived module fills the panels, loads their pictures and sets the
// layout.
//
// The model holds no Qt: a panel's pictures and the extra drawing the
// modules ask for (TPMGrafika) and the window (TPMWidok) come from the
// platform (PMPlatforma), which the program sets at start; without them the
// panels work unseen and keep the size 0 x 0. Lengths are pixels.
// User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/pulpit.h"

class TPMBaz;

// The key colour the panel pictures are drawn on ($80FF00 as a colour value).
constexpr TColor kKolorKluczowy = RGBToColor(0, 255, 128);

struct TPMPunkt {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPMPunkt&) const = default;
};

// A rectangle: Left..Right - 1, Top..Bottom - 1.
struct TPMProstokat {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// A text written on a panel picture. Wysokosc is a font height as the
// canvas takes it (negative: the character height in pixels at 96 dpi).
struct TPMTekst {
    std::string Tekst;
    std::string Czcionka = "Arial";
    int32_t Wysokosc = -12;
    bool Gruba = false;
    TColor Kolor = 0;
    int32_t X = 0;  // left edge of the text
    int32_t Y = 0;  // top of the text
    bool Tlo = false;  // on a background of the colour TloKolor
    TColor TloKolor = 0xFFFFFF;
};

// The extra pixel work of one panel's picture (its desk picture, the
// control's Tlo). Every operation draws into the picture only.
class TPMGrafika {
public:
    virtual ~TPMGrafika() = default;
    // Every pixel of the key colour that is connected to one of the four
    // points Wciecie pixels in from the picture's corners gets Kolor (a
    // system colour is resolved first).
    virtual void RysujRamke(TColor Kolor, int32_t Wciecie) = 0;
    virtual void Tekst(const TPMTekst& T) = 0;
    // Width and height of a text in T's font (its position is ignored).
    virtual void RozmiarTekstu(const TPMTekst& T, int32_t& Szer, int32_t& Wys) const = 0;
    // A filled rectangle with a one-pixel outline.
    virtual void Prostokat(const TPMProstokat& R, TColor Wypelnienie, TColor Obrys) = 0;
    // A text screen of eight lines of 40 characters, its character at
    // (Kolumna, Wiersz) inverted (outside 0..39, 0..7: none), drawn in
    // "Courier New" 8 pt in the colours Tekst on Tlo and resampled into
    // Obszar of the picture.
    virtual void EkranLCD(const std::array<std::string, 8>& Linie, int32_t Kolumna, int32_t Wiersz,
                          const TPMProstokat& Obszar, TColor KolorTekstu, TColor KolorTla) = 0;
    // A text screen of Linie, each as high as an "X", 40 "X" wide, in
    // "Courier New" of Punkty points in KolorTekstu on KolorTla, resampled
    // into Obszar of the picture.
    virtual void EkranTekstu(const std::vector<std::string>& Linie, float Punkty, TColor KolorTekstu,
                             TColor KolorTla, const TPMProstokat& Obszar) = 0;
};

// What the base asks of its window.
class TPMWidok {
public:
    virtual ~TPMWidok() = default;
    // The panels got new positions or sizes, or the caption or colour changed.
    virtual void Odswiez() = 0;
    // Panel i was added to the list.
    virtual void DodanoPulpit(int32_t i) = 0;
};

struct TPMPlatforma {
    // The graphics of a new panel: attaches the desk control's own graphics
    // to it and answers the extra drawing.
    std::function<std::unique_ptr<TPMGrafika>(TPulpit& Pulpit)> Grafika;
    std::function<std::unique_ptr<TPMWidok>(TPMBaz& Baza)> Okno;
};
TPMPlatforma& PMPlatforma();

class TPMBaz {
public:
    // Layout 16, 16, 16, 16, top-left; no panels; the window (from the
    // platform) "Manipulatory", 960 x 720, button-face colour.
    TPMBaz();
    virtual ~TPMBaz();
    TPMBaz(const TPMBaz&) = delete;
    TPMBaz& operator=(const TPMBaz&) = delete;

    // ---- Layout (derived modules set them directly) ----
    int32_t MargX = 16;  // left and right margin of the panel block
    int32_t MargY = 16;  // top and bottom margin
    int32_t OdstX = 16;  // gap between two panels of a row
    int32_t OdstY = 16;  // gap between two rows
    int32_t WyrY = -1;   // -1 top, 1 bottom, else centred
    int32_t WyrX = -1;   // -1 left, 1 right, else centred

    // ---- The window ----
    std::string Tytul = "Manipulatory";
    TColor Kolor;  // the window's colour (RGB)
    // The content area's size; the window reports it and the panels are
    // laid out again.
    int32_t SzerokoscOkna() const { return FSzer; }
    int32_t WysokoscOkna() const { return FWys; }
    void UstawRozmiarOkna(int32_t Szer, int32_t Wys);
    // The name the session gives the window ("ERP5", ...).
    std::string NazwaOkna;
    TPMWidok* Okno() const { return FOkno.get(); }

    // ---- The panels, in layout order ----
    int32_t LiczbaPulpitow() const { return static_cast<int32_t>(FPulpity.size()); }
    TPulpit& Pulpit(int32_t i) const { return *FPulpity[static_cast<std::size_t>(i)]; }
    // The panel's extra drawing; nullptr without the platform's graphics.
    TPMGrafika* Grafika(int32_t i) const { return FGrafiki[static_cast<std::size_t>(i)].get(); }
    // Left and top of panel i in the window.
    TPMPunkt Polozenie(int32_t i) const { return FPolozenia[static_cast<std::size_t>(i)]; }

    // Lays the panels out in rows of the window's width.
    void Rozmiesc();
    // Stores margins, gaps, horizontal and vertical alignment; lays out.
    void UstawUklad(int32_t margX, int32_t margY, int32_t odstX, int32_t odstY, int32_t wyrX, int32_t wyrY);
    // The content size of a window holding the panels in rows of Kolumny
    // panels (a count below 1 counts as 1).
    void ObliczRozmiar(int32_t Kolumny, int32_t& Szer, int32_t& Wys) const;
    // The panel's background from the corners (RysujRamke of its graphics,
    // corners not inset) in the given colour.
    void RysujRamke(int32_t i, TColor Kolor);

    // ---- Scale (the modules that draw their panels at 1, 1.5 or 2) ----
    float Skala = 1.0f;
    int32_t NrWczytywany = -1;  // the panel being built alone; -1 all
    // The desk control's record of scale 1, 1.5 or 2 (suffix and metrics);
    // nullptr for any other value.
    static const TMNBazPSkala* SkalaPanelu(float s);
    // A scale of exactly 1, 1.5 or 2 (others are ignored): stored unless a
    // single panel is being built, every panel (or NrWczytywany) built
    // again at it (BudujPulpit), then laid out.
    void UstawSkale(float NowaSkala);

protected:
    // Appends a panel with its graphics and tells the window.
    TPulpit& NowyPulpit();
    // Builds the last panel alone at the module's scale.
    void BudujOstatni();
    // Panel i's pictures and layout at Skala; the base builds nothing.
    virtual void BudujPulpit(int32_t /*i*/) {}
    // A device archive must exist (else EORVAError "Brak pliku " + path) and
    // be signed with a text beginning with Przedrostek (else "Niepoprawny
    // plik " + path).
    static void SprawdzArchiwum(const std::string& Plik, const std::string& Przedrostek);
    // Tells the window that its caption, colour or panels changed.
    void OdswiezOkno();

private:
    std::vector<std::unique_ptr<TPulpit>> FPulpity;
    std::vector<std::unique_ptr<TPMGrafika>> FGrafiki;
    std::vector<TPMPunkt> FPolozenia;
    std::unique_ptr<TPMWidok> FOkno;
    int32_t FSzer = 960;
    int32_t FWys = 720;
};
