/*
 * Runs TORVAFormManager against fake windows and dock sites that keep their state in plain fields,
 * so no real window is needed. A test creates windows with Ext, Window and Module, passes view
 * lines through Reload, which stores them in GAppCfgLines and calls ReloadView, and then reads the
 * result from the fakes or from the manager's own members. FakeManager answers the manager's
 * requests for new windows, sites, monitors and modules. The configuration lines and the
 * simulation flag are globals, so the fixture saves, clears and restores them around each test.
 * The manager keeps pointers to the windows and must be destroyed before them.
 */
#include "core/form_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/messages.h"
#include "core/sim_module.h"

namespace form_manager_test {

namespace {

// ---- Fakes: windows and dock sites as plain records ----

// Anything a window can lie in: another window or a dock site.
class FakeForm;

class FakeNode {
public:
    virtual ~FakeNode() = default;
    // Whether a window lying in this node is on the screen.
    virtual bool ChildShowing(const FakeForm& Child) const = 0;
    // A plain link that owns nothing; null means a window of its own. A dock site links to its
    // host window, so a walk up from a docked window passes through the site to the host.
    FakeNode* ParentNode = nullptr;
};

// Common base by which Detach recognises a site. The empty Remove suits a site that keeps no list
// of its windows.
class FakeSiteBase : public FakeNode {
public:
    virtual void Remove(FakeForm& /*W*/) {}
};

// Tests write the public fields directly to set up a state; such a write skips the handlers that
// the setters would call.
class FakeForm : public TORVAForm, public FakeNode {
public:
    explicit FakeForm(std::string AName, TORVAFormBounds B = {0, 0, 100, 100})
        : Name(std::move(AName)), Bounds(B)
    {
    }

    // Clearing Alive imitates a window that is gone: its name reads as empty and cannot be set,
    // while the object stays in memory so that pointers to it remain valid.
    bool IsAlive() const override { return Alive; }
    std::string GetName() const override { return Alive ? Name : std::string(); }
    void SetName(const std::string& N) override
    {
        if (Alive) Name = N;
    }
    std::string GetCaption() const override { return Caption; }
    void SetCaption(const std::string& C) override { Caption = C; }
    TORVAFormBounds GetBounds() const override { return Bounds; }
    // Like a platform window: a change of size reports a resize.
    void SetBounds(const TORVAFormBounds& B) override
    {
        const bool resized = B.Width != Bounds.Width || B.Height != Bounds.Height;
        Bounds = B;
        // Bounds is stored first, so a handler that reads the window sees the new size. A pure
        // move calls nothing: going from {0, 0, 600, 500} to {5, 5, 600, 500} is silent.
        if (resized && OnResize) OnResize(*this);
    }
    bool HasParent() const override { return ParentNode != nullptr; }
    bool SameParent(const TORVAForm& Other) const override
    {
        // Two windows without a parent count as sharing one. A window on a page control and one
        // lying directly in the host do not, because the site is a node of its own.
        return ParentNode == dynamic_cast<const FakeForm&>(Other).ParentNode;
    }
    bool Contains(const TORVAForm& Other) const override
    {
        // The walk starts at Other itself, so a window contains itself, and it climbs through dock
        // sites as well as windows.
        for (const FakeNode* n = &dynamic_cast<const FakeForm&>(Other); n != nullptr; n = n->ParentNode)
            if (n == this) return true;
        return false;
    }
    void SetParentForm(TORVAForm* Parent) override
    {
        // The old site has to drop the window first; otherwise a page control would go on listing
        // a page that lies elsewhere.
        Detach();
        ParentNode = Parent == nullptr ? nullptr : dynamic_cast<FakeForm*>(Parent);
    }
    void Float(const TORVAFormBounds& B) override
    {
        Detach();
        ParentNode = nullptr;
        // The size is set after leaving the parent, so a resize handler already finds the window
        // without one.
        SetBounds(B);
    }
    void SetWindowState(TORVAFormState S) override { State = S; }
    void SetBorder(bool S) override { Sizeable = S; }
    void SetStayOnTop(bool S) override { StayOnTop = S; }
    void SetColor(int32_t C) override { Color = C; }
    void SetShowInTaskBar(bool S) override { TaskBar = S; }
    // The question climbs parent by parent up to the top window. A window that is itself visible
    // but lies on an inactive page is therefore not showing.
    bool IsShowing() const override { return Visible && (ParentNode == nullptr || ParentNode->ChildShowing(*this)); }
    bool ChildShowing(const FakeForm& /*Child*/) const override { return IsShowing(); }
    void Show() override
    {
        // Visible is set before the handler runs, so IsShowing already gives the new answer inside
        // OnShow.
        Visible = true;
        if (OnShow) OnShow(*this);
    }
    void Hide() override { Visible = false; }
    // Closing hides the window and counts the call; the object lives on and can be shown again.
    void Close() override
    {
        Visible = false;
        ++CloseCount;
    }

    // Leaves the dock site it is in.
    void Detach()
    {
        // The cast yields null both for a window without a parent and for one lying directly in
        // another window; in those cases there is no list to leave.
        if (auto* site = dynamic_cast<FakeSiteBase*>(ParentNode)) site->Remove(*this);
        ParentNode = nullptr;
    }

    std::string Name;
    std::string Caption;
    TORVAFormBounds Bounds;
    bool Alive = true;
    bool Visible = false;
    TORVAFormState State = TORVAFormState::Normal;
    bool Sizeable = true;
    bool StayOnTop = false;
    // Stays -1 until a colour is set, which lets a test tell "no colour given" from a real one.
    int32_t Color = -1;
    // Empty until SetShowInTaskBar is called, so a test can tell "never asked" from "asked for no
    // button".
    std::optional<bool> TaskBar;
    int32_t CloseCount = 0;
};

// Holds its pages as plain pointers in tab order. Active is an index into Pages, or -1 while there
// are none, and has to be adjusted whenever the list changes.
class FakePageControl : public TORVAPageControl, public FakeSiteBase {
public:
    FakePageControl(FakeForm& AHost, TORVAFormBounds R) : HostForm(&AHost), Rect(R) { ParentNode = &AHost; }

    TORVAForm* Host() const override { return HostForm; }
    void SetVisible(bool V) override { Visible = V; }
    // Like a tab control: the first page becomes the active one.
    void Adopt(TORVAForm& W) override
    {
        auto& f = dynamic_cast<FakeForm&>(W);
        // A window that is already a page keeps its place. Detaching and adding it again would
        // move it to the end and could change the active page.
        if (std::find(Pages.begin(), Pages.end(), &f) != Pages.end()) return;
        f.Detach();
        f.ParentNode = this;
        Pages.push_back(&f);
        // Only the first page gets here with Active at -1, so adding it also raises OnChange;
        // later pages are added silently.
        if (Active < 0) Activate(0);
    }
    void Remove(FakeForm& W) override
    {
        const auto it = std::find(Pages.begin(), Pages.end(), &W);
        if (it == Pages.end()) return;
        const auto index = static_cast<int32_t>(it - Pages.begin());
        Pages.erase(it);
        // Keeps the same page active when an earlier one goes: with {a, b, c} and Active 1,
        // removing a gives 0, still b. Removing the active last page steps back to the one before
        // it, and removing the only page gives -1, so the next Adopt activates again. OnChange is
        // not raised here.
        if (Active >= static_cast<int32_t>(Pages.size()) || index < Active) --Active;
    }
    int32_t PageCount() const override { return static_cast<int32_t>(Pages.size()); }
    TORVAForm* PageForm(int32_t i) const override
    {
        // An index out of range gives null, so ActiveForm returns null while Active is -1.
        return i >= 0 && i < PageCount() ? Pages[static_cast<size_t>(i)] : nullptr;
    }
    // The active page stays active wherever it moves.
    void MovePage(int32_t From, int32_t To) override
    {
        // The active window is remembered by pointer because indexes shift during the move. To
        // counts in the list after the page was taken out: MovePage(2, 0) turns {a, b, c} into {c,
        // a, b}, and an active b goes from index 1 to 2.
        TORVAForm* active = ActiveForm();
        FakeForm* f = Pages[static_cast<size_t>(From)];
        Pages.erase(Pages.begin() + From);
        Pages.insert(Pages.begin() + To, f);
        for (size_t i = 0; i < Pages.size(); ++i)
            if (Pages[i] == active) Active = static_cast<int32_t>(i);
    }
    TORVAForm* ActiveForm() const override { return PageForm(Active); }
    TORVAFormBounds ClientScreenRect() const override { return Rect; }
    // Only the active page shows.
    bool ChildShowing(const FakeForm& Child) const override
    {
        return Visible && ActiveForm() == &Child && HostForm->IsShowing();
    }

    void Activate(int32_t i)
    {
        // The index changes before OnChange, so the handler finds the new page through ActiveForm.
        // The handler runs even when the same page is activated again.
        Active = i;
        if (OnChange) OnChange(*this);
    }

    FakeForm* HostForm;
    TORVAFormBounds Rect;
    std::vector<FakeForm*> Pages;
    int32_t Active = -1;
    bool Visible = true;
};

// Keeps no list of its windows; they are tied to it only by their ParentNode. All of them show
// together, as there is no active one.
class FakeScrollBox : public TORVADockSite, public FakeSiteBase {
public:
    explicit FakeScrollBox(FakeForm& AHost) : HostForm(&AHost) { ParentNode = &AHost; }
    TORVAForm* Host() const override { return HostForm; }
    void SetVisible(bool V) override { Visible = V; }
    void Adopt(TORVAForm& W) override
    {
        auto& f = dynamic_cast<FakeForm&>(W);
        f.Detach();
        f.ParentNode = this;
    }
    bool ChildShowing(const FakeForm& /*Child*/) const override { return Visible && HostForm->IsShowing(); }
    FakeForm* HostForm;
    bool Visible = true;
};

// A module that offers scales and records what it is asked to show.
class ScaleModule : public TORVABaseSimModule {
public:
    TOUArrayOfInteger GetScales(int32_t index) override
    {
        // The same scales are offered whatever the index; the log shows for which windows the
        // manager asked.
        AskedIndexes.push_back(index);
        return Offered;
    }
    void SetScale(int32_t index, int32_t percent) override
    {
        SetCalls.emplace_back(index, percent);
        // Runs after the call is recorded and lets a test resize the window, as real scaling
        // would.
        if (OnSetScale) OnSetScale(index, percent);
    }
    TOUArrayOfInteger Offered;
    TOUArrayOfInteger AskedIndexes;
    std::vector<std::pair<int32_t, int32_t>> SetCalls;
    std::function<void(int32_t, int32_t)> OnSetScale;
};

// Implements the manager's factory and query methods with fakes and recorded data, and gives tests
// typed access to the sites the manager has created.
class FakeManager : public TORVAFormManager {
public:
    explicit FakeManager(TORVAForm* Main) : TORVAFormManager(Main) {}

    // Plain pointers to windows that the manager owns; they are valid only as long as the manager
    // is.
    std::vector<FakeForm*> Created;
    std::vector<TORVAFormBounds> Monitors;
    // Copied into a page control when it is created. To change the rectangle of an existing one,
    // set Rect on Page(i).
    TORVAFormBounds NextPageRect{500, 400, 300, 200};
    std::vector<const TORVAForm*> TranslateCalls;
    std::vector<TORVABaseSimModule*> Modules;
    std::map<const TORVABaseSimModule*, std::vector<TORVAForm*>> ModuleWindows;

    FakePageControl& Page(size_t i) { return dynamic_cast<FakePageControl&>(*PageControls.at(i)); }
    FakeScrollBox& Box(size_t i) { return dynamic_cast<FakeScrollBox&>(*ScrollBoxes.at(i)); }

protected:
    std::unique_ptr<TORVAForm> _NewForm(const std::string& Name) override
    {
        auto f = std::make_unique<FakeForm>(Name);
        // The pointer is noted before ownership passes to the manager with the return.
        Created.push_back(f.get());
        return f;
    }
    std::unique_ptr<TORVAPageControl> _NewPageControl(TORVAForm& D) override
    {
        return std::make_unique<FakePageControl>(dynamic_cast<FakeForm&>(D), NextPageRect);
    }
    std::unique_ptr<TORVADockSite> _NewScrollBox(TORVAForm& D) override
    {
        return std::make_unique<FakeScrollBox>(dynamic_cast<FakeForm&>(D));
    }
    std::vector<TORVAFormBounds> _Monitors() const override { return Monitors; }
    void _TranslateForm(TORVAForm& W) override { TranslateCalls.push_back(&W); }
    std::vector<TORVAForm*> _ModuleForms(const TORVABaseSimModule& M) const override
    {
        const auto it = ModuleWindows.find(&M);
        // A module without an entry has no windows. For the others the order of the list matters:
        // the position of a window is the index passed to GetScales and SetScale.
        return it == ModuleWindows.end() ? std::vector<TORVAForm*>() : it->second;
    }
    std::vector<TORVABaseSimModule*> _SimModules() const override { return Modules; }
};

std::string Msg(const std::string& Op, const std::string& Key, const TOUArrayOfString& Params)
{
    // The expected text is built from the same message key as the real one, so a reworded message
    // does not break the tests. Params alternates names and values, as in {"name", "Ext.A"}.
    return "TORVAFormManager." + Op + ": " + GetText(Key, Params, true);
}

class FormManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedApp = GAppCfgLines;
        savedPost = GPostLines;
        savedView = GViewLines;
        savedSim = GSimInitialised;
        GAppCfgLines.clear();
        GPostLines.clear();
        GViewLines.clear();
        GSimInitialised = false;
        // The manager is created last, after the globals are cleared, so nothing left over from an
        // earlier test can reach it.
        M = std::make_unique<FakeManager>(&mainForm);
    }

    // A fresh manager with fresh windows, inside one test.
    void Restart()
    {
        // The manager goes before the windows are cleared because it still points to them. Only
        // the windows made by Ext are renewed; mainForm and the objects in windows and modules
        // stay alive, but the new manager's lists do not contain them.
        TearDown();
        ext.clear();
        SetUp();
    }

    void TearDown() override
    {
        // Comes before the globals are put back and before the fixture destroys the windows whose
        // handlers the manager has replaced.
        M.reset();
        GAppCfgLines = savedApp;
        GPostLines = savedPost;
        GViewLines = savedView;
        GSimInitialised = savedSim;
    }

    // A program window registered as "Ext." + Name.
    FakeForm& Ext(const std::string& Name, TORVAFormBounds B = {0, 0, 100, 100})
    {
        // The first call with a name creates and registers the window; later calls return the same
        // one and ignore B, so Ext("A") also serves as a lookup. The reference holds until
        // Restart.
        auto& slot = ext[Name];
        if (!slot) {
            slot = std::make_unique<FakeForm>(Name, B);
            M->RegisterForm(slot.get());
        }
        return *slot;
    }

    ScaleModule& Module(const std::string& Name, const std::vector<FakeForm*>& Windows)
    {
        modules.push_back(std::make_unique<ScaleModule>());
        ScaleModule& m = *modules.back();
        m.UName = Name;
        M->Modules.push_back(&m);
        // The given order becomes the window index within the module, so with {&other, &main} the
        // second window has index 1.
        for (FakeForm* w : Windows) M->ModuleWindows[&m].push_back(w);
        return m;
    }

    void Reload(const TOUArrayOfString& AppLines)
    {
        // Replaces only the application's lines. Lines that a test has put into GPostLines or
        // GViewLines stay and are read along with these when they count.
        GAppCfgLines = AppLines;
        M->ReloadView();
    }

    // Runs F and returns the message it raised ("" when none).
    template <class F>
    static std::string Raised(F&& Fn)
    {
        try {
            Fn();
        } catch (const EORVAError& e) {
            return e.what();
        }
        return std::string();
    }

    TOUArrayOfString savedApp, savedPost, savedView;
    bool savedSim = false;
    FakeForm mainForm{"frmMain"};
    std::map<std::string, std::unique_ptr<FakeForm>> ext;
    std::vector<std::unique_ptr<FakeForm>> windows;  // module windows and other loose ones
    std::vector<std::unique_ptr<ScaleModule>> modules;
    // Declared after the windows and modules, hence destroyed before them even if TearDown did not
    // get to run.
    std::unique_ptr<FakeManager> M;

    FakeForm& Window(const std::string& Name, TORVAFormBounds B = {0, 0, 100, 100})
    {
        // Unlike Ext, this makes a new window on each call and does not register it, so two
        // windows may share a name. References survive the growth of the list because the windows
        // are held by pointer.
        windows.push_back(std::make_unique<FakeForm>(Name, B));
        return *windows.back();
    }
};

// ---- View lines ----

TEST(FormManagerLineAttr, MatchesBlankDelimitedAndQuotedForms)
{
    struct Case {
        const char* line;
        bool expected;
    };
    // An attribute needs a blank before its name, and its value has to end at a blank or the end
    // of the line, or be enclosed in quotes. Case matters, and the first word of a line is not
    // taken for an attribute.
    const Case cases[] = {
        {"formPos A B dockSiteMode=pageControl", true},
        {"formPos A B dockSiteMode=\"pageControl\" show=1", true},
        {"formPos A B dockSiteMode=pageControl show=1", true},
        {"formPos A B dockSiteMode=pageControlX", false},
        {"formPos A B xdockSiteMode=pageControl", false},
        {"formPos A B dockSiteMode=PageControl", false},
        {"dockSiteMode=pageControl", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_HasLineAttr(c.line, "dockSiteMode", "pageControl"), c.expected) << c.line;
}

TEST_F(FormManagerTest, CollectsTheLinesOfTheSourcesThatCount)
{
    GAppCfgLines = {"formDef A capA",
                    "formPos Ext.X \"\" 1 2",
                    "formPos Ext.Y \"\" 0 0 validAfterInitSim=1",
                    "formPos Ext.Z \"\" 0 0 validBeforeInitSim=1",
                    "simModule T",
                    "FormPos Ext.V \"\" 0 0",
                    "formScales 100"};
    GPostLines = {"formPos Ext.X \"\" 5 6", "formDef B capB"};
    GViewLines = {"formPos Ext.W \"\" 7 8", "formScales 120"};

    // Before the simulation is initialised only the application's lines count, so the 120 of the
    // view lines is ignored. Y is left out because it is valid only afterwards, and V because
    // "FormPos" differs in case.
    M->_UpdateFormDefs();
    EXPECT_EQ(M->FormDefLines, TOUArrayOfString({"formDef A capA"}));
    EXPECT_EQ(M->FormPosLines, TOUArrayOfString({"formPos Ext.X \"\" 1 2", "formPos Ext.Z \"\" 0 0 validBeforeInitSim=1"}));
    EXPECT_EQ(M->CfgFormPosLines, M->FormPosLines);
    EXPECT_EQ(M->FormScalesLine, "formScales 100");

    // Now the post and view lines count too, and the two validity marks swap roles: Y comes in and
    // Z drops out.
    GSimInitialised = true;
    M->_UpdateFormDefs();
    EXPECT_EQ(M->FormDefLines, TOUArrayOfString({"formDef A capA", "formDef B capB"}));
    // The post's line replaces the application's in its place; the user's
    // line is marked.
    EXPECT_EQ(M->FormPosLines, TOUArrayOfString({"formPos Ext.X \"\" 5 6", "formPos Ext.Y \"\" 0 0 validAfterInitSim=1",
                                                 "formPos Ext.W \"\" 7 8 userConfig=1"}));
    // The configuration list leaves out the user's line for W, which appears only in the full list
    // above.
    EXPECT_EQ(M->CfgFormPosLines,
              TOUArrayOfString({"formPos Ext.X \"\" 5 6", "formPos Ext.Y \"\" 0 0 validAfterInitSim=1"}));
    EXPECT_EQ(M->FormScalesLine, "formScales 120");
}

TEST_F(FormManagerTest, SecondFormDefOfAWindowNeedsOverride)
{
    GAppCfgLines = {"formDef A one", "formDef B two", "formDef A three override=1"};
    M->_UpdateFormDefs();
    // The overriding line takes the place of the first one, so A still comes before B.
    EXPECT_EQ(M->FormDefLines, TOUArrayOfString({"formDef A three override=1", "formDef B two"}));

    GAppCfgLines = {"formDef A one", "formDef A three"};
    EXPECT_EQ(Raised([&] { M->_UpdateFormDefs(); }),
              Msg("_UpdateFormDefs", "App.Dbg.DuplicatedFormName", {"def", "formDef A three"}));

    // A name that only begins like another is another window.
    GAppCfgLines = {"formDef A", "formDef AB x", "formDef A y"};
    EXPECT_EQ(Raised([&] { M->_UpdateFormDefs(); }),
              Msg("_UpdateFormDefs", "App.Dbg.DuplicatedFormName", {"def", "formDef A y"}));
}

TEST_F(FormManagerTest, PageOrderAndTaskBarExceptionsComeFromTheConfigurations)
{
    GSimInitialised = true;
    GAppCfgLines = {"formPos Ext.B Ext.D dockSiteMode=pageControl", "formPos Ext.O \"\" 0 0 showOverPage=Ext.B",
                    "formPos Ext.T \"\" 0 0 showInTaskBar=0", "formPos Ext.Q"};
    GPostLines = {"formPos Ext.A Ext.D dockSiteMode=\"pageControl\""};
    GViewLines = {"formPos Ext.C Ext.D dockSiteMode=pageControl", "formPos Ext.U \"\" 0 0 showInTaskBar=0"};
    M->_UpdateFormDefs();
    // The user's lines for C and U add nothing to either list. O is a task bar exception without
    // asking for it, because it is shown over a page.
    EXPECT_EQ(M->PageOrder, TOUArrayOfString({"Ext.B", "Ext.A"}));
    EXPECT_EQ(M->NoTaskBarForms, TOUArrayOfString({"Ext.O", "Ext.T"}));
}

// ---- Defined windows ----

TEST_F(FormManagerTest, FormDefCreatesUpdatesAndClosesItsWindow)
{
    Reload({"formDef Panel \"Panel one\""});
    ASSERT_EQ(M->Created.size(), 1U);
    FakeForm* panel = M->Created[0];
    EXPECT_EQ(panel->Name, "Panel");
    EXPECT_EQ(panel->Caption, "Panel one");
    // A new window starts with a default rectangle, since no placement line gives it another.
    EXPECT_EQ(panel->Bounds, (TORVAFormBounds{100, 100, 800, 600}));
    TORVAForm* found = nullptr;
    ASSERT_TRUE(M->FindForm("Panel", found));
    EXPECT_EQ(found, panel);

    // No longer defined: closed, not destroyed, still known.
    Reload({});
    EXPECT_EQ(panel->CloseCount, 1);
    EXPECT_TRUE(M->FindForm("Panel", found));

    // Defined again: the same window with the new caption.
    Reload({"formDef Panel Two"});
    // No second window was created: the closed one was found again by its name and reused, and it
    // was not closed another time.
    EXPECT_EQ(M->Created.size(), 1U);
    EXPECT_EQ(panel->Caption, "Two");
    EXPECT_EQ(panel->CloseCount, 1);
}

TEST_F(FormManagerTest, FormDefRefusesInvalidNames)
{
    // The main window's own name is reserved. The others break the rule for names by a leading
    // digit, a hyphen, a letter outside ASCII and a dot.
    const char* names[] = {"ORVAMainForm", "1abc", "a-b", "ąb", "a.b"};
    for (const char* name : names) {
        const std::string line = std::string("formDef ") + name + " X";
        EXPECT_EQ(Raised([&] { Reload({line}); }),
                  Msg("_InterpretFormDef", "App.Dbg.InvalidFormName", {"name", name, "def", line}))
            << name;
    }
    // The full text is spelled out once, because a comparison through Msg would also pass if the
    // message itself were wrong.
    EXPECT_EQ(Raised([&] { Reload({"formDef 1abc X"}); }),
              "TORVAFormManager._InterpretFormDef: Nieprawidłowa nazwa okna \"1abc\" we wpisie:\r\n\r\n"
              "\"formDef 1abc X\".");
    EXPECT_EQ(Raised([&] { Reload({"formDef "}); }), Msg("ReloadView", "App.Dbg.InvalidLine", {"def", "formDef "}));
    EXPECT_TRUE(M->Created.empty());
}

// ---- Window names ----

TEST_F(FormManagerTest, MapNamesEveryKindOfWindowInOrder)
{
    FakeForm& main1 = Window("Main");
    FakeForm& aux = Window("Aux");
    FakeForm& main2 = Window("Main");
    FakeForm& x = Window("X");
    // Both modules have a window named "Main"; the module name in front keeps the two apart in the
    // map.
    Module("m1", {&main1, &aux});
    Module("m2", {&main2, &x});
    FakeForm& extX = Ext("X");
    Reload({"formDef Panel P"});

    EXPECT_EQ(M->GetFormNames(),
              TOUArrayOfString({"ORVAMainForm", "Panel", "m1.Main", "m1.Aux", "m2.Main", "m2.X", "Ext.X"}));
    TORVAForm* f = nullptr;
    ASSERT_TRUE(M->FindForm("m2.X", f));
    EXPECT_EQ(f, &x);
    ASSERT_TRUE(M->FindForm("Ext.X", f));
    EXPECT_EQ(f, &extX);
    // Names are matched with case, and a failed search sets the result to null, clearing the
    // pointer from the search before.
    EXPECT_FALSE(M->FindForm("ext.X", f));
    EXPECT_EQ(f, nullptr);

    EXPECT_EQ(M->GetFormName(&aux), "m1.Aux");
    EXPECT_EQ(M->GetFormName(&mainForm), "ORVAMainForm");
    FakeForm& loose = Window("Loose");
    // A window the map does not know gives its own plain name, without any prefix.
    EXPECT_EQ(M->GetFormName(&loose), "Loose");
    EXPECT_EQ(M->GetFormName(nullptr), "");
}

TEST_F(FormManagerTest, MapRefusesUnnamedAndDuplicatedWindows)
{
    struct Case {
        std::vector<std::string> moduleWindows;  // of module "m1"
        std::vector<std::string> extWindows;
        std::string op;
        std::string key;
        TOUArrayOfString params;
    };
    const Case cases[] = {
        {{"Main", "Main"}, {}, "UpdateFormRefs", "App.Dbg.DuplicatedFormName", {"name", "Main", "module", "m1"}},
        {{"Main", ""}, {}, "UpdateFormRefs", "App.Dbg.InvalidFormName", {"module", "m1"}},
        {{}, {"X", "X"}, "UpdateFormRefs", "App.Dbg.DuplicatedFormName", {"name", "Ext.X"}},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case, as modules and registered windows would otherwise add up
        // and the first duplicate would be reported again.
        Restart();
        std::vector<FakeForm*> mw;
        for (const std::string& n : c.moduleWindows) mw.push_back(&Window(n));
        Module("m1", mw);
        for (const std::string& n : c.extWindows) M->RegisterForm(&Window(n));
        EXPECT_EQ(Raised([&] { M->UpdateFormRefs(); }), Msg(c.op, c.key, c.params));
    }

    // A registered window that has lost its name.
    Restart();
    // The window is still alive and only its name is empty, which is an error. A window that is
    // gone also has an empty name but is dropped without one.
    Ext("X").Name.clear();
    EXPECT_EQ(Raised([&] { M->UpdateFormRefs(); }), Msg("UpdateFormRefs", "App.Dbg.InvalidFormName", {}));
}

TEST_F(FormManagerTest, RegisterFormTakesANamedWindowOnce)
{
    FakeForm& unnamed = Window("");
    const std::string refusal = Msg("_InterpretFormDef", "App.Dbg.InvalidFormName", {});
    EXPECT_EQ(Raised([&] { M->RegisterForm(&unnamed); }), refusal);
    EXPECT_EQ(Raised([&] { M->RegisterForm(nullptr); }), refusal);
    FakeForm& a = Window("A");
    M->RegisterForm(&a);
    M->RegisterForm(&a);
    // The second registration of the same window is ignored without an error, so it appears once.
    EXPECT_EQ(M->ExtForms, std::vector<TORVAForm*>({&a}));
    // Known from the next rebuild of the map.
    TORVAForm* f = nullptr;
    EXPECT_FALSE(M->FindForm("Ext.A", f));
    M->UpdateFormRefs();
    EXPECT_TRUE(M->FindForm("Ext.A", f));
}

TEST_F(FormManagerTest, WindowsThatAreGoneAreLeftOut)
{
    FakeForm& modWin = Window("Main");
    Module("m1", {&modWin});
    FakeForm& a = Ext("A");
    FakeForm& b = Ext("B");
    // Set directly to imitate windows destroyed behind the manager's back.
    a.Alive = false;
    modWin.Alive = false;
    M->UpdateFormRefs();
    EXPECT_EQ(M->GetFormNames(), TOUArrayOfString({"ORVAMainForm", "Ext.B"}));
    // The rebuild also removes the dead window from the list of registered ones, so it does not
    // come up again.
    EXPECT_EQ(M->ExtForms, std::vector<TORVAForm*>({&b}));
}

TEST_F(FormManagerTest, TranslatesNewWindowsOncePerSimulation)
{
    FakeForm& a = Ext("A");
    M->UpdateFormRefs();
    M->UpdateFormRefs();
    // Without a simulation every rebuild translates again.
    EXPECT_EQ(M->TranslateCalls, std::vector<const TORVAForm*>({&mainForm, &a, &mainForm, &a}));

    M->TranslateCalls.clear();
    GSimInitialised = true;
    FakeForm& modWin = Window("Main");
    Module("m1", {&modWin});
    M->UpdateFormRefs();
    M->UpdateFormRefs();
    // The main window and Ext.A were noted as translated during the earlier rebuilds, so only the
    // new module window is translated now, and only by the first of the two calls.
    EXPECT_EQ(M->TranslateCalls, std::vector<const TORVAForm*>({&modWin}));
    EXPECT_EQ(M->Translated, TOUArrayOfString({"ORVAMainForm", "Ext.A", "m1.Main"}));
}

// ---- Placement lines ----

TEST_F(FormManagerTest, PositionLineFormsSetPlainValues)
{
    struct Case {
        const char* line;
        TORVAFormBounds expected;  // ignored when refused
        bool refused;
    };
    const TORVAFormBounds start{1, 2, 300, 200};
    // Two numbers move the window and four also size it, while three or one are refused. Counting
    // stops at the first attribute, so "10 show=1" has a single number. A fifth number is ignored,
    // and the field for the dock target is required even when it is empty.
    const Case cases[] = {
        {"formPos Ext.A \"\" 10 20", {10, 20, 300, 200}, false},
        {"formPos Ext.A \"\" 10 20 30 40", {10, 20, 30, 40}, false},
        {"formPos Ext.A \"\" -5 -7 show=1", {-5, -7, 300, 200}, false},
        {"formPos Ext.A \"\"", start, false},
        {"formPos Ext.A \"\" show=1", start, false},
        {"formPos Ext.A \"\" 10 20 30 40 50", {10, 20, 30, 40}, false},
        {"formPos Ext.A \"\" 10 20 30", {}, true},
        {"formPos Ext.A \"\" 10 show=1", {}, true},
        {"formPos Ext.A", {}, true},
    };
    for (const Case& c : cases) {
        FakeForm& a = Ext("A");
        // Written directly, so each case starts from the same rectangle whatever the one before
        // has set.
        a.Bounds = start;
        const std::string raised = Raised([&] { Reload({c.line}); });
        if (c.refused) {
            EXPECT_EQ(raised, Msg("_InterpretFormPosStr", "App.Dbg.InvalidLine", {"def", c.line})) << c.line;
        } else {
            EXPECT_EQ(raised, "") << c.line;
            EXPECT_EQ(a.Bounds, c.expected) << c.line;
        }
    }
}

TEST_F(FormManagerTest, UnknownWindowsAreRefusedUnlessTheUserNamedThem)
{
    Ext("A");
    Ext("D");
    EXPECT_EQ(Raised([&] { Reload({"formPos Ext.Nope \"\" 1 2"}); }),
              Msg("_InterpretFormPos", "App.Dbg.FormNotFound", {"name", "Ext.Nope", "def", "formPos Ext.Nope \"\" 1 2"}));
    EXPECT_EQ(Raised([&] { Reload({"formPos Ext.A Ext.Nope"}); }),
              Msg("_InterpretFormPos", "App.Dbg.FormNotFound", {"name", "Ext.Nope", "def", "formPos Ext.A Ext.Nope"}));
    EXPECT_EQ(Raised([&] { Reload({"formPos Ext.A Ext.D 0 0 10 10 placeNextTo=Ext.Nope"}); }),
              Msg("_InterpretFormPos", "App.Dbg.FormNotFound",
                  {"name", "Ext.Nope", "def", "formPos Ext.A Ext.D 0 0 10 10 placeNextTo=Ext.Nope"}));

    GSimInitialised = true;
    // The same unknown name that was refused above is skipped in a user line, and the following
    // line still takes effect: Ext.A moves to 3.
    GViewLines = {"formPos Ext.Nope \"\" 1 2", "formPos Ext.A \"\" 3 4"};
    EXPECT_EQ(Raised([&] { Reload({}); }), "");
    EXPECT_EQ(Ext("A").Bounds.Left, 3);
}

TEST_F(FormManagerTest, RefusesCombinationsThatCannotHold)
{
    // Screen, border and stay-on-top attributes need a window of its own, while percentages, dock
    // modes and place names need a dock target. Fractions are accepted only in percentages, which
    // may not exceed 100.
    const char* lines[] = {
        "formPos Ext.A Ext.D border=0",
        "formPos Ext.A Ext.D stayOnTop=1",
        "formPos Ext.A Ext.D showOnlyWith=Ext.B",
        "formPos Ext.A Ext.D fitToScreen=1",
        "formPos Ext.A Ext.D centerOnScreen=1",
        "formPos Ext.A Ext.D maximized=1",
        "formPos Ext.A Ext.D minimized=1",
        "formPos Ext.A Ext.D canBeUndocked=1",
        "formPos Ext.A \"\" canBeUndocked=1",
        "formPos Ext.A Ext.D dockSiteMode=tabs",
        "formPos Ext.A \"\" dockSiteMode=pageControl",
        "formPos Ext.A Ext.D 0 0 showOverPage=Ext.B",
        "formPos Ext.A \"\" 0 0 showOverPage=Ext.B placeNextTo=Ext.C",
        "formPos Ext.A \"\" 10% 0",
        "formPos Ext.A Ext.D 101% 0",
        "formPos Ext.A Ext.D 100.001% 0",
        "formPos Ext.A Ext.D 0 -1.5",
        "formPos Ext.A Ext.D abc% 0",
        "formPos Ext.A Ext.D 1.5 0 10 10 placeNextTo=Ext.B",
        "formPos Ext.A Ext.D 0 0 10 x% placeNextTo=Ext.B",
        "formPos Ext.A Ext.D placeNextTo=Ext.B",
        "formPos Ext.A Ext.D 10% 0 dockSiteMode=scrollBox",
        "formPos Ext.A Ext.D -10 0 dockSiteMode=scrollBox",
        "formPos Ext.A Ext.D 0 0 placeNextTo=Ext.B dockSiteMode=pageControl",
        // A window cannot hold itself.
        "formPos Ext.A Ext.A",
    };
    for (const char* line : lines) {
        // Each line gets new windows, since an earlier one may have docked some of them before it
        // was refused.
        Restart();
        for (const char* n : {"A", "B", "C", "D"}) Ext(n);
        Reload({"formPos Ext.C Ext.A"});
        EXPECT_EQ(Raised([&] { Reload({line}); }), Msg("_InterpretFormPos", "App.Dbg.InvalidLine", {"def", line}))
            << line;
    }
    // A window cannot be docked into a window that lies inside it.
    EXPECT_EQ(Raised([&] { Reload({"formPos Ext.C Ext.A", "formPos Ext.A Ext.C"}); }),
              Msg("_InterpretFormPos", "App.Dbg.InvalidLine", {"def", "formPos Ext.A Ext.C"}));
}

TEST_F(FormManagerTest, PlacesRelativeToTheDockTarget)
{
    struct Case {
        const char* line;
        TORVAFormBounds expected;
    };
    // D is 1000 by 500. 30% by 50% gives 300 by 250, and -20% down gives 500 - 100 = 400. A comma
    // works as the decimal sign, so 12,5% of 1000 is 125. The minus counts even before zero: -0%
    // starts at the far edge, 1000. Without a size the window keeps its 40 by 30.
    const Case cases[] = {
        // 10 from the right: the left edge lies SW - 10 right of the space's left.
        {"formPos Ext.A Ext.D -10 0 30% 50%", {990, 0, 300, 250}},
        {"formPos Ext.A Ext.D 10% -20% 100 50", {100, 400, 100, 50}},
        {"formPos Ext.A Ext.D 25% 50%", {250, 250, 40, 30}},
        {"formPos Ext.A Ext.D 33.3% 0 12,5% 100%", {333, 0, 125, 500}},
        {"formPos Ext.A Ext.D -0% -0 100% 100%", {1000, 500, 1000, 500}},
    };
    for (const Case& c : cases) {
        Restart();
        FakeForm& d = Ext("D", {0, 0, 1000, 500});
        FakeForm& a = Ext("A", {5, 5, 40, 30});
        Reload({c.line});
        EXPECT_EQ(a.Bounds, c.expected) << c.line;
        EXPECT_EQ(a.ParentNode, &d) << c.line;
        EXPECT_FALSE(a.Sizeable) << c.line;
        // The placement is kept with its target so that it can be worked out again later.
        ASSERT_EQ(M->DynPos.size(), 1U);
        EXPECT_EQ(M->DynPos[0].DockTarget, &d);
    }
}

TEST_F(FormManagerTest, PlaceNamesBoundTheSpace)
{
    FakeForm& d = Ext("D", {0, 0, 1000, 500});
    Ext("B");
    Ext("C");
    Ext("E");
    FakeForm& a = Ext("A");
    // A takes 100% of the space left between its four neighbours, not of D: 800 - 300 = 500 wide
    // and 450 - 150 = 300 high.
    Reload({"formPos Ext.B Ext.D 100 50 200 100", "formPos Ext.C Ext.D 800 0 100 100",
            "formPos Ext.E Ext.D 0 450 100 50",
            "formPos Ext.A Ext.D 0 0 100% 100% placeNextTo=Ext.B placePrevTo=Ext.C placeBelow=Ext.B placeAbove=Ext.E"});
    // left 100 + 200, right 800, top 50 + 100, bottom 450.
    EXPECT_EQ(a.Bounds, (TORVAFormBounds{300, 150, 500, 300}));
    EXPECT_EQ(a.ParentNode, &d);
}

TEST_F(FormManagerTest, DependentWindowsFollowTheirReferences)
{
    FakeForm& d = Ext("D", {0, 0, 1000, 500});
    FakeForm& b = Ext("B");
    FakeForm& a = Ext("A");
    std::vector<std::string> order;
    // Set before the reload, so that the manager finds it and has to keep calling it. It notes
    // where A lies at that moment, which reveals the order of events.
    d.OnResize = [&](TORVAForm&) { order.push_back("own handler, A at " + std::to_string(a.Bounds.Left)); };
    Reload({"formPos Ext.B Ext.D 0 0 50% 100", "formPos Ext.A Ext.D 10 0 100 100 placeNextTo=Ext.B"});
    EXPECT_EQ(b.Bounds, (TORVAFormBounds{0, 0, 500, 100}));
    EXPECT_EQ(a.Bounds.Left, 510);

    // B placed anew: A moves with it.
    M->_InterpretFormPosStr("formPos Ext.B Ext.D 100 0 20% 100");
    EXPECT_EQ(b.Bounds, (TORVAFormBounds{100, 0, 200, 100}));
    EXPECT_EQ(a.Bounds.Left, 310);

    // D resized: its own handler first, then B (50 %) and A after it.
    M->_InterpretFormPosStr("formPos Ext.B Ext.D 0 0 50% 100");
    // B becomes 50% of 600 = 300 wide and A follows to 300 + 10. The handler saw A still at 510,
    // so it ran before the new placement.
    d.SetBounds({0, 0, 600, 500});
    EXPECT_EQ(b.Bounds.Width, 300);
    EXPECT_EQ(a.Bounds.Left, 310);
    EXPECT_EQ(order, std::vector<std::string>({"own handler, A at 510"}));
    // Two windows depend on D, but its resize handler is replaced only once.
    ASSERT_EQ(M->ResizeRedirects.size(), 1U);
}

TEST_F(FormManagerTest, ARingOfPlacementsFails)
{
    Ext("D", {0, 0, 1000, 500});
    Ext("A");
    Ext("B");
    // A waits for the edge of B and B for the edge of A, so neither can be placed first; the
    // message names the first window of the ring.
    EXPECT_EQ(Raised([&] {
                  Reload({"formPos Ext.A Ext.D 0 0 10 10 placeNextTo=Ext.B",
                          "formPos Ext.B Ext.D 0 0 10 10 placeNextTo=Ext.A"});
              }),
              Msg("_UpdateDynamicFormPos", "App.Dbg.CircularFormRef", {"name", "Ext.A"}));
    EXPECT_TRUE(M->Reloading);
}

TEST_F(FormManagerTest, ReferencesMustShareTheParent)
{
    Ext("D", {0, 0, 1000, 500});
    Ext("E", {0, 0, 1000, 500});
    Ext("A");
    Ext("B");
    // Each line is valid by itself. The mismatch shows only when both windows have their parents,
    // B in E and A in D, and so ReloadView reports it rather than the reading of a line.
    EXPECT_EQ(Raised([&] {
                  Reload({"formPos Ext.B Ext.E 0 0 10 10", "formPos Ext.A Ext.D 0 0 10 10 placeNextTo=Ext.B"});
              }),
              Msg("ReloadView", "App.Dbg.FormsParentMismatch", {"name1", "Ext.A", "name2", "Ext.B"}));
}

// ---- Screen ----

TEST(FormManagerScreen, MonitorOfAWindowAndCentring)
{
    const std::vector<TORVAFormBounds> monitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};
    struct Case {
        TORVAFormBounds window;
        int32_t expected;
    };
    // The centre of the window decides, not its corner: 1820 + 200 / 2 = 1920 is the first column
    // of the second monitor, while 1919 still belongs to the first.
    const Case cases[] = {
        {{100, 100, 200, 200}, 0},
        {{1900, 100, 200, 200}, 1},      // centre 2000 lies on the second
        {{1819, 100, 200, 200}, 0},      // centre 1919
        {{1820, 100, 200, 200}, 1},      // centre 1920
        {{-400, 100, 200, 200}, 2},
        {{500, 1200, 100, 100}, 0},      // below all: nearest centre
        {{3300, 2000, 100, 100}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MonitorOfBounds(c.window, monitors), c.expected) << c.window.Left;
    EXPECT_EQ(MonitorOfBounds({0, 0, 10, 10}, {}), -1);
    // Equally near: the first.
    EXPECT_EQ(MonitorOfBounds({995, 2000, 10, 10}, {{0, 0, 1000, 100}, {1000, 0, 1000, 100}}), 0);

    // Each half is rounded down by itself: 1920 + 640 - 150 = 2410 and 512 - 100 = 412. Halving
    // the difference, (1280 - 301) / 2 = 489, would give 2409.
    EXPECT_EQ(CenterOnMonitor({5, 5, 301, 201}, {1920, 0, 1280, 1024}), (TORVAFormBounds{2410, 412, 301, 201}));
}

TEST_F(FormManagerTest, FitsAndCentresOnTheMonitorOfTheWindow)
{
    M->Monitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    FakeForm& a = Ext("A", {1900, 100, 200, 100});
    Reload({"formPos Ext.A \"\" fitToScreen=1"});
    // The window began on the first monitor, but its centre, 1900 + 100 = 2000, lies on the
    // second, so it fills that one.
    EXPECT_EQ(a.Bounds, (TORVAFormBounds{1920, 0, 1280, 1024}));

    a.Bounds = {100, 100, 400, 300};
    Reload({"formPos Ext.A \"\" centerOnScreen=1"});
    EXPECT_EQ(a.Bounds, (TORVAFormBounds{760, 390, 400, 300}));

    // The values of the line come first, then the centring.
    Reload({"formPos Ext.A \"\" 2000 10 600 400 centerOnScreen=1"});
    EXPECT_EQ(a.Bounds, (TORVAFormBounds{2260, 312, 600, 400}));
}

TEST_F(FormManagerTest, OwnWindowAttributes)
{
    struct Case {
        const char* attrs;
        bool sizeable;
        bool stayOnTop;
        TORVAFormState state;
        int32_t color;
    };
    const Case cases[] = {
        {"", true, false, TORVAFormState::Normal, -1},
        {"border=0", false, false, TORVAFormState::Normal, -1},
        {"border=1 stayOnTop=1", true, true, TORVAFormState::Normal, -1},
        {"maximized=1", true, false, TORVAFormState::Maximized, -1},
        {"minimized=1", true, false, TORVAFormState::Minimized, -1},
        {"maximized=0 bgColor=10,20,30", true, false, TORVAFormState::Normal, 0x1E140A},
        {"bgColor=255", true, false, TORVAFormState::Normal, 255},
    };
    for (const Case& c : cases) {
        FakeForm& a = Ext("A");
        // Starts from the opposite of the defaults, so a line without an attribute has to set the
        // default actively and not just leave the old value.
        a.Sizeable = false;
        a.StayOnTop = true;
        a.State = TORVAFormState::Minimized;
        a.Color = -1;
        const std::string line = std::string("formPos Ext.A \"\" ") + c.attrs;
        Reload({line});
        EXPECT_EQ(a.Sizeable, c.sizeable) << line;
        EXPECT_EQ(a.StayOnTop, c.stayOnTop) << line;
        EXPECT_EQ(a.State, c.state) << line;
        EXPECT_EQ(a.Color, c.color) << line;
    }
}

TEST_F(FormManagerTest, TaskBarButtons)
{
    FakeForm& a = Ext("A");
    FakeForm& b = Ext("B");
    FakeForm& t = Ext("T");
    Ext("D");
    Reload({"formPos ORVAMainForm \"\" 0 0", "formPos Ext.A \"\" 0 0", "formPos Ext.B Ext.D 0 0",
            "formPos Ext.T \"\" 0 0 showInTaskBar=0"});
    // No call is made for the main window or for T, which asked for no button. The docked B is
    // told false explicitly.
    EXPECT_FALSE(mainForm.TaskBar.has_value());
    EXPECT_EQ(a.TaskBar, std::optional<bool>(true));
    EXPECT_EQ(b.TaskBar, std::optional<bool>(false));
    EXPECT_FALSE(t.TaskBar.has_value());
}

TEST_F(FormManagerTest, ShowAndHide)
{
    struct Case {
        const char* attrs;
        bool visibleBefore;
        bool visibleAfter;
    };
    const Case cases[] = {
        {"", false, true},
        {"show=1", false, true},
        {"show=0", true, false},
        {"show=0", false, false},
        {"0 0 showOverPage=Ext.P", false, false},
    };
    for (const Case& c : cases) {
        Restart();
        FakeForm& a = Ext("A");
        FakeForm& p = Ext("P");
        Ext("D");
        a.Visible = c.visibleBefore;
        const std::string line = std::string("formPos Ext.A \"\" ") + c.attrs;
        Reload({"formPos Ext.P Ext.D dockSiteMode=pageControl", line});
        EXPECT_EQ(a.Visible, c.visibleAfter) << line;
        EXPECT_NE(p.ParentNode, nullptr);
    }
}

// ---- Dock sites and pages ----

TEST_F(FormManagerTest, OneSiteOfEachKindPerHostAndOnlyOneVisible)
{
    FakeForm& d = Ext("D");
    FakeForm& a = Ext("A");
    FakeForm& b = Ext("B");
    FakeForm& c = Ext("C");
    FakeForm& e = Ext("E");
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl canBeUndocked=1",
            "formPos Ext.B Ext.D dockSiteMode=pageControl"});
    ASSERT_EQ(M->PageControls.size(), 1U);
    FakePageControl& pc = M->Page(0);
    EXPECT_EQ(pc.HostForm, &d);
    EXPECT_EQ(pc.Pages, std::vector<FakeForm*>({&a, &b}));
    EXPECT_TRUE(pc.Visible);

    // A host has room for one kind of content at a time: the scroll box hides the page control but
    // does not delete it.
    M->_InterpretFormPosStr("formPos Ext.C Ext.D dockSiteMode=scrollBox");
    ASSERT_EQ(M->ScrollBoxes.size(), 1U);
    EXPECT_FALSE(pc.Visible);
    EXPECT_TRUE(M->Box(0).Visible);
    EXPECT_EQ(c.ParentNode, &M->Box(0));
    EXPECT_FALSE(c.Sizeable);

    // Docking straight into the host hides both sites, since they would share the same area.
    M->_InterpretFormPosStr("formPos Ext.E Ext.D");
    EXPECT_FALSE(pc.Visible);
    EXPECT_FALSE(M->Box(0).Visible);
    EXPECT_EQ(e.ParentNode, &d);

    // A reload reuses the sites and keeps the pages once.
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl", "formPos Ext.B Ext.D dockSiteMode=pageControl"});
    EXPECT_EQ(M->PageControls.size(), 1U);
    // Visibility follows the latest lines: pages are asked for again, so the same page control
    // comes back and the scroll box is hidden.
    EXPECT_TRUE(pc.Visible);
    EXPECT_FALSE(M->Box(0).Visible);
    EXPECT_EQ(pc.Pages, std::vector<FakeForm*>({&a, &b}));
    // The host's show handler is the manager's, installed once.
    EXPECT_EQ(M->ShowRedirects.size(), 1U);
}

TEST_F(FormManagerTest, PagesFollowTheOrderOfTheLines)
{
    FakeForm& a = Ext("A");
    FakeForm& b = Ext("B");
    FakeForm& c = Ext("C");
    Ext("D");
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl", "formPos Ext.B Ext.D dockSiteMode=pageControl",
            "formPos Ext.C Ext.D dockSiteMode=pageControl"});
    FakePageControl& pc = M->Page(0);
    // Makes B active, to check below that the sorting moves the active page along and does not
    // switch to another.
    pc.Activate(1);
    Reload({"formPos Ext.C Ext.D dockSiteMode=pageControl", "formPos Ext.A Ext.D dockSiteMode=pageControl",
            "formPos Ext.B Ext.D dockSiteMode=pageControl"});
    EXPECT_EQ(pc.Pages, std::vector<FakeForm*>({&c, &a, &b}));
    EXPECT_EQ(pc.ActiveForm(), &b);

    // A page of a window that no line names goes first.
    FakeForm& stray = Window("Stray");
    // Adopted behind the manager's back, so no line gives this page a place in the order.
    pc.Adopt(stray);
    M->_SortPages();
    EXPECT_EQ(pc.Pages, std::vector<FakeForm*>({&stray, &c, &a, &b}));
}

TEST_F(FormManagerTest, AWindowOfItsOwnLeavesItsPage)
{
    FakeForm& a = Ext("A");
    Ext("D");
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl"});
    a.Visible = false;
    M->_InterpretFormPosStr("formPos Ext.A \"\" show=0");
    EXPECT_EQ(a.ParentNode, nullptr);
    // The floated window keeps the place it had on the screen: the rectangle of the page control,
    // copied from NextPageRect when the control was created.
    EXPECT_EQ(a.Bounds, M->NextPageRect);
    EXPECT_EQ(a.TaskBar, std::optional<bool>(true));
    // Floated windows are shown; the line's show=0 then hides it.
    EXPECT_FALSE(a.Visible);
    EXPECT_TRUE(M->Page(0).Pages.empty());

    // A site without size gives the default rectangle.
    M->Page(0).Rect = {0, 0, 0, 0};
    M->_InterpretFormPosStr("formPos Ext.A Ext.D dockSiteMode=pageControl");
    M->_InterpretFormPosStr("formPos Ext.A \"\"");
    EXPECT_EQ(a.Bounds, (TORVAFormBounds{100, 100, 800, 600}));
    EXPECT_TRUE(a.Visible);
}

TEST_F(FormManagerTest, WindowsOverAPageFollowTheActivePage)
{
    for (const bool showWithPage : {true, false}) {
        Restart();
        FakeForm& d = Ext("D");
        Ext("P");
        Ext("Q");
        FakeForm& w = Ext("W", {0, 0, 10, 10});
        // The percentages refer to the page's rectangle on the screen, which is known only once
        // the page is showing.
        const std::string over = std::string("formPos Ext.W \"\" 10 20 50% 50% showOverPage=Ext.P show=") +
                                 (showWithPage ? "1" : "0");
        Reload({"formPos Ext.P Ext.D dockSiteMode=pageControl", "formPos Ext.Q Ext.D dockSiteMode=pageControl", over});
        EXPECT_FALSE(w.Visible);
        EXPECT_TRUE(w.StayOnTop);
        // P is not showing yet: only the plain numbers were set.
        EXPECT_EQ(w.Bounds, (TORVAFormBounds{10, 20, 10, 10}));

        d.Show();  // the host shows: W is placed over the page and P is active
        // The page lies at {500, 400, 300, 200}, so W goes to 500 + 10 and 400 + 20 and measures
        // half of 300 by half of 200. It is placed even with show=0 and merely stays hidden.
        EXPECT_EQ(w.Bounds, (TORVAFormBounds{510, 420, 150, 100}));
        EXPECT_EQ(w.Visible, showWithPage);

        FakePageControl& pc = M->Page(0);
        pc.Activate(1);
        EXPECT_FALSE(w.Visible);
        pc.Activate(0);
        // Coming back to the page shows W again only if its line lets it show; with show=0 it
        // stays hidden.
        EXPECT_EQ(w.Visible, showWithPage);
    }
}

TEST_F(FormManagerTest, AWindowClosedOverItsPageStaysClosed)
{
    FakeForm& d = Ext("D");
    Ext("P");
    Ext("Q");
    FakeForm& w = Ext("W");
    Reload({"formPos Ext.P Ext.D dockSiteMode=pageControl", "formPos Ext.Q Ext.D dockSiteMode=pageControl",
            "formPos Ext.W \"\" 0 0 showOverPage=Ext.P"});
    d.Show();
    ASSERT_TRUE(w.Visible);
    // Hides W while its page is still active. W is then already hidden when the page is left, so
    // returning to the page does not bring it back.
    w.Close();  // by the user
    FakePageControl& pc = M->Page(0);
    pc.Activate(1);
    pc.Activate(0);
    EXPECT_FALSE(w.Visible);
}

// ---- Scales ----

TEST(FormManagerScales, NearestOfferedScale)
{
    struct Case {
        TOUArrayOfInteger offered;
        int32_t requested;
        int32_t expected;
    };
    // 112 is 12 away from 100 and 13 from 125, and for 113 it is the other way round. In a tie the
    // scale offered first wins, so the order of {120, 100} matters. With nothing offered the
    // requested value comes back unchanged.
    const Case cases[] = {
        {{75, 100, 125}, 110, 100}, {{75, 100, 125}, 112, 100}, {{75, 100, 125}, 113, 125},
        {{75, 100, 125}, 125, 125}, {{75, 100, 125}, 10, 75},   {{100, 120}, 110, 100},
        {{120, 100}, 110, 120},     {{50, 100, 100}, 100, 100}, {{}, 110, 110},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestScale(c.offered, c.requested), c.expected) << c.requested;
}

TEST_F(FormManagerTest, ScaleAttributeScalesAModuleWindow)
{
    FakeForm& other = Window("Other");
    FakeForm& main = Window("Main");
    ScaleModule& m = Module("m1", {&other, &main});
    m.Offered = {75, 100, 125};
    FakeForm& plain = Window("Plain");
    ScaleModule& n = Module("m2", {&plain});

    Reload({"formPos m1.Main \"\" scale=110", "formPos m2.Plain \"\" scale=150"});
    // Main is the second window of its module, hence index 1, and 110 is rounded to the nearest
    // offered scale, 100. Module m2 offers nothing, so it is never told to scale.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{1, 100}}));
    EXPECT_EQ(m.AskedIndexes, TOUArrayOfInteger({1}));
    EXPECT_TRUE(n.SetCalls.empty());
    EXPECT_EQ(M->FormScales, (std::vector<std::pair<std::string, int32_t>>{{"m1.Main", 100}}));
    // A scale on a single window does not change the global one, which stays at its default of
    // 100.
    EXPECT_EQ(M->GlobalScale, 100);

    // A scale applied to a window moves the windows placed next to it.
    FakeForm& d = Ext("D", {0, 0, 1000, 500});
    FakeForm& a = Ext("A");
    // Imitates a module whose window grows with its scale, so that the manager has to deal with a
    // resize while it is applying scales.
    m.OnSetScale = [&](int32_t, int32_t percent) { main.SetBounds({0, 0, 4 * percent, 100}); };
    Reload({"formPos m1.Main Ext.D 0 0", "formPos Ext.A Ext.D 0 0 placeNextTo=m1.Main",
            "formScales 113 m1.Main=113"});
    EXPECT_EQ(main.ParentNode, &d);
    // 113 is nearest to 125, so Main becomes 4 * 125 = 500 wide and A, placed next to it, starts
    // at 500. The global scale below keeps the 113 as written, since it is not matched to any
    // module.
    EXPECT_EQ(main.Bounds.Width, 500);
    EXPECT_EQ(a.Bounds.Left, 500);
    EXPECT_EQ(M->GlobalScale, 113);
    EXPECT_EQ(M->FormScales, (std::vector<std::pair<std::string, int32_t>>{{"m1.Main", 125}}));
}

TEST_F(FormManagerTest, ScalesLineSetsTheGlobalScaleAndResetsOthers)
{
    FakeForm& main = Window("Main");
    FakeForm& aux = Window("Aux");
    FakeForm& auxWide = Window("AuxWide");
    ScaleModule& m = Module("m1", {&main, &aux, &auxWide});
    m.Offered = {50, 100, 125};

    Reload({"formScales 120 m1.Main=125 m1.Aux=50"});
    EXPECT_EQ(M->GlobalScale, 120);
    // AuxWide is not on the line and was not scaled before, so it gets no call.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{0, 125}, {1, 50}}));

    // Only Aux is still scaled: Main goes back to 100; no global scale.
    m.SetCalls.clear();
    // "x" is not a number, so the global scale falls back to 100.
    Reload({"formScales x m1.Aux=50"});
    EXPECT_EQ(M->GlobalScale, 100);
    // The order is part of the check: scales from the line are applied first, then windows no
    // longer mentioned are reset.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{1, 50}, {0, 100}}));

    // A position line with a scale keeps that window's scale and the global one.
    m.SetCalls.clear();
    Reload({"formPos m1.Aux \"\" scale=125 useAsGlobalScale=1"});
    EXPECT_EQ(M->GlobalScale, 125);
    // Only one call: Aux was scaled before, but its position line now sets the scale, so it is not
    // reset to 100 as well.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{1, 125}}));

    m.SetCalls.clear();
    Reload({});
    EXPECT_EQ(M->GlobalScale, 100);
    // Aux is the one window still scaled, so it alone goes back to 100.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{1, 100}}));

    // The line of another window whose name begins the same keeps nothing.
    Reload({"formScales 100 m1.Aux=50"});
    m.SetCalls.clear();
    Reload({"formPos m1.AuxWide \"\" scale=125"});
    // "m1.Aux" is also the beginning of "m1.AuxWide", so names have to be compared as a whole. Aux
    // is therefore reset although a line for AuxWide exists.
    EXPECT_EQ(m.SetCalls, (std::vector<std::pair<int32_t, int32_t>>{{2, 125}, {1, 100}}));
}

// ---- Life ----

TEST_F(FormManagerTest, PublishedToTheModuleManagerForItsLifetime)
{
    EXPECT_EQ(GFormManagerIntf, M.get());
    FakeForm& d = Ext("D", {0, 0, 1000, 500});
    Ext("A");
    int32_t ownCalls = 0;
    // Installed before the reload, so the manager puts its own handler in front of this one and
    // has to give it back at the end.
    d.OnResize = [&](TORVAForm&) { ++ownCalls; };
    Reload({"formPos Ext.A Ext.D 0 0 50% 10"});
    ASSERT_EQ(M->DynPos.size(), 1U);
    M->ClearFormRefs();
    EXPECT_TRUE(M->DynPos.empty());

    // Destroyed early to look at what it leaves behind; the reset in TearDown then finds nothing
    // to do.
    M.reset();
    EXPECT_EQ(GFormManagerIntf, nullptr);
    // The window's own handler is back.
    d.SetBounds({0, 0, 10, 10});
    // D was not resized during the reload, so the single call comes from the line above. It
    // reaches the test's handler directly, as the manager no longer exists.
    EXPECT_EQ(ownCalls, 1);
}

}  // namespace

}  // namespace form_manager_test
