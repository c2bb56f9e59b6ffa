// The demonstration modules: attributes, the bouncing circle, the state
// record, scales and interfaces (their Qt windows: tests/core/ui).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/sim_module.h"
#include "core/state_stream.h"
#include "core/test_modules.h"
#include "tests/core/test_modules_make.h"

namespace test_modules_test {

namespace {

// A reference dynamic_cast throws std::bad_cast when TestForm holds another kind of window, so a
// test stops here instead of reading the wrong object. TestForm itself must be set.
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
        std::unique_ptr<TORVATestModule> m = MakeTestModule(c.Type);
        // MakeTestModule gives null when the created module is no TORVATestModule; the assert
        // stops before the lines below dereference it.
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
        // Colours are expected with red in the lowest byte: "255,0,0" becomes 0x0000FF and the
        // plain integer 65280 becomes 0x00FF00. Text that is no colour gives 0, while a missing
        // attribute leaves the colour alone.
        int32_t Color;
        const char* Caption;
        bool Visible;
        // A part that is no number counts as 100, so "50,100,x" gives 50, 100, 100.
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
            std::unique_ptr<TORVATestModule> m = MakeTestModule(type, c.Attrs);
            // A colour that no row's attribute yields, so one left alone can be told from one
            // reset to 0.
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

// The expected step is speed * Dt / 10 pixels, so speed 1 over 100 ms moves 10. The move comes
// first and the limits are tested afterwards: with an 800 pixel panel and a 64 pixel circle the
// right limit is 736, so 730 goes to 740 and SpeedX turns negative, but the position is not pulled
// back. Reaching a limit exactly also turns: 726 + 10 = 736.
TEST(TestModules, BounceStep)
{
    const struct {
        const char* Title;
        bool Visible;
        int32_t Left, Top;
        float SpeedX, SpeedY;
        // 25 ms gives a step of 2.5 and 35 ms one of 3.5: from 30 the results are 32 and 34, as
        // exact halves go to the even number.
        int32_t Dt;
        // These go into the window's Width and Height. In the last row the limits would be 50 - 64
        // = -14 and 40 - 64 = -24; such negative limits must be passed over, or the circle would
        // turn at once.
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
        std::unique_ptr<TORVATestModule> m = MakeTestModule("TestSimModuleA");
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

// The record is 16 bytes: left and top as 32-bit integers, then SpeedX and SpeedY as 32-bit
// floats. The order is part of the format, since the values follow one another with nothing to
// mark them.
TEST(TestModules, StateRecord)
{
    std::unique_ptr<TORVATestModule> m = MakeTestModule("TestAppModuleB");
    // The record holds position and speeds also while the circle is hidden.
    Plain(*m).CircleLeft = -7;
    Plain(*m).CircleTop = 123;
    m->SpeedX = -0.5F;
    m->SpeedY = 1.25F;
    TMemoryStream s;
    m->SaveState(s);
    ASSERT_EQ(s.Size(), 16);
    // Saving leaves the position at the end, so the stream is rewound before reading.
    s.SetPosition(0);
    EXPECT_EQ(StreamReadIntValue(s), -7);
    EXPECT_EQ(StreamReadIntValue(s), 123);
    EXPECT_EQ(StreamReadSingleValue(s), -0.5F);
    EXPECT_EQ(StreamReadSingleValue(s), 1.25F);

    std::unique_ptr<TORVATestModule> other = MakeTestModule("TestAppModuleB");
    s.SetPosition(0);
    other->LoadState(s, 12345);
    EXPECT_EQ(Plain(*other).CircleLeft, -7);
    EXPECT_EQ(Plain(*other).CircleTop, 123);
    EXPECT_EQ(other->SpeedX, -0.5F);
    EXPECT_EQ(other->SpeedY, 1.25F);
    EXPECT_EQ(Plain(*other).CircleWidth, 64);

    // A short record changes nothing.
    for (int64_t size = 0; size < 16; ++size) {
        // The lengths 0 to 15 cut the record at each possible byte. At 12 bytes both positions and
        // SpeedX are complete, yet nothing may be taken over, so loading has to read all four
        // values before it stores the first.
        std::vector<uint8_t> bytes(s.Bytes().begin(), s.Bytes().begin() + size);
        TMemoryStream shortRecord(bytes);
        std::unique_ptr<TORVATestModule> fresh = MakeTestModule("TestSimModuleC");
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
        std::unique_ptr<TORVATestModule> m = MakeTestModule("TestSimModuleA", c.Attrs);
        m->InitSim();
        TORVATestModulePlainWindow& w = Plain(*m);
        // Puts the circle at about the same relative place in any window. Integer division drops
        // the rest: 100 * 333 / 800 is 41. Multiplying first matters, as 100 / 800 would be 0.
        w.CircleLeft = 100 * w.Width / 800;
        w.CircleTop = 60 * w.Height / 600;
        m->SpeedX = c.SpeedX;
        m->SpeedY = -1.0F;
        m->SetScale(0, c.Percent);
        // 333 at 50 percent is 166.5 and gives 166; 301 gives 150, so halves go to the even
        // number.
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
    std::unique_ptr<TORVATestModule> m = MakeTestModule("TestAppModuleA", {"scales", "75,125"});
    m->InitApp();
    TOUArrayOfInteger offered = m->GetScales(0);
    EXPECT_EQ(offered, TOUArrayOfInteger({75, 125}));
    offered.push_back(1);
    EXPECT_EQ(m->Scales, TOUArrayOfInteger({75, 125}));
}

// QueryInterface answers null for an interface the module does not have: the app kind lacks the
// sim interface and the other way round.
TEST(TestModules, Interfaces)
{
    std::unique_ptr<TORVATestModule> app = MakeTestModule("TestAppModuleC");
    std::unique_ptr<TORVATestModule> sim = MakeTestModule("TestSimModuleB");
    app->UName = "appA";
    sim->UName = "simB";
    EXPECT_EQ(app->QueryInterface(ITestSimModule::IID), nullptr);
    EXPECT_EQ(sim->QueryInterface(ITestAppModule::IID), nullptr);
    EXPECT_EQ(app->QueryInterface("{33ca57cf-f727-4830-aa7c-9234eb2debdb}"), nullptr);

    void* a = app->QueryInterface(ITestAppModule::IID);
    // The result is a void pointer, so it has to be the address of the ITestAppModule part
    // already. With several bases that may differ from app.get(), and the static_cast below would
    // then call through the wrong address.
    ASSERT_EQ(a, static_cast<void*>(static_cast<ITestAppModule*>(dynamic_cast<TORVATestAppModule*>(app.get()))));
    static_cast<ITestAppModule*>(a)->DoAppStuff();
    ASSERT_FALSE(OUDebugLog().Items().empty());
    EXPECT_EQ(OUDebugLog().Items().back().Category, "Test");
    // The text names the base class TORVATestAppModule, although the module is of type
    // TestAppModuleC.
    EXPECT_EQ(OUDebugLog().Items().back().Text, "TORVATestAppModule.DoAppStuff() (UName=appA)");

    void* s = sim->QueryInterface(ITestSimModule::IID);
    ASSERT_NE(s, nullptr);
    static_cast<ITestSimModule*>(s)->DoSimStuff();
    EXPECT_EQ(OUDebugLog().Items().back().Category, "Test");
    EXPECT_EQ(OUDebugLog().Items().back().Text, "TORVATestSimModule.DoSimStuff() (UName=simB)");
}

}  // namespace

}  // namespace test_modules_test
