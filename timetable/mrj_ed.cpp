// The timetable editor's operations on the model: the file attributes, a new
// timetable, the posts linked again, trains and points exchanged and
// deleted, the circulation list and the attribute lists replaced.

#include <algorithm>
#include <utility>

#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

// A run-time train was started from timetable train n.
bool Wykonywana(const TMRJ& M, int32_t n)
{
    return std::any_of(M.Pociagi().begin(), M.Pociagi().end(), [n](const TMRJPociag& p) { return p.Trasa == n; });
}

}  // namespace

void TMRJ::EdUstawAtrybutyPliku(const TOUAttrArray& List)
{
    FAtrPliku = List;
    Zmiana = true;
}

void TMRJ::EdNowyPlik()
{
    // Run-time trains and cancellations refer to trains by their index in FTrasy, so they have to
    // go together with the trains.
    AttrClear(FAtrPliku);
    FPosty.clear();
    FTrasy.clear();
    FPociagi.clear();
    FOdwolane.clear();
    Zmiana = true;
}

void TMRJ::EdWyczyscPosty(bool Relink)
{
    FPosty.clear();
    Zmiana = true;
    // Without Relink the route points keep the Post values they had against the old list until
    // EdPrzypiszPosty is run.
    if (Relink) EdPrzypiszPosty();
}

void TMRJ::EdPrzypiszPosty()
{
    for (TMRJTrasa& t : FTrasy) {
        for (TMRJTrPunkt& p : t.Punkty) p.Post = FZnajdzPost(p.Nazwa, true);
    }
    Zmiana = true;
}

// The cancellations of a deleted train go with it, and those of the later
// trains follow their trains, as the run-time trains do.
bool TMRJ::EdUsunTrase(int32_t n)
{
    Zmiana = true;
    if (!FTrasaOk(n)) return false;
    // Past this check no run-time train has Trasa equal to n, so the loop below only has to move
    // the higher indexes: with train 2 deleted, a run-time train of 4 becomes one of 3, and one of
    // 1 stays.
    if (Wykonywana(*this, n)) return false;
    FTrasy.erase(FTrasy.begin() + n);
    for (TMRJPociag& p : FPociagi) {
        if (p.Trasa > n) --p.Trasa;
    }
    // Erased before the shift below, which turns n + 1 into n; in the other order the next train's
    // cancellations would be erased too.
    FOdwolane.erase(std::remove_if(FOdwolane.begin(), FOdwolane.end(),
                                   [n](const TMRJOdwolany& o) { return o.Trasa == n; }),
                    FOdwolane.end());
    for (TMRJOdwolany& o : FOdwolane) {
        if (o.Trasa > n) --o.Trasa;
    }
    return true;
}

TOUArrayOfString TMRJ::EdListaObiegow() const
{
    TOUArrayOfString wynik;
    for (const TMRJTrasa& t : FTrasy) {
        // A train without the attribute, or with an empty one, adds nothing to the list.
        const std::string obieg = AttrGetStr(t.Wlasc, "obieg", "", true);
        if (!obieg.empty() && !ContainsStr(wynik, obieg, false)) wynik.push_back(obieg);
    }
    SortStrNatural(wynik, false);
    return wynik;
}

void TMRJ::EdZamienTrasy(int32_t a, int32_t b)
{
    if (a == b || !FTrasaOk(a) || !FTrasaOk(b)) return;
    std::swap(FTrasy[static_cast<std::size_t>(a)], FTrasy[static_cast<std::size_t>(b)]);
    // One else-if per reference, so that each is changed at most once: with a = 1 and b = 3, a 1
    // becomes 3 and stops there, where two separate tests would turn it back into 1.
    const auto zamien = [a, b](int32_t& Trasa) {
        if (Trasa == a) {
            Trasa = b;
        } else if (Trasa == b) {
            Trasa = a;
        }
    };
    for (TMRJPociag& p : FPociagi) zamien(p.Trasa);
    for (TMRJOdwolany& o : FOdwolane) zamien(o.Trasa);
    Zmiana = true;
}

bool TMRJ::EdPrzesunPunkt(int32_t n, int32_t k1, int32_t k2)
{
    if (!FPunktOk(n, k1) || !FPunktOk(n, k2) || k1 == k2) return false;
    // A run-time train pairs its points with the timetable's by index alone, so the order must not
    // change under it.
    if (Wykonywana(*this, n)) return false;
    std::vector<TMRJTrPunkt>& pk = FTrasy[static_cast<std::size_t>(n)].Punkty;
    // The two points trade places and those between stay: A B C D with k1 = 0 and k2 = 2 gives C B
    // A D.
    std::swap(pk[static_cast<std::size_t>(k1)], pk[static_cast<std::size_t>(k2)]);
    FUzupelnijCzasy(n);
    Zmiana = true;
    return true;
}

bool TMRJ::EdUsunPunkt(int32_t n, int32_t k)
{
    if (!FPunktOk(n, k)) return false;
    // A run-time train got its number of points when it started; with one erased here, its later
    // points would pair with the wrong timetable points.
    if (Wykonywana(*this, n)) return false;
    std::vector<TMRJTrPunkt>& pk = FTrasy[static_cast<std::size_t>(n)].Punkty;
    pk.erase(pk.begin() + k);
    FUzupelnijCzasy(n);
    Zmiana = true;
    return true;
}

TOUAttrArray TMRJ::EdAtrybutyTrasy(int32_t n) const
{
    return FTrasaOk(n) ? FTrasy[static_cast<std::size_t>(n)].Wlasc : TOUAttrArray();
}

void TMRJ::EdUstawAtrybutyTrasy(int32_t n, const TOUAttrArray& List)
{
    if (!FTrasaOk(n)) return;
    // Replaces the whole list, not single names; Numer, Dni and WypZDur are fields of their own
    // and are not touched.
    FTrasy[static_cast<std::size_t>(n)].Wlasc = List;
    Zmiana = true;
}

TOUAttrArray TMRJ::EdAtrybutyPunktu(int32_t n, int32_t k) const { return AtrybutyPunktu(n, k); }

void TMRJ::EdUstawAtrybutyPunktu(int32_t n, int32_t k, const TOUAttrArray& List)
{
    if (!FPunktOk(n, k)) return;
    FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)].Wlasc = List;
    Zmiana = true;
}
