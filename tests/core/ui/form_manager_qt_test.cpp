/*
 * Feeds text lines to the Qt form manager and checks the widgets that result: their parents,
 * geometry, window flags and visibility. The fixture builds a fresh main window and manager for
 * each test; Ext registers windows, Reload swaps in a new configuration and rebuilds the view, and
 * the expectations read the widgets back. The configuration lines and the simulation flag are
 * globals, so they are saved before a test and restored after it. Teardown has a fixed order: the
 * manager, then the registered windows, then the main window.
 */
#include "core/ui/form_manager_qt.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "core/globals.h"
#include "core/messages.h"
#include "core/sim_module.h"
#include "tests/support/qt_env.h"

namespace form_manager_qt_test {

namespace {

// The Qt manager with the modules given by the test instead of the program's
// module manager.
class TestQtManager : public TORVAQtFormManager {
public:
    using TORVAQtFormManager::TORVAQtFormManager;
    // Empty unless a test fills it. The pointers are borrowed: nothing here deletes the modules.
    std::vector<TORVABaseSimModule*> Modules;

protected:
    // Hands out a copy of the list as it stands at the call, so a test can add a module after the
    // manager is built and then have the names refreshed.
    std::vector<TORVABaseSimModule*> _SimModules() const override { return Modules; }
};

class FormManagerQtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first QWidget is constructed, so this comes
        // ahead of mainWindow.
        EnsureQtApp();
        savedApp = GAppCfgLines;
        savedSim = GSimInitialised;
        GAppCfgLines.clear();
        GSimInitialised = false;
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setObjectName("frmMain");
        // The manager is given a plain pointer to the main window, which therefore has to outlive
        // it.
        M = std::make_unique<TestQtManager>(mainWindow.get());
    }

    void TearDown() override
    {
        // The manager goes first, while the main window and the registered windows it was given
        // still exist.
        M.reset();
        // Docked windows belong to their hosts by now: free what is left.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) delete it->data();
        windows.clear();
        mainWindow.reset();
        GAppCfgLines = savedApp;
        GSimInitialised = savedSim;
    }

    // A window of the program registered as "Ext." + Name.
    QWidget* Ext(const std::string& Name, QRect Geometry = QRect(0, 0, 100, 80))
    {
        auto* w = new QWidget;
        windows.emplace_back(w);
        w->setObjectName(QString::fromStdString(Name));
        w->setWindowTitle(QString::fromStdString("Title " + Name));
        w->setGeometry(Geometry);
        // Registered last, when name, title and geometry are set. The window has no parent and is
        // still hidden at this point.
        M->RegisterForm(w);
        return w;
    }

    void Reload(const TOUArrayOfString& Lines)
    {
        // Replaces the whole configuration instead of adding to it: a window missing from Lines
        // has no line at all after the reload.
        GAppCfgLines = Lines;
        M->ReloadView();
    }

    // Left and top of a window's frame (its own left and top for a child),
    // width and height of its client area: the numbers the manager places.
    static QRect Placed(const QWidget* W) { return QRect(W->pos(), W->size()); }

    // Looks among direct children, so a tab widget deeper down, inside a docked window, is not
    // taken for the host's own. Gives null when the host has none, hence the ASSERT_NE after each
    // use.
    static QTabWidget* TabsOf(QWidget* Host) { return Host->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly); }
    static QScrollArea* BoxOf(QWidget* Host)
    {
        return Host->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    }

    TOUArrayOfString savedApp;
    bool savedSim = false;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TestQtManager> M;
    // A QPointer turns null when its widget dies. If a host is deleted before a window docked in
    // it, the docked one goes along and its entry then deletes null, which does nothing; a plain
    // pointer would be deleted twice.
    std::vector<QPointer<QWidget>> windows;  // freed after the manager
};

TEST_F(FormManagerQtTest, OneFormPerWidgetForTheWholeRun)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName("Panel");
    w->setWindowTitle(QString::fromUtf8("Pulpit łączności"));
    TORVAForm* f = QtForm(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(QtForm(w.get()), f);
    EXPECT_EQ(QtWidget(f), w.get());
    EXPECT_EQ(f->GetName(), "Panel");
    EXPECT_EQ(f->GetCaption(), "Pulpit łączności");
    // The bounds are left, top, width and height, in the same order as the QRect below.
    f->SetBounds({12, 34, 250, 150});
    EXPECT_EQ(QRect(w->pos(), w->size()), QRect(12, 34, 250, 150));
    EXPECT_EQ(f->GetBounds(), (TORVAFormBounds{12, 34, 250, 150}));
    EXPECT_EQ(QtForm(nullptr), nullptr);

    // From here on f outlives its widget, and the calls below must be harmless on such a form.
    w.reset();
    // The form stays and ignores every call.
    EXPECT_FALSE(f->IsAlive());
    EXPECT_EQ(f->GetName(), "");
    EXPECT_EQ(QtWidget(f), nullptr);
    f->SetBounds({1, 2, 3, 4});
    f->Show();
    EXPECT_FALSE(f->IsShowing());

    // The allocator may place this widget at the address of the freed one. A lookup by address
    // alone could then return the dead form, so the new form has to be alive and lead to the new
    // widget.
    auto other = std::make_unique<QWidget>();
    TORVAForm* g = QtForm(other.get());
    EXPECT_TRUE(g->IsAlive());
    EXPECT_EQ(QtWidget(g), other.get());
}

TEST_F(FormManagerQtTest, DefinedWindowsAreCreatedTranslatedAndFreedWithTheManager)
{
    RegisterText("Test.FormManagerCaption", "Okno próbne");
    Reload({"formDef Panel $Test.FormManagerCaption", "formPos Panel \"\""});
    QWidget* panel = nullptr;
    ASSERT_TRUE(M->FindForm("Panel", panel));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isWindow());
    EXPECT_EQ(panel->objectName(), "Panel");
    EXPECT_EQ(panel->windowTitle(), QString::fromUtf8("Okno próbne"));
    // Neither line gives any bounds, so these four numbers are the manager's defaults.
    EXPECT_EQ(Placed(panel), QRect(100, 100, 800, 600));
    EXPECT_TRUE(panel->isVisible());
    // A window made by formDef goes by its bare name, without the "Ext." of a registered one. The
    // main window is reported under a fixed name, not its object name "frmMain".
    EXPECT_EQ(M->GetFormName(panel), "Panel");
    EXPECT_EQ(M->GetFormName(mainWindow.get()), "ORVAMainForm");

    // No longer defined: closed, but the same window comes back.
    Reload({});
    EXPECT_FALSE(panel->isVisible());
    Reload({"formDef Panel Again"});
    QWidget* again = nullptr;
    ASSERT_TRUE(M->FindForm("Panel", again));
    EXPECT_EQ(again, panel);
    EXPECT_EQ(panel->windowTitle(), "Again");

    // The manager owns the windows it made from formDef lines. The plain pointer panel dangles
    // after the reset, so the check goes through a QPointer.
    QPointer<QWidget> watch(panel);
    M.reset();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormManagerQtTest, ModuleWindowsAreNamedAfterTheirModule)
{
    TORVABaseSimModule module;
    module.UName = "m1";
    QWidget form;
    form.setObjectName("Form");
    module.Forms.push_back(&form);
    M->Modules.push_back(&module);
    // Has the same object name as the module's form, so the prefix alone tells the two apart.
    Ext("Form");
    // The module was pushed straight into the list, so the names have to be refreshed before they
    // are read.
    M->UpdateFormRefs();
    // The order is the main window, then the forms of modules, then the registered windows.
    EXPECT_EQ(M->GetFormNames(), TOUArrayOfString({"ORVAMainForm", "m1.Form", "Ext.Form"}));
    QWidget* found = nullptr;
    ASSERT_TRUE(M->FindForm("m1.Form", found));
    EXPECT_EQ(found, &form);
}

TEST_F(FormManagerQtTest, PagesOfAPageControlFillingTheHost)
{
    QWidget* d = Ext("D", QRect(50, 50, 600, 400));
    QWidget* a = Ext("A");
    QWidget* b = Ext("B");
    // isVisible is true for a child only when its ancestors are shown too, so the host has to be
    // shown before the checks on its pages.
    d->show();
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl", "formPos Ext.B Ext.D dockSiteMode=pageControl"});
    QTabWidget* tabs = TabsOf(d);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->geometry(), d->rect());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0), a);
    EXPECT_EQ(tabs->widget(1), b);
    EXPECT_EQ(tabs->tabText(1), "Title B");
    EXPECT_FALSE(a->isWindow());
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());  // only the active page shows

    d->resize(700, 500);
    // The page control follows the host's new size without another call to the manager.
    EXPECT_EQ(tabs->geometry(), d->rect());

    // The lines' order decides the pages' order; the sites are reused.
    Reload({"formPos Ext.B Ext.D dockSiteMode=pageControl", "formPos Ext.A Ext.D dockSiteMode=pageControl"});
    // The pointer tabs from the first reload stays in use below, so a second reload must neither
    // replace the page control nor add another.
    EXPECT_EQ(d->findChildren<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0), b);
    EXPECT_EQ(tabs->widget(1), a);

    // A window of its own again: it floats where the page control is.
    M->_InterpretFormPosStr("formPos Ext.A \"\"");
    EXPECT_TRUE(a->isWindow());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(tabs->count(), 1);
    // A page's geometry is relative to its parent, a window's to the screen, so the corner is
    // mapped to screen coordinates before it is compared.
    const QPoint origin = tabs->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Placed(a), QRect(origin, tabs->size()));
}

TEST_F(FormManagerQtTest, ScrollBoxAndPlainChildTakeTurnsWithThePageControl)
{
    QWidget* d = Ext("D", QRect(0, 0, 400, 300));
    Ext("A");
    QWidget* c = Ext("C");
    QWidget* e = Ext("E");
    d->show();
    // Both lines dock into D and the later one wins: the scroll box with C shows, and the page
    // control with A is hidden but kept.
    Reload({"formPos Ext.A Ext.D dockSiteMode=pageControl", "formPos Ext.C Ext.D 700 500 100 100 dockSiteMode=scrollBox"});
    QTabWidget* tabs = TabsOf(d);
    QScrollArea* box = BoxOf(d);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), d->rect());
    EXPECT_EQ(c->parentWidget(), box->widget());
    EXPECT_TRUE(c->isVisible());
    // C lies outside the 400 by 300 host and still keeps its place. Its far corner is at 700 + 100
    // = 800 and 500 + 100 = 600, which sets the least size of the contents checked below.
    EXPECT_EQ(c->geometry(), QRect(700, 500, 100, 100));
    // The contents reach the window inside them.
    EXPECT_GE(box->widget()->width(), 800);
    EXPECT_GE(box->widget()->height(), 600);

    // Without a dockSiteMode the window becomes a plain child of the host, and both sites make way
    // for it.
    M->_InterpretFormPosStr("formPos Ext.E Ext.D 5 6");
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(e->parentWidget(), d);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->pos(), QPoint(5, 6));
}

TEST_F(FormManagerQtTest, RelativePlacementFollowsTheHostsSize)
{
    QWidget* d = Ext("D", QRect(0, 0, 1000, 500));
    QWidget* e = Ext("E");
    QWidget* f = Ext("F");
    d->show();
    Reload({"formPos Ext.E Ext.D -10 0 30% 50%", "formPos Ext.F Ext.D 0 0 100 20% placeNextTo=Ext.E"});
    EXPECT_EQ(e->parentWidget(), d);
    // A negative left counts back from the host's right edge: 1000 - 10 = 990. The percentages are
    // of the host's size: 30% of 1000 is 300 and 50% of 500 is 250.
    EXPECT_EQ(e->geometry(), QRect(990, 0, 300, 250));
    // The left of F counts from the right edge of E, 990 + 300 = 1290. Its width is fixed and its
    // height is 20% of 500, so E must be placed before F.
    EXPECT_EQ(f->geometry(), QRect(1290, 0, 100, 100));

    d->resize(800, 400);
    // The resize alone triggers the new placement: 800 - 10 = 790, 30% of 800 is 240, 50% of 400
    // is 200. F then starts at 790 + 240 = 1030.
    EXPECT_EQ(e->geometry(), QRect(790, 0, 240, 200));
    EXPECT_EQ(f->geometry(), QRect(1030, 0, 100, 80));
}

TEST_F(FormManagerQtTest, WindowOfItsOwnTakesItsAttributes)
{
    QWidget* f = Ext("F");
    Reload({"formPos Ext.F \"\" 10 20 300 200 border=0 stayOnTop=1 bgColor=255"});
    EXPECT_TRUE(f->isWindow());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Placed(f), QRect(10, 20, 300, 200));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The number keeps red in its lowest byte, so 255 is pure red; read in the order of a web
    // colour it would be blue.
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 0, 0));

    // Attributes left out of the new line fall back to their defaults instead of carrying over
    // from the last one.
    Reload({"formPos Ext.F \"\" fitToScreen=1"});
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The full screen is expected, not the smaller area that leaves out a task bar.
    EXPECT_EQ(Placed(f), QGuiApplication::primaryScreen()->geometry());

    Reload({"formPos Ext.F \"\" show=0"});
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FormManagerQtTest, ToolWindowsGetATaskBarButtonUnlessExcepted)
{
    QWidget* t = Ext("T");
    QWidget* u = Ext("U");
    t->setWindowFlags(Qt::Tool);
    u->setWindowFlags(Qt::Tool);
    Reload({"formPos Ext.T \"\" 0 0", "formPos Ext.U \"\" 0 0 showInTaskBar=0"});
    // A Qt::Tool window normally has no task bar button, so the manager turns it into an ordinary
    // window unless the line says showInTaskBar=0.
    EXPECT_EQ(t->windowType(), Qt::Window);
    EXPECT_EQ(u->windowType(), Qt::Tool);
    EXPECT_TRUE(t->isVisible());
}

TEST_F(FormManagerQtTest, WindowOverAPageShowsWithItsPage)
{
    QWidget* d = Ext("D", QRect(100, 100, 600, 400));
    Ext("P");
    Ext("Q");
    QWidget* w = Ext("W");
    Reload({"formPos Ext.P Ext.D dockSiteMode=pageControl", "formPos Ext.Q Ext.D dockSiteMode=pageControl",
            "formPos Ext.W \"\" 10 20 50% 50% showOverPage=Ext.P"});
    // Page P cannot be seen while its host is hidden, so W stays hidden although its line has no
    // show=0.
    EXPECT_FALSE(w->isVisible());

    d->show();
    QTabWidget* tabs = TabsOf(d);
    ASSERT_NE(tabs, nullptr);
    const QPoint origin = tabs->mapToGlobal(QPoint(0, 0));
    // The offsets count from the corner of the page control, and the percentages are of its size,
    // which fills D: half of 600 by 400 is 300 by 200.
    EXPECT_EQ(Placed(w), QRect(origin.x() + 10, origin.y() + 20, 300, 200));
    EXPECT_TRUE(w->isVisible());
    // The line has no stayOnTop; the flag comes with showOverPage.
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Switching to Q hides P, and W goes with it without a call to the manager.
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(w->isVisible());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(w->isVisible());
}

}  // namespace

}  // namespace form_manager_qt_test
