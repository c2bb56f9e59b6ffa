#pragma once
// One view window of the situation view (TPSTOkno): the record the view
// keeps per window with its options, its access level, the view it shows,
// its countdowns, and the state of its controls (tool panel, tracking and
// area choosers, stay-on-top box) as plain fields. The window on screen
// (view/ui) implements TPSTEkranOkna: it shows these fields, keeps the
// picture size and the visibility current here, forwards the user's actions
// to the view's handlers and composes its picture when the view's step asks
// it to (view/draw/window_picture.h).
//
// Coordinates are pixels; the picture's are those of pbObraz.

#include <cstdint>
#include <string>

#include "core/types.h"
#include "core/view.h"

class TSRK;
struct TPSTOkno;

// What the view needs of a view window on screen.
class TPSTEkranOkna {
public:
    virtual ~TPSTEkranOkna() = default;
    // The record's controls, caption or stay-on-top style changed.
    virtual void Zmieniono() = 0;
    // Show the window and bring it to the front.
    virtual void Pokaz() = 0;
    // Compose the picture of the step (the record's view, options and
    // countdowns) and copy it to the screen.
    virtual void Rysuj(const TSRK& model, TPSTOkno& okno) = 0;
    // Pop the view's menu (FMenu) up at the cursor.
    virtual void PokazMenu() = 0;
    // The cursor in picture coordinates.
    virtual void Kursor(int32_t& x, int32_t& y) const = 0;
    // The window's place and size on the screen, and setting them; a window
    // whose frame the user cannot size gets a sizeable one.
    virtual void Granice(int32_t& lewo, int32_t& gora, int32_t& szer, int32_t& wys) const
    {
        lewo = gora = szer = wys = 0;
    }
    virtual void UstawGranice(int32_t lewo, int32_t gora, int32_t szer, int32_t wys)
    {
        (void)lewo;
        (void)gora;
        (void)szer;
        (void)wys;
    }
    virtual void Minimalizuj() {}
};

// Places of the right part of the tool panel (pnlPrawy); the check box is
// as wide as its caption "śledzenie składu:" needs.
inline constexpr int32_t KPSTSzerChkSledzenie = 110;
inline constexpr int32_t KPSTLewoCbSklad = KPSTSzerChkSledzenie + 20;
inline constexpr int32_t KPSTLewoLblPredkosc = KPSTLewoCbSklad + 120 + 6;
inline constexpr int32_t KPSTLewoCbObszar = KPSTLewoLblPredkosc + 56;
inline constexpr int32_t KPSTLewoBtnPokazObszar = KPSTLewoCbObszar + 120 + 8;
// Right edges of the left part's controls: btnNowySklad (86 + 80) and
// chkOknoNaWierzchu (6 + its width).
inline constexpr int32_t KPSTPrawaBtnNowySklad = 86 + 80;
inline constexpr int32_t KPSTPrawaChkNaWierzchu = 6 + 90;
// The countdown before "Symulacja zatrzymana" shows, ms.
inline constexpr int32_t KPSTPauzaMs = 2500;

struct TPSTOkno {
    // ---- Options (UstawOpcjeOkna) ----
    bool Krzyz = true;       // cross-hair at the picture centre
    bool Ramka = true;       // frame around the picture
    bool Ciemne = false;     // dark background
    bool Sledzenie = true;   // consist-tracking tools offered
    bool Obszary = true;     // area tools offered
    bool ListaNowy = true;   // "Lista składów" and "Nowy skład..." offered
    bool Zatrzymana = false; // "Symulacja zatrzymana" while the clock stands
    bool NaWierzchu = false; // the box "na wierzchu" offered
    uint8_t Uprawnienia = 0; // access level 0..7, fixed at creation

    // ---- View and countdowns ----
    TOUView WidokAkt;             // the view to show
    TOUView WidokRys;             // the view last drawn into the background
    bool Przerysuj = true;        // redraw the background at the next step
    int32_t WstrzymajListeMs = 0; // holds back cbSklad's list while dropped down
    std::string InfoTekst;
    int32_t InfoMs = 0;
    int32_t PauzaMs = KPSTPauzaMs;

    // ---- The form ----
    int32_t Indeks = 0;  // tag: the window's index
    std::string Podpis = "Podgląd sytuacji w terenie";
    int32_t Lewo = 0;
    int32_t Gora = 0;
    int32_t Szer = 800;  // the form's width
    int32_t Wys = 600;
    bool Widoczne = false;         // shown (kept by the screen window)
    bool Zminimalizowane = false;  // minimised (kept by the screen window)
    bool NaWierzchuStyl = false;   // the form stays on top
    // The picture's size (pbObraz), kept by the screen window.
    int32_t ObrazSzer = 800;
    int32_t ObrazWys = 600 - 38;

    // ---- Controls ----
    bool pnlNarzedzia = false;       // the tool panel is visible
    int32_t pnlPrawySzer = 0;        // width of its right part
    bool btnListaNowy = false;       // "Lista składów" and "Nowy skład..." visible
    bool chkOknoNaWierzchu = false;  // "na wierzchu" visible
    bool chkOknoNaWierzchuZazn = false;
    bool SledzenieWidoczne = true;   // chkSledzenie, cbSklad, lblPredkosc visible
    bool chkSledzenie = false;       // "śledzenie składu:" checked
    std::string cbSklad;             // the consist to track (editable text)
    std::string cbSkladLista;        // its list, one name per line, each ended by CR LF
    bool cbSkladRozwiniety = false;  // its list is dropped down (kept by the screen window)
    std::string lblPredkosc;
    bool ObszaryWidoczne = true;  // cbObszar and btnPokazObszar visible
    bool ObszaryWlaczone = false; // enabled: some area exists
    TOUArrayOfString cbObszarPozycje;
    int32_t cbObszar = -1;  // the chosen area's index

    TPSTEkranOkna* Ekran = nullptr;  // the window on screen; nullptr none
};
