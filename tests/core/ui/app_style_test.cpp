#include "core/ui/app_style.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>

#include "tests/support/qt_env.h"

namespace app_style_test {

namespace {

// The first row of a column of the box, painted on white, where the frame
// begins (its line, or the tinted inside behind it).
int FrameTop(QGroupBox& Box, int Column)
{
    QImage picture(Box.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    Box.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < picture.height(); ++y)
        if ((picture.pixel(Column, y) & 0xffffff) != 0xffffff) return y;
    return -1;
}

TEST(AppStyleTest, ATitledBoxsTopLineRunsThroughItsTitleAndIsBrokenBehindIt)
{
    EnsureQtApp();
    QGroupBox box(QStringLiteral("Pociągi"));
    box.resize(180, 52);
    const int half = box.fontMetrics().height() / 2;
    // Right of the title the line stands at the title's middle, clear of a
    // first row of controls placed 14 pixels down.
    EXPECT_EQ(FrameTop(box, 150), half);
    // Behind the title (here spaces, so no letter hides a line) there is
    // none: the frame begins below the title.
    QGroupBox blank(QStringLiteral("            "));
    blank.resize(180, 52);
    EXPECT_GT(FrameTop(blank, 20), half + 2);
}

TEST(AppStyleTest, AnUntitledBoxIsDrawnAsThePlatformDrawsIt)
{
    EnsureQtApp();
    QGroupBox box;
    box.resize(180, 52);
    const int top = FrameTop(box, 90);
    EXPECT_GE(top, 0);
    EXPECT_LE(top, 4);
}

}  // namespace

}  // namespace app_style_test
