// The neighbours' equipment on the player's side: entry and block signals
// with their repeaters, the crossing devices of a block post, the block
// queries of a station's end and a train sent over the boundary, on the
// small layout of the support header.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "station/vehicles.h"
#include "tests/field/support/tlbl_support.h"
#include "tests/neighbours/lines/support/lpost_support.h"

namespace lpost_equipment_test {

// The lamp flags f2 to f9 commanded to a light signal, as a text.
std::string Flagi(const TSRK& Srk, int32_t n) {
    const TSRKSygnSw& s = *Srk.FSygnSw[static_cast<size_t>(n)];
    std::string w = s.NZapal ? "1" : "-";
    for (const bool f : {s.NJazda, s.NV100, s.NV60, s.NV40, s.NNastZ, s.NNastZm, s.NNastPm, s.NManewr})
        w += f ? "1" : "-";
    return w;
}

TEST(LPostEquipment, LightSignalAspects) {
    lpost_test::TUklad u;
    const int32_t n = u.SRK.NrSygnSw("E1_SWj");
    const int32_t r = u.SRK.NrSygnSw("E2_To");
    struct Przypadek {
        const char* Aspekt;
        bool S;
        const char* Sygnal;    // f1 … f9
        const char* Powtarzacz;
    };
    const Przypadek przypadki[] = {
        {"S2", true, "11---1---", "11---1---"},   {"S7", true, "1-1---1--", "11----1--"},
        {"S12a", true, "1--1---1-", "11-----1-"}, {"Sr2", true, "11---1---", "11---1---"},
        {"Sr3", true, "1---11---", "11-----1-"},  {"S5", true, "11-------", "11---1---"},
        {"S13", true, "1---1----", "11-----1-"},  {"xyz", true, "1---1----", "11-------"},
        {"S2", false, "1--------", "11-------"},
    };
    for (const Przypadek& x : przypadki) {
        u.LP.NastawSygnalSw(n, {r}, x.Aspekt, x.S);
        EXPECT_EQ(Flagi(u.SRK, n), x.Sygnal) << x.Aspekt;
        EXPECT_EQ(Flagi(u.SRK, r), x.Powtarzacz) << x.Aspekt;
    }
    // "Ms2" lights the shunting lamp only and leaves the repeaters alone;
    // "Sz" switches the substitute signal, which a later aspect switches off.
    u.LP.NastawSygnalSw(n, {r}, "S2", true);
    u.LP.NastawSygnalSw(n, {r}, "Ms2", true);
    EXPECT_EQ(Flagi(u.SRK, n), "1-------1");
    EXPECT_EQ(Flagi(u.SRK, r), "11---1---");
    u.LP.NastawSygnalSw(n, {r}, "Sz", true);
    EXPECT_TRUE(u.SRK.FSygnSw[static_cast<size_t>(n)]->NSz);
    u.LP.NastawSygnalSw(n, {}, "S5", true);
    EXPECT_FALSE(u.SRK.FSygnSw[static_cast<size_t>(n)]->NSz);
}

TEST(LPostEquipment, EntrySignalOfAStation) {
    lpost_test::TUklad u;
    u.LP.WczytajWpis("postr Olszanka Ol");
    u.LP.WczytajWpis("postrtor 1 E1 sygWjazd=Sr2,Sr3,Sz");
    u.LP.WczytajWpis("postrtor 2 E2 sygWjazd=S5,Sr2");
    TPostR& p = *u.LP.PostR(0);
    const int32_t sw = u.SRK.NrSygnSw("E1_SWj");
    // No timetable: the first listed aspect; "Sr2" is S2 on a light signal.
    p.OnSemWj(&p, 0, "123", true);
    EXPECT_EQ(Flagi(u.SRK, sw), "11---1---");
    p.OnSemWj(&p, 0, "123", false);
    EXPECT_EQ(Flagi(u.SRK, sw), "1--------");

    // A semaphore with a repeater light: arm and lamps, and the repeater.
    const int32_t ks = u.SRK.NrSygnKs("E2_SWj");
    const int32_t to = u.SRK.NrSygnSw("E2_To");
    const TSRKSygnKs& k = *u.SRK.FSygnKs[static_cast<size_t>(ks)];
    p.OnSemWj(&p, 1, "123", true);
    EXPECT_EQ(k.RamieZad, -1);
    EXPECT_TRUE(k.NZapal);
    EXPECT_FALSE(k.NSz);
    EXPECT_EQ(Flagi(u.SRK, to), "11---1---");
    p.OnSemWj(&p, 1, "123", false);
    EXPECT_EQ(k.RamieZad, 0);
    EXPECT_EQ(Flagi(u.SRK, to), "11-------");
}

TEST(LPostEquipment, BlockPostSignalsAndCrossing) {
    lpost_test::TUklad u;
    u.LP.WczytajWpis("postd Dąbrowa Db");
    u.LP.WczytajWpis("postdtor 1 E3");
    u.LP.WczytajWpis("postdtor 2 E4 rodz=ob");
    u.LP.WczytajWpis("postdprzej P1 P1 SD=sd RgP=rgP");
    TPostD& p = *u.LP.PostD(0);
    const int32_t sem = u.SRK.NrSygnSw("Db_E4_SemP");
    ASSERT_EQ(u.LP.PostyD()[0].Tory[1].SygnSwP, sem);
    p.OnSemOdsP(&p, 1, true);
    EXPECT_EQ(Flagi(u.SRK, sem), "11---1---");
    p.OnSemOdsP(&p, 1, false);
    EXPECT_EQ(Flagi(u.SRK, sem), "1--------");
    // The light has a burnt-out lamp: the fault query says so.
    EXPECT_FALSE(p.OnSprAwrSemP(&p, 1));
    u.SRK.UstawPrzepalenieSygnSw(sem, 0, true);
    EXPECT_TRUE(p.OnSprAwrSemP(&p, 1));
    EXPECT_FALSE(p.OnSprAwrSemN(&p, 1));
    EXPECT_FALSE(p.OnSprAwrSemP(&p, 5));

    // The crossing's barrier and road signal by their device indices.
    int32_t rg = -1;
    int32_t sd = -1;
    for (size_t i = 0; i < u.LP.Urzadzenia().size(); ++i) {
        if (u.LP.Urzadzenia()[i].Rodzaj == 2) rg = static_cast<int32_t>(i);
        if (u.LP.Urzadzenia()[i].Rodzaj == 1) sd = static_cast<int32_t>(i);
    }
    ASSERT_GE(rg, 0);
    ASSERT_GE(sd, 0);
    const int32_t nrRg = u.LP.Urzadzenia()[static_cast<size_t>(rg)].Nr;
    const int32_t nrSd = u.LP.Urzadzenia()[static_cast<size_t>(sd)].Nr;
    p.OnSterRg(&p, rg, true);
    EXPECT_EQ(u.SRK.FRg[static_cast<size_t>(nrRg)]->Rozkaz, 1);
    p.OnSterSD(&p, rg, true);  // a barrier is no road signal
    EXPECT_FALSE(u.SRK.FSygnDr[static_cast<size_t>(nrSd)]->Wlacz1);
    p.OnSterSD(&p, sd, true);
    EXPECT_TRUE(u.SRK.FSygnDr[static_cast<size_t>(nrSd)]->Wlacz1);
    p.OnSterRg(&p, rg, false);
    EXPECT_EQ(u.SRK.FRg[static_cast<size_t>(nrRg)]->Rozkaz, 0);
    EXPECT_FALSE(p.OnSprUtw(&p, 0));
    EXPECT_FALSE(p.OnSprAwrRgSD(&p, 0));
    u.SRK.UstawPrzepalenieSygnDr(nrSd, 2);
    EXPECT_TRUE(p.OnSprAwrRgSD(&p, 0));
    EXPECT_FALSE(p.OnSprAwrRgSD(&p, 1));
}

// Without a line block the queries answer as an unbound query would; an
// Eac block answers MP with -1 whatever its sections say.
TEST(LPostEquipment, StationBlockQueries) {
    lpost_test::TUklad u;
    u.LBL.DodajBlokS("E1", "", 8, 2, 1, -1, -1, true, false, "");
    u.LP.WczytajWpis("postr Olszanka Ol");
    u.LP.WczytajWpis("postrtor 1 E1 blok=sa");
    u.LP.WczytajWpis("postrtor 2 E2 blok=t");
    TPostR& p = *u.LP.PostR(0);
    ASSERT_GE(u.LP.PostyR()[0].Tory[0].Blok, 0);
    EXPECT_EQ(p.OnSprMP(&p, 0), -1);
    EXPECT_EQ(p.OnSprMP(&p, 1), 0);
    EXPECT_EQ(p.OnSprMP(&p, 7), 0);
    for (const auto& q : {p.OnSprMW, p.OnSprMO, p.OnSprOP, p.OnSprSZ, p.OnSprMK}) EXPECT_FALSE(q(&p, 1));
}

// The station's track rests once the player's watched sections at its
// joint are free; a layout without the second one (E1_Iz) counts it free.
TEST(LPostEquipment, WatchedSectionsTheLayoutLacksCountAsFree) {
    for (const bool zIz : {true, false}) {
        SCOPED_TRACE(zIz ? "with E1_Iz" : "without E1_Iz");
        std::vector<std::string> linie = lpost_test::MalyUklad();
        if (!zIz) linie[1] = "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0 it=b1";
        TSRK srk;
        trains_test::Wczytaj(srk, linie);
        TLBL lbl;
        TLPost lp;
        lp.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski"}, -1, 120, 15, &srk, &lbl,
                  nullptr, nullptr, nullptr, nullptr);
        lp.WczytajWpis("postr Olszanka Ol");
        lp.WczytajWpis("postrtor 1 E1");
        ASSERT_GE(lp.PostyR()[0].Tory[0].ItIt, 0);
        EXPECT_EQ(lp.PostyR()[0].Tory[0].ItIz >= 0, zIz);
        lp.sSRKZmianaIt(srk.NrIt("E1_It"));
        EXPECT_FALSE(lp.PostR(0)->Stan().TorySzl[0].ItZajete);
    }
}

// The station's track counts as occupied while either of the player's
// watched sections at its joint is, E1_It or E1_Iz; the station's end of
// the line block, a whole BLC block or a whole Eac one, follows E1_It alone.
TEST(LPostEquipment, TheStationsTrackIsOccupiedWhileEitherWatchedSectionIs) {
    const struct {
        const char* Opis;
        std::vector<std::pair<const char*, int16_t>> Osie;  // axles on a section, in order
        bool TorZajety;   // the station's track: ItZajete
        bool BlokZajety;  // the block end's section
    } przypadki[] = {
        {"E1_It occupied", {{"E1_It", 4}}, true, true},
        {"E1_Iz occupied", {{"E1_Iz", 4}}, true, false},
        {"both occupied", {{"E1_It", 4}, {"E1_Iz", 4}}, true, true},
        {"the train moved on from E1_It to E1_Iz", {{"E1_It", 4}, {"E1_Iz", 4}, {"E1_It", 0}}, true, false},
        {"both free again", {{"E1_It", 4}, {"E1_Iz", 4}, {"E1_It", 0}, {"E1_Iz", 0}}, false, false},
    };
    for (const int32_t typ : {2, 9}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.Opis) + (typ == 9 ? ", Eac block" : ", BLC block"));
            lpost_test::TUklad u;
            const int32_t nb = u.LBL.DodajBlok("E1", "", typ, false, false, "");
            u.LP.WczytajWpis("postr Olszanka Ol");
            u.LP.WczytajWpis("postrtor 1 E1 blok=pr");
            ASSERT_EQ(u.LP.PostyR()[0].Tory[0].Blok, nb);
            for (const auto& [sekcja, osie] : p.Osie) {
                const int32_t n = u.SRK.NrIt(sekcja);
                ASSERT_GE(n, 0) << sekcja;
                u.SRK.FIt[static_cast<size_t>(n)]->LiczbaOsi = osie;
                u.LP.sSRKZmianaIt(n);
            }
            EXPECT_EQ(u.LP.PostR(0)->Stan().TorySzl[0].ItZajete, p.TorZajety);
            if (typ == 9) {
                const TEac* blok = Urzadzenie<TEac>(u.LBL, nb);
                ASSERT_NE(blok, nullptr);
                EXPECT_EQ(blok->Koniec(2)->Stan().ItZajety, p.BlokZajety);
            } else {
                const TBLC* blok = Urzadzenie<TBLC>(u.LBL, nb);
                ASSERT_NE(blok, nullptr);
                EXPECT_EQ(blok->Koniec(2)->Stan().ItZajety, p.BlokZajety);
            }
        }
    }
}

// The station's end of a whole block takes the train it let in as arrived
// when the train leaves the arrival section E1_It for the next one, E1_Iz,
// or for beyond the model's edge when the layout has no E1_Iz; not when it
// leaves E1_It while E1_Iz is free.
TEST(LPostEquipment, TheStationsBlockEndTakesTheTrainAsArrivedWhenItGoesOnPastItsSection) {
    const struct {
        bool ZIz;         // the layout has E1_Iz
        bool IzZajety;    // E1_Iz occupied as E1_It empties
        bool Przyjechal;  // the block end's Z
    } przypadki[] = {{true, true, true}, {true, false, false}, {false, false, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.ZIz ? "with E1_Iz" : "without E1_Iz") + (p.IzZajety ? ", occupied" : ""));
        std::vector<std::string> linie = lpost_test::MalyUklad();
        if (!p.ZIz) linie[1] = "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0 it=b1";
        lpost_test::TUklad u(linie);
        const int32_t nb = u.LBL.DodajBlok("E1", "", 2, false, false, "");
        u.LP.WczytajWpis("postr Olszanka Ol");
        u.LP.WczytajWpis("postrtor 1 E1 blok=pr");
        ASSERT_EQ(u.LP.PostyR()[0].Tory[0].Blok, nb);
        // The station's entry signal shows proceed for the train.
        u.LBL.UstawStanToru1(nb, 2, TBLStanToru{true, true, false, -2});
        const auto osie = [&](const std::string& Sekcja, int16_t Liczba) {
            const int32_t n = u.SRK.NrIt(Sekcja);
            ASSERT_GE(n, 0) << Sekcja;
            u.SRK.FIt[static_cast<size_t>(n)]->LiczbaOsi = Liczba;
            u.LP.sSRKZmianaIt(n);
        };
        osie("E1_It", 4);
        if (p.IzZajety) osie("E1_Iz", 4);
        osie("E1_It", 0);
        u.LBL.Krok(100, 100);
        EXPECT_EQ(u.LBL.StanPulpBLC(nb, 2)[4], p.Przyjechal);
    }
}

// A consist the catalogue cannot build is logged as an error and stops
// only this train: nothing is added and the handler returns.
TEST(LPostEquipment, DepartureWithABadConsist) {
    TSRK srk;
    trains_test::Wczytaj(srk, lpost_test::MalyUklad());
    TLBL lbl;
    TSRKPojazdy pojazdy;
    TLPost lp;
    lp.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski"}, -1, 120, 15, &srk, &lbl,
              nullptr, nullptr, nullptr, &pojazdy);
    lp.WczytajWpis("postr Olszanka Ol");
    lp.WczytajWpis("postrtor 1 E1");
    TPostR& p = *lp.PostR(0);
    const size_t bledy = OUDebugLog().Items().size();
    const int32_t pociagi = srk.LiczbaPoc();
    EXPECT_NO_THROW(p.OnWyjazd(&p, 0, 60, "12345", "", "", "", "", false, false, 0.0f));
    EXPECT_EQ(srk.LiczbaPoc(), pociagi);
    bool blad = false;
    for (size_t i = bledy; i < OUDebugLog().Items().size(); ++i) {
        const TOUDebugLogItem& e = OUDebugLog().Items()[i];
        blad = blad || (e.Category == "LPost" && e.Text.rfind("ERR! ", 0) == 0);
    }
    EXPECT_TRUE(blad);
}

}  // namespace lpost_equipment_test
