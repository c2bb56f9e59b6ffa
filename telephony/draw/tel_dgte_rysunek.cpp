/*
 * Paints the telephone's screen into a buffer: RysujDGTE draws the display band first and then the
 * keys marked dirty, each as background, icon and caption in that order. A full drawing fills the
 * whole canvas before the keys, so keys that are to remain visible must be marked dirty by then.
 * TPamiecDGTE carries loaded icons and two ready key faces from one drawing to the next. The
 * helpers set font and brush on the shared canvas before using them, so nothing depends on what
 * the previous key left there.
 */
#include "telephony/draw/tel_dgte_rysunek.h"

#include <algorithm>
#include <cmath>

#include "core/draw/bitmap.h"
#include "core/draw/fonts.h"
#include "core/draw/resource_picture.h"
#include "core/globals.h"
#include "core/messages.h"

namespace {

// Takes the colour as 0xRRGGBB: Hex(0xFFA000) passes red 255, green 160 and blue 0 to RGBToColor.
constexpr TColor Hex(uint32_t RGB) {
    return RGBToColor(static_cast<uint8_t>(RGB >> 16), static_cast<uint8_t>((RGB >> 8) & 0xFF),
                      static_cast<uint8_t>(RGB & 0xFF));
}

int32_t Zaokr(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Loads an icon at its first use. A failed load is stored as a null image too, so it is not tried
// again, and callers must test for null.
const QImage& Ikona(TPamiecDGTE& P, const std::string& Nazwa) {
    auto it = P.Ikony.find(Nazwa);
    if (it == P.Ikony.end()) {
        QImage q;
        LoadResourcePicture(GFolderApp, TSimMdTelDGTBase::Archiwum, Nazwa, true, false, 0, q);
        it = P.Ikony.emplace(Nazwa, q).first;
    }
    return it->second;
}

void Czcionka(TOUCanvas& C, float Pt, bool Gruba, TColor Kolor) {
    C.Font.Name = "Arial";
    C.Font.Style = Gruba ? fsBold : 0;
    C.Font.Color = Kolor;
    SetFontSizePt(C.Font, Pt);
    C.Brush.Style = bsClear;
}

// The text centred on X with its top at Y.
void Srodek(TOUCanvas& C, int32_t X, int32_t Y, const std::string& Tekst) {
    C.TextOut(X - C.TextWidth(Tekst) / 2, Y, Tekst);
}

void Wypelnij(TOUCanvas& C, const TRect& R, TColor Kolor) {
    C.Brush.Style = bsSolid;
    C.Brush.Color = Kolor;
    C.FillRect(R);
}

void Wyswietlacz(TOUCanvas& C, TSimMdTelDGTE& M, bool Pelne, TPamiecDGTE& P) {
    const int32_t W = C.Width();
    const bool ciemny = M.DarkMode;
    const bool waski = W < 800;
    const TColor pasmo = ciemny ? Hex(0x0000B0) : Hex(0x00FF00);
    // A full drawing adds what a partial one leaves alone: the background, the top bar and the
    // status icons in the right 48 pixels.
    if (Pelne) {
        Wypelnij(C, {0, 0, W, C.Height()}, ciemny ? Hex(0x484848) : Hex(0x808080));
        Wypelnij(C, {0, 0, W, 54}, ciemny ? Hex(0x808080) : Hex(0xFFFFFF));
        Wypelnij(C, {0, 54, W, 55}, Hex(0xDBDBDB));
        if (W > 820) {
            Czcionka(C, 10, false, 0);
            // The centre moves by half of the width beyond 636: at 1036 it is 396 + 200 = 596.
            Srodek(C, 396 + (W - 636) / 2, 2, GetTextNoParams("DGT.Workstation", false) + " 1.15.30.00");
        }
        Wypelnij(C, {0, 56, W, 216}, pasmo);
        if (W >= 300) {
            const char* const ikony[] = {"statusCU.bmp", "statusDB.bmp", "statusLDAP.bmp"};
            for (int32_t i = 0; i < 3; ++i) {
                const QImage& q = Ikona(P, ikony[i]);
                if (!q.isNull()) C.Draw(W - 48, 58 + 52 * i, q);
            }
        }
    }
    // Wipes the old texts in every drawing but stops 48 pixels short of the right edge, because
    // the status icons there are drawn just in a full drawing.
    Wypelnij(C, {0, 56, W - 48, 216}, pasmo);
    const TColor tekst = ciemny ? Hex(0xFFFFFF) : 0;
    // Below 800 pixels there is one centred column, and the connection text and the date are left
    // out. A wider display has two columns, centred at 18% and 68% of the width.
    const int32_t x1 = Zaokr(W * (waski ? 0.5 : 0.18));
    Czcionka(C, 12, false, tekst);
    Srodek(C, x1, 74, M.StatusText());
    if (M.MissedCount > 0) Srodek(C, x1, 94, M.MissedText());
    if (!waski && !M.ConnectedText.empty()) {
        Czcionka(C, 18, false, tekst);
        FitFontToText(C, M.ConnectedText, Zaokr(W * 0.36), 0, 1, 1.0f);
        Srodek(C, Zaokr(W * 0.18), 136, M.ConnectedText);
    }
    if (!waski) {
        Czcionka(C, 18, false, tekst);
        Srodek(C, Zaokr(W * 0.68), 90, M.ShownDate());
    }
    const int32_t x2 = Zaokr(W * (waski ? 0.5 : 0.68));
    Czcionka(C, 24, true, tekst);
    // The title is centred on x2, so it may take twice the distance from there to the icon column.
    // At a width of 1000 that is (952 - 680) * 2 = 544.
    FitFontToText(C, M.Title, (W - 48 - x2) * 2, 0, 1, 1.0f);
    Srodek(C, x2, 160, M.Title);
}

// A framed key: a vertical gradient from the light colour to Kolor with a
// two-ring outline.
void Ramka(TOUCanvas& C, const TRect& R, TColor Kolor, bool Ciemny) {
    GradientFill(C, R, Ciemny ? Hex(0xA0A0A0) : Hex(0xEEEED8), Kolor, false);
    DrawFadingFrame(C, R, Hex(0x808080), 2, 0.7f, 1.0f);
}

void Gradient(TOUCanvas& C, const TRect& R, TColor Kolor, bool Ciemny) {
    // The colours run the other way from Ramka, from Kolor to the light one, and there is no
    // frame.
    GradientFill(C, R, Kolor, Ciemny ? Hex(0xA0A0A0) : Hex(0xEEEED8), true);
}

void Tlo(TOUCanvas& C, const TDGTButton& K, const TSimMdTelDGTE& M, TPamiecDGTE& P) {
    const TRect r = Prostokat(K.Rect);
    const bool ciemny = M.DarkMode;
    switch (K.Kind) {
        case dkTab:
            Wypelnij(C, r, K.Col == 0 ? (ciemny ? Hex(0x505050) : Hex(0xAAAAAA)) : (ciemny ? Hex(0x707070) : Hex(0xD4D4D4)));
            DrawFadingFrame(C, r, Hex(0xC8C8C8), 1, 0.35f, 1.0f);
            break;
        case dkLine:
        case dkGroup:
        case dkSelective: {
            const TColor k = KolorKlawiszaDGTE(K, ciemny);
            const TColor baza = ciemny ? Hex(0x0000B0) : Hex(0xD0D0D0);
            // Ready faces are kept for two colours, idle and connected, of line and selective
            // keys. Group keys and the other colours draw their gradient each time.
            const bool pamiec = K.Kind != dkGroup && (k == baza || k == Hex(0x80E000));
            if (!pamiec) {
                Gradient(C, r, k, ciemny);
                break;
            }
            // References, so that the rebuilding below updates the stored face and its mode.
            QImage& obraz = k == baza ? P.Bezczynny : P.Polaczony;
            bool& tryb = k == baza ? P.BezczynnyCiemny : P.PolaczonyCiemny;
            // The face is rebuilt when the size or the mode differs. The mode has to be compared
            // separately because the connected colour is the same in both modes while the
            // gradient's light end is not. Keys of different sizes share the slot and replace each
            // other's face.
            if (obraz.width() != r.Width() || obraz.height() != r.Height() || tryb != ciemny) {
                TOUCanvas twarz(r.Width(), r.Height());
                Gradient(twarz, {0, 0, r.Width(), r.Height()}, k, ciemny);
                obraz = twarz.Image();
                tryb = ciemny;
            }
            C.Draw(r.Left, r.Top, obraz);
            break;
        }
        case dkKeypad:
        case dkRelease:
            Ramka(C, r, ciemny ? Hex(0x0000B0) : Hex(0x808080), ciemny);
            break;
        case dkAudio:
        case dkFunction: {
            // The default colour, which the conditions below replace for certain audio rows and
            // two function keys.
            TColor k = ciemny ? Hex(0x0000B0) : Hex(0xD0D0D0);
            if (K.Kind == dkAudio && K.Row >= 1) k = ciemny ? Hex(0x0000B0) : Hex(0xA0FFA0);
            if (K.Kind == dkFunction && K.Col == 7 && K.Row == 0) k = ciemny ? Hex(0x00C800) : Hex(0xFFA000);
            if (K.Kind == dkFunction && K.Col == 0 && K.Row == 1) k = ciemny ? Hex(0x00C800) : Hex(0xA0A0FF);
            // Columns 0 to 6 get the framed look, those from 7 on the plain gradient.
            if (K.Col < 7) {
                Ramka(C, r, k, ciemny);
            } else {
                Gradient(C, r, k, ciemny);
            }
            break;
        }
        default:
            break;
    }
}

void Podpis(TOUCanvas& C, const TDGTButton& K, const TSimMdTelDGTE& M) {
    const TRect r = Prostokat(K.Rect);
    // Dark mode uses white text except on function keys in columns 0 to 3, which stay black.
    const bool czarny = !M.DarkMode || (K.Kind == dkFunction && K.Col < 4);
    const TColor kolor = czarny ? 0 : Hex(0xFFFFFF);
    TOUArrayOfString linie = K.Caption;
    // A caption made of empty lines counts as none. Line, group and selective keys then show "-",
    // and other kinds show no text. Past this point there is at least one line, which linie[0]
    // below needs.
    const bool pusta = linie.empty() || std::all_of(linie.begin(), linie.end(), [](const std::string& l) { return l.empty(); });
    if (pusta) {
        if (K.Kind != dkLine && K.Kind != dkGroup && K.Kind != dkSelective) return;
        linie = {"-"};
    }
    if (K.Kind == dkKeypad) {
        Czcionka(C, 45, true, kolor);
        // Fitted to "0" instead of the key's own caption, so keypad keys of equal size get the
        // same font.
        FitFontToText(C, "0", r.Width(), r.Height(), 1, 1.0f);
    } else {
        const bool duzy = K.Kind == dkLine && r.Width() > 150;
        Czcionka(C, duzy ? 12 : 10, duzy || K.Kind == dkGroup || (K.Kind == dkFunction && K.Col < 7), kolor);
        // The widest line at the starting size decides the fit for them all, so the lines share
        // one font.
        std::string najdluzsza;
        for (const std::string& l : linie) {
            if (C.TextWidth(l) > C.TextWidth(najdluzsza)) najdluzsza = l;
        }
        FitFontToText(C, najdluzsza, r.Width(), r.Height(), static_cast<int32_t>(linie.size()), 1.0f);
    }
    // One line step for the whole caption, whatever its letters. Two lines of 15 pixels in a key
    // 50 high start 10 and 25 pixels below its top.
    const int32_t h = C.TextHeight("ABC");
    if (K.Kind == dkTab) {
        // A tab shows just its first line, ending 4 pixels before the right edge.
        C.TextRect(r, r.Right - 4 - C.TextWidth(linie[0]), r.Top + (r.Height() - h) / 2, linie[0]);
    } else {
        int32_t y = r.Top + (r.Height() - h * static_cast<int32_t>(linie.size())) / 2;
        for (const std::string& l : linie) {
            C.TextRect(r, r.Left + (r.Width() - C.TextWidth(l)) / 2, y, l);
            y += h;
        }
    }
    // Drawn last, since it changes the font that the caption needs.
    if (K.Kind == dkGroup) {
        Czcionka(C, 10, true, kolor);
        C.Font.Style = fsBold | fsItalic;
        C.TextRect(r, r.Right - 4 - C.TextWidth("F"), r.Top, "F");
    }
}

void Klawisz(TOUCanvas& C, const TDGTButton& K, const TSimMdTelDGTE& M, TPamiecDGTE& P) {
    const TRect r = Prostokat(K.Rect);
    Tlo(C, K, M, P);
    std::string ikona = K.Icon;
    // The state and the mode override the key's own icon, so these two pictures follow the model
    // without a change to K.Icon.
    if (K.Kind == dkRelease && K.State == 1) ikona = "disconn.bmp";
    if (K.Kind == dkDarkMode && M.DarkMode) ikona = "lightmode.bmp";
    if (!ikona.empty()) {
        const QImage& q = Ikona(P, ikona);
        // Without its picture the key still gets its background and caption.
        if (!q.isNull()) {
            if (K.Kind == dkTab) {
                C.Draw(r.Left, r.Top + (r.Height() - q.height()) / 2, q);
            } else if (K.Kind == dkKeypad || K.Kind == dkRelease) {
                // Placed 4 pixels from the top, not in the middle as on the other kinds below.
                C.Draw(r.Left + (r.Width() - q.width()) / 2, r.Top + 4, q);
            } else {
                C.Draw(r.Left + (r.Width() - q.width()) / 2, r.Top + (r.Height() - q.height()) / 2, q);
            }
        }
    }
    Podpis(C, K, M);
    // The first three audio keys of column 0 have a level bar to their right, as wide as the key
    // and outside its rectangle. It is repainted together with its key. For a width of 100 the
    // green part is 55 pixels in row 1 and 45 in rows 0 and 2.
    if (K.Kind == dkAudio && K.Col == 0 && K.Row <= 2) {
        const TRect pasek{r.Right, r.Top, r.Right + r.Width(), r.Bottom};
        const double czesc = K.Row == 1 ? 0.55 : 0.45;
        Wypelnij(C, {pasek.Left, pasek.Top, pasek.Left + Zaokr(pasek.Width() * czesc), pasek.Bottom}, Hex(0x008000));
        DrawFadingFrame(C, pasek, Hex(0xD8D8D8), 1, 0.15f, 1.0f);
    }
}

}  // namespace

// States 2 and 3 follow Lit and fall back to the idle colour while it is off. Tlo compares the
// result with the idle and connected colours to choose a stored face, so a change of either value
// here must be made there as well.
TColor KolorKlawiszaDGTE(const TDGTButton& K, bool Ciemny) {
    const TColor baza = Ciemny ? Hex(0x0000B0) : Hex(0xD0D0D0);
    switch (K.State) {
        case 1:
            return Hex(0x80E000);
        case 2:
        case 3:
            if (!K.Lit) return baza;
            return K.Kind == dkLine ? Hex(0x80E000) : Hex(0xC0FF80);
        case 4:
            return Hex(0xFF0000);
        case 5:
            return Hex(0x808080);
        case 6:
            return Hex(0xFF80FF);
        default:
            return baza;
    }
}

void RysujDGTE(TOUCanvas& Bufor, TSimMdTelDGTE& M, bool Pelne, TPamiecDGTE& Pamiec) {
    Wyswietlacz(Bufor, M, Pelne, Pamiec);
    for (TDGTButton* k : M.Buttons()) {
        if (!k->Dirty) continue;
        // Cleared before the size test, so a key without an area also counts as drawn and must be
        // marked again once it gets one.
        k->Dirty = false;
        if (k->Rect.Szer <= 0 || k->Rect.Wys <= 0) continue;
        Klawisz(Bufor, *k, M, Pamiec);
    }
}
