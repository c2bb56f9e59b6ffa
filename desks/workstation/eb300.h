#pragma once
// TMNEB300, the EB300 workstation: screen windows "EbiScreen" each showing a
// picture of the post's diagram under a top bar (login line, information
// icon, "Gotowy", "Rezerwa", "ZDARZENIA", "ALARMY"), a floating command
// panel per window with the shared command history table and element menu,
// and the events and alarms panels docked at the bottom of chosen windows.
// It loads its post (".mon", ".spw", ".mzg" of the station archive), shows
// the operator's name, the power supply as healthy, the diagram clock and
// the running "kontr" indicator, steps with the simulation (console
// commands, delayed commands, online count-downs, the acknowledgement of a
// route command, drawing at the blink ticks) and writes and reads its saved
// state.
//
// The model keeps the state of every control the behaviour depends on
// (visibility, captions, colours, the panel a shared control lies in, the
// pickers' kind and values); the windows come from the platform
// (MNEB300Platforma, installed by the program) and show that state. Without
// them the workstation runs without windows. Times: simulated milliseconds
// and days. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/rect.h"
#include "core/stream.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/uklad_mon.h"

class TORVAForm;

class TMNEB300;

// One picture of the diagram: its centre and its zoom factor on the base
// scale (the name is not used).
struct TMNBazEBObraz {
    std::string Nazwa;
    float X = 0.0f;
    float Y = 0.0f;
    float Skala = 1.0f;
    bool operator==(const TMNBazEBObraz&) const = default;
};

// One screen window: its place and size as the layout rules left them (the
// picture shown, -1 the register window; the mode, the bitmap size, the
// caption), its flags ("Z" hosts the events panel, "A" the alarms panel,
// exactly "P" view only), which list panels it hosts and its command panel.
struct TMNEB300FormElem {
    TOknoMon Uklad;
    std::string Flagi;
    bool Zdarzenia = false;
    bool Alarmy = false;
    bool PanelPolecen = true;  // the command panel is visible
    std::string Tytul;         // the command title's caption
    TColor KolorTytulu = 0xFFFFFF;
    bool TytulWidoczny = true;
};

// A warning plate: the window showing it, the element (class in the marker
// lists' order, diagram index), its text, its anchor in the window's client
// pixels (horizontal centre, 10 px below its top), folded to "!" (Zwinieta)
// and dark colours (only from saved states).
struct TMNEB300PmTabl {
    int32_t Okno = 0;
    int32_t Klasa = 0;
    int32_t Element = 0;
    std::string Tekst;
    int32_t X = 0;
    int32_t Y = 0;
    bool Zwinieta = false;
    bool Ciemna = false;
    bool operator==(const TMNEB300PmTabl&) const = default;
};

// The look of a plate at picture-0 scale r: caption, sizes (the width of a
// normal plate is its text's width + Margines), frame, radius, colours.
struct TMNEB300WygladTabl {
    std::string Podpis;
    TColor KolorCzcionki = 0;
    int32_t RozmiarCzcionki = 8;
    int32_t Szerokosc = 0;  // compact: fixed; normal: 0 (text width + Margines)
    int32_t Margines = 0;
    int32_t Wysokosc = 0;
    int32_t Ramka = 1;
    int32_t Promien = 5;
    TColor Kolor = 0;
    TColor KolorRamki = 0;
    TColor KolorAkt = 0;
    TColor KolorRamkiAkt = 0;
    int32_t RamkaAkt = 3;
};
TMNEB300WygladTabl WygladTabliczkiEB300(const TMNEB300PmTabl& T, float r);

// One marked diagram element: its frame relative to the model origin (no
// frame when Right <= Left) and its marker flags.
struct TMNEB300PmZaznElem {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool Zaznaczony = false;
    bool Poprzednio = false;  // picked when the current code was chosen
    bool KoniecTrasy = false;
    bool Kandydat = false;
    bool Wskazany = false;  // under the mouse pointer
    bool Tabliczka = false;  // one of its plates is under the pointer
    int32_t OknoTabliczki = -1;
    bool Ramka() const { return Right > Left; }
};

// The marker lists' classes.
enum : int32_t {
    ZnTor = 0,
    ZnZwr = 1,
    ZnWk = 2,
    ZnSygn = 3,
    ZnBlok = 4,
    ZnPrzej = 5,
    ZnOpis = 6,
    ZnPLinia = 7,
    ZnSymbol = 8,
    LiczbaKlasZn = 9
};
// Marker operations.
enum class TZaznEB300 { Kasuj, Wybierz, Zachowaj, Wskaz, Tabliczki, KoniecWl, KoniecWyl, KandydatWl, KandydatWyl };

// One of the 18 element-menu buttons: code, face colour, hint.
struct TMNEB300Przycisk {
    std::string Kod;
    TColor Kolor = clBtnFace;
    std::string Podpowiedz;
    bool Widoczny = false;
};
inline constexpr int32_t PrzyciskiMenuEB300 = 18;

// The cursor over the diagram areas during a route drag.
enum class TKursorEB300 { Domyslny, Przeciagnij, Zakaz };

// A command waiting to be interpreted.
struct TMNEB300Opoznione {
    std::string Polecenie;
    int32_t Czas = 0;  // ms left
    bool operator==(const TMNEB300Opoznione&) const = default;
};

// One list column: title, filterable, its filter active.
struct TMNEB300Kolumna {
    int32_t Szerokosc = 0;
    std::string Tytul;
    bool Filtr = false;
    bool FiltrAktywny = false;
};

// The lefts of the right-aligned controls of a list panel P pixels wide
// (designed for 1918), with the check boxes and labels a further 100 to the
// left while the count-down button shows.
struct TMNEB300UkladPanelu {
    int32_t Wycisz = 0;
    int32_t Zostaw = 0;
    int32_t Liczba = 0;
    int32_t Strona = 0;
    int32_t Odliczanie = 0;
    int32_t Online = 0;
    std::array<int32_t, 4> Strony{};
    int32_t SzerokoscListy = 0;
};
TMNEB300UkladPanelu UkladPaneluEB300(int32_t P, bool OdliczanieWidoczne);
// The last column takes the width the others leave, 0 when none.
void DopasujKolumnyEB300(std::vector<TMNEB300Kolumna>& Kolumny, int32_t SzerokoscListy);

// The events panel or the alarms panel.
struct TMNEB300PanelListy {
    bool Widoczny = true;
    int32_t Okno = 0;                 // the window that hosts it
    int32_t Wysokosc = 230;
    int32_t Szerokosc = 0;
    int32_t Gora = 0;
    // The pickers: time kind (date part 0) until the first change of day,
    // then date and time.
    bool DataICzas = false;
    double Od = 0.0;
    double Do = 0.0;
    int32_t Odliczanie = 0;           // ms until the list is on line again
    std::string PodpisOdliczania = "Online in: 30";
    std::string PodpisOnline = "Online";
    bool OdliczanieWidoczne = false;
    TColor KolorOnline = 0;     // the online button's face
    TMNBazEBStrony Strony{};          // paging buttons enabled
    bool Wycisz = false;              // alarms only
    bool ZostawNaWierzchu = true;
    std::string Liczba;               // "Liczba zdarzeń: 0"
    std::string Strona = "Strona: 0 / 0";
    std::vector<TMNEB300Kolumna> Kolumny;
    TMNEB300UkladPanelu Uklad;
};

// What the workstation asks of its windows.
class TMNEB300Widok {
public:
    virtual ~TMNEB300Widok() = default;
    // Window Nr was made (Nowe) or configured again: place it, dock the
    // panels, lay it out.
    virtual void UstawOkno(int32_t Nr, bool Nowe) = 0;
    // Every control follows the model's state.
    virtual void Odswiez() = 0;
    // Window Nr's diagram is drawn again into its back buffer and shown.
    virtual void Rysuj(int32_t Nr) = 0;
    virtual void Pokaz() = 0;
    // The element/command box has the input focus (and can take it).
    virtual bool FokusPola() const { return false; }
    virtual void UstawFokusPola() {}
    // The plate-kind box takes the focus.
    virtual void UstawFokusTabliczki() {}
    // The screen point of menu button i (18: "Wyślij") 10 px left of its
    // right edge and 10 px below its top; false when unknown.
    virtual bool PunktPrzycisku(int32_t /*i*/, TPoint& /*P*/) const { return false; }
    // The text width of a plate's caption in its font (pixels); -1 unknown.
    virtual int32_t SzerokoscTekstu(const std::string& /*Tekst*/, int32_t /*Rozmiar*/) const { return -1; }
    // The workstation's windows as the window manager sees them, in their
    // order; none by default.
    virtual std::vector<TORVAForm*> Formy() { return {}; }
};

struct TMNEB300Platforma {
    std::function<std::unique_ptr<TMNEB300Widok>(TMNEB300& Stanowisko)> Okna;
};
TMNEB300Platforma& MNEB300Platforma();

// The command history table's size and headers.
inline constexpr int32_t KolumnyHistorii = 4;
inline constexpr int32_t WierszeHistorii = 7;

class TMNEB300 : public TMNBazEB {
public:
    // Folder: the device archives' folder (the data root's "app").
    explicit TMNEB300(const std::string& Folder = "app");
    ~TMNEB300() override;

    // Loads "post/" + name (without extension); "TMNEB300.WczytajPost: Brak
    // wymaganych plików posterunku" when its files are missing.
    void WczytajPost(const std::string& Sciezka);
    // The base's linking, then every element's diagram index to the field.
    void Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom = nullptr);
    void UstawOperatora(const std::string& Nazwa) override;
    void Krok(int32_t dt, int32_t dtr, double CzasSym) override;
    void PokazOkna();

    void UstawOkno(int32_t Nr, int32_t X, int32_t Y, int32_t W, int32_t H, int32_t BmpW, int32_t BmpH,
                   const std::string& Tryb, int32_t Obraz, const std::string& Flagi);
    void UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Skala);
    void WczytajMon(const TOUArrayOfString& Linie);
    // Lays window Nr out (its resize): the command panel's left, the docked
    // panels' places and columns.
    void UlozOkno(int32_t Nr);
    // "ZDARZENIA" (1) or "ALARMY" (2) toggles its panel.
    void PrzelaczPanel(int32_t Tag);
    // "H" of window Nr's command panel.
    void PokazHistorie(int32_t Nr);
    // The caption label of a check box: toggles it.
    static void KlikEtykiety(bool& Zaznaczony) { Zaznaczony = !Zaznaczony; }
    void ZmianaKolumn(bool Alarmy);

    // ---- Step and saved state ----
    void ZapisStanu(TStream& Strumien);
    // EORVAError "TMNEB300.OdczytStanu: niezgodny plik posterunku" for
    // another post's state, "TMNEB300.OdczytStanu: błąd odczytu stanu" for a
    // damaged one; false when a part refuses it. Either leaves the
    // workstation's record as it was.
    bool OdczytStanu(TStream& Strumien);
    void KasujZdarzenia();
    bool AnimujKontr();
    // ---- The event and alarm lists ----
    // Refills the events list and its counters.
    void OdswiezZdarzenia();
    // Refills the alarms list and its counters; the "ALARMY" buttons and the
    // warning image follow whether some alarm is not acknowledged.
    void OdswiezAlarmy();
    void PokazLiczniki(bool Alarmy);
    // Modes 0/2: a list off line restarts its count-down; 1/3: toggles
    // on line / off line (events 0, 1; alarms 2, 3).
    void PrzelaczOnline(int32_t Tryb);
    // A paging button (tag 0-3) of a list.
    void StronaListy(bool Alarmy, int32_t Tag);
    // The alarms list's selection changed to rows Gora..Dol.
    void AlarmyWybor(int32_t Gora, int32_t Dol);
    // A right click on alarms-list row Wiersz: the menu may open (true).
    bool AlarmyPrawyKlik(int32_t Wiersz);
    // "Potwierdź" (0) or "Usuń" (1) of the alarm menu; its closing.
    void AlarmMenuKlik(int32_t Tag);
    void AlarmMenuZamkniete();
    // A press on the alarms panel's title (Ctrl + right acknowledges all).
    void AlarmyTytulMouseDown(int32_t Przycisk);
    void WyciszZmiana(bool Zaznaczony);
    // The value filter of a column: opens it (a second call for the same
    // column closes it), closes and applies it, all boxes on or off.
    void PokazFiltr(bool Alarmy, int32_t Kolumna);
    void ZamknijFiltr();
    void FiltrWszystkie(bool Zaznaczony);
    // The period pickers of a list changed to Od, Do (as the pickers hold
    // them: day numbers with the time, or times of day).
    void Zakres(bool Alarmy, double Od, double Do);
    // The list cell under the pointer ((-1, -1) outside); true when the
    // list is to be repainted (not for a move between data rows).
    bool UstawHover(bool Alarmy, int32_t Kolumna, int32_t Wiersz);
    // The pointer left the list: a header hover ends (true: repaint).
    bool KoniecHover(bool Alarmy);
    // A header cell is highlighted: the pointer on it or its filter active.
    bool NaglowekPodswietlony(bool Alarmy, int32_t Kolumna) const;
    // Resets the operator's interaction (KasujZaznaczenie(true)).
    void ResetujInterakcje() { KasujZaznaczenie(true); }

    // ---- Picking and markers ----
    // Button 1 left, 2 right; X, Y in the diagram area of window Okno.
    void OknoMouseDown(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y);
    void OknoMouseUp(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y);
    void OknoMouseMove(int32_t Okno, int32_t X, int32_t Y);
    void MenuPrzebiegu();
    void KasujZaznaczenie(bool Wszystko);
    // Klasa / Indeks -1: all.
    void Zaznacz(int32_t Klasa, int32_t Indeks, int32_t X, int32_t Y, TZaznEB300 Tryb);
    // The signals that can end a route from model signal Sygnal; -1 clears.
    void ZaznaczKonceTras(int32_t Sygnal);
    void UstalRamkiZaznaczen();
    // The scale of picture 0 (1 without pictures).
    float SkalaObrazu0() const;
    // Where window Nr's picture puts the model origin in its back buffer.
    TPoint PoczatekObrazu(int32_t Nr) const;

    // ---- Command entry and feedback ----
    void PokazMenu(const std::string& Kody);
    void MenuKlik(int32_t i);
    void Wyslij();
    // A key in the element/command box (13 Enter, 27 Escape).
    void PolecenieKeyDown(int32_t Klawisz);
    void Potwierdzenie(const std::string& Polecenie, int32_t Wynik, const std::string& Kategoria,
                       const std::string& Obiekt, const std::string& Grupa);

    // ---- Warning plates ----
    void UstawTabliczke(int32_t Okno, int32_t Klasa, int32_t Element, const std::string& Tekst, int32_t X, int32_t Y,
                        bool Zwinieta, bool Ciemna);
    void PolecenieTabliczki(const std::string& Polecenie);
    // "OK" (0) or "Anuluj" (1) of the plate dialog; the box's text in TabliczkaTekst.
    void TabliczkaOK(int32_t Tag);
    void TabliczkaKeyDown(int32_t Klawisz);
    // Plate i dragged to Left, Top (Szer wide); double-clicked; hovered.
    void TabliczkaPrzesunieta(int32_t i, int32_t Left, int32_t Top, int32_t Szer);
    void TabliczkaDwuklik(int32_t i);
    void TabliczkaPodswietlenie(int32_t i, bool Aktywna);
    // The plate's size and place from its anchor and look.
    TRect ProstokatTabliczki(const TMNEB300PmTabl& T) const;

    TMNEB300Widok* Widok() { return FWidok.get(); }

    // ---- Fields ----
    // The windows as placed (always as many as records).
    std::vector<TOknoMon> Uklady;
    std::vector<TMNEB300FormElem> Okna;
    std::vector<TMNBazEBObraz> Obrazy;
    TPKWOpcjeRys OpcjeRys;
    std::string SciezkaPost;
    int32_t DzienBiezacy = -1;
    bool Miganie = false;
    int32_t TMigania = 0;
    int32_t Kontr = 0;
    bool OdswiezTeraz = false;
    std::vector<TMNEB300Opoznione> Opoznione;
    int32_t CzasMenu = 0;
    std::string Oczekujace;  // an accepted route command awaiting its route
    std::vector<TMNEB300PmTabl> Tabliczki;
    // The plates under the mouse pointer (by index in Tabliczki).
    std::vector<bool> TablAktywne;
    std::string TabliczkaTekst;  // the plate-kind box's text
    int32_t WybraneOkno = 0;

    // The interaction (picking, markers, menu).
    std::string NazwaElem;
    TOUArrayOfInteger SygnWyb;
    TOUArrayOfInteger ZwrWyb;
    bool Trafienie = false;
    int32_t TrafienieIndeks = -1;
    TPoint PozycjaMyszy{-1, -1};
    bool ZnacznikiWidoczne = false;
    bool RamkiUstalone = false;
    std::array<std::vector<TMNEB300PmZaznElem>, LiczbaKlasZn> Znaczniki;
    std::array<TMNEB300Przycisk, PrzyciskiMenuEB300> Przyciski;
    bool WyslijWidoczny = false;
    TOUArrayOfString PoleLista;  // the commands sent so far
    TKursorEB300 Kursor = TKursorEB300::Domyslny;

    // The shared controls of the command panels: the panel (window) each
    // lies in and whether it shows.
    TSiatkaTekstow Historia;
    int32_t OknoHistorii = 0;
    bool HistoriaWidoczna = false;
    int32_t OknoMenu = 0;
    bool MenuWidoczne = true;
    bool PoleWidoczne = false;
    std::string PoleTekst;
    TColor PoleKolor = 0xCDEBFF;  // (255, 235, 205)
    bool TabliczkaWidoczna = false;
    TOUArrayOfString RodzajeTabliczek;

    TMNEB300PanelListy PanelZd;
    TMNEB300PanelListy PanelAl;

    // Some alarm is not acknowledged ("ALARMY" red, the warning image).
    bool AlarmyNiepotwierdzone = false;
    TPoint HoverZd{-1, -1};  // (column, row)
    TPoint HoverAl{-1, -1};
    // The alarms list's selection (grid rows, -1 none), the previous one,
    // hidden, the alarm menu open.
    int32_t WyborGora = -1;
    int32_t WyborDol = -1;
    int32_t PoprzGora = 0;
    int32_t PoprzDol = 0;
    bool WyborUkryty = true;
    bool MenuAlarmow = false;
    // The open value filter: its list, column and (value, checked) boxes.
    struct TFiltrKolumny {
        bool Otwarty = false;
        bool Alarmy = false;
        int32_t Kolumna = -1;
        std::vector<std::pair<std::string, bool>> Wartosci;
    } Filtr;

private:
    // The record read into the workstation as it comes.
    bool FOdczytStanu(TStream& Strumien);
    // One command interpreted as a real one and fed back.
    void FWykonaj(const std::string& Polecenie);
    // Hosting windows of both panels from the windows' flags.
    void FDokuj();
    void FPokazDateDnia(int32_t d);
    void FWskazPrzycisk(int32_t i);
    void FPoAlarmach();
    void FMenuTabeli(int32_t Klasa, int32_t Indeks);
    void FKlikSygnalu(int32_t Indeks);
    bool FPolecenieWazne(const std::string& Tekst) const;
    bool FPaneleGotowe = false;
    std::unique_ptr<TMNEB300Widok> FWidok;
};
