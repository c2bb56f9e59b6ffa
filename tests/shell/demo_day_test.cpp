// The demo day on the route-interlocking variant of the demo post, started
// from the start panel with the demo timetable at 06:00 on a Monday, the
// delay, extra-traffic and fault factors 0, the automatic route setting on,
// factor 100, a seeded generator and fixed real milliseconds per step. The
// test plays only the dispatcher at Jarzębin: it answers the neighbours'
// telephone calls and makes its own (permission asked and given, arrivals
// reported), taking and putting down the lines by their keys on the desk
// switchboard and ringing with "PD", dictates the written order a train's
// timetable remark asks for on the radio, and sends the trains towards
// Brzezie from the semaphores D1 and D2, which the automatic route setting
// does not watch: the crossing X closed by its desk key, points 2 thrown by
// their button where the route needs them, the route set by the signal's
// start button, X opened by its key behind the train. At the desk it hands
// the block OL_JR to Olszanka with the permission it gives, and asks for the
// direction of the block JR_BZ before a train towards Brzezie. The far ends
// of both blocks are the neighbouring stations': Olszanka end-blocks each
// train that has reached it, Brzezie takes and grants the direction of its
// line. The state is saved through the menu and a second session started the
// same way loads it and runs on. The day's dispatcher is shared with the
// workstation variants' day (tests/shell/support/demo_day.h); this file gives
// it the relay desk and its switchboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/utils.h"
#include "desks/relay/pulpit.h"
#include "shell/rej_stat.h"
#include "telephony/centralka_kte.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/demo_day.h"

namespace demo_day_test {

using namespace demo_day;

class DemoDay : public TDzienDyzurnego {
protected:
    void SetUp() override {
        TDzienDyzurnego::SetUp();
        KatalogDemo(k, "");
        UstawieniaBezZaklocen(k.Path());
        std::filesystem::copy_file(DaneDemo() + "post/JarzebinG_E.ors", k / "post/JarzebinG_E.ors");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::create_directories(k / "zapis");
        std::filesystem::copy_file(DaneDemo() + "roz/Jarzebin.srj", k / "roz/Jarzebin.srj");
        std::filesystem::copy_file(DaneDemo() + "anp.txt", k / "anp.txt");
    }

    // The start panel: the route-interlocking post.
    TOknoGlowne& Start() { return TDzienDyzurnego::Start(k.Path(), "Jarzębin (przebiegowy)"); }

    // ---- The desk switchboard ----

    // The desk switchboard: a line position's lamp over its key, and the
    // function key "PD" below them.
    TCentralkaKTE& Centralka() { return *okno->FCentralkaKTE; }
    // Line i's lamp blinks: the neighbour calls.
    bool Dzwoni(int32_t i) override {
        const int32_t a = Centralka().Lacza()[static_cast<std::size_t>(i)].Lampa;
        return a >= 0 && Centralka().Panel(1)->Animacje()[static_cast<std::size_t>(a)].Miganie > 0;
    }
    // Line i's lamp lit steady: the line is connected to the handset.
    bool Polaczone(int32_t i) override {
        const int32_t a = Centralka().Lacza()[static_cast<std::size_t>(i)].Lampa;
        const TPulpit& p = *Centralka().Panel(1);
        return a >= 0 && p.Animacje()[static_cast<std::size_t>(a)].Miganie == 0 && p.AnimKlatka(a) == 1;
    }
    // A key of the switchboard's middle panel pressed with the mouse and
    // held for Kroki steps (the panel sees it in its step).
    void Klawisz(int32_t n, int32_t Kroki) {
        TPulpit& p = *Centralka().Panel(1);
        int32_t x = 0;
        int32_t y = 0;
        p.SrodekPrz(n, x, y);
        p.MyszDol(TPtMysz::Lewy, false, false, x, y);
        klawisz_ = {n, Kroki};
    }
    // The key held is let go when its steps are over; true while it is held.
    bool Trzymany() {
        if (klawisz_.Nr < 0) return false;
        if (--klawisz_.Kroki > 0) return true;
        TPulpit& p = *Centralka().Panel(1);
        int32_t x = 0;
        int32_t y = 0;
        p.SrodekPrz(klawisz_.Nr, x, y);
        p.MyszGora(TPtMysz::Lewy, false, false, x, y);
        klawisz_ = {};
        return true;
    }
    const TCentralkaLacza& Lacza() const override { return *okno->FCentralkaKTE; }
    void KluczLacza(int32_t i) override { Klawisz(Centralka().Lacza()[static_cast<std::size_t>(i)].Klawisz, 1); }
    // The dispatcher's call-out: "PD" held rings the far end, which answers.
    void Wywolaj() override { Klawisz(Centralka().Panel(1)->NrPrz("PD"), 2); }
    bool PuscKlawisz() override { return Trzymany(); }
    bool KlawiszWcisniety() const override { return klawisz_.Nr >= 0; }

    // ---- The dispatcher at the desk ----

    // A desk button pressed (w), pulled (o) or released (z) through the
    // console.
    void Przycisk(char Jak, const std::string& Nazwa) {
        ConsoleSendCommand("MNEG", std::string(1, Jak) + " " + Nazwa);
    }
    // A desk lamp (a slot lamp or a lamp of that name) lit or blinking.
    bool Lampa(const std::string& Nazwa) {
        TPulpit& p = okno->FMNEG->PulpitNast();
        const int32_t sz = p.NrSz(Nazwa);
        if (sz >= 0) return p.OutSz(sz) != 0;
        const int32_t kn = p.NrKn(Nazwa);
        return kn >= 0 && p.OutKn(kn) != 0;
    }
    // The lamps over X's keys: "zrg" the barriers are down, "org" they are
    // up.
    bool XZamkniety() override { return Lampa("X_zrg"); }
    bool XOtwarty() override { return Lampa("X_org"); }
    // The keys held: OL_JR_poz for two steps with the permission Olszanka
    // asks for, a key of Bz for one step.
    void KrokPulpitu() override {
        if (pozOl_ > 0) Przycisk(--pozOl_ > 0 ? 'w' : 'z', "OL_JR_poz");
        if (!bzKlawisz_.empty()) {
            Przycisk('z', bzKlawisz_);
            bzKlawisz_.clear();
        }
    }
    void PozwolenieOl() override { pozOl_ = 2; }
    // "Zwbl" pulled while this end holds arrival, "Wbl" pressed.
    void KierunekBzPulpit(bool Zwolnij) override {
        bzKlawisz_ = std::string("JR_BZ_") + (Zwolnij ? "zwbl" : "wbl");
        Przycisk(Zwolnij ? 'o' : 'w', bzKlawisz_);
    }
    // X by its keys: a key is held until the crossing shows what it asks
    // (at most a minute), as the keys are worked.
    void ZacznijX(bool Zamknij) override {
        przejazd_.Klawisz = Zamknij ? "X_zrg" : "X_org";
        Przycisk('w', przejazd_.Klawisz);
        przejazd_.Zwolnij = 30;
    }
    void KrokX() override {
        if (przejazd_.Zwolnij <= 0) return;
        const bool gotowe = przejazd_.Klawisz == "X_zrg" ? XZamkniety() : XOtwarty();
        if (--przejazd_.Zwolnij == 0 || gotowe) {
            przejazd_.Zwolnij = 0;
            Przycisk('z', przejazd_.Klawisz);
        } else {
            Przycisk('w', przejazd_.Klawisz);
        }
    }
    bool XWToku() const override { return przejazd_.Zwolnij > 0; }
    void UstawTrase(const std::string& Sygnal) override { trasa_ = {Sygnal, 0, 0}; }
    void KrokTrasy() override { Trasa(); }
    bool TrasaWToku() const override { return !trasa_.Sygnal.empty(); }
    void NowyDyzurPulpitu() override {
        klawisz_ = {};
        przejazd_ = {};
        trasa_ = {};
        pozOl_ = 0;
        bzKlawisz_.clear();
    }

    // The route towards Brzezie set at the desk along the points as they
    // lie: points 2 first thrown by their button where their lamp does not
    // show the position the route needs (pressed to plus for D1 on track 1,
    // pulled to minus for D2 on track 2), held until the lamp shows it;
    // then the signal's start button pressed.
    void Trasa() {
        if (trasa_.Sygnal.empty()) return;
        const bool plus = trasa_.Sygnal == "D1";
        switch (trasa_.Etap) {
        case 0:
            if (Lampa(plus ? "2knp" : "2knm")) {
                trasa_.Etap = 2;
                return Trasa();
            }
            trasa_.Zwolnij = 15;
            trasa_.Etap = 1;
            [[fallthrough]];
        case 1:
            if (Lampa(plus ? "2knp" : "2knm") || --trasa_.Zwolnij <= 0) {
                Przycisk('z', "2");
                trasa_.Etap = 2;
            } else {
                Przycisk(plus ? 'w' : 'o', "2");
            }
            return;
        case 2:
            Przycisk('w', "s" + trasa_.Sygnal);
            trasa_.Etap = 3;
            return;
        default:
            Przycisk('z', "s" + trasa_.Sygnal);
            trasa_ = {};
            return;
        }
    }

    TempDir k;

private:
    int32_t pozOl_ = 0;      // steps the key OL_JR_poz is still held
    std::string bzKlawisz_;  // the Bz desk key to let go
    struct {
        int32_t Nr = -1;    // the switchboard key held
        int32_t Kroki = 0;  // steps it is still held
    } klawisz_;
    struct {
        std::string Sygnal;   // "D1" or "D2": the route from it is being set
        int32_t Etap = 0;     // 0 points 2 looked at, 1 thrown, 2 start pressed, 3 released
        int32_t Zwolnij = 0;  // steps the points button is still held at most
    } trasa_;
    struct {
        std::string Klawisz;  // the key held
        int32_t Zwolnij = 0;  // steps until it is released
    } przejazd_;
};

// The whole day: from 06:00 on Monday to 06:00 on Tuesday every timetable
// train runs between the neighbours through the post by the timetable; the
// written order of 441003 is dictated on the radio; points 2 fail at the
// quiet 14:40 and are cleared and repaired. At 12:00 the state is saved
// through the menu and a second session runs on from it to the same end.
TEST_F(DemoDay, EveryTrainOfTheDayRunsByTheTimetableAndASavedNoonGivesTheSameEnd) {
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FMNEG, nullptr);
    ASSERT_NE(o.FMLTR, nullptr);
    ASSERT_NE(o.FCentralkaKTE, nullptr);
    ASSERT_TRUE(o.FMLTR->RadioPodlaczone());
    // The user settings took effect: no random faults, delays or extra
    // trains.
    ASSERT_NE(o.FPUstaw, nullptr);
    EXPECT_EQ(o.FPUstaw->Usterki, 0.0f);
    EXPECT_EQ(o.FPUstaw->Opozn, 0.0f);
    EXPECT_EQ(o.FPUstaw->RuchDod, 0.0f);
    EXPECT_FALSE(o.FPUstaw->PotwTresc);
    EXPECT_EQ(o.FLUst->Czestosc(), 0.0);
    EXPECT_EQ(o.FPost, "JarzebinG");
    const double start = o.FSRK->Czas();
    EXPECT_NEAR(start, 0.25, 1e-9);
    const double dzien = std::floor(start);
    const double zapis = dzien + 12.0 / 24;
    const double koniec = dzien + 1 + 6.0 / 24;
    // After the save: at the quiet 14:40 (the trains of 14:26 have gone,
    // the next come at 16:18) points 2 fail ("brak pracy napędu"), the
    // dispatcher clears the fault in the list at 14:45, which sends the
    // crew, and the crew repairs it.
    const double usterka = dzien + 14.0 / 24 + 40 * kMinuta;
    const double usuniecie = usterka + 5 * kMinuta;
    const auto Reszta = [&](TWynikDnia& w) {
        Przebieg(usterka, w);
        w.RogatkiUsterka = Rogatki();
        KliknijUsterke(true);
        w.Usterka.push_back(BrakPracy2());
        Przebieg(usuniecie, w);
        w.Usterka.push_back(BrakPracy2());
        KliknijUsterke(false);
        // The crew takes it; the points stay out of work until it comes.
        w.Usterka.push_back(BrakPracy2());
        w.Usterka.push_back(!okno->FUsuwUst->Kolejka.empty());
        Przebieg(koniec, w);
        w.Usterka.push_back(BrakPracy2());
    };
    Wlacz();
    TWynikDnia a;
    a.Pociagi = Plan(start, koniec);
    std::vector<std::string> plan;
    for (const auto& [n, p] : a.Pociagi) plan.push_back(n);
    // The demo timetable's day: eight pairs of passenger trains crossing
    // here, two pairs of freight trains and the motor trains 441001 to
    // 441005.
    EXPECT_EQ(plan.size(), 24u) << ::testing::PrintToString(plan);
    for (const char* n : {"31101", "31116", "38101", "38104", "441001", "441003", "441005"})
        EXPECT_TRUE(a.Pociagi.count(n)) << n;

    // Saved through the menu at noon, with the telephone at rest.
    Przebieg(zapis, a, [this] { return TelefonWolny(); });
    // Every line the dispatcher took was put down by its key.
    for (const TKTELacze& l : o.FCentralkaKTE->Lacza()) EXPECT_FALSE(l.Polaczone) << l.Nazwa;
    const int32_t rozkazy = o.FRejStat->Liczba(TRejStat::KluczRozkazO);
    const std::string plik = k / "zapis/poludnie.sav";
    widok.WybranyPlik = plik;
    o.MenuKlik(3);
    ASSERT_TRUE(std::filesystem::is_regular_file(plik));
    const double zapisano = o.FSRK->Czas();
    EXPECT_LT(zapisano, zapis + 10 * kMinuta);
    TWynikDnia b = a;  // the second session starts from what was seen here
    RandSeed(kZiarno);
    Reszta(a);

    SprawdzDzien(plan, a);

    // The written order O for 441003: announced, dictated and read back by
    // its driver before noon, counted by the recorder.
    EXPECT_EQ(rozkazy, 1);
    EXPECT_TRUE(std::any_of(Radio.begin(), Radio.end(), [](const std::string& l) {
        return l.find("441003: Powtarzam treść rozkazu") != std::string::npos;
    })) << ::testing::PrintToString(Radio);

    // The fault: shown at once, still there when the dispatcher clears it,
    // handed to the crew, repaired by it.
    EXPECT_EQ(a.Usterka, (std::vector<bool>{true, true, true, true, false}));

    // A fresh session started the same way loads the state and runs on.
    okno.reset();
    OUORSCloseAll();
    NowyDyzur();
    TOknoGlowne& n = Start();
    ASSERT_NE(n.FSRK, nullptr);
    widok.WybranyPlik = plik;
    n.MenuKlik(1);
    ShowQueuedMsgBoxes();
    okienka.Okienka.clear();
    n.FSRK->FOstatniTick = tick;
    EXPECT_NEAR(n.FSRK->Czas(), zapisano, 1e-6);
    PoWczytaniu();
    EXPECT_EQ(n.FLUst->Czestosc(), 0.0);
    Wlacz();
    Reszta(b);
    EXPECT_EQ(b.Kolejnosc, a.Kolejnosc);
    for (const auto& [nr, p] : a.Pociagi) {
        const TPociagDnia& q = b.Pociagi[nr];
        EXPECT_NEAR(q.Odjazd, p.Odjazd, kTolerancjaZapisu) << nr;
        EXPECT_NEAR(q.Wyjscie, p.Wyjscie, kTolerancjaZapisu) << nr;
    }
    EXPECT_EQ(b.WKoncu, a.WKoncu);
    EXPECT_EQ(b.StanyOl, a.StanyOl);
    ASSERT_EQ(b.KoOl.size(), a.KoOl.size());
    for (std::size_t i = 0; i < a.KoOl.size(); ++i) EXPECT_NEAR(b.KoOl[i], a.KoOl[i], kTolerancjaZapisu) << i;
    // The barriers: all open at the end, the same in both runs at the fault
    // and at the end; the crossings closed as often in the second run, each
    // closure as short.
    EXPECT_EQ(a.Rogatki, std::vector<bool>(4, true));
    EXPECT_EQ(b.RogatkiUsterka, a.RogatkiUsterka);
    EXPECT_EQ(b.Rogatki, a.Rogatki);
    for (const char* x : {"X", "Lipowa", "Dąbrowa"}) {
        EXPECT_EQ(b.Zamkniecia[x].size(), a.Zamkniecia[x].size()) << x;
        for (const auto& [od, ile] : b.Zamkniecia[x])
            EXPECT_LT(ile, kMaksZamkniecie) << x << " at " << Godz(od) << ": " << ile * 1440 << " min";
    }
    EXPECT_EQ(b.Usterka, a.Usterka);
}

// A dispatcher who slips: he holds Olszanka's 441001 and 31103 ("Stój")
// until 08:45, when he calls and gives their way himself, and forgets to ask
// Olszanka for 31104, which the automatic route setting then sends at 08:31
// on the block this end still holds. Olszanka, finding a train nobody
// announced, asks "Co wyjechało?"; told "Odjazd 31104" it takes the train
// and end-blocks it; the morning runs on: every
// train due before 11:30 has left by noon, each train towards Olszanka freed
// behind it.
TEST_F(DemoDay, ATrainSentUnannouncedIsTakenOnceTheDispatcherNamesIt) {
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    Wlacz();
    const double start = o.FSRK->Czas();
    const double dzien = std::floor(start);
    const double poludnie = dzien + 12.0 / 24;
    Zapomniane = {"31104"};
    Odmowione = {{"441001", dzien + 8.75 / 24}, {"31103", dzien + 8.75 / 24}};
    TWynikDnia a;
    a.Pociagi = Plan(start, poludnie);
    std::size_t dl = OUDebugLog().Items().size();
    Przebieg(poludnie, a);
    bool wjechal = false;
    const auto& it = OUDebugLog().Items();
    for (; dl < it.size(); ++dl)
        if (it[dl].Category == "PostR" && it[dl].Text == "Ol: Wj 31104") wjechal = true;
    const auto Powiedziano = [&](const std::string& t) {
        return std::find_if(Rozmowy.begin(), Rozmowy.end(),
                            [&](const std::string& l) { return l.find(t) != std::string::npos; });
    };
    const auto pytanie = Powiedziano("Olszanka: Co wyjechało?");
    ASSERT_NE(pytanie, Rozmowy.end()) << ::testing::PrintToString(Rozmowy);
    const auto odjazd = Powiedziano(o.FPost + ": Pociąg 31104 odjechał");
    ASSERT_NE(odjazd, Rozmowy.end()) << ::testing::PrintToString(Rozmowy);
    EXPECT_GT(odjazd, pytanie);
    EXPECT_TRUE(wjechal) << "Olszanka never took 31104";
    for (const auto& [n, p] : a.Pociagi) {
        if (p.PlanOdj >= dzien + 11.5 / 24) continue;
        EXPECT_GE(p.Wyjscie, 0) << n << " (due " << Godz(p.PlanOdj) << ") has not left";
    }
    std::size_t doOlszanki = 0;
    for (const std::string& n : a.Kolejnosc)
        if (!DoBrzezia(n)) ++doOlszanki;
    EXPECT_GE(doOlszanki, 4u) << ::testing::PrintToString(a.Kolejnosc);
    EXPECT_EQ(a.KoOl.size(), doOlszanki) << ::testing::PrintToString(a.StanyOl);
    EXPECT_NE(a.StanyOl.back(), "odjazd, zaj.") << ::testing::PrintToString(a.StanyOl);
}

// A dispatcher who only answers: a ringing line is taken, "Słucham" said,
// every train asked for given the way (towards Olszanka with the block OL_JR
// handed over), and once the far end has said nothing for Cisza steps the
// call is ended and the line put down. He asks nothing himself.
class DemoDayOnlyAnswering : public DemoDay {
protected:
    void Odbierz(double teraz) {
        const TLogRozmow& log = okno->FMLTR->Okno().Log(false);
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            Rozmowy.push_back(Godz(teraz) + " " + l);
            std::smatch w;
            if (lacze_ >= 0 && std::regex_search(l, w, zpoz)) {
                odp_.push_back({5, w[2], ""});
                if (w[1] == "Olszanka") PozwolenieOl();
            }
            cisza_ = 0;
        }
        KrokPulpitu();
        if (PuscKlawisz()) return;
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ < 0) {
            for (int32_t i = 0; i < Lacza().LiczbaLaczy(); ++i) {
                if (!Dzwoni(i)) continue;
                KluczLacza(i);
                lacze_ = i;
                etap_ = 0;
                return;
            }
        } else if (etap_ == 0) {
            if (!Polaczone(lacze_)) return;
            Pozycja({1, "", ""});
            etap_ = 1;
            czekaj_ = 8;
        } else if (!odp_.empty()) {
            Pozycja(odp_.front());
            odp_.pop_front();
            czekaj_ = 5;
            cisza_ = 0;
        } else if (etap_ == 1) {
            if (++cisza_ < Cisza) return;
            Pozycja({51, "", ""});
            etap_ = 2;
            czekaj_ = 5;
        } else {
            KluczLacza(lacze_);
            lacze_ = -1;
            czekaj_ = 3;
        }
    }
    int32_t Cisza = 45;  // 90 s of simulated time at 100x

private:
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;
    int32_t etap_ = 0;
    int32_t czekaj_ = 0;
    int32_t cisza_ = 0;
    std::deque<TZadanieTel> odp_;
};

// Olszanka calls by itself for each train it has to send, though the
// dispatcher asks nothing: its line rings within a minute of the train
// joining the track's queue and slows the clock, it asks for the way and the
// train leaves. 31101's request falls due while the dispatcher is still on
// Brzezie's line (for 31102), 441001's while no line is taken.
TEST_F(DemoDayOnlyAnswering, OlszankaRingsForEachTrainItHasToSend) {
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FCentralkaKTE, nullptr);
    Wlacz();
    const double dzien = std::floor(o.FSRK->Czas());
    const int32_t lo = Lacza().NrLacza("LO");
    const int32_t lb = Lacza().NrLacza("LB");
    ASSERT_GE(lo, 0);
    ASSERT_GE(lb, 0);
    struct TWezwanie {
        double Kolejka = -1;     // joined Olszanka's track queue
        double Dzwonek = -1;     // Olszanka's lamp began to blink after that
        bool ZBrzeziem = false;  // Brzezie's line was connected then
        bool Zwolnil = false;    // the clock was slowed by the ring
        double Wyjazd = -1;      // left Olszanka
    };
    std::map<std::string, TWezwanie> w{{"31101", {}}, {"441001", {}}};
    std::size_t dl = OUDebugLog().Items().size();
    bool dzwonilo = false;
    static const std::regex kolejka("^Ol: Kolejka toru: dod (\\S+) ");
    static const std::regex wyjazd("^Ol: Wyj (\\S+)$");
    while (o.FSRK->Czas() < dzien + 7.0 / 24 + 50 * kMinuta) {
        if (o.Kontrolki().tbrSymTempo != 8) o.UstawPozycjeTempa(8);
        Krok(kMsKroku);
        const double teraz = o.FSRK->Czas();
        const auto& it = OUDebugLog().Items();
        for (; dl < it.size(); ++dl) {
            std::smatch m;
            if (it[dl].Category != "PostR") continue;
            if (std::regex_search(it[dl].Text, m, kolejka) && w.count(m[1])) w[m[1]].Kolejka = teraz;
            if (std::regex_search(it[dl].Text, m, wyjazd) && w.count(m[1])) w[m[1]].Wyjazd = teraz;
        }
        const bool dzwoni = Dzwoni(lo);
        if (dzwoni && !dzwonilo)
            for (auto& [n, x] : w)
                if (x.Kolejka >= 0 && x.Dzwonek < 0) {
                    x.Dzwonek = teraz;
                    x.ZBrzeziem = Polaczone(lb);
                    x.Zwolnil = o.Kontrolki().tbrSymTempo < 8;
                }
        dzwonilo = dzwoni;
        Odbierz(teraz);
        ShowQueuedMsgBoxes();
        okienka.Okienka.clear();
    }
    for (const auto& [n, x] : w) {
        SCOPED_TRACE(n);
        ASSERT_GE(x.Kolejka, 0);
        ASSERT_GE(x.Dzwonek, 0) << "Olszanka never rang";
        EXPECT_LT(x.Dzwonek - x.Kolejka, kMinuta) << Godz(x.Dzwonek);
        EXPECT_TRUE(x.Zwolnil);
        EXPECT_TRUE(std::any_of(Rozmowy.begin(), Rozmowy.end(), [&](const std::string& l) {
            return l.find("Olszanka: Czy droga dla pociągu " + n + " jest wolna?") != std::string::npos;
        })) << ::testing::PrintToString(Rozmowy);
        EXPECT_GE(x.Wyjazd, 0) << "never left Olszanka";
        EXPECT_LT(x.Wyjazd - x.Kolejka, 10 * kMinuta) << Godz(x.Wyjazd);
    }
    EXPECT_TRUE(w["31101"].ZBrzeziem);
    EXPECT_FALSE(w["441001"].ZBrzeziem);
}

}  // namespace demo_day_test
