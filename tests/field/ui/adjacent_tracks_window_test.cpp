// The adjacent line-track dialog's window, offscreen: its controls at their
// places, the sorted track list, the buttons of the chosen track's family,
// and a block button that drives the simulated neighbour through the line-
// block manager.

#include "field/ui/adjacent_tracks_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "field/tlbl.h"
#include "tests/field/support/tlbl_support.h"
#include "tests/support/qt_env.h"

namespace adjacent_tracks_window_test {

namespace {

// Drives the dialog d through its own calls and checks the outcome on the real Qt widgets. Tracks
// go in with DodajTor, Pokaz shows the window, and Okno then reaches the widgets behind d; clicks
// come back out through OnBLin and OnWyjazd. Okno dereferences its cast unchecked, so the tests
// call it after SetUp has run UzyjOknaQt and after Pokaz.
class KnTorSzlOknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Widgets need a full QApplication; with a plain QCoreApplication the first widget would
        // abort the whole test program, so the test ends here instead.
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        UzyjOknaQt(d);
    }
    TKnTorSzlOkno& Okno() { return *dynamic_cast<TKnTorSzlOkno*>(d.Widok()); }
    std::vector<bool> Wlaczone()
    {
        std::vector<bool> w;
        for (QPushButton* p : Okno().Przyciski) w.push_back(p->isEnabled());
        return w;
    }

    TKnTorSzl d;
};

TEST_F(KnTorSzlOknoTest, BuiltOnTheFirstShow)
{
    // Added out of order: as plain text "10" would come before "1a", but the list has to read 1a,
    // 2, 10.
    d.DodajTor("", "10", "", 4, 0);
    d.DodajTor("", "2", "", 0, 1);
    d.DodajTor("", "1a", "pozit", 0, 2);
    d.Pokaz(-1, -1);
    TKnTorSzlOkno& o = Okno();
    EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Kontrola torów stycznych"));
    EXPECT_EQ(o.size(), QSize(241, 173));
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.EtykietaToru->text(), "tor szlakowy:");
    EXPECT_EQ(o.EtykietaBlokady->text(), QString::fromUtf8("obsługa blokady liniowej:"));
    EXPECT_EQ(o.EtykietaToru->pos(), QPoint(8, 12));
    EXPECT_EQ(o.ListaTorow->pos(), QPoint(83, 9));
    EXPECT_EQ(o.PrzyciskWyjazd->geometry(), QRect(158, 8, 75, 25));
    EXPECT_EQ(o.NaWierzchu->pos(), QPoint(158, 44));
    EXPECT_EQ(o.Przyciski[4]->text(), "oWbl");
    // The positions fit a grid of three columns, 75 by 25 a button, from (8, 65): button 4 is row
    // 1, column 1, so x = 8 + 75 and y = 65 + 25; button 11 is row 3, column 2.
    EXPECT_EQ(o.Przyciski[4]->geometry(), QRect(83, 90, 75, 25));
    EXPECT_EQ(o.Przyciski[11]->geometry(), QRect(158, 140, 75, 25));

    ASSERT_EQ(o.ListaTorow->count(), 3);
    EXPECT_EQ(o.ListaTorow->itemText(0), "1a");
    EXPECT_EQ(o.ListaTorow->itemText(2), "10");
    EXPECT_EQ(o.ListaTorow->currentIndex(), 0);
    const std::vector<bool> tylkoPoz = {false, false, true, false, false, false,
                                        false, false, false, false, false, false};
    EXPECT_EQ(Wlaczone(), tylkoPoz);
    o.ListaTorow->setCurrentIndex(2);  // the Eap track
    // The row in the sorted list, not the order of adding: "10" went in first.
    EXPECT_EQ(d.Wybrany(), 2);
    EXPECT_EQ(Wlaczone(), (std::vector<bool>{false, true, true, true, true, true, false, false, false, false, false,
                                             false}));
    d.Pokaz(20, 30);
    EXPECT_EQ(o.pos(), QPoint(20, 30));
}

// "Po" of the dialog is the neighbour's Po: through OnBLin the line-block
// manager's automaton sends it, and this post's end expects the train.
TEST_F(KnTorSzlOknoTest, BlockButtonDrivesTheNeighbour)
{
    TLBL L;
    L.DodajBlok("X", "", 4, false, false, "");
    const int32_t nb = L.DodajBlok("A", "", 0, true, false, "");
    L.UstawAutomat(nb, 1, true);
    Kroki(L, 1);
    for (int32_t i = 0; i < L.BlokLiczba(); ++i) d.DodajTor("", L.BlokNazwa(i), L.BlokWersja(i), L.BlokTyp(i), i);
    std::vector<std::string> wyjazdy;
    d.OnBLin = [&](TKnTorSzl*, const TKTSTor& t, const std::string& pol) { L.PolecenieAutomatu(t.NrBlokady, 1, pol); };
    d.OnWyjazd = [&](TKnTorSzl*, const TKTSTor& t) { wyjazdy.push_back(t.NazwaBlokady); };
    d.Pokaz(-1, -1);
    TKnTorSzlOkno& o = Okno();
    // Sorting puts A above X although X is block 0, so the callback must use NrBlokady and not the
    // row.
    ASSERT_EQ(o.ListaTorow->currentText(), "A");
    o.Przyciski[0]->click();
    // No step of L runs after the click: the command takes effect inside the callback.
    EXPECT_EQ(L.Blokada(nb)->Automat1.Czas, 4000);
    EXPECT_EQ(Urzadzenie<TBLCS>(L, nb)->Stan().Ko, 0.001f);
    o.PrzyciskWyjazd->click();
    EXPECT_EQ(wyjazdy, std::vector<std::string>{"A"});
}

TEST_F(KnTorSzlOknoTest, StaysOnTopWhileChecked)
{
    d.DodajTor("", "A", "", 0, 0);
    d.Pokaz(-1, -1);
    TKnTorSzlOkno& o = Okno();
    EXPECT_FALSE(o.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a widget when its window flags change, so the window has to be shown again;
    // isVisible below checks that.
    o.NaWierzchu->setChecked(true);
    EXPECT_TRUE(o.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(o.isVisible());
    o.NaWierzchu->setChecked(false);
    EXPECT_FALSE(o.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace

}  // namespace adjacent_tracks_window_test
