#pragma once
// The editor's main window on the demo timetable, opened as from the
// command line out of a folder of the test's own, on Monday 23 December 2024,
// 08:00, 1300 x 760 pixels, with its dialogs and boxes answered by the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/messages.h"
#include "core/utils.h"
#include "editor/ui/rj_okno.h"
#include "tests/editor/support/rj_dialogi_testowe.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"

class RJOknoDemo : public ::testing::Test {
protected:
    static double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

    // The demo's files of the data root's "roz/" copied, the timetable opened,
    // the page shown with the view's centre at that time.
    void Otworz(std::initializer_list<const char*> Pliki, int Strona, double Srodek)
    {
        EnsureQtApp();
        RegisterDefaultTexts();
        SetMsgBoxProvider(&pudelka);
        for (const char* p : Pliki) std::filesystem::copy_file(std::string(ORVA_BUILD_DATA) + "/roz/" + p, k / p);
        o = std::make_unique<TfrmMain>(QStringList{QString::fromStdString(k / "Jarzebin.srj")}, skrypt,
                                       [] { return EncodeDate(2024, 12, 23) + Hm(8, 0); });
        o->Tiki = [this] { return tiki; };
        o->OstatniTik = tiki;
        o->resize(1300, 760);
        o->show();
        o->pcMain->setCurrentIndex(Strona);
        QApplication::processEvents();
        o->CzasSrodka = Srodek;
        o->OdswiezWykres(false, -1, -1);
    }
    void TearDown() override
    {
        if (o) o->UstawZmieniono(false);
        o.reset();
        SetMsgBoxProvider(nullptr);
    }
    void Kliknij(const char* Nazwa)
    {
        QPushButton* b = o->findChild<QPushButton*>(Nazwa);
        ASSERT_NE(b, nullptr) << Nazwa;
        b->click();
    }

    TempDir k{"orva-rj-okno"};
    std::shared_ptr<TRJSkrypt> skrypt = std::make_shared<TRJSkrypt>();
    TRJPudelka pudelka;
    int64_t tiki = 5000000;
    std::unique_ptr<TfrmMain> o;
};
