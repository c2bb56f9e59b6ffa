/*
 * Computes what the traffic diagram's window needs: visible time range, headings, answers typed as
 * dates or times, image names and sizes, and the shifting of a selected train's times. Diagram
 * times are days counted from DzienOdn, with the time of day as the fraction; Data and DataICzas
 * bring typed text onto that scale. RJPrzesunCzasy works on time texts, checks the whole shifted
 * route first and writes to the model only afterwards.
 */
#include "editor/rj_wykres.h"

#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// Default handed to ParseDate, so that an unread date is told apart from day 0.
constexpr int32_t kBrakDaty = INT32_MIN;

// Days from the reference day of a date text; nullopt when it does not read.
std::optional<double> Data(const std::string& Tekst, int32_t DzienOdn)
{
    try {
        const int32_t d = ParseDate(Tekst, kBrakDaty, false);
        if (d == kBrakDaty) return std::nullopt;
        return static_cast<double>(d) - DzienOdn;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// "rrrr.mm.dd hh:mm" split at the first blank.
std::optional<double> DataICzas(const std::string& Tekst, int32_t DzienOdn)
{
    std::string data, czas;
    SplitInTwo(Tekst, " ", data, czas);
    const std::optional<double> d = Data(data, DzienOdn);
    if (!d) return std::nullopt;
    return *d + ParseDayTime(czas, 0.0);
}

}  // namespace

void RJOknoCzasu(double Srodek, int32_t L, double Skala, double& Od, double& Do)
{
    // Skala is pixels per hour, so Skala * 24 is pixels per day. With L = 480 and Skala = 10 half
    // the window is one day.
    const double pol = L / 2.0 / (Skala * 24.0);
    Od = Srodek - pol;
    Do = Srodek + pol;
}

std::string RJTekstCzasu(int32_t DzienOdn, double Czas)
{
    return FormatDatePL("rrrr.mm.dd", DzienOdn + Czas) + " " + TimeToHM(Czas);
}

bool RJZakresWlasny(const std::string& Od, const std::string& Do, int32_t DzienOdn, double& Start, double& Koniec)
{
    const std::optional<double> a = DataICzas(Od, DzienOdn);
    const std::optional<double> b = DataICzas(Do, DzienOdn);
    // Equal ends and exactly seven days are accepted. On false Start and Koniec keep their old
    // values.
    if (!a || !b || *b - *a < 0.0 || *b - *a > 7.0) return false;
    Start = *a;
    Koniec = *b;
    return true;
}

double RJCzasUstawiony(const std::string& Odpowiedz, int32_t DzienOdn, double Srodek)
{
    std::string pierwsza, druga;
    SplitInTwo(Odpowiedz, " ", pierwsza, druga);
    if (!druga.empty()) return DataICzas(Odpowiedz, DzienOdn).value_or(0.0);
    // The dot is looked for before the colon, so "12.30" is tried as a date. A date alone keeps
    // the time of day of Srodek, a time alone its day: with Srodek 2.25, "12:00" gives 2.5.
    // Anything unreadable gives 0.
    if (Odpowiedz.find('.') != std::string::npos) {
        const std::optional<double> d = Data(Odpowiedz, DzienOdn);
        return d ? *d + (Srodek - std::floor(Srodek)) : 0.0;
    }
    if (Odpowiedz.find(':') != std::string::npos) return std::floor(Srodek) + ParseDayTime(Odpowiedz, 0.0);
    return 0.0;
}

std::string RJNaglowekZakresu(int32_t DzienOdn, double Od, double Do, bool Krotko)
{
    const auto koniec = [DzienOdn, Krotko](double t) {
        return RJTekstCzasu(DzienOdn, t) + " (" + DayName(WeekDayIndex(t), false, false, !Krotko) + ")";
    };
    return koniec(Od) + " - " + koniec(Do);
}

std::string RJNaglowekBiezacy(int32_t DzienOdn, bool Ostrzezenie, bool CzasBiezacy, double Biezacy)
{
    std::string t = Ostrzezenie ? "uwaga: istnieją pociągi z nieokreślonymi torami" : "";
    if (CzasBiezacy) AppendWithSep(t, "   ", "czas bieżący: " + RJTekstCzasu(DzienOdn, Biezacy));
    return t;
}

std::string RJPlikObrazu(const std::string& Plik, int32_t Filtr)
{
    const auto z = [&Plik](const std::string& Rozszerzenie) {
        // The ending is compared exactly, so "a.PNG" becomes "a.PNG.png".
        const bool ma = Plik.size() >= Rozszerzenie.size() &&
                        Plik.compare(Plik.size() - Rozszerzenie.size(), Rozszerzenie.size(), Rozszerzenie) == 0;
        return ma ? Plik : Plik + Rozszerzenie;
    };
    if (Filtr == 1) return z(".png");
    if (Filtr == 2) return z(".bmp");
    return Plik;
}

bool RJRozmiarObrazu(const std::string& Szer, const std::string& Wys, int32_t& W, int32_t& H)
{
    const int32_t w = StrToIntDef(TrimSpaces(Szer), 0);
    const int32_t h = StrToIntDef(TrimSpaces(Wys), 0);
    // Unreadable text has become 0 and fails the lower limit. W and H change only when both sizes
    // pass.
    if (w < 200 || h < 200 || w > 16384 || h > 16384) return false;
    W = w;
    H = h;
    return true;
}

bool RJDopasujRozmiar(const std::string& PxNaKm, double DlugoscPozioma, double DlugoscPionowa, int32_t& W, int32_t& H)
{
    int32_t px = 0;
    if (!TryStrToInt(PxNaKm, px)) return false;
    // A vertical length takes precedence and sets only W; otherwise the horizontal one sets only
    // H. 12.5 at 20 pixels per unit gives 250 + 100 = 350.
    if (DlugoscPionowa != 0.0) {
        W = static_cast<int32_t>(std::nearbyint(DlugoscPionowa * px)) + 100;
        return true;
    }
    if (DlugoscPozioma != 0.0) {
        H = static_cast<int32_t>(std::nearbyint(DlugoscPozioma * px)) + 100;
        return true;
    }
    return false;
}

int32_t RJPrzesunCzasy(TMRJ& M, const TMRJWykresZazn& Zazn, int32_t Tryb, int32_t Krok, int32_t& RozszOdj,
                       int32_t& RozszPrz)
{
    const int32_t n = Zazn.Trasa;
    const int32_t ostatni = M.LiczbaPunktow(n) - 1;
    if (n < 0 || n >= M.LiczbaTras() || ostatni < 0) return 0;
    int32_t odj = Zazn.PunktOdj;
    int32_t prz = Zazn.PunktPrz;
    if (Tryb == 1 || Tryb == 2) {
        // A range widened by an earlier call is used again until the caller sets both values back
        // to -1.
        if (Tryb == 2 && (RozszOdj != -1 || RozszPrz != -1)) {
            odj = RozszOdj;
            prz = RozszPrz;
        } else {
            // One selected end yields the neighbouring point as the other; when both are given,
            // odj is still taken from prz.
            if (prz >= 0) {
                odj = prz - 1;
            } else if (odj >= 0) {
                prz = odj + 1;
            }
            if (Tryb == 2) {
                const auto przejazd = [&M, n](int32_t k) {
                    return M.AtrPunktu(n, k, "odj", false) == M.AtrPunktu(n, k, "prz", false);
                };
                // Only the end that was not selected is widened, across points whose arrival and
                // departure texts are equal. With arrival 4 selected and such points at 3 and 2,
                // odj goes from 3 to 1.
                if (Zazn.PunktOdj == -1) {
                    while (odj > 0 && przejazd(odj)) --odj;
                } else if (Zazn.PunktPrz == -1) {
                    while (prz < ostatni && przejazd(prz)) ++prz;
                }
                // Kept for the next step: a shift can make the departure at odj equal its arrival,
                // and a fresh search would then run further.
                RozszOdj = odj;
                RozszPrz = prz;
            }
        }
    }
    // Mode 0 takes all points from odj onwards or up to prz, modes 1 and 2 those between them,
    // mode 3 just the two. An unknown mode shifts nothing.
    const auto wZakresie = [&](int32_t d) {
        switch (Tryb) {
        case 0: return (odj >= 0 && d >= odj) || (prz >= 1 && d <= prz);
        case 1:
        case 2: return odj >= 0 && prz >= 0 && odj <= d && d <= prz;
        case 3: return (odj >= 0 && d == odj) || (prz >= 1 && d == prz);
        default: return false;
        }
    };

    // The times with the shifted ones in place.
    struct TCzasy {
        std::string Prz, Odj;
        bool NowyPrz = false, NowyOdj = false;
    };
    std::vector<TCzasy> czasy(static_cast<std::size_t>(ostatni + 1));
    const auto przesun = [Krok](const std::string& t) { return TimeToHMS(ParseDayTime(t, 0.0) + Krok / 1440.0); };
    for (int32_t d = 0; d <= ostatni; ++d) {
        TCzasy& c = czasy[static_cast<std::size_t>(d)];
        c.Prz = M.AtrPunktu(n, d, "prz", false);
        c.Odj = M.AtrPunktu(n, d, "odj", false);
        if (!wZakresie(d)) continue;
        // The arrival at odj and the departure at prz stay, so the stops at the ends of the range
        // absorb the shift. The route's first arrival and last departure are left alone too, and
        // an empty time stays empty.
        if (d > 0 && d != odj && !c.Prz.empty()) {
            c.Prz = przesun(c.Prz);
            c.NowyPrz = true;
        }
        if (d < ostatni && d != prz && !c.Odj.empty()) {
            c.Odj = przesun(c.Odj);
            c.NowyOdj = true;
        }
    }

    // Every running time at least 30 s, no running time or intermediate
    // stop longer than 0.95 day.
    std::optional<double> poprz;
    for (int32_t d = 0; d <= ostatni; ++d) {
        const TCzasy& c = czasy[static_cast<std::size_t>(d)];
        std::optional<double> a;
        std::optional<double> o;
        if (!c.Prz.empty()) a = ParseDayTime(c.Prz, 0.0);
        if (!c.Odj.empty()) o = ParseDayTime(c.Odj, 0.0);
        if (a && poprz) {
            while (*a < *poprz) *a += 1.0;
            // Times of day are first carried past midnight: 23:58 and 00:03 are 5 minutes apart.
            // An arrival pushed before its departure, 10:00 after 10:01, thus becomes 0.999 day
            // and is refused. 1/2880 day is 30 seconds.
            if (*a - *poprz > 0.95 || *a - *poprz < 1.0 / 2880.0) return 0;
        }
        // At a point without an arrival the departure is measured from the last known time, which
        // is carried across points that have none.
        const std::optional<double> podstawa = a ? a : poprz;
        if (o && podstawa) {
            while (*o < *podstawa) *o += 1.0;
            if (d > 0 && d < ostatni && a && *o - *a > 0.95) return 0;
        }
        if (o) {
            poprz = o;
        } else if (a) {
            poprz = a;
        }
    }

    // Writing starts only after all points have passed, so a refused shift leaves the train as it
    // was. The result counts written fields; 0 means refused or nothing to shift.
    int32_t zapisy = 0;
    for (int32_t d = 0; d <= ostatni; ++d) {
        const TCzasy& c = czasy[static_cast<std::size_t>(d)];
        if (c.NowyPrz) {
            M.UstawAtrPunktu(n, d, "prz", c.Prz);
            ++zapisy;
        }
        if (c.NowyOdj) {
            M.UstawAtrPunktu(n, d, "odj", c.Odj);
            ++zapisy;
        }
    }
    return zapisy;
}
