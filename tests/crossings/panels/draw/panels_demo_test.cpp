// The crossing devices of the demo post: the ERP-5 panel, the ERP-6
// terminal and the RASP-UZK window made from their lines of the packed post
// configuration, with their pictures, following a train over Lipowa.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crossings/panels/draw/pm_obraz.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/uzkerp.h"
#include "crossings/panels/uzkerp6.h"
#include "crossings/panels/uzkrasp.h"
#include "tests/crossings/lipowa_support.h"
#include "tests/crossings/panels/panels_support.h"
#include "tests/support/qt_env.h"

namespace panels_demo_test {

struct TGrafika {
    TGrafika() { InstallPanelGraphics(); }
    ~TGrafika()
    {
        PMPlatforma() = {};
        PKAPlatforma() = {};
    }
};

TEST(PanelsDemo, ATrainOverLipowaWarnsOnAllThreeDevices)
{
    EnsureQtApp();
    const TGrafika grafika;
    lipowa_test::TLipowa d;
    TUZKERP erp;
    erp.UstawFolder(panels_test::FolderApp(), 2.0f);
    erp.PodlaczLSSP(&d.L);
    for (const auto& r : d.Linie("uzkerp")) erp.DodajLinie(r);
    TUZKERP6 erp6;
    erp6.UstawFolder(panels_test::FolderApp(), 2.0f);
    erp6.PodlaczLSSP(&d.L);
    for (const auto& r : d.Linie("uzkerp6")) erp6.DodajLinie(r);
    erp6.UstawDate(EncodeDate(2024, 10, 7));
    TUZKRASP rasp;
    rasp.UstawFolder(panels_test::FolderApp());
    rasp.PodlaczLSSP(&d.L, true);
    for (const auto& r : d.Linie("uzkrasp")) rasp.DodajLinie(r);
    rasp.UstawDate(EncodeDate(2024, 10, 7));
    ASSERT_EQ(erp.LiczbaPulpitow(), 1);
    ASSERT_EQ(erp6.LiczbaPulpitow(), 1);
    EXPECT_EQ(erp.Przejazdy[0].NrSSP, 0);
    EXPECT_EQ(erp6.Przejazdy[0].NrSSP, 0);
    EXPECT_EQ(rasp.Przejazdy[1].NrSSP, 0);
    EXPECT_EQ(erp6.Powtarzacze[0].Napis, "Jarzębin");
    EXPECT_EQ(rasp.Przejazdy[1].TOP[0].Nazwa, "TOP1[TOPL1]");  // with the signal's second name

    // The pictures at scale 2: the panel's margin takes the window's colour,
    // the terminal's screen is drawn at its place.
    TPMObraz* obrazERP = dynamic_cast<TPMObraz*>(erp.Grafika(0));
    ASSERT_NE(obrazERP, nullptr);
    const TColor okno = ColorToRGB(erp.Kolor);
    EXPECT_EQ(obrazERP->Obraz().Tlo().pixel(0, 0), qRgb(GetRValue(okno), GetGValue(okno), GetBValue(okno)));
    EXPECT_EQ(erp.Pulpit(0).Szerokosc(), 300);

    int32_t zmianyLampy = 0;
    bool lampa = erp.Pulpit(0).OutKn(0) != 0;
    bool zam = false;
    d.PoKroku = [&](int32_t dt, int32_t dtr, double t) {
        erp.Krok(dt, dtr, t);
        erp6.Krok(dt, dtr, t);
        rasp.Krok(dt, t);
        const bool l = erp.Pulpit(0).OutKn(0) != 0;
        if (l != lampa && d.L.SSP(0)->StanUZK().Ostrzeganie) ++zmianyLampy;
        lampa = l;
        const std::string w = erp6.EkranStanu(0)[0];
        zam = zam || w.compare(w.size() - 3, 3, "ZAM") == 0;
    };
    d.WyslijPociag();
    bool ostrzegal = false;
    for (int32_t i = 0; i < 1000; ++i) {
        d.Krok();
        ostrzegal = ostrzegal || d.L.SSP(0)->StanUZK().Ostrzeganie;
        if (ostrzegal && !d.L.SSP(0)->StanUZK().Ostrzeganie) break;
    }
    ASSERT_TRUE(ostrzegal);
    EXPECT_GT(zmianyLampy, 10);  // flashing
    EXPECT_TRUE(zam);
    const std::string ostatni = erp6.EkranStanu(0)[0];
    EXPECT_EQ(ostatni.substr(ostatni.size() - 3), "OTW");
    // The session's date with the clock's time of day.
    EXPECT_EQ(erp6.EkranStanu(0)[1].substr(0, 6), "07/10 ");
    EXPECT_EQ(rasp.CzasTekst.substr(0, 14), "2024-10-07 06:");
    std::vector<std::string> zdarzenia;
    for (const std::string& l : rasp.Dzienniki[1]) {
        if (l.find("OSTRZEGANIE") != std::string::npos) zdarzenia.push_back("OSTRZEGANIE");
        if (l.find("OCZEKIWANIE") != std::string::npos) zdarzenia.push_back("OCZEKIWANIE");
    }
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"OSTRZEGANIE", "OCZEKIWANIE"}));

    // The terminal's screen: its background at the screen's place.
    TPMObraz* obrazERP6 = dynamic_cast<TPMObraz*>(erp6.Grafika(0));
    ASSERT_NE(obrazERP6, nullptr);
    EXPECT_EQ(obrazERP6->Obraz().Tlo().pixel(72 + 236, 66 + 64), qRgb(48, 48, 48));
}

}  // namespace panels_demo_test
