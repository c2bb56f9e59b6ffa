// The dispatcher-support screen by version year (controls shown, moved,
// renamed; the legend window's entries; the route page; dark platform
// colours) and by size (the last list column, the clock, the legend texts
// at 864 and 944 pixels, the saved panel, the route grid).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "timetable/swdr_forma.h"

namespace swdr_wersje_test {

class SWDRWersje : public ::testing::Test {
protected:
    // Builds a new screen and applies the year to it, so no control keeps a position from another
    // year. The previous screen is destroyed, which ends the references taken from it: u9 is
    // unusable once Ekran(2010) has run.
    TFormSWDR& Ekran(int32_t Rok)
    {
        f = std::make_unique<TFormSWDR>();
        f->RokWersji = Rok;
        // The year must be set first, as the positions, captions and visibility are chosen from it
        // in this call.
        f->UstawWersje();
        return *f;
    }
    std::unique_ptr<TFormSWDR> f;
};

TEST_F(SWDRWersje, TheListPageByYear)
{
    const TSWDRUklad& u9 = Ekran(2009).Uklad;
    EXPECT_EQ(u9["sgWykaz"].Top, 60) << "48 pixels up";
    EXPECT_EQ(u9["gbNumerFiltr"].Left, 711);
    EXPECT_EQ(u9["gbNumerFiltr"].Top, u9["gbPociagi"].Top);
    EXPECT_EQ(u9["gbNumerFiltr"].Height, 36) << "4 pixels lower";
    EXPECT_EQ(u9["gbPociagi"].Height, 56) << "4 pixels higher";
    EXPECT_LE(u9["gbPociagi"].Bottom(), u9["sgWykaz"].Top) << "the filters stay above the list";
    EXPECT_EQ(u9["edtNumerFiltr"].Top, 15);
    EXPECT_FALSE(u9["gbUwagiEksp"].Visible);
    EXPECT_EQ(u9["lblLRezygn"].Left, 496);
    EXPECT_EQ(u9["lblOdwolanie2"].Left, 526);
    EXPECT_EQ(u9["lblWprCzas1"].Caption, "- Wprowadzenie czasu przejazdu");
    EXPECT_EQ(u9["lblPrzesylki"].Caption, "- Przesyłki nadzwyczajne i niebezpieczne");
    EXPECT_FALSE(u9["lblLPMRozl"].Visible);
    EXPECT_FALSE(u9["lblPosiadaUwagi2"].Visible);
    EXPECT_FALSE(u9["lblWstega"].Visible);
    EXPECT_FALSE(u9["lblPostoj2"].Visible);
    EXPECT_EQ(u9["pnlLegendaWykaz"].Height, 64);
    EXPECT_FALSE(u9["sbDodajGodz"].Visible);
    EXPECT_EQ(u9["sbDodajGodz"].Height, 0);
    EXPECT_FALSE(u9["pnlZegarSWDR"].Visible);
    EXPECT_FALSE(u9["sbOpisOznaczen"].Visible);

    const TSWDRUklad& u10 = Ekran(2010).Uklad;
    EXPECT_EQ(u10["sgWykaz"].Top, 108);
    EXPECT_TRUE(u10["gbUwagiEksp"].Visible);
    EXPECT_TRUE(u10["lblLPMRozl"].Visible);
    EXPECT_FALSE(u10["lblWstega"].Visible);

    const TSWDRUklad& u13 = Ekran(2013).Uklad;
    EXPECT_TRUE(u13["lblWstega"].Visible);
    EXPECT_EQ(u13["pnlLegendaWykaz"].Height, 92);
    EXPECT_TRUE(u13["pnlZegarSWDR"].Visible);
    EXPECT_EQ(u13["sbDodajGodz"].Caption, "Wprowadzanie godzin");
    EXPECT_EQ(u13["sbDodajGodz"].Width, 210);
    EXPECT_FALSE(u13["chkTN"].Visible);

    const TSWDRUklad& u14 = Ekran(2014).Uklad;
    EXPECT_FALSE(u14["pnlLegendaWykaz"].Visible);
    // Hidden from 2014 but still one pixel high; the list's height in the size test below
    // subtracts that pixel too.
    EXPECT_EQ(u14["pnlLegendaWykaz"].Height, 1);
    EXPECT_TRUE(u14["sbOpisOznaczen"].Visible);
    EXPECT_TRUE(Ekran(2015).Uklad["chkTN"].Visible);
    EXPECT_FALSE(Ekran(2015).Uklad["gbUwagiWl"].Visible);

    const TSWDRUklad& u16 = Ekran(2016).Uklad;
    EXPECT_TRUE(u16["gbUwagiWl"].Visible);
    EXPECT_EQ(u16["gbNumerFiltr"].Left, u16["gbUwagiWl"].Right() + 7);
    EXPECT_TRUE(u16["gbInfoDod"].Visible);
    EXPECT_TRUE(u16["chkDaty"].Visible);
    // f is the 2016 screen here, the last one built by Ekran().
    EXPECT_TRUE(f->WprCzas.Rozszerzony) << "the dialog's extended layout from 2016";
}

TEST_F(SWDRWersje, TheLegendWindowByYear)
{
    const TSWDRUklad& l14 = Ekran(2014).Legenda;
    EXPECT_EQ(l14["Okno"].Caption, "Legenda");
    EXPECT_EQ(l14["Okno"].Width, 673);
    EXPECT_EQ(l14["Okno"].Height, 401);
    EXPECT_FALSE(l14["lblLZKier"].Visible) << "before 2015";
    EXPECT_FALSE(l14["lblZKier2"].Visible);
    EXPECT_EQ(l14["gbWstega"].Caption, "Kolor paska zaznaczenia - tzw. \"wstęga\"");
    // This call replaces the 2014 screen, so it has to come after the last use of l14.
    EXPECT_TRUE(Ekran(2015).Legenda["lblLZKier"].Visible);

    const TSWDRUklad& l16 = Ekran(2016).Legenda;
    EXPECT_EQ(l16["Okno"].Height, 509);
    EXPECT_EQ(l16["gbKolory"].Height, 344);
    EXPECT_EQ(l16["gbWstega"].Top, 358);
    EXPECT_EQ(l16["gbTypPostoju"].Top, 358);
    EXPECT_TRUE(l16["lblLSkomunikowanie"].Visible);
    EXPECT_EQ(l16["lblLSkomunikowanie"].Top, 156);
    EXPECT_EQ(l16["lblSkomunikowanie2"].Top, 168);
    EXPECT_EQ(l16["lblLZKier"].Top, 224);
    EXPECT_TRUE(l16["lblLUrzadzenie"].Visible);
    EXPECT_EQ(l16["lblLWprCzas"].Top, 207);
    EXPECT_EQ(l16["lblWprCzas1"].Caption, "- Czas przejazdu");
    // One legend text is spread over three labels, one for each line, so its captions and the
    // visibility of the last label have to be checked together.
    EXPECT_EQ(l16["lblWprCzas2"].Caption, "potwierdzony przez");
    EXPECT_TRUE(l16["lblWprCzas3"].Visible);
    EXPECT_EQ(l16["lblWprCzas3"].Caption, "dyspozytora");
    EXPECT_EQ(l16["lblLUwagi"].Top, 71);
    EXPECT_TRUE(l16["lblLISEDR"].Visible);
    EXPECT_EQ(l16["lblLPostoj"].Tlo, 0xCCCCFF);
    EXPECT_TRUE(l16["lblLPrognoza"].Visible);
    EXPECT_EQ(l16["lblLPrognoza"].Top, 122);
    EXPECT_EQ(l16["lblLTypPost"].Top, 190);
    EXPECT_FALSE(l16["lblLPrzewoznik"].Visible);
    EXPECT_EQ(l16["lblRamkaNr1"].Kolor, 0x00FF00);

    const TSWDRUklad& l19 = Ekran(2019).Legenda;
    EXPECT_EQ(l19["lblRamkaNr1"].Kolor, 0x0000FF);
    EXPECT_EQ(l19["lblRamkaNrT1"].Caption, "- Pociągi intermodalne z");
    EXPECT_EQ(l19["lblRamkaNrT2"].Caption, "prędkościami pasażerskimi do");
    EXPECT_TRUE(l19["lblRamkaNrT3"].Visible);
    EXPECT_EQ(l19["lblRamkaNrT3"].Caption, "120 km/h");
    EXPECT_TRUE(l19["lblLPrzewoznik"].Visible);
    EXPECT_EQ(l19["lblLPrzewoznik"].Tlo, 0x00FFFF);
}

TEST_F(SWDRWersje, TheRoutePageAndDarkPlatformColours)
{
    const TSWDRUklad& u = Ekran(2010).Uklad;
    EXPECT_FALSE(u["pnlLegendaTrasa"].Visible);
    EXPECT_EQ(u["pnlLegendaTrasa"].Height, 1);
    EXPECT_EQ(u["lblTrasaOpisPoc"].Kolor, 0x800080);
    EXPECT_TRUE(u["lblTrasaOpisPoc"].Pogrubiona);
    EXPECT_TRUE(u["lblTrasaOpisRel"].Kursywa);
    // -1 is the value of a label with no colour chosen for it; a light button face leaves it so,
    // as the end of this test shows.
    EXPECT_EQ(u["lblNumer"].Kolor, -1);
    EXPECT_TRUE(Ekran(2011).Uklad["pnlLegendaTrasa"].Visible);
    // A dark button face (mean 64): light captions.
    for (const int32_t rok : {2010, 2016}) {
        f = std::make_unique<TFormSWDR>();
        f->RokWersji = rok;
        // The face colour has to be known before UstawWersje() picks the captions' colours, so
        // Ekran() cannot be used here. The mean of 40, 64 and 88 is 64, which counts as dark.
        f->KolorPrzyciskuPlatformy = RGBToColor(40, 64, 88);
        f->UstawWersje();
        EXPECT_EQ(f->Uklad["lblNumer"].Kolor, 15780518);
        EXPECT_EQ(f->Uklad["lblInfoDodP"].Kolor, 15780518);
        // In 2010 this label has a colour of its own, so on a dark face it gets its own light
        // variant; in 2016 it takes the common one.
        EXPECT_EQ(f->Uklad["lblTrasaOpisPoc"].Kolor, rok < 2011 ? 0xFF80FF : 15780518);
        EXPECT_EQ(f->WprCzas.KolorNumerRelacja, 12639424);
        EXPECT_EQ(f->WprCzas.KolorWierszy, 15780518);
    }
    f->KolorPrzyciskuPlatformy = RGBToColor(97, 97, 97);
    f = std::make_unique<TFormSWDR>();
    // A mean of 97 counts as light already, so the limit between dark and light lies above 64 and
    // not above 97.
    f->KolorPrzyciskuPlatformy = RGBToColor(97, 97, 97);
    f->UstawWersje();
    EXPECT_EQ(f->Uklad["lblNumer"].Kolor, -1);
}

TEST_F(SWDRWersje, TheLayoutFollowsTheWindowsSize)
{
    TFormSWDR& e = Ekran(2016);
    e.FormResize(775, 455, 783, 783, 17);
    // A reference to the screen's own layout, so it shows the result of each later FormResize()
    // without being fetched again.
    const TSWDRUklad& u = e.Uklad;
    EXPECT_EQ(u["sgWykaz"].Width, 775);
    // The list gets the given height less its own top, the one-pixel hidden legend and the button:
    // 455 - 108 - 1 - 25 = 321.
    EXPECT_EQ(u["sgWykaz"].Height, 455 - 108 - 1 - 25);
    EXPECT_EQ(u["pnlLegendaWykaz"].Top, u["sgWykaz"].Bottom());
    EXPECT_EQ(u["sbDodajGodz"].Top, u["pnlLegendaWykaz"].Bottom());
    // The carrier's column: at least 166 even when the others fill the grid.
    EXPECT_EQ(e.SiatkaWykazu.Szerokosci.back(), 166);
    e.FormResize(2000, 455, 2008, 2008, 17);
    int32_t inne = 0;
    for (std::size_t i = 0; i + 1 < e.SiatkaWykazu.Szerokosci.size(); ++i) inne += e.SiatkaWykazu.Szerokosci[i];
    // With room to spare, the last column takes what the other columns and the 17 pixels passed to
    // FormResize() leave of the width.
    EXPECT_EQ(e.SiatkaWykazu.Szerokosci.back(), 2000 - 17 - inne);
    // The clock: 215 wide where it fits right of "Prezentuj daty", else 116.
    EXPECT_EQ(u["pnlZegarSWDR"].Width, 215);
    EXPECT_EQ(u["pnlZegarSWDR"].Rozmiar, 40);
    EXPECT_EQ(u["pnlZegarSWDR"].Left, 2000 - 215);
    e.FormResize(775, 455, 783, 783, 17);
    EXPECT_EQ(u["pnlZegarSWDR"].Width, 116);
    EXPECT_EQ(u["pnlZegarSWDR"].Rozmiar, 20);
    EXPECT_EQ(u["pnlZegarSWDR"].Left, 775 - 116);
    const int32_t r = u["chkDaty"].Right() + 7;
    // Widening to this point keeps the narrow clock, and one pixel more brings the wide one.
    // Between the limits the clock's present width decides, so the call with 783 above, which made
    // it narrow, is part of this check.
    e.FormResize(775, 455, r + 8 + 215, 783, 17);
    EXPECT_EQ(u["pnlZegarSWDR"].Width, 116) << "between the two limits it stays";
    e.FormResize(775, 455, r + 9 + 215, 783, 17);
    EXPECT_EQ(u["pnlZegarSWDR"].Width, 215);
    // The list page's legend texts by the page control's width.
    const struct {
        // P is the page control's width. The rows take both sides of each limit, 863 and 864, then
        // 943 and 944. At each limit the first three columns move by 40 pixels and PMRozl by 80:
        // 416, 456, 496 against 592, 672, 752.
        int32_t P;
        int32_t Probki, Teksty, Drugie, PMRozl;
        const char* WprCzas;
        const char* Rezygn;
    } progi[] = {{863, 416, 440, 446, 592, "- Wpr. czasu przejazdu", "- Rezygn. z trasy przez przew."},
                 {864, 456, 480, 486, 672, "- Wprowadz. czasu przejazdu", "- Rezygn. z trasy przez przewoźnika"},
                 {943, 456, 480, 486, 672, "- Wprowadz. czasu przejazdu", "- Rezygn. z trasy przez przewoźnika"},
                 {944, 496, 520, 526, 752, "- Wprowadzenie czasu przejazdu", "- Rezygnacja z trasy przez przewoźnika"}};
    for (const auto& p : progi) {
        // Only the page width changes, on the same screen, so the positions must be set anew from
        // it and not added to those of the pass before.
        e.FormResize(775, 455, 783, p.P, 17);
        EXPECT_EQ(u["lblLRezygn"].Left, p.Probki) << p.P;
        EXPECT_EQ(u["lblOdwolanie1"].Left, p.Teksty) << p.P;
        EXPECT_EQ(u["lblRezygn2"].Left, p.Drugie) << p.P;
        EXPECT_EQ(u["lblLUwagi"].Left, p.PMRozl) << p.P;
        EXPECT_EQ(u["lblWprCzas1"].Caption, p.WprCzas) << p.P;
        EXPECT_EQ(u["lblRezygn1"].Caption, p.Rezygn) << p.P;
    }
    EXPECT_EQ(u["lblPrzesylki"].Caption, "- Przesyłki nadzwyczajne i niebezpieczne");
    // The saved panel in the grid's middle; the route grid.
    e.FormResize(775, 455, 783, 783, 17);
    // Integer halves: (783 - 160) / 2 is 311. Vertically the panel is centred in the list's height
    // and then moved down by the list's top: (321 - 41) / 2 + 108 = 248.
    EXPECT_EQ(u["pnlZapisano"].Left, (783 - 160) / 2);
    EXPECT_EQ(u["pnlZapisano"].Top, (u["sgWykaz"].Height - 41) / 2 + 108);
    EXPECT_EQ(u["sgTrasa"].Width, 775);
    EXPECT_EQ(u["sgTrasa"].Height, 455 - 24 - 23);
    EXPECT_EQ(u["pnlLegendaTrasa"].Top, u["sgTrasa"].Bottom());
    // 2011-2012: the button as wide as the grid.
    TFormSWDR& s = Ekran(2012);
    // Ekran(2012) above has ended e and u, so only s may be used from here.
    s.FormResize(900, 455, 908, 908, 17);
    EXPECT_EQ(s.Uklad["sbDodajGodz"].Width, 900);
    EXPECT_EQ(s.Uklad["sbDodajGodz"].Top, s.Uklad["pnlLegendaWykaz"].Bottom());
    EXPECT_FALSE(s.Uklad["pnlZegarSWDR"].Visible);
}

}  // namespace swdr_wersje_test
