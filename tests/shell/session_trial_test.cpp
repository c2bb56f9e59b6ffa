// A session of each demo post tried as its user would: a train placed
// before the entry signal A, the entry route set on the desk, the train let
// run; the session saved through the menu, the program closed, a new
// session started and the state loaded through the menu, which brings back
// the same scene: the train where it was, the route and every lamp of the
// desk. The table-interlocking post and its route-interlocking variant go
// through the same trial.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/console.h"
#include "core/text_pl.h"
#include "tests/shell/shell_support.h"

namespace session_trial_test {

namespace {

// What differs between the two posts: the archive, the desk's console
// prefix and where the desk keeps the entry route from A.
struct TPosterunekProby {
    const char* Post;
    const char* Prefiks;
    bool (*PrzebiegA)(TOknoGlowne&);
    // A lamp the desk lights while the route is held (none on the route desk).
    const char* LampaPrzebiegu;
};

bool PrzebiegTablicowy(TOknoGlowne& o) {
    TMZT& m = o.FMNET->GetMZT();
    for (int32_t i = 0; i < m.FLiczbaPrzeb(); ++i)
        if (m.Przeb[static_cast<std::size_t>(i)].Nazwa == "A_D1") return m.FPrzebZad(i);
    ADD_FAILURE() << "no route A_D1";
    return false;
}

bool PrzebiegPrzebiegowy(TOknoGlowne& o) {
    const TMZG& m = o.FMNEG->GetMZG();
    const TMZGStanSygn a = m.FStanSygn(m.FNrSygn("A"));
    return a.UtwP && a.UtwPoc;
}

class SessionTrialTest : public ShellTest, public ::testing::WithParamInterface<TPosterunekProby> {
protected:
    const TPosterunekProby& P() const { return GetParam(); }

    TOknoGlowne& Sesja() {
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", P().Post});
        EXPECT_NE(o.ModulPulpitu(), nullptr);
        return o;
    }
    void Kroki(int32_t Ile) {
        for (int32_t i = 0; i < Ile; ++i) Krok(300);
    }
    // A desk button worked as the console does it, held for a second.
    void Przycisk(char Jak, const std::string& Nazwa) {
        ASSERT_GE(okno->ModulPulpitu()->PulpitNast().NrPrz(Nazwa), 0) << Nazwa;
        ConsoleSendCommand(P().Prefiks, std::string(1, Jak) + " " + Nazwa);
        Kroki(4);
        ConsoleSendCommand(P().Prefiks, "z " + Nazwa);
        Kroki(2);
    }
    // Axles in the field's track section of that name.
    bool Zajety(const std::string& It) {
        const int32_t n = okno->FSRK->NrIt(It);
        EXPECT_GE(n, 0) << It;
        return n >= 0 && !okno->FSRK->ItWolny(n);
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
        s.Przebieg = P().PrzebiegA(o);
        TSRKStanSygSw a;
        o.FSRK->StanSygnSw(o.FSRK->NrSygnSw("A"), a);
        s.SygnalA = a.Zezwala;
        TPulpit& p = o.ModulPulpitu()->PulpitNast();
        TOUArrayOfString uklad;
        EXPECT_TRUE(LoadResourceText(DaneDemo() + "post", std::string(P().Post) + ".ors",
                                     std::string(P().Post) + ".spp", false, 2, uklad));
        for (const std::string& l : uklad) {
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

TEST_P(SessionTrialTest, ATrainEnteringOnTheEntryRouteComesBackAfterSaveCloseStartAndLoad) {
    KatalogDemo(k, "");
    const std::string archiwum = "post/" + std::string(P().Post) + ".ors";
    if (!std::filesystem::exists(k / archiwum)) std::filesystem::copy_file(DaneDemo() + archiwum, k / archiwum);
    std::filesystem::create_directories(k / "zapis");
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.ModulPulpitu(), nullptr);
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
    ASSERT_TRUE(P().PrzebiegA(o));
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
    if (P().LampaPrzebiegu != nullptr) {
        EXPECT_EQ(przed.Pulpit.at(P().LampaPrzebiegu), 1) << "the route's release lamp";
    }
    EXPECT_NE(przed.Pulpit.at("grsz it1"), 0) << "track 1 shown locked";

    // Saved through "Zapisz stan symulacji jako...", then the program closed.
    const std::string plik = (k / "zapis/proba.sav");
    widok.WybranyPlik = plik;
    o.MenuKlik(3);
    ASSERT_TRUE(std::filesystem::is_regular_file(plik));
    o.MenuKlik(4);
    EXPECT_EQ(widok.Zamkniecia, 1);
    okno.reset();
    OUORSCloseAll();

    // A new session of the post: nothing of the old one.
    TOknoGlowne& n = Sesja();
    ASSERT_NE(n.ModulPulpitu(), nullptr);
    n.FSRK->FOstatniTick = tick;
    Kroki(2);
    EXPECT_EQ(n.FSRK->LiczbaPoc(), 0);
    EXPECT_FALSE(P().PrzebiegA(n));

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

INSTANTIATE_TEST_SUITE_P(DemoPosts, SessionTrialTest,
                         ::testing::Values(TPosterunekProby{"Jarzebin_E", "MNET", PrzebiegTablicowy, "kn za"},
                                           TPosterunekProby{"JarzebinG_E", "MNEG", PrzebiegPrzebiegowy, nullptr}),
                         [](const ::testing::TestParamInfo<TPosterunekProby>& i) { return std::string(i.param.Post); });

}  // namespace

}  // namespace session_trial_test
