// The category-A crossing panels as built: the archive check, the
// crossing's record and options, the generated layout lines of buttons,
// lamps and switches at each scale, the faces' backgrounds and labels, the
// elements each face type has by its parameters, the scale switch and the
// lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "core/types.h"
#include "tests/crossings/panels/pkata_support.h"

namespace pkata_test {

using pkata_support::TPKA;

bool Ma(const std::vector<std::string>& Lista, const std::string& Tekst)
{
    return std::find(Lista.begin(), Lista.end(), Tekst) != Lista.end();
}

TEST(PKatA, TheArchiveMustBeThereAndOurs)
{
    TPKatA m;
    m.UstawFolder("/nonexistent", 1.0f);
    try {
        m.DodajPrzejazd("X", -1, "", pkaDef, true, 8, true, true, 2, "");
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "Brak pliku /nonexistent/pkata.ors");
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pkata_test_obce";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(panels_test::FolderApp() + "/erp.ors", folder / "pkata.ors",
                               std::filesystem::copy_options::overwrite_existing);
    m.UstawFolder(folder.string(), 1.0f);
    try {
        m.DodajPrzejazd("X", -1, "", pkaDef, true, 8, true, true, 2, "");
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "Niepoprawny plik " + (folder / "pkata.ors").string());
    }
    EXPECT_EQ(m.PrzejLiczba(), 0);
    std::filesystem::remove_all(folder);
}

TEST(PKatA, TheCrossingsRecordNumbersOptionsBarriersAndLookups)
{
    TPKA d;
    d.m.DodajPrzejazd("X", -1, "Jarzębin", pkaDef, false, 8, true, true, 0, "be,ne");
    d.m.DodajPrzejazd("Y", 7, "", pkaRhr, true, 0, false, false, 3, "");
    d.m.DodajPrzejazd("X", -1, "", pkaRhr, true, 0, false, false, 3, "");  // the name again: ignored
    ASSERT_EQ(d.m.PrzejLiczba(), 2);
    EXPECT_EQ(d.m.LiczbaPulpitow(), 2);
    EXPECT_EQ(d.C(0).Nr, 0);
    EXPECT_EQ(d.C(1).Nr, 7);
    EXPECT_EQ(d.m.PrzejZnajdz("Y"), 7);
    EXPECT_EQ(d.m.PrzejZnajdz("y"), -1);
    EXPECT_EQ(d.m.PrzejNazwa(7), "Y");
    EXPECT_EQ(d.m.PrzejNazwa(1), "");
    EXPECT_EQ(d.m.PrzejPulpit(-1), nullptr);
    EXPECT_EQ(d.m.PrzejPulpit(2), nullptr);
    // Options framed by commas; letters inside a longer option are not one.
    EXPECT_TRUE(d.m.Opcja(0, ",be,"));
    EXPECT_TRUE(d.m.Opcja(0, ",ne,"));
    EXPECT_FALSE(d.m.Opcja(0, ",e,"));
    // Without a left group no left barriers; the right ones exist; no road
    // signals without a count; shown open from the start.
    EXPECT_TRUE(d.C(0).RgL.empty());
    EXPECT_EQ(d.C(0).RgP, (std::vector<uint8_t>{2, 2}));
    EXPECT_TRUE(d.C(0).SDA.empty());
    EXPECT_EQ(d.C(1).SDB.size(), 3u);
    EXPECT_EQ(d.C(0).StanP, 2);
    EXPECT_NE(d.Lampa("org"), 0);
    EXPECT_NE(d.Lampa("awz"), 0);
    EXPECT_EQ(d.C(0).TSpr, 1000);
    EXPECT_EQ(d.C(0).StanEkr, -1);

    // A post line: the type in any case, the defaults; an unknown type adds nothing.
    TORVATextFileLineReader r;
    r.SplitLine("pkata Z DEF Opis");
    d.m.DodajLinie(r);
    r.SplitLine("pkata W xyz Opis");
    d.m.DodajLinie(r);
    ASSERT_EQ(d.m.PrzejLiczba(), 3);
    EXPECT_EQ(d.C(2).Typ, pkaDef);
    EXPECT_TRUE(d.C(2).GrupaL);
    EXPECT_EQ(d.C(2).CzasOstrz, 8);
    EXPECT_EQ(d.C(2).SDA.size(), 4u);
    EXPECT_GE(d.P(2).NrAnim("awz"), 0);
    r.SplitLine("pkata V up1 Opis 0 5 0 0 1 ob,ogr");
    d.m.DodajLinie(r);
    EXPECT_FALSE(d.C(3).GrupaL);
    EXPECT_EQ(d.C(3).CzasOstrz, 5);
    EXPECT_EQ(d.C(3).SDA.size(), 1u);
    EXPECT_LT(d.P(3).NrAnim("awz"), 0);
    EXPECT_TRUE(d.m.Opcja(3, ",ogr,"));
}

TEST(PKatA, ElementsBecomeLayoutLinesAtEachScale)
{
    TPKA d;
    d.Dodaj(pkaDef);
    const TOUArrayOfString& u1 = d.C().Uklad[0];
    // Buttons and lamps: the centre in pixels of the face as -(x + 1), -(y + 1).
    EXPECT_TRUE(Ma(u1, "prz -66 -146 1 14 0 0 zrgl"));
    EXPECT_TRUE(Ma(u1, "kn -23 -146 5 1 0 zrgl"));
    // A switch: its animation over the frame row of the strip (starting on
    // its last, sealed frame), then a round button per position.
    EXPECT_TRUE(Ma(u1, "anim 54 20 24 24 0 0 3 0 2 awz"));
    EXPECT_TRUE(Ma(u1, "prz -66 -26 8 4 0 0 awz_pol1"));
    EXPECT_TRUE(Ma(u1, "prz -66 -38 8 4 0 0 awz_pol2"));
    EXPECT_TRUE(Ma(u1, "anim 128 185 24 24 0 24 3 0 2 awsw"));
    // Scale 2: the face 370 x 446, radius 28, frames of 48.
    const TOUArrayOfString& u2 = d.C().Uklad[2];
    EXPECT_TRUE(Ma(u2, "prz -131 -291 1 28 0 0 zrgl"));
    EXPECT_TRUE(Ma(u2, "anim 107 39 48 48 0 0 3 0 2 awz"));
    EXPECT_TRUE(Ma(u2, "prz -131 -51 8 9 0 0 awz_pol1"));
    // The panel read them: its buttons, lamps and switches by name.
    EXPECT_GE(d.P().NrPrz("awz_pol2"), 0);
    EXPECT_GE(d.P().NrKn("zrgl"), 0);
    const int32_t a = d.P().NrAnim("awsg");
    ASSERT_GE(a, 0);
    EXPECT_EQ(d.P().AnimKlatka(a), 2);

    // The other switch kinds: their positions and last frames.
    struct TPrzypadek {
        const char* Zestaw;
        std::vector<std::string> Linie;
    };
    const TPrzypadek przypadki[] = {
        {"przel1dgp", {"anim 89 89 24 24 0 0 3 0 2 s", "prz -101 -107 8 4 0 0 s_pol1", "prz -101 -95 8 4 0 0 s_pol2"}},
        {"przel1lp", {"anim 89 89 24 24 0 0 2 0 0 s", "prz -95 -101 8 4 0 0 s_pol1", "prz -107 -101 8 4 0 0 s_pol2"}},
        {"przel2ldgp", {"anim 89 89 24 24 0 0 3 0 2 s", "prz -97 -105 8 3 0 0 s_pol1", "prz -97 -97 8 3 0 0 s_poln"}},
        {"przel2lgpp",
         {"anim 89 89 24 24 0 0 4 0 3 s", "prz -97 -97 8 3 0 0 s_pol1", "prz -101 -97 8 3 0 0 s_pol2",
          "prz -105 -97 8 3 0 0 s_pol3"}},
        {"przel3pg", {"anim 89 89 24 24 0 0 2 0 0 s", "prz -109 -101 8 8 0 0 s_pol1", "prz -101 -93 8 8 0 0 s_pol2"}},
    };
    for (const TPrzypadek& p : przypadki) {
        TPKA e;
        e.Dodaj(pkaUp1);
        e.C().Uklad[0].clear();
        e.Lica[0]->Wiersze[0] = 0;
        e.Lica[0]->Rozm[0] = {200, 200};
        e.m.DodajElement(0, "s", p.Zestaw, 0, 0.5, 0.5);
        EXPECT_EQ(e.C().Uklad[0], p.Linie) << p.Zestaw;
    }
}

TEST(PKatA, FacesLabelsAndTheScaleSwitch)
{
    TPKA d;
    d.Dodaj(pkaDef, "ks");
    const pkata_support::TLicaProbna& l = *d.Lica[0];
    // A colour background with 2, 3 and 4 bevel frames.
    EXPECT_EQ(l.Rozm[0], (std::array<int32_t, 2>{185, 223}));
    EXPECT_EQ(l.Rozm[1], (std::array<int32_t, 2>{278, 334}));
    EXPECT_EQ(l.Rozm[2], (std::array<int32_t, 2>{370, 446}));
    EXPECT_EQ(l.Fazy, (std::array<int32_t, 3>{2, 3, 4}));
    EXPECT_EQ(l.Kolory[0], 0x908C88);

    // A label: its box from the fractions, the outline mixed from the fill
    // and text colours below scale 2, the octagon's cut and the font size.
    d.Lica[0]->Napisy.clear();
    d.m.DodajNapis(0, RGBToColor(200, 0, 0), 0.5, 0.5, 0.2, 0.1, 3, "T", 5, false, RGBToColor(0, 0, 100));
    const auto& n = d.Lica[0]->Napisy;
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].N.Pole.Left, 74);
    EXPECT_EQ(n[0].N.Pole.Top, 100);
    EXPECT_EQ(n[0].N.Pole.Right, 111);
    EXPECT_EQ(n[0].N.Pole.Bottom, 123);
    EXPECT_EQ(n[0].N.Obrys, RGBToColor(100, 0, 50));
    EXPECT_EQ(n[1].N.Obrys, RGBToColor(50, 0, 75));
    EXPECT_EQ(n[2].N.Obrys, RGBToColor(0, 0, 100));
    EXPECT_EQ(n[0].N.Wciecie, 1);
    EXPECT_EQ(n[1].N.Wciecie, 2);
    EXPECT_EQ(n[1].N.Punkty, 8);
    EXPECT_EQ(n[2].N.Punkty, 10);
    EXPECT_FALSE(n[0].N.Gruby);
    d.Lica[0]->Napisy.clear();
    d.m.DodajNapis(0, RGBToColor(200, 0, 0), 0.5, 0.5, 0.2, 0.1, 0, "", 5, true, 0);
    d.m.DodajNapis(0, -1, 0.5, 0.5, 0.2, 0.1, 2, "T", 5, true, 0);
    EXPECT_EQ(n[0].N.Obrys, RGBToColor(200, 0, 0));  // style 0: the fill colour
    EXPECT_EQ(n[3].N.Wypelnienie, -1);               // no box
    EXPECT_EQ(n[5].N.Wciecie, 1);

    // The scale switch: every panel at 1.5 with its metrics and lines.
    d.Dodaj(pkaEab7, "", true, 8, 2, "Y");
    d.m.UstawSkale(1.5f);
    EXPECT_EQ(d.m.Skala, 1.5f);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(d.P(i).Skala, 1.5f);
        EXPECT_EQ(d.P(i).Metryki().RozmKn, 20);
    }
    const TPtPrzycisk& zrgl = d.P(0).Przyciski()[static_cast<std::size_t>(d.P(0).NrPrz("zrgl"))];
    EXPECT_EQ(zrgl.Rozm, 21);
    EXPECT_TRUE(d.m.OdswiezEkrany);
    d.m.UstawSkale(1.25f);
    EXPECT_EQ(d.m.Skala, 1.5f);
    EXPECT_EQ(d.P(0).Skala, 1.5f);
}

TEST(PKatA, EachFaceHasTheElementsOfItsParameters)
{
    const auto panel = [](TPKA& d, int32_t Typ, const std::string& Opcje, bool GrupaL, int32_t CzasOstrz,
                          int32_t SD, bool AwS = true) {
        d.m.DodajPrzejazd("X", -1, "", Typ, GrupaL, CzasOstrz, true, AwS, SD, Opcje);
        return d.Lica.back()->Teksty();
    };
    {
        // "def" without the left group: one pair of buttons; ",blrg,"
        // takes the barrier lamps only.
        TPKA d;
        panel(d, pkaDef, "blrg", false, 8, 2);
        EXPECT_GE(d.P().NrPrz("zrg"), 0);
        EXPECT_GE(d.P().NrPrz("org"), 0);
        EXPECT_LT(d.P().NrPrz("zrgl"), 0);
        EXPECT_LT(d.P().NrKn("zrg"), 0);
        EXPECT_GE(d.P().NrKn("sd"), 0);
    }
    {
        // "rhr" without pre-warning: no "lpp", "wwo", "LPP", "WWO"; three
        // road signals: three lamps, three captions, both check captions.
        TPKA d;
        const std::vector<std::string> t = panel(d, pkaRhr, "", true, 0, 3);
        EXPECT_EQ(d.Lica[0]->Wczytane, (std::vector<std::string>{"rhrtlo_1.bmp", "rhrtlo_15.bmp", "rhrtlo_2.bmp"}));
        EXPECT_EQ(d.Lica[0]->Ramki, 3);
        EXPECT_LT(d.P().NrKn("lpp"), 0);
        EXPECT_LT(d.P().NrAnim("wwo"), 0);
        EXPECT_FALSE(Ma(t, "LPP"));
        EXPECT_FALSE(Ma(t, "WWO"));
        for (const char* k : {"sd1", "sd2", "sd3", "rgl1", "rgp2", "zawr"}) EXPECT_GE(d.P().NrKn(k), 0) << k;
        EXPECT_LT(d.P().NrKn("sd4"), 0);
        EXPECT_TRUE(Ma(t, "KC"));
        EXPECT_FALSE(Ma(t, "KD"));
        EXPECT_EQ(std::count(t.begin(), t.end(), "kontrola sygnalizatorów"), 2);
        EXPECT_EQ(t.front(), "Pulpit RHR-PN");
        TPKA z;
        const std::vector<std::string> tz = panel(z, pkaRhr, "", true, 8, 0);
        EXPECT_GE(z.P().NrKn("lpp"), 0);
        EXPECT_GE(z.P().NrAnim("wwo"), 0);
        EXPECT_TRUE(Ma(tz, "WWO"));
        EXPECT_LT(z.P().NrKn("sd1"), 0);
    }
    {
        // "up1": the left group's switches spring back from "_poln"; with
        // ",ogr," the other captions.
        TPKA d;
        const std::vector<std::string> t = panel(d, pkaUp1, "ogr", true, 8, 4);
        EXPECT_GE(d.P().NrPrz("awzl_poln"), 0);
        EXPECT_GE(d.P().NrPrz("awsgw_pol3"), 0);
        EXPECT_GE(d.P().NrKn("sd4"), 0);
        EXPECT_TRUE(Ma(t, "GR.2"));
        EXPECT_TRUE(Ma(t, "Az2"));
        EXPECT_FALSE(Ma(t, "AzII"));
        EXPECT_EQ(d.Lica[0]->Elementy.front(), "upkl 0");
    }
    {
        // "eab7" without the emergency road-signal switch: no left switch
        // and no caption; with ",awo," the emergency opening.
        TPKA d;
        const std::vector<std::string> t = panel(d, pkaEab7, "", true, 8, 2, false);
        EXPECT_LT(d.P().NrAnim("awsw"), 0);
        EXPECT_LT(d.P().NrAnim("awo"), 0);
        EXPECT_FALSE(Ma(t, "AWARYJNE ZAŁ. ŚW."));
        for (const char* k : {"f1", "f4", "stop"}) EXPECT_GE(d.P().NrPrz(k), 0) << k;
        EXPECT_GE(d.P().NrKn("awaria"), 0);
        TPKA o;
        const std::vector<std::string> to = panel(o, pkaEab7, "awo", true, 8, 2, false);
        EXPECT_GE(o.P().NrAnim("awo"), 0);
        EXPECT_TRUE(Ma(to, "AWARYJNE OTWIERANIE"));
    }
}

}  // namespace pkata_test
