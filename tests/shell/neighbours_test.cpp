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
    EXPECT_EQ(lp.PostR(0)->Tory(), "1,0,1,0,0");
    EXPECT_EQ(lp.VWyjToru(1, 0), 60);
    // Each station's track ends at its boundary joint; "t" tracks have no
    // line block.
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Styk, o.FSRK->NrStyk("OL_JR"));
    EXPECT_GE(lp.PostyR()[1].Tory[0].Styk, 0);
    EXPECT_EQ(lp.PostyR()[0].Tory[0].Blok, -1);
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
    o.sDebugConsoleDrawRequest("Ol", bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowaneBlokady, std::vector<int32_t>{o.FLBL->BlokZnajdz("Ol")});
    o.sDebugConsoleDrawRequest("Olszanka", bmp, 0, 0, false);
    o.sDebugConsoleDrawRequest("Dąbrowa", bmp, 0, 0, false);
    o.sDebugConsoleDrawRequest("Nikt", bmp, 0, 0, false);
    EXPECT_EQ(widok.RysowanePosty, (std::vector<std::string>{"Olszanka", "Dąbrowa"}));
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

}  // namespace neighbours_session_test
