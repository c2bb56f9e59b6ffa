/*
 * Measures the texts of a shown window against the room their controls give them, and lists those
 * that are cut or lie on each other. TextFaults runs a TTextReport on the window as it stands,
 * then switches the tab pages in one by one and runs a new report for each. Within a report, Walk
 * goes down the visible widgets and Measure picks the rules for each kind; Fit records a fault and
 * TextBox keeps in boxes_ where a text lies. Overlaps compares those boxes, so it runs after the
 * walk. Widgets that are not visible are passed over.
 */
#include "tests/support/text_room.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {

// A function-local static is built on first use, so AddTextProbe also works from a static
// initializer in another file. Walk calls the probes in the order they were added.
std::vector<TTextProbe>& Probes()
{
    static std::vector<TTextProbe> probes;
    return probes;
}

// A button's caption as shown: "&" marks the mnemonic, "&&" is one "&".
QString Shown(QString Text)
{
    // The pairs are set aside as a control character first, or the removal of single marks would
    // eat them too: "&Cut && Paste" becomes "Cut & Paste".
    Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Text.remove(QLatin1Char('&'));
    Text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Text;
}

std::string Rect(const QRect& R)
{
    std::ostringstream s;
    s << "(" << R.x() << "," << R.y() << " " << R.width() << "x" << R.height() << ")";
    return s.str();
}

// Rows of a view measured at most: the lists of a demo day are shorter.
constexpr int kMaxRows = 400;

// The pixels a plain text covers when drawn in Room with the alignment: the
// union of its lines' glyph boxes, and the glyphs' outlines (so that lines
// of neighbouring labels whose boxes touch but whose glyphs do not are not
// counted as meeting).
struct TInk {
    // Both members are in the coordinates of the Room given to InkOf, which for its callers here
    // is the control's own; they are moved to the window's later.
    QRect Box;
    QPainterPath Glyphs;
};

TInk InkOf(const QFont& Font, const QString& Text, const QRect& Room, Qt::Alignment Align)
{
    const QFontMetrics m(Font);
    const QStringList lines = Text.split(QLatin1Char('\n'));
    // Line spacing separates the baselines, but the last line adds only its own height: three
    // lines with spacing 17 and height 15 take 2 * 17 + 15 = 49.
    const int height = (static_cast<int>(lines.size()) - 1) * m.lineSpacing() + m.height();
    int top = Room.top();
    if (Align & Qt::AlignBottom) {
        // QRect::bottom() is the last row inside, hence the + 1: a room with top 10 and height 20
        // has bottom 29, so a text 15 high starts at 30 - 15 = 15. A text higher than the room
        // starts above it, which the callers notice as lost height.
        top = Room.bottom() + 1 - height;
    } else if (Align & Qt::AlignVCenter) {
        top = Room.top() + (Room.height() - height) / 2;
    }
    TInk ink;
    for (int i = 0; i < lines.size(); ++i) {
        const int advance = m.horizontalAdvance(lines[i]);
        int x = Room.left();
        if (Align & Qt::AlignRight) {
            x = Room.right() + 1 - advance;
        } else if (Align & Qt::AlignHCenter) {
            x = Room.left() + (Room.width() - advance) / 2;
        }
        const int baseline = top + i * m.lineSpacing() + m.ascent();
        const QRect glyphs = m.tightBoundingRect(lines[i]);
        // The tight box is relative to the start of the baseline, so it is moved there. A line of
        // blanks has no ink and leaves the box alone, yet it still pushes the next line down.
        if (!glyphs.isEmpty()) ink.Box |= glyphs.translated(x, baseline);
        ink.Glyphs.addText(QPointF(x, baseline), Font, lines[i]);
    }
    return ink;
}

}  // namespace

// Gives one line such as: Main: QLabel (10,5 40x12) "Total" high (needs 14, has 12). AddNew also
// uses this text as the key that tells faults apart.
std::string TTextFault::Describe() const
{
    std::ostringstream s;
    s << Window << ": " << Control << " \"" << Text << "\" " << What << " (needs " << Needed << ", has " << Room
      << ")";
    return s.str();
}

TTextReport::TTextReport(QWidget& Window) : window_(Window) {}

// The widest line decides, not the sum of the lines, because a line break starts again at the
// left.
int TTextReport::Width(const QFont& Font, const QString& Text)
{
    const QFontMetrics m(Font);
    int w = 0;
    for (const QString& line : Text.split(QLatin1Char('\n'))) w = std::max(w, m.horizontalAdvance(line));
    return w;
}

// R is in Control's own coordinates; only its corner is mapped and the size stays. Control must be
// the window itself or lie inside it, as mapTo requires.
QRect TTextReport::InWindow(const QWidget& Control, const QRect& R) const
{
    return QRect(Control.mapTo(&window_, R.topLeft()), R.size());
}

// The place in the window is part of the name, so that controls of one class without an object
// name can still be told apart.
std::string TTextReport::Name(const QWidget& W) const
{
    std::string n = W.metaObject()->className();
    if (!W.objectName().isEmpty()) n += " " + W.objectName().toStdString();
    return n + " " + Rect(InWindow(W, W.rect()));
}

void TTextReport::Fit(const QWidget& Control, const QString& Text, int Needed, int Room, const char* What)
{
    // An exact fit is no fault: 50 needed in 50 passes, 51 in 50 is recorded.
    if (Needed <= Room) return;
    QString title = window_.windowTitle();
    if (title.isEmpty()) title = QString::fromLatin1(window_.metaObject()->className());
    faults_.push_back({title.toStdString(), Name(Control), Text.toStdString(), Needed, Room, What});
}

// Box comes in window coordinates but Glyphs in the control's own, so only the outline is moved
// here. Without an outline the whole rectangle stands for the text, as for buttons, which cover
// their full area.
void TTextReport::TextBox(const QWidget& Control, const QString& Text, const QRect& Box, const QPainterPath& Glyphs)
{
    // A text of blanks has no ink, so it can be neither cut nor overlapped.
    if (Box.isEmpty()) return;
    QPainterPath shape;
    if (Glyphs.isEmpty()) {
        shape.addRect(Box);
    } else {
        shape = Glyphs.translated(Control.mapTo(&window_, QPoint(0, 0)));
    }
    boxes_.push_back({&Control, Text, Box, shape});
    // Each parent up to the window clips what its child paints; what a
    // scroll area's viewport hides the user scrolls to.
    QRect seen = Box;
    // Stopping at a viewport ends the clipping there altogether: parents outside the scroll area
    // are not applied either. The box was stored before this loop at its full size, so Overlaps
    // compares the text unclipped.
    for (const QWidget* p = Control.parentWidget(); p != nullptr; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area != nullptr && area->viewport() == p) break;
        seen &= InWindow(*p, p->rect());
        if (p == &window_) break;
    }
    // A glyph's smoothing may reach a pixel beyond the text's advance.
    if (seen.width() + 1 < Box.width()) Fit(Control, Text, Box.width(), seen.width(), "cut by parent");
    // Height has no such allowance. With a box of 50x14, a visible part of 49x14 passes, 48x14 is
    // a fault in width and 50x13 one in height.
    if (seen.height() < Box.height()) Fit(Control, Text, Box.height(), seen.height(), "cut by parent (height)");
}

// The first kind that matches handles the widget and returns, so the order of the casts matters
// where one class derives from another. Labels, checkable buttons, push and tool buttons and group
// boxes also leave a box for Overlaps; tabs, headers, cells, combo boxes and edits are only
// measured for fit.
void TTextReport::Measure(QWidget& W)
{
    QStyle* style = W.style();
    if (auto* l = qobject_cast<QLabel*>(&W)) {
        const QString t = l->text();
        if (t.isEmpty() || !l->pixmap().isNull()) return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // QLabel uses a negative indent to mean "choose one itself"; it counts as none here.
        const int indent = std::max(l->indent(), 0);
        const int width = room.width() - indent;
        const QFontMetrics m(l->font());
        int needW = 0;
        int needH = 0;
        // With AutoText the label decides from the text itself, so the same Qt test is made here
        // to measure it as it will be drawn.
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
        if (rich) {
            QTextDocument d;
            d.setDefaultFont(l->font());
            // A document has a margin of its own by default, which would be added to the size
            // measured.
            d.setDocumentMargin(0);
            d.setHtml(t);
            if (l->wordWrap()) d.setTextWidth(width);
            needW = static_cast<int>(std::ceil(d.idealWidth()));
            needH = static_cast<int>(std::ceil(d.size().height()));
        } else if (l->wordWrap()) {
            // The rectangle is far higher than a label, so the height found is that of all wrapped
            // lines. The width is kept at 1 or more because a label can be narrower than its
            // indent.
            const QRect b = m.boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                                           static_cast<int>(l->alignment()) | Qt::TextWordWrap, t);
            needW = b.width();
            needH = b.height();
        } else {
            needW = Width(l->font(), t);
            needH = m.height() * static_cast<int>(t.count(QLatin1Char('\n')) + 1);
        }
        Fit(W, t, needW, width);
        if (rich || l->wordWrap()) {
            Fit(W, t, needH, room.height(), "high");
            // The box is held to the room: what does not fit has been recorded by the two Fit
            // calls above, and should not also count as meeting the neighbours.
            const QRect box = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                  QSize(std::min(needW, width), std::min(needH, room.height())), room);
            TextBox(W, t, InWindow(W, box));
            return;
        }
        // A single text: its glyphs must lie inside the label.
        const TInk ink = InkOf(l->font(), t, room.adjusted(indent, 0, 0, 0), l->alignment());
        // The need is the height of the ink, not of the font, so a label lower than the font's
        // line passes if its glyphs lie inside. Ink 14 high that starts 2 above the label leaves
        // 12 visible and is a fault.
        Fit(W, t, ink.Box.height(), (ink.Box & l->rect()).height(), "high");
        TextBox(W, t, InWindow(W, ink.Box), ink.Glyphs);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(&W)) {
        const QString t = Shown(b->text());
        if (t.isEmpty()) return;
        int need = Width(b->font(), t);
        if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        QRect room = b->rect();
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton o;
            o.initFrom(p);
            o.features = p->isDefault() || p->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                             : QStyleOptionButton::None;
            if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
            // The style knows its frame and padding, so the room is what it leaves for the
            // contents, not the button's rectangle. The options above are set because a style may
            // size the contents by them.
            room = style->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.icon = b->icon();
            o.iconSize = b->iconSize();
            const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
            room = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        } else if (auto* tb = qobject_cast<QToolButton*>(b)) {
            // The text of such a button is set but not drawn. Without an icon the measuring goes
            // on.
            if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull()) return;
            room = b->rect().adjusted(3, 3, -3, -3);
        }
        Fit(W, t, need, room.width());
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            // The caption stands beside the indicator, so its glyphs alone are kept for Overlaps,
            // not the whole widget, which may be much wider than its text.
            const TInk ink = InkOf(b->font(), t, room, Qt::AlignLeft | Qt::AlignVCenter);
            Fit(W, t, ink.Box.height(), (ink.Box & b->rect()).height(), "high");
            TextBox(W, t, InWindow(W, ink.Box), ink.Glyphs);
        } else {
            const TInk ink = InkOf(b->font(), t, room, Qt::AlignCenter);
            Fit(W, t, ink.Box.height(), (ink.Box & b->rect()).height(), "high");
            // A button covers what lies under it.
            TextBox(W, t, InWindow(W, b->rect()));
        }
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(&W)) {
        const QString t = Shown(g->title());
        if (t.isEmpty()) return;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
        o.textAlignment = g->alignment();
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The right edge counts rather than the width, since the title starts some way in: a label
        // at x 9 and 60 wide reaches 69 and does not fit a box 64 wide.
        Fit(W, t, label.right() + 1, g->width());
        TextBox(W, t, InWindow(W, label.intersected(g->rect())));
        return;
    }
    if (auto* tab = qobject_cast<QTabBar*>(&W)) {
        const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tab);
        for (int i = 0; i < tab->count(); ++i) {
            // Every visible tab's caption is measured here, not just the current one's; the pages
            // behind them are left to EveryPage.
            if (!tab->isTabVisible(i)) continue;
            const QString t = Shown(tab->tabText(i));
            const QRect r = tab->tabRect(i);
            int need = Width(tab->font(), t) + space;
            if (!tab->tabIcon(i).isNull()) need += tab->iconSize().width() + 4;
            Fit(W, t, need, r.width());
            // Tabs beyond the bar's end are scrolled to with its buttons.
            if (!tab->usesScrollButtons()) Fit(W, t, r.right() + 1, tab->width(), "out of view");
        }
        return;
    }
    // QHeaderView is itself a QAbstractItemView, so this branch must stand before the one for
    // views, or headers would be measured as cells.
    if (auto* h = qobject_cast<QHeaderView*>(&W)) {
        QAbstractItemModel* model = h->model();
        if (model == nullptr) return;
        const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int v = 0; v < h->count(); ++v) {
            // The loop counts places on screen, while the model and the section calls want the
            // logical index; the two differ once sections have been moved.
            const int i = h->logicalIndex(v);
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString t = model->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (t.isEmpty()) continue;
            QFont f = h->font();
            const QVariant vf = model->headerData(i, h->orientation(), Qt::FontRole);
            if (vf.canConvert<QFont>()) f = vf.value<QFont>();
            if (h->orientation() == Qt::Horizontal) {
                Fit(W, t, Width(f, t) + 2 * margin, h->sectionSize(i));
            } else {
                // In a vertical header the section size is a row's height, so the text is held
                // against the width of the header itself.
                Fit(W, t, Width(f, t) + 2 * margin, h->width());
            }
        }
        return;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(&W)) {
        QAbstractItemModel* model = v->model();
        if (model == nullptr) return;
        auto* list = qobject_cast<QListView*>(v);
        if (list != nullptr && list->viewMode() == QListView::IconMode) return;
        // A view can state the margin of its cells in this property, which then replaces the
        // style's value, even when it is 0.
        const QVariant own = v->property("cellTextMargin");
        const int margin =
            own.isValid() ? own.toInt() : style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        const QModelIndex root = v->rootIndex();
        // Only rows directly under the root are measured, and only the first 400 of them; the
        // child rows of a tree are not visited.
        const int rows = std::min(model->rowCount(root), kMaxRows);
        const int columns = model->columnCount(root);
        auto* table = qobject_cast<QTableView*>(v);
        for (int r = 0; r < rows; ++r) {
            if (table != nullptr && table->isRowHidden(r)) continue;
            for (int c = 0; c < columns; ++c) {
                if (table != nullptr && (table->isColumnHidden(c) || table->columnWidth(c) <= 0)) continue;
                const QModelIndex i = model->index(r, c, root);
                const QString t = model->data(i, Qt::DisplayRole).toString();
                if (t.isEmpty()) continue;
                QFont f = v->font();
                const QVariant vf = model->data(i, Qt::FontRole);
                // A font given by the model for one cell replaces the view's, as a bold row needs
                // more room than a plain one.
                if (vf.canConvert<QFont>()) f = vf.value<QFont>();
                int need = Width(f, t) + 2 * margin;
                if (!model->data(i, Qt::DecorationRole).isNull()) need += v->iconSize().width() + 4;
                if (!model->data(i, Qt::CheckStateRole).isNull())
                    need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 4;
                int room = 0;
                if (table != nullptr) {
                    room = table->columnWidth(c);
                } else if (auto* tree = qobject_cast<QTreeView*>(v)) {
                    // The first column also holds the branch lines, so one indentation is taken
                    // off: a column 100 wide with indentation 20 leaves 80. Other columns keep
                    // their full width.
                    room = tree->columnWidth(c) - (c == 0 ? tree->indentation() : 0);
                } else {
                    room = v->viewport()->width();
                }
                Fit(W, t, need, room);
            }
        }
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(&W)) {
        const QString t = c->currentText();
        if (t.isEmpty()) return;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.currentText = t;
        // Only the current text is measured, against the field the style leaves beside the arrow,
        // not the entries of the list.
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        Fit(W, t, Width(c->font(), t) + 2, field.width());
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(&W)) {
        // Only what the program writes: a read-only edit the user cannot
        // scroll by typing.
        if (!e->isReadOnly() || e->text().isEmpty()) return;
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &o, e);
        const QMargins m = e->textMargins();
        // The displayed text is measured rather than text(), as the two differ with an echo mode
        // that hides what is typed. The edit's own text margins come off the room.
        Fit(W, e->displayText(), Width(e->font(), e->displayText()), r.width() - m.left() - m.right() - 4);
        return;
    }
}

void TTextReport::Walk(QWidget& W)
{
    Measure(W);
    // The probes see each visited widget after the built-in rules, and get the report so that they
    // can add to it.
    for (const TTextProbe& p : Probes()) p(W, *this);
    for (QObject* o : W.children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // A child that is a window of its own, such as a dialog, does not take part in this
        // window's layout. Hidden children are left out with all they hold, which includes the tab
        // pages that are not current.
        if (c == nullptr || c->isWindow() || !c->isVisible()) continue;
        Walk(*c);
    }
}

void TTextReport::Overlaps()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
            const TBox& a = boxes_[i];
            const TBox& b = boxes_[j];
            // A control's own children lie on it, but no text may lie on a
            // group box's title.
            if (a.Control == b.Control) continue;
            // A label on a panel is no overlap, but a label on a group box's title is one,
            // although the group box is its ancestor.
            if (a.Control->isAncestorOf(b.Control) && qobject_cast<const QGroupBox*>(a.Control) == nullptr) continue;
            if (b.Control->isAncestorOf(a.Control) && qobject_cast<const QGroupBox*>(b.Control) == nullptr) continue;
            const QRect both = a.Box & b.Box;
            // The rectangles are compared first because that is cheap; the outlines then decide,
            // so that boxes which cross only in empty corners do not count.
            if (both.isEmpty() || !a.Shape.intersects(b.Shape)) continue;
            // The room is 0 and a non-empty crossing is at least 1 wide, so Fit records each pair
            // that gets here. The fault is filed under the first text and names the second in its
            // description.
            Fit(*a.Control, a.Text, both.width(), 0,
                ("overlaps " + Name(*b.Control) + " \"" + b.Text.toStdString() + "\"").c_str());
        }
    }
}

std::vector<TTextFault> TTextReport::Run()
{
    // Clearing both lists lets one report run again without the faults and boxes of the run
    // before.
    faults_.clear();
    boxes_.clear();
    Walk(window_);
    Overlaps();
    return faults_;
}

void AddTextProbe(TTextProbe Probe) { Probes().push_back(std::move(Probe)); }

namespace {

void AddNew(std::vector<TTextFault>& All, std::set<std::string>& Seen, const std::vector<TTextFault>& Found)
{
    for (const TTextFault& f : Found) {
        // The whole window is measured again for each page, so a fault outside the tabs turns up
        // each time; insert reports true only for the first, and the order of finding is kept.
        if (Seen.insert(f.Describe()).second) All.push_back(f);
    }
}

// Every page of every tab host shown inside Within, each in turn (and the
// tab hosts of those pages), measured as the window shows them.
void EveryPage(QWidget& Window, QWidget& Within, const std::function<bool(QWidget*)>& Skip,
               std::vector<TTextFault>& All, std::set<std::string>& Seen)
{
    for (QTabWidget* t : Within.findChildren<QTabWidget*>()) {
        if (!t->isVisible() || t->window() != &Window) continue;
        // Tab hosts on another host's pages are walked with those pages.
        bool nested = false;
        for (QWidget* p = t->parentWidget(); p != nullptr && p != &Within; p = p->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(p) != nullptr;
        // If a page of host A holds host B, the search from the window meets A on the way up from
        // B and skips B. The later call for A's page stops at that page, finds no host between and
        // takes B.
        if (nested) continue;
        const int current = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            QWidget* page = t->widget(i);
            // A skipped page is never switched to, so the tab hosts inside it are not visited
            // either.
            if (Skip && Skip(page)) continue;
            t->setCurrentIndex(i);
            // The report covers the window, not just the page, because a page can change the
            // layout around it.
            TTextReport r(Window);
            AddNew(All, Seen, r.Run());
            EveryPage(Window, *page, Skip, All, Seen);
        }
        // The caller gets its window back with the page it had, for inner hosts as well, since
        // each call restores its own.
        t->setCurrentIndex(current);
    }
}

}  // namespace

std::vector<TTextFault> TextFaults(QWidget& Window, const std::function<bool(QWidget* Page)>& Skip)
{
    std::vector<TTextFault> all;
    std::set<std::string> seen;
    TTextReport r(Window);
    AddNew(all, seen, r.Run());
    EveryPage(Window, Window, Skip, all, seen);
    return all;
}

// An allowed text must match in full, and it drops every fault filed under it, whichever control
// it is in and whatever is wrong. For an overlap, only the first text of the pair is compared.
std::vector<TTextFault> WithoutAllowed(std::vector<TTextFault> Faults, const std::vector<std::string>& Allowed)
{
    Faults.erase(std::remove_if(Faults.begin(), Faults.end(),
                                [&Allowed](const TTextFault& f) {
                                    return std::find(Allowed.begin(), Allowed.end(), f.Text) != Allowed.end();
                                }),
                 Faults.end());
    return Faults;
}

// No faults give an empty string, so a test can compare the result with "" and show the list when
// it fails.
std::string DescribeAll(const std::vector<TTextFault>& Faults)
{
    std::string s;
    for (const TTextFault& f : Faults) s += f.Describe() + "\n";
    return s;
}
