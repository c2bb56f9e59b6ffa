// The neighbouring station's set-up: the track-list text, track lookups,
// the operator on duty, trains handed over and their descriptions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_setup_test {

using postr_test::TLosowanie;

// Checks how a station reads its track-list text, picks the operator on duty and takes over
// trains, mostly through the state that Stan() returns. The track and operator tests build their
// own TPostR; the train tests use this fixture with its station P and the log W. Each of those
// calls SetTory first, because a train's candidate tracks are looked up among the slots. Operator
// tests create TLosowanie before the station, since constructing a TPostR already draws an
// operator.
class PostRSetupTest : public postr_test::TStacja {};

// Field 2 to 4 of an entry against the flags of its slot.
struct TPrzypadekToru {
    const char* Wpis;
    // Keeps the sign of the entry's section count; only 0 is changed, to 1. Both 0 and -1 give a
    // short track, while -4 does not.
    int32_t LiczbaOds;
    bool Krotki, KierW, KierN, Blok, BlokPr, BlokZA, BlokA, Blok1Kier;
    const char* Uwaga;
};

TEST(PostRTory, EntryFieldsSetTheSlot)
{
    // Fields are name, slot, sections, direction and block code. Direction 0 sets neither KierW
    // nor KierN, 1 sets KierW alone and 2 sets both. Codes 5 to 8 repeat the flags of 1 to 4 and
    // add Blok1Kier: code 7 gives BlokZA and BlokA like code 3.
    const TPrzypadekToru przypadki[] = {
        {"A,0,3,1,0", 3, false, true, false, false, false, false, false, false, "no block"},
        {"A,0,0,2,1", 1, true, false, true, true, true, false, false, false, "0 sections: short, counts 1"},
        {"A,0,-1,0,2", -1, true, false, false, true, false, true, false, false, "-1 is short too"},
        {"A,0,-4,1,3", -4, false, true, false, true, false, true, true, false, "automatic block, code 3"},
        {"A,0,2,1,4", 2, false, true, false, true, false, false, false, false, "code 4"},
        {"A,0,2,1,5", 2, false, true, false, true, true, false, false, true, "one-direction code 5"},
        {"A,0,2,1,6", 2, false, true, false, true, false, true, false, true, "code 6"},
        {"A,0,2,1,7", 2, false, true, false, true, false, true, true, true, "code 7"},
        {"A,0,2,1,8", 2, false, true, false, true, false, false, false, true, "code 8"},
        {"A,,0,2,1,8", 2, false, true, false, true, false, false, false, true, "an empty field shifts nothing"},
    };
    for (const TPrzypadekToru& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        TPostR P;
        P.SetTory(p.Wpis);
        ASSERT_EQ(P.Stan().TorySzl.size(), 1u);
        const TPRTor& t = P.Stan().TorySzl[0];
        EXPECT_TRUE(t.Uzyty);
        EXPECT_EQ(t.Nazwa, "A");
        EXPECT_EQ(t.LiczbaOds, p.LiczbaOds);
        EXPECT_EQ(t.Krotki, p.Krotki);
        EXPECT_EQ(t.KierW, p.KierW);
        EXPECT_EQ(t.KierN, p.KierN);
        EXPECT_EQ(t.Blok, p.Blok);
        EXPECT_EQ(t.BlokPr, p.BlokPr);
        EXPECT_EQ(t.BlokZA, p.BlokZA);
        EXPECT_EQ(t.BlokA, p.BlokA);
        EXPECT_EQ(t.Blok1Kier, p.Blok1Kier);
        EXPECT_EQ(t.TZP, !p.Blok);  // announced by telephone without a block
    }
}

TEST(PostRTory, EmptyFieldShiftsTheRestAndLaterEntryOverwrites)
{
    TPostR P;
    // "2,,1" in the second entry: the missing field shifts the section count
    // into the slot field, so that entry describes slot 1 with 2 sections.
    P.SetTory("Lewy,5,1,1,1;;Prawy,,1,2,2,0;Nowy,5,3,2,0");
    const auto& t = P.Stan().TorySzl;
    // The highest slot named is 5, so the list has six places and the gaps stay unused. The empty
    // entry between the two semicolons adds nothing.
    ASSERT_EQ(t.size(), 6u);
    for (size_t i : {0u, 2u, 3u, 4u}) EXPECT_FALSE(t[i].Uzyty) << i;
    EXPECT_TRUE(t[1].Uzyty);
    EXPECT_EQ(t[1].Nazwa, "Prawy");
    EXPECT_EQ(t[1].LiczbaOds, 2);
    EXPECT_TRUE(t[1].Blok == false && t[1].KierN);
    EXPECT_EQ(t[5].Nazwa, "Nowy");  // the later entry for slot 5 wins
    EXPECT_EQ(t[5].LiczbaOds, 3);
    // The first entry for slot 5 had block code 1, which leaves TZP off, so this shows that the
    // block flags are replaced along with the name.
    EXPECT_TRUE(t[5].TZP);
}

TEST(PostRTory, RewritingClearsTheTracksButKeepsLateEntrySignals)
{
    TPostR P;
    P.SetTory("1,0,1,1,1;2,1,1,2,1");
    P.UstawPoznWygSWj(1);
    P.UstawPoznWygSWj(7);  // no such slot: nothing
    P.UstawCzas(postr_test::kStart);
    P.DodajPociag("1", false, false, "101", 1, 3, 40, "", "", "", "", "none", "");
    // The first UstawCzas only stores the time. This second call makes a step, which puts the
    // train on slot 0; without it the check for cleared trains below would pass on a list that was
    // empty anyway.
    P.UstawCzas(postr_test::kStart + postr_test::kSekunda);
    ASSERT_EQ(P.Stan().TorySzl[0].Pociagi.size(), 1u);

    P.SetTory("1,0,1,1,1;2,1,1,2,1");
    EXPECT_TRUE(P.Stan().TorySzl[0].Pociagi.empty());
    EXPECT_EQ(P.Stan().TorySzl[0].TTryb, 0);
    EXPECT_FALSE(P.Stan().TorySzl[0].PoznWygSWj);
    // The mark set on slot 1 before the rewrite survives it, while slot 0, never marked, stays
    // unmarked.
    EXPECT_TRUE(P.Stan().TorySzl[1].PoznWygSWj);
    EXPECT_EQ(P.Tory(), "1,0,1,1,1;2,1,1,2,1");
}

TEST(PostRTory, MalformedEntriesFailAfterTheSlotsBeforeThem)
{
    const char* zle[] = {
        "A,0,1,1",       // four fields
        "A,x,1,1,1",     // slot no number
        "A,0,1.5,1,1",   // sections no integer
        "A,-1,1,1,1",    // slot below 0
        "A,256,1,1,1",   // slot above 255: the list would grow to any size
    };
    for (const char* z : zle) {
        SCOPED_TRACE(z);
        TPostR P;
        // B describes slot 1, so two slots exist when the bad entry throws. C would make a third,
        // so a size of 2 proves both that B was kept and that reading stopped at the error.
        EXPECT_THROW(P.SetTory(std::string("B,1,1,1,1;") + z + ";C,2,1,1,1"), EConvertError);
        ASSERT_EQ(P.Stan().TorySzl.size(), 2u);
        EXPECT_EQ(P.Stan().TorySzl[1].Nazwa, "B");
    }
    TPostR P;
    P.SetTory("A,255,1,1,1");
    EXPECT_EQ(P.Stan().TorySzl.size(), 256u);
}

TEST(PostRTory, NamesAndIndexes)
{
    TPostR P;
    P.SetTory("Olszanka1,0,1,1,1;ab,2,1,1,1;AB,3,1,2,1");
    EXPECT_EQ(P.NazwaToru(0), "Olszanka");  // cut to 8 characters
    EXPECT_EQ(P.NazwaToru(1), "");          // slot not in use
    EXPECT_EQ(P.NazwaToru(4), "");
    EXPECT_EQ(P.NazwaToru(-1), "");
    // The stored name was cut but the name looked up is not, so the full nine characters match
    // nothing.
    EXPECT_EQ(P.IndeksToru("Olszanka1"), -1);
    EXPECT_EQ(P.IndeksToru("OLSZANKA"), 0);
    EXPECT_EQ(P.IndeksToru("Ab"), 3);  // the last matching slot wins
    // Slot 1 is a gap with an empty name, yet an empty key must not find it.
    EXPECT_EQ(P.IndeksToru(""), -1);
    EXPECT_EQ(TPostR::UsunOdstepy(" 12\t3 4 "), "1234");
}

// ---- The operator on duty ----

TEST(PostROperator, FirstOperatorIsAManFromTheDefaultList)
{
    // Returns the highest possible draw. The percentage draw is then 99, which is not below
    // ProcentK of 50, so the operator is a man.
    TLosowanie r([](int32_t N) { return N - 1; });
    TPostR P;
    EXPECT_EQ(P.Nazwiska().size(), 1u);
    EXPECT_FALSE(P.DyzurnaKobieta());
    EXPECT_EQ(P.NazwiskoDyzurnego(), P.Nazwiska()[0]);
    EXPECT_EQ(P.ProcentK, 50);
    EXPECT_EQ(P.PrOp, 100);
    EXPECT_EQ(P.PrDod, 100);
    EXPECT_EQ(P.DataT0, -1);
    EXPECT_EQ(P.WyprzZPoz, 5);
    EXPECT_EQ(P.Stan().TKoniec, -2);
    EXPECT_EQ(P.Stan().TOdDzw, 3600000);
}

TEST(PostROperator, DrawsSurnameAndSex)
{
    TLosowanie r([](int32_t N) { return N == 100 ? 49 : 1; });
    TPostR P;
    // Setting the list also draws a new operator. The surname draw of 1 picks the second name,
    // Kowalski.
    P.UstawNazwiska({"Nowak", "Kowalski", "Wysocki"});
    EXPECT_TRUE(P.DyzurnaKobieta());  // 49 < 50
    EXPECT_EQ(P.NazwiskoDyzurnego(), "Kowalska");
    P.ProcentK = 0;
    // Changing ProcentK does not alter the operator already on duty; a new draw is needed. Here 49
    // is not below 0, so the result is a man.
    P.LosujDyzurnego();
    EXPECT_FALSE(P.DyzurnaKobieta());
    EXPECT_EQ(P.NazwiskoDyzurnego(), "Kowalski");
    P.ProcentK = 100;
    r.Ustaw([](int32_t N) { return N - 1; });
    P.LosujDyzurnego();
    EXPECT_TRUE(P.DyzurnaKobieta());
    EXPECT_EQ(P.NazwiskoDyzurnego(), "Wysocka");

    P.UstawNazwiska({});  // an empty list keeps the one before
    EXPECT_EQ(P.Nazwiska().size(), 3u);
}

TEST(PostROperator, FemaleFormOnlyForTheEnding)
{
    // Only the first "ski" and the first "cki" count, and one of them must end the name. In
    // Gorskiski the first "ski" starts at index 3 of nine letters, so nothing changes. In
    // Kowalski-Wysocki the "cki" qualifies, and the earlier "ski" is then changed too.
    const struct {
        const char* Nazwisko;
        const char* Forma;
    } przypadki[] = {
        {"Kowalski", "Kowalska"},
        {"Wysocki", "Wysocka"},
        {"Nowak", "Nowak"},
        {"Skiba-Kowalski", "Skiba-Kowalska"},  // "Ski" capitalised is not matched
        {"Kowalski-Nowak", "Kowalski-Nowak"},  // "ski" earlier than the end
        {"Gorskiski", "Gorskiski"},            // its first "ski" is not at the end
        {"Kowalski-Wysocki", "Kowalska-Wysocka"},  // the first "cki" ends it
        {"ski", "ska"},
    };
    TLosowanie r([](int32_t) { return 0; });
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwisko);
        TPostR P;
        // Must come before UstawNazwiska, which draws the sex using this percentage.
        P.ProcentK = 100;
        P.UstawNazwiska({p.Nazwisko});
        EXPECT_EQ(P.NazwiskoDyzurnego(), p.Forma);
    }
}

// ---- Trains handed over ----

TEST_F(PostRSetupTest, AddingATrainLogsAndKeepsItsCandidates)
{
    P.SetTory("1,0,1,1,1;2,1,1,1,1;1,3,1,1,1");
    P.DodajPociag("x,2,1", true, true, " 12 3\t4", 7, 2, 60, "EN57,13,2", "w4", "s", "7", "Ol", "");
    ASSERT_EQ(P.Stan().KolejkaOdj.size(), 1u);
    const TPRPoc& p = P.Stan().KolejkaOdj[0];
    EXPECT_EQ(W.Log.back(), "Kolejka odj: dod nowy 1234");
    EXPECT_EQ(p.Numer, "1234");
    // "x" matches no track and is skipped, "2" gives slot 1, and "1" gives slots 0 and 3, which
    // share that name.
    EXPECT_EQ(p.ToryKand, (TOUArrayOfInteger{1, 0, 3}));  // by item, then by slot
    // Minutes ahead are stored as negative milliseconds: 7 minutes become -420000.
    EXPECT_EQ(p.TOdj, -7 * 60000);
    EXPECT_TRUE(p.DoKm);
    EXPECT_TRUE(p.DlaZMK);
    EXPECT_EQ(p.Prior, 2);
    EXPECT_EQ(p.VWyj, 60);
    EXPECT_EQ(p.Obieg, "0");
    EXPECT_EQ(p.Cel, "Ol");
    EXPECT_EQ(p.Tekst11, "7");
    EXPECT_FALSE(p.Usun || p.Pozw || p.ZadPozw || p.ZglSn || p.OdjZapow || p.WblZad || p.NmpZapl || p.Zatrz);
    EXPECT_TRUE(P.Stan().OpisyPoc.empty());  // no description, no record
}

TEST_F(PostRSetupTest, TrainWithoutAKnownTrackIsLoggedAndDropped)
{
    P.SetTory("1,0,1,1,1");
    P.DodajPociag("3,4", false, false, "77", 5, 3, 40, "", "", "", "", "none", "[z]opis");
    // The train is logged before its tracks are looked up, so the log line alone does not mean
    // that it was queued.
    EXPECT_EQ(W.Log, (std::vector<std::string>{"Kolejka odj: dod nowy 77"}));
    EXPECT_TRUE(P.Stan().KolejkaOdj.empty());
}

TEST_F(PostRSetupTest, LongTextsAreCutAndMinutesDoNotWrap)
{
    P.SetTory("1,0,1,1,1");
    const std::string dlugi(100, 'n');
    // 2000000000 minutes are 1.2 x 10^14 ms, far beyond 32 bits. The product has to be limited
    // before it is stored, or it could wrap round to the wrong sign.
    P.DodajPociag("1", false, false, dlugi, 2000000000, 3, 40, "", std::string(20, 'w'), "", "", std::string(20, 'c'),
                  "");
    P.DodajPociag("1", false, false, "2", -2000000000, 3, 40, "", "", "", "", "none", "");
    const auto& k = P.Stan().KolejkaOdj;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].Numer.size(), 64u);
    EXPECT_EQ(k[0].NumerW4.size(), 16u);
    EXPECT_EQ(k[0].Cel.size(), 16u);
    EXPECT_EQ(k[0].TOdj, INT32_MIN);  // -minutes x 60000 held at the 32-bit edge
    EXPECT_EQ(k[1].TOdj, INT32_MAX);
}

TEST_F(PostRSetupTest, DescriptionTagsSplitIntoParts)
{
    const struct {
        const char* Opis;
        const char* C;
        const char* CZ;
        const char* CO;
        const char* CP;
        const char* Uwaga;
    } przypadki[] = {
        {"abc [z]def [op]ghi", "abc", "def", "ghi", "ghi", "the documented example"},
        {"calosc bez znacznika", "calosc bez znacznika", "", "", "", "untagged goes to C"},
        {"[zop]x", "x", "", "", "", "zop is C too"},
        {"[x]tekst", "", "", "", "", "a tag naming no part drops its text"},
        {"[z][o]abc", "", "", "abc", "", "a tag followed by a tag is lost"},
        {"[Z] a  [z]b", "", "a , b", "", "", "one blank dropped at each end; parts joined"},
    };
    P.SetTory("1,0,1,1,1");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        Pociag("1", "9", 5, 3, false, false, p.Opis);
        ASSERT_FALSE(P.Stan().OpisyPoc.empty());
        const TPROpisPoc& o = P.Stan().OpisyPoc.back();
        EXPECT_EQ(o.Numer, "9");
        EXPECT_EQ(o.C, p.C);
        EXPECT_EQ(o.CZ, p.CZ);
        EXPECT_EQ(o.CD, "");
        EXPECT_EQ(o.CO, p.CO);
        EXPECT_EQ(o.CP, p.CP);
    }
    // The train's one record is reused and emptied.
    EXPECT_EQ(P.Stan().OpisyPoc.size(), 1u);
    // Without a description the existing record is emptied but kept, whereas a train that has no
    // record gets none.
    Pociag("1", "9", 5);
    EXPECT_EQ(P.Stan().OpisyPoc.size(), 1u);
    EXPECT_EQ(P.Stan().OpisyPoc[0].CZ, "");
}

TEST_F(PostRSetupTest, DescriptionForTheTelephoneMergesWithoutRepeats)
{
    P.SetTory("1,0,1,1,1");
    // Parts are compared item by item, split at a comma followed by a blank. C therefore holds
    // "1,5" and "wagony", CZ holds "5" and "wagony": "5" and "1,5" are different items, and only
    // "wagony" is a repeat.
    Pociag("1", "9", 5, 3, false, false, "1,5, wagony [z]5, wagony [o]do Brzezia [p]na tor 2");
    EXPECT_EQ(P.OpisDlaTel("9", 1), "1,5, wagony");
    EXPECT_EQ(P.OpisDlaTel("9", 3), "na tor 2, 1,5, wagony");
    // The departure report repeats the request's part while it is untold.
    EXPECT_EQ(P.OpisDlaTel("9", 2), "do Brzezia, 5, wagony, 1,5");
    EXPECT_EQ(P.OpisDlaTel("9", 0), "5, wagony, 1,5");
    EXPECT_TRUE(P.Stan().OpisyPoc[0].Uzp);
    // Three hours in milliseconds.
    EXPECT_EQ(P.Stan().OpisyPoc[0].TUzp, 10800000);
    EXPECT_EQ(P.OpisDlaTel("9", 2), "do Brzezia, 1,5, wagony");  // told with the request
    EXPECT_EQ(P.OpisDlaTel("10", 0), "");
}

}  // namespace postr_setup_test
