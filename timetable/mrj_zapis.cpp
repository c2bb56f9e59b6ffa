// The ".srj" writer of the timetable editor: the model turned into the lines
// that the reader (mrj_file.cpp) reads back into the same model.
//
// Texts go out as the reader decodes them: the quote character, TAB, CR LF,
// CR and LF of a column value, or of an attribute's name or value, as the
// tokenizer's entities, "=" inside an attribute item as "&equal;", and a
// field that holds the separator (possible with a blank separator) between
// quote characters. An empty column stays an empty field.

#include <algorithm>
#include <string>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

const char* const kFormatyDomyslne[] = {"format pociag numer wlasc", "format punkt nazwa prz odj wlasc"};
const char* const kPolaTrasy[] = {"numer", "dni"};
const char* const kPolaPunktu[] = {"nazwa", "prz", "odj", "tmin", "tor", "linia", "torszl"};

// Word 2 or a later one of the layout is the name.
bool Kolumna(const TOUArrayOfString& Uklad, const std::string& Nazwa)
{
    return std::find(Uklad.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(Uklad.size())),
                     Uklad.end(), Nazwa) != Uklad.end();
}

// A column of the point layout (Punkt) or of any other layout (!Punkt) that
// holds the attribute of that (folded) name: the setters fold a column's
// name, so "Tor" holds "tor", which then is not written again as an item.
bool KolumnaUkladu(const TMRJUkladyZapisu& U, const std::string& Nazwa, bool Punkt)
{
    for (std::size_t i = 0; i < U.Zlozone.size(); ++i) {
        if ((static_cast<int32_t>(i) == U.Punkt) == Punkt && Kolumna(U.Zlozone[i], Nazwa)) return true;
    }
    return false;
}

// Layout i adds a line of train attributes: neither a train nor a point
// layout, nor one whose kind a later layout defines again (the reader keeps
// the last layout of a kind, as the roles here do).
bool DalszyRodzaj(const TMRJUkladyZapisu& U, std::size_t i)
{
    const std::string& rodzaj = U.Uklady[i][1];
    if (MRJRodzajPociagu(rodzaj) || rodzaj == "punkt") return false;
    for (std::size_t j = i + 1; j < U.Uklady.size(); ++j) {
        if (U.Uklady[j][1] == rodzaj) return false;
    }
    return true;
}

// The encoding of the writer's fields, with the separator of the save.
class TPola {
public:
    explicit TPola(char Separator) { FPisarz.Configure(std::string(1, Separator), "\"", false); }

    // A column value: empty stays empty.
    std::string Kolumna(const std::string& Tekst) const { return WCudzyslowach(FPisarz.EncodeEntities(Tekst)); }
    std::string Element(const TOUAttribute& a) const
    {
        const std::string n = FPisarz.EncodeEntities(ReplaceAll(a.Name, "=", "&equal;"));
        const std::string w = FPisarz.EncodeEntities(ReplaceAll(a.Value, "=", "&equal;"));
        return WCudzyslowach(n + "=" + w);
    }

private:
    std::string WCudzyslowach(const std::string& s) const
    {
        if (s.find(FPisarz.Separator) == std::string::npos) return s;
        return FPisarz.QuoteChar + s + FPisarz.QuoteChar;
    }

    TORVATextFileLineWriter FPisarz;
};

// A line opening with Poczatek, whose field 0 reads Pole, which the reader
// takes for a comment, a header, file attributes or a layout, or reads as
// another line once it has stripped a byte-order mark from its start.
bool InnyWiersz(const std::string& Poczatek, const std::string& Pole)
{
    return StartsWith(Poczatek, "//") || StartsWith(Poczatek, "wersja ") || StartsWith(Poczatek, "\xEF\xBB\xBF") ||
           Pole == "info" || Pole == "format";
}

// Such a line, or a train line, or a line of a layout's kind (the point
// layout's own kind included): not a point line to the reader.
bool NieJestPunktem(const std::string& Poczatek, const std::string& Pole, const TMRJUkladyZapisu& U)
{
    if (InnyWiersz(Poczatek, Pole) || MRJRodzajPociagu(Pole)) return true;
    return std::any_of(U.Uklady.begin(), U.Uklady.end(), [&](const TOUArrayOfString& w) { return w[1] == Pole; });
}

}  // namespace

bool MRJRodzajPociagu(const std::string& Rodzaj) { return Rodzaj == "trasa" || RemovePolishDiacritics(Rodzaj) == "pociag"; }

std::string MRJBladFormatu(const TOUArrayOfString& Layouts, TMRJUkladyZapisu& Uklady)
{
    Uklady.Uklady.clear();
    Uklady.Zlozone.clear();
    Uklady.Pociag = -1;
    Uklady.Punkt = -1;
    TOUArrayOfString teksty = Layouts;
    if (teksty.empty()) teksty.assign(std::begin(kFormatyDomyslne), std::end(kFormatyDomyslne));
    for (const std::string& tekst : teksty) {
        TOUArrayOfString slowa = SplitStr(tekst, " ", true);
        if (slowa.size() < 3 || slowa[0] != "format") return "niepoprawny wiersz formatu: \"" + tekst + "\"";
        if (std::find(slowa.begin() + 2, slowa.end() - 1, "wlasc") != slowa.end() - 1)
            return "kolumna wlasc nie jest ostatnią kolumną wiersza formatu: \"" + tekst + "\"";
        const std::string& rodzaj = slowa[1];
        // A line of the kind opens with the kind and the separator.
        if (InnyWiersz(rodzaj + Uklady.Separator, rodzaj))
            return "wiersze rodzaju " + rodzaj + " zostałyby odczytane jako wiersze innego rodzaju: \"" + tekst + "\"";
        const auto i = static_cast<int32_t>(Uklady.Uklady.size());
        if (MRJRodzajPociagu(rodzaj)) {
            Uklady.Pociag = i;
        } else if (rodzaj == "punkt") {
            Uklady.Punkt = i;
        }
        TOUArrayOfString zlozone = slowa;
        for (std::string& slowo : zlozone) slowo = MRJNazwaAtr(slowo);
        Uklady.Zlozone.push_back(std::move(zlozone));
        Uklady.Uklady.push_back(std::move(slowa));
    }
    if (Uklady.Pociag < 0) return "nie zdefiniowano formatu wpisu trasy!";
    if (Uklady.Punkt < 0) return "nie zdefiniowano formatu wpisu punktu trasy!";
    return std::string();
}

std::string TMRJ::FAtrPunktuPliku(int32_t n, int32_t k, const std::string& Name) const
{
    if (FPunktOk(n, k)) {
        const std::string nazwa = MRJNazwaAtr(Name);
        const TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)];
        if ((nazwa == "prz" && p.PrzUzup) || (nazwa == "odj" && p.OdjUzup)) return std::string();
    }
    return AtrPunktu(n, k, Name, false);
}

std::string TMRJ::EdFormatujWiersz(const TOUAttrArray& List, int32_t n, int32_t k, const TMRJUkladyZapisu& Uklady) const
{
    TOUAttrArray elementy = List;
    const bool trasa = n >= 0 && k < 0;
    const bool punkt = n >= 0 && k >= 0;
    if (trasa) {
        for (const char* nazwa : kPolaTrasy) {
            if (KolumnaUkladu(Uklady, nazwa, false)) continue;
            std::string w = AtrTrasy(n, nazwa);
            if (!w.empty()) elementy.push_back({nazwa, std::move(w)});
        }
    } else if (punkt) {
        for (const char* nazwa : kPolaPunktu) {
            if (KolumnaUkladu(Uklady, nazwa, true)) continue;
            std::string w = FAtrPunktuPliku(n, k, nazwa);
            if (!w.empty() && !(w == "0" && std::string(nazwa) == "tmin")) elementy.push_back({nazwa, std::move(w)});
        }
    }
    if (Uklady.Sortuj) {
        std::stable_sort(elementy.begin(), elementy.end(), [](const TOUAttribute& a, const TOUAttribute& b) {
            return NaturalLess(a.Name, b.Name, false);
        });
    }
    const TPola pola(Uklady.Separator);
    std::string wynik;
    bool pierwszy = true;
    for (const TOUAttribute& a : elementy) {
        if (a.Value.empty()) continue;
        if ((trasa || punkt) && KolumnaUkladu(Uklady, a.Name, punkt)) continue;
        if (!pierwszy) wynik += Uklady.Separator;
        wynik += pola.Element(a);
        pierwszy = false;
    }
    return wynik;
}

void TMRJ::EdZapiszPlik(TOUArrayOfString& Lines, char Separator, const TOUArrayOfString& Layouts, bool NoHeader,
                        bool NoLayoutLines, bool NoKindWord, bool NoInfoLine, bool SortedItems) const
{
    TMRJUkladyZapisu u;
    u.Separator = Separator;
    u.Sortuj = SortedItems;
    const std::string blad = MRJBladFormatu(Layouts, u);
    if (!blad.empty()) throw EORVAError("TMRJ.EdZapiszPlik: " + blad);

    const std::string sep(1, Separator);
    const TPola pola(Separator);
    const TOUArrayOfString& up = u.Uklady[static_cast<std::size_t>(u.Punkt)];
    // A point line opens with its first column's value (a one-column "wlasc"
    // layout opens with the separator): a value the reader would take for
    // another kind of line cannot be written as a point.
    if (up[2] != "wlasc") {
        for (int32_t n = 0; n < LiczbaTras(); ++n) {
            for (int32_t k = 0; k < LiczbaPunktow(n); ++k) {
                const std::string v = FAtrPunktuPliku(n, k, up[2]);
                if (NieJestPunktem(pola.Kolumna(v) + sep, v, u))
                    throw EORVAError("TMRJ.EdZapiszPlik: punkt trasy " + FTrasy[static_cast<std::size_t>(n)].Numer +
                                     " z wartością \"" + v + "\" w kolumnie " + up[2] +
                                     " zostałby odczytany jako wiersz innego rodzaju");
            }
        }
    }
    std::size_t ile = Lines.size() + u.Uklady.size() + 6;
    for (const TMRJTrasa& t : FTrasy) ile += t.Punkty.size() + u.Uklady.size();
    Lines.reserve(ile);
    if (!NoHeader) {
        Lines.push_back(std::string("wersja mrj 1 utf8 ") + (Separator == '\t' ? "tab" : "space") + " 0");
        Lines.emplace_back();
    }
    if (!NoInfoLine && !FAtrPliku.empty()) {
        Lines.push_back("info" + sep + EdFormatujWiersz(FAtrPliku, -1, -1, u));
        Lines.emplace_back();
    }
    if (!NoLayoutLines) {
        // The words go out as fields, so that a name holding a TAB, a line
        // break or a quote character reads back as it was.
        for (const TOUArrayOfString& slowa : u.Uklady) {
            std::string linia;
            for (const std::string& slowo : slowa) linia += (linia.empty() ? "" : sep) + pola.Kolumna(slowo);
            Lines.push_back(std::move(linia));
        }
        Lines.emplace_back();
    }

    for (int32_t n = 0; n < LiczbaTras(); ++n) {
        const TMRJTrasa& t = FTrasy[static_cast<std::size_t>(n)];
        // The train's attribute list goes into the first "wlasc" column of
        // its lines; a later one stays empty.
        bool wlascZapisane = false;
        const auto liniaTrasy = [&](const TOUArrayOfString& Uklad, bool ZeSlowem) {
            std::string linia = ZeSlowem ? pola.Kolumna(Uklad[1]) : std::string();
            for (std::size_t i = 2; i < Uklad.size(); ++i) {
                if (ZeSlowem || i > 2) linia += sep;
                if (Uklad[i] != "wlasc") {
                    linia += pola.Kolumna(AtrTrasy(n, Uklad[i]));
                } else if (!wlascZapisane) {
                    linia += EdFormatujWiersz(t.Wlasc, n, -1, u);
                    wlascZapisane = true;
                }
            }
            Lines.push_back(std::move(linia));
        };
        liniaTrasy(u.Uklady[static_cast<std::size_t>(u.Pociag)], !NoKindWord);
        for (std::size_t i = 0; i < u.Uklady.size(); ++i) {
            if (DalszyRodzaj(u, i)) liniaTrasy(u.Uklady[i], true);
        }
        // The reader skips a line of one field, so the line of a point layout
        // of one column gets a second, empty field: after a column value (a
        // field beyond such a layout is not read) or before the attribute
        // items (an empty item sets nothing).
        const bool jednaKolumna = up.size() == 3;
        for (int32_t k = 0; k < LiczbaPunktow(n); ++k) {
            std::string linia;
            for (std::size_t i = 2; i < up.size(); ++i) {
                if (i > 2) linia += sep;
                linia += up[i] == "wlasc" ? EdFormatujWiersz(t.Punkty[static_cast<std::size_t>(k)].Wlasc, n, k, u)
                                          : pola.Kolumna(FAtrPunktuPliku(n, k, up[i]));
            }
            if (jednaKolumna) linia = up[2] == "wlasc" ? sep + linia : linia + sep;
            Lines.push_back(std::move(linia));
        }
        Lines.emplace_back();
    }
}
