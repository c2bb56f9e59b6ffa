// The relay desk base with the desk pictures: the device pictures of the
// built archive, the post's pictures over a change of scale with its
// add-ons, the day and night slot pictures; and the desk picture rebuilt
// from a saved state.

#include <gtest/gtest.h>

#include <string>

#include <QBuffer>
#include <QImage>

#include "core/draw/resource_picture.h"
#include "core/globals.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/relay/draw/pulpit_obraz.h"
#include "desks/relay/draw/pulpit_piksele.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"

namespace baza_obraz_test {

namespace {

const std::string App = std::string(ORVA_BUILD_DATA) + "/app";

// The bytes are made in memory through a QBuffer, so a synthetic picture can go straight into
// OUORSBuild as an archive member.
TOUArrayOfByte Bmp(const QImage& Obraz)
{
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    Obraz.save(&bufor, "BMP");
    return TOUArrayOfByte(b.begin(), b.end());
}

QImage Wypelniony(int32_t Szer, int32_t Wys, QColor Kolor)
{
    QImage i(Szer, Wys, QImage::Format_RGB32);
    i.fill(Kolor);
    return i;
}

// A failed load is reported by name but does not stop the test. The picture goes through
// ObrazPulpitu because QImage's == also compares the pixel formats.
QImage Urzadzenie(const std::string& Nazwa)
{
    QImage i;
    EXPECT_TRUE(LoadResourcePicture(App, "ac20.ors", Nazwa, false, false, 2, i)) << Nazwa;
    return ObrazPulpitu(i);
}

// Each test gets its own temporary folder with a small post archive. The global application folder
// and the platform hooks are changed for the test and put back in TearDown, so later tests do not
// inherit them.
class BazaObraz : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        appDir = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        // This has to come before a test creates its TMNBazP: the dynamic_cast of Grafika() to
        // TPulpitObraz& throws if another implementation is behind it.
        InstallPulpitObraz();
        std::filesystem::create_directories(dir / "post");
        const std::string uklad = "sz 1 1 0 0 0 S\nanim 10 10 5 5 0 0 2 0 0 A\nbutton -101 -101 0 0 0 0 P\n";
        // Only scale 1.5 has an add-on picture (Test15_dod.bmp). The layout is stored once and
        // serves both scales.
        TMemoryStream s(OUORSBuild({{"Test.bmp", Bmp(Wypelniony(300, 200, QColor(200, 200, 200)))},
                                    {"Test15.bmp", Bmp(Wypelniony(450, 300, QColor(200, 200, 200)))},
                                    {"Test15_dod.bmp", Bmp(Wypelniony(30, 20, QColor(0, 128, 0)))},
                                    {"Test.spp", TOUArrayOfByte(uklad.begin(), uklad.end())}},
                                   "POST/Test"));
        s.SaveToFile(dir / "post/Test.ors");
    }
    void TearDown() override
    {
        MNBazPPlatforma() = {};
        GAppDir = appDir;
    }

    TempDir dir;
    std::string appDir;
};

TEST_F(BazaObraz, DevicePicturesAndScales)
{
    TMNBazP b;
    auto& o = dynamic_cast<TPulpitObraz&>(b.Grafika());
    EXPECT_EQ(o.PodswKn(), Urzadzenie("AC20LK.bmp"));
    EXPECT_EQ(o.PodswSz(), Urzadzenie("AC20SZ.bmp"));
    EXPECT_EQ(o.Plomby(), Urzadzenie("AC20PL.bmp"));
    EXPECT_EQ(o.Dodatki(), Urzadzenie("AC20TAB.bmp"));
    // The derived desk loads its picture and layout.
    b.PlikPostu = dir / "post/Test";
    ASSERT_TRUE(o.WczytajObraz(TPtObraz::Tlo, dir / "post", "Test.ors", "Test.bmp"));
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(dir / "post", "Test.ors", "Test.spp", false, 0, linie));
    TPulpit& p = b.PulpitNast();
    // The value from DodajDodatki is the row where the add-ons begin in the sheet, and the layout
    // adds it to the source row of the animations: 0 here, the height of the plates at scale 1.5.
    p.WczytajUklad(linie, "", false, false, 0, b.DodajDodatki("_dod"));
    EXPECT_EQ(p.Szerokosc(), 300);
    EXPECT_EQ(p.Animacje()[0].ZrY, 0);  // no add-on picture at scale 1
    // Set before the change of scale, to show below that the slot's state outlives the reloading
    // of pictures and layout.
    p.SzUstaw(0, 1);
    // 1.5: the pictures of the scale, the add-ons appended below the plates.
    b.UstawSkale(1.5f);
    EXPECT_EQ(p.Szerokosc(), 450);
    EXPECT_EQ(p.Wysokosc(), 300);
    EXPECT_EQ(o.PodswKn(), Urzadzenie("AC20LK15.bmp"));
    const int32_t h = Urzadzenie("AC20TAB15.bmp").height();
    EXPECT_EQ(o.Dodatki().height(), h + 20);
    // (5, h + 5) lies inside the appended 30 x 20 green picture, five pixels below the end of the
    // plates.
    EXPECT_EQ(KolorPiksela(o.Dodatki().pixel(5, h + 5)), 0x008000);
    EXPECT_EQ(p.Animacje()[0].ZrY, h);
    EXPECT_EQ(p.Animacje()[0].X, 15);
    EXPECT_EQ(p.Szczeliny()[0].Stan, 1);

    // Night: the night slot sheet, the lit slot drawn again with it.
    const QRgb dzien = o.Tlo().pixel(58 + 27, 58 + 28);
    b.UstawDzienNoc(1);
    EXPECT_EQ(o.PodswSz(), Urzadzenie("AC20SZ15_noc.bmp"));
    EXPECT_NE(o.Tlo().pixel(58 + 27, 58 + 28), dzien);
    b.UstawDzienNoc(2);  // loads nothing
    EXPECT_EQ(o.PodswSz(), Urzadzenie("AC20SZ15_noc.bmp"));
    // Going back to day must give exactly the pixel kept before the night, so nothing of the night
    // drawing may remain under the slot.
    b.UstawDzienNoc(0);
    EXPECT_EQ(o.PodswSz(), Urzadzenie("AC20SZ15.bmp"));
    EXPECT_EQ(o.Tlo().pixel(58 + 27, 58 + 28), dzien);
}

TEST_F(BazaObraz, ASavedStateRebuildsTheDeskPicture)
{
    // Two desks on the same pictures and layout.
    const std::string uklad =
        "button -101 -101 3 0 0 0 Pl\nbutton -201 -101 0 0 0 0 P\nkn 1 1 2 3 0 K\nlk 4 1 0 7 0 Z\n"
        "sz 1 3 0 0 0 S\ngrsz 2 3 5 0 0 0 4 5 1 0 0 G\nln 8 1 2 12345 L\n";
    // Pictures go in before the layout, since loading the layout already draws lamps and slots
    // from them. Both desks start from this same setup, so a difference at the end can come only
    // from the saved state.
    auto desk = [&](TPulpit& p, TPulpitObraz& o) {
        o.UstawTlo(Wypelniony(400, 300, QColor(190, 190, 190)));
        o.UstawPodswKn(Urzadzenie("AC20LK.bmp"));
        o.UstawPodswSz(Urzadzenie("AC20SZ.bmp"));
        o.UstawPlomby(Urzadzenie("AC20PL.bmp"));
        o.UstawDodatki(Urzadzenie("AC20TAB.bmp"));
        p.WczytajUklad(Linie(uklad), "", false, false, 0, 0);
        p.Krok(10, 10, 0);
    };
    TPulpit a;
    TPulpitObraz oa(a);
    desk(a, oa);
    a.MyszDol(TPtMysz::Lewy, false, true, 100, 100);  // breaks the seal
    a.MyszGora(TPtMysz::Lewy, false, true, 100, 100);
    a.MyszDol(TPtMysz::Prawy, true, false, 200, 100);  // latched pulled
    a.MyszGora(TPtMysz::Prawy, true, false, 200, 100);
    a.KnWlacz(0);
    // Code 3 is shown first and its bulb burnt afterwards, so the state has to carry the burnt
    // bulb as well as the code.
    a.KnUstawKod(1, 3);
    a.PrzepalKn(1, 3);
    a.SzUstaw(0, 2);
    a.GrSzUstaw(0, 1);
    // The input is left on: the counter is saved between 12345 and 12346, as it moves on only when
    // the input goes off.
    a.LnWlacz(0);
    a.DodajTabl(300, 250, 0);
    a.Krok(50, 50, 0.5);

    TMemoryStream s;
    a.ZapisStanu(s);
    TPulpit b;
    TPulpitObraz ob(b);
    desk(b, ob);
    // Writing leaves the position at the end of the stream, so it must be rewound before reading.
    s.SetPosition(0);
    ASSERT_TRUE(b.OdczytStanu(s));
    // Both desks take the same further step, so that anything drawn during a step is brought up to
    // date on each before the comparison.
    b.Krok(50, 50, 0.5);
    a.Krok(50, 50, 0.5);
    EXPECT_EQ(ob.Tlo(), oa.Tlo());
    // The hand on the pulled button and the hanging plate appear only in the painted control,
    // never in Tlo(), so this comparison is needed too.
    EXPECT_EQ(ob.Maluj(), oa.Maluj());
}

}  // namespace

}  // namespace baza_obraz_test
