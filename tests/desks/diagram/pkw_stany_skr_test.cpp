// Short states into colours: tables of flags to colours for tracks, points,
// derailers, signals, blocks and crossings (templates read from ".sym"
// text), the copies of a points state onto its tracks with their joined
// mark lines, the defaults and the blink flag.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_stany_skr_test {

using pkw_wspolne::B;
using pkw_wspolne::P;
using pkw_wspolne::S;
using pkw_wspolne::T;
using pkw_wspolne::W;
using pkw_wspolne::Z;

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kFiolet = 0xFF00FF;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kZolty = 0x00FFFF;
constexpr TColor kMorski = 0xC0C000;
constexpr TColor kWoda = 0xFFFF00;
constexpr TColor kBordo = 0x000080;
constexpr TColor kDom = 0xA0A0A0;
const TPKWParaKolorow kBrak{-1, -2};

// A template of polyline parts of the given names.
void Szablon(TPKW& d, const std::string& Nazwa, const std::vector<std::string>& Czesci)
{
    TOUArrayOfString l = {"wersja sym 1 utf8"};
    for (const std::string& c : Czesci)
        l.push_back("plinia " + c + " 2 0 0 4 0 1 0 -3 -1 8");
    d.SzSymbWczytaj(Nazwa, l, 1, 1, 0, 0);
}

TPKWStanSkrToru Tor(std::initializer_list<int32_t> Bajty, const std::string& Opis = "")
{
    TPKWStanSkrToru t;
    for (int32_t b : Bajty)
        t.b[b] = true;
    t.Opis = Opis;
    return t;
}

TEST(PKWStanySkr, Domyslne)
{
    EXPECT_EQ(TPKW::TorStanSkrDomyslny(), TPKWStanSkrToru{});
    for (bool b : TPKW::TorStanSkrDomyslny().b)
        EXPECT_FALSE(b);
    const TPKWStanSkrZW z = TPKW::ZwrStanSkrDomyslny();
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(z.z[k], k == 1);
    for (bool b : TPKW::SygnStanSkrDomyslny().s)
        EXPECT_FALSE(b);
    for (bool b : TPKW::BlokStanSkrDomyslny().k)
        EXPECT_FALSE(b);
    const TPKWStanSkrPrzej p = TPKW::PrzejStanSkrDomyslny();
    EXPECT_EQ(p.p, (std::array<bool, 4>{false, true, false, false}));
}

TEST(PKWStanySkr, Tory)
{
    const struct {
        const char* Opis;
        TPKWStanSkrToru s;
        TColor Kolor;
    } Przypadki[] = {
        {"nothing set: default", Tor({}), kDom},
        {"white", Tor({0, 1}), kBialy},
        {"red and green: red, the first", Tor({1, 3}), kCzerwony},
        {"magenta", Tor({2, 4}), kFiolet},
        {"green", Tor({3}), kZielony},
        {"yellow", Tor({4, 5}), kZolty},
        {"teal", Tor({5}), kMorski},
        {"byte 6 is no colour", Tor({6}), kDom},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        T(d, {0, 0, 10, 0});
        TPKWStanToru st = d.TorStan(0);
        st.Kolor1 = {kBialy, -1};
        d.TorUstawStan(0, st);
        ASSERT_TRUE(d.JestMiganie());
        TPKWStanSkrToru s = p.s;
        s.Opis = "12345";
        d.TorUstawStanSkr(0, s);
        EXPECT_EQ(d.TorStan(0).Kolor1, (TPKWParaKolorow{p.Kolor, p.Kolor}));
        EXPECT_EQ(d.TorStan(0).Flaga, s.b[6]);
        EXPECT_EQ(d.TorStan(0).Opis, "12345");
        EXPECT_EQ(d.TorDane(0).StanSkr, s);
        EXPECT_FALSE(d.JestMiganie());
    }
    TPKW d;
    T(d, {0, 0, 10, 0});
    d.TorUstawStanSkr(1, Tor({1}));
    d.TorUstawStanSkr(-1, Tor({1}));
    EXPECT_EQ(d.TorStan(0).Kolor1, (TPKWParaKolorow{kDom, -2}));
}

TEST(PKWStanySkr, ObwodToru)
{
    TPKW d;
    T(d, {0, 0, 1, 0}, 0, "a");
    T(d, {1, 0, 2, 0}, 0, "b");
    T(d, {2, 0, 3, 0}, 0, "a");
    T(d, {3, 0, 4, 0}, 0, "");
    T(d, {4, 0, 5, 0}, 0, "");
    T(d, {5, 0, 6, 0}, 0, "A");
    d.TorUstawStanSkrObwodu(2, Tor({1}), Tor({3}));
    EXPECT_EQ(d.TorStan(2).Kolor1.Kolor, kCzerwony);
    EXPECT_EQ(d.TorStan(0).Kolor1.Kolor, kZielony);
    EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, kDom);
    EXPECT_EQ(d.TorStan(5).Kolor1.Kolor, kDom);
    // An empty circuit name is shared by every track without a circuit.
    d.TorUstawStanSkrObwodu(3, Tor({4}), Tor({0}));
    EXPECT_EQ(d.TorStan(3).Kolor1.Kolor, kZolty);
    EXPECT_EQ(d.TorStan(4).Kolor1.Kolor, kBialy);
    EXPECT_EQ(d.TorStan(0).Kolor1.Kolor, kZielony);
    d.TorUstawStanSkrObwodu(6, Tor({0}), Tor({0}));
    EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, kDom);
}

// Points at the origin: root from the left (track 0), the first branch to
// the right (1), the second up and right (2).
void Rozjazd(TPKW& d, int32_t Wskaznik = 0)
{
    TPKWParametry par = d.Parametry();
    par.RozmiarWskaznikaZwr = Wskaznik;
    d.UstawParametry(par);
    Z(d, {0, 0}, {5, 0}, {5, 5});
    T(d, {-10, 0, 0, 0}, 0, "k");
    T(d, {0, 0, 10, 0}, 0, "a");
    T(d, {0, 0, 10, 10}, 0, "b");
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
}

TPKWStanSkrZW Zwr(std::initializer_list<int32_t> Flagi, std::initializer_list<int32_t> Bajty)
{
    TPKWStanSkrZW s;
    s.z.fill(false);
    for (int32_t f : Flagi)
        s.z[f] = true;
    s.t = Tor(Bajty);
    return s;
}

TEST(PKWStanySkr, ZwrotnicaKolorWgWierszyTablicy)
{
    struct TPrzypadek {
        const char* Opis;
        TPKWStanSkrZW s;
        TPKWParaKolorow P;
        bool Caly;
    };
    // Every row has z1 (plus) set, so position indicator A shows the colour.
    const std::vector<TPrzypadek> Przypadki = {
        {"1 fault", Zwr({1, 0, 4}, {1}), {kBialy, -2}, true},
        {"2 trailed", Zwr({1, 4, 3}, {1}), {kCzerwony, -1}, true},
        {"3 lost detection", Zwr({1, 3}, {1}), {kBialy, -1}, true},
        {"4 track white", Zwr({1, 6}, {0, 1}), {kBialy, -2}, false},
        {"5 track red", Zwr({1, 6}, {1, 2}), {kCzerwony, -2}, false},
        {"6 track magenta", Zwr({1}, {2, 3}), {kFiolet, -2}, false},
        {"7 track green", Zwr({1}, {3, 4}), {kZielony, -2}, false},
        {"8 track yellow", Zwr({1, 6}, {4}), {kZolty, -2}, false},
        {"9 extra yellow, before STOP", Zwr({1, 6, 5}, {5}), {kZolty, -2}, false},
        {"10 STOP", Zwr({1, 5, 7}, {5}), {kFiolet, -2}, false},
        {"11 track teal", Zwr({1, 7}, {5}), {kMorski, -2}, false},
        {"12 further indication", Zwr({1, 7}, {6}), {kWoda, -2}, false},
        {"13 nothing", Zwr({1}, {}), {kDom, -2}, false},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        for (int32_t Wskaznik : {0, 8}) {
            SCOPED_TRACE(Wskaznik);
            TPKW d;
            Rozjazd(d, Wskaznik);
            d.ZwrUstawStanSkr(0, p.s);
            const TPKWStanZwr st = d.ZwrStan(0);
            EXPECT_EQ(st.Kolor1, p.P);
            EXPECT_EQ(st.Kolor2, p.Caly && Wskaznik == 0 ? p.P : kBrak);
            EXPECT_EQ(st.Kolor8, p.Caly && Wskaznik > 0 ? p.P : kBrak);
            EXPECT_EQ(d.ZwrStanSkr(0), p.s);
            EXPECT_EQ(d.JestMiganie(), p.P.Drugi == -1);
        }
    }
}

TEST(PKWStanySkr, ZwrotnicaNogiITory)
{
    // Plus with a green route: A green, B dark; the first branch and the root
    // green; the second branch without the route's bytes, its leg default.
    TPKW d;
    Rozjazd(d);
    d.ZwrUstawStanSkr(0, Zwr({1}, {3, 6}));
    TPKWStanZwr st = d.ZwrStan(0);
    EXPECT_EQ(st.Kolor1, (TPKWParaKolorow{kZielony, -2}));
    EXPECT_EQ(st.Kolor2, kBrak);
    EXPECT_EQ(st.Kolor3, (TPKWParaKolorow{kZielony, -2}));
    EXPECT_EQ(st.Kolor4, (TPKWParaKolorow{kDom, -2}));
    EXPECT_EQ(st.Kolor5, (TPKWParaKolorow{kZielony, -2}));
    EXPECT_TRUE(st.Flaga1 && st.Flaga2 && st.Flaga3 && st.Flaga4 && st.Flaga5);
    EXPECT_EQ(d.TorStan(0).Kolor1.Kolor, kZielony);
    EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, kZielony);
    EXPECT_EQ(d.TorStan(2).Kolor1.Kolor, kDom);
    EXPECT_EQ(d.TorDane(2).StanSkr, Tor({6}));
    EXPECT_TRUE(d.TorStan(2).Flaga);
    // The end pieces at the vertex carry A and B.
    EXPECT_EQ(d.TorDane(1).KoloryOdcPocz, (TPKWParaKolorow{kZielony, -2}));
    EXPECT_TRUE(d.TorDane(1).OdcPoczPodw);
    EXPECT_EQ(d.TorDane(2).KoloryOdcPocz, kBrak);

    // Minus with an occupied track and a route: the first branch loses
    // bytes 1 to 4 (the red too), a white byte stays.
    d.ZwrUstawStanSkr(0, Zwr({2}, {1, 4}));
    st = d.ZwrStan(0);
    EXPECT_EQ(st.Kolor1, kBrak);
    EXPECT_EQ(st.Kolor2, (TPKWParaKolorow{kCzerwony, -2}));
    EXPECT_EQ(st.Kolor3, (TPKWParaKolorow{kDom, -2}));
    EXPECT_EQ(st.Kolor4, (TPKWParaKolorow{kCzerwony, -2}));
    EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, kDom);
    EXPECT_EQ(d.TorDane(1).StanSkr, Tor({}));
    EXPECT_EQ(d.TorStan(2).Kolor1.Kolor, kCzerwony);
    d.ZwrUstawStanSkr(0, Zwr({2}, {0, 4}));
    EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, kBialy);

    // An invalid index changes nothing, the stored short state neither.
    const TPKWStanSkrZW Przed = d.ZwrStanSkr(0);
    d.ZwrUstawStanSkr(1, Zwr({0}, {}));
    EXPECT_EQ(d.ZwrStanSkr(0), Przed);
    EXPECT_EQ(d.ZwrStanSkr(1), TPKWStanSkrZW{});
}

TEST(PKWStanySkr, ZnakiNaToryIPolaczenie)
{
    TPKW d;
    Rozjazd(d);
    TPKWStanZwr st = d.ZwrStan(0);
    st.Kolor6 = {kCzerwony, -2};
    st.Kolor7 = {kZielony, -2};
    st.Wartosc1 = 4;
    st.Wartosc2 = 5;
    st.Znacznik2 = true;
    st.Znacznik3 = true;
    d.ZwrUstawStan(0, st);
    // Root and the second branch get the marks; the first branch loses its
    // mark colours and keeps its values.
    EXPECT_EQ(d.TorStan(0).Kolor2, (TPKWParaKolorow{kCzerwony, -2}));
    EXPECT_EQ(d.TorStan(0).Kolor3, (TPKWParaKolorow{kZielony, -2}));
    EXPECT_EQ(d.TorStan(0).Wartosc2, 5);
    EXPECT_EQ(d.TorStan(2).Wartosc1, 4);
    EXPECT_EQ(d.TorStan(1).Kolor2, kBrak);
    EXPECT_EQ(d.TorStan(1).Wartosc1, 0);
    // The root's body mark lines and the diagonal branch's start piece mark
    // lines meet where the lines through their end segments cross.
    EXPECT_EQ(d.TorDane(0).ZnakCiala[0].back(), (TPoint{-2, -6}));
    EXPECT_EQ(d.TorDane(2).ZnakPocz[0].front(), (TPoint{-2, -6}));
    EXPECT_EQ(d.TorDane(0).ZnakCiala[1].back(), (TPoint{3, 5}));
    EXPECT_EQ(d.TorDane(2).ZnakPocz[1].front(), (TPoint{3, 5}));
    // The reference copies stay; the same state again gives the same lines.
    EXPECT_EQ(d.TorDane(0).ZnakWzor[0].back(), (TPoint{0, -6}));
    d.ZwrUstawStan(0, st);
    EXPECT_EQ(d.TorDane(0).ZnakCiala[0].back(), (TPoint{-2, -6}));
    // A rebuild of the geometry puts the marks on again.
    d.PrzeliczGeometrie(true, 16);
    EXPECT_EQ(d.TorDane(2).ZnakPocz[1].front(), (TPoint{3, 5}));

    // Marks on the first branch, parallel to the root: the ends go back to
    // their reference points.
    st.Znacznik1 = true;
    d.ZwrUstawStan(0, st);
    EXPECT_EQ(d.TorDane(0).ZnakCiala[0].back(), (TPoint{0, -6}));
    EXPECT_EQ(d.TorDane(1).ZnakPocz[0].front(), (TPoint{0, -6}));

    // No marks on the root: its values become -1.
    st.Znacznik3 = false;
    d.ZwrUstawStan(0, st);
    EXPECT_EQ(d.TorStan(0).Wartosc1, -1);
    EXPECT_EQ(d.TorStan(0).Kolor2, kBrak);
}

TEST(PKWStanySkr, ZnakiZwrotnicySprzezonej)
{
    // Two coupled sets at the origin, neither with a root: the marked branch
    // of the other set stands in for the root.
    TPKW d;
    Z(d, {0, 0}, {5, 0}, {5, 5});
    Z(d, {0, 0}, {-5, 0}, {-5, 5});
    T(d, {0, 0, 10, 0});
    T(d, {0, 0, 10, 10});
    T(d, {0, 0, -10, 0});
    T(d, {0, 0, -10, 10});
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    ASSERT_EQ(d.ZwrDane(1).Tor2, 3);
    TPKWStanZwr k = d.ZwrStan(1);
    k.Znacznik2 = true;
    d.ZwrUstawStan(1, k);
    TPKWStanZwr st = d.ZwrStan(0);
    st.Kolor6 = {kCzerwony, -2};
    st.Znacznik2 = true;
    d.ZwrUstawStan(0, st);
    // Track 3 leaves up and left, track 1 up and right; the first mark line
    // of either lies above it, and the two meet above the vertex.
    EXPECT_EQ(d.TorDane(3).ZnakPocz[0].front(), (TPoint{0, -8}));
    EXPECT_EQ(d.TorDane(1).ZnakPocz[0].front(), (TPoint{0, -8}));
    EXPECT_EQ(d.TorDane(3).ZnakWzor[2].front(), (TPoint{4, -4}));
}

TEST(PKWStanySkr, Wykolejnice)
{
    struct TPrzypadek {
        const char* Opis;
        bool Kwbk;
        TPKWStanSkrZW s;
        TPKWParaKolorow Zmk, TorOtw, KwbkK;
        TColor Tory;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"default: zmk in the default colour", false, TPKW::ZwrStanSkrDomyslny(), {kDom, -2}, kBrak, kBrak, kDom},
        {"open with an occupied track", false, Zwr({2}, {1}), kBrak, {kCzerwony, -2}, kBrak, kCzerwony},
        {"fault without kwbk: every part", false, Zwr({0}, {}), {kBialy, -2}, {kBialy, -2}, kBrak, kDom},
        {"fault with kwbk: only kwbk", true, Zwr({0}, {}), kBrak, kBrak, {kBialy, -2}, kDom},
        {"closed with kwbk", true, Zwr({1}, {3}), {kZielony, -2}, kBrak, kBrak, kZielony},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        std::vector<std::string> Czesci = {"tor", "zmk", "otw"};
        if (p.Kwbk)
            Czesci.push_back("kwbk");
        Szablon(d, "wk", Czesci);
        W(d, {0, 0}, {1, 0}).SzSymb2 = "wk";
        T(d, {-10, 0, 0, 0});
        T(d, {0, 0, 10, 0});
        d.BudujTopologie();
        d.PrzeliczGeometrie(true, 16);
        d.WkUstawStanSkr(0, p.s);
        const TPKWStanSymb st = d.WkStanSymb(0);
        EXPECT_EQ(st.PLinie[1].Wypelnienie, p.Zmk);
        EXPECT_EQ(st.PLinie[0].Wypelnienie, p.TorOtw);
        EXPECT_EQ(st.PLinie[2].Wypelnienie, p.TorOtw);
        if (p.Kwbk) {
            EXPECT_EQ(st.PLinie[3].Wypelnienie, p.KwbkK);
        }
        // Both tracks take the track short state, nothing cleared.
        EXPECT_EQ(d.TorStan(0).Kolor1.Kolor, p.Tory);
        EXPECT_EQ(d.TorStan(1).Kolor1.Kolor, p.Tory);
        EXPECT_EQ(d.WkDane(0).StanSkr, p.s);
    }
    // A template without "otw": no part changes, the tracks still do.
    TPKW d;
    Szablon(d, "wk", {"tor", "zmk"});
    W(d, {0, 0}, {1, 0}).SzSymb2 = "wk";
    T(d, {0, 0, 10, 0});
    d.BudujTopologie();
    d.PrzeliczGeometrie(true, 16);
    d.WkUstawStanSkr(0, Zwr({1}, {1}));
    EXPECT_EQ(d.WkStanSymb(0).PLinie[1].Wypelnienie, kBrak);
    EXPECT_EQ(d.TorStan(0).Kolor1.Kolor, kCzerwony);
}

TPKWStanSkrSygn Sygn(std::initializer_list<int32_t> Flagi)
{
    TPKWStanSkrSygn s;
    for (int32_t f : Flagi)
        s.s[f] = true;
    return s;
}

TEST(PKWStanySkr, Sygnaly)
{
    const struct {
        const char* Opis;
        TPKWStanSkrSygn s;
        TPKWParaKolorow Kolor;
    } Przypadki[] = {
        {"white", Sygn({0, 2}), {kBialy, -2}},
        {"white blinking", Sygn({1, 2}), {kBialy, -1}},
        {"green over red", Sygn({2, 4}), {kZielony, -2}},
        {"yellow", Sygn({3, 6}), {kZolty, -2}},
        {"red blinking", Sygn({6, 4}), {kCzerwony, -1}},
        {"magenta", Sygn({7, 8}), {kFiolet, -2}},
        {"teal", Sygn({8, 4}), {kMorski, -2}},
        {"red over dark red", Sygn({4, 5}), {kCzerwony, -2}},
        {"dark red", Sygn({5}), {kBordo, -2}},
        {"nothing: default", Sygn({}), {kDom, -2}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        Szablon(d, "sem", {"tlo", "syg", "sygm"});
        Szablon(d, "semm", {"sygm"});
        Szablon(d, "inny", {"tlo"});
        S(d, 0, {0, 0}, {1, 0}).SzSymb2 = "sem";
        S(d, 0, {5, 0}, {6, 0}).SzSymb2 = "semm";
        S(d, 0, {9, 0}, {10, 0}).SzSymb2 = "inny";
        d.PrzeliczGeometrie(true, 16);
        for (int32_t i = 0; i < 3; ++i)
            d.SygnUstawStanSkr(i, p.s);
        EXPECT_EQ(d.SygnStanSymb(0).PLinie[1].Wypelnienie, p.Kolor);
        EXPECT_EQ(d.SygnStanSymb(0).PLinie[2].Wypelnienie, p.Kolor);
        EXPECT_EQ(d.SygnStanSymb(0).PLinie[0].Wypelnienie, kBrak);
        EXPECT_EQ(d.SygnStanSymb(1).PLinie[0].Wypelnienie, p.Kolor);
        EXPECT_EQ(d.SygnStanSymb(2).PLinie[0].Wypelnienie, kBrak);
        EXPECT_EQ(d.SygnDane(2).StanSkr, p.s);
        EXPECT_EQ(d.JestMiganie(), p.Kolor.Drugi == -1);
    }
}

TPKWStanSkrBlok Blok(std::initializer_list<int32_t> Flagi)
{
    TPKWStanSkrBlok s;
    for (int32_t f : Flagi)
        s.k[f] = true;
    return s;
}

TEST(PKWStanySkr, Blokady)
{
    const TPKWParaKolorow D{kDom, -2};
    const TPKWParaKolorow Zol{kZolty, -2};
    const TPKWParaKolorow Ciem{-1, -2};
    // Parts in template order: stprz, stodj, prprz, prodj, prsr.
    const struct {
        const char* Opis;
        TPKWStanSkrBlok k;
        TPKWParaKolorow c[5];
    } Przypadki[] = {
        {"nothing", Blok({}), {D, D, kBrak, kBrak, D}},
        {"fault", Blok({0, 3}), {{kBialy, -2}, {kBialy, -2}, kBrak, kBrak, {kBialy, -2}}},
        {"receiving", Blok({3}), {Zol, Ciem, Zol, kBrak, Ciem}},
        {"receiving wins over sending", Blok({2, 3}), {Zol, Ciem, Zol, kBrak, Ciem}},
        {"receiving, magenta then red", Blok({3, 7, 5}), {{kCzerwony, -2}, Ciem, {kCzerwony, -2}, kBrak, Ciem}},
        {"receiving, the route red", Blok({3, 4}), {Zol, Ciem, {kCzerwony, -2}, kBrak, Ciem}},
        {"receiving, both blinking", Blok({3, 1, 6}), {{kZolty, -1}, Ciem, {kZolty, -1}, kBrak, Ciem}},
        {"sending", Blok({2}), {Ciem, Zol, kBrak, Zol, Ciem}},
        {"sending, magenta, the route blinking", Blok({2, 7, 6}), {Ciem, {kFiolet, -2}, kBrak, {kFiolet, -1}, Ciem}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        Szablon(d, "blok", {"stprz", "stodj", "prprz", "prodj", "prsr"});
        B(d, {0, 0}, {1, 0}).SzSymb2 = "blok";
        d.PrzeliczGeometrie(true, 16);
        d.BlokUstawStanSkr(0, p.k);
        const TPKWStanSymb st = d.BlokStanSymb(0);
        for (int32_t c = 0; c < 5; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(st.PLinie[c].Wypelnienie, p.c[c]);
        }
    }
    // A template without all five parts is left alone.
    TPKW d;
    Szablon(d, "blok", {"stprz", "stodj", "prprz", "prodj"});
    B(d, {0, 0}, {1, 0}).SzSymb2 = "blok";
    d.PrzeliczGeometrie(true, 16);
    d.BlokUstawStanSkr(0, Blok({3}));
    EXPECT_EQ(d.BlokStanSymb(0).PLinie[0].Wypelnienie, kBrak);
    EXPECT_EQ(d.BlokDane(0).StanSkr, Blok({3}));
}

TEST(PKWStanySkr, Przejazdy)
{
    const struct {
        const char* Opis;
        std::array<bool, 4> p;
        TPKWParaKolorow Obszar, Koniec;
    } Przypadki[] = {
        {"fault", {true, true, true, true}, {kBialy, -2}, {kBialy, -2}},
        {"closed and locked", {false, false, true, true}, {kDom, -2}, {kZolty, -2}},
        {"closed", {false, true, true, false}, {kDom, -2}, {kDom, -2}},
        {"open (the default)", {false, true, false, false}, {kFiolet, -2}, {kFiolet, -2}},
        {"nothing known: blinking", {false, false, false, false}, {kFiolet, -1}, {kFiolet, -1}},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        Szablon(d, "prz", {"tlo", "koniec"});
        TPKWPrzej& x = P(d, {0, 0, 10, 0});
        x.SzSymb[1] = "prz";
        x.SzSymb[3] = "prz";
        d.PrzeliczGeometrie(true, 16);
        TPKWStanSkrPrzej s;
        s.p = p.p;
        d.PrzejUstawStanSkr(0, s);
        EXPECT_EQ(d.PrzejStanObszaru(0).Obszar, p.Obszar);
        EXPECT_EQ(d.PrzejStanSymb(0, 1).PLinie[1].Wypelnienie, p.Koniec);
        EXPECT_EQ(d.PrzejStanSymb(0, 2).PLinie[1].Wypelnienie, p.Koniec);
        EXPECT_EQ(d.PrzejStanSymb(0, 2).PLinie[0].Wypelnienie, kBrak);
        EXPECT_EQ(d.JestMiganie(), p.Obszar.Drugi == -1);
        // The steady state after a blinking one clears the blink flag.
        d.PrzejUstawStanSkr(0, TPKW::PrzejStanSkrDomyslny());
        EXPECT_FALSE(d.JestMiganie());
    }
    // One side without a template: the stored state only.
    TPKW d;
    Szablon(d, "prz", {"koniec"});
    P(d, {0, 0, 10, 0}).SzSymb[1] = "prz";
    d.PrzeliczGeometrie(true, 16);
    TPKWStanSkrPrzej s;
    s.p = {true, false, false, false};
    d.PrzejUstawStanSkr(0, s);
    EXPECT_EQ(d.PrzejStanObszaru(0).Obszar, (TPKWParaKolorow{kFiolet, -2}));
    EXPECT_EQ(d.PrzejDane(0).StanSkr, s);
}

}  // namespace pkw_stany_skr_test
