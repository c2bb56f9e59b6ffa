// The fuse and control board without a window: natural order of the items,
// events, states given before and after the board is built.

#include "desks/relay/tablica_nastawcza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablica_nastawcza_test {

namespace {

std::vector<std::string> Nazwy(const std::vector<TTablNastObj>& Lista)
{
    std::vector<std::string> w;
    for (const TTablNastObj& o : Lista) w.push_back(o.Nazwa);
    return w;
}

TEST(TablicaNastawcza, ItemsSortInNaturalOrder)
{
    TTablNast t;
    for (const char* n : {"12", "3", "101", "Zw10", "Zw2", "zw1", "Ł1", "L2", "3"}) t.DodajBN(n, static_cast<int32_t>(t.ListaBN.size()));
    t.UtworzBN();
    // A leading number of one or two digits counts as three; letters compare
    // byte by byte (capitals first, 10 before 2); Polish letters as their base
    // letters; equal names keep their order.
    EXPECT_EQ(Nazwy(t.ListaBN), (std::vector<std::string>{"3", "3", "12", "101", "Ł1", "L2", "Zw10", "Zw2", "zw1"}));
    EXPECT_EQ(t.ListaBN[0].Nr, 1);  // numbers travel with their names
    EXPECT_EQ(t.ListaBN[1].Nr, 8);
    t.DodajNN("b", 7);
    t.DodajNN("a", 9);
    t.UtworzNN();
    EXPECT_EQ(t.ListaNN[0].Nr, 9);
}

TEST(TablicaNastawcza, SwitchingAVoltageGroupByName)
{
    TTablNast t;
    t.DodajNN("NN1", 4);
    t.DodajNN("NN2", 5);
    t.DodajNN("NN1", 6);
    t.PrzelaczNN("NN1", true);  // no handler: nothing
    std::vector<std::pair<int32_t, bool>> zd;
    t.OnUstawNN = [&zd](TTablNast*, int32_t n, bool wl) { zd.emplace_back(n, wl); };
    t.PrzelaczNN("NN1", false);  // the first item of the name
    t.PrzelaczNN("nn2", true);   // exact names only
    t.PrzelaczNN("NN3", true);
    t.KlikNN(5, true);
    EXPECT_EQ(zd, (std::vector<std::pair<int32_t, bool>>{{4, false}, {5, true}}));
}

TEST(TablicaNastawcza, StatesBeforeAndAfterTheBoardIsBuilt)
{
    TTablNast t;
    t.DodajBN("Z1", 1);
    t.DodajBN("Z2", 2);
    t.DodajNN("N", 7);
    std::vector<std::pair<int32_t, bool>> zd;
    t.OnUstawBN = [&zd](TTablNast*, int32_t n, bool wl) { zd.emplace_back(n, wl); };
    // Before the first showing: kept, nothing fires; the board shows them
    // when it is built (a fuse that is out shows out after a load).
    EXPECT_TRUE(t.Klucz(1));
    EXPECT_TRUE(t.Stan(7));
    t.UstawKlucz(1, false);
    t.UstawStan(7, false);
    EXPECT_TRUE(zd.empty());
    t.Pokaz(-1, -1);
    EXPECT_TRUE(t.Zbudowana());
    EXPECT_FALSE(t.Klucz(1));
    EXPECT_FALSE(t.Stan(7));
    EXPECT_TRUE(zd.empty());
    // Afterwards a fuse set from outside reports as a click would, when it
    // changes.
    t.UstawKlucz(1, false);
    t.UstawKlucz(2, false);
    t.UstawKlucz(9, true);  // no box carries 9
    t.KlikBN(2, true);
    EXPECT_EQ(zd, (std::vector<std::pair<int32_t, bool>>{{2, false}, {2, true}}));
    EXPECT_TRUE(t.Klucz(2));
    // Items added after the board was built are not on it.
    t.DodajBN("Z3", 3);
    zd.clear();
    t.UstawKlucz(3, false);
    EXPECT_TRUE(zd.empty());
}

}  // namespace

}  // namespace tablica_nastawcza_test
