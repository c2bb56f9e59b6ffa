#pragma once
// TLUst: the post's fault list. It holds the categories of things that can
// fail (switches, signals, track circuits, line blocks, crossing devices,
// the desk as a whole), the fault kinds of each category, the objects of
// each category and, for every object and kind, whether the fault is
// active. States change on five roads: the user's choice in the window
// "Lista usterek", "Losowa usterka", the random process on the simulation
// clock (Krok), random draws on station-model events (LosujZmiane) and the
// repair crew (ZmienUsterke). Every change but the crew's is reported
// through OnUsterka, whose handler (the session) applies the fault to the
// field object or hands a request to clear it to the crew.
//
// The list knows nothing of field objects: an object is a text, an element
// index and a sub-kind number chosen by the session.
//
// Numbers: t a category, o an object of it, u a fault kind of it. Every
// operation checks them; an out-of-range number changes nothing and a
// query gives the value its comment names. A kind number beyond an
// object's own states (an object added before that kind) counts as out of
// range for that object.
//
// The window is a view over the plain state kept here (selections, the
// kind controls, the status line): OknoZbudowane tells whether it has been
// built; the view itself (UtworzOkno, timetable/ui/lust_okno.h) is
// optional, so the window's rules are tested without Qt. Random draws go
// through the program's generator (Random, RandomChance). Timers count
// simulated milliseconds. User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TLUst;

// One fault kind of a category.
struct TLUTypUst {
    std::string Nazwa;
    bool Chwilowa = false;    // an event, never kept active; a push button in the window
    bool Naprawcza = false;   // with Chwilowa: a remedy (the crew and "Usuń wszystkie" trigger it)
    bool NieLosowa = false;   // never chosen by "Losowa usterka"
    bool NieUsuwana = false;  // left alone by "Usuń wszystkie"
};

// One fault kind on one object.
struct TLUStanUst {
    bool Jest = false;     // the fault is active
    bool Wybrana = false;  // the state selected in the window (equals Jest between operations)
    bool Dotyczy = true;   // the kind applies to the object
    double CzestStart = 0.0;   // random starts per simulated hour at fault rate 1
    double CzestKoniec = 0.0;  // random ends per simulated hour at fault rate 1
    double PrawdStart = 0.0;   // probability of a start per LosujZmiane draw at rate 1
    double PrawdKoniec = 0.0;  // probability of an end per LosujZmiane draw at rate 1
};

// One object of a category.
struct TLUObiekt {
    std::string Opis;      // shown in the list and in the crew's messages
    int32_t Elem = -1;     // element index in the model the category stands for
    int32_t PodElem = -1;  // sub-kind chosen by the session; -1 none
    int32_t Rodzaj = 0;    // the word of a working object: 1 "sprawna", 2 "sprawne", else "sprawny"
    int32_t PozLista = -1; // position in the category's list; -1 not listed
    std::vector<TLUStanUst> Stany;  // by kind number
    bool Rozprucie = false;  // forced open by a train and not yet inspected
};

// The state of one kind control in the window.
struct TLUKontrolka {
    bool Wlaczona = false;
    // Check boxes: 0 unchecked, 1 checked, 2 mixed (grayed). Push buttons: 0.
    int32_t Stan = 0;
};

// One category.
struct TLUTypObj {
    std::string Nazwa;      // caption of its page
    bool BezListy = false;  // no object list: the kind controls act on the first object
    std::vector<TLUTypUst> Usterki;
    std::vector<TLUObiekt> Obiekty;
    // The window's state of the page, valid once the window is built.
    std::vector<bool> Zaznaczone;  // by list position
    int32_t Biezacy = -1;          // the list's current item
    std::vector<TLUKontrolka> Kontrolki;  // by kind number
};

// The kept rules for objects added later; -1 in a selector stands for any.
struct TLURegulaUst {
    int32_t Typ = -1;
    int32_t PodElem = -1;
    int32_t Obiekt = -1;
    TOUArrayOfInteger Usterki;  // the kinds that apply
};
struct TLURegulaParam {
    int32_t Typ = -1;
    int32_t Usterka = -1;
    int32_t PodElem = -1;
    int32_t Obiekt = -1;
    double CzestStart = 0.0;
    double CzestKoniec = 0.0;
    double PrawdStart = 0.0;
    double PrawdKoniec = 0.0;
};
struct TLURegulaPola {
    int32_t Typ = -1;
    int32_t PodElem = -1;
    int32_t Obiekt = -1;
    int32_t Wartosc = 0;
};

// A fault change: category, object, kind, the requested state, whether it
// comes from the random process or LosujZmiane, and the resulting state
// (enters as u; the handler may change it, the list stores it).
using TLUOnUsterka =
    std::function<void(TLUst* Sender, int32_t nt, int32_t nobj, int32_t nust, bool u, bool Auto, bool& ustawionoUst)>;

// The window "Lista usterek" on screen: it builds its pages from the model
// when made and shows the model's state whenever told.
class TLUstOkno {
public:
    virtual ~TLUstOkno() = default;
    // Shows the window (not modal); moves it first unless a coordinate is -1.
    virtual void Pokaz(int32_t Left, int32_t Top) = 0;
    virtual void Ukryj() = 0;
    // The page in front, the lists, selections, kind controls or status
    // line changed.
    virtual void Zmieniono() = 0;
};

// Tag of a kind control: 100 * category + kind.
constexpr int32_t kLUTagMnoznik = 100;

// The window's status line for a count of active faults: "brak aktywnych
// usterek", "1 aktywna usterka", "2 aktywne usterki", "5 aktywnych usterek".
std::string StatusUsterek(int32_t Liczba);

class TLUst {
public:
    TLUst();
    ~TLUst();
    TLUst(const TLUst&) = delete;
    TLUst& operator=(const TLUst&) = delete;

    TLUOnUsterka OnUsterka;
    // Set by the session at once; the list is specified with it set.
    bool WersjaP = false;
    // Makes the window's view on the first Pokaz; none: the window's state
    // is kept without a view.
    std::function<std::unique_ptr<TLUstOkno>(TLUst& Lista)> UtworzOkno;

    // ---- Catalogue (the session, at its start) ----

    // The new category's number.
    int32_t DodajTypObj(const std::string& Nazwa, bool BezListy);
    // The new kind's number within category t; -1 for a bad t. Objects
    // added before it do not get it.
    int32_t DodajTypUst(int32_t t, const std::string& Nazwa, bool Chwilowa, bool Naprawcza, bool NieLosowa,
                        bool NieUsuwana);
    // The new object's number within category t, -1 for a bad t; the kept
    // rules are applied to it.
    int32_t DodajObiekt(int32_t t, const std::string& Opis, int32_t Elem, int32_t PodElem);
    // Sets which kinds apply to the matching objects of t, and keeps the
    // rule for objects added later (also for a bad t).
    void PrzypiszUsterki(int32_t t, int32_t PodElem, const TOUArrayOfInteger& Usterki, int32_t Obiekt);
    // Sets the four rates of kind u in the matching objects, and keeps the
    // rule.
    void UstawParamUst(int32_t t, int32_t u, int32_t PodElem, int32_t Obiekt, double CzestStart, double CzestKoniec,
                       double PrawdStart, double PrawdKoniec);
    // Sets Rodzaj of the matching objects, and keeps the rule.
    void UstawPoleObiektow(int32_t t, int32_t PodElem, int32_t Obiekt, int32_t Wartosc);
    // Objects of t in natural order of their texts (case kept); equal texts
    // keep their order.
    void SortujObiekty(int32_t t);
    // The fault rate, in single precision; 0 for a negative value.
    void UstawCzestosc(double x);
    double Czestosc() const { return FCzestosc; }

    // ---- Queries ----

    int32_t LiczbaTypow() const { return static_cast<int32_t>(FTypy.size()); }
    int32_t LiczbaUst(int32_t t) const;                  // 0
    int32_t LiczbaObiektow(int32_t t) const;             // 0
    std::string OpisObiektu(int32_t t, int32_t o) const;  // empty
    int32_t ElemObiektu(int32_t t, int32_t o) const;     // -1
    int32_t PodElemObiektu(int32_t t, int32_t o) const;  // -1
    // The object of t with that element and sub-kind (any for -1); -1 none,
    // -2 several.
    int32_t ZnajdzObiekt(int32_t t, int32_t Elem, int32_t PodElem) const;
    // Jest of the kind; for a negative kind or one beyond the object's
    // kinds: whether any fault of the object is active (false).
    bool StanUsterki(int32_t t, int32_t o, int32_t u) const;
    // The kind is both Chwilowa and Naprawcza (false).
    bool UstAktywna(int32_t t, int32_t u) const;
    bool Rozpruta(int32_t t, int32_t o) const;  // false
    // The number of active faults of all objects.
    int32_t LiczbaAktywnych() const;
    const std::vector<TLUTypObj>& Typy() const { return FTypy; }
    const std::vector<TLURegulaUst>& RegulyUst() const { return FRegulyUst; }
    const std::vector<TLURegulaParam>& RegulyParam() const { return FRegulyParam; }
    const std::vector<TLURegulaPola>& RegulyPola() const { return FRegulyPola; }
    int32_t OdliczLos() const { return FOdliczLos; }

    // ---- Changes ----

    // The crew's road: no event, the window refreshed.
    void ZmienUsterke(int32_t t, int32_t o, bool u, int32_t Usterka);
    // The forced-open mark; no event.
    void UstawRozpruta(int32_t t, int32_t o, bool Wartosc);
    // One random draw for one fault on a station-model event.
    void LosujZmiane(int32_t t, int32_t o, int32_t u);
    // Sets one randomly chosen fault (at most 50 draws).
    void LosowaUsterka();
    // "Usuń wszystkie": triggers every remedy and asks to clear every
    // lasting fault, kinds marked NieUsuwana excepted.
    void UsunWszystkie();
    // The random process: a check every 0.5 to 1.5 simulated seconds.
    void Krok(int32_t dt);

    // ---- The window ----

    // Builds the window on the first call, then brings page t to the front
    // and (for a listed object o of it) makes o the only selected item,
    // moves the window unless a coordinate is -1 and shows it.
    void Pokaz(int32_t Left, int32_t Top, int32_t t, int32_t o);
    bool OknoZbudowane() const { return FOknoZbudowane; }
    bool OknoWidoczne() const { return FOknoWidoczne; }
    int32_t Strona() const { return FStrona; }
    TLUstOkno* Okno() const { return FOkno.get(); }
    const std::string& Status() const { return FStatus; }
    // The page in front changed (the user).
    void OknoStrona(int32_t t);
    // The list of t: its current item and the selected positions changed
    // (the user); the kind controls follow.
    void OknoZaznaczenie(int32_t t, int32_t Biezacy, const std::vector<bool>& Zaznaczone);
    // A click on the kind control of that tag; Zaznaczona is a check box's
    // new checked state (ignored for a push button).
    void OknoKlik(int32_t Tag, bool Zaznaczona);
    // "Zamknij": hides the window.
    void OknoZamknij();
    // The object shown at list position p of t; -1 none.
    int32_t ObiektNaPozycji(int32_t t, int32_t p) const;
    // The status word of an object ("usterka", "rozpruta", "sprawna", ...)
    // and whether it is shown in red.
    std::string SlowoStanu(int32_t t, int32_t o, bool& Czerwone) const;

    // ---- Saved state ----

    void ZapisStanu(TStream& Strumien) const;
    // False (nothing more read, nothing changed) when the record's object
    // count differs from the catalogue's; a stream failure raises
    // EORVAError "TLUst.OdczytStanu: błąd odczytu stanu" and changes nothing.
    bool OdczytStanu(TStream& Strumien);

private:
    bool FTypOk(int32_t t) const { return t >= 0 && t < LiczbaTypow(); }
    const TLUObiekt* FObiekt(int32_t t, int32_t o) const;
    TLUObiekt* FObiekt(int32_t t, int32_t o);
    // The one place where states change.
    void FZmienStan(int32_t t, int32_t o, int32_t u, bool Wartosc, bool Odswiez, bool Zglos, bool Auto);
    // Applies every selection that differs from its state.
    void FZastosujWybor();
    // Builds the window's state: the lists filled, the status line written.
    void FZbuduj();
    void FWypelnijListy();
    void FOdswiezKontrolki(int32_t t);
    void FOdswiezStatus();
    // The objects the kind controls of t act on.
    std::vector<int32_t> FWskazane(int32_t t) const;
    void FZmieniono();

    std::vector<TLUTypObj> FTypy;
    std::vector<TLURegulaUst> FRegulyUst;
    std::vector<TLURegulaParam> FRegulyParam;
    std::vector<TLURegulaPola> FRegulyPola;
    double FCzestosc = 0.0;
    int32_t FOdliczLos = 0;

    bool FOknoZbudowane = false;
    bool FOknoWidoczne = false;
    int32_t FStrona = 0;
    std::string FStatus;
    std::unique_ptr<TLUstOkno> FOkno;
};
