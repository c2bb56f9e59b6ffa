// What joins the relay desk, the line blocks and the situation view in the
// demo post's session: the tables and modules the session start adds, the
// automatic commands on the desk's lamps, the line blocks' states in the log
// and the recorder, the crossings' closure times, the couplings the
// supervision waits for, the settings that reach the desk and the view, the
// shortcut buttons, the adjacent-track dialog and the console's state views
// and error sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/sound.h"
#include "neighbours/posts/postr.h"
#include "tests/shell/shell_support.h"
#include "tests/support/wav_bytes.h"

namespace session_links_test {

namespace {

// A view window's screen side: records what the shell asks of it.
struct TEkranTestowy : TPSTEkranOkna {
    void Zmieniono() override {}
    void Pokaz() override { ++Pokazania; }
    void Rysuj(const TSRK&, TPSTOkno&) override {}
    void PokazMenu() override {}
    void Kursor(int32_t& x, int32_t& y) const override { x = y = 0; }
    void Granice(int32_t& l, int32_t& g, int32_t& s, int32_t& w) const override {
        l = Lewo;
        g = Gora;
        s = Szer;
        w = Wys;
    }
    void UstawGranice(int32_t l, int32_t g, int32_t s, int32_t w) override {
        Lewo = l;
        Gora = g;
        Szer = s;
        Wys = w;
    }
    void Minimalizuj() override { Zminimalizowane = true; }
    int32_t Pokazania = 0;
    int32_t Lewo = 10, Gora = 20, Szer = 800, Wys = 600;
    bool Zminimalizowane = false;
};

class SessionLinksTest : public ShellTest {
protected:
    TOknoGlowne& Demo() {
        TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
        EXPECT_NE(o.FMNET, nullptr);
        return o;
    }
};

TEST_F(SessionLinksTest, TheSessionStartJoinsTheDeskTheLineBlocksAndTheAutomaticRouteSetting) {
    TOknoGlowne& o = Demo();
    ASSERT_NE(o.FMNET, nullptr);
    EXPECT_EQ(o.FIntfUZ, &o.FMNET->GetIntfUZ());

    // One last-given state per element of each kind, all 0.
    const int32_t liczby[] = {o.FSRK->LiczbaZwr(),  o.FSRK->LiczbaWk(),    o.FSRK->LiczbaSygnSw(),
                              o.FSRK->LiczbaIt(),   o.FLBL->BlokLiczba(), o.FIntfUZ->PrzejLiczba()};
    for (std::size_t k = 0; k < o.FStanyElem.size(); ++k) {
        EXPECT_EQ(o.FStanyElem[k], TOUArrayOfInteger(static_cast<std::size_t>(liczby[k]), 0)) << "kind " << k;
    }
    ASSERT_EQ(o.FLBL->BlokLiczba(), 2);
    ASSERT_EQ(o.FIntfUZ->PrzejLiczba(), 1);
    EXPECT_EQ(o.UrgPrzej, std::vector<uint8_t>(1, 0));
    EXPECT_EQ(o.CzasZamknieciaPrzej, TOUArrayOfInteger(1, 0));

    // The automatic route setting read the demo's definitions of this post
    // and is stepped with the modules: the console switches it on.
    ASSERT_NE(o.FANP, nullptr);
    EXPECT_EQ(o.FANP->Post, "Jarzebin");
    EXPECT_EQ(o.FANP->PrzebRJ.size(), 6u);
    EXPECT_EQ(o.FANP->PrzebDod.size(), 1u);
    EXPECT_FALSE(o.FANP->Wlaczony);
    ConsoleSendCommand("ANP", "wlacz");
    Krok(100);
    EXPECT_TRUE(o.FANP->Wlaczony);

    // Every line block is a line track of the adjacent-track dialog.
    ASSERT_NE(o.FKnTorSzl, nullptr);
    ASSERT_EQ(o.FKnTorSzl->Tory().size(), 2u);
    for (int32_t nb = 0; nb < 2; ++nb) {
        const TKnTorSzlTor& t = o.FKnTorSzl->Tory()[static_cast<std::size_t>(nb)];
        EXPECT_EQ(t.Tor.NazwaBlokady, o.FLBL->BlokNazwa(nb));
        EXPECT_EQ(t.Tor.NrBlokady, nb);
        EXPECT_EQ(t.Typ, o.FLBL->BlokTyp(nb));
    }
}

TEST_F(SessionLinksTest, AutomaticCommandConditionsReadTheDesksLamps) {
    TOknoGlowne& o = Demo();
    TPulpit& p = o.FMNET->PulpitNast();
    const int32_t ac = p.NrKn("Ac");
    const int32_t oac = p.NrKn("OAc");
    const int32_t az = p.NrKn("Az");
    const int32_t po = p.NrSz("OL_JR_po");
    // "OL_JR_ko" names a slot lamp and an indicator lamp.
    const int32_t ko = p.NrSz("OL_JR_ko");
    const int32_t kokn = p.NrKn("OL_JR_ko");
    const int32_t it = p.NrGrSz("OL_JR_it1");
    ASSERT_TRUE(ac >= 0 && oac >= 0 && az >= 0 && po >= 0 && ko >= 0 && kokn >= 0 && it >= 0);
    p.KnWlacz(ac);
    p.KnMigaj(oac, 0);
    p.KnWylacz(az);
    p.SzUstaw(po, 2);
    p.SzMigaj(ko, 1, 0);
    p.KnWylacz(kokn);
    p.GrSzUstaw(it, 4);
    // The lamps as the desk shows them now.
    ASSERT_EQ(p.OutKn(ac), 3);
    ASSERT_FALSE(p.MigaKn(ac));
    ASSERT_NE(p.OutKn(oac), 0);
    ASSERT_TRUE(p.MigaKn(oac));
    ASSERT_EQ(p.OutKn(az), 0);
    ASSERT_EQ(p.OutSz(po), 2);
    ASSERT_FALSE(p.MigaSz(po));
    ASSERT_EQ(p.OutSz(ko), 1);
    ASSERT_TRUE(p.MigaSz(ko));
    ASSERT_EQ(p.OutKn(kokn), 0);
    ASSERT_EQ(p.OutGrSz(it), 4);

    struct TPrzypadek {
        const char* Nazwa;
        const char* Stan;
        bool Wynik;
    };
    const TPrzypadek przypadki[] = {
        {"Ac", "c", true},        {"Ac", "1", true},       {"Ac", "cm", false},   {"Ac", "0", false},
        {"Ac", "b", false},       {"Ac", "x", false},      {"(l)Ac", "c", true},  {"(s)Ac", "c", false},
        {"OAc", "1", false},      {"Az", "0", true},       {"Az", "1", false},    {"OL_JR_po", "c", true},
        {"(s)OL_JR_po", "c", true},  {"(l)OL_JR_po", "c", false}, {"OL_JR_po", "y", false}, {"OL_JR_ko", "0", true},
        {"OL_JR_ko", "bm", false},   {"(l)OL_JR_ko", "0", true}, {"(s)OL_JR_ko", "bm", true}, {"(s)OL_JR_ko", "b", false},
        {"(s)OL_JR_ko", "0", false},    {"OL_JR_it1", "y", true},   {"OL_JR_it1", "z", true}, {"OL_JR_it1", "n", false},
        {"(s)OL_JR_it1", "z", true}, {"brak", "0", false},
    };
    for (const TPrzypadek& c : przypadki)
        EXPECT_EQ(o.WarunekAuto(c.Nazwa, c.Stan), c.Wynik) << c.Nazwa << ":" << c.Stan;
    // The blinking lamp's colour: white when the desk blinks it white.
    EXPECT_EQ(o.WarunekAuto("OAc", "bm"), p.OutKn(oac) == 1);
    EXPECT_EQ(o.WarunekAuto("OAc", "cm"), p.OutKn(oac) == 3);
}

TEST_F(SessionLinksTest, AnAutomaticCommandRunsOnItsPeriodWhileEveryConditionHolds) {
    TOknoGlowne& o = Demo();
    TPulpit& p = o.FMNET->PulpitNast();
    p.KnWlacz(p.NrKn("Ac"));
    p.KnWylacz(p.NrKn("Az"));
    std::string polecenie;
    while (ConsolePopCommand("TEST", polecenie)) {
    }
    o.PolecenieAUTO("Ac:c,Az:0;TEST przeb A D1;-10");
    o.PolecenieAUTO("Ac:c,Az:1;TEST nigdy;0");
    o.PolecenieAUTO(";TEST bez warunkow;0");

    const auto wykonane = [&] {
        std::vector<std::string> w;
        while (ConsolePopCommand("TEST", polecenie)) w.push_back(polecenie);
        return w;
    };
    // A negative period runs half a period later; the commands whose
    // conditions fail, or that have none, never run.
    o.PoleceniaAutomatyczne(0);
    o.PoleceniaAutomatyczne(4999);
    EXPECT_TRUE(wykonane().empty());
    o.PoleceniaAutomatyczne(1);
    EXPECT_EQ(wykonane(), (std::vector<std::string>{"przeb A D1"}));
    o.PoleceniaAutomatyczne(9999);
    EXPECT_TRUE(wykonane().empty());
    o.PoleceniaAutomatyczne(1);
    EXPECT_EQ(wykonane(), (std::vector<std::string>{"przeb A D1"}));
    EXPECT_EQ(Wpisy("AUTO").back(), "Wykonanie polecenia: \"TEST przeb A D1\"");
    // The period runs on while a condition fails; nothing runs then.
    p.KnWylacz(p.NrKn("Ac"));
    o.PoleceniaAutomatyczne(10000);
    EXPECT_TRUE(wykonane().empty());
    p.KnWlacz(p.NrKn("Ac"));
    o.PoleceniaAutomatyczne(9999);
    EXPECT_TRUE(wykonane().empty());
    o.PoleceniaAutomatyczne(1);
    EXPECT_EQ(wykonane(), (std::vector<std::string>{"przeb A D1"}));
}

TEST_F(SessionLinksTest, WithoutARelayDeskEveryConditionFails) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {});
    ASSERT_EQ(o.FMNET, nullptr);
    EXPECT_FALSE(o.WarunekAuto("Ac", "0"));
    o.PolecenieAUTO("Ac:0;TEST x;0");
    o.PoleceniaAutomatyczne(0);
    std::string polecenie;
    EXPECT_FALSE(ConsolePopCommand("TEST", polecenie));
}

TEST_F(SessionLinksTest, LineBlockStatesGoToTheLogAndTheRecorder) {
    TOknoGlowne& o = Demo();
    o.FPUstaw->RejSrk = true;
    o.sPUstawZmiana();
    const std::string nazwa = o.FLBL->BlokNazwa(0);
    struct TZdarzenie {
        int8_t Kierunek;  // 2: the first section's occupancy instead
        bool Zajety;
        int32_t Kod;
        const char* Tekst;
    };
    const TZdarzenie zdarzenia[] = {
        {2, true, 0, "Stan neutralny"},        {1, false, 1, "Kier. odjazd"},
        {2, true, 2, "Kier. odjazd, zaj."},    {1, false, 2, "Kier. odjazd, zaj."},
        {-1, false, 12, "Kier. przyjazd, zaj."}, {2, false, 11, "Kier. przyjazd"},
        {2, true, 12, "Kier. przyjazd, zaj."}, {0, false, 0, "Stan neutralny"},
        {-1, false, 11, "Kier. przyjazd"},     {5, false, 0, "Stan neutralny"},
    };
    // The recorder stays quiet for its first ten seconds.
    ASSERT_GT(o.CiszaRejestratora, 0);
    o.FLBL->OnLogKier(o.FLBL.get(), 0, 1);
    EXPECT_EQ(Wpisy("LBL"), (std::vector<std::string>{"Blokada " + nazwa + " Kier. odjazd"}));
    const std::size_t linie = o.FRejStat->Linie().size();
    o.FLBL->OnLogKier(o.FLBL.get(), 0, 0);
    EXPECT_EQ(o.FRejStat->Linie().size(), linie);

    o.CiszaRejestratora = 0;
    for (const TZdarzenie& z : zdarzenia) {
        if (z.Kierunek == 2) {
            o.FLBL->OnLogZaj1(o.FLBL.get(), 0, 1, z.Zajety);
        } else {
            o.FLBL->OnLogKier(o.FLBL.get(), 0, z.Kierunek);
        }
        const std::string tekst = "Blokada " + nazwa + " " + z.Tekst;
        EXPECT_EQ(o.FStanyElem[4][0], z.Kod) << tekst;
        EXPECT_EQ(Wpisy("LBL").back(), tekst);
        ASSERT_FALSE(o.FRejStat->Linie().empty());
        const std::string& linia = o.FRejStat->Linie().back();
        EXPECT_EQ(linia.substr(linia.size() - tekst.size()), tekst);
    }
    // The other block keeps its own state; a block outside the table is
    // not logged.
    EXPECT_EQ(o.FStanyElem[4][1], 0);
    const std::size_t wpisy = Wpisy("LBL").size();
    o.sLBLLogKier(2, 1);
    o.sLBLLogZaj1(-1, 1, true);
    EXPECT_EQ(Wpisy("LBL").size(), wpisy);
}

TEST_F(SessionLinksTest, ALastGivenStateIsKeptByKindAndElement) {
    TOknoGlowne& o = Demo();
    o.PowtSRK(3, 1, 1, "it1:12;14");
    EXPECT_EQ(o.FStanyElem[3][1], 1 + '1' + '2' + ';' + '1' + '4');
    // Trains that swap places give the same value.
    o.PowtSRK(3, 1, 1, "it1:14;12");
    EXPECT_EQ(o.FStanyElem[3][1], 1 + '1' + '2' + ';' + '1' + '4');
    // The train list counts for sections only.
    o.PowtSRK(0, 0, 2, "1:x");
    EXPECT_EQ(o.FStanyElem[0][0], 2);
    // Kinds and elements outside the table change nothing.
    const auto stany = o.FStanyElem;
    o.PowtSRK(6, 0, 1, "");
    o.PowtSRK(-1, 0, 1, "");
    o.PowtSRK(5, 1, 1, "");
    o.PowtSRK(0, -1, 1, "");
    EXPECT_EQ(o.FStanyElem, stany);
    // The crossing's barriers as a whole.
    o.sIntfUZPrzejKn(0, true, false);
    EXPECT_EQ(o.FStanyElem[5][0], 1);
    o.sIntfUZPrzejKn(0, false, true);
    EXPECT_EQ(o.FStanyElem[5][0], 0);
    o.sIntfUZPrzejKn(0, false, false);
    EXPECT_EQ(o.FStanyElem[5][0], 2);
}

TEST_F(SessionLinksTest, AClosedCrossingCountsItsTimeUpToTenMinutes) {
    TOknoGlowne& o = Demo();
    o.sIntfUZPrzejKnSD(0, true, true);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 1);
    // The time stopped moves nothing.
    o.CzasyZamknieciaPrzejazdow(0);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 1);
    o.CzasyZamknieciaPrzejazdow(299999);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 300000);
    // Signals reported on again do not restart it.
    o.sIntfUZPrzejKnSD(0, true, true);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 300000);
    o.CzasyZamknieciaPrzejazdow(400000);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 600000);
    o.CzasyZamknieciaPrzejazdow(1000);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 600000);
    o.sIntfUZPrzejKnSD(0, true, false);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 0);
    o.CzasyZamknieciaPrzejazdow(1000);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 0);
    // A crossing the field interface does not have.
    o.sIntfUZPrzejKnSD(1, true, true);
    EXPECT_EQ(o.CzasZamknieciaPrzej, TOUArrayOfInteger(1, 0));
}

TEST_F(SessionLinksTest, TheDesksCrossingButtonsStartAndEndTheClosureTime) {
    TOknoGlowne& o = Demo();
    TPulpit& p = o.FMNET->PulpitNast();
    p.WymusPrz(p.NrPrz("X_zrg"), 1);
    for (int32_t i = 0; i < 100; ++i) Krok(300);
    // Closed with its barriers down.
    EXPECT_EQ(o.FStanyElem[5][0], 1);
    const int32_t t = o.CzasZamknieciaPrzej[0];
    EXPECT_GT(t, 0);
    Krok(300);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], t + 300);
    // Pulled, it opens: the road signals go off.
    p.WymusPrz(p.NrPrz("X_zrg"), -1);
    for (int32_t i = 0; i < 100; ++i) Krok(300);
    EXPECT_EQ(o.FStanyElem[5][0], 0);
    EXPECT_EQ(o.CzasZamknieciaPrzej[0], 0);
}

TEST_F(SessionLinksTest, AFailureInTheDesksStepIsReportedAndTheSessionGoesOn) {
    TOknoGlowne& o = Demo();
    bool rzucono = false;
    o.FIntfUZ->DodajOdbiorcePrzejKnSD([&](TIntfUZ*, int32_t, bool, bool) {
        if (rzucono) return;
        rzucono = true;
        throw std::runtime_error("awaria sygnalizacji");
    });
    TPulpit& p = o.FMNET->PulpitNast();
    p.WymusPrz(p.NrPrz("X_zrg"), 1);
    int32_t bledy = 0;
    for (int32_t i = 0; i < 100; ++i) {
        try {
            Krok(300);
        } catch (const EORVAError& e) {
            ++bledy;
            EXPECT_STREQ(e.what(), "awaria sygnalizacji HelpContext=0 WDExecAddr=5");
        }
    }
    EXPECT_EQ(bledy, 1);
    // Its report lies in the session's own log folder, not in the build's
    // data root the session reads.
    EXPECT_FALSE(std::filesystem::equivalent(o.FKatalog, DaneDemo()));
    int32_t raporty = 0;
    for (const auto& e : std::filesystem::directory_iterator(o.FKatalog + "log"))
        raporty += e.path().filename().string().starts_with("exception_") ? 1 : 0;
    EXPECT_EQ(raporty, 1);
    // The steps after it ran the whole session: the clock, the desk and the
    // crossing closed, and the recorder.
    EXPECT_NEAR(o.FSRK->Czas() * 86400.0, 6 * 3600.0 + 30.0, 0.01);
    EXPECT_EQ(o.FStanyElem[5][0], 1);
    EXPECT_DOUBLE_EQ(o.FRejStat->Teraz(), o.FSRK->Czas());
}

TEST_F(SessionLinksTest, AWaitedForCouplingIsAnnouncedOnce) {
    TOknoGlowne& o = Demo();
    ASSERT_EQ(o.FSRK->DodajPoc("IR 1", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false,
                               o.FSRK->NrStyk("OL_JR"), 40, 40, -1),
              0);
    okienka.Okienka.clear();
    o.FSRK->OnPocPolaczono(o.FSRK.get(), 0);
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty()) << "nobody waited for it";

    o.ListaPolaczen.StartStr("IR 1", 40000);
    o.FSRK->OnPocPolaczono(o.FSRK.get(), 0);
    o.FSRK->OnPocPolaczono(o.FSRK.get(), 0);
    o.ListaPolaczen.StartStr("TLK 2", 40000);
    o.FSRK->OnPocRozlaczono(o.FSRK.get(), 0, "TLK 2", 0, 1);
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 2u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Skład IR 1 został połączony.");
    EXPECT_EQ(okienka.Okienka[1].Text, "Skład TLK 2 został rozłączony.");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONINFORMATION);
    EXPECT_TRUE(o.ListaPolaczen.IsEmpty());
}

TEST_F(SessionLinksTest, TheSettingsReachTheDeskAndTheView) {
    TOknoGlowne& o = Demo();
    EXPECT_TRUE(o.FMNET->UprPrzCtrl());
    o.FPUstaw->PrzCtrl = true;
    o.FPUstaw->CiemneTlo = true;
    o.sPUstawZmiana();
    EXPECT_FALSE(o.FMNET->UprPrzCtrl());
    EXPECT_FALSE(o.FMNET->PulpitNast().UprPrzCtrl);
    ASSERT_NE(o.FPSTeren->Okno(0), nullptr);
    EXPECT_TRUE(o.FPSTeren->Okno(0)->Ciemne);
    o.FPUstaw->PrzCtrl = false;
    o.FPUstaw->CiemneTlo = false;
    o.sPUstawZmiana();
    EXPECT_TRUE(o.FMNET->PulpitNast().UprPrzCtrl);
    EXPECT_FALSE(o.FPSTeren->Okno(0)->Ciemne);
}

// "Wyjazd..." of the adjacent-track dialog opens the placing dialog on the
// chosen line track, its neighbour and track chosen: "Przyjazd" sends a
// train in from that neighbour over it, announced, or, "bez zapowiadania i
// obsługi blokady" checked, puts it at once on that line track at the
// model's edge. A track at each end.
TEST_F(SessionLinksTest, TheAdjacentTrackDialogsDepartureOpensThePlacingDialogOnItsTrack) {
    TOknoGlowne& o = Demo();
    o.btnTorySzlClick();
    const struct {
        const char* Blok;
        const char* Kierunek;
        const char* Numer;
        const char* NumerBezZapowiadania;
        bool Zachod;  // the line track's joint is the western edge (x -500), else the eastern (x 1400)
    } przypadki[] = {{"OL_JR", "Olszanka", "99001", "99003", true}, {"JR_BZ", "Brzezie", "99002", "99004", false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Blok);
        const auto& pozycje = o.FKnTorSzl->Pozycje();
        const auto poz = std::find(pozycje.begin(), pozycje.end(), p.Blok);
        ASSERT_NE(poz, pozycje.end());
        o.FKnTorSzl->Wybierz(static_cast<int32_t>(poz - pozycje.begin()));
        o.FKnTorSzl->KliknijWyjazd();
        TFormPSTUstaw& f = o.FPSTeren->FormaUstaw();
        EXPECT_TRUE(f.Widoczny());
        EXPECT_EQ(f.cbZKier.Tekst(), p.Kierunek);
        EXPECT_EQ(f.cbPoTorze.Tekst(), "1");
        f.UstawNumer(p.Numer);
        f.UstawZestawienie("SM42");
        okienka.Okienka.clear();
        f.btnPrzyjazdClick();
        ShowQueuedMsgBoxes();
        ASSERT_EQ(okienka.Okienka.size(), 1u);
        EXPECT_EQ(okienka.Okienka[0].Text, std::string("Zainicjowano przyjazd pociągu ") + p.Numer + ".");
        // The neighbour sends it on its line track.
        const TPostR* stacja = o.FLPost->PostR(o.FLPost->IndeksPostR(p.Kierunek));
        ASSERT_NE(stacja, nullptr);
        std::vector<std::string> numery;
        for (const TPRPoc& w : stacja->Stan().KolejkaOdj) numery.push_back(w.Numer);
        for (const TPRTor& tor : stacja->Stan().TorySzl)
            for (const TPRPoc& w : tor.Pociagi) numery.push_back(w.Numer);
        EXPECT_EQ(numery, std::vector<std::string>{p.Numer});

        // Unannounced: on the line track at once, by its joint.
        o.FKnTorSzl->KliknijWyjazd();
        EXPECT_EQ(f.cbZKier.Tekst(), p.Kierunek);
        EXPECT_EQ(f.cbPoTorze.Tekst(), "1");
        f.UstawBezZapow(true);
        f.UstawNumer(p.NumerBezZapowiadania);
        f.UstawZestawienie("SM42");
        okienka.Okienka.clear();
        f.btnPrzyjazdClick();
        ShowQueuedMsgBoxes();
        ASSERT_EQ(okienka.Okienka.size(), 1u);
        EXPECT_EQ(okienka.Okienka[0].Text,
                  std::string("Zainicjowano przyjazd pociągu ") + p.NumerBezZapowiadania + ".");
        const int32_t n = o.FSRK->NrPoc(p.NumerBezZapowiadania, false);
        ASSERT_GE(n, 0);
        const TSRKSklad& t = o.FSRK->FSklady[static_cast<std::size_t>(n)];
        ASSERT_FALSE(t.osie.empty());
        for (const TSRKOs& a : t.osie) {
            if (p.Zachod) {
                EXPECT_LT(a.x, -400.0);
            } else {
                EXPECT_GT(a.x, 1300.0);
            }
        }
        f.UstawBezZapow(false);
    }
}

// The demo's blocks are whole: their far ends are the neighbours' to work,
// so the dialog enables no block button for them. A block end whose far
// end nobody works has the line blocks' own automaton for it, which the
// dialog's buttons command.
TEST_F(SessionLinksTest, TheAdjacentTrackDialogsBlockButtonsCommandTheAutomatonOfABlockEnd) {
    TOknoGlowne& o = Demo();
    const int32_t nb = o.FLBL->DodajBlok("XX_JR", "", 0, true, false, "");
    o.FLBL->UstawAutomat(nb, 1, true);
    o.FKnTorSzl->DodajTor("", "XX_JR", "", 0, nb);
    o.btnTorySzlClick();
    const auto wybierz = [&](const std::string& Blok) {
        const auto& pozycje = o.FKnTorSzl->Pozycje();
        const auto poz = std::find(pozycje.begin(), pozycje.end(), Blok);
        ASSERT_NE(poz, pozycje.end()) << Blok;
        o.FKnTorSzl->Wybierz(static_cast<int32_t>(poz - pozycje.begin()));
    };
    for (const char* blok : {"OL_JR", "JR_BZ"}) {
        wybierz(blok);
        EXPECT_EQ(o.FKnTorSzl->Wlaczone(), (std::array<bool, kLiczbaPrzyciskowKTS>{})) << blok;
    }
    // "Poz" goes to the automaton of the chosen track's block.
    wybierz("XX_JR");
    EXPECT_TRUE(o.FKnTorSzl->Wlaczone()[2]);
    const std::vector<uint8_t> przed = Zapis([&](TStream& s) { o.FLBL->ZapisStanu(s); });
    o.FKnTorSzl->KliknijPrzycisk(2);
    EXPECT_NE(Zapis([&](TStream& s) { o.FLBL->ZapisStanu(s); }), przed);
}

TEST_F(SessionLinksTest, ShortcutButtonsShowTheDialogs) {
    TOknoGlowne& o = Demo();
    // The adjacent-track dialog makes its window on the first showing.
    ASSERT_EQ(widok.OknoTorow, nullptr);
    o.btnTorySzlClick();
    ASSERT_NE(widok.OknoTorow, nullptr);
    EXPECT_EQ(widok.OknoTorow->Pokazania, 1);
    o.btnTorySzlClick();
    EXPECT_EQ(widok.OknoTorow->Pokazania, 2);

    // "Podgląd syt." shows the view's first window.
    TEkranTestowy ekran;
    ASSERT_NE(o.FPSTeren->Okno(0), nullptr);
    o.FPSTeren->Okno(0)->Ekran = &ekran;
    o.btnPodgladClick();
    EXPECT_EQ(ekran.Pokazania, 1);
    o.FPSTeren->Okno(0)->Ekran = nullptr;
}

TEST_F(SessionLinksTest, AppMakesTheViewWindowsSmallOrMinimisesThem) {
    TOknoGlowne& o = Demo();
    ASSERT_EQ(o.FPSTeren->NoweOkno(TOUWidok(), 5), 1);
    TEkranTestowy szerokie;
    TEkranTestowy waskie;
    waskie.Szer = 640;
    o.FPSTeren->Okno(0)->Ekran = &szerokie;
    o.FPSTeren->Okno(1)->Ekran = &waskie;
    o.PolecenieAPP("zpst");
    EXPECT_EQ(std::vector<int32_t>({szerokie.Lewo, szerokie.Gora, szerokie.Szer, szerokie.Wys}),
              std::vector<int32_t>({110, 120, 640, 480}));
    EXPECT_EQ(std::vector<int32_t>({waskie.Lewo, waskie.Gora, waskie.Szer, waskie.Wys}),
              std::vector<int32_t>({10, 20, 640, 600}));
    EXPECT_FALSE(szerokie.Zminimalizowane);
    o.PolecenieAPP("mpst");
    EXPECT_TRUE(szerokie.Zminimalizowane);
    EXPECT_TRUE(waskie.Zminimalizowane);
    o.FPSTeren->Okno(0)->Ekran = nullptr;
    o.FPSTeren->Okno(1)->Ekran = nullptr;
}

TEST_F(SessionLinksTest, ConsoleStateViewsDrawALineBlockOrAllOfThem) {
    TOknoGlowne& o = Demo();
    ASSERT_TRUE(o.FKonsola->OnDebugViewDrawRequest);
    TOUCanvas bmp(64, 64);
    const std::string nazwa = o.FLBL->BlokNazwa(1);
    for (const std::string& n : {nazwa, std::string("BLin"), std::string("MZG"), std::string("nieznany")})
        o.FKonsola->OnDebugViewDrawRequest(o.FKonsola.get(), n, bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowaneBlokady, (std::vector<int32_t>{1, -1}));
}

TEST_F(SessionLinksTest, TheConsolesErrorSoundPlaysErrWavWhenItIsThere) {
    TempDir k;
    TOknoGlowne& o = Uruchom(k.Path(), {});
    ASSERT_TRUE(o.FKonsola->OnERRSound);
    std::filesystem::current_path(k.Path());
    o.FKonsola->OnERRSound(o.FKonsola.get());
    EXPECT_LT(WLIndexOfSound("err.wav"), 0);
    const TOUArrayOfByte wav = MakeWav(1, 16, 22050, 2205);
    TMemoryStream(wav).SaveToFile(k / "err.wav");
    o.FKonsola->OnERRSound(o.FKonsola.get());
    EXPECT_GE(WLIndexOfSound("err.wav"), 0);
}

}  // namespace

}  // namespace session_links_test
