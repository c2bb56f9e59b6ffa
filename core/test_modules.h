#pragma once
// Demonstration modules of the module framework. Each shows a window with a
// panel in which a circle bounces, and goes through every part of the module
// life cycle: attributes, application and simulation start, per-step update,
// saved state, the debug console's state view, window scales and interfaces.
// They serve to try configurations and view lines without a real module.
//
// Type names: "TestAppModuleA", "TestAppModuleB", "TestAppModuleC"
// (application modules) and "TestSimModuleA", "TestSimModuleB",
// "TestSimModuleC" (post modules); RegisterTestModules installs them in the
// module factory.
//
// The window lives behind TORVATestModuleWindow so that this unit needs no
// Qt: without a screen a test module keeps a plain record of its window; the
// program installs the Qt windows with InstallTestModuleForms
// (core/ui/test_module_forms.h).
//
// Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/sim_module.h"
#include "core/stream.h"
#include "core/types.h"

class QWidget;
class TOUCanvas;

// The platform side of a test module: its window ("Form") with the panel
// that fills the window's client area and the circle on the panel, and the
// drawing of a text on a canvas. Sizes and positions are pixels; the
// circle's position is relative to the panel.
class TORVATestModuleWindow {
public:
    virtual ~TORVATestModuleWindow() = default;

    // The window as a widget for the module's Forms; nullptr without one.
    virtual QWidget* Widget() = 0;

    virtual std::string FormName() const = 0;
    virtual void SetFormName(const std::string& Name) = 0;
    virtual std::string FormCaption() const = 0;
    virtual void SetFormCaption(const std::string& Caption) = 0;
    virtual int32_t FormLeft() const = 0;
    virtual int32_t FormTop() const = 0;
    virtual int32_t FormWidth() const = 0;
    virtual int32_t FormHeight() const = 0;
    virtual void SetFormBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;

    // The panel fills the window's client area.
    virtual int32_t PanelWidth() const = 0;
    virtual int32_t PanelHeight() const = 0;
    // 0x00BBGGRR.
    virtual int32_t PanelColor() const = 0;
    virtual void SetPanelColor(int32_t Color) = 0;
    virtual std::string PanelCaption() const = 0;
    virtual void SetPanelCaption(const std::string& Caption) = 0;
    // Points.
    virtual int32_t PanelFontSize() const = 0;
    virtual void SetPanelFontSize(int32_t Size) = 0;

    virtual int32_t ShapeLeft() const = 0;
    virtual int32_t ShapeTop() const = 0;
    virtual int32_t ShapeWidth() const = 0;
    virtual int32_t ShapeHeight() const = 0;
    virtual void SetShapeBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;
    virtual bool ShapeVisible() const = 0;
    virtual void SetShapeVisible(bool Visible) = 0;

    // Writes Text with the top left of its cell at (X, Y) on the canvas;
    // nothing where there is no drawing.
    virtual void DrawText(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text) = 0;
};

// The window record used without a screen: it keeps the values it is given
// (the panel always as large as the window) and draws nothing.
class TORVATestModulePlainWindow : public TORVATestModuleWindow {
public:
    QWidget* Widget() override { return nullptr; }

    std::string FormName() const override { return Name; }
    void SetFormName(const std::string& AName) override { Name = AName; }
    std::string FormCaption() const override { return Caption; }
    void SetFormCaption(const std::string& ACaption) override { Caption = ACaption; }
    int32_t FormLeft() const override { return Left; }
    int32_t FormTop() const override { return Top; }
    int32_t FormWidth() const override { return Width; }
    int32_t FormHeight() const override { return Height; }
    void SetFormBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

    int32_t PanelWidth() const override { return Width; }
    int32_t PanelHeight() const override { return Height; }
    int32_t PanelColor() const override { return Color; }
    void SetPanelColor(int32_t AColor) override { Color = AColor; }
    std::string PanelCaption() const override { return PanelText; }
    void SetPanelCaption(const std::string& ACaption) override { PanelText = ACaption; }
    int32_t PanelFontSize() const override { return FontSize; }
    void SetPanelFontSize(int32_t Size) override { FontSize = Size; }

    int32_t ShapeLeft() const override { return CircleLeft; }
    int32_t ShapeTop() const override { return CircleTop; }
    int32_t ShapeWidth() const override { return CircleWidth; }
    int32_t ShapeHeight() const override { return CircleHeight; }
    void SetShapeBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
    bool ShapeVisible() const override { return CircleVisible; }
    void SetShapeVisible(bool Visible) override { CircleVisible = Visible; }

    void DrawText(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text) override;

    std::string Name;
    std::string Caption;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Color = 0;
    std::string PanelText;
    int32_t FontSize = 0;
    int32_t CircleLeft = 0;
    int32_t CircleTop = 0;
    int32_t CircleWidth = 0;
    int32_t CircleHeight = 0;
    bool CircleVisible = false;
};

// Makes the window of a new test module; empty: the plain window record.
using TORVATestModuleWindowFactory = std::function<std::unique_ptr<TORVATestModuleWindow>()>;
extern TORVATestModuleWindowFactory TestModuleWindowFactory;

// Interface of the test application modules.
class ITestAppModule {
public:
    static constexpr const char* IID = "{33CA57CF-F727-4830-AA7C-9234EB2DEBDB}";
    // Logs "TORVATestAppModule.DoAppStuff() (UName=" + the module's name + ")".
    virtual void DoAppStuff() = 0;

protected:
    ~ITestAppModule() = default;
};

// Interface of the test post modules.
class ITestSimModule {
public:
    static constexpr const char* IID = "{2890CB5A-9471-4BDE-9E24-FB08DBF8D619}";
    // Logs "TORVATestSimModule.DoSimStuff() (UName=" + the module's name + ")".
    virtual void DoSimStuff() = 0;

protected:
    ~ITestSimModule() = default;
};

class TORVATestModule : public TORVABaseSimModule {
public:
    // The window "Form" at 100, 100, 800 x 600 with the caption
    // "TORVATestModule form", the panel (font size 20, no caption) and the
    // hidden 64 x 64 circle at 0, 0; speeds 1.0; no scales; LogCategory
    // "Test".
    TORVATestModule();
    ~TORVATestModule() override;

    std::string ClassName() const override { return "TORVATestModule"; }

    // One bounce step; only the simulated milliseconds dt count.
    void Update(int32_t dt, int32_t dtr) override;
    // Record: circle left, circle top (32-bit integers), SpeedX, SpeedY
    // (4-byte reals).
    void SaveState(TStream& Stream) override;
    // Reads the record (the version is not used); a short record changes
    // nothing and raises the stream's read error.
    void LoadState(TStream& Stream, int32_t Version) override;
    // Writes "x=" + left + " y=" + top of the circle at (10, 10); true.
    bool DrawState(TOUCanvas& bmp, int32_t cx, int32_t cy, bool imp) override;
    // A copy of Scales.
    TOUArrayOfInteger GetScales(int32_t index) override;
    // Shows the window at one of the offered scales; nothing for any other
    // percentage.
    void SetScale(int32_t index, int32_t percent) override;

    // Applies the declaration's attributes "color", "caption", "bounce",
    // "scales", "frmWidth" and "frmHeight" to the window.
    void ApplyAttributes();

    // The window, its panel and its circle.
    std::unique_ptr<TORVATestModuleWindow> TestForm;
    // Pixels per 10 simulated milliseconds.
    float SpeedX = 1.0F;
    float SpeedY = 1.0F;
    // Scales offered to the form manager.
    TOUArrayOfInteger Scales;
};

class TORVATestAppModule : public TORVATestModule, public ITestAppModule {
public:
    TORVATestAppModule();
    std::string ClassName() const override { return "TORVATestAppModule"; }
    // Base InitApp, then the attributes are applied.
    void InitApp() override;
    void* QueryInterface(const std::string& IID) override;
    void DoAppStuff() override;
};

class TORVATestSimModule : public TORVATestModule, public ITestSimModule {
public:
    TORVATestSimModule();
    std::string ClassName() const override { return "TORVATestSimModule"; }
    // Base InitSim, then the attributes are applied.
    void InitSim() override;
    void* QueryInterface(const std::string& IID) override;
    void DoSimStuff() override;
};

// Three type names of one behaviour each.
class TORVATestAppModuleA : public TORVATestAppModule {
public:
    std::string ClassName() const override { return "TORVATestAppModuleA"; }
};
class TORVATestAppModuleB : public TORVATestAppModule {
public:
    std::string ClassName() const override { return "TORVATestAppModuleB"; }
};
class TORVATestAppModuleC : public TORVATestAppModule {
public:
    std::string ClassName() const override { return "TORVATestAppModuleC"; }
};
class TORVATestSimModuleA : public TORVATestSimModule {
public:
    std::string ClassName() const override { return "TORVATestSimModuleA"; }
};
class TORVATestSimModuleB : public TORVATestSimModule {
public:
    std::string ClassName() const override { return "TORVATestSimModuleB"; }
};
class TORVATestSimModuleC : public TORVATestSimModule {
public:
    std::string ClassName() const override { return "TORVATestSimModuleC"; }
};

// Installs the six test module types in the module factory; the program
// calls it at start-up, before the module manager is created.
void RegisterTestModules();
