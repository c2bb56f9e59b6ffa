/*
 * Paints a snapshot of a TPostR from the state that Stan returns. RysujStan writes the title line,
 * gives each track in use a column through KolumnaToru, then turns three queues into text lines
 * for KolumnaListy. One TKolumna cursor runs through all of it, and Nastepna moves it after a
 * column is drawn, so the next one always finds its place ready. Marks go through Znak, which
 * restores the brush colour; the pen and font colours set at the start remain.
 */
#include "neighbours/posts/draw/postr_draw.h"

#include <utility>
#include <vector>

#include "core/colors.h"

namespace {


constexpr int32_t kSzerokoscKolumny = 128;
constexpr int32_t kWysokoscPasa = 230;

// The current column: its number in the band and the top of its band.
struct TKolumna {
    int32_t c = 0;
    int32_t y0 = 20;
    int32_t x0() const { return kSzerokoscKolumny * c - 10; }
};

// After a column: the next one, or the first of a new band when it would
// reach past the canvas's right edge.
void Nastepna(TKolumna& k, const TOUCanvas& C)
{
    // The test looks at the column to come: at width 400, c going from 2 to 3 needs 512 pixels, so
    // it returns to 0 and y0 goes from 20 to 250. The very first column is never tested and stays
    // in the top band even on a narrow canvas.
    ++k.c;
    if ((k.c + 1) * kSzerokoscKolumny > C.Width()) {
        k.c = 0;
        k.y0 += kWysokoscPasa;
    }
}

// A 7 x 7 square or round mark in its colour, outlined in the text colour;
// the brush is kept.
void Znak(TOUCanvas& C, int32_t x, int32_t y, TColor Kolor, bool Okragly)
{
    const TColor przed = C.Brush.Color;
    C.Brush.Color = Kolor;
    if (Okragly) C.Ellipse(x, y, x + 7, y + 7);
    else C.Rectangle(x, y, x + 7, y + 7);
    C.Brush.Color = przed;
}

// Whole seconds, rounded down also below zero.
int32_t Sekundy(int32_t Ms)
{
    // Plain division would show -1 ms as 0; here -1 and -1000 give -1, and -1001 gives -2. The
    // 64-bit step is needed because the lowest int32_t has no positive counterpart.
    return Ms >= 0 ? Ms / 1000 : -((-static_cast<int64_t>(Ms) + 999) / 1000);
}

// Fixed rows come first, placed relative to y0. The allowed trains and the queue follow with a
// running y, so their position depends on how many entries came before.
void KolumnaToru(TOUCanvas& C, const TKolumna& k, const TPRTor& t)
{
    const int32_t x0 = k.x0();
    const int32_t y0 = k.y0;
    const int32_t x = x0 + 15;
    C.TextOut(x, y0 + 2, "tor " + t.Nazwa);
    std::string l = "lods=" + std::to_string(t.LiczbaOds) + " ";
    if (t.KierW) l += "kw ";
    if (t.KierN) l += "kn ";
    if (t.Blok) l += "bl";
    C.TextOut(x, y0 + 20, l);
    l = "tryb=" + std::to_string(t.Tryb) + " t=" + std::to_string(Sekundy(t.TTryb));
    if (t.TAwj != 0) l += " awj=" + std::to_string(Sekundy(t.TAwj));
    C.TextOut(x, y0 + 35, l);
    C.TextOut(x, y0 + 50, "trybP=" + std::to_string(t.TrybP) + " t=" + std::to_string(Sekundy(t.TTrybP)));
    l.clear();
    if (!t.NumerOdj.empty()) l = "odj: " + t.NumerOdj;
    if (t.Szl) l += " szl";
    // The two escapes are the UTF-8 bytes of one Polish letter. A hex escape takes in all hex
    // digits that follow, and it ends here because p is not one.
    if (!t.NumerPoz2.empty()) l += " \xC5\xBCpoz: " + t.NumerPoz2;
    C.TextOut(x, y0 + 65, l);
    l.clear();
    if (!t.NumerPoz.empty()) l = "poz: " + t.NumerPoz;
    if (t.Wbl) l += " wbl";
    C.TextOut(x, y0 + 80, l);

    // The track's settings.
    Znak(C, x, y0 + 108, t.R2K ? clYellow : clSilver, false);
    Znak(C, x, y0 + 123, t.TZP ? clYellow : clSilver, false);
    // Red wins over yellow: a track that is closed and also has a non-empty Wstrzymanie shows only
    // the closure.
    Znak(C, x, y0 + 138, t.ZMK ? clRed : !t.Wstrzymanie.empty() ? clYellow : clSilver, false);
    C.TextOut(x0 + 25, y0 + 105, "R2K");
    C.TextOut(x0 + 25, y0 + 120, "TZP");
    C.TextOut(x0 + 25, y0 + 135, "ZMK");

    // The line between the player's post and the station, with the trains on it.
    C.TextOut(x0 + 60, y0 + 105, "PostU");
    C.TextOut(x0 + 60, y0 + 180, "PostR");
    C.MoveTo(x0 + 67, y0 + 119);
    C.LineTo(x0 + 67, y0 + 180);
    C.TextOut(x0 + 75, y0 + 120, TPostR::TekstLubMyslnik(t.NumerWj));
    C.TextOut(x0 + 75, y0 + 135, TPostR::TekstLubMyslnik(t.NumerSzl));
    C.TextOut(x0 + 75, y0 + 150, TPostR::TekstLubMyslnik(t.NumerP));

    // The line block's indications beside the line, the station's signals
    // and routes at its foot.
    Znak(C, x0 + 54, y0 + 120, t.ItZajete ? clRed : clSilver, true);
    // One lamp serves two states, and StanMO hides StanMW when both are set.
    Znak(C, x0 + 54, y0 + 135, t.StanMO ? clLime : t.StanMW ? clYellow : clSilver, true);
    Znak(C, x0 + 54, y0 + 150, t.StanSZ ? clRed : clSilver, true);
    Znak(C, x0 + 54, y0 + 165, t.StanMK ? clWhite : clSilver, true);
    Znak(C, x0 + 40, y0 + 180, t.SemWj ? clLime : clSilver, true);
    Znak(C, x0 + 48, y0 + 180, t.SemWyj ? clLime : clSilver, true);
    Znak(C, x0 + 40, y0 + 190, t.UtwWj ? clYellow : clSilver, true);
    Znak(C, x0 + 48, y0 + 190, t.UtwWyj ? clYellow : clSilver, true);

    // The player's trains allowed onto the line, newest first.
    int32_t y = y0 + 165;
    // The dash takes up a row of its own, so the queue below starts at y0 + 180 both for no train
    // and for one.
    if (t.Numery.empty()) {
        C.TextOut(x0 + 75, y, "-");
        y += 15;
    }
    // Walks from the back because the newest number is last. The decrement inside the condition
    // lets the unsigned index reach 0 without a further pass. Rows that would cross the canvas's
    // bottom edge are dropped, which leaves out the oldest numbers.
    for (size_t i = t.Numery.size(); i-- > 0 && y + 15 <= C.Height(); y += 15) C.TextOut(x0 + 75, y, t.Numery[i]);

    // The track queue.
    for (const TPRPoc& p : t.Pociagi) {
        // Rows only move down, so once one does not fit, no later one can.
        if (y + 15 > C.Height()) break;
        // The first flag that holds picks the colour: Pozw, then Zatrz, then ZadPozw. A train with
        // both Pozw and ZadPozw is therefore lime.
        Znak(C, x, y + 3, p.Pozw ? clLime : p.Zatrz ? clRed : p.ZadPozw ? clYellow : clSilver, false);
        C.TextOut(x + 10, y, p.Numer + " t=" + TPostR::FormatCzasu(p.TOdj) + " prior=" + std::to_string(p.Prior));
        y += 15;
    }
}

void KolumnaListy(TOUCanvas& C, const TKolumna& k, const std::string& Naglowek, const std::vector<std::string>& Wiersze)
{
    // Equals x0() + 15, the text margin of the track columns.
    const int32_t x = kSzerokoscKolumny * k.c + 5;
    C.TextOut(x, k.y0 + 2, Naglowek);
    for (size_t i = 0; i < Wiersze.size(); ++i) C.TextOut(x, k.y0 + 20 + 15 * static_cast<int32_t>(i), Wiersze[i]);
}

}  // namespace

void RysujStan(const TPostR& Stacja, TOUCanvas& Canvas, const std::string& nazwa)
{
    TOUCanvas& C = Canvas;
    const TPostRStan& S = Stacja.Stan();
    C.Pen.Color = clWindowText;
    C.Font.Color = clWindowText;
    const TFontStyles styl = C.Font.Style;
    C.Font.Style = static_cast<TFontStyles>(styl | fsBold);
    C.TextOut(5, 5, nazwa);
    // Bold is switched off rather than restored, so the rest of the picture is in normal weight
    // even if the canvas arrived with bold set.
    C.Font.Style = static_cast<TFontStyles>(styl & ~fsBold);
    std::string opis = " (" + Stacja.NazwiskoDyzurnego() + ")";
    if (S.TKoniec != -2) opis += " koniec=" + std::to_string(S.TKoniec);
    // Starts at the pen position left by the title, so it must directly follow that output.
    C.TextOut(C.PenPos.X, 5, opis);

    TKolumna k;
    for (const TPRTor& t : S.TorySzl) {
        // Skips the cursor's advance as well, so an unused track leaves no gap between columns.
        if (!t.Uzyty) continue;
        KolumnaToru(C, k, t);
        Nastepna(k, C);
    }

    std::vector<std::string> w;
    for (const TPROdp& z : S.Zdarzenia) {
        std::string l = "r=" + std::to_string(z.Rodzaj) + " t=" + std::to_string(Sekundy(z.T));
        if (!z.Klucz1.empty()) l += " n=" + z.Klucz1;
        if (!z.Klucz2.empty()) l += " bd=" + z.Klucz2;
        w.push_back(l);
    }
    KolumnaListy(C, k, "zdarzenia", w);
    Nastepna(k, C);

    // The same vector serves all three lists, and without clearing it the earlier lines would
    // appear again in the next column.
    w.clear();
    for (const TPRPoc& p : S.KolejkaOdj) {
        // Shows the first candidate track only. The empty check must come first, as front on an
        // empty container is undefined; such a train reads "tor=" with nothing after it.
        const std::string tor = p.ToryKand.empty() ? std::string() : std::to_string(p.ToryKand.front());
        w.push_back(p.Numer + " tor=" + tor + " obieg=" + p.Obieg + " t=" + TPostR::FormatCzasu(p.TOdj));
    }
    KolumnaListy(C, k, "odjazd", w);
    Nastepna(k, C);

    w.clear();
    for (const TPROpisPoc& o : S.OpisyPoc) {
        std::string l = o.Numer;
        // Pairs each label with a pointer to its text, so nothing is copied; the pointers are
        // valid only while o is, within this pass of the loop. Empty texts are left out, and a C
        // of "abc" adds [c]"abc" to the line.
        const std::pair<const char*, const std::string*> czesci[] = {
            {" [c]", &o.C},   {" [cz]", &o.CZ}, {" [cd]", &o.CD}, {" [co]", &o.CO}, {" [cp]", &o.CP},
            {" [v]", &o.V},   {" [vz]", &o.VZ}, {" [vd]", &o.VD}, {" [vo]", &o.VO}, {" [vp]", &o.VP},
        };
        for (const auto& [etykieta, tekst] : czesci)
            if (!tekst->empty()) l += std::string(etykieta) + "\"" + *tekst + "\"";
        if (o.TWyg > 0) l += " wyg=" + std::to_string(o.TWyg / 1000);
        // Depends on the flag and not on the time, so uzp=0 can appear, whereas wyg is shown only
        // for a positive time.
        if (o.Uzp) l += " uzp=" + std::to_string(o.TUzp / 1000);
        w.push_back(l);
    }
    KolumnaListy(C, k, "opis", w);
}
