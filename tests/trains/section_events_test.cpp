// Section events: the free state and the train lists of track-vacancy
// sections, the refresh under a train, the crossing approach objects, the
// record moves and the shunting numbers.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "station/srk.h"

namespace section_events_test {

namespace {

TNXMPoint2D Pkt(double x, double y) { return TNXMPoint2D{x, y}; }

// Section 0 over pieces 0 and 1 and switch 0; section 1 over piece 2.
// Piece 3 belongs to no section.
class SekcjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int16_t it : {0, 0, 1, -1}) {
            auto o = std::make_unique<TSRKOdc>();
            o->NrIt = it;
            o->Dlugosc = 100.0f;
            M.FOdc.push_back(std::move(o));
        }
        auto z = std::make_unique<TSRKZwr>();
        z->NrIt = 0;
        M.FZwr.push_back(std::move(z));
        for (int i = 0; i < 2; ++i) {
            auto it = std::make_unique<TSRKIt>();
            it->Wolny = true;
            M.FIt.push_back(std::move(it));
        }
        M.OnZmianaIt = [this](TSRK* S, int32_t n, bool wolny, bool poWyzer) {
            EXPECT_EQ(S, &M);
            Stany.emplace_back(n, wolny, poWyzer);
        };
        M.OnZmianaItPoc = [this](TSRK* S, int32_t n, const TOUArrayOfInteger& poc) {
            EXPECT_EQ(S, &M);
            Listy.emplace_back("h", n, poc);
        };
        M.DodajOnZmianaItPoc([this](TSRK*, int32_t n, const TOUArrayOfInteger& poc) {
            Listy.emplace_back("s", n, poc);
        });
    }

    // A train whose axles stand at the given places, all at world point
    // (x, y) (the middle used for the order).
    int32_t Poc(std::vector<std::pair<int16_t, uint8_t>> Osie, double x = 0, double y = 0)
    {
        TSRKSklad p;
        for (const auto& [nr, rodzaj] : Osie) {
            TSRKOs os;
            os.Nr = nr;
            os.Rodzaj = rodzaj;
            os.T = 0.5f;
            os.x = x;
            os.y = y;
            p.osie.push_back(os);
        }
        M.FSklady.push_back(p);
        return static_cast<int32_t>(M.FSklady.size()) - 1;
    }
    TSRKIt& It(std::size_t n) { return *M.FIt[n]; }

    TSRK M;
    std::vector<std::tuple<int32_t, bool, bool>> Stany;
    std::vector<std::tuple<std::string, int32_t, TOUArrayOfInteger>> Listy;
};

TEST_F(SekcjeTest, FreeStateIsReportedOnChangesOnly)
{
    struct {
        const char* Opis;
        int16_t Osie;
        bool Zerowany;
        bool ZajPozost;
        bool Zgloszono;
        bool Wolny;
        int16_t OsiePo;
    } const kroki[] = {
        {"0 to 4 axles: occupied", 4, false, false, true, false, 4},
        {"a fifth axle: nothing", 5, false, false, false, false, 5},
        {"back to 0: free", 0, false, false, true, true, 0},
        {"forced notice on an unchanged section", 0, true, false, true, true, 0},
        {"the notice is used up", 0, false, false, false, true, 0},
        {"armed latch: occupied and held", 2, false, true, true, false, 10002},
        {"the train leaves: still occupied", 10000, false, true, false, false, 10000},
    };
    for (const auto& k : kroki) {
        Stany.clear();
        It(0).LiczbaOsi = k.Osie;
        if (k.Zerowany) It(0).Zerowany = true;
        if (k.ZajPozost) It(0).ZajPozost = true;
        M.FAktualizujIt(0, false);
        if (k.Zgloszono) {
            ASSERT_FALSE(Stany.empty()) << k.Opis;
            EXPECT_EQ(Stany.back(), std::make_tuple(0, k.Wolny, false)) << k.Opis;
        } else {
            EXPECT_TRUE(Stany.empty()) << k.Opis;
        }
        EXPECT_EQ(It(0).Wolny, k.Wolny) << k.Opis;
        EXPECT_EQ(It(0).LiczbaOsi, k.OsiePo) << k.Opis;
        EXPECT_FALSE(It(0).Zerowany) << k.Opis;
    }
    EXPECT_TRUE(It(0).ZajPozostJest);
    // Without zPoc no train list goes out; a bad index does nothing.
    EXPECT_TRUE(Listy.empty());
    M.FAktualizujIt(-1, true);
    M.FAktualizujIt(2, true);
    EXPECT_TRUE(Listy.empty());
}

TEST_F(SekcjeTest, TrainListGoesToTheHandlerThenTheSubscribers)
{
    Poc({{0, 1}, {1, 1}}, 10, 0);  // section 0
    Poc({{2, 1}});                 // section 1
    Poc({{3, 1}, {0, 3}}, 5, 0);   // on the switch's diverging branch: section 0
    Poc({{3, 1}});                 // no section
    Poc({{0, 0}});                 // off the track
    M.FAktualizujIt(0, true);
    const TOUArrayOfInteger oczek = {2, 0};  // ascending x
    ASSERT_EQ(Listy.size(), 2u);
    EXPECT_EQ(Listy[0], std::make_tuple(std::string("h"), 0, oczek));
    EXPECT_EQ(Listy[1], std::make_tuple(std::string("s"), 0, oczek));
    EXPECT_EQ(It(0).Poc, oczek);
    // The same trains again: nothing.
    Listy.clear();
    M.FAktualizujIt(0, true);
    EXPECT_TRUE(Listy.empty());
}

// The trains' index counts a train into a section by rows of axles: rows on
// one element and on several elements of one section, a section left and
// entered again, axles off the track or in no section between them, a row
// that ends the train and a train of one axle.
TEST_F(SekcjeTest, EveryRowOfAxlesPutsItsTrainInItsSection)
{
    Poc({{0, 1}, {0, 1}, {1, 1}, {0, 2}, {2, 1}, {3, 1}, {0, 0}, {0, 1}}, 30, 0);  // sections 0 and 1
    Poc({{2, 1}, {2, 1}, {1, 1}}, 20, 0);                                          // sections 1 and 0
    Poc({{3, 1}, {0, 0}}, 10, 0);                                                  // none
    Poc({{3, 1}, {3, 1}, {2, 1}}, 5, 0);                                           // its last axle in section 1
    Poc({{1, 1}}, 25, 0);                                                          // section 0
    M.FAktualizujIt(0, true);
    M.FAktualizujIt(1, true);
    EXPECT_EQ(It(0).Poc, (TOUArrayOfInteger{1, 4, 0}));  // ascending x
    EXPECT_EQ(It(1).Poc, (TOUArrayOfInteger{3, 1, 0}));
}

TEST_F(SekcjeTest, ListChangesAreFoundByTheTrainsNotBySumsOfIndexes)
{
    for (int i = 0; i < 4; ++i) Poc({{3, 1}}, i, 0);
    // Trains 0 and 3 stand in the section.
    M.FSklady[0].osie[0].Nr = 0;
    M.FSklady[3].osie[0].Nr = 1;
    M.FAktualizujIt(0, true);
    ASSERT_EQ(Listy.size(), 2u);
    EXPECT_EQ(std::get<2>(Listy[0]), (TOUArrayOfInteger{0, 3}));
    // Replaced by trains 1 and 2: the same sum of indexes, other trains.
    M.FSklady[0].osie[0].Nr = 3;
    M.FSklady[3].osie[0].Nr = 3;
    M.FSklady[1].osie[0].Nr = 0;
    M.FSklady[2].osie[0].Nr = 0;
    Listy.clear();
    M.FAktualizujIt(0, true);
    ASSERT_EQ(Listy.size(), 2u);
    EXPECT_EQ(std::get<2>(Listy[0]), (TOUArrayOfInteger{1, 2}));
    EXPECT_EQ(It(0).Poc, (TOUArrayOfInteger{1, 2}));
    // A stored list holding the same trains in another order stays.
    It(0).Poc = {2, 1};
    Listy.clear();
    M.FAktualizujIt(0, true);
    EXPECT_TRUE(Listy.empty());
    EXPECT_EQ(It(0).Poc, (TOUArrayOfInteger{2, 1}));
    // The last train leaves: an empty list.
    M.FSklady[1].osie[0].Nr = 3;
    M.FSklady[2].osie[0].Nr = 3;
    M.FAktualizujIt(0, true);
    ASSERT_EQ(Listy.size(), 2u);
    EXPECT_TRUE(std::get<2>(Listy[0]).empty());
}

// Lists of one train or none, as most crossings leave them, and lists of
// two: a list is reported when its trains are other ones, and only then.
TEST_F(SekcjeTest, ListsOfOneTrainOrNoneAreReportedWhenTheTrainChanges)
{
    struct {
        const char* Opis;
        TOUArrayOfInteger Zapisana;  // the stored list before the call
        TOUArrayOfInteger WSekcji;   // the trains standing in section 0, ascending
        bool Zgloszono;
    } const przypadki[] = {
        {"none before and after", {}, {}, false},
        {"the same train", {1}, {1}, false},
        {"another train in its place", {1}, {2}, true},
        {"a train comes", {}, {0}, true},
        {"the train leaves", {2}, {}, true},
        {"one of two leaves", {0, 2}, {2}, true},
        {"a second one comes", {2}, {0, 2}, true},
        {"the second of two replaced", {0, 2}, {0, 1}, true},
    };
    for (int i = 0; i < 3; ++i) Poc({{3, 1}}, i, 0);
    for (const auto& k : przypadki) {
        for (std::size_t i = 0; i < 3; ++i) M.FSklady[i].osie[0].Nr = 3;
        for (const int32_t p : k.WSekcji) M.FSklady[static_cast<std::size_t>(p)].osie[0].Nr = 1;
        It(0).Poc = k.Zapisana;
        Listy.clear();
        M.FAktualizujIt(0, true);
        if (k.Zgloszono) {
            ASSERT_EQ(Listy.size(), 2u) << k.Opis;
            EXPECT_EQ(std::get<2>(Listy[0]), k.WSekcji) << k.Opis;
            EXPECT_EQ(It(0).Poc, k.WSekcji) << k.Opis;
        } else {
            EXPECT_TRUE(Listy.empty()) << k.Opis;
            EXPECT_EQ(It(0).Poc, k.Zapisana) << k.Opis;
        }
    }
}

TEST_F(SekcjeTest, TrainsAreOrderedAlongTheSection)
{
    struct {
        const char* Opis;
        double y1, y2;  // the section's reference points
        std::vector<std::pair<double, double>> Srodki;
        TOUArrayOfInteger Oczek;
    } const przypadki[] = {
        {"further apart in x: ascending x", 0, 10, {{50, 0}, {-20, 5}, {10, -3}}, {1, 2, 0}},
        {"ascending x whatever the reference points", 10, 0, {{50, 0}, {-20, 5}}, {1, 0}},
        {"further apart in y, first reference higher: from the higher", 10, 0, {{0, -5}, {1, 20}, {2, 7}},
         {1, 2, 0}},
        {"equal reference heights count as higher", 3, 3, {{0, -5}, {1, 20}}, {1, 0}},
        {"further apart in y, first reference lower: from the lower", 0, 10, {{0, 40}, {1, 20}, {2, 7}},
         {2, 1, 0}},
    };
    for (const auto& c : przypadki) {
        M.FSklady.clear();
        It(0).Poc.clear();
        It(0).PktL = Pkt(0, c.y1);
        It(0).PktP = Pkt(100, c.y2);
        // Four axles; the middle is the mean of axles 1 and 2.
        for (const auto& [x, y] : c.Srodki) {
            const int32_t n = Poc({{0, 1}, {0, 1}, {1, 1}, {1, 1}}, x, y);
            M.FSklady[static_cast<std::size_t>(n)].osie[0].x = x + 1000;
            M.FSklady[static_cast<std::size_t>(n)].osie[1].x = x - 3;
            M.FSklady[static_cast<std::size_t>(n)].osie[2].x = x + 3;
        }
        Listy.clear();
        M.FAktualizujIt(0, true);
        EXPECT_EQ(It(0).Poc, c.Oczek) << c.Opis;
    }
}

TEST_F(SekcjeTest, RefreshUnderATrainAnnouncesItsSectionsAgain)
{
    const int32_t n = Poc({{0, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 0}});
    M.FAktualizujIt(0, true);
    M.FAktualizujIt(1, true);
    Listy.clear();
    // Unchanged trains: nothing without emptying.
    M.FOdswiezItPoc(n, false);
    EXPECT_TRUE(Listy.empty());
    M.FOdswiezItPoc(n, true);
    ASSERT_EQ(Listy.size(), 4u);
    EXPECT_EQ(Listy[0], std::make_tuple(std::string("h"), 0, TOUArrayOfInteger{0}));
    EXPECT_EQ(Listy[2], std::make_tuple(std::string("h"), 1, TOUArrayOfInteger{0}));
    // A bad train index does nothing.
    Listy.clear();
    M.FOdswiezItPoc(1, true);
    M.FOdswiezItPoc(-1, true);
    EXPECT_TRUE(Listy.empty());
}

// ---- Crossing approach objects ----

class EONTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto e = std::make_unique<TSRKEON>();
        e->NrOdc = 4;
        M.FEON.push_back(std::move(e));
        auto s = std::make_unique<TSRKSygnSw>();
        s->Typ = 1;
        s->Lampy.fill(0);
        M.FSygnSw.push_back(std::move(s));
        TSRKSklad p;
        p.nazwa = "R 12";
        p.osie.resize(2);
        for (TSRKOs& os : p.osie) os.Nr = 9, os.Rodzaj = 1;
        M.FSklady.push_back(p);
        M.OnZmianaEON = [this](TSRK*, int32_t n, bool pw1, bool pw2, bool w1, bool w2) {
            Zgl.push_back({n, pw1, pw2, w1, w2, E().OstPoc});
        };
        M.DodajOnZmianaEON([this](TSRK*, int32_t n, bool, bool, bool, bool) { Sub.push_back(n); });
        M.FAktualizujEON();  // both halves become free
        Zgl.clear();
        Sub.clear();
    }
    TSRKEON& E() { return *M.FEON[0]; }
    void Osie(float t0, float t1, int16_t Nr = 4)
    {
        M.FSklady[0].osie[0].Nr = Nr, M.FSklady[0].osie[0].T = t0;
        M.FSklady[0].osie[1].Nr = Nr, M.FSklady[0].osie[1].T = t1;
    }

    struct Z {
        int32_t n;
        bool pw1, pw2, w1, w2;
        std::string OstPoc;
        bool operator==(const Z&) const = default;
    };
    TSRK M;
    std::vector<Z> Zgl;
    std::vector<int32_t> Sub;
};

TEST_F(EONTest, HalvesFollowTheAxlesWhileTheSignalPermits)
{
    struct {
        const char* Opis;
        int32_t Sygn;
        uint8_t Lampa;  // lamp 0 of the signal
        float t0, t1;
        bool w1, w2;
    } const przypadki[] = {
        {"no signal, axles in the first half", -1, 0, 0.1f, 0.2f, false, true},
        {"no signal, an axle at exactly 0.5", -1, 0, 0.5f, 0.6f, true, false},
        {"no signal, both halves", -1, 0, 0.4f, 0.5f, false, false},
        {"signal at stop: ignored", 0, 1, 0.1f, 0.9f, true, true},
        {"signal at proceed", 0, 3, 0.1f, 0.2f, false, true},
    };
    for (const auto& c : przypadki) {
        E().NrSygn = c.Sygn;
        M.FSygnSw[0]->Lampy[0] = c.Lampa;
        E().W1 = true, E().W2 = true, E().OstPoc.clear();
        Zgl.clear();
        Osie(c.t0, c.t1);
        M.FAktualizujEON();
        EXPECT_EQ(E().W1, c.w1) << c.Opis;
        EXPECT_EQ(E().W2, c.w2) << c.Opis;
        if (c.w1 && c.w2) {
            EXPECT_TRUE(Zgl.empty()) << c.Opis;
        } else {
            ASSERT_EQ(Zgl.size(), 1u) << c.Opis;
            EXPECT_EQ(Zgl[0], (Z{0, true, true, c.w1, c.w2, "R 12"})) << c.Opis;
        }
    }
}

TEST_F(EONTest, TrainNumberOutlivesTheReportOfTheFreeHalves)
{
    E().NrSygn = -1;
    Osie(0.7f, 0.8f);
    M.FAktualizujEON();
    ASSERT_EQ(Zgl, (std::vector<Z>{{0, true, true, true, false, "R 12"}}));
    EXPECT_EQ(Sub, (std::vector<int32_t>{0}));
    // Still there: no report.
    M.FAktualizujEON();
    EXPECT_EQ(Zgl.size(), 1u);
    // The train leaves: the handlers still see its number.
    Osie(0.5f, 0.6f, 5);
    M.FAktualizujEON();
    ASSERT_EQ(Zgl.size(), 2u);
    EXPECT_EQ(Zgl[1], (Z{0, true, false, true, true, "R 12"}));
    EXPECT_EQ(E().OstPoc, "R 12");
    // The update after it clears the number.
    M.FAktualizujEON();
    EXPECT_EQ(Zgl.size(), 2u);
    EXPECT_EQ(E().OstPoc, "");
}

TEST_F(EONTest, ForcedOccupancyHoldsAHalf)
{
    E().NrSygn = -1;
    Osie(0.5f, 0.6f, 5);
    E().Pw1 = true;
    M.FAktualizujEON();
    ASSERT_EQ(Zgl, (std::vector<Z>{{0, true, true, false, true, ""}}));
    E().Pw1 = false;
    E().Pw2 = true;
    M.FAktualizujEON();
    EXPECT_EQ(Zgl.back(), (Z{0, false, true, true, false, ""}));
}

TEST_F(EONTest, LongTrainNumberIsCut)
{
    E().NrSygn = -1;
    M.FSklady[0].nazwa = std::string(70, 'x');
    Osie(0.1f, 0.2f);
    M.FAktualizujEON();
    ASSERT_EQ(Zgl.size(), 1u);
    EXPECT_EQ(Zgl[0].OstPoc, std::string(64, 'x'));
}

// ---- Record moves, shunting numbers, NN groups ----

TEST(SekcjeZdarzenia, RecordMoveGoesToTheHandlerThenTheSubscribers)
{
    TSRK m;
    std::vector<std::string> wywolania;
    m.OnZmianaNrSk = [&](TSRK* s, int32_t z, int32_t na) {
        EXPECT_EQ(s, &m);
        wywolania.push_back("h " + std::to_string(z) + " " + std::to_string(na));
    };
    m.DodajOnZmianaNrSk([&](TSRK*, int32_t z, int32_t na) {
        wywolania.push_back("s " + std::to_string(z) + " " + std::to_string(na));
    });
    m.FZmianaNrSk(3, 1);
    m.FZmianaNrSk(2, -1);
    EXPECT_EQ(wywolania, (std::vector<std::string>{"h 3 1", "s 3 1", "h 2 -1", "s 2 -1"}));
    m.OnZmianaNrSk = nullptr;
    m.FZmianaNrSk(0, -1);
    EXPECT_EQ(wywolania.back(), "s 0 -1");
}

TEST(SekcjeZdarzenia, ShuntingNumbers)
{
    struct {
        const char* Nazwa;
        bool Man;
    } const przypadki[] = {
        {"MANEWR 3", true}, {"Manewry", true}, {"xxmanyy", true}, {"lok 7", true},   {"LOK", true},
        {"m-12", true},     {"M-3", true},     {"xlok", false},   {"5m-3", false},   {"IR 123", false},
        {"", false},        {"MAŃ", false},    {"Łok", false},
    };
    for (const auto& c : przypadki) EXPECT_EQ(TSRK::FPocManewrowy(c.Nazwa), c.Man) << c.Nazwa;
}

TEST(SekcjeZdarzenia, NNGroupOutsideTheArrayIsOn)
{
    TSRK m;
    m.FNN.push_back(std::make_unique<TSRKNN>());
    EXPECT_TRUE(m.FNNWlaczone(-1));
    EXPECT_TRUE(m.FNNWlaczone(1));
    EXPECT_FALSE(m.FNNWlaczone(0));
    m.FNN[0]->Wlaczone = true;
    EXPECT_TRUE(m.FNNWlaczone(0));
}

}  // namespace

}  // namespace section_events_test
