// The fuse board's window: columns of the fuses, the voltage groups with
// their state fields and buttons, what the clicks report, where it shows.

#include "desks/relay/ui/okno_tablicy.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "tests/support/qt_env.h"

namespace okno_tablicy_test {

namespace {

// Each test builds its own TTablNast; the fixture only makes sure that Qt is running and that the
// board has a window to create, then clears that hook again.
class OknoTablicy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application has to come first, since Qt widgets cannot be constructed without a
        // QApplication.
        EnsureQtApp();
        InstallFuseBoardWindows();
    }
    // The hook outlives a single test, so it is emptied here to keep it from leaking into tests
    // that run later in the same process.
    void TearDown() override { TablNastOkno() = {}; }

    // Shows the board without giving it a position and returns its window, or null when there is
    // none or it is of another type.
    TTablNastOkno* Okno(TTablNast& t)
    {
        t.Pokaz(-1, -1);
        return dynamic_cast<TTablNastOkno*>(t.Okno());
    }
};

TEST_F(OknoTablicy, FusesFillFourColumns)
{
    struct TPrzypadek {
        int32_t Ile, Wierszy, Wysokosc;
    };
    // r = ceil(n / 4) rows; the group is at least five rows high.
    const TPrzypadek przypadki[] = {{9, 3, 5 * 16 + 26}, {21, 6, 6 * 16 + 26}, {0, 0, 5 * 16 + 26}};
    // Nine fuses need 3 rows, yet the group keeps the five-row height, 5 * 16 + 26 = 106; 21 fuses
    // need 6 rows and it grows to 122.
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Ile);
        TTablNast t;
        for (int32_t i = 0; i < c.Ile; ++i) t.DodajBN("Z" + std::to_string(100 + i), i);
        t.UtworzBN();
        TTablNastOkno* o = Okno(t);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->windowTitle(), QString::fromUtf8("Tablica kontrolna/bezpieczników nastawczych"));
        EXPECT_EQ(o->GrupaBN->geometry(), QRect(8, 8, 422, c.Wysokosc));
        EXPECT_EQ(o->GrupaNN->geometry(), QRect(8, 8 + c.Wysokosc + 8, 422, 58));
        EXPECT_EQ(o->size(), QSize(438, 8 + c.Wysokosc + 8 + 58 + 8));
        ASSERT_EQ(o->PolaBN.size(), static_cast<size_t>(c.Ile));
        for (int32_t i = 0; i < c.Ile; ++i) {
            // Fuses run down a column before starting the next: with 3 rows, fuse 4 lands in
            // column 1, row 1, at (108, 16). With no fuses the loop body never runs, so the zero
            // row count is not divided by.
            EXPECT_EQ(o->PolaBN[i].first->pos(), QPoint((i / c.Wierszy) * 100 + 8, (i % c.Wierszy) * 16)) << i;
            EXPECT_TRUE(o->PolaBN[i].first->isChecked());
        }
    }
}

TEST_F(OknoTablicy, VoltageGroupsAndClicks)
{
    TTablNast t;
    t.DodajBN("Z1", 1);
    t.DodajBN("Z2", 2);
    t.DodajNN("NN A", 7);
    t.DodajNN("NN B", 8);
    std::vector<std::string> zd;
    t.OnUstawBN = [&zd](TTablNast*, int32_t n, bool wl) { zd.push_back("BN " + std::to_string(n) + (wl ? "+" : "-")); };
    t.OnUstawNN = [&zd](TTablNast*, int32_t n, bool wl) { zd.push_back("NN " + std::to_string(n) + (wl ? "+" : "-")); };
    // Given before the window exists: shown when it is built, nothing fires.
    t.UstawKlucz(2, false);
    t.UstawStan(8, false);
    TTablNastOkno* o = Okno(t);
    // Both handlers were already attached when the states were set, so an empty list proves that
    // neither the early setting nor building the window reports anything.
    EXPECT_TRUE(zd.empty());
    EXPECT_FALSE(o->PolaBN[1].first->isChecked());
    ASSERT_EQ(o->StanyNN.size(), 2u);
    // The labels are held by pointer and read again after a later change, so the window must
    // update them in place.
    QLabel* stanA = o->StanyNN[0].first;
    QLabel* stanB = o->StanyNN[1].first;
    EXPECT_EQ(stanA->text(), QString::fromUtf8("ZAŁ."));
    EXPECT_EQ(stanA->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(stanB->text(), QString::fromUtf8("ODŁ."));
    EXPECT_EQ(stanB->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(stanB->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(stanA->geometry(), QRect(8, 16, 25, 13));
    EXPECT_EQ(o->WlaczNN[1].first->geometry(), QRect(130 + 40, 4, 40, 25));
    EXPECT_EQ(o->WylaczNN[1].first->geometry(), QRect(130 + 80, 4, 40, 25));
    EXPECT_EQ(o->NazwyNN[1].first->pos(), QPoint(130 + 8, 0));
    // The user's clicks.
    o->PolaBN[0].first->click();
    // The fuse box toggles, so its first click switches off; each voltage button reports its own
    // fixed direction.
    o->WlaczNN[1].first->click();
    o->WylaczNN[0].first->click();
    EXPECT_EQ(zd, (std::vector<std::string>{"BN 1-", "NN 8+", "NN 7-"}));
    zd.clear();
    // Set from outside: shown, and a changed fuse reports as a click would.
    t.UstawStan(8, true);
    EXPECT_EQ(stanB->text(), QString::fromUtf8("ZAŁ."));
    t.UstawKlucz(2, true);
    EXPECT_TRUE(o->PolaBN[1].first->isChecked());
    // Only the fuse is listed: setting the voltage group's state from outside changes its label
    // without a report.
    EXPECT_EQ(zd, std::vector<std::string>{"BN 2+"});
}

TEST_F(OknoTablicy, WhereItShows)
{
    TTablNast t;
    t.DodajBN("Z1", 1);
    t.Pokaz(100, 200);
    auto* o = dynamic_cast<TTablNastOkno*>(t.Okno());
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->pos(), QPoint(100, 200));
    // A negative x discards the whole position, so the 300 is not applied either.
    t.Pokaz(-1, 300);  // keeps its place
    EXPECT_EQ(o->pos(), QPoint(100, 200));
    EXPECT_EQ(t.Okno(), o);  // built once
}

}  // namespace

}  // namespace okno_tablicy_test
