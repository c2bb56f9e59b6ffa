// The order forms' models: how each opens, preparing for editing or
// viewing, the buttons, the memo and the collapsible restriction block.

#include <gtest/gtest.h>

#include <string>

#include "timetable/mroz_formy.h"

namespace mroz_formy_test {

// O opens at full height, while S and N open with the restriction block folded, so their figures
// are the unfolded ones less 104: for S, 625 - 104 = 521 high with the post line at 424. The foot
// hangs together by fixed offsets from lblPostGodzTop: 16 to the dispatcher's line and 48 to the
// buttons.
TEST(MRozFormy, EachFormOpensWithItsStripAndPlaces)
{
    const TFormRozO o;
    const TFormRozS s;
    const TFormRozN n;
    struct {
        const TFormRozBaza* f;
        int32_t wysokosc;
        int32_t postGodz;
        std::size_t wierszy;
        TColor tlo;
        bool pasy;
        const char* napis;
    } const przypadki[] = {
        {&o, 497, 400, 10, 0x00FFFF, false, "(R-307)"},
        {&s, 625 - 104, 528 - 104, 3, 0x0000FF, false, "(R-305)"},
        {&n, 705 - 104, 608 - 104, 3, 0xFFFFFF, true, "(R-306)"},
    };
    for (const auto& p : przypadki) {
        const TFormRozBaza& f = *p.f;
        EXPECT_EQ(f.ClientHeight, p.wysokosc) << p.napis;
        EXPECT_EQ(f.lblPostGodzTop, p.postGodz) << p.napis;
        EXPECT_EQ(f.lblDyzurnyTop, p.postGodz + 16) << p.napis;
        EXPECT_EQ(f.btnOKTop, p.postGodz + 48) << p.napis;
        // Tied to ClientHeight because folding moves both: in N the strip starts at 584 of 601
        // when folded and at 688 of 705 when open, so 17 pixels remain either way.
        EXPECT_EQ(f.imgPasekTop + kWysPaskaRoz, f.ClientHeight) << "the strip at the very bottom";
        EXPECT_EQ(f.Wiersze.size(), p.wierszy) << p.napis;
        EXPECT_EQ(f.Pasek.Tlo, p.tlo) << p.napis;
        EXPECT_EQ(f.Pasek.CzerwonePasy, p.pasy) << p.napis;
        EXPECT_EQ(f.Pasek.Napis, p.napis);
        EXPECT_EQ(f.Pasek.NrDruku, "");
        EXPECT_FALSE(f.Zatwierdzono());
        EXPECT_EQ(f.lblPostGodz, "_, _, godz. _");
        EXPECT_EQ(f.lblDyzurny, "dyżurny _");
        EXPECT_EQ(f.lblNumer, "dla pociągu nr _");
    }
    EXPECT_FALSE(s.BlokOgrWidoczny());
    EXPECT_EQ(s.btnOgraniczenia, "Ograniczenia >>");
    EXPECT_EQ(s.cbPoOtrzymaniu.Items, (std::vector<std::string>{"sygn. „Nakaz jazdy”", "tylko tego rozkazu"}));
    EXPECT_EQ(s.cbPoOtrzymaniu.ItemIndex, 0);
    EXPECT_FALSE(s.rbWjazd) << "wyjazd selected";
    EXPECT_EQ(n.cbNaPost.Items, (std::vector<std::string>{"stację", "p. odg."}));
    EXPECT_FALSE(n.rbKierWjazd);
}

// Each click flips the block and shifts every foot position by the same amount, so N goes from 601
// to 705 and a second click brings it back exactly. A control left out of the shift would end up
// overlapping the block or the strip.
TEST(MRozFormy, TheRestrictionBlockMovesTheFootBy104Pixels)
{
    TFormRozN n;
    n.btnOgraniczeniaClick();
    EXPECT_TRUE(n.BlokOgrWidoczny());
    EXPECT_EQ(n.btnOgraniczenia, "Ograniczenia <<");
    EXPECT_EQ(n.ClientHeight, 705);
    EXPECT_EQ(n.lblPostGodzTop, 608);
    EXPECT_EQ(n.lblDyzurnyTop, 624);
    EXPECT_EQ(n.btnOKTop, 656);
    EXPECT_EQ(n.imgPasekTop, 688);
    n.btnOgraniczeniaClick();
    EXPECT_FALSE(n.BlokOgrWidoczny());
    EXPECT_EQ(n.ClientHeight, 601);
    EXPECT_EQ(n.imgPasekTop, 584);
}

TEST(MRozFormy, PreparingForEditingOrViewing)
{
    // Viewing leaves a single button, so OK becomes "Zamknij" and moves from 72 to 104 while the
    // cancel button is hidden.
    TFormRozS s;
    s.Przygotuj(true, false);
    EXPECT_TRUE(s.TylkoOdczyt);
    EXPECT_EQ(s.btnOK, "Zamknij");
    EXPECT_EQ(s.btnOKLeft, 104);
    EXPECT_FALSE(s.btnAnulujVisible);
    EXPECT_EQ(s.chkManewrZaW5Napis, "manewr na szlak, do kilometra:");
    s.btnOgraniczeniaClick();
    EXPECT_TRUE(s.BlokOgrWidoczny()) << "the block still opens when viewing";

    TFormRozS w;
    w.Przygotuj(false, true);
    EXPECT_FALSE(w.TylkoOdczyt);
    EXPECT_EQ(w.btnOK, "OK");
    EXPECT_EQ(w.btnOKLeft, 72);
    EXPECT_TRUE(w.btnAnulujVisible);
    EXPECT_EQ(w.chkManewrZaW5Napis, "manewr za W5, do kilometra:");

    TFormRozN n;
    n.Przygotuj(false, true);
    EXPECT_EQ(n.cbPoOtrzymaniuSzl.Items,
              (std::vector<std::string>{"„Sz” na Tz z lewej", "„Sz” na Tz z prawej", "„Sz” na os.u. z lewej",
                                        "„Sz” na os.u. z prawej", "rozkazu szczeg. „N”", "tel. pol. dyżurnego"}));
    // The same form is prepared a second time on purpose: without emptying, the three new entries
    // would follow the six old ones.
    n.Przygotuj(true, false);
    EXPECT_EQ(n.cbPoOtrzymaniuSzl.Items, (std::vector<std::string>{"„Sz” z lewej str. toru",
                                                                   "„Sz” z prawej str. toru", "rozkazu pisemn. „N”"}))
        << "the list is emptied first";
}

TEST(MRozFormy, ButtonsAndMemo)
{
    TFormRozO o;
    o.btnOKClick();
    EXPECT_TRUE(o.Zatwierdzono());
    EXPECT_TRUE(o.Zamknieta());
    // Cancelling after OK takes the confirmation back, so the last button pressed decides what
    // Zatwierdzono reports.
    o.btnAnulujClick();
    EXPECT_FALSE(o.Zatwierdzono());

    // Leaving the memo turns each CR LF pair into one space and then drops a single trailing
    // space: "a\r\n\r\nb\r\n" becomes "a  b " and then "a  b". A lone LF stays as it is.
    struct {
        const char* przed;
        const char* po;
    } const przypadki[] = {
        {"a\r\nb ", "a b"},
        {"a\r\n\r\nb\r\n", "a  b"},
        {"a  ", "a "},
        {"a\nb", "a\nb"},
        {"", ""},
    };
    for (const auto& p : przypadki) {
        o.memInne = p.przed;
        o.memInneExit();
        EXPECT_EQ(o.memInne, p.po) << p.przed;
    }
}

TEST(MRozFormy, DropDownChoices)
{
    TFormRozLista l;
    l.Items = {"a", "b", "c"};
    l.Wybierz(2);
    EXPECT_EQ(l.ItemIndex, 2);
    EXPECT_EQ(l.Bajt(), 2);
    // The list has indexes 0 to 2, so 3 clears the selection. Bajt then gives 0, the same byte as
    // for the first item, so the byte alone cannot tell the two apart.
    l.Wybierz(3);
    EXPECT_EQ(l.ItemIndex, -1);
    EXPECT_EQ(l.Bajt(), 0);
}

}  // namespace mroz_formy_test
