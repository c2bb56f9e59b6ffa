// The crew's reactions to the train radio: the radio alarm and the
// countdowns armed when the dispatcher calls a driver.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/commands_support.h"

namespace radio_test {

using namespace komendy_test;

namespace {

// Builds trains by name, mode and derailment, then checks which of them the radio commands change
// and which countdowns they set. The tests create a TLosowanie before the command runs; it fixes
// the random draws and records their upper bounds in Granice, so exact delays can be compared.
// Modes 2 and 3 stand for crewed trains and mode 1 for a standing consist. The parameterised
// fixture reuses the same builder and sends one of four commands by train name.
class CommandsRadio : public KomendyTest {
protected:
    int32_t Dodaj(const std::string& nazwa, uint8_t tryb, bool wykolejony = false)
    {
        TSRKSklad p = Pociag({Grupa("EU07-123 [do=Kraków]|1;2;3;4", 4, 2), Grupa("Wagony", 4, 0)}, tryb);
        p.nazwa = nazwa;
        p.wykolejony = wykolejony;
        // The qualifier is needed because this Dodaj hides the inherited one, which takes a
        // finished train.
        return KomendyTest::Dodaj(std::move(p));
    }
};

TEST_F(CommandsRadio, AlarmStopsEveryCrewedTrain)
{
    TLosowanie los;
    const int32_t jedzie = Dodaj("11111", 2);
    P(jedzie).v = 30.0f;
    P(jedzie).vZad = 30.0f;
    P(jedzie).vPolec = 40.0f;
    const int32_t stoi = Dodaj("22222", 3);
    const int32_t wykolejony = Dodaj("33333", 2, true);
    // A negative speed checks that movement in either direction counts as moving.
    P(wykolejony).v = -5.0f;
    const int32_t sklad = Dodaj("44444", 1);
    P(sklad).v = 3.0f;
    const int32_t ukryty = Dodaj("55555", 2);
    // With every axle at level -1 the alarm must pass this train over, although its mode is 2 and
    // it is moving.
    for (TSRKOs& os : P(ukryty).osie) os.poziom = -1;
    P(ukryty).v = 20.0f;
    // Snapshots are taken after all setup, so any later difference comes from the alarm.
    const std::string przedSklad = Obraz(P(sklad));
    const std::string przedUkryty = Obraz(P(ukryty));

    m.RadioStop();

    for (const int32_t n : {jedzie, stoi, wykolejony}) {
        const TSRKSklad& q = P(n);
        // The draw below 2000 gives 1999 here, on top of a base of 3000.
        EXPECT_EQ(q.tPolec, 4999) << n;
        EXPECT_EQ(q.vPolec, 0.0f) << n;
        EXPECT_EQ(q.tWstrzym, 45000) << n;
        EXPECT_EQ(q.stopr, 10000) << n;
    }
    // Only a train that was moving reports the stop.
    EXPECT_EQ(P(jedzie).tRadioStop, 15999);
    EXPECT_EQ(P(stoi).tRadioStop, 0);
    EXPECT_EQ(P(wykolejony).tRadioStop, 15999);
    // The alarm zeroes vPolec but leaves vZad alone.
    EXPECT_EQ(P(jedzie).vZad, 30.0f);
    EXPECT_EQ(Obraz(P(sklad)), przedSklad);
    EXPECT_EQ(Obraz(P(ukryty)), przedUkryty);
    // Each stopped train draws below 2000, and a moving one then draws below 15000. The standing
    // train therefore adds a single entry between two pairs.
    EXPECT_EQ(los.Granice, (std::vector<int32_t>{2000, 15000, 2000, 2000, 15000}));
}

TEST_F(CommandsRadio, AlarmShortestDelays)
{
    TLosowanie los(Najmniejszy);
    const int32_t n = Dodaj("11111", 2);
    P(n).v = 1.0f;
    m.RadioStop();
    // A draw of 0 leaves just the base delays, 3000 and 1000.
    EXPECT_EQ(P(n).tPolec, 3000);
    EXPECT_EQ(P(n).tRadioStop, 1000);
}

enum class Reakcja { Opoznij1, Dykt, Opoznij2, Opoznij3 };

struct PrzypadekReakcji {
    const char* nazwa;
    Reakcja reakcja;
    bool najmniejszy;
    uint16_t tZglosRadio, tPotwRadio, tSz;
    int32_t dykt;
    // Expected upper bounds of the random draws, in the order they are made.
    std::vector<int32_t> zakresy;
};

class CommandsRadioReakcja : public CommandsRadio, public ::testing::WithParamInterface<PrzypadekReakcji> {
protected:
    void Wykonaj(const std::string& nazwa)
    {
        switch (GetParam().reakcja) {
        case Reakcja::Opoznij1: m.OpoznijPoc1(nazwa); break;
        case Reakcja::Dykt: m.UstawDyktPoc(nazwa); break;
        case Reakcja::Opoznij2: m.OpoznijPoc2(nazwa); break;
        case Reakcja::Opoznij3: m.OpoznijPoc3(nazwa); break;
        }
    }
};

TEST_P(CommandsRadioReakcja, ArmsTheCrewCountdown)
{
    const auto& c = GetParam();
    TLosowanie los;
    if (c.najmniejszy) los.Ustaw(Najmniejszy);
    const int32_t sklad = Dodaj("90001", 1);
    const int32_t wykolejony = Dodaj("90002", 2, true);
    const int32_t n = Dodaj("12345", 2);
    const std::string przedSklad = Obraz(P(sklad));
    const std::string przedWykolejony = Obraz(P(wykolejony));
    const std::string przed = Obraz(P(n));

    // Nobody answers for a standing consist, a derailed train or a number
    // that names no train.
    Wykonaj("90001");
    Wykonaj("90002");
    Wykonaj("77777");
    Wykonaj("");
    EXPECT_EQ(Obraz(P(sklad)), przedSklad);
    EXPECT_EQ(Obraz(P(wykolejony)), przedWykolejony);
    EXPECT_EQ(Obraz(P(n)), przed);
    // Refused calls must not draw either, which also leaves the record empty for the accepted call
    // below.
    EXPECT_TRUE(los.Granice.empty());

    Wykonaj("12345");
    const TSRKSklad& q = P(n);
    EXPECT_EQ(q.tZglosRadio, c.tZglosRadio);
    EXPECT_EQ(q.tPotwRadio, c.tPotwRadio);
    EXPECT_EQ(q.tSz, c.tSz);
    EXPECT_EQ(q.dykt, c.dykt);
    EXPECT_EQ(los.Granice, c.zakresy);
}

// Rows come in pairs, largest draw and smallest. For opoznij1, 4000 + 3999 = 7999 and 4000 + 0 =
// 4000; dykt counts from below zero, -(10000 + 4999) = -14999.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CommandsRadioReakcja,
    ::testing::Values(PrzypadekReakcji{"opoznij1", Reakcja::Opoznij1, false, 7999, 0, 0, 0, {4000}},
                      PrzypadekReakcji{"opoznij1_min", Reakcja::Opoznij1, true, 4000, 0, 0, 0, {4000}},
                      PrzypadekReakcji{"dykt", Reakcja::Dykt, false, 0, 0, 0, -14999, {5000}},
                      PrzypadekReakcji{"dykt_min", Reakcja::Dykt, true, 0, 0, 0, -10000, {5000}},
                      // tSz always lies 6000 to 8999 ms ahead.
                      PrzypadekReakcji{"opoznij2", Reakcja::Opoznij2, false, 0, 5999, 8998, 0, {2000, 1000}},
                      PrzypadekReakcji{"opoznij2_min", Reakcja::Opoznij2, true, 0, 4000, 6000, 0, {2000, 1000}},
                      PrzypadekReakcji{"opoznij3", Reakcja::Opoznij3, false, 0, 7999, 0, 0, {4000}},
                      PrzypadekReakcji{"opoznij3_min", Reakcja::Opoznij3, true, 0, 4000, 0, 0, {4000}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The name may be the first group's text before the bar, a part of the train number, or the number
// in another letter case. The countdown is zeroed between calls so that each 7999 proves a fresh
// match.
TEST_F(CommandsRadio, DriverFoundByTractionOrPartOfTheNumber)
{
    TLosowanie los;
    const int32_t n = Dodaj("ROJ 61234", 2);
    m.OpoznijPoc3("EU07-123 [do=Kraków]");
    EXPECT_EQ(P(n).tPotwRadio, 7999);
    P(n).tPotwRadio = 0;
    m.OpoznijPoc3("61234");
    EXPECT_EQ(P(n).tPotwRadio, 7999);
    P(n).tPotwRadio = 0;
    m.OpoznijPoc3("roj 61234");
    EXPECT_EQ(P(n).tPotwRadio, 7999);
}

}  // namespace

}  // namespace radio_test
