// The diagram painter: the frame of one call (canvas set-up, the visible
// window, nine passes, the order of the kinds within a pass) and the passes
// of every kind but tracks with the name labels.

#include "desks/diagram/draw/pkw_rysuj.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/utils.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "desks/diagram/draw/pkw_rysuj_wewn.h"
#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Zaokr;

namespace pkw_rys {

// Converts a model point to canvas pixels for the current view. Rysuj calls it with (0, 0) to get
// OX and OY, while anchors that are kept in model units, such as label and symbol points, go
// through it on every draw.
TPoint Ekran(const TPKWKontekstRys& k, const TPKWPnt2& p)
{
    // The canvas size is clamped before the narrowing cast: a width of 70000 becomes 65535, where
    // a bare cast to uint16_t would wrap it to 4464 and shift the whole picture.
    const auto Rozmiar = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); };
    return {TPKW::EkranX(Rozmiar(k.Szer), p.x, k.SrodekX, k.Zoom), TPKW::EkranY(Rozmiar(k.Wys), p.y, k.SrodekY, k.Zoom)};
}

// Sizes above zero follow the zoom, the others are fixed: 10 with kZ 1.5 gives 15, while -12 gives
// 12 at every zoom and 0 stays 0.
int32_t Punkty(const TPKWKontekstRys& k, int32_t Rozmiar)
{
    return Rozmiar > 0 ? Zaokr(static_cast<float>(Rozmiar) * k.kZ) : -Rozmiar;
}

int32_t Skaluj(const TPKWKontekstRys& k, int32_t Piksele)
{
    return Zaokr(static_cast<float>(Piksele) * k.kZ);
}

}  // namespace pkw_rys

using pkw_rys::Ekran;

namespace {

// One visible rectangle is enough, because a label may lie away from its element: a symbol outside
// the view must still be processed when its name reaches into it.
bool Widoczny(const TPKWKontekstRys& k, const TRect& Geom, const TRect& Opis)
{
    return RysWObszarze(k, Geom) || RysWObszarze(k, Opis);
}

// An exact comparison without tolerance. The painters below test it first, because an element
// whose points coincide has no direction and Kotwica would divide by a zero length.
bool Rozne(const TPKWPnt2& a, const TPKWPnt2& b)
{
    return !(a.x == b.x && a.y == b.y);
}

// The name label of a point set, derailer, signal, block or crossing: the
// text centred on the second label anchor in the kind's label style.
void RysNazwe(TPKWKontekstRys& k, const TPKWStanNazwy& s, const TPKWStylOpisu& Styl, const std::string& Tekst,
              const TPKWPnt2& Kotwica)
{
    // The second colour -2 keeps label colours from blinking. The font has to be set before the
    // text is measured for centring below.
    const bool r = RysCzcionkaOpisu(k, RysKolor(k, s.Kolor, -2), RysKolor(k, s.Tlo, -2), Styl.Rozmiar, Styl.Pogrubiony);
    const std::string t = " " + Tekst + " ";
    TOUCanvas& c = *k.Plotno;
    const TPoint a = Ekran(k, Kotwica);
    // When neither text nor background is visible the text is skipped, but the frame can still be
    // drawn, as it has a colour of its own.
    RysOpisRamka(k, a.X - c.TextWidth(t) / 2, a.Y - c.TextHeight(t) / 2, t, RysKolor(k, s.Ramka, -2), !r);
}

// The point where the symbol of a derailer, signal or block stands: its
// first point, moved along its direction by Przes units.
TPoint Kotwica(const TPKWKontekstRys& k, const TPKWPnt2& P1, const TPKWPnt2& P2, float Przes)
{
    TPoint a = Ekran(k, P1);
    // A zero shift leaves the anchor on P1 and avoids the division by the length.
    if (Przes != 0) {
        const double dx = static_cast<double>(P2.x) - P1.x;
        const double dy = static_cast<double>(P2.y) - P1.y;
        const double l = std::hypot(dx, dy);
        // The direction is scaled to length 1, then to Przes units in pixels. With P1 (0, 0), P2
        // (3, 4), Przes 5 and Zoom 2 the length is 5, so the symbol moves 6 pixels right and 8 up;
        // dy is negated because canvas y grows downwards.
        a.X = Zaokr(a.X + static_cast<double>(Zaokr(dx / l * Przes * k.Zoom)));
        a.Y = Zaokr(a.Y + static_cast<double>(Zaokr(-dy / l * Przes * k.Zoom)));
    }
    return a;
}

// The angle of P1 to P2 in radians, counter-clockwise with model y up, as RysSzablon expects it:
// from (0, 0) to (0, 1) it is about 1.571.
float Kat(const TPKWPnt2& P1, const TPKWPnt2& P2)
{
    return static_cast<float>(std::atan2(static_cast<double>(P2.y) - P1.y, static_cast<double>(P2.x) - P1.x));
}

// Gives nullptr for an index outside the template list, which includes the -1 of an element
// without a template, so callers test the pointer and not the index.
const TPKWSzablonSymb* Szablon(const TPKW& d, int32_t Nr)
{
    return Nr >= 0 && Nr < d.SzSymbLiczba() ? &d.Szablony()[static_cast<size_t>(Nr)] : nullptr;
}

// Layers 0 to 15 are switched by option flags 9 to 24, so layer 3 depends on flag 12. A layer
// number outside that range hides the element and keeps the flag index in bounds.
bool Warstwa(const TPKWKontekstRys& k, int32_t w)
{
    return w >= 0 && w <= 15 && k.Opcje.Flaga[static_cast<size_t>(9 + w)];
}

// Paints one point set: filled circle and body in pass 0, the pointer in pass 3, and the name with
// the outlines in pass 8, where they lie over what the earlier passes drew.
void Zwrotnica(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWZwr& z = d.Zwrotnice()[static_cast<size_t>(i)];
    if (!Rozne(z.P1, z.P2) || !Rozne(z.P1, z.P3) || !Rozne(z.P2, z.P3) || !RysZwrNaTorach(d, k, i) ||
        !Widoczny(k, z.ProstGeom, z.ProstOpisu))
        return;
    const TPKWParametry& p = d.Parametry();
    const TPKWStanZwr& s = z.Stan;
    TOUCanvas& c = *k.Plotno;
    const int32_t r = pkw_rys::Skaluj(k, p.PromienKolaZwr);
    // Stored geometry is relative to the model origin, so OX and OY are added at drawing time.
    const int32_t cx = z.Srodek.X + k.OX;
    const int32_t cy = z.Srodek.Y + k.OY;
    // Pen and brush get the same colour, so the one-pixel border of a figure merges with its fill.
    auto Wypelnij = [&](const TPKWParaKolorow& Para) {
        const TColor Kolor = RysKolor(k, Para);
        c.Pen.Width = 1;
        c.Pen.Color = Kolor;
        c.Brush.Style = bsSolid;
        c.Brush.Color = Kolor;
    };
    if (Przebieg == 0) {
        // The circle comes before the body, so the body stays visible on top where the two
        // overlap.
        if (RysWidoczny(k, s.Kolor10)) {
            Wypelnij(s.Kolor10);
            c.Ellipse(cx - r, cy - r, cx + r, cy + r);
        }
        if (RysWidoczny(k, s.Kolor9)) {
            Wypelnij(s.Kolor9);
            RysDoBufora(k, z.Korpus, k.OX, k.OY);
            c.Polygon(k.Bufor);
        }
    } else if (Przebieg == 3) {
        if (RysWidoczny(k, s.Kolor8)) {
            Wypelnij(s.Kolor8);
            RysDoBufora(k, z.Wskaznik, k.OX, k.OY);
            c.Polygon(k.Bufor);
        }
    } else if (Przebieg == 8) {
        if (k.Opcje.Flaga[0])
            RysNazwe(k, s.Nazwa, p.OpisZwr, z.Nazwa2, z.PktOpisu2);
        c.Brush.Style = bsSolid;
        if (RysWidoczny(k, s.Kolor12)) {
            c.Pen.Width = 1;
            c.Pen.Color = RysKolor(k, s.Kolor12);
            // A clear brush leaves only the ring; a solid one would paint over the body and
            // anything else inside the circle.
            c.Brush.Style = bsClear;
            c.Ellipse(cx - r, cy - r, cx + r, cy + r);
            c.Brush.Style = bsSolid;
        }
        pkw_rys::Obrys(k, s.Kolor11, z.Korpus);
    }
}

// Derailers, signals and blocks: the symbol of the second template at the
// anchor, turned to the element's direction; the name label in pass 8.
template <class T>
void SymbolElementu(const TPKW& d, TPKWKontekstRys& k, const T& e, TPoint a, bool Symbol, int32_t Przebieg)
{
    // With Symbol false or no valid template nothing is drawn. RysSzablon itself picks the parts
    // whose key matches the pass, so this is called in every pass.
    const TPKWSzablonSymb* s = Symbol ? Szablon(d, e.NrSzSymb2) : nullptr;
    if (s != nullptr)
        RysSzablon(k, *s, e.StanSymb, 1, 1, k.kZ, Kat(e.P1, e.P2), a.X, a.Y, Przebieg);
}

void Wykolejnica(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWWk& w = d.Wykolejnice()[static_cast<size_t>(i)];
    // Without a template only pass 8 has work to do, for the name, so the cheap index test comes
    // first and ends the other passes early.
    if ((Przebieg != 8 && w.NrSzSymb2 == -1) || !Rozne(w.P1, w.P2) || !RysWkNaTorach(d, k, i) ||
        !Widoczny(k, w.ProstGeom, w.ProstOpisu))
        return;
    SymbolElementu(d, k, w, Ekran(k, w.P1), true, Przebieg);
    if (Przebieg == 8) {
        if (k.Opcje.Flaga[0])
            RysNazwe(k, w.StanNazwy, d.Parametry().OpisZwr, w.Nazwa2, w.PktOpisu2);
        // Drawing a label changes the brush; the solid style is put back for the elements painted
        // next.
        k.Plotno->Brush.Style = bsSolid;
    }
}

void Sygnal(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWSygn& s = d.Sygnaly()[static_cast<size_t>(i)];
    const bool Wyr = TPKW::SygnTypWyrozniony(s.Typ);
    // Flag 7 hides signals of the highlighted types completely, symbol and name alike.
    if ((Przebieg != 8 && s.NrSzSymb2 == -1) || !Rozne(s.P1, s.P2) || !RysSygnNaTorach(d, k, i) ||
        (k.Opcje.Flaga[7] && Wyr) || !Widoczny(k, s.ProstGeom, s.ProstOpisu))
        return;
    SymbolElementu(d, k, s, Kotwica(k, s.P1, s.P2, s.Przesuniecie), true, Przebieg);
    if (Przebieg == 8) {
        // Flag 1 shows the names of all signals, flag 2 alone only those of types that are not
        // highlighted.
        if (k.Opcje.Flaga[1] || (k.Opcje.Flaga[2] && !Wyr)) {
            // "Tm" at the start of a signal's name is left out of its label.
            std::string t = s.Nazwa2;
            // Searching backwards from position 0 tests only the start: "Tm5" becomes "5", while
            // "ATm1" stays whole. The change is made on a local copy, so the stored name is kept.
            if (t.rfind("Tm", 0) == 0)
                t.erase(0, 2);
            RysNazwe(k, s.StanNazwy, Wyr ? d.Parametry().OpisSygnWyr : d.Parametry().OpisSygn, t, s.PktOpisu2);
        }
        k.Plotno->Brush.Style = bsSolid;
    }
}

// Works like Sygnal, with the symbol shifted along the direction of the block. The name does not
// depend on the symbol, so a block with a hidden symbol can still show its label.
void Blokada(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWBlok& b = d.Bloki()[static_cast<size_t>(i)];
    if ((Przebieg != 8 && b.NrSzSymb2 == -1) || !Rozne(b.P1, b.P2) || !RysBlokNaTorach(d, k, i) ||
        !Widoczny(k, b.ProstGeom, b.ProstOpisu))
        return;
    // A shift of exactly -100 units hides the symbol.
    SymbolElementu(d, k, b, Kotwica(k, b.P1, b.P2, b.Przesuniecie), b.Przesuniecie != -100.0f, Przebieg);
    if (Przebieg == 8) {
        if (k.Opcje.Flaga[5])
            RysNazwe(k, b.StanNazwy, d.Parametry().OpisBloku, b.Nazwa2, b.PktOpisu2);
        k.Plotno->Brush.Style = bsSolid;
    }
}

void Przejazd(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWPrzej& p = d.Przejazdy()[static_cast<size_t>(i)];
    const int32_t Znaki = d.Parametry().PrzebiegZnakow;
    // Only slots 1 and 3 are drawn here, one for each end of the area line.
    const bool Szablony = p.NrSzSymb[1] != -1 || p.NrSzSymb[3] != -1;
    // A crossing with templates has to go through every pass, since its parts may belong to any of
    // them; one without has work only in passes 1 and 8 and the mark-line pass.
    if (!(Przebieg == 1 || Przebieg == 8 || Przebieg == Znaki || Szablony) || p.Obszar.size() < 2 ||
        !RysPrzejNaTorach(d, k, i) || !Widoczny(k, p.ProstGeom, p.ProstOpisu))
        return;
    TOUCanvas& c = *k.Plotno;
    const TPKWStanObszaru& s = p.StanObszaru;
    if (Przebieg == 1 && RysWidoczny(k, s.Obszar)) {
        c.Pen.Color = RysKolor(k, s.Obszar);
        c.Pen.Width = pkw_rys::Skaluj(k, d.Parametry().SzerObrysuPrzej);
        RysDoBufora(k, p.LiniaObszaru, k.OX, k.OY);
        // Every odd segment is left out: of four points, 0-1 and 2-3 are joined and 1-2 stays
        // open.
        RysLamanaStyl(k, 0, false, true);
    }
    if (Przebieg == Znaki && RysWidoczny(k, s.Szlabany)) {
        c.Pen.Color = RysKolor(k, s.Szlabany);
        c.Pen.Width = pkw_rys::Skaluj(k, d.Parametry().SzerSzlabanow);
        for (const TPKWLiniaP* L : {&p.Szlaban1, &p.Szlaban2}) {
            RysDoBufora(k, *L, k.OX, k.OY);
            RysLamanaStyl(k, s.KreskaSzlabanow, false, true);
        }
    }
    // Guards front() and back() below, which are undefined on an empty line.
    if (!p.LiniaObszaru.empty()) {
        if (const TPKWSzablonSymb* t = Szablon(d, p.NrSzSymb[1])) {
            const TPoint a = p.LiniaObszaru.front();
            RysSzablon(k, *t, p.StanSymb1, 1, 1, k.kZ, p.KatStrony1, a.X + k.OX, a.Y + k.OY, Przebieg);
        }
        if (const TPKWSzablonSymb* t = Szablon(d, p.NrSzSymb[3])) {
            const TPoint a = p.LiniaObszaru.back();
            RysSzablon(k, *t, p.StanSymb2, 1, 1, k.kZ, p.KatStrony2, a.X + k.OX, a.Y + k.OY, Przebieg);
        }
    }
    if (Przebieg == 8) {
        if (k.Opcje.Flaga[6])
            RysNazwe(k, p.StanNazwy, d.Parametry().OpisPrzej, p.Nazwa2, p.PktOpisu2);
        c.Brush.Style = bsSolid;
    }
}

void Symbol(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWSymbol& y = d.Symbole()[static_cast<size_t>(i)];
    // The layer switch and the hidden flag also suppress the placeholder below.
    if (!Warstwa(k, y.Warstwa) || y.Ukryty)
        return;
    TOUCanvas& c = *k.Plotno;
    const TPoint a = Ekran(k, y.Pkt);
    if (Przebieg == 8 && y.NrSzSymb == -1) {
        // A placeholder for a template that was not found; not tested
        // against the view.
        c.Brush.Style = bsClear;
        c.Font.Name = d.Parametry().Czcionka;
        c.Font.Style = 0;
        c.Font.Height = PtToFontHeight(10);
        c.Font.Color = d.Parametry().KolorDomyslny;
        const std::string t = "[symb. " + y.SzSymb + "]";
        c.TextOut(a.X - c.TextWidth(t) / 2, a.Y - c.TextHeight(t) / 2, t);
        c.Brush.Style = bsSolid;
    }
    // The rectangle of the template is tested only here. With index -1 Szablon gives nullptr, so a
    // symbol shows either its placeholder or its template, not both.
    if (RysWObszarze(k, y.ProstSzablonu)) {
        if (const TPKWSzablonSymb* t = Szablon(d, y.NrSzSymb))
            RysSzablon(k, *t, y.StanSymb, y.SkalaX, y.SkalaY, k.kZ, y.Kat, a.X, a.Y, Przebieg);
    }
}

}  // namespace

void Rysuj(TPKW& d, TOUCanvas& Plotno, bool Faza, float SrodekX, float SrodekY, float Zoom, bool WypelnijTlo,
           const TPKWOpcjeRys& Opcje)
{
    // Label boxes of the geometry are measured as this canvas draws them.
    if (!d.MaMiareTekstu())
        d.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    const TPKWParametry& p = d.Parametry();
    TPKWKontekstRys k;
    k.Plotno = &Plotno;
    k.Szer = Plotno.Width();
    k.Wys = Plotno.Height();
    k.Zoom = Zoom;
    // A base scale of 0 gives kZ 0 instead of a division by zero. With base scale 10 and Zoom 15,
    // kZ is 1.5.
    k.kZ = d.SkalaBazowa() != 0 ? Zoom / d.SkalaBazowa() : 0.0f;
    k.SrodekX = SrodekX;
    k.SrodekY = SrodekY;
    // Stored geometry depends on the zoom but not on the centre, so moving the view needs no
    // rebuild and only changes OX and OY. This must precede the passes, which read that geometry.
    if (Zoom != d.ZoomGeometrii())
        d.PrzeliczGeometrie(false, Zoom);

    TOUCanvas& c = Plotno;
    // One painter for the whole picture instead of one per call.
    const TOUCanvasBatch Partia(c);
    c.Font.Name = p.Czcionka;
    c.Font.Height = PtToFontHeight(8);
    c.Font.Color = p.KolorDomyslny;
    c.Font.Style = 0;
    c.Brush.Style = bsSolid;
    // With the winding rule a polygon whose outline overlaps itself in the same direction stays
    // filled there; the alternate rule would leave holes.
    c.Brush.FillRule = frWinding;
    c.Pen.EndCap = pecFlat;
    c.Brush.Color = p.KolorTla;
    if (WypelnijTlo)
        c.FillRect({0, 0, k.Szer, k.Wys});

    const TPoint O = Ekran(k, {0, 0});
    k.OX = O.X;
    k.OY = O.Y;
    // The view centre in the coordinates of the stored geometry: scaled by the zoom, with y turned
    // downwards.
    const double zx = static_cast<double>(Zoom) * SrodekX;
    const double zy = -static_cast<double>(SrodekY) * Zoom;
    // The margin of 10 pixels keeps elements just outside the edge. For a canvas of 800 by 600,
    // Zoom 2 and centre (100, 50), zx is 200 and zy -100, giving left -210, top -410, right 610
    // and bottom 210.
    k.Widoczny = {Zaokr(zx - k.Szer / 2.0) - 10, Zaokr(zy - k.Wys / 2.0) - 10, Zaokr(zx + k.Szer / 2.0) + 10,
                  Zaokr(zy + k.Wys / 2.0) + 10};
    k.Faza = Faza;
    k.KolorDomyslny = p.KolorDomyslny;
    k.KolorTla = p.KolorTla;
    k.Opcje = Opcje;
    k.Bufor.clear();
    // Owns the writer for this call; k.Dxf only points to it and stays null when nothing is
    // exported, which is how the primitives tell the two cases apart.
    std::unique_ptr<TDXFWriter> Dxf;
    if (!d.NazwaPlikuDXF.empty()) {
        Dxf = std::make_unique<TDXFWriter>();
        Dxf->BeginDocument();
        k.Dxf = Dxf.get();
    }

    // The pass is the outer loop, so a later pass covers an earlier one across all elements.
    // Within a pass the order of the kinds decides: tracks lie lowest, symbols highest.
    for (int32_t Przebieg = 0; Przebieg <= 8; ++Przebieg) {
        // These are the passes in which Tor has something to draw; the others skip the loop over
        // the tracks.
        if (Przebieg == 0 || Przebieg == 2 || Przebieg == 3 || Przebieg == 4 || Przebieg == 8 ||
            Przebieg == p.PrzebiegZnakow) {
            for (int32_t i = 0; i < d.TorLiczba(); ++i)
                pkw_rys::Tor(d, k, i, Przebieg);
        }
        for (int32_t i = 0; i < d.ZwrLiczba(); ++i)
            Zwrotnica(d, k, i, Przebieg);
        for (int32_t i = 0; i < d.WkLiczba(); ++i)
            Wykolejnica(d, k, i, Przebieg);
        for (int32_t i = 0; i < d.SygnLiczba(); ++i)
            Sygnal(d, k, i, Przebieg);
        for (int32_t i = 0; i < d.BlokLiczba(); ++i)
            Blokada(d, k, i, Przebieg);
        for (int32_t i = 0; i < d.PrzejLiczba(); ++i)
            Przejazd(d, k, i, Przebieg);
        for (const TPKWPLinia& l : d.PLinie()) {
            // Each free line belongs to one pass, given by its own key, and is drawn only there.
            if (Warstwa(k, l.Warstwa) && l.Elem.Przebieg == Przebieg && RysWObszarze(k, l.ProstLinii))
                RysSzablonPLinia(k, l.Elem, l.Stan, 1, 1, 1, 0, k.OX, k.OY, k.kZ);
        }
        if (Przebieg == 8) {
            for (const TPKWOpis& o : d.Opisy()) {
                if (Warstwa(k, o.Warstwa) && RysWObszarze(k, o.ProstOpisu)) {
                    const TPoint a = Ekran(k, o.Pkt);
                    RysSzablonOpis(k, o.Elem, o.Stan, 1, 1, k.kZ, 0, a.X, a.Y);
                }
            }
        }
        for (int32_t i = 0; i < d.SymbolLiczba(); ++i)
            Symbol(d, k, i, Przebieg);
        // Labels and placeholders change the canvas font, so the defaults are restored before the
        // next pass.
        c.Font.Name = p.Czcionka;
        c.Font.Color = p.KolorDomyslny;
        // Joint colours are read when passes 0 and 1 are complete and the track bodies of pass 2
        // are not yet drawn. Pass 4 then paints the joints in the colour that lay beneath the
        // track; sampling later would pick up the track itself.
        if (Przebieg == 1)
            pkw_rys::ProbkujZlacza(d, k);
    }
    if (Dxf != nullptr) {
        Dxf->EndDocument();
        // The name goes also when the file cannot be written: the error is
        // raised once, not again on every later paint.
        const std::string Nazwa = d.NazwaPlikuDXF;
        // Nazwa is a copy, so the path survives the clearing and can still be passed to
        // SaveToFile.
        d.NazwaPlikuDXF.clear();
        Dxf->SaveToFile(Nazwa);
    }
}
