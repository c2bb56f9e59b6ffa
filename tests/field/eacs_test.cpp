// One Eac line end driven by the codes of its neighbour: direction taking
// and giving, Zwbl, AZK, stop, the options, the section codes, the link
// supervision, the departure classes, the desk record and the record of
// 89 + LOds bytes.

#include "field/eacs.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/field/support/block_support.h"

namespace eacs_test {

namespace {

using Kody = std::vector<uint16_t>;

class EacSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        k.OnTxLinia = [this](TBLUrzadzenie* s, uint16_t kod) {
            EXPECT_EQ(s, &k);
            kody.push_back(kod);
        };
        k.OnLogKier = [this](TBLUrzadzenie*, int8_t kier) { kierunki.push_back(kier); };
        k.SetWlacz(false);
        k.UstawOdcinek(true);
    }
    // One step; the codes it sent without the heartbeat.
    Kody Krok(int32_t dt = 500, int32_t dtr = 500)
    {
        kody.clear();
        k.Krok(dt, dtr);
        Kody r;
        for (uint16_t kod : kody)
            if (kod != 20) r.push_back(kod);
        return r;
    }
    // The far end asks for the direction and this end gives it (Pzk).
    void DajPrzyjazd()
    {
        k.OdbierzKod(12);
        Krok();
        ASSERT_TRUE(k.Stan().Ic);
        ASSERT_TRUE(k.Pzk(false));
        ASSERT_TRUE(k.Stan().Przyjazd);
    }

    TEacS k;
    Kody kody;
    std::vector<int> kierunki;
};

TEST_F(EacSTest, AskingEndTakesTheDepartureOnTheAnswer)
{
    EXPECT_EQ(Krok(), (Kody{16}));  // its section is free
    ASSERT_TRUE(k.Wbl(false));
    EXPECT_EQ(Krok(), (Kody{12}));
    EXPECT_TRUE(k.Stan().Nc);
    EXPECT_TRUE(k.StanPulp().Wbl);
    EXPECT_TRUE(k.StanPulp().OdjazdInd);
    k.OdbierzKod(2);  // the far end holds arrival; its entry signal class 2
    Krok();
    EXPECT_TRUE(k.Stan().Ia);
    Krok();  // Odjazd follows the relays of the previous step
    EXPECT_TRUE(k.Stan().Odjazd);
    EXPECT_FALSE(k.Stan().Wbl);
    EXPECT_EQ(k.SprMO(), 5);
    EXPECT_EQ(k.Kierunek(), 1);
    EXPECT_EQ(kierunki, (std::vector<int>{1}));
}

TEST_F(EacSTest, DepartureClassesFromTheAnswer)
{
    struct {
        const char* Wersja;
        uint16_t Kier, Klasa;
        uint8_t SprMO;
    } const przypadki[] = {
        {"", 2, 5, 5},    {"", 2, 8, 3}, {"", 2, 7, 4}, {"", 3, 5, 2},
        {"4st", 3, 5, 3}, {"", 4, 5, 2}, {"", 1, 5, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Wersja) + " " + std::to_string(p.Kier) + "/" + std::to_string(p.Klasa));
        TEacS e;
        e.SetWersja(p.Wersja);
        e.UstawOdcinek(true);
        e.Krok(500, 500);  // takes the departure (Wlacz)
        e.OdbierzKod(p.Kier);
        e.OdbierzKod(p.Klasa);
        e.Krok(500, 500);
        EXPECT_EQ(e.SprMO(), p.SprMO);
        ASSERT_TRUE(e.Stop(false));
        EXPECT_EQ(e.SprMO(), 0);  // stopped
    }
}

TEST_F(EacSTest, OptionJkBlocksAReversedEndUntilTheLineIsFree)
{
    TEacS e;
    e.SetWersja("jk");
    e.SetOdwr(true);
    e.UstawOdcinek(true);
    e.Krok(500, 500);
    ASSERT_TRUE(e.Stan().Przyjazd);
    ASSERT_TRUE(e.AZK(false));  // takes arrival at once; now give it back
    e.OdbierzKod(14);  // the far end's AZK: AOp, departure stopped
    e.Krok(500, 500);
    e.Krok(8000, 500);
    e.OdbierzKod(13);
    e.Krok(500, 500);
    ASSERT_TRUE(e.Stan().Odjazd);
    ASSERT_TRUE(e.Wbl(false));  // lifts the stop
    e.OdbierzKod(2);
    e.Krok(500, 500);
    EXPECT_EQ(e.SprMO(), 0);  // no line-free flag
    e.OdbierzKod(16);
    e.Krok(500, 500);
    EXPECT_TRUE(e.StanPulp().LiniaWolna);
    EXPECT_EQ(e.SprMO(), 5);
}

TEST_F(EacSTest, ArrivalEndAnswersWithItsEntrySignalClass)
{
    struct {
        int32_t Wskazanie;
        uint16_t Kier, Klasa;
    } const przypadki[] = {{0, 2, 6}, {40, 2, 7}, {100, 2, 8}, {-3, 3, 9}, {-2, 4, 10}, {-1, 1, 5}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Wskazanie);
        TEacS e;
        Kody wyslane;
        e.OnTxLinia = [&](TBLUrzadzenie*, uint16_t kod) { wyslane.push_back(kod); };
        e.SetOdwr(true);
        e.UstawOdcinek(true);
        e.UstawStanToru1(Tor(false, false, false, p.Wskazanie));
        e.Krok(500, 0);
        EXPECT_EQ(e.Stan().KodKier, p.Kier);
        EXPECT_EQ(e.Stan().KodKlasa, p.Klasa);
        EXPECT_EQ(std::count(wyslane.begin(), wyslane.end(), p.Kier), p.Kier == 1 ? 0 : 1);
    }
}

TEST_F(EacSTest, ZwblReleasesTheArrivalThroughItsTimers)
{
    DajPrzyjazd();
    EXPECT_FALSE(k.Zwbl(true));  // the entry signal is not at stop yet
    k.UstawStanToru1(Tor(false, false, false, 0));
    ASSERT_TRUE(k.PzkOdwolaj(false));
    EXPECT_TRUE(k.Zwbl(true));
    ASSERT_TRUE(k.Zwbl(false));
    EXPECT_EQ(k.Stan().CzasZwbl, 5000 * 3 + 5000);
    EXPECT_EQ(k.Stan().CzasNc, 1000 * 3 + 4000);
    EXPECT_FALSE(k.Zwbl(true));  // already running
    // Held while the query answers true; the direction shows arrival.
    bool trzymaj = true;
    k.OnSprZwbl1 = [&](TBLUrzadzenie*) { return trzymaj; };
    Krok(3000, 500);
    EXPECT_EQ(k.Stan().CzasZwbl, 20000);
    EXPECT_EQ(k.Kierunek(), -1);
    trzymaj = false;
    Krok(3000, 500);  // at most 1000 ms per step
    EXPECT_EQ(k.Stan().CzasZwbl, 19000);
    EXPECT_EQ(k.Stan().CzasNc, 5000);  // Nc kept up after Zwbl
    EXPECT_FALSE(k.Stan().Przyjazd);   // released while the far end asks
    EXPECT_TRUE(k.StanPulp().ZwblTrwa);
}

TEST_F(EacSTest, ZwblRefusedWhilePzkIsSet)
{
    DajPrzyjazd();
    k.UstawStanToru1(Tor(false, false, false, 0));
    EXPECT_FALSE(k.Zwbl(true));
    EXPECT_FALSE(k.Zwbl(false));
    EXPECT_EQ(k.Stan().CzasZwbl, 0);
}

TEST_F(EacSTest, AzkTakesTheArrivalAtOnce)
{
    TEacS e;
    Kody wyslane;
    e.OnTxLinia = [&](TBLUrzadzenie*, uint16_t kod) { wyslane.push_back(kod); };
    e.UstawOdcinek(true);
    e.Krok(500, 0);
    ASSERT_TRUE(e.Stan().Odjazd);
    ASSERT_TRUE(e.AZK(false));
    EXPECT_TRUE(e.Stan().Przyjazd);
    EXPECT_FALSE(e.Stan().Odjazd);
    EXPECT_EQ(e.Stan().CzasADp, 8000);
    wyslane.clear();
    e.Krok(500, 0);
    EXPECT_EQ(wyslane, (Kody{14}));
    EXPECT_TRUE(e.StanPulp().AdpTrwa);
    EXPECT_TRUE(e.StanPulp().Azk);
    EXPECT_FALSE(e.StanPulp().PrzyjazdKier);
    // The far end's AZK stops this end's departure.
    TEacS f;
    f.UstawOdcinek(true);
    f.OdbierzKod(14);
    f.Krok(500, 0);  // AOp up ...
    f.Krok(500, 0);  // ... and acting
    EXPECT_TRUE(f.Stan().Odjazd);
    EXPECT_TRUE(f.Stan().Zatrzymanie);
    EXPECT_EQ(f.SprMO(), 0);
    EXPECT_FALSE(f.OStop(false));  // not while AOp lasts
    EXPECT_FALSE(f.AZK(false));
}

TEST_F(EacSTest, StopAndWblOnAHeldDirection)
{
    TEacS e;
    e.UstawOdcinek(true);
    e.Krok(500, 0);
    ASSERT_TRUE(e.Stop(false));
    e.Krok(500, 0);
    EXPECT_TRUE(e.StanPulp().Stop);
    EXPECT_FALSE(e.Stop(false));
    // Wbl lifts the stop without asking for the direction.
    EXPECT_TRUE(e.Wbl(false));
    EXPECT_FALSE(e.Stan().Zatrzymanie);
    EXPECT_FALSE(e.Stan().Wbl);
    ASSERT_TRUE(e.Stop(false));
    EXPECT_TRUE(e.OStop(false));
}

TEST_F(EacSTest, EaVariant)
{
    TEacS e;
    e.SetWersja("EA");
    e.UstawOdcinek(true);
    e.SetWlacz(false);
    EXPECT_TRUE(e.Pzk(false));  // without a request
    EXPECT_FALSE(e.Stan().Przyjazd);
    e.OdbierzKod(12);
    e.Krok(500, 0);
    e.Krok(500, 0);
    EXPECT_TRUE(e.Stan().Przyjazd);  // the waiting Pzk took the arrival
    EXPECT_FALSE(e.Stan().Pzk);
    EXPECT_FALSE(e.AZK(true));
    EXPECT_FALSE(e.Stop(true));
    EXPECT_TRUE(e.Zwop(true));
    EXPECT_FALSE(e.StanPulp().PrzyjazdInd);
    EXPECT_FALSE(e.StanOdstepu(0).second);  // no "without direction" flags
}

TEST_F(EacSTest, SectionCodes)
{
    k.SetLOds(4);
    struct {
        bool OdwrNum;
        uint16_t Kod;
        std::vector<uint8_t> Sekcje;
    } const przypadki[] = {
        {false, 2001, {2, 0, 2, 2}},
        {false, 2103, {2, 2, 2, 1}},
        {false, 2204, {2, 2, 2, 2}},  // outside the line
        {true, 2101, {2, 2, 1, 2}},   // counted from the other end
        {true, 2150, {2, 2, 2, 2}},
        {false, 2399, {2, 2, 2, 2}},  // not a section code
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        k.SetLOds(4);
        k.SetOdwrNumOdst(p.OdwrNum);
        k.OdbierzKod(p.Kod);
        EXPECT_EQ(k.Stan().StanSekcji, p.Sekcje);
    }
    // A broken link: the sections from there on are unknown.
    for (uint16_t kod : {2000, 2001, 2002, 2003}) k.OdbierzKod(kod);
    k.SetOdwrNumOdst(true);
    k.OdbierzKod(1001);
    EXPECT_EQ(k.Stan().StanSekcji, (std::vector<uint8_t>{0, 2, 2, 2}));
    k.SetOdwrNumOdst(false);
    for (uint16_t kod : {2000, 2001, 2002, 2003}) k.OdbierzKod(kod);
    k.OdbierzKod(1002);
    EXPECT_EQ(k.Stan().StanSekcji, (std::vector<uint8_t>{0, 0, 2, 2}));
    k.OdbierzKod(1150);  // 1100 and above: ignored
    EXPECT_EQ(k.Stan().StanSekcji, (std::vector<uint8_t>{0, 0, 2, 2}));
}

TEST_F(EacSTest, SectionFlagsAndTheSignatureReachTheDesk)
{
    k.SetLOds(5);
    int ile = 0;
    TEacSStanPulp ostatni;
    k.OnZmianaPulp1 = [&](TBLUrzadzenie*, const TEacSStanPulp& s) {
        ++ile;
        ostatni = s;
    };
    Krok();
    EXPECT_EQ(ile, 1);
    k.OdbierzKod(2101);
    Krok();
    EXPECT_EQ(ile, 2);
    EXPECT_TRUE(ostatni.Odst2Wolny);
    EXPECT_TRUE(ostatni.Odst2BezKier);
    EXPECT_EQ(k.StanOdstepu(1), std::make_pair(true, true));
    // Section 4 is not in the record, but its change still reports it.
    k.OdbierzKod(2004);
    Krok();
    EXPECT_EQ(ile, 3);
    EXPECT_EQ(k.StanOdstepu(4), std::make_pair(true, false));
    Krok();
    EXPECT_EQ(ile, 3);
    EXPECT_EQ(k.StanOdstepu(5), std::make_pair(false, false));
    EXPECT_EQ(k.StanOdstepu(-1), std::make_pair(false, false));
}

TEST_F(EacSTest, OneSectionLineReadsItsOwnSection)
{
    k.SetLOds(1);
    k.SetWlacz(true);
    Krok();
    EXPECT_EQ(k.StanOdstepu(0), std::make_pair(true, false));  // the direction is held
    k.UstawOdcinek(false);
    EXPECT_EQ(k.StanOdstepu(0), std::make_pair(false, false));
    TEacS e;
    e.SetLOds(1);
    e.SetWlacz(false);
    e.UstawOdcinek(true);
    EXPECT_EQ(e.StanOdstepu(0), std::make_pair(true, true));
}

TEST_F(EacSTest, HeartbeatAndLinkSupervision)
{
    std::vector<bool> polaczenia;
    k.OnPolaczenie = [&](TBLUrzadzenie*, bool w) { polaczenia.push_back(w); };
    k.OdbierzKod(2001);
    k.OdbierzKod(12);
    kody.clear();
    k.Krok(0, 1000);
    EXPECT_TRUE(kody.empty() || kody.back() != 20);
    k.Krok(0, 1000);
    EXPECT_EQ(kody.back(), 20);  // every 2000 ms
    kody.clear();
    k.Krok(0, 5000);  // counts as 1666
    EXPECT_TRUE(kody.empty());
    EXPECT_EQ(k.Stan().CzasPolaczenia, 5000 - 2000 - 1666);
    k.Krok(0, 1666);
    EXPECT_EQ(polaczenia, (std::vector<bool>{false}));
    EXPECT_FALSE(k.Stan().OdebIc);
    EXPECT_EQ(k.Stan().StanSekcji, (std::vector<uint8_t>{2, 2, 2}));
    kody.clear();
    k.OdbierzKod(20);
    EXPECT_EQ(kody, (Kody{21}));
    EXPECT_EQ(polaczenia, (std::vector<bool>{false, true}));
    k.OdbierzKod(20);  // up: only restarts the supervision
    EXPECT_EQ(kody, (Kody{21}));
    k.UstawUsterke();
    k.Krok(0, 200);
    EXPECT_EQ(polaczenia.back(), false);
}

TEST_F(EacSTest, AnswerTwentyOneResendsWhatDiffersFromTheDefaults)
{
    k.SetOdwr(true);
    k.SetWlacz(true);
    k.UstawStanToru1(Tor(false, false, false, 0));
    Krok();
    ASSERT_EQ(k.Stan().KodKier, 2);
    k.OdbierzKod(21);
    EXPECT_EQ(Krok(), (Kody{2, 6, 16}));
    // Defaults are not resent.
    TEacS e;
    Kody w;
    e.OnTxLinia = [&](TBLUrzadzenie*, uint16_t kod) { w.push_back(kod); };
    e.SetWlacz(false);
    e.Krok(500, 0);
    e.OdbierzKod(21);
    w.clear();
    e.Krok(500, 0);
    EXPECT_TRUE(w.empty());
}

TEST_F(EacSTest, LineTrackRecordsSendTheirProceedFlags)
{
    k.UstawStanToru1(Tor(true, true, false, 100));
    k.UstawStanToru1(Tor(true, false, false, 150));  // still proceed
    EXPECT_EQ(kody, (Kody{922}));
    Krok();
    EXPECT_EQ(k.Stan().KodKlasa, 8);
    kody.clear();
    k.UstawStanToru2(Tor(true, true, false, -3));
    k.UstawIt(false);
    k.UstawIt(false);
    EXPECT_EQ(kody, (Kody{927, 910}));
    EXPECT_FALSE(k.Stan().Uml);  // a route over the exit
    k.UstawStanToru2(Tor(false, false, false, 0));
    EXPECT_FALSE(k.Stan().Uml);  // held while the track circuit is occupied
    k.UstawIt(true);
    EXPECT_TRUE(k.Stan().Uml);
    k.OdbierzKod(922);
    k.OdbierzKod(927);
    k.OdbierzKod(910);
    Krok();
    EXPECT_TRUE(k.StanPulp().DalTor1);
    EXPECT_TRUE(k.StanPulp().DalTor2);
    EXPECT_FALSE(k.StanPulp().DalItWolny);
}

TEST_F(EacSTest, ResetReturnsToNoDirection)
{
    k.SetWlacz(true);
    Krok();
    ASSERT_TRUE(k.Stan().Odjazd);
    ASSERT_TRUE(k.Stop(false));
    kody.clear();
    k.OdbierzKod(900);
    EXPECT_EQ(kody, (Kody{901}));
    EXPECT_FALSE(k.Stan().Odjazd || k.Stan().Zatrzymanie);
    Krok();
    EXPECT_FALSE(k.Stan().Odjazd);  // not taken again
    k.ResetBlokady();
    EXPECT_EQ(kody.back(), 900);
}

TEST_F(EacSTest, RecordIs89BytesPlusTheSections)
{
    k.SetLOds(5);
    DajPrzyjazd();
    k.OdbierzKod(2103);
    k.UstawStanToru1(Tor(true, false, false, 60));
    const auto bajty = Rekord(k);
    ASSERT_EQ(bajty.size(), 89u + 5);
    EXPECT_EQ(bajty[70 + 3], 1);  // section 3: free without direction
    TEacS c;
    c.SetLOds(5);
    ASSERT_TRUE(Wczytaj(c, bajty));
    EXPECT_EQ(Rekord(c), bajty);
    EXPECT_FALSE(c.Stan().PierwszyKrok);
    int ile = 0;
    c.OnZmianaPulp1 = [&](TBLUrzadzenie*, const TEacSStanPulp&) { ++ile; };
    c.Krok(0, 0);
    EXPECT_EQ(ile, 1);
    TEacS d;
    d.SetLOds(5);
    EXPECT_FALSE(Wczytaj(d, std::vector<uint8_t>(bajty.begin(), bajty.end() - 1)));
    EXPECT_TRUE(d.Stan().Przyjazd);  // what was read stays
}

TEST(EacSPulpitTest, CorrectionsAndTheHeldDirectionChange)
{
    TEacS e;
    e.SetOdwr(true);
    e.UstawOdcinek(true);
    e.UstawStanToru1(Tor(false, false, false, 0));
    e.Krok(1000, 0);
    ASSERT_TRUE(e.Zwbl(false));
    // The far end's AZK during the release: departure side, arrival side and
    // AZK all at once; the arrival side is not shown.
    e.OdbierzKod(14);
    e.Krok(1000, 0);
    e.Krok(1000, 0);
    ASSERT_TRUE(e.Stan().AOp);
    ASSERT_GT(e.Stan().CzasZwbl, 0);
    TEacSStanPulp p = e.StanPulp();
    EXPECT_TRUE(p.StronaOdjazd);
    EXPECT_TRUE(p.Azk);
    EXPECT_TRUE(p.ZwblTrwa);
    EXPECT_FALSE(p.StronaPrzyjazd);
    EXPECT_TRUE(p.ZmianaKier);
    // ZmianaKier stays lit 500 ms after the release ends.
    while (e.Stan().CzasZwbl > 1000) e.Krok(1000, 0);
    while (e.Stan().CzasZwbl > 0) e.Krok(100, 0);
    int ile = 0;
    while (e.StanPulp().ZmianaKier) {
        e.Krok(100, 0);
        ASSERT_LT(++ile, 10);
    }
    EXPECT_EQ(ile, 4);
}

TEST(EacSLOdsTest, SectionCountStaysWithinTheLine)
{
    TEacS e;
    e.SetLOds(0);
    EXPECT_EQ(e.LOds(), 1);
    e.SetLOds(-5);
    EXPECT_EQ(e.LOds(), 1);
    e.SetLOds(1000);
    EXPECT_EQ(e.LOds(), TEacS::kNajwiecejOdstepow);
}

}  // namespace

}  // namespace eacs_test
