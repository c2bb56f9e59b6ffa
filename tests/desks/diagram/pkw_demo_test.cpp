// The demo post's diagram (data/diagram): the schematic loads without an
// error, with its counts and the links the workstations rely on; the post's
// own templates load with their parts.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <string>

#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_demo_test {

// Loads the schematic once for the whole suite. The tests share this one object, so they should
// only read it: a change made in one would show in those run after it.
class PKWDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        d = new TPKW;
        TOUArrayOfString l = pkw_wspolne::PlikDanych("diagram/Jarzebin.spw");
        d->WczytajPlik(l, false, 0, 0);
        // Needed after loading: the line pieces and the hit test checked below work on built
        // geometry, and an element without it is never hit.
        d->PrzeliczGeometrie(false, 16);
    }
    static void TearDownTestSuite()
    {
        delete d;
        // Cleared so that no stale pointer remains if the suite is set up again in the same
        // process, as with repeated runs.
        d = nullptr;
    }
    static TPKW* d;
};

TPKW* PKWDemo::d = nullptr;

TEST_F(PKWDemo, Liczby)
{
    // These figures mirror the data file, so adding or removing an element there means changing
    // them here.
    EXPECT_EQ(d->NazwaPosterunku(), "Jarzębin");
    EXPECT_EQ(d->NazwaPosterunku2(), "Jr");
    EXPECT_EQ(d->TorLiczba(), 17);
    EXPECT_EQ(d->ZwrLiczba(), 3);
    EXPECT_EQ(d->WkLiczba(), 1);
    EXPECT_EQ(d->SygnLiczba(), 12);
    EXPECT_EQ(d->BlokLiczba(), 2);
    EXPECT_EQ(d->PrzejLiczba(), 1);
    EXPECT_EQ(d->OpisLiczba(), 4);
    EXPECT_EQ(d->PLiniaLiczba(), 2);
    EXPECT_EQ(d->SymbolLiczba(), 7);
    // Tracks 1, 2 and 4 by their second names, with their name labels.
    for (const char* n : {"1", "2", "4"}) {
        SCOPED_TRACE(n);
        const int32_t i = d->TorZnajdz(n);
        // A failed search must end the test here, before the result is used as an index.
        ASSERT_GE(i, 0);
        EXPECT_TRUE(d->TorDane(i).OpisNazwy);
    }
    EXPECT_EQ(d->TorObwod(d->TorZnajdz("p34")), "it4");
    EXPECT_EQ(d->OpisStan(d->OpisZnajdz("napis")).Tekst, "Jarzębin");
    EXPECT_EQ(d->OpisStan(d->OpisZnajdz("statuspost")).Tekst, "");
    EXPECT_EQ(d->SymbolDane(d->SymbolZnajdz("t1_pip")).SzSymb, "jr_pip");
    EXPECT_EQ(d->SymbolDane(d->SymbolZnajdz("A_sam")).SzSymb, "sam");
}

TEST_F(PKWDemo, ZwrotniceIWykolejnica)
{
    const struct {
        const char* Zwr;
        const char* Korzen;
        const char* Tor1;
        const char* Tor2;
    } Zwrotnice[] = {{"1", "z1a", "iz1a", "p12"}, {"3", "t2a", "t2b", "p34"}, {"2", "z2a", "iz2a", "p21"}};
    // Links are stored as track indexes, so each expected name is looked up first; the order of
    // tracks in the file may then change freely.
    for (const auto& z : Zwrotnice) {
        SCOPED_TRACE(z.Zwr);
        const TPKWZwr r = d->ZwrDane(d->ZwrZnajdz(z.Zwr));
        EXPECT_EQ(r.TorK, d->TorZnajdz(z.Korzen));
        EXPECT_EQ(r.Tor1, d->TorZnajdz(z.Tor1));
        EXPECT_EQ(r.Tor2, d->TorZnajdz(z.Tor2));
        EXPECT_EQ(r.Sprz, -1);
        // The branches lose their end pieces at the vertex.
        EXPECT_EQ(d->TorDane(r.Tor1).LiniaPocz.size() + d->TorDane(r.Tor1).LiniaKon.size(), 2u);
    }
    // The order of the pair counts: it4a first, then t4.
    EXPECT_EQ(d->WkTory(d->WkZnajdz("wk4")), (std::array<int32_t, 2>{d->TorZnajdz("it4a"), d->TorZnajdz("t4")}));
}

TEST_F(PKWDemo, SygnalBlokadaPrzejazd)
{
    const int32_t a = d->SygnZnajdz("A");
    const TPKWSygn s = d->SygnDane(a);
    EXPECT_EQ(s.TorPrzed, d->TorZnajdz("z1a"));
    EXPECT_EQ(s.TorZa, d->TorZnajdz("tOl"));
    EXPECT_EQ(s.SygnPara, -1);
    EXPECT_EQ(s.SygnGlowny, -1);
    EXPECT_EQ(s.Blok, -1);
    EXPECT_EQ(d->SygnAtrybut(a, "syg"), "pm");
    EXPECT_EQ(d->SygnTyp(d->SygnZnajdz("Tm4")), 4);
    EXPECT_EQ(d->SygnTyp(d->SygnZnajdz("kz4")), 12);

    const TPKWBlok b = d->BlokDane(d->BlokZnajdz("OL_JR"));
    EXPECT_EQ(b.Sygn, d->SygnZnajdz("kpOl"));
    EXPECT_EQ(b.TorKier, d->TorZnajdz("OL_JR_pit1"));
    EXPECT_EQ(b.Tor, -1);
    const TPKWBlok bz = d->BlokDane(d->BlokZnajdz("JR_BZ"));
    EXPECT_EQ(bz.Sygn, d->SygnZnajdz("kpBz"));
    EXPECT_EQ(bz.TorKier, d->TorZnajdz("JR_BZ_pit1"));

    // The link is kept on both sides: the crossing lists the track, and the track lists the
    // crossing by index, 0 being the only one in the diagram.
    EXPECT_EQ(d->PrzejDane(d->PrzejZnajdz("X")).Tory, (std::vector<int32_t>{d->TorZnajdz("tBz2")}));
    EXPECT_EQ(d->TorDane(d->TorZnajdz("tBz2")).Przejazdy, (std::vector<int32_t>{0}));
}

TEST_F(PKWDemo, TrafienieMyszaNaTorze1)
{
    // The middle of track 1, well away from every other element.
    int32_t Rodzaj = -1;
    int32_t Indeks = -1;
    // Kind 0 is a track, so both results start at -1, which no hit can return.
    ASSERT_TRUE(d->ElementWPunkcie(false, false, 40, 0, false, false, Rodzaj, Indeks));
    EXPECT_EQ(Rodzaj, 0);
    EXPECT_EQ(Indeks, d->TorZnajdz("t1"));
}

TEST(PKWDemoSzablony, SzablonyPosterunku)
{
    // A diagram of its own, as loading templates into the shared one would change it for the other
    // tests.
    TPKW d;
    TOUArrayOfString Pip = pkw_wspolne::PlikDanych("diagram/jr_pip.sym");
    d.SzSymbWczytaj("jr_pip", Pip, 1, 1, 0, 0);
    // Templates are numbered in the order they are loaded: jr_pip is 0 and jr_nastawnia 1.
    EXPECT_EQ(d.SzSymbLiczbaPLinii(0), 1);
    EXPECT_EQ(d.SzSymbLiczbaOpisow(0), 2);
    TOUArrayOfString Nast = pkw_wspolne::PlikDanych("diagram/jr_nastawnia.sym");
    d.SzSymbWczytaj("jr_nastawnia", Nast, 1, 1, 0, 0);
    EXPECT_EQ(d.SzSymbLiczbaPLinii(1), 3);
    EXPECT_EQ(d.SzSymbNazwaOpisu(1, 0), "nazwa");

    // On the demo diagram the placed symbols find them.
    TOUArrayOfString l = pkw_wspolne::PlikDanych("diagram/Jarzebin.spw");
    // With the templates already loaded, reading the diagram is enough to resolve the symbols; no
    // geometry is built here. A symbol whose template isn't loaded gets -1.
    d.WczytajPlik(l, false, 0, 0);
    EXPECT_EQ(d.SymbolNrSzSymb(d.SymbolZnajdz("t2a_pip")), 0);
    EXPECT_EQ(d.SymbolNrSzSymb(d.SymbolZnajdz("nastawnia")), 1);
    EXPECT_EQ(d.SymbolNrSzSymb(d.SymbolZnajdz("B_sam")), -1);
    // One state for each text of the template, matching the 2 counted above.
    EXPECT_EQ(d.SymbolStanSymb(d.SymbolZnajdz("t1_pip")).Opisy.size(), 2u);
}

}  // namespace pkw_demo_test
