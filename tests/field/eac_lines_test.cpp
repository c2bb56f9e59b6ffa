// Whole Eac lines and lines seen from this station: the configuration of
// the points, a direction change carried point by point, Zwbl and AZK
// through the line, section reports reaching both ends, broken links, and
// what crosses the boundary to the neighbour.

#include "field/eac_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/field/support/block_support.h"

namespace eac_lines_test {

namespace {

using Kody = std::vector<uint16_t>;

// Stands in for the desk: the aspect a point's signal shows comes back as
// the class it displays (any proceed aspect as class 2).
template <class TLinia>
void PodlaczPulpit(TLinia& l)
{
    l.OnSygP = [&l](TBLUrzadzenie* s, int32_t n, int32_t a) {
        EXPECT_EQ(s, &l);
        l.UstawOdstep(n, a >= 2, false, false);
    };
    l.OnSygN = [&l](TBLUrzadzenie*, int32_t n, int32_t a) { l.UstawOdstep2(n, a >= 2, false, false); };
}

template <class TLinia>
void WszystkieWolne(TLinia& l)
{
    for (int32_t k = 0; k < l.LOds(); ++k) l.UstawOdcinek(k, true);
}

TEST(EacLinieTest, PointConfiguration)
{
    struct Flagi {
        bool PrzedStc1, PrzedStc2, PIt1, PIt1b, PIt2, PIt2b;
        bool operator==(const Flagi&) const = default;
    };
    auto flagi = [](const TEacO& p) {
        return Flagi{p.PrzedStc1, p.PrzedStc2, p.PIt1, p.PIt1b, p.PIt2, p.PIt2b};
    };
    TEacP p;  // LOds 4, LPostOdsS 2, LPIt1 3, LPIt2 3
    ASSERT_EQ(p.LiczbaPunktow(), 3);
    EXPECT_EQ(flagi(p.Punkt(0)), (Flagi{true, false, true, false, false, false}));
    EXPECT_EQ(flagi(p.Punkt(1)), (Flagi{false, false, true, false, false, false}));
    EXPECT_EQ(flagi(p.Punkt(2)), (Flagi{false, false, true, false, true, false}));
    EXPECT_EQ(p.Punkt(2).NumerPost, 2);

    TEac c;  // LOds 3, LPIt1 3, LPIt2 3
    ASSERT_EQ(c.LiczbaPunktow(), 2);
    EXPECT_EQ(flagi(c.Punkt(0)), (Flagi{true, false, true, false, true, true}));
    EXPECT_EQ(flagi(c.Punkt(1)), (Flagi{false, true, true, true, true, false}));
    EXPECT_TRUE(c.Koniec(2)->OdwrNumOdst());
    EXPECT_FALSE(c.Koniec(1)->OdwrNumOdst());

    // The counts recompute the flags; new points take the options.
    p.SetLPostOdsS(0);
    EXPECT_TRUE(p.Punkt(2).PrzedStc2);
    p.SetLPIt1(1);
    EXPECT_FALSE(p.Punkt(1).PIt1);
    p.SetWersja("4st");
    p.SetLOds(6);
    ASSERT_EQ(p.LiczbaPunktow(), 5);
    EXPECT_TRUE(p.Punkt(4).Opcja4st());
    EXPECT_EQ(p.Koniec(1)->LOds(), 6);
    EXPECT_EQ(p.Koniec(2), nullptr);
}

TEST(EacLinieTest, OdwrTurnsTheWholeLine)
{
    TEac c;
    c.SetOdwr(true);
    c.Krok(100, 100);
    EXPECT_TRUE(c.Koniec(1)->Stan().Przyjazd);
    EXPECT_TRUE(c.Koniec(2)->Stan().Odjazd);
    EXPECT_TRUE(c.Punkt(0).Stan().ZN);
    EXPECT_TRUE(c.Punkt(1).Stan().ZN);
}

// A line without a direction; one end asks, the other gives its arrival.
class EacZmianaKierunkuTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(EacZmianaKierunkuTest, DirectionTravelsPointByPoint)
{
    const int32_t pyta = GetParam(), daje = 3 - pyta;
    TEac l;
    l.SetWlacz(false);
    PodlaczPulpit(l);
    WszystkieWolne(l);
    l.UstawStanToru1(daje, Tor(false, false, false, 0));  // its entry signal at stop
    for (int i = 0; i < 3; ++i) l.Krok(100, 100);
    ASSERT_TRUE(l.Wbl(pyta, false));

    // The request reaches the far end section by section.
    int ms = 0;
    while (!l.Koniec(daje)->Stan().Ic && ms < 5000) {
        l.Krok(100, 100);
        ms += 100;
    }
    EXPECT_GT(ms, 2 * 700);  // two relays to pick up on the way
    EXPECT_LT(ms, 5000);
    EXPECT_TRUE(l.Pzk(daje, false));
    EXPECT_TRUE(l.Koniec(daje)->Stan().Przyjazd);

    // The answer establishes the direction at each point in turn.
    const bool p = pyta == 1;
    const int32_t blizszy = p ? 1 : 0, dalszy = 1 - blizszy;  // nearer the giving end first
    auto ustalony = [&](int32_t i) { return p ? l.Punkt(i).Stan().ZP : l.Punkt(i).Stan().ZN; };
    int kiedyBlizszy = -1, kiedyDalszy = -1, kiedyOdjazd = -1;
    for (int t = 0; t < 60; ++t) {
        l.Krok(100, 100);
        if (kiedyBlizszy < 0 && ustalony(blizszy)) kiedyBlizszy = t;
        if (kiedyDalszy < 0 && ustalony(dalszy)) kiedyDalszy = t;
        if (kiedyOdjazd < 0 && l.Koniec(pyta)->Stan().Odjazd) kiedyOdjazd = t;
    }
    ASSERT_GE(kiedyBlizszy, 7);  // Ia above 0.5 after more than 700 ms
    EXPECT_GT(kiedyDalszy, kiedyBlizszy);
    EXPECT_GT(kiedyOdjazd, kiedyDalszy);
    EXPECT_FALSE(l.Koniec(pyta)->Stan().Wbl);
    EXPECT_EQ(l.SprMO(pyta), 5);
    EXPECT_EQ(l.SprMO(daje), 0);
    for (int32_t i : {0, 1}) {
        EXPECT_FALSE(p ? l.Punkt(i).Stan().ZN : l.Punkt(i).Stan().ZP);
        EXPECT_EQ(p ? l.Punkt(i).Stan().AspektP : l.Punkt(i).Stan().AspektN, 5);
        EXPECT_EQ(p ? l.Punkt(i).Stan().AspektN : l.Punkt(i).Stan().AspektP, i == (p ? 0 : 1) ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ObaKonce, EacZmianaKierunkuTest, ::testing::Values(1, 2));

TEST(EacLinieTest, ZwblReleasesTheArrivalEnd)
{
    TEac l;
    PodlaczPulpit(l);
    WszystkieWolne(l);
    l.UstawStanToru1(2, Tor(false, false, false, 0));
    for (int i = 0; i < 20; ++i) l.Krok(100, 100);
    ASSERT_TRUE(l.Koniec(2)->Stan().Przyjazd);
    bool trzymaj = true;
    int pytania = 0;
    l.OnSprZwbl2 = [&](TBLUrzadzenie* s) {
        EXPECT_EQ(s, &l);
        ++pytania;
        return trzymaj;
    };
    ASSERT_TRUE(l.Zwbl(2, false));
    EXPECT_EQ(l.Koniec(2)->Stan().CzasZwbl, 5000 * 3 + 5000);
    l.Krok(1000, 1000);
    EXPECT_GT(pytania, 0);
    EXPECT_EQ(l.Koniec(2)->Stan().CzasZwbl, 20000);
    trzymaj = false;
    l.Krok(1000, 1000);
    EXPECT_EQ(l.Koniec(2)->Stan().CzasZwbl, 19000);
    EXPECT_FALSE(l.Zwbl(1, true));  // end 1 holds no arrival
}

TEST(EacLinieTest, AzkSwitchesEveryPointAndStopsTheFarEnd)
{
    TEac l;
    PodlaczPulpit(l);
    WszystkieWolne(l);
    for (int i = 0; i < 20; ++i) l.Krok(100, 100);
    ASSERT_TRUE(l.Koniec(1)->Stan().Odjazd);
    ASSERT_TRUE(l.AZK(1, false));
    EXPECT_TRUE(l.Koniec(1)->Stan().Przyjazd);
    bool zmiana0 = false, zmiana1 = false;
    for (int i = 0; i < 40; ++i) {
        l.Krok(100, 100);
        zmiana0 = zmiana0 || (l.Punkt(0).Stan().ZN && l.Punkt(0).Stan().CzasZmiany > 0);
        zmiana1 = zmiana1 || (l.Punkt(1).Stan().ZN && l.Punkt(1).Stan().CzasZmiany > 0);
    }
    EXPECT_TRUE(zmiana0);
    EXPECT_TRUE(zmiana1);
    EXPECT_FALSE(l.Punkt(1).Stan().ZP);
    EXPECT_TRUE(l.Koniec(2)->Stan().Odjazd);
    EXPECT_TRUE(l.Koniec(2)->Stan().Zatrzymanie);
    EXPECT_TRUE(l.StanPulp(2).OdjazdZatrz);
    EXPECT_EQ(l.SprMO(2), 0);
}

TEST(EacLinieTest, BothEndsSeeTheSameSections)
{
    TEac l;
    l.SetLOds(4);
    l.SetLPIt1(4);  // every point reports towards both stations
    l.SetLPIt2(4);
    PodlaczPulpit(l);
    const bool wolne[] = {true, false, true, true};
    for (int32_t k = 0; k < 4; ++k) l.UstawOdcinek(k, wolne[k]);
    for (int i = 0; i < 20; ++i) l.Krok(100, 100);
    for (int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(l.StanOdstepu(k).first, wolne[k]);
        EXPECT_EQ(l.Koniec(2)->StanOdstepu(3 - k).first, wolne[k]);
    }
    // Occupy another section: the reports follow.
    l.UstawOdcinek(2, false);
    for (int i = 0; i < 3; ++i) l.Krok(100, 100);
    EXPECT_FALSE(l.StanOdstepu(2).first);
    EXPECT_FALSE(l.Koniec(2)->StanOdstepu(1).first);
    EXPECT_TRUE(l.StanOdstepu(3).first);
}

TEST(EacLinieTest, BrokenLinkMarksTheSectionsBeyondAndRecovers)
{
    TEac l;
    PodlaczPulpit(l);
    WszystkieWolne(l);
    for (int i = 0; i < 20; ++i) l.Krok(100, 100);
    ASSERT_TRUE(l.StanOdstepu(2).first);
    l.UstawUsterke(1);
    EXPECT_FALSE(l.LaczeSprawne(1));
    l.Krok(100, 100);
    l.Krok(100, 100);
    l.Krok(100, 100);
    // Both ends: the section across the break and everything beyond it.
    EXPECT_TRUE(l.StanOdstepu(0).first);
    EXPECT_FALSE(l.StanOdstepu(1).first);
    EXPECT_FALSE(l.StanOdstepu(2).first);
    EXPECT_TRUE(l.Koniec(2)->StanOdstepu(0).first);
    EXPECT_FALSE(l.Koniec(2)->StanOdstepu(1).first);
    EXPECT_FALSE(l.Koniec(2)->StanOdstepu(2).first);
    l.UsunUsterke();
    for (int i = 0; i < 40; ++i) l.Krok(100, 100);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(l.StanOdstepu(k).first) << k;
        EXPECT_TRUE(l.Koniec(2)->StanOdstepu(k).first) << k;
    }
}

TEST(EacLinieTest, ResetTravelsAlongTheWholeLine)
{
    TEac l;
    WszystkieWolne(l);
    l.Krok(100, 100);
    ASSERT_TRUE(l.Punkt(0).Stan().ZP);
    l.UstawUsterke(1);  // the reset passes a broken link
    l.ResetBlokady();
    EXPECT_FALSE(l.Koniec(1)->Stan().Odjazd);
    EXPECT_FALSE(l.Koniec(2)->Stan().Przyjazd);
    EXPECT_FALSE(l.Punkt(0).Stan().ZP);
    EXPECT_FALSE(l.Punkt(1).Stan().ZP);
}

TEST(EacLinieTest, IndicesOutsideTheLineAreIgnored)
{
    TEac l;
    l.Krok(100, 100);
    const auto przed = Rekord(l);
    l.UstawOdstep(2, true, true, true);
    l.UstawOdstep2(-1, true, true, true);
    l.UstawOdcinek(3, true);
    l.UstawOdcinek(-1, true);
    l.UstawUsterke(3);
    l.UstawUsterke(-1);
    EXPECT_EQ(Rekord(l), przed);
    EXPECT_FALSE(l.Wbl(3, false));
    EXPECT_EQ(l.SprMO(0), 0);
}

// ---- A line seen from this station ----

class EacPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        l.OnTxLinia = [this](TBLUrzadzenie* s, uint16_t k) {
            EXPECT_EQ(s, &l);
            wyslane.push_back(k);
        };
        PodlaczPulpit(l);
    }
    bool Wyslal(uint16_t k) const { return std::find(wyslane.begin(), wyslane.end(), k) != wyslane.end(); }
    TEacP l;
    Kody wyslane;
};

TEST_F(EacPTest, SectionNumbersCrossTheBoundaryCountedFromIt)
{
    // The last point reports its side-2 section (3) towards the neighbour,
    // for whom it is section 0.
    WszystkieWolne(l);
    l.Krok(100, 100);
    l.Krok(100, 100);
    EXPECT_TRUE(Wyslal(2000));
    // Every code the last point sends on its side 2 (through its own event).
    struct {
        uint16_t Kod, Wychodzi;
    } const wyjscia[] = {{2003, 2000}, {2100, 2103}, {2201, 2202}, {1000, 1002}, {1005, 1000}, {12, 12}};
    TEacO& ostatni = const_cast<TEacO&>(l.Punkt(2));
    for (const auto& w : wyjscia) {
        wyslane.clear();
        ostatni.OnTxLinia2(&ostatni, w.Kod);
        EXPECT_EQ(wyslane, Kody{w.Wychodzi}) << w.Kod;
    }
    // Incoming: 2000 from the neighbour is this line's section 3.
    l.OdbierzKod(2000);
    EXPECT_TRUE(l.Punkt(2).Stan().Strona2.Odcinki);
    for (int i = 0; i < 3; ++i) l.Krok(100, 100);
    EXPECT_EQ(l.Koniec(1)->Stan().StanSekcji[3], 0);
    // A code that would pass 16 bits is nothing of this line.
    l.OdbierzKod(65535);
    EXPECT_EQ(l.Koniec(1)->Stan().StanSekcji[3], 0);
}

TEST_F(EacPTest, BoundaryCodesAndTheRepeater)
{
    std::vector<int32_t> powt;
    l.OnPowtSygnal = [&](TBLUrzadzenie*, int32_t s) { powt.push_back(s); };
    l.Krok(100, 100);
    EXPECT_TRUE(Wyslal(30));  // the first step sends the last section and 34
    EXPECT_TRUE(Wyslal(34));
    // The neighbour's repeater codes as shown (not the inverse of ours).
    struct {
        uint16_t Kod;
        int32_t Sygnal;
    } const odbior[] = {{35, 1}, {39, 2}, {38, 5}, {36, 6}, {37, 7}, {34, 0}};
    for (const auto& o : odbior) {
        l.OdbierzKod(o.Kod);
        l.Krok(100, 100);
        EXPECT_EQ(powt.back(), o.Sygnal) << o.Kod;
    }
    // Ours follows the last point's N aspect: 37 goes out for aspect 3.
    TEacO& ostatni = const_cast<TEacO&>(l.Punkt(2));
    struct {
        int32_t Aspekt;
        uint16_t Kod;
    } const nadanie[] = {{1, 35}, {2, 39}, {3, 37}, {5, 38}, {4, 34}, {0, 34}};
    for (const auto& n : nadanie) {
        ostatni.OnSygN(&ostatni, n.Aspekt);
        wyslane.clear();
        l.Krok(100, 100);
        EXPECT_EQ(l.Granica().NadPowt, n.Kod) << n.Aspekt;
    }
    // The neighbour's 21: 30/31 and the repeater code go again.
    l.OdbierzKod(21);
    wyslane.clear();
    l.Krok(100, 100);
    EXPECT_TRUE(Wyslal(30));
    EXPECT_TRUE(Wyslal(34));
}

TEST_F(EacPTest, LastSectionFreeOnlyAfterBothSidesSaySoFor2000ms)
{
    std::vector<bool> oit;
    l.OnZmianaOit = [&](TBLUrzadzenie* s, bool w) {
        EXPECT_EQ(s, &l);
        oit.push_back(w);
    };
    l.Krok(100, 100);
    EXPECT_EQ(oit, (std::vector<bool>{true}));  // CzasOit starts at 1 ms
    EXPECT_TRUE(l.Punkt(2).Stan().Odc2Wolny);
    l.UstawOdcinek(3, false);
    EXPECT_FALSE(l.Granica().NadOst);
    l.Krok(100, 100);
    EXPECT_EQ(oit, (std::vector<bool>{true, false}));  // at once
    EXPECT_TRUE(Wyslal(31));
    l.UstawOdcinek(3, true);
    l.OdbierzKod(31);  // the neighbour still has it occupied
    for (int i = 0; i < 30; ++i) l.Krok(100, 100);
    EXPECT_EQ(oit.size(), 2u);
    l.OdbierzKod(30);
    for (int i = 0; i < 19; ++i) l.Krok(100, 100);
    EXPECT_EQ(oit.size(), 2u);
    l.Krok(100, 100);
    EXPECT_EQ(oit, (std::vector<bool>{true, false, true}));
}

TEST_F(EacPTest, LastSectionFaultStopsCodesWithoutCuttingTheSupervision)
{
    std::vector<bool> pol;
    l.OnPolaczenie = [&](TBLUrzadzenie*, bool w) { pol.push_back(w); };
    WszystkieWolne(l);
    l.Krok(100, 100);
    l.OdbierzKod(20);
    l.UstawUsterke(3);
    EXPECT_EQ(l.Punkt(2).Stan().Strona2.CzasPolaczenia, 5000);
    wyslane.clear();
    l.Krok(1666, 1666);
    l.Krok(1666, 1666);
    EXPECT_FALSE(Wyslal(20));  // the last point's heartbeat stays here
    l.OdbierzKod(20);          // and the neighbour's does not arrive
    l.OdbierzKod(901);         // service codes pass
    l.Krok(1666, 1666);
    EXPECT_TRUE(pol.empty());
    l.Krok(1666, 1666);
    EXPECT_EQ(pol, (std::vector<bool>{false}));  // after 5000 ms
    l.UsunUsterke();
    l.OdbierzKod(20);
    EXPECT_EQ(pol, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Wyslal(21));
}

TEST_F(EacPTest, EachFaultCutsItsOwnLink)
{
    l.Krok(100, 100);
    l.UstawUsterke(0);
    EXPECT_EQ(l.Koniec(1)->Stan().CzasPolaczenia, 200);
    EXPECT_EQ(l.Punkt(0).Stan().Strona1.CzasPolaczenia, 200);
    l.UstawUsterke(2);
    EXPECT_EQ(l.Punkt(1).Stan().Strona2.CzasPolaczenia, 200);
    EXPECT_EQ(l.Punkt(2).Stan().Strona1.CzasPolaczenia, 200);
    EXPECT_FALSE(l.LaczeSprawne(0));
    EXPECT_TRUE(l.LaczeSprawne(1));
    l.UsunUsterke();
    EXPECT_TRUE(l.LaczeSprawne(0));
}

TEST(EacPJedenOdstepTest, TheEndTalksToTheNeighbourDirectly)
{
    TEacP l;
    Kody wyslane;
    l.OnTxLinia = [&](TBLUrzadzenie*, uint16_t k) { wyslane.push_back(k); };
    int pol = 0;
    l.OnPolaczenie = [&](TBLUrzadzenie*, bool) { ++pol; };
    l.SetLOds(1);
    EXPECT_EQ(l.LiczbaPunktow(), 0);
    l.UstawOdcinek(0, true);
    l.UstawStanToru1(1, Tor(false, false, false, -2));
    l.Krok(100, 100);
    EXPECT_EQ(l.Granica().NadPowt, 39);  // from the first line-track record
    EXPECT_NE(std::find(wyslane.begin(), wyslane.end(), 16), wyslane.end());  // the end's own code
    l.UstawOdcinek(0, false);
    EXPECT_TRUE(l.Granica().NadOst);  // not the last-section state here
    l.OdbierzKod(12);
    l.Krok(100, 100);
    l.UstawOdcinek(0, true);
    l.Krok(100, 100);
    EXPECT_TRUE(l.Koniec(1)->Stan().Ic);
    for (int i = 0; i < 10; ++i) l.Krok(1000, 1000);
    EXPECT_EQ(pol, 0);  // no link state reported
    struct {
        int32_t Wskazanie;
        uint16_t Kod;
    } const powt[] = {{0, 35}, {40, 36}, {100, 37}, {-3, 38}, {-2, 39}, {-1, 34}, {20, 34}};
    for (const auto& p : powt) {
        l.UstawStanToru1(1, Tor(false, false, false, p.Wskazanie));
        EXPECT_EQ(l.Granica().NadPowt, p.Kod) << p.Wskazanie;
    }
}

}  // namespace

}  // namespace eac_lines_test
