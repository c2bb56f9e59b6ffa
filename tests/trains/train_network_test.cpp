// Trains received from the network: reading and checking the train-data
// text, rebuilding the train just outside the joint, and the round trip of
// a train that leaves the post and comes back through the same joint.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/text_pl.h"
#include "station/srk.h"
#include "tests/trains/support/records_support.h"

namespace train_network_test {

namespace {

using records_test::Jarzebin;
using records_test::Pozycje;

// Checks how a train arriving from the network is read from its train-data text and rebuilt in the
// station model. Tests take a complete text from Tekst, usually split it into items with Pozycje,
// replace an item by its index and join it again with Zlacz. The result goes to FCzytajDanePoc,
// which just reads and reports a reason, or to DodajPocZSieci, which also creates the train and
// returns its index or -1. The last test drives the opposite way as well: a departing train's text
// is caught by a callback and fed back in.
std::string Zlacz(const std::vector<std::string>& w)
{
    std::string t;
    // An empty item after the first still adds its separator, so {"a", "", "b"} becomes "a", two
    // spaces and "b". The "empty item" case below relies on that gap staying in the text.
    for (const std::string& s : w) t += (t.empty() ? "" : " ") + s;
    return t;
}

// A train-data text as the writer produces it: the items 1 to 32 of a
// train at 40 km/h with no restrictions and stops, then the groups.
std::string Tekst(const std::string& grupy, const std::string& opisy, const std::string& v = "40")
{
    // Tests address items by index, counting the tag "pc1" as 0: the number is 1, the joint 2, the
    // distance 3, the speed 5. The counts of restrictions and stops are items 33 and 34, both 0
    // here, so the group count lands at 35. With two groups their axles and kinds fill 36 to 39
    // and the descriptions start at 40. Adding or removing an item here shifts the indexes used in
    // the tests.
    return "pc1 EC_5 -1 31 3 " + v + " 40 0 -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 none none none 0 0 0 -1 0 0 0 0 " +
           grupy + " " + opisy + " 123 pc5";
}

class TrainNetwork : public Jarzebin {
protected:
    // An empty log gives an empty string. find() then returns npos, so a check for "ERR!" fails
    // normally instead of calling back() on an empty list.
    std::string OstatniLog() const
    {
        const auto& wpisy = OUDebugLog().Items();
        return wpisy.empty() ? std::string() : wpisy.back().Text;
    }
};

// The group string "2 4 2 8 0" reads as two groups, 4 axles of kind 2 and 8 axles of kind 0, hence
// the 12 axles expected. The stop data and the departure time come from the arguments of the call,
// not from the text.
TEST_F(TrainNetwork, RebuildsTheTrainOutsideTheJoint)
{
    const int32_t styk = Styk("JR_BZ");
    const int32_t n = m.DodajPocZSieci(styk, "1,2", "S1", 0.25f, Tekst("2 4 2 8 0", "EU07 wagony"));
    ASSERT_EQ(n, 0);
    const TSRKSklad& p = P(n);
    EXPECT_EQ(p.nazwa, "EC 5");
    ASSERT_EQ(p.grupy.size(), 2u);
    EXPECT_EQ(p.grupy[0].opis.rfind("EU07", 0), 0u);
    EXPECT_EQ(p.grupy[1].opis, "wagony");
    EXPECT_EQ(p.idw4, "1,2");
    EXPECT_EQ(p.semwyj, "S1");
    EXPECT_FLOAT_EQ(p.odj, 0.25f);
    EXPECT_EQ(p.tryb, 3);
    EXPECT_FLOAT_EQ(p.v, 40.0f);
    EXPECT_EQ(p.wskk, 3000);
    EXPECT_EQ(p.wskm, -3000);
    EXPECT_EQ(p.aktywnosc, 20000);
    EXPECT_EQ(p.tWprNumer, 0);
    // The joint piece Bz_gr begins at x 1370; the train stands 31 m inside
    // the line piece before it and extends east, its first axle leading west.
    ASSERT_EQ(p.osie.size(), 12u);
    // Axles follow at 5 m: axle 0 at 1370 - 31 = 1339, axle 11 at 1339 + 55 = 1394.
    for (std::size_t i = 0; i < p.osie.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.osie[i].Rodzaj, 1);
        EXPECT_NEAR(p.osie[i].x, 1339.0 + 5.0 * static_cast<double>(i), 0.01);
    }
    EXPECT_NEAR(std::cos(p.osie[0].kurs), -1.0, 1e-6);
    EXPECT_FALSE(p.wykolejony);
}

// A negative speed reverses the sign of wskk and the layout: the axle numbering now runs west from
// the joint side, and the heading of axle 0 turns from cosine -1 to 1. Four axles at 5 m account
// for the 20 m in the position below.
TEST_F(TrainNetwork, ABackingTrainLiesTheOtherWay)
{
    const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, Tekst("1 4 1", "SM42", "-40"));
    ASSERT_EQ(n, 0);
    const TSRKSklad& p = P(n);
    EXPECT_FLOAT_EQ(p.v, -40.0f);
    EXPECT_EQ(p.wskk, -3000);
    EXPECT_EQ(p.aktywnosc, 20000);
    // First axle at -31 + 20 m: x 1359, the others westwards.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(p.osie[i].x, 1359.0 - 5.0 * static_cast<double>(i), 0.01);
    EXPECT_NEAR(std::cos(p.osie[0].kurs), 1.0, 1e-6);
}

// With -1 as the joint argument the joint is taken from item 2 of the text. Elsewhere in these
// tests that item is -1 and the argument decides.
TEST_F(TrainNetwork, NegativeJointTakesTheTextsJoint)
{
    auto w = Pozycje(Tekst("1 4 1", "SM42"));
    w[2] = std::to_string(Styk("OL_JR"));
    const int32_t n = m.DodajPocZSieci(-1, "", "", -1.0f, Zlacz(w));
    ASSERT_EQ(n, 0);
    const int32_t olszl = Odc("Ol_szl2");
    const int32_t olgr = Odc("Ol_gr");
    // The train may begin on either of two pieces here, so the test accepts both and fixes just
    // the side of the joint.
    EXPECT_TRUE(P(n).osie[0].Nr == olszl || P(n).osie[0].Nr == olgr);

    w[2] = "7";
    // An unknown joint is refused whether it comes from the text (7) or from the argument (5). The
    // train made by the first call must remain the single one in the list.
    EXPECT_EQ(m.DodajPocZSieci(-1, "", "", -1.0f, Zlacz(w)), -1);
    EXPECT_EQ(m.DodajPocZSieci(5, "", "", -1.0f, Tekst("1 4 1", "SM42")), -1);
    EXPECT_EQ(m.FSklady.size(), 1u);
    EXPECT_NE(OstatniLog().find("ERR! DodajPocZSieci"), std::string::npos);
}

// Items are separated by spaces, so a space inside a text travels as "_" and a real underscore as
// a backslash and "_". "IR_12\_3" therefore becomes "IR 12_3". The word "none" stands for an empty
// text, as the second group shows.
TEST_F(TrainNetwork, TextsAreDecoded)
{
    auto w = Pozycje(Tekst("2 4 2 8 0", "EU07_[do=Nowa\\_Wieś] none"));
    w[1] = "IR_12\\_3";
    w[24] = "Podaję_rozkaz";
    w[25] = "S_1,SBL";
    const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, Zlacz(w));
    ASSERT_EQ(n, 0);
    EXPECT_EQ(P(n).nazwa, "IR 12_3");
    EXPECT_EQ(P(n).tekstPowt, "Podaję rozkaz");
    EXPECT_EQ(P(n).RozS, "S 1,SBL");
    EXPECT_EQ(BracketValue(P(n).grupy[0].opis, "do"), "Nowa_Wieś");
    EXPECT_EQ(P(n).grupy[1].opis, "");
}

TEST_F(TrainNetwork, MissingDescriptionsAreMarkedLost)
{
    // Two groups, one description, and a text cut after it.
    for (const std::string& t :
         {Tekst("2 4 2 8 0", "EU07"), Tekst("2 4 2 8 0", "EU07").substr(0, Tekst("2 4 2 8 0", "EU07").size() - 8)}) {
        SCOPED_TRACE(t);
        m.FSklady.clear();
        const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, t);
        ASSERT_EQ(n, 0);
        EXPECT_EQ(P(n).grupy[0].opis.rfind("EU07", 0), 0u);
        EXPECT_EQ(P(n).grupy[1].opis, "(nazwa utracona!)");
    }
}

// Both separators must give the same number, whatever the sender writes. This calls the reader
// alone, so no train is created.
TEST_F(TrainNetwork, DecimalCommaIsRead)
{
    auto w = Pozycje(Tekst("1 4 1", "SM42", "12,5"));
    w[3] = "31,75";
    TSRK::TSRKDanePocSieci d;
    std::string blad;
    ASSERT_TRUE(TSRK::FCzytajDanePoc(Zlacz(w), d, blad)) << blad;
    EXPECT_FLOAT_EQ(d.v, 12.5f);
    EXPECT_FLOAT_EQ(d.odlZaStykiem, 31.75f);
}

// Item 13 is the derailed flag. Such a train still gets its axles, but they have kind 0 and T -1,
// so no track piece holds them.
TEST_F(TrainNetwork, ADerailedTrainArrivesOffTheTrack)
{
    auto w = Pozycje(Tekst("1 4 1", "SM42"));
    w[13] = "1";
    const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, Zlacz(w));
    ASSERT_EQ(n, 0);
    EXPECT_TRUE(P(n).wykolejony);
    for (const TSRKOs& o : P(n).osie) {
        EXPECT_EQ(o.Rodzaj, 0);
        EXPECT_FLOAT_EQ(o.T, -1.0f);
    }
    // Nothing is left counted in the axle-counter section of the line.
    EXPECT_EQ(Osie("sBz"), 0);
}

// The count must go up by the 4 axles on arrival and return to 0 on removal; a difference would
// leave the section occupied with no train on it.
TEST_F(TrainNetwork, ArrivingTrainIsCountedIntoTheLineSection)
{
    const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, Tekst("1 4 1", "SM42"));
    ASSERT_EQ(n, 0);
    EXPECT_EQ(Osie("sBz"), 4);
    m.UsunPoc(n);
    EXPECT_EQ(Osie("sBz"), 0);
}

struct Uszkodzenie {
    const char* opis;
    int pozycja;  // item to replace, -1: the whole text
    const char* wartosc;
};

// A number one byte longer than a consist's name, a text item one byte
// longer than any train's.
const std::string kDlugiNumer(65, '1');
// The cases keep just a const char*, so these strings must live at namespace scope until the tests
// have run.
const std::string kDlugiTekst(1025, 'x');

class TrainNetworkRefuses : public TrainNetwork, public ::testing::WithParamInterface<Uszkodzenie> {};

// The reader and the call that creates the train are both given the same text, since they must
// agree. A refusal has to give a reason, return -1, log an error and leave neither a record nor a
// counted axle behind.
TEST_P(TrainNetworkRefuses, MalformedTextCreatesNothing)
{
    const auto& c = GetParam();
    std::string t;
    if (c.pozycja < 0) {
        t = c.wartosc;
    } else {
        auto w = Pozycje(Tekst("2 4 2 8 0", "EU07 wagony"));
        // at() throws on an index past the end, so a case with a wrong position fails instead of
        // writing outside the list.
        w.at(static_cast<std::size_t>(c.pozycja)) = c.wartosc;
        t = Zlacz(w);
    }
    TSRK::TSRKDanePocSieci d;
    std::string blad;
    EXPECT_FALSE(TSRK::FCzytajDanePoc(t, d, blad));
    EXPECT_FALSE(blad.empty());
    EXPECT_EQ(m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, t), -1);
    EXPECT_TRUE(m.FSklady.empty());
    EXPECT_EQ(Osie("sBz"), 0);
    EXPECT_NE(OstatniLog().find("ERR! DodajPocZSieci"), std::string::npos) << OstatniLog();
}

// Several values sit just past a limit: 4294967296 is 2^32, 65536 is 2^16 and 2147483648 is 2^31.
// 1e40 fits a double but not a float, while 1e999 fits neither. The counts at 33 to 35 promise
// more items than the text holds, so they must be checked against its length before anything is
// read by them.
INSTANTIATE_TEST_SUITE_P(
    Teksty, TrainNetworkRefuses,
    ::testing::Values(Uszkodzenie{"empty", -1, ""}, Uszkodzenie{"tag only", -1, "pc1"},
                      Uszkodzenie{"cut short", -1, "pc1 EC_5 -1 31 3 40 40 0 -1 0 0 0 0 0 0 0 0"},
                      Uszkodzenie{"joint no number", 2, "x"}, Uszkodzenie{"speed no number", 5, "abc"},
                      Uszkodzenie{"speed nan", 5, "nan"}, Uszkodzenie{"speed infinite", 5, "1e999"},
                      Uszkodzenie{"speed beyond single", 5, "1e40"}, Uszkodzenie{"speed absurd", 6, "-1001"},
                      Uszkodzenie{"distance absurd", 3, "1e6"}, Uszkodzenie{"two separators", 6, "1.2.3"},
                      Uszkodzenie{"countdown fraction", 8, "1.5"}, Uszkodzenie{"empty item", 8, ""},
                      Uszkodzenie{"mask too big", 10, "4294967296"}, Uszkodzenie{"mask negative", 10, "-1"},
                      Uszkodzenie{"word too big", 11, "65536"}, Uszkodzenie{"word negative", 20, "-1"},
                      Uszkodzenie{"integer too big", 27, "2147483648"},
                      Uszkodzenie{"restrictions beyond text", 33, "1000"},
                      Uszkodzenie{"restrictions negative", 33, "-1"}, Uszkodzenie{"stops beyond text", 34, "7"},
                      Uszkodzenie{"no groups", 35, "0"}, Uszkodzenie{"groups beyond text", 35, "9"},
                      Uszkodzenie{"axles too many", 36, "300"}, Uszkodzenie{"kind unknown", 37, "3"},
                      Uszkodzenie{"comma in description", 40, "EU07,4,2"},
                      Uszkodzenie{"no number", 1, "none"}, Uszkodzenie{"blank number", 1, "__"},
                      Uszkodzenie{"number too long", 1, kDlugiNumer.c_str()},
                      Uszkodzenie{"description too long", 40, kDlugiTekst.c_str()}));

// Every cut of a complete text and every text with one item dropped is
// either read whole or refused with a reason; nothing is created from a
// refused one.
TEST_F(TrainNetwork, DamagedTextsAreReadOrRefusedCleanly)
{
    const std::string pelny = Tekst("2 4 2 8 0", "EU07 wagony");
    const auto w = Pozycje(pelny);
    std::vector<std::string> teksty;
    // The loop runs to size() inclusive, so it covers the empty text as well as the complete one.
    for (std::size_t k = 0; k <= pelny.size(); ++k) teksty.push_back(pelny.substr(0, k));
    for (std::size_t k = 0; k < w.size(); ++k) {
        auto bez = w;
        bez.erase(bez.begin() + static_cast<std::ptrdiff_t>(k));
        teksty.push_back(Zlacz(bez));
    }
    for (const std::string& t : teksty) {
        SCOPED_TRACE(t);
        TSRK::TSRKDanePocSieci d;
        std::string blad;
        const bool ok = TSRK::FCzytajDanePoc(t, d, blad);
        // Equality checks both directions: success must leave no reason behind, and a refusal must
        // not come without one.
        EXPECT_EQ(ok, blad.empty());
        const auto przed = m.FSklady.size();
        const int32_t n = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, t);
        EXPECT_EQ(n >= 0, ok);
        // An accepted train is removed at once, so the next text meets an empty track and the
        // final axle count can be 0.
        if (n >= 0) m.UsunPoc(n);
        EXPECT_EQ(m.FSklady.size(), przed);
    }
    EXPECT_EQ(Osie("sBz"), 0);
}

// Each group of 255 axles is within its own range; it is the sum, 2550 axles or about 12.7 km at 5
// m each, that must be refused.
TEST_F(TrainNetwork, RefusesTrainsOfAbsurdLength)
{
    std::string grupy = "10";
    std::string opisy;
    for (int i = 0; i < 10; ++i) {
        grupy += " 255 0";
        opisy += (i ? " w" : "w");
    }
    EXPECT_EQ(m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, Tekst(grupy, opisy)), -1);
    EXPECT_TRUE(m.FSklady.empty());
}

// A train with every item set leaves through JR_BZ and the text it leaves
// with brings it back through the same joint.
TEST_F(TrainNetwork, RoundTrip)
{
    m.Tempo = 1.0f;
    std::string dane;
    std::string nazwa;
    // The callback stands in for the neighbouring post. It writes to dane and nazwa by reference,
    // so both must outlive the departure call.
    m.OnStykPrzyjazd = [&](TSRK*, int32_t, const std::string& nz, const std::string&, const std::string& d) {
        nazwa = nz;
        dane = d;
    };
    const int32_t n = m.FUtworzPoc("IR 12_A", "EU07 [do=Kraków Gł.],4,2,wagony pas.,8,0", "", "", Odc("Bz_szl"),
                                   540.0f, false, false, false, 55.5f, 60.0f, -1.0f);
    ASSERT_EQ(n, 0);
    TSRKSklad& p = P(n);
    p.stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
    p.odlZaStykiem = 31.0f;
    // Not exact in binary, so the text must carry enough digits for the value to come back within
    // the few units in the last place that EXPECT_FLOAT_EQ allows.
    p.vPolec = 33.3333f;
    p.tPolec = 2500;
    p.vmsz = 40.0f;
    // The reader refuses "-1" in the mask item, so a negative mask has to travel in an unsigned
    // form and regain its sign on arrival.
    p.maskaPrzejazdow = -7;
    p.tRadioStop = 1200;
    p.tPloz = 500;
    p.naSBL = true;
    p.manewr = false;
    p.odrzut = true;
    p.zaj20 = true;
    p.zaj30 = true;
    p.zaj30Zatrz = true;
    p.radioW5 = true;
    p.tW5 = 0;
    p.tWstrzym = 60000;
    p.tZglosRadio = 4000;
    p.tPotwRadio = 3000;
    p.confr = 2000;
    // Spaces, an underscore and a Polish letter together exercise the whole text coding.
    p.tekstPowt = "Rozkaz S nr 1_2 dla pociągu";
    p.RozS = "S1,SBL";
    p.RozSOczek = "S2";
    p.rcount = -1;
    p.dykt = -3;
    p.tSz = 1;
    p.tOdl = 700;
    p.vOdl = 20.25f;
    p.vOdlWar = 60.0f;
    p.RozO = {TSRKRozO{12.5f, 13.25f, 40.0f, true, true, false}, TSRKRozO{7.0f, 7.0f, 20.0f, false, false, false}};
    p.postoj = {TSRKPostoj{14.125f, 2.5f, 0.0f}, TSRKPostoj{-100.0f, -1.0f, 30.0f}};
    // A copy is needed because the departure removes the record, after which the reference p no
    // longer refers to a train.
    const TSRKSklad przed = p;

    // The countdowns are compared with the copy taken before this call, so it must write them
    // unreduced: tRadioStop 1200 has to arrive as 1200.
    m.FWyjazdyPoc(100);
    ASSERT_TRUE(m.FSklady.empty());
    ASSERT_FALSE(dane.empty());
    EXPECT_EQ(nazwa, "IR 12_A");

    const int32_t r = m.DodajPocZSieci(Styk("JR_BZ"), "", "", -1.0f, dane);
    ASSERT_EQ(r, 0);
    const TSRKSklad& q = P(r);
    EXPECT_EQ(q.nazwa, przed.nazwa);
    ASSERT_EQ(q.grupy.size(), przed.grupy.size());
    for (std::size_t i = 0; i < q.grupy.size(); ++i) {
        EXPECT_EQ(q.grupy[i].opis, przed.grupy[i].opis);
        EXPECT_EQ(q.grupy[i].liczbaOsi, przed.grupy[i].liczbaOsi);
        EXPECT_EQ(q.grupy[i].rodzaj, przed.grupy[i].rodzaj);
    }
    EXPECT_EQ(q.osie.size(), przed.osie.size());
    EXPECT_EQ(q.tryb, przed.tryb);
    EXPECT_FLOAT_EQ(q.v, przed.v);
    EXPECT_FLOAT_EQ(q.vZad, przed.vZad);
    EXPECT_FLOAT_EQ(q.vPolec, przed.vPolec);
    EXPECT_EQ(q.tPolec, przed.tPolec);
    EXPECT_FLOAT_EQ(q.vmsz, przed.vmsz);
    EXPECT_EQ(q.maskaPrzejazdow, przed.maskaPrzejazdow);
    EXPECT_EQ(q.tRadioStop, przed.tRadioStop);
    // tPloz does not travel: it left as 500 and starts from 0 again.
    EXPECT_EQ(q.tPloz, 0);
    EXPECT_EQ(q.naSBL, przed.naSBL);
    EXPECT_FALSE(q.wykolejony);
    EXPECT_EQ(q.manewr, przed.manewr);
    EXPECT_EQ(q.tManewr, 0);
    EXPECT_EQ(q.odrzut, przed.odrzut);
    EXPECT_EQ(q.zaj20, przed.zaj20);
    EXPECT_EQ(q.zaj30, przed.zaj30);
    EXPECT_EQ(q.zaj30Zatrz, przed.zaj30Zatrz);
    EXPECT_EQ(q.radioW5, przed.radioW5);
    EXPECT_EQ(q.tWstrzym, przed.tWstrzym);
    EXPECT_EQ(q.tZglosRadio, przed.tZglosRadio);
    EXPECT_EQ(q.tPotwRadio, przed.tPotwRadio);
    EXPECT_EQ(q.confr, przed.confr);
    EXPECT_EQ(q.tekstPowt, przed.tekstPowt);
    EXPECT_EQ(q.RozS, przed.RozS);
    EXPECT_EQ(q.RozSOczek, przed.RozSOczek);
    EXPECT_EQ(q.rcount, przed.rcount);
    EXPECT_EQ(q.dykt, przed.dykt);
    EXPECT_EQ(q.tSz, przed.tSz);
    EXPECT_EQ(q.tOdl, przed.tOdl);
    EXPECT_FLOAT_EQ(q.vOdl, przed.vOdl);
    EXPECT_FLOAT_EQ(q.vOdlWar, przed.vOdlWar);
    ASSERT_EQ(q.RozO.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(q.RozO[i].kmOd, przed.RozO[i].kmOd);
        EXPECT_FLOAT_EQ(q.RozO[i].kmDo, przed.RozO[i].kmDo);
        EXPECT_FLOAT_EQ(q.RozO[i].vOgr, przed.RozO[i].vOgr);
        EXPECT_EQ(q.RozO[i].rodzajRozO, przed.RozO[i].rodzajRozO);
        EXPECT_EQ(q.RozO[i].bylWZasiegu, przed.RozO[i].bylWZasiegu);
        // Set on arrival rather than copied: the second restriction left with all three of its
        // flags false.
        EXPECT_TRUE(q.RozO[i].wZasiegu);
    }
    ASSERT_EQ(q.postoj.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(q.postoj[i].kmPostoju, przed.postoj[i].kmPostoju);
        EXPECT_FLOAT_EQ(q.postoj[i].czasPostoju, przed.postoj[i].czasPostoju);
        EXPECT_FLOAT_EQ(q.postoj[i].vWznowienia, przed.postoj[i].vWznowienia);
    }
    EXPECT_EQ(q.aktywnosc, 20000);
    EXPECT_EQ(q.wskk, 3000);

    // Written again, the received train gives the same text.
    P(r).stykWyjazdu = static_cast<int16_t>(Styk("JR_BZ"));
    // The joint and the distance belong to the departure, so they are set as before the first one.
    // The strict string comparison then catches any item that changed in the trip, even one with
    // no check above.
    P(r).odlZaStykiem = 31.0f;
    EXPECT_EQ(m.FDanePocTekst(r), dane);
}

}  // namespace

}  // namespace train_network_test
