// Lists built from the timetable: the trains passing a post, the trains on
// their way within a time window, the post's timetable extract, and the
// extract's drawing style.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

// An entry and the time it is sorted by.
struct TWpis {
    TMRJWykazElem E;
    double Czas = 0.0;
};

// The time of day a list is sorted by; what is no finite time sorts first.
double PoraDnia(double t)
{
    // A NaN handed to the comparison would break the strict ordering that the sort relies on.
    // Finite times keep only their fraction, also below zero: 1.25 gives 0.25 and -0.25 gives
    // 0.75.
    if (!std::isfinite(t)) return 0.0;
    return t - std::floor(t);
}

// Sorted by time of day, equal times in the order collected.
void Sortuj(std::vector<TWpis>& Wpisy)
{
    std::stable_sort(Wpisy.begin(), Wpisy.end(),
                     [](const TWpis& a, const TWpis& b) { return PoraDnia(a.Czas) < PoraDnia(b.Czas); });
}

// A day number from a time in days, limited so that loops over days stay
// within the range of days a timetable can mean.
int64_t Dzien(double t)
{
    // The negated tests also catch NaN, which ends up at the lower limit. Without the limits, the
    // cast of a huge or infinite value would be undefined.
    if (!(t > -1e9)) return -1000000000;
    if (!(t < 1e9)) return 1000000000;
    return static_cast<int64_t>(std::floor(t));
}

// Counts characters, not bytes, by skipping the UTF-8 continuation bytes (10xxxxxx), so a two-byte
// Polish letter counts as one.
int32_t ZnakiUtf8(const std::string& Tekst)
{
    return static_cast<int32_t>(
        std::count_if(Tekst.begin(), Tekst.end(), [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

// Every part from a "{" up to the next "}" removed (an unclosed "{" removes
// the rest).
std::string BezKlamer(const std::string& Tekst)
{
    std::string w;
    bool wKlamrze = false;
    for (const char c : Tekst) {
        if (wKlamrze) {
            // Braces do not nest: "a{b{c}d}e" leaves "ad}e", since the first "}" ends the removal
            // and a "}" outside is kept.
            if (c == '}') wKlamrze = false;
        } else if (c == '{') {
            wKlamrze = true;
        } else {
            w += c;
        }
    }
    return w;
}

// The text in its column when it is short enough, else a footnote reference.
std::string WKolumnie(const std::string& Tekst, int32_t Max, TOUArrayOfString& Przypisy)
{
    // A Max of -1 means no limit. Empty text returns here too, so it never takes a footnote.
    if (Tekst.empty() || Max == -1 || ZnakiUtf8(Tekst) <= Max) return Tekst;
    // A text found among the footnotes shares that number, so Przypisy must hold the bare texts
    // while rows are still being built.
    int32_t i = IndexOfStr(Przypisy, Tekst, false, true);
    if (i < 0) {
        Przypisy.push_back(Tekst);
        i = static_cast<int32_t>(Przypisy.size()) - 1;
    }
    return std::to_string(i + 1) + ")";
}

}  // namespace

// Works in two modes. With Od and Do both exactly -1.0 there is no window: each matching timetable
// train is listed without a day. Otherwise the window is handled day by day. In both modes
// candidates are collected first, sorted by time of day and then passed through dolacz, so of two
// visits to the post the one sorted earlier wins.
void TMRJ::WykazPociagow(const std::string& PostName, bool Rozklad, bool Wykonywane, double Od, double Do,
                         TMRJWykaz& Lista, bool Dopisz) const
{
    // With Dopisz the entries already in Lista stay and take part in the duplicate check. The
    // clearing comes before the post is looked up, so an unknown post gives an empty list.
    if (!Dopisz) Lista.clear();
    const int32_t post = IndeksPostu(PostName);
    if (post < 0 || (!Rozklad && !Wykonywane)) return;

    // An entry joins the list unless the list has it, or has the run-time
    // train of a timetable entry; a run-time train replaces the timetable
    // entries of its train and day. The point is not compared, so a train
    // that passes the post twice is listed once, at its earlier visit.
    const auto dolacz = [this, &Lista](const TMRJWykazElem& e) {
        for (const TMRJWykazElem& x : Lista) {
            if (x.Wykonywany == e.Wykonywany && x.Indeks == e.Indeks && x.Dzien == e.Dzien) return;
            if (!e.Wykonywany && x.Wykonywany && TrasaPociagu(x.Indeks) == e.Indeks && x.Dzien == e.Dzien) return;
        }
        if (e.Wykonywany) {
            const int32_t n = TrasaPociagu(e.Indeks);
            // The reference e points into the collected entries, not into Lista, so it stays valid
            // while Lista shrinks.
            std::erase_if(Lista, [n, &e](const TMRJWykazElem& x) {
                return !x.Wykonywany && x.Indeks == n && x.Dzien == e.Dzien;
            });
        }
        Lista.push_back(e);
    };
    const auto dolaczWszystkie = [&dolacz](std::vector<TWpis>& Wpisy) {
        Sortuj(Wpisy);
        for (const TWpis& w : Wpisy) dolacz(w.E);
    };
    const auto naPoscie = [this, post](int32_t n, int32_t j) { return PostPunktu(n, j) == post; };
    // Such trains are skipped by the timetable branches and can be listed only as run-time trains.
    const auto tylkoWykonywany = [this](int32_t n) { return AtrTrasy(n, "ruruch") == "1"; };

    std::vector<TWpis> wpisy;
    if (Od == -1.0 && Do == -1.0) {
        if (Wykonywane) {
            for (int32_t k = 0; k < LiczbaPociagow(); ++k) {
                const int32_t n = TrasaPociagu(k);
                for (int32_t j = 0; j < static_cast<int32_t>(FPociagi[static_cast<std::size_t>(k)].Punkty.size()); ++j) {
                    if (!naPoscie(n, j)) continue;
                    // The first point is timed with 11 and the others with 10, just as the
                    // timetable branch below takes Odj at the first point and Prz elsewhere.
                    wpisy.push_back({{true, k, DzienPociagu(k), j}, CzasPktPociagu(k, j, j == 0 ? 11 : 10)});
                }
            }
        }
        if (Rozklad) {
            for (int32_t n = 0; n < LiczbaTras(); ++n) {
                if (tylkoWykonywany(n)) continue;
                for (int32_t j = 0; j < LiczbaPunktow(n); ++j) {
                    if (!naPoscie(n, j)) continue;
                    const TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(j)];
                    wpisy.push_back({{false, n, kMRJBrakDnia, j}, j == 0 ? p.Odj : p.Prz});
                }
            }
        }
        dolaczWszystkie(wpisy);
        return;
    }

    // The window is cut at midnights: 10.9 to 12.1 becomes 10.9 to 11, 11 to 12 and 12 to 12.1.
    // Sorting each piece by itself keeps the days in order although the sort looks only at the
    // time of day. A stay across midnight is collected in both pieces, and dolacz keeps the first.
    for (int64_t e = Dzien(Od); e <= Dzien(Do); ++e) {
        const auto lo = static_cast<float>(std::max(Od, static_cast<double>(e)));
        const auto hi = static_cast<float>(std::min(Do, static_cast<double>(e + 1)));
        wpisy.clear();
        if (Wykonywane) {
            for (int32_t k = 0; k < LiczbaPociagow(); ++k) {
                const int32_t n = TrasaPociagu(k);
                const auto ostatni = static_cast<int32_t>(FPociagi[static_cast<std::size_t>(k)].Punkty.size()) - 1;
                for (int32_t j = 0; j <= ostatni; ++j) {
                    if (!naPoscie(n, j)) continue;
                    float a = CzasPktPociagu(k, j, 10);
                    float b = CzasPktPociagu(k, j, 11);
                    // The first point counts by its departure alone and the last by its arrival
                    // alone. A train of a single point ends up with its departure for both.
                    if (j == 0) a = b;
                    if (j == ostatni) b = a;
                    // The stay from a to b need only touch the piece, with both limits included.
                    if (a <= hi && b >= lo) wpisy.push_back({{true, k, DzienPociagu(k), j}, a});
                }
            }
        }
        if (Rozklad) {
            for (int32_t n = 0; n < LiczbaTras(); ++n) {
                if (tylkoWykonywany(n)) continue;
                const int32_t ostatni = LiczbaPunktow(n) - 1;
                for (int32_t j = 0; j <= ostatni; ++j) {
                    if (!naPoscie(n, j)) continue;
                    const TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(j)];
                    double a = p.Prz;
                    double b = p.Odj;
                    if (j == 0) a = b;
                    if (j == ostatni) b = a;
                    // Start days from e - Floor(b) to e; none runs longer
                    // than a thousand days.
                    for (int64_t L = std::max(e - Dzien(b), e - 1000); L <= e; ++L) {
                        // Timetable times count days from the start day. With e = 11, a = 1.1 and
                        // b = 1.2 the loop begins at L = 10, which gives 11.1 to 11.2 and fits,
                        // while L = 11 gives 12.1, past hi. The limits in Dzien keep L within 32
                        // bits.
                        const auto d = static_cast<int32_t>(L);
                        if (!(L + a <= hi && L + b >= lo) || !Kursuje(n, d)) continue;
                        // Once a run-time train exists for this start day, its own times decide.
                        // The planned entry is dropped even if the run-time train passes outside
                        // the window.
                        if (Wykonywane && IndeksPociagu(n, d) != -1) continue;
                        wpisy.push_back({{false, n, d, j}, a});
                    }
                }
            }
        }
        dolaczWszystkie(wpisy);
    }
}

void TMRJ::PociagiWOknie(TMRJWykaz& Lista, double Od, double Do) const
{
    Lista.clear();
    const auto pierwszyOdjazd = [this](const TMRJWykazElem& e) {
        // Reading Punkty[0] relies on the loop below, which skips trains without points before
        // they can enter the list.
        return e.Dzien + FTrasy[static_cast<std::size_t>(e.Indeks)].Punkty[0].Odj;
    };
    for (int64_t e = Dzien(Od); e <= Dzien(Do); ++e) {
        const auto d = static_cast<int32_t>(e);
        const auto lo = static_cast<float>(std::max(Od, static_cast<double>(e)));
        const auto hi = static_cast<float>(std::min(Do, static_cast<double>(e + 1)));
        for (int32_t n = 0; n < LiczbaTras(); ++n) {
            const std::vector<TMRJTrPunkt>& pk = FTrasy[static_cast<std::size_t>(n)].Punkty;
            if (pk.empty() || pk[0].Odj == -1.0) continue;
            if (!(hi >= e + pk[0].Odj && lo <= e + pk.back().Prz) || !Kursuje(n, d)) continue;
            if (std::any_of(Lista.begin(), Lista.end(), [n, d](const TMRJWykazElem& x) { return x.Indeks == n && x.Dzien == d; }))
                continue;
            // The point the train is heading for at the time Do, or 0 if it has not left the
            // first. With departures 0.1, 0.2 and 0.3 before a final fourth point, e = 5 and Do =
            // 5.25, the result is 2.
            int32_t punkt = 0;
            for (std::size_t j = 0; j + 1 < pk.size(); ++j) {
                if (e + pk[j].Odj < Do) punkt = static_cast<int32_t>(j) + 1;
            }
            // Indeks is the timetable train here even when Wykonywany is true, whereas
            // WykazPociagow stores the run-time train's index in that case. Code that reads both
            // lists must not treat the two alike.
            TMRJWykazElem nowy{IndeksPociagu(n, d) != -1, n, d, punkt};
            // Ordered by first departure, ties in the order of appending.
            std::size_t i = Lista.size();
            while (i > 0 && pierwszyOdjazd(Lista[i - 1]) > pierwszyOdjazd(nowy)) --i;
            Lista.insert(Lista.begin() + static_cast<std::ptrdiff_t>(i), nowy);
        }
    }
}

// Builds one row for each train that the unwindowed timetable list gives for the post. Filtr does
// not choose rows: it only limits which points may serve as the previous and next post. A MaxDni
// of -2 moves the running days from their column into the notes.
void TMRJ::Wyciag(const std::string& PostName, TMRJWyciag& Wiersze, TOUArrayOfString& Przypisy,
                  const std::string& Filtr, int32_t MaxDni, int32_t MaxUwagi) const
{
    TMRJStylWyciagu styl;
    StylWyciagu(true, styl);
    TMRJWykaz lista;
    WykazPociagow(PostName, true, false, -1.0, -1.0, lista, false);
    Wiersze.clear();
    Przypisy.clear();
    TOUArrayOfInteger filtr;
    if (!Filtr.empty()) {
        // Both "A,B" and "A, B" are accepted, and names that match no post are dropped.
        for (const std::string& nazwa : SplitStr(ReplaceAll(Filtr, ", ", ","), ",", false)) {
            const int32_t p = IndeksPostu(nazwa);
            if (p >= 0) filtr.push_back(p);
        }
    }
    const auto wFiltrze = [this, &filtr, &Filtr](int32_t n, int32_t t) {
        // The test is on the text, not on the parsed list: a filter of unknown names only lets no
        // point through, so the neighbouring posts stay unset.
        return Filtr.empty() || ContainsInt(filtr, PostPunktu(n, t));
    };

    for (const TMRJWykazElem& e : lista) {
        const int32_t n = e.Indeks;
        const int32_t k = e.Punkt;
        if (AtrTrasy(n, "wwrj") == "0") continue;
        TMRJWyciagElem w;
        w.Trasa = n;
        w.Punkt = k;
        // The number and the category on arrival, and those from here on
        // when they change here. At a later point the value in force there
        // is the one it arrives with.
        const auto przyjazd = [this, n, k](const char* Nazwa, std::string& Przyj, std::string& Odj) {
            // If the train comes with number 100 and this point sets 200, b is "200", Przyj takes
            // "100" from the point before and Odj becomes "200". At the first point b is empty, so
            // nothing counts as a change there.
            const std::string b = k > 0 ? AtrPunktu(n, k, Nazwa, false) : std::string();
            Przyj = b.empty() ? AtrPunktu(n, k, Nazwa, true) : AtrPunktu(n, k - 1, Nazwa, true);
            if (Przyj.empty()) Przyj = AtrTrasy(n, Nazwa);
            Odj = b;
            // With no value in force before this point, its own value moves to the arrival side,
            // so a departure value does not stand alone.
            if (Przyj.empty() && !b.empty()) {
                Przyj = b;
                Odj.clear();
            }
        };
        przyjazd("numer", w.NumerPrzyj, w.NumerOdj);
        przyjazd("rodz", w.RodzPrzyj, w.RodzOdj);
        w.Przewoznik = AtrTrasy(n, "przewoznik");
        const int32_t ostatni = LiczbaPunktow(n) - 1;
        w.StacjaPocz = AtrTrasy(n, "stacjap");
        if (w.StacjaPocz.empty()) w.StacjaPocz = NazwaPostu(PostPunktu(n, 0), 1);
        w.StacjaKonc = AtrTrasy(n, "stacjak");
        if (w.StacjaKonc.empty()) w.StacjaKonc = NazwaPostu(PostPunktu(n, ostatni), 1);
        w.Tor = AtrPunktu(n, k, "tor", false);
        w.TorOdj = AtrPunktu(n, k, "torodj", false);
        if (w.TorOdj == w.Tor) w.TorOdj.clear();
        const TMRJTrPunkt p = Punkt(n, k);
        w.Prz = p.Prz;
        w.Odj = p.Odj;
        // Times are in days, so the factor 1440 gives minutes: 10:00 to 10:05 gives 5. A departure
        // before the arrival counts as 0.
        if (p.Prz > 0.0 && p.Odj > 0.0) w.Postoj = static_cast<float>(std::max(0.0, (p.Odj - p.Prz) * 1440.0));
        const auto czasJazdy = [](double Z, double Do) {
            const double m = (Do - Z) * 1440.0;
            // A negative running time is reported as -1, which keeps it apart from a true 0.
            return m < 0.0 ? -1.0f : static_cast<float>(m);
        };
        // Searches back for the nearest point the filter admits. Points passed over are included
        // in the running time, stops and all.
        if (k > 0 && p.Prz > 0.0) {
            for (int32_t t = k - 1; t >= 0; --t) {
                if (!wFiltrze(n, t)) continue;
                w.PostPoprz = NazwaPostu(PostPunktu(n, t), 0);
                w.CzasJazdyPoprz = czasJazdy(Punkt(n, t).Odj, p.Prz);
                break;
            }
        }
        if (k < ostatni && p.Odj > 0.0) {
            for (int32_t t = k + 1; t <= ostatni; ++t) {
                if (!wFiltrze(n, t)) continue;
                w.PostNast = NazwaPostu(PostPunktu(n, t), 0);
                w.CzasJazdyNast = czasJazdy(p.Odj, Punkt(n, t).Prz);
                break;
            }
        }
        std::string dni = AtrPunktu(n, k, "dni", true);
        if (dni.empty()) dni = AtrTrasy(n, "dni");
        if (MaxDni != -2) w.Dni = WKolumnie(dni, MaxDni, Przypisy);
        // Braces are removed before the empty test, so a point note that is wholly in braces still
        // gives way to the train's note.
        std::string uwagi = BezKlamer(AtrPunktu(n, k, "uwagieksp", true));
        if (uwagi.empty()) uwagi = BezKlamer(AtrTrasy(n, "uwagieksp"));
        for (const std::string& t : {AtrTrasy(n, "infodod"), AtrTrasy(n, "ladunek"), AtrPunktu(n, k, "uwagipkt", false),
                                     AtrTrasy(n, "uwagiwlasne")}) {
            const std::string bez = BezKlamer(t);
            if (!bez.empty()) AppendWithSep(uwagi, "; ", bez);
        }
        // Added before the length check, so the running days count towards MaxUwagi.
        if (MaxDni == -2 && !dni.empty()) AppendWithSep(uwagi, "; ", "kursuje " + dni);
        w.Uwagi = WKolumnie(uwagi, MaxUwagi, Przypisy);
        w.Kolor = KolorTrasy(n, true, 0, -1, {}, styl);
        Wiersze.push_back(std::move(w));
    }
    // The numbers are added only now, because a prefix would keep WKolumnie from matching a
    // repeated text.
    for (std::size_t i = 0; i < Przypisy.size(); ++i) Przypisy[i] = std::to_string(i + 1) + ") " + Przypisy[i];
}

// Jasny changes only the greys. Pen widths, kinds and options and the remaining settings are the
// same in both variants.
void TMRJ::StylWyciagu(bool Jasny, TMRJStylWyciagu& Styl)
{
    const auto szary = [](int32_t v) { return RGBToColor(v, v, v); };
    const auto pioro = [](int32_t Kolor, int32_t Grubosc, int32_t Rodzaj, int32_t Opcja) {
        return TMRJPioro{Kolor, Grubosc, Rodzaj, Opcja};
    };
    Styl.Parametry = {1, 6, 12, 2};
    const int32_t pierwszy = Jasny ? szary(0) : szary(255);
    Styl.Piora[0] = pioro(pierwszy, 1, 5, 0);
    Styl.Piora[1] = pioro(szary(Jasny ? 160 : 96), 1, 0, 0);
    Styl.Piora[2] = pioro(szary(Jasny ? 220 : 32), 1, 0, 0);
    Styl.Piora[3] = pioro(szary(128), 2, 0, 0);
    Styl.Kolor = szary(Jasny ? 240 : 24);
    Styl.KolorTla = szary(Jasny ? 255 : 0);
    Styl.Piora[4] = pioro(pierwszy, 1, 0, 0);
    Styl.Piora[5] = pioro(szary(Jasny ? 184 : 72), 1, 0, 0);
    Styl.Piora[6] = pioro(szary(Jasny ? 80 : 160), 2, 0, 1);
    Styl.Piora[7] = pioro(szary(Jasny ? 0 : 255), 2, 0, 0);
    Styl.Znacznik = 0;
    Styl.Liczba = 5;
    Styl.Bajty = {3, 0, 1};
}
