// Station model: element and train indexes by name. An element lookup gives
// the index, -1 for no match, an empty name or "none", and -2 when two
// elements match in the pass that decides; later passes run only while the
// earlier ones found nothing.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "station/srk.h"

namespace {

bool BezNazwy(const std::string& s)
{
    return s.empty() || s == "none";
}

// One pass: the first element accepted by Pasuje gives its index, a second
// one makes the name ambiguous.
template <class A, class F>
int32_t Przebieg(const A& Tablica, F Pasuje)
{
    int32_t wynik = -1;
    for (size_t i = 0; i < Tablica.size(); ++i) {
        if (!Pasuje(*Tablica[i])) continue;
        if (wynik != -1) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// A pass over switches or derailers: a further match that is the partner of
// the one found keeps the lower index found first.
template <class A, class F>
int32_t PrzebiegPar(const A& Tablica, F Pasuje)
{
    int32_t wynik = -1;
    for (size_t i = 0; i < Tablica.size(); ++i) {
        const auto& e = *Tablica[i];
        if (!Pasuje(e)) continue;
        if (wynik == -1)
            wynik = static_cast<int32_t>(i);
        else if (e.NrPow != wynik)
            return -2;
    }
    return wynik;
}

// Exact passes on the names, then on the second names.
template <class A>
int32_t NazwaLubNazwa2(const A& Tablica, const std::string& s)
{
    if (BezNazwy(s)) return -1;
    const int32_t wynik = Przebieg(Tablica, [&](const auto& e) { return e.Nazwa == s; });
    if (wynik != -1) return wynik;
    return Przebieg(Tablica, [&](const auto& e) { return e.Nazwa2 == s; });
}

template <class A>
int32_t TylkoNazwa(const A& Tablica, const std::string& s)
{
    if (BezNazwy(s)) return -1;
    return Przebieg(Tablica, [&](const auto& e) { return e.Nazwa == s; });
}

// A searched switch name ending in the pair suffix "ab" (or, without any
// "ab" in it, "cd") also finds the switch named without the last letter.
std::string BezPrzyrostkaPary(const std::string& s)
{
    if (s.size() < 3) return s;
    size_t p = s.find("ab");
    if (p == std::string::npos) p = s.find("cd");
    if (p == s.size() - 2) return s.substr(0, s.size() - 1);
    return s;
}

// The number part of a vehicle-group description: a description that ends
// in the driver's tail ("|" followed by exactly three ";"-separated fields
// after its last "|") is cut before that "|".
std::string NumerGrupy(const std::string& Opis)
{
    const size_t p = Opis.rfind('|');
    if (p == std::string::npos) return Opis;
    if (std::count(Opis.begin() + static_cast<std::ptrdiff_t>(p) + 1, Opis.end(), ';') != 3) return Opis;
    return Opis.substr(0, p);
}

// The trains' passes: each train that Pasuje accepts makes its index the
// result, so the last one wins. Only active trains (tryb above 1) take part
// with Aktywne.
template <class F>
int32_t OstatniPoc(const std::vector<TSRKSklad>& Sklady, bool Aktywne, F Pasuje)
{
    int32_t wynik = -1;
    for (size_t i = 0; i < Sklady.size(); ++i) {
        const TSRKSklad& k = Sklady[i];
        if (Aktywne && k.tryb <= 1) continue;
        if (Pasuje(k)) wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// The same over the group numbers of each train; with Aktywne only the
// traction groups count.
template <class F>
int32_t OstatniPocGrupy(const std::vector<TSRKSklad>& Sklady, bool Aktywne, F Pasuje)
{
    return OstatniPoc(Sklady, Aktywne, [&](const TSRKSklad& k) {
        return std::any_of(k.grupy.begin(), k.grupy.end(), [&](const TSRKPocGrupa& g) {
            return (!Aktywne || g.rodzaj > 0) && Pasuje(NumerGrupy(g.opis));
        });
    });
}

// An empty number finds no train, not every train without a number.
int32_t SzukajPoc(const std::vector<TSRKSklad>& Sklady, const std::string& s, bool Rozszerzone, bool Aktywne)
{
    if (s.empty()) return -1;
    int32_t wynik = OstatniPoc(Sklady, Aktywne, [&](const TSRKSklad& k) { return SameTextPL(k.nazwa, s); });
    if (wynik != -1 || !Rozszerzone) return wynik;
    wynik = OstatniPocGrupy(Sklady, Aktywne, [&](const std::string& nr) { return SameTextPL(nr, s); });
    if (wynik != -1) return wynik;
    wynik = OstatniPoc(Sklady, Aktywne, [&](const TSRKSklad& k) { return PosTextPL(s, k.nazwa) > 0; });
    if (wynik != -1) return wynik;
    return OstatniPocGrupy(Sklady, Aktywne, [&](const std::string& nr) { return PosTextPL(s, nr) > 0; });
}

}  // namespace

int32_t TSRK::NrZwr(const std::string& Nazwa) const
{
    if (BezNazwy(Nazwa)) return -1;
    const std::string t = BezPrzyrostkaPary(Nazwa);
    const int32_t wynik =
        PrzebiegPar(FZwr, [&](const TSRKZwr& z) { return z.Nazwa == Nazwa || z.Nazwa == t; });
    if (wynik != -1) return wynik;
    return PrzebiegPar(FZwr, [&](const TSRKZwr& z) { return z.Nazwa2 == Nazwa || z.Nazwa2 == t; });
}

int32_t TSRK::NrWk(const std::string& Nazwa) const
{
    if (BezNazwy(Nazwa)) return -1;
    const int32_t wynik = PrzebiegPar(FWk, [&](const TSRKWk& w) { return w.Nazwa == Nazwa; });
    if (wynik != -1) return wynik;
    return PrzebiegPar(FWk, [&](const TSRKWk& w) { return w.Nazwa2 == Nazwa; });
}

int32_t TSRK::NrSygnSw(const std::string& Nazwa) const
{
    int32_t wynik = NazwaLubNazwa2(FSygnSw, Nazwa);
    if (wynik != -1 || BezNazwy(Nazwa)) return wynik;
    wynik = Przebieg(FSygnSw, [&](const TSRKSygnSw& s) { return SameTextPL(s.Nazwa, Nazwa); });
    if (wynik != -1) return wynik;
    return Przebieg(FSygnSw, [&](const TSRKSygnSw& s) { return SameTextPL(s.Nazwa2, Nazwa); });
}

int32_t TSRK::NrSygnKs(const std::string& Nazwa) const
{
    return NazwaLubNazwa2(FSygnKs, Nazwa);
}

int32_t TSRK::NrIt(const std::string& Nazwa) const
{
    return NazwaLubNazwa2(FIt, Nazwa);
}

int32_t TSRK::NrRg(const std::string& Nazwa) const
{
    return NazwaLubNazwa2(FRg, Nazwa);
}

int32_t TSRK::NrSygnDr(const std::string& Nazwa) const
{
    return NazwaLubNazwa2(FSygnDr, Nazwa);
}

int32_t TSRK::NrNN(const std::string& Nazwa) const
{
    return TylkoNazwa(FNN, Nazwa);
}

int32_t TSRK::NrCT(const std::string& Nazwa) const
{
    return TylkoNazwa(FCT, Nazwa);
}

int32_t TSRK::NrEON(const std::string& Nazwa) const
{
    return TylkoNazwa(FEON, Nazwa);
}

int32_t TSRK::NrPLinia(const std::string& Nazwa) const
{
    return TylkoNazwa(FPLinia, Nazwa);
}

int32_t TSRK::NrStyk(const std::string& Nazwa) const
{
    return TylkoNazwa(FStyk, Nazwa);
}

int32_t TSRK::NrPoc(const std::string& Nazwa, bool Rozszerzone) const
{
    return SzukajPoc(FSklady, Nazwa, Rozszerzone, false);
}

int32_t TSRK::NrPocAktywnego(const std::string& Nazwa, bool Rozszerzone) const
{
    return SzukajPoc(FSklady, Nazwa, Rozszerzone, true);
}
