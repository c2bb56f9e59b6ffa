// The view windows and dialogs on screen, driven as a user would: a level-5
// window over the demo post with a train, its pop-up menu, the wheel and a
// left drag; the consist list window and a consist control window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "core/ui/key_state.h"
#include "tests/support/qt_env.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"
#include "view/ui/dialog_windows.h"
#include "view/ui/situation_windows.h"

namespace view_window_form_test {

namespace {

// Each test starts with one train on the demo post and a visible window centred on it, after one
// step of the view. The screen windows are built over v and v is connected to m, so they have to
// be taken down in the reverse order.
class ViewWindowForm : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is created, so this comes ahead
        // of everything else.
        EnsureQtApp();
        Jarzebin::SetUp();
        TOUKeyStateFilter::Install();
        v.PodlaczSRK(&m);
        ekrany = std::make_unique<TPSTOknaEkranowe>(v);
        n = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
        ASSERT_GE(n, 0);
        double x = 0.0;
        double y = 0.0;
        // The window is centred on a point of the train, which lets a click at Srodek() hit it
        // without any search.
        m.PolozeniePoc(x, y, n, 4);
        TOUView w;
        w.CX = x;
        w.CY = y;
        w.Zoom = 5.0f;
        i = v.NoweOkno(w, 5);
        f = ekrany->OknoWidoku(i);
        ASSERT_NE(f, nullptr);
        f->Pokaz();
        // Until the window is exposed, its final size and its painting cannot be relied on, and
        // the tests compare both with the model.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // The first test checks the picture and the consist box that exist after this step without
        // running another one.
        v.Krok(20, 20, 0.0);
    }
    void TearDown() override
    {
        // The screen windows go first, while the view and the station model they were built over
        // still exist; f must not be used after this.
        ekrany.reset();
        Jarzebin::TearDown();
    }
    QPoint Srodek() const { return QPoint(f->pbObraz->width() / 2, f->pbObraz->height() / 2); }
    QAction* Akcja(int tag) const
    {
        for (QAction* a : f->Menu->actions()) {
            // An action's tag is kept in its data. A separator without data would read as 0, so
            // separators are excluded explicitly.
            if (a->data().toInt() == tag && !a->isSeparator()) return a;
        }
        return nullptr;
    }

    TPSTeren v;
    std::unique_ptr<TPSTOknaEkranowe> ekrany;
    TPSTFormaOknaWidoku* f = nullptr;
    int32_t n = -1;
    int32_t i = -1;
};

TEST_F(ViewWindowForm, TheStepDrawsTheStationIntoTheWindow)
{
    const TPSTOkno& o = *v.Okno(i);
    EXPECT_TRUE(o.Widoczne);
    EXPECT_EQ(o.ObrazSzer, f->pbObraz->width());
    EXPECT_EQ(o.ObrazWys, f->pbObraz->height());
    EXPECT_EQ(o.ObrazWys, f->height() - 38) << "the tool panel takes 38 pixels";
    const QImage& img = f->pbObraz->Obraz.Obraz().Image();
    ASSERT_EQ(img.width(), f->pbObraz->width());
    int32_t inne = 0;
    for (int y = 0; y < img.height(); y += 2) {
        // Every second pixel in both directions is sampled and those that are not pure white are
        // counted, so a blank picture gives 0 and fails the check below.
        for (int x = 0; x < img.width(); x += 2) inne += img.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(inne, 200) << "tracks and the train are drawn";
    EXPECT_TRUE(f->cbSklad->isVisible());
    EXPECT_EQ(f->cbSklad->count(), 1);
    EXPECT_EQ(f->cbSklad->itemText(0).toStdString(), "Os 1");
}

TEST_F(ViewWindowForm, RightClickOnATrainOpensItsMenuAndRd1StartsIt)
{
    QTest::mouseClick(f->pbObraz, Qt::RightButton, {}, Srodek());
    // The menu is open as soon as the click returns, so showing it must not block; a menu that
    // waited for a choice would hang the test here.
    ASSERT_TRUE(f->Menu->isVisible());
    ASSERT_FALSE(f->Menu->actions().isEmpty());
    EXPECT_EQ(f->Menu->actions().first()->text().toStdString(), "Os 1");
    QAction* rd1 = Akcja(121);
    ASSERT_NE(rd1, nullptr);
    EXPECT_EQ(rd1->text().toStdString(), "Rd1 \"Nakaz jazdy\"");
    EXPECT_TRUE(rd1->isEnabled());
    rd1->trigger();
    // No step runs between the trigger and this check, so the menu action itself must have set
    // vPolec.
    EXPECT_NE(m.FSklady[static_cast<std::size_t>(n)].vPolec, 0.0f);
    f->Menu->hide();
}

TEST_F(ViewWindowForm, WheelZoomsAboutTheCursorAndLeftDragPans)
{
    TPSTOkno& o = *v.Okno(i);
    const QPoint p(100, 80);
    // The real cursor is put on the same point that the wheel event carries, so both sources of
    // the position agree.
    QCursor::setPos(f->pbObraz->mapToGlobal(p));
    double x0 = 0.0;
    double y0 = 0.0;
    // The model point under the cursor is noted before zooming; it must still lie under the same
    // pixel afterwards, though the centre of the view may move.
    v.PunktModelu(i, p.x(), p.y(), x0, y0);
    // An angle delta of 120 is one notch of an ordinary wheel, and it takes the zoom from 5 to 6.
    QWheelEvent kolo(QPointF(p), QPointF(f->pbObraz->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->pbObraz, &kolo);
    EXPECT_FLOAT_EQ(o.WidokAkt.Zoom, 6.0f);
    double x1 = 0.0;
    double y1 = 0.0;
    v.PunktModelu(i, p.x(), p.y(), x1, y1);
    EXPECT_NEAR(x1, x0, 1e-4);
    EXPECT_NEAR(y1, y0, 1e-4);

    const double cx = o.WidokAkt.CX;
    const double cy = o.WidokAkt.CY;
    QTest::mouseMove(f->pbObraz, QPoint(200, 200));
    QTest::mousePress(f->pbObraz, Qt::LeftButton, {}, QPoint(200, 200));
    // The two moves add up to 60 pixels right and 60 up, which at zoom 6 is 10 model units each
    // way. The picture follows the mouse, so the centre moves left and down, and CY falls because
    // model y grows upwards.
    QTest::mouseMove(f->pbObraz, QPoint(230, 170));
    QTest::mouseMove(f->pbObraz, QPoint(260, 140));
    QTest::mouseRelease(f->pbObraz, Qt::LeftButton, {}, QPoint(260, 140));
    EXPECT_NEAR(o.WidokAkt.CX, cx - 60.0 / 6.0, 1e-9);
    EXPECT_NEAR(o.WidokAkt.CY, cy - 60.0 / 6.0, 1e-9);
}

TEST_F(ViewWindowForm, ListWindowShowsTheConsistsAndOpensAControlWindow)
{
    QTest::mouseClick(f->btnLista, Qt::LeftButton);
    TFormPSTListaOkno& l = ekrany->Lista();
    EXPECT_TRUE(l.isVisible());
    EXPECT_FALSE(l.edtFiltrPost->isVisible()) << "a local view has no post filter";
    // The table here, and the control window's labels further down, are read only after a step
    // with 500 as its second argument; the other steps pass 20.
    v.Krok(20, 500, 0.0);
    ASSERT_EQ(l.sgLista->rowCount(), 1);
    EXPECT_EQ(l.sgLista->item(0, 0)->text().toStdString(), "Os 1");
    EXPECT_EQ(l.sgLista->item(0, 3)->text().toStdString(), "0 km/h");
    l.sgLista->selectRow(0);
    // Qt keeps the selected row and the current cell as separate states, so both are set to row 0
    // before the button is pressed.
    l.sgLista->setCurrentCell(0, 0);
    QTest::mouseClick(l.btnKontrola, Qt::LeftButton);
    // The screen window is looked up only after another step of the view, not straight after the
    // click.
    v.Krok(20, 20, 0.0);
    const std::vector<TFormPSTSkladOkno*> okna = ekrany->OknaSkladu();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_TRUE(okna[0]->isVisible());
    v.Krok(20, 500, 0.0);
    EXPECT_EQ(okna[0]->lblNazwa->text().toStdString(), "Os 1");
    EXPECT_EQ(okna[0]->windowTitle().toStdString(), "Kontrola składu Os 1");

    // "Pokaż skład" makes the view window track the consist.
    QTest::mouseClick(okna[0]->btnPokaz, Qt::LeftButton);
    v.Krok(20, 20, 0.0);
    EXPECT_TRUE(f->chkSledzenie->isChecked());
    EXPECT_EQ(f->cbSklad->currentText().toStdString(), "Os 1");

    // Closing frees the window at the next step.
    okna[0]->close();
    v.Krok(20, 20, 0.0);
    // Qt carries out deferred deletions from its event loop, which the test does not run, so they
    // are flushed by hand. This has to follow the step that releases the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ekrany->OknaSkladu().empty());
    EXPECT_TRUE(v.FFormySkladu.empty());
}

TEST_F(ViewWindowForm, ClosingOnlyHides)
{
    // The widget survives being closed, so f stays valid: the view still counts one window, and
    // Pokaz() brings the same widget back.
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(v.Okno(i)->Widoczne);
    EXPECT_EQ(v.LiczbaOkien(), 1);
    v.Okno(i)->Ekran->Pokaz();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ViewWindowForm, ThePlacingDialogShowsItsPointRowUncut)
{
    // The dialog is built directly on the view's model and not through ekrany. As a local object
    // it is gone before TearDown runs.
    TFormPSTUstawOkno d(v.FormaUstaw());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Each radio button holds its whole text; what follows starts after it.
    for (QRadioButton* rb : {d.rbUstawSygn, d.rbUstawWskaz}) {
        // The size hint covers the round mark as well as the text, so a button at least this wide
        // cuts off neither.
        EXPECT_GE(rb->width(), rb->sizeHint().width()) << rb->text().toStdString();
    }
    // QRect::right() is the last column inside the rectangle: a button at x 10 with width 50 ends
    // at 59, so a neighbour starting at 60 just passes.
    EXPECT_GT(d.edtUstawSygn->x(), d.rbUstawSygn->geometry().right());
    EXPECT_GT(d.lblWskaz->x(), d.rbUstawWskaz->geometry().right());
    // Every state of the point label fits before the "Wskaż..." button.
    EXPECT_LT(d.lblWskaz->geometry().right(), d.btnUstawWskaz->x());
    EXPECT_LE(d.edtUstawOdl->geometry().right(), d.width());
    for (const char* t : {"nie wskazano", "wskazywanie...", "wskazano"}) {
        // Each text is measured in the label's own font against its present width, so changing the
        // state later needs no new layout to stay readable.
        EXPECT_GE(d.lblWskaz->width(), d.lblWskaz->fontMetrics().horizontalAdvance(QString::fromUtf8(t))) << t;
    }
    EXPECT_EQ(d.lblWskaz->text(), QStringLiteral("nie wskazano"));
}

}  // namespace

}  // namespace view_window_form_test
