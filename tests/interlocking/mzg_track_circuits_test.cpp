// The track-circuit input: occupancy copied to the elements, train numbers
// following the train, sections released behind it, line blocks, the
// simulated run's direction, and fault flags with inherited prefixes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_track_circuits_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

enum : int32_t { T1 = 0, T2 = 1, T3 = 2, T4 = 3 };  // tracks
enum : int32_t { S1 = 0, S2 = 1 };                  // signals

class MZGTrackCircuits : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wczytaj(mzg, {
                         M("mtor T1", {-1, -1, 1, 1}, "it=I1 pip=1"),  // 0
                         M("mtor T2", {0, 2, 2, 1}, "it=I2 pip=1"),    // 1
                         M("mtor T3", {1, 2}, "it=I3 pip=1"),          // 2
                         M("msygn S1", {}, "p=1 m=1 pip=T1/k12 pipm=T1/k21"),
                         M("msygn S2", {}, "kp=1 km=1 pip=T3/k12 pipm=T3/k21"),
                         M("mzw Z1", {}, "it=I2 sprz=Z2"), M("mzw Z2", {}, "it=I4"), M("mst X1", {}, "it=I2"),
                         M("mblin B1", {}, "it1=I1 it2=I2"),
                         M("mtor T4", {-1, -1, 10, 1}, "it=I5"),  // 9: a dead end towards T5
                         M("mtor T5", {9, 2}, "it=I6"),
                     });
        mzg.OnPrzesunPIP = [this](TMZG*, const std::string& n, int32_t z, int32_t d, bool k12p, bool k12k, bool ap,
                                  bool ai) {
            przesuniecia.push_back(n + " " + std::to_string(z) + ">" + std::to_string(d) + " " +
                                   std::to_string(k12p) + std::to_string(k12k) + std::to_string(ap) +
                                   std::to_string(ai));
        };
    }

    int32_t It(const char* Nazwa) const { return mzg.FNrIt(Nazwa); }
    void Ustaw(const char* Nazwa, bool Zaj) { mzg.UstawStanIt(It(Nazwa), Zaj, false); }

    TMZG mzg;
    std::vector<std::string> przesuniecia;
};

TEST_F(MZGTrackCircuits, OccupancyIsCopiedToEveryElementOnTheCircuit)
{
    mzg.ZmianaStanow = false;
    Ustaw("I2", true);
    EXPECT_TRUE(mzg.TabIt[static_cast<size_t>(It("I2"))].Zaj && mzg.TabIt[static_cast<size_t>(It("I2"))].Zmiana);
    EXPECT_TRUE(mzg.TabZW[0].Stan.It.Zaj);
    EXPECT_TRUE(mzg.TabTor[T2].Stan.It.Zaj);
    EXPECT_TRUE(mzg.TabST[0].Stan.It.Zaj);
    EXPECT_TRUE(mzg.TabZW[1].Stan.SprzZaj);
    EXPECT_FALSE(mzg.TabZW[1].Stan.It.Zaj);
    EXPECT_TRUE(mzg.ZmianaStanow);
    EXPECT_TRUE(mzg.FZajIt(It("I2")));

    // The zer flag alone: copied and reported, but nothing else follows.
    mzg.ZmianaStanow = false;
    mzg.TabTor[T2].Zmiana = false;
    mzg.UstawStanIt(It("I2"), true, true);
    EXPECT_TRUE(mzg.TabTor[T2].Stan.It.Zer && mzg.TabTor[T2].Zmiana && mzg.FZerIt(It("I2")));
    EXPECT_FALSE(mzg.ZmianaStanow);
    // The same indication again: nothing.
    mzg.TabTor[T2].Zmiana = false;
    mzg.UstawStanIt(It("I2"), true, true);
    EXPECT_FALSE(mzg.TabTor[T2].Zmiana);
    mzg.UstawStanIt(-1, true, true);
    EXPECT_FALSE(mzg.FZajIt(-1));
}

TEST_F(MZGTrackCircuits, NumbersMoveAlongPermittedRoutes)
{
    for (const char* n : {"1", "2", "3"}) mzg.DodajNumerPIP(T1, -1, n);
    mzg.DodajNumerPIP(T3, -1, "9");
    TMZGPrzebieg r;
    r.SygnP = S1;
    r.SygnK = S2;
    r.V = 60;
    r.SygnZezw = true;
    r.Sekcje.resize(1);
    r.Sekcje[0].It = {TMZG::NowyItPrzeb(It("I1"), 1)};
    mzg.PrzebZap = {r};
    // The train enters the route's first circuit: the last number (the start
    // field runs 1 to 2) goes to the front of the end field (also 1 to 2).
    Ustaw("I1", true);
    EXPECT_EQ(mzg.FNumeryPIP(T1), (TOUArrayOfString{"1", "2"}));
    EXPECT_EQ(mzg.FNumeryPIP(T3), (TOUArrayOfString{"3", "9"}));
    EXPECT_EQ(przesuniecia, (std::vector<std::string>{"3 0>2 1110"}));
    EXPECT_TRUE(mzg.TabTor[T3].NumK12);
    EXPECT_FALSE(mzg.TabTor[T3].NumK21);

    // A shunting route takes its fields from "pipm" (2 to 1 here): the first
    // number to the end.
    Ustaw("I1", false);
    mzg.PrzebZap[0].V = -4;
    Ustaw("I1", true);
    EXPECT_EQ(mzg.FNumeryPIP(T1), (TOUArrayOfString{"2"}));
    EXPECT_EQ(mzg.FNumeryPIP(T3), (TOUArrayOfString{"3", "9", "1"}));
    // Without permission the route moves nothing.
    Ustaw("I1", false);
    mzg.PrzebZap[0].SygnZezw = false;
    Ustaw("I1", true);
    EXPECT_EQ(mzg.FNumeryPIP(T1), (TOUArrayOfString{"2"}));
}

TEST_F(MZGTrackCircuits, NumbersFollowTheTrainBetweenNeighbouringFields)
{
    mzg.DodajNumerPIP(T1, 1, "A");
    mzg.TabTor[T1].NumK12 = true;
    Ustaw("I1", true);  // T2 is free: nothing moves
    EXPECT_EQ(mzg.FNumeryPIP(T1), (TOUArrayOfString{"A"}));
    // T2 becomes occupied next to occupied T1, whose number does not point
    // away from it: it comes over, last number first, to the front.
    Ustaw("I2", true);
    EXPECT_TRUE(mzg.FNumeryPIP(T1).empty());
    EXPECT_EQ(mzg.FNumeryPIP(T2), (TOUArrayOfString{"A"}));
    EXPECT_EQ(przesuniecia, (std::vector<std::string>{"A 0>1 1101"}));
    EXPECT_TRUE(mzg.TabTor[T2].NumK12);

    // A field whose circuit becomes free passes its numbers on in the
    // direction they came, to an occupied neighbour.
    Ustaw("I3", true);  // takes "A" at once: T2 is occupied and holds it
    EXPECT_EQ(mzg.FNumeryPIP(T3), (TOUArrayOfString{"A"}));
    mzg.DodajNumerPIP(T2, 1, "B");
    mzg.TabTor[T2].NumK12 = true;
    Ustaw("I2", false);
    EXPECT_TRUE(mzg.FNumeryPIP(T2).empty());
    EXPECT_EQ(mzg.FNumeryPIP(T3), (TOUArrayOfString{"B", "A"}));
    // A neighbour whose number went away from the track keeps its numbers.
    mzg.DodajNumerPIP(T1, 1, "C");
    mzg.TabTor[T1].NumK12 = false;
    mzg.TabTor[T1].NumK21 = true;  // joined to T2 by its end 2: points away
    Ustaw("I2", true);
    EXPECT_EQ(mzg.FNumeryPIP(T1), (TOUArrayOfString{"C"}));
}

// A route of three sections: I1 then I2 then I3, each section released when
// the train leaves its first circuit while occupying the next.
class MZGRelease : public MZGTrackCircuits {
protected:
    void SetUp() override
    {
        MZGTrackCircuits::SetUp();
        TMZGPrzebieg r;
        r.SygnP = S1;
        r.SygnK = S2;
        r.V = 60;
        r.Sekcje.resize(3);
        const char* obwody[][2] = {{"I1", "I2"}, {"I2", "I3"}, {"I3", "I5"}};
        for (size_t k = 0; k < 3; ++k) {
            r.Sekcje[k].Stan = 1;
            r.Sekcje[k].ItZw1 = It(obwody[k][0]);
            r.Sekcje[k].ItZw2 = It(obwody[k][1]);
        }
        mzg.PrzebZap = {r};
    }
    // 1: steadily locked; 2: dropping; 0: off.
    int32_t Stan(size_t k) const
    {
        const int32_t s = mzg.PrzebZap[0].Sekcje[k].Stan;
        return s == 1 ? 1 : s >= 3 ? 2 : 0;
    }
};

TEST_F(MZGRelease, SectionsDropBehindTheTrainOneAfterAnother)
{
    mzg.PrzebZap[0].SygnZezw = true;
    Ustaw("I1", true);
    Ustaw("I2", true);
    Ustaw("I1", false);
    EXPECT_EQ(Stan(0), 2);
    EXPECT_EQ(mzg.PrzebZap[0].Sekcje[0].Stan, 500 + 2);  // OpZwUtw
    EXPECT_EQ(mzg.TabSygn[S1].CzasZm, 500);
    EXPECT_EQ(Stan(1), 1);
    Ustaw("I3", true);
    Ustaw("I2", false);
    EXPECT_EQ(Stan(1), 2);
    EXPECT_EQ(Stan(2), 1);
}

TEST_F(MZGRelease, NeverPastASteadilyLockedSection)
{
    Ustaw("I2", true);
    Ustaw("I3", true);
    Ustaw("I2", false);  // section 1 is due, section 0 still locked
    EXPECT_EQ(Stan(0), 1);
    EXPECT_EQ(Stan(1), 1);
    mzg.PrzebZap[0].Sekcje[0].Stan = 300;  // section 0 dropping
    Ustaw("I2", true);
    Ustaw("I2", false);
    EXPECT_EQ(Stan(1), 2);
}

TEST_F(MZGRelease, FaultyStartSignalGroupsAndShuntingUnderManBZSKeepTheirSections)
{
    const struct {
        const char* Opis;
        bool UsterkaP, UsterkaM, ManBZS;
        int32_t V, Grupa;
        int32_t Oczekiwany;
    } przypadki[] = {
        {"train route", false, false, false, 60, 0, 2},
        {"faulty for train routes", true, false, false, 60, 0, 1},
        {"faulty for shunting only", false, true, false, 60, 0, 2},
        {"shunting, faulty for shunting", false, true, false, -4, 0, 1},
        {"in a route group", false, false, false, 60, 3, 1},
        {"shunting under ManBZS", false, false, true, -4, 0, 1},
        {"train route under ManBZS", false, false, true, 60, 0, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        mzg.PrzebZap[0].Sekcje[0].Stan = 1;
        mzg.PrzebZap[0].V = p.V;
        mzg.PrzebZap[0].Grupa = p.Grupa;
        mzg.ManBZS = p.ManBZS;
        mzg.UstawUsterkeSygn(S1, p.UsterkaP, p.UsterkaM);
        Ustaw("I2", true);
        Ustaw("I1", true);
        Ustaw("I1", false);
        EXPECT_EQ(Stan(0), p.Oczekiwany);
        Ustaw("I2", false);
    }
}

TEST_F(MZGRelease, OtherReleaseRules)
{
    TMZGSekcja& s0 = mzg.PrzebZap[0].Sekcje[0];
    // Without a first circuit the section drops when its second one is left.
    s0.ItZw1 = -1;
    Ustaw("I2", true);
    Ustaw("I2", false);
    EXPECT_EQ(Stan(0), 2);

    // "zwman": leaving the first circuit while on the second only marks the
    // section; leaving the second then releases it.
    s0.Stan = 1;
    s0.ItZw1 = It("I1");
    s0.ZwMan = true;
    Ustaw("I1", true);
    Ustaw("I2", true);
    Ustaw("I1", false);
    EXPECT_TRUE(s0.ZwManZaj);
    EXPECT_EQ(Stan(0), 1);
    Ustaw("I2", false);
    EXPECT_EQ(Stan(0), 2);

    // An end signal with "zwpkp": the second circuit left while the first is free.
    s0.Stan = 1;
    s0.ZwMan = false;
    s0.ZwManZaj = false;
    mzg.TabSygn[S2].ZwPkp = true;
    Ustaw("I1", true);
    Ustaw("I2", true);
    Ustaw("I1", false);  // rule of the first circuit does not apply with "zwpkp"
    EXPECT_EQ(Stan(0), 1);
    Ustaw("I2", false);
    EXPECT_EQ(Stan(0), 2);
}

TEST_F(MZGTrackCircuits, LineBlockSectionAndArrival)
{
    std::vector<std::string> zdarzenia;
    mzg.OnBLinZmianaZajOdc = [&](TMZG*, int32_t b, bool z) { zdarzenia.push_back("odc" + std::to_string(b) + std::to_string(z)); };
    mzg.OnBLinStw = [&](TMZG*, int32_t b) { zdarzenia.push_back("stw" + std::to_string(b)); };
    Ustaw("I1", true);
    EXPECT_TRUE(mzg.TabBLin[0].Stan.ZajOdc);
    Ustaw("I1", false);  // left without reaching I2: no arrival
    Ustaw("I1", true);
    Ustaw("I2", true);
    Ustaw("I1", false);
    Ustaw("I2", false);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"odc01", "odc00", "odc01", "odc00", "stw0"}));
    EXPECT_FALSE(mzg.TabBLin[0].Stan.ZajOdc);
}

TEST_F(MZGTrackCircuits, SimulatedRunStartsAwayFromADeadEnd)
{
    Ustaw("I5", true);
    EXPECT_EQ(mzg.TabTor[T4].SymKier, 0);  // the run is off
    Ustaw("I5", false);
    mzg.SymOkres = 1.0f;
    Ustaw("I5", true);
    EXPECT_EQ(mzg.TabTor[T4].SymKier, 2);
    Ustaw("I6", true);
    EXPECT_EQ(mzg.TabTor[4].SymKier, 1);
}

TEST(MZGTrackCircuitFaults, OwnAndInheritedFlags)
{
    TMZG mzg;
    Wczytaj(mzg, {M("mzw Z1", {}, "it=A_1"), M("mtor T1", {}, "it=A_1"), M("mtor T2", {}, "it=B_1"),
                  M("mst X1", {}, "it=AB_2")});
    const int32_t a1 = mzg.FNrIt("A_1");
    const int32_t b1 = mzg.FNrIt("B_1");
    const int32_t ab = mzg.FNrIt("AB_2");
    mzg.PrefAwIt[0] = {"", "A"};
    mzg.TabTor[0].Zmiana = false;
    mzg.PrzeliczAwIt(0, -1);
    EXPECT_TRUE(mzg.TabIt[static_cast<size_t>(a1)].StanyAwW.Aw0);
    EXPECT_FALSE(mzg.TabIt[static_cast<size_t>(ab)].StanyAwW.Aw0);  // "A" is followed by "_" only in A_1
    EXPECT_TRUE(mzg.TabZW[0].Stan.It.Aw.Aw0 && mzg.TabTor[0].Stan.It.Aw.Aw0 && mzg.TabTor[0].Zmiana);
    EXPECT_FALSE(mzg.TabTor[1].Stan.It.Aw.Aw0);
    EXPECT_FALSE(mzg.FStanyAwIt(a1).Aw0);  // not its own flag

    mzg.PrefAwIt[1] = {"*"};
    mzg.PrzeliczAwIt(1, b1);
    EXPECT_TRUE(mzg.TabTor[1].Stan.It.Aw.Aw1);
    EXPECT_FALSE(mzg.TabTor[0].Stan.It.Aw.Aw1);  // only circuit b1 was recomputed

    mzg.UstawAwIt(b1, 2, true);
    EXPECT_TRUE(mzg.FStanyAwIt(b1).Aw2 && mzg.TabIt[static_cast<size_t>(b1)].StanyAwW.Aw2);
    EXPECT_TRUE(mzg.TabTor[1].Stan.It.Aw.Aw2);
    mzg.UstawAwIt(b1, 2, false);
    EXPECT_FALSE(mzg.TabTor[1].Stan.It.Aw.Aw2);
    mzg.UstawAwIt(b1, 3, true);  // no such flag
    mzg.UstawAwIt(-1, 0, true);
    EXPECT_EQ(mzg.FStanyAwIt(-1), TMZGStanyAw{});
}

}  // namespace

}  // namespace mzg_track_circuits_test
