// The state telegram: the header with the layout signature, one telegram
// per changed element with per-field flags and one-byte unchanged groups,
// symbol-state lists with part indices, what is never sent, and the
// readiness rules. Whole telegrams are compared byte for byte.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_telegram_test {

using Bajty = std::vector<uint8_t>;

TPKWStanSymb StanSymb(size_t PLinie, size_t Kola, size_t Opisy)
{
    return TPKW::StanSymbDomyslny(static_cast<int32_t>(PLinie), static_cast<int32_t>(Kola),
                                  static_cast<int32_t>(Opisy));
}

// A diagram of 10 tracks (track 9 of type 7), 4 points, a derailer, 2
// signals, a block, a crossing, a text, a polyline and a symbol; its
// telegram initialised and every telegram recorded.
struct TUklad {
    TPKW d;
    std::vector<Bajty> Wyslane;

    TUklad()
    {
        for (int i = 0; i < 10; ++i)
            pkw_wspolne::T(d, {static_cast<float>(i), 0, static_cast<float>(i) + 1, 0}, i == 9 ? 7 : 0);
        for (int i = 0; i < 4; ++i)
            pkw_wspolne::Z(d, {0, 0}, {1, 0}, {1, 1});
        d.WkDodaj().StanSymb = StanSymb(1, 1, 1);
        for (int i = 0; i < 2; ++i)
            d.SygnDodaj().StanSymb = StanSymb(2, 0, 0);
        d.BlokDodaj().StanSymb = StanSymb(1, 0, 0);
        TPKWPrzej& p = d.PrzejDodaj();
        p.StanSymb1 = StanSymb(0, 1, 0);
        p.StanSymb2 = StanSymb(0, 3, 0);
        d.OpisDodaj();
        d.PLiniaDodaj();
        d.SymbolDodaj().StanSymb = StanSymb(0, 0, 2);
        d.OnTxPowt = [this](TPKW* Nadawca, const TOUArrayOfByte& b) {
            EXPECT_EQ(Nadawca, &d);
            Wyslane.push_back(b);
        };
        d.TxPowtInicjuj();
    }

    // The telegrams of one send after the header was sent.
    std::vector<Bajty> Wyslij()
    {
        Wyslane.clear();
        d.TxPowtWyslij();
        return Wyslane;
    }
};

// A little-endian int32 as four bytes.
Bajty I(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}

Bajty Sklej(std::initializer_list<Bajty> Czesci)
{
    Bajty w;
    for (const Bajty& c : Czesci)
        w.insert(w.end(), c.begin(), c.end());
    return w;
}

TEST(PKWTelegram, NaglowekRazZSygnaturaUkladu)
{
    TPKW d;
    for (int i = 0; i < 10; ++i)
        pkw_wspolne::T(d, {0, 0, 1, 0});
    for (int i = 0; i < 4; ++i)
        pkw_wspolne::Z(d, {0, 0}, {1, 0}, {1, 1});
    for (int i = 0; i < 2; ++i)
        d.SygnDodaj();
    std::vector<Bajty> w;
    d.OnTxPowt = [&w](TPKW*, const TOUArrayOfByte& b) { w.push_back(b); };
    d.TxPowtInicjuj();
    d.TxPowtWyslij();
    d.TxPowtWyslij();
    // 2 x 10 + 3 x 4 + 5 x 2 = 42; nothing changed, so nothing else.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], (Bajty{0, 42, 0}));

    // The signature is taken modulo 65536: 33000 texts give 264000.
    TPKW duzy;
    for (int i = 0; i < 33000; ++i)
        duzy.OpisDodaj();
    EXPECT_EQ(duzy.SygnaturaUkladu(), 264000 % 65536);
}

TEST(PKWTelegram, ZmianyElementowBajtPoBajcie)
{
    const TColor Cz = 0x0000FF;
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TPKW&)> Zmien;
        std::vector<Bajty> Oczekiwane;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"selection of track 3 alone: the flag, then five unchanged groups",
         [](TPKW& d) { d.TorZaznacz(3, true); },
         {{1, 3, 0, 1, 1, 0, 0, 0, 0, 0}}},
        {"the colour of track 2 alone",
         [&](TPKW& d) {
             TPKWStanToru s = d.TorStan(2);
             s.Kolor1.Kolor = Cz;
             d.TorUstawStan(2, s);
         },
         {Sklej({{1, 2, 0, 0, 1, 1}, I(Cz), {0, 0, 0, 0, 0, 0}})}},
        {"a track's label text and label frame: group 4",
         [&](TPKW& d) {
             TPKWStanToru s = d.TorStan(0);
             s.Opis = "Ab";
             s.OpisRamka = Cz;
             d.TorUstawStan(0, s);
         },
         {Sklej({{1, 0, 0, 0, 0, 0, 0, 1, 1}, I(2), {'A', 'b', 0, 0, 0, 0, 0, 0, 0, 1}, I(Cz), {0}})}},
        {"a type-7 track never", [](TPKW& d) { d.TorZaznacz(9, true); }, {}},
        {"points: a flag and the body fill",
         [&](TPKW& d) {
             TPKWStanZwr s = d.ZwrStan(1);
             s.Flaga2 = true;
             s.Kolor9.Kolor = Cz;
             d.ZwrUstawStan(1, s);
         },
         // Setting a points state also recolours its tracks, but these
         // points are linked to none.
         {Sklej({{2, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1}, I(Cz), {0, 0, 0, 0, 0}})}},
        {"a crossing's side-2 circle 2: empty lists, count 1, index 2, its five fields",
         [&](TPKW& d) {
             TPKWStanSymb s = d.PrzejStanSymb(0, 2);
             s.Kola[2].Wypelnienie.Kolor = Cz;
             d.PrzejUstawStanSymb(0, 2, s);
         },
         {Sklej({{6, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 1}, I(Cz), {0, 0, 0, 0}})}},
        {"a signal's second polyline dash",
         [](TPKW& d) {
             TPKWStanSymb s = d.SygnStanSymb(1);
             s.PLinie[1].Kreska = 4;
             d.SygnUstawStanSymb(1, s);
         },
         {Sklej({{4, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1}, I(4), {0, 0, 0, 0}})}},
        {"a text: its text and italics",
         [](TPKW& d) {
             TPKWStanOpis s = d.OpisStan(0);
             s.Tekst = "Jr";
             s.Kursywa = true;
             d.OpisUstawStan(0, s);
         },
         {Sklej({{7, 0, 0, 0, 1}, I(2), {'J', 'r', 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}})}},
        {"a symbol hidden and the text of its text part 1",
         [](TPKW& d) {
             d.SymbolUstawUkryty(0, true);
             TPKWStanSymb s = d.SymbolStanSymb(0);
             s.Opisy[1].Tekst = "x";
             d.SymbolUstawStanSymb(0, s);
         },
         {Sklej({{9, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1}, I(1), {'x', 0}})}},
        {"a derailer's name label colour",
         [&](TPKW& d) {
             TPKWStanNazwy n = d.WkStanNazwy(0);
             n.Tlo = Cz;
             d.WkUstawStanNazwy(0, n);
         },
         {Sklej({{3, 0, 0, 0, 0, 0, 0, 1, 0, 1}, I(Cz), {0}})}},
        {"kinds in their order, whatever the order of the changes",
         [](TPKW& d) {
             d.SymbolZaznacz(0, true);
             d.TorZaznacz(1, true);
             d.SygnZaznacz(0, true);
         },
         {{1, 1, 0, 1, 1, 0, 0, 0, 0, 0}, {4, 0, 0, 1, 1, 0, 0, 0, 0}, {9, 0, 0, 1, 1, 0, 0, 0, 0}}},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TUklad u;
        u.Wyslij();  // the header
        p.Zmien(u.d);
        EXPECT_EQ(u.Wyslij(), p.Oczekiwane);
        // The shadows now hold what was sent.
        EXPECT_TRUE(u.Wyslij().empty());
    }
}

TEST(PKWTelegram, IndeksPowyzej255NaDwochBajtach)
{
    TPKW d;
    for (int i = 0; i < 300; ++i)
        pkw_wspolne::T(d, {0, 0, 1, 0});
    std::vector<Bajty> w;
    d.OnTxPowt = [&w](TPKW*, const TOUArrayOfByte& b) { w.push_back(b); };
    d.TxPowtInicjuj();
    d.TorZaznacz(299, true);
    d.TxPowtWyslij();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1], (Bajty{1, 0x2B, 0x01, 1, 1, 0, 0, 0, 0, 0}));
}

TEST(PKWTelegram, BezZdarzeniaLubPrzedInicjowaniemNicSieNieZmienia)
{
    TUklad u;
    TPKW& d = u.d;
    u.Wyslij();
    // Without the event nothing is sent and the shadows stay.
    TPKWOnTxPowt Zdarzenie = d.OnTxPowt;
    d.OnTxPowt = nullptr;
    d.TorZaznacz(4, true);
    d.TxPowtWyslij();
    EXPECT_FALSE(d.CienieTelegramu().Tory[4].Zaznaczony);
    d.OnTxPowt = Zdarzenie;
    EXPECT_EQ(u.Wyslij(), (std::vector<Bajty>{{1, 4, 0, 1, 1, 0, 0, 0, 0, 0}}));

    // Before the initialisation: nothing, no header; the initialisation
    // takes the states as they are then, once.
    TPKW n;
    pkw_wspolne::T(n, {0, 0, 1, 0});
    std::vector<Bajty> w;
    n.OnTxPowt = [&w](TPKW*, const TOUArrayOfByte& b) { w.push_back(b); };
    n.TorZaznacz(0, true);
    n.TxPowtWyslij();
    EXPECT_TRUE(w.empty());
    EXPECT_FALSE(n.TxPowtGotowy());
    n.TxPowtInicjuj();
    EXPECT_TRUE(n.TxPowtGotowy());
    n.TorZaznacz(0, false);
    n.TxPowtInicjuj();  // already ready: the shadow keeps "selected"
    n.TxPowtWyslij();
    EXPECT_EQ(w, (std::vector<Bajty>{{0, 2, 0}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}}));
}

TEST(PKWTelegram, ElementDodanyPoInicjowaniuNieJestWysylany)
{
    TUklad u;
    u.Wyslij();
    pkw_wspolne::T(u.d, {20, 0, 21, 0});
    u.d.TorZaznacz(10, true);
    u.d.TorZaznacz(8, true);
    EXPECT_EQ(u.Wyslij(), (std::vector<Bajty>{{1, 8, 0, 1, 1, 0, 0, 0, 0, 0}}));
}

}  // namespace pkw_telegram_test
