// What joins modules that do not know each other, on the demo posts: the
// category-A crossing panel with the desk's interlocking ("urg"), with the
// field interface both ways and with "APP zprzej"; a placed consist in a
// workstation's train-number field; the console's state views in their
// order; "APP odbl" and "APP swdrn".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console.h"
#include "core/draw/canvas.h"
#include "desks/workstation/baza_eb.h"
#include "shell/komunikat.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/panel_faces.h"

namespace device_relays_test {

// Tests on this fixture call the handlers that the started window has bound to its modules, move
// time on with Krok or Kroki, and then read the state at the other end.
class DeviceRelaysTest : public ShellTest {
protected:
    // The demo post Post (archive name) with a category-A panel for the
    // level crossing "X", started off line from its folder.
    TOknoGlowne& ZPanelem(const std::string& Post) {
        const std::filesystem::path folder = katalog / Post;
        // Each .kfp file of the post gets one more line, which declares crossing X for the panel.
        // The size is tested first because substr would throw on a name shorter than four
        // characters.
        KatalogWariantu(folder, Post, [](const std::string& Nazwa, TOUArrayOfString& Linie) {
            if (Nazwa.size() > 4 && Nazwa.substr(Nazwa.size() - 4) == ".kfp") Linie.push_back("pkata X up1 \"Przejazd X\"");
        });
        TOknoGlowne& o = Uruchom(folder.string(), {"-p", Post});
        // EXPECT, since ASSERT cannot stand in a function that returns a value; a test that must
        // stop on a missing panel asserts it again.
        EXPECT_NE(o.FPKatA, nullptr);
        return o;
    }
    // Whole steps of 100 ms, rounded up: 250 would give three, 20000 gives 200.
    void Kroki(int32_t Ms) {
        for (int32_t t = 0; t < Ms; t += 100) Krok(100);
    }

    TempDir katalog;
};

TEST_F(DeviceRelaysTest, ThePanelCommandsTheFieldAndShowsWhatTheFieldDetects) {
    for (const char* post : {"Jarzebin_E", "JarzebinG_E"}) {
        SCOPED_TRACE(post);
        // The window of the previous post goes before the next one is started, so o and p are
        // taken anew in each pass.
        okno.reset();
        OUORSCloseAll();
        TOknoGlowne& o = ZPanelem(post);
        ASSERT_NE(o.FPKatA, nullptr);
        ASSERT_NE(o.FIntfUZ, nullptr);
        // The test calls both handlers itself, so an unbound one has to stop it here.
        ASSERT_TRUE(o.FPKatA->OnSterSD);
        ASSERT_TRUE(o.FPKatA->OnSterRg);
        // The panel and the field are each asked for their own number of the crossing by its name,
        // and nr and x are not interchangeable.
        const int32_t nr = o.FPKatA->PrzejZnajdz("X");
        ASSERT_GE(nr, 0);
        const TPKAPrzejazd& p = o.FPKatA->Przejazdy[0];
        const int32_t x = o.FIntfUZ->PrzejZnajdz("X");
        ASSERT_GE(x, 0);
        o.UstawTempo(1.0f);

        // The panel's road-signal command reaches the field's signals of
        // the crossing of its name.
        int32_t sd = -1;
        for (int32_t i = 0; i < o.FSRK->LiczbaSygnDr(); ++i) {
            if (o.FSRK->NazwaSygnDr(i) == "sd1") sd = i;
        }
        ASSERT_GE(sd, 0);
        // Either of the last two flags counts as lit; the first two are fetched because the call
        // fills all four.
        const auto swieci = [&] {
            bool ok1 = false, ok2 = false, s1 = false, s2 = false;
            o.FSRK->StanSygnDr(sd, ok1, ok2, s1, s2);
            return s1 || s2;
        };
        EXPECT_FALSE(swieci());
        o.FPKatA->OnSterSD(o.FPKatA.get(), nr, true);
        Krok(100);
        EXPECT_TRUE(swieci());

        // The barriers down by the panel: the field closes them, and the
        // panel shows the detected barriers and road signals (which the
        // desk keeps on while the crossing is not open).
        o.FPKatA->OnSterRg(o.FPKatA.get(), nr, true, false, true, true);
        Kroki(20000);
        // Both lists must have an entry before [0] is read. p is a reference, so it shows the
        // state after the steps.
        ASSERT_FALSE(p.RgL.empty());
        ASSERT_FALSE(p.SDA.empty());
        EXPECT_EQ(p.RgL[0], 1);
        EXPECT_EQ(p.StanP, 1);
        EXPECT_EQ(p.SDA[0], 1);
        // Indexed by the field's number x, not the panel's nr; above 0 while closed and back to 0
        // once open.
        EXPECT_GT(o.CzasZamknieciaPrzej[static_cast<std::size_t>(x)], 0);
        // And up again.
        o.FPKatA->OnSterRg(o.FPKatA.get(), nr, false, true, true, true);
        Kroki(20000);
        EXPECT_EQ(p.RgL[0], 2);
        EXPECT_EQ(p.SDA[0], 0);
        EXPECT_EQ(o.CzasZamknieciaPrzej[static_cast<std::size_t>(x)], 0);
        // A crossing number the panel does not have commands nothing.
        o.FPKatA->OnSterRg(o.FPKatA.get(), nr + 5, true, false, true, true);
        // The same 20 s that sufficed for closing above, so an unchanged 2 is not due to too short
        // a wait.
        Kroki(20000);
        EXPECT_EQ(p.RgL[0], 2);
    }
}

TEST_F(DeviceRelaysTest, AppZprzejPressesThePanelsCloseButtonsFor32SecondsOfSimulatedTime) {
    const TLicaPaneli lica;
    TOknoGlowne& o = ZPanelem("Jarzebin_E");
    ASSERT_NE(o.FPKatA, nullptr);
    TPulpit* p = o.FPKatA->PrzejPulpit(0);
    ASSERT_NE(p, nullptr);
    std::vector<int32_t> zrg;
    for (int32_t b = 0; b < p->LiczbaPrz(); ++b) {
        if (p->NazwaPrz(b).rfind("zrg", 0) == 0) zrg.push_back(b);
    }
    // With no buttons found, stan would be true for every state and the checks would prove
    // nothing.
    ASSERT_FALSE(zrg.empty());
    const auto stan = [&](int32_t Stan) {
        for (const int32_t b : zrg) {
            if (p->StanZdalny(b) != Stan) return false;
        }
        return true;
    };
    ConsoleSendCommand("APP", "zprzej");
    o.tmTimerKomTimer();
    EXPECT_TRUE(stan(1));
    // Stopped time holds them; 32 s of running time release them.
    o.UstawTempo(0.0f);
    // 50 s at tempo 0, more than the 32 s, so a count of real steps would release the buttons
    // here.
    for (int32_t i = 0; i < 50; ++i) Krok(1000);
    EXPECT_TRUE(stan(1));
    o.UstawTempo(1.0f);
    // 319 steps end at 31.9 s, just short of the limit; the two after them reach 32.1 s.
    Kroki(31900);
    EXPECT_TRUE(stan(1));
    Kroki(200);
    EXPECT_TRUE(stan(0));
}

TEST_F(DeviceRelaysTest, ThePanelsUrgFollowsARouteLockedOverTheCrossing) {
    TOknoGlowne& o = ZPanelem("JarzebinG_E");
    ASSERT_NE(o.FPKatA, nullptr);
    TMZG& m = o.FMNEG->GetMZG();
    // One entry for each crossing of the interlocking, so UrgPrzej goes by its numbers and not the
    // panel's.
    ASSERT_EQ(o.UrgPrzej.size(), static_cast<std::size_t>(m.FLiczbaPrzej()));
    const TPKAPrzejazd& p = o.FPKatA->Przejazdy[0];
    o.UstawTempo(1.0f);
    // The crossing closed first, then the exit route over it.
    o.FPKatA->OnSterRg(o.FPKatA.get(), o.FPKatA->PrzejZnajdz("X"), true, false, true, true);
    Kroki(20000);
    int32_t przej = -1;
    for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i) {
        if (m.FNazwaPrzej(i) == "X") przej = i;
    }
    ASSERT_GE(przej, 0);
    ASSERT_TRUE(m.FStanPrzej(przej).Zamk);
    // A closed crossing alone does not raise Urg; the flag has to come from the route set next.
    EXPECT_FALSE(p.Urg);
    ASSERT_TRUE(m.NastawPrzebSygn(m.FNrModulu("D1", MZGTypSygn), m.FNrModulu("kpBz", MZGTypSygn), {}, -1, false,
                                  false, false));
    Kroki(3000);
    ASSERT_TRUE(m.FStanPrzej(przej).Utw);
    EXPECT_TRUE(p.Urg);
    EXPECT_EQ(o.UrgPrzej[static_cast<std::size_t>(przej)], 1);
}

TEST_F(DeviceRelaysTest, ThePanelsUrgFollowsTheTableInterlockingsCrossingOutput) {
    TOknoGlowne& o = ZPanelem("Jarzebin_E");
    ASSERT_NE(o.FMNET, nullptr);
    TMZT& t = o.FMNET->GetMZT();
    ASSERT_EQ(o.UrgPrzej.size(), static_cast<std::size_t>(t.FLiczbaPrzej()));
    int32_t x = -1;
    for (int32_t i = 0; i < t.FLiczbaPrzej(); ++i) {
        if (t.FNazwaPrzej(i) == "X") x = i;
    }
    ASSERT_GE(x, 0);
    const TPKAPrzejazd& p = o.FPKatA->Przejazdy[0];
    // A route of the table held over the crossing sets its output.
    int32_t przeb = -1;
    // Holds the routes one by one and lets go those that leave the crossing's output off. The
    // first that sets it stays held, and przeb ends the loop.
    for (int32_t n = 0; n < static_cast<int32_t>(t.Przeb.size()) && przeb < 0; ++n) {
        t.UstawUtwPrzeb(n, true);
        if (t.FWyjPrzej(x)) {
            przeb = n;
        } else {
            t.UstawUtwPrzeb(n, false);
        }
    }
    ASSERT_GE(przeb, 0);
    Krok(100);
    EXPECT_TRUE(p.Urg);
    EXPECT_EQ(o.UrgPrzej[static_cast<std::size_t>(x)], 1);
    t.UstawUtwPrzeb(przeb, false);
    Krok(100);
    EXPECT_FALSE(t.FWyjPrzej(x));
    EXPECT_FALSE(p.Urg);
    EXPECT_EQ(o.UrgPrzej[static_cast<std::size_t>(x)], 0);
}

TEST_F(DeviceRelaysTest, AConsistPlacedWithAWholeNumberGoesIntoTheWorkstationsField) {
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "JarzebinK_EB3";
    o.btnUKonfigStartClick();
    ASSERT_NE(o.FStanowisko, nullptr);
    ASSERT_TRUE(o.FPSTeren->OnUstawiono);
    TMZG& m = o.FStanowisko->Baza().GetMZG();
    const int32_t c1 = m.FSygn(m.FNrSygn("C1")).TorPip;
    const int32_t t2 = m.FNrTor("t2a");
    ASSERT_GE(c1, 0);
    ASSERT_GE(t2, 0);
    struct TPrzypadek {
        const char* Nazwa;
        const char* Sygnal;
        const char* Tor;
        TOUArrayOfString PoleC1, PoleT2;
    };
    // The expected lists build up, as the window stays the same throughout. 12A is not a whole
    // number and goes nowhere; 123 has both a signal and a track, and the signal wins; 124 has
    // just the track; 125 names no place and changes nothing.
    const TPrzypadek przypadki[] = {
        {"12A", "C1", "", {}, {}},
        {"123", "C1", "t2a", {"123"}, {}},
        {"124", "", "t2a", {"123"}, {"124"}},
        {"125", "", "", {"123"}, {"124"}},
    };
    for (const TPrzypadek& p : przypadki) {
        o.FPSTeren->OnUstawiono(o.FPSTeren.get(), p.Nazwa, p.Sygnal, p.Tor);
        EXPECT_EQ(m.FNumeryPIP(c1), p.PoleC1) << p.Nazwa;
        EXPECT_EQ(m.FNumeryPIP(t2), p.PoleT2) << p.Nazwa;
    }
    // A train for the workstation's train queue from the server (kind 104);
    // a message cut short offers nothing.
    auto* eb = dynamic_cast<TMNBazEB*>(&o.FStanowisko->Baza());
    ASSERT_NE(eb, nullptr);
    // The count before both messages: had the cut one been queued too, the size would grow by 2.
    const std::size_t oferowane = eb->PIP.Pociagi.size();
    TOUArrayOfByte uciety = TKomunikat(104).Tekst("778").Tekst("ucięty").Dane();
    uciety.pop_back();
    o.OdbierzKomunikat(uciety);
    o.OdbierzKomunikat(TKomunikat(104).Tekst("777").Tekst("Os Olszanka").Dane());
    ASSERT_EQ(eb->PIP.Pociagi.size(), oferowane + 1);
    EXPECT_EQ(eb->PIP.Pociagi.back(), (TEBPIPNumer{"777", "Os Olszanka"}));

    // The console's "MZG" view is the workstation's schema.
    TOUCanvas bmp(48, 48);
    o.FKonsola->OnDebugViewDrawRequest(o.FKonsola.get(), "MZG", bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowaneMZGStanowisk, std::vector<const TMNBazG*>{&o.FStanowisko->Baza()});
}

TEST_F(DeviceRelaysTest, TheConsolesStateViewsAreTriedInTheirOrder) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    ASSERT_TRUE(o.FKonsola->OnDebugViewDrawRequest);
    const int32_t lipowa = o.FLSSP->SSPZnajdz("Lipowa");
    ASSERT_GE(lipowa, 0);
    const int32_t ol = o.FLBL->BlokZnajdz("OL_JR");
    ASSERT_GE(ol, 0);
    TOUCanvas bmp(48, 48);
    // OL_JR is drawn by its index and BLin as -1, likewise Lipowa and SSP; Olszanka goes to the
    // post view, while MZG and KST leave nothing in the lists checked below.
    for (const char* nazwa : {"OL_JR", "Olszanka", "Lipowa", "BLin", "SSP", "MZG", "KST"})
        o.FKonsola->OnDebugViewDrawRequest(o.FKonsola.get(), nazwa, bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowaneBlokady, (std::vector<int32_t>{ol, -1}));
    EXPECT_EQ(widok.RysowanePosty, std::vector<std::string>{"Olszanka"});
    EXPECT_EQ(widok.RysowaneSSP, (std::vector<int32_t>{lipowa, -1}));
    EXPECT_TRUE(widok.RysowaneMZG.empty()) << "the table desk has no schema view";
    EXPECT_TRUE(widok.RysowaneMZGStanowisk.empty());
}

TEST_F(DeviceRelaysTest, AppOdblFreesEveryWindowsFrameAndSwdrnSetsTheDispatcherSupportsColours) {
    widok.OknaNaEkranie = true;
    widok.ZMenedzeremOkien = true;
    TOknoGlowne& o = ZPanelem("Jarzebin_E");
    ASSERT_NE(o.FSWDR, nullptr);
    std::vector<TFormaTestowa*> okna = {&widok.OknoPulpitu, &widok.OknoPodgladu};
    // Windows are looked up by the address of their module. The order gives the index that a
    // failure prints: 2 for FPKatA up to 8 for FWRJ.
    for (const void* modul : std::vector<const void*>{o.FPKatA.get(), o.FUZKERP.get(), o.FUZKERP6.get(),
                                                      o.FUZKRASP.get(), o.FRTEL.get(), o.FSWDR.get(), o.FWRJ.get()}) {
        ASSERT_NE(modul, nullptr);
        okna.push_back(&widok.OknaModulow[modul]);
    }
    // Cleared first, so that the true values below have to come from the command.
    for (TFormaTestowa* f : okna) f->Sizeable = false;
    o.Kontrolki().BezRamki = true;
    ConsoleSendCommand("APP", "odbl");
    o.tmTimerKomTimer();
    EXPECT_FALSE(o.Kontrolki().BezRamki);
    for (std::size_t i = 0; i < okna.size(); ++i) EXPECT_TRUE(okna[i]->Sizeable) << i;

    // The second swdrn=1 puts the dark colours back on, so that false after swdrn=x shows that x
    // turned them off.
    for (const auto& [polecenie, ciemne] : {std::pair{"swdrn=1", true}, {"swdrn=0", false}, {"swdrn=1", true},
                                            {"swdrn=x", false}}) {
        ConsoleSendCommand("APP", polecenie);
        o.tmTimerKomTimer();
        EXPECT_EQ(o.FSWDR->Okno().KoloryCiemne, ciemne) << polecenie;
    }
}

}  // namespace device_relays_test
