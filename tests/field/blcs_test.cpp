// One BLC block end against another: the code exchange of a train run and
// of the permission hand-over, the desk operations and their options, the
// indication codes, faults and reset, and the 81-byte record.

#include "field/blcs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/field/support/block_support.h"

namespace blcs_test {

namespace {

using Kody = std::vector<std::string>;
using Pola = std::vector<int>;

// A holds the permission; both step 1000 ms at a time.
class BLCSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.A.SetDefPoz(true);
        Krok();
        p.Kody.clear();
    }
    void Krok(int32_t dt = 1000)
    {
        p.A.Krok(dt);
        p.B.Krok(dt);
    }
    // A's exit signal is cleared for a train and returns to stop behind it.
    void Odjazd()
    {
        p.A.UstawStanToru2(Tor(true, true, false, 100));
        Krok();
        p.A.UstawStanToru2(Tor(false, false, false, 0));
    }
    // A train has left A and the line is blocked: B expects it.
    void PociagNaSzlaku()
    {
        Odjazd();
        ASSERT_TRUE(p.A.Po(false));
        for (int i = 0; i < 3; ++i) Krok();
        ASSERT_TRUE(p.B.SprMK());
    }
    // The train runs into B past its proceed aspect and registers.
    void Wjazd()
    {
        p.B.UstawStanToru1(Tor(true, true, false, 40));
        p.B.UstawIt(false);
    }
    // The train runs into B past the proceed aspect, the signal returns to
    // stop and the train clears the line track circuit.
    void Przejazd()
    {
        Wjazd();
        p.B.UstawStanToru1(Tor(false, false, false, 0));
        p.B.ZwolnienieIt1();
        p.B.UstawIt(true);
    }
    // ... and B confirms the train's end.
    void Przyjazd()
    {
        Przejazd();
        ASSERT_TRUE(p.B.SKP(false));
    }

    TPara<TBLCS> p;
};

TEST_F(BLCSTest, DepartureBlockedThenArrivalReleased)
{
    EXPECT_EQ(Zapalone(p.A.StanPulp()), (Pola{12, 21, 22, 23}));
    EXPECT_EQ(Zapalone(p.B.StanPulp()), (Pola{1, 11, 21, 22, 23}));
    Odjazd();
    EXPECT_EQ(p.A.Stan().Pwl, 1.0f);
    EXPECT_EQ(p.Sterujace(), Kody{});
    ASSERT_TRUE(p.A.Po(false));
    EXPECT_EQ(p.Sterujace(), (Kody{"A5", "B6"}));
    EXPECT_EQ(p.B.Stan().Ko, 0.001f);
    EXPECT_EQ(p.A.Stan().Po, -0.999f);

    // Both relays take TBlok: three steps of 1000 ms.
    for (int i = 0; i < 2; ++i) {
        Krok();
        EXPECT_LT(p.B.Stan().Ko, 1.0f);
        EXPECT_LT(p.A.Stan().Po, 0.0f);
    }
    Krok();
    EXPECT_EQ(p.B.Stan().Ko, 1.0f);
    EXPECT_EQ(p.A.Stan().Po, 0.0f);
    EXPECT_EQ(p.A.Stan().Pwl, 0.0f);
    EXPECT_EQ(Zapalone(p.A.StanPulp()), (Pola{0, 8, 12, 14, 21, 22, 23}));
    EXPECT_EQ(Zapalone(p.B.StanPulp()), (Pola{1, 2, 10, 11, 14, 21, 22, 23}));

    Przyjazd();
    EXPECT_TRUE(p.B.Stan().W);
    EXPECT_TRUE(p.B.Stan().Z);
    ASSERT_TRUE(p.B.Ko(false));
    EXPECT_EQ(p.Sterujace(), (Kody{"B7", "A8"}));
    Krok();
    // While Ko drops the arrival is cleared.
    EXPECT_FALSE(p.B.Stan().W || p.B.Stan().Z || p.B.Stan().SKPPotw || p.B.Stan().dKo);
    Krok();
    Krok();
    EXPECT_TRUE(p.A.WStanieZasadniczym());
    EXPECT_TRUE(p.B.WStanieZasadniczym());
    EXPECT_EQ(p.A.Stan().Poz, 1.0f);
}

TEST_F(BLCSTest, PermissionHandedOver)
{
    ASSERT_TRUE(p.A.Poz(false));
    EXPECT_EQ(p.Sterujace(), Kody{});  // 1 follows 200 ms later
    Krok(100);
    EXPECT_EQ(p.Sterujace(), Kody{});
    Krok(100);
    EXPECT_EQ(p.Sterujace(), (Kody{"A1", "B2"}));
    EXPECT_EQ(p.A.Stan().Poz, -0.999f);
    EXPECT_EQ(p.A.Stan().Pwl, 1.0f);
    EXPECT_EQ(p.B.Stan().CzasOdpPoz, 3000 - 100);

    Krok();
    Krok();
    EXPECT_EQ(p.Sterujace(), Kody{});
    Krok();  // Poz reaches 0: 3 goes out in this step
    EXPECT_EQ(p.Sterujace(), (Kody{"A3", "B4"}));
    EXPECT_EQ(p.A.Stan().Poz, 0.0f);
    EXPECT_EQ(p.A.Stan().CzasPoPoz, 3000 - 1000);
    EXPECT_EQ(p.A.Stan().Pwl, 1.0f);  // held while CzasPoPoz runs
    EXPECT_GT(p.B.Stan().Poz, 0.0f);

    Krok();
    EXPECT_EQ(p.A.Stan().Pwl, 1.0f);
    Krok();
    EXPECT_EQ(p.A.Stan().Pwl, 0.0f);
    EXPECT_EQ(p.B.Stan().Poz, 1.0f);
    EXPECT_TRUE(p.B.SprOP());
    EXPECT_FALSE(p.A.SprOP());
}

TEST_F(BLCSTest, DirectionLogFollowsThePermission)
{
    std::vector<int> kierA, kierB;
    p.A.OnLogKier = [&](TBLUrzadzenie*, int8_t k) { kierA.push_back(k); };
    p.B.OnLogKier = [&](TBLUrzadzenie*, int8_t k) { kierB.push_back(k); };
    Krok();
    EXPECT_EQ(kierA, (std::vector<int>{1}));
    EXPECT_EQ(kierB, (std::vector<int>{-1}));
    p.A.Poz(false);
    Krok(200);
    Krok();
    Krok();
    // A reports -1 only once its falling Poz has reached 0 ...
    EXPECT_EQ(kierA, (std::vector<int>{1}));
    Krok();
    EXPECT_EQ(kierA, (std::vector<int>{1, -1}));
    // ... and B 1 as soon as the received 3 starts its Poz rising.
    EXPECT_EQ(kierB, (std::vector<int>{-1, 1}));
    EXPECT_LT(p.B.Stan().Poz, 1.0f);
}

TEST_F(BLCSTest, AnswersActOnlyOnTheCodeLastSent)
{
    ASSERT_TRUE(p.A.Poz(false));
    p.B.OnTxLinia = nullptr;  // nobody answers
    Krok(200);
    EXPECT_EQ(p.A.Stan().OstatniKod, 1);
    p.A.OdbierzKod(6);  // answers 5, not 1
    p.A.OdbierzKod(8);
    EXPECT_EQ(p.A.Stan().Po, 1.0f);
    EXPECT_EQ(p.A.Stan().Ko, 0.0f);
    p.A.StanZasadniczy();
    EXPECT_EQ(p.A.Stan().OstatniKod, -1);
    p.A.OdbierzKod(2);  // nothing was asked since the basic state
    EXPECT_EQ(p.A.Stan().Poz, 1.0f);
    EXPECT_EQ(p.A.Stan().Pwl, 0.0f);
}

TEST_F(BLCSTest, FirstStepAndResetReportTheDeskRecord)
{
    int ile = 0;
    p.B.OnZmianaPulp1 = [&](TBLUrzadzenie*, const TBLCSStanPulp&) { ++ile; };
    int obw = 0;
    p.B.OnZmObwS = [&](TBLUrzadzenie*) { ++obw; };
    Krok();  // B reported at its first step already, before the handler
    EXPECT_EQ(ile, 0);
    EXPECT_EQ(obw, 1);  // OnZmObwS was unassigned: its first report is now
    p.A.ResetBlokady();
    EXPECT_EQ(p.Sterujace(), Kody{});
    Krok();
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(obw, 2);
    Krok();
    EXPECT_EQ(ile, 1);
}

TEST_F(BLCSTest, ResetReturnsBothEndsEvenOutOfOrder)
{
    Odjazd();
    ASSERT_TRUE(p.A.Po(false));
    Krok();
    p.A.UstawUsterke();
    p.B.UstawUsterke();
    p.Kody.clear();
    ASSERT_TRUE(p.A.ResetBlokady());
    EXPECT_EQ(p.Kody, (Kody{"A900", "B901"}));
    EXPECT_TRUE(p.A.WStanieZasadniczym());
    EXPECT_TRUE(p.B.WStanieZasadniczym());
    EXPECT_EQ(p.A.Stan().Poz, 1.0f);
    EXPECT_EQ(p.B.Stan().Poz, 0.0f);
}

TEST_F(BLCSTest, OutOfOrderPassesOnlyServiceCodes)
{
    p.B.UstawUsterke();
    EXPECT_TRUE(p.B.FUsterka());
    Odjazd();
    p.Kody.clear();
    EXPECT_TRUE(p.A.Po(false));
    EXPECT_EQ(p.Kody, (Kody{"A5"}));  // B ignores it: no 6, no Ko
    EXPECT_EQ(p.B.Stan().Ko, 0.0f);
    p.B.ProsbaOPoz();  // does not leave B
    p.B.UstawIt(false);  // indications do
    EXPECT_EQ(p.Kody, (Kody{"A5", "B910"}));
    p.A.OdbierzKod(911);
    EXPECT_FALSE(p.A.Stan().DalItZajety);
    p.B.OdbierzKod(912);
    EXPECT_TRUE(p.B.Stan().DalFlaga1);
    // Nothing is resent after the repair; a new Po goes through.
    p.B.UsunUsterke();
    EXPECT_EQ(p.B.Stan().Ko, 0.0f);
    EXPECT_TRUE(p.A.Po(false));
    EXPECT_EQ(p.Kody.back(), "B6");
}

TEST_F(BLCSTest, IndicationsGoOutOnChangeOnly)
{
    p.A.UstawStanToru1(Tor(true, true, false, 60));
    p.A.UstawStanToru1(Tor(true, false, false, 70));  // same class 925
    p.A.UstawStanToru1(Tor(true, false, true, 70));
    p.A.NadajFlage(false, false);
    p.A.NadajFlage(false, false);
    p.A.NadajFlage(false, true);
    p.A.UstawIt(false);
    p.A.UstawIt(false);
    p.A.UstawStanToru2(Tor(false, true, true, -2));
    EXPECT_EQ(p.Kody, (Kody{"A925", "A931", "A912", "A914", "A910", "A927", "A933"}));
    const TBLCSStan& b = p.B.Stan();
    EXPECT_EQ(b.DalKlasa, 925);
    EXPECT_TRUE(b.DalZast1);  // odd code sets
    EXPECT_TRUE(b.DalFlaga1);  // even code sets
    EXPECT_TRUE(b.DalFlaga2);
    EXPECT_TRUE(b.DalItZajety);
    EXPECT_TRUE(b.DalWyjazd);
    EXPECT_TRUE(b.DalZast2);
    Krok();
    const Pola pb = Zapalone(p.B.StanPulp());
    EXPECT_EQ(std::vector<int>(pb.end() - 2, pb.end()), (Pola{19, 20}));  // 21 to 23 off
}

TEST_F(BLCSTest, PermissionRequestGrantedOncePerGuard)
{
    p.A.UstawAutoPoz(true);
    p.B.ProsbaOPoz();
    EXPECT_EQ(p.Sterujace(), (Kody{"B22"}));
    p.B.ProsbaOPoz();  // B's own guard
    EXPECT_EQ(p.Sterujace(), Kody{});
    Krok(200);
    EXPECT_EQ(p.Sterujace(), (Kody{"A1", "B2"}));
    p.A.OdbierzKod(22);  // A's guard runs
    EXPECT_EQ(p.A.Stan().CzasProsby, 180000 - 200);
    for (int i = 0; i < 179; ++i) Krok();
    EXPECT_EQ(p.B.Stan().Poz, 1.0f);
    Krok(800);
    EXPECT_EQ(p.A.Stan().CzasProsby, 0);
    p.Sterujace();
    p.B.UstawAutoPoz(true);
    p.A.ProsbaOPoz();
    Krok(200);
    EXPECT_EQ(p.Sterujace(), (Kody{"A22", "B1", "A2"}));
}

// What each option leaves of the desk operations of an end.
TEST(BLCSOpcjeTest, OptionsRestrictTheDeskOperations)
{
    struct {
        const char* Wersja;
        bool DefPoz;
        bool Po, DPo, Poz, DKo, PrzygotujKo;
        uint8_t SprMO;
    } const przypadki[] = {
        // Po, DKo, PrzygotujKo and SprMO after a departure under a cleared
        // exit signal; DPo and Poz in the basic state.
        {"", true, true, true, true, false, false, 0},
        {"pozit", true, false, false, true, false, false, 0},
        {"jk", true, true, true, false, false, false, 0},   // departs only
        {"jk", false, false, false, false, true, false, 2}, // receives only
        {"ps", false, false, false, false, true, false, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.Wersja) + (c.DefPoz ? " DefPoz" : ""));
        TBLCS k;
        k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
        k.SetWersja(c.Wersja);
        k.SetDefPoz(c.DefPoz);
        k.Krok(1000);
        k.UstawStanToru2(Tor(true, true, false, 100));
        k.Krok(1000);
        k.UstawStanToru2(Tor(false, false, false, 0));
        EXPECT_EQ(k.Po(true), c.Po);
        EXPECT_EQ(k.DKo(true), c.DKo);
        EXPECT_EQ(k.PrzygotujKo(true), c.PrzygotujKo);
        EXPECT_EQ(k.SprMO(), c.SprMO);
        // Poz needs Pwl 0: an end without jk has it after a fresh basic state.
        k.StanZasadniczy();
        EXPECT_EQ(k.DPo(true), c.DPo);
        EXPECT_EQ(k.Poz(true), c.Poz);
    }
}

TEST(BLCSOpcjeTest, OptionPsGivesTheFarClass)
{
    TBLCS k;
    k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    k.SetWersja("ps");
    k.SetDefPoz(true);
    k.Krok(1000);
    struct {
        uint16_t Kod;
        uint8_t SprMO;
    } const przypadki[] = {{921, 5}, {922, 2}, {923, 2}, {924, 3}, {925, 4}, {920, 5}};
    for (const auto& c : przypadki) {
        k.OdbierzKod(c.Kod);
        EXPECT_EQ(k.SprMO(), c.SprMO) << c.Kod;
    }
    k.SetWersja("");
    EXPECT_EQ(k.SprMO(), 2);
}

TEST(BLCSOpcjeTest, PozitEndHasNoTrainCodesAndLatches)
{
    TPara<TBLCS> p;
    p.A.SetWersja("pozit");
    p.B.SetWersja("pozit");
    p.A.SetDefPoz(true);
    p.A.Krok(1000);
    p.B.Krok(1000);
    p.B.OdbierzKod(5);
    p.A.OdbierzKod(7);
    EXPECT_TRUE(p.Kody.empty());
    EXPECT_EQ(p.B.Stan().Ko, 0.0f);
    EXPECT_FALSE(p.A.Po(false));

    // Block track circuit 1 occupied drops A's first latch (and B's second).
    p.A.NadajFlage(false, false);
    p.A.Krok(1000);
    p.B.Krok(1000);
    EXPECT_FALSE(p.A.Stan().Zatrzask1);
    EXPECT_FALSE(p.B.Stan().Zatrzask2);
    EXPECT_FALSE(p.A.StanPulp()[22]);
    // Free again, the latch waits for the line track circuit, no substitute
    // signal and class 921 of the first record.
    p.A.UstawIt(false);
    p.A.NadajFlage(true, false);
    p.A.Krok(1000);
    EXPECT_FALSE(p.A.Stan().Zatrzask1);
    p.A.UstawIt(true);
    p.A.UstawStanToru1(Tor(false, false, false, 40));
    p.A.Krok(1000);
    EXPECT_FALSE(p.A.Stan().Zatrzask1);
    p.A.UstawStanToru1(Tor(false, false, false, 0));
    p.A.Krok(1000);
    EXPECT_TRUE(p.A.Stan().Zatrzask1);
    EXPECT_TRUE(p.A.StanPulp()[22]);
}

TEST(BLCSOpcjeTest, PozitDropsTheDepartureRegistrationWhenTheTrainEntersTheBlock)
{
    TBLCS k;
    k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    k.SetWersja("pozit");
    k.SetDefPoz(true);
    k.Krok(1000);
    k.UstawStanToru2(Tor(true, false, false, 100));
    k.Krok(1000);
    ASSERT_EQ(k.Stan().Pwl, 1.0f);
    k.NadajFlage(false, false);
    EXPECT_EQ(k.Stan().Pwl, 0.0f);
}

TEST(BLCSPwlTest, PickUpTimeAndTheHeldDPo)
{
    TBLCS k;
    k.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    k.SetDefPoz(true);
    k.Krok(1000);
    // OpPwl 0 counts as 1 ms: a started Pwl is up at the next step.
    k.UstawStanToru2(Tor(true, true, false, 40));
    EXPECT_EQ(k.Stan().Pwl, 0.001f);
    k.Krok(1);
    EXPECT_EQ(k.Stan().Pwl, 1.0f);

    // dPo sets Pwl and holds it even when it answers false.
    TBLCS b;
    b.OnTxLinia = [](TBLUrzadzenie*, uint16_t) {};
    b.Krok(1000);
    EXPECT_FALSE(b.DPo(false));
    EXPECT_EQ(b.Stan().Pwl, 1.0f);
    b.Krok(1000);
    EXPECT_EQ(b.Stan().Pwl, 1.0f);  // held by dPo
    b.DPoZwolnij();
    b.Krok(1000);
    EXPECT_EQ(b.Stan().Pwl, 0.0f);  // no permission: dropped
}

// In test mode no desk operation changes the end.
TEST_F(BLCSTest, TestModeChangesNothing)
{
    PociagNaSzlaku();
    Wjazd();
    p.B.PrzygotujKo(false);
    const std::vector<std::function<bool(TBLCS&)>> operacje = {
        [](TBLCS& k) { return k.Po(true); },         [](TBLCS& k) { return k.Poz(true); },
        [](TBLCS& k) { return k.PrzygotujKo(true); }, [](TBLCS& k) { return k.DSKPWcisnij(true); },
        [](TBLCS& k) { return k.Ko(true); },         [](TBLCS& k) { return k.DPo(true); },
        [](TBLCS& k) { return k.DKo(true); },        [](TBLCS& k) { return k.SKP(true); },
        [](TBLCS& k) { return k.DSKP(true); },       [](TBLCS& k) { return k.DPoz(true); },
    };
    int ileTak = 0;
    p.Kody.clear();
    for (TBLCS* k : {&p.A, &p.B}) {
        const auto przed = Rekord(*k);
        for (std::size_t i = 0; i < operacje.size(); ++i) {
            ileTak += operacje[i](*k);
            EXPECT_EQ(Rekord(*k), przed) << "operation " << i;
        }
    }
    EXPECT_TRUE(p.Kody.empty());
    EXPECT_GT(ileTak, 0);  // some of them would act
}

TEST_F(BLCSTest, PrepareKoArmsAndTellsWhetherKoCouldGo)
{
    PociagNaSzlaku();
    Przejazd();
    // No train-end handler: the condition is what Pods says (false).
    EXPECT_FALSE(p.B.PrzygotujKo(false));
    EXPECT_TRUE(p.B.Stan().KoUzbrojony);
    ASSERT_TRUE(p.B.DSKPWcisnij(false));
    EXPECT_TRUE(p.B.Ko(true));
    p.B.OnSprdSKP1 = [](TBLUrzadzenie*) { return true; };
    EXPECT_TRUE(p.B.PrzygotujKo(false));
    p.Sterujace();
    EXPECT_TRUE(p.B.Ko(false));
    EXPECT_EQ(p.Sterujace(), (Kody{"B7", "A8"}));
    EXPECT_FALSE(p.B.Stan().KoUzbrojony);
    EXPECT_FALSE(p.B.Stan().WarunekSKP);
}

TEST_F(BLCSTest, LineTrackCircuitFaultKeepsTheArrivalOpen)
{
    PociagNaSzlaku();
    p.B.UsterkaIt(true);
    ASSERT_TRUE(p.B.DKo(false));
    p.B.UstawIt(false);
    EXPECT_FALSE(p.B.Stan().W);
    EXPECT_FALSE(p.B.Stan().dKo);  // the occupation still clears dKo
    p.B.ZwolnienieIt1();
    EXPECT_FALSE(p.B.Stan().Z);
    EXPECT_FALSE(p.B.SKP(true));
    EXPECT_FALSE(p.B.Ko(true));
}

TEST_F(BLCSTest, SKPRefusedByTheQuery)
{
    PociagNaSzlaku();
    Wjazd();
    p.B.OnSprodSKP1 = [](TBLUrzadzenie*) { return true; };
    EXPECT_FALSE(p.B.SKP(false));
    p.B.OnSprodSKP1 = nullptr;
    EXPECT_TRUE(p.B.SKP(false));
    EXPECT_FALSE(p.B.SKP(false));  // already confirmed
    EXPECT_TRUE(p.B.DSKP(false));
    EXPECT_FALSE(p.B.Stan().SKPPotw);
}

TEST(BLCSKodyTest, WithoutALinkEveryCodeIsIgnored)
{
    TBLCS k;
    k.OdbierzKod(5);
    k.OdbierzKod(910);
    k.OdbierzKod(900);
    EXPECT_EQ(k.Stan().Ko, 0.0f);
    EXPECT_FALSE(k.Stan().DalItZajety);
}

TEST(BLCSKodyTest, PostSideRelaysPermissionCodesInItsBasicStateOnly)
{
    TBLCS k;
    k.SetPods(true);
    std::vector<uint16_t> dalej, linia;
    k.OnTxLinia = [&](TBLUrzadzenie*, uint16_t s) { linia.push_back(s); };
    k.OnTxPods = [&](TBLUrzadzenie*, uint16_t s) { dalej.push_back(s); };
    k.UstawAutoPoz(true);
    for (uint16_t kod : {1, 2, 3, 4, 22, 900}) k.OdbierzKod(kod);
    EXPECT_EQ(dalej, (std::vector<uint16_t>{1, 2, 3, 4, 22, 900}));
    EXPECT_TRUE(linia.empty());
    // A train expected: not in the basic state any more.
    k.OdbierzKod(5);
    EXPECT_EQ(linia, (std::vector<uint16_t>{6}));
    dalej.clear();
    for (uint16_t kod : {1, 22, 900}) k.OdbierzKod(kod);
    EXPECT_EQ(dalej, (std::vector<uint16_t>{900}));
    // From the other side: 1 to 4 only in the basic state, others always.
    linia.clear();
    for (uint16_t kod : {1, 913, 900}) k.PrzekazKod(kod);
    EXPECT_EQ(linia, (std::vector<uint16_t>{913, 900}));
    k.PrzekazKod(901);
    EXPECT_TRUE(k.WStanieZasadniczym());
    EXPECT_EQ(linia.back(), 901);
}

TEST_F(BLCSTest, RecordIs81BytesAndReadsBack)
{
    Odjazd();
    ASSERT_TRUE(p.A.Po(false));
    Krok();
    p.A.UstawStanToru1(Tor(true, false, true, 60));
    p.A.NadajFlage(false, true);
    p.A.UsterkaIt(true);
    const auto bajty = Rekord(p.A);
    ASSERT_EQ(bajty.size(), 81u);
    EXPECT_EQ(bajty[24], 1);  // reserved bytes
    EXPECT_EQ(bajty[35], 0);

    TBLCS c;
    c.SetTBlok(5);
    ASSERT_TRUE(Wczytaj(c, bajty));
    EXPECT_EQ(Rekord(c), bajty);
    EXPECT_EQ(c.TBlok(), 3.0f);
    // A loaded Poz stays as read: the first step does not take the
    // permission again, and the desk record is reported.
    int ile = 0;
    c.OnZmianaPulp1 = [&](TBLUrzadzenie*, const TBLCSStanPulp&) { ++ile; };
    TBLCS d;
    ASSERT_TRUE(Wczytaj(d, Rekord(p.B)));
    d.SetDefPoz(true);
    d.Krok(0);
    EXPECT_EQ(d.Stan().Poz, 0.0f);
    c.Krok(0);
    EXPECT_EQ(ile, 1);
}

TEST(BLCSStanTest, ShortOrDamagedRecordReadsFalse)
{
    TBLCS a;
    a.SetTBlok(2.5f);
    auto bajty = Rekord(a);
    bajty[0] = 0;  // Sprawny false
    TBLCS b;
    EXPECT_FALSE(Wczytaj(b, std::vector<uint8_t>(bajty.begin(), bajty.end() - 1)));
    EXPECT_FALSE(b.Stan().Sprawny);  // what was read stays
    EXPECT_EQ(b.TBlok(), 2.5f);

    // A time constant that is not above 0 would stop the relays.
    bajty[2] = bajty[3] = bajty[4] = bajty[5] = 0;
    TBLCS c;
    EXPECT_FALSE(Wczytaj(c, bajty));
    EXPECT_EQ(c.TBlok(), 3.0f);
    c.SetTBlok(0);
    EXPECT_EQ(c.TBlok(), 3.0f);
}

}  // namespace

}  // namespace blcs_test
