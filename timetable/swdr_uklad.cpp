// The designed layout of the dispatcher-support screen and its legend.

#include "timetable/swdr_uklad.h"

#include <string>
#include <vector>

#include "core/colors.h"
#include "timetable/swdr_forma.h"

namespace {

constexpr TColor kFioletowy = 0x800080;  // purple
// In the $BBGGRR order the low byte is red, so 0x000080 is a dark red and not a dark blue;
// 0x808000 below likewise mixes blue and green.
constexpr TColor kBordowy = 0x000080;    // maroon
constexpr TColor kMorski = 0x808000;     // teal
constexpr TColor kZielonyPieniadz = 0xC0DCC0;  // money green

// Collects a layout under construction in U. Names are the only keys and the map is flat, with no
// record of a control's parent, so a name must be unique across all pages and groups of one
// layout.
struct TProjekt {
    TSWDRUklad U;
    // Fills only place, caption and visibility; colours stay -1 (the control's own), font size 0
    // and the style flags false. Callers that need more set it afterwards through U[name].
    void K(const std::string& Nazwa, int32_t L, int32_t T, int32_t W, int32_t H, std::string Caption = {},
           bool Visible = true)
    {
        TSWDRKontrolka k;
        k.Left = L;
        k.Top = T;
        k.Width = W;
        k.Height = H;
        k.Caption = std::move(Caption);
        k.Visible = Visible;
        // Dodaj assigns the whole record, so adding a name twice replaces the first entry,
        // together with any colour or font set on it in between.
        U.Dodaj(Nazwa, k);
    }
    // A coloured sample label.
    void Probka(const std::string& Nazwa, int32_t L, int32_t T, int32_t W, std::string Caption, TColor Tlo,
                TColor Tekst = 0, bool Pogrubiona = false, bool Visible = true)
    {
        // Must come before the U[Nazwa] lines: the lookup uses at(), which throws
        // std::out_of_range for a name not yet added.
        K(Nazwa, L, T, W, 14, std::move(Caption), Visible);
        U[Nazwa].Tlo = Tlo;
        // An omitted Tekst stores 0, an explicit black, and not the -1 that leaves the control its
        // own colour.
        U[Nazwa].Kolor = Tekst;
        U[Nazwa].Pogrubiona = Pogrubiona;
    }
};

}  // namespace

// Builds the layout of all pages in one map. Coordinates restart at each parent, so equal numbers
// in different sections don't mean that controls overlap.
TSWDRUklad ProjektEkranuSWDR()
{
    TProjekt p;
    // The list page.
    p.K("bvlGora", 0, 0, 775, 108);
    // The top: the station, the answer time and the legend button on the
    // left, the filters beside them and the clock at the right; below, the
    // remarks, the number filter and the extra information.
    p.K("cbStacja", 4, 4, 170, 24);
    // Ends at 178 + 100 = 278, the same right edge as edtCzasPobr (146 + 132), leaving 6 pixels
    // before gbPotwierdzenie at 284.
    p.K("sbOpisOznaczen", 178, 4, 100, 24, "Opis oznaczeń", false);
    p.K("lblCzasPobr", 4, 36, 142, 14, "czas pobrania danych z bazy");
    p.K("edtCzasPobr", 146, 32, 132, 22);
    p.K("pnlZegarSWDR", 560, 0, 215, 52, "00:00:00");
    p.U["pnlZegarSWDR"].Rozmiar = 40;
    p.K("gbPotwierdzenie", 284, 2, 170, 52, "Potwierdzenie przez dyspozytora");
    p.K("gbPociagi", 458, 2, 180, 52, "Pociągi");
    p.K("gbUwagiEksp", 4, 58, 150, 40, "Uwagi eksploatacyjne");
    // Shares its origin (158, 58) with gbNumerFiltr, so only one of the two can be visible unless
    // the other is moved first.
    p.K("gbUwagiWl", 158, 58, 150, 40, "Uwagi własne", false);
    p.K("gbNumerFiltr", 158, 58, 64, 40, "Nr pociągu");
    // Placed within gbNumerFiltr, not the page: the field takes 4 to 42 and the button 44 to 60 of
    // the group's 64 pixels.
    p.K("edtNumerFiltr", 4, 16, 38, 20);
    p.K("sbNumerFiltr", 44, 16, 16, 20);
    p.K("gbInfoDod", 383, 58, 290, 40, "Informacje dodatkowe", false);
    p.K("chkDaty", 677, 74, 94, 20, "Prezentuj daty", false);
    // The page is stacked without gaps: the top strip ends at 108, the list at 108 + 225 = 333,
    // the legend at 333 + 92 = 425 and the button at 450. A change to one height has to be carried
    // into every Top below it.
    p.K("sgWykaz", 0, 108, 775, 225);
    p.K("pnlLegendaWykaz", 0, 333, 775, 92);
    p.K("sbDodajGodz", 0, 425, 775, 25, "Dodaj godziny odjazdu i przyjazdu wskazanego pociągu");
    // Centred over the list: (775 - 160) / 2 gives 307, and 108 + (225 - 41) / 2 gives 200.
    p.K("pnlZapisano", 307, 200, 160, 41, "Zapisano");
    // The legend panel of the list page.
    p.K("lblLegenda", 4, 1, 60, 14, "Legenda:");
    p.U["lblLegenda"].Kolor = 0x800000;
    p.U["lblLegenda"].Pogrubiona = true;
    p.Probka("lblLK", 4, 16, 24, "K", kFioletowy, clWhite, true);
    p.K("lblK1", 32, 16, 90, 14, "- Kursuje");
    p.Probka("lblLNK", 4, 31, 24, "NK", kFioletowy, clWhite, true);
    p.K("lblNK1", 32, 31, 90, 14, "- Nie kursuje");
    p.Probka("lblLOpozn", 4, 46, 24, "+/-", kBordowy, clWhite, true);
    p.K("lblOpozn1", 32, 46, 90, 14, "- Opóźnienie");
    p.Probka("lblLWprCzas", 130, 16, 40, "Rodz.", clGray);
    // A two-line description is two controls, 12 pixels apart, the second indented by 6 (174, then
    // 180) to clear the leading dash. Both have to be moved or hidden together.
    p.K("lblWprCzas1", 174, 14, 236, 14, "- Wpr. czasu przejazdu");
    p.K("lblWprCzas2", 180, 26, 230, 14, "przez dyspozytora");
    p.Probka("lblLPrzesylki", 130, 42, 40, "Numer", clYellow);
    p.K("lblPrzesylki", 174, 42, 236, 14, "- Przesyłki nadzw. i nieb.");
    p.Probka("lblLRezygn", 416, 16, 20, "", clBlue);
    p.K("lblRezygn1", 440, 14, 210, 14, "- Rezygn. z trasy przez przew.");
    p.K("lblRezygn2", 446, 26, 164, 14, "(nie uruchamiać)");
    p.Probka("lblLOdwolanie", 416, 40, 20, "", kMorski);
    p.K("lblOdwolanie1", 440, 38, 210, 14, "- Odwołanie pociągu w zamkn.");
    p.K("lblOdwolanie2", 446, 50, 164, 14, "(nie uruchamiać)");
    p.Probka("lblLPMRozl", 592, 16, 40, "   +/-", kZielonyPieniadz);
    p.K("lblRozliczenie1", 640, 14, 160, 14, "- Pociąg objęty rozliczeniem");
    p.K("lblRozliczenie2", 646, 26, 154, 14, "z tytułu JAKOŚCI");
    p.Probka("lblLUwagi", 592, 40, 40, "    K", 6053119);
    p.K("lblPosiadaUwagi1", 640, 38, 160, 14, "- Pociąg posiada uwagi");
    p.K("lblPosiadaUwagi2", 646, 50, 154, 14, "eksploatacyjne");
    p.K("lblWstega", 4, 68, 50, 14, "Wstęga:");
    p.Probka("lblWPrzyj", 60, 68, 24, "", 0xFF00FF);
    p.K("lblWPrzyj1", 88, 68, 100, 14, "- Przyjazd poc.");
    p.Probka("lblWOdj", 190, 68, 24, "", 0x00FF00);
    p.K("lblWOdj1", 218, 68, 100, 14, "- Odjazd poc.");
    // Cyan, as 0xFFFF00 holds full blue and green in $BBGGRR order.
    p.Probka("lblWPrzejazd", 320, 68, 24, "", 0xFFFF00);
    p.K("lblWPrzejazd1", 348, 68, 200, 14, "- Przejazd poc. bez zatrzymania");
    p.Probka("lblWPostoj", 560, 68, 76, "Odjazd rzecz.", TFormSWDR::kBlekit);
    p.K("lblPostoj1", 640, 66, 170, 14, "- Wprowadzono postój dla poc.");
    p.K("lblPostoj2", 646, 78, 164, 14, "(POCIĄG STÓJ)");
    // The description page's captions and its last check box.
    const char* const podpisy[][2] = {{"lblNumer", "Numer pociągu"},
                                      {"lblNazwa", "Nazwa pociągu"},
                                      {"lblRodzaj", "Rodzaj pociągu"},
                                      {"lblPrzewoznik", "Przewoźnik"},
                                      {"lblTyp", "Typ pociągu"},
                                      {"lblStPocz", "Stacja początkowa"},
                                      {"lblStKonc", "Stacja końcowa"},
                                      {"lblRodzajRJ", "Rodzaj Rozkładu Jazdy"},
                                      {"lblInfoDod", "Informacje dodatkowe"},
                                      {"lblLadunek", "Ładunek"},
                                      {"lblUwagi", "Uwagi eksploatacyjne"}};
    int32_t y = 8;
    // Rows are 26 pixels apart: the first caption is at 8, the eleventh at 8 + 10 * 26 = 268.
    for (const auto& s : podpisy) {
        p.K(s[0], 8, y, 150, 16, s[1]);
        y += 26;
    }
    // Takes the row after the last caption, 8 + 11 * 26 = 294. The 11 is the number of entries in
    // podpisy and has to follow it when a caption is added or removed.
    p.K("chkTN", 330, 8 + 11 * 26, 60, 20, "TN", false);
    // The labels of "Informacje dodatkowe".
    p.K("lblInfoDodZ", 20, 18, 64, 14);
    // These labels start without text and are placed within gbInfoDod; the last one ends at 190 +
    // 96 = 286, inside the group's 290 pixels.
    p.K("lblInfoDodDo", 108, 18, 62, 14);
    p.K("lblInfoDodP", 190, 18, 96, 14);
    for (const char* n : {"lblInfoDodZ", "lblInfoDodDo", "lblInfoDodP"}) p.U[n].Kolor = 0xFF0000;
    // The route page.
    p.K("lblTrasaOpisPoc", 8, 4, 180, 16, "Pociąg:");
    p.K("lblTrasaOpisRel", 200, 4, 400, 16, "relacji:");
    // Ends at 23 + 400 = 423, where the route's legend panel begins.
    p.K("sgTrasa", 0, 23, 775, 400);
    p.K("pnlLegendaTrasa", 0, 423, 775, 24);
    p.K("lblTrasaLegenda", 4, 4, 60, 14, "Legenda:");
    p.Probka("lblTrasaStacja", 70, 4, 50, "Stacja", TFormSWDR::kBlekit);
    p.K("lblTrasaStoj", 126, 4, 300, 14, "- Wprowadzono postój dla poc. (POCIĄG STÓJ)");
    // Returns a copy of the map, so each caller gets its own layout and can move or recolour
    // controls without affecting another.
    return p.U;
}

// Builds the window, its three groups and then the entries of each group. Some names, such as
// lblLUwagi, also occur in the screen's layout; they don't clash, because each function fills its
// own map.
TSWDRUklad ProjektLegendySWDR()
{
    TProjekt p;
    // The window itself is stored as an entry, which carries its size and title. The groups keep 8
    // pixels from its edges: 8 + 657 = 665 of 673, and 336 + 329 = 665 as well.
    p.K("Okno", 0, 0, 673, 401, "Legenda");
    p.K("gbKolory", 8, 8, 657, 236, "Znaczenie kolorów");
    p.K("gbWstega", 8, 250, 320, 80, "Kolor paska zaznaczenia - tzw. \"wstęga\"");
    p.K("gbTypPostoju", 336, 250, 329, 110, "Oznaczenie typu postoju");
    // An entry: its sample at (X, Y), its lines beside it, 12 pixels apart
    // so that an accent of a line does not meet the descenders of the line
    // above.
    const auto wpis = [&p](const std::string& N, int32_t X, int32_t Y, int32_t Szer, const std::string& Probka, TColor Tlo,
                           TColor Tekst, bool Pogr, const std::vector<std::string>& Linie, bool Visible = true) {
        // Visible goes to the sample and to every line, so an entry is shown or hidden as a whole;
        // a single line has to be changed afterwards by its name.
        p.Probka("lblL" + N, X, Y, Szer, Probka, Tlo, Tekst, Pogr, Visible);
        for (std::size_t i = 0; i < Linie.size(); ++i) {
            // Line names count from 1. Rezygn at (8, 139) with a sample 80 wide gives lblRezygn1
            // at (94, 139) and lblRezygn2 at (94, 151).
            p.K("lbl" + N + std::to_string(i + 1), X + Szer + 6, Y + 12 * static_cast<int32_t>(i), 232, 13, Linie[i],
                Visible);
        }
    };
    // The left column; from 2016 the three lines of "Wprowadzenie czasu"
    // (moved to 207) stand over the device entry (245).
    wpis("Kursuje", 8, 20, 80, "K", kFioletowy, clWhite, true, {"- Kursuje"});
    wpis("NieKursuje", 8, 37, 80, "NK", kFioletowy, clWhite, true, {"- Nie kursuje"});
    wpis("Opoznienie", 8, 54, 80, "+/-", kBordowy, clWhite, true, {"- Opóźnienie"});
    wpis("WprCzas", 8, 71, 80, "Rodz.", clGray, 0, false, {"- Wprowadzenie czasu przejazdu", "przez dyspozytora", "dyspozytora"});
    // At its designed place the third line covers 95 to 108 and would run into Przesylki at 105,
    // so it stays hidden until the entry is moved.
    p.U["lblWprCzas3"].Visible = false;
    wpis("Przesylki", 8, 105, 80, "Numer", clYellow, 0, false, {"- Przesyłki nadzwyczajne i TWR"});
    wpis("Rezygn", 8, 139, 80, "NK", clBlue, clWhite, false, {"- Rezygnacja z trasy przez przewoźnika", "(nie uruchamiać)"});
    wpis("Odwolanie", 8, 173, 80, "NK", kMorski, clWhite, false, {"- Odwołanie pociągu w zamknięciu", "(nie uruchamiać)"});
    wpis("Uwagi", 8, 207, 80, "    K", 6053119, 0, false, {"- Pociąg posiada uwagi", "eksploatacyjne"});
    // Its top, 245, lies below the designed height of gbKolory (236), so the group has to grow
    // before this entry is shown. The same holds for ISEDR and Przewoznik in the right column.
    wpis("Urzadzenie", 8, 245, 80, "Rodz.", kBordowy, clWhite, false, {"- Czas przejazdu potwierdzony", "przez urządzenie"},
         false);
    // The right column, placed so that the entries the later versions move
    // in (by 48 and 51 pixels) and show stand 34 pixels apart: from 2016
    // Rozliczenie 20, RamkaNr 54, Postoj 88, Prognoza 122, Skomunikowanie
    // 156, TypPost 190, ZKier 224, ISEDR 258, Przewoznik (2019) 292.
    wpis("Rozliczenie", 336, 20, 80, "   +/-", kZielonyPieniadz, 0, false, {"- Pociąg objęty rozliczeniem", "z tytułu JAKOŚCI"});
    // Placed by hand because wpis would name the first line lblRamkaNr1, which is the sample here;
    // hence the T in the names of the lines.
    p.K("lblRamkaNr1", 336, 54, 80, 14, "Nr pociągu");
    p.U["lblRamkaNr1"].Kolor = 0x00FF00;
    // The frame is drawn in the text colour, so Kolor set above colours both.
    p.U["lblRamkaNr1"].Ramka = true;
    p.K("lblRamkaNrT1", 422, 54, 232, 13, "- Wyróżnienie pociągów");
    p.K("lblRamkaNrT2", 422, 66, 232, 13, "kursujących w ramach IRJ");
    // Empty and hidden, but the entry has to exist: looking up a name that was never added throws.
    // Its 78 to 91 would also reach into Postoj at 88.
    p.K("lblRamkaNrT3", 422, 78, 232, 13, "", false);
    wpis("Postoj", 336, 88, 80, "Odjazd rzecz.", TFormSWDR::kBlekit, 0, false, {"- Postój pociągu", "(POCIĄG STÓJ)"});
    // The later places follow from the designed ones: TypPost 142 + 48 = 190 and ZKier 173 + 51 =
    // 224, while Skomunikowanie goes up, 207 - 51 = 156, and Prognoza too, 170 - 48 = 122.
    wpis("TypPost", 336, 142, 80, "   Typ post.", 16776176, 0, false, {"- Postój handlowy", "na danej stacji"});
    wpis("ZKier", 336, 173, 80, "Z kier. poster.", 4227327, 0, false, {"- Pociąg aktualnie przewozi", "Towary Niebezpieczne"});
    // A background of -1 leaves the control's own; bold type alone marks this sample.
    wpis("Skomunikowanie", 336, 207, 80, "Nr pociągu*", -1, 0, true, {"- Pociągi zdążające i/lub", "oczekujące na skomunikowanie"},
         false);
    // Designed almost on top of ZKier (170 against 173), so it must be moved before it is made
    // visible.
    wpis("Prognoza", 336, 170, 80, "Odjazd rzecz.", 3307748, 0, false, {"- Postój pociągu", "(POCIĄG STÓJ z prognozą)"},
         false);
    wpis("ISEDR", 336, 258, 80, "Rodz.", 0x008000, clWhite, false, {"- Czas przejazdu potwierdzony", "przez ISEDR"}, false);
    wpis("Przewoznik", 336, 292, 80, "Przewoźnik", clYellow, 0, false, {"- Poc. pasażerski posiadający", "uwagi przewoźnika"},
         false);
    // The selection bar.
    wpis("WPrzyj", 8, 20, 60, "", 0xFF00FF, 0, false, {"- Przyjazd poc."});
    wpis("WOdj", 8, 37, 60, "", 0x00FF00, 0, false, {"- Odjazd poc."});
    wpis("WPrzejazd", 8, 54, 60, "", 0xFFFF00, 0, false, {"- Przejazd poc. bez zatrzymania"});
    // The stop types.
    const char* const typy[] = {"ph - postój handlowy",     "pn - postój niehandlowy", "pm - postój dla prac manewrowych",
                                "zd - zmiana drużyny",      "zp - zmiana pracownicza", "pt - postój techniczny"};
    // The 6 must match the length of typy. The last line stands at 18 + 14 * 5 = 88 and ends at
    // 101, within the 110 pixels of gbTypPostoju.
    for (int32_t i = 0; i < 6; ++i) p.K("lblTyp" + std::to_string(i + 1), 8, 18 + 14 * i, 300, 13, typy[i]);
    return p.U;
}
