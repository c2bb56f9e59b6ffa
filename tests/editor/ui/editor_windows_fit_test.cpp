// The editor's windows hold their texts (tests/support/text_room.h): its main
// window on the demo timetable with every page at its default size, and
// every dialog its commands show, as they fill it - the file attributes, the
// row format, the about box, the generation of a train, the automatic
// completion, the line sections and the tracks of a post, the diagram's
// image, the description of the days of running. Qt gives no warning
// meanwhile.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/utils.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_okno.h"
#include "tests/editor/support/rj_dialogi_testowe.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_room.h"

namespace editor_windows_fit_test {

namespace {

// The dialogs shown, measured while they are up; no file is chosen and an
// input box takes its default.
class TDialogiMierzone : public TRJDialogi {
public:
    bool Otworz(QWidget*, const std::string&, std::string&) override { return false; }
    bool Zapisz(QWidget*, const std::string&, std::string&) override { return false; }
    bool ZapiszObraz(QWidget*, std::string&, int32_t&) override { return false; }
    void PokazModalnie(QDialog& Okno) override
    {
        Okno.show();
        QCoreApplication::processEvents();
        Pokazane.push_back(Okno.windowTitle().toStdString());
        const std::vector<TTextFault> f = TextFaults(Okno);
        Bledy.insert(Bledy.end(), f.begin(), f.end());
        Okno.hide();
    }
    std::string Tekst(const std::string&, const std::string&, const std::string& Domyslny, int32_t) override
    {
        return Domyslny;
    }
    std::vector<std::string> Pokazane;
    std::vector<TTextFault> Bledy;
};

// Texts cut as their windows are described: the file attributes' value
// column is 148 pixels wide, narrower than the demo's title.
const std::vector<std::string> kObcieteWedlugOpisu = {"Jarzębin, rozkład przykładowy"};

class EditorWindowsFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        RegisterDefaultTexts();
        SetMsgBoxProvider(&pudelka);
        CollectQtWarnings();
        // The demo timetable with its line section and tracks beside it.
        for (const char* p : {"Jarzebin.srj", "Jarzebin.owr", "Jarzebin.owt"})
            std::filesystem::copy_file(std::string(ORVA_BUILD_DATA) + "/roz/" + p, k / p);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->hide();
        }
        okno.reset();
        SetMsgBoxProvider(nullptr);
        const std::string w = TakeQtWarnings();
        EXPECT_TRUE(w.empty()) << "Qt warned:\n" << w;
    }

    TempDir k{"orva-rj-okna"};
    std::shared_ptr<TDialogiMierzone> dialogi = std::make_shared<TDialogiMierzone>();
    TRJPudelka pudelka;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(EditorWindowsFit, TheMainWindowAndEveryDialogOfItsCommandsHoldTheirTexts)
{
    okno = std::make_unique<TfrmMain>(QStringList{QString::fromStdString(k.Path() + "/Jarzebin.srj")}, dialogi,
                                      [] { return EncodeDate(2024, 10, 7) + 0.5; });
    okno->show();
    QCoreApplication::processEvents();
    ASSERT_GT(okno->MRJ().LiczbaTras(), 20) << "the demo timetable is open";
    std::vector<TTextFault> bledy = TextFaults(*okno);
    // A train chosen, as the commands on it need one.
    okno->pcMain->setCurrentIndex(0);
    okno->sgWykaz->setCurrentCell(1, 1);
    QCoreApplication::processEvents();
    okno->btnPlikAtrClick();
    okno->btnPlikFormatClick();
    okno->btnInfoClick();
    okno->btnTrGenerujClick();
    okno->btnAutoUzupClick();
    okno->btnOdcEdytujClick();
    okno->btnToryEdytujClick();
    okno->btnWykrZapiszObrazClick(false);
    okno->btnWykrZapiszObrazClick(true);
    EXPECT_GE(dialogi->Pokazane.size(), 8u);
    bledy.insert(bledy.end(), dialogi->Bledy.begin(), dialogi->Bledy.end());
    // The days' description stands beside the window.
    okno->btnPocDniOpisClick();
    QCoreApplication::processEvents();
    int32_t nowe = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == okno.get()) continue;
        ++nowe;
        const std::vector<TTextFault> f = TextFaults(*w);
        bledy.insert(bledy.end(), f.begin(), f.end());
    }
    EXPECT_GE(nowe, 1);
    bledy = WithoutAllowed(bledy, kObcieteWedlugOpisu);
    EXPECT_TRUE(bledy.empty()) << DescribeAll(bledy);
}

}  // namespace

}  // namespace editor_windows_fit_test
