// The demonstration modules' Qt windows.

#include <memory>
#include <string>

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/draw/canvas.h"
#include "core/test_modules.h"
#include "core/ui/test_module_forms.h"
#include "tests/core/test_modules_make.h"
#include "tests/support/qt_env.h"

namespace test_module_forms_test {

namespace {

// The window factory is a global that decides which window a new module gets, so TearDown clears
// it to keep one test from affecting the next.
class TestModuleForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        InstallTestModuleForms();
    }
    void TearDown() override { TestModuleWindowFactory = nullptr; }

    // The cast to a reference throws std::bad_cast if the module got another kind of window, so
    // the test fails at once. TestForm must not be null.
    static TORVATestModuleForm& Form(TORVATestModule& M) { return dynamic_cast<TORVATestModuleForm&>(*M.TestForm); }
};

TEST_F(TestModuleForms, WindowFollowsTheModule)
{
    std::unique_ptr<TORVATestModule> m = MakeTestModule(
        "TestSimModuleA", {"color", "0,0,255", "caption", "Ślimak", "bounce", "1", "frmWidth", "500", "frmHeight", "400"});
    ASSERT_EQ(m->Forms.size(), 1U);
    QWidget* w = m->Forms[0];
    EXPECT_EQ(w->objectName(), "Form");
    EXPECT_EQ(w->windowTitle(), "TORVATestModule form");
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->geometry(), QRect(100, 100, 800, 600));
    QLabel* panel = Form(*m).Panel();
    EXPECT_EQ(panel->font().pointSize(), 20);
    EXPECT_TRUE(Form(*m).Shape()->isHidden());
    EXPECT_EQ(Form(*m).Shape()->geometry(), QRect(0, 0, 64, 64));

    // The window keeps its default 800x600 until InitSim applies frmWidth and frmHeight.
    m->InitSim();
    EXPECT_EQ(w->size(), QSize(500, 400));
    EXPECT_EQ(panel->text(), QString::fromUtf8("Ślimak"));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_FALSE(Form(*m).Shape()->isHidden());

    // The bounce limit follows the window's real size.
    w->resize(100, 100);
    Form(*m).SetShapeBounds(30, 0, 64, 64);
    // The step moves the shape by 10 each way. Its right edge reaches 40 + 64 = 104, past the
    // window width of 100, so SpeedX turns to -1; the configured width of 500 would cause no
    // bounce.
    m->Update(100, 0);
    EXPECT_EQ(Form(*m).Shape()->geometry(), QRect(40, 10, 64, 64));
    EXPECT_EQ(m->SpeedX, -1.0F);

    // QPointer becomes null when its object is destroyed, which shows that the window goes
    // together with its module.
    QPointer<QWidget> alive(w);
    m.reset();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(TestModuleForms, WindowDestroyedElsewhere)
{
    std::unique_ptr<TORVATestModule> m = MakeTestModule("TestAppModuleA", {"bounce", "1"});
    m->InitApp();
    // The module has to go on without its window: Widget() gives null, the width falls back to
    // 800, the shape still moves, and destroying the module must not delete the window again.
    delete m->Forms[0];
    EXPECT_EQ(m->TestForm->Widget(), nullptr);
    EXPECT_EQ(m->TestForm->FormWidth(), 800);
    m->Update(100, 0);
    EXPECT_EQ(m->TestForm->ShapeLeft(), 10);
    m->SetScale(0, 100);
    m.reset();
}

TEST_F(TestModuleForms, StateViewText)
{
    std::unique_ptr<TORVATestModule> m = MakeTestModule("TestSimModuleA");
    Form(*m).SetShapeBounds(42, 17, 64, 64);
    TOUCanvas bmp(100, 100);
    ASSERT_TRUE(m->DrawState(bmp, 0, 0, false));
    int32_t inked = 0;
    int32_t outside = 0;
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            // Pixels other than white count as text. Nothing may fall left of or above (10, 10),
            // and the low limit of 20 inked pixels avoids depending on exact glyph shapes.
            if (bmp.Pixels(x, y) == 0xFFFFFF) continue;
            if (x >= 10 && y >= 10) ++inked;
            else ++outside;
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(outside, 0);

    // The plain window draws nothing but the module still has a view.
    TestModuleWindowFactory = nullptr;
    std::unique_ptr<TORVATestModule> plain = MakeTestModule("TestSimModuleA");
    TOUCanvas blank(100, 100);
    EXPECT_TRUE(plain->DrawState(blank, 0, 0, true));
    EXPECT_EQ(blank.Pixels(15, 15), 0xFFFFFF);
}

}  // namespace

}  // namespace test_module_forms_test
