// The diagram object: a new and a cleared diagram, batches, the drawing
// parameters and their defaults, view options, the blink check, name-label
// defaults and the element access family of every kind.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace pkw_test {

// A symbol state with the given part counts, every part at its default.
TPKWStanSymb StanSymb(size_t PLinie, size_t Kola, size_t Opisy)
{
    // The parts are made by resize, so they are value-initialised, and two calls with the same
    // counts compare equal. The tests of refused writes rely on this: they compare the stored
    // state with a fresh StanSymb(2, 1, 1).
    TPKWStanSymb s;
    s.PLinie.resize(PLinie);
    s.Kola.resize(Kola);
    s.Opisy.resize(Opisy);
    return s;
}

TEST(PKW, NowyDiagram)
{
    TPKW d;
    // The nine counts are added so that one comparison covers every kind. Since no count is
    // negative, a sum of 0 means each of them is 0.
    EXPECT_EQ(d.TorLiczba() + d.ZwrLiczba() + d.WkLiczba() + d.SygnLiczba() + d.BlokLiczba() + d.PrzejLiczba() +
                  d.OpisLiczba() + d.PLiniaLiczba() + d.SymbolLiczba(),
              0);
    EXPECT_EQ(d.SkalaBazowa(), 16.0f);
    // Zoom 0 stands for a diagram whose geometry has not been computed; only a PrzeliczGeometrie
    // call gives it another value in these tests.
    EXPECT_EQ(d.ZoomGeometrii(), 0.0f);
    EXPECT_FALSE(d.ZmianyOtwarte());
    EXPECT_FALSE(d.JestMiganie());
    EXPECT_EQ(d.NazwaPosterunku2(), "");
    EXPECT_EQ(d.AtrybutPosterunku("w"), "");
    EXPECT_EQ(d.NazwaPlikuDXF, "");
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    EXPECT_EQ(d.Parametry(), p);
    EXPECT_TRUE(d.Szablony().empty());
    EXPECT_TRUE(d.Przypisania().empty());
    EXPECT_TRUE(d.RegulyPrzes().empty());
}

TEST(PKW, ParametryDomyslneWKolejnosciPol)
{
    // The types need a check of their own: the braced list below would also compile if these
    // members were double, because widening a float literal is allowed there.
    static_assert(std::is_same_v<decltype(TPKWParametry::PozZnacznikaZwr), float>);
    static_assert(std::is_same_v<decltype(TPKWParametry::PozZnacznikaZwrSprz), float>);
    static_assert(std::is_same_v<decltype(TPKWParametry::CiagZnacznikaZwr), float>);
    static_assert(std::is_same_v<decltype(TPKWParametry::CiagZnacznikaZwrSprz), float>);
    // Written out field by field in declaration order, so a field out of
    // place or a wrong default both fail.
    const TPKWParametry Oczekiwane{
        0, "Tahoma", 8, 0xA0A0A0, 3, 1, 2, 0xA0A0A0, 3, 4, 5, 2, 0, 16, 20, 12, 1, 11, 9, true, true, 0, 0, 3,
        0.273f, 0.727f, 0.0f, 0.0f, 16, 16, 20, 3, 11, 1,
        {10, 0xA0A0A0, 0, false}, true,    // track names: default element colour, background colour
        {10, 0xA0A0A0, -1, false},         // circuit labels
        {10, 0x00FF00, 0, false},          // state labels
        10,                                // gap between name and state label
        {8, 0xA0A0A0, -1, false},          // points and derailers
        {10, 0x00FFFF, -1, false},         // signals
        {10, 0xFFFF00, -1, false},         // signals of types 4, 7, 12
        {10, 0xA0A0A0, -1, false},         // types 2 and 3
        {10, 0xA0A0A0, -1, false},         // type 10
        {10, 0xA0A0A0, -1, false},         // blocks
        {10, 0xA0A0A0, -1, false},         // crossings
        {10, 0xA0A0A0, -1, false},         // spare
    };
    // Two fields are spoilt first, so the comparison fails if ParametryDomyslne only fills in
    // empty fields instead of overwriting the whole record.
    TPKWParametry p;
    p.Czcionka = "x";
    p.SzerToruObw = 99;
    TPKW::ParametryDomyslne(p);
    EXPECT_EQ(p, Oczekiwane);
}

// The font name is limited on the way into the diagram, not in the caller's record. The limit is
// inclusive: 40 bytes come back as the first 32, and a name of exactly 32 bytes comes back whole.
TEST(PKW, UstawParametryTnieCzcionkeDo32Bajtow)
{
    TPKW d;
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    p.Czcionka = std::string(40, 'a');
    // A second field is changed in the same call to show that cutting the name does not stop the
    // other parameters from being taken over.
    p.SzerToruObw = 5;
    d.UstawParametry(p);
    EXPECT_EQ(d.Parametry().Czcionka, std::string(32, 'a'));
    EXPECT_EQ(d.Parametry().SzerToruObw, 5);
    p.Czcionka = std::string(32, 'b');
    d.UstawParametry(p);
    EXPECT_EQ(d.Parametry().Czcionka, std::string(32, 'b'));

    // The background has its own setter, which must change one field only; the track width of 5
    // set earlier is read again to prove that the rest of the parameters stay.
    d.UstawKolorTla(0x123456);
    EXPECT_EQ(d.Parametry().KolorTla, 0x123456);
    EXPECT_EQ(d.Parametry().SzerToruObw, 5);
}

TEST(PKW, SkalaBazowaIRegulyPrzesuniec)
{
    TPKW d;
    // The base scale and the geometry zoom are separate values. Setting the scale computes no
    // geometry, so the zoom remains 0.
    d.UstawSkaleBazowa(12.0f);
    EXPECT_EQ(d.SkalaBazowa(), 12.0f);
    EXPECT_EQ(d.ZoomGeometrii(), 0.0f);

    // The ten integers all differ, so a pair of them stored in each other's fields fails one of
    // the checks below. With this many positional arguments the compiler would not notice such a
    // swap.
    d.RegPrzesDodaj(1, -1, 2, 3, -2, 4, true, false, true, true, false, true, false, true, 5, 6, true, 7, 8);
    d.RegPrzesDodaj(0, 1, 0, 0, 1, 0, false, true, false, false, true, false, true, false, -1, -2, false, 0, 0);
    ASSERT_EQ(d.RegulyPrzes().size(), 2u);
    const TPKWPunktSzToru& r = d.RegulyPrzes()[0];
    EXPECT_EQ(r.Kier1X, 1);
    EXPECT_EQ(r.Kier1Y, -1);
    EXPECT_EQ(r.Kier2X, 2);
    EXPECT_EQ(r.Kier2Y, 3);
    EXPECT_EQ(r.Przes, -2);
    EXPECT_EQ(r.SzerZlacza, 4);
    EXPECT_TRUE(r.LustroX);
    EXPECT_FALSE(r.LustroY);
    EXPECT_TRUE(r.Obrot);
    EXPECT_TRUE(r.Warstwa1);
    EXPECT_FALSE(r.Warstwa2);
    EXPECT_TRUE(r.Warstwa3);
    EXPECT_FALSE(r.TylkoWierzch);
    EXPECT_TRUE(r.TylkoKorzen);
    EXPECT_EQ(r.dx, 5);
    EXPECT_EQ(r.dy, 6);
    EXPECT_TRUE(r.Drugi);
    EXPECT_EQ(r.dx2, 7);
    EXPECT_EQ(r.dy2, 8);
    // One field of the second rule is enough to show that rules are kept in the order they were
    // added and that the first was not overwritten.
    EXPECT_EQ(d.RegulyPrzes()[1].dy, -2);
    d.RegPrzesWyczysc();
    EXPECT_TRUE(d.RegulyPrzes().empty());
}

TEST(PKW, WidokDomyslny)
{
    TPKWOpcjeRys o;
    TPKW::WidokDomyslny(o);
    int32_t Wlaczone = 0;
    for (bool f : o.Flaga)
        Wlaczone += f ? 1 : 0;
    // Flags 0 to 6 and 9 to 24: 23 flags.
    EXPECT_EQ(Wlaczone, 23);
    // The count alone can't tell which flags are on. These checks pin the edges of the gap at 7
    // and 8 and the last flag of the upper range, so a range shifted by one fails even with 23
    // flags set.
    EXPECT_FALSE(o.Flaga[7]);
    EXPECT_FALSE(o.Flaga[8]);
    EXPECT_TRUE(o.Flaga[6]);
    EXPECT_TRUE(o.Flaga[9]);
    EXPECT_TRUE(o.Flaga[24]);
}

// Clearing removes the elements but leaves the settings that belong to the diagram as a whole: the
// base scale, the shift rules and the drawing parameters.
TEST(PKW, WyczyscZostawiaRegulyParametryISkale)
{
    TPKW d;
    // The scale is moved away from the 16 of a new diagram; otherwise a Wyczysc that reset it to
    // the default would go unnoticed.
    d.UstawSkaleBazowa(9.0f);
    d.RegPrzesDodaj(1, 0, 0, 0, 1, 0, false, false, false, true, false, false, false, false, 1, 1, false, 0, 0);
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    p.KolorTla = 0x202020;
    d.UstawParametry(p);
    // One element of every kind is appended, so a kind left out of Wyczysc would leave the sum of
    // the counts above 0.
    d.TorDodaj().Nazwa = "t";
    d.ZwrDodaj();
    d.WkDodaj();
    d.SygnDodaj();
    d.BlokDodaj();
    d.PrzejDodaj();
    d.OpisDodaj();
    d.PLiniaDodaj();
    d.SymbolDodaj();
    d.Wyczysc();
    EXPECT_EQ(d.TorLiczba() + d.ZwrLiczba() + d.WkLiczba() + d.SygnLiczba() + d.BlokLiczba() + d.PrzejLiczba() +
                  d.OpisLiczba() + d.PLiniaLiczba() + d.SymbolLiczba(),
              0);
    EXPECT_EQ(d.SkalaBazowa(), 9.0f);
    EXPECT_EQ(d.RegulyPrzes().size(), 1u);
    EXPECT_EQ(d.Parametry().KolorTla, 0x202020);
}

// While a batch is open, PrzeliczGeometrie does not take effect, not even its zoom: the 20 asked
// for inside is dropped, and the zoom is 8 both before and after the batch closes.
TEST(PKW, PartiaZmianWstrzymujePrzeliczenieGeometrii)
{
    TPKW d;
    // The geometry is built once before the batch, so there is a known zoom, 8, for the closing
    // rebuild to use.
    d.PrzeliczGeometrie(false, 8.0f);
    EXPECT_EQ(d.ZoomGeometrii(), 8.0f);
    d.RozpocznijZmiany();
    EXPECT_TRUE(d.ZmianyOtwarte());
    d.PrzeliczGeometrie(true, 20.0f);
    EXPECT_EQ(d.ZoomGeometrii(), 8.0f);
    d.ZakonczZmiany();
    EXPECT_FALSE(d.ZmianyOtwarte());
    // Closing rebuilds at the geometry zoom, not at the one asked for inside.
    EXPECT_EQ(d.ZoomGeometrii(), 8.0f);
    // The same zoom of 20 is accepted once the batch is closed, which shows that the earlier call
    // was held back by the batch and not refused for its value.
    d.PrzeliczGeometrie(false, 20.0f);
    EXPECT_EQ(d.ZoomGeometrii(), 20.0f);
}

TEST(PKW, KopiujStanSymbGleboko)
{
    // The source has 2, 1 and 1 parts and the target 5 of each, so the copy has to shrink the
    // lists as well as assign their members.
    TPKWStanSymb z = StanSymb(2, 1, 1);
    z.Opisy[0].Tekst = "abc";
    z.PLinie[1].Wypelnienie = {0xFF, -1};
    TPKWStanSymb c = StanSymb(5, 5, 5);
    TPKW::KopiujStanSymb(z, c);
    EXPECT_EQ(c, z);
    // Changing the source after the copy shows that the target owns its strings; a shared text
    // would now read "xyz".
    z.Opisy[0].Tekst = "xyz";
    EXPECT_EQ(c.Opisy[0].Tekst, "abc");
    // Copying a state without parts must empty all three lists rather than leave the old parts in
    // place.
    TPKW::KopiujStanSymb(TPKWStanSymb{}, c);
    EXPECT_TRUE(c.PLinie.empty() && c.Kola.empty() && c.Opisy.empty());
}

// ---- Default records and name-label defaults ----

TEST(PKW, RekordyDomyslneBiorKoloryZParametrow)
{
    TPKW d;
    // Each label style gets colours of its own, so a default record that took them from the wrong
    // style is caught by value. The parameters must be set before the reads, since the default
    // records are built from them.
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    p.KolorTla = 0x111111;
    p.KolorDomyslny = 0x222222;
    p.OpisNazwyToru = {10, 0x333333, 0x444444, false};
    p.OpisStanu = {10, 0x555555, 0x666666, false};
    p.OpisZwr = {8, 0x777777, 0x888888, false};
    p.OpisSygn = {8, 0x999999, -1, false};
    p.OpisBloku = {8, 0xAAAAAA, -1, false};
    p.OpisPrzej = {8, 0xBBBBBB, -1, false};
    d.UstawParametry(p);

    // The diagram has no elements yet, so index 0 is out of range and TorDane answers with a
    // default record. The same holds for the other reads up to the first ZwrDodaj.
    const TPKWTor t = d.TorDane(0);
    EXPECT_EQ(t.Stan.Kolor1, (TPKWParaKolorow{0x222222, -2}));
    // In a pair, -2 as the second value means that there is no alternate colour, so a default
    // state never blinks; -1 in the first place stands for no colour.
    EXPECT_EQ(t.Stan.Kolor2, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(t.Stan.Nazwa, (TPKWStanNazwy{0x333333, 0x444444, -1}));
    EXPECT_EQ(t.Stan.OpisKolor, (TPKWParaKolorow{0x555555, -2}));
    EXPECT_EQ(t.Stan.OpisTlo, (TPKWParaKolorow{0x666666, -2}));
    EXPECT_EQ(t.Stan.OpisRamka, -1);
    // The joints start in the background colour, unlike the track itself, which starts in the
    // default element colour.
    for (TColor k : t.KoloryZlaczy)
        EXPECT_EQ(k, 0x111111);
    EXPECT_EQ(t.KoloryOdcPocz, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(t.TorPocz, -1);
    EXPECT_EQ(t.StanSkr, TPKWStanSkrToru{});

    const TPKWStanZwr z = d.ZwrStan(0);
    EXPECT_EQ(z.Kolor1, (TPKWParaKolorow{0x222222, -2}));
    EXPECT_EQ(z.Kolor2, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(z.Kolor3, (TPKWParaKolorow{0x222222, -2}));
    EXPECT_EQ(z.Kolor4, (TPKWParaKolorow{0x222222, -2}));
    EXPECT_EQ(z.Kolor5, (TPKWParaKolorow{0x222222, -2}));
    EXPECT_EQ(z.Kolor8, (TPKWParaKolorow{-1, -2}));
    EXPECT_EQ(z.Nazwa, (TPKWStanNazwy{0x777777, 0x888888, -1}));
    EXPECT_TRUE(d.ZwrDane(0).StanSkr.z[1]);

    EXPECT_EQ(d.WkDane(0).StanNazwy, (TPKWStanNazwy{0x777777, 0x888888, -1}));
    EXPECT_EQ(d.SygnDane(0).StanNazwy, (TPKWStanNazwy{0x999999, -1, -1}));
    EXPECT_EQ(d.BlokDane(0).StanNazwy, (TPKWStanNazwy{0xAAAAAA, -1, -1}));
    EXPECT_EQ(d.PrzejDane(0).StanNazwy, (TPKWStanNazwy{0xBBBBBB, -1, -1}));
    EXPECT_EQ(d.SygnDane(0).Liczba2, 1.0f);
    // The crossing area has fixed default colours: none of the values set in the parameters above
    // appears here.
    EXPECT_EQ(d.PrzejDane(0).StanObszaru, (TPKWStanObszaru{{0xFF00FF, -2}, {-1, -2}, 0}));
    EXPECT_TRUE(d.PrzejDane(0).StanSkr.p[1]);
    EXPECT_EQ(d.PrzejDane(0).NrSzSymb, (std::array<int32_t, 4>{-1, -1, -1, -1}));

    // A text brings its own font, Arial 8, and the -3 colour codes; it does not take the font name
    // from the parameters, whose default is Tahoma.
    const TPKWOpis o = d.OpisDane(0);
    EXPECT_EQ(o.Elem.Czcionka, "Arial");
    EXPECT_EQ(o.Elem.Rozmiar, 8);
    EXPECT_EQ(o.Elem.Przebieg, 8);
    EXPECT_EQ(o.Kolor1, -3);
    EXPECT_EQ(o.Kolor2, -3);
    EXPECT_EQ(o.Kolor3, -1);
    EXPECT_EQ(o.Stan.Kolor3, (TPKWParaKolorow{-1, -2}));

    const TPKWPLinia l = d.PLiniaDane(0);
    EXPECT_EQ(l.Elem.Przebieg, 8);
    EXPECT_EQ(l.Stan, (TPKWStanPLinia{{-3, -2}, {-1, -2}, 0, 1}));
    const TPKWSymbol s = d.SymbolDane(0);
    EXPECT_EQ(s.SkalaX, 1.0f);
    EXPECT_EQ(s.SkalaY, 1.0f);
    EXPECT_EQ(s.NrSzSymb, -1);

    // A record appended takes the same defaults.
    EXPECT_EQ(d.ZwrDodaj().Stan, z);
    EXPECT_EQ(d.TorDodaj().Stan, t.Stan);
}

// Kinds 2 to 5 select points and derailers, signals, blocks and crossings; 31, 32 and 33 select
// the special signal groups. Any other number, tried here with 9, 0 and -1, gets the style of kind
// 2.
TEST(PKW, StanNazwyDomyslnyWgRodzaju)
{
    TPKW d;
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    // Every style pairs a colour n with a background n + 10, so one number per case is enough to
    // check both fields: kind 31 must give 5 and 15.
    p.OpisZwr = {8, 1, 11, false};
    p.OpisSygn = {8, 2, 12, false};
    p.OpisBloku = {8, 3, 13, false};
    p.OpisPrzej = {8, 4, 14, false};
    p.OpisSygnWyr = {8, 5, 15, false};
    p.OpisSygn23 = {8, 6, 16, false};
    p.OpisSygn10 = {8, 7, 17, false};
    // The spare style gets colour 8, which no case below expects, so a fallback to it instead of
    // to OpisZwr would show.
    p.OpisZapas = {8, 8, 18, false};
    d.UstawParametry(p);
    const struct {
        int32_t Rodzaj;
        TColor Kolor;
    } Przypadki[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {31, 5}, {32, 6}, {33, 7}, {9, 1}, {0, 1}, {-1, 1}};
    for (const auto& c : Przypadki) {
        SCOPED_TRACE(c.Rodzaj);
        EXPECT_EQ(d.StanNazwyDomyslny(c.Rodzaj), (TPKWStanNazwy{c.Kolor, c.Kolor + 10, -1}));
    }

    // Signal types map onto label kinds: 4, 7 and 12 give 31, types 2 and 3 give 32, type 10 gives
    // 33, and the remaining types tried give the plain kind 3. The distinguished flag is true for
    // exactly the types of kind 31.
    const struct {
        int32_t Typ;
        bool Wyrozniony;
        int32_t Rodzaj;
    } Typy[] = {{0, false, 3},  {1, false, 3},  {2, false, 32}, {3, false, 32}, {4, true, 31},
                {5, false, 3},  {7, true, 31},  {10, false, 33}, {11, false, 3}, {12, true, 31}};
    for (const auto& c : Typy) {
        SCOPED_TRACE(c.Typ);
        EXPECT_EQ(TPKW::SygnTypWyrozniony(c.Typ), c.Wyrozniony);
        EXPECT_EQ(TPKW::RodzajOpisuSygn(c.Typ), c.Rodzaj);
    }
}

// ---- Blink check ----

TEST(PKW, MiganieParyKolorow)
{
    // A pair blinks when its second value is not -2 and differs from the first. So {0xFF, -1}
    // alternates between a colour and none, {-1, 0} does the same the other way round, and two
    // equal values are steady.
    EXPECT_FALSE((TPKWParaKolorow{0xFF, -2}).Miga());
    EXPECT_FALSE((TPKWParaKolorow{0xFF, 0xFF}).Miga());
    EXPECT_TRUE((TPKWParaKolorow{0xFF, -1}).Miga());
    EXPECT_TRUE((TPKWParaKolorow{-1, 0}).Miga());
    EXPECT_FALSE((TPKWParaKolorow{-1, -1}).Miga());
}

// A diagram with one element of every kind; every symbol state has one part
// of each kind.
void JedenKazdego(TPKW& d)
{
    d.TorDodaj();
    d.ZwrDodaj();
    // The parts are put straight into the record, because the state setters refuse a state whose
    // part counts differ from the stored ones; without this the symbol cases could not set
    // anything.
    d.WkDodaj().StanSymb = StanSymb(1, 1, 1);
    d.SygnDodaj().StanSymb = StanSymb(1, 1, 1);
    d.BlokDodaj().StanSymb = StanSymb(1, 1, 1);
    TPKWPrzej& p = d.PrzejDodaj();
    p.StanSymb1 = StanSymb(1, 1, 1);
    p.StanSymb2 = StanSymb(1, 1, 1);
    d.OpisDodaj();
    d.PLiniaDodaj();
    d.SymbolDodaj().StanSymb = StanSymb(1, 1, 1);
}

// Each case changes one colour pair and tells whether the diagram's blink answer must follow. The
// false cases matter as much as the true ones: they fix which pairs the check leaves out.
TEST(PKW, SprawdzMiganiePatrzyNaTePary)
{
    const TPKWParaKolorow M{0xFF, -1};
    struct TPrzypadek {
        const char* Opis;
        std::function<void(TPKW&)> Zmien;
        bool Miga;
    };
    // The member pointer lets one helper serve every colour pair of a track state. It reads the
    // state, replaces a single pair and writes it back, so nothing else can cause the blink.
    auto Tor = [](TPKWParaKolorow TPKWStanToru::*Pole, TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanToru s = d.TorStan(0);
            s.*Pole = k;
            d.TorUstawStan(0, s);
        };
    };
    // JedenKazdego builds no topology, so the points are joined to no track. That is why pairs A
    // to E and the two marks give false here: no track receives them.
    auto Zwr = [](TPKWParaKolorow TPKWStanZwr::*Pole, TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanZwr s = d.ZwrStan(0);
            s.*Pole = k;
            d.ZwrUstawStan(0, s);
        };
    };
    auto Symb = [](std::function<void(TPKWStanSymb&)> f, std::function<TPKWStanSymb(TPKW&)> Czytaj,
                   std::function<void(TPKW&, const TPKWStanSymb&)> Pisz) {
        // The capture has to be by value, as the returned closure is run long after the parameters
        // of Symb are gone.
        return [=](TPKW& d) {
            TPKWStanSymb s = Czytaj(d);
            f(s);
            Pisz(d, s);
        };
    };
    auto WkCzytaj = [](TPKW& d) { return d.WkStanSymb(0); };
    auto WkPisz = [](TPKW& d, const TPKWStanSymb& s) { d.WkUstawStanSymb(0, s); };
    const std::vector<TPrzypadek> Przypadki = {
        {"track colour", Tor(&TPKWStanToru::Kolor1, M), true},
        {"track mark line 1", Tor(&TPKWStanToru::Kolor2, M), true},
        {"track mark line 2", Tor(&TPKWStanToru::Kolor3, M), true},
        {"track area fill", Tor(&TPKWStanToru::Kolor4, M), true},
        {"track circle fill", Tor(&TPKWStanToru::Kolor5, M), true},
        {"track area outline", Tor(&TPKWStanToru::Kolor6, M), true},
        {"track circle outline", Tor(&TPKWStanToru::Kolor7, M), true},
        {"state label text", Tor(&TPKWStanToru::OpisKolor, M), true},
        {"state label background", Tor(&TPKWStanToru::OpisTlo, M), true},
        {"track steady with equal colours", Tor(&TPKWStanToru::Kolor1, {0xFF, 0xFF}), false},
        {"track end piece at start",
         [&](TPKW& d) {
             // The end pieces are set by the points; here on a track
             // appended with them.
             d.TorDodaj().KoloryOdcPocz = M;
             // The pair was written into the record past the setters, which are what keep the
             // blink answer current, so the whole check must be run by hand.
             d.SprawdzMiganie();
         },
         true},
        {"track end piece at end",
         [&](TPKW& d) {
             d.TorDodaj().KoloryOdcKon = M;
             d.SprawdzMiganie();
         },
         true},
        {"points A (copied onto tracks, not counted here)", Zwr(&TPKWStanZwr::Kolor1, M), false},
        {"points B", Zwr(&TPKWStanZwr::Kolor2, M), false},
        {"points C", Zwr(&TPKWStanZwr::Kolor3, M), false},
        {"points D", Zwr(&TPKWStanZwr::Kolor4, M), false},
        {"points E", Zwr(&TPKWStanZwr::Kolor5, M), false},
        {"points mark 1", Zwr(&TPKWStanZwr::Kolor6, M), false},
        {"points mark 2", Zwr(&TPKWStanZwr::Kolor7, M), false},
        {"points F", Zwr(&TPKWStanZwr::Kolor8, M), true},
        {"points body fill", Zwr(&TPKWStanZwr::Kolor9, M), true},
        {"points circle fill", Zwr(&TPKWStanZwr::Kolor10, M), true},
        {"points body outline", Zwr(&TPKWStanZwr::Kolor11, M), true},
        {"points circle outline", Zwr(&TPKWStanZwr::Kolor12, M), true},
        {"text colour 1",
         [&](TPKW& d) {
             TPKWStanOpis s = d.OpisStan(0);
             s.Kolor1 = M;
             d.OpisUstawStan(0, s);
         },
         true},
        {"text colour 3",
         [&](TPKW& d) {
             TPKWStanOpis s = d.OpisStan(0);
             s.Kolor3 = M;
             d.OpisUstawStan(0, s);
         },
         true},
        {"polyline fill",
         [&](TPKW& d) {
             // The polyline is set through its record as well, so the answer changes only after
             // the full check on the next line.
             d.PLiniaDodaj().Stan.Wypelnienie = M;
             d.SprawdzMiganie();
         },
         true},
        {"polyline line",
         [&](TPKW& d) {
             d.PLiniaDodaj().Stan.Linia = M;
             d.SprawdzMiganie();
         },
         true},
        {"derailer polyline fill", Symb([&](TPKWStanSymb& s) { s.PLinie[0].Wypelnienie = M; }, WkCzytaj, WkPisz),
         true},
        {"derailer polyline line", Symb([&](TPKWStanSymb& s) { s.PLinie[0].Linia = M; }, WkCzytaj, WkPisz), true},
        {"derailer circle fill", Symb([&](TPKWStanSymb& s) { s.Kola[0].Wypelnienie = M; }, WkCzytaj, WkPisz),
         true},
        {"derailer circle line", Symb([&](TPKWStanSymb& s) { s.Kola[0].Linia = M; }, WkCzytaj, WkPisz), true},
        {"derailer text frame", Symb([&](TPKWStanSymb& s) { s.Opisy[0].Kolor3 = M; }, WkCzytaj, WkPisz), true},
        {"signal text background",
         Symb([&](TPKWStanSymb& s) { s.Opisy[0].Kolor2 = M; }, [](TPKW& d) { return d.SygnStanSymb(0); },
              [](TPKW& d, const TPKWStanSymb& s) { d.SygnUstawStanSymb(0, s); }),
         true},
        {"block polyline fill",
         Symb([&](TPKWStanSymb& s) { s.PLinie[0].Wypelnienie = M; }, [](TPKW& d) { return d.BlokStanSymb(0); },
              [](TPKW& d, const TPKWStanSymb& s) { d.BlokUstawStanSymb(0, s); }),
         true},
        {"symbol circle fill",
         Symb([&](TPKWStanSymb& s) { s.Kola[0].Wypelnienie = M; }, [](TPKW& d) { return d.SymbolStanSymb(0); },
              [](TPKW& d, const TPKWStanSymb& s) { d.SymbolUstawStanSymb(0, s); }),
         true},
        {"crossing side 2",
         Symb([&](TPKWStanSymb& s) { s.PLinie[0].Wypelnienie = M; },
              [](TPKW& d) { return d.PrzejStanSymb(0, 2); },
              [](TPKW& d, const TPKWStanSymb& s) { d.PrzejUstawStanSymb(0, 2, s); }),
         true},
        {"crossing area",
         [&](TPKW& d) {
             TPKWStanObszaru s = d.PrzejStanObszaru(0);
             s.Obszar = M;
             d.PrzejUstawStanObszaru(0, s);
         },
         true},
        {"crossing barriers",
         [&](TPKW& d) {
             TPKWStanObszaru s = d.PrzejStanObszaru(0);
             s.Szlabany = M;
             d.PrzejUstawStanObszaru(0, s);
         },
         true},
        {"derailer name label colours are not looked at",
         [&](TPKW& d) {
             // A name label holds three single colours, not pairs. The first two, 0xFF and -1,
             // would blink if they were read as a pair, and the result must still be false after a
             // full check.
             d.WkUstawStanNazwy(0, {0xFF, -1, -2});
             d.SprawdzMiganie();
         },
         false},
    };
    for (const TPrzypadek& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        // Every case starts from its own diagram, so a blink left by one case can't satisfy the
        // next.
        TPKW d;
        JedenKazdego(d);
        d.SprawdzMiganie();
        // The steady starting point is asserted first; a diagram that already blinked would make
        // every true case pass without its change having any effect.
        ASSERT_FALSE(d.JestMiganie());
        p.Zmien(d);
        EXPECT_EQ(d.JestMiganie(), p.Miga);
    }
}

// The answer is a property of the whole diagram: with two blinking tracks, making the first steady
// leaves it true, and only the second turns it false.
TEST(PKW, MiganieZnikaGdyNicNieMiga)
{
    TPKW d;
    d.TorDodaj();
    d.TorDodaj();
    TPKWStanToru s = d.TorStan(0);
    s.Kolor1 = {0xFF, -1};
    d.TorUstawStan(0, s);
    d.TorUstawStan(1, s);
    EXPECT_TRUE(d.JestMiganie());
    s.Kolor1 = {0xFF, -2};
    d.TorUstawStan(0, s);
    EXPECT_TRUE(d.JestMiganie());
    d.TorUstawStan(1, s);
    EXPECT_FALSE(d.JestMiganie());
}

// The setters keep the blink flag per element; after any sequence of
// changes the answer is that of a check of the whole diagram.
TEST(PKW, MiganieKrokamiJakSprawdzenieCalosci)
{
    // M blinks and St is the same colour held steady, so each step changes nothing but whether the
    // pair alternates.
    const TPKWParaKolorow M{0xFF, -1};
    const TPKWParaKolorow St{0xFF, -2};
    auto Tor = [](TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanToru s = d.TorStan(0);
            s.Kolor1 = k;
            d.TorUstawStan(0, s);
        };
    };
    auto Sygn = [](TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanSymb s = d.SygnStanSymb(0);
            s.Opisy[0].Kolor2 = k;
            d.SygnUstawStanSymb(0, s);
        };
    };
    auto Zwr = [](TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanZwr s = d.ZwrStan(0);
            s.Kolor8 = k;
            d.ZwrUstawStan(0, s);
        };
    };
    auto Opis = [](TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanOpis s = d.OpisStan(0);
            s.Kolor1 = k;
            d.OpisUstawStan(0, s);
        };
    };
    auto Przej = [](TPKWParaKolorow k) {
        return [=](TPKW& d) {
            TPKWStanObszaru s = d.PrzejStanObszaru(0);
            s.Obszar = k;
            d.PrzejUstawStanObszaru(0, s);
        };
    };
    const struct {
        const char* Opis;
        std::function<void(TPKW&)> Zmien;
        bool Miga;
    } Kroki[] = {
        {"track blinks", Tor(M), true},
        {"signal blinks too", Sygn(M), true},
        {"track steady, signal still blinks", Tor(St), true},
        {"signal steady", Sygn(St), false},
        {"points blink", Zwr(M), true},
        {"a track appended", [](TPKW& d) { d.TorDodaj(); }, true},
        {"the new track blinks", [&](TPKW& d) {
             // Track 1 exists only because the step before appended it; with the steps in another
             // order this write would be out of range and change nothing.
             TPKWStanToru s = d.TorStan(1);
             s.Kolor2 = M;
             d.TorUstawStan(1, s);
         }, true},
        {"points steady", Zwr(St), true},
        {"the new track steady", [&](TPKW& d) {
             // The blink was put into Kolor2, so the same pair has to be made steady again; the
             // other pairs of this track were steady all along.
             TPKWStanToru s = d.TorStan(1);
             s.Kolor2 = St;
             d.TorUstawStan(1, s);
         }, false},
        {"text blinks", Opis(M), true},
        {"same state again", Opis(M), true},
        {"text steady", Opis(St), false},
        {"crossing area blinks", Przej(M), true},
        {"crossing area steady", Przej(St), false},
    };
    // The diagram lives through all the steps and is checked as a whole only once, before the
    // first; from then on its answer comes from what the setters record.
    TPKW d;
    JedenKazdego(d);
    d.SprawdzMiganie();
    for (size_t i = 0; i < std::size(Kroki); ++i) {
        SCOPED_TRACE(Kroki[i].Opis);
        Kroki[i].Zmien(d);
        // Writing the same blinking text state twice and then a steady one must end in false. A
        // setter that counted the second write as one more blinking element would stay true here.
        EXPECT_EQ(d.JestMiganie(), Kroki[i].Miga);
        // The same changes on a second diagram, then its whole check.
        TPKW Calosc;
        // The reference diagram is rebuilt from nothing for every step and replays steps 0 to i,
        // so its final state equals that of the first diagram. For the 14 steps this makes 105
        // replayed changes.
        JedenKazdego(Calosc);
        for (size_t j = 0; j <= i; ++j)
            Kroki[j].Zmien(Calosc);
        // The full check makes the reference independent of the setters' own bookkeeping, so a
        // disagreement points at a setter and not at both sides alike.
        Calosc.SprawdzMiganie();
        EXPECT_EQ(Calosc.JestMiganie(), d.JestMiganie());
    }
}

// ---- Element access ----

// Tracks a, b, b (the last also with second name "c"), and a fourth whose
// second name is "d"; points, derailers, signals, blocks and crossings with
// names and second names; texts and symbols whose names alone are searched.
void Nazwy(TPKW& d)
{
    // The pairs are name and second name, at indices 0 to 5. "a" is the name of track 0 and the
    // second name of track 5, "b" is the name of tracks 1 and 2, and "d" is the second name of
    // tracks 3 and 4.
    const char* const Tory[][2] = {{"a", "x"}, {"b", "y"}, {"b", "c"}, {"e", "d"}, {"f", "d"}, {"g", "a"}};
    for (const auto& n : Tory) {
        TPKWTor& t = d.TorDodaj();
        t.Nazwa = n[0];
        t.Nazwa2 = n[1];
    }
    // The points get second names built from the name, Z1 and Z2, so index 1 can be reached both
    // as "2" and as "Z2".
    for (const char* n : {"1", "2"}) {
        TPKWZwr& z = d.ZwrDodaj();
        z.Nazwa = n;
        z.Nazwa2 = std::string("Z") + n;
    }
    TPKWWk& w = d.WkDodaj();
    w.Nazwa = "wk";
    w.Nazwa2 = "Wk1";
    TPKWSygn& s = d.SygnDodaj();
    s.Nazwa = "A";
    s.Nazwa2 = "SA";
    TPKWBlok& b = d.BlokDodaj();
    b.Nazwa = "Ol";
    b.Nazwa2 = "blok";
    TPKWPrzej& p = d.PrzejDodaj();
    p.Nazwa = "X";
    p.Nazwa2 = "przejazd";
    TPKWOpis& o = d.OpisDodaj();
    o.Nazwa = "zegar";
    TPKWSymbol& y = d.SymbolDodaj();
    y.Nazwa = "nastawnia";
}

// Names are searched first, and second names only if no name matches. One match gives its index,
// several give -2 and none gives -1. So "a" gives 0 although track 5 carries it as second name,
// and "d", found only among second names, gives -2.
TEST(PKW, ZnajdzPoNazwachPotemDrugichNazwach)
{
    TPKW d;
    Nazwy(d);
    const struct {
        const char* Opis;
        std::function<int32_t(const TPKW&)> Znajdz;
        int32_t Wynik;
    } Przypadki[] = {
        {"a name that is also another track's second name", [](const TPKW& k) { return k.TorZnajdz("a"); }, 0},
        {"two names: -2 although a second name matches too", [](const TPKW& k) { return k.TorZnajdz("b"); }, -2},
        {"second name only", [](const TPKW& k) { return k.TorZnajdz("c"); }, 2},
        {"two second names", [](const TPKW& k) { return k.TorZnajdz("d"); }, -2},
        {"absent", [](const TPKW& k) { return k.TorZnajdz("z"); }, -1},
        {"empty", [](const TPKW& k) { return k.TorZnajdz(""); }, -1},
        {"none", [](const TPKW& k) { return k.TorZnajdz("none"); }, -1},
        {"case counts", [](const TPKW& k) { return k.TorZnajdz("A"); }, -1},
        {"points by second name", [](const TPKW& k) { return k.ZwrZnajdz("Z2"); }, 1},
        {"points by name", [](const TPKW& k) { return k.ZwrZnajdz("1"); }, 0},
        {"derailer by second name", [](const TPKW& k) { return k.WkZnajdz("Wk1"); }, 0},
        {"signal by second name", [](const TPKW& k) { return k.SygnZnajdz("SA"); }, 0},
        {"block by second name", [](const TPKW& k) { return k.BlokZnajdz("blok"); }, 0},
        {"crossing by second name", [](const TPKW& k) { return k.PrzejZnajdz("przejazd"); }, 0},
        {"text by name", [](const TPKW& k) { return k.OpisZnajdz("zegar"); }, 0},
        {"symbol by name", [](const TPKW& k) { return k.SymbolZnajdz("nastawnia"); }, 0},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(p.Znajdz(d), p.Wynik);
    }
}

TEST(PKW, ZnajdzNoneTylkoDokladnie)
{
    TPKW d;
    // The four names land at indices 0 to 3 in this order for each of the three kinds.
    for (const char* n : {"None", " none", "none", ""}) {
        d.TorDodaj().Nazwa = n;
        d.OpisDodaj().Nazwa = n;
        d.SymbolDodaj().Nazwa = n;
    }
    EXPECT_EQ(d.TorZnajdz("None"), 0);
    EXPECT_EQ(d.TorZnajdz(" none"), 1);
    // Index 2 is really called "none" and index 3 has an empty name, yet neither can be found:
    // both texts mean no element. Only the exact lower-case word is reserved, so "None" and "
    // none" are ordinary names.
    EXPECT_EQ(d.TorZnajdz("none"), -1);
    EXPECT_EQ(d.TorZnajdz(""), -1);
    EXPECT_EQ(d.OpisZnajdz(" none"), 1);
    EXPECT_EQ(d.SymbolZnajdz("None"), 0);
    EXPECT_EQ(d.SymbolZnajdz("none"), -1);
}

TEST(PKW, OpisISymbolNieSzukajaDrugichNazw)
{
    // Texts and symbols have no second name; a crossing's and a block's
    // second names are searched although nothing returns them.
    TPKW d;
    Nazwy(d);
    // Z1 is the second name of points 0; a search among texts must not reach into another kind.
    EXPECT_EQ(d.OpisZnajdz("Z1"), -1);
    EXPECT_EQ(d.BlokNazwa(0), "Ol");
    EXPECT_EQ(d.PrzejNazwa(0), "X");
}

TEST(PKW, NazwyIDaneZlegoIndeksu)
{
    TPKW d;
    Nazwy(d);
    EXPECT_EQ(d.TorNazwa(2), "b");
    EXPECT_EQ(d.TorNazwa2(2), "c");
    EXPECT_EQ(d.ZwrNazwa2(1), "Z2");
    EXPECT_EQ(d.WkNazwa2(0), "Wk1");
    EXPECT_EQ(d.SygnNazwa2(0), "SA");
    EXPECT_EQ(d.OpisNazwa(0), "zegar");
    EXPECT_EQ(d.SymbolNazwa(0), "nastawnia");
    // There are six tracks, so -1 and 6 are the nearest invalid indices on either side. Reads
    // outside the range must give neutral values and not fail.
    for (int32_t i : {-1, 6}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.TorNazwa(i), "");
        EXPECT_EQ(d.TorNazwa2(i), "");
        EXPECT_EQ(d.TorObwod(i), "");
        EXPECT_FALSE(d.TorPolaczony(i));
        EXPECT_FALSE(d.TorZaznaczony(i));
        EXPECT_EQ(d.TorDane(i).Nazwa, "");
        // The default record is not a zeroed one: its state comes from the diagram's parameters,
        // so it is compared with StanToruDomyslny.
        EXPECT_EQ(d.TorDane(i).Stan, d.StanToruDomyslny());
        EXPECT_EQ(d.TorStan(i), d.StanToruDomyslny());
    }
    // With two sets of points, 2 is the first index past the end; for the kinds in the next loop,
    // which have one element each, it is 1.
    for (int32_t i : {-1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.ZwrNazwa(i), "");
        EXPECT_EQ(d.ZwrAtrybut(i, "a"), "");
        EXPECT_EQ(d.ZwrDane(i).Stan, d.StanZwrDomyslny());
        EXPECT_EQ(d.ZwrStan(i), d.StanZwrDomyslny());
    }
    for (int32_t i : {-1, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.WkNazwa(i), "");
        EXPECT_EQ(d.WkNazwa2(i), "");
        EXPECT_EQ(d.WkNrSzSymb(i), -1);
        EXPECT_EQ(d.WkTory(i), (std::array<int32_t, 2>{-1, -1}));
        EXPECT_EQ(d.WkStanSymb(i), TPKWStanSymb{});
        // The neutral name-label state depends on the kind: 2 for derailers, 3 for signals, 4 for
        // blocks and 5 for crossings.
        EXPECT_EQ(d.WkStanNazwy(i), d.StanNazwyDomyslny(2));
        EXPECT_EQ(d.WkDane(i).StanNazwy, d.StanNazwyDomyslny(2));
        EXPECT_EQ(d.SygnNazwa(i), "");
        EXPECT_EQ(d.SygnTyp(i), -1);
        EXPECT_EQ(d.SygnNrSzSymb(i), -1);
        EXPECT_EQ(d.SygnStanNazwy(i), d.StanNazwyDomyslny(3));
        EXPECT_EQ(d.SygnDane(i).Liczba2, 1.0f);
        EXPECT_EQ(d.SygnStanSymb(i), TPKWStanSymb{});
        EXPECT_EQ(d.BlokNazwa(i), "");
        EXPECT_EQ(d.BlokNrSzSymb(i), -1);
        EXPECT_EQ(d.BlokDane(i).StanNazwy, d.StanNazwyDomyslny(4));
        EXPECT_EQ(d.PrzejNazwa(i), "");
        EXPECT_EQ(d.PrzejNrSzSymb(i, 1), -1);
        EXPECT_EQ(d.PrzejStanSymb(i, 2), TPKWStanSymb{});
        EXPECT_EQ(d.PrzejStanObszaru(i), TPKWStanObszaru{});
        EXPECT_EQ(d.PrzejDane(i).StanNazwy, d.StanNazwyDomyslny(5));
        EXPECT_EQ(d.OpisNazwa(i), "");
        EXPECT_EQ(d.OpisStan(i), TPKWStanOpis{});
        EXPECT_EQ(d.OpisDane(i).Elem.Czcionka, "Arial");
        // Nazwy appends no polyline, so here both indices are outside an empty list.
        EXPECT_FALSE(d.PLiniaZaznaczona(i));
        EXPECT_EQ(d.PLiniaDane(i).Stan, TPKWStanPLinia{});
        EXPECT_EQ(d.SymbolNazwa(i), "");
        EXPECT_EQ(d.SymbolAtrybut(i, "a"), "");
        EXPECT_EQ(d.SymbolNrSzSymb(i), -1);
        EXPECT_FALSE(d.SymbolUkryty(i));
        EXPECT_EQ(d.SymbolDane(i).SkalaX, 1.0f);
    }
}

TEST(PKW, AtrybutyOstatniWygrywaDokladnie)
{
    TPKW d;
    // The same key stands at both ends with a differently cased one between. The last exact match
    // must win, giving "0" for "niesc" and "2" for "Niesc", and no match at all for "NIESC".
    d.ZwrDodaj().Atrybuty = {{"niesc", "1"}, {"Niesc", "2"}, {"niesc", "0"}};
    d.WkDodaj().Atrybuty = {{"wkpdz", "a"}, {"wkpdz", "b"}};
    d.SygnDodaj().Atrybuty = {{"symbol", "sem"}};
    d.PrzejDodaj().Atrybuty = {{"szer", "2"}, {"szer", ""}};
    d.SymbolDodaj().Atrybuty = {{"_pip", "t1"}};
    EXPECT_EQ(d.ZwrAtrybut(0, "niesc"), "0");
    EXPECT_EQ(d.ZwrAtrybut(0, "Niesc"), "2");
    EXPECT_EQ(d.ZwrAtrybut(0, "NIESC"), "");
    EXPECT_EQ(d.WkAtrybut(0, "wkpdz"), "b");
    EXPECT_EQ(d.SygnAtrybut(0, "symbol"), "sem");
    EXPECT_EQ(d.SygnAtrybut(0, "brak"), "");
    // The later empty value replaces "2", so the answer equals that for a missing attribute; a
    // caller can't tell the two apart.
    EXPECT_EQ(d.PrzejAtrybut(0, "szer"), "");
    EXPECT_EQ(d.SymbolAtrybut(0, "_pip"), "t1");
}

TEST(PKW, ZaznaczenieKazdegoRodzaju)
{
    TPKW d;
    JedenKazdego(d);
    d.TorZaznacz(0, true);
    d.ZwrZaznacz(0, true);
    d.WkZaznacz(0, true);
    d.SygnZaznacz(0, true);
    d.BlokZaznacz(0, true);
    d.PrzejZaznacz(0, true);
    d.OpisZaznacz(0, true);
    d.SymbolZaznacz(0, true);
    EXPECT_TRUE(d.TorZaznaczony(0) && d.ZwrZaznaczony(0) && d.WkZaznaczony(0) && d.SygnZaznaczony(0) &&
                d.BlokZaznaczony(0) && d.PrzejZaznaczony(0) && d.OpisZaznaczony(0) && d.SymbolZaznaczony(0));
    EXPECT_TRUE(d.TorDane(0).Zaznaczony);
    // The polyline is the one kind not selected above, so it must still read false after the other
    // eight were set.
    EXPECT_FALSE(d.PLiniaZaznaczona(0));
    d.SygnZaznacz(0, false);
    EXPECT_FALSE(d.SygnZaznaczony(0));
    // Out of range changes nothing.
    d.TorZaznacz(1, true);
    d.TorZaznacz(-1, true);
    // The count shows that selecting an index past the end does not append a track.
    EXPECT_EQ(d.TorLiczba(), 1);
    EXPECT_FALSE(d.SygnZaznaczony(1));
}

// The reads are checked on a small layout: tracks 0 and 1 meet at (0, 0), where the derailer lies,
// and tracks 2 and 3 meet at (30, 0), with points at the far end of track 3.
TEST(PKW, OdczytyWlasciweRodzajom)
{
    TPKW d;
    // Each reference is used up before the next track is appended, so the test does not depend on
    // a reference staying valid while the track list grows.
    TPKWTor& t0 = d.TorDodaj();
    t0.Obwod = "it1";
    t0.Punkty = {{-10, 0}, {0, 0}};
    TPKWTor& t1 = d.TorDodaj();
    t1.Punkty = {{0, 0}, {10, 0}};
    TPKWTor& t2 = d.TorDodaj();
    t2.Punkty = {{20, 0}, {30, 0}};
    TPKWTor& t3 = d.TorDodaj();
    t3.Punkty = {{30, 0}, {40, 0}};
    TPKWWk& w = d.WkDodaj();
    w.P1 = {0, 0};
    w.P2 = {1, 0};
    w.NrSzSymb1 = 4;
    w.NrSzSymb2 = 5;
    TPKWZwr& z = d.ZwrDodaj();
    z.P1 = {40, 0};
    z.P2 = {45, 0};
    z.P3 = {45, 1};
    TPKWSygn& s = d.SygnDodaj();
    s.Typ = 11;
    s.NrSzSymb2 = 3;
    d.BlokDodaj().NrSzSymb2 = 6;
    d.PrzejDodaj().NrSzSymb = {1, 7, 2, 8};
    d.SymbolDodaj().NrSzSymb = 9;
    // The links come from comparing coordinates, so this has to follow the last append and the
    // last change of a position.
    d.BudujTopologie();

    EXPECT_EQ(d.TorObwod(0), "it1");
    EXPECT_TRUE(d.TorPolaczony(0));   // derailer at its end
    EXPECT_TRUE(d.TorPolaczony(1));   // derailer at its start
    EXPECT_FALSE(d.TorPolaczony(2));  // only a neighbour track
    EXPECT_TRUE(d.TorPolaczony(3));   // points at its end
    EXPECT_EQ(d.WkTory(0), (std::array<int32_t, 2>{0, 1}));
    // The derailer has template numbers 4 and 5, and the read returns the second. The signal and
    // the block likewise answer with NrSzSymb2.
    EXPECT_EQ(d.WkNrSzSymb(0), 5);
    EXPECT_EQ(d.SygnTyp(0), 11);
    EXPECT_EQ(d.SygnNrSzSymb(0), 3);
    EXPECT_EQ(d.BlokNrSzSymb(0), 6);
    // Of the four template numbers {1, 7, 2, 8}, side 1 reads the one at index 1 and side 2 the
    // one at index 3. Every other side tried is treated as side 1 and gives 7.
    EXPECT_EQ(d.PrzejNrSzSymb(0, 1), 7);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 0), 7);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 2), 8);
    EXPECT_EQ(d.PrzejNrSzSymb(0, 3), 7);
    EXPECT_EQ(d.SymbolNrSzSymb(0), 9);
}

// Writing a signal record does not take everything as given: the name-label state is reset to the
// default of the signal's type, and the track links are worked out again from the position.
TEST(PKW, SygnUstawDane)
{
    TPKW d;
    TPKWParametry p;
    TPKW::ParametryDomyslne(p);
    p.OpisSygn = {10, 1, 11, false};
    p.OpisSygnWyr = {10, 2, 12, false};
    p.OpisSygn23 = {10, 3, 13, false};
    p.OpisSygn10 = {10, 4, 14, false};
    d.UstawParametry(p);
    TPKWTor& t = d.TorDodaj();
    t.Punkty = {{0, 0}, {10, 0}};
    TPKWSygn& s = d.SygnDodaj();
    s.P1 = {0, 0};
    s.P2 = {1, 0};
    d.BudujTopologie();
    // The signal stands at the start of track 0 and gets that track as TorPrzed; the loop needs
    // this true link to tell a rebuilt one from the false numbers it writes.
    ASSERT_EQ(d.SygnDane(0).TorPrzed, 0);

    const struct {
        int32_t Typ;
        TColor Kolor;
    } Typy[] = {{0, 1}, {7, 2}, {3, 3}, {10, 4}, {12, 2}, {9, 1}};
    for (const auto& c : Typy) {
        SCOPED_TRACE(c.Typ);
        TPKWSygn r = d.SygnDane(0);
        r.Typ = c.Typ;
        // These label colours and links 5 and 6 are deliberately wrong. After the write the label
        // must have the colours of the type, for example 2 and 12 for type 7, and the links must
        // be 0 and -1 again, while the template name is kept.
        r.StanNazwy = {0x123, 0x456, 0x789};
        r.TorPrzed = 5;
        r.TorZa = 6;
        r.SzSymb2 = "sem";
        d.SygnUstawDane(0, r);
        const TPKWSygn n = d.SygnDane(0);
        EXPECT_EQ(n.StanNazwy, (TPKWStanNazwy{c.Kolor, c.Kolor + 10, -1}));
        EXPECT_EQ(n.SzSymb2, "sem");
        EXPECT_EQ(n.TorPrzed, 0);
        EXPECT_EQ(n.TorZa, -1);
    }

    // Inside a batch the caller's links stay until the batch closes.
    d.RozpocznijZmiany();
    TPKWSygn r = d.SygnDane(0);
    r.TorZa = 6;
    d.SygnUstawDane(0, r);
    EXPECT_EQ(d.SygnDane(0).TorZa, 6);
    // Closing the batch rebuilds the topology, so the false link 6 is replaced by -1 although no
    // setter is called again.
    d.ZakonczZmiany();
    EXPECT_EQ(d.SygnDane(0).TorZa, -1);

    // An invalid index changes nothing.
    r.Nazwa = "x";
    // The record now carries the name "x", so a write that reached the only signal in spite of the
    // wrong index would show in SygnNazwa.
    d.SygnUstawDane(1, r);
    d.SygnUstawDane(-1, r);
    EXPECT_EQ(d.SygnLiczba(), 1);
    EXPECT_EQ(d.SygnNazwa(0), "");
}

TEST(PKW, SymbolUkryty)
{
    TPKW d;
    d.SymbolDodaj();
    EXPECT_FALSE(d.SymbolUkryty(0));
    d.SymbolUstawUkryty(0, true);
    EXPECT_TRUE(d.SymbolUkryty(0));
    EXPECT_TRUE(d.SymbolDane(0).Ukryty);
    // Hiding a symbol that does not exist is ignored, and reading the same index then gives false,
    // the neutral answer.
    d.SymbolUstawUkryty(1, true);
    EXPECT_FALSE(d.SymbolUkryty(1));
}

// A state read back after a write must equal the whole record that was written, both from the
// state read and from the full data record.
TEST(PKW, StanyToruIZwrotnicy)
{
    TPKW d;
    d.TorDodaj();
    d.ZwrDodaj();
    TPKWStanToru t = d.TorStan(0);
    t.Kolor1 = {0xFF, -2};
    t.Flaga = true;
    t.Opis = "12";
    d.TorUstawStan(0, t);
    EXPECT_EQ(d.TorStan(0), t);
    EXPECT_EQ(d.TorDane(0).Stan, t);
    TPKWStanZwr z = d.ZwrStan(0);
    z.Kolor9 = {0x00FF00, -2};
    z.Znacznik2 = true;
    d.ZwrUstawStan(0, z);
    EXPECT_EQ(d.ZwrStan(0), z);

    TPKWStanToru Inny = t;
    // The state meant for the wrong indices blinks, so an accepted write would change the blink
    // answer as well as the stored state.
    Inny.Kolor1 = {0x00FF00, -1};
    d.TorUstawStan(1, Inny);
    d.TorUstawStan(-1, Inny);
    d.ZwrUstawStan(1, d.StanZwrDomyslny());
    EXPECT_EQ(d.TorStan(0), t);
    EXPECT_EQ(d.ZwrStan(0), z);
    EXPECT_FALSE(d.JestMiganie());

    TPKWStanOpis o;
    o.Tekst = "12:00";
    d.OpisDodaj();
    d.OpisUstawStan(0, o);
    EXPECT_EQ(d.OpisStan(0), o);
    // Setting the state leaves the text in the element's own record alone: "12:00" lives in Stan,
    // while Tekst beside it stays empty.
    EXPECT_EQ(d.OpisDane(0).Tekst, "");
}

TEST(PKW, StanNazwyWykolejnicyISygnalu)
{
    TPKW d;
    d.WkDodaj();
    d.SygnDodaj();
    d.WkUstawStanNazwy(0, {1, 2, 3});
    d.SygnUstawStanNazwy(0, {4, 5, 6});
    EXPECT_EQ(d.WkStanNazwy(0), (TPKWStanNazwy{1, 2, 3}));
    EXPECT_EQ(d.SygnStanNazwy(0), (TPKWStanNazwy{4, 5, 6}));
    // With a single derailer, index 1 is past the end; the values 7 must not appear at index 0.
    d.WkUstawStanNazwy(1, {7, 7, 7});
    EXPECT_EQ(d.WkStanNazwy(0), (TPKWStanNazwy{1, 2, 3}));
}

// A symbol state is accepted only if its counts of polylines, circles and texts all equal the
// stored ones. Otherwise the write is dropped as a whole, so parts of a state can't end up on the
// wrong parts of a symbol.
TEST(PKW, StanSymbTylkoPrzyRownychLiczbachCzesci)
{
    struct TRodzaj {
        const char* Opis;
        std::function<void(TPKW&, const TPKWStanSymb&)> Daj;  // what the geometry would give
        std::function<TPKWStanSymb(TPKW&)> Czytaj;
        std::function<void(TPKW&, const TPKWStanSymb&)> Pisz;
    };
    const std::vector<TRodzaj> Rodzaje = {
        {"derailer", [](TPKW& d, const TPKWStanSymb& s) { d.WkDodaj().StanSymb = s; },
         [](TPKW& d) { return d.WkStanSymb(0); }, [](TPKW& d, const TPKWStanSymb& s) { d.WkUstawStanSymb(0, s); }},
        {"signal", [](TPKW& d, const TPKWStanSymb& s) { d.SygnDodaj().StanSymb = s; },
         [](TPKW& d) { return d.SygnStanSymb(0); },
         [](TPKW& d, const TPKWStanSymb& s) { d.SygnUstawStanSymb(0, s); }},
        {"block", [](TPKW& d, const TPKWStanSymb& s) { d.BlokDodaj().StanSymb = s; },
         [](TPKW& d) { return d.BlokStanSymb(0); },
         [](TPKW& d, const TPKWStanSymb& s) { d.BlokUstawStanSymb(0, s); }},
        {"symbol", [](TPKW& d, const TPKWStanSymb& s) { d.SymbolDodaj().StanSymb = s; },
         [](TPKW& d) { return d.SymbolStanSymb(0); },
         [](TPKW& d, const TPKWStanSymb& s) { d.SymbolUstawStanSymb(0, s); }},
    };
    for (const TRodzaj& r : Rodzaje) {
        SCOPED_TRACE(r.Opis);
        TPKW d;
        r.Daj(d, StanSymb(2, 1, 1));
        // The stored counts are 2, 1, 1. The first four states differ from them in one count each,
        // above or below, and the last has no parts at all.
        for (const TPKWStanSymb& Zly : {StanSymb(3, 1, 1), StanSymb(1, 1, 1), StanSymb(2, 0, 1),
                                        StanSymb(2, 1, 2), TPKWStanSymb{}}) {
            TPKWStanSymb z = Zly;
            // The first polyline is made to blink, so a refused state that still touched the blink
            // flag would be noticed. The test for an empty list is needed because indexing an
            // empty vector is undefined.
            if (!z.PLinie.empty())
                z.PLinie[0].Wypelnienie = {0xFF, -1};
            r.Pisz(d, z);
            EXPECT_EQ(r.Czytaj(d), StanSymb(2, 1, 1));
            EXPECT_FALSE(d.JestMiganie());
        }
        // The same counts with new contents must be taken over completely: a pair in the second
        // polyline, a text, and the blink answer with them.
        TPKWStanSymb Nowy = StanSymb(2, 1, 1);
        Nowy.PLinie[1].Wypelnienie = {0xFF, -1};
        Nowy.Opisy[0].Tekst = "A";
        r.Pisz(d, Nowy);
        EXPECT_EQ(r.Czytaj(d), Nowy);
        EXPECT_TRUE(d.JestMiganie());
        // The caller's copy stays its own.
        Nowy.Opisy[0].Tekst = "B";
        EXPECT_EQ(r.Czytaj(d).Opisy[0].Tekst, "A");
    }

    // An element without a template accepts only a state without parts.
    TPKW d;
    d.WkDodaj();
    // The new derailer has no parts, so its counts are 0, 0, 0 and even a single polyline is one
    // too many.
    d.WkUstawStanSymb(0, StanSymb(1, 0, 0));
    EXPECT_EQ(d.WkStanSymb(0), TPKWStanSymb{});
    d.WkUstawStanSymb(0, TPKWStanSymb{});
    EXPECT_EQ(d.WkStanSymb(0), TPKWStanSymb{});
}

// Writing and reading treat the side differently. A write to side 0 goes to both sides, to 1 or 2
// to that side only, and to any other number tried here to neither; a read falls back to side 1.
TEST(PKW, PrzejazdStronyStanuSymb)
{
    TPKWStanSymb Czerwony = StanSymb(1, 0, 0);
    Czerwony.PLinie[0].Wypelnienie = {0x0000FF, -2};
    const struct {
        int32_t Strona;
        bool Strona1;
        bool Strona2;
    } Przypadki[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const auto& c : Przypadki) {
        SCOPED_TRACE(c.Strona);
        TPKW d;
        TPKWPrzej& p = d.PrzejDodaj();
        // Both sides get the one polyline that the written state has, so the part counts fit and
        // only the side number decides what is changed.
        p.StanSymb1 = StanSymb(1, 0, 0);
        p.StanSymb2 = StanSymb(1, 0, 0);
        d.PrzejUstawStanSymb(0, c.Strona, Czerwony);
        EXPECT_EQ(d.PrzejStanSymb(0, 1) == Czerwony, c.Strona1);
        EXPECT_EQ(d.PrzejStanSymb(0, 2) == Czerwony, c.Strona2);
        // Any side but 2 reads side 1.
        EXPECT_EQ(d.PrzejStanSymb(0, 0), d.PrzejStanSymb(0, 1));
        EXPECT_EQ(d.PrzejStanSymb(0, 7), d.PrzejStanSymb(0, 1));
    }

    // Each side is compared with its own part counts.
    TPKW d;
    TPKWPrzej& p = d.PrzejDodaj();
    p.StanSymb1 = StanSymb(1, 0, 0);
    p.StanSymb2 = StanSymb(2, 0, 0);
    // Side 0 addresses both sides, but the state has one polyline: side 1 has one too and takes
    // it, while side 2 has two and keeps its old state. One side's refusal does not undo the
    // other.
    d.PrzejUstawStanSymb(0, 0, Czerwony);
    EXPECT_EQ(d.PrzejStanSymb(0, 1), Czerwony);
    EXPECT_EQ(d.PrzejStanSymb(0, 2), StanSymb(2, 0, 0));

    TPKWStanObszaru o;
    o.Obszar = {0xA0A0A0, -2};
    o.KreskaSzlabanow = 3;
    d.PrzejUstawStanObszaru(0, o);
    EXPECT_EQ(d.PrzejStanObszaru(0), o);
    // The state written to the missing crossing is a default one and differs from the stored one,
    // so a write landing on crossing 0 would be seen.
    d.PrzejUstawStanObszaru(1, TPKWStanObszaru{});
    EXPECT_EQ(d.PrzejStanObszaru(0), o);
}

}  // namespace pkw_test
