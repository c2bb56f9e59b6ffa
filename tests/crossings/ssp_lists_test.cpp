// A crossing's element lists: parsing the list texts into entries with
// numbers, classes and group keys, the classification of the detectors by
// variant, and the look-ups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossings/ssp.h"

namespace ssp_lists_test {

// "name number class key" per entry, joined by "|".
std::string Opis(const TSSPListaObj& Lista)
{
    std::string t;
    for (const TSSPObiekt& o : Lista) {
        if (!t.empty()) t += "|";
        t += o.Nazwa + " " + std::to_string(o.Nr) + " " + std::to_string(o.Klasa) + " " + std::to_string(o.Grupa);
    }
    return t;
}

struct PrzypadekListy {
    const char* Opis;
    const char* Pierwszy;  // Czujniki1 / TOP1 / RogatkiP
    const char* Drugi;     // Czujniki2 / TOP2 / RogatkiL
    char Lista;            // 'C' detectors, 'T' TOPs, 'R' barriers
    const char* Oczekiwane;
};

const PrzypadekListy kListy[] = {
    {"a slash gives alternatives of one group, a dash a placeholder", "a,b/c,-", "", 'C',
     "a 0 0 0|b 1 0 1|c 2 0 1|- -1 0 2"},
    {"commas in a row count as one, leading and trailing ones vanish", ",a,,b,", "", 'C', "a 0 0 0|b 1 0 1"},
    {"a list of numbers keeps them", "5,-,7", "", 'C', "5 5 0 0|- -1 0 1|7 7 0 2"},
    {"an item with alternatives makes the numbers names", "5/6,7", "", 'C', "5 0 0 0|6 1 0 0|7 2 0 1"},
    {"the second list numbers on from the first's length, placeholders included", "a,-", "b", 'C',
     "a 0 0 0|- -1 0 1|b 2 0 10"},
    {"the second list alone has track-2 keys from number 0", "", "a,b", 'C', "a 0 0 10|b 1 0 11"},
    {"TOPs: side A then side B of each track", "t1,t2", "t3,t4", 'T', "t1 0 0 0|t2 1 0 1|t3 2 0 10|t4 3 0 11"},
    {"barriers: right class 0, left class 1, no keys", "p1,p2", "l1", 'R', "p1 0 0 -1|p2 1 0 -1|l1 2 1 -1"},
};

TEST(SSPLists, ListTextsBecomeEntries)
{
    for (const PrzypadekListy& c : kListy) {
        TSSP s;
        if (c.Lista == 'C') {
            s.SetCzujniki1(c.Pierwszy);
            s.SetCzujniki2(c.Drugi);
            EXPECT_EQ(Opis(s.Czujniki()), c.Oczekiwane) << c.Opis;
        } else if (c.Lista == 'T') {
            s.SetTOP1(c.Pierwszy);
            s.SetTOP2(c.Drugi);
            EXPECT_EQ(Opis(s.TOPy()), c.Oczekiwane) << c.Opis;
        } else {
            s.SetRogatkiP(c.Pierwszy);
            s.SetRogatkiL(c.Drugi);
            EXPECT_EQ(Opis(s.Rogatki()), c.Oczekiwane) << c.Opis;
        }
    }
}

TEST(SSPLists, DetectorsAreClassifiedByVariantAlsoWhenTheVariantComesLast)
{
    struct {
        int32_t Typ;
        const char* Klasy;  // of a, b, c, d, e, f (keys 0, 1, 2, 10, 11, 12)
    } const kPrzypadki[] = {
        {kSSP3ct, "000000"},      {kSSP3ctrk, "000000"},    {kSSP4ctrk2p, "000000"}, {kSSP4ctlosi, "000000"},
        {kSSP3it, "222222"},      {kSSP3eon, "111111"},     {3, "111111"},          {kSSP3eonsnk, "111111"},
        {kSSP2ct1eon, "010010"}, {kSSP2ctrk1eon, "010010"},
    };
    for (const auto& c : kPrzypadki) {
        TSSP przed;  // variant first
        przed.SetTyp(c.Typ);
        przed.SetCzujniki1("a,b,c");
        przed.SetCzujniki2("d,e,f");
        TSSP po;  // lists first
        po.SetCzujniki1("a,b,c");
        po.SetCzujniki2("d,e,f");
        po.SetTyp(c.Typ);
        for (const TSSP* s : {&przed, &po}) {
            std::string klasy;
            for (const TSSPObiekt& o : s->Czujniki()) klasy += std::to_string(o.Klasa);
            EXPECT_EQ(klasy, c.Klasy) << "variant " << c.Typ;
        }
    }
}

TEST(SSPLists, LookUpsByNameNumberPositionAndGroup)
{
    TSSP s;
    s.SetTyp(kSSP2ct1eon);
    s.SetSygnD("s1,s2,s1");
    s.SetRogatkiP("p");
    s.SetRogatkiL("l");
    s.SetCzujniki1("a,e,-");
    s.SetTOP1("ta,tb");
    s.SetTOP2("tc,tb");

    // A name twice: -2, and setting its number sets both entries.
    EXPECT_EQ(s.NrSD("s1"), -2);
    s.UstawNrSD("s1", 7);
    EXPECT_EQ(s.NrSDPoz(0), 7);
    EXPECT_EQ(s.NrSDPoz(2), 7);
    EXPECT_EQ(s.NazwaSD(7), "s1");
    EXPECT_EQ(s.NrSD("s9"), -1);
    EXPECT_EQ(s.NazwaSD(99), "");
    // Positions past either end.
    EXPECT_EQ(s.NrSDPoz(3), -1);
    EXPECT_EQ(s.NrSDPoz(-1), -1);
    EXPECT_EQ(s.NrRgPoz(1), 1);
    EXPECT_EQ(s.NazwaRg(1), "l");

    // Detectors by class: e (key 1) is the EON, a the sensor.
    EXPECT_EQ(s.NrCT("a"), 0);
    EXPECT_EQ(s.NrCT("e"), -1);
    EXPECT_EQ(s.NrEON("e"), 1);
    EXPECT_EQ(s.NazwaEON(0), "");
    EXPECT_TRUE(s.MaCzujnik(kKlasaEON, 1));
    EXPECT_FALSE(s.MaCzujnik(kKlasaCT, 1));
    EXPECT_FALSE(s.MaCzujnik(kKlasaCT, -1));  // the placeholder is no detector
    EXPECT_EQ(s.ListaCT(), (TOUArrayOfString{"a"}));
    EXPECT_EQ(s.ListaEON(), (TOUArrayOfString{"e"}));
    EXPECT_TRUE(s.ListaIT().empty());
    EXPECT_EQ(s.NrCzujnikaGr(1), 1);
    EXPECT_EQ(s.NrCzujnikaGr(2), -1);  // the placeholder
    EXPECT_EQ(s.NrCzujnikaGr(10), -1);

    // TOPs: the last entry with a key counts; a name in both lists is -2.
    EXPECT_EQ(s.NrTOPGr(11), 3);
    EXPECT_EQ(s.NrTOP("tb"), -2);
    EXPECT_EQ(s.ListaTOP(), (TOUArrayOfString{"ta", "tb", "tc", "tb"}));
    // A negative number leaves an entry out of the name list.
    s.UstawNrTOP("ta", -1);
    EXPECT_EQ(s.ListaTOP(), (TOUArrayOfString{"tb", "tc", "tb"}));
}

TEST(SSPLists, ASetterGivenItsTextKeepsTheNumbersAndAnotherTextRebuildsThePair)
{
    TSSP s;
    s.SetCzujniki1("a,b");
    s.UstawNrCT("a", 500);
    s.SetCzujniki1("a,b");
    EXPECT_EQ(s.NrCT("a"), 500);
    s.SetCzujniki2("c");
    EXPECT_EQ(s.NrCT("a"), 0);
    EXPECT_EQ(s.NrCT("c"), 2);
}

TEST(SSPLists, VariantKeywordsAreComparedExactly)
{
    const std::pair<const char*, int32_t> kSlowa[] = {
        {"3ct", 0},  {"3ctrk", 1}, {"3eon", 2},       {"3it", 4},         {"4ctlosi", 5}, {"4ctrk2p", 6},
        {"2ct1eon", 10}, {"2ctrk1eon", 11}, {"3eonsnk", 31}, {"3eonlp", 31}, {"3CT", -1}, {"", -1},
        {"3ct ", -1},
    };
    for (const auto& [slowo, kod] : kSlowa) EXPECT_EQ(KodWariantuSSP(slowo), kod) << slowo;
}

TEST(SSPLists, RecordPositionsAnswerAsTheDesksCountThem)
{
    TSSPStanUZK s;
    s.Ostrzeganie = true;
    s.RgOtwieranie = true;
    s.Tor2Odc[2] = true;
    s.Tor1WlaczB = true;
    s.Tor1Wylaczony = true;
    s.Tor2Wylaczony = true;
    s.Usterka1 = true;
    s.UsterkaWym = true;
    std::string bity;
    for (std::size_t i = 0; i < 48; ++i) bity += s[i] ? '1' : '0';
    EXPECT_EQ(bity, "101000000101001100000000000000000000000010100000");
}

}  // namespace ssp_lists_test
