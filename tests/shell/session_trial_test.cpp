// A session of the demo post tried as its user would: a train placed before
// the entry signal A, the entry route set on the desk, the train let run;
// the session saved through the menu, the program closed, a new session
// started and the state loaded through the menu, which brings back the same
// scene: the train where it was, the route and every lamp of the desk.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/console.h"
#include "core/text_pl.h"
#include "tests/shell/shell_support.h"

namespace {

class SessionTrialTest : public ShellTest {
protected:
    TOknoGlowne& Sesja() {
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
        EXPECT_NE(o.FMNET, nullptr);
        return o;
    }
    void Kroki(int32_t Ile) {
        for (int32_t i = 0; i < Ile; ++i) Krok(300);
    }
    // A desk button worked as the console does it, held for a second.
    void Przycisk(char Jak, const std::string& Nazwa) {
        TPulpit& p = okno->FMNET->PulpitNast();
        ASSERT_GE(p.NrPrz(Nazwa), 0) << Nazwa;
        ConsoleSendCommand("MNET", std::string(1, Jak) + " " + Nazwa);
        Kroki(4);
        ConsoleSendCommand("MNET", "z " + Nazwa);
        Kroki(2);
    }
    bool Zajety(const std::string& It) {
        TMZT& m = okno->FMNET->GetMZT();
        TIntfUZ& u = okno->FMNET->GetIntfUZ();
        return m.It[static_cast<std::size_t>(u.ObjZnajdz(uzIt, It))].Zaj;
    }
    int32_t Przeb(const std::string& Nazwa) {
        TMZT& m = okno->FMNET->GetMZT();
        for (int32_t i = 0; i < m.FLiczbaPrzeb(); ++i)
            if (m.Przeb[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
        ADD_FAILURE() << "no route " << Nazwa;
        return -1;
    }

    // What the user sees: the first train's name, place and speed, the
    // entry route and its signal, and every lamp, slot lamp and slot group
    // of the desk layout by name.
    struct TScena {
        std::string Pociag;
        double X = 0.0;
        float V = 0.0f;
        bool Przebieg = false;
        bool SygnalA = false;
        std::map<std::string, int32_t> Pulpit;
        bool operator==(const TScena&) const = default;
    };
    TScena Scena() {
        TOknoGlowne& o = *okno;
        TScena s;
        EXPECT_EQ(o.FSRK->LiczbaPoc(), 1);
        if (o.FSRK->LiczbaPoc() < 1) return s;
        s.Pociag = o.FSRK->FSklady[0].nazwa;
        s.X = o.FSRK->FSklady[0].osie[0].x;
        s.V = o.FSRK->FSklady[0].v;
        s.Przebieg = o.FMNET->GetMZT().FPrzebZad(Przeb("A_D1"));
        TSRKStanSygSw a;
        o.FSRK->StanSygnSw(o.FSRK->NrSygnSw("A"), a);
        s.SygnalA = a.Zezwala;
        TPulpit& p = o.FMNET->PulpitNast();
        for (const std::string& l : CzlonekDemo("Jarzebin_E.spp")) {
            const TOUArrayOfString pola = SplitStr(l, " ", false);
            if (pola.size() < 2) continue;
            const std::string& nazwa = pola.back();
            if (pola[0] == "kn") s.Pulpit["kn " + nazwa] = p.OutKn(p.NrKn(nazwa));
            if (pola[0] == "sz") s.Pulpit["sz " + nazwa] = p.OutSz(p.NrSz(nazwa));
            if (pola[0] == "grsz") s.Pulpit["grsz " + nazwa] = p.OutGrSz(p.NrGrSz(nazwa));
        }
        return s;
    }

    TempDir k;
};

TEST_F(SessionTrialTest, ATrainEnteringOnTheEntryRouteComesBackAfterSaveCloseStartAndLoad) {
    KatalogDemo(k, "");
    std::filesystem::create_directories(k / "zapis");
    TOknoGlowne& o = Sesja();
    o.FSRK->FOstatniTick = tick;
    Kroki(2);
    // The train 60 m before A on the line from Olszanka, standing.
    int32_t odc = -1;
    for (std::size_t i = 0; i < o.FSRK->FOdc.size(); ++i)
        if (o.FSRK->FOdc[i]->Nazwa == "Ol_szl") odc = static_cast<int32_t>(i);
    ASSERT_EQ(o.FSRK->FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", odc, 297.0f, false, false, false,
                                 0.0f, 0.0f, -1.0f),
              0);
    Kroki(20);
    EXPECT_EQ(o.FSRK->FSklady[0].v, 0.0f);
    const double x0 = o.FSRK->FSklady[0].osie[0].x;

    // The entry route from A to track 1 set on the desk: A clears and the
    // train runs in until it has passed A and stands on the points.
    Przycisk('w', "sA");
    ASSERT_TRUE(o.FMNET->GetMZT().FPrzebZad(Przeb("A_D1")));
    bool wjechal = false;
    for (int32_t i = 0; i < 2000 && !wjechal; ++i) {
        Krok(300);
        wjechal = Zajety("iz1");
    }
    ASSERT_TRUE(wjechal);
    Kroki(3);
    const TScena przed = Scena();
    EXPECT_GT(przed.X, x0 + 60.0);
    EXPECT_GT(przed.V, 0.0f);
    EXPECT_TRUE(przed.Przebieg);
    EXPECT_FALSE(przed.SygnalA);
    EXPECT_EQ(przed.Pulpit.at("kn za"), 1) << "the route's release lamp";
    EXPECT_NE(przed.Pulpit.at("grsz it1"), 0) << "track 1 shown locked";

    // Saved through "Zapisz stan symulacji jako...", then the program closed.
    const std::string plik = (k / "zapis/proba.sav");
    widok.WybranyPlik = plik;
    o.MenuKlik(3);
    ASSERT_TRUE(std::filesystem::is_regular_file(plik));
    o.MenuKlik(4);
    EXPECT_EQ(widok.Zamkniecia, 1);
    okno.reset();

    // A new session of the post: nothing of the old one.
    TOknoGlowne& n = Sesja();
    n.FSRK->FOstatniTick = tick;
    Kroki(2);
    EXPECT_EQ(n.FSRK->LiczbaPoc(), 0);
    EXPECT_FALSE(n.FMNET->GetMZT().FPrzebZad(Przeb("A_D1")));

    // Loaded through "Wczytaj stan symulacji...": the same scene.
    widok.WybranyPlik = plik;
    n.MenuKlik(1);
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty());
    const TScena po = Scena();
    EXPECT_EQ(po.Pociag, "IR 1234");
    EXPECT_DOUBLE_EQ(po.X, przed.X);
    EXPECT_EQ(po.Przebieg, przed.Przebieg);
    EXPECT_EQ(po.SygnalA, przed.SygnalA);
    for (const auto& [nazwa, stan] : przed.Pulpit) EXPECT_EQ(po.Pulpit.at(nazwa), stan) << nazwa;
    EXPECT_TRUE(po == przed);

    // And the train runs on along the route into track 1.
    bool dalej = false;
    for (int32_t i = 0; i < 2000 && !dalej; ++i) {
        Krok(300);
        dalej = Zajety("it1");
    }
    EXPECT_TRUE(dalej);
}

}  // namespace
