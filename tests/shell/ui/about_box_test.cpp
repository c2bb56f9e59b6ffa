// The about box offscreen: its controls, the version, the link colours and
// the links, opened through a handler the test records; the licence link
// checks the document first.

#include "shell/ui/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/desktop.h"
#include "core/messages.h"
#include "shell/documents.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"

namespace about_box_test {

namespace {

// The fixture swaps two global hooks for recorders: addresses passed to the open handler collect
// in otwarte and message boxes in okienka, so a test sees what the about box would have done
// without starting another program. Each test builds its own TfrmAbout on the temporary directory
// k, drives it with events sent straight to its labels, then reads the labels or the two
// recorders. The hooks outlive a test, so SetUp and TearDown must stay paired.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        SetMsgBoxProvider(&okienka);
        SetOpenHandler([this](const std::string& Cel) {
            otwarte.push_back(Cel);
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this and the provider points at the member okienka, so both are
        // detached while the fixture still exists; otherwise a later call would reach a destroyed
        // object.
        SetOpenHandler({});
        SetMsgBoxProvider(nullptr);
    }
    static void Klik(QLabel* Link) {
        // Only a release is sent, with no press before it, so the links have to react to the
        // release alone.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), Link->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Link, &e);
    }
    static int32_t Kolor(const QLabel* Link) {
        const QColor c = Link->palette().color(QPalette::WindowText);
        // Packs red into the lowest byte and blue into the third: dark red (128, 0, 0) gives
        // 0x000080, and (255, 192, 192) gives 0xC0C0FF.
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }

    TempDir k;
    TOkienkaTestowe okienka;
    std::vector<std::string> otwarte;
};

TEST_F(AboutBoxTest, ControlsAndVersion) {
    TfrmAbout o(k.Path() + "/", nullptr);
    EXPECT_EQ(o.windowTitle(), QStringLiteral("O programie"));
    EXPECT_EQ(o.size(), QSize(401, 209));
    EXPECT_EQ(o.lblWersjaProg->text(), QStringLiteral("0000.00.00"));
    o.UstawWersje("2024.09.30");
    EXPECT_EQ(o.lblWersjaProg->text(), QStringLiteral("2024.09.30"));
    struct TPrzypadek {
        QWidget* W;
        QPoint Pozycja;
        const char* Tekst;
    };
    // A null text skips the comparison; btnZamknij needs that, because the cast to QLabel below
    // would be wrong for a button.
    const TPrzypadek przypadki[] = {
        {o.lblWersjaProgOpis, {128, 40}, "wersja programu:"}, {o.lblWersjaProg, {264, 40}, nullptr},
        {o.lblAutorProgOpis, {128, 56}, "autor programu:"},   {o.lblLicencjaOpis, {128, 92}, "licencja:"},
        {o.lblLicencja, {264, 92}, "otwórz plik"},            {o.lblStronaWWWOpis, {128, 120}, "strona www projektu:"},
        {o.lblKontaktOpis, {128, 135}, "kontakt:"},           {o.lblKontakt, {264, 135}, nullptr},
        {o.imgGrafika, {8, 40}, nullptr},                     {o.btnZamknij, {152, 172}, nullptr},
    };
    for (const TPrzypadek& p : przypadki) {
        EXPECT_EQ(p.W->pos(), p.Pozycja) << p.W->objectName().toStdString();
        if (p.Tekst != nullptr) {
            EXPECT_EQ(static_cast<QLabel*>(p.W)->text(), QString::fromUtf8(p.Tekst));
        }
    }
    EXPECT_EQ(o.btnZamknij->size(), QSize(96, 25));
    EXPECT_EQ(o.btnZamknij->text(), QStringLiteral("Zamknij"));
    for (QLabel* l : {o.lblLicencja, o.lblStronaWWW, o.lblKontakt}) {
        EXPECT_TRUE(l->font().underline());
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    }
    // Shown first, since a window that was never shown is invisible anyway and the check after the
    // click would prove nothing.
    o.show();
    o.btnZamknij->click();
    EXPECT_FALSE(o.isVisible());
}

TEST_F(AboutBoxTest, LinkColoursFollowTheModeAndThePointer) {
    TfrmAbout o(k.Path() + "/", nullptr);
    struct TPrzypadek {
        bool Ciemny;
        int32_t Zwykly;
        int32_t Wskazany;
    };
    // The third row repeats the first, so returning from dark to light is checked too, on labels
    // that have already been hovered.
    const TPrzypadek przypadki[] = {{false, 0x000080, 0x0000FF}, {true, 0x0000FF, 0xC0C0FF}, {false, 0x000080, 0x0000FF}};
    for (const TPrzypadek& p : przypadki) {
        o.UstawCiemny(p.Ciemny);
        for (QLabel* l : {o.lblLicencja, o.lblStronaWWW, o.lblKontakt}) {
            EXPECT_EQ(Kolor(l), p.Zwykly) << p.Ciemny;
            QEnterEvent wejscie(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(l, &wejscie);
            EXPECT_EQ(Kolor(l), p.Wskazany) << p.Ciemny;
            QEvent wyjscie(QEvent::Leave);
            QApplication::sendEvent(l, &wyjscie);
            EXPECT_EQ(Kolor(l), p.Zwykly) << p.Ciemny;
        }
    }
}

TEST_F(AboutBoxTest, LinksOpenTheSiteTheMailAndOnlyTheShippedLicence) {
    TfrmAbout o(k.Path() + "/", nullptr);
    Klik(o.lblStronaWWW);
    Klik(o.lblKontakt);
    EXPECT_EQ(otwarte, (std::vector<std::string>{o.lblStronaWWW->text().toStdString(),
                                                 "mailto:" + o.lblKontakt->text().toStdString()}));
    // Drops the site and mail entries, so the last check sees licence openings alone.
    otwarte.clear();

    // No document, another document, the shipped one.
    Klik(o.lblLicencja);
    // This file has a PDF header and the right name yet must still be refused, so neither is
    // enough for the link to open it.
    std::ofstream(k / "licencja.pdf", std::ios::binary) << "%PDF-1.4 inny";
    Klik(o.lblLicencja);
    // The refused file still occupies the name, and without overwrite_existing the copy would
    // throw.
    std::filesystem::copy_file(std::string(ORVA_BUILD_DATA) + "/licencja.pdf", k / "licencja.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    Klik(o.lblLicencja);
    // Three clicks give two boxes and one opening; the assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(okienka.Okienka.size(), 2u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Nie znaleziono pliku licencji!");
    EXPECT_EQ(okienka.Okienka[1].Text, "Nieprawidłowy plik licencji!");
    for (const TOUTextMessage& m : okienka.Okienka) EXPECT_EQ(m.Flags, MB_ICONERROR);
    EXPECT_EQ(otwarte, (std::vector<std::string>{k / "licencja.pdf"}));
}

}  // namespace

}  // namespace about_box_test
