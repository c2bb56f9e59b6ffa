#pragma once
// The window manager: knows every window of interest by a name, collects the
// view lines ("formDef ", "formPos ", "formScales ") of the application
// configuration, the post configuration and the user's view file, creates the
// defined windows, places and docks windows, keeps relative placements up to
// date and applies window scales.
//
// The model here is plain C++: windows, page controls and scroll boxes are
// reached through the abstract classes below, which the windows layer
// (core/ui/form_manager_qt.h) implements over real widgets and the tests over
// plain records. Coordinates are pixels; a docked window's left and top are
// relative to its parent's client area, a window of its own's to the screen.
// Heights always include a window's main menu bar.
//
// Used from the user-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/sim_manager.h"
#include "core/types.h"

class TORVABaseSimModule;

// Left, top, width and height of a window or a screen area.
struct TORVAFormBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TORVAFormBounds&) const = default;
};

enum class TORVAFormState { Normal, Maximized, Minimized };

class TORVAForm;
// Handler of a window's resize and show events.
using TORVAFormEvent = std::function<void(TORVAForm& Sender)>;

// A window as the manager sees it. A window whose platform object is gone
// reports IsAlive false and an empty name and ignores every call.
class TORVAForm {
public:
    virtual ~TORVAForm() = default;

    virtual bool IsAlive() const = 0;
    // The window's own name; empty: unnamed.
    virtual std::string GetName() const = 0;
    virtual void SetName(const std::string& Name) = 0;
    virtual std::string GetCaption() const = 0;
    virtual void SetCaption(const std::string& Caption) = 0;

    virtual TORVAFormBounds GetBounds() const = 0;
    virtual void SetBounds(const TORVAFormBounds& Bounds) = 0;

    // The window lies inside another window or control.
    virtual bool HasParent() const = 0;
    // Both windows have the same parent (both none included).
    virtual bool SameParent(const TORVAForm& Other) const = 0;
    // Other is this window or lies inside it.
    virtual bool Contains(const TORVAForm& Other) const = 0;
    // The window becomes a plain child of Parent (nullptr: a window of its
    // own), keeping its left and top numbers.
    virtual void SetParentForm(TORVAForm* Parent) = 0;
    // The window leaves its parent and floats as a window of its own with
    // the given bounds.
    virtual void Float(const TORVAFormBounds& Bounds) = 0;

    virtual void SetWindowState(TORVAFormState State) = 0;
    // True: a sizeable border; false: none.
    virtual void SetBorder(bool Sizeable) = 0;
    virtual void SetStayOnTop(bool StayOnTop) = 0;
    // 0x00BBGGRR.
    virtual void SetColor(int32_t Color) = 0;
    virtual void SetShowInTaskBar(bool Show) = 0;

    // Visible on the screen (its parents included).
    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Closes the window as the user would (a window may refuse).
    virtual void Close() = 0;

    // Called after the window was resized / shown, when set.
    TORVAFormEvent OnResize;
    TORVAFormEvent OnShow;
};

// A control created inside a window to hold docked windows: a page control or
// a scroll box, filling its host.
class TORVADockSite {
public:
    virtual ~TORVADockSite() = default;
    // The window it fills; nullptr once that window is gone.
    virtual TORVAForm* Host() const = 0;
    virtual void SetVisible(bool Visible) = 0;
    // Takes W in: as a new page (page control; a window that is one of its
    // pages already keeps its page) or as a child (scroll box).
    virtual void Adopt(TORVAForm& W) = 0;
};

class TORVAPageControl;
using TORVAPageControlEvent = std::function<void(TORVAPageControl& Sender)>;

class TORVAPageControl : public TORVADockSite {
public:
    virtual int32_t PageCount() const = 0;
    // The window that is the first control of page Index; nullptr when the
    // page holds no window or Index is out of range.
    virtual TORVAForm* PageForm(int32_t Index) const = 0;
    virtual void MovePage(int32_t From, int32_t To) = 0;
    // The window of the active page; nullptr when none.
    virtual TORVAForm* ActiveForm() const = 0;
    // The client area on the screen; empty when it has no size.
    virtual TORVAFormBounds ClientScreenRect() const = 0;

    // Called after the active page changed, when set.
    TORVAPageControlEvent OnChange;
};

// One relative placement of a window.
struct TIFMDynamicFormPos {
    TORVAForm* Form = nullptr;
    TORVAForm* DockTarget = nullptr;
    TORVAForm* NextTo = nullptr;
    TORVAForm* PrevTo = nullptr;
    TORVAForm* Below = nullptr;
    TORVAForm* Above = nullptr;
    TORVAForm* OverPage = nullptr;
    float X = 0.0F;
    float Y = 0.0F;
    float W = 0.0F;
    float H = 0.0F;
    bool XPercent = false;
    bool YPercent = false;
    bool WPercent = false;
    bool HPercent = false;
    bool KeepWidth = false;
    bool KeepHeight = false;
    bool XFromRight = false;
    bool YFromBottom = false;
    bool ShowWithPage = false;
};

// A window's handler that the manager replaced by its own and still calls
// first.
struct TIFMEventRedirect {
    TORVAForm* Form = nullptr;
    TORVAFormEvent Handler;
};

struct TIFMNamedForm {
    std::string Name;
    TORVAForm* Form = nullptr;
};

// The plain parts of the placement, exposed for the windows layer and tests.

// True when Line + " " contains " " + Attr + "=" + Value + " ", or the same
// with the value between double quotes.
bool _HasLineAttr(const std::string& Line, const std::string& Attr, const std::string& Value);
// The monitor whose bounds contain the window's centre, else the one whose
// centre is nearest (the first of equals); -1 without monitors.
int32_t MonitorOfBounds(const TORVAFormBounds& Window, const std::vector<TORVAFormBounds>& Monitors);
// Left and top that centre the window on the monitor (integer halves).
TORVAFormBounds CenterOnMonitor(const TORVAFormBounds& Window, const TORVAFormBounds& Monitor);
// The offered scale nearest to Requested (an exact one first, the first of
// equally near ones); Requested itself when nothing is offered.
int32_t NearestScale(const TOUArrayOfInteger& Offered, int32_t Requested);

// One instance per process: it publishes itself in GFormManagerIntf (the
// module manager's way to it) from its creation to its destruction.
class TORVAFormManager : public IORVAFormManagerIntf {
public:
    // MainForm may be nullptr; the manager does not own it.
    explicit TORVAFormManager(TORVAForm* AMainForm);
    virtual ~TORVAFormManager();
    TORVAFormManager(const TORVAFormManager&) = delete;
    TORVAFormManager& operator=(const TORVAFormManager&) = delete;

    // Adds a program window; known as "Ext." + its name from the next
    // UpdateFormRefs. An unnamed window is refused.
    void RegisterForm(TORVAForm* W);
    bool FindForm(const std::string& Name, TORVAForm*& Form) const;
    // The window's name in the map, else its own name; empty for nullptr.
    std::string GetFormName(const TORVAForm* W) const;
    TOUArrayOfString GetFormNames() const;
    void UpdateFormRefs();
    void ReloadView() override;
    // Empties the relative placements (their windows may be about to go).
    void ClearFormRefs() override;

    // ---- Steps of the reload, public for the windows layer and tests ----

    void _UpdateFormDefs();
    void _AddViewLine(const std::string& L);
    void _InterpretFormDef(const std::string& L, const std::string& N, const std::string& C);
    void _InterpretFormPosStr(const std::string& L);
    void _InterpretFormPos(const std::string& L, const std::string& N, const std::string& P, const std::string& x,
                           const std::string& y, const std::string& w, const std::string& h,
                           const TOUAttrArray& Attrs);
    void _UpdateDynamicFormPos(TIFMDynamicFormPos& R, int32_t Depth);
    TORVAPageControl* _DockSitePageControl(TORVAForm& D);
    TORVADockSite* _DockSiteScrollBox(TORVAForm& D);
    void _UndockToScreen(TORVAForm& W);
    void _SetTaskBarMode(TORVAForm& W);
    void _SortPages();
    void _SetFormScale(const std::string& N, int32_t S);
    void _UpdateFormScales(const std::string& L);
    void _OnDockTargetResize(TORVAForm& Sender);
    void _OnPageHostShow(TORVAForm& Sender);
    void _OnPageChange(TORVAPageControl& C);
    // The page control in which W is docked as a page; nullptr when none.
    TORVAPageControl* _PageControlOf(const TORVAForm& W) const;

    // ---- Fields ----

    std::vector<TIFMNamedForm> FormMap;  // in insertion order, names exact
    TOUArrayOfString FormDefLines;
    TOUArrayOfString FormPosLines;
    TOUArrayOfString CfgFormPosLines;
    std::string FormScalesLine;
    TORVAForm* MainForm = nullptr;
    std::vector<std::unique_ptr<TORVAForm>> DefForms;  // owned
    std::vector<TORVAForm*> ExtForms;                  // not owned
    std::vector<std::unique_ptr<TORVAPageControl>> PageControls;
    std::vector<std::unique_ptr<TORVADockSite>> ScrollBoxes;
    std::vector<TIFMDynamicFormPos> DynPos;
    TOUArrayOfString NoTaskBarForms;
    TOUArrayOfString PageOrder;
    TOUArrayOfString Translated;
    bool Reloading = false;
    int32_t GlobalScale = 100;
    std::vector<std::pair<std::string, int32_t>> FormScales;  // in insertion order
    std::vector<TIFMEventRedirect> ResizeRedirects;
    std::vector<TIFMEventRedirect> ShowRedirects;

protected:
    // ---- The platform, supplied by the windows layer ----

    // A new empty window without owner, named Name, hidden.
    virtual std::unique_ptr<TORVAForm> _NewForm(const std::string& Name) = 0;
    // A new visible page control / scroll box filling D.
    virtual std::unique_ptr<TORVAPageControl> _NewPageControl(TORVAForm& D) = 0;
    virtual std::unique_ptr<TORVADockSite> _NewScrollBox(TORVAForm& D) = 0;
    // The bounds of the screen's monitors.
    virtual std::vector<TORVAFormBounds> _Monitors() const = 0;
    // Replaces the window's captions that are text keys by their texts.
    virtual void _TranslateForm(TORVAForm& W) = 0;
    // The windows of the module's Forms list, in its order (nullptr for an
    // entry without a window).
    virtual std::vector<TORVAForm*> _ModuleForms(const TORVABaseSimModule& M) const = 0;
    // The modules whose windows the map names, in the module manager's list
    // order; by default those of GSimManager.
    virtual std::vector<TORVABaseSimModule*> _SimModules() const;

private:
    [[noreturn]] void Refuse(const std::string& Operation, const std::string& Key,
                             const TOUArrayOfString& Params) const;
    TORVAForm* FormOrRefuse(const std::string& Name, const std::string& L) const;
    void UpdateDependents(const TORVAForm& W, int32_t Depth);
    void SetFormScaleEntry(const std::string& N, int32_t S);
};
