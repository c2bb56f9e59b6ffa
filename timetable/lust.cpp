// The fault list: catalogue, kept rules, queries, the five roads of fault
// changes and the window's plain state.

#include "timetable/lust.h"

#include <algorithm>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// The selectors of a rule against an object: -1 or equal.
bool PasujeObiekt(int32_t PodElem, int32_t Obiekt, const TLUObiekt& Ob, int32_t NrOb)
{
    // Obiekt is compared with the object's position in its type, not with an identifier of its
    // own, so after SortujObiekty the same number may select another object.
    return (PodElem == -1 || PodElem == Ob.PodElem) && (Obiekt == -1 || Obiekt == NrOb);
}

// Draws a random "Losowa usterka" at most this many times.
constexpr int32_t kLosowaniaUsterki = 50;

}  // namespace

TLUst::TLUst() = default;
TLUst::~TLUst() = default;

// ---- Catalogue ----

int32_t TLUst::DodajTypObj(const std::string& Nazwa, bool BezListy)
{
    // The returned position is the type's number in the other calls; types are appended here, so
    // earlier numbers stay valid.
    TLUTypObj t;
    t.Nazwa = Nazwa;
    t.BezListy = BezListy;
    FTypy.push_back(std::move(t));
    return LiczbaTypow() - 1;
}

// Gives the kind's position within its type, or -1 for an unknown type. Objects already present do
// not get a state for the new kind, because DodajObiekt sizes their lists; that is why other
// methods check Stany.size() before they index it.
int32_t TLUst::DodajTypUst(int32_t t, const std::string& Nazwa, bool Chwilowa, bool Naprawcza, bool NieLosowa,
                           bool NieUsuwana)
{
    if (!FTypOk(t)) return -1;
    auto& u = FTypy[static_cast<std::size_t>(t)].Usterki;
    u.push_back({Nazwa, Chwilowa, Naprawcza, NieLosowa, NieUsuwana});
    return static_cast<int32_t>(u.size()) - 1;
}

// Replays the kept rules on the new object, so rules may be given before the objects they concern.
// Rules are read in the order they were set, and a later match overrides an earlier one.
int32_t TLUst::DodajObiekt(int32_t t, const std::string& Opis, int32_t Elem, int32_t PodElem)
{
    if (!FTypOk(t)) return -1;
    TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
    const int32_t nr = static_cast<int32_t>(typ.Obiekty.size());
    TLUObiekt ob;
    ob.Opis = Opis;
    ob.Elem = Elem;
    ob.PodElem = PodElem;
    for (const TLURegulaPola& r : FRegulyPola) {
        if (r.Typ == t && PasujeObiekt(r.PodElem, r.Obiekt, ob, nr)) ob.Rodzaj = r.Wartosc;
    }
    // The last matching applicability rule decides; without one every kind
    // applies.
    const TLURegulaUst* regula = nullptr;
    for (const TLURegulaUst& r : FRegulyUst) {
        if (r.Typ == t && PasujeObiekt(r.PodElem, r.Obiekt, ob, nr)) regula = &r;
    }
    ob.Stany.resize(typ.Usterki.size());
    for (std::size_t j = 0; j < ob.Stany.size(); ++j) {
        TLUStanUst& s = ob.Stany[j];
        const int32_t nu = static_cast<int32_t>(j);
        // A rule lists the complete set of kinds: with {0, 2} and three kinds, 0 and 2 apply and 1
        // does not.
        s.Dotyczy = regula == nullptr || ContainsInt(regula->Usterki, nu);
        // Unlike applicability, the parameters are matched for each kind separately; a kind
        // without a matching rule keeps the defaults of TLUStanUst.
        for (const TLURegulaParam& r : FRegulyParam) {
            if (r.Typ != t || r.Usterka != nu || !PasujeObiekt(r.PodElem, r.Obiekt, ob, nr)) continue;
            s.CzestStart = r.CzestStart;
            s.CzestKoniec = r.CzestKoniec;
            s.PrawdStart = r.PrawdStart;
            s.PrawdKoniec = r.PrawdKoniec;
        }
    }
    typ.Obiekty.push_back(std::move(ob));
    return nr;
}

// Changes the objects present now and keeps the rule for those added later. The rule is kept even
// when the type does not exist yet. The list replaces the previous set instead of adding to it,
// and only Dotyczy is rewritten: Jest and Wybrana keep their values.
void TLUst::PrzypiszUsterki(int32_t t, int32_t PodElem, const TOUArrayOfInteger& Usterki, int32_t Obiekt)
{
    if (FTypOk(t)) {
        auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
        for (std::size_t i = 0; i < obiekty.size(); ++i) {
            TLUObiekt& ob = obiekty[i];
            if (!PasujeObiekt(PodElem, Obiekt, ob, static_cast<int32_t>(i))) continue;
            for (std::size_t j = 0; j < ob.Stany.size(); ++j) {
                ob.Stany[j].Dotyczy = ContainsInt(Usterki, static_cast<int32_t>(j));
            }
        }
    }
    FRegulyUst.push_back({t, PodElem, Obiekt, Usterki});
}

// The Czest values are rates per hour, used by Krok; the Prawd values are chances per call, used
// by LosujZmiane. Start concerns a fault appearing, Koniec its going away, and both are multiplied
// by FCzestosc when drawn. As with the other rules, present objects are changed at once and later
// ones in DodajObiekt.
void TLUst::UstawParamUst(int32_t t, int32_t u, int32_t PodElem, int32_t Obiekt, double CzestStart,
                          double CzestKoniec, double PrawdStart, double PrawdKoniec)
{
    if (FTypOk(t) && u >= 0 && u < LiczbaUst(t)) {
        auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
        for (std::size_t i = 0; i < obiekty.size(); ++i) {
            TLUObiekt& ob = obiekty[i];
            if (!PasujeObiekt(PodElem, Obiekt, ob, static_cast<int32_t>(i))) continue;
            if (static_cast<std::size_t>(u) >= ob.Stany.size()) continue;
            TLUStanUst& s = ob.Stany[static_cast<std::size_t>(u)];
            s.CzestStart = CzestStart;
            s.CzestKoniec = CzestKoniec;
            s.PrawdStart = PrawdStart;
            s.PrawdKoniec = PrawdKoniec;
        }
    }
    FRegulyParam.push_back({t, u, PodElem, Obiekt, CzestStart, CzestKoniec, PrawdStart, PrawdKoniec});
}

// Sets Rodzaj, which SlowoStanu uses to choose the form of the word for a working object.
void TLUst::UstawPoleObiektow(int32_t t, int32_t PodElem, int32_t Obiekt, int32_t Wartosc)
{
    if (FTypOk(t)) {
        auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
        for (std::size_t i = 0; i < obiekty.size(); ++i) {
            if (PasujeObiekt(PodElem, Obiekt, obiekty[i], static_cast<int32_t>(i))) obiekty[i].Rodzaj = Wartosc;
        }
    }
    FRegulyPola.push_back({t, PodElem, Obiekt, Wartosc});
}

// An object moves together with its states and its PozLista. Object numbers obtained before the
// sort may therefore point elsewhere, while positions in the window's list still lead to the same
// objects.
void TLUst::SortujObiekty(int32_t t)
{
    if (!FTypOk(t)) return;
    auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
    // Passes of adjacent swaps until none: the stable order of the texts.
    std::stable_sort(obiekty.begin(), obiekty.end(),
                     [](const TLUObiekt& a, const TLUObiekt& b) { return NaturalLess(a.Opis, b.Opis, false); });
}

void TLUst::UstawCzestosc(double x)
{
    // The value passes through single precision, so 0.1 is kept as roughly 0.1000000015; a
    // negative one becomes 0, which switches the random changes off.
    const double f = static_cast<float>(x);
    FCzestosc = f < 0.0 ? 0.0 : f;
}

// ---- Queries ----

const TLUObiekt* TLUst::FObiekt(int32_t t, int32_t o) const
{
    // The common range check of the object queries: a wrong type or object number gives null
    // instead of an access outside the lists. The pointer leads into a vector, so adding objects
    // to the type can invalidate it.
    if (!FTypOk(t)) return nullptr;
    const auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
    if (o < 0 || static_cast<std::size_t>(o) >= obiekty.size()) return nullptr;
    return &obiekty[static_cast<std::size_t>(o)];
}

TLUObiekt* TLUst::FObiekt(int32_t t, int32_t o)
{
    // Dropping const is allowed here because this overload runs on a TLUst that is not const.
    return const_cast<TLUObiekt*>(static_cast<const TLUst*>(this)->FObiekt(t, o));
}

// An unknown type counts as having no kinds, so a caller that compares a kind number with this
// result checks the type as well.
int32_t TLUst::LiczbaUst(int32_t t) const
{
    return FTypOk(t) ? static_cast<int32_t>(FTypy[static_cast<std::size_t>(t)].Usterki.size()) : 0;
}

int32_t TLUst::LiczbaObiektow(int32_t t) const
{
    return FTypOk(t) ? static_cast<int32_t>(FTypy[static_cast<std::size_t>(t)].Obiekty.size()) : 0;
}

std::string TLUst::OpisObiektu(int32_t t, int32_t o) const
{
    const TLUObiekt* ob = FObiekt(t, o);
    return ob ? ob->Opis : std::string();
}

int32_t TLUst::ElemObiektu(int32_t t, int32_t o) const
{
    const TLUObiekt* ob = FObiekt(t, o);
    return ob ? ob->Elem : -1;
}

int32_t TLUst::PodElemObiektu(int32_t t, int32_t o) const
{
    const TLUObiekt* ob = FObiekt(t, o);
    return ob ? ob->PodElem : -1;
}

// Gives -1 when nothing matches and -2 when the choice is ambiguous. With two objects of Elem 7
// and PodElem 1 and 2, a search for (7, -1) gives -2, and one for (7, 2) gives the second object.
int32_t TLUst::ZnajdzObiekt(int32_t t, int32_t Elem, int32_t PodElem) const
{
    if (!FTypOk(t)) return -1;
    const auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
    int32_t wynik = -1;
    for (std::size_t i = 0; i < obiekty.size(); ++i) {
        if (obiekty[i].Elem != Elem || (PodElem != -1 && obiekty[i].PodElem != PodElem)) continue;
        if (wynik != -1) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// A kind number outside the object's list, such as the -1 passed by SlowoStanu, asks whether the
// object has any fault at all.
bool TLUst::StanUsterki(int32_t t, int32_t o, int32_t u) const
{
    const TLUObiekt* ob = FObiekt(t, o);
    if (!ob) return false;
    if (u >= 0 && static_cast<std::size_t>(u) < ob->Stany.size()) return ob->Stany[static_cast<std::size_t>(u)].Jest;
    return std::any_of(ob->Stany.begin(), ob->Stany.end(), [](const TLUStanUst& s) { return s.Jest; });
}

// True for an event that repairs: LosowaUsterka passes over such kinds, and UsunWszystkie sets
// them off instead of clearing them.
bool TLUst::UstAktywna(int32_t t, int32_t u) const
{
    if (u < 0 || u >= LiczbaUst(t)) return false;
    const TLUTypUst& k = FTypy[static_cast<std::size_t>(t)].Usterki[static_cast<std::size_t>(u)];
    return k.Chwilowa && k.Naprawcza;
}

bool TLUst::Rozpruta(int32_t t, int32_t o) const
{
    const TLUObiekt* ob = FObiekt(t, o);
    return ob && ob->Rozprucie;
}

// Counts pairs of object and kind, so one object with two faults adds 2. Rozprucie is kept apart
// and is not counted.
int32_t TLUst::LiczbaAktywnych() const
{
    int32_t n = 0;
    for (const TLUTypObj& typ : FTypy) {
        for (const TLUObiekt& ob : typ.Obiekty) {
            n += static_cast<int32_t>(std::count_if(ob.Stany.begin(), ob.Stany.end(),
                                                    [](const TLUStanUst& s) { return s.Jest; }));
        }
    }
    return n;
}

// ---- Changes ----

void TLUst::FZmienStan(int32_t t, int32_t o, int32_t u, bool Wartosc, bool Odswiez, bool Zglos, bool Auto)
{
    // Jest is changed only here, whichever road the change takes. Zglos consults OnUsterka, Auto
    // is passed on to it, and Odswiez brings the window up to date.
    TLUObiekt* ob = FObiekt(t, o);
    if (!ob || u < 0 || static_cast<std::size_t>(u) >= ob->Stany.size()) return;
    TLUStanUst& s = ob->Stany[static_cast<std::size_t>(u)];
    // The comparison is with Jest, not Wybrana, because the window's road has already changed
    // Wybrana when it arrives here.
    if (!s.Dotyczy || s.Jest == Wartosc) return;
    // Starts as the requested value and goes to the handler as its last argument; what it holds
    // afterwards is stored, so the handler has the final say.
    bool wynik = Wartosc;
    if (Zglos && OnUsterka) {
        // Calling a copy keeps the function alive even if the handler assigns a new one to
        // OnUsterka while it runs.
        const TLUOnUsterka h = OnUsterka;
        h(this, t, o, u, Wartosc, Auto, wynik);
    }
    // The handler may not add anything, but the reference is taken anew in
    // case it did.
    TLUObiekt& obiekt = FTypy[static_cast<std::size_t>(t)].Obiekty[static_cast<std::size_t>(o)];
    TLUStanUst& stan = obiekt.Stany[static_cast<std::size_t>(u)];
    stan.Wybrana = wynik;
    stan.Jest = wynik;
    // An event has happened; such a kind is never left active.
    if (wynik && FTypy[static_cast<std::size_t>(t)].Usterki[static_cast<std::size_t>(u)].Chwilowa) {
        // Falling back to false also lets the same event happen again; with Jest still true, the
        // test for an unchanged state would stop the next one.
        stan.Wybrana = false;
        stan.Jest = false;
    }
    // Before the window's state is built there are no lists or controls to bring up to date.
    if (Odswiez && FOknoZbudowane) {
        FOdswiezKontrolki(t);
        FOdswiezStatus();
        FZmieniono();
    }
}

// Changes the state without calling OnUsterka, so the handler can use it without being called
// again for the same change. Note the order: the new value comes before the kind.
void TLUst::ZmienUsterke(int32_t t, int32_t o, bool u, int32_t Usterka)
{
    FZmienStan(t, o, Usterka, u, true, false, false);
}

// Rozprucie stands beside the faults: setting it calls no handler and leaves the count alone, and
// only the window is told.
void TLUst::UstawRozpruta(int32_t t, int32_t o, bool Wartosc)
{
    TLUObiekt* ob = FObiekt(t, o);
    if (!ob) return;
    ob->Rozprucie = Wartosc;
    FZmieniono();
}

// One draw made on the caller's demand, independent of the hourly rates in Krok. With PrawdStart
// 0.02 and FCzestosc 5 the chance handed to RandomChance is 0.1.
void TLUst::LosujZmiane(int32_t t, int32_t o, int32_t u)
{
    // The negated comparison also stops a NaN, which FCzestosc < 0.0 would let through.
    if (!(FCzestosc > 0.0)) return;
    const TLUObiekt* ob = FObiekt(t, o);
    if (!ob || u < 0 || static_cast<std::size_t>(u) >= ob->Stany.size()) return;
    const TLUStanUst& s = ob->Stany[static_cast<std::size_t>(u)];
    if (!s.Wybrana) {
        if (s.PrawdStart > 0.0 && RandomChance(s.PrawdStart * FCzestosc)) FZmienStan(t, o, u, true, true, true, true);
    } else if (s.PrawdKoniec > 0.0 && RandomChance(s.PrawdKoniec * FCzestosc)) {
        FZmienStan(t, o, u, false, true, true, true);
    }
}

// Draws a type, then one of its objects, then a kind, and tries again when the result is unusable.
// An object in a type with few objects is therefore drawn more often than one in a crowded type.
// After the last try it gives up without a change.
void TLUst::LosowaUsterka()
{
    for (int32_t i = 0; i < kLosowaniaUsterki; ++i) {
        const int32_t t = Random(LiczbaTypow());
        const int32_t o = Random(LiczbaObiektow(t));
        const TLUObiekt* ob = FObiekt(t, o);
        const int32_t u = Random(ob ? static_cast<int32_t>(ob->Stany.size()) : 0);
        // An empty type or an object without kinds uses up one try; the test must precede the
        // indexing below, since u means nothing then.
        if (!ob || ob->Stany.empty()) continue;
        const TLUTypUst& k = FTypy[static_cast<std::size_t>(t)].Usterki[static_cast<std::size_t>(u)];
        if (k.NieLosowa || (k.Chwilowa && k.Naprawcza)) continue;
        // The first suitable draw is final, even when the kind does not
        // apply or is active already.
        FZmienStan(t, o, u, true, true, true, false);
        return;
    }
}

// Lasting faults are cleared and repairing events are set off. Other momentary kinds need nothing,
// as FZmienStan does not leave them active.
void TLUst::UsunWszystkie()
{
    // The loops read the sizes and index from the top on each pass, because FZmienStan may run a
    // handler between two steps.
    for (std::size_t t = 0; t < FTypy.size(); ++t) {
        for (std::size_t o = 0; o < FTypy[t].Obiekty.size(); ++o) {
            for (std::size_t u = 0; u < FTypy[t].Obiekty[o].Stany.size(); ++u) {
                const TLUTypUst& k = FTypy[t].Usterki[u];
                if (k.NieUsuwana) continue;
                const auto nt = static_cast<int32_t>(t);
                const auto no = static_cast<int32_t>(o);
                const auto nu = static_cast<int32_t>(u);
                if (k.Chwilowa && k.Naprawcza) {
                    FZmienStan(nt, no, nu, true, true, true, false);
                } else if (!k.Chwilowa) {
                    FZmienStan(nt, no, nu, false, true, true, false);
                }
            }
        }
    }
}

// Lets dt run off the countdown and, when it reaches 0, checks each state once. However large dt
// is, one call makes at most one check.
void TLUst::Krok(int32_t dt)
{
    FOdliczLos = CountdownLeft(FOdliczLos, dt);
    if (FOdliczLos != 0) return;
    // The new wait is drawn before the test of FCzestosc, so the countdown keeps running while
    // random changes are switched off.
    FOdliczLos = 500 + Random(1000);
    if (!(FCzestosc > 0.0)) return;
    // About one check a second: a rate per hour becomes a chance per check.
    for (std::size_t t = 0; t < FTypy.size(); ++t) {
        for (std::size_t o = 0; o < FTypy[t].Obiekty.size(); ++o) {
            for (std::size_t u = 0; u < FTypy[t].Obiekty[o].Stany.size(); ++u) {
                const TLUStanUst& s = FTypy[t].Obiekty[o].Stany[u];
                const auto nt = static_cast<int32_t>(t);
                const auto no = static_cast<int32_t>(o);
                const auto nu = static_cast<int32_t>(u);
                // With CzestStart 36 and FCzestosc 2 the chance is 72 / 3600 = 0.02 per check. The
                // else keeps a fault from appearing and going away within the same check.
                if (!s.Wybrana && s.CzestStart > 0.0 && RandomChance(FCzestosc * s.CzestStart / 3600.0)) {
                    FZmienStan(nt, no, nu, true, true, true, true);
                } else if (s.Wybrana && s.CzestKoniec > 0.0 && RandomChance(FCzestosc * s.CzestKoniec / 3600.0)) {
                    FZmienStan(nt, no, nu, false, true, true, true);
                }
            }
        }
    }
}

// ---- The window ----

void TLUst::FZmieniono()
{
    // The fault list works without a window too; FOkno is set only if UtworzOkno was supplied.
    if (FOkno) FOkno->Zmieniono();
}

std::string StatusUsterek(int32_t Liczba)
{
    // Polish counts its nouns: 1 usterka, 2 to 4 usterki (but 12 to 14
    // usterek), 5 and more usterek.
    const int32_t jednosci = Liczba % 10;
    // The tens digit separates the teens: 22 gives 2 and "22 aktywne usterki", while 12 and 112
    // give 1 and take "aktywnych usterek".
    const int32_t dziesiatki = Liczba % 100 / 10;
    if (Liczba == 1) return "1 aktywna usterka";
    if (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1) return std::to_string(Liczba) + " aktywne usterki";
    // Zero reads "brak aktywnych usterek"; numbers such as 5, 12 and 21 end up here as well.
    return (Liczba <= 0 ? std::string("brak") : std::to_string(Liczba)) + " aktywnych usterek";
}

void TLUst::FOdswiezStatus() { FStatus = StatusUsterek(LiczbaAktywnych()); }

// Puts the objects in the list in their present order and selects the first one. The selection
// must be set before FOdswiezKontrolki, which reads it through FWskazane.
void TLUst::FWypelnijListy()
{
    for (std::size_t t = 0; t < FTypy.size(); ++t) {
        TLUTypObj& typ = FTypy[t];
        for (std::size_t o = 0; o < typ.Obiekty.size(); ++o) typ.Obiekty[o].PozLista = static_cast<int32_t>(o);
        typ.Zaznaczone.assign(typ.Obiekty.size(), false);
        typ.Biezacy = typ.Obiekty.empty() ? -1 : 0;
        if (!typ.Zaznaczone.empty()) typ.Zaznaczone[0] = true;
        FOdswiezKontrolki(static_cast<int32_t>(t));
    }
}

void TLUst::FZbuduj()
{
    // Must be set first: FOdswiezKontrolki, called while the lists are filled, returns at once
    // while it is false. The window is created last, so it finds the lists, controls and status
    // ready.
    FOknoZbudowane = true;
    FWypelnijListy();
    FOdswiezStatus();
    if (UtworzOkno) FOkno = UtworzOkno(*this);
}

// The inverse of PozLista, found by a search through the type's objects; -1 when no object has
// that position.
int32_t TLUst::ObiektNaPozycji(int32_t t, int32_t p) const
{
    if (!FTypOk(t) || p < 0) return -1;
    const auto& obiekty = FTypy[static_cast<std::size_t>(t)].Obiekty;
    for (std::size_t o = 0; o < obiekty.size(); ++o) {
        if (obiekty[o].PozLista == p) return static_cast<int32_t>(o);
    }
    return -1;
}

std::vector<int32_t> TLUst::FWskazane(int32_t t) const
{
    std::vector<int32_t> wynik;
    if (!FTypOk(t)) return wynik;
    const TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
    // A page without a list has no selection to read, so the object at position 0 stands for it.
    if (typ.BezListy) {
        const int32_t o = ObiektNaPozycji(t, 0);
        if (o >= 0) wynik.push_back(o);
        return wynik;
    }
    for (std::size_t p = 0; p < typ.Zaznaczone.size(); ++p) {
        if (!typ.Zaznaczone[p]) continue;
        const int32_t o = ObiektNaPozycji(t, static_cast<int32_t>(p));
        // Collects object numbers, not list positions; the two may differ once the objects have
        // been sorted.
        if (o >= 0) wynik.push_back(o);
    }
    return wynik;
}

// Sums up the selected objects for each kind's control. The control is enabled if the kind applies
// to at least one of them. With nothing selected it is disabled and shows 0.
void TLUst::FOdswiezKontrolki(int32_t t)
{
    if (!FTypOk(t) || !FOknoZbudowane) return;
    TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
    const std::vector<int32_t> wskazane = FWskazane(t);
    typ.Kontrolki.assign(typ.Usterki.size(), TLUKontrolka{});
    for (std::size_t j = 0; j < typ.Usterki.size(); ++j) {
        bool a = false, on = false, off = false;
        for (int32_t o : wskazane) {
            const TLUObiekt& ob = typ.Obiekty[static_cast<std::size_t>(o)];
            // An object added before this kind has no state for it and takes no part in the sum.
            if (j >= ob.Stany.size()) continue;
            a = a || ob.Stany[j].Dotyczy;
            (ob.Stany[j].Wybrana ? on : off) = true;
        }
        TLUKontrolka& k = typ.Kontrolki[j];
        k.Wlaczona = a;
        // 0 is off, 1 on and 2 mixed: with two objects selected and only one of them chosen, both
        // flags are set and the result is 2. A momentary kind keeps the default.
        if (!typ.Usterki[j].Chwilowa) k.Stan = on && off ? 2 : (on ? 1 : 0);
    }
}

// Builds the window's state on the first call. An unknown type leaves the page as it was, and an
// unknown object leaves the selection.
void TLUst::Pokaz(int32_t Left, int32_t Top, int32_t t, int32_t o)
{
    if (!FOknoZbudowane) FZbuduj();
    if (FTypOk(t)) {
        FStrona = t;
        TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
        const TLUObiekt* ob = FObiekt(t, o);
        if (ob) {
            // The object's list position, not its number, indexes the selection; an object without
            // a row in the list cannot be selected.
            if (ob->PozLista >= 0 && static_cast<std::size_t>(ob->PozLista) < typ.Zaznaczone.size()) {
                typ.Biezacy = ob->PozLista;
                typ.Zaznaczone.assign(typ.Zaznaczone.size(), false);
                typ.Zaznaczone[static_cast<std::size_t>(ob->PozLista)] = true;
            }
            FOdswiezKontrolki(t);
        }
    }
    FOknoWidoczne = true;
    // The window is told of the new page and selection before it is shown.
    FZmieniono();
    if (FOkno) FOkno->Pokaz(Left, Top);
}

void TLUst::OknoStrona(int32_t t)
{
    if (FTypOk(t)) FStrona = t;
}

// Takes over the selection made in the window.
void TLUst::OknoZaznaczenie(int32_t t, int32_t Biezacy, const std::vector<bool>& Zaznaczone)
{
    if (!FTypOk(t) || !FOknoZbudowane) return;
    TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
    const std::size_t n = typ.Zaznaczone.size();
    typ.Zaznaczone = Zaznaczone;
    // The number of rows stays that of the list: a shorter selection is filled up with false and a
    // longer one is cut. A current row outside it becomes -1.
    typ.Zaznaczone.resize(n, false);
    typ.Biezacy = Biezacy >= 0 && static_cast<std::size_t>(Biezacy) < n ? Biezacy : -1;
    FOdswiezKontrolki(t);
    FZmieniono();
}

// Tag joins both numbers: the type times kLUTagMnoznik plus the kind. Only Wybrana is changed
// here; FZastosujWybor then carries the choice over to Jest.
void TLUst::OknoKlik(int32_t Tag, bool Zaznaczona)
{
    if (!FOknoZbudowane || Tag < 0) return;
    const int32_t t = Tag / kLUTagMnoznik;
    const int32_t j = Tag % kLUTagMnoznik;
    // This also rejects an unknown type, for which LiczbaUst gives 0.
    if (j >= LiczbaUst(t)) return;
    TLUTypObj& typ = FTypy[static_cast<std::size_t>(t)];
    // A click on a momentary kind means "do it now", whatever state the control reports.
    const bool chciany = typ.Usterki[static_cast<std::size_t>(j)].Chwilowa ? true : Zaznaczona;
    bool zmiana = false;
    for (int32_t o : FWskazane(t)) {
        TLUObiekt& ob = typ.Obiekty[static_cast<std::size_t>(o)];
        if (static_cast<std::size_t>(j) >= ob.Stany.size()) continue;
        TLUStanUst& s = ob.Stany[static_cast<std::size_t>(j)];
        // On a page with a list only the objects the kind applies to.
        if (!typ.BezListy && !s.Dotyczy) continue;
        if (s.Wybrana == chciany) continue;
        s.Wybrana = chciany;
        zmiana = true;
    }
    if (!zmiana) return;
    FZastosujWybor();
    FOdswiezStatus();
    FZmieniono();
}

// Looks for differences between Wybrana and Jest in all types, not only on the clicked page.
// FZmienStan writes the final result into both, so a choice the handler refused goes back.
void TLUst::FZastosujWybor()
{
    for (std::size_t t = 0; t < FTypy.size(); ++t) {
        for (std::size_t o = 0; o < FTypy[t].Obiekty.size(); ++o) {
            for (std::size_t u = 0; u < FTypy[t].Obiekty[o].Stany.size(); ++u) {
                TLUStanUst& s = FTypy[t].Obiekty[o].Stany[u];
                if (s.Jest == s.Wybrana) continue;
                // Refreshing is switched off for the single changes and done once after the loops.
                FZmienStan(static_cast<int32_t>(t), static_cast<int32_t>(o), static_cast<int32_t>(u), s.Wybrana,
                           false, true, false);
                // Needed when FZmienStan returned early because the kind does not apply: the
                // choice would otherwise stay set and be tried again at the next click. The path
                // is indexed anew because a handler may have run.
                if (FTypy[t].Usterki[u].Chwilowa) FTypy[t].Obiekty[o].Stany[u].Wybrana = false;
            }
        }
    }
    for (std::size_t t = 0; t < FTypy.size(); ++t) FOdswiezKontrolki(static_cast<int32_t>(t));
    FOdswiezStatus();
}

// The window is hidden, not released, so the next Pokaz finds its page and selection as they were.
void TLUst::OknoZamknij()
{
    FOknoWidoczne = false;
    if (FOkno) FOkno->Ukryj();
}

// The combined case must be tested before the single ones, or the second condition would be lost
// from the text. An unknown object gives an empty text and leaves Czerwone false.
std::string TLUst::SlowoStanu(int32_t t, int32_t o, bool& Czerwone) const
{
    Czerwone = false;
    const TLUObiekt* ob = FObiekt(t, o);
    if (!ob) return "";
    const bool usterka = StanUsterki(t, o, -1);
    Czerwone = usterka || ob->Rozprucie;
    if (usterka && ob->Rozprucie) return "ust., rozp.";
    if (usterka) return "usterka";
    if (ob->Rozprucie) return "rozpruta";
    // The Polish adjective follows the gender of the object's name: 1 feminine, 2 neuter or
    // plural, other values masculine.
    if (ob->Rodzaj == 1) return "sprawna";
    if (ob->Rodzaj == 2) return "sprawne";
    return "sprawny";
}
