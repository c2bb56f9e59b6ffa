/*
 * Draws one level of a placed symbol on a canvas and supplies the line, ellipse, curve and text
 * primitives for it. Rysuj rejects placements that are off the level or too small, builds the
 * placement matrix, keeps the canvas settings, runs RysujPoziom and puts the settings back.
 * RysujPoziom picks each element's state, resolves its colours for the moment t, sets pen and
 * brush and sends the points through TDrogaPunktu. The primitives work in screen pixels and draw
 * with the pen, brush and font already set, so these must be set before the call.
 */
#include "station/draw/symbol_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/draw/fonts.h"

namespace {

// Screen coordinates beyond this are kept here when rounded, so that points
// far off the picture still convert to integers.
constexpr double GranicaPiksela = 1.0e8;

int32_t Zaokr(double V)
{
    // The comparisons are negated so that a NaN, which fails each comparison, ends here as the
    // lower limit; converting it to an integer would be undefined.
    if (!(V > -GranicaPiksela))
        return static_cast<int32_t>(-GranicaPiksela);
    if (!(V < GranicaPiksela))
        return static_cast<int32_t>(GranicaPiksela);
    return static_cast<int32_t>(std::nearbyint(V));
}

// Pascal's Frac: the part after the point, with the sign of the value.
double Ulamek(double V)
{
    return V - std::trunc(V);
}

double Dlugosc(const TNXMPoint2D& V)
{
    return std::hypot(V.x, V.y);
}

TNXMPoint2D Roznica(const TNXMPoint2D& A, const TNXMPoint2D& B)
{
    return TNXMPoint2D{A.x - B.x, A.y - B.y};
}

void Linia(TOUCanvas& Canvas, const TNXMPoint2D& P, const TNXMPoint2D& Q)
{
    Canvas.MoveTo(Zaokr(P.x), Zaokr(P.y));
    Canvas.LineTo(Zaokr(Q.x), Zaokr(Q.y));
}

// The list whose role colours a symbol draws with.
const TSRKRysListaSymb& ListaSymbolu(const TSRKRysSymb& Symb)
{
    // A symbol without an owner, or with an owner of another class, draws with one shared default
    // list. It is static, so the returned reference stays valid.
    if (const auto* lista = dynamic_cast<const TSRKRysListaSymb*>(Symb.Owner))
        return *lista;
    static const TSRKRysListaSymb jasna;
    return jasna;
}

// The placement matrix: symbol point (u, v) goes to O + u * X + v * Y.
TOUMatrix2D MacierzUmieszczenia(const TSRKRysSymb& Symb, const TOUView& Widok, const TOUMatrix2D& M,
                                const TNXMPoint2D& P, double Kierunek, const TSRKRysSymbStan& Stan)
{
    // The axes are measured, not calculated from the view: each is the image of a point one unit
    // from P minus the image of P. This way they already carry the zoom, stretch and rotation held
    // in M.
    const TNXMPoint2D o = TransformPoint(P, M);
    TNXMPoint2D x = Roznica(TransformXY(M, P.x + std::cos(Kierunek), P.y + std::sin(Kierunek)), o);
    const double kat2 = Kierunek + std::numbers::pi / 2.0;
    TNXMPoint2D y = Roznica(TransformXY(M, P.x + std::cos(kat2), P.y + std::sin(kat2)), o);
    const double skala = Widok.Zoom;
    // A symbol that keeps its shape in a stretched view: both axes as long as
    // the main one, the other turned from it.
    if (Widok.Stretch != 1.0f && !Symb.Skazenie) {
        // The main axis keeps its direction and gets the length Zoom; the other is that axis
        // turned by a right angle. Both branches agree on the side: x = (z, 0) goes with y = (0,
        // -z). An axis of length 0 is left alone, as it cannot be normalised.
        if (Symb.OsGlownaX) {
            const double d = Dlugosc(x);
            if (d > 0.0) {
                x = TNXMPoint2D{x.x / d * skala, x.y / d * skala};
                y = TNXMPoint2D{x.y, -x.x};
            }
        } else {
            const double d = Dlugosc(y);
            if (d > 0.0) {
                y = TNXMPoint2D{y.x / d * skala, y.y / d * skala};
                x = TNXMPoint2D{-y.y, y.x};
            }
        }
    }
    // The placement's scales come after the shape correction, which would otherwise normalise them
    // away.
    if (Stan.SkalaX != 1.0f)
        x = TNXMPoint2D{x.x * Stan.SkalaX, x.y * Stan.SkalaX};
    if (Stan.SkalaY != 1.0f)
        y = TNXMPoint2D{y.x * Stan.SkalaY, y.y * Stan.SkalaY};
    return TOUMatrix2D{o.x, o.y, x.x, x.y, y.x, y.y};
}

// More than one pixel across. The scales count by their size: a mirrored
// placement (negative scale) is as large as the plain one.
bool WartRysowania(const TSRKRysSymb& Symb, const TOUView& Widok, const TSRKRysSymbStan& Stan)
{
    const double sx = std::fabs(Stan.SkalaX);
    const double sy = std::fabs(Stan.SkalaY);
    const double rx = std::fabs(Stan.RozciagX);
    const double ry = std::fabs(Stan.RozciagY);
    // The stretch counts twice because it moves both sides outwards. Example: a symbol 4 wide and
    // 2 high, unstretched and at scale 1, is skipped at zoom 0.2 (0.8 pixels) and drawn at 0.3
    // (1.2 pixels).
    const double rozmiar = std::max((2.0 * ry + (Symb.MaxY - Symb.MinY)) * sy,
                                    (2.0 * rx + (Symb.MaxX - Symb.MinX)) * sx);
    return static_cast<double>(Widok.Zoom) * rozmiar > 1.0;
}

// The steps that take a symbol point of one element to the screen.
class TDrogaPunktu {
public:
    TDrogaPunktu(const TSRKRysSymbStan& Stan, const TOUMatrix2D& Macierz)
        : FRozciag(Stan.RozciagX != 0.0f || Stan.RozciagY != 0.0f),
          FRx(Stan.RozciagX),
          FRy(Stan.RozciagY),
          FMacierz(Macierz)
    {
    }

    // The element's own scale and rotation about its pivot.
    void UstawWlasne(const TSRKRysSymbElem& Elem, float SkalaX, float SkalaY, float Kat)
    {
        // One TDrogaPunktu serves all elements of a level, so this must be called before an
        // element's points are converted; otherwise the previous element's pivot, scale and angle
        // still apply.
        FWlasne = SkalaX != 1.0f || SkalaY != 1.0f || Kat != 0.0f;
        FOX = Elem.OX;
        FOY = Elem.OY;
        FSx = SkalaX;
        FSy = SkalaY;
        FCos = std::cos(static_cast<double>(Kat));
        FSin = std::sin(static_cast<double>(Kat));
    }

    TNXMPoint2D Rozciagnij(const TNXMPoint2D& P) const
    {
        if (!FRozciag)
            return P;
        // The stretch is a fixed shift in symbol units, not a factor: points on the same side of
        // an axis move together, so a shape lying wholly on one side keeps its form.
        return TNXMPoint2D{P.x + Znak(P.x) * FRx, P.y + Znak(P.y) * FRy};
    }

    // Own scale and rotation, then the placement matrix.
    TNXMPoint2D NaEkran(const TNXMPoint2D& P) const
    {
        TNXMPoint2D q = P;
        if (FWlasne) {
            // Scale first, then rotation, both about the pivot. Example: pivot (1, 0), scale 2 and
            // a quarter turn take (2, 0) to dx = 2, dy = 0 and so to (1, 2).
            const double dx = FSx * (q.x - FOX);
            const double dy = FSy * (q.y - FOY);
            q = TNXMPoint2D{FOX + dx * FCos - dy * FSin, FOY + dx * FSin + dy * FCos};
        }
        return TransformPoint(q, FMacierz);
    }

    TNXMPoint2D Calosc(const TNXMPoint2D& P) const { return NaEkran(Rozciagnij(P)); }

private:
    bool FRozciag;
    double FRx;
    double FRy;
    TOUMatrix2D FMacierz;
    bool FWlasne = false;
    double FOX = 0.0;
    double FOY = 0.0;
    double FSx = 1.0;
    double FSy = 1.0;
    double FCos = 1.0;
    double FSin = 0.0;
};

// The entry of the placement's state, or of the default state when the
// placement's array is too short.
template <class T>
const T& Wpis(const std::vector<T>& Stan, const std::vector<T>& Domyslny, size_t I, const T& Wlasny)
{
    // The lookup goes from the placement's state to the symbol's default state and last to the
    // element's own one, so an index beyond both arrays still has an entry.
    if (I < Stan.size())
        return Stan[I];
    if (I < Domyslny.size())
        return Domyslny[I];
    return Wlasny;
}

// Pen of an element: solid in the colour unless there is no colour or a
// one-pixel line would be drawn at a scale below 3.
void PioroElementu(TOUCanvas& Canvas, int32_t Kolor, float Grubosc, double Skala)
{
    if (Kolor != KolorBrak && (Grubosc != 0.0f || Skala >= 3.0)) {
        Canvas.Pen.Style = psSolid;
        Canvas.Pen.Color = Kolor;
    } else {
        Canvas.Pen.Style = psClear;
    }
    // A positive Grubosc is in world units and grows with the scale: 0.2 at scale 12 gives 2.4,
    // rounded up to 3. A negative one is in pixels at any scale: -1 gives 1. The limit is applied
    // before the conversion so that the value fits the integer.
    const double w = Grubosc > 0.0f ? std::ceil(Grubosc * Skala) : std::fabs(std::ceil(Grubosc));
    Canvas.Pen.Width = static_cast<int32_t>(std::min(w, GranicaPiksela));
}

void PedzelElementu(TOUCanvas& Canvas, int32_t Kolor)
{
    if (Kolor == KolorBrak) {
        // A clear brush also tells RysujLamana to leave the shape unfilled and open.
        Canvas.Brush.Style = bsClear;
    } else {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = Kolor;
    }
}

// Dash length in pixels: a positive length is in world units.
float DlugoscKreski(const TSRKRysSymbStanKszt& Stan, double Skala)
{
    // Zero or less is a length in pixels, the same at every zoom: -4 gives dashes of 4 pixels. A
    // length of 0 gives a solid line, since RysujOdcinek draws dashes only from 0.8 up.
    if (Stan.DlKreski <= 0.0f)
        return std::fabs(Stan.DlKreski);
    return static_cast<float>(Stan.DlKreski * Skala);
}

// The kinds are drawn in a fixed order: curves, polylines, circles, texts. Within one level a text
// therefore covers the shapes, and a later element of a kind covers an earlier one. L is relative
// to the symbol's base level, as the elements' Z is.
void RysujPoziom(const TSRKRysSymb& Symb, const TSRKRysListaSymb& Lista, TOUCanvas& Canvas,
                 const TOUView& Widok, const TOUMatrix2D& Macierz, int32_t L, const TSRKRysSymbStan& Stan,
                 double t)
{
    const TSRKRysSymbStan& dom = Symb.StanDomyslny();
    const double skala = Widok.Zoom;
    TDrogaPunktu droga(Stan, Macierz);

    for (size_t i = 0; i < Symb.Beziery.size(); ++i) {
        const TSRKRysSymbElemBezier& e = Symb.Beziery[i];
        if (e.Z != L)
            continue;
        const TSRKRysSymbStanKszt& st = Wpis(Stan.Beziery, dom.Beziery, i, e.Stan);
        const int32_t kolor = KolorWChwili(Lista, st.KolorPiora, t);
        if (kolor == KolorBrak)
            continue;
        PioroElementu(Canvas, kolor, st.Grubosc, skala);
        Canvas.Brush.Style = bsClear;
        droga.UstawWlasne(e, st.SkalaX, st.SkalaY, st.Kat);
        RysujBezier(Canvas, droga.Calosc(e.P0), droga.Calosc(e.P1), droga.Calosc(e.P2), droga.Calosc(e.P3),
                    DlugoscKreski(st, skala), st.FazaKreski);
    }

    for (size_t i = 0; i < Symb.PLinie.size(); ++i) {
        const TSRKRysSymbElemPLinia& e = Symb.PLinie[i];
        if (e.Z != L)
            continue;
        const TSRKRysSymbStanKszt& st = Wpis(Stan.PLinie, dom.PLinie, i, e.Stan);
        const int32_t kolorP = KolorWChwili(Lista, st.KolorPiora, t);
        const int32_t kolorB = KolorWChwili(Lista, st.KolorPedzla, t);
        // One colour is enough to draw: the missing one makes the pen or the brush clear, which
        // gives a bare fill or a bare outline.
        if (kolorP == KolorBrak && kolorB == KolorBrak)
            continue;
        PioroElementu(Canvas, kolorP, st.Grubosc, skala);
        PedzelElementu(Canvas, kolorB);
        droga.UstawWlasne(e, st.SkalaX, st.SkalaY, st.Kat);
        TNXMArrayOfPoint2D punkty;
        punkty.reserve(e.Punkty.size());
        for (const TNXMPoint2D& p : e.Punkty)
            punkty.push_back(droga.Calosc(p));
        RysujLamana(Canvas, punkty, DlugoscKreski(st, skala), st.FazaKreski);
    }

    for (size_t i = 0; i < Symb.Kola.size(); ++i) {
        const TSRKRysSymbElemKolo& e = Symb.Kola[i];
        if (e.Z != L)
            continue;
        const TSRKRysSymbStanKszt& st = Wpis(Stan.Kola, dom.Kola, i, e.Stan);
        const int32_t kolorP = KolorWChwili(Lista, st.KolorPiora, t);
        const int32_t kolorB = KolorWChwili(Lista, st.KolorPedzla, t);
        if (kolorP == KolorBrak && kolorB == KolorBrak)
            continue;
        PioroElementu(Canvas, kolorP, st.Grubosc, skala);
        PedzelElementu(Canvas, kolorB);
        droga.UstawWlasne(e, st.SkalaX, st.SkalaY, st.Kat);
        // The stretch moves the centre only; the axis ends follow it.
        const TNXMPoint2D s = droga.Rozciagnij(e.Srodek);
        const TNXMPoint2D c = droga.NaEkran(s);
        // The ends are taken from the centre after the stretch, so the radius itself is not
        // stretched, while the element's own scale and rotation and the placement matrix can turn
        // the circle into an ellipse.
        TNXMPoint2D o1 = droga.NaEkran(TNXMPoint2D{s.x + e.R, s.y});
        TNXMPoint2D o2 = droga.NaEkran(TNXMPoint2D{s.x, s.y + e.R});
        // Without Skaluj only the centre follows the transformations: the circle keeps the radius
        // Zoom * R whatever the scales, the direction or the stretch of the view.
        if (!e.Skaluj) {
            o1 = TNXMPoint2D{c.x + skala * e.R, c.y};
            o2 = TNXMPoint2D{c.x, c.y + skala * e.R};
        }
        RysujElipse(Canvas, c, Roznica(o1, c), Roznica(o2, c), DlugoscKreski(st, skala), st.FazaKreski);
    }

    for (size_t i = 0; i < Symb.Teksty.size(); ++i) {
        const TSRKRysSymbElemTekst& e = Symb.Teksty[i];
        if (e.Z != L)
            continue;
        // The zoom limit used below falls as the font size grows: size 10 needs a zoom of 5, sizes
        // up to 5 need 14, and from about 23 the limit is negative, so such a text is not held
        // back by the zoom.
        const TSRKRysSymbStanTekst& st = Wpis(Stan.Teksty, dom.Teksty, i, e.Stan);
        // Too small to read: skipped before any font is set.
        if (st.Tekst.empty() || skala < 90.0 / std::max(st.Rozmiar, int32_t{5}) - 4.0)
            continue;
        const int32_t kolorT = KolorWChwili(Lista, st.KolorTekstu, t);
        const int32_t kolorB = KolorWChwili(Lista, st.KolorTla, t);
        if (kolorT == KolorBrak && kolorB == KolorBrak)
            continue;
        const int32_t kolorR = KolorWChwili(Lista, st.KolorRamki, t);
        // The thickness -1 means one pixel at any zoom; 0 would hide the frame's pen below scale
        // 3.
        PioroElementu(Canvas, kolorR, -1.0f, skala);
        PedzelElementu(Canvas, kolorB);
        // Without a text colour the letters take the background's colour and merge with it. The
        // check above ensures that at least one of the two colours is there.
        Canvas.Font.Color = kolorT != KolorBrak ? kolorT : std::max(kolorB, int32_t{0});
        Canvas.Font.Name = st.Czcionka;
        Canvas.Font.Height = PtToFontHeight(static_cast<float>(st.Rozmiar));
        TFontStyles styl = 0;
        if (st.Pogrubiona)
            styl |= fsBold;
        if (st.Kursywa)
            styl |= fsItalic;
        if (st.Podkreslona)
            styl |= fsUnderline;
        if (st.Przekreslona)
            styl |= fsStrikeOut;
        Canvas.Font.Style = styl;
        droga.UstawWlasne(e, st.SkalaX, st.SkalaY, st.Kat);
        // Only the anchor point passes through the transformations. The letters stay upright, and
        // their size comes from Rozmiar, not from the zoom.
        RysujTekst(Canvas, droga.Calosc(e.Pozycja), st.Tekst, st.WyrPoziom, st.WyrPion, kolorR);
    }
}

}  // namespace

// ---- Role colours ----

void UstawTlo(TSRKRysListaSymb& Lista, bool Ciemne)
{
    // Symbols hold role numbers, and KolorRoli looks them up in the list while drawing. Changing
    // these four values therefore recolours the list's symbols at their next drawing without
    // touching their states.
    if (Ciemne) {
        Lista.RolaOzn = 16777215;
        Lista.RolaTlo = 3684408;
        Lista.RolaPosr = 10526880;
        Lista.RolaWyg = 8421504;
    } else {
        Lista.RolaOzn = 0;
        Lista.RolaTlo = 16777215;
        Lista.RolaPosr = 10526880;
        Lista.RolaWyg = 12632256;
    }
}

int32_t KolorRoli(const TSRKRysListaSymb& Lista, int32_t Kolor)
{
    // Values from 0 up are real colours and pass through; negative ones are role numbers. A
    // negative number that is no known role counts as no colour.
    if (Kolor >= 0)
        return Kolor;
    switch (Kolor) {
    case KolorOzn: return Lista.RolaOzn;
    case KolorTlo: return Lista.RolaTlo;
    case KolorPosr: return Lista.RolaPosr;
    case KolorWyg: return Lista.RolaWyg;
    default: return KolorBrak;
    }
}

int32_t KolorWChwili(const TSRKRysListaSymb& Lista, const TSRKRysSymbKolor& Kolor, double t)
{
    // The second colour shows in the second half of each cycle. With Czest 1 and Faza 0, t = 0.3
    // gives the fraction 0.3 and the first colour, t = 0.7 the second. Adding 1 keeps the product
    // from going negative for t from 0 and Faza up to 1; Ulamek keeps the sign, so a negative
    // product would never switch. The role is resolved last, so either colour may be a role.
    int32_t k = Kolor.Kolor;
    if (Kolor.Kolor2 != KolorBrak2 && Kolor.Kolor2 != Kolor.Kolor &&
        Ulamek((t + 1.0 - Kolor.Faza) * Kolor.Czest) > 0.5)
        k = Kolor.Kolor2;
    return KolorRoli(Lista, k);
}

// ---- Kept canvas settings ----

void TSRKRysPioroPedzel::Zachowaj(const TOUCanvas& Canvas)
{
    Pioro = Canvas.Pen;
    Pedzel = Canvas.Brush;
}

void TSRKRysPioroPedzel::Przywroc(TOUCanvas& Canvas) const
{
    Canvas.Pen = Pioro;
    Canvas.Brush = Pedzel;
}

void TSRKRysCzcionka::Zachowaj(const TOUCanvas& Canvas)
{
    Kolor = Canvas.Font.Color;
    Nazwa = Canvas.Font.Name;
    Wysokosc = Canvas.Font.Height;
    Styl = Canvas.Font.Style;
}

void TSRKRysCzcionka::Przywroc(TOUCanvas& Canvas) const
{
    Canvas.Font.Color = Kolor;
    Canvas.Font.Name = Nazwa;
    Canvas.Font.Height = Wysokosc;
    Canvas.Font.Style = Styl;
}

// ---- One placement ----

void Rysuj(const TSRKRysSymb& Symb, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
           const TNXMPoint2D& Pozycja, double Kierunek, int32_t Poziom, int32_t PoziomBazowy,
           const TSRKRysSymbStan& Stan, double t)
{
    // Elements are matched by their level relative to the base: Poziom 7 over PoziomBazowy 5 draws
    // those with Z = 2.
    const int32_t l = Poziom - PoziomBazowy;
    if (l < Symb.ZMin || l > Symb.ZMax || !WartRysowania(Symb, Widok, Stan))
        return;
    const TOUMatrix2D m = MacierzUmieszczenia(Symb, Widok, Macierz, Pozycja, Kierunek, Stan);
    TSRKRysPioroPedzel pioro;
    TSRKRysCzcionka czcionka;
    // RysujPoziom leaves its last pen, brush and font on the canvas, so they are kept before it
    // and put back after it. The rejected placements above have changed nothing and need neither.
    pioro.Zachowaj(Canvas);
    czcionka.Zachowaj(Canvas);
    RysujPoziom(Symb, ListaSymbolu(Symb), Canvas, Widok, m, l, Stan, t);
    pioro.Przywroc(Canvas);
    czcionka.Przywroc(Canvas);
}

void RysujDomyslnie(const TSRKRysSymb& Symb, TOUCanvas& Canvas, const TOUView& Widok,
                    const TOUMatrix2D& Macierz, const TNXMPoint2D& Pozycja, double Kierunek, int32_t Poziom,
                    int32_t PoziomBazowy)
{
    // The moment is fixed at 0, so blinking colours stand still in this drawing.
    Rysuj(Symb, Canvas, Widok, Macierz, Pozycja, Kierunek, Poziom, PoziomBazowy, Symb.StanDomyslny(), 0.0);
}

bool MaPoziom(const TSRKRysSymb& Symb, int32_t Poziom, int32_t PoziomBazowy)
{
    // The same level range as in Rysuj, but without the size test: true does not mean that
    // something gets drawn at the current zoom.
    return PoziomBazowy + Symb.ZMin <= Poziom && Poziom <= PoziomBazowy + Symb.ZMax;
}

TOURectF Obrys(const TSRKRysSymb& Symb, const TNXMPoint2D& Pozycja, const TSRKRysSymbStan& Stan,
               double Kierunek)
{
    const double rx = Stan.RozciagX;
    const double ry = Stan.RozciagY;
    // The corners get the same shift as the points in TDrogaPunktu, so that the outline follows a
    // stretched symbol.
    const double x1 = Symb.MinX + Znak(Symb.MinX) * rx;
    const double x2 = Symb.MaxX + Znak(Symb.MaxX) * rx;
    const double y1 = Symb.MinY + Znak(Symb.MinY) * ry;
    const double y2 = Symb.MaxY + Znak(Symb.MaxY) * ry;
    // A symbol that keeps its shape may grow in a stretched view.
    const double zapas = Symb.Skazenie ? 1.0 : 4.0;
    // The reserve multiplies the scales, so the outline grows about the placement point and not
    // about the symbol's middle.
    const double sx = Stan.SkalaX * zapas;
    const double sy = Stan.SkalaY * zapas;
    const double c = std::cos(Kierunek);
    const double s = std::sin(Kierunek);
    auto rog = [&](double X, double Y) {
        // Scale, rotation, then the shift to the position, in world units. Example: at (10, 20),
        // turned by a quarter and with both scales 1, the corner (3, 1) goes to (9, 23).
        return TNXMPoint2D{Pozycja.x + sx * X * c - sy * Y * s, Pozycja.y + sx * X * s + sy * Y * c};
    };
    return BoundsOf4Points(rog(x1, y1), rog(x2, y1), rog(x1, y2), rog(x2, y2));
}

TOURectF ObrysDomyslny(const TSRKRysSymb& Symb, const TNXMPoint2D& Pozycja, double Kierunek)
{
    return Obrys(Symb, Pozycja, Symb.StanDomyslny(), Kierunek);
}

// ---- Primitives ----

void RysujOdcinek(TOUCanvas& Canvas, const TNXMPoint2D& P, const TNXMPoint2D& Q, float DlKreski,
                  float FazaKreski)
{
    // Dashes shorter than 0.8 pixel would not be told apart, so the line is drawn solid.
    if (DlKreski < 0.8f) {
        Linia(Canvas, P, Q);
        return;
    }
    const TNXMPoint2D d = Roznica(Q, P);
    const double l = Dlugosc(d);
    // A dashed line of no length draws nothing; the divisions by l below rely on this return.
    if (l == 0.0)
        return;
    const double dl = DlKreski;
    // The phase counts whole periods of a dash and a gap, m counts dash lengths. Bringing m to at
    // most 1 lets a dash that began before P show its remainder: phase 0.75 gives 1.5, then -0.5,
    // and the first dash covers 0 to 0.5 of a dash length.
    double m = 2.0 * Ulamek(FazaKreski);
    if (m > 1.0)
        m -= 2.0;
    // Steps of 2 pass over a dash and its gap. For a line of 10 pixels, dashes of 2 and phase 0
    // the dashes are 0 to 2, 4 to 6 and 8 to 10; the next would start at 12, past the end, and
    // stops the loop.
    for (int64_t k = 0;; k += 2) {
        const double t0 = dl * (static_cast<double>(k) + m) / l;
        if (t0 >= 1.0)
            break;
        const double t1 = std::min(dl * (static_cast<double>(k) + m + 1.0) / l, 1.0);
        const double t0c = std::max(t0, 0.0);
        if (t1 > 0.0)
            Linia(Canvas, TNXMPoint2D{P.x + t0c * d.x, P.y + t0c * d.y},
                  TNXMPoint2D{P.x + t1 * d.x, P.y + t1 * d.y});
    }
}

void RysujLamana(TOUCanvas& Canvas, const TNXMArrayOfPoint2D& Punkty, float DlKreski, float FazaKreski)
{
    if (Punkty.empty())
        return;
    TNXMArrayOfPoint2D punkty = Punkty;
    // A brush that is not clear means a closed, filled shape: the fill is drawn without a pen, and
    // the outline follows segment by segment, so that it can be dashed.
    if (Canvas.Brush.Style != bsClear) {
        std::vector<TPoint> wielokat;
        wielokat.reserve(punkty.size());
        for (const TNXMPoint2D& p : punkty)
            wielokat.push_back(TPoint{Zaokr(p.x), Zaokr(p.y)});
        const TPenStyle styl = Canvas.Pen.Style;
        Canvas.Pen.Style = psClear;
        Canvas.Polygon(wielokat);
        // The pen style must be back before the outline is drawn, or the segments below would be
        // invisible.
        Canvas.Pen.Style = styl;
        const TNXMPoint2D& a = punkty.front();
        const TNXMPoint2D& b = punkty.back();
        // The copy gets a closing point unless it already ends where it began, so the outline
        // surrounds the whole fill. With a clear brush the line stays open.
        if (a.x != b.x || a.y != b.y)
            punkty.push_back(a);
    }
    const bool kreski = DlKreski >= 0.8f;
    double przebyte = 0.0;
    for (size_t i = 0; i + 1 < punkty.size(); ++i) {
        float faza = FazaKreski;
        // The length covered so far is taken off the phase so that the pattern runs on round the
        // corners. Example: dashes of 4 after a segment of 6 give -0.75; the next segment starts
        // with the 2 pixels left of the gap.
        if (kreski)
            faza = static_cast<float>(FazaKreski - przebyte / (2.0 * DlKreski));
        RysujOdcinek(Canvas, punkty[i], punkty[i + 1], DlKreski, faza);
        przebyte += Dlugosc(Roznica(punkty[i + 1], punkty[i]));
    }
}

void RysujElipse(TOUCanvas& Canvas, const TNXMPoint2D& Srodek, const TNXMPoint2D& E1, const TNXMPoint2D& E2,
                 float DlKreski, float FazaKreski)
{
    const double f = Dlugosc(E1);
    const double g = Dlugosc(E2);
    // E1 and E2 are half axes, given as vectors from the centre. When one has no length, the
    // ellipse is flat and becomes a line across the centre, twice the other half axis long.
    if (f > 0.0 && g == 0.0) {
        RysujOdcinek(Canvas, Roznica(Srodek, E1), AddPoints(Srodek, E1), DlKreski, FazaKreski);
        return;
    }
    if (f == 0.0 && g > 0.0) {
        RysujOdcinek(Canvas, Roznica(Srodek, E2), AddPoints(Srodek, E2), DlKreski, FazaKreski);
        return;
    }
    if (!(f > 0.0 && g > 0.0))
        return;
    // Half axes within one percent of each other and no dashes: the canvas draws a circle with the
    // mean radius. Radius 5 about x = 20 gives a box from 15 to 26, the 1 being added on the right
    // and lower sides only.
    if (std::fabs(f / g - 1.0) < 0.01 && DlKreski == 0.0f) {
        const int32_t r = Zaokr((f + g) / 2.0);
        const int32_t cx = Zaokr(Srodek.x);
        const int32_t cy = Zaokr(Srodek.y);
        Canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
        return;
    }
    // The number of sides grows with the root of the larger half axis and is a multiple of 4, so
    // the ends of both axes are corners: 100 pixels give 32 sides. The smallest result, 4, is
    // raised to 8.
    int32_t n = 4 * static_cast<int32_t>(std::ceil(0.8 * std::sqrt(std::min(std::max(f, g), GranicaPiksela))));
    if (n < 5)
        n = 8;
    // One point more than there are sides: RysujLamana closes a shape only when it fills it, so
    // the closing point must be in the list for a bare outline too.
    TNXMArrayOfPoint2D punkty(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        const double phi = 2.0 * std::numbers::pi * i / n;
        const double c = std::cos(phi);
        const double s = std::sin(phi);
        punkty[static_cast<size_t>(i)] = TNXMPoint2D{Srodek.x + c * E1.x + s * E2.x, Srodek.y + c * E1.y + s * E2.y};
    }
    punkty[static_cast<size_t>(n)] = punkty[0];  // phi = 2 pi: back at the start
    RysujLamana(Canvas, punkty, DlKreski, FazaKreski);
}

void RysujBezier(TOUCanvas& Canvas, const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2,
                 const TNXMPoint2D& P3, float DlKreski, float FazaKreski)
{
    // With a brush set, RysujLamana would fill the curve and join its ends, so the brush is
    // cleared for the time of the drawing.
    const TBrushStyle styl = Canvas.Brush.Style;
    Canvas.Brush.Style = bsClear;
    const double zgiecie = Dlugosc(TNXMPoint2D{(P1.x - P0.x) + (P2.x - P3.x), (P1.y - P0.y) + (P2.y - P3.y)});
    const double cieciwa = Dlugosc(Roznica(P3, P0));
    // A longer chord or a stronger bend gives more points: a chord of 200 whose bend is 0 gives 5.
    // The minimum of 2 also keeps the division by n - 1 below from being one by zero.
    const double ile = std::ceil(std::max(2.0, 0.5 * std::sqrt(10.0 * zgiecie + cieciwa / 2.0)));
    const int32_t n = static_cast<int32_t>(std::min(ile, 100000.0));
    TNXMArrayOfPoint2D punkty(static_cast<size_t>(n));
    // The samples run from the end to the start.
    for (int32_t i = 0; i < n; ++i)
        punkty[static_cast<size_t>(i)] = NXMCubicBezierPoint(P3, P2, P1, P0, static_cast<double>(i) / (n - 1));
    // As the points start at P3, the dash phase is counted from that end.
    RysujLamana(Canvas, punkty, DlKreski, FazaKreski);
    Canvas.Brush.Style = styl;
}

void RysujTekst(TOUCanvas& Canvas, const TNXMPoint2D& Punkt, const std::string& Tekst, int32_t WyrPoziom,
                int32_t WyrPion, int32_t KolorRamki)
{
    // The size is measured with the canvas font, so the font must be set before the call.
    const int32_t w = Canvas.TextWidth(Tekst);
    const int32_t h = Canvas.TextHeight(Tekst);
    // An alignment of -1 puts the left edge on the point, 0 the middle and 1 the right edge: a
    // width of 40 at x = 100 starts at 100, 80 or 60. The vertical alignment works the same way
    // from the top.
    const int32_t lewa = Zaokr(Punkt.x) - (WyrPoziom + 1) * (w / 2);
    const int32_t gora = Zaokr(Punkt.y) - (WyrPion + 1) * (h / 2);
    // A text wholly outside the canvas is not written; the frame below does not depend on this
    // test.
    if (lewa < Canvas.Width() && lewa + w > 0 && gora < Canvas.Height() && gora + h > 0)
        Canvas.TextOut(lewa, gora, Tekst);
    if (KolorRamki == KolorBrak)
        return;
    const TColor kolor = Canvas.Pen.Color;
    const TBrushStyle styl = Canvas.Brush.Style;
    Canvas.Pen.Color = KolorRamki;
    // The frame comes after the text, so a brush left on would make RysujLamana paint over the
    // letters. With the clear brush the line is not closed for us, hence the fifth point equal to
    // the first.
    Canvas.Brush.Style = bsClear;
    const double l = lewa;
    const double g = gora;
    const TNXMArrayOfPoint2D ramka = {
        {l, g}, {l + w, g}, {l + w, g + h}, {l, g + h}, {l, g}};
    RysujLamana(Canvas, ramka, 0.0f, 0.0f);
    Canvas.Pen.Color = kolor;
    Canvas.Brush.Style = styl;
}
