// Track-vacancy sections and axle counters of the station model: queries
// with bad indexes, the forced-occupancy offset of the faults, remaining
// occupancy, counting through sensors and by hand, counter disturbance,
// resets with and without a test run, and the counter commands exchanged
// with the neighbouring post. The model is filled in code.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace srk_sections_test {

namespace {

// One section report in a form that compares: section index, free flag and the flag that carries
// ZerWstepne. Expected lists are written as bare braces, so {0, false, true} means section 0
// occupied and waiting for its test run, and the order of these fields must not change.
struct Zmiana {
    int32_t n;
    bool wolny;
    bool poWyzer;
    bool operator==(const Zmiana&) const = default;
};

// One command sent over a joint. The tests pin these codes: 0 counts arg axles in, 1 counts arg
// axles out, 2 tells of a disturbed counter, 3 of a reset that waits for a test run, 4 of a reset
// that clears the section, which is also sent when a test run is completed.
struct Komenda {
    int32_t styk;
    uint8_t cmd;
    uint16_t arg;
    bool operator==(const Komenda&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stay in the
// namespace of their types. Elsewhere they would be passed over and a failed comparison would show
// raw bytes.
void PrintTo(const Zmiana& z, std::ostream* os) { *os << "{" << z.n << "," << z.wolny << "," << z.poWyzer << "}"; }
// The command code is a uint8_t, which a stream writes as a character, so it is widened to int to
// appear as a number.
void PrintTo(const Komenda& k, std::ostream* os)
{
    *os << "{styk " << k.styk << ", cmd " << int(k.cmd) << ", arg " << k.arg << "}";
}

// Sections: 0 "L1" axle counter with two counting points and joint 5,
// 1 "L2" axle counter with one counting point and joint 6, 2 "T1" without
// axle counter, 3 "L3" axle counter without joint. Sensors: 0 "A" and 1 "B"
// bound L1 (a train with positive speed enters at A and leaves at B), 2 "C"
// is the only counting point of L2 (entered with positive speed, left with
// negative).
class Odcinki : public ::testing::Test {
protected:
    // The handlers are installed before the first recomputation so that its reports can be
    // counted; Kasuj then drops them, which lets a test compare complete lists from its first step
    // on.
    void SetUp() override
    {
        // The order of these calls fixes the section indexes. The sensor lists below refer to
        // them, the bad-index cases take 4 as the first index past the end, and a section that a
        // test adds itself gets index 4.
        DodajIt("L1", "l1", 2, 5);
        DodajIt("L2", "l2", 1, 6);
        DodajIt("T1", "t1", 0, -1);
        DodajIt("L3", "l3", 2, -1);
        DodajCT("A", {}, {0});
        DodajCT("B", {0}, {});
        DodajCT("C", {}, {1});

        M.OnZmianaIt = [this](TSRK* s, int32_t n, bool w, bool p) {
            EXPECT_EQ(s, &M);
            zmiany.push_back({n, w, p});
        };
        M.DodajOnZmianaIt([this](TSRK*, int32_t n, bool w, bool p) { subskr.push_back({n, w, p}); });
        M.OnItLOStykTxCmd = [this](TSRK* s, int32_t styk, uint8_t cmd, uint16_t arg) {
            EXPECT_EQ(s, &M);
            komendy.push_back({styk, cmd, arg});
        };

        // The first substep's recalculation reports every section free.
        for (int32_t i = 0; i < M.LiczbaIt(); ++i) M.FAktualizujIt(i, true);
        EXPECT_EQ(zmiany.size(), 4u);
        Kasuj();
    }

    // Appends a section that M.FIt owns. Punkty above 0 makes it an axle-counter section, and Styk
    // -1 leaves it without a joint: it sends no commands, and a remote command with joint -1 must
    // not reach it.
    void DodajIt(const std::string& Nazwa, const std::string& Nazwa2, int32_t Punkty, int32_t Styk)
    {
        auto it = std::make_unique<TSRKIt>();
        it->Nazwa = Nazwa;
        it->Nazwa2 = Nazwa2;
        it->LiczbaPunktow = Punkty;
        it->NrStyk = Styk;
        M.FIt.push_back(std::move(it));
    }

    // For an axle passing with positive speed the sections in Wjazd lose one and those in Wyjazd
    // gain one; negative speed swaps the roles. B has {0} in Wjazd, so 50.0f there counts one axle
    // out of L1.
    void DodajCT(const std::string& Nazwa, TOUArrayOfInteger Wjazd, TOUArrayOfInteger Wyjazd)
    {
        auto ct = std::make_unique<TSRKCT>();
        ct->Nazwa = Nazwa;
        ct->ItWjazd = std::move(Wjazd);
        ct->ItWyjazd = std::move(Wyjazd);
        M.FCT.push_back(std::move(ct));
    }

    void Kasuj()
    {
        zmiany.clear();
        subskr.clear();
        komendy.clear();
    }

    // Each section lives behind its own pointer, so the reference stays good when DodajIt makes
    // FIt grow. There is no range check: n must be a valid index.
    TSRKIt& It(int32_t n) { return *M.FIt[n]; }
    // Gives the raw LiczbaOsi, not the number of axles: a forced, disturbed or waiting section
    // carries an extra 10000. A value of 10003 means three axles on a section that is held
    // occupied.
    int32_t Osie(int32_t n) { return M.FIt[n]->LiczbaOsi; }

    // The handler and the subscriber always see the same reports.
    void TeSameZmiany()
    {
        EXPECT_EQ(zmiany, subskr);
    }

    TSRK M;
    std::vector<Zmiana> zmiany;
    std::vector<Zmiana> subskr;
    std::vector<Komenda> komendy;
};

// ---- Queries and bad indexes ----

TEST_F(Odcinki, NamesCountsAndAxleCounterFlag)
{
    EXPECT_EQ(M.LiczbaIt(), 4);
    EXPECT_EQ(M.NazwaIt(1), "L2");
    EXPECT_EQ(M.Nazwa2It(2), "t1");
    EXPECT_EQ(M.LiczbaCT(), 3);
    EXPECT_EQ(M.NazwaCT(2), "C");
    const bool licznik[] = {true, true, false, true};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(M.ItLicznikOsi(i), licznik[i]) << i;
        EXPECT_TRUE(M.ItWolny(i)) << i;
        EXPECT_TRUE(It(i).Wolny) << i;
    }
}

class OdcinkiZlyIndeks : public Odcinki, public ::testing::WithParamInterface<int32_t> {};

TEST_P(OdcinkiZlyIndeks, QueriesAreNeutralAndSettersDoNothing)
{
    const int32_t n = GetParam();
    // Every section carries something a wrong index could reach.
    for (auto& it : M.FIt) {
        it->SymZaj = true;
        it->UsterkaLicznika = true;
        // Written past the setters, so the forced flags add no 10000 here. A call that counted on
        // a section or reset it through a wrong index would move its count away from this plain 3.
        it->LiczbaOsi = 3;
        it->Wolny = false;
    }
    EXPECT_EQ(M.NazwaIt(n), "");
    EXPECT_EQ(M.Nazwa2It(n), "");
    EXPECT_EQ(M.NazwaCT(n), "");
    EXPECT_FALSE(M.ItWolny(n));
    EXPECT_FALSE(M.ItLicznikOsi(n));
    EXPECT_FALSE(M.SymZajIt(n));
    EXPECT_FALSE(M.UsterkaLicznikaIt(n));

    int32_t czujnik = 0;
    M.OnCzujnik = [&](TSRK*, int32_t, float) { ++czujnik; };
    M.UstawSymZajIt(n, false);
    M.UstawWykazZajIt(n, true);
    M.UstawZajPozostIt(n, true);
    M.UstawUsterkeLicznikaIt(n, false);
    M.UstawMiganieIt(n, true);
    M.ZerujIt(n, true);
    M.DodajOsieIt(n, -5);
    M.ZglosCzujnik(n, 10.0f);
    M.FAktualizujIt(n, true);
    M.FAktualizujUsterkiIt(n, false);
    // Only the second argument is wrong; the 0 beside it is in range, which puts the refusal down
    // to the section index alone.
    M.FLiczOsIt(0, n, false);
    M.FLiczOsieCzujnika(n, 10.0f);
    M.FWyslijKomendeLicznika(n, 2, 0);

    EXPECT_EQ(czujnik, 0);
    EXPECT_TRUE(zmiany.empty());
    EXPECT_TRUE(komendy.empty());
    for (int32_t i = 0; i < M.LiczbaIt(); ++i) {
        EXPECT_EQ(Osie(i), 3) << i;
        EXPECT_TRUE(It(i).SymZaj) << i;
        EXPECT_FALSE(It(i).WykazZaj) << i;
        EXPECT_FALSE(It(i).ZajPozost) << i;
        EXPECT_EQ(It(i).Odliczanie, 0) << i;
    }
    // A sensor pass loads CzasTrzym with 5000, so a zero on each sensor shows that none of them
    // was held.
    for (auto& ct : M.FCT) EXPECT_EQ(ct->CzasTrzym, 0);
}

// -1 lies below the range, 4 is the first index after the four sections, and 1000 is far outside.
// With three sensors, 4 is out of range for them as well, so one value serves both kinds of call.
INSTANTIATE_TEST_SUITE_P(Indeksy, OdcinkiZlyIndeks, ::testing::Values(-1, 4, 1000));

// ---- Forced occupancy ----

struct Usterka {
    const char* nazwa;
    // Switches one fault on or off for a section, which lets the same tests run over setters with
    // different needs: ZajPozost takes more than one call before it has an effect on a free
    // section.
    std::function<void(TSRK&, int32_t, bool)> ustaw;
};

class OdcinkiUsterka : public Odcinki, public ::testing::WithParamInterface<Usterka> {};

// The offset is added once, not per call: 0 becomes 10000, the repeated set leaves 10000 instead
// of 20000, and clearing returns to exactly 0. The free flag does not change on the repeated set,
// so that call reports nothing.
TEST_P(OdcinkiUsterka, FreeSectionIsForcedOccupiedAndFreedAgain)
{
    const auto& ustaw = GetParam().ustaw;
    ustaw(M, 0, true);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_FALSE(M.ItWolny(0));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, false, false}}));
    // Setting it again changes nothing further.
    ustaw(M, 0, true);
    EXPECT_EQ(Osie(0), 10000);

    ustaw(M, 0, false);
    EXPECT_EQ(Osie(0), 0);
    EXPECT_TRUE(M.ItWolny(0));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, false, false}, {0, true, false}}));
    TeSameZmiany();
    EXPECT_TRUE(komendy.empty());
}

TEST_P(OdcinkiUsterka, OccupiedSectionKeepsItsAxlesUnderTheOffset)
{
    const auto& ustaw = GetParam().ustaw;
    M.DodajOsieIt(0, 3);
    Kasuj();
    ustaw(M, 0, true);
    EXPECT_EQ(Osie(0), 10003);
    // 10003 minus 3 gives 10000. The axles under the offset are back at zero without going below
    // it, so the section stays forced occupied but its counter is not disturbed.
    M.DodajOsieIt(0, -3);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_FALSE(M.ItWolny(0));
    EXPECT_FALSE(It(0).Niedomiar);
    ustaw(M, 0, false);
    EXPECT_EQ(Osie(0), 0);
    // ASSERT rather than EXPECT, because back() on an empty vector is undefined and the test has
    // to stop first.
    ASSERT_FALSE(zmiany.empty());
    EXPECT_EQ(zmiany.back(), (Zmiana{0, true, false}));
    EXPECT_TRUE(komendy.empty());
}

// Two faults together: the section is freed only when both are gone.
TEST_P(OdcinkiUsterka, OffsetStaysWhileAnotherFaultHolds)
{
    const auto& ustaw = GetParam().ustaw;
    M.UstawSymZajIt(0, true);
    ustaw(M, 0, true);
    ustaw(M, 0, false);
    // In the SymZaj row both faults are one flag, so ustaw(M, 0, false) has already cleared it and
    // the count is 0. In the other rows SymZaj still holds the section at 10000 until the call
    // below.
    const bool symZajToTaSama = std::string(GetParam().nazwa) == "SymZaj";
    EXPECT_EQ(Osie(0), symZajToTaSama ? 0 : 10000);
    M.UstawSymZajIt(0, false);
    EXPECT_EQ(Osie(0), 0);
    EXPECT_TRUE(M.ItWolny(0));
}

INSTANTIATE_TEST_SUITE_P(
    Usterki, OdcinkiUsterka,
    ::testing::Values(Usterka{"SymZaj", [](TSRK& m, int32_t n, bool on) { m.UstawSymZajIt(n, on); }},
                      Usterka{"WykazZaj", [](TSRK& m, int32_t n, bool on) { m.UstawWykazZajIt(n, on); }},
                      Usterka{"UsterkaLicznika",
                              [](TSRK& m, int32_t n, bool on) { m.UstawUsterkeLicznikaIt(n, on); }},
                      Usterka{"ZajPozost",
                              [](TSRK& m, int32_t n, bool on) {
                                  // Armed, then made active by an occupation that ends.
                                  m.UstawZajPozostIt(n, on);
                                  // Arming has no effect on a free section until an occupation
                                  // begins, so one axle is counted in and out. An occupied section
                                  // needs no such train, because arming then works at once; the
                                  // check also keeps a repeated set from counting again.
                                  if (on && m.ItWolny(n)) {
                                      m.DodajOsieIt(n, 1);
                                      m.DodajOsieIt(n, -1);
                                  }
                              }}),
    [](const auto& Przypadek) { return std::string(Przypadek.param.nazwa); });

TEST_F(Odcinki, FlagQueriesFollowTheSetters)
{
    M.UstawSymZajIt(2, true);
    EXPECT_TRUE(M.SymZajIt(2));
    M.UstawUsterkeLicznikaIt(3, true);
    EXPECT_TRUE(M.UsterkaLicznikaIt(3));
    EXPECT_TRUE(It(3).Zerowany);
}

// T1 has no counting points, so the setter drops the fault instead of storing it: the flag stays
// false, no offset is added and nothing is reported.
TEST_F(Odcinki, CounterFaultIgnoredWithoutAxleCounter)
{
    M.UstawUsterkeLicznikaIt(2, true);
    EXPECT_FALSE(M.UsterkaLicznikaIt(2));
    EXPECT_EQ(Osie(2), 0);
    EXPECT_TRUE(zmiany.empty());
}

TEST_F(Odcinki, ExtraConditionForcesOccupancyOnlyWhileGiven)
{
    // The condition holds for the one call only and is not stored. Passing true twice still gives
    // 10000, and the call with false takes the offset away again because no other fault holds the
    // section.
    M.FAktualizujUsterkiIt(2, true);
    EXPECT_EQ(Osie(2), 10000);
    M.FAktualizujUsterkiIt(2, true);
    EXPECT_EQ(Osie(2), 10000);
    M.FAktualizujUsterkiIt(2, false);
    EXPECT_EQ(Osie(2), 0);
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{2, false, false}, {2, true, false}}));
}

// ---- Remaining occupancy ----

TEST_F(Odcinki, RemainingOccupancyHoldsAfterTheTrainHasLeft)
{
    // ZajPozost arms the fault and ZajPozostJest says that it is in force. Arming a free section
    // leaves the count at 0; the entering axle brings it into force and makes 10001, and the
    // leaving one makes 10000, so the offset alone keeps the section occupied.
    M.UstawZajPozostIt(0, true);
    EXPECT_TRUE(It(0).ZajPozost);
    EXPECT_FALSE(It(0).ZajPozostJest);
    EXPECT_EQ(Osie(0), 0);

    M.ZglosCzujnik(0, 50.0f);  // in at A
    EXPECT_TRUE(It(0).ZajPozostJest);
    EXPECT_EQ(Osie(0), 10001);
    M.ZglosCzujnik(1, 50.0f);  // out at B
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_FALSE(M.ItWolny(0));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, false, false}}));

    M.UstawZajPozostIt(0, false);
    EXPECT_FALSE(It(0).ZajPozost);
    EXPECT_FALSE(It(0).ZajPozostJest);
    EXPECT_EQ(Osie(0), 0);
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, false, false}, {0, true, false}}));
    TeSameZmiany();
}

// Armed while a train stands on the section, the occupancy holds when that
// train leaves.
TEST_F(Odcinki, RemainingOccupancyArmedOnOccupiedSectionHoldsAtOnce)
{
    M.DodajOsieIt(0, 2);
    Kasuj();
    M.UstawZajPozostIt(0, true);
    EXPECT_TRUE(It(0).ZajPozostJest);
    EXPECT_EQ(Osie(0), 10002);
    M.DodajOsieIt(0, -2);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_FALSE(M.ItWolny(0));
    // The count goes 2, 10002, 10000 and does not pass through 0, so the section stays occupied
    // throughout and there is no change to report.
    EXPECT_TRUE(zmiany.empty());
    EXPECT_FALSE(It(0).Niedomiar);
}

// ---- Flicker ----

TEST_F(Odcinki, FlickerStartsAndStopsOnlyWithoutAxleCounter)
{
    // Miganie is preset to true so that the setter has something to clear. Starting sets
    // Odliczanie to 1, which tells a running flicker from a stopped one at 0.
    It(2).Miganie = true;
    M.UstawMiganieIt(2, true);
    EXPECT_EQ(It(2).Odliczanie, 1);
    EXPECT_FALSE(It(2).Miganie);

    It(2).Miganie = true;
    It(2).LiczbaOsi = 10000;  // the step may have left it forced occupied
    It(2).Wolny = false;
    M.UstawMiganieIt(2, false);
    EXPECT_EQ(It(2).Odliczanie, 0);
    EXPECT_FALSE(It(2).Miganie);
    EXPECT_EQ(Osie(2), 0);
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{2, true, false}}));

    It(0).Miganie = true;
    M.UstawMiganieIt(0, true);
    EXPECT_EQ(It(0).Odliczanie, 0);
    EXPECT_TRUE(It(0).Miganie);
}

// ---- Counting ----

TEST_F(Odcinki, SensorCountsThroughBothListsByDirection)
{
    // A sensor between L1 (behind it) and L3 (ahead of it).
    DodajCT("D", {0}, {3});
    // Two axles are put on L1 first because counting out of an empty section would disturb its
    // counter and send a command over joint 5. With them L1 moves 2, 1, 2 and stays occupied, so
    // only section 3 reports.
    M.DodajOsieIt(0, 2);
    Kasuj();

    M.ZglosCzujnik(3, 30.0f);  // out of L1, into L3
    EXPECT_EQ(Osie(0), 1);
    EXPECT_EQ(Osie(3), 1);
    M.ZglosCzujnik(3, -30.0f);  // back: into L1, out of L3
    EXPECT_EQ(Osie(0), 2);
    EXPECT_EQ(Osie(3), 0);
    M.ZglosCzujnik(3, 0.0f);  // standing on it: nothing counted
    EXPECT_EQ(Osie(0), 2);
    EXPECT_EQ(Osie(3), 0);
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{3, false, false}, {3, true, false}}));
    EXPECT_TRUE(komendy.empty());
}

TEST_F(Odcinki, SensorPassCallsHandlerCountsThenSubscribersAndHolds)
{
    // Each entry records the count at the moment of the call. The handler still sees 0 and the
    // first subscriber sees 1, so the axle is counted between them; a handler that relies on the
    // new count would read the old one.
    std::vector<std::string> kolejnosc;
    M.OnCzujnik = [&](TSRK* s, int32_t n, float v) {
        EXPECT_EQ(s, &M);
        EXPECT_EQ(n, 0);
        EXPECT_FLOAT_EQ(v, 12.5f);
        kolejnosc.push_back("handler osie=" + std::to_string(Osie(0)));
    };
    std::vector<float> predkosci;
    M.DodajOnCzujnik([&](TSRK* s, int32_t n, float v) {
        EXPECT_EQ(s, &M);
        EXPECT_EQ(n, 0);
        predkosci.push_back(v);
        kolejnosc.push_back("sub1 osie=" + std::to_string(Osie(0)));
    });
    M.DodajOnCzujnik([&](TSRK*, int32_t, float) { kolejnosc.push_back("sub2"); });

    M.ZglosCzujnik(0, 12.5f);
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"handler osie=0", "sub1 osie=1", "sub2"}));
    EXPECT_EQ(M.FCT[0]->CzasTrzym, 5000);
    EXPECT_EQ(M.FCT[1]->CzasTrzym, 0);

    // Subscribers are called without a handler, and at speed 0.
    M.OnCzujnik = nullptr;
    kolejnosc.clear();
    // A small value is put here so that the return to 5000 shows the hold time being loaded again.
    // Speed 0 loads it and calls the subscribers but counts no axle, hence the unchanged osie=1.
    M.FCT[0]->CzasTrzym = 10;
    M.ZglosCzujnik(0, 0.0f);
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"sub1 osie=1", "sub2"}));
    EXPECT_EQ(M.FCT[0]->CzasTrzym, 5000);
    EXPECT_EQ(predkosci, (std::vector<float>{12.5f, 0.0f}));
}

// Section 2 has no axle counter and ignores the 4 axles. Section 3 goes 0, 4, 1, 1, and only the
// step from 0 to 4 changes its free flag, which gives a single report.
TEST_F(Odcinki, CountingByHandOnlyOnAxleCounterSections)
{
    M.DodajOsieIt(2, 4);
    EXPECT_EQ(Osie(2), 0);
    M.DodajOsieIt(3, 4);
    EXPECT_EQ(Osie(3), 4);
    M.DodajOsieIt(3, -3);
    EXPECT_EQ(Osie(3), 1);
    M.DodajOsieIt(3, 0);
    EXPECT_EQ(Osie(3), 1);
    // Only the transitions are reported.
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{3, false, false}}));
}

TEST_F(Odcinki, CountingOutOfEmptySectionDisturbsTheCounterOnce)
{
    M.DodajOsieIt(0, 1);
    Kasuj();
    // The two reports show the path: 1 first falls to 0 and the section is reported free, then a
    // further axle finds nothing left, sets Niedomiar and makes it occupied at 10000. LiczbaOsiZgl
    // follows to 10000, so the offset does not remain as an unsent local change.
    M.DodajOsieIt(0, -3);
    EXPECT_TRUE(It(0).Niedomiar);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_EQ(It(0).LiczbaOsiZgl, 10000);
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 2, 0}}));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, true, false}, {0, false, false}}));
    TeSameZmiany();

    // Axles counted in and out again leave it disturbed, without a new command.
    M.DodajOsieIt(0, 2);
    // 10002 minus 4 runs out of axles again, but Niedomiar is already set, so the count stops at
    // 10000 and no second command goes to the neighbour.
    M.DodajOsieIt(0, -4);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_EQ(komendy.size(), 1u);
}

// Two ways of having nobody to tell: section 3 has no joint, and section 0 has joint 5 but no
// handler. The disturbance is recorded in the model either way, and the empty handler must not be
// called.
TEST_F(Odcinki, NoCommandLeavesASectionWithoutJoint)
{
    M.DodajOsieIt(3, -1);
    EXPECT_TRUE(It(3).Niedomiar);
    EXPECT_EQ(Osie(3), 10000);
    M.OnItLOStykTxCmd = nullptr;
    M.DodajOsieIt(0, -1);
    EXPECT_TRUE(It(0).Niedomiar);
    EXPECT_TRUE(komendy.empty());
}

// The axle part stops at 9999 because 10000 is the offset of forced occupancy. 10005 axles become
// 9999, the fault makes that 19999, three more axles change nothing, and clearing the fault gives
// 9999 back. Without the stop, axles would run into the offset.
TEST_F(Odcinki, AxleCountStopsAtTheLimitOfItsEncoding)
{
    M.DodajOsieIt(0, 10005);
    EXPECT_EQ(Osie(0), 9999);
    M.UstawSymZajIt(0, true);
    M.DodajOsieIt(0, 3);
    EXPECT_EQ(Osie(0), 19999);
    M.UstawSymZajIt(0, false);
    EXPECT_EQ(Osie(0), 9999);
    EXPECT_FALSE(M.ItWolny(0));
}

// ---- Reset ----

struct Zerowanie {
    const char* nazwa;
    std::function<void(TSRK&)> przygotuj;  // on section 0 of the fixture
    // True clears the section at once; false leaves it occupied at 10000 until a train has run
    // through it.
    bool bezJazdy;
    bool kasujeUst;         // ItLOdZerKasujeUstIt
    bool zeruje;            // the reset takes place
    int32_t osiePo;         // LiczbaOsi afterwards
};

class OdcinkiZerowanie : public Odcinki, public ::testing::WithParamInterface<Zerowanie> {};

TEST_P(OdcinkiZerowanie, ResetTakesPlaceOnlyWhenItMay)
{
    const Zerowanie& z = GetParam();
    M.ItLOdZerKasujeUstIt = z.kasujeUst;
    z.przygotuj(M);
    const int32_t przed = Osie(0);
    // A marker that no count here produces. A reset has to overwrite it with the new LiczbaOsi and
    // a refused one has to leave it. It is set after przygotuj, whose own calls may write this
    // field.
    It(0).LiczbaOsiZgl = 77;
    Kasuj();

    M.ZerujIt(0, z.bezJazdy);
    EXPECT_EQ(Osie(0), z.osiePo);
    if (z.zeruje) {
        EXPECT_FALSE(It(0).Niedomiar);
        EXPECT_EQ(It(0).ZerWstepne, !z.bezJazdy);
        EXPECT_EQ(It(0).LiczbaOsiZgl, z.osiePo);
        EXPECT_EQ(komendy, (std::vector<Komenda>{{5, static_cast<uint8_t>(z.bezJazdy ? 4 : 3), 0}}));
    } else {
        EXPECT_EQ(Osie(0), przed);
        EXPECT_EQ(It(0).LiczbaOsiZgl, 77);
        EXPECT_TRUE(komendy.empty());
        EXPECT_TRUE(zmiany.empty());
    }
}

// A reset needs something to clear: counted axles, a disturbance, or a pending test run that is to
// end without a train. An offset from SymZaj or from the counter fault alone does not qualify, and
// WykazZaj qualifies only when ItLOdZerKasujeUstIt lets the reset clear it.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdcinkiZerowanie,
    ::testing::Values(
        Zerowanie{"Free", [](TSRK&) {}, true, false, false, 0},
        Zerowanie{"AxlesWithoutTestRun", [](TSRK& m) { m.DodajOsieIt(0, 3); }, true, false, true, 0},
        Zerowanie{"AxlesWithTestRun", [](TSRK& m) { m.DodajOsieIt(0, 3); }, false, false, true, 10000},
        Zerowanie{"SimulatedOccupancyOnly", [](TSRK& m) { m.UstawSymZajIt(0, true); }, true, false, false,
                  10000},
        Zerowanie{"SimulatedOccupancyWithAxles",
                  [](TSRK& m) {
                      // Three axles and the fault make 10003. The reset removes the axles but not
                      // SymZaj, so 10000 remains and the section stays occupied even though the
                      // reset took place.
                      m.DodajOsieIt(0, 3);
                      m.UstawSymZajIt(0, true);
                  },
                  true, false, true, 10000},
        Zerowanie{"CounterFaultOnly", [](TSRK& m) { m.UstawUsterkeLicznikaIt(0, true); }, true, true, false,
                  10000},
        Zerowanie{"Disturbed", [](TSRK& m) { m.DodajOsieIt(0, -1); }, true, false, true, 0},
        Zerowanie{"DisturbedWithTestRun", [](TSRK& m) { m.DodajOsieIt(0, -1); }, false, false, true, 10000},
        Zerowanie{"WaitingForTestRunNotRepeated",
                  [](TSRK& m) {
                      // The first reset already leaves the section at 10000 with ZerWstepne set,
                      // so asking for a test run again is refused and the count stays.
                      m.DodajOsieIt(0, 1);
                      m.ZerujIt(0, false);
                  },
                  false, false, false, 10000},
        Zerowanie{"WaitingForTestRunCleared",
                  [](TSRK& m) {
                      m.DodajOsieIt(0, 1);
                      m.ZerujIt(0, false);
                  },
                  true, false, true, 0},
        Zerowanie{"ShownOccupiedKept", [](TSRK& m) { m.UstawWykazZajIt(0, true); }, true, false, false, 10000},
        Zerowanie{"ShownOccupiedCleared", [](TSRK& m) { m.UstawWykazZajIt(0, true); }, true, true, true, 0},
        Zerowanie{"RemainingOccupancyCleared",
                  [](TSRK& m) {
                      m.UstawZajPozostIt(0, true);
                      m.DodajOsieIt(0, 1);
                      m.DodajOsieIt(0, -1);
                  },
                  true, true, true, 0}),
    [](const auto& Przypadek) { return std::string(Przypadek.param.nazwa); });

// A pending test run ended without a train: the reports and the command.
TEST_F(Odcinki, ResetWithoutTestRunEndsAPendingOne)
{
    M.DodajOsieIt(0, 2);
    M.ZerujIt(0, false);
    Kasuj();
    M.ZerujIt(0, true);
    EXPECT_EQ(Osie(0), 0);
    EXPECT_FALSE(It(0).ZerWstepne);
    EXPECT_TRUE(M.ItWolny(0));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, true, false}}));
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 4, 0}}));
}

TEST_F(Odcinki, ResetClearsFaultSettingsOnlyWhenAskedTo)
{
    // Both rounds run on the same model, so the three setters at the end of the body have to bring
    // it back to 0 for the next one. The reset does not clear SymZaj in either round, which is why
    // 10000 remains after it.
    for (const bool kasuj : {false, true}) {
        M.ItLOdZerKasujeUstIt = kasuj;
        M.DodajOsieIt(0, 2);
        M.UstawWykazZajIt(0, true);
        M.UstawZajPozostIt(0, true);
        M.UstawSymZajIt(0, true);
        M.ZerujIt(0, true);
        EXPECT_EQ(It(0).WykazZaj, !kasuj) << kasuj;
        EXPECT_EQ(It(0).ZajPozost, !kasuj) << kasuj;
        EXPECT_EQ(It(0).ZajPozostJest, !kasuj) << kasuj;
        EXPECT_TRUE(It(0).SymZaj) << kasuj;
        EXPECT_EQ(Osie(0), 10000) << kasuj;
        M.UstawWykazZajIt(0, false);
        M.UstawZajPozostIt(0, false);
        M.UstawSymZajIt(0, false);
        EXPECT_EQ(Osie(0), 0) << kasuj;
    }
}

TEST_F(Odcinki, ResetWithTestRunIsClearedByATrainThroughBothPoints)
{
    M.DodajOsieIt(0, 3);
    Kasuj();
    M.ZerujIt(0, false);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_TRUE(It(0).ZerWstepne);
    EXPECT_FALSE(M.ItWolny(0));
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 3, 0}}));
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{0, false, true}}));
    Kasuj();

    // Two axles in at A, one back out at A: not yet a run through.
    M.ZglosCzujnik(0, 20.0f);
    M.ZglosCzujnik(0, 20.0f);
    // CzujZer holds the sensor where the train came in. The next pass at that sensor leaves 2 - 1
    // = 1 axle, a count of 10001; the last axle then goes out at sensor 1, which differs from 0,
    // and that closes the run.
    EXPECT_EQ(It(0).CzujZer, 0);
    M.ZglosCzujnik(0, -20.0f);
    EXPECT_TRUE(It(0).ZerWstepne);
    // Out at B: the last axle completes the test run.
    M.ZglosCzujnik(1, 20.0f);
    EXPECT_FALSE(It(0).ZerWstepne);
    EXPECT_EQ(It(0).CzujZer, -1);
    EXPECT_EQ(Osie(0), 0);
    EXPECT_EQ(It(0).LiczbaOsiZgl, 0);
    EXPECT_TRUE(M.ItWolny(0));
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 4, 0}}));
    ASSERT_FALSE(zmiany.empty());
    EXPECT_EQ(zmiany.front(), (Zmiana{0, true, false}));
    // The number of reports is left open, but none of them may show the section occupied or still
    // waiting.
    for (const Zmiana& z : zmiany) EXPECT_EQ(z, (Zmiana{0, true, false}));
    EXPECT_FALSE(It(0).Zerowany);
    TeSameZmiany();
}

// L1 has two counting points, so the last axle must leave at another sensor than the remembered
// one. Here the count goes to 10001 and back to 10000 at sensor 0, the section stays waiting and
// the neighbour is told nothing.
TEST_F(Odcinki, TrainBackingOutWhereItEnteredLeavesTheTestRunPending)
{
    M.DodajOsieIt(0, 1);
    M.ZerujIt(0, false);
    Kasuj();
    M.ZglosCzujnik(0, 20.0f);
    M.ZglosCzujnik(0, -20.0f);
    EXPECT_TRUE(It(0).ZerWstepne);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_TRUE(komendy.empty());
    // Counting by hand in and out is one and the same point.
    M.DodajOsieIt(0, 1);
    M.DodajOsieIt(0, -1);
    EXPECT_TRUE(It(0).ZerWstepne);
    EXPECT_TRUE(komendy.empty());
}

// With one counting point a train can only leave where it came in, so leaving at the same sensor
// is enough. In at 15.0f gives 10001, and out at -15.0f completes the run and sends code 4 over
// joint 6.
TEST_F(Odcinki, SingleCountingPointClearsTheTestRunAtTheSameSensor)
{
    M.DodajOsieIt(1, 2);
    M.ZerujIt(1, false);
    Kasuj();
    M.ZglosCzujnik(2, 15.0f);
    M.ZglosCzujnik(2, -15.0f);
    EXPECT_FALSE(It(1).ZerWstepne);
    EXPECT_EQ(Osie(1), 0);
    EXPECT_TRUE(M.ItWolny(1));
    EXPECT_EQ(komendy, (std::vector<Komenda>{{6, 4, 0}}));
}

// ---- The neighbouring post ----

TEST_F(Odcinki, RemoteCountInReportsTheLocalChangeFirst)
{
    M.DodajOsieIt(0, 1);  // local change +1 since the last report
    Kasuj();
    std::vector<int32_t> osieWKomendzie;
    M.OnItLOStykTxCmd = [&](TSRK*, int32_t styk, uint8_t cmd, uint16_t arg) {
        komendy.push_back({styk, cmd, arg});
        osieWKomendzie.push_back(Osie(0));
    };
    // LiczbaOsi 1 minus LiczbaOsiZgl 0 is a change of +1 not yet sent, so {5, 0, 1} goes out
    // first. Then two axles are added and LiczbaOsiZgl becomes 3 as well; otherwise they would go
    // back to the neighbour as a local change.
    M.ZdalnyLicznikIt(5, 0, 2);
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 0, 1}}));
    EXPECT_EQ(osieWKomendzie, (std::vector<int32_t>{1}));
    EXPECT_EQ(Osie(0), 3);
    EXPECT_EQ(It(0).LiczbaOsiZgl, 3);

    // Nothing changed locally since: nothing goes out before the next one.
    Kasuj();
    M.ZdalnyLicznikIt(5, 1, 1);
    EXPECT_TRUE(komendy.empty());
    EXPECT_EQ(Osie(0), 2);
    EXPECT_EQ(It(0).LiczbaOsiZgl, 2);
}

TEST_F(Odcinki, RemoteCommandReportsALocalDecrease)
{
    M.DodajOsieIt(0, 3);
    It(0).LiczbaOsiZgl = 3;
    M.DodajOsieIt(0, -2);
    Kasuj();
    // LiczbaOsi 1 against LiczbaOsiZgl 3 is a change of -2. It is sent as code 1 with 2, because
    // arg is unsigned and the direction lies in the code.
    M.ZdalnyLicznikIt(5, 9, 0);  // an unknown command: only the report
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 1, 2}}));
    EXPECT_EQ(It(0).LiczbaOsiZgl, 1);
    EXPECT_EQ(Osie(0), 1);
}

struct Zdalna {
    const char* nazwa;
    std::function<void(TSRK&)> przygotuj;  // on section 1 (joint 6) of the fixture
    uint8_t cmd;
    uint16_t arg;
    int32_t osiePo;
    bool niedomiar;
    bool zerWstepne;
    std::vector<Zmiana> zmiany;
};

class OdcinkiZdalne : public Odcinki, public ::testing::WithParamInterface<Zdalna> {};

TEST_P(OdcinkiZdalne, CommandIsAppliedAndNotReportedBack)
{
    const Zdalna& z = GetParam();
    z.przygotuj(M);
    // Levels the reported count with the actual one. A difference left by przygotuj would be sent
    // as a local change before the command is applied, and komendy would not stay empty.
    It(1).LiczbaOsiZgl = It(1).LiczbaOsi;
    Kasuj();
    M.ZdalnyLicznikIt(6, z.cmd, z.arg);
    EXPECT_EQ(Osie(1), z.osiePo);
    EXPECT_EQ(It(1).LiczbaOsiZgl, z.osiePo);
    EXPECT_EQ(It(1).Niedomiar, z.niedomiar);
    EXPECT_EQ(It(1).ZerWstepne, z.zerWstepne);
    EXPECT_EQ(zmiany, z.zmiany);
    EXPECT_TRUE(komendy.empty());
    if (z.cmd == 4) {
        EXPECT_EQ(It(1).CzujZer, -1);
    }
    // The other sections are untouched.
    for (int32_t i : {0, 2, 3}) EXPECT_EQ(Osie(i), 0) << i;
}

// In counts 0 + 2 = 2 and Out 3 - 3 = 0, while an arg of 65535 stops at 9999. In both rows with
// code 4 the free state is reported twice, so the same report is listed two times.
INSTANTIATE_TEST_SUITE_P(
    Komendy, OdcinkiZdalne,
    ::testing::Values(
        Zdalna{"In", [](TSRK&) {}, 0, 2, 2, false, false, {{1, false, false}}},
        Zdalna{"Out", [](TSRK& m) { m.DodajOsieIt(1, 3); }, 1, 3, 0, false, false, {{1, true, false}}},
        Zdalna{"Disturbed", [](TSRK&) {}, 2, 0, 10000, true, false, {{1, false, false}}},
        Zdalna{"ResetWithTestRun", [](TSRK& m) { m.DodajOsieIt(1, 3); }, 3, 0, 10000, false, true,
               {{1, false, true}}},
        Zdalna{"ResetWithoutTestRun",
               [](TSRK& m) {
                   m.DodajOsieIt(1, -1);  // disturbed
               },
               4, 0, 0, false, false, {{1, true, false}, {1, true, false}}},
        Zdalna{"TestRunCompleted",
               [](TSRK& m) {
                   // One axle, a reset that waits, then one more axle: the section stands at
                   // 10001. Code 4 clears the axle together with the offset, so the result is 0
                   // and not 1.
                   m.DodajOsieIt(1, 1);
                   m.ZerujIt(1, false);
                   m.DodajOsieIt(1, 1);
               },
               4, 0, 0, false, false, {{1, true, false}, {1, true, false}}},
        Zdalna{"UnknownCommand", [](TSRK&) {}, 5, 9, 0, false, false, {}},
        Zdalna{"CountInStopsAtTheLimit", [](TSRK&) {}, 0, 65535, 9999, false, false, {{1, false, false}}}),
    [](const auto& Przypadek) { return std::string(Przypadek.param.nazwa); });

// No section has joint 7. The key -1 equals the NrStyk of the sections without a joint, so a plain
// search for an equal number would hit section 2; the command has to be dropped instead.
TEST_F(Odcinki, RemoteCommandForUnknownOrMissingJointIsIgnored)
{
    for (const int32_t klucz : {7, -1, -2}) {
        for (const uint8_t cmd : {0, 1, 2, 3, 4}) {
            M.ZdalnyLicznikIt(klucz, cmd, 1);
            for (int32_t i = 0; i < M.LiczbaIt(); ++i) {
                EXPECT_EQ(Osie(i), 0) << klucz << " " << int(cmd) << " " << i;
                EXPECT_FALSE(It(i).Niedomiar);
            }
        }
    }
    EXPECT_TRUE(zmiany.empty());
    EXPECT_TRUE(komendy.empty());
}

// L4 gets joint 5 as well, at index 4. The lowest index wins, so section 0 counts the axle and
// section 4 stays at 0.
TEST_F(Odcinki, RemoteCommandGoesToTheFirstSectionWithTheJoint)
{
    DodajIt("L4", "", 2, 5);
    M.FAktualizujIt(4, true);
    M.ZdalnyLicznikIt(5, 0, 1);
    EXPECT_EQ(Osie(0), 1);
    EXPECT_EQ(Osie(4), 0);
}

// Two axles out of an empty section disturb it once, so a single code 2 goes back over the same
// joint. LiczbaOsiZgl becomes 10000, which leaves no local change to send later.
TEST_F(Odcinki, RemoteCountOutOfEmptySectionAnswersOneDisturbance)
{
    M.ZdalnyLicznikIt(5, 1, 2);
    EXPECT_TRUE(It(0).Niedomiar);
    EXPECT_EQ(Osie(0), 10000);
    EXPECT_EQ(komendy, (std::vector<Komenda>{{5, 2, 0}}));
    EXPECT_EQ(It(0).LiczbaOsiZgl, 10000);
}

// ---- Recomputation ----

TEST_F(Odcinki, RecomputationReportsChangesAndAPendingResetOnce)
{
    // Unchanged: nothing.
    M.FAktualizujIt(2, true);
    EXPECT_TRUE(zmiany.empty());
    // Zerowany makes an unchanged state reported once.
    It(2).Zerowany = true;
    // The first call reports and clears Zerowany; the second finds neither a change nor the mark,
    // so two calls give one report.
    M.FAktualizujIt(2, false);
    M.FAktualizujIt(2, false);
    EXPECT_EQ(zmiany, (std::vector<Zmiana>{{2, true, false}}));
    EXPECT_FALSE(It(2).Zerowany);
    // poWyzer carries ZerWstepne.
    It(2).ZerWstepne = true;
    It(2).LiczbaOsi = 4;
    M.FAktualizujIt(2, false);
    EXPECT_EQ(zmiany.back(), (Zmiana{2, false, true}));
    EXPECT_FALSE(It(2).Wolny);
    TeSameZmiany();
}

}  // namespace

}  // namespace srk_sections_test
