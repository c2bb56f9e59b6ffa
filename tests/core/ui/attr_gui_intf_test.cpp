// The attribute grid binder on a real string grid, offscreen: binding, the
// grid filled and read back, the "..." button of text values with its input
// box, the drop-down list with its checks and colour picker, the plain
// editor's check, and the descriptions under the pointer.

#include "core/ui/attr_gui_intf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>

#include <memory>
#include <string>

#include "core/messages.h"
#include "core/types.h"
#include "tests/support/qt_env.h"

namespace attr_gui_intf_test {

QString Q(const char* t) { return QString::fromUtf8(t); }

std::unique_ptr<QTableWidget> Siatka(int Wiersze, int Kolumny = 2)
{
    auto g = std::make_unique<QTableWidget>(Wiersze, Kolumny);
    // SetStringGrid refuses a grid whose row header is showing.
    g->verticalHeader()->hide();
    g->setHorizontalHeaderLabels({"nazwa", Q("wartość")});
    g->resize(300, 400);
    return g;
}

// The key pressed and released; what the grid queues in answer (the end
// of an edit, the colour dialog after it) is then carried out.
void Klawisz(QWidget* W, int Key)
{
    QKeyEvent d(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(W, &d);
    QKeyEvent u(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(W, &u);
    // Carrying out one queued event may queue another, so a single pass might stop before the end
    // of the chain.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Gives every test a bound grid with five known attributes, two of them set, and one spare row.
// The tests reach rows by name through Wiersz, except where they mean a fixed position, and change
// values through Edytuj, which goes through the real cell editor.
class AttrGUIIntf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, since Qt widgets cannot be created before the application object.
        EnsureQtApp();
        RegisterDefaultTexts();
        g = Siatka(6);
        opis = std::make_unique<QLabel>();
        b.SetStringGrid(g.get());
        b.SetDescrLabel(opis.get());
        // Values and meanings pair up by position, so for obiegz 1 means "tak" and 0 means "nie".
        // In the last argument c makes a colour, t a text edited through the button and m the same
        // with several lines. The flags used for obieglp refuse 1.5 and -1.
        b.AddAttrFlags("obieglp", "l.p. trasy w obiegu (od 1)", "", "", "in");
        b.AddAttrFlags("obiegz", "ostatnia trasa w obiegu zmk. ", "1;0", "tak;nie", "");
        b.AddAttrFlags("kolor", "kolor wpisu", "255,0,0;0,96,255", "czerwony;niebieski", "c");
        b.AddAttrFlags("uwagieksp", "uwagi eksploatacyjne", "", "", "t");
        b.AddAttrFlags("komunikat", "komunikat po przyjeździe", "", "", "m");
        g->show();
        // The attributes with a value come first, in the order they were added and not in the
        // order given here. The unset ones follow with empty values, and row 5 stays blank.
        b.ShowAttrs({{"kolor", "255,0,0"}, {"obieglp", "2"}});
        // obieglp, kolor, obiegz, uwagieksp, komunikat
    }

    std::string Komorka(int r, int c) const
    {
        const QTableWidgetItem* i = g->item(r, c);
        // A cell that was never filled has no item at all, so it reads as an empty text.
        return i ? i->text().toStdString() : std::string();
    }
    int Wiersz(const char* Nazwa) const
    {
        for (int r = 0; r < g->rowCount(); ++r) {
            if (Komorka(r, 0) == Nazwa) return r;
        }
        ADD_FAILURE() << Nazwa;
        // The failure is already recorded. Row 0 gives the caller a row that exists to go on with.
        return 0;
    }
    // Opens the editor of the value cell, lets Act change it and ends the
    // edit with Enter; false when the cell gets no editor.
    template <class E, class F>
    bool Edytuj(int r, F&& Act)
    {
        g->setCurrentCell(r, 1);
        // editItem needs an item, and an untouched value cell may have none, so one is put there
        // first.
        g->editItem(g->item(r, 1) ? g->item(r, 1) : (g->setItem(r, 1, new QTableWidgetItem), g->item(r, 1)));
        // While a cell is being edited, its editor is found as the cell's index widget. The cast
        // also gives null for an editor of another class, so the result false covers both cases.
        auto* e = qobject_cast<E*>(g->indexWidget(g->model()->index(r, 1)));
        if (e == nullptr) return false;
        Act(*e);
        // Enter ends the edit, so e is not used after this.
        Klawisz(e, Qt::Key_Return);
        return true;
    }

    std::unique_ptr<QTableWidget> g;
    std::unique_ptr<QLabel> opis;
    // Declared last and so destroyed first, while the grid and the label it is bound to still
    // exist.
    TOUAttrGUIIntf b;
};

TEST_F(AttrGUIIntf, OnlyOneTwoColumnGridWithoutRowHeaderIsBound)
{
    TOUAttrGUIIntf inny;
    auto trzy = Siatka(3, 3);
    auto naglowek = Siatka(3);
    naglowek->verticalHeader()->show();
    // One grid has three columns, the other has the right two but a visible row header. Either is
    // enough to be refused.
    for (QTableWidget* s : {trzy.get(), naglowek.get()}) {
        try {
            inny.SetStringGrid(s);
            ADD_FAILURE();
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TOUAttrGUIIntf.SetStringGrid: Niepoprawna lista");
        }
    }
    EXPECT_EQ(inny.StringGrid(), nullptr);
    TOUArrayOfString m = {"x"};
    // Without a grid the check fails and gives no reason: the entry put in beforehand is cleared.
    EXPECT_FALSE(inny.Validate(m));
    EXPECT_TRUE(m.empty());
    try {
        // This grid has the wrong shape as well, yet the error is about the existing binding, so
        // that is tested first.
        b.SetStringGrid(trzy.get());
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TOUAttrGUIIntf.SetStringGrid: Już przypisano");
    }
    EXPECT_EQ(b.StringGrid(), g.get());
}

TEST_F(AttrGUIIntf, TheGridIsFilledCheckedAndReadBack)
{
    EXPECT_EQ(Komorka(0, 0), "obieglp");
    EXPECT_EQ(Komorka(0, 1), "2");
    EXPECT_EQ(Komorka(1, 0), "kolor");
    EXPECT_EQ(Komorka(2, 0), "obiegz");
    EXPECT_EQ(Komorka(2, 1), "");
    // The spare row repeats the name from row 0 with a capital letter, and names match without
    // regard to case.
    g->setItem(5, 0, new QTableWidgetItem("Obieglp"));
    g->setItem(5, 1, new QTableWidgetItem("-1"));
    TOUArrayOfString m;
    EXPECT_FALSE(b.Validate(m));
    // The duplicate is reported under the catalogue's spelling, the bad value under the name as
    // typed in its row.
    EXPECT_EQ(m, (TOUArrayOfString{"Zdublowany atrybut obieglp", "Nieprawidłowa wartość atrybutu Obieglp"}));
    // Stored without the check, the lower row wins, under the catalogue's name.
    TOUAttrArray lista;
    b.ReadAttrs(lista);
    // The entry keeps the place of row 0 but has the value of row 5. Attributes with an empty
    // value are left out.
    EXPECT_EQ(lista, (TOUAttrArray{{"obieglp", "-1"}, {"kolor", "255,0,0"}}));
    b.ClearGrid();
    EXPECT_EQ(Komorka(0, 0), "");
    EXPECT_EQ(b.GetValue("kolor"), "");
}

TEST_F(AttrGUIIntf, ATextValueIsEditedThroughItsButton)
{
    std::string tytul, zacheta, domyslna;
    bool wiele = true;
    // Stands in for the input box: it notes what it was asked, hands the text back through v and
    // accepts by returning true.
    b.InputText = [&](const std::string& c, const std::string& p, const std::string& d, bool m, std::string& v) {
        tytul = c;
        zacheta = p;
        domyslna = d;
        wiele = m;
        v = "krzyżowanie\nz poc. 2";
        return true;
    };
    const int r = Wiersz("uwagieksp");
    g->setCurrentCell(r, 1);
    QToolButton* przycisk = b.Button();
    ASSERT_FALSE(przycisk->isHidden());
    const QRect komorka = g->visualRect(g->model()->index(r, 1));
    EXPECT_EQ(przycisk->geometry().right(), komorka.right());
    EXPECT_EQ(przycisk->width(), 20);
    // No in-place editor: only the button changes the value.
    g->editItem(g->item(r, 1) ? g->item(r, 1) : (g->setItem(r, 1, new QTableWidgetItem), g->item(r, 1)));
    EXPECT_EQ(g->indexWidget(g->model()->index(r, 1)), nullptr);

    przycisk->click();
    EXPECT_EQ(tytul, "Edycja atrybutu uwagieksp");
    EXPECT_EQ(zacheta, "Wprowadź wartość:");
    // The default offered is the cell's present text, which is still empty here.
    EXPECT_EQ(domyslna, "");
    EXPECT_FALSE(wiele);
    EXPECT_EQ(Komorka(r, 1), "krzyżowanie\nz poc. 2");

    // Enter in the grid clicks it too; a multi-line entry asks for lines.
    const int k = Wiersz("komunikat");
    g->setCurrentCell(k, 1);
    // The key goes to the grid and not to the button, so the grid has to pass it on.
    Klawisz(g.get(), Qt::Key_Return);
    EXPECT_TRUE(wiele);
    EXPECT_EQ(domyslna, "");
    EXPECT_EQ(Komorka(k, 1), "krzyżowanie\nz poc. 2");

    // Any other cell hides the button; Cancel changes nothing.
    b.InputText = [](const std::string&, const std::string&, const std::string&, bool, std::string& v) {
        // The text is changed although the answer is no, which shows that the result is looked at
        // before the text is taken.
        v = "x";
        return false;
    };
    g->setCurrentCell(k, 0);
    EXPECT_TRUE(przycisk->isHidden());
    g->setCurrentCell(k, 1);
    przycisk->click();
    EXPECT_EQ(Komorka(k, 1), "krzyżowanie\nz poc. 2");
}

TEST_F(AttrGUIIntf, TheDropDownListOffersTheValuesAndWritesOnlyValidOnes)
{
    const int r = Wiersz("obiegz");
    QStringList pozycje;
    ASSERT_TRUE(Edytuj<QComboBox>(r, [&](QComboBox& c) {
        for (int i = 0; i < c.count(); ++i) pozycje << c.itemText(i);
        c.setEditText("1");
    }));
    // An empty entry comes before the catalogue's values, so the value can also be taken away.
    EXPECT_EQ(pozycje, (QStringList{"", "1", "0"}));
    EXPECT_EQ(Komorka(r, 1), "1");

    // The highlighted value's meaning is described.
    ASSERT_TRUE(Edytuj<QComboBox>(r, [&](QComboBox& c) {
        // Index 2 is "0", because the empty entry holds index 0. Its meaning is therefore the
        // second one listed, "nie".
        emit c.highlighted(2);
        EXPECT_EQ(opis->text(), "nie");
        c.setEditText("0");
    }));
    EXPECT_EQ(Komorka(r, 1), "0");

    // A colour that does not read is not written.
    const int k = Wiersz("kolor");
    // This is the meaning of a value, not a value: a colour must be given as its three numbers.
    // The old value stays, whereas the plain editor erases a bad one.
    ASSERT_TRUE(Edytuj<QComboBox>(k, [](QComboBox& c) { c.setEditText("czerwony"); }));
    EXPECT_EQ(Komorka(k, 1), "255,0,0");
    ASSERT_TRUE(Edytuj<QComboBox>(k, [](QComboBox& c) { c.setEditText("0,96,255"); }));
    EXPECT_EQ(Komorka(k, 1), "0,96,255");
}

TEST_F(AttrGUIIntf, ThePickerItemOpensTheColourDialog)
{
    int32_t pokazany = -1;
    b.ChooseColor = [&](int32_t& c) {
        pokazany = c;
        // Red is the low byte: 0x80 = 128, then 0x00 for green and 0xC0 = 192 for blue, so the
        // cell gets "128,0,192".
        c = 0x00C00080;  // r 128, g 0, b 192
        return true;
    };
    const int k = Wiersz("kolor");
    ASSERT_TRUE(Edytuj<QComboBox>(k, [](QComboBox& c) {
        EXPECT_EQ(c.itemText(c.count() - 1), "wybierz...");
        // The picker entry follows the values. Choosing it writes no text of its own: the dialog's
        // colour ends up in the cell.
        c.setCurrentIndex(c.count() - 1);
    }));
    // The dialog starts from the cell's colour: "255,0,0" has red alone, in the low byte, which is
    // 255.
    EXPECT_EQ(pokazany, 255);
    EXPECT_EQ(Komorka(k, 1), "128,0,192");

    b.ChooseColor = [](int32_t& c) {
        // Changed and then refused: had it been taken, the cell would read "1,0,0".
        c = 1;
        return false;
    };
    ASSERT_TRUE(Edytuj<QComboBox>(k, [](QComboBox& c) { c.setCurrentIndex(c.count() - 1); }));
    EXPECT_EQ(Komorka(k, 1), "128,0,192");
}

TEST_F(AttrGUIIntf, AnInvalidTypedValueIsErased)
{
    const int r = Wiersz("obieglp");
    ASSERT_TRUE(Edytuj<QLineEdit>(r, [](QLineEdit& e) { e.setText("1.5"); }));
    // The earlier value 2 does not come back. A refused entry leaves the cell empty.
    EXPECT_EQ(Komorka(r, 1), "");
    ASSERT_TRUE(Edytuj<QLineEdit>(r, [](QLineEdit& e) { e.setText("3"); }));
    EXPECT_EQ(Komorka(r, 1), "3");
    // A name typed over a row checks its value against the new name.
    g->setItem(4, 1, new QTableWidgetItem("-2"));
    // Cells set directly skip the editor's check, so -2 can stand here until the name is edited.
    g->setItem(4, 0, new QTableWidgetItem("x"));
    g->setCurrentCell(4, 0);
    g->editItem(g->item(4, 0));
    auto* e = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(4, 0)));
    ASSERT_NE(e, nullptr);

    e->setText("obieglp");
    Klawisz(e, Qt::Key_Return);
    EXPECT_EQ(Komorka(4, 0), "obieglp");
    // Under its new name the row no longer accepts -2, so the value is erased and the name stays.
    EXPECT_EQ(Komorka(4, 1), "");
}

TEST_F(AttrGUIIntf, ThePointerShowsTheMeaningOfNamesAndValues)
{
    g->setItem(Wiersz("obiegz"), 1, new QTableWidgetItem("1"));
    const auto nad = [&](int r, int c) {
        const QPoint p = g->visualRect(g->model()->index(r, c)).center();
        QMouseEvent ev(QEvent::MouseMove, QPointF(p), g->viewport()->mapToGlobal(QPointF(p)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        // Sent to the viewport, because that is where an item view gets its mouse events and what
        // visualRect's coordinates refer to.
        QApplication::sendEvent(g->viewport(), &ev);
        return opis->text().toStdString();
    };
    EXPECT_EQ(nad(Wiersz("obiegz"), 0), "ostatnia trasa w obiegu zmk. ");
    EXPECT_EQ(nad(Wiersz("obiegz"), 1), "tak");
    EXPECT_EQ(nad(Wiersz("kolor"), 1), "czerwony");
    // This attribute has no list of meanings, so the label must be emptied and not keep the
    // colour's name from the line above.
    EXPECT_EQ(nad(Wiersz("obieglp"), 1), "");
    EXPECT_EQ(nad(5, 0), "");
}

}  // namespace attr_gui_intf_test
