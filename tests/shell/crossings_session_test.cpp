// The level crossings in the session of the demo post: the crossing list
// with the system of its "ssp" line, the ERP panel, the ERP-6 terminal and
// the remote crossing panel made from their lines on that list with the
// session's date, stepped and saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/utils.h"
#include "tests/shell/shell_support.h"

namespace crossings_session_test {

class CrossingsSessionTest : public ShellTest {
protected:
    TOknoGlowne& Sesja() {
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "zapis");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.btnUKonfigStartClick();
        o.FSRK->FOstatniTick = tick;
        o.UstawPozycjeTempa(2);
        return o;
    }
    TempDir k;
};

TEST_F(CrossingsSessionTest, TheDemoPostsCrossingAndItsPanelsAreMadeOnTheList) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FLSSP, nullptr);
    EXPECT_EQ(o.FLSSP->SRK(), o.FSRK.get());
    ASSERT_EQ(o.FLSSP->SSPLiczba(), 1);
    EXPECT_EQ(o.FLSSP->SSPNazwa(0), "Lipowa");
    // Its last field puts it on the fault list's crossings.
    EXPECT_EQ(o.FPrzejazdyOust, TOUArrayOfString{"Lipowa"});
    ASSERT_NE(o.FUZKERP, nullptr);
    ASSERT_NE(o.FUZKERP6, nullptr);
    ASSERT_NE(o.FUZKRASP, nullptr);
    EXPECT_EQ(o.FPKatA, nullptr) << "the demo post has no category-A panel";
    ASSERT_EQ(o.FUZKERP->Przejazdy.size(), 1u);
    EXPECT_EQ(o.FUZKERP->Przejazdy[0].Nazwa, "Lipowa");
    EXPECT_EQ(o.FUZKERP->Skala, 2.0f);
    ASSERT_EQ(o.FUZKERP6->Przejazdy.size(), 1u);
    // The date of the session start, as the timetable has it.
    EXPECT_GE(o.FUZKERP6->Dzien, 0);
    EXPECT_EQ(o.FUZKERP6->Dzien, o.FMRJ->Data());
    EXPECT_EQ(o.FUZKRASP->DzienDaty, o.FMRJ->Data());
    EXPECT_EQ(o.FUZKERP->Przejazdy[0].NrSSP, 0) << "found on the list";
    // The speed bar tells the ERP panels and the remote panel whether the
    // time runs faster than real.
    const std::pair<int32_t, bool> tempa[] = {{3, true}, {1, false}, {6, true}, {2, false}};
    for (const auto& [pozycja, szybciej] : tempa) {
        o.UstawPozycjeTempa(pozycja);
        EXPECT_EQ(o.FUZKERP->Przyspieszenie, szybciej) << pozycja;
        EXPECT_EQ(o.FUZKRASP->Przyspieszenie, szybciej) << pozycja;
    }
    // The step drives the panels: the remote panel's clock text comes.
    EXPECT_EQ(o.FUZKRASP->CzasTekst, "0000-00-00 00:00:00");
    Krok(1000);
    EXPECT_EQ(o.FUZKRASP->CzasTekst.rfind(FormatDatePL("rrrr-mm-dd", o.FMRJ->Data()), 0), 0u) << o.FUZKRASP->CzasTekst;
    // A state with the panels reads back into the session.
    o.ZapiszPlikStanu(k / "zapis/a.sav");
    EXPECT_TRUE(o.WczytajPlikStanu(k / "zapis/a.sav", false, true));
}

}  // namespace crossings_session_test
