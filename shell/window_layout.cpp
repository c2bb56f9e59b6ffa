/*
 * Turns window positions and states into the text values of the layout file and back, and settles
 * the size, number and grouping of view windows. CzytajWartoscOknaUkladu splits what
 * WartoscOknaUkladu joined, and Granice then lays the coordinates that could be read over the
 * window's present ones. ZapiszPlikUkladu takes values that are already made and is the one
 * function here that works on a file. The functions share no state, so each result follows from
 * the arguments alone.
 */
#include "shell/window_layout.h"

#include <cmath>

#include "core/ini_file.h"
#include "core/utils.h"

namespace {

int32_t Zaokraglij(double Wartosc) { return static_cast<int32_t>(std::nearbyint(Wartosc)); }

// A failed conversion gives nullopt and not 0, because 0 is a real coordinate that must stay
// distinguishable from an unreadable part.
std::optional<int32_t> Liczba(const std::string& Tekst) {
    int32_t v = 0;
    if (!TryStrToInt(Tekst, v)) return std::nullopt;
    return v;
}

}  // namespace

std::string WartoscOknaUkladu(bool Zadokowane, const TGraniceOkna& Granice, bool NaWierzchu, bool Zmaksymalizowane) {
    if (Zadokowane) return kUkladDokuj;
    std::string w = std::to_string(Granice.Lewo) + "," + std::to_string(Granice.Gora) + "," +
                    std::to_string(Granice.Szer) + "," + std::to_string(Granice.Wys);
    // Staying on top wins: a window that is both on top and maximised is written with ",top"
    // alone.
    if (NaWierzchu) {
        w += ",top";
    } else if (Zmaksymalizowane) {
        w += ",max";
    }
    return w;
}

TGraniceOkna TWartoscOknaUkladu::Granice(TGraniceOkna Obecne) const {
    if (Lewo) Obecne.Lewo = *Lewo;
    if (Gora) Obecne.Gora = *Gora;
    if (Szer) Obecne.Szer = *Szer;
    if (Wys) Obecne.Wys = *Wys;
    return Obecne;
}

TWartoscOknaUkladu CzytajWartoscOknaUkladu(const std::string& Wartosc) {
    TWartoscOknaUkladu w;
    if (Wartosc.empty() || Wartosc == kUkladDokuj) return w;
    std::vector<std::string> czesci;
    std::size_t od = 0;
    // Empty parts are kept, so positions never shift: "10,,300,200" gives four parts with an empty
    // second one, and a trailing comma adds an empty last part.
    for (;;) {
        const std::size_t p = Wartosc.find(',', od);
        czesci.push_back(Wartosc.substr(od, p == std::string::npos ? std::string::npos : p - od));
        if (p == std::string::npos) break;
        od = p + 1;
    }
    if (czesci.size() < 4) return w;
    w.Zastosuj = true;
    w.Lewo = Liczba(czesci[0]);
    w.Gora = Liczba(czesci[1]);
    w.Szer = Liczba(czesci[2]);
    w.Wys = Liczba(czesci[3]);
    // With six or more parts the four coordinates still count, but Piata stays unset.
    if (czesci.size() == 5) w.Piata = czesci[4];
    return w;
}

std::string NazwaOknaPulpitu(int32_t i) { return i <= 0 ? std::string("PN") : "PN" + std::to_string(i + 1); }

void ZapiszPlikUkladu(const std::string& Plik, const std::vector<std::pair<std::string, std::string>>& Okna) {
    TIniFile ini(Plik);
    ini.CacheUpdates = true;
    int32_t dp = 0;
    for (const auto& [nazwa, wartosc] : Okna) {
        ini.WriteString(kSekcjaUkladu, "Okno" + nazwa, wartosc);
        // The count stands for the highest number in use, which holds only while the names run
        // DP1, DP2 and so on without a gap. With three such windows the loop below deletes OknoDP4
        // to OknoDP10.
        if (nazwa.rfind("DP", 0) == 0) ++dp;
    }
    // The numbers not written now would be read back as windows that are
    // no longer open.
    for (int32_t j = dp + 1; j <= kMaksOkienDP; ++j) ini.DeleteKey(kSekcjaUkladu, "OknoDP" + std::to_string(j));
    ini.UpdateFile();
}

TGraniceOkna GraniceOknaPomocniczego(int32_t PoczatekX, int32_t PoczatekY, int32_t SzerZakladek, int32_t WysZakladek,
                                     int32_t WysPanelu, float WspLewo, float WspGora, float WspSzer, float WspWys) {
    const double ox = PoczatekX + 15;
    const double oy = PoczatekY + 20;
    const double w = SzerZakladek - 55;
    const double h = WysZakladek - WysPanelu - 90;
    TGraniceOkna g;
    // A factor of exactly 2 is still a fraction. Example: a tab host of 1055 x 822 and a panel of
    // 32 give w = 1000 and h = 700; four factors of 0.5 then give Szer 500, Wys 318, Lewo ox + 250
    // and Gora oy + 175.
    g.Szer = WspSzer > 2 ? Zaokraglij(WspSzer) : Zaokraglij(w * WspSzer);
    g.Wys = (WspWys > 2 ? Zaokraglij(WspWys) : Zaokraglij(h * WspWys)) - 32;
    g.Lewo = WspLewo > 2 ? Zaokraglij(ox + WspLewo) : Zaokraglij((w - g.Szer) * WspLewo + ox);
    // The 32 taken off the height is counted again here, so a factor of 1 puts the full height,
    // not the reduced one, at the lower end of the area.
    g.Gora = WspGora > 2 ? Zaokraglij(oy + WspGora) : Zaokraglij((h - g.Wys - 32) * WspGora + oy);
    return g;
}

TNoweOknoPodgladu DecyzjaOknaPodgladu(int32_t N, int32_t P) {
    // At or above: preview-button windows opened after ten additional ones
    // carry the count past P + 11, and the limit must still hold.
    if (N >= P + 11) return TNoweOknoPodgladu::Odmow;
    // Equality makes the warning come at one count only: with P = 2 it comes at N = 7, while 8 to
    // 12 open silently and 13 is refused.
    if (N == P + 5) return TNoweOknoPodgladu::Ostrzez;
    return TNoweOknoPodgladu::Otworz;
}

std::string GrupaZakladki(const std::string& Podpis, const std::vector<std::string>& PodpisyPulpitu,
                          const std::vector<std::pair<std::string, std::string>>& Formy) {
    std::string g;
    for (std::size_t i = 0; i < PodpisyPulpitu.size(); ++i) {
        // No break, so the last match wins. The first desk window's group is "PN1", unlike its
        // layout name "PN".
        if (PodpisyPulpitu[i] == Podpis) g = "PN" + std::to_string(i + 1);
    }
    if (!g.empty()) return g;
    for (const auto& [nazwa, podpis] : Formy) {
        if (podpis == Podpis) g = nazwa;
    }
    return g;
}
