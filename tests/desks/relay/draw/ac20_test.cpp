// The device archive app/ac20.ors that the build draws and packs: its
// signature, its members for every scale, their geometry and the sounds.

#include <gtest/gtest.h>

#include <string>

#include <QImage>

#include "core/draw/resource_picture.h"
#include "core/resources.h"
#include "core/wav.h"
#include "desks/relay/baza_pulpitu.h"
#include "tests/support/qt_env.h"

namespace ac20_test {

namespace {

const std::string Folder = std::string(ORVA_BUILD_DATA) + "/app";
const std::string Plik = Folder + "/ac20.ors";

QImage Obraz(const std::string& Nazwa)
{
    QImage obraz;
    EXPECT_TRUE(LoadResourcePicture(Folder, "ac20.ors", Nazwa, false, true, 2, obraz)) << Nazwa;
    return obraz;
}

TEST(ArchiwumAC20, SignatureAndMembers)
{
    ASSERT_TRUE(OUORSValidSigFrom(Plik));
    EXPECT_EQ(OUORSReadSigFrom(Plik), "AC20/ORVA-KT");
    for (const char* przyrostek : {"", "075", "15", "2"})
        for (const char* nazwa : {"AC20LK", "AC20SZ", "AC20PL", "AC20TAB"}) {
            EXPECT_TRUE(OUORSHasFileFrom(Plik, std::string(nazwa) + przyrostek + ".bmp", false)) << nazwa << przyrostek;
            EXPECT_TRUE(OUORSHasFileFrom(Plik, std::string("AC20SZ") + przyrostek + "_noc.bmp", false)) << przyrostek;
        }
}

TEST(ArchiwumAC20, PicturesHaveTheGeometryOfTheirScale)
{
    EnsureQtApp();
    for (float skala : {0.75f, 1.0f, 1.5f, 2.0f}) {
        const TMNBazPSkala& s = *SkalaPulpitu(skala);
        const TPtMetryki m = TPtMetryki::Z(s.Metryki);
        const std::string p = s.Przyrostek;
        SCOPED_TRACE(p);
        // Slot sheets: five states by fifteen rows of KrokSiatki - 1.
        const int S = m.KrokSiatki - 1;
        for (const char* nazwa : {"AC20SZ", "AC20SZ_noc"}) {
            const std::string n = std::string(nazwa).insert(6, p) + ".bmp";
            EXPECT_EQ(Obraz(n).size(), QSize(5 * S, 15 * S)) << n;
        }
        // Seals: ten cells of SzerPl x WysPl, the masks white where no seal.
        const QImage pl = Obraz("AC20PL" + p + ".bmp");
        EXPECT_EQ(pl.size(), QSize(10 * m.SzerPl, m.WysPl));
        EXPECT_EQ(pl.pixel(5 * m.SzerPl, 0) & 0xFFFFFF, 0xFFFFFFu);
        // Lamps: fourteen codes of RozmKn; the digit strip inside the sheet.
        const QImage lk = Obraz("AC20LK" + p + ".bmp");
        EXPECT_GE(lk.width(), 14 * m.RozmKn);
        EXPECT_GE(lk.width(), m.LnZrX + 9 * m.LnKrokZr + m.LnSzerCyfry);
        EXPECT_GE(lk.height(), m.LnZrY + m.LnWysCyfry);
        EXPECT_NE(lk.pixel(m.RozmKn + m.RozmKn / 2, m.RozmKn / 2) & 0xFFFFFF, 0xFFFFFFu);  // a lit lamp
        // Plates side by side, caps in a column after them; blue around them.
        const QImage tab = Obraz("AC20TAB" + p + ".bmp");
        EXPECT_GE(tab.width(), s.KapturekX + s.Kapturek);
        EXPECT_GE(tab.height(), std::max(s.WysTabl, 4 * s.Kapturek));
        EXPECT_EQ(tab.pixel(tab.width() - 1, tab.height() - 1) & 0xFFFFFF, 0x0000FFu);
        EXPECT_NE(tab.pixel(s.SzerTabl / 2, s.WysTabl / 2) & 0xFFFFFF, 0x0000FFu);
    }
}

TEST(ArchiwumAC20, Sounds)
{
    for (const char* nazwa : {"dzw1.wav", "dzwbp1.wav", "buzzer.wav"}) {
        TMemoryStream s;
        ASSERT_TRUE(OUORSLoadBinFileFrom(Plik, nazwa, s)) << nazwa;
        s.SetPosition(0);
        const TWAVData w = LoadWAVStream(s);
        EXPECT_EQ(w.Channels, 1) << nazwa;
        EXPECT_EQ(w.BitsPerSample, 16) << nazwa;
        EXPECT_EQ(w.SampleRate, 22050) << nazwa;
        EXPECT_EQ(w.Samples.size(), 2u * 22050) << nazwa;  // one second, looping whole
    }
}

}  // namespace

}  // namespace ac20_test
