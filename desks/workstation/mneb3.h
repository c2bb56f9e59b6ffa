#pragma once
// TMNEB3, the EB3 workstation: an EB desk (TMNBazEB) worked on screen
// windows titled "EbiScreen". It keeps the screen's model here: the picture
// and window tables of the layout file, the command strip (command line
// with its history, element caption, status line, the feedback grid of the
// last 20 command results), the station buttons with their alarm states,
// the event register window's filter lists, paging and alarm buttons, the
// picking of diagram elements (route signals, candidates, the element whose
// menu is open) and the commands waiting their second of simulated time.
//
// The windows themselves are made by the platform (MNEB3Okna, installed by
// the program; ui/okna_eb3.h): the workstation tells its view when a window
// is made or changed, when a picture window is to be drawn, when the element
// menu opens and when its controls are to show the model again. Without a
// view (tests of the model) nothing is drawn or shown.
//
// Order of use: construction (window 0 exists), WczytajPost, Podlacz, Krok
// every step; ZapisStanu / OdczytStanu between steps; KasujZdarzenia at a
// time reset. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/uklad_mon.h"

class TORVAForm;

class TMNEB3;

// A station button: "Wyłącz" (tag 0), "System" and one per station (tag 1).
// Stan: 0 no alarm, 1 an active acknowledged alarm, 2 an unacknowledged one
// (blinking).
struct TMNEB3Przycisk {
    std::string Podpis;
    int32_t Tag = 0;
    uint8_t Stan = 0;
    TColor Kolor = clBtnFace;
    TColor KolorCzcionki = TColor(0x000000);
    int32_t Lewy = 0;
    int32_t Szer = 60;
};

// A drop-down filter list: "Wszystko" and the offered values; Wybrana -1
// none.
struct TMNEB3Lista {
    TOUArrayOfString Pozycje{"Wszystko"};
    int32_t Wybrana = 0;
    std::string Tekst() const;
};

// A command waiting its remaining simulated milliseconds.
struct TMNEB3Opoznione {
    std::string Polecenie;
    int32_t Czas = 0;
};

// The register window's geometry after a resize: per page (0 events, 1
// alarms) its height, the filter box width, the grid's size and rows, and
// the paging buttons' tops.
struct TMNEB3UkladRejestru {
    std::array<int32_t, 2> WysStrony{};
    std::array<int32_t, 2> SzerFiltra{};
    std::array<int32_t, 2> SzerSiatki{};
    std::array<int32_t, 2> WysSiatki{};
    std::array<int32_t, 2> Wiersze{};
    std::array<int32_t, 2> GoraSiatki{};
    std::array<std::array<int32_t, 4>, 2> GoraStron{};
    int32_t LewyStron = 0;
};

// What the workstation asks of its windows.
class TMNEB3Widok {
public:
    virtual ~TMNEB3Widok() = default;
    // Window Nr was added to the table (furniture built, hidden) or changed
    // by the layout file (placed again).
    virtual void NoweOkno(int32_t Nr) = 0;
    virtual void ZmienioneOkno(int32_t Nr) = 0;
    // The layout file has been read: window 0's final width places the logo
    // and the feedback grid.
    virtual void PoUkladzie() = 0;
    // The station buttons were made.
    virtual void NowePrzyciskiStacji() = 0;
    // Picture window Nr drawn into its bitmap (diagram, selection frames,
    // watermark) and repainted.
    virtual void RysujOkno(int32_t Nr) = 0;
    // The element menu (Menu: title, "-", codes) opens at a screen point;
    // Punkt: the window's point (X, Y) on the screen.
    virtual void PokazMenu(int32_t X, int32_t Y) = 0;
    virtual TPoint PunktEkranu(int32_t Okno, int32_t X, int32_t Y) = 0;
    // The command panel and the status line moved to window Nr.
    virtual void PrzeniesPanel(int32_t Nr) = 0;
    // The controls show the model again.
    virtual void Odswiez() = 0;
    // F12: the command line gets the focus, its text selected.
    virtual void FokusLinii() = 0;
    // "Wykonaj": the focus goes to the command panel.
    virtual void FokusPanelu() = 0;
    virtual void PokazOkna() = 0;
    // The workstation's windows as the window manager sees them, in their
    // order; none by default.
    virtual std::vector<TORVAForm*> Formy() { return {}; }
};
using TMNEB3Fabryka = std::function<std::unique_ptr<TMNEB3Widok>(TMNEB3& Stanowisko)>;
// The platform's windows; empty (no windows) until the program installs
// them.
TMNEB3Fabryka& MNEB3Okna();

class TMNEB3 : public TMNBazEB {
public:
    // Window 0 (picture 0, bitmap 1024 x 682, centred), the command strip,
    // the register, the alarm sound "eb3alarm", the queue window's close
    // clearing the selection; windows from MNEB3Okna when installed.
    TMNEB3();
    ~TMNEB3() override;

    // ---- Post, linking, steps, saved state ----
    // Sciezka: folder and post name without ".ors". EORVAError
    // "TMNEB3.WczytajPost: Brak wymaganych plików posterunku" without the
    // archive (or, loose files allowed, the ".mon", ".spw" and ".mzg").
    void WczytajPost(const std::string& Sciezka);
    void Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom = nullptr);
    void KasujZdarzenia();
    void ZapisStanu(TStream& Strumien);
    // EORVAError "TMNEB3.OdczytStanu: niezgodny plik posterunku" for another
    // post's state, "TMNEB3.OdczytStanu: błąd odczytu stanu" for a damaged
    // one; false when a part's counts refuse it. Either leaves the
    // workstation's record as it was.
    bool OdczytStanu(TStream& Strumien);
    void Krok(int32_t dt, int32_t dtr, double Czas) override;
    void PokazOkna();

    // ---- Windows ----
    void UstawOkno(const TLiniaOknaMon& Linia);
    void UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom);
    void WczytajMon(const TOUArrayOfString& Linie);
    void UtworzPrzyciskiStacji();
    // Rows and places of the register window for a panel of that size; the
    // grids and the alarm row map take the rows.
    TMNEB3UkladRejestru ZmianaRozmiaruRejestru(int32_t Szer, int32_t Wys);
    // The application's hint: "EB3:" + code shows the code's description.
    void Podpowiedz(const std::string& Tekst);
    // The logo panel's left and the feedback grid's width and column widths
    // for window 0's width.
    void UstalPasekPolecen(int32_t SzerOkna0);

    // ---- Screen interaction ----
    // Button: 1 left, 2 right; X, Y in the window's paint box.
    void OknoMouseDown(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y);
    void PokazMenu(const std::string& Tytul, const std::string& Kody, int32_t X, int32_t Y);
    // Item i of the element menu clicked (0 the title, 1 the separator do
    // nothing).
    void MenuKlik(int32_t i);
    void Wykonaj();
    // The command line's text typed or changed (upper-cased here).
    void ZmianaLinii(const std::string& Tekst);
    void OdswiezPrzyciski();
    void KasujZaznaczenie(bool Teksty);
    void Potwierdzenie(const std::string& Polecenie, int32_t Wynik, const std::string& Kategoria,
                       const std::string& Stacja, const std::string& Grupa);
    // Wywolanie: called by a list's change (the list is filtered again).
    void FiltrZdarzen(bool Wywolanie);
    void FiltrAlarmow(bool Wywolanie);
    // The list's shown item of page Strona (0 events, 1 alarms), list k.
    void WybierzFiltr(int32_t Strona, int32_t k, int32_t Pozycja);
    void StronaZdarzen(int32_t Tag);
    void StronaAlarmow(int32_t Tag);
    void AlarmPrzycisk(int32_t Tag);
    void StacjaKlik(int32_t i);
    void KolorujStacje();
    // Gora, Dol: the alarm grid's selected rows (the view sets them).
    void AlarmyWybor(int32_t Kolumna, int32_t Wiersz);
    // The alarm grid's cell at row Wiersz shows no selection.
    bool AlarmBezZaznaczenia(int32_t Wiersz) const;
    // The state square of alarm grid row Wiersz: -1 none, else its colour.
    TColor AlarmKwadrat(int32_t Wiersz) const;
    // Selected diagram elements framed on a window's canvas: see the draw
    // library (RysujZaznaczenieEB3).

    // ---- Model of the screen ----
    std::vector<TObrazMon> Obrazy;
    std::vector<TOknoMon> Okna;
    std::string Linia;              // the command line
    TOUArrayOfString Historia;      // the command line's last 5 commands
    std::string Podpis;             // the element caption
    std::string Status;             // the status label
    bool WykonajWl = false;
    bool WyczyscWl = false;
    TSiatkaTekstow Potwierdzenia;   // 3 columns, 20 rows
    std::array<int32_t, 3> SzerKolumnPotw{};
    int32_t SzerPotw = 0;
    int32_t LewyLogo = 0;
    TOUArrayOfString Menu;          // title, "-", codes
    std::vector<TMNEB3Przycisk> Stacje;
    std::array<std::array<TMNEB3Lista, 4>, 2> Filtry;
    std::array<TMNBazEBStrony, 2> PrzyciskiStron{};
    std::array<bool, 3> PrzyciskiAlarmow{};
    bool Faza = false;
    TPKWOpcjeRys Opcje;
    int32_t LicznikMigania = 0;
    bool Zaznaczenie = false;
    TOUArrayOfInteger SygnalyPrzeb;
    TOUArrayOfInteger Kandydaci;
    std::string NazwaElem;
    std::string RodzajElem;
    int32_t OstatnieOkno = 0;
    std::vector<TMNEB3Opoznione> Opoznione;
    int32_t AlGora = -1;          // the alarm grid's selection as remembered
    int32_t AlDol = -1;
    bool AlUkryte = true;
    int32_t SiatkaAlGora = -1;    // the alarm grid's selection now
    int32_t SiatkaAlDol = -1;
    bool Przerysuj = false;       // force a redraw
    std::string PlikPostu;
    // The width of a text in the station buttons' font (the view sets it).
    std::function<int32_t(const std::string&)> SzerTekstu;
    TMNEB3Widok* Widok() { return FWidok.get(); }

private:
    // The record read into the workstation as it comes.
    bool FOdczytStanu(TStream& Strumien);
    void FOdswiezWidok();
    void FWypelnijFiltry(int32_t Strona);
    // Runs a command now (console, delayed).
    void FWykonajTeraz(const std::string& Polecenie);
    void FZaznacz(int32_t Rodzaj, int32_t Indeks);
    void FPokazPodpis();
    std::unique_ptr<TMNEB3Widok> FWidok;
};
