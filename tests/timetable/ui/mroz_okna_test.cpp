// The written orders' windows, offscreen: an order form filled from its
// record, typed into and confirmed; the collapsible restriction block; a
// form shown read-only; the memo flattened on leaving it; the archive
// window's list and buttons.

#include "timetable/ui/mroz_okna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/messages.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"
#include "tests/support/qt_env.h"
#include "timetable/mroz.h"

namespace mroz_okna_test {

// Drives the written-order forms and the archive window through their real Qt widgets and checks
// both the widgets and the TMRoz model behind them. Each test gets a fresh model and either fills
// a form object and builds a window on it, or calls UzyjOkienQt and lets the model open its
// windows itself. Widgets are mostly looked up by object name, so those names are part of what the
// tests hold fixed. A modal window blocks the call that opens it, so the clicks for it are queued
// on a timer beforehand.
QString Q(const char* t) { return QString::fromUtf8(t); }

class MRozOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The source yields 0 while TMRoz is constructed, so whatever the constructor draws is the
        // same on each run. It is removed straight afterwards so that the lambda does not stay
        // installed for other tests.
        SetRandomSource([](int32_t) { return 0; });
        m = std::make_unique<TMRoz>();
        SetRandomSource(nullptr);
        m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, false);
        m->NrRozS = 12;
        m->NrDrukuS = 1234;
    }
    template <class T>
    static T* Kontrolka(QWidget& Okno, const char* Nazwa)
    {
        // Searches all descendants by objectName. A miss is reported with the name, yet null is
        // still returned: ASSERT cannot be used in a function that returns a value.
        T* k = Okno.findChild<T*>(Nazwa);
        EXPECT_NE(k, nullptr) << Nazwa;
        return k;
    }

    // A pointer, because the model has to be constructed inside SetUp, between the two
    // SetRandomSource calls.
    std::unique_ptr<TMRoz> m;
};

TEST_F(MRozOkna, TheSFormOpensCollapsedAndTheBlockMovesTheFoot)
{
    TFormRozS f;
    f.Przygotuj(false, true);
    TMRRozS r = m->NowyRozS();
    r.Numer = 12;
    r.NrDruku = 1234;
    r.Pociag = "34567";
    r.Godzina = "14:20";
    r.Sem = "A";
    r.PoOtrzymaniu = 1;
    m->WypelnijFormRozS(f, r);
    // The window works on f itself, so f is declared first and outlives it.
    TFormRozSOkno o(f);
    EXPECT_EQ(o.windowTitle(), Q("Rozkaz pisemny „S” nr 12"));
    // 104 is the height the folded block gives up: 625 - 104 = 521. The foot moves up by the same
    // amount, so the strip starts at 504 and its 17 pixels end exactly at 521.
    EXPECT_EQ(o.size(), QSize(273, 625 - 104));
    EXPECT_EQ(Kontrolka<QLabel>(o, "lblNumer")->text(), Q("dla pociągu nr 34567"));
    EXPECT_EQ(Kontrolka<QLineEdit>(o, "edtSem")->text(), "A");
    EXPECT_EQ(Kontrolka<QComboBox>(o, "cbPoOtrzymaniu")->currentText(), Q("tylko tego rozkazu"));
    EXPECT_TRUE(Kontrolka<QRadioButton>(o, "rbWyjazd")->isChecked());
    EXPECT_EQ(Kontrolka<QCheckBox>(o, "chkManewrZaW5")->text(), Q("manewr za W5, do kilometra:"));
    QPushButton* ogr = Kontrolka<QPushButton>(o, "btnOgraniczenia");
    EXPECT_EQ(ogr->text(), Q("Ograniczenia >>"));
    // The window is never shown here, so isVisible would be false for each control. isHidden tells
    // whether the control itself was hidden.
    EXPECT_TRUE(Kontrolka<QLineEdit>(o, "edtOOd1")->isHidden());
    EXPECT_TRUE(Kontrolka<QLabel>(o, "lblOOd")->isHidden());
    EXPECT_EQ(Kontrolka<QPushButton>(o, "btnOK")->geometry(), QRect(72, 576 - 104, 64, 25));
    EXPECT_EQ(Kontrolka<QLabel>(o, "imgPasek")->geometry(), QRect(0, 608 - 104, 273, 17));

    ogr->click();
    EXPECT_EQ(ogr->text(), Q("Ograniczenia <<"));
    EXPECT_EQ(o.size(), QSize(273, 625));
    EXPECT_FALSE(Kontrolka<QLineEdit>(o, "edtOOd3")->isHidden());
    EXPECT_EQ(Kontrolka<QLineEdit>(o, "edtOOd3")->y(), 416 + 32 + 48);
    EXPECT_EQ(Kontrolka<QLabel>(o, "lblPostGodz")->y(), 528);
    EXPECT_EQ(Kontrolka<QLabel>(o, "lblDyzurny")->y(), 544);
    EXPECT_EQ(Kontrolka<QPushButton>(o, "btnAnuluj")->geometry(), QRect(136, 576, 64, 25));
    EXPECT_EQ(Kontrolka<QLabel>(o, "imgPasek")->y(), 608);

    // The strip: red, with the serial on it.
    const QImage pasek = Kontrolka<QLabel>(o, "imgPasek")->pixmap().toImage();
    EXPECT_EQ(pasek.size(), QSize(273, 17));
    // One point near the bottom of the strip stands for its ground colour; the drawn serial itself
    // is not compared.
    EXPECT_EQ(pasek.pixelColor(60, 14), QColor(Qt::red));
}

TEST_F(MRozOkna, IssuingThroughTheWindowTakesWhatWasTyped)
{
    UzyjOkienQt(*m);
    bool sprawdzono = false;
    // Queued before WystawRozS, which does not return until its window is closed. The zero timer
    // fires inside that window's own event loop, when the window is already the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        // Set only after the window was found. A failed ASSERT leaves just the lambda, so the test
        // body checks this flag as well.
        sprawdzono = true;
        QTest::keyClicks(okno->findChild<QLineEdit*>("edtSem"), "B");
        okno->findChild<QRadioButton*>("rbWjazd")->click();
        okno->findChild<QCheckBox*>("chkTorZajety")->click();
        okno->findChild<QPushButton*>("btnOgraniczenia")->click();
        QTest::keyClicks(okno->findChild<QLineEdit*>("edtOVm2"), "40");
        okno->findChild<QCheckBox*>("chkOdc2")->click();
        okno->findChild<QPushButton*>("btnOK")->click();
    });
    TMRRozS r;
    EXPECT_TRUE(m->WystawRozS("34567", "14:20", "05.03.2024", "", "", "", r));
    EXPECT_TRUE(sprawdzono);
    EXPECT_EQ(r.Sem, "B");
    EXPECT_TRUE(r.Wjazd);
    EXPECT_TRUE(r.TorZajety);
    // Control names count from 1 and the record's arrays from 0: edtOVm2 lands in OVm[1] and
    // chkOdc2 in Odc[1]. Ojo[1] was not touched and stays false.
    EXPECT_EQ(r.OVm[1], "40");
    EXPECT_TRUE(r.Odc[1]);
    EXPECT_FALSE(r.Ojo[1]);

    // "Anuluj" keeps what was typed but does not confirm.
    QTimer::singleShot(0, [] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        QTest::keyClicks(okno->findChild<QLineEdit*>("edtZmkOd"), "X");
        okno->findChild<QPushButton*>("btnAnuluj")->click();
    });
    TMRRozN n;
    // The record is filled even when the result is false, so only the return value tells whether
    // the order was confirmed.
    EXPECT_FALSE(m->WystawRozN("34567", "14:20", "05.03.2024", "", "", "", n));
    EXPECT_EQ(n.ZmkOd, "X");
}

TEST_F(MRozOkna, AFormShownReadOnly)
{
    TFormRozN f;
    f.Przygotuj(true, false);
    TMRRozN r = m->NowyRozN();
    r.NaPost = "Zalesie";
    r.PoOtrzymaniuSzl = 2;
    r.KierWjazdWybrany = true;
    m->WypelnijFormRozN(f, r);
    TFormRozNOkno o(f);
    // Read-only leaves a single button: btnOK is relabelled and moved to x 104, while btnAnuluj is
    // hidden.
    QPushButton* ok = Kontrolka<QPushButton>(o, "btnOK");
    EXPECT_EQ(ok->text(), "Zamknij");
    EXPECT_EQ(ok->x(), 104);
    EXPECT_TRUE(Kontrolka<QPushButton>(o, "btnAnuluj")->isHidden());
    // Text fields become read-only but are not checked for being disabled; check boxes, radio
    // buttons and combo boxes have no such mode and are disabled instead.
    EXPECT_TRUE(Kontrolka<QLineEdit>(o, "edtNaPost")->isReadOnly());
    EXPECT_TRUE(Kontrolka<QLineEdit>(o, "edtOPowod1")->isReadOnly());
    EXPECT_TRUE(Kontrolka<QPlainTextEdit>(o, "memInne")->isReadOnly());
    EXPECT_FALSE(Kontrolka<QCheckBox>(o, "chkUnSBL")->isEnabled());
    EXPECT_FALSE(Kontrolka<QCheckBox>(o, "chkOjo2")->isEnabled());
    EXPECT_FALSE(Kontrolka<QRadioButton>(o, "rbKierWjazd")->isEnabled());
    EXPECT_TRUE(Kontrolka<QRadioButton>(o, "rbKierWjazd")->isChecked());
    QComboBox* szl = Kontrolka<QComboBox>(o, "cbPoOtrzymaniuSzl");
    EXPECT_FALSE(szl->isEnabled());
    // The record holds an index counted from 0, so with three entries its value 2 is the highest
    // one possible.
    EXPECT_EQ(szl->count(), 3);
    EXPECT_EQ(szl->currentText(), Q("rozkazu pisemn. „N”"));
    EXPECT_EQ(Kontrolka<QComboBox>(o, "cbNaPost")->currentText(), Q("stację"));
    QPushButton* ogr = Kontrolka<QPushButton>(o, "btnOgraniczenia");
    EXPECT_TRUE(ogr->isEnabled()) << "the block still opens";
    ogr->click();
    EXPECT_EQ(o.height(), 705);
}

TEST_F(MRozOkna, LeavingTheMemoFlattensIt)
{
    TFormRozO f;
    f.Przygotuj(false);
    TFormRozOOkno o(f);
    o.show();
    auto* memo = Kontrolka<QPlainTextEdit>(o, "memInne");
    memo->setPlainText("a\nb ");
    // Typing reaches the form at once, with the line break turned into CR LF and the trailing
    // space still there.
    EXPECT_EQ(f.memInne, "a\r\nb ");
    // Sent straight to the memo, so the test does not depend on the offscreen window ever getting
    // real focus. sendEvent returns after delivery, which lets the event live on the stack.
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(memo, &wyjscie);
    // The break became one space and the space at the end was dropped: "a\nb " gives "a b", in the
    // form and in the memo alike.
    EXPECT_EQ(f.memInne, "a b");
    EXPECT_EQ(memo->toPlainText(), "a b");
}

// Answers every message box with Odpowiedz.
class TOdpowiedz : public TOUMsgBoxProvider {
public:
    // The provider is registered by address, so the destructor must take it out again. Copying is
    // deleted because a copy's destructor would unregister the original.
    TOdpowiedz() { SetMsgBoxProvider(this); }
    ~TOdpowiedz() override { SetMsgBoxProvider(nullptr); }
    TOdpowiedz(const TOdpowiedz&) = delete;
    TOdpowiedz& operator=(const TOdpowiedz&) = delete;
    int32_t Show(const std::string&, const std::string& Text, int32_t) override
    {
        Pytania.push_back(Text);
        // IDOK counts as consent, so the action asked about goes ahead.
        return IDOK;
    }
    std::vector<std::string> Pytania;
};

TEST_F(MRozOkna, TheArchiveWindow)
{
    UzyjOkienQt(*m);
    m->PokazArchiwum();
    auto* o = dynamic_cast<TMRozArchOkno*>(m->OknoArch());
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->windowTitle(), Q("Archiwum rozkazów pisemnych"));
    EXPECT_EQ(o->size(), QSize(273, 209));
    EXPECT_EQ(o->lbArch->geometry(), QRect(8, 8, 257, 161));
    EXPECT_EQ(o->btnPokaz->geometry(), QRect(39, 176, 65, 25));
    EXPECT_EQ(o->btnWyczysc->text(), Q("Wyczyść"));
    EXPECT_EQ(o->btnZamknij->geometry(), QRect(169, 176, 65, 25));

    // An archive of two lines, an order O behind the second, loaded from a
    // saved state.
    TMemoryStream s;
    {
        // The fields have to follow the order in which OdczytStanu reads them; one too many or too
        // few shifts everything after it.
        StreamWriteStr(s, "MRoz");
        for (int i = 0; i < 3; ++i) StreamWriteStr(s, "");
        StreamWriteByte(s, 0);
        StreamWriteByte(s, 0);
        for (int i = 0; i < 6; ++i) StreamWriteInt(s, 5);
        StreamWriteInt(s, 1);
        TMRRozO r;
        // Ties the order to the archive line with index 1, counted from 0, which is the second
        // line.
        r.NrListy = 1;
        r.Numer = 7;
        r.NrMaszynisty = 3;
        TMRoz::ZapiszRozO(r, s);
        StreamWriteInt(s, 0);
        StreamWriteInt(s, 0);
        StreamWriteInt(s, 2);
        StreamWriteStr(s, "R-305/1 dla poc. 1, 01.01.2024 10:00");
        StreamWriteStr(s, "R-307/7 dla poc. 2, 01.01.2024 10:05");
        StreamWriteInt(s, 0);
        // Writing left the position at the end, and reading starts from the current position.
        s.SetPosition(0);
    }
    ASSERT_TRUE(m->OdczytStanu(s));
    ASSERT_EQ(o->lbArch->count(), 2);
    EXPECT_EQ(o->lbArch->item(1)->text(), Q("R-307/7 dla poc. 2, 01.01.2024 10:05"));

    std::string pokazany;
    // Replaces the display of the form, so btnPokaz opens no modal window that would block the
    // test. Only the caption and the read-only flag are kept.
    m->PokazFormeO = [&](TFormRozO& f) { pokazany = f.Caption + (f.TylkoOdczyt ? " odczyt" : ""); };
    // The selection has to reach the model, whose index 1 then leads to order 7. The caption's
    // "7/3" joins Numer and NrMaszynisty.
    o->lbArch->setCurrentRow(1);
    EXPECT_EQ(m->lbArchItemIndex(), 1);
    o->btnPokaz->click();
    EXPECT_EQ(pokazany, Q("Rozkaz pisemny „O” nr 7/3 odczyt").toStdString());

    // Must exist before the click, since the question is asked and answered within it.
    TOdpowiedz odpowiedz;
    o->btnWyczysc->click();
    EXPECT_EQ(odpowiedz.Pytania,
              std::vector<std::string>{"Czy na pewno chcesz wyczyścić archiwum rozkazów pisemnych?"});
    EXPECT_EQ(o->lbArch->count(), 0);

    o->btnZamknij->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_FALSE(m->OknoArchWidoczne());
    m->PokazArchiwum();
    EXPECT_TRUE(o->isVisible());
    // Closing the window directly has to clear the model's visible state just as btnZamknij did.
    // The same window object serves again after each hiding.
    o->close();
    EXPECT_FALSE(m->OknoArchWidoczne());
}

}  // namespace mroz_okna_test
