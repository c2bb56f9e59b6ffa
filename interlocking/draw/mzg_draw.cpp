// The route interlocking's state view: modules as cells filled by state,
// with symbols in the module's own coordinates (x right, y up, the cell
// from -0.5 to 0.5), mirrored by the drawing flags and turned by the
// orientation.

#include "interlocking/draw/mzg_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/colors.h"

namespace {

// Paints one picture of the model, which it only reads. The entry function at the end builds a
// short-lived TRysunek, which takes its background and ink from the canvas and then makes three
// passes: cells with names and symbols, links between modules, and the list of routes as text. For
// each cell, KolorModulu turns the state into a fill and Symbol picks the drawing method by type.
// These methods rely on mod_ and kolor_, set just before, and share the canvas's pen and brush.
// Blinking comes from the phase the caller passes in.
constexpr TColor Czerwony = RGBToColor(255, 0, 0);
constexpr TColor Zielony = RGBToColor(0, 255, 0);
constexpr TColor Zolty = RGBToColor(255, 255, 0);
constexpr TColor Purpurowy = RGBToColor(255, 0, 255);
constexpr TColor Fiolet = RGBToColor(208, 138, 188);
constexpr TColor Oliwka = RGBToColor(208, 208, 0);
constexpr TColor Morski = RGBToColor(0, 192, 192);
constexpr TColor Cyjan = RGBToColor(0, 255, 255);
constexpr TColor Pomaranczowy = RGBToColor(255, 128, 0);
constexpr TColor Niebieski = RGBToColor(0, 0, 255);
constexpr TColor Bialy = RGBToColor(255, 255, 255);
constexpr TColor Czarny = RGBToColor(0, 0, 0);

// A point in cell units, before the conversion to pixels; TPoint holds the converted pixels.
struct TPkt {
    double X = 0;
    double Y = 0;
};

// Holds references to the model and the canvas, so it must not outlive either.
class TRysunek {
public:
    TRysunek(const TMZG& Model, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie)
        : m_(Model), c_(Canvas), x0_(X0), y0_(Y0), k_(Komorka), mig_(Miganie)
    {
        // The caller picks background and ink by setting brush and pen beforehand. They are read
        // here because drawing soon overwrites both.
        tlo_ = ColorToRGB(Canvas.Brush.Color);
        pierw_ = ColorToRGB(Canvas.Pen.Color);
    }

    void Rysuj();

private:
    const TMZG& m_;
    TOUCanvas& c_;
    int32_t x0_, y0_, k_;
    bool mig_;
    TColor tlo_ = 0;
    TColor pierw_ = 0;
    // Null until the cell pass sets it. P, TekstNad and the symbol methods dereference it, so they
    // may run only while a module is being drawn.
    const TMZGModulZal* mod_ = nullptr;  // the module being drawn
    TColor kolor_ = 0;                    // its fill colour

    // (x0_, y0_) is the model position shown at the canvas centre. With a width of 800, k_ 40 and
    // x0_ 5, u = 5 gives 400 and u = 6 gives 440. PY has the signs reversed because pixel rows
    // grow downwards.
    double PX(double u) const { return c_.Width() / 2 - static_cast<double>(x0_) * k_ + k_ * u; }
    double PY(double v) const { return c_.Height() / 2 + static_cast<double>(y0_) * k_ - k_ * v; }
    // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2, 3.5 becomes 4.
    static int32_t Zaokr(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
    // Floor rather than a plain cast, so that points left of or above the canvas round the same
    // way as the others: -0.5 becomes -1, not 0.
    static int32_t WDol(double v) { return static_cast<int32_t>(std::floor(v)); }

    // Background moved towards c by t, channel by channel.
    TColor Odcien(TColor c, double t) const
    {
        // A background channel of 255 and a colour channel of 0 with t = 0.25 give 191.25, so 191.
        // The clamp keeps the value within a byte before the cast.
        const auto kanal = [t](int a, int b) {
            return static_cast<uint8_t>(std::clamp(static_cast<int>(std::nearbyint(a * (1 - t) + b * t)), 0, 255));
        };
        return RGBToColor(kanal(GetRValue(tlo_), GetRValue(c)), kanal(GetGValue(tlo_), GetGValue(c)),
                          kanal(GetBValue(tlo_), GetBValue(c)));
    }
    // A quarter tint in one phase and the plain background in the other.
    TColor Migajacy(TColor c) const { return Odcien(c, mig_ ? 0.25 : 0.0); }

    // A point of the module's own coordinates as a pixel (rounded down).
    TPoint Punkt(const TMZGModulZal& mod, TPkt p) const
    {
        // Mirroring must come before turning. With Flaga1 and Orient 1 the right end (0.5, 0)
        // becomes (-0.5, 0) and then (0, -0.5), the bottom; turned first, it would end at the top.
        if (mod.Flaga1) p.X = -p.X;
        if (mod.Flaga2) p.Y = -p.Y;
        // Each turn is 90 degrees counter-clockwise. The double remainder brings negative values
        // into 0 to 3, so -1 makes three turns. Orient 5 turns once, like 1; the methods for
        // points and crossings look at the full value to choose the other shape.
        for (int32_t i = 0; i < ((mod.Orient % 4) + 4) % 4; ++i) p = {-p.Y, p.X};
        return {WDol(PX(mod.X + p.X)), WDol(PY(mod.Y + p.Y))};
    }
    TPoint P(double x, double y) const { return Punkt(*mod_, {x, y}); }

    void Linia(TPkt a, TPkt b)
    {
        const TPoint pa = P(a.X, a.Y);
        const TPoint pb = P(b.X, b.Y);
        c_.MoveTo(pa.X, pa.Y);
        c_.LineTo(pb.X, pb.Y);
    }
    void Lamana(std::initializer_list<TPkt> Punkty)
    {
        std::vector<TPoint> p;
        for (const TPkt& q : Punkty) p.push_back(P(q.X, q.Y));
        c_.Polyline(p);
    }
    // Leaves the brush in the fill colour; the caller has to put the background back.
    void Wielokat(std::initializer_list<TPkt> Punkty, TColor Wypelnienie)
    {
        std::vector<TPoint> p;
        for (const TPkt& q : Punkty) p.push_back(P(q.X, q.Y));
        c_.Brush.Color = Wypelnienie;
        c_.Polygon(p);
    }
    // The centre is in cell units but r is in pixels, so callers derive r from k_.
    void Kolo(TPkt Srodek, double r, TColor Wypelnienie)
    {
        const TPoint s = P(Srodek.X, Srodek.Y);
        c_.Brush.Color = Wypelnienie;
        c_.Ellipse(Zaokr(s.X - r), Zaokr(s.Y - r), Zaokr(s.X + r), Zaokr(s.Y + r));
    }
    // Calling it with a colour alone also puts the width back to 1, which ends a thick stroke.
    void Pioro(TColor Kolor, int32_t Szer = 1)
    {
        c_.Pen.Color = Kolor;
        c_.Pen.Width = Szer;
    }
    // A text with its lower-left corner at the cell's upper-left corner,
    // on a transparent background.
    void TekstNad(const std::string& t)
    {
        // The style is saved and put back, since later cells and polygons need a solid brush. The
        // position ignores flags and orientation, so the text stays upright.
        const TBrushStyle styl = c_.Brush.Style;
        c_.Brush.Style = bsClear;
        c_.TextOut(Zaokr(PX(mod_->X - 0.5)), Zaokr(PY(mod_->Y + 0.5)) - c_.TextHeight(t), t);
        c_.Brush.Style = styl;
    }

    TColor KolorIt(const TMZGStanIt& s, const TMZGStanZW* zw) const;
    TColor KolorModulu(int32_t Modul) const;
    void Symbol();
    void Sygnal(int32_t n);
    void Tor(int32_t n);
    void BLin(int32_t n);
    void Zwrotnica(int32_t n);
    void ST(int32_t n);
    TPkt Koniec(const TMZGModulZal& mod, int32_t k) const;
    std::string OpisPrzeb(const TMZGPrzebieg& r) const;
};

// The first condition that holds decides, so the order is the priority: a section with both UtwPoc
// and Rm is green. zw is null for tracks and crossings and given for points, whose own record is
// consulted only when no earlier section flag applies.
TColor TRysunek::KolorIt(const TMZGStanIt& s, const TMZGStanZW* zw) const
{
    TColor k = tlo_;
    // In this chain the plain !zw branch must stay ahead of those reading zw->, as it is what
    // keeps a null pointer from being dereferenced. Points blink while a demanded position (ZadP
    // or ZadM) lacks its matching KnP or KnM, and turn to a steady tint once it is there.
    if (s.ZwCzas || s.DoZwCzas) k = Purpurowy;
    else if (s.DoTrzym) k = Fiolet;
    else if (s.UtwPoc) k = Zielony;
    else if (s.UtwMan) k = Zolty;
    else if (s.UtwDo) k = Oliwka;
    else if (s.Rm) k = Morski;
    else if (s.Ln) k = Cyjan;
    else if (!zw && (s.NastPoc || s.NastMan || s.NastDo)) k = Odcien(Niebieski, 0.25);
    else if (!zw) k = tlo_;
    else if (zw->Trzym || zw->SprzTrzym) k = Odcien(s.ItUtw ? RGBToColor(255, 192, 0) : RGBToColor(255, 255, 0), 0.5);
    else if (zw->Rm) k = Morski;
    else if (zw->Ln) k = Cyjan;
    else if (!zw->ZadP && !zw->ZadM) k = tlo_;
    else if ((zw->ZadP && !zw->KnP) || (zw->ZadM && !zw->KnM)) k = Migajacy(Niebieski);
    else k = Odcien(Niebieski, 0.25);
    // Applies only where nothing else coloured the cell. The dark phase of Migajacy equals the
    // background too, so blinking points with ItUtw alternate between the blue and this dark red
    // tint.
    if (s.ItUtw && k == tlo_) k = Odcien(RGBToColor(128, 0, 0), 0.25);
    return k;
}

// NrWTypie must be a valid index into the table belonging to Typ; the cell pass has already
// dropped negative ones.
TColor TRysunek::KolorModulu(int32_t Modul) const
{
    const TMZGModulZal& mod = m_.Moduly[static_cast<size_t>(Modul)];
    const auto n = static_cast<size_t>(mod.NrWTypie);
    TColor k = tlo_;
    switch (mod.Typ) {
    case MZGTypTor: k = KolorIt(m_.TabTor[n].Stan.It, nullptr); break;
    case MZGTypZW: k = KolorIt(m_.TabZW[n].Stan.It, &m_.TabZW[n].Stan); break;
    case MZGTypST: k = KolorIt(m_.TabST[n].Stan.It, nullptr); break;
    case MZGTypSygn: {
        const TMZGStanSygn& s = m_.TabSygn[n].Stan;
        // Green or yellow needs the route flag and the matching signal flag together. UtwPoc with
        // neither Poc nor Man therefore falls through to red. If no branch applies, the background
        // stays.
        if (s.ZwCzasP || s.ZwCzasK) k = Purpurowy;
        else if (s.DoTrzym) k = Fiolet;
        else if (s.UtwPoc && s.Poc) k = Zielony;
        else if (s.UtwMan && s.Man) k = Zolty;
        else if (s.UtwPoc || s.UtwMan) k = Czerwony;
        else if (s.WPrzeb) k = Odcien(RGBToColor(128, 0, 0), 0.25);
        else if (s.Rm) k = Morski;
        else if (s.Ln) k = Cyjan;
        else if (s.NastPoc && s.NastP) k = Migajacy(Zielony);
        else if (s.NastMan && s.NastP) k = Migajacy(Zolty);
        else if (s.NastK) k = Migajacy(Czerwony);
        break;
    }
    case MZGTypDo: {
        const TMZGStanDo& s = m_.TabDo[n].Stan;
        if (s.ZwCzas) k = Purpurowy;
        else if (s.Trzym) k = Fiolet;
        else if (s.Utw) k = Oliwka;
        else if (s.Nast) k = Odcien(Niebieski, 0.25);
        break;
    }
    case MZGTypSekc: {
        const TMZGStanSekc& s = m_.TabSekc[n].Stan;
        // Utw alone gives no colour: without Poc or Man the chain goes on to Nast.
        if (s.ZwCzas) k = Purpurowy;
        else if (s.Utw && s.Poc) k = Zielony;
        else if (s.Utw && s.Man) k = Zolty;
        else if (s.Nast) k = Odcien(Niebieski, 0.25);
        break;
    }
    case MZGTypPrzej: {
        const TMZGStanPrzej& s = m_.TabPrzej[n].Stan;
        // Unlike the other types, a crossing with none of these flags is not left plain: it blinks
        // in full purple.
        if (s.Otw) k = Purpurowy;
        else if (s.UtwPoc) k = Zielony;
        else if (s.UtwDo) k = Oliwka;
        else if (s.UtwMan) k = Zolty;
        else if (s.Nast) k = Odcien(Niebieski, 0.25);
        else if (s.Zamk) k = Odcien(RGBToColor(128, 128, 128), 0.5);
        else k = mig_ ? Purpurowy : tlo_;
        break;
    }
    case MZGTypWar: {
        const TMZGStanWar& s = m_.TabWar[n].Stan;
        if (s.Utw && s.Poc) k = Zielony;
        else if (s.Utw && s.Man) k = Zolty;
        else if (s.Nast) k = Odcien(Niebieski, 0.25);
        break;
    }
    case MZGTypUzal: {
        const TMZGStanUzal& s = m_.TabUzal[n].Stan;
        if (s.UtwPoc) k = Zielony;
        else if (s.UtwDo) k = Oliwka;
        else if (s.UtwMan) k = Zolty;
        else if (s.Nast) k = Odcien(Niebieski, 0.25);
        // Regions are searched only if the cell is still uncoloured and has an "rm" or "ln"
        // property. The loop does not stop at a match, so the last switched-on region of the same
        // name decides.
        if (k == tlo_ && (!m_.FWlascModulu(Modul, "rm").empty() || !m_.FWlascModulu(Modul, "ln").empty()))
            for (const TMZGRejonMan& r : m_.TabRejonMan)
                if (r.Wl && r.Nazwa == mod.Nazwa) k = r.Ln ? Cyjan : Morski;
        break;
    }
    default: break;  // line blocks
    }
    // Comes after the switch so that it overrides any state colour, and it also reaches line
    // blocks, which have none of their own. Zero leaves the colour as it is.
    if (mod.SpecStan < 0) k = Odcien(Pomaranczowy, 0.25);
    else if (mod.SpecStan >= 1) k = Pomaranczowy;
    return k;
}

// k runs from 1 to 4; the link pass checks this before calling. The result is still in the
// module's own coordinates and has to go through Punkt.
TPkt TRysunek::Koniec(const TMZGModulZal& mod, int32_t k) const
{
    static constexpr std::array<TPkt, 4> Zwykly{{{-0.5, 0}, {0.5, 0}, {0, 0.5}, {0, -0.5}}};
    // In this shape ends 2 and 3 swap places, so end 2 is at the top. Points have three ends; the
    // fourth entry only fills the array.
    static constexpr std::array<TPkt, 4> ZwDruga{{{-0.5, 0}, {0, 0.5}, {0.5, 0}, {0, 0}}};
    // Ends 1 and 2 lie on one diagonal, 3 and 4 on the other, matching the strokes for Poz12 and
    // Poz34 in ST.
    static constexpr std::array<TPkt, 4> STDruga{{{-0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {0.5, -0.5}}};
    const bool druga = mod.Orient >= 4 && mod.Orient <= 7;
    if (druga && mod.Typ == MZGTypZW) return ZwDruga[static_cast<size_t>(k - 1)];
    if (druga && mod.Typ == MZGTypST) return STDruga[static_cast<size_t>(k - 1)];
    return Zwykly[static_cast<size_t>(k - 1)];
}

void TRysunek::Sygnal(int32_t n)
{
    const TMZGSygn& s = m_.TabSygn[static_cast<size_t>(n)];
    const TMZGStanSygn& st = s.Stan;
    Pioro(st.Stop ? Purpurowy : pierw_);
    Linia({-0.25, 0.15}, {-0.25, -0.15});
    Linia({-0.25, 0}, {0.1, 0});
    TColor lampa = Czarny;
    // Sz goes before everything else and blinks white on black. Poc2 and a Stoj outside any route
    // take the cell's fill, so the lamp looks unlit; with no flag at all it stays black.
    if (st.Sz) lampa = mig_ ? Bialy : Czarny;
    else if (st.Poc && !st.Poc2) lampa = Zielony;
    else if (st.Poc2) lampa = kolor_;
    else if (st.Man) lampa = Zolty;
    else if ((st.UtwPoc || st.UtwMan || st.WPrzeb) && st.Stoj) lampa = Czerwony;
    else if (st.Stoj) lampa = kolor_;
    Kolo({0.15, 0}, k_ / 6.0, lampa);
    Pioro(pierw_);
    // This triangle points ahead and the NP one back, and a signal with both NO and NP gets only
    // this one. Grupa's green beats cyan. The index is checked because NrNONP may lie outside
    // TabNO.
    if (s.NO || st.Grupa) {
        TColor f = lampa;
        if (st.Grupa) f = Zielony;
        else if (m_.RNONP() && s.NrNONP >= 0 && s.NrNONP < static_cast<int32_t>(m_.TabNO.size()) &&
                 m_.TabNO[static_cast<size_t>(s.NrNONP)].Wyj)
            f = Cyjan;
        Wielokat({{0.2, 0.2}, {0.2, 0.45}, {0.45, 0.325}}, f);
    } else if (s.NP) {
        const TColor f = m_.RNONP() && m_.FStanNP(s.NrNONP) ? Cyjan : lampa;
        Wielokat({{0.45, 0.2}, {0.45, 0.45}, {0.2, 0.325}}, f);
    }
    if (st.Poc && !s.TToSp && m_.FZajItSygn(n, true, false))
        Wielokat({{-0.15, 0.3}, {0.15, 0.3}, {0.15, 0.4}, {-0.15, 0.4}}, Czerwony);
    c_.Brush.Color = tlo_;

    // A TToSp signal with nothing but V1 set gets no text; V2 or SzWl brings the text back, V1
    // included.
    if (!((s.V1 != 0 && !s.TToSp) || s.V2 != 0 || s.SzWl)) return;
    const auto predkosc = [](int32_t v, const char* Ciemny) -> std::string {
        if (v == -1) return Ciemny;
        if (v == -2) return "Vm";
        if (v == -4) return "m";
        return std::to_string(v);
    };
    std::string t;
    if (s.SzWl) t = s.NSzWl ? "NSz " : "Sz ";
    if (s.V1 != 0) t += predkosc(s.V1, "ciemny");
    // The second value follows only a V1 that is neither -1 nor -4: V1 = 100 with V2 = -1 gives
    // "100/c", while V1 = -1 gives just "ciemny".
    if (s.V1 != 0 && s.V1 != -1 && s.V1 != -4) t.append("/").append(predkosc(s.V2, "c"));
    if (s.W24Wl) t += " N";
    if (s.W19Wl) t += " W19";
    if (s.W20Wl) t += " W20";
    TekstNad(t);
}

void TRysunek::Tor(int32_t n)
{
    const TMZGTor& t = m_.TabTor[static_cast<size_t>(n)];
    const TMZGStanIt& s = t.Stan.It;
    const TColor p = s.Zaj ? Czerwony : pierw_;
    if (s.Zamk) {
        Pioro(p, 2);
        Linia({-0.3, 0.075}, {0.3, 0.075});
        Linia({-0.3, -0.075}, {0.3, -0.075});
    } else {
        Pioro(p, 3);
        Linia({-0.3, 0}, {0.3, 0});
    }
    Pioro(pierw_);
    if (!t.Pip) return;
    const int32_t o = mod_->Orient;
    const bool wzdluz = o == 0 || o == 4 || o == 2 || o == 6;
    // True when the module's left end appears on the right, by mirroring or by a half turn but not
    // both. Text is not turned with the module, so the numbers are reversed instead: "1", "2" at
    // Orient 2 without Flaga1 reads "2, 1".
    const bool odwrotnie = ((o == 0 || o == 4) && mod_->Flaga1) || ((o == 2 || o == 6) && !mod_->Flaga1);
    std::string tekst;
    if (t.NumeryPIP.empty()) {
        tekst = " _";
    } else {
        std::vector<std::string> numery = t.NumeryPIP;
        if (odwrotnie) std::reverse(numery.begin(), numery.end());
        for (size_t i = 0; i < numery.size(); ++i) tekst += (i ? ", " : "") + numery[i];
        // On a vertical track left and right say nothing about the ends, so they are marked: "11"
        // and "12" give "(1)11, 12(2)".
        if (!wzdluz && numery.size() >= 2) tekst = "(1)" + tekst + "(2)";
    }
    TekstNad(tekst);
}

void TRysunek::BLin(int32_t n)
{
    const TMZGBLin& b = m_.TabBLin[static_cast<size_t>(n)];
    Lamana({{-0.1, 0.3}, {-0.4, 0.3}});
    Lamana({{-0.2, 0.3}, {-0.3, 0.4}, {-0.4, 0.4}});
    // Half the side of the middle square. The arrow tips lie at 4 * s = 0.375, still inside the
    // cell.
    constexpr double s = 0.09375;
    Wielokat({{-s, -s}, {s, -s}, {s, s}, {-s, s}}, tlo_);
    // The factor d mirrors one arrow outline to both sides: -1 is the left arrow, lit by MP, and 1
    // the right one, lit by a nonzero StanSyg.
    for (const int d : {-1, 1}) {
        const bool zolta = d < 0 ? b.MP : b.StanSyg != 0;
        Wielokat({{d * s, s}, {2 * d * s, s}, {2 * d * s, 2 * s}, {4 * d * s, 0}, {2 * d * s, -2 * s},
                  {2 * d * s, -s}, {d * s, -s}},
                 zolta ? Zolty : kolor_);
    }
    c_.Brush.Color = tlo_;
}

void TRysunek::Zwrotnica(int32_t n)
{
    const TMZGStanZW& z = m_.TabZW[static_cast<size_t>(n)].Stan;
    TColor p = pierw_;
    // BrakKn without Alarm hides even occupancy. Occupied is steady red, Alarm blinks red and in
    // its dark phase shows Stop's purple or the ink.
    if (z.BrakKn && !z.Alarm) p = mig_ ? Bialy : Czarny;
    else if (z.It.Zaj || (z.Alarm && mig_)) p = Czerwony;
    else if (z.Stop) p = Purpurowy;
    const bool druga = mod_->Orient >= 4;
    // Follows the end swap in Koniec: KnP belongs to the leg towards end 2 and KnM to the one
    // towards end 3 in both shapes. With neither set, both legs are thin.
    const bool prosta = druga ? z.KnM : z.KnP;
    const bool boczna = druga ? z.KnP : z.KnM;
    if (z.It.Zamk) {
        Pioro(p, prosta ? 2 : 1);
        Linia({-0.3, 0.075}, {0.3, 0.075});
        Linia({-0.3, -0.075}, {0.3, -0.075});
        Pioro(p, boczna ? 3 : 1);
        Linia({-0.3, 0.075}, {-0.075, 0.3});
        Linia({-0.3, -0.075}, {0.075, 0.3});
    } else {
        Pioro(p, prosta ? 3 : 1);
        Linia({-0.3, 0}, {0.3, 0});
        Pioro(p, boczna ? 3 : 1);
        Linia({-0.3, 0}, {0, 0.3});
    }
    Pioro(p);
    // The small plus sits beside the leg of KnP. It is drawn in pixels around k, so it stays
    // upright; a 40-pixel cell gives h = 2.
    const TPoint k = druga ? P(-0.3, 0.3) : P(0.3, -0.3);
    const int32_t h = Zaokr(k_ / 16.0);
    c_.MoveTo(k.X - h, k.Y);
    c_.LineTo(k.X + h + 1, k.Y);
    c_.MoveTo(k.X, k.Y - h);
    c_.LineTo(k.X, k.Y + h + 1);
    Pioro(pierw_);
}

void TRysunek::ST(int32_t n)
{
    const TMZGStanST& s = m_.TabST[static_cast<size_t>(n)].Stan;
    // Occupancy takes precedence over Blok.
    const TColor p = s.It.Zaj ? Czerwony : s.Blok ? Purpurowy : pierw_;
    const bool zamk = s.It.Zamk;
    if (mod_->Orient < 4) {
        Pioro(p, s.Poz12 ? 2 : 1);
        if (zamk) {
            Linia({-0.3, 0.075}, {0.3, 0.075});
            Linia({-0.3, -0.075}, {0.3, -0.075});
        } else {
            Linia({-0.3, 0}, {0.3, 0});
        }
        Pioro(p, s.Poz34 ? 2 : 1);
        if (zamk) {
            Linia({0.075, 0.3}, {0.075, -0.3});
            Linia({-0.075, 0.3}, {-0.075, -0.3});
        } else {
            Linia({0, 0.3}, {0, -0.3});
        }
    } else {
        Pioro(p, s.Poz12 ? 2 : 1);
        if (zamk) {
            // The diagonal shifted by 0.075 to either side, with the ends cut so that both lines
            // stay within 0.3 of the centre.
            Linia({-0.3, -0.225}, {0.225, 0.3});
            Linia({-0.225, -0.3}, {0.3, 0.225});
        } else {
            Linia({-0.3, -0.3}, {0.3, 0.3});
        }
        Pioro(p, s.Poz34 ? 2 : 1);
        if (zamk) {
            Linia({-0.3, 0.225}, {0.225, -0.3});
            Linia({-0.225, 0.3}, {0.3, -0.225});
        } else {
            Linia({-0.3, 0.3}, {0.3, -0.3});
        }
    }
    Pioro(pierw_);
}

void TRysunek::Symbol()
{
    const int32_t n = mod_->NrWTypie;
    switch (mod_->Typ) {
    case MZGTypSygn: Sygnal(n); break;
    case MZGTypTor: Tor(n); break;
    case MZGTypBLin: BLin(n); break;
    case MZGTypDo:
        Linia({-0.3, 0}, {0.3, 0});
        Lamana({{0.08, 0.21}, {0.3, 0}, {0.08, -0.21}});
        Linia({0.3, 0.3}, {0.3, -0.3});
        break;
    case MZGTypWar:
        Linia({-0.3, 0}, {0.3, 0});
        // The larger circle has to come first: both are filled, and it would cover the smaller
        // one.
        Kolo({0, 0}, k_ / 6.0, tlo_);
        Kolo({0, 0}, k_ / 12.0, tlo_);
        break;
    case MZGTypSekc: {
        const TMZGGrSekc& g = m_.TabSekc[static_cast<size_t>(n)];
        Linia({-0.3, 0}, {0.3, 0});
        Linia({0, -0.2}, {0, 0.2});
        for (const int d : {1, -1}) {
            // d = 1 is the lower arrow to the right, needing P12 or M12; d = -1 is the same arrow
            // turned about the centre, needing P21 or M21.
            if (d > 0 ? !(g.P12 || g.M12) : !(g.P21 || g.M21)) continue;
            Linia({0, -0.2 * d}, {0.3 * d, -0.2 * d});
            Linia({0.3 * d, -0.2 * d}, {0.2 * d, -0.1 * d});
            Linia({0.3 * d, -0.2 * d}, {0.2 * d, -0.3 * d});
        }
        break;
    }
    case MZGTypZW: Zwrotnica(n); break;
    case MZGTypST: ST(n); break;
    case MZGTypPrzej:
        Linia({-0.3, 0}, {0.3, 0});
        Linia({0, 0.125}, {0, -0.125});
        for (const double y : {0.125, -0.125})
            for (const double x : {0.125, -0.125}) Linia({0, y}, {x, 2 * y});
        break;
    case MZGTypUzal:
        Linia({-0.3, 0}, {0.3, 0});
        Linia({0, 0.2}, {0, -0.2});
        Lamana({{0.15, 0.2}, {0.2, 0.2}, {0.35, 0.35}});
        Linia({0.35, 0.2}, {0.45, 0.2});
        break;
    default: break;
    }
    // Gives the next module a thin pen and a background brush, whatever the symbol left behind.
    c_.Pen.Width = 1;
    c_.Brush.Color = tlo_;
}

std::string TRysunek::OpisPrzeb(const TMZGPrzebieg& r) const
{
    const auto nazwa = [this](int32_t s) {
        // A signal number out of range gives an empty name, so the line may read " - " with one
        // side blank.
        return s >= 0 && s < m_.FLiczbaSygn() ? m_.FNazwaModulu(m_.FModulSygn(s)) : std::string();
    };
    std::string t = nazwa(r.SygnP) + " - " + nazwa(r.SygnK);
    if (!r.Nazwa.empty()) t += " (" + r.Nazwa + ")";
    if (r.CzasNast != 0) t += " Nast";
    if (r.SygnZezw) t += " Syg";
    if (r.Grupa > 0) t += " Sm";
    // Widened to 64 bits before abs, because the lowest 32-bit value has no positive counterpart.
    // Seconds are cut off, not rounded: -4500 shows 4, and 999 shows 0 with its label still
    // present.
    const auto sekundy = [](int32_t ms) { return std::to_string(std::abs(static_cast<int64_t>(ms)) / 1000); };
    if (r.CzasDo != 0) t += " ZDo " + sekundy(r.CzasDo);
    if (r.CzasZwoln != 0) t += " ZCZ " + sekundy(r.CzasZwoln);
    return t;
}

void TRysunek::Rysuj()
{
    c_.Font.Name = "Arial";
    c_.Font.SetSize(8);
    c_.Font.Color = pierw_;
    c_.Brush.Style = bsSolid;
    c_.Brush.Color = tlo_;
    c_.FillRect({0, 0, c_.Width(), c_.Height()});
    for (size_t i = 0; i < m_.Moduly.size(); ++i) {
        mod_ = &m_.Moduly[i];
        // Modules skipped here get no cell but still take part in the link pass below.
        if (mod_->Typ < MZGTypSygn || mod_->Typ > MZGTypUzal || mod_->NrWTypie < 0) continue;
        const TColor pioro = mod_->Wyrozn ? Czerwony : pierw_;
        Pioro(pioro);
        c_.Font.Color = pioro;
        kolor_ = KolorModulu(static_cast<int32_t>(i));
        c_.Brush.Color = kolor_;
        c_.Rectangle(Zaokr(PX(mod_->X - 0.5)), Zaokr(PY(mod_->Y + 0.5)), Zaokr(PX(mod_->X + 0.5)),
                     Zaokr(PY(mod_->Y - 0.5)));
        c_.Brush.Color = tlo_;
        c_.TextOut(Zaokr(PX(mod_->X - 0.5)), Zaokr(PY(mod_->Y - 0.5)), mod_->Nazwa);
        // Wyrozn marks only the frame and the name; the symbol starts with the normal ink.
        Pioro(pierw_);
        c_.Font.Color = pierw_;
        Symbol();
    }
    Pioro(pierw_);
    c_.Font.Color = pierw_;
    c_.Brush.Color = tlo_;
    // A separate pass after all cells, since a cell painted later would cover the lines.
    for (size_t i = 0; i < m_.Moduly.size(); ++i) {
        const TMZGModulZal& a = m_.Moduly[i];
        for (int32_t k = 1; k <= 4; ++k) {
            const int32_t j = a.PolModul[k - 1];
            const int32_t kj = a.PolKon[k - 1];
            // A link noted at both modules is drawn once, from the lower index: 2 to 5 is drawn at
            // i = 2 and skipped at i = 5. The same test drops negative numbers and links of a
            // module to itself.
            if (j <= static_cast<int32_t>(i) || j >= static_cast<int32_t>(m_.Moduly.size()) || kj < 1 || kj > 4)
                continue;
            const TMZGModulZal& b = m_.Moduly[static_cast<size_t>(j)];
            const TPoint pa = Punkt(a, Koniec(a, k));
            const TPoint pb = Punkt(b, Koniec(b, kj));
            c_.MoveTo(pa.X, pa.Y);
            c_.LineTo(pb.X, pb.Y);
        }
    }
    // Drawn last so that the list lies on top, one line every 15 pixels: the third starts at 40.
    for (size_t n = 0; n < m_.PrzebZap.size(); ++n)
        c_.TextOut(10, 10 + 15 * static_cast<int32_t>(n), OpisPrzeb(m_.PrzebZap[n]));
}

}  // namespace

// Leaves the pen and brush with the colours they came with, as plain RGB, so a repeated call on
// the same canvas finds the same background and ink. The font stays changed.
void Rysuj(const TMZG& Model, TOUCanvas& Canvas, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie)
{
    TRysunek(Model, Canvas, X0, Y0, Komorka, Miganie).Rysuj();
}
