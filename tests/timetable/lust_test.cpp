// The fault list: the catalogue with its kept rules, the queries, the roads
// of fault changes (window, random fault, random process, draws on events,
// remove all, the crew's road), the window's plain state and the saved
// state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "timetable/lust.h"

namespace lust_test {

// A small catalogue shaped like the session's: switches and derailers with
// their rules given before the objects, signals with per-object kinds, and
// the desk as a page without a list.
struct TKatalog {
    TLUst L;
    int32_t Zw = -1, Sygn = -1, Og = -1;
    std::vector<std::string> Zdarzenia;
    // The handler's answer to a request to clear (false: as requested).
    bool TrzymajUsuniecie = false;

    TKatalog()
    {
        L.WersjaP = true;
        Zw = L.DodajTypObj("Zwrotnice, wykolejnice", false);
        L.DodajTypUst(Zw, "brak kontroli +", false, false, false, false);   // 0
        L.DodajTypUst(Zw, "brak pracy napędu", false, false, false, false);  // 1
        L.DodajTypUst(Zw, "uszkodzenie mechaniczne", false, false, false, false);  // 2
        L.DodajTypUst(Zw, "Sygnalizacja rozprucia", true, false, false, false);    // 3
        L.DodajTypUst(Zw, "Powiadom o rozpruciu", true, true, false, true);         // 4
        L.PrzypiszUsterki(Zw, 0, {0, 1, 2, 3, 4}, -1);
        L.PrzypiszUsterki(Zw, 1, {0, 1, 3}, -1);
        L.UstawPoleObiektow(Zw, -1, -1, 1);
        L.UstawParamUst(Zw, 0, -1, -1, 1.0 / 2500, 0, 0, 0);
        L.UstawParamUst(Zw, 3, -1, -1, 0, 0, 0.000002, 0);
        L.DodajObiekt(Zw, "Z10", 7, 0);  // 0
        L.DodajObiekt(Zw, "Z2", 3, 0);   // 1
        L.DodajObiekt(Zw, "W1", 5, 1);   // 2 a derailer

        Sygn = L.DodajTypObj("Sygnalizatory przytorowe", false);
        L.DodajTypUst(Sygn, "zielona", false, false, false, false);
        L.DodajTypUst(Sygn, "czerwona", false, false, false, false);
        L.DodajTypUst(Sygn, "symulacja", false, false, true, true);
        const int32_t a = L.DodajObiekt(Sygn, "A", 0, -1);
        L.PrzypiszUsterki(Sygn, -1, {0, 1, 2}, a);
        const int32_t b = L.DodajObiekt(Sygn, "B", 1, -1);
        L.PrzypiszUsterki(Sygn, -1, {1}, b);

        Og = L.DodajTypObj("Stany i zdarzenia ogólne", true);
        L.DodajTypUst(Og, "Przepalenie losowej żarówki pulpitu", true, false, false, false);
        L.DodajTypUst(Og, "Wymiana przepalonych żarówek pulpitu", true, true, false, false);
        L.DodajObiekt(Og, "og", 0, -1);

        L.OnUsterka = [this](TLUst* s, int32_t t, int32_t o, int32_t u, bool w, bool Auto, bool& wynik) {
            Zdarzenia.push_back((s == &L ? "" : "?") + std::to_string(t) + "/" + std::to_string(o) + "/" +
                                std::to_string(u) + (w ? " +" : " -") + (Auto ? " auto" : ""));
            if (!w && TrzymajUsuniecie) wynik = true;
        };
    }
    std::vector<std::string> Nowe()
    {
        std::vector<std::string> z;
        z.swap(Zdarzenia);
        return z;
    }
};

// Draws from a script (then 0); every request recorded.
struct TLosy {
    std::vector<int32_t> Wyniki;
    std::vector<int32_t> Zakresy;
    std::size_t i = 0;
    TLosy()
    {
        SetRandomSource([this](int32_t N) {
            Zakresy.push_back(N);
            return i < Wyniki.size() ? Wyniki[i++] : 0;
        });
    }
    ~TLosy() { SetRandomSource(nullptr); }
    TLosy(const TLosy&) = delete;
    TLosy& operator=(const TLosy&) = delete;
};

// The window's view: what the list told it.
class TOknoZapis : public TLUstOkno {
public:
    explicit TOknoZapis(std::vector<std::string>& D) : d_(D) {}
    void Pokaz(int32_t Left, int32_t Top) override
    {
        d_.push_back("pokaz " + std::to_string(Left) + "," + std::to_string(Top));
    }
    void Ukryj() override { d_.push_back("ukryj"); }
    void Zmieniono() override { d_.push_back("zmieniono"); }

private:
    std::vector<std::string>& d_;
};

TEST(LUstKatalog, RulesGivenBeforeAndAfterTheObjects)
{
    TKatalog k;
    TLUst& L = k.L;
    // Sub-kind rules: a derailer has kinds 0, 1 and 3 only; every switch all.
    const auto dotyczy = [&L](int32_t t, int32_t o, int32_t u) {
        return L.Typy()[static_cast<std::size_t>(t)].Obiekty[static_cast<std::size_t>(o)].Stany[static_cast<std::size_t>(u)].Dotyczy;
    };
    for (int32_t u = 0; u < 5; ++u) {
        EXPECT_TRUE(dotyczy(k.Zw, 0, u)) << u;
        EXPECT_EQ(dotyczy(k.Zw, 2, u), u == 0 || u == 1 || u == 3) << u;
    }
    // Per-object rules given right after the object.
    EXPECT_TRUE(dotyczy(k.Sygn, 0, 2));
    EXPECT_FALSE(dotyczy(k.Sygn, 1, 0));
    EXPECT_TRUE(dotyczy(k.Sygn, 1, 1));
    // The rate and the status-word rules reached the later objects.
    const TLUObiekt& z = L.Typy()[0].Obiekty[1];
    EXPECT_EQ(z.Rodzaj, 1);
    EXPECT_DOUBLE_EQ(z.Stany[0].CzestStart, 1.0 / 2500);
    EXPECT_DOUBLE_EQ(z.Stany[3].PrawdStart, 0.000002);
    EXPECT_DOUBLE_EQ(z.Stany[1].CzestStart, 0.0);
    EXPECT_EQ(L.Typy()[1].Obiekty[0].Rodzaj, 0);
    // A later rule of the same selectors wins for later objects, and rules
    // of a bad category are kept too.
    L.UstawPoleObiektow(k.Zw, 0, -1, 2);
    const int32_t n = L.DodajObiekt(k.Zw, "Z3", 9, 0);
    EXPECT_EQ(L.Typy()[0].Obiekty[static_cast<std::size_t>(n)].Rodzaj, 2);
    EXPECT_EQ(L.Typy()[0].Obiekty[2].Rodzaj, 1);  // the derailer does not match sub-kind 0
    const std::size_t reguly = L.RegulyUst().size();
    L.PrzypiszUsterki(9, -1, {0}, -1);
    EXPECT_EQ(L.RegulyUst().size(), reguly + 1);
    // A kind added after the objects: they do not get it, and it is out of
    // range for them everywhere.
    const int32_t nowa = L.DodajTypUst(k.Sygn, "nowa", false, false, false, false);
    EXPECT_EQ(nowa, 3);
    EXPECT_EQ(L.Typy()[1].Obiekty[0].Stany.size(), 3u);
    L.UstawParamUst(k.Sygn, nowa, -1, -1, 1, 1, 1, 1);
    L.ZmienUsterke(k.Sygn, 0, true, nowa);
    EXPECT_FALSE(L.StanUsterki(k.Sygn, 0, -1));
    EXPECT_EQ(L.DodajTypUst(7, "x", false, false, false, false), -1);
    EXPECT_EQ(L.DodajObiekt(-1, "x", 0, 0), -1);
}

TEST(LUstKatalog, QueriesAndTheirValuesOutOfRange)
{
    TKatalog k;
    TLUst& L = k.L;
    EXPECT_EQ(L.LiczbaTypow(), 3);
    EXPECT_EQ(L.LiczbaUst(k.Zw), 5);
    EXPECT_EQ(L.LiczbaObiektow(k.Sygn), 2);
    EXPECT_EQ(L.OpisObiektu(k.Zw, 2), "W1");
    EXPECT_EQ(L.ElemObiektu(k.Zw, 2), 5);
    EXPECT_EQ(L.PodElemObiektu(k.Zw, 2), 1);
    EXPECT_TRUE(L.UstAktywna(k.Zw, 4));
    EXPECT_FALSE(L.UstAktywna(k.Zw, 3));  // momentary, but no remedy
    // Out of range: the neutral values.
    EXPECT_EQ(L.LiczbaUst(3), 0);
    EXPECT_EQ(L.LiczbaObiektow(-1), 0);
    EXPECT_EQ(L.OpisObiektu(k.Zw, 3), "");
    EXPECT_EQ(L.ElemObiektu(5, 0), -1);
    EXPECT_EQ(L.PodElemObiektu(k.Zw, -1), -1);
    EXPECT_FALSE(L.StanUsterki(k.Zw, 9, 0));
    EXPECT_FALSE(L.UstAktywna(k.Zw, 5));
    EXPECT_FALSE(L.Rozpruta(-1, 0));
    // Lookups: any sub-kind with -1, several give -2.
    EXPECT_EQ(L.ZnajdzObiekt(k.Zw, 5, 1), 2);
    EXPECT_EQ(L.ZnajdzObiekt(k.Zw, 5, 0), -1);
    EXPECT_EQ(L.ZnajdzObiekt(k.Zw, 5, -1), 2);
    EXPECT_EQ(L.ZnajdzObiekt(7, 5, -1), -1);
    L.DodajObiekt(k.Zw, "W1 bis", 5, 0);
    EXPECT_EQ(L.ZnajdzObiekt(k.Zw, 5, -1), -2);
    EXPECT_EQ(L.ZnajdzObiekt(k.Zw, 5, 1), 2);
    // Kind -1 asks for any fault of the object.
    EXPECT_FALSE(L.StanUsterki(k.Zw, 1, -1));
    L.ZmienUsterke(k.Zw, 1, true, 2);
    EXPECT_TRUE(L.StanUsterki(k.Zw, 1, -1));
    EXPECT_TRUE(L.StanUsterki(k.Zw, 1, 7));
    EXPECT_FALSE(L.StanUsterki(k.Zw, 1, 1));
    // The rate in single precision, never negative.
    L.UstawCzestosc(0.1);
    EXPECT_EQ(L.Czestosc(), static_cast<double>(0.1f));
    L.UstawCzestosc(-2);
    EXPECT_EQ(L.Czestosc(), 0.0);
}

TEST(LUstKatalog, SortingIsNaturalCaseKeptAndStable)
{
    TLUst L;
    const int32_t t = L.DodajTypObj("T", false);
    int32_t e = 0;
    for (const char* o : {"Z2", "10", "b", "Z10", "2a", "B", "10"}) L.DodajObiekt(t, o, e++, -1);
    L.SortujObiekty(t);
    L.SortujObiekty(4);  // out of range: nothing
    std::vector<std::string> opisy;
    std::vector<int32_t> elem;
    for (const TLUObiekt& o : L.Typy()[0].Obiekty) {
        opisy.push_back(o.Opis);
        elem.push_back(o.Elem);
    }
    // 2a before 10 (padded to 002a and 010), Z10 before Z2, capitals first.
    EXPECT_EQ(opisy, (std::vector<std::string>{"2a", "10", "10", "B", "Z10", "Z2", "b"}));
    EXPECT_EQ(elem[1], 1);
    EXPECT_EQ(elem[2], 6);
}

TEST(LUstZmiany, AKindThatDoesNotApplyNeverBecomesActive)
{
    TKatalog k;
    TLUst& L = k.L;
    TLosy los;  // every draw 0: every random chance happens
    L.UstawCzestosc(1);
    // Derailer W1 (object 2) has no kind 2; signal B no kind 0.
    L.ZmienUsterke(k.Zw, 2, true, 2);
    L.LosujZmiane(k.Zw, 2, 2);
    L.Pokaz(-1, -1, k.Zw, 2);
    L.OknoKlik(k.Zw * kLUTagMnoznik + 2, true);
    L.ZmienUsterke(k.Sygn, 1, true, 0);
    EXPECT_FALSE(L.StanUsterki(k.Zw, 2, -1));
    EXPECT_FALSE(L.StanUsterki(k.Sygn, 1, -1));
    EXPECT_TRUE(k.Nowe().empty());
    // The random process reaches only kinds that apply and have a rate.
    L.Krok(10);
    EXPECT_EQ(k.Nowe(), (std::vector<std::string>{"0/0/0 + auto", "0/1/0 + auto", "0/2/0 + auto"}));
    EXPECT_FALSE(L.StanUsterki(k.Sygn, 0, -1));
}

TEST(LUstZmiany, MomentaryKindsAndTheHandlersAnswer)
{
    TKatalog k;
    TLUst& L = k.L;
    // A momentary kind is reported and never kept.
    L.Pokaz(-1, -1, k.Og, 0);
    L.OknoKlik(k.Og * kLUTagMnoznik + 0, false);
    EXPECT_EQ(k.Nowe(), std::vector<std::string>{"2/0/0 +"});
    EXPECT_FALSE(L.Typy()[2].Obiekty[0].Stany[0].Jest);
    EXPECT_FALSE(L.Typy()[2].Obiekty[0].Stany[0].Wybrana);
    // A handler keeping a fault on a request to clear: it stays active and
    // selected, and the list shows it.
    L.Pokaz(-1, -1, k.Zw, 1);
    L.OknoKlik(k.Zw * kLUTagMnoznik + 1, true);
    k.TrzymajUsuniecie = true;
    L.OknoKlik(k.Zw * kLUTagMnoznik + 1, false);
    EXPECT_EQ(k.Nowe(), (std::vector<std::string>{"0/1/1 +", "0/1/1 -"}));
    const TLUStanUst& s = L.Typy()[0].Obiekty[1].Stany[1];
    EXPECT_TRUE(s.Jest);
    EXPECT_TRUE(s.Wybrana);
    EXPECT_EQ(L.Typy()[0].Kontrolki[1].Stan, 1);
    bool czerwone = false;
    EXPECT_EQ(L.SlowoStanu(k.Zw, 1, czerwone), "usterka");
    EXPECT_TRUE(czerwone);
    // The crew's road raises no event.
    L.ZmienUsterke(k.Zw, 1, false, 1);
    EXPECT_FALSE(L.StanUsterki(k.Zw, 1, 1));
    EXPECT_TRUE(k.Nowe().empty());
}

TEST(LUstZmiany, WithoutARateOnlyTheRandomFaultButtonWorks)
{
    TKatalog k;
    TLUst& L = k.L;
    TLosy los;
    L.Krok(2000);
    L.LosujZmiane(k.Zw, 0, 3);
    EXPECT_TRUE(k.Nowe().empty());
    // Category 0, object 1, kind 1.
    los.Wyniki = {0, 1, 1};
    L.LosowaUsterka();
    EXPECT_EQ(k.Nowe(), std::vector<std::string>{"0/1/1 +"});
    EXPECT_TRUE(L.StanUsterki(k.Zw, 1, 1));
}

TEST(LUstZmiany, TheRandomFaultSkipsRemediesAndKindsNeverDrawn)
{
    TKatalog k;
    TLUst& L = k.L;
    TLosy los;
    // Draws of (category, object, kind): the crew's remedy, a kind never
    // drawn, the desk's remedy, then the desk's momentary bulb fault.
    los.Wyniki = {0, 0, 4, 1, 0, 2, 2, 0, 1, 2, 0, 0};
    L.LosowaUsterka();
    EXPECT_EQ(k.Nowe(), std::vector<std::string>{"2/0/0 +"});
    EXPECT_EQ(los.Zakresy, (std::vector<int32_t>{3, 3, 5, 3, 2, 3, 3, 1, 2, 3, 1, 2}));
    // A suitable draw of a kind that does not apply ends the drawing with
    // no change: W1 has no kind 2.
    los.Wyniki = {0, 2, 2};
    los.i = 0;
    los.Zakresy.clear();
    L.LosowaUsterka();
    EXPECT_EQ(los.Zakresy.size(), 3u);
    EXPECT_TRUE(k.Nowe().empty());
    // Never suitable: 50 draws, then nothing.
    los.Wyniki.assign(150, 0);
    for (std::size_t j = 2; j < 150; j += 3) los.Wyniki[j] = 4;
    los.i = 0;
    los.Zakresy.clear();
    L.LosowaUsterka();
    EXPECT_EQ(los.Zakresy.size(), 150u);
    EXPECT_TRUE(k.Nowe().empty());
    // With no categories the draws are spent without a change.
    TLUst pusta;
    los.Zakresy.clear();
    pusta.LosowaUsterka();
    EXPECT_TRUE(los.Zakresy.empty());
}

TEST(LUstZmiany, TheRandomProcessChecksAboutOnceASecond)
{
    TKatalog k;
    TLUst& L = k.L;
    TLosy los;
    L.UstawCzestosc(2);
    // Every chance fails: the draws pick the highest value.
    SetRandomSource([](int32_t N) { return N - 1; });
    L.Krok(100);
    EXPECT_EQ(L.OdliczLos(), 1499);
    EXPECT_TRUE(k.Nowe().empty());
    L.Krok(1498);
    EXPECT_EQ(L.OdliczLos(), 1);
    // Every chance happens: the three switch starts, then at the next check
    // nothing ends (no end rates) and the process keeps its faults.
    SetRandomSource([](int32_t) { return 0; });
    L.Krok(5);
    EXPECT_EQ(L.OdliczLos(), 500);
    EXPECT_EQ(k.Nowe().size(), 3u);
    L.Krok(500);
    EXPECT_TRUE(k.Nowe().empty());
    // An end rate ends a selected fault at a check.
    L.UstawParamUst(k.Zw, 0, -1, 0, 0, 3600, 0, 0);
    L.Krok(500);
    EXPECT_EQ(k.Nowe(), std::vector<std::string>{"0/0/0 - auto"});
    // A draw on an event: start by PrawdStart, end by PrawdKoniec.
    L.LosujZmiane(k.Zw, 1, 3);
    EXPECT_EQ(k.Nowe(), std::vector<std::string>{"0/1/3 + auto"});
    L.LosujZmiane(k.Zw, 1, 0);  // selected and no end probability: nothing
    EXPECT_TRUE(k.Nowe().empty());
}

TEST(LUstZmiany, RemoveAllAsksToClearAndTriggersRemedies)
{
    TKatalog k;
    TLUst& L = k.L;
    L.ZmienUsterke(k.Zw, 0, true, 1);
    L.ZmienUsterke(k.Sygn, 0, true, 2);  // "symulacja": not removed
    k.TrzymajUsuniecie = true;
    L.UsunWszystkie();
    // The forced-open notice (NieUsuwana) is left alone; the desk's remedy
    // is triggered; the lasting fault is asked to clear.
    EXPECT_EQ(k.Nowe(), (std::vector<std::string>{"0/0/1 -", "2/0/1 +"}));
    EXPECT_TRUE(L.StanUsterki(k.Zw, 0, 1));
    EXPECT_TRUE(L.StanUsterki(k.Sygn, 0, 2));
    k.TrzymajUsuniecie = false;
    L.UsunWszystkie();
    EXPECT_FALSE(L.StanUsterki(k.Zw, 0, 1));
}

TEST(LUstOkno, TheStatusLineCountsInPolish)
{
    const std::pair<int32_t, const char*> przypadki[] = {
        {0, "brak aktywnych usterek"}, {1, "1 aktywna usterka"},   {2, "2 aktywne usterki"},
        {4, "4 aktywne usterki"},      {5, "5 aktywnych usterek"}, {11, "11 aktywnych usterek"},
        {12, "12 aktywnych usterek"},  {14, "14 aktywnych usterek"},  // the teens take the genitive
        {22, "22 aktywne usterki"},    {25, "25 aktywnych usterek"}, {104, "104 aktywne usterki"},
        {112, "112 aktywnych usterek"},
    };
    for (const auto& [n, tekst] : przypadki) EXPECT_EQ(StatusUsterek(n), tekst) << n;
}

TEST(LUstOkno, ListsStatusLineAndKindControls)
{
    TKatalog k;
    TLUst& L = k.L;
    std::vector<std::string> d;
    L.UtworzOkno = [&d](TLUst&) { return std::make_unique<TOknoZapis>(d); };
    L.ZmienUsterke(k.Zw, 0, true, 0);
    EXPECT_FALSE(L.OknoZbudowane());
    L.Pokaz(-1, -1, -1, -1);
    EXPECT_TRUE(L.OknoZbudowane());
    EXPECT_TRUE(L.OknoWidoczne());
    EXPECT_EQ(d, (std::vector<std::string>{"zmieniono", "pokaz -1,-1"}));
    EXPECT_EQ(L.Status(), "1 aktywna usterka");
    // Every list listed in object order with its first item selected.
    const TLUTypObj& zw = L.Typy()[0];
    EXPECT_EQ(zw.Zaznaczone, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(L.ObiektNaPozycji(k.Zw, 2), 2);
    EXPECT_EQ(L.ObiektNaPozycji(k.Zw, 3), -1);
    EXPECT_EQ(zw.Kontrolki[0].Stan, 1);
    EXPECT_TRUE(zw.Kontrolki[0].Wlaczona);
    // Two objects, one of them with the fault: mixed; a kind applying to
    // neither is disabled.
    L.OknoZaznaczenie(k.Zw, 1, {true, true, false});
    EXPECT_EQ(zw.Kontrolki[0].Stan, 2);
    L.OknoZaznaczenie(k.Zw, 2, {false, false, true});
    EXPECT_FALSE(zw.Kontrolki[2].Wlaczona);
    EXPECT_TRUE(zw.Kontrolki[1].Wlaczona);
    // Clicking the mixed box sets the fault where it applies and is missing.
    L.OknoZaznaczenie(k.Zw, 0, {true, true, true});
    L.OknoKlik(k.Zw * kLUTagMnoznik + 0, true);
    EXPECT_EQ(k.Nowe(), (std::vector<std::string>{"0/1/0 +", "0/2/0 +"}));
    EXPECT_EQ(zw.Kontrolki[0].Stan, 1);
    EXPECT_EQ(L.Status(), "3 aktywne usterki");
    L.OknoKlik(k.Zw * kLUTagMnoznik + 0, false);
    EXPECT_EQ(L.Status(), "brak aktywnych usterek");
    // A click that changes nothing applies nothing; bad tags are ignored.
    k.Nowe();
    L.OknoKlik(k.Zw * kLUTagMnoznik + 0, false);
    L.OknoKlik(k.Zw * kLUTagMnoznik + 9, true);
    L.OknoKlik(-5, true);
    EXPECT_TRUE(k.Nowe().empty());
    // Showing an object: its page, only its item selected, moved.
    d.clear();
    L.Pokaz(40, 50, k.Sygn, 1);
    EXPECT_EQ(L.Strona(), k.Sygn);
    EXPECT_EQ(L.Typy()[1].Zaznaczone, (std::vector<bool>{false, true}));
    EXPECT_EQ(L.Typy()[1].Biezacy, 1);
    EXPECT_FALSE(L.Typy()[1].Kontrolki[0].Wlaczona);
    EXPECT_EQ(d.back(), "pokaz 40,50");
    L.OknoZamknij();
    EXPECT_FALSE(L.OknoWidoczne());
    EXPECT_EQ(d.back(), "ukryj");
}

TEST(LUstOkno, StatusWords)
{
    TKatalog k;
    TLUst& L = k.L;
    const int32_t inny = L.DodajTypObj("Blokady", false);
    L.DodajTypUst(inny, "kabel", false, false, false, false);
    L.DodajObiekt(inny, "a", 0, -1);
    L.DodajObiekt(inny, "b", 1, -1);
    L.UstawPoleObiektow(inny, -1, 1, 2);
    struct Wiersz {
        int32_t t, o;
        bool Usterka, Rozprucie;
        const char* Slowo;
        bool Czerwone;
    };
    const Wiersz wiersze[] = {
        {0, 0, false, false, "sprawna", false},     // Rodzaj 1
        {inny, 1, false, false, "sprawne", false},  // Rodzaj 2
        {inny, 0, false, false, "sprawny", false},  // any other
        {0, 1, true, false, "usterka", true},
        {0, 2, false, true, "rozpruta", true},
        {0, 0, true, true, "ust., rozp.", true},
    };
    for (const Wiersz& w : wiersze) {
        L.ZmienUsterke(w.t, w.o, w.Usterka, 0);
        L.UstawRozpruta(w.t, w.o, w.Rozprucie);
        bool czerwone = !w.Czerwone;
        EXPECT_EQ(L.SlowoStanu(w.t, w.o, czerwone), w.Slowo) << w.t << "/" << w.o;
        EXPECT_EQ(czerwone, w.Czerwone) << w.Slowo;
        EXPECT_EQ(L.Rozpruta(w.t, w.o), w.Rozprucie);
    }
}

TEST(LUstStan, RecordLayoutRoundTripAndRefusals)
{
    TKatalog k;
    TLUst& L = k.L;
    L.UstawCzestosc(0.5);
    L.ZmienUsterke(k.Zw, 1, true, 1);
    L.UstawRozpruta(k.Zw, 2, true);
    TMemoryStream s;
    L.ZapisStanu(s);
    // 6 objects, the rate, then per object its mark and two bytes per kind:
    // three switches of 5 kinds, two signals of 3, the desk of 2.
    EXPECT_EQ(s.Size(), 4 + 8 + 3 * (1 + 10) + 2 * (1 + 6) + (1 + 4));
    s.SetPosition(0);
    EXPECT_EQ(StreamReadIntValue(s), 6);
    double r = 0;
    StreamReadDouble(s, r);
    EXPECT_EQ(r, 0.5);
    s.SetPosition(4 + 8 + 11);  // object 1: its mark, then kind 0, kind 1
    uint8_t b[5] = {};
    s.ReadBuffer(b, 5);
    EXPECT_EQ((std::vector<uint8_t>(b, b + 5)), (std::vector<uint8_t>{0, 0, 0, 1, 1}));

    TKatalog k2;
    s.SetPosition(0);
    EXPECT_TRUE(k2.L.OdczytStanu(s));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(k2.L.StanUsterki(k.Zw, 1, 1));
    EXPECT_TRUE(k2.L.Rozpruta(k.Zw, 2));
    EXPECT_EQ(k2.L.Czestosc(), 0.5);
    EXPECT_TRUE(k2.Nowe().empty());

    // Another object count: false, nothing read beyond it, nothing changed.
    TKatalog k3;
    k3.L.DodajObiekt(k3.Og, "drugi", 1, -1);
    s.SetPosition(0);
    EXPECT_FALSE(k3.L.OdczytStanu(s));
    EXPECT_EQ(s.Position(), 4);
    EXPECT_FALSE(k3.L.StanUsterki(k.Zw, 1, 1));
    // A short record raises and changes nothing.
    std::vector<uint8_t> bajty = s.Bytes();
    bajty.pop_back();
    TMemoryStream krotki(bajty);
    TKatalog k4;
    try {
        k4.L.OdczytStanu(krotki);
        FAIL() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TLUst.OdczytStanu: błąd odczytu stanu");
    }
    EXPECT_FALSE(k4.L.StanUsterki(k.Zw, 1, 1));
    EXPECT_EQ(k4.L.Czestosc(), 0.0);
}

}  // namespace lust_test
