// The desk switchboard's panel pictures and the touch-screen telephone's
// face, painted from the archives of the build's data root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/globals.h"
#include "core/messages.h"
#include "desks/relay/draw/pulpit_obraz.h"
#include "telephony/draw/centralka_kte_rysunek.h"
#include "telephony/draw/tel_dgte_rysunek.h"
#include "tests/support/qt_env.h"

namespace kte_dgte_rysunek_test {

class KTERysunekTest : public ::testing::Test {
protected:
    // The picture hook goes in first, so it is already set whenever the switchboard asks for a
    // panel's graphics after taking its folder and configuration.
    void SetUp() override {
        EnsureQtApp();
        KTEPlatforma().Grafika = [](TCentralkaKTE& C, int32_t i, TPulpit& P) { return GrafikaPaneluKTE(C, i, P); };
        c.UstawFolder(std::string(ORVA_BUILD_DATA) + "/app");
        c.WczytajKonfig({"lacze LO \"Olszanka\" 0 0"});
    }
    // The hooks are shared by the whole process. Assigning an empty value clears them, so that no
    // later test paints through this one's lambda.
    void TearDown() override { KTEPlatforma() = {}; }
    TCentralkaKTE c;
};

TEST_F(KTERysunekTest, ThePanelsAreFilledWithTheHousingAndTheHandsetHasTwoFrames) {
    // The cast gives null when the panel holds another kind of picture, and the assertion then
    // ends the test before the pointer is used.
    auto* lewy = dynamic_cast<TPulpitObraz*>(&c.Panel(0)->Grafika());
    ASSERT_NE(lewy, nullptr);
    EXPECT_EQ(lewy->Tlo().width(), 210);
    EXPECT_EQ(lewy->Tlo().height(), 536);
    EXPECT_EQ(QColor(lewy->Tlo().pixel(2, 2)), QColor(98, 127, 100));
    // The add-on picture: the lamps' 40 columns and the handset twice.
    EXPECT_EQ(lewy->Dodatki().width(), 40 + 2 * 128);
    EXPECT_EQ(lewy->Dodatki().height(), 505);
    // Frame 0 shows the handset (dark), frame 1 the housing under it.
    EXPECT_LT(qGray(lewy->Dodatki().pixel(40 + 64, 320)), 60);
    // The same point as in the frame 0 check, one frame further right: x = 40 + 64 = 104 there and
    // 40 + 128 + 64 = 232 here.
    EXPECT_EQ(QColor(lewy->Dodatki().pixel(40 + 128 + 64, 320)), QColor(98, 127, 100));
    auto* srodek = dynamic_cast<TPulpitObraz*>(&c.Panel(1)->Grafika());
    ASSERT_NE(srodek, nullptr);
    EXPECT_EQ(srodek->Tlo().width(), 250);
}

TEST_F(KTERysunekTest, PlatesShrinkFromSevenToFourPointsToFit42Pixels) {
    TOUCanvas k(100, 100);
    EXPECT_EQ(PunktyTablicyKTE(k, "Olsz.", ""), 7);
    // The width is measured with the font that the call above left in k, so the two lines cannot
    // be swapped.
    EXPECT_LE(k.TextWidth("Olsz."), 42);
    const int32_t pt = PunktyTablicyKTE(k, "Olszanka", "Zachodnia-Wsch.");
    EXPECT_LT(pt, 7);
    // Both lines of a plate share one size. It either lets both fit in 42 pixels or has reached
    // the lower limit of 4, where a text may still be too wide.
    EXPECT_TRUE(pt == 4 || (k.TextWidth("Olszanka") <= 42 && k.TextWidth("Zachodnia-Wsch.") <= 42));
    EXPECT_EQ(PunktyTablicyKTE(k, "Bardzo długa nazwa", ""), 4);
}

class DGTERysunekTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        folder = GFolderApp;
        // The application folder is a global, so the value found here is kept and put back in
        // TearDown for the tests that follow.
        GFolderApp = std::string(ORVA_BUILD_DATA) + "/app";
    }
    void TearDown() override { GFolderApp = folder; }
    // The texts drawn on a full repaint of a W x 768 buffer.
    std::vector<std::string> Teksty(TSimMdTelDGTE& M, int32_t W) {
        TOUCanvas c(W, 768);
        std::vector<TOUCanvasCall> w;
        c.Recorder = &w;
        // Keys are laid out for the width under test and marked dirty on every call, because the
        // same model is painted at several widths and must not keep the previous layout.
        for (TDGTButton* k : M.Buttons()) {
            M.LayOut(*k, W, 768);
            k->Dirty = true;
        }
        // A fresh memory for each call, so nothing remembered from an earlier painting can
        // suppress a text.
        TPamiecDGTE p;
        RysujDGTE(c, M, true, p);
        std::vector<std::string> t;
        for (const TOUCanvasCall& x : w) {
            if (x.Kind == TOUCanvasCall::ckText) t.push_back(x.Text);
        }
        return t;
    }
    std::string folder;
};

TEST_F(DGTERysunekTest, TheWorkstationTextFrom821PixelsAndTheDateOnlyWhenWide) {
    TSimMdTelDGTE m;
    m.CfgLines = {"line 0 0 LO Olszanka"};
    // A fixed clock: the date string stays the same while the model is painted at the different
    // widths.
    m.Czas = [] { return 45000.5; };
    m.LoadData();
    m.Update(0, 0);
    // An empty date would make the two checks for it below say nothing about the width.
    ASSERT_FALSE(m.ShownDate().empty());
    const std::string stanowisko = GetTextNoParams("DGT.Workstation", false) + " 1.15.30.00";
    // Matches a whole recorded text, so a label drawn in several pieces would not be found.
    const auto ma = [](const std::vector<std::string>& T, const std::string& S) {
        return std::find(T.begin(), T.end(), S) != T.end();
    };
    EXPECT_FALSE(ma(Teksty(m, 820), stanowisko));
    EXPECT_TRUE(ma(Teksty(m, 821), stanowisko));
    EXPECT_TRUE(ma(Teksty(m, 821), m.ShownDate()));
    EXPECT_FALSE(ma(Teksty(m, 799), m.ShownDate()));
    // An empty grid cell shows "-"; the group keys their "F".
    EXPECT_TRUE(ma(Teksty(m, 1280), "-"));
    EXPECT_TRUE(ma(Teksty(m, 1280), "F"));
}

// In state 2 the colour follows Lit: grey while it is off and the green of state 1 while it is on.
// The second argument turns a key in its initial state blue.
TEST(DGTEKolory, KeyColoursFollowTheirStates) {
    TDGTButton k(dkLine, "a", 0, 0, nullptr, "", "", true);
    EXPECT_EQ(KolorKlawiszaDGTE(k, false), RGBToColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(KolorKlawiszaDGTE(k, true), RGBToColor(0, 0, 0xB0));
    k.State = 1;
    EXPECT_EQ(KolorKlawiszaDGTE(k, false), RGBToColor(0x80, 0xE0, 0));
    k.State = 2;
    EXPECT_EQ(KolorKlawiszaDGTE(k, false), RGBToColor(0xD0, 0xD0, 0xD0));
    k.Lit = true;
    EXPECT_EQ(KolorKlawiszaDGTE(k, false), RGBToColor(0x80, 0xE0, 0));
    TDGTButton g(dkGroup, "a", 0, 0, nullptr, "", "", true);
    g.State = 3;
    g.Lit = true;
    EXPECT_EQ(KolorKlawiszaDGTE(g, false), RGBToColor(0xC0, 0xFF, 0x80));
    // Lit is still true from the state 2 check, so this covers state 6 for a lit key only.
    k.State = 6;
    EXPECT_EQ(KolorKlawiszaDGTE(k, false), RGBToColor(0xFF, 0x80, 0xFF));
}

}  // namespace kte_dgte_rysunek_test
