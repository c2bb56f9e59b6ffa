// The demonstration modules: attributes, the bouncing circle, the state
// record, scales, interfaces and their Qt windows.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/draw/canvas.h"
#include "core/log.h"
#include "core/sim_module.h"
#include "core/state_stream.h"
#include "core/test_modules.h"
#include "core/ui/test_module_forms.h"
#include "tests/support/qt_env.h"

namespace {

std::unique_ptr<TORVATestModule> Make(const std::string& Type, const TOUArrayOfString& Attrs = {})
{
    RegisterTestModules();
    TORVASimModuleFactory factory;
    std::unique_ptr<TORVABaseSimModule> m = factory.CreateSimModule(Type);
    auto* t = dynamic_cast<TORVATestModule*>(m.get());
    if (t == nullptr) return nullptr;
    m.release();
    std::unique_ptr<TORVATestModule> result(t);
    result->UName = "m1";
    for (size_t i = 0; i + 1 < Attrs.size(); i += 2) result->SetAttr(Attrs[i], Attrs[i + 1]);
    return result;
}

TORVATestModulePlainWindow& Plain(TORVATestModule& M)
{
    return dynamic_cast<TORVATestModulePlainWindow&>(*M.TestForm);
}

// Starts the module the way the manager does for its kind.
void Start(TORVATestModule& M)
{
    if (M.IsAppModule)
        M.InitApp();
    else
        M.InitSim();
}

TEST(TestModules, TypesAndDefaults)
{
    const struct {
        const char* Type;
        const char* Class;
        bool App;
    } cases[] = {
        {"TestAppModuleA", "TORVATestAppModuleA", true},  {"TestAppModuleB", "TORVATestAppModuleB", true},
        {"TestAppModuleC", "TORVATestAppModuleC", true},  {"TestSimModuleA", "TORVATestSimModuleA", false},
        {"TestSimModuleB", "TORVATestSimModuleB", false}, {"TestSimModuleC", "TORVATestSimModuleC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        std::unique_ptr<TORVATestModule> m = Make(c.Type);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ClassName(), c.Class);
        EXPECT_EQ(m->TypeName, c.Type);
        EXPECT_EQ(m->IsAppModule, c.App);
        EXPECT_FALSE(m->SingleInstance);
        EXPECT_TRUE(m->InInit && m->InUpdate && m->InState);
        EXPECT_EQ(m->LogCategory, "Test");
        EXPECT_EQ(m->SpeedX, 1.0F);
        EXPECT_EQ(m->SpeedY, 1.0F);
        EXPECT_TRUE(m->Scales.empty());
        // Without a screen the window is a plain record and not in Forms.
        EXPECT_TRUE(m->Forms.empty());
        const TORVATestModulePlainWindow& w = Plain(*m);
        EXPECT_EQ(w.Name, "Form");
        EXPECT_EQ(w.Caption, "TORVATestModule form");
        EXPECT_EQ(std::vector<int32_t>({w.Left, w.Top, w.Width, w.Height}), std::vector<int32_t>({100, 100, 800, 600}));
        EXPECT_EQ(w.FontSize, 20);
        EXPECT_EQ(w.PanelText, "");
        EXPECT_EQ(std::vector<int32_t>({w.CircleLeft, w.CircleTop, w.CircleWidth, w.CircleHeight}),
                  std::vector<int32_t>({0, 0, 64, 64}));
        EXPECT_FALSE(w.CircleVisible);
    }
}

TEST(TestModules, AttributesAreAppliedAtTheModulesStart)
{
    const struct {
        const char* Title;
        TOUArrayOfString Attrs;
        int32_t Color;
        const char* Caption;
        bool Visible;
        TOUArrayOfInteger Scales;
        int32_t Width;
        int32_t Height;
    } cases[] = {
        {"none: the colour stays", {}, 0x123456, "", false, {}, 800, 600},
        {"all",
         {"color", "255,0,0", "caption", "Hello", "bounce", "1", "scales", "50,100,x", "frmWidth", "400", "frmHeight",
          "300"},
         0x0000FF,
         "Hello",
         true,
         {50, 100, 100},
         400,
         300},
        {"colour that is no colour", {"color", "abc"}, 0, "", false, {}, 800, 600},
        {"bounce only for 1", {"bounce", "true", "frmWidth", "wide"}, 0x123456, "", false, {}, 800, 600},
        {"integer colour, one scale", {"color", "65280", "scales", "125"}, 0x00FF00, "", false, {125}, 800, 600},
    };
    for (const char* type : {"TestAppModuleA", "TestSimModuleB"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.Title);
            std::unique_ptr<TORVATestModule> m = Make(type, c.Attrs);
            Plain(*m).Color = 0x123456;
            // The other kind's start leaves the window alone.
            if (m->IsAppModule)
                m->InitSim();
            else
                m->InitApp();
            EXPECT_EQ(Plain(*m).Width, 800);
            EXPECT_EQ(Plain(*m).Color, 0x123456);
            Start(*m);
            const TORVATestModulePlainWindow& w = Plain(*m);
            EXPECT_EQ(w.Color, c.Color);
            EXPECT_EQ(w.PanelText, c.Caption);
            EXPECT_EQ(w.CircleVisible, c.Visible);
            EXPECT_EQ(m->Scales, c.Scales);
            EXPECT_EQ(w.Width, c.Width);
            EXPECT_EQ(w.Height, c.Height);
            EXPECT_EQ(w.Left, 100);
        }
    }
}

TEST(TestModules, BounceStep)
{
    const struct {
        const char* Title;
        bool Visible;
        int32_t Left, Top;
        float SpeedX, SpeedY;
        int32_t Dt;
        int32_t PanelWidth, PanelHeight;
        int32_t NewLeft, NewTop;
        float NewSpeedX, NewSpeedY;
    } cases[] = {
        {"hidden: nothing", false, 30, 40, 1.0F, 1.0F, 100, 800, 600, 30, 40, 1.0F, 1.0F},
        {"10 px per 100 ms", true, 30, 40, 1.0F, 1.0F, 100, 800, 600, 40, 50, 1.0F, 1.0F},
        {"past the right limit turns", true, 730, 40, 1.0F, 1.0F, 100, 800, 600, 740, 50, -1.0F, 1.0F},
        {"then moves back left", true, 740, 50, -1.0F, 1.0F, 100, 800, 600, 730, 60, -1.0F, 1.0F},
        {"on the limit turns", true, 726, 40, 1.0F, 1.0F, 100, 800, 600, 736, 50, -1.0F, 1.0F},
        {"past the bottom turns", true, 30, 530, 1.0F, 1.0F, 100, 800, 600, 40, 540, 1.0F, -1.0F},
        {"past the left edge turns", true, 5, 40, -1.0F, 1.0F, 100, 800, 600, -5, 50, 1.0F, 1.0F},
        {"at the top edge turns", true, 30, 10, 1.0F, -1.0F, 100, 800, 600, 40, 0, 1.0F, 1.0F},
        {"halves round to even", true, 30, 40, 1.0F, 1.0F, 25, 800, 600, 32, 42, 1.0F, 1.0F},
        {"odd halves round up", true, 30, 40, 1.0F, 1.0F, 35, 800, 600, 34, 44, 1.0F, 1.0F},
        {"scaled speed", true, 30, 40, 0.5F, -1.5F, 100, 800, 600, 35, 25, 0.5F, -1.5F},
        {"panel narrower than the circle: no right limit", true, 30, 40, 1.0F, 1.0F, 100, 50, 40, 40, 50, 1.0F, 1.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        std::unique_ptr<TORVATestModule> m = Make("TestSimModuleA");
        TORVATestModulePlainWindow& w = Plain(*m);
        w.CircleVisible = c.Visible;
        w.CircleLeft = c.Left;
        w.CircleTop = c.Top;
        w.Width = c.PanelWidth;
        w.Height = c.PanelHeight;
        m->SpeedX = c.SpeedX;
        m->SpeedY = c.SpeedY;
        // The real milliseconds do not count.
        m->Update(c.Dt, 99999);
        EXPECT_EQ(w.CircleLeft, c.NewLeft);
        EXPECT_EQ(w.CircleTop, c.NewTop);
        EXPECT_EQ(m->SpeedX, c.NewSpeedX);
        EXPECT_EQ(m->SpeedY, c.NewSpeedY);
        EXPECT_EQ(w.CircleWidth, 64);
    }
}

TEST(TestModules, StateRecord)
{
    std::unique_ptr<TORVATestModule> m = Make("TestAppModuleB");
    // The record holds position and speeds also while the circle is hidden.
    Plain(*m).CircleLeft = -7;
    Plain(*m).CircleTop = 123;
    m->SpeedX = -0.5F;
    m->SpeedY = 1.25F;
    TMemoryStream s;
    m->SaveState(s);
    ASSERT_EQ(s.Size(), 16);
    s.SetPosition(0);
    EXPECT_EQ(StreamReadIntValue(s), -7);
    EXPECT_EQ(StreamReadIntValue(s), 123);
    EXPECT_EQ(StreamReadSingleValue(s), -0.5F);
    EXPECT_EQ(StreamReadSingleValue(s), 1.25F);

    std::unique_ptr<TORVATestModule> other = Make("TestAppModuleB");
    s.SetPosition(0);
    other->LoadState(s, 12345);
    EXPECT_EQ(Plain(*other).CircleLeft, -7);
    EXPECT_EQ(Plain(*other).CircleTop, 123);
    EXPECT_EQ(other->SpeedX, -0.5F);
    EXPECT_EQ(other->SpeedY, 1.25F);
    EXPECT_EQ(Plain(*other).CircleWidth, 64);

    // A short record changes nothing.
    for (int64_t size = 0; size < 16; ++size) {
        std::vector<uint8_t> bytes(s.Bytes().begin(), s.Bytes().begin() + size);
        TMemoryStream shortRecord(bytes);
        std::unique_ptr<TORVATestModule> fresh = Make("TestSimModuleC");
        EXPECT_THROW(fresh->LoadState(shortRecord, 0), EReadError);
        EXPECT_EQ(Plain(*fresh).CircleLeft, 0);
        EXPECT_EQ(fresh->SpeedX, 1.0F);
        EXPECT_EQ(fresh->SpeedY, 1.0F);
    }
}

TEST(TestModules, Scales)
{
    const struct {
        const char* Title;
        TOUArrayOfString Attrs;
        int32_t Percent;
        float SpeedX;
        // Expected afterwards.
        int32_t Width, Height, Font;
        const char* Caption;
        int32_t Left, Top, Size;
        float NewSpeedX, NewSpeedY;
    } cases[] = {
        {"not offered: nothing", {"scales", "50,100", "caption", "c"}, 75, 1.0F, 800, 600, 20, "c", 100, 60, 64, 1.0F,
         -1.0F},
        {"half size",
         {"scales", "50,100", "caption", "c", "frmWidth", "400", "frmHeight", "300"},
         50,
         1.0F,
         200,
         150,
         10,
         "c (scale 50)",
         25,
         15,
         32,
         0.5F,
         -0.5F},
        {"without window sizes", {"scales", "150"}, 150, 1.0F, 800, 600, 30, " (scale 150)", 100, 60, 96, 1.5F, -1.5F},
        {"halves round to even", {"scales", "50", "frmWidth", "333", "frmHeight", "301"}, 50, 0.0F, 166, 150, 10,
         " (scale 50)", 20, 15, 32, 0.0F, -0.5F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        std::unique_ptr<TORVATestModule> m = Make("TestSimModuleA", c.Attrs);
        m->InitSim();
        TORVATestModulePlainWindow& w = Plain(*m);
        w.CircleLeft = 100 * w.Width / 800;
        w.CircleTop = 60 * w.Height / 600;
        m->SpeedX = c.SpeedX;
        m->SpeedY = -1.0F;
        m->SetScale(0, c.Percent);
        EXPECT_EQ(w.Width, c.Width);
        EXPECT_EQ(w.Height, c.Height);
        EXPECT_EQ(w.FontSize, c.Font);
        EXPECT_EQ(w.PanelText, c.Caption);
        EXPECT_EQ(w.CircleLeft, c.Left);
        EXPECT_EQ(w.CircleTop, c.Top);
        EXPECT_EQ(w.CircleWidth, c.Size);
        EXPECT_EQ(w.CircleHeight, c.Size);
        EXPECT_FLOAT_EQ(m->SpeedX, c.NewSpeedX);
        EXPECT_FLOAT_EQ(m->SpeedY, c.NewSpeedY);
    }

    // GetScales gives a copy.
    std::unique_ptr<TORVATestModule> m = Make("TestAppModuleA", {"scales", "75,125"});
    m->InitApp();
    TOUArrayOfInteger offered = m->GetScales(0);
    EXPECT_EQ(offered, TOUArrayOfInteger({75, 125}));
    offered.push_back(1);
    EXPECT_EQ(m->Scales, TOUArrayOfInteger({75, 125}));
}

TEST(TestModules, Interfaces)
{
    std::unique_ptr<TORVATestModule> app = Make("TestAppModuleC");
    std::unique_ptr<TORVATestModule> sim = Make("TestSimModuleB");
    app->UName = "appA";
    sim->UName = "simB";
    EXPECT_EQ(app->QueryInterface(ITestSimModule::IID), nullptr);
    EXPECT_EQ(sim->QueryInterface(ITestAppModule::IID), nullptr);
    EXPECT_EQ(app->QueryInterface("{33ca57cf-f727-4830-aa7c-9234eb2debdb}"), nullptr);

    void* a = app->QueryInterface(ITestAppModule::IID);
    ASSERT_EQ(a, static_cast<void*>(static_cast<ITestAppModule*>(dynamic_cast<TORVATestAppModule*>(app.get()))));
    static_cast<ITestAppModule*>(a)->DoAppStuff();
    ASSERT_FALSE(OUDebugLog().Items().empty());
    EXPECT_EQ(OUDebugLog().Items().back().Category, "Test");
    EXPECT_EQ(OUDebugLog().Items().back().Text, "TORVATestAppModule.DoAppStuff() (UName=appA)");

    void* s = sim->QueryInterface(ITestSimModule::IID);
    ASSERT_NE(s, nullptr);
    static_cast<ITestSimModule*>(s)->DoSimStuff();
    EXPECT_EQ(OUDebugLog().Items().back().Category, "Test");
    EXPECT_EQ(OUDebugLog().Items().back().Text, "TORVATestSimModule.DoSimStuff() (UName=simB)");
}

// ---- Qt windows ----

class TestModuleForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        InstallTestModuleForms();
    }
    void TearDown() override { TestModuleWindowFactory = nullptr; }

    static TORVATestModuleForm& Form(TORVATestModule& M) { return dynamic_cast<TORVATestModuleForm&>(*M.TestForm); }
};

TEST_F(TestModuleForms, WindowFollowsTheModule)
{
    std::unique_ptr<TORVATestModule> m = Make(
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

    m->InitSim();
    EXPECT_EQ(w->size(), QSize(500, 400));
    EXPECT_EQ(panel->text(), QString::fromUtf8("Ślimak"));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_FALSE(Form(*m).Shape()->isHidden());

    // The bounce limit follows the window's real size.
    w->resize(100, 100);
    Form(*m).SetShapeBounds(30, 0, 64, 64);
    m->Update(100, 0);
    EXPECT_EQ(Form(*m).Shape()->geometry(), QRect(40, 10, 64, 64));
    EXPECT_EQ(m->SpeedX, -1.0F);

    QPointer<QWidget> alive(w);
    m.reset();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(TestModuleForms, WindowDestroyedElsewhere)
{
    std::unique_ptr<TORVATestModule> m = Make("TestAppModuleA", {"bounce", "1"});
    m->InitApp();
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
    std::unique_ptr<TORVATestModule> m = Make("TestSimModuleA");
    Form(*m).SetShapeBounds(42, 17, 64, 64);
    TOUCanvas bmp(100, 100);
    ASSERT_TRUE(m->DrawState(bmp, 0, 0, false));
    int32_t inked = 0;
    int32_t outside = 0;
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            if (bmp.Pixels(x, y) == 0xFFFFFF) continue;
            if (x >= 10 && y >= 10) ++inked;
            else ++outside;
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(outside, 0);

    // The plain window draws nothing but the module still has a view.
    TestModuleWindowFactory = nullptr;
    std::unique_ptr<TORVATestModule> plain = Make("TestSimModuleA");
    TOUCanvas blank(100, 100);
    EXPECT_TRUE(plain->DrawState(blank, 0, 0, true));
    EXPECT_EQ(blank.Pixels(15, 15), 0xFFFFFF);
}

}  // namespace
