#pragma once
// TCentralkaKTE, the telephone switchboard drawn as a desk console "KTE":
// three desk panels (telephony's use of the relay desk control TPulpit)
// side by side. The left panel holds the handset, which lifts while a line
// is connected, two lamps and the dial or a blank plate; the middle one up
// to twenty line positions (a lamp, a key, a written plate) and five
// function keys; the right one a lamp, the lamp-test key "KL", a slider and
// a logo. The panels' layouts are not read from a desk file: the
// switchboard generates their layout lines and the list of what is drawn on
// their pictures (TKTEPanel) from the ".kte" file.
//
// A line key latches the line on its press and releases it when pressed
// again, on the key's coming up. Several connected lines are all held:
// their lamps flash 100 ms every 2000 ms with a short tone. "PD" held rings
// the far end of the line connected alone; "KL" held lights every lamp. An
// incoming call blinks the line's lamp fast and plays a ring.
//
// The model has no Qt. The platform's factories give each panel its
// graphics, which draw the panel's pictures from its TKTEPanel before the
// layout is read, and the window that shows the three panels. Without them
// the panels work without pictures. Line indices are the file order; an
// index out of range or a line that is not defined does nothing. Times are
// simulated milliseconds. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/stream.h"
#include "core/types.h"
#include "desks/relay/pulpit.h"
#include "telephony/centralka.h"

class TCentralkaKTE;

struct TKTELacze {
    int32_t Kolumna = 0;  // 0 .. 4
    int32_t Wiersz = 0;   // 0 .. 3
    int32_t Klawisz = -1;  // button of the middle panel; -1 none
    int32_t Lampa = -1;    // animation of the middle panel; -1 none
    std::string Nazwa;
    std::string Opis;
    std::string KolorLampy;
    std::string KolorKlawisza;
    bool Zdefiniowane = false;
    bool Polaczone = false;
    // Pressed again while connected: released when the key comes up.
    bool ZwolnienieCzeka = false;
    // Connected while another line is connected too.
    bool Wstrzymane = false;
    bool WywolanieZgl = false;
    bool PolaczenieZgl = false;
    bool Rezerwa = false;
    bool Dzwoni = false;
};

// One thing drawn on a panel's pictures, in order.
struct TKTERysunek {
    enum TRodzaj : uint8_t {
        Maskowany,  // picture Obraz (row Wiersz of a strip, -1: whole) through Obraz + "_a" at (X, Y)
        Zwykly,     // picture Obraz at (X, Y)
        Napis,      // Tekst centred on (X, Y), "Arial" 8 pt bold
        Tablica,    // plate Tekst in the box (X, Y) to (X2, Y2), "Arial" 7 to 4 pt
        Sluchawka,  // the handset's two frames in the add-on picture
        Logo,       // "logo_a.bmp" as the mask of black at (X, Y)
    };
    TRodzaj Rodzaj = Maskowany;
    std::string Obraz;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    int32_t Wiersz = -1;
    std::string Tekst;
};

// A panel as built: place, size, what is drawn on it and its layout lines.
struct TKTEPanel {
    int32_t Lewo = 0;
    int32_t Szer = 0;
    int32_t Wys = 536;
    std::vector<TKTERysunek> Rysunki;
    TOUArrayOfString Uklad;
};

// What the switchboard asks of its window.
class TCentralkaKTEWidok {
public:
    virtual ~TCentralkaKTEWidok() = default;
    // The panels were built: show them.
    virtual void Zbudowano() = 0;
    // The narrow or wide form was applied.
    virtual void ZmianaFormy(bool Waski) = 0;
    virtual void Pokaz() = 0;
};

// The platform's parts; empty functions give none.
struct TKTEPlatforma {
    // The graphics of panel i, with its pictures drawn from the panel's
    // list (housing colour, add-on picture, archive of the folder).
    std::function<std::unique_ptr<TPulpitGrafika>(TCentralkaKTE& Centralka, int32_t i, TPulpit& Panel)> Grafika;
    std::function<std::unique_ptr<TCentralkaKTEWidok>(TCentralkaKTE& Centralka)> Okno;
};
TKTEPlatforma& KTEPlatforma();

// The row of the key strip for a key colour letter ("b" 0, "c" 1, "z" 2,
// "n" 3, else 4) and of the lamp strip for a lamp colour letter ("b" 0,
// "c" 1, "z" 2, "n" 3, "y" 4, "p" 5, else 2).
int32_t WierszKlawiszaKTE(const std::string& Litera);
int32_t WierszLampyKTE(const std::string& Litera);

class TCentralkaKTE : public TCentralkaLacza {
public:
    TCentralkaKTE();
    // Stops its sounds.
    ~TCentralkaKTE() override;
    TCentralkaKTE(const TCentralkaKTE&) = delete;
    TCentralkaKTE& operator=(const TCentralkaKTE&) = delete;

    static constexpr int32_t Szerokosc = 536;
    static constexpr int32_t SzerokoscWaska = 250;

    void UstawFolder(const std::string& Folder) { FFolder = Folder; }
    // Reads the ".kte" lines ("konfig", "lacze"), then builds the panels. A
    // line without fields or a "lacze" line with fewer than five fields
    // raises the line reader's missing-field error; what was read before
    // stays.
    void WczytajKonfig(const TOUArrayOfString& Linie);
    // Builds the three panels once.
    void Zbuduj();
    // Narrow: the middle panel alone, 250 wide; wide: all three, 536.
    void UstawWaski(bool Waski);
    void Krok(int32_t dt, int32_t dtr, double czas);

    // ---- TCentralkaLacza ----
    int32_t LiczbaLaczy() const override;
    std::string NazwaLacza(int32_t i) const override;
    int32_t NrLacza(const std::string& Nazwa) const override;
    std::string OpisLacza(int32_t i) const override;
    void Wywolaj(int32_t i, bool Flaga) override;

    // Line i's lamp from its state; an index out of range: every lamp.
    void OdswiezLampe(int32_t i);
    // Button n of panel Panel (0..2) pressed or released.
    void Wcisniety(int32_t Panel, int32_t n);
    void Zwolniony(int32_t Panel, int32_t n);

    // The panels' states, the handset and flash counters and per line its
    // five flags. Reads into copies (the panels are put back on a failure):
    // EORVAError "TKTE.OdczytStanu: błąd odczytu stanu" for a stream that
    // does not hold the record or a panel record that does not fit.
    void ZapisStanu(TStream& Strumien);
    bool OdczytStanu(TStream& Strumien);

    // ---- What is shown ----
    TCentralkaKTEWidok* Okno() const { return FOkno.get(); }
    TPulpit* Panel(int32_t i) const;
    const TKTEPanel& OpisPanelu(int32_t i) const { return FOpisy[static_cast<std::size_t>(i)]; }
    const std::vector<TKTELacze>& Lacza() const { return FLacza; }
    const std::string& Folder() const { return FFolder; }
    bool Zbudowane() const { return FZbudowane; }
    bool Waski() const { return FWaski; }
    int32_t Model() const { return FModel; }
    TColor KolorObudowy() const { return FKolorObudowy; }
    bool JasneLampy() const { return FJasneLampy; }
    bool Podniesiona() const;
    int32_t LicznikSluchawki() const { return FLicznikSluchawki; }
    bool FazaMigania() const { return FFazaMigania; }
    bool TestLamp() const { return FTestLamp; }
    bool KlawiszPD() const { return FKlawiszPD; }

private:
    bool Poprawny(int32_t i) const;
    void DodajLampe(TKTEPanel& P, int32_t x, int32_t y, int32_t Wiersz, const std::string& Podpis,
                    const std::string& Nazwa, bool PodpisNad);
    void DodajKlawisz(TKTEPanel& P, int32_t x, int32_t y, int32_t Wiersz, const std::string& Podpis,
                      const std::string& Nazwa);
    void ZbudujPanel(int32_t i);
    // Button n of a panel down (pressed) or up (released).
    void Klawisz(int32_t Panel, int32_t n, bool Dol);
    void PrzyciskLinii(std::size_t i);
    void PuszczenieLinii(std::size_t i);
    void ZastosujForme();
    void Dzwiek(const char* Nazwa, bool& Flaga, bool Chciany);

    std::unique_ptr<TCentralkaKTEWidok> FOkno;
    std::array<std::unique_ptr<TPulpit>, 3> FPanele;
    std::array<std::unique_ptr<TPulpitGrafika>, 3> FGrafiki;
    std::array<TKTEPanel, 3> FOpisy;
    std::array<int32_t, 3> FLiczbaAnim{};
    std::array<int32_t, 3> FLiczbaPrz{};
    std::vector<TKTELacze> FLacza;
    std::string FFolder;
    bool FWaskiZadany = false;
    bool FWaski = false;
    bool FZbudowane = false;
    int32_t FLicznikSluchawki = 0;
    int32_t FLicznikMigania = 0;
    bool FFazaMigania = false;
    bool FTestLamp = false;
    bool FKlawiszPD = false;
    int32_t FModel = 1;
    TColor FKolorObudowy = RGBToColor(98, 127, 100);
    bool FTarcza = true;
    bool FJasneLampy = false;
    std::string FKoloryKlawiszy = "kkbncz";
    std::string FKoloryLamp = "zzz";
    std::string FDomLampa = "b";
    std::string FDomKlawisz = "k";
    bool FDzwonekWyw = false;
    bool FDzwonekGener = false;
};
