#include "station/vehicles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "core/attributes.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

const char* const kWczytaj = "TSRKPojazdy.Wczytaj: ";
const char* const kPrzerwano = ", przerwano";

std::string ZamienWszystko(const std::string& Tekst, const std::string& Co, const std::string& Na)
{
    std::string r;
    size_t start = 0;
    for (size_t p = Tekst.find(Co); p != std::string::npos; p = Tekst.find(Co, start)) {
        r.append(Tekst, start, p - start);
        r += Na;
        start = p + Co.size();
    }
    r.append(Tekst, start, std::string::npos);
    return r;
}

bool ZaczynaSie(const std::string& Tekst, const std::string& Poczatek)
{
    return Tekst.compare(0, Poczatek.size(), Poczatek) == 0;
}

bool KonczySie(const std::string& Tekst, const std::string& Koniec)
{
    return Tekst.size() >= Koniec.size() && Tekst.compare(Tekst.size() - Koniec.size(), Koniec.size(), Koniec) == 0;
}

bool Cyfra(char C) { return C >= '0' && C <= '9'; }

// The value rounded half to even, written as a decimal integer (exact for any
// finite value, so an absurd number from the file cannot overflow).
std::string Zaokraglona(double Wartosc)
{
    const double r = std::nearbyint(Wartosc) + 0.0;  // + 0.0 turns -0 into 0
    char buf[400];
    const auto wynik = std::to_chars(buf, buf + sizeof(buf), r, std::chars_format::fixed, 0);
    return std::string(buf, wynik.ptr);
}

// "2" electric (kind ends with "E"), "1" diesel or steam ("S", "P"), "0" none.
std::string KodTrakcji(const std::string& Rodz)
{
    if (KonczySie(Rodz, "E")) return "2";
    if (KonczySie(Rodz, "S") || KonczySie(Rodz, "P")) return "1";
    return "0";
}

// Kinds whose vehicles carry a driver's cab at the default end.
bool ZKabina(const std::string& Rodz)
{
    return ZaczynaSie(Rodz, "Lj") || ZaczynaSie(Rodz, "Sj") || ZaczynaSie(Rodz, "LP") || ZaczynaSie(Rodz, "D");
}

// A bracket group added only when the element does not carry one of that name.
void Domyslna(std::string& Nawias, const std::string& Nazwa, const std::string& Wartosc)
{
    if (BracketValue(Nawias, Nazwa).empty()) SetBracketValue(Nawias, Nazwa, Wartosc);
}

[[noreturn]] void BladWczytaj(const std::string& Tekst) { throw EORVAError(kWczytaj + Tekst + kPrzerwano); }

}  // namespace

void TSRKPojazdy::Wczytaj(const TOUArrayOfString& Lines)
{
    Clear();
    LastID = -1;  // ids count from 0 in file order on every reading

    TORVATextFileLineReader r;
    r.Configure("\t", "\"", true);
    for (const std::string& surowa : Lines) {
        const std::string linia = StripUTF8BOM(surowa);
        if (ZaczynaSie(linia, "//")) continue;
        r.SplitLine(linia);
        if (r.Count() < 2) continue;

        // A field of commas alone splits into one empty name: that is no
        // series (it would match an empty composition element).
        TOUArrayOfString serie = SplitStr(r.Str(0), ",", true);
        RemoveStr(serie, "", false);
        for (const std::string& s : serie)
            if (NrSerii(s) >= 0) BladWczytaj("powtórzona seria \"" + s + "\"");

        auto typ = std::make_unique<TSRKTypPojazdu>();
        typ->Serie = std::move(serie);
        for (int32_t i = 1; i < r.Count(); ++i) {
            const TOUAttribute a = r.NameValue(i);
            AttrSet(typ->AttrArray, a.Name, a.Value, true);
        }

        const TOUAttrArray& at = typ->AttrArray;
        const std::string rodz = AttrGetStr(at, "rodz", "", true);
        const auto liczba = [&at](const char* Nazwa) { return AttrGetFloat(at, Nazwa, 0.0, true); };
        bool dobry = !typ->Serie.empty() && !rodz.empty() && liczba("vm") >= 1;
        if (rodz == "W")
            dobry = dobry && liczba("mj") >= 0.1;
        else
            dobry = dobry && liczba("dl") >= 5 && liczba("p") >= 1 && liczba("m") >= 1;
        if (!dobry) BladWczytaj("nieprawidłowy wpis \"" + ZamienWszystko(linia, "\t", " ") + "\"");

        Add(std::move(typ));
    }
    if (CountAssigned() == 0) throw EORVAError(std::string(kWczytaj) + "brak danych w pliku" + kPrzerwano);
}

int32_t TSRKPojazdy::NrSerii(const std::string& Nazwa)
{
    const std::string szukana = LowerCasePL(Nazwa);
    for (const TORVABaseObj* o : Items()) {
        const auto* typ = dynamic_cast<const TSRKTypPojazdu*>(o);
        if (typ == nullptr) continue;
        for (const std::string& s : typ->Serie)
            if (LowerCasePL(s) == szukana) return typ->NrID;
    }
    return -1;
}

TSRKPojazdInfo TSRKPojazdy::FElement(const std::string& Element)
{
    std::string baza = Element;
    std::string nawias;
    if (const size_t p = Element.find('['); p != std::string::npos) {
        baza = Element.substr(0, p);
        nawias = Element.substr(p);
    }

    // A group of wagons may be written with its length and load, such as
    // "wag. p. 12.5 m" or "wagony 120m ład.": the length and the load word
    // are taken off and the rest names the series.
    std::string dlTekst;
    bool maDl = false;
    std::string ladunek;
    const size_t n = baza.size();
    if (n >= 3 && baza.back() == 'm' && (baza[n - 2] == ' ' || Cyfra(baza[n - 2]))) {
        std::string w = baza;
        // The decimal point of the length becomes "," so that the splitting
        // at "." below leaves the number whole.
        for (int32_t j = static_cast<int32_t>(n) - 3; j >= 1; --j) {
            const char c = w[static_cast<size_t>(j)];
            if (!Cyfra(c) && c != '.') break;
            if (c == '.' && Cyfra(w[static_cast<size_t>(j) - 1]) && Cyfra(w[static_cast<size_t>(j) + 1])) {
                w[static_cast<size_t>(j)] = ',';
                break;
            }
        }
        w = ZamienWszystko(ZamienWszystko(w, ".", ". "), "  ", " ");
        TOUArrayOfString czesci = SplitStr(w, " ", true);
        if (czesci.size() > 1) {
            const size_t k = czesci.size();
            if (k > 2 && czesci[k - 1] == "m" && IsFloat(czesci[k - 2])) {
                dlTekst = czesci[k - 2];
                maDl = true;
                czesci.resize(k - 2);
            } else if (KonczySie(czesci.back(), "m")) {
                const std::string liczba = czesci.back().substr(0, czesci.back().size() - 1);
                czesci.pop_back();
                if (IsFloat(liczba)) {
                    dlTekst = liczba;
                    maDl = true;
                }
            }
        }
        if (!czesci.empty() && (czesci.back() == "pr." || czesci.back() == "ład.")) {
            ladunek = czesci.back();
            czesci.pop_back();
        }
        // With every part used up as length and load word the element keeps
        // its text as the name; the length and the load still count.
        if (maDl && !czesci.empty()) {
            if (czesci[0] == "wag.") czesci[0] = "wagony";
            if (czesci.size() > 1 && czesci[0] == "wagony" && czesci[1] == "p.") czesci[1] = "pas.";
            const std::string nazwa = JoinStr(czesci, " ", false);
            if (NrSerii(nazwa) >= 0) baza = nazwa;
        }
    }

    double dl = 15.0;
    std::string rodz;
    const TSRKTypPojazdu* typ = ObjByID(NrSerii(baza));
    if (typ == nullptr) {
        const std::string dlNawias = BracketValue(nawias, "dl");
        if (!dlNawias.empty()) dl = StrToFloatAny(dlNawias, 15.0);
        dl = ClampFloat(dl, 10, 1000);
        rodz = BracketValue(nawias, "rodz");
        if (rodz.empty()) rodz = "PS";
        if (rodz != "W") Domyslna(nawias, "p", "2000");
        Domyslna(nawias, "m", Zaokraglona(dl * 6.67));
        Domyslna(nawias, "vm", "120");
        if (ZKabina(rodz)) Domyslna(nawias, "jk", "1");
    } else {
        const TOUAttrArray& at = typ->AttrArray;
        const auto liczba = [&at](const char* Nazwa, double Domysl) { return AttrGetFloat(at, Nazwa, Domysl, true); };
        rodz = AttrGetStr(at, "rodz", "", true);
        if (rodz != "W") {
            dl = ClampFloat(liczba("dl", 15), 10, 1000);
            Domyslna(nawias, "p", Zaokraglona(ClampFloat(liczba("p", 3000), 50, 10000)));
            Domyslna(nawias, "m", Zaokraglona(ClampFloat(liczba("m", 100), 2, 2000)));
            Domyslna(nawias, "vm", Zaokraglona(ClampFloat(liczba("vm", 120), 5, 300)));
            if (ZKabina(rodz)) Domyslna(nawias, "jk", "1");
        } else {
            dl = maDl ? StrToFloatAny(dlTekst, 100) : 100;
            dl = ClampFloat(dl, 10, 1000);
            Domyslna(nawias, "m", Zaokraglona(ClampFloat(liczba("mj", 1.667), 0.5, 10) * dl));
            Domyslna(nawias, "vm", Zaokraglona(liczba("vm", 120)));
            if (!ladunek.empty()) Domyslna(nawias, "lad", ladunek == "ład." ? "1" : "0");
        }
    }

    // Cab markers as coupling reads them.
    nawias = ZamienWszystko(nawias, "[jk=1]", "[1k]");
    nawias = ZamienWszystko(nawias, "[jk=-1]", "[-1k]");

    const double jednostki = std::max(std::nearbyint(dl / 5), 2.0);
    TSRKPojazdInfo info;
    info.Tekst = baza + nawias + "," + Zaokraglona(jednostki) + "," + KodTrakcji(rodz);
    info.D = ZaczynaSie(rodz, "D");
    info.L = ZaczynaSie(rodz, "L");
    info.Dlugosc = static_cast<float>(jednostki * 5);
    return info;
}

std::string TSRKPojazdy::Zestawienie(const std::string& Sklad)
{
    // Items end at "," outside square brackets; a "," that ends the text
    // leaves no empty item after it.
    TOUArrayOfString elementy;
    std::string biezacy;
    bool wNawiasie = false;
    for (size_t i = 0; i < Sklad.size(); ++i) {
        const char c = Sklad[i];
        if (c == '[')
            wNawiasie = true;
        else if (c == ']')
            wNawiasie = false;
        if (c == ',' && !wNawiasie) {
            elementy.push_back(std::move(biezacy));
            biezacy.clear();
        } else {
            biezacy += c;
            if (i + 1 == Sklad.size()) elementy.push_back(biezacy);
        }
    }
    if (elementy.empty())
        throw EORVAError("TSRKPojazdy.Zestawienie: błędne zestawienie składu \"" + Sklad + "\"" + kPrzerwano);

    if (elementy.size() > 2 && elementy.size() % 3 == 0 && IsInteger(elementy[1]) && IsInteger(elementy[2]))
        return Sklad;

    std::string wynik;
    for (size_t i = 0; i < elementy.size(); ++i) {
        if (i > 0) wynik += ",";
        wynik += FElement(elementy[i]).Tekst;
    }
    return wynik;
}
