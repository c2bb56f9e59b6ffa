#pragma once
// TMNC900, the C900 computer-interlocking workstation on top of the
// screen-desk base: the post's whole track diagram, the screen windows of
// its layout file (each a view of the diagram with its own function-key bar
// diagram, or the event register), the lookup tables that tie the
// interlocking's elements to the diagram, the element handlers that turn the
// interlocking's and the line blocks' states into diagram states, the event
// register with its filters and page marks, the loss-of-control alarms, the
// saved state and the step (clock and date, changed elements, bell, console,
// the start-up push, blinking with the pulsing background, repainting, the
// state telegram, the command queue and the command-line time-out).
//
// The model draws nothing and knows no window: the windows layer keeps one
// bitmap per picture window, paints it when the step asks (OnOdswiezOkna)
// and shows the register grid (Rejestr(), a grid of texts).
// Times: simulated milliseconds (dt) and days (Czas). Indices that name
// nothing make an operation do nothing. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "desks/workstation/baza_g.h"
#include "desks/workstation/siatka_tekstow.h"
#include "desks/workstation/uklad_mon.h"
#include "field/block_code.h"
#include "field/eacs.h"

class TORVAForm;

class TMNC900;

using TMNC900OnTxPowt = std::function<void(TMNC900* Sender, const TOUArrayOfByte& Dane)>;

// One screen window: a picture window (Obraz 0 or more) with its bar
// diagram, or the register window (Obraz -1, no bar).
struct TMNC900FormElem {
    int32_t Obraz = 0;
    TOknoMon Okno;                // place, size, frame mode, bitmap size, caption
    std::unique_ptr<TPKW> Pasek;  // the function-key bar
};

// One line block's sections (interlocking tracks) and its frame track (a
// main-diagram track).
struct TMNC900PmPIt {
    TOUArrayOfInteger Tory;
    int32_t TorRamki = -1;
    bool operator==(const TMNC900PmPIt&) const = default;
};

// One diagram derailer: its interlocking switch and the points it is drawn
// on (with the side).
struct TMNC900WkZwr {
    int32_t ZW = -1;
    int32_t Zwr = -1;
    bool StronaPlus = true;
    bool operator==(const TMNC900WkZwr&) const = default;
};

// A queued command: its text, the delay left and the route it previews.
struct TMNC900WpisKolejki {
    std::string Polecenie;
    int32_t Opoznienie = 0;
    TOUArrayOfInteger PrzebSygn;
    TOUArrayOfInteger PrzebPrzez;
    bool PrzebMan = false;
    bool operator==(const TMNC900WpisKolejki&) const = default;
};

// Display records, one per interlocking element: the marks that change what
// the element shows, and Zmiana: the step pushes the element again.
struct TMNC900WyswSygn {
    bool Wybrany = false;
    bool Koniec = false;     // a possible end of a route from the selected signal
    bool Szukany = false;    // found by the route search
    bool Zblizanie = false;  // approach occupied memo
    bool Zmiana = false;
};
using TMNC900WyswBLin = TMNC900WyswSygn;
struct TMNC900WyswZW {
    bool Wybrany = false;
    std::array<bool, 4> Podglad{};  // train route lists 1, 2, shunting route lists 1, 2
    bool Przez = false;             // via mark
    bool Zmiana = false;
};
struct TMNC900WyswTor {
    bool Wybrany = false;
    bool Odcinek1 = false;      // the Eac section's first indication
    bool OdcinekZajety = false;  // the section's occupied mark
    bool PodgladPoc = false;
    bool PodgladMan = false;
    bool Zmiana = false;
};
struct TMNC900WyswPrzej {
    bool Wybrany = false;
    bool Zmiana = false;
};

// One element of a command: station and element text ("Z" + name for
// points, "T" + name for tracks).
struct TMNC900UNazwa {
    std::string Stacja;
    std::string Element;
    bool operator==(const TMNC900UNazwa&) const = default;
};

// A command's element resolved: its number in the interlocking and its
// field-interface kind (1 points, 2 derailer, 3 signal, 10 line-block end,
// 11 track); -1, -1 not found.
struct TMNC900Obj {
    int32_t Nr = -1;
    int32_t Rodzaj = -1;
    bool operator==(const TMNC900Obj&) const = default;
};

// One register entry. Kolor: 0 ordinary command, 1 special command, 2 alarm
// raised, 3 alarm cleared.
struct TMNC900Komunikat {
    double Czas = 0.0;
    std::string Stacja;
    std::string Zrodlo;
    std::string Stanowisko;
    std::string Element;
    std::string Zdarzenie;
    uint8_t Kolor = 0;
    bool operator==(const TMNC900Komunikat&) const = default;
};

// One loss-of-control alarm. Grupa: 0 points and derailers, 1 signals,
// 2 track circuits, 3 crossings, 4 line blocks.
struct TMNC900Alarm {
    int32_t Grupa = 0;
    int32_t Element = 0;
    int32_t Podrodzaj = 0;
    int32_t Wpis = -1;  // the register entry of the raise
    bool Aktywny = true;
    bool Potwierdzony = false;
    bool operator==(const TMNC900Alarm&) const = default;
};

// The colours of the ten polyline parts of a line block's "blin" symbol
// ("stodj", "stprz", "prodj", "prprz", "prsr", "szodj", "szprz", "skp",
// "np", "no") for the inputs s1 to s16 (s[0] unused; s15 faulty steady,
// s16 faulty blinking): 0 none, 1 silver, 2 yellow, 3 red, 4 green,
// 5 cyan, 6 magenta, 7 white, negative blinking. The first rule whose
// inputs are exactly those set among s1 to s14 holds; none: blinking white.
std::array<int8_t, 10> KoloryBlokadyC900(const std::array<bool, 17>& s);

// The windows of a workstation, made by the windows layer; freed with the
// workstation.
class TMNC900Widok {
public:
    virtual ~TMNC900Widok() = default;
    virtual void Pokaz() = 0;
    // The workstation's windows as the window manager sees them, in their
    // order; none by default.
    virtual std::vector<TORVAForm*> Formy() { return {}; }
};

// Makes the windows of a workstation: installed by the program (the
// windows layer's InstallC900Windows); without it a workstation has none.
extern std::function<std::unique_ptr<TMNC900Widok>(TMNC900& Stanowisko)> UtworzOknaC900;

class TMNC900 : public TMNBazG {
public:
    // The fields at their start values, window 0 (centred, framed, bitmap
    // 1024 x 682, picture 0), picture 0 (centre 0, 0, zoom 1), the C900
    // symbol set in the main diagram, the interlocking settings and every
    // element handler bound. Folder is the device-archive folder.
    explicit TMNC900(const std::string& Folder = "app");
    ~TMNC900() override;

    // ---- Session ----

    // Forwards the main diagram's state telegrams to OnTxPowt; call before
    // WczytajPost, which then prepares the telegram.
    void TrybSieciowy();
    bool Sieciowy() const { return FSieciowy; }
    // The calendar day added to simulated times for dates; -1 none.
    void UstawDzien(int32_t Dzien) { FDzien = Dzien; }
    int32_t Dzien() const { return FDzien; }
    // Loads the post Sciezka ("post/" + name, without extension): layout,
    // diagram, bars, schema, lookup tables and the initial picture; then the
    // windows layer makes the windows (UtworzOknaC900), hidden. Raises
    // EORVAError "TMNC900.WczytajPost: Brak wymaganych plików posterunku"
    // when neither the archive nor (outside archive-only mode) the three
    // loose files exist; reader errors pass out.
    void WczytajPost(const std::string& Sciezka);
    const std::string& SciezkaPosterunku() const { return FSciezka; }
    // The base's linking, then list A of the field objects: the main
    // diagram's elements of each interlocking switch, signal and line block.
    void Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom = nullptr);
    // Empties the register and the alarms.
    void KasujRejestr();
    void Krok(int32_t dt, int32_t dtr, double Czas);
    // Makes the windows once (UtworzOknaC900) and shows them.
    void PokazOkna();
    void ZapisStanu(TStream& Strumien);
    // False when the base or the diagram refuses its state, or the end mark
    // is not false; raises "TMNC900.OdczytStanu: niezgodny plik posterunku"
    // for another post and "TMNC900.OdczytStanu: błąd odczytu stanu" for a
    // broken rest. Either leaves the workstation's record as it was.
    bool OdczytStanu(TStream& Strumien);

    // ---- Windows and pictures ----

    // The layout file's operations (the rules of the .mon reader).
    void UstawOkno(const TLiniaOknaMon& Linia);
    void UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom);
    const std::vector<TMNC900FormElem>& Okna() const { return FOkna; }
    // The windows made by the windows layer; nullptr without them.
    TMNC900Widok* Widok() const { return FWidok.get(); }
    const std::vector<TObrazMon>& Obrazy() const { return FObrazy; }
    // The screen the windows are laid out on (the platform's desktop).
    TEkranMon Ekran;
    // Called by the step when the picture windows are to be painted again
    // (then the state telegram goes).
    std::function<void(TMNC900& Sender)> OnOdswiezOkna;
    // What a repaint needs: the blink phase, the background, the options
    // and the bar's frame in diagram units.
    bool FazaMigania() const { return FFaza; }
    TColor KolorTla() const { return FKolorTla; }
    const TPKWOpcjeRys& OpcjeRys() const { return FOpcje; }
    float SzerPaska() const { return FSzerPaska; }
    float WysPaska() const { return FWysPaska; }

    // ---- Symbols ----

    // Loads the C900 set into a diagram and looks up the "blin" and
    // "blinv" templates and the ten polyline parts of "blin".
    void PrzygotujSymbole(TPKW& Diagram);
    // The post's templates the set lacks, from "c900.ors".
    void DoczytajSymbole(TPKW& Diagram);

    // ---- The main diagram and lookup tables ----

    TPKW& Diagram() { return FPKW; }
    const TPKW& Diagram() const { return FPKW; }
    const std::string& StacjaWlasna() const { return FStacja; }
    // Diagram tracks of interlocking track t.
    const TOUArrayOfInteger& ToryDiagramu(int32_t t) const;
    const std::vector<TMNC900PmPIt>& OdcinkiBlokad() const { return FOdcinki; }
    const std::vector<std::array<int32_t, 2>>& SygnalyBlokad() const { return FSygnBlok; }
    const std::vector<TMNC900WkZwr>& WiazaniaWk() const { return FWkZwr; }
    // The line block whose name is that of signal s; -1 none.
    int32_t BLinSygn(int32_t s) const;

    // ---- Display records ----
    std::vector<TMNC900WyswSygn> WyswSygn;
    std::vector<TMNC900WyswBLin> WyswBLin;
    std::vector<TMNC900WyswZW> WyswZW;
    std::vector<TMNC900WyswTor> WyswTor;
    std::vector<TMNC900WyswPrzej> WyswPrzej;
    std::vector<bool> Dzwonki;  // bell flag per line block
    bool Dzwoni() const { return FDzwoni; }

    // ---- Element handlers (bound to the models' events) ----

    void MZGZmianaZW(int32_t n, TMZGStanZW Stan);
    void MZGZmianaTor(int32_t n, const TMZGStanTor& Stan);
    void MZGZmianaSygn(int32_t n, const TMZGStanSygn& Stan);
    void MZGZmianaIt(int32_t n, bool Zaj, bool Zer, const TMZGStanyAw& Aw);
    void MZGZmianaPrzej(int32_t n, TMZGStanPrzej Stan);
    void MZGZmianaBLin(int32_t n, const TMZGStanBLin& Stan);
    void MZGZmianaModulSpec(int32_t Modul);
    void UZBLCZmianaPulp(int32_t nz, int32_t ns, const TBLCSStanPulp& Stan);
    void UZEapZmianaPulp(int32_t nz, int32_t ns, const TEapSStanPulp& Stan);
    void UZEacZmianaPulp(int32_t nz, int32_t ns, const TEacSStanPulp& Stan);
    // The session's train numbers for a signal's or a track's field.
    void NumerPociaguSygn(const std::string& Numer, const std::string& Sygnal);
    void NumerPociaguTor(const std::string& Numer, const std::string& Tor);
    bool FunkcjeSpecjalne() const { return FSpecAktywne; }

    // ---- Register ----

    // Appends an entry at the current simulated time, adds its station to
    // the station filter's items and offers it to the grid; its index.
    int32_t DodajKomunikat(const std::string& Zrodlo, const std::string& Stanowisko, const std::string& Element,
                           const std::string& Zdarzenie, const std::string& Stacja, uint8_t Kolor);
    // A new last grid row for entry i when it passes both filters.
    void DodajWiersz(int32_t i);
    // The grid rebuilt from the whole register (after a filter change).
    void OdswiezRejestr();
    // The filters' texts: "wszystkie" or a station; "wszystkie", "czarny",
    // "niebieski", "czerwony" or "zielony".
    void UstawFiltrStacji(const std::string& Tekst);
    void UstawFiltrKoloru(const std::string& Tekst);
    const TOUArrayOfString& StacjeFiltru() const { return FStacjeFiltru; }
    // The scroll buttons: 1 up, 2 down by Widoczne rows (the grid's visible
    // rows); 3 and 4 do nothing.
    void PrzyciskRejestru(int32_t Tag, int32_t Widoczne);
    const std::vector<TMNC900Komunikat>& Komunikaty() const { return FRejestr; }
    const TSiatkaTekstow& Rejestr() const { return FSiatka; }
    // Entry shown in grid row r (from 1); -1 none.
    int32_t WpisWiersza(int32_t r) const;
    // The view of the grid: its top row and current row, and how many rows
    // it shows; the windows layer keeps them current. Making a new row the
    // current one scrolls it into view.
    int32_t GornyWiersz = 1;
    int32_t BiezacyWiersz = 1;
    int32_t WidoczneWiersze = 20;
    const std::string& EtykietaDaty() const { return FEtykietaDaty; }
    const std::string& EtykietaStrony() const { return FEtykietaStrony; }
    // A row that ends a page of 27 gets a line under it.
    static bool KoniecStrony(int32_t r) { return r > 0 && r % 27 == 0; }
    // Text colour of an entry's colour, 0 the window text colour Tekst.
    static TColor KolorWpisu(uint8_t Kolor, TColor Tekst);

    // ---- Alarms ----

    // Raises or clears the alarm (Grupa, Element, Podrodzaj) of the element
    // named Nazwa (own station, "_", interlocking name); nothing during the
    // start-up countdown.
    void UstawAlarm(const std::string& Nazwa, const std::string& Zrodlo, bool Aktywny, int32_t Podrodzaj,
                    int32_t Element, int32_t Grupa, const std::string& Tekst, const std::string& Stanowisko);
    // "XX" shows the oldest unacknowledged alarm; "PZB" blinks red while one
    // exists.
    void PokazAlarm();
    // The oldest unacknowledged alarm becomes acknowledged.
    void KwitujAlarm();
    const std::vector<TMNC900Alarm>& Alarmy() const { return FAlarmy; }

    // ---- Bar texts, command line, queue ----

    // The text element Nazwa of every picture window's bar; the windows are
    // painted again at the next step.
    void UstawTekst(const std::string& Nazwa, const std::string& Tekst);
    // The text shown by element Nazwa of window 0's bar.
    std::string Tekst(const std::string& Nazwa) const;
    std::string Wiersz;          // the command line
    int32_t CzasWiersza = 0;     // time-out of the command line, ms
    std::vector<TMNC900WpisKolejki> Kolejka;
    // Empties the command line and shows it on "WE".
    void KasujWiersz();

    // ---- Commands ----

    // Splits a command at every ",": pairs of station and element, the last
    // item the code (trimmed); a station without its element is dropped. A
    // track (element "T...") followed by "NPW", "NPZ" or "NPU" takes every
    // later item as a parameter.
    static void RozbierzPolecenie(const std::string& Tekst, std::vector<TMNC900UNazwa>& Elementy,
                                  TOUArrayOfString& Parametry, std::string& Kod);
    // A code of the menus; one of them marked special. The menus offer the
    // opening of a closure as "OUZ-X": every code that begins with "OUZ-"
    // (and holds no "*") is that special command.
    static bool PolecenieZnane(const std::string& Kod);
    static bool PolecenieSpecjalne(const std::string& Kod);
    // The element: points ("Z" + name), track ("T" + name), derailer, then
    // signal and line-block end (SygnalyPierwsze) or the reverse; by station
    // + "_" + name, and by the name alone for the own station.
    TMNC900Obj RozpoznajElement(const TMNC900UNazwa& e, bool SygnalyPierwsze) const;
    // Queues a command (a delay below 1 counts as 1) with its route preview.
    void DodajPolecenie(const std::string& Polecenie, int32_t Opoznienie, const TOUArrayOfInteger& Sygnaly,
                        const TOUArrayOfInteger& Przez, bool Man);
    // Interprets one command at once: "KOM" shows "Polecenie <text>
    // zaakceptowane" (and the register gets it) or "... odrzucone"; the
    // initiation of a special command ("*") arms its module for 25 s
    // silently.
    void FInterpretuj(const std::string& Tekst);

    // ---- Command line, menus, buttons, keys, clicks ----

    // A display record's mark: a change (or any write while a saved state
    // is applied) sets the record's changed flag.
    void UstawZnacznik(bool& Znacznik, bool Wartosc, bool& Zmiana);
    void KasujZaznaczenie();
    void ZaznaczElement(const TMNC900UNazwa& e);
    // The signal of the same name as line block b; -1 none.
    int32_t SygnBLin(int32_t b) const;
    // Takes the command line over into the element list and the code:
    // highlights, menus (unless BezMenu) and the cancel button "LKA".
    void PrzejmijWiersz(int32_t Okno, bool ZKlikniecia, bool BezMenu);
    // The element menus on "POL1".."POL12" and "POLD1".."POLD12" (special
    // codes red, the chosen code pressed) and the "P" and "SPEC" buttons;
    // only when the offered lists, the code or the pending state changed,
    // unless forced.
    void OdswiezMenu(bool Wymus, const std::string& WyborPrzebiegu);
    void UstawSpecjalne(bool Wl);
    // Styles the bar's buttons after loading.
    void PrzygotujKlawisze();
    // "P" (Enter): queues the command (a special one with "*", once) or
    // shows "Niepełne polecenie".
    void Wykonaj();
    // "SPEC" (Ctrl+A): queues the pending special command's execution.
    void Potwierdz();
    // A key of a picture window: the platform's virtual key code.
    void OknoKeyDown(uint16_t Klawisz, bool Ctrl);
    // The pointer onto a diagram signal (or block) e of window Okno, or
    // onto its "P" button when e is negative; back to where the dispatcher
    // clicked.
    void PrzesunKursor(int32_t e, int32_t Okno, bool Blokada);
    void PrzywrocKursor();
    // A mouse button pressed at (X, Y) of picture window Okno's bitmap.
    void OknoMouseDown(int32_t Okno, bool Lewy, bool Prawy, int32_t X, int32_t Y);
    // The windows layer's screen services: a window's point to the screen
    // (false when the window is not shown) and the pointer's position.
    std::function<bool(int32_t Okno, TPoint& Punkt)> NaEkran;
    std::function<TPoint()> PolozenieWskaznika;
    // ---- Route assistant ----

    // One run: clears the marks of the last, marks the possible route ends
    // of a lone start signal (moving the pointer onto the first in window
    // Okno, when given), the signals and via points the route search
    // offers, completes a clicked chain with its code (AutoWybor), previews
    // the route of two signals and "POC" or "MAN" (dropping via points it
    // does not pass) and the routes of queued commands. The codes possible:
    // "POC,MAN", "POC", "MAN" or empty.
    std::string AsystentPrzebiegu(int32_t Okno, bool AutoWybor);
    // The route search for signal and via modules: further signals and via
    // points (numbers), and whether train and shunting routes exist.
    void SzukajPrzebiegow(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Przez,
                          TOUArrayOfInteger& SygnSzuk, TOUArrayOfInteger& ZWSzuk, bool& Poc, bool& Man);
    // Marks the tracks and points of the route along the signal modules;
    // false (nothing marked) when there is none.
    bool PodgladPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Przez, bool Man);
    const TOUArrayOfInteger& PrzebiegSygnaly() const { return FPrzebSygn; }
    const TOUArrayOfInteger& PrzebiegPrzez() const { return FPrzebPrzez; }

    const std::vector<TMNC900UNazwa>& Elementy() const { return FElementy; }
    const std::string& Kod() const { return FKod; }
    std::array<int32_t, 2> SpecjalneOczekujace() const { return FSpecjalne; }

    TMNC900OnTxPowt OnTxPowt;

    // ---- Step state, for the windows and tests ----
    bool Postoj() const { return FPostoj; }
    int32_t OdliczanieStartu() const { return FStart; }
    double CzasSymulacji() const { return FCzas; }
    const std::string& Zegar() const { return FZegar; }
    std::string TytulKolumny0() const { return FSiatka.Komorka(0, 0); }

private:
    // The record read into the workstation as it comes.
    bool FOdczytStanu(TStream& Strumien);
    TPKW FPKW;
    float FSzerPaska = 177.5f;
    float FWysPaska = 133.0f;
    std::string FStacja;
    std::vector<TMNC900FormElem> FOkna;
    std::vector<TObrazMon> FObrazy;
    std::string FSciezka;
    int32_t FDzien = -1;
    int32_t FOstatniDzien = -1;
    double FCzas = 0.0;
    std::string FZegar = "00:00:00";
    bool FWymusOdrys = false;
    bool FOdswiezWszystko = false;
    bool FFaza = false;
    TPKWOpcjeRys FOpcje;
    int32_t FLicznikMigania = 0;
    bool FSpecAktywne = false;
    std::vector<TMNC900Komunikat> FRejestr;
    std::vector<TMNC900Alarm> FAlarmy;
    TOUArrayOfInteger FMapaWierszy{-1};
    int32_t FOstGorny = 0;
    int32_t FOstLiczba = 0;
    int32_t FKrokTla = 0;
    TColor FKolorTla = 0x202020;
    int32_t FStart = 3000;
    bool FSieciowy = false;
    bool FPostoj = true;
    std::vector<TOUArrayOfInteger> FToryDiagramu;
    // Per main-diagram track: the interlocking track it shows (-1 none).
    TOUArrayOfInteger FTorModelu;
    std::vector<std::array<int32_t, 2>> FSygnBlok;
    std::vector<TMNC900PmPIt> FOdcinki;
    bool FDzwoni = false;
    std::vector<TMNC900WkZwr> FWkZwr;
    int32_t FSzBlin = -1;
    int32_t FSzBlinv = -1;
    // Parts "stodj", "stprz", "prodj", "prprz", "prsr", "szodj", "szprz",
    // "skp", "np", "no" of "blin".
    std::array<int32_t, 10> FCzesciBlin{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Register window content.
    TSiatkaTekstow FSiatka;
    TOUArrayOfString FStacjeFiltru{"wszystkie"};
    std::string FFiltrStacji = "wszystkie";
    std::string FFiltrKoloru = "wszystkie";
    std::string FEtykietaDaty;
    std::string FEtykietaStrony = "Strona: 1 / 1";

    void FWiazZdarzenia();
    void FOdswiezZmienione();
    void FPchnijWszystko();
    void FStanPoczatkowy();
    // The label of interlocking track n in state Stan: its train numbers in
    // green, else a red "X" while it is closed, else none.
    static void FOpisToru(const TMZG& m, int32_t n, const TMZGStanTor& Stan, TPKWStanToru& ts);
    // Another element's short state has just been written to diagram track
    // d, taking its label with it: the label of the track it shows goes
    // back. Nothing for a track that shows none.
    void FPrzywrocOpis(int32_t d);
    void FBlokada(int32_t nz, const std::array<bool, 29>& We, int32_t Typ);
    void FKomorkaDaty(int32_t Wiersz, const TMNC900Komunikat& k);
    // The station and element text of an alarm's element.
    void FTekstyAlarmu(const std::string& Nazwa, bool Zwrotnica, std::string& Stacja, std::string& Element) const;
    std::string FNazwaPelna(const std::string& Nazwa) const;
    bool FDiagramSygnaluWyrozniony(int32_t s) const;
    std::vector<TMNC900UNazwa> FElementy;
    std::string FKod;
    std::string FKluczMenu;
    std::array<int32_t, 2> FSpecjalne{-1, -1};  // element number and kind
    bool FSpecjalnePokazane = false;
    TPoint FZapamietanyKursor{-1, -1};
    TOUArrayOfInteger FPrzebSygn;  // the previewed route
    TOUArrayOfInteger FPrzebPrzez;
    bool FPrzebMan = false;
    int32_t FSzablonPrzycisku = -1;
    bool FTrasaPokazana = false;  // route marks shown
    void FKonceTrasy(int32_t Start, int32_t Okno);
    // One element's command: 0 rejected, 1 accepted, 2 silent.
    int32_t FWykonajJeden(const TMNC900Obj& o, const std::string& Kod, const TOUArrayOfString& Parametry,
                          bool Specjalne, bool Inicjacja);
    bool FNastawDroge(const std::vector<TMNC900Obj>& Elementy, const std::string& Kod);
    // The interlocking's signal and points numbers of the chosen elements, in
    // their order (signals into Sygnaly, points and derailers into Przez).
    void SygnalyIPrzez(const std::vector<TMNC900Obj>& Elementy, TOUArrayOfInteger& Sygnaly,
                       TOUArrayOfInteger& Przez);
    // Last, so that the windows go before what they show.
    std::unique_ptr<TMNC900Widok> FWidok;
};
