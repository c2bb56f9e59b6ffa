/*
 * Implements demonstration modules whose window shows a circle bouncing on a panel. The
 * constructor picks the window, and from then on everything goes through TestForm. The application
 * kind applies its attributes in InitApp and the post kind in InitSim; after that, Update moves
 * the circle and SetScale resizes window, circle and speeds together. SaveState and LoadState
 * carry only the circle's position and speeds, so visibility, size and scale come from the
 * attributes and from SetScale.
 */
#include "core/test_modules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

TORVATestModuleWindowFactory TestModuleWindowFactory;

namespace {

constexpr int32_t kCircleSize = 64;
constexpr int32_t kPanelFontSize = 20;

// Pascal Round: halves to even.
int32_t RoundInt(double Value) { return static_cast<int32_t>(std::nearbyint(Value)); }

// Zero gives 0, so SetScale leaves an axis that stands still at rest.
float SignOf(float Value)
{
    if (Value > 0.0F) return 1.0F;
    if (Value < 0.0F) return -1.0F;
    return 0.0F;
}

}  // namespace

// ---- TORVATestModulePlainWindow ----

void TORVATestModulePlainWindow::SetFormBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    Left = ALeft;
    Top = ATop;
    Width = AWidth;
    Height = AHeight;
}

void TORVATestModulePlainWindow::SetShapeBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    CircleLeft = ALeft;
    CircleTop = ATop;
    CircleWidth = AWidth;
    CircleHeight = AHeight;
}

void TORVATestModulePlainWindow::DrawText(TOUCanvas& /*Canvas*/, int32_t /*X*/, int32_t /*Y*/,
                                          const std::string& /*Text*/)
{
}

// ---- TORVATestModule ----

TORVATestModule::TORVATestModule()
{
    LogCategory = "Test";
    // A factory that is unset or returns nothing leads to the plain record, so TestForm is not
    // null for the other methods.
    if (TestModuleWindowFactory) TestForm = TestModuleWindowFactory();
    if (!TestForm) TestForm = std::make_unique<TORVATestModulePlainWindow>();
    TestForm->SetFormName("Form");
    TestForm->SetFormBounds(100, 100, 800, 600);
    TestForm->SetFormCaption("TORVATestModule form");
    TestForm->SetPanelFontSize(kPanelFontSize);
    TestForm->SetPanelCaption("");
    TestForm->SetShapeBounds(0, 0, kCircleSize, kCircleSize);
    TestForm->SetShapeVisible(false);
    // The plain record has no widget, so Forms then gains no entry.
    if (QWidget* w = TestForm->Widget()) Forms.push_back(w);
}

TORVATestModule::~TORVATestModule()
{
    // The window goes with the module; Forms must not name it afterwards.
    Forms.clear();
}

// Colour and size keep their present values when their attributes are absent, whereas caption,
// circle visibility and scales are set on each call. Only the exact text "1" shows the circle.
void TORVATestModule::ApplyAttributes()
{
    std::string color;
    if (TryGetAttr("color", color)) TestForm->SetPanelColor(StrToColorDef(color, 0));
    TestForm->SetPanelCaption(GetAttr("caption"));
    TestForm->SetShapeVisible(GetAttr("bounce") == "1");
    Scales = SplitInts(GetAttr("scales"), ",", false, 100);
    TestForm->SetFormBounds(TestForm->FormLeft(), TestForm->FormTop(),
                            GetAttrInt("frmWidth", TestForm->FormWidth()),
                            GetAttrInt("frmHeight", TestForm->FormHeight()));
}

void TORVATestModule::Update(int32_t dt, int32_t /*dtr*/)
{
    TORVATestModuleWindow& w = *TestForm;
    if (!w.ShapeVisible()) return;
    // The step is rounded on each call and its fraction is not carried over: at speed 1.0, a dt of
    // 40 moves 4 pixels, and a dt of 25 gives 2.5, which rounds to 2.
    const int32_t x = w.ShapeLeft() + RoundInt(static_cast<double>(dt) * SpeedX * 0.1);
    const int32_t y = w.ShapeTop() + RoundInt(static_cast<double>(dt) * SpeedY * 0.1);

    // Sets the sign instead of flipping it, so a circle still beyond the edge on the next step
    // does not turn back outwards. The position itself is not clamped: with a panel 800 wide and a
    // circle of 64 the limit is 736, and an x of 738 is stored as it is while the speed turns
    // negative.
    if (x <= 0) SpeedX = std::abs(SpeedX);
    const int32_t limitX = w.PanelWidth() - w.ShapeWidth();
    if (limitX > 0 && x >= limitX) SpeedX = -std::abs(SpeedX);

    if (y <= 0) SpeedY = std::abs(SpeedY);
    const int32_t limitY = w.PanelHeight() - w.ShapeHeight();
    if (limitY > 0 && y >= limitY) SpeedY = -std::abs(SpeedY);

    w.SetShapeBounds(x, y, w.ShapeWidth(), w.ShapeHeight());
}

void TORVATestModule::SaveState(TStream& Stream)
{
    // Sixteen bytes in all; LoadState must read the fields in this same order.
    StreamWriteInt(Stream, TestForm->ShapeLeft());
    StreamWriteInt(Stream, TestForm->ShapeTop());
    StreamWriteSingle(Stream, SpeedX);
    StreamWriteSingle(Stream, SpeedY);
}

void TORVATestModule::LoadState(TStream& Stream, int32_t /*Version*/)
{
    // All four values are read before any is applied, so a read that throws leaves the circle and
    // speeds untouched.
    const int32_t left = StreamReadIntValue(Stream);
    const int32_t top = StreamReadIntValue(Stream);
    const float sx = StreamReadSingleValue(Stream);
    const float sy = StreamReadSingleValue(Stream);
    TestForm->SetShapeBounds(left, top, TestForm->ShapeWidth(), TestForm->ShapeHeight());
    SpeedX = sx;
    SpeedY = sy;
}

bool TORVATestModule::DrawState(TOUCanvas& bmp, int32_t /*cx*/, int32_t /*cy*/, bool /*imp*/)
{
    TestForm->DrawText(bmp, 10, 10,
                       "x=" + std::to_string(TestForm->ShapeLeft()) + " y=" + std::to_string(TestForm->ShapeTop()));
    return true;
}

TOUArrayOfInteger TORVATestModule::GetScales(int32_t /*index*/) { return Scales; }

void TORVATestModule::SetScale(int32_t /*index*/, int32_t percent)
{
    // With no scales declared, every percentage is refused here.
    bool offered = false;
    for (const int32_t s : Scales) offered = offered || s == percent;
    if (!offered) return;

    TORVATestModuleWindow& w = *TestForm;
    const double q = percent / 100.0;
    const int32_t oldWidth = w.FormWidth();
    const int32_t oldHeight = w.FormHeight();
    int32_t width = oldWidth;
    int32_t height = oldHeight;
    int32_t given = 0;
    // Scales the declared size, not the current one, so repeated calls do not compound: a frmWidth
    // of 800 at 150 percent gives 1200 each time. A dimension without its attribute stays as it
    // is.
    if (TryGetAttrInt("frmWidth", given)) width = RoundInt(given * q);
    if (TryGetAttrInt("frmHeight", given)) height = RoundInt(given * q);
    w.SetFormBounds(w.FormLeft(), w.FormTop(), width, height);

    w.SetPanelFontSize(RoundInt(kPanelFontSize * q));
    w.SetPanelCaption(GetAttr("caption") + " (scale " + std::to_string(percent) + ")");

    // Keeps the circle at the same relative place, using the size the window reports after the
    // change. Going from 800 to 1200 wide moves a left of 100 to 150. The max avoids dividing by
    // zero for a window without size.
    const int32_t left = RoundInt(static_cast<double>(w.FormWidth()) / std::max(oldWidth, 1) * w.ShapeLeft());
    const int32_t top = RoundInt(static_cast<double>(w.FormHeight()) / std::max(oldHeight, 1) * w.ShapeTop());
    const int32_t size = RoundInt(kCircleSize * q);
    w.SetShapeBounds(left, top, size, size);

    // Keeps the direction but replaces the magnitude with the scale factor, so any earlier speed,
    // including a loaded one, is lost.
    SpeedX = SignOf(SpeedX) * static_cast<float>(q);
    SpeedY = SignOf(SpeedY) * static_cast<float>(q);
}

// ---- Application and post kinds ----

TORVATestAppModule::TORVATestAppModule() { IsAppModule = true; }

void TORVATestAppModule::InitApp()
{
    TORVATestModule::InitApp();
    ApplyAttributes();
}

void* TORVATestAppModule::QueryInterface(const std::string& IID)
{
    // The inner cast selects the interface's own subobject, whose address can differ from the
    // module's. A caller must therefore cast the result back to ITestAppModule*, not to a module
    // class.
    if (IID == ITestAppModule::IID) return static_cast<void*>(static_cast<ITestAppModule*>(this));
    return TORVATestModule::QueryInterface(IID);
}

void TORVATestAppModule::DoAppStuff() { Log("TORVATestAppModule.DoAppStuff() (UName=" + UName + ")"); }

TORVATestSimModule::TORVATestSimModule() { IsAppModule = false; }

void TORVATestSimModule::InitSim()
{
    TORVATestModule::InitSim();
    ApplyAttributes();
}

void* TORVATestSimModule::QueryInterface(const std::string& IID)
{
    // The same rule holds here: the pointer is valid only as ITestSimModule*.
    if (IID == ITestSimModule::IID) return static_cast<void*>(static_cast<ITestSimModule*>(this));
    return TORVATestModule::QueryInterface(IID);
}

void TORVATestSimModule::DoSimStuff() { Log("TORVATestSimModule.DoSimStuff() (UName=" + UName + ")"); }

// ---- Registration ----

namespace {

template <class T>
void RegisterType(const char* Name)
{
    // The maker returns a base-class pointer, so one signature serves all types; T needs a default
    // constructor.
    TORVASimModuleFactory::RegisterBuiltInType(Name, [] { return std::unique_ptr<TORVABaseSimModule>(new T()); });
}

}  // namespace

void RegisterTestModules()
{
    // The registered name is the class name without its TORVA prefix, so it differs from what
    // ClassName returns.
    RegisterType<TORVATestAppModuleA>("TestAppModuleA");
    RegisterType<TORVATestAppModuleB>("TestAppModuleB");
    RegisterType<TORVATestAppModuleC>("TestAppModuleC");
    RegisterType<TORVATestSimModuleA>("TestSimModuleA");
    RegisterType<TORVATestSimModuleB>("TestSimModuleB");
    RegisterType<TORVATestSimModuleC>("TestSimModuleC");
}
