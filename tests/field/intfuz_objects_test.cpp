// The field interface's objects: registration, the number index with gaps
// and shared numbers, the queries and lookups, the NN links and the
// derailer flags; bad kinds and numbers give the defaults.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace intfuz_objects_test {

namespace {

// Registration appends to the kind's list, which the name lookup and the count read directly.
// Queries by number go through an index that ObjIndeksuj builds, so until it runs they answer as
// for an absent object.
TEST(IntfUZObjects, AnObjectIsFoundByNameAtOnceAndByNumberOnlyOnceIndexed)
{
    TIntfUZ u;
    u.ObjDodaj(uzZwr, "J_1", "", 4, 7, {10, 11}, {3});
    EXPECT_EQ(u.ObjZnajdz(uzZwr, "J_1"), 7);
    EXPECT_FALSE(u.ObjIstnieje(uzZwr, 7));
    EXPECT_EQ(u.ObjElemModelu(uzZwr, 7), -1);
    EXPECT_EQ(u.ObjLiczba(uzZwr), 1);

    u.ObjIndeksuj(uzZwr);
    EXPECT_TRUE(u.ObjIstnieje(uzZwr, 7));
    EXPECT_EQ(u.ObjNazwa(uzZwr, 7), "J_1");
    EXPECT_EQ(u.ObjNazwa2(uzZwr, 7), "J_1");  // an empty second name takes the name
    EXPECT_EQ(u.ObjElemModelu(uzZwr, 7), 4);
    EXPECT_EQ(u.ObjListaALiczba(uzZwr, 7), 2);
    EXPECT_EQ(u.ObjListaA(uzZwr, 7, 1), 11);
    // List positions count from 0, so {10, 11} ends at position 1. Position 2 and position -1 both
    // give -1, the same answer as for an absent object.
    EXPECT_EQ(u.ObjListaA(uzZwr, 7, 2), -1);
    EXPECT_EQ(u.ObjListaA(uzZwr, 7, -1), -1);
    EXPECT_EQ(u.ObjListaB(uzZwr, 7, 0), 3);
    EXPECT_EQ(u.ObjListaBLiczba(uzZwr, 7), 1);
    // Other kinds keep their own numbers.
    EXPECT_FALSE(u.ObjIstnieje(uzWk, 7));
}

TEST(IntfUZObjects, PointsAndDerailersNumberedInOneListLeaveGapsInEachKind)
{
    TIntfUZ u;
    for (int32_t nr : {0, 2, 5}) u.ObjDodaj(uzZwr, "z" + std::to_string(nr), "Z" + std::to_string(nr), nr * 10, nr, {}, {});
    for (int32_t nr : {1, 3}) u.ObjDodaj(uzWk, "w" + std::to_string(nr), "", nr * 10, nr, {}, {});
    // Kind -1 rebuilds the index of every kind in one call, here both points and derailers.
    u.ObjIndeksuj(-1);

    // 1 and 3 belong to derailers, 4 to neither kind, 6 lies past the highest number and -1 below
    // the lowest. Each must read as absent for points, not as a neighbouring entry.
    for (int32_t nr : {1, 3, 4, 6, -1}) {
        EXPECT_FALSE(u.ObjIstnieje(uzZwr, nr)) << nr;
        EXPECT_EQ(u.ObjNazwa(uzZwr, nr), "") << nr;
        EXPECT_EQ(u.ObjElemModelu(uzZwr, nr), -1) << nr;
        EXPECT_EQ(u.ObjListaALiczba(uzZwr, nr), 0) << nr;
        EXPECT_EQ(u.NNZwr(nr), -1) << nr;
    }
    EXPECT_EQ(u.ObjNazwa2(uzZwr, 5), "Z5");
    EXPECT_EQ(u.ObjElemModelu(uzZwr, 5), 50);
    EXPECT_EQ(u.ObjElemModelu(uzWk, 3), 30);
    EXPECT_FALSE(u.ObjIstnieje(uzWk, 2));
    // ObjNr takes the position in order of registration, not the object's number: points were
    // added as 0, 2, 5, so position 2 holds number 5 and position 3 is past the end.
    EXPECT_EQ(u.ObjNr(uzZwr, 2), 5);
    EXPECT_EQ(u.ObjNr(uzZwr, 3), -1);
    EXPECT_EQ(u.ObjNr(uzZwr, -1), -1);
}

TEST(IntfUZObjects, SharedNamesAndNumbers)
{
    TIntfUZ u;
    u.ObjDodaj(uzSygnSw, "J_A", "A", 1, 0, {}, {});
    u.ObjDodaj(uzSygnSw, "J_A", "A2", 2, 1, {}, {});
    u.ObjDodaj(uzSygnSw, "J_Łąka", "Ł", 3, 2, {}, {});
    u.ObjDodaj(uzSygnSw, "J_B", "B", 4, 2, {}, {});  // number 2 again: the later wins
    u.ObjIndeksuj(uzSygnSw);

    // Two entries carry this name, so the answer is -2 for ambiguous, as opposed to -1 for not
    // found. Callers must tell both from an object number.
    EXPECT_EQ(u.ObjZnajdz(uzSygnSw, "J_A"), -2);
    EXPECT_EQ(u.ObjZnajdzNazwa2(uzSygnSw, "A2"), 1);
    EXPECT_EQ(u.ObjZnajdzNazwa2(uzSygnSw, "a2"), -1);
    EXPECT_EQ(u.ObjZnajdz(uzSygnSw, "j_łąka"), -1);
    // The name lookups search the registered list, not the number index. J_Łąka is still found and
    // gives 2, although queries for number 2 now answer with J_B.
    EXPECT_EQ(u.ObjZnajdzPL(uzSygnSw, "j_łąka"), 2);
    EXPECT_EQ(u.ObjZnajdzPL(uzSygnSw, "J_ŁĄKA"), 2);
    EXPECT_EQ(u.ObjZnajdzPL(uzSygnSw, "j_a"), -2);
    EXPECT_EQ(u.ObjZnajdzPL(uzSygnSw, "j_laka"), -1);  // Polish letters are not stripped
    EXPECT_EQ(u.ObjNazwa(uzSygnSw, 2), "J_B");
    EXPECT_EQ(u.ObjElemModelu(uzSygnSw, 2), 4);
    EXPECT_EQ(u.ObjLiczba(uzSygnSw), 4);
}

TEST(IntfUZObjects, LookupByModelElement)
{
    TIntfUZ u;
    u.ObjDodaj(uzIt, "a", "", 5, 0, {}, {});
    u.ObjDodaj(uzIt, "b", "", 6, 1, {}, {});
    u.ObjDodaj(uzIt, "c", "", 6, 2, {}, {});
    u.ObjDodaj(uzIt, "d", "", -1, 3, {}, {});
    EXPECT_EQ(u.ObjZnajdzWgElem(uzIt, 5), 0);
    EXPECT_EQ(u.ObjZnajdzWgElem(uzIt, 6), -2);
    EXPECT_EQ(u.ObjZnajdzWgElem(uzIt, 7), -1);
    // Element -1 is compared like any other value, so the one object registered without a model
    // element is found, as number 3.
    EXPECT_EQ(u.ObjZnajdzWgElem(uzIt, -1), 3);
    EXPECT_EQ(u.ObjZnajdzWgElem(uzZwr, 5), -1);
}

TEST(IntfUZObjects, LookupByListA)
{
    TIntfUZ u;
    u.ObjDodaj(uzIt, "a", "", 0, 0, {3, 7}, {});
    u.ObjDodaj(uzIt, "b", "", 1, 1, {7}, {});
    u.ObjDodaj(uzIt, "c", "", 2, 2, {1, 8, 9}, {});
    // K is the position in list A counted from 0, and -1 means any position. For 7 at K = 1, a {3,
    // 7} matches and b {7} is too short, which leaves one hit, object 0. With K = -1 both match
    // and the result is -2.
    struct {
        int32_t Wartosc, K, Wynik;
        const char* Opis;
    } const przypadki[] = {
        {7, -1, -2, "7 stands in a and b"},
        {7, 1, 0, "only a has 7 second"},
        {7, 0, 1, "only b has 7 first"},
        {9, -1, 2, "anywhere in c"},
        {9, 1, -1, "c has 8 second"},
        {9, 5, -1, "no list is that long"},
        {-1, 5, -1, "a short list does not match -1"},
        {3, -2, -1, "no such position"},
    };
    for (const auto& c : przypadki) EXPECT_EQ(u.ObjZnajdzWgA(uzIt, c.Wartosc, c.K), c.Wynik) << c.Opis;
}

TEST(IntfUZObjects, ListsAreAppendedOrReplaced)
{
    TIntfUZ u;
    u.ObjDodaj(uzBlokada, "BL", "", 0, 0, {3}, {1});
    u.ObjIndeksuj(uzBlokada);
    // The last argument chooses between appending (false) and replacing (true): {3} becomes {3, 4,
    // 5} here, and the replacing call below then drops the 3.
    u.ObjListaADodaj(uzBlokada, 0, {4, 5}, false);
    EXPECT_EQ(u.Obj(uzBlokada, 0)->ListaA, (TOUArrayOfInteger{3, 4, 5}));
    u.ObjListaADodaj(uzBlokada, 0, {4, 5}, true);
    EXPECT_EQ(u.Obj(uzBlokada, 0)->ListaA, (TOUArrayOfInteger{4, 5}));
    u.ObjListaBDodaj(uzBlokada, 0, {2}, false);
    EXPECT_EQ(u.Obj(uzBlokada, 0)->ListaB, (TOUArrayOfInteger{1, 2}));
    // Replacing with an empty list is the way to clear one; appending an empty list would leave it
    // as it was.
    u.ObjListaBDodaj(uzBlokada, 0, {}, true);
    EXPECT_EQ(u.ObjListaBLiczba(uzBlokada, 0), 0);
    // No object 1: nothing happens.
    u.ObjListaADodaj(uzBlokada, 1, {9}, false);
    EXPECT_EQ(u.ObjLiczba(uzBlokada), 1);
}

TEST(IntfUZObjects, AKindWithOnlyNegativeNumbersKeepsItsIndex)
{
    TIntfUZ u;
    u.ObjDodaj(uzTorMZG, "t", "", -1, 1, {}, {});
    u.ObjIndeksuj(uzTorMZG);
    u.ObjDodaj(uzCzujnik, "c", "", 0, -3, {}, {});
    u.ObjIndeksuj(-1);
    EXPECT_TRUE(u.ObjIstnieje(uzTorMZG, 1));
    // A negative number is stored and returned by name but gets no place in the index, so a
    // negative result here can be a real number and not just -1 or -2.
    EXPECT_EQ(u.ObjZnajdz(uzCzujnik, "c"), -3);
    EXPECT_FALSE(u.ObjIstnieje(uzCzujnik, -3));
    // Kinds given otherwise than -1 or 0-12 rebuild nothing.
    u.ObjDodaj(uzTorMZG, "t2", "", -1, 2, {}, {});
    // t2 was added after the last rebuild, so whether number 2 can be found shows if this call
    // rebuilt anything.
    u.ObjIndeksuj(13);
    EXPECT_FALSE(u.ObjIstnieje(uzTorMZG, 2));
}

TEST(IntfUZObjects, NNLinksOfPointsAndDerailers)
{
    TIntfUZ u;
    u.ObjDodaj(uzNN, "NN1", "", 0, 0, {}, {});
    u.ObjDodaj(uzNN, "NN2", "", 1, 1, {}, {});
    u.ObjDodaj(uzZwr, "z", "", 0, 0, {}, {});
    u.ObjDodaj(uzZwr, "z2", "", 1, 2, {}, {});
    u.ObjDodaj(uzWk, "w", "", 0, 1, {}, {});
    u.ObjIndeksuj(-1);
    // An existing object without a link gives 0, which also is the number of NN1, so the value
    // alone does not tell the two apart. An absent object gives -1.
    EXPECT_EQ(u.NNZwr(0), 0);  // never linked
    u.UstawNNZwr(0, 1);
    u.UstawNNWk(1, 1);
    // A refused link keeps the previous value, so points 2 still read 0 below.
    u.UstawNNZwr(2, 5);  // no NN object 5
    u.UstawNNZwr(1, 0);  // no points 1
    u.UstawNNWk(0, 0);   // no derailer 0
    EXPECT_EQ(u.NNZwr(0), 1);
    EXPECT_EQ(u.NNWk(1), 1);
    EXPECT_EQ(u.NNZwr(2), 0);
    EXPECT_EQ(u.NNZwr(1), -1);
    EXPECT_EQ(u.NNWk(0), -1);
}

TEST(IntfUZObjects, DerailerOpensInPlusGrowsItsFlags)
{
    TIntfUZ u;
    // No derailer is registered here: the flags stand apart from the objects and grow to the
    // number given, with the new ones in between off.
    u.UstawWkOtwPl(5);
    for (int32_t nz = 0; nz < 5; ++nz) EXPECT_FALSE(u.WkOtwPl(nz)) << nz;
    EXPECT_TRUE(u.WkOtwPl(5));
    EXPECT_FALSE(u.WkOtwPl(6));
    // Setting a lower number must not shorten the flags, or number 5 would be lost.
    u.UstawWkOtwPl(2);
    EXPECT_TRUE(u.WkOtwPl(2));
    EXPECT_TRUE(u.WkOtwPl(5));
    u.UstawWkOtwPl(-1);
    EXPECT_FALSE(u.WkOtwPl(-1));
}

TEST(IntfUZObjects, KindNineAndKindsOutsideTheTableGiveTheDefaults)
{
    // Valid kinds run from 0 to 12 with a gap at 9; 13 is the first past the end. A fresh
    // interface for each kind keeps one case from hiding the result of another.
    for (int32_t typ : {9, -1, 13, 100}) {
        TIntfUZ u;
        // Number 0, element 0 and the filled lists are chosen so that an entry stored by mistake
        // would show up as something other than the defaults below.
        u.ObjDodaj(typ, "x", "", 0, 0, {1}, {2});
        u.ObjIndeksuj(typ);
        u.ObjListaADodaj(typ, 0, {3}, false);
        EXPECT_EQ(u.ObjLiczba(typ), 0) << typ;
        EXPECT_EQ(u.ObjNr(typ, 0), -1) << typ;
        EXPECT_FALSE(u.ObjIstnieje(typ, 0)) << typ;
        EXPECT_EQ(u.ObjNazwa(typ, 0), "") << typ;
        EXPECT_EQ(u.ObjNazwa2(typ, 0), "") << typ;
        EXPECT_EQ(u.ObjElemModelu(typ, 0), -1) << typ;
        EXPECT_EQ(u.ObjListaA(typ, 0, 0), -1) << typ;
        EXPECT_EQ(u.ObjListaB(typ, 0, 0), -1) << typ;
        EXPECT_EQ(u.ObjListaALiczba(typ, 0), 0) << typ;
        EXPECT_EQ(u.ObjListaBLiczba(typ, 0), 0) << typ;
        EXPECT_EQ(u.ObjZnajdz(typ, "x"), -1) << typ;
        EXPECT_EQ(u.ObjZnajdzPL(typ, "x"), -1) << typ;
        EXPECT_EQ(u.ObjZnajdzNazwa2(typ, "x"), -1) << typ;
        EXPECT_EQ(u.ObjZnajdzWgElem(typ, 0), -1) << typ;
        EXPECT_EQ(u.ObjZnajdzWgA(typ, 1, -1), -1) << typ;
        // Nothing landed in a neighbouring list.
        for (int32_t k = 0; k <= 12; ++k) EXPECT_EQ(u.ObjLiczba(k), 0) << typ << " " << k;
    }
}

TEST(IntfUZObjects, ASecondStationModelIsNotAttached)
{
    // The interface keeps a pointer to the attached model, so the models are declared first and
    // outlive it.
    TSRK a;
    TSRK b;
    TIntfUZ u;
    EXPECT_EQ(u.Tryb(), 0);
    u.PodlaczSRK(nullptr, true);
    EXPECT_EQ(u.Model(), nullptr);
    EXPECT_EQ(u.Tryb(), 0);
    // The first non-null model is kept and turns Tryb to 1 even with false as the second argument;
    // the later call for b changes neither.
    u.PodlaczSRK(&a, false);
    u.PodlaczSRK(&b, true);
    EXPECT_EQ(u.Model(), &a);
    EXPECT_EQ(u.Tryb(), 1);
}

}  // namespace

}  // namespace intfuz_objects_test
