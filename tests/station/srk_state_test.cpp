// The station model's saved-state record: its layout byte by byte, the
// round trip of every state field, the refusal of a record written from
// another layout, the older train format, the movable D1 boards, the
// sections' axle-counter field, and records that end early or are broken,
// which must leave the model exactly as it was. Models are filled in code.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "core/utils.h"

namespace srk_state_test {

namespace {

// The name of a table case in the test's name.
template <class P>
std::string NazwaPrzypadku(const ::testing::TestParamInfo<P>& Info)
{
    // GoogleTest builds the test's name from this text, so nazwa has to be unique within its table
    // and may hold only letters, digits and underscores.
    return Info.param.nazwa;
}

// Table cases print as their names in failure messages.
template <class P>
    requires requires(const P& p) { p.nazwa; }
void PrintTo(const P& Przypadek, std::ostream* Os)
{
    *Os << Przypadek.nazwa;
}

using TBajty = std::vector<uint8_t>;

// Appends a default element and returns it, which lets a table row set a field in the same
// expression. The element sits behind its own pointer, so the reference outlives later growth of
// the table.
template <class T>
T& Dodaj(TSRKTablica<T>& Tablica)
{
    Tablica.push_back(std::make_unique<T>());
    return *Tablica.back();
}

// Gives the complete record as bytes. Comparing two such records is how the tests below decide
// that a model has not changed, so it also covers state that the field lists leave out.
TBajty Zapisz(TSRK& M)
{
    TMemoryStream s;
    M.ZapisStanu(s);
    return s.Bytes();
}

// DataFormatu picks how the fifth train item is read; the default -1 stands for no date and
// selects the current format.
bool Odczytaj(TSRK& M, const TBajty& Bajty, int32_t DataFormatu = -1)
{
    TMemoryStream s(Bajty);
    return M.OdczytStanu(s, DataFormatu);
}

// ---- Every state field, in declaration order (independent of the stream order) ----

template <class F>
void PolaZwr(TSRKZwr& z, F& f)
{
    // The same list serves TWypelniacz, which writes the fields, and TZbieracz, which reads them,
    // so f takes them by reference. The comma operator runs the calls from left to right, which
    // keeps the values repeatable. A state field missing from these lists would escape the
    // round-trip comparison.
    f(z.CzasBlok), f(z.OpoznStartu), f(z.Pol), f(z.MinTPlus), f(z.MinTMinus), f(z.LimitPlus), f(z.LimitMinus);
    f(z.Rozkaz), f(z.Korbowanie), f(z.Zablokowana), f(z.Nastawiana), f(z.Rez1), f(z.ZamekPlus), f(z.ZamekMinus);
    f(z.Odmknieta), f(z.NastPlus), f(z.NastMinus), f(z.JestWPlus), f(z.JestWMinus), f(z.JestNieust);
    f(z.JestKontrPlus), f(z.JestKontrMinus), f(z.JestPlus), f(z.JestMinus), f(z.UszBrakPracy), f(z.Rez2);
    f(z.UszMech), f(z.PomKroku), f(z.UszBrakKontrPlus), f(z.UszBrakKontrMinus), f(z.UszChwBrakKontr), f(z.Ln);
    f(z.RecznaP), f(z.RecznaM), f(z.CzasPracy), f(z.OpoznKontroli);
}

template <class F>
void PolaWk(TSRKWk& w, F& f)
{
    f(w.OpoznStartu), f(w.Pol), f(w.Rozkaz), f(w.CzasPracy), f(w.OpoznKontroli), f(w.Korbowanie);
    f(w.Nastawiana), f(w.Rez1), f(w.Odmknieta), f(w.NastPlus), f(w.NastMinus), f(w.JestWPlus), f(w.JestWMinus);
    f(w.JestKontrPlus), f(w.JestKontrMinus), f(w.JestPlus), f(w.JestMinus), f(w.JestNieust), f(w.UszBrakPracy);
    f(w.Rez2), f(w.UszMech), f(w.UszBrakKontrPlus), f(w.UszBrakKontrMinus), f(w.UszChwBrakKontr), f(w.Ln);
    f(w.RecznaP), f(w.RecznaM);
}

template <class F>
void PolaSygnSw(TSRKSygnSw& s, F& f)
{
    f(s.LampyZad), f(s.Lampy), f(s.Przepalona), f(s.CzasZmiany), f(s.OpoznNastawy), f(s.NZapal), f(s.NJazda);
    f(s.NV100), f(s.NV60), f(s.NV40), f(s.NNastZ), f(s.NNastZm), f(s.NNastPm), f(s.NManewr), f(s.NSz), f(s.NW19);
    f(s.NW20), f(s.NW24), f(s.NSzW24), f(s.JestSzBiale), f(s.JestW24), f(s.ZezwJest), f(s.SamoPJest);
    f(s.SamoZJest), f(s.GrVMax), f(s.GrV100), f(s.GrV60), f(s.GrV40), f(s.KodSyg), f(s.W21), f(s.FazaZad);
    f(s.FazaSzZad), f(s.Faza), f(s.FazaSz), f(s.CzasPoZezw), f(s.NrNosnika);
}

template <class F>
void PolaSygnKs(TSRKSygnKs& s, F& f)
{
    f(s.LampyZad), f(s.Lampy), f(s.Przepalona), f(s.CzasZmiany), f(s.OpoznNastawy), f(s.CzasRuchu), f(s.NZapal);
    f(s.NSz), f(s.NNastZ), f(s.NNastZm), f(s.NNastPm), f(s.NW24), f(s.JestSzBiale), f(s.JestW24), f(s.Ramie);
    f(s.RamieZad), f(s.KodSyg), f(s.WskV), f(s.FazaZad), f(s.FazaSzZad), f(s.Faza), f(s.FazaSz), f(s.NrNosnika);
}

template <class F>
void PolaPolOdc(TSRKPolOdc& p, F& f)
{
    f(p.Nr), f(p.T), f(p.Odwr), f(p.Rodzaj);
}

// The section's countdown and counter fault depend on its kind; they are
// checked on their own.
template <class F>
void PolaIt(TSRKIt& i, F& f)
{
    f(i.LiczbaOsi), f(i.SymZaj), f(i.WykazZaj), f(i.ZajPozost), f(i.ZajPozostJest), f(i.Miganie), f(i.Wolny);
    f(i.Poc), f(i.Niedomiar), f(i.ZerWstepne), f(i.CzujZer);
}

// Every item of the train record that the state carries (all of them but
// what the step recomputes before reading it: zmiennosc, licznikUspok, the
// status texts, odlPowodu, vogr and the log).
template <class F>
void PolaPoc(TSRKSklad& p, F& f)
{
    f(p.kier), f(p.sprSzl), f(p.gotow), f(p.nazwa), f(p.idw4), f(p.semObs), f(p.semCiemny), f(p.semwyj);
    // An axle is visited first through the members it shares with brake shoes and D1 boards, then
    // through its own. The number of axles is not visited, but a different number gives a
    // different count of collected values, so it still shows in a comparison.
    for (TSRKOs& o : p.osie) PolaPolOdc(o, f), f(o.x), f(o.y), f(o.kurs), f(o.kursRys), f(o.poziom);
    f(p.v), f(p.vZad), f(p.vPolec), f(p.vOstatnia), f(p.vOdl), f(p.vOdlWar), f(p.vmsz), f(p.odj), f(p.km);
    f(p.korektaDrogi), f(p.aacc), f(p.aOpor), f(p.aBiez);
    f(p.wykolejony), f(p.manewr), f(p.hamuj), f(p.docisk), f(p.odrzut), f(p.minS1Przod), f(p.minS1Tyl);
    f(p.szMiniety), f(p.minW4), f(p.minW5), f(p.minm), f(p.minp), f(p.minsbl), f(p.jnr), f(p.ruszono);
    f(p.naSBL), f(p.ddw4), f(p.ddw5), f(p.sz20), f(p.kmKier), f(p.flagaRuchu);
    f(p.tryb), f(p.tPostoj), f(p.stykWyjazdu), f(p.odlZaStykiem);
    f(p.tWstrzym), f(p.tRadioStop), f(p.tPloz), f(p.tZglosRadio), f(p.tPotwRadio), f(p.confr);
    f(p.tKoniecSieci), f(p.tZglosWykol), f(p.tDefekt), f(p.probaHam), f(p.tSz), f(p.tPoPolaczeniu);
    f(p.tWygasl), f(p.mstopT), f(p.mstopP), f(p.pstopT), f(p.pstopP);
    f(p.tPolec), f(p.tOdl), f(p.stopr), f(p.dykt), f(p.rcount), f(p.nakazj), f(p.tW5), f(p.tManewr);
    f(p.radioW5Flaga), f(p.maskaPrzejazdow), f(p.tekstPowt), f(p.RozS), f(p.RozSOczek), f(p.minS1);
    for (TSRKRozO& r : p.RozO) f(r.kmOd), f(r.kmDo), f(r.vOgr), f(r.rodzajRozO), f(r.bylWZasiegu), f(r.wZasiegu);
    for (TSRKPostoj& s : p.postoj) f(s.kmPostoju), f(s.czasPostoju), f(s.vWznowienia);
    for (TSRKPocGrupa& g : p.grupy) f(g.opis), f(g.liczbaOsi), f(g.rodzaj);
    for (int16_t& s : p.sprzegi) f(s);
    f(p.zaj20), f(p.zaj30), f(p.zaj30Zatrz), f(p.radioW5), f(p.wskm), f(p.wskk), f(p.tWprNumer);
    f(p.aktywnosc), f(p.Vm), f(p.masaE), f(p.masaS), f(p.masaW), f(p.mocE), f(p.mocS), f(p.parTrakcji);
    f(p.aMax), f(p.opoznienie), f(p.opoznienieHam), f(p.ignorujStoj), f(p.STOP), f(p.autopol);
    f(p.autopolstr), f(p.rozerwany), f(p.autopolnp), f(p.autopolnn), f(p.rozlNazwa1), f(p.rozlNazwa2);
}

template <class F>
void PolaPunktu(TSRKPunktZbl& p, F& f)
{
    // Rozrzut is left out on purpose: the record does not hold it, and a load keeps the value of
    // the point already in that place. Visiting it here would make the round trip fail.
    f(p.Nazwa), f(p.NrElem), f(p.RodzajElem), f(p.Odleglosc), f(p.NaWskm), f(p.NaNieaktywny), f(p.NaStoj);
    f(p.Ponawiaj), f(p.ZglOddal), f(p.ZglZatrz), f(p.OstPoc), f(p.OstNazwa), f(p.OstOdl), f(p.OstV);
    f(p.Zblizony), f(p.Ponowiony), f(p.Zatrzymany), f(p.Cofal), f(p.CzasPonow), f(p.CzasKontr), f(p.Los);
}

// Every state field of the model that the record carries (the placed
// symbols' drawing states and the sections' kind-dependent field apart).
template <class F>
void PolaModelu(TSRK& M, F& f)
{
    f(M.FCzas), f(M.Tempo), f(M.DataP), f(M.Debugmode);
    for (auto& e : M.FZwr) PolaZwr(*e, f);
    for (auto& e : M.FWk) PolaWk(*e, f);
    for (auto& e : M.FSygnSw) PolaSygnSw(*e, f);
    for (auto& e : M.FSygnKs) PolaSygnKs(*e, f);
    for (auto& e : M.FWsk) {
        // Only boards of Typ 2, the movable D1 ones, are run state. Other boards belong to the
        // layout, so neither filling nor comparing touches them.
        if (e->Typ == 2) PolaPolOdc(e->PolOdc, f), f(e->Znacznik);
    }
    for (TSRKPolOdc& p : M.FPlozy) PolaPolOdc(p, f);
    for (auto& e : M.FCT) f(e->OstPoc), f(e->OstKier), f(e->CzasTrzym);
    for (auto& e : M.FHamTor) f(e->StanA), f(e->StanB);
    for (auto& e : M.FRadar) f(e->V);
    for (auto& e : M.FObwTorK) f(e->Dlugosc);
    for (auto& e : M.FObrotn) f(e->Pol), f(e->StanA), f(e->StanB);
    for (auto& e : M.FPrzes) f(e->Pol), f(e->StanA), f(e->StanB);
    for (auto& e : M.FIt) PolaIt(*e, f);
    for (auto& e : M.FEON) f(e->Pw1), f(e->Pw2), f(e->W1), f(e->W2), f(e->OstPoc);
    for (auto& e : M.FOSK) f(e->Stan);
    for (auto& e : M.FRg) f(e->Pol), f(e->Rozkaz), f(e->Rez1), f(e->UszBrakKontrOtw), f(e->UszBrakKontrZamk);
    for (auto& e : M.FRg) f(e->KontrZamk), f(e->KontrOtw);
    for (auto& e : M.FSygnDr) f(e->Faza1), f(e->Faza2), f(e->Wlacz1), f(e->Wlacz2), f(e->Przepal1);
    for (auto& e : M.FSygnDr) f(e->Przepal2), f(e->Ok1), f(e->Ok2), f(e->Swieci1), f(e->Swieci2);
    for (auto& e : M.FNN) f(e->Wlaczone), f(e->StanA), f(e->StanB);
    for (TSRKSklad& p : M.FSklady) PolaPoc(p, f);
    for (auto& e : M.FPLinia) f(e->KolorWyp);
    for (auto& e : M.FKolo) f(e->KolorWyp);
    for (auto& e : M.FTekst) f(e->Tekst), f(e->Kolor);
    f(M.FZnacznikOdc), f(M.FZnacznikPol), f(M.FZnacznikKier), f(M.FZnacznikJest);
    for (TSRKPunktZbl& p : M.FPunktyZbl) PolaPunktu(p, f);
    for (TSRKStojWOdl& s : M.FStojWOdl) f(s.nazwa), f(s.element), f(s.odl), f(s.zrealizowany);
}

// Gives every field it meets a value of its own, different for each seed
// (seeds 1 and 2 differ in every field).
struct TWypelniacz {
    // The tests use 1 and 2 only. Wypelnij also takes list lengths such as 3 - Ziarno from it, so
    // a value above 2 would leave some lists empty.
    int32_t Ziarno = 1;
    // Runs on through the whole model, so neighbouring fields get different values and two swapped
    // fields show up in the comparison.
    int32_t c = 0;

    template <class T>
    void operator()(T& v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            // The string test has to come before the one for resize, since a string can be resized
            // too and would otherwise be filled character by character. The first field with seed
            // 1 would get "t0_1".
            v = "t" + std::to_string(c++) + "_" + std::to_string(Ziarno);
        } else if constexpr (std::is_same_v<T, bool>) {
            // bool needs its own branch ahead of the arithmetic one, because it counts as
            // arithmetic and any nonzero number would turn into true for both seeds. The parity
            // makes the two seeds opposite: with c = 4, seed 1 gives true and seed 2 gives false.
            v = ((c++ + Ziarno) % 2) != 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
            // The largest result is 39 * 3 + 2 = 119, which fits a signed byte, so no field type
            // cuts it off. The factor 3 keeps the seeds apart: with c = 5 they give 16 and 17, and
            // a value of seed 1 can't equal one of seed 2. Values repeat after 40 steps.
            v = static_cast<T>((c++ % 40) * 3 + Ziarno);
        } else if constexpr (requires { v.resize(1); }) {
            // Containers that can grow get two entries for seed 1 and three for seed 2, so a load
            // between them also has to change their length. Lists of records are not passed here;
            // Wypelnij sizes those itself.
            v.resize(static_cast<size_t>(Ziarno) + 1);
            for (auto& e : v) (*this)(e);
        } else {
            // What is left are arrays of fixed length, filled entry by entry through this same
            // operator.
            for (auto& e : v) (*this)(e);
        }
    }
};

// Collects every field it meets as text (reals bit for bit).
struct TZbieracz {
    std::vector<std::string> Wartosci;

    template <class T>
    void operator()(const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            Wartosci.push_back("s:" + v);
        } else if constexpr (std::is_same_v<T, float>) {
            uint32_t b = 0;
            // The bits are compared rather than a printed value, since std::to_string keeps six
            // decimals and would hide small differences. It also tells -0.0 from 0.0.
            std::memcpy(&b, &v, sizeof b);
            Wartosci.push_back("f:" + std::to_string(b));
        } else if constexpr (std::is_same_v<T, double>) {
            uint64_t b = 0;
            std::memcpy(&b, &v, sizeof b);
            Wartosci.push_back("d:" + std::to_string(b));
        } else if constexpr (std::is_arithmetic_v<T>) {
            Wartosci.push_back(std::to_string(static_cast<int64_t>(v)));
        } else {
            // The length goes in ahead of the entries, so {1, 2} followed by {3} can't be taken
            // for {1} followed by {2, 3}.
            Wartosci.push_back("[" + std::to_string(v.size()));
            for (const auto& e : v) (*this)(e);
        }
    }
};

std::vector<std::string> Pola(TSRK& M)
{
    TZbieracz z;
    PolaModelu(M, z);
    return z.Wartosci;
}

// A layout with two elements of every counted class (one of FOSK), a fixed
// indicator board, an axle-counter section (0) and a plain one (1), and a
// placed symbol bound to a signal (0) beside an unbound one (1).
void Uklad(TSRK& M)
{
    // Two of each class, so that a reader that handled only the first element, or took the second
    // from a wrong offset, would be caught. Call this once on an empty model: it appends, and the
    // tests rely on the indexes 0 and 1.
    for (int i = 0; i < 2; ++i) {
        Dodaj(M.FZwr).Nazwa = "Z" + std::to_string(i);
        Dodaj(M.FWk).Nazwa = "W" + std::to_string(i);
        Dodaj(M.FSygnSw).Nazwa = "A" + std::to_string(i);
        Dodaj(M.FSygnKs).Nazwa = "B" + std::to_string(i);
        Dodaj(M.FCT);
        Dodaj(M.FHamTor);
        Dodaj(M.FRadar);
        Dodaj(M.FObwTorK);
        Dodaj(M.FObrotn);
        Dodaj(M.FPrzes);
        // Counting points decide how the record stores a section's 32-bit field: section 0 holds
        // its counter fault there, section 1 its countdown.
        Dodaj(M.FIt).LiczbaPunktow = i == 0 ? 2 : 0;
        Dodaj(M.FEON);
        Dodaj(M.FRg);
        Dodaj(M.FSygnDr);
        Dodaj(M.FNN);
        Dodaj(M.FPLinia);
        Dodaj(M.FKolo);
        Dodaj(M.FTekst);
        Dodaj(M.FSymb);
    }
    Dodaj(M.FOSK);
    Dodaj(M.FWsk).Znacznik = "W4";
    M.FSymb[0]->RodzajPowiaz = "W19";
    // The symbol's state is recorded because RodzajPowiaz is set. The second symbol has no
    // binding, so the record skips it.
    M.FSymb[0]->NrSymb = M.FSymbole->DodajSymbol({}, "sym");
    Dodaj(M.FOdc).Nazwa = "odc";
}

// A run state of its own for each seed: every field, D1 boards, brake shoes,
// trains, symbol states, approach points and stop-at-distance entries.
void Wypelnij(TSRK& M, int32_t Ziarno)
{
    while (!M.FWsk.empty() && M.FWsk.back()->Typ == 2) M.FWsk.pop_back();
    // The old D1 boards have been taken off the end of the list first, so the fixed board stays at
    // index 0 and filling the same model again does not pile them up.
    for (int32_t i = 0; i < Ziarno + 1; ++i) {
        TSRKWsk& w = Dodaj(M.FWsk);
        w.Typ = 2;
        w.Znacznik = "wD1";
    }
    M.FPlozy.assign(static_cast<size_t>(Ziarno) + 1, TSRKPolOdc{});
    // Two trains for seed 1 and one for seed 2, while the brake shoes run the other way with 2 and
    // 3. A load of seed 1 over seed 2 therefore has to grow one list and shrink another.
    M.FSklady.assign(static_cast<size_t>(3 - Ziarno), TSRKSklad{});
    for (TSRKSklad& p : M.FSklady) {
        p.osie.resize(static_cast<size_t>(Ziarno) + 2);
        p.grupy.resize(static_cast<size_t>(Ziarno) + 1);
        // One joint fewer than groups, which is the number the record holds: seed 1 has two groups
        // and one joint. With any other length the values would not come back as they were.
        p.sprzegi.resize(static_cast<size_t>(Ziarno));
        p.RozO.resize(static_cast<size_t>(Ziarno) + 1);
        p.postoj.resize(static_cast<size_t>(3 - Ziarno));
    }
    M.FPunktyZbl.assign(static_cast<size_t>(3 - Ziarno), TSRKPunktZbl{});
    M.FStojWOdl.assign(static_cast<size_t>(Ziarno), TSRKStojWOdl{});
    // Filling comes after all the lists have their lengths, because the field lists only walk over
    // entries that exist.
    TWypelniacz f{Ziarno};
    PolaModelu(M, f);
    for (auto& w : M.FWsk) {
        if (w->Typ == 2) w->Znacznik = "wD1";  // as the reading makes them
    }
    // These two fields are outside PolaIt, so they are set by hand. A counter section comes back
    // without its countdown and a plain one without its fault, so only the rewritten record can
    // check them.
    for (auto& e : M.FIt) e->Odliczanie = 100 * Ziarno, e->UsterkaLicznika = Ziarno == 1;
    for (auto& s : M.FSymb) {
        s->Stan.SkalaX = static_cast<float>(Ziarno);
        s->Stan.Beziery.assign(static_cast<size_t>(Ziarno), TSRKRysSymbStanKszt{});
        s->Stan.Teksty.assign(1, TSRKRysSymbStanTekst{});
        s->Stan.Teksty[0].Tekst = "stan" + std::to_string(Ziarno);
    }
}

class StanModelu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the clock of the model with the member Tick, so a test can say exactly what
        // FOstatniTick must be. The lambda reads Tick at each call, and a new value takes effect
        // at once.
        SetSRKTickSource([this] { return Tick; });
    }
    // The installed source points into this fixture, which is destroyed after the test, so it has
    // to be taken out before that.
    void TearDown() override { SetSRKTickSource(nullptr); }

    uint64_t Tick = 5000;
};

// ---- Round trip ----

TEST_F(StanModelu, EveryFieldComesBackAndTheRecordIsWrittenAgainByteForByte)
{
    TSRK a;
    Uklad(a);
    Wypelnij(a, 1);
    TSRK b;
    Uklad(b);
    Wypelnij(b, 2);
    // Not part of the record. A load that succeeds sets it to 0, and one that is refused leaves
    // it, so the value tells the two outcomes apart.
    b.FOdstepZglWykol = 777;
    Tick = 9000;

    // Guards the test itself: if both seeds filled the models alike, the comparisons after the
    // load would pass without anything having been read.
    ASSERT_NE(Pola(b), Pola(a));
    const TBajty zapis = Zapisz(a);
    ASSERT_TRUE(Odczytaj(b, zapis));

    EXPECT_EQ(Pola(b), Pola(a));
    // The rewritten record also covers what Pola leaves out, such as the symbol state and the
    // section field that depends on its kind.
    EXPECT_EQ(Zapisz(b), zapis);
    EXPECT_EQ(b.FSymb[0]->Stan, a.FSymb[0]->Stan);
    // The unbound symbol keeps its own state.
    EXPECT_EQ(b.FSymb[1]->Stan.SkalaX, 2.0f);
    // The layout itself stays.
    EXPECT_EQ(b.FZwr[1]->Nazwa, "Z1");
    EXPECT_EQ(b.FWsk[0]->Znacznik, "W4");
    EXPECT_EQ(b.FOdstepZglWykol, 0);
    EXPECT_EQ(b.FOstatniTick, 9000u);
    EXPECT_FALSE(b.FKrokWToku);
    EXPECT_FALSE(a.FKrokWToku);
}

TEST_F(StanModelu, TrainItemsTheRecordDoesNotHoldAreDefaultAfterALoad)
{
    TSRK a;
    a.FSklady.resize(1);
    a.FSklady[0].nazwa = "R1";
    // Three groups have two joints between them, but only one is given. The writer adds the
    // missing one as 0, so the load yields {-5, 0}, while the source model keeps its single entry.
    a.FSklady[0].grupy = {{"ET", 4, 2}, {"W", 2, 0}, {"W", 2, 0}};
    a.FSklady[0].sprzegi = {-5};  // one joint entry missing: written as coupled
    TSRK b;
    b.FSklady.resize(1);
    TSRKSklad& s = b.FSklady[0];
    // Each item that the record does not hold gets a value other than its default, so anything
    // left from the old train would show after the load.
    s.zmiennosc = 7;
    s.licznikUspok = 20;
    s.powodStop = "stoj";
    s.tekstOgr = "40";
    s.odlPowodu = 12.0f;
    s.vogr = {{40.0f, 100.0f}};
    s.log = {"x"};
    ASSERT_TRUE(Odczytaj(b, Zapisz(a)));
    const TSRKSklad& p = b.FSklady[0];
    EXPECT_EQ(p.nazwa, "R1");
    EXPECT_EQ(p.zmiennosc, 0);
    EXPECT_EQ(p.licznikUspok, 0);
    EXPECT_TRUE(p.powodStop.empty());
    EXPECT_TRUE(p.tekstOgr.empty());
    EXPECT_EQ(p.odlPowodu, 0.0f);
    EXPECT_TRUE(p.vogr.empty());
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(p.sprzegi, (std::vector<int16_t>{-5, 0}));
    // The record as the model holds it: one joint per pair of groups.
    EXPECT_EQ(a.FSklady[0].sprzegi.size(), 1u);
}

TEST_F(StanModelu, EmptyModelRecordHoldsOnlyCountsClockAndEmptyLists)
{
    TSRK m;
    m.FCzas = 45000.25;
    m.Tempo = 2.0f;
    m.DataP = 45001.0;
    m.Debugmode = true;
    // The parts add up to 80 + 21 + 12 + 12 + 8 = 133 bytes. The 21 bytes of the clock are FCzas
    // with 8, Tempo with 4, DataP with 8 and Debugmode with 1, which puts Tempo at 88 and
    // Debugmode at 100.
    const TBajty z = Zapisz(m);
    // 20 counts, clock 21 bytes, D1 and shoe counts, train count, the
    // 12-byte marker, approach-point and stop-entry counts.
    ASSERT_EQ(z.size(), 20u * 4 + 21 + 4 + 4 + 4 + 12 + 4 + 4);
    for (size_t i = 0; i < 80; ++i) EXPECT_EQ(z[i], 0) << i;

    TSRK n;
    ASSERT_TRUE(Odczytaj(n, z));
    EXPECT_EQ(n.FCzas, 45000.25);
    EXPECT_EQ(n.Tempo, 2.0f);
    EXPECT_EQ(n.DataP, 45001.0);
    EXPECT_TRUE(n.Debugmode);
}

// ---- Layout of the record ----

struct PrzypadekBajtow {
    const char* nazwa;
    std::function<void(TSRK&)> przygotuj;  // on an empty model
    // Holds only for a model with nothing but what przygotuj adds: any further element in an
    // earlier part would push the field to a later place.
    size_t od;                              // offset in the record
    TBajty bajty;                           // expected bytes there
};

// The parts of an otherwise empty model start at: 101 the element
// records after the clock; 105 the brake-shoe count after an empty D1
// list (101); 109 the sensors and what follows them; 113 the trains'
// records after their count (109); 125 the approach-point count after
// the marker (113).
const PrzypadekBajtow kBajty[] = {
    {"liczba_nn", [](TSRK& m) { Dodaj(m.FNN), Dodaj(m.FNN), Dodaj(m.FNN); }, 60, {3, 0, 0, 0}},
    {"liczba_symboli", [](TSRK& m) { Dodaj(m.FSymb); }, 76, {1, 0, 0, 0}},
    {"tempo", [](TSRK& m) { m.Tempo = 1.5f; }, 88, {0x00, 0x00, 0xC0, 0x3F}},
    {"debugmode", [](TSRK& m) { m.Debugmode = true; }, 100, {1}},
    {"zwr_czasblok", [](TSRK& m) { Dodaj(m.FZwr).CzasBlok = 0x1234; }, 101, {0x34, 0x12}},
    {"zwr_pol", [](TSRK& m) { Dodaj(m.FZwr).Pol = 1.0f; }, 101 + 3, {0x00, 0x00, 0x80, 0x3F}},
    {"zwr_rozkaz", [](TSRK& m) { Dodaj(m.FZwr).Rozkaz = 1; }, 101 + 23, {1, 0, 0, 0, 0, 0, 0}},
    {"zwr_zamekminus", [](TSRK& m) { Dodaj(m.FZwr).ZamekMinus = true; }, 101 + 27, {0, 1, 0}},
    {"zwr_zamekplus", [](TSRK& m) { Dodaj(m.FZwr).ZamekPlus = true; }, 101 + 27, {0, 0, 1}},
    {"zwr_czaspracy", [](TSRK& m) { Dodaj(m.FZwr).CzasPracy = 0x0102; }, 101 + 36, {0x02, 0x01}},
    {"zwr_opoznkontroli", [](TSRK& m) { Dodaj(m.FZwr).OpoznKontroli = 0x0203; }, 101 + 51, {0x03, 0x02}},
    {"zwr_pomkroku", [](TSRK& m) { Dodaj(m.FZwr).PomKroku = true; }, 101 + 53, {1}},
    {"wk_pol", [](TSRK& m) { Dodaj(m.FWk).Pol = 1.0f; }, 101 + 1, {0x00, 0x00, 0x80, 0x3F}},
    {"wk_czaspracy", [](TSRK& m) { Dodaj(m.FWk).CzasPracy = 0x0102; }, 101 + 15, {0x02, 0x01}},
    {"wk_opoznkontroli", [](TSRK& m) { Dodaj(m.FWk).OpoznKontroli = -2; }, 101 + 30, {0xFE, 0xFF}},
    {"sw_lampy", [](TSRK& m) { Dodaj(m.FSygnSw).Lampy[8] = 9; }, 101 + 17, {9, 0}},
    {"sw_czaszmiany", [](TSRK& m) { Dodaj(m.FSygnSw).CzasZmiany[1] = 500; }, 101 + 29, {0xF4, 0x01}},
    {"sw_opoznnastawy", [](TSRK& m) { Dodaj(m.FSygnSw).OpoznNastawy = 70000; }, 101 + 45, {0x70, 0x11, 0x01, 0}},
    {"sw_nszw24", [](TSRK& m) { Dodaj(m.FSygnSw).NSzW24 = true; }, 101 + 61, {0, 1, 0}},
    {"sw_grv40", [](TSRK& m) { Dodaj(m.FSygnSw).GrV40 = true; }, 101 + 70, {0, 1, 0}},
    {"sw_kodsyg", [](TSRK& m) { Dodaj(m.FSygnSw).KodSyg = 825; }, 101 + 74, {0x39, 0x03}},
    {"sw_nrnosnika", [](TSRK& m) { Dodaj(m.FSygnSw).NrNosnika = 7; }, 101 + 86, {7, 0}},
    {"ks_czasruchu", [](TSRK& m) { Dodaj(m.FSygnKs).CzasRuchu = 0x0203; }, 101 + 17, {0x03, 0x02}},
    {"ks_ramie", [](TSRK& m) { Dodaj(m.FSygnKs).Ramie = 1.0f; }, 101 + 27, {0x00, 0x00, 0x80, 0x3F}},
    {"ks_ramiezad", [](TSRK& m) { Dodaj(m.FSygnKs).RamieZad = -1; }, 101 + 31, {0xFF}},
    {"ks_wskv", [](TSRK& m) { Dodaj(m.FSygnKs).WskV = 6; }, 101 + 34, {6, 0}},
    {"ks_nrnosnika", [](TSRK& m) { Dodaj(m.FSygnKs).NrNosnika = 3; }, 101 + 44, {3, 0}},
    {"d1",
     [](TSRK& m) {
         // The fixed board is not recorded, so the count is 1. Each D1 board then takes 12 bytes:
         // Nr as 02 01 with two zero bytes after it, T as a 4-byte real, one byte each for Odwr
         // and Rodzaj, and two more zero bytes.
         Dodaj(m.FWsk).Typ = 0;
         TSRKWsk& w = Dodaj(m.FWsk);
         w.Typ = 2;
         w.PolOdc = {0x0102, 1.0f, true, 3};
     },
     101,
     {1, 0, 0, 0, 0x02, 0x01, 0, 0, 0x00, 0x00, 0x80, 0x3F, 1, 3, 0, 0}},
    {"d1_za_stala", [](TSRK& m) { Dodaj(m.FWsk).Typ = 2, Dodaj(m.FWsk).Typ = 0; }, 101, {0, 0, 0, 0}},
    {"plozy", [](TSRK& m) { m.FPlozy.push_back({5, 0.0f, false, 1}); }, 105, {1, 0, 0, 0, 5, 0, 0, 0}},
    {"ct",
     [](TSRK& m) {
         // A short text always takes 65 bytes: a length byte and room for 64 characters. The 2 is
         // the length of "AB". OstKier therefore lies at 109 + 65 whatever the text is, and the
         // next row checks it there.
         TSRKCT& c = Dodaj(m.FCT);
         c.OstPoc = "AB";
         c.OstKier = true;
         c.CzasTrzym = 3;
     },
     109,
     {2, 'A', 'B', 0}},
    {"ct_czastrzym", [](TSRK& m) { Dodaj(m.FCT).CzasTrzym = 3, m.FCT[0]->OstKier = true; }, 109 + 65, {1, 3, 0}},
    {"hamtor", [](TSRK& m) { Dodaj(m.FHamTor).StanB = 1.0f; }, 109 + 4, {0x00, 0x00, 0x80, 0x3F}},
    {"obrotn", [](TSRK& m) { Dodaj(m.FObrotn).Pol = 1.0f; }, 109, {0x00, 0x00, 0x80, 0x3F, 0}},
    {"przes", [](TSRK& m) { Dodaj(m.FPrzes).StanB = 1.0f; }, 109 + 8, {0x00, 0x00, 0x80, 0x3F}},
    {"it",
     [](TSRK& m) {
         // LiczbaOsi takes two bytes: 10004 is 0x2714, stored as 14 27. The countdown 300 follows
         // as four bytes, 2C 01 00 00, then eight flags with ZerWstepne last, CzujZer, and the
         // number of entries in Poc ahead of the entries.
         TSRKIt& i = Dodaj(m.FIt);
         i.LiczbaOsi = 10004;
         i.Odliczanie = 300;
         i.ZerWstepne = true;
         i.CzujZer = 2;
         i.Poc = {7};
     },
     109,
     {0x14, 0x27, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0}},
    {"eon", [](TSRK& m) { Dodaj(m.FEON).W2 = true, m.FEON[0]->OstPoc = "X"; }, 109, {0, 0, 0, 1, 1, 'X', 0}},
    {"osk", [](TSRK& m) { Dodaj(m.FOSK).Stan = 9; }, 109, {9, 0, 0, 0}},
    {"rg", [](TSRK& m) { Dodaj(m.FRg).KontrOtw = true, m.FRg[0]->Rozkaz = 1; }, 109 + 4, {1, 0, 0, 0, 0, 1}},
    {"sygndr",
     [](TSRK& m) { Dodaj(m.FSygnDr).Faza2 = 0x0102, m.FSygnDr[0]->Ok2 = 2, m.FSygnDr[0]->Swieci2 = 1; },
     109 + 2,
     {0x02, 0x01, 0, 0, 0, 0, 1, 2, 0, 1}},
    {"nn", [](TSRK& m) { Dodaj(m.FNN).Wlaczone = true, m.FNN[0]->StanB = 4; }, 109, {1, 0, 0, 0, 0, 4, 0, 0, 0}},
    {"poc_liczba", [](TSRK& m) { m.FSklady.resize(2); }, 109, {2, 0, 0, 0}},
    {"poc_numer", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].nazwa = "R1"; }, 113, {0, 0xFF, 2, 'R', '1', 0}},
    {"poc_kier", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].kier = -1, m.FSklady[0].sprSzl = 1; }, 113, {0xFF, 1}},
    {"poc_teksty",
     [](TSRK& m) {
         // The train begins with one byte each for kier and sprSzl and 65 for its name, so idw4
         // starts at 67. It is a short text of 65 bytes too, which puts semwyj at 132, the place
         // used by the next row.
         m.FSklady.resize(1);
         m.FSklady[0].idw4 = "3";
         m.FSklady[0].semwyj = "A";
         m.FSklady[0].semObs = "B";
     },
     113 + 67,
     {1, '3', 0, 0}},
    {"poc_semwyj", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].semwyj = "A"; }, 113 + 132, {1, 0, 0, 0, 'A', 0}},
    {"poc_styk", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].stykWyjazdu = 0x0102; }, 113 + 266, {2, 1, 0}},
    {"poc_v", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].v = -1.0f; }, 113 + 272, {0x00, 0x00, 0x80, 0xBF}},
    {"poc_vm", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].Vm = 1.0f; }, 113 + 272 + 24, {0x00, 0x00, 0x80, 0x3F}},
    {"poc_km", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 272 + 72, {0x00, 0x00, 0xC8, 0xC2}},
    {"poc_wykolejony",
     [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].wykolejony = true, m.FSklady[0].hamuj = true; },
     113 + 356,
     {1, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"poc_mins1", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].minS1 = "S"; }, 113 + 365, {1, 'S', 0}},
    {"poc_ddw4", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].ddw4 = true; }, 113 + 430 + 4, {1, 0}},
    {"poc_tryb", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].tryb = 3; }, 113 + 446, {0, 3, 0xFF}},
    {"poc_stopy",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].mstopT = 1, m.FSklady[0].mstopP = 2, m.FSklady[0].pstopT = 3, m.FSklady[0].pstopP = 4;
     },
     113 + 449 + 4 + 2 + 4 + 4,
     {1, 2, 3, 4, 0, 0}},
    {"poc_probaham", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 483, {0x30, 0x75}},
    {"poc_stopr", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].stopr = 7; }, 113 + 487, {7, 0, 0, 0}},
    {"poc_rozs", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].RozS = "SBL"; }, 113 + 501, {3, 'S', 'B', 'L'}},
    {"poc_dykt", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].dykt = -2; }, 113 + 643, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"poc_wsk",
     [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].wskm = 3000, m.FSklady[0].wskk = -3000; },
     113 + 665,
     {0xB8, 0x0B, 0x48, 0xF4}},
    {"poc_autopol",
     [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].autopol = -1, m.FSklady[0].autopolnp = "X"; },
     113 + 676,
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'X'}},
    {"poc_rozerwany",
     [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].STOP = true, m.FSklady[0].rozerwany = 2; },
     113 + 700,
     {1, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"poc_rozo",
     [](TSRK& m) {
         // An entry takes 16 bytes: three reals, the flags as 1, 0, 1 and a zero byte. The last
         // four expected bytes already belong to the next list and are its count of 0.
         m.FSklady.resize(1);
         m.FSklady[0].RozO.push_back({1.0f, 2.0f, 40.0f, true, false, true});
     },
     113 + 705,
     {1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x20, 0x42, 1, 0, 1, 0, 0, 0, 0, 0}},
    {"poc_postoj",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].postoj.push_back({1.0f, -2.0f, 0.0f});
     },
     113 + 709,
     {1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"poc_os",
     [](TSRK& m) {
         m.FSklady.resize(1);
         // The axle's first 12 bytes look like those of a D1 board. Four zero bytes follow, so the
         // 8-byte x starts at 16 within the axle; 2.0 shows there as seven zeros and 0x40.
         TSRKOs o;
         o.Nr = 4;
         o.T = 1.0f;
         o.Rodzaj = 1;
         o.x = 2.0;
         o.poziom = -1;
         m.FSklady[0].osie.push_back(o);
     },
     113 + 268,
     {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}},
    {"poc_os_poziom",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].osie.resize(1);
         // poziom lies at 48 within the 56-byte axle, and the seven bytes after it are written as
         // zero.
         m.FSklady[0].osie[0].poziom = -1;
         m.FSklady[0].tryb = 2;
     },
     113 + 268 + 4 + 48,
     {0xFF, 0, 0, 0, 0, 0, 0, 0}},
    {"poc_os_tryb",
     [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].osie.resize(1), m.FSklady[0].tryb = 2; },
     113 + 446 + 56,
     {0, 2, 0xFF}},
    {"poc_grupy",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].grupy.resize(2);
         m.FSklady[0].grupy[0] = {"ET", 4, 2};
         m.FSklady[0].grupy[1] = {"W", 2, 0};
     },
     113 + 713,
     {2, 0, 0, 0, 2, 'E', 'T'}},
    {"poc_grupy_bajty",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].grupy.resize(2);
         // A group takes 67 bytes: its text with 65, then one byte for the axles and one for
         // rodzaj. The range starts at those two bytes, 4 and 2, and runs on into the next group's
         // length byte and its 'W'.
         m.FSklady[0].grupy[0] = {"ET", 4, 2};
         m.FSklady[0].grupy[1] = {"W", 2, 0};
     },
     113 + 717 + 65,
     {4, 2, 1, 'W'}},
    {"poc_sprzeg",
     [](TSRK& m) {
         m.FSklady.resize(1);
         m.FSklady[0].grupy = {{"ET", 4, 2}, {"W", 2, 0}};
         // The joints follow the last group directly and have no count of their own, since it is
         // the number of groups minus one. -300 is 0xFED4 and is stored as D4 FE; the 2 and 0
         // ahead of it end the second group.
         m.FSklady[0].sprzegi = {-300};
     },
     113 + 717 + 67 + 65,
     {2, 0, 0xD4, 0xFE, 0, 0, 0, 0}},
    {"plinia", [](TSRK& m) { Dodaj(m.FPLinia).KolorWyp = 0x0A0B0C; }, 113, {0x0C, 0x0B, 0x0A, 0}},
    {"tekst", [](TSRK& m) { Dodaj(m.FTekst).Tekst = "ab", m.FTekst[0]->Kolor = 5; }, 113, {2, 0, 0, 0, 'a', 'b', 5}},
    {"znacznik",
     [](TSRK& m) {
         m.FZnacznikOdc = 0x0304;
         m.FZnacznikPol = 1.0f;
         m.FZnacznikJest = true;
     },
     113,
     {0x04, 0x03, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0, 1, 0, 0}},
    {"punkt",
     [](TSRK& m) {
         TSRKPunktZbl p;
         p.Nazwa = "P";
         p.NrElem = 3;
         p.ZglZatrz = true;
         // Set although the record has no place for it: ZglZatrz is the last of six flag bytes,
         // and the expected bytes are the same with any Rozrzut.
         p.Rozrzut = 0.5f;
         m.FPunktyZbl.push_back(p);
     },
     125,
     {1, 0, 0, 0, 1, 0, 0, 0, 'P', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"stojwodl",
     [](TSRK& m) { m.FStojWOdl.push_back({"R", "S", 1.0f, true}); },
     129,
     {1, 0, 0, 0, 1, 0, 0, 0, 'R', 1, 0, 0, 0, 'S', 0x00, 0x00, 0x80, 0x3F, 1}},
};

class UkladRekordu : public StanModelu, public ::testing::WithParamInterface<PrzypadekBajtow> {};

TEST_P(UkladRekordu, FieldLiesAtItsPlace)
{
    const PrzypadekBajtow& p = GetParam();
    TSRK m;
    p.przygotuj(m);
    const TBajty z = Zapisz(m);
    // The iterators below would run past the end of a record that is too short, so the test has to
    // stop here.
    ASSERT_GE(z.size(), p.od + p.bajty.size());
    EXPECT_EQ(TBajty(z.begin() + static_cast<std::ptrdiff_t>(p.od),
                     z.begin() + static_cast<std::ptrdiff_t>(p.od + p.bajty.size())),
              p.bajty);
    // And it is read back from there.
    TSRK n;
    // przygotuj gives n the same element counts, without which the load would be refused. The
    // filler then overwrites the fields, so the final comparison passes only if the reader takes
    // each one from where the writer put it.
    p.przygotuj(n);
    TWypelniacz f{2};
    PolaModelu(n, f);
    ASSERT_TRUE(Odczytaj(n, z));
    EXPECT_EQ(Zapisz(n), z);
}

INSTANTIATE_TEST_SUITE_P(Stan, UkladRekordu, ::testing::ValuesIn(kBajty),
                         NazwaPrzypadku<PrzypadekBajtow>);

struct PrzypadekRozmiaru {
    const char* nazwa;
    std::function<void(TSRK&)> dodaj;  // to an empty model
    size_t bajty;                      // what the record grows by
};

// The sums follow the parts in the record. A fixed board and an unbound symbol add nothing, and a
// train whose name has 100 characters still takes 268 + 4 + 445 = 717 bytes, because the name has
// a fixed width.
const PrzypadekRozmiaru kRozmiary[] = {
    {"zwr", [](TSRK& m) { Dodaj(m.FZwr); }, 2 + 1 + 5 * 4 + 13 + 2 + 13 + 2 + 1},
    {"wk", [](TSRK& m) { Dodaj(m.FWk); }, 1 + 4 + 10 + 2 + 13 + 2},
    {"sygnsw", [](TSRK& m) { Dodaj(m.FSygnSw); }, 9 + 9 + 9 + 18 + 4 + 23 + 8 * 2},
    {"sygnks", [](TSRK& m) { Dodaj(m.FSygnKs); }, 3 + 3 + 3 + 6 + 2 + 2 + 8 + 4 + 1 + 7 * 2},
    {"d1", [](TSRK& m) { Dodaj(m.FWsk).Typ = 2; }, 12},
    {"tablica_stala", [](TSRK& m) { Dodaj(m.FWsk).Typ = 0; }, 0},
    {"ploz", [](TSRK& m) { m.FPlozy.resize(1); }, 12},
    {"ct", [](TSRK& m) { Dodaj(m.FCT); }, 65 + 1 + 4},
    {"hamtor", [](TSRK& m) { Dodaj(m.FHamTor); }, 8},
    {"radar", [](TSRK& m) { Dodaj(m.FRadar); }, 4},
    {"obwtork", [](TSRK& m) { Dodaj(m.FObwTorK); }, 4},
    {"obrotn", [](TSRK& m) { Dodaj(m.FObrotn); }, 12},
    {"przes", [](TSRK& m) { Dodaj(m.FPrzes); }, 12},
    {"it", [](TSRK& m) { Dodaj(m.FIt).Poc = {1, 2}; }, 2 + 4 + 8 + 4 + 4 + 2 * 4},
    {"eon", [](TSRK& m) { Dodaj(m.FEON); }, 4 + 65},
    {"osk", [](TSRK& m) { Dodaj(m.FOSK); }, 4},
    {"rg", [](TSRK& m) { Dodaj(m.FRg); }, 4 + 6},
    {"sygndr", [](TSRK& m) { Dodaj(m.FSygnDr); }, 2 + 2 + 8},
    {"nn", [](TSRK& m) { Dodaj(m.FNN); }, 1 + 4 + 4},
    // Items 1 to 106 of an empty train: 268 bytes up to the axles, 4 for
    // their count, 445 after them (four texts of item 98 to 101 empty).
    {"poc", [](TSRK& m) { m.FSklady.resize(1); }, 268 + 4 + 445},
    {"poc_osie_grupy",
     [](TSRK& m) {
         // Three axles add 3 * 56 = 168 bytes and three groups 3 * 67 = 201. No joints are given,
         // yet the two between the groups still take 2 * 2 = 4 bytes, as the writer fills in the
         // missing ones.
         m.FSklady.resize(1);
         m.FSklady[0].osie.resize(3);
         m.FSklady[0].grupy.resize(3);
     },
     268 + 4 + 445 + 3 * 56 + 3 * 67 + 2 * 2},
    {"poc_numer_dlugi", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].nazwa = std::string(100, 'x'); }, 717},
    {"plinia", [](TSRK& m) { Dodaj(m.FPLinia); }, 4},
    {"kolo", [](TSRK& m) { Dodaj(m.FKolo); }, 4},
    {"tekst", [](TSRK& m) { Dodaj(m.FTekst).Tekst = "abc"; }, 4 + 3 + 4},
    {"symbol_bez_powiazania", [](TSRK& m) { Dodaj(m.FSymb).Stan.Beziery.resize(1); }, 0},
    {"symbol_powiazany",
     [](TSRK& m) {
         TSRKSymb& s = Dodaj(m.FSymb);
         s.RodzajPowiaz = "LnZwr";
         // With a binding the state is written: 32 bytes, and 56 more for the one entry in
         // Beziery.
         s.NrSymb = m.FSymbole->DodajSymbol({}, "s");
         s.Stan.Beziery.resize(1);
     },
     16 + 16 + 56},
    {"symbol_bez_definicji",
     [](TSRK& m) {
         TSRKSymb& s = Dodaj(m.FSymb);
         s.RodzajPowiaz = "W19";
         // There is no symbol definition with this number. The binding alone decides that a state
         // is written, so the 32 bytes without entries are still there.
         s.NrSymb = 99;
     },
     16 + 16},
    {"punkt", [](TSRK& m) { m.FPunktyZbl.resize(1); }, 4 + 3 * 4 + 6 + 4 + 4 + 2 * 4 + 4 + 3 * 4},
    {"stojwodl", [](TSRK& m) { m.FStojWOdl.resize(1); }, 4 + 4 + 4 + 1},
};

class RozmiarRekordu : public StanModelu, public ::testing::WithParamInterface<PrzypadekRozmiaru> {};

TEST_P(RozmiarRekordu, PartTakesItsBytes)
{
    TSRK pusty;
    TSRK m;
    GetParam().dodaj(m);
    const TBajty z = Zapisz(m);
    // Measured against an empty model, so the row's number does not depend on the size of the
    // common parts.
    EXPECT_EQ(z.size(), Zapisz(pusty).size() + GetParam().bajty);
    TSRK n;
    GetParam().dodaj(n);
    EXPECT_TRUE(Odczytaj(n, z));
}

INSTANTIATE_TEST_SUITE_P(Stan, RozmiarRekordu, ::testing::ValuesIn(kRozmiary),
                         NazwaPrzypadku<PrzypadekRozmiaru>);

// ---- Another layout ----

// One element more of each counted class, in count order.
const std::function<void(TSRK&)> kJedenWiecej[20] = {
    [](TSRK& m) { Dodaj(m.FZwr); },   [](TSRK& m) { Dodaj(m.FWk); },     [](TSRK& m) { Dodaj(m.FSygnSw); },
    [](TSRK& m) { Dodaj(m.FSygnKs); }, [](TSRK& m) { Dodaj(m.FCT); },     [](TSRK& m) { Dodaj(m.FHamTor); },
    [](TSRK& m) { Dodaj(m.FRadar); },  [](TSRK& m) { Dodaj(m.FObwTorK); }, [](TSRK& m) { Dodaj(m.FObrotn); },
    [](TSRK& m) { Dodaj(m.FPrzes); },  [](TSRK& m) { Dodaj(m.FIt); },     [](TSRK& m) { Dodaj(m.FEON); },
    [](TSRK& m) { Dodaj(m.FOSK); },    [](TSRK& m) { Dodaj(m.FRg); },     [](TSRK& m) { Dodaj(m.FSygnDr); },
    [](TSRK& m) { Dodaj(m.FNN); },     [](TSRK& m) { Dodaj(m.FPLinia); }, [](TSRK& m) { Dodaj(m.FKolo); },
    [](TSRK& m) { Dodaj(m.FTekst); },  [](TSRK& m) { Dodaj(m.FSymb); },
};

TEST_F(StanModelu, RecordOfAnotherLayoutIsRefusedAfterTheFirstDifferingCount)
{
    TSRK a;
    Uklad(a);
    Wypelnij(a, 1);
    const TBajty zapis = Zapisz(a);
    for (size_t k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        TSRK b;
        Uklad(b);
        Wypelnij(b, 2);
        kJedenWiecej[k](b);
        b.FOdstepZglWykol = 777;
        // Another tick for each round shows that a refused load, too, sets FOstatniTick, while the
        // busy mark and FOdstepZglWykol end as they were.
        Tick = 6000 + k;
        const TBajty przed = Zapisz(b);
        TMemoryStream s(zapis);
        EXPECT_FALSE(b.OdczytStanu(s, -1));
        // The reader takes the counts as 4-byte numbers and stops at the first that differs. With
        // k = 0 it has read 4 bytes, and with k = 19, the symbols, all 80.
        EXPECT_EQ(s.Position(), static_cast<int64_t>(4 * (k + 1)));
        EXPECT_EQ(Zapisz(b), przed);
        EXPECT_EQ(b.FOdstepZglWykol, 777);
        EXPECT_EQ(b.FOstatniTick, 6000 + k);
        EXPECT_FALSE(b.FKrokWToku);
    }
    // One drawing text fewer.
    TSRK b;
    Uklad(b);
    // The loop above covers models with more elements than the record; this one has fewer, so the
    // counts must be equal and not just large enough. The texts are the nineteenth count, hence 19
    // * 4.
    b.FTekst.pop_back();
    const TBajty przed = Zapisz(b);
    TMemoryStream s(zapis);
    EXPECT_FALSE(b.OdczytStanu(s, -1));
    EXPECT_EQ(s.Position(), 19 * 4);
    EXPECT_EQ(Zapisz(b), przed);
}

// ---- Broken and short records ----

TEST_F(StanModelu, RecordThatEndsEarlyLeavesTheModelAsItWas)
{
    TSRK a;
    Uklad(a);
    Wypelnij(a, 1);
    const TBajty zapis = Zapisz(a);
    TSRK b;
    Uklad(b);
    Wypelnij(b, 2);
    b.FOdstepZglWykol = 777;
    const TBajty przed = Zapisz(b);
    const std::vector<std::string> polaPrzed = Pola(b);
    // Cuts the record at each possible length, from nothing to one byte short. The same model
    // takes all these loads in turn, so even a small change by one of them would show at once or
    // add up by the end.
    for (size_t dl = 0; dl < zapis.size(); ++dl) {
        Tick = 100 + dl;
        // ASSERT stops at the first bad length; going on would compare against a model that may
        // already have been altered.
        ASSERT_FALSE(Odczytaj(b, TBajty(zapis.begin(), zapis.begin() + static_cast<std::ptrdiff_t>(dl)))) << dl;
        ASSERT_EQ(Zapisz(b), przed) << dl;
        ASSERT_EQ(b.FOstatniTick, 100 + dl);
        ASSERT_FALSE(b.FKrokWToku);
    }
    EXPECT_EQ(Pola(b), polaPrzed);
    EXPECT_EQ(b.FOdstepZglWykol, 777);
    // The whole record is accepted by the same model, so the refusals came from the missing bytes
    // and not from the layout.
    EXPECT_TRUE(Odczytaj(b, zapis));
}

struct PrzypadekUszkodzenia {
    const char* nazwa;
    std::function<void(TSRK&)> przygotuj;  // on an empty model
    size_t od;
    TBajty bajty;  // put there
};

// Each row damages one place in a record that is otherwise sound. A length byte may be at most 64,
// so 65 is the smallest bad one. A list count is refused when it is negative or when its entries
// could not fit in the rest of the record, before anything is built from it.
const PrzypadekUszkodzenia kUszkodzenia[] = {
    // A short text whose length byte is above 64.
    {"krotki_tekst_ct", [](TSRK& m) { Dodaj(m.FCT); }, 109, {65}},
    {"krotki_tekst_eon", [](TSRK& m) { Dodaj(m.FEON); }, 109 + 4, {0xFF}},
    {"numer_poc", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 2, {65}},
    {"opis_grupy", [](TSRK& m) { m.FSklady.resize(1), m.FSklady[0].grupy.resize(1); }, 113 + 717, {200}},
    // Counts that are negative or beyond the bytes that remain.
    {"liczba_d1_ujemna", [](TSRK&) {}, 101, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"liczba_d1_za_duza", [](TSRK&) {}, 101, {0x10, 0, 0, 0}},
    {"liczba_ploz", [](TSRK&) {}, 105, {0xFF, 0xFF, 0xFF, 0x7F}},
    {"liczba_poc", [](TSRK&) {}, 109, {0xFF, 0xFF, 0xFF, 0x7F}},
    {"liczba_osi", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 268, {0xFF, 0xFF, 0xFF, 0x7F}},
    {"liczba_rozo", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 705, {0x00, 0x00, 0x00, 0x10}},
    {"liczba_grup", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 713, {0x00, 0x00, 0x00, 0x80}},
    {"tekst_poc", [](TSRK& m) { m.FSklady.resize(1); }, 113 + 132, {0x00, 0x00, 0x01, 0x00}},
    {"poc_sekcji", [](TSRK& m) { Dodaj(m.FIt); }, 109 + 18, {0xFF, 0xFF, 0xFF, 0x0F}},
    {"liczba_punktow", [](TSRK&) {}, 125, {0x00, 0x00, 0x00, 0x01}},
    {"liczba_stoj", [](TSRK&) {}, 129, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"stan_symbolu",
     [](TSRK& m) {
         // With no trains, the state of the first bound symbol begins at 113. Its first four bytes
         // are replaced by the largest positive 32-bit number.
         TSRKSymb& s = Dodaj(m.FSymb);
         s.RodzajPowiaz = "W19";
         s.NrSymb = m.FSymbole->DodajSymbol({}, "s");
     },
     113,
     {0xFF, 0xFF, 0xFF, 0x7F}},
};

class UszkodzonyRekord : public StanModelu, public ::testing::WithParamInterface<PrzypadekUszkodzenia> {};

TEST_P(UszkodzonyRekord, IsRefusedAndTheModelStaysAsItWas)
{
    const PrzypadekUszkodzenia& p = GetParam();
    TSRK a;
    p.przygotuj(a);
    TBajty zapis = Zapisz(a);
    ASSERT_TRUE(Odczytaj(a, zapis));  // sound before it is broken
    ASSERT_LE(p.od + p.bajty.size(), zapis.size());
    std::copy(p.bajty.begin(), p.bajty.end(), zapis.begin() + static_cast<std::ptrdiff_t>(p.od));

    // Has the same layout as a, so the element counts agree and the refusal must come from the
    // damaged bytes. Its fields hold other values, so anything taken over before the reader gave
    // up would be seen.
    TSRK b;
    p.przygotuj(b);
    TWypelniacz f{2};
    PolaModelu(b, f);
    // List lengths that differ from those in the damaged record, so a list that had already been
    // replaced would change the bytes of b.
    b.FSklady.resize(2);
    b.FPlozy.resize(3);
    const TBajty przed = Zapisz(b);
    EXPECT_FALSE(Odczytaj(b, zapis));
    EXPECT_EQ(Zapisz(b), przed);
    EXPECT_FALSE(b.FKrokWToku);
}

INSTANTIATE_TEST_SUITE_P(Stan, UszkodzonyRekord, ::testing::ValuesIn(kUszkodzenia),
                         NazwaPrzypadku<PrzypadekUszkodzenia>);

// ---- The older train format ----

struct PrzypadekFormatu {
    const char* nazwa;
    bool starszy;  // item 5 held as a 65-byte short text
    // Format date given to the reader; year 0 gives -1.
    int32_t rok, miesiac, dzien;
    bool odczytany;

    // Turns the row's date into the day number the reader expects, without a time of day; year 0
    // stands for no date and gives -1.
    int32_t Data() const
    {
        return rok == 0 ? -1 : static_cast<int32_t>(EncodeDate(rok, miesiac, dzien));
    }
};

// The rows sit on both sides of the day of the change. A date before it selects the older item,
// while the day itself, later ones and no date select the current one, so an older record read
// under those must be refused and not misread.
const PrzypadekFormatu kFormaty[] = {
    {"starszy_przed_data", true, 2024, 6, 23, true},
    {"starszy_dawno", true, 2020, 11, 4, true},
    {"starszy_w_dniu_zmiany", true, 2024, 6, 24, false},
    {"starszy_bez_daty", true, 0, 0, 0, false},
    {"nowy_bez_daty", false, 0, 0, 0, true},
    {"nowy_w_dniu_zmiany", false, 2024, 6, 24, true},
    {"nowy_pozniej", false, 2025, 1, 2, true},
};

class FormatPoc : public StanModelu, public ::testing::WithParamInterface<PrzypadekFormatu> {};

TEST_P(FormatPoc, FifthTrainItemIsReadByTheFormatDate)
{
    const PrzypadekFormatu& p = GetParam();
    TSRK a;
    // With two trains, a fifth item read at the wrong length in the first would also shift
    // everything in the second.
    a.FSklady.resize(2);
    for (size_t i = 0; i < 2; ++i) {
        TSRKSklad& s = a.FSklady[i];
        s.nazwa = "R" + std::to_string(i);
        s.tryb = static_cast<uint8_t>(2 + i);
        s.osie.resize(1);
        s.osie[0].x = 10.0 + static_cast<double>(i);
        s.grupy = {{"EU07", 4, 2}};
        s.semwyj = "abc";
    }
    TBajty zapis = Zapisz(a);
    if (p.starszy) {
        // Each train's item 5 (the text "abc" of 4 + 3 bytes, 132 bytes into
        // the train) becomes the short text "abc".
        const size_t dlPoc = 717 + 3 + 56 + 67;
        // The older form has a fixed width: a length byte of 3, the three characters, and zeros up
        // to 65 bytes.
        TBajty krotki(65, 0);
        krotki[0] = 3;
        krotki[1] = 'a', krotki[2] = 'b', krotki[3] = 'c';
        // Goes from the last train to the first. Each exchange makes the record 65 - 7 = 58 bytes
        // longer, so starting at the front would move the second train away from its computed
        // offset. A train has 717 + 3 + 56 + 67 = 843 bytes, which puts the items at 1088 and 245.
        for (size_t i = 2; i-- > 0;) {
            const auto od = zapis.begin() + static_cast<std::ptrdiff_t>(113 + i * dlPoc + 132);
            zapis.erase(od, od + 7);
            // The position is computed anew because erase has made the iterator od invalid.
            zapis.insert(zapis.begin() + static_cast<std::ptrdiff_t>(113 + i * dlPoc + 132), krotki.begin(),
                         krotki.end());
        }
    }
    TSRK b;
    // A train that must be gone after a good load and must still be there after a refused one.
    b.FSklady.resize(1);
    b.FSklady[0].nazwa = "stary";
    EXPECT_EQ(Odczytaj(b, zapis, p.Data()), p.odczytany);
    if (p.odczytany) {
        ASSERT_EQ(b.FSklady.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(b.FSklady[i].nazwa, a.FSklady[i].nazwa);
            EXPECT_EQ(b.FSklady[i].tryb, a.FSklady[i].tryb);
            ASSERT_EQ(b.FSklady[i].osie.size(), 1u);
            EXPECT_EQ(b.FSklady[i].osie[0].x, a.FSklady[i].osie[0].x);
            ASSERT_EQ(b.FSklady[i].grupy.size(), 1u);
            EXPECT_EQ(b.FSklady[i].grupy[0].opis, "EU07");
            EXPECT_EQ(b.FSklady[i].semwyj, "abc");
        }
        // Written again in the current format.
        EXPECT_EQ(Zapisz(b), Zapisz(a));
    } else {
        ASSERT_EQ(b.FSklady.size(), 1u);
        EXPECT_EQ(b.FSklady[0].nazwa, "stary");
    }
}

INSTANTIATE_TEST_SUITE_P(Stan, FormatPoc, ::testing::ValuesIn(kFormaty),
                         NazwaPrzypadku<PrzypadekFormatu>);

// ---- What the reading rebuilds ----

TEST_F(StanModelu, StoredD1BoardsReplaceTheMovableOnes)
{
    // Three movable boards in b are replaced by none or by two, so both an empty stored list and a
    // shorter one are covered. Nothing of the old three may stay.
    for (size_t zapisane : {size_t{0}, size_t{2}}) {
        SCOPED_TRACE(zapisane);
        TSRK a;
        Dodaj(a.FWsk).Typ = 0;
        for (size_t i = 0; i < zapisane; ++i) {
            TSRKWsk& w = Dodaj(a.FWsk);
            w.Typ = 2;
            w.PolOdc = {static_cast<int16_t>(i + 1), 0.25f, i == 1, 1};
        }
        TSRK b;
        // The fixed boards of a and b differ in Typ, and the load succeeds all the same: they are
        // not part of the record and are not compared. This one has to keep its place ahead of the
        // rebuilt boards.
        TSRKWsk& stala = Dodaj(b.FWsk);
        stala.Typ = 5;
        stala.Znacznik = "wzmV";
        for (int i = 0; i < 3; ++i) {
            TSRKWsk& w = Dodaj(b.FWsk);
            w.Typ = 2;
            // The record does not hold Wart1, so a 7 left after the load would mean that an old
            // board had been reused and not made new.
            w.Wart1 = 7.0f;
            w.PolOdc = {9, 0.9f, false, 1};
        }
        ASSERT_TRUE(Odczytaj(b, Zapisz(a)));
        ASSERT_EQ(b.FWsk.size(), 1 + zapisane);
        EXPECT_EQ(b.FWsk[0]->Typ, 5);
        EXPECT_EQ(b.FWsk[0]->Znacznik, "wzmV");
        for (size_t i = 0; i < zapisane; ++i) {
            const TSRKWsk& w = *b.FWsk[1 + i];
            EXPECT_EQ(w.Typ, 2);
            EXPECT_EQ(w.Znacznik, "wD1");
            EXPECT_EQ(w.D, 0.0f);
            EXPECT_EQ(w.Wart1, 0.0f);
            EXPECT_EQ(w.Wart2, 0.0f);
            EXPECT_EQ(w.KodSyg, 0);
            EXPECT_EQ(w.PolOdc.Nr, a.FWsk[1 + i]->PolOdc.Nr);
            EXPECT_EQ(w.PolOdc.T, 0.25f);
            EXPECT_EQ(w.PolOdc.Odwr, i == 1);
            EXPECT_EQ(w.PolOdc.Rodzaj, 1);
        }
    }
}

struct PrzypadekSekcji {
    const char* nazwa;
    int32_t punkty;    // counting points: above 0 an axle counter
    bool usterka;      // UsterkaLicznika written
    int32_t odliczanie;
    int32_t zapisane;  // the 32-bit field written
};

// A section with counting points writes its fault as 1 or 0 and loses the countdown of 500. A
// plain one writes the countdown, and its UsterkaLicznika is not recorded at all.
const PrzypadekSekcji kSekcje[] = {
    {"licznik_usterka", 2, true, 500, 1},
    {"licznik_sprawny", 1, false, 500, 0},
    {"zwykla", 0, true, 500, 500},
    {"zwykla_zero", 0, false, 0, 0},
};

class PoleSekcji : public StanModelu, public ::testing::WithParamInterface<PrzypadekSekcji> {};

TEST_P(PoleSekcji, CounterFaultTakesThePlaceOfTheCountdown)
{
    const PrzypadekSekcji& p = GetParam();
    TSRK a;
    TSRKIt& i = Dodaj(a.FIt);
    i.LiczbaPunktow = p.punkty;
    i.UsterkaLicznika = p.usterka;
    i.Odliczanie = p.odliczanie;
    const TBajty z = Zapisz(a);
    int32_t v = 0;
    // 109 is where the section starts in a model with nothing else in it, and the two bytes
    // skipped are LiczbaOsi.
    std::memcpy(&v, z.data() + 109 + 2, 4);
    EXPECT_EQ(v, p.zapisane);

    TSRK b;
    TSRKIt& j = Dodaj(b.FIt);
    j.LiczbaPunktow = p.punkty;
    // Both fields start with values other than the expected ones. The one the record does not
    // carry for this kind of section must not survive the load: it becomes false or 0.
    j.UsterkaLicznika = !p.usterka;
    j.Odliczanie = 12345;
    ASSERT_TRUE(Odczytaj(b, z));
    EXPECT_EQ(j.UsterkaLicznika, p.punkty > 0 && p.usterka);
    EXPECT_EQ(j.Odliczanie, p.punkty > 0 ? 0 : p.odliczanie);
}

INSTANTIATE_TEST_SUITE_P(Stan, PoleSekcji, ::testing::ValuesIn(kSekcje),
                         NazwaPrzypadku<PrzypadekSekcji>);

TEST_F(StanModelu, ApproachPointsKeepTheirSpreadAndNewOnesStartWithout)
{
    TSRK a;
    a.FPunktyZbl.resize(3);
    for (size_t i = 0; i < 3; ++i) {
        a.FPunktyZbl[i].Nazwa = "P" + std::to_string(i);
        // The 0.9 must not turn up in b, since the record does not carry the spread.
        a.FPunktyZbl[i].Rozrzut = 0.9f;
        a.FPunktyZbl[i].Los = static_cast<int32_t>(i) + 10;
    }
    TSRK b;
    b.FPunktyZbl.resize(1);
    // Points are matched by position and not by name: P0 takes the place of this unnamed point and
    // keeps its 0.3. The two further points are new and start at 0.
    b.FPunktyZbl[0].Rozrzut = 0.3f;
    ASSERT_TRUE(Odczytaj(b, Zapisz(a)));
    ASSERT_EQ(b.FPunktyZbl.size(), 3u);
    EXPECT_EQ(b.FPunktyZbl[0].Rozrzut, 0.3f);
    EXPECT_EQ(b.FPunktyZbl[1].Rozrzut, 0.0f);
    EXPECT_EQ(b.FPunktyZbl[2].Rozrzut, 0.0f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b.FPunktyZbl[i].Nazwa, a.FPunktyZbl[i].Nazwa);
        EXPECT_EQ(b.FPunktyZbl[i].Los, a.FPunktyZbl[i].Los);
    }
}

TEST_F(StanModelu, TrainsAreRebuiltFromTheRecordAlone)
{
    TSRK a;
    a.FSklady.resize(1);
    a.FSklady[0].nazwa = "N";
    TSRK b;
    b.FSklady.resize(3);
    b.FSklady[0].nazwa = "X";
    // The old first train has axles, groups and a mode, while the stored one has none. A reader
    // that reused the old entry and only wrote over it could leave some of them behind.
    b.FSklady[0].osie.resize(4);
    b.FSklady[0].grupy.resize(2);
    b.FSklady[0].tryb = 3;
    ASSERT_TRUE(Odczytaj(b, Zapisz(a)));
    ASSERT_EQ(b.FSklady.size(), 1u);
    EXPECT_EQ(b.FSklady[0].nazwa, "N");
    EXPECT_TRUE(b.FSklady[0].osie.empty());
    EXPECT_TRUE(b.FSklady[0].grupy.empty());
    EXPECT_EQ(b.FSklady[0].tryb, 0);
}

// ---- The busy mark ----

// A stream that notes whether the model's step was marked busy at each
// transfer, and can fail its writes.
class StrumienPodgladu : public TMemoryStream {
public:
    // Keeps a reference to the model and not a copy, since the busy mark has to be read live at
    // each transfer; the model must outlive the stream.
    explicit StrumienPodgladu(const TSRK& Model, TBajty Bajty = {}) : TMemoryStream(std::move(Bajty)), m_(Model) {}
    int64_t Read(void* buffer, int64_t count) override
    {
        ++transfery;
        // Checked before the transfer is handed on, so the first and the last one count as well.
        // One field written outside the busy time is enough to make wolne nonzero.
        if (!m_.FKrokWToku) ++wolne;
        return TMemoryStream::Read(buffer, count);
    }
    int64_t Write(const void* buffer, int64_t count) override
    {
        ++transfery;
        if (!m_.FKrokWToku) ++wolne;
        // Returning 0 for a nonempty write is how a stream says that nothing was stored; the
        // model's writer turns that into EWriteError.
        if (transfery > limitZapisow) return 0;
        return TMemoryStream::Write(buffer, count);
    }
    int transfery = 0;
    int wolne = 0;
    // High enough that a stream without its own limit does not fail in these tests.
    int limitZapisow = 1 << 30;

private:
    const TSRK& m_;
};

TEST_F(StanModelu, StepIsMarkedBusyWhileWritingAndReading)
{
    TSRK m;
    Uklad(m);
    Wypelnij(m, 1);
    StrumienPodgladu z(m);
    m.ZapisStanu(z);
    EXPECT_GT(z.transfery, 0);
    // Together with the check above it, this shows that transfers took place and that the mark was
    // set at each of them; wolne alone would also be 0 if nothing had been written.
    EXPECT_EQ(z.wolne, 0);
    EXPECT_FALSE(m.FKrokWToku);

    // Reads back the record just written from this model, so the layouts agree and the whole
    // reading path runs under the mark.
    StrumienPodgladu o(m, z.Bytes());
    EXPECT_TRUE(m.OdczytStanu(o, -1));
    EXPECT_GT(o.transfery, 0);
    EXPECT_EQ(o.wolne, 0);
    EXPECT_FALSE(m.FKrokWToku);

    // A write error reaches the caller; the mark is cleared all the same.
    StrumienPodgladu zly(m);
    // Thirty writes go through and the next one fails, in the middle of the record. If the mark
    // were cleared only at the normal end of the writing, the exception would leave the model
    // busy.
    zly.limitZapisow = 30;
    EXPECT_THROW(m.ZapisStanu(zly), EWriteError);
    EXPECT_FALSE(m.FKrokWToku);
}

}  // namespace

}  // namespace srk_state_test
