// TLPost's configuration lines: the neighbours they create, the settings
// and events they give them, the references into the station model, the
// linking and the dialogs' rules.

#include <gtest/gtest.h>

#include "core/types.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"
#include "tests/neighbours/lines/support/lpost_support.h"
#include "timetable/mrj.h"

namespace lpost_config_test {

using lpost_test::Podpiete;
using lpost_test::TUklad;

// Each row reads one line into a fresh TLPost with no model linked, so the checks see what the
// line alone produces. The expected event counts are exact: binding one more event to a station
// changes every row of the table.
TEST(LPostConfig, BareStationTakesItsDefaultsAndBindsItsEvents) {
    struct Przypadek {
        const char* Linia;
        int32_t Zdarzenia;
    };
    // Without the second line a station has 40 events bound. The key tfsn adds three, and
    // tfsnSygDzw=1 adds one more, but only beside tfsn: 40 + 3 + 1 = 44.
    const Przypadek przypadki[] = {
        {"postr Olszanka Ol", 40},
        {"postr Olszanka Ol tfsn=L2", 43},
        {"postr Olszanka Ol tfsn=L2 tfsnSygDzw=1", 44},
        {"postr Olszanka Ol tfsnSygDzw=1", 40},  // the bell needs the second line
    };
    for (const Przypadek& p : przypadki) {
        TLPost lp;
        lp.WczytajWpis(p.Linia);
        ASSERT_EQ(lp.LiczbaPostR(), 1) << p.Linia;
        const TPostR& s = *lp.PostR(0);
        EXPECT_EQ(s.CzasPrzej, 30);
        EXPECT_EQ(s.Pojemnosc, 5);
        EXPECT_EQ(s.WyprzZPoz, 5);
        EXPECT_FALSE(s.ZZPoz || s.ZZPozT || s.WjazdOdRazu);
        // Without kierP a station has neither direction, so both queries are false. A block post
        // differs: there a missing kierP counts as 2.
        EXPECT_FALSE(lp.PostRKierSU(0) || lp.PostRKierUS(0));
        EXPECT_EQ(Podpiete(s), p.Zdarzenia) << p.Linia;
        const TLPPostR& r = lp.PostyR()[0];
        // With no skrotNZS key both long names come from the first word of the line and the short
        // one from the second.
        EXPECT_EQ(r.nazwaD, "Olszanka");
        EXPECT_EQ(r.nazwaNZS, "Olszanka");
        EXPECT_EQ(r.skrotNZS, "Ol");
    }
}

// Linking comes before the line is read here, so the start time 45000 has to reach a station
// created afterwards. The null models show that a station can be configured without any of them.
TEST(LPostConfig, StationKeysReachTheStation) {
    TLPost lp;
    lp.Polacz("J", "", "", "J", "", {}, 45000, 120, 15, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    lp.WczytajWpis(
        "postr Olszanka Ol tMax=12 maxLPoc=x tZPoz=7 wymZPozTow=1 wymZPozWsz=1 wjOdRazu=1 kierP=us nrL=7 "
        "TFPC=LO tfpc= skrotNZS=Olsz");
    const TPostR& s = *lp.PostR(0);
    EXPECT_EQ(s.CzasPrzej, 12);
    EXPECT_EQ(s.Pojemnosc, 5);  // malformed: the default
    EXPECT_EQ(s.WyprzZPoz, 7);
    EXPECT_TRUE(s.ZZPoz && s.ZZPozT && s.WjazdOdRazu);
    EXPECT_EQ(s.DataT0, 45000);
    EXPECT_TRUE(lp.PostRKierUS(0));
    EXPECT_EQ(lp.NrLiniiPostR(0), "7");
    // The last "tfpc" wins, and its empty value counts as absent.
    EXPECT_EQ(lp.PostyR()[0].tfpc, "");
    EXPECT_EQ(lp.PostyR()[0].skrotNZS, "Olsz");

    // A missing key gives 0, "su" gives 1 and any other value tried gives 2, so the unknown "xyz"
    // is read like "us" and not like a missing key.
    const std::pair<const char*, int32_t> kierunki[] = {{"", 0}, {"kierP=su", 1}, {"kierP=us", 2}, {"kierP=xyz", 2}};
    for (const auto& [k, oczek] : kierunki) {
        TLPost l2;
        l2.WczytajWpis(std::string("postr A B ") + k);
        EXPECT_EQ(l2.PostyR()[0].kierP, oczek) << k;
    }
}

TEST(LPostConfig, TrackTextOfAStation) {
    struct Przypadek {
        std::vector<const char*> Tory;
        const char* Tekst;
    };
    // The fields are the track's name, its zero-based place in the station, a block figure, the
    // direction and a block kind. The figure is 1 by default, 0 with krotki=1 and minus liczbaOds
    // where that is given; the direction is 0, 1 for "su" or 2 for "us". So track 2 with blok=sz,
    // liczbaOds=2 and kierZasad=su comes out as "2,1,-2,1,2".
    const Przypadek przypadki[] = {
        {{"postrtor 1 E1", "postrtor 2 E2 blok=sz liczbaOds=2 kierZasad=su"}, "1,0,1,0,0;2,1,-2,1,2"},
        {{"postrtor 1 E1 blok=s liczbaOds=3"}, "1,0,-3,0,4"},
        {{"postrtor 1 E1 krotki=1"}, "1,0,0,0,0"},
        {{"postrtor 1 E1 blok=pr blok1kier=1 kierZasad=us"}, "1,0,1,2,5"},
        {{"postrtor 1 E1 blok=pa krotki=1", "postrtor 3 E3 blok=p"}, "1,0,0,0,3;3,1,1,0,4"},
    };
    for (const Przypadek& p : przypadki) {
        TLPost lp;
        lp.WczytajWpis("postrtor 9 E9");  // before any station: ignored
        lp.WczytajWpis("postr Olszanka Ol");
        for (const char* t : p.Tory) lp.WczytajWpis(t);
        EXPECT_EQ(lp.PostR(0)->Tory(), p.Tekst);
        // The count equals the row's own tracks, so track 9, read before the station, must not be
        // kept and attached later.
        EXPECT_EQ(lp.LiczbaTorowPostR(0), static_cast<int32_t>(p.Tory.size()));
    }
}

// The station's track text separates its tracks by ";" and their fields by
// ",": a track named with either, or with an empty name, is ignored, the
// others still come.
TEST(LPostConfig, ATrackNamedWithASeparatorIsIgnored) {
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol");
    for (const char* t :
         {"postrtor 1 E1", "postrtor 2;x E2", "postrtor \"3,1\" E3", "postrtor \"\" E5", "postrtor 4 E4"})
        lp.WczytajWpis(t);
    // Ignored tracks leave no gap in the numbering: track 4 is the fifth line read but gets place
    // 1, and the same index finds it in TorPostR below.
    EXPECT_EQ(lp.PostR(0)->Tory(), "1,0,1,0,0;4,1,1,0,0");
    EXPECT_EQ(lp.LiczbaTorowPostR(0), 2);
    EXPECT_EQ(lp.TorPostR(0, 1), "4");
}

TEST(LPostConfig, StationTrackKeysAndDefaults) {
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol");
    lp.WczytajWpis("postrtor 1 E1");
    lp.WczytajWpis("postrtor 2 E2 elektr=0 vWyj=60 man=1 sygWjazd=S2,Sz kierZasad=su");
    lp.WczytajWpis("postrtor 3 E3 elektr=1 kierZasad=us blok=p");
    // Track 1 has no elektr key and still counts as electrified; only elektr=0 turns it off.
    EXPECT_TRUE(lp.ElektrToru(0, 0));
    EXPECT_FALSE(lp.ElektrToru(0, 1));
    EXPECT_TRUE(lp.ElektrToru(0, 2));
    EXPECT_EQ(lp.VWyjToru(0, 0), 40);
    EXPECT_EQ(lp.VWyjToru(0, 1), 60);
    // The station has three tracks, so index 7 is out of range and answers -1 instead of the
    // default 40.
    EXPECT_EQ(lp.VWyjToru(0, 7), -1);
    // The commas belong to the value: sygWjazd keeps its whole list as one text.
    EXPECT_EQ(lp.PostyR()[0].Tory[1].sygWjazd, "S2,Sz");
    // This long default applies with no station model linked. With a model it can differ from
    // track to track, as the next test shows.
    EXPECT_EQ(lp.PostyR()[0].Tory[0].sygWjazd, "S5,S2,S3,S4,S6,S7,S8,S9,S10,S11,S12,S13,S10a,S11a,S12a,S13a,Sz");
    EXPECT_EQ(lp.PostyR()[0].Tory[0].odlZbl, 2000.0f);
    EXPECT_TRUE(lp.TorKierZasadSU(0, 1));
    EXPECT_FALSE(lp.TorKierZasadUS(0, 2));  // a two-way block of kind "p"
    // The second argument changes only the order, with all three tracks still listed. The third
    // shortens the list, here to track 2 alone.
    EXPECT_EQ(lp.ListaTorowPostR(0, false, false), "2,1,3");
    EXPECT_EQ(lp.ListaTorowPostR(0, true, false), "3,2,1");
    EXPECT_EQ(lp.ListaTorowPostR(0, false, true), "2");
    // A station index out of range gives an empty list, not an error.
    EXPECT_EQ(lp.ListaTorowPostR(5, false, false), "");
    EXPECT_EQ(lp.TorPostR(0, 2), "3");
    EXPECT_EQ(lp.Tor2PostR(0, 2), "E3");
}

// Neither track has a sygWjazd key, yet their defaults differ. The tests below look up E1_SWj
// among the NrSygnSw signals and E2_SWj among the NrSygnKs ones, so the default depends on the
// model the tracks refer to.
TEST(LPostConfig, EntrySignalDefaultFollowsTheModel) {
    TUklad u;
    u.LP.WczytajWpis("postr Olszanka Ol");
    u.LP.WczytajWpis("postrtor 1 E1");
    u.LP.WczytajWpis("postrtor 2 E2");
    // Only the first six characters are compared, which is enough to tell this list from the one
    // starting with "Sr2".
    EXPECT_EQ(u.LP.PostyR()[0].Tory[0].sygWjazd.substr(0, 6), "S5,S2,");
    EXPECT_EQ(u.LP.PostyR()[0].Tory[1].sygWjazd, "Sr2,Sr3,Sz");
}

TEST(LPostConfig, StationTrackReferencesAndApproachPoints) {
    TUklad u;
    u.LP.WczytajWpis("postr Olszanka Ol");
    u.LP.WczytajWpis("postrtor 1 E1 blok=p");
    u.LP.WczytajWpis("postrtor 2 E2");
    u.LP.WczytajWpis("postrtor 3 E3 odlZbl=0");
    const TLPTorR& t1 = u.LP.PostyR()[0].Tory[0];
    EXPECT_EQ(t1.Styk, u.SRK.NrStyk("E1"));
    // Equality alone would also hold if both sides were -1, the value of a reference that was not
    // found, so the sign is checked as well.
    EXPECT_GE(t1.Styk, 0);
    EXPECT_EQ(t1.Blok, -1);  // the line blocks hold no block E1
    EXPECT_EQ(t1.SygnSwWj, u.SRK.NrSygnSw("E1_SWj"));
    EXPECT_EQ(t1.SygnKsWj, -1);
    EXPECT_EQ(t1.ItIt, u.SRK.NrIt("E1_It"));
    EXPECT_EQ(t1.ItIz, u.SRK.NrIt("E1_Iz"));
    EXPECT_GE(t1.ItIt, 0);
    EXPECT_GE(t1.PunktZbl, 0);
    const TLPTorR& t2 = u.LP.PostyR()[0].Tory[1];
    EXPECT_EQ(t2.SygnSwWj, -1);
    EXPECT_EQ(t2.SygnKsWj, u.SRK.NrSygnKs("E2_SWj"));
    // The Sw repeaters are held as a list, the Ks repeater below as a single number with -1 for
    // none.
    EXPECT_EQ(t2.SygnSwPowt, TOUArrayOfInteger{u.SRK.NrSygnSw("E2_To")});
    EXPECT_EQ(t2.SygnKsPowt, -1);
    EXPECT_GE(t2.PunktZbl, 0);
    EXPECT_NE(t2.PunktZbl, t1.PunktZbl);
    const TLPTorR& t3 = u.LP.PostyR()[0].Tory[2];
    EXPECT_EQ(t3.Styk, -1);
    // Track 3 has no joint in the model and also sets odlZbl=0; it gets no approach point.
    EXPECT_EQ(t3.PunktZbl, -1);
    EXPECT_TRUE(u.LP.ElementUzyty(t1.SygnSwWj));
    EXPECT_TRUE(u.LP.ElementUzyty(u.SRK.NrSygnSw("E2_To")));
    // Unset references are stored as -1, as in t1.Blok and t1.SygnKsWj. The query must not match
    // them, or -1 would be reported as an element in use.
    EXPECT_FALSE(u.LP.ElementUzyty(-1));
    EXPECT_TRUE(u.LP.ElementUzytyTor(t1.ItIz));
    EXPECT_FALSE(u.LP.ElementUzytyTor(-1));
}

// This is the reverse order: the lines are read first and the models linked later. References stay
// at -1 until Polacz, which then has to resolve the tracks already read.
TEST(LPostConfig, ReferencesWaitForTheStationModelAndTheLineBlocks) {
    TSRK srk;
    trains_test::Wczytaj(srk, lpost_test::MalyUklad());
    TLBL lbl;
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol");
    lp.WczytajWpis("postrtor 1 E1");
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Styk, -1);
    lp.Polacz("J", "", "", "J", "", {}, -1, 120, 15, &srk, &lbl, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Styk, srk.NrStyk("E1"));
    EXPECT_EQ(lp.PostyR()[0].Tory[0].SygnSwWj, srk.NrSygnSw("E1_SWj"));
}

TEST(LPostConfig, BlockPostDefaultsTracksAndEvents) {
    TUklad u;
    u.LP.WczytajWpis("postr Olszanka Ol");
    // The station tracks give the lines of E4 and E5 their directions. The block post's default
    // tracks are worked out from these further down.
    u.LP.WczytajWpis("postrtor 1 E4 kierZasad=su");
    u.LP.WczytajWpis("postrtor 2 E5 kierZasad=us");
    u.LP.WczytajWpis("postd Dąbrowa Db");
    ASSERT_EQ(u.LP.LiczbaPostD(), 1);
    TPostD& p = *u.LP.PostD(0);
    EXPECT_EQ(p.Tag, 0);
    EXPECT_EQ(p.OpoznienieP, 1.0f);
    EXPECT_EQ(u.LP.PostyD()[0].kierP, 2);  // absent counts as "anything else"
    EXPECT_EQ(Podpiete(p), 10);
    u.LP.WczytajWpis("postdtor 1 E4");
    // A single track is the default for both sides, so no track has to be named.
    EXPECT_EQ(p.DomyslnyTorP, "1");
    EXPECT_EQ(p.DomyslnyTorN, "1");
    EXPECT_FALSE(p.WymogPodaniaToru);
    // A plain track binds nothing further, and the count stays at the post's own 10.
    EXPECT_EQ(Podpiete(p), 10);
    u.LP.WczytajWpis("postdtor 2 E5 rodz=ob semSkp=E1_SWj");
    // The track text marks the kind after the name: one star for rodz=ob, two for rodz=ot, none
    // for a plain track.
    EXPECT_EQ(p.Tory(), "1,2*");
    // Track 1 lies on the line of station track E4 ("su"), track 2 on E5
    // ("us"); the post's kierP 2 makes "us" its P side.
    EXPECT_EQ(p.DomyslnyTorP, "2");
    EXPECT_EQ(p.DomyslnyTorN, "1");
    EXPECT_FALSE(p.WymogPodaniaToru);
    // The track with rodz=ob and semSkp brings 29 more events, while the plain track 1 brought
    // none.
    EXPECT_EQ(Podpiete(p), 10 + 27 + 2);
    const TLPTorD& t2 = u.LP.PostyD()[0].Tory[1];
    EXPECT_EQ(t2.odlSkp, 200);
    EXPECT_EQ(t2.odlZblP, 2000);
    EXPECT_GE(t2.PunktZblSkp, 0);
    // The default approach distance depends on the kind of track: 1000 for the plain track 1,
    // against 2000 for the rodz=ob track 2.
    EXPECT_EQ(u.LP.PostyD()[0].Tory[0].odlZblP, 1000);
    u.LP.WczytajWpis("postdtor 3 E5 rodz=ot");
    EXPECT_EQ(p.Tory(), "1,2*,3**");
    EXPECT_EQ(p.DomyslnyTorP, "");  // two candidates on the line of E5
    // Once one side has no single candidate, the track must be given explicitly.
    EXPECT_TRUE(p.WymogPodaniaToru);
}

TEST(LPostConfig, BlockPostCrossingsAndDevices) {
    TUklad u;
    u.LP.WczytajWpis("postd Dąbrowa Db");
    u.LP.WczytajWpis("postdtor 1 E3");
    TPostD& p = *u.LP.PostD(0);
    u.LP.WczytajWpis("postdprzej P1 P1 czasRg=0 SD=sd,sdx RgP=rgP");
    EXPECT_EQ(Podpiete(p), 10 + 6);
    // The first crossing is the main one even without the glowny key.
    EXPECT_EQ(p.NumGl, 0);
    // czasRg=0 does not give a zero working time; the result is 8 seconds.
    EXPECT_EQ(p.CzasPracyRg, 8.0f);
    // These texts hold indexes into the shared device list: sd is 0, sdx 1 and rgP 2. A device
    // missing from the model, such as sdx, still takes an index. A crossing without devices of a
    // kind leaves a single space.
    EXPECT_EQ(p.SygnD(), "0,1");
    EXPECT_EQ(p.RogatkiP(), "2");
    EXPECT_EQ(p.RogatkiL(), " ");
    u.LP.WczytajWpis("postdprzej P2 P2 glowny=1 czasRg=12,5 SD=sd");
    // glowny=1 on a later crossing takes the main role over from the first, so only one crossing
    // holds it.
    EXPECT_EQ(p.NumGl, 1);
    EXPECT_FALSE(u.LP.PostyD()[0].Przejazdy[0].glowny);
    // The time is written with a decimal comma, so "12,5" must be read as 12.5.
    EXPECT_EQ(p.CzasPracyRg, 12.5f);
    // Crossings are separated by ";" and devices within one by ",". P2 continues the common
    // numbering, so its sd is device 3.
    EXPECT_EQ(p.SygnD(), "0,1;3");
    EXPECT_EQ(p.RogatkiP(), "2; ");
    EXPECT_EQ(p.RogatkiL(), " ; ");
    const std::vector<TLPUrzadzenie>& u2 = u.LP.Urzadzenia();
    ASSERT_EQ(u2.size(), 4u);
    EXPECT_EQ(u2[0].Nazwa, "Db_P1_sd");
    EXPECT_EQ(u2[0].Nr, u.SRK.NrSygnDr("Db_P1_sd"));
    EXPECT_EQ(u2[1].Nr, -1);  // Db_P1_sdx is not in the model
    EXPECT_EQ(u2[2].Rodzaj, 2);
    EXPECT_EQ(u2[3].Nazwa, "Db_P2_sd");
    // The same device name in a later crossing keeps its index.
    u.LP.WczytajWpis("postdprzej P3 P1 SD=sd");
    // Device names are built from the post's short name, the crossing's second word and the value.
    // P3 has P1 as its second word, which gives Db_P1_sd again, so it reuses index 0 and the list
    // stays at four.
    EXPECT_EQ(p.SygnD(), "0,1;3;0");
    EXPECT_EQ(u.LP.Urzadzenia().size(), 4u);
    // The crossing's detector of the block post's track.
    TLPost lp2;
    TSRK srk;
    TLBL lbl;
    trains_test::Wczytaj(srk, lpost_test::MalyUklad());
    lp2.Polacz("J", "", "", "J", "", {}, -1, 120, 15, &srk, &lbl, nullptr, nullptr, nullptr, nullptr);
    lp2.WczytajWpis("postd Dąbrowa Db");
    lp2.WczytajWpis("postdtor 1 E3 odlZblN=0");
    lp2.WczytajWpis("postdprzej P1 P1 RgP=rgP SD=sd");
    ASSERT_EQ(lp2.Urzadzenia().size(), 2u);
    // The signal comes before the barrier although the line gives RgP first: the order of devices
    // does not follow the order of the keys.
    EXPECT_EQ(lp2.Urzadzenia()[0].Nr, srk.NrSygnDr("Db_P1_sd"));
    EXPECT_GE(lp2.Urzadzenia()[0].Nr, 0);
    EXPECT_EQ(lp2.Urzadzenia()[1].Nr, srk.NrRg("Db_P1_rgP"));
    EXPECT_GE(lp2.Urzadzenia()[1].Nr, 0);
    // The detector's name joins the post's short name, the track's element and the crossing: Db,
    // E3 and P1.
    EXPECT_EQ(lp2.PostyD()[0].Tory[0].EONPrzej, TOUArrayOfInteger{srk.NrEON("Db_E3_P1")});
    EXPECT_GE(lp2.PostyD()[0].Tory[0].PunktZblP, 0);  // on the main crossing's detector
    // odlZblN=0 switches off the approach point on the N side only; the P side keeps its own.
    EXPECT_EQ(lp2.PostyD()[0].Tory[0].PunktZblN, -1);
}

TEST(LPostConfig, QueriesByNameAndIndex) {
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol");
    lp.WczytajWpis("postr Brzezie Bz");
    lp.WczytajWpis("postr Olszanka Ol2");
    lp.WczytajWpis("postd Dąbrowa Db");
    // An unknown keyword and a station line with its second name missing are both skipped, which
    // leaves three stations.
    lp.WczytajWpis("postx Q Q");
    lp.WczytajWpis("postr Q");
    EXPECT_EQ(lp.LiczbaPostR(), 3);
    // Names are compared without regard to case, and among equal names the last one read wins:
    // Olszanka is at 0 and at 2, and 2 is returned.
    EXPECT_EQ(lp.IndeksPostR("olszanka"), 2);
    EXPECT_EQ(lp.IndeksPostR("BZ"), 1);
    // Stations and block posts are searched separately, so the short name of a block post is not
    // found among the stations.
    EXPECT_EQ(lp.IndeksPostR("Db"), -1);
    // Case folding has to cover Polish letters too, here Ą against ą.
    EXPECT_EQ(lp.IndeksPostD("DĄBROWA"), 0);
    EXPECT_EQ(lp.NazwaPostD(0), "Db");
    EXPECT_EQ(lp.Nazwa2PostR(1), "Bz");
    // Index 3 is one past the last station. Bad indexes and unknown objects give an empty text, a
    // null pointer or -1.
    EXPECT_EQ(lp.NazwaPostR(3), "");
    EXPECT_EQ(lp.PostR(-1), nullptr);
    EXPECT_EQ(lp.IndeksPostRObiektu(lp.PostR(1)), 1);
    EXPECT_EQ(lp.IndeksPostDObiektu(nullptr), -1);
}

TEST(LPostConfig, LineSettingsWaitForTheConversationModel) {
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol tfpc=LO tfpcOpis=Olszanka");
    lp.WczytajWpis("postd Dąbrowa Db tfsn=LD tfsnOpis=Dąbrowa");
    lp.WczytajWpis("postd Lipa Lp tfsn=LD");
    // With no conversation model linked the settings are kept waiting. Three lines name a
    // connection but only two wait: Lipa's has no tfsnOpis.
    ASSERT_EQ(lp.LaczaOczekujace().size(), 2u);
    EXPECT_EQ(lp.LaczaOczekujace()[0].Opis, "Olszanka");
    // LP tells the two origins apart: false for the station's entry, true for the block post's.
    EXPECT_FALSE(lp.LaczaOczekujace()[0].LP);
    EXPECT_EQ(lp.LaczaOczekujace()[1].Opis, "Dąbrowa");
    EXPECT_TRUE(lp.LaczaOczekujace()[1].LP);
}

TEST(LPostConfig, LinkingTakesTheTimetablesStartEventOnce) {
    TMRJ mrj;
    TLPost a;
    a.Polacz("J", "", "", "J", "", {}, -1, 120, 15, nullptr, nullptr, nullptr, &mrj, nullptr, nullptr);
    EXPECT_TRUE(static_cast<bool>(mrj.OnUruchomPlan));
    EXPECT_TRUE(static_cast<bool>(mrj.OnPocUruchom));
    TLPost b;
    try {
        b.Polacz("J", "", "", "J", "", {}, -1, 120, 15, nullptr, nullptr, nullptr, &mrj, nullptr, nullptr);
        // Reached only if the second linking did not throw. An exception of another type is not
        // caught here and fails the test as well.
        FAIL() << "linked twice";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "Konflikt wykorzystania TMRJ.OnUruchomPlan");
    }
}

TEST(LPostConfig, LinkingBindsTheConversationModelAndChainsTheJointHandler) {
    TUklad u;
    TMLTR mltr;
    TSRK& srk = u.SRK;
    int32_t poprzedni = 0;
    // This handler has to be set before Polacz, which puts its own in the same place and must go
    // on calling the one it found there.
    srk.OnStykPrzyjazd = [&](TSRK*, int32_t, const std::string&, const std::string&, const std::string&) {
        ++poprzedni;
    };
    TLPost lp;
    lp.Polacz("J", "", "", "J", "", {"X"}, -1, 120, 15, &srk, &u.LBL, &mltr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lp.Nazwiska(), TOUArrayOfString{"X"});
    // The event is raised by hand and now enters through the handler left by Polacz; a count of
    // exactly 1 shows that the earlier one was called, and only once.
    srk.OnStykPrzyjazd(&srk, 0, "1234", "", "");
    EXPECT_EQ(poprzedni, 1);
    // Without a handler before, none is called.
    TSRK bez;
    TLPost lp2;
    lp2.Polacz("J", "", "", "J", "", {}, -1, 120, 15, &bez, &u.LBL, nullptr, nullptr, nullptr, nullptr);
    // Calling an empty std::function throws, so the new handler has to check whether there was one
    // before it.
    EXPECT_NO_THROW(bez.OnStykPrzyjazd(&bez, 0, "1234", "", ""));
    EXPECT_TRUE(mltr.OnLPNadTel && mltr.OnLPNadTelPost && mltr.OnLPWywPost && mltr.OnLPOpisSkr &&
                mltr.OnLPPowtTelDodaj && mltr.OnLPPowtTelKasuj);
    EXPECT_EQ(mltr.OpisSkr("z popychaczem sprzęgniętym", true), "z pop. sprz.");
    mltr.OnLPPowtTelDodaj(&mltr, "12345");
    ASSERT_EQ(lp.DoPowtorzenia().size(), 1u);
    // The delete event carries no number; with one entry waiting, the list is empty afterwards.
    mltr.OnLPPowtTelKasuj(&mltr);
    EXPECT_TRUE(lp.DoPowtorzenia().empty());
}

TEST(LPostConfig, StopDispatchDialogRules) {
    struct Przypadek {
        const char* Opis;
        std::function<void(TLPDialogWstrzymania&)> Akcja;
        // The expected states of Wszystkie, PoTorze, JadaceDo, Konczace and Towarowe, in this
        // order, as the loop below compares them.
        bool W, T, J, K, F;
    };
    // In every row Wszystkie is set exactly when the other four are clear. Destination and
    // terminating exclude each other, and the later click wins. ZmianaCelu(0) counts as a choice,
    // since 0 is a valid index.
    const Przypadek przypadki[] = {
        {"a track typed", [](TLPDialogWstrzymania& d) { d.ZmianaToru("2"); }, false, true, false, false, false},
        {"an empty track", [](TLPDialogWstrzymania& d) { d.ZmianaToru(""); }, true, false, false, false, false},
        {"a destination chosen", [](TLPDialogWstrzymania& d) { d.ZmianaCelu(0); }, false, false, true, false, false},
        {"terminating after destination",
         [](TLPDialogWstrzymania& d) {
             d.KlikJadaceDo();
             d.KlikKonczace();
         },
         false, false, false, true, false},
        {"destination after terminating",
         [](TLPDialogWstrzymania& d) {
             d.KlikKonczace();
             d.KlikJadaceDo();
         },
         false, false, true, false, false},
        {"'all' unchecked with nothing else: freight",
         [](TLPDialogWstrzymania& d) { d.KlikWszystkie(); }, false, false, false, false, true},
        {"'all' checked clears the others",
         [](TLPDialogWstrzymania& d) {
             d.KlikTowarowe();
             d.KlikPoTorze();
             d.KlikWszystkie();
         },
         true, false, false, false, false},
        {"the last other box unchecked: all",
         [](TLPDialogWstrzymania& d) {
             // The first click sets Towarowe and clears Wszystkie; the second takes Towarowe away
             // again, and as nothing else is left Wszystkie comes back.
             d.KlikTowarowe();
             d.KlikTowarowe();
         },
         true, false, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        // A new dialog for each row, because every action starts from the initial state with
        // Wszystkie set.
        TLPDialogWstrzymania d;
        p.Akcja(d);
        EXPECT_EQ(d.Wszystkie, p.W) << p.Opis;
        EXPECT_EQ(d.PoTorze, p.T) << p.Opis;
        EXPECT_EQ(d.JadaceDo, p.J) << p.Opis;
        EXPECT_EQ(d.Konczace, p.K) << p.Opis;
        EXPECT_EQ(d.Towarowe, p.F) << p.Opis;
    }
    TLPDialogWstrzymania d;
    // A button stores its number in Tag and closes the dialog, so the caller can read the choice
    // afterwards.
    d.Przycisk(2);
    EXPECT_EQ(d.Tag, 2);
    EXPECT_TRUE(d.Zamkniety);
}

}  // namespace lpost_config_test
