#pragma once
// TCentralkaSLK, the dispatcher's telephone switchboard shown as a window of
// its own, "Łączność telefoniczna": one key per telephone line on a grid of
// cells. The dispatcher answers a ringing line, calls out on an idle one and
// releases the connected one by clicking its key; one line at a time is
// connected. A key's colour shows its line's state (idle, ringing with a
// blink, calling, connected, missed), a key may carry a reminder tag chosen
// from a fixed list and shows the duration of the current or last call. A
// ring sound plays while a line rings and none is connected.
//
// Two forms: the full window (toolbar, left column with two selectors,
// clock, date, icon and logo) and the simplified one (the grid of keys
// only). The switchboard knows nothing of conversations: it keeps its lines'
// states and reports the dispatcher's actions through OnPolaczenie and
// OnWywolanie; the conversation model, the network link and the hook switch
// act on it through its operations.
//
// The model has no Qt. It lays the window out (key panels, tag shapes,
// toolbar buttons, selectors, separators, logo) for the client size its
// window reports; what depends on the fonts (the labels' sizes and places)
// is worked out where the window is painted (telephony/draw). A window, made
// by the platform's factory when one is installed, repaints from the model
// when asked and passes the user's clicks back.
//
// Line indices count from 0: the configured lines in file order, then one
// empty entry per free cell. An index outside the lines, or a line that is
// not defined, makes an operation do nothing. Times are simulated
// milliseconds; the simulated time a date-time in days. User-interface
// thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/stream.h"
#include "core/types.h"
#include "telephony/centralka.h"

class TCentralkaSLK;

// One line of the switchboard and its key.
struct TSLKLacze {
    int32_t Kolumna = 0;
    int32_t Wiersz = 0;
    std::string Nazwa;
    std::string Opis;
    // The name is not empty; only defined lines react to anything.
    bool Zdefiniowane = false;
    int32_t OkresWywolania = 2000;  // ms of the calling phase
    // The key's labels must be laid out again.
    bool Brudne = false;
    bool Polaczone = false;
    bool ZdalnyObecny = false;  // the far end is on the line
    bool Dzwoni = false;
    bool Nieodebrane = false;
    int32_t OdliczanieWywolania = 0;  // ms left of the calling phase
    int32_t CzasRozmowy = 0;          // ms of the current call

    // ---- The key as shown ----
    TObszarTel Panel;
    TColor KolorPanelu = 0;
    // The outer bevel is raised (none for the key under the pointer).
    bool Wypukly = true;
    // Labels: the description's first part (every configured entry), its
    // second part (when the description has a line break).
    bool MaOpis = false;
    std::string Opis1;
    std::string Opis2;
    // Tag shape and tag label (tags enabled, defined line); the shape shows
    // while the tag text is not empty.
    bool MaTabliczke = false;
    std::string Tabliczka;
    TObszarTel KsztaltTabliczki;
    TColor KolorTabliczki = 0;
    // Timer label (timers enabled, defined line).
    bool MaCzas = false;
    std::string TekstCzasu = "0:00 s";

    bool TabliczkaWidoczna() const { return MaTabliczke && !Tabliczka.empty(); }
};

// A toolbar button of the full window.
struct TSLKPrzycisk {
    std::string Podpis;
    std::string PodpisKrotki;  // empty: none
    int32_t Waga = 0;
    TObszarTel Obszar;
    std::string Pokazany;  // the caption shown
};

// A selector of the left column: a rounded rectangle with a caption.
struct TSLKWybierak {
    std::string Podpis;
    TColor Pioro = 0;
    TColor Pedzel = 0;
    TObszarTel Obszar;
};

// A picture of the full window (icon, logo): the member's bytes and the
// picture's size read from them.
struct TSLKObraz {
    TOUArrayOfByte Dane;
    int32_t Szer = 0;
    int32_t Wys = 0;
    TObszarTel Obszar;
    bool Jest() const { return !Dane.empty(); }
};

// What the switchboard asks of its window.
class TCentralkaSLKWidok {
public:
    virtual ~TCentralkaSLKWidok() = default;
    // Something shown changed: repaint from the model.
    virtual void Odswiez() = 0;
    // The pointer in the window's client coordinates; false when it is not
    // known.
    virtual bool PozycjaMyszy(int32_t& X, int32_t& Y) const = 0;
    // Pops the tag menu up at the pointer: the items of Tabliczki(), the
    // one equal to the key's tag checked; a choice comes back as
    // WybierzTabliczke.
    virtual void PokazMenuTabliczek() = 0;
    virtual void Pokaz() = 0;
};

// The platform's parts of a switchboard; empty functions give none.
struct TSLKPlatforma {
    std::function<std::unique_ptr<TCentralkaSLKWidok>(TCentralkaSLK& Centralka)> Okno;
    // The system's button-text colour (0x00BBGGRR); empty: the desktop
    // scheme's.
    std::function<TColor()> KolorTekstuPrzyciskow;
};
TSLKPlatforma& SLKPlatforma();

// The reminder tags of the tag menu, in its order.
extern const std::array<const char*, 12> SLKTabliczki;

// Colours of the keys.
constexpr TColor SLKZolty = RGBToColor(255, 255, 0);
constexpr TColor SLKZielony = RGBToColor(0, 160, 0);
constexpr TColor SLKCzerwony = RGBToColor(255, 0, 0);
constexpr TColor SLKSzary = RGBToColor(128, 128, 128);

class TCentralkaSLK : public TCentralkaLacza {
public:
    // The defaults (4 columns, 7 rows), the colour scheme and the window
    // (800 x 600, "Łączność telefoniczna").
    TCentralkaSLK();
    // Stops the ring sound.
    ~TCentralkaSLK() override;
    TCentralkaSLK(const TCentralkaSLK&) = delete;
    TCentralkaSLK& operator=(const TCentralkaSLK&) = delete;

    // Builds the window once (a second call does nothing). With a folder
    // its archive "slk.ors" must be there and signed "SLK/..." while the
    // loaders take archives only: EORVAError "Brak pliku " + path, or
    // "Niepoprawny plik " + path. Loads the icon, the logo (full window)
    // and the looping sound "slk".
    void UtworzOkno(const std::string& Folder, int32_t Data, bool Uproszczone, bool Tabliczki, bool Czasy,
                    bool Zegar, bool BezStanowLaczy);
    // Reads the lines of a ".slk" file ("opis", "lacze"), fills the grid
    // and lays the window out; builds it with defaults first when it was
    // not built. A line without fields, a "lacze" line with fewer than five
    // fields or (full window) an "opis" without text raises the line
    // reader's missing-field error; what was read before stays.
    void WczytajKonfig(const TOUArrayOfString& Linie);
    void UstawDzien(int32_t Data);
    void Krok(int32_t dt, int32_t dtr, double czas);

    // ---- TCentralkaLacza ----
    // The defined lines before the first entry that is not defined.
    int32_t LiczbaLaczy() const override;
    std::string NazwaLacza(int32_t i) const override;
    // Exact comparison; the last defined line of that name.
    int32_t NrLacza(const std::string& Nazwa) const override;
    // Every line break as one blank.
    std::string OpisLacza(int32_t i) const override;
    // A defined line that is not connected rings.
    void Wywolaj(int32_t i, bool Flaga) override;

    // The far end joins or leaves line i: leaving releases a connected line
    // and turns a ringing one into a missed one.
    void StanZdalny(int32_t i, bool Obecny);
    // Lifted: answers the only ringing line; put down: releases every
    // connected line.
    void Widelki(bool Podniesione);
    // The dispatcher clicked line i's key: release, answer or call out.
    void PrzyciskLacza(int32_t i);
    // A toolbar button; only 1 ("Rozłącz wszystkie") acts.
    void PrzyciskPaska(int32_t Tag);
    // A mouse button came up over line i's key: the right one, while the
    // simulation runs, pops the tag menu up for a defined line.
    void MenuTabliczek(int32_t i, bool Prawy);
    // Item k of the tag menu for the line it was opened for: sets the tag,
    // or removes it when the key shows it already.
    void WybierzTabliczke(int32_t k);

    // Record: the signature ("utc" in the simplified window, then the line
    // count), the full window's date and clock texts, the date, and per
    // defined line its call state (unless not saved), tag and timer texts.
    void ZapisStanu(TStream& Strumien) const;
    // Reads into copies and takes them over whole: EORVAError
    // "TCentralkaSLK.OdczytStanu: niezgodny plik lub konfiguracja" for
    // another signature, "TCentralkaSLK.OdczytStanu: błąd odczytu stanu" for
    // anything else that fails; true on success.
    bool OdczytStanu(TStream& Strumien);

    // The window's client size changed (its resize event).
    void ZmienRozmiar(int32_t Szer, int32_t Wys);
    // Lays the window out for its client size: the whole layout when the
    // size changed, else only the dirty keys' labels.
    void Rozmiesc();
    // Colours key i from its line's state.
    void OdswiezLacze(int32_t i);

    // ---- What the window shows ----
    TCentralkaSLKWidok* Okno() const { return FOkno.get(); }
    const std::vector<TSLKLacze>& Lacza() const { return FLacza; }
    const std::vector<TSLKPrzycisk>& Przyciski() const { return FPrzyciski; }
    const std::vector<TSLKWybierak>& Wybieraki() const { return FWybieraki; }
    // The five separators: the toolbar's top and bottom lines, the left
    // column's right line, the status band's top line, the logo box's
    // bottom line.
    const std::array<TObszarTel, 5>& Linie() const { return FLinie; }
    const TSLKObraz& Ikona() const { return FIkona; }
    const TSLKObraz& Logo() const { return FLogo; }
    bool Zbudowane() const { return FZbudowane; }
    bool Uproszczone() const { return FUproszczone; }
    bool TabliczkiWlaczone() const { return FTabliczki; }
    bool CzasyWlaczone() const { return FCzasy; }
    int32_t Kolumny() const { return FKolumny; }
    int32_t Wiersze() const { return FWiersze; }
    int32_t Szerokosc() const { return FSzer; }
    int32_t Wysokosc() const { return FWys; }
    TColor KolorBezczynny() const { return FKolorBezczynny; }
    TColor KolorTla() const { return FKolorTla; }
    TColor KolorTekstu() const { return FKolorTekstu; }
    const std::string& TekstDaty() const { return FTekstDaty; }
    bool DataWidoczna() const { return FDataWidoczna; }
    const std::string& TekstZegara() const { return FTekstZegara; }
    bool ZegarWidoczny() const { return FZegarWidoczny; }
    int32_t Data() const { return FData; }
    bool Miganie() const { return FMiganie; }
    bool Dzwonek() const { return FDzwonek; }
    bool Dziala() const { return FDziala; }
    // The line the tag menu was opened for; -1 none.
    int32_t LiniaMenu() const { return FLiniaMenu; }
    int32_t Wskazywany() const { return FWskazywany; }
    // Some defined line is connected.
    bool JestPolaczenie() const;

private:
    bool Poprawny(int32_t i) const;
    void Zbuduj(const std::string& Folder, int32_t Data, bool Uproszczone, bool Tabliczki, bool Czasy, bool Zegar,
                bool BezStanowLaczy);
    void DodajLacze(const std::string& Nazwa, const std::string& Opis, int32_t Kolumna, int32_t Wiersz);
    void Polaczenie(int32_t n, bool pol);
    void Zmieniono();

    std::unique_ptr<TCentralkaSLKWidok> FOkno;
    int32_t FKolumny = 4;
    int32_t FWiersze = 7;
    // The client size and the size of the last layout.
    int32_t FSzer = 800;
    int32_t FWys = 600;
    int32_t FUlozonaSzer = 0;
    int32_t FUlozonaWys = 0;
    bool FUproszczone = false;
    bool FTabliczki = false;
    bool FCzasy = false;
    bool FBezStanowLaczy = false;
    int32_t FData = 0;
    int32_t FPokazanaData = -1;
    bool FMiganie = false;
    bool FDzwonek = false;
    bool FDziala = false;
    TColor FKolorBezczynny = 0;
    TColor FKolorTla = 0;
    TColor FKolorTekstu = 0;
    std::vector<TSLKLacze> FLacza;
    int32_t FLiniaMenu = -1;
    bool FZbudowane = false;
    int32_t FWskazywany = -1;
    std::vector<TSLKPrzycisk> FPrzyciski;
    std::vector<TSLKWybierak> FWybieraki;
    std::array<TObszarTel, 5> FLinie{};
    TSLKObraz FIkona;
    TSLKObraz FLogo;
    std::string FTekstDaty;
    bool FDataWidoczna = false;
    std::string FTekstZegara = "00:00:00";
    bool FZegarWidoczny = false;
};
