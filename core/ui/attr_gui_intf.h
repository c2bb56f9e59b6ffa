#pragma once
// Binds an attribute catalogue (core/attr_dict.h) to a two-column string
// grid: names in column 0, values in column 1, the title row as the grid's
// header. The binder fills and reads the grid, checks it, offers each known
// value in a drop-down list (with a colour picker for colours), edits text
// values through a "..." button and an input box, and writes the meaning of
// the name or value under the pointer into a description label.
//
// The input box and the colour dialog are reached through two replaceable
// functions, so that tests answer them.

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>

#include "core/attr_dict.h"

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;
class TOUAttrGridDelegate;

class TOUAttrGUIIntf : public QObject {
    Q_OBJECT
public:
    // (caption, prompt, default, multi-line, out value) -> OK.
    using TInputText = std::function<bool(const std::string& Caption, const std::string& Prompt,
                                          const std::string& Default, bool MultiLine, std::string& Value)>;
    // (colour in and out, $BBGGRR) -> OK.
    using TChooseColor = std::function<bool(int32_t& Color)>;

    explicit TOUAttrGUIIntf(QObject* Owner = nullptr);
    ~TOUAttrGUIIntf() override;

    // Binds the grid: refused (EORVAError "TOUAttrGUIIntf.SetStringGrid: "
    // with "App.Dbg.AlreadyAssigned") when a grid is bound already, or
    // ("App.Dbg.InvalidList") unless the grid has exactly two columns and no
    // row header.
    void SetStringGrid(QTableWidget* Grid);
    QTableWidget* StringGrid() const { return FGrid; }
    void SetDescrLabel(QLabel* Label) { FLabel = Label; }

    void ClearDict() { Catalog.ClearDict(); }
    void AddAttr(const std::string& Name, const std::string& Descr, const std::string& Values,
                 const std::string& ValueTexts, bool Required, bool IsInt, bool IsFloat, bool NonNegative,
                 bool FromList, bool IsColor, bool IsText, bool MultiLine)
    {
        Catalog.AddAttr(Name, Descr, Values, ValueTexts, Required, IsInt, IsFloat, NonNegative, FromList, IsColor,
                        IsText, MultiLine);
    }
    void AddAttrFlags(const std::string& Name, const std::string& Descr, const std::string& Values,
                      const std::string& ValueTexts, const std::string& Flags)
    {
        Catalog.AddAttrFlags(Name, Descr, Values, ValueTexts, Flags);
    }

    // The catalogue's rules on the bound grid (nothing without a grid).
    void ShowAttrs(const TOUAttrArray& List);
    void ReadAttrs(TOUAttrArray& List) const;
    // False with no message when no grid is bound.
    bool Validate(TOUArrayOfString& Messages) const;
    std::string GetValue(const std::string& Name) const;
    bool IsValidValue(const std::string& Name, const std::string& Value) const
    {
        return Catalog.IsValidValue(Name, Value);
    }
    // Empties both cells of every row.
    void ClearGrid();

    // The "..." button and the drop-down list (the list exists while it
    // edits a cell).
    QToolButton* Button() const { return FButton; }
    QComboBox* Combo() const { return FCombo; }
    // Opens the input box of the button's row, as a click on the button.
    void ButtonClick();

    TOUAttrCatalog Catalog;
    TInputText InputText;
    TChooseColor ChooseColor;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TOUAttrGridDelegate;

    // The current cell decides whether the button stands at its right end.
    void GridSelectEditor(int32_t Row, int32_t Column);
    void HideEditors();
    // Enter clicks the button while it is visible.
    bool GridKeyDown(int Key);
    void ShowDescr(const std::string& Text);
    std::string DescrAt(int32_t Row, int32_t Column) const;

    // Delegate calls: the editor of a value cell and the end of its editing.
    QWidget* CreateEditor(QWidget* Parent, int32_t Row, int32_t Column);
    void ComboEditingDone(QComboBox* Combo, int32_t Row);
    void GridEditingDone(int32_t Row);

    QTableWidget* FGrid = nullptr;
    QWidget* FViewport = nullptr;
    QLabel* FLabel = nullptr;
    QToolButton* FButton = nullptr;
    QComboBox* FCombo = nullptr;
    TOUAttrGridDelegate* FDelegate = nullptr;
    int32_t FButtonRow = -1;
    bool FButtonMultiLine = false;
};
