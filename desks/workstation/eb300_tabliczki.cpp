// The EB300 workstation's warning plates: the plate dialog, the plate
// commands "WTAB" and "KTAB", setting, moving, folding and removing a plate,
// and the look of a plate at the diagram's scale.

#include <cmath>

#include "core/text_pl.h"
#include "desks/workstation/eb300.h"

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t ZaokrTablEB300(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

}  // namespace

// Turns a plate's state into sizes and colours; r multiplies sizes that are given for scale 1. The
// result holds colours for both the normal and the active look, and the caller picks.
TMNEB300WygladTabl WygladTabliczkiEB300(const TMNEB300PmTabl& T, float r)
{
    TMNEB300WygladTabl w;
    w.Podpis = T.Zwinieta ? "!" : T.Tekst;
    w.KolorCzcionki = T.Zwinieta ? 0xFFFFFF : 0;
    w.RozmiarCzcionki = ZaokrTablEB300(8.0 * r);
    // A folded plate is as wide as it is high, and its radius of half that makes it round. Zero
    // for an unfolded one means that the width comes from its text, measured in
    // ProstokatTabliczki.
    w.Szerokosc = T.Zwinieta ? ZaokrTablEB300(20.0 * r) : 0;
    w.Margines = ZaokrTablEB300(10.0 * r);
    w.Wysokosc = ZaokrTablEB300(20.0 * r);
    w.Ramka = T.Zwinieta ? ZaokrTablEB300(2.0 * r) : ZaokrTablEB300(r);
    w.Promien = T.Zwinieta ? ZaokrTablEB300(10.0 * r) : ZaokrTablEB300(5.0 * r);
    // 0x00BBGGRR: (192, 140, 0) / (255, 192, 0); dark (56, 40, 0) / (80, 56, 0).
    w.Kolor = T.Ciemna ? 0x002838 : 0x008CC0;
    w.KolorRamki = T.Ciemna ? 0x003850 : 0x00C0FF;
    // Red in the same byte order: (192, 0, 0), with the frame below at (255, 0, 0).
    w.KolorAkt = 0x0000C0;
    w.KolorRamkiAkt = 0x0000FF;
    w.RamkaAkt = ZaokrTablEB300(3.0 * r);
    return w;
}

// T.X is the middle of the plate and T.Y lies half a plate below its top. At scale 1, X = 100, Y =
// 60 and a text 40 wide give a width of 50 and the rectangle 75, 50, 125, 70.
TRect TMNEB300::ProstokatTabliczki(const TMNEB300PmTabl& T) const
{
    const float r = SkalaObrazu0();
    const TMNEB300WygladTabl w = WygladTabliczkiEB300(T, r);
    int32_t szer = w.Szerokosc;
    if (!T.Zwinieta) {
        // A negative width means that nothing could measure the text, and the estimate below takes
        // over.
        int32_t tekst = FWidok ? FWidok->SzerokoscTekstu(w.Podpis, w.RozmiarCzcionki) : -1;
        // Without windows: an average bold character of the plate's font.
        if (tekst < 0) tekst = static_cast<int32_t>(w.Podpis.size()) * ZaokrTablEB300(6.0 * r);
        szer = tekst + w.Margines;
    }
    const int32_t lewo = T.X - szer / 2;
    const int32_t gora = T.Y - ZaokrTablEB300(10.0 * r);
    return {lewo, gora, lewo + szer, gora + w.Wysokosc};
}

// Adds, changes or removes a plate. Window, class and element together identify it, and an empty
// text removes it. An X and Y of -1 leave an existing plate where it is.
void TMNEB300::UstawTabliczke(int32_t Okno, int32_t Klasa, int32_t Element, const std::string& Tekst, int32_t X,
                              int32_t Y, bool Zwinieta, bool Ciemna)
{
    int32_t p = -1;
    for (std::size_t i = 0; i < Tabliczki.size(); ++i) {
        const TMNEB300PmTabl& t = Tabliczki[i];
        if (t.Klasa != Klasa || t.Element != Element) continue;
        // A window of -1 takes that of the first plate found on the element; from then on only
        // plates of that window match. With no plate found it becomes window 0.
        if (Okno == -1) Okno = t.Okno;
        if (t.Okno == Okno) p = static_cast<int32_t>(i);
    }
    if (Okno < 0) Okno = 0;
    // TablAktywne runs parallel to Tabliczki. It is brought to the same length first, so that the
    // erasing or appending below keeps both in step.
    TablAktywne.resize(Tabliczki.size(), false);
    if (Tekst.empty()) {
        if (p >= 0) {
            Tabliczki.erase(Tabliczki.begin() + p);
            TablAktywne.erase(TablAktywne.begin() + p);
        }
    } else {
        // The class indexes Znaczniki, so other classes are turned away before that lookup.
        if (Klasa != ZnTor && Klasa != ZnZwr && Klasa != ZnWk && Klasa != ZnBlok) return;
        const auto& l = Znaczniki[static_cast<std::size_t>(Klasa)];
        if (Element < 0 || static_cast<std::size_t>(Element) >= l.size() || !l[static_cast<std::size_t>(Element)].Ramka())
            return;
        const TMNEB300PmZaznElem& e = l[static_cast<std::size_t>(Element)];
        // Must come before the placing below, which would otherwise move a folded or renamed plate
        // back to its element.
        if (X == -1 && Y == -1 && p >= 0) {
            X = Tabliczki[static_cast<std::size_t>(p)].X;
            Y = Tabliczki[static_cast<std::size_t>(p)].Y;
        }
        if (X < 0 && Y < 0) {
            // A new plate sits on its element.
            const TPoint o = PoczatekObrazu(Okno);
            // The middle of the marker frame plus the origin of the window's picture, then 35
            // down. A frame from 100 to 140 across and 40 to 60 down, with origin (10, 0), puts
            // the plate at (130, 85).
            X = (e.Left + e.Right) / 2 + o.X;
            Y = (e.Top + e.Bottom) / 2 + o.Y + 35;
        }
        if (p < 0) {
            Tabliczki.push_back({Okno, Klasa, Element, "", 0, 0, false, false});
            TablAktywne.push_back(false);
            p = static_cast<int32_t>(Tabliczki.size()) - 1;
        }
        // Taken only after the append, which may move the vector's contents.
        TMNEB300PmTabl& t = Tabliczki[static_cast<std::size_t>(p)];
        t.Tekst = Tekst;
        t.X = X;
        t.Y = Y;
        t.Zwinieta = Zwinieta;
        t.Ciemna = Ciemna;
    }
    Zaznacz(-1, -1, 0, 0, TZaznEB300::Tabliczki);
    if (FWidok) FWidok->Odswiez();
}

// "WTAB name text" sets a plate and "KTAB name" removes one. The name is looked up as type 1, then
// 2, then 10, and a name found in none of these is treated as a track circuit.
void TMNEB300::PolecenieTabliczki(const std::string& Polecenie)
{
    const TOUArrayOfString s = SplitStr(Polecenie, " ", false);
    if (s.size() < 2 || (s[0] != "WTAB" && s[0] != "KTAB")) return;
    const std::string& n = s[1];
    std::string stacja = FObszar(n);
    const TIntfUZ& uz = GetIntfUZ();
    int32_t klasa = -1, element = -1;
    std::string grupa;
    if (uz.ObjZnajdzPL(1, n) >= 0 || uz.ObjZnajdzPL(2, n) >= 0) {
        grupa = "Zwrotnica/Wk";
        if (uz.ObjZnajdzPL(1, n) >= 0) {
            klasa = ZnZwr;
            element = PKW.ZwrZnajdz(n);
        } else {
            klasa = ZnWk;
            element = PKW.WkZnajdz(n);
        }
    } else if (uz.ObjZnajdzPL(10, n) < 0) {
        // The circuit is stored under the other spelling, so "JT12" is searched for as "IT12"; the
        // area is later taken from that spelling too.
        const std::string c = ReplaceAll(ReplaceAll(n, "JT", "IT"), "JZ", "IZ");
        klasa = ZnTor;
        grupa = "Obwód torowy";
        // The last framed track of the circuit; failing that the last
        // track of it, which is then refused for its missing frame.
        const auto& l = Znaczniki[ZnTor];
        int32_t bezRamki = -1;
        // Runs from the end and stops at the first framed track. One circuit may cover several
        // tracks, and those without a frame cannot carry a plate.
        for (int32_t i = static_cast<int32_t>(l.size()) - 1; i >= 0 && element < 0; --i) {
            if (!SameTextPL(PKW.TorObwod(i), c)) continue;
            if (l[static_cast<std::size_t>(i)].Ramka())
                element = i;
            else if (bezRamki < 0)
                bezRamki = i;
        }
        if (element < 0) element = bezRamki;
        stacja = FObszar(c);
    } else {
        klasa = ZnBlok;
        element = PKW.BlokZnajdz(n);
        grupa = "Blokada liniowa";
    }
    // An element that is not found ends the command without any confirmation.
    if (element < 0) return;
    if (s[0] == "WTAB") {
        if (s.size() < 3) return;
        // The text may contain spaces: all words after the name are joined again, so "WTAB Z1 a b"
        // gives "a b".
        const std::string t = JoinStr(TOUArrayOfString(s.begin() + 2, s.end()), " ", false);
        const std::string polecenie = "WTAB " + n + " " + t;
        const auto& l = Znaczniki[static_cast<std::size_t>(klasa)];
        // An element without a marker frame takes no plate: refused.
        if (static_cast<std::size_t>(element) >= l.size() || !l[static_cast<std::size_t>(element)].Ramka()) {
            // Code 3 reports the refusal, where the accepted commands report 1.
            Potwierdzenie(polecenie, 3, KategoriaPolecenZwyklych, stacja, grupa);
            return;
        }
        UstawTabliczke(OknoMenu, klasa, element, t, -1, -1, false, false);
        Potwierdzenie(polecenie, 1, KategoriaPolecenZwyklych, stacja, grupa);
        return;
    }
    // The empty text is what asks for the removal.
    UstawTabliczke(OknoMenu, klasa, element, "", -1, -1, false, false);
    Potwierdzenie("KTAB " + n, 1, KategoriaPolecenZwyklych, stacja, grupa);
}

// Tag 1 cancels. Otherwise the text is added to the title of the menu's window and sending is made
// available; no plate is created here.
void TMNEB300::TabliczkaOK(int32_t Tag)
{
    if (Tag == 1) {
        KasujZaznaczenie(true);
        return;
    }
    // An empty text is ignored and the dialog stays open.
    if (TabliczkaTekst.empty() || OknoMenu < 0 || static_cast<std::size_t>(OknoMenu) >= Okna.size()) return;
    TMNEB300FormElem& w = Okna[static_cast<std::size_t>(OknoMenu)];
    w.Tytul += " " + TabliczkaTekst;
    TabliczkaWidoczna = false;
    WyslijWidoczny = true;
    if (FWidok) FWidok->Odswiez();
    FWskazPrzycisk(PrzyciskiMenuEB300);
}

// 13 is Enter, which does nothing without a text, and 27 is Escape, which cancels.
void TMNEB300::TabliczkaKeyDown(int32_t Klawisz)
{
    if (Klawisz == 13 && !TabliczkaTekst.empty()) TabliczkaOK(0);
    if (Klawisz == 27) KasujZaznaczenie(true);
}

// Turns the dragged plate's corner back into the stored point, with X in the middle: Left 75 and
// width 50 give 100.
void TMNEB300::TabliczkaPrzesunieta(int32_t i, int32_t Left, int32_t Top, int32_t Szer)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Tabliczki.size()) return;
    Tabliczki[static_cast<std::size_t>(i)].X = Left + Szer / 2;
    Tabliczki[static_cast<std::size_t>(i)].Y = Top + 10;
    if (static_cast<std::size_t>(i) < TablAktywne.size() && TablAktywne[static_cast<std::size_t>(i)]) OdswiezTeraz = true;
}

void TMNEB300::TabliczkaDwuklik(int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Tabliczki.size()) return;
    // A copy, because the text is handed on by reference while UstawTabliczke changes the list it
    // came from.
    const TMNEB300PmTabl t = Tabliczki[static_cast<std::size_t>(i)];
    // Passing -1, -1 keeps the plate in its place while the folding is reversed.
    UstawTabliczke(t.Okno, t.Klasa, t.Element, t.Tekst, -1, -1, !t.Zwinieta, false);
}

void TMNEB300::TabliczkaPodswietlenie(int32_t i, bool Aktywna)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Tabliczki.size()) return;
    // The flags may be fewer than the plates, so they are extended before the index is used.
    TablAktywne.resize(Tabliczki.size(), false);
    TablAktywne[static_cast<std::size_t>(i)] = Aktywna;
    Zaznacz(-1, -1, 0, 0, TZaznEB300::Tabliczki);
}
