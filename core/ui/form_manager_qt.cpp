/*
 * Puts QWidgets behind the form, page control and dock site interfaces of the window manager.
 * QtForm and QtWidget translate between the two sides through one table for the whole process, and
 * the other code here crosses over by that pair. Forms follow their widgets by QPointer and event
 * filter, so a widget may be destroyed at any time without leaving a dangling pointer in its form.
 * Page controls and scroll boxes lie over their host widget, and TQtSiteFill resizes them with it.
 * TORVAQtFormManager hands these objects to its base class on request.
 */
#include "core/ui/form_manager_qt.h"

#include <algorithm>
#include <unordered_map>

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "core/draw/qt_text.h"
#include "core/sim_module.h"
#include "core/ui/message_box_qt.h"
#include "core/ui/scaling.h"

namespace {

std::string FromQt(const QString& Text)
{
    return Text.toUtf8().toStdString();
}

// The widget's parent in the manager's sense: the control it lies in; a
// window of its own has none.
QWidget* ContainerOf(const QWidget* W)
{
    return W->isWindow() ? nullptr : W->parentWidget();
}

// The tab widget whose page W is; nullptr when W is no page.
QTabWidget* TabWidgetOf(const QWidget* W)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is that stack and
    // its grandparent the tab widget. The index check rejects a widget that lies in such a stack
    // without being a page.
    auto* stack = qobject_cast<QStackedWidget*>(ContainerOf(W));
    if (stack == nullptr) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs != nullptr && tabs->indexOf(const_cast<QWidget*>(W)) >= 0 ? tabs : nullptr;
}

// Changes the window type or a hint of W; a change hides the widget, so a
// visible one is shown again.
void ChangeWindowFlags(QWidget* W, Qt::WindowFlags Flags)
{
    // Besides flicker, this return avoids a needless hide and show, which would send a Show event
    // and so run the form's OnShow.
    if (W->windowFlags() == Flags) return;
    const bool wasVisible = W->isVisible();
    W->setWindowFlags(Flags);
    if (wasVisible) W->show();
}

// Makes W a child of Parent (a window of its own for nullptr) keeping its
// left and top numbers.
void Reparent(QWidget* W, QWidget* Parent)
{
    // The position is read first because setParent can change it. The numbers are kept, not the
    // place on screen: a child at (40, 30) becomes a window at (40, 30) of the desktop. Hints such
    // as stay-on-top survive; just the type bits are replaced. setParent also hides the widget, so
    // it has to be shown again afterwards.
    const QPoint pos = W->pos();
    const Qt::WindowFlags hints = W->windowFlags() & ~Qt::WindowType_Mask;
    const Qt::WindowType type = Parent != nullptr ? Qt::Widget : Qt::Window;
    if (W->parentWidget() != Parent || W->windowType() != type) W->setParent(Parent, hints | type);
    W->move(pos);
}

class TORVAQtForm;

// The forms of the widgets: one per widget for the run. The table lives as
// long as the program (it is never freed, so no form outlives it).
class TQtFormRegistry {
public:
    // Holds the forms of both kinds, those QtForm made and those _NewForm made. The latter are
    // owned by whoever received them, so they are not in Kept.
    std::unordered_map<QWidget*, TORVAQtForm*> Map;
    std::vector<std::unique_ptr<TORVAQtForm>> Kept;  // the forms QtForm made
};

TQtFormRegistry& Registry()
{
    static auto* registry = new TQtFormRegistry;
    return *registry;
}

class TORVAQtForm : public QObject, public TORVAForm {
public:
    // With Owning the form destroys the widget when it is destroyed itself.
    TORVAQtForm(QWidget* W, bool Owning) : FWidget(W), FKey(W), FOwning(Owning)
    {
        // The form enters itself in the table, so code that creates one must not add it again.
        Registry().Map[W] = this;
        W->installEventFilter(this);
        QObject::connect(W, &QObject::destroyed, this, [this]() { Forget(); });
    }

    ~TORVAQtForm() override
    {
        // An owned widget is disconnected before it is deleted, so its destroyed signal cannot
        // call Forget on a form that is half torn down. A form without ownership leaves the widget
        // alone.
        Forget();
        if (FOwning && FWidget) {
            QObject::disconnect(FWidget, nullptr, this, nullptr);
            delete FWidget.data();
        }
    }

    QWidget* Widget() const { return FWidget.data(); }

    bool IsAlive() const override { return !FWidget.isNull(); }
    std::string GetName() const override { return FWidget ? FromQt(FWidget->objectName()) : std::string(); }
    void SetName(const std::string& Name) override
    {
        if (FWidget) FWidget->setObjectName(Q(Name));
    }
    std::string GetCaption() const override { return FWidget ? FromQt(FWidget->windowTitle()) : std::string(); }

    void SetCaption(const std::string& Caption) override
    {
        if (!FWidget) return;
        FWidget->setWindowTitle(Q(Caption));
        // A tab copies the window title only when the page is added, so a later change has to be
        // written to the tab as well.
        if (QTabWidget* tabs = TabWidgetOf(FWidget)) tabs->setTabText(tabs->indexOf(FWidget), Q(Caption));
    }

    TORVAFormBounds GetBounds() const override
    {
        if (!FWidget) return {};
        return {FWidget->x(), FWidget->y(), FWidget->width(), FormHeightWithMenu(FWidget)};
    }

    void SetBounds(const TORVAFormBounds& B) override
    {
        if (!FWidget) return;
        // Each part is set only if it differs, so applying the bounds a form already has causes no
        // resize and no OnResize call. The height is read and written by the menu-aware pair, as
        // in GetBounds, so saved bounds can be set again unchanged.
        if (FWidget->pos() != QPoint(B.Left, B.Top)) FWidget->move(B.Left, B.Top);
        if (FWidget->width() != B.Width) FWidget->resize(B.Width, FWidget->height());
        if (FormHeightWithMenu(FWidget) != B.Height) SetFormHeightWithMenu(FWidget, B.Height);
    }

    bool HasParent() const override { return FWidget && ContainerOf(FWidget) != nullptr; }

    bool SameParent(const TORVAForm& Other) const override
    {
        const QWidget* o = QtWidget(&Other);
        if (!FWidget || o == nullptr) return false;
        // Two windows of their own both have the container nullptr and therefore count as having
        // the same parent.
        return ContainerOf(FWidget) == ContainerOf(o);
    }

    bool Contains(const TORVAForm& Other) const override
    {
        if (!FWidget) return false;
        // The walk starts at the other widget itself, so a form contains itself. It follows
        // parentWidget and not ContainerOf, so it also passes through windows that have a parent.
        for (const QWidget* p = QtWidget(&Other); p != nullptr; p = p->parentWidget())
            if (p == FWidget) return true;
        return false;
    }

    void SetParentForm(TORVAForm* Parent) override
    {
        if (!FWidget) return;
        QWidget* p = Parent != nullptr ? QtWidget(Parent) : nullptr;
        // A parent form whose widget is gone is not the same as no parent: the call is ignored
        // instead of turning the form into a window.
        if (Parent != nullptr && p == nullptr) return;
        Reparent(FWidget, p);
    }

    void Float(const TORVAFormBounds& B) override
    {
        if (!FWidget) return;
        Reparent(FWidget, nullptr);
        // The bounds are set after the reparenting, so that they count as desktop coordinates.
        SetBounds(B);
    }

    void SetWindowState(TORVAFormState State) override
    {
        if (!FWidget) return;
        switch (State) {
        case TORVAFormState::Maximized: FWidget->setWindowState(Qt::WindowMaximized); break;
        case TORVAFormState::Minimized: FWidget->setWindowState(Qt::WindowMinimized); break;
        case TORVAFormState::Normal: FWidget->setWindowState(Qt::WindowNoState); break;
        }
    }

    void SetBorder(bool Sizeable) override
    {
        if (FWidget)
            ChangeWindowFlags(FWidget, Sizeable ? FWidget->windowFlags() & ~Qt::FramelessWindowHint
                                                : FWidget->windowFlags() | Qt::FramelessWindowHint);
    }

    void SetStayOnTop(bool StayOnTop) override
    {
        if (FWidget)
            ChangeWindowFlags(FWidget, StayOnTop ? FWidget->windowFlags() | Qt::WindowStaysOnTopHint
                                                 : FWidget->windowFlags() & ~Qt::WindowStaysOnTopHint);
    }

    void SetColor(int32_t Color) override
    {
        if (!FWidget) return;
        QPalette pal = FWidget->palette();
        // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255. The top byte is
        // ignored.
        pal.setColor(QPalette::Window, QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF));
        FWidget->setPalette(pal);
        // A child widget does not paint its palette's window colour by default, so the palette
        // alone would change nothing there.
        FWidget->setAutoFillBackground(true);
    }

    // A window of its own gets a task-bar button by being a normal window
    // rather than a tool window; a child never has one.
    void SetShowInTaskBar(bool Show) override
    {
        if (!FWidget || !FWidget->isWindow()) return;
        const Qt::WindowFlags hints = FWidget->windowFlags() & ~Qt::WindowType_Mask;
        // Only the types Window and Tool are exchanged; a window of another type, such as a
        // dialog, keeps it.
        if (Show && FWidget->windowType() == Qt::Tool) ChangeWindowFlags(FWidget, hints | Qt::Window);
        if (!Show && FWidget->windowType() == Qt::Window) ChangeWindowFlags(FWidget, hints | Qt::Tool);
    }

    bool IsShowing() const override { return FWidget && FWidget->isVisible(); }

    void Show() override
    {
        if (!FWidget) return;
        // A page shows when its tab is active; showing another one would lay
        // it over the active page.
        if (QTabWidget* tabs = TabWidgetOf(FWidget); tabs != nullptr && tabs->currentWidget() != FWidget) return;
        FWidget->show();
    }

    void Hide() override
    {
        if (FWidget) FWidget->hide();
    }

    void Close() override
    {
        if (FWidget) FWidget->close();
    }

protected:
    // Returns false so that the widget still handles the event. By the time Resize arrives the
    // widget has its new size, so OnResize can read it with GetBounds.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FWidget.data()) {
            if (Event->type() == QEvent::Resize && OnResize) OnResize(*this);
            if (Event->type() == QEvent::Show && OnShow) OnShow(*this);
        }
        return false;
    }

private:
    void Forget()
    {
        auto& map = Registry().Map;
        const auto it = map.find(FKey);
        // The entry may belong to another form by now. Forget runs when the widget goes and again
        // when the form goes; between the two a new widget can get the same address and put its
        // own form under this key, which must stay.
        if (it != map.end() && it->second == this) map.erase(it);
    }

    QPointer<QWidget> FWidget;
    // FWidget is already null when the destroyed signal arrives, so the address has to be kept
    // separately. It serves as a key and is not dereferenced.
    QWidget* FKey;  // the table's key, also after the widget is gone
    bool FOwning;
};

// Keeps a dock site's control filling its host.
class TQtSiteFill : public QObject {
public:
    TQtSiteFill(QWidget* Host, QWidget* Site) : FHost(Host), FSite(Site)
    {
        Host->installEventFilter(this);
        // The host may already have its final size and send no Resize, so the site is fitted once
        // at the start.
        Site->setGeometry(Host->rect());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FHost.data() && Event->type() == QEvent::Resize && FSite) FSite->setGeometry(FHost->rect());
        return false;
    }

private:
    QPointer<QWidget> FHost;
    QPointer<QWidget> FSite;
};

class TORVAQtPageControl : public TORVAPageControl {
public:
    explicit TORVAQtPageControl(TORVAForm& D) : FHost(&D)
    {
        QWidget* host = QtWidget(&D);
        if (host == nullptr) return;  // the host is gone: a site that holds nothing
        // The tab widget is a child of the host and goes with it; FTabs then becomes null and the
        // methods below turn into no-ops or empty answers.
        FTabs = new QTabWidget(host);
        FFill = std::make_unique<TQtSiteFill>(host, FTabs);
        // The page control is no QObject, so FFill serves as the connection's context. It is
        // destroyed with the page control, which ends the connection even if the tab widget lives
        // on, and the captured pointer is not used after that.
        QObject::connect(FTabs.data(), &QTabWidget::currentChanged, FFill.get(), [this](int) {
            if (OnChange) OnChange(*this);
        });
        FTabs->show();
        FTabs->raise();
    }

    // This asks the form object itself, so the form must outlive the site; only its widget may be
    // gone.
    TORVAForm* Host() const override { return FHost->IsAlive() ? FHost : nullptr; }

    void SetVisible(bool Visible) override
    {
        if (!FTabs) return;
        FTabs->setVisible(Visible);
        if (Visible) FTabs->raise();
    }

    void Adopt(TORVAForm& W) override
    {
        QWidget* w = QtWidget(&W);
        // A widget that is already a page is skipped, which keeps its tab position. Adding the
        // first page makes it current and so triggers OnChange.
        if (!FTabs || w == nullptr || FTabs->indexOf(w) >= 0) return;
        FTabs->addTab(w, w->windowTitle());
    }

    int32_t PageCount() const override { return FTabs ? FTabs->count() : 0; }

    TORVAForm* PageForm(int32_t Index) const override
    {
        return FTabs && Index >= 0 && Index < FTabs->count() ? QtForm(FTabs->widget(Index)) : nullptr;
    }

    void MovePage(int32_t From, int32_t To) override
    {
        // Moving the tab makes QTabWidget move the page with it, so the indexes of tabs and pages
        // stay equal.
        if (FTabs) FTabs->tabBar()->moveTab(From, To);
    }

    TORVAForm* ActiveForm() const override { return FTabs ? QtForm(FTabs->currentWidget()) : nullptr; }

    // The rectangle covers the whole tab widget, its tab bar included, in screen coordinates.
    TORVAFormBounds ClientScreenRect() const override
    {
        if (!FTabs) return {};
        const QPoint p = FTabs->mapToGlobal(QPoint(0, 0));
        return {p.x(), p.y(), FTabs->width(), FTabs->height()};
    }

private:
    TORVAForm* FHost;
    QPointer<QTabWidget> FTabs;
    std::unique_ptr<TQtSiteFill> FFill;
};

class TORVAQtScrollBox : public QObject, public TORVADockSite {
public:
    explicit TORVAQtScrollBox(TORVAForm& D) : FHost(&D)
    {
        QWidget* host = QtWidget(&D);
        if (host == nullptr) return;  // the host is gone: a site that holds nothing
        FArea = new QScrollArea(host);
        // FitContents sets the size of the contents; with a resizable widget the scroll area would
        // set it too and override that.
        FArea->setWidgetResizable(false);
        FArea->horizontalScrollBar()->setTracking(true);
        FArea->verticalScrollBar()->setTracking(true);
        FArea->setWidget(new QWidget);
        FFill = std::make_unique<TQtSiteFill>(host, FArea);
        // The viewport is watched because the visible area is the lower limit for the size of the
        // contents.
        FArea->viewport()->installEventFilter(this);
        FArea->show();
        FArea->raise();
        FitContents();
    }

    TORVAForm* Host() const override { return FHost->IsAlive() ? FHost : nullptr; }

    void SetVisible(bool Visible) override
    {
        if (!FArea) return;
        FArea->setVisible(Visible);
        if (Visible) FArea->raise();
    }

    void Adopt(TORVAForm& W) override
    {
        QWidget* w = QtWidget(&W);
        if (!FArea || w == nullptr) return;
        // Reparenting hides a widget that changes its parent; the Show event that follows when it
        // is shown brings FitContents back. Adopting the same window twice does no harm, since Qt
        // keeps a filter object only once per widget.
        Reparent(w, FArea->widget());
        w->installEventFilter(this);
        FitContents();
    }

protected:
    // The contents grow with the windows inside them, and never below the
    // visible area.
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: FitContents(); break;
        default: break;
        }
        return false;
    }

private:
    void FitContents()
    {
        if (!FArea || FArea->widget() == nullptr) return;
        QWidget* contents = FArea->widget();
        // Hidden children are not counted, which is why Show and Hide also lead here. QRect's
        // right edge is x + width - 1, hence the + 1: a child at x 300 with width 200 gives 500,
        // so a viewport 400 wide gets contents 500 wide and can scroll.
        const QRect r = contents->childrenRect();
        const QSize area = FArea->viewport()->size();
        const QSize size(std::max(area.width(), r.right() + 1), std::max(area.height(), r.bottom() + 1));
        // A resize may show or hide a scroll bar, which resizes the viewport and leads back here.
        // The comparison ends that once the size has settled.
        if (contents->size() != size) contents->resize(size);
    }

    TORVAForm* FHost;
    QPointer<QScrollArea> FArea;
    std::unique_ptr<TQtSiteFill> FFill;
};

}  // namespace

// A widget's entry is removed when it is destroyed, so a new widget at the same address gets a new
// form and not the dead one. Kept stores pointers, so its growth does not move the forms already
// handed out.
TORVAForm* QtForm(QWidget* Widget)
{
    if (Widget == nullptr) return nullptr;
    TQtFormRegistry& registry = Registry();
    const auto it = registry.Map.find(Widget);
    if (it != registry.Map.end()) return it->second;
    registry.Kept.push_back(std::make_unique<TORVAQtForm>(Widget, false));
    return registry.Kept.back().get();
}

QWidget* QtWidget(const TORVAForm* Form)
{
    const auto* f = dynamic_cast<const TORVAQtForm*>(Form);
    return f != nullptr ? f->Widget() : nullptr;
}

TORVAQtFormManager::TORVAQtFormManager(QWidget* MainWindow) : TORVAFormManager(QtForm(MainWindow)) {}

void TORVAQtFormManager::RegisterForm(QWidget* W)
{
    RegisterForm(QtForm(W));
}

// W is null whenever the result is false. It can be null with a result of true as well, if the
// form found has lost its widget.
bool TORVAQtFormManager::FindForm(const std::string& Name, QWidget*& W) const
{
    TORVAForm* f = nullptr;
    const bool found = FindForm(Name, f);
    W = found ? QtWidget(f) : nullptr;
    return found;
}

std::string TORVAQtFormManager::GetFormName(QWidget* W) const
{
    return GetFormName(QtForm(W));
}

// The window starts hidden and without a parent. The form owns it, and QtForm called with this
// widget returns the same form, not a second one.
std::unique_ptr<TORVAForm> TORVAQtFormManager::_NewForm(const std::string& Name)
{
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName(Q(Name));
    return std::make_unique<TORVAQtForm>(w, true);
}

std::unique_ptr<TORVAPageControl> TORVAQtFormManager::_NewPageControl(TORVAForm& D)
{
    return std::make_unique<TORVAQtPageControl>(D);
}

std::unique_ptr<TORVADockSite> TORVAQtFormManager::_NewScrollBox(TORVAForm& D)
{
    return std::make_unique<TORVAQtScrollBox>(D);
}

std::vector<TORVAFormBounds> TORVAQtFormManager::_Monitors() const
{
    std::vector<TORVAFormBounds> monitors;
    for (const QScreen* s : QGuiApplication::screens()) {
        // This is the whole screen, not the part left free by task bars, in desktop coordinates: a
        // screen to the right of one 1920 wide can start at x 1920.
        const QRect g = s->geometry();
        monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return monitors;
}

void TORVAQtFormManager::_TranslateForm(TORVAForm& W)
{
    if (QWidget* w = QtWidget(&W)) TranslateControls(w);
}

std::vector<TORVAForm*> TORVAQtFormManager::_ModuleForms(const TORVABaseSimModule& M) const
{
    std::vector<TORVAForm*> forms;
    forms.reserve(M.Forms.size());
    // The result has one entry per widget in the same order; a null widget gives a null entry, so
    // the indexes match M.Forms.
    for (QWidget* w : M.Forms) forms.push_back(QtForm(w));
    return forms;
}
