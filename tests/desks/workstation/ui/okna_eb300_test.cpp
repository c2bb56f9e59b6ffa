// The EB300 workstation's windows offscreen: the default window with its
// top bar and both panels docked, the command panel's place, the history
// table moved by "H", the panels following "ZDARZENIA"/"ALARMY", the
// caption-label check box, the menu buttons, "Wyślij", the entry box, a
// warning plate's panel and a list's value filter at the post's end.

#include "desks/workstation/ui/okna_eb300.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollArea>
#include <QTableWidget>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desks/workstation/eb300.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/ui/panel_eb.h"
#include "tests/support/qt_env.h"

namespace okna_eb300_test {

namespace {

// Builds a workstation model and finds its widgets from outside, by window title and button
// caption. The tests click the widgets and read the effect from the model, or change the model and
// look at the widgets.
class OknaEB300 : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Set before the model is constructed, so that window places do not depend on the screen
        // the test happens to run on.
        PlatformaStanowisk().Pulpit = [] { return TRect{0, 0, 1920, 1080}; };
        InstallEB300Windows();
        s = std::make_unique<TMNEB300>();
    }
    void TearDown() override
    {
        // The model goes first, while both hooks are still installed. The hooks outlive a test, so
        // they are cleared for the next one. Where a test has already reset s, this reset does
        // nothing.
        s.reset();
        MNEB300Platforma().Okna = nullptr;
        PlatformaStanowisk().Pulpit = nullptr;
    }
    // The top-level EbiScreen windows.
    std::vector<QWidget*> Okna() const
    {
        std::vector<QWidget*> w;
        // Hidden windows are listed too, and Qt promises no order here, so a test with two windows
        // must tell them apart by something else, such as size.
        for (QWidget* o : QApplication::topLevelWidgets())
            if (o->windowTitle().startsWith(QStringLiteral("EbiScreen"))) w.push_back(o);
        return w;
    }
    // A panel button of a window by its caption.
    static TMNBazEBPanel* Panel(QWidget* Okno, const std::string& Podpis)
    {
        // The first match wins. ZDARZENIA and ALARMY each occur twice in the default window, so a
        // test that needs the docked panel's caption has to check the parent as well.
        for (TMNBazEBPanel* p : Panele(Okno))
            if (p->Podpis == Podpis) return p;
        return nullptr;
    }
    // The panel buttons among a window's descendants (the class has no
    // meta-object of its own).
    static std::vector<TMNBazEBPanel*> Panele(QWidget* Okno)
    {
        std::vector<TMNBazEBPanel*> w;
        for (QWidget* c : Okno->findChildren<QWidget*>())
            if (auto* p = dynamic_cast<TMNBazEBPanel*>(c)) w.push_back(p);
        return w;
    }
    static void Klik(QWidget* w)
    {
        // sendEvent delivers straight to the widget and returns when it has been handled, so the
        // result can be checked on the next line. It reaches the widget even if it is hidden or
        // covered. The release carries no pressed button, as Qt reports the state after the event.
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        const QPointF g = w->mapToGlobal(p);
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &wcisniecie);
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &puszczenie);
    }

    std::unique_ptr<TMNEB300> s;
};

TEST_F(OknaEB300, TheDefaultWindowCarriesTheTopBarTheCommandPanelAndBothLists)
{
    // The constructor alone has made this window; no layout has been loaded yet.
    const std::vector<QWidget*> okna = Okna();
    ASSERT_EQ(okna.size(), 1u);
    QWidget* o = okna[0];
    EXPECT_EQ(o->windowTitle(), QStringLiteral("EbiScreen"));
    EXPECT_EQ(o->size(), QSize(1024, 768));
    EXPECT_FALSE(o->windowFlags() & Qt::FramelessWindowHint);
    struct TPole {
        const char* Podpis;
        int x, w;
    };
    // Gotowy ends at 130 + 120 = 250, where Rezerwa starts. Rezerwa ends at 370, which leaves a
    // gap of 10 before ZDARZENIA at 380, and ALARMY follows directly at 470.
    for (const TPole& p : {TPole{"Gotowy", 130, 120}, TPole{"Rezerwa", 250, 120}, TPole{"ZDARZENIA", 380, 90},
                           TPole{"ALARMY", 470, 90}}) {
        TMNBazEBPanel* b = Panel(o, p.Podpis);
        ASSERT_NE(b, nullptr) << p.Podpis;
        EXPECT_EQ(b->geometry(), QRect(p.x, 0, p.w, 30)) << p.Podpis;
    }
    EXPECT_EQ(Panel(o, "Gotowy")->toolTip(), QStringLiteral("System: CL_1\nKomp.: Podstawowy\nStan: Gotowy"));
    // The command panel near the top right corner, "H" in it.
    TMNBazEBPanel* h = Panel(o, "H");
    ASSERT_NE(h, nullptr);
    // The left edge is 1024 - 486 = 538 and the right one 538 + 470 = 1008, so 16 pixels stay free
    // beside the panel.
    EXPECT_EQ(h->parentWidget()->geometry(), QRect(1024 - 486, 51, 470, 120));
    // Both lists docked at the bottom, alarms below events.
    TMNBazEBPanel* zd = nullptr;
    TMNBazEBPanel* al = nullptr;
    // The top bar's buttons are children of the window itself, while the captions of the docked
    // lists sit in their own panels. The parent is what separates the two.
    for (TMNBazEBPanel* p : Panele(o)) {
        if (p->Podpis == "ZDARZENIA" && p->parentWidget() != o) zd = p;
        if (p->Podpis == "ALARMY" && p->parentWidget() != o) al = p;
    }
    ASSERT_NE(zd, nullptr);
    ASSERT_NE(al, nullptr);
    // The alarms start at 768 - 158 - 1 = 609 and end one pixel above the window's bottom. The
    // events start at 379 and, 230 high, end at 609, exactly where the alarms begin. The width of
    // 1022 leaves one pixel on each side.
    EXPECT_EQ(al->parentWidget()->geometry(), QRect(1, 768 - 158 - 1, 1022, 158));
    EXPECT_EQ(zd->parentWidget()->geometry(), QRect(1, 768 - 158 - 230 - 1, 1022, 230));

    // "ALARMY" of the top bar hides the alarms panel, and the events panel
    // goes down.
    Klik(Panel(o, "ALARMY"));
    EXPECT_FALSE(s->PanelAl.Widoczny);
    // isHidden looks at the panel's own state, whereas isVisible would also be false just because
    // the window is not shown.
    EXPECT_TRUE(al->parentWidget()->isHidden());
    // The events panel moves down by the 158 pixels set free, from 379 to 537.
    EXPECT_EQ(zd->parentWidget()->y(), 768 - 230 - 1);
}

TEST_F(OknaEB300, HistoryButtonsMoveTheSharedTable)
{
    // Adds an 800 x 600 window beside the default one; its number, 1, is what OknoHistorii holds
    // after the click.
    s->WczytajMon({"okno 1 0 0 800 600 O 0"});
    const std::vector<QWidget*> okna = Okna();
    ASSERT_EQ(okna.size(), 2u);
    QWidget* drugie = okna[0]->size() == QSize(800, 600) ? okna[0] : okna[1];
    ASSERT_EQ(drugie->size(), QSize(800, 600));
    Klik(Panel(drugie, "H"));
    EXPECT_EQ(s->OknoHistorii, 1);
    QTableWidget* tabela = nullptr;
    // The number of columns is the mark by which the history table is told from the window's other
    // tables.
    for (QTableWidget* t : drugie->findChildren<QTableWidget*>())
        if (t->columnCount() == KolumnyHistorii) tabela = t;
    ASSERT_NE(tabela, nullptr);
    // After the click the table has the same parent as the pressed "H", so it now lies in the
    // second window's command panel. A second click on the same button hides it.
    EXPECT_EQ(tabela->parentWidget(), Panel(drugie, "H")->parentWidget());
    EXPECT_FALSE(tabela->isHidden());
    Klik(Panel(drugie, "H"));
    EXPECT_TRUE(tabela->isHidden());
}

TEST_F(OknaEB300, TheHistoryTableDrawsItsHeaderAndRowsThroughTheWorkstation)
{
    QWidget* o = Okna().at(0);
    // UstawKomorke takes the column first and then the row, the reverse of the Qt model's
    // index(row, column). The time set below at (0, 1) is therefore read back at index(1, 0).
    s->Historia.UstawKomorke(1, 1, "POC A D1");
    Klik(Panel(o, "H"));
    QTableWidget* tabela = nullptr;
    for (QTableWidget* t : o->findChildren<QTableWidget*>())
        if (t->columnCount() == KolumnyHistorii) tabela = t;
    ASSERT_NE(tabela, nullptr);
    ASSERT_FALSE(tabela->isHidden());
    // The viewport is grabbed, not the whole table, because visualRect gives viewport coordinates;
    // with the table's frame included every sampled pixel would be shifted.
    const QImage obraz = tabela->viewport()->grab().toImage();
    auto piksel = [&obraz](int x, int y) { return obraz.pixelColor(x, y); };
    // The second header cell: the outer ring of the frame lighter than the
    // inner one on top, darker at the bottom, the title's ink centred.
    const QRect n = tabela->visualRect(tabela->model()->index(0, 1));
    ASSERT_EQ(n.height(), 20);
    // QRect::right() is the last pixel inside, left + width - 1, so 1 is added before halving.
    const int xs = (n.left() + n.right() + 1) / 2;
    // Three pixels in is past the frame's two rings, which gives the plain face colour that the
    // rings and the title are compared with.
    const QColor twarz = piksel(n.left() + 3, n.top() + 5);
    EXPECT_GT(piksel(xs, n.top()).red(), piksel(xs, n.top() + 1).red());
    EXPECT_GT(piksel(xs, n.top() + 1).red(), twarz.red());
    EXPECT_LT(piksel(xs, n.bottom()).red(), piksel(xs, n.bottom() - 1).red());
    EXPECT_LT(piksel(xs, n.bottom() - 1).red(), twarz.red());
    int lewy = -1, prawy = -1;
    // Scans inside the two rings, column by column from the left, so lewy keeps the first column
    // with ink and prawy the last. Ink from 40 to 59 would give a centre of (40 + 59 + 1) / 2 =
    // 50.
    for (int x = n.left() + 2; x <= n.right() - 2; ++x)
        for (int y = n.top() + 2; y <= n.bottom() - 2; ++y)
            if (piksel(x, y) != twarz) {
                if (lewy < 0) lewy = x;
                prawy = x;
            }
    ASSERT_GE(lewy, 0);
    EXPECT_LE(std::abs((lewy + prawy + 1) / 2 - xs), 2) << lewy << " " << prawy;
    // A data cell on the table's background, the model's text from the left.
    const QRect d = tabela->visualRect(tabela->model()->index(1, 1));
    EXPECT_EQ(piksel(d.right(), d.bottom()), QColor(255, 235, 205));
    int tekst = -1;
    // The break leaves only the inner loop; the test of tekst in the outer condition ends the
    // search at the first column with ink.
    for (int x = d.left(); x <= d.right() && tekst < 0; ++x)
        for (int y = d.top(); y <= d.bottom(); ++y)
            if (piksel(x, y) != QColor(255, 235, 205)) {
                tekst = x;
                break;
            }
    EXPECT_GE(tekst, d.left() + 4);
    EXPECT_LE(tekst, d.left() + 6);
    // The time column holds a command's date and time whole: its ink ends
    // before the cell does.
    s->Historia.UstawKomorke(0, 1, "2024-10-07 06:00:09");
    tabela->viewport()->repaint();
    const QImage czas = tabela->viewport()->grab().toImage();
    const QRect c = tabela->visualRect(tabela->model()->index(1, 0));
    int koniec = -1;
    for (int x = c.left(); x <= c.right(); ++x)
        for (int y = c.top(); y <= c.bottom(); ++y)
            if (czas.pixelColor(x, y) != QColor(255, 235, 205)) koniec = x;
    // The lower bound keeps an empty or badly shortened text from passing; the upper one fails if
    // ink runs up to the cell's edge, as it would with a cut text.
    EXPECT_GT(koniec, c.left() + 60);
    EXPECT_LT(koniec, c.right() - 1) << c.left() << ".." << c.right();
}

TEST_F(OknaEB300, ACaptionClickTogglesItsBox)
{
    QWidget rodzic;
    auto* c = new TMNEB300Chk(&rodzic);
    c->move(100, 10);
    c->UstawEtykiete(QStringLiteral("Wycisz"), Qt::white);
    EXPECT_EQ(c->size(), QSize(16, 18));
    // The label is placed in the parent's coordinates, not the box's: 100 + 16 for the box + 3
    // gives 119, and it sits one pixel lower than the box.
    EXPECT_EQ(c->Etykieta()->pos(), QPoint(119, 11));
    EXPECT_EQ(c->Etykieta()->text(), QStringLiteral("Wycisz"));
    EXPECT_FALSE(c->isChecked());
    Klik(c->Etykieta());
    EXPECT_TRUE(c->isChecked());
    Klik(c->Etykieta());
    EXPECT_FALSE(c->isChecked());
}

// Pixels of a widget's picture that differ from a colour.
int32_t Inne(QWidget& W, const QColor& Kolor)
{
    // QColor built from a QRgb ignores alpha, so only red, green and blue are compared.
    const QImage i = W.grab().toImage();
    int32_t n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) n += QColor(i.pixel(x, y)) != Kolor ? 1 : 0;
    return n;
}

TEST_F(OknaEB300, ABoxOnABlackPanelShowsItselfCheckedOrNot)
{
    QWidget panel;
    QPalette p = panel.palette();
    // With all background roles black, a box drawn in plain palette background would vanish. More
    // than 40 of its 16 x 18 = 288 pixels must differ from black.
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, Qt::black);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(r, Qt::white);
    panel.setPalette(p);
    panel.resize(200, 40);
    auto* c = new TMNEB300Chk(&panel);
    c->move(10, 10);
    c->UstawEtykiete(QStringLiteral("Wycisz"), Qt::white);
    // Unchecked, the box itself stands out from the panel.
    EXPECT_GT(Inne(*c, Qt::black), 40);
    const QImage pusty = c->grab().toImage();
    c->setChecked(true);
    EXPECT_NE(c->grab().toImage(), pusty);  // the tick shows
}

TEST_F(OknaEB300, TheDateFiltersShowTheArrowsOfTheirButtons)
{
    QWidget* okno = Okna().at(0);
    const QList<QDateTimeEdit*> daty = okno->findChildren<QDateTimeEdit*>();
    ASSERT_EQ(daty.size(), 4);
    for (QDateTimeEdit* e : daty) {
        const QImage obraz = e->grab().toImage();
        // Light pixels stand for the arrows and dark ones for the buttons behind them. Lightness
        // 128 to 140 counts as neither, so a uniform mid-grey strip fails both checks.
        int32_t jasne = 0, ciemne = 0;
        // The buttons' strip at the right end, inside the frame.
        for (int y = 3; y < obraz.height() - 3; ++y)
            for (int x = obraz.width() - 14; x < obraz.width() - 3; ++x) {
                const int l = obraz.pixelColor(x, y).lightness();
                jasne += l > 140 ? 1 : 0;
                ciemne += l < 128 ? 1 : 0;
            }
        EXPECT_GT(jasne, 4);
        EXPECT_GT(ciemne, 40);
    }
}

TEST_F(OknaEB300, AClickOnTheDiagramLeavesTheKeyboardOutOfTheDateFilters)
{
    s->Pauza = false;
    QWidget* okno = Okna().at(0);
    // Keyboard focus needs a shown, active window, and the events have to be processed for the
    // activation to arrive.
    okno->show();
    okno->activateWindow();
    QApplication::processEvents();
    // The entry box open with the focus, as F12 leaves it.
    s->PoleWidoczne = true;
    // The flag was set directly in the model, so the view must be refreshed to show the box before
    // it can be given the focus.
    s->Widok()->Odswiez();
    s->Widok()->UstawFokusPola();
    QApplication::processEvents();
    // childAt returns the visible child under the point, which is the widget a real click there
    // would reach. The events below use that child's own coordinates.
    QWidget* obszar = okno->childAt(300, 300);
    ASSERT_NE(obszar, nullptr);
    const QPointF p(300, 265);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, obszar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(obszar, &wcisniecie);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, obszar->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(obszar, &puszczenie);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    EXPECT_EQ(qobject_cast<QDateTimeEdit*>(f), nullptr);
    // No focus at all is accepted too. The message is evaluated only on failure, and then f is not
    // null, so reading its class name is sound.
    EXPECT_TRUE(f == nullptr || f == obszar) << f->metaObject()->className();
    okno->hide();
}

TEST_F(OknaEB300, MenuButtonsWyslijAndTheEntryBoxDriveTheModel)
{
    s->Pauza = false;
    s->NazwaElem = "JR";
    // The comma separates the buttons, and the star does not become part of the caption: the
    // second button is found as "ZSS" and takes its colour from Przyciski[1].
    s->PokazMenu("SSS,ZSS*");
    QWidget* okno = Okna().at(0);
    TMNBazEBPanel* sss = Panel(okno, "SSS");
    ASSERT_NE(sss, nullptr);
    EXPECT_FALSE(sss->isHidden());
    EXPECT_FALSE(Panel(okno, "ZSS")->isHidden());
    EXPECT_EQ(Panel(okno, "ZSS")->Kolor, s->Przyciski[1].Kolor);
    // The choice joins the button's caption and NazwaElem into "SSS JR" in the window's title, and
    // "Wyślij" replaces the menu. Only the click on "Wyślij" puts the command into Opoznione.
    Klik(sss);
    EXPECT_EQ(s->Okna[0].Tytul, "SSS JR");
    TMNBazEBPanel* wyslij = Panel(okno, "Wyślij");
    ASSERT_NE(wyslij, nullptr);
    EXPECT_FALSE(wyslij->isHidden());
    EXPECT_TRUE(sss->isHidden());
    Klik(wyslij);
    ASSERT_EQ(s->Opoznione.size(), 1u);
    EXPECT_EQ(s->Opoznione[0].Polecenie, "SSS JR");
    EXPECT_EQ(s->Okna[0].Tytul, "SSS JR - Odebrane");

    // A typed command the post does not know turns the box red.
    s->PoleWidoczne = true;
    s->Widok()->Odswiez();
    QComboBox* pole = nullptr;
    // The entry box is recognised as the visible editable box with one item. This relies on
    // exactly one command having been sent above; sending another would break the search.
    for (QComboBox* c : okno->findChildren<QComboBox*>())
        if (!c->isHidden() && c->isEditable() && c->count() == 1) pole = c;
    ASSERT_NE(pole, nullptr);  // the entry box keeps the command sent
    EXPECT_EQ(pole->itemText(0), QStringLiteral("SSS JR"));
    // Its text is dark on the light box.
    pole->resize(384, 22);
    pole->setEditText(QStringLiteral("ZWP 1"));
    int32_t ciemne = 0;
    const QImage obraz = pole->lineEdit()->grab().toImage();
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) ciemne += QColor(obraz.pixel(x, y)).lightness() < 96 ? 1 : 0;
    EXPECT_GT(ciemne, 20);
    // Typed in lower case, the text reaches the model in capitals.
    pole->setEditText(QStringLiteral("zwm 99"));
    EXPECT_EQ(s->PoleTekst, "ZWM 99");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pole, &enter);
    // The model's colour keeps red in the lowest byte, so 0x0000FF is the same red as QColor(255,
    // 0, 0) in the palette.
    EXPECT_EQ(s->PoleKolor, 0x0000FF);
    EXPECT_EQ(pole->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(OknaEB300, AValueFilterOpenedFromAListHeaderGoesWithTheWindowsAtTheEnd)
{
    QWidget* okno = Okna().at(0);
    QTableWidget* zdarzenia = nullptr;
    // horizontalHeaderItem gives null where no item was set, so the pointer is tested before its
    // text is read.
    for (QTableWidget* t : okno->findChildren<QTableWidget*>())
        if (t->horizontalHeaderItem(1) != nullptr && t->horizontalHeaderItem(1)->text() == QStringLiteral("Obszar"))
            zdarzenia = t;
    ASSERT_NE(zdarzenia, nullptr);
    // A click on the header's "Obszar" cell opens its value filter on the
    // events panel.
    QHeaderView* h = zdarzenia->horizontalHeader();
    // The section's position is relative to the header's viewport, and 5 pixels more land inside
    // the cell. The events go to the viewport too, since that is where a header receives its mouse
    // input.
    const QPointF p(h->sectionViewportPosition(1) + 5, h->height() / 2.0);
    const QPointF g = h->viewport()->mapToGlobal(p);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &wcisniecie);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &puszczenie);
    ASSERT_TRUE(s->Filtr.Otwarty);
    QScrollArea* filtr = nullptr;
    // A QTableWidget is not a QScrollArea, so the lists are not found here. isVisibleTo leaves
    // aside whether the window itself is shown.
    for (QScrollArea* a : okno->findChildren<QScrollArea*>())
        if (a->isVisibleTo(okno)) filtr = a;
    ASSERT_NE(filtr, nullptr);
    // Ending the post closes its windows; the filter, now a child of the
    // events panel, is freed once.
    s.reset();
    EXPECT_TRUE(Okna().empty());
}

TEST_F(OknaEB300, APlateIsAPanelOnItsWindowAndADoubleClickFoldsIt)
{
    // The marker element must exist before the plate that refers to it by group and index.
    s->Znaczniki[ZnZwr].resize(1);
    TMNEB300PmZaznElem& e = s->Znaczniki[ZnZwr][0];
    e.Left = 10;
    e.Top = 10;
    e.Right = 30;
    e.Bottom = 20;
    s->UstawTabliczke(0, ZnZwr, 0, "Tor zajęty", 300, 200, false, false);
    QWidget* okno = Okna().at(0);
    TMNBazEBPanel* p = Panel(okno, "Tor zajęty");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Przesuwany);
    // The point 300, 200 is the plate's centre across, while its top edge lies 10 pixels above it,
    // at 190.
    EXPECT_EQ(p->y(), 200 - 10);
    EXPECT_EQ(p->x() + p->width() / 2, 300);
    QMouseEvent dwuklik(QEvent::MouseButtonDblClick, QPointF(5, 5), p->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p, &dwuklik);
    // Folding is kept in the model, and the same widget then shows "!" at a width of 20.
    EXPECT_TRUE(s->Tabliczki[0].Zwinieta);
    EXPECT_EQ(p->Podpis, "!");
    EXPECT_EQ(p->width(), 20);
    // An empty text takes the plate away. The search is for "!" because the plate is folded; its
    // old caption would be missing in either case and prove nothing.
    s->UstawTabliczke(0, ZnZwr, 0, "", -1, -1, false, false);
    EXPECT_EQ(Panel(okno, "!"), nullptr);
}

}  // namespace

}  // namespace okna_eb300_test
