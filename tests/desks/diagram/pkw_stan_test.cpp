// The diagram's saved state: the byte layout (counts with polylines before
// texts, the 128-byte points block with its zero padding, the shadows only
// when the telegram is ready), the round trip of every kind, the refusals
// (another shape, another readiness, another part count, an early end)
// that leave the diagram as it was, and elements added after the telegram
// was initialised.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_stan_test {

using Bajty = std::vector<uint8_t>;

int32_t Int(const Bajty& b, size_t at)
{
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

Bajty Zapisz(TPKW& d)
{
    TMemoryStream m;
    d.ZapisStanu(m);
    return m.Bytes();
}

bool Odczytaj(TPKW& d, const Bajty& b)
{
    TMemoryStream m(b);
    return d.OdczytStanu(m);
}

// One element of each kind (two tracks), with symbol states of a few parts
// and one template; Extra adds one more track.
void Zbuduj(TPKW& d, bool Extra = false, size_t PLinieSymbolu = 1)
{
    TOUArrayOfString Sym = {"wersja sym 1 utf8", "plinia a 2 0 0 4 0 -3 -2 -1 -2 0 1 8"};
    d.SzSymbWczytaj("s", Sym, 1, 1, 0, 0);
    pkw_wspolne::T(d, {0, 0, 1, 0});
    pkw_wspolne::T(d, {1, 0, 2, 0});
    if (Extra)
        pkw_wspolne::T(d, {2, 0, 3, 0});
    pkw_wspolne::Z(d, {0, 0}, {1, 0}, {1, 1});
    d.WkDodaj().StanSymb = TPKW::StanSymbDomyslny(1, 1, 1);
    d.SygnDodaj().StanSymb = TPKW::StanSymbDomyslny(2, 1, 0);
    d.BlokDodaj().StanSymb = TPKW::StanSymbDomyslny(1, 0, 0);
    TPKWPrzej& p = d.PrzejDodaj();
    p.StanSymb1 = TPKW::StanSymbDomyslny(0, 1, 0);
    p.StanSymb2 = TPKW::StanSymbDomyslny(0, 2, 1);
    d.OpisDodaj();
    d.OpisDodaj();
    d.PLiniaDodaj();
    d.SymbolDodaj().StanSymb = TPKW::StanSymbDomyslny(static_cast<int32_t>(PLinieSymbolu), 0, 1);
}

// Changes every kind's display state, selection and short state.
void Zmien(TPKW& d, TColor c)
{
    TPKWStanSkrToru st;
    st.b[1] = true;
    st.Opis = "zaj";
    d.TorUstawStanSkr(1, st);
    TPKWStanToru t = d.TorStan(0);
    t.Kolor3 = {c, 0xFFFFFF};
    t.Opis = "Tor ł";
    d.TorUstawStan(0, t);
    d.TorZaznacz(1, true);
    TPKWStanSkrZW sz;
    sz.z[3] = true;
    d.ZwrUstawStanSkr(0, sz);
    TPKWStanZwr z = d.ZwrStan(0);
    z.Flaga5 = true;
    z.Kolor12 = {c, -2};
    d.ZwrUstawStan(0, z);
    d.ZwrZaznacz(0, true);
    TPKWStanSymb w = d.WkStanSymb(0);
    w.Opisy[0].Tekst = "Wk";
    w.Kola[0].Grubosc = 3;
    d.WkUstawStanSymb(0, w);
    d.WkUstawStanSkr(0, sz);
    TPKWStanSkrSygn ss;
    ss.s[8] = true;
    d.SygnUstawStanSkr(0, ss);
    TPKWStanSymb s = d.SygnStanSymb(0);
    s.PLinie[1].Kreska = 7;
    d.SygnUstawStanSymb(0, s);
    TPKWStanSkrBlok sb;
    sb.k[2] = true;
    d.BlokUstawStanSkr(0, sb);
    d.BlokZaznacz(0, true);
    TPKWStanSkrPrzej sp;
    sp.p[3] = true;
    d.PrzejUstawStanSkr(0, sp);
    TPKWStanSymb p2 = d.PrzejStanSymb(0, 2);
    p2.Opisy[0].Podkreslony = true;
    d.PrzejUstawStanSymb(0, 2, p2);
    TPKWStanObszaru o = d.PrzejStanObszaru(0);
    o.KreskaSzlabanow = 5;
    d.PrzejUstawStanObszaru(0, o);
    TPKWStanOpis op = d.OpisStan(1);
    op.Tekst = "Olszanka";
    op.Kolor2 = {c, -2};
    d.OpisUstawStan(1, op);
    d.SymbolUstawUkryty(0, true);
    d.SymbolZaznacz(0, true);
}

TEST(PKWStan, UkladBajtowPunktowIKolejnoscLiczb)
{
    TPKW d;
    pkw_wspolne::Z(d, {0, 0}, {1, 0}, {1, 1});
    for (int i = 0; i < 2; ++i)
        d.PLiniaDodaj();
    for (int i = 0; i < 3; ++i)
        d.OpisDodaj();
    TPKWStanZwr z = d.ZwrStan(0);
    z.Kolor1 = {0x11, 0x12};
    z.Flaga1 = true;
    z.Flaga5 = true;
    z.Kolor6 = {0x66, -2};
    z.Znacznik3 = true;
    z.Kolor8 = {0x88, -2};
    z.Nazwa.Ramka = 0x99;
    d.ZwrUstawStan(0, z);
    const Bajty b = Zapisz(d);
    // Tracks, points, derailers, signals, blocks, crossings, polylines,
    // texts, symbols, templates.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(Int(b, 4 * i), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 2, 3, 0, 0}[i])) << i;
    EXPECT_EQ(b[40], 0);  // telegram not ready
    const size_t P = 41;  // the points block
    EXPECT_EQ(Int(b, P), 0x11);
    EXPECT_EQ(Int(b, P + 4), 0x12);
    EXPECT_EQ(Bajty(b.begin() + P + 40, b.begin() + P + 48), (Bajty{1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Int(b, P + 48), 0x66);
    EXPECT_EQ(Bajty(b.begin() + P + 72, b.begin() + P + 76), (Bajty{0, 0, 1, 0}));
    EXPECT_EQ(Int(b, P + 76), 0x88);
    EXPECT_EQ(Int(b, P + 124), 0x99);
    // The short points block: 8 flags (the second set by default), 7 track
    // flags, an empty text as the count 0; then selected.
    const size_t S = P + 128;
    EXPECT_EQ(Bajty(b.begin() + S, b.begin() + S + 8), (Bajty{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Int(b, S + 15), 0);
    EXPECT_EQ(b[S + 19], 0);
    // Texts (each: empty text, 3 bytes, 6 int32, selected), then polylines
    // (24 bytes and selected), then the blink flag; nothing after it.
    const size_t T = S + 20;
    EXPECT_EQ(b.size(), T + 3 * (4 + 3 + 24 + 1) + 2 * (24 + 1) + 1);

    // Ready, the shadows follow the blink flag: points 1 + 128 bytes, texts
    // 1 + 4 + 3 + 24, polylines 1 + 24.
    d.TxPowtInicjuj();
    const Bajty g = Zapisz(d);
    EXPECT_EQ(g[40], 1);
    EXPECT_EQ(g.size(), b.size() + 129 + 3 * 32 + 2 * 25);
    EXPECT_EQ(Int(g, b.size() + 1), 0x11);  // the points shadow's state
}

TEST(PKWStan, ZapisIOdczytWszystkichRodzajow)
{
    TPKW a;
    Zbuduj(a);
    a.TxPowtInicjuj();
    Zmien(a, 0x0000FF);  // sent nothing yet: shadows differ from states
    std::vector<TOUArrayOfByte> w;
    a.OnTxPowt = [&w](TPKW*, const TOUArrayOfByte& t) { w.push_back(t); };
    EXPECT_TRUE(a.JestMiganie());
    const Bajty Stan = Zapisz(a);

    TPKW b;
    Zbuduj(b);
    b.TxPowtInicjuj();
    ASSERT_TRUE(Odczytaj(b, Stan));
    EXPECT_EQ(Zapisz(b), Stan);
    EXPECT_TRUE(b.JestMiganie());
    EXPECT_EQ(b.CienieTelegramu(), a.CienieTelegramu());
    for (int32_t i = 0; i < a.TorLiczba(); ++i) {
        EXPECT_EQ(b.TorStan(i), a.TorStan(i));
        EXPECT_EQ(b.TorZaznaczony(i), a.TorZaznaczony(i));
        EXPECT_EQ(b.Tory()[i].StanSkr, a.Tory()[i].StanSkr);
    }
    EXPECT_EQ(b.ZwrStan(0), a.ZwrStan(0));
    EXPECT_EQ(b.ZwrStanSkr(0), a.ZwrStanSkr(0));
    EXPECT_EQ(b.WkStanSymb(0), a.WkStanSymb(0));
    EXPECT_EQ(b.Wykolejnice()[0].StanSkr, a.Wykolejnice()[0].StanSkr);
    EXPECT_EQ(b.SygnStanSymb(0), a.SygnStanSymb(0));
    EXPECT_EQ(b.Sygnaly()[0].StanSkr, a.Sygnaly()[0].StanSkr);
    EXPECT_TRUE(b.BlokZaznaczony(0));
    EXPECT_EQ(b.Bloki()[0].StanSkr, a.Bloki()[0].StanSkr);
    EXPECT_EQ(b.PrzejStanSymb(0, 2), a.PrzejStanSymb(0, 2));
    EXPECT_EQ(b.PrzejStanObszaru(0), a.PrzejStanObszaru(0));
    EXPECT_EQ(b.Przejazdy()[0].StanSkr, a.Przejazdy()[0].StanSkr);
    EXPECT_EQ(b.OpisStan(1), a.OpisStan(1));
    EXPECT_TRUE(b.SymbolUkryty(0));
    EXPECT_TRUE(b.SymbolZaznaczony(0));

    // Both send the same differences from the restored shadows.
    std::vector<TOUArrayOfByte> wb;
    b.OnTxPowt = [&wb](TPKW*, const TOUArrayOfByte& t) { wb.push_back(t); };
    a.TxPowtWyslij();
    b.TxPowtWyslij();
    EXPECT_GT(w.size(), 5u);
    EXPECT_EQ(wb, w);
}

TEST(PKWStan, OdmowaZostawiaDiagramBezZmian)
{
    TPKW Wzor;
    Zbuduj(Wzor);
    Wzor.TxPowtInicjuj();
    Zmien(Wzor, 0x00FF00);
    const Bajty Stan = Zapisz(Wzor);
    TPKW NieGotowy;
    Zbuduj(NieGotowy);
    const Bajty StanNieGotowy = Zapisz(NieGotowy);

    struct TPrzypadek {
        const char* Opis;
        std::function<void(TPKW&)> Buduj;
        Bajty Strumien;
    };
    const std::vector<TPrzypadek> Przypadki = {
        {"one more track: the first count differs",
         [](TPKW& d) {
             Zbuduj(d, true);
             d.TxPowtInicjuj();
         },
         Stan},
        {"a state saved before the telegram was initialised",
         [](TPKW& d) {
             Zbuduj(d);
             d.TxPowtInicjuj();
         },
         StanNieGotowy},
        {"a diagram whose telegram is not initialised", [](TPKW& d) { Zbuduj(d); }, Stan},
        {"the symbol's template gained a polyline part",
         [](TPKW& d) {
             Zbuduj(d, false, 2);
             d.TxPowtInicjuj();
         },
         Stan},
        {"one template more",
         [](TPKW& d) {
             Zbuduj(d);
             TOUArrayOfString Sym = {"wersja sym 1 utf8"};
             d.SzSymbWczytaj("t", Sym, 1, 1, 0, 0);
             d.TxPowtInicjuj();
         },
         Stan},
        {"a text's byte count beyond the end",
         [](TPKW& d) {
             Zbuduj(d);
             d.TxPowtInicjuj();
         },
         [&Stan] {
             // The first track's label text: after the 10 counts, the ready
             // flag and 17 int32 and a byte of the track's state.
             Bajty b = Stan;
             const size_t at = 41 + 4 * 16 + 1;
             b[at + 3] = 0x40;
             return b;
         }()},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        TPKW d;
        p.Buduj(d);
        Zmien(d, 0x123456);
        const Bajty Przed = Zapisz(d);
        EXPECT_FALSE(Odczytaj(d, p.Strumien));
        EXPECT_EQ(Zapisz(d), Przed);
    }

    // Every early end of a good state is refused and changes nothing.
    TPKW d;
    Zbuduj(d);
    d.TxPowtInicjuj();
    const Bajty Przed = Zapisz(d);
    for (size_t n = 0; n < Stan.size(); ++n) {
        if (Odczytaj(d, Bajty(Stan.begin(), Stan.begin() + static_cast<std::ptrdiff_t>(n)))) {
            ADD_FAILURE() << "a state cut at " << n << " bytes was read";
            break;
        }
    }
    EXPECT_EQ(Zapisz(d), Przed);
    EXPECT_TRUE(Odczytaj(d, Stan));
}

TEST(PKWStan, ElementDodanyPoInicjowaniuMaCienZBiezacegoStanu)
{
    TPKW a;
    Zbuduj(a);
    a.TxPowtInicjuj();
    pkw_wspolne::T(a, {5, 0, 6, 0});
    a.TorZaznacz(2, true);
    const Bajty Stan = Zapisz(a);

    TPKW b;
    Zbuduj(b, true);
    b.TxPowtInicjuj();
    ASSERT_TRUE(Odczytaj(b, Stan));
    EXPECT_TRUE(b.TorZaznaczony(2));
    // The shadow written for the late track is its state at the save.
    ASSERT_EQ(b.CienieTelegramu().Tory.size(), 3u);
    EXPECT_TRUE(b.CienieTelegramu().Tory[2].Zaznaczony);
    EXPECT_EQ(b.CienieTelegramu().Tory[2].Stan, a.TorStan(2));
}

}  // namespace pkw_stan_test
