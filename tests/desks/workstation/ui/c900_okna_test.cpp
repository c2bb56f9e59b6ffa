// The C900 windows offscreen on the demo post JarzebinK_C900: a picture
// window and the register window made by the installed factory, the
// picture painted on the pulsing background with the function-key bar's
// clock and date (beyond the picture too, in a larger window), the register
// grid listing an entry, its colours by the platform's window colour; the
// picture is written into the build folder.

#include "desks/workstation/ui/c900_okna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "desks/workstation/c900.h"
#include "field/tlbl.h"
#include "tests/support/qt_env.h"

namespace c900_okna_test {

QWidget* Okno(const QString& Tytul)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == Tytul && w->isVisible())
            return w;
    return nullptr;
}

TEST(C900Okna, OknaDemoPosterunku)
{
    EnsureQtApp();
    InstallC900Windows();
    {
        TLBL lbl;
        TMNC900 s(std::string(ORVA_BUILD_DATA) + "/app");
        s.Ekran.Pulpit = {0, 0, 1600, 1000};
        s.UstawDzien(45573);  // Tuesday 2024-10-08
        s.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_C900");
        s.Podlacz(nullptr, &lbl);
        s.PokazOkna();
        ASSERT_EQ(s.Okna().size(), 2u);
        QWidget* Obraz = Okno("C900");
        QWidget* Rejestr = Okno("C900 (rej.)");
        ASSERT_NE(Obraz, nullptr);
        ASSERT_NE(Rejestr, nullptr);
        for (int i = 0; i < 8; ++i)
            s.Krok(501, 501, 0.25 + i * 501 / 86400000.0);
        EXPECT_EQ(s.Tekst("data"), "WT. 08-PAŹ-2024");
        s.DodajKomunikat("C900", "1", "JR JR A", "ZDP", "JR", 1);
        s.Krok(501, 501, 0.26);

        const QImage Obr = Obraz->grab().toImage();
        Obr.save(QString::fromStdString(std::string(ORVA_BUILD_DATA) + "/../c900_okno.png"));
        // The background of the picture is the current grey.
        const int g = s.KolorTla() & 0xFF;
        EXPECT_EQ(Obr.pixelColor(5, 5), QColor(g, g, g));
        // Larger than its picture (docked as a page), the window shows the
        // background beyond it too.
        const QSize Bitmapa = Obr.size();
        Obraz->resize(Bitmapa + QSize(60, 40));
        const QImage Wieksze = Obraz->grab().toImage();
        EXPECT_EQ(Wieksze.pixelColor(Bitmapa.width() + 30, 5), QColor(g, g, g));
        EXPECT_EQ(Wieksze.pixelColor(5, Bitmapa.height() + 20), QColor(g, g, g));

        auto* Siatka = Rejestr->findChild<QTableWidget*>();
        ASSERT_NE(Siatka, nullptr);
        // The alarms of the start-up (no field reports here), then the entry.
        const int n = Siatka->rowCount();
        ASSERT_EQ(n, s.Rejestr().LiczbaWierszy() - 1);
        EXPECT_EQ(Siatka->item(n - 1, 4)->text(), "ZDP");
        EXPECT_EQ(Siatka->item(n - 1, 3)->foreground().color(), QColor(0, 0, 255));  // a special command in blue
        EXPECT_EQ(Siatka->item(0, 3)->foreground().color(), QColor(255, 0, 0));      // an alarm in red
        EXPECT_EQ(Siatka->horizontalHeaderItem(0)->text(), "| Data Czas");
        Rejestr->grab().toImage().save(QString::fromStdString(std::string(ORVA_BUILD_DATA) + "/../c900_rej.png"));
    }
    // The windows went with the workstation.
    EXPECT_EQ(Okno("C900"), nullptr);
    UtworzOknaC900 = nullptr;
}

TEST(C900Okna, KoloryRejestru)
{
    int Tlo = 0;
    int Naprzem = 0;
    KoloryRejestruC900(QColor(255, 255, 255), Tlo, Naprzem);
    EXPECT_EQ(Tlo, 0xFFFFFF);
    EXPECT_EQ(Naprzem, 0xE8E8E8);
    KoloryRejestruC900(QColor(128, 0, 0), Tlo, Naprzem);
    EXPECT_EQ(Tlo, 0xFFFFFF);
    KoloryRejestruC900(QColor(127, 255, 255), Tlo, Naprzem);
    EXPECT_EQ(Tlo, 0x202020);
    EXPECT_EQ(Naprzem, 0x303030);
}

}  // namespace c900_okna_test
