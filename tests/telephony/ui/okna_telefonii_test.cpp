// The communications window and the switchboard window on screen, driven as
// a user would: the switchboard docked into the telephone group, the column
// widths, a click on a key, typing into the number field, an item press and
// the log's bold prefix.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "telephony/centralka_slk.h"
#include "telephony/mltr.h"
#include "telephony/ui/okna_telefonii.h"
#include "tests/support/qt_env.h"

namespace okna_telefonii_test {

class OknaTelefoniiTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        InstallTelephonyWindows();
        c = std::make_unique<TCentralkaSLK>();
        c->UtworzOkno("", 0, true, true, true, true, false);
        c->WczytajKonfig({"lacze LO Olszanka 0 0", "lacze LB Brzezie 0 1"});
        m = std::make_unique<TMLTR>();
        m->Ustaw("Jarzębin", "", "Jr", "", true, -1);
        m->PodlaczSLK(*c);
        okno = dynamic_cast<TOknoLTR*>(m->Okno().Okno());
        ASSERT_NE(okno, nullptr);
        slk = dynamic_cast<TOknoSLK*>(c->Okno());
        ASSERT_NE(slk, nullptr);
        okno->resize(1200, 700);
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        c->Krok(10, 10, 0.5);
        m->Krok(10, 10, 0.5);
    }
    void TearDown() override {
        m.reset();
        c.reset();
        SLKPlatforma() = {};
        KTEPlatforma() = {};
        DGTPlatforma() = {};
        LTRPlatforma() = {};
        LTRDialogOpisu() = nullptr;
    }
    // The centre of line i's key in the switchboard's widget.
    QPoint Klawisz(int32_t i) const {
        const TObszarTel& p = c->Lacza()[static_cast<std::size_t>(i)].Panel;
        return {p.Lewo + p.Szer / 2, p.Gora + p.Wys / 2};
    }

    std::unique_ptr<TCentralkaSLK> c;
    std::unique_ptr<TMLTR> m;
    TOknoLTR* okno = nullptr;
    TOknoSLK* slk = nullptr;
};

// The description dialog belongs to the active window; when that window is
// freed while the dialog is open (the simulation steps on in the dialog's
// message loop), the dialog goes with it as cancelled and the program goes on.
TEST_F(OknaTelefoniiTest, TheDescriptionDialogGoesCancelledWithItsWindowFreedWhileItIsOpen) {
    auto* aktywne = new QWidget(nullptr, Qt::Window);
    aktywne->show();
    aktywne->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), aktywne);
    QPointer<QDialog> dialog;
    QTimer::singleShot(0, qApp, [&] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        aktywne->deleteLater();
    });
    TDialogOpisuLTR d;
    d.Edycja = "opis";
    d.OK = true;
    ASSERT_TRUE(LTRDialogOpisu());
    LTRDialogOpisu()(d);
    EXPECT_TRUE(dialog.isNull()) << "the dialog was to go with its window";
    EXPECT_FALSE(d.OK);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OknaTelefoniiTest, TheSwitchboardFillsTheTelephoneGroupBesideTheConversationColumn) {
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Urządzenia łączności"));
    EXPECT_EQ(slk->parentWidget(), okno->pnlTelCentralka);
    EXPECT_TRUE(slk->isVisible());
    EXPECT_EQ(okno->pnlTelRozmowa->width(), 319);
    EXPECT_EQ(slk->width(), okno->pnlTelCentralka->width());
    EXPECT_EQ(c->Szerokosc(), slk->width());
    // The radio group waits for a radio.
    EXPECT_FALSE(okno->gbRT->isVisible());
    okno->resize(1600, 700);
    EXPECT_EQ(okno->pnlTelRozmowa->width(), 374);
}

TEST_F(OknaTelefoniiTest, AClickOnAKeyCallsOutAndTheItemsReachTheModel) {
    std::vector<int32_t> pozycje;
    m->OnLPNadTel = [&](TMLTR* M, const std::string&, int32_t tel, const std::string& numer, const std::string&,
                        const std::string&, const std::string&, const std::string&) {
        pozycje.push_back(tel);
        EXPECT_EQ(numer, "manewr");
        M->DodajWypowiedz("Tu Jarzębin.");
    };
    QTest::mouseClick(slk, Qt::LeftButton, {}, Klawisz(0));
    EXPECT_TRUE(c->Lacza()[0].Polaczone);
    EXPECT_EQ(m->Lacze(), 0);
    m->RozpocznijRozmowe("LO");
    QTest::keyClicks(okno->cbTelNumer->lineEdit(), "man 12");
    EXPECT_EQ(m->Okno().cbTelNumer.Tekst, "man 12");
    for (const auto& [tag, b] : okno->Przyciski) {
        if (tag == 3) QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(pozycje, (std::vector<int32_t>{3}));
    // The field shows what was sent; item 1 now ends the call.
    EXPECT_EQ(okno->cbTelNumer->currentText(), QStringLiteral("manewr 12"));
    for (const auto& [tag, b] : okno->Przyciski) {
        if (tag == 1) {
            EXPECT_EQ(b->text(), QStringLiteral("Koniec"));
        }
    }
}

TEST_F(OknaTelefoniiTest, TheLogShowsTheBoldPrefixAndThePlainText) {
    QTest::mouseClick(slk, Qt::LeftButton, {}, Klawisz(0));
    m->RozpocznijRozmowe("LO");
    m->Wypowiedz("LO", "Olszanka", "<b>Słucham</b>", "", "", false, false, "");
    const QTextDocument* d = okno->memTelRozmowa->document();
    ASSERT_EQ(d->blockCount(), 3);
    EXPECT_EQ(d->findBlockByNumber(0).text(), QStringLiteral("Rozmowa z: Olszanka"));
    const QTextBlock b = d->findBlockByNumber(2);
    // Texts stay plain.
    EXPECT_EQ(b.text(), QStringLiteral("[12:00] Olszanka: <b>Słucham</b>"));
    QTextBlock::iterator it = b.begin();
    ASSERT_FALSE(it.atEnd());
    EXPECT_EQ(it.fragment().text(), QStringLiteral("[12:00] Olszanka:"));
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
    ++it;
    ASSERT_FALSE(it.atEnd());
    EXPECT_NE(it.fragment().charFormat().fontWeight(), QFont::Bold);
    // Cutting the log shows it anew.
    m->ObetnijLogTel(0);
    EXPECT_TRUE(okno->memTelRozmowa->toPlainText().isEmpty());
}

// The log keeps its newest line in view: lines said while the window is
// hidden (another page of the work window) are in view when it shows, and
// while the window is shown every new line scrolls in.
TEST_F(OknaTelefoniiTest, TheLogKeepsItsNewestLineInView) {
    QTest::mouseClick(slk, Qt::LeftButton, {}, Klawisz(0));
    m->RozpocznijRozmowe("LO");
    QScrollBar* s = okno->memTelRozmowa->verticalScrollBar();
    const auto naKoncu = [&] {
        QCoreApplication::processEvents();
        return s->maximum() > 0 && s->value() == s->maximum();
    };
    // Docked as a page of a tab host behind another, not shown yet.
    QTabWidget strony;
    strony.resize(1200, 700);
    strony.addTab(new QWidget, QStringLiteral("inna"));
    strony.addTab(okno, QStringLiteral("Urządzenia łączności"));
    strony.setCurrentIndex(0);
    strony.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 40; ++i) m->Wypowiedz("LO", "Olszanka", "Pociąg " + std::to_string(i), "", "", false, false, "");
    strony.setCurrentIndex(1);
    EXPECT_TRUE(naKoncu()) << s->value() << " of " << s->maximum();
    for (int i = 40; i < 60; ++i) {
        m->Wypowiedz("LO", "Olszanka", "Pociąg " + std::to_string(i), "", "", false, false, "");
        EXPECT_TRUE(naKoncu()) << i << ": " << s->value() << " of " << s->maximum();
    }
    // A narrower log wraps its lines anew and keeps the end in view.
    strony.resize(900, 700);
    EXPECT_TRUE(naKoncu()) << s->value() << " of " << s->maximum();
    // Scrolled back by the user, it stays there when laid out anew.
    s->setValue(0);
    strony.resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->value(), 0);
    okno->setParent(nullptr);
}

}  // namespace okna_telefonii_test
