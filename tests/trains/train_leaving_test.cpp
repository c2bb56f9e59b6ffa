// Trains leaving the model through a boundary joint: the train-data text,
// the composition text, and the stage that pushes the axles off, reports
// the train and removes it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/records_support.h"

namespace train_leaving_test {

namespace {

using records_test::Jarzebin;
using records_test::Pozycje;

// The text before the check number and the check number it must carry.
std::pair<int64_t, std::string> Kontrola(const std::string& t)
{
    // Finds the space before the check number, the second last in the text, which must therefore
    // hold at least two spaces. In "ab 195 pc5" this is index 2, so only "ab" is summed, 97 + 98 =
    // 195, and the separating space stays out.
    const std::size_t koniec = t.rfind(' ', t.rfind(' ') - 1);
    int64_t suma = 0;
    // The cast keeps bytes above 127 positive where char is signed.
    for (std::size_t i = 0; i < koniec; ++i) suma += static_cast<unsigned char>(t[i]);
    // Reduces to 1 to 1000 and not to 0 to 999: 3000 ends at 1000, while 3001 ends at 1 and is
    // padded to "001".
    int64_t k = suma;
    while (k > 1000) k -= 1000;
    std::string s = std::to_string(k);
    while (s.size() < 3) s = "0" + s;
    return {suma, s};
}

// One report from OnStykPrzyjazd. The texts are copied, so they can still be checked after the
// train is gone.
struct Wyjazd {
    int32_t styk;
    std::string nazwa;
    std::string zestaw;
    std::string dane;
};

class TrainLeaving : public Jarzebin {
protected:
    void SetUp() override
    {
        Jarzebin::SetUp();
        // Trains leave only while the clock runs; NothingLeavesWhileTheClockStands sets 0 to show
        // the opposite.
        m.Tempo = 1.0f;
        m.OnStykPrzyjazd = [this](TSRK*, int32_t n, const std::string& nazwa, const std::string& zestaw,
                                  const std::string& dane) { wyjazdy.push_back(Wyjazd{n, nazwa, zestaw, dane}); };
        // Time moves only when a test raises tick, so the steps don't depend on the speed of the
        // machine.
        SetSRKTickSource([this] { return tick; });
    }
    void TearDown() override
    {
        // The source captures this fixture and is set through a free function, so it has to be
        // taken out before the fixture is destroyed.
        SetSRKTickSource(nullptr);
        Jarzebin::TearDown();
    }

    // A train whose every field the text carries has a value of its own.
    int32_t Pelny()
    {
        const int32_t n = Utworz("IR 1234_A", "EU07,4,2,B,16,0", "t1", 200.0f);
        TSRKSklad& p = P(n);
        // Replaces the groups after the axles were placed, which gives short, known descriptions.
        // The counts 4 + 16 still match the 20 axles.
        p.grupy = {TSRKPocGrupa{"A", 4, 2}, TSRKPocGrupa{"B", 16, 0}};
        p.odlZaStykiem = 31.25f;
        p.v = 72.0f;
        p.vZad = 80.0f;
        // Has more than four decimals, so the text must show it rounded to 12.3457.
        p.vPolec = 12.34567f;
        p.tPolec = -1;
        p.vmsz = 0.0f;
        // The top bit makes the stored number negative; the text must carry it unsigned, as
        // 2147483649.
        p.maskaPrzejazdow = static_cast<int32_t>(0x80000001u);
        p.tRadioStop = 0;
        p.naSBL = true;
        p.zaj30 = true;
        p.radioW5 = true;
        p.tWstrzym = 60000;
        p.tPotwRadio = 3000;
        // Holds both a space and an underscore: the text turns the space into an underscore and
        // puts a backslash before a real underscore, giving S_1\_x.
        p.RozS = "S 1_x";
        p.rcount = -5;
        p.dykt = 7;
        p.tSz = 1;
        p.tOdl = -1;
        p.vOdl = 0.0f;
        p.vOdlWar = 40.5f;
        p.RozO = {TSRKRozO{12.5f, 13.25f, 40.0f, true, false, true}};
        p.postoj = {TSRKPostoj{-100.0f, -2.5f, 0.0f}};
        return n;
    }

    std::vector<Wyjazd> wyjazdy;
    uint64_t tick = 1000;  // the real-time ticks the step measures
};

TEST_F(TrainLeaving, TrainDataText)
{
    const int32_t n = Pelny();
    const std::string t = m.FDanePocTekst(n);
    // Items are separated by single spaces and an empty text is written as none, so that positions
    // never shift. The groups come last: their number, then the axle count and kind of each, then
    // the descriptions.
    const std::string tresc =
        "pc1 IR_1234\\_A -1 31.25 3 72 80 12.3457 -1 0 2147483649 0 1 0 0 0 0 1 0 1 60000 0 3000 0 none "
        "S_1\\_x none -5 7 1 -1 0 40.5 1 12.5 13.25 40 1 0 1 -100 -2.5 0 2 4 2 16 0 A B";
    // Must be fatal: a text shorter than the expected one would make the substr below throw.
    ASSERT_EQ(t.substr(0, tresc.size()), tresc);
    const auto [suma, kontrola] = Kontrola(t);
    EXPECT_EQ(t.substr(tresc.size()), " " + kontrola + " pc5");
    // A number without a train gives an empty text.
    EXPECT_EQ(m.FDanePocTekst(1), "");
}

TEST_F(TrainLeaving, DecimalsAreRoundedToFourPlaces)
{
    struct Przypadek {
        float v;
        const char* tekst;
    };
    // Trailing zeros and a bare point are dropped, and a negative value that rounds to zero loses
    // its minus sign.
    const Przypadek przypadki[] = {
        {12.5f, "12.5"},     {40.0f, "40"},        {-0.00005f, "0"},   {0.00015f, "0.0002"},
        {-0.25f, "-0.25"},   {1234.56789f, "1234.5679"}, {160.1f, "160.1"}, {-3.00004f, "-3"},
    };
    const int32_t n = Utworz("P", "SM42,4,1", "t1", 200.0f);
    for (const auto& c : przypadki) {
        P(n).v = c.v;
        // Item 5 of the text is the speed v, counted from pc1 as item 0.
        EXPECT_EQ(Pozycje(m.FDanePocTekst(n)).at(5), c.tekst) << c.v;
    }
}

TEST_F(TrainLeaving, NumbersUseAPointWhateverTheLocale)
{
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string zapisany = std::setlocale(LC_ALL, nullptr);
    const char* aktywny = nullptr;
    // Names of locales differ between systems, so several spellings are tried. A failed attempt
    // leaves the current locale as it was.
    for (const char* nazwa : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "pl_PL", "de_DE"}) {
        if (std::setlocale(LC_ALL, nazwa) != nullptr) {
            aktywny = nazwa;
            break;
        }
    }
    if (aktywny == nullptr) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    const int32_t n = Pelny();
    const std::string t = m.FDanePocTekst(n);
    // Restored before the checks, so that a failing one can't leave the comma locale to the tests
    // that follow.
    std::setlocale(LC_ALL, zapisany.c_str());
    const auto w = Pozycje(t);
    EXPECT_EQ(w.at(3), "31.25");
    EXPECT_EQ(w.at(7), "12.3457");
    EXPECT_EQ(t.find(','), std::string::npos) << t;
}

TEST_F(TrainLeaving, CheckNumberLiesBetweenOneAndAThousand)
{
    const int32_t n = Pelny();
    bool tysiac = false;
    bool jeden = false;
    // Names of growing byte sums meet every remainder modulo 1000.
    for (int k = 0; k < 40 && !(tysiac && jeden); ++k) {
        // The last character adds 48 to 122, and each further 'A' adds 65. That is less than the
        // span of 75, so neighbouring rounds overlap, and 40 rounds cover about 2600 sums, more
        // than two full turns of 1000.
        for (char c = '0'; c <= 'z'; ++c) {
            P(n).nazwa = std::string(static_cast<std::size_t>(k), 'A') + c;
            const std::string t = m.FDanePocTekst(n);
            const auto [suma, kontrola] = Kontrola(t);
            // The check number is the second last item, just before pc5.
            const std::string zapisana = Pozycje(t).at(Pozycje(t).size() - 2);
            ASSERT_EQ(zapisana, kontrola);
            if (suma % 1000 == 0) {
                EXPECT_EQ(zapisana, "1000");
                tysiac = true;
            }
            if (suma % 1000 == 1) {
                EXPECT_EQ(zapisana, "001");
                jeden = true;
            }
        }
    }
    // Without these two checks the test would pass even if neither edge value had come up.
    EXPECT_TRUE(tysiac);
    EXPECT_TRUE(jeden);
}

TEST_F(TrainLeaving, CompositionTextInTheDirectionOfTravel)
{
    const int32_t n = Pelny();
    P(n).v = 10.0f;
    EXPECT_EQ(m.FZestawPocTekst(n), "A,4,2,B,16,0");
    // Any speed that is not above zero turns the order of the groups round, a standing train
    // included. Each triple stays whole: only the groups change places.
    P(n).v = -10.0f;
    EXPECT_EQ(m.FZestawPocTekst(n), "B,16,0,A,4,2");
    P(n).v = 0.0f;
    EXPECT_EQ(m.FZestawPocTekst(n), "B,16,0,A,4,2");
    P(n).grupy.clear();
    EXPECT_EQ(m.FZestawPocTekst(n), "");
}

TEST_F(TrainLeaving, TheTrainIsReportedAndRemoved)
{
    const int32_t n = Pelny();
    P(n).stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
    // Taken beforehand, since the train no longer exists after the stage. The reported text must
    // be equal to it.
    const std::string dane = m.FDanePocTekst(n);
    ASSERT_EQ(Osie("it1"), 20);
    std::vector<bool> wolne;
    // Collects only the reports for it1, as other sections may report too.
    m.OnZmianaIt = [&](TSRK*, int32_t it, bool wolny, bool) {
        if (it == It("it1")) wolne.push_back(wolny);
    };

    m.FWyjazdyPoc(100);
    ASSERT_EQ(wyjazdy.size(), 1u);
    EXPECT_EQ(wyjazdy[0].styk, Styk("JR_BZ"));
    EXPECT_EQ(wyjazdy[0].nazwa, "IR 1234_A");
    EXPECT_EQ(wyjazdy[0].zestaw, "A,4,2,B,16,0");
    EXPECT_EQ(wyjazdy[0].dane, dane);
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_EQ(przeniesienia, (std::vector<std::pair<int32_t, int32_t>>{{0, -1}}));
    EXPECT_EQ(Osie("it1"), 0);
    // The section is reported once, as free, and not once for each of the 20 axles.
    EXPECT_EQ(wolne, std::vector<bool>{true});
}

// The line towards Brzezie, Bz_szl, runs east from x 810.
TEST_F(TrainLeaving, AxlesArePushedOnByTheTrainLength)
{
    for (const float v : {72.0f, -30.0f}) {
        SCOPED_TRACE(v);
        const int32_t n = Utworz("P", "wagony,8,0", "Bz_szl", 300.0f);
        P(n).v = v;
        P(n).stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
        std::vector<double> x;
        // The axles can be read only here: at the report with -1 the train is still in FSklady,
        // and once the stage returns it is gone.
        m.OnZmianaNrSk = [&](TSRK*, int32_t z, int32_t na) {
            if (na == -1) {
                for (const TSRKOs& o : m.FSklady.at(static_cast<std::size_t>(z)).osie) x.push_back(o.x);
            }
        };
        m.FWyjazdyPoc(100);
        ASSERT_EQ(x.size(), 8u);
        // The shift is 8 axles times 5 m, whatever the size of the speed; only its sign sets the
        // direction. The first axle goes from 810 + 300 = 1110 to 1150 or to 1070.
        const double przesuniecie = v > 0.0f ? 40.0 : -40.0;
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(x[i], 1110.0 - 5.0 * static_cast<double>(i) + przesuniecie, 0.01);
        }
        EXPECT_TRUE(m.FSklady.empty());
    }
}

TEST_F(TrainLeaving, NothingLeavesWhileTheClockStands)
{
    const int32_t n = Pelny();
    P(n).stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
    m.Tempo = 0.0f;
    m.FWyjazdyPoc(100);
    EXPECT_EQ(m.FSklady.size(), 1u);
    EXPECT_TRUE(wyjazdy.empty());
}

TEST_F(TrainLeaving, TheTrainMovedIntoTheHoleWaitsForTheNextSubstep)
{
    Utworz("A", "SM42,4,1", "t1", 200.0f);
    Utworz("B", "SM42,4,1", "t2b", 50.0f);
    Utworz("C", "SM42,4,1", "t4", 30.0f);
    P(0).stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
    P(2).stykWyjazdu = static_cast<int16_t>(Styk("OL_JR"));
    przeniesienia.clear();

    m.FWyjazdyPoc(100);
    // Train 0 leaves and C moves from slot 2 into slot 0, which this pass has already handled. C
    // is therefore still there afterwards, although it has a joint to leave through.
    EXPECT_EQ(przeniesienia, (std::vector<std::pair<int32_t, int32_t>>{{0, -1}, {2, 0}}));
    ASSERT_EQ(m.FSklady.size(), 2u);
    EXPECT_EQ(P(0).nazwa, "C");
    EXPECT_EQ(P(1).nazwa, "B");

    // C leaves now, through the joint it brought along to its new slot, and B moves from 1 to 0.
    m.FWyjazdyPoc(100);
    EXPECT_EQ(m.FSklady.size(), 1u);
    EXPECT_EQ(P(0).nazwa, "B");
    ASSERT_EQ(wyjazdy.size(), 2u);
    EXPECT_EQ(wyjazdy[1].styk, Styk("OL_JR"));
    EXPECT_EQ(Osie("it4"), 0);
}

TEST_F(TrainLeaving, ABadJointRemovesTheTrainSilently)
{
    const int32_t n = Pelny();
    // No joint has this number, so there is nowhere to report the train, but it is still removed
    // and its section emptied.
    P(n).stykWyjazdu = 99;
    m.FWyjazdyPoc(100);
    EXPECT_TRUE(wyjazdy.empty());
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_EQ(Osie("it1"), 0);
}

TEST_F(TrainLeaving, PendingShuntingAndW5AreSettledFirst)
{
    struct Przypadek {
        int32_t tManewr;
        float vPolec;
        int32_t tW5;
        bool radioW5;
        const char* manewr;
        const char* w5;
    };
    // A pending tManewr sets the shunting item to 1 when its sign agrees with that of vPolec, and
    // leaves 0 when they differ or it is zero. A positive tW5 turns W5 on and a negative one turns
    // it off, while zero keeps the value of radioW5.
    const Przypadek przypadki[] = {
        {500, 25.0f, 100, false, "1", "1"},  {-500, -25.0f, -100, true, "1", "0"},
        {500, -25.0f, 0, true, "0", "1"},    {0, 25.0f, 0, false, "0", "0"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.tManewr);
        wyjazdy.clear();
        const int32_t n = Pelny();
        TSRKSklad& p = P(n);
        p.tManewr = c.tManewr;
        p.vPolec = c.vPolec;
        p.tW5 = c.tW5;
        p.radioW5 = c.radioW5;
        p.stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
        m.FWyjazdyPoc(100);
        ASSERT_EQ(wyjazdy.size(), 1u);
        const auto w = Pozycje(wyjazdy[0].dane);
        // Items 14 and 19 of the reported text, so the pending changes must be settled before the
        // text is built.
        EXPECT_EQ(w.at(14), c.manewr);
        EXPECT_EQ(w.at(19), c.w5);
    }
}


// Through the step: a train running east leaves through JR_BZ, and the
// text it left with brings it back through the same joint, running west
// into the model.
TEST_F(TrainLeaving, RunsOutThroughTheJointAndComesBack)
{
    m.WykonajKrok();
    const int32_t n = m.FUtworzPoc("EC 7", "EU07,4,2,wagony pas.,8,0", "", "", Odc("Bz_szl"), 500.0f, false, false,
                                   false, 60.0f, 60.0f, -1.0f);
    ASSERT_EQ(n, 0);
    // Stops at the first departure; the limit of 200 steps makes a train that never leaves fail
    // the next check instead of hanging the test.
    for (int i = 0; i < 200 && wyjazdy.empty(); ++i) {
        // Raised before the step, because without it the step would measure no time and the train
        // would not move.
        tick += 300;
        m.WykonajKrok();
    }
    ASSERT_EQ(wyjazdy.size(), 1u);
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_EQ(wyjazdy[0].styk, Styk("JR_BZ"));
    EXPECT_EQ(wyjazdy[0].nazwa, "EC 7");
    EXPECT_EQ(Osie("sBz"), 0);

    // The text reported at departure is the input here, so the test fails if writing and reading
    // disagree. The name and the 4 + 8 = 12 axles must survive the round trip.
    const int32_t r = m.DodajPocZSieci(wyjazdy[0].styk, "", "", -1.0f, wyjazdy[0].dane);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(P(r).nazwa, "EC 7");
    // Speed is counted along the train's own heading, so it is positive although the train now
    // runs towards smaller x.
    EXPECT_GT(P(r).v, 0.0f);
    EXPECT_EQ(P(r).osie.size(), 12u);
    // Kept before the steps, to show afterwards that the first axle moved more than a metre west.
    const double x0 = P(r).osie[0].x;
    for (int i = 0; i < 10; ++i) {
        tick += 300;
        m.WykonajKrok();
    }
    ASSERT_EQ(m.FSklady.size(), 1u);
    EXPECT_LT(P(0).osie[0].x, x0 - 1.0);
    EXPECT_FALSE(P(0).wykolejony);
}

}  // namespace

}  // namespace train_leaving_test
