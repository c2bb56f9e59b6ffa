// Look-ups by index and name, properties, module attributes and joins.

#include <gtest/gtest.h>

#include <string>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_lookup_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// Each test starts from a freshly loaded thirteen-module model, because gtest builds a new fixture
// object and runs SetUp for each one, so a test may overwrite properties, joins or tables without
// disturbing the next. The name Z1 is deliberately shared by a signal, a switch and a track, which
// makes a look-up by name alone ambiguous while a look-up within one kind still has a single
// answer.
class MZGLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Position in this list is the module index that the tests expect, so a line inserted in
        // the middle shifts the numbers below it. The braces after a name give module and end for
        // end 1 onwards: {2, 1} joins end 1 of module 0 to end 1 of module 2, and module 2 states
        // the same join back with {0, 1}.
        Wczytaj(mzg, {
                         "wlasc Nazwa=Jarzębin",
                         M("msygn Z1", {2, 1}, "Opis=sygnał"),  // 0
                         M("mzw Z1", {3, 1}),                   // 1
                         M("mtor T", {0, 1}, "it=I1"),          // 2
                         M("mzw Z2", {1, 1}, "it=I1"),          // 3
                         M("mtor Z1"),                          // 4
                         M("mtor Z1b", {}, "it=I2"),            // 5
                         M("mst X"), M("mprzej P"), M("muzal U"), M("mdo D"), M("mwar W"), M("msekc K"),
                         M("mblin B"),
                     });
    }
    TMZG mzg;
};

TEST_F(MZGLookup, ModulesByName)
{
    EXPECT_EQ(mzg.FLiczbaModulow(), 13);
    EXPECT_EQ(mzg.FNrModulu("Z1", MZGTypZW), 1);
    EXPECT_EQ(mzg.FNrModulu("Z1", MZGTypSygn), 0);
    // -2 means the name is ambiguous and -1 means it was not found, so a caller that tests only
    // for -1 would take an ambiguous name for an index.
    EXPECT_EQ(mzg.FNrModulu("Z1", -1), -2);  // three modules of any kind
    EXPECT_EQ(mzg.FNrModulu("T", -1), 2);
    EXPECT_EQ(mzg.FNrModulu("z1", MZGTypZW), -1);  // names are exact
    EXPECT_EQ(mzg.FNrModulu("", -1), -1);
    EXPECT_EQ(mzg.FNrModulu("Z1", MZGTypDo), -1);
    EXPECT_EQ(mzg.FNazwaModulu(3), "Z2");
    EXPECT_EQ(mzg.FTypModulu(6), MZGTypST);
    // Module 4 is the second track after T at module 2, and numbering within a kind starts at 0,
    // hence 1.
    EXPECT_EQ(mzg.FNrWTypie(4), 1);
    // 13 is the first index past the end, since the valid ones run from 0 to 12. Bad indices
    // answer an empty string or -1.
    for (const int32_t zly : {-1, 13}) {
        EXPECT_EQ(mzg.FNazwaModulu(zly), "");
        EXPECT_EQ(mzg.FTypModulu(zly), -1);
        EXPECT_EQ(mzg.FNrWTypie(zly), -1);
        EXPECT_EQ(mzg.FWlascModulu(zly, "opis"), "");
    }
}

TEST_F(MZGLookup, ElementsOfEachKind)
{
    EXPECT_EQ(mzg.FNrSygn("Z1"), 0);
    EXPECT_EQ(mzg.FNrZW("Z1"), 0);
    EXPECT_EQ(mzg.FNrZW("Z2"), 1);
    // The signal and the switch called Z1 do not get in the way here: the search covers tracks
    // only, where T is 0 and Z1 is 1.
    EXPECT_EQ(mzg.FNrTor("Z1"), 1);
    EXPECT_EQ(mzg.FNrTor("Nic"), -1);
    EXPECT_EQ(mzg.FNrST("X"), 0);
    EXPECT_EQ(mzg.FNrPrzej("P"), 0);
    EXPECT_EQ(mzg.FNrDo("D"), 0);
    EXPECT_EQ(mzg.FNrSekc("K"), 0);
    EXPECT_EQ(mzg.FNrBLin("B"), 0);
    EXPECT_EQ(mzg.FLiczbaSygn(), 1);
    EXPECT_EQ(mzg.FLiczbaZW(), 2);
    EXPECT_EQ(mzg.FLiczbaTor(), 3);
    // Six kinds with one element each. The mwar module is left out of the sum and is checked
    // through its module number below.
    EXPECT_EQ(mzg.FLiczbaST() + mzg.FLiczbaPrzej() + mzg.FLiczbaUzal() + mzg.FLiczbaDo() + mzg.FLiczbaSekc() +
                  mzg.FLiczbaBLin(),
              6);
    EXPECT_EQ(mzg.FNazwaZW(1), "Z2");
    EXPECT_EQ(mzg.FNazwaTor(2), "Z1b");
    EXPECT_EQ(mzg.FNazwaUzal(0), "U");
    // This is the way back from element to module: switch 1 is Z2, which was loaded as module 3.
    EXPECT_EQ(mzg.FModulZW(1), 3);
    EXPECT_EQ(mzg.FModulWar(0), 10);
    EXPECT_EQ(mzg.FModulSekc(0), 11);
    EXPECT_EQ(mzg.FModulBLin(0), 12);
    // A bad index answers the defaults.
    EXPECT_EQ(mzg.FModulSygn(1), -1);
    EXPECT_EQ(mzg.FNazwaSygn(-1), "");
    EXPECT_EQ(mzg.FWlascSygn(5, "opis"), "");
    // Setters given a bad index have no result to compare, so the test only requires that both
    // calls return normally.
    mzg.UstawWlascSygn(5, "opis", "x");
    mzg.UstawWlascTor(-1, "opis", "x");
}

TEST_F(MZGLookup, PropertiesAndAttributesIgnoreCase)
{
    EXPECT_EQ(mzg.FWlasc("NAZWA"), "Jarzębin");
    mzg.UstawWlasc("nazwa", "Brzezie");
    // Writing under another spelling changes the value in place and keeps the name as it was first
    // stored, so no second entry appears.
    EXPECT_EQ(mzg.Wlasc[0].Name, "Nazwa");
    EXPECT_EQ(mzg.FWlasc("Nazwa"), "Brzezie");
    // An empty value deletes the property. The model had only this one, so the list becomes empty.
    mzg.UstawWlasc("NAZWA", "");
    EXPECT_TRUE(mzg.Wlasc.empty());
    // Writing an empty value under an unknown name must not create an entry either.
    mzg.UstawWlasc("Pusta", "");
    EXPECT_TRUE(mzg.Wlasc.empty());

    EXPECT_EQ(mzg.FWlascSygn(0, "OPIS"), "sygnał");
    EXPECT_EQ(mzg.FWlascModulu(0, "opis"), "sygnał");
    // Written through the element and read through the module: switch 1 and module 3 are two
    // routes to the same attribute.
    mzg.UstawWlascZW(1, "rm", "Z2");
    EXPECT_EQ(mzg.FWlascModulu(3, "RM"), "Z2");
    // Setting "itzbld" or "dodzbl" of a signal resolves its further
    // approach circuit at once.
    mzg.UstawWlascSygn(0, "itzbld", "I2");
    // Circuits are numbered by first appearance: I1 comes with T and gets 0, I2 comes with Z1b and
    // gets 1.
    EXPECT_EQ(mzg.TabSygn[0].ItZbld, 1);
    mzg.UstawWlascSygn(0, "dodzbl", "I1");
    EXPECT_EQ(mzg.TabSygn[0].ItZbld, 0);
    // Had the upper-case key been resolved, ItZbld would go from 0 to 1, so the unchanged 0 proves
    // that this step matches case, unlike reading an attribute.
    mzg.UstawWlascSygn(0, "ITZBLD", "I2");  // only the exact key
    EXPECT_EQ(mzg.TabSygn[0].ItZbld, 0);
}

TEST_F(MZGLookup, Joins)
{
    // Ends count from 1, so end 0 is as invalid as end 5. End 2 of module 0 is simply unjoined,
    // and all three answer -1 for both module and end, as do the module numbers -1 and 13.
    const struct {
        int32_t Modul, Koniec, Cel, CelKoniec;
    } przypadki[] = {
        {0, 1, 2, 1}, {2, 1, 0, 1}, {1, 1, 3, 1}, {0, 2, -1, -1}, {0, 0, -1, -1}, {0, 5, -1, -1},
        {-1, 1, -1, -1}, {13, 1, -1, -1},
    };
    for (const auto& p : przypadki) {
        // The outputs start at 7, a value no case expects, so a call that left them untouched on
        // failure would be caught.
        int32_t m = 7;
        int32_t k = 7;
        mzg.FPolaczenie(p.Modul, p.Koniec, m, k);
        EXPECT_EQ(m, p.Cel) << p.Modul << "/" << p.Koniec;
        EXPECT_EQ(k, p.CelKoniec) << p.Modul << "/" << p.Koniec;
        EXPECT_EQ(mzg.FModulPolacz(p.Modul, p.Koniec), p.Cel);
    }
    // A stored end of -1 reads as unjoined.
    mzg.Moduly[0].PolKon[0] = -1;
    // PolKon[0] belongs to end 1, which led to module 2 in the table above. Only the stored end
    // was changed, and that alone is enough to break the join.
    EXPECT_EQ(mzg.FModulPolacz(0, 1), -1);
}

TEST_F(MZGLookup, DerivedListsAnswerMinusTwoForASharedName)
{
    // T and Z2 both name I1 but share one circuit record, so three "it" attributes yield two
    // circuits.
    EXPECT_EQ(mzg.FLiczbaIt(), 2);
    EXPECT_EQ(mzg.FNrIt("I1"), 0);
    EXPECT_EQ(mzg.FNazwaIt(1), "I2");
    EXPECT_EQ(mzg.FNazwaIt(2), "");
    // The tables are filled by hand to get duplicates: N stands at 0 and 1, so it answers -2,
    // while M is unique at 2.
    mzg.TabNO = {TMZGNONP{"N", 0}, TMZGNONP{"N", 0}, TMZGNONP{"M", 0}};
    mzg.TabNP = {TMZGNONP{"P", 0}};
    mzg.TabLnSz = {TMZGLnSz{"L", false}, TMZGLnSz{"L", false}};
    mzg.TabRejonMan.resize(1);
    mzg.TabRejonMan[0].Nazwa = "R";
    EXPECT_EQ(mzg.FNrNO("N"), -2);
    EXPECT_EQ(mzg.FNrNO("M"), 2);
    EXPECT_EQ(mzg.FNrNO(""), -1);
    EXPECT_EQ(mzg.FNrNP("P"), 0);
    EXPECT_EQ(mzg.FNrNP("p"), -1);
    EXPECT_EQ(mzg.FNrLnSz("L"), -2);
    EXPECT_EQ(mzg.FNrRejonMan("R"), 0);
    EXPECT_EQ(mzg.FLiczbaRejonMan(), 1);
    EXPECT_EQ(mzg.FNazwaNO(2), "M");
    EXPECT_EQ(mzg.FNazwaNP(1), "");
    EXPECT_EQ(mzg.FNazwaLnSz(0), "L");
    EXPECT_EQ(mzg.FNazwaRejonMan(-1), "");
}

}  // namespace

}  // namespace mzg_lookup_test
