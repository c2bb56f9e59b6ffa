// The ".srj" timetable file: header lines (format, encoding, separator),
// file attributes, line layouts, train lines with their attribute lines, and
// the route points of each train.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/resources.h"
#include "core/stream.h"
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
// layout that ends with "wlasc". The non-empty fields beyond a layout that
// does not are dropped: the answer tells whether there were any.
template <typename F>
bool Kolumny(const TORVATextFileLineReader& r, int32_t Od, int32_t Kolumna, const TMRJFormat& f, F&& Ustaw)
{
    const auto liczba = static_cast<int32_t>(f.Kolumny.size());
    const bool wlascNaKoncu = f.Kolumny.back() == "wlasc";
    for (int32_t i = Od; i < r.Count(); ++i, ++Kolumna) {
        if (Kolumna >= liczba && !wlascNaKoncu) {
            for (; i < r.Count(); ++i) {
                if (!r.Str(i).empty()) return true;
            }
            return false;
        }
        const std::string& k = f.Kolumny[static_cast<std::size_t>(Kolumna < liczba ? Kolumna : liczba - 1)];
        if (k == "wlasc") {
            const TOUAttribute a = r.NameValue(i);
            Ustaw(a.Name, a.Value);
        } else {
            Ustaw(k, r.Str(i));
        }
    }
    return false;
}

// A piece of a line or value for a note: what shows of it, briefly.
std::string Fragment(const std::string& Tekst) { return "\"" + OutsideTextExcerpt(Tekst, 40) + "\""; }

// Whether a line's bytes are text in the encoding in force: no NUL byte,
// and well-formed UTF-8, or only bytes the ANSI code page defines.
std::string BladTekstu(const std::string& Linia, bool Ansi)
{
    if (Linia.find('\0') != std::string::npos) return "plik nie jest plikiem tekstowym (bajt zerowy)";
    if (Ansi) {
        for (const char c : Linia) {
            const auto b = static_cast<uint8_t>(c);
            if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
                return "plik nie jest plikiem tekstowym (znak spoza kodowania ANSI)";
        }
        return std::string();
    }
    return IsValidUTF8(Linia) ? std::string() : "plik nie jest plikiem tekstowym (tekst niezgodny z kodowaniem UTF-8)";
}

}  // namespace

EMRJPlik::EMRJPlik(const std::string& Komunikat, int32_t AWiersz, std::string AOpis)
    : EORVAError(Komunikat), Wiersz(AWiersz), Opis(std::move(AOpis))
{
}

std::string MRJOpisBledu(const std::exception& Blad)
{
    if (const auto* e = dynamic_cast<const EMRJPlik*>(&Blad))
        return e->Wiersz > 0 ? "wiersz " + std::to_string(e->Wiersz) + ": " + e->Opis : e->Opis;
    return Blad.what();
}

std::size_t MRJLiczbaWierszy(const std::vector<TMRJUwagaPliku>& Uwagi)
{
    // The notes come in line order.
    std::size_t wynik = 0;
    for (std::size_t i = 0; i < Uwagi.size(); ++i) {
        if (i == 0 || Uwagi[i].Wiersz != Uwagi[i - 1].Wiersz) ++wynik;
    }
    return wynik;
}

std::string MRJOpisUwag(const std::vector<TMRJUwagaPliku>& Uwagi, std::size_t Ile)
{
    std::string wynik;
    for (std::size_t i = 0; i < Uwagi.size() && i < Ile; ++i) {
        if (!wynik.empty()) wynik += "\n";
        wynik += "wiersz " + std::to_string(Uwagi[i].Wiersz) + ": " + Uwagi[i].Opis;
    }
    if (Uwagi.size() > Ile) wynik += "\n(i " + std::to_string(Uwagi.size() - Ile) + " dalszych)";
    return wynik;
}

void TMRJ::WczytajPlik(const TOUArrayOfString& Lines)
{
    // What a new timetable empties; the layouts are read below.
    EdNowyPlik();
    FUwagiPliku.clear();

    std::vector<TMRJFormat> formaty;
    for (const auto& wzor : {std::vector<std::string>(std::begin(kFormatPunktu), std::end(kFormatPunktu)),
                             std::vector<std::string>(std::begin(kFormatPociagu), std::end(kFormatPociagu))})
        formaty.push_back({wzor});

    TORVATextFileLineReader r;
    r.Configure("\t", "\"", false);
    TORVATextFileLineReader naglowek;
    naglowek.Configure(" ", "\"", false);
    bool ansi = false;
    bool jestNaglowek = false;
    int32_t trasa = -1;
    int32_t wiersz = 0;
    const auto uwaga = [this, &wiersz](std::string Opis) { FUwagiPliku.push_back({wiersz, std::move(Opis)}); };
    const auto odrzuc = [&wiersz](const std::string& Komunikat, const std::string& Opis) {
        throw EMRJPlik(Komunikat, wiersz, Opis);
    };
    // The values the setters would take as their defaults.
    const auto sprawdzPunkt = [&uwaga](const std::string& n, const std::string& v) {
        const std::string k = MRJNazwaAtr(n);
        if ((k == "prz" || k == "odj") && !MRJCzasCzytelny(v))
            uwaga("nieczytelny czas " + Fragment(v) + " w kolumnie " + k + ", przyjęto brak czasu");
        if (k == "tmin" && !MRJLiczbaCzytelna(v))
            uwaga("nieczytelna liczba " + Fragment(v) + " w kolumnie " + k + ", przyjęto 0");
    };
    const auto sprawdzTrase = [&uwaga](const std::string& n, const std::string& v) {
        if (MRJNazwaAtr(n) == "wypzdur" && !MRJLiczbaCzytelna(v))
            uwaga("nieczytelna liczba " + Fragment(v) + " w kolumnie wypzdur, przyjęto wartość domyślną");
    };

    for (const std::string& surowa : Lines) {
        ++wiersz;
        const std::string blad = BladTekstu(surowa, ansi);
        if (!blad.empty()) odrzuc("TMRJ.WczytajPlik: " + blad, blad);
        std::string linia = StripUTF8BOM(surowa);
        if (linia.rfind("//", 0) == 0) continue;
        if (ansi) linia = Cp1250ToUTF8(linia);
        if (linia.rfind("wersja ", 0) == 0) {
            std::string format;
            std::string kodowanie;
            std::string sep;
            bool zwin = false;
            try {
                naglowek.SplitLine(linia);
                format = naglowek.Str(1);
                if (!SameTextPL(format, "mrj"))
                    odrzuc("TMRJ.WczytajPlik: niepoprawny format: " + format,
                           "nieznany format pliku " + Fragment(format) + " (oczekiwano \"mrj\")");
                naglowek.Str(2);
                kodowanie = LowerCasePL(naglowek.Str(3));
                sep = LowerCasePL(naglowek.Str(4));
                zwin = naglowek.Str(5) == "1";
            } catch (const EMRJPlik&) {
                throw;
            } catch (const EORVAError& e) {
                odrzuc(e.what(), "niepełny nagłówek (wymaga sześciu pól: wersja mrj <wersja> <kodowanie> "
                                 "<separator> <zwijanie>)");
            }
            jestNaglowek = true;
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
        if (r.Count() < 2) {
            if (!IsBlankText(linia)) uwaga("pominięty: tylko jedno pole " + Fragment(linia));
            continue;
        }
        const std::string rodzaj = r.Str(0);
        bool nadmiar = false;
        if (rodzaj == "info") {
            for (int32_t i = 1; i < r.Count(); ++i) {
                const TOUAttribute a = r.NameValue(i);
                UstawAtrPliku(a.Name, a.Value);
            }
        } else if (rodzaj == "format") {
            if (r.Count() < 3) {
                uwaga("pominięty: układ " + Fragment(r.Str(1)) + " bez kolumn");
                continue;
            }
            // A layout is kept as a text of words separated by blanks, which
            // the editor writes back: it is read as that text gives it, its
            // names without blanks, a column without a name (which names no
            // attribute) skipping its field as "blank" does; a layout
            // without a kind is ignored.
            const std::string kind = ReplaceAll(r.Str(1), " ", "");
            if (kind.empty()) {
                uwaga("pominięty: układ bez rodzaju");
                continue;
            }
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
            nadmiar = Kolumny(r, 1, 1, f, [this, trasa, &sprawdzTrase](const std::string& n, const std::string& v) {
                sprawdzTrase(n, v);
                UstawAtrTrasy(trasa, n, v);
            });
        } else if (trasa < 0) {
            uwaga("pominięty: " + Fragment(rodzaj) + " przed pierwszym pociągiem");
            continue;
        } else if (const TMRJFormat* f = Format(formaty, rodzaj); f != nullptr && f->Kolumny[0] == rodzaj) {
            nadmiar = Kolumny(r, 1, 1, *f, [this, trasa, &sprawdzTrase](const std::string& n, const std::string& v) {
                sprawdzTrase(n, v);
                UstawAtrTrasy(trasa, n, v);
            });
        } else {
            const int32_t k = DodajPunkt(trasa, "", -1.0, -1.0);
            const TMRJFormat& p = *Format(formaty, "punkt");
            nadmiar = Kolumny(r, 0, 1, p, [this, trasa, k, &sprawdzPunkt](const std::string& n, const std::string& v) {
                sprawdzPunkt(n, v);
                UstawAtrPunktu(trasa, k, n, v);
            });
        }
        if (nadmiar) uwaga("pominięto pola poza układem kolumn " + Fragment(rodzaj));
    }

    FFormaty.clear();
    for (const TMRJFormat& f : formaty) FFormaty.push_back("format " + JoinStr(f.Kolumny, " ", false));
    Zmiana = true;
    // Lines with neither a header nor a train are no timetable (an empty
    // file, a picture renamed).
    if (!jestNaglowek && LiczbaTras() == 0) {
        wiersz = 0;
        const std::string opis = Lines.empty() ? "plik jest pusty" : "plik nie zawiera nagłówka ani żadnego pociągu";
        odrzuc("TMRJ.WczytajPlik: " + opis, opis);
    }
}

bool TMRJ::WczytajPlikRJ(const std::string& Folder, const std::string& Nazwa)
{
    TMemoryStream plik;
    if (!LoadResourceStream(Folder, "", Nazwa, false, 1, plik)) return false;
    const TOUArrayOfByte& bajty = plik.Bytes();
    const TOUArrayOfString linie = SplitLines(bajty);
    WczytajPlik(linie);
    if (!bajty.empty() && bajty.back() != '\n' && bajty.back() != '\r')
        FUwagiPliku.push_back({static_cast<int32_t>(linie.size()),
                               "plik kończy się bez znaku końca wiersza, ostatni wiersz mógł zostać ucięty"});
    return true;
}
