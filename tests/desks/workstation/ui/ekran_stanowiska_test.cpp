// The workstations' screen services on Qt (offscreen): the desktop as the
// union of the screens, a menu bar's height, a window placed by the layout
// rules; and the pointer moves through the installed platform function.

#include "desks/workstation/ui/ekran_stanowiska.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>
#include <vector>

#include "desks/workstation/platforma.h"
#include "tests/support/qt_env.h"

namespace ekran_stanowiska_test {

namespace {

class WorkstationScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        zapis_ = PlatformaStanowisk();
    }
    void TearDown() override { PlatformaStanowisk() = zapis_; }

private:
    TPlatformaStanowisk zapis_;
};

TEST_F(WorkstationScreen, TheInstalledPlatformGivesTheScreensAndAMenuBar)
{
    PlatformaStanowisk() = TPlatformaStanowisk{};
    // Without a platform: 1024 x 768 and no menu bar.
    EXPECT_EQ(EkranStanowiska().Pulpit, (TRect{0, 0, 1024, 768}));
    EXPECT_EQ(EkranStanowiska().WysokoscMenu, 0);
    InstallWorkstationScreen();
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    const TRect p = EkranStanowiska().Pulpit;
    EXPECT_LE(p.Left, g.left());
    EXPECT_GE(p.Right, g.left() + g.width());
    EXPECT_GT(EkranStanowiska().WysokoscMenu, 0);
}

TEST_F(WorkstationScreen, PointerMovesGoThroughThePlatformFunction)
{
    PlatformaStanowisk() = TPlatformaStanowisk{};
    PrzesunWskaznik(5, 6);  // nothing to call: nothing happens
    std::vector<std::pair<int32_t, int32_t>> ruchy;
    PlatformaStanowisk().PrzesunWskaznik = [&ruchy](int32_t x, int32_t y) { ruchy.emplace_back(x, y); };
    PrzesunWskaznik(100, 200);
    EXPECT_EQ(ruchy, (std::vector<std::pair<int32_t, int32_t>>{{100, 200}}));
}

TEST_F(WorkstationScreen, AWindowIsFramedPlacedAndSizedByTheLayout)
{
    QWidget w;
    TOknoMon o;
    o.Tryb = "F";
    o.BezRamki = true;
    o.X = 30;
    o.Y = 40;
    o.Szer = 320;
    o.Wys = 200;
    UmiescOkno(w, o);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.pos(), QPoint(30, 40));
    EXPECT_EQ(w.size(), QSize(320, 200));
    // Framed again and centred on its screen.
    o.BezRamki = false;
    o.Wysrodkuj = true;
    UmiescOkno(w, o);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect g = w.screen()->geometry();
    EXPECT_EQ(w.pos(), QPoint(g.left() + (g.width() - 320) / 2, g.top() + (g.height() - 200) / 2));
}

}  // namespace

}  // namespace ekran_stanowiska_test
