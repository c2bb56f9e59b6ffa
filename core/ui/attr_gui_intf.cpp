/*
 * Ties a two-column table to an attribute catalogue, which decides by the name in column 0 how the
 * value in column 1 is edited and checked. TGridRows shows the cells to the catalogue as rows, the
 * delegate picks the editor and hands finished edits back to the binder, and an event filter
 * serves the Enter key and the description label. SetStringGrid has to come first: it creates the
 * button and the delegate and makes the connections, and the private handlers rely on FGrid being
 * set.
 */
#include "core/ui/attr_gui_intf.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/types.h"
#include "core/ui/input_box_ex.h"
#include "core/utils.h"

namespace {

// The grid's cells as the catalogue's rows; a cell without an item is empty.
class TGridRows : public TOUAttrRows {
public:
    // Holds nothing but the grid's pointer, so it is cheap to create for a single call and reads
    // the cells as they are at that moment.
    explicit TGridRows(QTableWidget* Grid) : FGrid(Grid) {}
    int32_t RowCount() const override { return FGrid->rowCount(); }
    std::string Name(int32_t Row) const override { return Cell(Row, 0); }
    std::string Value(int32_t Row) const override { return Cell(Row, 1); }
    void SetName(int32_t Row, const std::string& Name) override { SetCell(Row, 0, Name); }
    void SetValue(int32_t Row, const std::string& Value) override { SetCell(Row, 1, Value); }
    void AddRow() override { FGrid->setRowCount(FGrid->rowCount() + 1); }

    std::string Cell(int32_t Row, int32_t Column) const
    {
        const QTableWidgetItem* i = FGrid->item(Row, Column);
        return i != nullptr ? i->text().toStdString() : std::string();
    }
    void SetCell(int32_t Row, int32_t Column, const std::string& Text)
    {
        QTableWidgetItem* i = FGrid->item(Row, Column);
        if (i == nullptr) {
            // Clearing a cell that has no item leaves it without one, so emptying the grid creates
            // no items.
            if (Text.empty()) return;
            FGrid->setItem(Row, Column, new QTableWidgetItem(Q(Text)));
            return;
        }
        i->setText(Q(Text));
    }

private:
    QTableWidget* FGrid;
};

constexpr int32_t kButtonSize = 20;

}  // namespace

// The editors of the bound grid: a drop-down list for values with a list, no
// editor for text values (their button edits them), the plain text editor
// for the rest; the end of an edit goes through the binder's checks.
class TOUAttrGridDelegate : public QStyledItemDelegate {
public:
    TOUAttrGridDelegate(TOUAttrGUIIntf* Intf, QObject* Parent) : QStyledItemDelegate(Parent), FIntf(Intf) {}

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        if (Index.column() == 1) {
            // The choice follows the name standing in the row now. A name the catalogue does not
            // know gets the plain editor, as do the names in column 0.
            const TOUAttrDictItem* e = FIntf->Catalog.Find(TGridRows(FIntf->FGrid).Name(Index.row()));
            if (e != nullptr && e->IsText) return nullptr;
            if (e != nullptr && !e->Values.empty()) return FIntf->CreateEditor(Parent, Index.row(), Index.column());
        }
        return QStyledItemDelegate::createEditor(Parent, Option, Index);
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) {
            // Set as text rather than picked from the list, so a value that is not among the
            // entries is shown unchanged.
            c->setEditText(Index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(Editor)) {
            // The list's text is not written to the model here: ComboEditingDone decides whether
            // it reaches the cell.
            FIntf->ComboEditingDone(c, Index.row());
            return;
        }
        // The plain editor's text goes into the cell first, and GridEditingDone then checks what
        // the cell holds.
        QStyledItemDelegate::setModelData(Editor, Model, Index);
        FIntf->GridEditingDone(Index.row());
    }
    void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override
    {
        // Forgotten before the base class disposes of the widget, so that HideEditors and Combo()
        // do not use a dead list.
        if (Editor == FIntf->FCombo) FIntf->FCombo = nullptr;
        QStyledItemDelegate::destroyEditor(Editor, Index);
    }

private:
    TOUAttrGUIIntf* FIntf;
};

TOUAttrGUIIntf::TOUAttrGUIIntf(QObject* Owner) : QObject(Owner)
{
    InputText = [](const std::string& Caption, const std::string& Prompt, const std::string& Default,
                   bool MultiLine, std::string& Value) {
        return InputBoxStrEx(Caption, Prompt, Default, MultiLine, true, 90, 300, true, Value);
    };
    ChooseColor = [](int32_t& Color) {
        const QColor c = QColorDialog::getColor(QColor(Color & 255, (Color >> 8) & 255, (Color >> 16) & 255));
        // A cancelled dialog returns an invalid colour, and Color keeps its former value.
        if (!c.isValid()) return false;
        // Red is the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. The
        // shifts above undo the same packing.
        Color = c.red() + c.green() * 256 + c.blue() * 65536;
        return true;
    };
}

TOUAttrGUIIntf::~TOUAttrGUIIntf() = default;

void TOUAttrGUIIntf::SetStringGrid(QTableWidget* Grid)
{
    RegisterDefaultTexts();
    if (FGrid != nullptr)
        throw EORVAError("TOUAttrGUIIntf.SetStringGrid: " + GetTextNoParams("App.Dbg.AlreadyAssigned", true));
    // Both checks come before the first change, so a refused grid is left as it was.
    if (Grid == nullptr || Grid->columnCount() != 2 || !Grid->verticalHeader()->isHidden())
        throw EORVAError("TOUAttrGUIIntf.SetStringGrid: " + GetTextNoParams("App.Dbg.InvalidList", true));
    FGrid = Grid;
    // The grid is the delegate's parent and frees it, since setItemDelegate takes no ownership.
    FDelegate = new TOUAttrGridDelegate(this, Grid);
    Grid->setItemDelegate(FDelegate);
    // A child of the viewport, because visualRect, which places the button, gives viewport
    // coordinates.
    FButton = new QToolButton(Grid->viewport());
    FButton->setObjectName("btnAttrTekst");
    FButton->setText("...");
    FButton->resize(kButtonSize, kButtonSize);
    // The focus stays in the grid: a hidden focused button would hand it on
    // and move the grid's current cell.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->hide();
    connect(FButton, &QToolButton::clicked, this, [this] { ButtonClick(); });
    connect(Grid, &QTableWidget::currentCellChanged, this,
            [this](int Row, int Column, int, int) { GridSelectEditor(Row, Column); });
    // Scrolling moves the cells but not the button placed over one, so the button and an open list
    // are closed.
    for (QScrollBar* s : {Grid->horizontalScrollBar(), Grid->verticalScrollBar()})
        connect(s, &QScrollBar::valueChanged, this, [this] { HideEditors(); });
    // Key presses arrive at the grid and mouse moves at its viewport, so both are watched.
    Grid->installEventFilter(this);
    FViewport = Grid->viewport();
    FViewport->installEventFilter(this);
    // Without tracking, the moves would arrive only while a mouse button is held down.
    FViewport->setMouseTracking(true);
}

void TOUAttrGUIIntf::ShowAttrs(const TOUAttrArray& List)
{
    if (FGrid == nullptr) return;
    TGridRows rows(FGrid);
    Catalog.ShowAttrs(rows, List);
}

void TOUAttrGUIIntf::ReadAttrs(TOUAttrArray& List) const
{
    if (FGrid == nullptr) return;
    Catalog.ReadAttrs(TGridRows(FGrid), List);
}

bool TOUAttrGUIIntf::Validate(TOUArrayOfString& Messages) const
{
    Messages.clear();
    if (FGrid == nullptr) return false;
    return Catalog.Validate(TGridRows(FGrid), Messages);
}

std::string TOUAttrGUIIntf::GetValue(const std::string& Name) const
{
    if (FGrid == nullptr) return std::string();
    return Catalog.GetValue(TGridRows(FGrid), Name);
}

void TOUAttrGUIIntf::ClearGrid()
{
    if (FGrid == nullptr) return;
    TGridRows rows(FGrid);
    // The rows themselves stay; only their texts are emptied.
    for (int32_t i = 0; i < rows.RowCount(); ++i) {
        rows.SetName(i, "");
        rows.SetValue(i, "");
    }
}

void TOUAttrGUIIntf::GridSelectEditor(int32_t Row, int32_t Column)
{
    // The row is -1 when the grid has no current cell, and then the button is hidden like for any
    // cell that is not a text value.
    const TOUAttrDictItem* e = Row >= 0 && Column == 1 ? Catalog.Find(TGridRows(FGrid).Name(Row)) : nullptr;
    if (e == nullptr || !e->IsText) {
        FButton->hide();
        return;
    }
    const QRect r = FGrid->visualRect(FGrid->model()->index(Row, Column));
    // QRect::right() is the last column inside the cell, hence the + 1: a cell from 100 to 179
    // puts the button at 160, flush with the right edge.
    FButton->setGeometry(r.right() + 1 - kButtonSize, r.top(), kButtonSize, std::max(r.height(), 1));
    // Kept for ButtonClick, which works on this row without asking for the current cell again.
    FButtonRow = Row;
    FButtonMultiLine = e->MultiLine;
    FButton->show();
}

void TOUAttrGUIIntf::HideEditors()
{
    FButton->hide();
    // Only closeEditor is emitted, not commitData, so the cell keeps its value and text left in
    // the list is dropped.
    if (FCombo != nullptr) Q_EMIT FDelegate->closeEditor(FCombo, QAbstractItemDelegate::NoHint);
}

// The delegate calls this only for a name found in the catalogue with a list of values, which is
// why the entry is used without a null check.
QWidget* TOUAttrGUIIntf::CreateEditor(QWidget* Parent, int32_t Row, int32_t)
{
    const std::string nazwa = TGridRows(FGrid).Name(Row);
    const TOUAttrDictItem* e = Catalog.Find(nazwa);
    auto* c = new QComboBox(Parent);
    c->setObjectName("cbAttrWartosc");
    c->setEditable(true);
    // Typed text may become the cell's value but is not added to the list's entries.
    c->setInsertPolicy(QComboBox::NoInsert);
    // An attribute that is not required gets an empty entry, so its value can be cleared from the
    // list.
    if (!e->Required) c->addItem(QString());
    for (const std::string& w : e->Values) c->addItem(Q(w));
    // Shows the meaning of an entry while it is merely highlighted, before it is chosen. The name
    // is captured by value because the slot runs after this method has returned.
    connect(c, &QComboBox::highlighted, this,
            [this, c, nazwa](int i) { ShowDescr(Catalog.DescrText(nazwa, c->itemText(i).toStdString())); });
    FCombo = c;
    return c;
}

void TOUAttrGUIIntf::ComboEditingDone(QComboBox* Combo, int32_t Row)
{
    TGridRows rows(FGrid);
    const std::string nazwa = rows.Name(Row);
    const std::string stara = rows.Value(Row);
    std::string tekst = Combo->currentText().toStdString();
    // The picker entry is a command and not a value, so it is never written to the cell as it
    // stands.
    if (tekst == Catalog.PickerItem) {
        // The colour dialog takes the focus away from the list, which ends its
        // editing: the cell is written after the dialog, from the answer.
        QMetaObject::invokeMethod(
            this,
            [this, Row, nazwa, stara] {
                // The call is queued, so the grid may have lost rows since the edit ended.
                if (FGrid == nullptr || Row >= FGrid->rowCount()) return;
                int32_t kolor = StrToColorDef(stara, 0);
                // Cancelling the dialog brings back the value the cell had before the edit.
                const std::string wynik = ChooseColor(kolor) ? ColorToRGBStr(kolor) : stara;
                TGridRows r(FGrid);
                // The name is read again, as the row may hold another attribute by now; the result
                // is written only if it is valid for that one.
                if (Catalog.IsValidValue(r.Name(Row), wynik)) r.SetValue(Row, wynik);
            },
            Qt::QueuedConnection);
        return;
    }
    // A refused text leaves the old value in place, because the cell has not been touched yet.
    if (Catalog.IsValidValue(nazwa, tekst)) rows.SetValue(Row, tekst);
}

void TOUAttrGUIIntf::GridEditingDone(int32_t Row)
{
    TGridRows rows(FGrid);
    if (Row < 0 || Row >= rows.RowCount()) return;
    // Here the editor has already overwritten the old value, so an invalid one is replaced by an
    // empty text.
    if (!Catalog.IsValidValue(rows.Name(Row), rows.Value(Row))) rows.SetValue(Row, "");
}

void TOUAttrGUIIntf::ButtonClick()
{
    // Callable from outside as well, so it makes sure that there is a grid, that the button is
    // offered and that its row still exists. FGrid is tested first because the button is created
    // only when a grid is bound.
    if (FGrid == nullptr || FButton->isHidden() || FButtonRow < 0 || FButtonRow >= FGrid->rowCount()) return;
    TGridRows rows(FGrid);
    const std::string nazwa = rows.Name(FButtonRow);
    std::string wartosc;
    // When the input box is cancelled the cell is left alone.
    if (!InputText(GetText("App.Edt.EditingAttr", {"name", nazwa}, true),
                   GetTextNoParams("App.EnterValue", true) + ":", rows.Value(FButtonRow), FButtonMultiLine, wartosc))
        return;
    rows.SetValue(FButtonRow, wartosc);
}

bool TOUAttrGUIIntf::GridKeyDown(int Key)
{
    // isHidden() tells whether the button itself was hidden, whatever the state of the window
    // around it.
    if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || FButton->isHidden()) return false;
    ButtonClick();
    return true;
}

void TOUAttrGUIIntf::ShowDescr(const std::string& Text)
{
    if (FLabel == nullptr) return;
    const QString t = Q(Text);
    // Mouse moves come in quick succession, so the label is set only when its text changes.
    if (FLabel->text() != t) FLabel->setText(t);
}

std::string TOUAttrGUIIntf::DescrAt(int32_t Row, int32_t Column) const
{
    if (Row < 0 || Column < 0) return std::string();
    TGridRows rows(FGrid);
    const std::string nazwa = rows.Name(Row);
    // Over a name the label explains the attribute, over a value what that value means for it.
    return Column == 0 ? Catalog.DescrText(nazwa) : Catalog.DescrText(nazwa, rows.Value(Row));
}

bool TOUAttrGUIIntf::eventFilter(QObject* Watched, QEvent* Event)
{
    // The grid and its viewport send events while they are being destroyed,
    // so they are told by their addresses alone, without a call on the grid.
    if (FGrid != nullptr && Watched == FGrid && Event->type() == QEvent::KeyPress) {
        // Returning true ends the event here, so the grid does not act on an Enter that has opened
        // the input box.
        if (GridKeyDown(static_cast<QKeyEvent*>(Event)->key())) return true;
    }
    if (FGrid != nullptr && Watched == FViewport && Event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const QModelIndex i = FGrid->indexAt(p);
        // Off the cells the label is cleared. The move itself is not consumed and goes on to the
        // grid.
        ShowDescr(i.isValid() ? DescrAt(i.row(), i.column()) : std::string());
    }
    return QObject::eventFilter(Watched, Event);
}
