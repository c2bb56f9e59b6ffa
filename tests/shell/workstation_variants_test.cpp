// The demo post's three workstation variants (EB3, EB300, C900) played as a
// dispatcher meets them. Each has the relay post's telephones: started from
// the start panel with the demo timetable and the automatic route setting
// on, the neighbours call on the switchboard for the morning's first trains,
// the dispatcher gives them the way, and the trains come in to the station.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/resources.h"
#include "core/utils.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "telephony/centralka_slk.h"
#include "telephony/formltr.h"
#include "telephony/mltr.h"
#include "tests/shell/shell_support.h"

namespace workstation_variants_test {

namespace {

constexpr double kMinuta = 1.0 / 1440;
// Positions along x (metres) of the entry signals A and B.
constexpr double kWjazdA = 387.0;
constexpr double kWjazdB = 814.0;

// The variants: their post, the title the start panel lists them by.
struct TWariant {
    const char* Post;
    const char* Tytul;
};
void PrintTo(const TWariant& W, std::ostream* Os) { *Os << W.Post; }
const TWariant kWarianty[] = {
    {"JarzebinK_EB3", "Jarzębin (stanowisko EB3)"},
    {"JarzebinK_EB300", "Jarzębin (stanowisko EB300)"},
    {"JarzebinK_C900", "Jarzębin (stanowisko C900)"},
};

class WorkstationVariants : public ShellTest, public ::testing::WithParamInterface<TWariant> {
protected:
    // Commands the last step left queued go with the session.
    void TearDown() override
    {
        std::string a;
        while (!ConsoleCmdQueue().Items().empty()) {
            const std::string prefiks = ConsoleCmdQueue().Items().front().Prefix;
            ConsoleCmdQueue().Pop(prefiks, a);
        }
        ShellTest::TearDown();
    }

    // The start panel: the variant, the demo timetable, 06:00 on Monday,
    // the user's settings without faults, delays or extra traffic.
    TOknoGlowne& StartZPanelu()
    {
        std::ofstream(KatalogSesji(DaneDemo()) + "/orva.ini", std::ios::binary)
            << "[Ustawienia]\r\nUsterki=0\r\nOpoznienia=0\r\nRuchDod=0\r\nPotwTel=0\r\n";
        TOknoGlowne& o = Uruchom(DaneDemo(), {});
        EXPECT_NE(o.FPKonfig, nullptr);
        TKontrolkiPKonfig& c = o.FPKonfig->Kontrolki();
        const auto wybierz = [](TListaPKonfig& l, const std::string& t) {
            const auto i = std::find(l.Pozycje.begin(), l.Pozycje.end(), t);
            ASSERT_NE(i, l.Pozycje.end()) << t;
            l.Indeks = static_cast<int32_t>(i - l.Pozycje.begin());
        };
        wybierz(c.Posterunki, GetParam().Tytul);
        o.FPKonfig->PostZmiana();
        wybierz(c.Rozklady, "Jarzębin, rozkład przykładowy");
        o.FPKonfig->RJZmiana();
        wybierz(c.StartOd, "06:00 (Pn)");
        o.FPKonfig->StartOdZmiana();
        o.Kontrolki().edtPKonfigDyzurny = "Zając";
        o.btnPKonfigStartClick();
        EXPECT_NE(o.FStanowisko, nullptr);
        ShowQueuedMsgBoxes();
        okienka.Okienka.clear();
        o.FSRK->FOstatniTick = tick;
        return o;
    }

    // An item of the telephone's list said with the train number.
    void Powiedz(int32_t Pozycja, const std::string& Numer)
    {
        TFormLTR& f = okno->FMLTR->Okno();
        f.cbTelNumer.Tekst = Numer;
        f.cbTelOpis.Tekst = "";
        f.edtTelTor.Tekst = "";
        f.edtTelGodz.Tekst = "";
        okno->FMLTR->sPrzyciskTel(Pozycja);
    }

    // The dispatcher at the switchboard, once a step: a ringing line is
    // taken by its key and answered, a neighbour asking whether the way is free for a
    // train is told it is ("Droga wolna"), a report is acknowledged
    // ("Przyjąłem"); with nothing left to say the call is ended and the
    // line put down by its key again.
    void Telefon()
    {
        TCentralkaSLK& c = *okno->FCentralkaSLK;
        TMLTR& m = *okno->FMLTR;
        const TLogRozmow& log = m.Okno().Log(false);
        if (logi_ > log.size()) logi_ = 0;
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        static const std::regex raport("(Olszanka|Brzezie): Poci\\S* (\\S+) (odjecha|przyjecha)");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            std::smatch w;
            if (std::regex_search(l, w, zpoz)) {
                Pytania.insert(std::string(w[1]) + " " + std::string(w[2]));
                odpowiedzi_.push_back({5, w[2]});
            } else if (std::regex_search(l, w, raport)) {
                odpowiedzi_.push_back({2, ""});
            }
        }
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ < 0) {
            for (int32_t i = 0; i < c.LiczbaLaczy(); ++i) {
                if (!c.Lacza()[static_cast<std::size_t>(i)].Dzwoni) continue;
                Dzwonily.insert(c.NazwaLacza(i));
                c.PrzyciskLacza(i);
                lacze_ = i;
                koniec_ = false;
                // The call taken with the post's name.
                odpowiedzi_.insert(odpowiedzi_.begin(), {1, ""});
                czekaj_ = 3;
                return;
            }
            return;
        }
        if (!odpowiedzi_.empty()) {
            Powiedz(odpowiedzi_.front().first, odpowiedzi_.front().second);
            odpowiedzi_.erase(odpowiedzi_.begin());
            czekaj_ = 4;
        } else if (!koniec_) {
            Powiedz(51, "");
            koniec_ = true;
            czekaj_ = 3;
        } else {
            c.PrzyciskLacza(lacze_);
            lacze_ = -1;
            czekaj_ = 2;
        }
    }

    // Steps of 2 s of simulated time (factor 100) until Do, the dispatcher
    // at the telephone; where each train first stood still in the station.
    void Przebieg(double Do)
    {
        TOknoGlowne& o = *okno;
        for (int32_t n = 0; n < 20000 && o.FSRK->Czas() < Do; ++n) {
            if (o.Kontrolki().tbrSymTempo != 8) o.UstawPozycjeTempa(8);
            Krok(20);
            Telefon();
            ShowQueuedMsgBoxes();
            okienka.Okienka.clear();
            for (const TSRKSklad& t : o.FSRK->FSklady) {
                if (t.osie.empty() || t.v != 0.0f || Postoje.count(t.nazwa)) continue;
                const double x = t.osie[0].x;
                if (x > kWjazdA + 30 && x < kWjazdB - 30) Postoje[t.nazwa] = t.osie[0].y;
            }
        }
    }

    std::set<std::string> Dzwonily;          // the lines that rang
    std::set<std::string> Pytania;           // "neighbour train" asked for
    std::map<std::string, double> Postoje;   // train -> y where it stood in the station

private:
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;
    bool koniec_ = false;
    int32_t czekaj_ = 0;
    std::vector<std::pair<int32_t, std::string>> odpowiedzi_;
};

// The switchboard window of every variant is the relay post's: the same
// member in its archive, the same lines in the session.
TEST_P(WorkstationVariants, HasTheRelayPostsSwitchboard)
{
    TOUArrayOfString jr;
    TOUArrayOfString wariant;
    ASSERT_TRUE(LoadResourceText(DaneDemo() + "post", "Jarzebin_E.ors", "Jarzebin_E.slk", false, 0, jr));
    const std::string post = GetParam().Post;
    ASSERT_TRUE(LoadResourceText(DaneDemo() + "post", post + ".ors", post + ".slk", false, 0, wariant));
    EXPECT_EQ(wariant, jr);

    TOknoGlowne& o = StartZPanelu();
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    std::vector<std::string> lacza;
    for (int32_t i = 0; i < o.FCentralkaSLK->LiczbaLaczy(); ++i)
        lacza.push_back(o.FCentralkaSLK->NazwaLacza(i) + " " + o.FCentralkaSLK->OpisLacza(i));
    EXPECT_EQ(lacza, (std::vector<std::string>{"LO Olszanka", "LB Brzezie"}));
    ASSERT_NE(o.FMLTR, nullptr);
    EXPECT_TRUE(o.FMLTR->Powiazany());
}

// The morning's first trains, 31101 from Olszanka (06:27 on track 1) and
// 31102 from Brzezie (06:26 on track 2): each neighbour calls to ask for the
// way, is given it, sends its train, and the automatic route setting takes
// it in onto its track, where it stops.
TEST_P(WorkstationVariants, TheNeighboursCallAndTheFirstTrainsComeIn)
{
    TOknoGlowne& o = StartZPanelu();
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    ConsoleSendCommand("ANP", "wlacz");
    RandSeed(109);
    const double dzien = std::floor(o.FSRK->Czas());
    Przebieg(dzien + 6 * 60 * kMinuta + 29 * kMinuta);
    EXPECT_EQ(Dzwonily, (std::set<std::string>{"LO", "LB"}));
    EXPECT_TRUE(Pytania.count("Olszanka 31101")) << ::testing::PrintToString(Pytania);
    EXPECT_TRUE(Pytania.count("Brzezie 31102")) << ::testing::PrintToString(Pytania);
    // On their timetable tracks: track 1 along y 0, track 2 along y 5.
    ASSERT_TRUE(Postoje.count("31101")) << ::testing::PrintToString(Postoje);
    EXPECT_NEAR(Postoje["31101"], 0.0, 1.0);
    ASSERT_TRUE(Postoje.count("31102")) << ::testing::PrintToString(Postoje);
    EXPECT_NEAR(Postoje["31102"], 5.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Warianty, WorkstationVariants, ::testing::ValuesIn(kWarianty),
                         [](const auto& i) { return std::string(i.param.Post).substr(10); });

}  // namespace

}  // namespace workstation_variants_test
