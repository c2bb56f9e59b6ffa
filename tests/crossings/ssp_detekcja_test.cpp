// A crossing's train detection: event sequences of every variant with the
// flags of track 1 after each event, the dead times, the external
// switch-on and a track out of service.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "crossings/ssp.h"

namespace ssp_detekcja_test {

// Track t's flags (Z Zajety, D Dzwonek, A OdA, B OdB, a WlaczA, b WlaczB;
// "-" for none), its three zone counts and its four group fault flags:
// "ZDA 1,0,0 u0000".
std::string StanToru(const TSSP& S, int32_t t = 0)
{
    // The index here counts from 0, while WlaczCzujniki and ZamknijTor number tracks from 1, so
    // the result of switching on track 1 is read with t = 0.
    const TSSPTor& T = S.Tor(t);
    std::string f;
    // The letters are appended in a fixed order and the result is compared as one whole string, so
    // an expected text must keep that order: "ZDAa" can match, "aZDA" never does.
    if (T.Zajety) f += 'Z';
    if (T.Dzwonek) f += 'D';
    if (T.OdA) f += 'A';
    if (T.OdB) f += 'B';
    if (T.WlaczA) f += 'a';
    if (T.WlaczB) f += 'b';
    // The placeholder keeps the first field from being empty, so an idle track reads "- 0,0,0
    // u0000" and not a text that starts with a space.
    if (f.empty()) f = "-";
    f += " " + std::to_string(T.Odc[0]) + "," + std::to_string(T.Odc[1]) + "," + std::to_string(T.Odc[2]) + " u";
    // One digit per group, group 0 first: "u0100" means that only group 1 is marked faulty,
    // "u1100" groups 0 and 1.
    for (const bool u : T.UstGr) f += u ? '1' : '0';
    return f;
}

// One action: "ct <n> <value>", "eon <n> <A free> <B free>", "it <n>
// <free>", "krok <ms>", "wlacz A|B" (track 1), "zeruj", or a train passing
// EON n in one direction, "eonAB <n>" (halves occupied A, both, B, none) or
// "eonBA <n>".
void Wykonaj(TSSP& S, const std::string& Akcja)
{
    // The action is split at white space: the first word picks the branch, and that branch reads
    // its own operands in the order in which they are written.
    std::istringstream in(Akcja);
    std::string co;
    in >> co;
    // Stays 0 when an action carries no number, so a forgotten operand addresses detector 0, or
    // steps by 0 ms, without any failure being reported.
    int32_t n = 0;
    if (co == "ct") {
        float v = 0.0f;
        in >> n >> v;
        // The sign of v matters in the "ctrk" variants, where 1 and -1 stand for opposite
        // directions of travel over the sensor: in "3ctrk", "ct 0 1" registers a train from A and
        // "ct 0 -1" removes it again.
        S.ZdarzenieCzujnika(n, v);
    } else if (co == "eon") {
        int32_t a = 0, b = 0;
        in >> n >> a >> b;
        // The operands say free, not occupied: "eon 1 0 1" reports half A of EON 1 occupied and
        // half B free.
        S.ZdarzenieEON(n, a != 0, b != 0);
    } else if (co == "eonAB" || co == "eonBA") {
        in >> n;
        // The direction only decides which half is occupied first and freed first. "eonAB 0" sends
        // (0,1), (0,0), (1,0), (1,1) as free flags for A and B, while "eonBA 0" sends (1,0),
        // (0,0), (0,1), (1,1).
        const bool ab = co == "eonAB";
        S.ZdarzenieEON(n, !ab, ab);
        S.ZdarzenieEON(n, false, false);
        S.ZdarzenieEON(n, ab, !ab);
        // The pass ends with both halves free. The caller sees only the state after all four
        // events, so a case that must check the states in between has to spell them out as "eon"
        // actions.
        S.ZdarzenieEON(n, true, true);
    } else if (co == "it") {
        int32_t w = 0;
        in >> n >> w;
        S.ZdarzenieIT(n, w != 0);
    } else if (co == "krok") {
        in >> n;
        S.Krok(n);
    } else if (co == "wlacz") {
        std::string strona;
        in >> strona;
        // The track is fixed at 1 and the returned bool is dropped; the accepted and refused calls
        // are checked in ASwitchOnTakesOneSideOfATrackInService. A side other than A or B passes
        // false twice, which is refused.
        S.WlaczCzujniki(1, strona == "A", strona == "B");
    } else if (co == "zeruj") {
        S.Wyzeruj();
    } else {
        // A misspelt action fails the test but does not end it: S stays as it was and the
        // remaining actions still run.
        ADD_FAILURE() << "unknown action " << Akcja;
    }
}

// One row of the table: a crossing set up with a variant and a detector list for track 1 only,
// then the actions to run on it in order.
struct PrzypadekDetekcji {
    const char* Opis;
    int32_t Typ;
    // Comma-separated, and the position gives the group. A "-" holds a position but gets no
    // detector number, and the actions address detectors by number: with "-,b,c", "ct 0 1" is an
    // impulse at b, which belongs to group 1.
    const char* Czujniki1;
    // Each state is the result of all the actions so far, so inserting or removing an action can
    // change every expectation after it. In the "4ctlosi" rows, sensor 0 adds an axle to zone A,
    // sensor 1 moves one on to the crossing, sensor 2 on to zone B and sensor 3 takes it out:
    // 1,0,0 then 2,0,0 then 1,1,0 then 0,2,0 and so on back to 0,0,0.
    std::vector<std::pair<const char*, const char*>> Kroki;  // action, track 1 afterwards
};

// The fixture holds no state; each row builds its own TSSP in the test body, so rows don't depend
// on each other or on their order.
class SSPDetekcja : public ::testing::TestWithParam<PrzypadekDetekcji> {};

// Runs one row's script on a fresh crossing and compares the full text of track 1 after each
// action, so a flag, count or fault that changes unexpectedly fails as surely as one that is
// missing.
TEST_P(SSPDetekcja, EventsSetTheTrackFlags)
{
    const PrzypadekDetekcji& c = GetParam();
    TSSP s;
    s.SetTyp(c.Typ);
    s.SetCzujniki1(c.Czujniki1);
    // A mismatch doesn't stop the loop. Later actions build on the wrong state and may fail too,
    // so the lowest action index in the output is the place to start.
    for (std::size_t i = 0; i < c.Kroki.size(); ++i) {
        Wykonaj(s, c.Kroki[i].first);
        EXPECT_EQ(StanToru(s), c.Kroki[i].second) << c.Opis << ", action " << i << " " << c.Kroki[i].first;
    }
    // Only Czujniki1 was set, so nothing in the script may reach the second track. This is checked
    // once at the end, not after each action.
    EXPECT_EQ(StanToru(s, 1), "- 0,0,0 u0000") << "track 2 of " << c.Opis;
}

// Reports both halves of EONs 0, 1 and 2 as free. Rows that use these spell out "- 0,0,0 u0000"
// after each one, since this first report must not register a train.
const char* const kEONWolne[] = {"eon 0 1 1", "eon 1 1 1", "eon 2 1 1"};

// Time moves only through "krok", so dead times can be added up by hand. In the first row the
// impulse at group 0 comes at 0 ms and the one at group 1 at 2000 ms: D goes at 2000 + 3000 = 5000
// ms, and Z at 2000 + 3000 + 1999 + 1 = 7000 ms, 5000 ms after the second impulse. The steps of
// 1999 and 1, like 59999 and 1 in the fault row, pin the limit to the millisecond. A after Z means
// that the train's direction is still remembered once the crossing is released.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SSPDetekcja,
    ::testing::Values(
        PrzypadekDetekcji{"3ct: a train from A, released 5000 ms after the last impulse at the crossing",
                          kSSP3ct,
                          "a,b,c",
                          {{"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"krok 2000", "ZDA 0,0,0 u0000"},
                           {"ct 1 1", "ZDA 0,0,0 u0000"},  // bells on while group 0's dead time runs
                           {"krok 3000", "ZA 0,0,0 u0000"},
                           {"ct 2 1", "ZA 0,0,0 u0000"},  // no start from B: the train came from A
                           {"krok 1999", "ZA 0,0,0 u0000"},
                           {"krok 1", "A 0,0,0 u0000"},
                           {"krok 5000", "A 0,0,0 u0000"},
                           {"ct 2 1", "- 0,0,0 u0000"}}},  // the train leaves through side B
        PrzypadekDetekcji{"3ct: a second impulse at group 0 within its dead time restarts it",
                          kSSP3ct,
                          "a,b,c",
                          {{"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"krok 1000", "ZDA 0,0,0 u0000"},
                           {"ct 1 1", "ZDA 0,0,0 u0000"},
                           {"krok 3000", "ZDA 0,0,0 u0000"},
                           {"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"krok 1000", "ZDA 0,0,0 u0000"},  // without the restart the bells would stop here
                           {"krok 1000", "A 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3ct: a train from B",
                          kSSP3ct,
                          "a,b,c",
                          {{"ct 2 1", "ZDB 0,0,0 u0000"},
                           {"krok 5000", "ZDB 0,0,0 u0000"},
                           {"ct 1 1", "ZB 0,0,0 u0000"},
                           {"krok 5000", "B 0,0,0 u0000"},
                           {"ct 0 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"2ct1eon: the crossing EON holds the track",
                          kSSP2ct1eon,
                          "a,e,c",
                          {{"eon 1 1 1", "- 0,0,0 u0000"},
                           {"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"krok 5000", "ZDA 0,0,0 u0000"},
                           {"eon 1 0 1", "ZA 0,1,0 u0000"},
                           {"eon 1 0 0", "ZA 0,1,0 u0000"},
                           {"eon 1 1 0", "ZA 0,1,0 u0000"},
                           {"eon 1 1 1", "A 0,0,0 u0000"},
                           {"ct 2 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3ctrk: a train backs out over its approach detector",
                          kSSP3ctrk,
                          "a,b,c",
                          {{"ct 0 1", "ZDA 0,0,0 u0000"}, {"ct 0 -1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3ctrk: the sign tells a train from B",
                          kSSP3ctrk,
                          "a,b,c",
                          {{"ct 0 -1", "- 0,0,0 u0000"},
                           {"ct 2 -1", "ZDB 0,0,0 u0000"},
                           {"ct 1 -1", "ZDB 0,0,0 u0000"},  // group 2's dead time still runs
                           {"krok 5000", "B 0,0,0 u0000"},
                           {"ct 0 -1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"4ctrk2p: group 2 ends the approach from A; the far detector forgets the train",
                          kSSP4ctrk2p,
                          "a,b,c,d",
                          {{"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"ct 1 1", "ZDA 0,0,0 u0000"},
                           {"ct 2 -1", "ZDA 0,0,0 u0000"},
                           {"ct 2 1", "ZDA 0,0,0 u0000"},
                           {"krok 5000", "A 0,0,0 u0000"},
                           {"ct 3 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"2ctrk1eon: a train from B",
                          kSSP2ctrk1eon,
                          "a,e,c",
                          {{"eon 1 1 1", "- 0,0,0 u0000"},
                           {"ct 2 -1", "ZDB 0,0,0 u0000"},
                           {"eon 1 0 1", "ZB 0,1,0 u0000"},
                           {"eon 1 1 1", "B 0,0,0 u0000"},
                           {"ct 0 -1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3eon: a long train from A over three EONs",
                          kSSP3eon,
                          "e0,e1,e2",
                          {{kEONWolne[0], "- 0,0,0 u0000"},
                           {kEONWolne[1], "- 0,0,0 u0000"},
                           {kEONWolne[2], "- 0,0,0 u0000"},
                           {"eon 0 0 1", "- 1,0,0 u0000"},
                           {"eon 0 0 0", "ZDA 1,0,0 u0000"},
                           {"eon 1 0 1", "ZDA 1,1,0 u0000"},
                           {"eon 0 1 0", "ZDA 1,1,0 u0000"},
                           {"eon 0 1 1", "ZA 0,1,0 u0000"},
                           {"eon 1 0 0", "ZA 0,1,0 u0000"},
                           {"eon 2 0 1", "ZA 0,1,1 u0000"},
                           {"eon 1 1 0", "ZA 0,1,1 u0000"},
                           {"eon 1 1 1", "A 0,0,1 u0000"},
                           {"eon 2 0 0", "- 0,0,1 u0000"},
                           {"eon 2 1 0", "- 0,0,1 u0000"},
                           {"eon 2 1 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3eonsnk: two trains from A keep the track until both left the crossing EON",
                          kSSP3eonsnk,
                          "e0,e1,e2",
                          {{kEONWolne[0], "- 0,0,0 u0000"},
                           {kEONWolne[1], "- 0,0,0 u0000"},
                           {kEONWolne[2], "- 0,0,0 u0000"},
                           {"eonAB 0", "ZDA 1,0,0 u0000"},
                           {"eonAB 0", "ZDA 2,0,0 u0000"},
                           {"eonAB 1", "ZDA 1,0,1 u0000"},
                           {"eonAB 1", "A 0,0,2 u0000"},
                           {"eonAB 2", "A 0,0,1 u0000"},
                           {"eonAB 2", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3eonsnk: a train from B, counted the mirrored way",
                          kSSP3eonsnk,
                          "e0,e1,e2",
                          {{kEONWolne[0], "- 0,0,0 u0000"},
                           {kEONWolne[1], "- 0,0,0 u0000"},
                           {kEONWolne[2], "- 0,0,0 u0000"},
                           {"eonBA 2", "ZDB 0,0,1 u0000"},
                           {"eonBA 1", "B 1,0,0 u0000"},
                           {"eonBA 0", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3eonsnk: the crossing EON occupied without a train counted: fault, cleared 60 s after",
                          kSSP3eonsnk,
                          "e0,e1,e2",
                          {{kEONWolne[1], "- 0,0,0 u0000"},
                           {"eon 1 0 1", "- 0,1,0 u0000"},
                           {"eon 1 0 0", "- 0,1,0 u0100"},
                           {"eon 1 1 0", "- 0,1,0 u0100"},
                           {"eon 1 1 1", "- 0,0,0 u0100"},
                           {"krok 59999", "- 0,0,0 u0100"},
                           {"krok 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3it: a train from A over three track circuits",
                          kSSP3it,
                          "i0,i1,i2",
                          {{"it 0 0", "ZDA 1,0,0 u0000"},
                           {"it 1 0", "ZA 1,1,0 u0000"},
                           {"it 0 1", "ZA 0,1,0 u0000"},
                           {"it 2 0", "ZA 0,1,1 u0000"},
                           {"it 1 1", "A 0,0,1 u0000"},
                           {"it 2 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"3it: the crossing circuit occupied with both zones empty is a fault",
                          kSSP3it,
                          "i0,i1,i2",
                          {{"it 1 0", "- 0,1,0 u0100"}}},
        PrzypadekDetekcji{"4ctlosi: a train of two axles from A",
                          kSSP4ctlosi,
                          "a,b,c,d",
                          {{"ct 0 1", "ZDA 1,0,0 u0000"},
                           {"ct 0 1", "ZDA 2,0,0 u0000"},
                           {"ct 1 1", "ZA 1,1,0 u0000"},
                           {"ct 1 1", "ZA 0,2,0 u0000"},
                           {"ct 2 1", "ZA 0,1,1 u0000"},
                           {"ct 2 1", "A 0,0,2 u0000"},
                           {"ct 3 1", "A 0,0,1 u0000"},
                           {"ct 3 1", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"4ctlosi: more axles out of zone A than into it disturb its count until a reset",
                          kSSP4ctlosi,
                          "a,b,c,d",
                          {{"ct 0 1", "ZDA 1,0,0 u0000"},
                           {"ct 0 1", "ZDA 2,0,0 u0000"},
                           {"ct 1 1", "ZA 1,1,0 u0000"},
                           {"ct 1 1", "ZA 0,2,0 u0000"},
                           {"ct 1 1", "ZDA 1000,3,0 u1100"},
                           {"ct 0 1", "ZDA 1000,3,0 u1100"},
                           {"zeruj", "- 0,0,0 u0000"}}},
        PrzypadekDetekcji{"switch-on from a side without an approach detector ends at the crossing detector",
                          kSSP3ct,
                          "-,b,c",  // b is number 0
                          {{"wlacz A", "ZDAa 0,0,0 u0000"},
                           {"ct 0 1", "ZA 0,0,0 u0000"},
                           {"krok 5000", "A 0,0,0 u0000"}}},
        PrzypadekDetekcji{"switch-on from a side with an approach detector waits for it",
                          kSSP3ct,
                          "a,b,c",
                          {{"wlacz A", "ZDAa 0,0,0 u0000"},
                           {"ct 1 1", "ZDAa 0,0,0 u0000"},
                           {"krok 5000", "ZDAa 0,0,0 u0000"},
                           {"ct 0 1", "ZDA 0,0,0 u0000"},
                           {"krok 5000", "ZDA 0,0,0 u0000"},
                           {"ct 1 1", "ZA 0,0,0 u0000"},
                           {"krok 5000", "A 0,0,0 u0000"}}}));

// A switch-on is accepted for exactly one side of track 1 or 2. A refused call must return false
// and also leave both tracks untouched, which is why each row states the text of both.
TEST(SSPDetekcjaWlacz, ASwitchOnTakesOneSideOfATrackInService)
{
    const struct {
        const char* Opis;
        // Passed to WlaczCzujniki as it is, counted from 1; 0 and 3 are the values just outside
        // the range.
        int32_t Tor;
        bool A, B;
        bool Wynik;
        const char* Tor1;
        const char* Tor2;
    } kPrzypadki[] = {
        {"track 1 from A", 1, true, false, true, "ZDAa 0,0,0 u0000", "- 0,0,0 u0000"},
        {"track 2 from B", 2, false, true, true, "- 0,0,0 u0000", "ZDBb 0,0,0 u0000"},
        {"both sides", 1, true, true, false, "- 0,0,0 u0000", "- 0,0,0 u0000"},
        {"no side", 1, false, false, false, "- 0,0,0 u0000", "- 0,0,0 u0000"},
        {"track 3", 3, true, false, false, "- 0,0,0 u0000", "- 0,0,0 u0000"},
        {"track 0", 0, true, false, false, "- 0,0,0 u0000", "- 0,0,0 u0000"},
    };
    // A new crossing per row keeps an accepted switch-on from showing up in the rows after it.
    for (const auto& c : kPrzypadki) {
        TSSP s;
        s.SetCzujniki1("a,b,c");
        s.SetCzujniki2("d,e,f");
        EXPECT_EQ(s.WlaczCzujniki(c.Tor, c.A, c.B), c.Wynik) << c.Opis;
        EXPECT_EQ(StanToru(s, 0), c.Tor1) << c.Opis;
        EXPECT_EQ(StanToru(s, 1), c.Tor2) << c.Opis;
    }
    // Again from the same side: the track had that train already.
    TSSP s;
    // No detector lists are set on this crossing, so a switch-on doesn't need any detectors to be
    // accepted.
    EXPECT_TRUE(s.WlaczCzujniki(1, true, false));
    EXPECT_FALSE(s.WlaczCzujniki(1, true, false));
    // The other side takes the track over.
    EXPECT_TRUE(s.WlaczCzujniki(1, false, true));
    // The direction is replaced, A by B, but the switch-on flags add up: a from the first call
    // stays beside b from the last. Code that wants the current direction must therefore read OdA
    // and OdB, not WlaczA and WlaczB.
    EXPECT_EQ(StanToru(s), "ZDBab 0,0,0 u0000");
}

// Follows one track out of service, back in and out again, to separate two rules: while it is out,
// events set no flags on it, and flags it already has are not dropped.
TEST(SSPDetekcjaWlacz, ATrackOutOfServiceIgnoresItsDetectorsButTheEventStillSteps)
{
    TSSP s;
    s.SetCzujniki1("a,b,c");
    std::vector<TSSPStanUZK> rekordy;
    // Each record is copied into the vector, so the checks below see its values as they were at
    // the time of the call.
    s.OnZmianaUZK = [&](TSSP*, const TSSPStanUZK& r) { rekordy.push_back(r); };
    // The second argument is true for in service, so false is what takes the track out.
    s.ZamknijTor(1, false);
    s.ZamknijTor(5, true);  // ignored
    // The external switch-on is refused as well, although the side and the track number are valid.
    EXPECT_FALSE(s.WlaczCzujniki(1, true, false));
    s.ZdarzenieCzujnika(0, 1.0f);
    EXPECT_EQ(StanToru(s), "- 0,0,0 u0000");
    // One record in total from the calls so far, the ignored track 5 and the refused switch-on
    // included. It has to be an ASSERT, since reading rekordy[0] from an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(rekordy.size(), 1u);
    EXPECT_TRUE(rekordy[0].Tor1Wylaczony);
    // Back in service, flags set before stay until the detectors clear them.
    s.ZamknijTor(1, true);
    // The same impulse that was ignored above now registers a train from A, so the earlier result
    // was due to the track being out of service and not to the detector list.
    s.ZdarzenieCzujnika(0, 1.0f);
    EXPECT_EQ(StanToru(s), "ZDA 0,0,0 u0000");
    s.ZamknijTor(1, false);
    // 10000 ms is twice the 5000 ms dead time, so a flag that merely waited for such a time to run
    // out would be gone by now.
    s.Krok(10000);
    EXPECT_EQ(StanToru(s), "ZDA 0,0,0 u0000");
    // Taking the track out of service with a train registered does not by itself end the closing,
    // even after those 10000 ms.
    EXPECT_TRUE(s.Automat().Zamykanie);
}

// An event has to match both the number and the class of a detector. With "a,e,c" in this variant,
// 0 and 2 are sensors and 1 is the EON, so an event of another class for those numbers must have
// no effect.
TEST(SSPDetekcjaWlacz, DetectorsOfOtherClassesOrNumbersChangeNothing)
{
    TSSP s;
    s.SetTyp(kSSP2ct1eon);
    s.SetCzujniki1("a,e,c");
    s.ZdarzenieCzujnika(1, 1.0f);  // number 1 is the EON
    s.ZdarzenieIT(0, false);
    s.ZdarzenieEON(0, false, false);  // number 0 is a sensor
    // -1 and 7 lie on either side of the valid numbers 0 to 2 and must be ignored without an
    // error.
    s.ZdarzenieCzujnika(-1, 1.0f);
    s.ZdarzenieCzujnika(7, 1.0f);
    // One check covers all five events above, so a failure here doesn't tell which of them got
    // through.
    EXPECT_EQ(StanToru(s), "- 0,0,0 u0000");
    // A sensor of a disturbed "4ctlosi" count group marks the crossing faulty.
    TSSP l;
    l.SetTyp(kSSP4ctlosi);
    l.SetCzujniki1("a,b,c,d");
    // Sensor 1 counts axles out of zone A, but none were counted in at sensor 0, so the count
    // can't add up and groups 0 and 1 are disturbed.
    l.ZdarzenieCzujnika(1, 1.0f);
    l.ZdarzenieCzujnika(1, 1.0f);
    // A step of 0 ms runs the automat without letting any time pass, so the faults are read after
    // a step but no dead time has moved on.
    l.Krok(0);
    EXPECT_TRUE(l.Automat().UstCzZew);
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces. Sensors 0 and 1 are both listed although only 1
    // had impulses, because the two groups share the disturbed count.
    EXPECT_EQ(l.Automat().UstCT, (TOUArrayOfInteger{0, 1}));
    // The same fault has to reach the UZK record too, not only the automat's own fields.
    EXPECT_TRUE(l.StanUZK().Usterka1);
    EXPECT_EQ(l.Automat().KodStanu, 11);
}

}  // namespace ssp_detekcja_test
