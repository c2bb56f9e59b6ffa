// The lamp reference table: slots stored and replaced, the order of a
// lookup, growth on demand (also by a lookup) and refused negative indices.

#include "desks/relay/ref_id.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace ref_id_test {

namespace {

TOUArrayOfInteger Lista(TORVAMdRefID& t, int32_t id, int32_t rodzaj)
{
    TOUArrayOfInteger l = {99};  // whatever the caller held before
    t.Pobierz(id, rodzaj, l);
    return l;
}

TEST(ORVAMdRefID, SlotsAreStoredReplacedAndListedInSlotOrder)
{
    TORVAMdRefID t;
    t.Ustaw(5, 7, 2, 40);
    EXPECT_EQ(Lista(t, 5, 7), TOUArrayOfInteger{40});
    // Kind 7 of ids 0..5, the element grown to three slots of which only
    // the last is used.
    ASSERT_EQ(t.Tablica().size(), 8u);
    ASSERT_EQ(t.Tablica()[7].size(), 6u);
    const auto& sloty = t.Tablica()[7][5];
    ASSERT_EQ(sloty.size(), 3u);
    EXPECT_FALSE(sloty[0].Uzywany);
    EXPECT_FALSE(sloty[1].Uzywany);
    EXPECT_TRUE(sloty[2].Uzywany);
    // A value in a lower slot comes first; storing again replaces.
    t.Ustaw(5, 7, 0, 41);
    EXPECT_EQ(Lista(t, 5, 7), (TOUArrayOfInteger{41, 40}));
    t.Ustaw(5, 7, 2, 42);
    EXPECT_EQ(Lista(t, 5, 7), (TOUArrayOfInteger{41, 42}));
    t.Ustaw(5, 7, 0, 0);
    EXPECT_EQ(Lista(t, 5, 7), (TOUArrayOfInteger{0, 42}));
    EXPECT_EQ(t.Tablica()[7][5].size(), 3u);
}

TEST(ORVAMdRefID, KindsAndIdsAreIndependent)
{
    TORVAMdRefID t;
    // id, kind, slot, value
    const int32_t wpisy[][4] = {{3, 0, 0, 10}, {4, 0, 1, 11}, {3, 1, 0, 12}, {0, 22, 0, 13}, {3, 0, 1, 14}};
    for (const auto& w : wpisy) t.Ustaw(w[0], w[1], w[2], w[3]);
    const struct {
        int32_t Id, Rodzaj;
        TOUArrayOfInteger Wynik;
    } przypadki[] = {
        {3, 0, {10, 14}}, {4, 0, {11}}, {3, 1, {12}}, {0, 22, {13}},
        {0, 0, {}},   // an id below a stored one: grown, never stored
        {4, 1, {}},   // an id beyond the kind's stored ones
        {0, 21, {}},  // a kind between stored ones
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.Id << "/" << p.Rodzaj);
        EXPECT_EQ(Lista(t, p.Id, p.Rodzaj), p.Wynik);
    }
}

TEST(ORVAMdRefID, NegativeIndicesStoreNothingAndFindNothing)
{
    TORVAMdRefID t;
    const int32_t zle[][4] = {{-1, 0, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}, {0, 0, 0, -1}};
    for (const auto& w : zle) t.Ustaw(w[0], w[1], w[2], w[3]);
    EXPECT_TRUE(t.Tablica().empty());
    t.Rozszerz(-1, 0, 0);
    t.Rozszerz(0, -1, 0);
    t.Rozszerz(0, 0, -1);
    EXPECT_TRUE(t.Tablica().empty());

    t.Ustaw(0, 0, 0, 7);
    EXPECT_EQ(Lista(t, -1, 0), TOUArrayOfInteger{});
    EXPECT_EQ(Lista(t, 0, -1), TOUArrayOfInteger{});
    EXPECT_EQ(t.Tablica().size(), 1u);
    EXPECT_EQ(t.Tablica()[0].size(), 1u);
}

TEST(ORVAMdRefID, ALookupOfAnUnknownElementGivesItOneFreeSlot)
{
    TORVAMdRefID t;
    EXPECT_EQ(Lista(t, 2, 4), TOUArrayOfInteger{});
    ASSERT_EQ(t.Tablica().size(), 5u);
    EXPECT_TRUE(t.Tablica()[3].empty());
    ASSERT_EQ(t.Tablica()[4].size(), 3u);
    ASSERT_EQ(t.Tablica()[4][2].size(), 1u);
    EXPECT_FALSE(t.Tablica()[4][2][0].Uzywany);
    // Growing keeps what is there and never shrinks.
    t.Ustaw(2, 4, 3, 8);
    t.Rozszerz(4, 2, 1);
    t.Rozszerz(1, 0, 0);
    EXPECT_EQ(t.Tablica().size(), 5u);
    EXPECT_EQ(t.Tablica()[4][2].size(), 4u);
    EXPECT_EQ(Lista(t, 2, 4), TOUArrayOfInteger{8});
}

}  // namespace

}  // namespace ref_id_test
