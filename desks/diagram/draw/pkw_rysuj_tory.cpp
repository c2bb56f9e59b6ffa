// The track pass of the painter: area and circle marks (pass 0), bodies
// (pass 2), end pieces (pass 3), joints (pass 4), labels and outlines
// (pass 8), mark lines (the mark-line pass); and the joint colours sampled
// at the end of pass 1.

#include <array>
#include <string>

#include "desks/diagram/draw/pkw_rysuj_wewn.h"
#include "desks/diagram/pkw_pomocnicze.h"

namespace pkw_rys {

namespace {

// The canvas polygon of stored points, filled with the pen colour (a figure
// of the canvas alone).
void Wypelniony(TPKWKontekstRys& k, const TPKWLiniaP& L, TColor Kolor)
{
    TOUCanvas& c = *k.Plotno;
    // The border takes the fill colour and one pixel, so it does not show as a separate outline.
    c.Pen.Color = Kolor;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = Kolor;
    RysDoBufora(k, L, k.OX, k.OY);
    c.Polygon(k.Bufor);
}

// Draws stored points as a line with the pen already set by the caller; D is the dash length in
// pixels, and 0 gives a plain line.
void Linia(TPKWKontekstRys& k, const TPKWLiniaP& L, int32_t D)
{
    RysDoBufora(k, L, k.OX, k.OY);
    RysLamanaStyl(k, D, false, false);
}

// The pen width of a track body or end piece drawn as a line.
int32_t SzerokoscToru(const TPKW& d, const TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWParametry& p = d.Parametry();
    // Tracks without a circuit have a width parameter of their own; both widths follow the zoom.
    return Skaluj(k, t.Obwod.empty() ? p.SzerToruBezObw : p.SzerToruObw);
}

// Pass 0 marks, painted before the track bodies so that those lie on top: the area in Kolor4, then
// the circle in Kolor5.
void Obszar(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWStanToru& s = t.Stan;
    if (RysWidoczny(k, s.Kolor4))
        Wypelniony(k, t.Obszar, RysKolor(k, s.Kolor4));
    if (RysWidoczny(k, s.Kolor5)) {
        TOUCanvas& c = *k.Plotno;
        const TColor Kolor = RysKolor(k, s.Kolor5);
        c.Pen.Color = Kolor;
        c.Pen.Width = 1;
        // Only the colour is set. The fill relies on the solid style that Rysuj sets up and that
        // label and outline code restores after use.
        c.Brush.Color = Kolor;
        const int32_t r = Skaluj(k, d.Parametry().PromienKolaToru);
        const int32_t x = t.Srodek.X + k.OX;
        const int32_t y = t.Srodek.Y + k.OY;
        c.Ellipse(x - r, y - r, x + r, y + r);
    }
}

void Cialo(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWParametry& p = d.Parametry();
    const TPKWStanToru& s = t.Stan;
    // Fewer than two points make no line. An invisible Kolor1 stops only tracks that have a
    // circuit.
    if (t.LiniaCiala.size() < 2 || !(RysWidoczny(k, s.Kolor1) || t.Obwod.empty()))
        return;
    TOUCanvas& c = *k.Plotno;
    // A track without a circuit takes neither its colour nor its visibility
    // from the display state.
    c.Pen.Color = t.Obwod.empty() ? p.KolorToruBezObw : RysKolor(k, s.Kolor1);
    // The body takes one of three forms: two thin stored lines when the state flag is set, which
    // wins over outline mode; a filled polygon in outline mode; otherwise a single line, dashed
    // when the track has no circuit.
    if (s.Flaga) {
        c.Pen.Width = Skaluj(k, p.SzerLiniiPodw);
        Linia(k, t.PodwCiala[0], 0);
        Linia(k, t.PodwCiala[1], 0);
    } else if (t.TrybObrysu) {
        Wypelniony(k, t.ObrysCiala, c.Pen.Color);
    } else {
        Linia(k, t.LiniaCiala, t.Obwod.empty() ? Skaluj(k, p.KreskaToruBezObw) : 0);
    }
}

// Draws one end piece of a track in pass 3. The caller passes the matching line, outline, double
// lines and colours for the start or the end, so both share this code.
void Odcinek(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t, const TPKWLiniaP& L, const TPKWLiniaP& Obrys,
             const std::array<TPKWLiniaP, 2>& Podw, const TPKWParaKolorow& Kolory, bool Podwojny)
{
    const TPKWParametry& p = d.Parametry();
    if (L.size() < 2 || !RysWidoczny(k, Kolory))
        return;
    TOUCanvas& c = *k.Plotno;
    c.Pen.Color = RysKolor(k, Kolory);
    // In outline mode the width is left alone here, because each branch such a track can reach
    // sets its own.
    c.Pen.Width = t.TrybObrysu ? c.Pen.Width : SzerokoscToru(d, k, t);
    // For a doubled piece SzerOdcPodw selects the look. At 0 or below it becomes two thin lines;
    // above 0 it is one line of that width, even in outline mode, so 6 with kZ 1.5 draws 9 pixels
    // wide. A piece that is not doubled looks like the body.
    if (Podwojny && p.SzerOdcPodw <= 0) {
        c.Pen.Width = Skaluj(k, p.SzerLiniiPodw);
        Linia(k, Podw[0], 0);
        Linia(k, Podw[1], 0);
    } else if (t.TrybObrysu && !(Podwojny && p.SzerOdcPodw > 0)) {
        Wypelniony(k, Obrys, c.Pen.Color);
    } else {
        if (Podwojny)
            c.Pen.Width = Skaluj(k, p.SzerOdcPodw);
        Linia(k, L, 0);
    }
}

// A joint is a pair of point indices into an outline; two equal indices span no segment, and such
// a joint is not drawn.
bool Rozne(const TPKWZlacze& z)
{
    return z[0] != z[1];
}

void Zlacza(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t, int32_t i)
{
    TOUCanvas& c = *k.Plotno;
    // A joint shared by two tracks is drawn once, by the one with the lower index: between tracks
    // 3 and 5, track 3 passes the test and track 5 does not. ProbkujZlacza uses the same test, so
    // change both together.
    const bool Pocz = t.SzerZlaczaPocz > 0 && !t.BezZlacza[zlCialoPocz] && t.TorPocz > i;
    const bool Kon = t.SzerZlaczaKon > 0 && !t.BezZlacza[zlCialoKon] && t.TorKon > i;
    if ((Pocz || Kon) && Rozne(t.ZlaczeCialaPocz) && Rozne(t.ZlaczeCialaKon)) {
        // The joint indices refer to the body outline, so the buffer must hold exactly these
        // points before RysOdcinekBufora is called.
        RysDoBufora(k, t.ObrysCiala, k.OX, k.OY);
        if (Pocz) {
            // The colour was sampled from the canvas after pass 1, so the joint looks like a gap
            // in the track.
            c.Pen.Color = t.KoloryZlaczy[zlCialoPocz];
            c.Pen.Width = t.SzerZlaczaPocz;
            RysOdcinekBufora(k, t.ZlaczeCialaPocz[0], t.ZlaczeCialaPocz[1]);
        }
        if (Kon) {
            c.Pen.Color = t.KoloryZlaczy[zlCialoKon];
            c.Pen.Width = t.SzerZlaczaKon;
            RysOdcinekBufora(k, t.ZlaczeCialaKon[0], t.ZlaczeCialaKon[1]);
        }
    }
    // Unlike most widths here, this one is used without Skaluj and stays the same number of pixels
    // at every zoom.
    const int32_t W = d.Parametry().SzerZlaczaOdc;
    if (W <= 0)
        return;
    // Draws the two joints of one end piece. Nothing is drawn when both are switched off, when
    // either index pair is degenerate, or when the piece itself is invisible, since there is then
    // no body to cut.
    auto Odc = [&](const TPKWLiniaP& Obrys, const TPKWZlacze& ZWierzch, const TPKWZlacze& ZCiecie,
                   TPKWMiejsceZlacza MWierzch, TPKWMiejsceZlacza MCiecie, const TPKWParaKolorow& Kolory) {
        if ((t.BezZlacza[MWierzch] && t.BezZlacza[MCiecie]) || !Rozne(ZWierzch) || !Rozne(ZCiecie) ||
            !RysWidoczny(k, Kolory))
            return;
        c.Pen.Width = W;
        // These indices refer to the outline of the end piece, so it replaces the body outline in
        // the shared buffer.
        RysDoBufora(k, Obrys, k.OX, k.OY);
        if (!t.BezZlacza[MWierzch]) {
            c.Pen.Color = t.KoloryZlaczy[MWierzch];
            RysOdcinekBufora(k, ZWierzch[0], ZWierzch[1]);
        }
        if (!t.BezZlacza[MCiecie]) {
            c.Pen.Color = t.KoloryZlaczy[MCiecie];
            RysOdcinekBufora(k, ZCiecie[0], ZCiecie[1]);
        }
    };
    Odc(t.ObrysPocz, t.ZlaczePoczWierzch, t.ZlaczePoczCiecie, zlPoczWierzch, zlPoczCiecie, t.KoloryOdcPocz);
    Odc(t.ObrysKon, t.ZlaczeKonWierzch, t.ZlaczeKonCiecie, zlKonWierzch, zlKonCiecie, t.KoloryOdcKon);
}

// Places the name, state and circuit labels. Name and state may share an anchor, and
// OdstepOpisuStanu then decides whether they stand side by side or the state label alone is shown.
void Opisy(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWParametry& p = d.Parametry();
    const TPKWStanToru& s = t.Stan;
    TOUCanvas& c = *k.Plotno;
    const std::string Pad = p.OpisNazwyToruOdstep ? " " : "";
    const std::string N = Pad + t.Nazwa2 + Pad;
    const std::string S = " " + s.Opis + " ";
    // True when there is a state text to show and both anchors are exactly the same point, so the
    // two labels would cover each other.
    const bool Razem = s.Opis.size() > 0 && t.OpisStanu && t.PktNazwy == t.PktStanu;
    // Sets font and brush for the name and tells whether anything of it is visible. It has to run
    // before the text is drawn; the same holds for Stan.
    auto Nazwa = [&] {
        return RysCzcionkaOpisu(k, RysKolor(k, s.Nazwa.Kolor, -2), RysKolor(k, s.Nazwa.Tlo, -2),
                                p.OpisNazwyToru.Rozmiar, p.OpisNazwyToru.Pogrubiony);
    };
    // The state text and its background can blink, as the whole colour pair is passed on; the name
    // above and the state frame keep one colour.
    auto Stan = [&] {
        return RysCzcionkaOpisu(k, RysKolor(k, s.OpisKolor), RysKolor(k, s.OpisTlo), p.OpisStanu.Rozmiar,
                                p.OpisStanu.Pogrubiony);
    };
    const TColor RamkaStanu = RysKolor(k, s.OpisRamka, -2);
    if (k.Opcje.Flaga[3] && t.OpisNazwy && p.OdstepOpisuStanu != -1 && Razem) {
        // The name and the state label side by side as one centred group.
        c.Font.Height = PtToFontHeight(static_cast<float>(Punkty(k, p.OpisNazwyToru.Rozmiar)));
        const TPoint a = Ekran(k, t.PktNazwy);
        // T is the full width of the group. With a name of 40, a state of 30 and a gap of 6 it is
        // 76: the name runs from -38 to 2 around the anchor and the state starts at 38 - 30 = 8,
        // which leaves the 6 pixels.
        const int32_t T = c.TextWidth(N) + c.TextWidth(S) + p.OdstepOpisuStanu;
        if (Nazwa())
            RysTekst(k, a.X - T / 2, a.Y - c.TextHeight(N) / 2, N);
        // The font changes to that of the state label, so its width is measured again below and
        // its right edge is aligned with the end of the group.
        const bool r = Stan();
        if (r || RamkaStanu >= 0)
            RysOpisRamka(k, a.X + T / 2 - c.TextWidth(S), a.Y - c.TextHeight(N) / 2, S, RamkaStanu, !r);
    } else {
        // A gap of -1 means that the name gives way to a state label at the same anchor. In all
        // other cases that reach this branch each label is centred on its own anchor.
        if (k.Opcje.Flaga[3] && t.OpisNazwy && !(p.OdstepOpisuStanu == -1 && Razem)) {
            const bool r = Nazwa();
            const TPoint a = Ekran(k, t.PktNazwy);
            RysOpisRamka(k, a.X - c.TextWidth(N) / 2, a.Y - c.TextHeight(N) / 2, N, RysKolor(k, s.Nazwa.Ramka, -2),
                         !r);
        }
        if (t.OpisStanu && !s.Opis.empty()) {
            const bool r = Stan();
            // A visible frame is enough to continue; the text is then left out and only the frame
            // is drawn.
            if (r || RamkaStanu >= 0) {
                const TPoint a = Ekran(k, t.PktStanu);
                RysOpisRamka(k, a.X - c.TextWidth(S) / 2, a.Y - c.TextHeight(S) / 2, S, RamkaStanu, !r);
            }
        }
    }
    // The circuit label takes its colours from the drawing parameters, not from the state of the
    // track, and has no frame.
    if (k.Opcje.Flaga[4] && t.OpisObwodu) {
        if (RysCzcionkaOpisu(k, RysKolor(k, p.OpisObwodu.Kolor, -2), RysKolor(k, p.OpisObwodu.Tlo, -2),
                             p.OpisObwodu.Rozmiar, p.OpisObwodu.Pogrubiony)) {
            const std::string C = " " + t.Obwod2 + " ";
            const TPoint a = Ekran(k, t.PktObwodu);
            RysTekst(k, a.X - c.TextWidth(C) / 2, a.Y - c.TextHeight(C) / 2, C);
        }
    }
    // Puts back the solid style after the labels, which the fills of later elements rely on.
    c.Brush.Style = bsSolid;
}

void Obrysy(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWStanToru& s = t.Stan;
    TOUCanvas& c = *k.Plotno;
    Obrys(k, s.Kolor6, t.Obszar);
    if (RysWidoczny(k, s.Kolor7)) {
        c.Pen.Width = 1;
        c.Pen.Color = RysKolor(k, s.Kolor7);
        // Without fill the ring leaves the track and the labels beneath it visible.
        c.Brush.Style = bsClear;
        const int32_t r = Skaluj(k, d.Parametry().PromienKolaToru);
        const int32_t x = t.Srodek.X + k.OX;
        const int32_t y = t.Srodek.Y + k.OY;
        c.Ellipse(x - r, y - r, x + r, y + r);
        c.Brush.Style = bsSolid;
    }
}

// Draws up to two mark lines along the body and along each end piece. Kolor2 goes with the first
// stored line and the dash Wartosc1, Kolor3 with the second and Wartosc2; a dash that scales to 0
// gives a plain line.
void Znaki(const TPKW& d, TPKWKontekstRys& k, const TPKWTor& t)
{
    const TPKWStanToru& s = t.Stan;
    TOUCanvas& c = *k.Plotno;
    const int32_t W = Skaluj(k, d.Parametry().SzerZnakow);
    // The two arrays run in parallel: entry j of Znak holds the mark lines of entry j of Linie, so
    // their order must match.
    const TPKWLiniaP* Linie[3] = {&t.LiniaCiala, &t.LiniaPocz, &t.LiniaKon};
    const std::array<TPKWLiniaP, 2>* Znak[3] = {&t.ZnakCiala, &t.ZnakPocz, &t.ZnakKon};
    for (int32_t j = 0; j < 3; ++j) {
        if (Linie[j]->size() < 2)
            continue;
        if (RysWidoczny(k, s.Kolor2)) {
            c.Pen.Color = RysKolor(k, s.Kolor2);
            c.Pen.Width = W;
            Linia(k, (*Znak[j])[0], Skaluj(k, s.Wartosc1));
        }
        if (RysWidoczny(k, s.Kolor3)) {
            c.Pen.Color = RysKolor(k, s.Kolor3);
            c.Pen.Width = W;
            Linia(k, (*Znak[j])[1], Skaluj(k, s.Wartosc2));
        }
    }
}

}  // namespace

// Draws a closed outline one pixel wide at every zoom. It is shared by the track areas and the
// bodies of the point sets.
void Obrys(TPKWKontekstRys& k, const TPKWParaKolorow& Kolor, const TPKWLiniaP& Punkty)
{
    // The empty test is required, since front() below is undefined on an empty buffer.
    if (!RysWidoczny(k, Kolor) || Punkty.empty())
        return;
    TOUCanvas& c = *k.Plotno;
    c.Pen.Width = 1;
    c.Pen.Color = RysKolor(k, Kolor);
    RysDoBufora(k, Punkty, k.OX, k.OY);
    // The first point is repeated to close the figure, so four corners become five points.
    // Polyline does not fill, so the inside stays as it was.
    k.Bufor.push_back(k.Bufor.front());
    c.Polyline(k.Bufor);
}

void Tor(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg)
{
    const TPKWTor& t = d.Tory()[static_cast<size_t>(i)];
    // Type 7 is not drawn in any pass, and option 8 hides types 2 and 5. A track outside the view
    // is kept when its label reaches into it.
    if (t.Typ == 7 || t.Punkty.empty() || (k.Opcje.Flaga[8] && (t.Typ == 2 || t.Typ == 5)) ||
        !(RysWObszarze(k, t.ProstGeom) || RysWObszarze(k, t.ProstOpisu)))
        return;
    TOUCanvas& c = *k.Plotno;
    if (Przebieg == 0)
        Obszar(d, k, t);
    // In outline mode the width is not set here, since Wypelniony uses a pen of its own.
    if ((Przebieg == 2 || Przebieg == 3) && !t.TrybObrysu)
        c.Pen.Width = SzerokoscToru(d, k, t);
    if (Przebieg == 2)
        Cialo(d, k, t);
    if (Przebieg == 3) {
        Odcinek(d, k, t, t.LiniaPocz, t.ObrysPocz, t.PodwPocz, t.KoloryOdcPocz, t.OdcPoczPodw);
        Odcinek(d, k, t, t.LiniaKon, t.ObrysKon, t.PodwKon, t.KoloryOdcKon, t.OdcKonPodw);
    }
    if (Przebieg == 4)
        Zlacza(d, k, t, i);
    if (Przebieg == 8) {
        Opisy(d, k, t);
        Obrysy(d, k, t);
    }
    // A separate test, not an alternative to those above, because the mark-line pass is a
    // parameter and may coincide with one of them. The marks then lie over what this track has
    // just drawn.
    if (Przebieg == d.Parametry().PrzebiegZnakow)
        Znaki(d, k, t);
}

// Stores in the diagram, for each joint that Zlacza may draw, the canvas colour at its place. It
// runs between passes 1 and 2, and a point outside the canvas yields the background colour.
void ProbkujZlacza(TPKW& d, TPKWKontekstRys& k)
{
    const TPKWParametry& p = d.Parametry();
    // With both joint widths at 0 or below there is nothing to sample, and the loop over all
    // tracks is saved.
    if (!(p.SzerZlacza1 > 0 || p.SzerZlaczaOdc > 0))
        return;
    for (int32_t i = 0; i < d.TorLiczba(); ++i) {
        const TPKWTor& t = d.Tory()[static_cast<size_t>(i)];
        if (t.Punkty.empty())
            continue;
        // The same test as in Zlacza, plus a check that front() has a point to return. The start
        // joint is sampled at the first point of the body line, the end joint at the last.
        if (t.SzerZlaczaPocz > 0 && !t.BezZlacza[zlCialoPocz] && t.TorPocz > i && !t.LiniaCiala.empty())
            d.TorUstawKolorZlacza(i, zlCialoPocz, RysPikselTla(k, t.LiniaCiala.front()));
        if (t.SzerZlaczaKon > 0 && !t.BezZlacza[zlCialoKon] && t.TorKon > i && !t.LiniaCiala.empty())
            d.TorUstawKolorZlacza(i, zlCialoKon, RysPikselTla(k, t.LiniaCiala.back()));
        if (p.SzerZlaczaOdc <= 0)
            continue;
        // Only a line of exactly two points is sampled: its first point gives the colour for
        // MWierzch, its second the one for MCiecie. A joint that is switched off keeps its stored
        // colour.
        auto Odc = [&](const TPKWLiniaP& L, TPKWMiejsceZlacza MWierzch, TPKWMiejsceZlacza MCiecie) {
            if (L.size() != 2)
                return;
            if (!t.BezZlacza[MWierzch])
                d.TorUstawKolorZlacza(i, MWierzch, RysPikselTla(k, L[0]));
            if (!t.BezZlacza[MCiecie])
                d.TorUstawKolorZlacza(i, MCiecie, RysPikselTla(k, L[1]));
        };
        Odc(t.LiniaPocz, zlPoczWierzch, zlPoczCiecie);
        Odc(t.LiniaKon, zlKonWierzch, zlKonCiecie);
    }
}

}  // namespace pkw_rys
