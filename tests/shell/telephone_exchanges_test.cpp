// The exchanges of the conversations that are not the switchboard window:
// the desk switchboard of the route variant's ".kte" and the touch-screen
// telephone module of a post's configuration, with the server's line
// states reaching the module.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state_stream.h"
#include "telephony/tel_dgte.h"
#include "tests/shell/shell_support.h"

namespace telephone_exchanges_test {

class TelephoneExchangesTest : public ShellTest {
protected:
    void Start(TOknoGlowne& o) {
        ASSERT_NE(o.FSRK, nullptr);
        o.FSRK->FOstatniTick = tick;
        o.UstawPozycjeTempa(2);
        Krok(100);
    }
    TempDir k;
};

// The module's window without widgets: its form is a placeholder in Forms.
class TOknoDGTTestowe : public TDGTWidok {
public:
    explicit TOknoDGTTestowe(TSimMdTelDGTBase& M) { M.Forms.push_back(nullptr); }
    int32_t Szerokosc() const override { return 1024; }
    int32_t Wysokosc() const override { return 768; }
    void Odswiez(bool /*Pelne*/) override {}
};

TEST_F(TelephoneExchangesTest, TheRouteVariantTelephonesThroughItsDeskSwitchboard) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "JarzebinG_E"});
    Start(o);
    EXPECT_EQ(o.FCentralkaSLK, nullptr);
    ASSERT_NE(o.FCentralkaKTE, nullptr);
    ASSERT_NE(o.FMLTR, nullptr);
    EXPECT_TRUE(o.FMLTR->Powiazany());
    EXPECT_EQ(o.FMLTR->Lacza()[0].Nazwa, "Olszanka");
    EXPECT_EQ(o.FModulTel, nullptr);
    // The key of "Olszanka": its lamp lights and the handset lifts half a
    // second later.
    TCentralkaKTE& c = *o.FCentralkaKTE;
    c.Wcisniety(1, c.Lacza()[0].Klawisz);
    c.Zwolniony(1, c.Lacza()[0].Klawisz);
    for (int i = 0; i < 6; ++i) Krok(100);
    EXPECT_EQ(o.FMLTR->Lacze(), 0);
    EXPECT_TRUE(c.Podniesiona());
    // The server's line states do not reach the desk switchboard.
    o.OdbierzKomunikat(KomunikatStanuLinii(1, 2));
    EXPECT_FALSE(c.Lacza()[1].Dzwoni);
    // Saved with the state.
    std::filesystem::create_directories(k / "zapis");
    o.ZapiszPlikStanu(k / "zapis/a.sav");
    c.Wcisniety(1, c.Lacza()[0].Klawisz);
    c.Zwolniony(1, c.Lacza()[0].Klawisz);
    EXPECT_FALSE(c.Lacza()[0].Polaczone);
    ASSERT_TRUE(o.WczytajPlikStanu(k / "zapis/a.sav", true, false));
    EXPECT_TRUE(c.Lacza()[0].Polaczone);
}

TEST_F(TelephoneExchangesTest, WithoutASwitchboardThePostsTelephoneModuleIsTheExchange) {
    RejestrujTelDGTE();
    DGTPlatforma().Okno = [](TSimMdTelDGTBase& M) -> std::unique_ptr<TDGTWidok> {
        return std::make_unique<TOknoDGTTestowe>(M);
    };
    PrzygotujPosterunek(k, "Test_E",
                        {Czlonek("Test_E.cfg", {"info postID=Test_E ver=3", "simModule TelDGTE tel w=8 h=4",
                                                "line 0 0 LO Olszanka", "line 1 0 LB Brzezie rSyg=._"}),
                         Czlonek("Test_E.kfp", {"post Testowo"}), Czlonek("Test_E.utr", CzlonekDemo("Jarzebin_E.utr"))},
                        "POST/Test_E");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Test_E"});
    Start(o);
    ASSERT_NE(o.FModulTel, nullptr);
    ITel& t = *o.FModulTel;
    // The conversation model takes the module's lines.
    EXPECT_TRUE(o.FMLTR->Powiazany());
    EXPECT_EQ(o.FMLTR->NazwaLacza(1), "LB");
    // Kind 81: 0 and 1 the far end joins and leaves; 2 presses, 3 releases
    // (pressing first when the key is up).
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 0));
    EXPECT_TRUE(t.LineRemoteActive(0));
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 3));
    EXPECT_FALSE(t.LineRemoteKey(0));
    EXPECT_TRUE(dynamic_cast<TSimMdTelDGTBase&>(t.AsSimModule()).LineList().ObjByID(0)->Ringing);
    o.OdbierzKomunikat(KomunikatStanuLinii(1, 2));
    EXPECT_TRUE(t.LineRemoteKey(1));
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 1));
    EXPECT_FALSE(t.LineRemoteActive(0));
    // With "-t vt" a release also lifts and lays the handset.
    t.SetEnabled(true);
    auto& m = dynamic_cast<TSimMdTelDGTBase&>(t.AsSimModule());
    for (TDGTButton* b : m.Buttons()) {
        if (b->Line != nullptr && b->Line->NrID == 1) m.KeyPressed(*b);
    }
    ASSERT_TRUE(t.LineConnected(1));
    o.FTel = "vt";
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 3));
    EXPECT_FALSE(t.LineConnected(1));
    EXPECT_TRUE(t.GetEnabled());
    // The conversation model saw the connection and its release.
    EXPECT_EQ(o.FMLTR->Lacze(), -1);
    DGTPlatforma() = {};
    TORVASimModuleFactory::UnregisterBuiltInType(TORVASimModuleFactory::TypeTelDGTE);
}

}  // namespace telephone_exchanges_test
