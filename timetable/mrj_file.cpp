// The ".srj" timetable file: header lines (format, encoding, separator),
// file attributes, line layouts, train lines with their attribute lines, and
// the route points of each train.

#include <string>
#include <vector>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

// A line layout: its kind, then the column names (column 0 is the kind, so
// field i of a train or attribute line goes to column i).
struct TMRJFormat {
    TOUArrayOfString Kolumny;
};

const char* const kFormatPunktu[] = {"punkt", "nazwa", "prz", "odj", "wlasc"};
const char* const kFormatPociagu[] = {"pociag", "numer", "wlasc"};

// The layout of that kind; the train layout for either train kind.
TMRJFormat* Format(std::vector<TMRJFormat>& Formaty, const std::string& Rodzaj)
{
    for (TMRJFormat& f : Formaty) {
        const std::string& r = f.Kolumny[0];
        if (r == Rodzaj || (MRJRodzajPociagu(r) && MRJRodzajPociagu(Rodzaj))) return &f;
    }
    return nullptr;
}

// Fields From.. of the line go to the layout's columns from Kolumna on; a
// "wlasc" column takes a name=value field, and so do the fields beyond a
// layout that ends with "wlasc".
template <typename F>
void Kolumny(const TORVATextFileLineReader& r, int32_t Od, int32_t Kolumna, const TMRJFormat& f, F&& Ustaw)
{
    const auto liczba = static_cast<int32_t>(f.Kolumny.size());
    const bool wlascNaKoncu = f.Kolumny.back() == "wlasc";
    for (int32_t i = Od; i < r.Count(); ++i, ++Kolumna) {
        if (Kolumna >= liczba && !wlascNaKoncu) break;
        const std::string& k = f.Kolumny[static_cast<std::size_t>(Kolumna < liczba ? Kolumna : liczba - 1)];
        if (k == "wlasc") {
            const TOUAttribute a = r.NameValue(i);
            Ustaw(a.Name, a.Value);
        } else {
            Ustaw(k, r.Str(i));
        }
    }
}

}  // namespace

void TMRJ::WczytajPlik(const TOUArrayOfString& Lines)
{
    // What a new timetable empties; the layouts are read below.
    EdNowyPlik();

    std::vector<TMRJFormat> formaty;
    for (const auto& wzor : {std::vector<std::string>(std::begin(kFormatPunktu), std::end(kFormatPunktu)),
                             std::vector<std::string>(std::begin(kFormatPociagu), std::end(kFormatPociagu))})
        formaty.push_back({wzor});

    TORVATextFileLineReader r;
    r.Configure("\t", "\"", false);
    TORVATextFileLineReader naglowek;
    naglowek.Configure(" ", "\"", false);
    bool ansi = false;
    int32_t trasa = -1;

    for (const std::string& surowa : Lines) {
        std::string linia = StripUTF8BOM(surowa);
        if (linia.rfind("//", 0) == 0) continue;
        if (ansi) linia = Cp1250ToUTF8(linia);
        if (linia.rfind("wersja ", 0) == 0) {
            naglowek.SplitLine(linia);
            const std::string format = naglowek.Str(1);
            if (!SameTextPL(format, "mrj")) throw EORVAError("TMRJ.WczytajPlik: niepoprawny format: " + format);
            naglowek.Str(2);
            const std::string kodowanie = LowerCasePL(naglowek.Str(3));
            const std::string sep = LowerCasePL(naglowek.Str(4));
            const bool zwin = naglowek.Str(5) == "1";
            ansi = kodowanie == "ansi";
            if (sep == "space" || sep == "spacja") {
                r.Configure(" ", "", zwin);
            } else {
                r.Configure("\t", "", sep == "tab" && zwin);
            }
            continue;
        }
        if (linia.empty()) continue;
        r.SplitLine(linia);
        if (r.Count() < 2) continue;
        const std::string rodzaj = r.Str(0);
        if (rodzaj == "info") {
            for (int32_t i = 1; i < r.Count(); ++i) {
                const TOUAttribute a = r.NameValue(i);
                UstawAtrPliku(a.Name, a.Value);
            }
        } else if (rodzaj == "format") {
            if (r.Count() < 3) continue;
            // A layout is kept as a text of words separated by blanks, which
            // the editor writes back: it is read as that text gives it, its
            // names without blanks, a column without a name (which names no
            // attribute) skipping its field as "blank" does; a layout
            // without a kind is ignored.
            const std::string kind = ReplaceAll(r.Str(1), " ", "");
            if (kind.empty()) continue;
            TMRJFormat nowy;
            nowy.Kolumny.push_back(RemovePolishDiacritics(kind) == "pociag" ? std::string("pociag") : kind);
            for (int32_t i = 2; i < r.Count(); ++i) {
                const std::string kolumna = ReplaceAll(r.Str(i), " ", "");
                nowy.Kolumny.push_back(kolumna.empty() ? std::string("blank") : kolumna);
            }
            if (TMRJFormat* f = Format(formaty, nowy.Kolumny[0])) {
                *f = std::move(nowy);
            } else {
                formaty.push_back(std::move(nowy));
            }
        } else if (MRJRodzajPociagu(rodzaj)) {
            trasa = DodajTrase("");
            const TMRJFormat& f = *Format(formaty, "pociag");
            Kolumny(r, 1, 1, f, [this, trasa](const std::string& n, const std::string& v) { UstawAtrTrasy(trasa, n, v); });
        } else if (trasa < 0) {
            continue;
        } else if (const TMRJFormat* f = Format(formaty, rodzaj); f != nullptr && f->Kolumny[0] == rodzaj) {
            Kolumny(r, 1, 1, *f, [this, trasa](const std::string& n, const std::string& v) { UstawAtrTrasy(trasa, n, v); });
        } else {
            const int32_t k = DodajPunkt(trasa, "", -1.0, -1.0);
            const TMRJFormat& p = *Format(formaty, "punkt");
            Kolumny(r, 0, 1, p,
                    [this, trasa, k](const std::string& n, const std::string& v) { UstawAtrPunktu(trasa, k, n, v); });
        }
    }

    FFormaty.clear();
    for (const TMRJFormat& f : formaty) FFormaty.push_back("format " + JoinStr(f.Kolumny, " ", false));
    Zmiana = true;
}
