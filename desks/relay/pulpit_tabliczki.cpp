// Plates and text labels that the owner hangs on the desk, their places at
// the current scale, and the hit tests of plates, labels and buttons.
//
// Anchors are kept at scale 1 (divided by Skala and rounded), so that a
// change of scale keeps every plate and label on its spot of the desk.
#include <algorithm>
#include <cmath>

#include "desks/relay/pulpit.h"

namespace {

// An odd size gives the larger half: 41 gives 21, 40 gives 20. PolozTabl uses the same rounding
// for a plate and for the element it hangs on.
int32_t PolowaWGore(int32_t v) { return static_cast<int32_t>(std::ceil(v / 2.0)); }

// The rectangle (X, Y, Szer, Wys) holds the point, edges included.
bool Zawiera(int32_t X, int32_t Y, int32_t Szer, int32_t Wys, int32_t x, int32_t y)
{
    // The sums are taken in 64 bits because X + Szer can pass the 32-bit range. X = 10 and Szer =
    // 40 take in x from 10 to 50.
    return X <= x && x <= int64_t{X} + Szer && Y <= y && y <= int64_t{Y} + Wys;
}

// A scaled anchor less half a size, kept within the pixel range (anchors
// of a loaded state may hold anything).
int32_t Polozenie(int32_t Kotw, float Skala, int32_t Odejmij)
{
    // The product is rounded before the half size is taken off, and Piksel comes last. An anchor
    // of 100 at scale 1.5 less 19 gives 131.
    return Piksel(std::nearbyint(Kotw * static_cast<double>(Skala)) - Odejmij);
}


}  // namespace

void TPulpit::UstawTypTabl(int32_t i, int32_t Szer, int32_t Wys, int32_t ZrX, int32_t ZrY, int32_t HakX,
                           int32_t HakY)
{
    if (i < 0) return;
    FTypyTabl.resize(static_cast<size_t>(i) + 1);
    FTypyTabl[i] = {Szer, Wys, ZrX, ZrY, HakX, HakY};
}

void TPulpit::PolozTabl(int32_t i)
{
    if (!WZakresie(FTabl, i)) return;
    TPtTabliczka& t = FTabl[i];
    if (!WZakresie(FTypyTabl, t.Typ)) return;
    const int32_t pw = PolowaWGore(FTypyTabl[t.Typ].Szer);
    const int32_t ph = PolowaWGore(FTypyTabl[t.Typ].Wys);
    auto naProstokacie = [&](int32_t x, int32_t y, int32_t szer, int32_t wys) {
        // Centres the plate on the element: an element at 10 and 50 wide with a plate 40 wide
        // gives 10 + 25 - 20 = 15. The sum is a double, so large values do not wrap before Piksel.
        t.X = Piksel(static_cast<double>(x) + PolowaWGore(szer) - pw);
        t.Y = Piksel(static_cast<double>(y) + PolowaWGore(wys) - ph);
    };
    // From 0 up, Kotw is a point at scale 1. A negative Kotw names a kind of element, and KotwY is
    // then the index of that element. When no branch fits, X and Y stay as they were.
    if (t.Kotw >= 0) {
        t.X = Polozenie(t.Kotw, Skala, pw - 1);
        t.Y = Polozenie(t.KotwY, Skala, ph - 1);
    } else if (t.Kotw == KotwPrzycisk && Przycisk(t.KotwY)) {
        int32_t cx = 0;
        int32_t cy = 0;
        SrodekPrz(t.KotwY, cx, cy);
        // The + 1 matches the pw - 1 taken off for a free plate, so both kinds centre on a pixel
        // in the same way.
        t.X = cx - pw + 1;
        t.Y = cy - ph + 1;
    } else if (t.Kotw == KotwWihajster && WZakresie(FWih, t.KotwY)) {
        const TPtWihajster& w = FWih[t.KotwY];
        naProstokacie(w.X, w.Y, w.Szer, w.Wys);
    } else if (t.Kotw == KotwAnimacja && WZakresie(FAnim, t.KotwY)) {
        const TPtAnimacja& a = FAnim[t.KotwY];
        naProstokacie(a.X, a.Y, a.Szer, a.Wys);
    }
}

void TPulpit::DodajTabl(int32_t x, int32_t y, int32_t Typ)
{
    // A negative x is an element's anchor and y its index, so neither may be divided by the scale.
    if (x >= 0 && Skala != 1.0f) {
        x = Zaokr(x / static_cast<double>(Skala));
        y = Zaokr(y / static_cast<double>(Skala));
    }
    // Compared after the conversion to scale 1: one anchor holds one plate, whatever its type, and
    // a second one is dropped silently.
    for (const TPtTabliczka& t : FTabl)
        if (t.Kotw == x && t.KotwY == y) return;
    FTabl.push_back({0, 0, x, y, Typ});
    PolozTabl(static_cast<int32_t>(FTabl.size()) - 1);
    FZmiana = true;
}

void TPulpit::PrzesunTabl(int32_t i, int32_t x, int32_t y, bool Wzgl)
{
    if (!WZakresie(FTabl, i)) return;
    TPtTabliczka& t = FTabl[i];
    if (Wzgl) {
        if (t.X < 0) return;
        const bool wolna = t.Kotw >= 0;
        t.Kotw = Zaokr(t.Kotw + std::nearbyint(x / static_cast<double>(Skala)));
        t.KotwY = Zaokr(t.KotwY + std::nearbyint(y / static_cast<double>(Skala)));
        // A free plate whose centre is dragged left of the desk has left it;
        // its anchor must not turn into an element's anchor (-1, -2, -3).
        if (wolna && t.Kotw < 0) {
            // UsunTabl erases the plate that t refers to, so the function must return without
            // touching t again.
            UsunTabl(i);
            return;
        }
    } else {
        if (x >= 0 && Skala != 1.0f) {
            x = Zaokr(x / static_cast<double>(Skala));
            y = Zaokr(y / static_cast<double>(Skala));
        }
        t.Kotw = x;
        t.KotwY = y;
    }
    PolozTabl(i);
    const int32_t w = WZakresie(FTypyTabl, t.Typ) ? FTypyTabl[t.Typ].Szer : 0;
    const int32_t h = WZakresie(FTypyTabl, t.Typ) ? FTypyTabl[t.Typ].Wys : 0;
    FZmiana = true;
    // The test needs the place that PolozTabl has just set, and the removal comes last because it
    // ends the life of t.
    if (PozaPulpitem(t.X, t.Y, w, h)) UsunTabl(i);
}

bool TPulpit::PozaPulpitem(int32_t X, int32_t Y, int32_t Szer, int32_t Wys) const
{
    // A plate 40 wide is outside at X = -40, where the sum is 0, and still inside at X = -39,
    // where one pixel column is left.
    return X >= FSzer || Y >= FWys || int64_t{X} + Szer < 1 || int64_t{Y} + Wys < 1;
}

void TPulpit::UsunTabl(int32_t i)
{
    if (!WZakresie(FTabl, i)) return;
    // The plates after i move down by one, so an index taken before the call may name another
    // plate afterwards.
    FTabl.erase(FTabl.begin() + i);
    FZmiana = true;
}

int32_t TPulpit::TablWPunkcie(int32_t x, int32_t y) const
{
    int32_t wynik = -1;
    // The loop does not stop at the first hit, so where plates overlap the one added last wins.
    for (int32_t i = 0; i < static_cast<int32_t>(FTabl.size()); ++i) {
        const TPtTabliczka& t = FTabl[i];
        if (!WZakresie(FTypyTabl, t.Typ)) continue;
        const TPtTypTabl& typ = FTypyTabl[t.Typ];
        if (Zawiera(t.X, t.Y, typ.Szer, typ.Wys, x, y)) wynik = i;
    }
    return wynik;
}

int32_t TPulpit::TypTablWPunkcie(int32_t x, int32_t y) const
{
    const int32_t i = TablWPunkcie(x, y);
    return i < 0 ? -1 : FTabl[i].Typ;
}

int32_t TPulpit::TypTabl(int32_t i) const { return WZakresie(FTabl, i) ? FTabl[i].Typ : -1; }

void TPulpit::DodajOpis(int32_t x, int32_t y, const std::string& Tekst, int32_t KolorTla, int32_t KolorTekstu,
                        const std::string& Czcionka, int32_t Rozmiar, int32_t Margines, bool Gruba, bool Ramka)
{
    if (Tekst.empty()) return;
    // Lines are separated by the two characters backslash and n; a text
    // that ends with them ends with a line of one space.
    std::string tekst = Tekst;
    if (tekst.size() >= 2 && tekst.compare(tekst.size() - 2, 2, "\\n") == 0) tekst += ' ';
    TPtOpis o;
    o.Wiersze.emplace_back();
    for (size_t p = 0; p < tekst.size(); ++p) {
        // A backslash with no n after it stays in the text. On a separator, ++p and the loop's own
        // step together pass over both characters.
        if (tekst[p] == '\\' && p + 1 < tekst.size() && tekst[p + 1] == 'n') {
            o.Wiersze.emplace_back();
            ++p;
        } else {
            o.Wiersze.back() += tekst[p];
        }
    }
    for (std::string& w : o.Wiersze)
        if (w.size() > DlKrotkiegoTekstu) w.resize(DlKrotkiegoTekstu);
    o.Kotw = Zaokr(x / static_cast<double>(Skala));
    o.KotwY = Zaokr(y / static_cast<double>(Skala));
    o.KolorTla = KolorTla;
    o.KolorTekstu = KolorTekstu;
    o.Czcionka = Czcionka.substr(0, DlKrotkiegoTekstu);
    o.RozmCz = Rozmiar;
    // The 2 added for a frame is a size at scale 1, as PolozOpis scales the whole margin.
    o.Margines = Ramka ? Margines + 2 : Margines;
    o.Gruba = Gruba;
    o.Ramka = Ramka;
    FOpisy.push_back(std::move(o));
    PolozOpis(static_cast<int32_t>(FOpisy.size()) - 1);
    FZmiana = true;
}

void TPulpit::PolozOpis(int32_t i)
{
    if (!WZakresie(FOpisy, i)) return;
    TPtOpis& o = FOpisy[i];
    const int32_t punkty = PunktyOpisu(o.RozmCz, Skala);
    int32_t szer = 0;
    for (const std::string& w : o.Wiersze) {
        int32_t sw = 0;
        int32_t sh = 0;
        FGrafika->RozmiarTekstu(o.Czcionka, punkty, o.Gruba, w, sw, sh);
        szer = std::max(szer, sw);
    }
    int32_t yyW = 0;
    int32_t yyH = 0;
    // Every line gets the height of this sample, with its capital and its descender, so the line
    // spacing does not depend on the letters of the text.
    FGrafika->RozmiarTekstu(o.Czcionka, punkty, o.Gruba, "Yy", yyW, yyH);
    // The margin counts for both sides: 3 at scale 1.5 gives 9 in all, added once to the width and
    // once to the height.
    const double margines = std::nearbyint(2.0 * o.Margines * static_cast<double>(Skala));
    o.Szer = Piksel(szer + margines);
    o.Wys = Piksel(static_cast<double>(yyH) * static_cast<double>(o.Wiersze.size()) + margines);
    o.X = Polozenie(o.Kotw, Skala, o.Szer / 2);
    o.Y = Polozenie(o.KotwY, Skala, o.Wys / 2);
}

void TPulpit::PrzesunOpis(int32_t i, int32_t x, int32_t y, bool Wzgl)
{
    if (!WZakresie(FOpisy, i)) return;
    if (Skala != 1.0f) {
        x = Zaokr(x / static_cast<double>(Skala));
        y = Zaokr(y / static_cast<double>(Skala));
    }
    TPtOpis& o = FOpisy[i];
    if (Wzgl) {
        o.Kotw += x;
        o.KotwY += y;
    } else {
        o.Kotw = x;
        o.KotwY = y;
    }
    PolozOpis(i);
    FZmiana = true;
    if (PozaPulpitem(o.X, o.Y, o.Szer, o.Wys)) UsunOpis(i);
}

void TPulpit::UsunOpis(int32_t i)
{
    if (!WZakresie(FOpisy, i)) return;
    FOpisy.erase(FOpisy.begin() + i);
    FZmiana = true;
}

int32_t TPulpit::OpisWPunkcie(int32_t x, int32_t y) const
{
    int32_t wynik = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(FOpisy.size()); ++i) {
        const TPtOpis& o = FOpisy[i];
        if (Zawiera(o.X, o.Y, o.Szer, o.Wys, x, y)) wynik = i;
    }
    return wynik;
}

std::string TPulpit::TekstOpisu(int32_t i) const
{
    // A label of several lines gives an empty string, the same answer as an index out of range.
    if (!WZakresie(FOpisy, i) || FOpisy[i].Wiersze.size() != 1) return {};
    return FOpisy[i].Wiersze[0];
}

namespace {

// Hit test of a button: within the radius of a round button, within the box
// of a rectangular one, both grown by Margines.
bool Trafiony(const TPtPrzycisk& p, int32_t cx, int32_t cy, int32_t x, int32_t y, int32_t Margines)
{
    // A Wys of 0 marks a round button with Rozm as its radius; otherwise Rozm is the width. The
    // circle leaves its edge out: Rozm 9 with Margines 5 is hit at distances below 14.
    if (p.Wys == 0) return std::hypot(x - cx, y - cy) < p.Rozm + Margines;
    return cx - p.Rozm / 2 - Margines <= x && x <= cx + p.Rozm / 2 + Margines && cy - p.Wys / 2 - Margines <= y &&
           y <= cy + p.Wys / 2 + Margines;
}

}  // namespace

bool TPulpit::NadPrzyciskiem(int32_t i, int32_t x, int32_t y) const
{
    // Przycisk comes first because it guards FPrz[i]. A plate or label covers the button beneath
    // it, so a point on one is not over the button.
    if (!Przycisk(i) || TablWPunkcie(x, y) >= 0 || OpisWPunkcie(x, y) >= 0) return false;
    return Trafiony(FPrz[i], KnaPozycje(FPrz[i].X), KnaPozycje(FPrz[i].Y), x, y, 0);
}

bool TPulpit::BliskoPrzycisku(int32_t i, int32_t x, int32_t y) const
{
    if (!Przycisk(i) || TablWPunkcie(x, y) >= 0 || OpisWPunkcie(x, y) >= 0) return false;
    return Trafiony(FPrz[i], KnaPozycje(FPrz[i].X), KnaPozycje(FPrz[i].Y), x, y, 5);
}

void TPulpit::ElementWPunkcie(int32_t x, int32_t y, int32_t& Rodzaj, int32_t& Indeks) const
{
    Rodzaj = 0;
    Indeks = 0;
    for (int32_t i = 0; i < LiczbaPrz(); ++i)
        if (BliskoPrzycisku(i, x, y)) {
            Rodzaj = 1;
            Indeks = i;
        }
    // Buttons win over the elements of FWih, and those over animations. Within a kind the highest
    // index wins. Plates and labels hide only the buttons here, so a point on a plate can still
    // give kind 2 or 3.
    if (Rodzaj != 0) return;
    for (int32_t i = 0; i < static_cast<int32_t>(FWih.size()); ++i)
        if (Zawiera(FWih[i].X, FWih[i].Y, FWih[i].Szer, FWih[i].Wys, x, y)) {
            Rodzaj = 2;
            Indeks = i;
        }
    if (Rodzaj != 0) return;
    for (int32_t i = 0; i < static_cast<int32_t>(FAnim.size()); ++i)
        if (Zawiera(FAnim[i].X, FAnim[i].Y, FAnim[i].Szer, FAnim[i].Wys, x, y)) {
            Rodzaj = 3;
            Indeks = i;
        }
}

int32_t TPulpit::RodzajWPunkcie(int32_t x, int32_t y) const
{
    int32_t rodzaj = 0;
    int32_t indeks = 0;
    ElementWPunkcie(x, y, rodzaj, indeks);
    return rodzaj;
}
