// The communications window's state: its items, the layout rules of the
// conversation column and the fields, and its rows of the saved state.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "telephony/centralka_slk.h"
#include "telephony/formltr.h"

namespace formltr_test {

TEST(FormLTR, ThirtySevenItemsEachSendTheirTagThroughTheirOwnEvent) {
    TFormLTR f;
    ASSERT_EQ(f.Przyciski().size(), 37u);
    EXPECT_EQ(f.PodpisPrzycisku(1), "Słucham");
    EXPECT_EQ(f.PodpisPrzycisku(20), "Otwórz");
    // No item has the tag 101: the second group starts at 102, and an unknown tag gives an empty
    // caption.
    EXPECT_EQ(f.PodpisPrzycisku(101), "");
    EXPECT_EQ(f.PodpisPrzycisku(110), "Rozkaz \"O\"...");
    std::vector<int32_t> tel;
    std::vector<int32_t> rt;
    f.OnPrzyciskTel = [&](int32_t t) { tel.push_back(t); };
    f.OnPrzyciskRT = [&](int32_t t) { rt.push_back(t); };
    // Tags 1 to 20 must arrive at the telephone event and 102 to 118 at the radio event. 20 + 17
    // makes the 37 items, so none is lost or sent to both.
    for (const TPrzyciskLTR& p : f.Przyciski()) f.sPrzycisk(p.Tag);
    EXPECT_EQ(tel.size(), 20u);
    EXPECT_EQ(tel.front(), 1);
    EXPECT_EQ(tel.back(), 20);
    EXPECT_EQ(rt.size(), 17u);
    EXPECT_EQ(rt.front(), 102);
    EXPECT_EQ(rt.back(), 118);
    f.UstawJazdaTorem(true);
    EXPECT_EQ(f.PodpisPrzycisku(107), "Jazda torem niewł.");
    f.UstawJazdaTorem(false);
    EXPECT_EQ(f.PodpisPrzycisku(107), "Jazda torem lewym");
}

TEST(FormLTR, WithTheSwitchboardDockedTheConversationColumnFollowsTheWidth) {
    TFormLTR f;
    // Nothing docked: half the window.
    EXPECT_EQ(f.FormResize(1000, 600).SzerKolumny, 484);
    TCentralkaSLK c;
    f.PowiazSLK(c);
    // The widths sit on both sides of each change of rule. The column stays at 241 up to 1044,
    // then takes half of the width less 562: (1200 - 562) / 2 = 319, and 355.5 is cut to 355 at
    // 1273. From 1274 to 1544 it stays at 356, then grows more slowly: 56 pixels more add 18 at
    // 1600.
    const std::vector<std::pair<int32_t, int32_t>> przypadki = {
        {800, 241}, {1043, 241}, {1044, 241}, {1200, 319}, {1273, 355},
        {1274, 356}, {1543, 356}, {1544, 356}, {1600, 374}};
    for (const auto& [w, a] : przypadki) EXPECT_EQ(f.FormResize(w, 600).SzerKolumny, a) << w;
    const TUkladLTR u = f.FormResize(1200, 700);
    EXPECT_EQ(u.TelWys, 689);
    // The radio part is the column of 319 plus 4. With TelSzer = 853 it starts at 869 and ends at
    // 1192, 8 pixels before the window's edge.
    EXPECT_EQ(u.RTSzer, 323);
    EXPECT_EQ(u.TelSzer, 1200 - 323 - 24);
    EXPECT_EQ(u.RTLewo, u.TelSzer + 16);
    // A second exchange is not docked.
    TCentralkaSLK d;
    f.PowiazSLK(d);
    EXPECT_EQ(f.Centralka(), &c);
}

TEST(FormLTR, TheDeskSwitchboardSwitchesItsFormOncePerCrossingOf1050) {
    TFormLTR f;
    TCentralkaSLK c;
    std::vector<bool> formy;
    f.PowiazKTE(c, [&](bool Waski) { formy.push_back(Waski); });
    // 900 reports the narrow form and 1049 adds nothing; 1050 reports the wide one and 1200 adds
    // nothing; the second 1049 reports narrow again and 1000 adds nothing.
    for (int32_t w : {900, 1049, 1050, 1200, 1049, 1000}) f.FormResize(w, 600);
    EXPECT_EQ(formy, (std::vector<bool>{true, false, true}));
    // The wide form takes more room from the column, so one pixel more of window narrows it from
    // 383 to 232.
    EXPECT_EQ(f.FormResize(1049, 600).SzerKolumny, (1049 - 250 - 32) / 2);
    EXPECT_EQ(f.FormResize(1050, 600).SzerKolumny, (1050 - 536 - 32) / 2);
}

TEST(FormLTR, TheRadioSetsChangeScaleOncePerCrossingOf352) {
    TFormLTR f;
    std::vector<bool> skale;
    // This width comes before any radio is bound and must leave no scale behind. Had it counted as
    // the large one, 300 would report false first. As it is, the reports come from 352, 351 and
    // the last 352.
    f.pnlRTDolResize(400);
    f.PowiazRadio([&](bool Duza) { skale.push_back(Duza); });
    for (int32_t w : {300, 352, 400, 351, 200, 352}) f.pnlRTDolResize(w);
    EXPECT_EQ(skale, (std::vector<bool>{true, false, true}));
}

TEST(FormLTR, FieldsAndItemsShareTheirPanels) {
    // P = 240: the number box 39 wide, the description box after it.
    const TUkladPolLTR u = TFormLTR::UkladPol(240);
    // (240 - 139) * 0.4 = 40.4, and the box is one less than the whole part, as with 42.4 and 41
    // below.
    EXPECT_EQ(u.NumerSzer, 39);
    EXPECT_EQ(u.OpisLewo, 97);
    EXPECT_EQ(u.OpisSzer, 60);
    EXPECT_EQ(u.EtykietyLewo, 162);
    EXPECT_EQ(u.EdycjeLewo, 198);
    EXPECT_EQ(u.PowodSzer, 101);
    // (245 - 139) * 0.4 = 42.4.
    EXPECT_EQ(TFormLTR::UkladPol(245).NumerSzer, 41);
    // An odd width of 241 splits into 120 and 121, the right column taking the spare pixel so that
    // the two together fill the panel.
    EXPECT_EQ(KolumnaPrzycisku(3, 241).Lewo, 0);
    EXPECT_EQ(KolumnaPrzycisku(3, 241).Szer, 120);
    EXPECT_EQ(KolumnaPrzycisku(4, 241).Lewo, 120);
    EXPECT_EQ(KolumnaPrzycisku(4, 241).Szer, 121);
    EXPECT_EQ(KolumnaPrzycisku(102, 241).Lewo, 120);
}

TEST(FormLTR, TheFieldsAndLogsRoundTripAndAnEmptyLogReadsAsCleared) {
    TFormLTR f;
    f.cbTelNumer.Pozycje = {"12345", "manewr"};
    f.cbTelNumer.Tekst = "12345";
    f.cbTelOpis.Pozycje = {"(bez opisu)", "luzem"};
    f.cbTelOpis.Wybierz(1);
    f.UstawGodz("12:30");
    f.edtTelPowod.Tekst = "usterka";
    f.edtTelTor.Tekst = "2";
    f.cbRTNumer.Pozycje = {"4321"};
    f.DodajLinieKolor(false, "[12:30] Jarzębin:", 0, " Słucham.");
    f.DodajLinieKolor(false, "", RGBToColor(128, 128, 128), "Rozmowa z: Olszanka");
    TMemoryStream s;
    f.ZapiszStan(s);

    TFormLTR g;
    // An old line in the radio log, which f leaves empty. It shows that restoring replaces the
    // content and does not merely skip an empty log.
    g.DodajLinieKolor(true, "", 0, "stare");
    // Writing left the position at the end of the stream, so it has to go back before the read.
    s.SetPosition(0);
    g.UstawStan(TFormLTR::CzytajStan(s));
    // The reader must take exactly the bytes that were written, or whatever follows in a longer
    // saved state would be read from the wrong place.
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(g.cbTelNumer.Pozycje, f.cbTelNumer.Pozycje);
    EXPECT_EQ(g.cbTelNumer.Tekst, "12345");
    EXPECT_EQ(g.cbTelOpis.Tekst, "luzem");
    EXPECT_EQ(g.cbTelOpis.Indeks, 1);
    EXPECT_EQ(g.edtTelGodz.Tekst, "12:30");
    EXPECT_EQ(g.edtTelPowod.Tekst, "usterka");
    EXPECT_EQ(g.edtTelTor.Tekst, "2");
    EXPECT_EQ(g.cbRTNumer.Pozycje, (TOUArrayOfString{"4321"}));
    EXPECT_EQ(g.Log(false), f.Log(false));
    // The radio log was written with the count 0: cleared.
    EXPECT_TRUE(g.Log(true).empty());
}

TEST(FormLTR, ALogRecordThatDoesNotHoldTogetherFailsTheRead) {
    TFormLTR f;
    f.DodajLinieKolor(false, "a", 0, "b");
    TMemoryStream s;
    f.ZapiszStan(s);
    // The log's byte count grown beyond the stream.
    std::vector<uint8_t> b = s.Bytes();
    // Counted from the end: 4 bytes for the empty radio log, 18 for the body of the one line and 4
    // for the count itself, so poz is the size less 26. With 0x7F there the count claims at least
    // 127 bytes, while only 22 follow it. A change to the record's layout or to the texts "a" and
    // "b" moves this position.
    const std::size_t poz = b.size() - 4 - (4 + 4 + 1 + 4 + 1 + 4) - 4;
    // The subtraction is unsigned: a stream shorter than 26 bytes would wrap to a huge index,
    // which this catches.
    ASSERT_LT(poz, b.size());
    b.at(poz) = 0x7F;
    TMemoryStream zly(b);
    EXPECT_THROW(TFormLTR::CzytajStan(zly), EStreamError);
}

}  // namespace formltr_test
