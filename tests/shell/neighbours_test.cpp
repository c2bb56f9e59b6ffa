// The neighbour lines in the session of the demo post: TLPost made from the
// post file's lines and linked, its console pages beside the line blocks',
// the placing dialog's arrivals, its console commands, its step and its
// record in the saved state.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/draw/canvas.h"
#include "core/log.h"
#include "tests/shell/shell_support.h"

namespace neighbours_session_test {

class NeighboursSessionTest : public ShellTest {
protected:
    TOknoGlowne& Sesja() {
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "zapis");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.btnUKonfigStartClick();
        o.FSRK->FOstatniTick = tick;
        o.UstawPozycjeTempa(2);
        Krok(100);
        return o;
    }
    TempDir k;
};

TEST_F(NeighboursSessionTest, TheDemoPostsNeighboursAreMadeAndLinked) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FLPost, nullptr);
    const TLPost& lp = *o.FLPost;
    ASSERT_EQ(lp.LiczbaPostR(), 2);
    ASSERT_EQ(lp.LiczbaPostD(), 1);
    EXPECT_EQ(lp.NazwaPostR(0), "Olszanka");
    EXPECT_EQ(lp.Nazwa2PostR(1), "Bz");
    // Olszanka's track has a BLC block of kind "pr" (code 1), Brzezie's an
    // Eac line of kind "sz" (one section, negative; code 2).
    EXPECT_EQ(lp.PostR(0)->Tory(), "1,0,1,0,1");
    EXPECT_EQ(lp.PostR(1)->Tory(), "1,0,-1,0,2");
    EXPECT_EQ(lp.VWyjToru(1, 0), 60);
    // Each station's track ends at its boundary joint; its line block is
    // the whole block named after that joint, whose far end it works.
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Styk, o.FSRK->NrStyk("OL_JR"));
    EXPECT_GE(lp.PostyR()[1].Tory[0].Styk, 0);
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Blok, o.FLBL->BlokZnajdz("OL_JR"));
    EXPECT_EQ(lp.PostyR()[1].Tory[0].Blok, o.FLBL->BlokZnajdz("JR_BZ"));
    EXPECT_EQ(o.FLBL->BlokTyp(lp.PostyR()[0].Tory[0].Blok), 2);
    EXPECT_EQ(o.FLBL->BlokTyp(lp.PostyR()[1].Tory[0].Blok), 9);
    // The crossing keeper's devices are the layout's.
    ASSERT_EQ(lp.Urzadzenia().size(), 3u);
    for (const TLPUrzadzenie& u : lp.Urzadzenia()) EXPECT_GE(u.Nr, 0) << u.Nazwa;
    // The conversation model names the lines after the stations and leaves
    // them to the neighbour lines.
    ASSERT_EQ(o.FMLTR->Lacza().size(), 2u);
    EXPECT_EQ(o.FMLTR->Lacza()[0].Nazwa, "Olszanka");
    EXPECT_EQ(o.FMLTR->Lacza()[1].Nazwa, "Brzezie");
    EXPECT_TRUE(o.FMLTR->OnLPNadTel);
    // The placing dialog offers arrivals from both stations on track 1.
    std::vector<std::string> kierunki;
    for (const TPSTUTor& t : o.FPSTeren->FormaUstaw().Kierunki())
        kierunki.push_back(t.kierunek + "/" + t.kier + "/" + t.tor + "/" + t.torKlucz);
    EXPECT_EQ(kierunki, (std::vector<std::string>{"Olszanka/Ol/1/OL_JR", "Brzezie/Bz/1/JR_BZ"}));
}

TEST_F(NeighboursSessionTest, ConsolePagesKeepTheLineBlocksFirst) {
    TOknoGlowne& o = Sesja();
    const TOUArrayOfString& strony = o.FKonsola->StateModules();
    for (const char* s : {"Ol", "Olszanka", "Bz", "Brzezie", "Dąbrowa"})
        EXPECT_TRUE(std::find(strony.begin(), strony.end(), s) != strony.end()) << s;
    TOUCanvas bmp(100, 100);
    widok.RysowaneBlokady.clear();
    o.sDebugConsoleDrawRequest("OL_JR", bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowaneBlokady, std::vector<int32_t>{o.FLBL->BlokZnajdz("OL_JR")});
    o.sDebugConsoleDrawRequest("Ol", bmp, 0, 0, false);
    o.sDebugConsoleDrawRequest("Olszanka", bmp, 0, 0, false);
    o.sDebugConsoleDrawRequest("Dąbrowa", bmp, 0, 0, false);
    o.sDebugConsoleDrawRequest("Nikt", bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowanePosty, (std::vector<std::string>{"Ol", "Olszanka", "Dąbrowa"}));
}

TEST_F(NeighboursSessionTest, ConsoleCommandsAreCarriedOutInTheStep) {
    TOknoGlowne& o = Sesja();
    const size_t przed = OUDebugLog().Items().size();
    ConsoleSendCommand("LPost", "?");
    ConsoleSendCommand("LPost", "przyjazd Olszanka 1 12345");
    Krok(100);
    bool pomoc = false;
    for (size_t i = przed; i < OUDebugLog().Items().size(); ++i)
        pomoc = pomoc || (OUDebugLog().Items()[i].Category == "LPost" &&
                          OUDebugLog().Items()[i].Text.rfind("\"LPost przyjazd", 0) == 0);
    EXPECT_TRUE(pomoc);
    const auto& q = o.FLPost->PostR(0)->Stan();
    const bool jest = std::any_of(q.KolejkaOdj.begin(), q.KolejkaOdj.end(), [](const TPRPoc& p) {
                          return p.Numer == "12345";
                      }) ||
                      std::any_of(q.TorySzl.begin(), q.TorySzl.end(), [](const TPRTor& t) {
                          return std::any_of(t.Pociagi.begin(), t.Pociagi.end(),
                                             [](const TPRPoc& p) { return p.Numer == "12345"; });
                      });
    EXPECT_TRUE(jest);
}

TEST_F(NeighboursSessionTest, TheStateRoundTripsThroughTheSavedFile) {
    TOknoGlowne& o = Sesja();
    o.FLPost->R2KDodaj("LO", "1");
    o.FLPost->PowtTelDodaj("12345", "");
    o.ZapiszPlikStanu(k / "a.sav");
    TMemoryStream przed;
    o.FLPost->ZapisStanu(przed);
    o.FLPost->R2KUsun("LO", "1");
    o.FLPost->PowtTelKasuj();
    ASSERT_TRUE(o.WczytajPlikStanu(k / "a.sav", true, true));
    TMemoryStream po;
    o.FLPost->ZapisStanu(po);
    EXPECT_EQ(po.Bytes(), przed.Bytes());
    EXPECT_TRUE(o.FLPost->R2KJest("LO", "1"));
}

// The crossing keeper Dąbrowa closes its crossing P1 (x 25 on the line
// towards Olszanka) for a train either way, from its approach point on,
// and opens it once the train has passed, not by the time-out after which
// it gives a lost train up.
TEST_F(NeighboursSessionTest, TheCrossingKeeperClosesForATrainEitherWayAndOpensBehindIt) {
    TOknoGlowne& o = Sesja();
    TSRK& m = *o.FSRK;
    o.UstawPozycjeTempa(5);  // 10x
    const int32_t rg = m.NrRg("Db_P1_rgP");
    ASSERT_GE(rg, 0);
    const struct {
        const char* Nazwa;
        const char* Strona;  // the keeper's direction
        bool DoOlszanki;
    } przypadki[] = {{"99101", "N", false}, {"99102", "P", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // From Olszanka: in at the joint, towards the entry signal A at
        // stop. Towards Olszanka: an engine behind A, out at the joint.
        int32_t n = -1;
        if (p.DoOlszanki) {
            int32_t odc = -1;
            for (std::size_t i = 0; i < m.FOdc.size(); ++i)
                if (m.FOdc[i]->Nazwa == "z1a") odc = static_cast<int32_t>(i);
            n = m.FUtworzPoc(p.Nazwa, "SM42,4,1", "", "", odc, 13.0f, true, false, false, 40.0f, 40.0f, -1.0f);
        } else {
            n = m.DodajPoc(p.Nazwa, "SM42,4,1,wagony tow.,6,0", "", "", "", false, false, false, false,
                           m.NrStyk("OL_JR"), 40.0f, 40.0f, -1.0f);
        }
        ASSERT_GE(n, 0);
        const std::size_t log = OUDebugLog().Items().size();
        // Closed before the train's head reaches the crossing, open again
        // once all of it is past, both within two minutes.
        double zamkniety = -1, otwarty = -1, naPrzejezdzie = -1, minal = -1;
        for (int32_t k = 0; k < 2000 && otwarty < 0; ++k) {
            Krok(100);
            const double t = m.Czas();
            const bool zam = !m.RgOtwarta(rg);
            if (zam && zamkniety < 0) zamkniety = t;
            if (!zam && zamkniety >= 0) otwarty = t;
            const int32_t i = m.NrPoc(p.Nazwa, false);
            if (i < 0) {
                if (minal < 0) minal = t;
                continue;
            }
            const std::vector<TSRKOs>& osie = m.FSklady[static_cast<std::size_t>(i)].osie;
            const auto przed = [&](const TSRKOs& a) { return p.DoOlszanki ? a.x > 25 : a.x < 25; };
            if (naPrzejezdzie < 0 && !przed(osie.front())) naPrzejezdzie = t;
            if (minal < 0 && !przed(osie.front()) && !przed(osie.back())) minal = t;
        }
        ASSERT_GE(zamkniety, 0) << "never closed";
        ASSERT_GE(naPrzejezdzie, 0);
        ASSERT_GE(minal, 0);
        ASSERT_GE(otwarty, 0) << "never opened";
        EXPECT_LT(zamkniety, naPrzejezdzie);
        EXPECT_GT(otwarty, minal);
        EXPECT_LT(otwarty - minal, 2.0 / 1440);
        std::vector<std::string> wpisy;
        for (std::size_t i = log; i < OUDebugLog().Items().size(); ++i)
            if (OUDebugLog().Items()[i].Category == "PostD") wpisy.push_back(OUDebugLog().Items()[i].Text);
        EXPECT_NE(std::find(wpisy.begin(), wpisy.end(), std::string("Db: Zbl ") + p.Nazwa + " " + p.Strona),
                  wpisy.end())
            << ::testing::PrintToString(wpisy);
        EXPECT_NE(std::find(wpisy.begin(), wpisy.end(), std::string("Db: Przej ") + p.Nazwa), wpisy.end())
            << ::testing::PrintToString(wpisy);
        EXPECT_EQ(std::find(wpisy.begin(), wpisy.end(), std::string("Db: ") + p.Nazwa + " TimeOut"), wpisy.end());
        if (m.NrPoc(p.Nazwa, false) >= 0) m.UsunPoc(m.NrPoc(p.Nazwa, false));
    }
}

}  // namespace neighbours_session_test
