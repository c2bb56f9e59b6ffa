// The dispatcher-support screen by version year and by size: the controls
// shown, moved, renamed and recoloured, the legend window's entries, and
// the layout that follows the window's size.

#include <algorithm>
#include <string>
#include <vector>

#include "timetable/swdr_forma.h"

namespace {


// Only the Visible flag changes here. A hidden control keeps its place and height, so callers that
// want the room back lower a Height themselves.
void Ukryj(TSWDRUklad& U, std::initializer_list<const char*> Nazwy)
{
    for (const char* n : Nazwy) U[n].Visible = false;
}

// An entry of the legend window: its sample and lines.
void Przesun(TSWDRUklad& U, const std::string& N, int32_t Dy, bool Pokaz)
{
    // For N = "ZKier" the names are lblLZKier, lblZKier1, lblZKier2 and lblZKier3.
    for (const std::string& n : {"lblL" + N, "lbl" + N + "1", "lbl" + N + "2", "lbl" + N + "3"}) {
        // Entries have different numbers of lines, so names the layout lacks are passed over
        // before U[n] is used.
        if (!U.Ma(n)) continue;
        U[n].Top += Dy;
        // False does not hide anything: a line that was invisible moves along and stays invisible.
        if (Pokaz) U[n].Visible = true;
    }
}

}  // namespace

// Many steps are relative (+=, -=), so this must run once on a fresh layout; a second run would
// shift the same controls again. FormResize later builds on the Top, Height and Visible values
// left here.
void TFormSWDR::UstawWersjeUklad()
{
    const int32_t rok = RokWersji;
    TSWDRUklad& u = Uklad;
    // The list page.
    if (rok < 2010) {
        // These positions and the captions below equal the widest row of the table in FormResize.
        // That table is applied from 2010 on, so for older years the values set here stay.
        for (const char* n : {"lblLRezygn", "lblLOdwolanie"}) u[n].Left = 496;
        for (const char* n : {"lblRezygn1", "lblOdwolanie1"}) u[n].Left = 520;
        for (const char* n : {"lblRezygn2", "lblOdwolanie2"}) u[n].Left = 526;
        u["lblWprCzas1"].Caption = "- Wprowadzenie czasu przejazdu";
        u["lblPrzesylki"].Caption = "- Przesyłki nadzwyczajne i niebezpieczne";
        u["lblRezygn1"].Caption = "- Rezygnacja z trasy przez przewoźnika";
        u["lblOdwolanie1"].Caption = "- Odwołanie pociągu w zamknięciu";
        Ukryj(u, {"lblLPMRozl", "lblLUwagi", "lblRozliczenie1", "lblRozliczenie2", "lblPosiadaUwagi1", "lblPosiadaUwagi2"});
        // FormResize computes the grid's height from its Top, so moving it up by 48 also makes it
        // 48 pixels taller.
        u["sgWykaz"].Top -= 48;
        u["gbNumerFiltr"].Left = 711;
        u["gbNumerFiltr"].Top = u["gbPociagi"].Top;
        u["gbPotwierdzenie"].Height += 4;
        u["gbPociagi"].Height += 4;
        u["gbNumerFiltr"].Height -= 4;
        u["edtNumerFiltr"].Top -= 1;
        u["sbNumerFiltr"].Top -= 1;
        u["gbUwagiEksp"].Visible = false;
    }
    if (rok < 2011) {
        Ukryj(u, {"lblWstega", "lblWPrzyj", "lblWPrzyj1", "lblWOdj", "lblWOdj1", "lblWPrzejazd", "lblWPrzejazd1",
                  "lblWPostoj", "lblPostoj1", "lblPostoj2"});
        u["pnlLegendaWykaz"].Height -= 28;
        u["sbDodajGodz"].Visible = false;
        // FormResize subtracts this height whether or not the button is visible; without the zero
        // a hidden button would leave an empty strip.
        u["sbDodajGodz"].Height = 0;
    }
    if (rok < 2013) {
        u["pnlZegarSWDR"].Visible = false;
    } else {
        u["sbDodajGodz"].Caption = "Wprowadzanie godzin";
        // From 2013 the button keeps this width; for 2011 and 2012 FormResize stretches it to the
        // grid's width.
        u["sbDodajGodz"].Width = 210;
    }
    if (rok >= 2014) {
        u["pnlLegendaWykaz"].Visible = false;
        // The hidden panel still counts in FormResize, so its height drops to 1 and the grid takes
        // over the room.
        u["pnlLegendaWykaz"].Height = 1;
        u["sbOpisOznaczen"].Visible = true;
    }
    if (rok >= 2015) u["chkTN"].Visible = true;
    if (rok >= 2016) {
        u["gbUwagiWl"].Visible = true;
        // The filter box is placed from the right edge of gbUwagiWl, so a change to that box's
        // position or width moves it too.
        u["gbNumerFiltr"].Left = u["gbUwagiWl"].Right() + 7;
        // FormResize reads this flag to decide whether the clock must clear chkDaty or gbPociagi.
        u["gbInfoDod"].Visible = true;
        u["chkDaty"].Visible = true;
    }

    // The legend window.
    TSWDRUklad& l = Legenda;
    if (rok < 2015) Ukryj(l, {"lblLZKier", "lblZKier1", "lblZKier2"});
    if (rok >= 2016) {
        // The window and its colour group grow by the same 108 pixels that the two other groups
        // move down, which keeps the distances between them.
        l["Okno"].Height += 108;
        l["gbKolory"].Height += 108;
        l["gbWstega"].Top += 108;
        l["gbTypPostoju"].Top += 108;
        // The shifts come in opposite pairs (51, 136 and 48), so a changed offset needs its
        // partner changed as well.
        Przesun(l, "Skomunikowanie", -51, true);
        Przesun(l, "ZKier", 51, false);
        Przesun(l, "Urzadzenie", 0, true);
        Przesun(l, "WprCzas", 136, false);
        l["lblWprCzas1"].Caption = "- Czas przejazdu";
        l["lblWprCzas2"].Caption = "potwierdzony przez";
        // Przesun was called with false for this entry, so its third line has to be shown
        // separately.
        l["lblWprCzas3"].Visible = true;
        Przesun(l, "Uwagi", -136, false);
        Przesun(l, "ISEDR", 0, true);
        // 13421823 is 0xCCCCFF; with red in the lowest byte this is a pale red.
        l["lblLPostoj"].Tlo = 13421823;
        Przesun(l, "Prognoza", -48, true);
        Przesun(l, "TypPost", 48, false);
    }
    if (rok >= 2019) {
        l["lblRamkaNr1"].Kolor = 0x0000FF;
        l["lblRamkaNrT1"].Caption = "- Pociągi intermodalne z";
        l["lblRamkaNrT2"].Caption = "prędkościami pasażerskimi do";
        l["lblRamkaNrT3"].Caption = "120 km/h";
        l["lblRamkaNrT3"].Visible = true;
        Przesun(l, "Przewoznik", 0, true);
    }

    // The route page.
    if (rok < 2011) {
        u["pnlLegendaTrasa"].Visible = false;
        // The route grid's height is what this panel leaves, so the hidden legend is also reduced
        // to one pixel.
        u["pnlLegendaTrasa"].Height = 1;
        for (const char* n : {"lblTrasaOpisPoc", "lblTrasaOpisRel"}) {
            u[n].Kolor = 0x800080;
            u[n].Pogrubiona = true;
            u[n].Kursywa = true;
        }
    }

    // Dark platform colours: the captions turn sky blue.
    const TColor przycisk = ColorToRGB(KolorPrzyciskuPlatformy);
    // The mean of the three channels decides. Dividing by 3.0 keeps the fraction: a sum of 288
    // gives 96.0 and counts as dark, 289 gives 96.33 and does not.
    if ((GetRValue(przycisk) + GetGValue(przycisk) + GetBValue(przycisk)) / 3.0 <= 96.0) {
        for (const char* n : {"lblNumer", "lblNazwa", "lblRodzaj", "lblPrzewoznik", "lblTyp", "lblStPocz", "lblInfoDod",
                              "lblLadunek", "lblUwagi", "lblStKonc", "lblRodzajRJ", "lblLegenda", "lblWstega",
                              "lblTrasaLegenda", "lblCzasPobr", "lblInfoDodZ", "lblInfoDodDo", "lblInfoDodP"}) {
            u[n].Kolor = TFormSWDR::kBlekit;
        }
        // This must follow the route page block above, which gives the same two labels the darker
        // 0x800080 before 2011.
        for (const char* n : {"lblTrasaOpisPoc", "lblTrasaOpisRel"}) u[n].Kolor = rok < 2011 ? 0xFF80FF : TFormSWDR::kBlekit;
        // The dialog's colours start at -1, meaning the labels' own; they are replaced only on a
        // dark platform.
        WprCzas.KolorNumerRelacja = 12639424;
        WprCzas.KolorWierszy = TFormSWDR::kBlekit;
    }
}

void TFormSWDR::FormResize(int32_t W, int32_t H, int32_t C, int32_t P, int32_t Pasek)
{
    TSWDRUklad& u = Uklad;
    TSWDRKontrolka& siatka = u["sgWykaz"];
    TSWDRKontrolka& legenda = u["pnlLegendaWykaz"];
    TSWDRKontrolka& dodaj = u["sbDodajGodz"];
    u["bvlGora"].Width = W;
    siatka.Width = W;
    // The grid takes what the legend and the button leave. With H = 700, Top = 180, a legend of 60
    // and a button of 25 it gets 435, and the three stacked parts end exactly at 700.
    siatka.Height = H - siatka.Top - legenda.Height - dodaj.Height;
    // The last column fills what the others leave, at least 166 pixels.
    std::vector<int32_t>& szer = SiatkaWykazu.Szerokosci;
    if (!szer.empty()) {
        int32_t inne = 0;
        for (std::size_t i = 0; i + 1 < szer.size(); ++i) inne += szer[i];
        // With a grid of 1000, Pasek = 17 and the other columns taking 700, the last one gets 283;
        // if they take 900, only 83 would remain and it gets 166.
        const int32_t ostatnia = std::max(166, siatka.Width - Pasek - inne);
        if (szer.back() != ostatnia) szer.back() = ostatnia;
    }
    // The grid's height must be final here, because the legend hangs on its bottom edge and the
    // button below on the legend's.
    legenda.Top = siatka.Bottom();
    legenda.Width = siatka.Width;
    if (RokWersji >= 2013) {
        TSWDRKontrolka& zegar = u["pnlZegarSWDR"];
        const int32_t r = (u["gbInfoDod"].Visible ? u["chkDaty"].Right() : u["gbPociagi"].Right()) + 7;
        // The gap between the two conditions stops the clock from flickering between sizes. With r
        // = 800 it shrinks when C is below 1019 and grows back only above 1023; between them it
        // keeps its size.
        if (C - 215 < r + 4 && zegar.Width > 116) {
            zegar.Width = 116;
            zegar.Rozmiar = 20;
        } else if (r + 8 < C - 215 && zegar.Width < 215) {
            zegar.Width = 215;
            zegar.Rozmiar = 40;
        }
        // Placed after the width is settled, so the clock's right edge stays at W in both sizes.
        zegar.Left = W - zegar.Width;
    }
    if (RokWersji >= 2011) {
        if (RokWersji < 2013) dodaj.Width = siatka.Width;
        dodaj.Top = legenda.Bottom();
    }
    if (RokWersji >= 2010) {
        struct TProg {
            int32_t Probki, Teksty, Drugie, PMRozl, Rozl1, Rozl2;
            const char* WprCzas;
            const char* Przesylki;
            const char* Rezygn;
            const char* Odwolanie;
        };
        static const TProg kProgi[] = {
            {416, 440, 446, 592, 640, 646, "- Wpr. czasu przejazdu", "- Przesyłki nadzw. i nieb.",
             "- Rezygn. z trasy przez przew.", "- Odwołanie pociągu w zamkn."},
            {456, 480, 486, 672, 720, 726, "- Wprowadz. czasu przejazdu", "- Przesyłki nadzwycz. i niebezp.",
             "- Rezygn. z trasy przez przewoźnika", "- Odwołanie pociągu w zamknięciu"},
            {496, 520, 526, 752, 800, 806, "- Wprowadzenie czasu przejazdu", "- Przesyłki nadzwyczajne i niebezpieczne",
             "- Rezygnacja z trasy przez przewoźnika", "- Odwołanie pociągu w zamknięciu"},
        };
        // P = 863 picks the first row, 864 the second and 944 the third; each row spreads the
        // columns wider and shortens the captions less.
        const TProg& p = kProgi[P < 864 ? 0 : P < 944 ? 1 : 2];
        for (const char* n : {"lblLRezygn", "lblLOdwolanie"}) u[n].Left = p.Probki;
        for (const char* n : {"lblRezygn1", "lblOdwolanie1"}) u[n].Left = p.Teksty;
        for (const char* n : {"lblRezygn2", "lblOdwolanie2"}) u[n].Left = p.Drugie;
        for (const char* n : {"lblLPMRozl", "lblLUwagi"}) u[n].Left = p.PMRozl;
        for (const char* n : {"lblRozliczenie1", "lblPosiadaUwagi1"}) u[n].Left = p.Rozl1;
        for (const char* n : {"lblRozliczenie2", "lblPosiadaUwagi2"}) u[n].Left = p.Rozl2;
        u["lblWprCzas1"].Caption = p.WprCzas;
        u["lblPrzesylki"].Caption = p.Przesylki;
        u["lblRezygn1"].Caption = p.Rezygn;
        u["lblOdwolanie1"].Caption = p.Odwolanie;
    }
    TSWDRKontrolka& zapisano = u["pnlZapisano"];
    zapisano.Left = (C - zapisano.Width) / 2;
    // Centred over the grid, hence the grid's Top is added to the half difference of the heights.
    zapisano.Top = (siatka.Height - zapisano.Height) / 2 + siatka.Top;
    TSWDRKontrolka& trasa = u["sgTrasa"];
    TSWDRKontrolka& legendaTrasy = u["pnlLegendaTrasa"];
    trasa.Width = W;
    trasa.Height = H - legendaTrasy.Height - 23;
    legendaTrasy.Top = trasa.Bottom();
    legendaTrasy.Width = W;
    // Called last, when all positions are final.
    Zmieniono();
}
