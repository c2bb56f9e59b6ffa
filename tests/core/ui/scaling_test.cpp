/*
 * Checks helpers that place, centre and size Qt windows and set their fonts, using real widgets.
 * The fixture asks for a Qt application before each test, because a QWidget cannot be built
 * without one. Each test builds its widgets, calls the helper and reads the result back from Qt.
 * Children made with new belong to a parent on the stack, or are given to it by the call under
 * test, so its destructor frees them.
 */
#include "core/ui/scaling.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "core/draw/fonts.h"
#include "tests/support/qt_env.h"

namespace scaling_test {

namespace {

class ScalingTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
};

TEST_F(ScalingTest, PlaceControlSetsParentPositionSizeAndCaption)
{
    QWidget parent;
    parent.resize(300, 200);
    struct Case {
        QWidget* Control;
        int Width, Height;
        const char* Caption;
    };
    auto* label = new QLabel("old");
    auto* button = new QPushButton("old");
    auto* edit = new QLineEdit("old");
    auto* group = new QGroupBox("old");
    label->resize(33, 11);
    button->resize(44, 22);
    edit->resize(55, 21);
    group->resize(66, 40);
    // A width or height of -1 keeps the present one: the button goes from 44x22 to 80x22 and the
    // edit from 55x21 to 55x30.
    const Case cases[] = {{label, -1, -1, "Tor"},
                          {button, 80, -1, "Zamknij"},
                          {edit, -1, 30, ""},
                          {group, 120, 90, "Sygnał"}};
    int top = 5;
    for (const Case& k : cases) {
        const QSize before = k.Control->size();
        PlaceControl(k.Control, &parent, 10, top, k.Width, k.Height, k.Caption);
        EXPECT_EQ(k.Control->parentWidget(), &parent);
        EXPECT_EQ(k.Control->pos(), QPoint(10, top));
        EXPECT_EQ(k.Control->width(), k.Width == -1 ? before.width() : k.Width);
        EXPECT_EQ(k.Control->height(), k.Height == -1 ? before.height() : k.Height);
        // The parent is never shown, so isVisible would be false here in either case; isHidden
        // tells whether the control itself is held back.
        EXPECT_FALSE(k.Control->isHidden());
        top += 40;
    }
    EXPECT_EQ(label->text(), "Tor");
    EXPECT_EQ(button->text(), "Zamknij");
    EXPECT_EQ(edit->text(), "old");  // an empty caption keeps the text
    EXPECT_EQ(group->title(), QString::fromUtf8("Sygnał"));
}

TEST_F(ScalingTest, CenterOnScreenPutsTheWindowInTheMiddleOfTheFreeArea)
{
    QWidget w;
    ASSERT_NE(w.screen(), nullptr);
    const QRect r = w.screen()->availableGeometry();
    // An odd size: the left and top margins are the halves rounded down.
    w.resize(301, 201);
    // Starts the window away from the centre. With a free area of 1920x1080 at the origin it
    // should land on (1920 - 301) / 2 = 809 and (1080 - 201) / 2 = 439.
    w.move(0, 0);
    CenterOnScreen(&w);
    EXPECT_EQ(w.x(), r.x() + (r.width() - 301) / 2);
    EXPECT_EQ(w.y(), r.y() + (r.height() - 201) / 2);
}

TEST_F(ScalingTest, PlaceControlKeepsAControlHiddenOnPurpose)
{
    QWidget parent;
    auto* label = new QLabel;
    // hide() marks the control as hidden explicitly, and that mark has to survive the change of
    // parent.
    label->hide();
    PlaceControl(label, &parent, 1, 2, 3, 4, "x");
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(ScalingTest, FormHeightWithMenuHoldsTheMenuBar)
{
    QMainWindow form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    form.menuBar()->addMenu("Plik");
    SetFormHeightWithMenu(&form, 300);
    // The main window lays out its menu bar and central widget when shown, so the heights are read
    // only after this. With a bar 22 high the central widget would get 278.
    form.show();
    EXPECT_EQ(form.height(), 300);
    EXPECT_EQ(FormHeightWithMenu(&form), 300);
    // The space below the menu bar is the height less the menu bar's.
    EXPECT_GT(form.menuBar()->height(), 0);
    EXPECT_EQ(central->height(), 300 - form.menuBar()->height());

    QWidget plain;
    plain.resize(100, 120);
    EXPECT_EQ(FormHeightWithMenu(&plain), 120);
    SetFormHeightWithMenu(&plain, 90);
    EXPECT_EQ(plain.height(), 90);
    EXPECT_EQ(plain.width(), 100);
}

TEST_F(ScalingTest, SetFontHeightDeepSetsDefaultFontsOnly)
{
    QWidget form;
    auto* label = new QLabel("a", &form);
    auto* fixed = new QLabel("b", &form);
    QFont big = fixed->font();
    big.setPixelSize(20);
    fixed->setFont(big);
    auto* panel = new QWidget(&form);
    auto* nested = new QLineEdit(panel);
    auto* styled = new QPushButton("c", panel);
    QFont bold;
    bold.setBold(true);
    styled->setFont(bold);  // a font without its own size still takes the height
    auto* boxed = new QWidget(&form);
    QFont boxFont = boxed->font();
    boxFont.setPixelSize(30);
    // A container with its own size shields what is inside: inBox inherits 30 pixels and must keep
    // them.
    boxed->setFont(boxFont);
    auto* inBox = new QLabel("d", boxed);

    // Nine points at 96 dots per inch are 9 * 96 / 72 = 12 pixels.
    SetFontHeightDeep(&form, PtToFontHeight(9));
    EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(nested->font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(styled->font()).pixelSize(), 12);
    EXPECT_TRUE(styled->font().bold());
    EXPECT_EQ(QFontInfo(fixed->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(boxed->font()).pixelSize(), 30);
    EXPECT_EQ(QFontInfo(inBox->font()).pixelSize(), 30);
}

TEST_F(ScalingTest, SetFontHeightDeepOnAControlWithoutChildren)
{
    QLabel label("x");
    SetFontHeightDeep(&label, -17);
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 17);
    // Set once, the size is the control's own and stays.
    SetFontHeightDeep(&label, -9);
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 17);
}

}  // namespace

}  // namespace scaling_test
