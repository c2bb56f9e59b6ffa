#pragma once
// The rules of the work window's window layout, without widgets: the values
// of the layout file "orva.ini" (section "Widok", one key per window), the
// place and size of an auxiliary view window from the factors of its
// preview button, the limits on additional view windows and the group of
// preview buttons that belongs to a tab. The work window (shell/ui) asks
// these with the rectangles and captions of its widgets.
//
// Coordinates are screen pixels. User-interface thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The section and the file name of the layout.
inline constexpr const char* kPlikUkladu = "orva.ini";
inline constexpr const char* kSekcjaUkladu = "Widok";
// The value of a window docked in the tab host.
inline constexpr const char* kUkladDokuj = "dokuj";
// At most this many additional view windows are written ("OknoDP1" ...).
inline constexpr int32_t kMaksOkienDP = 10;

struct TGraniceOkna {
    int32_t Lewo = 0;
    int32_t Gora = 0;
    int32_t Szer = 0;
    int32_t Wys = 0;
    bool operator==(const TGraniceOkna&) const = default;
};

// One window's value: "dokuj" when docked, else "l,t,w,h" followed by ",top"
// for a window that stays on top, or else by ",max" for a maximised one.
std::string WartoscOknaUkladu(bool Zadokowane, const TGraniceOkna& Granice, bool NaWierzchu, bool Zmaksymalizowane);

// A value read back. Zastosuj is false for an empty value, "dokuj" and a
// value of fewer than four parts: those change nothing. Each of the first
// four parts that is an integer gives its coordinate; one that is not
// leaves that coordinate as the window has it. With exactly five parts the
// fifth is kept ("max" maximises; "top" ticks a view window's "na wierzchu"
// box; anything else gives the normal state).
struct TWartoscOknaUkladu {
    bool Zastosuj = false;
    std::optional<int32_t> Lewo;
    std::optional<int32_t> Gora;
    std::optional<int32_t> Szer;
    std::optional<int32_t> Wys;
    std::optional<std::string> Piata;
    // The bounds with the given coordinates put in.
    TGraniceOkna Granice(TGraniceOkna Obecne) const;
};
TWartoscOknaUkladu CzytajWartoscOknaUkladu(const std::string& Wartosc);

// The key name after "Okno" of desk window i (from 0): "PN", "PN2", "PN3", ...
std::string NazwaOknaPulpitu(int32_t i);

// Writes the layout into the INI file Plik: "Okno" + name = value for each
// window in the given order, where the names of the additional view windows
// are "DP1", "DP2", ...; then deletes "OknoDP" + j for the numbers after the
// last one written up to 10. Raises EFOpenError when the file cannot be
// written.
void ZapiszPlikUkladu(const std::string& Plik, const std::vector<std::pair<std::string, std::string>>& Okna);

// The place of an auxiliary view window. Poczatek: the screen position of
// the tab host's client origin; Zakladki: the tab host's width and height;
// WysPanelu: the indicator panel's height. The factors (left, top, width,
// height) above 2 are pixels, else fractions of the free area W x H (W =
// tab host width - 55, H = tab host height - panel height - 90); halves
// round to even. Width first, then height (32 less), then left and top,
// which centre or spread by the window's new size.
TGraniceOkna GraniceOknaPomocniczego(int32_t PoczatekX, int32_t PoczatekY, int32_t SzerZakladek, int32_t WysZakladek,
                                     int32_t WysPanelu, float WspLewo, float WspGora, float WspSzer, float WspWys);

// What a new additional view window request gets with N view windows open
// and P preview buttons: refused from N = P + 11 on (ten additional windows
// beside the first and the preview buttons' windows), a warning and the
// window at N = P + 5, else just the window.
enum class TNoweOknoPodgladu : uint8_t { Otworz, Ostrzez, Odmow };
TNoweOknoPodgladu DecyzjaOknaPodgladu(int32_t N, int32_t P);

// The group of preview buttons that belongs to the current tab of caption
// Podpis: "PN" + (i + 1) for the last desk window i of that caption; else
// the name of the last extra window of that caption (Formy: name, caption);
// else empty.
std::string GrupaZakladki(const std::string& Podpis, const std::vector<std::string>& PodpisyPulpitu,
                          const std::vector<std::pair<std::string, std::string>>& Formy);
